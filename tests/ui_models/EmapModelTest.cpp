/*
 * Drives EmapModel through its tree rows and checks each answer against the map manager, the
 * operation log table and the rows themselves. The fixture fills the groups first and builds the
 * model on the first call of Model(), so whatever a test does before that call is already in place
 * when the model is made. Changes made through the model show at once, while changes made directly
 * on a group reach it later, through the event loop, and need a wait. The last tests put the
 * camera tree view over the same model and check what it offers for dragging and which clicks it
 * reports.
 */
#include "Public/Model/EmapModel.h"
#include "InfoMgr/CEmap.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CHotSpot.h"
#include "InfoMgr/CHotZone.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Model/CStreamItem.h"
#include "Public/Table/ItemRoles.h"
#include "infomgr/GroupTestFixture.h"
#include "infomgr/RootSignIn.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "support/ModelTester.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Vexmira;

namespace
{

// Two groups of two cameras, the super user signed in; the model is built over
// them with the tester.
class EmapModelTest : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        // A fatal failure inside a called function leaves only that function; the macro makes
        // SetUp return too, so no test continues without a signed-in user.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        // Channels 0 and 1 go to Lobby and channel 2 to Gate, while channel 3 stays in no group.
        // Hence the counts the tests rely on: Lobby starts with 2 rows, Gate with 1, and a map
        // adds one to either.
        const auto hDevice = AddHandDevice("dev", 4);
        const auto vecChannels = ChannelsOf(hDevice);
        m_hLobby = Groups()->AddGroup("Lobby");
        m_hGate = Groups()->AddGroup("Gate");
        m_hLobby->AddStream(vecChannels[0], APPEND);
        m_hLobby->AddStream(vecChannels[1], APPEND);
        m_hGate->AddStream(vecChannels[2], APPEND);
        Maps()->Init();
    }

    void TearDown() override
    {
        // The model goes first, while the maps and groups it was built over still exist; the base
        // fixture ends last because it set up what all the others use.
        m_pModel.reset();
        Maps()->Release();
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        CGroupFixture::TearDown();
    }

    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }
    static CEmapMgr* Maps() { return CSingleton<CEmapMgr>::GetInstance(); }

    EmapModel& Model()
    {
        // Built on demand, so a test can sign in another user or change groups beforehand. The
        // tester is attached to the fresh model and watches each later change of its rows.
        if (m_pModel == nullptr)
        {
            m_pModel = std::make_unique<EmapModel>();
            AttachModelTester(m_pModel.get());
        }
        return *m_pModel;
    }

    QModelIndex Group(int iRow) { return Model().index(iRow, 0); }
    // The parent index is fetched anew on each call, because a plain QModelIndex must not be kept
    // across row insertions and removals. A row number therefore means the place at the time of
    // the call: Child(0, 0) is a camera before AddMap and the map after it.
    QModelIndex Child(int iGroup, int iRow) { return Model().index(iRow, 0, Group(iGroup)); }

    // Operation rows of one code written so far.
    static int64_t Logged(int iCode)
    {
        // The log manager is released before the table is read. The result is a total and not an
        // increase: two AddHotSpot calls in one test give 2 for code 1503.
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        return Count("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ?;", iCode);
    }

    CRootSignIn m_root;
    CHandle<CGroup> m_hLobby;
    CHandle<CGroup> m_hGate;
    std::unique_ptr<EmapModel> m_pModel;
};

TEST_F(EmapModelTest, AddMapPutsAMapRowInFrontOfTheCameras)
{
    // Only a group row takes a map. The second call names a camera row, since Child(0, 0) is still
    // the first camera while Lobby has no map.
    EXPECT_FALSE(Model().AddMap(QModelIndex(), "/tmp/a.png", "A"));
    EXPECT_FALSE(Model().AddMap(Child(0, 0), "/tmp/a.png", "A"));
    ASSERT_TRUE(Model().AddMap(Group(0), "/tmp/lobby.png", "Lobby map"));
    // A group holds one map at most: the second is refused, leaves the first unchanged and adds no
    // log row, so the count of 1500 stays at 1.
    EXPECT_FALSE(Model().AddMap(Group(0), "/tmp/again.png", "Again"));
    EXPECT_EQ(Logged(1500), 1);
    // One map row and two cameras make 3.
    ASSERT_EQ(Model().rowCount(Group(0)), 3);
    const QModelIndex map = Child(0, 0);
    EXPECT_EQ(map.data().toString(), "Lobby map");
    EXPECT_EQ(map.data(VxRole::ItemTypeRole).toInt(), VxItemKind::Map);
    EXPECT_EQ(Model().GetMapId(map), Maps()->GetEmapByGroup(m_hLobby)->GetInfo().LSH);
    EXPECT_EQ(Model().IndexOfMap(Model().GetMapId(map)), map);
    // Camera row r stands for camera r - 1.
    EXPECT_TRUE(Model().GetStreamByIndex(Child(0, 1)) == m_hLobby->GetStreamAt(0));
    // The question is about the maps of other groups. Lobby has the only map, so the answer is
    // true when asked from Gate and false when asked from Lobby itself.
    EXPECT_TRUE(Model().HasOtherMap(Group(1)));
    EXPECT_FALSE(Model().HasOtherMap(Group(0)));
    EMAP_MAP_INFO info;
    ASSERT_TRUE(Model().GetMapInfo(Group(0), &info));
    EXPECT_STREQ(info.PicturePath, "/tmp/lobby.png");
    EXPECT_FALSE(info.Locked);
}

TEST_F(EmapModelTest, HotSpotsMarkTheirCameraRows)
{
    ASSERT_TRUE(Model().AddMap(Group(0), "/tmp/lobby.png", "Lobby map"));
    // The camera has no hot spot yet, so there is nothing to remove; the refusal must not be
    // logged either.
    EXPECT_FALSE(Model().RemoveHotSpot(Child(0, 1)));
    EXPECT_EQ(Logged(1505), 0);
    // A null string, not merely an empty one, says that there is no hot spot.
    EXPECT_TRUE(Model().GetHotSpotName(Child(0, 1)).isNull());
    ASSERT_TRUE(Model().AddHotSpot(Child(0, 1), "Door", 10, 20, QColor(Qt::red), 2));
    EXPECT_TRUE(Model().IsCameraOnMap(Child(0, 1)));
    EXPECT_EQ(Model().GetHotSpotName(Child(0, 1)), "Door");
    // Again for the same camera: the same hot spot, moved and renamed, logged
    // again.
    ASSERT_TRUE(Model().AddHotSpot(Child(0, 1), "Front", 30, 40, QColor(Qt::blue), 3));
    EXPECT_EQ(Logged(1503), 2);
    EMAP_MAP_INFO info;
    QList<EMAP_HOTSPOT_INFO> lstSpots;
    ASSERT_TRUE(Model().GetMapAndHotSpots(Group(0), &info, &lstSpots));
    ASSERT_EQ(lstSpots.size(), 1);
    EXPECT_STREQ(lstSpots[0].Name, "Front");
    EXPECT_EQ(lstSpots[0].X, 30);
    // Row is the camera's row in the tree with the map row counted, so the first camera has 1, not
    // 0.
    EXPECT_EQ(lstSpots[0].Row, 1);
    EXPECT_EQ(lstSpots[0].Icon, 3);
    ASSERT_TRUE(Model().RemoveHotSpot(Child(0, 1)));
    EXPECT_FALSE(Model().IsCameraOnMap(Child(0, 1)));
    EXPECT_EQ(Logged(1505), 1);
}

TEST_F(EmapModelTest, RemovingAMapRestoresTheCameraIcons)
{
    ASSERT_TRUE(Model().AddMap(Group(0), "/tmp/lobby.png", "Lobby map"));
    // The spot sits on the second camera, at row 2 below the map. Once the map row is gone that
    // camera is at row 1, so the loop below meets one camera that had a spot and one that never
    // had.
    ASSERT_TRUE(Model().AddHotSpot(Child(0, 2), "Hall"));
    Model().RemoveMap(Group(0));
    EXPECT_EQ(Model().rowCount(Group(0)), 2);
    // QIcon has no comparison, so both icons are drawn at the same size and their images compared.
    const QImage offline = QIcon(":/images/public/TreeView/camera_dis.png").pixmap(16).toImage();
    for (int r = 0; r < 2; ++r)
    {
        EXPECT_EQ(Child(0, r).data(VxRole::ItemTypeRole).toInt(), VxItemKind::Camera);
        EXPECT_EQ(Child(0, r).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(), offline);
    }
    EXPECT_EQ(Logged(1502), 1);
    EXPECT_TRUE(Maps()->GetEmapByGroup(m_hLobby).IsEmpty());
}

TEST_F(EmapModelTest, QueriesForUnknownMapsAnswerEmpty)
{
    // No map has been added yet, so no id can be known to the model.
    EXPECT_FALSE(Model().IndexOfMap(4711).isValid());
    EXPECT_TRUE(Model().GetGroupByMapId(4711).IsEmpty());
    EXPECT_EQ(Model().GetMapName(4711), "");
    // Asked before and after the map arrives, because the map takes a row of the group as well. At
    // the end Gate still has one row, the map, and yet must answer that it has no camera: counting
    // rows alone would give the wrong answer.
    EXPECT_TRUE(Model().HasCamera(Group(1)));
    ASSERT_TRUE(Model().AddMap(Group(1), "/tmp/gate.png", "Gate map"));
    EXPECT_TRUE(Model().HasCamera(Group(1)));
    m_hGate->RemoveStreamAt(0);
    // The camera is removed on the group, not through the model; waiting runs the event loop that
    // brings the notice.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Model().rowCount(Group(1)) == 1; }, TimeLimit(2000)));
    EXPECT_FALSE(Model().HasCamera(Group(1)));
}

TEST_F(EmapModelTest, HotZonesLinkMapsAndGoWithThem)
{
    ASSERT_TRUE(Model().AddMap(Group(0), "/tmp/lobby.png", "Lobby map"));
    ASSERT_TRUE(Model().AddMap(Group(1), "/tmp/gate.png", "Gate map"));
    // The first row names the group whose map carries the zone, the second the map row it leads
    // to. Gate already has its map, so Child(1, 0) is that map and not a camera.
    ASSERT_TRUE(Model().AddHotZone(Group(0), Child(1, 0), "to gate", 5, 6, QColor(Qt::green), 1));
    EXPECT_EQ(Logged(1506), 1);
    int iParent = 0;
    // Asks the opposite way: from the target map back to the map that carries the zone, which is
    // Lobby's.
    ASSERT_TRUE(Model().FindParentMap(Group(1), Child(1, 0), &iParent));
    EXPECT_EQ(iParent, Model().GetMapId(Child(0, 0)));
    QList<EMAP_HOTZONE_INFO> lstZones;
    ASSERT_TRUE(Model().GetHotZones(Group(0), &lstZones));
    ASSERT_EQ(lstZones.size(), 1);
    EXPECT_STREQ(lstZones[0].Name, "to gate");
    // Removing the target map removes the zone that leads to it.
    Model().RemoveMap(Group(1));
    // Emptied by hand, so that an entry left from the earlier call cannot be mistaken for a zone
    // that outlived its target.
    lstZones.clear();
    ASSERT_TRUE(Model().GetHotZones(Group(0), &lstZones));
    EXPECT_TRUE(lstZones.isEmpty());
}

// A hot spot or a camera deleted before the model has heard of it leaves its row standing for a
// while; asked meanwhile, the row answers empty.
TEST_F(EmapModelTest, ARowWhoseObjectWentMeanwhileAnswersEmpty)
{
    ASSERT_TRUE(Model().AddMap(Group(0), "/tmp/lobby.png", "Lobby map"));
    ASSERT_TRUE(Model().AddHotSpot(Child(0, 1), "Door", 10, 20, QColor(Qt::red), 2));
    ASSERT_EQ(Model().GetHotSpotName(Child(0, 1)), "Door");
    // Shows that the id is not 0 while the camera exists; without this the 0 expected further down
    // would prove nothing.
    ASSERT_NE(Model().GetCameraId(Child(0, 2)), 0);
    const CHandle<CEmap> hMap = Maps()->GetEmapByGroup(m_hLobby);
    // Goes past the model to the map itself. Stream 0 of the group is the camera at row 1, because
    // the map row shifts the cameras by one.
    hMap->RemoveHotSpot(hMap->GetHotSpotByStream(m_hLobby->GetStreamAt(0)));
    EXPECT_TRUE(Model().GetHotSpotName(Child(0, 1)).isNull());
    // Stream 1 is the camera at row 2. No event loop runs between this removal and the two checks
    // after it, so the row is still there while its camera has left the group.
    m_hLobby->RemoveStreamAt(1);
    ASSERT_EQ(Model().rowCount(Group(0)), 3) << "the model has not heard of it yet";
    EXPECT_EQ(Model().GetCameraId(Child(0, 2)), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Model().rowCount(Group(0)) == 2; }, TimeLimit(2000)));
}

// The map page's refusal is the module's: the model writes no log row for it.
using EmapModelRightsTest = EmapModelTest;

TEST_F(EmapModelRightsTest, AnOperatorMayNotAddAMap)
{
    ASSERT_NE(nullptr, Users().AddUser("oper", "pw", 2));
    // The operator signs in before the first call of Model(), so the model is built and asked with
    // this user signed in.
    ASSERT_TRUE(Users().Login("oper", "pw"));
    EXPECT_FALSE(Model().AddMap(Group(0), "/tmp/lobby.png", "Lobby map"));
    // Still the two cameras: a refused map must not leave a row behind.
    EXPECT_EQ(Model().rowCount(Group(0)), 2);
    EXPECT_EQ(Logged(1500), 0);
}

} // namespace

namespace
{

// Operations given no row, a row outside the list or a row of the wrong kind answer false, 0, an
// empty handle or a null string, and change nothing.
TEST_F(EmapModelTest, RowsOutsideTheListAnswerEmpty)
{
    ASSERT_TRUE(Model().AddMap(Group(0), "/tmp/lobby.png", "Lobby map"));
    const QModelIndex none;
    const QModelIndex outside = Model().index(7, 0);
    // These two indexes are kept through the whole loop. That works only because each call below
    // is refused and moves no row.
    const QModelIndex groupRow = Group(1);
    const QModelIndex mapRow = Child(0, 0);
    EMAP_MAP_INFO info;
    QList<EMAP_HOTSPOT_INFO> lstSpots;
    QList<EMAP_HOTZONE_INFO> lstZones;
    // The three output variables are shared by all the calls; the lists are checked once at the
    // end and must still be empty.
    for (const QModelIndex& bad : {none, outside})
    {
        EXPECT_FALSE(Model().AddMap(bad, "/tmp/x.png", "X"));
        EXPECT_FALSE(Model().ModifyMap(bad, "/tmp/x.png", "X"));
        EXPECT_FALSE(Model().GetMapInfo(bad, &info));
        EXPECT_FALSE(Model().GetMapAndHotSpots(bad, &info, &lstSpots));
        EXPECT_FALSE(Model().GetHotZones(bad, &lstZones));
        EXPECT_FALSE(Model().SetMapViewPos(bad, 1, 1));
        EXPECT_FALSE(Model().SetMapScale(bad, 2.0));
        EXPECT_FALSE(Model().SetMapLockScale(bad, true));
        EXPECT_FALSE(Model().SetHotZonePos(bad, 1, 1, 1));
        EXPECT_FALSE(Model().HasCamera(bad));
        EXPECT_EQ(Model().GetMapId(bad), 0);
        Model().RemoveMap(bad);
    }
    // Camera operations on a group row, a map row or no row.
    for (const QModelIndex& notCamera : {none, outside, groupRow, mapRow})
    {
        // A fresh handle for each row, so a stream handed out wrongly in one pass cannot hide in
        // the next.
        CHandle<CStream> hStream;
        EXPECT_FALSE(Model().AddHotSpot(notCamera, "S", 1, 1, QColor(Qt::red), 0));
        EXPECT_FALSE(Model().RemoveHotSpot(notCamera));
        EXPECT_FALSE(Model().SetHotSpotPos(notCamera, 1, 1));
        EXPECT_FALSE(Model().GetCameraStream(notCamera, hStream));
        EXPECT_TRUE(hStream.IsEmpty());
        EXPECT_FALSE(Model().IsCameraOnMap(notCamera));
        EXPECT_TRUE(Model().GetHotSpotName(notCamera).isNull());
        EXPECT_EQ(Model().GetCameraId(notCamera), 0);
    }
    // A group without a map has nothing to give.
    EXPECT_FALSE(Model().GetMapInfo(groupRow, &info));
    // The row is a proper camera this time, but its group has no map to put the spot on.
    EXPECT_FALSE(Model().AddHotSpot(Child(1, 0), "S"));
    EXPECT_EQ(Model().GetMapId(groupRow), 0);
    EXPECT_TRUE(Model().GetMapName(0).isNull());
    EXPECT_TRUE(lstSpots.isEmpty());
    EXPECT_TRUE(lstZones.isEmpty());
    EXPECT_EQ(Model().rowCount(Group(0)), 3);
    EXPECT_EQ(Model().rowCount(Group(1)), 1);
    EXPECT_EQ(Logged(1501), 0);
}

} // namespace

namespace
{

// The e-map camera tree offers a camera for its group's map only while it is not on it yet and the
// map may still be changed.
TEST_F(EmapModelTest, TheCameraTreeDragsOnlyCamerasNotYetOnAnUnlockedMap)
{
    ASSERT_TRUE(Model().AddMap(Group(0), "/tmp/lobby.png", "Lobby map"));
    // Lobby: row 0 the map, rows 1 and 2 its cameras; the camera at row 2 gets a spot.
    ASSERT_TRUE(Model().AddHotSpot(Child(0, 2), "Door", 10, 20, QColor(Qt::red), 2));
    CEMapGroupView view;
    view.setModel(&Model());
    // Index and arrangement are functions because they must run when their case is reached, not
    // when the table is built.
    struct Case
    {
        const char* pszName;
        std::function<void()> fnArrange;
        std::function<QModelIndex()> fnIndex;
        QByteArray expected; // empty: refused
    };
    // The order counts: the last case locks Lobby's map and nothing unlocks it again. It asks for
    // the same row as the first case, which is accepted there, so the lock alone makes the
    // difference.
    const Case cases[] = {
        {"camera not on the map", [] {}, [&] { return Child(0, 1); },
         QByteArray::fromHex("0000000001000000")},
        {"camera already on the map", [] {}, [&] { return Child(0, 2); }, {}},
        {"the map row", [] {}, [&] { return Child(0, 0); }, {}},
        {"group row", [] {}, [&] { return Group(0); }, {}},
        {"no row", [] {}, [] { return QModelIndex(); }, {}},
        {"group without a map", [] {}, [&] { return Child(1, 0); }, {}},
        {"map with its scale locked",
         [&] { ASSERT_TRUE(Model().SetMapLockScale(Group(0), true)); },
         [&] { return Child(0, 1); },
         {}},
    };
    for (const Case& c : cases)
    {
        c.fnArrange();
        // Starts with content, so a refusal must also empty the buffer to match the expected
        // bytes.
        QByteArray bytes("stale");
        EXPECT_EQ(view.BuildDragPayload(c.fnIndex(), bytes), !c.expected.isEmpty()) << c.pszName;
        EXPECT_EQ(bytes.toHex(), c.expected.toHex()) << c.pszName;
    }
    // Another model than the e-map one offers nothing.
    QStandardItemModel other;
    view.setModel(&other);
    QByteArray bytes;
    EXPECT_FALSE(view.BuildDragPayload(other.index(0, 0), bytes));
}

// A press makes the row current and is reported for any button; a right click reports its row; both
// stay quiet below the last row.
TEST_F(EmapModelTest, TheCameraTreeReportsPressesAndRightClicks)
{
    CEMapGroupView view;
    view.setModel(&Model());
    // Two groups and three cameras make five rows when expanded; the height is meant to leave free
    // space below them for the presses at the end.
    view.resize(300, 300);
    view.expandAll();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy pressed(&view, &CEMapGroupView::PressedSig);
    // The signal passes its row by reference, which a spy does not keep.
    QList<QModelIndex> rightClicked;
    QObject::connect(&view, &CEMapGroupView::ItemRightClicked,
                     [&](QModelIndex& index) { rightClicked.append(index); });
    const QModelIndex camera = Child(0, 1);
    // visualRect answers in viewport coordinates, which is why the events go to the viewport and
    // not to the view.
    const QPoint at = view.visualRect(camera).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<QModelIndex>(), camera);
    EXPECT_EQ(view.currentIndex(), camera);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.visualRect(Group(1)).center());
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(view.currentIndex(), Group(1));
    // The right click above was counted as a press only. The menu report comes from this event, so
    // the single entry must be the camera and not Gate.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &menu);
    ASSERT_EQ(rightClicked.count(), 1);
    EXPECT_EQ(rightClicked.at(0), QPersistentModelIndex(camera));

    const QPoint below(5, view.viewport()->height() - 2);
    // Makes sure the point is really below the last row; otherwise the unchanged counts at the
    // end, 2 and 1, would say nothing.
    ASSERT_FALSE(view.indexAt(below).isValid());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, below);
    QContextMenuEvent emptyMenu(QContextMenuEvent::Mouse, below, view.viewport()->mapToGlobal(below));
    QApplication::sendEvent(view.viewport(), &emptyMenu);
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(rightClicked.count(), 1);
}

} // namespace
