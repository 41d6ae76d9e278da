#include "LogFileFormat.h"

#include <QDomDocument>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace
{

const char* const kLocalTags[kLocalLogColumns] = {"ID",         "OperationTime", "Contents", "UserName",
                                                  "ServerName", "ChannelName",   "Action",   "Notation"};
const char* const kRemoteTags[kRemoteLogColumns] = {"ID",
                                                    "OperationTime",
                                                    "MajorType",
                                                    "MinorType",
                                                    "RemoteOperator",
                                                    "LocalOperator",
                                                    "RemoteHostAddress",
                                                    "ChannelName",
                                                    "Description"};
const char* const kLogTypeTags[] = {"AlarmLog", "OperationLog", "SystemLog"};
// The only attachments a local log row shows.
const char* const kPictures[] = {":images/MainView/Preview/snapshot.png", ":/images/MenuBar/Video.png"};

QString Text(const LogFileRow& row, int iColumn)
{
    return iColumn < row.lstTexts.size() ? row.lstTexts.at(iColumn) : QString();
}

LogFileContent::Kind ScanKind(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
    {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("RemoteLog"))
            return LogFileContent::RemoteLog;
        if (name == QLatin1String("AlarmLog") || name == QLatin1String("OperationLog") ||
            name == QLatin1String("SystemLog"))
            return LogFileContent::LocalLog;
    }
    return LogFileContent::NoLogFile;
}

quint32 ReadKey(const QDomElement& element, const char* pszName)
{
    bool bOk = false;
    const quint32 uKey = element.attribute(pszName).toUInt(&bOk);
    return bOk ? uKey : 0;
}

// One row per Log child; cells by element name, other elements ignored.
void ReadLogs(const QDomElement& logs, bool bLocal, QList<LogFileRow>& lstRows)
{
    const int iColumns = bLocal ? kLocalLogColumns : kRemoteLogColumns;
    const char* const* tags = bLocal ? kLocalTags : kRemoteTags;
    for (QDomElement log = logs.firstChildElement("Log"); !log.isNull(); log = log.nextSiblingElement("Log"))
    {
        if (lstRows.size() >= kMaxLogFileRows)
            return;
        LogFileRow row;
        for (int i = 0; i < iColumns; ++i)
            row.lstTexts << QString();
        for (QDomElement cell = log.firstChildElement(); !cell.isNull(); cell = cell.nextSiblingElement())
        {
            for (int i = 0; i < iColumns; ++i)
            {
                if (cell.tagName() != QLatin1String(tags[i]))
                    continue;
                if (bLocal && i == kLocalLogActionColumn)
                {
                    row.uClipLSH = ReadKey(cell, "ClipFileLsh");
                    row.uCaptureLSH = ReadKey(cell, "CaptureLsh");
                    const QString strPixmap = cell.attribute("Pixmap");
                    for (const char* pszPicture : kPictures)
                    {
                        if (strPixmap == QLatin1String(pszPicture))
                            row.strPixmap = strPixmap;
                    }
                }
                else
                {
                    row.lstTexts[i] = cell.text();
                }
            }
        }
        lstRows << row;
    }
}

} // namespace

bool WriteLocalLogFile(const QString& strPath, int iLogType, const QList<LogFileRow>& lstRows)
{
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument("1.0");
    writer.writeStartElement("LogTypes");
    for (int iType = 0; iType < 3; ++iType)
    {
        writer.writeStartElement(kLogTypeTags[iType]);
        if (iType == iLogType && !lstRows.isEmpty())
        {
            writer.writeStartElement("Logs");
            for (const LogFileRow& row : lstRows)
            {
                writer.writeStartElement("Log");
                for (int i = 0; i < kLocalLogColumns; ++i)
                {
                    if (i != kLocalLogActionColumn)
                    {
                        writer.writeTextElement(kLocalTags[i], Text(row, i));
                        continue;
                    }
                    writer.writeEmptyElement(kLocalTags[i]);
                    const bool bAttachment = !row.strPixmap.isEmpty();
                    writer.writeAttribute("ClipFileLsh",
                                          bAttachment ? QString::number(row.uClipLSH) : QString());
                    writer.writeAttribute("CaptureLsh",
                                          bAttachment ? QString::number(row.uCaptureLSH) : QString());
                    writer.writeAttribute("Pixmap", row.strPixmap);
                }
                writer.writeEndElement();
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return !writer.hasError() && file.commit();
}

LogFileContent ReadLogFile(const QByteArray& bytes)
{
    LogFileContent content;
    if (bytes.size() > kMaxLogFileBytes)
        return content;
    content.eKind = ScanKind(bytes);
    if (content.eKind == LogFileContent::NoLogFile)
        return content;
    QDomDocument document;
    QString strMessage;
    int iLine = 0;
    int iColumn = 0;
    if (!document.setContent(bytes, false, &strMessage, &iLine, &iColumn))
    {
        content.strError = QString("Error: setContent error at line %1, Column %2: %3")
                               .arg(iLine)
                               .arg(iColumn)
                               .arg(strMessage);
        return content;
    }
    content.bWellFormed = true;
    const bool bLocal = content.eKind == LogFileContent::LocalLog;
    // Down the first children; for a local file the first log type element with content is taken.
    QDomNode node = document.documentElement().firstChild();
    while (!node.isNull())
    {
        if (bLocal && node.nodeName() == QLatin1String("AlarmLog"))
        {
            for (int i = 0; i < 4 && !node.isNull() && !node.hasChildNodes(); ++i)
                node = node.nextSibling();
            if (node.isNull())
                break;
        }
        if (node.nodeName() == QLatin1String("Logs") && node.isElement())
        {
            ReadLogs(node.toElement(), bLocal, content.lstRows);
            content.bAlarmLog = node.parentNode().nodeName() == QLatin1String("AlarmLog");
        }
        node = node.firstChild();
    }
    return content;
}
