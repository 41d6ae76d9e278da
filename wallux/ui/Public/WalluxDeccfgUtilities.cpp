// The library's own copies of the text helpers that its builds of the program's dialogs
// use. The library sets no codec: its 8-bit text is UTF-8.
#include "Public/UiUtilities.h"
#include "Public/Utilities/DeviceText.h"

#include <QStringList>

#include <cstring>

QString LocalToQString(const char* pText, bool /*bLanguageCodec*/)
{
    return pText != nullptr ? QString::fromUtf8(pText) : QString();
}

std::string QStringToStdString(const QString& strText, bool /*bLanguageCodec*/)
{
    return strText.toStdString();
}

QString FixedTextToQString(const char* pField, size_t uWidth, bool bLanguageCodec)
{
    if (pField == nullptr)
        return QString();
    QByteArray copy(static_cast<qsizetype>(uWidth) + 1, '\0');
    std::memcpy(copy.data(), pField, uWidth);
    return LocalToQString(copy.constData(), bLanguageCodec);
}

// Device texts are UTF-8 here; control characters show as blanks.
QString DeviceTextToQString(const char* pField, size_t uWidth, QTextCodec* /*pCodec*/)
{
    const Vexmira::DeviceTextField field = Vexmira::ReadDeviceText(pField, uWidth);
    QString strText =
        QString::fromUtf8(QByteArrayView(field.bytes.data(), static_cast<qsizetype>(field.bytes.size())));
    for (QChar& c : strText)
    {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return strText;
}

QString DeviceTextToQString(const char* pField, size_t uWidth, bool /*bLanguageCodec*/)
{
    return DeviceTextToQString(pField, uWidth, static_cast<QTextCodec*>(nullptr));
}
