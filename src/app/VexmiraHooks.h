#pragma once

#include <functional>

class QDialog;
class QString;
class QWidget;

// What a test program or the benchmark may watch and answer while the program starts and runs. The
// program itself passes none.
struct VexmiraHooks
{
    // Every dialog the program shows (login, message boxes, the guide), once it is on the screen; the
    // hook may fill it in, accept or reject it.
    std::function<void(QDialog*)> onDialog;
    // Each progress text of the splash screen.
    std::function<void(const QString&)> onSplashMessage;
    // After the login, before the main window is built: the module runs and a user is logged in.
    std::function<void()> onLoggedIn;
    // The main window has been shown.
    std::function<void(QWidget*)> onMainWindowShown;
};
