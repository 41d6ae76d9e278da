// The ZeroChannel page: coding, bit rate and frame rate of the zero channel, its split screen, dwell
// time and camera order. The boxes are fields of the two records' rows; a device value that no item
// carries leaves its box empty and the stored value as it is.
#include "CDeviceConfig.h"
#include "CZeroOrder.h"
#include "ui_DeviceWndConfig.h"

#include "Public/RecordFields.h"

#include <QComboBox>

#include <cstddef>

namespace DevcfgZeroPage
{

constexpr const char* BITRATES[] = {"32Kbps",   "48Kbps",   "64Kbps",   "80Kbps",  "96Kbps",  "128Kbps",
                                    "160Kbps",  "192Kbps",  "224Kbps",  "256Kbps", "320Kbps", "384Kbps",
                                    "448Kbps",  "512Kbps",  "640Kbps",  "768Kbps", "896Kbps", "1024Kbps",
                                    "1280Kbps", "1536Kbps", "1792Kbps", "2048Kbps"};
// Frame-rate codes 1-16 after "Full Frame": the last five stand in code order, not rate order.
constexpr const char* FRAME_RATES[] = {"1/16", "1/8", "1/4", "1/2", "1",  "2",  "4",  "6",
                                       "8",    "10",  "12",  "16",  "20", "15", "18", "22"};
constexpr const char* SPLIT_MODES[] = {"1*1", "2*2", "3*3", "4*4"};

} // namespace DevcfgZeroPage

void CDeviceConfig::InitialControls_Zero()
{
    using namespace DevcfgZeroPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    ui.m_pcomboBox_zero_coding->clear();
    ui.m_pcomboBox_zero_coding->addItem(tr("Disable"), 0u);
    ui.m_pcomboBox_zero_coding->addItem(tr("Enable"), 1u);
    ui.m_pcomboBox_zero_bitrate->clear();
    for (uint32_t i = 0; i < std::size(BITRATES); ++i)
        ui.m_pcomboBox_zero_bitrate->addItem(QLatin1String(BITRATES[i]), i + 2);
    ui.m_pcomboBox_zero_rate->clear();
    ui.m_pcomboBox_zero_rate->addItem(tr("Full Frame"), 0u);
    for (uint32_t i = 0; i < std::size(FRAME_RATES); ++i)
        ui.m_pcomboBox_zero_rate->addItem(QLatin1String(FRAME_RATES[i]), i + 1);
    ui.m_pcomboBox_zero_mode->clear();
    for (uint32_t i = 0; i < std::size(SPLIT_MODES); ++i)
        ui.m_pcomboBox_zero_mode->addItem(QLatin1String(SPLIT_MODES[i]), i);
    ui.m_pcomboBox_zero_dwelltime->clear();
    const QString aDwell[] = {tr("No Switch"), tr("5s"),   tr("10s"), tr("20s"),
                              tr("60s"),       tr("120s"), tr("300s")};
    for (uint32_t i = 0; i < std::size(aDwell); ++i)
        ui.m_pcomboBox_zero_dwelltime->addItem(aDwell[i], i);
    SetHelpBanner(ROW_ZERO, tr("Zero channel settings."), QString());
}

// The boxes are shown by the rows' fields.
void CDeviceConfig::ShowDeviceInfo_Zero() {}

// The rows' fields take the boxes; the order dialog writes its record at once.
void CDeviceConfig::SetDeviceInfo_Zero() {}

// The frame writes the two records (each refusal into m_iRetZero, "ZeroCamera" in the report).
void CDeviceConfig::SaveDeviceInfo_Zero() {}

// The dialog follows the split mode the page shows, saved or not; Cancel keeps the record.
void CDeviceConfig::ZeroChannelSet()
{
    using namespace DevcfgZeroPage;
    CZeroOrder dialog(this);
    dialog.SetTitle(tr("Channel sequence Settings"));
    dialog.m_byAnaChanNum = m_struDeviceCfg.working.common.analogChannels;
    dialog.m_byIPParamValid = m_bIPParaSupported ? 1 : 0;
    if (m_pIPParaCfg)
        dialog.m_struIPParamV40 = m_pIPParaCfg->working;
    CopyRecord(dialog.m_struZeroZoomCfg, m_struZeroZoomCfg.working);
    const QComboBox* pMode = m_pUi->m_pcomboBox_zero_mode;
    QDR_ZERO_PREVIEW_CFG shown = m_struZeroZoomCfg.working;
    shown.splitMode = static_cast<uint8_t>(pMode->currentIndex() >= 0 ? pMode->currentData().toUInt() : 0u);
    CopyRecord(dialog.m_struZeroZoomCfg, shown);
    dialog.Init();
    if (dialog.exec() == QDialog::Accepted)
        CopyRecord(m_struZeroZoomCfg.working, dialog.m_struZeroZoomCfg);
}

void CDeviceConfig::DescribePage_Zero(PageTable& table)
{
    using namespace DevcfgZeroPage;
    using App = Vexmira::CRemoteConfigApp;
    Ui::DeviceWndConfig& ui = *m_pUi;
    table.Add(Record("zero channel", m_struZeroChanCfg, &App::GetZeroChanCfg, &App::SetZeroChanCfg))
        .Result(&m_iRetZero)
        .Log(Vexmira::OPLOG_ZERO_CHANNEL_CONFIG,
             QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"))
        .fields
        .Choice(ui.m_pcomboBox_zero_coding, offsetof(QDR_ZEROCHAN_CFG, enable),
                sizeof(QDR_ZEROCHAN_CFG::enable))
        .Choice(ui.m_pcomboBox_zero_bitrate, offsetof(QDR_ZEROCHAN_CFG, videoBitrate),
                sizeof(QDR_ZEROCHAN_CFG::videoBitrate))
        .Choice(ui.m_pcomboBox_zero_rate, offsetof(QDR_ZEROCHAN_CFG, frameRate),
                sizeof(QDR_ZEROCHAN_CFG::frameRate));
    table.Add(Record("zero channel order", m_struZeroZoomCfg, &App::GetZeroChanCfg2, &App::SetZeroChanCfg2))
        .Result(&m_iRetZero)
        .Log(Vexmira::OPLOG_ZERO_CHANNEL_CONFIG,
             QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"))
        .fields
        .Choice(ui.m_pcomboBox_zero_mode, offsetof(QDR_ZERO_PREVIEW_CFG, splitMode),
                sizeof(QDR_ZERO_PREVIEW_CFG::splitMode))
        .Choice(ui.m_pcomboBox_zero_dwelltime, offsetof(QDR_ZERO_PREVIEW_CFG, dwellTime),
                sizeof(QDR_ZERO_PREVIEW_CFG::dwellTime));
}
