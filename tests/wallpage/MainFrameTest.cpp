// The TV-wall page over the simulated world and a fresh library folder: its start-up, the background
// list and the wall built from it, the right, the scene tree's visibility, the wait for first logins,
// the expand menu's marks, the release before any start, and the host's decoder and group updates.
#include "wallux/MonitorTestSupport.h"

#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/ResourceData/TableText.h"
#include "module/ResourceData/WalluxDatabase.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "ui/DisplayMainFrame.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/TvWall/TreeView.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/TvwallSceneReal.h"
#include "ui/TvwallSceneModelEx.h"
#include "ui/WalluxPaths.h"

#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include "DataProcess/CSQLite3Database.h"
#include "DataProcess/CSQLite3Recordset.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include <quadrel/SimControl.h>

#include <cstring>
#include <memory>

namespace
{

using Wallux::DisplayMainFrame;
using Wallux::WallGroupKind;
using Wallux::WallOperation;

class MainFrameFixture : public MonitorWorld
{
protected:
    void SetUp() override
    {
        MonitorWorld::SetUp();
        Wallux::SetHostFolder(QString::fromStdString(m_strFolder));
    }

    void TearDown() override
    {
        m_pFrame.reset();
        DisplayMainFrame::Release();
        MonitorWorld::TearDown();
    }

    // SQL on the library's database of this test, before the page reads it.
    void Sql(const std::string& strSql) const
    {
        Vexmira::CSQLite3Database db;
        db.Open(m_strFolder + "ResourceSys.db");
        ASSERT_TRUE(db.Exec(strSql)) << strSql;
    }
    std::string Scalar(const std::string& strSql) const
    {
        Vexmira::CSQLite3Database db;
        db.Open(m_strFolder + "ResourceSys.db");
        Vexmira::CSQLite3Recordset rs;
        return db.Query(strSql, rs) && !rs.IsEOF() ? rs.GetString(0) : std::string();
    }

    DisplayMainFrame& Make()
    {
        m_pFrame = std::make_unique<DisplayMainFrame>();
        return *m_pFrame;
    }
    template <typename T> T* Child(const char* pszName) const
    {
        return m_pFrame->findChild<T*>(QString::fromLatin1(pszName));
    }
    int Monitors() const
    {
        int iCount = 0;
        for (const Wallux::Monitor* pMonitor : m_pFrame->GetScene()->findChildren<Wallux::Monitor*>())
            iCount += pMonitor->isVisibleTo(m_pFrame->GetScene()) ? 1 : 0;
        return iCount;
    }

    std::unique_ptr<DisplayMainFrame> m_pFrame;
};

class MainFrame : public MainFrameFixture
{
};

class HostUpdates : public MainFrameFixture
{
};

// Matrices of the world with their rows in the library's table, logged in by the page on workers.
class MatrixLogins : public MainFrameFixture
{
protected:
    void TearDown() override
    {
        // No login the page started outlives the test.
        QuadrelSim::ReleaseHangs();
        QThreadPool::globalInstance()->waitForDone();
        MainFrameFixture::TearDown();
    }

    // A matrix of the world at the address; with bRow its row in the table too. Gives the row's key.
    int MatrixAt(const std::string& strAddress, bool bRow = true)
    {
        QuadrelSim::DeviceSetup setup = DecoderSetup(strAddress, QuadrelSim::MATRIX_DEVICE_TYPE, "");
        setup.bigScreens = 2;
        std::string strError;
        EXPECT_GT(QuadrelSim::AddMatrix(setup, {}, &strError), 0) << strError;
        if (!bRow)
            return -1;
        Sql("INSERT INTO TMatrix (Lsh_Dom, MatrixName, UserName, UserPwd, DeviceIP, Port, Identifier) VALUES "
            "(0, 'matrix " +
            strAddress + "', '" + kUser + "', '" + Wallux::SealPassword(kPassword) + "', '" + strAddress +
            "', 8000, 'MX " + strAddress + "');");
        return std::stoi(Scalar("SELECT MAX(Lsh) FROM TMatrix;"));
    }
    static Wallux::CHandle<Wallux::CMatrixDev> Matrix(int iKey)
    {
        Wallux::CHandle<Wallux::CMatrixDev> hMatrix;
        Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->FindMatrix(iKey, hMatrix);
        return hMatrix;
    }
    static std::vector<std::string> Logins()
    {
        std::vector<std::string> vecAddresses;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_Login_V30")
                vecAddresses.push_back(entry.arguments.substr(0, entry.arguments.find(',')));
        }
        return vecAddresses;
    }
    static void HangLogins()
    {
        QuadrelSim::Fault hang;
        hang.function = "QDR_Login_V30";
        hang.delayMs = -1;
        QuadrelSim::InjectFault(hang);
    }
};

TEST_F(MainFrame, WithoutBackgroundsTheListAndWallStayEmptyAndTheFirstTickFreesThePage)
{
    DisplayMainFrame& frame = Make();
    EXPECT_EQ(6, frame.GetPageType());
    EXPECT_EQ(0, Child<QComboBox>("comboBox")->count());
    EXPECT_EQ(-1, Child<QComboBox>("comboBox")->currentIndex());
    EXPECT_EQ(0, Monitors());
    EXPECT_FALSE(frame.isEnabled());
    EXPECT_EQ(24, Child<QProgressBar>("m_pprogressBar_BigScreen")->value());
    frame.OnGetBigScreenTimer();
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_TRUE(Child<QProgressBar>("m_pprogressBar_BigScreen")->isHidden());
    EXPECT_TRUE(Child<QLabel>("m_plabel_GetBigScreenInfo")->isHidden());
    // An empty tree: "All Shrink" is ticked, "All Expand" is not.
    EXPECT_EQ(QIcon(":/images/public/CheckBox/checkbox.png").pixmap(16).toImage(),
              frame.GetShrinkAction()->icon().pixmap(16).toImage());
    EXPECT_NE(frame.GetExpandAction()->icon().pixmap(16).toImage(),
              frame.GetShrinkAction()->icon().pixmap(16).toImage());
    for (const char* pszHidden :
         {"label_3", "comboBox_3", "pushButton_2", "label_2", "comboBox_2", "pushButton"})
        EXPECT_TRUE(Child<QWidget>(pszHidden)->isHidden()) << pszHidden;
}

TEST_F(MainFrame, TheWallOfTheChosenBackgroundIsBuiltAndAStaleKeyFallsBackToTheFirst)
{
    Sql("INSERT INTO TInfo_ScreenBackGround (BackgroundName, RowNum, ColumnNum) VALUES ('Lobby wall', 2, 2), "
        "('Yard wall', 1, 3);");
    DisplayMainFrame& frame = Make();
    auto* pList = Child<QComboBox>("comboBox");
    ASSERT_EQ(2, pList->count());
    EXPECT_EQ(QStringLiteral("Lobby wall"), pList->itemText(0));
    EXPECT_EQ(0, pList->currentIndex());
    EXPECT_EQ(pList->itemData(0).toInt(), frame.GetCurrentBackGround());
    EXPECT_EQ(4, Monitors());
    pList->setCurrentIndex(1);
    EXPECT_EQ(3, Monitors());
    EXPECT_EQ(pList->itemData(1).toInt(), frame.GetCurrentBackGround());

    // The shown background goes: the refill takes the first and the key becomes 0 before the rebuild.
    const int iYard = frame.GetCurrentBackGround();
    ASSERT_TRUE(Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->RemoveBackGround(iYard));
    emit frame.RefreshFrameSiganl();
    EXPECT_EQ(1, pList->count());
    EXPECT_EQ(0, pList->currentIndex());
    EXPECT_EQ(pList->itemData(0).toInt(), frame.GetCurrentBackGround());
    EXPECT_EQ(4, Monitors());
}

// Free rove windows stand on the wall by layer, 1 before 2; one of layer 33 stays off.
TEST_F(MainFrame, FreeRoveWindowsComeByLayerAndLayer33StaysOff)
{
    Sql("INSERT INTO TInfo_ScreenBackGround (BackgroundName, RowNum, ColumnNum) VALUES ('Hall wall', 1, 1);");
    DisplayMainFrame& frame = Make();
    const int iWall = frame.GetCurrentBackGround();
    std::vector<Wallux::Monitor*> vecRoves;
    for (const int iLayer : {2, 33, 1})
    {
        MonitorSetup setup;
        setup.type = 4;
        setup.rect = QRect(10 * iLayer, 10, 60, 40);
        setup.layer = iLayer;
        const Wallux::MONITORINFO_ID id = AddMonitor(setup);
        InfoMgr().GetMonitorInfo(id)->SetBackGroundLsh(iWall);
        vecRoves.push_back(
            Vexmira::CSingleton<Wallux::CMonitorWidgetMgr>::GetInstance()->GetMonitorWidget(id));
        ASSERT_NE(nullptr, vecRoves.back());
    }
    emit frame.RefreshFrameSiganl();
    QWidget* pCanvas = frame.GetScene()->GetCanvas();
    EXPECT_EQ(pCanvas, vecRoves[0]->parentWidget());
    EXPECT_EQ(pCanvas, vecRoves[2]->parentWidget());
    EXPECT_NE(pCanvas, vecRoves[1]->parentWidget());
    const QObjectList children = pCanvas->children();
    EXPECT_LT(children.indexOf(vecRoves[2]), children.indexOf(vecRoves[0]));
    EXPECT_EQ(3, Monitors());
}

TEST_F(MainFrame, TheRightEnablesTheOperationsTreeListAndSceneAndTheResetStaysHidden)
{
    DisplayMainFrame& frame = Make();
    frame.SetTVWallRight(false);
    frame.UpdateRight();
    for (const char* pszName : {"m_pBtnSplit1", "m_pBtnStart", "m_pBtnStop", "m_pBtnCycle", "m_pBtnPtz",
                                "m_pGroupTree", "comboBox"})
        EXPECT_FALSE(Child<QWidget>(pszName)->isEnabledTo(&frame)) << pszName;
    EXPECT_FALSE(frame.GetScene()->isEnabledTo(&frame));
    EXPECT_TRUE(Child<QWidget>("m_pBtnReset")->isHidden());
    frame.SetTVWallRight(true);
    frame.UpdateRight();
    EXPECT_TRUE(Child<QWidget>("m_pGroupTree")->isEnabledTo(&frame));
    EXPECT_TRUE(Child<QWidget>("comboBox")->isEnabledTo(&frame));
    EXPECT_TRUE(frame.GetScene()->isEnabledTo(&frame));
    // No window is selected: the window operations wait for one.
    EXPECT_FALSE(Child<QWidget>("m_pBtnStart")->isEnabledTo(&frame));
    EXPECT_TRUE(Child<QWidget>("m_pBtnReset")->isHidden());
}

TEST_F(MainFrame, TheSceneTreeShowsOnceADecoderOfType706IsAdded)
{
    AddDecoderOfType(20, "192.0.2.71");
    DisplayMainFrame& frame = Make();
    auto* pScenes = Child<Wallux::TreeView>("m_pGroupTree2");
    EXPECT_TRUE(pScenes->isHidden());
    EXPECT_FALSE(frame.UpdateSceneTreeVisible());
    Wallux::tagDecoderData rec = Record("scene wall", "192.0.2.72");
    rec.SubSysType = 706;
    const auto hScene = Add(rec);
    auto* pModel = qobject_cast<Wallux::TvwallSceneModelEx*>(pScenes->model());
    ASSERT_NE(nullptr, pModel);
    EXPECT_EQ(0, pModel->AddDecoder(hScene));
    EXPECT_FALSE(pScenes->isHidden());
}

// Four decoders, one of them still in its first login: 75 and the page waits; past the limit it is freed.
TEST_F(MainFrame, AFirstLoginThatNeverEndsHoldsThePageOnlyUntilTheLimit)
{
    // Read from the table at start: the splice decoder (701) waits for its first login, which never comes.
    for (const char* pszAddress : {"192.0.2.81", "192.0.2.82", "192.0.2.83"})
        AddDecoderOfType(20, pszAddress);
    AddDecoderOfType(701, "192.0.2.84");
    DisplayMainFrame& frame = Make();
    frame.OnGetBigScreenTimer();
    EXPECT_EQ(75, Child<QProgressBar>("m_pprogressBar_BigScreen")->value());
    EXPECT_FALSE(frame.isEnabled());
    frame.SetLoginWaitLimit(0);
    frame.OnGetBigScreenTimer();
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_TRUE(Child<QProgressBar>("m_pprogressBar_BigScreen")->isHidden());
}

TEST_F(MainFrame, ExpandingEveryGroupTicksAllExpandAndSomeTicksNeither)
{
    auto& host = *Vexmira::CSingleton<Wallux::CGroupStreamCallBack>::GetInstance();
    host.SetGetAllGroupsCallBack(
        [](Wallux::tagGroupData* pGroups, int32_t iCapacity) -> int32_t
        {
            for (int i = 0; pGroups != nullptr && i < iCapacity && i < 2; ++i)
                pGroups[i].LSH = i + 1;
            return 2;
        });
    host.SetFindGroupCallBack(
        [](int32_t iGroup, Wallux::tagGroupData* pGroup, Wallux::tagStreamData* pStreams,
           int32_t iCapacity) -> int32_t
        {
            if (pGroup != nullptr)
            {
                pGroup->LSH = iGroup;
                pGroup->Name[0] = static_cast<char>('A' + iGroup);
            }
            for (int i = 0; pStreams != nullptr && i < iCapacity && i < 1; ++i)
                pStreams[i].LSH = iGroup * 10;
            return 1;
        });
    host.SetFindGroupAndStreamCallBack(
        [](int32_t iStream, Wallux::tagGroupData* pGroup, Wallux::tagStreamData* pStream)
        {
            pGroup->LSH = iStream / 10;
            pStream->LSH = iStream;
            return true;
        });
    DisplayMainFrame& frame = Make();
    auto* pTree = Child<Wallux::TreeView>("m_pGroupTree");
    ASSERT_EQ(2, pTree->model()->rowCount());
    const QImage ticked = QIcon(":/images/public/CheckBox/checkbox.png").pixmap(16).toImage();
    const QImage unticked = QIcon(":/images/public/CheckBox/uncheckbox.png").pixmap(16).toImage();
    pTree->expand(pTree->model()->index(0, 0));
    EXPECT_EQ(unticked, frame.GetExpandAction()->icon().pixmap(16).toImage());
    EXPECT_EQ(unticked, frame.GetShrinkAction()->icon().pixmap(16).toImage());
    frame.GetExpandAction()->trigger();
    EXPECT_EQ(2, pTree->GetExpandState());
    frame.OnExpandStateChanged();
    EXPECT_EQ(ticked, frame.GetExpandAction()->icon().pixmap(16).toImage());
    EXPECT_EQ(unticked, frame.GetShrinkAction()->icon().pixmap(16).toImage());
    // A camera row opens no menu; the slot returns at once.
    QModelIndex camera = pTree->model()->index(0, 0, pTree->model()->index(0, 0));
    ASSERT_TRUE(camera.isValid());
    frame.OnItemRightClicked(camera);
    host.SetGetAllGroupsCallBack(nullptr);
    host.SetFindGroupCallBack(nullptr);
    host.SetFindGroupAndStreamCallBack(nullptr);
}

// The release before any start of the library leaves the host's start of the SDK, and its logins, alone.
TEST_F(MainFrame, AReleaseBeforeAnyCreateLeavesTheHostsSdkStart)
{
    const int iBefore = QuadrelSim::InitCount();
    ASSERT_GE(iBefore, 1);
    EXPECT_TRUE(DisplayMainFrame::Release());
    EXPECT_EQ(iBefore, QuadrelSim::InitCount());
    Make();
    EXPECT_EQ(iBefore + 1, QuadrelSim::InitCount());
    m_pFrame.reset();
    EXPECT_TRUE(DisplayMainFrame::Release());
    EXPECT_EQ(iBefore, QuadrelSim::InitCount());
    EXPECT_TRUE(DisplayMainFrame::Release());
    EXPECT_EQ(iBefore, QuadrelSim::InitCount());
}

TEST_F(HostUpdates, BadDecoderUpdatesAreRefusedAndADuplicateWritesNothing)
{
    DisplayMainFrame& frame = Make();
    Wallux::tagDecoderData rec = Record("hall wall", "192.0.2.91");
    rec.VGAOutputNum = 1;
    rec.BNCOutputNum = 2;
    EXPECT_FALSE(frame.UpdateDecoder(static_cast<WallOperation>(0), &rec, nullptr));
    EXPECT_FALSE(frame.UpdateDecoder(WallOperation::Add, nullptr, nullptr));
    EXPECT_FALSE(frame.UpdateDecoder(static_cast<WallOperation>(4), &rec, nullptr));
    rec.GuardState = 0;
    int32_t iKey = -1;
    ASSERT_TRUE(frame.UpdateDecoder(WallOperation::Add, &rec, &iKey));
    ASSERT_GT(iKey, 0);
    EXPECT_EQ("1", Scalar("SELECT GuardState FROM TInfo_Decoder WHERE LSH = " + std::to_string(iKey)));
    EXPECT_EQ("3", Scalar("SELECT COUNT(*) FROM TInfo_DecoderOutput"));
    const std::string strDecoders = Scalar("SELECT COUNT(*) FROM TInfo_Decoder");
    const std::string strLastKey = Scalar("SELECT seq FROM sqlite_sequence WHERE name = 'TInfo_Decoder'");

    // The same name, or the same address and port: refused before a row is written.
    Wallux::tagDecoderData same = Record("hall wall", "192.0.2.92");
    Wallux::tagDecoderData place = Record("yard wall", "192.0.2.91");
    for (Wallux::tagDecoderData* pRec : {&same, &place})
    {
        EXPECT_FALSE(frame.UpdateDecoder(WallOperation::Add, pRec, &iKey));
        EXPECT_EQ(strDecoders, Scalar("SELECT COUNT(*) FROM TInfo_Decoder"));
        EXPECT_EQ("3", Scalar("SELECT COUNT(*) FROM TInfo_DecoderOutput"));
        EXPECT_EQ(strLastKey, Scalar("SELECT seq FROM sqlite_sequence WHERE name = 'TInfo_Decoder'"));
    }
    // Not listed: modify and delete refuse.
    Wallux::tagDecoderData stranger = Record("nobody", "192.0.2.99");
    stranger.LSH = 999;
    EXPECT_FALSE(frame.UpdateDecoder(WallOperation::Modify, &stranger, nullptr));
    EXPECT_FALSE(frame.UpdateDecoder(WallOperation::Remove, &stranger, nullptr));
}

// The host's output counts are outside input: the outputs and the decoder's row are cut to 64 together, in
// the order the outputs are made, as a device's report is; the start stays quick near 2^31.
TEST_F(HostUpdates, AbsurdOutputCountsAreCutToSixtyFour)
{
    DisplayMainFrame& frame = Make();
    struct Case
    {
        const char* pszName;
        int32_t aiCounts[4]; // VGA, BNC, HDMI, DVI
        const char* pszStored;
        int iOutputs;
    };
    const Case cases[] = {
        {"a thousand BNC", {0, 1000, 0, 0}, "0|64|0|0", 64},
        {"near 2^31", {2147483647, 2147483647, 5, 5}, "64|0|0|0", 64},
        {"negative", {-5, 3, -1, 2}, "0|3|0|2", 5},
        {"sixty-four in all", {10, 20, 30, 4}, "10|20|30|4", 64},
    };
    int iAddress = 100;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        Wallux::tagDecoderData rec = Record(test.pszName, "192.0.2." + std::to_string(iAddress++));
        rec.VGAOutputNum = test.aiCounts[0];
        rec.BNCOutputNum = test.aiCounts[1];
        rec.HDMIOutputNum = test.aiCounts[2];
        rec.DVIOutputNum = test.aiCounts[3];
        int32_t iKey = -1;
        ASSERT_TRUE(frame.UpdateDecoder(WallOperation::Add, &rec, &iKey));
        const std::string strKey = std::to_string(iKey);
        EXPECT_EQ(test.pszStored,
                  Scalar("SELECT VGAOutputNum || '|' || BNCOutputNum || '|' || HDMIOutputNum || '|' || "
                         "DVIOutputNum FROM TInfo_Decoder WHERE LSH = " +
                         strKey));
        EXPECT_EQ(std::to_string(test.iOutputs),
                  Scalar("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH = " + strKey));
        std::vector<Wallux::CHandle<Wallux::CDecOutput>> vecOutputs;
        Mgr().FindDecoderByLsh(iKey)->GetOutputs(vecOutputs);
        EXPECT_EQ(static_cast<size_t>(test.iOutputs), vecOutputs.size());
    }
}

// Text fields of the host's record may come full, without their terminator: each is kept terminated,
// cut on a character boundary, in the row and in what the library hands back.
TEST_F(HostUpdates, UnterminatedTextFieldsAreTerminatedAndCutOnACharacterBoundary)
{
    DisplayMainFrame& frame = Make();
    Wallux::tagDecoderData rec = Record("unterminated", "192.0.2.97");
    // 63 bytes and a two-byte character over the last byte of the field.
    const std::string strName = std::string(63, 'n') + "\xC3\xA9";
    std::memcpy(rec.Name, strName.data(), sizeof(rec.Name));
    std::memset(rec.UserName, 'u', sizeof(rec.UserName));
    std::memset(rec.Identifier, 'i', sizeof(rec.Identifier));
    std::memset(rec.IPServerAddr, 'p', sizeof(rec.IPServerAddr));
    std::memset(rec.IDForLoginIPServer, 'd', sizeof(rec.IDForLoginIPServer));
    int32_t iKey = -1;
    ASSERT_TRUE(frame.UpdateDecoder(WallOperation::Add, &rec, &iKey));
    const std::string strWhere = " FROM TInfo_Decoder WHERE LSH = " + std::to_string(iKey);
    EXPECT_EQ(std::string(63, 'n'), Scalar("SELECT Name" + strWhere));
    EXPECT_EQ("64", Scalar("SELECT length(CAST(UserName AS BLOB))" + strWhere));
    EXPECT_EQ("256", Scalar("SELECT length(CAST(Identifier AS BLOB))" + strWhere));
    EXPECT_EQ("64", Scalar("SELECT length(CAST(IPServerAddr AS BLOB))" + strWhere));
    EXPECT_EQ("256", Scalar("SELECT length(CAST(IDForLoginIPServer AS BLOB))" + strWhere));
    const Wallux::tagDecoderData kept = Mgr().FindDecoderByLsh(iKey)->CopyDecoderData();
    EXPECT_EQ(std::string(63, 'n'), std::string(kept.Name));
    EXPECT_EQ(std::string(64, 'u'), std::string(kept.UserName));
    EXPECT_EQ(std::string(256, 'i'), std::string(kept.Identifier));
    EXPECT_EQ(std::string(64, 'p'), std::string(kept.IPServerAddr));
    EXPECT_EQ(std::string(256, 'd'), std::string(kept.IDForLoginIPServer));
}

TEST_F(HostUpdates, ANameChangeKeepsTheLoginAndAPortChangeEndsIt)
{
    AddWorld(DecoderSetup("192.0.2.93", 20, "DEC-93"));
    DisplayMainFrame& frame = Make();
    Wallux::tagDecoderData rec = Record("gate wall", "192.0.2.93");
    rec.Port = 8000;
    int32_t iKey = -1;
    ASSERT_TRUE(frame.UpdateDecoder(WallOperation::Add, &rec, &iKey));
    const auto hDecoder = Mgr().FindDecoderByLsh(iKey);
    ASSERT_TRUE(hDecoder->Login());
    rec.LSH = iKey;
    Vexmira::CopyFixedText(rec.Name, "north gate wall");
    ASSERT_TRUE(frame.UpdateDecoder(WallOperation::Modify, &rec, nullptr));
    EXPECT_TRUE(hDecoder->IsLoggedIn());
    EXPECT_EQ("north gate wall", std::string(hDecoder->CopyDecoderData().Name));
    rec.Port = 8001;
    frame.UpdateDecoder(WallOperation::Modify, &rec, nullptr);
    EXPECT_FALSE(hDecoder->IsLoggedIn());
    ASSERT_TRUE(frame.UpdateDecoder(WallOperation::Remove, &rec, nullptr));
    EXPECT_TRUE(Mgr().FindDecoderByLsh(iKey).IsEmpty());
    EXPECT_EQ("0", Scalar("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = " + std::to_string(iKey)));
}

TEST_F(HostUpdates, GroupUpdatesAnswerAsTheHostAnswers)
{
    DisplayMainFrame& frame = Make();
    EXPECT_FALSE(frame.UpdateGroup(WallOperation::Add, WallGroupKind::CameraGroup, 0));
    EXPECT_FALSE(frame.UpdateGroup(WallOperation::Add, WallGroupKind::CameraGroup, -4));
    EXPECT_TRUE(frame.UpdateGroup(WallOperation::Add, WallGroupKind::DecoderGroup, 5));
    // A group the tree does not show, and a host that does not answer.
    EXPECT_TRUE(frame.UpdateGroup(WallOperation::Remove, WallGroupKind::CameraGroup, 41));
    EXPECT_TRUE(frame.UpdateGroup(WallOperation::Add, WallGroupKind::CameraGroup, 41));
    EXPECT_TRUE(frame.UpdateGroup(WallOperation::Add, WallGroupKind::Camera, 41));
    EXPECT_TRUE(frame.UpdateGroup(WallOperation::Remove, WallGroupKind::MatrixGroup, 41));
}

// The page opens while the matrix's login is held: it is free at the first tick, answers the host and
// leaves at once; the login's late answer lands in no closed page, and the matrix is logged in all the same.
TEST_F(MatrixLogins, ThePageOpensAndAnswersWhileAMatrixLoginHangsAndItsLateAnswerLandsNowhere)
{
    const int iKey = MatrixAt("192.0.2.101");
    HangLogins();
    DisplayMainFrame& frame = Make();
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
    EXPECT_TRUE(frame.IsLoggingInMatrix(iKey));
    EXPECT_TRUE(frame.IsWaitingForDevice());
    frame.OnGetBigScreenTimer();
    EXPECT_TRUE(frame.isEnabled());
    // The host renames the matrix meanwhile: read and written without waiting for the login.
    Sql("UPDATE TMatrix SET MatrixName = 'north matrix' WHERE Lsh = " + std::to_string(iKey) + ";");
    CGuiGapProbe probe;
    EXPECT_TRUE(frame.UpdateGroup(WallOperation::Modify, WallGroupKind::MatrixGroup, iKey));
    EXPECT_EQ("north matrix", std::string(Matrix(iKey)->GetMatrixData().MatrixName));
    EXPECT_FALSE(Matrix(iKey)->IsLoggedIn());
    RecordProperty("longest_gap_ms", std::to_string(probe.LongestGapMs()));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));

    QElapsedTimer leaving;
    leaving.start();
    m_pFrame.reset();
    const qint64 i64LeftMs = leaving.elapsed();
    RecordProperty("left_ms", std::to_string(i64LeftMs));
    EXPECT_LT(i64LeftMs, TimeLimit(100));
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);

    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; },
                                TimeLimit(5000)));
    DeliverQueuedEvents();
    EXPECT_TRUE(Matrix(iKey)->IsLoggedIn());
    EXPECT_EQ(Logins(), (std::vector<std::string>{"address=192.0.2.101"}));
}

// Host updates while a matrix's login is out are folded into one more login once it has answered: a move
// meanwhile is not lost, and the login to the old address does not take the matrix.
TEST_F(MatrixLogins, UpdatesWhileALoginIsOutAreFoldedIntoOneMoreAndTheLastAddressWins)
{
    DisplayMainFrame& frame = Make();
    MatrixAt("192.0.2.112", false);
    const int iKey = MatrixAt("192.0.2.111");
    QuadrelSim::ClearJournal();
    HangLogins();
    CGuiGapProbe probe;
    EXPECT_TRUE(frame.UpdateGroup(WallOperation::Add, WallGroupKind::MatrixGroup, iKey));
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(5000)));
    ASSERT_FALSE(Matrix(iKey).IsEmpty());
    Sql("UPDATE TMatrix SET DeviceIP = '192.0.2.112' WHERE Lsh = " + std::to_string(iKey) + ";");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(frame.UpdateGroup(WallOperation::Modify, WallGroupKind::MatrixGroup, iKey));
    EXPECT_LT(probe.LongestGapMs(), TimeLimit(50));
    // The held login is the only one sent; the journal lists a call once it has ended.
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1);
    EXPECT_TRUE(Logins().empty());

    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.IsLoggingInMatrix(iKey); }, TimeLimit(5000)));
    EXPECT_TRUE(Matrix(iKey)->IsLoggedIn());
    EXPECT_EQ(Logins(), (std::vector<std::string>{"address=192.0.2.111", "address=192.0.2.112"}));
    // The session the old address gave was closed again.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_Logout_V30"), 1);
}

} // namespace
