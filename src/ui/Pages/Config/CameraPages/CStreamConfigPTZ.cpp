// The PTZ page: the serial line and protocol the camera's device drives its PTZ unit with, and the PTZ
// panel beside the preview to try them.
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/Model/CGroupModel.h"
#include "ui_CStreamConfigClass.h"

#include <cstring>

namespace
{

// Taken from the array's type, so the limit follows the structure if its size changes.
constexpr uint32_t LIST_ENTRIES = std::extent_v<decltype(QDR_PTZ_PROTOCOL_LIST::entries)>;

void SelectByData(QComboBox* pBox, int iValue)
{
    // findData returns -1 for a value the box does not offer, and index -1 leaves the box with
    // nothing selected. CurrentData relies on this to tell that case apart.
    pBox->setCurrentIndex(pBox->findData(iValue));
}

uint32_t CurrentData(const QComboBox* pBox)
{
    return pBox->currentIndex() < 0 ? 0 : pBox->currentData().toUInt();
}

} // namespace

// The protocol list made here is dereferenced by GetStreamConfig_PTZ, so setup has to come before
// the first read. ShowStreamInfo_PTZ alone copes without it and shows an empty protocol box.
void CStreamConfig::SetupPtzPage()
{
    m_pPtzProtocols = std::make_unique<QDR_PTZ_PROTOCOL_LIST>();
    connect(m_pUi->m_pbtnPTZSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSavePTZ);
    connect(m_pUi->m_pbtnPTZTest, &QPushButton::clicked, this, &CStreamConfig::OnBtnPTZTestClick);
    connect(m_pUi->m_pbtnPTZCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
}

void CStreamConfig::GetStreamConfig_PTZ()
{
    if (GetDeviceUserID(m_hStream) < 0)
        return;
    Vexmira::CChannelConfigApp channels;
    // A camera recorder is asked for the protocols of this one channel, other devices for one list
    // that serves the whole device.
    if (Vexmira::CDeviceTypeSet::IsCameraRecorder(DeviceType()))
        channels.GetPTZProtocolsEx(m_iUserID, m_iChannelNo, AsServiceBlock(*m_pPtzProtocols));
    else
        channels.GetPTZProtocols(m_iUserID, AsServiceBlock(*m_pPtzProtocols));
    channels.GetPTZDecoderCfg(m_iUserID, m_iChannelNo, AsServiceBlock(m_ptz.working));
    // A protocol code the list does not hold stays as the device has it until the user picks another.
    m_ptz.TakeFetched();
}

// Fills the page from the working copy without asking the device. The protocol box is rebuilt
// first, because its selection can only be found among items already added.
void CStreamConfig::ShowStreamInfo_PTZ()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    ui.m_pcomboBox_PTZ_Protocol->clear();
    // A device that reports more entries than the list has room for shows the first 200.
    const uint32_t nCount = m_pPtzProtocols ? std::min(m_pPtzProtocols->count, LIST_ENTRIES) : 0;
    for (uint32_t i = 0; i < nCount; ++i)
    {
        const QDR_PROTO_ENTRY& entry = m_pPtzProtocols->entries[i];
        // The description may fill its array with no terminating zero, so strnlen bounds the
        // length. The protocol code travels as item data, which is what selection and saving go
        // by.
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
    SelectByData(ui.m_pcomboBox_PTZ_Protocol, ptz.protocol);
    ui.m_plineEdit_PTZ_Address->setText(QString::number(ptz.address));
}

bool CStreamConfig::GetPtzParamFromUi()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    QDR_PTZ_DECODER_CFG& ptz = m_ptz.working;
    ptz.baudRate = static_cast<uint32_t>(CurrentData(ui.m_pcomboBox_PTZ_bps));
    ptz.dataBits = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Databits));
    ptz.stopBits = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Stopbits));
    ptz.parity = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Parity));
    ptz.flowControl = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Flowcontrol));
    // With no item selected CurrentData would return 0 and overwrite the code the device reported,
    // so the field is only written on a real selection.
    if (ui.m_pcomboBox_PTZ_Protocol->currentIndex() >= 0)
        ptz.protocol = static_cast<uint16_t>(CurrentData(ui.m_pcomboBox_PTZ_Protocol));
    bool bOk = false;
    // toUShort fails on empty text, on anything but a number and on values above 65535, and the
    // address then becomes 0. For example \" 12 \" gives 12 and \"70000\" gives 0.
    const uint16_t nAddress = ui.m_plineEdit_PTZ_Address->text().trimmed().toUShort(&bOk);
    ptz.address = bOk ? nAddress : 0;
    return true;
}

// Writes the page's camera first, then the copy targets, and ends with one notice for all of them.
// A failure on the page's camera does not stop the copies; each camera that failed is added to
// strFailed.
void CStreamConfig::OnBtnSavePTZ()
{
    if (m_hStream.IsEmpty() || !m_hStream->IsOnline() || GetDeviceUserID(m_hStream) < 0)
        return;
    GetPtzParamFromUi();
    Vexmira::CChannelConfigApp channels;
    QString strFailed;
    const bool bDone = channels.SetPTZDecoderCfg(m_iUserID, m_iChannelNo, AsServiceBlock(m_ptz.working)) == 0;
    if (!bDone)
    {
        AppendStreamName(strFailed, m_hStream);
    }
    else
    {
        // Only a successful write makes the working values the new baseline.
        m_ptz.TakeFetched();
        AddOperationLog(m_hStream, Vexmira::OPLOG_CAMERA_PTZ, tr("PTZ configuration"));
    }
    bool bCopyDone = true;
    if (m_arrCopy[3])
    {
        for (const int iLsh : m_arrCopyStreams[3])
        {
            const Vexmira::CHandle<Vexmira::CStream> hTarget = CopyTarget(iLsh);
            // A target that can no longer be found is passed over and does not count as a failure.
            if (hTarget.IsEmpty())
                continue;
            const int32_t iChannel = GetChannelNo(hTarget);
            const int32_t iUserID = GetDeviceUserID(hTarget);
            // The numbers are tested before the call, so a target without a channel or login is
            // reported as failed and nothing is sent for it.
            if (iChannel < 0 || iUserID < 0 ||
                channels.SetPTZDecoderCfg(iUserID, iChannel, AsServiceBlock(m_ptz.working)) != 0)
            {
                bCopyDone = false;
                AppendStreamName(strFailed, hTarget);
            }
            else
            {
                AddOperationLog(hTarget, Vexmira::OPLOG_CAMERA_PTZ, tr("PTZ configuration"));
            }
        }
        // The result is not used. The call is repeated for the page's own camera because the last
        // one in the loop was made for a copy target.
        GetDeviceUserID(m_hStream);
        // A copy request holds for one Save only, whether or not all targets succeeded.
        m_arrCopy[3] = false;
        m_arrCopyStreams[3].clear();
    }
    if (bDone && bCopyDone)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(tr("Save successful."), this,
                                                                              false);
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        tr("PTZ configuration") + QLatin1Char(' ') + tr("Save failed! Failed Camera:") + strFailed, this);
}

void CStreamConfig::OnBtnPTZTestClick()
{
    // The position is taken in screen coordinates at each click, so the panel opens beside the
    // preview wherever the window has been moved.
    const QPoint ptFrame = m_pUi->m_pFrameView->mapToGlobal(QPoint(0, 0));
    m_pPtzPanel->resize(205, 390);
    m_pPtzPanel->move(ptFrame + QPoint(354, 0));
    m_pPtzPanel->show();
    SetPtzPanelPreview(true);
}
