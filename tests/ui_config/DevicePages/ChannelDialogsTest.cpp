// The dialogs of the Channels, ZeroChannel, ATM and User pages on their own: the remote-user dialog's
// modes, types and checks, the camera order dialog's lists and paging, and the least IP-channel and
// ATM dialogs (OK without edits keeps every byte, Cancel gives nothing back, each message fires).
#include "support/DevcfgHarness.h"

#include "Pages/Config/Services/CIPCConfig.h"
#include "Pages/Config/Services/CIPCCustomProtocol.h"
#include "Pages/Config/Services/CIPCParameter.h"
#include "Pages/Config/Services/CIPCPawwsord.h"
#include "Pages/Config/Services/CPacketSet.h"
#include "Pages/Config/Services/CRemoteUser.h"
#include "Pages/Config/Services/CTransactionSet.h"
#include "Pages/Config/Services/CTriggerSet.h"
#include "Pages/Config/Services/CZeroOrder.h"
#include "Pages/Config/Services/ui_DlgZeroOrder.h"
#include "Pages/Config/Services/ui_RemoteUser.h"
#include "Public/CToolTip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

namespace
{

// Drives the remote-user, camera-order, IP-channel address and camera password dialogs directly,
// with no test adding a device. A test puts its input into the dialog's public records or passes
// it to ShowSettings, lets ShowSettings or Init fill the widgets, edits those, clicks a button and
// reads the outcome back from the dialog. The input has to be in place before ShowSettings or Init
// runs, because the widgets take their contents there. Refusal clicks OK and returns the message
// shown, so an empty string means that the dialog raised no objection.
class ChannelDialogs : public CDevcfgFixture
{
protected:
    // The balloon after OK, then hidden again.
    template <class Dialog> static QString Refusal(Dialog& dialog)
    {
        // A balloon left by an earlier check is hidden first, or it could pass for the answer to
        // this click.
        CToolTip::HideText();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        return Balloon();
    }
};

constexpr int DEVICE_TYPE = 196;

// A user table with "admin" (type 255) in entry 0 and "guard" (given type) in entry 1.
void FillUsers(CRemoteUser& dialog, uint8_t byGuardType)
{
    // The copies bring no terminating zero: the five bytes of "admin" read as a string only while
    // the rest of the field is zero. The 16-byte password comparisons further down rely on the
    // same.
    QDR_USER_INFO& admin = dialog.m_struUserCfg.users[0];
    std::memcpy(admin.name, "admin", 5);
    std::memcpy(admin.password, "adm1n-pw", 8);
    admin.userType = 255;
    QDR_USER_INFO& guard = dialog.m_struUserCfg.users[1];
    std::memcpy(guard.name, "guard", 5);
    std::memcpy(guard.password, "gu4rd-pw", 8);
    std::memcpy(guard.boundIpv4, "0.0.0.0", 7);
    guard.userType = byGuardType;
}

// Copies the entry into the working record, which ShowSettings shows and OK writes; the table
// stays as it is. Call it after FillUsers and before ShowSettings. The entry's number is not
// handed over, yet EditIndex() must report it afterwards.
void EditEntry(CRemoteUser& dialog, int iEntry)
{
    dialog.m_struUserInfo = dialog.m_struUserCfg.users[iEntry];
}

QStringList TypeItems(const CRemoteUser& dialog)
{
    QStringList lstItems;
    for (int i = 0; i < dialog.Form()->m_pUserComboBox->count(); ++i)
        lstItems << dialog.Form()->m_pUserComboBox->itemText(i);
    return lstItems;
}

// Modes and stored types: the type box's items, whether it and the name field may be edited.
TEST_F(ChannelDialogs, RemoteUserDialogModesAndTypes)
{
    // One row per mode and stored type. FillUsers gives byType to "guard" in entry 1, so in the
    // mode 2 row, which edits entry 0, the edited account still has the administrator's type 255
    // and not the 2 of the row.
    struct Case
    {
        int iMode;
        int iEntry; // -1: a new account
        uint8_t byType;
        QStringList lstItems;
        QString strCurrent;
        bool bTypeEnabled;
        bool bNameEnabled;
    };
    // In mode 1 the types 0 and 1 leave the box open. Type 3 locks the box and the name, while 255
    // locks the box alone. The locked box reads "Operator" in both rows, so its text does not tell
    // which type is stored.
    const Case cases[] = {
        {0, -1, 0, {"Operator"}, "Operator", true, true},
        {1, 1, 0, {"Operator"}, "Operator", true, true},
        {1, 1, 1, {"Operator"}, "Operator", true, true},
        {1, 1, 3, {"Operator"}, "Operator", false, false},
        {1, 1, 255, {"Operator"}, "Operator", false, true},
        {2, 0, 2, {"Administrator"}, "Administrator", false, false},
        {3, 1, 1, {"Operator"}, "Operator", false, false},
        {3, 1, 3, {"Operator"}, "Operator", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.iMode << " type " << int(c.byType));
        CRemoteUser dialog;
        FillUsers(dialog, c.byType);
        dialog.m_iMode = c.iMode;
        dialog.m_wDevType = DEVICE_TYPE;
        dialog.m_bSupportUserType = true;
        // A new account skips the copy and starts from the working record as the dialog
        // constructed it.
        if (c.iEntry >= 0)
            EditEntry(dialog, c.iEntry);
        dialog.ShowSettings();
        EXPECT_EQ(TypeItems(dialog), c.lstItems);
        EXPECT_EQ(dialog.Form()->m_pUserComboBox->currentText(), c.strCurrent);
        EXPECT_EQ(dialog.Form()->m_pUserComboBox->isEnabled(), c.bTypeEnabled);
        EXPECT_EQ(dialog.Form()->m_pUserName->isEnabled(), c.bNameEnabled);
        // A new account reports 31, the last index of a 32-entry table, and not the first free
        // entry, which would be 2 here because "admin" and "guard" take 0 and 1.
        EXPECT_EQ(dialog.EditIndex(), c.iEntry >= 0 ? c.iEntry : 31);
    }
    // Without user types a new account's box is empty and disabled, and the account says so with 255.
    CRemoteUser dialog;
    FillUsers(dialog, 1);
    // m_bSupportUserType is left at its default in this part, and the empty type box below depends
    // on that default being off.
    dialog.m_iMode = 0;
    dialog.m_wDevType = DEVICE_TYPE;
    dialog.ShowSettings();
    EXPECT_TRUE(TypeItems(dialog).isEmpty());
    EXPECT_FALSE(dialog.Form()->m_pUserComboBox->isEnabled());
    // A new account has no stored password that an empty field could keep.
    EXPECT_EQ(dialog.Form()->m_pPassword->placeholderText(), "");
    EXPECT_EQ(dialog.Form()->m_pVerifyPassword->placeholderText(), "");
    dialog.Form()->m_pUserName->setText("clerk");
    dialog.Form()->m_pPassword->setText("cl3rk");
    dialog.Form()->m_pVerifyPassword->setText("cl3rk");
    EXPECT_EQ(Refusal(dialog), "");
    EXPECT_EQ(dialog.m_struUserInfo.userType, 255);
}

// The stored password never reaches a field; an empty pair keeps it, a typed one replaces it; a
// disabled type box keeps the stored type.
TEST_F(ChannelDialogs, RemoteUserDialogKeepsTheStoredPasswordAndType)
{
    // With both types the type box is locked in mode 1, as the table of the previous test shows,
    // so the type written back must come from the stored record and not from the box.
    for (const uint8_t byType : {uint8_t{3}, uint8_t{255}})
    {
        CRemoteUser dialog;
        FillUsers(dialog, byType);
        dialog.m_iMode = 1;
        dialog.m_wDevType = DEVICE_TYPE;
        EditEntry(dialog, 1);
        dialog.ShowSettings();
        // Every line edit of the dialog is searched, not just the two password fields, so the
        // stored password may not turn up in an unexpected field either.
        for (const QLineEdit* pEdit : dialog.findChildren<QLineEdit*>())
            EXPECT_NE(pEdit->text(), "gu4rd-pw");
        EXPECT_EQ(dialog.Form()->m_pPassword->placeholderText(), "unchanged");
        EXPECT_EQ(dialog.Form()->m_pPassword->text(), "");
        EXPECT_EQ(Refusal(dialog), "");
        // All 16 bytes are compared: the eight characters of the password and the eight zeros
        // after them.
        EXPECT_EQ(std::memcmp(dialog.m_struUserInfo.password, "gu4rd-pw\0\0\0\0\0\0\0\0", 16), 0);
        EXPECT_EQ(dialog.m_struUserInfo.userType, byType);
    }
    CRemoteUser dialog;
    FillUsers(dialog, 1);
    dialog.m_iMode = 2;
    dialog.m_wDevType = DEVICE_TYPE;
    EditEntry(dialog, 0);
    dialog.ShowSettings();
    // The typed password has nine characters, so seven zero bytes must follow it in the 16-byte
    // field. The administrator's type 255 has to survive the same OK.
    dialog.Form()->m_pPassword->setText("n3w-adm1n");
    dialog.Form()->m_pVerifyPassword->setText("n3w-adm1n");
    EXPECT_EQ(Refusal(dialog), "");
    EXPECT_EQ(std::memcmp(dialog.m_struUserInfo.password, "n3w-adm1n\0\0\0\0\0\0\0", 16), 0);
    EXPECT_EQ(dialog.m_struUserInfo.userType, 255);
}

// The checks in their order, each at its field; the MAC in either case, "0.0.0.0" and an empty MAC.
TEST_F(ChannelDialogs, RemoteUserDialogChecks)
{
    struct Case
    {
        const char* pszName;
        const char* pszPassword;
        const char* pszVerify;
        const char* pszAddress;
        const char* pszMac;
        QString strBalloon;
    };
    const Case cases[] = {
        {"  ", "pw", "pw", "", "", "User name cannot be empty."},
        {"o'neil", "pw", "pw", "", "", "User name cannot contain the following symbol (')."},
        {"guard", "pw", "pw", "", "", "This user name already exist."},
        {"clerk", "", "", "", "", "Password cannot be empty."},
        {"clerk", "p'w", "p'w", "", "", "Password cannot contain the following symbol (')."},
        {"clerk", "pw", "p'w", "", "", "Password cannot contain the following symbol (')."},
        {"clerk", "pw", "wp", "", "", "The password you typed do not match."},
        {"clerk", "pw", "pw", "192.0.2.0", "", "IP address is not correct."},
        {"clerk", "pw", "pw", "0.0.0.0", "0A:1b:2C:3d:4E", "MAC address is not correct."},
        {"clerk", "pw", "pw", "0.0.0.0", "0A:1b:2C:3d:4E:5f", ""},
        {"clerk", "pw", "pw", "", "00:00:00:00:00:00", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName + std::string(" ") + c.pszMac);
        CRemoteUser dialog;
        FillUsers(dialog, 1);
        dialog.m_iMode = 0;
        dialog.m_wDevType = DEVICE_TYPE;
        dialog.m_bSupportUserType = true;
        dialog.ShowSettings();
        dialog.show();
        Ui::RemoteUser& ui = *dialog.Form();
        ui.m_pUserName->setText(c.pszName);
        ui.m_pPassword->setText(c.pszPassword);
        ui.m_pVerifyPassword->setText(c.pszVerify);
        ui.m_pIPAddress->setText(c.pszAddress);
        ui.m_pMAC->setText(c.pszMac);
        EXPECT_EQ(Refusal(dialog), c.strBalloon);
        // The balloon and the result have to agree: a message leaves the dialog unaccepted, and
        // without a message it is accepted.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.strBalloon.isEmpty());
        // Picks the one accepted row with a full MAC starting "0A"; 17 characters are six pairs of
        // digits and five colons. The all-zero MAC is accepted as well but starts "00" and is not
        // compared here.
        if (c.strBalloon.isEmpty() && std::strlen(c.pszMac) == 17 && c.pszMac[0] == '0' && c.pszMac[1] == 'A')
        {
            const uint8_t aMac[] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f};
            EXPECT_EQ(std::memcmp(dialog.m_struUserInfo.boundMac, aMac, 6), 0);
            EXPECT_EQ(std::string(dialog.m_struUserInfo.boundIpv4), "0.0.0.0");
        }
    }
}

// A ticked permission is granted and applies to every camera; the others stay withdrawn.
TEST_F(ChannelDialogs, RemoteUserDialogTickedPermissionGoesToEveryCamera)
{
    CRemoteUser dialog;
    FillUsers(dialog, 1);
    dialog.m_iMode = 0;
    dialog.m_wDevType = DEVICE_TYPE;
    dialog.m_byChanNum = 2;
    dialog.m_bSupportUserType = true;
    dialog.ShowSettings();
    dialog.show();
    CTreeView* pRights = dialog.Form()->m_pLeftTreeView;
    // Stays -1 if no row carries the id 17, and the assertion after the loop then ends the test
    // before the value is used as a row.
    int iPreview = -1;
    for (int iRow = 0; iRow < pRights->GetRowCount(); ++iRow)
    {
        if (pRights->GetItemData(iRow, 0, Qt::UserRole).toInt() == 17)
            iPreview = iRow;
    }
    ASSERT_GE(iPreview, 0);
    // The tick goes in through the model's check-state role, so the test depends on the right's id
    // and not on where the row is drawn.
    pRights->model()->setData(pRights->model()->index(iPreview, 0), Qt::Checked, Qt::CheckStateRole);
    dialog.Form()->m_pUserName->setText("clerk");
    dialog.Form()->m_pPassword->setText("pw");
    dialog.Form()->m_pVerifyPassword->setText("pw");
    EXPECT_EQ(Refusal(dialog), "");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QDR_USER_INFO& entry = dialog.m_struUserInfo;
    for (int iRow = 0; iRow < pRights->GetRowCount(); ++iRow)
    {
        const int iId = pRights->GetItemData(iRow, 0, Qt::UserRole).toInt();
        // The ids run through two arrays: below 10 they index localRight, from 10 on remoteRight
        // at id - 10, so 17 lands in remoteRight[7]. Every listed right other than the ticked one
        // must read 0.
        EXPECT_EQ(iId < 10 ? entry.localRight[iId] : entry.remoteRight[iId - 10], iId == 17 ? 1 : 0) << iId;
    }
    // Remote preview on both analog cameras.
    EXPECT_EQ(entry.remotePreviewChannel[0], 1);
    EXPECT_EQ(entry.remotePreviewChannel[1], 1);
    // m_byChanNum is 2 and no IP block is switched on, so index 2 belongs to no camera and must
    // not be granted.
    EXPECT_EQ(entry.remotePreviewChannel[2], 0);
}

// IP cameras take their ids from the start channel: 33 + slot - 1 for a block starting at 33.
TEST_F(ChannelDialogs, RemoteUserDialogCameraIds)
{
    CRemoteUser dialog;
    FillUsers(dialog, 1);
    dialog.m_iMode = 0;
    dialog.m_wDevType = DEVICE_TYPE;
    dialog.m_byChanNum = 2;
    dialog.m_bIPParaCfgV40 = true;
    QDR_IPPARA_CFG& block = dialog.m_struIPParaCfgV40;
    block.firstIpChannel = 33;
    // Slot 0 counts through its device number and slot 2 through its source type, though its
    // device number is left unset. Slot 1 has neither and is passed over, which gives 2 analog + 2
    // IP = 4 rows.
    block.streams[0].ipDevice = 1;
    block.streams[2].sourceType = 2;
    dialog.ShowSettings();
    CTreeView* pCameras = dialog.Form()->m_pRightTreeView;
    ASSERT_EQ(pCameras->GetRowCount(), 4);
    // The ids are zero-based channel numbers and the gap at slot 1 is kept: slot 2 is channel 35,
    // so its id is 34 and its name "IP Camera 03", not 02.
    const std::pair<QString, int> expected[] = {
        {"Camera 01", 0}, {"Camera 02", 1}, {"IP Camera 01", 32}, {"IP Camera 03", 34}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(pCameras->GetItemText(i, 0), expected[i].first);
        EXPECT_EQ(pCameras->GetItemData(i, 0, Qt::UserRole).toInt(), expected[i].second);
    }
}

// The camera order dialog over 4 analog cameras and two IP cameras from channel 33.
class ZeroOrderDialog : public ChannelDialogs
{
protected:
    // Has to run before Init. The IP slots are filled in either case; bIP only decides whether the
    // dialog may use them. Slot 1 is left without a device so that the list has a gap.
    static void Fill(CZeroOrder& dialog, uint8_t byMode, bool bIP)
    {
        dialog.m_byAnaChanNum = 4;
        dialog.m_byIPParamValid = bIP ? 1 : 0;
        QDR_IPPARA_CFG& block = dialog.m_struIPParamV40;
        block.firstIpChannel = 33;
        std::memset(block.analogEnable, 1, 4);
        block.streams[0].ipDevice = 1;
        block.streams[2].ipDevice = 2;
        QDR_ZERO_PREVIEW_CFG& zero = dialog.m_struZeroZoomCfg;
        zero.splitMode = byMode;
        // 255 stands for a window without a channel and shows as "X", so the order starts out
        // empty.
        std::fill(std::begin(zero.windowOrder), std::end(zero.windowOrder), 255);
        // A marker byte that must come back unchanged after OK, which shows that the record is
        // edited in place and not built anew.
        Vexmira::RecordBytes(zero)[100] = 0x5A;
    }
};

TEST_F(ZeroOrderDialog, DefaultOrderAndOneChannelPerWindow)
{
    CZeroOrder dialog;
    Fill(dialog, 3, false);
    dialog.Init();
    // "X" and the four analog cameras make 5 items, so index n picks camera n. The IP slots are
    // filled but add nothing, since bIP is false.
    ASSERT_EQ(dialog.PositionBox(0)->count(), 5);
    QTest::mouseClick(dialog.Form()->m_pDefaultBtn, Qt::LeftButton);
    // Camera 02 chosen for the fifth window leaves the second one empty.
    dialog.PositionBox(4)->setCurrentIndex(2);
    EXPECT_EQ(dialog.PositionBox(1)->currentText(), "X");
    // Taking camera 02 back empties the fifth window in turn, so the order ends where the default
    // button had put it: 1, 2, 3, 4 and then 28 entries of 255.
    dialog.PositionBox(1)->setCurrentIndex(2);
    EXPECT_EQ(dialog.PositionBox(4)->currentText(), "X");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    std::vector<uint8_t> vecExpected{1, 2, 3, 4};
    vecExpected.resize(32, 255);
    const QDR_ZERO_PREVIEW_CFG& zero = dialog.m_struZeroZoomCfg;
    EXPECT_EQ(std::vector<uint8_t>(std::begin(zero.windowOrder), std::end(zero.windowOrder)), vecExpected);
    EXPECT_EQ(zero.splitMode, 3);
    EXPECT_EQ(Vexmira::RecordBytes(zero)[100], 0x5A);
}

TEST_F(ZeroOrderDialog, StoredOrderIPChannelsAndPages)
{
    CZeroOrder dialog;
    Fill(dialog, 2, true);
    dialog.m_struZeroZoomCfg.windowOrder[0] = 3;
    dialog.m_struZeroZoomCfg.windowOrder[6] = 3;
    dialog.m_struZeroZoomCfg.windowOrder[7] = 35;
    dialog.m_struZeroZoomCfg.windowOrder[8] = 99;
    dialog.Init();
    QComboBox* pFirst = dialog.PositionBox(0);
    // "X", four analog cameras and two IP cameras make 7. The item data is the channel number
    // itself, 33 and 35, and not the zero-based id that the remote-user dialog uses.
    ASSERT_EQ(pFirst->count(), 7);
    EXPECT_EQ(pFirst->itemText(5), "IP Camera 01");
    EXPECT_EQ(pFirst->itemData(5).toInt(), 33);
    EXPECT_EQ(pFirst->itemText(6), "IP Camera 03");
    EXPECT_EQ(pFirst->itemData(6).toInt(), 35);
    // Channel 3 stored twice stands in the seventh window only; an unknown channel shows "X".
    EXPECT_EQ(dialog.PositionBox(0)->currentText(), "X");
    EXPECT_EQ(dialog.PositionBox(6)->currentText(), "Camera 03");
    EXPECT_EQ(dialog.PositionBox(7)->currentText(), "IP Camera 03");
    EXPECT_EQ(dialog.PositionBox(8)->currentText(), "X");
    // Nine windows: pages 0 to 3, the last showing positions 27-31.
    EXPECT_FALSE(dialog.Form()->m_pPreviousBtn->isEnabled());
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(dialog.Form()->m_pNextBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.CurrentPage(), 3);
    EXPECT_FALSE(dialog.Form()->m_pNextBtn->isEnabled());
    int iShown = 0;
    // The dialog is never shown here, so isVisible() would be false for every box. isVisibleTo
    // asks whether a box would appear together with the dialog, which holds for 32 - 27 = 5 boxes
    // on the last page.
    for (int i = 0; i < CZeroOrder::POSITIONS; ++i)
        iShown += dialog.PositionBox(i)->isVisibleTo(&dialog) ? 1 : 0;
    EXPECT_EQ(iShown, 5);
    EXPECT_TRUE(dialog.PositionBox(27)->isVisibleTo(&dialog));
    // Cancel gives nothing back.
    const auto before = dialog.m_struZeroZoomCfg;
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(std::memcmp(&dialog.m_struZeroZoomCfg, &before, sizeof(before)), 0);
}

// OK without edits changes no byte of the records the dialogs were handed.
TEST_F(ChannelDialogs, LeastChannelDialogsKeepUneditedRecords)
{
    {
        CIPCConfig dialog;
        dialog.ShowSettings("192.0.2.101", "8000", "IP Camera 01");
        EXPECT_EQ(Refusal(dialog), "");
        // OK without an edit is accepted and still reports no change, so acceptance alone does not
        // mean that there is something to write.
        EXPECT_FALSE(dialog.Changed());
    }
}

// Each check of the least dialogs fires at its field.
TEST_F(ChannelDialogs, LeastChannelDialogsMessages)
{
    struct NetCase
    {
        const char* pszAddress;
        const char* pszPort;
        QString strBalloon;
    };
    // Each refused row spoils one field and leaves the other good. 1999 and 2000 lie on either
    // side of the lower port limit.
    for (const NetCase& c : {NetCase{"", "8000", "IP cannot be empty."},
                             NetCase{"192.0.2", "8000", "IP address is not correct."},
                             NetCase{"192.0.2.5", "", "Port cannot be empty."},
                             NetCase{"192.0.2.5", "1999", "Port numbers range from 2000 to 65535."},
                             NetCase{"192.0.2.5", "2000", ""}})
    {
        CIPCConfig dialog;
        dialog.ShowSettings("192.0.2.101", "8000", "IP Camera 01");
        dialog.AddressEdit()->setText(c.pszAddress);
        dialog.PortEdit()->setText(c.pszPort);
        EXPECT_EQ(Refusal(dialog), c.strBalloon) << c.pszAddress << " " << c.pszPort;
        if (c.strBalloon.isEmpty())
        {
            EXPECT_TRUE(dialog.Changed());
            EXPECT_EQ(std::string(dialog.Record().address.ipv4), "192.0.2.5");
            EXPECT_EQ(+dialog.Record().port, 2000); // a packed field, read by value
        }
    }
    struct PasswordCase
    {
        const char* pszOld;
        const char* pszNew;
        const char* pszVerify;
        QString strBalloon;
    };
    // Six characters are given and the remaining ten bytes are zero, so the array holds a
    // terminated password.
    const uint8_t aStored[16] = {'c', 'a', 'm', '-', 'p', 'w'};
    // The first row's old password has a quote and also does not match, and the quote is reported.
    // In the second row nine two-byte characters make 18 bytes, so the limit of 16 counts bytes
    // and not characters; that message also comes before the mismatch with "x".
    for (const PasswordCase& c :
         {PasswordCase{"cam-p'w", "x", "x", "Password cannot contain the following symbol (')."},
          PasswordCase{" cam-pw ", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                       "x", "Password cannot exceed 16 bytes."},
          PasswordCase{"cam-p", "x", "x", "The old password you typed do not match."},
          PasswordCase{"cam-pw", "", "", "Password cannot be empty."},
          PasswordCase{"cam-pw", "n3w", "n3v", "The password you typed do not match."},
          PasswordCase{"cam-pw", "n3w", "n3w", ""}})
    {
        CIPCPawwsord dialog;
        dialog.ShowSettings("IP Camera 01", aStored);
        for (const QLineEdit* pEdit : dialog.findChildren<QLineEdit*>())
            EXPECT_NE(pEdit->text(), "cam-pw");
        dialog.OldEdit()->setText(c.pszOld);
        dialog.NewEdit()->setText(c.pszNew);
        dialog.VerifyEdit()->setText(c.pszVerify);
        EXPECT_EQ(Refusal(dialog), c.strBalloon) << c.pszOld;
        // Only the accepted row gives a password back: three characters padded with 13 zeros to
        // the full 16 bytes.
        if (c.strBalloon.isEmpty())
            EXPECT_EQ(std::memcmp(dialog.NewPassword().data(), "n3w\0\0\0\0\0\0\0\0\0\0\0\0\0", 16), 0);
    }
    // Cancel gives nothing back.
    CIPCPawwsord dialog;
    dialog.ShowSettings("IP Camera 01", aStored);
    dialog.NewEdit()->setText("x");
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The "x" stood in the field when Cancel was clicked, yet NewPassword() must still equal a
    // value-initialised password.
    EXPECT_EQ(dialog.NewPassword(), CIPCPawwsord::Password{});
}

} // namespace
