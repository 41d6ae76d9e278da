/*
 * Builds the monitors of a wall and ties them to device outputs. A background is first listed and
 * filled with normal cells; stored outputs are then bound to those cells, and screen-control
 * screens are laid over them. Once a decoder or matrix is logged in, the Restore methods turn its
 * join records and windows into big screens and rove windows. Nearly everything goes through
 * CreateMonitorInfo, which registers the monitor with CMonitorInfoMgr and, except for normal
 * cells, asks the widget sink for a widget.
 */
#include "CScreenBuilder.h"

#include "CScreenBackGround.h"
#include "CScreenBackGroundMgr.h"

#include "CBigScreenMgr_Base.h"
#include "CWallFrameSignals.h"
#include "CWallModelMgr.h"
#include "IMatrixScreenTree.h"

#include "module/DecoderMgr/CDecOutput.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MatrixMgr/CMatrixDev.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/ResourceData/CScreenCtrlDataProcess.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"
#include "module/TvwallCtrl/IMonitorWidgetSink.h"
#include "module/WalluxLog.h"

#include "Public/CSingleton.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>

#include <memory>
#include <quadrel/QuadrelDecoder.h>
#include <string>

namespace Wallux
{

namespace
{

CMonitorInfoMgr& BuilderMonitors()
{
    return *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
}

// The camera and matrix tree, when one is registered.
IMatrixScreenTree* StreamTree()
{
    // Gives null both when no model is registered and when the registered one does not offer this
    // interface; the Restore methods then do nothing.
    return dynamic_cast<IMatrixScreenTree*>(
        Vexmira::CSingleton<CWallModelMgr>::GetInstance()->GetModel(CWallModelMgr::STREAM_MODEL));
}

// Stored usages 0, 1 and 2 are windows of usage 1, 3 and 2; anything else is an ordinary window.
int UsageOfStored(int iStored)
{
    switch (iStored)
    {
    case 1:
        return 3;
    case 2:
        return 2;
    default:
        return 1;
    }
}

std::string Printed(const char* pFormat, int a, int b = 0)
{
    // Longer text is cut to 63 characters. A format with a single number simply ignores b.
    char szText[64];
    std::snprintf(szText, sizeof(szText), pFormat, a, b);
    return szText;
}

bool SplitInRange(const tagRowColumn& split)
{
    // With both sides limited, Row * Column cannot overflow, so callers check this before they
    // multiply.
    return split.Row >= 1 && split.Row <= CScreenBuilder::MAX_SPLIT && split.Column >= 1 &&
           split.Column <= CScreenBuilder::MAX_SPLIT;
}

void MakeWidget(const MONITORINFO_ID& id)
{
    // Without a sink the monitor exists in the manager only.
    if (IMonitorWidgetSink* pSink = IMonitorWidgetSink::GetSink())
        pSink->MakeMonitorWidget(id);
}

std::string TextOf(const char* pText, size_t uSize)
{
    // The fixed-size fields may be filled to the last byte without a terminator, so the length is
    // limited by the field size.
    return std::string(pText, strnlen(pText, uSize));
}

// A device entry's join record, by its SDK type.
QDR_JOIN_CFG JoinRecord(const tagJoinScreenData& entry)
{
    // The raw bytes and the SDK record must be equal in size for the copy to stay inside both.
    // Copying, rather than casting the byte array, also avoids alignment trouble.
    static_assert(sizeof(QDR_JOIN_CFG) == std::tuple_size_v<decltype(entry.Config)>);
    QDR_JOIN_CFG join;
    std::memcpy(&join, entry.Config.data(), sizeof(join));
    return join;
}

// Fills a big-screen request's split and members from a device entry: each member record whose valid and
// output bytes name an output gives the monitor bound to that output. The split is device input: 1 to 16
// rows and columns, and no more members than the record holds; else false.
template <typename DecoderOfSlot>
bool FillJoinRequest(const tagJoinScreenData& entry, DecoderOfSlot decoderOfSlot,
                     tagMonitorCreateData& request)
{
    const QDR_JOIN_CFG join = JoinRecord(entry);
    const int iRows = join.rowColumn[0];
    const int iColumns = join.rowColumn[1];
    // The range is tested first, so the product compared with the member limit is a small number.
    // This also keeps the loop below inside the members array.
    if (!SplitInRange({iRows, iColumns}) ||
        static_cast<size_t>(iRows * iColumns) > CScreenBuilder::MAX_JOIN_MEMBERS)
        return false;
    request.RowColumn = {iRows, iColumns};
    for (int i = 0; i < iRows * iColumns; ++i)
    {
        const QDR_JOIN_MEMBER& cell = join.members[i];
        const uint8_t byValid = cell.position;
        const uint8_t bySlot = cell.slot;
        const uint8_t byOutput = cell.outputNo;
        // A member left out here makes the list shorter than rows times columns, and
        // CreateScreenMonitor then refuses the whole screen: a 2 x 2 record with one output of 0
        // gives 3 members for 4 cells. The same happens when no monitor is bound to the output.
        if (byValid == 0 || byValid == 255 || byOutput == 0 || byOutput == 255)
            continue;
        MONITORINFO_ID member;
        if (BuilderMonitors().FindByDecoderOutput(decoderOfSlot(bySlot), byOutput, member, 1))
            request.Members.push_back(member);
    }
    return true;
}

} // namespace

// Chooses the maker by type. Type 3 has none, since a cell becomes type 3 only when a screen
// covers it. A failure of any kind gives the default id, whose number is -1, and that is what
// callers test for.
MONITORINFO_ID CScreenBuilder::CreateMonitorInfo(const tagMonitorCreateData& request)
{
    switch (request.MonitorType)
    {
    case 1:
        return CreateNormalMonitor(request);
    case 2:
    case 5:
    case 7:
        return CreateScreenMonitor(request);
    case 4:
        return CreateRoveMonitor(request);
    case 6:
        return CreateSCtrlRoveMonitor(request);
    default:
        return {};
    }
}

MONITORINFO_ID CScreenBuilder::CreateNormalMonitor(const tagMonitorCreateData& request)
{
    // Refused before an id is drawn.
    if (request.Row < 0 || request.Column < 0 || request.OwnerKey < 0)
        return {};
    MonitorInfo_Normal info(std::make_shared<tagMonitorStore>());
    const MONITORINFO_ID id{CMonitorInfoMgr::NewId(), 1};
    // The cell has no name or output yet and gets no widget here; BindCell fills it in when an
    // output belongs to it.
    if (!info.Init(id, request.Row, request.Column, request.OwnerKey) || !BuilderMonitors().Add(info))
        return {};
    return id;
}

// Makes a big screen of a matrix (2) or a decoder (7), or a screen-control screen (5), over cells
// that already exist. Position and size come from the first member, so the members must be in row
// order with the top left one in front. Param1 to Param4 mean different things by type, as the
// branches below show.
MONITORINFO_ID CScreenBuilder::CreateScreenMonitor(const tagMonitorCreateData& request)
{
    const int iType = request.MonitorType;
    const bool bScreenCtrl = iType == 5;
    if (!SplitInRange(request.RowColumn))
        return {};
    const size_t uCells = static_cast<size_t>(request.RowColumn.Row * request.RowColumn.Column);
    // A big screen covers exactly its cells; a screen-control screen lists what it found.
    if (!bScreenCtrl && request.Members.size() != uCells)
        return {};
    if (request.Members.size() > uCells)
        return {};
    auto& mgr = BuilderMonitors();
    QRect firstRect;
    int iFirstRow = request.Row;
    int iFirstColumn = request.Column;
    // A screen-control screen may list fewer members than cells, but it needs at least one to take
    // its place from.
    if (request.Members.empty())
        return {};
    const auto pFirst = mgr.GetMonitorInfo(request.Members.front());
    if (pFirst == nullptr || !pFirst->GetRect(&firstRect))
        return {};
    // A screen-control screen stands where its first cell does.
    if (bScreenCtrl && (!pFirst->GetRow(&iFirstRow) || !pFirst->GetColumn(&iFirstColumn)))
        return {};

    tagMonitorData data;
    data.MonitorType = iType;
    data.BackGroundLsh = request.OwnerKey;
    data.Row = iFirstRow;
    data.Column = iFirstColumn;
    data.RowNum = request.RowColumn.Row;
    data.ColumnNum = request.RowColumn.Column;
    // A 2 x 3 screen gets 6 windows; larger ones stop at the number of windows a monitor can hold.
    data.WndNum =
        std::min(static_cast<int>(MONITOR_WINDOWS), request.RowColumn.Row * request.RowColumn.Column);
    // All cells are taken to be as large as the first: a first cell of 240 x 240 at (240, 0) with
    // 2 rows and 3 columns gives 720 x 480 at (240, 0).
    data.Rect = QRect(firstRect.left(), firstRect.top(), firstRect.width() * request.RowColumn.Column,
                      firstRect.height() * request.RowColumn.Row);
    std::string strName;
    if (bScreenCtrl)
    {
        data.ScreenCtrlLsh = request.Param1;
        const std::string strCtrl(request.Name, strnlen(request.Name, sizeof(request.Name)));
        // A control named Hall of 2 rows and 3 columns becomes Hall-2*3.
        strName = strCtrl + Printed("-%d*%d", request.RowColumn.Row, request.RowColumn.Column);
    }
    else
    {
        // Param1 is the matrix key for type 2 and the decoder key for type 7.
        if (iType == 2)
            data.OwnerLsh = request.Param1;
        else
            data.DecoderLsh = request.Param1;
        data.ScreenNo = request.Param2;
        data.OutputNo = request.Param3;
        data.MainValue = request.Param4;
        // Screen numbers count from 0 and are shown from 1, so screen 0 is named Screen(1).
        strName = Printed("Screen(%d)", request.Param2 + 1);
    }

    // A decoder big screen shows its decoder's base output; without it nothing is made.
    if (iType == 7)
    {
        const CHandle<CDecoder> hDecoder =
            Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(request.Param1);
        CHandle<CDecOutput> hOutput;
        if (hDecoder.IsEmpty() || !hDecoder->GetOutputByNo(request.Param3, hOutput) || hOutput.IsEmpty())
            return {};
        // The output's own keys replace the ones from the request, and the slot comes from the
        // decoder.
        const tagDecoderData decoder = *hDecoder->GetDecoderData();
        const tagDecoderOutputData output = *hOutput->GetOutputData();
        data.DecoderLsh = output.DecoderLSH;
        data.OutputNo = output.OutputNo;
        data.OutputLsh = output.LSH;
        data.SlotNo = decoder.SlotNum;
        strName += "-" + WallCellName(TextOf(decoder.Name, sizeof(decoder.Name)),
                                      TextOf(output.Name, sizeof(output.Name)));
    }

    const MONITORINFO_ID id{CMonitorInfoMgr::NewId(), iType};
    data.Id = id;
    const auto pInfo = CMonitorInfoMgr::MakeWithRecord(data);
    pInfo->SetName(strName.c_str());
    // The record must be registered before it gets children and a widget, so that a refused
    // monitor leaves no trace on the cells.
    if (!mgr.Add(*pInfo))
        return {};
    pInfo->SetChildren(request.Members);
    MakeWidget(id);
    if (!bScreenCtrl)
    {
        // The covered cells turn into type 3, so they no longer count as normal monitors. A
        // screen-control screen leaves its cells as they are, because they stay usable by
        // themselves.
        for (const MONITORINFO_ID& member : request.Members)
        {
            if (const auto pMember = mgr.GetMonitorInfo(member))
                pMember->SetMonitorType(3);
        }
    }
    if (iType == 7)
    {
        // Its windows are placed over the first member's widget; without one the screen is not kept.
        IMonitorWidgetSink* pSink = IMonitorWidgetSink::GetSink();
        QRect content;
        if (pSink == nullptr || !pSink->HasMonitorWidget(request.Members.front()) ||
            !pSink->GetInnerFrameRect(request.Members.front(), content))
        {
            // Takes back all that was done above: the links to the members in both directions,
            // their type 3, the widget and last the record. Without this the cells would stay
            // marked as joined to a screen that does not exist.
            pInfo->SetChildren({});
            for (const MONITORINFO_ID& member : request.Members)
            {
                if (const auto pMember = mgr.GetMonitorInfo(member))
                {
                    pMember->SetParentID({});
                    pMember->SetMonitorType(1);
                }
            }
            if (pSink != nullptr && pSink->HasMonitorWidget(id))
                pSink->RemoveMonitorWidget(id);
            mgr.Remove(id);
            return {};
        }
        // The windows need the screen registered, since its rectangle and background are read back
        // through its id.
        CreateDecoderRoveMonitors(id, request.Param1, request.Param2, content);
    }
    return id;
}

// Reads the windows the decoder shows on one big screen and makes a rove window for each open one.
// A failed read leaves the screen without windows but does not undo it.
void CScreenBuilder::CreateDecoderRoveMonitors(const MONITORINFO_ID& screenId, int iDecoderLsh, int iScreenNo,
                                               const QRect& content)
{
    // The record of all windows is kept on the heap to spare the stack.
    auto pWindows = std::make_unique<QDR_ALL_WINDOWS_CFG>();
    // The device is asked with a number one higher than the wall keeps, so screen 0 is asked for
    // as 1.
    if (!Vexmira::CSingleton<BigScreenCtrl>::GetInstance()->GetDecodeRoveScreenInfo(
            iDecoderLsh, iScreenNo + 1, pWindows.get()))
        return;
    QRect screenRect;
    BuilderMonitors().GetMonitorInfo(screenId)->GetRect(&screenRect);
    for (const QDR_ROVE_WINDOW& window : pWindows->windows)
    {
        if (window.open == 0)
            continue;
        tagMonitorCreateData rove;
        rove.OwnerKey = [&]
        {
            int iLsh = -1;
            BuilderMonitors().GetMonitorInfo(screenId)->GetBackGroundLsh(&iLsh);
            return iLsh;
        }();
        rove.MonitorType = 4;
        rove.ParentId = screenId;
        rove.Param1 = window.inputIdx;
        rove.Param2 = window.layerIdx;
        rove.ParentRect = screenRect;
        // Window positions are shifted to the inner frame of the first member but not scaled: a
        // window at (10, 20) with the frame at (240, 0) lands at (250, 20) in its own size.
        rove.Rect = QRect(window.x + content.x(), window.y + content.y(), window.width, window.height);
        // A window that could not be made comes back with id -1, which KeepRoveBlock is expected
        // to pass over.
        KeepRoveBlock(CreateMonitorInfo(rove), window);
    }
}

// Does the same for a matrix big screen, with the matrix and screen number read from the screen's
// own record. It is called after BindMatrixScreen, because each window copies the output its
// parent is bound to.
bool CScreenBuilder::CreateMatrixRoveMonitors(int iOwnerKey, const MONITORINFO_ID& mainId)
{
    const auto pInfo = BuilderMonitors().GetMonitorInfo(mainId);
    // The cast gives null both for an id that is not registered and for a monitor of another kind,
    // so one test covers both.
    const auto* pMain = dynamic_cast<const MainMonitorInfo*>(pInfo.get());
    int iMatrix = -1;
    int iScreenNo = -1;
    QRect screenRect;
    if (pMain == nullptr || !pMain->GetOwnerLsh(&iMatrix) || iMatrix == -1 ||
        !pMain->GetScreenNo(&iScreenNo) || !pMain->GetRect(&screenRect))
        return false;
    auto pWindows = std::make_unique<QDR_ALL_WINDOWS_CFG>();
    // Here the screen number is passed as the wall keeps it, without adding 1.
    if (!Vexmira::CSingleton<BigScreenCtrl>::GetInstance()->GetRoveScreenInfo(iMatrix, iScreenNo,
                                                                              pWindows.get()))
        return false;
    for (const QDR_ROVE_WINDOW& window : pWindows->windows)
    {
        QRect rect;
        // Closed windows and those that cannot be scaled are passed over; the others are still
        // made.
        if (!ScaledRoveRect(window, screenRect, rect))
            continue;
        tagMonitorCreateData rove;
        rove.OwnerKey = iOwnerKey;
        rove.MonitorType = 4;
        rove.ParentId = mainId;
        rove.Param1 = window.inputIdx;
        rove.Param2 = window.layerIdx;
        rove.ParentRect = screenRect;
        // The rectangle is in the scale of the screen on the wall, which is why the device's own
        // numbers are kept separately by KeepRoveBlock.
        rove.Rect = rect;
        KeepRoveBlock(CreateMonitorInfo(rove), window);
    }
    return true;
}

// Gives a cell its output, name, split, type and window usages. It is used both for stored outputs
// and for those of a video-wall controller, so both kinds of cell end up alike.
void CScreenBuilder::BindCell(MonitorInfo_Base& cell, const tagDecoderData& decoder,
                              const tagDecoderOutputData& output)
{
    cell.SetOutput(output.DecoderLSH, output.OutputNo, output.LSH, decoder.SlotNum);
    cell.SetName(
        WallCellName(TextOf(decoder.Name, sizeof(decoder.Name)), TextOf(output.Name, sizeof(output.Name)))
            .c_str());
    // A stored split of 0 gives one window, and too large a split gives the most a monitor can
    // hold.
    const int iWndNum = std::clamp(output.DivideType, 1, static_cast<int>(MONITOR_WINDOWS));
    cell.SetWndNum(iWndNum);
    // The stored type of the output decides, so a cell may stop being a normal monitor here.
    cell.SetMonitorType(output.ScreenType);
    std::vector<tagDecoderOutputRegion> vecRegions;
    CDecoderOutputDataProcess::SelectRegions(vecRegions, output.LSH);
    // Windows are filled by rank and not by region number: regions 3 and 5 go to windows 0 and 1.
    // Rows with the same number keep the order in which they were read.
    std::stable_sort(vecRegions.begin(), vecRegions.end(),
                     [](const tagDecoderOutputRegion& a, const tagDecoderOutputRegion& b)
                     { return a.RegionNo < b.RegionNo; });
    // Stops at whichever runs out first; windows without a stored region keep the usage they had.
    for (int i = 0; i < iWndNum && i < static_cast<int>(vecRegions.size()); ++i)
        cell.SetWndValue(i, UsageOfStored(vecRegions[static_cast<size_t>(i)].Usage));
}

// Lays the outputs and windows of a video-wall controller out on one background, from a read that
// has already been done. Outputs are bound to existing cells, whereas windows become new rove
// windows without a parent.
bool CScreenBuilder::RestoreVideoWallWindows(int iBackGroundLsh, int iDecoderLsh,
                                             const tagDecoderScreenJob& read)
{
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh);
    if (hDecoder.IsEmpty() || hDecoder->GetUserID() < 0)
        return false;
    const auto& vecSplices = read.Splices;
    const auto& vecWindows = read.Windows;
    const tagDecoderData decoder = *hDecoder->GetDecoderData();
    // 128 device units to a cell, 240 scene units to a cell.
    constexpr int UNITS = 128;
    constexpr int CELL = 240;
    // Positions come in device units: row 256 and column 128 are cell row 2, column 1.
    for (const auto& [iOutputNo, pos] : vecSplices)
    {
        std::vector<MONITORINFO_ID> vecAt;
        CHandle<CDecOutput> hOutput;
        // An output that lies on no normal cell, or that the decoder does not know, is skipped and
        // the rest go on.
        if (!BuilderMonitors().FindMonitorsAt(iBackGroundLsh, pos.row / UNITS, pos.column / UNITS, vecAt,
                                              1) ||
            !hDecoder->GetOutputByNo(iOutputNo, hOutput) || hOutput.IsEmpty())
            continue;
        if (const auto pCell = BuilderMonitors().GetMonitorInfo(vecAt.front()))
            BindCell(*pCell, decoder, *hOutput->GetOutputData());
    }
    // These windows have no parent screen, so the decoder key is passed in Param4 and the window
    // number in Param3, where CreateRoveMonitor takes them from.
    for (const auto& [iWndNo, window] : vecWindows)
    {
        tagMonitorCreateData rove;
        rove.OwnerKey = iBackGroundLsh;
        rove.MonitorType = 4;
        rove.Param2 = static_cast<int>(window.layer);
        rove.Param3 = iWndNo;
        rove.Param4 = iDecoderLsh;
        std::snprintf(rove.Name, sizeof(rove.Name), "%d", iWndNo);
        // Multiplied before dividing, as whole numbers would lose the part below a cell: x = 64
        // gives 64 * 240 / 128 = 120, while dividing first would give 0.
        rove.Rect = QRect(window.x * CELL / UNITS, window.y * CELL / UNITS, window.width * CELL / UNITS,
                          window.height * CELL / UNITS);
        CreateMonitorInfo(rove);
    }
    return true;
}

// Converts a window from the device's coordinate space to the size the screen has on the wall.
// With a space 1920 wide and a screen 480 wide, x = 960 becomes 240. The result counts from the
// screen's own corner, as the position of screenRect is not added.
bool CScreenBuilder::ScaledRoveRect(const QDR_ROVE_WINDOW& window, const QRect& screenRect, QRect& out)
{
    // A device that reports no coordinate space gives nothing to scale by.
    if (window.open == 0 || window.inputIdx == 0 || window.screenWidth == 0 || window.screenHeight == 0)
        return false;
    const int iW = screenRect.width();
    const int iH = screenRect.height();
    out = QRect(window.x * iW / window.screenWidth, window.y * iH / window.screenHeight,
                window.width * iW / window.screenWidth, window.height * iH / window.screenHeight);
    return true;
}

bool CScreenBuilder::FrameRefresh()
{
    // Without a cell widget there is no wall to refresh; the screen configuration's wall is not the frame's.
    const IMonitorWidgetSink* pSink = IMonitorWidgetSink::GetSink();
    const int iViewMode = pSink != nullptr ? pSink->GetCellViewMode() : -1;
    if (iViewMode < 0)
        return false;
    // View mode 0 gets no signal but still counts as success; only a missing sink or a negative
    // mode gives false.
    if (iViewMode != 0)
        emit CWallFrameSignals::Instance().RefreshFrame();
    return true;
}

// The video wall is the background that was listed first; -1 means there is none, which callers
// must test before they use it as a key.
int CScreenBuilder::VideoWallBackGround()
{
    std::vector<tagScreenBackGroundData> vecWalls;
    Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->GetAllBackGrounds(vecWalls);
    return vecWalls.empty() ? -1 : vecWalls.front().LSH;
}

// Runs the three steps in a row: prepare the read, carry it out, and build from it. For a decoder
// that is not a video-wall controller the first step gives nothing, and the last one works from
// the join records instead.
bool CScreenBuilder::RestoreDecoderBigScreens(int iDecoderLsh, int /*iUnused*/)
{
    std::optional<tagDecoderScreenJob> read = PrepareDecoderScreenRead(iDecoderLsh);
    if (read)
        BigScreenCtrl::RunDecoderBigScreenInfo(*read);
    return RestoreDecoderBigScreensFrom(iDecoderLsh, read);
}

std::optional<tagDecoderScreenJob> CScreenBuilder::PrepareDecoderScreenRead(int iDecoderLsh)
{
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh);
    // An empty result is no error: it says there is nothing to read from this device or nowhere to
    // put it. The decoder must be logged in, of sub-system type 706, and a wall must be listed.
    if (StreamTree() == nullptr || hDecoder.IsEmpty() || hDecoder->GetUserID() < 0 ||
        hDecoder->GetDecoderData()->SubSysType != 706 || VideoWallBackGround() == -1)
        return std::nullopt;
    return Vexmira::CSingleton<BigScreenCtrl>::GetInstance()->PrepareDecoderBigScreenInfo(iDecoderLsh);
}

// Builds the wall side from the finished read. The result is that of FrameRefresh once the decoder
// is found and logged in, so a screen that was skipped does not show in it.
bool CScreenBuilder::RestoreDecoderBigScreensFrom(int iDecoderLsh,
                                                  const std::optional<tagDecoderScreenJob>& read)
{
    if (StreamTree() == nullptr)
        return false;
    // Looked up again, since the decoder may have been removed or logged out while the read was
    // running.
    const CHandle<CDecoder> hDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh);
    if (hDecoder.IsEmpty() || hDecoder->GetUserID() < 0)
        return false;
    CBigScreenMgr_Base* pScreens = hDecoder->GetBigScreenMgr();
    // The video-wall controllers lay their outputs and windows out on the first wall.
    if (hDecoder->GetDecoderData()->SubSysType == 706)
    {
        const int iWall = VideoWallBackGround();
        // Without a wall or a read the windows are left out, but the frame is still refreshed.
        if (iWall != -1 && read)
            RestoreVideoWallWindows(iWall, iDecoderLsh, *read);
    }
    else if (pScreens != nullptr)
    {
        std::vector<tagJoinScreenData> vecEntries;
        // The entries are fetched into a vector of their own, so the in-use flags can be changed
        // through the manager during the loop.
        pScreens->GetJoinScreens(vecEntries);
        for (const tagJoinScreenData& entry : vecEntries)
        {
            if (!entry.InUse)
                continue;
            // The flag is cleared first and set again only after the screen is made, so every
            // early continue below leaves the screen marked as not in use.
            pScreens->SetJoinScreenInUse(entry.ScreenNo, false);
            tagBigScreenInfoData placed;
            // The device knows the screen but not its place on the wall; background and position
            // come from the stored row.
            if (!pScreens->FindBigScreen(entry.ScreenNo, placed))
                continue;
            tagMonitorCreateData request;
            request.OwnerKey = placed.BackGroundLsh;
            request.MonitorType = 7;
            // XPos holds the row and YPos the column, here as well as in the stored outputs and
            // screen controls.
            request.Row = placed.XPos;
            request.Column = placed.YPos;
            request.Param1 = iDecoderLsh;
            request.Param2 = entry.ScreenNo;
            request.Param3 = entry.MainOutput;
            request.Param4 = entry.MainValue;
            // All members belong to this one decoder, so the slot in each record is ignored.
            if (!FillJoinRequest(
                    entry, [&](int) { return iDecoderLsh; }, request))
                continue;
            if (CreateMonitorInfo(request).id == -1)
                continue;
            pScreens->SetJoinScreenInUse(entry.ScreenNo, true);
        }
    }
    return FrameRefresh();
}

// Restores the big screens of a matrix in the same way, with two differences: members may sit on
// several boards, each found by its slot, and screens not in use go to the tree.
bool CScreenBuilder::RestoreMatrixBigScreens(int iMatrixKey, int /*iUnused*/)
{
    IMatrixScreenTree* pTree = StreamTree();
    if (pTree == nullptr)
        return false;
    CHandle<CMatrixDev> hMatrix;
    if (!Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(iMatrixKey, hMatrix) || hMatrix.IsEmpty())
        return false;
    CBigScreenMgr_Base* pScreens = hMatrix->GetBigScreenMgr();
    // No screens to restore, yet the frame may still need its refresh.
    if (pScreens == nullptr)
        return FrameRefresh();
    const auto boardOfSlot = [&](int iSlot)
    {
        CHandle<CDecoder> hBoard;
        // An empty slot gives -1, which serves both the main-slot test in the loop and the member
        // search in FillJoinRequest.
        if (!Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderBySlot(iMatrixKey, iSlot, hBoard) ||
            hBoard.IsEmpty())
            return -1;
        return hBoard->GetDecoderData()->LSH;
    };
    std::vector<tagJoinScreenData> vecEntries;
    pScreens->GetJoinScreens(vecEntries);
    for (const tagJoinScreenData& entry : vecEntries)
    {
        // A screen the wall does not show is offered in the tree instead.
        if (!entry.InUse)
        {
            pTree->ListMatrixBigScreen(iMatrixKey, entry.ScreenNo, Printed("Screen(%d)", entry.ScreenNo + 1));
            continue;
        }
        // Without the decoder in its main slot the screen is left as the device has it.
        if (boardOfSlot(JoinRecord(entry).mainSlot) == -1)
            continue;
        // Cleared only after the main-slot test, so a screen whose main board is absent keeps its
        // flag. From here on the flag returns only when the screen has been made.
        pScreens->SetJoinScreenInUse(entry.ScreenNo, false);
        tagBigScreenInfoData placed;
        if (!pScreens->FindBigScreen(entry.ScreenNo, placed))
            continue;
        tagMonitorCreateData request;
        request.OwnerKey = placed.BackGroundLsh;
        // Type 2 makes CreateScreenMonitor store Param1 as the owning matrix and not as a decoder.
        request.MonitorType = 2;
        request.Row = placed.XPos;
        request.Column = placed.YPos;
        request.Param1 = iMatrixKey;
        request.Param2 = entry.ScreenNo;
        request.Param3 = entry.MainOutput;
        request.Param4 = entry.MainValue;
        if (!FillJoinRequest(entry, boardOfSlot, request))
            continue;
        const MONITORINFO_ID id = CreateMonitorInfo(request);
        if (id.id == -1)
            continue;
        // The binding must come before the rove windows, which copy decoder, output and slot from
        // this screen when they are made.
        BindMatrixScreen(id, iMatrixKey, JoinRecord(entry).mainSlot, entry.MainOutput);
        CreateMatrixRoveMonitors(placed.BackGroundLsh, id);
        pScreens->SetJoinScreenInUse(entry.ScreenNo, true);
    }
    return FrameRefresh();
}

// Ties a matrix big screen to its main board and, when the board has it, to the main output.
// CreateScreenMonitor looks up an output for type 7 only, so a type 2 screen gets its board here.
void CScreenBuilder::BindMatrixScreen(const MONITORINFO_ID& id, int iMatrixKey, int iMainSlot,
                                      int iMainOutput)
{
    const auto pScreen = BuilderMonitors().GetMonitorInfo(id);
    CHandle<CDecoder> hBoard;
    if (pScreen == nullptr ||
        !Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderBySlot(iMatrixKey, iMainSlot, hBoard) ||
        hBoard.IsEmpty())
        return;
    const tagDecoderData board = *hBoard->GetDecoderData();
    CHandle<CDecOutput> hOutput;
    int iOutputNo = -1;
    // Read beforehand so that the fallback below can write the screen's present number back
    // unchanged.
    pScreen->GetOutputNo(&iOutputNo);
    // Without the output the screen still knows its main board.
    if (!hBoard->GetOutputByNo(iMainOutput, hOutput) || hOutput.IsEmpty())
    {
        // An output key of -1 marks that only the board is known; the name stays the plain screen
        // number.
        pScreen->SetOutput(board.LSH, iOutputNo, -1, board.SlotNum);
        return;
    }
    const tagDecoderOutputData output = *hOutput->GetOutputData();
    int iScreenNo = -1;
    // The id must name a main screen: a reference cast throws std::bad_cast on any other kind.
    dynamic_cast<const MainMonitorInfo&>(*pScreen).GetScreenNo(&iScreenNo);
    pScreen->SetOutput(output.DecoderLSH, output.OutputNo, output.LSH, board.SlotNum);
    pScreen->SetName(
        (Printed("Screen(%d)-", iScreenNo + 1) +
         WallCellName(TextOf(board.Name, sizeof(board.Name)), TextOf(output.Name, sizeof(output.Name))))
            .c_str());
    // The widget was made together with the screen, before this name and output were set, so it
    // has to be told.
    if (IMonitorWidgetSink* pSink = IMonitorWidgetSink::GetSink())
        pSink->RefreshMonitorWidget(id);
}

// Makes a rove window of a screen-control screen. Its rectangle comes from the parent's widget and
// not from the request, so it needs a sink and a selected area.
MONITORINFO_ID CScreenBuilder::CreateSCtrlRoveMonitor(const tagMonitorCreateData& request)
{
    // The window stands on the sub-window selected in its parent's widget; no number is drawn without it.
    QRect rect;
    const IMonitorWidgetSink* pSink = IMonitorWidgetSink::GetSink();
    if (pSink == nullptr || !pSink->GetSelectedAreaRect(request.ParentId, rect))
        return {};
    auto& mgr = BuilderMonitors();
    tagMonitorData data;
    data.MonitorType = 6;
    data.BackGroundLsh = request.OwnerKey;
    data.Rect = rect;
    data.SCtrlValues = {request.Param1, request.Param2, request.Param3};
    const MONITORINFO_ID id{CMonitorInfoMgr::NewId(), 6};
    data.Id = id;
    const auto pInfo = CMonitorInfoMgr::MakeWithRecord(data);
    pInfo->SetName(TextOf(request.Name, sizeof(request.Name)).c_str());
    if (!mgr.Add(*pInfo))
        return {};
    MakeWidget(id);
    // Linked last, when the window is registered; a window the manager refused never reaches the
    // parent.
    pInfo->SetParentID(request.ParentId);
    return id;
}

// FromBytes is given a bare pointer without a length, so the two sizes are held equal when
// compiling.
static_assert(sizeof(QDR_ROVE_WINDOW) == tagRoveBlock::SIZE);

void CScreenBuilder::KeepRoveBlock(const MONITORINFO_ID& id, const QDR_ROVE_WINDOW& window)
{
    // An id without a rove window gives null and nothing is kept, so the result of
    // CreateMonitorInfo can be passed in without a test.
    if (const auto pRove = BuilderMonitors().GetRoveMonitorInfo(id))
        pRove->SetRoveBlock(tagRoveBlock::FromBytes(&window));
}

// Makes one rove window. Under a matrix screen it takes over the parent's output data; otherwise
// decoder and window number come from the request.
MONITORINFO_ID CScreenBuilder::CreateRoveMonitor(const tagMonitorCreateData& request)
{
    auto& mgr = BuilderMonitors();
    tagMonitorData data;
    data.MonitorType = 4;
    data.BackGroundLsh = request.OwnerKey;
    data.Rect = request.Rect;
    data.InputIdx = request.Param1;
    data.LayerNo = request.Param2;
    data.WndNo = request.Param3;
    data.DecoderLsh = request.Param4;
    int iNameNumber = request.Param3;
    if (request.ParentId.type == 2)
    {
        tagMonitorData parent;
        const auto pParent = mgr.GetMonitorInfo(request.ParentId);
        // If the parent cannot be read, the values of the request stay in place and the window is
        // still made.
        if (pParent != nullptr && pParent->CopyData(parent))
        {
            data.DecoderLsh = parent.DecoderLsh;
            data.OutputLsh = parent.OutputLsh;
            data.OutputNo = parent.OutputNo;
            data.SlotNo = parent.SlotNo;
            data.OwnerLsh = parent.OwnerLsh;
            data.ScreenNo = parent.ScreenNo;
        }
        // Under a matrix screen the name carries the input, elsewhere the window number: input 12
        // gives Signal-12.
        iNameNumber = request.Param1;
    }
    const MONITORINFO_ID id{CMonitorInfoMgr::NewId(), 4};
    data.Id = id;
    const auto pInfo = CMonitorInfoMgr::MakeWithRecord(data);
    pInfo->SetName(Printed("Signal-%d", iNameNumber).c_str());
    if (!mgr.Add(*pInfo))
        return {};
    MakeWidget(id);
    // The parent lists the window among its children when the manager knows it.
    pInfo->SetParentID(request.ParentId);
    return id;
}

// Lists a new background and fills it with one normal monitor per cell. Null means that nothing
// was listed and no monitor was made. The returned object belongs to the manager, so the caller
// must not delete it.
CScreenBackGround* CScreenBuilder::BuildNewBackGround(const tagScreenBackGroundData& rec)
{
    // Checked first, since the size decides how many monitors the loops below create.
    if (!rec.HasAllowedSize())
    {
        qCWarning(lcWallux,
                  "[Wallux][CScreenBuilder]background %d of %d x %d cells left out: 1 to %d by 1 to %d",
                  rec.LSH, rec.RowNum, rec.ColumnNum, tagScreenBackGroundData::MAX_ROWS,
                  tagScreenBackGroundData::MAX_COLUMNS);
        return nullptr;
    }
    // Held here until the manager has accepted it. When it is refused it is destroyed on return,
    // and as it was never marked as listed, its destructor leaves the monitors of that key alone.
    auto pBackGround = std::make_unique<CScreenBackGround>(rec);
    // Refused: nobody owns the object, and monitors built for it would stand on the listed background of
    // the same key.
    if (!Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->AddBackGround(pBackGround.get()))
        return nullptr;
    CScreenBackGround* pListed = pBackGround.release();
    // Row by row is a must: GetMonitorBlock and GetJoinMonitors work out a cell from its place in
    // id order. With 3 columns the cell in row 1, column 2 has to be at index 1 * 3 + 2 = 5.
    for (int iRow = 0; iRow < rec.RowNum; ++iRow)
    {
        for (int iColumn = 0; iColumn < rec.ColumnNum; ++iColumn)
        {
            tagMonitorCreateData request;
            request.OwnerKey = rec.LSH;
            request.RowColumn = {1, 1};
            request.Row = iRow;
            request.Column = iColumn;
            CreateMonitorInfo(request);
        }
    }
    return pListed;
}

CScreenBackGround* CScreenBuilder::BuildStoredBackGround(const tagScreenBackGroundData& rec)
{
    CScreenBackGround* pBackGround = BuildNewBackGround(rec);
    if (pBackGround != nullptr)
    {
        // The outputs are bound before the screen-control screens are laid over the cells. Both
        // steps look the background up by key, so it has to be listed by then.
        BuildNormalMonitors(rec.LSH);
        BuildScreenCtrlMonitors(rec.LSH);
    }
    return pBackGround;
}

const tagDecoderOutputData* CScreenBuilder::FindCellOutput(
    const std::vector<tagDecoderOutputData>& vecOutputs, int iRow, int iColumn)
{
    for (const tagDecoderOutputData& output : vecOutputs)
    {
        // The first match wins, so the order of the vector sets the priority. The pointer leads
        // into that vector and is good only as long as it is unchanged.
        if (output.XPos == iRow && output.YPos == iColumn)
            return &output;
    }
    return nullptr;
}

// Makes the stored screen-control screens of a background from cells that are already there. A
// control that does not fit is logged and skipped, and the others are still made.
bool CScreenBuilder::BuildScreenCtrlMonitors(int iBackGroundLsh)
{
    auto& backGrounds = *Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance();
    tagScreenBackGroundData rec;
    if (!backGrounds.FindBackGround(iBackGroundLsh, rec))
        return false;
    std::vector<tagScreenCtrlData> vecCtrls;
    CScreenCtrlDataProcess::SelectByBackGround(vecCtrls, iBackGroundLsh);
    for (const tagScreenCtrlData& ctrl : vecCtrls)
    {
        // The block must lie inside the grid: with 4 rows and a block of 3, XPos may be at most 4
        // - 3 = 1. GetMonitorBlock comes last in the test, so it is asked only for a block that
        // fits and would not be cut short at the edge.
        tagMonitorCreateData request;
        request.OwnerKey = iBackGroundLsh;
        request.MonitorType = 5;
        request.RowColumn = {ctrl.RowNum, ctrl.ColumnNum};
        const std::string strName = TextOf(ctrl.Name, sizeof(ctrl.Name));
        // A name longer than the request's field is cut, and the text is always terminated.
        std::snprintf(request.Name, sizeof(request.Name), "%s", strName.c_str());
        // A block outside the grid or with cells missing is left out. Compared without sums: stored
        // values may be anything.
        if (ctrl.XPos < 0 || ctrl.YPos < 0 || ctrl.RowNum < 1 || ctrl.ColumnNum < 1 ||
            ctrl.XPos > rec.RowNum - ctrl.RowNum || ctrl.YPos > rec.ColumnNum - ctrl.ColumnNum ||
            !backGrounds.GetMonitorBlock(iBackGroundLsh, ctrl.XPos, ctrl.YPos, ctrl.RowNum, ctrl.ColumnNum,
                                         request.Members, 1))
        {
            qCWarning(lcWallux, "[Wallux][CScreenBuilder]screen control %d at %d,%d of %d x %d left out",
                      ctrl.LSH, ctrl.XPos, ctrl.YPos, ctrl.RowNum, ctrl.ColumnNum);
            continue;
        }
        request.Row = ctrl.XPos;
        request.Column = ctrl.YPos;
        request.Param1 = ctrl.LSH;
        request.Param2 = ctrl.CtrlType;
        CreateMonitorInfo(request);
    }
    return true;
}

// Binds the stored outputs of a background to its cells. Cells without an output, or whose decoder
// is not found, stay unbound.
bool CScreenBuilder::BuildNormalMonitors(int iBackGroundLsh)
{
    tagScreenBackGroundData rec;
    if (!Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->FindBackGround(iBackGroundLsh, rec))
        return false;
    // Single outputs come first, so that one of them wins a cell a joined output shares.
    std::vector<tagDecoderOutputData> vecOutputs;
    // The types are read in this order and joined end to end, and FindCellOutput takes the first
    // match, so type 1 goes before 7 and 7 before 3.
    for (const int iScreenType : {1, 7, 3})
    {
        std::vector<tagDecoderOutputData> vecOfType;
        CDecoderOutputDataProcess::SelectByBackGround(vecOfType, iBackGroundLsh, iScreenType);
        vecOutputs.insert(vecOutputs.end(), vecOfType.begin(), vecOfType.end());
    }
    auto& mgr = BuilderMonitors();
    auto& decoders = *Vexmira::CSingleton<CDecoderMgr>::GetInstance();
    for (int iRow = 0; iRow < rec.RowNum; ++iRow)
    {
        for (int iColumn = 0; iColumn < rec.ColumnNum; ++iColumn)
        {
            std::vector<MONITORINFO_ID> vecIds;
            const tagDecoderOutputData* pOutput = FindCellOutput(vecOutputs, iRow, iColumn);
            // Only a cell that is still a normal monitor is bound; one without a stored output is
            // not even looked up.
            if (pOutput == nullptr || !mgr.FindMonitorsAt(iBackGroundLsh, iRow, iColumn, vecIds, 1))
                continue;
            const auto pCell = mgr.GetMonitorInfo(vecIds.front());
            CHandle<CDecoder> hDecoder = decoders.FindDecoderByLsh(pOutput->DecoderLSH);
            if (pCell == nullptr || hDecoder.IsEmpty())
                continue;
            const tagDecoderData decoder = *hDecoder->GetDecoderData();
            // The video-wall controllers lay out their own outputs.
            if (decoder.SubSysType == 706)
                continue;
            BindCell(*pCell, decoder, *pOutput);
        }
    }
    return true;
}

} // namespace Wallux
