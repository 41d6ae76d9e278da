#pragma once

#include "Public/CNoncopyable.h"
#include "module/MonitorInfo/CDecoderMainMonitorInfo.h"
#include "module/MonitorInfo/MainMonitorInfo.h"
#include "module/MonitorInfo/MonitorInfo_Normal.h"
#include "module/MonitorInfo/RoveMointorInfo.h"
#include "module/MonitorInfo/SCtrlRoveMointorInfo.h"
#include "module/MonitorInfo/ScreenCrtlMonitorInfo.h"

#include <quadrel/QuadrelDecoder.h>

#include <atomic>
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

// The wall's monitors by id, in id order. Reached through Vexmira::CSingleton<CMonitorInfoMgr>.
class CMonitorInfoMgr : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CMonitorInfoMgr>;

public:
    // The next monitor id: the first is 1 and none is handed out twice.
    static int NewId();
    // A new object of the id's class that shares the stored record; without records when the stored
    // monitor is of another class; empty when the id is not stored or its type names no class.
    static std::unique_ptr<MonitorInfo_Base> MakeOfType(int iType);
    // An object of the class of the record's id over a new record holding the data.
    static std::unique_ptr<MonitorInfo_Base> MakeWithRecord(const tagMonitorData& data);

    // Stores the monitor under the id in its record; refuses id -1 and an id stored already.
    bool Add(const MonitorInfo_Base& info);
    bool AddMonitorInfo(const MonitorInfo_Base& info) { return Add(info); }
    // Registers a record under a new id.
    MONITORINFO_ID AddMonitorInfo(int iType, const tagMonitorData& data);
    std::unique_ptr<MonitorInfo_Base> GetMonitorInfo(const MONITORINFO_ID& id) const;
    std::unique_ptr<RoveMointorInfo> GetRoveMonitorInfo(const MONITORINFO_ID& id) const;
    bool Remove(const MONITORINFO_ID& id);
    bool RemoveMonitorInfo(const MONITORINFO_ID& id) { return Remove(id); }
    void RemoveAll();
    void ClearAll() { RemoveAll(); }
    // Appends the monitors standing on that background, in id order.
    bool GetMonitorsOfBackGround(int iBackGroundLsh, std::vector<MONITORINFO_ID>& out) const;
    // False when none.
    bool GetMonitorsOfDecoder(int iDecoderLsh, std::vector<MONITORINFO_ID>& out) const;
    // The first monitor, in id order, bound to that decoder output.
    bool FindByDecoderOutput(int iDecoderLsh, int iOutputNo, MONITORINFO_ID& out, int iType = -1) const;
    bool FindMonitorByOutput(int iDecoderLsh, int iOutputNo, MONITORINFO_ID& out, int iType = -1) const
    {
        return FindByDecoderOutput(iDecoderLsh, iOutputNo, out, iType);
    }
    // Appends the monitors at that cell; with a type filter only the first of them, in id order.
    bool FindMonitorsAt(int iBackGroundLsh, int iRow, int iColumn, std::vector<MONITORINFO_ID>& out,
                        int iType = -1) const;
    bool GetMonitorsAt(int iBackGroundLsh, int iRow, int iColumn, std::vector<MONITORINFO_ID>& out,
                       int iType = -1) const
    {
        return FindMonitorsAt(iBackGroundLsh, iRow, iColumn, out, iType);
    }
    bool GetMatrixScreens(int iMatrixLsh, std::vector<MONITORINFO_ID>& out) const;
    bool GetMainMonitorsOfMatrix(int iMatrixLsh, std::vector<MONITORINFO_ID>& out) const
    {
        return GetMatrixScreens(iMatrixLsh, out);
    }
    bool GetDecoderScreens(int iDecoderLsh, std::vector<MONITORINFO_ID>& out) const;
    bool GetDecoderMainMonitorsOf(int iDecoderLsh, std::vector<MONITORINFO_ID>& out) const
    {
        return GetDecoderScreens(iDecoderLsh, out);
    }
    // 0 when the decoder has no rove window.
    bool GetMaxDecoderRoveLayer(int iDecoderLsh, int* pLayer) const;
    // -1 when the screen has no rove window.
    bool GetMaxRoveLayerByScreen(int iMatrixLsh, int iScreenNo, int* pLayer) const;
    bool FindRoveByInput(int iMatrixLsh, int iScreenNo, int iInput, MONITORINFO_ID& out) const;
    // False, the id unchanged, when no rove window of the decoder has that number.
    bool FindRoveByWndNo(int iDecoderLsh, int iWndNo, MONITORINFO_ID& out) const;
    bool FindRoveByWindow(int iDecoderLsh, int iWndNo, MONITORINFO_ID& out) const
    {
        return FindRoveByWndNo(iDecoderLsh, iWndNo, out);
    }
    // The smallest rove-window number 1 to 256 that no rove window of the decoder uses.
    bool GetFreeRoveWndNo(int iDecoderLsh, int* pWndNo) const;
    // The smallest big-screen number below the count that no big screen of the owner uses.
    bool GetFreeDecoderScreenNo(int iDecoderLsh, int iScreenCount, int* pScreenNo) const;
    bool GetFreeMatrixScreenNo(int iMatrixLsh, int iScreenCount, int* pScreenNo) const;
    // Exchanges the cells and rectangles of two monitors and renames both after their new cells.
    bool SwapMonitors(const MONITORINFO_ID& first, const MONITORINFO_ID& second);
    bool SwapMonitorCells(const MONITORINFO_ID& first, const MONITORINFO_ID& second)
    {
        return SwapMonitors(first, second);
    }
    int GetMonitorCount() const;
    // Appends (monitor, window) for every window whose value (usage) is that value, in id and window order.
    bool FindWindowsWithValue(int iValue, std::vector<std::pair<MONITORINFO_ID, int>>& out) const;

    int GetDisplayScale() const { return m_iDisplayScale; }
    int GetLastDisplayScale() const { return m_iLastDisplayScale; }
    void SetDisplayScale(int iScale)
    {
        m_iLastDisplayScale = m_iDisplayScale.load();
        m_iDisplayScale = iScale;
    }
    void SetLastDisplayScale(int iScale) { m_iLastDisplayScale = iScale; }

    // Reads the window's state back from its decoder into the monitor's window state, with the camera the
    // channel decodes as its source; the channel's record goes out through pRead when given.
    bool RefreshMonitorState(const MONITORINFO_ID& id, int iWnd, QDR_MATRIX_DEC_CHAN_INFO* pRead = nullptr);

private:
    CMonitorInfoMgr();

    struct Entry
    {
        int type = 1;
        std::shared_ptr<tagMonitorStore> pStore;
    };
    template <typename Test> void Collect(std::vector<MONITORINFO_ID>& out, Test test) const;

    mutable std::shared_mutex m_mutex;
    std::map<int, Entry> m_mapMonitors;
    std::atomic<int> m_iDisplayScale{3};
    std::atomic<int> m_iLastDisplayScale{3};
};

} // namespace Wallux
