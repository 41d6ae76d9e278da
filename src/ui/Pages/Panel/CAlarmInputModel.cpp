/*
 * Keeps a flat, one-column list of the alarm inputs of those devices that have cameras in one
 * group of a CGroupModel. SetSourceModel loads the list; afterwards, rows inserted or removed
 * under the group and events of the devices keep it current. Each device has one entry in
 * m_vecEntries, and its rows are found again by the device key they carry. An entry whose cameras
 * have gone is set inactive and ignores device events until a camera returns.
 */
#include "CAlarmInputModel.h"

#include "CAlarmInputPropty.h"

#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CObserverBridge.h"
#include "Public/CSingleton.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CStreamItem.h"
#include "Public/OffGuiThread.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"

#include <algorithm>
#include <optional>

using namespace Vexmira;

namespace
{

// The device's key; none when the device is gone.
std::optional<uint32_t> DeviceLSH(const CHandle<CDevice>& hDevice)
{
    const auto pDevice = hDevice.TryPin();
    if (!pDevice)
        return std::nullopt;
    return static_cast<uint32_t>(pDevice->GetInfo()->LSH);
}

} // namespace

CAlarmInputModel::CAlarmInputModel(QObject* pParent) : QStandardItemModel(0, 1, pParent)
{
    connect(this, &CAlarmInputModel::SignalDeviceEvent, this, &CAlarmInputModel::OnDeviceEvent);
}

CAlarmInputModel::~CAlarmInputModel()
{
    // The callbacks of the bridges and login jobs capture this, so they are dropped while the
    // model is still whole.
    Clear();
}

// Ties one bridge to the device and turns what it reads into SignalDeviceEvent; a reading of 0 is
// no event and is passed over. The bridge is stored with its device so that StopObserving can find
// and destroy it, which also ends its connection.
void CAlarmInputModel::Observe(const CHandle<CDevice>& hDevice)
{
    auto pBridge = std::make_unique<CObserverBridge>(hDevice.GetLink(),
                                                     [hDevice] { return CDeviceEvent::ReadEvent(hDevice); });
    connect(pBridge.get(), &CObserverBridge::SignalEvent, this,
            [this, hDevice](int iEvent)
            {
                if (iEvent != 0)
                    emit SignalDeviceEvent(CDeviceEvent(hDevice, iEvent));
            });
    m_vecBridges.emplace_back(hDevice, std::move(pBridge));
}

void CAlarmInputModel::StopObserving(const CHandle<CDevice>& hDevice)
{
    m_vecBridges.erase(std::remove_if(m_vecBridges.begin(), m_vecBridges.end(),
                                      [&hDevice](const auto& bridge) { return bridge.first == hDevice; }),
                       m_vecBridges.end());
}

// A negative row is refused with nothing changed. A null model empties the list and still returns
// true. A row past the model's end gives an empty list, but the model is observed all the same.
bool CAlarmInputModel::SetSourceModel(CGroupModel* pModel, int iGroupRow)
{
    if (iGroupRow < 0)
        return false;
    Clear();
    m_iGroupRow = iGroupRow;
    if (m_pSourceModel != nullptr)
        disconnect(m_pSourceModel, nullptr, this, nullptr);
    m_pSourceModel = pModel;
    removeRows(0, rowCount());
    if (pModel == nullptr)
        return true;
    // The rows of all cameras are collected first and appended together, so views get one
    // insertion instead of one per device.
    QList<QStandardItem*> lstRows;
    const std::vector<CHandle<CStream>> vecStreams =
        iGroupRow < pModel->rowCount() ? pModel->GetStreams(iGroupRow) : std::vector<CHandle<CStream>>();
    for (const CHandle<CStream>& hStream : vecStreams)
        AddCamera(hStream, false, lstRows);
    AppendRows(lstRows);
    connect(pModel, &QAbstractItemModel::rowsInserted, this, &CAlarmInputModel::OnRowsInserted);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CAlarmInputModel::OnRowsRemoved);
    return true;
}

// Only the first camera of a device brings rows; later ones are just added to its entry. Two
// cameras on a device with 4 inputs thus give 4 rows, not 8. bReactivate is false on loading, when
// the entries are fresh, and true for cameras inserted later, which may wake an inactive entry.
void CAlarmInputModel::AddCamera(const CHandle<CStream>& hStream, bool bReactivate,
                                 QList<QStandardItem*>& lstRows)
{
    const auto pStream = hStream.TryPin();
    if (!pStream)
        return; // the camera is gone
    const CHandle<CChannel> hChannel = pStream->GetChannel();
    const CHandle<CDevice> hDevice = CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
    CAlarmInputPropty* pEntry = FindPropty(hDevice);
    if (pEntry == nullptr)
    {
        pEntry = NewPropty(hDevice, lstRows);
    }
    else if (bReactivate && !pEntry->IsActive())
    {
        pEntry->SetActive(true);
        MakeDeviceRows(hDevice, lstRows);
    }
    pEntry->AddStream(hStream);
}

// Observing comes before the login starts, so the login event that brings the rows is not missed.
// The returned pointer stays valid when the vector grows, because the entries are held by
// unique_ptr.
CAlarmInputPropty* CAlarmInputModel::NewPropty(const CHandle<CDevice>& hDevice,
                                               QList<QStandardItem*>& lstRows)
{
    if (!hDevice.IsEmpty())
        Observe(hDevice);
    m_vecEntries.push_back(std::make_unique<CAlarmInputPropty>(hDevice));
    const auto pDevice = hDevice.TryPin();
    if (pDevice && !pDevice->IsLogin())
        StartLogin(hDevice);
    MakeDeviceRows(hDevice, lstRows);
    return m_vecEntries.back().get();
}

void CAlarmInputModel::StartLogin(const CHandle<CDevice>& hDevice)
{
    // An unreachable device would hold the GUI for the connect time-out: the login runs on a worker.
    // Its own login notification brings the rows; the result only fills in for a device whose rows
    // did not come that way.
    m_vecLogins.push_back(RunInBackground(
        [hDevice]
        {
            // A device deleted meanwhile needs no login.
            if (const auto pDevice = hDevice.TryPin())
                pDevice->Login();
        },
        [this, hDevice]
        {
            // While the login ran, the entry may have been removed or set inactive, so it is
            // looked up anew instead of being captured.
            CAlarmInputPropty* pEntry = FindPropty(hDevice);
            if (pEntry == nullptr || !pEntry->IsActive())
                return;
            const std::optional<uint32_t> uLSH = DeviceLSH(hDevice);
            // Rows already present came with EVENT_LOGIN; making them again would list each input
            // twice.
            if (!uLSH || HasDeviceRows(*uLSH))
                return;
            QList<QStandardItem*> lstRows;
            MakeDeviceRows(hDevice, lstRows);
            AppendRows(lstRows);
        }));
}

// Finished jobs stay in m_vecLogins until Clear, so a filled vector does not yet mean that a login
// is running.
bool CAlarmInputModel::IsLoginPending() const
{
    return std::any_of(m_vecLogins.begin(), m_vecLogins.end(),
                       [](const CBackgroundJob& job) { return job.IsPending(); });
}

// Only creates the items and adds them to lstRows; they belong to the caller until AppendRows
// hands them to the model. False means the device was empty or gone, or went halfway, in which
// case lstRows may already hold some of its rows.
bool CAlarmInputModel::MakeDeviceRows(const CHandle<CDevice>& hDevice, QList<QStandardItem*>& lstRows)
{
    if (hDevice.IsEmpty())
        return false;
    const std::optional<uint32_t> uLSH = DeviceLSH(hDevice);
    if (!uLSH)
        return false;
    try
    {
        std::vector<CHandle<CAlarmIn>> vecAlarmIns;
        hDevice->GetAlarmIns(vecAlarmIns);
        for (const CHandle<CAlarmIn>& hAlarmIn : vecAlarmIns)
        {
            const QString strName = LocalToQString(hAlarmIn->GetName().c_str());
            auto* pItem = new QStandardItem(strName);
            // A name is the device's text, never markup.
            pItem->setToolTip(strName.toHtmlEscaped());
            pItem->setData(*uLSH, VxRole::DeviceKeyRole);
            pItem->setData(static_cast<uint32_t>(hAlarmIn->GetNumber()), VxRole::AlarmInNumberRole);
            pItem->setEditable(false);
            lstRows.append(pItem);
        }
    }
    catch (const CHandleException&)
    {
        // The device or one of its inputs went meanwhile: the rows made so far are kept.
        return false;
    }
    return true;
}

void CAlarmInputModel::AppendRows(const QList<QStandardItem*>& lstRows)
{
    if (!lstRows.isEmpty())
        invisibleRootItem()->appendRows(lstRows);
}

void CAlarmInputModel::RemoveDeviceRows(uint32_t uLSH)
{
    // Runs from the bottom up because removing a row moves the later ones. Going forward, removing
    // row 2 would make row 3 the new row 2 and skip it.
    for (int i = rowCount() - 1; i >= 0; --i)
        if (item(i)->data(VxRole::DeviceKeyRole).toUInt() == uLSH)
            removeRow(i);
}

bool CAlarmInputModel::HasDeviceRows(uint32_t uLSH) const
{
    for (int i = 0; i < rowCount(); ++i)
        if (item(i)->data(VxRole::DeviceKeyRole).toUInt() == uLSH)
            return true;
    return false;
}

// Finds inactive entries as well, so callers that must not touch those check IsActive themselves.
CAlarmInputPropty* CAlarmInputModel::FindPropty(const CHandle<CDevice>& hDevice) const
{
    for (const auto& pEntry : m_vecEntries)
        if (pEntry->GetDevice() == hDevice)
            return pEntry.get();
    return nullptr;
}

// Takes only rows added directly under the group, and of these only cameras. Groups inserted at
// the top level have no valid parent and are ignored.
void CAlarmInputModel::OnRowsInserted(const QModelIndex& parent, int iFirst, int iLast)
{
    if (m_pSourceModel == nullptr || parent.row() != m_iGroupRow || !parent.isValid())
        return;
    QList<QStandardItem*> lstRows;
    for (int i = iFirst; i <= iLast; ++i)
    {
        const QModelIndex index = m_pSourceModel->index(i, 0, parent);
        if (!index.isValid() || index.data(VxRole::ItemTypeRole).toInt() != VxItemKind::Camera)
            continue;
        auto* pItem = dynamic_cast<CStreamItem*>(m_pSourceModel->itemFromIndex(index));
        if (pItem == nullptr)
            continue;
        const CHandle<CStream> hStream = pItem->GetStream();
        if (hStream.IsEmpty())
            continue;
        AddCamera(hStream, true, lstRows);
    }
    AppendRows(lstRows);
}

// When the signal arrives the rows are already gone, so each entry is asked whether it still has a
// stream. A removal that starts at the group's own row empties the list at once.
void CAlarmInputModel::OnRowsRemoved(const QModelIndex& parent, int iFirst, int /*iLast*/)
{
    if (!parent.isValid() && iFirst == m_iGroupRow)
    {
        removeRows(0, rowCount());
        emit SignalAlarmRemoved();
        return;
    }
    if (!parent.isValid() || parent.row() != m_iGroupRow)
        return;
    for (auto it = m_vecEntries.begin(); it != m_vecEntries.end();)
    {
        CAlarmInputPropty& entry = **it;
        if (entry.HasStream())
        {
            ++it;
            continue;
        }
        const CHandle<CDevice> hDevice = entry.GetDevice();
        // An entry without a device has no rows to remove and nothing to reactivate, so it is
        // erased; erase returns the next position, hence no ++it.
        if (hDevice.IsEmpty())
        {
            StopObserving(hDevice);
            it = m_vecEntries.erase(it);
            continue;
        }
        const std::optional<uint32_t> uLSH = DeviceLSH(hDevice);
        // Without the device its key cannot be read, and the key is what the rows are found by.
        if (!uLSH)
        {
            ++it;
            continue;
        }
        RemoveDeviceRows(*uLSH);
        // The entry and its bridge are kept, so AddCamera can bring the rows back when a camera of
        // this device returns.
        entry.SetActive(false);
        emit SignalAlarmRemoved();
        ++it;
    }
}

void CAlarmInputModel::OnDeviceEvent(const CDeviceEvent& event)
{
    const CHandle<CDevice> hDevice = event.GetDevice();
    CAlarmInputPropty* pEntry = FindPropty(hDevice);
    if (pEntry == nullptr || !pEntry->IsActive())
        return;
    switch (event.GetEventType())
    {
    case CDevice::EVENT_LOGIN:
    {
        QList<QStandardItem*> lstRows;
        MakeDeviceRows(hDevice, lstRows);
        AppendRows(lstRows);
        break;
    }
    case CDevice::EVENT_LOGOUT:
    {
        RemoveDeviceRows(DeviceLSH(hDevice).value_or(static_cast<uint32_t>(-1)));
        emit SignalAlarmRemoved();
        break;
    }
    // The event does not say which input was renamed, so rows and inputs are compared by position.
    // This needs a device's rows to lie together in the order of GetAlarmIns: with its first row
    // at 5, row 7 is compared with input 2.
    case CDevice::EVENT_ALARMIN_RENAMED:
    {
        const auto pDevice = hDevice.TryPin();
        if (!pDevice)
            break;
        const uint32_t uLSH = static_cast<uint32_t>(pDevice->GetInfo()->LSH);
        int iFirst = 0;
        for (int i = 0; i < rowCount(); ++i)
            if (item(i)->data(VxRole::DeviceKeyRole).toUInt() == uLSH)
            {
                iFirst = i;
                break;
            }
        std::vector<CHandle<CAlarmIn>> vecAlarmIns;
        pDevice->GetAlarmIns(vecAlarmIns);
        for (int j = iFirst; j < rowCount(); ++j)
        {
            if (item(j)->data(VxRole::DeviceKeyRole).toUInt() != uLSH)
                continue;
            const size_t k = static_cast<size_t>(j - iFirst);
            // A row beyond the present number of inputs gets an empty pin and is skipped.
            const auto pAlarmIn =
                k < vecAlarmIns.size() ? vecAlarmIns[k].TryPin() : CHandle<CAlarmIn>().TryPin();
            if (!pAlarmIn)
                continue;
            const QString strName = LocalToQString(pAlarmIn->GetName().c_str());
            if (item(j)->text() != strName)
            {
                setData(index(j, 0), strName, Qt::EditRole);
                // One event updates one row: the loop ends at the first name that differs.
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}

// Asks the devices of all entries, inactive ones included, and not the rows. An input can
// therefore be contained without being listed, for instance while its device is inactive.
bool CAlarmInputModel::Contains(const CHandle<CAlarmIn>& hAlarmIn) const
{
    if (hAlarmIn.IsEmpty())
        return false;
    for (const auto& pEntry : m_vecEntries)
    {
        const auto pDevice = pEntry->GetDevice().TryPin();
        if (!pDevice)
            continue;
        std::vector<CHandle<CAlarmIn>> vecAlarmIns;
        pDevice->GetAlarmIns(vecAlarmIns);
        if (std::find(vecAlarmIns.begin(), vecAlarmIns.end(), hAlarmIn) != vecAlarmIns.end())
            return true;
    }
    return false;
}

// Bridges go first, so that no device event meets entries that are being dropped. The connections
// to the source model stay; SetSourceModel cuts those itself.
void CAlarmInputModel::Clear()
{
    m_vecBridges.clear();
    m_vecEntries.clear();
    // Rows of logins still on their way belong to the list that is gone.
    m_vecLogins.clear();
    removeRows(0, rowCount());
}

#include "moc_CAlarmInputModel.cpp"
