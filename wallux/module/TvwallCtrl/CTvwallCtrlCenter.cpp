/*
 * Carries out operator commands on a video wall: dividing cells into windows, releasing them,
 * joining big screens, moving rove windows, and binding decoder outputs to screen cells. Most
 * device work is split into three steps: a Prepare method checks rights and reads the model into a
 * job, a Run method does the device calls from that job, and a Finish method writes the outcome
 * back to the model. The steps must run in that order, and Finish looks its objects up again,
 * because the model may change while the device is asked. Some entry points, such as
 * SetWindowDivide and BindScreenCell, run all steps in one call. Monitor infos, decoders, matrices
 * and error codes live in shared singletons, so a change made here is seen by each other user of
 * them.
 */
#include "CTvwallCtrlCenter.h"

#include "BigScreenCtrl.h"
#include "CTvwallCtrl.h"
#include "IMonitorWidgetSink.h"
#include "module/CWallRights.h"
#include "module/DecRc/DECRCCDecoderFactory.h"
#include "module/DecRc/DECRCCDecoderMgr.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"

#include "DataProcess/FixedText.h"
#include "Public/CSingleton.h"

#include <algorithm>
#include <cstring>

namespace Wallux
{

namespace
{

CMonitorInfoMgr& CcMonitors()
{
    return *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
}

CTvwallCtrl& CcWall()
{
    return *Vexmira::CSingleton<CTvwallCtrl>::GetInstance();
}

BigScreenCtrl& CcBigScreens()
{
    return *Vexmira::CSingleton<BigScreenCtrl>::GetInstance();
}

CDecoderMgr& CcDecoders()
{
    return *Vexmira::CSingleton<CDecoderMgr>::GetInstance();
}

// May return null when no sink is set, so callers test the pointer before using it.
IMonitorWidgetSink* CcWidgets()
{
    return IMonitorWidgetSink::GetSink();
}

void CcRemoveWidget(const MONITORINFO_ID& id)
{
    if (IMonitorWidgetSink* pSink = CcWidgets())
        pSink->RemoveMonitorWidget(id);
}

// The resolution chain: the monitor's decoder and output.
struct tagChain
{
    // Owns the info object. The numbers below are read from it, and -1 stands for not bound.
    std::unique_ptr<MonitorInfo_Base> Info;
    int DecoderLsh = -1;
    int OutputNo = -1;
    // Both handles may stay empty even when CcResolve succeeds, so whoever needs the objects has
    // to pin them and check.
    CHandle<CDecoder> Decoder;
    CHandle<CDecOutput> Output;
};

// Follows a monitor to its decoder and output. True means that the monitor exists and carries a
// decoder key and output number of zero or more; it does not promise that the decoder or output
// still exists. Callers that must tell a missing monitor from an unbound one look the info up
// themselves first, since both give false here.
bool CcResolve(const MONITORINFO_ID& id, tagChain& chain)
{
    chain.Info = CcMonitors().GetMonitorInfo(id);
    if (chain.Info == nullptr)
        return false;
    chain.Info->GetDecoderLsh(&chain.DecoderLsh);
    chain.Info->GetOutputNo(&chain.OutputNo);
    if (chain.DecoderLsh < 0 || chain.OutputNo < 0)
        return false;
    chain.Decoder = CcDecoders().FindDecoderByLsh(chain.DecoderLsh);
    if (const auto pDecoder = chain.Decoder.TryPin())
        pDecoder->GetOutputByNo(chain.OutputNo, chain.Output);
    return true;
}

} // namespace

// Tests the screen management right when bScreen is true and the TV wall right otherwise. A
// refusal is recorded as ERR_RIGHT on the wall object, which is how callers that return a plain
// false pass on the reason.
bool CTvwallCtrlCenter::CheckRight(bool bScreen) const
{
    const CWallRights& rights = *Vexmira::CSingleton<CWallRights>::GetInstance();
    if (bScreen ? rights.HasScreenManageRight() : rights.HasTVWallRight())
        return true;
    CcWall().SetErrorCode(CTvwallCtrl::MODULE, 0, CTvwallCtrl::ERR_RIGHT);
    return false;
}

// A missing right gives false together with DIVIDE_OK in pCode, so the return value decides and
// the reason is in the wall's error code.
bool CTvwallCtrlCenter::SetWindowDivide(const MONITORINFO_ID& id, int iWndCount, int* pCode,
                                        int* pChannelCount)
{
    if (!CheckRight(false))
    {
        if (pCode != nullptr)
            *pCode = DIVIDE_OK;
        return false;
    }
    return DivideWindows(id, iWndCount, pCode, pChannelCount);
}

// Runs the three divide steps in one call, so the caller waits for the device. It makes no right
// check of its own; SetWindowDivide does that before coming here.
bool CTvwallCtrlCenter::DivideWindows(const MONITORINFO_ID& id, int iWndCount, int* pCode, int* pChannelCount)
{
    std::optional<tagDivideJob> job = PrepareDivideJob(id, iWndCount, pCode);
    if (!job)
        return false;
    RunDivide(*job);
    return FinishDivide(*job, pCode, pChannelCount);
}

// First half of a divide whose device reading is done apart from the model: the result goes
// through RunDivideRead and then into PrepareDivide as pRead. An empty result covers a missing
// right, an unbound monitor and a decoder without a resource object alike.
std::optional<tagDivideRead> CTvwallCtrlCenter::PrepareDivideRead(const MONITORINFO_ID& id)
{
    tagChain chain;
    if (!CheckRight(false) || !CcResolve(id, chain))
        return std::nullopt;
    return DivideReadOf(chain.Decoder, chain.DecoderLsh);
}

// Collects what RunDivideRead needs, so that the reading itself does not have to search the
// resource managers.
std::optional<tagDivideRead> CTvwallCtrlCenter::DivideReadOf(const CHandle<CDecoder>& hDecoder,
                                                             int iDecoderLsh)
{
    DECRCCDecoder* pRc = nullptr;
    if (!DECRCCDecoderMgr::GetInstance().FindDecoderRc(iDecoderLsh, pRc) || pRc == nullptr)
        return std::nullopt;
    tagDivideRead read;
    read.Decoder = hDecoder;
    read.Displays = pRc->DeviceDisplays();
    read.Read.DecoderLsh = iDecoderLsh;
    DECRCCMatrix* pMatrixRc = nullptr;
    // The order of the conditions matters: the matrix handle is filled by the last one, so it is
    // set only for a decoder that names a matrix which also has a resource object. RunDivideRead
    // takes a non-empty handle as the request to read the matrix.
    if (pRc->GetMatrixLsh() > 0 &&
        DECRCCDecoderMgr::GetInstance().FindMatrixRc(pRc->GetMatrixLsh(), pMatrixRc) &&
        pMatrixRc != nullptr &&
        Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(pRc->GetMatrixLsh(), read.Matrix))
        read.KnownMatrixUser = pMatrixRc->GetUserID();
    return read;
}

// Does the device calls of the read step and leaves the results in the same object. If the decoder
// is gone or refuses the login, read.Read keeps just the decoder key; the matrix is read
// regardless of that outcome.
void CTvwallCtrlCenter::RunDivideRead(tagDivideRead& read)
{
    const auto pDecoder = read.Decoder.TryPin();
    if (pDecoder && pDecoder->Login())
    {
        // ReadDisplays returns a whole new record, which would lose the decoder key set by
        // DivideReadOf, so the key is saved and put back.
        const int32_t iDecoderLsh = read.Read.DecoderLsh;
        read.Read = CRcDeviceStandIn::ReadDisplays(pDecoder->GetUserID(), read.Displays);
        read.Read.DecoderLsh = iDecoderLsh;
    }
    if (!read.Matrix.IsEmpty())
        read.MatrixRead = DECRCCMatrix::ReadForJoin(read.Matrix, read.KnownMatrixUser);
}

// Right-checked entry to PrepareDivideFrom. As in SetWindowDivide, a missing right leaves
// DIVIDE_OK in pCode.
std::optional<tagDivideJob> CTvwallCtrlCenter::PrepareDivide(const MONITORINFO_ID& id, int iWndCount,
                                                             int* pCode, const tagDivideRead* pRead)
{
    if (!CheckRight(false))
    {
        if (pCode != nullptr)
            *pCode = DIVIDE_OK;
        return std::nullopt;
    }
    return PrepareDivideFrom(id, iWndCount, pCode, pRead);
}

// Prepares a divide from data already read, or by the direct path when pRead is null. It checks no
// right, because the bind path has already checked the screen management right and must not need
// the TV wall right as well.
std::optional<tagDivideJob> CTvwallCtrlCenter::PrepareDivideFrom(const MONITORINFO_ID& id, int iWndCount,
                                                                 int* pCode, const tagDivideRead* pRead)
{
    if (pRead == nullptr)
        return PrepareDivideJob(id, iWndCount, pCode);
    // The object is not passed to PrepareDivideJob; it takes effect by being alive during that
    // call and gathers the window clears the allocation asks for. It must therefore be created
    // before the call and outlive it until TakeClears.
    CRcDeviceStandIn standIn(pRead->Read);
    // A board's matrix is refreshed from what the worker read: it is not logged in or read here.
    DECRCCMatrix* pMatrixRc = nullptr;
    // Declared outside the condition so that, once filled, it lives until PrepareDivideJob has
    // returned. Moving it into the if block would end it too early.
    std::optional<DECRCCMatrix::CReadStandIn> matrixStandIn;
    const auto pMatrix = pRead->Matrix.TryPin();
    if (pRead->MatrixRead && pMatrix &&
        DECRCCDecoderMgr::GetInstance().FindMatrixRc(pMatrix->GetKey(), pMatrixRc) && pMatrixRc != nullptr)
        matrixStandIn.emplace(*pMatrixRc, *pRead->MatrixRead);
    std::optional<tagDivideJob> job = PrepareDivideJob(id, iWndCount, pCode);
    // The clears travel in the job and are sent by RunDivide, so this step itself sends none of
    // them.
    if (job)
        job->Clears = standIn.TakeClears();
    return job;
}

// Sends the collected clears first and the output configuration after them. When a clear fails the
// configuration is not sent, and the error stays in the job for FinishDivide to report.
void CTvwallCtrlCenter::RunDivide(tagDivideJob& job)
{
    if (!job.Clears.empty())
    {
        const int iError = CRcDeviceStandIn::SendClears(job.Clears);
        if (iError != RC_ERR_NONE)
        {
            job.ClearError = iError;
            return;
        }
    }
    if (job.Config)
        CTvwallCtrl::RunOutputConfig(*job.Config);
}

// Allocates decoding channels for the monitor and builds the output configuration. Each refusal
// writes its own code; on success pCode is left as it was, and FinishDivide writes the final one.
std::optional<tagDivideJob> CTvwallCtrlCenter::PrepareDivideJob(const MONITORINFO_ID& id, int iWndCount,
                                                                int* pCode)
{
    const auto refused = [&](int iRefusal) -> std::optional<tagDivideJob>
    {
        if (pCode != nullptr)
            *pCode = iRefusal;
        return std::nullopt;
    };
    if (id.id == -1)
        return refused(DIVIDE_NO_ID);
    tagChain chain;
    // Looked up ahead of CcResolve so that a monitor that does not exist gives DIVIDE_NO_INFO,
    // while one without a decoder or output gives DIVIDE_NOT_BOUND.
    chain.Info = CcMonitors().GetMonitorInfo(id);
    if (chain.Info == nullptr)
        return refused(DIVIDE_NO_INFO);
    if (!CcResolve(id, chain))
        return refused(DIVIDE_NOT_BOUND);
    DECRCCDecoder* pRc = nullptr;
    if (!DECRCCDecoderMgr::GetInstance().FindDecoderRc(chain.DecoderLsh, pRc) || pRc == nullptr)
        return refused(DIVIDE_NO_RESOURCE);
    const auto pDecoder = chain.Decoder.TryPin();
    // An object that is already gone is refused with DIVIDE_OK, so callers have to judge by the
    // empty result and not by the code.
    if (!pDecoder || !chain.Output.TryPin())
        return refused(DIVIDE_OK);
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    tagDivideJob job;
    job.Monitor = id;
    job.WndCount = iWndCount;
    // This subsystem type bypasses the channel allocation: the job counts one channel whatever
    // iWndCount is, and the output is set up through a wall position instead.
    if (rec.SubSysType == 706)
    {
        job.Channels = 1;
        job.Config = CcWall().PrepareWallPosConfig(id, chain.Decoder, chain.OutputNo, true);
        if (!job.Config)
            return refused(DIVIDE_CONFIG_FAILED);
    }
    else
    {
        std::vector<tagSlotChannel> vecChannels;
        RcEntry conflict;
        // The number of channels handed out, not the number of windows asked for, becomes
        // job.Channels and later the count of enabled windows. On failure the code comes from the
        // last resource error.
        if (!pRc->AllocRcForDisplay(chain.OutputNo, iWndCount, vecChannels, conflict))
            return refused(GetLastRcError());
        job.Channels = static_cast<int>(vecChannels.size());
        // For type 20 the channels are allocated but no configuration is prepared. RunDivide and
        // FinishDivide both skip an empty Config, so the divide then rests on the model update
        // alone.
        if (rec.SubSysType != 20)
        {
            job.Config = CcWall().PrepareOutputConfig(chain.Decoder, chain.OutputNo, vecChannels, iWndCount);
            if (!job.Config)
                return refused(DIVIDE_CONFIG_FAILED);
        }
    }
    return job;
}

// Reports errors in the order the steps ran: failed clears, failed configuration, then a monitor
// that has gone. The output object is changed only after all of these have passed, and
// pChannelCount is written only on success.
bool CTvwallCtrlCenter::FinishDivide(const tagDivideJob& job, int* pCode, int* pChannelCount)
{
    int iCode = DIVIDE_OK;
    // Takes iCode by reference, so the comma expressions below must set iCode before they call it:
    // the code assigned on the left is the one written to pCode.
    const auto done = [&](bool bResult)
    {
        if (pCode != nullptr)
            *pCode = iCode;
        return bResult;
    };
    if (job.ClearError != 0)
        return iCode = job.ClearError, done(false);
    if (job.Config && !CcWall().FinishOutputConfig(*job.Config))
        return iCode = DIVIDE_CONFIG_FAILED, done(false);
    // The monitor may have gone while the device was asked.
    tagChain chain;
    if (!CcResolve(job.Monitor, chain))
        return iCode = DIVIDE_NO_INFO, done(false);
    const auto pOutput = chain.Output.TryPin();
    // Here iCode is still DIVIDE_OK, so an output that has gone shows up only in the false result.
    if (!pOutput)
        return done(false);
    int iBackGround = -1;
    int iRow = -1;
    int iColumn = -1;
    // The position is read now and not in the prepare step, so a cell that was swapped meanwhile
    // gives its current background, row and column.
    chain.Info->GetBackGroundLsh(&iBackGround);
    chain.Info->GetRow(&iRow);
    chain.Info->GetColumn(&iColumn);
    pOutput->SetBackGroundPos(iBackGround, iRow, iColumn);
    pOutput->SetDivideType(job.WndCount);
    pOutput->SetScreenType(1);
    pOutput->SetEnableWnd(job.Channels);
    if (pChannelCount != nullptr)
        *pChannelCount = job.Channels;
    return done(true);
}

bool CTvwallCtrlCenter::ReleaseMonitor(const MONITORINFO_ID& id)
{
    return id.id != -1 && CheckRight(false) && Release(id);
}

// Releases a monitor in one blocking call without checking rights, which is left to ReleaseMonitor
// and ReleaseScreenCell. A matrix screen may need a second round to the device, for the output
// that fed the join; the outcome of that round does not change the result.
bool CTvwallCtrlCenter::Release(const MONITORINFO_ID& id)
{
    tagReleaseJob job = PrepareReleaseJob(id);
    RunRelease(job);
    std::optional<tagOutputConfigJob> mainOutput;
    const bool bResult = FinishRelease(job, &mainOutput);
    if (mainOutput)
    {
        CTvwallCtrl::RunOutputConfig(*mainOutput);
        CcWall().FinishOutputConfig(*mainOutput);
    }
    return bResult;
}

// An empty result means a refusal. A job that is returned has already taken the monitor off the
// model, so it still has to be run and finished for the device to follow.
std::optional<tagReleaseJob> CTvwallCtrlCenter::PrepareRelease(const MONITORINFO_ID& id)
{
    if (id.id == -1 || !CheckRight(false))
        return std::nullopt;
    return PrepareReleaseJob(id);
}

// Builds the device part of a release and then removes the monitor from the model. The order is
// essential: the type-specific step reads the bindings, owner and children that RemoveMonitor
// wipes out. FinishRelease therefore works from the values saved in the job.
tagReleaseJob CTvwallCtrlCenter::PrepareReleaseJob(const MONITORINFO_ID& id)
{
    tagReleaseJob job;
    job.Monitor = id;
    switch (id.type)
    {
    case 1:
        PrepareCellRelease(id, job);
        break;
    case 2:
        PrepareMatrixScreenRelease(id, job);
        break;
    case 4:
        if (std::optional<tagDecWindowJob> rove = CcBigScreens().PrepareRoveClose_Decoder(id))
            job.Roves.push_back(std::move(*rove));
        break;
    case 7:
        PrepareDecoderScreenRelease(id, job);
        break;
    default:
        break;
    }
    RemoveMonitor(id);
    return job;
}

// Leaves job.Output empty when the cell is unbound or its decoder is unknown; FinishRelease then
// returns false for the cell.
void CTvwallCtrlCenter::PrepareCellRelease(const MONITORINFO_ID& id, tagReleaseJob& job)
{
    tagChain chain;
    chain.Info = CcMonitors().GetMonitorInfo(id);
    DECRCCDecoder* pRc = nullptr;
    if (chain.Info == nullptr || !CcResolve(id, chain) ||
        !DECRCCDecoderMgr::GetInstance().FindDecoderRc(chain.DecoderLsh, pRc) || pRc == nullptr)
        return;
    const auto pDecoder = chain.Decoder.TryPin();
    if (!pDecoder)
        return;
    // Decides how FinishRelease judges the cell: when true, the result is whether the
    // configuration was written; when false, having prepared one is enough.
    job.OutputDecides = pDecoder->CopyDecoderData().SubSysType == 706;
    // Otherwise the model is released even when the device does not answer.
    job.Output = job.OutputDecides ? CcWall().PrepareWallPosConfig(id, chain.Decoder, chain.OutputNo, false)
                                   : CcWall().PrepareOutputConfig(chain.Decoder, chain.OutputNo, {}, 0);
}

// Keeps the owner and screen number in the job, since the screen's entry is gone by the time
// FinishRelease needs them. The joined cells go back to screen type 1, undoing the type 3 that
// FinishMatrixJoin gave them.
void CTvwallCtrlCenter::PrepareMatrixScreenRelease(const MONITORINFO_ID& id, tagReleaseJob& job)
{
    const auto pInfo = CcMonitors().GetMonitorInfo(id);
    // Points into the object that pInfo owns, so pInfo has to stay in scope for as long as pMain
    // is used. The cast gives null both for a missing monitor and for another kind of monitor.
    const auto* pMain = dynamic_cast<const MainMonitorInfo*>(pInfo.get());
    if (pMain == nullptr)
        return;
    pMain->GetOwnerLsh(&job.Owner);
    pMain->GetScreenNo(&job.ScreenNo);
    job.JoinClear = CcBigScreens().PrepareJoinClear(true, job.Owner, job.ScreenNo, 0);
    std::vector<MONITORINFO_ID> vecChildren;
    pMain->GetChildMonitors(vecChildren, 1);
    for (const MONITORINFO_ID& child : vecChildren)
        SetMonitorScreenType(child, 1);
}

void CTvwallCtrlCenter::PrepareDecoderScreenRelease(const MONITORINFO_ID& id, tagReleaseJob& job)
{
    const auto pInfo = CcMonitors().GetMonitorInfo(id);
    const auto* pMain = dynamic_cast<const CDecoderMainMonitorInfo*>(pInfo.get());
    if (pMain == nullptr)
        return;
    // Its rove windows close first, in the same round trip.
    std::vector<MONITORINFO_ID> vecRoves;
    // Child type 4 selects the rove windows; the joined cells are fetched further down with type
    // 1.
    pMain->GetChildMonitors(vecRoves, 4);
    for (const MONITORINFO_ID& rove : vecRoves)
    {
        // The close is prepared before the rove is removed, because it is built from the rove's id
        // while its info still exists. RemoveMonitor also takes the rove off its parent's child
        // list, which does not disturb this loop, as vecRoves was filled beforehand.
        if (std::optional<tagDecWindowJob> close = CcBigScreens().PrepareRoveClose_Decoder(rove))
            job.Roves.push_back(std::move(*close));
        RemoveMonitor(rove);
    }
    pMain->GetScreenNo(&job.ScreenNo);
    pMain->GetDecoderLsh(&job.Owner);
    // Without a screen number or decoder there is no join to clear. The rove closes gathered so
    // far stay in the job, but FinishRelease will return false for the screen.
    if (job.ScreenNo < 0 || job.Owner < 0)
        return;
    job.JoinClear = CcBigScreens().PrepareJoinClear(false, job.Owner, job.ScreenNo, 0);
    std::vector<MONITORINFO_ID> vecChildren;
    pMain->GetChildMonitors(vecChildren, 1);
    for (const MONITORINFO_ID& child : vecChildren)
        SetMonitorScreenType(child, 1);
}

// Closes rove windows first, then changes the output, then clears the join. Parts that the prepare
// step left empty are skipped, so one method serves each monitor type.
void CTvwallCtrlCenter::RunRelease(tagReleaseJob& job)
{
    for (tagDecWindowJob& rove : job.Roves)
        BigScreenCtrl::RunDecoderWindow(rove);
    if (job.Output)
        CTvwallCtrl::RunOutputConfig(*job.Output);
    if (job.JoinClear)
        BigScreenCtrl::RunJoinClear(*job.JoinClear);
}

// Writes the results of RunRelease to the model and works out the overall result by monitor type.
// pMainOutput may receive a further job, which the caller must run and finish; passing null leaves
// that step out.
bool CTvwallCtrlCenter::FinishRelease(const tagReleaseJob& job,
                                      std::optional<tagOutputConfigJob>* pMainOutput)
{
    bool bRovesClosed = true;
    // The call stands on the left of the && so that each window is finished even after an earlier
    // one has failed.
    for (const tagDecWindowJob& rove : job.Roves)
        bRovesClosed = CcBigScreens().FinishDecoderWindow(rove) && bRovesClosed;
    switch (job.Monitor.type)
    {
    case 1:
    {
        const bool bWritten = job.Output && CcWall().FinishOutputConfig(*job.Output);
        // No prepared output gives false. Otherwise the written result counts only if
        // OutputDecides is set; for other decoders a device that did not answer still gives true.
        return job.Output && (bWritten || !job.OutputDecides);
    }
    case 2:
    {
        // The entry goes even when the store fails: the wall no longer shows the screen.
        CHandle<CMatrixDev> hMatrix;
        Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(job.Owner, hMatrix);
        const auto pMatrix = hMatrix.TryPin();
        // If the join could not be read, or the matrix is gone, nothing more is changed here and
        // the result only tells whether a clear had been prepared.
        if (!job.JoinClear || !job.JoinClear->Read || !pMatrix)
            return job.JoinClear.has_value();
        // When the matrix does not choose the main slot itself, PrepareMatrixJoin picked a board
        // channel for it, and that output is now given back through a second job.
        if (pMatrix->IsBigScreenMainSlotAuto() == 0 && pMainOutput != nullptr)
            *pMainOutput = CcBigScreens().PrepareJoinMainOutput(job.Owner, job.JoinClear->MainSlot, 0, true);
        if (CBigScreenMgr_Base* pMgr = pMatrix->GetBigScreenMgr())
            pMgr->RemoveJoinScreen(job.ScreenNo);
        return true;
    }
    case 4:
        return !job.Roves.empty() && bRovesClosed;
    case 7:
    {
        // Stricter than the matrix case: unless the clear succeeded, the join entry stays in the
        // decoder's manager and the release counts as failed.
        if (!job.JoinClear || !job.JoinClear->Cleared)
            return false;
        const auto pDecoder = CcDecoders().FindDecoderByLsh(job.Owner).TryPin();
        if (CBigScreenMgr_Base* pMgr = pDecoder ? pDecoder->GetBigScreenMgr() : nullptr)
            pMgr->RemoveJoinScreen(job.ScreenNo);
        return true;
    }
    default:
        return false;
    }
}

// Results come back in two ways and both must be looked at: the job is the close to send, and
// pReleased tells whether the rove left the model. The job can be empty while pReleased is true.
// pReleased must not be null, as it is written before any check.
std::optional<tagDecWindowJob> CTvwallCtrlCenter::PrepareReleaseRove(const MONITORINFO_ID& id,
                                                                     bool* pReleased)
{
    *pReleased = false;
    if (id.type != 4 || !CheckRight(false))
        return std::nullopt;
    std::optional<tagDecWindowJob> job = CcBigScreens().PrepareRoveClose_Decoder(id);
    // Off the wall whatever the device answers, as the operator asked.
    *pReleased = RemoveMonitor(id);
    return job;
}

// Sets the type on the monitor info first and on the bound output second. An unbound monitor
// therefore returns false although its info has been given the new type; callers in the join and
// release paths ignore the result for that reason or another.
bool CTvwallCtrlCenter::SetMonitorScreenType(const MONITORINFO_ID& id, int iState)
{
    tagChain chain;
    chain.Info = CcMonitors().GetMonitorInfo(id);
    if (chain.Info == nullptr)
        return false;
    chain.Info->SetMonitorType(iState);
    if (!CcResolve(id, chain))
        return false;
    const auto pOutput = chain.Output.TryPin();
    if (!pOutput)
        return false;
    pOutput->SetScreenType(iState);
    return true;
}

// Takes a monitor off the model, with its widget and stored rows, according to its type. It checks
// no rights and prepares no device job, so the device side has to be prepared before this call.
bool CTvwallCtrlCenter::RemoveMonitor(const MONITORINFO_ID& id)
{
    if (id.id == -1)
        return false;
    switch (id.type)
    {
    // A normal cell is cleared but keeps its place in the grid; RemoveNormalMonitor is the way to
    // drop it altogether.
    case 1:
        return ClearNormalMonitor(id);
    case 2:
    {
        const auto pInfo = CcMonitors().GetMonitorInfo(id);
        const auto* pMain = dynamic_cast<const MainMonitorInfo*>(pInfo.get());
        if (pMain == nullptr)
            return false;
        // The children are listed while the screen's info still exists. Each rove loses its widget
        // and info before the screen itself does.
        std::vector<MONITORINFO_ID> vecRoves;
        pMain->GetChildMonitors(vecRoves, 4);
        for (const MONITORINFO_ID& rove : vecRoves)
        {
            CcRemoveWidget(rove);
            CcMonitors().RemoveMonitorInfo(rove);
        }
        CcRemoveWidget(id);
        int iOwner = -1;
        int iScreenNo = -1;
        // Read before the entry is removed: the same pair of numbers addresses the stored row and
        // the matrix's own big screen list.
        pMain->GetOwnerLsh(&iOwner);
        pMain->GetScreenNo(&iScreenNo);
        // The key arguments are matrix, decoder and screen number. A matrix screen passes 0 for
        // the decoder, and the type 7 branch passes 0 for the matrix.
        CBigScreenInfoDataProcess::Delete(iOwner, 0, iScreenNo);
        CcMonitors().RemoveMonitorInfo(id);
        CHandle<CMatrixDev> hMatrix;
        if (Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(iOwner, hMatrix))
        {
            if (const auto pMatrix = hMatrix.TryPin())
                pMatrix->GetBigScreenMgr()->RemoveBigScreen(iScreenNo);
        }
        return true;
    }
    case 4:
    case 6:
    {
        const auto pInfo = CcMonitors().GetMonitorInfo(id);
        MONITORINFO_ID parent;
        // The parent may be absent, in which case the window is removed on its own. Where it
        // exists, its child list is corrected first so that it does not keep an id without an
        // info.
        if (pInfo != nullptr && pInfo->GetParent(&parent) && parent.id >= 0)
        {
            if (const auto pParent = CcMonitors().GetMonitorInfo(parent))
                pParent->RemoveChildMonitor(id);
        }
        CcRemoveWidget(id);
        CcMonitors().RemoveMonitorInfo(id);
        return true;
    }
    case 5:
    {
        const auto pInfo = CcMonitors().GetMonitorInfo(id);
        auto* pServer = dynamic_cast<ScreenCrtlMonitorInfo*>(pInfo.get());
        if (pServer == nullptr)
            return false;
        std::vector<MONITORINFO_ID> vecRoves;
        pServer->GetChildMonitors(vecRoves, 6);
        for (const MONITORINFO_ID& rove : vecRoves)
        {
            CcRemoveWidget(rove);
            CcMonitors().RemoveMonitorInfo(rove);
        }
        CcRemoveWidget(id);
        int iServer = -1;
        pServer->GetScreenCtrlLsh(&iServer);
        // The server's record is updated to a zero position and not deleted, so the server remains
        // known while it is off the wall.
        CScreenCtrlDataProcess::UpdatePosition(iServer, 0, 0, 0);
        // The remaining children are detached before the server's info goes, so that they do not
        // refer to a parent that no longer exists.
        pServer->DetachChildren();
        CcMonitors().RemoveMonitorInfo(id);
        return true;
    }
    case 7:
    {
        // Unlike type 2, this branch does not touch rove windows; PrepareDecoderScreenRelease has
        // removed them before it gets here.
        const auto pInfo = CcMonitors().GetMonitorInfo(id);
        const auto* pMain = dynamic_cast<const CDecoderMainMonitorInfo*>(pInfo.get());
        if (pMain == nullptr)
            return false;
        CcRemoveWidget(id);
        int iDecoderLsh = -1;
        int iScreenNo = -1;
        pMain->GetDecoderLsh(&iDecoderLsh);
        pMain->GetScreenNo(&iScreenNo);
        CBigScreenInfoDataProcess::Delete(0, iDecoderLsh, iScreenNo);
        CcMonitors().RemoveMonitorInfo(id);
        if (const auto pDecoder = CcDecoders().FindDecoderByLsh(iDecoderLsh).TryPin())
        {
            if (CBigScreenMgr_Base* pMgr = pDecoder->GetBigScreenMgr())
                pMgr->RemoveBigScreen(iScreenNo);
        }
        return true;
    }
    // Types without a branch count as removed, although nothing was done for them.
    default:
        return true;
    }
}

// Empties a cell without removing it: the output loses its place and division, its region rows are
// deleted, and the info loses its binding. It gives false, changing nothing, when the cell is not
// bound or its decoder is gone; a missing output alone does not stop the binding from being reset.
bool CTvwallCtrlCenter::ClearNormalMonitor(const MONITORINFO_ID& id)
{
    tagChain chain;
    if (!CcResolve(id, chain) || !chain.Decoder.TryPin())
        return false;
    if (const auto pOutput = chain.Output.TryPin())
    {
        pOutput->SetBackGroundPos(-1, -1, -1);
        pOutput->SetDivideType(0);
        pOutput->SetScreenType(1);
        // The counterpart of AddOutputRegions in FinishBind, which uses the same output key and
        // the same 255.
        CDecoderOutputDataProcess::DeleteRegion(pOutput->GetOutputData()->LSH, 255);
    }
    chain.Info->ResetOutputBinding();
    if (IMonitorWidgetSink* pSink = CcWidgets(); pSink != nullptr && pSink->HasMonitorWidget(id))
        pSink->ResetMonitorWidget(id);
    return true;
}

// The result of the clearing is ignored on purpose: it is false for an unbound cell, and such a
// cell must be removable too.
bool CTvwallCtrlCenter::RemoveNormalMonitor(const MONITORINFO_ID& id)
{
    ClearNormalMonitor(id);
    CcMonitors().RemoveMonitorInfo(id);
    return true;
}

// Zeroes the results first, so that they hold defined values on any refusal, then prepares, runs
// and finishes the join in one blocking call.
bool CTvwallCtrlCenter::JoinMatrixBigScreen(int iMatrixLsh, int iScreenNo, const tagRowColumn& rowColumn,
                                            const std::vector<MONITORINFO_ID>& vecMonitors, int* pMainSlot,
                                            int* pMainValue, int* pMainDisplayNo)
{
    for (int* p : {pMainSlot, pMainValue, pMainDisplayNo})
    {
        if (p != nullptr)
            *p = 0;
    }
    std::optional<tagMatrixJoinJob> job = PrepareMatrixJoin(iMatrixLsh, iScreenNo, rowColumn, vecMonitors);
    if (!job)
        return false;
    BigScreenCtrl::RunMatrixJoin(*job);
    return FinishMatrixJoin(*job, vecMonitors, pMainSlot, pMainValue, pMainDisplayNo);
}

// Turns the monitors into join entries and, where needed, reserves a board channel to feed the
// screen. The list must fill the grid exactly, so 2 rows by 3 columns need 6 monitors. With pRead
// the channel is chosen from what was read earlier; without it the resource object finds one
// directly.
std::optional<tagMatrixJoinJob> CTvwallCtrlCenter::PrepareMatrixJoin(
    int iMatrixLsh, int iScreenNo, const tagRowColumn& rowColumn,
    const std::vector<MONITORINFO_ID>& vecMonitors, const tagMatrixRcRead* pRead)
{
    if (!CheckRight(false) || rowColumn.Row * rowColumn.Column != static_cast<int>(vecMonitors.size()) ||
        iScreenNo < 0 || vecMonitors.size() > BigScreenCtrl::MAX_JOIN_ENTRIES)
        return std::nullopt;
    std::vector<tagJoinEntry> vecEntries;
    for (size_t i = 0; i < vecMonitors.size(); ++i)
    {
        const auto pInfo = CcMonitors().GetMonitorInfo(vecMonitors[i]);
        if (pInfo == nullptr)
            continue;
        int iSlot = -1;
        int iOutputNo = -1;
        pInfo->GetSlotNo(&iSlot);
        pInfo->GetOutputNo(&iOutputNo);
        tagJoinEntry entry{};
        entry[1] = static_cast<uint8_t>(iSlot);
        entry[2] = static_cast<uint8_t>(iOutputNo);
        // Byte 0 holds the position in the grid counted from 1, or 255 for a monitor without a
        // usable slot or output. The position comes from i and not from the number of entries, so
        // when the second of three monitors is missing the entries carry 1 and 3 and the others
        // keep their places.
        entry[0] = (iSlot == 255 || iOutputNo == 0 || iOutputNo == 255) ? 255 : static_cast<uint8_t>(i + 1);
        vecEntries.push_back(entry);
    }
    CHandle<CMatrixDev> hMatrix;
    if (!Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(iMatrixLsh, hMatrix))
        return std::nullopt;
    const auto pMatrix = hMatrix.TryPin();
    if (!pMatrix)
        return std::nullopt;
    int iMainSlot = 0;
    int iMainValue = 0;
    std::vector<tagRcClear> vecClears;
    // Only a matrix that does not pick its main slot itself needs a channel from here. Otherwise
    // slot and value are passed on as 0.
    if (pMatrix->IsBigScreenMainSlotAuto() == 0)
    {
        DECRCCMatrix* pRc = nullptr;
        tagSlotChannel main;
        if (!DECRCCDecoderMgr::GetInstance().FindMatrixRc(iMatrixLsh, pRc) || pRc == nullptr)
            return std::nullopt;
        if (pRead != nullptr)
        {
            // The windows of the board that gives up its decoding are cleared with the join, on its worker.
            CRcDeviceStandIn standIn{tagRcDisplayRead{}};
            if (!pRc->GetFreeRcForBigScreen(*pRead, main))
                return std::nullopt;
            // Must be taken while standIn is still alive, as the clears are lost at the end of
            // this block.
            vecClears = standIn.TakeClears();
        }
        else if (!pRc->GetFreeRcForBigScreen(main))
            return std::nullopt;
        iMainSlot = main.Slot;
        iMainValue = main.Channel;
    }
    std::optional<tagMatrixJoinJob> job =
        CcBigScreens().PrepareMatrixJoin(iMatrixLsh, iScreenNo, rowColumn, vecEntries, iMainSlot, iMainValue);
    // The clears are attached only when the join was accepted; after a refusal no job exists that
    // could send them.
    if (job)
        job->BoardClears = std::move(vecClears);
    return job;
}

// The joined cells become screen type 3 only after the join itself was stored, so a failed join
// leaves them as they were.
bool CTvwallCtrlCenter::FinishMatrixJoin(const tagMatrixJoinJob& job,
                                         const std::vector<MONITORINFO_ID>& vecMonitors, int* pMainSlot,
                                         int* pMainValue, int* pMainDisplayNo)
{
    if (!CcBigScreens().FinishMatrixJoin(job, pMainSlot, pMainValue, pMainDisplayNo))
        return false;
    for (const MONITORINFO_ID& id : vecMonitors)
        SetMonitorScreenType(id, 3);
    return true;
}

// Blocking join on a decoder. Unlike the matrix join, the results are copied out before the finish
// step, so a caller still sees the device's error when the join as a whole returns false.
bool CTvwallCtrlCenter::JoinDecoderBigScreen(const MONITORINFO_ID& mainId, int iScreenNo,
                                             const tagRowColumn& rowColumn,
                                             const std::vector<MONITORINFO_ID>& vecMonitors, int* pMainValue,
                                             int* pMainOutputNo, int* pError)
{
    for (int* p : {pMainValue, pMainOutputNo, pError})
    {
        if (p != nullptr)
            *p = 0;
    }
    std::optional<tagDecoderJoinJob> job = PrepareDecoderJoin(mainId, iScreenNo, rowColumn, vecMonitors);
    if (!job)
        return false;
    BigScreenCtrl::RunDecoderJoin(*job);
    // The main value and output number are passed on only if a value was obtained or the error is
    // -1; in other cases the caller keeps the zeros written above.
    if (job->MainValue != 0 || job->Error == -1)
    {
        if (pMainValue != nullptr)
            *pMainValue = job->MainValue;
        if (pMainOutputNo != nullptr)
            *pMainOutputNo = job->OutputNo;
    }
    if (pError != nullptr)
        *pError = job->Error;
    return FinishDecoderJoin(*job, vecMonitors);
}

// Same grid and position rules as PrepareMatrixJoin, but a decoder's outputs have no slot, so byte
// 1 of each entry stays 0 and no board channel is reserved.
std::optional<tagDecoderJoinJob> CTvwallCtrlCenter::PrepareDecoderJoin(
    const MONITORINFO_ID& mainId, int iScreenNo, const tagRowColumn& rowColumn,
    const std::vector<MONITORINFO_ID>& vecMonitors)
{
    if (!CheckRight(false) || rowColumn.Row * rowColumn.Column != static_cast<int>(vecMonitors.size()) ||
        iScreenNo < 0 || vecMonitors.size() > BigScreenCtrl::MAX_JOIN_ENTRIES)
        return std::nullopt;
    std::vector<tagJoinEntry> vecEntries;
    for (size_t i = 0; i < vecMonitors.size(); ++i)
    {
        const auto pInfo = CcMonitors().GetMonitorInfo(vecMonitors[i]);
        if (pInfo == nullptr)
            continue;
        int iOutputNo = -1;
        pInfo->GetOutputNo(&iOutputNo);
        tagJoinEntry entry{};
        entry[2] = static_cast<uint8_t>(iOutputNo);
        entry[0] = (iOutputNo == 0 || iOutputNo == 255) ? 255 : static_cast<uint8_t>(i + 1);
        vecEntries.push_back(entry);
    }
    return CcBigScreens().PrepareDecoderJoin(mainId, iScreenNo, rowColumn, vecEntries);
}

bool CTvwallCtrlCenter::FinishDecoderJoin(const tagDecoderJoinJob& job,
                                          const std::vector<MONITORINFO_ID>& vecMonitors)
{
    if (!CcBigScreens().FinishDecoderJoin(job))
        return false;
    for (const MONITORINFO_ID& id : vecMonitors)
        SetMonitorScreenType(id, 3);
    return true;
}

// Replaces the stored row by deleting whatever has the same matrix, decoder and screen number and
// inserting the new one, so saving twice does not leave duplicates. Insert works on a local copy
// because rec is constant.
bool CTvwallCtrlCenter::SaveBigScreenInfo(const tagBigScreenInfoData& rec)
{
    if (!CheckRight(true))
        return false;
    CBigScreenInfoDataProcess::Delete(rec.MatrixLsh, rec.DecLsh, rec.BigScreenID);
    tagBigScreenInfoData row = rec;
    CBigScreenInfoDataProcess::Insert(row);
    return true;
}

// Opens a rove window on a matrix screen (type 2) or a decoder screen (type 7). For other types it
// returns true without opening anything.
bool CTvwallCtrlCenter::OpenRoveWindow(const MONITORINFO_ID& mainId, int iWndNo, int iLayer,
                                       const QRect& rect)
{
    if (!CheckRight(false))
        return false;
    const auto pInfo = CcMonitors().GetMonitorInfo(mainId);
    if (mainId.type == 2)
    {
        const auto* pMain = dynamic_cast<const MainMonitorInfo*>(pInfo.get());
        if (pMain == nullptr)
            return false;
        QRect rcScreen;
        int iOwner = -1;
        int iScreenNo = -1;
        // For a matrix screen the reference rectangle comes from the monitor info, whereas a
        // decoder screen takes it from its widget and so cannot open a window without one.
        pMain->GetRect(&rcScreen);
        pMain->GetOwnerLsh(&iOwner);
        pMain->GetScreenNo(&iScreenNo);
        return CcBigScreens().OpenRoveWindow(iOwner, iScreenNo, iWndNo, iLayer, rect, rcScreen, 2);
    }
    if (mainId.type == 7)
    {
        const auto* pMain = dynamic_cast<const CDecoderMainMonitorInfo*>(pInfo.get());
        IMonitorWidgetSink* pSink = CcWidgets();
        QRect rcFrame;
        if (pMain == nullptr || pSink == nullptr || !pSink->GetInnerFrameRect(mainId, rcFrame))
            return false;
        int iDecoderLsh = -1;
        int iScreenNo = -1;
        pMain->GetDecoderLsh(&iDecoderLsh);
        pMain->GetScreenNo(&iScreenNo);
        // The decoder path passes the screen number counted from 1, so screen 0 goes out as 1,
        // while the matrix path above passes it unchanged.
        return CcBigScreens().OpenRoveWindow(iDecoderLsh, iScreenNo + 1, iWndNo, iLayer, rect, rcFrame, 7);
    }
    return true;
}

bool CTvwallCtrlCenter::OpenDecoderRove(int iDecoderLsh, int iLayer, int iWndNo, const QRect& rect)
{
    return CheckRight(false) && CcBigScreens().OpenRove_Decoder(iDecoderLsh, iLayer, iWndNo, rect);
}

std::optional<tagDecWindowJob> CTvwallCtrlCenter::PrepareOpenDecoderRove(int iDecoderLsh, int iLayer,
                                                                         int iWndNo, const QRect& rect)
{
    if (!CheckRight(false))
        return std::nullopt;
    return CcBigScreens().PrepareDecoderWindow(iDecoderLsh, iLayer, iWndNo, rect, true);
}

// Scales a rectangle by 128/240, so a width of 240 becomes 128 and 1920 becomes 1024. Integer
// division drops fractions, and scaling position and size separately can open a gap of one unit at
// a cell border; edges that lie on a multiple of 240 are therefore kept exact.
QRect CTvwallCtrlCenter::ToDecoderRect(const QRect& rc)
{
    const auto s = [](int v) { return v * 128 / 240; };
    int iX = 0;
    int iWidth = s(rc.width());
    const bool bLeftOnBorder = rc.left() % 240 == 0;
    // QRect::right() is left + width - 1, hence the + 1. Example: left 100, width 140 ends at 240.
    // The width becomes 74, and x is taken as 128 - 74 = 54, so the window still ends at 128;
    // scaling the left edge would give 53 and end at 127.
    const bool bRightOnBorder = (rc.right() + 1) % 240 == 0;
    if (bLeftOnBorder)
        iX = s(rc.left());
    else if (bRightOnBorder)
        iX = s(rc.right() + 1) - iWidth;
    else
        iX = s(rc.left());
    int iY = 0;
    int iHeight = s(rc.height());
    // The lower edge is anchored in the same way, but only if the left or right edge also lies on
    // a border. In all other cases the top edge is scaled directly.
    if ((bLeftOnBorder || bRightOnBorder) && (rc.bottom() + 1) % 240 == 0)
        iY = s(rc.bottom() + 1) - iHeight;
    else
        iY = s(rc.top());
    return {iX, iY, iWidth, iHeight};
}

bool CTvwallCtrlCenter::MoveRoveWindow(const MONITORINFO_ID& roveId)
{
    std::optional<tagDecWindowJob> job = PrepareMoveRove(roveId);
    if (!job)
        return false;
    BigScreenCtrl::RunDecoderWindow(*job);
    return CcBigScreens().FinishDecoderWindow(*job);
}

// Takes the target from the rove's stored info, so the new rectangle has to be saved there before
// this is called. The job is built by the same call as in PrepareOpenDecoderRove, with the
// rectangle converted to decoder units.
std::optional<tagDecWindowJob> CTvwallCtrlCenter::PrepareMoveRove(const MONITORINFO_ID& roveId)
{
    if (!CheckRight(false))
        return std::nullopt;
    const auto pRove = CcMonitors().GetRoveMonitorInfo(roveId);
    if (pRove == nullptr)
        return std::nullopt;
    QRect rc;
    int iDecoderLsh = -1;
    int iLayer = 0;
    int iWndNo = 0;
    pRove->GetRect(&rc);
    pRove->GetDecoderLsh(&iDecoderLsh);
    pRove->GetLayerNo(&iLayer);
    pRove->GetWndNo(&iWndNo);
    return CcBigScreens().PrepareDecoderWindow(iDecoderLsh, iLayer, iWndNo, ToDecoderRect(rc), true);
}

bool CTvwallCtrlCenter::RaiseDecoderRove(const MONITORINFO_ID& id)
{
    std::optional<tagDecWindowJob> job = PrepareRaiseRove(id);
    if (!job)
        return false;
    BigScreenCtrl::RunDecoderWindow(*job);
    return CcBigScreens().FinishDecoderWindow(*job);
}

std::optional<tagDecWindowJob> CTvwallCtrlCenter::PrepareRaiseRove(const MONITORINFO_ID& id)
{
    if (id.type != 4 || !CheckRight(false))
        return std::nullopt;
    return CcBigScreens().PrepareRaise_Decoder(id);
}

// Needs an existing widget, not just a monitor. The widget's mode changes only after the wall has
// accepted the new usage, so the display does not run ahead of the model.
bool CTvwallCtrlCenter::SetWindowState(const MONITORINFO_ID& id, int iWnd, int iState)
{
    IMonitorWidgetSink* pSink = CcWidgets();
    if (id.id == -1 || !CheckRight(false) || pSink == nullptr || !pSink->HasMonitorWidget(id))
        return false;
    if (!CcWall().SetMonitorRegionUsage(id, iWnd, iState))
        return false;
    pSink->SetWindowMode(id, iWnd, iState);
    return true;
}

// Exchanges two cells on the wall. The outputs get each other's positions, then the infos change
// places, then the widgets are redrawn. One of the two cells may be unbound, but not both.
bool CTvwallCtrlCenter::SwapMonitors(const MONITORINFO_ID& first, const MONITORINFO_ID& second)
{
    if (!CheckRight(true))
        return false;
    const auto pFirst = CcMonitors().GetMonitorInfo(first);
    const auto pSecond = CcMonitors().GetMonitorInfo(second);
    if (pFirst == nullptr || pSecond == nullptr)
        return false;
    struct tagPlace
    {
        int DecoderLsh = -1;
        int OutputNo = -1;
        int BackGround = -1;
        int Row = -1;
        int Column = -1;
    };
    const auto place = [](const MonitorInfo_Base& info)
    {
        tagPlace p;
        info.GetDecoderLsh(&p.DecoderLsh);
        info.GetOutputNo(&p.OutputNo);
        info.GetBackGroundLsh(&p.BackGround);
        info.GetRow(&p.Row);
        info.GetColumn(&p.Column);
        return p;
    };
    // Both places are copied before anything moves. With cells at columns 0 and 1 of row 0, the
    // first output gets column 1 and the second column 0; reading a place after the first move
    // could give the wrong one.
    const tagPlace a = place(*pFirst);
    const tagPlace b = place(*pSecond);
    if (a.DecoderLsh < 0 && b.DecoderLsh < 0)
        return false;
    // Gives the output bound at one place the position of the other. If no decoder or output is
    // found, as with an unbound cell, that half of the exchange is skipped.
    const auto move = [](const tagPlace& from, const tagPlace& to)
    {
        CHandle<CDecOutput> hOutput;
        const auto pDecoder = CcDecoders().FindDecoderByLsh(from.DecoderLsh).TryPin();
        if (pDecoder && pDecoder->GetOutputByNo(from.OutputNo, hOutput))
        {
            if (const auto pOutput = hOutput.TryPin())
                pOutput->SetBackGroundPos(to.BackGround, to.Row, to.Column);
        }
    };
    move(a, b);
    move(b, a);
    CcMonitors().SwapMonitorCells(first, second);
    if (IMonitorWidgetSink* pSink = CcWidgets())
    {
        for (const MONITORINFO_ID& id : {first, second})
        {
            if (pSink->HasMonitorWidget(id))
                pSink->RefreshMonitorWidget(id);
        }
    }
    return true;
}

// Adds a background after checking its size and the number already present; equality with
// MAX_BACKGROUNDS is already refused. rec is changed: its key is reset first and holds the new
// row's key on success.
bool CTvwallCtrlCenter::AddScreen(tagScreenBackGroundData& rec)
{
    if (!CheckRight(true))
        return false;
    if (!rec.HasAllowedSize())
    {
        CcWall().SetErrorCode(CTvwallCtrl::MODULE, 0, CTvwallCtrl::ERR_ARGUMENT);
        return false;
    }
    std::vector<tagScreenBackGroundData> vecScreens;
    Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->GetAllBackGrounds(vecScreens);
    if (vecScreens.size() >= MAX_BACKGROUNDS)
    {
        CcWall().SetErrorCode(CTvwallCtrl::MODULE, 0, CTvwallCtrl::ERR_LIMIT);
        return false;
    }
    // The row first: a background the database refused is never built.
    rec.LSH = -1;
    CScreenBackGroundDataProcess::Insert(rec);
    // Insert puts the new key into rec, so a key that is still negative means that no row was
    // written.
    if (rec.LSH < 0)
        return false;
    Vexmira::CSingleton<CScreenBuilder>::GetInstance()->BuildNewBackGround(rec);
    return true;
}

// Resizes a background by comparing the old and new grids. Going from 2 x 3 to 3 x 2 creates cells
// (2,0) and (2,1), removes (0,2) and (1,2), and leaves the four shared cells with their bindings
// untouched.
bool CTvwallCtrlCenter::ModifyScreen(const tagScreenBackGroundData& rec)
{
    if (!CheckRight(true))
        return false;
    auto& backGrounds = *Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance();
    // A copy of the former grid, which both loops compare against. The manager's own entry is
    // replaced only at the end.
    tagScreenBackGroundData old;
    if (!backGrounds.FindBackGround(rec.LSH, old))
        return false;
    if (!rec.HasAllowedSize())
    {
        CcWall().SetErrorCode(CTvwallCtrl::MODULE, 0, CTvwallCtrl::ERR_ARGUMENT);
        return false;
    }
    // The row first, so that a refused update leaves the cells as they were.
    CScreenBackGroundDataProcess::Update(rec);
    const auto inside = [](int iRow, int iColumn, const tagScreenBackGroundData& grid)
    { return iRow < grid.RowNum && iColumn < grid.ColumnNum; };
    for (int iRow = 0; iRow < rec.RowNum; ++iRow)
    {
        for (int iColumn = 0; iColumn < rec.ColumnNum; ++iColumn)
        {
            if (inside(iRow, iColumn, old))
                continue;
            tagMonitorCreateData cell;
            cell.OwnerKey = rec.LSH;
            // New cells always cover a single grid position and start without an output.
            cell.RowColumn = {1, 1};
            cell.Row = iRow;
            cell.Column = iColumn;
            Vexmira::CSingleton<CScreenBuilder>::GetInstance()->CreateMonitorInfo(cell);
        }
    }
    for (int iRow = 0; iRow < old.RowNum; ++iRow)
    {
        for (int iColumn = 0; iColumn < old.ColumnNum; ++iColumn)
        {
            if (inside(iRow, iColumn, rec))
                continue;
            std::vector<MONITORINFO_ID> vecIds;
            CcMonitors().GetMonitorsAt(rec.LSH, iRow, iColumn, vecIds);
            for (const MONITORINFO_ID& id : vecIds)
            {
                // Normal cells need the separate call because RemoveMonitor would just clear them
                // and leave them outside the new grid.
                if (id.type == 1)
                    RemoveNormalMonitor(id);
                else
                    RemoveMonitor(id);
            }
        }
    }
    backGrounds.ModifyBackGround(rec);
    return true;
}

// Deletes the background's row and its stored big screens first, then drops the background from
// the manager, all by the same key.
bool CTvwallCtrlCenter::RemoveScreen(int iBackGroundLsh)
{
    if (!CheckRight(true))
        return false;
    CScreenBackGroundDataProcess::Delete(iBackGroundLsh);
    CBigScreenInfoDataProcess::DeleteByBackGround(iBackGroundLsh);
    Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->RemoveBackGround(iBackGroundLsh);
    return true;
}

// Binds an output to a cell in five steps with two trips to the device: release the old content
// and read the decoder, then divide the cell. Code that runs the steps separately has to keep this
// order and has to stop when a prepare step refuses.
bool CTvwallCtrlCenter::BindScreenCell(const MONITORINFO_ID& cell, const CHandle<CDecoder>& hDecoder,
                                       const CHandle<CDecOutput>& hOutput, int* pCode)
{
    std::optional<tagBindJob> job = PrepareBind(cell, hDecoder, hOutput, pCode);
    if (!job)
        return false;
    RunBindRead(*job);
    if (!PrepareBindDivide(*job, pCode))
        return false;
    RunBindDivide(*job);
    return FinishBind(*job, pCode);
}

// Starts by releasing whatever the cell shows. All checks come before PrepareReleaseJob, because
// that call already clears the cell in the model and a later refusal would leave it empty.
std::optional<tagBindJob> CTvwallCtrlCenter::PrepareBind(const MONITORINFO_ID& cell,
                                                         const CHandle<CDecoder>& hDecoder,
                                                         const CHandle<CDecOutput>& hOutput, int* pCode)
{
    if (pCode != nullptr)
        *pCode = DIVIDE_OK;
    if (cell.id == -1 || !CheckRight(true))
        return std::nullopt;
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || !hOutput.TryPin() || CcMonitors().GetMonitorInfo(cell) == nullptr)
        return std::nullopt;
    tagBindJob job;
    job.Cell = cell;
    job.Decoder = hDecoder;
    job.Output = hOutput;
    job.Release = PrepareReleaseJob(cell);
    // May be empty when the decoder has no resource object. RunBindRead then skips the reading,
    // and PrepareBindDivide passes a null read on.
    job.Read = DivideReadOf(hDecoder, pDecoder->CopyDecoderData().LSH);
    return job;
}

// The release goes to the device ahead of the reading, so that the displays are read after the old
// content was given up.
void CTvwallCtrlCenter::RunBindRead(tagBindJob& job)
{
    RunRelease(job.Release);
    if (job.Read)
        RunDivideRead(*job.Read);
}

// Closes the release, whose result does not matter for the new binding, then binds the cell and
// prepares a division into one window. The decoder, output and cell are checked again because they
// may have gone during the device calls.
bool CTvwallCtrlCenter::PrepareBindDivide(tagBindJob& job, int* pCode)
{
    FinishRelease(job.Release, nullptr);
    const auto pDecoder = job.Decoder.TryPin();
    const auto pOutput = job.Output.TryPin();
    const auto pInfo = CcMonitors().GetMonitorInfo(job.Cell);
    if (!pDecoder || !pOutput || pInfo == nullptr)
        return false;
    const tagDecoderData decoder = pDecoder->CopyDecoderData();
    const tagDecoderOutputData output = *pOutput->GetOutputData();
    // The binding must be in place before PrepareDivideFrom, which finds the decoder and output
    // through the monitor info and would otherwise refuse with DIVIDE_NOT_BOUND.
    pInfo->SetOutput(decoder.LSH, output.OutputNo, output.LSH, decoder.SlotNum);
    pInfo->SetName(CellName(*pInfo, decoder, output).c_str());
    job.Divide = PrepareDivideFrom(job.Cell, 1, pCode, job.Read ? &*job.Read : nullptr);
    if (job.Divide)
        return true;
    // Takes the binding and name back, so a refused division does not leave the cell pointing at
    // an output it does not show.
    UnbindCell(job.Cell);
    return false;
}

void CTvwallCtrlCenter::RunBindDivide(tagBindJob& job)
{
    if (job.Divide)
        RunDivide(*job.Divide);
}

// Completes the binding once the device was divided, then creates the output's region rows. Each
// failure unbinds the cell again, so a bound cell has passed all steps.
bool CTvwallCtrlCenter::FinishBind(const tagBindJob& job, int* pCode)
{
    if (!job.Divide || !FinishDivide(*job.Divide, pCode, nullptr))
        return UnbindCell(job.Cell), false;
    const auto pOutput = job.Output.TryPin();
    if (!pOutput)
        return UnbindCell(job.Cell), false;
    try
    {
        CcDecoders().AddOutputRegions(pOutput->GetOutputData()->LSH, 255, std::string(), 0);
    }
    catch (...)
    {
        // Without its region rows the output cannot keep the cell: it is given up again.
        if (pCode != nullptr)
            *pCode = DIVIDE_REGIONS_FAILED;
        pOutput->SetBackGroundPos(-1, -1, -1);
        pOutput->SetScreenType(1);
        UnbindCell(job.Cell);
        return false;
    }
    return true;
}

// Gives up a bind that will not be finished. Both calls are needed: ClearNormalMonitor frees the
// output but returns early if the decoder cannot be found, and UnbindCell resets the binding in
// any case and also the name.
void CTvwallCtrlCenter::AbandonBind(const MONITORINFO_ID& cell)
{
    ClearNormalMonitor(cell);
    UnbindCell(cell);
}

void CTvwallCtrlCenter::UnbindCell(const MONITORINFO_ID& cell)
{
    if (const auto pInfo = CcMonitors().GetMonitorInfo(cell))
    {
        pInfo->ResetOutputBinding();
        pInfo->ResetName();
    }
}

// Same release as ReleaseMonitor, including the device, but under the screen management right.
bool CTvwallCtrlCenter::ReleaseScreenCell(const MONITORINFO_ID& cell)
{
    return cell.id != -1 && CheckRight(true) && Release(cell);
}

// Clears the cell through ClearNormalMonitor alone: unlike ReleaseScreenCell, it prepares no job
// to release the output on the device.
bool CTvwallCtrlCenter::UnbindScreenCell(const MONITORINFO_ID& cell)
{
    return cell.id != -1 && CheckRight(true) && ClearNormalMonitor(cell);
}

std::string CTvwallCtrlCenter::CellName(const MonitorInfo_Base& info, const tagDecoderData& decoder,
                                        const tagDecoderOutputData& output)
{
    const std::string strDecoder = Vexmira::FixedText(decoder.Name);
    const std::string strOutput = Vexmira::FixedText(output.Name);
    MONITORINFO_ID id;
    info.GetID(&id);
    int iScreenNo = -1;
    if (const auto* pMain = dynamic_cast<const MainMonitorInfo*>(&info))
        pMain->GetScreenNo(&iScreenNo);
    else if (const auto* pSplice = dynamic_cast<const CDecoderMainMonitorInfo*>(&info))
        pSplice->GetScreenNo(&iScreenNo);
    // Joined screens get a prefix with the number counted from 1, so screen number 2 starts with
    // "Screen(3)-". Normal cells use the decoder and output names alone.
    std::string strName = (id.type == 2 || id.type == 7) ? "Screen(" + std::to_string(iScreenNo + 1) + ")-" +
                                                               WallCellName(strDecoder, strOutput)
                                                         : WallCellName(strDecoder, strOutput);
    return Vexmira::KeptText<64>(strName);
}

bool CTvwallCtrlCenter::GetScreenOutputs(std::vector<tagDecoderOutputData>& out, int iBackGroundLsh,
                                         int iScreenType)
{
    CDecoderOutputDataProcess::SelectByBackGround(out, iBackGroundLsh, iScreenType);
    return true;
}

bool CTvwallCtrlCenter::GetScreenCtrlServers(std::vector<tagScreenCtrlData>& out, int iBackGroundLsh)
{
    CScreenCtrlDataProcess::SelectByBackGround(out, iBackGroundLsh);
    return true;
}

bool CTvwallCtrlCenter::AddDecoderRc(const CHandle<CDecoder>& hDecoder)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return false;
    // The object reads the decoder's channels when it first needs the device.
    DECRCCDecoderFactory::CreateDecoderRc(pDecoder->CopyDecoderData());
    return true;
}

// Replaces a decoder's resource object so that it is built again from the current record. Unless
// bKeepMonitors is set, the cells of that decoder are then bound afresh, which brings their output
// key and slot number up to date.
bool CTvwallCtrlCenter::ResetDecoderRc(const CHandle<CDecoder>& hDecoder, bool bKeepMonitors)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return false;
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    DECRCCDecoderMgr::GetInstance().RemoveDecoderRcByLsh(rec.LSH);
    AddDecoderRc(hDecoder);
    if (bKeepMonitors)
        return true;
    std::vector<MONITORINFO_ID> vecIds;
    CcMonitors().GetMonitorsOfDecoder(rec.LSH, vecIds);
    for (const MONITORINFO_ID& id : vecIds)
    {
        const auto pInfo = CcMonitors().GetMonitorInfo(id);
        int iOutputNo = -1;
        CHandle<CDecOutput> hOutput;
        // A cell whose output number the decoder no longer has is passed over and keeps its old
        // binding.
        if (pInfo == nullptr || !pInfo->GetOutputNo(&iOutputNo) || iOutputNo < 0 ||
            !pDecoder->GetOutputByNo(iOutputNo, hOutput))
            continue;
        const auto pOutput = hOutput.TryPin();
        if (!pOutput)
            continue;
        pInfo->SetOutput(rec.LSH, iOutputNo, pOutput->GetOutputData()->LSH, rec.SlotNum);
        if (IMonitorWidgetSink* pSink = CcWidgets(); pSink != nullptr && pSink->HasMonitorWidget(id))
            pSink->RefreshMonitorWidget(id);
    }
    return true;
}

// Takes all monitors of a decoder off the wall and then drops its resource object. Call it while
// the decoder can still be found in CDecoderMgr, since ClearNormalMonitor gives up on a cell whose
// decoder is gone. Key 0 is refused.
bool CTvwallCtrlCenter::RemoveDecoder(int iDecoderLsh)
{
    if (iDecoderLsh == 0)
        return false;
    std::vector<MONITORINFO_ID> vecIds;
    CcMonitors().GetMonitorsOfDecoder(iDecoderLsh, vecIds);
    for (const MONITORINFO_ID& id : vecIds)
    {
        // Joined screens are left for the second loop, so the decoder's other monitors are removed
        // ahead of them.
        if (id.type != 7)
            RemoveMonitor(id);
    }
    std::vector<MONITORINFO_ID> vecMains;
    CcMonitors().GetDecoderMainMonitorsOf(iDecoderLsh, vecMains);
    for (const MONITORINFO_ID& id : vecMains)
        RemoveMonitor(id);
    DECRCCDecoderMgr::GetInstance().RemoveDecoderRcByLsh(iDecoderLsh);
    return true;
}

// Creates the resource object from the matrix record, copying key, address, user name and port
// into the login record.
bool CTvwallCtrlCenter::AddMatrixRc(const CHandle<CMatrixDev>& hMatrix)
{
    const auto pMatrix = hMatrix.TryPin();
    if (!pMatrix)
        return false;
    const tagMatrixData rec = pMatrix->GetMatrixData();
    // The resource object logs in through the matrix: it keeps no password.
    MatrixLoginRecord login;
    login.MatrixLsh = rec.Lsh;
    Vexmira::CopyFixedText(login.Address, Vexmira::FixedText(rec.DeviceIP));
    Vexmira::CopyFixedText(login.UserName, Vexmira::FixedText(rec.UserName));
    login.Port = rec.Port;
    DECRCCDecoderFactory::CreateMatrixRc(login);
    return true;
}

// Builds the matrix's resource object anew from its current data. The matrix is pinned before the
// old object is removed, so a handle that has expired leaves that object in place. The second
// argument is ignored.
bool CTvwallCtrlCenter::RefreshMatrix(const CHandle<CMatrixDev>& hMatrix, int)
{
    const auto pMatrix = hMatrix.TryPin();
    if (!pMatrix)
        return false;
    DECRCCDecoderMgr::GetInstance().RemoveMatrixRcByLsh(pMatrix->GetKey());
    return AddMatrixRc(hMatrix);
}

// Drops the resource object and then removes the matrix's joined screens from the wall. Key 0 is
// refused, as in RemoveDecoder.
bool CTvwallCtrlCenter::ReleaseMatrix(int iMatrixLsh)
{
    if (iMatrixLsh == 0)
        return false;
    DECRCCDecoderMgr::GetInstance().RemoveMatrixRcByLsh(iMatrixLsh);
    std::vector<MONITORINFO_ID> vecMains;
    CcMonitors().GetMainMonitorsOfMatrix(iMatrixLsh, vecMains);
    for (const MONITORINFO_ID& id : vecMains)
        RemoveMonitor(id);
    return true;
}

} // namespace Wallux
