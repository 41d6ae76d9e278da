#pragma once

#include "CNvrPage.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <functional>
#include <string>

class CRemoteUser;
class QItemSelection;

// The User page of the NVR dialog: the accounts of the NVR's user table, added, modified and removed
// through the remote-user dialog. An account below administrator sees and edits only itself. The table
// is wiped when the page goes.
class CNvrUserPage : public CNvrPage
{
public:
    // What the remote-user dialog is told of the NVR's channels.
    struct Channels
    {
        std::function<int()> analogCount;
        std::function<const QDR_IPPARA_CFG&()> ipBlock;
    };

    CNvrUserPage(Ui::NVRWndConfig& ui, Host host, Channels channels);
    ~CNvrUserPage() override;

    void InitialControls();
    std::function<FetchApply()> FetchJob() override;
    void Show() override;
    // The table when it differs; a write that changes a bound address asks for a reboot.
    // The table's write as a step of the dialog's save job: the worker part on a copy, the rest given
    // back for the GUI thread.
    std::function<FetchApply()> SaveJob();
    // Every entry zeroed and unread, the result cleared.
    void Clear();

    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

    CNVRBlock<QDR_USER_CFG> m_UserCfg;
    int m_iRetUser = 0; // save result ("User")

private:
    void TakeWrite(int iResult, const QDR_USER_CFG& sent);
    void ShowUserRow(int iRow, int iEntry, bool bAppended);
    // The entry of the current row: the first entry of its name (full view) or the own account.
    int CurrentUserEntry() const;
    // The account of the dialog's login; empty when the NVR is gone.
    std::string LoginUserName() const;
    void PrepareRemoteUser(CRemoteUser& dialog, int iMode) const;

    Channels m_channels;
    bool m_bManageAllUsers = true;
    int m_iOwnUserIndex = -1;
};
