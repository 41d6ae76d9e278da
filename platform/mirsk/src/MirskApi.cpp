// The NAS file library's entry points: arguments checked and journaled, the drive turned into its
// share through the drive table, the recording streamed by the simulated world.

#include <basal/Basal.h>
#include <mirsk/Mirsk.h>
#include <quadrel/SimWorld.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace
{

// Kept per thread, so a failure on one thread does not replace the code another thread is about to
// read. Successful calls leave it unchanged; read it right after a failure.
thread_local uint32_t t_uLastError = MIRSK_ERR_NONE;

// Lies outside the negative range, so a caller of MIRSK_GetPos has to compare with this value
// instead of testing the sign.
constexpr int32_t POSITION_FAILED = 200;

// Folds the fields into one number so that two times can be compared; the caller treats a negative
// result as an invalid time.
int64_t MirskSeconds(const MIRSK_TIME& t)
{
    return QuadrelSim::LocalFieldsToSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Takes null because the arguments are journaled before they are checked.
std::string MirskTimeText(const MIRSK_TIME* t)
{
    return t ? QuadrelSim::LocalFieldsText(t->year, t->month, t->day, t->hour, t->minute, t->second) : "null";
}

// Records the failure for both the thread and the journal. It fits only calls that fail with -1;
// MIRSK_Stop and MIRSK_GetPos do the same steps by hand because they return other values.
int32_t Refuse(QuadrelSim::CSimCall& call, uint32_t error)
{
    t_uLastError = error;
    call.Fail(error);
    return -1;
}

// "Z:" or "Z:/..." / "Z:\..." -> "Z:"; empty for anything else.
std::string DriveOf(const std::string& path)
{
    // The length test comes first so that path[1] exists.
    if (path.size() < 2 || path[1] != ':' ||
        !((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        return {};
    // "Z:" and "Z:/rec" pass, while "Z:rec" gives an empty result.
    if (path.size() > 2 && path[2] != '/' && path[2] != '\\')
        return {};
    std::string drive = path.substr(0, 2);
    // The character is known to be a letter, and lower case follows upper case in ASCII, so one
    // comparison is enough: 'z' is 122 - 97 + 65 = 90, 'Z'.
    if (drive[0] >= 'a')
        drive[0] = static_cast<char>(drive[0] - 'a' + 'A');
    return drive;
}

} // namespace

extern "C"
{

    int32_t MIRSK_GetStreamByTimeEx(const MIRSK_PATH* path, const MIRSK_TIME* start, const MIRSK_TIME* end,
                                    int32_t channel, int32_t bufferCount, MIRSK_DATA_CALLBACK callback,
                                    void* user)
    {
        QuadrelSim::CSimCall call("MIRSK_GetStreamByTimeEx", -1, false);
        call.Args("path=%s, start=%s, end=%s, channel=%d, bufferCount=%d, callback=%s, user=%p",
                  path && path->path ? path->path : "null", MirskTimeText(start).c_str(),
                  MirskTimeText(end).c_str(), channel, bufferCount, callback ? "set" : "null", user);
        if (!call.Begin())
        {
            t_uLastError = call.Error();
            return -1;
        }
        // These checks must precede MirskSeconds, which receives the dereferenced times.
        if (!path || !path->path || !start || !end || !callback || channel < 1 || bufferCount < 1)
            return Refuse(call, MIRSK_ERR_PARAMETER);
        const int64_t from = MirskSeconds(*start);
        const int64_t to = MirskSeconds(*end);
        // Equal start and end times are accepted; only a reversed range is refused.
        if (from < 0 || to < 0 || to < from)
            return Refuse(call, MIRSK_ERR_PARAMETER);
        const std::string drive = DriveOf(path->path);
        std::string host;
        std::string share;
        // An empty drive ends the test before the lookup, and a bad path and an unmapped drive
        // share one error.
        if (drive.empty() || !Basal::MappedShare(drive, &host, &share))
            return Refuse(call, MIRSK_ERR_DIR);
        if (!QuadrelSim::NasShareExists(host, share))
            return Refuse(call, MIRSK_ERR_OPEN);
        uint32_t error = 0;
        const int32_t handle =
            QuadrelSim::OpenNasStream(host, share, channel, from, to, callback, user, &error);
        if (handle < 0)
            return Refuse(call, MIRSK_ERR_NO_FILE);
        // Started only once the handle is known to be valid.
        QuadrelSim::StartNasStream(handle);
        return static_cast<int32_t>(call.Done(handle));
    }

    MIRSK_BOOL MIRSK_Stop(int32_t handle)
    {
        QuadrelSim::CSimCall call("MIRSK_Stop", 0, false);
        call.Args("handle=%d", handle);
        if (!call.Begin())
        {
            t_uLastError = call.Error();
            return 0;
        }
        if (!QuadrelSim::CloseNasStream(handle))
        {
            t_uLastError = MIRSK_ERR_PARAMETER;
            call.Fail(MIRSK_ERR_PARAMETER);
            return 0;
        }
        return static_cast<MIRSK_BOOL>(call.Done(1));
    }

    int32_t MIRSK_GetPos(int32_t handle)
    {
        QuadrelSim::CSimCall call("MIRSK_GetPos", POSITION_FAILED, false);
        call.Args("handle=%d", handle);
        if (!call.Begin())
        {
            t_uLastError = call.Error();
            return POSITION_FAILED;
        }
        // A negative position marks the failure here and is turned into POSITION_FAILED for the
        // caller.
        const int position = QuadrelSim::NasStreamPosition(handle);
        if (position < 0)
        {
            t_uLastError = MIRSK_ERR_READ;
            call.Fail(MIRSK_ERR_READ);
            return POSITION_FAILED;
        }
        return static_cast<int32_t>(call.Done(position));
    }

    uint32_t MIRSK_GetLastError(void)
    {
        return t_uLastError;
    }

} // extern "C"
