/*
 * Draws a row of buttons for stepping through numbered pages and reports the chosen page through
 * SignalShowPage. The count set by SetPageCount and the group that ShowPage works out decide which
 * buttons appear; the number on a button's face is read back as the current page. A click within
 * the group only moves the highlight, while Previous and Next go through ShowPage and rebuild the
 * group.
 */
#include "CPageInfo.h"

#include "CPushButton.h"

#include "UiUtilities.h"
#include <QHBoxLayout>
#include <QSpacerItem>

#include <algorithm>
#include <iterator>

CPageInfo::CPageInfo(QWidget* pParent) : QFrame(pParent)
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 2, 0, 2);
    m_pSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pLayout->addItem(m_pSpacer);

    m_pPrevButton = new CPushButton(this);
    m_pPrevButton->setObjectName("m_pPrevButton");
    m_pPrevButton->setText(tr("Previous"));
    m_pPrevButton->setFixedHeight(RowHeightForText(m_pPrevButton, m_pPrevButton->text(), 20, 4));
    m_pPrevButton->show();
    m_pLayout->addWidget(m_pPrevButton);
    connect(m_pPrevButton, &QPushButton::clicked, this, &CPageInfo::ClickedPrior);

    for (CPushButton*& pButton : m_pPageButtons)
    {
        pButton = new CPushButton(this);
        pButton->setProperty("pageButton", true);
        pButton->setFixedSize(20, 20);
        m_pLayout->addWidget(pButton);
        // The loop variable is a reference into the array, but the capture copies the pointer, so
        // each button passes itself.
        connect(pButton, &QPushButton::clicked, this, [this, pButton] { ClickPage(pButton); });
    }
    resize(215, 31);

    m_pNextButton = new CPushButton(this);
    m_pNextButton->setObjectName("m_pNextButton");
    m_pNextButton->setText(tr("Next"));
    m_pNextButton->setFixedHeight(RowHeightForText(m_pNextButton, m_pNextButton->text(), 20, 4));
    m_pLayout->addWidget(m_pNextButton);
    connect(m_pNextButton, &QPushButton::clicked, this, &CPageInfo::ClickedNext);
    HideAll();
}

int CPageInfo::SetPageCount(unsigned int uiCount)
{
    m_uiPageCount = uiCount;
    return 0;
}

void CPageInfo::SetCurrentLook(CPushButton* pButton, bool bCurrent)
{
    SetStyleState(pButton, "current", bCurrent);
}

int CPageInfo::ShowPage(unsigned int uiPage)
{
    // This also turns every page away while the count is 0, so the subtraction from the count
    // below cannot wrap.
    if (uiPage == 0 || uiPage > m_uiPageCount)
    {
        return -1;
    }
    for (CPushButton* pButton : m_pPageButtons)
    {
        pButton->hide();
    }
    // Groups count from 0. Page 23 of 37 lies in group 2 of last group 3, so buttons 21 to 30
    // appear with both Previous and Next, and index 2 is lit.
    const unsigned int uiGroup = (uiPage - 1) / 10;
    const unsigned int uiLastGroup = (m_uiPageCount - 1) / 10;
    m_pNextButton->setVisible(uiGroup < uiLastGroup);
    m_pPrevButton->setVisible(uiGroup > 0);
    for (unsigned int uiNumber = uiGroup * 10 + 1; uiNumber <= uiGroup * 10 + 10 && uiNumber <= m_uiPageCount;
         ++uiNumber)
    {
        const int i = static_cast<int>(uiNumber - uiGroup * 10 - 1);
        m_pPageButtons[i]->setText(QString::number(uiNumber));
        m_pPageButtons[i]->show();
        SetCurrentLook(m_pPageButtons[i], false);
        if (uiNumber == uiPage)
        {
            m_iSelected = i;
        }
    }
    SetCurrentLook(m_pPageButtons[m_iSelected], true);
    m_uiCurrentPage = m_pPageButtons[m_iSelected]->text().toUInt();
    emit SignalShowPage(uiPage);
    return 0;
}

void CPageInfo::HideAll()
{
    for (CPushButton* pButton : m_pPageButtons)
    {
        pButton->hide();
    }
    m_pPrevButton->hide();
    m_pNextButton->hide();
}

void CPageInfo::ClickPage(CPushButton* pButton)
{
    const int iIndex =
        static_cast<int>(std::find(std::begin(m_pPageButtons), std::end(m_pPageButtons), pButton) -
                         std::begin(m_pPageButtons));
    // The lit button emits nothing when clicked again; ShowPage, in contrast, emits even for the
    // page already current.
    if (iIndex >= 10 || iIndex == m_iSelected)
    {
        return;
    }
    SetCurrentLook(m_pPageButtons[m_iSelected], false);
    m_iSelected = iIndex;
    SetCurrentLook(pButton, true);
    m_uiCurrentPage = pButton->text().toUInt();
    emit SignalShowPage(m_uiCurrentPage);
}

void CPageInfo::ClickedNext()
{
    // Goes to the first page of the next group: from 23, 22 / 10 * 10 + 11 gives 31.
    ShowPage((m_uiCurrentPage - 1) / 10 * 10 + 11);
}

void CPageInfo::ClickedPrior()
{
    // Goes to the first page of the group before: from 23, 20 - 9 gives 11. In the first group the
    // unsigned result wraps to a huge number, which ShowPage refuses.
    ShowPage((m_uiCurrentPage - 1) / 10 * 10 - 9);
}

#include "moc_CPageInfo.cpp"
