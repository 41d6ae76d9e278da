#pragma once

#include "InfoMgr/LocalLogMgr/LogCodes.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QStandardItemModel>
#include <QString>

class CDeviceEvent;
class DeviceModel;

namespace Vexmira
{
class CDevice;
template <typename T> class CHandle;
} // namespace Vexmira

// One row a header pass is to change: the device key, whether the row was checked when the pass was
// asked for (then the pass removes it) and the device's name.
struct BroadcastPassRow
{
    unsigned int m_uKey = 0;
    bool m_bChecked = false;
    QString m_strName;
};

// Which devices of the device list are in the voice broadcast: one checkable row per device, the
// device's key under DeviceKeyRole, the broadcast handle of every device in it. Created once, the first
// time the dialog opens, and kept in the model registry, so the broadcast outlives the dialog. Rows are
// matched to devices by key.
class DeviceBroadCastModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int DeviceKeyRole = Qt::UserRole + 107;
    // Operation code of both log texts.
    static constexpr Vexmira::OperationLogCode BroadcastLogCode = Vexmira::OPLOG_BROADCAST;

    explicit DeviceBroadCastModel(QObject* pParent = nullptr);
    ~DeviceBroadCastModel() override;

    bool IsBroadcasting(unsigned int uKey) const;
    // Starts the capture when needed; the handle or -1.
    int AddDevice(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
    // Leaves the broadcast; the capture stops with the last device. Logged even when the SDK refused.
    void StopDevice(unsigned int uKey);

    QMap<unsigned int, int> BroadcastMap() const { return m_mapBroadcast; }
    QList<BroadcastPassRow> PendingRows() const { return m_lstPending; }
    bool IsPassRunning() const { return m_bPassRunning; }
    int FindRow(unsigned int uKey) const;
    // Called when the pass is over: its map becomes ours, minus what the GUI stopped meanwhile.
    void EndPass(const QMap<unsigned int, int>& mapBroadcast);

    static void WriteLog(unsigned int uKey, const QString& strText);
    // The steps shared with the header pass's worker, on the map given: joining starts the capture
    // when needed; leaving erases the key, posts a refusal to the event list, stops the capture with
    // the last device and logs. The handle that left, or -1 when the key was not in the map.
    static int JoinBroadcast(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
    static int LeaveBroadcast(QMap<unsigned int, int>& mapBroadcast, unsigned int uKey,
                              const QString& strLogText);

    // A click on the header's box: lists the rows a pass is to change; true when the caller is to run
    // the pass (then it ends with EndPass). Nothing while a pass runs.
    bool BeginPass(int iState);

public slots:
    void OnSlotDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSlotRowsInserted(const QModelIndex& parent, int iFirst, int iLast);
    void OnSlotRowsAboutToBeRemoved(const QModelIndex& parent, int iFirst, int iLast);
    void OnSlotDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSlotDeviceEvent(const CDeviceEvent& event);
    // A row result of the pass, posted by its worker.
    void OnRowResult(unsigned int uKey, bool bChecked);

private:
    void AppendDeviceRow(const QString& strName, unsigned int uKey);
    void ConnectOwnChanges();
    void DisconnectOwnChanges();
    void SetRowChecked(int iRow, bool bChecked);
    static unsigned int KeyOf(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, bool* pOk);

    QMap<unsigned int, int> m_mapBroadcast;
    DeviceModel* m_pDeviceModel = nullptr;
    QList<BroadcastPassRow> m_lstPending;
    bool m_bPassRunning = false;
    // What the GUI removed while a pass ran on its copy of the map.
    QMap<unsigned int, int> m_mapStoppedDuringPass;
    QMetaObject::Connection m_ownChanges;
};
