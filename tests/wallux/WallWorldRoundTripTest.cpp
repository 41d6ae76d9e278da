// The world's matrices as the library sees them: their abilities against the golden answers, joins
// stored and read back, the join information that follows what the boards show, hostile answers.

#include "WallFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace
{

using Wallux::tagSlotChannel;

// The answers lie in sub-folders, so "201/544.hex" below resolves under this folder whatever
// directory the test is started from.
const std::filesystem::path kGolden = std::filesystem::path(VX_SOURCE_DIR) / "tests/fixtures/decoder/golden";

// Binary mode keeps every byte as stored, so two files compare exactly. A file that cannot be
// opened gives an empty string; for the golden files the size assertions in the ability test then
// fail.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Turns a hex dump into bytes. The first word of each line is dropped and each later word is read
// in base 16, so the line "0010 0a ff" gives 10 and 255. A word that does not start as a hex
// number makes std::stoul throw.
std::vector<uint8_t> HexToBytes(const std::string& text)
{
    std::vector<uint8_t> bytes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::string word;
        // Takes the line's leading word out of the way. On a blank line this read fails, and so
        // does the loop's, so nothing is added.
        words >> word;
        while (words >> word)
            bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
    }
    return bytes;
}

// Reads the matrix's current answer into a zeroed record. A failed call is recorded with EXPECT,
// because ASSERT cannot be used in a function that returns a value, and the caller still gets the
// record.
QDR_MATRIX_JOIN_INFO_V40 JoinInfo(int32_t iLogin)
{
    QDR_MATRIX_JOIN_INFO_V40 info{};
    info.size = sizeof(info);
    EXPECT_TRUE(QDR_MatrixGetSubDecSystemJoinInfo_V40(iLogin, &info));
    return info;
}

class WallWorldRoundTrip : public WallWorld
{
protected:
    // What the join information must say of board s's resource r, from the boards' display
    // configurations in the world.
    static QDR_MATRIX_JOIN_RESOURCE Expected(const tagWallMatrix& matrix, int iSlot, int iResource)
    {
        // Boards, outputs and windows are searched in ascending order and the first match wins.
        // Slots, channels and windows count from 1 but iResource from 0: once board 1's output 1
        // shows {3, 4} in its third window, slot 3 with resource 3 gives in use, user slot 1,
        // display 1, window 3.
        for (size_t b = 0; b < matrix.Boards.size(); ++b)
        {
            std::vector<Wallux::CHandle<Wallux::CDecOutput>> vecOutputs;
            matrix.Boards[b]->GetOutputs(vecOutputs);
            for (const auto& hOutput : vecOutputs)
            {
                const int iNo = hOutput->GetOutputData()->OutputNo;
                const QDR_MATRIX_DISPLAY_CFG_V41 cfg = Display(matrix.BoardWorldIds[b], iNo);
                // Only the windows of the current division count, and at most 36 are read whatever
                // windowMode says.
                for (uint32_t w = 0; w < std::min<uint32_t>(cfg.windowMode, 36); ++w)
                {
                    if (cfg.joinSlots[w] == iSlot && cfg.joinChannels[w] == iResource + 1)
                        return {1,
                                static_cast<uint8_t>(b + 1),
                                static_cast<uint8_t>(iNo),
                                static_cast<uint8_t>(w + 1),
                                {}};
                }
            }
        }
        // No window shows the resource: all fields are zero, which includes inUse.
        return {};
    }
};

TEST_F(WallWorldRoundTrip, MatrixAndCardAbilitiesEqualTheirGoldenAnswers)
{
    QTemporaryDir temp(QDir::tempPath() + "/vx wall golden XXXXXX");
    ASSERT_TRUE(temp.isValid());
    QProcess dump;
    // The arguments go to the program as a list without a shell, so the spaces in the temporary
    // folder's name need no quoting.
    dump.start(QString::fromStdString(std::string(VX_BINARY_DIR) + "/bin/vx_quadrel_dump_abilities"),
               {"--decoders", temp.path()});
    // The exit code and the files mean something only once the program has ended.
    ASSERT_TRUE(dump.waitForFinished(TimeLimit(60000)));
    ASSERT_EQ(0, dump.exitCode()) << dump.readAllStandardError().toStdString();
    const std::filesystem::path out = temp.path().toStdString();
    for (const char* file : {"201/544.hex", "300/560.hex", "201/624.hex"})
        EXPECT_EQ(ReadText(kGolden / file), ReadText(out / file)) << file;

    // The card ability 544 agrees with 624: the same cards, channels numbered on from the base.
    const std::vector<uint8_t> cards = HexToBytes(ReadText(kGolden / "201/544.hex"));
    const std::vector<uint8_t> card624 = HexToBytes(ReadText(kGolden / "201/624.hex"));
    // The loops below index the raw bytes by fixed offsets, so a wrong size must stop the test
    // here.
    ASSERT_EQ(cards.size(), 1032u);
    ASSERT_EQ(card624.size(), 4032u);
    EXPECT_EQ(cards[4], card624[4]);
    EXPECT_EQ(cards[5], card624[5]);
    // Running sum of the channel counts in e[1]. Were the first two cards to have 4 channels each,
    // they would start at 0 and 4 and a third at 8.
    int iFirst = 0;
    for (size_t i = 0; i < cards[4]; ++i)
    {
        // Both answers have an 8-byte head, but their card records are 160 and 660 bytes long:
        // card 1 starts at byte 168 here and at byte 668 in the other.
        const uint8_t* e = cards.data() + 8 + 160 * i;
        const uint8_t* f = card624.data() + 8 + 660 * i;
        EXPECT_EQ(e[0], f[0]);
        EXPECT_EQ(e[1], f[1]);
        EXPECT_EQ(e[2], f[2]);
        EXPECT_EQ(e[3], iFirst);
        EXPECT_EQ(e[4], f[4]);
        iFirst += e[1];
    }
    // The matrix: four big screens, boards in slots 1 to 5, the last an HD board.
    const std::vector<uint8_t> matrix = HexToBytes(ReadText(kGolden / "300/560.hex"));
    ASSERT_EQ(matrix.size(), 25624u);
    EXPECT_EQ(matrix[11], 4);
    for (size_t i = 0; i < 5; ++i)
    {
        // Board records of 208 bytes follow a 24-byte head, so the fifth starts at 24 + 4 * 208 =
        // 856.
        const uint8_t* e = matrix.data() + 24 + 208 * i;
        EXPECT_EQ(e[0], 1);
        EXPECT_EQ(e[1], 4);
        EXPECT_EQ(e[3], i + 1);
        // Bytes 9 and 10 trade their values on the HD board, the record with index 4.
        EXPECT_EQ(e[9], i == 4 ? 0 : 1);
        EXPECT_EQ(e[10], i == 4 ? 1 : 0);
    }
    // The sixth record, at byte 1064, has a first byte of 0: no board follows the five.
    EXPECT_EQ(matrix[24 + 208 * 5], 0);
}

TEST_F(WallWorldRoundTrip, AMatrixJoinReadsBackAsStoredButForItsMainDisplay)
{
    const tagWallMatrix matrix = WallMatrix(51, "10.6.1", 5);
    const int32_t iLogin = matrix.Matrix->GetUserID();
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(51);
    for (int iScreen = 0; iScreen < 4; ++iScreen)
    {
        // Random bytes fill the whole record, fields without a name in this test included, so the
        // memcmp below notices any byte the matrix drops or changes. The fields that must be valid
        // are set after the fill, which would otherwise overwrite them.
        QDR_JOIN_CFG join{};
        auto* p = reinterpret_cast<uint8_t*>(&join);
        for (size_t i = 0; i < sizeof(join); ++i)
            p[i] = static_cast<uint8_t>(random());
        join.size = sizeof(join);
        join.enable = 1;
        // One member, an output of its own board; the other entries name none.
        for (QDR_JOIN_MEMBER& member : join.members)
            member.position = 255;
        join.members[0].position = 1;
        // Each screen takes output 1 of a different board, slots 1 to 4, because no two joins may
        // share an output.
        join.members[0].slot = static_cast<uint8_t>(iScreen + 1);
        join.members[0].outputNo = 1;
        ASSERT_TRUE(QDR_SetDVRConfig(iLogin, QDR_SET_JOIN_CFG, iScreen, &join, sizeof(join)));
        QDR_JOIN_CFG back{};
        back.size = sizeof(back);
        ASSERT_TRUE(QDR_GetDVRConfig(iLogin, QDR_GET_JOIN_CFG, iScreen, &back, sizeof(back), nullptr));
        // The device answers with its main display, the first member's output.
        EXPECT_EQ(back.mainDisplay, join.members[0].outputNo);
        // The sent mainDisplay was random and the device replaced it. Putting the sent value back
        // lets the memcmp cover all the other bytes.
        back.mainDisplay = join.mainDisplay;
        EXPECT_EQ(std::memcmp(&back, &join, sizeof(join)), 0) << iScreen;
    }
    // Members must be outputs of the matrix's boards that no other join uses.
    const struct
    {
        uint8_t Slot;
        uint8_t Output;
    } refused[] = {{6, 1}, {0, 1}, {1, 7}, {2, 1}};
    for (const auto& r : refused)
    {
        QDR_JOIN_CFG join{};
        join.size = sizeof(join);
        join.enable = 1;
        join.members[0] = {1, r.Slot, r.Output, {}};
        EXPECT_FALSE(QDR_SetDVRConfig(iLogin, QDR_SET_JOIN_CFG, 0, &join, sizeof(join))) << int(r.Slot);
        EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_OPERATION));
    }
    // The wall as the matrix keeps it.
    QuadrelSim::WallState wall;
    ASSERT_TRUE(QuadrelSim::PeekWall(matrix.WorldId, &wall));
    // One join for each screen written in the loop; the refused ones added none.
    ASSERT_EQ(wall.joins.size(), 4u);
    EXPECT_EQ(wall.joins.at(3).at(16 + 1), 4); // screen 3's first member: slot 4
    // A store whose answer is lost (10) was applied all the same.
    QuadrelSim::Fault fault;
    // The fault names both function and command, so the read that follows goes through another
    // function and is not hit.
    fault.function = "QDR_SetDVRConfig";
    fault.command = QDR_SET_JOIN_CFG;
    fault.error = QDR_ERR_TIMEOUT;
    fault.lostAnswer = true;
    QuadrelSim::InjectFault(fault);
    QDR_JOIN_CFG join{};
    join.size = sizeof(join);
    join.enable = 1;
    join.rowColumn[0] = 3;
    join.rowColumn[1] = 2;
    EXPECT_FALSE(QDR_SetDVRConfig(iLogin, QDR_SET_JOIN_CFG, 2, &join, sizeof(join)));
    EXPECT_EQ(QDR_GetLastError(), static_cast<uint32_t>(QDR_ERR_TIMEOUT));
    QDR_JOIN_CFG back{};
    back.size = sizeof(back);
    ASSERT_TRUE(QDR_GetDVRConfig(iLogin, QDR_GET_JOIN_CFG, 2, &back, sizeof(back), nullptr));
    EXPECT_EQ(back.rowColumn[0], 3);
    EXPECT_EQ(back.rowColumn[1], 2);
}

TEST_F(WallWorldRoundTrip, ARoveWindowOnAMatrixScreenReadsBackWhole)
{
    const tagWallMatrix matrix = WallMatrix(55, "10.6.5", 1);
    const int32_t iLogin = matrix.Matrix->GetUserID();
    QDR_ROVE_WINDOW window{};
    // Neighbouring bytes differ, so a shifted or lost byte shows in the comparison. The cast wraps
    // the values past 255.
    auto* p = reinterpret_cast<uint8_t*>(&window);
    for (size_t i = 0; i < sizeof(window); ++i)
        p[i] = static_cast<uint8_t>(0x40 + i);
    window.size = sizeof(window);
    window.open = 1;
    window.inputIdx = 3;
    window.screenWidth = 1920;
    window.screenHeight = 1080;
    ASSERT_TRUE(QDR_SetDVRConfig(iLogin, QDR_SET_ROVE_WINDOW, 1, &window, sizeof(window)));
    QDR_ALL_WINDOWS_CFG all{};
    all.size = sizeof(all);
    ASSERT_TRUE(QDR_GetDVRConfig(iLogin, QDR_GET_ALLWINCFG, 1, &all, sizeof(all), nullptr));
    EXPECT_EQ(std::memcmp(&all.windows[0], &window, sizeof(window)), 0);
    for (size_t i = 1; i < std::size(all.windows); ++i)
        EXPECT_EQ(all.windows[i].open, 0) << i;
    // Another screen keeps its own 32.
    ASSERT_TRUE(QDR_GetDVRConfig(iLogin, QDR_GET_ALLWINCFG, 2, &all, sizeof(all), nullptr));
    EXPECT_EQ(all.windows[0].open, 0);
}

TEST_F(WallWorldRoundTrip, AnOutputsStateIsPeekedWhole)
{
    const tagWallMatrix matrix = WallMatrix(54, "10.6.4", 1);
    const auto& hBoard = matrix.Boards[0];
    ASSERT_TRUE(Wall().SetDecoderOutputConfig(hBoard, 9, {{1, 3}, {1, 4}}, 4));
    // Direction 2 with offset -3 is found below under key 1, the axis, not under 2.
    ASSERT_TRUE(QDR_MatrixPicAdjust(hBoard->GetUserID(), 9, 2, -3));
    ASSERT_TRUE(QDR_MatrixDiaplayControl(hBoard->GetUserID(), 9, QDR_DISPLAY_ENLARGE, 2));
    QuadrelSim::OutputState state;
    ASSERT_TRUE(QuadrelSim::PeekOutput(matrix.BoardWorldIds[0], 9, &state));
    ASSERT_EQ(state.display.size(), sizeof(QDR_MATRIX_DISPLAY_CFG_V41));
    EXPECT_EQ(state.display, QuadrelSim::PeekDisplayCfg(matrix.BoardWorldIds[0], 9));
    // Byte 16 is the first window's channel, from the pair {1, 3}.
    EXPECT_EQ(state.display[16], 3);
    EXPECT_EQ(state.enlargedWindow, 2);
    // A shift to the right keeps its offset on the horizontal axis.
    EXPECT_EQ(state.picture, (std::map<uint32_t, int32_t>{{1u, -3}}));
    EXPECT_FALSE(state.logoShown);
    // An output the board does not have is refused.
    EXPECT_FALSE(QuadrelSim::PeekOutput(matrix.BoardWorldIds[0], 77, &state));
}

TEST_F(WallWorldRoundTrip, TheJoinInformationFollowsTheBoardsDisplaysAfterEverySet)
{
    // Index 1 is slot 2, the one slot whose trunk flag is expected below.
    const tagWallMatrix matrix =
        WallMatrix(52, "10.6.2", 5, [](QuadrelSim::DeviceSetup& s) { s.decoderSlots[1].trunk = true; });
    const int32_t iLogin = matrix.Matrix->GetUserID();
    struct tagSet
    {
        int Board; // 1-based
        int Output;
        std::vector<tagSlotChannel> Windows;
    };
    // The order matters: the first set shows slot 1's channel 1 on board 1, the fourth empties
    // that output, and the last shows the same channel on board 2's output 12. The information
    // must drop the old place and then name the new one.
    const tagSet sets[] = {
        {1, 1, {{1, 1}, {1, 2}, {3, 4}, {5, 1}}},
        {3, 9, {{3, 1}}},
        {5, 10, {{1, 3}, {2, 2}}},
        {1, 1, {}},
        {4, 1, {{4, 4}, {4, 3}, {4, 2}, {4, 1}, {5, 2}, {5, 3}}},
        {2, 12, {{1, 1}}},
    };
    for (const tagSet& set : sets)
    {
        // The last argument is the number of windows. An empty list still asks for a division of
        // one.
        ASSERT_TRUE(Wall().SetDecoderOutputConfig(matrix.Boards[static_cast<size_t>(set.Board - 1)],
                                                  set.Output, set.Windows,
                                                  static_cast<int>(std::max<size_t>(set.Windows.size(), 1))));
        const QDR_MATRIX_JOIN_INFO_V40 info = JoinInfo(iLogin);
        for (int s = 1; s <= 5; ++s)
        {
            const QDR_MATRIX_JOIN_BOARD& board = info.boards[s - 1];
            EXPECT_EQ(board.valid, 1);
            EXPECT_EQ(board.slot, s);
            EXPECT_EQ(board.trunk, s == 2 ? 1 : 0);
            for (int r = 0; r < 4; ++r)
            {
                const QDR_MATRIX_JOIN_RESOURCE want = Expected(matrix, s, r);
                const QDR_MATRIX_JOIN_RESOURCE& got = board.resources[r];
                // Only the four named fields are compared, not the reserved bytes.
                EXPECT_EQ(std::make_tuple(got.inUse, got.userSlot, got.display, got.window),
                          std::make_tuple(want.inUse, want.userSlot, want.display, want.window))
                    << "board " << set.Board << " output " << set.Output << ": slot " << s << " resource "
                    << r;
            }
        }
        EXPECT_EQ(info.boards[5].valid, 0);
    }
}

TEST_F(WallWorldRoundTrip, HostileMatrixAbilitiesAreRefusedByTheLibrary)
{
    // 25624 bytes is the size of the golden matrix ability, so the answer has the right length and
    // only its content is wrong.
    const tagWallMatrix matrix =
        WallMatrix(53, "10.6.3", 5, [](QuadrelSim::DeviceSetup& s) { s.abilityBytes.assign(25624, 0xFF); });
    // Every sub-system's first byte reads 255, not 1: no board, no display start, no resources.
    Wallux::DECRCCMatrix* pRc = nullptr;
    // Found by 53, the number the matrix was made with. The assertion guards the use of pRc below.
    ASSERT_TRUE(Rcs().FindMatrixRc(53, pRc));
    EXPECT_EQ(pRc->GetBoardList()->GetBoardCount(), 0);
    EXPECT_EQ(matrix.Matrix->GetDisplayChannelStart(1), 0);
    std::vector<tagSlotChannel> pairs;
    Wallux::RcEntry conflict;
    Wallux::DECRCCDecoder* pBoard = nullptr;
    ASSERT_TRUE(Rcs().FindDecoderRc(Data(matrix.Boards[0]).LSH, pBoard));
    // The board registers its own table at its first use; no other board lends anything.
    EXPECT_FALSE(pBoard->AllocRcForDisplay(1, 6, pairs, conflict));
    // Read right after the refused allocation, before another call can set a different code.
    EXPECT_EQ(Wallux::GetLastRcError(), 1128);
}

} // namespace
