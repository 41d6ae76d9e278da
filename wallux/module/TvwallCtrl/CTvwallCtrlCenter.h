#pragma once

#include "module/DecRc/DECRCCDecoder.h"
#include "module/DecRc/DECRCCMatrix.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ResourceData/CBigScreenInfoDataProcess.h"
#include "module/ResourceData/CDecoderOutputDataProcess.h"
#include "module/ResourceData/CScreenBackGroundDataProcess.h"
#include "module/ResourceData/CScreenCtrlDataProcess.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"

#include "Public/CNoncopyable.h"

#include <QRect>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// A window division: what the GUI thread settled (the decoding resources taken for the windows) and the
// output configuration a worker stores on the decoder; none is stored for a decoder without one.
struct tagDivideJob
{
    MONITORINFO_ID Monitor;
    int WndCount = 1;
    int Channels = 0;
    // Windows of other displays the resources were taken from, cleared before the configuration is
    // stored; the error of a clear that failed.
    std::vector<tagRcClear> Clears;
    int ClearError = 0;
    std::optional<tagOutputConfigJob> Config;
};

// The displays of the window's decoder, read on a worker before a division takes its resources; for a
// board of a matrix the matrix too (logged in on the worker when it is not), whose boards lend resources.
struct tagDivideRead
{
    CHandle<CDecoder> Decoder;
    std::vector<int32_t> Displays;
    tagRcDisplayRead Read;
    CHandle<CMatrixDev> Matrix;
    int32_t KnownMatrixUser = -1;
    std::optional<tagMatrixRcRead> MatrixRead;
};

// A monitor closed on the wall, on its way to the devices: off the wall once prepared, whatever the devices
// answer. A cell's output gets its empty configuration (a video-wall decoder's output leaves its wall); a
// big screen's join is cleared, a decoder's after its rove windows are closed.
struct tagReleaseJob
{
    MONITORINFO_ID Monitor;
    std::optional<tagOutputConfigJob> Output;
    // A video-wall decoder's output counts as released only when the decoder took it.
    bool OutputDecides = false;
    std::vector<tagDecWindowJob> Roves;
    std::optional<tagJoinClearJob> JoinClear;
    int Owner = -1;
    int ScreenNo = -1;
};

// A cell bound to a decoder's output in two round trips: the cell's release with the decoder's displays
// read, then the division into one window.
struct tagBindJob
{
    MONITORINFO_ID Cell;
    CHandle<CDecoder> Decoder;
    CHandle<CDecOutput> Output;
    tagReleaseJob Release;
    std::optional<tagDivideRead> Read;
    std::optional<tagDivideJob> Divide;
};

// The one place through which pages and monitor widgets change what the wall does: it resolves a monitor
// to its decoder, output and decoding resources, drives the wall and big-screen controls and brings the
// output records, monitor information and widgets up to date. No state of its own; GUI thread only.
struct tagMatrixRcRead;

class CTvwallCtrlCenter : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CTvwallCtrlCenter>;

public:
    // Result codes of the window divisions; the resource layer's own codes start at 1126.
    enum
    {
        DIVIDE_OK = 0,
        DIVIDE_NO_ID = 2,
        DIVIDE_NO_INFO = 3,
        DIVIDE_NOT_BOUND = 4,
        DIVIDE_NO_RESOURCE = 5,
        DIVIDE_CONFIG_FAILED = 6,
        DIVIDE_REGIONS_FAILED = 7,
    };
    // A seventeenth background is refused.
    static constexpr size_t MAX_BACKGROUNDS = 16;

    virtual ~CTvwallCtrlCenter() = default;

    bool SetWindowDivide(const MONITORINFO_ID& id, int iWndCount, int* pCode, int* pChannelCount);
    // SetWindowDivide in three steps, for a page that stores the configuration on a worker
    // (CTvwallCtrl::RunOutputConfig on the job's Config): nothing, with the code, when refused before the
    // device; Finish brings the output up to date when the device took it.
    // The resources are taken with the displays read beforehand (PrepareDivideRead, RunDivideRead on a
    // worker) standing in for the device's answers, when given.
    std::optional<tagDivideRead> PrepareDivideRead(const MONITORINFO_ID& id);
    static void RunDivideRead(tagDivideRead& read);
    std::optional<tagDivideJob> PrepareDivide(const MONITORINFO_ID& id, int iWndCount, int* pCode,
                                              const tagDivideRead* pRead = nullptr);
    static void RunDivide(tagDivideJob& job);
    bool FinishDivide(const tagDivideJob& job, int* pCode, int* pChannelCount);
    bool ReleaseMonitor(const MONITORINFO_ID& id);
    // ReleaseMonitor in three steps, for a page that runs the round trip on a worker: nothing without the
    // right. Finish may leave a matrix's main output to clear (the join named it): run it as an output
    // configuration.
    std::optional<tagReleaseJob> PrepareRelease(const MONITORINFO_ID& id);
    static void RunRelease(tagReleaseJob& job);
    bool FinishRelease(const tagReleaseJob& job, std::optional<tagOutputConfigJob>* pMainOutput);
    bool RemoveMonitor(const MONITORINFO_ID& id);
    bool ClearNormalMonitor(const MONITORINFO_ID& id);
    bool RemoveNormalMonitor(const MONITORINFO_ID& id);
    bool SetMonitorScreenType(const MONITORINFO_ID& id, int iState);

    bool JoinMatrixBigScreen(int iMatrixLsh, int iScreenNo, const tagRowColumn& rowColumn,
                             const std::vector<MONITORINFO_ID>& vecMonitors, int* pMainSlot, int* pMainValue,
                             int* pMainDisplayNo);
    bool JoinDecoderBigScreen(const MONITORINFO_ID& mainId, int iScreenNo, const tagRowColumn& rowColumn,
                              const std::vector<MONITORINFO_ID>& vecMonitors, int* pMainValue,
                              int* pMainOutputNo, int* pError);
    // JoinMatrixBigScreen around a round trip the caller runs on a worker (BigScreenCtrl::RunMatrixJoin).
    // With pRead (DECRCCMatrix::ReadForJoin on a worker before) a matrix that picks no main board itself
    // gets its main group from what was read, without logging in or reading here.
    std::optional<tagMatrixJoinJob> PrepareMatrixJoin(int iMatrixLsh, int iScreenNo,
                                                      const tagRowColumn& rowColumn,
                                                      const std::vector<MONITORINFO_ID>& vecMonitors,
                                                      const tagMatrixRcRead* pRead = nullptr);
    bool FinishMatrixJoin(const tagMatrixJoinJob& job, const std::vector<MONITORINFO_ID>& vecMonitors,
                          int* pMainSlot, int* pMainValue, int* pMainDisplayNo);
    // JoinDecoderBigScreen around a round trip the caller runs on a worker (BigScreenCtrl::RunDecoderJoin).
    std::optional<tagDecoderJoinJob> PrepareDecoderJoin(const MONITORINFO_ID& mainId, int iScreenNo,
                                                        const tagRowColumn& rowColumn,
                                                        const std::vector<MONITORINFO_ID>& vecMonitors);
    bool FinishDecoderJoin(const tagDecoderJoinJob& job, const std::vector<MONITORINFO_ID>& vecMonitors);
    bool SaveBigScreenInfo(const tagBigScreenInfoData& rec);

    bool OpenRoveWindow(const MONITORINFO_ID& mainId, int iWndNo, int iLayer, const QRect& rect);
    bool OpenDecoderRove(int iDecoderLsh, int iLayer, int iWndNo, const QRect& rect);
    // The two-step forms of a decoder's rove window opened or released, for a page that runs the round trip
    // on a worker (BigScreenCtrl::RunDecoderWindow, then BigScreenCtrl::FinishDecoderWindow): nothing when
    // refused before the device. A release takes the rove window off the wall at once (pReleased), as
    // ReleaseMonitor does whatever the device answers; without the right it stays.
    std::optional<tagDecWindowJob> PrepareOpenDecoderRove(int iDecoderLsh, int iLayer, int iWndNo,
                                                          const QRect& rect);
    std::optional<tagDecWindowJob> PrepareReleaseRove(const MONITORINFO_ID& id, bool* pReleased);
    bool MoveRoveWindow(const MONITORINFO_ID& roveId);
    bool RaiseDecoderRove(const MONITORINFO_ID& id);
    // The two above as a round trip the caller runs on a worker (BigScreenCtrl::RunDecoderWindow); the
    // move takes the rectangle stored in the rove window's information.
    std::optional<tagDecWindowJob> PrepareMoveRove(const MONITORINFO_ID& roveId);
    std::optional<tagDecWindowJob> PrepareRaiseRove(const MONITORINFO_ID& id);
    // The decoder rectangle of a rove window's scene rectangle: edges on screen borders stay there.
    static QRect ToDecoderRect(const QRect& rcScene);

    bool SetWindowState(const MONITORINFO_ID& id, int iWnd, int iState);
    bool SwapMonitors(const MONITORINFO_ID& first, const MONITORINFO_ID& second);

    bool AddScreen(tagScreenBackGroundData& rec);
    bool ModifyScreen(const tagScreenBackGroundData& rec);
    bool RemoveScreen(int iBackGroundLsh);
    // The screen configuration's operations, under the screen management right: a cell gives up what it
    // showed and decodes the output in one window, its 16 region rows stored; false (the cell unbound,
    // the code as SetWindowDivide gives it, or DIVIDE_REGIONS_FAILED) when that cannot be done.
    bool BindScreenCell(const MONITORINFO_ID& cell, const CHandle<CDecoder>& hDecoder,
                        const CHandle<CDecOutput>& hOutput, int* pCode);
    // BindScreenCell for a dialog that runs its round trips on workers: Prepare (nothing when refused),
    // RunBindRead on a worker, PrepareBindDivide (false, the cell unbound, when refused), RunBindDivide on a
    // worker, FinishBind. A bind given up after PrepareBindDivide is undone by AbandonBind.
    std::optional<tagBindJob> PrepareBind(const MONITORINFO_ID& cell, const CHandle<CDecoder>& hDecoder,
                                          const CHandle<CDecOutput>& hOutput, int* pCode);
    static void RunBindRead(tagBindJob& job);
    bool PrepareBindDivide(tagBindJob& job, int* pCode);
    static void RunBindDivide(tagBindJob& job);
    bool FinishBind(const tagBindJob& job, int* pCode);
    void AbandonBind(const MONITORINFO_ID& cell);
    bool ReleaseScreenCell(const MONITORINFO_ID& cell);
    bool UnbindScreenCell(const MONITORINFO_ID& cell);
    // A cell's name for the output: decoder and output names; "Screen(n)-..." on a big screen.
    static std::string CellName(const MonitorInfo_Base& info, const tagDecoderData& decoder,
                                const tagDecoderOutputData& output);
    bool GetScreenOutputs(std::vector<tagDecoderOutputData>& out, int iBackGroundLsh, int iScreenType);
    bool GetScreenCtrlServers(std::vector<tagScreenCtrlData>& out, int iBackGroundLsh);

    bool AddDecoderRc(const CHandle<CDecoder>& hDecoder);
    bool ResetDecoderRc(const CHandle<CDecoder>& hDecoder, bool bKeepMonitors);
    bool RemoveDecoder(int iDecoderLsh);
    bool AddMatrixRc(const CHandle<CMatrixDev>& hMatrix);
    // A fresh resource object after the matrix's record changed; the int is not read.
    bool RefreshMatrix(const CHandle<CMatrixDev>& hMatrix, int);
    bool ReleaseMatrix(int iMatrixLsh);

private:
    CTvwallCtrlCenter() = default;

    // The release's parts without the right check; Release runs them at once.
    tagReleaseJob PrepareReleaseJob(const MONITORINFO_ID& id);
    bool Release(const MONITORINFO_ID& id);
    void PrepareCellRelease(const MONITORINFO_ID& id, tagReleaseJob& job);
    void PrepareMatrixScreenRelease(const MONITORINFO_ID& id, tagReleaseJob& job);
    void PrepareDecoderScreenRelease(const MONITORINFO_ID& id, tagReleaseJob& job);
    bool CheckRight(bool bScreen) const;
    // The operations without their right checks, for the paths that checked their own.
    bool DivideWindows(const MONITORINFO_ID& id, int iWndCount, int* pCode, int* pChannelCount);
    std::optional<tagDivideJob> PrepareDivideJob(const MONITORINFO_ID& id, int iWndCount, int* pCode);
    std::optional<tagDivideJob> PrepareDivideFrom(const MONITORINFO_ID& id, int iWndCount, int* pCode,
                                                  const tagDivideRead* pRead);
    std::optional<tagDivideRead> DivideReadOf(const CHandle<CDecoder>& hDecoder, int iDecoderLsh);
    void UnbindCell(const MONITORINFO_ID& cell);
};

} // namespace Wallux
