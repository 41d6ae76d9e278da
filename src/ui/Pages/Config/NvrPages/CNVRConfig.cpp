/*
 * Runs the configuration dialog of one NVR. ShowDeviceInfo reads the general block and the IP
 * channels first, since other pages take the device type and channel data from them. OpenPage then
 * builds a page's form if needed and goes through its ChangePageto method to LoadOnce, which runs
 * the device calls as a job and shows the result afterwards. m_bNeedLoad marks the pages still to
 * be read and m_bReadFailed those shown disabled. The general and IP-channel blocks keep a working
 * copy beside the fetched one, and saving falls back to an older record where the newer is
 * refused.
 */
#include "CNVRConfig.h"

#include "Pages/Config/NvrPages/NVRWndConfigForm.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Config/DevicePages/CRemoteFilePage.h"
#include "Pages/Config/DevicePages/CRemoteLogPage.h"
#include "Pages/Config/Frame/CFunctionPage.h"
#include "Public/UiUtilities.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CSingleton.h"
#include "Public/SharedFormIcons.h"

#include <quadrel/Quadrel.h>

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStandardItemModel>

#include <sodium.h>

#include <cstring>
#include <optional>
#include <utility>

CNVRConfig::CNVRConfig(QWidget* pParent)
    : CConfigFrame(pParent, Parts()), m_pRemoteConfigApp(std::make_unique<Vexmira::CRemoteConfigApp>()),
      m_pScheduleConfigApp(std::make_unique<Vexmira::CRemoteConfigApp>()),
      m_pUi(std::make_unique<Ui::NVRWndConfig>())
{
    m_pUi->setupUi(GetContentFrame());
    // The other pages' widgets are built on their first visit.
    for (const int iRow : UP_FRONT_PAGES)
        m_pUi->setupPage(iRow);
    ShareFormIcons(*GetContentFrame(), "NVRWndConfig");
    SetPageWidgets(m_pUi->m_pListWidget, m_pUi->m_pStackedWidget);
    // DescribePages creates the Network and User page objects, so it must run before
    // InitialControls, which may build their forms, and before InitialMembers, which clears them.
    DescribePages();
    setFixedSize(868, 660);
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    InitialControls();
    InitialMembers();
    // Connected after the set-up, so a change of the list's row during it does not reach
    // ClickDeviceConfigSlot.
    ConnectSignals();
    HoldUnvisitedPages();
}

CNVRConfig::~CNVRConfig()
{
    // The searches end first, while the members of the dialog are still alive.
    StopSearches();
    // The IP-channel block carries the cameras' passwords (the User page wipes its table itself).
    sodium_memzero(&m_IPParaCfg.working, sizeof(m_IPParaCfg.working));
    // The fetched copy is a second full block with the same passwords, so wiping the working one
    // alone is not enough.
    sodium_memzero(&m_IPParaCfg.fetched, sizeof(m_IPParaCfg.fetched));
}

// Connects just the widgets that belong to the dialog as a whole. Those of a single page may not
// exist yet and are connected in BuildPageForm.
void CNVRConfig::ConnectSignals()
{
    Ui::NVRWndConfig& ui = *m_pUi;
    connect(CloseButton(), &QAbstractButton::clicked, this, &CNVRConfig::OnClose);
    connect(ui.m_pSaveBtn, &QAbstractButton::clicked, this, &CNVRConfig::ClickSaveBtn);
    connect(ui.m_pRebootBtn, &QAbstractButton::clicked, this, &CNVRConfig::RebootDevice);
    connect(ui.m_pDefaultBtn, &QAbstractButton::clicked, this, &CNVRConfig::ResetDevice);
    connect(ui.m_pListWidget, &QListWidget::currentRowChanged, this, &CNVRConfig::ClickDeviceConfigSlot);
}

// Creates a page's widgets, then sets up its controls, its help text and its connections, in that
// order. It must run once per page: a second run would connect the same signals again and each
// click would call its slot twice.
void CNVRConfig::BuildPageForm(int iRow)
{
    Ui::NVRWndConfig& ui = *m_pUi;
    // A page built with the dialog shares its icons with the form's.
    if (ui.setupPage(iRow))
        ShareFormIcons(*ui.pageWidget(iRow), QByteArray("NVRWndConfig/").append(QByteArray::number(iRow)));
    switch (iRow)
    {
    case ROW_STATUS:
        InitialControls_Status();
        SetHelpText(ui.m_pStatusInfoLabel, tr("Display device information, "),
                    tr("including device type, channel number, etc."));
        break;
    case ROW_GENERAL:
        InitialControls_General();
        SetHelpText(ui.m_pGeneralInfoLabel, tr("Configure general parameters of device "),
                    tr("(e.g., device name, device number, etc.)."));
        break;
    case ROW_CHANNEL:
        InitialControls_Channel();
        SetHelpText(ui.m_pChannelInfoLabel, tr("Configure channel parameters of a device "),
                    tr("(e.g., add/delete IP camera, etc.)."));
        connect(ui.m_pDigitalAddBtn, &QAbstractButton::clicked, this, &CNVRConfig::AddIPC);
        connect(ui.m_pDigitalRemBtn, &QAbstractButton::clicked, this, &CNVRConfig::DeleteIPC);
        // A view gets a new selection model with each model set on it, so this connection has to
        // follow InitialControls_Channel and would be lost if the view were given another model
        // later.
        connect(ui.m_pDigitalView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CNVRConfig::SlotDigitalSelectionChanged);
        break;
    case ROW_SCHEDULE:
        InitialControls_Schedule();
        SetHelpText(ui.m_pScheduleInfoLabel, tr("Configure record schedule."), {});
        connect(ui.m_pComboBoxSchedule, &CScheduleComBoBox::ShowDialog, this,
                &CNVRConfig::OnShowRecordTempNVR);
        connect(ui.m_pbtnScheduleCopy, &QAbstractButton::clicked, this, &CNVRConfig::ClickedCopytoBtn);
        // Connected after the controls are set up, so changes made to the combo there do not
        // already ask for a channel's schedule.
        connect(ui.m_pComboBoxChannel, &QComboBox::currentIndexChanged, this,
                &CNVRConfig::GetChannelSchedule);
        break;
    case ROW_NETWORK:
        m_pNetworkPage->InitialControls();
        SetHelpText(ui.m_pNetworkInfoLabel, tr("Configure network parameters "),
                    tr("(e.g., IP address, port, etc.)."));
        ui.m_pcheckBox_ObtainAuto->hide();
        connect(ui.pNTPBtn, &QAbstractButton::clicked, this, &CNVRConfig::ShowNTPSettingsDlg);
        connect(ui.pDDNSBtn, &QAbstractButton::clicked, this, &CNVRConfig::ShowDDNSSettingsDlg);
        connect(ui.pAdvanceBtn, &QAbstractButton::clicked, this, &CNVRConfig::ShowAdvanceSettingsDlg);
        break;
    case ROW_USER:
        m_pUserPage->InitialControls();
        SetHelpText(ui.m_pUserInfoLabel, tr("Add, modify and delete the user."),
                    tr("Assign operating permission to each user."));
        connect(ui.m_pUserAddBtn, &QAbstractButton::clicked, this, &CNVRConfig::AddRemoteUser);
        connect(ui.m_pUserModifyBtn, &QAbstractButton::clicked, this, &CNVRConfig::ModifyRemoteUser);
        connect(ui.m_pUserRemoveBtn, &QAbstractButton::clicked, this, &CNVRConfig::DeleteRemoteUser);
        connect(ui.m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CNVRConfig::OnDoubleClicked);
        // A view has no selection model until a model is set on it, hence the test.
        if (ui.m_pUserTreeView->selectionModel() != nullptr)
            connect(ui.m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &CNVRConfig::OnSelectionChanged);
        break;
    case ROW_HDD:
        InitialControls_HDD();
        SetHelpText(ui.m_pHddInfoLabel, tr("Configure HDD parameters."), {});
        connect(ui.m_pHDDFromatBtn, &QAbstractButton::clicked, this, &CNVRConfig::FormatHDD);
        break;
    case ROW_EXCEPTION:
        InitialControls_Exception();
        SetHelpText(ui.m_pExceptionInfoLabel,
                    tr("Configure the device exception triggered actions for each exception type."), {});
        connect(ui.m_pcomboBox_ExceptionType, &QComboBox::currentIndexChanged, this,
                &CNVRConfig::GetExceptionType);
        break;
    case ROW_FILES:
        InitialControls_Files();
        SetHelpText(ui.m_pFileInfoLabel, tr("Search the record files of a device."), {});
        break;
    case ROW_LOG:
        InitialControls_Log();
        SetHelpText(ui.m_pLogInfoLabel, tr("Search and view logs."), {});
        break;
    default:
        break;
    }
}

// Adds one page per row in row order, then ties the pages to the load flags and the save results
// kept by the dialog.
void CNVRConfig::DescribePages()
{
    static constexpr const char* NAMES[ROW_COUNT] = {"Status", "General", "Channels",  "Schedule", "Network",
                                                     "User",   "HDD",     "Exception", "Files",    "Log"};
    for (int iRow = 0; iRow < ROW_COUNT; ++iRow)
    {
        // Files, Log, HDD, Network and User have their own way of being added; the remaining rows
        // get a plain CFunctionPage with empty parts. Status gets a null load flag, which in a
        // PageTable stands for a page that is never read.
        if (iRow == ROW_FILES)
            AddFilesPage();
        else if (iRow == ROW_LOG)
            AddLogPage();
        else if (iRow == ROW_HDD)
            AddHDDPage();
        else if (iRow == ROW_NETWORK || iRow == ROW_USER)
            AddNetworkPage(iRow);
        else
            AddPage<CFunctionPage>(NAMES[iRow],
                                   iRow == ROW_STATUS ? nullptr : &m_bNeedLoad[static_cast<size_t>(iRow)],
                                   CFunctionPage::Parts{});
    }
    // The table points at the same flag that LoadOnce clears, so PageTable::IsLoaded and
    // IsPageLoaded agree. InitialMembers refills the array in place, which keeps these pointers
    // valid.
    PageAt(ROW_FILES).Table().pFirst = &m_bNeedLoad[ROW_FILES];
    PageAt(ROW_LOG).Table().pFirst = &m_bNeedLoad[ROW_LOG];
    PageAt(ROW_HDD).Table().pFirst = &m_bNeedLoad[ROW_HDD];
    // Three of the results live in the network page and one in the user page, so their addresses
    // can be taken only after the loop has created both.
    m_apSaveResult = {&m_nSaveResult[SAVE_GENERAL],   &m_nSaveResult[SAVE_CHANNEL],
                      &m_pNetworkPage->m_iRetNetwork, &m_pNetworkPage->m_iRetNTP,
                      &m_pNetworkPage->m_iRetDDNS,    &m_pUserPage->m_iRetUser,
                      &m_nSaveResult[SAVE_EXCEPTION], &m_nSaveResult[SAVE_SCHEDULE]};
}

// The Network or the User page, on what the dialog knows of the NVR.
void CNVRConfig::AddNetworkPage(int iRow)
{
    // The login id and the device type are passed as functions and not as values, because this
    // runs in the constructor, before the device has been read. iRow is captured by value, as the
    // functions outlive this call.
    CNvrPage::Host host{this,
                        m_pRemoteConfigApp.get(),
                        [this] { return m_lUserID; },
                        [this] { return DeviceType(); },
                        [this, iRow] { MarkPageFailed(iRow); },
                        &m_bRebootNeeded};
    CNvrPage* pPage = nullptr;
    if (iRow == ROW_NETWORK)
        pPage = m_pNetworkPage = &AddPage<CNvrNetworkPage>(*m_pUi, std::move(host));
    else
        pPage = m_pUserPage = &AddPage<CNvrUserPage>(
            *m_pUi, std::move(host),
            CNvrUserPage::Channels{[this] { return AnalogChannelCount(); },
                                   [this]() -> const QDR_IPPARA_CFG& { return IPChannelBlock(); }});
    pPage->Table().pFirst = &m_bNeedLoad[static_cast<size_t>(iRow)];
}

void CNVRConfig::InitialControls()
{
    for (const int iRow : UP_FRONT_PAGES)
        EnsurePageForm(iRow);
}

// The page's description as the pages' rich text: one line, or two with a gap between them.
void CNVRConfig::SetHelpText(QLabel* pLabel, const QString& strFirst, const QString& strSecond)
{
    const auto paragraph = [](const char* pszMargins, const QString& strText)
    {
        // Both texts go into one arg call, so a percent placeholder inside a translated text is
        // not replaced in turn; the escaping keeps angle brackets and ampersands as plain text.
        return QStringLiteral(
                   "<p style=\" %1 margin-left:0px; margin-right:0px; -qt-block-indent:0; "
                   "text-indent:0px;\"><span style=\" font-family:'Liberation Sans'; font-size:10pt; "
                   "font-weight:400; color:#467735;\">%2</span></p>\n")
            .arg(QLatin1String(pszMargins), strText.toHtmlEscaped());
    };
    QString strText =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                       "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                       "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                       "p, li { white-space: pre-wrap; }\n"
                       "</style></head><body style=\" font-family:'Liberation Sans'; font-size:9pt; "
                       "font-weight:400; font-style:normal;\">\n") +
        paragraph("margin-top:0px; margin-bottom:0px;", strFirst);
    if (!strSecond.isEmpty())
        strText += paragraph("margin-top:6px; margin-bottom:6px;", strSecond);
    pLabel->setText(strText + QStringLiteral("</body></html>"));
}

// Puts the dialog back to the state where nothing has been read: empty blocks, no save results, no
// failed pages and every page but Status waiting for its first visit.
void CNVRConfig::InitialMembers()
{
    m_DeviceCfg = {};
    m_pNetworkPage->Clear();
    m_pUserPage->Clear();
    m_HDCfg = {};
    m_HDGroupCfg = {};
    m_ExceptionCfg = {};
    m_IPParaCfg = {};
    for (CNVRBlock<QDR_RECORD_CFG>& record : m_RecordCfg)
        record = {};
    m_iScheduleChannel = -1;
    m_iExceptionType = 0;
    m_nSaveResult.fill(0);
    m_bRebootNeeded = false;
    m_bNeedLoad.fill(true);
    // Status has no read of its own, as ShowDeviceInfo fills it on opening. This has to follow the
    // fill, which would set the flag again.
    m_bNeedLoad[ROW_STATUS] = false;
    m_bReadFailed.fill(false);
    m_bUserTableRead = false;
}

bool CNVRConfig::IsPageLoaded(int iRow) const
{
    // A row out of range, such as the -1 of a list without a current item, counts as not loaded. A
    // page whose read failed can be loaded as well, so callers that need its data must also ask
    // IsPageFailed.
    return iRow >= 0 && iRow < ROW_COUNT && !m_bNeedLoad[static_cast<size_t>(iRow)];
}

bool CNVRConfig::IsPageFailed(int iRow) const
{
    return iRow >= 0 && iRow < ROW_COUNT && m_bReadFailed[static_cast<size_t>(iRow)];
}

QString CNVRConfig::GetNVRName() const
{
    // The pin holds the NVR while its name is copied; an NVR that is not found gives an empty
    // name.
    if (const auto pNVR =
            Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRByUserID(m_lUserID).TryPin())
        return LocalToQString(pNVR->GetInfo()->Name);
    return {};
}

// Asks for the newer record first and, on any error, for the older one, which is then fitted into
// the newer layout. Callers therefore see one layout whichever the device answers; -1 means that
// both reads failed. It works on its arguments alone, as GetFirstDeviceConfig calls it inside a
// job.
int32_t CNVRConfig::GetDeviceCfg(int32_t iUserID, QDR_DEVICECFG_V40& block)
{
    using App = Vexmira::CRemoteConfigApp;
    const App app;
    if (app.GetDeviceCfgV40(iUserID, Vexmira::ServiceBlock(&App::GetDeviceCfgV40, block)) == 0)
        return 0;
    QDR_DEVICE_PARAM struOld{};
    if (app.GetDeviceCfg(iUserID, Vexmira::ServiceBlock(&App::GetDeviceCfg, struOld)) != 0)
        return -1;
    // The older record is the first part of this one; its type code is one byte.
    block = {};
    block.common = struOld;
    // The copy brought along the older record's size, so the size of the whole block has to be put
    // back.
    block.common.size = sizeof(QDR_DEVICECFG_V40);
    block.deviceType = struOld.deviceTypeByte;
    return 0;
}

// Writes the newer record and falls back to the older one when that fails. A refusal by the write
// gate for lack of rights ends here with -1 instead, as it concerns the user and not the layout of
// the record.
int32_t CNVRConfig::SetDeviceCfg(int32_t iUserID, const QDR_DEVICECFG_V40& block)
{
    using App = Vexmira::CRemoteConfigApp;
    const App app;
    if (app.SetDeviceCfgV40(iUserID, Vexmira::ServiceBlock(&App::SetDeviceCfgV40, block)) == 0)
        return 0;
    // The gate's error is the calling thread's own: asked here, on the thread that wrote.
    if (LastError() == Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE &&
        Vexmira::CConfigWriteGate::IsInstalled() && !Vexmira::CConfigWriteGate::MayChangeDevice(iUserID))
        return -1;
    // The older record is the common part alone, so its size must be its own again; what the block
    // holds beyond that part is not sent this way.
    QDR_DEVICE_PARAM struOld = block.common;
    struOld.size = sizeof(QDR_DEVICE_PARAM);
    return app.SetDeviceCfg(iUserID, Vexmira::ServiceBlock(&App::SetDeviceCfg, struOld));
}

// Must return true before other pages are opened, as they rely on the blocks read here. It needs a
// login id of 0 or more and also fills the Status page, which is why OpenPage has no step for it.
bool CNVRConfig::ShowDeviceInfo()
{
    if (m_lUserID < 0)
        return false;
    if (!GetFirstDeviceConfig())
        return false;
    ShowDeviceInfo_Status();
    InitialMainType();
    return true;
}

// The general block and the IP channels, read as one job on opening; a cancel opens nothing.
bool CNVRConfig::GetFirstDeviceConfig()
{
    // Everything the job brings back travels in this one value, so the job does not touch the
    // dialog's members.
    struct First
    {
        bool bDevice = false;
        QDR_DEVICECFG_V40 device{};
        bool bIPPara = false;
        QDR_IPPARA_CFG ipPara{};
    };
    using App = Vexmira::CRemoteConfigApp;
    // The job gets copies of the login id and of both working blocks. The IP channels are asked
    // for only when the general block was read, since without that the dialog does not open.
    const std::optional<First> first =
        RunConfigJob(this, ReadWait(),
                     [iUserID = m_lUserID, device = m_DeviceCfg.working, ipPara = m_IPParaCfg.working]
                     {
                         First read{false, device, false, ipPara};
                         read.bDevice = GetDeviceCfg(iUserID, read.device) == 0;
                         if (read.bDevice)
                             read.bIPPara =
                                 App().GetIPParaCfgV40(
                                     iUserID, Vexmira::ServiceBlock(&App::GetIPParaCfgV40, read.ipPara)) == 0;
                         return read;
                     });
    // No value means the job was cancelled. A failure of the IP channels alone does not stop the
    // opening: bRead stays false for them and GetDeviceConfig_Channel later marks the Channels
    // page as failed.
    if (!first || !first->bDevice)
        return false;
    m_DeviceCfg.working = first->device;
    m_DeviceCfg.bRead = true;
    // Follows the assignment, so that the fetched copy equals what was just read; taken earlier,
    // it would keep the old content and the block would look edited.
    m_DeviceCfg.TakeFetched();
    m_IPParaCfg.working = first->ipPara;
    m_IPParaCfg.bRead = first->bIPPara;
    m_IPParaCfg.TakeFetched();
    return true;
}

// Works in two phases: the steps run one after another inside a job and each returns a function,
// and these functions run here after the job, in the same order. Device calls belong in the step,
// changes to members and widgets in the function it returns. False means that the job gave no
// result.
bool CNVRConfig::RunSteps(std::vector<DeviceStep> vecSteps, const WaitDialogOptions& options)
{
    // An empty step stands for a page with nothing to read; when no step is left, no job is
    // started and the call succeeds.
    std::erase_if(vecSteps, [](const DeviceStep& step) { return !step; });
    if (vecSteps.empty())
        return true;
    std::optional<std::vector<CConfigPage::FetchApply>> applies =
        RunConfigJob(this, options,
                     [vecSteps = std::move(vecSteps)]
                     {
                         std::vector<CConfigPage::FetchApply> vecApplies;
                         for (const DeviceStep& step : vecSteps)
                             vecApplies.push_back(step());
                         return vecApplies;
                     });
    // Without a result none of the returned functions runs, so the dialog keeps its former data
    // whole.
    if (!applies)
        return false;
    for (const CConfigPage::FetchApply& apply : *applies)
    {
        if (apply)
            apply();
    }
    return true;
}

void CNVRConfig::OpenPage(int iRow)
{
    if (iRow < 0 || iRow >= ROW_COUNT)
        return;
    EnsurePageForm(iRow);
    if (m_pUi->m_pStackedWidget->currentIndex() != iRow)
        m_pUi->m_pStackedWidget->setCurrentIndex(iRow);
    using Step = bool (CNVRConfig::*)();
    // Indexed by row, so the entries must stay in the order of the ROW constants; a new page needs
    // its entry at the matching place.
    static constexpr Step steps[ROW_COUNT] = {
        nullptr,
        &CNVRConfig::ChangePagetoGeneral,
        &CNVRConfig::ChangePagetoChannel,
        &CNVRConfig::ChangePagetoSchedule,
        &CNVRConfig::ChangePagetoNetwork,
        &CNVRConfig::ChangePagetoUser,
        &CNVRConfig::ChangePagetoHDD,
        &CNVRConfig::ChangePagetoException,
        &CNVRConfig::ChangePagetoFiles,
        &CNVRConfig::ChangePagetoLog,
    };
    // The result can be dropped: after a failed load the flag in m_bNeedLoad is still set and the
    // next visit reads again.
    if (steps[iRow] != nullptr)
        (this->*steps[iRow])();
}

void CNVRConfig::BringPageToFront(int iRow)
{
    EnsurePageForm(iRow);
    m_pUi->m_pListWidget->setCurrentRow(iRow);
    m_pUi->m_pStackedWidget->setCurrentIndex(iRow);
    // setCurrentRow emits nothing when the row is current already, so the slot is called directly
    // as well. Where the signal did fire, LoadOnce keeps a loaded page from being read twice.
    ClickDeviceConfigSlot(iRow);
}

// Reads and shows a page on its first visit and returns true at once on later ones. read is called
// here and merely prepares the step; the step itself runs in the job of RunSteps. If the job is
// cancelled, the page is neither shown nor counted as loaded.
bool CNVRConfig::LoadOnce(int iRow, DeviceStep (CNVRConfig::*read)(), void (CNVRConfig::*show)())
{
    bool& bNeed = m_bNeedLoad[static_cast<size_t>(iRow)];
    if (!bNeed)
        return true;
    if (!RunSteps({(this->*read)()}, ReadWait()))
        return false;
    (this->*show)();
    // Cleared last, so IsPageLoaded still answers false while show fills the widgets.
    bNeed = false;
    return true;
}

bool CNVRConfig::ChangePagetoGeneral()
{
    return LoadOnce(ROW_GENERAL, &CNVRConfig::GetDeviceConfig_General, &CNVRConfig::ShowDeviceInfo_General);
}

bool CNVRConfig::ChangePagetoChannel()
{
    return LoadOnce(ROW_CHANNEL, &CNVRConfig::GetDeviceConfig_Channel, &CNVRConfig::ShowDeviceInfo_Channel);
}

bool CNVRConfig::ChangePagetoSchedule()
{
    return LoadOnce(ROW_SCHEDULE, &CNVRConfig::GetDeviceConfig_Schedule,
                    &CNVRConfig::ShowDeviceInfo_Schedule);
}

bool CNVRConfig::ChangePagetoNetwork()
{
    return LoadOnce(ROW_NETWORK, &CNVRConfig::GetDeviceConfig_Network, &CNVRConfig::ShowDeviceInfo_Network);
}

bool CNVRConfig::ChangePagetoUser()
{
    return LoadOnce(ROW_USER, &CNVRConfig::GetDeviceConfig_User, &CNVRConfig::ShowDeviceInfo_User);
}

bool CNVRConfig::ChangePagetoHDD()
{
    return LoadOnce(ROW_HDD, &CNVRConfig::GetDeviceConfig_HDD, &CNVRConfig::ShowDeviceInfo_HDD);
}

bool CNVRConfig::ChangePagetoException()
{
    return LoadOnce(ROW_EXCEPTION, &CNVRConfig::GetDeviceConfig_Exception,
                    &CNVRConfig::ShowDeviceInfo_Exception);
}

bool CNVRConfig::ChangePagetoFiles()
{
    return LoadOnce(ROW_FILES, &CNVRConfig::GetDeviceConfig_Files, &CNVRConfig::ShowDeviceInfo_File);
}

bool CNVRConfig::ChangePagetoLog()
{
    return LoadOnce(ROW_LOG, &CNVRConfig::GetDeviceConfig_Log, &CNVRConfig::ShowDeviceInfo_Log);
}

CNVRConfig::DeviceStep CNVRConfig::GetDeviceConfig_General()
{
    // Read on opening.
    return {};
}

CNVRConfig::DeviceStep CNVRConfig::GetDeviceConfig_Channel()
{
    // Read on opening; a failed read leaves a block that must not be sent.
    if (!m_IPParaCfg.bRead)
        MarkPageFailed(ROW_CHANNEL);
    // The empty step lets LoadOnce go on, so a failed page is still shown, though disabled, and is
    // not tried again on the next visit.
    return {};
}

void CNVRConfig::MarkPageFailed(int iRow)
{
    // Status cannot be marked, and a page marked already is passed over, so several failed reads
    // of one page give a single message.
    if (iRow <= ROW_STATUS || iRow >= ROW_COUNT || m_bReadFailed[static_cast<size_t>(iRow)])
        return;
    m_bReadFailed[static_cast<size_t>(iRow)] = true;
    QWidget* pPage = m_pUi->m_pStackedWidget->widget(iRow);
    const QList<QWidget*> lstChildren = pPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Disabling a direct child disables everything inside it, so one level is enough. Labels stay
    // enabled and keep their normal look. The page's form must have been built by now, as widgets
    // added later would not be disabled.
    for (QWidget* pChild : lstChildren)
    {
        if (qobject_cast<QLabel*>(pChild) == nullptr)
            pChild->setEnabled(false);
    }
    const QString strName = GetNVRName();
    CBusinessInterfaceMgr::Instance()->ShowInformation(strName + " " + tr("Read parameters failed."), this);
}

int CNVRConfig::DeviceType() const
{
    return m_DeviceCfg.working.deviceType;
}

int CNVRConfig::AnalogChannelCount() const
{
    return m_DeviceCfg.working.common.analogChannels;
}

int CNVRConfig::FirstIPChannel() const
{
    // The cast keeps the number within 0 to 255: a byte of 200 held in a signed char would
    // otherwise come out as -56.
    return static_cast<uint8_t>(IPChannelBlock().firstIpChannel);
}

const QDR_IPPARA_CFG& CNVRConfig::IPChannelBlock() const
{
    // A reference to the working copy, so the reader sees its present content and not what was
    // last fetched.
    return m_IPParaCfg.working;
}

bool CNVRConfig::IsPrivilegeError(int iError)
{
    return iError == 13 || iError == 2;
}

int CNVRConfig::LastError()
{
    // A refusal of the write gate leaves its own number; anything else is the SDK's.
    const int iGate = Vexmira::CConfigWriteGate::LastError();
    if (iGate == Vexmira::CConfigWriteGate::ERR_NO_PRIVILEGE)
        return iGate;
    return static_cast<int>(QDR_GetLastError());
}

void CNVRConfig::ShowNVRFailure(const QString& strText)
{
    CBusinessInterfaceMgr::Instance()->ShowInformation(GetNVRName() + " " + strText, this);
}

void CNVRConfig::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Enter saves the settings and ends here; passed on, it could also trigger the dialog's
        // own handling of the key.
        ClickSaveBtn();
        return;
    default:
        CConfigFrame::keyPressEvent(pEvent);
    }
}

// The destructor calls this whichever pages were visited, so both calls must cope with a search
// that was never started.
void CNVRConfig::StopSearches()
{
    StopLogSearch();
    StopFileSearch();
}

#include "moc_CNVRConfig.cpp"
