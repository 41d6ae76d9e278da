/*
 * Builds simulated device worlds from XML and checks what the loader made of them. The XML reaches
 * the loader through a temporary file (Write, then LoadWorldFile) or directly as text
 * (LoadWorldXml); the result is read back by finding a device by address and port and filling a
 * DeviceSetup, or by logging in as a client would. A rejected world must leave an error text and
 * no devices, so the failure tests load a good world before a bad one. The device list is state
 * that outlives a load, so the last test, which has no fixture, unloads and resets it itself.
 */
#include "SimFixture.h"

#include <quadrel/RaidModel.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace QuadrelSim;

namespace
{

// The malformed-file test edits this text by searching for exact substrings and changing the first
// match, so a change to the spelling, spacing or order of attributes here has to be carried over
// to the table there.
const char* const kGoodWorld = R"(<?xml version="1.0" encoding="UTF-8"?>
<QuadrelSim>
  <Device kind="ipserver" address="192.0.2.250" port="7071"/>
  <Device kind="encoder" name="Lobby DVR" type="65" address="192.0.2.10" hostName="lobby.sim" analog="4"
          zero="1" alarmIn="2" softwareVersion="0x04010002" latency="20" networkCards="2" bonding="true">
    <User name="admin" password="Secret-1"/>
    <Disk capacity="1023" free="12"/>
    <Disk capacity="2048"/>
    <Registration server="192.0.2.250" name="lobby"/>
    <Channel no="2" name="Reception" enabled="false"/>
    <AlarmIn no="1" name="Fire exit" linked="3,4"/>
  </Device>
  <Device kind="nvr" address="192.0.2.30" ip="2" reachable="false">
    <IPChannel address="192.0.2.21" channel="2" online="false" name="Yard"/>
    <IPAlarmIn device="1" input="2" slot="4"/>
  </Device>
  <Device kind="decoder" type="201" address="192.0.2.40" slotBase="8">
    <Slot kind="0" channels="2" outputs="2" first="1" divisions="1,4"/>
  </Device>
  <Device kind="sms" name="Media" address="192.0.2.50" port="554" privatePort="11120" lowerPort="20000" upperPort="20400"/>
</QuadrelSim>
)";

class QuadrelWorldFile : public SimFixture
{
protected:
    // Returns the path of a new file holding the text. The pre-incremented counter gives
    // world1.xml, world2.xml and so on, so a later write does not touch an earlier file. QFile
    // closes and flushes when it goes out of scope, before the caller can open the path.
    // EXPECT_TRUE is used because the ASSERT macros need a function returning void.
    std::string Write(const std::string& text)
    {
        const QString path = m_dir.filePath(QString("world%1.xml").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }

    // Deleted with its content when the fixture is destroyed, which googletest does after each
    // test.
    QTemporaryDir m_dir;
    int m_files = 0;
};

} // namespace

// Reads back one value for nearly every kind of element and attribute, including values the file
// leaves out and the loader has to fill in. ASSERT guards the sizes so that the indexing after
// them stays in range.
TEST_F(QuadrelWorldFile, GoodFileBuildsTheWorld)
{
    std::string error;
    ASSERT_TRUE(LoadWorldFile(Write(kGoodWorld), &error)) << error;
    ASSERT_EQ(5u, DeviceIds().size());

    DeviceSetup dvr;
    // Found by its hostName instead of its address. The file gives this device no port, so 8000 is
    // the default being checked as well.
    ASSERT_TRUE(GetDevice(FindDevice("lobby.sim", 8000), &dvr));
    EXPECT_EQ("Lobby DVR", dvr.name);
    EXPECT_EQ(65, dvr.deviceType);
    EXPECT_EQ(4, dvr.analogCount);
    // The attribute is written in hexadecimal with a 0x prefix, so the number parser has to accept
    // that form beside plain decimals such as type="65".
    EXPECT_EQ(0x04010002u, dvr.softwareVersion);
    EXPECT_EQ(20, dvr.latencyMs);
    ASSERT_EQ(1u, dvr.registrations.size());
    // The <Registration> names a server address but no port; 7071 is the port of the ipserver
    // device at that same address, 192.0.2.250.
    EXPECT_EQ(7071, dvr.registrations[0].port);
    // alarmIn="2" gives the device two inputs, but the list holds just the one spelled out by an
    // <AlarmIn> element.
    ASSERT_EQ(1u, dvr.alarmInputs.size());
    EXPECT_EQ((std::vector<int>{3, 4}), dvr.alarmInputs[0].linkedChannels);
    // Entries follow the <Channel> elements, not the channel numbers: the single element has
    // no="2", so index 0 describes channel 2.
    EXPECT_FALSE(dvr.channels[0].enabled);
    EXPECT_EQ(2, dvr.networkCards);
    EXPECT_EQ(1, dvr.bonding);
    // No disks attribute is written; the count comes from the two <Disk> elements.
    ASSERT_EQ(2, dvr.diskCount);
    EXPECT_EQ(1023, dvr.disks[0].capacityMb);
    EXPECT_EQ(12, dvr.disks[0].freeMb);
    EXPECT_EQ(2048, dvr.disks[1].freeMb); // free space left out: an empty disk

    DeviceSetup nvr;
    ASSERT_TRUE(GetDevice(FindDevice("192.0.2.30", 8000), &nvr));
    EXPECT_EQ(DeviceKind::NVR, nvr.kind);
    // The nvr gives no type, so 202 is the default for its kind.
    EXPECT_EQ(202, nvr.deviceType);
    EXPECT_FALSE(nvr.reachable);
    ASSERT_EQ(2u, nvr.ipSources.size()); // the second slot gets a made-up camera
    // This is the channel on the camera itself, as written in channel="2"; the recorder's own slot
    // is the entry's index.
    EXPECT_EQ(2, nvr.ipSources[0].channel);
    EXPECT_FALSE(nvr.ipSources[0].online);
    EXPECT_TRUE(nvr.ipSources[1].online);
    EXPECT_EQ(4, nvr.ipAlarmInputs[0].slot);

    DeviceSetup decoder;
    ASSERT_TRUE(GetDevice(FindDevice("192.0.2.40", 8000), &decoder));
    EXPECT_EQ(8, decoder.slotBase);
    // The <Slot> has kind="0" and outputs="2": both outputs are counted as BNC and none as VGA.
    EXPECT_EQ(2, decoder.bncOutputs);
    EXPECT_EQ(0, decoder.vgaOutputs);

    DeviceSetup sms;
    // A port written in the file replaces the default, so this lookup uses 554.
    ASSERT_TRUE(GetDevice(FindDevice("192.0.2.50", 554), &sms));
    EXPECT_EQ(DeviceKind::StreamServer, sms.kind);
    EXPECT_EQ(11120, sms.privatePort);
    EXPECT_EQ(20400, sms.upperPort);

    // A device of the file can be logged in to.
    EXPECT_GE(Login("192.0.2.10"), 0);
}

// Runs a table of texts that must be rejected as a whole: no part of a bad file may survive, and
// neither may the world that was loaded before it.
TEST_F(QuadrelWorldFile, MissingOrMalformedFileLeavesAnEmptyWorld)
{
    const std::string good(kGoodWorld);
    // Changes the first occurrence of the text. If it is not found, find returns npos and replace
    // throws std::out_of_range, so a stale entry in the table fails the test instead of loading
    // the good file unchanged.
    auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Apart from the first four, the cases differ from the good world in one place, so the
    // rejection can be tied to that edit. Limits are hit closely where possible: free="1024" is
    // one above the capacity of 1023, and networkCards="0" is one below a single card. In the last
    // case disks="3" contradicts the two <Disk> elements.
    const std::string cases[] = {
        "this is not XML",
        "",
        "<Other/>",
        good.substr(0, good.size() / 2),                              // cut short
        replaced("<Slot kind", "<Socket kind"),                       // unknown element
        replaced("hostName=", "hostname="),                           // unknown attribute
        replaced("analog=\"4\"", "analog=\"four\""),                  // not a number
        replaced("analog=\"4\"", "analog=\"40\""),                    // out of range
        replaced("kind=\"nvr\"", "kind=\"router\""),                  // unknown kind
        replaced("address=\"192.0.2.30\"", "address=\"192.0.2.10\""), // same address and port twice
        replaced("<User name=\"admin\" password=\"Secret-1\"/>", "<User name=\"admin\"/>"), // no password
        replaced("kind=\"nvr\" address=\"192.0.2.30\"", "kind=\"nvr\""),                    // no address
        replaced("capacity=\"1023\" free=\"12\"", "capacity=\"1023\" free=\"1024\""),       // free > capacity
        replaced("<Disk capacity=\"2048\"/>", "<Disk free=\"2048\"/>"),                     // no capacity
        replaced("bonding=\"true\"", "bonding=\"maybe\""),
        replaced("networkCards=\"2\"", "networkCards=\"0\""),
        replaced("latency=\"20\"", "latency=\"20\" disks=\"3\""), // count and list disagree
    };
    for (const std::string& text : cases)
    {
        // Loaded again on each pass, because the failed load of the previous pass emptied the
        // world. Without it, the check for an empty list below would hold trivially.
        ASSERT_TRUE(LoadWorldFile(Write(good)));
        ASSERT_FALSE(DeviceIds().empty());
        std::string error;
        EXPECT_FALSE(LoadWorldFile(Write(text), &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(DeviceIds().empty()) << error;
    }
    std::string error;
    // A path with no file behind it has to fail like bad content does: false, an error text and no
    // devices.
    EXPECT_FALSE(LoadWorldFile(m_dir.filePath("nowhere.xml").toStdString(), &error));
    EXPECT_TRUE(DeviceIds().empty());
    EXPECT_FALSE(error.empty());
}

// A matrix and its boards, given the world file's way; boards may come before their matrix and leave
// slots free.
const char* const kMatrixWorld = R"(<QuadrelSim>
  <Device kind="board" name="B4" type="133" matrix="M" slot="4" address="192.0.2.74" trunk="true">
    <User name="admin" password="Secret-1"/>
  </Device>
  <Device kind="matrix" name="M" address="192.0.2.70" bigScreens="2">
    <User name="admin" password="Secret-1"/>
  </Device>
  <Device kind="board" name="B1" matrix="M" slot="1" address="192.0.2.71">
    <User name="admin" password="Secret-1"/>
  </Device>
  <Device kind="board" name="B2" type="102" matrix="M" slot="2" address="192.0.2.72"/>
  <Device kind="encoder" name="Lobby" address="192.0.2.10">
    <User name="admin" password="Secret-1"/>
  </Device>
  <!-- here -->
</QuadrelSim>
)";

// Checks a matrix from three sides: the slots in its own setup, its boards as separate devices,
// and what a client sees after logging in to the chassis. The board for slot 4 stands before the
// matrix in the text, so the loader cannot place boards in a single pass from top to bottom.
TEST_F(QuadrelWorldFile, AMatrixHoldsItsBoardsInTheirSlots)
{
    std::string error;
    std::vector<std::string> leftOut;
    ASSERT_TRUE(LoadWorldXml(kMatrixWorld, &error, &leftOut)) << error;
    EXPECT_TRUE(leftOut.empty());
    DeviceSetup matrix;
    ASSERT_TRUE(GetDevice(FindDevice("192.0.2.70", 8000), &matrix));
    EXPECT_EQ(DeviceKind::Decoder, matrix.kind);
    // The file writes no type for the matrix; it follows from kind="matrix".
    EXPECT_EQ(MATRIX_DEVICE_TYPE, matrix.deviceType);
    // The highest slot in use sets the length: boards sit in 1, 2 and 4, which makes four entries
    // with the third one empty.
    ASSERT_EQ(4u, matrix.decoderSlots.size());
    // Index i stands for slot i + 1. An empty address marks a free slot, and B4 in slot 4 is the
    // one board with trunk="true".
    std::vector<std::pair<std::string, bool>> placed;
    for (const DecoderSlotSetup& slot : matrix.decoderSlots)
        placed.emplace_back(slot.boardAddress, slot.trunk);
    EXPECT_EQ((std::vector<std::pair<std::string, bool>>{
                  {"192.0.2.71", false}, {"192.0.2.72", false}, {"", false}, {"192.0.2.74", true}}),
              placed);
    // Board B1 gives no type and must come out as 132; the other two keep the 102 and 133 they
    // were given.
    std::vector<int> types;
    for (const char* address : {"192.0.2.71", "192.0.2.72", "192.0.2.74"})
    {
        DeviceSetup board;
        ASSERT_TRUE(GetDevice(FindDevice(address, 8000), &board)) << address;
        EXPECT_EQ(DeviceKind::Decoder, board.kind);
        types.push_back(board.deviceType);
    }
    EXPECT_EQ((std::vector<int>{132, 102, 133}), types);

    // The chassis logs in on its own and answers its boards' slots; the free slot 3 decodes nothing.
    const int32_t login = Login("192.0.2.70");
    ASSERT_GE(login, 0);
    // make_unique zeroes the structure, so fields the call leaves alone read as 0. The size passed
    // is that of the structure, sizeof(*ability), not of the pointer.
    auto ability = std::make_unique<QDR_MATRIX_ABILITY>();
    ASSERT_TRUE(QDR_GetDeviceAbility(login, QDR_ABILITY_MATRIX, nullptr, 0, ability.get(), sizeof(*ability)));
    EXPECT_EQ(2, ability->bigScreens);
    // Collects a slot's number if it decodes and 0 if not. Five entries are read, one more than
    // the matrix has, so the expected 1, 2, 0, 4, 0 covers both the gap at slot 3 and the place
    // after the last board.
    std::vector<int> decoding;
    for (int i = 0; i < 5; ++i)
        decoding.push_back(ability->subSystems[i].decoding ? ability->subSystems[i].slot : 0);
    EXPECT_EQ((std::vector<int>{1, 2, 0, 4, 0}), decoding);
}

// Separates two kinds of mistake. A device that is written correctly but cannot be placed is
// dropped with a note in leftOut while the load succeeds; a device that is written wrongly makes
// the whole load fail.
TEST_F(QuadrelWorldFile, ABoardThatDoesNotFitItsMatrixIsLeftOutAlone)
{
    const std::string good(kMatrixWorld);
    const auto with = [&](const std::string& device)
    {
        std::string text = good;
        text.replace(text.find("<!-- here -->"), 13, device);
        return text;
    };
    const auto board = [](const std::string& attributes)
    { return R"(<Device kind="board" name="Odd" address="192.0.2.79" )" + attributes + "/>"; };
    // The bad slots lie just outside the range (0 and 121), are not numbers, or are missing, which
    // is reported as an empty slot ''. Slot 2 is in range but taken by B2. The second matrix named
    // M loses to the one earlier in the text.
    const struct
    {
        std::string device;
        std::string reason;
    } cases[] = {
        {board(R"(matrix="N" slot="3")"), "board 'Odd' (192.0.2.79): no matrix is named 'N'; left out"},
        {board(R"(slot="3")"), "board 'Odd' (192.0.2.79): it names no matrix; left out"},
        {board(R"(matrix="M" slot="0")"), "board 'Odd' (192.0.2.79): slot '0' is not a slot from 1 to 120"},
        {board(R"(matrix="M" slot="121")"), "slot '121' is not a slot from 1 to 120"},
        {board(R"(matrix="M" slot="third")"), "slot 'third' is not a slot from 1 to 120"},
        {board(R"(matrix="M")"), "slot '' is not a slot from 1 to 120"},
        {board(R"(matrix="M" slot="2")"), "board 'Odd' (192.0.2.79): slot 2 of 'M' already holds 192.0.2.72"},
        {R"(<Device kind="matrix" name="M" address="192.0.2.79"/>)",
         "matrix 'M' (192.0.2.79): another matrix is named 'M'; left out"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.device);
        std::string error;
        std::vector<std::string> leftOut;
        ASSERT_TRUE(LoadWorldXml(with(c.device), &error, &leftOut)) << error;
        ASSERT_EQ(1u, leftOut.size());
        // rfind with position 0 can match at the start only, so this tests for a prefix.
        EXPECT_EQ(0u, leftOut[0].rfind("line 15, ", 0)) << leftOut[0];
        EXPECT_NE(std::string::npos, leftOut[0].find(c.reason)) << leftOut[0];
        // Nothing else of the file is lost: the matrix keeps its boards and the encoder is there.
        EXPECT_LT(FindDevice("192.0.2.79", 8000), 0);
        // The matrix, its three boards and the encoder; the odd device is not counted.
        EXPECT_EQ(5u, DeviceIds().size());
        DeviceSetup matrix;
        ASSERT_TRUE(GetDevice(FindDevice("192.0.2.70", 8000), &matrix));
        ASSERT_EQ(4u, matrix.decoderSlots.size());
        // Index 1 is slot 2: the board that was there first keeps it, also in the case where the
        // odd board asks for the same slot.
        EXPECT_EQ("192.0.2.72", matrix.decoderSlots[1].boardAddress);
        EXPECT_GE(Login("192.0.2.10"), 0);
    }

    // What is written wrong, not placed wrong, rejects the file as any typo does.
    const struct
    {
        std::string device;
        // Part of the message to expect; it is searched for anywhere in the error, so the position
        // in front of it does not matter.
        std::string error;
    } wrong[] = {
        {board(R"(matrix="M" slot="3" type="27")"), "a board is of type 102 or 131 to 133"},
        {board(R"(matrix="M" slot="3" port="8001")"), "a board answers on port 8000"},
        {board(R"(matrix="M" slot="3" trunk="perhaps")"), "'trunk' must be true or false"},
        {R"(<Device kind="encoder" address="192.0.2.79" slot="3"/>)", "only a board names a matrix"},
        {R"(<Device kind="matrix" name="X" address="192.0.2.79" type="301"/>)", "a matrix is of type 300"},
        {R"(<Device kind="matrix" address="192.0.2.79"/>)", "missing attribute 'name'"},
        {R"(<Device kind="decoder" address="192.0.2.79" type="300"/>)",
         "a matrix is written kind=\"matrix\""},
        {R"(<Device kind="matrix" name="X" address="192.0.2.79"><Slot kind="0" channels="4"/></Device>)",
         "a matrix's slots hold boards"},
    };
    for (const auto& c : wrong)
    {
        SCOPED_TRACE(c.device);
        std::string error;
        EXPECT_FALSE(LoadWorldXml(with(c.device), &error));
        EXPECT_NE(std::string::npos, error.find(c.error)) << error;
        // The first pass starts from the world the loop above loaded, so an empty list here shows
        // that the failed load dropped it.
        EXPECT_TRUE(DeviceIds().empty());
    }
}

// The playback page's world: smart search is a login's support bit, labels lie on the recorders.
TEST_F(QuadrelWorldFile, PlaybackWorldReportsSmartSearchAndHoldsItsLabels)
{
    std::string error;
    // The two literals are joined by the compiler, so VX_SOURCE_DIR has to be defined as a string
    // literal.
    ASSERT_TRUE(LoadWorldFile(VX_SOURCE_DIR "/tests/fixtures/world16.xml", &error)) << error;
    for (const auto& [address, smart] : {std::pair{"192.0.2.61", true}, std::pair{"192.0.2.62", false},
                                         std::pair{"192.0.2.63", true}, std::pair{"192.0.2.64", false}})
    {
        SCOPED_TRACE(address);
        QDR_DEVICEINFO_V30 info{};
        const int32_t user = QDR_Login_V30(address, 8000, "admin", "12345", &info);
        ASSERT_GE(user, 0);
        // Bit 0 of support is the smart search flag; the mask keeps the other bits from affecting
        // the comparison.
        EXPECT_EQ(smart, (info.support & 0x01) != 0);
        EXPECT_EQ(4, info.analogChannels);
        QDR_Logout_V30(user);
    }
    DeviceSetup hybrid;
    ASSERT_TRUE(GetDevice(FindDevice("192.0.2.61", 8000), &hybrid));
    ASSERT_EQ(4u, hybrid.labels.size());
    // An XML attribute cannot hold < or a bare & unescaped, so getting the plain characters back
    // shows that the loader decodes them.
    EXPECT_EQ("Truck <out> & gone", hybrid.labels[1].name);
    EXPECT_EQ(WorldLocalTime(-1, 10, 40, 30), hybrid.labels[1].time);
    EXPECT_FALSE(AddLabel(FindDevice("192.0.2.61", 8000), 1, WorldLocalTime(-1, 12, 0), "later").empty());

    // The label has a name but no time, which must reject the text and not merely drop the label.
    const std::string bad =
        R"(<QuadrelSim><Device kind="encoder" address="192.0.2.9"><Label name="x"/></Device></QuadrelSim>)";
    EXPECT_FALSE(LoadWorldXml(bad, &error)) << "a label needs its time";
}

// Covers the world that QDR_Init loads by itself, and pins down the content of that file which
// demos rely on. It is a plain TEST, so it prepares and clears the shared world on its own.
TEST(QuadrelShippedWorld, IsReadBesideTheExecutableAtInit)
{
    // Makes the next QDR_Init read the default file. ResetWorld, used at the end, also empties the
    // world but leaves init with nothing to read.
    UnloadWorld();
    EXPECT_TRUE(DeviceIds().empty());
    ASSERT_TRUE(QDR_Init());
    const std::vector<int> ids = DeviceIds();
    ASSERT_FALSE(ids.empty()) << DefaultWorldFile();
    int encoders = 0, nvrs = 0;
    // Types are gathered in the order of DeviceIds, so the comparison below fixes the order of the
    // decoders as well as their number.
    std::vector<int> decoders;
    for (int id : ids)
    {
        DeviceSetup setup;
        ASSERT_TRUE(GetDevice(id, &setup));
        EXPECT_EQ(0u, setup.address.rfind("192.0.2.", 0)) << setup.address; // documentation addresses only
        // The comparison is added as 0 or 1. Encoders and cameras share one counter.
        encoders += setup.kind == DeviceKind::Encoder || setup.kind == DeviceKind::Camera;
        // An NVR of another type is not counted, so adding one does not disturb the exact count of
        // two below.
        nvrs += setup.kind == DeviceKind::NVR && setup.deviceType == 202;
        if (setup.kind == DeviceKind::Decoder)
            decoders.push_back(setup.deviceType);
        // Stream servers and IP servers carry no channels, so the check inside would not apply to
        // them.
        if (setup.kind != DeviceKind::StreamServer && setup.kind != DeviceKind::IPServer)
        {
            EXPECT_GT(setup.analogCount + setup.ipCount + setup.decodeChannels, 0) << setup.name;
        }
    }
    EXPECT_GE(encoders, 2);
    // Main NVR and Annex NVR.
    EXPECT_EQ(2, nvrs);
    // The wall decoder, the video wall, the card decoder, the splice decoder and the wall matrix with its
    // five boards.
    EXPECT_EQ((std::vector<int>{27, 706, 201, 701, 300, 132, 132, 132, 132, 132}), decoders);
    // The matrix holds its type-132 boards in slots 1 to 5, at the five addresses after its own.
    DeviceSetup matrix;
    ASSERT_TRUE(GetDevice(FindDevice("192.0.2.44", 8000), &matrix));
    EXPECT_EQ("Wall matrix", matrix.name);
    std::vector<std::string> boards;
    for (const DecoderSlotSetup& slot : matrix.decoderSlots)
        boards.push_back(slot.boardAddress);
    // Comparing the whole list also fixes its length: a sixth slot or a gap, which would show as
    // an empty address, fails here.
    EXPECT_EQ(
        (std::vector<std::string>{"192.0.2.45", "192.0.2.46", "192.0.2.47", "192.0.2.48", "192.0.2.49"}),
        boards);

    // The hybrid recorder of the demo runs its two cards bonded.
    int bonded = 0;
    for (int id : ids)
    {
        DeviceSetup setup;
        ASSERT_TRUE(GetDevice(id, &setup));
        if (setup.deviceType == 196)
            bonded += setup.networkCards == 2 && setup.bonding == 1;
    }
    EXPECT_EQ(1, bonded);

    // The storage recorder's adapter: RAID5 "Array1" on disks 1-4 holding a 500 GB virtual disk.
    DeviceSetup storage;
    ASSERT_TRUE(GetDevice(FindDevice("192.0.2.16", 8000), &storage));
    EXPECT_EQ("Storage recorder", storage.name);
    EXPECT_EQ(199, storage.deviceType);
    // Stops here if the device has no adapter, since the lines below dereference it.
    ASSERT_TRUE(storage.raid);
    // The lists are the byte blocks the adapter reports, so the file has to reproduce the built-in
    // demo model down to its encoding, not just its names and sizes.
    const CRaidModel demo = CRaidModel::Demo();
    EXPECT_EQ(demo.PhysicalDiskList(), storage.raid->PhysicalDiskList());
    EXPECT_EQ(demo.ArrayList(), storage.raid->ArrayList());
    EXPECT_EQ(demo.VirtualDiskList(), storage.raid->VirtualDiskList());

    // A second init does not read the file again, and a world set by a test is kept.
    QDR_Cleanup();
    ResetWorld();
    ASSERT_TRUE(QDR_Init());
    EXPECT_TRUE(DeviceIds().empty());
    ResetWorld();
}
