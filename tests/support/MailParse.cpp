/*
 * Turns the raw bytes of a mail into headers, text and attachments that a test can compare.
 * ParseMail splits the message at its first empty line and, if the Content-Type names a boundary,
 * cuts the body into parts that are split the same way. Each part is then decoded by its own
 * transfer encoding and filed as attachment or text. No step reports an error: a missing header,
 * parameter or encoding gives an empty or unchanged value.
 */
#include "MailParse.h"

#include <QRegularExpression>

namespace
{

struct Part
{
    QList<QByteArray> headerLines;
    // Still in its transfer encoding; Decode gives the content.
    QByteArray body;
};

// A line that starts with a space or tab joins the line before it. The line break stays inside the
// joined value, so a caller that wants one line must remove it.
QList<QByteArray> Unfold(const QByteArray& head)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : head.split('\n'))
    {
        QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        if ((l.startsWith(' ') || l.startsWith('\t')) && !lines.isEmpty())
            lines.last() += "\r\n" + l;
        else if (!l.isEmpty())
            lines.append(l);
    }
    return lines;
}

// Names compare without case, and the first match wins when a header is repeated.
QByteArray HeaderOf(const QList<QByteArray>& lines, const QByteArray& name)
{
    for (const QByteArray& line : lines)
    {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

Part SplitPart(const QByteArray& whole)
{
    // Without an empty line the whole input counts as headers and the body is empty.
    const qsizetype end = whole.indexOf("\r\n\r\n");
    if (end < 0)
        return {Unfold(whole), {}};
    return {Unfold(whole.left(end)), whole.mid(end + 4)};
}

// The name goes into the pattern as it is, so a caller must escape special characters in it.
// Latin-1 maps each byte to one character and back, which keeps UTF-8 bytes intact.
QByteArray Param(const QByteArray& value, const QByteArray& name)
{
    // Group 1 is the value with any quotes, group 2 the text inside them. The leading "^ or ;"
    // keeps "name" from matching inside "filename".
    const QRegularExpression re(
        QStringLiteral("(?:^|;)\\s*%1=(\"((?:[^\"\\\\]|\\\\.)*)\"|[^;\\s]+)").arg(QString::fromLatin1(name)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(value));
    if (!m.hasMatch())
        return {};
    if (!m.captured(1).startsWith('"'))
        return m.captured(1).toLatin1();
    static const QRegularExpression escaped(QStringLiteral("\\\\(.)"));
    return m.captured(2).replace(escaped, QStringLiteral("\\1")).toLatin1();
}

QByteArray DecodeQuotedPrintable(const QByteArray& in)
{
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i)
    {
        if (in[i] != '=')
        {
            out += in[i];
            continue;
        }
        // A "=" at the line end is a soft break and vanishes with it; the loop's own step skips
        // the "=".
        if (in.mid(i + 1, 2) == "\r\n")
        {
            i += 2;
            continue;
        }
        out += QByteArray::fromHex(in.mid(i + 1, 2));
        i += 2;
    }
    return out;
}

QByteArray Decode(const Part& part)
{
    const QByteArray encoding = HeaderOf(part.headerLines, "Content-Transfer-Encoding").toLower();
    if (encoding == "base64")
        return QByteArray::fromBase64(part.body);
    if (encoding == "quoted-printable")
        return DecodeQuotedPrintable(part.body);
    return part.body;
}

} // namespace

QByteArray ParsedMail::header(const QByteArray& name) const
{
    return HeaderOf(headerLines, name);
}

QString DecodeWords(const QByteArray& value)
{
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?="));
    const QString text = QString::fromUtf8(value);
    // Collects bytes, not text, so a character split over two encoded words is whole again when
    // read as UTF-8 at the end.
    QByteArray out;
    qsizetype at = 0;
    bool lastWasWord = false;
    for (QRegularExpressionMatchIterator it = word.globalMatch(text); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        const QString between = text.mid(at, m.capturedStart() - at);
        // White space between two encoded words is dropped, but kept next to plain text.
        if (!(lastWasWord && between.trimmed().isEmpty()))
            out += between.toUtf8();
        const QByteArray data = m.captured(3).toLatin1();
        // Underscores become spaces before the hex codes are decoded, so "a_b=5Fc" gives "a b_c".
        out += m.captured(2).toUpper() == "B" ? QByteArray::fromBase64(data)
                                              : DecodeQuotedPrintable(QByteArray(data).replace('_', ' '));
        at = m.capturedEnd();
        lastWasWord = true;
    }
    out += text.mid(at).toUtf8();
    return QString::fromUtf8(out);
}

ParsedMail ParseMail(const QByteArray& message)
{
    ParsedMail mail;
    const Part top = SplitPart(message);
    mail.headerLines = top.headerLines;
    mail.subject = DecodeWords(QByteArray(mail.header("Subject")).replace("\r\n", ""));
    const QByteArray boundary = Param(mail.header("Content-Type"), "boundary");
    QList<Part> parts;
    if (boundary.isEmpty())
        parts.append(top);
    else
    {
        const QList<QByteArray> pieces = top.body.split('\n');
        QByteArray current;
        bool inside = false;
        for (const QByteArray& piece : pieces)
        {
            const QByteArray line = piece.endsWith('\r') ? piece.chopped(1) : piece;
            if (line == "--" + boundary || line == "--" + boundary + "--")
            {
                // The line break before a boundary belongs to the boundary, so two bytes go; the
                // minimum covers an empty part.
                if (inside)
                    parts.append(SplitPart(current.chopped(std::min<qsizetype>(2, current.size()))));
                current.clear();
                // False after the closing boundary, so text behind it is ignored, like text before
                // the first one.
                inside = line == "--" + boundary;
                continue;
            }
            if (inside)
                current += line + "\r\n";
        }
    }
    for (const Part& part : parts)
    {
        const QByteArray disposition = HeaderOf(part.headerLines, "Content-Disposition");
        const QByteArray type = HeaderOf(part.headerLines, "Content-Type");
        if (disposition.toLower().startsWith("attachment"))
        {
            ParsedAttachment a;
            // The extended form wins over the plain one: "utf-8''a%20b.txt" gives "a b.txt".
            QByteArray extended = Param(disposition, "filename\\*");
            if (!extended.isEmpty())
                a.name = QString::fromUtf8(
                    QByteArray::fromPercentEncoding(extended.mid(extended.indexOf("''") + 2)));
            else
                a.name = QString::fromUtf8(Param(disposition, "filename"));
            a.type = type;
            a.data = Decode(part);
            mail.attachments.append(a);
        }
        else
        {
            // With several parts that are not attachments, the last one stays.
            mail.textType = type;
            mail.text = Decode(part);
        }
    }
    return mail;
}
