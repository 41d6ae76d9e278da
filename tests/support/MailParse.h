#pragma once
// Reads a mail as the test server received it: headers, the text part and the attachments, decoded.

#include <QByteArray>
#include <QList>
#include <QString>

struct ParsedAttachment
{
    QString name;
    QByteArray type;
    QByteArray data;
};

struct ParsedMail
{
    QList<QByteArray> headerLines; // unfolded
    QByteArray header(const QByteArray& name) const;
    QString subject; // RFC 2047 words decoded
    QByteArray textType;
    QByteArray text;
    QList<ParsedAttachment> attachments;
};

ParsedMail ParseMail(const QByteArray& message);
// Encoded words of a header value decoded; the rest as it stands (UTF-8).
QString DecodeWords(const QByteArray& value);
