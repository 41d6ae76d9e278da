/*
 * Moves the serial port entries and the daylight-saving settings between the device records and
 * the widgets. The constructor fills the serial boxes with item data equal to the record's values
 * and connects the handlers; Show copies the working records into the widgets and Read copies them
 * back. One set of serial boxes serves every port, so m_iCurrentCOM tells which entry they hold,
 * and StorePort has to run before it changes. m_bShown separates the filling done by the first
 * Show from later changes. Read also notes the work modes the device held, which the reboot rule
 * in Describe compares against.
 */
#include "COtherPage.h"

#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"

#include "InfoMgr/LocalLogMgr/LogCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <iterator>
#include <utility>

namespace DevcfgOtherPage
{

// Taken from the record's own array, so the port list and the bounds checks follow it if its size
// changes.
constexpr int PORT_COUNT = static_cast<int>(sizeof(QDR_RS232_CFG::ports) / sizeof(QDR_RS232_PORT));
constexpr int PTZ_MODE = 3;
constexpr int REMOTE_CONTROL_TYPE = 31;

// The port's fields in the boxes' order.
uint32_t PortField(const QDR_RS232_PORT& port, size_t nBox)
{
    // The box number is the position in PortBoxes(), so both switches and that array must keep the
    // same order.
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

// The counterpart of PortField. Baud rate and work mode are stored at full width, while the four
// fields between them are cut to a byte.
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

// The items' texts are translated in the dialog's context (figures stay as they are).
void Fill(QComboBox* pBox, std::initializer_list<std::pair<const char*, int>> items)
{
    // The first item added to an empty box becomes current and would emit currentIndexChanged;
    // filling must not look like a choice.
    const QSignalBlocker blocker(pBox);
    pBox->clear();
    for (const auto& [pszText, iData] : items)
        pBox->addItem(QCoreApplication::translate("CDeviceConfig", pszText), iData);
}

} // namespace DevcfgOtherPage

COtherPage::COtherPage(DeviceConfigShared& shared, CRecordPair<QDR_ZONE_DST_CFG>& dst,
                       std::function<int()> deviceType)
    : CDevicePage("Other", shared), m_struDSTCfg(dst), m_fnDeviceType(std::move(deviceType))
{
    using namespace DevcfgOtherPage;
    Ui::DeviceWndConfig& ui = Form();
    {
        // The item data is the index into the record's ports array, so "COM 1" carries 0.
        const QSignalBlocker blocker(ui.m_pcomboBox_COM);
        ui.m_pcomboBox_COM->clear();
        for (int i = 0; i < PORT_COUNT; ++i)
            ui.m_pcomboBox_COM->addItem(QStringLiteral("COM %1").arg(i + 1), i);
    }
    {
        const QSignalBlocker blocker(ui.m_pcomboBox_bps);
        ui.m_pcomboBox_bps->clear();
        // The record holds the position in this list, not the speed: "9600" is stored as 9 and
        // "115.2K" as 14. Inserting or reordering entries would change what is written to the
        // device.
        const char* const bauds[] = {"50",   "75",   "110",   "150",   "300",   "600",   "1200",  "2400",
                                     "4800", "9600", "19200", "38400", "57600", "76800", "115.2K"};
        for (int i = 0; i < 15; ++i)
            ui.m_pcomboBox_bps->addItem(QString::fromLatin1(bauds[i]), i);
    }
    Fill(ui.m_pcomboBox_Databits, {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}});
    Fill(ui.m_pcomboBox_Stopbits, {{"1", 0}, {"2", 1}});
    Fill(ui.m_pcomboBox_Parity, {{QT_TRANSLATE_NOOP("CDeviceConfig", "None"), 0},
                                 {QT_TRANSLATE_NOOP("CDeviceConfig", "Odd"), 1},
                                 {QT_TRANSLATE_NOOP("CDeviceConfig", "Even"), 2}});
    Fill(ui.m_pcomboBox_FlowControl, {{QT_TRANSLATE_NOOP("CDeviceConfig", "None"), 0},
                                      {QT_TRANSLATE_NOOP("CDeviceConfig", "Software"), 1},
                                      {QT_TRANSLATE_NOOP("CDeviceConfig", "Hardware"), 2}});
    // The data starts at 1 here, unlike the boxes above, so the item index must not be taken for
    // the work mode.
    Fill(ui.m_pcomboBox_Model, {{QT_TRANSLATE_NOOP("CDeviceConfig", "Control Panel"), 1},
                                {QT_TRANSLATE_NOOP("CDeviceConfig", "Transparent Channel"), 2}});
    Fill(ui.m_pComboBoxDSTBias, {{QT_TRANSLATE_NOOP("CDeviceConfig", "30m"), 30},
                                 {QT_TRANSLATE_NOOP("CDeviceConfig", "60m"), 60},
                                 {QT_TRANSLATE_NOOP("CDeviceConfig", "90m"), 90},
                                 {QT_TRANSLATE_NOOP("CDeviceConfig", "120m"), 120}});
    // While the port box is hidden the operator cannot switch ports, and the entry 0 chosen by
    // Show stays in the widgets.
    ui.m_plabel_COM->hide();
    ui.m_pcomboBox_COM->hide();
    SetHelpBanner(ui.m_pOtherInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Configure other parameters. "), QString());
    connect(ui.m_pChkBoxEnableDST, &QCheckBox::stateChanged, this, &COtherPage::OnEnableDSTChecked);
    connect(ui.m_pcomboBox_COM, &QComboBox::currentIndexChanged, this, &COtherPage::COMChange);
    connect(ui.m_pcomboBox_Model, &QComboBox::currentIndexChanged, this, &COtherPage::COMWorkModeChange);
    // A change of the daylight-saving widgets after the first show is the operator's.
    const auto changed = [this]
    {
        if (m_bShown)
            m_bDSTChanged = true;
    };
    connect(ui.m_pChkBoxEnableDST, &QCheckBox::stateChanged, this, changed);
    const std::initializer_list<QComboBox*> dstBoxes{
        ui.m_pStartMonthComboBox, ui.m_pStartIndexComboBox, ui.m_pStartWeekComboBox, ui.m_pEndMonthComboBox,
        ui.m_pEndIndexComboBox,   ui.m_pEndWeekComboBox,    ui.m_pComboBoxDSTBias};
    for (QComboBox* pBox : dstBoxes)
        connect(pBox, &QComboBox::currentIndexChanged, this, changed);
    for (QSpinBox* pSpin : {ui.m_pspinBoxStartHour, ui.m_pspinBoxEndHour})
        connect(pSpin, &QSpinBox::valueChanged, this, changed);
    // The port box itself is not in this list: choosing a port only shows another entry and edits
    // nothing.
    std::vector<QWidget*> vecEdited(dstBoxes.begin(), dstBoxes.end());
    for (QComboBox* pBox : PortBoxes())
        vecEdited.push_back(pBox);
    vecEdited.push_back(ui.m_pChkBoxEnableDST);
    WatchEdits(vecEdited);
    // stateChanged comes only on a real change, so a record with daylight saving off may never
    // trigger it. This call puts the widgets into the disabled state from the start.
    OnEnableDSTChecked(0);
}

std::array<QComboBox*, 6> COtherPage::PortBoxes() const
{
    Ui::DeviceWndConfig& ui = Form();
    return {ui.m_pcomboBox_bps,    ui.m_pcomboBox_Databits,    ui.m_pcomboBox_Stopbits,
            ui.m_pcomboBox_Parity, ui.m_pcomboBox_FlowControl, ui.m_pcomboBox_Model};
}

void COtherPage::Describe(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    // The rule's function runs later than this description and relies on Read having filled
    // m_anFetchedModes first.
    table.Add(Record("serial ports", m_struRS232Cfg, &App::GetOtherCfg, &App::SetOtherCfg))
        .Result(&m_iRetOther)
        .Log(Vexmira::OPLOG_OTHER_CONFIG, QT_TRANSLATE_NOOP("QObject", "Other Param Configuration"))
        .Reboot(RebootRule::Needed,
                [this]
                {
                    // A new work mode of port 1 or 2 takes a reboot.
                    const QDR_RS232_CFG& record = m_struRS232Cfg.working;
                    // With held modes 1 and 1, setting port 2 to 2 asks for a reboot; a new baud
                    // rate alone does not.
                    return record.ports[0].workMode != m_anFetchedModes[0] ||
                           record.ports[1].workMode != m_anFetchedModes[1];
                });
}

// The third tab is not offered; a visit after a cancelled read comes here again.
void COtherPage::Fetch()
{
    // Removing a tab shifts the ones behind it, so a second removal at index 2 would hit whatever
    // tab stands there by then.
    if (m_bTabRemoved)
        return;
    Form().m_pTabWidgetOther->removeTab(2);
    m_bTabRemoved = true;
}

void COtherPage::Show()
{
    using namespace DevcfgOtherPage;
    Ui::DeviceWndConfig& ui = Form();
    // The function is tested first because calling an empty std::function throws.
    const bool bRemote = m_fnDeviceType && m_fnDeviceType() == REMOTE_CONTROL_TYPE;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{ui.plabelRemoteSet, ui.plineRemoteSet,
                                                            ui.m_plabel_RemoteSet, ui.m_pBtnSet})
        pWidget->setVisible(bRemote);
    ui.m_pTabWidgetOther->removeTab(0);
    {
        // On a later show m_bShown is already set, so an unblocked reset could run COMChange and
        // store the old widgets over the working record.
        const QSignalBlocker blocker(ui.m_pcomboBox_COM);
        ui.m_pcomboBox_COM->setCurrentIndex(0);
    }
    m_iCurrentCOM = 0;
    ShowRS232Info(0);
    const QDR_ZONE_DST_CFG& dst = m_struDSTCfg.working;
    ui.m_pChkBoxEnableDST->setChecked(dst.dstEnable != 0);
    QComboBox* const start[] = {ui.m_pStartMonthComboBox, ui.m_pStartIndexComboBox, ui.m_pStartWeekComboBox};
    QComboBox* const end[] = {ui.m_pEndMonthComboBox, ui.m_pEndIndexComboBox, ui.m_pEndWeekComboBox};
    // These boxes are selected by index, not by item data: a stored month of 3 selects the item at
    // index 3. Read relies on the same mapping.
    for (size_t i = 0; i < 3; ++i)
    {
        start[i]->setCurrentIndex(static_cast<int>(dst.begin.*DST_BOXES[i]));
        end[i]->setCurrentIndex(static_cast<int>(dst.end.*DST_BOXES[i]));
    }
    ui.m_pspinBoxStartHour->setValue(static_cast<int>(dst.begin.hour));
    ui.m_pspinBoxEndHour->setValue(static_cast<int>(dst.end.hour));
    // The offset is stored in minutes and looked up by data: 60 selects index 1. A value that is
    // not offered leaves the box without a selection.
    ui.m_pComboBoxDSTBias->setCurrentIndex(ui.m_pComboBoxDSTBias->findData(dst.dstBias));
    // Set last, so that the change signals emitted while the first show fills the widgets do not
    // count as the operator's.
    m_bShown = true;
}

// A box without a current item keeps the stored value.
void COtherPage::StorePort()
{
    using namespace DevcfgOtherPage;
    const int iPort = m_iCurrentCOM;
    if (iPort < 0 || iPort >= PORT_COUNT)
        return;
    QDR_RS232_PORT& port = m_struRS232Cfg.working.ports[iPort];
    const std::array<QComboBox*, 6> boxes = PortBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        // For example, a stored work mode of 3 has no item in the mode box, so the box shows
        // nothing and the 3 survives the save.
        if (boxes[i]->currentIndex() < 0)
            continue;
        SetPortField(port, i, boxes[i]->currentData().toUInt());
    }
}

void COtherPage::COMChange()
{
    using namespace DevcfgOtherPage;
    if (!m_bShown)
        return;
    // The port box has already moved on, but m_iCurrentCOM still names the entry the widgets show.
    // Storing after the assignment below would write the old port's settings into the new port.
    StorePort();
    const int iPort = Form().m_pcomboBox_COM->currentData().toInt();
    if (iPort < 0 || iPort >= PORT_COUNT)
        return;
    m_iCurrentCOM = iPort;
    ShowRS232Info(iPort);
}

void COtherPage::ShowRS232Info(int iPort)
{
    using namespace DevcfgOtherPage;
    if (iPort < 0 || iPort >= PORT_COUNT)
        return;
    // Reads the working record, not the fetched one, so unsaved edits of a port are still there
    // when it is chosen again.
    const QDR_RS232_PORT& port = m_struRS232Cfg.working.ports[iPort];
    const std::array<QComboBox*, 6> boxes = PortBoxes();
    // findData gives -1 for a value without an item, which clears the box; StorePort then skips
    // it.
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setCurrentIndex(boxes[i]->findData(static_cast<int>(PortField(port, i))));
    // Called directly because the mode box emits nothing when two ports have the same mode and its
    // index stays put.
    COMWorkModeChange();
}

void COtherPage::COMWorkModeChange()
{
    using namespace DevcfgOtherPage;
    const bool bLine = Form().m_pcomboBox_Model->currentData().toInt() != PTZ_MODE;
    const std::array<QComboBox*, 6> boxes = PortBoxes();
    // The loop stops before the last box, the work mode itself, which must stay usable so that the
    // mode can be changed again.
    for (size_t i = 0; i + 1 < boxes.size(); ++i)
        boxes[i]->setEnabled(bLine);
}

void COtherPage::Read()
{
    using namespace DevcfgOtherPage;
    StorePort();
    // Copied before the save, so the reboot rule compares with the modes held until then, whatever
    // the save does to the fetched record.
    for (int iPort = 0; iPort < 2; ++iPort)
        m_anFetchedModes[static_cast<size_t>(iPort)] = m_struRS232Cfg.fetched.ports[iPort].workMode;
    // The Network page's dialog edits the same record. Without this exit, widgets filled earlier
    // would overwrite what was set there.
    if (!m_bDSTChanged)
        return;
    Ui::DeviceWndConfig& ui = Form();
    QDR_ZONE_DST_CFG& dst = m_struDSTCfg.working;
    dst.dstEnable = ui.m_pChkBoxEnableDST->isChecked() ? 1u : 0u;
    const QComboBox* const start[] = {ui.m_pStartMonthComboBox, ui.m_pStartIndexComboBox,
                                      ui.m_pStartWeekComboBox};
    const QComboBox* const end[] = {ui.m_pEndMonthComboBox, ui.m_pEndIndexComboBox, ui.m_pEndWeekComboBox};
    for (size_t i = 0; i < 3; ++i)
    {
        // A box without a selection has index -1, which would become 4294967295 in the unsigned
        // field; it is stored as 0 instead.
        dst.begin.*DST_BOXES[i] = static_cast<uint32_t>(std::max(0, start[i]->currentIndex()));
        dst.end.*DST_BOXES[i] = static_cast<uint32_t>(std::max(0, end[i]->currentIndex()));
    }
    dst.begin.hour = static_cast<uint32_t>(ui.m_pspinBoxStartHour->value());
    dst.end.hour = static_cast<uint32_t>(ui.m_pspinBoxEndHour->value());
    dst.dstBias = static_cast<uint8_t>(ui.m_pComboBoxDSTBias->currentData().toUInt());
}

// Only enables or disables: the widgets keep their values while daylight saving is off, and Read
// still takes them into the record.
void COtherPage::OnEnableDSTChecked(int iState)
{
    Ui::DeviceWndConfig& ui = Form();
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.m_pLabelDSTStartTime, ui.m_pStartMonthComboBox, ui.m_pStartIndexComboBox,
             ui.m_pStartWeekComboBox, ui.m_pspinBoxStartHour, ui.m_pLabelDSTStartTimeMin,
             ui.m_pLabelDSTStopTime, ui.m_pEndMonthComboBox, ui.m_pEndIndexComboBox, ui.m_pEndWeekComboBox,
             ui.m_pspinBoxEndHour, ui.m_pLabelDSTStopTimeMin, ui.m_pLabelDSTBias, ui.m_pComboBoxDSTBias})
        pWidget->setEnabled(iState == Qt::Checked);
}
