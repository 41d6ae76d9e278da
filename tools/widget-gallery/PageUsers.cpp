// The login dialog in each of its modes, the user page and the user dialog, over a throw-away
// database in a temporary folder with three users, two camera groups and two devices.
#include "Gallery.h"

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Login/CUserLoginDialog.h"
#include "Pages/Users/CUserConfig.h"
#include "Pages/Users/CUserManagement.h"
#include "Public/CPasswordLineEdit.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"

#include <QCoreApplication>

namespace
{

// The user manager is one shared instance, so a login made here is seen by the dialogs built after
// it in the same shot.
Vexmira::CUserMgr& GalleryUsers()
{
    return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
}

// The site comes first, then the login, then the dialog: the login needs the prepared users, and
// the dialog is built once the user state is final.
QImage ShootLogin(int iMode, bool bRegister)
{
    PrepareGallerySite(!bRegister);
    // Every mode but the plain login starts with "guard" logged in; the plain login and the
    // register shot skip this.
    if (iMode != CUserLoginDialog::ModeLogin)
        GalleryUsers().Login("guard", "Gallery-pass-3");
    CUserLoginDialog dialog(iMode);
    if (bRegister)
        dialog.Form()->m_pEditUserName->setText("admin");
    dialog.Form()->pPassword->setText("typed");
    return GrabWithPopups(&dialog);
}

QImage ShootUserPage()
{
    PrepareGallerySite(true);
    // The model manager is a singleton that outlives a shot, so it is rebuilt after the site is
    // prepared and before the page reads it.
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CUserManagement page;
    page.resize(720, 360);
    const QImage shot = GrabWithPopups(&page);
    return shot;
}

QImage ShootUserDialog(bool bAdding)
{
    PrepareGallerySite(true);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    // A null user opens the dialog for adding; otherwise it gets the record of "guard", looked up
    // in the freshly prepared site.
    CUserConfig dialog(nullptr, bAdding ? nullptr : GalleryUsers().GetUserByName("guard"));
    dialog.SetTitle(bAdding ? QObject::tr("Add User") : QObject::tr("Modify User"));
    return GrabWithPopups(&dialog);
}

// The lambdas bind the arguments, since a registrar takes a function without any.
const GalleryRegistrar s_register("users", "login-register", [] { return ShootLogin(0, true); });
const GalleryRegistrar s_login("users", "login-mode0", [] { return ShootLogin(0, false); });
const GalleryRegistrar s_switch("users", "login-mode1-switch", [] { return ShootLogin(1, false); });
const GalleryRegistrar s_unlock("users", "login-mode2-unlock", [] { return ShootLogin(2, false); });
const GalleryRegistrar s_page("users", "user-page", [] { return ShootUserPage(); });
const GalleryRegistrar s_add("users", "user-dialog-add", [] { return ShootUserDialog(true); });
const GalleryRegistrar s_modify("users", "user-dialog-modify", [] { return ShootUserDialog(false); });

} // namespace
