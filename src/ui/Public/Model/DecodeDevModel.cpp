#include "DecodeDevModel.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "DeviceListSupport.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "ModelSupport.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"

#include <algorithm>

using Vexmira::CHandleException;
using Vexmira::CSingleton;

namespace
{
// The right to delete decoders.
// Decoders are reached by address (0), host name (1) or an address server (2).
constexpr int kMaxNamedDecoderLoginType = 2;

int32_t ReadDecoderEvent(const DecodeDevModel::DecoderHandle& hDecoder)
{
    try
    {
        return hDecoder.IsEmpty() ? 0 : hDecoder->GetEventType();
    }
    catch (const CHandleException&)
    {
        return 0;
    }
}
} // namespace

DecodeDevModel::DecodeDevModel(QObject* pParent) : QStandardItemModel(pParent)
{
    SetDeviceHeaders(this, {tr("Nick Name"), tr("IP"), tr("Serial")});
    CSingleton<Vexmira::CDecoderMgr>::GetInstance()->GetAllDecoders(m_vecDecoders);
    for (int i = 0; i < static_cast<int>(m_vecDecoders.size()); ++i)
    {
        Observe(m_vecDecoders[i]);
        AppendRowFor(m_vecDecoders[i], i);
    }
}

DecodeDevModel::~DecodeDevModel()
{
    for (auto& entry : m_mapBridges)
        ReleaseBridge(entry.second);
}

void DecodeDevModel::Observe(const DecoderHandle& hDecoder)
{
    std::unique_ptr<Vexmira::CObserverBridge>& pBridge = m_mapBridges[hDecoder];
    if (pBridge != nullptr)
        return;
    pBridge = std::make_unique<Vexmira::CObserverBridge>(hDecoder.GetLink(),
                                                         [hDecoder] { return ReadDecoderEvent(hDecoder); });
    connect(pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this,
            [this, hDecoder](int iEvent) { OnDecoderEvent(hDecoder, iEvent); });
}

void DecodeDevModel::OnDecoderEvent(const DecoderHandle& hDecoder, int iEvent)
{
    const int iRow = FindDecoder(hDecoder);
    if (iRow < 0)
        return;
    if (iEvent == Vexmira::CDecoder::EVENT_LOGIN)
    {
        RefreshDecoder(hDecoder);
        FlipState(iRow);
    }
    else if (iEvent == Vexmira::CDecoder::EVENT_LOGOUT)
    {
        FlipState(iRow);
    }
}

void DecodeDevModel::AppendRowFor(const DecoderHandle& hDecoder, int iRow)
{
    QList<QStandardItem*> lstRow;
    try
    {
        const Vexmira::tagDecoderData* pInfo = hDecoder->GetInfo();
        lstRow = MakeDeviceRow(pInfo->Name, pInfo->Address, pInfo->Identifier, pInfo->LoginType,
                               kMaxNamedDecoderLoginType);
    }
    catch (const CHandleException&)
    {
        lstRow = MakeDeviceRow("", "", "", -1, kMaxNamedDecoderLoginType);
    }
    insertRow(iRow, lstRow);
}

bool DecodeDevModel::AddDecoder(const DecoderHandle& hDecoder)
{
    if (hDecoder.IsEmpty() || FindDecoder(hDecoder) >= 0)
        return false;
    Observe(hDecoder);
    m_vecDecoders.push_back(hDecoder);
    AppendRowFor(hDecoder, rowCount());
    return true;
}

bool DecodeDevModel::RemoveDecoder(int iRow)
{
    if (iRow < 0 || iRow >= static_cast<int>(m_vecDecoders.size()))
        return false;
    if (!CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_DECODER_MANAGEMENT, -1))
        return false;
    const DecoderHandle hDecoder = m_vecDecoders[iRow];
    const auto it = m_mapBridges.find(hDecoder);
    if (it != m_mapBridges.end())
    {
        ReleaseBridge(it->second);
        m_mapBridges.erase(it);
    }
    CSingleton<Vexmira::CAlarmMgr>::GetInstance()->RemoveDecoderGuard(hDecoder);
    CSingleton<Vexmira::CDecoderMgr>::GetInstance()->DeleteDecoder(hDecoder);
    m_vecDecoders.erase(m_vecDecoders.begin() + iRow);
    return removeRow(iRow);
}

bool DecodeDevModel::RefreshDecoder(const DecoderHandle& hDecoder)
{
    const int iRow = FindDecoder(hDecoder);
    if (iRow < 0)
        return false;
    try
    {
        const Vexmira::tagDecoderData* pInfo = hDecoder->GetInfo();
        setData(index(iRow, 0), LocalToQString(pInfo->Name), Qt::DisplayRole);
        SetAddressCell(this, index(iRow, 1), pInfo->Address, pInfo->LoginType, kMaxNamedDecoderLoginType);
        setData(index(iRow, 2), LocalToQString(pInfo->Identifier), Qt::DisplayRole);
    }
    catch (const CHandleException&)
    {
        return false;
    }
    return true;
}

void DecodeDevModel::FlipState(int iRow)
{
    const QModelIndex idx = index(iRow, 0);
    setData(idx, !idx.data(Qt::UserRole).toBool(), Qt::UserRole);
}

DecodeDevModel::DecoderHandle DecodeDevModel::GetDecoder(int iRow) const
{
    return iRow >= 0 && iRow < static_cast<int>(m_vecDecoders.size()) ? m_vecDecoders[iRow] : DecoderHandle();
}

DecodeDevModel::DecoderHandle DecodeDevModel::GetDecoderByIndex(const QModelIndex& idx) const
{
    return idx.isValid() ? GetDecoder(idx.row()) : DecoderHandle();
}

int DecodeDevModel::FindDecoder(const DecoderHandle& hDecoder) const
{
    const auto it = std::find(m_vecDecoders.begin(), m_vecDecoders.end(), hDecoder);
    return it != m_vecDecoders.end() ? static_cast<int>(it - m_vecDecoders.begin()) : -1;
}

#include "moc_DecodeDevModel.cpp"
