// The three trees of the TV-wall page under the model tester while their objects notify from other
// threads: decoders logging in and out, changed and deleted; matrices logging in and out, changed and
// removed; the host's cameras going on and off line. Rows change on the GUI thread only.
#include "wallux/MonitorTestSupport.h"

#include "Public/CEventObservable.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "support/TimeLimitTestSupport.h"
#include "ui/CTvwallStreamModelEx.h"
#include "ui/TvwallGroupModelEx.h"
#include "ui/TvwallSceneModelEx.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <cstring>
#include <memory>
#include <thread>

namespace
{

using Wallux::CHandle;
using Wallux::CTvwallStreamModelEx;
using Wallux::HDecoder;

// The host's camera objects and groups as the callbacks answer them.
struct HostCamera : Vexmira::CEventObservable<HostCamera>
{
};

// The groups hold camera numbers only; the observable objects are kept apart under the same
// numbers. A number may stand in a group without an object, and HostGetStreamHandle then answers
// false for it.
struct HostSite
{
    struct Group
    {
        int lsh;
        std::string name;
        std::vector<int> cameras;
    };
    std::vector<Group> groups;
    // Each object keeps its address while the map grows, because raw pointers to it are handed
    // out. The map stays the owner.
    std::map<int, std::unique_ptr<HostCamera>> objects;
};

// The callbacks are plain functions with no context argument, so they reach the running test's
// site through this pointer. They do not check it for null.
HostSite* s_pSite = nullptr;

// The result points into the vector, so it holds only until the groups are changed.
const HostSite::Group* FindSiteGroup(int iGroup)
{
    for (const HostSite::Group& group : s_pSite->groups)
        if (group.lsh == iGroup)
            return &group;
    return nullptr;
}

// Everything but the two numbers is derived from the camera number: 101 gets channel 1101 and the
// name "camera 101". The tests rely on both when they look up channels and compare row texts.
void FillStream(int iStream, int iGroup, Wallux::tagStreamData* pStream)
{
    pStream->LSH = iStream;
    pStream->GroupLSH = iGroup;
    pStream->ChannelLSH = iStream + 1000;
    const std::string strName = "camera " + std::to_string(iStream);
    std::strncpy(pStream->Name, strName.c_str(), sizeof(pStream->Name) - 1);
}

// The return value is the group's full camera count, whatever the capacity, so a caller can ask
// for the size first. Group 11 with cameras 101 and 102 and a capacity of 1 writes one record and
// returns 2. An unknown group gives -1, which keeps it apart from an empty one, which gives 0.
int32_t HostFindGroup(int32_t iGroup, Wallux::tagGroupData* pGroup, Wallux::tagStreamData* pStreams,
                      int32_t iCapacity)
{
    const HostSite::Group* pFound = FindSiteGroup(iGroup);
    if (pFound == nullptr)
        return -1;
    if (pGroup != nullptr)
    {
        pGroup->LSH = iGroup;
        std::strncpy(pGroup->Name, pFound->name.c_str(), sizeof(pGroup->Name) - 1);
    }
    for (int i = 0; pStreams != nullptr && i < iCapacity && i < static_cast<int>(pFound->cameras.size()); ++i)
        FillStream(pFound->cameras[i], iGroup, &pStreams[i]);
    return static_cast<int32_t>(pFound->cameras.size());
}

// As in HostFindGroup, the count returned is the full one even when the array is null or shorter.
int32_t HostGetAllGroups(Wallux::tagGroupData* pGroups, int32_t iCapacity)
{
    const auto iCount = static_cast<int32_t>(s_pSite->groups.size());
    for (int i = 0; pGroups != nullptr && i < iCapacity && i < iCount; ++i)
    {
        pGroups[i].LSH = s_pSite->groups[i].lsh;
        std::strncpy(pGroups[i].Name, s_pSite->groups[i].name.c_str(), sizeof(pGroups[i].Name) - 1);
    }
    return iCount;
}

// The first group that lists the camera wins. Both records must be given, and only the group's
// number is filled in, not its name.
bool HostFindGroupAndStream(int32_t iStream, Wallux::tagGroupData* pGroup, Wallux::tagStreamData* pStream)
{
    for (const HostSite::Group& group : s_pSite->groups)
    {
        for (int iCamera : group.cameras)
        {
            if (iCamera != iStream)
                continue;
            pGroup->LSH = group.lsh;
            FillStream(iStream, group.lsh, pStream);
            return true;
        }
    }
    return false;
}

// The position is an index into the group's cameras, not a camera number: in group 11, position 1
// is camera 102.
bool HostGetStream(int32_t iGroup, int32_t iPosition, Wallux::tagStreamData* pStream)
{
    const HostSite::Group* pFound = FindSiteGroup(iGroup);
    if (pFound == nullptr || iPosition < 0 || iPosition >= static_cast<int>(pFound->cameras.size()))
        return false;
    FillStream(pFound->cameras[iPosition], iGroup, pStream);
    return true;
}

// The pointer is converted to CObservable before it becomes a void pointer, since a void pointer
// can only be cast back to the type it was made from. A number without an object leaves the output
// untouched.
bool HostGetStreamHandle(int32_t iStream, void** ppStream)
{
    const auto it = s_pSite->objects.find(iStream);
    if (it == s_pSite->objects.end())
        return false;
    *ppStream = static_cast<Vexmira::CObservable*>(it->second.get());
    return true;
}

class WallModels : public MonitorWorld
{
protected:
    void SetUp() override
    {
        MonitorWorld::SetUp();
        // Set before the callbacks are registered, so that none of them can run without a site.
        s_pSite = &m_site;
        Wallux::CGroupStreamCallBack& host =
            *Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance();
        host.SetFindGroupCallBack(&HostFindGroup);
        host.SetGetAllGroupsCallBack(&HostGetAllGroups);
        host.SetFindGroupAndStreamCallBack(&HostFindGroupAndStream);
        host.SetGetStreamCallBack(&HostGetStream);
        host.SetGetStreamHandleCallBack(&HostGetStreamHandle);
    }

    void TearDown() override
    {
        Wallux::CGroupStreamCallBack& host =
            *Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance();
        // The list holds a single setter, so the loop runs once; the other four callbacks are
        // reset one by one below.
        for (const auto pReset : {&Wallux::CGroupStreamCallBack::SetFindGroupCallBack})
            (host.*pReset)(nullptr);
        host.SetGetAllGroupsCallBack(nullptr);
        host.SetFindGroupAndStreamCallBack(nullptr);
        host.SetGetStreamCallBack(nullptr);
        host.SetGetStreamHandleCallBack(nullptr);
        // The manager is a singleton, so a matrix added by one test would otherwise still be there
        // for the next.
        Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->ReleaseAll();
        MonitorWorld::TearDown();
        // Cleared last, when the callbacks that read it are no longer registered.
        s_pSite = nullptr;
    }

    // A decoder of the world held by the manager, not logged in yet.
    HDecoder WorldDecoder(const std::string& strAddress, int iType, int iChannels)
    {
        QuadrelSim::DeviceSetup setup = DecoderSetup(strAddress, iType, "DEC-" + strAddress);
        setup.decodeChannels = iChannels;
        setup.startChannel = 1;
        AddWorld(setup);
        Wallux::tagDecoderData rec = Record("wall " + strAddress, strAddress);
        // The record carries the same type as the simulated device set up above, so both describe
        // one decoder.
        rec.SubSysType = static_cast<uint16_t>(iType);
        return Add(rec);
    }

    // Runs the call on a thread of its own, as the host's patrol does.
    template <typename Fn> static void OnWorker(Fn&& fn)
    {
        // The join blocks the calling thread until the call is done. The lambdas may therefore
        // capture locals by reference, and no queued event is handled on the GUI thread meanwhile.
        // A call that itself waited for the GUI thread would never end here.
        std::thread worker(std::forward<Fn>(fn));
        worker.join();
    }

    static QStringList Children(const QAbstractItemModel& model, int iRow)
    {
        QStringList texts;
        // An invalid parent stands for the root, so a row out of range would list the top-level
        // rows instead of nothing.
        const QModelIndex parent = model.index(iRow, 0);
        for (int i = 0; i < model.rowCount(parent); ++i)
            texts << model.index(i, 0, parent).data().toString();
        return texts;
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty site. As a
    // member it also outlives the trees, which are locals of the test bodies.
    HostSite m_site;
};

TEST_F(WallModels, TheDecoderTreeFollowsLoginLogoutChangeAndDeletionFromAWorker)
{
    const HDecoder hFirst = WorldDecoder("192.0.2.61", 20, 2);
    const HDecoder hSecond = WorldDecoder("192.0.2.62", 20, 3);
    const HDecoder hThird = WorldDecoder("192.0.2.63", 20, 1);
    Wallux::TvwallGroupModelEx tree;
    // In fatal mode a broken model rule ends the test program at once instead of failing a single
    // check. Declared after the tree, the tester is destroyed before it.
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(3, tree.rowCount());
    EXPECT_EQ(QStringLiteral("wall 192.0.2.61"), tree.index(0, 0).data().toString());
    EXPECT_EQ(5, tree.index(0, 0).data(Wallux::WallTree::KIND_ROLE).toInt());
    // A non-zero result is a refusal: the first decoder is already listed, and the second handle
    // is empty.
    EXPECT_NE(0, tree.AddDecoder(hFirst));
    EXPECT_NE(0, tree.AddDecoder(HDecoder()));

    // A login on the patrol's thread: the rows come on this one.
    OnWorker([&] { EXPECT_TRUE(hSecond->Login()); });
    // The login is complete, but this thread has not run its event loop since, so no row may have
    // appeared yet. The wait below lets the events in.
    EXPECT_EQ(0, tree.rowCount(tree.index(1, 0)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.rowCount(tree.index(1, 0)) == 3; }, TimeLimit(5000)));
    EXPECT_EQ((QStringList{"BNC01", "BNC02", "BNC03"}), Children(tree, 1));
    // A plain index is not kept up to date by the model, so this one is used only before the
    // logout removes its row.
    const QModelIndex output = tree.index(0, 0, tree.index(1, 0));
    EXPECT_EQ(0, output.data(Wallux::WallTree::KIND_ROLE).toInt());
    EXPECT_TRUE(tree.itemFromIndex(output)->isDragEnabled());
    EXPECT_EQ(QStringLiteral("BNC01"), output.data(Qt::ToolTipRole).toString());

    OnWorker([&] { hSecond->Logout(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.rowCount(tree.index(1, 0)) == 0; }, TimeLimit(5000)));
    // A second login must give three rows again, not add to rows left from the first.
    OnWorker([&] { EXPECT_TRUE(hSecond->Login()); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.rowCount(tree.index(1, 0)) == 3; }, TimeLimit(5000)));

    // A changed name shows; the tool tip keeps the name the row was built with.
    OnWorker(
        [&]
        { EXPECT_TRUE(hSecond->ModifyByAddress("hall wall", "192.0.2.62", 8000, kUser, kPassword, true)); });
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return tree.index(1, 0).data().toString() == "hall wall"; }, TimeLimit(5000)));
    EXPECT_EQ(QStringLiteral("wall 192.0.2.62"), tree.index(1, 0).data(Qt::ToolTipRole).toString());

    // Deleting the first of three: the others keep their rows in order.
    OnWorker([&] { Mgr().RemoveDecoder(hFirst, true); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.rowCount() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(QStringLiteral("hall wall"), tree.index(0, 0).data().toString());
    // The third decoder moves up from row 2 to row 1.
    EXPECT_EQ(1, tree.FindDecoderRow(hThird));
    EXPECT_EQ(0, tree.FindOutputRow(0, hSecond->GetOutputAt(0)));
    // There is no decoder row 5, so the same output is not found.
    EXPECT_EQ(-1, tree.FindOutputRow(5, hSecond->GetOutputAt(0)));
}

TEST_F(WallModels, TheSceneTreeListsTheFirst706DecoderAndItsScenesAfterALogin)
{
    // A decoder of another type comes first, so the single row expected below shows that it was
    // passed over.
    WorldDecoder("192.0.2.64", 20, 1);
    const HDecoder hScenes = WorldDecoder("192.0.2.65", 706, 4);
    Wallux::TvwallSceneModelEx tree;
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(1, tree.rowCount());
    EXPECT_EQ(QStringLiteral("wall 192.0.2.65"), tree.index(0, 0).data().toString());
    EXPECT_EQ(0, tree.rowCount(tree.index(0, 0)));
    EXPECT_TRUE(tree.UpdateSceneTreeVisible());
    EXPECT_NE(0, tree.AddDecoder(hScenes));

    OnWorker([&] { EXPECT_TRUE(hScenes->Login()); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.rowCount(tree.index(0, 0)) > 0; }, TimeLimit(5000)));
    // Starts at a value other than the expected 2, so a call that left it unset could not pass.
    int iKind = 0;
    ASSERT_TRUE(tree.GetItemKind(tree.index(0, 0, tree.index(0, 0)), iKind));
    EXPECT_EQ(2, iKind);
    OnWorker([&] { hScenes->Logout(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.rowCount(tree.index(0, 0)) == 0; }, TimeLimit(5000)));
    OnWorker([&] { Mgr().RemoveDecoder(hScenes, true); });
    // The decoder of type 20 is still there and must not take the empty place.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.rowCount() == 0; }, TimeLimit(5000)));
}

TEST_F(WallModels, TheCameraTreeFollowsTheHostsCamerasAndTheMatricesEvents)
{
    m_site.groups = {{11, "Lobby", {101, 102}}, {12, "Yard", {103}}};
    for (int iCamera : {101, 102, 103})
        m_site.objects[iCamera] = std::make_unique<HostCamera>();
    Wallux::tagMatrixData rec;
    // The key by which the matrix is removed and looked up at the end of the test.
    rec.Lsh = 7;
    Vexmira::CopyFixedText(rec.MatrixName, "Hall matrix");
    Vexmira::CopyFixedText(rec.DeviceIP, "192.0.2.66");
    Vexmira::CopyFixedText(rec.UserName, "admin");
    Vexmira::CopyFixedText(rec.UserPwd, "secret");
    Vexmira::CopyFixedText(rec.Identifier, "Hall matrix");
    CHandle<Wallux::CMatrixDev> hMatrix;
    // The manager lists its matrices once it has read its table.
    ASSERT_TRUE(Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->Load());
    Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->AddMatrix(rec, hMatrix);
    ASSERT_FALSE(hMatrix.IsEmpty());

    CTvwallStreamModelEx tree;
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    tree.Fill();
    // Two groups and, after them at row 2, the matrix.
    ASSERT_EQ(3, tree.rowCount());
    EXPECT_EQ((QStringList{"camera 101", "camera 102"}), Children(tree, 0));
    // Held across the waits below; no row is added or removed until after its last use.
    const QModelIndex lobby = tree.index(0, 0);
    EXPECT_EQ(0, tree.index(0, 0, lobby).data(CTvwallStreamModelEx::ONLINE_ROLE).toInt());
    EXPECT_EQ(2, tree.index(2, 0).data(CTvwallStreamModelEx::KIND_ROLE).toInt());

    // A camera's channel goes on line on a host thread; the playing mark gives way to the camera icon.
    OnWorker([&] { m_site.objects[102]->Notify(1); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return tree.index(1, 0, lobby).data(CTvwallStreamModelEx::ONLINE_ROLE).toInt() == 1; },
        TimeLimit(5000)));
    std::vector<int> vecGroups;
    std::vector<int> vecRows;
    // Channel 1102 belongs to camera 102, the second row under Lobby, so the first index marked
    // must be that row.
    tree.FindStreamsByChannel(1102, vecGroups, vecRows);
    EXPECT_EQ(std::vector<int>{11}, vecGroups);
    QModelIndex first;
    tree.MarkPlayingStreams(vecGroups, vecRows, first);
    EXPECT_EQ(tree.index(1, 0, lobby), first);
    OnWorker([&] { m_site.objects[102]->Notify(2); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return tree.index(1, 0, lobby).data(CTvwallStreamModelEx::ONLINE_ROLE).toInt() == 0; },
        TimeLimit(5000)));

    // The host's own changes: a new camera comes on line, a group goes.
    m_site.groups[1].cameras.push_back(104);
    // The call names no camera, so 104 has to be in the host's group before it.
    EXPECT_TRUE(tree.AddStream(12, 1));
    EXPECT_EQ(1, tree.index(1, 0, tree.index(1, 0)).data(CTvwallStreamModelEx::ONLINE_ROLE).toInt());
    // The host knows no group 99.
    EXPECT_FALSE(tree.AddStream(99, 0));
    // The site still lists 103, so the row goes because of this call and not because the host's
    // list changed.
    tree.RemoveStream(12, 103);
    EXPECT_EQ((QStringList{"camera 104"}), Children(tree, 1));

    // Matrix events from a worker: 1 and 2 keep the row, 5 renames it, 3 removes it.
    ASSERT_NE(nullptr, tree.AddMatrixBigScreenItem(0, 2, "Screen(1)"));
    // The screen item added above gives the logout something to clear; without it the wait would
    // succeed at once.
    OnWorker([&] { hMatrix->Notify(Wallux::CMatrixDev::Event::Logout); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.rowCount(tree.index(2, 0)) == 0; }, TimeLimit(5000)));
    // Turns "Hall matrix" into "Wall matrix" while the key stays 7.
    rec.MatrixName[0] = 'W';
    OnWorker([&] { hMatrix->SetMatrixData(rec); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.index(2, 0).data().toString() == "Wall matrix"; },
                                TimeLimit(5000)));
    // Nothing waits between the login and the removal, so the tree meets both only when the event
    // loop next runs.
    OnWorker([&] { hMatrix->Notify(Wallux::CMatrixDev::Event::Login); });
    OnWorker([&] { Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->RemoveMatrixByKey(7); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.rowCount() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(-1, tree.FindMatrixGroupRow(7));
}

} // namespace
