#include "NVRModel.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "DeviceListSupport.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "ModelSupport.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"
#include "Public/VxAssert.h"

#include <algorithm>

using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CNVR;
using Vexmira::CSingleton;

namespace
{
// NVRs show their address when reached by address (0), host name (1) or an address server (2).
constexpr int kMaxNamedNVRLoginType = 2;

int32_t ReadNVREvent(const CHandle<CNVR>& hNVR)
{
    try
    {
        return hNVR.IsEmpty() ? 0 : hNVR->GetEventType();
    }
    catch (const CHandleException&)
    {
        return 0;
    }
}
} // namespace

NVRModel::NVRModel(QObject* pParent) : QStandardItemModel(pParent)
{
    SetDeviceHeaders(this, {tr("Nick Name"), tr("IP"), tr("NVR Serial")});
    std::vector<CHandle<CNVR>> vecNVRs;
    CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRs(vecNVRs);
    for (const CHandle<CNVR>& hNVR : vecNVRs)
        AddNVR(hNVR);
}

NVRModel::~NVRModel()
{
    for (auto& entry : m_mapBridges)
        ReleaseBridge(entry.second);
}

void NVRModel::Observe(const NVRHandle& hNVR)
{
    std::unique_ptr<Vexmira::CObserverBridge>& pBridge = m_mapBridges[hNVR];
    if (pBridge != nullptr)
        return;
    // One bridge per NVR: an NVR that went cannot keep the others' notifications from the rows.
    pBridge =
        std::make_unique<Vexmira::CObserverBridge>(hNVR.GetLink(), [hNVR] { return ReadNVREvent(hNVR); });
    connect(pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this,
            [this, hNVR](int iEvent)
            {
                if (iEvent == CNVR::EVENT_LOGIN || iEvent == CNVR::EVENT_LOGOUT)
                    OnNVREvent(hNVR, iEvent);
            });
}

void NVRModel::Unobserve(const NVRHandle& hNVR)
{
    const auto it = m_mapBridges.find(hNVR);
    if (it == m_mapBridges.end())
        return;
    ReleaseBridge(it->second);
    m_mapBridges.erase(it);
}

void NVRModel::AppendRowFor(const NVRHandle& hNVR)
{
    QList<QStandardItem*> lstRow;
    try
    {
        const Vexmira::tagNVRData* pInfo = hNVR->GetInfo();
        lstRow = MakeDeviceRow(pInfo->Name, pInfo->Address, pInfo->Identifier, pInfo->LoginType,
                               kMaxNamedNVRLoginType);
    }
    catch (const CHandleException&)
    {
        lstRow = MakeDeviceRow("", "", "", -1, kMaxNamedNVRLoginType);
    }
    appendRow(lstRow);
}

bool NVRModel::AddNVR(const NVRHandle& hNVR)
{
    VX_ASSERT(IsOwnThread(this), return false);
    if (hNVR.IsEmpty() || FindNVR(hNVR) >= 0)
        return false;
    Observe(hNVR);
    m_vecNVRs.push_back(hNVR);
    AppendRowFor(hNVR);
    return true;
}

bool NVRModel::UpdateNVR(const NVRHandle& hNVR)
{
    VX_ASSERT(IsOwnThread(this), return false);
    const int iRow = FindNVR(hNVR);
    if (iRow < 0)
        return false;
    try
    {
        const Vexmira::tagNVRData* pInfo = hNVR->GetInfo();
        setData(index(iRow, 0), LocalToQString(pInfo->Name), Qt::DisplayRole);
        SetAddressCell(this, index(iRow, 1), pInfo->Address, pInfo->LoginType, kMaxNamedNVRLoginType);
        setData(index(iRow, 2), LocalToQString(pInfo->Identifier), Qt::DisplayRole);
    }
    catch (const CHandleException&)
    {
        return false;
    }
    return true;
}

bool NVRModel::RemoveNVR(int iRow)
{
    VX_ASSERT(IsOwnThread(this), return false);
    if (iRow < 0 || iRow >= static_cast<int>(m_vecNVRs.size()))
        return false;
    // Asked before the arming goes, so that a refusal changes nothing; the arming is part of the
    // removal and takes no right of its own.
    if (!Vexmira::MayManage(Vexmira::RIGHT_NVR_MANAGEMENT, "NVRModel::RemoveNVR"))
        return false;
    const NVRHandle hNVR = m_vecNVRs[iRow];
    Unobserve(hNVR);
    CSingleton<Vexmira::CAlarmMgr>::GetInstance()->RemoveNVRGuard(hNVR);
    CSingleton<Vexmira::CNVRMgr>::GetInstance()->RemoveNVR(hNVR);
    m_vecNVRs.erase(m_vecNVRs.begin() + iRow);
    return removeRow(iRow);
}

NVRModel::NVRHandle NVRModel::GetNVR(int iRow) const
{
    return iRow >= 0 && iRow < static_cast<int>(m_vecNVRs.size()) ? m_vecNVRs[iRow] : NVRHandle();
}

NVRModel::NVRHandle NVRModel::GetNVR(const QModelIndex& idx) const
{
    return idx.isValid() ? GetNVR(idx.row()) : NVRHandle();
}

int NVRModel::FindNVR(const NVRHandle& hNVR) const
{
    const auto it = std::find(m_vecNVRs.begin(), m_vecNVRs.end(), hNVR);
    return it == m_vecNVRs.end() ? -1 : static_cast<int>(it - m_vecNVRs.begin());
}

void NVRModel::FlipState(int iRow)
{
    const QModelIndex idx = index(iRow, 0);
    setData(idx, !idx.data(Qt::UserRole).toBool(), Qt::UserRole);
}

void NVRModel::OnNVREvent(const NVRHandle& hNVR, int iEvent)
{
    // A worker reaches this only by calling past the queue.
    VX_ASSERT(IsOwnThread(this), return );
    const int iRow = FindNVR(hNVR);
    if (iRow < 0)
        return;
    if (iEvent == CNVR::EVENT_LOGIN)
        UpdateNVR(hNVR);
    if (iEvent == CNVR::EVENT_LOGIN || iEvent == CNVR::EVENT_LOGOUT)
        FlipState(iRow);
}

#include "moc_NVRModel.cpp"
