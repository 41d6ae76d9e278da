/*
 * Turns mouse, key and drag input on the group and camera trees into selections, drag payloads and
 * signals. A press stores its position; a later move measures its distance from there, builds the
 * payload for the row under it and starts the drag. A drop is translated into a group row and an
 * insert row and signalled, so the views do not change the model's lists themselves. The main tree
 * also stores which groups are collapsed and restores that once it has both a name and a model.
 */
#include "CGroupTreeView.h"

#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroupMgr.h"
#include "Public/DragData.h"
#include "Public/Model/CStreamItem.h"
#include "Public/Model/CViewStateStore.h"
#include "Public/Model/EmapModel.h"
#include "Public/Table/CTableDelegate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace
{
// The tree look shared by the group and camera trees.
void SetUpTreeLook(CTreeView* pView)
{
    pView->header()->hide();
    pView->setIndentation(0);
    pView->SetDrawRowLine(false);
    // The view does not take ownership of a delegate, so making it the parent is what gets the
    // delegate deleted.
    pView->setItemDelegate(new CTreeViewDelegate(pView));
    // Every row is one line beside a 16-pixel icon, so one height serves all; a camera going on- or
    // offline then is not measured again in every tree that shows it.
    pView->setUniformRowHeights(true);
}

// The test is only for a row below the top level, so a map row above the cameras passes too.
bool IsCameraRow(const QModelIndex& index)
{
    return index.isValid() && index.parent().isValid();
}

// The top-level row a row belongs to.
int GroupRowOf(const QModelIndex& index)
{
    return index.parent().isValid() ? index.parent().row() : index.row();
}
} // namespace

CGroupTreeView::CGroupTreeView(QWidget* pParent) : CTreeView(pParent)
{
    SetUpTreeLook(this);
}

void CGroupTreeView::SetMultiSelection(bool bMulti)
{
    // The Ctrl toggle at the end of mousePressEvent works only in extended selection.
    setSelectionMode(bMulti ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// The position is where a drag is measured from and which row it takes; the index fixes the group
// within which Ctrl may toggle cameras.
void CGroupTreeView::RecordPress(const QPoint& pos)
{
    m_pressPos = pos;
    m_pressIndex = indexAt(pos);
}

// Keeps a selection to whole groups or to cameras of one group. A press without modifiers goes to
// the base class; with modifiers, the current row decides which case applies, so the order of the
// branches matters.
void CGroupTreeView::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint pos = pEvent->position().toPoint();
    const Qt::KeyboardModifiers mods = pEvent->modifiers();
    if (mods == Qt::NoModifier)
    {
        RecordPress(pos);
        CTableView::mousePressEvent(pEvent);
        return;
    }
    if (pEvent->button() != Qt::LeftButton)
        return;
    const QModelIndex pressed = indexAt(pos);
    const QModelIndex current = currentIndex();
    // No current row is treated like a current group, so the first Ctrl or Shift press takes the
    // group branches.
    const bool bGroupOrNone = !current.isValid() || !current.parent().isValid();
    if ((mods & Qt::ControlModifier) && bGroupOrNone)
    {
        RecordPress(pos);
        // The groups selected so far are dropped before a camera is added, so that the two kinds
        // do not mix.
        if (IsCameraRow(pressed) && selectionModel() != nullptr)
            selectionModel()->clear();
        CTableView::mousePressEvent(pEvent);
        return;
    }
    if ((mods & Qt::ShiftModifier) && bGroupOrNone)
    {
        RecordPress(pos);
        if (!pressed.isValid() || model() == nullptr || selectionModel() == nullptr)
            return;
        // A press on a camera stands for its group. With group 4 current and a camera of group 1
        // pressed, groups 1 to 4 are selected; with no current row, only the pressed group is.
        const int iPressed = GroupRowOf(pressed);
        const int iCurrent = current.isValid() ? current.row() : iPressed;
        const QItemSelection range(model()->index(std::min(iPressed, iCurrent), 0),
                                   model()->index(std::max(iPressed, iCurrent), 0));
        // This changes the selection but not the current row, so a further Shift press extends
        // from the same group.
        selectionModel()->select(range, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    if (mods & Qt::ShiftModifier)
    {
        // Shift extends only within the current camera's group.
        if (pressed.isValid() && pressed.parent() == current.parent())
            CTableView::mousePressEvent(pEvent);
        return;
    }
    // Ctrl and Shift without a current row have returned above, so only other modifiers such as
    // Alt get here.
    if (!current.isValid())
    {
        RecordPress(pos);
        CTableView::mousePressEvent(pEvent);
        return;
    }
    // What remains is Ctrl with a camera current.
    if (selectionMode() != QAbstractItemView::ExtendedSelection || !(mods & Qt::ControlModifier) ||
        selectionModel() == nullptr)
        return;
    // The group compared is that of the last recorded press; a camera of another group is ignored.
    if (pressed.isValid() && pressed.parent() == QModelIndex(m_pressIndex).parent())
    {
        // The current row moves first without touching the selection, then the toggle changes just
        // the pressed row.
        selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
        selectionModel()->select(pressed, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    }
}

// The base class is not called, so a double click neither expands nor collapses a group; receivers
// of the signal decide what happens.
void CGroupTreeView::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QModelIndex idx = indexAt(pEvent->position().toPoint());
    if (idx.isValid())
        emit ItemDoubleClicked(idx);
}

// Camera row 2 of group 1 is encoded as (1, 2), and group 1 itself as (1, -1), which is allowed
// only when group dragging is enabled. True can come with empty bytes, when the model lists the
// MIME type as its own. On false the bytes are empty.
bool CGroupTreeView::BuildDragPayload(const QModelIndex& index, QByteArray& bytes) const
{
    bytes.clear();
    if (!index.isValid() || model() == nullptr || index.model() != model())
        return false;
    // The flags are read from the first column, whichever column was pressed.
    const QModelIndex row = index.siblingAtColumn(0);
    if (!(model()->flags(row) & Qt::ItemIsDragEnabled))
        return false;
    int iFirst = row.row();
    int iSecond = -1;
    if (IsCameraRow(row))
    {
        iFirst = row.parent().row();
        iSecond = row.row();
    }
    else if (!m_bGroupDragEnabled)
    {
        return false;
    }
    // A model that takes the type itself gets the standard drop; ours decode the rows.
    if (!model()->mimeTypes().contains(m_strMimeType))
        g_EncodeDragData(iFirst, iSecond, bytes);
    return true;
}

// The reverse of BuildDragPayload, checked against the rows of the model given. (1, -1) gives
// group row 1, while (1, 7) in a group of five rows gives an invalid index.
QModelIndex CGroupTreeView::ResolveDragPayload(const QAbstractItemModel* pModel, const QByteArray& bytes)
{
    // Both start at -1, so if decoding sets nothing the result is an invalid index.
    int iGroup = -1;
    int iCamera = -1;
    g_DecodeDragData(bytes, iGroup, iCamera);
    if (pModel == nullptr || iGroup < 0 || iGroup >= pModel->rowCount())
        return {};
    const QModelIndex group = pModel->index(iGroup, 0);
    if (iCamera < 0)
        return group;
    return iCamera < pModel->rowCount(group) ? pModel->index(iCamera, 0, group) : QModelIndex();
}

// The base class never sees the move, so it neither extends a selection by dragging nor starts a
// drag of its own.
void CGroupTreeView::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (pEvent->modifiers() != Qt::NoModifier || !dragEnabled() || !(pEvent->buttons() & Qt::LeftButton))
        return;
    // A shorter movement still counts as a click.
    if ((pEvent->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    QByteArray bytes;
    // The row comes from where the button went down, not from where the pointer is now.
    if (!BuildDragPayload(indexAt(m_pressPos), bytes))
        return;
    auto* pData = new QMimeData;
    pData->setData(m_strMimeType, bytes);
    // Qt deletes the drag object when the drag is over, and the drag object owns the MIME data, so
    // neither is freed here.
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pData);
    pDrag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
    // One drag per press: the move after the drag must not start another.
    m_pressPos = QPoint();
    pDrag->exec(Qt::MoveAction);
}

// With Shift held, the navigation keys would extend the selection past the one-group rule that
// mousePressEvent keeps, so they are refused and left to the parent widget. Other keys go straight
// to QTreeView.
void CGroupTreeView::keyPressEvent(QKeyEvent* pEvent)
{
    static const int s_navigation[] = {Qt::Key_Home,  Qt::Key_End,  Qt::Key_Left,   Qt::Key_Up,
                                       Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    if (pEvent->modifiers() & Qt::ShiftModifier)
    {
        for (const int iKey : s_navigation)
        {
            if (pEvent->key() == iKey)
            {
                pEvent->ignore();
                return;
            }
        }
    }
    QTreeView::keyPressEvent(pEvent);
}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QModelIndex idx = indexAt(pEvent->pos());
    if (idx.isValid())
        emit ItemRightClicked(idx);
}

// Moves the position to the nearer edge of its row, so that the base class sees a place between
// rows rather than on one. For a row at y 20 with height 20, y 25 becomes 20 and y 35 becomes 39.
// Positions off the rows are returned unchanged.
QPoint CGroupTreeView::SnapDropPosition(const QPoint& pos) const
{
    const QModelIndex idx = indexAt(pos);
    if (!idx.isValid())
        return pos;
    const QRect r = visualRect(idx);
    if (pos.y() <= r.y() + r.height() / 2)
        return {pos.x(), r.y()};
    if (pos.y() >= r.bottom() - r.height() / 2)
        return {pos.x(), r.bottom()};
    return pos;
}

void CGroupTreeView::dragMoveEvent(QDragMoveEvent* pEvent)
{
    // Moves from another source are not forwarded, so the base class shows no drop mark for them.
    if (pEvent->source() != this)
        return;
    ForwardSnappedMove(pEvent);
}

void CGroupTreeView::ForwardSnappedMove(QDragMoveEvent* pEvent)
{
    const QPoint pos = pEvent->position().toPoint();
    const QModelIndex idx = indexAt(pos);
    // Over a group row the group opens, so its cameras can be reached as drop places. The first
    // group row is left out and gets no forwarded move.
    if (idx.isValid() && !idx.parent().isValid())
    {
        if (idx.row() == 0)
            return;
        if (!isExpanded(idx))
            expand(idx);
    }
    // An event's position cannot be changed, so the base class is given a copy with the snapped
    // one.
    QDragMoveEvent snapped(SnapDropPosition(pos), pEvent->dropAction(), pEvent->mimeData(), pEvent->buttons(),
                           pEvent->modifiers());
    QTreeView::dragMoveEvent(&snapped);
}

// Finds the group and the child row before which to insert; rows above the cameras count as child
// rows. On camera row 3 the upper half gives 3 and the lower half 4. The outputs may have been
// written even when the result is false, so callers must test it.
bool CGroupTreeView::DropPlace(const QPoint& pos, int& iInsertRow, int& iGroupRow) const
{
    const QModelIndex idx = indexAt(pos);
    if (!idx.isValid() || model() == nullptr)
        return false;
    const QModelIndex row = idx.siblingAtColumn(0);
    const QRect r = visualRect(idx);
    const bool bUpper = pos.y() <= r.y() + r.height() / 2;
    if (IsCameraRow(row))
    {
        iGroupRow = row.parent().row();
        iInsertRow = row.row() + (bUpper ? 0 : 1);
    }
    else if (bUpper)
    {
        // Above the first group there is no group to drop into.
        if (row.row() == 0)
            return false;
        iGroupRow = row.row() - 1;
        // The upper half of a group row means the end of the group before it: above group 2 is
        // after the last row of group 1.
        iInsertRow = model()->rowCount(model()->index(iGroupRow, 0));
    }
    else
    {
        iGroupRow = row.row();
        // Below an open group's row comes its first child, so the insert row is 0; below a closed
        // one the drop goes to the end.
        iInsertRow = isExpanded(row) ? 0 : model()->rowCount(row);
    }
    // The rows are the model's as it is now; a place outside them is stale.
    return iGroupRow >= 0 && iGroupRow < model()->rowCount() && iInsertRow >= 0 &&
           iInsertRow <= model()->rowCount(model()->index(iGroupRow, 0));
}

void CGroupTreeView::dropEvent(QDropEvent* pEvent)
{
    // A drag from elsewhere needs this view's MIME type; the view's own drags pass without the
    // check.
    if (pEvent->source() != this &&
        (pEvent->mimeData() == nullptr || !pEvent->mimeData()->hasFormat(m_strMimeType)))
    {
        pEvent->ignore();
        return;
    }
    int iInsertRow = -1;
    int iGroupRow = -1;
    // The signal goes out before the base class handles the drop, and the base class is called
    // even when no place was found.
    if (DropPlace(pEvent->position().toPoint(), iInsertRow, iGroupRow))
        emit SignalDrop(iInsertRow, iGroupRow);
    QTreeView::dropEvent(pEvent);
}

CMainTreeView::CMainTreeView(QWidget* pParent) : CTreeView(pParent)
{
    SetUpTreeLook(this);
    // The flag passed on means collapsed, hence false for expanded and true for collapsed.
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { RecordGroupExpansion(index, false); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { RecordGroupExpansion(index, true); });
}

// The name and the model may be set in either order: both calls end in ApplyGroupExpansion, which
// does nothing until it has the two.
void CMainTreeView::KeepGroupExpansion(const QString& strTree)
{
    m_strExpansionName = strTree;
    ApplyGroupExpansion();
}

void CMainTreeView::setModel(QAbstractItemModel* pModel)
{
    CTreeView::setModel(pModel);
    ApplyGroupExpansion();
}

// Only collapses the groups stored as collapsed; other groups stay as the view has them. The model
// must itself be a CGroupModel, so behind a proxy nothing is restored or recorded.
void CMainTreeView::ApplyGroupExpansion()
{
    const auto* pModel = qobject_cast<const CGroupModel*>(model());
    if (m_strExpansionName.isEmpty() || pModel == nullptr)
        return;
    const CViewStateStore* pStore = CViewStateStore::Instance();
    // Each collapse below emits a signal that RecordGroupExpansion would otherwise store as the
    // user's own change.
    m_bApplying = true;
    for (int iRow = 0; iRow < pModel->rowCount(); ++iRow)
    {
        const auto hGroup = pModel->GetGroup(iRow);
        // The state is stored under the group's LSH and not its row, so it still fits after groups
        // are added or reordered.
        if (!hGroup.IsEmpty() && pStore->IsRestoredCollapsed(m_strExpansionName, hGroup->GetInfo()->LSH))
            collapse(pModel->index(iRow, 0));
    }
    m_bApplying = false;
}

void CMainTreeView::RecordGroupExpansion(const QModelIndex& index, bool bCollapsed)
{
    const auto* pModel = qobject_cast<const CGroupModel*>(model());
    // An index with a parent is not a group row and has no state to keep.
    if (m_bApplying || m_strExpansionName.isEmpty() || pModel == nullptr || index.parent().isValid())
        return;
    const auto hGroup = pModel->GetGroup(index.row());
    if (!hGroup.IsEmpty())
        CViewStateStore::Instance()->SetCollapsed(m_strExpansionName, hGroup->GetInfo()->LSH, bCollapsed);
}

CEMapGroupView::CEMapGroupView(QWidget* pParent) : CMainTreeView(pParent) {}

// The drag start is recorded for the left button only, but any button makes the row current and
// emits the signal, so a right click also chooses the row.
void CEMapGroupView::mousePressEvent(QMouseEvent* pEvent)
{
    CTableView::mousePressEvent(pEvent);
    const QPoint pos = pEvent->position().toPoint();
    if (pEvent->button() == Qt::LeftButton)
        m_pressPos = pos;
    const QModelIndex idx = indexAt(pos);
    if (idx.isValid())
    {
        setCurrentIndex(idx);
        emit PressedSig(idx);
    }
}

// Stricter than the group tree: only a living camera without a hot spot can be dragged, and only
// if its group has a map whose IsLockScale is not set. Group rows are always refused.
bool CEMapGroupView::BuildDragPayload(const QModelIndex& index, QByteArray& bytes) const
{
    bytes.clear();
    auto* pModel = qobject_cast<EmapModel*>(model());
    if (pModel == nullptr || !IsCameraRow(index) || index.model() != pModel)
        return false;
    // The cast also turns away child rows that are not cameras.
    auto* pItem = dynamic_cast<CStreamItem*>(pModel->itemFromIndex(index.siblingAtColumn(0)));
    if (pItem == nullptr || !pItem->GetHotSpot().IsEmpty())
        return false;
    Vexmira::StreamInfo info;
    if (const auto pStream = pItem->GetStream().TryPin())
        pStream->GetInfo(info);
    else
        return false;
    // The group is taken from the camera's own record, not from the row above it in the tree.
    const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByLSH(info.GroupLSH);
    const auto pMap = Vexmira::CSingleton<Vexmira::CEmapMgr>::GetInstance()->GetEmapByGroup(hGroup).TryPin();
    // A group without a map, or gone meanwhile, has nowhere to drop on.
    if (!pMap || pMap->GetInfo().IsLockScale)
        return false;
    // The payload holds row numbers, so whoever receives it must look them up in a model with the
    // same rows.
    g_EncodeDragData(index.parent().row(), index.row(), bytes);
    return true;
}

// Moves that do not amount to a drag attempt go on to the base class, unlike in the group tree.
void CEMapGroupView::mouseMoveEvent(QMouseEvent* pEvent)
{
    const bool bAttempt =
        (pEvent->buttons() & Qt::LeftButton) && qobject_cast<EmapModel*>(model()) != nullptr &&
        (pEvent->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance();
    if (bAttempt)
    {
        QByteArray bytes;
        // A refused row returns before the base class is called, so it cannot start a standard
        // drag of that row instead.
        if (!BuildDragPayload(indexAt(m_pressPos), bytes))
            return;
        auto* pData = new QMimeData;
        pData->setData(QStringLiteral("Group/StreamMap"), bytes);
        auto* pDrag = new QDrag(this);
        pDrag->setMimeData(pData);
        pDrag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
        m_pressPos = QPoint();
        pDrag->exec(Qt::MoveAction);
    }
    CTableView::mouseMoveEvent(pEvent);
}

void CEMapGroupView::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QModelIndex idx = indexAt(pEvent->pos());
    if (idx.isValid())
        emit ItemRightClicked(idx);
}

#include "moc_CGroupTreeView.cpp"
