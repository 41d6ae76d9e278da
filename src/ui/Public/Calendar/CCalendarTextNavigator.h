#pragma once

#include <QBasicTimer>
#include <QDate>
#include <QObject>

class CCalendarDateEntry;
class QFrame;
class QLabel;

// Typed dates on a calendar: a printable key opens a small label in the middle of the calendar that
// shows the date being typed; Return or the accept delay takes it over, Escape throws it away.
class CCalendarTextNavigator : public QObject
{
    Q_OBJECT

public:
    explicit CCalendarTextNavigator(QObject* pParent = nullptr);
    ~CCalendarTextNavigator() override;

    void SetWidget(QWidget* pWidget) { m_pWidget = pWidget; }
    QWidget* GetWidget() const { return m_pWidget; }
    void SetDate(const QDate& date) { m_date = date; }
    QDate GetDate() const { return m_date; }
    void SetAcceptDelay(int iDelay) { m_iAcceptDelay = iDelay; }
    int GetAcceptDelay() const { return m_iAcceptDelay; }

    QLabel* DateLabel() const { return m_pDateLabel; }
    QFrame* DateFrame() const { return m_pDateFrame; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void dateChanged(QDate date);
    void editingFinished();

protected:
    void timerEvent(QTimerEvent* pEvent) override;

private:
    void ShowDateLabel();
    void RefreshDateLabel();
    void CommitDate();
    void CloseDateLabel();

    QLabel* m_pDateLabel = nullptr;
    QFrame* m_pDateFrame = nullptr;
    QBasicTimer m_acceptTimer;
    CCalendarDateEntry* m_pDateEntry = nullptr;
    QWidget* m_pWidget = nullptr;
    int m_iAcceptDelay = 1500;
    QDate m_date;
};
