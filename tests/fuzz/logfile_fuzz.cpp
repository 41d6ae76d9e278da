// Reads arbitrary bytes as a saved log file. What is read must keep the reader's bounds (row limit,
// only the two known attachment icons, no rows without a well-formed marker file), must be what a
// whole-document reading of the file finds (the streaming reader keeps only the parts it needs), and
// the rows of a local log file must survive a backup written from them and read again.
#include "Shell/LogFileFormat.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{

// The reason goes to stderr before the abort, so that a crash report shows which rule broke.
void Fail(const char* pszWhat)
{
    std::fprintf(stderr, "log file reader: %s\n", pszWhat);
    std::abort();
}

// The reader drops text nodes of blanks alone, as the file format has always been read.
QString Comparable(const QString& strText)
{
    // Only text that is blank throughout becomes empty: three spaces equal an empty cell, but " a
    // " still differs from "a".
    return strText.trimmed().isEmpty() ? QString() : strText;
}

void CheckBounds(const LogFileContent& content)
{
    if (content.lstRows.size() > kMaxLogFileRows)
        Fail("more rows than the limit");
    // A file that breaks off after some good rows must give none of them, not the part read so
    // far.
    if (!content.lstRows.isEmpty() && (content.eKind == LogFileContent::NoLogFile || !content.bWellFormed))
        Fail("rows from a file that is no well-formed log file");
    // The remote width also applies to NoLogFile, but the check above has already ruled out rows
    // there.
    const int iColumns = content.eKind == LogFileContent::LocalLog ? kLocalLogColumns : kRemoteLogColumns;
    for (const LogFileRow& row : content.lstRows)
    {
        if (row.lstTexts.size() != iColumns)
            Fail("a row with the wrong number of cells");
        if (!row.strPixmap.isEmpty() && row.strPixmap != QLatin1String(kLogPictures[0]) &&
            row.strPixmap != QLatin1String(kLogPictures[1]))
            Fail("an attachment other than the two icons");
    }
}

// The rows as a whole document read them: down the first children, past empty log type elements.
QList<LogFileRow> DocumentRows(const QByteArray& bytes, bool bLocal, bool& bWellFormed, bool& bAlarmLog)
{
    QList<LogFileRow> lstRows;
    QDomDocument document;
    // Namespace processing is off, so names compare as written in the file, prefix included.
    bWellFormed = document.setContent(bytes, false);
    bAlarmLog = false;
    if (!bWellFormed)
        return lstRows;
    const int iColumns = bLocal ? kLocalLogColumns : kRemoteLogColumns;
    // The name of the root element is not looked at; the search starts at its first child.
    QDomNode node = document.documentElement().firstChild();
    while (!node.isNull())
    {
        if (bLocal && node.nodeName() == QLatin1String("AlarmLog"))
        {
            // Steps over childless siblings, at most four, starting with the AlarmLog element
            // itself. With an empty AlarmLog followed by a filled sibling, one step lands on that
            // sibling, whatever its name. After four steps the node reached is taken even if it is
            // empty.
            for (int i = 0; i < 4 && !node.isNull() && !node.hasChildNodes(); ++i)
                node = node.nextSibling();
            if (node.isNull())
                break;
        }
        // The element test matters because a processing instruction can carry the same node name.
        if (node.nodeName() == QLatin1String("Logs") && node.isElement())
        {
            for (QDomElement log = node.firstChildElement("Log"); !log.isNull();
                 log = log.nextSiblingElement("Log"))
            {
                // Every cell exists from the start, so a row keeps its full width when the file
                // leaves some out. Cells are placed by tag and not by position; unknown tags are
                // dropped, and for a repeated text tag the last one wins.
                LogFileRow row;
                for (int i = 0; i < iColumns; ++i)
                    row.lstTexts << QString();
                for (QDomElement cell = log.firstChildElement(); !cell.isNull();
                     cell = cell.nextSiblingElement())
                {
                    for (int i = 0; i < iColumns; ++i)
                    {
                        if (cell.tagName() != QLatin1String(bLocal ? kLocalLogTags[i] : kRemoteLogTags[i]))
                            continue;
                        // The action cell of a local log gives only its attributes; its text is
                        // not taken, so that column stays empty in lstTexts.
                        if (bLocal && i == kLocalLogActionColumn)
                        {
                            bool bOk = false;
                            // A missing or non-numeric key reads as 0.
                            row.uClipLSH = cell.attribute("ClipFileLsh").toUInt(&bOk);
                            row.uClipLSH = bOk ? row.uClipLSH : 0;
                            row.uCaptureLSH = cell.attribute("CaptureLsh").toUInt(&bOk);
                            row.uCaptureLSH = bOk ? row.uCaptureLSH : 0;
                            const QString strPixmap = cell.attribute("Pixmap");
                            // Only a name equal to one of the known pictures is taken over; any
                            // other leaves strPixmap as it was, which is empty unless an earlier
                            // action cell of the same row set it.
                            for (const char* pszPicture : kLogPictures)
                                row.strPixmap =
                                    strPixmap == QLatin1String(pszPicture) ? strPixmap : row.strPixmap;
                        }
                        else
                        {
                            row.lstTexts[i] = cell.text();
                        }
                    }
                }
                lstRows << row;
            }
            // The notation is judged by the direct parent of Logs, since the walk may have moved
            // from AlarmLog to a sibling.
            bAlarmLog = node.parentNode().nodeName() == QLatin1String("AlarmLog");
        }
        // Only the first child is followed, so a Logs element that comes second under its parent
        // is not found, except past the empty elements skipped above. Each turn goes one level
        // deeper, which ends the loop.
        node = node.firstChild();
    }
    return lstRows;
}

void CheckAgainstDocument(const QByteArray& bytes, const LogFileContent& content)
{
    if (content.eKind == LogFileContent::NoLogFile)
        return;
    bool bWellFormed = false;
    bool bAlarmLog = false;
    const QList<LogFileRow> lstRows =
        DocumentRows(bytes, content.eKind == LogFileContent::LocalLog, bWellFormed, bAlarmLog);
    if (bWellFormed != content.bWellFormed)
        Fail("the well-formed verdict differs from a whole-document reading");
    // Compared only when rows were found: without a Logs element DocumentRows leaves its flag
    // false whatever the file holds.
    if (!lstRows.isEmpty() && bAlarmLog != content.bAlarmLog)
        Fail("the notation verdict differs from a whole-document reading");
    // Equal counts are settled first, as the loop below indexes both lists with the same r.
    if (lstRows.size() != content.lstRows.size())
    {
        std::fprintf(stderr, "%d rows, a whole-document reading finds %d\n",
                     static_cast<int>(content.lstRows.size()), static_cast<int>(lstRows.size()));
        Fail("the rows differ from a whole-document reading");
    }
    for (int r = 0; r < lstRows.size(); ++r)
    {
        const LogFileRow& mine = content.lstRows.at(r);
        const LogFileRow& whole = lstRows.at(r);
        if (mine.lstTexts != whole.lstTexts || mine.strPixmap != whole.strPixmap ||
            mine.uClipLSH != whole.uClipLSH || mine.uCaptureLSH != whole.uCaptureLSH)
        {
            std::fprintf(stderr, "row %d: [%s] against [%s]\n", r,
                         mine.lstTexts.join('|').toUtf8().constData(),
                         whole.lstTexts.join('|').toUtf8().constData());
            Fail("a row differs from a whole-document reading");
        }
    }
}

void CheckRoundTrip(const LogFileContent& content)
{
    // The process id keeps fuzzers running side by side off each other's file; within one process
    // each input reuses the same path.
    static const QString s_strPath =
        QDir::tempPath() + "/vx_logfile_fuzz_" + QString::number(::getpid()) + ".xml";
    // Type 0 stands for the AlarmLog notation and 1 for the other; the reading further down must
    // give the same flag back.
    const int iLogType = content.bAlarmLog ? 0 : 1;
    if (!WriteLocalLogFile(s_strPath, iLogType, content.lstRows))
        return; // text the XML writer cannot hold is refused as a whole, not written in part
    QFile file(s_strPath);
    if (!file.open(QIODevice::ReadOnly))
        Fail("the backup cannot be opened");
    const LogFileContent again = ReadLogFile(file.readAll());
    file.close();
    // Removed before the comparisons, because Fail aborts and would leave the file behind.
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
            // Both sides pass through Comparable, since a cell of blanks alone may come back empty
            // without counting as a loss.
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
        // The keys have to survive only together with an icon; in a row without one they may
        // change.
        if (!before.strPixmap.isEmpty() &&
            (before.uClipLSH != after.uClipLSH || before.uCaptureLSH != after.uCaptureLSH))
            Fail("the backup changed an attachment's keys");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // Inputs above 262144 bytes are skipped before any parsing, which bounds the work per run;
    // DocumentRows sets no row limit of its own.
    if (nSize > 256 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(pData), static_cast<qsizetype>(nSize));
    const LogFileContent content = ReadLogFile(bytes);
    // The bounds come first because the later checks lean on them: CheckRoundTrip reads
    // kLocalLogColumns cells of each row by index.
    CheckBounds(content);
    CheckAgainstDocument(bytes, content);
    // Remote logs are left out, as the backup is written in the local format with the local
    // columns.
    if (content.eKind == LogFileContent::LocalLog && !content.lstRows.isEmpty())
        CheckRoundTrip(content);
    return 0;
}
