#pragma once

#include <QFrame>

#include <memory>

class QButtonGroup;
namespace Ui
{
class ScheduleDaySelect;
}

// The pop-up from which the current day is copied to the ticked days (ids 1 Monday to 8 Holiday).
class ScheduleDaySelect : public QFrame
{
    Q_OBJECT

public:
    ScheduleDaySelect(QWidget* pParent, bool bWithHoliday);
    ~ScheduleDaySelect() override;

    QButtonGroup* DayGroup() const { return m_pGroup; }

signals:
    void CheckedDay(int iDay);

public slots:
    void OnClickOkBtn();
    void OnStateChanged(int iState);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    std::unique_ptr<Ui::ScheduleDaySelect> m_pUi;
    QButtonGroup* m_pGroup;
};
