/*
 * Fills a normal monitor's record as one square grid cell, placed and sized by the manager's
 * display scale.
 */
#include "MonitorInfo_Normal.h"

#include "CMonitorInfoMgr.h"

#include "module/MonitorInfo/Private/MonitorRecord.h"

#include "Public/CSingleton.h"

#include <cstdio>

namespace Wallux
{

bool MonitorInfo_Normal::Init(const MONITORINFO_ID& id, int iRow, int iColumn, int iBackGroundLsh)
{
    if (id.id == -1 || iRow < 0 || iColumn < 0 || iBackGroundLsh < 0)
        return false;
    const int iScale = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetDisplayScale();
    // At scale 2 a cell is 160 wide, so row 1, column 2 starts at x 320, y 160.
    const int iCell = 240 * iScale / 3;
    return Write(
        [&](tagMonitorData& d)
        {
            d.Id = id;
            d.Row = iRow;
            d.Column = iColumn;
            d.BackGroundLsh = iBackGroundLsh;
            d.Rect = QRect(iColumn * 240 * iScale / 3, iRow * 240 * iScale / 3, iCell, iCell);
            char szName[32];
            // Counted from 1: row 0, column 2 is named "1-3".
            std::snprintf(szName, sizeof(szName), "%d-%d", iRow + 1, iColumn + 1);
            CopyMonitorName(d.Name, szName);
            return true;
        });
}

} // namespace Wallux
