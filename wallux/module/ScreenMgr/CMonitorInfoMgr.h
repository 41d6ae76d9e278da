#pragma once

#include "Public/CNoncopyable.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// Names a wall monitor. Types: 1 normal, 2 main big screen, 3 a normal monitor joined into a big screen,
// 4 rove window, 5 screen-control monitor, 6 screen-control rove window, 7 decoder main screen.
struct MONITORINFO_ID
{
    int id = -1;
    int type = 1;

    friend bool operator!=(const MONITORINFO_ID& a, const MONITORINFO_ID& b)
    {
        return a.id != b.id || a.type != b.type;
    }
    friend bool operator==(const MONITORINFO_ID& a, const MONITORINFO_ID& b) { return !(a != b); }
    // Ids alone: maps keyed by the id treat two that differ only in type as one key.
    friend bool operator<(const MONITORINFO_ID& a, const MONITORINFO_ID& b) { return a.id < b.id; }
};

// What is kept of one monitor: where it stands and how it is split.
struct tagMonitorData
{
    int32_t MonitorType = 1;
    int32_t BackGroundLsh = -1;
    int32_t Row = -1;
    int32_t Column = -1;
    int32_t RowNum = 1;
    int32_t ColumnNum = 1;
    QRect Rect;
    bool HasRect = false;
    char Name[65] = {};
    int32_t DecoderLsh = -1;
    int32_t OutputNo = -1;
    int32_t WndNum = 1;
    int32_t CurWnd = -1;
    std::array<int32_t, 16> WndValue{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int32_t, 16> WndShowState{};
    std::array<int32_t, 16> WndLoopFlag{};
    std::array<int32_t, 16> WndLoopState{};
    std::array<int32_t, 16> WndSound{};
    std::array<char, 48> WndPtz{};
    std::vector<MONITORINFO_ID> Children;
};

struct tagRowColumn
{
    int32_t Row = 0;
    int32_t Column = 0;
};

// A view of one monitor's stored data; changes through it change the stored data.
class MonitorInfo_Base
{
public:
    explicit MonitorInfo_Base(std::shared_ptr<tagMonitorData> pData) : m_pData(std::move(pData)) {}
    virtual ~MonitorInfo_Base() = default;

    bool GetRow(int* pRow) const;
    bool GetColumn(int* pColumn) const;
    bool GetBackGroundLsh(int* pLsh) const;
    bool GetMonitorType(int* pType) const;
    bool SetMonitorType(int iType);
    virtual bool IsNormalMonitor() const;
    bool IsOutputBound() const;
    bool GetRect(QRect* pRect) const;
    bool SetRect(const QRect& rect);
    bool GetName(char* pName, int iMax) const;
    bool GetWndNum(int* pNum) const;
    bool SetWndNum(int iNum);
    bool GetWndValue(int iWnd, int* pValue) const;
    bool SetWndValue(int iWnd, int iValue);
    bool SetCurWnd(int iWnd);
    bool GetCurWnd(int* pWnd) const;
    bool GetRowColumn(tagRowColumn* p) const;
    bool GetChildMonitors(std::vector<MONITORINFO_ID>& out, int iType) const;
    bool GetDecoderLsh(int* p) const;
    bool GetOutputNo(int* p) const;
    bool GetWndShowState(int iWnd, int* p) const;
    bool GetWndLoopFlag(int iWnd, int* p) const;
    bool GetWndLoopState(int iWnd, int* p) const;
    bool GetWndSound(int iWnd, int* p) const;
    bool GetWndPtzByte(int iWnd, int iIndex, char* p) const;
    bool SetWndPtzByte(int iWnd, int iIndex, char c);
    tagMonitorData* Data() const { return m_pData.get(); }

private:
    std::shared_ptr<tagMonitorData> m_pData;
};

// The wall's monitors by id, in id order. Reached through Vexmira::CSingleton<CMonitorInfoMgr>.
class CMonitorInfoMgr : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CMonitorInfoMgr>;

public:
    // Registers a monitor under the next free id.
    MONITORINFO_ID AddMonitorInfo(int iType, const tagMonitorData& data);
    // Empty when the id is not registered.
    std::unique_ptr<MonitorInfo_Base> GetMonitorInfo(const MONITORINFO_ID& id) const;
    bool RemoveMonitorInfo(const MONITORINFO_ID& id);
    // Appends the monitors standing on that background, in id order.
    bool GetMonitorsOfBackGround(int iBackGroundLsh, std::vector<MONITORINFO_ID>& out) const;
    int GetMonitorCount() const;
    int GetDisplayScale() const { return m_iScale; }
    int GetLastDisplayScale() const { return m_iLastScale; }
    void SetDisplayScale(int i)
    {
        m_iLastScale = m_iScale;
        m_iScale = i;
    }
    void SetLastDisplayScale(int i) { m_iLastScale = i; }

private:
    int m_iScale = 3;
    int m_iLastScale = 3;

    CMonitorInfoMgr() = default;

    struct Entry
    {
        int type = 1;
        std::shared_ptr<tagMonitorData> pData;
    };

    mutable std::shared_mutex m_mutex;
    std::map<int, Entry> m_mapMonitors;
    int m_iNextId = 1;
};

} // namespace Wallux
