// The decoder configuration dialog's frame: construction, the fixed lists, opening, page loading,
// saving with its right check and report, closing, keys and the log batches.
#include "CDecoderConfig.h"
#include "CDecoderLogModel.h"

#include "Pages/Config/DevicePages/UserAccounts.h"
#include "Pages/Config/Search/RemoteLogEvent.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/DecoderMgr/CDeviceTypeSet.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/LibrarySheet.h"
#include "ui_DecodeWndConfig.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"

#include <QDateTime>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace Wallux
{

namespace
{

// Device types.
constexpr int TYPE_CARD_SERVER = 201;
constexpr int TYPE_UNSET = 255;
constexpr int TYPE_DECODER_701 = 701;

constexpr int AUTO_REBOOT_UNSUPPORTED = -2;

std::function<void(CDecoderConfig*)>& Watcher()
{
    static std::function<void(CDecoderConfig*)> s_fnWatcher;
    return s_fnWatcher;
}

} // namespace

CDecoderConfig::CDecoderConfig(QWidget* pParent)
    : CBaseDialog(pParent, Parts()), m_pUi(std::make_unique<Ui_DecodeWndConfig>())
{
    InstallDecoderConfigGate();
    m_struNetAdvance.fill(0);
    const uint16_t wAlarmPort = 7200; // the advanced settings' alarm host port, after three addresses
    std::memcpy(m_struNetAdvance.data() + 3 * sizeof(QDR_IPADDR), &wAlarmPort, sizeof(wAlarmPort));
    // The host's sheet may not reach a dialog of the library: it brings the library's.
    UseLibraryLook(*this);
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(868, 660);
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    m_pUpgradeTimer = new QTimer(this);
    InitialControls();
    InitialMembers();
    DescribePages();
    ConnectSignals();
}

CDecoderConfig::~CDecoderConfig()
{
    DropLogOpener();
    m_LogSearchThread.Stop();
    m_LogSearchThread.wait();
}

QAbstractButton* CDecoderConfig::CloseButton() const
{
    return CBaseDialog::CloseButton();
}

const CDeviceTypeSet& CDecoderConfig::Types()
{
    return *Vexmira::CSingleton<CDeviceTypeSet>::GetInstance();
}

int CDecoderConfig::DeviceType() const
{
    return m_struDeviceCfg.working.deviceType;
}

void CDecoderConfig::ConnectSignals()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    connect(CBaseDialog::CloseButton(), &QAbstractButton::clicked, this, &CDecoderConfig::OnClose);
    connect(ui.m_pSaveBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ClickSaveBtn);
    connect(ui.m_pRebootBtn, &QAbstractButton::clicked, this, &CDecoderConfig::RebootDevice);
    connect(ui.m_pDefaultBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ResetDevice);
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
    connect(ui.m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDecoderConfig::OnSelectionChanged);
    connect(ui.m_pExceptioncheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CDecoderConfig::SetExceptionAlarmOutState);
    connect(ui.m_ppushButton_Update, &QAbstractButton::clicked, this, &CDecoderConfig::UpgradeDevice);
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

void CDecoderConfig::DescribePages()
{
    using App = Vexmira::CRemoteConfigApp;
    const std::pair<int, bool*> flags[] = {
        {ROW_GENERAL, &m_bGeneralUnloaded},     {ROW_NETWORK, &m_bNetworkUnloaded},
        {ROW_ALARM, &m_bAlarmUnloaded},         {ROW_USER, &m_bUserUnloaded},
        {ROW_EXCEPTION, &m_bExceptionUnloaded}, {ROW_LOG, &m_bLogUnloaded},
        {ROW_OTHER, &m_bOtherUnloaded}};
    for (const auto& [iRow, pFlag] : flags)
    {
        Page(iRow).iRow = iRow;
        Page(iRow).pFirst = pFlag;
    }
    Page(ROW_GENERAL)
        .Add(Record("General", m_struDeviceCfg, nullptr, &App::SetDeviceCfgV40, &m_iSaveRetGeneral))
        .ReadByFrame();
    Page(ROW_NETWORK)
        .Add(Record("Network", m_struNetCfg, &App::GetNetCfg, &App::SetNetCfg, &m_iSaveRetNetwork))
        .Reboot(RebootRule::Needed, [this] { return DeviceType() == TYPE_CARD_SERVER; });
    // Without NTP or DDNS the page still works: their launchers stay off.
    Page(ROW_NETWORK)
        .Add(Record("NTP", m_struNTPCfg, &App::GetNTPCfg, &App::SetNTPCfg, &m_iSaveRetNTP))
        .Optional();
    Page(ROW_NETWORK)
        .Add(Record("DDNS", m_struDDNSCfg, &App::GetDDNSCfg, &App::SetDDNSCfg, &m_iSaveRetDDNS))
        .Optional();
    // The alarm lists go whole: outputs first, then inputs, whose changed alarm type needs a restart.
    PageRecord& outputs =
        Page(ROW_ALARM).Add(Record("Alarm Out", m_struAlarmOutCfg, nullptr, nullptr, &m_iSaveRetAlarmOut));
    outputs.set = [this](int32_t, uint8_t*)
    {
        return m_remoteConfig.SetAlarmOutCfg(
            m_lUserID, Vexmira::AsBlock<const App::AlarmOutBlocks>(m_struAlarmOutCfg.working), nullptr);
    };
    outputs.ReadByFrame();
    PageRecord& inputs =
        Page(ROW_ALARM).Add(Record("Alarm In", m_struAlarmInCfg, nullptr, nullptr, &m_iSaveRetAlarmIn));
    inputs.get = [this](int32_t, uint8_t*)
    {
        return m_remoteConfig.GetAlarmInCfg(m_lUserID,
                                            Vexmira::AsBlock<App::AlarmInBlocks>(m_struAlarmInCfg.working),
                                            Vexmira::AsBlock<App::IPAlarmInList>(m_struIPAlarmInCfg));
    };
    inputs.set = [this](int32_t, uint8_t*)
    {
        return m_remoteConfig.SetAlarmInCfg(
            m_lUserID, Vexmira::AsBlock<const App::AlarmInBlocks>(m_struAlarmInCfg.working), nullptr);
    };
    inputs.Reboot(RebootRule::Needed,
                  [this]
                  {
                      for (size_t i = 0; i < std::size(m_struAlarmInCfg.working.inputs); ++i)
                          if (m_struAlarmInCfg.working.inputs[i].sensorType !=
                              m_struAlarmInCfg.fetched.inputs[i].sensorType)
                              return true;
                      return false;
                  });
    Page(ROW_USER).Add(Record("User", m_struUserCfg, &App::GetUserCfg, &App::SetUserCfg, &m_iSaveRetUser));
    Page(ROW_EXCEPTION)
        .Add(Record("Exception", m_struExceptionCfg, &App::GetExceptionCfg, &App::SetExceptionCfg,
                    &m_iSaveRetException));
    Page(ROW_OTHER).Add(
        Record("Other", m_struRS232Cfg, &App::GetRS232Cfg, &App::SetRS232Cfg, &m_iSaveRetOther));
    // Not compared on closing: changing the restart time alone asks nothing.
    PageRecord& reboot = Page(ROW_OTHER).Add(
        Record("Auto Reboot", m_struAutoRebootCfg, nullptr, &App::SetAutoRebootCfg, &m_iSaveRetOther));
    reboot.get = [this](int32_t, uint8_t*)
    {
        const int iResult = m_remoteConfig.GetAutoRebootCfg(
            m_lUserID,
            Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetAutoRebootCfg, m_struAutoRebootCfg.working));
        if (iResult == AUTO_REBOOT_UNSUPPORTED)
            m_bSupportAutoReboot = false;
        return iResult;
    };
    reboot.When([this] { return m_bSupportAutoReboot; }).NotCompared();
}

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
    if (!strSecond.isEmpty())
        strText += QStringLiteral("<p style=\" margin-top:6px; margin-bottom:6px; margin-left:0px; "
                                  "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">") +
                   strSpan + strSecond.toHtmlEscaped() + QStringLiteral("</span></p>\n");
    pLabel->setText(strText + QStringLiteral("</body></html>"));
}

void CDecoderConfig::InitialControls()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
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
    ui.m_plineEdit_DevicePort->setValidator(new QIntValidator(2000, 65535, this));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    ui.m_plineEdit_HTTPPort->setValidator(new QIntValidator(1, 65535, this));
    ui.m_plineEdit_HTTPPort->setToolTip(tr("HTTP port ranges from 1 to 65535."));
    for (QLineEdit* pEdit : {ui.m_plineEdit_IPAddress, ui.m_plineEdit_Mask, ui.m_plineEdit_Gateway})
        pEdit->setMaxLength(15);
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
    for (QComboBox* pBox : {static_cast<QComboBox*>(ui.m_pComboboxAlarmInSchedule),
                            static_cast<QComboBox*>(ui.m_pComboboxAlarmOutSchedule)})
    {
        pBox->clear();
        pBox->addItem(tr("Custom"));
    }
    SetAlarmInState();
    addItems(ui.m_pcomboBox_AlarmInStatus, {{tr("NO"), 0}, {tr("NC"), 1}});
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
    FillLogMajorTypes();
    ui.m_pMinorTypecomboBox->addItem(tr("All"), 0);
    ui.m_pMinorTypecomboBox->view()->setMinimumWidth(260);
    ui.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{ui.m_pMainTypecomboBox, ui.m_pMinorTypecomboBox,
                                         ui.m_pLogStartDateTimeEdit, ui.m_pLogStopDateTimeEdit})
        pWidget->setEnabled(false);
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
    pLogHeader->ensurePolished();
    for (int i = 0; i < 9; ++i)
        ui.m_pLogTreeView->setColumnWidth(i, std::max(aiWidths[i], pLogHeader->sectionSizeHint(i)));
    const QDate today = QDate::currentDate();
    ui.m_pLogStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui.m_pLogStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    // Other
    int iData = 0;
    for (const char* pszRate : {"50", "75", "110", "150", "300", "600", "1200", "2400", "4800", "9600",
                                "19200", "38400", "57600", "76800", "115.2K"})
        ui.m_pcomboBox_bps->addItem(QString::fromLatin1(pszRate), iData++);
    addItems(ui.m_pcomboBox_Databits, {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}});
    addItems(ui.m_pcomboBox_Stopbits, {{"1", 0}, {"2", 1}});
    addItems(ui.m_pcomboBox_Parity, {{tr("None"), 0}, {tr("Odd"), 1}, {tr("Even"), 2}});
    addItems(ui.m_pcomboBox_FlowControl, {{tr("None"), 0}, {tr("Software"), 1}, {tr("Hardware"), 2}});
    addItems(ui.m_pcomboBox_Model, {{tr("Control Panel"), 1}, {tr("Transparent Channel"), 2}});
    ui.m_pComboBoxRestartDay->addItems({tr("Monday"), tr("Tuesday"), tr("Wensday"), tr("Thrisday"),
                                        tr("Friday"), tr("Satuday"), tr("Sunday")});
    ui.m_plineEditResultHour->setValidator(new QIntValidator(0, 23, this));
    ui.m_plineEditResultHour->setMaxLength(2);
    ui.m_plineEditResultMinite->setValidator(new QIntValidator(0, 59, this));
    ui.m_plineEditResultMinite->setMaxLength(2);
    ui.m_pcomboBox_Updatefile->SetPathMode(1);
    ui.m_pcomboBox_Updatefile->SetCaption(tr("Open Upgrade File"));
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

void CDecoderConfig::InitialMembers()
{
    m_struDeviceCfg.Clear();
    m_struNetCfg.Clear();
    m_struDDNSCfg.Clear();
    m_struNTPCfg.Clear();
    m_struAlarmInCfg.Clear();
    m_struIPAlarmInCfg = {};
    m_struAlarmOutCfg.Clear();
    m_struIPAlarmOutCfg = {};
    m_struUserCfg.Clear();
    m_struExceptionCfg.Clear();
    m_struRS232Cfg.Clear();
    m_struIPParaCfg = {};
    m_struAutoRebootCfg.Clear();
    for (int* pResult :
         {&m_iSaveRetGeneral, &m_iSaveRetNetwork, &m_iSaveRetNTP, &m_iSaveRetDDNS, &m_iSaveRetUser,
          &m_iSaveRetAlarmIn, &m_iSaveRetAlarmOut, &m_iSaveRetException, &m_iSaveRetOther,
          &m_iCurExceptionType, &m_iCurAlarmIn, &m_iCurAlarmOut, &m_iAnalogAlarmOutRows, &m_iIPAlarmOutRows})
        *pResult = 0;
    m_bNeedReboot = false;
    for (bool* pFlag : {&m_bGeneralUnloaded, &m_bNetworkUnloaded, &m_bAlarmUnloaded, &m_bUserUnloaded,
                        &m_bExceptionUnloaded, &m_bLogUnloaded, &m_bOtherUnloaded, &m_bSupportAutoReboot})
        *pFlag = true;
}

void CDecoderConfig::FillLogMajorTypes()
{
    m_pUi->m_pMainTypecomboBox->clear();
    m_pUi->m_pMainTypecomboBox->addItem(tr("All"), 0);
    AddLogMajorType(tr("Alarm"), 1);
    AddLogMajorType(tr("Exception"), 2);
    AddLogMajorType(tr("Operation"), 3);
    AddLogMajorType(tr("Information"), 4);
}

void CDecoderConfig::AddLogMajorType(const QString& strText, int iMajorType)
{
    if (Types().IsItemAllowedForType(static_cast<uint16_t>(DeviceType()), iMajorType))
        m_pUi->m_pMainTypecomboBox->addItem(strText, iMajorType);
}

bool CDecoderConfig::ShowDeviceInfo()
{
    if (!GetFirstDeviceConfig())
        return false;
    Ui_DecodeWndConfig& ui = *m_pUi;
    ShowDeviceInfo_Status();
    const bool bCardServer = DeviceType() == TYPE_CARD_SERVER;
    ui.m_pcomboBox_ExceptionType->clear();
    ui.m_pcomboBox_ExceptionType->addItem(tr("Network Broken"), 2);
    if (!bCardServer)
        ui.m_pcomboBox_ExceptionType->addItem(tr("IP Address Conflict"), 3);
    ui.m_pcomboBox_ExceptionType->addItem(tr("Illegal Access"), 4);
    ui.m_pListWidget->item(ROW_ALARM)->setHidden(bCardServer);
    ui.m_pListWidget->item(ROW_OTHER)->setHidden(bCardServer);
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

bool CDecoderConfig::GetFirstDeviceConfig()
{
    using App = Vexmira::CRemoteConfigApp;
    if (m_remoteConfig.GetDeviceCfgV40(
            m_lUserID, Vexmira::ServiceBlock(&App::GetDeviceCfgV40, m_struDeviceCfg.working)) != 0)
        return false;
    const uint8_t* pSerial = m_struDeviceCfg.working.common.serialNumber;
    if (DeviceType() == TYPE_UNSET && pSerial[3] == '6' && pSerial[4] == '4')
        m_struDeviceCfg.working.deviceType = TYPE_DECODER_701;
    const int iOutputs = m_remoteConfig.GetAlarmOutCfg(
        m_lUserID, Vexmira::AsBlock<App::AlarmOutBlocks>(m_struAlarmOutCfg.working),
        Vexmira::AsBlock<App::IPAlarmOutList>(m_struIPAlarmOutCfg));
    for (PageRecord& row : Page(ROW_ALARM).records)
    {
        if (!row.get)
            row.TakeReadResult(iOutputs);
    }
    m_remoteConfig.GetIPParaCfgLegacy(
        m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetIPParaCfgLegacy, m_struIPParaCfg));
    m_struDeviceCfg.TakeFetched();
    m_struAlarmOutCfg.TakeFetched();
    return true;
}

bool CDecoderConfig::GetDeviceConfig_General()
{
    return true;
}

void CDecoderConfig::ReadPage(int iRow)
{
    for (PageRecord& row : Page(iRow).records)
    {
        if (row.get && row.Applies())
            row.TakeReadResult(row.get(-1, nullptr));
        row.view().TakeFetched();
    }
}

bool CDecoderConfig::GetDeviceConfig_Network()
{
    ReadPage(ROW_NETWORK);
    const auto read = [this](const CRecordView& record)
    {
        for (const PageRecord& row : Page(ROW_NETWORK).records)
        {
            if (row.view().pWorking == record.pWorking)
                return !row.bReadFailed;
        }
        return false;
    };
    m_pUi->pNTPBtn->setEnabled(read(CRecordView::Of(m_struNTPCfg)));
    m_pUi->pDDNSBtn->setEnabled(read(CRecordView::Of(m_struDDNSCfg)));
    // The advanced settings: first DNS, second DNS, alarm host, its port.
    const QDR_NETCFG_V30& net = m_struNetCfg.working;
    uint8_t* pAdvance = m_struNetAdvance.data();
    std::memcpy(pAdvance, &net.dns1, sizeof(net.dns1));
    std::memcpy(pAdvance + sizeof(QDR_IPADDR), &net.dns2, sizeof(net.dns2));
    std::memcpy(pAdvance + 2 * sizeof(QDR_IPADDR), &net.alarmHost, sizeof(net.alarmHost));
    const uint16_t wAlarmPort = net.alarmHostPort;
    std::memcpy(pAdvance + 3 * sizeof(QDR_IPADDR), &wAlarmPort, sizeof(wAlarmPort));
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Alarm()
{
    ReadPage(ROW_ALARM);
    return true;
}

bool CDecoderConfig::GetDeviceConfig_User()
{
    ReadPage(ROW_USER);
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Exception()
{
    ReadPage(ROW_EXCEPTION);
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Log()
{
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Other()
{
    ReadPage(ROW_OTHER);
    return true;
}

bool CDecoderConfig::LoadOnce(bool& bUnloaded, bool (CDecoderConfig::*read)(), void (CDecoderConfig::*show)())
{
    if (!bUnloaded)
        return true;
    (this->*read)();
    (this->*show)();
    bUnloaded = false;
    DisableIfUnread(bUnloaded);
    return true;
}

bool CDecoderConfig::UnreadPage(const bool& bUnloaded) const
{
    for (const PageTable& page : m_aPages)
    {
        if (page.pFirst == &bUnloaded)
            return page.ReadFailed();
    }
    return false;
}

void CDecoderConfig::DisableIfUnread(const bool& bUnloaded)
{
    for (const PageTable& page : m_aPages)
    {
        if (page.pFirst != &bUnloaded || !page.ReadFailed())
            continue;
        m_pUi->m_pStackedWidget->widget(page.iRow)->setEnabled(false);
        ShowPopupInformation(tr("Read parameters failed."), this);
    }
}

bool CDecoderConfig::ChangePagetoGeneral()
{
    return LoadOnce(m_bGeneralUnloaded, &CDecoderConfig::GetDeviceConfig_General,
                    &CDecoderConfig::ShowDeviceInfo_General);
}

bool CDecoderConfig::ChangePagetoNetwork()
{
    return LoadOnce(m_bNetworkUnloaded, &CDecoderConfig::GetDeviceConfig_Network,
                    &CDecoderConfig::ShowDeviceInfo_Network);
}

bool CDecoderConfig::ChangePagetoAlarm()
{
    if (!m_bAlarmUnloaded)
        return true;
    GetDeviceConfig_Alarm();
    // Filling the selectors must not run the per-entry display.
    disconnect(m_pUi->m_pcomboBox_AlarmIn, &QComboBox::currentIndexChanged, this,
               &CDecoderConfig::GetAlarmIn);
    disconnect(m_pUi->m_pcomboBox_AlarmOut, &QComboBox::currentIndexChanged, this,
               &CDecoderConfig::GetAlarmOut);
    ShowDeviceInfo_Alarm();
    connect(m_pUi->m_pcomboBox_AlarmIn, &QComboBox::currentIndexChanged, this, &CDecoderConfig::GetAlarmIn);
    connect(m_pUi->m_pcomboBox_AlarmOut, &QComboBox::currentIndexChanged, this, &CDecoderConfig::GetAlarmOut);
    m_bAlarmUnloaded = false;
    DisableIfUnread(m_bAlarmUnloaded);
    return true;
}

bool CDecoderConfig::ChangePagetoUser()
{
    return LoadOnce(m_bUserUnloaded, &CDecoderConfig::GetDeviceConfig_User,
                    &CDecoderConfig::ShowDeviceInfo_User);
}

bool CDecoderConfig::ChangePagetoException()
{
    return LoadOnce(m_bExceptionUnloaded, &CDecoderConfig::GetDeviceConfig_Exception,
                    &CDecoderConfig::ShowDeviceInfo_Exception);
}

bool CDecoderConfig::ChangePagetoLog()
{
    return LoadOnce(m_bLogUnloaded, &CDecoderConfig::GetDeviceConfig_Log,
                    &CDecoderConfig::ShowDeviceInfo_Log);
}

bool CDecoderConfig::ChangePagetoOther()
{
    return LoadOnce(m_bOtherUnloaded, &CDecoderConfig::GetDeviceConfig_Other,
                    &CDecoderConfig::ShowDeviceInfo_Other);
}

void CDecoderConfig::ClickDeviceConfigSlot(int iRow)
{
    if (m_pUi->m_pStackedWidget->currentIndex() != iRow)
        m_pUi->m_pStackedWidget->setCurrentIndex(iRow);
    switch (iRow)
    {
    case ROW_GENERAL:
        ChangePagetoGeneral();
        break;
    case ROW_NETWORK:
        ChangePagetoNetwork();
        break;
    case ROW_ALARM:
        ChangePagetoAlarm();
        break;
    case ROW_USER:
        ChangePagetoUser();
        break;
    case ROW_EXCEPTION:
        ChangePagetoException();
        break;
    case ROW_LOG:
        ChangePagetoLog();
        break;
    case ROW_OTHER:
        ChangePagetoOther();
        break;
    default:
        break;
    }
}

void CDecoderConfig::OnItemEnter(QListWidgetItem* /*pItem*/) {}

std::string CDecoderConfig::LoginAccount() const
{
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByUserID(m_lUserID);
    if (hDecoder.IsEmpty())
        return std::string();
    const tagDecoderData record = hDecoder->CopyDecoderData();
    return std::string(record.UserName, ::strnlen(record.UserName, sizeof(record.UserName)));
}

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
    // The logged-in account's right to change parameters, as the decoder's user table holds it. Without
    // the table in hand it is read once here, so that the check never passes on an empty table.
    if (m_bUserUnloaded && !m_bRightTableRead)
    {
        m_bRightTableRead = true;
        m_remoteConfig.GetUserCfg(
            m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetUserCfg, m_struUserCfg.working));
        m_struUserCfg.TakeFetched();
    }
    if (!UserAccounts::MayChangeParameters(m_struUserCfg.working, LoginAccount()))
    {
        ShowPopupInformation(tr("Failed to save decoder, Reason:No privilege."), this);
        return;
    }
    if (!CheckValueValid())
        return;
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
}

void CDecoderConfig::SetDeviceInfo()
{
    const std::pair<const bool&, void (CDecoderConfig::*)()> pages[] = {
        {m_bGeneralUnloaded, &CDecoderConfig::SetDeviceInfo_General},
        {m_bNetworkUnloaded, &CDecoderConfig::SetDeviceInfo_Network},
        {m_bAlarmUnloaded, &CDecoderConfig::SetDeviceInfo_Alarm},
        {m_bUserUnloaded, &CDecoderConfig::SetDeviceInfo_User},
        {m_bExceptionUnloaded, &CDecoderConfig::SetDeviceInfo_Exception},
        {m_bOtherUnloaded, &CDecoderConfig::SetDeviceInfo_Other}};
    for (const auto& [bUnloaded, set] : pages)
        if (!bUnloaded && !UnreadPage(bUnloaded))
            (this->*set)();
}

void CDecoderConfig::SaveDeviceInfo()
{
    const std::pair<const bool&, void (CDecoderConfig::*)()> pages[] = {
        {m_bGeneralUnloaded, &CDecoderConfig::SaveDeviceInfo_General},
        {m_bNetworkUnloaded, &CDecoderConfig::SaveDeviceInfo_Network},
        {m_bAlarmUnloaded, &CDecoderConfig::SaveDeviceInfo_Alarm},
        {m_bUserUnloaded, &CDecoderConfig::SaveDeviceInfo_User},
        {m_bExceptionUnloaded, &CDecoderConfig::SaveDeviceInfo_Exception},
        {m_bOtherUnloaded, &CDecoderConfig::SaveDeviceInfo_Other}};
    for (const auto& [bUnloaded, save] : pages)
        if (!bUnloaded && !UnreadPage(bUnloaded))
            (this->*save)();
}

bool CDecoderConfig::WriteRecord(PageRecord& row)
{
    if (!row.Applies() || !row.Differs() || !row.set)
        return false;
    const int iResult = row.set(-1, nullptr) == 0 ? 0 : -1;
    if (row.pResult != nullptr)
        *row.pResult = iResult;
    if (iResult != 0)
        return false;
    if (row.reboot != RebootRule::None)
        m_bNeedReboot = !row.rebootWhen || row.rebootWhen();
    row.view().TakeFetched();
    return true;
}

void CDecoderConfig::WritePage(int iRow)
{
    for (PageRecord& row : Page(iRow).records)
        WriteRecord(row);
}

void CDecoderConfig::CheckSaveState()
{
    const std::pair<int, const char*> items[] = {
        {m_iSaveRetGeneral, QT_TR_NOOP("General ")},  {m_iSaveRetNetwork, QT_TR_NOOP("Network ")},
        {m_iSaveRetNTP, QT_TR_NOOP("NTP ")},          {m_iSaveRetDDNS, QT_TR_NOOP("DDNS ")},
        {m_iSaveRetAlarmIn, QT_TR_NOOP("Alarm In ")}, {m_iSaveRetAlarmOut, QT_TR_NOOP("Alarm Out ")},
        {m_iSaveRetUser, QT_TR_NOOP("User ")},        {m_iSaveRetException, QT_TR_NOOP("Exception ")},
        {m_iSaveRetOther, QT_TR_NOOP("Other ")}};
    QString strFailed;
    for (const auto& [iResult, pszItem] : items)
        if (iResult != 0)
            strFailed += tr(pszItem);
    const auto askReboot = [this]
    {
        if (ShowWarnQuestionBox(tr("Information"),
                                tr("Save successful. The parameters will take effect after rebooting device, "
                                   "reboot now?"),
                                this) != 1)
            return;
        ShowPopupInformation(m_remoteConfig.RebootDevice(m_lUserID) > 0 ? tr("Reboot successful.")
                                                                        : tr("Reboot failed!"),
                             this);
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
    m_bNeedReboot = false;
}

void CDecoderConfig::OnClose()
{
    // Closing during an upgrade would leave the device's upgrade handle open.
    if (m_lUpgradeHandle >= 0)
    {
        ShowPopupInformation(tr("Device is upgrading, please wait."), this);
        return;
    }
    SetDeviceInfo();
    bool bChanged = false;
    for (const PageTable& page : m_aPages)
    {
        if (page.pFirst == nullptr || *page.pFirst || page.ReadFailed())
            continue;
        for (const PageRecord& row : page.records)
            bChanged = bChanged || (row.bCompared && row.Applies() && row.Differs());
    }
    bChanged = bChanged || m_struDeviceCfg.Differs() ||
               (!Page(ROW_ALARM).ReadFailed() && m_struAlarmOutCfg.Differs());
    if (bChanged &&
        ShowWarnQuestionBox(tr("Information"), tr("Do you want to save the modified settings?"), this) == 1)
    {
        // The same right check as the Save button: closing is no way around it.
        ClickSaveBtn();
    }
    DropLogOpener();
    if (m_LogSearchThread.isRunning())
    {
        m_LogSearchThread.Stop();
        m_LogSearchThread.wait();
    }
    accept();
}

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

void CDecoderConfig::customEvent(QEvent* pEvent)
{
    if (pEvent->type() != static_cast<QEvent::Type>(RemoteLogEvent::TYPE))
        return;
    auto* pLogEvent = static_cast<RemoteLogEvent*>(pEvent);
    m_pLogModel->AppendItems(pLogEvent->TakeItems());
    m_pUi->m_pLogTreeView->scrollToBottom();
    m_LogSearchThread.WakeUp();
    ProgressInfo info;
    pLogEvent->GetCounts(info.iCurrent, info.iTotal);
    emit SetProgressChanged(info);
}

void InstallDecoderConfigGate()
{
    if (Vexmira::CConfigWriteGate::IsInstalled())
        return;
    Vexmira::CConfigWriteGate::tagChecks checks;
    checks.signedIn = [] { return true; };
    checks.hasRight = [](Vexmira::RightKind, int32_t)
    { return Vexmira::CSingleton<CWallRights>::GetInstance()->HasDecoderManageRight(); };
    checks.hasRightOnCamera = [](Vexmira::RightKind, int32_t, int32_t)
    { return Vexmira::CSingleton<CWallRights>::GetInstance()->HasDecoderManageRight(); };
    Vexmira::CConfigWriteGate::Install(std::move(checks));
}

void SetDecoderConfigWatcher(std::function<void(CDecoderConfig*)> fnWatcher)
{
    Watcher() = std::move(fnWatcher);
}

bool RunDecoderConfig(int iUserID, QWidget* pParent)
{
    if (iUserID < 0)
    {
        ShowPopupInformation(QCoreApplication::translate("CDeviceManageDlg", "Login failed!"), pParent);
        return false;
    }
    // About half a megabyte of records: on the heap, for one modal run.
    auto pDialog = std::make_unique<CDecoderConfig>(pParent);
    pDialog->SetTitle(QCoreApplication::translate("CDeviceManageDlg", "Decoder Parameters"));
    pDialog->m_lUserID = iUserID;
    if (!pDialog->ShowDeviceInfo())
    {
        ShowPopupInformation(QCoreApplication::translate("CDeviceManageDlg", "Login failed!"), pParent);
        return false;
    }
    if (Watcher())
        Watcher()(pDialog.get());
    return pDialog->exec() == QDialog::Accepted;
}

} // namespace Wallux
