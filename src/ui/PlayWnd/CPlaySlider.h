#pragma once

#include <QSlider>

// The players' position slider: a press jumps to the pressed place, and press and release report the
// position under the pointer.
class CPlaySlider : public QSlider
{
    Q_OBJECT

public:
    explicit CPlaySlider(QWidget* pParent = nullptr);

signals:
    void SliderMousePress(int iPos);
    void SliderMouseRelease(int iPos);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    int ValueAt(double dX) const;
};
