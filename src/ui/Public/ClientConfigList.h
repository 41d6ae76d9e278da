#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <QString>

#include <memory>
#include <shared_mutex>
#include <vector>

class QTextCodec;

// One setting of Setup.xml: the element's tag name and the text of its first "Value".
class ClientConfig
{
public:
    ClientConfig(QString strName, QString strValue);
    virtual ~ClientConfig();

    const QString& GetName() const { return m_strName; }
    const QString& GetValue() const { return m_strValue; }

private:
    QString m_strName;
    QString m_strValue;
};

// The client settings read once from Setup.xml beside the program, and the text codecs of the module
// layer's 8-bit strings. Reached through Vexmira::CSingleton<ClientConfigList>::GetInstance(); the
// codec getters are static so that the conversion helpers need no instance.
class ClientConfigList : private Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<ClientConfigList>;

public:
    enum Key
    {
        Translator = 0,
        LogLevel = 1,
        VersionType = 2,
        DBToolName = 3,
        DeviceAbilityType = 4,
        // "KeyboardPort1" to "KeyboardPort4": the device path of the control keyboard's port n.
        KeyboardPort1 = 5,
        KeyboardPort4 = 8,
        // The password an added IP camera's form starts with, and the two DDNS servers an IP channel
        // offers by "VersionType".
        IPCDefaultPassword = 9,
        DDNSServer1 = 10,
        DDNSServer2 = 11,
    };

    // Appends one item per element child of the root; false, adding nothing, for a file that cannot
    // be opened or parsed. A second load appends behind the first, whose items keep winning.
    bool Load(const QString& strPath);
    // The first item named as the key names, case-sensitive; null when there is none.
    const ClientConfig* FindItem(int iKey) const;
    // The item's value as a decimal number; the default when there is no item, 0 for other text.
    int ReadInt(int iKey, int iDefault = 0) const;
    // The item's value; the default when there is no item.
    QString ReadText(int iKey, const QString& strDefault = QString()) const;
    static QString KeyName(int iKey);
    // The value of "DBToolName" when that item exists, even empty; else "NetSysApp".
    QString GetDBToolName() const;
    void Clear();
    // Writes one setting into the file at PATH (a new file when there is none), keeping its other
    // settings; the items read before keep their values until the next start. False, writing nothing,
    // for a file that cannot be read or written.
    static bool WriteValue(const QString& strPath, int iKey, const QString& strValue);

    // The plain ("System") codec: UTF-8 unless a test sets another; never null.
    static QTextCodec* GetCodec();
    // GBK while "Translator" (0 when absent) is 0 or 1, else the plain codec; never null.
    static QTextCodec* GetLanguageCodec();
    // Null restores the defaults above.
    static void SetClientCodec(QTextCodec* pCodec);
    static void SetLanguageCodec(QTextCodec* pCodec);

private:
    ClientConfigList();
    ~ClientConfigList();

    mutable std::shared_mutex m_mtxItems;
    std::vector<std::unique_ptr<ClientConfig>> m_vecItems;
    const QString m_strDefaultToolName;
};
