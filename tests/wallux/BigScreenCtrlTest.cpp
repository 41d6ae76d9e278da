// Big screens, rove windows and scenes on the simulated decoders and matrix, and the control centre that
// routes monitors to them.

#include "WallFixture.h"

#include "module/DecRc/DECRCCDecoder.h"
#include "module/ScreenMgr/CBigScreenMgr_Base.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"

#include "support/ThreadTestSupport.h"

#include <QImage>

#include <chrono>
#include <optional>
#include <thread>

namespace
{

using Wallux::MONITORINFO_ID;

// Fixture for a wall with one decoder of type 701. Tests act on it through m_iLsh, the key the
// big-screen calls take, and look at the simulated device itself through m_iWorldId, so what the
// wall believes and what the device holds can be checked apart from each other.
class BigScreenCtrl : public WallWorld
{
protected:
    void SetUp() override
    {
        // The decoder is added on top of what the base fixture sets up, and its key can be read
        // from its record only once it exists, hence the order of these three lines.
        WallWorld::SetUp();
        m_hDecoder = WallDecoder("10.1.3.20", 701, &m_iWorldId);
        m_iLsh = Data(m_hDecoder).LSH;
    }

    // Member entries of outputs, positions from 1.
    static std::vector<Wallux::tagJoinEntry> Members(const std::vector<int>& vecOutputs)
    {
        std::vector<Wallux::tagJoinEntry> vecEntries;
        for (size_t i = 0; i < vecOutputs.size(); ++i)
        {
            // Byte 0 is the position in the screen, counted from 1, and byte 2 the output number;
            // the other bytes stay zero. Members({25, 26}) gives position 1 with output 25 and
            // position 2 with output 26. Both values are cut to eight bits, so neither may pass
            // 255.
            Wallux::tagJoinEntry entry{};
            entry[0] = static_cast<uint8_t>(i + 1);
            entry[2] = static_cast<uint8_t>(vecOutputs[i]);
            vecEntries.push_back(entry);
        }
        return vecEntries;
    }

    // The decoder's windows as it reports them.
    std::vector<std::pair<int, QDR_DEC_WINDOW_CFG>> DecoderWindows()
    {
        std::vector<std::pair<int, QDR_OUTPUT_WALL_POS>> vecSplices;
        std::vector<std::pair<int, QDR_DEC_WINDOW_CFG>> vecWindows;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failed read the caller goes on with whatever the list holds.
        // The splice list is needed for the call but dropped here.
        EXPECT_TRUE(BigScreens().GetDecoderBigScreenInfo(m_iLsh, vecSplices, vecWindows));
        return vecWindows;
    }

    // Adds the wall's own record, of type 4, for a rove window; the window on the device is opened
    // separately with OpenRove_Decoder. The two must agree, and the number and layer are passed
    // the other way round there: OpenRove_Decoder(m_iLsh, 1, 5, ...) goes with Rove(5, 1).
    MONITORINFO_ID Rove(int iWndNo, int iLayer)
    {
        Wallux::tagMonitorData data;
        data.DecoderLsh = m_iLsh;
        data.WndNo = iWndNo;
        data.LayerNo = iLayer;
        return Monitors().AddMonitorInfo(4, data);
    }

    Wallux::CHandle<Wallux::CDecoder> m_hDecoder;
    // Both keys are -1 until SetUp has added the decoder.
    int m_iWorldId = -1;
    int m_iLsh = -1;
};

TEST_F(BigScreenCtrl, AJoinWhoseAnswerIsLostIsReadBackAfterTheWait)
{
    const MONITORINFO_ID main = BoundMonitor(m_hDecoder, 25);
    // Output 25 shows decode channel 3 in a single window. That channel is what the join later
    // reports as its main value, so the 3 expected below comes from here.
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 25, {{0, 3}}, 1));
    LoseTheNextJoinAnswer();
    const int64_t iStart = QuadrelSim::Now();

    int iMainValue = 0;
    int iMainOutput = 0;
    int iError = 0;
    ASSERT_TRUE(BigScreens().SetDecoderJoinConfig_Decoder(main, 0, {1, 2}, Members({25, 26}), &iMainValue,
                                                          &iMainOutput, &iError));
    // One recorded pause of 1000 and a simulated clock that moved by exactly as much: the join
    // waited once, and a second round would show as a second entry.
    EXPECT_EQ(m_vecWaits, std::vector<int>{1000});
    EXPECT_EQ(QuadrelSim::Now() - iStart, 1000);
    EXPECT_EQ(iMainValue, 3);
    EXPECT_EQ(iMainOutput, 25);
    std::vector<Wallux::tagJoinScreenData> vecScreens;
    m_hDecoder->GetBigScreenMgr()->GetJoinScreens(vecScreens);
    ASSERT_EQ(vecScreens.size(), 1u);
    EXPECT_EQ(vecScreens[0].MainValue, 3);
    // The list keeps the device's configuration as raw bytes, so it is copied into a structure
    // before its fields are read.
    QDR_JOIN_CFG kept;
    std::memcpy(&kept, vecScreens[0].Config.data(), sizeof(kept));
    EXPECT_EQ(kept.enable, 1);
    EXPECT_EQ(kept.mainDisplay, 25); // as the device answered the read-back

    // The output picture shows it joined.
    const std::vector<uint8_t> vecPng = QuadrelSim::RenderDecoderOutput(m_iWorldId, 26);
    // The simulated output writes its place in the join into the picture's PNG text. Output 26 is
    // the second member of a 1 x 2 screen, so it is cell 2, and screen index 0 is written as
    // screen 1.
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(vecPng.data(), static_cast<int>(vecPng.size()), "PNG"));
    EXPECT_EQ(picture.text("Join"), "screen 1 cell 2 of 1x2");

    // The clear takes the same screen index as the join and must drop the entry from the decoder's
    // list as well.
    ASSERT_TRUE(BigScreens().ClearJoinConfig_Decoder(m_iLsh, 0));
    EXPECT_TRUE(JoinScreens(m_hDecoder).empty());
}

// The pause before a lost answer is read back waits on the job's stop: the page's cancel or close ends
// it at once, nothing is read back and the job reports nothing stored; left alone it reads back.
TEST_F(BigScreenCtrl, AStoppedJobCutsThePauseBeforeTheReadBackShort)
{
    const MONITORINFO_ID main = BoundMonitor(m_hDecoder, 25);
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 25, {{0, 3}}, 1));
    // An empty function takes away the fixture's recorded wait. The pause then passes in real time
    // on the job's stop, which is what this test has to cut short.
    BigScreens().SetWaitFunction({});
    for (const bool bStop : {true, false})
    {
        SCOPED_TRACE(bStop ? "stopped" : "left alone");
        LoseTheNextJoinAnswer();
        // Preparing and running are split: the job is built on this thread, and the worker needs
        // nothing but the job. It has to outlive the thread, which holds a reference to it.
        std::optional<Wallux::tagDecoderJoinJob> job =
            BigScreens().PrepareDecoderJoin(main, 0, {1, 2}, Members({25, 26}));
        ASSERT_TRUE(job.has_value());
        // Both counts are taken before the worker starts, so the differences further down are the
        // job's own calls.
        const int iStores = QuadrelSim::CountCalls("QDR_SetDVRConfig");
        const int iReads = QuadrelSim::CountCalls("QDR_GetDVRConfig");
        std::thread worker([&job] { Wallux::BigScreenCtrl::RunDecoderJoin(*job); });
        // Waits until the store has reached the device. Stopping earlier would test a job stopped
        // before its store and not one stopped in the pause that follows the lost answer.
        EXPECT_TRUE(PollUntil([iStores] { return QuadrelSim::CountCalls("QDR_SetDVRConfig") > iStores; }));
        // Taken before the stop, so the measured time covers the stop and the end of the worker.
        const auto stopped = std::chrono::steady_clock::now();
        if (bStop)
            job->Stop->Stop();
        // The worker must have ended before Stored is read here, since it is the thread that
        // writes the job.
        worker.join();
        const auto waited = std::chrono::steady_clock::now() - stopped;
        // Stopped, the job reports nothing stored and has made no read; left alone, it makes
        // exactly one read and reports the join as stored.
        EXPECT_EQ(!bStop, job->Stored);
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDVRConfig") - iReads, bStop ? 0 : 1);
        // Only the stopped run is timed: it has to end before the full pause would have passed.
        if (bStop)
            EXPECT_LT(waited, std::chrono::milliseconds(Wallux::BigScreenCtrl::LOST_ANSWER_WAIT_MS));
    }

    // A screen's changed settings the same way: stopped before the store, it reads nothing back.
    LoseTheNextJoinAnswer();
    QDR_JOIN_CFG join{};
    join.size = sizeof(join);
    std::optional<Wallux::tagScreenModifyJob> modify = BigScreens().PrepareScreenModify(m_iLsh, 0, join);
    ASSERT_TRUE(modify.has_value());
    const int iReads = QuadrelSim::CountCalls("QDR_GetDVRConfig");
    // The stop is given before the worker starts, so it has to stay set until the job looks at it.
    // A signal that only woke a thread already waiting would be lost here.
    modify->Stop->Stop();
    // The thread is joined in the same statement, so Stored and the call count can be read right
    // after it.
    std::thread([&modify] { Wallux::BigScreenCtrl::RunScreenModify(*modify); }).join();
    EXPECT_FALSE(modify->Stored);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDVRConfig"), iReads);
}

TEST_F(BigScreenCtrl, AJoinStoreFailingOtherwiseIsNotRetried)
{
    const MONITORINFO_ID main = BoundMonitor(m_hDecoder, 25);
    QuadrelSim::Fault fault;
    // The fault is narrowed to the join command, so other settings sent through the same function
    // still work. Its error differs from a lost answer: the device has refused, and there is
    // nothing to wait for or read back.
    fault.function = "QDR_SetDVRConfig";
    fault.command = QDR_SET_JOIN_CFG;
    fault.error = QDR_ERR_OPERATION;
    QuadrelSim::InjectFault(fault);
    int iValue = 0;
    int iOutput = 0;
    int iError = 0;
    EXPECT_FALSE(BigScreens().SetDecoderJoinConfig_Decoder(main, 0, {1, 2}, Members({25, 26}), &iValue,
                                                           &iOutput, &iError));
    // No recorded wait shows that the lost-answer path was not entered, and the empty list that a
    // refused join leaves no entry behind.
    EXPECT_TRUE(m_vecWaits.empty());
    EXPECT_TRUE(JoinScreens(m_hDecoder).empty());
}

TEST_F(BigScreenCtrl, JoinsOfDevicesNotLoggedInOrTooLargeSendNothing)
{
    const MONITORINFO_ID main = BoundMonitor(m_hDecoder, 25);
    int iValue = 0;
    int iOutput = 0;
    int iError = 0;
    // Binding the monitor may have called the device. The journal is emptied so that what it holds
    // later comes from the joins under test.
    QuadrelSim::ClearJournal();
    // The 102 entries match the 1 x 102 layout, so the refusal is not due to a member count that
    // differs from the layout.
    EXPECT_FALSE(BigScreens().SetDecoderJoinConfig_Decoder(
        main, 0, {1, 102}, Members(std::vector<int>(102, 25)), &iValue, &iOutput, &iError));
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    m_hDecoder->Logout();
    // Emptied again after the logout, so that calls made by the logout itself are not taken for
    // calls of the join.
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(BigScreens().SetDecoderJoinConfig_Decoder(main, 0, {1, 2}, Members({25, 26}), &iValue,
                                                           &iOutput, &iError));
    int iSlot = 1;
    // This test adds no matrix, so number 77 belongs to none and there is no login to send with.
    EXPECT_FALSE(
        BigScreens().SetDecoderJoinConfig_Matrix(77, 0, {1, 1}, Members({1}), &iSlot, &iValue, &iOutput));
    EXPECT_TRUE(QuadrelSim::Journal().empty());
}

TEST_F(BigScreenCtrl, RaisingAWindowPutsItOnTopAndTheOthersDownOne)
{
    // Windows 1, 2, 3 at layers 1, 2, 3; window 2 is raised.
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(BigScreens().OpenRove_Decoder(m_iLsh, i, i, {i * 10, 0, 64, 64}));
    // The records get the same numbers and layers as the windows just opened, because raising has
    // to change both sides together.
    const MONITORINFO_ID one = Rove(1, 1);
    const MONITORINFO_ID two = Rove(2, 2);
    const MONITORINFO_ID three = Rove(3, 3);
    // Window 2 goes from layer 2 to the top layer 3, window 3 above it drops from 3 to 2, and
    // window 1 below it stays at 1.
    ASSERT_TRUE(Centre().RaiseDecoderRove(two));
    std::vector<std::pair<int, QDR_OUTPUT_WALL_POS>> vecSplices;
    std::vector<std::pair<int, QDR_DEC_WINDOW_CFG>> vecWindows;
    ASSERT_TRUE(BigScreens().GetDecoderBigScreenInfo(m_iLsh, vecSplices, vecWindows));
    std::vector<std::pair<int, uint32_t>> vecLayers;
    for (const auto& [iWnd, cfg] : vecWindows)
        vecLayers.emplace_back(iWnd, cfg.layer);
    // The pairs are window number and layer in the order the decoder lists them, here from the
    // lowest layer up.
    EXPECT_EQ(vecLayers, (std::vector<std::pair<int, uint32_t>>{{1, 1}, {3, 2}, {2, 3}}));
    // Reads the layer from the wall's own record and not from the device, so the checks below
    // prove that the records followed the raise. The -1 stays if the record gives no layer.
    const auto layer = [](const MONITORINFO_ID& id)
    {
        int iLayer = -1;
        Monitors().GetRoveMonitorInfo(id)->GetLayerNo(&iLayer);
        return iLayer;
    };
    EXPECT_EQ(layer(one), 1);
    EXPECT_EQ(layer(two), 3);
    EXPECT_EQ(layer(three), 2);

    // Closing a window that is not on top raises it first, then closes it at the top layer.
    ASSERT_TRUE(Centre().ReleaseMonitor(three));
    vecWindows.clear();
    ASSERT_TRUE(BigScreens().GetDecoderBigScreenInfo(m_iLsh, vecSplices, vecWindows));
    EXPECT_EQ(vecWindows.size(), 2u);
    EXPECT_EQ(Monitors().GetMonitorInfo(three), nullptr);
}

TEST_F(BigScreenCtrl, ScenesSaveSwitchAndNameTheWall)
{
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 25, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, 4));
    // Command 4 saves the present wall as scene 2, here with output 25 divided in four; command 3
    // further down switches to it.
    ASSERT_TRUE(BigScreens().SetDecoderSceneControl(m_iLsh, 2, 4));
    // The output is changed after the save so that the switch has something to bring back: the
    // window mode goes from 4 to 1 here and returns to 4 with the scene.
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 25, {{0, 1}}, 1));
    EXPECT_EQ(Display(m_iWorldId, 25).windowMode, 1u);
    int iScene = -1;
    // Saving scene 2 did not make it the current one; only the switch below moves the number from
    // 1 to 2.
    ASSERT_TRUE(BigScreens().GetDecoderCurrentScene(m_iLsh, &iScene));
    EXPECT_EQ(iScene, 1); // the device reports 0 before any switch
    ASSERT_TRUE(BigScreens().SetDecoderSceneControl(m_iLsh, 2, 3));
    EXPECT_EQ(Display(m_iWorldId, 25).windowMode, 4u);
    ASSERT_TRUE(BigScreens().GetDecoderCurrentScene(m_iLsh, &iScene));
    EXPECT_EQ(iScene, 2);

    // Longer than the 32 bytes of the name field. The name is cut to 32 and fills the field with
    // no end mark, so it is compared by length below and not as a C string.
    const QString strLong = QString(40, QChar('N'));
    ASSERT_TRUE(BigScreens().SetDecoderSceneRename(m_iLsh, 3, strLong));
    std::vector<std::pair<int, QDR_DEC_SCENE_CFG>> vecScenes;
    ASSERT_TRUE(BigScreens().GetDecoderSceneInfo(m_hDecoder, vecScenes));
    ASSERT_EQ(vecScenes.size(), 4u);
    // The list counts from 0 and scenes from 1, so entry 2 is the renamed scene 3; entry 0 shows
    // that scene 1 kept its name.
    EXPECT_EQ(std::string(vecScenes[2].second.name, 32), std::string(32, 'N'));
    EXPECT_STREQ(vecScenes[0].second.name, "Scene 1");
}

TEST_F(BigScreenCtrl, TheLeastMatrixLogsInAndReadsItsBoards)
{
    QuadrelSim::DeviceSetup setup = DecoderSetup("10.1.4.1", QuadrelSim::MATRIX_DEVICE_TYPE, "");
    QuadrelSim::DecoderSlotSetup bnc;
    bnc.kind = 0;
    bnc.channels = 8;
    bnc.outputs = 4;
    QuadrelSim::DecoderSlotSetup hd;
    hd.kind = 2;
    hd.channels = 4;
    hd.outputs = 2;
    // The place in the list gives the slot: the board of kind 0 sits in slot 1 and the one of kind
    // 2 in slot 2. The boards must be set before AddWorld takes the setup.
    setup.decoderSlots = {bnc, hd};
    AddWorld(setup);
    Wallux::tagMatrixData rec;
    rec.Lsh = 9;
    Vexmira::CopyFixedText(rec.DeviceIP, "10.1.4.1");
    Vexmira::CopyFixedText(rec.UserName, kUser);
    Vexmira::CopyFixedText(rec.UserPwd, kPassword);
    rec.Port = 8000;
    Wallux::CHandle<Wallux::CMatrixDev> hMatrix;
    Vexmira::CSingleton<Wallux::CMatrixMgr>::GetInstance()->AddMatrix(rec, hMatrix);
    ASSERT_TRUE(hMatrix.TryPin());
    // Until the login there is no user id, and -1 says so; callers can tell a usable matrix by an
    // id of 0 or more.
    EXPECT_EQ(BigScreens().GetMatrixUserID(9), -1);
    ASSERT_TRUE(hMatrix->Login());
    EXPECT_GE(BigScreens().GetMatrixUserID(9), 0);
    // The outputs of a board start at 9 for the kind in slot 1 and at 25 for the kind in slot 2.
    // Slot 3 has no board, which gives 0.
    EXPECT_EQ(hMatrix->GetDisplayChannelStart(1), 9);
    EXPECT_EQ(hMatrix->GetDisplayChannelStart(2), 25);
    EXPECT_EQ(hMatrix->GetDisplayChannelStart(3), 0);
    EXPECT_EQ(hMatrix->IsBigScreenMainSlotAuto(), 0);
}

TEST_F(BigScreenCtrl, AMatrixJoinSetsItsMainBoardAndItsClearDropsTheEntryWhateverTheStore)
{
    const tagWallMatrix matrix = WallMatrix(9, "10.1.4", 5);
    const auto& hMatrix = matrix.Matrix;
    const auto& hBoard = matrix.Boards[0];
    // The output number is asked of the board and not written down, since the join must later
    // report this same output as its main display.
    const int iFirst = hBoard->GetOutputAt(0)->GetOutputData()->OutputNo;
    const MONITORINFO_ID a = BoundMonitor(hBoard, iFirst, 0, 0);
    const MONITORINFO_ID b = BoundMonitor(hBoard, hBoard->GetOutputAt(1)->GetOutputData()->OutputNo, 0, 1);

    int iSlot = 0;
    int iValue = 0;
    int iDisplay = 0;
    ASSERT_TRUE(Centre().JoinMatrixBigScreen(9, 1, {1, 2}, {a, b}, &iSlot, &iValue, &iDisplay));
    // The main board is the last board with a free group of four: slot 5, its first channel.
    EXPECT_EQ(iSlot, 5);
    EXPECT_EQ(iValue, 1);
    EXPECT_EQ(iDisplay, iFirst); // the device's main display: the first member's output
    // The main board's first output decodes the join's main value.
    const auto vecCalls = Calls("QDR_MatrixSetDisplayCfg_V41");
    ASSERT_FALSE(vecCalls.empty());
    // The last display call has to go to Boards[4], the board in slot 5. The comma after the id
    // keeps a short id from matching the start of a longer one, such as 1 in 12.
    EXPECT_NE(vecCalls.back().arguments.find("userId=" + std::to_string(matrix.Boards[4]->GetUserID()) + ","),
              std::string::npos);
    ASSERT_EQ(JoinScreens(hMatrix).size(), 1u);

    // Rove windows on the matrix screen: opened through its main monitor, raised over each other.
    Wallux::tagMonitorData mainData;
    // The main monitor ties the rove windows to screen 1 of matrix 9, and its 480 x 240 rectangle
    // is the space they are placed in.
    mainData.OwnerLsh = 9;
    mainData.ScreenNo = 1;
    mainData.Rect = QRect(0, 0, 480, 240);
    const MONITORINFO_ID main = Monitors().AddMonitorInfo(2, mainData);
    ASSERT_TRUE(Centre().OpenRoveWindow(main, 3, 1, {10, 10, 100, 80}));
    ASSERT_TRUE(Centre().OpenRoveWindow(main, 4, 2, {60, 10, 100, 80}));
    for (const auto& [iInput, iLayer] : std::vector<std::pair<int, int>>{{3, 1}, {4, 2}})
    {
        Wallux::tagMonitorData rove;
        rove.OwnerLsh = 9;
        rove.ScreenNo = 1;
        // The record counts inputs from 0 while the device's window counts from 1, so input 3 is
        // kept as index 2.
        rove.InputIdx = iInput - 1;
        rove.LayerNo = iLayer;
        Monitors().AddMonitorInfo(4, rove);
    }
    QuadrelSim::ClearJournal();
    EXPECT_TRUE(BigScreens().RaiseRoveWindow(9, 1, 2)); // on top already: nothing sent
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    EXPECT_FALSE(BigScreens().RaiseRoveWindow(9, 1, 0)); // no open window has layer 0
    // Raising layer 1 lifts input 3 from 1 to 2 and puts input 4 down from 2 to 1, which is the
    // list expected from the device below.
    ASSERT_TRUE(BigScreens().RaiseRoveWindow(9, 1, 1));
    QDR_ALL_WINDOWS_CFG all{};
    ASSERT_TRUE(BigScreens().GetRoveScreenInfo(9, 1, &all));
    std::vector<std::pair<int, int>> vecLayers;
    for (const QDR_ROVE_WINDOW& window : all.windows)
    {
        // The answer also has places for windows that are not open; those are passed over.
        if (window.open == 1)
            vecLayers.emplace_back(window.inputIdx, window.layerIdx);
    }
    EXPECT_EQ(vecLayers, (std::vector<std::pair<int, int>>{{3, 2}, {4, 1}}));
    int iTop = -1;
    Monitors().GetMaxRoveLayerByScreen(9, 1, &iTop);
    // Raising only changes places between layers already in use, so the highest one in the wall's
    // records is still 2.
    EXPECT_EQ(iTop, 2);

    // Kept as the wall relies on it: the entry goes though the device refused the store.
    QuadrelSim::Fault fault;
    fault.function = "QDR_SetDVRConfig";
    fault.command = QDR_SET_JOIN_CFG;
    fault.error = QDR_ERR_OPERATION;
    QuadrelSim::InjectFault(fault);
    EXPECT_TRUE(BigScreens().ClearJoinConfig_Matrix(9, 1));
    EXPECT_TRUE(JoinScreens(hMatrix).empty());
}

// A decoder whose ability extension is not 1 keeps its joins where they were stored and cleared: on the
// screen's index + 1.
TEST_F(BigScreenCtrl, AJoinIsReadOnTheChannelItIsStoredAndClearedOn)
{
    QuadrelSim::DeviceSetup setup = DecoderSetup("10.1.3.24", 701, "");
    // The extension has to be in the setup before the device is added; the check on the record
    // below proves that the login took it over.
    setup.abilityExt = 3;
    AddWorld(setup);
    Wallux::tagDecoderData rec = Record("ext wall", "10.1.3.24");
    rec.SubSysType = 701;
    const auto hDecoder = Add(rec);
    ASSERT_TRUE(hDecoder.TryPin() && hDecoder->Login());
    const int iLsh = Data(hDecoder).LSH;
    ASSERT_EQ(Data(hDecoder).AbilityExt, 3);
    QDR_JOIN_CFG join{};
    join.size = sizeof(join);
    join.enable = 1;
    join.rowColumn[0] = 2;
    join.rowColumn[1] = 2;
    join.mainSlot = 1;
    ASSERT_TRUE(BigScreens().ModifyDecoderScreenInfo(iLsh, 0, &join));
    QDR_JOIN_CFG read{};
    // Were the read to use another channel than the store, it would find no join there, and enable
    // would not be 1.
    ASSERT_TRUE(BigScreens().GetJoinScreenInfo(iLsh, 0, &read));
    EXPECT_EQ(read.enable, 1);
    EXPECT_EQ(read.rowColumn[0], 2);
    ASSERT_TRUE(BigScreens().ClearJoinConfig_Decoder(iLsh, 0));
    // The structure still holds the enabled join from the first read, so a 0 can only come from
    // this second answer.
    ASSERT_TRUE(BigScreens().GetJoinScreenInfo(iLsh, 0, &read));
    EXPECT_EQ(read.enable, 0);
}

TEST_F(BigScreenCtrl, TheMonitorStateIsReadBackFromTheDecoder)
{
    const MONITORINFO_ID id = BoundMonitor(m_hDecoder, 25);
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 25, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, 4));
    const Wallux::tagStreamData lobby = HostCamera(1, "10.1.3.31", "Lobby");
    int iErr = 0;
    ASSERT_TRUE(Wall().MonitorRegionStartShow(id, 2, lobby, &iErr));
    // The stream stays assigned to window 2 while its decode channel 2 is switched off. That is
    // the state the refresh has to find on the decoder.
    ASSERT_TRUE(QDR_MatrixSetDecChanEnable(m_hDecoder->GetUserID(), 2, 0));
    // The monitor's own record forgets; the refresh brings the decoder's state back.
    const auto pInfo = Monitors().GetMonitorInfo(id);
    pInfo->ResetOutputBinding();
    // The output is bound again after the reset, since the record needs it to know which output's
    // windows it stands for; what the windows show is left forgotten.
    pInfo->SetOutput(m_iLsh, 25, -1, -1);
    ASSERT_TRUE(Monitors().RefreshMonitorState(id, 2));
    ASSERT_TRUE(Monitors().RefreshMonitorState(id, 1));
    int iShow = 0;
    pInfo->GetWndShowState(2, &iShow);
    // Window 2, started and then switched off, reads back as 1; window 1, where nothing was
    // started, as 2. The refresh does not choose a current window, which stays -1.
    EXPECT_EQ(iShow, 1);
    pInfo->GetWndShowState(1, &iShow);
    EXPECT_EQ(iShow, 2);
    int iCurrent = 0;
    pInfo->GetCurWnd(&iCurrent);
    EXPECT_EQ(iCurrent, -1);
}

// The same single decoder under a suite name of its own, for tests that mostly go through
// Centre().
class ControlCentre : public BigScreenCtrl
{
};

TEST_F(ControlCentre, DivisionCodesAndTheResourceLayersText)
{
    int iCode = -1;
    int iChannels = 0;
    // Each refusal has its own code, in the order of the checks: an id of -1 gives 2, an id that
    // no monitor has gives 3, a monitor without an output 4, and a decoder missing from the
    // resource manager 5.
    EXPECT_FALSE(Centre().SetWindowDivide({-1, 1}, 4, &iCode, &iChannels));
    EXPECT_EQ(iCode, 2);
    EXPECT_FALSE(Centre().SetWindowDivide({987654, 1}, 4, &iCode, &iChannels));
    EXPECT_EQ(iCode, 3);
    Wallux::tagMonitorCreateData cell;
    cell.OwnerKey = 1;
    cell.Row = 0;
    cell.Column = 0;
    const MONITORINFO_ID unbound =
        Vexmira::CSingleton<Wallux::CScreenBuilder>::GetInstance()->BuildMonitor(cell);
    EXPECT_FALSE(Centre().SetWindowDivide(unbound, 4, &iCode, &iChannels));
    EXPECT_EQ(iCode, 4);
    const MONITORINFO_ID id = BoundMonitor(m_hDecoder, 25);
    Wallux::DECRCCDecoderMgr::GetInstance().RemoveDecoderRcByLsh(m_iLsh);
    EXPECT_FALSE(Centre().SetWindowDivide(id, 4, &iCode, &iChannels));
    EXPECT_EQ(iCode, 5);
    // Registers the decoder again, without which the divisions below would go on failing with 5.
    Centre().AddDecoderRc(m_hDecoder);

    // 16 channels, all taken by output 25; while the wall keeps 25's windows, output 26 finds none.
    ASSERT_TRUE(Centre().SetWindowDivide(id, 16, &iCode, &iChannels));
    EXPECT_EQ(iChannels, 16);
    EXPECT_EQ(Display(m_iWorldId, 25).joinChannels[15], 16);
    // The callback is asked whether a display may lose its channels. It refuses for 25, so output
    // 26 cannot take any of the 16 and its division into 9 fails.
    Wallux::DECRCCDecoderMgr::GetInstance().SetPreemptCallback([](int32_t, int32_t iDisplay, int32_t)
                                                               { return iDisplay != 25; });
    const MONITORINFO_ID second = BoundMonitor(m_hDecoder, 26, 0, 1);
    EXPECT_FALSE(Centre().SetWindowDivide(second, 9, &iCode, &iChannels));
    // The manager is shared by the whole process, so the callback is taken out before the test
    // ends; otherwise it would go on shielding output 25.
    Wallux::DECRCCDecoderMgr::GetInstance().SetPreemptCallback(nullptr);
    EXPECT_EQ(iCode, Wallux::RC_ERR_NO_RESOURCE);
    EXPECT_EQ(Wallux::GetRcErrorText(iCode, 1), "No available resource!");
    // A code without a text of its own gets this general one.
    EXPECT_EQ(Wallux::GetRcErrorText(1275, 1), "Unknow Error");

    Wallux::CHandle<Wallux::CDecOutput> hOutput;
    m_hDecoder->GetOutputByNo(25, hOutput);
    // The record of output 25 still shows its 16 windows, so the refused division of output 26
    // took nothing from it.
    EXPECT_EQ(hOutput->GetOutputData()->DivideType, 16);
    EXPECT_EQ(hOutput->GetOutputData()->EnableWnd, 16);
}

TEST_F(ControlCentre, AWallControllerCountsOneChannelAndAPlainBncDecoderWritesNothing)
{
    int iWallWorld = -1;
    const auto hWall = WallDecoder("10.1.3.21", 706, &iWallWorld);
    const MONITORINFO_ID id = BoundMonitor(hWall, 25, 0, 3);
    int iCode = -1;
    int iChannels = 0;
    ASSERT_TRUE(Centre().SetWindowDivide(id, 9, &iCode, &iChannels));
    // Nine windows, yet one channel is counted, unlike the type 701 decoder, where 16 windows
    // counted 16. The division goes out as a single device configuration.
    EXPECT_EQ(iChannels, 1);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetDeviceConfig"), 1);

    const auto hBnc = WallDecoder("10.1.3.22", 20);
    QuadrelSim::ClearJournal();
    const MONITORINFO_ID bnc = BoundMonitor(hBnc, 9, 1, 0);
    EXPECT_TRUE(Centre().SetWindowDivide(bnc, 1, &iCode, &iChannels)) << iCode;
    EXPECT_EQ(iChannels, 0); // its series tracks no resources: no pair to count
    // Neither written nor read: the call succeeds for this series without touching the display
    // configuration.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixSetDisplayCfg_V41"), 0);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixGetDisplayCfg_V41"), 0);
}

TEST_F(ControlCentre, ReleasingADecoderBigScreenClosesItsRoveWindowsThenDissolvesIt)
{
    const MONITORINFO_ID member = BoundMonitor(m_hDecoder, 25);
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 25, {{0, 1}}, 1));
    int iValue = 0;
    int iOutput = 0;
    int iError = 0;
    ASSERT_TRUE(Centre().JoinDecoderBigScreen(member, 0, {1, 1}, {member}, &iValue, &iOutput, &iError));
    Wallux::tagMonitorData mainData;
    mainData.DecoderLsh = m_iLsh;
    mainData.ScreenNo = 0;
    mainData.Children = {member};
    const MONITORINFO_ID main = Monitors().AddMonitorInfo(7, mainData);
    ASSERT_TRUE(BigScreens().OpenRove_Decoder(m_iLsh, 1, 5, {0, 0, 64, 64}));
    const MONITORINFO_ID rove = Rove(5, 1);
    // The link is set on both sides, the child on the main monitor and the parent on the window,
    // so that the release can find the window from the screen.
    Monitors().GetMonitorInfo(main)->AddChildMonitor(rove);
    Monitors().GetMonitorInfo(rove)->SetParent(main);
    QuadrelSim::ClearJournal();

    ASSERT_TRUE(Centre().ReleaseMonitor(main));
    std::vector<std::string> vecSteps;
    for (const auto& entry : QuadrelSim::Journal())
    {
        // Only the two functions that write are kept, and the text before the command is cut off,
        // so the steps can be compared without the user id.
        if (entry.function == "QDR_SetDeviceConfig" || entry.function == "QDR_SetDVRConfig")
            vecSteps.push_back(entry.function + " " +
                               entry.arguments.substr(entry.arguments.find("command=")));
    }
    // Exactly two writes, and their order matters: first the rove window is closed with 9004, then
    // the join is stored with 1141.
    ASSERT_EQ(vecSteps.size(), 2u);
    EXPECT_EQ(vecSteps[0].rfind("QDR_SetDeviceConfig command=9004", 0), 0u) << vecSteps[0];
    EXPECT_EQ(vecSteps[1].rfind("QDR_SetDVRConfig command=1141", 0), 0u) << vecSteps[1];
    EXPECT_EQ(Monitors().GetMonitorInfo(main), nullptr);
    EXPECT_EQ(Monitors().GetMonitorInfo(rove), nullptr);
    int iType = 0;
    Monitors().GetMonitorInfo(member)->GetMonitorType(&iType);
    // The main monitor and the window are gone, but the member remains and is an ordinary monitor
    // of type 1 again.
    EXPECT_EQ(iType, 1);
}

TEST_F(ControlCentre, ARoveWindowOnScreenBordersKeepsItsEdges)
{
    struct Case
    {
        QRect rcScene;
        QRect rcDecoder;
    };
    // A scene cell of 240 is 128 on the decoder. In the second case the width 380 becomes 202, and
    // 100 would become 53; but the right edge 480 is a border and must land on 256, so x is 256 -
    // 202 = 54. In the third case the right edge 150 is no border, and x stays 53.
    for (const Case& c : {Case{{240, 0, 480, 240}, {128, 0, 256, 128}},
                          Case{QRect(QPoint(100, 0), QPoint(479, 239)), {54, 0, 202, 128}},
                          Case{{100, 30, 50, 60}, {53, 16, 26, 32}}})
    {
        SCOPED_TRACE(testing::Message() << c.rcScene.x() << "," << c.rcScene.width());
        EXPECT_EQ(Wallux::CTvwallCtrlCenter::ToDecoderRect(c.rcScene), c.rcDecoder);
    }
    ASSERT_TRUE(BigScreens().OpenRove_Decoder(m_iLsh, 1, 4, {0, 0, 64, 64}));
    const MONITORINFO_ID rove = Rove(4, 1);
    // Only the wall's record gets the new place here. MoveRoveWindow converts it and sends it, and
    // the decoder then reports x 128 and width 256, as in the first case above.
    Monitors().GetMonitorInfo(rove)->SetRect({240, 0, 480, 240});
    ASSERT_TRUE(Centre().MoveRoveWindow(rove));
    const auto vecWindows = DecoderWindows();
    ASSERT_EQ(vecWindows.size(), 1u);
    EXPECT_EQ(vecWindows[0].second.x, 128);
    EXPECT_EQ(vecWindows[0].second.width, 256);
}

// The device's window fields are 16 bits without sign: a window of no size, at a negative place or past its
// space is refused with nothing sent, never wrapped onto another place.
TEST_F(ControlCentre, RoveWindowsThatTheDeviceCannotHoldAreRefusedNotWrapped)
{
    const tagWallMatrix matrix = WallMatrix(9, "10.1.4", 5);
    const auto& hBoard = matrix.Boards[0];
    const MONITORINFO_ID a = BoundMonitor(hBoard, hBoard->GetOutputAt(0)->GetOutputData()->OutputNo, 0, 0);
    const MONITORINFO_ID b = BoundMonitor(hBoard, hBoard->GetOutputAt(1)->GetOutputData()->OutputNo, 0, 1);
    int iSlot = 0;
    int iValue = 0;
    int iDisplay = 0;
    ASSERT_TRUE(Centre().JoinMatrixBigScreen(9, 1, {1, 2}, {a, b}, &iSlot, &iValue, &iDisplay));
    const QRect rcScreen(0, 0, 480, 240);
    int iLayer = 0;
    struct Case
    {
        const char* pszName;
        QRect rcWindow;
        bool bDecoder; // a decoder's own space (16 bits) holds it
        bool bMatrix;  // the 480 x 240 big screen holds it
    };
    // The far-edge window ends exactly at 480 and 240 and still fits. The one at 440 ends at 504,
    // past the screen but within 16 bits, so only the matrix refuses it. At 65500 the start alone
    // would fit, but the end, 65564, does not.
    const std::vector<Case> cases = {
        {"inside", {10, 10, 100, 80}, true, true},
        {"on the far edges", {380, 160, 100, 80}, true, true},
        {"negative x", {-16, 0, 64, 64}, false, false},
        {"negative y", {0, -1, 64, 64}, false, false},
        {"no width", {0, 0, 0, 64}, false, false},
        {"no height", {0, 0, 64, 0}, false, false},
        {"past the screen", {440, 0, 64, 64}, true, false},
        {"past 16 bits", {65500, 0, 64, 64}, false, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        QuadrelSim::ClearJournal();
        EXPECT_EQ(test.bDecoder, BigScreens().OpenRove_Decoder(m_iLsh, 1, 4, test.rcWindow));
        // Window 4 is open since the first case, so a refused move is due to the rectangle and not
        // to a missing window.
        EXPECT_EQ(test.bDecoder, BigScreens().MoveRoveWindow_Decoder(m_iLsh, 1, 4, test.rcWindow));
        if (!test.bDecoder)
            EXPECT_TRUE(Calls("QDR_SetDeviceConfig").empty());
        QuadrelSim::ClearJournal();
        // Serves as both layer and input number, and goes up with each case so that no two cases
        // share one.
        ++iLayer;
        EXPECT_EQ(test.bMatrix,
                  BigScreens().OpenRoveWindow(9, 1, iLayer, iLayer, test.rcWindow, rcScreen, 2));
        if (!test.bMatrix)
            EXPECT_TRUE(Calls("QDR_SetDVRConfig").empty());
    }
    // A rove window dragged off the wall's left edge: the move is refused, the device keeps its place.
    ASSERT_TRUE(BigScreens().OpenRove_Decoder(m_iLsh, 1, 4, {0, 0, 64, 64}));
    const MONITORINFO_ID rove = Rove(4, 1);
    Monitors().GetMonitorInfo(rove)->SetRect({-120, 0, 240, 240});
    EXPECT_FALSE(Centre().MoveRoveWindow(rove));
    const auto vecWindows = DecoderWindows();
    // Window 4 was opened several times with the same number and is still one window on the
    // device.
    ASSERT_EQ(vecWindows.size(), 1u);
    EXPECT_EQ(vecWindows[0].second.x, 0);
    EXPECT_EQ(vecWindows[0].second.width, 64);
}

TEST_F(ControlCentre, JoiningMonitorsMarksThemAndAShortListSendsNothing)
{
    const MONITORINFO_ID a = BoundMonitor(m_hDecoder, 25, 0, 0);
    const MONITORINFO_ID b = BoundMonitor(m_hDecoder, 26, 0, 1);
    const MONITORINFO_ID c = BoundMonitor(m_hDecoder, 29, 1, 0);
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 25, {{0, 1}}, 1));
    QuadrelSim::ClearJournal();
    int iValue = 0;
    int iOutput = 0;
    int iError = 0;
    // A 2 x 2 screen needs four members and the list has three, so it is refused before anything
    // is sent. The same three monitors fill the 1 x 3 screen below.
    EXPECT_FALSE(Centre().JoinDecoderBigScreen(a, 0, {2, 2}, {a, b, c}, &iValue, &iOutput, &iError));
    EXPECT_TRUE(QuadrelSim::Journal().empty());
    ASSERT_TRUE(Centre().JoinDecoderBigScreen(a, 0, {1, 3}, {a, b, c}, &iValue, &iOutput, &iError));
    for (const MONITORINFO_ID& id : {a, b, c})
    {
        int iType = 0;
        Monitors().GetMonitorInfo(id)->GetMonitorType(&iType);
        // Type 3 marks a member of a big screen. The main monitor gets it as well, and the
        // output's own record carries the same mark.
        EXPECT_EQ(iType, 3);
    }
    Wallux::CHandle<Wallux::CDecOutput> hOutput;
    m_hDecoder->GetOutputByNo(26, hOutput);
    EXPECT_EQ(hOutput->GetOutputData()->ScreenType, 3);
    EXPECT_TRUE(Centre().RemoveMonitor({a.id, 3}));
}

TEST_F(ControlCentre, ModifyingAScreenBuildsAndRemovesTheCellsThatChange)
{
    Wallux::tagScreenBackGroundData rec;
    Vexmira::CopyFixedText(rec.BackgroundName, "Hall");
    rec.RowNum = 2;
    rec.ColumnNum = 2;
    ASSERT_TRUE(Centre().AddScreen(rec));
    // AddScreen writes the new screen's key into the record passed in; the calls below depend on
    // it.
    ASSERT_GT(rec.LSH, 0);
    std::vector<MONITORINFO_ID> vecIds;
    Monitors().GetMonitorsOfBackGround(rec.LSH, vecIds);
    ASSERT_EQ(vecIds.size(), 4u);
    // The monitor at (0, 1) shows an output, which is let go with it.
    const auto pBound = Monitors().GetMonitorInfo(vecIds[1]);
    Wallux::CHandle<Wallux::CDecOutput> hOutput;
    m_hDecoder->GetOutputByNo(26, hOutput);
    // The binding is set from both ends, the output on the monitor and the cell on the output,
    // because removing the cell has to undo the output's side too.
    pBound->SetOutput(m_iLsh, 26, hOutput->GetOutputData()->LSH, -1);
    hOutput->SetBackGroundPos(rec.LSH, 0, 1);

    // From 2 x 2 to 3 x 1: the cells (0,1) and (1,1) go, (2,0) is built, and (0,0) and (1,0) stay.
    rec.RowNum = 3;
    rec.ColumnNum = 1;
    ASSERT_TRUE(Centre().ModifyScreen(rec));
    std::vector<std::string> vecCells;
    std::vector<MONITORINFO_ID> vecAfter;
    Monitors().GetMonitorsOfBackGround(rec.LSH, vecAfter);
    for (const MONITORINFO_ID& id : vecAfter)
    {
        int iRow = -1;
        int iColumn = -1;
        const auto pInfo = Monitors().GetMonitorInfo(id);
        pInfo->GetRow(&iRow);
        pInfo->GetColumn(&iColumn);
        vecCells.push_back(std::to_string(iRow) + "," + std::to_string(iColumn));
    }
    EXPECT_EQ(vecCells, (std::vector<std::string>{"0,0", "1,0", "2,0"}));
    // The output that was shown at (0,1) belongs to no screen any more, which -1 stands for.
    EXPECT_EQ(hOutput->GetOutputData()->BackGroundLsh, -1);
    Wallux::tagScreenBackGroundData stored;
    ASSERT_TRUE(
        Vexmira::CSingleton<Wallux::CScreenBackGroundMgr>::GetInstance()->FindBackGround(rec.LSH, stored));
    EXPECT_EQ(stored.RowNum, 3);
    EXPECT_EQ(stored.ColumnNum, 1);

    Vexmira::CSingleton<Wallux::CWallRights>::GetInstance()->SetScreenManageRight(false);
    // A real change of size, so the refusal comes from the missing right and not from there being
    // nothing to do.
    rec.RowNum = 1;
    EXPECT_FALSE(Centre().ModifyScreen(rec));
    EXPECT_EQ(LastError(), std::make_pair(0, 4u));
    EXPECT_FALSE(Centre().RemoveScreen(rec.LSH));
}

TEST_F(ControlCentre, SwappingMovesTheBoundOutputToTheEmptyCell)
{
    const MONITORINFO_ID bound = BoundMonitor(m_hDecoder, 25, 0, 0);
    Wallux::tagMonitorCreateData cell;
    cell.OwnerKey = 1;
    cell.Row = 1;
    cell.Column = 2;
    const MONITORINFO_ID empty =
        Vexmira::CSingleton<Wallux::CScreenBuilder>::GetInstance()->BuildMonitor(cell);
    ASSERT_TRUE(Centre().SwapMonitors(bound, empty));
    int iRow = -1;
    int iColumn = -1;
    Monitors().GetMonitorInfo(bound)->GetRow(&iRow);
    Monitors().GetMonitorInfo(bound)->GetColumn(&iColumn);
    // The id stays with its monitor and the cell changes: the bound monitor is now at row 1,
    // column 2. In the output's record XPos holds the row and YPos the column.
    EXPECT_EQ(std::make_pair(iRow, iColumn), std::make_pair(1, 2));
    Wallux::CHandle<Wallux::CDecOutput> hOutput;
    m_hDecoder->GetOutputByNo(25, hOutput);
    EXPECT_EQ(hOutput->GetOutputData()->XPos, 1);
    EXPECT_EQ(hOutput->GetOutputData()->YPos, 2);
}

} // namespace
