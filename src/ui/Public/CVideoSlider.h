#pragma once

#include <QSlider>

// The horizontal position slider of the play windows: reports every release and can be told to
// ignore the mouse while keys and the wheel still move it.
class CVideoSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CVideoSlider(QWidget* pParent = nullptr);

    void SetMouseEnabled(bool bEnabled) { m_bMouseEnabled = bEnabled; }

signals:
    void SliderRelease();

protected:
    bool event(QEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    bool m_bMouseEnabled = true;
};
