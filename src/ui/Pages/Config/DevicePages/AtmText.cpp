/*
 * Moves text between fixed-width byte fields and line edits, and checks hex input before it is
 * accepted. CheckHex only classifies the text; PassesHex turns its result into a hint and moves
 * the focus.
 */
#include "AtmText.h"

#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include <QLineEdit>

#include <algorithm>
#include <cstring>
#include <string>

namespace AtmText
{

QString Read(const uint8_t* pField, size_t nWidth)
{
    return FixedTextToQString(reinterpret_cast<const char*>(pField), nWidth, false);
}

void Write(uint8_t* pField, size_t nWidth, const QString& strText)
{
    const std::string strBytes = QStringToStdString(strText.trimmed(), true);
    // Clearing first leaves zeros behind a shorter text. One of nWidth bytes or more fills the
    // field with no closing zero, so readers must pass the width, as Read does.
    std::memset(pField, 0, nWidth);
    std::memcpy(pField, strBytes.data(), std::min(nWidth, strBytes.size()));
}

void Show(QLineEdit* pEdit, const QString& strText)
{
    const QValidator* pValidator = pEdit->validator();
    pEdit->setValidator(nullptr);
    pEdit->setText(strText);
    // The edit's own validator goes back on, so later typing is still limited.
    pEdit->setValidator(pValidator);
}

int CheckHex(const QString& strText)
{
    // Length is tested first: "ABC" gives 1, "AG" gives 2, and an empty text passes with 0.
    if (strText.size() % 2 != 0)
        return 1;
    for (const QChar c : strText)
    {
        const bool bDigit = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                            (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                            (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!bDigit)
            return 2;
    }
    return 0;
}

bool PassesHex(QLineEdit* pEdit, const QString& strText, const QString& strOdd, const QString& strDigit)
{
    const int iResult = CheckHex(strText);
    if (iResult == 0)
        return true;
    pEdit->setFocus();
    CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), iResult == 1 ? strOdd : strDigit, pEdit);
    return false;
}

void Refuse(QLineEdit* pEdit, const QString& strText)
{
    pEdit->setFocus();
    CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), strText, pEdit);
}

} // namespace AtmText
