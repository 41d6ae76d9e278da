/*
 * Draws a marker of fixed size on the map picture and keeps its centre at the same relative spot
 * when the map is zoomed. Position changes pass through itemChange, which clamps them to the
 * picture, records the centre as fractions of its size and starts the delayed save;
 * ParentItemSizeChanged turns the fractions back into a position. The alarm badge blinks on the
 * scene's shared clock, which FollowClock joins and leaves as the alarm state or the scene
 * changes. Mouse events end in virtual hooks that derived classes fill in.
 */
#include "CEMapMarker.h"

#include "CEMapBlinkClock.h"
#include "EmapItemTypes.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>

namespace
{

const QString kBadge = QStringLiteral(":/images/ControlPanel/AlarmEvent.png");
const QString kBadgeBlink = QStringLiteral(":/images/ControlPanel/AlarmEventBlink.png");

} // namespace

CEMapMarker::CEMapMarker(QGraphicsView* pView, QGraphicsItem* pParent)
    : QGraphicsObject(pParent), m_pAlarmMenu(std::make_unique<QMenu>()), m_pView(pView),
      m_pSaveTimer(new QTimer(this))
{
    m_pSaveTimer->setSingleShot(true);
    connect(m_pSaveTimer, &QTimer::timeout, this, &CEMapMarker::SavePos);
    m_pAlarmMenu->addAction(QString(15, QLatin1Char(' ')));
    m_pAlarmMenu->addAction(QString());
    m_pAlarmMenu->addAction(QString());
    setFlag(ItemIsMovable);
    // Qt reports position changes to itemChange only with this flag; without it nothing would be
    // clamped, recorded or saved.
    setFlag(ItemSendsGeometryChanges);
    setFlag(ItemIgnoresTransformations);
    setCacheMode(DeviceCoordinateCache);
}

CEMapMarker::~CEMapMarker()
{
    // The clock would go on ticking for a marker that never left. The base destructor no longer
    // reaches this class's itemChange, so leaving has to happen here.
    FollowClock(false);
}

void CEMapMarker::SetEditMode(bool bEdit)
{
    m_bEditMode = bEdit;
    update();
}

void CEMapMarker::SetName(const QString& strName)
{
    m_strName = strName;
    // Rich text would load what an <img> in the name points at: the name is shown as text only.
    setToolTip(QStringLiteral("<qt>") + strName.toHtmlEscaped() + QStringLiteral("</qt>"));
    update();
}

void CEMapMarker::SetIndex(int iIndex)
{
    if (iIndex >= 0)
    {
        m_iIndex = iIndex;
    }
}

void CEMapMarker::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    update();
}

void CEMapMarker::SetMultiSelected(bool bMulti)
{
    m_bMultiSelected = bMulti;
}

void CEMapMarker::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void CEMapMarker::SetStoredColor(int32_t iStored)
{
    SetColor(iStored == -1 ? DefaultColor() : QColor::fromRgb(static_cast<QRgb>(iStored)));
}

void CEMapMarker::SetIconType(int iType)
{
    m_iIconType = iType;
    // Types outside 0 to 5 show the picture of type 0, though GetIconType still returns the number
    // given. IconPathFor is pure virtual, so this must not run from this class's constructor.
    m_strIconPath = IconPathFor(iType >= 0 && iType <= 5 ? iType : 0);
    update();
}

bool CEMapMarker::SetPage(IEMapPage* pPage)
{
    m_pPage = pPage;
    return true;
}

void CEMapMarker::SetPosSaveEnabled(bool bEnabled)
{
    m_bSaveEnabled = bEnabled;
}

bool CEMapMarker::GetPopupAnchor(QPointF& point, int& iWidth, int& iHeight) const
{
    QGraphicsItem* pParent = parentItem();
    if (pParent == nullptr)
    {
        return false;
    }
    iWidth = m_iWidth;
    iHeight = m_iHeight;
    if (m_pView == nullptr)
    {
        return false;
    }
    // The scene position already includes the map's zoom, so the marker's own unzoomed width is
    // added after the mapping. The anchor is the top right corner.
    QPointF scenePoint = pParent->mapToScene(pos());
    scenePoint.rx() += m_iWidth;
    point = m_pView->viewport()->mapToGlobal(QPointF(m_pView->mapFromScene(scenePoint)));
    return true;
}

QRectF CEMapMarker::boundingRect() const
{
    return QRectF(0, 0, m_iWidth, m_iHeight);
}

QRect CEMapMarker::BadgeRect() const
{
    return QRect(3 * m_iWidth / 4, 0, m_iWidth / 4, m_iHeight / 4);
}

QPainterPath CEMapMarker::shape() const
{
    // At 90 × 80 with a band of 20, the hit area is the band from y 60 down and the icon box from
    // x 22 to 67, y 5 to 60.
    const int w = m_iWidth;
    const int h = m_iHeight;
    const int b = m_iLabelHeight;
    QPainterPath path;
    path.addRect(0, h - b, w, b);
    path.addRect(w / 4, b / 4, w / 2, h - b - b / 4);
    if (m_bAlarmOn)
    {
        path.addRect(BadgeRect());
    }
    return path.simplified();
}

QPixmap CEMapMarker::CachedPixmap(const QString& strPath, const QSize& size)
{
    // Without a size the key ends in -1x-1, which keeps the unscaled picture apart from the scaled
    // ones.
    const QString strKey = QStringLiteral("emap:%1:%2x%3").arg(strPath).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    if (QPixmapCache::find(strKey, &pixmap))
    {
        return pixmap;
    }
    pixmap = QPixmap(strPath);
    if (size.isValid() && !pixmap.isNull())
    {
        pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmapCache::insert(strKey, pixmap);
    return pixmap;
}

void CEMapMarker::paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const int w = m_iWidth;
    const int h = m_iHeight;
    const int b = m_iLabelHeight;
    if (!m_bEditMode && m_bAlarmOn)
    {
        pPainter->drawPixmap(3 * w / 4 - 7, h / 4 - 19,
                             CachedPixmap(m_bBlinkPhase ? kBadgeBlink : kBadge, QSize(26, 22)));
    }
    const QColor colour = m_color.isValid() ? m_color : DefaultColor();
    if (m_bSelected)
    {
        for (const QPoint& at : {QPoint(w / 4, h / 4), QPoint(3 * w / 4 - 4, h / 4),
                                 QPoint(3 * w / 4 - 4, h - b - 4), QPoint(w / 4, h - b - 4)})
        {
            pPainter->fillRect(QRect(at, QSize(4, 4)), colour);
        }
    }
    const QPixmap icon = CachedPixmap(m_strIconPath);
    pPainter->drawPixmap(w / 2 - icon.width() / 2 + 1, h / 4 + (h - b - h / 4) / 2 - icon.height() / 2 - 2,
                         icon);
    QFont font;
    font.setBold(true);
    font.setPointSize(11);
    pPainter->setFont(font);
    pPainter->setPen(colour);
    const QString strText = QFontMetrics(font).elidedText(m_strName, Qt::ElideRight, w);
    pPainter->drawText(QRect(0, h - b, w, b), Qt::AlignCenter, strText);
}

void CEMapMarker::SavePos()
{
    // A direct call may come while the timer still runs; stopping it avoids a second write of the
    // same position.
    m_pSaveTimer->stop();
    if (m_bSaveEnabled)
    {
        EmitWritePos(pos().x(), pos().y());
    }
}

void CEMapMarker::ParentItemSizeChanged(double dScale)
{
    QGraphicsItem* pParent = parentItem();
    if (pParent == nullptr || !(dScale > 0))
    {
        return;
    }
    const QRectF parentRect = pParent->boundingRect();
    // setPos runs itemChange, which may clamp the position. With tracking off the stored fractions
    // stay as they were, so repeated zooming does not make the marker drift.
    m_bTrackRelative = false;
    // A centre at 0.25 of a map 1000 wide, at scale 2, gives x = 250 - 90 / 2 / 2 = 227.5.
    setPos(parentRect.width() * m_dRelX - m_iWidth / dScale / 2,
           parentRect.height() * m_dRelY - m_iHeight / dScale / 2);
    m_bTrackRelative = true;
}

void CEMapMarker::SetAlarmOn(bool bOn)
{
    if (m_bAlarmOn != bOn)
    {
        // The badge is part of shape(), so the scene must hear of the change before the flag
        // flips.
        prepareGeometryChange();
        m_bAlarmOn = bOn;
    }
    FollowClock(bOn);
    update();
}

void CEMapMarker::FollowClock(bool bFollow)
{
    if (bFollow == m_bFollowingClock)
    {
        return;
    }
    CEMapBlinkClock* pClock = CEMapBlinkClock::Of(scene());
    // Without a scene there is no clock. The flag stays unset, so itemChange can try again once
    // the marker enters a scene.
    if (pClock == nullptr)
    {
        return;
    }
    m_bFollowingClock = bFollow;
    if (bFollow)
    {
        connect(pClock, &CEMapBlinkClock::Tick, this, &CEMapMarker::Blink, Qt::UniqueConnection);
        pClock->Subscribe(this);
    }
    else
    {
        disconnect(pClock, &CEMapBlinkClock::Tick, this, &CEMapMarker::Blink);
        pClock->Unsubscribe(this);
    }
}

void CEMapMarker::Blink()
{
    m_bBlinkPhase = !m_bBlinkPhase;
    if (!m_bEditMode && m_bAlarmOn)
    {
        // The badge picture is larger than BadgeRect: at 90 × 80 it covers x 60 to 86 and y 1 to
        // 23, and the widened area of x 59 to 97 and y -20 to 24 takes it in.
        update(QRectF(BadgeRect()).adjusted(-8, -20, 8, 4));
    }
}

void CEMapMarker::PopupAlarmMenu()
{
    QPointF at;
    int iWidth = 0;
    int iHeight = 0;
    if (GetPopupAnchor(at, iWidth, iHeight))
    {
        m_pAlarmMenu->popup(at.toPoint());
    }
}

void CEMapMarker::contextMenuEvent(QGraphicsSceneContextMenuEvent* pEvent)
{
    if (m_pView == nullptr)
    {
        return;
    }
    QMenu* pMenu = nullptr;
    if (!m_bEditMode)
    {
        pMenu = ViewMenu();
    }
    else if (m_bSelected)
    {
        pMenu = m_bMultiSelected ? MultiMenu() : EditMenu();
    }
    if (pMenu != nullptr)
    {
        pMenu->popup(pEvent->screenPos());
    }
}

void CEMapMarker::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton || pEvent->button() == Qt::RightButton)
    {
        EmitClicked(m_bEditMode && pEvent->modifiers() == Qt::ControlModifier);
    }
    QGraphicsObject::mousePressEvent(pEvent);
}

void CEMapMarker::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    // ItemIsMovable stays set in both modes; holding the event back here is what pins the marker
    // in view mode.
    if (m_bEditMode)
    {
        QGraphicsObject::mouseMoveEvent(pEvent);
    }
}

void CEMapMarker::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (!m_bEditMode)
    {
        OnViewDoubleClick();
    }
    // In edit mode the double click is only noted here and reported by the release that follows.
    // The base handler calls mousePressEvent, so a click is emitted as well.
    m_bDblClickInEdit = m_bEditMode;
    QGraphicsObject::mouseDoubleClickEvent(pEvent);
}

void CEMapMarker::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && !m_bEditMode)
    {
        const QPoint at(static_cast<int>(pEvent->pos().x()), static_cast<int>(pEvent->pos().y()));
        if (m_bAlarmOn && BadgeRect().contains(at))
        {
            PopupAlarmMenu();
        }
        else
        {
            OnViewRelease();
        }
    }
    if (m_bDblClickInEdit)
    {
        if (pEvent->modifiers() != Qt::ControlModifier)
        {
            EmitDoubleClicked();
        }
        m_bDblClickInEdit = false;
    }
    QGraphicsObject::mouseReleaseEvent(pEvent);
}

QVariant CEMapMarker::itemChange(GraphicsItemChange change, const QVariant& value)
{
    QGraphicsItem* pParent = parentItem();
    // A map without a picture has no size: clamped into it, every mark would go to the corner.
    if (change == ItemPositionChange && pParent != nullptr && !pParent->boundingRect().isEmpty())
    {
        const double s = pParent->scale();
        const QRectF parentRect = pParent->boundingRect();
        // The marker ignores the zoom, so in map units its half width is 45 / s. At scale 0.5 that
        // is 90, and on a map 1000 wide x may run from -90 to 910, which keeps the centre within 0
        // to 1000.
        const double dHalfW = m_iWidth / s / 2;
        const double dHalfH = m_iHeight / s / 2;
        QPointF at = value.toPointF();
        at.setX(qMin(qMax(-dHalfW, at.x()), parentRect.width() - dHalfW));
        at.setY(qMin(qMax(-dHalfH, at.y()), parentRect.height() - dHalfH));
        return at;
    }
    if (change == ItemPositionHasChanged)
    {
        if (pParent != nullptr && m_bTrackRelative && pParent->boundingRect().width() > 0 &&
            pParent->boundingRect().height() > 0)
        {
            const double s = pParent->scale();
            const QRectF parentRect = pParent->boundingRect();
            m_dRelX = (pos().x() + m_iWidth / s / 2) / parentRect.width();
            m_dRelY = (pos().y() + m_iHeight / s / 2) / parentRect.height();
        }
        // Each move restarts the delay, so a drag ends in one write. Moves made by zooming pass
        // here too.
        m_pSaveTimer->start(kEmapSaveDelayMs);
    }
    if (change == ItemSceneChange)
    {
        // scene() still returns the old scene at this point, so the marker leaves the right clock;
        // after the change it joins the new scene's clock if its alarm is on.
        FollowClock(false);
    }
    if (change == ItemSceneHasChanged && m_bAlarmOn)
    {
        FollowClock(true);
    }
    return QGraphicsObject::itemChange(change, value);
}
