// The device configuration's own dialogs: the remote-user dialog adding an account and editing the
// administrator, and the zero channel's camera order in sixteen windows.
#include "Gallery.h"

#include "Pages/Config/Services/CRemoteUser.h"
#include "Pages/Config/Services/CZeroOrder.h"
#include "Public/Table/CTableView.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

namespace
{

// Fills the dialogs' public records directly, as if they had been read from a device, then lets
// each dialog build its view from them and grabs it. Records and mode have to be in place before
// ShowSettings or Init. Input that a user would type goes in afterwards, through the finished
// widgets.
QImage ShootRemoteUser(int iMode)
{
    CRemoteUser dialog;
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "User Privilege"));
    // A reference into the dialog's own record, so the lines below change what the dialog will
    // show.
    QDR_USER_INFO& admin = dialog.m_struUserCfg.users[0];
    std::memcpy(admin.name, "admin", 5);
    std::memcpy(admin.boundIpv4, "0.0.0.0", 7);
    admin.userType = 2;
    dialog.m_iMode = iMode;
    dialog.m_wDevType = 196;
    dialog.m_byChanNum = 4;
    dialog.m_bSupportUserType = true;
    dialog.m_bIPParaCfgV40 = true;
    QDR_IPPARA_CFG& block = dialog.m_struIPParaCfgV40;
    block.firstIpChannel = 33;
    block.streams[0].ipDevice = 1;
    block.streams[1].ipDevice = 2;
    if (iMode == 2)
    {
        // Takes a copy, so the rights granted below belong to the edited user and not to the entry
        // in the user list.
        dialog.m_struUserInfo = admin;
        std::fill_n(dialog.m_struUserInfo.localRight, 10, uint8_t{1});
        std::fill_n(dialog.m_struUserInfo.remoteRight, 14, uint8_t{1});
    }
    dialog.ShowSettings();
    if (iMode == 0)
    {
        // The edits are found by object name; findChild returns null for a name that does not
        // match, so renaming one in the dialog breaks this line.
        dialog.findChild<QLineEdit*>("m_pUserName")->setText("night clerk");
        dialog.findChild<QLineEdit*>("m_pPassword")->setText("typed");
        dialog.findChild<QLineEdit*>("m_pVerifyPassword")->setText("typed");
    }
    // The permission with cameras is current, so the camera list shows.
    auto* pRights = dialog.findChild<CTreeView*>("m_pLeftTreeView");
    for (int iRow = 0; iRow < pRights->GetRowCount(); ++iRow)
    {
        // Searches by the stored value and not by position, so the right row is found even if the
        // permissions are reordered.
        if (pRights->GetItemData(iRow, 0, Qt::UserRole).toInt() == 17)
            pRights->setCurrentIndex(pRights->GetIndex(iRow, 0));
    }
    return GrabWithPopups(&dialog);
}

QImage ShootZeroOrder()
{
    CZeroOrder dialog;
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "Channel sequence Settings"));
    dialog.m_byAnaChanNum = 4;
    dialog.m_byIPParamValid = 1;
    QDR_IPPARA_CFG& block = dialog.m_struIPParamV40;
    block.firstIpChannel = 33;
    std::memset(block.analogEnable, 1, 4);
    block.streams[0].ipDevice = 1;
    block.streams[1].ipDevice = 2;
    QDR_ZERO_PREVIEW_CFG& zero = dialog.m_struZeroZoomCfg;
    zero.splitMode = 3;
    const uint8_t aOrder[] = {1, 2, 3, 4, 33, 34};
    // Marks each window with 255 first, then overwrites the first six. Channels 33 and 34 are the
    // two IP streams set above, counted from firstIpChannel: 33 + 0 and 33 + 1.
    std::fill(std::begin(zero.windowOrder), std::end(zero.windowOrder), 255);
    std::copy(std::begin(aOrder), std::end(aOrder), zero.windowOrder);
    dialog.Init();
    return GrabWithPopups(&dialog);
}

const GalleryRegistrar s_addUser("devcfg-remote-user", "mode0-add", [] { return ShootRemoteUser(0); });
const GalleryRegistrar s_adminUser("devcfg-remote-user", "mode2-administrator",
                                   [] { return ShootRemoteUser(2); });
const GalleryRegistrar s_zeroOrder("devcfg-zero-order", "4x4", &ShootZeroOrder);

} // namespace
