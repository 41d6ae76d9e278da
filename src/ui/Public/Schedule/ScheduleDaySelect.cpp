/*
 * Lets the user tick days and reports each ticked one through its own CheckedDay signal when OK is
 * pressed, then hides. The button group ties the boxes to day numbers, and both the box for all
 * days and the OK handler work through that group.
 */
#include "ScheduleDaySelect.h"

#include "ui_ScheduleDaySelect.h"

#include <QButtonGroup>
#include <QMouseEvent>

ScheduleDaySelect::ScheduleDaySelect(QWidget* pParent, bool bWithHoliday)
    : QFrame(pParent, Qt::Popup), m_pUi(std::make_unique<Ui::ScheduleDaySelect>()),
      m_pGroup(new QButtonGroup(this))
{
    m_pUi->setupUi(this);
    // Keeps the press that closes the pop-up from also being delivered to the widget beneath it.
    setAttribute(Qt::WA_NoMouseReplay);
    m_pGroup->setExclusive(false);
    QCheckBox* const boxes[] = {m_pUi->pMonChkBox, m_pUi->pTueChkBox,    m_pUi->pWedChkBox,
                                m_pUi->pThuChkBox, m_pUi->pFriChkBox,    m_pUi->pSatChkBox,
                                m_pUi->pSunChkBox, m_pUi->pHolidayChkBox};
    // Ids count from 1, and ScheduleFrame::OnCopy subtracts 1 to get the row, so the order of the
    // boxes must match the order of the rows.
    int iId = 1;
    for (QCheckBox* pBox : boxes)
        m_pGroup->addButton(pBox, iId++);
    if (!bWithHoliday)
    {
        // Out of the group, the hidden box can neither be ticked along with all days nor be
        // reported by OK.
        m_pGroup->removeButton(m_pUi->pHolidayChkBox);
        m_pUi->pHolidayChkBox->hide();
    }
    connect(m_pUi->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    connect(m_pUi->pOkBtn, &QPushButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    connect(m_pUi->pCancelBtn, &QPushButton::clicked, this, &QWidget::hide);
}

ScheduleDaySelect::~ScheduleDaySelect() = default;

void ScheduleDaySelect::OnStateChanged(int iState)
{
    for (QAbstractButton* pButton : m_pGroup->buttons())
        pButton->setChecked(iState != 0);
}

void ScheduleDaySelect::OnClickOkBtn()
{
    for (QAbstractButton* pButton : m_pGroup->buttons())
    {
        if (pButton->isChecked())
            emit CheckedDay(m_pGroup->id(pButton));
    }
    hide();
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* pEvent)
{
    if (!rect().contains(pEvent->position().toPoint()))
    {
        hide();
        return;
    }
    QFrame::mousePressEvent(pEvent);
}

#include "moc_ScheduleDaySelect.cpp"
