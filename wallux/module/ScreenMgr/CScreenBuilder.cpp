#include "CScreenBuilder.h"

#include "CScreenBackGround.h"
#include "CScreenBackGroundMgr.h"

#include "module/DecoderMgr/CDecoder.h"
#include "module/DecoderMgr/CDecoderMgr.h"

#include "Public/CSingleton.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace Wallux
{

namespace
{

CMonitorInfoMgr& BuilderMonitors()
{
    return *Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance();
}

// Stored usages 0, 1 and 2 are windows of usage 1, 3 and 2; anything else is an ordinary window.
int UsageOfStored(int iStored)
{
    switch (iStored)
    {
    case 1:
        return 3;
    case 2:
        return 2;
    default:
        return 1;
    }
}

std::string Printed(const char* pFormat, int a, int b = 0)
{
    char szText[64];
    std::snprintf(szText, sizeof(szText), pFormat, a, b);
    return szText;
}

bool SplitInRange(const tagRowColumn& split)
{
    return split.Row >= 1 && split.Row <= CScreenBuilder::MAX_SPLIT && split.Column >= 1 &&
           split.Column <= CScreenBuilder::MAX_SPLIT;
}

} // namespace

MONITORINFO_ID CScreenBuilder::CreateMonitorInfo(const tagMonitorCreateData& request)
{
    switch (request.MonitorType)
    {
    case 1:
        return CreateNormalMonitor(request);
    case 2:
    case 5:
    case 7:
        return CreateScreenMonitor(request);
    case 4:
        return CreateRoveMonitor(request);
    default:
        return {};
    }
}

MONITORINFO_ID CScreenBuilder::CreateNormalMonitor(const tagMonitorCreateData& request)
{
    if (request.Row < 0 || request.Column < 0 || request.OwnerKey < 0)
        return {};
    MonitorInfo_Normal info(std::make_shared<tagMonitorStore>());
    const MONITORINFO_ID id{CMonitorInfoMgr::NewId(), 1};
    if (!info.Init(id, request.Row, request.Column, request.OwnerKey) || !BuilderMonitors().Add(info))
        return {};
    return id;
}

MONITORINFO_ID CScreenBuilder::CreateScreenMonitor(const tagMonitorCreateData& request)
{
    const int iType = request.MonitorType;
    const bool bScreenCtrl = iType == 5;
    if (!SplitInRange(request.RowColumn))
        return {};
    const size_t uCells = static_cast<size_t>(request.RowColumn.Row * request.RowColumn.Column);
    // A big screen covers exactly its cells; a screen-control screen lists what it found.
    if (!bScreenCtrl && request.Members.size() != uCells)
        return {};
    if (request.Members.size() > uCells)
        return {};
    auto& mgr = BuilderMonitors();
    QRect firstRect;
    if (!request.Members.empty())
    {
        const auto pFirst = mgr.GetMonitorInfo(request.Members.front());
        if (pFirst == nullptr || !pFirst->GetRect(&firstRect))
            return {};
    }
    else if (!bScreenCtrl)
        return {};

    tagMonitorData data;
    data.MonitorType = iType;
    data.BackGroundLsh = request.OwnerKey;
    data.Row = request.Row;
    data.Column = request.Column;
    data.RowNum = request.RowColumn.Row;
    data.ColumnNum = request.RowColumn.Column;
    data.WndNum =
        std::min(static_cast<int>(MONITOR_WINDOWS), request.RowColumn.Row * request.RowColumn.Column);
    data.Rect = QRect(firstRect.left(), firstRect.top(), firstRect.width() * request.RowColumn.Column,
                      firstRect.height() * request.RowColumn.Row);
    std::string strName;
    if (bScreenCtrl)
    {
        data.ScreenCtrlLsh = request.Param1;
        const std::string strCtrl(request.Name, strnlen(request.Name, sizeof(request.Name)));
        strName = strCtrl + Printed("-%d*%d", request.RowColumn.Row, request.RowColumn.Column);
    }
    else
    {
        if (iType == 2)
            data.OwnerLsh = request.Param1;
        else
            data.DecoderLsh = request.Param1;
        data.ScreenNo = request.Param2;
        data.OutputNo = request.Param3;
        strName = Printed("Screen(%d)", request.Param2 + 1);
    }

    const MONITORINFO_ID id{CMonitorInfoMgr::NewId(), iType};
    data.Id = id;
    const auto pInfo = CMonitorInfoMgr::MakeWithRecord(data);
    pInfo->SetName(strName.c_str());
    if (!mgr.Add(*pInfo))
        return {};
    pInfo->SetChildren(request.Members);
    if (!bScreenCtrl)
    {
        for (const MONITORINFO_ID& member : request.Members)
        {
            if (const auto pMember = mgr.GetMonitorInfo(member))
                pMember->SetMonitorType(3);
        }
    }
    return id;
}

MONITORINFO_ID CScreenBuilder::CreateRoveMonitor(const tagMonitorCreateData& request)
{
    auto& mgr = BuilderMonitors();
    tagMonitorData data;
    data.MonitorType = 4;
    data.BackGroundLsh = request.OwnerKey;
    data.Rect = request.Rect;
    data.InputIdx = request.Param1;
    data.LayerNo = request.Param2;
    data.WndNo = request.Param3;
    data.DecoderLsh = request.Param4;
    int iNameNumber = request.Param3;
    if (request.ParentId.type == 2)
    {
        tagMonitorData parent;
        const auto pParent = mgr.GetMonitorInfo(request.ParentId);
        if (pParent != nullptr && pParent->CopyData(parent))
        {
            data.DecoderLsh = parent.DecoderLsh;
            data.OutputLsh = parent.OutputLsh;
            data.OutputNo = parent.OutputNo;
            data.SlotNo = parent.SlotNo;
            data.OwnerLsh = parent.OwnerLsh;
            data.ScreenNo = parent.ScreenNo;
        }
        iNameNumber = request.Param1;
    }
    const MONITORINFO_ID id{CMonitorInfoMgr::NewId(), 4};
    data.Id = id;
    const auto pInfo = CMonitorInfoMgr::MakeWithRecord(data);
    pInfo->SetName(Printed("Signal-%d", iNameNumber).c_str());
    if (!mgr.Add(*pInfo))
        return {};
    // The parent lists the window among its children when the manager knows it.
    pInfo->SetParentID(request.ParentId);
    return id;
}

CScreenBackGround* CScreenBuilder::BuildNewBackGround(const tagScreenBackGroundData& rec)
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
        {
            tagMonitorCreateData request;
            request.OwnerKey = rec.LSH;
            request.RowColumn = {1, 1};
            request.Row = iRow;
            request.Column = iColumn;
            CreateMonitorInfo(request);
        }
    }
    return pListed;
}

CScreenBackGround* CScreenBuilder::BuildStoredBackGround(const tagScreenBackGroundData& rec)
{
    CScreenBackGround* pBackGround = BuildNewBackGround(rec);
    if (pBackGround != nullptr)
        BuildNormalMonitors(rec.LSH);
    return pBackGround;
}

const tagDecoderOutputData* CScreenBuilder::FindCellOutput(
    const std::vector<tagDecoderOutputData>& vecOutputs, int iRow, int iColumn)
{
    for (const tagDecoderOutputData& output : vecOutputs)
    {
        if (output.XPos == iRow && output.YPos == iColumn)
            return &output;
    }
    return nullptr;
}

bool CScreenBuilder::BuildNormalMonitors(int iBackGroundLsh)
{
    tagScreenBackGroundData rec;
    if (!Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance()->FindBackGround(iBackGroundLsh, rec))
        return false;
    // Single outputs come first, so that one of them wins a cell a joined output shares.
    std::vector<tagDecoderOutputData> vecOutputs;
    for (const int iScreenType : {1, 7, 3})
    {
        std::vector<tagDecoderOutputData> vecOfType;
        CDecoderOutputDataProcess::SelectByBackGround(vecOfType, iBackGroundLsh, iScreenType);
        vecOutputs.insert(vecOutputs.end(), vecOfType.begin(), vecOfType.end());
    }
    auto& mgr = BuilderMonitors();
    auto& decoders = *Vexmira::CSingleton<CDecoderMgr>::GetInstance();
    for (int iRow = 0; iRow < rec.RowNum; ++iRow)
    {
        for (int iColumn = 0; iColumn < rec.ColumnNum; ++iColumn)
        {
            std::vector<MONITORINFO_ID> vecIds;
            const tagDecoderOutputData* pOutput = FindCellOutput(vecOutputs, iRow, iColumn);
            if (pOutput == nullptr || !mgr.FindMonitorsAt(iBackGroundLsh, iRow, iColumn, vecIds, 1))
                continue;
            const auto pCell = mgr.GetMonitorInfo(vecIds.front());
            CHandle<CDecoder> hDecoder = decoders.FindDecoderByLsh(pOutput->DecoderLSH);
            if (pCell == nullptr || hDecoder.IsEmpty())
                continue;
            const tagDecoderData decoder = *hDecoder->GetDecoderData();
            // The video-wall controllers lay out their own outputs.
            if (decoder.SubSysType == 706)
                continue;
            pCell->SetOutput(pOutput->DecoderLSH, pOutput->OutputNo, pOutput->LSH, decoder.SlotNum);
            const std::string strName =
                std::string(decoder.Name, strnlen(decoder.Name, sizeof(decoder.Name))) +
                std::string(pOutput->Name, strnlen(pOutput->Name, sizeof(pOutput->Name)));
            pCell->SetName(strName.c_str());
            const int iWndNum = std::clamp(pOutput->DivideType, 1, static_cast<int>(MONITOR_WINDOWS));
            pCell->SetWndNum(iWndNum);
            pCell->SetMonitorType(pOutput->ScreenType);
            std::vector<tagDecoderOutputRegion> vecRegions;
            CDecoderOutputDataProcess::SelectRegions(vecRegions, pOutput->LSH);
            std::stable_sort(vecRegions.begin(), vecRegions.end(),
                             [](const tagDecoderOutputRegion& a, const tagDecoderOutputRegion& b)
                             { return a.RegionNo < b.RegionNo; });
            for (int i = 0; i < iWndNum && i < static_cast<int>(vecRegions.size()); ++i)
                pCell->SetWndValue(i, UsageOfStored(vecRegions[static_cast<size_t>(i)].Usage));
        }
    }
    return true;
}

} // namespace Wallux
