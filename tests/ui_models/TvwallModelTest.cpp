/*
 * Stores decoders and outputs in the test database, loads them as the program does and checks the
 * tree that the group model builds from them. The order is fixed: rows are stored, the decoder
 * manager reads them in Init, the TV-wall control takes them over in Reload, and the model is
 * created last from the control's list. Later state changes are made on the outputs themselves,
 * often from worker threads, and reach the model's items only while the GUI thread handles events,
 * so those checks wait for the result. Manager and control are singletons shared between tests, so
 * the fixture empties both at the end.
 */
#include "DataProcess/CDecoderOutputDataProcess.h"
#include "DataProcess/CDecoderOutputWndDivideDataProcess.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "Public/CSingleton.h"
#include "Public/Model/CDecoderOutputItem.h"
#include "Public/Model/TvwallGroupModel.h"
#include "Public/Model/TvwallRoles.h"
#include "TvWall/CTvwallCtrl.h"
#include "infomgr/InfoMgrTestFixture.h"
#include "infomgr/RootSignIn.h"

#include <QIcon>
#include <QTest>

#include "support/ModelTester.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

// The position in the list supplies the output number, so only the name and the type are given.
struct OutputSeed
{
    const char* pszName;
    int32_t iType;
};

// Decoders stored with their output rows, loaded by the decoder manager and taken by the TV-wall
// control as at start-up.
class TvwallModelTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        // A failed ASSERT inside SignIn would only leave SignIn; this wrapper stops the set-up as
        // well.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
    }

    void TearDown() override
    {
        // The model goes first, while the outputs it follows still exist. The control reloads only
        // after the manager is empty, so it takes over an empty list before the base fixture shuts
        // down.
        m_pModel.reset();
        Decoders()->Clear();
        CSingleton<CTvwallCtrl>::GetInstance()->Reload();
        CInfoMgrFixture::TearDown();
    }

    static CDecoderMgr* Decoders() { return CSingleton<CDecoderMgr>::GetInstance(); }

    // The counts of the record must match the stored outputs, or the decoder loads none.
    static void SeedDecoder(const std::string& strName, const std::vector<OutputSeed>& vecOutputs)
    {
        int iLSH = -1;
        // Every output is counted as BNC whatever its type: for the four outputs of "wall A" the
        // record says 4, 0, 0, 0. The key of the new row comes back in iLSH.
        ASSERT_TRUE(
            InsertSQL("INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
                      "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, "
                      "DVIOutputNum, DecodingResolution) VALUES (?, '192.0.2.40', 'admin', '12345', "
                      "8000, '', '', 0, ?, 0, 0, 0, 1);",
                      {strName, static_cast<int>(vecOutputs.size())}, iLSH));
        for (int i = 0; i < static_cast<int>(vecOutputs.size()); ++i)
        {
            DECODER_OUTPUT_DATA row;
            std::strcpy(row.Name, vecOutputs[i].pszName);
            row.DecoderLSH = iLSH;
            // Output numbers start at 1, list positions at 0.
            row.OutputNo = i + 1;
            row.OutputType = vecOutputs[i].iType;
            // Nothing above sets row.LSH, so the window-division row that follows depends on this
            // insert for the key of its output.
            ASSERT_TRUE(CDecoderOutputDataProcess::Insert(row));
            ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::Insert({1, 4}, row.LSH));
        }
    }

    TvwallGroupModel& Load()
    {
        Decoders()->Init();
        CSingleton<CTvwallCtrl>::GetInstance()->Reload();
        m_pModel = std::make_unique<TvwallGroupModel>();
        AttachModelTester(m_pModel.get());
        return *m_pModel;
    }

    // Gives the manager's live outputs, so switching one online or offline is a real change that
    // the model can follow. A decoder number out of range throws instead of reading past the end.
    static std::vector<CHandle<CDecOutput>> OutputsOf(int iDecoder)
    {
        std::vector<CHandle<CDecoder>> vecDecoders;
        Decoders()->GetAllDecoders(vecDecoders);
        std::vector<CHandle<CDecOutput>> vecOutputs;
        vecDecoders.at(iDecoder)->GetOutputs(vecOutputs);
        return vecOutputs;
    }

    // QIcon has no comparison of its own, so both the expected and the shown icon are drawn at 16
    // by 16 and compared as images.
    static QImage Image(const QString& strPath) { return QIcon(strPath).pixmap(16, 16).toImage(); }
    static QImage IconOf(const QModelIndex& idx)
    {
        return idx.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    }

    // Available: the camera picture and dragging allowed; otherwise the grey picture and no drag.
    static bool ShowsAvailable(const QModelIndex& idx, bool bAvailable)
    {
        const QImage expected = Image(bAvailable ? ":/images/public/TreeView/camera.png"
                                                 : ":/images/public/TreeView/camera_dis.png");
        // Picture and drag flag must both fit. An item that had changed only one of them would
        // match neither state.
        return IconOf(idx) == expected && idx.flags().testFlag(Qt::ItemIsDragEnabled) == bAvailable;
    }

    CRootSignIn m_root;
    // Held by pointer so that a test can destroy the model and build another while outputs keep
    // changing.
    std::unique_ptr<TvwallGroupModel> m_pModel;
};

TEST_F(TvwallModelTest, DecodersWithTheirOutputsAsATree)
{
    SeedDecoder("wall A", {{"BNC 1", 0}, {"VGA 1", 1}, {"HDMI 1", 2}, {"odd", 7}});
    SeedDecoder("wall B", {});
    TvwallGroupModel& model = Load();
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex a = model.index(0, 0);
    EXPECT_EQ(a.data().toString(), "wall A");
    EXPECT_EQ(a.data(TvwallRole::NodeKindRole).toInt(), 5);
    EXPECT_FALSE(a.flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(a.flags().testFlag(Qt::ItemIsDragEnabled));
    EXPECT_EQ(IconOf(a), Image(":/images/Import/GroupList/group.png"));
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 0);

    struct Row
    {
        const char* pszName;
        QVariant kind;
    };
    // The types 0, 1 and 2 come back as the node kind. Type 7 still gets its row, but the kind is
    // an invalid QVariant, which is why the field is not an int.
    const Row rows[] = {{"BNC 1", 0}, {"VGA 1", 1}, {"HDMI 1", 2}, {"odd", QVariant()}};
    ASSERT_EQ(model.rowCount(a), 4);
    for (int j = 0; j < 4; ++j)
    {
        const QModelIndex out = model.index(j, 0, a);
        EXPECT_EQ(out.data().toString(), rows[j].pszName);
        EXPECT_EQ(out.data(Qt::ToolTipRole).toString(), rows[j].pszName);
        EXPECT_EQ(out.data(TvwallRole::NodeKindRole), rows[j].kind) << rows[j].pszName;
        EXPECT_FALSE(out.flags().testFlag(Qt::ItemIsEditable));
        // Stored outputs are offline until their decoder logs in.
        EXPECT_TRUE(ShowsAvailable(out, false)) << rows[j].pszName;
    }
}

TEST_F(TvwallModelTest, NoDecodersNoRows)
{
    EXPECT_EQ(Load().rowCount(), 0);
}

TEST_F(TvwallModelTest, TheTreeIsTheControlsListFromItsCreation)
{
    SeedDecoder("first", {{"BNC 1", 0}});
    Load();
    // A decoder the manager learns of later is not the wall's.
    SeedDecoder("later", {});
    // Only the manager reads again; the control is not reloaded and still holds the one decoder.
    Decoders()->Init();
    std::vector<CHandle<CDecoder>> vecWall;
    CSingleton<CTvwallCtrl>::GetInstance()->GetAllDecoders(vecWall);
    EXPECT_EQ(vecWall.size(), 1u);
    // Built when the manager already knows both decoders, so its single row shows that the model
    // reads the control's list.
    TvwallGroupModel again;
    AttachModelTester(&again);
    EXPECT_EQ(again.rowCount(), 1);
}

// Availability follows notifications 1 and 2 made on worker threads; the item changes on the GUI
// thread only.
TEST_F(TvwallModelTest, OutputsFollowTheirAvailabilityFromWorkerThreads)
{
    SeedDecoder("wall", {{"BNC 1", 0}, {"BNC 2", 0}});
    TvwallGroupModel& model = Load();
    const std::vector<CHandle<CDecOutput>> vecOutputs = OutputsOf(0);
    ASSERT_EQ(vecOutputs.size(), 2u);
    // Plain indexes can be kept here because no row is added or removed during the test; only the
    // state of the items changes.
    const QModelIndex first = model.index(0, 0, model.index(0, 0));
    const QModelIndex second = model.index(1, 0, model.index(0, 0));
    struct Step
    {
        const char* pszWhat;
        bool bOnline;
    };
    const Step steps[] = {{"online", true}, {"offline", false}, {"online again", true}};
    for (const Step& s : steps)
    {
        // The thread is joined at once, so the notification has been made before the wait begins.
        // The item itself changes while qWaitFor lets the GUI thread handle events.
        std::thread([&] { s.bOnline ? vecOutputs[0]->SetOnline() : vecOutputs[0]->SetOffline(); }).join();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ShowsAvailable(first, s.bOnline); }, TimeLimit(2000)))
            << s.pszWhat;
        EXPECT_TRUE(ShowsAvailable(second, false)) << s.pszWhat;
    }
    // Many flips from several threads end with the last state each output reached.
    std::vector<std::thread> vecThreads;
    for (int t = 0; t < 4; ++t)
        vecThreads.emplace_back(
            [&, t]
            {
                // Threads 0 and 2 begin with online, 1 and 3 with offline, so opposite calls
                // overlap and the last of them cannot be predicted.
                for (int i = 0; i < 50; ++i)
                    (i + t) % 2 == 0 ? vecOutputs[1]->SetOnline() : vecOutputs[1]->SetOffline();
            });
    for (std::thread& thread : vecThreads)
        thread.join();
    // Made after all threads have ended, this is the one certain last call, so the item has to
    // settle on online.
    vecOutputs[1]->SetOnline();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShowsAvailable(second, true); }, TimeLimit(2000)));
    // Watches a little longer, so that an outdated offline notice still waiting in the queue would
    // be caught if it overwrote the final state.
    EXPECT_TRUE(StaysFalseFor([&] { return !ShowsAvailable(second, true); }, 30));
}

// The model may go while outputs are notifying; a deleted decoder leaves its rows as they were.
TEST_F(TvwallModelTest, OutputsNotifyingWhileTheModelGoesOrTheirDecoderIsDeleted)
{
    SeedDecoder("wall", {{"BNC 1", 0}, {"VGA 1", 1}});
    Load();
    const std::vector<CHandle<CDecOutput>> vecOutputs = OutputsOf(0);
    std::atomic<bool> bStop{false};
    std::atomic<int> iChanges{0};
    std::thread worker(
        [&]
        {
            // The worker takes the outputs in turn: steps 0 and 1 switch output 0 on and off,
            // steps 2 and 3 do the same with output 1, and step 4 is back at output 0.
            for (int i = 0; !bStop; ++i, ++iChanges)
                i % 2 == 0 ? vecOutputs[i / 2 % 2]->SetOnline() : vecOutputs[i / 2 % 2]->SetOffline();
        });
    // Each step lets a run of the worker's notifications arrive meanwhile.
    const auto letChangesArrive = [&]
    {
        // Waits for 20 further changes from the present count, five full rounds of the worker's
        // four steps, while the GUI thread handles events.
        const int iFrom = iChanges;
        EXPECT_TRUE(QTest::qWaitFor([&] { return iChanges >= iFrom + 20; }, TimeLimit(5000)));
    };
    letChangesArrive();
    m_pModel.reset();
    letChangesArrive();
    m_pModel = std::make_unique<TvwallGroupModel>();
    AttachModelTester(m_pModel.get());
    letChangesArrive();
    bStop = true;
    worker.join();
    // Once the worker has ended, this clears the notifications still queued, so none of them mixes
    // with the deletion that follows.
    DeliverQueuedEvents();

    std::vector<CHandle<CDecoder>> vecDecoders;
    Decoders()->GetAllDecoders(vecDecoders);
    Decoders()->DeleteDecoder(vecDecoders.at(0));
    // What the deletion notified arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pModel->rowCount() == 1; }, TimeLimit(5000)));
    ASSERT_EQ(m_pModel->rowCount(), 1);
    EXPECT_EQ(m_pModel->rowCount(m_pModel->index(0, 0)), 2);
    // The test still holds this handle, but it no longer leads to an output. The row's text must
    // therefore come from what the model kept itself.
    EXPECT_TRUE(vecOutputs[0].IsEmpty());
    EXPECT_EQ(m_pModel->index(0, 0, m_pModel->index(0, 0)).data().toString(), "BNC 1");
}

} // namespace
