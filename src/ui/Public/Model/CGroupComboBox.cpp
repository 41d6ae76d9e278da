/*
 * Lets the user pick a camera from a pop-up group tree and remembers the choice as two row
 * numbers, the group's and the camera's, with -1 for none. The combo's own list holds only the
 * shown name; CurrentIndex rebuilds the model index from the numbers. A choice is made by
 * OnPressed, by SetCurrentIndex or by the handlers of model changes. As plain numbers do not
 * follow the model, those handlers must shift them on each insertion and removal, or the combo
 * would point at another camera.
 */
#include "CGroupComboBox.h"

#include "CGroupTreeView.h"
#include "CModelMgr.h"
#include "Public/Table/CFilterViewContainer.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>

namespace
{
QIcon CheckIcon(bool bChecked)
{
    return QIcon(bChecked ? QStringLiteral(":/images/public/CheckBox/checkbox.png")
                          : QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
}
} // namespace

CGroupComboBox::CGroupComboBox(QWidget* pParent, QAbstractItemModel* pModel) : CLocationComboBox(pParent)
{
    setEditable(false);
    m_pTreeView = new CGroupTreeView();
    // A pop-up list: no header box above it.
    m_pTreeView->header()->hide();
    SetContainer(new CFilterViewContainer(m_pTreeView, true, this, Qt::Popup));
    SetPopupSize(-1, 500);
    if (pModel == nullptr)
        pModel = Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey);
    SetModel(pModel);
    m_pExpandAction = new QAction(tr("All Expand"), this);
    m_pShrinkAction = new QAction(tr("All Shrink"), this);
    connect(m_pExpandAction, &QAction::triggered, m_pTreeView, &QTreeView::expandAll);
    connect(m_pShrinkAction, &QAction::triggered, m_pTreeView, &QTreeView::collapseAll);
    connect(static_cast<CFilterViewContainer*>(Container()), &CFilterViewContainer::SignalPressed, this,
            &CGroupComboBox::OnPressed);
    if (pModel != nullptr)
    {
        // The numbers of the chosen rows go stale when rows come or go above them, so both changes
        // must be heard.
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CGroupComboBox::OnRowsInserted);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CGroupComboBox::OnRowsRemoved);
        connect(pModel, &QAbstractItemModel::dataChanged, this, &CGroupComboBox::OnDataChanged);
    }
    connect(m_pTreeView, &CGroupTreeView::ItemRightClicked, this, &CGroupComboBox::OnItemRightClicked);
    connect(m_pTreeView, &QTreeView::expanded, this, &CGroupComboBox::OnExpandStateChanged);
    connect(m_pTreeView, &QTreeView::collapsed, this, &CGroupComboBox::OnExpandStateChanged);
    // No expand or collapse signal has come yet, so the check marks get their first state here.
    OnExpandStateChanged();
    // Starts on the first camera of the first group. Nobody outside can be connected during
    // construction, so an owner reads this first choice from CurrentIndex().
    if (pModel != nullptr && pModel->rowCount() > 0 && pModel->rowCount(pModel->index(0, 0)) > 0)
        SetCurrentIndex(pModel->index(0, 0, pModel->index(0, 0)));
}

void CGroupComboBox::ShowOnly(const QString& strText)
{
    // The old name must go first: the combo's list is only a one-line display, not the list of
    // cameras.
    clear();
    addItem(strText);
}

QModelIndex CGroupComboBox::CurrentIndex() const
{
    QAbstractItemModel* pModel = Model();
    if (pModel == nullptr || m_iGroupRow == -1 || m_iStreamRow == -1)
        return {};
    return pModel->index(m_iStreamRow, 0, pModel->index(m_iGroupRow, 0));
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& index)
{
    // A group row or an invalid index has no parent row and is refused; choosing the present
    // camera again gives no signal.
    const int iGroupRow = index.parent().row();
    if (iGroupRow == -1 || (iGroupRow == m_iGroupRow && index.row() == m_iStreamRow))
        return;
    // Stored before the signal, so a slot that asks CurrentIndex() already gets the new camera.
    m_iGroupRow = iGroupRow;
    m_iStreamRow = index.row();
    ShowOnly(index.data(Qt::DisplayRole).toString());
    m_pTreeView->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::SetCurrent(int iGroupRow, int iStreamRow)
{
    QAbstractItemModel* pModel = Model();
    if (pModel == nullptr)
        return;
    const QModelIndex group = pModel->index(iGroupRow, 0);
    if (pModel->rowCount(group) > 0)
        SetCurrentIndex(pModel->index(iStreamRow, 0, group));
}

void CGroupComboBox::OnPressed(const QModelIndex& index)
{
    // A press on a group row chooses nothing and leaves the pop-up open.
    if (!index.parent().isValid())
        return;
    hidePopup();
    const QString strText = index.data(Qt::DisplayRole).toString();
    if (strText != currentText())
        ShowOnly(strText);
    // Compared by rows and not by text, as two cameras may bear the same name. SignalPressed goes
    // out first and tells a user's pick from a choice made by SetCurrentIndex.
    if (index.parent().row() != m_iGroupRow || index.row() != m_iStreamRow)
    {
        m_iGroupRow = index.parent().row();
        m_iStreamRow = index.row();
        emit SignalPressed(index);
        emit SignalCurrentIndexChanged(index);
    }
}

void CGroupComboBox::OnRowsInserted(const QModelIndex& parent, int iFirst, int iLast)
{
    const int iCount = iLast - iFirst + 1;
    if (!parent.isValid())
    {
        // With no group held, the first new one is noted, and OnRowsInserted then waits for a
        // camera in it. Otherwise a group inserted at or above the held one pushes it down: held
        // row 2 with two groups inserted at 1 becomes 4.
        if (m_iGroupRow == -1)
            m_iGroupRow = iFirst;
        else if (iFirst <= m_iGroupRow)
            m_iGroupRow += iCount;
        return;
    }
    const int g = parent.row();
    if (m_iGroupRow != -1 && g != m_iGroupRow)
        return;
    // Nothing is chosen yet, so the first of the new cameras becomes the choice.
    if (m_iStreamRow == -1 || m_iGroupRow == -1)
    {
        m_iStreamRow = iFirst;
        m_iGroupRow = g;
        const QModelIndex camera = Model()->index(iFirst, 0, parent);
        addItem(camera.data(Qt::DisplayRole).toString());
        emit SignalCurrentIndexChanged(camera);
        return;
    }
    // An insertion at the chosen row itself also pushes the camera down: row 3 with two cameras
    // inserted at 3 becomes 5.
    if (m_iStreamRow >= iFirst)
        m_iStreamRow += iCount;
    m_iGroupRow = g;
}

void CGroupComboBox::OnRowsRemoved(const QModelIndex& parent, int iFirst, int iLast)
{
    QAbstractItemModel* pModel = Model();
    if (parent.isValid())
    {
        // Other groups, and removals wholly below the chosen camera, do not move it.
        if (parent.row() != m_iGroupRow || m_iStreamRow < iFirst)
            return;
        if (iLast >= m_iStreamRow)
        {
            // The chosen camera went: its successor, or the group's last camera.
            m_iGroupRow = -1;
            // Both numbers are cleared because the successor may take the very same row, and
            // SetCurrentIndex would then return as if nothing had changed.
            m_iStreamRow = -1;
            // The model has already dropped the rows. Of five cameras, removing chosen row 2 gives
            // min(3, 2) = 2, the successor; removing chosen row 4 gives min(3, 4) = 3, the new
            // last one. An emptied group gives -1.
            const int r = std::min(pModel->rowCount(parent) - 1, iFirst);
            if (r == -1)
            {
                clear();
                emit SignalCurrentIndexChanged(QModelIndex());
            }
            else
            {
                SetCurrentIndex(pModel->index(r, 0, parent));
            }
        }
        else
        {
            // Only cameras above the chosen one went: row 5 less rows 1 to 2 becomes 3.
            m_iStreamRow -= iLast - iFirst + 1;
        }
        return;
    }
    if (m_iGroupRow < iFirst)
        return;
    if (iLast < m_iGroupRow)
    {
        m_iGroupRow -= iLast - iFirst + 1;
        return;
    }
    // The held group itself went. This row stands only if no camera can be chosen below; with no
    // groups left it is -1.
    m_iGroupRow = std::min(pModel->rowCount() - 1, iFirst);
    // Without this, removing group 0 while its camera 0 was chosen would make SetCurrentIndex take
    // the new first camera for the old one.
    m_iStreamRow = -1;
    clear();
    // The choice falls back to the first group, not to the removed one's neighbour. In an empty
    // model this index is invalid and its row count is 0, so the empty choice is reported.
    const QModelIndex first = pModel->index(0, 0);
    if (pModel->rowCount(first) == 0)
        emit SignalCurrentIndexChanged(QModelIndex());
    else
        SetCurrentIndex(pModel->index(0, 0, first));
}

void CGroupComboBox::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    if (topLeft != CurrentIndex() || count() == 0)
        return;
    const QString strText = topLeft.data(Qt::DisplayRole).toString();
    // Renamed in place: the choice is the same, so SignalCurrentIndexChanged stays silent.
    if (strText != currentText())
        setItemText(0, strText);
}

void CGroupComboBox::OnItemRightClicked(QModelIndex& index)
{
    if (index.parent().isValid())
        return;
    auto* pMenu = new QMenu(this);
    // The menu deletes itself on closing; the two actions belong to the combo and serve the next
    // menu again.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->addAction(m_pExpandAction);
    pMenu->addAction(m_pShrinkAction);
    connect(pMenu, &QMenu::triggered, this, &CGroupComboBox::OnExpandStateChanged);
    pMenu->popup(QCursor::pos());
}

void CGroupComboBox::OnExpandStateChanged()
{
    // State 2 checks the expand action and 0 the shrink action; in any other state neither is
    // checked.
    const int iState = m_pTreeView->GetExpandState();
    m_pExpandAction->setIcon(CheckIcon(iState == 2));
    m_pShrinkAction->setIcon(CheckIcon(iState == 0));
}

#include "moc_CGroupComboBox.cpp"
