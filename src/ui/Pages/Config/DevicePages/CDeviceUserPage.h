#pragma once

#include "CDevicePage.h"

#include <string>

namespace Vexmira
{
struct CBasicCapability;
} // namespace Vexmira

// The User page: the accounts of the device's own user table, added, modified and deleted through the
// remote-user dialog and written whole on saving. A login account that is not an administrator sees
// and modifies only itself. When the table the device accepted changes the password of the account the
// program logs in with, the device's stored password follows. The table is read by the dialog when it
// opens (the save and close checks need it on every page), not by the page's visit.
class CDeviceUserPage : public CDevicePage
{
public:
    // The basic capability is the dialog's, read by its first show before any page is visited.
    CDeviceUserPage(DeviceConfigShared& shared, const Vexmira::CBasicCapability& basicCap);

    void Describe(PageTable& table) override;
    void Show() override;

    // Reads the table into both copies; the device's result (0: read).
    int ReadUsers();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void SelectionChanged();
    // The account the dialog's login uses; empty when the device is gone.
    std::string LoginUserName() const;

    CRecordPair<QDR_USER_CFG> m_struUserCfg;
    int m_iRetUser = 0; // the save's result ("User" in the report)

private:
    int DeviceType() const { return m_shared.deviceCfg.fetched.deviceType; }

    const Vexmira::CBasicCapability& m_basicCap;
    bool m_bAdminLogin = true;    // the login account administers the table, or is not in it
    int m_iLoginUserIndex = -1;   // entry of the login account when it is not an administrator
    bool m_bGuestUserCap = false; // the device reports the GuestUser capability
};
