#pragma once

#include <QDateTime>
#include <QItemSelection>
#include <QWidget>

#include <memory>

class CTimeEditPopup;
class QStandardItemModel;
namespace Ui
{
class CComplexCalendarTimePopupClass;
}

// The pop-up of a date-time edit: a calendar, a "Quick select" list of seven half-hour times around the
// edit's time, a time edit with hour and minute tables, and "Confirm".
class CComplexCalendarTimePopup : public QWidget
{
    Q_OBJECT

public:
    explicit CComplexCalendarTimePopup(QWidget* pParent = nullptr);
    ~CComplexCalendarTimePopup() override;

    void SetDateTime(const QDateTime& dateTime);
    void SetDateRange(const QDate& minDate, const QDate& maxDate);

    QStandardItemModel* TimeModel() const { return m_pTimeModel; }
    CTimeEditPopup* HourTable() const { return m_pHourTable; }
    CTimeEditPopup* MinuteTable() const { return m_pMinuteTable; }

signals:
    void SignalNewDateSelected(QDateTime dtTime);

public slots:
    void OnClickedTimeEdit();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    CTimeEditPopup* ShowTable(CTimeEditPopup*& pTable, int iSection);

    std::unique_ptr<Ui::CComplexCalendarTimePopupClass> m_pUi;
    QStandardItemModel* m_pTimeModel;
    QDateTime m_dateTime;
    CTimeEditPopup* m_pHourTable = nullptr;
    CTimeEditPopup* m_pMinuteTable = nullptr;
};
