#include "CPseudoTranslator.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

#include <cstring>

namespace
{

// Letters with marks above and below, so that the room for taller glyphs is tried as well.
const QString kPadding = QStringLiteral("\u00e9\u00c0\u00e7\u00ea\u00d6\u00fc\u00c9\u00e2\u00ef\u00d4");

QString LengthenLine(const QString& strLine)
{
    // Placeholders and mnemonics take no room of their own.
    static const QRegularExpression s_silent(QStringLiteral("%L?\\d+|%n|&(?!&)"));
    QString strVisible = strLine;
    strVisible.remove(s_silent);
    if (Qt::mightBeRichText(strLine))
        strVisible.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    const bool bWords =
        std::any_of(strVisible.begin(), strVisible.end(), [](QChar c) { return c.isLetter(); });
    if (!bWords)
        return strLine;
    const int iPad = (static_cast<int>(strVisible.trimmed().size()) * 3 + 9) / 10;
    QString strPad;
    for (int i = 0; i < iPad; ++i)
        strPad += kPadding.at(i % kPadding.size());
    // Before the closing tags and the trailing colon, ellipsis or spaces, as a longer word would stand.
    qsizetype iAt = strLine.size();
    if (Qt::mightBeRichText(strLine))
    {
        const qsizetype iTag = strLine.lastIndexOf(QLatin1String("</"));
        if (iTag > 0)
            iAt = iTag;
    }
    static const QString s_strTail = QStringLiteral(" :.\u2026\uff1a?!)");
    while (iAt > 0 && s_strTail.contains(strLine.at(iAt - 1)))
        --iAt;
    if (iAt == 0)
        iAt = strLine.size();
    return strLine.left(iAt) + strPad + strLine.mid(iAt);
}

} // namespace

QString CPseudoTranslator::Lengthen(const QString& strText)
{
    QStringList lines = strText.split(QLatin1Char('\n'));
    for (QString& strLine : lines)
        strLine = LengthenLine(strLine);
    return lines.join(QLatin1Char('\n'));
}

QString CPseudoTranslator::translate(const char* pszContext, const char* pszSource,
                                     const char* /*pszDisambiguation*/, int /*iCount*/) const
{
    if (pszSource == nullptr || pszContext == nullptr)
        return {};
    // Qt reads its layout direction and the names of keys back from these: they are not texts shown.
    if (std::strcmp(pszSource, "QT_LAYOUT_DIRECTION") == 0 || std::strcmp(pszContext, "QShortcut") == 0 ||
        std::strcmp(pszContext, "QKeySequence") == 0)
        return {};
    return Lengthen(QString::fromUtf8(pszSource));
}
