// The Connection page: how this client takes the camera's live video (transport protocol, main or sub
// stream, stream-media server). It changes the camera's own record, not the device.
#include "CCameraConnectionPage.h"
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Public/CSingleton.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/SMSModel.h"
#include "ui_CStreamConfigClass.h"

namespace
{

constexpr int ZERO_CHANNEL_TYPE = 2;
constexpr int NO_LOGIN_CHANNEL_TYPE = 3;
constexpr int SMS_LSH_ROLE = 33;

// -1 when the camera or its channel went.
int ChannelType(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    // The -1 matches neither type constant, so callers treat a vanished channel as an ordinary one
    // that has to be online and logged in.
    const auto pStream = hStream.TryPin();
    if (!pStream)
        return -1;
    const auto pChannel = pStream->GetChannel().TryPin();
    return pChannel ? pChannel->GetInfo()->ChannelType : -1;
}

} // namespace

// The item data carries the code that is stored; ReadForm and Show go by that data, so the texts
// can be translated freely.
CCameraConnectionPage::CCameraConnectionPage(CameraConfigShared& shared) : CCameraPage("Connection", shared)
{
    m_pUi->m_pcomboBox_Connection_Stream->addItem(CStreamConfig::tr("Main Stream"), 0);
    m_pUi->m_pcomboBox_Connection_Stream->addItem(CStreamConfig::tr("Sub Stream"), 1);
    FillProtocolCombo();
}

// Puts both copies back to protocol 0, main stream and no server, so nothing of the camera shown
// before stays behind as a baseline.
void CCameraConnectionPage::Clear()
{
    m_connection = {};
    m_connectionSaved = {};
}

// Reads the widgets into m_connection before comparing. When the camera cannot be configured now,
// ReadForm returns false and the page counts as unmodified, whatever the widgets hold.
bool CCameraConnectionPage::Modified()
{
    return ReadForm() && !(m_connection == m_connectionSaved);
}

// Drops the edits in the values first and then in the widgets. Show returns early for a camera
// that is offline or not logged in, and the widgets then keep what they have.
void CCameraConnectionPage::Restore()
{
    m_connection = m_connectionSaved;
    Show();
}

// Clears first because Show calls this again each time; otherwise the items would pile up.
void CCameraConnectionPage::FillProtocolCombo()
{
    QComboBox* pBox = m_pUi->m_pcomboBox_Connection_Protocal;
    pBox->clear();
    pBox->addItem(CStreamConfig::tr("TCP"), 0);
    pBox->addItem(CStreamConfig::tr("UDP"), 1);
}

void CCameraConnectionPage::Fetch()
{
    if (!m_shared.hStream.IsEmpty())
    {
        Vexmira::StreamInfo info;
        m_shared.hStream->GetInfo(info);
        // Codes 0 to 3 are kept and anything else becomes 0: a stored 3 stays 3, a stored 5 turns
        // into 0 (TCP). Codes 2 and 3 pass although the list offers only 0 and 1.
        m_connection.byProtocol =
            static_cast<uint8_t>(info.Protocol >= 0 && info.Protocol <= 3 ? info.Protocol : 0);
        m_connection.byStreamType = info.StreamType == 1 ? 1 : 0;
        m_connection.iSMSLSH = info.SMSLSH;
        // The flag is derived from the serial number, where -1 means no server, so the two agree
        // after a fetch.
        m_connection.byUseSMS = info.SMSLSH != -1 ? 1 : 0;
    }
    m_connectionSaved = m_connection;
}

void CCameraConnectionPage::Show()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    // With bChannelType3 set, the page is filled without the camera being online or logged in;
    // other cameras need both.
    if (!m_shared.bChannelType3 && (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() ||
                                    m_shared.GetDeviceUserID(m_shared.hStream) < 0))
        return;
    FillProtocolCombo();
    // For codes 2 and 3 findData gives -1, which leaves the list without a selection. ReadForm
    // depends on that: it sees index -1 and keeps the stored code.
    ui.m_pcomboBox_Connection_Protocal->setCurrentIndex(
        ui.m_pcomboBox_Connection_Protocal->findData(m_connection.byProtocol));
    ui.m_pcomboBox_Connection_Stream->setCurrentIndex(
        ui.m_pcomboBox_Connection_Stream->findData(m_connection.byStreamType));
    ui.m_pcheckBox_Connection_UseSMS->setChecked(m_connection.byUseSMS == 1);
    ui.m_pSMSCBox->setEnabled(m_connection.byUseSMS == 1);
    const QAbstractItemModel* pModel = ui.m_pSMSCBox->model();
    for (int iRow = 0; pModel != nullptr && iRow < pModel->rowCount(); ++iRow)
    {
        // Both sides are compared as unsigned, so a stored -1 looks for 4294967295. When no row
        // matches, the box keeps its current row.
        if (pModel->index(iRow, 0).data(SMS_LSH_ROLE).toUInt() == static_cast<uint32_t>(m_connection.iSMSLSH))
        {
            // Selecting the row here is not a user's choice, so the box's signals are held back
            // until the row is set.
            const QSignalBlocker blocker(ui.m_pSMSCBox);
            ui.m_pSMSCBox->setCurrentIndex(iRow);
            break;
        }
    }
}

bool CCameraConnectionPage::ReadForm()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const bool bLoginFree = ChannelType(m_shared.hStream) == NO_LOGIN_CHANNEL_TYPE;
    // A login-free channel passes offline and without a login id; others need both. On false,
    // m_connection is left untouched. The empty test comes first because the later ones go through
    // the handle.
    if (m_shared.hStream.IsEmpty() || (!m_shared.hStream->IsOnline() && !bLoginFree) ||
        (!bLoginFree && m_shared.GetDeviceUserID(m_shared.hStream) < 0))
        return false;
    // Transport codes 2 and 3 have no item: they stay until the user picks one.
    if (ui.m_pcomboBox_Connection_Protocal->currentIndex() >= 0)
        m_connection.byProtocol =
            static_cast<uint8_t>(ui.m_pcomboBox_Connection_Protocal->currentData().toUInt());
    m_connection.byStreamType =
        static_cast<uint8_t>(ui.m_pcomboBox_Connection_Stream->currentIndex() < 0
                                 ? 0
                                 : ui.m_pcomboBox_Connection_Stream->currentData().toUInt());
    // Starts at none, so an unchecked box, a model of another type and a row without a server all
    // end in -1.
    int32_t iLSH = -1;
    if (ui.m_pcheckBox_Connection_UseSMS->isChecked())
    {
        if (const auto* pServers = qobject_cast<const SMSModel*>(ui.m_pSMSCBox->model()))
        {
            const auto hServer = pServers->GetSMSByRow(ui.m_pSMSCBox->currentIndex());
            // The server can disappear between the IsEmpty test and the access through the handle,
            // so the test alone is not enough.
            try
            {
                iLSH = hServer.IsEmpty() ? -1 : hServer->GetInfo()->LSH;
            }
            catch (const Vexmira::CHandleException&)
            {
                // The server went meanwhile: none.
                iLSH = -1;
            }
        }
    }
    m_connection.iSMSLSH = iLSH;
    // Follows the server that was found, not the check box: a checked box with no server behind it
    // gives 0.
    m_connection.byUseSMS = iLSH != -1 ? 1 : 0;
    return true;
}

void CCameraConnectionPage::Save()
{
    const bool bLoginFree = ChannelType(m_shared.hStream) == NO_LOGIN_CHANNEL_TYPE;
    if (m_shared.hStream.IsEmpty() || (!m_shared.hStream->IsOnline() && !bLoginFree) ||
        (!bLoginFree && m_shared.GetDeviceUserID(m_shared.hStream) < 0))
        return;
    // Refreshes m_connection under the same conditions as tested above, so what is written is what
    // the form shows.
    ReadForm();
    const int iProtocol =
        m_connection.byProtocol >= 1 && m_connection.byProtocol <= 3 ? m_connection.byProtocol : 0;
    const bool bSub = m_connection.byStreamType == 1;
    // Resolved once; the camera and the copy targets below get the same server.
    const Vexmira::CHandle<Vexmira::CSMS> hServer =
        Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance()->GetSMSByLSH(m_connection.iSMSLSH);
    if (!m_shared.hStream->SetConnectionParams(iProtocol, bSub ? 1 : 0, hServer))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            CStreamConfig::tr("Network Connection configuration") + QLatin1Char(' ') +
                CStreamConfig::tr("Save failed!"),
            m_shared.pWidget);
        // Leaves the baseline and the copy request as they are, so the edit still counts as
        // unsaved and another Save still copies.
        return;
    }
    m_connectionSaved = m_connection;
    CStreamConfig::AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_CONNECTION,
                                   CStreamConfig::tr("Network Connection configuration"));
    // Index 4 is this page's place in the shared copy request. Copies are made only after the
    // camera's own record took the values.
    if (m_shared.arrCopy[4])
    {
        for (const int iLsh : m_shared.arrCopyStreams[4])
        {
            // The request holds serial numbers, which are turned into handles only now; one
            // without a target is passed over and the rest go on.
            const Vexmira::CHandle<Vexmira::CStream> hTarget = CStreamConfig::CopyTarget(iLsh);
            if (hTarget.IsEmpty())
                continue;
            // A zero channel has the main stream only.
            const int iStream = ChannelType(hTarget) == ZERO_CHANNEL_TYPE ? 0 : (bSub ? 1 : 0);
            if (hTarget->SetConnectionParams(iProtocol, iStream, hServer))
                CStreamConfig::AddOperationLog(hTarget, Vexmira::OPLOG_CAMERA_CONNECTION,
                                               CStreamConfig::tr("Network Connection configuration"));
        }
        // The request serves one Save; left set, the next Save would write to the same cameras
        // again.
        m_shared.arrCopy[4] = false;
        m_shared.arrCopyStreams[4].clear();
    }
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        CStreamConfig::tr("Save successful. It will take effect after reconnecting."), m_shared.pWidget,
        false);
}

void CCameraConnectionPage::CurrentSMSChanged()
{
    if (m_shared.hStream.IsEmpty() || m_connection.iSMSLSH == -1)
        return;
    // A serial number that still leads to a server keeps the choice, so only the loss of the
    // chosen server changes the page.
    if (!Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance()->GetSMSByLSH(m_connection.iSMSLSH).IsEmpty())
        return;
    m_connection.iSMSLSH = -1;
    m_connectionSaved.iSMSLSH = -1;
    // With the box unchecked, the next ReadForm yields -1 instead of taking whatever row the list
    // then has selected.
    m_pUi->m_pcheckBox_Connection_UseSMS->setChecked(false);
    m_pUi->m_pSMSCBox->setEnabled(false);
}
