/*
 * Checks the XML form of log files by writing rows to a temporary folder and reading them back,
 * and by feeding the reader documents written by hand. The writer takes a log type (0 alarm, 1
 * operation, 2 system) and rows, and reports failure through its return value. The reader works on
 * bytes and returns the kind of document, whether it was well formed, and the rows. The last test
 * starts from a table model, following the path a backup takes from table to copied rows to file.
 */
#include "Pages/Panel/CLocalLogWidget.h"
#include "Public/HandOff.h"
#include "Public/Table/ItemRoles.h"
#include "Shell/LogFileFormat.h"

#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// The texts are the eight cells in column order, with the seventh left empty because the action
// column is described by the pixmap and the keys. A key of 4294967295 means no file, so a row
// without an attachment needs only its texts.
LogFileRow Row(const QStringList& lstTexts, const QString& strPixmap = {}, quint32 uClip = 4294967295u,
               quint32 uCapture = 4294967295u)
{
    LogFileRow row;
    row.lstTexts = lstTexts;
    row.strPixmap = strPixmap;
    row.uClipLSH = uClip;
    row.uCaptureLSH = uCapture;
    return row;
}

// A failed open is recorded but does not end the test; the caller then goes on with an empty
// array.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class LogFileTest : public ::testing::Test
{
protected:
    QString Path(const QString& strName) const { return m_dir.filePath(strName); }
    // The folder name contains spaces, so each path built from it does too. QTemporaryDir replaces
    // the XXXXXX and deletes the folder with the fixture, which is created anew for each test.
    QTemporaryDir m_dir{QDir::tempPath() + "/log file XXXXXX"};
};

TEST_F(LogFileTest, AlarmBackupHasTheDocumentedLines)
{
    const QString strPath = Path("alarm.xml");
    // Log type 0 places the row in AlarmLog; the other two logs must still appear, as empty
    // elements.
    ASSERT_TRUE(
        WriteLocalLogFile(strPath, 0,
                          {Row({"1", "2014-03-01 10:15:00", "Motion", "admin", "gate", "Camera 01", "", ""},
                               ":images/MainView/Preview/snapshot.png", 4294967295u, 12)}));
    // The final empty entry in the expected list is what split yields after the last newline, so
    // the file has to end with one.
    const QList<QByteArray> lines = ReadAll(strPath).split('\n');
    const QList<QByteArray> expected = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        "<LogTypes>",
        "    <AlarmLog>",
        "        <Logs>",
        "            <Log>",
        "                <ID>1</ID>",
        "                <OperationTime>2014-03-01 10:15:00</OperationTime>",
        "                <Contents>Motion</Contents>",
        "                <UserName>admin</UserName>",
        "                <ServerName>gate</ServerName>",
        "                <ChannelName>Camera 01</ChannelName>",
        R"(                <Action ClipFileLsh="4294967295" CaptureLsh="12" Pixmap=":images/MainView/Preview/snapshot.png"/>)",
        "                <Notation></Notation>",
        "            </Log>",
        "        </Logs>",
        "    </AlarmLog>",
        "    <OperationLog/>",
        "    <SystemLog/>",
        "</LogTypes>",
        "",
    };
    EXPECT_EQ(expected, lines);
    // The owner may read and write, while group and others may not read. Permission bits outside
    // the mask are not compared.
    EXPECT_EQ(QFileDevice::ReadOwner | QFileDevice::WriteOwner,
              QFile(strPath).permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The bytes are read back to show that the reader accepts the writer's form and recovers which
    // log was filled. The key 4294967295 survives as it is, so a row with only a snapshot can
    // still be told from one with a clip.
    const LogFileContent content = ReadLogFile(ReadAll(strPath));
    EXPECT_EQ(LogFileContent::LocalLog, content.eKind);
    EXPECT_TRUE(content.bAlarmLog);
    ASSERT_EQ(1, content.lstRows.size());
    EXPECT_EQ(12u, content.lstRows[0].uCaptureLSH);
    EXPECT_EQ(4294967295u, content.lstRows[0].uClipLSH);
}

TEST_F(LogFileTest, OperationBackupRoundTripsMarkupCharacters)
{
    const QString strPath = Path("operation.xml");
    // Markup characters are spread over several cells, since each cell has to be escaped by
    // itself.
    const QStringList texts = {"1", "2014-03-01 10:15:00", "a & b <c> d", "u<s>er", "s&rv", "ch>", "", ""};
    ASSERT_TRUE(WriteLocalLogFile(strPath, 1,
                                  {Row(texts), Row({"2", "2014-03-01 10:16:00", "clip", "", "", "", "", ""},
                                                   ":/images/MenuBar/Video.png", 3, 4)}));
    const QByteArray bytes = ReadAll(strPath);
    EXPECT_TRUE(bytes.contains("    <AlarmLog/>\n    <OperationLog>\n"));
    // An unescaped & or < in a cell would be taken as markup and break the document.
    EXPECT_TRUE(bytes.contains("a &amp; b &lt;c&gt; d"));
    // A row without an attachment has three empty attributes.
    EXPECT_TRUE(bytes.contains(R"(<Action ClipFileLsh="" CaptureLsh="" Pixmap=""/>)"));
    const LogFileContent content = ReadLogFile(bytes);
    EXPECT_EQ(LogFileContent::LocalLog, content.eKind);
    EXPECT_FALSE(content.bAlarmLog);
    ASSERT_EQ(2, content.lstRows.size());
    QStringList readTexts = content.lstRows[0].lstTexts;
    // All eight cells are compared, the two empty ones included, so an empty cell must come back
    // as an entry and not shorten the list.
    EXPECT_EQ(texts, readTexts);
    EXPECT_TRUE(content.lstRows[0].strPixmap.isEmpty());
    EXPECT_EQ(":/images/MenuBar/Video.png", content.lstRows[1].strPixmap);
    EXPECT_EQ(3u, content.lstRows[1].uClipLSH);

    // An empty table leaves every log element empty.
    ASSERT_TRUE(WriteLocalLogFile(strPath, 2, {}));
    // Type 2 with no rows gives the same three empty elements, so an empty system log does not
    // show its type.
    EXPECT_TRUE(ReadAll(strPath).contains("    <AlarmLog/>\n    <OperationLog/>\n    <SystemLog/>\n"));
}

TEST_F(LogFileTest, ReaderAcceptsDeviceLogsAndRefusesOtherFiles)
{
    // Cells are placed by element name, not by order: MajorType stands before ID here, yet ID goes
    // to column 0 and MajorType to column 2. The unknown Extra element and the CRLF line end do
    // not stop the row from being read.
    const LogFileContent device = ReadLogFile(
        "<LogTypes>\r\n<RemoteLog><Logs><Log><MajorType>Alarm</MajorType><ID>7</ID><Extra>x</Extra></Log>"
        "<Log><Description>d</Description></Log></Logs></RemoteLog></LogTypes>");
    EXPECT_EQ(LogFileContent::RemoteLog, device.eKind);
    ASSERT_EQ(2, device.lstRows.size());
    EXPECT_EQ("7", device.lstRows[0].lstTexts[0]);
    EXPECT_EQ("Alarm", device.lstRows[0].lstTexts[2]);
    // This entry has only a Description, and it still lands in column 8, so missing elements do
    // not shift the others.
    EXPECT_EQ("d", device.lstRows[1].lstTexts[8]);

    // A RemoteLog without entries is a valid log with no rows, which is different from a document
    // that is no log at all.
    const LogFileContent empty = ReadLogFile("<LogTypes><RemoteLog/></LogTypes>");
    EXPECT_EQ(LogFileContent::RemoteLog, empty.eKind);
    EXPECT_TRUE(empty.bWellFormed);
    EXPECT_TRUE(empty.lstRows.isEmpty());

    // A Logs element under another root does not make a log file.
    EXPECT_EQ(LogFileContent::NoLogFile, ReadLogFile("<Setup><Logs/></Setup>").eKind);
    EXPECT_EQ(LogFileContent::NoLogFile, ReadLogFile("not xml at all").eKind);
    // The text ends inside an entry. The kind is already known by then and is reported along with
    // the error, but the unfinished entry is not handed out as a row.
    const LogFileContent broken = ReadLogFile("<LogTypes><AlarmLog><Logs><Log>");
    EXPECT_EQ(LogFileContent::LocalLog, broken.eKind);
    EXPECT_FALSE(broken.bWellFormed);
    EXPECT_TRUE(broken.strError.startsWith("Error: setContent error at line "));
    EXPECT_TRUE(broken.lstRows.isEmpty());

    // Only the two attachment icons are taken; any other path is no attachment.
    const LogFileContent other =
        ReadLogFile(R"(<LogTypes><AlarmLog/><OperationLog><Logs><Log><Action ClipFileLsh="1" CaptureLsh="x" )"
                    R"(Pixmap="/dev/zero"/></Log></Logs></OperationLog><SystemLog/></LogTypes>)");
    ASSERT_EQ(1, other.lstRows.size());
    EXPECT_TRUE(other.lstRows[0].strPixmap.isEmpty());
    // The attribute value x is not a number, and the key becomes 0.
    EXPECT_EQ(0u, other.lstRows[0].uCaptureLSH);

    // One byte over the limit is the shortest input that is too long.
    EXPECT_EQ(LogFileContent::NoLogFile, ReadLogFile(QByteArray(kMaxLogFileBytes + 1, ' ')).eKind);

    // A cell holding markup keeps all of its text; the rows and cells inside it are not read as rows.
    const LogFileContent nested = ReadLogFile(
        "<LogTypes><AlarmLog/><OperationLog><Logs><Log><ID>1</ID><Contents>Re<Logs><Log><ID>2</ID>"
        "<UserName>x</UserName></Log></Logs>cord</Contents><UserName>admin</UserName></Log></Logs>"
        "</OperationLog><SystemLog/></LogTypes>");
    // The inner ID 2 and user name x count only as text of the outer Contents: Re, 2, x and cord
    // join to Re2xcord. The outer ID stays 1 and no second row appears.
    ASSERT_EQ(1, nested.lstRows.size());
    EXPECT_EQ("1", nested.lstRows[0].lstTexts[0]);
    EXPECT_TRUE(nested.lstRows[0].lstTexts.contains("Re2xcord"));
    EXPECT_TRUE(nested.lstRows[0].lstTexts.contains("admin"));

    // Rows past the limit are dropped; the file is still read to its end.
    QByteArray many = "<LogTypes><OperationLog><Logs>";
    // The loop includes its upper bound, which makes one row more than the limit. IDs start at 1,
    // so the last row kept has an ID equal to the limit.
    for (int i = 0; i <= kMaxLogFileRows; ++i)
        many += "<Log><ID>" + QByteArray::number(i + 1) + "</ID></Log>";
    const LogFileContent capped = ReadLogFile(many + "</Logs></OperationLog></LogTypes>");
    EXPECT_TRUE(capped.bWellFormed);
    ASSERT_EQ(kMaxLogFileRows, capped.lstRows.size());
    EXPECT_EQ(QString::number(kMaxLogFileRows), capped.lstRows.last().lstTexts[0]);
    // Here the closing LogTypes is left out, an error that lies behind the row limit. It is
    // reported only if the reader goes on parsing after it has stopped keeping rows.
    EXPECT_FALSE(ReadLogFile(many + "</Logs></OperationLog>").bWellFormed);
}

TEST_F(LogFileTest, TheBackupCopiesTheTableAndAFailedWriteSaysSo)
{
    QStandardItemModel model(1, kLocalLogColumns);
    model.setData(model.index(0, 2), "content");
    // The attachment is held in item roles of the action column and not as cell text, so the copy
    // has to read those roles as well.
    model.setData(model.index(0, kLocalLogActionColumn), ":images/MainView/Preview/snapshot.png",
                  VxRole::PixmapPathRole);
    model.setData(model.index(0, kLocalLogActionColumn), 4294967295u, VxRole::ClipKeyRole);
    model.setData(model.index(0, kLocalLogActionColumn), 12u, VxRole::CaptureKeyRole);
    const QList<LogFileRow> lstRows = CLocalLogWidget::TableRows(&model);
    // The rows were copied: the table may change while the file is written.
    model.setData(model.index(0, 2), "changed");
    EXPECT_TRUE(WriteLocalLogFile(Path("table.xml"), 0, lstRows));
    const LogFileContent content = ReadLogFile(ReadAll(Path("table.xml")));
    ASSERT_EQ(1, content.lstRows.size());
    EXPECT_EQ("content", content.lstRows[0].lstTexts[2]);
    EXPECT_EQ(12u, content.lstRows[0].uCaptureLSH);

    // The writer does not create missing folders; it returns false.
    EXPECT_FALSE(WriteLocalLogFile(Path("missing folder/table.xml"), 0, CLocalLogWidget::TableRows(&model)));
}

} // namespace
