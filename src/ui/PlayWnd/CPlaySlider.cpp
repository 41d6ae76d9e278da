/*
 * Turns pointer positions into slider values: both mouse handlers let QSlider act first, then
 * signal ValueAt's result.
 */
#include "CPlaySlider.h"

#include <QMouseEvent>

CPlaySlider::CPlaySlider(QWidget* pParent) : QSlider(pParent) {}

int CPlaySlider::ValueAt(double dX) const
{
    if (width() <= 0)
    {
        return minimum();
    }
    // Proportional, with the fraction cut off: a range of 0 to 100 and a width of 200 turn x = 51
    // into 25.
    return static_cast<int>(minimum() + (maximum() - minimum()) * (dX / width()));
}

void CPlaySlider::mousePressEvent(QMouseEvent* pEvent)
{
    QSlider::mousePressEvent(pEvent);
    const int iValue = ValueAt(pEvent->position().x());
    emit SliderMousePress(iValue);
    setValue(iValue);
}

void CPlaySlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QSlider::mouseReleaseEvent(pEvent);
    emit SliderMouseRelease(ValueAt(pEvent->position().x()));
}
