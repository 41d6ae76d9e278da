/*
 * Puts the wall canvas into a scroll area and connects it with the shared registry of monitor
 * widgets. Calls that name a monitor look its widget up by id in CMonitorWidgetMgr, the same
 * instance the canvas uses; the selection lives in the canvas's selector. As the registry is
 * shared, ClearScene and SetOperateMode reach the registered widgets whichever scene shows them.
 * The canvas's signals are re-emitted unchanged.
 */
#include "ui/TvWall/TvwallScene.h"

#include "ui/TvWall/TvwallSceneReal.h"
#include "ui/TvWall/TvwallSceneSelector.h"

#include "Public/CSingleton.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"

#include <QGridLayout>
#include <QScrollBar>

#include <map>

namespace Wallux
{

namespace
{

CMonitorWidgetMgr& SceneWidgets()
{
    return *Vexmira::CSingleton<CMonitorWidgetMgr>::GetInstance();
}

} // namespace

TvwallScene::TvwallScene(QWidget* pParent) : QScrollArea(pParent)
{
    setObjectName(QStringLiteral("TvwallScene"));
    // The container follows the viewport but not below the canvas's minimum size, and that is what
    // brings the scroll bars.
    setWidgetResizable(true);
    setAcceptDrops(true);
    m_pContainer = new QWidget(this);
    m_pContainer->setObjectName(QStringLiteral("TvwallSceneContainer"));
    auto* pLayout = new QGridLayout(m_pContainer);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCanvas = new TvwallSceneReal(m_pContainer);
    pLayout->addWidget(m_pCanvas, 0, 0);
    setWidget(m_pContainer);
    // Needs the container and the canvas, since it sizes both.
    SetDisplayScale(0);

    connect(m_pCanvas, &TvwallSceneReal::MonitorDropSignal, this, &TvwallScene::MonitorDropSignal);
    connect(m_pCanvas, &TvwallSceneReal::OperatorSceneMonitorAreaClick, this,
            &TvwallScene::OperatorSceneMonitorAreaClick);
    connect(m_pCanvas, &TvwallSceneReal::MonitorRegionRightMenuClick, this,
            &TvwallScene::MonitorRegionRightMenuClick);
    connect(m_pCanvas, &TvwallSceneReal::UnSelectMonitor, this, &TvwallScene::UnSelect);
    connect(m_pCanvas, &TvwallSceneReal::SigSelectRubberBand, this, &TvwallScene::SigSelectRubberBand);
}

void TvwallScene::ClearScene()
{
    // Only the selector is told; unlike UnSelectAll, this emits no UnSelect.
    m_pCanvas->GetSelector()->Clear();
    SceneWidgets().ResetAll();
}

bool TvwallScene::AddMonitor(const MONITORINFO_ID& id, QWidget* pWidget, QWidget* pParent)
{
    // The cast gives null for a null pointer as well as for a widget that is no Monitor.
    auto* pMonitor = qobject_cast<Monitor*>(pWidget);
    if (pMonitor == nullptr)
        return false;
    QWidget* pTarget = pParent != nullptr ? pParent : m_pCanvas;
    // Adopt wires the monitor but does not move it; SetParentIfChanged does. One already under its
    // target keeps the wiring it has.
    if (pMonitor->parentWidget() != pTarget)
        m_pCanvas->Adopt(pMonitor);
    pMonitor->SetParentIfChanged(pTarget);
    pMonitor->SetMonitorInfo(id);
    pMonitor->show();
    // An id that is taken keeps its first widget.
    if (!SceneWidgets().IsRegistered(id))
        SceneWidgets().RegisterNormalMonitor(id, pMonitor);
    return true;
}

Monitor* TvwallScene::NewPoolCell()
{
    Monitor* pMonitor = SceneWidgets().CreatePoolMonitor(m_pCanvas);
    // Wired here because AddMonitor, finding the canvas already as parent, would skip it.
    m_pCanvas->Adopt(pMonitor);
    return pMonitor;
}

MONITORINFO_ID TvwallScene::GetCurrentMonitorID() const
{
    if (QWidget* pCurrent = m_pCanvas->GetSelector()->GetCurrentWidget())
        return TvwallSceneSelector::IdOf(pCurrent);
    return {};
}

QWidget* TvwallScene::GetCurrentMonitorWidget() const
{
    // Answers with the widget registered for the current id, which is null when the id is unknown.
    Monitor* pMonitor = nullptr;
    return SceneWidgets().FindMonitorWidget(GetCurrentMonitorID(), pMonitor) ? pMonitor : nullptr;
}

void TvwallScene::UnSelectAll()
{
    m_pCanvas->GetSelector()->Clear();
    emit UnSelect();
}

void TvwallScene::SetOperateMode(int iMode, bool bShowClose)
{
    std::map<MONITORINFO_ID, Monitor*> mapWidgets;
    SceneWidgets().GetAllMonitorWidgets(mapWidgets);
    for (const auto& [id, pMonitor] : mapWidgets)
    {
        if (pMonitor == nullptr)
            continue;
        pMonitor->SetMenuEnabled(iMode);
        pMonitor->SetCloseButtonVisible(bShowClose);
    }
    m_pCanvas->SetOperateMode(iMode);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

bool TvwallScene::SetMonitorOperateMode(const MONITORINFO_ID& id, int iMode, bool bShowClose)
{
    Monitor* pMonitor = nullptr;
    if (!SceneWidgets().FindMonitorWidget(id, pMonitor) || pMonitor == nullptr)
        return false;
    pMonitor->SetMenuEnabled(iMode);
    pMonitor->SetCloseButtonVisible(bShowClose);
    // The mode belongs to the whole canvas, so the rubber band changes for all although one
    // monitor is named; an unknown id changes nothing.
    m_pCanvas->SetOperateMode(iMode);
    return true;
}

void TvwallScene::RefreshMonitorName(const MONITORINFO_ID& id)
{
    Monitor* pMonitor = nullptr;
    if (SceneWidgets().FindMonitorWidget(id, pMonitor) && pMonitor != nullptr)
        pMonitor->RefreshTitle();
}

void TvwallScene::UpdateScene()
{
    m_pCanvas->update();
}

void TvwallScene::GetSelectedMonitors(std::vector<MONITORINFO_ID>& vecOut) const
{
    std::vector<QWidget*> vecWidgets;
    m_pCanvas->GetSelector()->GetSelectedWidgets(vecWidgets);
    // Appended: entries already in vecOut stay.
    for (QWidget* pWidget : vecWidgets)
        vecOut.push_back(TvwallSceneSelector::IdOf(pWidget));
}

void TvwallScene::SetDisplayScale(int iScale)
{
    const int iSize = iScale == 0   ? TvwallSceneReal::SIZE_SCALE_0
                      : iScale == 1 ? TvwallSceneReal::SIZE_SCALE_1
                                    : TvwallSceneReal::SIZE_SCALE_2;
    m_pContainer->setGeometry(0, 0, iSize, iSize);
    m_pCanvas->SetCanvasSize(iSize);
    viewport()->update();
}

} // namespace Wallux
