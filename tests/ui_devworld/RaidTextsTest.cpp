/*
 * Checks how CRaidConfig turns a RAID adapter's raw codes, bit masks and counts into the texts and
 * numbers shown to the user. No device is logged in: the inputs are literals or a disk list filled
 * by hand, so the lookups run on values a real adapter might not send. Apart from the SDK error
 * text, where just the prefix counts, results are compared exactly, including double spaces
 * between names and after them.
 */
#include "Pages/Config/Raid/CRaidConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

struct TaskCase
{
    uint8_t byKind;
    uint8_t byState;
    uint16_t wProgress;
    const char* pText;
};

TEST(RaidTextsTest, CodesOutsideTheirTablesShowTheFallbacks)
{
    const CRaidConfig raid;
    EXPECT_EQ("General", raid.GetDiskTypeText(7));
    EXPECT_EQ("Raid Disk", raid.GetDiskTypeText(3));
    EXPECT_EQ("", raid.GetDiskStatusText(2));
    EXPECT_EQ("Exception", raid.GetDiskStatusText(1));
    // The array and the virtual disk number their states apart.
    EXPECT_EQ("Demotion", raid.GetArrayStatusText(3));
    EXPECT_EQ("Demotion", raid.GetVirtualDiskStatusText(1));
    EXPECT_EQ("Out of Line", raid.GetArrayStatusText(2));
    // The two state tables have strings of their own, down to the spelling, so a text can't be
    // moved from one to the other without failing here.
    EXPECT_EQ("Out off Line", raid.GetVirtualDiskStatusText(4));
    EXPECT_EQ("", raid.GetArrayStatusText(7));
    EXPECT_EQ("", raid.GetVirtualDiskStatusText(8));
}

TEST(RaidTextsTest, LevelsOutsideOneToNineAreUnknownNotRaid0)
{
    const CRaidConfig raid;
    EXPECT_EQ("RAID0", raid.GetRaidLevelText(1));
    EXPECT_EQ("RAID10", raid.GetRaidLevelText(3));
    EXPECT_EQ("RAID60", raid.GetRaidLevelText(9));
    EXPECT_EQ("Unknown(10)", raid.GetRaidLevelText(10));
    EXPECT_EQ("Unknown(0)", raid.GetRaidLevelText(0));
}

TEST(RaidTextsTest, MasksAndListsKeepTheFixedOrder)
{
    const CRaidConfig raid;
    // Bit n stands for level n + 1: 0x111 sets bits 0, 4 and 8, which are levels 1, 5 and 9.
    EXPECT_EQ("RAID0  RAID5  RAID60", raid.GetRaidLevelMaskText(0x111));
    EXPECT_EQ("", raid.GetRaidLevelMaskText(0));
    // Bit 2 is RAID10, bit 4 RAID5: RAID5 still comes first.
    EXPECT_EQ("RAID5  RAID10  ", raid.GetRaidLevelMaskText(0x14));
    EXPECT_EQ("RAID0  RAID60  ", raid.GetRaidLevelListText({9, 1}));
    // The duplicate 5 shows once, 0, 42 and -1 are dropped, and level 2 comes before level 5
    // whatever the input order.
    EXPECT_EQ("RAID1  RAID5  ", raid.GetRaidLevelListText({5, 2, 5, 0, 42, -1}));
    EXPECT_EQ("SATA  SAS  SES", raid.GetInterfaceTypeText(0x25));
    EXPECT_EQ("", raid.GetInterfaceTypeText(0xC0));
}

TEST(RaidTextsTest, BackgroundTasks)
{
    const CRaidConfig raid;
    // The kind matters in state 1 alone; states 0, 2 and 3 have fixed texts and 4 has none. A
    // percentage follows Migrate and Background Init, but 0xFFFF suppresses it.
    const TaskCase cases[] = {
        {16, 1, 0xFFFF, "Background Init"},
        {32, 1, 7, "Migrate(7%)"},
        {8, 1, 50, "Quick Init"},
        {3, 1, 0, "bga[3] bagState[1]"},
        {1, 4, 0, ""},
        {1, 0, 0, "No Task"},
        {1, 2, 0, "Task Abort"},
        {1, 3, 0, "Task Pause"},
        {16, 1, 100, "Background Init(100%)"},
        {1, 1, 30, "Rebuild"},
        {128, 1, 0, "Copy Back"},
        {0, 1, 0, "bga[0] bagState[1]"},
    };
    for (const TaskCase& c : cases)
        EXPECT_EQ(c.pText, raid.GetBgTaskText(QDR_RAID_TASK{c.byKind, c.byState, c.wProgress}))
            << int(c.byKind) << "/" << int(c.byState);
}

TEST(RaidTextsTest, SpareStates)
{
    const CRaidConfig raid;
    auto list = std::make_unique<QDR_PHY_DISK_LIST>();
    std::memset(list.get(), 0, sizeof(*list));
    // Type 3 wins although the zeroed arrayId would name array 0; with type 0 the arrayId decides,
    // and 0xFFFF means no array.
    list->disks[0].type = 3;
    list->disks[1].arrayId = 5;
    list->disks[2].arrayId = 0xFFFF;
    list->disks[3].type = 1;
    EXPECT_EQ(3, raid.GetSpareState(*list, 0));
    EXPECT_EQ(-1, raid.GetSpareState(*list, 1));
    EXPECT_EQ(0, raid.GetSpareState(*list, 2));
    EXPECT_EQ(1, raid.GetSpareState(*list, 3));
    EXPECT_EQ(-1, raid.GetSpareState(*list, -1));
    EXPECT_EQ(-1, raid.GetSpareState(*list, 16));
}

TEST(RaidTextsTest, CountsCapacitiesAndNames)
{
    // The clamp must compare unsigned: as an int this count would be -1 and pass below the limit.
    EXPECT_EQ(16, CRaidConfig::ClampCount(0xFFFFFFFFU, CRaidConfig::MAX_DISKS));
    EXPECT_EQ(8, CRaidConfig::ClampCount(9, CRaidConfig::MAX_ARRAYS));
    EXPECT_EQ(128, CRaidConfig::ClampCount(129, CRaidConfig::MAX_VIRTUAL_DISKS));
    EXPECT_EQ(3, CRaidConfig::ClampCount(3, CRaidConfig::MAX_MEMBERS));
    // 1,907,729 MB disk in bytes/1024 halves: the columns show whole GB.
    EXPECT_EQ(1U, CRaidConfig::CapacityGB(0, 1048576));
    EXPECT_EQ(4096U, CRaidConfig::CapacityGB(1, 0));
    EXPECT_EQ(0U, CRaidConfig::CapacityGB(0, 1048575));
    char full[16];
    // No terminator fits in the 16 bytes, so NameText has to stop at the field's width.
    std::memset(full, 'A', sizeof(full));
    EXPECT_EQ(QString(16, QLatin1Char('A')), CRaidConfig::NameText(full));
    char shortName[16] = "Array1";
    EXPECT_EQ("Array1", CRaidConfig::NameText(shortName));
}

TEST(RaidTextsTest, UnknownSdkErrorGivesOnlyTheNumber)
{
    const QString strText = CRaidConfig().GetSDKErrorText();
    EXPECT_TRUE(strText.startsWith("Error code is ")) << strText.toStdString();
}

} // namespace
