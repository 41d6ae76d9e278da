// The SDK's network flow test entry points: argument checks and journal, then the world's tests.

#include "CFlowTests.h"
#include "CSimWorld.h"
#include <quadrel/Quadrel.h>

using QuadrelSim::CFlowTests;
using QuadrelSim::CSimCall;
using QuadrelSim::World;

extern "C"
{

    int32_t QDR_StartNetworkFlowTest(int32_t userId, const QDR_FLOW_TEST_PARAM* param,
                                     QDR_FLOWTEST_CALLBACK callback, void* user)
    {
        CSimCall call("QDR_StartNetworkFlowTest", -1, true);
        // The arguments are recorded before param is checked, so each field is read behind a null
        // test; a null param is recorded as card 0 and interval 0.
        call.Args("userId=%d, card=%u, interval=%u, callback=%s, user=%p", userId, param ? param->card : 0u,
                  param ? param->interval : 0u, callback ? "set" : "null", user);
        if (!call.Begin(userId))
            return -1;
        if (!World().IsInitialised())
            return static_cast<int32_t>(call.Fail(QDR_ERR_NOT_INIT));
        // Must stay ahead of Start, which is given *param and so needs a valid pointer. user may
        // be null.
        if (!param || !callback)
            return static_cast<int32_t>(call.Fail(QDR_ERR_PARAMETER));
        uint32_t error = QDR_ERR_NONE;
        const int32_t handle = CFlowTests::Instance().Start(userId, *param, callback, user, &error);
        // Handle 0 is a success. Only a negative one reads the error that Start filled in.
        return handle < 0 ? static_cast<int32_t>(call.Fail(error)) : static_cast<int32_t>(call.Done(handle));
    }

    QDR_BOOL QDR_StopNetworkFlowTest(int32_t flowHandle)
    {
        CSimCall call("QDR_StopNetworkFlowTest", QDR_FALSE, true);
        call.Args("flowHandle=%d", flowHandle);
        if (!call.Begin())
            return QDR_FALSE;
        // Stop reports by error code, where 0 means success, and takes the handle that
        // QDR_StartNetworkFlowTest returned.
        const uint32_t error = CFlowTests::Instance().Stop(flowHandle);
        return static_cast<QDR_BOOL>(error ? call.Fail(error) : call.Done(QDR_TRUE));
    }

} // extern "C"
