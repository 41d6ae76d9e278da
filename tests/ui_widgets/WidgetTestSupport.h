#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "support/UiTestSupport.h"

// Sends one mouse event to the widget with exactly the buttons and modifiers given; an ignored event
// goes on to the parents as a real one would.
inline bool SendMouse(QWidget* pWidget, QEvent::Type type, const QPoint& ptLocal, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(ptLocal), QPointF(pWidget->mapToGlobal(ptLocal)), button, buttons,
                      modifiers);
    return QApplication::sendEvent(pWidget, &event);
}

// A left click: press and release at one point.
inline void Click(QWidget* pWidget, const QPoint& ptLocal, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendMouse(pWidget, QEvent::MouseButtonPress, ptLocal, Qt::LeftButton, Qt::LeftButton, modifiers);
    SendMouse(pWidget, QEvent::MouseButtonRelease, ptLocal, Qt::LeftButton, Qt::NoButton, modifiers);
}

// A left click that comes the way the window system delivers it, so the application's keyboard
// modifiers and pop-up handling take part.
inline void WindowClick(QWidget* pWidget, const QPoint& ptLocal,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* pWindow = pWidget->window();
    QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, modifiers, pWidget->mapTo(pWindow, ptLocal));
}

// Picture paths that do not exist: every thumbnail shows the default picture, nothing is read.
inline QStringList FakePictures(int n, const QString& strFolder = "pic")
{
    QStringList paths;
    for (int i = 1; i <= n; ++i)
    {
        paths << QString("/nowhere/%1/%2.jpg").arg(strFolder).arg(i);
    }
    return paths;
}
