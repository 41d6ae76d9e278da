// The TV-wall page joins the cells of a rubber band into a big screen: the rules a selection must keep,
// the device join and the new big screen on the wall.
#include "DisplayMainFrame.h"
#include "WallJoin.h"

#include "ui_DisplayMainFrame.h"

#include "FrameSingletons.h"
#include "Public/CSingleton.h"
#include "module/DecRc/DECRCCDecoderMgr.h"
#include "module/DecRc/DECRCCMatrix.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ScreenMgr/CBigScreenMgr_Base.h"
#include "module/ScreenMgr/CScreenBackGroundMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "ui/CTvwallStreamModelEx.h"
#include "ui/CWallModels.h"
#include "ui/Monitor/CMonitorWidgetMgr.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"
#include "ui/TvWall/TvwallScene.h"
#include "ui/TvWall/TvwallSceneReal.h"
#include "ui/TvWall/WallOperationLog.h"
#include "ui/TvwallGroupModelEx.h"

#include "Public/OffGuiThread.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

// The SubSysType that a decoder outside a matrix needs before JoinSelection lets it join its own
// outputs. Decoders that belong to a matrix are not tested against it.
constexpr int kSubSystemJoin = 701;

// The output's index within its kind: its number less the first number of the range it falls in.
int IndexInKind(const Wallux::tagDecoderData& rec, int iOutputNo)
{
    // The ranges are tested in ascending order: VGA, BNC, HDMI, DVI. With VGA starting at 1, BNC
    // at 5 and HDMI at 9, output 6 is not below 5 but is below 9, so its index is 6 - 5 = 1. A
    // number outside the ranges also gives 0, so 0 alone does not prove a first output.
    if (iOutputNo <= 0 || iOutputNo < rec.VGAStartNo)
        return 0;
    if (iOutputNo < rec.BNCStartNo)
        return iOutputNo - rec.VGAStartNo;
    if (iOutputNo < rec.HDMIStartNo)
        return iOutputNo - rec.BNCStartNo;
    if (iOutputNo < rec.DVIStartNo)
        return iOutputNo - rec.HDMIStartNo;
    return iOutputNo - rec.DVIStartNo;
}

// Counts rows and columns against the first cell: cells on its top line add columns, cells on its left
// line add rows.
struct tagJoinCount
{
    QRect First;
    int Rows = 1;
    int Columns = 1;

    // The first cell is the reference for the others, so the list has to begin with the top left
    // one. For two rows of three, the two cells right of the first make Columns 3, the one below
    // it makes Rows 2, and the remaining two share neither line and change nothing. Lines are
    // compared by exact coordinate.
    void Add(size_t uIndex, const QRect& rect)
    {
        if (uIndex == 0)
        {
            First = rect;
            return;
        }
        if (rect.top() == First.top())
            ++Columns;
        else if (rect.left() == First.left())
            ++Rows;
    }
    // Either pointer may be null when the caller has no use for that count. It returns true so
    // that a check can end with it directly.
    bool Put(int* pRows, int* pColumns) const
    {
        if (pRows != nullptr)
            *pRows = Rows;
        if (pColumns != nullptr)
            *pColumns = Columns;
        return true;
    }
};

// A rule failed: its code goes out (a step without a code of its own leaves the caller's).
bool JoinFailed(int* pCode, int iCode)
{
    // For the -1 of CheckJoinCell nothing is written, so the caller's variable keeps its start
    // value. JoinSelection starts with 0, which GetJoinErrorText turns into its general text.
    if (pCode != nullptr && iCode > 0)
        *pCode = iCode;
    return false;
}

} // namespace

namespace Wallux
{

// Steps shared by both checks: a cell, bound, undivided, on an existing decoder output. 0 when they pass;
// -1 when the cell stops the check without a code of its own.
static int CheckJoinCell(const MONITORINFO_ID& id, std::unique_ptr<MonitorInfo_Base>& pInfo,
                         CHandle<CDecoder>& hDecoder, CHandle<CDecOutput>& hOutput)
{
    // The three references are filled on the way, so that the calling check can go on with the
    // same info, decoder and output without a second lookup. They are complete only when the
    // result is 0.
    pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(id);
    if (!pInfo)
        return -1;
    if (id.type != 1)
        return 1;
    // A cell of a big screen already (joined, or placed by a matrix or decoder) is joined no second time.
    int iState = 1;
    MONITORINFO_ID parent;
    pInfo->GetMonitorType(&iState);
    pInfo->GetParent(&parent);
    // A parent of type 2 (matrix big screen) or 7 (decoder big screen) blocks the cell only while
    // that parent still has monitor info; a link to a parent that is gone does not.
    if (iState == 3 ||
        ((parent.type == 2 || parent.type == 7) && Get<CMonitorInfoMgr>().GetMonitorInfo(parent)))
        return 1;
    int iDecoderLsh = -1;
    int iOutputNo = -1;
    pInfo->GetDecoderLsh(&iDecoderLsh);
    pInfo->GetOutputNo(&iOutputNo);
    // Both numbers start at -1, so a cell that was never bound to an output is caught here, before
    // the decoder lookup needs them.
    if (iDecoderLsh < 0 || iOutputNo < 0)
        return 2;
    int iWindows = 0;
    pInfo->GetWndNum(&iWindows);
    if (iWindows != 1)
        return 3;
    hDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh);
    const auto pDecoder = hDecoder.TryPin();
    // A cell can hold numbers whose decoder or output no longer exists. That ends the check with
    // -1, as no message of its own belongs to it.
    if (!pDecoder || !pDecoder->GetOutputByNo(iOutputNo, hOutput))
        return -1;
    return 0;
}

// Rules for joining outputs of one decoder: at least four cells, each passing CheckJoinCell, all
// on the decoder of the first cell, and a grid of 2 to 4 rows by 2 to 4 columns. The first broken
// rule ends the check and decides the code. Rows and columns are written only on success.
bool CWallJoin::CheckDecoderJoinScreen(std::vector<MONITORINFO_ID> vecIds, int* pCode, int* pRows,
                                       int* pColumns)
{
    // The smallest grid allowed is 2 by 2, so fewer than four cells can be refused before a lookup
    // is made.
    if (vecIds.size() < 4)
        return JoinFailed(pCode, 22);
    tagJoinCount count;
    int iFirstDecoder = -1;
    for (size_t i = 0; i < vecIds.size(); ++i)
    {
        std::unique_ptr<MonitorInfo_Base> pInfo;
        CHandle<CDecoder> hDecoder;
        CHandle<CDecOutput> hOutput;
        const int iCode = CheckJoinCell(vecIds[i], pInfo, hDecoder, hOutput);
        if (iCode != 0)
            return JoinFailed(pCode, iCode);
        int iDecoderLsh = -1;
        pInfo->GetDecoderLsh(&iDecoderLsh);
        // The first cell sets the decoder that the later ones are compared with.
        if (i == 0)
            iFirstDecoder = iDecoderLsh;
        else if (iDecoderLsh != iFirstDecoder)
            return JoinFailed(pCode, 21);
        QRect rect;
        pInfo->GetRect(&rect);
        count.Add(i, rect);
    }
    // The grid is known only after the last cell has been counted. Four cells in a single line
    // pass the size test above but give 1 row by 4 columns, and are refused here with 22.
    if (count.Rows < 2 || count.Rows > 4 || count.Columns < 2 || count.Columns > 4)
        return JoinFailed(pCode, 22);
    return count.Put(pRows, pColumns);
}

// Rules for joining through a matrix: the cells may sit on different decoders, but these must
// share one matrix. Unlike the decoder check, it sets no range for rows and columns and passes on
// what was counted. pDecoderLsh is written only with code 7, where the message names the decoder.
bool CWallJoin::CheckMatrixJoinScreen(std::vector<MONITORINFO_ID> vecIds, int* pCode, int* pDecoderLsh,
                                      int* pRows, int* pColumns)
{
    tagJoinCount count;
    int iFirstMatrix = -1;
    for (size_t i = 0; i < vecIds.size(); ++i)
    {
        std::unique_ptr<MonitorInfo_Base> pInfo;
        CHandle<CDecoder> hDecoder;
        CHandle<CDecOutput> hOutput;
        const int iCode = CheckJoinCell(vecIds[i], pInfo, hDecoder, hOutput);
        if (iCode != 0)
            return JoinFailed(pCode, iCode);
        // One copy of the record serves the tests below, so they all see the same start numbers
        // and the same matrix.
        const tagDecoderData rec = hDecoder->CopyDecoderData();
        const auto pOutput = hOutput.TryPin();
        if (pOutput && pOutput->GetOutputData()->OutputType == 0)
        {
            // For output type 0 only the first output of its range may join. With BNC starting at
            // 5, output 5 has index 0 and passes, while output 6 has index 1 and is refused with
            // 4.
            if (IndexInKind(rec, pOutput->GetOutputData()->OutputNo) != 0)
                return JoinFailed(pCode, 4);
            MONITORINFO_ID second;
            // The first BNC output can join only while no monitor on the wall is bound to the
            // second one of the same decoder. With BNC starting at 5, this looks for a monitor on
            // output 6.
            if (Get<CMonitorInfoMgr>().FindByDecoderOutput(rec.LSH, rec.BNCStartNo + 1, second))
            {
                if (pDecoderLsh != nullptr)
                    *pDecoderLsh = rec.LSH;
                return JoinFailed(pCode, 7);
            }
        }
        // Matrix keys start at 1 here; a lower value means that the decoder stands alone.
        // JoinSelection draws the line at the same place when it chooses between the two checks.
        if (rec.Lsh_Matrix < 1)
            return JoinFailed(pCode, 5);
        if (i == 0)
            iFirstMatrix = rec.Lsh_Matrix;
        else if (rec.Lsh_Matrix != iFirstMatrix)
            return JoinFailed(pCode, 6);
        QRect rect;
        pInfo->GetRect(&rect);
        count.Add(i, rect);
    }
    return count.Put(pRows, pColumns);
}

// Codes 1 to 3 come from CheckJoinCell, 4 to 7 from the matrix check, 21 and 22 from the decoder
// check and 23 from JoinSelection. Only 7 and 23 use iDecoderLsh; for the rest callers may pass
// -1. A new code needs its case here, or the operator sees the general text.
QString CWallJoin::GetJoinErrorText(int iCode, int iDecoderLsh)
{
    switch (iCode)
    {
    case 1:
        return QCoreApplication::translate("Wallux::DisplayMainFrame",
                                           "All the child screen must be Normal screen!");
    case 2:
        return QCoreApplication::translate("Wallux::DisplayMainFrame",
                                           "All the child screen must have the output info!");
    case 3:
        return QCoreApplication::translate("Wallux::DisplayMainFrame",
                                           "All the child screen must be 1 divide!");
    case 4:
        return QCoreApplication::translate("Wallux::DisplayMainFrame",
                                           "BNC can't be join the screen except bnc1!");
    case 5:
        return QCoreApplication::translate("Wallux::DisplayMainFrame",
                                           "All the child screen must be the matrix decoder!");
    case 6:
        return QCoreApplication::translate("Wallux::DisplayMainFrame",
                                           "All the child screen must be the same matrix!");
    case 7:
        // If the decoder has gone since the check, there is no name to show and the case falls out
        // to the general text. The translation is turned into UTF-8 because asprintf reads its %s
        // arguments as UTF-8.
        if (const auto pDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh).TryPin())
            return QString::asprintf(
                "%s %s", pDecoder->CopyDecoderData().Name,
                QCoreApplication::translate(
                    "Wallux::DisplayMainFrame",
                    "BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.")
                    .toUtf8()
                    .constData());
        break;
    case 21:
        return QCoreApplication::translate("Wallux::DisplayMainFrame",
                                           "All the child screen must be the same decoder!");
    case 22:
        return QCoreApplication::translate("Wallux::DisplayMainFrame",
                                           "Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)");
    case 23:
        // The name is put in when the decoder is still there; otherwise the same reason is given
        // without a name.
        if (const auto pDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh).TryPin())
            return QCoreApplication::translate("Wallux::DisplayMainFrame",
                                               "%1 cannot join screens: only a decoder of the joining series "
                                               "joins its outputs into a "
                                               "big screen.")
                .arg(QString::fromUtf8(pDecoder->CopyDecoderData().Name));
        return QCoreApplication::translate(
            "Wallux::DisplayMainFrame",
            "The decoder cannot join screens: only a decoder of the joining series joins its outputs "
            "into a big screen.");
    default:
        break;
    }
    return QStringLiteral("Unknow Error!");
}

// Takes the selected cells through the checks and the question to the operator, then hands the
// device call to a worker. The result comes back through FinishMatrixJoin or FinishDecoderJoin,
// and both end in ShowJoined, which puts the big screen on the wall. So when this method returns,
// the join has at most been started.
void CWallJoin::JoinSelection(int iBackGround)
{
    std::vector<MONITORINFO_ID> vecIds;
    m_frame.GetScene()->GetSelectedMonitors(vecIds);
    if (vecIds.empty())
        return;
    const auto pFirst = Get<CMonitorInfoMgr>().GetMonitorInfo(vecIds.front());
    if (!pFirst)
        return;
    int iDecoderLsh = -1;
    pFirst->GetDecoderLsh(&iDecoderLsh);
    const CHandle<CDecoder> hDecoder = Get<CDecoderMgr>().FindDecoderByLsh(iDecoderLsh);
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
    {
        // Without a decoder for the first cell neither path can be chosen, so the missing output
        // info is reported at once.
        ShowInfoPopup(GetJoinErrorText(2, -1), &m_frame);
        return;
    }
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    // The first cell alone chooses the path, and the check then holds the other cells to it. If
    // the first decoder is in a matrix and the second is not, the matrix check gives 5; if the
    // first stands alone and the second cell is on another decoder, the decoder check gives 21.
    const bool bMatrix = rec.Lsh_Matrix > 0;
    int iCode = 0;
    int iDetail = -1;
    int iRows = 0;
    int iColumns = 0;
    if (bMatrix)
    {
        if (!CheckMatrixJoinScreen(vecIds, &iCode, &iDetail, &iRows, &iColumns))
        {
            ShowInfoPopup(GetJoinErrorText(iCode, iDetail), &m_frame);
            return;
        }
    }
    else
    {
        // Said rather than ignored: a band that does nothing leaves the operator guessing.
        if (rec.SubSysType != kSubSystemJoin)
        {
            ShowInfoPopup(GetJoinErrorText(23, rec.LSH), &m_frame);
            return;
        }
        if (!CheckDecoderJoinScreen(vecIds, &iCode, &iRows, &iColumns))
        {
            ShowInfoPopup(GetJoinErrorText(iCode, -1), &m_frame);
            return;
        }
    }
    // Only an answer of 1 goes on. A refusal clears the selection, while a failed check above
    // leaves it, so that the operator can correct it.
    if (ShowWarnQuestionBox(
            QCoreApplication::translate("Wallux::DisplayMainFrame", "Join Screen"),
            QCoreApplication::translate("Wallux::DisplayMainFrame", "Do you want to join the screen?"),
            &m_frame) != 1)
    {
        m_frame.GetScene()->UnSelectAll();
        return;
    }
    CMonitorInfoMgr& infos = Get<CMonitorInfoMgr>();
    CTvwallCtrlCenter& centre = Get<CTvwallCtrlCenter>();
    // The plan carries by value what the later steps need. They run after this method has
    // returned, so its locals cannot be captured by reference.
    tagJoinPlan plan;
    plan.BackGround = iBackGround;
    plan.Matrix = bMatrix;
    plan.Rec = rec;
    plan.Ids = vecIds;
    plan.RowColumn = tagRowColumn{iRows, iColumns};
    const QString strFailed =
        QCoreApplication::translate("Wallux::DisplayMainFrame", "Join the big screen failed");
    if (bMatrix)
    {
        CHandle<CMatrixDev> hMatrix;
        Get<CMatrixMgr>().FindMatrix(rec.Lsh_Matrix, hMatrix);
        const auto pMatrix = hMatrix.TryPin();
        const int iScreens = pMatrix ? pMatrix->GetBigScreenCount() : 0;
        // The number is chosen before the device is asked, and stays in the plan as the key under
        // which the screen is prepared, shown or cleared again.
        if (!infos.GetFreeMatrixScreenNo(rec.Lsh_Matrix, iScreens, &plan.ScreenNo))
            return;
        // A matrix that picks no main board itself has its resources read first, and a logged-out one is
        // logged in: both on the worker, and the join is prepared from what they gave back.
        if (pMatrix && (pMatrix->IsBigScreenMainSlotAuto() == 0 || !pMatrix->IsLoggedIn()))
        {
            DECRCCMatrix* pRc = nullptr;
            // The user ID is read here and goes to the worker as a plain number, so that the
            // worker holds no pointer to the entry found. It is -1 when the matrix has no entry.
            const int32_t iKnownUserID =
                DECRCCDecoderMgr::GetInstance().FindMatrixRc(rec.Lsh_Matrix, pRc) && pRc != nullptr
                    ? pRc->GetUserID()
                    : -1;
            // First of two stages for such a matrix: the reading fills the result, and
            // SendMatrixJoin then starts the join itself. Both stages are kept in m_join.
            m_join = RunInBackground(
                [hMatrix, iKnownUserID] { return DECRCCMatrix::ReadForJoin(hMatrix, iKnownUserID); },
                [this, plan](const tagMatrixRcRead& read) { SendMatrixJoin(plan, &read); });
            return;
        }
        // Nothing had to be read first, so the join is prepared with a null pointer in place of
        // the reading.
        SendMatrixJoin(plan, nullptr);
        return;
    }
    if (!infos.GetFreeDecoderScreenNo(rec.LSH, rec.BigScreenNum, &plan.ScreenNo))
        return;
    // Preparing happens before the worker starts and gives a job that holds what the device call
    // needs. An empty result means that nothing was started, so the failure can be shown directly.
    std::optional<tagDecoderJoinJob> job =
        centre.PrepareDecoderJoin(vecIds.front(), plan.ScreenNo, plan.RowColumn, vecIds);
    if (!job)
    {
        ShowInfoPopup(strFailed, &m_frame);
        return;
    }
    // The device's answer may take long: the wall goes on meanwhile, and a page that has gone by then
    // drops the answer with this job.
    m_joinStop = CJobStopOnExit(job->Stop);
    // The job is moved into the worker, so its Stop has to be taken before this line. The lambda
    // is mutable because RunDecoderJoin writes its results into the job, which is then returned
    // for FinishDecoderJoin to read.
    m_join = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            BigScreenCtrl::RunDecoderJoin(job);
            return job;
        },
        [this, plan](const tagDecoderJoinJob& done) { FinishDecoderJoin(plan, done); });
}

// Reached either straight from JoinSelection with no reading, or from the callback of the reading.
// pRead points to the callback's argument, so it is used up in the preparation below and must not
// be handed to the worker.
void CWallJoin::SendMatrixJoin(const tagJoinPlan& plan, const tagMatrixRcRead* pRead)
{
    std::optional<tagMatrixJoinJob> job = Get<CTvwallCtrlCenter>().PrepareMatrixJoin(
        plan.Rec.Lsh_Matrix, plan.ScreenNo, plan.RowColumn, plan.Ids, pRead);
    if (!job)
    {
        ShowInfoPopup(QCoreApplication::translate("Wallux::DisplayMainFrame", "Join the big screen failed"),
                      &m_frame);
        return;
    }
    // Stop is taken from the job before the next statement moves the job away. Replacing
    // m_joinStop ties the page to this join.
    m_joinStop = CJobStopOnExit(job->Stop);
    m_join = RunInBackground(
        [job = std::move(*job)]() mutable
        {
            BigScreenCtrl::RunMatrixJoin(job);
            return job;
        },
        [this, plan](const tagMatrixJoinJob& done) { FinishMatrixJoin(plan, done); });
}

// A clear of a screen that could not be shown counts as well: OnSigSelectRubberBand then starts no
// new join until the device has finished with the old one.
bool CWallJoin::IsJoining() const
{
    return m_join.IsPending() || m_clear.IsPending();
}

// Undoes a join that succeeded on the device but could not be shown. The owner is the matrix for a
// matrix join, otherwise the decoder, and the screen number is the one chosen in JoinSelection.
void CWallJoin::ClearOnDevice(const tagJoinPlan& plan)
{
    const int iOwner = plan.Matrix ? plan.Rec.Lsh_Matrix : plan.Rec.LSH;
    // The main slot has a meaning only for a matrix; a decoder join passes 0.
    std::optional<tagJoinClearJob> job = Get<BigScreenCtrl>().PrepareJoinClear(
        plan.Matrix, iOwner, plan.ScreenNo, plan.Matrix ? plan.MainSlot : 0);
    // The entry goes whatever the device answers: the wall does not show the screen.
    CBigScreenMgr_Base* pScreens = nullptr;
    CHandle<CMatrixDev> hMatrix;
    const CHandle<CDecoder> hDecoder =
        plan.Matrix ? CHandle<CDecoder>() : Get<CDecoderMgr>().FindDecoderByLsh(iOwner);
    // For a matrix join hDecoder was left empty above, so a matrix that is not found ends with
    // pScreens still null rather than with a decoder's manager.
    if (plan.Matrix && Get<CMatrixMgr>().FindMatrix(iOwner, hMatrix))
        pScreens = hMatrix->GetBigScreenMgr();
    else if (!hDecoder.IsEmpty())
        pScreens = hDecoder->GetBigScreenMgr();
    if (pScreens != nullptr)
        pScreens->RemoveJoinScreen(plan.ScreenNo);
    // Tested only after the entry has been removed, so that the local list is put right even when
    // no device call could be prepared.
    if (!job)
        return;
    // Nothing comes back to the page: the clear goes on after it has closed.
    m_clear = RunInBackground([job = std::move(*job)]() mutable { BigScreenCtrl::RunJoinClear(job); }, [] {});
}

// The plan comes by value because main slot, main value and output number are filled in here, and
// the copy captured by the callback is const.
void CWallJoin::FinishMatrixJoin(tagJoinPlan plan, const tagMatrixJoinJob& job)
{
    if (!Get<CTvwallCtrlCenter>().FinishMatrixJoin(job, plan.Ids, &plan.MainSlot, &plan.MainValue,
                                                   &plan.OutputNo))
    {
        ShowInfoPopup(QCoreApplication::translate("Wallux::DisplayMainFrame", "Join the big screen failed"),
                      &m_frame);
        return;
    }
    ShowJoined(plan);
}

// The main value and output number come from the job itself, where the matrix path gets them from
// the control centre. A decoder has no main slot to fill in.
void CWallJoin::FinishDecoderJoin(tagJoinPlan plan, const tagDecoderJoinJob& job)
{
    plan.MainValue = job.MainValue;
    plan.OutputNo = job.OutputNo;
    if (!Get<CTvwallCtrlCenter>().FinishDecoderJoin(job, plan.Ids))
    {
        // Error -1 has a cause the operator can mend, so it gets its own text; other failures
        // share the general one.
        ShowInfoPopup(job.Error == -1 ? QCoreApplication::translate(
                                            "Wallux::DisplayMainFrame",
                                            "Output distribution channel decoding, please reconfigure output")
                                      : QCoreApplication::translate("Wallux::DisplayMainFrame",
                                                                    "Join the big screen failed"),
                      &m_frame);
        return;
    }
    ShowJoined(plan);
}

// Runs once the device has joined. It builds the big screen monitor, adds its widget to the scene,
// binds the monitor to its main output and saves the record. If the monitor or widget cannot be
// had, the join is taken back on the device and on the wall.
void CWallJoin::ShowJoined(const tagJoinPlan& plan)
{
    CMonitorInfoMgr& infos = Get<CMonitorInfoMgr>();
    CTvwallCtrlCenter& centre = Get<CTvwallCtrlCenter>();
    const tagDecoderData& rec = plan.Rec;
    const bool bMatrix = plan.Matrix;
    const std::vector<MONITORINFO_ID>& vecIds = plan.Ids;
    const int iScreenNo = plan.ScreenNo;
    const int iMainSlot = plan.MainSlot;
    const int iMainValue = plan.MainValue;
    const int iOutputNo = plan.OutputNo;
    const auto pFirst = infos.GetMonitorInfo(vecIds.front());
    tagMonitorBuildInfo build;
    build.OwnerKey = plan.BackGround;
    // Type 2 is a big screen of a matrix, type 7 one of a decoder. Param1 follows the same choice
    // and holds the key of the matrix or of the decoder.
    build.MonitorType = bMatrix ? 2 : 7;
    build.RowColumn = plan.RowColumn;
    build.Members = vecIds;
    // The big screen takes the row and column of the first selected cell, the same cell that the
    // join count used as its corner.
    if (pFirst)
    {
        pFirst->GetRow(&build.Row);
        pFirst->GetColumn(&build.Column);
    }
    build.Param1 = bMatrix ? rec.Lsh_Matrix : rec.LSH;
    build.Param2 = iScreenNo;
    build.Param3 = iOutputNo;
    build.Param4 = iMainValue;
    const MONITORINFO_ID screen = Get<CScreenBuilder>().BuildMonitor(build);
    Monitor* pWidget = nullptr;
    // A monitor without a widget counts as failed too, since the scene would have nothing to draw.
    if (screen.id == -1 || !Get<CMonitorWidgetMgr>().FindMonitorWidget(screen, pWidget) || pWidget == nullptr)
    {
        // The device would keep a big screen the wall never shows.
        ClearOnDevice(plan);
        // The cells go back to type 1 so that they are ordinary screens again and can be joined
        // later.
        for (const MONITORINFO_ID& id : vecIds)
            centre.SetMonitorScreenType(id, 1);
        // BuildMonitor may have succeeded with only the widget missing. The half-made monitor is
        // then removed; with id -1 there is none to remove.
        if (screen.id != -1)
            centre.RemoveMonitor(screen);
        ShowInfoPopup(QCoreApplication::translate("Wallux::DisplayMainFrame", "Join the big screen failed"),
                      &m_frame);
        return;
    }
    m_frame.GetScene()->AddMonitor(screen, pWidget);
    m_frame.GetScene()->UpdateScene();
    m_frame.GetScene()->UnSelectAll();
    tagBigScreenInfoData row;
    bool bRow = false;
    if (bMatrix)
    {
        WriteWallOperationLog(1711, QCoreApplication::translate("", "Matrix BigScreen Config"));
        CHandle<CDecoder> hBoard;
        CHandle<CDecOutput> hOutput;
        // The main board is looked up by its slot, because the record in the plan belongs to the
        // first cell's decoder and the main board can be another one in the same matrix.
        const bool bBoard = Get<CDecoderMgr>().FindDecoderBySlot(rec.Lsh_Matrix, iMainSlot, hBoard);
        const bool bOutput = bBoard && hBoard->GetOutputByNo(iOutputNo, hOutput);
        const auto pInfo = infos.GetMonitorInfo(screen);
        // pMain points into the object that pInfo owns, so pInfo has to stay alive until the last
        // use of pMain.
        auto* pMain = dynamic_cast<MainMonitorInfo*>(pInfo.get());
        if (pMain == nullptr)
            return;
        if (bOutput)
        {
            const tagDecoderData board = hBoard->CopyDecoderData();
            pMain->SetOutput(board.LSH, iOutputNo, hOutput->GetOutputData()->LSH, board.SlotNum);
        }
        else if (bBoard)
        {
            const tagDecoderData board = hBoard->CopyDecoderData();
            // The board is known but the output is not: the screen is bound to the board, with -1
            // for output number and output key.
            pMain->SetOutput(board.LSH, -1, -1, board.SlotNum);
        }
        pMain->SetExtraValue(iMainValue);
        m_frame.GetScene()->RefreshMonitorName(screen);
        // The record is read after the output and the main value have been set. The same row is
        // saved and then added to the matrix's list of big screens, so that the two agree.
        bRow = pMain->GetBigScreenRecord(row);
        if (bRow)
            centre.SaveBigScreenInfo(row);
        CHandle<CMatrixDev> hMatrix;
        if (bRow && Get<CMatrixMgr>().FindMatrix(rec.Lsh_Matrix, hMatrix))
            if (const auto pMatrix = hMatrix.TryPin())
                pMatrix->GetBigScreenMgr()->AddBigScreen(row);
        return;
    }
    WriteWallOperationLog(1716, QCoreApplication::translate("", "Decoder BigScreen Config"));
    // The record in the plan was copied before the device call, and the decoder may have gone in
    // the meantime, so it is looked up again.
    const auto pDecoder = Get<CDecoderMgr>().FindDecoderByLsh(rec.LSH).TryPin();
    if (!pDecoder)
        return;
    CHandle<CDecOutput> hOutput;
    const bool bOutput = pDecoder->GetOutputByNo(iOutputNo, hOutput);
    const auto pInfo = infos.GetMonitorInfo(screen);
    auto* pMain = dynamic_cast<CDecoderMainMonitorInfo*>(pInfo.get());
    if (pMain == nullptr)
        return;
    if (bOutput)
        pMain->SetOutput(rec.LSH, iOutputNo, hOutput->GetOutputData()->LSH, rec.SlotNum);
    else
        pMain->SetOutput(rec.LSH, -1, -1, rec.SlotNum);
    pMain->SetExtraValue(iMainValue);
    m_frame.GetScene()->RefreshMonitorName(screen);
    bRow = pMain->GetBigScreenRecord(row);
    if (bRow)
    {
        centre.SaveBigScreenInfo(row);
        // The decoder may have no big screen manager, so the pointer is tested; the row has been
        // saved either way.
        if (CBigScreenMgr_Base* pMgr = pDecoder->GetBigScreenMgr())
            pMgr->AddBigScreen(row);
    }
}

} // namespace Wallux

namespace Wallux
{

// Puts on the wall a big screen that the matrix already holds, chosen in the tree, with the
// current monitor as its starting cell. No join is sent: the layout comes from the stored join
// record. All lookups come first, then the cells are bound, the screen is built, and its item
// leaves the tree.
void CWallJoin::SetMatrixBigScreen(const QModelIndex& current, int iBackGround)
{
    CTvwallStreamModelEx* pTree = StreamTreeModel();
    const MONITORINFO_ID id = m_frame.GetScene()->GetCurrentMonitorID();
    int iKind = 0;
    if (pTree == nullptr || id.id == -1 || !pTree->GetItemKind(current, iKind) ||
        iKind != CTvwallStreamModelEx::KIND_MATRIX_BIG_SCREEN)
        return;
    // The big screen item hangs below its matrix in the tree, so the parent index gives the
    // matrix.
    const CHandle<CMatrixDev> hMatrix = pTree->GetMatrix(current.parent());
    const auto pMatrix = hMatrix.TryPin();
    if (!pMatrix)
        return;
    const int iScreenNo = current.data(CTvwallStreamModelEx::NUMBER_ROLE).toInt();
    const int iMatrixKey = pMatrix->GetKey();
    tagJoinScreenData join;
    if (!pMatrix->GetBigScreenMgr()->FindJoinScreen(iScreenNo, join))
    {
        qDebug("[Wallux][DisplayMainFrame][OnSetMatrixBigScreen] faild:GetDeviceBigScreen faild");
        return;
    }
    // Byte 5 of the record holds the rows and byte 6 the columns; byte 7, used further down, holds
    // the slot of the main board.
    const int iRows = join.Config[5];
    const int iColumns = join.Config[6];
    std::vector<MONITORINFO_ID> vecCells;
    if (!Get<CScreenBackGroundMgr>().GetJoinMonitors(iBackGround, id, iRows, iColumns, vecCells))
    {
        qDebug("[Wallux][DisplayMainFrame][OnSetMatrixBigScreen] faild:FindScreenMonitorInfoIDs faild");
        return;
    }
    // A place near the edge of the wall can offer fewer cells than the screen needs. For 2 rows
    // and 3 columns, five cells are not enough and the operator is told.
    if (static_cast<int>(vecCells.size()) < iRows * iColumns)
    {
        ShowInfoPopup(QCoreApplication::translate("Wallux::DisplayMainFrame",
                                                  "Insufficient number of the large screen monitor."),
                      &m_frame);
        return;
    }
    const auto pCurrent = Get<CMonitorInfoMgr>().GetMonitorInfo(id);
    if (!pCurrent)
        return;
    tagMonitorBuildInfo build;
    build.OwnerKey = iBackGround;
    build.MonitorType = 2;
    build.RowColumn = tagRowColumn{iRows, iColumns};
    pCurrent->GetRow(&build.Row);
    pCurrent->GetColumn(&build.Column);
    // The four parameters have the same order as in ShowJoined: owner key, screen number, main
    // output, main value.
    build.Param1 = iMatrixKey;
    build.Param2 = join.ScreenNo;
    build.Param3 = join.MainOutput;
    build.Param4 = join.MainValue;
    CHandle<CDecoder> hMain;
    // The main board is found before the cells are looked at, so a missing one ends the method
    // with nothing changed.
    if (!Get<CDecoderMgr>().FindDecoderBySlot(iMatrixKey, join.Config[7], hMain))
    {
        qDebug("[Wallux][DisplayMainFrame][OnSetMatrixBigScreen] faild:FindDecoderBySlotNo faild, "
               "MainSlotNo:%d.",
               join.Config[7]);
        return;
    }
    // Every lookup is made before anything is bound, so that a failure leaves no cell half bound.
    struct tagBinding
    {
        MONITORINFO_ID Cell;
        CHandle<CDecoder> Decoder;
        CHandle<CDecOutput> Output;
        // The output's data as it was before binding. The rollback below writes its position,
        // divide type and screen type back from here.
        tagDecoderOutputData Before;
    };
    std::vector<tagBinding> vecBindings;
    for (size_t i = 0; i < vecCells.size(); ++i)
    {
        const auto pCell = Get<CMonitorInfoMgr>().GetMonitorInfo(vecCells[i]);
        if (!pCell)
            return;
        // A cell must be free to take an output from the device record. A decoder key of 0 or more
        // means it is already in use, and the whole operation stops.
        int iBound = -1;
        pCell->GetDecoderLsh(&iBound);
        if (iBound >= 0)
        {
            qDebug("[Wallux][DisplayMainFrame][OnSetMatrixBigScreen] faild:the child monitor has a decoder "
                   "info,childIndex:%d",
                   static_cast<int>(i));
            return;
        }
        MONITORINFO_ID parent;
        if (pCell->GetParent(&parent) && parent.id != -1)
            return;
        // Entries of 12 bytes follow a head of 16 bytes, one for each cell. The third cell (i = 2)
        // starts at 16 + 24 = 40 and needs a record of at least 52 bytes. In an entry, byte 1 is
        // the slot and byte 2 the output number.
        const uint8_t* pEntry = join.Config.data() + 16 + 12 * i;
        // The length test has to stay first: the || chain stops there, so no byte of an entry
        // beyond the record is read. Values 0 and 255 mark the entry as not usable.
        if (16 + 12 * (i + 1) > join.Config.size() || pEntry[0] == 0 || pEntry[0] == 255 || pEntry[2] == 0 ||
            pEntry[2] == 255)
        {
            qDebug("[Wallux][DisplayMainFrame][OnSetMatrixBigScreen] faild:the device bigscreen info has a "
                   "invalid "
                   "screen,childIndex:%d",
                   static_cast<int>(i));
            return;
        }
        tagBinding binding;
        binding.Cell = vecCells[i];
        if (!Get<CDecoderMgr>().FindDecoderBySlot(iMatrixKey, pEntry[1], binding.Decoder))
        {
            qDebug(
                "[Wallux][DisplayMainFrame][OnSetMatrixBigScreen] faild:childIndex:%d, no decoder in slot %d",
                static_cast<int>(i), pEntry[1]);
            return;
        }
        if (!binding.Decoder->GetOutputByNo(pEntry[2], binding.Output))
        {
            qDebug("[Wallux][DisplayMainFrame][OnSetMatrixBigScreen] faild:childIndex:%d, no display %d",
                   static_cast<int>(i), pEntry[2]);
            return;
        }
        binding.Before = *binding.Output->GetOutputData();
        vecBindings.push_back(binding);
    }
    // From here on state is changed. Members are added in the order of the device's entries, so
    // the first cell of the grid stays first in the big screen.
    for (const tagBinding& binding : vecBindings)
    {
        const auto pCell = Get<CMonitorInfoMgr>().GetMonitorInfo(binding.Cell);
        const tagDecoderData decoder = binding.Decoder->CopyDecoderData();
        build.Members.push_back(binding.Cell);
        pCell->SetWndNum(1);
        pCell->SetOutput(decoder.LSH, binding.Before.OutputNo, binding.Before.LSH, decoder.SlotNum);
        int iRow = -1;
        int iColumn = -1;
        pCell->GetRow(&iRow);
        pCell->GetColumn(&iColumn);
        // The output gets the wall position of its cell, is set to one window and marked with
        // screen type 3. These are the three settings that the rollback has to restore.
        binding.Output->SetBackGroundPos(iBackGround, iRow, iColumn);
        binding.Output->SetDivideType(1);
        binding.Output->SetScreenType(3);
    }
    const MONITORINFO_ID screen = Get<CScreenBuilder>().BuildMonitor(build);
    if (screen.id == -1)
    {
        // Without the big screen the cells go back to what they were.
        for (const tagBinding& binding : vecBindings)
        {
            // The monitor's info is looked up again and may be missing; the output is restored
            // even then.
            if (const auto pCell = Get<CMonitorInfoMgr>().GetMonitorInfo(binding.Cell))
                pCell->ResetOutputBinding();
            binding.Output->SetBackGroundPos(binding.Before.BackGroundLsh, binding.Before.XPos,
                                             binding.Before.YPos);
            binding.Output->SetDivideType(binding.Before.DivideType);
            binding.Output->SetScreenType(binding.Before.ScreenType);
        }
        return;
    }
    const auto pInfo = Get<CMonitorInfoMgr>().GetMonitorInfo(screen);
    if (auto* pMain = dynamic_cast<MainMonitorInfo*>(pInfo.get()))
    {
        const tagDecoderData main = hMain->CopyDecoderData();
        CHandle<CDecOutput> hOutput;
        // With the main output found, the title is refreshed to match it. Otherwise the screen is
        // bound to the main board alone, as in ShowJoined.
        if (hMain->GetOutputByNo(join.MainOutput, hOutput))
        {
            pMain->SetOutput(main.LSH, join.MainOutput, hOutput->GetOutputData()->LSH, main.SlotNum);
            Get<CMonitorWidgetMgr>().RefreshMonitorTitle(screen);
        }
        else
            pMain->SetOutput(main.LSH, -1, -1, main.SlotNum);
        // The roving windows are built after the main output has been bound, as they belong to
        // this screen.
        Get<CScreenBuilder>().BuildMatrixRoveWindows(iBackGround, screen);
        pMatrix->GetBigScreenMgr()->SetJoinScreenInUse(join.ScreenNo, true);
        tagBigScreenInfoData row;
        if (pMain->GetBigScreenRecord(row))
            Get<CTvwallCtrlCenter>().SaveBigScreenInfo(row);
    }
    // Once the screen is on the wall, its item goes, so that it cannot be chosen from the tree a
    // second time.
    pTree->RemoveMatrixBigScreen(hMatrix, join.ScreenNo);
    m_frame.OnScreenBackGroundChanged();
}

// ---- the page's join slots -----------------------------------------------------------------------------

bool DisplayMainFrame::CheckDecoderJoinScreen(std::vector<MONITORINFO_ID> vecIds, int* pCode, int* pRows,
                                              int* pColumns)
{
    return m_pJoin->CheckDecoderJoinScreen(std::move(vecIds), pCode, pRows, pColumns);
}

bool DisplayMainFrame::CheckMatrixJoinScreen(std::vector<MONITORINFO_ID> vecIds, int* pCode, int* pDecoderLsh,
                                             int* pRows, int* pColumns)
{
    return m_pJoin->CheckMatrixJoinScreen(std::move(vecIds), pCode, pDecoderLsh, pRows, pColumns);
}

QString DisplayMainFrame::GetJoinErrorText(int iCode, int iDecoderLsh)
{
    return CWallJoin::GetJoinErrorText(iCode, iDecoderLsh);
}

// True while at least one background job of the page is still pending. The joiner is asked first
// and covers both its join and its clear. The scene and the decoder tree can be absent, so each is
// tested for null before it is asked. A new background job of the page has to be added here to be
// counted.
bool DisplayMainFrame::IsWaitingForDevice() const
{
    return m_pJoin->IsJoining() || m_screenModify.IsPending() || m_sceneLogins.IsPending() ||
           m_decode.IsPending() || m_scene.IsPending() || m_alarmShow.IsPending() ||
           std::any_of(m_mapMatrixLogins.begin(), m_mapMatrixLogins.end(),
                       [](const auto& login) { return login.second.Job.IsPending(); }) ||
           m_windowOp.IsPending() || m_stateRead.IsPending() || m_captions.IsPending() ||
           (m_pScene != nullptr && m_pScene->GetCanvas()->IsReleasing()) ||
           (DecoderTreeModel() != nullptr && DecoderTreeModel()->IsReadingLayouts());
}

void DisplayMainFrame::OnSigSelectRubberBand()
{
    // The cells of a join still on its way to the device are not joined a second time.
    if (m_pJoin->IsJoining())
        return;
    // The key of the background comes from the data of the selected combo box entry and becomes
    // the owner of the new big screen.
    m_pJoin->JoinSelection(m_pUi->comboBox->currentData(Qt::UserRole).toInt());
}

void DisplayMainFrame::OnSetMatrixBigScreen()
{
    m_pJoin->SetMatrixBigScreen(m_pUi->m_pGroupTree->currentIndex(), m_iCurBackGround);
}

} // namespace Wallux
