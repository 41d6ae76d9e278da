#pragma once

#include "Public/CBaseDialog.h"

#include <QString>

namespace Wallux
{

// The library's style sheet: its dialogs carry it, since the host's sheet may not reach them.
const QString& LibrarySheet();

// A library dialog around its generated form: the library's sheet, the form in the content frame, the
// close button shown, and an OK button that no longer accepts by itself (the dialog connects its own
// slot).
template <typename Form> void SetUpFormDialog(CBaseDialog& dialog, Form& form)
{
    dialog.setStyleSheet(LibrarySheet());
    auto* pContent = new QWidget(&dialog);
    form.setupUi(pContent);
    dialog.SetContentWidget(pContent);
    dialog.SetCloseBtnVisible(true);
    dialog.SetAutoAccept(false);
    QObject::disconnect(dialog.OkButton(), &QPushButton::clicked, nullptr, nullptr);
}

} // namespace Wallux
