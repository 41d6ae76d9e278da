/*
 * Reads named settings from an XML file into a list, looks them up by numeric key, and chooses the
 * text codecs. KeyName links a key to its element name for both reading and writing. A shared
 * mutex guards the list, while the two codec overrides are atomics outside it. WriteValue works on
 * the file alone and leaves the loaded list untouched.
 */
#include "ClientConfigList.h"

#include "CXmlElement.h"

#include <QFileInfo>
#include <QTextCodec>

#include <atomic>
#include <mutex>

namespace
{
// Null in either pointer means that no override is set.
std::atomic<QTextCodec*> s_pCodec{nullptr};
std::atomic<QTextCodec*> s_pLanguageCodec{nullptr};

QTextCodec* OrUtf8(QTextCodec* pCodec)
{
    // A look-up by name walks every codec; every camera name of a large site comes through here.
    static QTextCodec* const pUtf8 = QTextCodec::codecForName("UTF-8");
    return pCodec != nullptr ? pCodec : pUtf8;
}
} // namespace

ClientConfig::ClientConfig(QString strName, QString strValue)
    : m_strName(std::move(strName)), m_strValue(std::move(strValue))
{
}

ClientConfig::~ClientConfig() = default;

ClientConfigList::ClientConfigList() : m_strDefaultToolName(QStringLiteral("NetSysApp")) {}

ClientConfigList::~ClientConfigList() = default;

bool ClientConfigList::Load(const QString& strPath)
{
    CXmlElement root;
    if (!root.Load(strPath))
    {
        return false;
    }
    // Gathered outside the lock, so readers wait just while the finished items are moved in.
    std::vector<std::unique_ptr<ClientConfig>> vecRead;
    const int iCount = root.GetChildCount();
    for (int i = 0; i < iCount; ++i)
    {
        const CXmlElement child = root.GetChild(i);
        std::string strValue;
        // An element without "Value" still becomes an item, with empty text, so look-ups find it
        // and do not use their default.
        const CXmlElement value = child.FindChild("Value");
        if (!value.IsNull())
        {
            value.GetValue(strValue);
        }
        vecRead.push_back(std::make_unique<ClientConfig>(QString::fromStdString(child.GetName()),
                                                         QString::fromStdString(strValue)));
    }
    std::unique_lock lock(m_mtxItems);
    for (auto& pItem : vecRead)
    {
        m_vecItems.push_back(std::move(pItem));
    }
    return true;
}

bool ClientConfigList::WriteValue(const QString& strPath, int iKey, const QString& strValue)
{
    // A key without a name is refused before the file is touched.
    const std::string strName = KeyName(iKey).toStdString();
    if (strName.empty())
        return false;
    CXmlElement root;
    // A file that exists but cannot be read is left as it is: rewriting it would lose its settings.
    if (QFileInfo::exists(strPath) ? !root.Load(strPath) : !root.CreateRoot("Setup"))
        return false;
    // Reuses the elements found and adds the missing ones, giving for example LogLevel with a
    // Value child under the root. The whole tree is saved, which keeps the other settings.
    CXmlElement item = root.FindChild(strName);
    if (item.IsNull())
        item = root.AddChild(strName);
    CXmlElement value = item.FindChild("Value");
    if (value.IsNull())
        value = item.AddChild("Value");
    return value.SetValue(strValue.toStdString()) && root.Save(strPath);
}

// The lock ends on return, but the pointer stays good through later loads, since growing the
// vector moves the unique_ptrs and not the items. Clear destroys the items, so no result may be
// used after it.
const ClientConfig* ClientConfigList::FindItem(int iKey) const
{
    const QString strName = KeyName(iKey);
    if (strName.isEmpty())
    {
        return nullptr;
    }
    std::shared_lock lock(m_mtxItems);
    for (const auto& pItem : m_vecItems)
    {
        if (pItem->GetName() == strName)
        {
            return pItem.get();
        }
    }
    return nullptr;
}

int ClientConfigList::ReadInt(int iKey, int iDefault) const
{
    const ClientConfig* pItem = FindItem(iKey);
    // Base 10 is fixed, so "010" reads as 10 and "0x10" as 0.
    return pItem != nullptr ? pItem->GetValue().toInt(nullptr, 10) : iDefault;
}

QString ClientConfigList::ReadText(int iKey, const QString& strDefault) const
{
    const ClientConfig* pItem = FindItem(iKey);
    return pItem != nullptr ? pItem->GetValue() : strDefault;
}

QString ClientConfigList::KeyName(int iKey)
{
    switch (iKey)
    {
    case Translator:
        return QStringLiteral("Translator");
    case LogLevel:
        return QStringLiteral("LogLevel");
    case VersionType:
        return QStringLiteral("VersionType");
    case DBToolName:
        return QStringLiteral("DBToolName");
    case DeviceAbilityType:
        return QStringLiteral("DeviceAbilityType");
    case IPCDefaultPassword:
        return QStringLiteral("IPCDefaultPassword");
    case DDNSServer1:
        return QStringLiteral("DDNSServer1");
    case DDNSServer2:
        return QStringLiteral("DDNSServer2");
    default:
        // Numbers the ports from 1: key 6 gives 6 - 5 + 1, "KeyboardPort2".
        if (iKey >= KeyboardPort1 && iKey <= KeyboardPort4)
            return QStringLiteral("KeyboardPort%1").arg(iKey - KeyboardPort1 + 1);
        // The empty name makes FindItem return null and WriteValue return false.
        return QString();
    }
}

QString ClientConfigList::GetDBToolName() const
{
    const ClientConfig* pItem = FindItem(DBToolName);
    return pItem != nullptr ? pItem->GetValue() : m_strDefaultToolName;
}

void ClientConfigList::Clear()
{
    // Exclusive, so no look-up walks the list while it is emptied.
    std::unique_lock lock(m_mtxItems);
    m_vecItems.clear();
}

QTextCodec* ClientConfigList::GetCodec()
{
    return OrUtf8(s_pCodec.load());
}

// An override wins over the setting. The setting is read anew on each call, so a later Load can
// change the answer.
QTextCodec* ClientConfigList::GetLanguageCodec()
{
    if (QTextCodec* pCodec = s_pLanguageCodec.load())
    {
        return pCodec;
    }
    const int iLanguage = Vexmira::CSingleton<ClientConfigList>::GetInstance()->ReadInt(Translator);
    if (iLanguage == 0 || iLanguage == 1)
    {
        // Falls through to the plain codec when Qt offers no GBK.
        if (QTextCodec* pGbk = QTextCodec::codecForName("GBK"))
        {
            return pGbk;
        }
    }
    return GetCodec();
}

void ClientConfigList::SetClientCodec(QTextCodec* pCodec)
{
    // Stores the bare pointer without taking ownership; the codec must live as long as it is set
    // here.
    s_pCodec.store(pCodec);
}

void ClientConfigList::SetLanguageCodec(QTextCodec* pCodec)
{
    s_pLanguageCodec.store(pCodec);
}
