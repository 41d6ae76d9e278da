#include "CResourcePage.h"

#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Public/OffGuiThread.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTimer>

#include <utility>

namespace DevcfgResourcePage
{

constexpr int FAILED_POLL_FACTOR = 5;

} // namespace DevcfgResourcePage

CResourcePage::CResourcePage(DeviceConfigShared& shared) : CDevicePage("Resource", shared)
{
    m_pTimer = new QTimer(m_shared.pDialog);
    connect(m_pTimer, &QTimer::timeout, this, &CResourcePage::Update);
    connect(Form().m_pStackedWidget, &QStackedWidget::currentChanged, this, &CResourcePage::OnStackChanged);
}

void CResourcePage::InitialControls()
{
    SetHelpBanner(Form().m_pResourceUseInfoLabel,
                  QCoreApplication::translate("CDeviceConfig", "Network Resource Usage."), QString());
    Form().m_plabel_Dist_RW->hide();
    Form().m_plabel_NetDiskRW->hide();
}

void CResourcePage::SetPollInterval(int iMs)
{
    s_iPollMs = iMs > 0 ? iMs : 1000;
}

int CResourcePage::PollInterval()
{
    return s_iPollMs;
}

// The first read's answer sets the interval after it; until then the poll ticks at the plain one.
void CResourcePage::Show()
{
    Update();
    m_pTimer->start(s_iPollMs);
}

void CResourcePage::Update()
{
    // A device slower than the interval gets no second read while the first is out.
    if (m_poll.IsPending())
        return;
    m_poll = RunInBackground(
        [iUserID = m_shared.lUserID]
        {
            using App = Vexmira::CRemoteConfigApp;
            QDR_NET_USING_INFO usage{};
            const bool bRead =
                App().GetBandwidthInfo(iUserID, Vexmira::ServiceBlock(&App::GetBandwidthInfo, usage)) == 0;
            return std::make_pair(bRead, usage);
        },
        [this](const std::pair<bool, QDR_NET_USING_INFO>& polled) { OnPolled(polled.first, polled.second); });
}

void CResourcePage::OnPolled(bool bRead, const QDR_NET_USING_INFO& read)
{
    using namespace DevcfgResourcePage;
    m_pTimer->setInterval(s_iPollMs * (bRead ? 1 : FAILED_POLL_FACTOR));
    if (bRead)
        m_struNetUsingInfo = read;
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
