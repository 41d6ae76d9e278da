// The world's RAID adapter: capacities per level, what a failed disk does with and without automatic
// rebuild and a spare, and the storage recorder's lists as the dialogs read and show them.
#include "support/DevcfgHarness.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "Pages/Config/Raid/CRaidConfig.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "support/TimeLimitTestSupport.h"

#include <quadrel/QuadrelDeviceConfig.h>
#include <quadrel/RaidModel.h>
#include <quadrel/SimControl.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

using QuadrelSim::CRaidModel;

// A capacity of 0 means the level can't be built from that many members. With members of 100,
// RAID5 loses one (3 give 200), RAID6 two (4 give 200), RAID10 half (6 give 300), RAID50 two of 6
// and RAID60 four of 8.
TEST(RaidWorldTest, CapacitiesPerLevel)
{
    struct Case
    {
        uint8_t level;
        int members;
        uint64_t capacity; // over members of 100
    };
    const Case cases[] = {
        {CRaidModel::RAID0, 1, 100},
        {CRaidModel::RAID0, 3, 300},
        {CRaidModel::RAID1, 2, 100},
        {CRaidModel::RAID1, 3, 0},
        {CRaidModel::RAID5, 3, 200},
        {CRaidModel::RAID5, 2, 0},
        {CRaidModel::RAID6, 4, 200},
        {CRaidModel::RAID6, 3, 0},
        {CRaidModel::RAID10, 4, 200},
        {CRaidModel::RAID10, 5, 0},
        {CRaidModel::RAID10, 6, 300},
        {CRaidModel::RAID1E, 3, 150},
        {CRaidModel::RAID50, 6, 400},
        {CRaidModel::RAID50, 5, 0},
        {CRaidModel::RAID60, 8, 400},
        {CRaidModel::RAID60, 7, 0},
        {0, 4, 0},
        {10, 4, 0},
        {CRaidModel::RAID0, 17, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.capacity, CRaidModel::Capacity(c.level, c.members, 100))
            << int(c.level) << " of " << c.members;
    // JBOD sums its members, the others count the smallest.
    CRaidModel model;
    model.SetDisks(4, 100);
    EXPECT_EQ(0U, model.CreateArray(CRaidModel::JBOD, "J", {0, 1}));
    EXPECT_EQ(200U, model.ArrayCapacityMb(model.Arrays().back()));
}

// The refusals each break one rule, with the rest of the request kept valid, so a failure points
// at the rule that changed. Order matters: Array1 has to exist first for the name and disk
// clashes.
TEST(RaidWorldTest, ArraysNeedFreeDisksAndAFittingName)
{
    CRaidModel model;
    model.SetDisks(8, 1000);
    uint16_t id = 0;
    EXPECT_EQ(0U, model.CreateArray(CRaidModel::RAID5, "Array1", {0, 1, 2}, &id));
    EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, model.CreateArray(CRaidModel::RAID1, "Array1", {3, 4}));
    // Disk 2 already belongs to Array1; one taken member is enough to refuse the whole request.
    EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, model.CreateArray(CRaidModel::RAID1, "Taken", {2, 3}));
    EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, model.CreateArray(CRaidModel::RAID1, "", {3, 4}));
    EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER},
              model.CreateArray(CRaidModel::RAID1, std::string(17, 'a'), {3, 4}));
    EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, model.CreateArray(CRaidModel::RAID1, "Twice", {3, 3}));
    EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, model.CreateArray(CRaidModel::RAID1, "Absent", {3, 40}));
    // Sixteen characters is the longest name accepted. Success with disks 3 and 4 also shows that
    // the refused calls before it left them free.
    EXPECT_EQ(0U, model.CreateArray(CRaidModel::RAID1, std::string(16, 'a'), {3, 4}));
    // Virtual disks take the array's room, no more.
    EXPECT_EQ(0U, model.CreateVirtualDisk(id, "VD1", 1500));
    // Three disks of 1000 in RAID5 give 2000; after VD1's 1500 there is room for 500, so 501 is
    // one too many.
    EXPECT_EQ(uint32_t{QDR_ERR_PARAMETER}, model.CreateVirtualDisk(id, "VD2", 501));
    EXPECT_EQ(0U, model.CreateVirtualDisk(id, "VD2", 500));
    EXPECT_EQ(0U, model.ArrayFreeMb(model.Arrays().front()));
}

// A rebuild needs both the automatic setting and a spare: the first row has a spare but no
// setting, the second the setting but just ordinary free disks, and neither starts one.
TEST(RaidWorldTest, AFailedDiskWithAndWithoutAutomaticRebuildAndSpare)
{
    struct Case
    {
        bool autoRebuild;
        uint8_t spareType; // 0 none
        bool rebuilds;
    };
    const Case cases[] = {
        {false, CRaidModel::GLOBAL_SPARE, false},
        {true, 0, false},
        {true, CRaidModel::GLOBAL_SPARE, true},
        {true, CRaidModel::ARRAY_SPARE, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.autoRebuild << "/" << int(c.spareType));
        CRaidModel model;
        // Disks 0 to 3 form the array, 5 becomes the spare where the case asks for one, and 4
        // stays free in every case.
        model.SetDisks(6, 1000);
        uint16_t id = 0;
        ASSERT_EQ(0U, model.CreateArray(CRaidModel::RAID5, "A", {0, 1, 2, 3}, &id));
        if (c.spareType != 0)
            ASSERT_EQ(0U, model.SetSpare(5, id, c.spareType));
        ASSERT_TRUE(model.FailDisk(2, c.autoRebuild));
        const CRaidModel::Array& array = model.Arrays().front();
        EXPECT_EQ(CRaidModel::DEMOTION, array.status);
        EXPECT_EQ(c.rebuilds ? 1 : 0, array.task.state);
        // The spare takes its place among the members as soon as the disk fails, while the array
        // still reports DEMOTION; membership alone doesn't mean the data is restored.
        EXPECT_EQ(c.rebuilds,
                  std::find(array.members.begin(), array.members.end(), 5) != array.members.end());
        EXPECT_EQ(1, model.Disks()[2].status);
        // The rebuild runs 1 % a second of world time; only then is the array whole again.
        model.SetClock(99000);
        // The clock is in milliseconds, so 99000 is 99 % of the rebuild and 100000 completes it.
        // The pair of checks pins the exact moment the status changes.
        EXPECT_EQ(CRaidModel::DEMOTION, model.Arrays().front().status);
        model.SetClock(100000);
        EXPECT_EQ(c.rebuilds ? CRaidModel::ONLINE : CRaidModel::DEMOTION, model.Arrays().front().status);
        // State 0 holds in all four cases: the rebuild has finished, or none was started.
        EXPECT_EQ(0, model.Arrays().front().task.state);
    }
    EXPECT_FALSE(CRaidModel().FailDisk(0, true));
}

// Reads the adapter through the SDK calls instead of the model. Two ids are in play: the login id
// goes to the QDR calls, the world id to the QuadrelSim functions that change the hardware.
class RaidWorldDeviceTest : public CDevcfgFixture
{
protected:
    // Callers name Record themselves, since it can't be deduced from the arguments. A failed call
    // is reported but doesn't stop the test, and the record comes back anyway, so a count of 0
    // means an empty list only if that check passed.
    template <class Record>
    static std::unique_ptr<Record> Read(QDR_BOOL (*pCall)(int32_t, void*), int32_t lUserID)
    {
        auto record = std::make_unique<Record>();
        std::memset(record.get(), 0, sizeof(Record));
        // The size word has to be set after the memset, which would wipe it; the list calls refuse
        // a record without it.
        record->size = sizeof(Record);
        EXPECT_TRUE(pCall(lUserID, record.get()));
        return record;
    }
    // The storage recorder added and logged in: its login id, its world id in *pId.
    static int32_t LoginToRecorder(int* pId)
    {
        // AddProfileDevice fills in the world id and the login follows from the device handle.
        // Callers must check that the returned login id isn't negative before using it.
        const auto hDevice = AddProfileDevice(199, "192.0.2.16", pId);
        return CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    }
};

TEST_F(RaidWorldDeviceTest, TheStorageRecordersListsAndAFailedDisk)
{
    int id = 0;
    const int32_t lUserID = LoginToRecorder(&id);
    ASSERT_GE(lUserID, 0);
    const CRaidConfig texts;
    {
        const auto disks = Read<QDR_PHY_DISK_LIST>(QDR_GetPDList, lUserID);
        ASSERT_EQ(8, CRaidConfig::ClampCount(disks->count, CRaidConfig::MAX_DISKS));
        const QDR_PHY_DISK& first = disks->disks[0];
        // Capacities travel in units of 1024 bytes, and 1048576 of them make a GB: 1907729 MB
        // shows as 1863. The product still fits in 32 bits.
        EXPECT_EQ(1907729U * 1024U / 1048576U,
                  CRaidConfig::CapacityGB(first.capacityHigh, first.capacityLow));
        EXPECT_EQ("Raid Disk", texts.GetDiskTypeText(first.type));
        EXPECT_EQ("Array1", CRaidConfig::NameText(first.arrayName));
        EXPECT_EQ(0, texts.GetSpareState(*disks, 4)); // a free general disk
        const auto arrays = Read<QDR_ARRAY_LIST>(QDR_GetArrayList, lUserID);
        ASSERT_EQ(1U, arrays->count);
        const QDR_ARRAY_INFO& array = arrays->arrays[0];
        EXPECT_EQ("RAID5", texts.GetRaidLevelText(array.level));
        EXPECT_EQ("Online", texts.GetArrayStatusText(array.status));
        EXPECT_EQ(4, array.memberCount);
        // RAID5 over four members keeps three disks' worth, 5589 GB. The ULL is needed because
        // three times the disk's size no longer fits in 32 bits.
        EXPECT_EQ(3ULL * 1907729U * 1024U / 1048576U,
                  CRaidConfig::CapacityGB(array.capacityHigh, array.capacityLow));
        const auto virtualDisks = Read<QDR_VIRTUAL_DISK_LIST>(QDR_GetVDList, lUserID);
        ASSERT_EQ(1U, virtualDisks->count);
        EXPECT_EQ(500U, CRaidConfig::CapacityGB(virtualDisks->disks[0].capacityHigh,
                                                virtualDisks->disks[0].capacityLow));
    }
    // Automatic rebuild is off by default and no disk is a spare: the array stays degraded.
    ASSERT_TRUE(QuadrelSim::FailRaidDisk(id, 1));
    {
        // A record is a snapshot taken by the call, so the lists are read again to see the
        // failure.
        const auto arrays = Read<QDR_ARRAY_LIST>(QDR_GetArrayList, lUserID);
        EXPECT_EQ("Demotion", texts.GetArrayStatusText(arrays->arrays[0].status));
        EXPECT_EQ("No Task", texts.GetBgTaskText(arrays->arrays[0].task));
        const auto disks = Read<QDR_PHY_DISK_LIST>(QDR_GetPDList, lUserID);
        EXPECT_EQ("Exception", texts.GetDiskStatusText(disks->disks[1].status));
    }
    // The recorder has eight disks, so slot 12 has nothing to fail.
    EXPECT_FALSE(QuadrelSim::FailRaidDisk(id, 12));
    // Replacing the disks also discards the arrays built on them, hence the empty array list
    // below.
    ASSERT_TRUE(QuadrelSim::SetRaidDisks(id, 3, 1000));
    const auto disks = Read<QDR_PHY_DISK_LIST>(QDR_GetPDList, lUserID);
    EXPECT_EQ(3U, disks->count);
    EXPECT_EQ(0U, Read<QDR_ARRAY_LIST>(QDR_GetArrayList, lUserID)->count);
    EXPECT_FALSE(QuadrelSim::SetRaidDisks(id, 17, 1000));
}

// Rescan and safe unplug answer on the world's thread: 3 at once, 1 two world seconds later, on the
// receiver's thread; a receiver gone before the answer hears nothing and nothing breaks.
TEST_F(RaidWorldDeviceTest, RescanAndUnplugCallBackThroughTokens)
{
    // With the clock paused, the two world seconds pass only through AdvanceClock, so the second
    // answer can't arrive before the first has been checked.
    QuadrelSim::PauseClock();
    int id = 0;
    const int32_t lUserID = LoginToRecorder(&id);
    ASSERT_GE(lUserID, 0);
    const Vexmira::CDeviceOperationApp operations;
    std::vector<int> vecStates;
    bool bOnThisThread = true;
    auto pReceiver = std::make_unique<QObject>();
    // The vector needs no lock because the callback runs on the thread that reads it; the flag
    // checks that and stays false after a single call elsewhere.
    const auto fnState = [&](QObject*, int iState)
    {
        bOnThisThread = bOnThisThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        vecStates.push_back(iState);
    };
    ASSERT_TRUE(operations.ScanRaid(lUserID, pReceiver.get(), fnState));
    // The wait also runs the event loop, without which a callback posted to this thread would
    // never be delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return vecStates.size() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(3, vecStates[0]);
    QuadrelSim::AdvanceClock(2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vecStates.size() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(1, vecStates[1]);
    EXPECT_TRUE(bOnThisThread);

    EXPECT_FALSE(operations.PullRaidDisk(lUserID, 7, pReceiver.get(), fnState)); // no such array
    ASSERT_TRUE(operations.PullRaidDisk(lUserID, 0, pReceiver.get(), fnState));
    // The receiver goes before the event loop runs again, so even the immediate answer to the
    // unplug finds nobody.
    pReceiver.reset();
    QuadrelSim::AdvanceClock(2000);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            // Array status 2 shows that the device finished the unplug. Without this wait, the
            // unchanged count below could just mean that the answer was still to come.
            QDR_ARRAY_LIST arrays{};
            arrays.size = sizeof(arrays);
            return QDR_GetArrayList(lUserID, &arrays) && arrays.arrays[0].status == 2;
        },
        TimeLimit(5000)));
    // Gives a callback that is already queued its chance to run, so that one wrongly delivered
    // would show in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(2U, vecStates.size());
    QuadrelSim::ResumeClock();
}

// Builds a request as the device takes it, with unused slots and name bytes zero. At most 16 slots
// are copied, while diskCount takes the vector's size, so a longer list would announce more disks
// than it carries.
QDR_ARRAY_PARAM ArrayRequest(uint8_t byLevel, const std::vector<uint16_t>& vecSlots, const char* szName)
{
    QDR_ARRAY_PARAM request{};
    request.level = byLevel;
    request.diskCount = static_cast<uint8_t>(vecSlots.size());
    std::copy_n(vecSlots.begin(), std::min<size_t>(vecSlots.size(), 16), request.diskSlots);
    // A name of 16 characters fills the field and leaves no terminator; readers must go by the
    // field's width.
    std::strncpy(request.name, szName, sizeof(request.name));
    return request;
}

// The create calls answer from the adapter: the size the device would give each level and disk count,
// the refusals of a bad request, and a virtual disk cut from the new array's free slice.
TEST_F(RaidWorldDeviceTest, CreateArrayAndVirtualDiskFromTheModel)
{
    int id = 0;
    const int32_t lUserID = LoginToRecorder(&id);
    ASSERT_GE(lUserID, 0);
    // Nine fresh disks and no arrays: enough for the eight of RAID60, and all of them free.
    ASSERT_TRUE(QuadrelSim::SetRaidDisks(id, 9, 1000));
    const Vexmira::CDeviceOperationApp operations;
    struct Case
    {
        uint8_t level;
        std::vector<uint16_t> disks;
        int64_t sizeMb; // -1: refused
    };
    // Asking for a size reserves nothing, which is why the rows can use the same disks over and
    // over.
    const Case cases[] = {
        {CRaidModel::RAID0, {0}, 1000},
        {CRaidModel::RAID1, {0, 1}, 1000},
        {CRaidModel::RAID1, {0, 1, 2}, -1},
        {CRaidModel::RAID5, {0, 1}, -1},
        {CRaidModel::RAID5, {0, 1, 2}, 2000},
        {CRaidModel::RAID6, {0, 1, 2, 3}, 2000},
        {CRaidModel::RAID10, {0, 1, 2, 3, 4}, -1},
        {CRaidModel::RAID10, {0, 1, 2, 3}, 2000},
        {CRaidModel::RAID1E, {0, 1, 2}, 1500},
        {CRaidModel::RAID50, {0, 1, 2, 3, 4, 5}, 4000},
        {CRaidModel::RAID60, {0, 1, 2, 3, 4, 5, 6, 7}, 4000},
        {CRaidModel::RAID60, {0, 1, 2, 3, 4, 5, 6}, -1},
        {CRaidModel::JBOD, {0, 1, 2}, 3000},
        {10, {0, 1, 2}, -1},
        {CRaidModel::RAID1, {0, 0}, -1},  // one disk twice
        {CRaidModel::RAID1, {0, 40}, -1}, // no such disk
    };
    for (const Case& c : cases)
    {
        const QDR_ARRAY_PARAM request = ArrayRequest(c.level, c.disks, "Calc");
        int64_t iSize = -7;
        EXPECT_EQ(c.sizeMb >= 0, operations.CalcArraySize(lUserID, &request, &iSize))
            << int(c.level) << " of " << c.disks.size();
        if (c.sizeMb >= 0)
            EXPECT_EQ(c.sizeMb * 1024, iSize) << int(c.level) << " of " << c.disks.size();
    }
    QDR_ARRAY_PARAM tooMany = ArrayRequest(CRaidModel::RAID0, {0}, "Many");
    // The count is overwritten by hand to go past the 16 slots, since the helper derives it from
    // the list.
    tooMany.diskCount = 17;
    int64_t iSize = 0;
    EXPECT_FALSE(operations.CalcArraySize(lUserID, &tooMany, &iSize));
    EXPECT_EQ(QDR_ERR_PARAMETER, Vexmira::CDeviceOperationApp::LastError());
    EXPECT_FALSE(operations.CreateArray(lUserID, &tooMany));

    // A name of all 16 bytes is taken whole; an empty name or one taken already is refused.
    const QDR_ARRAY_PARAM full = ArrayRequest(CRaidModel::RAID5, {0, 1, 2}, "ArrayOfSixteen16");
    ASSERT_TRUE(operations.CreateArray(lUserID, &full));
    EXPECT_FALSE(operations.CalcArraySize(lUserID, &full, &iSize)); // its disks are taken now
    const QDR_ARRAY_PARAM unnamed = ArrayRequest(CRaidModel::RAID1, {3, 4}, "");
    EXPECT_FALSE(operations.CreateArray(lUserID, &unnamed));
    // Disks 3 and 4 are free, so only the name can be the reason for the refusal.
    const QDR_ARRAY_PARAM sameName = ArrayRequest(CRaidModel::RAID1, {3, 4}, "ArrayOfSixteen16");
    EXPECT_FALSE(operations.CreateArray(lUserID, &sameName));
    EXPECT_EQ(QDR_ERR_PARAMETER, Vexmira::CDeviceOperationApp::LastError());
    const auto arrays = Read<QDR_ARRAY_LIST>(QDR_GetArrayList, lUserID);
    ASSERT_EQ(1U, arrays->count);
    EXPECT_EQ("ArrayOfSixteen16", CRaidConfig::NameText(arrays->arrays[0].name));
    // The create call hands back no id, so it is taken from the list, where the refused requests
    // left no entry.
    const uint16_t wArrayId = arrays->arrays[0].arrayId;

    // The new array is one free slice; a virtual disk takes part of it and leaves the rest free.
    QDR_ARRAY_SPACE space{};
    ASSERT_TRUE(QDR_GetArraySpaceAlloc(lUserID, wArrayId, &space));
    ASSERT_EQ(1, space.count);
    EXPECT_NE(1, space.slices[0].allocated);
    // Free slices are numbered from 128 up, and the id still has to fit the request's single byte.
    EXPECT_LE(128, space.slices[0].id);
    EXPECT_EQ(2000U * 1024U, space.slices[0].capacityLow);
    QDR_VIRTUAL_DISK_PARAM vd{};
    vd.arrayId = wArrayId;
    vd.sliceId = static_cast<uint8_t>(space.slices[0].id);
    vd.capacityLow = 1500 * 1024;
    std::strncpy(vd.name, "VD1", sizeof(vd.name));
    // Copied from the good request so that only the size differs: 2001 MB against a slice of 2000.
    // It comes first, while the slice is still whole.
    QDR_VIRTUAL_DISK_PARAM tooBig = vd;
    tooBig.capacityLow = 2001 * 1024;
    EXPECT_FALSE(operations.CreateVD(lUserID, &tooBig));
    ASSERT_TRUE(operations.CreateVD(lUserID, &vd));
    ASSERT_TRUE(QDR_GetArraySpaceAlloc(lUserID, wArrayId, &space));
    // The 2000 MB slice is now split into the allocated 1500 and a free 500.
    ASSERT_EQ(2, space.count);
    EXPECT_EQ(1, space.slices[0].allocated);
    EXPECT_EQ(1500U * 1024U, space.slices[0].capacityLow);
    EXPECT_EQ(500U * 1024U, space.slices[1].capacityLow);
    QDR_VIRTUAL_DISK_PARAM onAllocated = vd;
    // The 1500 MB would fit this slice and the name is new, so the refusal comes from the slice
    // being allocated.
    onAllocated.sliceId = static_cast<uint8_t>(space.slices[0].id);
    std::strncpy(onAllocated.name, "VD2", sizeof(onAllocated.name));
    EXPECT_FALSE(operations.CreateVD(lUserID, &onAllocated));
    const auto virtualDisks = Read<QDR_VIRTUAL_DISK_LIST>(QDR_GetVDList, lUserID);
    ASSERT_EQ(1U, virtualDisks->count);
    // An allocated slice carries the id of the virtual disk that occupies it.
    EXPECT_EQ(space.slices[0].id, virtualDisks->disks[0].id);
    EXPECT_FALSE(QDR_GetArraySpaceAlloc(lUserID, wArrayId + 1, &space));
}

} // namespace
