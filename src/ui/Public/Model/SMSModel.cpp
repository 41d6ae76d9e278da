/*
 * Keeps table rows in step with the server manager's list. Sync compares that list with m_vecSMS,
 * drops the rows of servers that left and appends the new ones, and runs at construction, on the
 * manager's list news and from AddSMS and DeleteSMS. A listed server also has a bridge in
 * m_mapBridges, whose change event leads through OnSMSChanged to a rewritten row. Entry i of
 * m_vecSMS belongs to row i, so the vector and the rows have to change together.
 */
#include "SMSModel.h"

#include "CModuleEvent.h"
#include "DeviceListSupport.h"
#include "InfoMgr/CSMSMgr.h"
#include "ModelSupport.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <algorithm>

using Vexmira::CSingleton;
using Vexmira::CSMSMgr;

SMSModel::SMSModel(QObject* pParent) : QStandardItemModel(pParent)
{
    SetDeviceHeaders(this, {tr("Name"), tr("Address"), tr("Port")});
    Sync();
    // The manager changes its list on the GUI thread; a change from elsewhere (start-up, shut-down)
    // reaches the rows through the queue, and not at all once the model is gone.
    m_iListener = CSingleton<CSMSMgr>::GetInstance()->AddListListener(
        [this] { QMetaObject::invokeMethod(this, &SMSModel::Sync, Qt::AutoConnection); });
}

SMSModel::~SMSModel()
{
    // The listener captured a bare this pointer, so it is withdrawn before the bridges and the
    // members go.
    CSingleton<CSMSMgr>::GetInstance()->RemoveListListener(m_iListener);
    for (auto& entry : m_mapBridges)
        ReleaseBridge(entry.second);
}

SMSModel::SMSHandle SMSModel::GetSMSByRow(int iRow) const
{
    return iRow >= 0 && iRow < static_cast<int>(m_vecSMS.size()) ? m_vecSMS[iRow] : SMSHandle();
}

int SMSModel::FindSMS(const SMSHandle& hSMS) const
{
    const auto it = std::find(m_vecSMS.begin(), m_vecSMS.end(), hSMS);
    return it == m_vecSMS.end() ? -1 : static_cast<int>(it - m_vecSMS.begin());
}

bool SMSModel::AddSMS(const SMSHandle& hSMS)
{
    if (hSMS.IsEmpty())
        return false;
    // Sync does the adding, not this method: a server the manager does not list gets no row, and
    // one that is already listed gets no second row.
    Sync();
    return FindSMS(hSMS) >= 0;
}

bool SMSModel::UpdateSMS(const SMSHandle& hSMS)
{
    // The pin is tried first because MakeRow would give blank cells for a server that is gone, and
    // they would replace the old text.
    if (FindSMS(hSMS) < 0 || !hSMS.TryPin())
        return false;
    OnSMSChanged(hSMS);
    return true;
}

bool SMSModel::DeleteSMS(int iRow)
{
    // This is a copy of the handle, since Sync erases the entry it came from and the result check
    // below still needs it.
    const SMSHandle hSMS = GetSMSByRow(iRow);
    if (hSMS.IsEmpty())
        return false;
    CSingleton<CSMSMgr>::GetInstance()->DeleteSMS(hSMS);
    Sync();
    return FindSMS(hSMS) < 0;
}

void SMSModel::Sync()
{
    std::vector<SMSHandle> vecNow;
    CSingleton<CSMSMgr>::GetInstance()->GetAllSMS(vecNow);
    // Rows of servers that went leave from the bottom up, so a current row elsewhere stays put.
    for (int iRow = static_cast<int>(m_vecSMS.size()) - 1; iRow >= 0; --iRow)
    {
        if (std::find(vecNow.begin(), vecNow.end(), m_vecSMS[iRow]) == vecNow.end())
        {
            // The row goes first and the vector entry last: the bridge is looked up by the handle
            // that still stands at this index.
            removeRow(iRow);
            const auto it = m_mapBridges.find(m_vecSMS[iRow]);
            if (it != m_mapBridges.end())
            {
                ReleaseBridge(it->second);
                m_mapBridges.erase(it);
            }
            m_vecSMS.erase(m_vecSMS.begin() + iRow);
        }
    }
    for (const SMSHandle& hSMS : vecNow)
    {
        // m_vecSMS grows inside this loop, so a handle that occurs twice in the manager's list
        // still gets one row.
        if (hSMS.IsEmpty() || std::find(m_vecSMS.begin(), m_vecSMS.end(), hSMS) != m_vecSMS.end())
            continue;
        m_vecSMS.push_back(hSMS);
        Observe(hSMS);
        appendRow(MakeRow(hSMS));
    }
}

void SMSModel::Observe(const SMSHandle& hSMS)
{
    auto pBridge = std::make_unique<Vexmira::CObserverBridge>(
        hSMS.GetLink(), [hSMS] { return CModuleEvent<Vexmira::CSMS>::ReadEvent(hSMS); });
    // The handle is captured, not the row number, because rows shift: when row 1 leaves, the
    // server in row 3 moves to row 2 and its events must still find it.
    connect(pBridge.get(), &Vexmira::CObserverBridge::SignalEvent, this,
            [this, hSMS](int iEvent)
            {
                if (iEvent == Vexmira::CSMS::EVENT_CHANGED)
                    OnSMSChanged(hSMS);
            });
    m_mapBridges[hSMS] = std::move(pBridge);
}

void SMSModel::OnSMSChanged(const SMSHandle& hSMS)
{
    const auto it = std::find(m_vecSMS.begin(), m_vecSMS.end(), hSMS);
    // An event for a server whose row has already left is dropped.
    if (it == m_vecSMS.end())
        return;
    const int iRow = static_cast<int>(it - m_vecSMS.begin());
    // setItem deletes the cell it replaces and takes over the new one. The row itself is neither
    // removed nor inserted, so it keeps its place.
    const QList<QStandardItem*> lstCells = MakeRow(hSMS);
    for (int iColumn = 0; iColumn < lstCells.size(); ++iColumn)
        setItem(iRow, iColumn, lstCells[iColumn]);
}

// Gives three read-only cells in any case; they stay blank when the server cannot be pinned. The
// caller must hand them to the model, which then owns them.
QList<QStandardItem*> SMSModel::MakeRow(const SMSHandle& hSMS) const
{
    auto* pName = new QStandardItem;
    auto* pAddress = new QStandardItem;
    auto* pPort = new QStandardItem;
    if (const auto pSMS = hSMS.TryPin())
    {
        const Vexmira::tagSMSData* pInfo = pSMS->GetInfo();
        pName->setText(LocalToQString(pInfo->Name));
        pName->setData(pInfo->LSH, SMSKeyRole);
        pAddress->setText(LocalToQString(pInfo->Address));
        // Dotted addresses sort by their numbers: 10.0.0.9 before 10.0.0.10.
        pAddress->setData(IsValidIPv4(pAddress->text()) ? PadIPv4(pAddress->text()) : pAddress->text(),
                          VxRole::SortKeyRole);
        pPort->setText(QString::number(pInfo->Port));
    }
    for (QStandardItem* pItem : {pName, pAddress, pPort})
        pItem->setEditable(false);
    return {pName, pAddress, pPort};
}

#include "moc_SMSModel.cpp"
