#pragma once

#include "Discovery/PexdDeviceInfo.h"
#include "InfoMgr/CHandle.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <functional>

namespace Vexmira
{
class CDevice;
class CGroup;
} // namespace Vexmira

// Adds devices (kind 0) or NVRs (kind 2) found by LAN discovery, all with one user name and password,
// and may put each new device's cameras into a group named after it. The module work runs on this
// thread; rows and groups of the shared models are added on the GUI thread, queued before the end
// signals, so they are there when the caller handles SignalOver. The caller starts it, and destroys
// it after SignalOver.
// Stays a thread: it hands rows to the shared models while it runs, not one result at its end.
class CAddDeviceThread : public QThread
{
    Q_OBJECT

public:
    enum Kind
    {
        DEVICES = 0,
        NVRS = 2,
    };

    CAddDeviceThread(const QList<PEXD_DEVICE_INFO>& items, const QString& strUserName,
                     const QString& strPassword, int iKind, bool bImportCameras);
    ~CAddDeviceThread() override;

signals:
    void SignalAddEnd(QList<uint> addedKeys, QStringList failedAddresses, bool bLimitReached);
    void SignalImportEnd(QStringList importFailures);
    void SignalOver();

public slots:
    // Every item not handled yet fails at once.
    void OnStopThread();

protected:
    void run() override;

private:
    void AddDevices();
    void AddNVRs();
    static bool HasUsablePort(const PEXD_DEVICE_INFO& item);
    bool AddOne(const QString& strName, const QString& strAddress, uint16_t wPort);
    bool AddDevice(const std::string& strName, const std::string& strAddress, uint16_t wPort);
    bool AddNVR(const std::string& strName, const std::string& strAddress, uint16_t wPort);
    bool ImportCameras(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
    Vexmira::CHandle<Vexmira::CGroup> CreateGroup(const std::string& strName);
    bool CanAddCamera(const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
    bool IsStopped();
    // Posts an error found while adding to the event list.
    static void PostError(uint64_t uError);
    // Runs on the GUI thread, in the order queued.
    void OnGuiThread(std::function<void()> fn);

    bool m_bStop = false;
    const QList<PEXD_DEVICE_INFO> m_items;
    const QString m_strUserName;
    QString m_strPassword;
    const int m_iKind;
    int m_iNewDeviceLSH = -1;
    bool m_bLimitReached = false;
    bool m_bImportCameras;
    QMutex m_mutex;
    QWaitCondition m_condition;
    QList<uint> m_addedKeys;
    QStringList m_failedAddresses;
    QStringList m_importFailures;
    QString m_strPrefix;
};
