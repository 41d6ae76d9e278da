/*
 * Checks how the client's settings are read from Setup.xml and looked up by key, including
 * defaults, duplicate entries, broken files and the text codec that follows from the Translator
 * value. The tests share one process-wide settings object, so the fixture empties it before and
 * after each of them. A test writes a small XML file into a temporary folder, loads it and then
 * queries the object. Loading adds to what is already there, so a test that wants only its own
 * file's content has to clear first.
 */
#include "Public/ClientConfigList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

using Vexmira::CSingleton;

namespace
{

// The settings object is a singleton and outlives the fixture, so entries left by one test would
// win over those loaded by the next. Clearing on both sides keeps the order of tests irrelevant.
class ClientSettings : public ::testing::Test
{
protected:
    void SetUp() override { Settings().Clear(); }
    void TearDown() override { Settings().Clear(); }

    static ClientConfigList& Settings() { return *CSingleton<ClientConfigList>::GetInstance(); }

    // Opening with WriteOnly truncates, so a test can reuse one name for several bodies. The local
    // QFile closes when the function returns, which puts the content on disk before the caller
    // hands the path to Load.
    QString Write(const char* pszName, const QByteArray& content)
    {
        const QString strPath = m_dir.filePath(pszName);
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return strPath;
    }

    static QByteArray LanguageCodecName() { return ClientConfigList::GetLanguageCodec()->name(); }

    QTemporaryDir m_dir;
};

TEST_F(ClientSettings, WithoutAFileEveryKeyTakesItsDefault)
{
    EXPECT_FALSE(Settings().Load(m_dir.filePath("Setup.xml")));
    EXPECT_EQ(Settings().ReadInt(ClientConfigList::Translator), 0);
    EXPECT_EQ(Settings().ReadInt(ClientConfigList::LogLevel), 0);
    EXPECT_EQ(Settings().ReadInt(ClientConfigList::DeviceAbilityType), 0);
    EXPECT_EQ(Settings().GetDBToolName(), "NetSysApp");
    EXPECT_EQ(LanguageCodecName(), "GBK");
    EXPECT_EQ(ClientConfigList::GetCodec()->name(), "UTF-8");
}

TEST_F(ClientSettings, LookupRules)
{
    struct Case
    {
        const char* pszName;
        QByteArray body;
        int iKey;
        bool bFound;
        const char* pszValue;
    };
    // Each row holds a file body, the key to look up and what must come back. The second row is
    // used again by its index after the loop, so a new row belongs behind it.
    const Case cases[] = {
        {"first wins",
         "<Setup><LogLevel><Value>3</Value></LogLevel><LogLevel><Value>5</Value></LogLevel></Setup>",
         ClientConfigList::LogLevel, true, "3"},
        {"empty tool name", "<Setup><DBToolName><Value></Value></DBToolName></Setup>",
         ClientConfigList::DBToolName, true, ""},
        {"case-sensitive", "<Setup><translator><Value>6</Value></translator></Setup>",
         ClientConfigList::Translator, false, ""},
        {"nested value", "<Setup><VersionType><a><b><Value>1</Value></b></a></VersionType></Setup>",
         ClientConfigList::VersionType, true, "1"},
        {"no value element", "<Setup><DeviceAbilityType>7</DeviceAbilityType></Setup>",
         ClientConfigList::DeviceAbilityType, true, ""},
        {"unknown key", "<Setup><Translator><Value>2</Value></Translator></Setup>", 5, false, ""},
        {"root name not examined", "<Other><Translator><Value>4</Value></Translator></Other>",
         ClientConfigList::Translator, true, "4"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // Without this the entry of an earlier row would still be found first, for example
        // LogLevel 3 from the first row.
        Settings().Clear();
        ASSERT_TRUE(Settings().Load(Write("Setup.xml", c.body)));
        const ClientConfig* pItem = Settings().FindItem(c.iKey);
        // Found and empty are different results: an element without a Value child still gives an
        // item, whose value is the empty string, while an unknown key gives a null pointer.
        ASSERT_EQ(pItem != nullptr, c.bFound);
        if (pItem != nullptr)
        {
            EXPECT_EQ(pItem->GetValue(), c.pszValue);
            EXPECT_EQ(pItem->GetName(), ClientConfigList::KeyName(c.iKey));
        }
    }
    // An empty tool name is kept: the tool then cannot start, rather than another one starting.
    Settings().Clear();
    Settings().Load(Write("Setup.xml", cases[1].body));
    EXPECT_EQ(Settings().GetDBToolName(), "");
    EXPECT_TRUE(ClientConfigList::KeyName(-1).isEmpty());
}

TEST_F(ClientSettings, LanguageCodecFollowsTheTranslatorSetting)
{
    const struct
    {
        const char* pszValue;
        QByteArray codec;
    } cases[] = {{"0", "GBK"}, {"1", "GBK"}, {"2", "UTF-8"}, {"11", "UTF-8"}, {"text", "GBK"}};
    // The value is read as a whole number, so "11" selects UTF-8 although it begins with a 1. Text
    // that is no number ends up with GBK, as 0 does.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszValue);
        Settings().Clear();
        ASSERT_TRUE(Settings().Load(Write("Setup.xml", QByteArray("<Setup><Translator><Value>") + c.pszValue +
                                                           "</Value></Translator></Setup>")));
        EXPECT_EQ(LanguageCodecName(), c.codec);
    }
}

TEST_F(ClientSettings, ABrokenFileAddsNothingAndKeepsWhatWasRead)
{
    ASSERT_TRUE(Settings().Load(Write("Setup.xml", "<Setup><LogLevel><Value>4</Value></LogLevel></Setup>")));
    // The closing Setup tag is missing, so the parser meets the error only after a complete
    // LogLevel element.
    EXPECT_FALSE(Settings().Load(Write("Broken.xml", "<Setup><LogLevel><Value>9</Value></LogLevel>")));
    EXPECT_EQ(Settings().ReadInt(ClientConfigList::LogLevel), 4);
    // A second file appends behind the first, which keeps winning.
    ASSERT_TRUE(Settings().Load(Write("Second.xml", "<Setup><LogLevel><Value>8</Value></LogLevel></Setup>")));
    EXPECT_EQ(Settings().ReadInt(ClientConfigList::LogLevel), 4);
    Settings().Clear();
    EXPECT_EQ(Settings().FindItem(ClientConfigList::LogLevel), nullptr);
    EXPECT_EQ(Settings().GetDBToolName(), "NetSysApp");
}

TEST_F(ClientSettings, TheShippedFileNamesOurTool)
{
    ASSERT_TRUE(Settings().Load(QString(VX_SOURCE_DIR) + "/resources/config/Setup.xml"));
    EXPECT_EQ(Settings().GetDBToolName(), "NetSysApp");
    // The fallback of -1 tells a stored 0 from a missing entry, which would also read as 0 with
    // the usual default.
    EXPECT_EQ(Settings().ReadInt(ClientConfigList::Translator, -1), 0);
}

} // namespace
