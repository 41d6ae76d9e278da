#pragma once

#include <QTimeEdit>

// The time edit of the date-time pop-up: reports clicks on its text, and takes a number into the
// section under its cursor.
class CTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* pParent = nullptr);
    CTimeEdit(QTime time, QWidget* pParent = nullptr);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // The section the text cursor stands in.
    Section CursorSection() const { return currentSection(); }

signals:
    void SignalClicked();

public slots:
    void OnChangeTime(int iValue);
};
