#pragma once

#include "Discovery/PexdDeviceInfo.h"
#include "InfoMgr/CHandle.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Vexmira
{
class CDevice;
class CGroup;
} // namespace Vexmira

// Adds devices (kind 0) or NVRs (kind 2) found by LAN discovery, all with one user name and password,
// and may put each new device's cameras into a group named after it. Run does the module work on the
// caller's worker; rows and groups of the shared models are added on the GUI thread, queued before Run
// returns, so they are there when the caller handles the outcome.
class CAddDeviceThread
{
    Q_DECLARE_TR_FUNCTIONS(CAddDeviceThread)

public:
    enum Kind
    {
        DEVICES = 0,
        NVRS = 2,
    };

    struct Outcome
    {
        QList<uint> addedKeys;
        QStringList failedAddresses;
        bool bLimitReached = false;
        bool bImportReported = false;
        QStringList importFailures;
    };

    CAddDeviceThread(const QList<PEXD_DEVICE_INFO>& items, const QString& strUserName,
                     const QString& strPassword, int iKind, bool bImportCameras);
    ~CAddDeviceThread();
    CAddDeviceThread(const CAddDeviceThread&) = delete;
    CAddDeviceThread& operator=(const CAddDeviceThread&) = delete;

    // The batch's one login, checked before anything is added: the first refusal, at the user name
    // (field 0) or the password (field 1); no text when it passes.
    struct LoginRefusal
    {
        int iField = -1;
        QString strText;
    };
    static LoginRefusal CheckLogin(const QString& strUser, const QString& strPassword);
    // The notice of a finished batch: "Add succeed!" at the lower right only when everything was
    // added; a batch the limit stopped failed, even with nothing refused.
    static void ReportOutcome(const QStringList& lstFailed, bool bLimitReached, QWidget* pParent);

    // On a worker, once.
    Outcome Run();
    // From any thread: every item not handled yet fails at once.
    void Stop();
    // Waits for the runs whose wait was cancelled (shut-down and tests).
    static void WaitForDropped();
    static bool AnyRunning();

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
    void EndRunning();
    // Posts an error found while adding to the event list.
    static void PostError(uint64_t uError);
    // Runs on the GUI thread, in the order queued.
    void OnGuiThread(std::function<void()> fn);

    bool m_bStop = false;
    bool m_bRunning = true;
    const QList<PEXD_DEVICE_INFO> m_items;
    const QString m_strUserName;
    QString m_strPassword;
    const int m_iKind;
    int m_iNewDeviceLSH = -1;
    bool m_bLimitReached = false;
    bool m_bImportCameras;
    QMutex m_mutex;
    QList<uint> m_addedKeys;
    QStringList m_failedAddresses;
    QStringList m_importFailures;
    QString m_strPrefix;
};
