#pragma once
// Driving a modal dialog that the code under test opens and runs itself.

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <type_traits>

// Runs the action once a modal dialog of that class is up, then lets it go on.
template <typename T = QWidget> void WhenModal(std::type_identity_t<std::function<void(T*)>> fnAction)
{
    auto* pTimer = new QTimer;
    pTimer->setInterval(10);
    QObject::connect(pTimer, &QTimer::timeout, pTimer,
                     [pTimer, fnAction]
                     {
                         auto* pModal = qobject_cast<T*>(QApplication::activeModalWidget());
                         if (pModal == nullptr)
                             return;
                         pTimer->stop();
                         pTimer->deleteLater();
                         fnAction(pModal);
                     });
    pTimer->start();
}
