#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"

#include "Public/CBackgroundJob.h"

#include <QString>

#include <vector>

class QModelIndex;

namespace Wallux
{

class DisplayMainFrame;
struct tagMatrixRcRead;

// The TV-wall page's joins: the rules a rubber-band selection of cells must keep, the device join and
// the new big screen on the page's wall, and the matrix big screen laid from the current cell.
class CWallJoin
{
public:
    explicit CWallJoin(DisplayMainFrame& frame) : m_frame(frame) {}

    // The join rules of a selection: false with the code of the first rule that fails.
    bool CheckMatrixJoinScreen(std::vector<MONITORINFO_ID> vecIds, int* pCode, int* pDecoderLsh, int* pRows,
                               int* pColumns);
    bool CheckDecoderJoinScreen(std::vector<MONITORINFO_ID> vecIds, int* pCode, int* pRows, int* pColumns);
    static QString GetJoinErrorText(int iCode, int iDecoderLsh);
    // The wall's selected cells joined on the background, after the operator agreed. The join goes to
    // the device on a worker and its big screen comes when the device has answered.
    void JoinSelection(int iBackGround);
    // True while a join, or the clear of one the wall could not show, waits for the device.
    bool IsJoining() const;
    // The matrix big screen of the camera tree's item over the cells from the current one on.
    void SetMatrixBigScreen(const QModelIndex& current, int iBackGround);

private:
    // What a join settled before the device was asked, and what the device gave back.
    struct tagJoinPlan
    {
        int BackGround = -1;
        bool Matrix = false;
        tagDecoderData Rec{};
        std::vector<MONITORINFO_ID> Ids;
        tagRowColumn RowColumn{};
        int ScreenNo = -1;
        int MainSlot = 0;
        int MainValue = 0;
        int OutputNo = 0;
    };

    // The matrix join prepared (with what a worker read first, if it did) and sent from a worker.
    void SendMatrixJoin(const tagJoinPlan& plan, const tagMatrixRcRead* pRead);
    void FinishMatrixJoin(tagJoinPlan plan, const tagMatrixJoinJob& job);
    void FinishDecoderJoin(tagJoinPlan plan, const tagDecoderJoinJob& job);
    // The joined cells as one big screen on the wall, its row and its log entry.
    void ShowJoined(const tagJoinPlan& plan);
    // A join the wall cannot show, cleared on its device from a worker.
    void ClearOnDevice(const tagJoinPlan& plan);

    DisplayMainFrame& m_frame; // its wall, and the parent of the notices
    CBackgroundJob m_join;
    CBackgroundJob m_clear;
    // Cuts the join's pause short when the page closes.
    CJobStopOnExit m_joinStop;
};

} // namespace Wallux
