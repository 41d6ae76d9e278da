// Reads arbitrary bytes as a saved log file. What is read must keep the reader's bounds (row limit,
// only the two known attachment icons, no rows without a well-formed marker file), and the rows of a
// local log file must survive a backup written from them and read again.
#include "Shell/LogFileFormat.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{

void Fail(const char* pszWhat)
{
    std::fprintf(stderr, "log file reader: %s\n", pszWhat);
    std::abort();
}

// The reader drops text nodes of blanks alone, as the file format has always been read.
QString Comparable(const QString& strText)
{
    return strText.trimmed().isEmpty() ? QString() : strText;
}

void CheckBounds(const LogFileContent& content)
{
    if (content.lstRows.size() > kMaxLogFileRows)
        Fail("more rows than the limit");
    if (!content.lstRows.isEmpty() && (content.eKind == LogFileContent::NoLogFile || !content.bWellFormed))
        Fail("rows from a file that is no well-formed log file");
    const int iColumns = content.eKind == LogFileContent::LocalLog ? kLocalLogColumns : kRemoteLogColumns;
    for (const LogFileRow& row : content.lstRows)
    {
        if (row.lstTexts.size() != iColumns)
            Fail("a row with the wrong number of cells");
        if (!row.strPixmap.isEmpty() &&
            row.strPixmap != QLatin1String(":images/MainView/Preview/snapshot.png") &&
            row.strPixmap != QLatin1String(":/images/MenuBar/Video.png"))
            Fail("an attachment other than the two icons");
    }
}

void CheckRoundTrip(const LogFileContent& content)
{
    static const QString s_strPath =
        QDir::tempPath() + "/vx_logfile_fuzz_" + QString::number(::getpid()) + ".xml";
    const int iLogType = content.bAlarmLog ? 0 : 1;
    if (!WriteLocalLogFile(s_strPath, iLogType, content.lstRows))
        return; // text the XML writer cannot hold is refused as a whole, not written in part
    QFile file(s_strPath);
    if (!file.open(QIODevice::ReadOnly))
        Fail("the backup cannot be opened");
    const LogFileContent again = ReadLogFile(file.readAll());
    file.close();
    QFile::remove(s_strPath);
    if (again.eKind != LogFileContent::LocalLog || !again.bWellFormed)
        Fail("the backup is no local log file");
    if (again.bAlarmLog != content.bAlarmLog)
        Fail("the backup changed the log type");
    if (again.lstRows.size() != content.lstRows.size())
        Fail("the backup lost or added rows");
    for (int r = 0; r < content.lstRows.size(); ++r)
    {
        const LogFileRow& before = content.lstRows.at(r);
        const LogFileRow& after = again.lstRows.at(r);
        for (int c = 0; c < kLocalLogColumns; ++c)
        {
            if (Comparable(before.lstTexts.at(c)) != Comparable(after.lstTexts.at(c)))
            {
                std::fprintf(stderr, "row %d column %d: [%s] became [%s]\n", r, c,
                             before.lstTexts.at(c).toUtf8().constData(),
                             after.lstTexts.at(c).toUtf8().constData());
                Fail("the backup changed a text");
            }
        }
        if (before.strPixmap != after.strPixmap)
            Fail("the backup changed an attachment");
        if (!before.strPixmap.isEmpty() &&
            (before.uClipLSH != after.uClipLSH || before.uCaptureLSH != after.uCaptureLSH))
            Fail("the backup changed an attachment's keys");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 256 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(pData), static_cast<qsizetype>(nSize));
    const LogFileContent content = ReadLogFile(bytes);
    CheckBounds(content);
    if (content.eKind == LogFileContent::LocalLog && !content.lstRows.isEmpty())
        CheckRoundTrip(content);
    return 0;
}
