/*
 * Corrects the text during typing instead of refusing it. The pattern describes what is forbidden:
 * validate removes its matches, then cuts the rest to a maximum number of bytes, moving the cursor
 * along. The pattern ".*" is the exception and means that nothing is forbidden.
 */
#include "CRegExpValidator.h"

#include "UiUtilities.h"

namespace
{
const QString s_strAnything = QStringLiteral(".*");

// Removes the code point in front of iPos (a surrogate pair whole); false when there is none.
bool RemoveBefore(QString& strText, int& iPos)
{
    if (iPos <= 0 || iPos > strText.size())
    {
        return false;
    }
    int n = 1;
    // Removing half of a pair would leave an invalid character behind.
    if (iPos >= 2 && strText.at(iPos - 1).isLowSurrogate() && strText.at(iPos - 2).isHighSurrogate())
    {
        n = 2;
    }
    strText.remove(iPos - n, n);
    iPos -= n;
    return true;
}
} // namespace

CRegExpValidator::CRegExpValidator(int iMaxLength, QObject* pParent)
    : QRegularExpressionValidator(QRegularExpression(s_strAnything), pParent), m_iMaxLength(iMaxLength)
{
}

CRegExpValidator::CRegExpValidator(int iMaxLength, const QRegularExpression& regExp, QObject* pParent)
    : QRegularExpressionValidator(regExp, pParent), m_iMaxLength(iMaxLength)
{
}

QValidator::State CRegExpValidator::validate(QString& strInput, int& iPos) const
{
    bool bChanged = false;
    const bool bForbidding = regularExpression().pattern() != s_strAnything;
    if (bForbidding)
    {
        // Every matching character goes, not one per call: the line edit validates once per change.
        QString strKept;
        // Matches are compared with the old cursor while this one collects the shifts. With digits
        // forbidden, "ab12cd" and cursor 4 become "abcd" and cursor 2.
        int iNewPos = iPos;
        int iFrom = 0;
        QRegularExpressionMatchIterator it = regularExpression().globalMatch(strInput);
        while (it.hasNext())
        {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedLength() == 0)
            {
                continue;
            }
            strKept += strInput.mid(iFrom, match.capturedStart() - iFrom);
            const int iEnd = match.capturedEnd();
            if (iPos >= iEnd)
            {
                iNewPos -= match.capturedLength();
            }
            else if (iPos > match.capturedStart())
            {
                // The cursor was inside the match and moves to where it began.
                iNewPos -= iPos - match.capturedStart();
            }
            iFrom = iEnd;
        }
        // Still 0 if there was no match of at least one character.
        if (iFrom > 0)
        {
            strKept += strInput.mid(iFrom);
            strInput = strKept;
            iPos = iNewPos;
            bChanged = true;
        }
    }
    if (m_iMaxLength != -1)
    {
        // Cut the excess at the end of what was just typed or pasted, whole characters only.
        while (QStringToLocal8Bit(strInput).size() > m_iMaxLength)
        {
            // Nothing stands before the cursor, so the text is shortened from its end instead.
            if (!RemoveBefore(strInput, iPos))
            {
                int iEnd = static_cast<int>(strInput.size());
                RemoveBefore(strInput, iEnd);
            }
            bChanged = true;
        }
    }
    if (bChanged)
    {
        // A line edit takes over the corrected text with this state; Invalid would make it reject
        // the change.
        return Intermediate;
    }
    if (!bForbidding)
    {
        return QRegularExpressionValidator::validate(strInput, iPos);
    }
    return Acceptable;
}

#include "moc_CRegExpValidator.cpp"
