// The SDK's alarm-channel, log and local-configuration entry points: argument checks and journal,
// then the world's table of alarm channels.

#include "CAlarmChannels.h"
#include "CSimWorld.h"
#include <quadrel/Quadrel.h>

#include <sys/stat.h>

#include <cstring>
#include <vector>

using QuadrelSim::CAlarmChannels;
using QuadrelSim::CSimCall;
using QuadrelSim::CSimWorld;

namespace
{

// Closes a journaled call whose worker reports by error code: 0 ends it through Done with
// QDR_TRUE, any other code goes to Fail, and that call's result is what the client gets.
QDR_BOOL FinishAlarm(CSimCall& call, uint32_t error)
{
    return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
}

// Common end of both setup calls, entered after Begin has succeeded. V30 hands in an empty block,
// V41 the bytes of its parameter struct.
int32_t SetupAlarm(CSimCall& call, int32_t userId, const std::vector<uint8_t>& block)
{
    if (!CSimWorld::Instance().IsInitialised())
        return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
    uint32_t error = QDR_ERR_NONE;
    const int32_t handle = CAlarmChannels::Instance().Open(userId, block, &error);
    // A negative handle is the mark of failure, and error is read only then; handle 0 is a
    // success.
    return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
}

} // namespace

extern "C"
{

    int32_t QDR_SetupAlarmChan_V30(int32_t userId)
    {
        CSimCall call("QDR_SetupAlarmChan_V30", -1, true);
        call.Args("userId=%d", userId);
        if (!call.Begin(userId))
            return -1;
        return SetupAlarm(call, userId, {});
    }

    int32_t QDR_SetupAlarmChan_V41(int32_t userId, const QDR_SETUPALARM_PARAM* param)
    {
        CSimCall call("QDR_SetupAlarmChan_V41", -1, true);
        // The arguments are noted before the null check, so a null param is noted as level -1 and
        // not read.
        call.Args("userId=%d, level=%d", userId, param ? param->level : -1);
        if (!call.Begin(userId))
            return -1;
        if (!param)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        // The program arms with level 3; a device refuses any other block.
        if (param->level != 3)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        // The struct is flattened to raw bytes of its full size, so Open takes one type from both
        // versions: an empty block or one of sizeof(QDR_SETUPALARM_PARAM) bytes.
        std::vector<uint8_t> block(sizeof(*param));
        std::memcpy(block.data(), param, sizeof(*param));
        return SetupAlarm(call, userId, block);
    }

    QDR_BOOL QDR_CloseAlarmChan_V30(int32_t alarmHandle)
    {
        CSimCall call("QDR_CloseAlarmChan_V30", QDR_FALSE, true);
        call.Args("alarmHandle=%d", alarmHandle);
        if (!call.Begin())
            return QDR_FALSE;
        return FinishAlarm(call, CAlarmChannels::Instance().Close(alarmHandle));
    }

    QDR_BOOL QDR_SetLogToFile(uint32_t logLevel, const char* logDir, QDR_BOOL autoDelete)
    {
        CSimCall call("QDR_SetLogToFile", QDR_FALSE, true);
        call.Args("logLevel=%u, logDir=%s, autoDelete=%d", logLevel, logDir ? logDir : "(null)", autoDelete);
        if (!call.Begin())
            return QDR_FALSE;
        struct stat info = {};
        // The null test must stand first, since stat needs a real path. A missing path and a plain
        // file are both refused as a bad parameter.
        if (!logDir || ::stat(logDir, &info) != 0 || !S_ISDIR(info.st_mode))
            return FinishAlarm(call, QDR_ERR_PARAMETER);
        CAlarmChannels::Instance().SetLog({logLevel, logDir, autoDelete != QDR_FALSE});
        return FinishAlarm(call, QDR_ERR_NONE);
    }

    QDR_BOOL QDR_SetSDKLocalConfig(const QDR_SDK_LOCAL_CFG* config)
    {
        CSimCall call("QDR_SetSDKLocalConfig", QDR_FALSE, true);
        call.Args("abilityType=%d", config ? config->abilityType : -1);
        if (!call.Begin())
            return QDR_FALSE;
        if (!config)
            return FinishAlarm(call, QDR_ERR_PARAMETER);
        const auto* bytes = reinterpret_cast<const uint8_t*>(config);
        // The vector holds its own copy of the struct, so the client's pointer is not needed after
        // the call.
        CAlarmChannels::Instance().SetLocalConfig(std::vector<uint8_t>(bytes, bytes + sizeof(*config)));
        return FinishAlarm(call, QDR_ERR_NONE);
    }

} // extern "C"
