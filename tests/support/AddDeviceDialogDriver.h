#pragma once
// Answers the add or modify device dialog that the next action opens: fills in what is given and
// presses OK, as an operator would. Polls for the modal dialog, so it works behind exec().

#include "Pages/Devices/CAddDvrDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <string>

// Field object name -> text; fields not named keep what the dialog shows.
using DeviceDialogAnswer = std::map<std::string, QString>;

// Once the dialog is up: fills the fields, runs the inspection (it sees the dialog before OK) and
// presses OK, or Cancel when bCancel is set. A form that OK does not close is rejected.
inline void AnswerDeviceDialog(const DeviceDialogAnswer& fields, bool bCancel = false,
                               std::function<void(CAddDvrDialog*)> fnInspect = {})
{
    auto* pTimer = new QTimer;
    pTimer->setInterval(10);
    QObject::connect(
        pTimer, &QTimer::timeout, pTimer,
        [pTimer, fields, bCancel, fnInspect]
        {
            auto* pDialog = qobject_cast<CAddDvrDialog*>(QApplication::activeModalWidget());
            if (pDialog == nullptr)
                return;
            pTimer->stop();
            pTimer->deleteLater();
            for (const auto& [strName, strText] : fields)
            {
                if (auto* pField = pDialog->findChild<QLineEdit*>(QString::fromStdString(strName)))
                    pField->setText(strText);
            }
            if (fnInspect)
                fnInspect(pDialog);
            QPointer<CAddDvrDialog> pAlive(pDialog);
            QTest::mouseClick(bCancel ? pDialog->CancelButton() : pDialog->OkButton(), Qt::LeftButton);
            // A refused form would wait for an operator forever: the test sees it rejected instead.
            if (pAlive != nullptr && pAlive->isVisible())
                pAlive->reject();
        });
    pTimer->start();
}
