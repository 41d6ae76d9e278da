#pragma once

#include "module/DecRc/DECRCCDecoderRc.h"

#include "module/DecoderMgr/CDecoder.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"

#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include <quadrel/Quadrel.h>
#include <wallux/WalluxApi.h>

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

class TvwallScene;

// A camera on its way to a window: what the GUI thread settled (copies only) and what the device gave
// back. The camera's source holds its password and is wiped when its last holder lets it go.
struct tagStartShowJob
{
    MONITORINFO_ID Monitor;
    CHandle<CDecoder> Decoder;
    bool Rove = false;
    int Wnd = 0;
    int OutputNo = -1;
    int RoveChannel = 0;
    std::shared_ptr<QDR_MATRIX_DYNAMIC_SOURCE> Source;
    // The answer: started, or why not (-1 no decoding resource, -2 the login failed, else the device's
    // last error) and the object's error code to set.
    bool Started = false;
    int Err = 0;
    bool Reported = false;
    uint32_t ErrorNumber = 0;
};

// A round trip to the decoding channel of one window, as a value for a worker: the GUI thread settles
// the window from the monitor (copies only); the worker logs the decoder in when it may, finds the
// window's channel and calls the device.
struct tagWndJob
{
    MONITORINFO_ID Monitor;
    CHandle<CDecoder> Decoder;
    int DecoderLsh = -1;
    bool Rove = false;
    // A rove window's decoder must be logged in already unless this is set.
    bool RoveLogin = false;
    int Wnd = 0;
    int OutputNo = -1;
    int RoveChannel = 0;
    // The answer: the call went through, or the object's error to set (ErrorNumber of source 0) or the
    // device's last error when the call itself failed.
    bool Done = false;
    uint32_t ErrorNumber = 0;
    uint32_t DeviceError = 0;
};

// A window's state read back from its decoder, as a value for a worker: the channel's record, whether it
// decodes, cycles and sounds, and with Capture a still (JPEG bytes) of what it decodes when it decodes a
// picture.
struct tagWndStateJob
{
    tagWndJob Wnd;
    bool Capture = false;
    // The answer: Read when the channel's record came; the rest is read only then.
    bool Read = false;
    QDR_MATRIX_DEC_CHAN_INFO Info{};
    bool Shown = false;
    bool Looping = false;
    bool Sound = false;
    QByteArray Picture;
};

// A group's cycle for a window: the window's round trip and the list it sends. The list holds the
// cameras' passwords and is wiped when its last holder lets it go.
struct tagLoopJob
{
    tagWndJob Wnd;
    std::shared_ptr<QDR_MATRIX_LOOP_LIST> List;
};

// A window operation of the page's bar on its way to the window's decoder: the window's round trip and
// what it sends.
enum class WndOp
{
    Show,       // decoding on (Value 1) or off (0)
    Sound,      // the window's sound on (1) or off (0)
    Display,    // each of Commands in order, a refused one counted in Refused
    Logo,       // the output's logo shown or hidden (Value)
    LogoUpload, // the picture in Logo placed at X, Y
};
struct tagWndOpJob
{
    tagWndJob Wnd;
    WndOp Op = WndOp::Show;
    int Value = 0;
    std::vector<int> Commands;
    // A logo goes through the decoder's own login on these decoders.
    bool DecoderLogin = false;
    // Whether a failed login of a window that is not a rove window sets the object's error.
    bool LoginCode = false;
    int Refused = 0;
    int X = 0;
    int Y = 0;
    bool Flashing = false;
    QByteArray Logo;
};

// One shift of a big screen's picture on its selected member's output, as a value for a worker.
struct tagPicAdjustJob
{
    CHandle<CDecoder> Decoder;
    int OutputNo = -1;
    int Type = 0;
    int Value = 0;
    bool Done = false;
};

// A decoder output's display configuration as a value for a worker: the windows' slots and channels and
// what the decoder's record decides, settled on the GUI thread. The round trip logs the decoder in when it
// is not, reads the output's configuration, puts the windows in and writes it back. A video-wall decoder's
// output is placed on its wall instead, and keeps its windows.
struct tagOutputConfigJob
{
    CHandle<CDecoder> Decoder;
    int OutputNo = -1;
    // A video-wall decoder's output placed on its wall at this row and column (in cells).
    bool WallPos = false;
    bool Enable = true;
    int Row = 0;
    int Column = 0;
    std::vector<tagSlotChannel> Windows;
    uint32_t WindowMode = 1;
    uint8_t DecodeResolution = 0; // of each window used
    uint8_t VideoFormat = 1;      // when the device has none
    uint32_t Resolution = 0;      // when the device has none; 0 leaves it
    // The answer.
    bool LoginFailed = false;
    bool Written = false;
};

// Turns wall operations into decoder calls: it finds the decoder, output, window and decoding channel
// behind a monitor, logs the decoder in when needed, calls the device and writes the window's new state
// into the monitor's information. Its only state is its last error (module 5). GUI thread only.
class CTvwallCtrl : public Vexmira::CNoncopyable, public Vexmira::CBaseErrorCode
{
    friend class Vexmira::CSingleton<CTvwallCtrl>;

public:
    enum : uint32_t
    {
        MODULE = 5,
        ERR_LOGIN = 1,
        ERR_NO_RESOURCE = 2,
        ERR_ARGUMENT = 3,
        ERR_RIGHT = 4,
        ERR_LIMIT = 5,
    };
    // A decode source's device address fits 15 characters and its end.
    static constexpr size_t MAX_ADDRESS = 15;
    static constexpr int MAX_LOOP_CAMERAS = 64;
    static constexpr int MAX_WINDOW_PAIRS = 36;
    static constexpr uint32_t MAX_LOGO_SIZE = 102400;
    static constexpr uint32_t DEFAULT_RESOLUTION = 67207228;

    virtual ~CTvwallCtrl() = default;

    // Outputs.
    bool SetDecoderOutputConfig(const CHandle<CDecoder>& hDecoder, int iOutputNo,
                                const std::vector<tagSlotChannel>& vecWindows, int iWindowMode);
    // The one above in three steps: Prepare on the GUI thread (nothing when refused before the device),
    // the round trip on any thread, Finish on the GUI thread (the error of a failed login).
    std::optional<tagOutputConfigJob> PrepareOutputConfig(const CHandle<CDecoder>& hDecoder, int iOutputNo,
                                                          const std::vector<tagSlotChannel>& vecWindows,
                                                          int iWindowMode);
    static void RunOutputConfig(tagOutputConfigJob& job);
    bool FinishOutputConfig(const tagOutputConfigJob& job);
    bool SetDecoderOutputConfig(const MONITORINFO_ID& monitorId, const CHandle<CDecoder>& hDecoder,
                                int iOutputNo, bool bEnable);
    // Its job (a video-wall decoder's output placed on its wall), run as the one above.
    std::optional<tagOutputConfigJob> PrepareWallPosConfig(const MONITORINFO_ID& monitorId,
                                                           const CHandle<CDecoder>& hDecoder, int iOutputNo,
                                                           bool bEnable);
    bool ModifyDecoderOutput(const CHandle<CDecoder>& hDecoder, int iOutputNo, const std::string& strName,
                             int iVideoFormat, int iResolution, int iDisplayFormat);
    bool GetDecOutputConfig(const CHandle<CDecoder>& hDecoder, int iOutputNo, int* pVideoFormat,
                            int* pResolution, int* pDisplayFormat);

    // Windows of monitors.
    bool MonitorRegionStartShow(const MONITORINFO_ID& monitorId, int iWnd, const tagStreamData& stream,
                                int* pErr);
    // The same in three steps, for a caller that does not wait on the GUI thread: Prepare settles the
    // window and the camera's source on the GUI thread (nothing when refused before the device), Run
    // logs in and starts decoding on any thread, Finish writes the answer into the monitor on the GUI
    // thread.
    std::optional<tagStartShowJob> PrepareStartShow(const MONITORINFO_ID& monitorId, int iWnd,
                                                    const tagStreamData& stream, int* pErr);
    static void RunStartShow(tagStartShowJob& job);
    bool FinishStartShow(const tagStartShowJob& job, int* pErr);
    // A window's round trip in three steps, for a caller that does not wait on the GUI thread: Prepare
    // settles the window on the GUI thread (nothing when it has no decoder), Run calls the device on any
    // thread with the login and channel it found, Finish sets the object's error on the GUI thread.
    std::optional<tagWndJob> PrepareWindowJob(const MONITORINFO_ID& monitorId, bool bRoveLogin,
                                              int iWndOverride);
    static bool RunWindowJob(tagWndJob& job, const char* pLoginText,
                             const std::function<bool(int32_t iLoginId, int iChannel)>& fnCall);
    bool FinishWindowJob(const tagWndJob& job);
    // The cycle's switch and a group's cycle in the same three steps.
    std::optional<tagWndJob> PrepareLoopSwitch(const MONITORINFO_ID& monitorId);
    static void RunLoopSwitch(tagWndJob& job, bool bOn);
    bool FinishLoopSwitch(const tagWndJob& job, bool bOn);
    std::optional<tagLoopJob> PrepareLoopCameras(const MONITORINFO_ID& monitorId,
                                                 const std::vector<tagStreamData>& vecStreams);
    static void RunLoopCameras(tagLoopJob& job);
    bool FinishLoopCameras(const tagLoopJob& job);
    // The state of window iWnd read in the same three steps; Finish writes it into the monitor (a failed
    // read leaves the window's state unknown) and is true when it was read.
    std::optional<tagWndStateJob> PrepareWndStateRead(const MONITORINFO_ID& monitorId, int iWnd,
                                                      bool bCapture);
    static void RunWndStateRead(tagWndStateJob& job);
    bool FinishWndStateRead(const tagWndStateJob& job);
    // A window operation in the same three steps; Finish writes the window's new state into the monitor.
    std::optional<tagWndOpJob> PrepareWndOp(const MONITORINFO_ID& monitorId, WndOp op, int iValue,
                                            std::vector<int> vecCommands = {});
    // A logo's upload as a window operation: nothing when refused before the device.
    std::optional<tagWndOpJob> PrepareLogoUpload(const MONITORINFO_ID& monitorId, int iX, int iY,
                                                 bool bFlashing, const QByteArray& logo);
    static void RunWndOp(tagWndOpJob& job);
    bool FinishWndOp(const tagWndOpJob& job);
    bool MonitorRegionEnableShow(const MONITORINFO_ID& monitorId, bool bEnable);
    bool GetMonitorRegionEnableShow(const MONITORINFO_ID& monitorId);
    bool MonitorRegionSetLoopDecChanInfo(const MONITORINFO_ID& monitorId,
                                         const std::vector<tagStreamData>& vecStreams);
    bool GetMonitorRegionLoopDecChanInfo(const MONITORINFO_ID& monitorId, QDR_MATRIX_LOOP_LIST* pList);
    bool MonitorRegionEnableLoopSwitch(const MONITORINFO_ID& monitorId, bool bOn);
    bool GetMonitorRegionEnableLoopSwitch(const MONITORINFO_ID& monitorId);
    bool GetMonitorDecChanInfo(const MONITORINFO_ID& monitorId, QDR_MATRIX_DEC_CHAN_INFO* pInfo);

    // Display operations.
    bool GetDecoderStatus(const CHandle<CDecoder>& hDecoder, QDR_DECODER_STATUS_V41* pStatus);
    bool GetDecoderStatus(const CHandle<CDecoder>& hDecoder, int* pChannel, QDR_DEC_CHAN_STATUS* pStatus);
    bool SetDecOutputSoundSwitch(const MONITORINFO_ID& monitorId, bool bOn);
    bool GetDecOutputSoundSwitch(const MONITORINFO_ID& monitorId);
    bool MonitorRegionDiaplayControl(const MONITORINFO_ID& monitorId, int iCommand);
    bool MonitorUpdateLogo(const MONITORINFO_ID& monitorId, int iX, int iY, bool bFlashing, uint32_t uSize,
                           const void* pData);
    bool MonitorLogoSwitch(const MONITORINFO_ID& monitorId, int iValue);
    bool MonitorPicAdjust(const MONITORINFO_ID& monitorId, int iType, int iValue);
    // The one above in two steps: Prepare on the GUI thread (nothing when refused before the device), the
    // login and the shift on any thread.
    std::optional<tagPicAdjustJob> PreparePicAdjust(const MONITORINFO_ID& monitorId, int iType, int iValue);
    static void RunPicAdjust(tagPicAdjustJob& job);
    bool SetMonitorRegionUsage(const MONITORINFO_ID& monitorId, int iWnd, int iUsage);
    // The monitor is the one selected in the scene.
    bool GetMonitorDecodeInfo(const MONITORINFO_ID& monitorId, const CHandle<CDecoder>& hDecoder,
                              int* pChannel, int* pWnd, int* pIndexInKind, int* pOutputKind);

    // PTZ of the camera a window decodes, through its decoder: the decoder's login and the window's
    // decoding channel stand for the camera's. A rove window steers by its window number and needs its
    // decoder logged in already; iWnd >= 0 replaces a normal monitor's selected window.
    bool PTZControl(const MONITORINFO_ID& monitorId, int iWnd, int iCommand, int iStop, int iSpeed);
    // Only QDR_PTZ_SET_PRESET, QDR_PTZ_CLE_PRESET and QDR_PTZ_GOTO_PRESET are sent.
    bool PTZPreset(const MONITORINFO_ID& monitorId, int iWnd, int iCommand, int iPreset);
    bool PTZCruise(const MONITORINFO_ID& monitorId, int iWnd, int iCommand, int iRoute, int iPoint,
                   uint16_t usValue);
    bool PTZTrack(const MONITORINFO_ID& monitorId, int iWnd, int iCommand);
    // The window a PTZ command goes to, settled on the GUI thread; the commands on any thread.
    std::optional<tagWndJob> PreparePtz(const MONITORINFO_ID& monitorId, int iWnd);
    static bool RunPtzControl(tagWndJob& job, int iCommand, int iStop, int iSpeed);
    static bool RunPtzPreset(tagWndJob& job, int iCommand, int iPreset);
    static bool RunPtzCruise(tagWndJob& job, int iCommand, int iRoute, int iPoint, uint16_t usValue);
    static bool RunPtzTrack(tagWndJob& job, int iCommand);

    // Helpers shared with the PTZ path and the control centre.
    bool GetMonitorDecOutput(const MONITORINFO_ID& monitorId, CHandle<CDecoder>& hDecoder,
                             CHandle<CDecOutput>& hOutput, int* pWnd);
    bool GetDecJoinChanInfo(const MONITORINFO_ID& monitorId, const CHandle<CDecoder>& hDecoder,
                            const CHandle<CDecOutput>& hOutput, int iWnd, int* pSlot, int* pChannel,
                            int32_t* pLoginId);
    // The source of one camera; the password is in it: wipe it after use.
    bool GetDeviceInfoByStream(const tagStreamData& stream, QDR_MATRIX_DYNAMIC_SOURCE* pSource);
    static int ToWindowMode(int iCount);
    static int GetWndDecodeResolution(int iWindowMode, int iDecodingResolution);

    // The error of the object's last failure as (source, code), for tests and dialogs.
    int32_t GetErrorSource() const;
    uint32_t GetErrorNumber() const;

private:
    CTvwallCtrl();

    // Resolves a monitor's window to its decoder, channel and login.
    struct tagWndTarget
    {
        CHandle<CDecoder> Decoder;
        CHandle<CDecOutput> Output;
        int Wnd = 0;
        int Slot = 0;
        int Channel = 0;
        int32_t LoginId = -1;
        bool Rove = false;
    };
    enum class LoginMode
    {
        Require, // a rove window's decoder must be logged in already
        Login,   // log in on the way
    };
    // bLoginCode: a failed login of a monitor that is not a rove window sets (5, 0, 1).
    bool ResolveWindow(const MONITORINFO_ID& monitorId, LoginMode mode, const char* pLoginText,
                       tagWndTarget& out, bool bLoginCode, int iWndOverride);
    bool CheckWallRight();
    bool WndOpNow(const MONITORINFO_ID& monitorId, WndOp op, int iValue, std::vector<int> vecCommands);
    // The decoding channel and login of window iWnd of the decoder's output; any thread. *pNoResource
    // tells a window without decoding resources.
    static bool FindJoinChannel(const CHandle<CDecoder>& hDecoder, int iOutputNo, int iWnd, int* pSlot,
                                int* pChannel, int32_t* pLoginId, bool* pNoResource);
    // The decoder output dialog belongs to screen management: its right alone.
    bool CheckScreenRight();
};

} // namespace Wallux
