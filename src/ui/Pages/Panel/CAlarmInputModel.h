#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBackgroundJob.h"
#include "Public/Model/CDeviceEvent.h"

#include <QStandardItemModel>

#include <memory>
#include <vector>

class CAlarmInputPropty;
class CGroupModel;
class QStandardItem;

namespace Vexmira
{
class CAlarmIn;
class CDevice;
class CObserverBridge;
} // namespace Vexmira

// The alarm inputs of every device that has a camera in one group of the group tree, one row each
// (name; the device's LSH and the input's number under the device and alarm-input key roles). It
// follows cameras joining and leaving the group and the devices' logins, logouts and renamed inputs.
// A device that is not logged in is logged in on a worker; its rows come with the result. Each
// device is heard through a bridge of its own, which carries its handle: nothing reads the entries
// off the GUI thread.
class CAlarmInputModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CAlarmInputModel(QObject* pParent = nullptr);
    ~CAlarmInputModel() override;

    // Fills the list for the group in that row; false only for a negative row.
    bool SetSourceModel(CGroupModel* pModel, int iGroupRow);
    bool Contains(const Vexmira::CHandle<Vexmira::CAlarmIn>& hAlarmIn) const;
    // True while logins started here have not delivered their rows yet.
    bool IsLoginPending() const;

signals:
    void SignalDeviceEvent(const CDeviceEvent& event);
    void SignalAlarmRemoved();

public slots:
    void OnDeviceEvent(const CDeviceEvent& event);
    void OnRowsInserted(const QModelIndex& parent, int iFirst, int iLast);
    void OnRowsRemoved(const QModelIndex& parent, int iFirst, int iLast);

private:
    void Clear();
    CAlarmInputPropty* FindPropty(const Vexmira::CHandle<Vexmira::CDevice>& hDevice) const;
    // Observes the device, makes its entry and its rows; logs it in on a worker when it is not.
    CAlarmInputPropty* NewPropty(const Vexmira::CHandle<Vexmira::CDevice>& hDevice,
                                 QList<QStandardItem*>& lstRows);
    void StartLogin(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
    // False when the device is gone.
    static bool MakeDeviceRows(const Vexmira::CHandle<Vexmira::CDevice>& hDevice,
                               QList<QStandardItem*>& lstRows);
    void AppendRows(const QList<QStandardItem*>& lstRows);
    void RemoveDeviceRows(uint32_t uLSH);
    bool HasDeviceRows(uint32_t uLSH) const;
    // Hears the device's logins, logouts and renamed inputs on the GUI thread.
    void Observe(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
    void StopObserving(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
    // Adds the camera of a source row to its device's entry, making the entry when needed.
    void AddCamera(const Vexmira::CHandle<Vexmira::CStream>& hStream, bool bReactivate,
                   QList<QStandardItem*>& lstRows);

    CGroupModel* m_pSourceModel = nullptr;
    int m_iGroupRow = -1;
    std::vector<std::unique_ptr<CAlarmInputPropty>> m_vecEntries;
    std::vector<std::pair<Vexmira::CHandle<Vexmira::CDevice>, std::unique_ptr<Vexmira::CObserverBridge>>>
        m_vecBridges;
    std::vector<CBackgroundJob> m_vecLogins;
};
