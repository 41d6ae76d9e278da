/*
 * Holds the key handling and text marking shared by the date sections. m_iTypedCount tells how
 * many digits of the current entry are in, and m_iOldValue is what erasing them brings back.
 */
#include "QCalendarDateSectionValidator.h"

#include <Qt>

QString QCalendarDateSectionValidator::HighlightText(const QString& strText, int iTypedCount)
{
    // With nothing typed the whole text is bold; otherwise just the typed digits at its right end
    // are, so "05" with a count of 1 has a bold 5.
    if (iTypedCount == 0)
        return QStringLiteral("<b>") + strText + QStringLiteral("</b>");
    const int iPlain = static_cast<int>(strText.size()) - iTypedCount;
    return strText.left(iPlain) + QStringLiteral("<b>") + strText.mid(iPlain) + QStringLiteral("</b>");
}

QCalendarDateSectionValidator::SectionMove QCalendarDateSectionValidator::HandleTwoDigitKey(int iKey,
                                                                                            int iMaximum)
{
    if (iKey >= Qt::Key_0 && iKey <= Qt::Key_9)
    {
        const int iDigit = iKey - Qt::Key_0;
        // The first digit replaces the value, the second shifts it left: 3 then 5 gives 35, cut to
        // 31 for a day.
        m_iValue = m_iTypedCount == 0 ? iDigit : (m_iValue % 10) * 10 + iDigit;
        if (m_iValue > iMaximum)
            m_iValue = iMaximum;
        if (++m_iTypedCount == 2)
        {
            m_iTypedCount = 0;
            return ToNext;
        }
        return Stay;
    }
    if (iKey == Qt::Key_Backspace || iKey == Qt::Key_Back)
    {
        // Backspace on a finished entry reopens it with one digit, 25 becoming 2; the next one
        // restores the old value and moves back.
        if (--m_iTypedCount < 0)
            m_iTypedCount = 1;
        if (m_iTypedCount != 0)
        {
            m_iValue /= 10;
            return Stay;
        }
        m_iValue = m_iOldValue;
        return ToPrevious;
    }
    HandleArrowKey(iKey, iMaximum);
    return Stay;
}

void QCalendarDateSectionValidator::HandleArrowKey(int iKey, int iMaximum)
{
    switch (iKey)
    {
    case Qt::Key_Left:
    case Qt::Key_Right:
        m_iTypedCount = 0;
        break;
    case Qt::Key_Up:
        m_iTypedCount = 0;
        if (++m_iValue > iMaximum && iMaximum > 0)
            m_iValue = 1;
        break;
    case Qt::Key_Down:
        m_iTypedCount = 0;
        if (--m_iValue < 1 && iMaximum > 0)
            m_iValue = iMaximum;
        break;
    default:
        break;
    }
}
