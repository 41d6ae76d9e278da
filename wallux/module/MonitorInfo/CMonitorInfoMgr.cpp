#include "CMonitorInfoMgr.h"

#include "module/ResourceData/CBigScreenInfoDataProcess.h"

#include "module/TvwallCtrl/CTvwallCtrl.h"

#include "Public/CSingleton.h"
#include "Public/VxAssert.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstring>

namespace Wallux
{

namespace
{

bool ValidWnd(int iWnd)
{
    return iWnd >= 0 && iWnd < MONITOR_WINDOWS;
}

// Where the password lies in a decode source's device-channel part and in a loop list's entries.
constexpr size_t PART_PASSWORD = 252;
constexpr size_t PASSWORD_SIZE = 16;
constexpr size_t LOOP_FIRST_ENTRY = 8;
constexpr size_t LOOP_ENTRY_SIZE = 492;
constexpr size_t LOOP_ENTRY_PASSWORD = 4 + 220 + PART_PASSWORD;
constexpr size_t LOOP_ENTRIES = 64;

// Monitors belong to the GUI thread; without an application (model tests) any thread is that thread.
bool MonitorOnGuiThread()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    return pApp == nullptr || QThread::currentThread() == pApp->thread();
}

// Copies at most 63 bytes and the end, never splitting a UTF-8 character.
void CopyMonitorName(char (&dest)[64], const char* pName)
{
    std::memset(dest, 0, sizeof(dest));
    size_t uLen = strnlen(pName, sizeof(dest));
    if (uLen > sizeof(dest) - 1)
    {
        uLen = sizeof(dest) - 1;
        // Back off continuation bytes so that the cut falls before a character's lead byte.
        while (uLen > 0 && (static_cast<unsigned char>(pName[uLen]) & 0xC0) == 0x80)
            --uLen;
    }
    std::memcpy(dest, pName, uLen);
}

std::atomic<int> g_iLastMonitorId{0};

} // namespace

bool MonitorInfo_Base::Assign(const MonitorInfo_Base& other)
{
    if (other.m_pStore == nullptr || other.m_pStore == m_pStore)
        return true;
    m_pStore = other.m_pStore;
    return true;
}

bool MonitorInfo_Base::GetID(MONITORINFO_ID* pId) const
{
    return pId != nullptr && Read([&](const tagMonitorData& d) { return *pId = d.Id, true; });
}

bool MonitorInfo_Base::SetID(const MONITORINFO_ID& id)
{
    return Write([&](tagMonitorData& d) { return d.Id = id, true; });
}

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
            std::snprintf(szName, sizeof(szName), "%d-%d", d.Row + 1, d.Column + 1);
            CopyMonitorName(d.Name, szName);
            return true;
        });
}

bool MonitorInfo_Normal::Init(const MONITORINFO_ID& id, int iRow, int iColumn, int iBackGroundLsh)
{
    if (id.id == -1 || iRow < 0 || iColumn < 0 || iBackGroundLsh < 0)
        return false;
    const int iScale = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetDisplayScale();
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
            std::snprintf(szName, sizeof(szName), "%d-%d", iRow + 1, iColumn + 1);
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
            for (auto& vec : d.DecodeSource)
                std::vector<uint8_t>().swap(vec);
            for (auto& vec : d.LoopSource)
                std::vector<uint8_t>().swap(vec);
            return true;
        });
}

bool MonitorInfo_Base::IsNormalMonitor() const
{
    return Read([](const tagMonitorData& d) { return d.MonitorType == 1; });
}

bool MonitorInfo_Base::GetWndNum(int* pNum) const
{
    return pNum != nullptr && Read([&](const tagMonitorData& d) { return *pNum = d.WndNum, true; });
}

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

#define VX_WND_GETTER(Name, Field, Type)                                                                     \
    bool MonitorInfo_Base::Name(int iWnd, Type* pOut) const                                                  \
    {                                                                                                        \
        return ValidWnd(iWnd) && pOut != nullptr &&                                                          \
               Read([&](const tagMonitorData& d)                                                             \
                    { return *pOut = d.Field[static_cast<size_t>(iWnd)], true; });                           \
    }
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

bool MonitorInfo_Base::SetDecodeSource(int iWnd, const uint8_t* pPart, size_t uSize)
{
    if (!ValidWnd(iWnd) || pPart == nullptr || uSize != DECODE_SOURCE_SIZE)
        return false;
    return Write(
        [&](tagMonitorData& d)
        {
            auto& part = d.DecodeSource[static_cast<size_t>(iWnd)];
            part.resize(DECODE_SOURCE_SIZE);
            std::memcpy(part.data(), pPart, DECODE_SOURCE_SIZE);
            std::memset(part.data() + PART_PASSWORD, 0, PASSWORD_SIZE);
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
    if (!ValidWnd(iWnd) || pList == nullptr || uSize != LOOP_SOURCE_SIZE)
        return false;
    std::vector<uint8_t> vecList(pList, pList + uSize);
    for (size_t i = 0; i < LOOP_ENTRIES; ++i)
        std::memset(vecList.data() + LOOP_FIRST_ENTRY + LOOP_ENTRY_SIZE * i + LOOP_ENTRY_PASSWORD, 0,
                    PASSWORD_SIZE);
    return Write([&](tagMonitorData& d)
                 { return d.LoopSource[static_cast<size_t>(iWnd)].swap(vecList), true; });
}

bool MonitorInfo_Base::GetLoopSource(int iWnd, std::vector<uint8_t>& out) const
{
    return ValidWnd(iWnd) && Read(
                                 [&](const tagMonitorData& d)
                                 {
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

bool MonitorInfo_Base::SetParentID(const MONITORINFO_ID& parent)
{
    MONITORINFO_ID self;
    if (!Write([&](tagMonitorData& d) { return d.Parent = parent, self = d.Id, true; }))
        return false;
    const auto pParent = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(parent);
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
    if (!Write([&](tagMonitorData& d) { return d.Children = vecChildren, self = d.Id, true; }))
        return false;
    auto& mgr = *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
    for (const MONITORINFO_ID& child : vecChildren)
    {
        const auto pChild = mgr.GetMonitorInfo(child);
        if (pChild == nullptr)
            return false;
        pChild->SetParentID(self);
    }
    return true;
}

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

bool MonitorInfo_Base::AddChildMonitor(const MONITORINFO_ID& child)
{
    return Write([&](tagMonitorData& d) { return d.Children.push_back(child), true; });
}

bool MonitorInfo_Base::RemoveChildMonitor(const MONITORINFO_ID& child)
{
    return Write(
        [&](tagMonitorData& d) {
            return std::erase_if(d.Children, [&](const MONITORINFO_ID& c) { return c.id == child.id; }) != 0;
        });
}

bool MonitorInfo_Base::CopyData(tagMonitorData& out) const
{
    return Read([&](const tagMonitorData& d) { return out = d, true; });
}

bool MainMonitorInfo::GetOwnerLsh(int* pLsh) const
{
    return pLsh != nullptr && Read([&](const tagMonitorData& d) { return *pLsh = d.OwnerLsh, true; });
}

bool MainMonitorInfo::GetScreenNo(int* pScreenNo) const
{
    return pScreenNo != nullptr &&
           Read([&](const tagMonitorData& d) { return *pScreenNo = d.ScreenNo, true; });
}

bool MainMonitorInfo::GetExtraValue(int* pMainValue) const
{
    return pMainValue != nullptr &&
           Read([&](const tagMonitorData& d) { return *pMainValue = d.MainValue, true; });
}

bool MainMonitorInfo::SetExtraValue(int iMainValue)
{
    return Write([&](tagMonitorData& d) { return d.MainValue = iMainValue, true; });
}

bool CDecoderMainMonitorInfo::GetExtraValue(int* pMainValue) const
{
    return pMainValue != nullptr &&
           Read([&](const tagMonitorData& d) { return *pMainValue = d.MainValue, true; });
}

bool CDecoderMainMonitorInfo::SetExtraValue(int iMainValue)
{
    return Write([&](tagMonitorData& d) { return d.MainValue = iMainValue, true; });
}

bool CDecoderMainMonitorInfo::GetScreenNo(int* pScreenNo) const
{
    return pScreenNo != nullptr &&
           Read([&](const tagMonitorData& d) { return *pScreenNo = d.ScreenNo, true; });
}

namespace
{

// Fills the row from the screen's data; the owner goes to the matrix or the decoder column.
bool FillBigScreenRecord(const tagMonitorData& d, bool bMatrix, tagBigScreenInfoData& row)
{
    row.MatrixLsh = bMatrix ? d.OwnerLsh : 0;
    row.DecLsh = bMatrix ? 0 : d.DecoderLsh;
    row.BigScreenID = d.ScreenNo;
    row.BackGroundLsh = d.BackGroundLsh;
    row.XPos = d.Row;
    row.YPos = d.Column;
    return true;
}

} // namespace

bool MainMonitorInfo::GetBigScreenRecord(tagBigScreenInfoData& row) const
{
    return Read([&](const tagMonitorData& d) { return FillBigScreenRecord(d, true, row); });
}

bool CDecoderMainMonitorInfo::GetBigScreenRecord(tagBigScreenInfoData& row) const
{
    return Read([&](const tagMonitorData& d) { return FillBigScreenRecord(d, false, row); });
}

bool RoveMointorInfo::GetRoveBlock(tagRoveBlock& block) const
{
    return Read([&](const tagMonitorData& d) { return block = d.RoveBlock, true; });
}

bool RoveMointorInfo::SetRoveBlock(const tagRoveBlock& block)
{
    return Write([&](tagMonitorData& d) { return d.RoveBlock = block, true; });
}

bool SCtrlRoveMointorInfo::GetValues(std::array<int32_t, 3>& values) const
{
    return Read([&](const tagMonitorData& d) { return values = d.SCtrlValues, true; });
}

bool RoveMointorInfo::GetOutputNo(int* pOutputNo) const
{
    // The window shows its parent's output: without a known parent it has none.
    if (pOutputNo == nullptr)
        return false;
    *pOutputNo = -1;
    MONITORINFO_ID parent;
    if (!GetParent(&parent) || parent.id < 0)
        return false;
    const auto pParent = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(parent);
    return pParent != nullptr && pParent->GetOutputNo(pOutputNo);
}

bool RoveMointorInfo::GetLayerNo(int* pLayer) const
{
    return pLayer != nullptr && Read([&](const tagMonitorData& d) { return *pLayer = d.LayerNo, true; });
}

bool RoveMointorInfo::SetLayerNo(int iLayer)
{
    return Write([&](tagMonitorData& d) { return d.LayerNo = iLayer, true; });
}

bool RoveMointorInfo::GetWndNo(int* pWndNo) const
{
    return pWndNo != nullptr && Read([&](const tagMonitorData& d) { return *pWndNo = d.WndNo, true; });
}

bool RoveMointorInfo::GetInputIdx(int* pInput) const
{
    return pInput != nullptr && Read([&](const tagMonitorData& d) { return *pInput = d.InputIdx, true; });
}

bool ScreenCrtlMonitorInfo::GetScreenCtrlLsh(int* pLsh) const
{
    return pLsh != nullptr && Read([&](const tagMonitorData& d) { return *pLsh = d.ScreenCtrlLsh, true; });
}

bool ScreenCrtlMonitorInfo::DetachChildren()
{
    std::vector<MONITORINFO_ID> vecChildren;
    GetChildMonitors(vecChildren, 1);
    auto& mgr = *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
    for (const MONITORINFO_ID& child : vecChildren)
    {
        if (const auto pChild = mgr.GetMonitorInfo(child))
            pChild->SetParent({});
        RemoveChildMonitor(child);
    }
    return true;
}

CMonitorInfoMgr::CMonitorInfoMgr()
{
    // Queued signals carry monitor ids under the namespaced name.
    qRegisterMetaType<MONITORINFO_ID>();
}

int CMonitorInfoMgr::NewId()
{
    return ++g_iLastMonitorId;
}

std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::MakeOfType(int iType)
{
    switch (iType)
    {
    case 1:
        return std::make_unique<MonitorInfo_Normal>();
    case 2:
        return std::make_unique<MainMonitorInfo>();
    case 4:
        return std::make_unique<RoveMointorInfo>();
    case 5:
        return std::make_unique<ScreenCrtlMonitorInfo>();
    case 6:
        return std::make_unique<SCtrlRoveMointorInfo>();
    case 7:
        return std::make_unique<CDecoderMainMonitorInfo>();
    default:
        return nullptr;
    }
}

std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::MakeWithRecord(const tagMonitorData& data)
{
    auto pInfo = MakeOfType(data.Id.type);
    if (pInfo == nullptr)
        return nullptr;
    pInfo->m_pStore = std::make_shared<tagMonitorStore>();
    pInfo->m_pStore->Data = data;
    return pInfo;
}

bool CMonitorInfoMgr::Add(const MonitorInfo_Base& info)
{
    VX_ASSERT(MonitorOnGuiThread(), return false);
    MONITORINFO_ID id;
    if (!info.GetID(&id) || id.id == -1 || MakeOfType(id.type) == nullptr)
        return false;
    auto pStored = MakeOfType(id.type);
    if (!pStored->Assign(info) || !pStored->HoldsRecord())
        return false;
    std::unique_lock lock(m_mutex);
    return m_mapMonitors.emplace(id.id, Entry{id.type, pStored->m_pStore}).second;
}

MONITORINFO_ID CMonitorInfoMgr::AddMonitorInfo(int iType, const tagMonitorData& data)
{
    VX_ASSERT(MonitorOnGuiThread(), return {});
    auto pStore = std::make_shared<tagMonitorStore>();
    pStore->Data = data;
    // A covered cell is a normal monitor whose monitor type says so; 3 names no class.
    if (iType == 3)
    {
        pStore->Data.MonitorType = 3;
        iType = 1;
    }
    const MONITORINFO_ID id{NewId(), iType};
    pStore->Data.Id = id;
    std::unique_lock lock(m_mutex);
    m_mapMonitors.emplace(id.id, Entry{iType, std::move(pStore)});
    return id;
}

std::unique_ptr<MonitorInfo_Base> CMonitorInfoMgr::GetMonitorInfo(const MONITORINFO_ID& id) const
{
    std::shared_ptr<tagMonitorStore> pStore;
    int iType = 1;
    {
        std::shared_lock lock(m_mutex);
        const auto it = m_mapMonitors.find(id.id);
        if (it == m_mapMonitors.end())
            return nullptr;
        pStore = it->second.pStore;
        iType = it->second.type;
    }
    auto pOut = MakeOfType(id.type);
    auto pStored = MakeOfType(iType);
    if (pOut == nullptr || pStored == nullptr)
        return nullptr;
    pStored->m_pStore = std::move(pStore);
    // Another class than the stored one yields an object without records.
    pOut->Assign(*pStored);
    return pOut;
}

std::unique_ptr<RoveMointorInfo> CMonitorInfoMgr::GetRoveMonitorInfo(const MONITORINFO_ID& id) const
{
    auto pInfo = GetMonitorInfo(id);
    if (dynamic_cast<RoveMointorInfo*>(pInfo.get()) == nullptr || !pInfo->HoldsRecord())
        return nullptr;
    return std::unique_ptr<RoveMointorInfo>(static_cast<RoveMointorInfo*>(pInfo.release()));
}

bool CMonitorInfoMgr::Remove(const MONITORINFO_ID& id)
{
    VX_ASSERT(MonitorOnGuiThread(), return false);
    std::unique_lock lock(m_mutex);
    return m_mapMonitors.erase(id.id) != 0;
}

void CMonitorInfoMgr::RemoveAll()
{
    VX_ASSERT(MonitorOnGuiThread(), return );
    std::map<int, Entry> mapGone;
    std::unique_lock lock(m_mutex);
    mapGone.swap(m_mapMonitors);
}

template <typename Test> void CMonitorInfoMgr::Collect(std::vector<MONITORINFO_ID>& out, Test test) const
{
    std::shared_lock lock(m_mutex);
    for (const auto& [iId, entry] : m_mapMonitors)
    {
        std::lock_guard dataLock(entry.pStore->Mutex);
        if (test(entry.type, entry.pStore->Data))
            out.push_back({iId, entry.type});
    }
}

bool CMonitorInfoMgr::GetMonitorsOfBackGround(int iBackGroundLsh, std::vector<MONITORINFO_ID>& out) const
{
    Collect(out, [&](int, const tagMonitorData& d) { return d.BackGroundLsh == iBackGroundLsh; });
    return true;
}

bool CMonitorInfoMgr::GetMonitorsOfDecoder(int iDecoderLsh, std::vector<MONITORINFO_ID>& out) const
{
    const size_t uBefore = out.size();
    Collect(out, [&](int, const tagMonitorData& d) { return d.DecoderLsh == iDecoderLsh; });
    return out.size() != uBefore;
}

bool CMonitorInfoMgr::FindByDecoderOutput(int iDecoderLsh, int iOutputNo, MONITORINFO_ID& out,
                                          int iType) const
{
    std::vector<MONITORINFO_ID> vecIds;
    Collect(
        vecIds, [&](int type, const tagMonitorData& d)
        { return d.DecoderLsh == iDecoderLsh && d.OutputNo == iOutputNo && (iType == -1 || type == iType); });
    if (vecIds.empty())
        return false;
    out = vecIds.front();
    return true;
}

bool CMonitorInfoMgr::FindMonitorsAt(int iBackGroundLsh, int iRow, int iColumn,
                                     std::vector<MONITORINFO_ID>& out, int iType) const
{
    const size_t uBefore = out.size();
    Collect(out,
            [&](int type, const tagMonitorData& d)
            {
                return d.BackGroundLsh == iBackGroundLsh && d.Row == iRow && d.Column == iColumn &&
                       (iType == -1 || type == iType);
            });
    // A filtered search names one monitor: the first in id order.
    if (iType != -1 && out.size() > uBefore + 1)
        out.resize(uBefore + 1);
    return out.size() != uBefore;
}

bool CMonitorInfoMgr::GetMatrixScreens(int iMatrixLsh, std::vector<MONITORINFO_ID>& out) const
{
    Collect(out, [&](int type, const tagMonitorData& d) { return type == 2 && d.OwnerLsh == iMatrixLsh; });
    return true;
}

bool CMonitorInfoMgr::GetDecoderScreens(int iDecoderLsh, std::vector<MONITORINFO_ID>& out) const
{
    Collect(out, [&](int type, const tagMonitorData& d) { return type == 7 && d.DecoderLsh == iDecoderLsh; });
    return true;
}

bool CMonitorInfoMgr::GetMaxDecoderRoveLayer(int iDecoderLsh, int* pLayer) const
{
    if (pLayer == nullptr)
        return false;
    int iMax = 0;
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                if (type == 4 && d.DecoderLsh == iDecoderLsh)
                    iMax = std::max(iMax, d.LayerNo);
                return false;
            });
    *pLayer = iMax;
    return true;
}

bool CMonitorInfoMgr::GetMaxRoveLayerByScreen(int iMatrixLsh, int iScreenNo, int* pLayer) const
{
    if (pLayer == nullptr)
        return false;
    int iMax = -1;
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                if (type == 4 && d.OwnerLsh == iMatrixLsh && d.ScreenNo == iScreenNo)
                    iMax = std::max(iMax, d.LayerNo);
                return false;
            });
    *pLayer = iMax;
    return true;
}

bool CMonitorInfoMgr::FindRoveByInput(int iMatrixLsh, int iScreenNo, int iInput, MONITORINFO_ID& out) const
{
    std::vector<MONITORINFO_ID> vecIds;
    Collect(
        vecIds, [&](int type, const tagMonitorData& d)
        { return type == 4 && d.OwnerLsh == iMatrixLsh && d.ScreenNo == iScreenNo && d.InputIdx == iInput; });
    if (vecIds.empty())
        return false;
    out = vecIds.front();
    return true;
}

bool CMonitorInfoMgr::FindRoveByWndNo(int iDecoderLsh, int iWndNo, MONITORINFO_ID& out) const
{
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds, [&](int type, const tagMonitorData& d)
            { return type == 4 && d.DecoderLsh == iDecoderLsh && d.WndNo == iWndNo; });
    if (vecIds.empty())
        return false;
    out = vecIds.front();
    return true;
}

bool CMonitorInfoMgr::GetFreeRoveWndNo(int iDecoderLsh, int* pWndNo) const
{
    if (pWndNo == nullptr)
        return false;
    std::bitset<257> used;
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                if (type == 4 && d.Id.id != -1 && d.DecoderLsh == iDecoderLsh && d.WndNo >= 0 &&
                    d.WndNo <= 256)
                    used.set(static_cast<size_t>(d.WndNo));
                return false;
            });
    for (int i = 1; i <= 256; ++i)
    {
        if (!used.test(static_cast<size_t>(i)))
            return *pWndNo = i, true;
    }
    return false;
}

namespace
{

bool SmallestFreeScreenNo(const std::vector<int>& vecUsed, int iCount, int* pOut)
{
    for (int i = 0; i < iCount; ++i)
    {
        if (std::find(vecUsed.begin(), vecUsed.end(), i) == vecUsed.end())
            return *pOut = i, true;
    }
    return false;
}

} // namespace

bool CMonitorInfoMgr::GetFreeDecoderScreenNo(int iDecoderLsh, int iScreenCount, int* pScreenNo) const
{
    std::vector<int> vecUsed;
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                if (type == 7 && d.DecoderLsh == iDecoderLsh)
                    vecUsed.push_back(d.ScreenNo);
                return false;
            });
    return pScreenNo != nullptr && SmallestFreeScreenNo(vecUsed, iScreenCount, pScreenNo);
}

bool CMonitorInfoMgr::GetFreeMatrixScreenNo(int iMatrixLsh, int iScreenCount, int* pScreenNo) const
{
    std::vector<int> vecUsed;
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds,
            [&](int type, const tagMonitorData& d)
            {
                if (type == 2 && d.OwnerLsh == iMatrixLsh)
                    vecUsed.push_back(d.ScreenNo);
                return false;
            });
    return pScreenNo != nullptr && SmallestFreeScreenNo(vecUsed, iScreenCount, pScreenNo);
}

bool CMonitorInfoMgr::SwapMonitors(const MONITORINFO_ID& first, const MONITORINFO_ID& second)
{
    VX_ASSERT(MonitorOnGuiThread(), return false);
    const auto pFirst = GetMonitorInfo(first);
    const auto pSecond = GetMonitorInfo(second);
    if (pFirst == nullptr || pSecond == nullptr)
        return false;
    if (pFirst->SharesRecordWith(*pSecond))
        return true;
    {
        std::scoped_lock lock(pFirst->m_pStore->Mutex, pSecond->m_pStore->Mutex);
        tagMonitorData& a = pFirst->m_pStore->Data;
        tagMonitorData& b = pSecond->m_pStore->Data;
        if (a.Row < 0 || a.Column < 0 || b.Row < 0 || b.Column < 0)
            return false;
        std::swap(a.Row, b.Row);
        std::swap(a.Column, b.Column);
        std::swap(a.Rect, b.Rect);
    }
    // Unbound cells take the names of their new places.
    pFirst->ResetName();
    pSecond->ResetName();
    return true;
}

int CMonitorInfoMgr::GetMonitorCount() const
{
    std::shared_lock lock(m_mutex);
    return static_cast<int>(m_mapMonitors.size());
}

bool CMonitorInfoMgr::RefreshMonitorState(const MONITORINFO_ID& id, int iWnd)
{
    auto pInfo = GetMonitorInfo(id);
    if (pInfo == nullptr || !ValidWnd(iWnd))
        return false;
    CTvwallCtrl& ctrl = *Vexmira::CSingleton<CTvwallCtrl>::GetInstance();
    const int iOldWnd = [&]
    {
        int i = -1;
        pInfo->GetCurWnd(&i);
        return i;
    }();
    pInfo->SetCurWnd(iWnd);
    QDR_MATRIX_DEC_CHAN_INFO info{};
    const bool bRead = ctrl.GetMonitorDecChanInfo(id, &info);
    if (bRead)
    {
        pInfo->SetWndShowState(iWnd, ctrl.GetMonitorRegionEnableShow(id) ? 1 : 2);
        pInfo->SetWndLoopFlag(iWnd, info.sourceKind == 2);
        pInfo->SetWndLoopState(iWnd, ctrl.GetMonitorRegionEnableLoopSwitch(id) ? 1 : 2);
        pInfo->SetWndSound(iWnd, ctrl.GetDecOutputSoundSwitch(id));
    }
    pInfo->SetCurWnd(iOldWnd);
    return bRead;
}

} // namespace Wallux
