// Wall control over the simulated decoders: windows resolved to decoding channels, what each operation
// sends and keeps, and the records it writes back byte for byte.

#include "WallFixture.h"

#include <QImage>

#include <memory>
#include <tuple>

namespace
{

using Wallux::CTvwallCtrl;
using Wallux::MONITORINFO_ID;
using Wallux::tagSlotChannel;

// Each test starts with one simulated decoder and two cameras. It drives the wall through Wall(),
// Centre() or BigScreens(), then checks three places: what the simulated device shows or holds,
// which calls its journal recorded, and what the monitor record keeps.
class WallControl : public WallWorld
{
protected:
    void SetUp() override
    {
        // The base sets up the world first; the decoder and cameras are then added to it.
        WallWorld::SetUp();
        m_hDecoder = WallDecoder("10.1.1.20", 28, &m_iWorldId);
        m_lobby = HostCamera(1, "10.1.1.31", "Lobby");
        m_gate = HostCamera(2, "10.1.1.32", "Gate");
    }

    // The output split into windows with the decoder's channels, and the window selected.
    MONITORINFO_ID Divided(int iOutputNo, int iWindows, int iSelected)
    {
        // Binds a monitor to the output, divides it and selects a window. iSelected counts from 0,
        // and -1 leaves no window selected. The checks are EXPECT because ASSERT cannot be used in
        // a function that returns a value.
        const MONITORINFO_ID id = BoundMonitor(m_hDecoder, iOutputNo);
        int iCode = -1;
        int iChannels = 0;
        EXPECT_TRUE(Centre().SetWindowDivide(id, iWindows, &iCode, &iChannels));
        EXPECT_EQ(iCode, 0);
        Monitors().GetMonitorInfo(id)->SetCurWnd(iSelected);
        return id;
    }

    // One text per window, in window order. It is read from the simulator and not from the wall's
    // own records, so it shows what really reached the device.
    std::vector<std::string> Texts(int iOutputNo) const
    {
        return QuadrelSim::DecoderOutputTexts(m_iWorldId, iOutputNo);
    }

    Wallux::CHandle<Wallux::CDecoder> m_hDecoder;
    int m_iWorldId = -1;
    Wallux::tagStreamData m_lobby;
    Wallux::tagStreamData m_gate;
};

TEST_F(WallControl, TheCameraDecodesOnTheWindowChosenAndTheOutputPictureShowsIt)
{
    const MONITORINFO_ID id = Divided(1, 4, 1);
    int iErr = 0;
    // Window -1 means the selected one, here 1; the next call names window 3 itself. The texts
    // therefore change at index 1 and 3, and the other two stay at "no source".
    ASSERT_TRUE(Wall().MonitorRegionStartShow(id, -1, m_lobby, &iErr));
    ASSERT_TRUE(Wall().MonitorRegionStartShow(id, 3, m_gate, &iErr));
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"no source", "Lobby", "no source", "Gate"}));

    // The output's picture carries the same texts, window by window.
    const std::vector<uint8_t> vecPng = QuadrelSim::RenderDecoderOutput(m_iWorldId, 1);
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(vecPng.data(), static_cast<int>(vecPng.size()), "PNG"));
    // The picture's text keys count windows from 1, so window index 1 is "Window2".
    EXPECT_EQ(picture.text("Window2"), "Lobby");
    EXPECT_EQ(picture.text("Window4"), "Gate");

    const auto pInfo = Monitors().GetMonitorInfo(id);
    // Both variables start with the opposite of the expected value, so a getter that writes
    // nothing is noticed.
    int iShow = 0;
    bool bLoop = true;
    EXPECT_TRUE(pInfo->GetWndShowState(1, &iShow));
    EXPECT_TRUE(pInfo->GetWndLoopFlag(1, &bLoop));
    EXPECT_EQ(iShow, 1);
    EXPECT_FALSE(bLoop);
    // What the monitor keeps of the source names the camera but not its password.
    QDR_DECODE_DEVICE_PART part{};
    ASSERT_TRUE(pInfo->GetDecodeSource(1, reinterpret_cast<uint8_t*>(&part), sizeof(part)));
    EXPECT_STREQ(part.deviceAddress, "10.1.1.31");
    // All 16 bytes are compared, not just the text up to the first zero, so nothing of the
    // password may remain behind a terminator.
    EXPECT_EQ(std::string(part.password, sizeof(part.password)), std::string(16, '\0'));
    // The password must not appear in the recorded arguments of the start calls either.
    for (const auto& entry : Calls("QDR_MatrixStartDynamic_V30"))
        EXPECT_EQ(entry.arguments.find(kCameraPassword), std::string::npos) << entry.arguments;
}

TEST_F(WallControl, AWrongCameraPasswordShowsConnectFailed)
{
    const MONITORINFO_ID id = Divided(1, 1, 0);
    const Wallux::tagStreamData wrong = HostStream(3, {"10.1.1.31", "not-the-password"});
    int iErr = 0;
    // The start succeeds because the decoder accepts the command. That the camera turns the login
    // down shows only in the window's text.
    ASSERT_TRUE(Wall().MonitorRegionStartShow(id, -1, wrong, &iErr));
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"connect failed"}));
}

TEST_F(WallControl, AnUnselectedWindowFailsUnlessTheCallNamesOne)
{
    const MONITORINFO_ID id = Divided(1, 4, -1);
    // With no window selected, an operation that takes no window number has nothing to act on and
    // must fail before it calls the device.
    EXPECT_FALSE(Wall().MonitorRegionEnableShow(id, false));
    EXPECT_FALSE(Wall().SetDecOutputSoundSwitch(id, true));
    EXPECT_TRUE(Calls("QDR_MatrixSetDecChanEnable").empty());
    int iErr = 0;
    // Naming window 3 in the call makes the missing selection irrelevant.
    ASSERT_TRUE(Wall().MonitorRegionStartShow(id, 3, m_lobby, &iErr));
    EXPECT_EQ(Texts(1)[3], "Lobby");
}

TEST_F(WallControl, ARoveWindowWhoseDecoderIsNotLoggedInIsNotLoggedIn)
{
    // A rove window is tied to its decoder by key and carries its own window number, so no output
    // is bound for it.
    Wallux::tagMonitorData data;
    data.DecoderLsh = Data(m_hDecoder).LSH;
    data.WndNo = 2;
    const MONITORINFO_ID rove = Monitors().AddMonitorInfo(4, data);
    // The order matters: logging out first and clearing the journal afterwards means that later
    // counts cover only the calls under test.
    m_hDecoder->Logout();
    QuadrelSim::ClearJournal();
    // The error starts at 0, 0, so the check after the five refusals shows that they left it
    // there.
    Wall().SetErrorCode(5, 0, 0);

    EXPECT_FALSE(Wall().MonitorRegionEnableShow(rove, true));
    EXPECT_FALSE(Wall().MonitorRegionEnableLoopSwitch(rove, true));
    EXPECT_FALSE(Wall().GetMonitorRegionEnableShow(rove));
    EXPECT_FALSE(Wall().SetDecOutputSoundSwitch(rove, true));
    EXPECT_FALSE(Wall().MonitorRegionDiaplayControl(rove, 1));
    // None of the five operations logs the decoder in by itself; only starting a camera does, as
    // the next part shows.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_Login_V30"), 0);
    EXPECT_EQ(LastError(), std::make_pair(0, 0u));

    // A login that fails answers -2; starting a camera otherwise logs the decoder in, and the rove
    // window's number is the channel.
    int iErr = 0;
    // Only the next login fails. The same start repeated below finds a working login and succeeds.
    QuadrelSim::FailNext("QDR_Login_V30", QDR_ERR_CONNECT);
    EXPECT_FALSE(Wall().MonitorRegionStartShow(rove, -1, m_lobby, &iErr));
    EXPECT_EQ(iErr, -2);
    EXPECT_EQ(LastError(), std::make_pair(0, 1u));
    QuadrelSim::ClearJournal();
    EXPECT_TRUE(Wall().MonitorRegionStartShow(rove, -1, m_lobby, &iErr));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_Login_V30"), 1);
    ASSERT_EQ(Calls("QDR_MatrixStartDynamic_V30").size(), 1u);
    // The comma belongs to the pattern: without it, channel 20 would match as well.
    EXPECT_NE(Calls("QDR_MatrixStartDynamic_V30")[0].arguments.find("channel=2,"), std::string::npos);
}

TEST_F(WallControl, OutputConfigurationWritesModesAndChannelsPerWindow)
{
    // One row is a number of window and channel pairs, the mode asked for, and what the record
    // must hold. Modes 0, 4 and 9 are written as given, while 3 and 7 become 1. The number of
    // pairs need not equal the mode: 8 pairs go with mode 9.
    struct Case
    {
        int iPairs;
        int iMode;
        uint32_t uWrittenMode;
        uint8_t byResolution;
    };
    // Decoding resolution 1 of the record: windows decode at code 2, none at window mode 0.
    for (const Case& c :
         {Case{4, 4, 4, 2}, Case{1, 3, 1, 2}, Case{0, 0, 0, 0}, Case{8, 9, 9, 2}, Case{2, 7, 1, 2}})
    {
        SCOPED_TRACE(c.iMode);
        // Each pair is a slot and a channel; the channels run from 1, so four pairs give 1, 2, 3
        // and 4.
        std::vector<tagSlotChannel> vecPairs;
        for (int i = 0; i < c.iPairs; ++i)
            vecPairs.push_back({0, 1 + i});
        ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 2, vecPairs, c.iMode));
        const QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(m_iWorldId, 2);
        EXPECT_EQ(cfg.windowMode, c.uWrittenMode);
        // All 36 entries are checked, not only the used ones. The cases share output 2, so after
        // four pairs the case with one pair must also set entries 1 to 3 back to 0.
        for (int i = 0; i < 36; ++i)
        {
            EXPECT_EQ(cfg.joinChannels[i], i < c.iPairs ? 1 + i : 0) << i;
            EXPECT_EQ(cfg.decodeResolutions[i], i < c.iPairs ? c.byResolution : 0) << i;
        }
    }
}

TEST_F(WallControl, TooManyPairsAreRefusedAndNothingIsSent)
{
    QuadrelSim::ClearJournal();
    // The record has 36 channel entries, so 37 pairs are one too many. The whole request is
    // refused; it is not shortened to fit.
    const std::vector<tagSlotChannel> vecPairs(37, tagSlotChannel{0, 1});
    EXPECT_FALSE(Wall().SetDecoderOutputConfig(m_hDecoder, 2, vecPairs, 16));
    EXPECT_EQ(LastError(), std::make_pair(0, 3u));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixSetDisplayCfg_V41"), 0);
}

TEST_F(WallControl, AnUnsetVideoFormatFollowsTheLanguage)
{
    // A format of 0 counts as unset: language 1 then gives 2, and languages 0 and 5 give 1. A
    // format already set is kept whatever the language, as 1 with language 1 and 2 with language 0
    // show.
    struct Case
    {
        int iLanguage;
        uint8_t byPreset;
        uint8_t byExpected;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{5, 0, 1}, Case{1, 1, 1}, Case{0, 2, 2}})
    {
        SCOPED_TRACE(testing::Message() << c.iLanguage << "/" << int(c.byPreset));
        QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(m_iWorldId, 1);
        // The starting format is written straight to the device, because the configuration under
        // test begins from what the device holds.
        cfg.videoFormat = c.byPreset;
        ASSERT_TRUE(QDR_MatrixSetDisplayCfg_V41(m_hDecoder->GetUserID(), 1, &cfg));
        Wallux::SetClientLanguageProperty(c.iLanguage);
        ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 1, {{0, 1}}, 1));
        EXPECT_EQ(Display(m_iWorldId, 1).videoFormat, c.byExpected);
    }
}

TEST_F(WallControl, ABncOutputKeepsResolutionZeroAndTheWallPositionFormSetsTheDefault)
{
    int iBncWorld = -1;
    const auto hBnc = WallDecoder("10.1.1.21", 27, &iBncWorld);
    QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(iBncWorld, 9);
    cfg.resolution = 0;
    ASSERT_TRUE(QDR_MatrixSetDisplayCfg_V41(hBnc->GetUserID(), 9, &cfg));
    // Resolution 0 is kept when this decoder's output is configured by pairs. The form used
    // further down, which takes a monitor, replaces a 0 with the default resolution.
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(hBnc, 9, {{0, 1}}, 1));
    EXPECT_EQ(Display(iBncWorld, 9).resolution, 0u);

    int iWallWorld = -1;
    const auto hWall = WallDecoder("10.1.1.22", 706, &iWallWorld);
    cfg = Display(iWallWorld, 25);
    cfg.resolution = 0;
    ASSERT_TRUE(QDR_MatrixSetDisplayCfg_V41(hWall->GetUserID(), 25, &cfg));
    // The monitor stands at row 1, column 2; these two numbers are what the wall position below is
    // worked out from.
    const MONITORINFO_ID id = BoundMonitor(hWall, 25, 1, 2);
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(id, hWall, 25, true));
    EXPECT_EQ(Display(iWallWorld, 25).resolution, CTvwallCtrl::DEFAULT_RESOLUTION);
    // The output stands at its cell of the wall grid.
    uint32_t uOutput = 25;
    uint32_t uStatus = 1;
    QDR_OUTPUT_WALL_POS pos{};
    // The position is read back from the device for one output: its number goes in as a 4-byte
    // value, and one status and one position come out.
    ASSERT_TRUE(QDR_GetDeviceConfig(hWall->GetUserID(), QDR_GET_OUTPUT_SPLICE, 1, &uOutput, 4, &uStatus, &pos,
                                    sizeof(pos)));
    EXPECT_EQ(pos.enable, 1);
    // A grid cell is 128 units wide and high, so column 2 lies at 256 and row 1 at 128.
    EXPECT_EQ(pos.column, 2 * 128);
    EXPECT_EQ(pos.row, 1 * 128);
}

TEST_F(WallControl, AChannelBelowTheFirstHasNoDecodingResource)
{
    // Channel 0 is accepted in the output record, but channels count from 1. The window thus has
    // no channel to decode on, which comes out only when a camera is started: -1, error 2 and no
    // call to the device.
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 1, {{0, 0}}, 1));
    const MONITORINFO_ID id = BoundMonitor(m_hDecoder, 1);
    Monitors().GetMonitorInfo(id)->SetCurWnd(0);
    int iErr = 0;
    EXPECT_FALSE(Wall().MonitorRegionStartShow(id, -1, m_lobby, &iErr));
    EXPECT_EQ(iErr, -1);
    EXPECT_EQ(LastError(), std::make_pair(0, 2u));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixStartDynamic_V30"), 0);
}

TEST_F(WallControl, AWindowOfAnotherBoardGoesThroughThatBoardsLogin)
{
    // Two boards of matrix 5, in slots 1 and 2; slot 2 decodes window 0 of the first board's output.
    int iFirstWorld = -1;
    AddWorld(DecoderSetup("10.1.2.2", 131, ""));
    iFirstWorld = AddWorld(DecoderSetup("10.1.2.1", 131, ""));
    // Both records carry matrix key 5 and differ in slot number. That is how a pair naming slot 2
    // leads from the first board to the second.
    Wallux::tagDecoderData second = Record("board 2", "10.1.2.2");
    second.SubSysType = 131;
    second.Lsh_Matrix = 5;
    second.SlotNum = 2;
    const auto hSecond = Add(second);
    Wallux::tagDecoderData first = Record("board 1", "10.1.2.1");
    first.SubSysType = 131;
    first.Lsh_Matrix = 5;
    first.SlotNum = 1;
    const auto hFirst = Add(first);
    ASSERT_TRUE(hFirst->Login());
    ASSERT_EQ(hFirst->GetDecoderKind(), 8);
    // The second board is logged out on purpose, so the start below has to log it in itself.
    hSecond->Logout();
    const int iOutput = hFirst->GetOutputAt(0)->GetOutputData()->OutputNo;
    // The output belongs to the board in slot 1, while the pair hands its window 0 to a channel of
    // the board in slot 2.
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(hFirst, iOutput, {{2, hFirst->GetFirstChannelNo()}}, 1));
    const MONITORINFO_ID id = BoundMonitor(hFirst, iOutput);
    Monitors().GetMonitorInfo(id)->SetCurWnd(0);
    int iErr = 0;
    ASSERT_TRUE(Wall().MonitorRegionStartShow(id, -1, m_lobby, &iErr));
    ASSERT_TRUE(hSecond->IsLoggedIn());
    const auto vecStarts = Calls("QDR_MatrixStartDynamic_V30");
    ASSERT_EQ(vecStarts.size(), 1u);
    // The user id is read after the start, since the login happens during it. Finding the second
    // board's id in the call proves that the command did not go through the first board, which
    // owns the output.
    EXPECT_NE(vecStarts[0].arguments.find("userId=" + std::to_string(hSecond->GetUserID()) + ","),
              std::string::npos);
    (void)iFirstWorld;
}

TEST_F(WallControl, SoundOffForWindowTwoWritesWindowThree)
{
    // The wall counts windows from 0 and the device record from 1, so selected window 2 is audio
    // window 3.
    const MONITORINFO_ID id = Divided(1, 4, 2);
    ASSERT_TRUE(Wall().SetDecOutputSoundSwitch(id, true));
    EXPECT_TRUE(Wall().GetDecOutputSoundSwitch(id));
    ASSERT_TRUE(Wall().SetDecOutputSoundSwitch(id, false));
    const QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(m_iWorldId, 1);
    EXPECT_EQ(cfg.audioOn, 0);
    // Switching off clears the flag but still writes the window number, so both fields must be
    // right.
    EXPECT_EQ(cfg.audioWindow, 3);
    EXPECT_FALSE(Wall().GetDecOutputSoundSwitch(id));
    bool bSound = true;
    Monitors().GetMonitorInfo(id)->GetWndSound(2, &bSound);
    EXPECT_FALSE(bSound);
}

TEST_F(WallControl, ALogoOverTheLimitIsRefusedBeforeTheDevice)
{
    const MONITORINFO_ID id = Divided(1, 1, 0);
    // One byte over the limit, starting with the two letters that open a bitmap file, so that the
    // size is what gets it refused.
    std::vector<uint8_t> vecPicture(CTvwallCtrl::MAX_LOGO_SIZE + 1, 0x5a);
    vecPicture[0] = 'B';
    vecPicture[1] = 'M';
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(
        Wall().MonitorUpdateLogo(id, 10, 10, false, CTvwallCtrl::MAX_LOGO_SIZE + 1, vecPicture.data()));
    // A negative position is refused even for a small picture.
    EXPECT_FALSE(Wall().MonitorUpdateLogo(id, -1, 10, false, 100, vecPicture.data()));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_UploadLogo"), 0);
    // The limit itself is allowed: exactly MAX_LOGO_SIZE bytes pass. This is the one upload the
    // count below expects, since the two refused calls sent nothing.
    EXPECT_TRUE(Wall().MonitorUpdateLogo(id, 10, 10, true, CTvwallCtrl::MAX_LOGO_SIZE, vecPicture.data()));
    EXPECT_TRUE(Wall().MonitorLogoSwitch(id, 1));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_UploadLogo"), 1);
}

TEST_F(WallControl, AnAddressThatDoesNotFitIsRefusedNotCut)
{
    const MONITORINFO_ID id = Divided(1, 1, 0);
    for (const std::string& strAddress :
         {std::string("fd00:1:2:3:4:5:6:31"), std::string("192.168.100.1000")})
    {
        SCOPED_TRACE(strAddress);
        // Reset in each pass, so that error 3 comes from this address and not from the one before.
        Wall().SetErrorCode(5, 0, 0);
        const Wallux::tagStreamData stream = HostStream(4, {strAddress, kCameraPassword});
        int iErr = 0;
        EXPECT_FALSE(Wall().MonitorRegionStartShow(id, -1, stream, &iErr));
        EXPECT_EQ(LastError(), std::make_pair(0, 3u));
    }
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixStartDynamic_V30"), 0);
}

TEST_F(WallControl, ALoopOfNoCameraIsRefusedAndNothingIsSent)
{
    const MONITORINFO_ID id = Divided(1, 1, 0);
    QuadrelSim::ClearJournal();
    Wall().SetErrorCode(5, 0, 0);
    // The empty list is caught before the device is called, and the window's loop switch stays
    // off.
    EXPECT_FALSE(Wall().MonitorRegionSetLoopDecChanInfo(id, {}));
    EXPECT_EQ(LastError(), std::make_pair(0, 3u));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_MatrixSetLoopDecChanInfo_V30"), 0);
    EXPECT_FALSE(Wall().GetMonitorRegionEnableLoopSwitch(id));
}

TEST_F(WallControl, ALoopTakesTheFirstSixtyFourCamerasAndKeepsNoPassword)
{
    const MONITORINFO_ID id = Divided(1, 1, 0);
    std::vector<Wallux::tagStreamData> vecStreams;
    // 65 cameras for 64 entries. Camera i gets channel 1 + i, so each entry shows which camera it
    // came from.
    for (int i = 0; i < 65; ++i)
        vecStreams.push_back(
            HostStream(10 + i, {"10.1.1.31", kCameraPassword, 0, static_cast<uint8_t>(1 + i)}));
    ASSERT_TRUE(Wall().MonitorRegionSetLoopDecChanInfo(id, vecStreams));
    auto pList = std::make_unique<QDR_MATRIX_LOOP_LIST>();
    ASSERT_TRUE(Wall().GetMonitorRegionLoopDecChanInfo(id, pList.get()));
    EXPECT_EQ(pList->cycleTime, 20u);
    EXPECT_EQ(pList->entries[63].inUse, 1u);
    // Entry 63 holds channel 64, the 64th camera. The one with channel 65 is left out, and the
    // call still succeeds.
    EXPECT_EQ(pList->entries[63].device.channel, 64);
    EXPECT_TRUE(Wall().GetMonitorRegionEnableLoopSwitch(id));

    const auto pInfo = Monitors().GetMonitorInfo(id);
    std::vector<uint8_t> vecKept;
    ASSERT_TRUE(pInfo->GetLoopSource(0, vecKept));
    // The size must match before the copy below reads that many bytes out of the vector.
    ASSERT_EQ(vecKept.size(), sizeof(QDR_MATRIX_LOOP_LIST));
    QDR_MATRIX_LOOP_LIST kept;
    std::memcpy(&kept, vecKept.data(), sizeof(kept));
    // Every kept entry is checked over all 16 password bytes; the address, by contrast, has to
    // remain.
    for (const QDR_MATRIX_LOOP_ENTRY& entry : kept.entries)
        EXPECT_EQ(std::string(entry.device.password, 16), std::string(16, '\0'));
    EXPECT_STREQ(kept.entries[0].device.deviceAddress, "10.1.1.31");
    int iLoop = 0;
    pInfo->GetWndLoopState(0, &iLoop);
    EXPECT_EQ(iLoop, 1);

    // Setting a loop switches it on by itself, so the test ends by switching it off and reading
    // the switch again.
    ASSERT_TRUE(Wall().MonitorRegionEnableLoopSwitch(id, false));
    EXPECT_FALSE(Wall().GetMonitorRegionEnableLoopSwitch(id));
}

// The output dialog belongs to screen management: its right reads and stores the output's settings, the
// wall operator's right alone neither.
TEST_F(WallControl, TheOutputsSettingsAskTheScreenManagementRightAlone)
{
    auto& rights = *Vexmira::CSingleton<Wallux::CWallRights>::GetInstance();
    rights.SetTVWallRight(false);
    int iVideo = 0;
    int iResolution = 0;
    int iFormat = 0;
    // The resolution and format read here are passed back in the next call, so that call asks only
    // for a new name and video value.
    EXPECT_TRUE(Wall().GetDecOutputConfig(m_hDecoder, 1, &iVideo, &iResolution, &iFormat));
    EXPECT_TRUE(Wall().ModifyDecoderOutput(m_hDecoder, 1, "Left", 2, iResolution, iFormat));
    rights.SetTVWallRight(true);
    // The two rights are now the other way round: the wall right is on and the screen management
    // right is off.
    rights.SetScreenManageRight(false);
    QuadrelSim::ClearJournal();
    EXPECT_FALSE(Wall().GetDecOutputConfig(m_hDecoder, 1, &iVideo, &iResolution, &iFormat));
    EXPECT_EQ(LastError(), std::make_pair(0, 4u));
    EXPECT_FALSE(Wall().ModifyDecoderOutput(m_hDecoder, 1, "Right", 2, iResolution, iFormat));
    EXPECT_EQ(LastError(), std::make_pair(0, 4u));
    // The whole journal must be empty: the right is checked before the device is even read.
    EXPECT_TRUE(QuadrelSim::Journal().empty());
}

TEST_F(WallControl, WithoutTheWallRightNothingIsSent)
{
    // The window is divided while the right is still there, since dividing needs it too, as the
    // refusal further down shows.
    const MONITORINFO_ID id = Divided(1, 4, 0);
    Vexmira::CSingleton<Wallux::CWallRights>::GetInstance()->SetTVWallRight(false);
    // The preparation above has already talked to the device; only calls made from here on count.
    QuadrelSim::ClearJournal();
    int iErr = 0;
    EXPECT_FALSE(Wall().MonitorRegionStartShow(id, -1, m_lobby, &iErr));
    EXPECT_EQ(LastError(), std::make_pair(0, 4u));
    EXPECT_FALSE(Wall().SetDecoderOutputConfig(m_hDecoder, 1, {{0, 1}}, 1));
    EXPECT_FALSE(Wall().MonitorLogoSwitch(id, 1));
    EXPECT_FALSE(BigScreens().SetDecoderSceneControl(Data(m_hDecoder).LSH, 1, 4));
    int iCode = -1;
    EXPECT_FALSE(Centre().SetWindowDivide(id, 1, &iCode, nullptr));
    EXPECT_EQ(LastError(), std::make_pair(0, 4u));
    EXPECT_TRUE(QuadrelSim::Journal().empty());
}

TEST_F(WallControl, TheDecodeStateOfAWindowAndItsUsage)
{
    const MONITORINFO_ID id = Divided(2, 4, 1);
    int iChannel = -1;
    int iWnd = -1;
    int iIndex = -1;
    int iKind = -1;
    ASSERT_TRUE(Wall().GetMonitorDecodeInfo(id, m_hDecoder, &iChannel, &iWnd, &iIndex, &iKind));
    // Every output of this series may use every channel: the four go in channel order.
    EXPECT_EQ(iChannel, 2);
    EXPECT_EQ(iWnd, 1);
    EXPECT_EQ(iKind, 1);
    EXPECT_EQ(iIndex, 1);
    QDR_DECODER_STATUS_V41 status{};
    EXPECT_TRUE(Wall().GetDecoderStatus(m_hDecoder, &status));
    // The status is still delivered when this one device call fails, so a failure here must not
    // reach the caller.
    QuadrelSim::FailNext("QDR_MatrixGetDeviceStatus_V41", QDR_ERR_CONNECT);
    EXPECT_TRUE(Wall().GetDecoderStatus(m_hDecoder, &status));
}

TEST_F(WallControl, TheOutputDialogsFieldsAndTheWindowUsage)
{
    // An output needs a name: an empty one is refused with error 3, before the valid values are
    // tried.
    EXPECT_FALSE(Wall().ModifyDecoderOutput(m_hDecoder, 2, "", 1, 0, 0));
    EXPECT_EQ(LastError(), std::make_pair(0, 3u));
    ASSERT_TRUE(Wall().ModifyDecoderOutput(m_hDecoder, 2, "North wall", 1, 67207228, 3));
    int iVideo = 0;
    int iResolution = 0;
    int iDisplay = 0;
    ASSERT_TRUE(Wall().GetDecOutputConfig(m_hDecoder, 2, &iVideo, &iResolution, &iDisplay));
    EXPECT_EQ(std::make_tuple(iVideo, iResolution, iDisplay), std::make_tuple(1, 67207228, 3));
    Wallux::CHandle<Wallux::CDecOutput> hOutput;
    ASSERT_TRUE(m_hDecoder->GetOutputByNo(2, hOutput));
    // The new name must also appear in the decoder's own output record.
    EXPECT_STREQ(hOutput->GetOutputData()->Name, "North wall");

    // Usage 1 and 2 of the frame are stored as 0 and 2, 3 as 1, anything else as 0.
    const MONITORINFO_ID id = Divided(2, 4, 0);
    const int iOutputLsh = hOutput->GetOutputData()->LSH;
    // Only regions 1 and 2 of this output get a row. Region 3 is left without one for the refusal
    // at the end.
    ASSERT_TRUE(Wallux::GetResourceSysDatabase()->Exec(
        "INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, Usage) VALUES "
        "(?, 1, 'r1', 0), (?, 2, 'r2', 0);",
        {iOutputLsh, iOutputLsh}));
    // Reads the stored number straight from the table, so the check does not depend on the wall
    // converting it back.
    const auto usage = [&](int iRegion)
    {
        return std::stoi(Scalar("SELECT Usage FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = " +
                                std::to_string(iOutputLsh) + " AND RegionNo = " + std::to_string(iRegion) +
                                ";"));
    };
    for (const auto& [iUsage, iStored] : std::vector<std::pair<int, int>>{{3, 1}, {2, 2}, {7, 0}, {1, 0}})
    {
        SCOPED_TRACE(iUsage);
        ASSERT_TRUE(Wall().SetMonitorRegionUsage(id, 1, iUsage));
        EXPECT_EQ(usage(1), iStored);
    }
    // The output has four windows, but region 3 has no row in the table, so there is nothing to
    // update and the call fails with error 3.
    EXPECT_FALSE(Wall().SetMonitorRegionUsage(id, 3, 2));
    EXPECT_EQ(LastError(), std::make_pair(0, 3u));
}

TEST_F(WallControl, DisplayControlEnlargesTheSelectedWindow)
{
    const MONITORINFO_ID id = Divided(1, 4, 1);
    int iErr = 0;
    ASSERT_TRUE(Wall().MonitorRegionStartShow(id, -1, m_lobby, &iErr));
    ASSERT_TRUE(Wall().MonitorRegionDiaplayControl(id, QDR_DISPLAY_ENLARGE));
    // Enlarged, the selected window is the only one the output shows, so there is one text instead
    // of four. Restoring brings back all four.
    EXPECT_EQ(Texts(1), std::vector<std::string>{"Lobby"});
    ASSERT_TRUE(Wall().MonitorRegionDiaplayControl(id, QDR_DISPLAY_RESTORE));
    EXPECT_EQ(Texts(1).size(), 4u);
}

// Records the wall writes back: only the fields the operation owns change.
using WallRecordRoundTrip = WallControl;

TEST_F(WallRecordRoundTrip, OutputConfigurationChangesOnlyItsOwnBytes)
{
    // The record is first filled with values that stand out, so that a byte the wall overwrites or
    // clears by mistake shows in the comparison.
    QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(m_iWorldId, 2);
    cfg.audioOn = 1;
    cfg.audioWindow = 2;
    cfg.displayFormat = 7;
    cfg.videoFormat = 0;
    cfg.resolution = 0;
    std::fill(std::begin(cfg.reserved1), std::end(cfg.reserved1), 0x11);
    std::fill(std::begin(cfg.reserved2), std::end(cfg.reserved2), 0x22);
    std::fill(std::begin(cfg.joinChannels), std::end(cfg.joinChannels), 7);
    ASSERT_TRUE(QDR_MatrixSetDisplayCfg_V41(m_hDecoder->GetUserID(), 2, &cfg));
    // Taken after the record was stored, so the comparison starts from the device's own bytes and
    // not from the local structure.
    const std::vector<uint8_t> vecBefore = QuadrelSim::PeekDisplayCfg(m_iWorldId, 2);

    ASSERT_TRUE(Wall().SetDecoderOutputConfig(m_hDecoder, 2, {{0, 5}, {0, 6}}, 4));
    const std::vector<uint8_t> vecAfter = QuadrelSim::PeekDisplayCfg(m_iWorldId, 2);
    ASSERT_EQ(vecAfter.size(), vecBefore.size());
    // The byte ranges the configuration may change. Bytes 16 to 51, for example, are the 36
    // channel entries. Any byte outside these ranges must stay as it was, among them the sound
    // settings and the filled reserved fields. The offsets follow the record's layout and have to
    // move with it.
    const auto owned = [](size_t i)
    { return i == 7 || (i >= 8 && i < 16) || (i >= 16 && i < 52) || (i >= 56 && i < 128); };
    for (size_t i = 0; i < vecAfter.size(); ++i)
    {
        if (!owned(i))
            EXPECT_EQ(vecAfter[i], vecBefore[i]) << "byte " << i;
    }
    // The unset video format became 1. Byte 12 is the low byte of window mode 4, byte 16 is the
    // first channel, and byte 18, the third entry, went from 7 to 0 because only two pairs were
    // given.
    EXPECT_EQ(vecAfter[7], 1);
    EXPECT_EQ(vecAfter[12], 4);
    EXPECT_EQ(vecAfter[16], 5);
    EXPECT_EQ(vecAfter[18], 0);
}

TEST_F(WallRecordRoundTrip, AJoinRecordStoredReadsBackEqual)
{
    QDR_JOIN_CFG join{};
    join.size = sizeof(join);
    join.enable = 1;
    join.rowColumn[0] = 1;
    join.rowColumn[1] = 2;
    join.mainSlot = 3;
    join.videoFormat = 2;
    join.resolution = 67207228;
    join.members[0] = {1, 0, 1, {}};
    join.members[1] = {2, 0, 2, {}};
    // The call gets a pointer to join that it could write through, so the comparison uses a copy
    // made beforehand.
    const QDR_JOIN_CFG stored = join;
    ASSERT_TRUE(BigScreens().ModifyDecoderScreenInfo(Data(m_hDecoder).LSH, 0, &join));
    QDR_JOIN_CFG back{};
    ASSERT_TRUE(BigScreens().GetJoinScreenInfo(Data(m_hDecoder).LSH, 0, &back));
    // The device fills in its main display; everything else comes back as stored.
    EXPECT_EQ(back.mainDisplay, 1);
    // Once the field filled in by the device is set back, the two records can be compared byte for
    // byte.
    back.mainDisplay = stored.mainDisplay;
    EXPECT_EQ(std::memcmp(&back, &stored, sizeof(back)), 0);
}

TEST_F(WallRecordRoundTrip, MovingARoveWindowTouchesOneEntry)
{
    const int iLsh = Data(m_hDecoder).LSH;
    ASSERT_TRUE(BigScreens().OpenRoveWindow(iLsh, 1, 1, 1, {0, 0, 100, 100}, {0, 0, 480, 240}, 7));
    ASSERT_TRUE(BigScreens().OpenRoveWindow(iLsh, 1, 2, 2, {50, 50, 100, 100}, {0, 0, 480, 240}, 7));
    // The snapshot is taken with both windows open, so the only difference afterwards is the move.
    QDR_ALL_WINDOWS_CFG before{};
    ASSERT_TRUE(BigScreens().GetDecodeRoveScreenInfo(iLsh, 1, &before));
    ASSERT_TRUE(BigScreens().MoveRoveWindow(iLsh, 1, 2, {200, 20, 120, 90}, {0, 0, 480, 240}, 7));
    QDR_ALL_WINDOWS_CFG after{};
    ASSERT_TRUE(BigScreens().GetDecodeRoveScreenInfo(iLsh, 1, &after));
    int iChanged = 0;
    // Compares all 32 entries, so a change to any other window, open or not, would raise the count
    // above 1.
    for (int i = 0; i < 32; ++i)
        iChanged += std::memcmp(&before.windows[i], &after.windows[i], sizeof(QDR_ROVE_WINDOW)) != 0 ? 1 : 0;
    EXPECT_EQ(iChanged, 1);
    // Window numbers count from 1 and entries from 0: window 2 is entry 1. It has moved to x 200
    // and kept its layer, while window 1 stays at x 0.
    EXPECT_EQ(after.windows[1].x, 200);
    EXPECT_EQ(after.windows[1].layerIdx, 2);
    EXPECT_EQ(after.windows[0].x, 0);

    // Clearing layer 1 closes the window on that layer only: entry 0 is no longer open, and the
    // window on layer 2 still is.
    ASSERT_TRUE(BigScreens().ClearRoveWindowByLayerIdex(iLsh, 1, 1, 7));
    ASSERT_TRUE(BigScreens().GetDecodeRoveScreenInfo(iLsh, 1, &after));
    EXPECT_EQ(after.windows[0].open, 0);
    EXPECT_EQ(after.windows[1].open, 1);
}

} // namespace
