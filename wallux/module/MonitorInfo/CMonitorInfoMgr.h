#pragma once

#include "Public/CNoncopyable.h"
#include "module/MonitorInfo/RoveBlock.h"

#include <QMetaType>
#include <QRect>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <typeinfo>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

struct tagBigScreenInfoData;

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

// A big screen's split.
struct tagRowColumn
{
    int Row = 1;
    int Column = 1;
};

enum : int
{
    MONITOR_WINDOWS = 16,
    DECODE_SOURCE_SIZE = 268, // the device-channel part of a decode source
    LOOP_SOURCE_SIZE = 31512, // a whole loop list
    WND_PTZ_BYTES = 3,        // light, wiper, automatic turning
};

// What is kept of one monitor: where it stands, how it is split, what drives it and the state of each
// of its windows. Decode and loop sources are kept with their camera passwords blanked.
struct tagMonitorData
{
    int32_t MonitorType = 1;
    int32_t BackGroundLsh = -1;
    int32_t Row = -1;
    int32_t Column = -1;
    int32_t RowNum = 1;
    int32_t ColumnNum = 1;
    MONITORINFO_ID Id;
    char Name[64] = {}; // at most 63 bytes, cut on a character boundary, and the end
    QRect Rect;

    // The decoder output behind the monitor.
    int32_t DecoderLsh = -1;
    int32_t OutputLsh = -1;
    int32_t OutputNo = -1;
    int32_t SlotNo = -1;

    // Big screens: owning matrix and the device's screen number; rove windows: layer, window and input.
    int32_t OwnerLsh = -1;
    int32_t ScreenNo = -1;
    int32_t MainValue = -1; // big screens: the device entry's main value
    int32_t LayerNo = 0;
    int32_t WndNo = 0;
    int32_t InputIdx = 0;
    int32_t ScreenCtrlLsh = -1;
    int32_t DecodeChan = -1;
    // Rove windows: the device's record of the window; screen-control rove windows: their three values.
    tagRoveBlock RoveBlock;
    std::array<int32_t, 3> SCtrlValues{-1, -1, -1};
    MONITORINFO_ID Parent;
    std::vector<MONITORINFO_ID> Children;

    int32_t WndNum = 1;
    int32_t CurWnd = -1;
    std::array<int32_t, MONITOR_WINDOWS> WndValue{};
    std::array<int32_t, MONITOR_WINDOWS> WndShowState{};
    std::array<bool, MONITOR_WINDOWS> WndLoopFlag{};
    std::array<int32_t, MONITOR_WINDOWS> WndLoopState{};
    std::array<bool, MONITOR_WINDOWS> WndSound{};
    std::array<std::array<char, WND_PTZ_BYTES>, MONITOR_WINDOWS> WndPtz{};
    // Allocated when a window gets a source: a wall of thousands of idle cells stays small.
    std::array<std::vector<uint8_t>, MONITOR_WINDOWS> DecodeSource;
    // Allocated when a window gets a loop list.
    std::array<std::vector<uint8_t>, MONITOR_WINDOWS> LoopSource;

    tagMonitorData() { WndValue.fill(1); }
};

// The stored data of one monitor with the lock every view takes.
struct tagMonitorStore
{
    mutable std::mutex Mutex;
    tagMonitorData Data;
};

// A view of one monitor's stored data; changes through it change the stored data. Each accessor is
// false when the view holds no data.
class MonitorInfo_Base
{
    friend class CMonitorInfoMgr;

public:
    // Without records: every accessor answers false until Assign succeeds.
    MonitorInfo_Base() = default;
    explicit MonitorInfo_Base(std::shared_ptr<tagMonitorStore> pStore) : m_pStore(std::move(pStore)) {}
    virtual ~MonitorInfo_Base() = default;
    MonitorInfo_Base(const MonitorInfo_Base&) = delete;
    MonitorInfo_Base& operator=(const MonitorInfo_Base&) = delete;

    // Shares the other's record; a subclass takes only an object of its own class.
    virtual bool Assign(const MonitorInfo_Base& other);
    bool HoldsRecord() const { return m_pStore != nullptr; }
    bool SharesRecordWith(const MonitorInfo_Base& other) const
    {
        return m_pStore != nullptr && m_pStore == other.m_pStore;
    }

    virtual bool IsGridCell() const = 0;
    virtual bool IsDecoderMonitor() const = 0;
    virtual bool UsesSelectedWnd() const = 0;
    virtual bool IsRoveWindow() const = 0;
    virtual bool RequiresOutputBinding() const { return true; }

    bool GetID(MONITORINFO_ID* pId) const;
    bool SetID(const MONITORINFO_ID& id);
    bool SetRow(int iRow);
    bool SetColumn(int iColumn);
    bool SetBackGroundLsh(int iLsh);
    // "row-column" counted from 1 while no output is bound; true either way.
    bool ResetName();

    bool GetRow(int* pRow) const;
    bool GetColumn(int* pColumn) const;
    bool GetBackGroundLsh(int* pLsh) const;
    bool GetMonitorType(int* pType) const;
    bool SetMonitorType(int iType);
    bool GetRect(QRect* pRect) const;
    bool SetRect(const QRect& rect);
    bool GetName(char* pBuffer) const; // the caller's buffer holds 64 bytes
    bool SetName(const char* pName);
    bool GetRowColumn(tagRowColumn* pRowColumn) const;
    bool SetRowColumn(const tagRowColumn& rowColumn);
    bool GetSlotNo(int* pSlot) const;

    virtual bool GetDecoderLsh(int* pLsh) const;
    virtual bool GetOutputNo(int* pOutputNo) const;
    bool GetOutputLsh(int* pLsh) const;
    // Binds the monitor to an output: decoder key, output number, output key and slot number.
    virtual bool SetOutput(int iDecoderLsh, int iOutputNo, int iOutputLsh, int iSlotNo);
    bool ResetOutputBinding();
    virtual bool IsNormalMonitor() const;
    virtual bool IsOutputBound() const { return true; }

    bool GetWndNum(int* pNum) const;
    bool SetWndNum(int iNum);
    bool GetCurWnd(int* pWnd) const;
    bool SetCurWnd(int iWnd);
    bool GetWndValue(int iWnd, int* pValue) const;
    bool SetWndValue(int iWnd, int iValue);
    bool GetWndShowState(int iWnd, int* pState) const;
    bool SetWndShowState(int iWnd, int iState);
    bool GetWndLoopFlag(int iWnd, bool* pLoop) const;
    bool SetWndLoopFlag(int iWnd, bool bLoop);
    bool GetWndLoopState(int iWnd, int* pState) const;
    bool SetWndLoopState(int iWnd, int iState);
    bool GetWndSound(int iWnd, bool* pOn) const;
    bool SetWndSound(int iWnd, bool bOn);
    bool GetWndPtzByte(int iWnd, int iIndex, char* pValue) const;
    bool SetWndPtzByte(int iWnd, int iIndex, char cValue);
    // The device-channel part of the window's decode source; its password is not kept.
    bool SetDecodeSource(int iWnd, const uint8_t* pPart, size_t uSize);
    bool GetDecodeSource(int iWnd, uint8_t* pPart, size_t uSize) const;
    // The window's whole loop list; its passwords are not kept.
    bool SetLoopSource(int iWnd, const uint8_t* pList, size_t uSize);
    bool GetLoopSource(int iWnd, std::vector<uint8_t>& out) const;
    bool GetDecodeChan(int* pChannel) const;
    bool SetDecodeChan(int iChannel);

    bool GetParent(MONITORINFO_ID* pParent) const;
    // Stores the parent and lists this monitor among the parent's children; false when the manager does
    // not know the parent (the parent stays stored).
    bool SetParentID(const MONITORINFO_ID& parent);
    bool SetParent(const MONITORINFO_ID& parent) { return SetParentID(parent); }
    bool GetChildren(std::vector<MONITORINFO_ID>& out) const;
    // Replaces the children and gives each the parent; stops with false at a child the manager lacks.
    bool SetChildren(const std::vector<MONITORINFO_ID>& vecChildren);
    // Appends the children of that type in their stored order.
    bool GetChildrenOfType(std::vector<MONITORINFO_ID>& out, int iType) const;
    bool GetChildMonitors(std::vector<MONITORINFO_ID>& out, int iType) const
    {
        return GetChildrenOfType(out, iType);
    }
    bool AddChildMonitor(const MONITORINFO_ID& child);
    bool RemoveChildMonitor(const MONITORINFO_ID& child);

    // A copy of everything stored, for readers that need several fields at once.
    bool CopyData(tagMonitorData& out) const;

protected:
    template <typename F> bool Read(F&& f) const
    {
        if (m_pStore == nullptr)
            return false;
        std::lock_guard lock(m_pStore->Mutex);
        return f(m_pStore->Data);
    }
    template <typename F> bool Write(F&& f)
    {
        if (m_pStore == nullptr)
            return false;
        std::lock_guard lock(m_pStore->Mutex);
        return f(m_pStore->Data);
    }

public:
    // Kinds with a record of their own share only with their own class.
    static bool AssignKind(MonitorInfo_Base& self, const MonitorInfo_Base& other)
    {
        if (typeid(other) != typeid(self))
            return false;
        return self.MonitorInfo_Base::Assign(other);
    }

protected:
    std::shared_ptr<tagMonitorStore> m_pStore;
};

#define VX_MONITOR_KIND(Class, Grid, Decoder, Selected, Rove)                                                \
    bool Assign(const MonitorInfo_Base& other) override                                                      \
    {                                                                                                        \
        return Class::AssignKind(*this, other);                                                              \
    }                                                                                                        \
    bool IsGridCell() const override                                                                         \
    {                                                                                                        \
        return Grid;                                                                                         \
    }                                                                                                        \
    bool IsDecoderMonitor() const override                                                                   \
    {                                                                                                        \
        return Decoder;                                                                                      \
    }                                                                                                        \
    bool UsesSelectedWnd() const override                                                                    \
    {                                                                                                        \
        return Selected;                                                                                     \
    }                                                                                                        \
    bool IsRoveWindow() const override                                                                       \
    {                                                                                                        \
        return Rove;                                                                                         \
    }

class MonitorInfo_Normal : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(MonitorInfo_Normal, true, true, true, false)
    // A normal monitor has no record of its own kind: it shares any monitor's record.
    static bool AssignKind(MonitorInfo_Base& self, const MonitorInfo_Base& other)
    {
        return static_cast<MonitorInfo_Normal&>(self).MonitorInfo_Base::Assign(other);
    }
    // One cell at the manager's display scale; false for a negative id, row, column or background.
    bool Init(const MONITORINFO_ID& id, int iRow, int iColumn, int iBackGroundLsh);
};

// A matrix big screen's main monitor.
class MainMonitorInfo : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(MainMonitorInfo, false, true, false, false)
    bool IsNormalMonitor() const override { return false; }
    bool GetOwnerLsh(int* pLsh) const;
    bool GetScreenNo(int* pScreenNo) const;
    bool GetExtraValue(int* pMainValue) const;
    bool SetExtraValue(int iMainValue);
    // The screen's row for saving: the matrix, number, background and cell; name and key left alone.
    bool GetBigScreenRecord(tagBigScreenInfoData& row) const;
};

// A decoder big screen's main monitor; its screen number is 0-based.
class CDecoderMainMonitorInfo : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(CDecoderMainMonitorInfo, false, true, false, false)
    bool IsNormalMonitor() const override { return false; }
    bool GetScreenNo(int* pScreenNo) const;
    bool GetExtraValue(int* pMainValue) const;
    bool SetExtraValue(int iMainValue);
    // As for a matrix screen, with the decoder in place of the matrix.
    bool GetBigScreenRecord(tagBigScreenInfoData& row) const;
};

// A rove window floating on a big screen; its output is its parent's.
class RoveMointorInfo : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(RoveMointorInfo, false, true, false, true)
    bool RequiresOutputBinding() const override { return false; }
    bool IsNormalMonitor() const override { return false; }
    bool IsOutputBound() const override { return false; }
    bool GetOutputNo(int* pOutputNo) const override;
    bool GetLayerNo(int* pLayer) const;
    bool SetLayerNo(int iLayer);
    bool GetWndNo(int* pWndNo) const;
    bool GetInputIdx(int* pInput) const;
    bool GetRoveBlock(tagRoveBlock& block) const;
    bool SetRoveBlock(const tagRoveBlock& block);
};

class ScreenCrtlMonitorInfo : public MonitorInfo_Base
{
public:
    using MonitorInfo_Base::MonitorInfo_Base;
    VX_MONITOR_KIND(ScreenCrtlMonitorInfo, false, false, false, false)
    bool IsNormalMonitor() const override { return false; }
    bool GetScreenCtrlLsh(int* pLsh) const;
    // The server's normal child monitors lose their parent.
    bool DetachChildren();
};

class SCtrlRoveMointorInfo : public RoveMointorInfo
{
public:
    using RoveMointorInfo::RoveMointorInfo;
    VX_MONITOR_KIND(SCtrlRoveMointorInfo, false, false, false, true)
    bool RequiresOutputBinding() const override { return true; }
    bool GetValues(std::array<int32_t, 3>& values) const;
};

#undef VX_MONITOR_KIND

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

    int GetDisplayScale() const { return m_iDisplayScale; }
    int GetLastDisplayScale() const { return m_iLastDisplayScale; }
    void SetDisplayScale(int iScale)
    {
        m_iLastDisplayScale = m_iDisplayScale.load();
        m_iDisplayScale = iScale;
    }
    void SetLastDisplayScale(int iScale) { m_iLastDisplayScale = iScale; }

    // Reads the window's state back from its decoder into the monitor's window state.
    bool RefreshMonitorState(const MONITORINFO_ID& id, int iWnd);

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

Q_DECLARE_METATYPE(Wallux::MONITORINFO_ID)
