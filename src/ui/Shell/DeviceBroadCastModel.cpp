/*
 * Mirrors the device list as checkable rows and puts a device into or out of the voice broadcast
 * when its box changes. A box change raises dataChanged, which leads to OnSlotDataChanged and from
 * there to the broadcast controller, the handle map and the log. Changes of the source list and
 * logouts are matched to rows by device key. A header pass works on a copy of the map between
 * BeginPass and EndPass; meanwhile the model's own dataChanged is disconnected, and devices
 * stopped here are remembered so that EndPass can take them out of the returned map.
 */
#include "DeviceBroadCastModel.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "CBroadCastCtrl.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CEventModel.h"
#include "Public/Model/CDeviceEvent.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/DeviceModel.h"
#include "Public/UiUtilities.h"

#include <QDateTime>

using Vexmira::CDevice;
using Vexmira::CHandle;
using Vexmira::CSingleton;

namespace
{
CBusinessInterfaceMgr* Notices()
{
    return CBusinessInterfaceMgr::Instance();
}
} // namespace

DeviceBroadCastModel::DeviceBroadCastModel(QObject* pParent) : QStandardItemModel(0, 1, pParent)
{
    setHorizontalHeaderLabels({tr("All")});
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    // If the registered model is missing or of another type, the list stays empty and no source
    // signals are connected; the slots test the pointer as well.
    m_pDeviceModel =
        qobject_cast<DeviceModel*>(CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
    if (m_pDeviceModel != nullptr)
    {
        const Vexmira::CDeviceTypeSet* pTypes = CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
        for (int i = 0; i < m_pDeviceModel->rowCount(); ++i)
        {
            const CHandle<CDevice> hDevice = m_pDeviceModel->GetDevice(i);
            const QString strName = m_pDeviceModel->index(i, 0).data().toString();
            // A device gone meanwhile is listed all the same, without a key.
            unsigned int uKey = static_cast<unsigned int>(-1);
            if (const auto pDevice = hDevice.TryPin())
            {
                uKey = static_cast<unsigned int>(pDevice->GetInfo()->LSH);
                // Limited camera types get no row, so row numbers here can differ from those of
                // the source model. That is why the slots look rows up by key.
                if (pTypes->IsLimitedCameraType(static_cast<uint16_t>(pDevice->GetInfo()->DVRType)))
                    continue;
            }
            AppendDeviceRow(strName, uKey);
        }
        connect(m_pDeviceModel, &DeviceModel::SignalDeviceEvent, this,
                &DeviceBroadCastModel::OnSlotDeviceEvent);
        connect(m_pDeviceModel, &QAbstractItemModel::rowsInserted, this,
                &DeviceBroadCastModel::OnSlotRowsInserted);
        connect(m_pDeviceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &DeviceBroadCastModel::OnSlotRowsAboutToBeRemoved);
        connect(m_pDeviceModel, &QAbstractItemModel::dataChanged, this,
                &DeviceBroadCastModel::OnSlotDeviceDataChanged);
    }
    ConnectOwnChanges();
}

DeviceBroadCastModel::~DeviceBroadCastModel()
{
    DisconnectOwnChanges();
    // Every device still in the broadcast leaves it, logged.
    const QList<unsigned int> lstKeys = m_mapBroadcast.keys();
    // The keys are a copy, because StopDevice erases each entry from the map while this loop runs.
    for (const unsigned int uKey : lstKeys)
        StopDevice(uKey);
}

void DeviceBroadCastModel::ConnectOwnChanges()
{
    // Without this test a second call would connect the slot twice, and each box change would be
    // handled twice.
    if (!m_ownChanges)
        m_ownChanges =
            connect(this, &QAbstractItemModel::dataChanged, this, &DeviceBroadCastModel::OnSlotDataChanged);
}

void DeviceBroadCastModel::DisconnectOwnChanges()
{
    disconnect(m_ownChanges);
    // The empty connection makes the test in ConnectOwnChanges pass again.
    m_ownChanges = QMetaObject::Connection();
}

void DeviceBroadCastModel::AppendDeviceRow(const QString& strName, unsigned int uKey)
{
    // The item is fully set up before it joins the model, so these setters raise no dataChanged
    // and cannot start a broadcast.
    auto* pItem = new QStandardItem(strName);
    pItem->setCheckable(true);
    pItem->setEditable(false);
    pItem->setCheckState(Qt::Unchecked);
    pItem->setData(uKey, DeviceKeyRole);
    appendRow(pItem);
}

// Pins the device while its key is read. When the device is gone, *pOk is false and the returned 0
// is only a filler, so callers must test *pOk before using the key.
unsigned int DeviceBroadCastModel::KeyOf(const CHandle<CDevice>& hDevice, bool* pOk)
{
    const auto pDevice = hDevice.TryPin();
    *pOk = static_cast<bool>(pDevice);
    return pDevice ? static_cast<unsigned int>(pDevice->GetInfo()->LSH) : 0;
}

// Linear search for the first row with this key, -1 when there is none. Rows listed without a
// device carry 4294967295 as their key.
int DeviceBroadCastModel::FindRow(unsigned int uKey) const
{
    for (int i = 0; i < rowCount(); ++i)
    {
        if (item(i)->data(DeviceKeyRole).toUInt() == uKey)
            return i;
    }
    return -1;
}

void DeviceBroadCastModel::SetRowChecked(int iRow, bool bChecked)
{
    if (QStandardItem* pItem = item(iRow))
        pItem->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

bool DeviceBroadCastModel::IsBroadcasting(unsigned int uKey) const
{
    // Both tests are needed: the controller must be running and the device must have an entry in
    // the map.
    return CSingleton<CBroadCastCtrl>::GetInstance()->IsStarted() && m_mapBroadcast.contains(uKey);
}

// Returns -1 when the controller cannot be started; otherwise the result is whatever the
// controller gives for the device. Callers store it, since leaving the broadcast needs that
// handle.
int DeviceBroadCastModel::JoinBroadcast(const CHandle<CDevice>& hDevice)
{
    CBroadCastCtrl* pCtrl = CSingleton<CBroadCastCtrl>::GetInstance();
    if (!pCtrl->IsStarted() && !pCtrl->Start())
        return -1;
    return pCtrl->AddDevice(hDevice, 1);
}

int DeviceBroadCastModel::LeaveBroadcast(QMap<unsigned int, int>& mapBroadcast, unsigned int uKey,
                                         const QString& strLogText)
{
    const auto it = mapBroadcast.find(uKey);
    if (it == mapBroadcast.end())
        return -1;
    // Copied first, because erasing the entry invalidates the iterator. The entry goes even if the
    // controller then refuses the removal, so map and row do not keep a device the user has
    // stopped.
    const int iHandle = it.value();
    mapBroadcast.erase(it);
    CBroadCastCtrl* pCtrl = CSingleton<CBroadCastCtrl>::GetInstance();
    if (!pCtrl->RemoveDevice(iHandle))
    {
        CEventModel::PostErrorEvent(CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                                        pCtrl->GetErrorHigh(), pCtrl->GetErrorLow()),
                                    QDateTime::currentDateTime());
    }
    // Tested after the erase. With {7: 3, 9: 4}, leaving with key 7 keeps the controller running;
    // leaving with key 9 next empties the map and stops it.
    if (mapBroadcast.isEmpty())
        pCtrl->Stop();
    WriteLog(uKey, strLogText);
    return iHandle;
}

int DeviceBroadCastModel::AddDevice(const CHandle<CDevice>& hDevice)
{
    return JoinBroadcast(hDevice);
}

void DeviceBroadCastModel::WriteLog(unsigned int uKey, const QString& strText)
{
    g_AddDeviceOperationLog(static_cast<int32_t>(uKey), BroadcastLogCode, strText);
}

void DeviceBroadCastModel::StopDevice(unsigned int uKey)
{
    const int iHandle = LeaveBroadcast(m_mapBroadcast, uKey, tr("Stop Broadcast"));
    // A pass works on its own copy of the map, which still holds this device, so the handle is
    // noted for EndPass. A key that was not in the map gives -1 and is not noted.
    if (iHandle >= 0 && m_bPassRunning)
        m_mapStoppedDuringPass.insert(uKey, iHandle);
}

// Reacts to any change of a row, text included, by comparing the box with the map. A checked row
// without an entry joins; a checked row that already has one is left alone.
void DeviceBroadCastModel::OnSlotDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    QStandardItem* pItem = itemFromIndex(topLeft);
    if (pItem == nullptr || topLeft.column() != 0)
        return;
    // The setCheckState calls below raise dataChanged themselves; without this the slot would be
    // entered again from within.
    DisconnectOwnChanges();
    const unsigned int uKey = pItem->data(DeviceKeyRole).toUInt();
    if (pItem->checkState() == Qt::Checked && !m_mapBroadcast.contains(uKey))
    {
        const CHandle<CDevice> hDevice =
            CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByLSH(static_cast<int32_t>(uKey));
        const QString strName = pItem->text();
        if (!CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(CBroadCastCtrl::BroadcastRight,
                                                                    static_cast<int32_t>(uKey)))
        {
            Notices()->ShowInformationAtScreenRightBottom(
                strName + QLatin1Char(' ') + tr("No broadcast privilege."), nullptr, 0);
            // A refused device must not stay checked, since the box is what shows membership in
            // the broadcast.
            pItem->setCheckState(Qt::Unchecked);
        }
        else
        {
            const int iHandle = AddDevice(hDevice);
            if (iHandle == -1)
            {
                pItem->setCheckState(Qt::Unchecked);
                Notices()->ShowErrorInformation(CSingleton<CBroadCastCtrl>::GetInstance()->GetErrorCode(),
                                                strName, tr("Start broadcast failed!"), nullptr);
            }
            else
            {
                // Entered in the map only after the controller accepted the device, so a failed
                // start leaves nothing to undo.
                m_mapBroadcast.insert(uKey, iHandle);
                WriteLog(uKey, tr("Start Broadcast"));
            }
        }
    }
    else if (pItem->checkState() == Qt::Unchecked)
    {
        // Also reached when an unchecked row is merely renamed; its key is then not in the map,
        // and StopDevice neither calls the controller nor logs.
        StopDevice(uKey);
    }
    ConnectOwnChanges();
}

void DeviceBroadCastModel::OnSlotRowsInserted(const QModelIndex& /*parent*/, int iFirst, int iLast)
{
    if (m_pDeviceModel == nullptr)
        return;
    for (int i = iFirst; i <= iLast; ++i)
    {
        const CHandle<CDevice> hDevice = m_pDeviceModel->GetDevice(i);
        // An empty handle gets no row, while a handle whose device can no longer be pinned is
        // listed below without name or key.
        if (hDevice.IsEmpty())
            continue;
        bool bOk = false;
        const unsigned int uKey = KeyOf(hDevice, &bOk);
        const auto pDevice = hDevice.TryPin();
        const QString strName = pDevice ? LocalToQString(pDevice->GetInfo()->Name) : QString();
        if (!bOk)
            AppendDeviceRow(QString(), static_cast<unsigned int>(-1));
        else if (FindRow(uKey) < 0)
            AppendDeviceRow(strName, uKey);
    }
}

// Runs before the source rows go, because the devices must still be readable from them to obtain
// their keys.
void DeviceBroadCastModel::OnSlotRowsAboutToBeRemoved(const QModelIndex& /*parent*/, int iFirst, int iLast)
{
    if (m_pDeviceModel == nullptr)
        return;
    for (int i = iFirst; i <= iLast; ++i)
    {
        bool bOk = false;
        const unsigned int uKey = KeyOf(m_pDeviceModel->GetDevice(i), &bOk);
        const int iRow = bOk ? FindRow(uKey) : -1;
        if (iRow < 0)
            continue;
        removeRow(iRow);
        // StopDevice needs only the key, so it works although the row is already gone.
        StopDevice(uKey);
    }
}

void DeviceBroadCastModel::OnSlotDeviceDataChanged(const QModelIndex& topLeft,
                                                   const QModelIndex& /*bottomRight*/)
{
    if (m_pDeviceModel == nullptr || topLeft.column() != 0)
        return;
    bool bOk = false;
    const unsigned int uKey = KeyOf(m_pDeviceModel->GetDeviceByIndex(topLeft), &bOk);
    const int iRow = bOk ? FindRow(uKey) : -1;
    // Setting the text raises this model's own dataChanged; OnSlotDataChanged then finds box and
    // map in agreement and changes nothing.
    if (iRow >= 0)
        item(iRow)->setText(topLeft.data().toString());
}

void DeviceBroadCastModel::OnSlotDeviceEvent(const CDeviceEvent& event)
{
    if (event.GetEventType() != CDevice::EVENT_LOGOUT)
        return;
    bool bOk = false;
    const unsigned int uKey = KeyOf(event.GetDevice(), &bOk);
    const int iRow = bOk ? FindRow(uKey) : -1;
    if (iRow < 0)
        return;
    // While a pass runs our own changes are not followed: the device leaves here.
    if (m_bPassRunning)
        StopDevice(uKey);
    // Outside a pass this raises dataChanged, and OnSlotDataChanged takes the device out of the
    // broadcast.
    SetRowChecked(iRow, false);
}

// Collects only the rows whose box differs from the wanted state. With A checked and B and C
// unchecked, Qt::Checked lists B and C, and Qt::Unchecked lists A alone. Any state other than
// Qt::Checked counts as unchecking.
bool DeviceBroadCastModel::BeginPass(int iState)
{
    if (m_bPassRunning)
        return false;
    m_lstPending.clear();
    const bool bCheck = iState == Qt::Checked;
    for (int i = 0; i < rowCount(); ++i)
    {
        const QStandardItem* pItem = item(i);
        const bool bChecked = pItem->checkState() == Qt::Checked;
        if (bChecked != bCheck)
            m_lstPending.append({pItem->data(DeviceKeyRole).toUInt(), bChecked, pItem->text()});
    }
    // Returns before anything is disconnected, so a false result needs no EndPass.
    if (m_lstPending.isEmpty())
        return false;
    DisconnectOwnChanges();
    m_bPassRunning = true;
    m_mapStoppedDuringPass.clear();
    return true;
}

void DeviceBroadCastModel::OnRowResult(unsigned int uKey, bool bChecked)
{
    // Looked up by key, since rows may have been added or removed since the pass began. Only the
    // box changes here; the map arrives with EndPass.
    const int iRow = FindRow(uKey);
    if (iRow >= 0)
        SetRowChecked(iRow, bChecked);
}

void DeviceBroadCastModel::EndPass(const QMap<unsigned int, int>& mapBroadcast)
{
    m_mapBroadcast = mapBroadcast;
    for (auto it = m_mapStoppedDuringPass.cbegin(); it != m_mapStoppedDuringPass.cend(); ++it)
    {
        // The handle is compared as well as the key. If device 7 was stopped here with handle 3
        // and the pass returns 7 with handle 3, the entry is stale and goes; if it returns handle
        // 5, the device has joined anew and stays.
        if (m_mapBroadcast.value(it.key(), -1) == it.value())
            m_mapBroadcast.remove(it.key());
    }
    m_mapStoppedDuringPass.clear();
    m_bPassRunning = false;
    ConnectOwnChanges();
}

#include "moc_DeviceBroadCastModel.cpp"
