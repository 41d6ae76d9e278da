// The PTZ page: the serial line and protocol the camera's device drives its PTZ unit with, and the PTZ
// panel beside the preview to try them.
#include "CStreamConfig.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/Model/CGroupModel.h"
#include "Public/RecordFields.h"
#include "ui_CStreamConfigClass.h"

#include <cstring>

namespace
{

constexpr int TYPE_2301 = 2301;
// Byte offsets into the decoder record that GetPTZDecoderCfg fills. The baud rate takes four
// bytes, protocol and address two each, the others one.
constexpr size_t BAUD = 4;
constexpr size_t DATA_BITS = 8;
constexpr size_t STOP_BITS = 9;
constexpr size_t PARITY = 10;
constexpr size_t FLOW = 11;
constexpr size_t PROTOCOL = 12;
constexpr size_t ADDRESS = 14;
// The protocol list: entries of a code and a 16-byte name, then their count.
constexpr size_t LIST_ENTRY = 20;
constexpr size_t LIST_NAME = 8;
// The count follows the last entry: 4 + 200 * 20 = 4004.
constexpr size_t LIST_COUNT = 4004;
constexpr uint32_t LIST_ENTRIES = 200;

// A value the box does not hold gives findData() == -1, which clears the selection instead of
// leaving the previous camera's choice.
void SelectByData(QComboBox* pBox, int iValue)
{
    pBox->setCurrentIndex(pBox->findData(iValue));
}

// Returns 0 when nothing is selected, the same as for an entry whose data is 0. A caller that must
// tell the two apart checks currentIndex() first.
uint32_t CurrentData(const QComboBox* pBox)
{
    return pBox->currentIndex() < 0 ? 0 : pBox->currentData().toUInt();
}

} // namespace

void CStreamConfig::SetupPtzPage()
{
    m_pPtzProtocols = std::make_unique<Vexmira::tagCfgBlock<4016>>();
    connect(m_pUi->m_pbtnPTZSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSavePTZ);
    connect(m_pUi->m_pbtnPTZTest, &QPushButton::clicked, this, &CStreamConfig::OnBtnPTZTestClick);
    connect(m_pUi->m_pbtnPTZCopy, &QPushButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
}

// Fetches the protocol list and the decoder record into members; ShowStreamInfo_PTZ later fills
// the widgets from them. Without a device login (a negative id) the members keep what they had.
void CStreamConfig::GetStreamConfig_PTZ()
{
    if (GetDeviceUserID(m_hStream) < 0)
        return;
    Vexmira::CChannelConfigApp channels;
    // This type is asked for its protocols by channel, the others once for the whole device.
    if (DeviceType() == TYPE_2301)
        channels.GetPTZProtocolsEx(m_iUserID, m_iChannelNo, m_pPtzProtocols.get());
    else
        channels.GetPTZProtocols(m_iUserID, m_pPtzProtocols.get());
    channels.GetPTZDecoderCfg(m_iUserID, m_iChannelNo, &m_ptz.working);
    // A protocol code the list does not hold stays as the device has it until the user picks another.
    m_ptz.TakeFetched();
}

// The protocol box has to be filled before its value is selected, since SelectByData can find only
// entries that already exist.
void CStreamConfig::ShowStreamInfo_PTZ()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    ui.m_pcomboBox_PTZ_Protocol->clear();
    const std::span<const uint8_t> list =
        m_pPtzProtocols ? std::span<const uint8_t>(m_pPtzProtocols->bytes) : std::span<const uint8_t>();
    // A device that reports more entries than the list has room for shows the first 200.
    const uint32_t nCount = list.empty() ? 0 : std::min(ReadU32(list, LIST_COUNT), LIST_ENTRIES);
    for (uint32_t i = 0; i < nCount; ++i)
    {
        // Entries start after a 4-byte head: entry 0 lies at 4, entry 199 at 3984, ending just
        // where the count begins. The code comes first, the name 4 bytes later.
        const size_t nAt = 4 + LIST_ENTRY * i;
        const char* pName = reinterpret_cast<const char*>(list.data() + nAt + 4);
        // The name need not end in a zero when it fills all 16 bytes, so its length is bounded by
        // strnlen.
        ui.m_pcomboBox_PTZ_Protocol->addItem(
            QString::fromLocal8Bit(pName, static_cast<qsizetype>(strnlen(pName, LIST_NAME + 8))),
            ReadU32(list, nAt));
    }
    const std::span<const uint8_t> block = m_ptz.Working();
    SelectByData(ui.m_pcomboBox_PTZ_bps, static_cast<int>(ReadU32(block, BAUD)));
    SelectByData(ui.m_pcomboBox_PTZ_Databits, block[DATA_BITS]);
    SelectByData(ui.m_pcomboBox_PTZ_Stopbits, block[STOP_BITS]);
    SelectByData(ui.m_pcomboBox_PTZ_Parity, block[PARITY]);
    SelectByData(ui.m_pcomboBox_PTZ_Flowcontrol, block[FLOW]);
    SelectByData(ui.m_pcomboBox_PTZ_Protocol, ReadU16(block, PROTOCOL));
    ui.m_plineEdit_PTZ_Address->setText(QString::number(ReadU16(block, ADDRESS)));
}

// Writes the widgets over the fetched record in place, so bytes without a widget go back to the
// device as they came.
bool CStreamConfig::GetPtzParamFromUi()
{
    Ui::CStreamConfigClass& ui = *m_pUi;
    const std::span<uint8_t> block = m_ptz.Working();
    WriteRecordField(block, BAUD, 4, CurrentData(ui.m_pcomboBox_PTZ_bps));
    block[DATA_BITS] = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Databits));
    block[STOP_BITS] = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Stopbits));
    block[PARITY] = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Parity));
    block[FLOW] = static_cast<uint8_t>(CurrentData(ui.m_pcomboBox_PTZ_Flowcontrol));
    // Without a selection the code already in the record stays; CurrentData would replace it with
    // 0.
    if (ui.m_pcomboBox_PTZ_Protocol->currentIndex() >= 0)
        WriteRecordField(block, PROTOCOL, 2, CurrentData(ui.m_pcomboBox_PTZ_Protocol));
    bool bOk = false;
    // Empty text, letters or a number above 65535 fail the conversion and store 0: " 12 " gives
    // 12, "70000" gives 0.
    const uint16_t nAddress = ui.m_plineEdit_PTZ_Address->text().trimmed().toUShort(&bOk);
    WriteRecordField(block, ADDRESS, 2, bOk ? nAddress : 0);
    return true;
}

// Saves to the page's own camera first, then sends the same record to the copy targets if a copy
// was requested. A failure does not stop the rest: failed names are gathered for one message at
// the end, and accepted cameras get their own log entry.
void CStreamConfig::OnBtnSavePTZ()
{
    if (m_hStream.IsEmpty() || !m_hStream->IsOnline() || GetDeviceUserID(m_hStream) < 0)
        return;
    GetPtzParamFromUi();
    Vexmira::CChannelConfigApp channels;
    QString strFailed;
    const bool bDone = channels.SetPTZDecoderCfg(m_iUserID, m_iChannelNo, &m_ptz.working) == 0;
    if (!bDone)
    {
        AppendStreamName(strFailed, m_hStream);
    }
    else
    {
        m_ptz.TakeFetched();
        AddOperationLog(m_hStream, Vexmira::OPLOG_CAMERA_PTZ, tr("PTZ configuration"));
    }
    bool bCopyDone = true;
    // Slot 3 of the copy arrays belongs to this page.
    if (m_arrCopy[3])
    {
        for (const int iLsh : m_arrCopyStreams[3])
        {
            const Vexmira::CHandle<Vexmira::CStream> hTarget = CopyTarget(iLsh);
            // A target that no longer resolves is skipped and does not count as a failure.
            if (hTarget.IsEmpty())
                continue;
            const int32_t iChannel = GetChannelNo(hTarget);
            const int32_t iUserID = GetDeviceUserID(hTarget);
            if (iChannel < 0 || iUserID < 0 ||
                channels.SetPTZDecoderCfg(iUserID, iChannel, &m_ptz.working) != 0)
            {
                bCopyDone = false;
                AppendStreamName(strFailed, hTarget);
            }
            else
            {
                AddOperationLog(hTarget, Vexmira::OPLOG_CAMERA_PTZ, tr("PTZ configuration"));
            }
        }
        GetDeviceUserID(m_hStream);
        // The request is used up by this save; left set, the next save would write to the targets
        // again.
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
    // The panel is moved in screen coordinates: with the frame view's corner at (100, 200) it
    // opens at (454, 200).
    const QPoint ptFrame = m_pUi->m_pFrameView->mapToGlobal(QPoint(0, 0));
    m_pPtzPanel->resize(205, 390);
    m_pPtzPanel->move(ptFrame + QPoint(354, 0));
    m_pPtzPanel->show();
    SetPtzPanelPreview(true);
}
