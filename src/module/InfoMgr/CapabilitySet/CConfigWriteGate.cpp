/*
 * Decides from the installed rights callbacks whether a request may go to a device. One set of
 * callbacks is shared by the threads behind a mutex; a check takes its own reference to the set
 * and calls it with the mutex released. While no set is installed, requests pass. A refusal goes
 * through Refuse, which leaves its code in a thread-local slot that LastError reads on the same
 * thread. MaySetBlock builds on the device and channel checks and adds a comparison with the
 * schedule the device holds now.
 */
#include "CConfigWriteGate.h"

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace Vexmira
{

namespace
{

std::mutex g_mtxChecks;
std::shared_ptr<const CConfigWriteGate::tagChecks> g_pChecks;
thread_local int t_iLastError = 0;

// The returned copy keeps the callbacks alive even if Install or Remove swaps them meanwhile, and
// they run outside the lock, so a callback may call the gate itself without a deadlock.
std::shared_ptr<const CConfigWriteGate::tagChecks> Checks()
{
    std::lock_guard<std::mutex> lock(g_mtxChecks);
    return g_pChecks;
}

bool Refuse()
{
    t_iLastError = CConfigWriteGate::ERR_NO_PRIVILEGE;
    return false;
}

// Set commands whose block belongs to one video channel.
bool IsChannelCommand(uint32_t nCommand)
{
    // The three set commands of kSchedules are in this list too, so a schedule write passes the
    // channel check first. A command that is not listed goes to MayChangeDevice, where a camera
    // right does not help.
    static const uint32_t channel[] = {1003, 1005, 1031, 1041, 1043, 1059, 1068, 1243, 1245, 1247,
                                       1253, 1279, 1281, 1283, 1287, 3202, 6008, 6012, 6119, 6125};
    return std::find(std::begin(channel), std::end(channel), nCommand) != std::end(channel);
}

struct tagScheduleBytes
{
    uint32_t nSet;
    uint32_t nGet;
    uint32_t nFirst; // the schedule bytes [nFirst, nEnd)
    uint32_t nEnd;
};

// Record schedule, holiday record and snapshot schedule: their days and segments. The recording and
// snapshot switches before them are the camera's settings, not its schedule.
const tagScheduleBytes kSchedules[] = {{1005, 1004, 8, 484}, {1253, 1252, 4, 88}, {1283, 1282, 8, 552}};

// Whether the block changes the schedule the device holds; a device that cannot be read counts as one.
bool ChangesSchedule(int32_t iUserID, uint32_t nCommand, int32_t iChannel, const uint8_t* pBlock,
                     uint32_t nSize)
{
    for (const tagScheduleBytes& s : kSchedules)
    {
        if (s.nSet != nCommand)
            continue;
        // A block too short to hold the whole schedule cannot be compared: command 1005 with 400
        // bytes is below 484 and counts as a change. Passing this test also guarantees room for
        // the size field and for the comparison below.
        if (!pBlock || nSize < s.nEnd)
            return true;
        std::vector<uint8_t> vecNow(nSize, 0);
        // The read buffer carries its own size in the first four bytes. They stay out of the
        // comparison, since nFirst is at least 4.
        std::memcpy(vecNow.data(), &nSize, sizeof(nSize));
        uint32_t nReturned = 0;
        if (!QDR_GetDVRConfig(iUserID, s.nGet, iChannel, vecNow.data(), nSize, &nReturned))
            return true;
        // For command 1253 this compares the 84 bytes from 4 up to 88. For 1005 a difference in
        // byte 6 lies before nFirst, 8, and does not count.
        return std::memcmp(vecNow.data() + s.nFirst, pBlock + s.nFirst, s.nEnd - s.nFirst) != 0;
    }
    return false;
}

bool IsNVR(const CConfigWriteGate::tagChecks& checks, int32_t iUserID)
{
    // isNVRLogin may be left empty, and then no login counts as an NVR. The other callbacks are
    // called without such a test, so an installed set must fill them.
    return checks.isNVRLogin && checks.isNVRLogin(iUserID);
}

} // namespace

void CConfigWriteGate::Install(tagChecks checks)
{
    auto pChecks = std::make_shared<const tagChecks>(std::move(checks));
    std::lock_guard<std::mutex> lock(g_mtxChecks);
    g_pChecks = std::move(pChecks);
}

void CConfigWriteGate::Remove()
{
    std::lock_guard<std::mutex> lock(g_mtxChecks);
    g_pChecks.reset();
}

bool CConfigWriteGate::IsInstalled()
{
    return Checks() != nullptr;
}

bool CConfigWriteGate::MayChangeDevice(int32_t iUserID)
{
    const auto pChecks = Checks();
    if (!pChecks)
        return true;
    if (IsNVR(*pChecks, iUserID))
        return pChecks->signedIn() && pChecks->hasRight(RightKind::RIGHT_NVR_MANAGEMENT, iUserID) ? true
                                                                                                  : Refuse();
    if (!pChecks->signedIn() || !pChecks->hasRight(RightKind::RIGHT_DEVICE_PARAMETERS, iUserID))
        return Refuse();
    return true;
}

bool CConfigWriteGate::MayChangeChannel(int32_t iUserID, int32_t iChannel)
{
    const auto pChecks = Checks();
    if (!pChecks)
        return true;
    if (!pChecks->signedIn())
        return Refuse();
    // On an NVR the camera right is not consulted; the answer depends on the NVR-management right
    // alone.
    if (IsNVR(*pChecks, iUserID))
        return MayChangeDevice(iUserID);
    if (pChecks->hasRight(RightKind::RIGHT_DEVICE_PARAMETERS, iUserID) ||
        pChecks->hasRightOnCamera(RightKind::RIGHT_CAMERA_CONFIGURATION, iUserID, iChannel))
        return true;
    return Refuse();
}

bool CConfigWriteGate::MaySetBlock(int32_t iUserID, uint32_t nCommand, int32_t iChannel,
                                   const uint8_t* pBlock, uint32_t nSize)
{
    const auto pChecks = Checks();
    if (!pChecks)
        return true;
    if (!(IsChannelCommand(nCommand) ? MayChangeChannel(iUserID, iChannel) : MayChangeDevice(iUserID)))
        return false;
    // The order matters: the device is read only for a schedule command that has passed the first
    // check, and the schedule right is asked only when the bytes differ. A user without that right
    // can still save a block in which only the switches changed.
    if (ChangesSchedule(iUserID, nCommand, iChannel, pBlock, nSize) &&
        !pChecks->hasRight(RightKind::RIGHT_RECORD_SCHEDULE, iUserID))
        return Refuse();
    return true;
}

bool CConfigWriteGate::MayUseConfigFile(int32_t iUserID)
{
    const auto pChecks = Checks();
    if (!pChecks)
        return true;
    // Both rights are needed. MayChangeDevice has already recorded its own refusal, so false is
    // passed on as it is.
    if (!MayChangeDevice(iUserID))
        return false;
    return pChecks->hasRight(RightKind::RIGHT_CONFIG_FILE, iUserID) ? true : Refuse();
}

bool CConfigWriteGate::MayFetchPicture(int32_t iUserID, int32_t iChannel)
{
    const auto pChecks = Checks();
    if (!pChecks)
        return true;
    if (!pChecks->signedIn() || !pChecks->hasRightOnCamera(RightKind::RIGHT_SNAPSHOT, iUserID, iChannel))
        return Refuse();
    return true;
}

bool CConfigWriteGate::MayRead(int32_t iUserID, uint32_t nCommand)
{
    // The user table carries the device's accounts and passwords.
    return nCommand != 1006 || MayChangeDevice(iUserID);
}

int CConfigWriteGate::LastError()
{
    // A passed check does not reset this value, so it means something only straight after a
    // failure on the same thread.
    return t_iLastError;
}

void CConfigWriteGate::SetLastError(int iError)
{
    t_iLastError = iError;
}

} // namespace Vexmira
