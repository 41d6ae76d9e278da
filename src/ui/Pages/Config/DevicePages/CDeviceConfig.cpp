/*
 * Runs the remote configuration dialog of one device: it builds the form, creates the page objects
 * and passes the operator's actions on to them. The constructor already reads the user table;
 * ShowDeviceInfo then reads the device record, the IP-channel block and the abilities in one job,
 * and AdjustToDevice fits the form to the result. Choosing a row leads to OpenPage, which loads
 * the page through VisitPage or, for HDD and Files, through LoadOnce. The pages share the form,
 * the user ID and the device records through m_shared, so many slots here only forward a call.
 */
#include "CDeviceConfig.h"
#include "Pages/Config/DevicePages/CAtmPage.h"
#include "Pages/Config/DevicePages/CChannelsPage.h"
#include "Pages/Config/DevicePages/CExceptionPage.h"
#include "Pages/Config/DevicePages/CGeneralPage.h"
#include "Pages/Config/DevicePages/CHolidayPage.h"
#include "Pages/Config/DevicePages/COtherPage.h"
#include "Pages/Config/DevicePages/CRemoteLogPage.h"
#include "Pages/Config/DevicePages/CResourcePage.h"
#include "Pages/Config/DevicePages/CStatusPage.h"
#include "Pages/Config/DevicePages/CZeroChannelPage.h"
#include "Public/OffGuiThread.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Public/CCustomEvent.h"
#include "Public/HandOff.h"
#include "Public/SharedFormIcons.h"
#include "Public/Table/CTableView.h"
#include "Public/UiUtilities.h"

#include <quadrel/Quadrel.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace
{
// The form set-up builds each page and tab page without a parent and inserts it afterwards; under the
// application's style sheet every insertion sends a style change through the whole subtree, and each combo
// box builds its popup for it. Widgets never polished take their style when first shown, so the change is
// dropped for them while the form is set up.
class CUnpolishedStyleChangeFilter : public QObject
{
protected:
    // Returning true keeps the event from the widget. Widgets that were already polished still get
    // their style changes. The filter sits on the application and sees events of plain QObjects
    // too, so isWidgetType must be tested before the cast.
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        return pEvent->type() == QEvent::StyleChange && pObject->isWidgetType() &&
               !static_cast<QWidget*>(pObject)->testAttribute(Qt::WA_WState_Polished);
    }
};

// The one type that AdjustToDevice compares by number; its other type tests ask CDeviceTypeSet.
constexpr int TYPE_ENCODE_SERVER = 200;

} // namespace

// The interval is a static setting of CResourcePage and not of one dialog, so all dialogs share
// it.
void CDeviceConfig::SetUsagePollInterval(int iMs)
{
    CResourcePage::SetPollInterval(iMs);
}

int CDeviceConfig::UsagePollInterval()
{
    return CResourcePage::PollInterval();
}

CDeviceConfig::CDeviceConfig(int iUserID, QWidget* pParent)
    : CConfigFrame(pParent, Parts()), m_pUi(std::make_unique<Ui::DeviceWndConfig>()),
      m_hDevice(Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(iUserID)),
      m_pRemoteConfigApp(std::make_unique<Vexmira::CRemoteConfigApp>())
{
    // The order of the steps below matters. The shared struct is filled first because the pages
    // receive it when they are created, the form must exist before DescribePages hands out its
    // widgets, and the signals are connected after the first row is set so that this calls no
    // slot.
    m_shared.pUi = m_pUi.get();
    m_shared.pDialog = this;
    m_shared.lUserID = iUserID;
    m_shared.pApp = m_pRemoteConfigApp.get();
    {
        // The filter lives in this block only and is taken off the application before it goes. It
        // covers the pages built now; BuildPageForm installs its own for a page built later.
        CUnpolishedStyleChangeFilter filter;
        qApp->installEventFilter(&filter);
        m_pUi->setupUi(GetContentFrame());
        for (int iRow = 0; iRow < ROW_COUNT; ++iRow)
        {
            if (!IsBuiltOnVisit(iRow))
                m_pUi->setupPage(iRow);
        }
        ShareFormIcons(*GetContentFrame(), "DeviceWndConfig");
        qApp->removeEventFilter(&filter);
    }
    SetPageWidgets(m_pUi->m_pListWidget, m_pUi->m_pStackedWidget);
    setFixedSize(900, 660);
    SetCloseBtnVisible(true);
    SetAutoClose(false);
    DescribePages();
    InitialControls();
    m_pUi->m_pStackedWidget->setCurrentIndex(ROW_STATUS);
    InitialMembers();
    // The first row is current before the list is connected: building the dialog loads no page.
    m_pUi->m_pListWidget->setCurrentRow(ROW_STATUS);
    ConnectSignals();
    // Called as if the DST box had just been unchecked, since 0 is Qt::Unchecked. It needs the
    // Other page, so it has to come after DescribePages.
    OnEnableDSTChecked(0);
    // The result is not used here. GetDeviceConfig_User records the outcome for the User row, and
    // the first visit works from that.
    GetDeviceConfig_User();
    HoldUnvisitedPages();
}

// The rows in PAGES_BUILT_ON_VISIT have no widgets until they are first opened. The constructor
// and InitialControls ask here before they build or prepare a page, and other code that touches a
// page's widgets early has to do the same.
bool CDeviceConfig::IsBuiltOnVisit(int iRow)
{
    return std::find(PAGES_BUILT_ON_VISIT.begin(), PAGES_BUILT_ON_VISIT.end(), iRow) !=
           PAGES_BUILT_ON_VISIT.end();
}

// Builds one page's widgets if needed and then prepares them. The switch must run once for each
// page: a second run would connect the slots again, and one click would then call them twice.
void CDeviceConfig::BuildPageForm(int iRow)
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    CUnpolishedStyleChangeFilter filter;
    qApp->installEventFilter(&filter);
    const bool bBuilt = ui.setupPage(iRow);
    qApp->removeEventFilter(&filter);
    // A page built with the dialog shares its icons with the form's.
    if (bBuilt)
        ShareFormIcons(*ui.pageWidget(iRow), QByteArray("DeviceWndConfig/").append(QByteArray::number(iRow)));
    // A page built on its first visit has no widgets yet when ConnectSignals runs, so its signals
    // are connected here or by the page's own InitialControls.
    switch (iRow)
    {
    case ROW_HOLIDAY:
        m_pHolidayPage->InitialControls();
        // Without mouse tracking a widget gets move events only while a button is held down, so
        // the tree couldn't follow the pointer across its cells.
        ui.m_pHolidayTreeView->SetMouseTracking(true);
        connect(ui.m_pHolidayTreeView, &CTableView::ClickedBtn, this, &CDeviceConfig::OnSlotClickAction);
        break;
    case ROW_ZERO:
        m_pZeroPage->InitialControls();
        // Its rows bind the widgets just built.
        m_pZeroPage->Build(*this, ROW_ZERO);
        connect(ui.m_ppushButton_zero_settings, &QAbstractButton::clicked, this,
                &CDeviceConfig::ZeroChannelSet);
        break;
    case ROW_RESOURCE:
        m_pResourcePage->InitialControls();
        break;
    case ROW_ATM:
        m_pAtmPage->InitialControls();
        break;
    default:
        break;
    }
}

// The stops belong in the destructor's body, which runs before the members and the base class are
// destroyed, so the pages they call still exist.
CDeviceConfig::~CDeviceConfig()
{
    // Callbacks of a flow test or a search would post to a dialog that is gone.
    StopFlowTests();
    StopFileSearches();
    m_pLogPage->StopSearch();
}

// The pages are added in the order of the list rows, the same order as the labels in HelpBanner,
// so a new page in the middle has to be entered in both places and among the row constants. The
// storage page is not a row of its own: it holds the disk logic and serves the HDD page.
void CDeviceConfig::DescribePages()
{
    auto pNetworkPage = std::make_unique<CNetworkPage>(
        m_shared,
        CNetworkPage::Device{m_struBasicCap, m_bNICSelect, m_bNoReboot, m_bNeedReboot,
                             [this] { return GetDeviceName(); }, [this] { return IsDeviceAddressIPv6(); }});
    // The raw pointer is taken now because the unique_ptr is moved into the frame further down, as
    // the fourth row, and is null after that. The move doesn't relocate the page, so the records
    // passed to the Status page stay where they are.
    m_pNetworkPage = pNetworkPage.get();
    // Built before its row: the Status page reads the bonding family's records into its copies.
    m_pStatusPage = &AddPage<CStatusPage>(m_shared, m_pNetworkPage->m_struBondingCfg,
                                          m_pNetworkPage->m_struMultiNetCardCfg);
    m_pGeneralPage = &AddPage<CGeneralPage>(m_shared, m_struBasicCap);
    // The start channel, the interface flag and the ability map are passed by reference because
    // GetFirstDeviceConfig fills them later. The question about the Files page is a function,
    // since that page is added only further down; it must not be asked before then.
    m_pChannelsPage = &AddPage<CChannelsPage>(
        m_shared,
        CChannelsPage::Device{m_iStartDChan, m_bNICSelect, m_mapDynChanAbility,
                              [this] { return GetDeviceName(); },
                              [this] { return Page(ROW_FILES).IsLoaded(); }, [this] { OnRefreshCamera(); }});
    AddPage(std::move(pNetworkPage));
    m_pAlarmPage = &AddPage<CAlarmPage>(
        m_shared, CAlarmPage::Device{m_struBasicCap, m_struAlarmCap, [this] { m_bNeedReboot = true; }});
    m_pUserPage = &AddPage<CDeviceUserPage>(m_shared, m_struBasicCap);
    m_pStoragePage = std::make_unique<CDeviceStoragePage>(
        m_shared,
        CDeviceStoragePage::Device{m_struBasicCap, m_bVersionFeature, m_iStartDChan, m_bNeedReboot,
                                   [this] { return GetDeviceName(); }, [this] { GetDeviceConfig_HDD(); },
                                   [this]
                                   {
                                       // Flow tests, the log search and the file searches are
                                       // stopped before close, because their callbacks would
                                       // otherwise arrive while the dialog goes away.
                                       StopNetworkFlowTest();
                                       StopFlowTests();
                                       m_pLogPage->StopSearch();
                                       StopFileSearches();
                                       close();
                                   }});
    // The HDD page takes its widgets and its host from the storage page, which is why the storage
    // page is created first.
    m_pHDDPage = &AddPage<CHDDPage>(m_pStoragePage->HDDWidgets(), m_pStoragePage->HDDHost());
    // LoadOnce is given only a flag and finds the row by comparing the flag's address with pFirst.
    // Without this link it would show the page without marking it as read.
    m_pHDDPage->Table().pFirst = &m_bFirstHDD;
    m_pExceptionPage = &AddPage<CExceptionPage>(m_shared, m_pAlarmPage->m_struAlarmOutCfg,
                                                m_pAlarmPage->m_struIPAlarmOutCfg);
    m_pFilePage = &AddPage<CDeviceFilePage>(m_shared, m_struBasicCap, [this] { return GetDeviceName(); });
    m_pFilePage->Table().pFirst = &m_bFirstFiles; // the Channels page asks whether Files was shown
    connect(m_pFilePage, &CRemoteFilePage::SetProgressChanged, this, &CDeviceConfig::SetProgressChanged);
    // The user ID, the type and the name are passed as functions, so the log page gets the current
    // value at each call. The type, for one, isn't known until the device record has been read.
    CRemoteLogPage::Host logHost{"CDeviceConfig",
                                 this,
                                 [this] { return m_lUserID; },
                                 [this] { return DeviceType(); },
                                 [this] { return GetDeviceName(); },
                                 true};
    m_pLogPage = &AddPage<CRemoteLogPage>(CRemoteLogPage::Widgets::Of(*m_pUi), std::move(logHost));
    connect(m_pLogPage, &CRemoteLogPage::SetProgressChanged, this, &CDeviceConfig::SetProgressChanged);
    m_pHolidayPage = &AddPage<CHolidayPage>(m_shared);
    m_pOtherPage =
        &AddPage<COtherPage>(m_shared, m_pNetworkPage->m_struDSTCfg, [this] { return DeviceType(); });
    m_pZeroPage = &AddPage<CZeroChannelPage>(m_shared);
    m_pResourcePage = &AddPage<CResourcePage>(m_shared);
    m_pAtmPage = &AddPage<CAtmPage>(m_shared);
    DescribeReport();
}

// Connects widgets that exist from the start, once per dialog. The RAID box is left out:
// ChangePagetoHDD connects it after the page has been filled.
void CDeviceConfig::ConnectSignals()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    connect(CloseButton(), &QAbstractButton::clicked, this, &CDeviceConfig::OnClose);
    connect(ui.m_pSaveBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ClickSaveBtn);
    connect(ui.m_pRebootBtn, &QAbstractButton::clicked, this, &CDeviceConfig::RebootDevice);
    connect(ui.m_pDefaultBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ResetDevice);
    connect(ui.m_pImportCfgBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ImportRemoteCfgFile);
    connect(ui.m_pExportCfgBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ExportRemoteCfgFile);
    connect(ui.m_pListWidget, &QListWidget::currentRowChanged, this, &CDeviceConfig::ClickDeviceConfigSlot);
    connect(ui.m_pAnalogChannelBtn, &QAbstractButton::clicked, this, &CDeviceConfig::SetAnalogChannel);
    connect(ui.m_pDigitalAddBtn, &QAbstractButton::clicked, this, &CDeviceConfig::AddIPC);
    connect(ui.m_pDigitalModifyBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ModifyIPC);
    connect(ui.m_pDigitalRemBtn, &QAbstractButton::clicked, this, &CDeviceConfig::DeleteIPC);
    // The signal belongs to the selection model, and a view without a model has none, hence the
    // test. If the view were given another model, this connection would have to be made again.
    if (ui.m_pAnalogView->selectionModel() != nullptr)
        connect(ui.m_pAnalogView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CDeviceConfig::SlotAnalogSelectionChanged);
    if (ui.m_pDigitalView->selectionModel() != nullptr)
        connect(ui.m_pDigitalView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CDeviceConfig::SlotDigitalSelectionChanged);
    connect(ui.pNTPBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ShowNTPSettingsDlg);
    connect(ui.pEmailBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ShowEmailSettingsDlg);
    connect(ui.m_pFtpBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowFtpSettingsDlg);
    connect(ui.m_pSnmpBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowSnmpSettingsDlg);
    connect(ui.m_pUPnPBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowUPnPSettingsDlg);
    connect(ui.pPPOEBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ShowPPPOESettingsDlg);
    connect(ui.pDDNSBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ShowDDNSSettingsDlg);
    connect(ui.pAdvanceBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ShowAdvanceSettingsDlg);
    connect(ui.m_pWifiBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ShowWifiSettingsDlg);
    connect(ui.m_pNetWorkModeComboBox, &QComboBox::currentIndexChanged, this,
            &CDeviceConfig::OnSlotNewWorkModeChanged);
    connect(ui.m_pBtnBonjour, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowBonjourDlg);
    connect(ui.m_pBtnQos, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowQosDlg);
    connect(ui.m_pBtnSOCKS, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowSocksDlg);
    connect(ui.m_pBtnHTTPS, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowHTTPSDlg);
    connect(ui.m_pBtnDST, &QAbstractButton::clicked, this, &CDeviceConfig::ShowDSTSettingsDlg);
    connect(ui.m_ppushButton_AlarmInActionSet, &QAbstractButton::clicked, this,
            &CDeviceConfig::ShowAlarmInActionDlg);
    // The string form of connect is matched at run time. If the signal or the slot is renamed,
    // this still compiles, and the mismatch shows only as a warning when the dialog is built.
    connect(ui.m_pComboboxAlarmInSchedule, SIGNAL(ShowDialog()), this, SLOT(OnShowAlarmInSchedule()));
    connect(ui.m_pComboboxAlarmOutSchedule, SIGNAL(ShowDialog()), this, SLOT(OnShowAlarmOutSchedule()));
    connect(ui.m_pcheckBox_AlarmInEnable, &QCheckBox::stateChanged, this, &CDeviceConfig::SetAlarmInState);
    connect(ui.m_pcomboBox_AlarmType, &QComboBox::currentIndexChanged, this,
            &CDeviceConfig::OnAlarmTypeChanged);
    connect(ui.m_pcheckBox_EnableAlarm, &QCheckBox::stateChanged, this, &CDeviceConfig::OnAlarmState);
    connect(ui.m_ppushButton_ActionSet, &QAbstractButton::clicked, this, &CDeviceConfig::OnActionSet);
    connect(ui.m_pcomboBox_AlarmInput, &QComboBox::currentIndexChanged, this,
            &CDeviceConfig::OnWirelessChanged);
    connect(ui.m_pUserAddBtn, &QAbstractButton::clicked, this, &CDeviceConfig::AddRemoteUser);
    connect(ui.m_pUserModifyBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ModifyRemoteUser);
    connect(ui.m_pUserRemoveBtn, &QAbstractButton::clicked, this, &CDeviceConfig::DeleteRemoteUser);
    connect(ui.m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CDeviceConfig::OnDoubleClicked);
    if (ui.m_pUserTreeView->selectionModel() != nullptr)
        connect(ui.m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CDeviceConfig::OnSelectionChanged);
    connect(ui.m_pNFSBtn, &QAbstractButton::clicked, this, &CDeviceConfig::NFSConfig);
    connect(ui.m_pHDDGroupBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ShowHDDGroupDlg);
    connect(ui.m_pHDDFromatBtn, &QAbstractButton::clicked, this, &CDeviceConfig::FormatHDD);
    connect(ui.m_pHDDModBtn, &QAbstractButton::clicked, this, &CDeviceConfig::ModifyHDD);
    connect(ui.m_pHDDTreeView, &QAbstractItemView::clicked, this, &CDeviceConfig::EnableHDDButton);
    connect(ui.m_pQuotaBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnQuotaBtnClick);
    connect(ui.m_pDrawFrameBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowDrawFrameQuota);
    connect(ui.m_pRaidConfigBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnRaidConfigBtnClick);
    connect(ui.m_pLogBackupBtn, &QAbstractButton::clicked, this, &CDeviceConfig::DeviceLogBackup);
    connect(ui.m_pHDDDeleteBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnDeleteHDD);
    connect(ui.m_pExceptioncheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CDeviceConfig::SetExceptionAlarmOutState);
    connect(ui.m_pFileBackupBtn, &QAbstractButton::clicked, this, &CDeviceConfig::BackupFile);
    connect(ui.m_pBtnExportPic, &QAbstractButton::clicked, this, &CDeviceConfig::OnExportPicture);
    connect(ui.m_ppushButton_Update, &QAbstractButton::clicked, this, &CDeviceConfig::UpgradeDevice);
    connect(ui.m_pBtnSet, &QAbstractButton::clicked, this, &CDeviceConfig::OnRemoteControlSet);
    connect(ui.m_pcomboBox_ExceptionType, &QComboBox::currentIndexChanged, this,
            &CDeviceConfig::GetExceptionType);
    connect(ui.m_pcomboBox_AlarmIn, &QComboBox::currentIndexChanged, this, &CDeviceConfig::GetAlarmIn);
    connect(ui.m_pcomboBox_AlarmOut, &QComboBox::currentIndexChanged, this, &CDeviceConfig::GetAlarmOut);
    connect(ui.m_pBtnBackupRemoteLog, &QAbstractButton::clicked, this,
            &CDeviceConfig::OnClickRemoteLogBackup);
    connect(ui.m_pSnapshotSearchBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnSnapshotSearchClick);
    connect(ui.m_pRecordFileRadio, &QAbstractButton::clicked, this, &CDeviceConfig::OnRecordFileRadioClick);
    connect(ui.m_pSnapshotFileRadio, &QAbstractButton::clicked, this,
            &CDeviceConfig::OnSnapshotFileRadioClick);
    connect(ui.m_pIPCNetCfgBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowIPCConfig);
    connect(ui.m_pIPCPasswordCfgBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowIPCPasswordCfg);
    connect(ui.m_pRefreshBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnRefreshCamera);
    connect(ui.m_pSnapshotFileList, &CTableView::ClickedBtn, this, &CDeviceConfig::OnSnapshotListClick);
    connect(ui.m_pcomboBox_StorageMode, &QComboBox::currentIndexChanged, this,
            &CDeviceConfig::OnShowStorageMode);
    connect(ui.m_pProManageBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnShowCustomProCfg);
    connect(ui.m_pSATASASConfigBtn, &QAbstractButton::clicked, this, &CDeviceConfig::OnESATAminiSASConfig);
}

// The frame's part of the widgets; each page prepares its own in InitialControls_<Page>.
void CDeviceConfig::InitialControls()
{
    // The rows skipped here get the same call from OpenPage when they are first visited.
    for (int iRow = 0; iRow < ROW_COUNT; ++iRow)
    {
        if (!IsBuiltOnVisit(iRow))
            EnsurePageForm(iRow);
    }
    m_pStoragePage->InitialControls();
    m_pFilePage->InitialControls();
    InitialControls_Log();
    m_pMaintenance =
        std::make_unique<CDeviceMaintenance>(m_shared, m_hDevice, [this] { return GetDeviceName(); });
}

// Puts the records, the results and the flags back to their start values. It reaches into the
// pages, so it must run after DescribePages.
void CDeviceConfig::InitialMembers()
{
    ResetPages();
    m_pAlarmPage->m_struIPAlarmOutCfg.Clear();
    CNetworkPage& network = *m_pNetworkPage;
    // Zero means success. A save or read result added to a page belongs in this list too, so that
    // it starts as success and not as a failure.
    for (int* pResult : {&m_pGeneralPage->m_iRetGeneral,
                         &m_pGeneralPage->m_iRetScale,
                         &m_pGeneralPage->m_iRetSync,
                         &m_pChannelsPage->m_iRetChannel,
                         &m_pChannelsPage->m_iRetIPCPassword,
                         &m_pChannelsPage->m_iRetIPCNetCfg,
                         &m_pChannelsPage->m_iRetCustomPro,
                         &network.m_iRetPoe,
                         &network.m_iRetNetwork,
                         &network.m_iRetNetwork2,
                         &network.m_iRetNetwork3,
                         &network.m_iRetRTSP,
                         &network.m_iRetBonjour,
                         &network.m_iRetQos,
                         &network.m_iRetSocks,
                         &network.m_iRetHTTPS,
                         &network.m_iRetNTP,
                         &network.m_iRetDST,
                         &network.m_iRetEmail,
                         &network.m_iRetFTP,
                         &network.m_iRetSNMP,
                         &network.m_iRetUPnP,
                         &m_pStoragePage->m_iRetDrawFrame,
                         &network.m_iRetDDNS,
                         &m_pAlarmPage->m_iRetAlarmIn,
                         &m_pAlarmPage->m_iRetAlarmIn2,
                         &m_pAlarmPage->m_iRetAlarmOut,
                         &m_pAlarmPage->m_iRetAlarmOut2,
                         &m_pAlarmPage->m_iRetOtherAlarm,
                         &m_pUserPage->m_iRetUser,
                         &m_pStoragePage->m_iRetHDD,
                         &m_pStoragePage->m_iRetESATA,
                         &m_pStoragePage->m_iRetStorageMode,
                         &m_pStoragePage->m_iRetNFS,
                         &m_pStoragePage->m_iRetHDDGroup,
                         &m_pExceptionPage->m_iRetException,
                         &m_pOtherPage->m_iRetOther,
                         &m_pHolidayPage->m_iRetHoliday,
                         &m_pZeroPage->m_iRetZero,
                         &m_pGeneralPage->m_iRetMenuOutput,
                         &m_pAtmPage->m_iRetAtm,
                         &network.m_iRetFtpSecond,
                         &network.m_iRetWifi,
                         &network.m_iRetWps,
                         &m_pStoragePage->m_iRetQuota,
                         &m_pAlarmPage->m_iRetAuxAlarm,
                         &network.m_iGetRetDDNS,
                         &network.m_iGetRetNTP,
                         &network.m_iGetRetEmail,
                         &network.m_iGetRetFTP,
                         &network.m_iGetRetFTPExt,
                         &network.m_iGetRetSNMP,
                         &network.m_iGetRetWifi,
                         &network.m_iGetRetWifiMode,
                         &network.m_iGetRetRTSP,
                         &network.m_iGetRetUPnP,
                         &network.m_iGetRetUPnPState,
                         &network.m_iGetRetDST,
                         &network.m_iGetRetBonjour,
                         &network.m_iGetRetQos,
                         &network.m_iGetRetHTTPS,
                         &network.m_iGetRetPoe})
        *pResult = 0;
    m_bNeedReboot = false;
    m_bRebooting = false;
    m_bNoReboot = false;
    m_bVersionFeature = false;
    m_pStoragePage->m_bType199 = false;
    m_bNICSelect = false;
    // True means not visited yet. LoadOnce lowers each flag once its page has been read and shown.
    for (bool* pFirst : {&m_bFirstHDD, &m_bFirstFiles})
        *pFirst = true;
    m_iStartDChan = 0;
    m_iAnalogChanNum = 0;
}

// Gives false when the job was cancelled or the device record couldn't be read. Results are taken
// over only after that test, so in both cases the dialog's members are unchanged. A refusal of the
// IP-channel block doesn't stop the opening; it is kept in m_bIPParaSupported.
bool CDeviceConfig::GetFirstDeviceConfig()
{
    // What the dialog reads before any page, as one job on copies: the results come back by value.
    struct First
    {
        bool bDevice = false;
        QDR_DEVICECFG_V40 device{};
        bool bIPPara = false;
        QDR_IPPARA_CFG ipPara{};
        std::map<int, Vexmira::CDynChannelCapability> mapAbilities;
        CAlarmPage::Outputs outputs;
        Vexmira::CBasicCapability basicCap;
        Vexmira::CAlarmCapability alarmCap;
    };
    using App = Vexmira::CRemoteConfigApp;
    std::optional<First> read = RunConfigJob(
        this, ReadWait(),
        [iUserID = m_lUserID, device = m_struDeviceCfg.working]
        {
            First first;
            first.device = device;
            const App app;
            first.bDevice =
                app.GetDeviceCfgV40(iUserID, Vexmira::ServiceBlock(&App::GetDeviceCfgV40, first.device)) == 0;
            // The number of IP channels to ask comes from the device record, so the job ends here
            // without it, and the caller sees bDevice false.
            if (!first.bDevice)
                return first;
            first.bIPPara =
                app.GetIPParaCfgV40(iUserID, Vexmira::ServiceBlock(&App::GetIPParaCfgV40, first.ipPara)) == 0;
            // Only the device's IP channels have a dynamic ability: one query per IP channel from the first
            // digital one, none on a device without IP channels.
            const int iStart = first.bIPPara ? static_cast<int>(first.ipPara.firstIpChannel) : 1;
            // With a first IP channel of 33 and a maximum of 4, channels 33 to 36 are asked; if
            // the block was refused, counting starts at 1. operator[] creates the entry that is
            // filled, so each asked channel has one even when its query fails.
            for (int j = 0; j < first.device.common.maxIpChannels; ++j)
            {
                int32_t iError = 0;
                Vexmira::CCapabilityApp::GetDynChannelAbility(first.mapAbilities[iStart + j], iError, iUserID,
                                                              iStart + j);
            }
            first.outputs = CAlarmPage::ReadOutputs(iUserID);
            int32_t iError = 0;
            Vexmira::CCapabilityApp::GetBasicCapability(first.basicCap, iError, iUserID);
            Vexmira::CCapabilityApp::GetAlarmAbility(first.alarmCap, iError, iUserID, {1});
            return first;
        });
    // Two cases are told apart here: no value at all for a cancelled job, and bDevice false for a
    // device that refused its record. The test order matters, since an empty optional must not be
    // dereferenced.
    if (!read || !read->bDevice)
        return false;
    m_struDeviceCfg.working = read->device;
    // The pair is made even when the block was refused, so the lines below have a block to work
    // on; m_bIPParaSupported tells the two cases apart.
    m_pIPParaCfg = std::make_unique<CRecordPair<QDR_IPPARA_CFG>>();
    m_pIPParaCfg->working = read->ipPara;
    m_bIPParaSupported = read->bIPPara;
    // The first digital channel is known before the channels are asked for their abilities.
    const QDR_IPPARA_CFG& ipChannels = m_pIPParaCfg->working;
    // This must follow the same rule as iStart in the job, because the keys of the ability map
    // were formed with it. Otherwise the lookup by first digital channel + slot would miss its
    // entry.
    m_iStartDChan = m_bIPParaSupported ? static_cast<int>(ipChannels.firstIpChannel) : 1;
    m_iAnalogChanNum = m_bIPParaSupported ? static_cast<int>(ipChannels.analogChannels) : 0;
    // One channel with a choice of interface is enough to set the flag for the whole device. The
    // loop doesn't clear it again.
    for (const auto& [iChannel, ability] : read->mapAbilities)
    {
        if (ability.chanNICConfig.NICSelect)
            m_bNICSelect = true;
        m_mapDynChanAbility[iChannel] = ability;
    }
    // The outputs and their holiday schedule share one outcome, so both marks get the same value.
    // The records are marked by the address of their working copy, which for the IP-channel block
    // means that the marking must come after the new pair was made.
    const bool bAlarmOuts = m_pAlarmPage->TakeOutputs(read->outputs);
    MarkReadByFrame(ROW_ALARM, m_pAlarmPage->m_struAlarmOutCfg.Working().data(), bAlarmOuts);
    MarkReadByFrame(ROW_ALARM, m_pAlarmPage->m_struAlarmOutHolidayCfg.Working().data(), bAlarmOuts);
    MarkReadByFrame(ROW_CHANNEL, m_pIPParaCfg->Working().data(), m_bIPParaSupported);
    // DeviceType reads the fetched copy, so the type test below gives the right answer only after
    // this call.
    m_struDeviceCfg.TakeFetched();
    m_pIPParaCfg->TakeFetched();
    m_struBasicCap = read->basicCap;
    m_struAlarmCap = read->alarmCap;
    if (Types().IsCameraRecorder(DeviceType()))
    {
        // The camera recorder gets banners without their second part. An empty second text
        // replaces the examples that the pages set when they were built, such as those about
        // analog cameras.
        SetHelpBanner(ROW_STATUS, tr("Display device information, "), QString());
        SetHelpBanner(ROW_GENERAL, tr("Configure general parameters of device "), QString());
        SetHelpBanner(ROW_CHANNEL, tr("Configure channel parameters of a device "), QString());
    }
    return true;
}

// Reads the device, fits the form and puts Status in front. The device is looked up again after
// the read because it may have gone while the job ran; false then tells the caller that there is
// nothing to show.
bool CDeviceConfig::ShowDeviceInfo()
{
    if (!GetFirstDeviceConfig())
        return false;
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_lUserID);
    if (hDevice.IsEmpty())
        return false;
    // This decides by the device type, the software version and the abilities, so it has to follow
    // the read.
    AdjustToDevice();
    m_pUi->m_pListWidget->setCurrentRow(ROW_STATUS);
    m_pUi->m_pStackedWidget->setCurrentIndex(ROW_STATUS);
    return true;
}

// A hidden item keeps its row number, so the row constants still match the stacked widget;
// removing the item would shift the rows after it. A row the list doesn't have is ignored.
void CDeviceConfig::SetRowHidden(int iRow, bool bHidden)
{
    if (QListWidgetItem* pItem = m_pUi->m_pListWidget->item(iRow))
        pItem->setHidden(bHidden);
}

// Works through the steps marked a to w. It expects a form fresh from set-up, since the widgets
// hidden by type are not shown again and step w appends to the box as it finds it.
void CDeviceConfig::AdjustToDevice()
{
    Ui::DeviceWndConfig& ui = *m_pUi;
    const Vexmira::CDeviceTypeSet& types = Types();
    const int iType = DeviceType();
    const bool bEncodeServer = iType == TYPE_ENCODE_SERVER;
    const bool bCameraRecorder = Vexmira::CDeviceTypeSet::IsCameraRecorder(iType);
    const Vexmira::CSoftwareCapability& software = m_struBasicCap.SoftwareCapability;
    // Both parts must be valid, or the software limits mean nothing. Steps p and r' then leave
    // their widgets alone, and step u' uses the device record.
    const bool bSoftware = m_struBasicCap.valid && software.valid;
    // Only the first channel entry is looked at. The test for an empty list has to stand before
    // front(), which needs at least one element.
    const auto alarmKinds = [this]
    {
        if (!m_struAlarmCap.valid || m_struAlarmCap.channelEntries.empty())
            return false;
        const Vexmira::CAlarmChannelEntryCapability& entry = m_struAlarmCap.channelEntries.front();
        return entry.PIRAlarm.valid || entry.wirelessAlarm.valid || entry.CallHelpAlarm.valid;
    };
    // a: the camera recorder has alarms only through an IP camera's outputs.
    if (bCameraRecorder)
    {
        bool bMapped = false;
        for (const QDR_IPALARMOUT_ENTRY& entry : m_pAlarmPage->m_struIPAlarmOutCfg.working.entries)
            bMapped = bMapped || entry.ipDevice != 0;
        // The row stays only when the IP-channel block was read and at least one output entry
        // names an IP device. Entries of 0, 0 and 3 keep it; all zeros hide it.
        SetRowHidden(ROW_ALARM, !(m_bIPParaSupported && bMapped));
    }
    else if (m_struDeviceCfg.working.common.alarmInCount == 0 &&
             m_struDeviceCfg.working.common.alarmOutCount == 0)
    {
        // A device without wired alarm inputs and outputs still keeps the page if it has a PIR,
        // wireless or emergency alarm. With a single input or output this branch isn't reached,
        // and the row stays visible.
        SetRowHidden(ROW_ALARM, !alarmKinds());
    }
    if (bCameraRecorder) // b
    {
        ui.m_pDefaultBtn->hide();
        ui.m_pImportCfgBtn->hide();
        ui.m_pExportCfgBtn->hide();
    }
    SetRowHidden(ROW_RESOURCE, !types.IsResourceUsageType(iType));       // c
    ui.m_pRefreshBtn->setVisible(types.IsCameraRefreshType(iType));      // d
    ui.m_pIPCNetCfgBtn->setVisible(types.IsIPCNetCfgType(iType));        // e
    ui.m_pIPCPasswordCfgBtn->setVisible(types.IsIPCPasswordType(iType)); // f
    SetRowHidden(ROW_HOLIDAY, !types.IsHolidayScheduleType(iType));      // g
    if (bCameraRecorder)                                                 // h
        SetRowHidden(ROW_OTHER, true);
    // The Status page is filled here because OpenPage has no case for its row.
    ShowDeviceInfo_Status();                                    // i
    m_bNoReboot = types.IsAdvancedVideoType(iType);             // j
    SetRowHidden(ROW_CHANNEL, !types.IsChannelPageType(iType)); // k
    SetRowHidden(ROW_ATM, !types.IsATMType(iType));             // l
    m_bVersionFeature =
        types.IsVersionFeatureType(m_struDeviceCfg.working.common.softwareVersion, iType); // m
    if (bEncodeServer)                                                                     // n
    {
        ui.m_plabel_COM->setVisible(true);
        ui.m_pcomboBox_COM->setVisible(true);
        // The box is emptied first, so only these two modes remain. Their values 3 and 4 differ
        // from the positions 0 and 1, so a reader of the box must use the item data and not the
        // index.
        ui.m_pcomboBox_Model->clear();
        ui.m_pcomboBox_Model->addItem(tr("PTZ Mode"), 3);
        ui.m_pcomboBox_Model->addItem(tr("Alarm Box Mode"), 4);
    }
    if (bEncodeServer) // o
    {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.label_3, ui.m_pcomboBox_RecordReplace, ui.label_4, ui.m_pcomboBox_MainScale, ui.label_6,
                 ui.m_pcomboBox_SubScale, ui.m_pMulticastLabel, ui.m_plineEdit_Multicast, ui.m_pMtuLabel,
                 ui.m_plineEdit_MTU, ui.label_15, ui.pPPOEBtn, ui.label_136, ui.m_pcomboBox_AlarmInStatus})
            pWidget->hide();
        ui.m_pcomboBox_NICType->setEnabled(false);
        ui.m_plineEdit_DeviceNumber->setEnabled(false);
    }
    // The scale fields go only when the device has stated that it can't scale. Without a valid
    // software ability they stay.
    if (bSoftware && !software.VideoOutScaleConfig) // p
    {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{ui.label_4, ui.m_pcomboBox_MainScale,
                                                                ui.label_6, ui.m_pcomboBox_SubScale})
            pWidget->hide();
    }
    if (bCameraRecorder) // q
    {
        ui.label_2->hide();
        ui.m_plineEdit_DeviceNumber->hide();
    }
    if (bEncodeServer) // r
    {
        ui.m_pNFSBtn->hide();
        ui.m_pHDDGroupBtn->hide();
        ui.m_pHDDModBtn->hide();
    }
    else if (bSoftware && software.MaxNetworkHDNum == 0 && software.NasNumber == 0 &&
             software.iSCSINum == 0) // r'
    {
        // All three counts must be zero to get here. A single network disk, NAS or iSCSI place
        // keeps the button.
        ui.m_pNFSBtn->hide();
    }
    if (bEncodeServer) // s
    {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.label_213, ui.line_32, ui.label_253, ui.m_pcomboBox_Updatefile, ui.m_ppushButton_Update,
                 ui.label_254, ui.m_pprogressBar_Update})
            pWidget->hide();
    }
    if (bEncodeServer) // t
    {
        // The list is replaced by three kinds whose values leave out 3: the item at position 2
        // carries 4. Position and value can't be turned into one another by adding 1.
        ui.m_pcomboBox_ExceptionType->clear();
        ui.m_pcomboBox_ExceptionType->addItem(tr("HDD Fault"), 1);
        ui.m_pcomboBox_ExceptionType->addItem(tr("Network Broken"), 2);
        ui.m_pcomboBox_ExceptionType->addItem(tr("Illegal Access"), 4);
    }
    // A stated count decides even when it is 0. The count in the device record is asked only when
    // there is no valid software ability.
    if (bSoftware) // u
        SetRowHidden(ROW_ZERO, software.ZeroChanNumber == 0);
    else // u'
        SetRowHidden(ROW_ZERO, m_struDeviceCfg.working.zeroChannels == 0);
    FillLogMajorTypes();                                                // v
    // The box isn't cleared, so the kinds the first channel supports are added behind the entries
    // it already has. If only the wireless alarm is supported, it is the one item added and still
    // carries 2.
    if (m_struAlarmCap.valid && !m_struAlarmCap.channelEntries.empty()) // w
    {
        const Vexmira::CAlarmChannelEntryCapability& entry = m_struAlarmCap.channelEntries.front();
        if (entry.PIRAlarm.valid)
            ui.m_pcomboBox_AlarmType->addItem(tr("Pir Alarm"), 1);
        if (entry.wirelessAlarm.valid)
            ui.m_pcomboBox_AlarmType->addItem(tr("Wireless Alarm"), 2);
        if (entry.CallHelpAlarm.valid)
            ui.m_pcomboBox_AlarmType->addItem(tr("Emergency Alarm"), 3);
    }
}

// The page's widgets are made sure of before the stack switches to them. If FollowRestart gives
// false the visit ends there: the page is in front, but nothing is read, and a page not yet loaded
// can be loaded on a later visit.
void CDeviceConfig::OpenPage(int iRow)
{
    EnsurePageForm(iRow);
    if (m_pUi->m_pStackedWidget->currentIndex() != iRow)
        m_pUi->m_pStackedWidget->setCurrentIndex(iRow);
    if (!FollowRestart())
        return;
    switch (iRow)
    {
    case ROW_GENERAL:
        ChangePagetoGeneral();
        break;
    case ROW_CHANNEL:
        ChangePagetoChannel();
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
    case ROW_HDD:
        ChangePagetoHDD();
        break;
    case ROW_EXCEPTION:
        ChangePagetoException();
        break;
    case ROW_FILES:
        ChangePagetoFiles();
        break;
    case ROW_LOG:
        ChangePagetoLog();
        break;
    case ROW_HOLIDAY:
        ChangePagetoHoliday();
        break;
    case ROW_OTHER:
        ChangePagetoOther();
        break;
    case ROW_ZERO:
        ChangePagetoZeroChannel();
        break;
    case ROW_RESOURCE:
        ChangePagetoResourceUsage();
        break;
    case ROW_ATM:
        ChangePagetoATM();
        break;
    default:
        break;
    }
}

// Reads and shows a page on its first visit only. The read comes first, then OnPageRead, the
// frame's ShowRecords and the page's own show. False is returned only for a cancelled read; the
// flag then stays true, so the next visit tries again.
bool CDeviceConfig::LoadOnce(bool& bFirst, bool (CDeviceConfig::*read)(), void (CDeviceConfig::*show)())
{
    if (!bFirst)
        return true;
    for (int iRow = 0; iRow < ROW_COUNT; ++iRow)
    {
        if (Page(iRow).pFirst == &bFirst)
        {
            // A cancelled read leaves the page unvisited.
            if (!(this->*read)())
            {
                OnUnreadPage(iRow);
                return false;
            }
            // An earlier cancelled read may have left the page disabled. That is undone before the
            // new values go into its widgets.
            OnPageRead(iRow);
            ShowRecords(iRow);
            (this->*show)();
            // The flag is lowered even when a record couldn't be read. The page is then disabled
            // below, and later visits return at the top without another read.
            bFirst = false;
            if (Page(iRow).ReadFailed())
                DisableUnreadPage(iRow);
            return true;
        }
    }
    (this->*show)();
    // Reached only when no row carries this flag. The page is then shown without a read.
    bFirst = false;
    return true;
}

// Greys the page, puts the failure into its banner and tells the operator. The old banner is saved
// only while the page is still enabled; on a second failure in a row the banner already holds the
// failure text, and saving that would lose the real one.
void CDeviceConfig::DisableUnreadPage(int iRow)
{
    QWidget* pPage = m_pUi->m_pStackedWidget->widget(iRow);
    // A page whose read was cancelled is read again on its next visit: its banner comes back then.
    if (pPage->isEnabled() && HelpBanner(iRow) != nullptr)
        m_mapUnreadBanners[iRow] = HelpBanner(iRow)->text();
    pPage->setEnabled(false);
    SetHelpBanner(iRow, tr("Read parameters failed."), QString());
    CBusinessInterfaceMgr::Instance()->ShowInformation(
        GetDeviceName() + QLatin1Char(' ') + tr("Read parameters failed."), this);
}

// Rows without a saved banner were not disabled and need nothing. An entry exists only for a row
// that has a banner label, so the label can be used without a test here. The entry is erased after
// use, so the next failure saves the banner afresh.
void CDeviceConfig::OnPageRead(int iRow)
{
    const auto it = m_mapUnreadBanners.find(iRow);
    if (it == m_mapUnreadBanners.end())
        return;
    m_pUi->m_pStackedWidget->widget(iRow)->setEnabled(true);
    HelpBanner(iRow)->setText(it->second);
    m_mapUnreadBanners.erase(it);
}

// VisitPage does the work. The return value is true in every case and says nothing about whether
// the read succeeded; the handlers of the other rows that call VisitPage do the same.
bool CDeviceConfig::ChangePagetoGeneral()
{
    VisitPage(ROW_GENERAL);
    return true;
}

bool CDeviceConfig::ChangePagetoChannel()
{
    VisitPage(ROW_CHANNEL);
    return true;
}

bool CDeviceConfig::ChangePagetoNetwork()
{
    VisitPage(ROW_NETWORK);
    return true;
}

bool CDeviceConfig::ChangePagetoAlarm()
{
    VisitPage(ROW_ALARM);
    return true;
}

// The user table was read when the dialog was built: the first visit only shows it.
bool CDeviceConfig::ChangePagetoUser()
{
    VisitPage(ROW_USER);
    return true;
}

// The two early returns let the last lines run only after the first successful load. That matters
// for the connection, because a second one would call OnRaidEnabled twice per change. After a
// cancelled read the flag is still set, and the next visit starts over.
bool CDeviceConfig::ChangePagetoHDD()
{
    if (!m_bFirstHDD)
        return true;
    if (!LoadOnce(m_bFirstHDD, &CDeviceConfig::GetDeviceConfig_HDD, &CDeviceConfig::ShowHDDStorageMode))
        return true;
    ShowDeviceInfo_HDD();
    // Connected after the page was filled, so that setting the box from the device's state isn't
    // taken for a change by the operator.
    connect(m_pUi->m_pcheckBoxRaid, &QCheckBox::stateChanged, this, &CDeviceConfig::OnRaidEnabled);
    return true;
}

bool CDeviceConfig::ChangePagetoException()
{
    VisitPage(ROW_EXCEPTION);
    return true;
}

// GetDeviceConfig_Files has nothing to read and returns true, so this load can't be cancelled.
// LoadOnce is still needed to show the page once and to lower the flag.
bool CDeviceConfig::ChangePagetoFiles()
{
    return LoadOnce(m_bFirstFiles, &CDeviceConfig::GetDeviceConfig_Files,
                    &CDeviceConfig::ShowDeviceInfo_File);
}

bool CDeviceConfig::ChangePagetoLog()
{
    VisitPage(ROW_LOG);
    return true;
}

bool CDeviceConfig::ChangePagetoHoliday()
{
    VisitPage(ROW_HOLIDAY);
    return true;
}

// The frame writes the holiday block as the page's row.
void CDeviceConfig::SaveDeviceInfo_Holiday() {}

void CDeviceConfig::OnSlotClickAction(const QModelIndex& index)
{
    m_pHolidayPage->EditRow(index);
}

bool CDeviceConfig::ChangePagetoOther()
{
    VisitPage(ROW_OTHER);
    return true;
}

bool CDeviceConfig::ChangePagetoZeroChannel()
{
    VisitPage(ROW_ZERO);
    return true;
}

bool CDeviceConfig::ChangePagetoResourceUsage()
{
    VisitPage(ROW_RESOURCE);
    return true;
}

bool CDeviceConfig::ChangePagetoATM()
{
    VisitPage(ROW_ATM);
    return true;
}

bool CDeviceConfig::GetDeviceConfig_General()
{
    m_pGeneralPage->Fetch();
    ReadRecords(ROW_GENERAL);
    return true;
}

void CDeviceConfig::ShowDeviceInfo_General()
{
    m_pGeneralPage->Show();
}

void CDeviceConfig::SetDeviceInfo_General()
{
    m_pGeneralPage->Read();
}

void CDeviceConfig::SaveDeviceInfo_General()
{
    m_pGeneralPage->Save();
}

bool CDeviceConfig::GetDeviceConfig_Channel()
{
    ReadRecords(ROW_CHANNEL);
    return true;
}

void CDeviceConfig::ShowDeviceInfo_Channel()
{
    m_pChannelsPage->Show();
}

// The page writes the working records while the operator acts.
void CDeviceConfig::SetDeviceInfo_Channel() {}

// Sends only the pending records of the single cameras. The IP-channel block has to be written
// before this, as OnRefreshCamera does with SavePage.
void CDeviceConfig::SaveDeviceInfo_Channel()
{
    m_pChannelsPage->Save();
}

void CDeviceConfig::SetAnalogChannel()
{
    m_pChannelsPage->SetAnalogChannel();
}

void CDeviceConfig::AddIPC()
{
    m_pChannelsPage->AddIPC();
}

void CDeviceConfig::ModifyIPC()
{
    m_pChannelsPage->ModifyIPC();
}

void CDeviceConfig::DeleteIPC()
{
    m_pChannelsPage->DeleteIPC();
}

// The items that lost their selection are not passed on. The page asks the view itself for what is
// selected now.
void CDeviceConfig::SlotAnalogSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    m_pChannelsPage->AnalogSelectionChanged(selected);
}

void CDeviceConfig::SlotDigitalSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    m_pChannelsPage->DigitalSelectionChanged(selected);
}

void CDeviceConfig::OnShowIPCConfig()
{
    m_pChannelsPage->OnShowIPCConfig();
}

void CDeviceConfig::OnShowIPCPasswordCfg()
{
    m_pChannelsPage->OnShowIPCPasswordCfg();
}

void CDeviceConfig::OnShowCustomProCfg()
{
    m_pChannelsPage->OnShowCustomProCfg();
}

// The Channels page's records written at once (a camera's address or password changed), then read
// again; a switched analog channel restarts the device, which is told here.
void CDeviceConfig::OnRefreshCamera()
{
    // A cancelled write leaves the page as the operator left it, nothing read again.
    m_bSaveCancelled = false;
    // The block goes out before each camera's own records. If this gives false nothing more is
    // sent, and the edits stay pending on the page.
    if (!SavePage(ROW_CHANNEL))
        return;
    m_pChannelsPage->Save();
    // Save returns nothing, so a cancelled wait shows only in this flag. That is why it is cleared
    // at the start: a value left from an earlier save would stop the refresh here.
    if (m_bSaveCancelled)
        return;
    if (m_bRebooting)
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Save settings successful. Device is rebooting now..."), this, false);
        // Lowered once the operator has been told, so a later refresh doesn't announce the same
        // restart again.
        m_bRebooting = false;
    }
    m_pChannelsPage->Refresh();
}

bool CDeviceConfig::GetDeviceConfig_Network()
{
    m_pNetworkPage->Fetch();
    ReadRecords(ROW_NETWORK);
    return true;
}

bool CDeviceConfig::GetDeviceConfig_Alarm()
{
    ReadRecords(ROW_ALARM);
    return true;
}

// ReadUsers gives 0 on success. The outcome goes to the caller and also into the mark of the User
// row, from which the frame knows whether the table is there.
bool CDeviceConfig::GetDeviceConfig_User()
{
    const int iResult = m_pUserPage->ReadUsers();
    MarkReadByFrame(ROW_USER, &m_pUserPage->m_struUserCfg.working, iResult == 0);
    return iResult == 0;
}

bool CDeviceConfig::GetDeviceConfig_HDD()
{
    // The storage page's ability queries run in the same job as the row's records. A false result
    // reaches LoadOnce, which leaves the page unvisited.
    return ReadRecords(ROW_HDD, m_pStoragePage->AbilitiesJob());
}

bool CDeviceConfig::GetDeviceConfig_Exception()
{
    ReadRecords(ROW_EXCEPTION);
    return true;
}

void CDeviceConfig::ShowDeviceInfo_Exception()
{
    m_pExceptionPage->Show();
}

// The index sent by the box is dropped, so the exception page has to look up the chosen type
// itself.
void CDeviceConfig::GetExceptionType(int)
{
    m_pExceptionPage->TypeChanged();
}

void CDeviceConfig::ShowExceptionAction(int iIndex)
{
    m_pExceptionPage->ShowAction(iIndex);
}

void CDeviceConfig::SetExceptionAlarmOutState()
{
    m_pExceptionPage->AlarmOutChecked();
}

void CDeviceConfig::SetDeviceInfo_Exception()
{
    m_pExceptionPage->Read();
}

void CDeviceConfig::SaveDeviceInfo_Exception()
{
    m_pExceptionPage->Save();
}

bool CDeviceConfig::GetDeviceConfig_Files()
{
    return true;
}

bool CDeviceConfig::GetDeviceConfig_Log()
{
    return true;
}

bool CDeviceConfig::GetDeviceConfig_Other()
{
    m_pOtherPage->Fetch();
    ReadRecords(ROW_OTHER);
    return true;
}

void CDeviceConfig::ShowDeviceInfo_Other()
{
    m_pOtherPage->Show();
}

void CDeviceConfig::COMChange()
{
    m_pOtherPage->COMChange();
}

void CDeviceConfig::ShowRS232Info(int iPort)
{
    m_pOtherPage->ShowRS232Info(iPort);
}

void CDeviceConfig::COMWorkModeChange()
{
    m_pOtherPage->COMWorkModeChange();
}

void CDeviceConfig::SetDeviceInfo_Other()
{
    m_pOtherPage->Read();
}

void CDeviceConfig::SaveDeviceInfo_Other()
{
    m_pOtherPage->Save();
}

void CDeviceConfig::OnEnableDSTChecked(int iState)
{
    m_pOtherPage->OnEnableDSTChecked(iState);
}

bool CDeviceConfig::GetDeviceConfig_Zero()
{
    ReadRecords(ROW_ZERO);
    return true;
}

void CDeviceConfig::ShowDeviceInfo_Zero()
{
    m_pZeroPage->Show();
}

void CDeviceConfig::SetDeviceInfo_Zero()
{
    m_pZeroPage->Read();
}

void CDeviceConfig::SaveDeviceInfo_Zero()
{
    m_pZeroPage->Save();
}

void CDeviceConfig::ZeroChannelSet()
{
    m_pZeroPage->SetOrder();
}

bool CDeviceConfig::GetDeviceConfig_ATM()
{
    ReadRecords(ROW_ATM);
    return true;
}

void CDeviceConfig::ShowDeviceInfo_ATM()
{
    m_pAtmPage->Show();
}

void CDeviceConfig::SetDeviceInfo_ATM()
{
    m_pAtmPage->Read();
}

void CDeviceConfig::SaveDeviceInfo_ATM()
{
    m_pAtmPage->Save();
}

void CDeviceConfig::OnSetATMEnable()
{
    m_pAtmPage->OnSetATMEnable();
}

void CDeviceConfig::OnInputModeChanged(int iIndex)
{
    m_pAtmPage->OnInputModeChanged(iIndex);
}

void CDeviceConfig::SetATMType(int iType)
{
    m_pAtmPage->SetATMType(iType);
}

void CDeviceConfig::OnATMTypeChanged(const QString& strType)
{
    m_pAtmPage->OnATMTypeChanged(strType);
}

void CDeviceConfig::OnClickPacketSet()
{
    m_pAtmPage->OnClickPacketSet();
}

void CDeviceConfig::OnClickTransactionSet()
{
    m_pAtmPage->OnClickTransactionSet();
}

void CDeviceConfig::OnClickChannelSet()
{
    m_pAtmPage->OnClickChannelSet();
}

bool CDeviceConfig::GetDeviceInfo_Usage()
{
    m_pResourcePage->Update();
    return true;
}

void CDeviceConfig::UpdateResourceUsage()
{
    m_pResourcePage->Update();
}

void CDeviceConfig::ShowDeviceInfo_Usage()
{
    m_pResourcePage->Show();
}

// Shows the send and receive rates of the two network cards. Events of other types are left
// without action.
void CDeviceConfig::customEvent(QEvent* pEvent)
{
    switch (static_cast<int>(pEvent->type()))
    {
    case VxEvent::MainCardFlow:
    case VxEvent::SecondCardFlow:
    {
        // Kept ahead of the first GetData call, because the event was filled on another thread.
        Vexmira::TakeHandedEvent(pEvent); // built on the SDK's thread
        const auto* pFlow = static_cast<CCustomEvent*>(pEvent);
        // One branch serves both cards, and this flag picks the pair of labels. Item 33 of the
        // event carries the send rate and item 34 the receive rate, so a main card event with 512
        // and 128 shows "Send: 512 kbps" and "Receive: 128 kbps" in the first pair.
        const bool bFirst = pEvent->type() == VxEvent::MainCardFlow;
        (bFirst ? m_pUi->m_pLan1FlowLable : m_pUi->m_pLan2FlowLable)
            ->setText(tr("Send: %1 kbps").arg(pFlow->GetData(33).toString()));
        (bFirst ? m_pUi->label_41 : m_pUi->label_42)
            ->setText(tr("Receive: %1 kbps").arg(pFlow->GetData(34).toString()));
        break;
    }
    default:
        break;
    }
}

// Enter, Return and Select save the settings and are not passed on, so QDialog doesn't press its
// default button for them. Other keys go to CBaseDialog.
void CDeviceConfig::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickSaveBtn();
        break;
    default:
        CBaseDialog::keyPressEvent(pEvent);
        break;
    }
}

void CDeviceConfig::StopFlowTests()
{
    m_pStatusPage->StopFlowTests();
}

void CDeviceConfig::ShowDeviceInfo_Status()
{
    m_pStatusPage->Show();
}

void CDeviceConfig::StopNetworkFlowTest()
{
    m_pStatusPage->StopNetworkFlowTest();
}

// The handle taken at construction is preferred, and the lookup by user ID is used only when that
// handle is empty. If both find nothing the name is empty, so callers that put it in front of a
// notice still work.
QString CDeviceConfig::GetDeviceName() const
{
    // Named while its login is broken too (a reboot).
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        !m_hDevice.IsEmpty()
            ? m_hDevice
            : Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_lUserID);
    if (hDevice.IsEmpty())
        return QString();
    // A handle that wasn't empty a moment ago can still fail when it is used, and then it throws.
    // The exception is caught here because slots call this method, and Qt doesn't support
    // exceptions that pass through its event loop.
    try
    {
        return LocalToQString(hDevice->GetName().c_str(), true);
    }
    catch (const Vexmira::CHandleException&)
    {
        return QString(); // the device went meanwhile
    }
}

// Unlike GetDeviceName this uses the lookup by user ID alone, so it gives false while that finds
// no device. False therefore covers an unknown address as well as one that isn't IPv6.
bool CDeviceConfig::IsDeviceAddressIPv6() const
{
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_lUserID);
    if (hDevice.IsEmpty())
        return false;
    try
    {
        return IsValidIPv6(LocalToQString(hDevice->GetAddress().c_str()));
    }
    catch (const Vexmira::CHandleException&)
    {
        return false; // the device went meanwhile
    }
}

// Read from the fetched copy, so an edit in the working copy can't change the type in the middle
// of a session. The value means something only after GetFirstDeviceConfig has taken the record.
int CDeviceConfig::DeviceType() const
{
    return m_struDeviceCfg.fetched.deviceType;
}

const Vexmira::CDeviceTypeSet& CDeviceConfig::Types()
{
    return *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
}

// The row is used as the index, so the labels must stand in the order of the row constants. The
// array is filled at each call, which picks up labels of pages built on a later visit. A row below
// 0 or from ROW_COUNT on gives nullptr.
QLabel* CDeviceConfig::HelpBanner(int iRow) const
{
    QLabel* const labels[ROW_COUNT] = {
        m_pUi->m_pStatusInfoLabel,  m_pUi->m_pGeneralInfoLabel,     m_pUi->m_pChannelInfoLabel,
        m_pUi->m_pNetworkInfoLabel, m_pUi->m_pAlarmInfoLabel,       m_pUi->m_pUserInfoLabel,
        m_pUi->m_pHddInfoLabel,     m_pUi->m_pExceptionInfoLabel,   m_pUi->m_pFileInfoLabel,
        m_pUi->m_pLogInfoLabel,     m_pUi->m_pHolidayInfoLabel,     m_pUi->m_pOtherInfoLabel,
        m_pUi->m_pZeroInfoLabel,    m_pUi->m_pResourceUseInfoLabel, m_pUi->m_pATMInfoLabel};
    return iRow >= 0 && iRow < ROW_COUNT ? labels[iRow] : nullptr;
}

void CDeviceConfig::SetHelpBanner(int iRow, const QString& strFirst, const QString& strSecond)
{
    if (QLabel* pLabel = HelpBanner(iRow))
        CDevicePage::SetHelpBanner(pLabel, strFirst, strSecond);
}

// pszText is the untranslated text. It is looked up in the "QObject" context, so callers must mark
// it for translation under that same context, or the log shows it untranslated.
void CDeviceConfig::AddConfigLog(Vexmira::OperationLogCode code, const char* pszText) const
{
    g_AddDeviceOperationLog(DeviceLSH(), code, QCoreApplication::translate("QObject", pszText));
}

// Gives -1 when no device is found for the user ID or when it goes during the call. AddConfigLog
// passes that value on, so the entry is still handed to the log.
int CDeviceConfig::DeviceLSH() const
{
    const Vexmira::CHandle<Vexmira::CDevice> hDevice =
        Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByUserID(m_lUserID);
    if (hDevice.IsEmpty())
        return -1;
    try
    {
        return hDevice->GetInfo()->LSH;
    }
    catch (const Vexmira::CHandleException&)
    {
        return -1; // the device went meanwhile
    }
}

#include "moc_CDeviceConfig.cpp"
