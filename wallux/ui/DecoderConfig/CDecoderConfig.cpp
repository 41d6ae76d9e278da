// The decoder configuration dialog's frame: construction, the fixed lists, opening, page loading,
// saving with its right check and report, closing, keys and the log batches.
#include "CDecoderConfig.h"
#include "CDecoderLogModel.h"

#include "Pages/Config/DevicePages/PolledHandle.h"
#include "Pages/Config/DevicePages/UserAccounts.h"
#include "Pages/Config/Frame/CUnvisitedPages.h"
#include "Public/CSingleton.h"
#include "Public/SharedFormIcons.h"
#include "Public/Table/CTableView.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/DecoderMgr/CDeviceTypeSet.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui_DecodeWndConfig.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "Public/OffGuiThread.h"

#include <QDateTime>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <optional>

namespace Wallux
{

namespace
{

// Device types.
constexpr int TYPE_CARD_SERVER = 201;
// GetFirstDeviceConfig replaces this type with TYPE_DECODER_701 when the decoder's serial number
// has the matching digits; otherwise the record keeps it.
constexpr int TYPE_UNSET = 255;
constexpr int TYPE_DECODER_701 = 701;

// A function-local static, built on first use, so SetDecoderConfigWatcher can be called before any
// dialog exists. The function is empty until then, and RunDecoderConfig tests it before calling,
// since calling an empty std::function throws.
std::function<void(CDecoderConfig*)>& Watcher()
{
    static std::function<void(CDecoderConfig*)> s_fnWatcher;
    return s_fnWatcher;
}

} // namespace

// m_shared is built from *m_pUi and m_lUserID, so both must be declared before it in the class:
// members are initialised in declaration order, whatever the order of this list. At that moment
// the Ui object exists but its widgets do not; setupUi creates them in the body.
CDecoderConfig::CDecoderConfig(QWidget* pParent, int iUserID)
    : CConfigFrame(pParent, false, false, false, false, true), m_lUserID(iUserID),
      m_pUi(std::make_unique<Ui_DecodeWndConfig>()), m_shared(*m_pUi, m_lUserID, this)
{
    // Every dialog asks for the gate, but only the first call in the process can install one; a
    // gate already there stays.
    InstallDecoderConfigGate();
    // The host's sheet may not reach a dialog of the library: it brings the library's.
    UseLibraryLook(*this);
    m_pUi->setupUi(GetContentFrame());
    ShareFormIcons(*GetContentFrame(), "DecodeWndConfig");
    setFixedSize(868, 660);
    SetCloseBtnVisible(true);
    // Whether the dialog ends is decided in OnClose, which is connected to the close button and
    // calls accept itself.
    SetAutoClose(false);
    // Created before ConnectSignals, which connects its timeout to UpdateOnTimer. Nothing starts
    // it here.
    m_pUpgradeTimer = new QTimer(this);
    // Has to come before InitialControls, which calls SetAlarmInState and
    // SetExceptionAlarmOutState; both go straight through the page pointers set here.
    DescribePages();
    InitialControls();
    InitialMembers();
    // Connected after the lists are filled: the first item added to an empty combo box changes its
    // index from -1 to 0, and slots such as GetAlarmIn and QueryModeChange would otherwise run
    // during construction.
    ConnectSignals();
    new CUnvisitedPages(*m_pUi->m_pStackedWidget);
}

// OnClose keeps the dialog open during an upgrade, but destruction does not pass through OnClose,
// so a handle may still be held here. The poll is cancelled first, then the handle is given up.
CDecoderConfig::~CDecoderConfig()
{
    m_upgradePoll.Cancel();
    if (m_pUpgrade)
        CPolledHandle::Abandon(m_pUpgrade);
}

QAbstractButton* CDecoderConfig::CloseButton() const
{
    return CBaseDialog::CloseButton();
}

const CDeviceTypeSet& CDecoderConfig::Types()
{
    return *Vexmira::CSingleton<CDeviceTypeSet>::GetInstance();
}

// Read from the shared device record on each call, so the answer changes once GetFirstDeviceConfig
// has stored what the decoder sent. Whatever depends on the type has to be set up after that, in
// ShowDeviceInfo.
int CDecoderConfig::DeviceType() const
{
    return m_shared.DeviceType();
}

// Runs once, from the constructor. Slots that take fewer arguments than their signal, such as
// SetAlarmInState, simply do not get the rest.
void CDecoderConfig::ConnectSignals()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    connect(CBaseDialog::CloseButton(), &QAbstractButton::clicked, this, &CDecoderConfig::OnClose);
    connect(ui.m_pSaveBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ClickSaveBtn);
    connect(ui.m_pRebootBtn, &QAbstractButton::clicked, this, &CDecoderConfig::RebootDevice);
    connect(ui.m_pDefaultBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ResetDevice);
    // Pages open on a change of the current row, not on a click, so the arrow keys and
    // setCurrentRow open them too. Qt sends -1 when no row is current.
    connect(ui.m_pListWidget, &QListWidget::currentRowChanged, this, &CDecoderConfig::ClickDeviceConfigSlot);
    connect(ui.pNTPBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ShowNTPSettingsDlg);
    connect(ui.pDDNSBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ShowDDNSSettingsDlg);
    connect(ui.pAdvanceBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ShowAdvanceSettingsDlg);
    connect(ui.m_ppushButton_AlarmInActionSet, &QAbstractButton::clicked, this,
            &CDecoderConfig::ShowAlarmInActionDlg);
    connect(ui.m_pComboboxAlarmInSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDecoderConfig::OnShowAlarmInSchedule);
    connect(ui.m_pComboboxAlarmOutSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDecoderConfig::OnShowAlarmOutSchedule);
    connect(ui.m_pcheckBox_AlarmInEnable, &QCheckBox::stateChanged, this, &CDecoderConfig::SetAlarmInState);
    connect(ui.m_pUserAddBtn, &QAbstractButton::clicked, this, &CDecoderConfig::AddRemoteUser);
    connect(ui.m_pUserModifyBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ModifyRemoteUser);
    connect(ui.m_pUserRemoveBtn, &QAbstractButton::clicked, this, &CDecoderConfig::DeleteRemoteUser);
    connect(ui.m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CDecoderConfig::OnDoubleClicked);
    // A selection model goes with the view's present model: it must exist by now, and a later
    // setModel would bring a new one and leave this connection silent.
    connect(ui.m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDecoderConfig::OnSelectionChanged);
    connect(ui.m_pExceptioncheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CDecoderConfig::SetExceptionAlarmOutState);
    connect(ui.m_ppushButton_Update, &QAbstractButton::clicked, this, &CDecoderConfig::UpgradeDevice);
    // Qt sends index changes made by code as well as by the user. When ShowDeviceInfo refills this
    // box, the first addItem runs GetExceptionType with index 0; the major log types behave the
    // same with MainTypeChange.
    connect(ui.m_pcomboBox_ExceptionType, &QComboBox::currentIndexChanged, this,
            &CDecoderConfig::GetExceptionType);
    connect(ui.m_pcomboBox_AlarmIn, &QComboBox::currentIndexChanged, this, &CDecoderConfig::GetAlarmIn);
    connect(ui.m_pcomboBox_AlarmOut, &QComboBox::currentIndexChanged, this, &CDecoderConfig::GetAlarmOut);
    connect(ui.m_pQueryModecomboBox, &QComboBox::currentIndexChanged, this, &CDecoderConfig::QueryModeChange);
    connect(ui.m_pMainTypecomboBox, &QComboBox::currentIndexChanged, this, &CDecoderConfig::MainTypeChange);
    connect(ui.m_pLogSearchBtn, &QAbstractButton::clicked, this, &CDecoderConfig::QueryRemoteLog);
    connect(ui.m_pImportCfgBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ImportRemoteCfgFile);
    connect(ui.m_pExportCfgBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ExportRemoteCfgFile);
    connect(m_pUpgradeTimer, &QTimer::timeout, this, &CDecoderConfig::UpdateOnTimer);
}

// Registers the eight pages and the lines of the failure report. The order of the AddPage calls
// gives each page its row, so moving one means moving it in the list widget, the stacked widget
// and the ROW_ constants as well.
void CDecoderConfig::DescribePages()
{
    SetPageWidgets(m_pUi->m_pListWidget, m_pUi->m_pStackedWidget);
    // In the list's order (PageRow).
    m_pStatusPage = &AddPage<CDecoderPlainPage>("Status", m_shared);
    m_pGeneralPage = &AddPage<CDecoderGeneralPage>(m_shared);
    m_pNetworkPage = &AddPage<CDecoderNetworkPage>(m_shared);
    m_pAlarmPage = &AddPage<CDecoderAlarmPage>(m_shared);
    m_pUserPage = &AddPage<CDecoderUserPage>(m_shared);
    m_pExceptionPage = &AddPage<CDecoderExceptionPage>(m_shared);
    // The dialog keeps no pointer to the log page: the log table and its search are handled by
    // this class, and the lambda leads back to ShowDeviceInfo_Log.
    AddPage<CDecoderPlainPage>("Log", m_shared, [this] { ShowDeviceInfo_Log(); });
    m_pOtherPage = &AddPage<CDecoderOtherPage>(m_shared);
    // The context under which ReportItem looks the labels up. For a class in a namespace
    // className() gives the qualified name, which is the context tr() uses too.
    const char* pszContext = staticMetaObject.className();
    // Each line ties a result slot inside a page to the label shown when that part fails to save,
    // so the pages must outlive the report. Network has three slots, so a failed NTP write is
    // named apart from the network record itself. The blank ending each label is the separator,
    // because CheckSaveState joins them with nothing between.
    const std::pair<int*, const char*> report[] = {
        {&m_pGeneralPage->m_iSaveRet, QT_TR_NOOP("General ")},
        {&m_pNetworkPage->m_iSaveRet, QT_TR_NOOP("Network ")},
        {&m_pNetworkPage->m_iSaveRetNTP, QT_TR_NOOP("NTP ")},
        {&m_pNetworkPage->m_iSaveRetDDNS, QT_TR_NOOP("DDNS ")},
        {&m_pAlarmPage->m_iSaveRetAlarmIn, QT_TR_NOOP("Alarm In ")},
        {&m_pAlarmPage->m_iSaveRetAlarmOut, QT_TR_NOOP("Alarm Out ")},
        {&m_pUserPage->m_iSaveRet, QT_TR_NOOP("User ")},
        {&m_pExceptionPage->m_iSaveRet, QT_TR_NOOP("Exception ")},
        {&m_pOtherPage->m_iSaveRet, QT_TR_NOOP("Other ")}};
    for (const auto& [pSlot, pszLabel] : report)
        AddReportLine({pSlot}, pszContext, pszLabel);
}

// Both texts are escaped, so a translation that contains & or < is shown as written and cannot
// upset the markup around it.
void CDecoderConfig::SetHelpBanner(QLabel* pLabel, const QString& strFirst, const QString& strSecond)
{
    const QString strSpan = QStringLiteral(
        "<span style=\" font-family:'Liberation Sans'; font-size:10pt; font-weight:400; color:#467735;\">");
    QString strText =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                       "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                       "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                       "p, li { white-space: pre-wrap; }\n"
                       "</style></head><body style=\" font-family:'Liberation Sans'; font-size:9pt; "
                       "font-weight:400; font-style:normal;\">\n") +
        QStringLiteral("<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                       "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">") +
        strSpan + strFirst.toHtmlEscaped() + QStringLiteral("</span></p>\n");
    // Without a second text its paragraph is left out altogether; an empty one would still take up
    // its margins of 6 pixels above and below.
    if (!strSecond.isEmpty())
        strText += QStringLiteral("<p style=\" margin-top:6px; margin-bottom:6px; margin-left:0px; "
                                  "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">") +
                   strSpan + strSecond.toHtmlEscaped() + QStringLiteral("</span></p>\n");
    pLabel->setText(strText + QStringLiteral("</body></html>"));
}

// Sets up what does not depend on the decoder. It runs before any record has been read, so pages,
// fields and list entries that vary with the device type are settled later in ShowDeviceInfo.
void CDecoderConfig::InitialControls()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // The integer goes into the item's data and is the code that belongs to the text. It need not
    // equal the item's position, so selections should be matched by data, not by index.
    const auto addItems = [](QComboBox* pBox, std::initializer_list<std::pair<QString, int>> items)
    {
        for (const auto& [strText, iData] : items)
            pBox->addItem(strText, iData);
    };
    // Status
    for (QLineEdit* pEdit :
         {ui.m_plineEdit_DeviceType, ui.m_plineEdit_ChannelNumber, ui.m_plineEdit_AlarmInNumber,
          ui.m_plineEdit_AlarmOutNumber, ui.m_plineEdit_SerialNumber})
        pEdit->setEnabled(false);
    // General
    ui.m_plineEdit_DeviceNumber->setValidator(new QIntValidator(1, 255, this));
    ui.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    ui.m_plineEdit_DeviceName->setMaxLength(32);
    // Network
    ui.m_plineEdit_MAC->setEnabled(false);
    // A validator limits typing but lets unfinished text stand: "20" can stay in this field
    // because it could still become 2000. It does not hold back setText either, so a range has to
    // be checked again before saving.
    ui.m_plineEdit_DevicePort->setValidator(new QIntValidator(2000, 65535, this));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    ui.m_plineEdit_HTTPPort->setValidator(new QIntValidator(1, 65535, this));
    ui.m_plineEdit_HTTPPort->setToolTip(tr("HTTP port ranges from 1 to 65535."));
    for (QLineEdit* pEdit : {ui.m_plineEdit_IPAddress, ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway})
        pEdit->setMaxLength(15);
    // These codes start at 1, so position and code differ by one: "10M Half-Dup" is item 0 with
    // code 1.
    addItems(ui.m_pcomboBox_NICType, {{tr("10M Half-Dup"), 1},
                                      {tr("10M Full-Dup"), 2},
                                      {tr("100M Half-Dup"), 3},
                                      {tr("100M Full-Dup"), 4},
                                      {tr("10M/100M/1000M Auto"), 5},
                                      {tr("1000M Full-Dup"), 6}});
    // Alarm
    ui.m_plineEdit_AlarmInIP->setEnabled(false);
    ui.m_plineEdit_AlarmOutIP->setEnabled(false);
    ui.m_plineEdit_AlarmInName->setMaxLength(32);
    // The casts give the initializer list a single element type, as the two boxes are of a class
    // derived from QComboBox.
    for (QComboBox* pBox : {static_cast<QComboBox*>(ui.m_pComboboxAlarmInSchedule),
                            static_cast<QComboBox*>(ui.m_pComboboxAlarmOutSchedule)})
    {
        pBox->clear();
        pBox->addItem(tr("Custom"));
    }
    // The stateChanged connection is not made yet, so the slot is called by hand to bring the page
    // in line with the check box's starting state.
    SetAlarmInState();
    addItems(ui.m_pcomboBox_AlarmInStatus, {{tr("NO"), 0}, {tr("NC"), 1}});
    // The data is a running code, not a number of seconds: "1m" carries 3 and "Manual" 7.
    addItems(ui.m_pcomboBox_AlarmOutDelay, {{tr("5s"), 0},
                                            {tr("10s"), 1},
                                            {tr("30s"), 2},
                                            {tr("1m"), 3},
                                            {tr("2m"), 4},
                                            {tr("5m"), 5},
                                            {tr("10m"), 6},
                                            {tr("Manual"), 7}});
    // User
    ui.m_pUserTreeView->SetHeaderLabels(
        {tr("User name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    ui.m_pUserTreeView->setColumnWidth(0, 100);
    // Exception
    SetExceptionAlarmOutState();
    ui.m_pAnalogTreeView->SetHeaderLabels({tr("Alarm Output")});
    // Log
    addItems(ui.m_pQueryModecomboBox,
             {{tr("All"), 0}, {tr("By Type"), 1}, {tr("By Time"), 2}, {tr("By Type and Time"), 3}});
    // A first filling from the record as it stands before any read; ShowDeviceInfo repeats it once
    // the real device type is known.
    FillLogMajorTypes();
    ui.m_pMinorTypecomboBox->addItem(tr("All"), 0);
    ui.m_pMinorTypecomboBox->view()->setMinimumWidth(260);
    ui.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The query mode box stands at its first item, All, and QueryModeChange is not connected yet,
    // so the type and time fields are disabled here to match.
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{ui.m_pMainTypecomboBox, ui.m_pMinorTypecomboBox,
                                         ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit})
        pWidget->setEnabled(false);
    // Nine titles, in the order of the widths below; a column added here needs a width there and a
    // higher loop bound. The dialog is the model's parent and deletes it.
    m_pLogModel = new CDecoderLogModel({tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"),
                                        tr("Remote Operator"), tr("Local Operator"),
                                        tr("Remote Host Address"), tr("Channel Name"), tr("Description")},
                                       this);
    // Rows of one height and no row header: a long log costs the table the same for every batch.
    ui.m_pLogTreeView->setModel(m_pLogModel);
    ui.m_pLogTreeView->verticalHeader()->hide();
    ui.m_pLogTreeView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui.m_pLogTreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.m_pLogTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.m_pLogTreeView->setWordWrap(false);
    ui.m_pLogTreeView->setShowGrid(false);
    // The time column takes the whole "yyyy-MM-dd hh:mm:ss" and the minor type its longer names; the
    // numbers column needs less than the other narrow ones.
    const int aiWidths[] = {50, 150, 80, 150, 110, 110, 130, 100, 480};
    // A translated title wider than the English column widens it.
    QHeaderView* pLogHeader = ui.m_pLogTreeView->horizontalHeader();
    // Polishing applies the style sheet's font to the header now. Before that, the size hints in
    // the loop could be measured with another font.
    pLogHeader->ensurePolished();
    // Takes the larger of the two: with a width of 80 for the major type, a title needing 95
    // pixels gives 95, and one needing 60 leaves 80.
    for (int i = 0; i < 9; ++i)
        ui.m_pLogTreeView->setColumnWidth(i, std::max(aiWidths[i], pLogHeader->sectionSizeHint(i)));
    const QDate today = QDate::currentDate();
    // The search range starts as the whole current day, from 00:00:00 to 23:59:59.
    ui.m_pLogStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui.m_pLogStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    // Other
    int iData = 0;
    // The code is the rate's place in this list: "50" gets 0, "9600" gets 9 and "115.2K" gets 14.
    // A rate inserted in the middle would shift the codes of all that follow.
    for (const char* pszRate : {"50", "75", "110", "150", "300", "600", "1200", "2400", "4800", "9600",
                                "19200", "38400", "57600", "76800", "115.2K"})
        ui.m_pcomboBox_bps->addItem(QString::fromLatin1(pszRate), iData++);
    addItems(ui.m_pcomboBox_Databits, {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}});
    addItems(ui.m_pcomboBox_Stopbits, {{"1", 0}, {"2", 1}});
    addItems(ui.m_pcomboBox_Parity, {{tr("None"), 0}, {tr("Odd"), 1}, {tr("Even"), 2}});
    addItems(ui.m_pcomboBox_FlowControl, {{tr("None"), 0}, {tr("Software"), 1}, {tr("Hardware"), 2}});
    addItems(ui.m_pcomboBox_Model, {{tr("Control Panel"), 1}, {tr("Transparent Channel"), 2}});
    // The days carry no data of their own, so the position alone tells them apart: Monday is 0 and
    // Sunday 6.
    ui.m_pComboBoxRestartDay->addItems({tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"),
                                        tr("Friday"), tr("Saturday"), tr("Sunday")});
    ui.m_plineEditResultHour->setValidator(new QIntValidator(0, 23, this));
    ui.m_plineEditResultHour->setMaxLength(2);
    ui.m_plineEditResultMinite->setValidator(new QIntValidator(0, 59, this));
    ui.m_plineEditResultMinite->setMaxLength(2);
    ui.m_pcomboBox_Updatefile->SetPathMode(1);
    ui.m_pcomboBox_Updatefile->SetCaption(tr("Open Upgrade File"));
    // In Qt's filter syntax ;; separates the entries, so this offers two: every file first, then
    // only *.mav and *.dav.
    ui.m_pcomboBox_Updatefile->SetFilter(tr("Upgrade Files") + " (*.*)" + ";;" + tr("Upgrade Files") +
                                         " (*.mav *.dav)");
    ui.m_pprogressBar_Update->setRange(0, 100);
    // Banners
    SetHelpBanner(ui.m_pStatusInfoLabel, tr("Display device information, "),
                  tr("including device type, channel number, etc."));
    SetHelpBanner(ui.m_pGeneralInfoLabel, tr("Configure general parameters of device "),
                  tr("(e.g., device name, device number, etc.)."));
    SetHelpBanner(ui.m_pNetworkInfoLabel, tr("Configure network parameters "),
                  tr("(e.g., IP address, port, etc.)."));
    SetHelpBanner(ui.m_pAlarmInfoLabel, tr("Configure alarm input/output parameters "),
                  tr("(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.)."));
    SetHelpBanner(ui.m_pUserInfoLabel, tr("Add, modify and delete the user."),
                  tr("Assign operating permission to each user."));
    SetHelpBanner(ui.m_pExceptionInfoLabel,
                  tr("Configure the device exception triggered actions for each exception type."), QString());
    SetHelpBanner(ui.m_pLogInfoLabel, tr("Search and view logs."), QString());
    SetHelpBanner(ui.m_pOtherInfoLabel, tr("Configure other parameters. "), QString());
}

// Runs after DescribePages, so the reset covers the pages and result slots registered there.
void CDecoderConfig::InitialMembers()
{
    ResetPages();
    ClearResults();
}

// Called during construction and again from ShowDeviceInfo. It empties the box first, so a repeat
// does not double the entries; All is offered whatever the device type.
void CDecoderConfig::FillLogMajorTypes()
{
    m_pUi->m_pMainTypecomboBox->clear();
    m_pUi->m_pMainTypecomboBox->addItem(tr("All"), 0);
    AddLogMajorType(tr("Alarm"), 1);
    AddLogMajorType(tr("Exception"), 2);
    AddLogMajorType(tr("Operation"), 3);
    AddLogMajorType(tr("Information"), 4);
}

// Leaves out the types this device does not have. The code travels as item data, so a gap does no
// harm: without Alarm, Exception moves up to position 1 but still carries 2.
void CDecoderConfig::AddLogMajorType(const QString& strText, int iMajorType)
{
    if (Types().IsItemAllowedForType(static_cast<uint16_t>(DeviceType()), iMajorType))
        m_pUi->m_pMainTypecomboBox->addItem(strText, iMajorType);
}

// Reads the first records and fits the window to the device type; RunDecoderConfig calls it before
// the dialog is shown. False means the read failed or was cancelled, and m_bFirstReadCancelled
// tells which.
bool CDecoderConfig::ShowDeviceInfo()
{
    if (!GetFirstDeviceConfig())
        return false;
    Ui_DecodeWndConfig& ui = *m_pUi;
    ShowDeviceInfo_Status();
    const bool bCardServer = DeviceType() == TYPE_CARD_SERVER;
    // Refilled because the entries depend on the type. For a card server "Illegal Access" moves up
    // to position 1 while its code stays 4.
    ui.m_pcomboBox_ExceptionType->clear();
    ui.m_pcomboBox_ExceptionType->addItem(tr("Network Broken"), 2);
    if (!bCardServer)
        ui.m_pcomboBox_ExceptionType->addItem(tr("IP Address Conflict"), 3);
    ui.m_pcomboBox_ExceptionType->addItem(tr("Illegal Access"), 4);
    // Rows are hidden, not removed, so the rows after them keep their numbers and still match the
    // ROW_ constants and the stacked widget.
    ui.m_pListWidget->item(ROW_ALARM)->setHidden(bCardServer);
    ui.m_pListWidget->item(ROW_OTHER)->setHidden(bCardServer);
    // These go with the channel counts, the alarm inputs and outputs and the exception page's
    // alarm output, none of which is shown for a card server.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.label_7, ui.label_12, ui.label_9, ui.m_plineEdit_ChannelNumber, ui.m_plineEdit_AlarmInNumber,
             ui.m_plineEdit_AlarmOutNumber, ui.m_pExceptioncheckBox_Alarmout, ui.label_139, ui.line_12,
             ui.m_pAnalogTreeView})
        pWidget->setHidden(bCardServer);
    ui.m_pListWidget->item(ROW_LOG)->setHidden(!Types().HasLogPage(static_cast<uint16_t>(DeviceType())));
    FillLogMajorTypes();
    if (bCardServer)
    {
        ui.m_pcomboBox_NICType->setEnabled(false);
        ui.m_plineEdit_DeviceNumber->setEnabled(false);
        ui.m_pcheckBox_ObtainAuto->hide();
    }
    return true;
}

// Fills the shared records from the decoder. Only the device record decides success: without it
// nothing is stored and false is returned, while a failed alarm output read is noted for the alarm
// page and the dialog still opens.
bool CDecoderConfig::GetFirstDeviceConfig()
{
    using App = Vexmira::CRemoteConfigApp;
    // The first records, read as one job on a worker behind the wait dialog from copies: a decoder that
    // does not answer keeps the window free, and Cancel leaves the dialog unopened at once.
    struct tagFirstRecords
    {
        QDR_DEVICECFG_V40 device{};
        QDR_ALARMOUT_LIST alarmOut{};
        QDR_IPALARMOUT_CFG ipAlarmOut{};
        QDR_DECODER_IPPARA_CFG ipPara{};
        bool bDevice = false;
        // Stays -1 when the device record could not be read, as the output read is then skipped.
        // Zero is the success value.
        int iOutputs = -1;
    };
    tagFirstRecords initial;
    // The job works on its own copies and m_shared is written only after it has come back, so the
    // worker never touches records the GUI thread uses, and a cancelled or failed read leaves them
    // as they were.
    initial.device = m_shared.deviceCfg.working;
    initial.alarmOut = m_shared.alarmOutCfg.working;
    initial.ipAlarmOut = m_shared.ipAlarmOutCfg;
    initial.ipPara = m_shared.ipParaCfg;
    // A local copy, so that the job captures no pointer to the dialog, which RunDecoderConfig
    // destroys soon after a cancel.
    const int32_t iUserID = m_lUserID;
    WaitDialogOptions options;
    options.bCancelAllowed = true;
    m_bFirstReadCancelled = false;
    // The wait dialog hangs on the parent because this dialog is not visible yet. An empty result
    // means the user cancelled, which is different from a read that came back with bDevice false.
    const std::optional<tagFirstRecords> read = RunBehindWaitDialog(
        parentWidget(), options,
        [first = initial, iUserID]() mutable
        {
            const App app;
            first.bDevice =
                app.GetDeviceCfgV40(iUserID, Vexmira::ServiceBlock(&App::GetDeviceCfgV40, first.device)) == 0;
            // A decoder that does not deliver its main record is not asked for the others, which
            // saves further waits.
            if (!first.bDevice)
                return first;
            first.iOutputs =
                app.GetAlarmOutCfg(iUserID, Vexmira::AsBlock<App::AlarmOutBlocks>(first.alarmOut),
                                   Vexmira::AsBlock<App::IPAlarmOutList>(first.ipAlarmOut));
            // The return value is not used: this record does not decide whether the dialog opens.
            app.GetIPParaCfgLegacy(iUserID, Vexmira::ServiceBlock(&App::GetIPParaCfgLegacy, first.ipPara));
            return first;
        });
    if (!read)
    {
        // Tells RunDecoderConfig to stay silent, since false alone would bring up its failure
        // message.
        m_bFirstReadCancelled = true;
        return false;
    }
    const tagFirstRecords& first = *read;
    if (!first.bDevice)
        return false;
    CRecordPair<QDR_DEVICECFG_V40>& device = m_shared.deviceCfg;
    device.working = first.device;
    // Offsets 3 and 4 are the fourth and fifth characters, so a serial number beginning "ABC64"
    // matches.
    const uint8_t* pSerial = device.working.common.serialNumber;
    // DeviceType already sees the new record here, as working was assigned above. The type is
    // replaced before TakeFetched, so that it belongs to the fetched state and does not look like
    // a change made by the user.
    if (DeviceType() == TYPE_UNSET && pSerial[3] == '6' && pSerial[4] == '4')
        device.working.deviceType = TYPE_DECODER_701;
    m_shared.alarmOutCfg.working = first.alarmOut;
    m_shared.ipAlarmOutCfg = first.ipAlarmOut;
    // The output record belongs to the alarm page but was read here, so the frame is told whether
    // that read succeeded.
    MarkReadByFrame(ROW_ALARM, &m_shared.alarmOutCfg.working, first.iOutputs == 0);
    m_shared.ipParaCfg = first.ipPara;
    // TakeFetched comes after the last change to the working records: they are the starting point
    // against which OnClose later looks for modifications.
    device.TakeFetched();
    m_shared.alarmOutCfg.TakeFetched();
    return true;
}

// Nothing to read: the device record already came with GetFirstDeviceConfig, before the dialog
// opened.
bool CDecoderConfig::GetDeviceConfig_General()
{
    return true;
}

// True says only that the call was made; how ReadRecords fared is not passed on. The alarm, user,
// exception and other variants do the same.
bool CDecoderConfig::GetDeviceConfig_Network()
{
    ReadRecords(ROW_NETWORK);
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Alarm()
{
    ReadRecords(ROW_ALARM);
    return true;
}

bool CDecoderConfig::GetDeviceConfig_User()
{
    ReadRecords(ROW_USER);
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Exception()
{
    ReadRecords(ROW_EXCEPTION);
    return true;
}

// Opening the log page reads nothing; entries are asked for only when the search button calls
// QueryRemoteLog.
bool CDecoderConfig::GetDeviceConfig_Log()
{
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Other()
{
    ReadRecords(ROW_OTHER);
    return true;
}

// Uses the row as the index in the stacked widget, which holds because both follow the same order.
// The page stays visible but takes no input until OnPageRead enables it again.
void CDecoderConfig::OnUnreadPage(int iRow)
{
    m_pUi->m_pStackedWidget->widget(iRow)->setEnabled(false);
    ShowPopupInformation(tr("Read parameters failed."), this);
}

void CDecoderConfig::OnPageRead(int iRow)
{
    m_pUi->m_pStackedWidget->widget(iRow)->setEnabled(true);
}

// Here and in the next five methods the result is true in every case and tells nothing about the
// visit.
bool CDecoderConfig::ChangePagetoGeneral()
{
    VisitPage(ROW_GENERAL);
    return true;
}

bool CDecoderConfig::ChangePagetoNetwork()
{
    VisitPage(ROW_NETWORK);
    return true;
}

bool CDecoderConfig::ChangePagetoAlarm()
{
    VisitPage(ROW_ALARM);
    return true;
}

bool CDecoderConfig::ChangePagetoUser()
{
    VisitPage(ROW_USER);
    return true;
}

bool CDecoderConfig::ChangePagetoException()
{
    VisitPage(ROW_EXCEPTION);
    return true;
}

bool CDecoderConfig::ChangePagetoLog()
{
    VisitPage(ROW_LOG);
    return true;
}

bool CDecoderConfig::ChangePagetoOther()
{
    VisitPage(ROW_OTHER);
    return true;
}

void CDecoderConfig::ClickDeviceConfigSlot(int iRow)
{
    OpenPage(iRow);
}

void CDecoderConfig::OnItemEnter(QListWidgetItem* /*pItem*/) {}

std::string DecoderConfigShared::LoginAccount() const
{
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByUserID(lUserID);
    // The decoder may have gone from the manager since the dialog opened; an empty name then
    // stands for no account.
    if (hDecoder.IsEmpty())
        return std::string();
    const tagDecoderData record = hDecoder->CopyDecoderData();
    // The name sits in a fixed array that may be filled to its last byte with no terminator, so
    // the length is bounded by the array's size.
    return std::string(record.UserName, ::strnlen(record.UserName, sizeof(record.UserName)));
}

// Reached from the save button, the Enter key and OnClose, so all three pass the same checks.
// Rights and values are checked before the controls are copied into the working records, and the
// write and its report come last.
void CDecoderConfig::ClickSaveBtn()
{
    if (m_lUserID < 0)
        return;
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByUserID(m_lUserID);
    if (hDecoder.IsEmpty())
    {
        ShowPopupInformation(tr("Save failed, Reason:User ID is error."), this);
        return;
    }
    // The logged-in account's right to change parameters, as the decoder's user table holds it; a
    // cancelled read of the table saves nothing and says nothing.
    if (!m_pUserPage->ReadRightTable())
        return;
    if (!UserAccounts::MayChangeParameters(m_pUserPage->RightTable(), m_shared.LoginAccount()))
    {
        ShowPopupInformation(tr("Failed to save decoder, Reason:No privilege."), this);
        return;
    }
    if (!CheckValueValid())
        return;
    // From here on the working records hold what the controls show; SaveDeviceInfo writes from
    // them.
    SetDeviceInfo();
    // SaveDeviceInfo returns nothing and reports a cancel through this flag, so it must be cleared
    // before each save.
    m_bSaveCancelled = false;
    SaveDeviceInfo();
    if (!m_bSaveCancelled)
        CheckSaveState();
}

// Stops at the first page that objects. Pages that are not editable are passed over, so they
// cannot block a save.
bool CDecoderConfig::CheckValueValid()
{
    for (int iRow = 0; iRow < PageCount(); ++iRow)
    {
        // The cast is unchecked and relies on every page that DescribePages adds being derived
        // from CDecoderPage.
        if (Page(iRow).IsEditable() && !static_cast<CDecoderPage&>(PageAt(iRow)).Check())
            return false;
    }
    return true;
}

void CDecoderConfig::SetDeviceInfo()
{
    ReadPages();
}

// Results are cleared first, or a failure from an earlier save would be reported again. A write
// that fails shows in the pages' result slots, not in the flag set here.
void CDecoderConfig::SaveDeviceInfo()
{
    ClearResults();
    // Cancelled: nothing is taken as written and nothing is reported.
    if (!SavePages())
        m_bSaveCancelled = true;
}

// The route for a single page, used by the SetDeviceInfo_ methods below; ClickSaveBtn and OnClose
// read all pages together through ReadPages.
void CDecoderConfig::ReadOne(int iRow)
{
    if (Page(iRow).IsEditable())
        PageAt(iRow).Read();
}

// The counterpart of ReadOne for the SaveDeviceInfo_ methods. It neither clears earlier results
// nor reports; ClickSaveBtn does both around a full save.
void CDecoderConfig::SaveOne(int iRow)
{
    if (!Page(iRow).IsEditable())
        return;
    SavePage(iRow);
    PageAt(iRow).Save();
}

// The label was only marked with QT_TR_NOOP, so it is translated here, when the report is put
// together. The error code does not appear in the text.
QString CDecoderConfig::ReportItem(const ReportLine& line, int /*iError*/) const
{
    return QCoreApplication::translate(line.pszContext, line.pszLabel);
}

// Reports the outcome and, if a written parameter needs it, offers a reboot. The offer is also
// made after a partial failure, because the parts that were saved may still be waiting for the
// restart.
void CDecoderConfig::CheckSaveState()
{
    // The labels bring their own blanks: failed general and NTP writes give "Save failed! Error
    // item:General NTP ".
    const QString strFailed = FailedItems().join(QString());
    const auto askReboot = [this]
    {
        // 1 is the answer for yes, here and in OnClose; any other value leaves the decoder
        // running.
        if (ShowWarnQuestionBox(tr("Information"),
                                tr("Save successful. The parameters will take effect after rebooting device, "
                                   "reboot now?"),
                                this) != 1)
            return;
        // The reboot runs while the argument is being worked out, so the popup appears only after
        // it has finished.
        ShowPopupInformation(RebootBehindWait() ? tr("Reboot successful.") : tr("Reboot failed!"), this);
    };
    if (strFailed.isEmpty())
    {
        if (m_bNeedReboot)
            askReboot();
        else
            ShowPopupInformation(tr("Save successful."), this);
    }
    else
    {
        ShowPopupInformation(tr("Save failed! Error item:") + strFailed, this);
        if (m_bNeedReboot)
            askReboot();
    }
    // Cleared whether the user agreed or not, so a later save that needs no restart does not ask
    // again.
    m_bNeedReboot = false;
}

void CDecoderConfig::OnClose()
{
    // Closing during an upgrade would leave the device's upgrade handle open.
    if (IsUpgrading())
    {
        ShowPopupInformation(tr("Device is upgrading, please wait."), this);
        return;
    }
    // The controls must be copied into the working records first, otherwise AnyRecordDiffers would
    // miss edits made since the last copy.
    SetDeviceInfo();
    if (AnyRecordDiffers() &&
        ShowWarnQuestionBox(tr("Information"), tr("Do you want to save the modified settings?"), this) == 1)
    {
        // The same right check as the Save button: closing is no way around it.
        ClickSaveBtn();
    }
    // Ends a log search that is still under way before the dialog goes.
    OnCancelFindLog();
    // This makes exec return Accepted. RunDecoderConfig's true therefore means that the dialog was
    // closed this way, not that anything was saved.
    accept();
}

// Enter saves instead of reaching the base class, where a QDialog would click its default button.
// Other keys, Escape among them, are handled there.
void CDecoderConfig::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickSaveBtn();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

// ---- the pages' named slots ---------------------------------------------------------------------------

void CDecoderConfig::ShowDeviceInfo_Status()
{
    // The methods from here on keep the dialog's slot names and pass the call to the page that
    // holds the logic. They use the page pointers unchecked, so they may run only after
    // DescribePages.
    m_pStatusPage->ShowStatus();
}

void CDecoderConfig::ShowDeviceInfo_General()
{
    m_pGeneralPage->Show();
}

void CDecoderConfig::ShowDeviceInfo_Network()
{
    m_pNetworkPage->Show();
}

void CDecoderConfig::ShowDeviceInfo_Alarm()
{
    m_pAlarmPage->Show();
}

void CDecoderConfig::ShowDeviceInfo_User()
{
    m_pUserPage->Show();
}

void CDecoderConfig::ShowDeviceInfo_Exception()
{
    m_pExceptionPage->Show();
}

void CDecoderConfig::ShowDeviceInfo_Other()
{
    m_pOtherPage->Show();
}

void CDecoderConfig::SetDeviceInfo_General()
{
    // Copies one page's controls into its working records without checking values; CheckValueValid
    // is a separate step.
    ReadOne(ROW_GENERAL);
}

void CDecoderConfig::SetDeviceInfo_Network()
{
    ReadOne(ROW_NETWORK);
}

void CDecoderConfig::SetDeviceInfo_Alarm()
{
    ReadOne(ROW_ALARM);
}

void CDecoderConfig::SetDeviceInfo_User()
{
    ReadOne(ROW_USER);
}

void CDecoderConfig::SetDeviceInfo_Exception()
{
    ReadOne(ROW_EXCEPTION);
}

void CDecoderConfig::SetDeviceInfo_Other()
{
    ReadOne(ROW_OTHER);
}

void CDecoderConfig::SaveDeviceInfo_General()
{
    SaveOne(ROW_GENERAL);
}

void CDecoderConfig::SaveDeviceInfo_Network()
{
    SaveOne(ROW_NETWORK);
}

void CDecoderConfig::SaveDeviceInfo_Alarm()
{
    SaveOne(ROW_ALARM);
}

void CDecoderConfig::SaveDeviceInfo_User()
{
    SaveOne(ROW_USER);
}

void CDecoderConfig::SaveDeviceInfo_Exception()
{
    SaveOne(ROW_EXCEPTION);
}

void CDecoderConfig::SaveDeviceInfo_Other()
{
    SaveOne(ROW_OTHER);
}

void CDecoderConfig::ShowNTPSettingsDlg()
{
    m_pNetworkPage->ShowNTPSettingsDlg();
}

void CDecoderConfig::ShowDDNSSettingsDlg()
{
    m_pNetworkPage->ShowDDNSSettingsDlg();
}

void CDecoderConfig::ShowAdvanceSettingsDlg()
{
    m_pNetworkPage->ShowAdvanceSettingsDlg();
}

void CDecoderConfig::GetAlarmIn(int iIndex)
{
    // The index comes straight from the combo box, so it can be -1 when the box has been emptied;
    // the same goes for GetAlarmOut and GetExceptionType.
    m_pAlarmPage->GetAlarmIn(iIndex);
}

void CDecoderConfig::ShowAlarmInAction(int iInput)
{
    m_pAlarmPage->ShowAlarmInAction(iInput);
}

void CDecoderConfig::GetAlarmOut(int iIndex)
{
    m_pAlarmPage->GetAlarmOut(iIndex);
}

void CDecoderConfig::ShowAlarmOutAction(int iOutput)
{
    m_pAlarmPage->ShowAlarmOutAction(iOutput);
}

void CDecoderConfig::OnShowAlarmInSchedule()
{
    m_pAlarmPage->OnShowAlarmInSchedule();
}

void CDecoderConfig::OnShowAlarmOutSchedule()
{
    m_pAlarmPage->OnShowAlarmOutSchedule();
}

void CDecoderConfig::ShowAlarmInActionDlg()
{
    m_pAlarmPage->ShowAlarmInActionDlg();
}

void CDecoderConfig::SetAlarmInState()
{
    m_pAlarmPage->SetAlarmInState();
}

void CDecoderConfig::GetExceptionType(int iIndex)
{
    m_pExceptionPage->GetExceptionType(iIndex);
}

void CDecoderConfig::ShowExceptionAction(int iType)
{
    m_pExceptionPage->ShowExceptionAction(iType);
}

void CDecoderConfig::SetExceptionAlarmOutState()
{
    m_pExceptionPage->SetExceptionAlarmOutState();
}

void CDecoderConfig::AddRemoteUser()
{
    m_pUserPage->AddRemoteUser();
}

void CDecoderConfig::ModifyRemoteUser()
{
    m_pUserPage->ModifyRemoteUser();
}

void CDecoderConfig::DeleteRemoteUser()
{
    m_pUserPage->DeleteRemoteUser();
}

void CDecoderConfig::OnDoubleClicked(const QModelIndex& /*index*/)
{
    // The index is not needed: the press that starts a double click has already selected the row,
    // and the page works from the selection just as for the modify button.
    m_pUserPage->ModifyRemoteUser();
}

void CDecoderConfig::OnSelectionChanged(const QItemSelection& /*selected*/,
                                        const QItemSelection& /*deselected*/)
{
    m_pUserPage->OnSelectionChanged();
}

// Supplies the checks that configuration writes must pass, unless the process already has a gate.
// The lambdas capture nothing, so the gate can outlive the dialog that installed it.
void InstallDecoderConfigGate()
{
    if (Vexmira::CConfigWriteGate::IsInstalled())
        return;
    Vexmira::CConfigWriteGate::tagChecks checks;
    checks.signedIn = [] { return true; };
    // The kind of right and the IDs are ignored: managing decoders is one right that covers them
    // all. It is looked up at each call, so a change of rights counts at once without installing
    // the gate again.
    checks.hasRight = [](Vexmira::RightKind, int32_t)
    { return Vexmira::CSingleton<CWallRights>::GetInstance()->HasDecoderManageRight(); };
    checks.hasRightOnCamera = [](Vexmira::RightKind, int32_t, int32_t)
    { return Vexmira::CSingleton<CWallRights>::GetInstance()->HasDecoderManageRight(); };
    Vexmira::CConfigWriteGate::Install(std::move(checks));
}

// There is one watcher: a second call replaces the first, and an empty function removes it.
void SetDecoderConfigWatcher(std::function<void(CDecoderConfig*)> fnWatcher)
{
    Watcher() = std::move(fnWatcher);
}

// Runs the whole dialog modally and returns once it is closed. False covers a missing login, a
// failed or cancelled first read, and a dialog that was rejected.
bool RunDecoderConfig(int iUserID, QWidget* pParent)
{
    if (iUserID < 0)
    {
        // A free function has no tr(), so the context is named by hand; the text must exist under
        // CDeviceManageDlg in the translations.
        ShowPopupInformation(QCoreApplication::translate("CDeviceManageDlg", "Login failed!"), pParent);
        return false;
    }
    // About half a megabyte of records: on the heap, for one modal run.
    auto pDialog = std::make_unique<CDecoderConfig>(pParent, iUserID);
    pDialog->SetTitle(QCoreApplication::translate("CDeviceManageDlg", "Decoder Parameters"));
    // The first records are read before exec, so a decoder that does not answer never brings up an
    // empty window.
    if (!pDialog->ShowDeviceInfo())
    {
        // Cancelling was the user's own choice and needs no message; only a real failure gets one.
        if (!pDialog->m_bFirstReadCancelled)
            ShowPopupInformation(QCoreApplication::translate("CDeviceManageDlg", "Login failed!"), pParent);
        return false;
    }
    // Called before exec blocks, with the pages already filled. The pointer is good only until
    // this function returns, when the dialog is destroyed, so the watcher must not keep it longer.
    if (Watcher())
        Watcher()(pDialog.get());
    return pDialog->exec() == QDialog::Accepted;
}

} // namespace Wallux
