#pragma once

#include "Public/CSingleton.h"

#include <QString>
#include <QVariant>

#include <map>
#include <mutex>
#include <string>

// The login last used to add a device or an NVR, remembered for the run so that a series of devices
// with the same login is typed once. Kept in memory only and wiped when the program ends, when
// another user signs in and when the screen is locked. Reached through
// Vexmira::CSingleton<CTempSettings>::GetInstance().
class CTempSettings
{
    friend class Vexmira::CSingleton<CTempSettings>;

public:
    static inline const QString KeyDeviceUser = QStringLiteral("Device/UserName");
    static inline const QString KeyDevicePassword = QStringLiteral("Device/Password");
    static inline const QString KeyNVRUser = QStringLiteral("NVR/UserName");
    static inline const QString KeyNVRPassword = QStringLiteral("NVR/Password");
    // Offered for a device when none was added yet this run.
    static inline const QString DefaultDeviceUser = QStringLiteral("admin");

    CTempSettings(const CTempSettings&) = delete;
    CTempSettings& operator=(const CTempSettings&) = delete;

    // Values are kept as text; an invalid value forgets the key.
    void SetValue(const QString& strKey, const QVariant& value);
    // The stored text, or vDefault when the key is absent.
    QVariant GetValue(const QString& strKey, const QVariant& vDefault = QVariant()) const;
    bool IsEmpty() const;

    // Remembers both halves of a login together.
    void RememberDeviceLogin(const QString& strUser, const QString& strPassword);
    void RememberNVRLogin(const QString& strUser, const QString& strPassword);
    // What the add device dialog offers: the remembered login, else "admin" and no password.
    void GetOfferedDeviceLogin(QString& strUser, QString& strPassword) const;

    // Wipes every remembered value: at a user change and at a lock.
    static void Clear();

private:
    CTempSettings() = default;
    ~CTempSettings();

    void ClearLocked();
    void SetLocked(const QString& strKey, const QVariant& value);

    mutable std::mutex m_mutex;
    // Key -> UTF-8 text; each value is overwritten with zeros before its memory goes.
    std::map<QString, std::string> m_mapValues;
};
