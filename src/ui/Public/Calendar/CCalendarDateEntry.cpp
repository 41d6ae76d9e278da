/*
 * Turns a date format into a row of sections and feeds keys to one of them at a time. SetFormat
 * has to supply at least one section before keys have any effect, and ResetToDate gives the
 * validators and the stored dates a common start. Each key goes to the current section's
 * validator, then the date is rebuilt from all three validators, and the validator's answer
 * decides whether the editing place moves.
 */
#include "CCalendarDateEntry.h"

#include "QCalendarDayValidator.h"
#include "QCalendarMonthValidator.h"
#include "QCalendarYearValidator.h"

#include <QKeyEvent>

// m_currentDate copies m_initialDate, which works because the class declares m_initialDate first.
CCalendarDateEntry::CCalendarDateEntry()
    : m_pYearValidator(new QCalendarYearValidator), m_pMonthValidator(new QCalendarMonthValidator),
      m_pDayValidator(new QCalendarDayValidator), m_initialDate(QDate::currentDate()),
      m_currentDate(m_initialDate)
{
}

CCalendarDateEntry::~CCalendarDateEntry()
{
    // Tokens only point at the validators, so the validators are deleted separately, once each.
    ClearTokens();
    delete m_pYearValidator;
    delete m_pMonthValidator;
    delete m_pDayValidator;
}

void CCalendarDateEntry::SetLocale(const QLocale& locale)
{
    m_pYearValidator->SetLocale(locale);
    m_pMonthValidator->SetLocale(locale);
    m_pDayValidator->SetLocale(locale);
}

void CCalendarDateEntry::ClearTokens()
{
    // m_pCurrentToken points into this list and must be cleared along with it.
    qDeleteAll(m_tokens);
    m_tokens.clear();
    m_separators.clear();
    m_pCurrentToken = nullptr;
}

int CCalendarDateEntry::CountRepeat(const QString& strFormat, int iPos)
{
    const QChar letter = strFormat.at(iPos);
    int iCount = 1;
    while (iPos + iCount < strFormat.size() && strFormat.at(iPos + iCount) == letter)
        ++iCount;
    return iCount;
}

void CCalendarDateEntry::SetFormat(const QString& strFormat)
{
    ClearTokens();
    QString strPending;
    bool bQuoting = false;
    int iPos = 0;
    while (iPos < strFormat.size())
    {
        const QChar ch = strFormat.at(iPos);
        int iStep = 1;
        QCalendarDateSectionValidator* pValidator = nullptr;
        // Quotes are dropped and only switch the mode; d, M and y between them are plain text.
        if (ch == QLatin1Char('\''))
            bQuoting = !bQuoting;
        else if (bQuoting)
            strPending += ch;
        else if (ch == QLatin1Char('d'))
            pValidator = m_pDayValidator;
        else if (ch == QLatin1Char('M'))
            pValidator = m_pMonthValidator;
        else if (ch == QLatin1Char('y'))
            pValidator = m_pYearValidator;
        else
            strPending += ch;
        if (pValidator != nullptr)
        {
            // A section takes at most four letters: "yyyyy" gives one of four and one of one, with
            // an empty separator between.
            iStep = std::min(CountRepeat(strFormat, iPos), 4);
            auto* pToken = new DateFormatToken{pValidator, iStep};
            m_tokens.append(pToken);
            m_separators.append(strPending);
            strPending.clear();
            if (m_pCurrentToken == nullptr)
                m_pCurrentToken = pToken;
        }
        iPos += iStep;
    }
    // Leaves one separator more than there are tokens: "dd/MM/yyyy" gives three tokens and the
    // separators "", "/", "/", "". GetText relies on this to interleave them.
    m_separators.append(strPending);
}

void CCalendarDateEntry::ResetToDate(const QDate& date)
{
    m_pYearValidator->SetFromDate(date);
    m_pMonthValidator->SetFromDate(date);
    m_pDayValidator->SetFromDate(date);
    m_initialDate = date;
    m_currentDate = date;
    // Forgets an earlier automatic advance, so the next Backspace stays in the current section.
    m_lastMove = QCalendarDateSectionValidator::Stay;
}

QString CCalendarDateEntry::GetText() const
{
    QString strText;
    for (int i = 0; i < m_separators.size(); ++i)
    {
        strText += m_separators.at(i).toHtmlEscaped();
        if (i < m_tokens.size())
        {
            const DateFormatToken* pToken = m_tokens.at(i);
            if (pToken == m_pCurrentToken)
                strText += pToken->pValidator->EditText();
            else
                strText += pToken->pValidator->FormatText(m_currentDate, pToken->iRepeat).toHtmlEscaped();
        }
    }
    return strText;
}

void CCalendarDateEntry::NextToken()
{
    const auto iIndex = m_tokens.indexOf(m_pCurrentToken);
    if (iIndex < 0)
        return;
    // Wraps round: with three sections, index 2 leads to (2 + 1) % 3 = 0.
    m_pCurrentToken = m_tokens.at((iIndex + 1) % m_tokens.size());
}

void CCalendarDateEntry::PrevToken()
{
    const auto iIndex = m_tokens.indexOf(m_pCurrentToken);
    if (iIndex < 0)
        return;
    m_pCurrentToken = m_tokens.at(iIndex == 0 ? m_tokens.size() - 1 : iIndex - 1);
}

void CCalendarDateEntry::ApplySections()
{
    // The day goes last, onto a date that already has the edited year and month, which decide how
    // many days there are.
    m_currentDate = m_pDayValidator->ApplyToDate(
        m_pMonthValidator->ApplyToDate(m_pYearValidator->ApplyToDate(m_currentDate)));
}

void CCalendarDateEntry::HandleKeyEvent(QKeyEvent* pEvent)
{
    if (m_pCurrentToken == nullptr)
        return;
    const int iKey = pEvent->key();
    // After an automatic advance, Backspace belongs to the section just left, so that one becomes
    // current before the key is handled.
    if (m_lastMove == QCalendarDateSectionValidator::ToNext &&
        (iKey == Qt::Key_Backspace || iKey == Qt::Key_Back))
        PrevToken();
    // The arrows move first, so the newly current validator is the one that receives the key.
    if (iKey == Qt::Key_Right)
        NextToken();
    else if (iKey == Qt::Key_Left)
        PrevToken();
    m_lastMove = m_pCurrentToken->pValidator->HandleKey(iKey);
    ApplySections();
    if (m_lastMove == QCalendarDateSectionValidator::ToNext)
        NextToken();
    else if (m_lastMove == QCalendarDateSectionValidator::ToPrevious)
        PrevToken();
}
