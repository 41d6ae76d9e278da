/*
 * Drives CTableView, CTreeView and CHeaderView through their own calls and through simulated mouse
 * events. Row, cell and header calls on a view end up in its model, where the tests read the
 * result back; check states travel between a row, its children, its parent and the header box;
 * clicks come back as signals. The fixtures keep the model a view creates for itself under the
 * model tester. Tests that measure or click show the view and wait until it is exposed, because
 * positions and widths are settled only then.
 */
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/CTreeViewModel.h"
#include "Public/Table/ItemRoles.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "support/ModelTester.h"

#include <gtest/gtest.h>

namespace
{

// One fixture for both view types. The tester watches the model the view starts with; a model set
// later by a test is not covered by it.
template <typename View> class ViewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AttachModelTester(m_view.model());
        m_view.resize(400, 300);
    }

    // Asks the view each time, so after setModel it gives the new model and not the one the tester
    // was attached to.
    QAbstractItemModel* Model() const { return m_view.model(); }

    View m_view;
};

using TableViewTest = ViewFixture<CTableView>;
using TreeViewTest = ViewFixture<CTreeView>;

// Widths chosen for English titles: a longer title widens its column when the table shows; a column
// already wide enough, the stretched last one with room and a hidden one stay as they are.
TEST_F(TableViewTest, AColumnNarrowerThanItsTitleWidensWhenShown)
{
    m_view.SetHeaderLabels(
        {"Intensit\u00e9 du signal de la cam\u00e9ra", "No.", "Hidden column title", "Last"});
    // Column 0 gets 40 pixels, too few for its long title. Column 1 is then set to 90, enough for
    // "No.", and column 3 is left to stretch.
    for (int i = 0; i < 3; ++i)
        m_view.setColumnWidth(i, 40);
    m_view.setColumnWidth(1, 90);
    m_view.setColumnHidden(2, true);
    m_view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    QHeaderView* pHeader = m_view.header();
    // At least the width of the text is asked for, since a header may add margins that depend on
    // the style.
    EXPECT_GE(m_view.columnWidth(0), pHeader->fontMetrics().horizontalAdvance(
                                         QString::fromUtf8("Intensit\u00e9 du signal de la cam\u00e9ra")));
    EXPECT_EQ(m_view.columnWidth(1), 90);
    EXPECT_TRUE(m_view.isColumnHidden(2));
    // The right edge of the last section must meet the edge of the viewport: still stretched, with
    // no gap and no overhang.
    EXPECT_EQ(pHeader->sectionPosition(3) + pHeader->sectionSize(3), m_view.viewport()->width());
}

// The stretched last column left less room than its title (as a long translation in a narrow dialog
// does), and a header shown only later: the title still shows whole.
TEST_F(TableViewTest, AStretchedLastColumnKeepsItsTitleWhole)
{
    const QString strLast = QString::fromUtf8("Annotation d\u2019alarme de la cam\u00e9ra");
    m_view.SetHeaderLabels({"ID", "Contents", strLast});
    // The first two columns take 350 of the view's 400 pixels, so stretching alone leaves the last
    // one 50 at most.
    m_view.setColumnWidth(0, 150);
    m_view.setColumnWidth(1, 200);
    m_view.header()->hide();
    m_view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    m_view.header()->show();
    // Called by hand, because the header was still hidden when the view was shown.
    m_view.WidenColumnsToTitles();
    QHeaderView* pHeader = m_view.header();
    EXPECT_GE(pHeader->sectionSize(2), pHeader->fontMetrics().horizontalAdvance(strLast));
    // The room for the title is not taken from the neighbouring column.
    EXPECT_EQ(m_view.columnWidth(1), 200);
}

TEST_F(TableViewTest, RowOperations)
{
    m_view.SetHeaderLabels({"Name", "Address"});
    EXPECT_EQ(m_view.AppendRow(), 0);
    EXPECT_EQ(m_view.AppendRow(), 1);
    EXPECT_EQ(m_view.AppendRow(), 2);
    EXPECT_EQ(m_view.AppendRow(), 3);
    EXPECT_EQ(m_view.RowCount(), 4);
    // Four rows become five with a new row 0, then six with the insertion at row 2.
    EXPECT_EQ(m_view.InsertRowAtTop(), 0);
    EXPECT_EQ(m_view.InsertRow(2), 2);
    // With six rows the last valid place is 5. A row equal to the count is refused rather than
    // appended, as is a negative one.
    EXPECT_EQ(m_view.InsertRow(6), -1);
    EXPECT_EQ(m_view.InsertRow(-1), -1);
    EXPECT_EQ(m_view.GetRowCount(), 6);
    // Row 9 does not exist and the call changes nothing; the other two removals bring six rows
    // down to four.
    m_view.RemoveRow(9);
    m_view.RemoveRow(0);
    m_view.RemoveLastRow();
    EXPECT_EQ(m_view.GetRowCount(), 4);
    // An empty list must add no row, otherwise the item below would not land on row 4.
    m_view.AppendItems({});
    auto* pItem = new CTreeViewItem();
    pItem->SetData(1, Qt::DisplayRole, "192.0.2.7");
    m_view.AppendItems({pItem});
    EXPECT_EQ(m_view.GetItemText(4, 1), "192.0.2.7");
    // Clearing takes the rows away but keeps both columns.
    m_view.Clear();
    EXPECT_EQ(m_view.GetRowCount(), 0);
    EXPECT_EQ(Model()->columnCount(), 2);
}

TEST_F(TableViewTest, HeaderOperations)
{
    EXPECT_EQ(m_view.SetHeaderLabels({"A", "B"}), 2);
    // A second call does not replace the titles: the new columns go in front, giving C, D, A, B.
    m_view.SetHeaderLabels({"C", "D"});
    EXPECT_EQ(Model()->columnCount(), 4);
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal).toString(), "C");
    EXPECT_EQ(Model()->headerData(3, Qt::Horizontal).toString(), "B");

    CTableView three;
    three.SetHeaderLabels({"One", "Two", "Three"});
    // Asking for fewer columns than there are removes none. The titles of the first two are
    // blanked and the third keeps its own.
    three.SetColumnCount(2);
    EXPECT_EQ(three.model()->columnCount(), 3);
    EXPECT_EQ(three.model()->headerData(0, Qt::Horizontal).toString(), "");
    EXPECT_EQ(three.model()->headerData(1, Qt::Horizontal).toString(), "");
    EXPECT_EQ(three.model()->headerData(2, Qt::Horizontal).toString(), "Three");
    // Column 5 is far outside, so the call is ignored and adds no column.
    three.SetHeaderText(5, "far");
    EXPECT_EQ(three.model()->columnCount(), 3);

    // After this call and the next one the title reads back without its leading spaces.
    three.SetHeaderText(0, "  Name");
    EXPECT_TRUE(three.SetHeaderCheckState(0, true));
    EXPECT_EQ(three.model()->headerData(0, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(three.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
    // Column 3 is one past the last of three columns, so there is nothing to give a state to.
    EXPECT_FALSE(three.SetHeaderCheckState(3, true));
}

TEST_F(TableViewTest, CellOperations)
{
    m_view.SetHeaderLabels({"A", "B"});
    m_view.AppendRow();
    // Column 2 is the one right after the two that exist, so the table grows by it. Column 5 below
    // leaves a gap and is ignored. The text also becomes the tooltip.
    m_view.SetItemText(0, 2, "third");
    EXPECT_EQ(Model()->columnCount(), 3);
    EXPECT_EQ(m_view.GetItemText(0, 2), "third");
    EXPECT_EQ(m_view.GetItemData(0, 2, Qt::ToolTipRole).toString(), "third");
    m_view.SetItemText(0, 5, "nowhere");
    EXPECT_EQ(Model()->columnCount(), 3);
    // Reading outside the table gives an empty text, whether the column or the row is missing.
    EXPECT_EQ(m_view.GetItemText(0, 5), "");
    EXPECT_EQ(m_view.GetItemText(4, 0), "");

    m_view.SetItemCheckState(0, 1, true);
    EXPECT_EQ(m_view.GetItemData(0, 1, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(m_view.SetItemData(3, 0, 1, Qt::UserRole));
    EXPECT_TRUE(m_view.SetItemData(0, 0, 7, Qt::UserRole));
    EXPECT_EQ(m_view.GetItemData(0, 0, Qt::UserRole).toInt(), 7);
    EXPECT_FALSE(m_view.GetItemData(2, 0, Qt::UserRole).isValid());

    // The button goes into the column just past the end, so this call too adds one, making four.
    m_view.SetItemButton(0, 3, "Edit", QIcon());
    EXPECT_EQ(Model()->columnCount(), 4);
    EXPECT_TRUE(m_view.GetItemData(0, 3, VxRole::ButtonRole).toBool());
    EXPECT_EQ(m_view.GetItemText(0, 3), "Edit");
    // Only the button mark and the icon go; the cell itself stays.
    m_view.SetItemButtonFlag(0, 3, false);
    EXPECT_FALSE(m_view.GetItemData(0, 3, VxRole::ButtonRole).toBool());
    EXPECT_EQ(m_view.GetItemData(0, 3, Qt::DecorationRole).toInt(), 0);

    m_view.SetItemMaxLength(0, 0, 16);
    EXPECT_EQ(m_view.GetItemData(0, 0, VxRole::MaxLengthRole).toInt(), 16);
    EXPECT_EQ(m_view.GetItemFlags(0, 9).toInt(), 0);
    // As a sum of Qt::ItemFlag values this is 32 + 16 + 8 + 1: enabled, user checkable, accepting
    // drops and selectable, but not editable.
    EXPECT_EQ(m_view.GetItemFlags(0, 1).toInt(), 57);
    // The spy shows that new flags are stored without a dataChanged signal, so nothing listening
    // to the model hears of them.
    QSignalSpy changed(Model(), &QAbstractItemModel::dataChanged);
    m_view.SetItemFlags(0, 1, Qt::ItemIsEnabled | Qt::ItemIsEditable);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(m_view.IsClickableIndex(m_view.GetIndex(0, 1)));
    EXPECT_FALSE(m_view.IsClickableIndex(m_view.GetIndex(0, 0)));
    EXPECT_EQ(m_view.GetItem(QModelIndex()), nullptr);
    EXPECT_NE(m_view.GetItem(m_view.GetIndex(0, 0)), nullptr);
}

class ButtonTable : public TableViewTest
{
protected:
    // Two rows with plain text in column 0 and a button in column 1. The view is shown here
    // because Centre needs the real cell positions.
    void SetUp() override
    {
        TableViewTest::SetUp();
        m_view.SetHeaderLabels({"Name", "Action"});
        for (int i = 0; i < 2; ++i)
        {
            m_view.AppendRow();
            m_view.SetItemText(i, 0, QString("cam %1").arg(i));
            m_view.SetItemButton(i, 1, "Open", QIcon());
        }
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    }

    // visualRect is in viewport coordinates, which is why the tests send their mouse events to the
    // viewport and not to the view.
    QPoint Centre(int iRow) const { return m_view.visualRect(m_view.GetIndex(iRow, 1)).center(); }
};

TEST_F(ButtonTable, PressAndReleaseOnOneButtonCellClicksIt)
{
    QSignalSpy pressed(&m_view, &CTableView::PressedBtn);
    QSignalSpy clicked(&m_view, &CTableView::ClickedBtn);
    QSignalSpy released(&m_view, &CTableView::SignalClickRelease);
    QTest::mousePress(m_view.viewport(), Qt::LeftButton, {}, Centre(0));
    QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, {}, Centre(0));
    ASSERT_EQ(pressed.count(), 1);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QModelIndex>(), m_view.GetIndex(0, 1));
    EXPECT_EQ(released.count(), 1);

    // Pressed on the button of row 0 and let go over that of row 1: a second press is reported but
    // no click, since a click needs both on the same cell.
    QTest::mousePress(m_view.viewport(), Qt::LeftButton, {}, Centre(0));
    QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, {}, Centre(1));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(clicked.count(), 1);

    // Other buttons and empty space release too, without a click.
    QTest::mouseClick(m_view.viewport(), Qt::RightButton, {}, Centre(1));
    // The two rows lie at the top of the 300 pixel high view, so y = 250 is below them and the
    // release carries an invalid index.
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, QPoint(5, 250));
    EXPECT_EQ(clicked.count(), 1);
    // Two releases of the left button, one right click and one click into empty space make four.
    ASSERT_EQ(released.count(), 4);
    EXPECT_FALSE(released.at(3).at(0).value<QModelIndex>().isValid());
}

TEST_F(ButtonTable, HoverModeShowsAHandOverClickableCells)
{
    // Without tracking, Qt sends a widget move events only while a button is held.
    m_view.SetMouseTracking(true);
    QTest::mouseMove(m_view.viewport(), Centre(0));
    EXPECT_EQ(m_view.viewport()->cursor().shape(), Qt::PointingHandCursor);
    // Column 0 holds plain text, so leaving the button cell must bring the arrow back.
    QTest::mouseMove(m_view.viewport(), m_view.visualRect(m_view.GetIndex(0, 0)).center());
    EXPECT_EQ(m_view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TableViewTest, CurrentItemChangedFollowsANewModel)
{
    // Without the reconnection the signal would stop after setModel.
    auto* pModel = new CTreeViewModel(&m_view);
    m_view.setModel(pModel);
    pModel->insertColumns(0, 1);
    pModel->insertRows(0, 2);
    // The spy starts after the rows exist, so the one signal counted comes from setCurrentIndex.
    QSignalSpy spy(&m_view, &CTableView::currentItemChanged);
    m_view.setCurrentIndex(pModel->index(1, 0));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QModelIndex>(), pModel->index(1, 0));
}

TEST_F(TableViewTest, SettingAnotherModelDeletesTheOwnOne)
{
    // A QPointer turns null when its object is deleted, so it can tell that the view destroyed its
    // former model.
    QPointer<QAbstractItemModel> pOwn = Model();
    QStandardItemModel other;
    other.appendRow(new QStandardItem("a"));
    other.item(0)->appendRow(new QStandardItem("b"));
    m_view.setModel(&other);
    EXPECT_TRUE(pOwn.isNull());
    // Nothing here calls expand: the view opens the rows of a new model by itself.
    EXPECT_TRUE(m_view.isExpanded(other.index(0, 0)));
    // The model is a local variable and is destroyed before m_view, so the view lets go of it
    // first.
    m_view.setModel(nullptr);
}

// A checkable tree: P (state 0) with three checkable children, the second with two of its own.
class CheckTree : public TreeViewTest
{
protected:
    // Each row is given an unchecked state explicitly. A row that never had one has no box, and it
    // does not get one from its children either, so it would drop out of the chain these tests
    // follow.
    void SetUp() override
    {
        TreeViewTest::SetUp();
        m_view.SetHeaderLabels({"All"});
        m_view.SetHeaderCheckState(0, false);
        // An invalid index means that the new row goes to the end of the top level.
        m_parent = m_view.InsertRowAfter(QModelIndex());
        m_view.SetItemCheckState(m_parent, false);
        QModelIndex last;
        for (int i = 0; i < 3; ++i)
        {
            last = Model()->insertRows(i, 1, m_parent) ? Model()->index(i, 0, m_parent) : QModelIndex();
            m_view.SetItemCheckState(last, false);
        }
        const QModelIndex middle = Child(1);
        for (int i = 0; i < 2; ++i)
        {
            Model()->insertRows(i, 1, middle);
            m_view.SetItemCheckState(Model()->index(i, 0, middle), false);
        }
    }

    QModelIndex Child(int i) const { return Model()->index(i, 0, m_parent); }
    int State(const QModelIndex& idx) const { return idx.data(Qt::CheckStateRole).toInt(); }
    void Set(const QModelIndex& idx, bool bOn) { m_view.SetItemCheckState(idx, bOn); }
    int HeaderState() const { return Model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); }

    // Qt does not update a plain QModelIndex when rows shift. This one stays usable because these
    // tests add and remove no top row.
    QModelIndex m_parent;
};

TEST_F(CheckTree, ParentFollowsItsChildren)
{
    struct Step
    {
        int iChild;
        bool bOn;
        int iParent;
    };
    // Each step starts from the result of the one before. With children 0 and 1 on the parent is
    // partial, with all three on it is checked, and it turns unchecked only when the last one goes
    // off.
    const Step steps[] = {{0, true, Qt::PartiallyChecked},  {1, true, Qt::PartiallyChecked},
                          {2, true, Qt::Checked},           {1, false, Qt::PartiallyChecked},
                          {0, false, Qt::PartiallyChecked}, {2, false, Qt::Unchecked}};
    for (const Step& s : steps)
    {
        Set(Child(s.iChild), s.bOn);
        EXPECT_EQ(State(m_parent), s.iParent) << "child " << s.iChild << " " << s.bOn;
    }
}

TEST_F(CheckTree, CheckingATopRowChecksEveryDescendantAndTheHeader)
{
    QSignalSpy header(&m_view, &CTableView::SignalHeaderCheckStateChanged);
    Set(m_parent, true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(State(Child(i)), Qt::Checked);
    EXPECT_EQ(State(Model()->index(1, 0, Child(1))), Qt::Checked);
    // The parent is the only top row, so the header box must show the same state.
    EXPECT_EQ(HeaderState(), Qt::Checked);
    // The header may report more than one state on the way; only the last one reported is fixed.
    ASSERT_GE(header.count(), 1);
    EXPECT_EQ(header.last().at(0).toInt(), Qt::Checked);
    Set(m_parent, false);
    EXPECT_EQ(State(Model()->index(0, 0, Child(1))), Qt::Unchecked);
    EXPECT_EQ(HeaderState(), Qt::Unchecked);
}

TEST_F(TreeViewTest, ChildUnderAParentWithoutCheckState)
{
    m_view.SetHeaderLabels({"All"});
    const QModelIndex top = m_view.InsertRowAfter(QModelIndex());
    Model()->insertRows(0, 1, top);
    const QModelIndex child = Model()->index(0, 0, top);
    Model()->insertRows(0, 2, child);
    m_view.SetItemCheckState(child, false);
    for (int i = 0; i < 2; ++i)
        m_view.SetItemCheckState(Model()->index(i, 0, child), false);
    // The top row never gets a check state. Under such a parent, checking the child leaves its own
    // children unchecked, whereas unchecking it further down clears one that was checked.
    m_view.SetItemCheckState(child, true);
    EXPECT_EQ(Model()->index(0, 0, child).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    m_view.SetItemCheckState(Model()->index(0, 0, child), true);
    m_view.SetItemCheckState(child, false);
    EXPECT_EQ(Model()->index(0, 0, child).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(top.data(Qt::CheckStateRole).isValid());
}

TEST_F(TreeViewTest, ExpandStateAndRowsAfter)
{
    EXPECT_EQ(m_view.GetExpandState(), 0);
    const QModelIndex first = m_view.InsertRowAfter(QModelIndex());
    // No titles were set, so the first inserted row also brings the model its first column.
    EXPECT_EQ(Model()->columnCount(), 1);
    const QModelIndex second = m_view.InsertRowAfter(QModelIndex());
    EXPECT_EQ(second.row(), 1);
    // The new row takes row 1 and pushes the former second row to 2, so the stored index for that
    // one is out of date and rows are looked up afresh below.
    const QModelIndex between = m_view.InsertRowAfter(first);
    EXPECT_EQ(between.row(), 1);
    // Each top row gets a child, since a row without children has nothing to expand.
    for (int i = 0; i < 3; ++i)
        Model()->insertRows(0, 1, Model()->index(i, 0));
    m_view.collapseAll();
    // The state is 0 with nothing expanded, 1 with one of the three top rows open and 2 with all
    // of them open.
    EXPECT_EQ(m_view.GetExpandState(), 0);
    m_view.expand(Model()->index(0, 0));
    EXPECT_EQ(m_view.GetExpandState(), 1);
    m_view.expandAll();
    EXPECT_EQ(m_view.GetExpandState(), 2);
    m_view.RemoveItem(Model()->index(0, 0));
    EXPECT_EQ(Model()->rowCount(), 2);
    m_view.SetItemText(Model()->index(0, 0), "renamed");
    EXPECT_EQ(Model()->index(0, 0).data().toString(), "renamed");
    m_view.setCurrentIndex(Model()->index(1, 0));
    EXPECT_EQ(m_view.GetCurrentIndex(), Model()->index(1, 0));
}

TEST_F(TreeViewTest, ReleaseAtTheRightEdgeTogglesExpansion)
{
    m_view.SetHeaderLabels({"All"});
    const QModelIndex top = m_view.InsertRowAfter(QModelIndex());
    Model()->insertRows(0, 1, top);
    m_view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    // Starts from a known state, so that the first click has to expand.
    m_view.collapseAll();
    const QRect rect = m_view.visualRect(top);
    // Ten pixels inside the right edge of the row toggles it, once open and once closed. The last
    // click, 40 pixels from the left, must leave it closed.
    const QPoint edge(rect.right() - 10, rect.center().y());
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, edge);
    EXPECT_TRUE(m_view.isExpanded(top));
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, edge);
    EXPECT_FALSE(m_view.isExpanded(top));
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 40, rect.center().y()));
    EXPECT_FALSE(m_view.isExpanded(top));
}

TEST_F(TreeViewTest, HeaderBoxChecksEveryTopRow)
{
    m_view.SetHeaderLabels({"All"});
    for (int i = 0; i < 3; ++i)
        m_view.SetItemCheckState(m_view.InsertRowAfter(QModelIndex()), false);
    m_view.SetHeaderCheckState(0, false);
    m_view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
    auto* pHeader = static_cast<CHeaderView*>(m_view.header());
    QSignalSpy clicked(pHeader, &CHeaderView::SignalHeadClicked);
    QSignalSpy changed(pHeader, &CHeaderView::SignalCheckStateChanged);
    // The box position is in header coordinates, so the clicks go to the header's viewport.
    const QPoint box = pHeader->CheckBoxRect().center();
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), Qt::Checked);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Model()->index(i, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Three rows change with this click, yet the header reports its new state only once.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), Qt::Checked);

    // One of three rows off makes the header partial, which sets up the next click.
    m_view.SetItemCheckState(Model()->index(1, 0), false);
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    // A partial box unchecks nothing: the click makes it checked.
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(clicked.last().at(0).toInt(), Qt::Checked);
    // From checked, the same click now unchecks the header and the rows with it.
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(clicked.last().at(0).toInt(), Qt::Unchecked);
    EXPECT_EQ(Model()->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Removing every row leaves an unchecked box.
    m_view.SetItemCheckState(Model()->index(0, 0), true);
    while (m_view.GetRowCount() > 0)
        m_view.RemoveLastRow();
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST(HeaderViewTest, WithoutHeaderStateTheBoxIsAbsent)
{
    CTableView view;
    AttachModelTester(view.model());
    view.SetHeaderLabels({"Name"});
    view.AppendRow();
    // Only the row gets a check state. The header was never given one, and a checkable row alone
    // must not make its box appear.
    view.SetItemCheckState(0, 0, true);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* pHeader = static_cast<CHeaderView*>(view.header());
    QSignalSpy clicked(pHeader, &CHeaderView::SignalHeadClicked);
    // The click lands where the box would be and must have no effect, neither a signal nor a new
    // header state.
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, pHeader->CheckBoxRect().center());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(view.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid());
}

} // namespace
