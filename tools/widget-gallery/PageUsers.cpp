// The login dialog in each of its modes, the user page and the user dialog, over a throw-away
// database in a temporary folder with three users, two camera groups and two devices.
#include "Gallery.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Login/CUserLoginDialog.h"
#include "Pages/CUserConfig.h"
#include "Pages/CUserManagement.h"
#include "Public/CPasswordLineEdit.h"
#include "Public/Model/CModelMgr.h"
#include "Public/ModuleText.h"
#include "Public/Table/CTableView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sodium.h>

namespace
{

Vexmira::CUserMgr& GalleryUsers()
{
    return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
}

// Made once, on the first shot of this page; the users are as the shots need them.
void PrepareUsers(bool bWithUsers)
{
    static QTemporaryDir* s_pDir = nullptr;
    if (s_pDir == nullptr)
    {
        s_pDir = new QTemporaryDir;
        QFile::copy(QCoreApplication::applicationDirPath() + "/NetSys.db", s_pDir->filePath("NetSys.db"));
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        Vexmira::ApplicationDirectory = QDir(s_pDir->path()).absolutePath().toStdString() + "/";
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->Init();
    }
    Vexmira::CUserMgr& users = GalleryUsers();
    users.Clear();
    Vexmira::ExecuteSQL("DELETE FROM TInfo_User;");
    Vexmira::ExecuteSQL("DELETE FROM TInfo_UserPermission;");
    users.Init();
    if (!bWithUsers)
        return;
    users.RegisterSuperUser("admin", "Gallery-pass-1");
    users.AddUser("night shift", "Gallery-pass-2", 1);
    users.AddUser("guard", "Gallery-pass-3", 2);
    static bool s_bResources = false;
    if (!s_bResources)
    {
        s_bResources = true;
        auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
        auto* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
        const auto hDevice =
            pDevices->AddCompanyDevice("Entrance NVR", "192.0.2.10", 8000, "admin", "pw", 3, 4);
        pDevices->AddCompanyDevice("Yard camera", "192.0.2.11", 8000, "admin", "pw", 3, 1);
        if (!hDevice.IsEmpty())
        {
            std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
            hDevice->GetChannels(channels);
            const auto hLobby = pGroups->AddGroup("Lobby");
            const auto hGate = pGroups->AddGroup("Gate");
            for (size_t i = 0; i < channels.size() && !hLobby.IsEmpty() && !hGate.IsEmpty(); ++i)
                (i < 3 ? hLobby : hGate)->AddStream(channels[i], static_cast<unsigned>(-1));
        }
    }
}

QImage ShootLogin(int iMode, bool bRegister)
{
    PrepareUsers(!bRegister);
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
    PrepareUsers(true);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CUserManagement page;
    page.resize(720, 360);
    const QImage shot = GrabWithPopups(&page);
    return shot;
}

QImage ShootUserDialog(bool bAdding)
{
    PrepareUsers(true);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CUserConfig dialog(nullptr, bAdding ? nullptr : GalleryUsers().GetUserByName("guard"));
    dialog.SetTitle(bAdding ? QObject::tr("Add User") : QObject::tr("Modify User"));
    return GrabWithPopups(&dialog);
}

const GalleryRegistrar s_register("users", "login-register", [] { return ShootLogin(0, true); });
const GalleryRegistrar s_login("users", "login-mode0", [] { return ShootLogin(0, false); });
const GalleryRegistrar s_switch("users", "login-mode1-switch", [] { return ShootLogin(1, false); });
const GalleryRegistrar s_unlock("users", "login-mode2-unlock", [] { return ShootLogin(2, false); });
const GalleryRegistrar s_page("users", "user-page", [] { return ShootUserPage(); });
const GalleryRegistrar s_add("users", "user-dialog-add", [] { return ShootUserDialog(true); });
const GalleryRegistrar s_modify("users", "user-dialog-modify", [] { return ShootUserDialog(false); });

} // namespace
