#pragma once

#include <QDate>
#include <QTableView>

class CCalendarModel;

// The day table: turns cursor keys, the wheel and clicks into date signals and lets the user drag out a
// run of consecutive days. In NoSelection mode no key or mouse action changes the date.
class CCalendarView : public QTableView
{
    Q_OBJECT

public:
    explicit CCalendarView(QWidget* pParent = nullptr);

    void keyboardSearch(const QString&) override {}
    void RefreshGeometry() { updateGeometries(); }

signals:
    void showDate(QDate date);
    void changeDate(QDate date, bool bChangeMonth, bool bChangeDate = false);
    void clicked(QDate date);
    void editingFinished();
    void focusout();
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);

protected:
    bool event(QEvent* pEvent) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    CCalendarModel* CalendarModel() const;
    QDate GetDateAtPos(const QPoint& pos) const;
    QDate DateOfIndex(const QModelIndex& index) const;
    QModelIndex CellOfDate(const QDate& date) const;
    void SelectRun(const QModelIndex& first, const QModelIndex& second);

    bool m_bValidPress = false;
    QPersistentModelIndex m_pressCell;
    QPersistentModelIndex m_runEndCell;
    bool m_bPressInShownMonth = false;
};
