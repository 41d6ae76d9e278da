#include "CStatusPage.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Pages/Config/DevicePages/ui_DeviceWndConfig.h"
#include "Public/CCustomEvent.h"
#include "Public/HandOff.h"
#include "Public/UiUtilities.h"

#include <quadrel/Quadrel.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <cstring>

namespace DevcfgStatusPage
{

constexpr uint32_t BONDED_INTERFACE = 0x80000000u; // the card index of the bonded cards
constexpr uint32_t FLOW_INTERVAL = 10;
constexpr int SENT_ROLE = 33;
constexpr int RECEIVED_ROLE = 34;

void PostFlow(void* pDialog, QEvent::Type type, const QDR_FLOW_INFO* pInfo)
{
    if (pDialog == nullptr || pInfo == nullptr)
        return;
    auto* pEvent = new CCustomEvent(type);
    pEvent->SetData(QString::number(pInfo->sendRate), SENT_ROLE);
    pEvent->SetData(QString::number(pInfo->receiveRate), RECEIVED_ROLE);
    // Complete before it is marked: the dialog takes the mark before it reads the figures.
    Vexmira::PostHandedEvent(static_cast<QObject*>(pDialog), pEvent);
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

    // One row for the bonded interface, else a row per card of the first two; the second card's test
    // starts first. A test that cannot start leaves its row hidden.
    if (IsBondingDevice())
    {
        // Failed reads leave the zeroed blocks: not bonded, not two cards.
        Vexmira::CRemoteConfigApp& app = *m_shared.pApp;
        app.GetNetExtCfg(m_shared.lUserID,
                         Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetNetExtCfg, m_bonding.working));
        app.GetBondingCfg(m_shared.lUserID,
                          Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetBondingCfg, m_cards.working));
        const QDR_NETWORK_BONDING& bonding = m_bonding.working;
        const QDR_NETCFG_MULTI& cards = m_cards.working;
        for (QWidget* pWidget : {ui.label_37, ui.m_pLan2FlowLable, ui.label_42})
            pWidget->hide();
        QObject* pDialog = m_shared.pDialog;
        if (bonding.enable != 0)
        {
            m_struFlowTestLan1 = FlowParam(BONDED_INTERFACE);
            ui.label_36->setText(QCoreApplication::translate("CDeviceConfig", "bonding:"));
        }
        else
        {
            m_struFlowTestLan1 = FlowParam(0);
            ui.label_36->setText(QCoreApplication::translate("CDeviceConfig", "LAN1:"));
            if (cards.cardCount == 2)
            {
                for (QWidget* pWidget : {ui.label_37, ui.m_pLan2FlowLable, ui.label_42})
                    pWidget->show();
                m_struFlowTestLan2 = FlowParam(1);
                m_aiFlowHandle[1] = QDR_StartNetworkFlowTest(m_shared.lUserID, &m_struFlowTestLan2,
                                                             FlowTestCallBackLan2, pDialog);
                if (m_aiFlowHandle[1] < 0)
                {
                    ui.label_37->hide();
                    ui.m_pLan2FlowLable->hide();
                }
            }
        }
        m_aiFlowHandle[0] =
            QDR_StartNetworkFlowTest(m_shared.lUserID, &m_struFlowTestLan1, FlowTestCallBackLan1, pDialog);
        if (m_aiFlowHandle[0] < 0)
        {
            ui.label_36->hide();
            ui.m_pLan1FlowLable->hide();
        }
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

void CStatusPage::StopNetworkFlowTest()
{
    if (IsBondingDevice())
        StopFlowTests();
}

void CStatusPage::StopFlowTests()
{
    for (int32_t& iHandle : m_aiFlowHandle)
    {
        if (iHandle >= 0)
            QDR_StopNetworkFlowTest(iHandle);
        iHandle = -1;
    }
}
