/*
 * Fills the boxes of the zero-channel page and ties them to two device records, one for coding and
 * rates, one for split mode, dwell time and camera order. InitialControls gives each item the
 * device code as its data, and Describe hands the boxes and records to the page table, whose rows
 * do the reading, showing and saving. The camera order has no box here: SetOrder edits a copy of
 * the second record in a dialog and copies it back on acceptance, so it reaches the device with
 * the next save.
 */
#include "CZeroChannelPage.h"

#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Config/Services/CZeroOrder.h"

#include "InfoMgr/LocalLogMgr/LogCodes.h"

#include <QComboBox>
#include <QCoreApplication>

#include <cstring>
#include <iterator>

namespace ZeroChannelItems
{

// The position gives the device code: codes start at 2, so "32Kbps" is 2 and "2048Kbps", the 22nd
// entry, is 23. Inserting or sorting entries would shift every code behind the change.
constexpr const char* BITRATES[] = {"32Kbps",   "48Kbps",   "64Kbps",   "80Kbps",  "96Kbps",  "128Kbps",
                                    "160Kbps",  "192Kbps",  "224Kbps",  "256Kbps", "320Kbps", "384Kbps",
                                    "448Kbps",  "512Kbps",  "640Kbps",  "768Kbps", "896Kbps", "1024Kbps",
                                    "1280Kbps", "1536Kbps", "1792Kbps", "2048Kbps"};
// Frame-rate codes 1-16 after "Full Frame": the last five stand in code order, not rate order.
constexpr const char* FRAME_RATES[] = {"1/16", "1/8", "1/4", "1/2", "1",  "2",  "4",  "6",
                                       "8",    "10",  "12",  "16",  "20", "15", "18", "22"};
// The index itself is the code, "1*1" being 0 and "4*4" being 3.
constexpr const char* SPLIT_MODES[] = {"1*1", "2*2", "3*3", "4*4"};

} // namespace ZeroChannelItems

CZeroChannelPage::CZeroChannelPage(DeviceConfigShared& shared) : CDevicePage("ZeroChannel", shared) {}

// Each box is cleared before it is filled, so a second call doesn't double the items.
void CZeroChannelPage::InitialControls()
{
    using namespace ZeroChannelItems;
    Ui::DeviceWndConfig& ui = Form();
    ui.m_pcomboBox_zero_coding->clear();
    ui.m_pcomboBox_zero_coding->addItem(QCoreApplication::translate("CDeviceConfig", "Disable"), 0u);
    ui.m_pcomboBox_zero_coding->addItem(QCoreApplication::translate("CDeviceConfig", "Enable"), 1u);
    ui.m_pcomboBox_zero_bitrate->clear();
    for (uint32_t i = 0; i < std::size(BITRATES); ++i)
        ui.m_pcomboBox_zero_bitrate->addItem(QLatin1String(BITRATES[i]), i + 2);
    ui.m_pcomboBox_zero_rate->clear();
    ui.m_pcomboBox_zero_rate->addItem(QCoreApplication::translate("CDeviceConfig", "Full Frame"), 0u);
    // "Full Frame" already holds code 0, so the table is shifted by one: "15" at index 13 carries
    // code 14.
    for (uint32_t i = 0; i < std::size(FRAME_RATES); ++i)
        ui.m_pcomboBox_zero_rate->addItem(QLatin1String(FRAME_RATES[i]), i + 1);
    ui.m_pcomboBox_zero_mode->clear();
    for (uint32_t i = 0; i < std::size(SPLIT_MODES); ++i)
        ui.m_pcomboBox_zero_mode->addItem(QLatin1String(SPLIT_MODES[i]), i);
    ui.m_pcomboBox_zero_dwelltime->clear();
    const QString aDwell[] = {QCoreApplication::translate("CDeviceConfig", "No Switch"),
                              QCoreApplication::translate("CDeviceConfig", "5s"),
                              QCoreApplication::translate("CDeviceConfig", "10s"),
                              QCoreApplication::translate("CDeviceConfig", "20s"),
                              QCoreApplication::translate("CDeviceConfig", "60s"),
                              QCoreApplication::translate("CDeviceConfig", "120s"),
                              QCoreApplication::translate("CDeviceConfig", "300s")};
    // The data is the position in the list, not a number of seconds: "5s" is 1 and "300s" is 6.
    for (uint32_t i = 0; i < std::size(aDwell); ++i)
        ui.m_pcomboBox_zero_dwelltime->addItem(aDwell[i], i);
    SetHelpBanner(ui.m_pZeroInfoLabel, QCoreApplication::translate("CDeviceConfig", "Zero channel settings."),
                  QString());
}

void CZeroChannelPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    Ui::DeviceWndConfig& ui = Form();
    // Both rows share m_iRetZero. The frame writes a result slot only on failure, so a success of
    // one record doesn't hide the other's error; if both fail, the later one stands.
    table.Add(Record("zero channel", m_struZeroChanCfg, &App::GetZeroChanCfg, &App::SetZeroChanCfg))
        .Result(&m_iRetZero)
        .Log(Vexmira::OPLOG_ZERO_CHANNEL_CONFIG,
             QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"))
        .fields.Choice(ui.m_pcomboBox_zero_coding, &QDR_ZEROCHAN_CFG::enable)
        .Choice(ui.m_pcomboBox_zero_bitrate, &QDR_ZEROCHAN_CFG::videoBitrate)
        .Choice(ui.m_pcomboBox_zero_rate, &QDR_ZEROCHAN_CFG::frameRate);
    table.Add(Record("zero channel order", m_struZeroZoomCfg, &App::GetZeroChanCfg2, &App::SetZeroChanCfg2))
        .Result(&m_iRetZero)
        .Log(Vexmira::OPLOG_ZERO_CHANNEL_CONFIG,
             QT_TRANSLATE_NOOP("QObject", "Zero Channel Param Configuration"))
        .fields.Choice(ui.m_pcomboBox_zero_mode, &QDR_ZERO_PREVIEW_CFG::splitMode)
        .Choice(ui.m_pcomboBox_zero_dwelltime, &QDR_ZERO_PREVIEW_CFG::dwellTime);
}

// The dialog works on its own copies, filled before Init, so nothing here changes until it is
// accepted.
void CZeroChannelPage::SetOrder()
{
    CZeroOrder dialog(m_shared.pDialog);
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Channel sequence Settings"));
    dialog.m_byAnaChanNum = m_shared.deviceCfg.working.common.analogChannels;
    dialog.m_byIPParamValid = m_shared.bIPParaSupported ? 1 : 0;
    if (m_shared.pIPParaCfg)
        dialog.m_struIPParamV40 = m_shared.pIPParaCfg->working;
    const QComboBox* pMode = Form().m_pcomboBox_zero_mode;
    // The split mode comes from the box, since an unsaved choice is not yet in the working record.
    // With nothing selected the copy gets 0.
    QDR_ZERO_PREVIEW_CFG shown = m_struZeroZoomCfg.working;
    shown.splitMode = static_cast<uint8_t>(pMode->currentIndex() >= 0 ? pMode->currentData().toUInt() : 0u);
    CopyRecord(dialog.m_struZeroZoomCfg, shown);
    dialog.Init();
    if (dialog.exec() == QDialog::Accepted)
        CopyRecord(m_struZeroZoomCfg.working, dialog.m_struZeroZoomCfg);
}
