/*
 * Reads and changes the record of one wall monitor through view objects that point to a
 * tagMonitorStore, so views sharing a store see each other's changes. The accessors check
 * pointers, window numbers and sizes first, then hand Read or Write a callback that works on the
 * data. Linking reaches past the own record: SetParentID and SetChildren fetch the other monitor
 * from the CMonitorInfoMgr singleton and call each other, so both monitors must be stored there
 * first. Passwords are zeroed before decode and loop sources enter the record.
 */
#include "MonitorInfo_Base.h"

#include "CMonitorInfoMgr.h"

#include "module/MonitorInfo/Private/MonitorRecord.h"

#include "Public/CSingleton.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include <quadrel/QuadrelDecoder.h>

namespace Wallux
{

// Sources are kept as plain bytes and copied to and from these structures with fixed sizes, so a
// structure that changes its size must stop the build here, not shift the copied fields.
static_assert(DECODE_SOURCE_SIZE == sizeof(QDR_DECODE_DEVICE_PART));
static_assert(LOOP_SOURCE_SIZE == sizeof(QDR_MATRIX_LOOP_LIST));

// Makes this object a second view of the other's record; no data is copied, and a later change
// through either shows in both. A source without a record leaves this object as it was and still
// counts as success.
bool MonitorInfo_Base::Assign(const MonitorInfo_Base& other)
{
    if (other.m_pStore == nullptr || other.m_pStore == m_pStore)
        return true;
    m_pStore = other.m_pStore;
    return true;
}

bool MonitorInfo_Base::GetID(MONITORINFO_ID* pId) const
{
    // The comma expression assigns first and then yields true, so a callback of this form reports
    // success once it has run. The null test comes first and keeps the callback from writing
    // through a null pointer.
    return pId != nullptr && Read([&](const tagMonitorData& d) { return *pId = d.Id, true; });
}

// Changes the id inside the record only. The manager stores a monitor under the id its record has
// when added, so set the id before that; a later change does not move the entry.
bool MonitorInfo_Base::SetID(const MONITORINFO_ID& id)
{
    return Write([&](tagMonitorData& d) { return d.Id = id, true; });
}

// Rows and columns count from 0. The name does not follow a move by itself; ResetName derives it
// from the new cell.
bool MonitorInfo_Base::SetRow(int iRow)
{
    return Write([&](tagMonitorData& d) { return d.Row = iRow, true; });
}

bool MonitorInfo_Base::SetColumn(int iColumn)
{
    return Write([&](tagMonitorData& d) { return d.Column = iColumn, true; });
}

bool MonitorInfo_Base::SetBackGroundLsh(int iLsh)
{
    return Write([&](tagMonitorData& d) { return d.BackGroundLsh = iLsh, true; });
}

// Names a monitor after its cell, but only while it has no complete decoder binding. With both a
// decoder and an output number the present name stays and the call still succeeds.
bool MonitorInfo_Base::ResetName()
{
    int iDecoder = -1;
    int iOutput = -1;
    if (!GetDecoderLsh(&iDecoder) || !GetOutputNo(&iOutput))
        return false;
    if (iDecoder >= 0 && iOutput >= 0)
        return true;
    return Write(
        [](tagMonitorData& d)
        {
            char szName[32];
            // Shown counting from 1: row 0, column 2 gives "1-3", and a monitor not yet placed, at
            // -1 and -1, gives "0-0".
            std::snprintf(szName, sizeof(szName), "%d-%d", d.Row + 1, d.Column + 1);
            CopyMonitorName(d.Name, szName);
            return true;
        });
}

bool MonitorInfo_Base::GetRow(int* pRow) const
{
    return pRow != nullptr && Read([&](const tagMonitorData& d) { return *pRow = d.Row, true; });
}

bool MonitorInfo_Base::GetColumn(int* pColumn) const
{
    return pColumn != nullptr && Read([&](const tagMonitorData& d) { return *pColumn = d.Column, true; });
}

bool MonitorInfo_Base::GetBackGroundLsh(int* pLsh) const
{
    return pLsh != nullptr && Read([&](const tagMonitorData& d) { return *pLsh = d.BackGroundLsh, true; });
}

bool MonitorInfo_Base::GetMonitorType(int* pType) const
{
    return pType != nullptr && Read([&](const tagMonitorData& d) { return *pType = d.MonitorType, true; });
}

// Sets MonitorType alone; the type inside the record's Id is a separate field and keeps its value.
bool MonitorInfo_Base::SetMonitorType(int iType)
{
    return Write([&](tagMonitorData& d) { return d.MonitorType = iType, true; });
}

bool MonitorInfo_Base::GetRect(QRect* pRect) const
{
    return pRect != nullptr && Read([&](const tagMonitorData& d) { return *pRect = d.Rect, true; });
}

bool MonitorInfo_Base::SetRect(const QRect& rect)
{
    return Write([&](tagMonitorData& d) { return d.Rect = rect, true; });
}

// Copies the whole 64-byte field whatever the length of the name, so the caller's buffer must hold
// at least 64 bytes.
bool MonitorInfo_Base::GetName(char* pBuffer) const
{
    return pBuffer != nullptr && Read(
                                     [&](const tagMonitorData& d)
                                     {
                                         std::memcpy(pBuffer, d.Name, sizeof(d.Name));
                                         return true;
                                     });
}

bool MonitorInfo_Base::SetName(const char* pName)
{
    return pName != nullptr && Write(
                                   [&](tagMonitorData& d)
                                   {
                                       CopyMonitorName(d.Name, pName);
                                       return true;
                                   });
}

bool MonitorInfo_Base::GetRowColumn(tagRowColumn* pRowColumn) const
{
    // Both numbers are taken in one Read, so a split being changed from another view cannot come
    // back half old and half new.
    return pRowColumn != nullptr && Read(
                                        [&](const tagMonitorData& d)
                                        {
                                            *pRowColumn = {d.RowNum, d.ColumnNum};
                                            return true;
                                        });
}

bool MonitorInfo_Base::SetRowColumn(const tagRowColumn& rowColumn)
{
    return Write(
        [&](tagMonitorData& d)
        {
            d.RowNum = rowColumn.Row;
            d.ColumnNum = rowColumn.Column;
            return true;
        });
}

bool MonitorInfo_Base::GetSlotNo(int* pSlot) const
{
    return pSlot != nullptr && Read([&](const tagMonitorData& d) { return *pSlot = d.SlotNo, true; });
}

bool MonitorInfo_Base::GetDecoderLsh(int* pLsh) const
{
    return pLsh != nullptr && Read([&](const tagMonitorData& d) { return *pLsh = d.DecoderLsh, true; });
}

bool MonitorInfo_Base::GetOutputNo(int* pOutputNo) const
{
    return pOutputNo != nullptr &&
           Read([&](const tagMonitorData& d) { return *pOutputNo = d.OutputNo, true; });
}

bool MonitorInfo_Base::GetOutputLsh(int* pLsh) const
{
    return pLsh != nullptr && Read([&](const tagMonitorData& d) { return *pLsh = d.OutputLsh, true; });
}

// The four values describe one output and are written in one Write, so that no reader pairs a new
// decoder with an old output number. Values are stored unchecked; -1 stands for unbound.
bool MonitorInfo_Base::SetOutput(int iDecoderLsh, int iOutputNo, int iOutputLsh, int iSlotNo)
{
    return Write(
        [&](tagMonitorData& d)
        {
            d.DecoderLsh = iDecoderLsh;
            d.OutputNo = iOutputNo;
            d.OutputLsh = iOutputLsh;
            d.SlotNo = iSlotNo;
            return true;
        });
}

// Returns the output binding and the window state to the values a new record starts with. The
// cell, rectangle, name, split, decode channel and family links stay, so a caller wanting a cell
// name calls ResetName afterwards.
bool MonitorInfo_Base::ResetOutputBinding()
{
    return Write(
        [](tagMonitorData& d)
        {
            d.DecoderLsh = d.OutputLsh = d.SlotNo = d.OutputNo = -1;
            d.WndNum = 1;
            d.CurWnd = -1;
            d.WndValue.fill(1);
            d.WndShowState.fill(0);
            d.WndLoopFlag.fill(false);
            d.WndLoopState.fill(0);
            d.WndSound.fill(false);
            d.WndPtz = {};
            // Swapping with an empty temporary gives the memory back, where clear() would keep the
            // capacity. A loop list takes 31512 bytes per window, which adds up over a large wall.
            for (auto& vec : d.DecodeSource)
                std::vector<uint8_t>().swap(vec);
            for (auto& vec : d.LoopSource)
                std::vector<uint8_t>().swap(vec);
            return true;
        });
}

bool MonitorInfo_Base::IsNormalMonitor() const
{
    // Goes by MonitorType, not by the type in the Id. The function is virtual, and MainMonitorInfo
    // answers false without looking at the record.
    return Read([](const tagMonitorData& d) { return d.MonitorType == 1; });
}

bool MonitorInfo_Base::GetWndNum(int* pNum) const
{
    return pNum != nullptr && Read([&](const tagMonitorData& d) { return *pNum = d.WndNum, true; });
}

// Windows beyond the new count get the value 1 again: a count of 4 keeps windows 0 to 3 and resets
// 4 to 15. Their show, loop, sound and source state is not touched.
bool MonitorInfo_Base::SetWndNum(int iNum)
{
    return Write(
        [&](tagMonitorData& d)
        {
            d.WndNum = iNum;
            // Counted as unsigned: 16 or more, or a negative count, resets no window.
            for (unsigned i = static_cast<unsigned>(iNum); i < MONITOR_WINDOWS; ++i)
                d.WndValue[i] = 1;
            return true;
        });
}

bool MonitorInfo_Base::GetCurWnd(int* pWnd) const
{
    return pWnd != nullptr && Read([&](const tagMonitorData& d) { return *pWnd = d.CurWnd, true; });
}

bool MonitorInfo_Base::SetCurWnd(int iWnd)
{
    return Write([&](tagMonitorData& d) { return d.CurWnd = iWnd, true; });
}

// Defines one getter per use: GetWndValue(3, &v) copies WndValue[3] into v. The window check has
// to come before the cast to size_t, since -1 would turn into a huge index.
#define VX_WND_GETTER(Name, Field, Type)                                                                     \
    bool MonitorInfo_Base::Name(int iWnd, Type* pOut) const                                                  \
    {                                                                                                        \
        return ValidWnd(iWnd) && pOut != nullptr &&                                                          \
               Read([&](const tagMonitorData& d)                                                             \
                    { return *pOut = d.Field[static_cast<size_t>(iWnd)], true; });                           \
    }
// The matching setter checks only the window number; the value itself is stored as given.
#define VX_WND_SETTER(Name, Field, Type)                                                                     \
    bool MonitorInfo_Base::Name(int iWnd, Type value)                                                        \
    {                                                                                                        \
        return ValidWnd(iWnd) &&                                                                             \
               Write([&](tagMonitorData& d) { return d.Field[static_cast<size_t>(iWnd)] = value, true; });   \
    }

VX_WND_GETTER(GetWndValue, WndValue, int)
VX_WND_SETTER(SetWndValue, WndValue, int)
VX_WND_GETTER(GetWndShowState, WndShowState, int)
VX_WND_SETTER(SetWndShowState, WndShowState, int)
VX_WND_GETTER(GetWndLoopFlag, WndLoopFlag, bool)
VX_WND_SETTER(SetWndLoopFlag, WndLoopFlag, bool)
VX_WND_GETTER(GetWndLoopState, WndLoopState, int)
VX_WND_SETTER(SetWndLoopState, WndLoopState, int)
VX_WND_GETTER(GetWndSound, WndSound, bool)
VX_WND_SETTER(SetWndSound, WndSound, bool)

#undef VX_WND_GETTER
#undef VX_WND_SETTER

bool MonitorInfo_Base::GetWndPtzByte(int iWnd, int iIndex, char* pValue) const
{
    // The index picks one of the three bytes, 0 light, 1 wiper, 2 automatic turning; 3 is already
    // out of range.
    if (!ValidWnd(iWnd) || iIndex < 0 || iIndex >= WND_PTZ_BYTES || pValue == nullptr)
        return false;
    return Read(
        [&](const tagMonitorData& d)
        {
            *pValue = d.WndPtz[static_cast<size_t>(iWnd)][static_cast<size_t>(iIndex)];
            return true;
        });
}

bool MonitorInfo_Base::SetWndPtzByte(int iWnd, int iIndex, char cValue)
{
    if (!ValidWnd(iWnd) || iIndex < 0 || iIndex >= WND_PTZ_BYTES)
        return false;
    return Write(
        [&](tagMonitorData& d)
        {
            d.WndPtz[static_cast<size_t>(iWnd)][static_cast<size_t>(iIndex)] = cValue;
            return true;
        });
}

// Takes exactly 268 bytes and refuses other sizes, because the copy below has a fixed length.
bool MonitorInfo_Base::SetDecodeSource(int iWnd, const uint8_t* pPart, size_t uSize)
{
    if (!ValidWnd(iWnd) || pPart == nullptr || uSize != DECODE_SOURCE_SIZE)
        return false;
    return Write(
        [&](tagMonitorData& d)
        {
            // The password is never kept.
            QDR_DECODE_DEVICE_PART source;
            // Working on a local copy leaves the caller's buffer intact with its password, and
            // memcpy puts no alignment demand on the incoming bytes.
            std::memcpy(&source, pPart, sizeof(source));
            std::memset(source.password, 0, sizeof(source.password));
            auto& part = d.DecodeSource[static_cast<size_t>(iWnd)];
            part.resize(sizeof(source));
            std::memcpy(part.data(), &source, sizeof(source));
            return true;
        });
}

bool MonitorInfo_Base::GetDecodeSource(int iWnd, uint8_t* pPart, size_t uSize) const
{
    if (!ValidWnd(iWnd) || pPart == nullptr || uSize != DECODE_SOURCE_SIZE)
        return false;
    return Read(
        [&](const tagMonitorData& d)
        {
            // A window without a source reads as zeros.
            const auto& part = d.DecodeSource[static_cast<size_t>(iWnd)];
            if (part.size() == DECODE_SOURCE_SIZE)
                std::memcpy(pPart, part.data(), DECODE_SOURCE_SIZE);
            else
                std::memset(pPart, 0, DECODE_SOURCE_SIZE);
            return true;
        });
}

bool MonitorInfo_Base::SetLoopSource(int iWnd, const uint8_t* pList, size_t uSize)
{
    // The list is built and cleaned before Write, on the heap because of its 31512 bytes, so the
    // record is not held during the large copies.
    if (!ValidWnd(iWnd) || pList == nullptr || uSize != LOOP_SOURCE_SIZE)
        return false;
    // The passwords are never kept.
    auto pLoop = std::make_unique<QDR_MATRIX_LOOP_LIST>();
    std::memcpy(pLoop.get(), pList, sizeof(QDR_MATRIX_LOOP_LIST));
    for (QDR_MATRIX_LOOP_ENTRY& entry : pLoop->entries)
        std::memset(entry.device.password, 0, sizeof(entry.device.password));
    const auto* pBytes = reinterpret_cast<const uint8_t*>(pLoop.get());
    std::vector<uint8_t> vecList(pBytes, pBytes + sizeof(QDR_MATRIX_LOOP_LIST));
    // The swap only exchanges buffers. The former list ends up in vecList and is freed when this
    // function returns, after the Write is over.
    return Write([&](tagMonitorData& d)
                 { return d.LoopSource[static_cast<size_t>(iWnd)].swap(vecList), true; });
}

bool MonitorInfo_Base::GetLoopSource(int iWnd, std::vector<uint8_t>& out) const
{
    return ValidWnd(iWnd) && Read(
                                 [&](const tagMonitorData& d)
                                 {
                                     // On success the result has LOOP_SOURCE_SIZE bytes either
                                     // way; the zeros go to the caller only, and the record's own
                                     // vector stays empty.
                                     out = d.LoopSource[static_cast<size_t>(iWnd)];
                                     // Kept only once stored; before that it reads as zeros.
                                     if (out.empty())
                                         out.assign(LOOP_SOURCE_SIZE, 0);
                                     return true;
                                 });
}

bool MonitorInfo_Base::GetDecodeChan(int* pChannel) const
{
    return pChannel != nullptr &&
           Read([&](const tagMonitorData& d) { return *pChannel = d.DecodeChan, true; });
}

bool MonitorInfo_Base::SetDecodeChan(int iChannel)
{
    return Write([&](tagMonitorData& d) { return d.DecodeChan = iChannel, true; });
}

bool MonitorInfo_Base::GetParent(MONITORINFO_ID* pParent) const
{
    return pParent != nullptr && Read([&](const tagMonitorData& d) { return *pParent = d.Parent, true; });
}

// Links both sides. If monitor 5 gets parent 2, 5 stores the parent, and 2 stores a list with 5
// added through SetChildren, which calls this function again on its children. By then 5 finds
// itself in the list and returns, which ends the recursion.
bool MonitorInfo_Base::SetParentID(const MONITORINFO_ID& parent)
{
    MONITORINFO_ID self;
    if (!Write([&](tagMonitorData& d) { return d.Parent = parent, self = d.Id, true; }))
        return false;
    // This must stay outside the Write callback: the store's mutex is not recursive, and the calls
    // below come back to this same record.
    const auto pParent = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(parent);
    // False here means that the parent id is already written to this record, but no parent record
    // was found to take the child.
    if (pParent == nullptr || !pParent->HoldsRecord())
        return false;
    std::vector<MONITORINFO_ID> vecChildren;
    pParent->GetChildren(vecChildren);
    if (std::find(vecChildren.begin(), vecChildren.end(), self) != vecChildren.end())
        return true;
    vecChildren.push_back(self);
    return pParent->SetChildren(vecChildren);
}

bool MonitorInfo_Base::GetChildren(std::vector<MONITORINFO_ID>& out) const
{
    return Read([&](const tagMonitorData& d) { return out = d.Children, true; });
}

bool MonitorInfo_Base::SetChildren(const std::vector<MONITORINFO_ID>& vecChildren)
{
    MONITORINFO_ID self;
    // The list has to be stored before the loop, since each child's SetParentID looks for itself
    // in it and would otherwise add itself again.
    if (!Write([&](tagMonitorData& d) { return d.Children = vecChildren, self = d.Id, true; }))
        return false;
    auto& mgr = *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
    for (const MONITORINFO_ID& child : vecChildren)
    {
        const auto pChild = mgr.GetMonitorInfo(child);
        // Stops at the first child that is not stored in the manager. The list stays as written,
        // and the children before this one are already linked.
        if (pChild == nullptr)
            return false;
        pChild->SetParentID(self);
    }
    return true;
}

// Appends to out without clearing it, unlike GetChildren, which replaces the contents.
bool MonitorInfo_Base::GetChildrenOfType(std::vector<MONITORINFO_ID>& out, int iType) const
{
    return Read(
        [&](const tagMonitorData& d)
        {
            for (const MONITORINFO_ID& child : d.Children)
            {
                if (child.type == iType)
                    out.push_back(child);
            }
            return true;
        });
}

// Touches this record only: the child's Parent is not set and a duplicate is not looked for.
// SetParentID on the child does both.
bool MonitorInfo_Base::AddChildMonitor(const MONITORINFO_ID& child)
{
    return Write([&](tagMonitorData& d) { return d.Children.push_back(child), true; });
}

bool MonitorInfo_Base::RemoveChildMonitor(const MONITORINFO_ID& child)
{
    return Write(
        [&](tagMonitorData& d) {
            // Compares ids alone, so an entry goes even if its type has changed since it was
            // added. False means no entry had that id.
            return std::erase_if(d.Children, [&](const MONITORINFO_ID& c) { return c.id == child.id; }) != 0;
        });
}

// The copy is detached from the record and includes the sources. With all 16 windows filled those
// come to 16 * (268 + 31512) = 508480 bytes, so prefer the single getters for small questions.
bool MonitorInfo_Base::CopyData(tagMonitorData& out) const
{
    return Read([&](const tagMonitorData& d) { return out = d, true; });
}

} // namespace Wallux
