// The device configuration's own dialogs: the remote-user dialog adding an account and editing the
// administrator, and the zero channel's camera order in sixteen windows.
#include "Gallery.h"

#include "Pages/Config/CRemoteUser.h"
#include "Pages/Config/CZeroOrder.h"
#include "Public/Table/CTableView.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstring>

namespace
{

constexpr size_t USER_ENTRY = 792;

QImage ShootRemoteUser(int iMode)
{
    CRemoteUser dialog;
    dialog.SetTitle(QCoreApplication::translate("CDeviceConfig", "User Privilege"));
    uint8_t* pTable = dialog.m_struUserCfg.data();
    std::memcpy(pTable + 4, "admin", 5);
    std::memcpy(pTable + 4 + 624, "0.0.0.0", 7);
    pTable[4 + 774] = 2;
    dialog.m_iMode = iMode;
    dialog.m_wDevType = 196;
    dialog.m_byChanNum = 4;
    dialog.m_bSupportUserType = true;
    dialog.m_bIPParaCfgV40 = true;
    uint8_t* pBlock = dialog.m_struIPParaCfgV40.data();
    pBlock[16] = 33;
    pBlock[19028 + 5] = 1;
    pBlock[19028 + 496 + 5] = 2;
    if (iMode == 2)
    {
        std::memcpy(dialog.m_struUserInfo.data(), pTable + 4, USER_ENTRY);
        for (size_t i = 48; i < 48 + 10; ++i)
            dialog.m_struUserInfo.bytes[i] = 1;
        for (size_t i = 80; i < 80 + 14; ++i)
            dialog.m_struUserInfo.bytes[i] = 1;
    }
    dialog.ShowSettings();
    if (iMode == 0)
    {
        dialog.findChild<QLineEdit*>("m_pUserName")->setText("night clerk");
        dialog.findChild<QLineEdit*>("m_pPassword")->setText("typed");
        dialog.findChild<QLineEdit*>("m_pVerifyPassword")->setText("typed");
    }
    // The permission with cameras is current, so the camera list shows.
    auto* pRights = dialog.findChild<CTreeView*>("m_pLeftTreeView");
    for (int iRow = 0; iRow < pRights->GetRowCount(); ++iRow)
    {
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
    uint8_t* pBlock = dialog.m_struIPParamV40.data();
    pBlock[16] = 33;
    std::memset(pBlock + 20, 1, 4);
    pBlock[19028 + 5] = 1;
    pBlock[19028 + 496 + 5] = 2;
    dialog.m_struZeroZoomCfg.bytes[4] = 3;
    const uint8_t aOrder[] = {1, 2, 3, 4, 33, 34};
    std::fill(dialog.m_struZeroZoomCfg.bytes.begin() + 8, dialog.m_struZeroZoomCfg.bytes.begin() + 40, 255);
    std::copy(std::begin(aOrder), std::end(aOrder), dialog.m_struZeroZoomCfg.bytes.begin() + 8);
    dialog.Init();
    return GrabWithPopups(&dialog);
}

const GalleryRegistrar s_addUser("devcfg-remote-user", "mode0-add", [] { return ShootRemoteUser(0); });
const GalleryRegistrar s_adminUser("devcfg-remote-user", "mode2-administrator",
                                   [] { return ShootRemoteUser(2); });
const GalleryRegistrar s_zeroOrder("devcfg-zero-order", "4x4", &ShootZeroOrder);

} // namespace
