/*
 * Checks the flat camera list that StreamComboModel offers for one group of a CGroupModel. A
 * change made on a group or camera reaches the group model by queued notification, and the list
 * follows the rows of that source model. The tests therefore change the module, poll until the
 * expected state arrives, and only then compare the whole list as one string. Where nothing may
 * change, they first wait until the source has the news and deliver what is still queued. A short
 * test of CStandardItemModel's setData closes the file.
 */
#include "Public/Model/StreamComboModel.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CStandardItemModel.h"
#include "infomgr/GroupTestFixture.h"
#include "infomgr/RootSignIn.h"
#include "support/AppendPosition.h"

#include <QTest>

#include "support/ModelTester.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace Vexmira;

namespace
{

// Two groups over one hand-made device: Lobby holds cameras 1 to 3, Gate camera 4. The group model
// and the combo models are checked by Qt's model tester throughout.
class StreamComboModelTest : public CGroupFixture
{
protected:
    // The groups are filled before the group model is built, so it holds both of them from the
    // start and tests can read it without waiting.
    void SetUp() override
    {
        CGroupFixture::SetUp();
        // A fatal failure inside SignIn would only leave SignIn; the wrapper makes SetUp stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        m_hDevice = AddHandDevice("dev", 8);
        m_vecChannels = ChannelsOf(m_hDevice);
        m_hLobby = Groups()->AddGroup("Lobby");
        m_hGate = Groups()->AddGroup("Gate");
        for (int i = 0; i < 3; ++i)
            m_hLobby->AddStream(m_vecChannels[i], APPEND);
        m_hGate->AddStream(m_vecChannels[3], APPEND);
        m_pGroups = std::make_unique<CGroupModel>();
        AttachModelTester(m_pGroups.get());
    }

    void TearDown() override
    {
        // The combo models follow the group model, so they are destroyed before it, and both go
        // before the base fixture.
        m_lstCombos.clear();
        m_pGroups.reset();
        CGroupFixture::TearDown();
    }

    // The fixture owns the combo. The returned reference stays good when further combos are made,
    // because a growing vector moves the unique_ptrs and not the models. The tester is attached
    // before a source is chosen, so filling the list is checked too.
    StreamComboModel& NewCombo(bool bAll)
    {
        m_lstCombos.push_back(std::make_unique<StreamComboModel>(bAll));
        AttachModelTester(m_lstCombos.back().get());
        return *m_lstCombos.back();
    }

    // As one string, so a failure reads plainly.
    static std::string Texts(const StreamComboModel& combo)
    {
        QStringList lst;
        for (int i = 0; i < combo.rowCount(); ++i)
        {
            const QModelIndex idx = combo.index(i, 0);
            // Checked here so that each comparison of texts also proves that the tooltip repeats
            // the shown text.
            EXPECT_EQ(idx.data(Qt::ToolTipRole), idx.data(Qt::DisplayRole)) << "row " << i;
            lst << idx.data().toString();
        }
        return lst.join("|").toStdString();
    }

    static std::string Join(const QStringList& lst) { return lst.join("|").toStdString(); }

    // The number a camera's row must give under Qt::UserRole; the "All Camera" row gives -1
    // instead.
    static int LSHOf(const CHandle<CStream>& hStream) { return Info(hStream).LSH; }

    // Lets the bridge deliver what the module notified.
    static bool Settled(const std::function<bool()>& fnDone)
    {
        // Events are processed while waiting, and the wait ends as soon as fnDone holds. A
        // condition that is true from the start passes at once, so this cannot show that something
        // did not happen; Drain is there for that.
        return QTest::qWaitFor(fnDone, TimeLimit(2000));
    }
    static void Drain() { DeliverQueuedEvents(); }

    CRootSignIn m_root;
    CHandle<CDevice> m_hDevice;
    std::vector<CHandle<CChannel>> m_vecChannels;
    CHandle<CGroup> m_hLobby;
    CHandle<CGroup> m_hGate;
    std::unique_ptr<CGroupModel> m_pGroups;
    std::vector<std::unique_ptr<StreamComboModel>> m_lstCombos;
};

TEST_F(StreamComboModelTest, ListsTheChosenGroupsCamerasWithTheirLSHs)
{
    StreamComboModel& all = NewCombo(true);
    StreamComboModel& plain = NewCombo(false);
    // Before any source: "All Camera" alone, or nothing.
    EXPECT_EQ(Texts(all), Join({"All Camera"}));
    EXPECT_EQ(plain.rowCount(), 0);
    // No wait is needed before the texts are read: choosing a source fills the list at once from
    // the rows the group model already has.
    ASSERT_TRUE(all.SetSourceModel(m_pGroups.get(), 0));
    ASSERT_TRUE(plain.SetSourceModel(m_pGroups.get(), 0));
    EXPECT_EQ(Texts(all), Join({"All Camera", "dev_Camera01", "dev_Camera02", "dev_Camera03"}));
    EXPECT_EQ(Texts(plain), Join({"dev_Camera01", "dev_Camera02", "dev_Camera03"}));
    EXPECT_EQ(all.index(0, 0).data(Qt::UserRole).toInt(), -1);
    // The camera at child row i sits at row i + 1 below "All Camera" and at row i without it.
    for (int i = 0; i < 3; ++i)
    {
        const int iLSH = LSHOf(m_hLobby->GetStreamAt(i));
        EXPECT_EQ(all.index(i + 1, 0).data(Qt::UserRole).toInt(), iLSH);
        EXPECT_EQ(plain.index(i, 0).data(Qt::UserRole).toInt(), iLSH);
    }
    // Another group replaces the list.
    ASSERT_TRUE(all.SetSourceModel(m_pGroups.get(), 1));
    EXPECT_EQ(Texts(all), Join({"All Camera", "dev_Camera04"}));
    EXPECT_EQ(all.GetGroupRow(), 1);
}

TEST_F(StreamComboModelTest, RefusedSourcesChangeNothingAndANegativeRowFollowsNothing)
{
    StreamComboModel& combo = NewCombo(true);
    ASSERT_TRUE(combo.SetSourceModel(m_pGroups.get(), 0));
    const std::string before = Texts(combo);
    QStandardItemModel other;
    struct Case
    {
        const char* pszWhat;
        QStandardItemModel* pSource;
        int iRow;
    };
    // The group model has rows 0 and 1, so 2 is the first row past its end; the empty model has
    // not even a row 0.
    const Case cases[] = {{"null source", nullptr, 0},
                          {"row past the groups", m_pGroups.get(), 2},
                          {"row of an empty model", &other, 0}};
    for (const Case& c : cases)
    {
        EXPECT_FALSE(combo.SetSourceModel(c.pSource, c.iRow)) << c.pszWhat;
        EXPECT_EQ(Texts(combo), before) << c.pszWhat;
        EXPECT_EQ(combo.GetGroupRow(), 0) << c.pszWhat;
    }
    // The old connections stay: a rename still arrives.
    ASSERT_TRUE(m_hLobby->GetStreamAt(0)->SetName("front"));
    EXPECT_TRUE(Settled([&] { return combo.index(1, 0).data().toString() == "front"; }));

    // A negative row is no refusal: the call succeeds, drops the cameras of the former group and
    // ends the following.
    ASSERT_TRUE(combo.SetSourceModel(m_pGroups.get(), -1));
    EXPECT_EQ(Texts(combo), Join({"All Camera"}));
    EXPECT_EQ(combo.GetGroupRow(), -1);
    m_hLobby->AddStream(m_vecChannels[5], APPEND);
    ASSERT_TRUE(m_hLobby->GetStreamAt(1)->SetName("renamed"));
    // The fourth child row shows that the source has heard of the addition. After Drain an
    // unchanged list means that the combo really ignores the group, not that the news is late.
    EXPECT_TRUE(Settled([&] { return m_pGroups->rowCount(m_pGroups->index(0, 0)) == 4; }));
    Drain();
    EXPECT_EQ(Texts(combo), Join({"All Camera"}));
}

TEST_F(StreamComboModelTest, RenamesOfTheChosenGroupsCamerasOnly)
{
    StreamComboModel& combo = NewCombo(true);
    ASSERT_TRUE(combo.SetSourceModel(m_pGroups.get(), 0));
    // Both renames change data in the source model, one on the group's own row and one under
    // another group. Neither may touch a row of this list, so the test waits for both in the
    // source before it compares.
    ASSERT_TRUE(m_hLobby->SetName("Hall"));
    ASSERT_TRUE(m_hGate->GetStreamAt(0)->SetName("elsewhere"));
    EXPECT_TRUE(Settled([&] { return m_pGroups->index(0, 0).data().toString() == "Hall"; }));
    EXPECT_TRUE(
        Settled([&] { return m_pGroups->index(0, 0, m_pGroups->index(1, 0)).data() == "elsewhere"; }));
    EXPECT_EQ(Texts(combo), Join({"All Camera", "dev_Camera01", "dev_Camera02", "dev_Camera03"}));
    // Child row 1 of the group is list row 2, as "All Camera" takes row 0.
    ASSERT_TRUE(m_hLobby->GetStreamAt(1)->SetName("middle"));
    EXPECT_TRUE(Settled([&] { return combo.index(2, 0).data().toString() == "middle"; }));
    EXPECT_EQ(Texts(combo), Join({"All Camera", "dev_Camera01", "middle", "dev_Camera03"}));
}

// Where rows land as the chosen group's cameras come and go, with and without "All Camera". Each
// case works on a fresh group of cameras 1 to 3.
TEST_F(StreamComboModelTest, RowPositionsFollowTheGroup)
{
    using Channels = std::vector<CHandle<CChannel>>;
    // One change made to a group that a combo already follows, and the whole list expected
    // afterwards.
    struct Case
    {
        const char* pszWhat;
        bool bAll;
        std::function<void(const CHandle<CGroup>&, const Channels&)> change;
        QStringList lstExpected;
    };
    // Channel index n carries the name of camera n + 1, so ch[4] appears as dev_Camera05. Added at
    // child row 2 it lands on list row 3 when "All Camera" leads.
    const Case cases[] = {
        {"camera added at child row 2",
         true,
         [](const CHandle<CGroup>& h, const Channels& ch) { h->AddStream(ch[4], 2); },
         {"All Camera", "dev_Camera01", "dev_Camera02", "dev_Camera05", "dev_Camera03"}},
        {"camera added first, no All Camera",
         false,
         [](const CHandle<CGroup>& h, const Channels& ch) { h->AddStream(ch[4], 0); },
         {"dev_Camera05", "dev_Camera01", "dev_Camera02", "dev_Camera03"}},
        {"child rows 1 to 2 removed",
         true,
         [](const CHandle<CGroup>& h, const Channels&)
         {
             // The higher row goes first. Removing row 1 first would leave two cameras, and row 2
             // would no longer exist.
             h->RemoveStreamAt(2);
             h->RemoveStreamAt(1);
         },
         {"All Camera", "dev_Camera01"}},
        {"first removed, then one appended",
         true,
         [](const CHandle<CGroup>& h, const Channels& ch)
         {
             // Cameras 1, 2, 3 become 2, 3 and then 2, 3, 7, so the addition must land by the
             // shortened list and not by the old count.
             h->RemoveStreamAt(0);
             h->AddStream(ch[6], APPEND);
         },
         {"All Camera", "dev_Camera02", "dev_Camera03", "dev_Camera07"}},
        {"camera moved to the end",
         true,
         [](const CHandle<CGroup>& h, const Channels&) { h->MoveStream(h->GetStreamAt(0), 2); },
         {"All Camera", "dev_Camera02", "dev_Camera03", "dev_Camera01"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszWhat);
        // A new group reaches the model as the group editor brings it: added, then filled.
        const CHandle<CGroup> hGroup = Groups()->AddGroup(c.pszWhat);
        ASSERT_TRUE(m_pGroups->AddGroup(hGroup));
        for (int i = 0; i < 3; ++i)
            hGroup->AddStream(m_vecChannels[i], APPEND);
        // Groups of earlier cases stay in the model, and their combos keep following them until
        // TearDown, so the row is looked up instead of assumed.
        const int iRow = m_pGroups->FindGroupRow(hGroup);
        // The cameras arrive by notification. Choosing the group earlier could start the list half
        // filled and mix those additions with the change under test.
        ASSERT_TRUE(Settled([&] { return m_pGroups->rowCount(m_pGroups->index(iRow, 0)) == 3; }));
        // Child row r of the group is list row r + iOffset.
        const int iOffset = c.bAll ? 1 : 0;
        StreamComboModel& combo = NewCombo(c.bAll);
        ASSERT_TRUE(combo.SetSourceModel(m_pGroups.get(), iRow));
        c.change(hGroup, m_vecChannels);
        // The module's order reached the source, and the source's rows the list.
        auto SameAsSource = [&]
        {
            const QModelIndex group = m_pGroups->index(iRow, 0);
            const std::vector<std::string> vecNames = Names(hGroup);
            // Comparing the sizes first also keeps vecNames[i] within bounds in the loop below.
            if (m_pGroups->rowCount(group) != static_cast<int>(vecNames.size()))
                return false;
            for (int i = 0; i < m_pGroups->rowCount(group); ++i)
            {
                if (m_pGroups->index(i, 0, group).data().toString().toStdString() != vecNames[i])
                    return false;
            }
            if (combo.rowCount() != m_pGroups->rowCount(group) + iOffset)
                return false;
            for (int i = 0; i < m_pGroups->rowCount(group); ++i)
            {
                if (combo.index(i + iOffset, 0).data() != m_pGroups->index(i, 0, group).data())
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(Settled(SameAsSource));
        EXPECT_EQ(Texts(combo), Join(c.lstExpected));
        // Matching texts do not prove that the numbers moved along with them. The loop starts at
        // iOffset because the "All Camera" row has no stream behind it.
        for (int i = iOffset; i < combo.rowCount(); ++i)
            EXPECT_EQ(combo.index(i, 0).data(Qt::UserRole).toInt(),
                      LSHOf(m_pGroups->GetStream(iRow, i - iOffset)))
                << "row " << i;
    }
}

// A camera whose handle emptied before the list was built is left out; the source's later removal of
// its row must not take a neighbour with it, and later renames and additions land on the right rows.
TEST_F(StreamComboModelTest, ACameraLeftOutDoesNotShiftTheRowsAfterIt)
{
    StreamComboModel& combo = NewCombo(true);
    // Removed in the module; the group model has not heard of it yet.
    m_hLobby->RemoveStreamAt(1);
    // The handle empties at once, while the source still counts three rows. The list is built in
    // this gap: child rows 0 and 2 become list rows 1 and 2, and child row 1 has no list row.
    ASSERT_TRUE(m_pGroups->GetStream(0, 1).IsEmpty());
    ASSERT_EQ(m_pGroups->rowCount(m_pGroups->index(0, 0)), 3);
    ASSERT_TRUE(combo.SetSourceModel(m_pGroups.get(), 0));
    EXPECT_EQ(Texts(combo), Join({"All Camera", "dev_Camera01", "dev_Camera03"}));
    // Now the source drops child row 1. Taking that as list row 1 + 1 = 2 would remove
    // dev_Camera03, which must stay.
    EXPECT_TRUE(Settled([&] { return m_pGroups->rowCount(m_pGroups->index(0, 0)) == 2; }));
    EXPECT_EQ(Texts(combo), Join({"All Camera", "dev_Camera01", "dev_Camera03"}));
    ASSERT_TRUE(m_hLobby->GetStreamAt(1)->SetName("third"));
    EXPECT_TRUE(Settled([&] { return combo.index(2, 0).data().toString() == "third"; }));
    // Child row 1 is list row 2 again, so the new camera has to land between dev_Camera01 and
    // "third".
    m_hLobby->AddStream(m_vecChannels[4], 1);
    EXPECT_TRUE(Settled([&] { return combo.rowCount() == 4; }));
    EXPECT_EQ(Texts(combo), Join({"All Camera", "dev_Camera01", "dev_Camera05", "third"}));
}

TEST_F(StreamComboModelTest, TheChosenGroupIsFollowedAcrossEarlierRemovalsAndGoneWithItsOwn)
{
    StreamComboModel& combo = NewCombo(true);
    ASSERT_TRUE(combo.SetSourceModel(m_pGroups.get(), 1));
    // Lobby is row 0, so its removal moves Gate from row 1 to row 0. The combo must stay with the
    // group and not with the number.
    Groups()->DeleteGroup(m_hLobby);
    EXPECT_TRUE(Settled([&] { return m_pGroups->rowCount() == 1; }));
    EXPECT_EQ(combo.GetGroupRow(), 0);
    ASSERT_TRUE(m_hGate->GetStreamAt(0)->SetName("gate cam"));
    EXPECT_TRUE(Settled([&] { return combo.index(1, 0).data().toString() == "gate cam"; }));
    m_hGate->AddStream(m_vecChannels[5], APPEND);
    EXPECT_TRUE(Settled([&] { return combo.rowCount() == 3; }));
    // The added camera is child row 1, shown at list row 2, and must carry its own number.
    EXPECT_EQ(combo.index(2, 0).data(Qt::UserRole).toInt(), LSHOf(m_hGate->GetStreamAt(1)));

    // A new group before the chosen one moves it too.
    const CHandle<CGroup> hNew = Groups()->AddGroup("New");
    ASSERT_TRUE(m_pGroups->AddGroup(hNew));
    EXPECT_EQ(combo.GetGroupRow(), 0);

    // The chosen group goes: its cameras are no longer offered.
    Groups()->DeleteGroup(m_hGate);
    EXPECT_TRUE(Settled([&] { return combo.GetGroupRow() == -1; }));
    EXPECT_EQ(Texts(combo), Join({"All Camera"}));
    // The remaining group now has row 0, the row the combo last followed. A camera added there
    // must not show up, since the link ended with the deleted group.
    hNew->AddStream(m_vecChannels[6], APPEND);
    EXPECT_TRUE(Settled([&] { return m_pGroups->rowCount(m_pGroups->index(0, 0)) == 1; }));
    Drain();
    EXPECT_EQ(Texts(combo), Join({"All Camera"}));
}

// A source model destroyed takes its cameras with it; a second source can be chosen afterwards.
TEST_F(StreamComboModelTest, ASourceDestroyedLeavesOnlyTheAllRow)
{
    StreamComboModel& combo = NewCombo(true);
    {
        // A second model over the same groups, so its row 0 is Lobby too: three cameras and "All
        // Camera" make four rows. It is destroyed at the end of this block while the combo still
        // follows it.
        CGroupModel other;
        ASSERT_TRUE(combo.SetSourceModel(&other, 0));
        ASSERT_EQ(combo.rowCount(), 4);
    }
    EXPECT_EQ(Texts(combo), Join({"All Camera"}));
    EXPECT_EQ(combo.GetGroupRow(), -1);
    // Row 1 is Gate with its single camera, hence two rows.
    ASSERT_TRUE(combo.SetSourceModel(m_pGroups.get(), 1));
    EXPECT_EQ(combo.rowCount(), 2);
}

// Cameras of the chosen group come, go and are renamed on a worker thread while the GUI thread
// delivers; at the end the list mirrors the group, under the model tester throughout.
TEST_F(StreamComboModelTest, FollowsChangesMadeOnAWorkerThread)
{
    StreamComboModel& combo = NewCombo(true);
    ASSERT_TRUE(combo.SetSourceModel(m_pGroups.get(), 0));
    std::atomic<bool> bDone{false};
    std::thread worker(
        [&]
        {
            for (int i = 0; i < 40; ++i)
            {
                // Channels 3 to 7 take turns at positions 0 to 2. Round 3 puts channel 6 at
                // position 0 and takes it out again at once, so the list sees additions and
                // removals in close succession.
                m_hLobby->AddStream(m_vecChannels[3 + i % 5], static_cast<unsigned>(i % 3));
                if (i % 4 == 3)
                    m_hLobby->RemoveStreamAt(0);
                // The cameras are fetched anew in each round because the group has just changed;
                // back() on an empty vector would be undefined.
                std::vector<CHandle<CStream>> vecStreams;
                m_hLobby->GetStreams(vecStreams);
                if (!vecStreams.empty())
                    vecStreams.back()->SetName("w" + std::to_string(i));
            }
            bDone = true;
        });
    // Waiting processes events, so the list is updated in the middle of the worker's changes. The
    // join comes before any comparison, so the group no longer changes while it is read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone.load(); }, TimeLimit(10000)));
    worker.join();
    // The expected rows are read from the group itself instead of being worked out from the forty
    // rounds. The list has one row more for "All Camera", and number and name must both match.
    // Polled, because the last notifications can still be queued after the join.
    auto Mirrors = [&]
    {
        std::vector<CHandle<CStream>> vecStreams;
        m_hLobby->GetStreams(vecStreams);
        if (combo.rowCount() != static_cast<int>(vecStreams.size()) + 1)
            return false;
        for (int i = 0; i < static_cast<int>(vecStreams.size()); ++i)
        {
            if (combo.index(i + 1, 0).data(Qt::UserRole).toInt() != LSHOf(vecStreams[i]) ||
                combo.index(i + 1, 0).data().toString() != QString::fromStdString(Info(vecStreams[i]).Name))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(Settled(Mirrors));
}

// Cell (1, 1) has no content yet, and setting it must still succeed. Row 5 is outside the 2 by 2
// model, so index() gives an invalid index and setData must refuse it.
TEST(CStandardItemModelTest, SetDataStoresAsThePlainModelDoes)
{
    CStandardItemModel model(2, 2);
    AttachModelTester(&model);
    EXPECT_TRUE(model.setData(model.index(1, 1), "x"));
    EXPECT_EQ(model.index(1, 1).data().toString(), "x");
    EXPECT_FALSE(model.setData(model.index(5, 0), "y"));
}

} // namespace
