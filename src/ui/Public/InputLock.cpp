/*
 * Decides for a single event whether a locked client drops it. Events other than input pass at
 * once. Input passes when its receiver is the lock widget itself or a window about to hand it on
 * to that widget; other input is dropped.
 */
#include "InputLock.h"

#include "CustomEventTypes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace
{

bool IsInputEvent(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        // Keyboard and joystick actions of the control keyboard.
        return type == VxEvent::KeyboardAction;
    }
}

bool IsWithin(const QWidget* pWidget, const QWidget* pAncestor)
{
    // A widget counts as within itself. A null widget, as when nothing has the focus or no child
    // lies under the pointer, is within nothing.
    for (; pWidget != nullptr; pWidget = pWidget->parentWidget())
    {
        if (pWidget == pAncestor)
            return true;
    }
    return false;
}

// The window's event goes on to the lock button.
bool GoesToLockWidget(const QWindow* pWindow, const QEvent* pEvent, const QWidget* pLockWidget)
{
    const QWidget* pTop = pLockWidget->window();
    if (pTop->windowHandle() != pWindow)
        return false;
    if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease)
        return IsWithin(QApplication::focusWidget(), pLockWidget);
    // A wheel event is not a QMouseEvent, so it ends here and is dropped even with the pointer
    // over the button.
    const auto* pMouse = dynamic_cast<const QMouseEvent*>(pEvent);
    if (pMouse == nullptr)
        return false;
    // A press on the button ends with its release wherever the pointer is.
    if (pEvent->type() == QEvent::MouseButtonRelease)
    {
        if (const auto* pButton = qobject_cast<const QAbstractButton*>(pLockWidget);
            pButton && pButton->isDown())
            return true;
    }
    // childAt() expects the window's own coordinates, hence the mapping from the global position.
    return IsWithin(pTop->childAt(pTop->mapFromGlobal(pMouse->globalPosition().toPoint())), pLockWidget);
}

} // namespace

bool DropsWhileLocked(const QObject* pReceiver, const QEvent* pEvent, const QWidget* pLockWidget)
{
    if (!IsInputEvent(pEvent->type()))
        return false;
    // Without a lock widget there is nothing to spare, so all input is dropped.
    if (pLockWidget == nullptr)
        return true;
    if (pReceiver == pLockWidget)
        return false;
    if (const auto* pWindow = qobject_cast<const QWindow*>(pReceiver))
        return !GoesToLockWidget(pWindow, pEvent, pLockWidget);
    return true;
}
