#include "CStatusPage.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Public/CCustomEvent.h"
#include "Public/HandOff.h"
#include "Public/OffGuiThread.h"
#include "Public/UiUtilities.h"

#include <quadrel/Quadrel.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cstring>
#include <mutex>
#include <utility>

// One showing's flow tests: the callbacks' user data. The page clears the target under the lock before
// its tests are stopped or it goes, so a report in flight never reaches a dialog that is gone; a test
// the worker starts after the showing ended is stopped by the worker itself.
struct CStatusPage::Showing
{
    std::mutex mutex;
    QObject* pTarget = nullptr;
    std::array<int32_t, 2> aiHandles{-1, -1};
};

namespace DevcfgStatusPage
{

constexpr uint32_t BONDED_INTERFACE = 0x80000000u; // the card index of the bonded cards
constexpr uint32_t FLOW_INTERVAL = 10;
constexpr int SENT_ROLE = 33;
constexpr int RECEIVED_ROLE = 34;

void PostFlow(void* pUser, QEvent::Type type, const QDR_FLOW_INFO* pInfo)
{
    auto* pShowing = static_cast<CStatusPage::Showing*>(pUser);
    if (pShowing == nullptr || pInfo == nullptr)
        return;
    std::lock_guard lock(pShowing->mutex);
    if (pShowing->pTarget == nullptr)
        return;
    auto* pEvent = new CCustomEvent(type);
    pEvent->SetData(QString::number(pInfo->sendRate), SENT_ROLE);
    pEvent->SetData(QString::number(pInfo->receiveRate), RECEIVED_ROLE);
    // Complete before it is marked: the dialog takes the mark before it reads the figures.
    Vexmira::PostHandedEvent(pShowing->pTarget, pEvent);
}

void FlowTestCallBackLan1(int32_t, QDR_FLOW_INFO* pInfo, void* pUser)
{
    PostFlow(pUser, VxEvent::MainCardFlow, pInfo);
}

void FlowTestCallBackLan2(int32_t, QDR_FLOW_INFO* pInfo, void* pUser)
{
    PostFlow(pUser, VxEvent::SecondCardFlow, pInfo);
}

QDR_FLOW_TEST_PARAM FlowParam(uint32_t nCard)
{
    QDR_FLOW_TEST_PARAM param{};
    param.size = sizeof(param);
    param.card = nCard;
    param.interval = FLOW_INTERVAL;
    return param;
}

// What the worker read and started, for the GUI thread.
struct FlowStart
{
    QDR_NETWORK_BONDING bonding{};
    QDR_NETCFG_MULTI cards{};
    std::array<bool, 2> abStarted{false, false};
};

// On a worker: starts one test for the showing and keeps its handle there, or stops it again when the
// showing has ended meanwhile. True when the device started it.
bool StartFlow(const std::shared_ptr<CStatusPage::Showing>& pShowing, int32_t lUserID, size_t nRow,
               uint32_t nCard, QDR_FLOWTEST_CALLBACK pfnCallback)
{
    QDR_FLOW_TEST_PARAM param = FlowParam(nCard);
    const int32_t iHandle = QDR_StartNetworkFlowTest(lUserID, &param, pfnCallback, pShowing.get());
    if (iHandle < 0)
        return false;
    {
        std::lock_guard lock(pShowing->mutex);
        if (pShowing->pTarget != nullptr)
        {
            pShowing->aiHandles[nRow] = iHandle;
            return true;
        }
    }
    QDR_StopNetworkFlowTest(iHandle);
    return false;
}

// On a worker: the bonding family's records (failed reads leave the zeroed blocks: not bonded, not two
// cards), then the tests, the second card's first.
FlowStart ReadAndStart(const std::shared_ptr<CStatusPage::Showing>& pShowing, int32_t lUserID)
{
    FlowStart start;
    const Vexmira::CRemoteConfigApp app;
    app.GetNetExtCfg(lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetNetExtCfg, start.bonding));
    app.GetBondingCfg(lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetBondingCfg, start.cards));
    if (start.bonding.enable != 0)
    {
        start.abStarted[0] = StartFlow(pShowing, lUserID, 0, BONDED_INTERFACE, FlowTestCallBackLan1);
        return start;
    }
    if (start.cards.cardCount == 2)
        start.abStarted[1] = StartFlow(pShowing, lUserID, 1, 1, FlowTestCallBackLan2);
    start.abStarted[0] = StartFlow(pShowing, lUserID, 0, 0, FlowTestCallBackLan1);
    return start;
}

} // namespace DevcfgStatusPage

CStatusPage::CStatusPage(DeviceConfigShared& shared, CRecordPair<QDR_NETWORK_BONDING>& bonding,
                         CRecordPair<QDR_NETCFG_MULTI>& cards)
    : CDevicePage("Status", shared), m_bonding(bonding), m_cards(cards)
{
    Table().pFirst = nullptr; // nothing to read: shown by the dialog's first show
    Ui::DeviceWndConfig& ui = Form();
    for (QLineEdit* pEdit :
         {ui.m_plineEdit_DeviceType, ui.m_plineEdit_ChannelNumber, ui.m_plineEdit_HDDNumber,
          ui.m_plineEdit_AlarmInNumber, ui.m_plineEdit_AlarmOutNumber})
        pEdit->setEnabled(false);
    SetHelpBanner(ui.m_pStatusInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Display device information, "),
                  QCoreApplication::translate("CDeviceConfig",
                                              "including device type, channel number, HDD number, etc."));
}

CStatusPage::~CStatusPage()
{
    StopFlowTests();
}

bool CStatusPage::IsBondingDevice() const
{
    return Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsBondingType(
        m_shared.deviceCfg.fetched.deviceType);
}

void CStatusPage::Show()
{
    using namespace DevcfgStatusPage;
    Ui::DeviceWndConfig& ui = Form();
    const QDR_DEVICECFG_V40& deviceCfg = m_shared.deviceCfg.working;
    const QDR_DEVICE_PARAM& device = deviceCfg.common;
    ui.m_plineEdit_DeviceType->setText(
        FixedTextToQString(deviceCfg.deviceTypeName, sizeof(deviceCfg.deviceTypeName)));
    ui.m_plineEdit_ChannelNumber->setText(QString::number(device.analogChannels));
    ui.m_plineEdit_HDDNumber->setText(QString::number(device.diskCount));
    ui.m_plineEdit_AlarmInNumber->setText(QString::number(device.alarmInCount));
    ui.m_plineEdit_AlarmOutNumber->setText(QString::number(device.alarmOutCount));
    const auto* pSerial = reinterpret_cast<const char*>(device.serialNumber);
    ui.m_plineEdit_SerialNumber->setText(QString::fromLatin1(
        pSerial, static_cast<qsizetype>(::strnlen(pSerial, sizeof(device.serialNumber)))));
    ui.m_plabel_Version->setText(QString::fromStdString(
        Vexmira::CRemoteConfigApp::FormatVersion(device.softwareVersion, device.softwareBuildDate)));
    ui.m_plabel_EncodeVersion->setText(QString::fromStdString(
        Vexmira::CRemoteConfigApp::FormatVersionShort(device.dspVersion, device.dspBuildDate)));
    ui.m_plabel_PanelVersion->setText(QStringLiteral("V%1").arg(static_cast<uint>(device.panelVersion)));
    ui.m_plabel_HardwareVersion->setText(
        QStringLiteral("0x%1").arg(static_cast<uint>(device.hardwareVersion), 0, 16));

    // One row for the bonded interface, else a row per card of the first two. The records are read and
    // the tests started on a worker; a test that cannot start leaves its row hidden.
    if (IsBondingDevice())
    {
        for (QWidget* pWidget : {ui.label_37, ui.m_pLan2FlowLable, ui.label_42})
            pWidget->hide();
        StartFlowTests();
    }
    else
    {
        for (QWidget* pWidget : {ui.label_36, ui.m_pLan1FlowLable, ui.label_37, ui.m_pLan2FlowLable})
            pWidget->hide();
    }

    if (Vexmira::CDeviceTypeSet::IsCameraRecorder(m_shared.deviceCfg.fetched.deviceType))
    {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.label_7, ui.m_plineEdit_ChannelNumber, ui.label_8, ui.m_plineEdit_HDDNumber, ui.label_12,
                 ui.m_plineEdit_AlarmInNumber, ui.label_9, ui.m_plineEdit_AlarmOutNumber, ui.label_28,
                 ui.m_plabel_PanelVersion, ui.label_29, ui.m_plabel_HardwareVersion, ui.label_27,
                 ui.m_plabel_EncodeVersion})
            pWidget->hide();
    }
}

void CStatusPage::StartFlowTests()
{
    using namespace DevcfgStatusPage;
    StopFlowTests();
    auto pShowing = std::make_shared<Showing>();
    pShowing->pTarget = m_shared.pDialog;
    m_pShowing = pShowing;
    m_start =
        RunInBackground([pShowing, lUserID = m_shared.lUserID] { return ReadAndStart(pShowing, lUserID); },
                        [this](const FlowStart& start) { ShowFlowRows(start); });
}

void CStatusPage::ShowFlowRows(const DevcfgStatusPage::FlowStart& start)
{
    Ui::DeviceWndConfig& ui = Form();
    // The Network page shows these where the capability does not list them; what the operator changed
    // there meanwhile stays.
    if (!m_bonding.Differs())
        m_bonding.working = start.bonding;
    if (!m_cards.Differs())
        m_cards.working = start.cards;
    if (start.bonding.enable != 0)
    {
        ui.label_36->setText(QCoreApplication::translate("CDeviceConfig", "bonding:"));
    }
    else
    {
        ui.label_36->setText(QCoreApplication::translate("CDeviceConfig", "LAN1:"));
        if (start.cards.cardCount == 2)
        {
            for (QWidget* pWidget : {ui.label_37, ui.m_pLan2FlowLable, ui.label_42})
                pWidget->show();
            if (!start.abStarted[1])
            {
                ui.label_37->hide();
                ui.m_pLan2FlowLable->hide();
            }
        }
    }
    if (!start.abStarted[0])
    {
        ui.label_36->hide();
        ui.m_pLan1FlowLable->hide();
    }
}

bool CStatusPage::IsStarting() const
{
    return m_start.IsPending();
}

void CStatusPage::StopNetworkFlowTest()
{
    if (IsBondingDevice())
        StopFlowTests();
}

void CStatusPage::StopFlowTests()
{
    m_start.Cancel();
    std::shared_ptr<Showing> pShowing = std::exchange(m_pShowing, nullptr);
    if (pShowing == nullptr)
        return;
    std::array<int32_t, 2> aiHandles{-1, -1};
    {
        std::lock_guard lock(pShowing->mutex);
        pShowing->pTarget = nullptr;
        aiHandles = std::exchange(pShowing->aiHandles, {-1, -1});
    }
    if (aiHandles[0] < 0 && aiHandles[1] < 0)
        return;
    // The showing stays until the device has stopped reporting to it.
    RunInBackground(
        [pShowing, aiHandles]
        {
            for (const int32_t iHandle : aiHandles)
            {
                if (iHandle >= 0)
                    QDR_StopNetworkFlowTest(iHandle);
            }
        },
        [] {})
        .Detach();
}
