/*
 * Tests the RAID adapter of a simulated recorder at two levels. The fixture tests write XML to a
 * temporary file, load it and check the resulting CRaidModel, the disk list the recorder reports,
 * or the start of the error for a bad file; one of them does the same for backup devices. The
 * plain tests at the end drive CRaidModel without a world, and read disk states from the bytes of
 * PhysicalDiskList through Listed and ListedFree. Disk numbers start at 1 in the XML and at 0 in
 * the model.
 */
#include "SimFixture.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>
#include <quadrel/RaidModel.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace QuadrelSim;

namespace
{

// Line 4 is the <Raid>, lines 5-8 its children.
const char* const kRaidWorld = R"(<QuadrelSim>
  <Device kind="nvr" name="Store" type="199" address="192.0.2.16">
    <User name="admin" password="Secret-1"/>
    <Raid disks="8" capacity="1907729">
      <Array level="RAID5" name="Array1" disks="1,2,3,4" spares="5"/>
      <Array level="RAID1" name="Mirror" disks="6,7"/>
      <VirtualDisk array="Array1" name="VD1" capacity="512000"/>
      <Spare disk="8"/>
    </Raid>
  </Device>
</QuadrelSim>
)";

class QuadrelWorldRaid : public SimFixture
{
protected:
    // Writes the text to a numbered file and returns its path, which contains spaces on purpose of
    // the name pattern. Without the Text flag, line breaks are stored as they are. The file is
    // closed on return, before it is loaded.
    std::string Write(const std::string& text)
    {
        const QString path = m_dir.filePath(QString("raid world %1.xml").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

} // namespace

TEST_F(QuadrelWorldRaid, TheFileLaysOutTheAdapter)
{
    std::string error;
    ASSERT_TRUE(LoadWorldFile(Write(kRaidWorld), &error)) << error;
    DeviceSetup store;
    ASSERT_TRUE(GetDevice(FindDevice("192.0.2.16", 8000), &store));
    ASSERT_TRUE(store.raid);
    // Refers to the adapter held through store, so store has to stay alive while raid is used.
    const CRaidModel& raid = *store.raid;

    ASSERT_EQ(8u, raid.Disks().size());
    EXPECT_EQ(1907729u, raid.Disks()[7].capacityMb);
    ASSERT_EQ(2u, raid.Arrays().size());
    const CRaidModel::Array& array1 = raid.Arrays()[0];
    EXPECT_EQ("Array1", array1.name);
    EXPECT_EQ(CRaidModel::RAID5, array1.level);
    // The file's disks 1 to 4 become indexes 0 to 3, and its spare 5 becomes index 4.
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2, 3}), array1.members);
    EXPECT_EQ((std::vector<uint16_t>{4}), array1.spares);
    // RAID5 spends one member's worth of space on parity: four disks of 1907729 MB hold 3 x
    // 1907729 = 5723187 MB. The mirror below has two disks but the capacity of one.
    EXPECT_EQ(3u * 1907729u, raid.ArrayCapacityMb(array1));
    EXPECT_EQ(CRaidModel::RAID1, raid.Arrays()[1].level);
    EXPECT_EQ(1907729u, raid.ArrayCapacityMb(raid.Arrays()[1]));

    ASSERT_EQ(1u, raid.VirtualDisks().size());
    EXPECT_EQ("VD1", raid.VirtualDisks()[0].name);
    EXPECT_EQ(array1.id, raid.VirtualDisks()[0].arrayId);
    // The virtual disk takes its 512000 MB from the array: 5723187 - 512000 = 5211187 MB stay
    // free.
    EXPECT_EQ(3u * 1907729u - 512000u, raid.ArrayFreeMb(array1));

    // Index 4 is a spare of Array1, index 5 a member of Mirror, and index 7 comes from the
    // separate <Spare> element, which serves no particular array.
    EXPECT_EQ(CRaidModel::ARRAY_SPARE, raid.Disks()[4].type);
    EXPECT_EQ(CRaidModel::RAID_DISK, raid.Disks()[5].type);
    EXPECT_EQ(CRaidModel::GLOBAL_SPARE, raid.Disks()[7].type);

    // The array's spare takes over a failed member.
    CRaidModel copy = raid;
    EXPECT_TRUE(copy.FailDisk(1, true));
    EXPECT_NE(CRaidModel::ONLINE, copy.Arrays()[0].status);
}

// The switch starts off unless the file turns it on (the demo's storage recorder lays out an array and
// says nothing of its switch), and the recorder lists what the adapter gives it in that state.
TEST_F(QuadrelWorldRaid, TheSwitchStartsAsTheFileSaysAndTheDiskListFollowsIt)
{
    struct Listed
    {
        // Starts at a value that is neither on (1) nor off (0), so a failed read cannot pass for a
        // switch that is off.
        uint8_t raidMode = 0xFF;
        std::vector<std::pair<uint32_t, uint8_t>> disks; // capacity, type
    };
    // Reads the switch and the disk list of the device at an address. The sizes are checked before
    // the bytes are used, so a short reply leaves the defaults in place and makes the comparison
    // fail instead of reading past the end.
    const auto listed = [](const std::string& address)
    {
        Listed result;
        const int id = FindDevice(address, 8000);
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(PeekConfig(id, 6001, -1, &bytes));
        if (bytes.size() == sizeof(QDR_RAID_SWITCH_CFG))
            result.raidMode = bytes[offsetof(QDR_RAID_SWITCH_CFG, raidMode)];
        EXPECT_TRUE(PeekConfig(id, QDR_GET_HDCFG, -1, &bytes));
        if (bytes.size() != sizeof(QDR_HDCFG))
            return result;
        QDR_HDCFG hd;
        std::memcpy(&hd, bytes.data(), sizeof(hd));
        // The count comes from the block itself, so it is capped at 33. The type is read from the
        // raw bytes, 17 bytes into each entry.
        for (uint32_t i = 0; i < hd.diskCount && i < 33; ++i)
            result.disks.emplace_back(hd.disks[i].capacity,
                                      bytes[offsetof(QDR_HDCFG, disks) + i * sizeof(QDR_SINGLE_HD) + 17]);
        return result;
    };
    // What the recorder lists with the switch off: the eight physical disks one by one, with type
    // 0, although an array is laid out on them.
    const std::vector<std::pair<uint32_t, uint8_t>> eightDisks(8, {1907729u, uint8_t{0}});

    std::string error;
    ASSERT_TRUE(LoadWorldFile(std::string(VX_SOURCE_DIR) + "/resources/sim/QuadrelSim.xml", &error)) << error;
    Listed demo = listed("192.0.2.16");
    EXPECT_EQ(0, demo.raidMode);
    EXPECT_EQ(eightDisks, demo.disks);

    std::string on = kRaidWorld;
    // Replaces the 6 characters of "<Raid ", including the space, so the other attributes follow
    // unchanged.
    on.replace(on.find("<Raid "), 6, "<Raid enabled=\"true\" ");
    ASSERT_TRUE(LoadWorldFile(Write(on), &error)) << error;
    Listed enabled = listed("192.0.2.16");
    EXPECT_EQ(1, enabled.raidMode);
    // With the switch on, the physical disks disappear from the list and the virtual disk VD1
    // stands in their place, with its own capacity and type 4.
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint8_t>>{{512000u, uint8_t{4}}}), enabled.disks);

    // Loading the plain file again shows that the switch is not carried over from the previous
    // world.
    ASSERT_TRUE(LoadWorldFile(Write(kRaidWorld), &error)) << error;
    EXPECT_EQ(0, listed("192.0.2.16").raidMode);
}

// Each case must fail with an error that starts with the right line and element, and must take the
// earlier world with it.
TEST_F(QuadrelWorldRaid, AMalformedRaidNamesItsLineAndLeavesNoWorld)
{
    const std::string good(kRaidWorld);
    // Names the text that was not found before replace throws on npos, which makes a stale case
    // easy to spot.
    auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(std::string::npos, at) << from;
        text.replace(at, from.size(), to);
        return text;
    };
    struct Case
    {
        std::string text;
        std::string expected; // the error's start: its line and element
    };
    const Case cases[] = {
        {replaced("disks=\"8\"", "disks=\"17\""), "line 4, <Raid>: 'disks' must be a number from 1 to 16"},
        {replaced(" capacity=\"1907729\"", ""), "line 4, <Raid>: missing attribute 'capacity'"},
        {replaced("level=\"RAID5\"", "level=\"RAID7\""), "line 5, <Array>: unknown level 'RAID7'"},
        {replaced("disks=\"1,2,3,4\"", "disks=\"1,2,9\""), "line 5, <Array>: 'disks' must be disk numbers"},
        {replaced("disks=\"1,2,3,4\"", "disks=\"1,2\""),
         "line 5, <Array>: the array 'Array1' cannot be made"},
        {replaced("disks=\"6,7\"", "disks=\"4,6\""), "line 6, <Array>: the array 'Mirror' cannot be made"},
        {replaced("name=\"Mirror\"", "name=\"Array1\""),
         "line 6, <Array>: the array 'Array1' cannot be made"},
        {replaced("spares=\"5\"", "spares=\"4\""), "line 5, <Array>: disk 4 cannot be a spare"},
        {replaced("array=\"Array1\"", "array=\"Array2\""), "line 7, <VirtualDisk>: no array 'Array2'"},
        {replaced("capacity=\"512000\"", "capacity=\"99999999\""), "line 7, <VirtualDisk>: the virtual disk"},
        {replaced("<Spare disk=\"8\"/>", "<Spare disk=\"7\"/>"), "line 8, <Spare>: disk 7 cannot be a spare"},
        {replaced("<Spare disk=\"8\"/>", "<Spare disk=\"9\"/>"), "line 8, <Spare>: 'disk' must be a number"},
        {replaced("<Spare disk=\"8\"/>", "<Shelf disk=\"8\"/>"), "line 8: unknown element <Shelf> in <Raid>"},
        {replaced("<Spare disk=\"8\"/>", "<Raid disks=\"2\" capacity=\"1\"/>"),
         "line 8: unknown element <Raid>"},
        {replaced("    </Raid>\n", "    </Raid>\n    <Raid disks=\"2\" capacity=\"1\"/>\n"),
         "line 10, <Raid>: at most one <Raid> a device"},
    };
    for (const Case& c : cases)
    {
        // Gives the failed load a world to remove; otherwise the last check would hold without it.
        ASSERT_TRUE(LoadWorldFile(Write(good)));
        std::string error;
        EXPECT_FALSE(LoadWorldFile(Write(c.text), &error)) << c.text;
        EXPECT_EQ(0u, error.rfind(c.expected, 0)) << error;
        EXPECT_TRUE(DeviceIds().empty()) << error;
    }
}

// A device's backup devices: read back from the file, and the malformed ones named by their line.
TEST_F(QuadrelWorldRaid, TheFileAttachesBackupDevices)
{
    const std::string good = R"(<QuadrelSim>
  <Device kind="nvr" name="Store" type="199" address="192.0.2.16">
    <User name="admin" password="Secret-1"/>
    <BackupDevice description="USB Disk 1" free="30000"/>
    <BackupDevice description="eSATA" free="0"/>
  </Device>
</QuadrelSim>
)";
    std::string error;
    ASSERT_TRUE(LoadWorldFile(Write(good), &error)) << error;
    DeviceSetup store;
    ASSERT_TRUE(GetDevice(FindDevice("192.0.2.16", 8000), &store));
    ASSERT_EQ(2u, store.backupDevices.size());
    EXPECT_EQ("USB Disk 1", store.backupDevices[0].description);
    EXPECT_EQ(30000u, store.backupDevices[0].freeMb);
    // Zero free space is a valid value, unlike a missing free attribute, which is refused below.
    EXPECT_EQ(0u, store.backupDevices[1].freeMb);

    auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // A description may have 32 bytes, so 33 is the first length refused. Renaming the second
    // device to "USB Disk 1" makes a duplicate, reported at the later line.
    const std::pair<std::string, std::string> cases[] = {
        {replaced(" free=\"30000\"", ""), "line 4, <BackupDevice>: missing attribute 'free'"},
        {replaced("USB Disk 1", std::string(33, 'u')),
         "line 4, <BackupDevice>: 'description' must be 1-32 bytes"},
        {replaced("eSATA", "USB Disk 1"),
         "line 5, <BackupDevice>: a second backup device of that description"},
    };
    for (const auto& [text, expected] : cases)
    {
        EXPECT_FALSE(LoadWorldFile(Write(text), &error)) << text;
        EXPECT_EQ(0u, error.rfind(expected, 0)) << error;
    }
}

namespace
{

// What the adapter's disk list says of a slot: its type and the array it belongs to.
std::pair<uint8_t, uint16_t> Listed(const CRaidModel& raid, uint16_t slot)
{
    constexpr size_t HEADER = 8;
    constexpr size_t PD_ENTRY = 172;
    const std::vector<uint8_t> list = raid.PhysicalDiskList();
    // Goes on only while a whole entry fits: the first needs 8 + 172 = 180 bytes.
    for (size_t i = 0; HEADER + (i + 1) * PD_ENTRY <= list.size(); ++i)
    {
        const size_t at = HEADER + i * PD_ENTRY;
        uint16_t listedSlot = 0;
        uint16_t arrayId = 0;
        std::memcpy(&listedSlot, list.data() + at, sizeof(listedSlot));
        std::memcpy(&arrayId, list.data() + at + 68, sizeof(arrayId));
        // Entries beyond the model's disks are passed over, so a zeroed one cannot be mistaken for
        // slot 0. The type is at byte 2 of the entry and the array id at byte 68.
        if (listedSlot == slot && i < raid.Disks().size())
            return {list[at + 2], arrayId};
    }
    // Records a failure and goes on, since a function returning a value cannot use the fatal form.
    ADD_FAILURE() << "slot " << slot << " not listed";
    return {0, 0};
}

// A free disk as the dialogs read the list: general and in no array.
bool ListedFree(const CRaidModel& raid, uint16_t slot)
{
    return Listed(raid, slot) == std::make_pair(uint8_t{CRaidModel::GENERAL}, CRaidModel::NO_ARRAY);
}

} // namespace

// Two mirrors with a spare each, plus a global spare. Deleting the first may release its members 0
// and 1 and its spare 4, and nothing else.
TEST(QuadrelRaidSpares, DeletingAnArrayFreesOnlyItsOwnSpares)
{
    CRaidModel raid;
    raid.SetDisks(8, 1000);
    uint16_t first = 0;
    uint16_t second = 0;
    ASSERT_EQ(0U, raid.CreateArray(CRaidModel::RAID1, "A", {0, 1}, &first));
    ASSERT_EQ(0U, raid.CreateArray(CRaidModel::RAID1, "B", {2, 3}, &second));
    ASSERT_EQ(0U, raid.SetSpare(4, first, CRaidModel::ARRAY_SPARE));
    ASSERT_EQ(0U, raid.SetSpare(5, second, CRaidModel::ARRAY_SPARE));
    ASSERT_EQ(0U, raid.SetSpare(6, CRaidModel::NO_ARRAY, CRaidModel::GLOBAL_SPARE));

    ASSERT_EQ(0U, raid.DeleteArray(first));

    EXPECT_TRUE(ListedFree(raid, 0));
    EXPECT_TRUE(ListedFree(raid, 4));
    EXPECT_EQ(std::make_pair(uint8_t{CRaidModel::ARRAY_SPARE}, second), Listed(raid, 5));
    EXPECT_EQ(std::make_pair(uint8_t{CRaidModel::GLOBAL_SPARE}, CRaidModel::NO_ARRAY), Listed(raid, 6));
    ASSERT_EQ(1u, raid.Arrays().size());
    EXPECT_EQ((std::vector<uint16_t>{5}), raid.Arrays()[0].spares);
    // The other array's spare cannot become a member of a new array.
    EXPECT_NE(0U, raid.CreateArray(CRaidModel::RAID1, "C", {4, 5}));
    // Slots 0 and 4, a former member and a former spare, are both usable again.
    EXPECT_EQ(0U, raid.CreateArray(CRaidModel::RAID1, "C", {0, 4}));

    // Its own spare still takes over when one of its members fails.
    ASSERT_TRUE(raid.FailDisk(3, true));
    // Slot 5 has taken the place of the failed slot 3. Array B is at index 0 since A was deleted.
    EXPECT_EQ((std::vector<uint16_t>{2, 5}), raid.Arrays()[0].members);
}

// Fails slot 1 of a three-disk RAID5 and replaces it in different ways. However the array
// recovers, and even once it is deleted, the failed disk must not be offered for use.
TEST(QuadrelRaidSpares, AFailedDiskIsNeverListedFree)
{
    struct Case
    {
        const char* name;
        bool viaSpare; // a spare takes over; otherwise a rebuild onto a free disk
        bool deleteAfter;
    };
    const Case cases[] = {
        {"spare takes over", true, false},
        {"rebuilt onto a free disk", false, false},
        {"array deleted afterwards", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRaidModel raid;
        raid.SetDisks(6, 1000);
        uint16_t id = 0;
        ASSERT_EQ(0U, raid.CreateArray(CRaidModel::RAID5, "A", {0, 1, 2}, &id));
        if (c.viaSpare)
            ASSERT_EQ(0U, raid.SetSpare(3, id, CRaidModel::ARRAY_SPARE));
        // The second argument lets a spare take over. When it is false, the array is rebuilt by
        // hand onto slot 4.
        ASSERT_TRUE(raid.FailDisk(1, c.viaSpare));
        if (!c.viaSpare)
            ASSERT_EQ(0U, raid.Rebuild(id, 4));
        if (c.deleteAfter)
            ASSERT_EQ(0U, raid.DeleteArray(id));

        EXPECT_FALSE(ListedFree(raid, 1));
        // Slot 5 is unused in all three cases, so the refusal must come from slot 1.
        EXPECT_NE(0U, raid.CreateArray(CRaidModel::RAID1, "B", {1, 5}));
        EXPECT_NE(0U, raid.SetSpare(1, CRaidModel::NO_ARRAY, CRaidModel::GLOBAL_SPARE));
        if (c.deleteAfter)
        {
            // A new array does not take the id the failed disk is still listed under.
            uint16_t next = 0;
            // Slots 0 and 2 are free again because the array was deleted.
            ASSERT_EQ(0U, raid.CreateArray(CRaidModel::RAID1, "B", {0, 2}, &next));
            EXPECT_NE(Listed(raid, 1).second, next);
        }
    }
}
