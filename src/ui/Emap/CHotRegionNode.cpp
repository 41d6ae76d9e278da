/*
 * Drives the marker that links to another map and keeps the alarmed hot spots of that map. They
 * are held twice, as names by LSH and as LSHs in arrival order; adding, removing and loading
 * change both, then refill the existing actions of the alarm menu. The zone must be set before the
 * alarm holder, because the holder is asked about the map the zone links to. Menu commands go to
 * the page and do nothing without one, while clicks and moves leave as signals.
 */
#include "CHotRegionNode.h"

#include "CEMapStreamAlarm.h"
#include "IEMapPage.h"
#include "InfoMgr/CHotZone.h"

#include <QMenu>

#include <algorithm>

namespace
{

// Menus read a single '&' as a shortcut mark.
QString MenuText(const QString& strText)
{
    // QString::replace works in place, so the caller's name is copied first. "Gate & Yard" becomes
    // "Gate && Yard", which the menu draws with one '&'.
    QString strMenu = strText;
    return strMenu.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

CHotRegionNode::CHotRegionNode(QGraphicsView* pView, QGraphicsItem* pParent) : CEMapMarker(pView, pParent)
{
    SetName(tr("HotRegion") + QStringLiteral(" 01"));
    SetIconType(0);
}

// Defined here because deleting the menus held by unique_ptr needs the complete QMenu type.
CHotRegionNode::~CHotRegionNode() = default;

QString CHotRegionNode::IconPathFor(int iType) const
{
    // The icon type is used directly as an index, so it must be 0 to 5. Type 0 gives
    // ":/images/eMap/map-link.png".
    static const char* const kIcons[] = {"map-link.png",   "map_edit.png",   "map_add.png",
                                         "map_delete.png", "modify_map.png", "Remove_Map.png"};
    return QStringLiteral(":/images/eMap/") + QLatin1String(kIcons[iType]);
}

int CHotRegionNode::GetHotZoneLSH() const
{
    const auto pHotZone = m_hHotZone.TryPin();
    return pHotZone ? pHotZone->GetInfo().LSH : 0;
}

int CHotRegionNode::GetLinkedMapLSH() const
{
    const auto pHotZone = m_hHotZone.TryPin();
    return pHotZone ? pHotZone->GetInfo().AssociatedEMapLSH : 0;
}

void CHotRegionNode::FillLinkedActions(const QString& strFiller, int iFillerData)
{
    // The number of actions stays as it is; only their text and data change. With alarms 4, 8, 15
    // in arrival order and two actions, the menu shows 15 and 8, while 4 stays in the list and
    // appears once one of the others is removed.
    const QList<QAction*> actions = m_pAlarmMenu->actions();
    qsizetype iEntry = m_alarmLSHs.size() - 1;
    for (QAction* pAction : actions)
    {
        if (iEntry >= 0)
        {
            const int iLSH = m_alarmLSHs[iEntry--];
            pAction->setText(MenuText(m_alarmMap.value(iLSH)) + QStringLiteral("  ") + tr("Alarm"));
            pAction->setData(iLSH);
        }
        else
        {
            pAction->setText(strFiller);
            pAction->setData(iFillerData);
        }
    }
}

void CHotRegionNode::AddLinkedAlarm(int iHotSpotLSH, const QString& strHotSpotName)
{
    const QList<QAction*> actions = m_pAlarmMenu->actions();
    for (const QAction* pAction : actions)
    {
        // A hot spot the menu already shows keeps its place and its text.
        if (pAction->data().isValid() && pAction->data().toInt() == iHotSpotLSH)
        {
            return;
        }
    }
    m_alarmMap[iHotSpotLSH] = strHotSpotName;
    m_alarmLSHs.append(iHotSpotLSH);
    FillLinkedActions(QString(), -1);
    SetAlarmOn(true);
}

void CHotRegionNode::RemoveLinkedAlarm(int iHotSpotLSH, const QString&)
{
    m_alarmLSHs.removeOne(iHotSpotLSH);
    m_alarmMap.remove(iHotSpotLSH);
    FillLinkedActions(QString(), -1);
    // The mark goes off only with the last hot spot; until then the refilled menu shows those that
    // remain.
    if (m_alarmMap.isEmpty())
    {
        SetAlarmOn(false);
        m_pAlarmMenu->hide();
    }
    update();
}

void CHotRegionNode::SetStreamAlarm(CEMapStreamAlarm* pHolder)
{
    m_pHolder = pHolder;
    if (pHolder == nullptr)
    {
        return;
    }
    QMap<int, QString> linked;
    pHolder->CollectLinkedAlarms(GetLinkedMapLSH(), linked);
    m_alarmMap = linked;
    // Ascending LSHs; the list fills newest (last) first, so it is read back to front.
    m_alarmLSHs = linked.keys();
    std::reverse(m_alarmLSHs.begin(), m_alarmLSHs.end());
    // For LSHs 3, 7, 9 the reversed list is 9, 7, 3, and filling from its end shows 3, 7, 9. The
    // second reversal restores ascending order, so a later arrival is appended at the end and
    // comes first in the menu.
    FillLinkedActions(QString(15, QLatin1Char(' ')), -1);
    std::reverse(m_alarmLSHs.begin(), m_alarmLSHs.end());
    SetAlarmOn(!linked.isEmpty());
}

void CHotRegionNode::Reset()
{
    hide();
    SetSelected(false);
    m_hHotZone = {};
    const QList<QAction*> actions = m_pAlarmMenu->actions();
    for (QAction* pAction : actions)
    {
        pAction->setText(QString());
        pAction->setData(0);
    }
}

void CHotRegionNode::ModifyHotRegion()
{
    if (Page() != nullptr)
    {
        Page()->OnClickModHotRegion();
    }
}

void CHotRegionNode::DeleteHotRegion()
{
    if (Page() != nullptr)
    {
        // The page gets no index with this call, so it has to know by itself which markers are
        // meant. The edit menu and the multiple-selection menu both end here.
        Page()->OnClickDeleteHotRegion();
    }
}

void CHotRegionNode::HotRegionAlarmOnTimer()
{
    Blink();
}

void CHotRegionNode::OnGotoMap()
{
    if (Page() != nullptr)
    {
        Page()->OnGotoLinkMap();
    }
}

void CHotRegionNode::OnClearHotRegionAlarm()
{
    if (Page() != nullptr)
    {
        Page()->ClearLinkedMapAlarm(GetLinkedMapLSH());
        SetAlarmOn(false);
    }
}

void CHotRegionNode::EmitClicked(bool bCtrlInEdit)
{
    emit SingleClickHotRegion(GetIndex(), bCtrlInEdit);
}

void CHotRegionNode::EmitWritePos(double x, double y)
{
    emit WriteHotRegionPosToDB(GetIndex(), x, y);
}

void CHotRegionNode::EmitDoubleClicked()
{
    emit SignalDBClicked();
}

void CHotRegionNode::OnViewRelease()
{
    emit SingleGotoLinkMap();
}

QMenu* CHotRegionNode::ViewMenu()
{
    if (m_pViewMenu == nullptr)
    {
        m_pViewMenu = std::make_unique<QMenu>();
        connect(m_pViewMenu->addAction(tr("Go to map")), &QAction::triggered, this,
                &CHotRegionNode::OnGotoMap);
        m_pClearAlarmAction = m_pViewMenu->addAction(tr("Clear Alarm"));
        connect(m_pClearAlarmAction, &QAction::triggered, this, &CHotRegionNode::OnClearHotRegionAlarm);
    }
    // The menu is built once but this state is set on each call, so ask for the menu again each
    // time it is to be shown.
    m_pClearAlarmAction->setEnabled(IsAlarmOn());
    return m_pViewMenu.get();
}

QMenu* CHotRegionNode::EditMenu()
{
    if (m_pEditMenu == nullptr)
    {
        m_pEditMenu = std::make_unique<QMenu>();
        connect(m_pEditMenu->addAction(tr("Modify")), &QAction::triggered, this,
                &CHotRegionNode::ModifyHotRegion);
        connect(m_pEditMenu->addAction(tr("Delete")), &QAction::triggered, this,
                &CHotRegionNode::DeleteHotRegion);
    }
    return m_pEditMenu.get();
}

QMenu* CHotRegionNode::MultiMenu()
{
    if (m_pMultiMenu == nullptr)
    {
        m_pMultiMenu = std::make_unique<QMenu>();
        connect(m_pMultiMenu->addAction(tr("Delete")), &QAction::triggered, this,
                &CHotRegionNode::DeleteHotRegion);
    }
    return m_pMultiMenu.get();
}
