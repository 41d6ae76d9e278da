/*
 * Carries big-screen joins, roving windows and decoder scenes to matrices and decoders through the
 * QDR device calls, and brings the join managers and monitor records into line with what was
 * stored. Much of the work is split in steps: Prepare checks rights and fills a job, Run talks to
 * the device from that job alone, and Finish, where there is one, copies the outcome into the
 * shared objects. The plain methods run these steps in a row, while a caller with a worker can put
 * Run there. The matrix roving-window methods do it all in one call. Matrix screens use their
 * number as the device channel; decoder joins use the index plus one.
 */
#include "BigScreenCtrl.h"

#include "CTvwallCtrl.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/ScreenMgr/CBigScreenMgr_Base.h"

#include "Public/CSingleton.h"
#include "Public/VxAssert.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace Wallux
{

namespace
{

// Compared with the status a batch call gives for each item: the call as a whole can succeed while
// a single item in it has failed.
constexpr uint32_t kNoError = 0;
// The device took the store but its answer was lost.
constexpr uint32_t kLostAnswer = 10;

int BsLastError()
{
    return static_cast<int>(QDR_GetLastError());
}

// pText is itself the format, so it must hold exactly one %d, which takes the last error. Call it
// right after the device call that failed, before another one can replace that error.
void BsLog(const char* pText)
{
    qDebug(pText, BsLastError());
}

CMonitorInfoMgr& BsMonitors()
{
    return *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
}

CHandle<CDecoder> BsDecoder(int iDecoderLsh)
{
    return Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh);
}

// The result of the lookup is dropped on purpose of simplicity for callers: they learn of a
// missing matrix when the handle does not pin.
CHandle<CMatrixDev> BsMatrix(int iMatrixLsh)
{
    CHandle<CMatrixDev> hMatrix;
    Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(iMatrixLsh, hMatrix);
    return hMatrix;
}

// Whether the device's 16-bit fields hold the window as it is: of some size, at no negative place, inside
// the coordinate space when one is given. A window that does not fit is refused, never wrapped.
bool FitsDevice(const QRect& rcWindow, const QRect& rcSpace = QRect(0, 0, 65535, 65535))
{
    // The position is compared with the space left over rather than added to the size, which keeps
    // the sum from overflowing. In a space 1920 wide, a window 960 wide may start at x = 960 at
    // most; 961 is refused.
    return rcWindow.width() > 0 && rcWindow.height() > 0 && rcWindow.x() >= 0 && rcWindow.y() >= 0 &&
           rcSpace.width() > 0 && rcSpace.height() > 0 && rcSpace.width() <= 65535 &&
           rcSpace.height() <= 65535 && rcWindow.x() <= rcSpace.width() - rcWindow.width() &&
           rcWindow.y() <= rcSpace.height() - rcWindow.height();
}

// The casts to 16 bits lose nothing only because the callers pass both rectangles through
// FitsDevice first. The open flag, input and layer stay zero here and are the caller's to set.
QDR_ROVE_WINDOW MakeRoveEntry(const QRect& rcWindow, const QRect& rcScreen)
{
    QDR_ROVE_WINDOW entry{};
    entry.size = sizeof(entry);
    entry.x = static_cast<uint16_t>(rcWindow.x());
    entry.y = static_cast<uint16_t>(rcWindow.y());
    entry.width = static_cast<uint16_t>(rcWindow.width());
    entry.height = static_cast<uint16_t>(rcWindow.height());
    entry.screenHeight = static_cast<uint16_t>(rcScreen.height());
    entry.screenWidth = static_cast<uint16_t>(rcScreen.width());
    return entry;
}

// The pause before a lost answer is read back; false when the job was stopped, and then nothing is read
// back. It runs on the worker that carries the store: a second's wait on the GUI thread would freeze the
// wall, so there it is refused and the store read back at once.
bool PauseBeforeReadBack(const std::function<void(int)>& fnWait, CJobStop& stop)
{
    if (stop.IsStopped())
        return false;
    // A wait function set by SetWaitFunction knows nothing of the stop flag, so the flag is looked
    // at again once it returns.
    if (fnWait)
    {
        fnWait(BigScreenCtrl::LOST_ANSWER_WAIT_MS);
        return !stop.IsStopped();
    }
    // Without an application object there is no GUI thread to protect, so the pause is allowed on
    // whatever thread this is.
    const QCoreApplication* pApp = QCoreApplication::instance();
    VX_ASSERT(pApp == nullptr || QThread::currentThread() != pApp->thread(), return !stop.IsStopped());
    return stop.Pause(std::chrono::milliseconds(BigScreenCtrl::LOST_ANSWER_WAIT_MS));
}

} // namespace

BigScreenCtrl::BigScreenCtrl() = default;

// Prepare copies the function into the job, so a change made here reaches only jobs prepared
// afterwards.
void BigScreenCtrl::SetWaitFunction(std::function<void(int)> fnWait)
{
    m_fnWait = std::move(fnWait);
}

// A refusal is also recorded in CTvwallCtrl as ERR_RIGHT, so a caller that gets a bare false can
// still find the reason there. With bScreen set the screen management right is asked for,
// otherwise the TV-wall right.
bool BigScreenCtrl::CheckRight(bool bScreen)
{
    const CWallRights& rights = *Vexmira::CSingleton<CWallRights>::GetInstance();
    if (bScreen ? rights.HasScreenManageRight() : rights.HasTVWallRight())
        return true;
    Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->SetErrorCode(CTvwallCtrl::MODULE, 0,
                                                                  CTvwallCtrl::ERR_RIGHT);
    return false;
}

// Gives -1 both for a matrix that is gone and for one not logged in. Callers test for a negative
// value, so 0 passes as a valid login.
int32_t BigScreenCtrl::GetMatrixUserID(int iMatrixLsh)
{
    const auto pMatrix = BsMatrix(iMatrixLsh).TryPin();
    return pMatrix && pMatrix->IsLoggedIn() ? pMatrix->GetUserID() : -1;
}

// Same contract as GetMatrixUserID, with -1 for a missing or logged-out decoder, but the failure
// is logged here and callers need not log it again.
int32_t BigScreenCtrl::GetDecoderUserID(int iDecoderLsh)
{
    const auto pDecoder = BsDecoder(iDecoderLsh).TryPin();
    if (!pDecoder || !pDecoder->IsLoggedIn())
    {
        qDebug("[Wallux][BigScreenCtrl]GetDecoderUserID faild:Login,lastError:%d", BsLastError());
        return -1;
    }
    return pDecoder->GetUserID();
}

// The join is read on iScreenNo itself. The decoder variant, GetJoinScreenInfo, goes through a job
// whose channel is the index plus one.
bool BigScreenCtrl::GetJoinScreenInfo_Matrix(int iMatrixLsh, int iScreenNo, QDR_JOIN_CFG* pJoin)
{
    if (pJoin == nullptr || !CheckRight(false))
        return false;
    const int32_t iLoginId = GetMatrixUserID(iMatrixLsh);
    if (iLoginId < 0)
    {
        BsLog("[Wallux][BigScreenCtrl]GetJoinScreenInfo_Matrix faild:LoginMatrix,lastError:%d");
        return false;
    }
    pJoin->size = sizeof(*pJoin);
    if (!QDR_GetDVRConfig(iLoginId, QDR_GET_JOIN_CFG, iScreenNo, pJoin, sizeof(*pJoin), nullptr))
    {
        BsLog("[Wallux][BigScreenCtrl]GetJoinScreenInfo_Matrix faild:QDR_GetDVRConfig,lastError:%d");
        return false;
    }
    return true;
}

bool BigScreenCtrl::GetJoinScreenInfo(int iDecoderLsh, int iScreenIndex, QDR_JOIN_CFG* pJoin)
{
    if (pJoin == nullptr)
        return false;
    std::optional<tagJoinReadJob> job = PrepareJoinRead(iDecoderLsh, iScreenIndex);
    if (!job)
        return false;
    RunJoinRead(*job);
    // The caller's structure is written only after a good read, so a failure leaves it as it was.
    if (job->Read)
        *pJoin = job->Join;
    return job->Read;
}

// Everything RunJoinRead needs is settled here, so that step has no need of the decoder object.
// Screen index 0 is read on channel 1.
std::optional<tagJoinReadJob> BigScreenCtrl::PrepareJoinRead(int iDecoderLsh, int iScreenIndex)
{
    if (!CheckRight(false))
        return std::nullopt;
    const auto pDecoder = BsDecoder(iDecoderLsh).TryPin();
    const int32_t iLoginId = GetDecoderUserID(iDecoderLsh);
    if (!pDecoder || iLoginId < 0)
        return std::nullopt;
    tagJoinReadJob job;
    job.LoginId = iLoginId;
    // The channel its join was stored and is cleared on; the ability extension says nothing of it.
    job.Channel = iScreenIndex + 1;
    return job;
}

// Uses nothing but the job and the device, and reports through job.Read; job.Join is meaningful
// only when that is true.
void BigScreenCtrl::RunJoinRead(tagJoinReadJob& job)
{
    job.Join.size = sizeof(job.Join);
    job.Read = QDR_GetDVRConfig(job.LoginId, QDR_GET_JOIN_CFG, job.Channel, &job.Join, sizeof(job.Join),
                                nullptr) != 0;
    if (!job.Read)
        BsLog("[Wallux][BigScreenCtrl]GetJoinScreenInfo faild:QDR_GetDVRConfig,lastError:%d");
}

// Stores a join and decides whether it counts as stored. An accepted store is enough unless
// bReadBack asks for the device's copy. A lost answer is settled by pausing and reading the join
// back: a successful read counts as stored. Any other error fails at once. After a read back, join
// holds what the device returned, not what was sent, so callers must take their values from it
// afterwards.
bool BigScreenCtrl::StoreJoin(int32_t iLoginId, int iChannel, QDR_JOIN_CFG& join, bool bReadBack,
                              const char* pSetText, const char* pGetText,
                              const std::function<void(int)>& fnWait, CJobStop& stop)
{
    if (QDR_SetDVRConfig(iLoginId, QDR_SET_JOIN_CFG, iChannel, &join, sizeof(join)))
    {
        if (!bReadBack)
            return true;
    }
    else
    {
        BsLog(pSetText);
        // The order of the conditions matters: the pause is taken only for a lost answer, and a
        // job stopped meanwhile fails without another device call.
        if (QDR_GetLastError() != kLostAnswer || !PauseBeforeReadBack(fnWait, stop))
            return false;
    }
    join.size = sizeof(join);
    if (QDR_GetDVRConfig(iLoginId, QDR_GET_JOIN_CFG, iChannel, &join, sizeof(join), nullptr))
        return true;
    BsLog(pGetText);
    return false;
}

// pMainSlot and pMainValue work both ways: they bring in the wanted main output, with null read as
// 0, and are overwritten with the stored one only when the join succeeds.
bool BigScreenCtrl::SetDecoderJoinConfig_Matrix(int iMatrixLsh, int iScreenNo, const tagRowColumn& rowColumn,
                                                const std::vector<tagJoinEntry>& vecEntries, int* pMainSlot,
                                                int* pMainValue, int* pMainDisplayNo)
{
    std::optional<tagMatrixJoinJob> job =
        PrepareMatrixJoin(iMatrixLsh, iScreenNo, rowColumn, vecEntries, pMainSlot != nullptr ? *pMainSlot : 0,
                          pMainValue != nullptr ? *pMainValue : 0);
    if (!job)
        return false;
    RunMatrixJoin(*job);
    return FinishMatrixJoin(*job, pMainSlot, pMainValue, pMainDisplayNo);
}

std::optional<tagMatrixJoinJob> BigScreenCtrl::PrepareMatrixJoin(int iMatrixLsh, int iScreenNo,
                                                                 const tagRowColumn& rowColumn,
                                                                 const std::vector<tagJoinEntry>& vecEntries,
                                                                 int iMainSlot, int iMainValue)
{
    // The limit on entries bounds the copy loop below, which writes into join.members by index
    // without a check of its own.
    if (iScreenNo < 0 || vecEntries.size() > MAX_JOIN_ENTRIES || !CheckRight(false))
        return std::nullopt;
    const auto pMatrix = BsMatrix(iMatrixLsh).TryPin();
    const int32_t iLoginId = GetMatrixUserID(iMatrixLsh);
    if (!pMatrix || iLoginId < 0)
        return std::nullopt;
    tagMatrixJoinJob job;
    job.LoginId = iLoginId;
    job.MatrixLsh = iMatrixLsh;
    job.ScreenNo = iScreenNo;
    job.MainValue = iMainValue;
    // Taken along in the job so that the Run step does not have to reach back into this object.
    job.Wait = m_fnWait;
    QDR_JOIN_CFG& join = job.Join;
    join.size = sizeof(join);
    join.enable = 1;
    join.rowColumn[0] = static_cast<uint8_t>(rowColumn.Row);
    join.rowColumn[1] = static_cast<uint8_t>(rowColumn.Column);
    join.mainSlot = static_cast<uint8_t>(iMainSlot);
    // A matrix that picks the main slot itself gets 255 in place of the caller's slot, and no main
    // output is prepared. FinishMatrixJoin then takes the slot from the join that was read back.
    if (pMatrix->IsBigScreenMainSlotAuto() != 0)
        join.mainSlot = 255;
    else
    {
        job.MainOutput = PrepareJoinMainOutput(iMatrixLsh, iMainSlot, iMainValue, false);
        // If the main output cannot be prepared, the join is refused here, before anything has
        // been sent to the device.
        if (!job.MainOutput)
            return std::nullopt;
    }
    // Entries go over as raw bytes, so tagJoinEntry must keep the size and layout of a member of
    // the join structure.
    for (size_t i = 0; i < vecEntries.size(); ++i)
        std::memcpy(&join.members[i], vecEntries[i].data(), sizeof(join.members[i]));
    return job;
}

// Works in a fixed order, with each step a condition for the next: board clears, main output, then
// the join itself. A failure ends the run with job.Stored still unset, which FinishMatrixJoin
// reads as a failed join. PrepareMatrixJoin leaves BoardClears empty, so clears are sent only for
// a caller that adds them between the two steps.
void BigScreenCtrl::RunMatrixJoin(tagMatrixJoinJob& job)
{
    if (!job.BoardClears.empty())
    {
        const int iError = CRcDeviceStandIn::SendClears(job.BoardClears);
        if (iError != RC_ERR_NONE)
        {
            // The error is kept in the job instead of being published here; FinishMatrixJoin hands
            // it to SetLastRcError.
            job.ClearError = iError;
            return;
        }
    }
    if (job.MainOutput)
    {
        CTvwallCtrl::RunOutputConfig(*job.MainOutput);
        if (!job.MainOutput->Written)
            return;
    }
    // The read back is asked for because FinishMatrixJoin needs the main slot and main display as
    // the device holds them, not as they were sent.
    job.Stored =
        StoreJoin(job.LoginId, job.ScreenNo, job.Join, true,
                  "[Wallux][BigScreenCtrl]SetDecoderJoinConfig_Matrix faild:QDR_SetDVRConfig,lastError:%d",
                  "[Wallux][BigScreenCtrl]SetDecoderJoinConfig_Matrix faild:QDR_GetDVRConfig,lastError:%d",
                  job.Wait, *job.Stop);
}

bool BigScreenCtrl::FinishMatrixJoin(const tagMatrixJoinJob& job, int* pMainSlot, int* pMainValue,
                                     int* pMainDisplayNo)
{
    if (job.ClearError != 0)
    {
        SetLastRcError(job.ClearError);
        return false;
    }
    // Finished before job.Stored is looked at: the main output may have been written even though
    // the join after it failed.
    if (job.MainOutput)
        Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->FinishOutputConfig(*job.MainOutput);
    // Looked up afresh, since the matrix may have gone between Prepare and Finish. The job carries
    // only its key, not a pointer.
    const auto pMatrix = BsMatrix(job.MatrixLsh).TryPin();
    if (!job.Stored || !pMatrix)
        return false;
    const QDR_JOIN_CFG& join = job.Join;
    const int iMainSlot = join.mainSlot;
    // A main display of 0 in the join means none was given, and the display channel start of the
    // main slot is used instead.
    int iDisplay = join.mainDisplay != 0 ? join.mainDisplay : pMatrix->GetDisplayChannelStart(iMainSlot);
    // A request with main value 0 is reported and recorded as 1; any other value is kept, so 3
    // stays 3.
    const int iValue = job.MainValue != 0 ? job.MainValue : 1;
    if (pMainSlot != nullptr)
        *pMainSlot = iMainSlot;
    if (pMainValue != nullptr)
        *pMainValue = iValue;
    if (pMainDisplayNo != nullptr)
        *pMainDisplayNo = iDisplay;
    tagJoinScreenData entry;
    entry.MatrixLsh = job.MatrixLsh;
    entry.ScreenNo = job.ScreenNo;
    entry.MainValue = iValue;
    entry.MainOutput = iDisplay;
    // The whole join is kept as raw bytes, so entry.Config must be at least as large as
    // QDR_JOIN_CFG.
    std::memcpy(entry.Config.data(), &join, sizeof(join));
    // A matrix without a manager has nothing to record; the join is on the device and still counts
    // as done.
    if (CBigScreenMgr_Base* pMgr = pMatrix->GetBigScreenMgr())
        pMgr->AddJoinScreen(entry);
    return true;
}

bool BigScreenCtrl::SetJoinMainOutput(int iMatrixLsh, int iSlot, int iValue, bool bClear)
{
    std::optional<tagOutputConfigJob> job = PrepareJoinMainOutput(iMatrixLsh, iSlot, iValue, bClear);
    if (!job)
        return false;
    CTvwallCtrl::RunOutputConfig(*job);
    return Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->FinishOutputConfig(*job);
}

// Finds the decoder in the given matrix slot and prepares a configuration for its first output.
// Setting slot 3 to value 2 passes the single window {3, 2} with a last argument of 1; clearing
// passes no window and 0. Nothing is sent until the job is run.
std::optional<tagOutputConfigJob> BigScreenCtrl::PrepareJoinMainOutput(int iMatrixLsh, int iSlot, int iValue,
                                                                       bool bClear)
{
    CHandle<CDecoder> hDecoder;
    if (!Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderBySlot(iMatrixLsh, iSlot, hDecoder))
        return std::nullopt;
    const auto pDecoder = hDecoder.TryPin();
    // An empty handle stands in for a missing decoder, so the one check on pOutput below covers
    // both a missing decoder and a missing output.
    const CHandle<CDecOutput> hOutput = pDecoder ? pDecoder->GetOutputAt(0) : CHandle<CDecOutput>();
    const auto pOutput = hOutput.TryPin();
    if (!pOutput)
        return std::nullopt;
    std::vector<tagSlotChannel> vecWindows;
    if (!bClear)
        vecWindows.push_back({iSlot, iValue});
    return Vexmira::CSingleton<CTvwallCtrl>::GetInstance()->PrepareOutputConfig(
        hDecoder, pOutput->GetOutputData()->OutputNo, vecWindows, bClear ? 0 : 1);
}

// The result follows the read of the join, not the store that clears it. Main slot 0 is passed to
// PrepareJoinClear because the real slot is known only once the join has been read; the main
// output is therefore cleared afterwards, from job->MainSlot.
bool BigScreenCtrl::ClearJoinConfig_Matrix(int iMatrixLsh, int iScreenNo)
{
    std::optional<tagJoinClearJob> job = PrepareJoinClear(true, iMatrixLsh, iScreenNo, 0);
    if (!job)
        return false;
    RunJoinClear(*job);
    if (!job->Read)
        return false;
    // The entry goes even when the store fails: the wall no longer shows the screen.
    const auto pMatrix = BsMatrix(iMatrixLsh).TryPin();
    // With the matrix gone there is no main output and no manager left to update, and the device
    // part is already over.
    if (!pMatrix)
        return true;
    if (pMatrix->IsBigScreenMainSlotAuto() == 0)
        SetJoinMainOutput(iMatrixLsh, job->MainSlot, 0, true);
    if (CBigScreenMgr_Base* pMgr = pMatrix->GetBigScreenMgr())
        pMgr->RemoveJoinScreen(iScreenNo);
    return true;
}

// Serves both owners, and iOwner is a matrix or a decoder key depending on bMatrix. A matrix
// screen 2 is cleared on channel 2, a decoder screen 2 on channel 3.
std::optional<tagJoinClearJob> BigScreenCtrl::PrepareJoinClear(bool bMatrix, int iOwner, int iScreenNo,
                                                               int iMainSlot)
{
    if (iOwner < 0 || iScreenNo < 0 || !CheckRight(false))
        return std::nullopt;
    tagJoinClearJob job;
    job.Matrix = bMatrix;
    if (bMatrix)
    {
        const auto pMatrix = BsMatrix(iOwner).TryPin();
        job.LoginId = GetMatrixUserID(iOwner);
        job.Channel = iScreenNo;
        if (!pMatrix || job.LoginId < 0)
            return std::nullopt;
        // Filled only for a caller that already knows the main slot. If the output cannot be
        // prepared the field stays empty and the join is cleared without it.
        if (iMainSlot > 0 && pMatrix->IsBigScreenMainSlotAuto() == 0)
            job.MainOutput = PrepareJoinMainOutput(iOwner, iMainSlot, 0, true);
        return job;
    }
    const auto pDecoder = BsDecoder(iOwner).TryPin();
    job.LoginId = GetDecoderUserID(iOwner);
    // The channel its join was stored on.
    job.Channel = iScreenNo + 1;
    if (!pDecoder || job.LoginId < 0)
        return std::nullopt;
    return job;
}

// Reads the join, switches off its enable flag and stores it again, so that the other fields go
// back as the device gave them. Without a good read nothing is written.
void BigScreenCtrl::RunJoinClear(tagJoinClearJob& job)
{
    QDR_JOIN_CFG join{};
    join.size = sizeof(join);
    if (!QDR_GetDVRConfig(job.LoginId, QDR_GET_JOIN_CFG, job.Channel, &join, sizeof(join), nullptr))
    {
        BsLog(job.Matrix
                  ? "[Wallux][BigScreenCtrl][ClearJoinConfig_Matrix]faild-QDR_GetDVRConfig,lastError:%d"
                  : "[Wallux][BigScreenCtrl][ClearJoinConfig_Decoder]faild-QDR_GetDVRConfig,lastError:%d");
        return;
    }
    // Read and Cleared are reported apart because the callers differ: ClearJoinConfig_Matrix goes
    // by the first, ClearJoinConfig_Decoder by the second.
    job.Read = true;
    job.MainSlot = join.mainSlot;
    join.enable = 0;
    job.Cleared = QDR_SetDVRConfig(job.LoginId, QDR_SET_JOIN_CFG, job.Channel, &join, sizeof(join)) != 0;
    if (!job.Cleared)
        BsLog(job.Matrix
                  ? "[Wallux][BigScreenCtrl][ClearJoinConfig_Matrix]faild-[QDR_SetDVRConfig],lastError:%d"
                  : "[Wallux][BigScreenCtrl][ClearJoinConfig_Decoder]faild-[QDR_SetDVRConfig],lastError:%d");
    // Runs whether or not the join store succeeded, so job.Cleared says nothing about the main
    // output.
    if (job.MainOutput)
        CTvwallCtrl::RunOutputConfig(*job.MainOutput);
}

bool BigScreenCtrl::SetDecoderJoinConfig_Decoder(const MONITORINFO_ID& mainId, int iScreenIndex,
                                                 const tagRowColumn& rowColumn,
                                                 const std::vector<tagJoinEntry>& vecEntries, int* pMainValue,
                                                 int* pMainOutputNo, int* pError)
{
    std::optional<tagDecoderJoinJob> job = PrepareDecoderJoin(mainId, iScreenIndex, rowColumn, vecEntries);
    if (!job)
        return false;
    RunDecoderJoin(*job);
    // The main value and output are handed back once the display configuration has been read, even
    // if the store then failed. A main value of 0 together with error -1 tells the caller that the
    // output had no join channel to use.
    if (job->MainValue != 0 || job->Error == -1)
    {
        if (pMainValue != nullptr)
            *pMainValue = job->MainValue;
        if (pMainOutputNo != nullptr)
            *pMainOutputNo = job->OutputNo;
    }
    // Written only when there is an error, so the caller has to set its variable beforehand.
    if (pError != nullptr && job->Error != 0)
        *pError = job->Error;
    return FinishDecoderJoin(*job);
}

// The decoder and output are not passed in but taken from the main monitor's record. A monitor
// without either, or with a negative number for one, is refused.
std::optional<tagDecoderJoinJob> BigScreenCtrl::PrepareDecoderJoin(
    const MONITORINFO_ID& mainId, int iScreenIndex, const tagRowColumn& rowColumn,
    const std::vector<tagJoinEntry>& vecEntries)
{
    if (iScreenIndex < 0 || vecEntries.size() > MAX_JOIN_ENTRIES || !CheckRight(false))
        return std::nullopt;
    const auto pInfo = BsMonitors().GetMonitorInfo(mainId);
    int iDecoderLsh = -1;
    int iOutputNo = -1;
    if (pInfo == nullptr || !pInfo->GetDecoderLsh(&iDecoderLsh) || !pInfo->GetOutputNo(&iOutputNo) ||
        iDecoderLsh < 0 || iOutputNo < 0)
        return std::nullopt;
    const auto pDecoder = BsDecoder(iDecoderLsh).TryPin();
    const int32_t iLoginId = GetDecoderUserID(iDecoderLsh);
    if (!pDecoder || iLoginId < 0)
        return std::nullopt;
    tagDecoderJoinJob job;
    job.LoginId = iLoginId;
    job.DecoderLsh = iDecoderLsh;
    job.ScreenIndex = iScreenIndex;
    job.OutputNo = iOutputNo;
    job.Wait = m_fnWait;
    QDR_JOIN_CFG& join = job.Join;
    join.size = sizeof(join);
    join.enable = 1;
    join.rowColumn[0] = static_cast<uint8_t>(rowColumn.Row);
    join.rowColumn[1] = static_cast<uint8_t>(rowColumn.Column);
    // Only a starting value: RunDecoderJoin replaces it with the channel read from the device
    // before the join is stored.
    join.mainSlot = 1;
    for (size_t i = 0; i < vecEntries.size(); ++i)
        std::memcpy(&join.members[i], vecEntries[i].data(), sizeof(join.members[i]));
    return job;
}

// Completes the join from the main output's display configuration, then stores it. With 5 in the
// first join channel, both job.MainValue and the join's main slot become 5. The video format and
// resolution are copied too, so the join is sent with those of its main output.
void BigScreenCtrl::RunDecoderJoin(tagDecoderJoinJob& job)
{
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    if (!QDR_MatrixGetDisplayCfg_V41(job.LoginId, static_cast<uint32_t>(job.OutputNo), &cfg))
    {
        BsLog("[Wallux][BigScreenCtrl]SetDecoderJoinConfig_Decoder faild:QDR_GetDVRConfig,lastError:%d");
        return;
    }
    job.MainValue = cfg.joinChannels[0];
    job.Join.mainSlot = static_cast<uint8_t>(job.MainValue);
    job.Join.videoFormat = cfg.videoFormat;
    job.Join.resolution = cfg.resolution;
    // An output whose first join channel is 0 cannot lead a join. Nothing is stored, and Error
    // tells this case from a failed read, which leaves it untouched.
    if (job.MainValue == 0)
    {
        job.Error = -1;
        return;
    }
    // No read back after an accepted store, as the main slot was already filled in above. The join
    // is read again only when the answer was lost.
    job.Stored =
        StoreJoin(job.LoginId, job.ScreenIndex + 1, job.Join, false,
                  "[Wallux][BigScreenCtrl][SetDecoderJoinConfig_Decoder] faild:QDR_SetDVRConfig,lastError:%d",
                  "[Wallux][BigScreenCtrl]SetDecoderJoinConfig_Decoder faild:QDR_GetDVRConfig,lastError:%d",
                  job.Wait, *job.Stop);
}

bool BigScreenCtrl::FinishDecoderJoin(const tagDecoderJoinJob& job)
{
    if (!job.Stored)
        return false;
    // The decoder may have gone while the device answered: its join has no manager to go into.
    const auto pDecoder = BsDecoder(job.DecoderLsh).TryPin();
    if (!pDecoder)
        return false;
    tagJoinScreenData entry;
    entry.DecoderLsh = job.DecoderLsh;
    // The manager is given the zero-based index, not the device channel, and
    // ClearJoinConfig_Decoder removes the entry by the same index.
    entry.ScreenNo = job.ScreenIndex;
    entry.MainValue = job.MainValue;
    entry.MainOutput = job.OutputNo;
    std::memcpy(entry.Config.data(), &job.Join, sizeof(job.Join));
    if (CBigScreenMgr_Base* pMgr = pDecoder->GetBigScreenMgr())
        pMgr->AddJoinScreen(entry);
    return true;
}

// Unlike the matrix variant, a failed store returns before the manager is touched, so the join
// stays listed as long as the device has not accepted the clear.
bool BigScreenCtrl::ClearJoinConfig_Decoder(int iDecoderLsh, int iScreenIndex)
{
    std::optional<tagJoinClearJob> job = PrepareJoinClear(false, iDecoderLsh, iScreenIndex, 0);
    if (!job)
        return false;
    RunJoinClear(*job);
    if (!job->Cleared)
        return false;
    const auto pDecoder = BsDecoder(iDecoderLsh).TryPin();
    // A decoder that has gone meanwhile gives a null manager. The device did clear the join, so
    // the result is still true.
    if (CBigScreenMgr_Base* pMgr = pDecoder ? pDecoder->GetBigScreenMgr() : nullptr)
        pMgr->RemoveJoinScreen(iScreenIndex);
    return true;
}

// pJoin is replaced only on success. After a lost answer it then holds the join as read from the
// device, which may differ from what the caller passed in.
bool BigScreenCtrl::ModifyDecoderScreenInfo(int iDecoderLsh, int iScreenIndex, QDR_JOIN_CFG* pJoin)
{
    if (pJoin == nullptr)
        return false;
    std::optional<tagScreenModifyJob> job = PrepareScreenModify(iDecoderLsh, iScreenIndex, *pJoin);
    if (!job)
        return false;
    RunScreenModify(*job);
    if (job->Stored)
        *pJoin = job->Join;
    return job->Stored;
}

std::optional<tagScreenModifyJob> BigScreenCtrl::PrepareScreenModify(int iDecoderLsh, int iScreenIndex,
                                                                     const QDR_JOIN_CFG& join)
{
    if (!CheckRight(false))
        return std::nullopt;
    const int32_t iLoginId = GetDecoderUserID(iDecoderLsh);
    if (iLoginId < 0)
        return std::nullopt;
    tagScreenModifyJob job;
    job.LoginId = iLoginId;
    job.ScreenIndex = iScreenIndex;
    // A copy, so the caller's structure need not outlive the run.
    job.Join = join;
    job.Wait = m_fnWait;
    return job;
}

// Leaves job.Join as sent when the store is accepted. A lost answer is settled by the pause and a
// read back; any other error leaves Stored unset.
void BigScreenCtrl::RunScreenModify(tagScreenModifyJob& job)
{
    if (QDR_SetDVRConfig(job.LoginId, QDR_SET_JOIN_CFG, job.ScreenIndex + 1, &job.Join, sizeof(job.Join)))
    {
        job.Stored = true;
        return;
    }
    BsLog("[Wallux][BigScreenCtrl][ModifyDecoderScreenInfo] faild:QDR_SetDVRConfig,lastError:%d");
    if (QDR_GetLastError() != kLostAnswer || !PauseBeforeReadBack(job.Wait, *job.Stop))
        return;
    // Emptied before the read back so that no value from the sent join can be mistaken for one the
    // device returned.
    job.Join = QDR_JOIN_CFG{};
    job.Join.size = sizeof(job.Join);
    job.Stored = QDR_GetDVRConfig(job.LoginId, QDR_GET_JOIN_CFG, job.ScreenIndex + 1, &job.Join,
                                  sizeof(job.Join), nullptr) != 0;
}

bool BigScreenCtrl::GetRoveScreenInfo(int iMatrixLsh, int iScreenNo, QDR_ALL_WINDOWS_CFG* pWindows)
{
    const int32_t iLoginId = GetMatrixUserID(iMatrixLsh);
    // The right is checked last, so ERR_RIGHT is recorded only when the pointer and the login were
    // good.
    if (pWindows == nullptr || iLoginId < 0 || !CheckRight(false))
        return false;
    pWindows->size = sizeof(*pWindows);
    if (!QDR_GetDVRConfig(iLoginId, QDR_GET_ALLWINCFG, iScreenNo, pWindows, sizeof(*pWindows), nullptr))
    {
        BsLog("[Wallux][BigScreenCtrl]GetRoveScreenInfo faild:QDR_GetDVRConfig,lastError:%d");
        return false;
    }
    return true;
}

// iChannel goes to the device unchanged; the shift by one that decoder joins need is not applied
// to window reads.
bool BigScreenCtrl::GetDecodeRoveScreenInfo(int iDecoderLsh, int iChannel, QDR_ALL_WINDOWS_CFG* pWindows)
{
    const int32_t iLoginId = GetDecoderUserID(iDecoderLsh);
    if (pWindows == nullptr || iLoginId < 0 || !CheckRight(false))
        return false;
    pWindows->size = sizeof(*pWindows);
    if (!QDR_GetDVRConfig(iLoginId, QDR_GET_ALLWINCFG, iChannel, pWindows, sizeof(*pWindows), nullptr))
    {
        BsLog("[Wallux][BigScreenCtrl]GetDecodeRoveScreenInfo faild:QDR_GetDVRConfig,lastError:%d");
        return false;
    }
    return true;
}

// Kind 2 makes iKey a matrix key and any other kind a decoder key. On failure *pLoginId is left
// negative, so it must not be used after a false result.
bool BigScreenCtrl::RoveLoginId(int iKey, int iKind, int32_t* pLoginId)
{
    *pLoginId = iKind == 2 ? GetMatrixUserID(iKey) : GetDecoderUserID(iKey);
    return *pLoginId >= 0;
}

// Inputs count from 1 here, and 0 is refused. The window must lie wholly inside rcScreen, and the
// screen's size is sent along with it as the space its coordinates refer to.
bool BigScreenCtrl::OpenRoveWindow(int iKey, int iChannel, int iInput, int iLayer, const QRect& rcWindow,
                                   const QRect& rcScreen, int iKind)
{
    int32_t iLoginId = -1;
    if (iChannel < 0 || iInput <= 0 || iLayer < 0 || !FitsDevice(rcWindow, rcScreen) || !CheckRight(false) ||
        !RoveLoginId(iKey, iKind, &iLoginId))
        return false;
    QDR_ROVE_WINDOW entry = MakeRoveEntry(rcWindow, rcScreen);
    entry.open = 1;
    entry.inputIdx = static_cast<uint8_t>(iInput);
    entry.layerIdx = static_cast<uint8_t>(iLayer);
    if (!QDR_SetDVRConfig(iLoginId, QDR_SET_ROVE_WINDOW, iChannel, &entry, sizeof(entry)))
    {
        BsLog("[Wallux][BigScreenCtrl][OpenRoveWindow]faild-[QDR_SetDVRConfig],lastError:%d");
        return false;
    }
    return true;
}

// The window is found by its layer among the open ones. Its entry is read from the device first
// and only the geometry is replaced, so the input and layer go back unchanged. If no open window
// is on that layer, the result is false and nothing is written.
bool BigScreenCtrl::MoveRoveWindow(int iKey, int iChannel, int iLayer, const QRect& rcWindow,
                                   const QRect& rcScreen, int iKind)
{
    int32_t iLoginId = -1;
    if (iChannel < 0 || iLayer < 0 || !FitsDevice(rcWindow, rcScreen) || !CheckRight(false) ||
        !RoveLoginId(iKey, iKind, &iLoginId))
        return false;
    QDR_ALL_WINDOWS_CFG all{};
    all.size = sizeof(all);
    if (!QDR_GetDVRConfig(iLoginId, QDR_GET_ALLWINCFG, iChannel, &all, sizeof(all), nullptr))
    {
        BsLog("[Wallux][BigScreenCtrl][MoveRoveWindow]faild-[QDR_GetDVRConfig],lastError:%d");
        return false;
    }
    for (QDR_ROVE_WINDOW& window : all.windows)
    {
        if (window.open != 1 || window.layerIdx != iLayer)
            continue;
        // Built only to get the rectangle in device form; its zero input, layer and open flag must
        // not reach the stored entry, hence the copy field by field.
        const QDR_ROVE_WINDOW moved = MakeRoveEntry(rcWindow, rcScreen);
        window.x = moved.x;
        window.y = moved.y;
        window.width = moved.width;
        window.height = moved.height;
        window.screenHeight = moved.screenHeight;
        window.screenWidth = moved.screenWidth;
        window.size = sizeof(window);
        if (!QDR_SetDVRConfig(iLoginId, QDR_SET_ROVE_WINDOW, iChannel, &window, sizeof(window)))
        {
            BsLog("[Wallux][BigScreenCtrl][MoveRoveWindow]faild-[QDR_SetDVRConfig],lastError:%d");
            return false;
        }
        return true;
    }
    return false;
}

// Finds the window as MoveRoveWindow does and sends its own entry back with the open flag cleared.
// Only the first open window on the layer is closed; none at all gives false.
bool BigScreenCtrl::ClearRoveWindowByLayerIdex(int iKey, int iChannel, int iLayer, int iKind)
{
    int32_t iLoginId = -1;
    if (iChannel < 0 || iLayer < 0 || !CheckRight(false) || !RoveLoginId(iKey, iKind, &iLoginId))
        return false;
    QDR_ALL_WINDOWS_CFG all{};
    all.size = sizeof(all);
    if (!QDR_GetDVRConfig(iLoginId, QDR_GET_ALLWINCFG, iChannel, &all, sizeof(all), nullptr))
    {
        BsLog("[Wallux][BigScreenCtrl][ClearRoveWindowByLayerIdex]faild-[QDR_GetDVRConfig],lastError:%d");
        return false;
    }
    for (QDR_ROVE_WINDOW& window : all.windows)
    {
        if (window.open != 1 || window.layerIdx != iLayer)
            continue;
        window.open = 0;
        window.size = sizeof(window);
        if (!QDR_SetDVRConfig(iLoginId, QDR_SET_ROVE_WINDOW, iChannel, &window, sizeof(window)))
        {
            BsLog("[Wallux][BigScreenCtrl][ClearRoveWindowByLayerIdex]faild-[QDR_SetDVRConfig],lastError:%d");
            return false;
        }
        return true;
    }
    return false;
}

// Brings one roving window to the top and moves the ones above it down by one. The top layer comes
// from the monitor records, while the windows to rewrite come from the device, so both must
// describe the same screen.
bool BigScreenCtrl::RaiseRoveWindow(int iMatrixLsh, int iChannel, int iLayer)
{
    const int32_t iLoginId = GetMatrixUserID(iMatrixLsh);
    if (iChannel < 0 || iLayer < 0 || iLoginId < 0 || !CheckRight(false))
        return false;
    int iTop = -1;
    BsMonitors().GetMaxRoveLayerByScreen(iMatrixLsh, iChannel, &iTop);
    // A window already on top needs no change, and the device is not asked at all. The same goes
    // for iTop still at -1, when no top layer was found.
    if (iLayer >= iTop)
        return true;
    QDR_ALL_WINDOWS_CFG all{};
    all.size = sizeof(all);
    if (!QDR_GetDVRConfig(iLoginId, QDR_GET_ALLWINCFG, iChannel, &all, sizeof(all), nullptr))
    {
        BsLog("[Wallux][BigScreenCtrl][RaiseRoveWindow]faild-[QDR_GetDVRConfig],lastError:%d");
        return false;
    }
    const auto itSelected =
        std::find_if(std::begin(all.windows), std::end(all.windows),
                     [iLayer](const QDR_ROVE_WINDOW& w) { return w.open == 1 && w.layerIdx == iLayer; });
    if (itSelected == std::end(all.windows))
    {
        qDebug("[Wallux][BigScreenCtrl][RaiseRoveWindow]faild-GetSelect LayIndex Faild, there hasn't "
               "avaiable input "
               "decinfo");
        return false;
    }
    // The chosen window is recognised by its input from here on, because the loop rewrites the
    // layers it could otherwise be found by.
    const int iSelectedInput = itSelected->inputIdx;
    // With inputs 7, 8 and 9 on layers 1, 2 and 3, raising layer 1 gives input 7 layer 3, input 8
    // layer 1 and input 9 layer 2. Windows below the raised layer are skipped and keep their
    // place.
    for (int i = 0; i < 32; ++i)
    {
        QDR_ROVE_WINDOW& window = all.windows[i];
        if (window.open != 1 || window.inputIdx == 0 || window.inputIdx == 255 || window.layerIdx < iLayer)
            continue;
        qDebug("[Wallux][BigScreenCtrl][RaiseRoveWindow]QDR_GetDVRConfig(QDR_GET_ALLWINCFG):struallWinCfg."
               "struWinCfg[%d]."
               "byInputIdx=%d,\t\t\tstruallWinCfg.struWinCfg[%d].byLayerIdx=%d",
               i, window.inputIdx, i, window.layerIdx);
        window.layerIdx =
            static_cast<uint8_t>(window.inputIdx == iSelectedInput ? iTop : window.layerIdx - 1);
        window.size = sizeof(window);
        // Each window is stored by itself and its monitor record is updated straight after. If a
        // later store fails, the records of the earlier windows already carry their new layers.
        if (!QDR_SetDVRConfig(iLoginId, QDR_SET_ROVE_WINDOW, iChannel, &window, sizeof(window)))
        {
            BsLog("[Wallux][BigScreenCtrl][RaiseRoveWindow]faild-[QDR_SetDVRConfig],lastError:%d");
            return false;
        }
        MONITORINFO_ID roveId;
        // The monitor records count inputs from 0 and the device from 1: device input 5 is looked
        // up as 4. Input 0 was skipped above, so the number cannot turn negative.
        if (BsMonitors().FindRoveByInput(iMatrixLsh, iChannel, window.inputIdx - 1, roveId))
        {
            if (const auto pRove = BsMonitors().GetRoveMonitorInfo(roveId))
                pRove->SetLayerNo(window.layerIdx);
        }
    }
    return true;
}

// Appends to both vectors without clearing them. When the splices were read but the windows were
// not, the splices are still handed over although the result is false.
bool BigScreenCtrl::GetDecoderBigScreenInfo(int iDecoderLsh,
                                            std::vector<std::pair<int, QDR_OUTPUT_WALL_POS>>& vecSplices,
                                            std::vector<std::pair<int, QDR_DEC_WINDOW_CFG>>& vecWindows)
{
    std::optional<tagDecoderScreenJob> job = PrepareDecoderBigScreenInfo(iDecoderLsh);
    if (!job)
        return false;
    RunDecoderBigScreenInfo(*job);
    vecSplices.insert(vecSplices.end(), job->Splices.begin(), job->Splices.end());
    vecWindows.insert(vecWindows.end(), job->Windows.begin(), job->Windows.end());
    return job->Read;
}

std::optional<tagDecoderScreenJob> BigScreenCtrl::PrepareDecoderBigScreenInfo(int iDecoderLsh)
{
    const auto pDecoder = BsDecoder(iDecoderLsh).TryPin();
    tagDecoderScreenJob job;
    job.LoginId = GetDecoderUserID(iDecoderLsh);
    if (!pDecoder || job.LoginId < 0 || !CheckRight(false))
        return std::nullopt;
    job.DecoderLsh = iDecoderLsh;
    // Works on a copy of the decoder's data, from which the output numbers are listed in the job.
    // With two VGA outputs from 1 and two HDMI outputs from 3, the list is 1, 2, 3, 4.
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    for (int i = 0; i < rec.VGAOutputNum; ++i)
        job.Outputs.push_back(static_cast<uint32_t>(rec.VGAStartNo + i));
    for (int i = 0; i < rec.HDMIOutputNum; ++i)
        job.Outputs.push_back(static_cast<uint32_t>(rec.HDMIStartNo + i));
    return job;
}

// Reads two things: the splice position of each listed output, then the decoder's 32 windows.
// job.Read is set only at the very end, so it stands for both reads having gone through.
void BigScreenCtrl::RunDecoderBigScreenInfo(tagDecoderScreenJob& job)
{
    // A decoder without outputs skips the splice read, but its windows are still read.
    if (!job.Outputs.empty())
    {
        const auto uCount = static_cast<uint32_t>(job.Outputs.size());
        std::vector<uint32_t> vecStatus(uCount, 0);
        std::vector<QDR_OUTPUT_WALL_POS> vecPos(uCount);
        // Conditions, statuses and positions are parallel arrays: entry i of each belongs to
        // output i. The factor 4 is the size in bytes of one output number.
        if (!QDR_GetDeviceConfig(job.LoginId, QDR_GET_OUTPUT_SPLICE, uCount, job.Outputs.data(), uCount * 4,
                                 vecStatus.data(), vecPos.data(), uCount * sizeof(QDR_OUTPUT_WALL_POS)))
        {
            BsLog("[Wallux][BigScreenCtrl]GetDecoderBigScreenInfo faild:QDR_GetDeviceConfig,lastError:%d");
            return;
        }
        for (uint32_t i = 0; i < uCount; ++i)
        {
            // An output is left out if it is not part of a splice or if its own status reports an
            // error, even though the call succeeded.
            if (vecPos[i].enable != 0 && vecStatus[i] == kNoError)
                job.Splices.emplace_back(static_cast<int>(job.Outputs[i]), vecPos[i]);
        }
    }
    std::array<uint32_t, 32> aWindows{};
    std::array<uint32_t, 32> aStatus{};
    std::array<QDR_DEC_WINDOW_CFG, 32> aCfg{};
    // Windows are numbered from 1, so array place i stands for window i + 1 here and when the
    // results are collected.
    for (uint32_t i = 0; i < 32; ++i)
        aWindows[i] = i + 1;
    if (!QDR_GetDeviceConfig(job.LoginId, QDR_GET_DEC_WINDOW, 32, aWindows.data(), sizeof(aWindows),
                             aStatus.data(), aCfg.data(), sizeof(aCfg)))
    {
        BsLog("[Wallux][BigScreenCtrl]GetDecoderBigScreenInfo faild:QDR_GetDeviceConfig,lastError:%d");
        return;
    }
    for (size_t i = 0; i < 32; ++i)
    {
        if (aCfg[i].open == 1 && aStatus[i] == kNoError)
            job.Windows.emplace_back(static_cast<int>(i + 1), aCfg[i]);
    }
    // Orders the windows from the lowest layer to the highest. Being stable, the sort keeps
    // windows on an equal layer in window-number order.
    std::stable_sort(job.Windows.begin(), job.Windows.end(),
                     [](const auto& a, const auto& b) { return a.second.layer < b.second.layer; });
    job.Read = true;
}

// Stores one window as a batch of one. It can fail in two ways, by the call itself or by the
// window's own status, and both must be clean for a true result. pName only goes into the log.
bool BigScreenCtrl::StoreDecoderWindow(int32_t iLoginId, int iWndNo, const QDR_DEC_WINDOW_CFG& cfg,
                                       const char* pName)
{
    uint32_t uCondition = static_cast<uint32_t>(iWndNo);
    uint32_t uStatus = 0;
    if (!QDR_SetDeviceConfig(iLoginId, QDR_SET_DEC_WINDOW, 1, &uCondition, sizeof(uCondition), &uStatus, &cfg,
                             sizeof(cfg)))
    {
        qDebug("[Wallux][BigScreenCtrl][%s]faild-[QDR_SetDeviceConfig],lastError:%d", pName, BsLastError());
        return false;
    }
    if (uStatus != kNoError)
    {
        qDebug("[Wallux][BigScreenCtrl][%s]faild-[QDR_SetDeviceConfig],ErrorNum:%d", pName,
               static_cast<int>(uStatus));
        return false;
    }
    return true;
}

std::optional<tagDecWindowJob> BigScreenCtrl::PrepareDecoderWindow(int iDecoderLsh, int iLayer, int iWndNo,
                                                                   const QRect& rcWindow, bool bOpen)
{
    // Opening needs a rectangle that fits 16 bits, while closing needs a window number above 0.
    // Each is checked only in its own case.
    if (iLayer < 0 || (bOpen ? !FitsDevice(rcWindow) : iWndNo <= 0))
        return std::nullopt;
    tagDecWindowJob job;
    job.LoginId = GetDecoderUserID(iDecoderLsh);
    if (job.LoginId < 0 || !CheckRight(false))
        return std::nullopt;
    job.DecoderLsh = iDecoderLsh;
    job.WndNo = iWndNo;
    job.Layer = iLayer;
    job.Cfg.size = sizeof(job.Cfg);
    job.Cfg.open = bOpen ? 1 : 0;
    job.Cfg.layer = static_cast<uint32_t>(iLayer);
    // When closing, the rectangle stays zero; window number, layer and a cleared open flag are all
    // that the job carries.
    if (bOpen)
    {
        job.Cfg.x = static_cast<uint16_t>(rcWindow.x());
        job.Cfg.y = static_cast<uint16_t>(rcWindow.y());
        job.Cfg.width = static_cast<uint16_t>(rcWindow.width());
        job.Cfg.height = static_cast<uint16_t>(rcWindow.height());
    }
    return job;
}

// Takes decoder, layer and window number from the monitor record, so the caller names only the
// roving window. The layers of the other windows are read later, by RunDecoderWindow.
std::optional<tagDecWindowJob> BigScreenCtrl::PrepareRaise_Decoder(const MONITORINFO_ID& roveId)
{
    if (!CheckRight(false))
        return std::nullopt;
    const auto pRove = BsMonitors().GetRoveMonitorInfo(roveId);
    tagDecWindowJob job;
    job.Raise = true;
    if (pRove == nullptr || !pRove->GetDecoderLsh(&job.DecoderLsh) || !pRove->GetLayerNo(&job.Layer) ||
        !pRove->GetWndNo(&job.WndNo))
        return std::nullopt;
    job.LoginId = GetDecoderUserID(job.DecoderLsh);
    // Layer 0 is refused because RunDecoderWindow takes 1 from each layer at or above this one,
    // and 0 would wrap round in the unsigned field. Window 0 or one above 32 has no place in its
    // 32-entry arrays, indexed by WndNo - 1.
    if (job.LoginId < 0 || job.Layer == 0 || job.WndNo == 0 || job.WndNo > 32)
        return std::nullopt;
    return job;
}

// Closes a window so that no gap is left in the layers. One that is not on top is first raised,
// which moves those above it down, and then closed. With layers 1, 2 and 3, closing layer 1 leaves
// the other two on 1 and 2. The top window is simply closed.
std::optional<tagDecWindowJob> BigScreenCtrl::PrepareRoveClose_Decoder(const MONITORINFO_ID& roveId)
{
    const auto pRove = BsMonitors().GetRoveMonitorInfo(roveId);
    int iDecoderLsh = -1;
    int iLayer = 0;
    int iWndNo = 0;
    int iTop = 0;
    if (pRove == nullptr || !pRove->GetDecoderLsh(&iDecoderLsh) || !pRove->GetLayerNo(&iLayer) ||
        !pRove->GetWndNo(&iWndNo))
        return std::nullopt;
    BsMonitors().GetMaxDecoderRoveLayer(iDecoderLsh, &iTop);
    std::optional<tagDecWindowJob> job =
        iLayer != iTop ? PrepareRaise_Decoder(roveId)
                       : PrepareDecoderWindow(iDecoderLsh, iLayer, iWndNo, QRect(), false);
    // Matters only for a raise job, where it asks for the closing store after the raise. A plain
    // closing job already carries a cleared open flag in its Cfg.
    if (job)
        job->Close = true;
    return job;
}

// Does either a single window store or, for a raise, a read of all windows, a reordering of their
// layers and a store of the whole set. The monitor records are not touched here; what changed is
// left in the job for FinishDecoderWindow.
void BigScreenCtrl::RunDecoderWindow(tagDecWindowJob& job)
{
    if (!job.Raise)
    {
        job.Done = StoreDecoderWindow(job.LoginId, job.WndNo, job.Cfg, "DecoderWindow");
        return;
    }
    std::array<uint32_t, 32> aWindows{};
    std::array<uint32_t, 32> aStatus{};
    std::array<QDR_DEC_WINDOW_CFG, 32> aCfg{};
    for (uint32_t i = 0; i < 32; ++i)
        aWindows[i] = i + 1;
    if (!QDR_GetDeviceConfig(job.LoginId, QDR_GET_DEC_WINDOW, 32, aWindows.data(), sizeof(aWindows),
                             aStatus.data(), aCfg.data(), sizeof(aCfg)))
    {
        BsLog("[Wallux][BigScreenCtrl][RaiseRoveWindow_Decoder]faild-[QDR_GetDeviceConfig],lastError:%d");
        return;
    }
    uint32_t uTop = 0;
    // Picks the open windows at or above the layer to raise, including the raised one itself.
    // Windows that reported an error are left alone.
    const auto raised = [&](size_t i) {
        return aCfg[i].open == 1 && aStatus[i] == kNoError &&
               aCfg[i].layer >= static_cast<uint32_t>(job.Layer);
    };
    std::array<bool, 32> aMoved{};
    for (size_t i = 0; i < 32; ++i)
    {
        if (!raised(i))
            continue;
        aMoved[i] = true;
        // The top is taken before the layer is lowered. With windows 4, 5 and 6 on layers 1, 2 and
        // 3 and window 4 being raised, uTop becomes 3 and the lowered layers are 0, 1 and 2.
        uTop = std::max(uTop, aCfg[i].layer);
        --aCfg[i].layer;
    }
    // Has to follow the loop, which lowered the raised window along with the others. In the same
    // example window 4 goes from 0 to 3, giving 3, 1 and 2.
    aCfg[static_cast<size_t>(job.WndNo - 1)].layer = uTop;
    // The array still holds the statuses of the read and is used again for the store.
    aStatus.fill(0);
    if (!QDR_SetDeviceConfig(job.LoginId, QDR_SET_DEC_WINDOW, 32, aWindows.data(), sizeof(aWindows),
                             aStatus.data(), aCfg.data(), sizeof(aCfg)))
    {
        BsLog("[Wallux][BigScreenCtrl][RaiseRoveWindow_Decoder]faild-[QDR_SetDeviceConfig],lastError:%d");
        return;
    }
    for (size_t i = 0; i < 32; ++i)
        job.NewLayers[i] = aCfg[i].layer;
    // Filled in only after the store call succeeded. A raise that fails earlier marks nothing, and
    // FinishDecoderWindow then leaves the monitor records alone.
    job.Moved = aMoved;
    if (!job.Close)
    {
        job.Done = true;
        return;
    }
    QDR_DEC_WINDOW_CFG closed{};
    closed.size = sizeof(closed);
    // The raise has just put the window on the top layer, so it is closed there and not on its old
    // layer.
    closed.layer = uTop;
    // If only this store fails, Done is false but the moved layers remain marked, since the device
    // has already been given them.
    job.Done = StoreDecoderWindow(job.LoginId, job.WndNo, closed, "CloseRove_Decoder");
}

// Copies new layers into the monitor records whatever job.Done says, because a raise may have gone
// through although the closing after it did not. Place i is window i + 1, and a window without a
// record is passed over.
bool BigScreenCtrl::FinishDecoderWindow(const tagDecWindowJob& job)
{
    for (size_t i = 0; i < 32; ++i)
    {
        MONITORINFO_ID id;
        if (job.Moved[i] && BsMonitors().FindRoveByWindow(job.DecoderLsh, static_cast<int>(i + 1), id))
        {
            if (const auto pWindow = BsMonitors().GetRoveMonitorInfo(id))
                pWindow->SetLayerNo(static_cast<int>(job.NewLayers[i]));
        }
    }
    return job.Done;
}

bool BigScreenCtrl::OpenRove_Decoder(int iDecoderLsh, int iLayer, int iWndNo, const QRect& rcWindow)
{
    std::optional<tagDecWindowJob> job = PrepareDecoderWindow(iDecoderLsh, iLayer, iWndNo, rcWindow, true);
    if (!job)
        return false;
    RunDecoderWindow(*job);
    return FinishDecoderWindow(*job);
}

// Moving is the same store as opening: the same window number is sent again with the new
// rectangle.
bool BigScreenCtrl::MoveRoveWindow_Decoder(int iDecoderLsh, int iLayer, int iWndNo, const QRect& rcWindow)
{
    return OpenRove_Decoder(iDecoderLsh, iLayer, iWndNo, rcWindow);
}

// Closes just this window and leaves the other layers as they are. PrepareRoveClose_Decoder is the
// way that also closes the gap.
bool BigScreenCtrl::CloseRove_Decoder(int iDecoderLsh, int iLayer, int iWndNo)
{
    std::optional<tagDecWindowJob> job = PrepareDecoderWindow(iDecoderLsh, iLayer, iWndNo, QRect(), false);
    if (!job)
        return false;
    RunDecoderWindow(*job);
    return FinishDecoderWindow(*job);
}

bool BigScreenCtrl::RaiseRoveWindow_Decoder(const MONITORINFO_ID& roveId)
{
    std::optional<tagDecWindowJob> job = PrepareRaise_Decoder(roveId);
    if (!job)
        return false;
    RunDecoderWindow(*job);
    return FinishDecoderWindow(*job);
}

bool BigScreenCtrl::GetDecoderSceneInfo(const CHandle<CDecoder>& hDecoder,
                                        std::vector<std::pair<int, QDR_DEC_SCENE_CFG>>& vecScenes)
{
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder || !CheckRight(false))
        return false;
    // Asks for scenes 1 to 4 in one call. A scene whose own status reports an error is left out of
    // the appended results, and the method still returns true.
    std::array<uint32_t, 4> aScenes{1, 2, 3, 4};
    std::array<uint32_t, 4> aStatus{};
    std::array<QDR_DEC_SCENE_CFG, 4> aCfg{};
    if (!QDR_GetDeviceConfig(pDecoder->GetUserID(), QDR_GET_DEC_SCENE, 4, aScenes.data(), sizeof(aScenes),
                             aStatus.data(), aCfg.data(), sizeof(aCfg)))
    {
        BsLog("[Wallux][BigScreenCtrl]GetDecoderSceneInfo faild:QDR_GetDeviceConfig,lastError:%d");
        return false;
    }
    for (size_t i = 0; i < 4; ++i)
    {
        if (aStatus[i] == kNoError)
            vecScenes.emplace_back(static_cast<int>(i + 1), aCfg[i]);
    }
    return true;
}

bool BigScreenCtrl::SetDecoderSceneRename(int iDecoderLsh, int iSceneNo, const QString& strName)
{
    std::optional<tagSceneJob> job = PrepareSceneRename(iDecoderLsh, iSceneNo, strName);
    if (!job)
        return false;
    RunScene(*job);
    return job->Done;
}

bool BigScreenCtrl::SetDecoderSceneControl(int iDecoderLsh, int iSceneNo, int iCommand)
{
    std::optional<tagSceneJob> job = PrepareSceneControl(iDecoderLsh, iSceneNo, iCommand);
    if (!job)
        return false;
    RunScene(*job);
    return job->Done;
}

// Built on a control job with command 0, which is how RunScene tells a rename from a command.
std::optional<tagSceneJob> BigScreenCtrl::PrepareSceneRename(int iDecoderLsh, int iSceneNo,
                                                             const QString& strName)
{
    std::optional<tagSceneJob> job = PrepareSceneControl(iDecoderLsh, iSceneNo, 0);
    // Converted to the platform's local 8-bit encoding here, so the name's length is counted in
    // bytes from now on, not in characters.
    if (job)
        job->Name = strName.toLocal8Bit();
    return job;
}

// A real command must not be 0, or RunScene would take the job for a rename with whatever name it
// holds.
std::optional<tagSceneJob> BigScreenCtrl::PrepareSceneControl(int iDecoderLsh, int iSceneNo, int iCommand)
{
    tagSceneJob job;
    job.LoginId = GetDecoderUserID(iDecoderLsh);
    if (job.LoginId < 0 || !CheckRight(false))
        return std::nullopt;
    job.SceneNo = iSceneNo;
    job.Command = iCommand;
    return job;
}

// Command 0 stores the scene's name and any other value is sent as a scene command. job.Done turns
// true only when the device accepted it, which for a rename includes the scene's own status.
void BigScreenCtrl::RunScene(tagSceneJob& job)
{
    const uint32_t uSceneNo = static_cast<uint32_t>(job.SceneNo);
    if (job.Command != 0)
    {
        job.Done = QDR_MatrixSceneControl(job.LoginId, uSceneNo, static_cast<uint32_t>(job.Command), 0);
        if (!job.Done)
            BsLog("[Wallux][BigScreenCtrl]SetDecoderSceneControl faild:QDR_MatrixSceneControl,lastError:%d");
        return;
    }
    QDR_DEC_SCENE_CFG cfg{};
    cfg.size = sizeof(cfg);
    // Copies no more bytes than the field holds, so a longer name is cut. A shorter one is
    // followed by the zeros cfg was filled with.
    std::memcpy(cfg.name, job.Name.constData(),
                std::min<size_t>(static_cast<size_t>(job.Name.size()), sizeof(cfg.name)));
    uint32_t uCondition = uSceneNo;
    uint32_t uStatus = 0;
    if (!QDR_SetDeviceConfig(job.LoginId, QDR_SET_DEC_SCENE, 1, &uCondition, sizeof(uCondition), &uStatus,
                             &cfg, sizeof(cfg)))
    {
        BsLog("[Wallux][BigScreenCtrl]SetDecoderSceneRename faild:QDR_SetDeviceConfig,lastError:%d");
        return;
    }
    if (uStatus != kNoError)
    {
        // The number logged here is the scene's status from the batch, not the last error, because
        // the call itself succeeded.
        qDebug("[Wallux][BigScreenCtrl]SetDecoderSceneRename faild:QDR_SetDeviceConfig,lastError:%d",
               static_cast<int>(uStatus));
        return;
    }
    job.Done = true;
}

// A scene number of 0 from the device is handed on as 1; other numbers pass unchanged. On failure
// *pSceneNo is not written.
bool BigScreenCtrl::GetDecoderCurrentScene(int iDecoderLsh, int* pSceneNo)
{
    const int32_t iLoginId = GetDecoderUserID(iDecoderLsh);
    if (pSceneNo == nullptr || iLoginId < 0 || !CheckRight(false))
        return false;
    uint32_t uScene = 0;
    if (!QDR_MatrixGetCurrentSceneMode(iLoginId, &uScene))
    {
        BsLog(
            "[Wallux][BigScreenCtrl]GetDecoderCurrentScene faild:QDR_MatrixGetCurrentSceneMode,lastError:%d");
        return false;
    }
    *pSceneNo = uScene == 0 ? 1 : static_cast<int>(uScene);
    return true;
}

} // namespace Wallux
