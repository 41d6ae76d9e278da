/*
 * Drives a camera marker on the map: its icon, alarm list, popup preview and context menus. Alarm
 * texts arrive either pushed through UpdateAlarmList or read from the alarm holder by the marker's
 * camera handle, and both ways end in FillAlarmActions. The overridden hooks pass clicks and moves
 * on as this class's signals, while modifying, deleting and clearing from the menus are handed to
 * the page. Camera and preview manager have to be set before alarms can be looked up or a video
 * opened.
 */
#include "CCameraNode.h"

#include "CEMapStreamAlarm.h"
#include "IEMapPage.h"
#include "IEMapPreviewMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CStream.h"

#include <QMenu>

CCameraNode::CCameraNode(QGraphicsView* pView, QGraphicsItem* pParent) : CEMapMarker(pView, pParent)
{
    // Set here because a virtual call made from the CEMapMarker constructor would not yet reach
    // this class's IconPathFor.
    SetName(tr("Camera01"));
    SetIconType(0);
}

CCameraNode::~CCameraNode() = default;

// iType indexes the table directly and must lie between 0 and 5; 2, for example, gives
// ":/images/eMap/camera_red.png".
QString CCameraNode::IconPathFor(int iType) const
{
    static const char* const kIcons[] = {"camera.png",      "camera_bg.png",     "camera_red.png",
                                         "camera_blue.png", "camera_yellow.png", "camera_gray.png"};
    return QStringLiteral(":/images/eMap/") + QLatin1String(kIcons[iType]);
}

void CCameraNode::SetPreviewMgr(IEMapPreviewMgr* pMgr)
{
    // Null is ignored, so a manager once set stays until Reset drops it.
    if (pMgr != nullptr)
    {
        m_pPreviewMgr = pMgr;
    }
}

void CCameraNode::FillAlarmActions(const QStringList& alarms, const QString& strFiller)
{
    const QList<QAction*> actions = m_pAlarmMenu->actions();
    const auto iCount = alarms.size();
    for (qsizetype i = 0; i < actions.size(); ++i)
    {
        // Counts back from the end of the list. With texts A, B, C, D and three entries, the
        // entries take indexes 3, 2 and 1 and show D, C, B; A is not shown. With A alone, the
        // first entry shows A and the others the filler.
        actions[i]->setText(i < iCount ? alarms[iCount - 1 - i] : strFiller);
    }
}

void CCameraNode::UpdateAlarmList(const QStringList& alarms)
{
    FillAlarmActions(alarms, QString());
    if (!alarms.isEmpty())
    {
        SetAlarmOn(true);
    }
    else
    {
        // An empty list also closes the menu, which may be open with entries that have just been
        // blanked.
        SetAlarmOn(false);
        m_pAlarmMenu->hide();
    }
}

// SetStream has to come first, since the alarms are looked up by m_hStream. A null holder is
// stored too, but leaves the texts and the alarm state as they are.
void CCameraNode::SetStreamAlarm(CEMapStreamAlarm* pHolder)
{
    m_pHolder = pHolder;
    if (pHolder == nullptr)
    {
        return;
    }
    QStringList alarms;
    pHolder->GetAlarms(m_hStream, alarms);
    FillAlarmActions(alarms, QString(15, QLatin1Char(' ')));
    if (!alarms.isEmpty())
    {
        SetAlarmOn(true);
    }
}

void CCameraNode::ClearAlarm()
{
    SetAlarmOn(false);
    // The holder is held by a QPointer, which turns null when the holder is destroyed, hence the
    // test at each use.
    if (m_pHolder != nullptr)
    {
        m_pHolder->ClearAlarms(m_hStream);
    }
}

// Reads the holder again instead of relying on the texts already in the menu. Without alarms no
// menu opens, and without a preview manager the entries are filled but not shown.
void CCameraNode::ShowAlarm()
{
    QStringList alarms;
    if (m_pHolder != nullptr)
    {
        m_pHolder->GetAlarms(m_hStream, alarms);
    }
    if (alarms.isEmpty())
    {
        return;
    }
    FillAlarmActions(alarms, QString(15, QLatin1Char(' ')));
    if (m_pPreviewMgr != nullptr)
    {
        PopupAlarmMenu();
    }
}

void CCameraNode::Reset()
{
    m_pPreviewMgr = nullptr;
    hide();
    SetSelected(false);
    m_iRow = -1;
    m_hStream = {};
    m_hHotSpot = {};
    FillAlarmActions({}, QString());
    ClearAlarm();
}

void CCameraNode::ShowVideo()
{
    QPointF at;
    int iWidth = 0;
    int iHeight = 0;
    // Both a manager and an anchor position are needed. Width and height are fetched only because
    // GetPopupAnchor returns them; toPoint rounds, so (10.6, 20.4) becomes (11, 20).
    if (m_pPreviewMgr != nullptr && GetPopupAnchor(at, iWidth, iHeight))
    {
        m_pPreviewMgr->StartToPreview(this, at.toPoint());
    }
}

void CCameraNode::AlarmOnTimer()
{
    Blink();
}

// Goes through the page and does not call ClearAlarm itself; a marker without a page does nothing.
void CCameraNode::OnClearAlarm()
{
    if (Page() != nullptr)
    {
        Page()->ClearHotspotAlarm();
    }
}

void CCameraNode::ModifyHotSpot()
{
    if (Page() != nullptr)
    {
        Page()->on_m_pBtnModifyCamera_clicked();
    }
}

void CCameraNode::DeleteHotSpot()
{
    if (Page() != nullptr)
    {
        Page()->on_m_pRemoveHotspot_clicked();
    }
}

void CCameraNode::EmitClicked(bool bCtrlInEdit)
{
    emit SingleClicked(GetIndex(), bCtrlInEdit);
}

void CCameraNode::EmitWritePos(double x, double y)
{
    emit WriteCameraPosToDB(GetIndex(), x, y);
}

void CCameraNode::EmitDoubleClicked()
{
    emit SignalDBClicked();
}

void CCameraNode::OnViewDoubleClick()
{
    ShowVideo();
}

// Built at the first request and kept for later ones. The menu owns its actions, so the two raw
// action pointers stay valid as long as m_pViewMenu does.
QMenu* CCameraNode::ViewMenu()
{
    if (m_pViewMenu == nullptr)
    {
        m_pViewMenu = std::make_unique<QMenu>();
        connect(m_pViewMenu->addAction(tr("Preview")), &QAction::triggered, this, &CCameraNode::ShowVideo);
        m_pShowAlarmAction = m_pViewMenu->addAction(tr("Show Alarm History"));
        connect(m_pShowAlarmAction, &QAction::triggered, this, &CCameraNode::ShowAlarm);
        m_pClearAlarmAction = m_pViewMenu->addAction(tr("Clear Alarm"));
        connect(m_pClearAlarmAction, &QAction::triggered, this, &CCameraNode::OnClearAlarm);
    }
    // Set at each request, because the kept menu would otherwise show the alarm state of an
    // earlier opening.
    m_pShowAlarmAction->setEnabled(IsAlarmOn());
    m_pClearAlarmAction->setEnabled(IsAlarmOn());
    return m_pViewMenu.get();
}

QMenu* CCameraNode::EditMenu()
{
    if (m_pEditMenu == nullptr)
    {
        m_pEditMenu = std::make_unique<QMenu>();
        connect(m_pEditMenu->addAction(tr("Modify")), &QAction::triggered, this, &CCameraNode::ModifyHotSpot);
        connect(m_pEditMenu->addAction(tr("Delete")), &QAction::triggered, this, &CCameraNode::DeleteHotSpot);
    }
    return m_pEditMenu.get();
}

// Offers deletion only, through the same slot as the edit menu.
QMenu* CCameraNode::MultiMenu()
{
    if (m_pMultiMenu == nullptr)
    {
        m_pMultiMenu = std::make_unique<QMenu>();
        connect(m_pMultiMenu->addAction(tr("Delete")), &QAction::triggered, this,
                &CCameraNode::DeleteHotSpot);
    }
    return m_pMultiMenu.get();
}
