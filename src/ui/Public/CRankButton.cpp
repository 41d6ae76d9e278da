/*
 * Shows a rank by lighting buttons in a row and makes sure that their texts fit. Clicks and
 * callers both go through SetRank, which emits RankChanged only for a different rank; a click then
 * emits ClickRank even if the rank is the same. Showing the frame or changing its font or style
 * measures the texts again.
 */
#include "CRankButton.h"

#include "CPushButton.h"

#include "UiUtilities.h"
#include <QEvent>
#include <QGridLayout>

#include <algorithm>

namespace
{
// The style sheet lights a button through its "lit" property.
void SetLit(QWidget* pButton, bool bLit)
{
    SetStyleState(pButton, "lit", bLit);
}
} // namespace

CRankButton::CRankButton(QWidget* pParent)
    : QFrame(pParent), m_pRank1Btn(new CPushButton(tr("Low"), this)),
      m_pRank2Btn(new CPushButton(tr("Middle"), this)), m_pRank3Btn(new CPushButton(tr("High"), this)),
      m_pLayout(new QGridLayout(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    int iColumn = 0;
    for (CPushButton* pButton : {m_pRank1Btn, m_pRank2Btn, m_pRank3Btn})
    {
        pButton->setFocusPolicy(Qt::ClickFocus);
        pButton->setMaximumHeight(9000);
        m_pLayout->addWidget(pButton, 0, iColumn++);
    }
    connect(m_pRank1Btn, &QPushButton::clicked, this, &CRankButton::ClickRank1Btn);
    connect(m_pRank2Btn, &QPushButton::clicked, this, &CRankButton::ClickRank2Btn);
    connect(m_pRank3Btn, &QPushButton::clicked, this, &CRankButton::ClickRank3Btn);
    // The rank is already 1, so this only sets the initial lighting; no RankChanged is emitted.
    ClickRank1Btn();
}

bool CRankButton::SetRank(uint uRank)
{
    if (uRank == 0 || uRank > 3)
    {
        return false;
    }
    if (uRank != m_nRank)
    {
        // Sent before m_nRank is updated: a directly connected slot must use the argument, as
        // GetRank still returns the old rank.
        emit RankChanged(uRank);
    }
    uint uIndex = 1;
    for (CPushButton* pButton : {m_pRank1Btn, m_pRank2Btn, m_pRank3Btn})
    {
        // For rank 2 the indexes 1 and 2 light their buttons and 3 stays dark.
        SetLit(pButton, uIndex++ <= uRank);
    }
    m_nRank = uRank;
    return true;
}

void CRankButton::showEvent(QShowEvent* pEvent)
{
    FitTexts();
    QFrame::showEvent(pEvent);
}

void CRankButton::changeEvent(QEvent* pEvent)
{
    QFrame::changeEvent(pEvent);
    if (pEvent->type() == QEvent::FontChange || pEvent->type() == QEvent::StyleChange)
        FitTexts();
}

void CRankButton::FitTexts()
{
    int iNeeded = 0;
    // Taller scripts (Chinese) need taller buttons than the form's height for Latin letters.
    int iHeight = 0;
    for (CPushButton* pButton : {m_pRank1Btn, m_pRank2Btn, m_pRank3Btn})
    {
        // Applies the style sheet first, or sizeHint could measure with the wrong font.
        pButton->ensurePolished();
        iNeeded += pButton->sizeHint().width();
        iHeight = std::max(iHeight, pButton->sizeHint().height());
    }
    // The limits only grow, so a larger size from the form is kept. The maximum goes first so that
    // the minimum never exceeds it.
    if (maximumHeight() < iHeight)
        setMaximumHeight(iHeight);
    if (minimumHeight() < iHeight)
        setMinimumHeight(iHeight);
    const int iSpacing = m_pLayout->horizontalSpacing();
    // Three buttons have two gaps; a negative spacing counts as none. Widths of 40, 60 and 40 with
    // spacing 6 need 152.
    iNeeded += 2 * std::max(iSpacing, 0);
    if (maximumWidth() < iNeeded)
        setMaximumWidth(iNeeded);
    if (minimumWidth() < iNeeded)
        setMinimumWidth(iNeeded);
}

void CRankButton::ClickRank1Btn()
{
    SetRank(1);
    emit ClickRank(1);
}

void CRankButton::ClickRank2Btn()
{
    SetRank(2);
    emit ClickRank(2);
}

void CRankButton::ClickRank3Btn()
{
    SetRank(3);
    emit ClickRank(3);
}

#include "moc_CRankButton.cpp"
