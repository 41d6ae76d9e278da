// The PTZ page: the serial line and protocol the camera's device drives its PTZ unit with, and the PTZ
// panel beside the preview to try them.
#include "CCameraPtzPage.h"
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/CIntValidator.h"
#include "Public/Model/CGroupModel.h"
#include "ui_CStreamConfigClass.h"

#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// Edits the serial line settings, protocol and address held in one PTZ decoder block. FetchJob
// reads that block and the device's protocol list, and its result is a closure that stores both in
// the page. Show fills the widgets from the working copy and Read takes them back into it;
// Modified and Save both call Read, so Show must have run for the current camera first. Save
// writes the block to the chosen camera and the copy targets in one job, and a success there
// resets what Modified and Restore compare against.
constexpr uint32_t LIST_ENTRIES = std::extent_v<decltype(QDR_PTZ_PROTOCOL_LIST::entries)>;

void SelectByData(QComboBox* pBox, int iValue)
{
    // findData gives -1 for a value the box does not hold, which leaves the box with no selection
    // rather than a wrong one.
    pBox->setCurrentIndex(pBox->findData(iValue));
}

void AddItems(QComboBox* pCombo, const QStringList& lstTexts, const QList<int>& lstData)
{
    // Both lists must have the same length, as the texts set the count and the data is indexed
    // with it.
    for (int i = 0; i < lstTexts.size(); ++i)
        pCombo->addItem(lstTexts[i], lstData[i]);
}

uint32_t CurrentData(const QComboBox* pBox)
{
    // No selection reads as 0, which is also a valid code in these boxes, so a caller that must
    // tell the two apart checks currentIndex itself, as Read does for the protocol.
    return pBox->currentIndex() < 0 ? 0 : pBox->currentData().toUInt();
}

} // namespace

CCameraPtzPage::CCameraPtzPage(CameraConfigShared& shared)
    : CCameraPage("PTZ", shared), m_pPtzProtocols(std::make_unique<QDR_PTZ_PROTOCOL_LIST>())
{
    // The device code is the position in this list, not the rate: "9600" is stored as 9 and
    // "115.2K" as 14. Inserting or reordering entries would change what is written to the device.
    QStringList lstBauds = {"50",   "75",   "110",   "150",   "300",   "600",   "1200",  "2400",
                            "4800", "9600", "19200", "38400", "57600", "76800", "115.2K"};
    for (int i = 0; i < lstBauds.size(); ++i)
    {
        m_pUi->m_pcomboBox_PTZ_bps->addItem(lstBauds[i], i);
    }
    // The boxes carry codes as well: 8 data bits is code 3, and 1 stop bit is code 0.
    AddItems(m_pUi->m_pcomboBox_PTZ_Databits, {"5", "6", "7", "8"}, {0, 1, 2, 3});
    AddItems(m_pUi->m_pcomboBox_PTZ_Stopbits, {"1", "2"}, {0, 1});
    AddItems(m_pUi->m_pcomboBox_PTZ_Parity,
             {CStreamConfig::tr("None"), CStreamConfig::tr("Odd"), CStreamConfig::tr("Even")}, {0, 1, 2});
    AddItems(m_pUi->m_pcomboBox_PTZ_Flowcontrol,
             {CStreamConfig::tr("None"), CStreamConfig::tr("Software"), CStreamConfig::tr("Hardware")},
             {0, 1, 2});
    auto* pAddress = new CIntValidator(m_pUi->m_plineEdit_PTZ_Address);
    pAddress->setRange(0, 255);
    m_pUi->m_plineEdit_PTZ_Address->setValidator(pAddress);
    m_pUi->m_plineEdit_PTZ_Address->setToolTip(CStreamConfig::tr("PTZ address ranges from 0 to 255."));
}

void CCameraPtzPage::Clear()
{
    // Bytes, not values: the records are compared byte for byte.
    std::memset(&m_ptz.working, 0, sizeof(m_ptz.working));
    std::memset(&m_ptz.fetched, 0, sizeof(m_ptz.fetched));
    *m_pPtzProtocols = {};
}

bool CCameraPtzPage::Modified()
{
    // Read overwrites the working copy with the widgets' contents, so asking whether the page is
    // modified also changes that copy.
    Read();
    return m_ptz.Differs();
}

void CCameraPtzPage::Restore()
{
    m_ptz.working = m_ptz.fetched;
    Show();
}

std::function<CConfigPage::FetchApply()> CCameraPtzPage::FetchJob()
{
    // Channel and device kind are captured by value here, so the read does not depend on a camera
    // chosen while it runs.
    auto read = [this, iChannel = m_shared.iChannelNo,
                 bCameraRecorder = Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.DeviceType())](
                    int32_t iUserID) -> FetchApply
    {
        Vexmira::CChannelConfigApp channels;
        // Held by shared_ptr so the closure returned below stays copyable and a copy of it does
        // not copy the whole list.
        auto pProtocols = std::make_shared<QDR_PTZ_PROTOCOL_LIST>();
        if (bCameraRecorder)
            channels.GetPTZProtocolsEx(iUserID, iChannel, AsServiceBlock(*pProtocols));
        else
            channels.GetPTZProtocols(iUserID, AsServiceBlock(*pProtocols));
        QDR_PTZ_DECODER_CFG ptz{};
        channels.GetPTZDecoderCfg(iUserID, iChannel, AsServiceBlock(ptz));
        // The read itself fills only locals; the page's members change in this returned closure,
        // once all answers are in.
        return [this, pProtocols, ptz]
        {
            *m_pPtzProtocols = *pProtocols;
            m_ptz.working = ptz;
            // A protocol code the list does not hold stays as the device has it until the user picks another.
            m_ptz.TakeFetched();
        };
    };
    return LoggedInRead(std::move(read));
}

void CCameraPtzPage::Show()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    // Emptied first, because the list belongs to the device and items of the previous camera would
    // otherwise remain.
    ui.m_pcomboBox_PTZ_Protocol->clear();
    // A device that reports more entries than the list has room for shows the first 200.
    const uint32_t nCount = m_pPtzProtocols ? std::min(m_pPtzProtocols->count, LIST_ENTRIES) : 0;
    for (uint32_t i = 0; i < nCount; ++i)
    {
        const QDR_PROTO_ENTRY& entry = m_pPtzProtocols->entries[i];
        // The description may fill its array without a terminating zero, so strnlen stops at the
        // array's size.
        ui.m_pcomboBox_PTZ_Protocol->addItem(
            QString::fromLocal8Bit(entry.description, static_cast<qsizetype>(strnlen(
                                                          entry.description, sizeof(entry.description)))),
            entry.code);
    }
    const QDR_PTZ_DECODER_CFG& ptz = m_ptz.working;
    SelectByData(ui.m_pcomboBox_PTZ_bps, static_cast<int>(ptz.baudRate));
    SelectByData(ui.m_pcomboBox_PTZ_Databits, ptz.dataBits);
    SelectByData(ui.m_pcomboBox_PTZ_Stopbits, ptz.stopBits);
    SelectByData(ui.m_pcomboBox_PTZ_Parity, ptz.parity);
    SelectByData(ui.m_pcomboBox_PTZ_Flowcontrol, ptz.flowControl);
    // Comes after the list is filled, since findData can only find codes already in the box. A
    // code the list lacks leaves the box unselected.
    SelectByData(ui.m_pcomboBox_PTZ_Protocol, ptz.protocol);
    ui.m_plineEdit_PTZ_Address->setText(QString::number(ptz.address));
}

void CCameraPtzPage::Read()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_PTZ_DECODER_CFG& ptz = m_ptz.working;
    ptz.baudRate = static_cast<uint32_t>(CurrentData(ui.m_pcomboBox_PTZ_bps));
    ptz.dataBits = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Databits));
    ptz.stopBits = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Stopbits));
    ptz.parity = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Parity));
    ptz.flowControl = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Flowcontrol));
    // With nothing selected the working copy keeps its protocol code, so a code the device's list
    // does not hold survives a save.
    if (ui.m_pcomboBox_PTZ_Protocol->currentIndex() >= 0)
        ptz.protocol = static_cast<uint16_t>(CurrentData(ui.m_pcomboBox_PTZ_Protocol));
    bool bOk = false;
    const uint16_t nAddress = ui.m_plineEdit_PTZ_Address->text().trimmed().toUShort(&bOk);
    // An empty or unreadable address becomes 0.
    ptz.address = bOk ? nAddress : 0;
}

void CCameraPtzPage::Save()
{
    // The writes log the device in when it is not.
    if (m_shared.hStream.IsEmpty() || !m_shared.hStream->IsOnline() ||
        CameraConfigShared::LoginOf(m_shared.hStream).IsEmpty())
        return;
    // The job below copies the working block, so the widgets must be read into it first.
    Read();
    const std::vector<CameraConfigShared::CopyTarget> vecTargets = m_shared.CopyTargets(3);
    // The chosen camera leads the list and the targets follow in order, so target i has its answer
    // at i + 1.
    std::vector<std::pair<CameraConfigShared::DeviceLogin, int32_t>> vecLogins = {
        {CameraConfigShared::LoginOf(m_shared.hStream), m_shared.iChannelNo}};
    for (const auto& target : vecTargets)
        vecLogins.emplace_back(target.login, target.iChannel);
    // One answer per camera, the chosen one first.
    const std::optional<std::vector<bool>> written = WriteJob(
        [vecLogins, ptz = m_ptz.working]
        {
            Vexmira::CChannelConfigApp channels;
            std::vector<bool> vecDone;
            for (const auto& [login, iChannel] : vecLogins)
            {
                // A negative channel skips the login. The answer is still pushed as false, which
                // keeps answers and cameras in step, and a failure does not stop the cameras after
                // it.
                const int32_t iUserID = iChannel >= 0 ? login() : -1;
                vecDone.push_back(iUserID >= 0 &&
                                  channels.SetPTZDecoderCfg(iUserID, iChannel, AsServiceBlock(ptz)) == 0);
            }
            return vecDone;
        });
    if (!written)
        return;
    QString strFailed;
    // The list of logins starts with the chosen camera, so there is a first answer even without
    // copy targets.
    const bool bDone = written->front();
    if (!bDone)
    {
        CStreamConfig::AppendStreamName(strFailed, m_shared.hStream);
    }
    else
    {
        // Only the chosen camera's success moves the baseline; after a failure Modified still
        // reports the edits, whatever the copies did.
        m_ptz.TakeFetched();
        CStreamConfig::AddOperationLog(m_shared.hStream, Vexmira::OPLOG_CAMERA_PTZ,
                                       CStreamConfig::tr("PTZ configuration"));
    }
    bool bCopyDone = true;
    for (size_t i = 0; i < vecTargets.size(); ++i)
    {
        if (!(*written)[i + 1])
        {
            bCopyDone = false;
            CStreamConfig::AppendStreamName(strFailed, vecTargets[i].hStream);
        }
        else
        {
            CStreamConfig::AddOperationLog(vecTargets[i].hStream, Vexmira::OPLOG_CAMERA_PTZ,
                                           CStreamConfig::tr("PTZ configuration"));
        }
    }
    // Takes the same number as CopyTargets above, and runs only after the targets' answers have
    // been gone through.
    m_shared.EndCopy(3);
    if (bDone && bCopyDone)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            CStreamConfig::tr("Save successful."), m_shared.pWidget, false);
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        CStreamConfig::tr("PTZ configuration") + QLatin1Char(' ') +
            CStreamConfig::tr("Save failed! Failed Camera:") + strFailed,
        m_shared.pWidget);
}
