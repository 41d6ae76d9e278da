// The Other page's serial ports and daylight saving: the port entries shown one at a time and read
// back at every save (written when they come back different), and the daylight-saving widgets that
// mirror the Network page's record, written back only after a change in them.
#include "CDeviceConfig.h"
#include "ui_DeviceWndConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>

#include <iterator>

namespace DevcfgOtherPage
{

// Fills, shows and reads back the widgets for serial ports and daylight saving.
// InitialControls_Other loads the lists and hooks up change tracking, and ShowDeviceInfo_Other
// then copies the working records into the widgets, so the lists have to exist first.
// SetDeviceInfo_Other carries the widgets back into the working records before a save, and the row
// added by DescribePage_Other lets the frame write the serial record. Only one port's values are
// in the boxes at a time; iCurrentCOM says which entry they belong to.
constexpr int PORT_COUNT = static_cast<int>(sizeof(QDR_RS232_CFG::ports) / sizeof(QDR_RS232_PORT));
constexpr int PTZ_MODE = 3;
constexpr int REMOTE_CONTROL_TYPE = 31;

// The port's fields in the boxes' order.
uint32_t PortField(const QDR_RS232_PORT& port, size_t nBox)
{
    // The case numbers are positions in the array PortBoxes returns, and SetPortField uses the
    // same numbers. All three have to change together, or a value lands in another field. Index 5
    // and anything above it reach the work mode.
    switch (nBox)
    {
    case 0:
        return port.baudRate;
    case 1:
        return port.dataBits;
    case 2:
        return port.stopBits;
    case 3:
        return port.parity;
    case 4:
        return port.flowControl;
    default:
        return port.workMode;
    }
}

// Four of the fields are one byte wide and are narrowed here; the baud rate and work mode take the
// full 32 bits.
void SetPortField(QDR_RS232_PORT& port, size_t nBox, uint32_t nValue)
{
    switch (nBox)
    {
    case 0:
        port.baudRate = nValue;
        break;
    case 1:
        port.dataBits = static_cast<uint8_t>(nValue);
        break;
    case 2:
        port.stopBits = static_cast<uint8_t>(nValue);
        break;
    case 3:
        port.parity = static_cast<uint8_t>(nValue);
        break;
    case 4:
        port.flowControl = static_cast<uint8_t>(nValue);
        break;
    default:
        port.workMode = nValue;
        break;
    }
}

// The month, week and weekday of a daylight-saving point, in the boxes' order.
constexpr uint32_t QDR_DST_POINT::*DST_BOXES[] = {&QDR_DST_POINT::month, &QDR_DST_POINT::week,
                                                  &QDR_DST_POINT::weekday};

// Signals are blocked because clearing the box and adding its first item both change the current
// index, which would run the handlers as if the user had chosen something. The integer stored with
// each item is the record's value, which findData looks up later.
void Fill(QComboBox* pBox, std::initializer_list<std::pair<QString, int>> items)
{
    const QSignalBlocker blocker(pBox);
    pBox->clear();
    for (const auto& [strText, iData] : items)
        pBox->addItem(strText, iData);
}

} // namespace DevcfgOtherPage

// The work mode box has to stay last: COMWorkModeChange leaves out the last element when it
// switches the line settings on or off.
std::array<QComboBox*, 6> CDeviceConfig::PortBoxes() const
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    return {ui.m_pcomboBox_bps,    ui.m_pcomboBox_Databits,    ui.m_pcomboBox_Stopbits,
            ui.m_pcomboBox_Parity, ui.m_pcomboBox_FlowControl, ui.m_pcomboBox_Model};
}

void CDeviceConfig::InitialControls_Other()
{
    using namespace DevcfgOtherPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    {
        const QSignalBlocker blocker(ui.m_pcomboBox_COM);
        ui.m_pcomboBox_COM->clear();
        // The label counts from 1 and the stored data from 0, so "COM 1" carries 0, which
        // COMChange uses directly as an index into the port entries.
        for (int i = 0; i < PORT_COUNT; ++i)
            ui.m_pcomboBox_COM->addItem(QStringLiteral("COM %1").arg(i + 1), i);
    }
    {
        const QSignalBlocker blocker(ui.m_pcomboBox_bps);
        ui.m_pcomboBox_bps->clear();
        const char* const bauds[] = {"50",   "75",   "110",   "150",   "300",   "600",   "1200",  "2400",
                                     "4800", "9600", "19200", "38400", "57600", "76800", "115.2K"};
        // A rate's position in the table is the value kept in the record: "9600" is stored as 9
        // and "115.2K" as 14. Inserting a rate in the middle would shift the meaning of the ones
        // after it, and the bound 15 has to match the table's length.
        for (int i = 0; i < 15; ++i)
            ui.m_pcomboBox_bps->addItem(QString::fromLatin1(bauds[i]), i);
    }
    Fill(ui.m_pcomboBox_Databits, {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}});
    Fill(ui.m_pcomboBox_Stopbits, {{"1", 0}, {"2", 1}});
    Fill(ui.m_pcomboBox_Parity, {{tr("None"), 0}, {tr("Odd"), 1}, {tr("Even"), 2}});
    Fill(ui.m_pcomboBox_FlowControl, {{tr("None"), 0}, {tr("Software"), 1}, {tr("Hardware"), 2}});
    // The values start at 1 here, so an item's position is not its stored value. A mode that is
    // not listed leaves the box without a current item, and StorePort then keeps the stored mode.
    Fill(ui.m_pcomboBox_Model, {{tr("Control Panel"), 1}, {tr("Transparent Channel"), 2}});
    // The stored value is the number of minutes itself; the largest, 120, still fits the single
    // byte SetDeviceInfo_Other casts it to.
    Fill(ui.m_pComboBoxDSTBias, {{tr("30m"), 30}, {tr("60m"), 60}, {tr("90m"), 90}, {tr("120m"), 120}});
    ui.m_plabel_COM->hide();
    ui.m_pcomboBox_COM->hide();
    SetHelpBanner(ROW_OTHER, tr("Configure other parameters. "), QString());
    // A change of the daylight-saving widgets after the first show is the operator's.
    const auto changed = [this]
    {
        if (m_other.bShown)
            m_other.bDSTChanged = true;
    };
    connect(ui.m_pChkBoxEnableDST, &QCheckBox::stateChanged, this, changed);
    for (QComboBox* pBox : std::initializer_list<QComboBox*>{
             ui.m_pStartMonthComboBox, ui.m_pStartIndexComboBox, ui.m_pStartWeekComboBox,
             ui.m_pEndMonthComboBox, ui.m_pEndIndexComboBox, ui.m_pEndWeekComboBox, ui.m_pComboBoxDSTBias})
        connect(pBox, &QComboBox::currentIndexChanged, this, changed);
    for (QSpinBox* pSpin : {ui.m_pspinBoxStartHour, ui.m_pspinBoxEndHour})
        connect(pSpin, &QSpinBox::valueChanged, this, changed);
    // 0 is Qt::Unchecked, so the time and bias widgets start out disabled.
    OnEnableDSTChecked(0);
}

void CDeviceConfig::ShowDeviceInfo_Other()
{
    using namespace DevcfgOtherPage;
    Ui::DeviceWndConfig& ui = *m_pUi;
    const bool bRemote = DeviceType() == REMOTE_CONTROL_TYPE;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{ui.plabelRemoteSet, ui.plineRemoteSet,
                                                            ui.m_plabel_RemoteSet, ui.m_pBtnSet})
        pWidget->setVisible(bRemote);
    ui.m_pTabWidgetOther->removeTab(0);
    {
        // Blocked so that resetting the box does not run its change handlers; the port index and
        // the widgets are set directly below.
        const QSignalBlocker blocker(ui.m_pcomboBox_COM);
        ui.m_pcomboBox_COM->setCurrentIndex(0);
    }
    m_other.iCurrentCOM = 0;
    ShowRS232Info(0);
    const QDR_ZONE_DST_CFG& dst = m_struDSTCfg.working;
    ui.m_pChkBoxEnableDST->setChecked(dst.dstEnable != 0);
    const QComboBox* const start[] = {ui.m_pStartMonthComboBox, ui.m_pStartIndexComboBox,
                                      ui.m_pStartWeekComboBox};
    const QComboBox* const end[] = {ui.m_pEndMonthComboBox, ui.m_pEndIndexComboBox, ui.m_pEndWeekComboBox};
    for (size_t i = 0; i < 3; ++i)
    {
        // The record's number is used as the list position without conversion, so the items must
        // stand in the device's numbering. DST_BOXES picks the field: i = 1 reads the week into
        // the index box.
        const_cast<QComboBox*>(start[i])->setCurrentIndex(static_cast<int>(dst.begin.*DST_BOXES[i]));
        const_cast<QComboBox*>(end[i])->setCurrentIndex(static_cast<int>(dst.end.*DST_BOXES[i]));
    }
    ui.m_pspinBoxStartHour->setValue(static_cast<int>(dst.begin.hour));
    ui.m_pspinBoxEndHour->setValue(static_cast<int>(dst.end.hour));
    ui.m_pComboBoxDSTBias->setCurrentIndex(ui.m_pComboBoxDSTBias->findData(dst.dstBias));
    // Set last, because the setters above emit change signals. During the first show the handler
    // still sees false and does not take the loaded values for the operator's edits.
    m_other.bShown = true;
}

// The shown port's boxes into its entry; a box without a current item keeps the stored value.
void CDeviceConfig::StorePort()
{
    using namespace DevcfgOtherPage;
    // The target is the entry the boxes were filled from, not the port box's present choice, which
    // may already have moved on.
    const int iPort = m_other.iCurrentCOM;
    if (iPort < 0 || iPort >= PORT_COUNT)
        return;
    QDR_RS232_PORT& port = m_struRS232Cfg.working.ports[iPort];
    const std::array<QComboBox*, 6> boxes = PortBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        // For a stored work mode of 3, findData gives -1 in a box offering only 1 and 2, the box
        // goes blank, and this test leaves the 3 untouched.
        if (boxes[i]->currentIndex() < 0)
            continue;
        SetPortField(port, i, boxes[i]->currentData().toUInt());
    }
}

void CDeviceConfig::COMChange()
{
    using namespace DevcfgOtherPage;
    // Before the first show the boxes hold just their default items; storing them would overwrite
    // the port entry read from the device.
    if (!m_other.bShown)
        return;
    // Must come before iCurrentCOM changes. When switching from entry 0 to entry 1, the boxes
    // still hold the values of entry 0, and storing later would put them into entry 1.
    StorePort();
    const int iPort = m_pUi->m_pcomboBox_COM->currentData().toInt();
    if (iPort < 0 || iPort >= PORT_COUNT)
        return;
    m_other.iCurrentCOM = iPort;
    ShowRS232Info(iPort);
}

void CDeviceConfig::ShowRS232Info(int iPort)
{
    using namespace DevcfgOtherPage;
    if (iPort < 0 || iPort >= PORT_COUNT)
        return;
    // Reads the working copy, so edits stored by COMChange reappear when the operator returns to a
    // port before saving.
    const QDR_RS232_PORT& port = m_struRS232Cfg.working.ports[iPort];
    const std::array<QComboBox*, 6> boxes = PortBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setCurrentIndex(boxes[i]->findData(static_cast<int>(PortField(port, i))));
    // Called directly because setting the mode box to the index it already has emits no signal,
    // while the enabled state must still be brought up to date.
    COMWorkModeChange();
}

// The PTZ mode fixes the line settings.
void CDeviceConfig::COMWorkModeChange()
{
    using namespace DevcfgOtherPage;
    const bool bLine = m_pUi->m_pcomboBox_Model->currentData().toInt() != PTZ_MODE;
    const std::array<QComboBox*, 6> boxes = PortBoxes();
    // The bound stops before index 5, the mode box, so the mode can still be changed while the
    // line settings are locked.
    for (size_t i = 0; i + 1 < boxes.size(); ++i)
        boxes[i]->setEnabled(bLine);
}

void CDeviceConfig::SetDeviceInfo_Other()
{
    using namespace DevcfgOtherPage;
    StorePort();
    // Kept apart from the record because the reboot rule needs the modes the device held before
    // the save, even if the fetched copy is updated by it.
    for (int iPort = 0; iPort < 2; ++iPort)
        m_other.anFetchedModes[static_cast<size_t>(iPort)] = m_struRS232Cfg.fetched.ports[iPort].workMode;
    // The daylight-saving record is shared with the Network page. Leaving here keeps untouched
    // widgets from overwriting what that page put into it.
    if (!m_other.bDSTChanged)
        return;
    Ui::DeviceWndConfig& ui = *m_pUi;
    QDR_ZONE_DST_CFG& dst = m_struDSTCfg.working;
    dst.dstEnable = ui.m_pChkBoxEnableDST->isChecked() ? 1u : 0u;
    const QComboBox* const start[] = {ui.m_pStartMonthComboBox, ui.m_pStartIndexComboBox,
                                      ui.m_pStartWeekComboBox};
    const QComboBox* const end[] = {ui.m_pEndMonthComboBox, ui.m_pEndIndexComboBox, ui.m_pEndWeekComboBox};
    for (size_t i = 0; i < 3; ++i)
    {
        // A box without a selection has index -1, which would turn into 4294967295 as an unsigned
        // value; the lower bound makes it 0.
        dst.begin.*DST_BOXES[i] = static_cast<uint32_t>(std::max(0, start[i]->currentIndex()));
        dst.end.*DST_BOXES[i] = static_cast<uint32_t>(std::max(0, end[i]->currentIndex()));
    }
    dst.begin.hour = static_cast<uint32_t>(ui.m_pspinBoxStartHour->value());
    dst.end.hour = static_cast<uint32_t>(ui.m_pspinBoxEndHour->value());
    dst.dstBias = static_cast<uint8_t>(ui.m_pComboBoxDSTBias->currentData().toUInt());
}

// The frame writes the serial record and logs it; its reboot rule is in the row.
void CDeviceConfig::SaveDeviceInfo_Other() {}

// Anything but Qt::Checked disables the widgets. The check box itself is not in the list, so it
// can still be ticked again.
void CDeviceConfig::OnEnableDSTChecked(int iState)
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.m_pLabelDSTStartTime, ui.m_pStartMonthComboBox, ui.m_pStartIndexComboBox,
             ui.m_pStartWeekComboBox, ui.m_pspinBoxStartHour, ui.m_pLabelDSTStartTimeMin,
             ui.m_pLabelDSTStopTime, ui.m_pEndMonthComboBox, ui.m_pEndIndexComboBox, ui.m_pEndWeekComboBox,
             ui.m_pspinBoxEndHour, ui.m_pLabelDSTStopTimeMin, ui.m_pLabelDSTBias, ui.m_pComboBoxDSTBias})
        pWidget->setEnabled(iState == Qt::Checked);
}

void CDeviceConfig::DescribePage_Other(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // The write's outcome goes to m_iRetOther, the slot from which the save report builds its
    // "Other" line.
    table.Add(Record("serial ports", m_struRS232Cfg, &App::GetOtherCfg, &App::SetOtherCfg))
        .Result(&m_iRetOther)
        .Log(Vexmira::OPLOG_OTHER_CONFIG, QT_TRANSLATE_NOOP("QObject", "Other Param Configuration"))
        .Reboot(RebootRule::Needed,
                [this]
                {
                    // A new work mode of port 1 or 2 takes a reboot.
                    const QDR_RS232_CFG& record = m_struRS232Cfg.working;
                    // Example: a kept mode of 1 and a working mode of 2 on either port ask for a
                    // reboot, while a new baud rate alone does not.
                    return record.ports[0].workMode != m_other.anFetchedModes[0] ||
                           record.ports[1].workMode != m_other.anFetchedModes[1];
                });
}
