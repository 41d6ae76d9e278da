#pragma once

#include <QBasicTimer>
#include <QToolButton>

// A tool button that, with its guard on, ignores clicks for a set time after a click.
class CToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolButton(QWidget* pParent = nullptr);

    void SetClickGuard(bool bGuard) { m_bClickGuard = bGuard; }
    void SetGuardInterval(int iMs) { m_nGuardInterval = iMs; }

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    QBasicTimer m_guardTimer;
    bool m_bClickGuard = false;
    int m_nGuardInterval = 0;
};
