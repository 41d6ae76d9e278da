// The device-log export: the XML file the result table's rows are saved to.

#include "Pages/Config/Search/RemoteLogExport.h"
#include "Public/OffGuiThread.h"
#include "Shell/LogFileFormat.h"
#include "support/TimeLimitTestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace
{

// Checks the path from a table model to the XML file on disk. RowsOf copies the rows out of the
// model on the calling thread, WriteRemoteLogFile writes them on a worker, and the tests read the
// finished file back, as raw bytes or through a parser. Export joins these two steps; a test that
// must change the model between them calls RowsOf and Run itself. The names below stand in the
// order of the model's columns, because they are compared with the file by index.
const char* const kColumns[] = {"ID",
                                "OperationTime",
                                "MajorType",
                                "MinorType",
                                "RemoteOperator",
                                "LocalOperator",
                                "RemoteHostAddress",
                                "ChannelName",
                                "Description"};

class DeviceLogExport : public ::testing::Test
{
protected:
    // The fatal check keeps a test body from running without the directory that Path builds on.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString Path(const char* pszName) const { return m_dir.filePath(QString::fromUtf8(pszName)); }

    // The model takes ownership of the items, so nothing is deleted here. The number of texts
    // decides the number of columns.
    static void AddRow(QStandardItemModel& model, const QStringList& lstTexts)
    {
        QList<QStandardItem*> lstItems;
        for (const QString& strText : lstTexts)
            lstItems << new QStandardItem(strText);
        model.appendRow(lstItems);
    }

    // The texts follow the order of kColumns, which puts the description at index 8.
    static QStringList Row(int iNumber, const QString& strDescription)
    {
        return {QString::number(iNumber),
                "2026-12-01 08:09:10",
                "Operation",
                "Remote Login",
                "admin",
                "",
                "192.0.2.1",
                "Camera 01",
                strDescription};
    }

    // Writes the rows on a worker, as the dialog does, and waits for the result on this thread.
    static int Run(const QString& strPath, QList<LogFileRow> lstRows)
    {
        // -1 means no result yet. If the time limit runs out it is also what Run returns, so it
        // matches neither the 1 nor the 0 a test expects.
        int iResult = -1;
        // The worker's function owns its path and rows and shares no data with this frame; only
        // the result handler refers to iResult.
        CBackgroundJob job = RunInBackground([strPath, lstRows = std::move(lstRows)]
                                             { return WriteRemoteLogFile(strPath, lstRows); },
                                             [&iResult](bool bWritten) { iResult = bWritten ? 1 : 0; });
        // qWaitFor keeps handling events while it polls; a plain blocking wait would hold up a
        // result that arrives through the event queue.
        EXPECT_TRUE(QTest::qWaitFor([&iResult] { return iResult != -1; }, TimeLimit(10000)));
        return iResult;
    }

    // Runs an export to its end; its result.
    static int Export(const QString& strPath, const QAbstractItemModel* pModel)
    {
        // The model is read here, before the worker starts, so the worker has no need to touch it.
        return Run(strPath, RemoteLogExport::RowsOf(pModel));
    }

    static QByteArray Read(const QString& strPath)
    {
        // A file that cannot be opened reads as empty, so a missing export shows up as a failed
        // content check.
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The blank in the name puts a space into the paths under test. The directory goes with the
    // fixture.
    QTemporaryDir m_dir{QDir::tempPath() + "/vx export XXXXXX"};
};

TEST_F(DeviceLogExport, PathsGetTheirExtension)
{
    struct Case
    {
        const char* chosen;
        const char* path;
    };
    // A lower-case .xml anywhere in the path is enough to leave it alone, even in a directory
    // name; dev1.XML does not count and becomes dev1.XML.xml.
    const Case cases[] = {
        {"/home/op/logs/dev1", "/home/op/logs/dev1.xml"},
        {"/home/op/logs/dev1.XML", "/home/op/logs/dev1.XML.xml"},
        {"/home/op/logs.xml/dev1", "/home/op/logs.xml/dev1"},
        {"/home/op/dev1.xml", "/home/op/dev1.xml"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.path), RemoteLogExport::ExportPath(QString::fromUtf8(c.chosen)))
            << c.chosen;
}

TEST_F(DeviceLogExport, OneRowGivesNineTextElements)
{
    QStandardItemModel model;
    AddRow(model, Row(1, "a < b & c"));
    const QString strPath = Path("one row.xml");
    ASSERT_EQ(1, Export(strPath, &model));
    const QByteArray bytes = Read(strPath);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The raw bytes are checked because the parser below turns the escapes back into characters.
    EXPECT_TRUE(bytes.contains("a &lt; b &amp; c"));
    QXmlStreamReader reader(bytes);
    QStringList lstPath;
    QStringList lstCells;
    while (!reader.atEnd())
    {
        // The first four start elements are the containers. From the fifth on, readElementText
        // consumes the element up to its end tag, so the next start element is the next column. A
        // nested element would raise a reader error.
        if (reader.readNext() == QXmlStreamReader::StartElement)
        {
            lstPath << reader.name().toString();
            if (lstPath.size() > 4)
                lstCells << reader.readElementText();
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(QStringList({"LogTypes", "RemoteLog", "Logs", "Log"}), lstPath.mid(0, 4));
    ASSERT_EQ(9, lstCells.size());
    EXPECT_EQ(Row(1, "a < b & c"), lstCells);
    // The column names follow the four containers, so Description, with i = 8, is at index 12.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(QString::fromUtf8(kColumns[i]), lstPath.at(4 + i));
    const LogFileContent content = ReadLogFile(bytes);
    EXPECT_EQ(LogFileContent::RemoteLog, content.eKind);
}

TEST_F(DeviceLogExport, NoRowsGiveAnEmptyRemoteLog)
{
    QStandardItemModel model(0, 9);
    const QString strPath = Path("empty.xml");
    ASSERT_EQ(1, Export(strPath, &model));
    const QByteArray bytes = Read(strPath);
    EXPECT_TRUE(bytes.contains("<RemoteLog/>"));
    // Neither LogTypes nor RemoteLog contains this word, so it can only come from the inner
    // container.
    EXPECT_FALSE(bytes.contains("Logs"));
}

TEST_F(DeviceLogExport, ControlCharactersBecomeBlanksAndTheFileIsWritten)
{
    QStandardItemModel model;
    // XML 1.0 does not allow U+0001 even as a character reference; written unchanged, it would
    // make the reader fail.
    AddRow(model, Row(1, QString("bad") + QChar(0x0001) + "text"));
    const QString strPath = Path("control.xml");
    ASSERT_EQ(1, Export(strPath, &model));
    QXmlStreamReader reader(Read(strPath));
    QString strDescription;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("Description"))
            strDescription = reader.readElementText();
    EXPECT_FALSE(reader.hasError());
    EXPECT_EQ("bad text", strDescription);
}

TEST_F(DeviceLogExport, AnExistingFileIsReplacedAndAFailureLeavesItAlone)
{
    const QString strPath = Path("old.xml");
    {
        // The inner scope closes the file, and so flushes it, before the export replaces it.
        QFile old(strPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    QStandardItemModel model;
    AddRow(model, Row(1, "new"));
    ASSERT_EQ(1, Export(strPath, &model));
    EXPECT_TRUE(Read(strPath).contains("<Description>new</Description>"));
    // Of the four masked bits only the two of the owner may be set: group and others cannot read
    // the log.
    EXPECT_EQ(QFile::ReadOwner | QFile::WriteOwner,
              QFile::permissions(strPath) &
                  (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    // A folder that does not exist, or a folder in place of the file: 0, and nothing is left behind.
    EXPECT_EQ(0, Export(Path("missing/dev1.xml"), &model));
    EXPECT_FALSE(QFile::exists(Path("missing/dev1.xml")));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.xml"));
    EXPECT_EQ(0, Export(Path("folder.xml"), &model));
}

TEST_F(DeviceLogExport, TheRowsAreTakenWhenTheExportIsSetUp)
{
    QStandardItemModel model;
    AddRow(model, Row(1, "taken"));
    const QString strPath = Path("copy.xml");
    QList<LogFileRow> lstRows = RemoteLogExport::RowsOf(&model);
    // setItem replaces the old item, so the rows must hold the texts themselves and not refer to
    // the model.
    model.setItem(0, 8, new QStandardItem("changed"));
    AddRow(model, Row(2, "added"));
    ASSERT_EQ(1, Run(strPath, std::move(lstRows)));
    const QByteArray bytes = Read(strPath);
    EXPECT_TRUE(bytes.contains("taken"));
    EXPECT_FALSE(bytes.contains("changed"));
    EXPECT_FALSE(bytes.contains("added"));
}

} // namespace
