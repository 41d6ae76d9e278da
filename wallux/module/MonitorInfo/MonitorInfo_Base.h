#pragma once

#include "module/MonitorInfo/MonitorData.h"

#include <QRect>

#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace Wallux
{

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

// The class-dependent answers of a monitor kind; each kind's header uses it.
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

} // namespace Wallux
