#pragma once

#include "Public/CNoncopyable.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ResourceData/CScreenBackGroundDataProcess.h"

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

class CScreenBackGround;

// What a monitor is built from: the background it stands on, its type, its split and its cell.
struct tagMonitorBuildRequest
{
    int BackGroundLsh = -1;
    int MonitorType = 1;
    int RowNum = 1;
    int ColumnNum = 1;
    int Row = 0;
    int Column = 0;
};

// Builds wall backgrounds with their monitors. Reached through Vexmira::CSingleton<CScreenBuilder>.
class CScreenBuilder : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CScreenBuilder>;

public:
    // The background, listed with CScreenBackGroundMgr and its normal monitors built row by row; null,
    // with nothing built, when the manager refuses it (its key is listed already).
    CScreenBackGround* Build(const tagScreenBackGroundData& rec);
    MONITORINFO_ID BuildMonitor(const tagMonitorBuildRequest& request);

private:
    CScreenBuilder() = default;
};

} // namespace Wallux
