#pragma once
// The catalogues of the sources and the translation files of the build, for the language tests.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace I18nTest
{

struct Message
{
    QString strContext;
    QString strSource;
    QStringList translations; // one form, or the plural forms
};

// Every finished message of one catalogue.
inline std::vector<Message> ReadCatalogue(const QString& strPath)
{
    std::vector<Message> vecMessages;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return vecMessages;
    QXmlStreamReader xml(&file);
    QString strContext;
    Message current;
    bool bNumerus = false;
    bool bFinished = false;
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name")
            strContext = xml.readElementText();
        else if (name == u"message")
        {
            current = Message{strContext, {}, {}};
            bNumerus = xml.attributes().value("numerus") == u"yes";
        }
        else if (name == u"source")
            current.strSource = xml.readElementText();
        else if (name == u"translation")
        {
            bFinished = xml.attributes().value("type").isEmpty();
            if (!bNumerus)
            {
                current.translations << xml.readElementText();
                if (bFinished)
                    vecMessages.push_back(current);
            }
        }
        else if (name == u"numerusform")
        {
            current.translations << xml.readElementText();
            if (bFinished && current.translations.size() == 1)
                vecMessages.push_back(current);
            else if (bFinished)
                vecMessages.back().translations = current.translations;
        }
    }
    return vecMessages;
}

// The language suffixes of the program's catalogues other than English ("zh", "fr", ...).
inline QStringList ForeignLanguages()
{
    QStringList languages;
    for (const QString& strName :
         QDir(VX_SOURCE_DIR "/translations").entryList({"Vexmira_*.ts"}, QDir::Files))
    {
        const QString strLanguage = strName.mid(8, strName.size() - 8 - 3);
        if (strLanguage != "en")
            languages << strLanguage;
    }
    return languages;
}

// Every catalogue of one language: the program's, the library's and the extra ones of Chinese.
inline QStringList CataloguesOf(const QString& strLanguage)
{
    QStringList paths;
    QStringList patterns{"*_" + strLanguage + ".ts"};
    if (strLanguage == "zh")
        patterns << "*_zh_cn.ts";
    for (const char* pszFolder : {VX_SOURCE_DIR "/translations", VX_SOURCE_DIR "/wallux/translations"})
    {
        const QDir folder(pszFolder);
        for (const QString& strName : folder.entryList(patterns, QDir::Files))
            paths << folder.filePath(strName);
    }
    return paths;
}

// The first message of a catalogue whose translation differs from its source: the proof a file loaded.
inline Message TranslatedSample(const QString& strCatalogue)
{
    for (const Message& message : ReadCatalogue(strCatalogue))
    {
        if (message.translations.size() == 1 && message.translations.front() != message.strSource &&
            !message.strSource.contains('%'))
            return message;
    }
    ADD_FAILURE() << "no translated message in " << strCatalogue.toStdString();
    return {};
}

// A program folder ("<path>/") whose translations/ holds the translation files the build made; the
// program never writes there.
class TranslationFolder
{
public:
    TranslationFolder() : m_dir(QDir::tempPath() + "/i18n program-XXXXXX")
    {
        const QDir built(VX_BINARY_DIR "/bin/translations");
        QDir(m_dir.path()).mkpath("translations");
        for (const QString& strName : built.entryList({"*.qm"}, QDir::Files))
            EXPECT_TRUE(QFile::copy(built.filePath(strName), File(strName))) << strName.toStdString();
    }

    QString Path() const { return m_dir.path() + "/"; }
    QString File(const QString& strName) const { return m_dir.path() + "/translations/" + strName; }
    void Remove(const QString& strName) const { ASSERT_TRUE(QFile::remove(File(strName))); }

private:
    QTemporaryDir m_dir;
};

} // namespace I18nTest
