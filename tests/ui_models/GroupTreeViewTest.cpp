// The draggable group tree: payloads, drop places, snapping, selection inside one group, keys.

#include "Public/Model/CGroupTreeView.h"

#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "support/ModelTester.h"
#include "support/WaitTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// With this type BuildDragPayload writes the rows as 32-bit little-endian numbers: the group row
// first, then the camera row if a camera is dragged. Camera 0 of group 1 becomes 01000000
// 00000000, and group 1 itself becomes 01000000.
const QString PLAYBACK_TYPE = QStringLiteral("Playback/Stream");
// This is the type QStandardItemModel gives its own drags. For it BuildDragPayload succeeds but
// leaves the bytes empty.
const QString ITEM_MODEL_TYPE = QStringLiteral("application/x-qstandarditemmodeldatalist");

// Opens the drag-move path that the toolkit takes only for a drag this view started.
class TestTree : public CGroupTreeView
{
public:
    using CGroupTreeView::CGroupTreeView;
    void HoverOwnDrag(QDragMoveEvent* pEvent) { ForwardSnappedMove(pEvent); }
    // The toolkit hands drops only to a drag it runs itself; the handler takes the synthetic one.
    void Drop(QDropEvent* pEvent) { dropEvent(pEvent); }
    // Goes through the ordinary handler. No drag of this tree is running in the tests, so the
    // handler must treat the event as foreign, unlike HoverOwnDrag.
    void Move(QDragMoveEvent* pEvent) { dragMoveEvent(pEvent); }
};

// Groups "G0".."G3" holding 2, 1, 5 and 4 cameras ("Gg Cc").
class GroupTreeView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The four counts differ, so a drop row tells whose end was meant: 5 can only be the end
        // of group 2, and 4 the end of group 3.
        const int counts[] = {2, 1, 5, 4};
        for (int g = 0; g < 4; ++g)
        {
            auto* pGroup = new QStandardItem(QString("G%1").arg(g));
            for (int c = 0; c < counts[g]; ++c)
                pGroup->appendRow(new QStandardItem(QString("G%1 C%2").arg(g).arg(c)));
            m_model.appendRow(pGroup);
        }
        AttachModelTester(&m_model);
        m_tree.setModel(&m_model);
        // The table view opens every group when it gets a model.
        m_tree.collapseAll();
        m_tree.resize(300, 600);
        m_tree.show();
        // The tests work with row rectangles and real mouse positions, so the window has to be on
        // screen first. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tree));
    }

    QModelIndex Group(int g) const { return m_model.index(g, 0); }
    QModelIndex Camera(int g, int c) const { return m_model.index(c, 0, Group(g)); }
    // The offset keeps the point two pixels inside the row's upper edge. A camera under a closed
    // group has an empty rectangle, which would give (20, 2) near the first row, so open the group
    // before asking for its cameras.
    QPoint Upper(const QModelIndex& idx) const { return m_tree.visualRect(idx).topLeft() + QPoint(20, 2); }
    QPoint Lower(const QModelIndex& idx) const
    {
        return m_tree.visualRect(idx).bottomLeft() + QPoint(20, -2);
    }

    std::unique_ptr<QMimeData> Payload(const QString& strType) const
    {
        // The format is present although its data is empty, so the drop and hover tests depend on
        // the type name and the position, not on the bytes. The events keep a plain pointer to
        // this object, so the caller must hold it until the event has been handled.
        auto pData = std::make_unique<QMimeData>();
        pData->setData(strType, QByteArray());
        return pData;
    }

    // Drops at the position and returns what SignalDrop said, or nothing.
    QList<QVariant> DropAt(const QPoint& pos, const QString& strType = QStringLiteral("Group/Stream"))
    {
        QSignalSpy spy(&m_tree, &CGroupTreeView::SignalDrop);
        const std::unique_ptr<QMimeData> pData = Payload(strType);
        QDropEvent drop(pos, Qt::MoveAction, pData.get(), Qt::LeftButton, Qt::NoModifier);
        m_tree.Drop(&drop);
        // The two values are the row to insert at and the row of the group. An empty list means
        // that no signal came; a second signal from the same drop would not be noticed here.
        return spy.isEmpty() ? QList<QVariant>() : spy.takeFirst();
    }

    QStandardItemModel m_model;
    TestTree m_tree;
};

TEST_F(GroupTreeView, PayloadNamesModelRowsAndHonoursTheSettings)
{
    struct Case
    {
        const char* pszName;
        QString strType;
        bool bGroupDrag;
        int iGroup;
        int iCamera; // -1: the group row itself
        bool bOk;
        QByteArray expected;
    };
    const Case cases[] = {
        {"playback camera", PLAYBACK_TYPE, false, 1, 0, true, QByteArray::fromHex("0100000000000000")},
        {"camera 2 of group 1", PLAYBACK_TYPE, false, 2, 2, true, QByteArray::fromHex("0200000002000000")},
        {"group with group drag", PLAYBACK_TYPE, true, 1, -1, true, QByteArray::fromHex("01000000")},
        {"group without group drag", PLAYBACK_TYPE, false, 1, -1, false, {}},
        {"model takes the type", ITEM_MODEL_TYPE, false, 2, 3, true, {}},
    };
    for (const Case& c : cases)
    {
        // Both settings stay on the shared tree, so each case sets them anew and does not inherit
        // those of the case before.
        m_tree.SetMimeType(c.strType);
        m_tree.SetGroupDragEnabled(c.bGroupDrag);
        // A leftover value proves that the call replaces the bytes even when it refuses: the group
        // without group drag must return false and leave them empty.
        QByteArray bytes("stale");
        const QModelIndex idx = c.iCamera < 0 ? Group(c.iGroup) : Camera(c.iGroup, c.iCamera);
        EXPECT_EQ(m_tree.BuildDragPayload(idx, bytes), c.bOk) << c.pszName;
        EXPECT_EQ(bytes.toHex(), c.expected.toHex()) << c.pszName;
    }
}

TEST_F(GroupTreeView, PayloadOfTheSpecifiedCameraIsEightBytes)
{
    // The camera at child row 2 under the group at row 1: group 1 needs three cameras here.
    m_model.item(1)->appendRow(new QStandardItem("G1 C1"));
    m_model.item(1)->appendRow(new QStandardItem("G1 C2"));
    m_tree.SetMimeType(PLAYBACK_TYPE);
    QByteArray bytes;
    // The index is made after the two rows were added. SetUp gives group 1 just camera row 0, so
    // before that Camera(1, 2) would be an invalid index and the payload would be refused.
    ASSERT_TRUE(m_tree.BuildDragPayload(Camera(1, 2), bytes));
    EXPECT_EQ(bytes, QByteArray::fromHex("0100000002000000"));
}

TEST_F(GroupTreeView, RowsThatMayNotBeDraggedGiveNoPayload)
{
    // Clears the item's drag flag on one camera, so the refusal has to come from the model's flags
    // and not from the row's place in the tree.
    m_model.item(0)->child(1)->setDragEnabled(false);
    QByteArray bytes;
    EXPECT_FALSE(m_tree.BuildDragPayload(Camera(0, 1), bytes));
    EXPECT_FALSE(m_tree.BuildDragPayload(QModelIndex(), bytes));
    QStandardItemModel other;
    other.appendRow(new QStandardItem("x"));
    EXPECT_FALSE(m_tree.BuildDragPayload(other.index(0, 0), bytes));
}

TEST_F(GroupTreeView, PayloadRowsAreCheckedAgainstTheModelAsItIsNow)
{
    struct Case
    {
        const char* pszName;
        QByteArray bytes;
        QString expected; // the row's text; empty: refused
    };
    // The length picks the kind of row: four bytes name a group, eight a camera, and zero or three
    // bytes are refused. Group 1 holds one camera, so camera row 1 is already past its end; the
    // groups are rows 0 to 3, so group row 4 names nothing.
    const Case cases[] = {
        {"camera", QByteArray::fromHex("0200000004000000"), "G2 C4"},
        {"group", QByteArray::fromHex("03000000"), "G3"},
        {"camera past the group's end", QByteArray::fromHex("0100000001000000"), ""},
        {"group past the end", QByteArray::fromHex("04000000"), ""},
        {"empty payload", QByteArray(), ""},
        {"cut payload", QByteArray::fromHex("020000"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGroupTreeView::ResolveDragPayload(&m_model, c.bytes).data().toString(), c.expected)
            << c.pszName;
    // A row removed while the drag ran: the same payload now names nothing.
    const QByteArray last = QByteArray::fromHex("0300000003000000");
    // Group 3 has cameras 0 to 3, so the payload resolves at first. Removing row 3 leaves 0 to 2,
    // and the unchanged bytes must then give an invalid index.
    EXPECT_EQ(CGroupTreeView::ResolveDragPayload(&m_model, last).data().toString(), "G3 C3");
    m_model.item(3)->removeRow(3);
    EXPECT_FALSE(CGroupTreeView::ResolveDragPayload(&m_model, last).isValid());
    EXPECT_FALSE(CGroupTreeView::ResolveDragPayload(nullptr, last).isValid());
}

TEST_F(GroupTreeView, DropsNameTheInsertionPlace)
{
    struct Case
    {
        const char* pszName;
        bool bExpandGroup3;
        // The position is worked out when the case runs, not when the table is built, because
        // opening or closing groups moves the rows.
        std::function<QPoint()> fnPos;
        int iRow;
        int iGroup;
    };
    // The upper half of a group row means the end of the group above it: over group 3 that is row
    // 5 of group 2. The lower half means the group itself, at its end when closed (row 4 of group
    // 3) and at row 0 when open. Over a camera, the upper half inserts before it and the lower
    // half after it.
    const Case cases[] = {
        {"upper half of group 3's first camera", true, [&] { return Upper(Camera(3, 0)); }, 0, 3},
        {"lower half of group 3's first camera", true, [&] { return Lower(Camera(3, 0)); }, 1, 3},
        {"upper half of group 3 after a group of five", false, [&] { return Upper(Group(3)); }, 5, 2},
        {"lower half of collapsed group 3 of four", false, [&] { return Lower(Group(3)); }, 4, 3},
        {"upper half of group 1 after a group of two", true, [&] { return Upper(Group(1)); }, 2, 0},
        {"lower half of expanded group 3", true, [&] { return Lower(Group(3)); }, 0, 3},
    };
    for (const Case& c : cases)
    {
        m_tree.collapseAll();
        m_tree.setExpanded(Group(3), c.bExpandGroup3);
        QCoreApplication::processEvents();
        const QList<QVariant> args = DropAt(c.fnPos());
        // Stops the test when no signal came, since reading args[0] from an empty list would be
        // out of range.
        ASSERT_EQ(args.size(), 2) << c.pszName;
        EXPECT_EQ(args[0].toInt(), c.iRow) << c.pszName;
        EXPECT_EQ(args[1].toInt(), c.iGroup) << c.pszName;
    }
}

TEST_F(GroupTreeView, DropsThatInsertNowhereSayNothing)
{
    // The upper half of a group row stands for the end of the group above, and the first group has
    // none above it.
    EXPECT_TRUE(DropAt(Upper(Group(0))).isEmpty()) << "above the first group";
    EXPECT_TRUE(DropAt(QPoint(20, 590)).isEmpty()) << "below every row";
    EXPECT_TRUE(DropAt(Lower(Group(2)), QStringLiteral("text/plain")).isEmpty()) << "another widget's data";
}

TEST_F(GroupTreeView, HoveringSnapsToRowEdgesAndOpensGroups)
{
    // The snap changes y and keeps x: one pixel inside the top edge goes to r.y(), one pixel
    // inside the bottom edge goes to r.bottom(). Where there is no row, as at y 590 below the four
    // closed groups, the point comes back unchanged.
    const QRect r = m_tree.visualRect(Group(1));
    EXPECT_EQ(m_tree.SnapDropPosition(QPoint(10, r.y() + 1)), QPoint(10, r.y()));
    EXPECT_EQ(m_tree.SnapDropPosition(QPoint(10, r.bottom() - 1)), QPoint(10, r.bottom()));
    EXPECT_EQ(m_tree.SnapDropPosition(QPoint(10, 590)), QPoint(10, 590));

    const std::unique_ptr<QMimeData> pData = Payload("Group/Stream");
    auto hover = [&](const QModelIndex& idx)
    {
        QDragMoveEvent move(Lower(idx), Qt::MoveAction, pData.get(), Qt::LeftButton, Qt::NoModifier);
        m_tree.HoverOwnDrag(&move);
    };
    hover(Group(0));
    EXPECT_FALSE(m_tree.isExpanded(Group(0))) << "the first group stays as it is";
    hover(Group(2));
    EXPECT_TRUE(m_tree.isExpanded(Group(2)));

    // A drag of another widget is not this tree's to follow.
    m_tree.collapseAll();
    // The position is the one that opened group 2 a moment ago, so the way the event comes in is
    // the only difference.
    QDragMoveEvent foreign(Lower(Group(2)), Qt::MoveAction, pData.get(), Qt::LeftButton, Qt::NoModifier);
    m_tree.Move(&foreign);
    EXPECT_FALSE(m_tree.isExpanded(Group(2)));
}

TEST_F(GroupTreeView, MultiSelectionStaysInsideOneGroup)
{
    m_tree.SetMultiSelection(true);
    m_tree.expandAll();
    auto click = [&](const QModelIndex& idx, Qt::KeyboardModifiers mods)
    { QTest::mouseClick(m_tree.viewport(), Qt::LeftButton, mods, m_tree.visualRect(idx).center()); };
    auto selected = [&]
    {
        // The selection model promises no order for its rows, so the texts are sorted before they
        // are compared.
        QStringList lst;
        for (const QModelIndex& idx : m_tree.selectionModel()->selectedRows())
            lst << idx.data().toString();
        lst.sort();
        return lst;
    };
    // A plain click starts a new selection in whatever group it hits. A Ctrl click adds or removes
    // a camera within the group already selected, and on a camera of another group it changes
    // nothing.
    click(Camera(1, 0), Qt::NoModifier);
    EXPECT_EQ(selected(), QStringList{"G1 C0"});
    click(Camera(2, 1), Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringList{"G1 C0"}) << "a camera of another group";

    click(Camera(2, 1), Qt::NoModifier);
    click(Camera(2, 3), Qt::ControlModifier);
    EXPECT_EQ(selected(), (QStringList{"G2 C1", "G2 C3"}));
    click(Camera(2, 1), Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringList{"G2 C3"}) << "Ctrl toggles";

    // Shift from a group row takes the groups between.
    click(Group(0), Qt::NoModifier);
    // The groups are open, so camera rows lie on screen between G0 and G2; the range still takes
    // just the three group rows.
    click(Group(2), Qt::ShiftModifier);
    EXPECT_EQ(selected(), (QStringList{"G0", "G1", "G2"}));
}

TEST_F(GroupTreeView, ShiftNavigationIsLeftToTheParent)
{
    struct Case
    {
        const char* pszName;
        int iKey;
        Qt::KeyboardModifiers mods;
        QString expected;
    };
    // The one key of a search is the last: no search is under way that it could go on.
    const Case cases[] = {
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, "G1"},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier, "G1"},
        {"Down", Qt::Key_Down, Qt::NoModifier, "G2"},
        {"Shift+G", Qt::Key_G, Qt::ShiftModifier, "G2"},
    };
    for (const Case& c : cases)
    {
        // Each case starts from G1 again, so a result of G1 means the key did not move the current
        // row. The groups are closed, which is why Down reaches G2 and not a camera of G1.
        m_tree.setCurrentIndex(Group(1));
        QTest::keyClick(&m_tree, static_cast<Qt::Key>(c.iKey), c.mods);
        EXPECT_EQ(m_tree.currentIndex().data().toString(), c.expected) << c.pszName;
    }
}

TEST_F(GroupTreeView, DoubleAndRightClicksReportTheRowOnly)
{
    // The signals pass a reference, which a signal spy cannot keep.
    QList<QModelIndex> doubles;
    QList<QModelIndex> rights;
    QObject::connect(&m_tree, &CGroupTreeView::ItemDoubleClicked, [&](QModelIndex& idx) { doubles << idx; });
    QObject::connect(&m_tree, &CGroupTreeView::ItemRightClicked, [&](QModelIndex& idx) { rights << idx; });
    QTest::mouseDClick(m_tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                       m_tree.visualRect(Group(1)).center());
    ASSERT_EQ(doubles.size(), 1);
    EXPECT_EQ(doubles[0], Group(1));
    // A tree view opens a closed group on a double click by default, so a group that is still
    // closed shows that the default did not run.
    EXPECT_FALSE(m_tree.isExpanded(Group(1))) << "no standard double-click handling";

    const QPoint at = m_tree.visualRect(Group(2)).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, m_tree.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(m_tree.viewport(), &menu);
    // The second event falls below the rows. One entry in the list after both events means that
    // empty space reports nothing.
    QContextMenuEvent empty(QContextMenuEvent::Mouse, QPoint(20, 590),
                            m_tree.viewport()->mapToGlobal(QPoint(20, 590)));
    QCoreApplication::sendEvent(m_tree.viewport(), &empty);
    ASSERT_EQ(rights.size(), 1);
    EXPECT_EQ(rights[0], Group(2));
}

} // namespace
