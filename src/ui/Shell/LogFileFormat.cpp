#include "LogFileFormat.h"

#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>
#include <vector>

namespace
{

const char* const kLogTypeTags[] = {"AlarmLog", "OperationLog", "SystemLog"};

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

// The part of a file's tree the reader looks at, built while the file streams by: every first child
// on the way down, the siblings next to a log type element, the Log elements of each Logs (up to the
// row limit) and their cells. Nothing else is kept, so a huge file costs little memory. Blank text is
// no node, as the file format has always been read.
class CLogTree
{
public:
    struct Node
    {
        bool bElement = false;
        QString strName;
        // The element's text, all of it, for the cells of a row.
        QString strText;
        // Of an Action cell; a later Action of the row gives new keys, and its icon only when it names one.
        quint32 uClipLSH = 0;
        quint32 uCaptureLSH = 0;
        QString strPixmap;
        int iParent = -1;
        int iFirstChild = -1;
        int iNextSibling = -1;
        // Child nodes the file holds, stored or not.
        int iChildren = 0;
    };

    // False when the file is not well-formed, with the parser's words in strError.
    bool Read(const QByteArray& bytes, QString& strError);

    const Node& At(int iNode) const { return m_vecNodes[static_cast<size_t>(iNode)]; }
    int Root() const { return m_iRoot; }

private:
    // Nodes before the path goes on or the log type element's siblings end.
    static constexpr int kKeptChildren = 5;

    int Add(int iParent, bool bElement, const QString& strName);
    // The stored child element of that name; -1 for none.
    int FindChild(int iParent, const QString& strName) const;
    static bool IsCellName(const QString& strName);
    static void ReadAction(const QXmlStreamAttributes& attributes, Node& cell);

    std::vector<Node> m_vecNodes;
    std::vector<int> m_vecLastChild;
    int m_iRoot = -1;
    int m_iLogs = 0;
};

bool CLogTree::Read(const QByteArray& bytes, QString& strError)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    // Per open element: its stored node or -1, and the stored cell its text goes to or -1.
    std::vector<std::pair<int, int>> vecOpen;
    while (!reader.atEnd())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const int iParent = vecOpen.empty() ? -1 : vecOpen.back().first;
        const int iCell = vecOpen.empty() ? -1 : vecOpen.back().second;
        switch (token)
        {
        case QXmlStreamReader::StartElement:
        {
            const QString strName = reader.qualifiedName().toString();
            int iNode = -1;
            int iTextTo = iCell;
            if (vecOpen.empty())
            {
                iNode = m_iRoot = Add(-1, true, strName);
            }
            else if (iParent != -1)
            {
                const Node& parent = At(iParent);
                // Inside a cell everything is that cell's text, as a whole-document reading takes it:
                // elements there are no rows and no cells of their own.
                const bool bInCell = iCell != -1;
                const bool bRow =
                    !bInCell && parent.strName == QLatin1String("Logs") && strName == QLatin1String("Log");
                const bool bCell = !bInCell && parent.strName == QLatin1String("Log") &&
                                   parent.iParent != -1 &&
                                   At(parent.iParent).strName == QLatin1String("Logs") && IsCellName(strName);
                // The last cell of a name is the one read: an earlier one of that name is reused.
                const int iEarlier = bCell ? FindChild(iParent, strName) : -1;
                if (iEarlier != -1)
                {
                    ++m_vecNodes[static_cast<size_t>(iParent)].iChildren;
                    iNode = iEarlier;
                }
                else if ((bRow && m_iLogs < kMaxLogFileRows) || bCell || parent.iChildren < kKeptChildren)
                {
                    iNode = Add(iParent, true, strName);
                    m_iLogs += bRow ? 1 : 0;
                }
                else
                {
                    ++m_vecNodes[static_cast<size_t>(iParent)].iChildren;
                }
                if (bCell)
                {
                    Node& cell = m_vecNodes[static_cast<size_t>(iNode)];
                    cell.strText.clear();
                    if (strName == QLatin1String("Action"))
                        ReadAction(reader.attributes(), cell);
                    iTextTo = iNode;
                }
            }
            vecOpen.emplace_back(iNode, iTextTo);
            break;
        }
        case QXmlStreamReader::EndElement:
            vecOpen.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isWhitespace())
                break;
            if (iCell != -1)
                m_vecNodes[static_cast<size_t>(iCell)].strText += reader.text();
            [[fallthrough]];
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (iParent != -1 && At(iParent).iChildren < kKeptChildren)
                Add(iParent, false, QString());
            else if (iParent != -1)
                ++m_vecNodes[static_cast<size_t>(iParent)].iChildren;
            break;
        default:
            break;
        }
    }
    if (!reader.hasError())
        return true;
    strError = QString("Error: setContent error at line %1, Column %2: %3")
                   .arg(reader.lineNumber())
                   .arg(reader.columnNumber())
                   .arg(reader.errorString());
    return false;
}

int CLogTree::Add(int iParent, bool bElement, const QString& strName)
{
    const int iNode = static_cast<int>(m_vecNodes.size());
    Node node;
    node.bElement = bElement;
    node.strName = strName;
    node.iParent = iParent;
    m_vecNodes.push_back(std::move(node));
    m_vecLastChild.push_back(-1);
    if (iParent != -1)
    {
        Node& parent = m_vecNodes[static_cast<size_t>(iParent)];
        const int iLast = m_vecLastChild[static_cast<size_t>(iParent)];
        if (iLast == -1)
            parent.iFirstChild = iNode;
        else
            m_vecNodes[static_cast<size_t>(iLast)].iNextSibling = iNode;
        m_vecLastChild[static_cast<size_t>(iParent)] = iNode;
        ++parent.iChildren;
    }
    return iNode;
}

int CLogTree::FindChild(int iParent, const QString& strName) const
{
    for (int iChild = At(iParent).iFirstChild; iChild != -1; iChild = At(iChild).iNextSibling)
    {
        if (At(iChild).bElement && At(iChild).strName == strName)
            return iChild;
    }
    return -1;
}

bool CLogTree::IsCellName(const QString& strName)
{
    for (const char* pszTag : kLocalLogTags)
    {
        if (strName == QLatin1String(pszTag))
            return true;
    }
    for (const char* pszTag : kRemoteLogTags)
    {
        if (strName == QLatin1String(pszTag))
            return true;
    }
    return false;
}

quint32 ReadKey(const QXmlStreamAttributes& attributes, const char* pszName)
{
    bool bOk = false;
    const quint32 uKey = attributes.value(QLatin1String(pszName)).toUInt(&bOk);
    return bOk ? uKey : 0;
}

void CLogTree::ReadAction(const QXmlStreamAttributes& attributes, Node& cell)
{
    cell.uClipLSH = ReadKey(attributes, "ClipFileLsh");
    cell.uCaptureLSH = ReadKey(attributes, "CaptureLsh");
    const auto pixmap = attributes.value(QLatin1String("Pixmap"));
    for (const char* pszPicture : kLogPictures)
    {
        if (pixmap == QLatin1String(pszPicture))
            cell.strPixmap = pixmap.toString();
    }
}

// One row per Log child; cells by element name, other elements ignored.
void ReadLogs(const CLogTree& tree, int iLogs, bool bLocal, QList<LogFileRow>& lstRows)
{
    const int iColumns = bLocal ? kLocalLogColumns : kRemoteLogColumns;
    const char* const* tags = bLocal ? kLocalLogTags : kRemoteLogTags;
    for (int iLog = tree.At(iLogs).iFirstChild; iLog != -1; iLog = tree.At(iLog).iNextSibling)
    {
        if (!tree.At(iLog).bElement || tree.At(iLog).strName != QLatin1String("Log"))
            continue;
        if (lstRows.size() >= kMaxLogFileRows)
            return;
        LogFileRow row;
        for (int i = 0; i < iColumns; ++i)
            row.lstTexts << QString();
        for (int iCell = tree.At(iLog).iFirstChild; iCell != -1; iCell = tree.At(iCell).iNextSibling)
        {
            const CLogTree::Node& cell = tree.At(iCell);
            if (!cell.bElement)
                continue;
            for (int i = 0; i < iColumns; ++i)
            {
                if (cell.strName != QLatin1String(tags[i]))
                    continue;
                if (bLocal && i == kLocalLogActionColumn)
                {
                    row.uClipLSH = cell.uClipLSH;
                    row.uCaptureLSH = cell.uCaptureLSH;
                    row.strPixmap = cell.strPixmap;
                }
                else
                {
                    row.lstTexts[i] = cell.strText;
                }
            }
        }
        lstRows << row;
    }
}

} // namespace

namespace
{

void WriteLocalRows(QXmlStreamWriter& writer, const QList<LogFileRow>& lstRows)
{
    writer.writeStartElement("Logs");
    for (const LogFileRow& row : lstRows)
    {
        writer.writeStartElement("Log");
        for (int i = 0; i < kLocalLogColumns; ++i)
        {
            if (i != kLocalLogActionColumn)
            {
                writer.writeTextElement(kLocalLogTags[i], Text(row, i));
                continue;
            }
            writer.writeEmptyElement(kLocalLogTags[i]);
            const bool bAttachment = !row.strPixmap.isEmpty();
            writer.writeAttribute("ClipFileLsh", bAttachment ? QString::number(row.uClipLSH) : QString());
            writer.writeAttribute("CaptureLsh", bAttachment ? QString::number(row.uCaptureLSH) : QString());
            writer.writeAttribute("Pixmap", row.strPixmap);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// Writes a log file with the rows the body writes inside the root; the file appears whole or not at
// all, readable by its owner only.
bool WriteLogFile(const QString& strPath, const std::function<void(QXmlStreamWriter&)>& body)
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
    body(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return !writer.hasError() && file.commit();
}

} // namespace

bool WriteLocalLogFile(const QString& strPath, int iLogType, const QList<LogFileRow>& lstRows)
{
    return WriteLogFile(strPath,
                        [&](QXmlStreamWriter& writer)
                        {
                            for (int iType = 0; iType < 3; ++iType)
                            {
                                writer.writeStartElement(kLogTypeTags[iType]);
                                if (iType == iLogType && !lstRows.isEmpty())
                                    WriteLocalRows(writer, lstRows);
                                writer.writeEndElement();
                            }
                        });
}

namespace
{

// XML 1.0 has no place for most control characters (nor for lone surrogates): a writer that meets one
// fails the whole file, so each becomes a blank.
QString XmlText(const QString& strText)
{
    QString strClean = strText;
    for (qsizetype i = 0; i < strClean.size(); ++i)
    {
        const char16_t c = strClean.at(i).unicode();
        const bool bControl = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        const bool bHigh = QChar::isHighSurrogate(c);
        const bool bPair =
            bHigh && i + 1 < strClean.size() && QChar::isLowSurrogate(strClean.at(i + 1).unicode());
        if (bPair)
        {
            ++i;
            continue;
        }
        if (bControl || bHigh || QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
            strClean[i] = QLatin1Char(' ');
    }
    return strClean;
}

} // namespace

bool WriteRemoteLogFile(const QString& strPath, const QList<LogFileRow>& lstRows)
{
    return WriteLogFile(strPath,
                        [&](QXmlStreamWriter& writer)
                        {
                            writer.writeStartElement("RemoteLog");
                            if (!lstRows.isEmpty())
                            {
                                writer.writeStartElement("Logs");
                                for (const LogFileRow& row : lstRows)
                                {
                                    writer.writeStartElement("Log");
                                    for (int i = 0; i < row.lstTexts.size() && i < kRemoteLogColumns; ++i)
                                        writer.writeTextElement(kRemoteLogTags[i],
                                                                XmlText(row.lstTexts.at(i)));
                                    writer.writeEndElement();
                                }
                                writer.writeEndElement();
                            }
                            writer.writeEndElement();
                        });
}

LogFileContent ReadLogFile(const QByteArray& bytes)
{
    LogFileContent content;
    if (bytes.size() > kMaxLogFileBytes)
        return content;
    content.eKind = ScanKind(bytes);
    if (content.eKind == LogFileContent::NoLogFile)
        return content;
    CLogTree tree;
    if (!tree.Read(bytes, content.strError))
        return content;
    content.bWellFormed = true;
    const bool bLocal = content.eKind == LogFileContent::LocalLog;
    // Down the first children; for a local file the first log type element with content is taken.
    int iNode = tree.At(tree.Root()).iFirstChild;
    while (iNode != -1)
    {
        if (bLocal && tree.At(iNode).strName == QLatin1String("AlarmLog"))
        {
            for (int i = 0; i < 4 && iNode != -1 && tree.At(iNode).iChildren == 0; ++i)
                iNode = tree.At(iNode).iNextSibling;
            if (iNode == -1)
                break;
        }
        const CLogTree::Node& node = tree.At(iNode);
        if (node.bElement && node.strName == QLatin1String("Logs"))
        {
            ReadLogs(tree, iNode, bLocal, content.lstRows);
            content.bAlarmLog = tree.At(node.iParent).strName == QLatin1String("AlarmLog");
        }
        iNode = node.iFirstChild;
    }
    return content;
}
