#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CErrorCode.h"

#include <kolt/Kolt.h>
#include <quadrel/Quadrel.h>

#include <cstdint>
#include <mutex>

namespace Vexmira
{

class CStream;

// Answers where a PTZ command goes: the login id and channel of the camera, asked at every command so
// it follows the device's current login. -1 when no value is available.
class CPTZCtrlImpl
{
public:
    virtual ~CPTZCtrlImpl() = default;
    virtual int GetUserID() = 0;
    virtual int GetChannelNo() = 0;
};

// The answer for a camera of the resource model.
class CPTZCtrlImplStream : public CPTZCtrlImpl
{
public:
    void SetStream(const CHandle<CStream>& hStream);
    CHandle<CStream> GetStream();
    int GetUserID() override;
    int GetChannelNo() override;

private:
    CHandle<CStream> m_hStream;
    std::mutex m_mutex;
};

// PTZ commands to a device over the device SDK. The SDK call runs without the lock, so two threads may
// steer one camera at once.
class CPTZCtrl : public CBaseErrorCode
{
public:
    static constexpr uint32_t MODULE_PREVIEW = 4;

    void SetImpl(CPTZCtrlImpl* pImpl);
    // Speed clamped to 1..7.
    bool PTZControl(uint32_t uiCommand, bool bStop, int iSpeed);
    bool Cruise(uint32_t uiCommand, uint8_t byRoute, uint8_t byPoint, uint16_t usValue);
    bool Track(uint32_t uiCommand);
    bool Preset(uint32_t uiCommand, uint32_t uiPreset);
    bool GetCruise(QDR_CRUISE_RET& cruise, int iRoute);
    bool SelZoomIn(const QDR_POINT_FRAME& frame);
    bool FocusOnePush();
    bool ResetLens();

private:
    // False (error untouched) when the answerer has no login.
    bool Target(int& iUserID, int& iChannel);
    bool Failed(const char* pszDebugFormat);

    CPTZCtrlImpl* m_pImpl = nullptr;
    KOLT_Mutex m_mutex;
};

// A controller bound to a camera; every command needs PTZ right 2 on the camera's device.
class CStreamPTZCtrl : public CBaseErrorCode
{
public:
    CStreamPTZCtrl();
    void SetStream(const CHandle<CStream>& hStream);
    bool PTZControl(uint32_t uiCommand, bool bStop, int iSpeed);
    bool Cruise(uint32_t uiCommand, uint8_t byRoute, uint8_t byPoint, uint16_t usValue);
    bool Track(uint32_t uiCommand);
    bool Preset(uint32_t uiCommand, uint32_t uiPreset);
    bool GetCruise(QDR_CRUISE_RET& cruise, int iRoute);
    bool SelZoomIn(const QDR_POINT_FRAME& frame);
    bool FocusOnePush();
    bool ResetLens();

private:
    bool Allowed();
    bool Result(bool bDone);

    CPTZCtrl m_ctrl;
    CPTZCtrlImplStream m_impl;
};

// The login id of the camera's device and the camera's channel number; -1 when a handle on the way is
// empty.
int LoginOfCamera(const CHandle<CStream>& hStream);
int ChannelNoOfCamera(const CHandle<CStream>& hStream);

} // namespace Vexmira
