#pragma once

#include <QGraphicsScene>
#include <QIcon>
#include <QPixmap>
#include <QVariant>

#include <functional>

class CArrowItem;
class CGraphicsItem;
class CTabItem;
class QAction;
class QDrag;
class QGraphicsItem;
class QGraphicsSceneDragDropEvent;
class QMenu;

// The tab bar of a page frame, drawn as a graphics scene: tabs laid out left to right, the ones that
// do not fit reached through the arrow's menu. Tabs are selected, closed, reordered by dragging, torn
// off into a window of their own and dropped onto another frame's bar. Tab data is the page type.
class CTabScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CTabScene(QObject* pParent = nullptr);
    ~CTabScene() override;

    int InsertTab(int iIndex, const QIcon& icon, const QString& strText, const QVariant& varData);
    void RemoveTab(int iIndex);
    void SetCurrentIndex(int iIndex);
    int CurrentIndex() const { return m_iCurrentIndex; }
    QVariant TabData(int iIndex) const;
    void SetTabFixed(int iIndex, bool bFixed);
    int Count() const { return static_cast<int>(m_listTabs.size()); }
    int VisibleCount() const { return m_iVisibleCount; }
    int FixedCount() const { return m_iFixedCount; }
    void SetDragPixmap(const QPixmap& pix) { m_pixDrag = pix; }
    QVariant DragData() const { return m_varDragData; }

    CTabItem* Tab(int iIndex) const { return m_listTabs.value(iIndex); }
    CArrowItem* ArrowItem() const { return m_pArrowItem; }
    CGraphicsItem* HideItem() const { return m_pHideItem; }
    QMenu* TabMenu() const { return m_pTabMenu; }

    // A tab drag of this program: the tab payload, from a widget of this process.
    static bool IsTabDrag(const QGraphicsSceneDragDropEvent* pEvent);
    // Whether a tab dragged in can be added here: it is not here already.
    bool CanTakeDraggedTab() const;
    // A drop on an item of the bar: accepted with the tab's index in its source bar, or refused with
    // IgnoreAction, so the source keeps the page and opens it in a window of its own.
    static bool TakeTabDrop(const QGraphicsItem* pItem, QGraphicsSceneDragDropEvent* pEvent, int& iIndex);

    // Runs the drag of a torn-off tab and gives the action the target took; tests put their own.
    std::function<Qt::DropAction(QDrag*)> m_fnRunDrag;

signals:
    void SignalCurrentChanged(int iIndex);
    void SignalDragLeaveTabBar();
    void SignalDragOutTabBar();
    void SignalTabAboutToClose(int iIndex);
    void SignalTabMoved(int iFrom, int iTo);
    void SignalTabDragAdded(int iIndex);
    void SignalMenuHide();

public slots:
    // The slots taking a tab are told which tab reports.
    void OnItemSelected(CTabItem* pItem);
    void OnTabItemClosed(CTabItem* pItem);
    void OnDragDropItem(CTabItem* pItem, int iDragItemIndex, bool bPutFront);
    void OnDragEnterHideItem();
    void OnDropAtHideItem(int iDragItemIndex);
    void OnArrowClicked();
    void OnMenuItemClicked(QAction* pAction);
    void OnSceneRectChanged(const QRectF& rectScene);

protected:
    bool event(QEvent* pEvent) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void wheelEvent(QGraphicsSceneWheelEvent* pEvent) override;

private:
    // False when the bar is too narrow to lay out; then nothing was selected either.
    bool Relayout();
    void SelectTab(int iIndex);
    void MoveTab(int iFrom, int iTo);
    void MoveCurrentBy(int iDx);
    int NeighbourOf(bool bLeft) const;
    bool IsDuplicateDrag() const;
    void AddDraggedTab();
    void ClearDragOverOfLastVisible();
    // Takes the current tab out and drags it; true when it was dropped nowhere.
    bool DragOutCurrent(QWidget* pSource);

    QRectF m_rectScene;
    QList<CTabItem*> m_listTabs;
    QList<int> m_listOrder;
    CTabItem* m_pDragItem = nullptr;
    int m_iCurrentIndex = -1;
    int m_iVisibleCount = -1;
    int m_iFixedCount = 0;
    bool m_bDragStarted = false;
    bool m_bLeftPressed = false;
    bool m_bMoved = false;
    bool m_bDropped = false;
    CGraphicsItem* m_pHideItem = nullptr;
    CArrowItem* m_pArrowItem = nullptr;
    QMenu* m_pTabMenu = nullptr;
    QPixmap m_pixDrag;
    QVariant m_varDragData;
};
