#include "CResourcePage.h"

#include "Pages/Config/DevicePages/ui_DeviceWndConfig.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTimer>

namespace DevcfgResourcePage
{

constexpr int FAILED_POLL_FACTOR = 5;

} // namespace DevcfgResourcePage

CResourcePage::CResourcePage(DeviceConfigShared& shared) : CDevicePage("Resource", shared)
{
    SetHelpBanner(Form().m_pResourceUseInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Network Resource Usage."), QString());
    m_pTimer = new QTimer(m_shared.pDialog);
    connect(m_pTimer, &QTimer::timeout, this, &CResourcePage::Update);
    connect(Form().m_pStackedWidget, &QStackedWidget::currentChanged, this, &CResourcePage::OnStackChanged);
}

void CResourcePage::SetPollInterval(int iMs)
{
    s_iPollMs = iMs > 0 ? iMs : 1000;
}

int CResourcePage::PollInterval()
{
    return s_iPollMs;
}

void CResourcePage::Show()
{
    Update();
    m_pTimer->start();
}

void CResourcePage::Update()
{
    using namespace DevcfgResourcePage;
    const bool bFailed =
        m_shared.pApp->GetBandwidthInfo(
            m_shared.lUserID,
            Vexmira::ServiceBlock(&Vexmira::CRemoteConfigApp::GetBandwidthInfo, m_struNetUsingInfo)) != 0;
    m_pTimer->setInterval(s_iPollMs * (bFailed ? FAILED_POLL_FACTOR : 1));
    const QDR_NET_USING_INFO& usage = m_struNetUsingInfo;
    const auto shown = [](uint32_t nKbps) {
        return QString::number(nKbps / 1024.0, 'f', 2) +
               QCoreApplication::translate("CDeviceConfig", " Mbps");
    };
    Ui::DeviceWndConfig& ui = Form();
    ui.m_plabel_Preview->setText(shown(usage.previewKbps));
    ui.m_plabel_Playback->setText(shown(usage.playbackKbps));
    ui.m_plabel_IPCModule->setText(shown(usage.ipcModuleKbps));
}

// Coming back, the figures are read at once rather than an interval later; the interval is the one
// the read chose.
void CResourcePage::OnStackChanged(int iIndex)
{
    if (Table().pFirst == nullptr || *Table().pFirst)
        return;
    if (iIndex != Table().iRow)
    {
        m_pTimer->stop();
        return;
    }
    Update();
    if (!m_pTimer->isActive())
        m_pTimer->start();
}
