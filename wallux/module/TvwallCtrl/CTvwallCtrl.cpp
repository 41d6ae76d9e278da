/*
 * Drives the windows of a TV wall through the QDR device calls: showing cameras and loops, sound,
 * logos, picture, output layout and the reading back of window states. A longer operation runs in
 * up to three steps: a Prepare step checks rights and copies what is needed out of the monitor and
 * decoder managers into a job record, a Run step talks to the device and leaves results and errors
 * in that record, and a Finish step moves them into the error code and the monitor objects. The
 * plain methods run these steps in a row on the caller's thread. Most reads go through
 * ResolveWindow instead and finish in one call. Both paths end in FindJoinChannel, which turns a
 * window of an output into the decoding channel and the login that owns it.
 */
#include "CTvwallCtrl.h"

#include "module/CWallRights.h"
#include "module/CallBack/CDeviceChannelCallBack.h"
#include "module/CallBack/CGroupStreamCallBack.h"
#include "module/CallBack/CSMSCallBack.h"
#include "module/CallBack/CSystemParamCallBack.h"
#include "module/ClientLanguage.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/ResourceData/CDecoderOutputDataProcess.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "Public/CSingleton.h"
#include "Public/Utilities/Utilities.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <string>

namespace Wallux
{

namespace
{

CMonitorInfoMgr& TwMonitors()
{
    return *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
}

CDecoderMgr& TwDecoders()
{
    return *Vexmira::CSingleton<CDecoderMgr>::GetInstance();
}

int TwLastError()
{
    return static_cast<int>(QDR_GetLastError());
}

// The text is a printf format with one %d for the SDK's last error, so this has to run before
// another SDK call replaces that error. A null text logs nothing, which callers use for steps that
// should fail quietly.
void TwLogFail(const char* pText)
{
    if (pText != nullptr)
        qDebug(pText, TwLastError());
}

// The window number is used as an index into the join arrays of a display configuration, so
// callers check it here first. The -1 that GetMonitorDecOutput gives for a monitor without a
// current window is turned away as well.
bool TwValidWnd(int iWnd)
{
    return iWnd >= 0 && iWnd < MONITOR_WINDOWS;
}

// Copies a host text into a fixed device field; false when it does not fit with its end.
template <size_t N, size_t M> bool TwCopyField(char (&field)[N], const char (&text)[M])
{
    // strnlen stops at the end of the host array, so a text that fills it without a closing zero
    // is still measured within bounds. A field of 16 takes at most 15 characters; at 16 nothing is
    // copied and the field stays as it was.
    const size_t uLength = strnlen(text, M);
    if (uLength >= N)
        return false;
    // No closing zero is written. The field must have been zeroed beforehand, as
    // GetDeviceInfoByStream does with its memset.
    std::memcpy(field, text, uLength);
    return true;
}

// Wipes the camera's password out of a source once the device has it.
struct CTwSourceWiper
{
    // Held by reference, so the wiper must be declared after the source it guards and is then
    // destroyed before it.
    QDR_MATRIX_DYNAMIC_SOURCE& source;
    ~CTwSourceWiper() { Vexmira::CSecretStore::Wipe(source.device.password); }
};

} // namespace

CTvwallCtrl::CTvwallCtrl()
{
    SetErrorCode(MODULE, 0, 0);
}

// Reads bits 32 to 47 of the error code. Calls in this class set errors with 0 as the middle
// argument for refusals found here and with 1 when the number comes from QDR_GetLastError, so the
// number alone does not tell which list it belongs to.
int32_t CTvwallCtrl::GetErrorSource() const
{
    return static_cast<int32_t>((GetErrorCode() >> 32) & 0xffff);
}

// The cast drops the upper half of the code and keeps the low 32 bits, the error number itself.
uint32_t CTvwallCtrl::GetErrorNumber() const
{
    return static_cast<uint32_t>(GetErrorCode());
}

// Stores ERR_RIGHT on refusal, so callers simply return. Success leaves an older error code in
// place; the code therefore means something after a failed call, not after a good one.
bool CTvwallCtrl::CheckWallRight()
{
    if (Vexmira::CSingleton<CWallRights>::GetInstance()->HasTVWallRight())
        return true;
    SetErrorCode(MODULE, 0, ERR_RIGHT);
    return false;
}

// The stricter counterpart of CheckWallRight for reading and changing an output's own settings,
// used by ModifyDecoderOutput and GetDecOutputConfig.
bool CTvwallCtrl::CheckScreenRight()
{
    if (Vexmira::CSingleton<CWallRights>::GetInstance()->HasScreenManageRight())
        return true;
    SetErrorCode(MODULE, 0, ERR_RIGHT);
    return false;
}

// Lets through the window counts 0, 1, 2, 4, 9 and 16 and turns any other count into a single
// window: 9 stays 9, while 6 becomes 1.
int CTvwallCtrl::ToWindowMode(int iCount)
{
    switch (iCount)
    {
    case 0:
    case 1:
    case 2:
    case 4:
    case 9:
    case 16:
        return iCount;
    default:
        return 1;
    }
}

// Translates the decoder's stored resolution setting into the value for a window's entry in the
// display configuration: 4 gives 1, 8 gives 3, anything else 2. A window mode of 0 gives 0
// whatever the setting is.
int CTvwallCtrl::GetWndDecodeResolution(int iWindowMode, int iDecodingResolution)
{
    if (iWindowMode == 0)
        return 0;
    if (iDecodingResolution == 4)
        return 1;
    if (iDecodingResolution == 8)
        return 3;
    return 2;
}

// Goes from a monitor to its decoder and output by the numbers the monitor holds, without logging
// in. The handles may already be changed when a later step fails, so they count only after true.
// The window is the current one for a normal monitor, -1 when it has none, and 0 for other kinds;
// -1 is still a success here and is left to the caller to check.
bool CTvwallCtrl::GetMonitorDecOutput(const MONITORINFO_ID& monitorId, CHandle<CDecoder>& hDecoder,
                                      CHandle<CDecOutput>& hOutput, int* pWnd)
{
    const auto pInfo = TwMonitors().GetMonitorInfo(monitorId);
    if (pInfo == nullptr)
        return false;
    int iDecoderLsh = -1;
    int iOutputNo = -1;
    if (!pInfo->GetDecoderLsh(&iDecoderLsh) || !pInfo->GetOutputNo(&iOutputNo) || iDecoderLsh < 0 ||
        iOutputNo < 0)
        return false;
    hDecoder = TwDecoders().FindDecoderByLsh(iDecoderLsh);
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || !pDecoder->GetOutputByNo(iOutputNo, hOutput) || !hOutput.TryPin())
        return false;
    int iWnd = 0;
    if (pInfo->IsNormalMonitor())
    {
        iWnd = -1;
        pInfo->GetCurWnd(&iWnd);
    }
    if (pWnd != nullptr)
        *pWnd = iWnd;
    return true;
}

// The form of FindJoinChannel for direct calls: it turns the missing resource into an error code
// at once. Code that runs for a job calls FindJoinChannel itself and keeps the flag in its record
// until the Finish step.
bool CTvwallCtrl::GetDecJoinChanInfo(const MONITORINFO_ID&, const CHandle<CDecoder>& hDecoder,
                                     const CHandle<CDecOutput>& hOutput, int iWnd, int* pSlot, int* pChannel,
                                     int32_t* pLoginId)
{
    const auto pOutput = hOutput.TryPin();
    if (!pOutput)
        return false;
    bool bNoResource = false;
    if (FindJoinChannel(hDecoder, pOutput->GetOutputData()->OutputNo, iWnd, pSlot, pChannel, pLoginId,
                        &bNoResource))
        return true;
    if (bNoResource)
        SetErrorCode(MODULE, 0, ERR_NO_RESOURCE);
    return false;
}

// Finds the channel that decodes one window, the slot it sits in and the login it must be
// addressed with. The decoder must be logged in already. The outputs are written together at the
// end, so a failure leaves them untouched, and pNoResource is set just for a window that has no
// channel, which callers report differently from a device that did not answer.
bool CTvwallCtrl::FindJoinChannel(const CHandle<CDecoder>& hDecoder, int iOutputNo, int iWnd, int* pSlot,
                                  int* pChannel, int32_t* pLoginId, bool* pNoResource)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || !pDecoder->IsLoggedIn() || !TwValidWnd(iWnd))
        return false;
    int iSlot = 0;
    int iChannel = 0;
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    if (rec.SubSysType == 20)
    {
        // For this subsystem type the channel follows from the output number without asking the
        // device: with BNCStartNo 1, output 3 gives channel 2. The window number plays no part and
        // the slot stays 0.
        iChannel = iOutputNo - rec.BNCStartNo;
    }
    else
    {
        QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
        if (!QDR_MatrixGetDisplayCfg_V41(pDecoder->GetUserID(), static_cast<uint32_t>(iOutputNo), &cfg))
        {
            TwLogFail(
                "[Wallux][TvwallCtrl]GetDecJoinChanInfo faild:QDR_MatrixGetDisplayCfg_V41,lastError:%d");
            return false;
        }
        // The output's configuration holds one slot and one channel per window; the window's
        // number picks the pair.
        iChannel = cfg.joinChannels[iWnd];
        iSlot = cfg.joinSlots[iWnd];
    }
    // A number below the decoder's first channel means that nothing is joined to the window.
    // RunOutputConfig, for example, stores 0 for the windows it leaves unused, and with a first
    // channel of 1 such a window ends here.
    if (iChannel < pDecoder->GetFirstChannelNo())
    {
        if (pNoResource != nullptr)
            *pNoResource = true;
        return false;
    }
    int32_t iLoginId = pDecoder->GetUserID();
    if (pDecoder->GetDecoderKind() == 8 && iSlot != rec.SlotNum)
    {
        // Another board of the same matrix decodes the window.
        CHandle<CDecoder> hBoard;
        if (!TwDecoders().FindDecoderBySlot(rec.Lsh_Matrix, iSlot, hBoard))
            return false;
        const auto pBoard = hBoard.TryPin();
        if (!pBoard || !pBoard->Login())
            return false;
        // The channel number belongs to that board, so the login has to change along with it.
        // Calls about the output itself still need the login of the decoder that owns the output,
        // which is why RunWndOp and GetDecOutputSoundSwitch fetch that one separately.
        iLoginId = pBoard->GetUserID();
    }
    if (pSlot != nullptr)
        *pSlot = iSlot;
    if (pChannel != nullptr)
        *pChannel = iChannel;
    if (pLoginId != nullptr)
        *pLoginId = iLoginId;
    return true;
}

// Finds decoder, channel and login for the calls that do their work at once. The login mode
// matters for rove windows (type 4) alone: Require turns down a decoder that is not logged in,
// Login logs it in. A wall cell's decoder is logged in under either mode. bLoginCode likewise
// concerns cells, since a failed rove login sets ERR_LOGIN regardless, and iWndOverride replaces a
// cell's current window when it is 0 or more.
bool CTvwallCtrl::ResolveWindow(const MONITORINFO_ID& monitorId, LoginMode mode, const char* pLoginText,
                                tagWndTarget& out, bool bLoginCode, int iWndOverride)
{
    if (monitorId.type == 4)
    {
        const auto pRove = TwMonitors().GetRoveMonitorInfo(monitorId);
        int iDecoderLsh = -1;
        int iWndNo = 0;
        if (pRove == nullptr || !pRove->GetDecoderLsh(&iDecoderLsh) || !pRove->GetWndNo(&iWndNo))
            return false;
        out.Decoder = TwDecoders().FindDecoderByLsh(iDecoderLsh);
        const auto pDecoder = out.Decoder.TryPin();
        if (!pDecoder)
            return false;
        if (mode == LoginMode::Require && !pDecoder->IsLoggedIn())
            return false;
        if (mode == LoginMode::Login && !pDecoder->Login())
        {
            TwLogFail(pLoginText);
            SetErrorCode(MODULE, 0, ERR_LOGIN);
            return false;
        }
        // A rove window's own number serves as its channel, so there is no join to look up and the
        // output handle stays empty. Window 0 lets later code that counts windows from 1 arrive at
        // 1.
        out.Rove = true;
        out.Wnd = 0;
        out.Channel = iWndNo;
        out.LoginId = pDecoder->GetUserID();
        return true;
    }
    if (!GetMonitorDecOutput(monitorId, out.Decoder, out.Output, &out.Wnd))
        return false;
    const auto pDecoder = out.Decoder.TryPin();
    if (!pDecoder)
        return false;
    if (!pDecoder->Login())
    {
        TwLogFail(pLoginText);
        if (bLoginCode)
            SetErrorCode(MODULE, 0, ERR_LOGIN);
        return false;
    }
    if (iWndOverride >= 0)
        out.Wnd = iWndOverride;
    if (!TwValidWnd(out.Wnd))
        return false;
    return GetDecJoinChanInfo(monitorId, out.Decoder, out.Output, out.Wnd, &out.Slot, &out.Channel,
                              &out.LoginId);
}

// Collects what RunWindowJob needs, so that the run does not have to look at the monitor objects.
// It makes no login and sets no error code: a caller that gets nothing back must not expect a
// reason. iWndOverride applies to wall cells when it is 0 or more; a negative value keeps the
// monitor's current window.
std::optional<tagWndJob> CTvwallCtrl::PrepareWindowJob(const MONITORINFO_ID& monitorId, bool bRoveLogin,
                                                       int iWndOverride)
{
    tagWndJob job;
    job.Monitor = monitorId;
    if (monitorId.type == 4)
    {
        const auto pRove = TwMonitors().GetRoveMonitorInfo(monitorId);
        if (pRove == nullptr || !pRove->GetDecoderLsh(&job.DecoderLsh) || !pRove->GetWndNo(&job.RoveChannel))
            return std::nullopt;
        job.Decoder = TwDecoders().FindDecoderByLsh(job.DecoderLsh);
        job.Rove = true;
        // Decides what RunWindowJob does with a rove window whose decoder is logged out: log it
        // in, or give up quietly.
        job.RoveLogin = bRoveLogin;
    }
    else
    {
        CHandle<CDecOutput> hOutput;
        if (!GetMonitorDecOutput(monitorId, job.Decoder, hOutput, &job.Wnd))
            return std::nullopt;
        const auto pOutput = hOutput.TryPin();
        if (!pOutput)
            return std::nullopt;
        // The number is copied here, so the job needs no output handle later on.
        job.OutputNo = pOutput->GetOutputData()->OutputNo;
        if (iWndOverride >= 0)
            job.Wnd = iWndOverride;
        if (!TwValidWnd(job.Wnd))
            return std::nullopt;
    }
    const auto pDecoder = job.Decoder.TryPin();
    if (!pDecoder)
        return std::nullopt;
    // For a wall cell this is where the decoder's LSH enters the job; for a rove window it is
    // taken again from the decoder's own record.
    job.DecoderLsh = pDecoder->CopyDecoderData().LSH;
    return job;
}

// The device step shared by the window jobs: it logs in, finds the channel and hands both to
// fnCall, which makes the actual SDK calls. Errors are written into the job and not into the
// controller's error code, which FinishWindowJob or the job's own Finish step sets later. A null
// pLoginText keeps a failed login out of the log.
bool CTvwallCtrl::RunWindowJob(tagWndJob& job, const char* pLoginText,
                               const std::function<bool(int32_t iLoginId, int iChannel)>& fnCall)
{
    const auto pDecoder = job.Decoder.TryPin();
    if (!pDecoder)
        return false;
    if (job.Rove && !job.RoveLogin)
    {
        // No login attempt and no error number here: the job simply ends with Done false.
        if (!pDecoder->IsLoggedIn())
            return false;
    }
    else if (!pDecoder->Login())
    {
        TwLogFail(pLoginText);
        job.ErrorNumber = ERR_LOGIN;
        return false;
    }
    // A rove window keeps these two values, its own number and its decoder's login. For a wall
    // cell both are replaced by what FindJoinChannel returns, possibly those of another board.
    int iChannel = job.RoveChannel;
    int32_t iLoginId = pDecoder->GetUserID();
    if (!job.Rove)
    {
        bool bNoResource = false;
        if (!FindJoinChannel(job.Decoder, job.OutputNo, job.Wnd, nullptr, &iChannel, &iLoginId, &bNoResource))
        {
            if (bNoResource)
                job.ErrorNumber = ERR_NO_RESOURCE;
            return false;
        }
    }
    job.Done = fnCall(iLoginId, iChannel);
    // Read straight after fnCall, before another SDK call can replace the error. fnCall should
    // therefore return as soon as its decisive call has failed and do no more than log.
    if (!job.Done)
        job.DeviceError = QDR_GetLastError();
    return job.Done;
}

// Passes on the errors found before the device call. DeviceError is left alone on purpose of the
// caller: FinishLoopSwitch and FinishWndOp report it themselves where it is wanted.
bool CTvwallCtrl::FinishWindowJob(const tagWndJob& job)
{
    if (job.ErrorNumber != 0)
        SetErrorCode(MODULE, 0, job.ErrorNumber);
    return job.Done;
}

// Replaces an output's window layout in one go and blocks the caller while the device is asked.
bool CTvwallCtrl::SetDecoderOutputConfig(const CHandle<CDecoder>& hDecoder, int iOutputNo,
                                         const std::vector<tagSlotChannel>& vecWindows, int iWindowMode)
{
    std::optional<tagOutputConfigJob> job = PrepareOutputConfig(hDecoder, iOutputNo, vecWindows, iWindowMode);
    if (!job)
        return false;
    RunOutputConfig(*job);
    return FinishOutputConfig(*job);
}

// Checks and copies everything for a new window layout. Bad arguments, including more windows than
// MAX_WINDOW_PAIRS, set ERR_ARGUMENT; an output the decoder does not know gives nothing back
// without an error code.
std::optional<tagOutputConfigJob> CTvwallCtrl::PrepareOutputConfig(
    const CHandle<CDecoder>& hDecoder, int iOutputNo, const std::vector<tagSlotChannel>& vecWindows,
    int iWindowMode)
{
    if (!CheckWallRight())
        return std::nullopt;
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || iOutputNo < 0 || vecWindows.size() > static_cast<size_t>(MAX_WINDOW_PAIRS))
    {
        SetErrorCode(MODULE, 0, ERR_ARGUMENT);
        return std::nullopt;
    }
    CHandle<CDecOutput> hOutput;
    pDecoder->GetOutputByNo(iOutputNo, hOutput);
    const auto pOutput = hOutput.TryPin();
    if (!pOutput)
        return std::nullopt;
    tagOutputConfigJob job;
    job.Decoder = hDecoder;
    job.OutputNo = iOutputNo;
    job.Windows = vecWindows;
    job.WindowMode = static_cast<uint32_t>(ToWindowMode(iWindowMode));
    // Uses the requested mode, not the adjusted one. Both are zero or non-zero together, and zero
    // is all that the function looks for: mode 6 is stored as 1 and still gets a real resolution.
    job.DecodeResolution = static_cast<uint8_t>(
        GetWndDecodeResolution(iWindowMode, pDecoder->CopyDecoderData().DecodingResolution));
    // A fallback by client language, 2 for language 1 and 1 otherwise. RunOutputConfig uses it
    // just when the device reports no video format of its own.
    job.VideoFormat = static_cast<uint8_t>(ClientLanguageProperty() == 1 ? 2 : 1);
    // An output of type 0 gets 0 here, which tells RunOutputConfig to leave the resolution as the
    // device has it.
    job.Resolution = pOutput->GetOutputData()->OutputType != 0 ? DEFAULT_RESOLUTION : 0;
    return job;
}

// Serves both kinds of output job. With WallPos set it stores the output's place on the wall and
// leaves the joined windows alone; otherwise it replaces the window layout. In both cases the
// display configuration is read, changed and written back, so that the fields not handled here
// keep their values. A failure returns early and leaves Written false.
void CTvwallCtrl::RunOutputConfig(tagOutputConfigJob& job)
{
    const auto pDecoder = job.Decoder.TryPin();
    if (!pDecoder)
        return;
    if (!pDecoder->IsLoggedIn() && !pDecoder->Login())
    {
        job.LoginFailed = true;
        return;
    }
    const int32_t iLoginId = pDecoder->GetUserID();
    if (job.WallPos)
    {
        QDR_OUTPUT_WALL_POS pos{};
        pos.size = sizeof(pos);
        pos.enable = job.Enable ? 1 : 0;
        pos.outputNo = static_cast<uint32_t>(job.OutputNo);
        // The wall position is given in units of 128 for each cell: column 3 and row 2 become 384
        // and 256.
        pos.column = static_cast<uint16_t>(job.Column * 128);
        pos.row = static_cast<uint16_t>(job.Row * 128);
        // The position is stored for a single output, so the condition is just that output's
        // number and the count in the call is 1.
        uint32_t uCondition = static_cast<uint32_t>(job.OutputNo);
        uint32_t uStatus = 0;
        if (!QDR_SetDeviceConfig(iLoginId, QDR_SET_OUTPUT_WALL_POS, 1, &uCondition, sizeof(uCondition),
                                 &uStatus, &pos, sizeof(pos)))
        {
            TwLogFail("[Wallux][TvwallCtrl]SetDecoderOutputConfig faild:[QDR_SetDeviceConfig],lastError:%d");
            return;
        }
    }
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    if (!QDR_MatrixGetDisplayCfg_V41(iLoginId, static_cast<uint32_t>(job.OutputNo), &cfg))
    {
        TwLogFail(
            "[Wallux][TvwallCtrl]SetDecoderOutputConfig faild:[QDR_MatrixGetDisplayCfg_V41],lastError:%d");
        return;
    }
    if (!job.WallPos)
    {
        cfg.windowMode = job.WindowMode;
        // All 36 entries are rewritten, not just the used ones, so that nothing of an earlier,
        // larger layout survives. With two windows in the job, entries 0 and 1 are filled and 2 to
        // 35 become 0, which FindJoinChannel later takes for no channel.
        for (size_t i = 0; i < 36; ++i)
        {
            const bool bUsed = i < job.Windows.size();
            cfg.joinSlots[i] = bUsed ? static_cast<uint8_t>(job.Windows[i].Slot) : 0;
            cfg.joinChannels[i] = bUsed ? static_cast<uint8_t>(job.Windows[i].Channel) : 0;
            cfg.decodeResolutions[i] = bUsed ? job.DecodeResolution : 0;
        }
    }
    // Format and resolution are filled in only where the device has none; a setting already made
    // on the device wins over the job's default.
    if (cfg.videoFormat == 0)
        cfg.videoFormat = job.VideoFormat;
    if (cfg.resolution == 0 && job.Resolution != 0)
        cfg.resolution = job.Resolution;
    if (!QDR_MatrixSetDisplayCfg_V41(iLoginId, static_cast<uint32_t>(job.OutputNo), &cfg))
    {
        TwLogFail(
            "[Wallux][TvwallCtrl]SetDecoderOutputConfig faild:[QDR_MatrixSetDisplayCfg_V41],lastError:%d");
        return;
    }
    // Set after the last write alone. A wall position stored above stays on the device even when
    // the display configuration then fails, and the job still counts as not written.
    job.Written = true;
}

// A failed login becomes an error code. Refused device calls have been logged by the run and show
// here just as false.
bool CTvwallCtrl::FinishOutputConfig(const tagOutputConfigJob& job)
{
    if (job.LoginFailed)
        SetErrorCode(MODULE, 0, ERR_LOGIN);
    return job.Written;
}

bool CTvwallCtrl::SetDecoderOutputConfig(const MONITORINFO_ID& monitorId, const CHandle<CDecoder>& hDecoder,
                                         int iOutputNo, bool bEnable)
{
    std::optional<tagOutputConfigJob> job = PrepareWallPosConfig(monitorId, hDecoder, iOutputNo, bEnable);
    if (!job)
        return false;
    RunOutputConfig(*job);
    return FinishOutputConfig(*job);
}

// The variant that places an output on the wall, or takes it off with bEnable false. Row and
// column come from the monitor, so the monitor must exist; when it does not, nothing is returned
// and no error code is set.
std::optional<tagOutputConfigJob> CTvwallCtrl::PrepareWallPosConfig(const MONITORINFO_ID& monitorId,
                                                                    const CHandle<CDecoder>& hDecoder,
                                                                    int iOutputNo, bool bEnable)
{
    if (!CheckWallRight())
        return std::nullopt;
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || iOutputNo < 0)
    {
        SetErrorCode(MODULE, 0, ERR_ARGUMENT);
        return std::nullopt;
    }
    const auto pInfo = TwMonitors().GetMonitorInfo(monitorId);
    if (pInfo == nullptr)
        return std::nullopt;
    tagOutputConfigJob job;
    job.Decoder = hDecoder;
    job.OutputNo = iOutputNo;
    job.WallPos = true;
    job.Enable = bEnable;
    pInfo->GetRow(&job.Row);
    pInfo->GetColumn(&job.Column);
    job.VideoFormat = static_cast<uint8_t>(ClientLanguageProperty() == 1 ? 2 : 1);
    job.Resolution = DEFAULT_RESOLUTION;
    return job;
}

// Changes format, resolution and display format on the device, then the output's name in the local
// decoder object. The name is not part of what is sent. There is no login here, so the decoder has
// to be logged in already, and a failed device call is reported through the error code with source
// 1.
bool CTvwallCtrl::ModifyDecoderOutput(const CHandle<CDecoder>& hDecoder, int iOutputNo,
                                      const std::string& strName, int iVideoFormat, int iResolution,
                                      int iDisplayFormat)
{
    if (!CheckScreenRight())
        return false;
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || strName.empty() || iOutputNo < 0)
    {
        SetErrorCode(MODULE, 0, ERR_ARGUMENT);
        return false;
    }
    const int32_t iLoginId = pDecoder->GetUserID();
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    if (!QDR_MatrixGetDisplayCfg_V41(iLoginId, static_cast<uint32_t>(iOutputNo), &cfg))
    {
        TwLogFail("[Wallux][TvwallCtrl]ModifyDecoderOutput faild:QDR_MatrixGetDisplayCfg_V41,lastError:%d");
        SetErrorCode(MODULE, 1, QDR_GetLastError());
        return false;
    }
    CHandle<CDecOutput> hOutput;
    // Checked before the write, so that the device is not changed for an output that has no local
    // object to take the name.
    if (!pDecoder->GetOutputByNo(iOutputNo, hOutput) || !hOutput.TryPin())
        return false;
    cfg.videoFormat = static_cast<uint8_t>(iVideoFormat);
    cfg.resolution = static_cast<uint32_t>(iResolution);
    cfg.displayFormat = static_cast<uint8_t>(iDisplayFormat);
    if (!QDR_MatrixSetDisplayCfg_V41(iLoginId, static_cast<uint32_t>(iOutputNo), &cfg))
    {
        SetErrorCode(MODULE, 1, QDR_GetLastError());
        TwLogFail("[Wallux][TvwallCtrl]ModifyDecoderOutput faild:QDR_MatrixSetDisplayCfg_V41,lastError:%d");
        return false;
    }
    // Pinned afresh after the device call; should the output be gone by then, the name is dropped
    // and the change on the device still counts as success.
    if (const auto pOutput = hOutput.TryPin())
        pOutput->SetName(strName);
    return true;
}

// Reads the three settings that ModifyDecoderOutput writes, straight from the device and through
// an existing login. A null pointer skips its value, and on failure none of them is written.
bool CTvwallCtrl::GetDecOutputConfig(const CHandle<CDecoder>& hDecoder, int iOutputNo, int* pVideoFormat,
                                     int* pResolution, int* pDisplayFormat)
{
    if (!CheckScreenRight())
        return false;
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || iOutputNo < 0)
    {
        SetErrorCode(MODULE, 0, ERR_ARGUMENT);
        return false;
    }
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    if (!QDR_MatrixGetDisplayCfg_V41(pDecoder->GetUserID(), static_cast<uint32_t>(iOutputNo), &cfg))
    {
        SetErrorCode(MODULE, 1, QDR_GetLastError());
        TwLogFail("[Wallux][TvwallCtrl]GetDecOutputConfig faild:QDR_MatrixGetDisplayCfg_V41,lastError:%d");
        return false;
    }
    if (pVideoFormat != nullptr)
        *pVideoFormat = cfg.videoFormat;
    if (pResolution != nullptr)
        *pResolution = static_cast<int>(cfg.resolution);
    if (pDisplayFormat != nullptr)
        *pDisplayFormat = cfg.displayFormat;
    return true;
}

// Builds what a decoder needs to fetch a camera by itself: an optional stream server, then the
// camera's address, channel and login. The path goes from the stream to its channel and from there
// to the device, through callbacks that may be unset, which counts as a failure. After false the
// source can be partly filled and must not be used. After true it holds a password, which the
// caller has to wipe.
bool CTvwallCtrl::GetDeviceInfoByStream(const tagStreamData& stream, QDR_MATRIX_DYNAMIC_SOURCE* pSource)
{
    if (pSource == nullptr)
        return false;
    // The text copies below write no closing zero and depend on this clearing.
    std::memset(pSource, 0, sizeof(*pSource));
    pSource->size = sizeof(*pSource);
    // -1 stands for a stream without a server. A server that cannot be found, or whose address
    // does not fit, does not fail the call: the server part is cleared and the camera is described
    // for a direct connection.
    if (stream.SMSLSH != -1)
    {
        tagSMSData sms;
        const FindSMSCallBack pFind = Vexmira::CSingleton<CSMSCallBack>::GetInstance()->GetFindSMSCallBack();
        if (pFind != nullptr && pFind(stream.SMSLSH, &sms) &&
            TwCopyField(pSource->server.serverAddress, sms.Address))
        {
            pSource->server.useServer = 1;
            pSource->server.serverPort = static_cast<uint16_t>(sms.Port);
            pSource->server.serverProtocol = static_cast<uint8_t>(sms.Protocol);
        }
        else
        {
            std::memset(&pSource->server, 0, sizeof(pSource->server));
        }
    }
    tagChannelData channel;
    const GetChannelByStreamCallBack pChannelOf =
        Vexmira::CSingleton<CGroupStreamCallBack>::GetInstance()->GetGetChannelByStreamCallBack();
    if (pChannelOf == nullptr || !pChannelOf(stream.LSH, &channel))
        return false;
    tagDeviceData device;
    tagChannelData deviceChannel;
    const FindDeviceAndChannelCallBack pDeviceOf =
        Vexmira::CSingleton<CDeviceChannelCallBack>::GetInstance()->GetFindDeviceAndChannelCallBack();
    // Looked up by the LSH of the channel found above, not by that of the stream.
    if (pDeviceOf == nullptr || !pDeviceOf(channel.LSH, &device, &deviceChannel))
        return false;
    // The device's password stays in this copy only as long as the source is built.
    struct CDeviceWiper
    {
        tagDeviceData& rec;
        ~CDeviceWiper() { Vexmira::CSecretStore::Wipe(rec.UserPwd); }
    } wipeDevice{device};
    pSource->device.channel = static_cast<uint8_t>(channel.ChannelNo);
    pSource->device.transport = static_cast<uint8_t>(stream.Protocol);
    pSource->device.streamType = static_cast<uint8_t>(stream.StreamType);
    switch (device.LoginType)
    {
    case 0:
    case 2:
    case 3:
        // A longer address would be cut and name another device: refused.
        if (!TwCopyField(pSource->device.deviceAddress, device.Address))
        {
            SetErrorCode(MODULE, 0, ERR_ARGUMENT);
            return false;
        }
        break;
    case 1:
    {
        // This login type stores a host name, which is resolved here so that the decoder receives
        // a plain address. The first address found is taken; a name without any address ends the
        // call without an error code.
        const std::string strName = Vexmira::FixedText(device.Address);
        const std::vector<std::string> vecAddresses = Vexmira::ResolveHostAddresses(strName);
        if (vecAddresses.empty())
            return false;
        if (vecAddresses.front().size() > MAX_ADDRESS)
        {
            SetErrorCode(MODULE, 0, ERR_ARGUMENT);
            return false;
        }
        std::memcpy(pSource->device.deviceAddress, vecAddresses.front().data(), vecAddresses.front().size());
        qDebug("[Wallux[TvwallCtrl][GetDeviceInfoByStream]CommonDomain address is %s, sIPV4 is %s.",
               strName.c_str(), vecAddresses.front().c_str());
        break;
    }
    default:
        return false;
    }
    pSource->device.devicePort = device.Port;
    // Both are copied over the full length of the device's field, whatever the text's length, so
    // the host fields must be at least that long.
    std::memcpy(pSource->device.userName, device.UserName, sizeof(pSource->device.userName));
    std::memcpy(pSource->device.password, device.UserPwd, sizeof(pSource->device.password));
    pSource->device.makerType = static_cast<uint8_t>(device.CompanyType);
    return true;
}

bool CTvwallCtrl::MonitorRegionStartShow(const MONITORINFO_ID& monitorId, int iWnd,
                                         const tagStreamData& stream, int* pErr)
{
    std::optional<tagStartShowJob> job = PrepareStartShow(monitorId, iWnd, stream, pErr);
    if (!job)
        return false;
    RunStartShow(*job);
    return FinishStartShow(*job, pErr);
}

// Prepares a camera for a window; a negative iWnd means a cell's current window. The camera's data
// is gathered here, through the callbacks, and travels inside the job. pErr is left alone by the
// refusals other than the one for a rove window below, so the caller should set it beforehand.
std::optional<tagStartShowJob> CTvwallCtrl::PrepareStartShow(const MONITORINFO_ID& monitorId, int iWnd,
                                                             const tagStreamData& stream, int* pErr)
{
    if (!CheckWallRight())
        return std::nullopt;
    const std::optional<tagWndJob> wnd = PrepareWindowJob(monitorId, true, iWnd);
    if (!wnd)
    {
        // A rove window whose decoder has gone gives the SDK's last error.
        if (monitorId.type == 4 && pErr != nullptr && TwMonitors().GetRoveMonitorInfo(monitorId) != nullptr)
            *pErr = TwLastError();
        return std::nullopt;
    }
    tagStartShowJob job;
    job.Monitor = monitorId;
    job.Decoder = wnd->Decoder;
    job.Rove = wnd->Rove;
    job.Wnd = wnd->Wnd;
    job.OutputNo = wnd->OutputNo;
    job.RoveChannel = wnd->RoveChannel;
    // Copies of the job share this one source. The deleter wipes the password when the last copy
    // goes, on success as well as on an early return.
    job.Source =
        std::shared_ptr<QDR_MATRIX_DYNAMIC_SOURCE>(new QDR_MATRIX_DYNAMIC_SOURCE{},
                                                   [](QDR_MATRIX_DYNAMIC_SOURCE* p)
                                                   {
                                                       Vexmira::CSecretStore::Wipe(p->device.password);
                                                       delete p;
                                                   });
    if (!GetDeviceInfoByStream(stream, job.Source.get()))
        return std::nullopt;
    return job;
}

// Follows the same path as RunWindowJob but keeps answers of its own for the caller: -2 for a
// failed login, -1 for a window without a channel, otherwise the SDK's error. Reported marks that
// Err holds one of these; a failure without it, such as a decoder that has gone, leaves the
// caller's value unchanged.
void CTvwallCtrl::RunStartShow(tagStartShowJob& job)
{
    const auto pDecoder = job.Decoder.TryPin();
    if (!pDecoder)
        return;
    if (!pDecoder->Login())
    {
        // A failed login and a window without decoding resources have their own answers.
        TwLogFail("[Wallux][TvwallCtrl]MonitorRegionStartShow faild:Login,lastError:%d");
        job.Err = -2;
        job.Reported = true;
        job.ErrorNumber = ERR_LOGIN;
        return;
    }
    int iChannel = job.RoveChannel;
    int32_t iLoginId = pDecoder->GetUserID();
    if (!job.Rove)
    {
        bool bNoResource = false;
        if (!FindJoinChannel(job.Decoder, job.OutputNo, job.Wnd, nullptr, &iChannel, &iLoginId, &bNoResource))
        {
            if (bNoResource)
            {
                job.Err = -1;
                job.Reported = true;
                job.ErrorNumber = ERR_NO_RESOURCE;
            }
            return;
        }
    }
    if (!QDR_MatrixStartDynamic_V30(iLoginId, static_cast<uint32_t>(iChannel), job.Source.get()))
    {
        job.Err = TwLastError();
        job.Reported = true;
        TwLogFail("[Wallux][TvwallCtrl]MonitorRegionStartShow faild:QDR_MatrixStartDynamic_V30,lastError:%d");
        return;
    }
    job.Started = true;
}

// Login and resource errors reach both the error code and pErr, while a refusal by the device
// reaches pErr alone.
bool CTvwallCtrl::FinishStartShow(const tagStartShowJob& job, int* pErr)
{
    if (job.ErrorNumber != 0)
        SetErrorCode(MODULE, 0, job.ErrorNumber);
    if (job.Reported && pErr != nullptr)
        *pErr = job.Err;
    if (!job.Started)
        return false;
    // The monitor is looked up again by its id, as it may have gone while the device was busy. The
    // camera is running in any case, so the result stays true.
    if (const auto pInfo = TwMonitors().GetMonitorInfo(job.Monitor))
    {
        pInfo->SetWndShowState(job.Wnd, 1);
        // A single camera takes the place of any loop the window had, so the loop mark has to go
        // with it.
        pInfo->SetWndLoopFlag(job.Wnd, false);
        pInfo->SetDecodeSource(job.Wnd, reinterpret_cast<const uint8_t*>(&job.Source->device),
                               sizeof(job.Source->device));
    }
    return true;
}

bool CTvwallCtrl::MonitorRegionEnableShow(const MONITORINFO_ID& monitorId, bool bEnable)
{
    return WndOpNow(monitorId, WndOp::Show, bEnable ? 1 : 0, {});
}

// Prepares one of the simple window operations. Logo operations on a rove window (type 4) are
// refused here. What iValue means depends on the operation: on or off for show and sound, the
// switch value for a logo, unused for display commands, which come in vecCommands.
std::optional<tagWndOpJob> CTvwallCtrl::PrepareWndOp(const MONITORINFO_ID& monitorId, WndOp op, int iValue,
                                                     std::vector<int> vecCommands)
{
    const bool bLogo = op == WndOp::Logo || op == WndOp::LogoUpload;
    if (!CheckWallRight() || (bLogo && monitorId.type == 4))
        return std::nullopt;
    // A logo logs a rove window's decoder in too; the others need it logged in already.
    std::optional<tagWndJob> wnd = PrepareWindowJob(monitorId, bLogo, -1);
    if (!wnd)
        return std::nullopt;
    tagWndOpJob job;
    job.Wnd = std::move(*wnd);
    job.Op = op;
    job.Value = iValue;
    job.Commands = std::move(vecCommands);
    // For a wall cell, a failed login shows up in the error code for Show alone; FinishWndOp keeps
    // it quiet for the other operations.
    job.LoginCode = op == WndOp::Show;
    // With a decoder of kind 8 the channel may sit on another board. The logo calls then use the
    // decoder's own login and not the one found for the channel.
    if (const auto pDecoder = job.Wnd.Decoder.TryPin())
        job.DecoderLogin = pDecoder->GetDecoderKind() == 8;
    return job;
}

// Checks position and size before anything is looked up, so a negative coordinate, an empty
// picture or one over MAX_LOGO_SIZE gives nothing back without an error code.
std::optional<tagWndOpJob> CTvwallCtrl::PrepareLogoUpload(const MONITORINFO_ID& monitorId, int iX, int iY,
                                                          bool bFlashing, const QByteArray& logo)
{
    if (iX < 0 || iY < 0 || logo.isEmpty() || static_cast<uint32_t>(logo.size()) > MAX_LOGO_SIZE)
        return std::nullopt;
    std::optional<tagWndOpJob> job = PrepareWndOp(monitorId, WndOp::LogoUpload, 0);
    if (job)
    {
        job->X = iX;
        job->Y = iY;
        job->Flashing = bFlashing;
        job->Logo = logo;
    }
    return job;
}

// Makes the SDK call that belongs to the operation. Every branch goes through RunWindowJob, so
// login and channel are checked even for the operations that address the output and ignore the
// channel.
void CTvwallCtrl::RunWndOp(tagWndOpJob& job)
{
    // Sound, display and logo go to the output (a rove window's own number) through the decoder's login.
    const auto decoderLogin = [&job]
    {
        // Asked for inside the callbacks, after RunWindowJob has logged in, because the number may
        // not exist before that.
        const auto pDecoder = job.Wnd.Decoder.TryPin();
        return pDecoder ? pDecoder->GetUserID() : -1;
    };
    const auto uOutput = static_cast<uint32_t>(job.Wnd.Rove ? job.Wnd.RoveChannel : job.Wnd.OutputNo);
    switch (job.Op)
    {
    case WndOp::Show:
        RunWindowJob(job.Wnd, "[Wallux][TvwallCtrl]MonitorRegionEnableShow faild:Login,lastError:%d",
                     [&job](int32_t iLoginId, int iChannel)
                     {
                         if (QDR_MatrixSetDecChanEnable(iLoginId, static_cast<uint32_t>(iChannel),
                                                        job.Value != 0 ? 1 : 0))
                             return true;
                         TwLogFail("[Wallux][TvwallCtrl]MonitorRegionEnableShow "
                                   "faild:QDR_MatrixSetDecChanEnable,lastError:%d");
                         return false;
                     });
        break;
    case WndOp::Sound:
        RunWindowJob(job.Wnd, nullptr,
                     [&job, &decoderLogin, uOutput](int32_t, int)
                     {
                         // Sound is part of the display configuration, so the configuration is
                         // read first and written back with just the two audio fields changed.
                         QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
                         cfg.size = sizeof(cfg);
                         if (!QDR_MatrixGetDisplayCfg_V41(decoderLogin(), uOutput, &cfg))
                         {
                             TwLogFail("[Wallux][TvwallCtrl]SetDecOutputSoundSwitch "
                                       "faild:QDR_MatrixGetDisplayCfg_V41,lastError:%d");
                             return false;
                         }
                         cfg.size = sizeof(cfg);
                         cfg.audioOn = job.Value != 0 ? 1 : 0;
                         // The device counts windows from 1 here: window 0 is stored as 1 and
                         // window 3 as 4.
                         cfg.audioWindow = static_cast<uint8_t>(job.Wnd.Wnd + 1);
                         if (QDR_MatrixSetDisplayCfg_V41(decoderLogin(), uOutput, &cfg))
                             return true;
                         TwLogFail("[Wallux][TvwallCtrl]SetDecOutputSoundSwitch "
                                   "faild:QDR_MatrixSetDisplayCfg_V41,lastError:%d");
                         return false;
                     });
        break;
    case WndOp::Display:
        RunWindowJob(job.Wnd, "[Wallux][TvwallCtrl]MonitorRegionDiaplayControl faild:Login,lastError:%d",
                     [&job, &decoderLogin, uOutput](int32_t, int)
                     {
                         // A refused command does not stop the ones after it. With three commands
                         // of which one is refused, Refused is 1 and the job as a whole counts as
                         // failed.
                         for (const int iCommand : job.Commands)
                         {
                             // Command 2 is sent with window 0. Other commands name the window
                             // counted from 1, which for a rove window is 1.
                             const uint32_t uWindow =
                                 iCommand == 2 ? 0
                                               : static_cast<uint32_t>(job.Wnd.Rove ? 1 : job.Wnd.Wnd + 1);
                             if (QDR_MatrixDiaplayControl(decoderLogin(), uOutput,
                                                          static_cast<uint32_t>(iCommand), uWindow))
                                 continue;
                             TwLogFail("[Wallux][TvwallCtrl]MonitorRegionDiaplayControl "
                                       "faild:QDR_MatrixDiaplayControl,lastError:%d");
                             ++job.Refused;
                         }
                         return job.Refused == 0;
                     });
        // Refused before the device: every command failed.
        if (!job.Wnd.Done && job.Refused == 0)
            job.Refused = static_cast<int>(job.Commands.size());
        break;
    case WndOp::LogoUpload:
        RunWindowJob(job.Wnd, "[Wallux][TvwallCtrl][MonitorUpdateLogo] faild:[Login],lastError:%d",
                     [&job, &decoderLogin](int32_t iLoginId, int iChannel)
                     {
                         QDR_LOGO_CFG cfg{};
                         cfg.x = static_cast<uint32_t>(job.X);
                         cfg.y = static_cast<uint32_t>(job.Y);
                         cfg.flashing = job.Flashing ? 1 : 0;
                         cfg.dataSize = static_cast<uint32_t>(job.Logo.size());
                         // The login depends on the decoder's kind as set by PrepareWndOp, while
                         // the channel is the one joined to the window in both cases.
                         if (QDR_UploadLogo(job.DecoderLogin ? decoderLogin() : iLoginId,
                                            static_cast<uint32_t>(iChannel), &cfg, job.Logo.constData()))
                             return true;
                         TwLogFail(
                             "[Wallux][TvwallCtrl][MonitorUpdateLogo] faild:[QDR_UploadLogo],lastError:%d");
                         return false;
                     });
        break;
    case WndOp::Logo:
        RunWindowJob(
            job.Wnd, "[Wallux][TvwallCtrl][MonitorLogoSwitch] faild:[Login],lastError:%d",
            [&job, &decoderLogin](int32_t iLoginId, int iChannel)
            {
                if (QDR_LogoSwitch(job.DecoderLogin ? decoderLogin() : iLoginId,
                                   static_cast<uint32_t>(iChannel), static_cast<uint32_t>(job.Value)))
                    return true;
                TwLogFail("[Wallux][TvwallCtrl][MonitorLogoSwitch] faild:[QDR_LogoSwitch],lastError:%d");
                return false;
            });
        break;
    }
}

// Turns the job's errors into the error code and, once the device has agreed, records the new
// state in the monitor. A device error is passed on for Sound alone; the other operations have it
// in the log.
bool CTvwallCtrl::FinishWndOp(const tagWndOpJob& job)
{
    if (job.Op == WndOp::Sound && job.Wnd.DeviceError != 0)
        SetErrorCode(MODULE, 1, job.Wnd.DeviceError);
    // True for a wall cell whose login failed in an operation other than Show: the caller sees
    // just false, and an older error code stays as it was.
    const bool bQuietLogin = job.Wnd.ErrorNumber == ERR_LOGIN && !job.Wnd.Rove && !job.LoginCode;
    if (job.Wnd.ErrorNumber != 0 && !bQuietLogin)
        SetErrorCode(MODULE, 0, job.Wnd.ErrorNumber);
    if (!job.Wnd.Done)
        return false;
    const auto pInfo = TwMonitors().GetMonitorInfo(job.Wnd.Monitor);
    // The show state is 1 for shown and 2 for hidden; 0 is what FinishWndStateRead sets when the
    // state could not be read. Display commands and logos have no state in the monitor.
    if (pInfo != nullptr && job.Op == WndOp::Show)
        pInfo->SetWndShowState(job.Wnd.Wnd, job.Value != 0 ? 1 : 2);
    else if (pInfo != nullptr && job.Op == WndOp::Sound)
        pInfo->SetWndSound(job.Wnd.Wnd, job.Value != 0);
    return true;
}

bool CTvwallCtrl::WndOpNow(const MONITORINFO_ID& monitorId, WndOp op, int iValue,
                           std::vector<int> vecCommands)
{
    std::optional<tagWndOpJob> job = PrepareWndOp(monitorId, op, iValue, std::move(vecCommands));
    if (!job)
        return false;
    RunWndOp(*job);
    return FinishWndOp(*job);
}

// False can mean hidden, not allowed or not readable, so a caller that must tell these apart
// cannot rely on the result alone. A rove window's decoder has to be logged in already, whereas a
// cell's is logged in here.
bool CTvwallCtrl::GetMonitorRegionEnableShow(const MONITORINFO_ID& monitorId)
{
    tagWndTarget target;
    if (!CheckWallRight() ||
        !ResolveWindow(monitorId, LoginMode::Require,
                       "[Wallux][TvwallCtrl]GetMonitorRegionEnableShow faild:Login,lastError:%d", target,
                       true, -1))
        return false;
    uint32_t uValue = 0;
    if (!QDR_MatrixGetDecChanEnable(target.LoginId, static_cast<uint32_t>(target.Channel), &uValue))
    {
        TwLogFail(
            "[Wallux][TvwallCtrl]GetMonitorRegionEnableShow faild:QDR_MatrixGetDecChanEnable,lastError:%d");
        return false;
    }
    return uValue == 1;
}

bool CTvwallCtrl::MonitorRegionSetLoopDecChanInfo(const MONITORINFO_ID& monitorId,
                                                  const std::vector<tagStreamData>& vecStreams)
{
    std::optional<tagLoopJob> job = PrepareLoopCameras(monitorId, vecStreams);
    if (!job)
        return false;
    RunLoopCameras(*job);
    return FinishLoopCameras(*job);
}

// Builds the complete loop list before the device is touched. One camera that cannot be described
// refuses the whole loop with ERR_ARGUMENT, so a window does not end up cycling through part of
// the choice without notice. A list that is too long is cut instead, which is logged.
std::optional<tagLoopJob> CTvwallCtrl::PrepareLoopCameras(const MONITORINFO_ID& monitorId,
                                                          const std::vector<tagStreamData>& vecStreams)
{
    if (!CheckWallRight())
        return std::nullopt;
    // A loop with nothing in it would leave the window cycling over no camera.
    if (vecStreams.empty())
    {
        SetErrorCode(MODULE, 0, ERR_ARGUMENT);
        return std::nullopt;
    }
    std::optional<tagWndJob> wnd = PrepareWindowJob(monitorId, true, -1);
    if (!wnd)
        return std::nullopt;
    // The time each camera stays on comes from the system parameters. Without them there is no
    // job, as the list would carry no cycle time.
    SYSTEM_PARAM_DATA param;
    const GetSystemParamDataCallBack pParam =
        Vexmira::CSingleton<CSystemParamCallBack>::GetInstance()->GetGetSystemParamDataCallBack();
    if (pParam == nullptr || !pParam(&param))
        return std::nullopt;
    tagLoopJob job;
    job.Wnd = std::move(*wnd);
    // The passwords leave with the call and nothing else keeps them.
    job.List =
        std::shared_ptr<QDR_MATRIX_LOOP_LIST>(new QDR_MATRIX_LOOP_LIST{},
                                              [](QDR_MATRIX_LOOP_LIST* pList)
                                              {
                                                  for (QDR_MATRIX_LOOP_ENTRY& entry : pList->entries)
                                                      Vexmira::CSecretStore::Wipe(entry.device.password);
                                                  delete pList;
                                              });
    QDR_MATRIX_LOOP_LIST& list = *job.List;
    list.size = sizeof(list);
    list.cycleTime = static_cast<uint32_t>(param.TVWallCycleTime);
    if (vecStreams.size() > static_cast<size_t>(MAX_LOOP_CAMERAS))
        qDebug("[Wallux][TvwallCtrl]MonitorRegionSetLoopDecChanInfo: %d cameras, the first %d loop",
               static_cast<int>(vecStreams.size()), MAX_LOOP_CAMERAS);
    // Entries past this count keep the zeros of the new list, so their inUse stays 0 and they are
    // not taken for cameras.
    const size_t uCount = std::min(vecStreams.size(), static_cast<size_t>(MAX_LOOP_CAMERAS));
    for (size_t i = 0; i < uCount; ++i)
    {
        QDR_MATRIX_LOOP_ENTRY& entry = list.entries[i];
        entry.inUse = 1;
        QDR_MATRIX_DYNAMIC_SOURCE source{};
        // Clears this round's copy of the password when the round ends, also on the early return.
        // The entries already filled are wiped by the list's deleter.
        const CTwSourceWiper wipe{source};
        if (!GetDeviceInfoByStream(vecStreams[i], &source))
        {
            SetErrorCode(MODULE, 0, ERR_ARGUMENT);
            return std::nullopt;
        }
        entry.server = source.server;
        entry.device = source.device;
    }
    return job;
}

// Sends the list first and then switches the loop on, as the switch carries no cameras itself. If
// the switch is refused, the list is already on the device, but the job fails and
// FinishLoopCameras leaves the monitor as it was.
void CTvwallCtrl::RunLoopCameras(tagLoopJob& job)
{
    QDR_MATRIX_LOOP_LIST* pList = job.List.get();
    RunWindowJob(job.Wnd, "[Wallux][TvwallCtrl]MonitorRegionSetLoopDecChanInfo faild:Login,lastError:%d",
                 [pList](int32_t iLoginId, int iChannel)
                 {
                     if (!QDR_MatrixSetLoopDecChanInfo_V30(iLoginId, static_cast<uint32_t>(iChannel), pList))
                     {
                         TwLogFail("[Wallux][TvwallCtrl]MonitorRegionSetLoopDecChanInfo "
                                   "faild:QDR_MatrixSetLoopDecChanInfo_V30,lastError:%d");
                         return false;
                     }
                     if (!QDR_MatrixSetLoopDecChanEnable(iLoginId, static_cast<uint32_t>(iChannel), 1))
                     {
                         TwLogFail("[Wallux][TvwallCtrl]MonitorRegionSetLoopDecChanInfo "
                                   "faild:QDR_MatrixSetLoopDecChanEnable,lastError:%d");
                         return false;
                     }
                     return true;
                 });
}

// After success the window counts as shown and looping, and the list is handed to the monitor as
// raw bytes of its full size, so that size must match what the monitor expects.
bool CTvwallCtrl::FinishLoopCameras(const tagLoopJob& job)
{
    if (!FinishWindowJob(job.Wnd))
        return false;
    if (const auto pInfo = TwMonitors().GetMonitorInfo(job.Wnd.Monitor))
    {
        pInfo->SetWndShowState(job.Wnd.Wnd, 1);
        pInfo->SetWndLoopState(job.Wnd.Wnd, 1);
        pInfo->SetWndLoopFlag(job.Wnd.Wnd, true);
        pInfo->SetLoopSource(job.Wnd.Wnd, reinterpret_cast<const uint8_t*>(job.List.get()),
                             sizeof(*job.List));
    }
    return true;
}

// Reads the loop list the device holds for the window. Failures are not logged here, and a rove
// window's decoder must be logged in beforehand.
bool CTvwallCtrl::GetMonitorRegionLoopDecChanInfo(const MONITORINFO_ID& monitorId,
                                                  QDR_MATRIX_LOOP_LIST* pList)
{
    tagWndTarget target;
    if (pList == nullptr || !CheckWallRight() ||
        !ResolveWindow(monitorId, LoginMode::Require, nullptr, target, true, -1))
        return false;
    return QDR_MatrixGetLoopDecChanInfo_V30(target.LoginId, static_cast<uint32_t>(target.Channel), pList) !=
           0;
}

bool CTvwallCtrl::MonitorRegionEnableLoopSwitch(const MONITORINFO_ID& monitorId, bool bOn)
{
    std::optional<tagWndJob> job = PrepareLoopSwitch(monitorId);
    if (!job)
        return false;
    RunLoopSwitch(*job, bOn);
    return FinishLoopSwitch(*job, bOn);
}

// Unlike setting a loop, switching one does not log in a rove window's decoder: if it is logged
// out, the run ends with false and without an error number.
std::optional<tagWndJob> CTvwallCtrl::PrepareLoopSwitch(const MONITORINFO_ID& monitorId)
{
    if (!CheckWallRight())
        return std::nullopt;
    return PrepareWindowJob(monitorId, false, -1);
}

// The job does not carry the direction, so RunLoopSwitch and FinishLoopSwitch must be given the
// same bOn; otherwise the monitor would record the opposite of what the device did.
void CTvwallCtrl::RunLoopSwitch(tagWndJob& job, bool bOn)
{
    RunWindowJob(
        job, "[Wallux][TvwallCtrl]MonitorRegionEnableLoopSwitch faild:Login,lastError:%d",
        [bOn](int32_t iLoginId, int iChannel)
        {
            if (QDR_MatrixSetLoopDecChanEnable(iLoginId, static_cast<uint32_t>(iChannel), bOn ? 1 : 0))
                return true;
            TwLogFail("[Wallux][TvwallCtrl]MonitorRegionEnableLoopSwitch "
                      "faild:QDR_MatrixSetLoopDecChanEnable,lastError:%d");
            return false;
        });
}

// At most one of the two errors is set, since RunWindowJob returns before the device call when it
// stores an error number. The order of the two reports therefore does not matter.
bool CTvwallCtrl::FinishLoopSwitch(const tagWndJob& job, bool bOn)
{
    if (job.DeviceError != 0)
        SetErrorCode(MODULE, 1, job.DeviceError);
    if (!FinishWindowJob(job))
        return false;
    if (const auto pInfo = TwMonitors().GetMonitorInfo(job.Monitor))
        pInfo->SetWndLoopState(job.Wnd, bOn ? 1 : 2);
    return true;
}

std::optional<tagWndStateJob> CTvwallCtrl::PrepareWndStateRead(const MONITORINFO_ID& monitorId, int iWnd,
                                                               bool bCapture)
{
    // Checked before the job is prepared, because PrepareWindowJob would take a negative number as
    // a wish for the current window.
    if (!CheckWallRight() || !TwValidWnd(iWnd))
        return std::nullopt;
    // A rove window's decoder is read only while it is logged in; a cell's is logged in on the way.
    std::optional<tagWndJob> wnd = PrepareWindowJob(monitorId, false, iWnd);
    if (!wnd)
        return std::nullopt;
    tagWndStateJob job;
    job.Wnd = std::move(*wnd);
    // The window's own number, for a rove window too (its channel is its window number).
    job.Wnd.Wnd = iWnd;
    job.Capture = bCapture;
    return job;
}

// Reads a window's state in one round trip, with a still picture when asked for. The first read
// decides the outcome: if it fails, Read stays false and nothing else is asked. The later reads
// are extras whose failure leaves their value off or empty without failing the job.
void CTvwallCtrl::RunWndStateRead(tagWndStateJob& job)
{
    const int32_t iDecoderLogin = [&job]
    {
        const auto pDecoder = job.Wnd.Decoder.TryPin();
        return pDecoder ? pDecoder->GetUserID() : -1;
    }();
    const int iWnd = job.Wnd.Wnd;
    const int iOutputNo = job.Wnd.OutputNo;
    RunWindowJob(job.Wnd, "[Wallux][TvwallCtrl]GetMonitorDecChanInfo faild:Login,lastError:%d",
                 [&job, iDecoderLogin, iWnd, iOutputNo](int32_t iLoginId, int iChannel)
                 {
                     const auto uChannel = static_cast<uint32_t>(iChannel);
                     job.Info.size = sizeof(job.Info);
                     if (!QDR_MatrixGetDecChanInfo_V30(iLoginId, uChannel, &job.Info))
                     {
                         TwLogFail("[Wallux][TvwallCtrl]GetMonitorDecChanInfo "
                                   "faild:QDR_MatrixGetDecChanInfo_V30,lastError:%d");
                         return false;
                     }
                     job.Read = true;
                     uint32_t uValue = 0;
                     job.Shown = QDR_MatrixGetDecChanEnable(iLoginId, uChannel, &uValue) && uValue == 1;
                     uValue = 0;
                     job.Looping = QDR_MatrixGetLoopDecChanEnable(iLoginId, uChannel, &uValue) && uValue == 1;
                     QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
                     cfg.size = sizeof(cfg);
                     const int iDisplay = job.Wnd.Rove ? iChannel : iOutputNo;
                     job.Sound =
                         QDR_MatrixGetDisplayCfg_V41(iDecoderLogin, static_cast<uint32_t>(iDisplay), &cfg) &&
                         cfg.audioOn == 1 && cfg.audioWindow == (job.Wnd.Rove ? 0 : iWnd) + 1;
                     // A still is taken only of a window that is shown and whose channel reports
                     // state 1; for others the picture stays empty.
                     if (job.Capture && job.Shown && job.Info.state == 1)
                     {
                         // The decoder writes the still to a file of our own, gone with the object.
                         QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vx-wall-XXXXXX.jpg"));
                         // Opening creates the file and settles its unique name. It is closed at
                         // once so that the SDK can write to it by name, and it must be read
                         // before the object ends and removes it.
                         if (file.open())
                         {
                             file.close();
                             QDR_JPEGPARA param{};
                             param.pictureSize = 0; // 352 x 288, plenty for a wall window
                             param.pictureQuality = 2;
                             if (QDR_CaptureJPEGPicture(iLoginId, iChannel, &param,
                                                        QFile::encodeName(file.fileName()).constData()))
                             {
                                 QFile still(file.fileName());
                                 if (still.open(QIODevice::ReadOnly))
                                     job.Picture = still.readAll();
                             }
                         }
                     }
                     return true;
                 });
}

// The result of FinishWindowJob is not needed here, just the error code it sets; Read decides
// instead. False also comes back when the monitor has gone in the meantime.
bool CTvwallCtrl::FinishWndStateRead(const tagWndStateJob& job)
{
    FinishWindowJob(job.Wnd);
    const auto pInfo = TwMonitors().GetMonitorInfo(job.Wnd.Monitor);
    if (pInfo == nullptr)
        return false;
    const int iWnd = job.Wnd.Wnd;
    if (!job.Read)
    {
        // 0 marks the state as not known, as opposed to 1 for shown and 2 for hidden, so that an
        // unreachable window is not taken for a hidden one. The loop and sound values keep what
        // they were.
        pInfo->SetWndShowState(iWnd, 0);
        return false;
    }
    pInfo->SetWndShowState(iWnd, job.Shown ? 1 : 2);
    // The flag and the state are separate facts. The flag says that the window's source is a loop,
    // the state whether cycling is on (1) or off (2). A paused loop thus has the flag set and
    // state 2.
    pInfo->SetWndLoopFlag(iWnd, job.Info.sourceKind == 2);
    pInfo->SetWndLoopState(iWnd, job.Looping ? 1 : 2);
    pInfo->SetWndSound(iWnd, job.Sound);
    // A camera set before the page opened is known by what the decoder says it decodes.
    if (job.Info.sourceKind == 1)
        pInfo->SetDecodeSource(iWnd, reinterpret_cast<const uint8_t*>(&job.Info.device),
                               sizeof(job.Info.device));
    return true;
}

// Reads from the device whether the loop is cycling. False also covers a failed read; in that case
// the SDK's error is in the error code with source 1.
bool CTvwallCtrl::GetMonitorRegionEnableLoopSwitch(const MONITORINFO_ID& monitorId)
{
    tagWndTarget target;
    if (!CheckWallRight() ||
        !ResolveWindow(monitorId, LoginMode::Require,
                       "[Wallux][TvwallCtrl]GetMonitorRegionEnableLoopSwitch faild:Login,lastError:%d",
                       target, true, -1))
        return false;
    uint32_t uValue = 0;
    if (!QDR_MatrixGetLoopDecChanEnable(target.LoginId, static_cast<uint32_t>(target.Channel), &uValue))
    {
        SetErrorCode(MODULE, 1, QDR_GetLastError());
        TwLogFail("[Wallux][TvwallCtrl]GetMonitorRegionEnableLoopSwitch faild:QDR_MatrixGetLoopDecChanEnable,"
                  "lastError:%d");
        return false;
    }
    return uValue == 1;
}

// The record's size is filled in here before the call, so the caller can pass it as it is. The
// result depends on this read alone, without the extra reads of RunWndStateRead.
bool CTvwallCtrl::GetMonitorDecChanInfo(const MONITORINFO_ID& monitorId, QDR_MATRIX_DEC_CHAN_INFO* pInfo)
{
    tagWndTarget target;
    if (pInfo == nullptr || !CheckWallRight() ||
        !ResolveWindow(monitorId, LoginMode::Require,
                       "[Wallux][TvwallCtrl]GetMonitorDecChanInfo faild:Login,lastError:%d", target, true,
                       -1))
        return false;
    pInfo->size = sizeof(*pInfo);
    if (!QDR_MatrixGetDecChanInfo_V30(target.LoginId, static_cast<uint32_t>(target.Channel), pInfo))
    {
        TwLogFail(
            "[Wallux][TvwallCtrl]GetMonitorDecChanInfo faild:QDR_MatrixGetDecChanInfo_V30,lastError:%d");
        return false;
    }
    return true;
}

bool CTvwallCtrl::GetDecoderStatus(const CHandle<CDecoder>& hDecoder, QDR_DECODER_STATUS_V41* pStatus)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!CheckWallRight() || !pDecoder || !pDecoder->Login())
        return false;
    if (!QDR_MatrixGetDeviceStatus_V41(pDecoder->GetUserID(), pStatus))
        TwLogFail("[Wallux][TvwallCtrl][GetDecoderStatus] faild:[QDR_MatrixGetDeviceStatus],lastError:%d");
    return true;
}

bool CTvwallCtrl::GetDecoderStatus(const CHandle<CDecoder>& hDecoder, int* pChannel,
                                   QDR_DEC_CHAN_STATUS* pStatus)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!CheckWallRight() || !pDecoder || !pDecoder->Login() || pChannel == nullptr || *pChannel < 0)
        return false;
    // The query is built for one channel, so the count is 1 both here and in the call.
    QDR_DEC_CHAN_STATUS_COND cond{};
    cond.size = sizeof(cond);
    cond.channel = static_cast<uint32_t>(*pChannel);
    cond.count = 1;
    uint32_t uStatus = 0;
    if (!QDR_GetDeviceStatus(pDecoder->GetUserID(), QDR_GET_DEC_CHAN_STATUS, 1, &cond, sizeof(cond), &uStatus,
                             pStatus, sizeof(QDR_DEC_CHAN_STATUS)))
        TwLogFail("[Wallux][TvwallCtrl][GetDecoderStatus] faild:[QDR_GetDeviceStatus],lastError:%d");
    return true;
}

bool CTvwallCtrl::SetDecOutputSoundSwitch(const MONITORINFO_ID& monitorId, bool bOn)
{
    return WndOpNow(monitorId, WndOp::Sound, bOn ? 1 : 0, {});
}

// Sound belongs to the output, so it is read by output number, or by the window number for a rove
// window. A failed login of a cell's decoder gives false without an error code.
bool CTvwallCtrl::GetDecOutputSoundSwitch(const MONITORINFO_ID& monitorId)
{
    tagWndTarget target;
    if (!CheckWallRight() || !ResolveWindow(monitorId, LoginMode::Require, nullptr, target, false, -1))
        return false;
    int iOutputNo = target.Channel;
    if (!target.Rove)
        iOutputNo = target.Output.TryPin() ? target.Output.TryPin()->GetOutputData()->OutputNo : -1;
    // The decoder's own login and not target.LoginId, which may belong to another board that
    // decodes the window but does not own the output.
    const int32_t iLoginId = target.Decoder.TryPin() ? target.Decoder.TryPin()->GetUserID() : -1;
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    cfg.size = sizeof(cfg);
    if (!QDR_MatrixGetDisplayCfg_V41(iLoginId, static_cast<uint32_t>(iOutputNo), &cfg))
    {
        SetErrorCode(MODULE, 1, QDR_GetLastError());
        TwLogFail(
            "[Wallux][TvwallCtrl]GetDecOutputSoundSwitch faild:QDR_MatrixGetDisplayCfg_V41,lastError:%d");
        return false;
    }
    // Sound can be on for a different window of the same output, so the window has to match too.
    // The device counts from 1: window 2 is on when audioWindow is 3, and a rove window matches 1.
    return cfg.audioOn == 1 && cfg.audioWindow == target.Wnd + 1;
}

bool CTvwallCtrl::MonitorRegionDiaplayControl(const MONITORINFO_ID& monitorId, int iCommand)
{
    return WndOpNow(monitorId, WndOp::Display, 0, {iCommand});
}

bool CTvwallCtrl::MonitorUpdateLogo(const MONITORINFO_ID& monitorId, int iX, int iY, bool bFlashing,
                                    uint32_t uSize, const void* pData)
{
    // Checked before the copy below, so an oversized length is turned down without reading the
    // buffer. A size of 0 passes here and is refused by PrepareLogoUpload as an empty picture.
    if (pData == nullptr || uSize > MAX_LOGO_SIZE)
        return false;
    // The job gets its own copy of the bytes, so it does not depend on the caller's buffer.
    std::optional<tagWndOpJob> job =
        PrepareLogoUpload(monitorId, iX, iY, bFlashing,
                          QByteArray(static_cast<const char*>(pData), static_cast<qsizetype>(uSize)));
    if (!job)
        return false;
    RunWndOp(*job);
    return FinishWndOp(*job);
}

bool CTvwallCtrl::MonitorLogoSwitch(const MONITORINFO_ID& monitorId, int iValue)
{
    return WndOpNow(monitorId, WndOp::Logo, iValue, {});
}

// There is no Finish step, as a picture adjustment changes neither the monitor's record nor the
// error code once it has been prepared.
bool CTvwallCtrl::MonitorPicAdjust(const MONITORINFO_ID& monitorId, int iType, int iValue)
{
    std::optional<tagPicAdjustJob> job = PreparePicAdjust(monitorId, iType, iValue);
    if (!job)
        return false;
    RunPicAdjust(*job);
    return job->Done;
}

// Finds the output through the monitor's members: the current window is the index into the child
// monitors, so window 2 leads to the third member. With no current window, or an index past the
// last member, there is no job.
std::optional<tagPicAdjustJob> CTvwallCtrl::PreparePicAdjust(const MONITORINFO_ID& monitorId, int iType,
                                                             int iValue)
{
    if (!CheckWallRight())
        return std::nullopt;
    const auto pInfo = TwMonitors().GetMonitorInfo(monitorId);
    if (pInfo == nullptr)
        return std::nullopt;
    int iWnd = -1;
    std::vector<MONITORINFO_ID> vecMembers;
    pInfo->GetCurWnd(&iWnd);
    pInfo->GetChildMonitors(vecMembers, 1);
    if (iWnd < 0 || static_cast<size_t>(iWnd) >= vecMembers.size())
        return std::nullopt;
    tagPicAdjustJob job;
    CHandle<CDecOutput> hOutput;
    if (!GetMonitorDecOutput(vecMembers[static_cast<size_t>(iWnd)], job.Decoder, hOutput, nullptr))
        return std::nullopt;
    const auto pOutput = hOutput.TryPin();
    if (!job.Decoder.TryPin() || !pOutput)
        return std::nullopt;
    job.OutputNo = pOutput->GetOutputData()->OutputNo;
    job.Type = iType;
    job.Value = iValue;
    return job;
}

// The adjustment goes to the output as a whole, so the decoder's own login is enough and no
// channel is looked up.
void CTvwallCtrl::RunPicAdjust(tagPicAdjustJob& job)
{
    const auto pDecoder = job.Decoder.TryPin();
    if (!pDecoder)
        return;
    if (!pDecoder->Login())
    {
        TwLogFail("[Wallux][TvwallCtrl][MonitorPicAdjust] faild:[Login],lastError:%d");
        return;
    }
    job.Done = QDR_MatrixPicAdjust(pDecoder->GetUserID(), static_cast<uint32_t>(job.OutputNo),
                                   static_cast<uint32_t>(job.Type), job.Value) != 0;
    if (!job.Done)
        TwLogFail("[Wallux][TvwallCtrl][MonitorPicAdjust] faild:[QDR_MatrixPicAdjust],lastError:%d");
}

// Changes the stored usage of one window of an output. It is written to the region's data record
// and no setting is sent to the device, although the decoder must accept a login first.
bool CTvwallCtrl::SetMonitorRegionUsage(const MONITORINFO_ID& monitorId, int iWnd, int iUsage)
{
    if (!CheckWallRight())
        return false;
    CHandle<CDecoder> hDecoder;
    CHandle<CDecOutput> hOutput;
    if (!GetMonitorDecOutput(monitorId, hDecoder, hOutput, nullptr) || !TwValidWnd(iWnd))
        return false;
    const auto pDecoder = hDecoder.TryPin();
    const auto pOutput = hOutput.TryPin();
    if (!pDecoder || !pOutput || !pDecoder->Login())
        return false;
    const int iOutputLsh = pOutput->GetOutputData()->LSH;
    std::vector<tagDecoderOutputRegion> vecRegions;
    CDecoderOutputDataProcess::SelectRegions(vecRegions, iOutputLsh);
    const tagDecoderOutputRegion* pRegion = nullptr;
    // Picks the region whose number is the window; should several carry it, the last one counts.
    // The pointer refers into vecRegions, which must stay unchanged until the update below.
    for (const tagDecoderOutputRegion& region : vecRegions)
    {
        if (region.RegionNo == iWnd)
            pRegion = &region;
    }
    if (pRegion == nullptr)
    {
        SetErrorCode(MODULE, 0, ERR_ARGUMENT);
        return false;
    }
    // The stored value differs from the one passed in: 2 stays 2, 3 becomes 1, and anything else
    // becomes 0.
    const int iStored = iUsage == 2 ? 2 : (iUsage == 3 ? 1 : 0);
    CDecoderOutputDataProcess::UpdateRegion(pRegion->RegionIndex, iStored, iOutputLsh, iWnd);
    return true;
}

// Tells which channel decodes the monitor's current window and where its output stands among those
// of its kind. There is no login here, so the decoder passed in must have one. Null pointers other
// than the channel's for types 4 and 7 are skipped.
bool CTvwallCtrl::GetMonitorDecodeInfo(const MONITORINFO_ID& monitorId, const CHandle<CDecoder>& hDecoder,
                                       int* pChannel, int* pWnd, int* pIndexInKind, int* pOutputKind)
{
    if (!CheckWallRight())
        return false;
    const auto pInfo = TwMonitors().GetMonitorInfo(monitorId);
    // These two types know their channel themselves. The other outputs are left untouched, so a
    // caller must not read them for these types.
    if (monitorId.type == 7 || monitorId.type == 4)
        return pInfo != nullptr && pInfo->GetDecodeChan(pChannel);
    const auto pDecoder = hDecoder.TryPin();
    if (pInfo == nullptr || !pDecoder)
        return false;
    int iWnd = -1;
    int iOutputNo = -1;
    pInfo->GetCurWnd(&iWnd);
    if (!TwValidWnd(iWnd) || !pInfo->GetOutputNo(&iOutputNo))
        return false;
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    if (!QDR_MatrixGetDisplayCfg_V41(pDecoder->GetUserID(), static_cast<uint32_t>(iOutputNo), &cfg))
        return false;
    // As in FindJoinChannel, a number below the decoder's first channel means that the window has
    // no channel, and the call fails.
    const int iChannel = cfg.joinChannels[iWnd];
    if (iChannel < pDecoder->GetFirstChannelNo())
        return false;
    CHandle<CDecOutput> hOutput;
    pDecoder->GetOutputByNo(iOutputNo, hOutput);
    const auto pOutput = hOutput.TryPin();
    if (!pOutput)
        return false;
    if (pChannel != nullptr)
        *pChannel = iChannel;
    if (pWnd != nullptr)
        *pWnd = iWnd;
    const int iType = pOutput->GetOutputData()->OutputType;
    // Types 0 to 4 are passed on as they are; any other is reported as 0.
    if (pOutputKind != nullptr)
        *pOutputKind = iType >= 0 && iType <= 4 ? iType : 0;
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    // The order of the start numbers must match the output types 0 to 3. With HDMIStartNo 9,
    // output 10 of type 2 has index 1 among its kind. Type 4 has no start number here, so the
    // caller's index is left as it was.
    const int aiStarts[4] = {rec.BNCStartNo, rec.VGAStartNo, rec.HDMIStartNo, rec.DVIStartNo};
    if (pIndexInKind != nullptr && iType >= 0 && iType <= 3)
        *pIndexInKind = iOutputNo - aiStarts[iType];
    return true;
}

} // namespace Wallux
