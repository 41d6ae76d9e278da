#pragma once

#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ResourceData/CScreenBackGroundDataProcess.h"

#include <shared_mutex>
#include <vector>

namespace Wallux
{

// One wall background: a named grid of cells on which monitors stand. Once listed by
// CScreenBackGroundMgr, destroying it takes the monitors standing on it away.
class CScreenBackGround
{
public:
    explicit CScreenBackGround(const tagScreenBackGroundData& rec) : m_struData(rec) {}
    ~CScreenBackGround();
    CScreenBackGround(const CScreenBackGround&) = delete;
    CScreenBackGround& operator=(const CScreenBackGround&) = delete;

    void GetData(tagScreenBackGroundData& out) const;
    bool SetData(const tagScreenBackGroundData& rec);
    int GetLsh() const;
    void GetMonitors(std::vector<MONITORINFO_ID>& out) const;
    // Appends the monitors of the block of rows x columns whose top left monitor of that type stands at
    // (row, column); false when the background is smaller or no such monitor stands there.
    bool GetMonitorBlock(int iRow, int iColumn, int iRows, int iColumns, std::vector<MONITORINFO_ID>& out,
                         int iType) const;

private:
    friend class CScreenBackGroundMgr;

    tagScreenBackGroundData m_struData;
    // Set by the manager that lists it: a background it refused has no monitors of its own, and another
    // with its key may have.
    bool m_bListed = false;
    mutable std::shared_mutex m_mutex;
};

} // namespace Wallux
