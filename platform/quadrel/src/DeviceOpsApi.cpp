// The SDK's device-operation entry points: argument checks and journal, then the world's operations.

#include "CDeviceOps.h"
#include "CSignedCertificate.h"
#include "CSimDevice.h"
#include "CSimWorld.h"
#include <quadrel/Quadrel.h>

#include <cstring>
#include <vector>

using QuadrelSim::CDeviceOps;
using QuadrelSim::CSimCall;
using QuadrelSim::World;

namespace
{

// A handle, or the failure journaled with its error.
int32_t Handle(CSimCall& call, int32_t handle, uint32_t error)
{
    // A negative handle means failure, so 0 is a valid handle: 0 goes to Done, while -1 goes to
    // Fail with the error the start call filled in. The error is read only on that failing path.
    return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
}

// Turns an error code into the SDK's yes or no: 0 ends the call through Done with QDR_TRUE, any
// other value through Fail. It suits operations that report by error code alone, while Handle
// serves those that return a handle and fill an error beside it.
QDR_BOOL Outcome(CSimCall& call, uint32_t error)
{
    return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
}

} // namespace

// C linkage keeps the exported names unmangled. Apart from QDR_FindNextLog_V30, each entry point
// keeps one order: build the CSimCall, record the arguments, pass Begin, check, then end through
// Fail or Done. The constructor's second argument matches the value returned when Begin refuses,
// -1 for calls that yield a number and QDR_FALSE for the others, so keep the two in step.
extern "C"
{

    int32_t QDR_FormatDisk(int32_t userId, int32_t disk)
    {
        CSimCall call("QDR_FormatDisk", -1, true);
        call.Args("userId=%d, disk=%d", userId, disk);
        // A refusal by Begin ends the call at once, with neither Fail nor Done, so nothing below
        // this line may run for a refused call.
        if (!call.Begin(userId))
            return -1;
        if (!World().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        uint32_t error = QDR_ERR_NONE;
        // StartFormat reports through two channels: the returned handle and, when that is
        // negative, the error variable that Handle then passes on. The handle is what
        // QDR_GetFormatProgress and QDR_CloseFormatHandle take later.
        const int32_t handle = CDeviceOps::Instance().StartFormat(userId, disk, &error);
        return Handle(call, handle, error);
    }

    QDR_BOOL QDR_GetFormatProgress(int32_t formatHandle, int32_t* currentDisk, int32_t* position,
                                   int32_t* status)
    {
        CSimCall call("QDR_GetFormatProgress", QDR_FALSE, true);
        call.Args("formatHandle=%d", formatHandle);
        // Calls that work on a handle instead of a login use Begin without a user id and make no
        // IsInitialised check of their own.
        if (!call.Begin())
            return QDR_FALSE;
        // The three output pointers are passed on unchecked, so FormatProgress is the one to deal
        // with a null among them.
        return Outcome(call,
                       CDeviceOps::Instance().FormatProgress(formatHandle, currentDisk, position, status));
    }

    QDR_BOOL QDR_CloseFormatHandle(int32_t formatHandle)
    {
        CSimCall call("QDR_CloseFormatHandle", QDR_FALSE, true);
        call.Args("formatHandle=%d", formatHandle);
        if (!call.Begin())
            return QDR_FALSE;
        return Outcome(call, CDeviceOps::Instance().CloseFormat(formatHandle));
    }

    int32_t QDR_Upgrade(int32_t userId, const char* fileName)
    {
        CSimCall call("QDR_Upgrade", -1, true);
        // The arguments are recorded before the null check further down, so a null name has to be
        // replaced here: a null pointer for %s is undefined behaviour in printf-style formatting.
        call.Args("userId=%d, file=%s", userId, fileName ? fileName : "(null)");
        if (!call.Begin(userId))
            return -1;
        if (!World().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        // Tested after initialisation, so a null name on an uninitialised SDK yields
        // QDR_ERR_NOT_INIT and not QDR_ERR_PARAMETER. Only null is refused here; an empty name
        // goes on to StartUpgrade.
        if (!fileName)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        uint32_t error = QDR_ERR_NONE;
        const int32_t handle = CDeviceOps::Instance().StartUpgrade(userId, fileName, &error);
        return Handle(call, handle, error);
    }

    int32_t QDR_GetUpgradeState(int32_t upgradeHandle)
    {
        CSimCall call("QDR_GetUpgradeState", -1, true);
        call.Args("upgradeHandle=%d", upgradeHandle);
        if (!call.Begin())
            return -1;
        const int32_t state = CDeviceOps::Instance().UpgradeState(upgradeHandle);
        // UpgradeState has no error output, so a negative state is reported as QDR_ERR_PARAMETER.
        // State 0 counts as success and is returned like any other state.
        return state < 0 ? static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER))
                         : static_cast<int32_t>(call.Done(state));
    }

    int32_t QDR_GetUpgradeProgress(int32_t upgradeHandle)
    {
        CSimCall call("QDR_GetUpgradeProgress", -1, true);
        call.Args("upgradeHandle=%d", upgradeHandle);
        if (!call.Begin())
            return -1;
        const int32_t percent = CDeviceOps::Instance().UpgradeProgress(upgradeHandle);
        // Same convention as QDR_GetUpgradeState: a negative value becomes QDR_ERR_PARAMETER, and
        // 0 percent is a valid answer for an upgrade that has made no progress yet.
        return percent < 0 ? static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER))
                           : static_cast<int32_t>(call.Done(percent));
    }

    QDR_BOOL QDR_CloseUpgradeHandle(int32_t upgradeHandle)
    {
        CSimCall call("QDR_CloseUpgradeHandle", QDR_FALSE, true);
        call.Args("upgradeHandle=%d", upgradeHandle);
        if (!call.Begin())
            return QDR_FALSE;
        return Outcome(call, CDeviceOps::Instance().CloseUpgrade(upgradeHandle));
    }

    QDR_BOOL QDR_GetConfigFile(int32_t userId, const char* fileName)
    {
        CSimCall call("QDR_GetConfigFile", QDR_FALSE, true);
        call.Args("userId=%d, file=%s", userId, fileName ? fileName : "(null)");
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Outcome(call, QDR_ERR_NOT_INIT);
        // The null test must stay first, since the second half reads the first character. Unlike
        // QDR_Upgrade, an empty name is refused here too.
        if (!fileName || !*fileName)
            return Outcome(call, QDR_ERR_PARAMETER);
        // The direction is seen from the caller's file: getting the configuration writes that
        // file, and QDR_SetConfigFile reads it.
        return Outcome(call, CDeviceOps::Instance().WriteConfigFile(userId, fileName));
    }

    QDR_BOOL QDR_SetConfigFile(int32_t userId, const char* fileName)
    {
        CSimCall call("QDR_SetConfigFile", QDR_FALSE, true);
        call.Args("userId=%d, file=%s", userId, fileName ? fileName : "(null)");
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Outcome(call, QDR_ERR_NOT_INIT);
        if (!fileName || !*fileName)
            return Outcome(call, QDR_ERR_PARAMETER);
        return Outcome(call, CDeviceOps::Instance().ReadConfigFile(userId, fileName));
    }

    QDR_BOOL QDR_InstallCertificate(int32_t userId, const void* data, uint32_t length)
    {
        CSimCall call("QDR_InstallCertificate", QDR_FALSE, true);
        call.Args("userId=%d, length=%u", userId, length);
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Outcome(call, QDR_ERR_NOT_INIT);
        // A null pointer and a zero length are both refused here, so Install is never called with
        // either.
        if (!data || length == 0)
            return Outcome(call, QDR_ERR_PARAMETER);
        // The lambda's result is an error code that comes back through OnLoginDevice into Outcome.
        // It captures data and length by reference, so it must have run before OnLoginDevice
        // returns.
        return Outcome(call, World().OnLoginDevice(userId, 3,
                                                   [&](QuadrelSim::CSimDevice& device) {
                                                       return QuadrelSim::CSignedCertificate::Install(
                                                           device, static_cast<const uint8_t*>(data), length);
                                                   }));
    }

    QDR_BOOL QDR_GetInstalledCertificate(int32_t userId, void* buffer, uint32_t size, uint32_t* returned)
    {
        CSimCall call("QDR_GetInstalledCertificate", QDR_FALSE, true);
        call.Args("userId=%d, size=%u", userId, size);
        if (!call.Begin(userId))
            return QDR_FALSE;
        if (!World().IsInitialised())
            return Outcome(call, QDR_ERR_NOT_INIT);
        // Both outputs are required because the lambda below writes through them without another
        // test.
        if (!buffer || !returned)
            return Outcome(call, QDR_ERR_PARAMETER);
        return Outcome(call,
                       World().OnLoginDevice(userId, -1,
                                             [&](QuadrelSim::CSimDevice& device)
                                             {
                                                 const std::vector<uint8_t> kept =
                                                     QuadrelSim::CSignedCertificate::Installed(device);
                                                 // An exact fit is accepted: 512 stored bytes go into
                                                 // a buffer of 512, while a size of 511 gives
                                                 // QDR_ERR_BUFFER_TOO_SMALL. The test comes before
                                                 // the copy, so on that error neither the buffer nor
                                                 // *returned is touched.
                                                 if (kept.size() > size)
                                                     return static_cast<uint32_t>(QDR_ERR_BUFFER_TOO_SMALL);
                                                 std::memcpy(buffer, kept.data(), kept.size());
                                                 *returned = static_cast<uint32_t>(kept.size());
                                                 // The casts on both returns are needed: a lambda
                                                 // without a declared return type must deduce the
                                                 // same type from each of its return statements.
                                                 return static_cast<uint32_t>(QDR_ERR_NONE);
                                             }));
    }

    int32_t QDR_FindDVRLog_V30(int32_t userId, int32_t mode, uint32_t majorType, uint32_t minorType,
                               const QDR_TIME* startTime, const QDR_TIME* stopTime, QDR_BOOL smart)
    {
        CSimCall call("QDR_FindDVRLog_V30", -1, true);
        call.Args("userId=%d, mode=%d, major=%u, minor=%u, smart=%d", userId, mode, majorType, minorType,
                  smart);
        if (!call.Begin(userId))
            return -1;
        if (!World().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        uint32_t error = QDR_ERR_NONE;
        // The time pointers are handed over as they came, without a null check here. smart is an
        // integer flag, so any nonzero value, 2 as well as 1, becomes true.
        const int32_t handle = CDeviceOps::Instance().OpenLogSearch(userId, mode, majorType, minorType,
                                                                    startTime, stopTime, smart != 0, &error);
        return Handle(call, handle, error);
    }

    // Not journaled: a search asks once per entry.
    int32_t QDR_FindNextLog_V30(int32_t logHandle, QDR_LOG_V30* log)
    {
        // With no CSimCall in this function, nothing sets the error for it, so both failure paths
        // write the thread's last error by hand and return a negative value.
        if (!log)
        {
            QuadrelSim::CSimWorld::ThreadLastError() = QDR_ERR_PARAMETER;
            return -1;
        }
        // Results of 0 and above reach the caller unchanged and leave the last error as it was;
        // only a negative result sets QDR_ERR_PARAMETER.
        const int32_t result = CDeviceOps::Instance().NextLog(logHandle, log);
        if (result < 0)
            QuadrelSim::CSimWorld::ThreadLastError() = QDR_ERR_PARAMETER;
        return result;
    }

    QDR_BOOL QDR_FindLogClose_V30(int32_t logHandle)
    {
        CSimCall call("QDR_FindLogClose_V30", QDR_FALSE, true);
        call.Args("logHandle=%d", logHandle);
        if (!call.Begin())
            return QDR_FALSE;
        return Outcome(call, CDeviceOps::Instance().CloseLogSearch(logHandle));
    }

    int32_t QDR_SetAccessCameraInfo(int32_t userId, int32_t channel, const void* block,
                                    QDR_LONGCFG_CALLBACK callback, void* user)
    {
        CSimCall call("QDR_SetAccessCameraInfo", -1, true);
        call.Args("userId=%d, channel=%d, callback=%s", userId, channel, callback ? "set" : "null");
        if (!call.Begin(userId))
            return -1;
        if (!World().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        // The block and the callback are both required, but user may be null: it is passed along
        // to StartAccessCamera untested.
        if (!block || !callback)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        uint32_t error = QDR_ERR_NONE;
        const int32_t handle =
            CDeviceOps::Instance().StartAccessCamera(userId, channel, block, callback, user, &error);
        return Handle(call, handle, error);
    }

    QDR_BOOL QDR_CloseLongCfgHandle(int32_t handle)
    {
        CSimCall call("QDR_CloseLongCfgHandle", QDR_FALSE, true);
        call.Args("handle=%d", handle);
        if (!call.Begin())
            return QDR_FALSE;
        // Takes the handle that QDR_SetAccessCameraInfo returned, as long as that call did not
        // fail.
        return Outcome(call, CDeviceOps::Instance().CloseLongCfg(handle));
    }

} // extern "C"
