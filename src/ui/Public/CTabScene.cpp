/*
 * Runs a tab bar as a graphics scene: it lays out as many tabs as fit, lists all of them in a menu
 * and lets tabs be reordered or dragged to another bar. Changes to the tab list lead to Relayout,
 * which rebuilds positions, the visual order and the menu and then selects the current tab,
 * telling listeners through SignalCurrentChanged. A drag inside the bar changes only m_listOrder
 * until the button is released. Once the pointer leaves the bar, the tab is removed and travels as
 * drag data; the receiving scene rebuilds it on entry and inserts it on the drop. Fixed tabs are
 * treated as the first m_iFixedCount entries.
 */
#include "CTabScene.h"

#include "CArrowItem.h"
#include "CGraphicsItem.h"
#include "CTabItem.h"
#include "DragData.h"
#include "UiUtilities.h"

#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace
{
const char* const s_szDataFormat = "TabItemData";
const char* const s_szTextFormat = "TabItemText";
} // namespace

CTabScene::CTabScene(QObject* pParent) : QGraphicsScene(pParent)
{
    // Held as a function so that the drag can be run in another way; its result tells
    // DragOutCurrent whether a target took the tab.
    m_fnRunDrag = [](QDrag* pDrag) { return pDrag->exec(Qt::MoveAction); };
    setBackgroundBrush(QBrush(GetCachedPixmap(":/images/Tab/tab_bg.png")));
    m_pHideItem = new CGraphicsItem(m_rectScene.width(), 39);
    addItem(m_pHideItem);
    connect(m_pHideItem, &CGraphicsItem::SignalDragEnter, this, &CTabScene::OnDragEnterHideItem);
    connect(m_pHideItem, &CGraphicsItem::SignalDrop, this, &CTabScene::OnDropAtHideItem);
    m_pArrowItem = new CArrowItem;
    m_pArrowItem->hide();
    addItem(m_pArrowItem);
    connect(m_pArrowItem, &CArrowItem::SignalArrowClicked, this, &CTabScene::OnArrowClicked);
    connect(this, &CTabScene::SignalMenuHide, m_pArrowItem, &CArrowItem::OnMenuHide);
    setSceneRect(0, 0, 1, 1);
    // Connected after the first setSceneRect, so that the 1 by 1 rectangle does not run a layout.
    connect(this, &QGraphicsScene::sceneRectChanged, this, &CTabScene::OnSceneRectChanged);
}

CTabScene::~CTabScene()
{
    // The dragged tab is never added to the scene and the menu has no parent, so neither is
    // deleted by anyone else. The items that were added go with the scene.
    delete m_pDragItem;
    delete m_pTabMenu;
}

bool CTabScene::IsTabDrag(const QGraphicsSceneDragDropEvent* pEvent)
{
    // A drag from another program has no source widget: its payload could name any page.
    return pEvent->mimeData() != nullptr && pEvent->mimeData()->hasFormat(s_szDataFormat) &&
           pEvent->source() != nullptr;
}

// The dragged tab exists only after dragEnterEvent has read its data, so a drop without that entry
// is refused, as is a page this bar already shows.
bool CTabScene::CanTakeDraggedTab() const
{
    return m_pDragItem != nullptr && !IsDuplicateDrag();
}

// On a refusal the event is ignored and iIndex keeps the caller's value. On success it holds the
// index decoded from the drag data; the page data decoded beside it is not needed here.
bool CTabScene::TakeTabDrop(const QGraphicsItem* pItem, QGraphicsSceneDragDropEvent* pEvent, int& iIndex)
{
    const auto* pScene = qobject_cast<const CTabScene*>(pItem->scene());
    if (!IsTabDrag(pEvent) || pScene == nullptr || !pScene->CanTakeDraggedTab())
    {
        pEvent->setDropAction(Qt::IgnoreAction);
        pEvent->ignore();
        return false;
    }
    int iData = -1;
    g_DecodeDragData(pEvent->mimeData()->data(s_szDataFormat), iIndex, iData);
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
    return true;
}

// An index outside the list appends the tab, and the index really used is returned. The current
// index is a position and is not shifted, so a tab inserted exactly there becomes the current one;
// AddDraggedTab relies on this.
int CTabScene::InsertTab(int iIndex, const QIcon& icon, const QString& strText, const QVariant& varData)
{
    auto* pItem = new CTabItem(icon, strText);
    // Shown by the layout, which a bar too narrow does not run.
    pItem->hide();
    addItem(pItem);
    connect(pItem, &CTabItem::SignalItemSelected, this, [this, pItem] { OnItemSelected(pItem); });
    connect(pItem, &CTabItem::SignalCloseTabItem, this, [this, pItem] { OnTabItemClosed(pItem); });
    connect(pItem, &CTabItem::SignalDragDropItem, this,
            [this, pItem](int iDragItemIndex, bool bPutFront)
            { OnDragDropItem(pItem, iDragItemIndex, bPutFront); });
    // TabData and IsDuplicateDrag read the page data back under this same key.
    pItem->setData(32, varData);
    if (iIndex >= 0 && iIndex < Count())
    {
        m_listTabs.insert(iIndex, pItem);
    }
    else
    {
        iIndex = Count();
        m_listTabs.append(pItem);
    }
    Relayout();
    return iIndex;
}

// The current index drops by one when the removed tab stood at or before it: with current 3,
// removing tab 1 gives 2, and removing tab 3 itself gives 2, its left neighbour. Removing tab 0
// while it is current would give -1 and is raised to 0.
void CTabScene::RemoveTab(int iIndex)
{
    if (iIndex < 0 || iIndex >= Count())
    {
        return;
    }
    CTabItem* pItem = m_listTabs.takeAt(iIndex);
    if (iIndex < m_iFixedCount)
    {
        --m_iFixedCount;
    }
    delete pItem;
    int iNewCurrent = m_iCurrentIndex;
    if (iNewCurrent >= iIndex)
    {
        --iNewCurrent;
    }
    // The layout selects the new current tab, so the frame hears of it once and never of the tab
    // that merely moved into the removed one's place.
    m_iCurrentIndex = std::max(iNewCurrent, 0);
    // A bar too narrow for a layout makes Relayout return early without selecting, so the
    // selection and its signal are made here.
    if (!Relayout())
    {
        SelectTab(m_iCurrentIndex);
    }
}

void CTabScene::SetCurrentIndex(int iIndex)
{
    if (iIndex == m_iCurrentIndex || iIndex < 0 || iIndex >= Count())
    {
        return;
    }
    // A tab that did not fit cannot be selected in place, so it moves to the first position after
    // the fixed tabs. With one fixed tab and four of six shown, asking for tab 5 moves it to 1.
    if (m_iVisibleCount > 0 && m_iVisibleCount < Count() && iIndex >= m_iVisibleCount)
    {
        MoveTab(iIndex, m_iFixedCount);
        m_iCurrentIndex = m_iFixedCount;
        // Sent before Relayout, so that listeners have reordered their pages by the time
        // SignalCurrentChanged brings the new index.
        emit SignalTabMoved(iIndex, m_iFixedCount);
        Relayout();
        return;
    }
    SelectTab(iIndex);
}

QVariant CTabScene::TabData(int iIndex) const
{
    return iIndex >= 0 && iIndex < Count() ? m_listTabs[iIndex]->data(32) : QVariant();
}

void CTabScene::SetTabFixed(int iIndex, bool bFixed)
{
    if (iIndex < 0 || iIndex >= Count() || m_listTabs[iIndex]->IsFixed() == bFixed)
    {
        return;
    }
    m_iFixedCount += bFixed ? 1 : -1;
    m_listTabs[iIndex]->SetFixed(bFixed);
    // The count already includes this tab, so its place is the last of the fixed ones: fixing tab
    // 4 when one is fixed makes the count 2 and moves the tab to 1.
    if (bFixed && iIndex != m_iFixedCount - 1)
    {
        MoveTab(iIndex, m_iFixedCount - 1);
        emit SignalTabMoved(iIndex, m_iFixedCount - 1);
        Relayout();
    }
}

// Changes only the list. Callers send SignalTabMoved and run Relayout themselves, as positions,
// menu entries and the current index do not follow on their own.
void CTabScene::MoveTab(int iFrom, int iTo)
{
    m_listTabs.move(iFrom, iTo);
}

void CTabScene::OnSceneRectChanged(const QRectF& rectScene)
{
    m_rectScene = rectScene;
    m_pHideItem->SetWidth(rectScene.width());
    Relayout();
}

// Returns false and leaves the previous layout untouched when the bar is narrower than its
// margins. Otherwise the tabs shown are an unbroken run from the front, which lets m_iVisibleCount
// serve as the border between shown and hidden ones.
bool CTabScene::Relayout()
{
    int iAvailable = static_cast<int>(m_rectScene.width() - 17 - 15);
    if (iAvailable < 0)
    {
        return false;
    }
    if (m_pTabMenu == nullptr)
    {
        m_pTabMenu = new QMenu;
        connect(m_pTabMenu, &QMenu::aboutToHide, this, &CTabScene::SignalMenuHide);
        connect(m_pTabMenu, &QMenu::triggered, this, &CTabScene::OnMenuItemClicked);
    }
    m_pTabMenu->clear();
    m_listOrder.clear();
    qreal x = 5;
    bool bOverflow = false;
    int iShown = 0;
    for (int i = 0; i < Count(); ++i)
    {
        CTabItem* pItem = m_listTabs[i];
        if (!bOverflow)
        {
            iAvailable = static_cast<int>(iAvailable - pItem->Width());
            // Once set it stays set, so a narrow tab further back does not slip into the remaining
            // space. With 400 available and tabs of 140, the rest goes 260, 120, -20, and two tabs
            // are shown.
            bOverflow = iAvailable < 0;
        }
        if (bOverflow)
        {
            pItem->hide();
        }
        else
        {
            pItem->setZValue(0);
            pItem->setPos(x, 2);
            pItem->show();
            // After each layout the visual order equals the list order (0, 1, 2 and so on); a
            // mouse drag then permutes it.
            m_listOrder << i;
            x += pItem->Width();
            ++iShown;
        }
        // The menu lists every tab, shown or not.
        QAction* pAction = m_pTabMenu->addAction(pItem->Icon(), pItem->Text());
        // The index is valid until the next layout, which clears the menu and numbers the entries
        // again.
        pAction->setData(i);
    }
    m_iVisibleCount = iShown;
    if (bOverflow)
    {
        m_pArrowItem->setPos(m_rectScene.width() - 22, 2);
        m_pArrowItem->show();
    }
    else
    {
        m_pArrowItem->hide();
    }
    // Sends SignalCurrentChanged on each completed layout with a valid current index, a mere
    // change of width included, so listeners must cope with being told the same index again.
    SelectTab(m_iCurrentIndex);
    return true;
}

// An index outside the list changes nothing. One beyond the shown tabs falls back to the last
// shown: with three visible, 5 becomes 2. The signal goes out even if the index stays the same.
void CTabScene::SelectTab(int iIndex)
{
    if (iIndex < 0 || iIndex >= Count())
    {
        return;
    }
    if (m_iVisibleCount > 0 && iIndex >= m_iVisibleCount)
    {
        iIndex = m_iVisibleCount - 1;
    }
    m_iCurrentIndex = iIndex;
    for (int i = 0; i < Count() && i < m_iVisibleCount; ++i)
    {
        m_listTabs[i]->SetSelected(i == m_iCurrentIndex);
    }
    emit SignalCurrentChanged(iIndex);
}

void CTabScene::OnItemSelected(CTabItem* pItem)
{
    const int iIndex = static_cast<int>(m_listTabs.indexOf(pItem));
    if (iIndex >= 0 && iIndex != m_iCurrentIndex)
    {
        SelectTab(iIndex);
    }
}

void CTabScene::OnTabItemClosed(CTabItem* pItem)
{
    const int iIndex = static_cast<int>(m_listTabs.indexOf(pItem));
    if (iIndex >= 0)
    {
        // The frame decides and removes the tab itself.
        emit SignalTabAboutToClose(iIndex);
    }
}

void CTabScene::wheelEvent(QGraphicsSceneWheelEvent* pEvent)
{
    int iIndex = pEvent->delta() > 0 ? m_iCurrentIndex - 1 : m_iCurrentIndex + 1;
    // Keeps the wheel from going past the last shown tab. Going back from the first gives -1,
    // which SelectTab ignores.
    iIndex = std::min(iIndex, m_iVisibleCount - 1);
    SelectTab(iIndex);
    pEvent->accept();
}

void CTabScene::OnArrowClicked()
{
    // The menu's place is worked out in view coordinates, which is only unambiguous with exactly
    // one view.
    if (m_pTabMenu == nullptr || views().size() != 1)
    {
        return;
    }
    QGraphicsView* pView = views().front();
    const QPoint pt = pView->mapFromScene(m_pArrowItem->scenePos() + QPointF(2, 41));
    m_pTabMenu->popup(pView->viewport()->mapToGlobal(pt));
}

void CTabScene::OnMenuItemClicked(QAction* pAction)
{
    m_pArrowItem->ClearMenuShown();
    bool bOk = false;
    // Read before Relayout, which clears the menu and with it this action.
    const int iIndex = pAction->data().toInt(&bOk);
    if (!bOk || iIndex < 0 || iIndex >= Count())
    {
        return;
    }
    if (iIndex < m_iVisibleCount)
    {
        SelectTab(iIndex);
        return;
    }
    // A hidden tab is brought to the first place after the fixed ones, with the same order of
    // steps as in SetCurrentIndex.
    MoveTab(iIndex, m_iFixedCount);
    m_iCurrentIndex = m_iFixedCount;
    emit SignalTabMoved(iIndex, m_iFixedCount);
    Relayout();
}

void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    QGraphicsItem* pUnder = itemAt(pEvent->scenePos(), QTransform());
    // Only a press outside the background item and the arrow can begin a tab drag; for those two
    // the flags keep their state, so moving the mouse afterwards drags no tab.
    if (pUnder != m_pHideItem && pUnder != m_pArrowItem)
    {
        m_bLeftPressed = (pEvent->buttons() & Qt::LeftButton) != 0;
        m_bDropped = false;
        m_bDragStarted = false;
    }
    QGraphicsScene::mousePressEvent(pEvent);
}

// Expects a valid current index, which the caller has checked. The move is recorded even if the
// tab is held back at the edge, and the release then lays the bar out again and puts the tab in
// its proper place.
void CTabScene::MoveCurrentBy(int iDx)
{
    m_bMoved = true;
    CTabItem* pItem = m_listTabs[m_iCurrentIndex];
    // Lifts the dragged tab above its neighbours; Relayout sets it back to 0.
    pItem->setZValue(65535);
    const QPointF ptNew = pItem->scenePos() + QPointF(iDx, 0);
    // Both ends of the tab must stay within the bar, and the right one also clear of the 22 units
    // where the arrow stands.
    if (m_rectScene.contains(ptNew) &&
        m_rectScene.adjusted(0, 0, -22, 0).contains(ptNew + QPointF(pItem->Width(), 0)))
    {
        pItem->setPos(ptNew);
    }
}

// Looks in the visual order, not the list: with order 0, 2, 1 and current tab 2, the left
// neighbour is 0 and the right one 1. Positions of fixed tabs count as no neighbour, so a dragged
// tab cannot trade places with them.
int CTabScene::NeighbourOf(bool bLeft) const
{
    const int iPos = static_cast<int>(m_listOrder.indexOf(m_iCurrentIndex)) + (bLeft ? -1 : 1);
    if (iPos < m_iFixedCount || iPos >= m_iVisibleCount || iPos >= m_listOrder.size())
    {
        return -1;
    }
    return m_listOrder[iPos];
}

void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (!(pEvent->buttons() & Qt::LeftButton))
    {
        QGraphicsScene::mouseMoveEvent(pEvent);
        return;
    }
    if (!m_bLeftPressed || m_bDragStarted || m_bDropped || m_iCurrentIndex < 0 ||
        m_iCurrentIndex >= Count() || m_iCurrentIndex < m_iFixedCount)
    {
        return;
    }
    const int iDx = static_cast<int>(pEvent->scenePos().x() - pEvent->lastScenePos().x());
    MoveCurrentBy(iDx);
    const int iNeighbour = NeighbourOf(iDx < 0);
    if (iNeighbour < 0)
    {
        return;
    }
    CTabItem* pCurrent = m_listTabs[m_iCurrentIndex];
    CTabItem* pNeighbour = m_listTabs[iNeighbour];
    // The places are swapped once the left edges are less than half the neighbour's width apart,
    // so below 70 for a neighbour 140 wide.
    if (std::abs(pCurrent->scenePos().x() - pNeighbour->scenePos().x()) < pNeighbour->Width() / 2)
    {
        // The neighbour jumps over to the side the dragged tab came from.
        pNeighbour->setPos(pNeighbour->pos() + QPointF(iDx < 0 ? pCurrent->Width() : -pCurrent->Width(), 0));
        const qsizetype iPosCurrent = m_listOrder.indexOf(m_iCurrentIndex);
        const qsizetype iPosNeighbour = m_listOrder.indexOf(iNeighbour);
        // Only the visual order changes here. m_listTabs and the current index stay as they were,
        // so the dragged tab keeps its index until the release.
        m_listOrder.swapItemsAt(iPosCurrent, iPosNeighbour);
    }
    QGraphicsScene::mouseMoveEvent(pEvent);
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (m_bMoved)
    {
        const int iOldCurrent = m_iCurrentIndex;
        // Turns the visual order into single moves. Order 1, 2, 0 gives the moves 1 to 0 and 2 to
        // 1, which turn A, B, C into B, C, A. Taking only entries that move forward is enough
        // because a drag carries one tab past the others. Listeners must apply the moves in the
        // order sent.
        for (int i = 0; i < m_listOrder.size(); ++i)
        {
            if (i < m_listOrder[i])
            {
                MoveTab(m_listOrder[i], i);
                emit SignalTabMoved(m_listOrder[i], i);
            }
        }
        m_iCurrentIndex = static_cast<int>(m_listOrder.indexOf(iOldCurrent));
        m_bMoved = false;
        Relayout();
    }
    m_bLeftPressed = false;
    QGraphicsScene::mouseReleaseEvent(pEvent);
}

void CTabScene::ClearDragOverOfLastVisible()
{
    if (m_iVisibleCount > 0 && m_iVisibleCount <= Count())
    {
        m_listTabs[m_iVisibleCount - 1]->SetDragOver(false);
    }
}

// Runs the whole drag and returns true if no target took the tab. The tab is already gone from
// this bar in either case, so the caller has to see to the page when nothing accepted it.
bool CTabScene::DragOutCurrent(QWidget* pSource)
{
    m_bDragStarted = true;
    // Removing the tab lays the bar out anew, so the release must not apply the old visual order.
    m_bMoved = false;
    m_varDragData = TabData(m_iCurrentIndex);
    CTabItem* pItem = m_listTabs[m_iCurrentIndex];
    auto* pMime = new QMimeData;
    QByteArray payload;
    // Data, text and icon are gathered before RemoveTab, which deletes the item. A tab without
    // page data travels with -1.
    g_EncodeDragData(m_iCurrentIndex, m_varDragData.isValid() ? m_varDragData.toInt() : -1, payload);
    pMime->setData(s_szDataFormat, payload);
    pMime->setData(s_szTextFormat, pItem->Text().toUtf8());
    // Travels only within this process, which is the only place a tab can be dropped.
    pMime->setImageData(QVariant::fromValue(pItem->Icon()));
    // Removed before the drag runs, so a tab brought back to this same bar is not turned away as a
    // duplicate of itself.
    RemoveTab(m_iCurrentIndex);
    // The frame gives the page's picture now.
    emit SignalDragLeaveTabBar();
    QObject* pDragSource = pSource;
    if (pDragSource == nullptr)
    {
        pDragSource = views().isEmpty() ? static_cast<QObject*>(this) : views().front()->viewport();
    }
    // A QPointer, because the drag object may be gone by the time the call returns; it is then not
    // deleted a second time.
    QPointer<QDrag> pDrag = new QDrag(pDragSource);
    pDrag->setMimeData(pMime);
    pDrag->setPixmap(!m_pixDrag.isNull()
                         ? m_pixDrag
                         : GetCachedPixmap(":/images/Tab/TabSelect.png")
                               .scaled(200, 150, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const Qt::DropAction action = m_fnRunDrag(pDrag);
    if (!pDrag.isNull())
    {
        pDrag->deleteLater();
    }
    return action == Qt::IgnoreAction;
}

bool CTabScene::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::GraphicsSceneMouseMove)
    {
        auto* pMouse = static_cast<QGraphicsSceneMouseEvent*>(pEvent);
        // Checked before the base class handles the move. Fixed tabs do not leave the bar, and
        // m_bDragStarted keeps one press from starting a second drag.
        if (m_iCurrentIndex >= m_iFixedCount && m_iCurrentIndex < Count() &&
            !m_rectScene.contains(pMouse->scenePos()))
        {
            ClearDragOverOfLastVisible();
            if (m_bLeftPressed && !m_bDragStarted && DragOutCurrent(pMouse->widget()))
            {
                // Dropped nowhere: the frame opens a window for the page.
                m_bLeftPressed = false;
                emit SignalDragOutTabBar();
                return true;
            }
        }
    }
    else if (pEvent->type() == QEvent::GraphicsSceneDragLeave)
    {
        ClearDragOverOfLastVisible();
    }
    return QGraphicsScene::event(pEvent);
}

void CTabScene::dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent)
{
    // The base class goes first, so that the acceptance set below is the one that stands for the
    // bar as a whole.
    QGraphicsScene::dragEnterEvent(pEvent);
    if (!IsTabDrag(pEvent))
    {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
    for (int i = 0; i < Count() && i < m_iVisibleCount; ++i)
    {
        m_listTabs[i]->update();
    }
    m_pHideItem->update();
    int iIndex = -1;
    int iData = -1;
    g_DecodeDragData(pEvent->mimeData()->data(s_szDataFormat), iIndex, iData);
    // A drag that left without a drop leaves its tab behind, so the old one is dropped before the
    // new one is built. This item only carries icon, text and page data and is not shown.
    delete m_pDragItem;
    m_pDragItem = new CTabItem(pEvent->mimeData()->imageData().value<QIcon>(),
                               QString::fromUtf8(pEvent->mimeData()->data(s_szTextFormat)));
    m_pDragItem->setData(32, iData);
}

bool CTabScene::IsDuplicateDrag() const
{
    if (m_pDragItem == nullptr)
    {
        return false;
    }
    // The page type tells pages apart; pages of different types may share an icon and a text.
    const QVariant varData = m_pDragItem->data(32);
    return std::any_of(m_listTabs.cbegin(), m_listTabs.cend(),
                       [&varData](const CTabItem* pTab) { return pTab->data(32) == varData; });
}

void CTabScene::OnDragDropItem(CTabItem* pItem, int /*iDragItemIndex*/, bool bPutFront)
{
    const int iIndex = static_cast<int>(m_listTabs.indexOf(pItem));
    if (iIndex < 0 || IsDuplicateDrag())
    {
        return;
    }
    // The back half of tab 2 gives 3, the front half 2, and neither comes before the end of the
    // fixed tabs. Making this the current index lets the inserted tab become the current one.
    m_iCurrentIndex = std::max(iIndex + (bPutFront ? 0 : 1), m_iFixedCount);
    AddDraggedTab();
}

void CTabScene::OnDragEnterHideItem()
{
    if (m_iVisibleCount > 0 && m_iVisibleCount <= Count())
    {
        // Over the free part of the bar the mark goes to the right edge of the last shown tab.
        m_listTabs[m_iVisibleCount - 1]->SetDragOver(true);
    }
}

void CTabScene::OnDropAtHideItem(int /*iDragItemIndex*/)
{
    if (IsDuplicateDrag())
    {
        return;
    }
    ClearDragOverOfLastVisible();
    // With hidden tabs the new one takes the last shown place, since behind it the tab might not
    // be visible: four of six shown gives 3. If all are shown it goes to the end.
    int iTarget = m_iVisibleCount < Count() ? m_iVisibleCount - 1 : m_iVisibleCount;
    m_iCurrentIndex = std::max(iTarget, m_iFixedCount);
    AddDraggedTab();
}

void CTabScene::AddDraggedTab()
{
    // Set even if there is nothing to insert, so the press that began the drag moves no further
    // tab.
    m_bDropped = true;
    m_bLeftPressed = false;
    if (m_pDragItem == nullptr)
    {
        return;
    }
    const int iIndex =
        InsertTab(m_iCurrentIndex, m_pDragItem->Icon(), m_pDragItem->Text(), m_pDragItem->data(32));
    emit SignalTabDragAdded(iIndex);
    // Laid out again after SignalTabDragAdded, so that listeners who have just added the page get
    // SignalCurrentChanged once more.
    Relayout();
    delete m_pDragItem;
    // Cleared so that another drop needs a fresh drag entry.
    m_pDragItem = nullptr;
}

#include "moc_CTabScene.cpp"
