#include "NVRModel.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Public/CSingleton.h"
#include "Public/VxAssert.h"

#include <vector>

using Vexmira::CHandle;
using Vexmira::CNVR;
using Vexmira::CSingleton;

namespace
{
// NVRs show their address when reached by address (0), host name (1) or an address server (2).
constexpr int kMaxNamedNVRLoginType = 2;
} // namespace

NVRModel::NVRModel(QObject* pParent)
    : CHandleListModel(pParent, {tr("Nick Name"), tr("IP"), tr("NVR Serial")}, kMaxNamedNVRLoginType)
{
    std::vector<CHandle<CNVR>> vecNVRs;
    CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRs(vecNVRs);
    for (const CHandle<CNVR>& hNVR : vecNVRs)
        AddNVR(hNVR);
}

bool NVRModel::AddNVR(const NVRHandle& hNVR)
{
    VX_ASSERT(IsOwnThread(this), return false);
    return AppendHandle(hNVR, true);
}

bool NVRModel::UpdateNVR(const NVRHandle& hNVR)
{
    VX_ASSERT(IsOwnThread(this), return false);
    return RewriteRow(hNVR);
}

bool NVRModel::RemoveNVR(int iRow)
{
    VX_ASSERT(IsOwnThread(this), return false);
    if (!IsRow(iRow))
        return false;
    // Asked before the arming goes, so that a refusal changes nothing; the arming is part of the
    // removal and takes no right of its own.
    if (!Vexmira::MayManage(Vexmira::RIGHT_NVR_MANAGEMENT, "NVRModel::RemoveNVR"))
        return false;
    const NVRHandle hNVR = GetHandle(iRow);
    const bool bRemoved = TakeRow(iRow);
    CSingleton<Vexmira::CAlarmMgr>::GetInstance()->RemoveNVRGuard(hNVR);
    CSingleton<Vexmira::CNVRMgr>::GetInstance()->RemoveNVR(hNVR);
    return bRemoved;
}

NVRModel::NVRHandle NVRModel::GetNVR(int iRow) const
{
    return GetHandle(iRow);
}

NVRModel::NVRHandle NVRModel::GetNVR(const QModelIndex& idx) const
{
    return GetHandle(idx);
}

int NVRModel::FindNVR(const NVRHandle& hNVR) const
{
    return FindHandle(hNVR);
}

void NVRModel::OnHandleEvent(const NVRHandle& hNVR, int iEvent)
{
    // A worker reaches this only by calling past the queue.
    VX_ASSERT(IsOwnThread(this), return );
    CHandleListModel::OnHandleEvent(hNVR, iEvent);
}

#include "moc_NVRModel.cpp"
