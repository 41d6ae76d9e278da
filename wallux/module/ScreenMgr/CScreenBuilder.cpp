#include "CScreenBuilder.h"

#include "CScreenBackGround.h"
#include "CScreenBackGroundMgr.h"

#include "Public/CSingleton.h"

#include <memory>

namespace Wallux
{

CScreenBackGround* CScreenBuilder::Build(const tagScreenBackGroundData& rec)
{
    auto pBackGround = std::make_unique<CScreenBackGround>(rec);
    // Refused: nobody owns the object, and monitors built for it would stand on the listed background of
    // the same key.
    if (!Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->AddBackGround(pBackGround.get()))
        return nullptr;
    CScreenBackGround* pListed = pBackGround.release();
    for (int iRow = 0; iRow < rec.RowNum; ++iRow)
    {
        for (int iColumn = 0; iColumn < rec.ColumnNum; ++iColumn)
            BuildMonitor({rec.LSH, 1, 1, 1, iRow, iColumn});
    }
    return pListed;
}

MONITORINFO_ID CScreenBuilder::BuildMonitor(const tagMonitorBuildRequest& request)
{
    tagMonitorData data;
    data.MonitorType = request.MonitorType;
    data.BackGroundLsh = request.BackGroundLsh;
    data.Row = request.Row;
    data.Column = request.Column;
    data.RowNum = request.RowNum;
    data.ColumnNum = request.ColumnNum;
    // One screen measures 240 scene units.
    data.Rect = QRect(request.Column * 240, request.Row * 240, request.ColumnNum * 240, request.RowNum * 240);
    return Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->AddMonitorInfo(request.MonitorType, data);
}

} // namespace Wallux
