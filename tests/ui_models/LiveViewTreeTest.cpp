// The live view's group model and camera tree: fixed rows, the registry key, changes from a worker
// thread under the model tester, the camera and group menus, drags and drops.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "MainView/CKeyboardTarget.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainviewGroupView.h"
#include "MainView/CPreviewPlayWnd.h"
#include "Public/Model/CMainviewGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/CViewStateStore.h"
#include "Public/Table/ItemRoles.h"
#include "infomgr/GroupTestFixture.h"
#include "infomgr/RootSignIn.h"
#include "support/AppendPosition.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "support/ModelTester.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>

using namespace Vexmira;

namespace
{

// The two texts tell the entries apart: a single camera's stream type entry shows SAVED, the
// entries for a whole group show SET.
const QString SAVED = QStringLiteral("Save successful. It will take effect after reconnecting.");
const QString SET = QStringLiteral("Setting succeed, it will take effect after reconnecting.");

// Opens the drop handlers with a source: the toolkit names one only while a real drag runs.
class TestView : public CMainviewGroupView
{
public:
    using CMainviewGroupView::CMainviewGroupView;
    void Enter(QDragEnterEvent* pEvent, QObject* pSource) { HandleDragEnter(pEvent, pSource); }
    void Drop(QDropEvent* pEvent, QObject* pSource) { HandleDrop(pEvent, pSource); }
};

// Groups "Lobby" (2 cameras), "Empty" (none) and "Yard" (5) over one hand-made device, with the
// super user signed in and the notice service running.
class LiveViewTree : public CGroupFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CGroupFixture::SetUp());
        // A fatal failure inside a called function returns from that function alone. The wrapper
        // makes it end SetUp too, so no test runs half prepared.
        ASSERT_NO_FATAL_FAILURE(m_root.SignIn());
        CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        m_hDevice = AddHandDevice("dev", 12);
        m_vecChannels = ChannelsOf(m_hDevice);
        m_hLobby = Groups()->AddGroup("Lobby");
        m_hEmpty = Groups()->AddGroup("Empty");
        m_hYard = Groups()->AddGroup("Yard");
        // Channel index i appears as camera i + 1, so the lobby shows dev_Camera01 and
        // dev_Camera02. The yard takes indexes 2 to 6, which makes yard row r channel r + 2. Tests
        // that need an unused channel start at index 7.
        for (int i = 0; i < 2; ++i)
            m_hLobby->AddStream(m_vecChannels[i], APPEND);
        for (int i = 2; i < 7; ++i)
            m_hYard->AddStream(m_vecChannels[i], APPEND);
    }

    void TearDown() override
    {
        // The view goes before the model it shows, and both go before the base fixture takes down
        // its part.
        m_pView.reset();
        m_pModel.reset();
        CGroupFixture::TearDown();
    }

    // The zero channel of a simulated encoder, logged in on first use.
    CHandle<CChannel> ZeroChannel()
    {
        // Logging in to an encoder takes time, so it happens for the tests that ask for a zero
        // channel and the handle is kept. The channel is found by its ChannelType of 2. The checks
        // use EXPECT because ASSERT cannot be used in a function that returns a value.
        if (m_hZero.IsEmpty())
        {
            AddWorld(EncoderSetup("192.0.2.10"));
            const CHandle<CDevice> hEncoder = AddByAddress("enc", "192.0.2.10");
            EXPECT_TRUE(!hEncoder.IsEmpty() && (hEncoder->IsLogin() || hEncoder->Login()));
            for (const CHandle<CChannel>& hChannel : ChannelsOf(hEncoder))
                if (hChannel->GetInfo()->ChannelType == 2)
                    m_hZero = hChannel;
            EXPECT_FALSE(m_hZero.IsEmpty());
        }
        return m_hZero;
    }

    CMainviewGroupModel& Model()
    {
        // The model is built on first use and takes in the groups that exist then. A test about
        // later changes therefore calls Model() before it makes them, and hands a group created
        // afterwards to AddGroup itself.
        if (m_pModel == nullptr)
        {
            m_pModel = std::make_unique<CMainviewGroupModel>();
            AttachModelTester(m_pModel.get());
        }
        return *m_pModel;
    }

    // The tree over the model; the live view's answers come from the sets below.
    TestView& View()
    {
        if (m_pView == nullptr)
        {
            m_pView = std::make_unique<TestView>();
            m_pView->setModel(&Model());
            CMainviewGroupView::LiveQueries queries;
            // The answers are looked up in the sets at the time of the call, so a test may fill
            // them after the view exists, as long as it does so before it opens the menu.
            queries.fnPreviewing = [this](const CHandle<CStream>& h)
            { return m_setPreviewing.count(Lsh(h)) != 0; };
            queries.fnRecording = [this](const CHandle<CStream>& h)
            { return m_setRecording.count(Lsh(h)) != 0; };
            queries.fnTalking = [this](const CHandle<CStream>& h) { return m_setTalking.count(Lsh(h)) != 0; };
            m_pView->SetLiveQueries(queries);
            m_pView->resize(300, 500);
            // Opened after the model is set, so that the camera rows have rectangles to drop on.
            // Tests about closed groups collapse them themselves.
            m_pView->expandAll();
            m_pView->show();
        }
        return *m_pView;
    }

    // The stream's LSH is the key for the sets above and for stored rows, and as uint32_t it is
    // what the view uses to name a camera.
    static int Lsh(const CHandle<CStream>& hStream) { return Info(hStream).LSH; }

    QStringList Rows(int iGroupRow)
    {
        QStringList lst;
        const QModelIndex group = Model().index(iGroupRow, 0);
        // Counts the fixed rows too, so the size is the number of cameras plus two.
        for (int i = 0; i < Model().rowCount(group); ++i)
            lst << Model().index(i, 0, group).data().toString();
        return lst;
    }

    // Selects one row and returns the menu it opens (null: none).
    QMenu* MenuOf(const QModelIndex& idx)
    {
        // ClearAndSelect leaves this row as the whole selection, which matters because PrepareMenu
        // gives no menu for two rows. The menu is set up again from the current state with each
        // call, so marks and texts have to be read after it.
        View().selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return View().PrepareMenu();
    }

    QModelIndex CameraRow(int iGroup, int iCamera)
    {
        return Model().index(iCamera, 0, Model().index(iGroup, 0));
    }

    static QAction* Entry(QMenu* pMenu, const QString& strText)
    {
        // The text must match in full, and null comes back when no entry has it. An entry whose
        // text changes is therefore found under its present one, such as Stop Recording while the
        // camera records, and a successful search also proves the text.
        for (QAction* pAction : pMenu->actions())
            if (pAction->text() == strText)
                return pAction;
        return nullptr;
    }

    // Whether the entry shows the marked box.
    static bool Marked(QAction* pAction)
    {
        // Icons cannot be compared with each other, so both are drawn at 16 pixels and the images
        // are compared.
        return pAction->icon().pixmap(16).toImage() ==
               QIcon(":/images/public/CheckBox/checkbox.png").pixmap(16).toImage();
    }

    static bool Settled(const std::function<bool()>& fnDone)
    {
        // The wait runs the event loop between checks, so updates queued for the GUI thread can
        // arrive. It returns false when the time is up, and callers wrap it in an EXPECT or
        // ASSERT.
        return QTest::qWaitFor(fnDone, TimeLimit(3000));
    }

    // What the notice service showed since the last call.
    QString TakeNotice()
    {
        // Pending events run first, so that a notice still on its way has been shown before the
        // text is read.
        QCoreApplication::processEvents();
        const QString str = CBusinessInterfaceMgr::Instance()->LastNotice();
        m_strSeen = str;
        return str;
    }

    CRootSignIn m_root;
    CHandle<CDevice> m_hDevice;
    CHandle<CChannel> m_hZero;
    std::vector<CHandle<CChannel>> m_vecChannels;
    CHandle<CGroup> m_hLobby;
    CHandle<CGroup> m_hEmpty;
    CHandle<CGroup> m_hYard;
    std::set<int> m_setPreviewing;
    std::set<int> m_setRecording;
    std::set<int> m_setTalking;
    QString m_strSeen;
    // The view is declared after the model and so is destroyed before it, even if TearDown did not
    // run.
    std::unique_ptr<CMainviewGroupModel> m_pModel;
    std::unique_ptr<TestView> m_pView;
};

TEST_F(LiveViewTree, EveryGroupEndsWithTheClipsAndSnapshotsRows)
{
    ASSERT_EQ(Model().rowCount(), 3);
    // Cameras plus the two fixed rows: 2 + 2 in the lobby, 0 + 2 in the empty group, 5 + 2 in the
    // yard. The clips row is last but one and the snapshots row is last.
    const int children[] = {4, 2, 7};
    for (int g = 0; g < 3; ++g)
    {
        const QModelIndex group = Model().index(g, 0);
        ASSERT_EQ(Model().rowCount(group), children[g]) << g;
        const QModelIndex clips = Model().index(children[g] - 2, 0, group);
        const QModelIndex shots = Model().index(children[g] - 1, 0, group);
        EXPECT_EQ(clips.data().toString(), "Local Clips");
        EXPECT_EQ(clips.data(VxRole::ItemTypeRole).toInt(), VxItemKind::LocalClips);
        EXPECT_EQ(shots.data().toString(), "SnapShots");
        EXPECT_EQ(shots.data(VxRole::ItemTypeRole).toInt(), VxItemKind::SnapShots);
        EXPECT_FALSE(Model().flags(clips) & Qt::ItemIsEditable);
        EXPECT_FALSE(Model().flags(shots) & Qt::ItemIsEditable);
        EXPECT_FALSE(clips.data(Qt::DecorationRole).value<QIcon>().isNull()) << "the image is there";
        // The fixed rows are no cameras.
        EXPECT_TRUE(Model().GetStream(g, children[g] - 1).IsEmpty());
    }
    // The camera count leaves out the fixed rows: the yard has seven child rows and five streams.
    EXPECT_EQ(Model().GetStreamCount(2), 5);
}

TEST_F(LiveViewTree, AddedGroupsAndCamerasKeepTheFixedRowsLast)
{
    Model();
    const CHandle<CGroup> hGate = Groups()->AddGroup("Gate");
    // The model did not yet hold the group, so this call adds it, and the two fixed rows come with
    // it before it has a camera.
    EXPECT_TRUE(Model().AddGroup(hGate));
    EXPECT_EQ(Rows(3), QStringList({"Local Clips", "SnapShots"}));
    hGate->AddStream(m_vecChannels[8], APPEND);
    // A camera added to a group reaches the model without a call from the test, possibly through
    // the event loop, hence the wait. Channel index 8 shows as dev_Camera09 and goes in front of
    // the fixed rows.
    EXPECT_TRUE(Settled([&] { return Rows(3).size() == 3; }));
    EXPECT_EQ(Rows(3), QStringList({"dev_Camera09", "Local Clips", "SnapShots"}));

    // Refused: nothing added.
    EXPECT_FALSE(Model().AddGroup(hGate));
    EXPECT_FALSE(Model().AddGroup(CHandle<CGroup>()));
    EXPECT_EQ(Model().rowCount(), 4);
    EXPECT_EQ(Rows(3).size(), 3);

    // Adding at the end and adding at position 0 of a group without cameras both have to land
    // before the fixed rows. In the lobby index 9 becomes the third camera, dev_Camera10, at row
    // 2.
    m_hLobby->AddStream(m_vecChannels[9], APPEND);
    m_hEmpty->AddStream(m_vecChannels[10], 0);
    EXPECT_TRUE(Settled([&] { return Rows(0).size() == 5 && Rows(1).size() == 3; }));
    EXPECT_EQ(Rows(0),
              QStringList({"dev_Camera01", "dev_Camera02", "dev_Camera10", "Local Clips", "SnapShots"}));
    EXPECT_EQ(Rows(1), QStringList({"dev_Camera11", "Local Clips", "SnapShots"}));

    m_hLobby->RemoveStreamAt(0);
    EXPECT_TRUE(Settled([&] { return Rows(0).size() == 4; }));
    EXPECT_EQ(Rows(0), QStringList({"dev_Camera02", "dev_Camera10", "Local Clips", "SnapShots"}));
}

TEST_F(LiveViewTree, IndexFromItemAnswersForItsOwnItemsOnly)
{
    // The yard's cameras take rows 0 to 4, so child 5 is the clips row. A fixed row must be found
    // like a camera row.
    QStandardItem* pClips = Model().item(2)->child(5);
    EXPECT_EQ(Model().IndexFromItem(pClips), Model().index(5, 0, Model().index(2, 0)));
    EXPECT_FALSE(Model().IndexFromItem(nullptr).isValid());
    QStandardItemModel other;
    auto* pForeign = new QStandardItem("foreign");
    other.appendRow(pForeign);
    // The foreign item sits at row 0 of its own model, a row that exists here too, so the answer
    // must depend on which model owns the item.
    EXPECT_FALSE(Model().IndexFromItem(pForeign).isValid());
}

// Worker threads change cameras, names and groups while the GUI thread follows under the tester.
TEST_F(LiveViewTree, FollowsChangesMadeOnWorkerThreads)
{
    Model();
    const CHandle<CGroup> hGate = Groups()->AddGroup("Gate");
    ASSERT_TRUE(Model().AddGroup(hGate));
    std::atomic<bool> bDone{false};
    // The worker changes groups and leaves the model to the GUI thread. Keep ASSERT out of the
    // lines between here and the join: a return with the thread still joinable would end the whole
    // program.
    std::thread worker(
        [&]
        {
            for (int round = 0; round < 20; ++round)
            {
                // Indexes 7 to 10 are in no group at the start. The stream may come back empty, so
                // it is removed below just when it was added.
                const CHandle<CStream> hAdded = m_hEmpty->AddStream(m_vecChannels[7 + round % 4], APPEND);
                hGate->AddStream(m_vecChannels[round % 7], 0);
                // The last round is 19, an odd number, so the name that must remain is Yard B.
                m_hYard->SetName(round % 2 == 0 ? "Yard A" : "Yard B");
                if (!hAdded.IsEmpty())
                    m_hEmpty->RemoveStream(hAdded);
                if (round % 3 == 0)
                    hGate->RemoveStreamAt(0);
            }
            Groups()->DeleteGroup(m_hLobby);
            bDone = true;
        });
    // Events are handled while the worker runs, so that the changes mix with model updates instead
    // of all arriving after it has finished.
    while (!bDone)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The groups stand still from here on, so their streams can be compared with the rows. Updates
    // may still be queued, which is why the comparison waits.
    worker.join();
    // What the model shows at rest is what the groups hold, fixed rows last.
    EXPECT_TRUE(Settled(
        [&]
        {
            if (Model().rowCount() != 3)
                return false;
            for (int g = 0; g < 3; ++g)
            {
                std::vector<CHandle<CStream>> vecHeld;
                Model().GetGroup(g)->GetStreams(vecHeld);
                if (Model().rowCount(Model().index(g, 0)) != static_cast<int>(vecHeld.size()) + 2)
                    return false;
            }
            return true;
        }));
    // With the lobby deleted the groups move up: Empty is row 0, the yard row 1 and Gate row 2.
    EXPECT_EQ(Model().index(1, 0).data().toString(), "Yard B");
    for (int g = 0; g < Model().rowCount(); ++g)
        EXPECT_EQ(Rows(g).mid(Rows(g).size() - 2), QStringList({"Local Clips", "SnapShots"})) << g;
}

TEST_F(LiveViewTree, TheRegistryHoldsTheLiveViewModel)
{
    CModelMgr* pMgr = CSingleton<CModelMgr>::GetInstance();
    pMgr->Rebuild();
    // The cast checks the type as well: the key must lead to a live view group model, and a
    // different type would give null.
    auto* pModel = dynamic_cast<CMainviewGroupModel*>(pMgr->GetModel(CModelMgr::MainviewGroupModelKey));
    ASSERT_NE(pModel, nullptr);
    EXPECT_EQ(pModel, pMgr->GetModel(CModelMgr::MainviewGroupModelKey)) << "one shared instance";
    EXPECT_EQ(pModel->rowCount(), 3);
    EXPECT_EQ(pModel->rowCount(pModel->index(1, 0)), 2);
    // After the release the key must give null, not a pointer to a model that is gone.
    pMgr->Release();
    EXPECT_EQ(pMgr->GetModel(CModelMgr::MainviewGroupModelKey), nullptr);
}

TEST_F(LiveViewTree, CameraMenuFollowsTheCameraAndTheLiveView)
{
    // Camera 5 of the yard is a zero channel; camera 2 runs on its sub stream.
    Model();
    // The yard has cameras at rows 0 to 4, so the zero channel becomes row 5, the row the second
    // case asks for.
    ASSERT_FALSE(m_hYard->AddStream(ZeroChannel(), APPEND).IsEmpty());
    ASSERT_TRUE(Settled([&] { return Model().GetStreamCount(2) == 6; }));
    // Gives the cameras a known type, as the marks follow it: type 0 marks Main Stream and type 1
    // marks Sub Stream.
    for (int i = 0; i < 6; ++i)
        Model().GetStream(2, i)->SetStreamType(0);
    const CHandle<CStream> hSub = Model().GetStream(2, 2);
    hSub->SetStreamType(1);
    struct Case
    {
        const char* pszName;
        int iCamera; // in the yard
        bool bPreviewing, bRecording, bTalking;
        // Snapshot, record, state, main, sub enabled; the record and talk texts; main marked.
        bool bSnapshot, bRecord, bState;
        const char* pszRecord;
        const char* pszTalk;
        bool bMainMarked;
    };
    // Being in a live window is what enables recording, and for an ordinary camera the snapshot
    // too. A zero channel in a window can record but gets no snapshot, state or stream type
    // entries. Talking, configuring and time setting stay enabled in all three cases.
    const Case cases[] = {
        {"not in a live window", 0, false, false, false, false, false, true, "Start Recording",
         "Start Talking", true},
        {"zero channel in a window", 5, true, false, false, false, true, false, "Start Recording",
         "Start Talking", true},
        {"sub stream recording and talking", 2, true, true, true, true, true, true, "Stop Recording",
         "Stop Talking", false},
    };
    for (const Case& c : cases)
    {
        const CHandle<CStream> hStream = Model().GetStream(2, c.iCamera);
        // The sets are emptied and filled before the menu is opened, so a case does not take over
        // the state of the one before.
        m_setPreviewing.clear();
        m_setRecording.clear();
        m_setTalking.clear();
        if (c.bPreviewing)
            m_setPreviewing.insert(Lsh(hStream));
        if (c.bRecording)
            m_setRecording.insert(Lsh(hStream));
        if (c.bTalking)
            m_setTalking.insert(Lsh(hStream));
        QMenu* pMenu = MenuOf(CameraRow(2, c.iCamera));
        ASSERT_EQ(pMenu, View().CameraMenu()) << c.pszName;
        EXPECT_EQ(View().GetMenuStream(), static_cast<uint32_t>(Lsh(hStream))) << c.pszName;
        EXPECT_EQ(Entry(pMenu, "Snapshot")->isEnabled(), c.bSnapshot) << c.pszName;
        QAction* pRecord = Entry(pMenu, c.pszRecord);
        ASSERT_NE(pRecord, nullptr) << c.pszName;
        EXPECT_EQ(pRecord->isEnabled(), c.bRecord) << c.pszName;
        QAction* pTalk = Entry(pMenu, c.pszTalk);
        ASSERT_NE(pTalk, nullptr) << c.pszName;
        EXPECT_TRUE(pTalk->isEnabled()) << c.pszName;
        EXPECT_TRUE(Entry(pMenu, "Camera Configure")->isEnabled()) << c.pszName;
        EXPECT_TRUE(Entry(pMenu, "Synchronize Time")->isEnabled()) << c.pszName;
        EXPECT_EQ(Entry(pMenu, "Camera State")->isEnabled(), c.bState) << c.pszName;
        EXPECT_EQ(Entry(pMenu, "Main Stream")->isEnabled(), c.bState) << c.pszName;
        EXPECT_EQ(Entry(pMenu, "Sub Stream")->isEnabled(), c.bState) << c.pszName;
        EXPECT_EQ(Marked(Entry(pMenu, "Main Stream")), c.bMainMarked) << c.pszName;
        EXPECT_EQ(Marked(Entry(pMenu, "Sub Stream")), !c.bMainMarked) << c.pszName;
    }
}

TEST_F(LiveViewTree, FixedRowsAndGoneCamerasOpenNoMenuAndStartNoDrag)
{
    QByteArray bytes;
    QString strPixmap;
    // The lobby's cameras are rows 0 and 1, so rows 2 and 3 are the clips and the snapshots.
    for (const int iRow : {2, 3})
    {
        EXPECT_EQ(MenuOf(CameraRow(0, iRow)), nullptr) << iRow;
        EXPECT_FALSE(View().BuildDragPayload(CameraRow(0, iRow), bytes, strPixmap)) << iRow;
    }
    // Two rows selected: no menu either.
    View().selectionModel()->select(CameraRow(0, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Select without Clear adds to the selection, which leaves two cameras selected.
    View().selectionModel()->select(CameraRow(0, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(View().PrepareMenu(), nullptr);
}

TEST_F(LiveViewTree, DragsCarryTheLiveViewModelsRows)
{
    QByteArray bytes;
    QString strPixmap;
    // The bytes name rows of the live view's model: group 2, then camera 4, four bytes each with
    // the low byte first. The picture path tells a camera drag from a group drag.
    ASSERT_TRUE(View().BuildDragPayload(CameraRow(2, 4), bytes, strPixmap));
    EXPECT_EQ(bytes, QByteArray::fromHex("0200000004000000"));
    EXPECT_EQ(strPixmap, ":/images/public/TreeView/camera.png");
    ASSERT_TRUE(View().BuildDragPayload(Model().index(1, 0), bytes, strPixmap));
    EXPECT_EQ(bytes, QByteArray::fromHex("01000000"));
    EXPECT_EQ(strPixmap, ":/images/Import/GroupList/group.png");
    // Another model than the live view's starts no drag.
    QStandardItemModel other;
    other.appendRow(new QStandardItem("x"));
    View().setModel(&other);
    EXPECT_FALSE(View().BuildDragPayload(other.index(0, 0), bytes, strPixmap));
    // The other model is a local that ends with this test, so the view gets its own model back
    // first.
    View().setModel(&Model());
}

TEST_F(LiveViewTree, StreamTypeEntriesChangeTheCameraAndSayItOnce)
{
    const CHandle<CStream> hStream = Model().GetStream(0, 0);
    hStream->SetStreamType(0);
    QMenu* pMenu = MenuOf(CameraRow(0, 0));
    ASSERT_NE(pMenu, nullptr);
    Entry(pMenu, "Sub Stream")->trigger();
    EXPECT_EQ(Info(hStream).StreamType, 1);
    // The stored row is split at the bars and its third field holds the stream type. value(2)
    // gives an empty string if the field is missing, so a short row fails the comparison instead
    // of reading out of range.
    EXPECT_EQ(QString::fromStdString(StoredStream(Lsh(hStream))).split('|').value(2), "1") << "stored too";
    EXPECT_EQ(TakeNotice(), SAVED);

    // The type it has already: nothing, no notice.
    QSignalSpy notices(CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalNoticeShown);
    Entry(MenuOf(CameraRow(0, 0)), "Sub Stream")->trigger();
    // A zero channel keeps its type silently.
    const CHandle<CStream> hZero = m_hLobby->AddStream(ZeroChannel(), APPEND);
    ASSERT_FALSE(hZero.IsEmpty());
    // Set directly and not through the menu, so that Main Stream would be a real change. The type
    // must still be 1 afterwards, and the spy must stay empty.
    hZero->SetStreamType(1);
    // The zero channel follows the two lobby cameras, so its menu is opened at row 2 once the
    // model shows it.
    ASSERT_TRUE(Settled([&] { return Model().GetStreamCount(0) == 3; }));
    Entry(MenuOf(CameraRow(0, 2)), "Main Stream")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(Info(hZero).StreamType, 1);
}

// An Operator holding the camera right on the second lobby camera only: the first keeps its type,
// stored row and silence; the group-wide entry changes the second and says how many it skipped.
TEST_F(LiveViewTree, StreamTypeEntriesAskTheRightOfEachCamera)
{
    Model();
    const CHandle<CStream> hC = Model().GetStream(0, 0);
    const CHandle<CStream> hD = Model().GetStream(0, 1);
    // Both types are set before the operator signs in, so that the known starting state does not
    // depend on the operator's rights.
    ASSERT_TRUE(hC->SetStreamType(0));
    ASSERT_TRUE(hD->SetStreamType(0));
    CUserMgr& users = *CSingleton<CUserMgr>::GetInstance();
    CUser* pOperator = users.AddUser("op", "op-pw", 2);
    ASSERT_NE(pOperator, nullptr);
    ASSERT_TRUE(pOperator->GrantRight(RIGHT_CAMERA_CONFIGURATION, Lsh(hD)));
    ASSERT_TRUE(users.Login("op", "op-pw"));
    // Lets notices from the setup come out before the spy is created, so that it counts what the
    // menu entries cause.
    TakeNotice();

    // The stored row is compared as a whole, so a refused change may not alter another field of it
    // either.
    const std::string strRowC = StoredStream(Lsh(hC));
    QSignalSpy notices(CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalNoticeShown);
    Entry(MenuOf(CameraRow(0, 0)), "Sub Stream")->trigger();
    // A notice could still be waiting in the event loop, and without this the check for silence
    // might pass too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(Info(hC).StreamType, 0);
    EXPECT_EQ(StoredStream(Lsh(hC)), strRowC);
    EXPECT_TRUE(notices.isEmpty()) << "no notice for a refusal";

    Entry(MenuOf(CameraRow(0, 1)), "Sub Stream")->trigger();
    EXPECT_EQ(Info(hD).StreamType, 1);
    EXPECT_EQ(TakeNotice(), SAVED);

    // The second camera goes back to type 0 so that the group entry has something to change. The
    // result is one camera changed and one skipped, and the notice has both parts.
    ASSERT_TRUE(hD->SetStreamType(0));
    Entry(MenuOf(Model().index(0, 0)), "All Sub Stream")->trigger();
    EXPECT_EQ(Info(hC).StreamType, 0);
    EXPECT_EQ(Info(hD).StreamType, 1);
    EXPECT_EQ(TakeNotice(), SET + " 1 camera(s) skipped without the permission.");
    // Only refusals left: the count alone.
    Entry(MenuOf(Model().index(0, 0)), "All Sub Stream")->trigger();
    // The second camera already has type 1, so nothing is changed and the first part of the notice
    // is missing.
    EXPECT_EQ(TakeNotice(), "1 camera(s) skipped without the permission.");
    EXPECT_EQ(StoredStream(Lsh(hC)), strRowC);
}

TEST_F(LiveViewTree, GroupMenuMarksAndSetsTheGroupsCameras)
{
    // The yard: two main-stream cameras and one zero channel.
    Model();
    // The rows after a removed one move up, so removing position 2 three times takes cameras 2, 3
    // and 4. Two ordinary cameras stay, and the zero channel added next becomes the third.
    for (int i = 0; i < 3; ++i)
        m_hYard->RemoveStreamAt(2);
    m_hYard->AddStream(ZeroChannel(), APPEND);
    ASSERT_TRUE(Settled([&] { return Model().GetStreamCount(2) == 3; }));
    for (const CHandle<CStream>& hStream : Model().GetStreams(2))
        hStream->SetStreamType(0);

    QMenu* pMenu = MenuOf(Model().index(2, 0));
    ASSERT_EQ(pMenu, View().GroupMenu());
    EXPECT_TRUE(Marked(Entry(pMenu, "All Main Stream")));
    EXPECT_FALSE(Marked(Entry(pMenu, "All Sub Stream")));

    QSignalSpy notices(CBusinessInterfaceMgr::Instance(), &CBusinessInterfaceMgr::SignalNoticeShown);
    Entry(pMenu, "All Main Stream")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(notices.isEmpty()) << "already all main";

    Entry(pMenu, "All Sub Stream")->trigger();
    const std::vector<CHandle<CStream>> vecYard = Model().GetStreams(2);
    EXPECT_EQ(Info(vecYard[0]).StreamType, 1);
    EXPECT_EQ(Info(vecYard[1]).StreamType, 1);
    EXPECT_EQ(Info(vecYard[2]).StreamType, 0) << "the zero channel is left alone";
    EXPECT_EQ(TakeNotice(), SET);
    // The menu is prepared again because the marks show the state at the time it is opened. All
    // Sub Stream is marked although the zero channel still has type 0, so zero channels do not
    // count for the marks.
    pMenu = MenuOf(Model().index(2, 0));
    EXPECT_FALSE(Marked(Entry(pMenu, "All Main Stream")));
    EXPECT_TRUE(Marked(Entry(pMenu, "All Sub Stream")));

    // A group without cameras marks neither.
    pMenu = MenuOf(Model().index(1, 0));
    // No camera contradicts either entry here, yet neither may be marked: a mark needs at least
    // one camera of that type.
    EXPECT_FALSE(Marked(Entry(pMenu, "All Main Stream")));
    EXPECT_FALSE(Marked(Entry(pMenu, "All Sub Stream")));
}

TEST_F(LiveViewTree, ExpandMarksAndEntriesCoverEveryShownGroup)
{
    struct Case
    {
        const char* pszName;
        std::function<void()> fnArrange;
        bool bExpandMarked, bShrinkMarked;
    };
    const Case cases[] = {
        {"all expanded", [&] { View().expandAll(); }, true, false},
        {"all collapsed", [&] { View().collapseAll(); }, false, true},
        {"some expanded", [&] { View().collapseAll(), View().expand(Model().index(1, 0)); }, false, false},
    };
    for (const Case& c : cases)
    {
        // The groups are arranged before the menu is prepared, since the marks are read then. One
        // open group among three marks neither entry.
        c.fnArrange();
        QMenu* pMenu = MenuOf(Model().index(0, 0));
        EXPECT_EQ(Marked(Entry(pMenu, "All Expand")), c.bExpandMarked) << c.pszName;
        EXPECT_EQ(Marked(Entry(pMenu, "All Shrink")), c.bShrinkMarked) << c.pszName;
    }
    // The last case left one group open and two closed, so the entry has real work to do, although
    // the menu was opened on the first group.
    Entry(MenuOf(Model().index(0, 0)), "All Expand")->trigger();
    for (int g = 0; g < 3; ++g)
        EXPECT_TRUE(View().isExpanded(Model().index(g, 0))) << g;
    Entry(MenuOf(Model().index(0, 0)), "All Shrink")->trigger();
    for (int g = 0; g < 3; ++g)
        EXPECT_FALSE(View().isExpanded(Model().index(g, 0))) << g;
}

TEST_F(LiveViewTree, LiveViewCallsTouchOnlyTheCameraOfTheLastMenu)
{
    // No camera is in the previewing set, so the menu starts with Snapshot disabled and the texts
    // Start Recording and Start Talking. The checks below depend on that start.
    QMenu* pMenu = MenuOf(CameraRow(0, 0));
    const uint32_t uA = View().GetMenuStream();
    const uint32_t uB = static_cast<uint32_t>(Lsh(Model().GetStream(0, 1)));
    // The other camera is not the one the menu was opened for, so calls with its number must leave
    // the entries as they are.
    View().EnablePreviewActions(uB);
    EXPECT_FALSE(Entry(pMenu, "Snapshot")->isEnabled());
    View().SetRecordState(true, uB);
    EXPECT_NE(Entry(pMenu, "Start Recording"), nullptr);
    View().EnablePreviewActions(uA);
    EXPECT_TRUE(Entry(pMenu, "Snapshot")->isEnabled());
    View().SetRecordState(true, uA);
    View().SetTalkState(true, uA);
    EXPECT_NE(Entry(pMenu, "Stop Recording"), nullptr);
    EXPECT_NE(Entry(pMenu, "Stop Talking"), nullptr);
    View().DisablePreviewActions(uA);
    EXPECT_FALSE(Entry(pMenu, "Snapshot")->isEnabled());

    // The other entries hand the camera to the live view.
    QSignalSpy snapshots(&View(), &CMainviewGroupView::SignalMenuSnapshot);
    QSignalSpy configs(&View(), &CMainviewGroupView::SignalMenuShowConfig);
    // The snapshot entry was disabled just above and is enabled again so that it can be triggered.
    View().EnablePreviewActions(uA);
    Entry(pMenu, "Snapshot")->trigger();
    Entry(pMenu, "Camera Configure")->trigger();
    ASSERT_EQ(snapshots.size(), 1);
    EXPECT_EQ(snapshots[0][0].toUInt(), uA);
    ASSERT_EQ(configs.size(), 1);
    EXPECT_EQ(configs[0][0].toUInt(), uA);
}

TEST_F(LiveViewTree, DropsFromLiveWindowsNameTheRowUnderThem)
{
    View().expandAll();
    CPreviewPlayWnd window(5);
    TestView other;
    QWidget stranger;
    QMimeData data;
    data.setData("Group/Stream", QByteArray::fromHex("0500000000000000"));

    struct EnterCase
    {
        const char* pszName;
        QObject* pSource;
        bool bAccepted;
    };
    // A live window and another camera tree are accepted as sources. The tree itself is refused
    // although it is of the accepted type, and so are other widgets and a missing source.
    const EnterCase enters[] = {
        {"live window", &window, true}, {"another camera tree", &other, true},
        {"this tree", &View(), false},  {"another widget", &stranger, false},
        {"no source", nullptr, false},
    };
    for (const EnterCase& c : enters)
    {
        // The event carries its accepted state, so each source gets a new one.
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        View().Enter(&enter, c.pSource);
        EXPECT_EQ(enter.isAccepted(), c.bAccepted) << c.pszName;
    }

    struct DropCase
    {
        const char* pszName;
        QModelIndex target;
        int iParent, iRow;
    };
    // The signal gives the parent row and the row. A camera names its group and its own row, a
    // group has parent -1 and its own row, and empty space gives -1 for both.
    const DropCase drops[] = {
        {"camera 4 of group 2", CameraRow(2, 4), 2, 4},
        {"camera 1 of group 0", CameraRow(0, 1), 0, 1},
        {"group 2", Model().index(2, 0), -1, 2},
        {"empty space", QModelIndex(), -1, -1},
    };
    for (const DropCase& c : drops)
    {
        QSignalSpy spy(&View(), &CMainviewGroupView::DropSig);
        // Ten pixels above the lower edge of the 500 pixel high tree. This has to stay below the
        // last of the sixteen open rows, so more cameras or taller rows would need another
        // position.
        const QPoint pos = c.target.isValid() ? View().visualRect(c.target).center() : QPoint(10, 490);
        QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        View().Drop(&drop, &window);
        ASSERT_EQ(spy.size(), 1) << c.pszName;
        EXPECT_EQ(spy[0][0].toInt(), c.iParent) << c.pszName;
        EXPECT_EQ(spy[0][1].toInt(), c.iRow) << c.pszName;
        EXPECT_EQ(spy[0][2].value<void*>(), static_cast<void*>(&window)) << c.pszName;
        EXPECT_TRUE(drop.isAccepted()) << c.pszName;
    }
    // Its own drags and sourceless drops say nothing.
    QSignalSpy spy(&View(), &CMainviewGroupView::DropSig);
    // The casts give both entries the same type, which the braced list needs for the loop.
    for (QObject* pSource : {static_cast<QObject*>(&View()), static_cast<QObject*>(nullptr)})
    {
        QDropEvent drop(View().visualRect(CameraRow(0, 0)).center(), Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        View().Drop(&drop, pSource);
        EXPECT_FALSE(drop.isAccepted());
    }
    EXPECT_TRUE(spy.isEmpty());
}

TEST(LiveViewServices, SelectedWindowIndexAndEmptyLiveView)
{
    CKeyboardTarget* pIndex = CSingleton<CKeyboardTarget>::GetInstance();
    // The object is shared by the whole program, so this holds as long as no test that ran earlier
    // in the same process selected a window.
    EXPECT_EQ(pIndex->GetWindow(), -1) << "nothing selected yet";
    pIndex->SetWindow(-1);
    EXPECT_EQ(pIndex->GetWindow(), -1) << "still unset";
    pIndex->SetWindow(7);
    pIndex->SetWindow(7);
    EXPECT_EQ(pIndex->GetWindow(), 7);
    pIndex->SetWindow(3);
    EXPECT_EQ(pIndex->GetWindow(), 3);
    // With no live window open no camera is shown or recorded; an empty handle never is.
    CMainViewContainer* pContainer = CSingleton<CMainViewContainer>::GetInstance();
    EXPECT_FALSE(pContainer->IsStreamPreviewing(CHandle<CStream>()));
    EXPECT_FALSE(pContainer->IsStreamRecording(CHandle<CStream>()));
}

} // namespace

// The groups the operator closed stay closed after a restart in the tree of that name; opened again
// they are forgotten, and a tree without a name leaves no trace.
TEST_F(LiveViewTree, ClosedGroupsStayClosedAfterARestartInTheTreeOfThatName)
{
    CViewStateStore& store = *CViewStateStore::Instance();
    // The store is shared between tests, so it is emptied here and again at the end to keep closed
    // groups from leaking from one test into another.
    store.Clear();
    // The tree has to have its name before the group is closed: the store records the closing
    // under that name and the group's LSH.
    View().KeepGroupExpansion(QStringLiteral("MainView"));
    View().collapse(Model().index(2, 0));
    EXPECT_TRUE(store.IsCollapsed(QStringLiteral("MainView"), m_hYard->GetInfo()->LSH));

    const auto expanded = [&](CMainTreeView& tree)
    {
        QList<bool> list;
        // The list follows the row order: lobby, empty group, yard.
        for (int iRow = 0; iRow < Model().rowCount(); ++iRow)
            list << tree.isExpanded(Model().index(iRow, 0));
        return list;
    };
    // A restart: what was written is what is read.
    const auto restart = [&] { store.SetRestored(store.ShownMapGroup(), store.CollapsedGroups()); };
    restart();
    TestView next;
    next.setModel(&Model());
    EXPECT_EQ((QList<bool>{true, true, true}), expanded(next)) << "no name, nothing kept";
    // This tree has no name yet, so closing the lobby is not recorded. Giving it the name next
    // closes the yard from the store and leaves the lobby closed as it is, which makes the list
    // false, true, false.
    next.collapse(Model().index(0, 0));
    next.KeepGroupExpansion(QStringLiteral("MainView"));
    EXPECT_EQ((QList<bool>{false, true, false}), expanded(next));
    EXPECT_FALSE(store.IsCollapsed(QStringLiteral("MainView"), m_hLobby->GetInfo()->LSH));

    // Opening the yard in the named tree removes its entry. The lobby was never stored, so after
    // the next restart the third tree has nothing to close and shows the three groups open.
    next.expand(Model().index(2, 0));
    EXPECT_FALSE(store.IsCollapsed(QStringLiteral("MainView"), m_hYard->GetInfo()->LSH));
    restart();
    TestView third;
    third.setModel(&Model());
    third.KeepGroupExpansion(QStringLiteral("MainView"));
    EXPECT_EQ((QList<bool>{true, true, true}), expanded(third));
    store.Clear();
}
