// The SDK's RAID entry points: journal and argument checks, then the device's model under its lock
// and the account's remote right 5.

#include "CSimWorld.h"
#include "RaidControl.h"
#include <quadrel/QuadrelRaid.h>
#include <quadrel/RaidModel.h>
#include <quadrel/SimWorld.h>

#include <cstring>
#include <functional>

using QuadrelSim::CRaidModel;
using QuadrelSim::CSimCall;
using QuadrelSim::CSimDevice;
using QuadrelSim::World;

namespace
{

constexpr int RAID_RIGHT = 5;

QDR_BOOL RaidCall(CSimCall& call, int32_t userId, const std::function<uint32_t(CRaidModel&)>& change)
{
    if (!call.Begin(userId))
        return QDR_FALSE;
    const uint32_t error = World().OnLoginDevice(userId, RAID_RIGHT,
                                                 [&](CSimDevice& device)
                                                 {
                                                     const uint32_t result =
                                                         change(QuadrelSim::RaidModelOf(device));
                                                     QuadrelSim::PublishRaid(device);
                                                     return result;
                                                 });
    return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
}

constexpr int64_t RAID_JOB_MS = 2000;

// State 3 now, then the change and state 1 after two world seconds, both on the world's thread; a
// login that is over by then hears nothing more.
void Answer(int32_t userId, QDR_RAID_CALLBACK callback, void* user, std::function<void(CRaidModel&)> change)
{
    const int64_t now = World().Clock().Now();
    World().Schedule(now,
                     [=]
                     {
                         if (World().SessionState(userId) == QDR_ERR_NONE)
                             callback(3, user);
                     });
    World().Schedule(now + RAID_JOB_MS,
                     [=]
                     {
                         const uint32_t error =
                             World().OnLoginDevice(userId, RAID_RIGHT,
                                                   [&](CSimDevice& device)
                                                   {
                                                       change(QuadrelSim::RaidModelOf(device));
                                                       QuadrelSim::PublishRaid(device);
                                                       return uint32_t{0};
                                                   });
                         if (error == QDR_ERR_NONE)
                             callback(1, user);
                     });
}

} // namespace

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
        CSimCall call("QDR_SetSpareDisk", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        if (request == nullptr)
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        uint8_t bytes[12];
        std::memcpy(bytes, request, sizeof(bytes));
        uint16_t slot = 0;
        uint16_t arrayId = 0;
        std::memcpy(&slot, bytes, sizeof(slot));
        std::memcpy(&arrayId, bytes + 2, sizeof(arrayId));
        return RaidCall(call, userId,
                        [&](CRaidModel& model) { return model.SetSpare(slot, arrayId, bytes[4]); });
    }

    QDR_BOOL QDR_ScanRaidStart(int32_t userId, QDR_RAID_CALLBACK callback, void* user)
    {
        CSimCall call("QDR_ScanRaidStart", QDR_FALSE, true);
        call.Args("userId=%d", userId);
        if (callback == nullptr)
            return static_cast<QDR_BOOL>(call.Fail(QDR_ERR_PARAMETER));
        const QDR_BOOL result = RaidCall(call, userId, [](CRaidModel&) { return uint32_t{0}; });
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
        const auto id = static_cast<uint16_t>(arrayId);
        const QDR_BOOL result = RaidCall(call, userId,
                                         [id](CRaidModel& model)
                                         {
                                             for (const CRaidModel::Array& array : model.Arrays())
                                                 if (array.id == id)
                                                     return uint32_t{0};
                                             return uint32_t{QDR_ERR_PARAMETER};
                                         });
        if (result != QDR_FALSE)
            Answer(userId, callback, user, [id](CRaidModel& model) { model.Unplug(id); });
        return result;
    }
}
