#pragma once

#include <QFrame>

class QLabel;

// The pop-up of the status bar: who is logged in, as what, and since when. It closes on a click
// outside it (the click goes nowhere else) and on Escape, Return, Enter or F4.
class StatusMoreWidget : public QFrame
{
    Q_OBJECT

public:
    explicit StatusMoreWidget(QWidget* pParent = nullptr);

    // From the logged-in user; nothing changes while nobody is logged in.
    void Refresh();
    void SetTexts(const QString& strUser, const QString& strUserType, const QString& strLoginTime);

    QString UserText() const;
    QString UserTypeText() const;
    QString LoginTimeText() const;

protected:
    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QLabel* m_pUserLabel;
    QLabel* m_pTypeLabel;
    QLabel* m_pTimeLabel;
};
