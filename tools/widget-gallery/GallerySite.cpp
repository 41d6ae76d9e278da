// The throw-away site of the pages that show stored data (see Gallery.h).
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
#include "Public/CSingleton.h"
#include "Public/ConstantTables.h"
#include "Public/ModuleText.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sodium.h>

#include <cstdio>
#include <string>

// Works in three stages: the folder and database once, the users on every call, the devices and
// groups once, on the first call that wants users. A later call without users removes only the
// users; devices and groups stay.
void PrepareGallerySite(bool bWithUsers)
{
    static QTemporaryDir* s_pDir = nullptr;
    if (s_pDir == nullptr)
    {
        // Held by a pointer that is not deleted, so no static destructor takes the folder away
        // while other statics may still use the database.
        s_pDir = new QTemporaryDir;
        // The factory copy, which the program never writes: a demo run changes the one beside it.
        QFile::copy(QCoreApplication::applicationDirPath() + "/" +
                        QString::fromStdString(Vexmira::g_strMaintainDir + Vexmira::g_strNetSysBenchmark),
                    s_pDir->filePath("NetSys.db"));
        // The order matters: connections are released and the secret store forgets before
        // ApplicationDirectory moves to the copy, and the system parameters are initialised only
        // after it, so that they come from the new folder.
        Vexmira::ReleaseDatabaseConnections();
        Vexmira::CSecretStore::Forget();
        Vexmira::ApplicationDirectory = QDir(s_pDir->path()).absolutePath().toStdString() + "/";
        // Password hashing is slow by design. libsodium's lowest limits keep it short, as up to
        // three users are made on every call.
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->Init();
    }
    Vexmira::CUserMgr& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
    // The manager and both tables are emptied before Init, so RegisterSuperUser starts from a site
    // without users.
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
        // Set before the adding, so a device that could not be added is not tried again by later
        // calls.
        s_bResources = true;
        auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
        auto* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
        const auto hDevice =
            pDevices->AddCompanyDevice("Entrance NVR", "198.51.100.10", 8000, "admin", "pw", 3, 4);
        pDevices->AddCompanyDevice("Yard camera", "198.51.100.11", 8000, "admin", "pw", 3, 1);
        if (!hDevice.IsEmpty())
        {
            std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
            hDevice->GetChannels(channels);
            const auto hLobby = pGroups->AddGroup("Lobby");
            const auto hGate = pGroups->AddGroup("Gate");
            // The first three channels go to Lobby and the rest to Gate: of four, 0 to 2 and then
            // 3. If either group could not be made, no channel is placed.
            for (size_t i = 0; i < channels.size() && !hLobby.IsEmpty() && !hGate.IsEmpty(); ++i)
                (i < 3 ? hLobby : hGate)->AddStream(channels[i], static_cast<unsigned>(-1));
        }
    }
}

// Sets up both ends: the simulated device, then the site's entry for it. Both are looked up again
// on later calls, so a page may call this for each of its states. Every call also makes the site's
// users anew.
Vexmira::CHandle<Vexmira::CDevice> GalleryWorldEncoder(const char* pszName, const char* pszAddress,
                                                       const char* pszSerial, int iAnalog, int* piWorldId,
                                                       int iDeviceType)
{
    PrepareGallerySite(true);
    QDR_Init();
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Encoder;
    setup.name = pszName;
    setup.address = pszAddress;
    setup.port = 8000;
    setup.serial = pszSerial;
    // The same name and password go to AddDeviceByAddress below; the two must agree for the login
    // to work.
    setup.users.push_back({"admin", "12345"});
    setup.analogCount = iAnalog;
    if (iDeviceType >= 0)
        setup.deviceType = iDeviceType;
    std::string strError;
    int iWorldId = QuadrelSim::AddDevice(setup, &strError);
    if (iWorldId < 0)
    {
        // A later call finds its own encoder at the address; another page's device there would give
        // this page that device's login and pages.
        iWorldId = QuadrelSim::FindDevice(setup.address, setup.port);
        QuadrelSim::DeviceSetup there;
        // The serial decides whether the device found is this page's own. With another serial at
        // the address the call gives up and prints the error AddDevice gave.
        if (iWorldId < 0 || !QuadrelSim::GetDevice(iWorldId, &there) || there.serial != setup.serial)
        {
            std::fprintf(stderr, "%s: %s\n", pszName, strError.c_str());
            return {};
        }
    }
    // Filled in before the site is asked, so the caller can have a valid world id and still get an
    // empty handle.
    if (piWorldId != nullptr)
        *piWorldId = iWorldId;
    auto* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    auto hDevice = pDevices->GetDeviceByName(setup.name);
    // Devices are found by name, so a name already used for another address is refused rather than
    // handing the page the wrong device.
    if (!hDevice.IsEmpty() && hDevice->GetAddress() != setup.address)
    {
        std::fprintf(stderr, "%s: the site has a device of that name at %s\n", pszName,
                     hDevice->GetAddress().c_str());
        return {};
    }
    if (hDevice.IsEmpty())
        hDevice = pDevices->AddDeviceByAddress(setup.name, setup.address, setup.port, "admin", "12345", "");
    if (!hDevice.IsEmpty())
    {
        // The entry outlives the call and may still be logged in from an earlier state; logging
        // out first makes the login a new one.
        hDevice->Logout();
        hDevice->Login();
    }
    return hDevice;
}
