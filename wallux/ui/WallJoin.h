#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"

#include <QString>

#include <vector>

class QModelIndex;

namespace Wallux
{

class DisplayMainFrame;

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
    // The wall's selected cells joined on the background, after the operator agreed.
    void JoinSelection(int iBackGround);
    // The matrix big screen of the camera tree's item over the cells from the current one on.
    void SetMatrixBigScreen(const QModelIndex& current, int iBackGround);

private:
    DisplayMainFrame& m_frame; // its wall, and the parent of the notices
};

} // namespace Wallux
