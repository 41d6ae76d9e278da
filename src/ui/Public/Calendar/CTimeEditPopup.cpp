/*
 * Builds either the hour or the minute form, keeps its table in one common pointer, and turns a
 * press on a cell into a number signal.
 */
#include "CTimeEditPopup.h"

#include "ui_HourTimeEditPopupClass.h"
#include "ui_MinuteTimeEditPopupClass.h"

#include <QDateTimeEdit>

CTimeEditPopup::CTimeEditPopup(int iSection, QWidget* pParent) : QFrame(pParent)
{
    if (iSection == QDateTimeEdit::HourSection)
    {
        m_pHourUi = std::make_unique<Ui::HourTimeEditPopupClass>();
        m_pHourUi->setupUi(this);
        m_pTable = m_pHourUi->tableWidget;
    }
    else
    {
        m_pMinuteUi = std::make_unique<Ui::MinuteTimeEditPopupClass>();
        m_pMinuteUi->setupUi(this);
        m_pTable = m_pMinuteUi->tableWidget;
    }
    // Connected before OnItemPressed, so the table is already hidden when SignalTimeChanged goes
    // out.
    connect(m_pTable, &QTableWidget::itemPressed, this, &QWidget::hide);
    connect(m_pTable, &QTableWidget::itemPressed, this, &CTimeEditPopup::OnItemPressed);
}

CTimeEditPopup::~CTimeEditPopup() = default;

void CTimeEditPopup::OnItemPressed(QTableWidgetItem* pItem)
{
    // Text that is not a number would be reported as 0.
    emit SignalTimeChanged(pItem->text().toInt());
}

#include "moc_CTimeEditPopup.cpp"
