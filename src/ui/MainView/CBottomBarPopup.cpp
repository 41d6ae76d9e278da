/*
 * Places the pop-up against its parent button in global coordinates and leaves closing to Qt's
 * pop-up handling. An outside press decides whether Qt replays it to the widget below, and hiding
 * walks up the parents so the page can clear its record.
 */
#include "CBottomBarPopup.h"

#include "CMainViewMulit.h"

#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

CBottomBarPopup::CBottomBarPopup(QWidget* pOpeningButton) : QFrame(pOpeningButton)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
}

void CBottomBarPopup::ShowAboveButton(double fLeftShare)
{
    QWidget* pButton = parentWidget();
    if (pButton == nullptr)
    {
        show();
        return;
    }
    // Before the first show the current size may not reflect the layout, so the largest of hint,
    // minimum and current size counts.
    const QSize size = sizeHint().expandedTo(minimumSize()).expandedTo(this->size());
    const QPoint ptButton = pButton->mapToGlobal(QPoint(0, 0));
    // With the button at (500, 1000), a 200 x 120 pop-up and a share of 0.5, this gives (400,
    // 880).
    QPoint pt(ptButton.x() - static_cast<int>(size.width() * fLeftShare), ptButton.y() - size.height());
    if (const QScreen* pScreen = pButton->screen())
    {
        const QRect area = pScreen->availableGeometry();
        // The inner max keeps the clamp's upper bound from falling below its lower one when the
        // pop-up is wider than the screen; the left edge then wins.
        pt.setX(std::clamp(pt.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        pt.setY(std::clamp(pt.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    move(pt);
    show();
}

void CBottomBarPopup::mousePressEvent(QMouseEvent* pEvent)
{
    if (!rect().contains(pEvent->position().toPoint()))
    {
        // The press that closes the pop-up is handed on to the widget under it, unless that is the
        // button that opened it: its toggle would open the pop-up again at once.
        const QWidget* pButton = parentWidget();
        setAttribute(Qt::WA_NoMouseReplay,
                     pButton != nullptr && pButton->rect().contains(
                                               pButton->mapFromGlobal(pEvent->globalPosition().toPoint())));
    }
    QFrame::mousePressEvent(pEvent);
}

void CBottomBarPopup::hideEvent(QHideEvent* pEvent)
{
    for (QObject* pObject = parent(); pObject != nullptr; pObject = pObject->parent())
    {
        if (auto* pPage = qobject_cast<CMainViewMulit*>(pObject))
        {
            pPage->ClearPopupButton();
            break;
        }
    }
    QFrame::hideEvent(pEvent);
}

#include "moc_CBottomBarPopup.cpp"
