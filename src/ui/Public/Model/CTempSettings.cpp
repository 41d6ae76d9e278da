/*
 * Keeps short texts under string keys in one map guarded by one mutex, and zeroes each stored
 * value before its memory is released. The public methods take the lock and then work on the map
 * directly or through the Locked helpers, which expect the lock to be held already. A login is
 * written as two entries under one lock, and the offer for a new device is read back the same way.
 */
#include "CTempSettings.h"

#include <sodium.h>

namespace
{

void WipeText(std::string& strValue)
{
    // Zeroing comes first because clear() drops the length but may leave the characters in the
    // buffer.
    if (!strValue.empty())
        sodium_memzero(strValue.data(), strValue.size());
    strValue.clear();
}

void WipeBytes(QByteArray& value)
{
    // data() detaches a shared array, so the zeroes reach the original bytes only while the array
    // is unshared.
    if (!value.isEmpty())
        sodium_memzero(value.data(), static_cast<size_t>(value.size()));
    value.clear();
}

} // namespace

CTempSettings::~CTempSettings()
{
    std::lock_guard lock(m_mutex);
    ClearLocked();
}

void CTempSettings::ClearLocked()
{
    for (auto& entry : m_mapValues)
        WipeText(entry.second);
    m_mapValues.clear();
}

void CTempSettings::Clear()
{
    CTempSettings* pSettings = Vexmira::CSingleton<CTempSettings>::GetInstance();
    std::lock_guard lock(pSettings->m_mutex);
    pSettings->ClearLocked();
}

void CTempSettings::SetLocked(const QString& strKey, const QVariant& value)
{
    const auto found = m_mapValues.find(strKey);
    if (found != m_mapValues.end())
    {
        // The old text is zeroed before erase() frees it; an invalid new value then leaves the key
        // absent.
        WipeText(found->second);
        m_mapValues.erase(found);
    }
    if (!value.isValid())
        return;
    QByteArray text = value.toString().toUtf8();
    m_mapValues.emplace(strKey, std::string(text.constData(), static_cast<size_t>(text.size())));
    WipeBytes(text);
}

void CTempSettings::SetValue(const QString& strKey, const QVariant& value)
{
    std::lock_guard lock(m_mutex);
    SetLocked(strKey, value);
}

QVariant CTempSettings::GetValue(const QString& strKey, const QVariant& vDefault) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_mapValues.find(strKey);
    if (found == m_mapValues.end())
        return vDefault;
    return QString::fromUtf8(found->second.data(), static_cast<qsizetype>(found->second.size()));
}

bool CTempSettings::IsEmpty() const
{
    std::lock_guard lock(m_mutex);
    return m_mapValues.empty();
}

void CTempSettings::RememberDeviceLogin(const QString& strUser, const QString& strPassword)
{
    // SetValue() would lock the same mutex again and deadlock, so both halves go through
    // SetLocked().
    std::lock_guard lock(m_mutex);
    SetLocked(KeyDeviceUser, strUser);
    SetLocked(KeyDevicePassword, strPassword);
}

void CTempSettings::RememberNVRLogin(const QString& strUser, const QString& strPassword)
{
    std::lock_guard lock(m_mutex);
    SetLocked(KeyNVRUser, strUser);
    SetLocked(KeyNVRPassword, strPassword);
}

void CTempSettings::GetOfferedDeviceLogin(QString& strUser, QString& strPassword) const
{
    std::lock_guard lock(m_mutex);
    const auto user = m_mapValues.find(KeyDeviceUser);
    // A stored but empty user name counts as no login, and its password is not offered either.
    if (user == m_mapValues.end() || user->second.empty())
    {
        strUser = DefaultDeviceUser;
        strPassword.clear();
        return;
    }
    strUser = QString::fromUtf8(user->second.data(), static_cast<qsizetype>(user->second.size()));
    const auto password = m_mapValues.find(KeyDevicePassword);
    strPassword =
        password == m_mapValues.end()
            ? QString()
            : QString::fromUtf8(password->second.data(), static_cast<qsizetype>(password->second.size()));
}
