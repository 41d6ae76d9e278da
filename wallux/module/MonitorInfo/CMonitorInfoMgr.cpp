#include "CMonitorInfoMgr.h"

#include "module/TvwallCtrl/CTvwallCtrl.h"

#include "Public/CSingleton.h"

#include <algorithm>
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

} // namespace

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
                                         std::memcpy(pBuffer, d.Name, 64);
                                         pBuffer[64] = '\0';
                                         return true;
                                     });
}

bool MonitorInfo_Base::SetName(const char* pName)
{
    return pName != nullptr && Write(
                                   [&](tagMonitorData& d)
                                   {
                                       std::memset(d.Name, 0, sizeof(d.Name));
                                       std::strncpy(d.Name, pName, 64);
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
            d.DecodeSource = {};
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
            for (int i = std::max(iNum, 0); i < MONITOR_WINDOWS; ++i)
                d.WndValue[static_cast<size_t>(i)] = 1;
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
            std::memcpy(pPart, d.DecodeSource[static_cast<size_t>(iWnd)].data(), DECODE_SOURCE_SIZE);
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

bool MonitorInfo_Base::SetParent(const MONITORINFO_ID& parent)
{
    return Write([&](tagMonitorData& d) { return d.Parent = parent, true; });
}

bool MonitorInfo_Base::GetChildMonitors(std::vector<MONITORINFO_ID>& out, int iType) const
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

bool CDecoderMainMonitorInfo::GetScreenNo(int* pScreenNo) const
{
    return pScreenNo != nullptr &&
           Read([&](const tagMonitorData& d) { return *pScreenNo = d.ScreenNo, true; });
}

bool RoveMointorInfo::GetOutputNo(int* pOutputNo) const
{
    MONITORINFO_ID parent;
    if (pOutputNo == nullptr || !GetParent(&parent))
        return false;
    if (parent.id >= 0)
    {
        const auto pParent = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(parent);
        if (pParent != nullptr)
            return pParent->GetOutputNo(pOutputNo);
    }
    return MonitorInfo_Base::GetOutputNo(pOutputNo);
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

MONITORINFO_ID CMonitorInfoMgr::AddMonitorInfo(int iType, const tagMonitorData& data)
{
    auto pStore = std::make_shared<tagMonitorStore>();
    pStore->Data = data;
    std::unique_lock lock(m_mutex);
    const MONITORINFO_ID id{m_iNextId++, iType};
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
    switch (iType)
    {
    case 2:
        return std::make_unique<MainMonitorInfo>(pStore);
    case 4:
        return std::make_unique<RoveMointorInfo>(pStore);
    case 5:
        return std::make_unique<ScreenCrtlMonitorInfo>(pStore);
    case 6:
        return std::make_unique<SCtrlRoveMointorInfo>(pStore);
    case 7:
        return std::make_unique<CDecoderMainMonitorInfo>(pStore);
    default:
        return std::make_unique<MonitorInfo_Normal>(pStore);
    }
}

std::unique_ptr<RoveMointorInfo> CMonitorInfoMgr::GetRoveMonitorInfo(const MONITORINFO_ID& id) const
{
    auto pInfo = GetMonitorInfo(id);
    if (dynamic_cast<RoveMointorInfo*>(pInfo.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<RoveMointorInfo>(static_cast<RoveMointorInfo*>(pInfo.release()));
}

bool CMonitorInfoMgr::RemoveMonitorInfo(const MONITORINFO_ID& id)
{
    std::unique_lock lock(m_mutex);
    return m_mapMonitors.erase(id.id) != 0;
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

bool CMonitorInfoMgr::GetMonitorsAt(int iBackGroundLsh, int iRow, int iColumn,
                                    std::vector<MONITORINFO_ID>& out, int iType) const
{
    const size_t uBefore = out.size();
    Collect(out,
            [&](int type, const tagMonitorData& d)
            {
                return d.BackGroundLsh == iBackGroundLsh && d.Row == iRow && d.Column == iColumn &&
                       (iType == -1 || type == iType);
            });
    return out.size() != uBefore;
}

bool CMonitorInfoMgr::GetMainMonitorsOfMatrix(int iMatrixLsh, std::vector<MONITORINFO_ID>& out) const
{
    Collect(out, [&](int type, const tagMonitorData& d) { return type == 2 && d.OwnerLsh == iMatrixLsh; });
    return true;
}

bool CMonitorInfoMgr::GetDecoderMainMonitorsOf(int iDecoderLsh, std::vector<MONITORINFO_ID>& out) const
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

bool CMonitorInfoMgr::FindRoveByWindow(int iDecoderLsh, int iWndNo, MONITORINFO_ID& out) const
{
    std::vector<MONITORINFO_ID> vecIds;
    Collect(vecIds, [&](int type, const tagMonitorData& d)
            { return type == 4 && d.DecoderLsh == iDecoderLsh && d.WndNo == iWndNo; });
    if (vecIds.empty())
        return false;
    out = vecIds.front();
    return true;
}

bool CMonitorInfoMgr::SwapMonitorCells(const MONITORINFO_ID& first, const MONITORINFO_ID& second)
{
    std::shared_ptr<tagMonitorStore> pFirst;
    std::shared_ptr<tagMonitorStore> pSecond;
    {
        std::shared_lock lock(m_mutex);
        const auto itFirst = m_mapMonitors.find(first.id);
        const auto itSecond = m_mapMonitors.find(second.id);
        if (itFirst == m_mapMonitors.end() || itSecond == m_mapMonitors.end())
            return false;
        pFirst = itFirst->second.pStore;
        pSecond = itSecond->second.pStore;
    }
    if (pFirst == pSecond)
        return true;
    std::scoped_lock lock(pFirst->Mutex, pSecond->Mutex);
    tagMonitorData& a = pFirst->Data;
    tagMonitorData& b = pSecond->Data;
    if (a.Row < 0 || a.Column < 0 || b.Row < 0 || b.Column < 0)
        return false;
    std::swap(a.Row, b.Row);
    std::swap(a.Column, b.Column);
    std::swap(a.Rect, b.Rect);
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
