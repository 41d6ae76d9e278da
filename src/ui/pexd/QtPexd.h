#pragma once

#include "Discovery/PexdDeviceInfo.h"

#include <QList>
#include <QMainWindow>
#include <QMetaType>

#include <memory>

namespace Ui
{
class QtPexdClass;
}
class QtPexdItemModel;
class QAbstractItemModel;
class QModelIndex;
struct PEXD_REPORT;

Q_DECLARE_METATYPE(PEXD_DEVICE_INFO)

// The devices that answer LAN discovery, with their details, re-addressing and the restore of their
// default password; the operator chooses devices for the host to add. One window at a time receives
// the reports. Every discovery call runs on one worker thread, in order; results come back queued.
class QtPexd : public QMainWindow
{
    Q_OBJECT

public:
    // Mode 0 every kind, 1 encoding devices, 2 NVRs, 3 decoders.
    explicit QtPexd(int iMode, QWidget* pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QtPexd() override;

    // The devices chosen by the last OnSelectDev, read by the host.
    QList<PEXD_DEVICE_INFO> m_selDeviList;

    bool IsFilteredType(int iTypeCode) const;
    // The records listed now, in the order they were first reported.
    QList<PEXD_DEVICE_INFO> DeviceList() const { return m_strDeviList; }
    // Runs when every discovery call queued so far has returned (tests and the host wait on it).
    static bool WaitForDiscoveryCalls(int iTimeoutMs);

signals:
    void CancleBtn_Clicked();
    void SelectDevBtn_Clicked();
    void DeviceOnlineSignal(const PEXD_DEVICE_INFO& info);
    void DeviceOfflineSignal(const QString serial);
    void DeviceUpdateSignal(const PEXD_DEVICE_INFO& info);
    // A re-addressing or a password restore has returned (after its notice).
    void SignalDiscoveryCallDone();

public slots:
    void OnDeviceTableClicked(const QModelIndex& index);
    void OnModifyNetPara();
    void OnDefaultPassword();
    void OnManualUpdate();
    void OnCancel();
    void OnSelectDev();
    void OnDeviceOnline(const PEXD_DEVICE_INFO& info);
    void OnDeviceOffline(const QString serial);
    void OnDeviceUpdate(const PEXD_DEVICE_INFO& info);
    void SortTable(int iColumn);
    bool DeviceIsAdded(const char* serial);
    // Registered under the serial number, or at the address and port as the managers key them.
    bool DeviceIsAdded(const char* serial, const QString& strAddress, int iPort);

private:
    // The "Be Added" column again, after a registration changed elsewhere.
    void RefreshAddedColumn();
    void SetAddedCell(int iRow, bool bAdded);

    static void DeviceInfoCallBack(const PEXD_REPORT* pReport, void* pUser);
    static void StartDiscovery();

    void SetRowData(int iRow, const char* serial, const char* ip, const char* typeText, int iPort,
                    const char* startTime);
    void ShowDeviceDetail(int iRow);
    void SetEditEnabled(bool bOn);
    void EnableNetEdit();
    void DisableNetEdit();

    // Rows and list entries are matched by serial number and MAC address, never by position.
    static QString KeyOf(const PEXD_DEVICE_INFO& info);
    int FindEntry(const QString& strKey) const;
    int FindRow(const QString& strKey) const;
    QString KeyOfRow(int iRow) const;
    // The row of the single selected device, -1 unless exactly one row is selected.
    int SingleSelectedRow() const;
    void Renumber();
    void OnUpdateIpDone(int iResult, const PEXD_DEVICE_INFO& target, const QString& strIP,
                        const QString& strMask, int iPort);
    void OnSetPasswordDone(int iResult);
    void ShowNoRight();

    std::unique_ptr<Ui::QtPexdClass> m_pUi;
    QList<PEXD_DEVICE_INFO> m_strDeviList;
    QAbstractItemModel* m_pDeviceModel = nullptr;
    QAbstractItemModel* m_pNVRModel = nullptr;
    QAbstractItemModel* m_pDecoderModel = nullptr;
    QtPexdItemModel* m_pItemModel = nullptr;
    int m_nMode = 0;
    // Shared with the results queued by the worker: false once the window is gone.
    std::shared_ptr<bool> m_pAlive;
};
