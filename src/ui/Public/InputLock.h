#pragma once
// The input lock of a locked client: only the lock button takes mouse and key input.

class QEvent;
class QObject;
class QWidget;

// True when a locked client must drop the event: a mouse button, key or control-keyboard event that is
// not on its way to the lock button. Input reaches a widget through its window first, so a window's
// event counts as the lock button's when the button lies under the pointer (or holds the keyboard focus).
bool DropsWhileLocked(const QObject* pReceiver, const QEvent* pEvent, const QWidget* pLockWidget);
