#pragma once

#include "Public/CNoncopyable.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ResourceData/CDecoderOutputDataProcess.h"
#include "module/ResourceData/CScreenBackGroundDataProcess.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"
#include <wallux/WalluxApi.h>

#include <quadrel/QuadrelDecoder.h>

#include <QRect>

#include <optional>
#include <string>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

class CScreenBackGround;

// What a monitor is made from. Parameters by type: 1 and 2 key and screen number (2 matrix key, 7 decoder
// key), 3 base output number, 4 main value; a rove window's are its input, layer, window number and decoder.
struct tagMonitorCreateData
{
    int OwnerKey = 0; // the background
    int MonitorType = 1;
    tagRowColumn RowColumn{0, 0};
    char Name[64] = {};
    MONITORINFO_ID ParentId;
    std::vector<MONITORINFO_ID> Members; // the covered cells, row by row
    QRect Rect;
    QRect ParentRect;
    int Row = -1;
    int Column = -1;
    int Param1 = -1;
    int Param2 = -1;
    int Param3 = 0;
    int Param4 = 0;
};
using tagMonitorBuildInfo = tagMonitorCreateData;

// A cell's name: its decoder's and its output's, a space between them (names of either may end in a letter
// or a digit, and run together they read as one word).
inline std::string WallCellName(const std::string& strDecoder, const std::string& strOutput)
{
    if (strDecoder.empty() || strOutput.empty())
        return strDecoder + strOutput;
    return strDecoder + " " + strOutput;
}

// The only maker of wall monitors. Reached through Vexmira::CSingleton<CScreenBuilder>.
class CScreenBuilder : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CScreenBuilder>;

public:
    // Big screens and screen-control screens cover 1 to 16 rows and columns.
    static constexpr int MAX_SPLIT = 16;

    // The new monitor's id; {-1, 1} when the request is refused, and then no id is drawn.
    MONITORINFO_ID CreateMonitorInfo(const tagMonitorCreateData& request);
    MONITORINFO_ID BuildMonitor(const tagMonitorCreateData& request) { return CreateMonitorInfo(request); }

    // The background, listed with CScreenBackGroundMgr, with its cells built row by row; null, with nothing
    // built, when the manager refuses it (its key is listed already).
    CScreenBackGround* BuildNewBackGround(const tagScreenBackGroundData& rec);
    CScreenBackGround* BuildNewScreen(const tagScreenBackGroundData& rec) { return BuildNewBackGround(rec); }
    // The same, then each cell bound to the stored output placed on it.
    CScreenBackGround* BuildStoredBackGround(const tagScreenBackGroundData& rec);
    CScreenBackGround* Build(const tagScreenBackGroundData& rec) { return BuildStoredBackGround(rec); }

    // Binds the normal cells of a listed background to their placed outputs; false without the background.
    bool BuildNormalMonitors(int iBackGroundLsh);

    // A screen-control monitor over each block of cells a stored screen control covers; false without the
    // background.
    bool BuildScreenCtrlMonitors(int iBackGroundLsh);

    // The rove windows the matrix reports on one of its big screens; false when the id is no matrix
    // screen of a device or the device cannot be read.
    bool CreateMatrixRoveMonitors(int iOwnerKey, const MONITORINFO_ID& mainId);
    bool BuildMatrixRoveWindows(int iOwnerKey, const MONITORINFO_ID& mainId)
    {
        return CreateMatrixRoveMonitors(iOwnerKey, mainId);
    }
    // Rebuilds the placed big screens the device reports. False until the camera and matrix tree model is
    // registered, for an unknown or logged-out decoder or an unknown matrix, and when no monitor widget
    // shows the wall yet (the monitors are built all the same).
    bool RestoreDecoderBigScreens(int iDecoderLsh, int iUnused = 0);
    // A video-wall decoder's outputs and windows come from the device. A caller that does not wait on the
    // GUI thread reads them on a worker (BigScreenCtrl::RunDecoderBigScreenInfo) from what this prepares
    // (nothing for another decoder or when there is nothing to read) and builds with what was read.
    std::optional<tagDecoderScreenJob> PrepareDecoderScreenRead(int iDecoderLsh);
    bool RestoreDecoderBigScreensFrom(int iDecoderLsh, const std::optional<tagDecoderScreenJob>& read);
    bool RefreshDecoderBigScreens(int iDecoderLsh, int iUnused = 0)
    {
        return RestoreDecoderBigScreens(iDecoderLsh, iUnused);
    }
    bool RestoreMatrixBigScreens(int iMatrixKey, int iUnused = 0);
    bool RefreshMatrixBigScreens(int iMatrixKey, int iUnused = 0)
    {
        return RestoreMatrixBigScreens(iMatrixKey, iUnused);
    }
    // A matrix window's rectangle scaled from the device's coordinate space onto the big screen's; false for
    // a closed window, one without input, or a coordinate space of width or height 0.
    static bool ScaledRoveRect(const QDR_ROVE_WINDOW& window, const QRect& screenRect, QRect& out);
    // Device big-screen entries: at most this many member records fit the device's record.
    static constexpr size_t MAX_JOIN_MEMBERS = 101;

private:
    CScreenBuilder() = default;

    MONITORINFO_ID CreateNormalMonitor(const tagMonitorCreateData& request);
    MONITORINFO_ID CreateScreenMonitor(const tagMonitorCreateData& request);
    MONITORINFO_ID CreateRoveMonitor(const tagMonitorCreateData& request);
    MONITORINFO_ID CreateSCtrlRoveMonitor(const tagMonitorCreateData& request);
    // A restored matrix screen shows its main board's output of that number, named after board and output.
    static void BindMatrixScreen(const MONITORINFO_ID& id, int iMatrixKey, int iMainSlot, int iMainOutput);
    // The device's record of a window stays with the rove window made from it.
    static void KeepRoveBlock(const MONITORINFO_ID& id, const QDR_ROVE_WINDOW& window);
    // The output that binds the cell: a single output before a joined one.
    // The decoder's windows on a new decoder big screen, placed over its first member's widget.
    void CreateDecoderRoveMonitors(const MONITORINFO_ID& screenId, int iDecoderLsh, int iScreenNo,
                                   const QRect& content);
    static bool FrameRefresh();
    // Binds a 706 decoder's outputs to the cells its layout places them on and makes its windows.
    bool RestoreVideoWallWindows(int iBackGroundLsh, int iDecoderLsh, const tagDecoderScreenJob& read);
    // The wall a video-wall decoder lays its outputs and windows out on; -1 when there is none.
    static int VideoWallBackGround();
    // Binds the cell to the output: name, window count, kind and the stored window usages.
    static void BindCell(MonitorInfo_Base& cell, const tagDecoderData& decoder,
                         const tagDecoderOutputData& output);
    static const tagDecoderOutputData* FindCellOutput(const std::vector<tagDecoderOutputData>& vecOutputs,
                                                      int iRow, int iColumn);
};

} // namespace Wallux
