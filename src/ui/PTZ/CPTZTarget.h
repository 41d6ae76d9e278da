#pragma once

#include "InfoMgr/CHandle.h"

#include <quadrel/Quadrel.h>

#include <memory>

class QObject;
class CTvwallPTZControl;

namespace Vexmira
{
class CChannel;
class CStream;
class CStreamPTZCtrl;
} // namespace Vexmira

// Where a panel's PTZ commands go: a camera (mode 0) through its PTZ controller, or the camera on the
// selected TV-wall window (mode 1) through the wall. In mode 0 the action flags live on the camera's
// channel, so every panel and window on one channel sees the same state; in mode 1 light, wiper and
// automatic turning are kept per wall window by the wall. GUI thread only.
class CPTZTarget
{
public:
    static constexpr int MODE_STREAM = 0;
    static constexpr int MODE_TVWALL = 1;

    CPTZTarget(QObject* pParent, int iMode);
    ~CPTZTarget();
    CPTZTarget(const CPTZTarget&) = delete;
    CPTZTarget& operator=(const CPTZTarget&) = delete;

    int GetMode() const { return m_iMode; }
    // Mode 0 only; a zero-channel camera binds nothing, it cannot be steered.
    bool SetStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // Mode 1 only; false (old binding kept) when no camera is on the selected window, or the same one.
    bool SetWallTarget(CTvwallPTZControl* pWallTarget);
    CTvwallPTZControl* GetWallTarget() const { return m_pWallTarget; }
    bool SetTarget(CTvwallPTZControl* pWallTarget) { return SetWallTarget(pWallTarget); }
    CTvwallPTZControl* GetTarget() const { return GetWallTarget(); }
    int GetKind() const { return GetMode(); }
    // Mode 1: whether the bound wall window shows a stream; mode 0: whether a camera is bound.
    bool IsDecoding() const;
    bool HasTarget() const;
    Vexmira::CHandle<Vexmira::CStream> GetStream() const;
    Vexmira::CHandle<Vexmira::CChannel> GetChannel() const;

    bool Is3DPositionOn() const;
    bool IsAutoScanOn() const;
    bool IsLightOn() const;
    bool IsWiperOn() const;
    bool IsPatternRecording() const;
    bool IsPatternRunning() const;
    bool Set3DPositionOn(bool bOn);
    bool SetAutoScanOn(bool bOn, int iSpeed = 0);
    bool SetLightOn(bool bOn);
    bool SetWiperOn(bool bOn);
    bool SetPatternRecording(bool bOn);
    bool SetPatternRunning(bool bOn);

    bool Control(int iCommand, int iStop, int iSpeed);
    bool Preset(int iCommand, int iPreset);
    bool Track(int iCommand);
    bool Cruise(int iCommand, uint8_t byRoute, uint8_t byPoint, uint16_t usValue);
    bool GetCruise(int iRoute, QDR_CRUISE_RET& cruise);
    bool SelZoomIn(const QDR_POINT_FRAME& frame);
    bool FocusOnePush();
    bool ResetLens();
    // The controller's last error (mode 0).
    uint64_t GetLastError() const;
    // Whether a direction start repeats the last one sent (it need not reach the camera again); any
    // other command re-arms.
    bool IsRepeatedMove(int iCommand, int iStop, int iSpeed);

private:
    enum class Kind
    {
        Control,
        Preset,
        Track,
        Cruise
    };
    // The steps every command shares: send, log on success, the failure notice in mode 0.
    template <typename Send> bool Command(Kind kind, int iCommand, bool bStart, Send send);
    void ShowFailure();
    template <typename Read> bool ReadFlag(Read read) const;
    template <typename Write> bool WriteFlag(Write write);
    bool ReadWallByte(int iIndex) const;
    bool WriteWallByte(int iIndex, bool bOn);

    const int m_iMode;
    QObject* m_pParent;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    CTvwallPTZControl* m_pWallTarget = nullptr;
    std::unique_ptr<Vexmira::CStreamPTZCtrl> m_pController;
    int m_iLastMoveCommand = 0;
    int m_iLastMoveSpeed = -1;
};
