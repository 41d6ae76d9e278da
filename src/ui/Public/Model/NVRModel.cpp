#include "NVRModel.h"

#include "DeviceListSupport.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CSingleton.h"

#include <algorithm>

using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CNVR;

namespace
{
// NVRs are reached by address (0) or host name (1).
constexpr int kMaxNamedNVRLoginType = 1;
} // namespace

NVRModel::NVRModel(QObject* pParent) : QStandardItemModel(pParent)
{
    SetDeviceHeaders(this, {tr("Nick Name"), tr("IP")});
    std::vector<CHandle<CNVR>> vecNVRs;
    Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->GetNVRs(vecNVRs);
    for (const CHandle<CNVR>& hNVR : vecNVRs)
        AddNVR(hNVR);
}

NVRModel::~NVRModel() = default;

bool NVRModel::AddNVR(const CHandle<CNVR>& hNVR)
{
    if (hNVR.IsEmpty())
        return false;
    QList<QStandardItem*> lstRow;
    try
    {
        const Vexmira::tagNVRData* pInfo = hNVR->GetInfo();
        lstRow = MakeDeviceRow(pInfo->Name, pInfo->Address, "", pInfo->LoginType, kMaxNamedNVRLoginType);
    }
    catch (const CHandleException&)
    {
        lstRow = MakeDeviceRow("", "", "", -1, kMaxNamedNVRLoginType);
    }
    // Name and address only.
    while (lstRow.size() > 2)
        delete lstRow.takeLast();
    m_vecNVRs.push_back(hNVR);
    appendRow(lstRow);
    return true;
}

CHandle<CNVR> NVRModel::GetNVR(int iRow) const
{
    if (iRow < 0 || iRow >= static_cast<int>(m_vecNVRs.size()))
        return CHandle<CNVR>();
    return m_vecNVRs[iRow];
}

int NVRModel::FindNVR(const CHandle<CNVR>& hNVR) const
{
    const auto it = std::find(m_vecNVRs.begin(), m_vecNVRs.end(), hNVR);
    return it == m_vecNVRs.end() ? -1 : static_cast<int>(it - m_vecNVRs.begin());
}
