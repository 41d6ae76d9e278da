#pragma once

#include <QFrame>

#include <memory>

class QTableWidget;
class QTableWidgetItem;
namespace Ui
{
class HourTimeEditPopupClass;
class MinuteTimeEditPopupClass;
} // namespace Ui

// A small table of hours (0 to 23) or minutes (0 to 55 by 5); a press on a number reports it and hides
// the table.
class CTimeEditPopup : public QFrame
{
    Q_OBJECT

public:
    // iSection is the hour section (16) or the minute section (8) of a date-time edit.
    CTimeEditPopup(int iSection, QWidget* pParent = nullptr);
    ~CTimeEditPopup() override;

    QTableWidget* Table() const { return m_pTable; }

signals:
    void SignalTimeChanged(int iValue);

public slots:
    void OnItemPressed(QTableWidgetItem* pItem);

private:
    std::unique_ptr<Ui::HourTimeEditPopupClass> m_pHourUi;
    std::unique_ptr<Ui::MinuteTimeEditPopupClass> m_pMinuteUi;
    QTableWidget* m_pTable = nullptr;
};
