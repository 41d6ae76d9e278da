#pragma once
// A form whose stack pages are built on their first visit, built whole: for tests that host a page alone
// on it or look at every widget.

#include <QWidget>

template <class Ui> void SetUpWholeForm(Ui& ui, QWidget& form)
{
    ui.setupUi(&form);
    if constexpr (requires { ui.setupAllPages(); })
        ui.setupAllPages();
}
