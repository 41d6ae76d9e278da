#pragma once

#include <QFrame>

// A pop-up of the live-view page's bottom bar (split picker, cycle settings). It is a child of the
// button that opens it but a window of its own; it closes on any click outside it. A click on the
// opening button only closes it: the click is not handed on, so the button does not open it again.
// When it hides, the page forgets which pop-up was open.
class CBottomBarPopup : public QFrame
{
    Q_OBJECT

public:
    explicit CBottomBarPopup(QWidget* pOpeningButton);

    // Places the pop-up with its bottom edge on the button's top edge, its left edge at fLeftShare of
    // its own width left of the button's left edge, kept on the button's screen.
    void ShowAboveButton(double fLeftShare);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
};
