// The Connection page: how this client takes the camera's live video (transport protocol, main or sub
// stream, stream-media server). It changes the camera's own record, not the device.
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Public/CBaseDialog.h"
#include "Public/CSingleton.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/SMSModel.h"
#include "ui_CStreamConfigClass.h"

namespace
{

constexpr int ZERO_CHANNEL_TYPE = 2;
constexpr int NO_LOGIN_CHANNEL_TYPE = 3;
constexpr int SMS_LSH_ROLE = 33;

CStreamConfig::ManagePageFactory& Factory()
{
    static CStreamConfig::ManagePageFactory s_fnFactory;
    return s_fnFactory;
}

int ChannelType(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    try
    {
        return hStream.IsEmpty() || hStream->GetChannel().IsEmpty()
                   ? -1
                   : hStream->GetChannel()->GetInfo()->ChannelType;
    }
    catch (const Vexmira::CHandleException&)
    {
        // The camera's channel went.
        return -1;
    }
}

} // namespace

void CStreamConfig::SetManagePageFactory(ManagePageFactory fnFactory)
{
    Factory() = std::move(fnFactory);
}

void CStreamConfig::SetupConnectionPage()
{
    connect(m_pUi->m_pbtnConnectionSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveConnection);
    connect(m_pUi->m_pbtnConnectionCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    connect(m_pUi->m_pSMSCBox, &QComboBox::currentIndexChanged, this, &CStreamConfig::CurrentSMSChanged);
    connect(m_pUi->m_pBtnSMSMgt, &QPushButton::clicked, this, &CStreamConfig::OnBtnSMSMgtClick);
    FillProtocolCombo();
}

void CStreamConfig::FillProtocolCombo()
{
    QComboBox* pBox = m_pUi->m_pcomboBox_Connection_Protocal;
    pBox->clear();
    pBox->addItem(tr("TCP"), 0);
    pBox->addItem(tr("UDP"), 1);
}

void CStreamConfig::GetStreamConfig_Connection()
{
    if (!m_shared.hStream.IsEmpty())
    {
        Vexmira::StreamInfo info;
        m_shared.hStream->GetInfo(info);
        m_connection.byProtocol =
            static_cast<uint8_t>(info.Protocol >= 0 && info.Protocol <= 3 ? info.Protocol : 0);
        m_connection.byStreamType = info.StreamType == 1 ? 1 : 0;
        m_connection.iSMSLSH = info.SMSLSH;
        m_connection.byUseSMS = info.SMSLSH != -1 ? 1 : 0;
    }
    m_connectionSaved = m_connection;
}

void CStreamConfig::ShowStreamInfo_Connection()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    if (!m_bChannelType3 && (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() ||
                             m_shared.GetDeviceUserID(m_shared.hStream) < 0))
        return;
    FillProtocolCombo();
    ui.m_pcomboBox_Connection_Protocal->setCurrentIndex(
        ui.m_pcomboBox_Connection_Protocal->findData(m_connection.byProtocol));
    ui.m_pcomboBox_Connection_Stream->setCurrentIndex(
        ui.m_pcomboBox_Connection_Stream->findData(m_connection.byStreamType));
    ui.m_pcheckBox_Connection_UseSMS->setChecked(m_connection.byUseSMS == 1);
    ui.m_pSMSCBox->setEnabled(m_connection.byUseSMS == 1);
    const QAbstractItemModel* pModel = ui.m_pSMSCBox->model();
    for (int iRow = 0; pModel != nullptr && iRow < pModel->rowCount(); ++iRow)
    {
        if (pModel->index(iRow, 0).data(SMS_LSH_ROLE).toUInt() == static_cast<uint32_t>(m_connection.iSMSLSH))
        {
            const QSignalBlocker blocker(ui.m_pSMSCBox);
            ui.m_pSMSCBox->setCurrentIndex(iRow);
            break;
        }
    }
}

bool CStreamConfig::GetConnectionParamFromUi()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const bool bLoginFree = ChannelType(m_shared.hStream) == NO_LOGIN_CHANNEL_TYPE;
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
    int32_t iLSH = -1;
    if (ui.m_pcheckBox_Connection_UseSMS->isChecked())
    {
        if (const auto* pServers = qobject_cast<const SMSModel*>(ui.m_pSMSCBox->model()))
        {
            const auto hServer = pServers->GetSMSByRow(ui.m_pSMSCBox->currentIndex());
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
    m_connection.byUseSMS = iLSH != -1 ? 1 : 0;
    return true;
}

void CStreamConfig::OnBtnSaveConnection()
{
    const bool bLoginFree = ChannelType(m_shared.hStream) == NO_LOGIN_CHANNEL_TYPE;
    if (m_shared.hStream.IsEmpty() || (!m_shared.hStream->IsOnline() && !bLoginFree) ||
        (!bLoginFree && m_shared.GetDeviceUserID(m_shared.hStream) < 0))
        return;
    GetConnectionParamFromUi();
    const int iProtocol =
        m_connection.byProtocol >= 1 && m_connection.byProtocol <= 3 ? m_connection.byProtocol : 0;
    const bool bSub = m_connection.byStreamType == 1;
    const Vexmira::CHandle<Vexmira::CSMS> hServer =
        Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance()->GetSMSByLSH(m_connection.iSMSLSH);
    if (!m_shared.hStream->SetConnectionParams(iProtocol, bSub ? 1 : 0, hServer))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(
            tr("Network Connection configuration") + QLatin1Char(' ') + tr("Save failed!"), this);
        return;
    }
    m_connectionSaved = m_connection;
    AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_CONNECTION,
                    tr("Network Connection configuration"));
    if (m_shared.arrCopy[4])
    {
        for (const int iLsh : m_shared.arrCopyStreams[4])
        {
            const Vexmira::CHandle<Vexmira::CStream> hTarget = CopyTarget(iLsh);
            if (hTarget.IsEmpty())
                continue;
            // A zero channel has the main stream only.
            const int iStream = ChannelType(hTarget) == ZERO_CHANNEL_TYPE ? 0 : (bSub ? 1 : 0);
            if (hTarget->SetConnectionParams(iProtocol, iStream, hServer))
                AddOperationLog(hTarget, Vexmira::OPLOG_CAMERA_CONNECTION,
                                tr("Network Connection configuration"));
        }
        m_shared.arrCopy[4] = false;
        m_shared.arrCopyStreams[4].clear();
    }
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
        tr("Save successful. It will take effect after reconnecting."), this, false);
}

void CStreamConfig::CurrentSMSChanged(int)
{
    if (m_shared.hStream.IsEmpty() || m_connection.iSMSLSH == -1)
        return;
    if (!Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance()->GetSMSByLSH(m_connection.iSMSLSH).IsEmpty())
        return;
    m_connection.iSMSLSH = -1;
    m_connectionSaved.iSMSLSH = -1;
    m_pUi->m_pcheckBox_Connection_UseSMS->setChecked(false);
    m_pUi->m_pSMSCBox->setEnabled(false);
}

namespace
{

void RunManagePage(QWidget* pParent, const QString& strTitle, int iKind, const QObject* pReceiver,
                   const char* pszSlot)
{
    if (!Factory())
        return;
    CBaseDialog dialog(pParent, false, false, false);
    dialog.SetTitle(strTitle);
    dialog.SetCloseBtnVisible(true);
    QWidget* pPage = Factory()(iKind);
    if (pPage == nullptr)
        return;
    dialog.SetContentWidget(pPage);
    if (pszSlot != nullptr)
        QObject::connect(pPage, SIGNAL(ConfigFinished()), pReceiver, pszSlot);
    dialog.setFixedSize(868, 600);
    dialog.exec();
}

} // namespace

void CStreamConfig::OnBtnNVRMgtClick()
{
    RunManagePage(this, tr("NVR Management"), 0, nullptr, nullptr);
}

void CStreamConfig::OnBtnSMSMgtClick()
{
    RunManagePage(this, tr("Stream Media Server Management"), 1, this, SLOT(OnSMSConfig()));
}

void CStreamConfig::OnSMSConfig()
{
    OnSelectedStreamChanged(m_pUi->m_pGroupStreamCmb->CurrentIndex());
}
