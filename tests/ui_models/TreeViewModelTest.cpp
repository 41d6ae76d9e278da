/*
 * Drives the tree model through the standard Qt item model calls and checks its values, flags,
 * signals and refusals; the row items are also tested alone, without a model. The fixture's model
 * starts without columns, so a test adds columns first, then rows, and reaches the cells through
 * index(). Rows arrive either as empty ones from insertRows or as items built beforehand and
 * handed over with InsertItem or InsertItems. After a handover the model owns the items, even when
 * it refuses them. The attached tester watches the model's consistency during each change, while
 * the expectations judge the results.
 */
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/CTreeViewModel.h"
#include "Public/Table/ItemRoles.h"

#include <QSignalSpy>
#include <QTreeView>

#include "support/ModelTester.h"

#include <gtest/gtest.h>

namespace
{

// A model with the tester attached before anything is driven; n columns, rows of one level.
class TreeViewModelTest : public ::testing::Test
{
protected:
    void SetUp() override { AttachModelTester(&m_model); }

    // A failed ASSERT here leaves only this helper; the calling test carries on.
    void Columns(int iCount) { ASSERT_TRUE(m_model.insertColumns(0, iCount)); }

    CTreeViewModel m_model;
};

TEST_F(TreeViewModelTest, EditRoleIsDisplayRole)
{
    Columns(1);
    ASSERT_TRUE(m_model.insertRows(0, 1));
    const QModelIndex idx = m_model.index(0, 0);
    // Written through one role and read through the other, in both directions, which shows that
    // the two share one stored value.
    ASSERT_TRUE(m_model.setData(idx, "Lobby", Qt::DisplayRole));
    EXPECT_EQ(m_model.data(idx, Qt::EditRole).toString(), "Lobby");
    ASSERT_TRUE(m_model.setData(idx, "Gate", Qt::EditRole));
    EXPECT_EQ(m_model.data(idx, Qt::DisplayRole).toString(), "Gate");
}

TEST(TreeViewItem, StoringBeyondTheCellsGrowsTheRowWithEmptyColumns)
{
    CTreeViewItem item;
    // A fresh item accepts column 5 with no column inserted first. Column 3 in the gap and column
    // 6 past the end both read as an invalid value.
    EXPECT_TRUE(item.SetData(5, Qt::DisplayRole, "far"));
    EXPECT_EQ(item.Data(5, Qt::DisplayRole).toString(), "far");
    EXPECT_FALSE(item.Data(3, Qt::DisplayRole).isValid());
    EXPECT_FALSE(item.Data(6, Qt::DisplayRole).isValid());
    // A role is kept once: a second store replaces it.
    item.SetData(5, Qt::DisplayRole, "near");
    EXPECT_EQ(item.Data(5, Qt::DisplayRole).toString(), "near");
}

TEST_F(TreeViewModelTest, SetDataEmitsAlsoForAnUnchangedValue)
{
    Columns(1);
    ASSERT_TRUE(m_model.insertRows(0, 1));
    const QModelIndex idx = m_model.index(0, 0);
    m_model.setData(idx, Qt::Checked, Qt::CheckStateRole);
    // The spy is created after the first store, so the one signal it counts comes from storing the
    // same value again.
    QSignalSpy spy(&m_model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(m_model.setData(idx, Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QModelIndex>(), idx);
    // Argument 2 of dataChanged is the list of roles; it names just the role that was written.
    EXPECT_EQ(spy.at(0).at(2).value<QList<int>>(), QList<int>{Qt::CheckStateRole});
    EXPECT_FALSE(m_model.setData(QModelIndex(), 1, Qt::DisplayRole));
}

TEST_F(TreeViewModelTest, FlagsDefaultAndStored)
{
    Columns(2);
    ASSERT_TRUE(m_model.insertRows(0, 1));
    // 57 is 32 + 16 + 8 + 1: enabled, user-checkable, drop-enabled and selectable, but neither
    // editable nor drag-enabled.
    EXPECT_EQ(m_model.flags(m_model.index(0, 1)).toInt(), 57);
    // 50 is 32 + 16 + 2: enabled, user-checkable and editable. The stored number replaces the
    // default instead of being added to it, which is why the selectable bit is gone afterwards.
    m_model.setData(m_model.index(0, 1), 50, VxRole::ItemFlagsRole);
    const Qt::ItemFlags flags = m_model.flags(m_model.index(0, 1));
    EXPECT_TRUE(flags & Qt::ItemIsEditable);
    EXPECT_TRUE(flags & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(flags & Qt::ItemIsEnabled);
    EXPECT_FALSE(flags & Qt::ItemIsSelectable);
    // Column 0 keeps its own flags.
    EXPECT_EQ(m_model.flags(m_model.index(0, 0)).toInt(), 57);
}

TEST_F(TreeViewModelTest, IndexChecksRowColumnAndParentColumn)
{
    Columns(2);
    ASSERT_TRUE(m_model.insertRows(0, 1));
    // Row 0 gets real children, so a lookup under its column 1 fails because of the parent's
    // column and not for want of rows.
    ASSERT_TRUE(m_model.insertRows(0, 2, m_model.index(0, 0)));
    struct Case
    {
        int iRow;
        int iColumn;
        bool bUnderColumn1;
        bool bValid;
    };
    const Case cases[] = {
        {0, 0, false, true},   {0, 1, false, true},  {0, 2, false, false}, {0, -2, false, false},
        {-1, 0, false, false}, {1, 0, false, false}, {0, 0, true, false},  {1, 1, true, false},
    };
    for (const Case& c : cases)
    {
        const QModelIndex parent = c.bUnderColumn1 ? m_model.index(0, 1) : QModelIndex();
        EXPECT_EQ(m_model.index(c.iRow, c.iColumn, parent).isValid(), c.bValid)
            << c.iRow << "," << c.iColumn << " under column 1: " << c.bUnderColumn1;
    }
    // Only column 0 has children.
    EXPECT_EQ(m_model.rowCount(m_model.index(0, 0)), 2);
    EXPECT_EQ(m_model.rowCount(m_model.index(0, 1)), 0);
    // A child cell in column 1 also names the column 0 cell as its parent, in line with the rule
    // that only column 0 has children.
    EXPECT_EQ(m_model.parent(m_model.index(1, 1, m_model.index(0, 0))), m_model.index(0, 0));
}

TEST_F(TreeViewModelTest, RemovingTheLastColumnRemovesEveryRow)
{
    Columns(2);
    ASSERT_TRUE(m_model.insertRows(0, 3));
    // One of two columns goes, so the three rows stay.
    EXPECT_TRUE(m_model.removeColumns(0, 1));
    EXPECT_EQ(m_model.rowCount(), 3);
    // One column is left, so a range of two runs past the end. It is refused as a whole, not
    // shortened, and the next call still finds that column to remove.
    EXPECT_FALSE(m_model.removeColumns(0, 2));
    EXPECT_TRUE(m_model.removeColumns(0, 1));
    EXPECT_EQ(m_model.columnCount(), 0);
    EXPECT_EQ(m_model.rowCount(), 0);
}

TEST_F(TreeViewModelTest, HeaderDataByRoleAndOrientation)
{
    Columns(2);
    m_model.setHeaderData(1, Qt::Horizontal, "Name");
    m_model.setHeaderData(1, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    // Section 7 lies beyond the two columns and still gets the default alignment.
    for (int iSection : {0, 1, 7})
    {
        // 129 is AlignLeft (1) plus AlignVCenter (128).
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
            EXPECT_EQ(m_model.headerData(iSection, o, Qt::TextAlignmentRole).toInt(), 129);
        EXPECT_FALSE(m_model.headerData(iSection, Qt::Vertical, Qt::DisplayRole).isValid());
    }
    // The check state was set after the text and has not replaced it: the header keeps the two
    // separately.
    EXPECT_EQ(m_model.headerData(1, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(m_model.headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(m_model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

TEST(TreeViewModel, HeaderOnAModelWithoutColumnsIsRefusedSilently)
{
    CTreeViewModel model;
    AttachModelTester(&model);
    QSignalSpy spy(&model, &QAbstractItemModel::headerDataChanged);
    EXPECT_FALSE(model.setHeaderData(0, Qt::Horizontal, "x"));
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(TreeViewModelTest, RefusedRowAndColumnChangesChangeNothing)
{
    Columns(1);
    ASSERT_TRUE(m_model.insertRows(0, 1));
    const QModelIndex parent = m_model.index(0, 0);
    ASSERT_TRUE(m_model.insertRows(0, 1, parent));
    // Created after the two set-up insertions, so it counts only what follows.
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
    EXPECT_TRUE(m_model.insertRows(1, 2, parent)); // appends
    EXPECT_EQ(m_model.rowCount(parent), 3);
    // The parent has three rows by now: position 3 would append, but 4 would leave a gap.
    EXPECT_FALSE(m_model.insertRows(4, 1, parent));
    EXPECT_FALSE(m_model.insertRows(-1, 1, parent));
    // A count of zero is refused, not treated as a success that does nothing.
    EXPECT_FALSE(m_model.insertRows(0, 0, parent));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(m_model.rowCount(parent), 3);
    EXPECT_FALSE(m_model.removeRows(0, 0, parent));
    // Row 2 exists but row 3 does not; a range that is only partly valid removes nothing.
    EXPECT_FALSE(m_model.removeRows(2, 2, parent));
    EXPECT_FALSE(m_model.insertColumns(3, 1));
    EXPECT_EQ(m_model.columnCount(), 1);
}

TEST_F(TreeViewModelTest, PrebuiltRowsGoInInOneBatchAndClearResets)
{
    Columns(2);
    // Built as a worker would: without a model.
    QList<CTreeViewItem*> items;
    for (int i = 0; i < 3; ++i)
    {
        auto* pItem = new CTreeViewItem();
        pItem->SetData(0, Qt::DisplayRole, QString("row %1").arg(i));
        pItem->SetData(1, Qt::UserRole, i * 10);
        items << pItem;
    }
    QSignalSpy inserted(&m_model, &QAbstractItemModel::rowsInserted);
    EXPECT_TRUE(m_model.InsertItems(0, items));
    // Three rows give a single rowsInserted signal, so a view updates once for the whole batch.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(m_model.rowCount(), 3);
    EXPECT_EQ(m_model.index(2, 1).data(Qt::UserRole).toInt(), 20);
    EXPECT_EQ(m_model.GetItem(m_model.index(1, 0))->Row(), 1);
    // A refused batch is not inserted, and the model still frees it.
    EXPECT_FALSE(m_model.InsertItems(9, {new CTreeViewItem()}));
    EXPECT_FALSE(m_model.InsertItem(new CTreeViewItem(), -1));
    EXPECT_EQ(m_model.rowCount(), 3);
    QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
    m_model.Clear();
    // Clear announces itself as a reset, which makes earlier indexes invalid. The rows go, the two
    // columns stay.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_EQ(m_model.columnCount(), 2);
}

TEST(TreeViewModel, RowsInsertedOneByOneAreExpandedInTheView)
{
    QTreeView view;
    auto* pModel = new CTreeViewModel(&view);
    AttachModelTester(pModel);
    // The model is set on the view before the first row arrives, because the expansion is checked
    // straight after each insertion.
    view.setModel(pModel);
    pModel->insertColumns(0, 1);
    pModel->insertRows(0, 1);
    EXPECT_TRUE(view.isExpanded(pModel->index(0, 0)));
    auto* pItem = new CTreeViewItem();
    EXPECT_TRUE(pModel->InsertItem(pItem, 1));
    EXPECT_TRUE(view.isExpanded(pModel->index(1, 0)));
    // An invalid index stands for the invisible root item, which is the parent of top-level rows.
    EXPECT_EQ(pItem->Parent(), pModel->GetItem(QModelIndex()));
    // A batch is not expanded.
    pModel->InsertItems(2, {new CTreeViewItem()});
    // This batch holds just one item, so it is the call used, not the number of rows, that decides
    // about expanding.
    EXPECT_FALSE(view.isExpanded(pModel->index(2, 0)));
}

TEST(TreeViewItem, ColumnsAndChildrenBounds)
{
    CTreeViewItem root;
    // With no columns yet, position 1 would leave a gap; only 0 is accepted.
    EXPECT_FALSE(root.InsertColumns(1, 1));
    EXPECT_TRUE(root.InsertColumns(0, 2));
    EXPECT_TRUE(root.InsertChildren(0, 2));
    // New children start without cells even though their parent already has two columns.
    EXPECT_EQ(root.Child(1)->ColumnCount(), 0);
    EXPECT_TRUE(root.InsertColumns(2, 1));
    EXPECT_EQ(root.ColumnCount(), 3);
    EXPECT_FALSE(root.RemoveColumns(2, 2));
    EXPECT_FALSE(root.SetHeaderData(3, Qt::DisplayRole, "x"));
    EXPECT_TRUE(root.SetHeaderData(2, Qt::ToolTipRole, "x")); // every other role is the text
    EXPECT_EQ(root.HeaderData(2, Qt::DisplayRole).toString(), "x");
    EXPECT_EQ(root.Child(2), nullptr);
    EXPECT_EQ(root.Child(-1), nullptr);
    // The children are 0 and 1, so a range of two from 1 runs past the end and neither is removed.
    EXPECT_FALSE(root.RemoveChildren(1, 2));
    EXPECT_TRUE(root.RemoveChildren(0, 2));
    EXPECT_EQ(root.ChildCount(), 0);
    root.SetEnabled(0, false);
    // Disabling clears the enabled bit alone; the other default flags stay.
    EXPECT_FALSE(root.GetFlags(0) & Qt::ItemIsEnabled);
    EXPECT_TRUE(root.GetFlags(0) & Qt::ItemIsSelectable);
}

} // namespace
