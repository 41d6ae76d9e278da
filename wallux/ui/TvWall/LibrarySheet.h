#pragma once

#include "Public/CBaseDialog.h"

#include <QString>

class QWidget;

namespace Wallux
{

// The library's style sheet (its parts joined at build time).
const QString& LibrarySheet();

// Lays the library's sheet on the application once, after the host's: a window of the library may have
// no parent inside the host, so no parent's sheet would reach it. Its rules hold in the library's own
// classes and in the windows marked by UseLibraryLook, so the host's widgets keep their look.
void InstallLibrarySheet();

// What the library's windows share, made as its pages are first built rather than in the first dialog
// that needs it: the sheet on the application (laid already by the library's start) and the monitor
// cells' layouts. Once per process; the sheet again only if the host replaced the application's sheet
// since.
void StartLibraryUi();

// Marks a page or window of the library for its sheet's rules (the walluxLook property) and installs
// the sheet.
void UseLibraryLook(QWidget& widget);

// A library dialog around its generated form: the library's look, the form in the content frame, the
// close button shown, and an OK button that no longer accepts by itself (the dialog connects its own
// slot). The form is built in the content frame itself: moved there after, each of its widgets was
// styled over again under the application's sheet.
template <typename Form> void SetUpFormDialog(CBaseDialog& dialog, Form& form)
{
    UseLibraryLook(dialog);
    auto* pContent = new QWidget(dialog.GetContentFrame());
    form.setupUi(pContent);
    dialog.SetContentWidget(pContent);
    dialog.SetCloseBtnVisible(true);
    dialog.SetAutoAccept(false);
    QObject::disconnect(dialog.OkButton(), &QPushButton::clicked, nullptr, nullptr);
}

} // namespace Wallux
