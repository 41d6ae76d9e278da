/*
 * Checks that CGroupModel and the models built on it follow the groups and cameras of the group
 * manager. The groups notify from wherever they are changed and the model hears of it later,
 * through the event loop, so a test changes a group and then waits with Settled() until the rows
 * agree. Some tests call the model's handlers directly instead, and those take effect at once.
 * Further tests cover the combo-box list that mirrors the same groups, and the registry that owns
 * the shared models, which is walked from Rebuild() to Release().
 */
#include "Public/CEventModel.h"
#include "Public/Model/CGroupComboBox.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CGroupTreeView.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/CStreamItem.h"
#include "Public/Model/CTvwallStreamModel.h"
#include "Public/Model/DecodeDevModel.h"
#include "Public/Model/DeviceModel.h"
#include "Public/Model/EmapModel.h"
#include "Public/Model/GroupComboModel.h"
#include "Public/Model/TvwallGroupModel.h"
#include "Public/Table/ItemRoles.h"
#include "infomgr/GroupTestFixture.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include "support/ModelTester.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vexmira;

namespace
{

// Two groups over one hand-made device; the model is built over them with the tester attached.
class GroupModelTest : public CRootGroupFixture
{
protected:
    void SetUp() override
    {
        CRootGroupFixture::SetUp();
        // Channels 0 and 1 are in Lobby and 2 is in Gate; 3 to 5 are free for tests that add
        // cameras.
        m_hDevice = AddHandDevice("dev", 6);
        m_vecChannels = ChannelsOf(m_hDevice);
        m_hLobby = Groups()->AddGroup("Lobby");
        m_hGate = Groups()->AddGroup("Gate");
        m_hLobby->AddStream(m_vecChannels[0], APPEND);
        m_hLobby->AddStream(m_vecChannels[1], APPEND);
        m_hGate->AddStream(m_vecChannels[2], APPEND);
    }

    void TearDown() override
    {
        // The model must be gone before the base fixture takes down the groups it listens to.
        m_pModel.reset();
        CRootGroupFixture::TearDown();
    }

    CGroupModel& Model()
    {
        // The moment of the first call matters: changes made earlier are read while building,
        // later ones must arrive as notices. Tests of the notices therefore call Model() first,
        // even where they don't use the result.
        if (m_pModel == nullptr)
        {
            m_pModel = std::make_unique<CGroupModel>();
            AttachModelTester(m_pModel.get());
        }
        return *m_pModel;
    }

    QStringList Rows(int iGroupRow)
    {
        QStringList lst;
        // The group index is fetched on each call, so the list is right even after groups moved.
        const QModelIndex group = Model().index(iGroupRow, 0);
        for (int i = 0; i < Model().rowCount(group); ++i)
            lst << Model().index(i, 0, group).data().toString();
        return lst;
    }

    // Lets the bridge deliver what the module notified.
    static bool Settled(const std::function<bool()>& fnDone)
    {
        // Runs the event loop until the condition holds or the time is up. A condition that is
        // true already returns at once, so it must describe the state after the change and not one
        // that held before it.
        return QTest::qWaitFor(fnDone, TimeLimit(2000));
    }

    CHandle<CDevice> m_hDevice;
    std::vector<CHandle<CChannel>> m_vecChannels;
    CHandle<CGroup> m_hLobby;
    CHandle<CGroup> m_hGate;
    std::unique_ptr<CGroupModel> m_pModel;
};

TEST_F(GroupModelTest, BuildsGroupsAndCamerasInTheManagersOrder)
{
    ASSERT_EQ(Model().rowCount(), 2);
    EXPECT_EQ(Model().index(0, 0).data().toString(), "Lobby");
    EXPECT_EQ(Model().index(0, 0).data(VxRole::ItemTypeRole).toInt(), VxItemKind::Group);
    EXPECT_EQ(Rows(0), QStringList({"dev_Camera01", "dev_Camera02"}));
    EXPECT_EQ(Model().index(0, 0, Model().index(0, 0)).data(VxRole::ItemTypeRole).toInt(),
              VxItemKind::Camera);
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(Model().GetStreamCount(0), 2);
    EXPECT_TRUE(Model().GetStream(0, 1) == Model().GetStreams(0)[1]);
    // The way back from a stream to its row: Gate is group row 1 and its only camera is row 0
    // below it.
    EXPECT_EQ(Model().IndexOfStream(Model().GetStream(1, 0)), Model().index(0, 0, Model().index(1, 0)));
    EXPECT_EQ(Model().GetAllStreamIds().size(), 3u);
    // Out of range: empty answers.
    EXPECT_TRUE(Model().GetStream(0, 2).IsEmpty());
    EXPECT_TRUE(Model().GetStream(-1, 0).IsEmpty());
    EXPECT_TRUE(Model().GetStreams(-1).empty());
    EXPECT_TRUE(Model().GetGroup(2).IsEmpty());
    EXPECT_EQ(Model().GetStreamCount(5), 0);
    EXPECT_FALSE(Model().IndexOfGroup(CHandle<CGroup>()).isValid());
    int iKind = -1;
    EXPECT_FALSE(Model().GetItemType(QModelIndex(), iKind));
}

TEST_F(GroupModelTest, AGroupAddedShowsNoCamerasUntilItsEvents)
{
    Model();
    const CHandle<CGroup> hNew = Groups()->AddGroup("New");
    // The row comes from this call. The same group again, or an empty handle, is refused, so the
    // count goes from 2 to 3 and no further.
    EXPECT_TRUE(Model().AddGroup(hNew));
    EXPECT_FALSE(Model().AddGroup(hNew));
    EXPECT_FALSE(Model().AddGroup(CHandle<CGroup>()));
    EXPECT_EQ(Model().rowCount(), 3);
    hNew->AddStream(m_vecChannels[3], APPEND);
    EXPECT_TRUE(Settled([&] { return Model().rowCount(Model().index(2, 0)) == 1; }));
}

TEST_F(GroupModelTest, CamerasAddedAtTheirPositions)
{
    Model();
    // Lobby starts as 01, 02. Camera 04 at position 0 gives 04, 01, 02, and camera 05 at position
    // 2 then gives 04, 01, 05, 02.
    m_hLobby->AddStream(m_vecChannels[3], 0);
    m_hLobby->AddStream(m_vecChannels[4], 2);
    EXPECT_TRUE(Settled([&] { return Rows(0).size() == 4; }));
    EXPECT_EQ(Rows(0), QStringList({"dev_Camera04", "dev_Camera01", "dev_Camera05", "dev_Camera02"}));
}

// Notices are delivered later than the changes they tell of: a notice of an addition may arrive when a
// camera before it has already left the group. The rows still end in the group's order.
TEST_F(GroupModelTest, QueuedNoticesEndInTheGroupsOrder)
{
    // The model has to exist before the changes; built afterwards it would read the final order
    // and the notices would go untested.
    Model();
    m_hLobby->AddStream(m_vecChannels[3], APPEND); // Camera01, Camera02, Camera04
    m_hLobby->RemoveStreamAt(0);                   // Camera02, Camera04
    // No event loop runs between these three calls, so the first notice is handled when the group
    // has already reached its final order.
    m_hLobby->AddStream(m_vecChannels[4], 1);      // Camera02, Camera05, Camera04
    const QStringList expected({"dev_Camera02", "dev_Camera05", "dev_Camera04"});
    EXPECT_TRUE(Settled([&] { return Rows(0) == expected; })) << Rows(0).join(", ").toStdString();
    // Keeps watching for a while after the order was reached, in case a notice still under way
    // disturbs it.
    EXPECT_TRUE(StaysFalseFor([&] { return Rows(0) != expected; }, 20));
}

TEST_F(GroupModelTest, ReorderMovesTheRowsThemselves)
{
    Model();
    // The item is remembered by address: after the move the same object must stand at row 1, which
    // a removal followed by a new item would not give.
    QStandardItem* pFirst = Model().itemFromIndex(Model().index(0, 0, Model().index(0, 0)));
    ASSERT_TRUE(m_hLobby->MoveStream(m_hLobby->GetStreamAt(0), 1));
    EXPECT_TRUE(Settled([&] { return Rows(0) == QStringList({"dev_Camera02", "dev_Camera01"}); }));
    EXPECT_EQ(Model().itemFromIndex(Model().index(1, 0, Model().index(0, 0))), pFirst);
}

// The camera's place is looked up, not searched: it must follow every change of the rows.
TEST_F(GroupModelTest, IndexOfStreamFollowsMovesRemovalsAndDeletedGroups)
{
    const CHandle<CStream> hFirst = Model().GetStream(0, 0);
    const CHandle<CStream> hGate = Model().GetStream(1, 0);
    EXPECT_EQ(Model().IndexOfStream(hFirst), Model().index(0, 0, Model().index(0, 0)));
    ASSERT_TRUE(m_hLobby->MoveStream(m_hLobby->GetStreamAt(0), 1));
    EXPECT_TRUE(
        Settled([&] { return Model().IndexOfStream(hFirst) == Model().index(1, 0, Model().index(0, 0)); }));
    // The camera was moved to position 1 just before, so this removes the one being looked up.
    m_hLobby->RemoveStreamAt(1);
    EXPECT_TRUE(Settled([&] { return !Model().IndexOfStream(hFirst).isValid(); }));
    EXPECT_EQ(Model().IndexOfStream(hGate), Model().index(0, 0, Model().index(1, 0)));
    // Gate moves from row 1 to row 0. Its camera keeps its own row, and only the parent changes,
    // so the answer must follow the group as well.
    Groups()->DeleteGroup(m_hLobby);
    EXPECT_TRUE(
        Settled([&] { return Model().IndexOfStream(hGate) == Model().index(0, 0, Model().index(0, 0)); }));
    EXPECT_FALSE(Model().IndexOfStream(CHandle<CStream>()).isValid());
}

// Every view of the model lays a changed row out anew (thousands of cameras come online at start): an
// icon set again unchanged must not tell the views, a real change tells them once.
TEST_F(GroupModelTest, ACameraIconTellsTheViewsOnlyWhenItChanges)
{
    const CHandle<CStream> hStream = Model().GetStream(0, 0);
    const QModelIndex row = Model().IndexOfStream(hStream);
    const CStreamEvent online(hStream, CStream::EVENT_ONLINE);
    const CStreamEvent offline(hStream, CStream::EVENT_OFFLINE);
    // Sent before the spies exist, so the sequence starts from a known offline icon and with both
    // counts at 0.
    Model().OnStreamEvent(offline);
    QSignalSpy changed(&Model(), &QAbstractItemModel::dataChanged);
    QSignalSpy iconAsked(&Model(), &CGroupModel::SignalUpdateStreamIcon);
    // Each step gives the total expected after it, not the increase: online twice gives 1 and 1,
    // offline twice gives 2 and 2, and online again gives 3.
    const struct
    {
        const CStreamEvent& event;
        int iChanges;
    } steps[] = {{online, 1}, {online, 1}, {offline, 2}, {offline, 2}, {online, 3}};
    for (const auto& step : steps)
    {
        Model().OnStreamEvent(step.event);
        EXPECT_EQ(changed.count(), step.iChanges);
    }
    for (const QList<QVariant>& args : changed)
        EXPECT_EQ(args.at(0).toModelIndex(), row);
    // The live view still hears of every camera that came online (its icon may show a preview).
    EXPECT_EQ(iconAsked.count(), 3);
    // An icon put there by other means is replaced, not taken for the one shown before.
    Model().itemFromIndex(row)->setIcon(QIcon());
    Model().OnStreamEvent(online);
    EXPECT_FALSE(Model().itemFromIndex(row)->icon().isNull());
}

// The resource trees take one row height for all rows; that holds only while every row of their models
// measures the same: groups, cameras on- and offline, the live view's clip rows, a long name.
TEST_F(GroupModelTest, EveryTreeRowMeasuresTheSame)
{
    ASSERT_TRUE(m_hLobby->GetStreamAt(1)->SetName(std::string(80, 'W')));
    const CHandle<CStream> hStream = Model().GetStream(0, 0);
    Model().OnStreamEvent(CStreamEvent(hStream, CStream::EVENT_ONLINE));
    CMainviewGroupModel liveModel;
    // The event is handed to each model directly, so the second one has to be told separately.
    liveModel.OnStreamEvent(CStreamEvent(hStream, CStream::EVENT_ONLINE));
    EXPECT_TRUE(Settled([&] { return Rows(0).value(1) == QString(80, QChar('W')); }));
    // The trees are declared after both models and are therefore destroyed before them, so no view
    // outlives the model it shows.
    const struct
    {
        const char* pszWhat;
        QStandardItemModel* pModel;
        std::unique_ptr<CTreeView> pTree;
    } trees[] = {{"group tree", &Model(), std::make_unique<CGroupTreeView>()},
                 {"live view tree", &liveModel, std::make_unique<CMainTreeView>()}};
    for (const auto& t : trees)
    {
        t.pTree->setModel(t.pModel);
        t.pTree->expandAll();
        // With this setting Qt measures one row and uses its height for the rest. The loop below
        // asks for the size of each row separately, to show that the setting is justified.
        EXPECT_TRUE(t.pTree->uniformRowHeights()) << t.pszWhat;
        QSet<int> heights;
        int iRows = 0;
        for (int g = 0; g < t.pModel->rowCount(); ++g)
        {
            const QModelIndex group = t.pModel->index(g, 0);
            heights << t.pTree->sizeHintForIndex(group).height();
            for (int r = 0; r < t.pModel->rowCount(group); ++r, ++iRows)
                heights << t.pTree->sizeHintForIndex(t.pModel->index(r, 0, group)).height();
        }
        // Makes sure that camera rows were really measured; a tree with groups alone would also
        // give a single height.
        EXPECT_GE(iRows, 3) << t.pszWhat;
        // A set keeps each height once, so one entry means that all rows agree.
        EXPECT_EQ(heights.size(), 1) << t.pszWhat;
    }
}

TEST_F(GroupModelTest, RenamesAndRemovalsFollow)
{
    Model();
    ASSERT_TRUE(m_hLobby->SetName("Hall"));
    EXPECT_TRUE(Settled([&] { return Model().index(0, 0).data().toString() == "Hall"; }));
    EXPECT_EQ(Model().index(0, 0).data(Qt::ToolTipRole).toString(), "Hall");
    ASSERT_TRUE(m_hLobby->GetStreamAt(1)->SetName("Back door"));
    // value(1) gives an empty string when the row is missing, where operator[] would fail, so the
    // condition can be asked at any time during the wait.
    EXPECT_TRUE(Settled([&] { return Rows(0).value(1) == "Back door"; }));
    m_hLobby->RemoveStreamAt(0);
    EXPECT_TRUE(Settled([&] { return Rows(0) == QStringList({"Back door"}); }));
    QSignalSpy removed(&Model(), &QAbstractItemModel::rowsRemoved);
    Groups()->DeleteGroup(m_hLobby);
    EXPECT_TRUE(Settled([&] { return Model().rowCount() == 1; }));
    EXPECT_EQ(Model().index(0, 0).data().toString(), "Gate");
    EXPECT_EQ(Model().GetGroupCount(), 1);
    // A second notification about the group finds nothing to do.
    const int iRemovals = static_cast<int>(removed.count());
    Model().OnGroupEvent(CGroupEvent(m_hLobby, 0));
    EXPECT_EQ(removed.count(), iRemovals);
}

// Camera names are shown as the text they are in tool tips, markup and all, when added and renamed.
TEST_F(GroupModelTest, CameraToolTipsShowTheNameAsPlainText)
{
    const QString strMarkup = QStringLiteral("<img src=\"file:///etc/hosts\"><b>Door</b> & <i>co</i>");
    ASSERT_TRUE(m_hLobby->GetStreamAt(0)->SetName(strMarkup.toStdString()));
    Model(); // built with the first name, told of the second
    // This camera reaches the model as an addition and a rename after it was built, while the
    // Lobby camera had its name before, so both ways to a tool tip are covered.
    m_hGate->AddStream(m_vecChannels[3], APPEND);
    ASSERT_TRUE(m_hGate->GetStreamAt(1)->SetName(strMarkup.toStdString()));
    // The first camera of the lobby, the second of the gate.
    for (const int iGroup : {0, 1})
    {
        // The number serves as group row and as camera row, giving row 0 of Lobby and row 1 of
        // Gate. It is a function because the second row may not exist yet when the wait begins.
        const auto index = [&] { return Model().index(iGroup, 0, Model().index(iGroup, 0)); };
        EXPECT_TRUE(Settled([&] { return index().data().toString() == strMarkup; }));
        const QString strTip = index().data(Qt::ToolTipRole).toString();
        QTextDocument shown;
        // Reads the tip as rich text, as a tool tip would, and takes the visible text back out.
        // Had the markup been left as it is, the image and the bold type would take effect and the
        // tags would be missing from the text. Non-breaking spaces are counted as ordinary ones.
        shown.setHtml(strTip);
        EXPECT_EQ(strMarkup, shown.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')))
            << strTip.toStdString();
    }
}

TEST_F(GroupModelTest, NotificationsFromManyThreadsWhileTheGuiRuns)
{
    Model();
    std::atomic<bool> bDone{false};
    // The renaming threads are started from a thread of their own, so that this one stays free to
    // run the event loop while notices come in.
    std::thread worker(
        [&]
        {
            RunOnThreads(4,
                         [&](int t)
                         {
                             for (int i = 0; i < 10; ++i)
                             {
                                 // Threads 0 and 2 rename Lobby, 1 and 3 rename Gate. With two
                                 // writers for each group the last name is not known beforehand,
                                 // so the final check compares the rows with what the groups
                                 // themselves say.
                                 const CHandle<CGroup> hGroup = t % 2 == 0 ? m_hLobby : m_hGate;
                                 hGroup->SetName("g" + std::to_string(t) + "-" + std::to_string(i));
                             }
                         });
            bDone = true;
        });
    // EXPECT and not ASSERT: the test must reach join() even after a timeout, because destroying a
    // thread that has not been joined ends the program.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone.load(); }, TimeLimit(10000)));
    worker.join();
    EXPECT_TRUE(Settled(
        [&]
        {
            return Model().index(0, 0).data().toString() ==
                       QString::fromStdString(m_hLobby->GetInfo()->Name) &&
                   Model().index(1, 0).data().toString() == QString::fromStdString(m_hGate->GetInfo()->Name);
        }));
}

// The combo-box list of the same groups.
class GroupComboModelTest : public GroupModelTest
{
};

TEST_F(GroupComboModelTest, MirrorsGroupsWithAndWithoutTheAllRow)
{
    // Without a source the list has just its fixed row, whose -1 sets it apart from the group ids
    // the other rows carry under the same role.
    GroupComboModel empty(true);
    AttachModelTester(&empty);
    ASSERT_EQ(empty.rowCount(), 1);
    EXPECT_EQ(empty.index(0, 0).data().toString(), "All Group");
    EXPECT_EQ(empty.index(0, 0).data(Qt::UserRole).toInt(), -1);
    EXPECT_FALSE(empty.SetSourceModel(nullptr));

    GroupComboModel combo(true);
    AttachModelTester(&combo);
    ASSERT_TRUE(combo.SetSourceModel(&Model()));
    ASSERT_EQ(combo.rowCount(), 3);
    EXPECT_EQ(combo.index(1, 0).data().toString(), "Lobby");
    // The fixed row takes row 0, so Lobby, row 0 in the group model, is row 1 here.
    EXPECT_EQ(combo.index(1, 0).data(Qt::UserRole).toUInt(), static_cast<unsigned>(m_hLobby->GetInfo()->LSH));
    // Set again: rebuilt, the "All Group" row stays.
    ASSERT_TRUE(combo.SetSourceModel(&Model()));
    EXPECT_EQ(combo.rowCount(), 3);

    GroupComboModel plain(false);
    AttachModelTester(&plain);
    plain.SetSourceModel(&Model());
    EXPECT_EQ(plain.index(0, 0).data().toString(), "Lobby");

    // A camera must not become a row in this list, which holds groups only. The rename is made
    // after it, so the count checked once the new name shows would reveal such a row.
    m_hGate->AddStream(m_vecChannels[5], APPEND);
    ASSERT_TRUE(m_hLobby->SetName("Hall"));
    EXPECT_TRUE(Settled([&] { return combo.index(1, 0).data().toString() == "Hall"; }));
    EXPECT_EQ(combo.index(1, 0).data(Qt::ToolTipRole).toString(), "Hall");
    EXPECT_EQ(combo.rowCount(), 3);
    Groups()->DeleteGroup(m_hLobby);
    EXPECT_TRUE(Settled([&] { return combo.rowCount() == 2; }));
    EXPECT_EQ(combo.index(1, 0).data().toString(), "Gate");
    // Both lists hang on the same group model, so no second wait is needed; without the fixed row
    // Gate moves up to row 0.
    EXPECT_EQ(plain.index(0, 0).data().toString(), "Gate");
}

TEST_F(GroupComboModelTest, AnotherSourceStopsTheFirst)
{
    GroupComboModel combo(false);
    ASSERT_TRUE(combo.SetSourceModel(&Model()));
    CGroupModel other;
    ASSERT_TRUE(combo.SetSourceModel(&other));
    // Only the first model is given this group. The list now belongs to the other one, so it must
    // stay at its two groups.
    ASSERT_TRUE(Model().AddGroup(Groups()->AddGroup("Only in the first")));
    EXPECT_EQ(combo.rowCount(), 2);
}

using GroupModelRegistryTest = GroupModelTest;

// The registry is built once per process, so one test walks it from creation to release.
TEST_F(GroupModelRegistryTest, HoldsTheSharedModelsUntilReleased)
{
    CModelMgr* pMgr = CSingleton<CModelMgr>::GetInstance();
    // Another test may have released it already.
    pMgr->Rebuild();
    // The keys return a common base type; the cast shows that the expected model stands behind
    // each key, and gives null both for a missing and for a different one.
    EXPECT_NE(dynamic_cast<DeviceModel*>(pMgr->GetModel(CModelMgr::DeviceModelKey)), nullptr);
    EXPECT_NE(dynamic_cast<DecodeDevModel*>(pMgr->GetModel(CModelMgr::DecoderModelKey)), nullptr);
    auto* pGroups = dynamic_cast<CGroupModel*>(pMgr->GetModel(CModelMgr::GroupModelKey));
    ASSERT_NE(pGroups, nullptr);
    EXPECT_EQ(pGroups->rowCount(), 2);
    EXPECT_NE(dynamic_cast<EmapModel*>(pMgr->GetModel(CModelMgr::EmapModelKey)), nullptr);
    EXPECT_NE(dynamic_cast<CMainviewGroupModel*>(pMgr->GetModel(CModelMgr::MainviewGroupModelKey)), nullptr);
    ASSERT_NE(pMgr->GetModel(CModelMgr::EventModelKey), nullptr);
    // The registry also makes its event model the receiver of the event list; after the release
    // there must be none.
    EXPECT_EQ(EventListReceiver(), pMgr->GetModel(CModelMgr::EventModelKey));
    EXPECT_NE(dynamic_cast<TvwallGroupModel*>(pMgr->GetModel(CModelMgr::TvwallModelKey)), nullptr);
    EXPECT_NE(dynamic_cast<CTvwallStreamModel*>(pMgr->GetModel(CModelMgr::TvwallStreamModelKey)), nullptr);
    EXPECT_EQ(pMgr->GetModel(-1), nullptr);

    // A chooser given no model shares the registry's group tree.
    {
        // The inner scope ends the box before Release(), since its tree shows a model that the
        // registry owns.
        CGroupComboBox combo(nullptr);
        EXPECT_EQ(combo.TreeView()->model(), pGroups);
        EXPECT_EQ(combo.CurrentIndex().data().toString(), "dev_Camera01");
    }

    pMgr->Release();
    for (const int iKey : {0, 1, 2, 3, 4, 7, 10, 11})
        EXPECT_EQ(pMgr->GetModel(iKey), nullptr) << iKey;
    EXPECT_EQ(EventListReceiver(), nullptr);
    // A second release finds nothing left and must do no harm.
    pMgr->Release();
}

} // namespace
