// The group editor over the shared group tree: drops that move and reorder cameras, the name
// dialog's refusals, deletions with their one question, and what an operator without the group
// right is told.
#include "ui_devices/DevicesTestFixture.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "Pages/Devices/CGroupInfoWnd.h"
#include "Pages/Devices/CImportGroupWidget.h"
#include "Public/CPushButton.h"
#include "Public/CValidateLineEdit.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CGroupTreeView.h"
#include "support/AppendPosition.h"
#include "support/TimeLimitTestSupport.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using Vexmira::CGroup;
using Vexmira::CHandle;
using Vexmira::CSingleton;
using Vexmira::CStream;

// Groups by name with their cameras' names, in order.
using GroupContents = std::map<std::string, std::vector<std::string>>;

// Drives the group editor widget against the singleton group manager and checks what the manager
// then holds, which notice came last and how many log rows were written. Seed has to come first in
// a test: it fills the manager, builds the models and only then creates the editor that the other
// helpers reach through m_pEditor. Row and Select address the tree by position, while Contents
// reads the manager and not the tree. The tree follows the manager through queued notices, so
// tests wait on TreeInStep before they use rows that may have changed.
class GroupEditorFixture : public CDevicesFixture
{
public:
    void SetUp() override
    {
        CDevicesFixture::SetUp();
        m_hDevice = Manager()->AddCompanyDevice("lobby", "192.0.2.1", PORT, "admin", "pw", 3, 70);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its device.
        ASSERT_FALSE(m_hDevice.IsEmpty());
        // The drop cases use channel indexes up to 65, so the device must deliver at least 66
        // channels here.
        m_hDevice->GetChannels(m_vecChannels);
    }

    void TearDown() override
    {
        // The editor goes before the work state is cleared and the base fixture is torn down, so
        // no widget is left over state that is being taken apart.
        m_pEditor.reset();
        // The work state is a singleton that outlives the test; without this, a cycle added by
        // GroupCycles would still be there for the next one.
        CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->Clear();
        CDevicesFixture::TearDown();
    }

    // The prepare lambdas of the drop cases are not members of the fixture and sign in through
    // this public name.
    static void SignInAsOperator() { SignInOperator(); }

    static Vexmira::CGroupMgr* Groups() { return CSingleton<Vexmira::CGroupMgr>::GetInstance(); }

    // "lobby_Camera01" for channel index 0.
    static std::string CameraName(int iChannel)
    {
        const std::string strNumber = std::to_string(iChannel + 1);
        // Pads to two digits: index 8 gives "09", index 64 gives "65" with no padding.
        return "lobby_Camera" + std::string(strNumber.size() < 2 ? 1 : 0, '0') + strNumber;
    }

    // The range is half open: CameraNames(0, 3) gives lobby_Camera01 to lobby_Camera03, and equal
    // bounds give an empty list.
    static std::vector<std::string> CameraNames(int iFirst, int iEnd)
    {
        std::vector<std::string> vecNames;
        for (int i = iFirst; i < iEnd; ++i)
            vecNames.push_back(CameraName(i));
        return vecNames;
    }

    // Groups in order, each with cameras of the channels named by index; then the shared models over
    // them and an editor.
    void Seed(const std::vector<std::pair<std::string, std::vector<int>>>& vecGroups)
    {
        for (const auto& [strName, vecChannels] : vecGroups)
        {
            const CHandle<CGroup> hGroup = Groups()->AddGroup(strName);
            // A failed assertion returns only from Seed and leaves m_pEditor null, so callers wrap
            // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_FALSE(hGroup.IsEmpty());
            for (const int iChannel : vecChannels)
                ASSERT_FALSE(hGroup->AddStream(m_vecChannels[iChannel], APPEND).IsEmpty());
        }
        // Whatever is added to a group after this point reaches the tree by a queued notice, which
        // is why tests that change groups later wait for TreeInStep.
        BuildModels();
        m_pEditor = std::make_unique<CImportGroupWidget>();
        m_pEditor->resize(282, 563);
        m_pEditor->show();
    }

    // Several callers dereference the result at once, so the name must be that of a group that
    // exists at that moment.
    static CHandle<CGroup> Group(const std::string& strName) { return Groups()->GetGroupByName(strName); }

    // The map sorts groups by name, so a comparison checks the order of cameras inside a group but
    // not the order of the groups. Two groups of the same name would run together into one entry.
    static GroupContents Contents()
    {
        std::vector<CHandle<CGroup>> vecGroups;
        Groups()->GetAllGroups(vecGroups);
        GroupContents contents;
        for (const CHandle<CGroup>& hGroup : vecGroups)
        {
            std::vector<CHandle<CStream>> vecStreams;
            hGroup->GetStreams(vecStreams);
            // Indexing creates the entry even for a group without cameras, so an emptied group
            // shows up as {"A", {}} and differs from a deleted one.
            std::vector<std::string>& vecNames = contents[hGroup->GetName()];
            for (const CHandle<CStream>& hStream : vecStreams)
            {
                Vexmira::StreamInfo struInfo;
                hStream->GetInfo(struInfo);
                vecNames.emplace_back(struInfo.Name);
            }
        }
        return contents;
    }

    // Taken from the view, so that indexes made from it are valid for the view and its selection
    // model. The cast gives null if the view is ever given a model of another type.
    CGroupModel* Model() const { return qobject_cast<CGroupModel*>(m_pEditor->GroupView()->model()); }

    // The tree shows what the groups hold (its notices arrive queued).
    bool TreeInStep() const
    {
        std::vector<CHandle<CGroup>> vecGroups;
        Groups()->GetAllGroups(vecGroups);
        // The group count is compared first, so that vecGroups[i] below stays within bounds for
        // each row of the model.
        if (Model()->rowCount() != static_cast<int>(vecGroups.size()))
            return false;
        for (int i = 0; i < Model()->rowCount(); ++i)
        {
            // Only the counts are compared, not names or order. A camera moved between two groups
            // of two is in step at 1 and 3, while a reorder inside one group changes no count and
            // passes without any wait.
            if (Model()->rowCount(Model()->index(i, 0)) != vecGroups[i]->GetStreamCount())
                return false;
        }
        return true;
    }

    // A camera row of -1 stands for the group itself. The index is built anew on each call because
    // a plain QModelIndex must not be kept across changes to the model.
    QModelIndex Row(int iGroupRow, int iCameraRow = -1) const
    {
        const QModelIndex group = Model()->index(iGroupRow, 0);
        return iCameraRow < 0 ? group : Model()->index(iCameraRow, 0, group);
    }

    // Selects the rows, (group row, camera row or -1), and makes the first current.
    void Select(const std::vector<std::pair<int, int>>& vecRows) const
    {
        QItemSelectionModel* pSelection = m_pEditor->GroupView()->selectionModel();
        // Clears the selection but leaves the current index alone, so an empty list of rows keeps
        // whatever was current before.
        pSelection->clearSelection();
        for (const auto& [iGroup, iCamera] : vecRows)
            pSelection->select(Row(iGroup, iCamera), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current index without touching the selection; another flag could undo
        // the rows selected just above.
        if (!vecRows.empty())
            pSelection->setCurrentIndex(Row(vecRows[0].first, vecRows[0].second),
                                        QItemSelectionModel::NoUpdate);
    }

    // Makes the named group count as in use by recording a cycle under its LSH key. The group must
    // exist, and TearDown removes the record again.
    static void GroupCycles(const std::string& strName)
    {
        CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->AddGroupCycle(Group(strName)->GetInfo()->LSH,
                                                                         {5, 0});
    }

    // What the name dialog did with a typed name: whether it stayed open, with which balloon.
    struct NameDialogOutcome
    {
        // Also false when no name dialog turned up at all, so a test needs a second sign, such as
        // strShown or the change itself, to know that the dialog ran.
        bool bStayedOpen = false;
        QString strBalloon;
        QString strTitle;
        // The text the edit held before anything was typed; for a rename this is the present name.
        QString strShown;
    };

    // Types the name into the next name dialog and presses OK; a dialog that stays open is cancelled.
    static NameDialogOutcome TypeName(const std::function<void()>& fnOpen, const QString& strTyped)
    {
        NameDialogOutcome outcome;
        // Armed before fnOpen runs, because the dialog has its own event loop and fnOpen returns
        // only once it is closed. The outcome is captured by reference and is filled in while this
        // function is still waiting in fnOpen.
        WhenModal(
            [&outcome, strTyped](QWidget* pModal)
            {
                auto* pDialog = qobject_cast<CGroupInfoWnd*>(pModal);
                if (pDialog == nullptr)
                    return;
                outcome.strTitle = pDialog->windowTitle();
                outcome.strShown = pDialog->NameEdit()->text();
                pDialog->NameEdit()->setText(strTyped);
                QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
                // An accepted dialog hides itself during the click, so one that is still visible
                // has refused the name.
                outcome.bStayedOpen = pDialog->isVisible();
                outcome.strBalloon = Balloon();
                // Without this a refused dialog would stay up and fnOpen would never return. It
                // comes after the balloon is read, while the dialog is still open.
                if (outcome.bStayedOpen)
                    pDialog->reject();
            });
        fnOpen();
        return outcome;
    }

    CHandle<Vexmira::CDevice> m_hDevice;
    // Index i holds the channel whose camera gets the name CameraName(i); seeds and prepare steps
    // refer to channels by this index.
    std::vector<CHandle<Vexmira::CChannel>> m_vecChannels;
    // Null until Seed has run.
    std::unique_ptr<CImportGroupWidget> m_pEditor;
};

// ---- drops --------------------------------------------------------------------------------------

struct DropCase
{
    // Doubles as the test's name suffix, so it must be unique within the suite and hold only
    // characters GoogleTest accepts in a name.
    const char* pszName;
    std::vector<std::pair<std::string, std::vector<int>>> seed;
    // Runs after Seed, with the models and the editor already in place; nullptr means there is
    // nothing to prepare.
    std::function<void(GroupEditorFixture&)> prepare;
    // Pairs as Select takes them: group row, then camera row.
    std::vector<std::pair<int, int>> selection;
    // The camera row to insert before, counted while the moved cameras are still in place. In A
    // with cameras 01, 02 and 03, dropping 02 at position 2 means before 03, so nothing changes;
    // the camera count itself means the end.
    int iPosition;
    // The row of the target group, or -1 for a drop that hits no group.
    int iGroupRow;
    GroupContents expected;
    QString strNotice; // empty: no notice
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// otherwise it would fall back to a dump of the struct's bytes.
void PrintTo(const DropCase& drop, std::ostream* pStream)
{
    *pStream << drop.pszName;
}

class GroupEditorDropTest : public GroupEditorFixture, public ::testing::WithParamInterface<DropCase>
{
};

// Calls OnDrop directly with a position and a group row, so no mouse drag is played. The groups
// are read back straight after the call, while the tree is given time to follow.
TEST_P(GroupEditorDropTest, MovesOrReordersAsTheDropSays)
{
    const DropCase& drop = GetParam();
    ASSERT_NO_FATAL_FAILURE(Seed(drop.seed));
    if (drop.prepare)
    {
        // An assertion that fails inside the lambda ends only the lambda; this wrapper ends the
        // test too.
        ASSERT_NO_FATAL_FAILURE(drop.prepare(*this));
    }
    // The prepare step may have added cameras, and Select can only pick rows that have already
    // arrived in the model.
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    Select(drop.selection);
    const QString strNoticeBefore = Notices()->LastNotice();

    m_pEditor->OnDrop(drop.iPosition, drop.iGroupRow);

    EXPECT_EQ(drop.expected, Contents());
    // For a case without a notice the last one must be the same text as before the drop, since
    // earlier steps may have left one behind.
    EXPECT_EQ(drop.strNotice.isEmpty() ? strNoticeBefore : drop.strNotice, Notices()->LastNotice());
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
}

// Each case lists seed, prepare, selection, position, target row, expected groups and notice.
// Moved cameras land in row order, whatever order they were selected in: with rows 2 and 0
// selected out of 01 to 04 and dropped at 4, the rest stays as 02, 04 and then 01, 03 follow.
// Where the target already has a camera of the same channel, the source loses its own and the
// target's stays as it was, name included.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupEditorDropTest,
    ::testing::Values(
        DropCase{
            "ThreeOnAGroupOf63MoveOneAndNameTwo",
            {{"Full", {}}, {"Source", {63, 64, 65}}},
            [](GroupEditorFixture& t)
            {
                // Fills the target to 63, one short of its limit of 64. Of the three cameras
                // dropped, lobby_Camera64 still fits and the other two stay in Source and are
                // named in the notice.
                for (int i = 0; i < 63; ++i)
                    ASSERT_FALSE(t.Group("Full")->AddStream(t.m_vecChannels[i], APPEND).IsEmpty());
            },
            {{1, 0}, {1, 1}, {1, 2}},
            63,
            0,
            {{"Full", GroupEditorFixture::CameraNames(0, 64)},
             {"Source", {"lobby_Camera65", "lobby_Camera66"}}},
            "Move cameras failed!This group has maximum cameras. The failed camera(s) are:\nlobby_Camera65\n"
            "lobby_Camera66"},
        DropCase{"ACameraGoesBeforeTheRowItWasDroppedOn",
                 {{"A", {0, 1}}, {"B", {2, 3}}},
                 nullptr,
                 {{0, 0}},
                 1,
                 1,
                 {{"A", {"lobby_Camera02"}}, {"B", {"lobby_Camera03", "lobby_Camera01", "lobby_Camera04"}}},
                 ""},
        DropCase{"ATargetHoldingTheChannelKeepsItsCameraAndName",
                 {{"A", {0, 1}}, {"B", {0, 2}}},
                 [](GroupEditorFixture& t) { ASSERT_TRUE(t.Group("B")->GetStreamAt(0)->SetName("Gate")); },
                 {{0, 0}},
                 0,
                 1,
                 {{"A", {"lobby_Camera02"}}, {"B", {"Gate", "lobby_Camera03"}}},
                 ""},
        // Sorted by row first, so B's first camera comes before A's second.
        DropCase{"ASelectionAcrossGroupsLeavesEachSource",
                 {{"A", {0, 1}}, {"B", {2, 3}}, {"C", {4}}},
                 nullptr,
                 {{0, 1}, {1, 0}},
                 1,
                 2,
                 {{"A", {"lobby_Camera01"}},
                  {"B", {"lobby_Camera04"}},
                  {"C", {"lobby_Camera05", "lobby_Camera03", "lobby_Camera02"}}},
                 ""},
        DropCase{"ACameraDroppedAtItsOwnPlaceStays",
                 {{"A", {0, 1, 2}}},
                 nullptr,
                 {{0, 1}},
                 2,
                 0,
                 {{"A", GroupEditorFixture::CameraNames(0, 3)}},
                 ""},
        DropCase{"CamerasDroppedPastTheEndGoThereInSelectionOrder",
                 {{"A", {0, 1, 2, 3}}},
                 nullptr,
                 {{0, 2}, {0, 0}},
                 4,
                 0,
                 {{"A", {"lobby_Camera02", "lobby_Camera04", "lobby_Camera01", "lobby_Camera03"}}},
                 ""},
        DropCase{"WithoutTheGroupRightNothingMoves",
                 {{"A", {0}}, {"B", {1}}},
                 [](GroupEditorFixture&) { GroupEditorFixture::SignInAsOperator(); },
                 {{0, 0}},
                 0,
                 1,
                 {{"A", {"lobby_Camera01"}}, {"B", {"lobby_Camera02"}}},
                 "No operate stream privilege."},
        DropCase{"ADropOnNoGroupDoesNothingNotEvenAskTheRight",
                 {{"A", {0}}, {"B", {1}}},
                 [](GroupEditorFixture&) { GroupEditorFixture::SignInAsOperator(); },
                 {{0, 0}},
                 0,
                 -1,
                 {{"A", {"lobby_Camera01"}}, {"B", {"lobby_Camera02"}}},
                 ""},
        DropCase{"ASourceGroupInUseRefuses",
                 {{"A", {0}}, {"B", {1}}},
                 [](GroupEditorFixture&) { GroupEditorFixture::GroupCycles("A"); },
                 {{0, 0}},
                 0,
                 1,
                 {{"A", {"lobby_Camera01"}}, {"B", {"lobby_Camera02"}}},
                 "There is some camera at preview or playback in this group."}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.pszName); });

using GroupEditorTest = GroupEditorFixture;

// The camera keeps its key, the name the operator gave it, and an operator's right to watch it.
TEST_F(GroupEditorTest, AMovedCameraKeepsItsKeyNameAndAnOperatorsRight)
{
    ASSERT_NO_FATAL_FAILURE(Seed({{"A", {0, 1}}, {"B", {2}}}));
    const CHandle<CStream> hCamera = Group("A")->GetStreamAt(0);
    // A name that differs from the seeded one, so a move that made a new camera with a default
    // name would be noticed.
    ASSERT_TRUE(hCamera->SetName("Front door"));
    Vexmira::StreamInfo struBefore;
    hCamera->GetInfo(struBefore);
    Vexmira::CUser* pOperator = CSingleton<Vexmira::CUserMgr>::GetInstance()->GetUserByName("operator");
    ASSERT_NE(nullptr, pOperator);
    // The right is granted on the camera's LSH key, so it holds after the move only as long as the
    // key does.
    ASSERT_TRUE(pOperator->GrantRight(Vexmira::RIGHT_PREVIEW, struBefore.LSH));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    Select({{0, 0}});

    // Group B has one camera, so position 1 in row 1 is the end of B.
    m_pEditor->OnDrop(1, 1);

    // Looks in B under the key read before the move; finding the camera there shows that the key
    // travelled with it.
    const CHandle<CStream> hMoved = Group("B")->FindStreamByLSH(struBefore.LSH);
    ASSERT_FALSE(hMoved.IsEmpty());
    Vexmira::StreamInfo struAfter;
    hMoved->GetInfo(struAfter);
    EXPECT_EQ("Front door", std::string(struAfter.Name));
    EXPECT_EQ(1, Group("B")->IndexOf(hMoved));
    EXPECT_TRUE(pOperator->HasRight(Vexmira::RIGHT_PREVIEW, struBefore.LSH));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    // Waited for, because the camera's new row has to reach the model before it can become
    // current.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pEditor->CurrentIndex() == Model()->IndexOfStream(hMoved); },
                                TimeLimit(5000)))
        << "the moved camera's row becomes current";
}

// ---- the name dialog ----------------------------------------------------------------------------

struct RenameCase
{
    const char* pszName;
    QString strTyped;
    bool bStaysOpen;
    // Empty when the dialog shows no balloon.
    QString strBalloon;
    // The name of the first group once the dialog has closed, whether renamed or not.
    std::string strFinal;
    int64_t iLogRows;
};

void PrintTo(const RenameCase& rename, std::ostream* pStream)
{
    *pStream << rename.pszName;
}

class GroupEditorRenameTest : public GroupEditorFixture, public ::testing::WithParamInterface<RenameCase>
{
};

// Opens the dialog through the Modify button on the first group, types the case's name and checks
// the balloon, the resulting name and the log together.
TEST_P(GroupEditorRenameTest, TheDialogRefusesOrRenames)
{
    const RenameCase& rename = GetParam();
    ASSERT_NO_FATAL_FAILURE(Seed({{"Lobby", {0}}, {"Yard", {1}}}));
    Select({{0, -1}});
    m_pEditor->SetCurrentIndex(Row(0));
    // A click on a disabled button does nothing, so the dialog would never open and the later
    // checks would fail for a misleading reason.
    ASSERT_TRUE(m_pEditor->ModifyButton()->isEnabled());

    const NameDialogOutcome outcome =
        TypeName([this] { QTest::mouseClick(m_pEditor->ModifyButton(), Qt::LeftButton); }, rename.strTyped);

    EXPECT_EQ("Lobby", outcome.strShown);
    EXPECT_EQ(rename.bStaysOpen, outcome.bStayedOpen);
    EXPECT_EQ(rename.strBalloon, outcome.strBalloon);
    // Read by position, since the name is the very thing that may have changed.
    EXPECT_EQ(rename.strFinal, Groups()->GetGroupAt(0)->GetName());
    EXPECT_EQ(rename.iLogRows, LoggedRows(101, "Modify Group"));
}

// Names are compared and stored without their outer blanks: "  Yard " collides with the second
// group, "   " counts as empty and " Hall " is stored as "Hall". " Lobby " comes down to the
// group's own name, so the dialog closes without a balloon and nothing is logged.
INSTANTIATE_TEST_SUITE_P(Cases, GroupEditorRenameTest,
                         ::testing::Values(RenameCase{"AnotherGroupsName", "Yard", true,
                                                      "This group name already exist.", "Lobby", 0},
                                           RenameCase{"AnotherGroupsNameWithBlanks", "  Yard ", true,
                                                      "This group name already exist.", "Lobby", 0},
                                           RenameCase{"Blanks", "   ", true, "Name cannot be empty.", "Lobby",
                                                      0},
                                           RenameCase{"TheUnchangedName", " Lobby ", false, "", "Lobby", 0},
                                           RenameCase{"ANewName", " Hall ", false, "", "Hall", 1}),
                         [](const ::testing::TestParamInfo<RenameCase>& info)
                         { return std::string(info.param.pszName); });

// Unlike group names, camera names need not be unique, even inside one group: the dialog closes,
// both cameras carry the same name and the rename is logged once.
TEST_F(GroupEditorTest, ACameraMayTakeAnotherCamerasName)
{
    ASSERT_NO_FATAL_FAILURE(Seed({{"Lobby", {0, 1}}}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    Select({{0, 1}});
    m_pEditor->SetCurrentIndex(Row(0, 1));

    const NameDialogOutcome outcome = TypeName([this] { m_pEditor->OnSlotModifyGroup(); }, "lobby_Camera01");

    EXPECT_EQ("lobby_Camera02", outcome.strShown);
    EXPECT_FALSE(outcome.bStayedOpen);
    EXPECT_EQ((GroupContents{{"Lobby", {"lobby_Camera01", "lobby_Camera01"}}}), Contents());
    EXPECT_EQ(1, LoggedRows(104, "Modify Camera"));
}

// The name dialog runs the event loop: a group or camera that goes meanwhile is not renamed, and
// neither is whatever took its row.
TEST_F(GroupEditorTest, ARenameNeverHitsWhatTookTheRowDuringTheDialog)
{
    // Channel 1 has a camera in both groups, so the one in Yard shows whether a change meant for
    // Lobby spilled over.
    ASSERT_NO_FATAL_FAILURE(Seed({{"Lobby", {0, 1}}, {"Yard", {1}}}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    // Works like TypeName, but changes the groups while the dialog is open and before OK is
    // pressed.
    const auto renameWhile =
        [this](const std::function<void()>& fnMeanwhile, const std::function<void()>& fnOpen)
    {
        WhenModal(
            [this, fnMeanwhile](QWidget* pModal)
            {
                auto* pDialog = qobject_cast<CGroupInfoWnd*>(pModal);
                ASSERT_NE(nullptr, pDialog);
                fnMeanwhile();
                // The tree must have caught up before OK, or the old row would still be in place
                // and the test would not reach the case it is about.
                EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
                pDialog->NameEdit()->setText("Renamed");
                QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
            });
        fnOpen();
    };

    // The first camera goes while its dialog is open: the second, now in its row, keeps its name.
    Select({{0, 0}});
    m_pEditor->SetCurrentIndex(Row(0, 0));
    renameWhile(
        []
        {
            const CHandle<CGroup> hLobby = Group("Lobby");
            hLobby->RemoveStream(hLobby->GetStreamAt(0));
        },
        [this] { m_pEditor->OnSlotModifyGroup(); });
    // A rename that went by row number would have turned Lobby's remaining camera into "Renamed".
    EXPECT_EQ((GroupContents{{"Lobby", {"lobby_Camera02"}}, {"Yard", {"lobby_Camera02"}}}), Contents());
    EXPECT_EQ(0, LoggedRows(104, "Modify Camera"));

    // The first group goes: the one now in its row keeps its name.
    Select({{0, -1}});
    m_pEditor->SetCurrentIndex(Row(0));
    // With Lobby gone, Yard moves up from row 1 to row 0, the row the dialog was opened for.
    renameWhile([] { Groups()->DeleteGroup(Group("Lobby")); }, [this] { m_pEditor->OnSlotModifyGroup(); });
    EXPECT_EQ((GroupContents{{"Yard", {"lobby_Camera02"}}}), Contents());
    EXPECT_EQ(0, LoggedRows(101, "Modify Group"));
}

// ---- deleting -----------------------------------------------------------------------------------

struct DeleteCase
{
    const char* pszName;
    const char* pszInUse; // the group that cycles, or null
    bool bCancel;
    // The complete text of the single question expected.
    QString strAsked;
    GroupContents expected;
};

void PrintTo(const DeleteCase& deletion, std::ostream* pStream)
{
    *pStream << deletion.pszName;
}

class GroupEditorDeleteTest : public GroupEditorFixture, public ::testing::WithParamInterface<DeleteCase>
{
};

// Two groups selected, one question about all of them.
TEST_P(GroupEditorDeleteTest, AsksOnceAboutAnyGroupInUse)
{
    const DeleteCase& deletion = GetParam();
    // C is never selected, so it has to survive in every case.
    ASSERT_NO_FATAL_FAILURE(Seed({{"A", {0}}, {"B", {1}}, {"C", {2}}}));
    if (deletion.pszInUse != nullptr)
        GroupCycles(deletion.pszInUse);
    Select({{0, -1}, {1, -1}});
    // Created before the click so that it is in place when the question comes up; 0 makes it
    // cancel, -1 lets the deletion go ahead.
    CQuestionAnswerer answerer(deletion.bCancel ? 0 : -1);

    QTest::mouseClick(m_pEditor->RemoveButton(), Qt::LeftButton);

    // Comparing with a list of one entry also proves that two selected groups lead to one question
    // and not two.
    EXPECT_EQ(QStringList{deletion.strAsked}, answerer.Asked());
    EXPECT_EQ(deletion.expected, Contents());
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    // One log row for each deleted group, and none after a cancel.
    EXPECT_EQ(deletion.bCancel ? 0 : 2, LoggedRows(102, "Remove Group"));
}

// Only A is ever in use, yet that is enough to change the question for the whole selection, and a
// cancel keeps B as well. Groups that are not in use are still asked about, with the shorter text.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupEditorDeleteTest,
    ::testing::Values(
        DeleteCase{"TheFirstInUse",
                   "A",
                   false,
                   "There is some camera at preview or playback in this group. Are you sure want to delete?",
                   {{"C", {"lobby_Camera03"}}}},
        DeleteCase{"TheFirstInUseCancelled",
                   "A",
                   true,
                   "There is some camera at preview or playback in this group. Are you sure want to delete?",
                   {{"A", {"lobby_Camera01"}}, {"B", {"lobby_Camera02"}}, {"C", {"lobby_Camera03"}}}},
        DeleteCase{"NoneInUse", nullptr, false, "Are you sure want to delete?", {{"C", {"lobby_Camera03"}}}}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.pszName); });

// Cameras differ from groups here: when none is in use they are deleted without a question. The
// current row then falls to their group, which stays in the tree although it is empty.
TEST_F(GroupEditorTest, DeletingCamerasNoneInUseAsksNothingAndTheGroupBecomesCurrent)
{
    ASSERT_NO_FATAL_FAILURE(Seed({{"A", {0, 1}}, {"B", {2}}}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    Select({{0, 0}, {0, 1}});
    CQuestionAnswerer answerer;

    m_pEditor->OnDelSelectedRows();

    EXPECT_TRUE(answerer.Asked().isEmpty());
    EXPECT_EQ((GroupContents{{"A", {}}, {"B", {"lobby_Camera03"}}}), Contents());
    EXPECT_EQ(Row(0), m_pEditor->CurrentIndex());
    // One log row for each camera, not one for the whole deletion.
    EXPECT_EQ(2, LoggedRows(105, "Remove Camera"));
}

// ---- adding -------------------------------------------------------------------------------------

TEST_F(GroupEditorTest, AddingShowsTheGroupAndRefusesTakenNamesAndTheLimit)
{
    ASSERT_NO_FATAL_FAILURE(Seed({{"Lobby", {}}}));
    // Attached before the first add so that its count covers the whole test.
    QSignalSpy spyAdded(m_pEditor.get(), &CImportGroupWidget::SignalGroupAdded);

    const NameDialogOutcome outcome =
        TypeName([this] { QTest::mouseClick(m_pEditor->AddButton(), Qt::LeftButton); }, " Yard ");
    EXPECT_FALSE(outcome.bStayedOpen);
    ASSERT_FALSE(Group("Yard").IsEmpty());
    EXPECT_EQ(1, spyAdded.count());
    // The new group comes after Lobby, so it is in row 1.
    EXPECT_EQ(Row(1), m_pEditor->CurrentIndex());
    EXPECT_TRUE(m_pEditor->GroupView()->isExpanded(Row(1)));

    // A name taken meanwhile is refused by the manager.
    EXPECT_TRUE(m_pEditor->CreateGroup("Yard").IsEmpty());
    EXPECT_EQ("Create group failed!", Notices()->LastNotice());

    // Fills up through the manager itself, which adds neither signals nor log rows of the editor.
    // Lobby and Yard are already there, so the names start at "g2" and stay unique because the
    // count grows with each one.
    while (Groups()->GetGroupCount() < Vexmira::CGroupMgr::MAX_GROUPS)
        ASSERT_FALSE(Groups()->AddGroup("g" + std::to_string(Groups()->GetGroupCount())).IsEmpty());
    EXPECT_TRUE(m_pEditor->CreateGroup("One more").IsEmpty());
    EXPECT_EQ("Group number already achieved maximum.", Notices()->LastNotice());
    // Still the one signal from the dialog: the two refused calls to CreateGroup announced
    // nothing.
    EXPECT_EQ(1, spyAdded.count());
    EXPECT_EQ(1, LoggedRows(100, "Add Group"));
}

// ---- rights, buttons and menus ------------------------------------------------------------------

TEST_F(GroupEditorTest, WithoutTheGroupRightEveryEditIsRefusedWithItsNotice)
{
    ASSERT_NO_FATAL_FAILURE(Seed({{"A", {0, 1}}, {"B", {2}}}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    // Signed in only after seeding, so the groups are built under the fixture's first user and
    // just the edits run without the right.
    SignInOperator();
    const GroupContents before = Contents();
    // Each case's notice differs from that of the case before it, so a refusal that showed nothing
    // could not pass on the notice left over. Keep neighbours different when adding or moving a
    // case.
    const struct
    {
        const char* pszAction;
        std::vector<std::pair<int, int>> selection;
        std::function<void(CImportGroupWidget&)> run;
        QString strNotice;
    } cases[] = {
        {"add",
         {},
         [](CImportGroupWidget& w) { QTest::mouseClick(w.AddButton(), Qt::LeftButton); },
         "No add group privilege."},
        {"modify group",
         {{0, -1}},
         [](CImportGroupWidget& w) { w.OnSlotModifyGroup(); },
         "No modify group privilege."},
        {"modify camera",
         {{0, 1}},
         [](CImportGroupWidget& w) { w.OnSlotModifyGroup(); },
         "No modify stream privilege."},
        {"delete cameras",
         {{0, 0}},
         [](CImportGroupWidget& w) { w.OnDelSelectedRows(); },
         "No remove stream privilege."},
        {"delete groups",
         {{1, -1}},
         [](CImportGroupWidget& w) { w.OnDelSelectedRows(); },
         "No remove group privilege."},
        {"camera names from channels",
         {{0, 0}},
         [](CImportGroupWidget& w) { w.OnMenuTriggered(w.StreamMenu()->actions().at(2)); },
         "No modify stream privilege."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszAction);
        Select(c.selection);
        // The add case has no selection, hence no row to make current.
        if (!c.selection.empty())
            m_pEditor->SetCurrentIndex(Row(c.selection[0].first, c.selection[0].second));
        c.run(*m_pEditor);
        EXPECT_EQ(c.strNotice, Notices()->LastNotice());
        // The right is checked before a dialog opens, so nothing modal may be up.
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
        EXPECT_EQ(before, Contents());
    }
}

// The same two expectations, modify and remove, are held against the buttons and the context menu.
// Modify needs exactly one row, remove also works on several, and both need the right.
TEST_F(GroupEditorTest, ButtonsAndMenusFollowTheSelectionAndTheRight)
{
    ASSERT_NO_FATAL_FAILURE(Seed({{"A", {0, 1}}, {"B", {2}}}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    EXPECT_TRUE(m_pEditor->AddButton()->isEnabled());
    // The operator's case has to stay last, since the sign-in is not undone for those after it.
    const struct
    {
        const char* pszCase;
        bool bOperator;
        std::vector<std::pair<int, int>> selection;
        bool bModify;
        bool bRemove;
    } cases[] = {
        {"one camera", false, {{0, 0}}, true, true},
        {"two cameras", false, {{0, 0}, {0, 1}}, false, true},
        {"one group", false, {{1, -1}}, true, true},
        {"operator, one camera", true, {{0, 0}}, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        if (c.bOperator)
        {
            SignInOperator();
            // Puts the buttons into the off state first; the selection made next would switch them
            // on again if the right were not looked at.
            m_pEditor->SetButtonsEnabled(false);
        }
        Select(c.selection);
        EXPECT_EQ(c.bModify, m_pEditor->ModifyButton()->isEnabled());
        EXPECT_EQ(c.bRemove, m_pEditor->RemoveButton()->isEnabled());
        // Called after Select, because the enabled state of the actions depends on the selection
        // at that time.
        QMenu* pMenu = m_pEditor->PrepareMenu(Row(c.selection[0].first, c.selection[0].second));
        ASSERT_NE(nullptr, pMenu);
        const bool bGroupMenu = c.selection[0].second < 0;
        EXPECT_EQ(bGroupMenu ? m_pEditor->GroupMenu() : m_pEditor->StreamMenu(), pMenu);
        const QList<QAction*> actions = pMenu->actions();
        // The edit actions start at index 3 in the group menu, behind entries such as "All Expand"
        // and "All Shrink", and at 0 in the camera menu. The first follows modify and the next two
        // follow remove, so with two cameras selected only the first is off.
        const int iFirst = bGroupMenu ? 3 : 0;
        EXPECT_EQ(c.bModify, actions.at(iFirst)->isEnabled());
        EXPECT_EQ(c.bRemove, actions.at(iFirst + 1)->isEnabled());
        EXPECT_EQ(c.bRemove, actions.at(iFirst + 2)->isEnabled());
    }
    // An invalid index, as from a click beside the rows, gives no menu.
    EXPECT_EQ(nullptr, m_pEditor->PrepareMenu(QModelIndex()));
}

// The group menu ticks "All Expand" while every group is open and "All Shrink" while every one is
// closed; the two actions open and close them all.
TEST_F(GroupEditorTest, TheGroupMenuShowsAndSetsTheExpandState)
{
    ASSERT_NO_FATAL_FAILURE(Seed({{"A", {0}}, {"B", {1}}}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    // QIcon has no comparison of its own, so icons are rendered at the same size and compared as
    // images.
    const QImage checked = QIcon(":/images/public/CheckBox/checkbox.png").pixmap(16).toImage();
    const QImage unchecked = QIcon(":/images/public/CheckBox/uncheckbox.png").pixmap(16).toImage();
    QAction* pExpand = m_pEditor->GroupMenu()->actions().at(0);
    QAction* pShrink = m_pEditor->GroupMenu()->actions().at(1);
    const auto icons = [&]
    {
        // The ticks are brought up to date when the menu is prepared, so it has to be prepared
        // again before each look.
        m_pEditor->PrepareMenu(Row(0));
        return std::make_pair(pExpand->icon().pixmap(16).toImage() == checked,
                              pShrink->icon().pixmap(16).toImage() == checked);
    };

    m_pEditor->OnMenuTriggered(pShrink);
    EXPECT_EQ(std::make_pair(false, true), icons());
    // One group open and one closed is neither state, so neither entry is ticked.
    m_pEditor->SetExpanded(Row(1), true);
    EXPECT_EQ(std::make_pair(false, false), icons());
    EXPECT_EQ(unchecked, pExpand->icon().pixmap(16).toImage());
    m_pEditor->OnMenuTriggered(pExpand);
    EXPECT_TRUE(m_pEditor->GroupView()->isExpanded(Row(0)));
    EXPECT_EQ(std::make_pair(true, false), icons());
}

// An offline channel cannot be asked for its name: the camera keeps its name and the notice says why.
TEST_F(GroupEditorTest, ANameRefreshThatFailsKeepsTheNameAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(Seed({{"A", {0, 1}}}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return TreeInStep(); }, TimeLimit(5000)));
    Select({{0, -1}});

    // Index 5 is the third edit action of the group menu, the one at index 2 in the camera menu;
    // on a group row it covers the group's cameras.
    m_pEditor->OnMenuTriggered(m_pEditor->GroupMenu()->actions().at(5));

    // Only the start is compared, since the reason follows the name. The last notice names the
    // second camera of the group.
    EXPECT_TRUE(Notices()->LastNotice().startsWith("Update camera name failed! lobby_Camera02"))
        << Notices()->LastNotice().toStdString();
    EXPECT_EQ((GroupContents{{"A", CameraNames(0, 2)}}), Contents());
    EXPECT_EQ(0, LoggedRows(104, "Modify Camera"));
}
