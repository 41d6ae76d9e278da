// The Resource page: the device's network resource usage. A poll is a device call on the GUI thread,
// so the frame runs it only while the page shows, and after a read that failed the next one waits
// five intervals.
#include "CDeviceConfig.h"

#include "ui_DeviceWndConfig.h"

#include <QStackedWidget>
#include <QTimer>

namespace DevcfgUsagePage
{

constexpr int FAILED_POLL_FACTOR = 5;

} // namespace DevcfgUsagePage

void CDeviceConfig::InitialControls_Usage()
{
    using namespace DevcfgUsagePage;
    SetHelpBanner(ROW_RESOURCE, tr("Network Resource Usage."), QString());
}

// A failed read keeps the figures of the last one (0.00 before the first).
void CDeviceConfig::UpdateResourceUsage()
{
    using namespace DevcfgUsagePage;
    const bool bFailed = m_pRemoteConfigApp->GetBandwidthInfo(
                             m_lUserID, Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetBandwidthInfo,
                                                              m_usage.struNetUsingInfo)) != 0;
    if (m_pUsageTimer != nullptr)
        m_pUsageTimer->setInterval(UsagePollInterval() * (bFailed ? FAILED_POLL_FACTOR : 1));
    const QDR_NET_USING_INFO& usage = m_usage.struNetUsingInfo;
    const auto shown = [](uint32_t nKbps) { return QString::number(nKbps / 1024.0, 'f', 2) + tr(" Mbps"); };
    m_pUi->m_plabel_Preview->setText(shown(usage.previewKbps));
    m_pUi->m_plabel_Playback->setText(shown(usage.playbackKbps));
    m_pUi->m_plabel_IPCModule->setText(shown(usage.ipcModuleKbps));
}

// The frame starts and stops the poll with the page; coming back, the figures are read at once rather
// than an interval later.
void CDeviceConfig::ShowDeviceInfo_Usage()
{
    connect(m_pUi->m_pStackedWidget, &QStackedWidget::currentChanged, this,
            [this](int iIndex)
            {
                if (iIndex == ROW_RESOURCE)
                    UpdateResourceUsage();
            });
}
