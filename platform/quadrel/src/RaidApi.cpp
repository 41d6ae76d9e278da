// The SDK's RAID entry points: journal and argument checks, then the device's model under its lock
// and the account's remote right 5.

#include "CCapabilityProfiles.h"
#include "CConfigCatalog.h"
#include "CDeviceOps.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include "RaidControl.h"
#include <quadrel/QuadrelRaid.h>
#include <quadrel/RaidModel.h>
#include <quadrel/SimWorld.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using QuadrelSim::CRaidModel;
using QuadrelSim::CSimCall;
using QuadrelSim::CSimDevice;
using QuadrelSim::World;

namespace
{

// The calls that change the model pass this right to OnLoginDevice, as does the scan; the size
// calculation and the space query pass -1 in its place.
constexpr int RAID_RIGHT = 5;

// A device without the adapter knows none of its calls.
bool HasAdapter(const CSimDevice& device)
{
    return QuadrelSim::HasRaidAdapter(device.Setup());
}

// Shared path of the calls that work on the model. The caller has built the call and recorded its
// arguments but must not have run Begin, which happens here. The change returns 0 for success or
// an error code, and that code becomes the call's failure.
QDR_BOOL RaidCall(CSimCall& call, int32_t userId, const std::function<uint32_t(CRaidModel&)>& change)
{
    if (!call.Begin(userId))
        return QDR_FALSE;
    const uint32_t error = World().OnLoginDevice(userId, RAID_RIGHT,
                                                 [&](CSimDevice& device)
                                                 {
                                                     // Tested before RaidModelOf, so a device without the
                                                     // adapter is refused before its model is touched or
                                                     // anything is published.
                                                     if (!HasAdapter(device))
                                                         return uint32_t{QDR_ERR_NOT_SUPPORTED};
                                                     const uint32_t result =
                                                         change(QuadrelSim::RaidModelOf(device));
                                                     // Publishing follows the change inside the same
                                                     // device access, and it happens for a refused change
                                                     // too; the result is kept in a local so that it can
                                                     // be returned afterwards.
                                                     QuadrelSim::PublishRaid(device);
                                                     return result;
                                                 });
    return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
}

// A change given as a request record of `size` bytes: a missing record is refused before the device.
QDR_BOOL RequestCall(const char* function, int32_t userId, const void* request, size_t size,
                     const std::function<uint32_t(CRaidModel&, const uint8_t*)>& change)
{
    CSimCall call(function, QDR_FALSE, true);
    call.Args("userId=%d", userId);
    // This comes before Begin, so a null request gives the parameter error whatever the state of
    // the login, and the copy below never reads from null.
    if (request == nullptr)
        return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
    // The caller's buffer must hold at least size bytes. They are copied before the device is
    // entered, so the change reads this copy and not the caller's memory.
    std::vector<uint8_t> bytes(size);
    std::memcpy(bytes.data(), request, size);
    return RaidCall(call, userId, [&](CRaidModel& model) { return change(model, bytes.data()); });
}

// A request record as the caller laid it out.
template <class Request> Request RequestOf(const void* request)
{
    // Copied rather than cast, so the source needs no particular alignment. Request has to be a
    // plain, trivially copyable record, and the source must have sizeof(Request) readable bytes.
    Request value{};
    std::memcpy(&value, request, sizeof(value));
    return value;
}

// Decoded form of the array request, shared by create, migrate, rebuild and the size calculation.
// Each uses only some of the fields: create takes no notice of arrayId, and create alone uses the
// name.
struct ArrayRequest
{
    uint8_t level = 0;
    uint16_t arrayId = 0;
    // Slots in the order of the request; the list is as long as the request's diskCount and may be
    // empty.
    std::vector<uint16_t> disks;
    std::string name;
};

// Reads a fixed text field that need not end in a zero: the length stops at the first zero or at
// N. A 4-byte field holding a, b, c, d gives the full "abcd", while a, b, 0, d gives "ab".
template <size_t N> std::string NameOf(const char (&field)[N])
{
    return {field, strnlen(field, N)};
}

// The array request's fields; a disk count beyond 16 is refused rather than read past the slots.
bool ReadArrayRequest(const void* request, ArrayRequest* out)
{
    // The out record must arrive with an empty disk list, since slots are appended. It is left
    // untouched when the count is refused. A count of 0 is accepted here and gives no disks, so a
    // caller that needs some must test for that.
    const auto fields = RequestOf<QDR_ARRAY_PARAM>(request);
    if (fields.diskCount > CRaidModel::MAX_MEMBERS)
        return false;
    out->level = fields.level;
    out->arrayId = fields.arrayId;
    for (int i = 0; i < fields.diskCount; ++i)
        out->disks.push_back(fields.diskSlots[i]);
    out->name = NameOf(fields.name);
    return true;
}

constexpr int64_t RAID_JOB_MS = 2000;

// State 3 now, then the change and the device's end state (1 unless a test set another, which makes
// no change) after two world seconds, both on the world's thread; a login that is over by then hears
// nothing more.
void Answer(int32_t userId, QDR_RAID_CALLBACK callback, void* user, std::function<void(CRaidModel&)> change)
{
    // Read once, so both events are timed from the same instant: a job started at 5000 reports
    // state 3 at 5000 and its end state at 7000.
    const int64_t now = World().Clock().Now();
    // Both events run after this function has returned, so they capture by value. Only the user
    // pointer itself is copied; what it points to must stay valid until the last callback.
    World().Schedule(now,
                     [=]
                     {
                         if (World().SessionState(userId) == QDR_ERR_NONE)
                             callback(3, user);
                     });
    World().Schedule(now + RAID_JOB_MS,
                     [=]
                     {
                         int state = 1;
                         // The login and the right are tested again when the job ends. The lambda
                         // itself returns 0 in every case, so an error here comes from
                         // OnLoginDevice, and then neither the change nor the callback happens.
                         const uint32_t error =
                             World().OnLoginDevice(userId, RAID_RIGHT,
                                                   [&](CSimDevice& device)
                                                   {
                                                       // Read when the job ends, not when it starts, so an
                                                       // outcome set during the two seconds still counts.
                                                       state = device.m_iRaidCallbackOutcome;
                                                       if (state == 1)
                                                           change(QuadrelSim::RaidModelOf(device));
                                                       QuadrelSim::PublishRaid(device);
                                                       return uint32_t{0};
                                                   });
                         // The callback is made after the device access has ended, so client code
                         // does not run inside it.
                         if (error == QDR_ERR_NONE)
                             callback(state, user);
                     });
}

} // namespace

// In each function the second CSimCall argument matches the value returned on failure: QDR_FALSE
// for the QDR_BOOL calls, -1 for those that return a handle.
extern "C"
{
    QDR_BOOL QDR_DelArray(int32_t userId, uint32_t arrayId)
    {
        CSimCall call("QDR_DelArray", QDR_FALSE, true);
        call.Args("userId=%d, arrayId=%u", userId, arrayId);
        return RaidCall(call, userId,
                        [&](CRaidModel& model) { return model.DeleteArray(static_cast<uint16_t>(arrayId)); });
    }

    QDR_BOOL QDR_DelVD(int32_t userId, uint32_t virtualDiskId)
    {
        CSimCall call("QDR_DelVD", QDR_FALSE, true);
        call.Args("userId=%d, id=%u", userId, virtualDiskId);
        return RaidCall(call, userId,
                        [&](CRaidModel& model)
                        { return model.DeleteVirtualDisk(static_cast<uint16_t>(virtualDiskId)); });
    }

    QDR_BOOL QDR_RepairVD(int32_t userId, uint32_t virtualDiskId)
    {
        CSimCall call("QDR_RepairVD", QDR_FALSE, true);
        call.Args("userId=%d, id=%u", userId, virtualDiskId);
        return RaidCall(call, userId,
                        [&](CRaidModel& model)
                        { return model.RepairVirtualDisk(static_cast<uint16_t>(virtualDiskId)); });
    }

    QDR_BOOL QDR_SetSpareDisk(int32_t userId, const void* request)
    {
        // The size given here and the record type read in the lambda must stay the same, because
        // RequestCall copies just that many bytes.
        return RequestCall("QDR_SetSpareDisk", userId, request, sizeof(QDR_SPARE_DISK_PARAM),
                           [](CRaidModel& model, const uint8_t* bytes)
                           {
                               const auto spare = RequestOf<QDR_SPARE_DISK_PARAM>(bytes);
                               return model.SetSpare(spare.slot, spare.arrayId, spare.type);
                           });
    }

    QDR_BOOL QDR_ScanRaidStart(int32_t userId, QDR_RAID_CALLBACK callback, void* user)
    {
        CSimCall call("QDR_ScanRaidStart", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        if (callback == nullptr)
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        // The empty change makes RaidCall run just its checks of login, right and adapter,
        // followed by a publish.
        const QDR_BOOL result = RaidCall(call, userId, [](CRaidModel&) { return uint32_t{0}; });
        // The job is scheduled only after those checks pass, so a refused scan never reaches the
        // callback. Its change is empty as well: the end of a scan publishes the model without
        // altering it.
        if (result != QDR_FALSE)
            Answer(userId, callback, user, [](CRaidModel&) {});
        return result;
    }

    QDR_BOOL QDR_RaidPullDiskStart(int32_t userId, uint32_t arrayId, QDR_RAID_CALLBACK callback, void* user)
    {
        CSimCall call("QDR_RaidPullDiskStart", QDR_FALSE, true);
        call.Args("userId=%d, arrayId=%u", userId, arrayId);
        if (callback == nullptr)
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        // The later job captures this local by value; a reference would dangle once the function
        // has returned.
        const auto id = static_cast<uint16_t>(arrayId);
        // For now this only confirms that the array exists; an unknown id fails at once and no
        // callback follows. The check holds for this moment only, as the array may be deleted
        // before the job ends.
        const QDR_BOOL result = RaidCall(call, userId,
                                         [id](CRaidModel& model)
                                         {
                                             for (const CRaidModel::Array& array : model.Arrays())
                                                 if (array.id == id)
                                                     return uint32_t{0};
                                             return uint32_t{QDR_ERR_PARAMETER};
                                         });
        // The unplugging itself waits for the end of the job and takes place only when the end
        // state is 1.
        if (result != QDR_FALSE)
            Answer(userId, callback, user, [id](CRaidModel& model) { model.Unplug(id); });
        return result;
    }

    QDR_BOOL QDR_CreateArray(int32_t userId, const void* request)
    {
        CSimCall call("QDR_CreateArray", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        ArrayRequest fields;
        // The null test has to stand first, because ReadArrayRequest copies from the pointer
        // without testing it.
        if (request == nullptr || !ReadArrayRequest(request, &fields))
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        // Only the levels the adapter offers; the new array initialises in the background.
        const std::vector<uint8_t>& levels = CRaidModel::ModeLevels();
        // Decided before Begin and without the device, so a level outside the list is refused
        // whatever the login.
        if (std::find(levels.begin(), levels.end(), fields.level) == levels.end())
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        return RaidCall(call, userId,
                        [&](CRaidModel& model)
                        {
                            // Filled in by CreateArray and needed by StartInit, which therefore
                            // runs only after a successful creation. An error from either step
                            // becomes the result of the call.
                            uint16_t id = 0;
                            const uint32_t error =
                                model.CreateArray(fields.level, fields.name, fields.disks, &id);
                            return error ? error : model.StartInit(id);
                        });
    }

    // An array grows onto more disks (its level may change on the way); the request is the array
    // request with the array's id at byte 2.
    QDR_BOOL QDR_MigrateArray(int32_t userId, const void* request)
    {
        CSimCall call("QDR_MigrateArray", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        ArrayRequest fields;
        if (request == nullptr || !ReadArrayRequest(request, &fields))
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        // The level goes to the model as given, without the ModeLevels test that creation makes;
        // the model's answer decides.
        return RaidCall(call, userId,
                        [&](CRaidModel& model)
                        { return model.Migrate(fields.arrayId, fields.level, fields.disks); });
    }

    // A degraded array rebuilds onto one free disk: the array request with one slot.
    QDR_BOOL QDR_RebuildArray(int32_t userId, const void* request)
    {
        CSimCall call("QDR_RebuildArray", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        ArrayRequest fields;
        // Exactly one slot is required, which also keeps front() below valid: a request with 0 or
        // 2 disks is refused here. The level and name of the request are not used.
        if (request == nullptr || !ReadArrayRequest(request, &fields) || fields.disks.size() != 1)
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        return RaidCall(call, userId,
                        [&](CRaidModel& model)
                        { return model.Rebuild(fields.arrayId, fields.disks.front()); });
    }

    int32_t QDR_RaidFastConfig(int32_t userId, const char* name)
    {
        CSimCall call("QDR_RaidFastConfig", -1, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return -1;
        // Begin has to pass first; the initialisation test then comes ahead of the argument test,
        // so a null name before initialisation reports QDR_ERR_NOT_INIT.
        if (!World().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        if (name == nullptr)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        uint32_t error = QDR_ERR_NONE;
        // The name need not end within 128 bytes: at most that many are read and passed on, so a
        // name of 200 characters arrives as its first 128.
        const int32_t handle =
            QuadrelSim::CDeviceOps::Instance().StartQuickConfig(userId, {name, strnlen(name, 128)}, &error);
        // Only a negative handle means failure, with the reason in error; 0 counts as a valid
        // handle.
        return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
    }

    QDR_BOOL QDR_FastConfigProcess(int32_t handle, uint32_t* progress)
    {
        CSimCall call("QDR_FastConfigProcess", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        // The handle is not checked here; an unusable one shows up as the error returned by
        // CDeviceOps. No user id is involved, which is why Begin takes none.
        const uint32_t error = QuadrelSim::CDeviceOps::Instance().QuickConfigProgress(handle, progress);
        return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
    }

    QDR_BOOL QDR_CloseFastConfig(int32_t handle)
    {
        CSimCall call("QDR_CloseFastConfig", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        // Takes a handle from QDR_RaidFastConfig, and like the progress query it leaves judging
        // that handle to CDeviceOps.
        const uint32_t error = QuadrelSim::CDeviceOps::Instance().CloseQuickConfig(handle);
        return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
    }

    int32_t QDR_AdapterUpgrade(int32_t userId, const char* path)
    {
        CSimCall call("QDR_AdapterUpgrade", -1, true);
        // The arguments are recorded before the path is tested, and a null pointer must not reach
        // %s, so a text stands in for it.
        call.Args("userId=%d, file=%s", userId, path ? path : "(null)");
        if (!call.Begin(userId))
            return -1;
        if (!World().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        if (path == nullptr)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        uint32_t error = QDR_ERR_NONE;
        // Works like the quick configuration: a negative handle is a failure explained by error,
        // any other is returned to the caller.
        const int32_t handle = QuadrelSim::CDeviceOps::Instance().StartAdapterUpgrade(userId, path, &error);
        return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
    }

    QDR_BOOL QDR_CalcArraySize(int32_t userId, const void* request, int64_t* size)
    {
        CSimCall call("QDR_CalcArraySize", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        ArrayRequest fields;
        // All three tests come before Begin; a null size is refused here because the result is
        // written through it at the end.
        if (request == nullptr || size == nullptr || !ReadArrayRequest(request, &fields))
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        if (!call.Begin(userId))
            return QDR_FALSE;
        // The model answers in MB and the caller receives KB, hence the factor 1024 below: 2048
        // from the model becomes 2097152. The caller's variable is written only on success.
        uint64_t mb = 0;
        // This does not go through RaidCall, since it only computes a value: nothing is published
        // and -1 is passed instead of the RAID right.
        const uint32_t error = World().OnLoginDevice(
            userId, -1,
            [&](CSimDevice& device)
            {
                return HasAdapter(device)
                           ? QuadrelSim::RaidModelOf(device).CalcArraySize(fields.level, fields.disks, &mb)
                           : uint32_t{QDR_ERR_NOT_SUPPORTED};
            });
        if (error)
            return static_cast<QDR_BOOL>(call.Fail(error));
        *size = static_cast<int64_t>(mb * 1024);
        return static_cast<QDR_BOOL>(call.Done(QDR_TRUE));
    }

    QDR_BOOL QDR_CreateVD(int32_t userId, const void* request)
    {
        return RequestCall("QDR_CreateVD", userId, request, sizeof(QDR_VIRTUAL_DISK_PARAM),
                           [](CRaidModel& model, const uint8_t* bytes)
                           {
                               const auto disk = RequestOf<QDR_VIRTUAL_DISK_PARAM>(bytes);
                               // Only a free slice (128 and up) can take a new virtual disk.
                               if (disk.sliceId < CRaidModel::MAX_VIRTUAL_DISKS)
                                   return uint32_t{QDR_ERR_PARAMETER};
                               // The capacity arrives in KiB as two 32-bit halves. The high half
                               // is widened before the shift, as its bits would otherwise be lost.
                               // High 1 and low 0 make 4294967296 KiB, which is 4194304 MB for the
                               // model; a remainder below 1024 KiB is dropped.
                               const uint64_t kib =
                                   (static_cast<uint64_t>(disk.capacityHigh) << 32) | disk.capacityLow;
                               return model.CreateVirtualDisk(disk.arrayId, NameOf(disk.name), kib / 1024);
                           });
    }

    // The device's own checks first (a profile without the adapter answers 23), then the model's
    // slices of that array.
    QDR_BOOL QDR_GetArraySpaceAlloc(int32_t userId, uint32_t arrayId, void* space)
    {
        CSimCall call("QDR_GetArraySpaceAlloc", QDR_FALSE, true);
        call.Args("userId=%d, arrayId=%u", userId, arrayId);
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_NOT_INIT));
        if (space == nullptr)
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        std::vector<uint8_t> block(2052, 0);
        // Called for its verdict alone: whatever it writes into the block is replaced below. It
        // must stay ahead of the model access, which makes no adapter check of its own.
        if (const uint32_t error =
                World().GetConfig(userId, QuadrelSim::KEY_ARRAY_SPACE, static_cast<int32_t>(arrayId),
                                  block.data(), static_cast<uint32_t>(block.size()), nullptr))
            return static_cast<QDR_BOOL>(call.Fail(error));
        const uint32_t error = World().OnLoginDevice(
            userId, -1,
            [&](CSimDevice& device)
            {
                // The assignment replaces the whole block, its size included. An empty answer from
                // the model becomes a parameter error, so nothing is copied to the caller in that
                // case.
                block = QuadrelSim::RaidModelOf(device).SpaceAllocation(static_cast<uint16_t>(arrayId));
                return block.empty() ? uint32_t{QDR_ERR_PARAMETER} : uint32_t{0};
            });
        if (error)
            return static_cast<QDR_BOOL>(call.Fail(error));
        // The length is that of the model's answer, and the caller's buffer must have room for all
        // of it.
        std::memcpy(space, block.data(), block.size());
        return static_cast<QDR_BOOL>(call.Done(QDR_TRUE));
    }
}
