// The simulated wall decoders: their abilities against the golden answers, their logins, what they
// keep per output and channel, and the picture of what an output shows.

#include "SimFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using QuadrelSim::DeviceKind;

// Dumps lie in one folder per decoder type: 201/624.hex for the card decoder, and 608.hex under
// each other type. The dump tool writes the same relative paths below its temporary folder, so one
// relative name finds both sides of a comparison.
const std::filesystem::path GOLDEN = std::filesystem::path(VX_SOURCE_DIR) / "tests/fixtures/decoder/golden";

// The file is opened in binary so that line ends reach the comparison unchanged. A file that
// cannot be opened gives an empty string and no error, so a caller has to check for that: two
// missing files would compare equal.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The bytes of a dump: "OFFSET b0 b1 ..." lines.
std::vector<uint8_t> HexBytes(const std::string& text)
{
    // The result has no gaps: the index of a byte here is its offset in the record, which is what
    // lets the parsers below use fixed offsets.
    std::vector<uint8_t> bytes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::string word;
        words >> word; // the offset
        // Each line's offset must equal the number of bytes gathered so far, so a dropped or
        // shortened line is reported instead of quietly shifting everything after it. A blank line
        // leaves the word empty and std::stoul throws. EXPECT is used because the ASSERT macros
        // cannot stand in a function that returns a value.
        EXPECT_EQ(bytes.size(), std::stoul(word, nullptr, 16));
        while (words >> word)
            bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
    }
    return bytes;
}

// The common form into which both layouts are parsed. The golden table fills it by position, so
// the order of the members matters: {16, 1, 0, 0, 4, 4, 4} is 16 channels from 1, no VGA, no BNC,
// 4 HDMI, 4 DVI and 4 big screens.
struct Counts
{
    int channels = 0;
    int firstChannel = 0;
    int vga = 0;
    int bnc = 0;
    int hdmi = 0;
    int dvi = 0;
    int bigScreens = 0;
};

// Counts as the wall library reads them from the two ability layouts.
Counts ParseV41(const std::vector<uint8_t>& bytes)
{
    Counts c;
    // Every read goes through at(), so a record that is too short throws and fails the test
    // instead of reading past its end. The four output counts lie 132 bytes apart (12, 144, 276,
    // 408), each at the head of its own block.
    c.channels = bytes.at(5);
    c.firstChannel = bytes.at(6);
    c.vga = bytes.at(12);
    c.bnc = bytes.at(144);
    c.hdmi = bytes.at(276);
    c.dvi = bytes.at(408);
    c.bigScreens = bytes.at(1052);
    return c;
}

// The card layout has no totals: byte 4 tells how many card entries follow, and the channels and
// outputs are summed over them. HDMI, DVI and big screens stay 0, which is what the table expects
// of type 201.
Counts ParseCard(const std::vector<uint8_t>& bytes)
{
    Counts c;
    c.firstChannel = bytes.at(5);
    // The count comes from the record itself, so it is capped at 6 entries: 8 + 6 * 660 = 3968,
    // which still lies inside the 4032 bytes of the record.
    for (int i = 0; i < bytes.at(4) && i < 6; ++i)
    {
        // Entries are 660 bytes long and start at offset 8, so the second one is at 668. Byte 0 of
        // an entry is its kind, byte 1 its channels and byte 2 its outputs; the outputs of kind 2
        // are added to VGA, those of any other kind to BNC.
        const size_t entry = 8 + 660 * static_cast<size_t>(i);
        (bytes.at(entry) == 2 ? c.vga : c.bnc) += bytes.at(entry + 2);
        c.channels += bytes.at(entry + 1);
    }
    return c;
}

// Adds builders for decoders, cameras and decoding sources to the simulator fixture. The two
// aliases below are this same class under other names, so their tests get their own suite names
// and share every helper.
class DecoderWorld : public SimFixture
{
protected:
    static QuadrelSim::DeviceSetup Decoder(const std::string& address, int type)
    {
        return Device(DeviceKind::Decoder, address, type);
    }

    static QuadrelSim::DeviceSetup Camera(const std::string& address, const std::string& name,
                                          const std::string& password)
    {
        // The name given here is the text an output shows once the camera is decoded. The user
        // list is replaced by a single admin account, so a source opens this camera only if it
        // carries the same password.
        QuadrelSim::DeviceSetup camera = Device(DeviceKind::Camera, address, 31);
        camera.name = name;
        camera.users = {{"admin", password}};
        return camera;
    }

    static QDR_MATRIX_DYNAMIC_SOURCE Source(const std::string& address, uint8_t channel,
                                            const std::string& password)
    {
        QDR_MATRIX_DYNAMIC_SOURCE source{};
        source.size = sizeof(source);
        // The record was zeroed above and the copy stops one byte short of the field, so the
        // address stays terminated even if it fills the field.
        std::strncpy(source.device.deviceAddress, address.c_str(), sizeof(source.device.deviceAddress) - 1);
        source.device.devicePort = 8000;
        source.device.channel = channel;
        std::strncpy(source.device.userName, "admin", sizeof(source.device.userName) - 1);
        std::strncpy(source.device.password, password.c_str(), sizeof(source.device.password));
        return source;
    }

    // Puts one call on each line as function(arguments), so that a test can search for a call
    // together with the start of its arguments.
    static std::string JournalText()
    {
        std::string text;
        for (const QuadrelSim::JournalEntry& e : QuadrelSim::Journal())
            text += e.function + "(" + e.arguments + ")\n";
        return text;
    }
};

// Abilities and logins against what the wall library expects of them.
using DecoderWorldGolden = DecoderWorld;
// What a decoder's outputs show.
using DecoderOutputPicture = DecoderWorld;

// ---- abilities and logins -------------------------------------------------------------------------

TEST_F(DecoderWorldGolden, AbilitiesEqualTheirGoldenFilesAndParseIntoTheSetupsCounts)
{
    // The folder name has spaces in it on purpose of the check: the path is handed to the tool as
    // one element of an argument list, which QProcess does not split.
    QTemporaryDir temp(QDir::tempPath() + "/vx decoder golden XXXXXX");
    ASSERT_TRUE(temp.isValid());
    QProcess dump;
    dump.start(QString::fromStdString(std::string(VX_BINARY_DIR) + "/bin/vx_quadrel_dump_abilities"),
               {"--decoders", temp.path()});
    // This is false when the tool could not be started as well as when it ran out of time, so the
    // exit code below is read only after a real run.
    ASSERT_TRUE(dump.waitForFinished(TimeLimit(60000)));
    ASSERT_EQ(0, dump.exitCode()) << dump.readAllStandardError().toStdString();

    const std::map<int, Counts> expected = {
        {27, {4, 1, 1, 4, 0, 0, 0}},   {28, {8, 1, 2, 0, 2, 0, 2}},   {29, {2, 1, 0, 1, 0, 0, 0}},
        {201, {6, 0, 2, 4, 0, 0, 0}},  {701, {16, 1, 0, 0, 4, 4, 4}}, {703, {4, 1, 2, 0, 1, 0, 0}},
        {706, {16, 1, 0, 0, 4, 0, 8}}, {131, {8, 1, 0, 0, 2, 2, 0}},  {133, {16, 1, 2, 8, 2, 0, 0}},
    };
    for (const auto& [type, counts] : expected)
    {
        SCOPED_TRACE(type);
        // The card decoder answers with its own layout and command, so its file name, its size and
        // its parser all differ from those of the other types.
        const std::string file = std::to_string(type) + (type == 201 ? "/624.hex" : "/608.hex");
        const std::string golden = ReadFile(GOLDEN / file);
        ASSERT_FALSE(golden.empty());
        // The byte comparison also covers the parts of the record that the parsers never read; the
        // counts below then show that the agreed bytes mean what the wall library expects.
        EXPECT_EQ(golden, ReadFile(std::filesystem::path(temp.path().toStdString()) / file));
        const std::vector<uint8_t> bytes = HexBytes(golden);
        ASSERT_EQ(type == 201 ? 4032u : 1184u, bytes.size());
        // The record opens with its own length, which must agree with the number of bytes dumped:
        // 4032 for the card layout, 1184 for the other. It is copied out because a byte buffer
        // promises no alignment for a 32-bit read.
        uint32_t size = 0;
        std::memcpy(&size, bytes.data(), 4);
        EXPECT_EQ(bytes.size(), size);
        const Counts c = type == 201 ? ParseCard(bytes) : ParseV41(bytes);
        EXPECT_EQ(counts.channels, c.channels);
        EXPECT_EQ(counts.vga, c.vga);
        EXPECT_EQ(counts.bnc, c.bnc);
        EXPECT_EQ(counts.hdmi, c.hdmi);
        EXPECT_EQ(counts.dvi, c.dvi);
        EXPECT_EQ(counts.bigScreens, c.bigScreens);
        if (type != 201)
        {
            EXPECT_EQ(counts.firstChannel, c.firstChannel);
        }
    }
    // The card decoder's HD card lists its modes per output at 528 + 12 j of its entry.
    const std::vector<uint8_t> card = HexBytes(ReadFile(GOLDEN / "201/624.hex"));
    // 8 + 660 is the start of the second entry, whose kind is 2. With j = 0 its first output's
    // modes are at 668 + 528 = 1196, and the four bytes read there are 1, 4, 9 and an unused 0.
    EXPECT_EQ(2, card.at(8 + 660));
    EXPECT_EQ((std::vector<uint8_t>{1, 4, 9, 0}),
              std::vector<uint8_t>(card.begin() + 8 + 660 + 528, card.begin() + 8 + 660 + 532));
}

TEST_F(DecoderWorldGolden, AbilitiesFollowTheSetup)
{
    // The setup departs from what type 28 has by itself: the golden table gives it 2 VGA outputs,
    // 2 HDMI outputs and 2 big screens, here it gets 3, 1 and 5. An answer built from the type
    // alone would therefore fail.
    QuadrelSim::DeviceSetup setup = Decoder("192.0.2.40", 28);
    setup.vgaOutputs = 3;
    setup.vgaFirst = 2;
    setup.hdmiOutputs = 1;
    setup.hdmiFirst = 7;
    setup.vgaDivisions = {1, 4, 6};
    setup.bigScreens = 5;
    setup.abilityExt = 3;
    setup.vgaResolutions = {52505660};
    Add(setup);
    const int32_t login = Login("192.0.2.40");
    ASSERT_GE(login, 0);
    QDR_DECODER_ABILITY_V41 a{};
    ASSERT_TRUE(QDR_GetDeviceAbility(login, QDR_ABILITY_DECODER_V41, nullptr, 0, &a, sizeof(a)));
    EXPECT_EQ(sizeof(a), a.size);
    EXPECT_EQ(3, a.vgaCount);
    EXPECT_EQ(2, a.vgaFirst);
    EXPECT_EQ(7, a.hdmiFirst);
    // One resolution was set, so it takes the first place and the next one reads 0.
    EXPECT_EQ(52505660u, a.vgaResolutions[0]);
    EXPECT_EQ(0u, a.vgaResolutions[1]);
    EXPECT_EQ(5, a.bigScreens);
    EXPECT_EQ(3, a.abilityExt);
    // Display entries: the three VGA outputs by ordinal, then the HDMI output.
    EXPECT_EQ(1, a.displays[2].outputType);
    // Ordinals count from 1 within their kind and do not follow vgaFirst: the entry at index 2 is
    // the third VGA output, although VGA numbering starts at 2 here. Its third division mode is
    // the 6 of {1, 4, 6}.
    EXPECT_EQ(3, a.displays[2].ordinal);
    EXPECT_EQ(6, a.displays[2].divideModes[2]);
    EXPECT_EQ(2, a.displays[3].outputType);
    // Too small a buffer, and the other layout, are refused.
    EXPECT_FALSE(QDR_GetDeviceAbility(login, QDR_ABILITY_DECODER_V41, nullptr, 0, &a, sizeof(a) - 1));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_BUFFER_TOO_SMALL), QDR_GetLastError());
    QDR_CARD_DECODER_ABILITY card{};
    // The buffer has the full size of the card layout, so the refusal is about the kind of ability
    // and not about room.
    EXPECT_FALSE(QDR_GetDeviceAbility(login, QDR_ABILITY_CARD_DECODER, nullptr, 0, &card, sizeof(card)));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOT_SUPPORTED), QDR_GetLastError());
}

TEST_F(DecoderWorldGolden, OlderDecodersTellTheirCountsInTheLoginAndAnswerNoAbility)
{
    for (int type : {20, 4})
    {
        SCOPED_TRACE(type);
        // Both rounds use the same address, and the peeks below name the decoder as device 1. The
        // world is emptied so that each round adds its decoder as the first device, and the
        // library is initialised again before the login.
        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
        QuadrelSim::DeviceSetup setup = Decoder("192.0.2.40", type);
        setup.decodeChannels = 6;
        setup.startChannel = 3;
        Add(setup);
        QDR_DEVICEINFO_V30 info{};
        const int32_t login = Login("192.0.2.40", &info);
        ASSERT_GE(login, 0);
        // The login record is read as raw bytes, to pin the offsets and not only the field names.
        // The type is a little-endian pair at 62 and 63; the shift binds tighter than the or, so
        // type 20 is 20 | 0 << 8.
        const auto* raw = reinterpret_cast<const uint8_t*>(&info);
        EXPECT_EQ(6, raw[52]);
        EXPECT_EQ(3, raw[53]);
        EXPECT_EQ(type, raw[62] | raw[63] << 8);
        // 4032 bytes are enough for either layout, so both refusals can only mean that the ability
        // does not exist on these types.
        std::vector<uint8_t> answer(4032);
        EXPECT_FALSE(QDR_GetDeviceAbility(login, QDR_ABILITY_DECODER_V41, nullptr, 0, answer.data(), 4032));
        EXPECT_FALSE(QDR_GetDeviceAbility(login, QDR_ABILITY_CARD_DECODER, nullptr, 0, answer.data(), 4032));
        // Their outputs are BNC outputs from 9, one per channel.
        EXPECT_EQ(296u, QuadrelSim::PeekDisplayCfg(1, 9).size());
        // Six channels give the outputs 9 to 14. 14 is thus the last one with a record, and 15,
        // the first beyond it, peeks as empty.
        EXPECT_EQ(296u, QuadrelSim::PeekDisplayCfg(1, 14).size());
        EXPECT_TRUE(QuadrelSim::PeekDisplayCfg(1, 15).empty());
    }
}

TEST_F(DecoderWorldGolden, SpliceDecodersReportType255WithSixtyFourInTheirSerial)
{
    Add(Decoder("192.0.2.43", 701));
    QDR_DEVICEINFO_V30 info{};
    ASSERT_GE(Login("192.0.2.43", &info), 0);
    EXPECT_EQ(255, info.deviceType);
    EXPECT_EQ(255, info.deviceTypeByte);
    // The two digits are characters at indexes 3 and 4 of the serial number, not a number stored
    // there.
    EXPECT_EQ('6', info.serialNumber[3]);
    EXPECT_EQ('4', info.serialNumber[4]);
    // The decoding channels are told in analogChannels: 16, as in the golden row of type 701.
    EXPECT_EQ(16, info.analogChannels);
    // A 703 has no audio outputs: its login says so and its outputs refuse sound.
    Add(Decoder("192.0.2.44", 703));
    const int32_t login = Login("192.0.2.44", &info);
    ASSERT_GE(login, 0);
    EXPECT_EQ(0, info.audioChannels);
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    // The configuration is read first and only its sound fields are changed, so the rest of the
    // record is what the device itself answered and the refusal comes from the sound.
    ASSERT_TRUE(QDR_MatrixGetDisplayCfg_V41(login, 1, &cfg));
    cfg.audioOn = 1;
    cfg.audioWindow = 1;
    EXPECT_FALSE(QDR_MatrixSetDisplayCfg_V41(login, 1, &cfg));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOT_SUPPORTED), QDR_GetLastError());
}

TEST_F(DecoderWorldGolden, WrongPasswordAndIpServerLookups)
{
    QuadrelSim::DeviceSetup server = Device(DeviceKind::IPServer, "192.0.2.250");
    server.port = 7071;
    Add(server);
    QuadrelSim::DeviceSetup setup = Decoder("192.0.2.45", 27);
    setup.serial = "SIM27-REMOTE0001";
    // A registration names the server's address and port, which match the server added above, and
    // the name under which the decoder can be looked up there.
    setup.registrations = {{"192.0.2.250", 7071, "wall-remote"}};
    Add(setup);

    QDR_DEVICEINFO_V30 info{};
    EXPECT_EQ(-1, QDR_Login_V30("192.0.2.45", 8000, "admin", "wrong", &info));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PASSWORD), QDR_GetLastError());

    // Asked by serial number first: the name is no serial number; then by name.
    const std::string id = "wall-remote";
    // Filled by the lookup together with the port; both are then used for the login, which shows
    // that the answer leads to the decoder itself.
    char address[65] = {};
    uint32_t port = 0;
    // The lookup takes a name with its length and then a serial number with its length; the unused
    // one of the two is passed as an empty string of length 0. Here the registered name stands in
    // the serial number's place, so nothing is found.
    EXPECT_FALSE(QDR_GetDVRIPByResolveSvr_EX("192.0.2.250", 7071, "", 0, id.c_str(),
                                             static_cast<uint16_t>(id.size()), address, &port));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOT_REGISTERED), QDR_GetLastError());
    ASSERT_TRUE(QDR_GetDVRIPByResolveSvr_EX("192.0.2.250", 7071, id.c_str(), static_cast<uint16_t>(id.size()),
                                            "", 0, address, &port));
    EXPECT_STREQ("192.0.2.45", address);
    EXPECT_GE(QDR_Login_V30(address, static_cast<uint16_t>(port), "admin", "Secret-1", &info), 0);
    // The real serial number is found at once.
    const std::string serial = setup.serial;
    // The earlier lookup left the same address in the buffer. Without clearing it, a lookup that
    // wrote nothing would still pass the comparison below.
    std::memset(address, 0, sizeof(address));
    ASSERT_TRUE(QDR_GetDVRIPByResolveSvr_EX("192.0.2.250", 7071, "", 0, serial.c_str(),
                                            static_cast<uint16_t>(serial.size()), address, &port));
    EXPECT_STREQ("192.0.2.45", address);
}

TEST_F(DecoderWorldGolden, WorldFilesDescribeTheAbilities)
{
    // The first device sets its numbering and counts by attributes; the second is a card decoder
    // whose single slot takes the place of the counts. They get the ids 1 and 2 in the order of
    // the file, which the peeks below rely on.
    const std::string xml = R"(<QuadrelSim>
      <Device kind="decoder" type="706" address="192.0.2.41" vgaFirst="3" hdmiFirst="11" bigScreens="6"
              abilityExt="2" hdmiResolutions="125967420,83978300">
        <User name="admin" password="Secret-1"/>
      </Device>
      <Device kind="decoder" type="201" address="192.0.2.42" slotBase="32">
        <User name="admin" password="Secret-1"/>
        <Slot kind="2" channels="4" outputs="2" first="1" divisions="1,4" interfaces="12" resolutions="67207228"/>
      </Device>
    </QuadrelSim>)";
    std::string error;
    ASSERT_TRUE(QuadrelSim::LoadWorldXml(xml, &error)) << error;
    const int32_t wall = Login("192.0.2.41");
    ASSERT_GE(wall, 0);
    QDR_DECODER_ABILITY_V41 a{};
    ASSERT_TRUE(QDR_GetDeviceAbility(wall, QDR_ABILITY_DECODER_V41, nullptr, 0, &a, sizeof(a)));
    EXPECT_EQ(11, a.hdmiFirst);
    EXPECT_EQ(6, a.bigScreens);
    EXPECT_EQ(2, a.abilityExt);
    EXPECT_EQ(83978300u, a.hdmiResolutions[1]);
    const int32_t card = Login("192.0.2.42");
    ASSERT_GE(card, 0);
    // The card record is 4032 bytes long, so it is kept on the heap; make_unique also zeroes it
    // before the call.
    auto c = std::make_unique<QDR_CARD_DECODER_ABILITY>();
    ASSERT_TRUE(QDR_GetDeviceAbility(card, QDR_ABILITY_CARD_DECODER, nullptr, 0, c.get(), sizeof(*c)));
    EXPECT_EQ(32, c->base);
    // The slot's interfaces value is a bit mask: 12 is 4 + 8, bits 2 and 3, so the flags at
    // indexes 2 and 3 are set and the others are 0.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 1, 1, 0}),
              std::vector<uint8_t>(c->entries[0].interfaces, c->entries[0].interfaces + 5));
    // The slot's one resolution code appears in both the VGA and the HDMI list of the entry, while
    // the DVI list stays empty.
    EXPECT_EQ(67207228u, c->entries[0].vgaResolutions[0]);
    EXPECT_EQ(67207228u, c->entries[0].hdmiResolutions[0]);
    EXPECT_EQ(0u, c->entries[0].dviResolutions[0]);
    // Its outputs are numbered from the base: 33 and 34, decoded by channels from 32.
    EXPECT_EQ(32, QuadrelSim::PeekDisplayCfg(2, 33).at(16));
    EXPECT_TRUE(QuadrelSim::PeekDisplayCfg(2, 1).empty());

    // The loop adds 32 codes to the first, which makes 33, more than the loader takes.
    std::string codes = "1";
    for (int i = 1; i < 33; ++i)
        codes += ",1";
    const std::string tooMany =
        R"(<QuadrelSim><Device kind="decoder" address="192.0.2.41" vgaResolutions=")" + codes +
        R"("/></QuadrelSim>)";
    EXPECT_FALSE(QuadrelSim::LoadWorldXml(tooMany, &error));
    // The count of big screens is a single byte of the ability, so 300 could not be answered. The
    // loader refuses the file and names the attribute in its error.
    EXPECT_FALSE(QuadrelSim::LoadWorldXml(
        R"(<QuadrelSim><Device kind="decoder" address="192.0.2.41" bigScreens="300"/></QuadrelSim>)",
        &error));
    EXPECT_NE(std::string::npos, error.find("bigScreens")) << error;
}

// ---- kept state -----------------------------------------------------------------------------------------

TEST_F(DecoderWorld, DisplayConfigurationsRoundTripAndArePeekable)
{
    const int id = Add(Decoder("192.0.2.40", 27));
    const int32_t login = Login("192.0.2.40");
    ASSERT_GE(login, 0);
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    ASSERT_TRUE(QDR_MatrixGetDisplayCfg_V41(login, 9, &cfg));
    EXPECT_EQ(1u, cfg.windowMode);
    EXPECT_EQ(2, cfg.joinChannels[0]); // BNC01 is the second output: the second channel
    cfg.windowMode = 4;
    for (int w = 0; w < 4; ++w)
        cfg.joinChannels[w] = static_cast<uint8_t>(1 + w);
    cfg.reserved2[100] = 0x5A; // bytes the wall code does not read come back as set
    ASSERT_TRUE(QDR_MatrixSetDisplayCfg_V41(login, 9, &cfg));
    // The peek looks into the simulator's store by device id, without the login, and so shows what
    // was kept; the get below then shows that a client reads the same bytes.
    const std::vector<uint8_t> peeked = QuadrelSim::PeekDisplayCfg(id, 9);
    ASSERT_EQ(sizeof(cfg), peeked.size());
    EXPECT_EQ(0, std::memcmp(&cfg, peeked.data(), sizeof(cfg)));
    QDR_MATRIX_DISPLAY_CFG_V41 back{};
    ASSERT_TRUE(QDR_MatrixGetDisplayCfg_V41(login, 9, &back));
    EXPECT_EQ(0, std::memcmp(&cfg, &back, sizeof(cfg)));

    struct Case
    {
        const char* name;
        uint32_t output;
        uint32_t windowMode;
        uint8_t channel;
        uint32_t error;
    };
    // Type 27 has one VGA output, numbered 1, and four BNC outputs from 9, with four channels. So
    // 8 falls between the two groups, and channel 5 is the first one that does not exist.
    const Case refused[] = {
        {"no such output", 8, 1, 1, QDR_ERR_CHANNEL},
        {"no such channel", 9, 1, 5, QDR_ERR_CHANNEL},
        {"more windows than the record holds", 9, 37, 1, QDR_ERR_PARAMETER},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from the accepted record and changes only the window mode and the first
        // channel, so that the refusal has a single cause.
        QDR_MATRIX_DISPLAY_CFG_V41 bad = cfg;
        bad.windowMode = c.windowMode;
        bad.joinChannels[0] = c.channel;
        EXPECT_FALSE(QDR_MatrixSetDisplayCfg_V41(login, c.output, &bad));
        EXPECT_EQ(c.error, QDR_GetLastError());
    }
    // A refused set must leave nothing behind: after all three cases the store still holds the
    // record accepted before them. An unknown output and an unknown device both peek as empty.
    EXPECT_EQ(0, std::memcmp(&cfg, QuadrelSim::PeekDisplayCfg(id, 9).data(), sizeof(cfg)));
    EXPECT_TRUE(QuadrelSim::PeekDisplayCfg(id, 8).empty());
    EXPECT_TRUE(QuadrelSim::PeekDisplayCfg(id + 1, 9).empty());
}

TEST_F(DecoderWorld, ChannelsKeepTheirSourceEnableAndLoop)
{
    const int id = Add(Decoder("192.0.2.40", 27));
    Add(Camera("192.0.2.21", "Yard camera", "Cam-1"));
    Add(Camera("192.0.2.22", "Gate camera", "Cam-2"));
    const int32_t login = Login("192.0.2.40");
    ASSERT_GE(login, 0);
    // With the clock paused, only the AdvanceClock calls below move the loop on; the time the test
    // itself takes cannot switch the camera.
    QuadrelSim::PauseClock();

    const QDR_MATRIX_DYNAMIC_SOURCE yard = Source("192.0.2.21", 1, "Cam-1");
    ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 1, &yard));
    // 7 is neither on nor off, so reading 1 proves that the call wrote the value. Starting a
    // source has switched the channel on without a separate enable.
    uint32_t value = 7;
    ASSERT_TRUE(QDR_MatrixGetDecChanEnable(login, 1, &value));
    EXPECT_EQ(1u, value);
    QDR_MATRIX_DEC_CHAN_INFO info{};
    info.size = sizeof(info);
    ASSERT_TRUE(QDR_MatrixGetDecChanInfo_V30(login, 1, &info));
    // Kind 1 is a source started directly; the status further down reports kind 2 while a loop
    // runs. The device answer carries the camera's address but an empty password.
    EXPECT_EQ(1, info.sourceKind);
    EXPECT_EQ(1, info.state);
    EXPECT_STREQ("Yard camera", info.cameraName);
    EXPECT_STREQ("", info.device.password);
    info.size = 0;
    // The record's size field is checked: the same call that has just succeeded is refused with a
    // size of 0.
    EXPECT_FALSE(QDR_MatrixGetDecChanInfo_V30(login, 1, &info));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());

    // Switching the channel off hides its source without forgetting it: after switching it on
    // again the camera is back, with no new start.
    ASSERT_TRUE(QDR_MatrixSetDecChanEnable(login, 1, 0));
    ASSERT_TRUE(QDR_MatrixGetDecChanEnable(login, 1, &value));
    EXPECT_EQ(0u, value);
    EXPECT_EQ("no source", QuadrelSim::DecoderOutputTexts(id, 1).at(0));
    ASSERT_TRUE(QDR_MatrixSetDecChanEnable(login, 1, 1));
    EXPECT_EQ("Yard camera", QuadrelSim::DecoderOutputTexts(id, 1).at(0));

    // A loop of two cameras on channel 1, 10 s each; the get hides the passwords.
    auto list = std::make_unique<QDR_MATRIX_LOOP_LIST>();
    std::memset(list.get(), 0, sizeof(*list));
    list->size = sizeof(*list);
    list->cycleTime = 10;
    const QDR_MATRIX_DYNAMIC_SOURCE gate = Source("192.0.2.22", 1, "Cam-2");
    for (int i = 0; i < 2; ++i)
    {
        const QDR_MATRIX_DYNAMIC_SOURCE& s = i == 0 ? yard : gate;
        list->entries[i].inUse = 1;
        list->entries[i].server = s.server;
        list->entries[i].device = s.device;
    }
    EXPECT_FALSE(QDR_MatrixSetLoopDecChanEnable(login, 2, 1)); // channel 2 has no loop list
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_ORDER), QDR_GetLastError());
    // The list has to be stored before the loop is switched on; the refusal on channel 2 just
    // above shows what the other order gives.
    ASSERT_TRUE(QDR_MatrixSetLoopDecChanInfo_V30(login, 1, list.get()));
    ASSERT_TRUE(QDR_MatrixSetLoopDecChanEnable(login, 1, 1));
    ASSERT_TRUE(QDR_MatrixGetLoopDecChanEnable(login, 1, &value));
    EXPECT_EQ(1u, value);
    auto back = std::make_unique<QDR_MATRIX_LOOP_LIST>();
    ASSERT_TRUE(QDR_MatrixGetLoopDecChanInfo_V30(login, 1, back.get()));
    EXPECT_EQ(10u, back->cycleTime);
    EXPECT_EQ(1u, back->entries[1].inUse);
    EXPECT_EQ(0u, back->entries[2].inUse);
    EXPECT_STREQ("192.0.2.22", back->entries[1].device.deviceAddress);
    EXPECT_STREQ("", back->entries[0].device.password);
    EXPECT_STREQ("", back->entries[1].device.password);

    // The loop shows the first camera at 0 s, the second at 10 s and wraps to the first at 20 s.
    // Entries not marked as in use are passed over, otherwise the third step would show no camera.
    EXPECT_EQ("Yard camera", QuadrelSim::DecoderOutputTexts(id, 1).at(0));
    QuadrelSim::AdvanceClock(10000);
    EXPECT_EQ("Gate camera", QuadrelSim::DecoderOutputTexts(id, 1).at(0));
    QuadrelSim::AdvanceClock(10000);
    EXPECT_EQ("Yard camera", QuadrelSim::DecoderOutputTexts(id, 1).at(0));

    // The statuses tell the same.
    QDR_DEC_CHAN_STATUS_COND cond{};
    cond.size = sizeof(cond);
    cond.channel = 1;
    cond.count = 1;
    // 99 is not a result the calls here give, so the 0 read below must have been written by the
    // call.
    uint32_t status = 99;
    QDR_DEC_CHAN_STATUS chan{};
    ASSERT_TRUE(QDR_GetDeviceStatus(login, QDR_GET_DEC_CHAN_STATUS, 1, &cond, sizeof(cond), &status, &chan,
                                    sizeof(chan)));
    EXPECT_EQ(0u, status);
    EXPECT_EQ(1, chan.state);
    EXPECT_EQ(2, chan.sourceKind);
    EXPECT_EQ(1, chan.loopOn);
    // 20 s have passed on the paused clock, so the loop is back at its first camera and the status
    // gives that camera's address.
    EXPECT_STREQ("192.0.2.21", chan.deviceAddress);
    cond.channel = 9;
    // An item that fails makes the whole call fail, and the reason is put in the item's own
    // status.
    EXPECT_FALSE(QDR_GetDeviceStatus(login, QDR_GET_DEC_CHAN_STATUS, 1, &cond, sizeof(cond), &status, &chan,
                                     sizeof(chan)));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_CHANNEL), status);
    auto all = std::make_unique<QDR_DECODER_STATUS_V41>();
    ASSERT_TRUE(QDR_MatrixGetDeviceStatus_V41(login, all.get()));
    EXPECT_EQ(sizeof(*all), all->size);
    // Type 27 has 4 channels and 5 outputs, 1 VGA and 4 BNC. The list leaves no gaps for unused
    // numbers: output 9 follows output 1 directly.
    EXPECT_EQ(4, all->channelCount);
    EXPECT_EQ(5, all->outputCount);
    EXPECT_EQ(1, all->channels[0].state);
    EXPECT_EQ(0, all->channels[1].state);
    EXPECT_EQ(1, all->outputs[0].outputNo); // VGA01
    EXPECT_EQ(9, all->outputs[1].outputNo); // BNC01
}

TEST_F(DecoderWorld, SourceLoopAndLoginPasswordsAreJournaledAsStars)
{
    Add(Decoder("192.0.2.40", 27));
    Add(Camera("192.0.2.21", "Yard camera", "Cam-Secret-7"));
    const int32_t login = Login("192.0.2.40");
    ASSERT_GE(login, 0);
    const QDR_MATRIX_DYNAMIC_SOURCE yard = Source("192.0.2.21", 1, "Cam-Secret-7");
    ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 1, &yard));
    auto list = std::make_unique<QDR_MATRIX_LOOP_LIST>();
    std::memset(list.get(), 0, sizeof(*list));
    list->size = sizeof(*list);
    list->entries[0].inUse = 1;
    list->entries[0].device = yard.device;
    ASSERT_TRUE(QDR_MatrixSetLoopDecChanInfo_V30(login, 2, list.get()));
    // The journal is read after the login, the start and the loop list, so that it covers each of
    // the three ways a password is passed in.
    const std::string journal = JournalText();
    EXPECT_EQ(std::string::npos, journal.find("Cam-Secret-7")) << journal;
    EXPECT_EQ(std::string::npos, journal.find("Secret-1")) << journal;
    // These checks keep the two above from passing on an empty journal: the calls must be there,
    // with stars in the password's place.
    EXPECT_NE(std::string::npos, journal.find("QDR_MatrixStartDynamic_V30(")) << journal;
    EXPECT_NE(std::string::npos, journal.find("user=admin password=***")) << journal;
    EXPECT_NE(std::string::npos, journal.find("QDR_MatrixSetLoopDecChanInfo_V30(")) << journal;
    EXPECT_NE(std::string::npos,
              journal.find("QDR_Login_V30(address=192.0.2.40, port=8000, user=admin, password=***"))
        << journal;
}

TEST_F(DecoderWorld, WallPositionsWindowsScenesAndBigScreensAreKept)
{
    Add(Decoder("192.0.2.40", 27));
    Add(Decoder("192.0.2.41", 706));
    const int32_t plain = Login("192.0.2.40");
    const int32_t wall = Login("192.0.2.41");
    ASSERT_GE(plain, 0);
    ASSERT_GE(wall, 0);

    QDR_OUTPUT_WALL_POS pos{};
    pos.size = sizeof(pos);
    pos.enable = 1;
    pos.outputNo = 25;
    // Wall positions count 128 units per screen, so column 2 is 256 and row 1 is 128.
    pos.column = 2 * 128;
    pos.row = 1 * 128;
    uint32_t output = 25;
    uint32_t status = 99;
    // The plain decoder has no wall and refuses the very record that the wall decoder accepts
    // next.
    EXPECT_FALSE(
        QDR_SetDeviceConfig(plain, QDR_SET_OUTPUT_WALL_POS, 1, &output, 4, &status, &pos, sizeof(pos)));
    ASSERT_TRUE(
        QDR_SetDeviceConfig(wall, QDR_SET_OUTPUT_WALL_POS, 1, &output, 4, &status, &pos, sizeof(pos)));
    EXPECT_EQ(0u, status);
    // Two outputs asked in one call: the splice record of 25 is what 9001 stored, 26 has none.
    uint32_t outputs[2] = {25, 26};
    uint32_t statuses[2] = {9, 9};
    QDR_OUTPUT_WALL_POS splices[2] = {};
    // The arrays run in parallel: the first output has the first status and the first record. The
    // sizes passed are those of whole arrays, so 8 is two 4-byte output numbers.
    ASSERT_TRUE(
        QDR_GetDeviceConfig(wall, QDR_GET_OUTPUT_SPLICE, 2, outputs, 8, statuses, splices, sizeof(splices)));
    EXPECT_EQ(0u, statuses[0]);
    EXPECT_EQ(0, std::memcmp(&pos, &splices[0], sizeof(pos)));
    EXPECT_EQ(0, splices[1].enable);
    uint32_t missing = 40;
    EXPECT_FALSE(QDR_GetDeviceConfig(wall, QDR_GET_OUTPUT_SPLICE, 1, &missing, 4, statuses, splices, 56));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_CHANNEL), statuses[0]);

    // A scene renamed through 9008 reads back; the current scene follows a switch.
    QDR_DEC_SCENE_CFG scene{};
    scene.size = sizeof(scene);
    std::strcpy(scene.name, "Night");
    uint32_t sceneNo = 2;
    ASSERT_TRUE(QDR_SetDeviceConfig(wall, QDR_SET_DEC_SCENE, 1, &sceneNo, 4, &status, &scene, sizeof(scene)));
    uint32_t scenes[4] = {1, 2, 3, 4};
    uint32_t sceneStatus[4] = {};
    QDR_DEC_SCENE_CFG read[4] = {};
    ASSERT_TRUE(QDR_GetDeviceConfig(wall, QDR_GET_DEC_SCENE, 4, scenes, 16, sceneStatus, read, sizeof(read)));
    EXPECT_STREQ("Scene 1", read[0].name);
    EXPECT_STREQ("Night", read[1].name);
    uint32_t current = 9;
    ASSERT_TRUE(QDR_MatrixGetCurrentSceneMode(wall, &current));
    // 0 means that no scene has been chosen yet. Storing scene 2 above did not make it the current
    // one.
    EXPECT_EQ(0u, current);
    // The first number after the login is the scene to switch to.
    ASSERT_TRUE(QDR_MatrixSceneControl(wall, 3, 3, 0));
    ASSERT_TRUE(QDR_MatrixGetCurrentSceneMode(wall, &current));
    EXPECT_EQ(3u, current);

    // A big screen stored with 1141 reads back with 1140; a rove window stored with 1202 shows in 1503.
    QDR_JOIN_CFG join{};
    join.size = sizeof(join);
    join.enable = 1;
    join.rowColumn[0] = 2;
    join.rowColumn[1] = 2;
    join.members[0] = {1, 0, 25, {}};
    ASSERT_TRUE(QDR_SetDVRConfig(wall, QDR_SET_JOIN_CFG, 2, &join, sizeof(join)));
    QDR_JOIN_CFG joined{};
    joined.size = sizeof(joined);
    ASSERT_TRUE(QDR_GetDVRConfig(wall, QDR_GET_JOIN_CFG, 2, &joined, sizeof(joined), nullptr));
    EXPECT_EQ(1, joined.enable);
    // mainDisplay was left at 0 in the record that was stored; the device fills it in from the
    // first member, output 25.
    EXPECT_EQ(25, joined.mainDisplay);
    EXPECT_EQ(25, joined.members[0].outputNo);
    QDR_ROVE_WINDOW window{};
    window.size = sizeof(window);
    window.open = 1;
    window.inputIdx = 3;
    window.layerIdx = 1;
    window.width = 640;
    ASSERT_TRUE(QDR_SetDVRConfig(wall, QDR_SET_ROVE_WINDOW, 2, &window, sizeof(window)));
    auto windows = std::make_unique<QDR_ALL_WINDOWS_CFG>();
    windows->size = sizeof(*windows);
    // The rove window was stored for big screen 2, and the list is asked for that same screen,
    // where it takes the first place.
    ASSERT_TRUE(QDR_GetDVRConfig(wall, QDR_GET_ALLWINCFG, 2, windows.get(), sizeof(*windows), nullptr));
    EXPECT_EQ(1, windows->windows[0].open);
    EXPECT_EQ(3, windows->windows[0].inputIdx);
    // A window is closed by storing it again with open at 0; there is no separate call for it
    // here.
    window.open = 0;
    ASSERT_TRUE(QDR_SetDVRConfig(wall, QDR_SET_ROVE_WINDOW, 2, &window, sizeof(window)));
    ASSERT_TRUE(QDR_GetDVRConfig(wall, QDR_GET_ALLWINCFG, 2, windows.get(), sizeof(*windows), nullptr));
    EXPECT_EQ(0, windows->windows[0].open);
    join.size = 0;
    EXPECT_FALSE(QDR_SetDVRConfig(wall, QDR_SET_JOIN_CFG, 2, &join, sizeof(join)));
}

TEST_F(DecoderWorld, DecodersListTheProtocolsOfTheCamerasTheyDecode)
{
    Add(Decoder("192.0.2.40", 27));
    const int32_t login = Login("192.0.2.40");
    ASSERT_GE(login, 0);
    std::vector<uint8_t> list(1016, 0);
    ASSERT_TRUE(QDR_GetIPCProtoList(login, list.data())) << QDR_GetLastError();
    uint32_t count = 0;
    std::memcpy(&count, list.data() + 4, 4);
    EXPECT_EQ(3u, count);
    // Entries are 20 bytes long and start at offset 8, after the count at 4, with the name 4 bytes
    // into each. 8 + 20 + 4 is therefore the name of the second protocol.
    EXPECT_STREQ("ONVIF", reinterpret_cast<const char*>(list.data() + 8 + 20 + 4));
}

TEST_F(DecoderWorld, LogosDisplayControlAndPictureAdjustment)
{
    Add(Decoder("192.0.2.40", 27));
    const int32_t login = Login("192.0.2.40");
    ASSERT_GE(login, 0);
    // One byte more than the 102400 that a logo may have. The buffer really holds as many bytes as
    // dataSize claims, and its filling of 0x11 carries no bitmap signature, so the size and the
    // signature are refused one after the other.
    std::vector<uint8_t> picture(102401, 0x11);
    QDR_LOGO_CFG logo{};
    logo.x = 16;
    logo.dataSize = 102401;
    EXPECT_FALSE(QDR_UploadLogo(login, 1, &logo, picture.data()));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
    logo.dataSize = 102400;
    // A logo is a bitmap: without its signature the device refuses it.
    EXPECT_FALSE(QDR_UploadLogo(login, 1, &logo, picture.data()));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
    picture[0] = 'B';
    picture[1] = 'M';
    EXPECT_TRUE(QDR_UploadLogo(login, 1, &logo, picture.data()));
    EXPECT_TRUE(QDR_LogoSwitch(login, 1, QDR_LOGO_SHOW));
    // 3 is not one of the switch commands, and 7 is beyond what this decoder has.
    EXPECT_FALSE(QDR_LogoSwitch(login, 1, 3));
    EXPECT_FALSE(QDR_LogoSwitch(login, 7, QDR_LOGO_HIDE));
    EXPECT_TRUE(QDR_MatrixPicAdjust(login, 1, 2, 40));
    // The number is an output and not a channel: type 27 has a channel 2 but no output 2.
    EXPECT_FALSE(QDR_MatrixPicAdjust(login, 2, 2, 40));
    EXPECT_TRUE(QDR_MatrixDiaplayControl(login, 1, QDR_DISPLAY_ENLARGE, 1));
    EXPECT_TRUE(QDR_MatrixDiaplayControl(login, 1, QDR_DISPLAY_RESTORE, 0));
}

TEST_F(DecoderWorld, PtzOnADecodingChannelSteersTheCameraItShows)
{
    Add(Decoder("192.0.2.40", 27));
    const int camera = Add(Camera("192.0.2.21", "Yard camera", "Cam-1"));
    const int32_t login = Login("192.0.2.40");
    ASSERT_GE(login, 0);
    QuadrelSim::PauseClock();
    // The channel has no source yet, so there is no camera to steer.
    EXPECT_FALSE(QDR_PTZControl_Other(login, 1, QDR_PTZ_PAN_LEFT, 0));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_CHANNEL_STATE), QDR_GetLastError());
    const QDR_MATRIX_DYNAMIC_SOURCE yard = Source("192.0.2.21", 1, "Cam-1");
    ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 1, &yard));
    const double pan = QuadrelSim::GetPtzState(camera, 1).pan;
    // The last argument is 0 to start the movement and 1 to stop it. The clock is paused, so the
    // camera pans for exactly the 2 s advanced between the two calls.
    ASSERT_TRUE(QDR_PTZControl_Other(login, 1, QDR_PTZ_PAN_LEFT, 0));
    QuadrelSim::AdvanceClock(2000);
    ASSERT_TRUE(QDR_PTZControl_Other(login, 1, QDR_PTZ_PAN_LEFT, 1));
    // The state is read from the camera's own device, which shows that the command went through
    // the decoder to the camera it decodes.
    EXPECT_NE(pan, QuadrelSim::GetPtzState(camera, 1).pan);
    EXPECT_TRUE(QDR_PTZPreset_Other(login, 1, QDR_PTZ_SET_PRESET, 3));
}

// Gets the test's vector through the user pointer and adds one serial number for each alarm. The
// length is limited to 48 because a serial number that fills its field has no terminator.
QDR_BOOL CollectSerial(int32_t, QDR_ALARMER* alarmer, char*, uint32_t, void* user)
{
    auto* serials = static_cast<std::vector<std::string>*>(user);
    serials->push_back(std::string(alarmer->serialNumber, strnlen(alarmer->serialNumber, 48)));
    return QDR_TRUE;
}

TEST_F(DecoderWorld, ScriptedAlarmsCarryTheDecodersSerial)
{
    QuadrelSim::DeviceSetup setup = Decoder("192.0.2.40", 27);
    setup.serial = "SIM27-ALARM0001";
    QuadrelSim::AlarmScriptSetup script;
    script.everyMs = 5000;
    setup.alarmScripts = {script};
    // Paused before the decoder is added, so the script's 5 s run only when the clock is advanced
    // below.
    QuadrelSim::PauseClock();
    Add(setup);
    std::vector<std::string> serials;
    // The callback is in place before the alarm channel is set up, so that no alarm can arrive
    // without being collected.
    ASSERT_TRUE(QDR_SetDVRMessageCallBack_V30(CollectSerial, &serials));
    const int32_t login = Login("192.0.2.40");
    ASSERT_GE(login, 0);
    ASSERT_GE(QDR_SetupAlarmChan_V30(login), 0);
    QuadrelSim::AdvanceClock(5000);
    // Events and alarms are settled before the callback is removed, and it is removed before the
    // vector is read: it holds a pointer to this local, which must not be used after the test
    // ends.
    QuadrelSim::SettleEvents();
    QuadrelSim::SettleAlarms();
    ASSERT_TRUE(QDR_SetDVRMessageCallBack_V30(nullptr, nullptr));
    ASSERT_FALSE(serials.empty());
    EXPECT_EQ("SIM27-ALARM0001", serials.front());
}

// ---- the picture of an output ------------------------------------------------------------------------

TEST_F(DecoderOutputPicture, ShowsTheCameraOrWhyNotAfterADirectDynamicStart)
{
    const int id = Add(Decoder("192.0.2.40", 27));
    Add(Camera("192.0.2.21", "Yard camera", "Cam-1"));
    const int32_t login = Login("192.0.2.40");
    ASSERT_GE(login, 0);
    // VGA01 split in four: windows on channels 1, 2 and 3, the fourth on none.
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    ASSERT_TRUE(QDR_MatrixGetDisplayCfg_V41(login, 1, &cfg));
    cfg.windowMode = 4;
    cfg.joinChannels[0] = 1;
    cfg.joinChannels[1] = 2;
    cfg.joinChannels[2] = 3;
    cfg.joinChannels[3] = 0;
    ASSERT_TRUE(QDR_MatrixSetDisplayCfg_V41(login, 1, &cfg));
    const QDR_MATRIX_DYNAMIC_SOURCE good = Source("192.0.2.21", 1, "Cam-1");
    const QDR_MATRIX_DYNAMIC_SOURCE bad = Source("192.0.2.21", 1, "wrong");
    ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 1, &good));
    // The decoder takes a source it cannot open; what it shows tells.
    ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 2, &bad));
    // A window joined to channel 0 and one whose channel has no source show the same text; a
    // source that was accepted but cannot be opened shows another.
    EXPECT_EQ((std::vector<std::string>{"Yard camera", "connect failed", "no source", "no source"}),
              QuadrelSim::DecoderOutputTexts(id, 1));

    const std::vector<uint8_t> png = QuadrelSim::RenderDecoderOutput(id, 1);
    ASSERT_FALSE(png.empty());
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    // The picture is 960 by 540, so split in four each window is 480 by 270; the pixel at 480 + 10
    // below lies in the second one.
    EXPECT_EQ(960, image.width());
    EXPECT_EQ(540, image.height());
    // The picture carries each window's text as a PNG text entry, counted from 1, so it can be
    // compared without reading pixels.
    EXPECT_EQ("Yard camera", image.text("Window1").toStdString());
    EXPECT_EQ("connect failed", image.text("Window2").toStdString());
    EXPECT_EQ("no source", image.text("Window3").toStdString());
    // The camera's window holds its test picture's colour bars; the failed one is dark red.
    EXPECT_NE(image.pixel(10, 10), image.pixel(480 + 10, 10));
    EXPECT_GT(qRed(image.pixel(480 + 10, 10)), qGreen(image.pixel(480 + 10, 10)));

    // A channel the camera lacks, and a stream-media server that is not there, fail the same way.
    QDR_MATRIX_DYNAMIC_SOURCE noChannel = Source("192.0.2.21", 2, "Cam-1");
    ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 3, &noChannel));
    EXPECT_EQ("connect failed", QuadrelSim::DecoderOutputTexts(id, 1).at(2));
    QDR_MATRIX_DYNAMIC_SOURCE viaServer = good;
    viaServer.server.useServer = 1;
    std::strcpy(viaServer.server.serverAddress, "192.0.2.50");
    viaServer.server.serverPort = 554;
    ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 3, &viaServer));
    EXPECT_EQ("connect failed", QuadrelSim::DecoderOutputTexts(id, 1).at(2));
    QuadrelSim::DeviceSetup sms = Device(DeviceKind::StreamServer, "192.0.2.50");
    sms.port = 554;
    Add(sms);
    // The same source as before, unchanged: it opens now that a stream server stands at the
    // address and port it names.
    ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 3, &viaServer));
    EXPECT_EQ("Yard camera", QuadrelSim::DecoderOutputTexts(id, 1).at(2));

    // The right password again: the window shows the camera.
    const QDR_MATRIX_DYNAMIC_SOURCE fixed = Source("192.0.2.21", 1, "Cam-1");
    ASSERT_TRUE(QDR_MatrixStartDynamic_V30(login, 2, &fixed));
    EXPECT_EQ("Yard camera", QuadrelSim::DecoderOutputTexts(id, 1).at(1));
    // Type 27 has no output 2, so there is no picture and the result is empty.
    EXPECT_TRUE(QuadrelSim::RenderDecoderOutput(id, 2).empty());
}

} // namespace

namespace
{

// A world file's decoder decodes a camera from the start and keeps the scenes it names, the current one on
// its wall; it captures what a decoding channel shows, and refuses a channel that shows nothing.
TEST_F(DecoderOutputPicture, WorldFilesSeedDecodingScenesAndTheirStills)
{
    const std::string xml = R"(<QuadrelSim>
      <Device kind="camera" name="Yard camera" type="31" address="192.0.2.21">
        <User name="admin" password="Yard-1"/>
      </Device>
      <Device kind="decoder" type="706" address="192.0.2.41">
        <User name="admin" password="Secret-1"/>
        <Decode channel="1" address="192.0.2.21" cameraChannel="1" user="admin" password="Yard-1"/>
        <Decode channel="2" address="192.0.2.21" cameraChannel="1" user="admin" password="wrong"/>
        <WallScene no="1" name="Day"/>
        <WallPos scene="1" output="25" row="1" column="2"/>
        <WallScene no="2" name="Night" current="true"/>
        <WallPos scene="2" output="26" row="0" column="1"/>
        <WallWindow scene="2" no="3" layer="2" x="10" y="20" width="30" height="40"/>
      </Device>
    </QuadrelSim>)";
    std::string error;
    ASSERT_TRUE(QuadrelSim::LoadWorldXml(xml, &error)) << error;
    const int32_t wall = Login("192.0.2.41");
    ASSERT_GE(wall, 0);
    // The ids follow the order of the file: the camera is 1, the decoder 2. Outputs 25 and 26 show
    // channels 1 and 2, of which the second was given a wrong password.
    EXPECT_EQ("Yard camera", QuadrelSim::DecoderOutputTexts(2, 25).at(0));
    EXPECT_EQ("connect failed", QuadrelSim::DecoderOutputTexts(2, 26).at(0));

    uint32_t scene = 0;
    ASSERT_TRUE(QDR_MatrixGetCurrentSceneMode(wall, &scene));
    EXPECT_EQ(2u, scene);
    // Returns the enable flag, the row and the column, with the last two brought back from 128
    // units a screen to the numbers the world file uses.
    const auto place = [wall](uint32_t output)
    {
        QDR_OUTPUT_WALL_POS pos{};
        uint32_t status = 0;
        EXPECT_TRUE(QDR_GetDeviceConfig(wall, QDR_GET_OUTPUT_SPLICE, 1, &output, sizeof(output), &status,
                                        &pos, sizeof(pos)));
        return std::vector<int>{pos.enable, pos.row / 128, pos.column / 128};
    };
    // Scene 2 is current, so output 26 has its place at row 0, column 1, while output 25, placed
    // only in scene 1, is off the wall until the scene is switched below.
    EXPECT_EQ((std::vector<int>{1, 0, 1}), place(26));
    EXPECT_EQ((std::vector<int>{0, 0, 0}), place(25));
    uint32_t windowNo = 3;
    QDR_DEC_WINDOW_CFG window{};
    uint32_t status = 0;
    ASSERT_TRUE(QDR_GetDeviceConfig(wall, QDR_GET_DEC_WINDOW, 1, &windowNo, sizeof(windowNo), &status,
                                    &window, sizeof(window)));
    EXPECT_EQ((std::vector<int>{1, 2, 10, 20, 30, 40}),
              (std::vector<int>{window.open, static_cast<int>(window.layer), window.x, window.y, window.width,
                                window.height}));
    ASSERT_TRUE(QDR_MatrixSceneControl(wall, 1, 3, 0));
    EXPECT_EQ((std::vector<int>{1, 1, 2}), place(25));

    QTemporaryDir dir;
    const std::string still = dir.filePath("still.jpg").toStdString();
    QDR_JPEGPARA param{};
    ASSERT_TRUE(QDR_CaptureJPEGPicture(wall, 1, &param, still.c_str())) << QDR_GetLastError();
    // An image file that is missing or cannot be read loads as an empty image of size 0 by 0, so
    // this one check covers the file, its format and its dimensions.
    EXPECT_EQ(QSize(352, 288), QImage(QString::fromStdString(still)).size());
    const std::string none = dir.filePath("none.jpg").toStdString();
    // Channel 2 has a source it could not open; the capture is refused and must not leave a file
    // behind.
    EXPECT_FALSE(QDR_CaptureJPEGPicture(wall, 2, &param, none.c_str()));
    EXPECT_FALSE(std::filesystem::exists(none));

    EXPECT_FALSE(QuadrelSim::LoadWorldXml(R"(<QuadrelSim><Device kind="decoder" address="192.0.2.41">
      <WallScene no="5"/></Device></QuadrelSim>)",
                                          &error));
    EXPECT_NE(std::string::npos, error.find("no")) << error;
}

} // namespace
