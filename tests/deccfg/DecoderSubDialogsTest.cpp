// The library's own builds of the decoder configuration's remote user, DDNS, NTP and advanced network
// dialogs: their lists, limits and layout, the checks OK makes with their messages, and what OK writes.
#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CNTPSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Pages/Config/Services/CRemoteUser.h"
#include "Pages/Config/Services/ui_RemoteUser.h"
#include "Public/CComboBox.h"
#include "Public/CToolTip.h"
#include "support/BalloonTestSupport.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace
{

// The characters go in without their terminating NUL and with no check against N, so the text must
// fit behind nOffset. Bytes after the text keep their old values: a short text over a longer one
// leaves the old tail standing.
template <size_t N> void Put(std::array<uint8_t, N>& record, size_t nOffset, const char* pszText)
{
    std::memcpy(record.data() + nOffset, pszText, std::strlen(pszText));
}

// The length is bounded by nWidth as well as by a NUL, so a field filled to its last byte, which
// has no room for a terminator, is read whole and never runs into the next field.
template <size_t N> std::string Text(const std::array<uint8_t, N>& record, size_t nOffset, size_t nWidth)
{
    return std::string(reinterpret_cast<const char*>(record.data() + nOffset),
                       ::strnlen(reinterpret_cast<const char*>(record.data() + nOffset), nWidth));
}

// Comparing the whole list against an expected one checks the order and the number of entries
// together with their texts.
QStringList Items(QComboBox* pBox)
{
    QStringList lstItems;
    for (int i = 0; i < pBox->count(); ++i)
        lstItems << pBox->itemText(i);
    return lstItems;
}

// Gives -1 when the form has no grid layout or the widget does not sit directly in it. A check of
// the form "row of A is row of B plus 1" therefore still fails when both are missing, since -1 is
// not 0.
int GridRow(QWidget* pForm, QWidget* pWidget)
{
    auto* pGrid = qobject_cast<QGridLayout*>(pForm->layout());
    int iRow = -1;
    int iIgnored = 0;
    // The index is tested first because getItemPosition leaves its outputs unset for an index
    // outside the layout. Column and spans all land in iIgnored, as only the row matters here.
    if (pGrid != nullptr && pGrid->indexOf(pWidget) >= 0)
        pGrid->getItemPosition(pGrid->indexOf(pWidget), &iRow, &iIgnored, &iIgnored, &iIgnored);
    return iRow;
}

// The record starts with 4 bytes of its own, then come entries of 188 bytes, so entry i begins at
// 4 + i * 188. Inside an entry the tests place the user at 0, the password at 32, the domain at 48
// and the server at 112, which matches the field limits: 32, 16, 64 and 64 characters.
constexpr size_t DDNS_ENTRY = 4;
constexpr size_t DDNS_ENTRY_BYTES = 188;
constexpr size_t DDNS_PASSWORD = 32;

// The first half looks only at the service list per device type; the second uses one shown dialog
// for size, visibility, row order and limits, and then for which fields each service enables.
TEST(LibraryDdns, AnIPServerFirstAFixedListThePortShownAndAConfirmationUnderThePassword)
{
    // Types 701 and 2301 get four services, 201 gets the same list without the last one.
    for (const auto& [wType, lstItems] :
         {std::pair<uint16_t, QStringList>{701, {"IP Server", "Dyndns", "PeanutHull", "No-IP"}},
          {2301, {"IP Server", "Dyndns", "PeanutHull", "No-IP"}},
          {201, {"IP Server", "Dyndns", "PeanutHull"}}})
    {
        SCOPED_TRACE(wType);
        CDDNSSettings dialog;
        // The device type has to be set before ShowSettings, since the list is looked at straight
        // after that call and has to fit the type by then.
        dialog.m_wDeviceType = wType;
        // A capability list is not the decoders' to give.
        dialog.SetSupportedTypes({1});
        // Both the capability list and its flag are set, so the full list expected below proves
        // that neither of them shortens it.
        dialog.m_bTypeList = true;
        dialog.ShowSettings();
        EXPECT_EQ(Items(dialog.m_pcomboBox_Protocol), lstItems);
    }
    CDDNSSettings dialog;
    dialog.m_wDeviceType = 701;
    dialog.m_struDDNSCfg[0] = 1;
    dialog.ShowSettings();
    // isVisible is false for any child of a window that has not been shown, so the visibility
    // checks below mean something only after this call.
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(340, 340));
    EXPECT_TRUE(dialog.m_plineEdit_Port->isVisible());
    EXPECT_TRUE(dialog.m_plabelPort->isVisible());
    // The port can be seen but not edited.
    EXPECT_FALSE(dialog.m_plineEdit_Port->isEnabled());
    EXPECT_FALSE(dialog.m_pLable->isVisible());
    QLineEdit* pConfirm = dialog.m_plineEdit_ConfirmPassword;
    ASSERT_NE(pConfirm, nullptr);
    EXPECT_EQ(pConfirm->objectName(), "m_plineEdit_ConfirmPassword");
    EXPECT_EQ(pConfirm->echoMode(), QLineEdit::Password);
    QWidget* pForm = dialog.m_plineEdit_Password->parentWidget();
    // The grid must run password, confirmation, domain in adjacent rows; a row slipped in between
    // would break one of these two comparisons.
    EXPECT_EQ(GridRow(pForm, pConfirm), GridRow(pForm, dialog.m_plineEdit_Password) + 1);
    EXPECT_EQ(GridRow(pForm, dialog.m_plineEdit_Domain), GridRow(pForm, pConfirm) + 1);
    EXPECT_EQ(dialog.m_plineEdit_ServerName->maxLength(), 64);
    EXPECT_EQ(dialog.m_plineEdit_UserName->maxLength(), 32);
    EXPECT_EQ(dialog.m_plineEdit_Password->maxLength(), 16);
    EXPECT_EQ(pConfirm->maxLength(), 16);
    EXPECT_EQ(dialog.m_plineEdit_Domain->maxLength(), 64);

    // An IP server needs its address only; PeanutHull everything but the address.
    const struct
    {
        // The position in the list, which this table uses directly; the OK test below looks a
        // service up by its item data instead.
        int iIndex;
        bool bServer;
        bool bAccount;
    } looks[] = {{0, true, false}, {1, true, true}, {2, false, true}, {3, true, true}};
    for (const auto& look : looks)
    {
        // Changing the selection is the only step taken before the fields are checked, so the
        // dialog has to switch them in its own reaction to the change.
        dialog.m_pcomboBox_Protocol->setCurrentIndex(look.iIndex);
        EXPECT_EQ(dialog.m_plineEdit_ServerName->isEnabled(), look.bServer) << look.iIndex;
        for (QLineEdit* pEdit :
             {dialog.m_plineEdit_UserName, dialog.m_plineEdit_Password, pConfirm, dialog.m_plineEdit_Domain})
            EXPECT_EQ(pEdit->isEnabled(), look.bAccount) << look.iIndex << pEdit->objectName().toStdString();
    }
}

// Each case leaves one field wrong, and the cases follow the order of the checks: server, user,
// password, confirmation, whether the two passwords match, then domain. The last case passes with
// blanks around the first password only, so the texts are trimmed before they are compared, and a
// single blank counts as empty.
TEST(LibraryDdns, OkChecksTheFieldsTheServiceUsesInOrder)
{
    struct Case
    {
        const char* pName;
        // Matched against the item data of the service list, not against the position of the row.
        int iType;
        const char* pszServer;
        const char* pszUser;
        const char* pszPassword;
        const char* pszConfirm;
        const char* pszDomain;
        // The exact text of the warning expected from OK; an empty string means that OK must
        // accept the dialog.
        QString strBalloon;
    };
    const Case cases[] = {
        {"no server", 0, " ", "", "", "", "", "Server name cannot be empty."},
        {"a quote in the server", 1, "a'b", "u", "p", "p", "d",
         "Server name cannot contain the following symbol (')."},
        {"an IP server needs no account", 0, "ipserver.example", "", "", "", "", ""},
        {"PeanutHull needs no server but a user", 2, "", "", "p", "p", "d", "User name cannot be empty."},
        {"a quote in the user", 1, "s", "u'", "p", "p", "d",
         "User name cannot contain the following symbol (')."},
        {"no password", 1, "s", "u", " ", "", "d", "Password cannot be empty."},
        {"a quote in the password", 1, "s", "u", "p'", "p'", "d",
         "Password cannot contain the following symbol (')."},
        {"no confirmation", 1, "s", "u", "p", "", "d", "Password cannot be empty."},
        {"a quote in the confirmation", 1, "s", "u", "p", "p'", "d",
         "Password cannot contain the following symbol (')."},
        {"two passwords", 1, "s", "u", "p1", "p2", "d", "The password you typed do not match."},
        {"no domain", 3, "s", "u", "p", "p", " ", "Domain name cannot be empty."},
        {"a quote in the domain", 3, "s", "u", "p", "p", "d'",
         "Domain name cannot contain the following symbol (')."},
        {"everything", 1, "members.example", "hall", " Ddns-pw-1 ", "Ddns-pw-1", "hall.example", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // A new dialog for each case, so neither a text nor a result from the previous one can
        // carry over.
        CDDNSSettings dialog;
        dialog.m_wDeviceType = 701;
        dialog.ShowSettings();
        dialog.show();
        dialog.m_pcheckBox_EnableDDNS->setChecked(true);
        // findData gives -1 for a type that is not in the list, which would clear the selection,
        // so the types in the table must be ones that device type 701 offers.
        dialog.m_pcomboBox_Protocol->setCurrentIndex(dialog.m_pcomboBox_Protocol->findData(c.iType));
        dialog.m_plineEdit_ServerName->setText(c.pszServer);
        dialog.m_plineEdit_UserName->setText(c.pszUser);
        dialog.m_plineEdit_Password->setText(c.pszPassword);
        dialog.m_plineEdit_ConfirmPassword->setText(c.pszConfirm);
        dialog.m_plineEdit_Domain->setText(c.pszDomain);
        EXPECT_EQ(PressOk(dialog), c.strBalloon);
        // Ties the result to the warning in both directions: a dialog that refuses without a
        // message fails here, and so does one that warns and closes as accepted all the same.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.strBalloon.isEmpty());
    }

    // The stored password is never shown: both fields left empty keep it.
    CDDNSSettings dialog;
    dialog.m_wDeviceType = 701;
    dialog.m_struDDNSCfg[0] = 1;
    dialog.m_struDDNSCfg[1] = 1;
    // 4 + 188 = 192, the start of the second entry, which goes with the 1 stored in byte 1 above.
    const size_t nEntry = DDNS_ENTRY + DDNS_ENTRY_BYTES;
    Put(dialog.m_struDDNSCfg, nEntry, "hall");
    Put(dialog.m_struDDNSCfg, nEntry + DDNS_PASSWORD, "Stored-pw");
    Put(dialog.m_struDDNSCfg, nEntry + 48, "hall.example");
    Put(dialog.m_struDDNSCfg, nEntry + 112, "members.example");
    dialog.ShowSettings();
    dialog.show();
    // The fields must be empty although the record holds a password, so the text cannot be read
    // back out of the dialog.
    EXPECT_TRUE(dialog.m_plineEdit_Password->text().isEmpty());
    EXPECT_TRUE(dialog.m_plineEdit_ConfirmPassword->text().isEmpty());
    EXPECT_EQ(PressOk(dialog), QString());
    // Unlike in the cases above, where blank passwords are refused, OK accepts them here because
    // the entry already has one, and its bytes must come through unchanged.
    EXPECT_EQ(Text(dialog.m_struDDNSCfg, nEntry + DDNS_PASSWORD, 16), "Stored-pw");
}

// Three things are checked in turn: the server line edit stands in the row under the first one
// with no combo box beside it, text past 64 bytes is turned away whole, and OK writes the typed
// name to the start of the record.
TEST(LibraryNtp, TheServerIsTypedInTheListsRowAndAnOverlongTextIsRefusedWhole)
{
    CNTPSettings dialog;
    Put(dialog.m_struNTPCfg, 0, "pool.ntp.org");
    dialog.m_struNTPCfg[66] = 1;
    dialog.m_struNTPCfg[64] = 60;
    dialog.m_struNTPCfg[70] = 123;
    dialog.ShowSettings();
    dialog.show();
    EXPECT_EQ(dialog.m_pcomboBox_Server, nullptr);
    // The member being null is not enough: a combo box created under that name but not kept in the
    // member would still be found here.
    EXPECT_EQ(dialog.findChild<CComboBox*>("m_pcomboBox_Server"), nullptr);
    auto* pRows = qobject_cast<QFormLayout*>(dialog.m_plineEdit_Server->parentWidget()->layout());
    ASSERT_NE(pRows, nullptr);
    // getWidgetPosition sets the row to -1 for a widget that is not in the layout, so a misplaced
    // field fails the comparison with row 1.
    int iRow = -1;
    QFormLayout::ItemRole role = QFormLayout::LabelRole;
    pRows->getWidgetPosition(dialog.m_plineEdit_Server, &iRow, &role);
    EXPECT_EQ(iRow, 1);
    EXPECT_EQ(role, QFormLayout::FieldRole);
    auto* pLabel = qobject_cast<QLabel*>(pRows->itemAt(1, QFormLayout::LabelRole)->widget());
    ASSERT_NE(pLabel, nullptr);
    EXPECT_TRUE(pLabel->text().startsWith("Server"));
    // The port must follow directly in row 2, so the server field takes exactly one row.
    pRows->getWidgetPosition(dialog.m_plineEdit_Port, &iRow, &role);
    EXPECT_EQ(iRow, 2);
    EXPECT_TRUE(dialog.m_plineEdit_Server->isVisible());
    EXPECT_EQ(dialog.m_plineEdit_Server->text(), "pool.ntp.org");

    // A paste that would pass 64 bytes leaves the field as it was.
    dialog.m_plineEdit_Server->setText(QString(60, 'n'));
    // Puts the cursor at the end without selecting anything, so the next insert appends instead of
    // replacing text.
    dialog.m_plineEdit_Server->end(false);
    // 60 + 10 = 70 characters. A plain maximum length of 64 would take the first four digits and
    // drop the rest; here none of them may arrive.
    dialog.m_plineEdit_Server->insert(QStringLiteral("0123456789"));
    EXPECT_EQ(dialog.m_plineEdit_Server->text(), QString(60, 'n'));
    // 60 + 4 = 64, exactly at the limit, so this one has to be accepted. Together with the refused
    // insert it fixes the limit from both sides.
    dialog.m_plineEdit_Server->insert(QStringLiteral(".org"));
    EXPECT_EQ(dialog.m_plineEdit_Server->text(), QString(60, 'n') + ".org");

    dialog.m_plineEdit_Server->setText(QStringLiteral("time.example"));
    EXPECT_EQ(PressOk(dialog), QString());
    EXPECT_EQ(Text(dialog.m_struNTPCfg, 0, 64), "time.example");
}

// Each address block is 144 bytes, 16 for the IPv4 text and 128 for the IPv6 text. The third one
// starts at 288 and ends at 432, where the port bytes begin.
constexpr size_t ADV_ADDRESSES[] = {0, 144, 288};

// Gives a record that passes every check of OK, so that a case which changes one field can be
// refused for that field alone. It must run before ShowSettings, which takes the texts from the
// record.
void FillAdvance(CNetAdvanceSettings& dialog)
{
    Put(dialog.m_struNetAdvance, ADV_ADDRESSES[0], "192.0.2.53");
    Put(dialog.m_struNetAdvance, ADV_ADDRESSES[0] + 16, "2001:db8::53");
    // An address of zeros is an accepted value for the second DNS server, whereas an empty field
    // is refused; the case that expects no warning relies on this.
    Put(dialog.m_struNetAdvance, ADV_ADDRESSES[1], "0.0.0.0");
    Put(dialog.m_struNetAdvance, ADV_ADDRESSES[2], "192.0.2.99");
    // Taken low byte first, 0x90 and 0x1f make 0x1f90, which is 8080.
    dialog.m_struNetAdvance[432] = 0x90;
    dialog.m_struNetAdvance[433] = 0x1f;
}

// The quote check comes before the format check: "1.2.3'" is no valid address either, yet it must
// give the message about the symbol. IPv6 text, blanks and a multicast address are refused as
// incorrect.
TEST(LibraryAdvancedNetwork, IPv4OnlyWithEveryAddressRequired)
{
    CNetAdvanceSettings shown;
    FillAdvance(shown);
    shown.ShowSettings();
    EXPECT_EQ(shown.m_plineEdit_DNS1->text(), "192.0.2.53");
    // 15 characters are the longest dotted IPv4 address, as in 255.255.255.255.
    for (QLineEdit* pEdit : {shown.m_plineEdit_DNS1, shown.m_plineEdit_DNS2, shown.m_plineEdit_HostIP})
        EXPECT_EQ(pEdit->maxLength(), 15);

    const struct
    {
        const char* pName;
        // Applied after ShowSettings has filled the fields; an edit made earlier would be
        // overwritten by the texts from the record.
        std::function<void(CNetAdvanceSettings&)> fnEdit;
        // Compared letter by letter, so the differences between the messages, such as "server1
        // address" against "Server2 Address" or the closing mark, are part of what is tested.
        QString strBalloon;
    } cases[] = {
        {"no first DNS", [](CNetAdvanceSettings& d) { d.m_plineEdit_DNS1->setText(""); },
         "DNS server1 address is not correct."},
        {"an IPv6 first DNS", [](CNetAdvanceSettings& d) { d.m_plineEdit_DNS1->setText("::1"); },
         "DNS server1 address is not correct."},
        {"a quote in the first DNS", [](CNetAdvanceSettings& d) { d.m_plineEdit_DNS1->setText("1.2.3'"); },
         "DNS server1 address contain the following symbol (')!"},
        {"no second DNS", [](CNetAdvanceSettings& d) { d.m_plineEdit_DNS2->setText(" "); },
         "DNS Server2 Address is not correct."},
        {"a quote in the second DNS", [](CNetAdvanceSettings& d) { d.m_plineEdit_DNS2->setText("'"); },
         "DNS server2 address contain the following symbol (')!"},
        {"a multicast alarm host", [](CNetAdvanceSettings& d) { d.m_plineEdit_HostIP->setText("224.0.0.1"); },
         "Alarm host IP address is not correct."},
        {"a quote in the alarm host", [](CNetAdvanceSettings& d) { d.m_plineEdit_HostIP->setText("a'"); },
         "Alarm host IP address contain the following symbol (')."},
        {"an unset alarm host without its port",
         [](CNetAdvanceSettings& d)
         {
             // The zero address passes the address check, so the run gets as far as the port,
             // which is required even when no alarm host is set.
             d.m_plineEdit_HostIP->setText("0.0.0.0");
             d.m_plineEdit_HostPort->setText("");
         },
         "Alarm host port ranges from 0 to 65535."},
        {"a new first DNS", [](CNetAdvanceSettings& d) { d.m_plineEdit_DNS1->setText("192.0.2.54"); }, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CNetAdvanceSettings dialog;
        FillAdvance(dialog);
        dialog.ShowSettings();
        dialog.show();
        c.fnEdit(dialog);
        EXPECT_EQ(PressOk(dialog), c.strBalloon);
        if (c.strBalloon.isEmpty())
        {
            // Three spots are compared after a successful OK: the changed address, the IPv6 text
            // right behind it, and the alarm host, which was not touched and must be written back
            // as it was.
            EXPECT_EQ(Text(dialog.m_struNetAdvance, ADV_ADDRESSES[0], 16), "192.0.2.54");
            // The IPv6 text is the library's to keep, not to write.
            EXPECT_EQ(Text(dialog.m_struNetAdvance, ADV_ADDRESSES[0] + 16, 128), "2001:db8::53");
            EXPECT_EQ(Text(dialog.m_struNetAdvance, ADV_ADDRESSES[2], 16), "192.0.2.99");
        }
    }
}

// Fills the dialog before ShowSettings. The mode decides what may be edited: mode 3 leaves the
// type box disabled, and mode 2 with type 2 shows an administrator. The texts are copied without a
// NUL, so they count on the rest of each array being zero.
void FillUser(CRemoteUser& dialog, int iMode, uint8_t byType)
{
    dialog.m_wDevType = 2301;
    dialog.m_iMode = iMode;
    dialog.m_bSupportUserType = true;
    QDR_USER_INFO& user = dialog.m_struUserInfo;
    std::memcpy(user.name, "hall", 4);
    std::memcpy(user.password, "Stored-pw", 9);
    std::memcpy(user.boundIpv4, "0.0.0.0", 7);
    user.userType = byType;
}

TEST(LibraryRemoteUser, LimitsInCharactersAndEveryTypeKept)
{
    CRemoteUser dialog;
    FillUser(dialog, 0, 0);
    dialog.ShowSettings();
    Ui::RemoteUser& ui = *dialog.Form();
    // The MAC limit of 17 is six pairs of digits plus five colons.
    const std::pair<QLineEdit*, int> limits[] = {{ui.m_pUserName, 32},
                                                 {ui.m_pPassword, 16},
                                                 {ui.m_pVerifyPassword, 16},
                                                 {ui.m_pIPAddress, 15},
                                                 {ui.m_pMAC, 17}};
    for (const auto& [pEdit, iLimit] : limits)
    {
        EXPECT_EQ(pEdit->maxLength(), iLimit) << pEdit->objectName().toStdString();
        // With no validator on the field, a malformed text can be typed and is left for OK to
        // judge, which the MAC cases of the next test depend on.
        EXPECT_EQ(pEdit->validator(), nullptr) << pEdit->objectName().toStdString();
    }
    // The guest stays in the list, and the preview right keeps its name on every device type.
    EXPECT_EQ(Items(ui.m_pUserComboBox), (QStringList{"Guest", "Operator"}));
    bool bPreview = false;
    // The row is found by its text because its position in the tree is not part of what is tested.
    for (int iRow = 0; iRow < ui.m_pLeftTreeView->GetRowCount(); ++iRow)
        bPreview = bPreview || ui.m_pLeftTreeView->GetItemText(iRow, 0) == "Remote Preview";
    EXPECT_TRUE(bPreview);

    // A disabled box still gives the type.
    CRemoteUser kept;
    // Type 255 matches neither entry of the list. After OK the record must hold 0, so the stored
    // 255 is replaced even though the operator cannot touch the box.
    FillUser(kept, 3, 255);
    kept.ShowSettings();
    kept.show();
    EXPECT_FALSE(kept.Form()->m_pUserComboBox->isEnabled());
    EXPECT_EQ(PressOk(kept), QString());
    EXPECT_EQ(kept.m_struUserInfo.userType, 0);
}

// A missing confirmation gives the message about an empty password, not one about a mismatch.
// Empty fields pass only when a password is already stored. The MAC is checked in every case, and
// one of zeros is accepted.
TEST(LibraryRemoteUser, AnAdministratorNeedsAPasswordAndTheMacIsAlwaysChecked)
{
    const struct
    {
        const char* pName;
        // False wipes the password that FillUser stored, so the dialog starts as if the
        // administrator had none yet.
        bool bStored;
        const char* pszPassword;
        const char* pszVerify;
        const char* pszMac;
        QString strBalloon;
    } cases[] = {
        {"no password", false, " ", "", "00:00:00:00:00:00", "Password cannot be empty."},
        {"no confirmation", false, "Admin-pw-1", "", "00:00:00:00:00:00", "Password cannot be empty."},
        {"a quote", false, "Admin'pw", "Admin'pw", "00:00:00:00:00:00",
         "Password cannot contain the following symbol (')."},
        {"no MAC", false, "Admin-pw-1", "Admin-pw-1", "", "MAC address is not correct."},
        {"half a MAC", false, "Admin-pw-1", "Admin-pw-1", "00:11:22", "MAC address is not correct."},
        {"typed twice, spaces around", false, " Admin-pw-1 ", "Admin-pw-1", "00:11:22:33:44:55", ""},
        {"the stored one kept", true, "", "", "00:00:00:00:00:00", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CRemoteUser dialog;
        FillUser(dialog, 2, 2);
        if (!c.bStored)
            std::memset(dialog.m_struUserInfo.password, 0, sizeof(dialog.m_struUserInfo.password));
        dialog.ShowSettings();
        dialog.show();
        Ui::RemoteUser& ui = *dialog.Form();
        // Stops the test if the dialog shows another type, since the password rules that follow
        // are the administrator's.
        ASSERT_EQ(ui.m_pUserComboBox->currentText(), "Administrator");
        // Set after ShowSettings, so these texts replace whatever it put into the fields.
        ui.m_pPassword->setText(c.pszPassword);
        ui.m_pVerifyPassword->setText(c.pszVerify);
        ui.m_pMAC->setText(c.pszMac);
        EXPECT_EQ(PressOk(dialog), c.strBalloon);
        // A typed password is stored without the blanks around it, and an empty pair leaves the
        // stored one. strnlen bounds the read by the array, which need not hold a NUL.
        if (c.strBalloon.isEmpty())
            EXPECT_EQ(std::string(
                          dialog.m_struUserInfo.password,
                          ::strnlen(dialog.m_struUserInfo.password, sizeof(dialog.m_struUserInfo.password))),
                      c.bStored ? "Stored-pw" : "Admin-pw-1");
    }
}

// IP cameras are listed from the first digital channel on and numbered from there; their checks are
// kept by row position from 32, and a position without a row is cleared.
TEST(LibraryRemoteUser, IPCameraChecksAreKeptByRowPosition)
{
    CRemoteUser dialog;
    FillUser(dialog, 1, 1);
    // One analog channel, which becomes the row "Camera 01" ahead of the IP cameras.
    dialog.m_byChanNum = 1;
    dialog.m_bIPParaCfgV40 = true;
    QDR_IPPARA_CFG& ip = dialog.m_struIPParaCfgV40;
    // The channel number counts from 1, so 33 means index 33 - 1 = 32 in the streams array.
    ip.firstIpChannel = 33;        // entries from 32 on
    ip.streams[10].sourceType = 1; // before the first digital channel: not listed
    ip.streams[32].sourceType = 1;
    ip.streams[33].ipDevice = 0; // an empty entry
    // Listed through its device number although its source type is not set. The name comes from
    // the index: 34 - 32 + 1 = 3, so "IP Camera 03", and the empty entry 33 leaves a gap in the
    // numbering.
    ip.streams[34].ipDevice = 7;
    ip.streams[35].sourceType = 4; // a kind the list leaves out
    // Only two IP cameras get a row, positions 32 and 33, so this stored check belongs to none and
    // must be gone after OK.
    dialog.m_struUserInfo.remotePreviewChannel[40] = 1;
    dialog.ShowSettings();
    dialog.show();
    Ui::RemoteUser& ui = *dialog.Form();
    CTreeView* pCameras = ui.m_pRightTreeView;
    QStringList lstRows;
    for (int iRow = 0; iRow < pCameras->GetRowCount(); ++iRow)
        lstRows << pCameras->GetItemText(iRow, 0);
    EXPECT_EQ(lstRows, (QStringList{"Camera 01", "IP Camera 01", "IP Camera 03"}));
    int iPreview = -1;
    for (int iRow = 0; iRow < ui.m_pLeftTreeView->GetRowCount(); ++iRow)
        if (ui.m_pLeftTreeView->GetItemText(iRow, 0) == "Remote Preview")
            iPreview = iRow;
    ASSERT_GE(iPreview, 0);
    // The right tree holds the cameras for the right selected on the left, so the preview row has
    // to be current before a camera is checked.
    ui.m_pLeftTreeView->setCurrentIndex(ui.m_pLeftTreeView->GetIndex(iPreview, 0));
    // Row 2 is "IP Camera 03", the second IP camera. The call names the base class to use its
    // version of the method.
    pCameras->CTableView::SetItemCheckState(2, 0, true);
    ui.m_pVerifyPassword->setText("");
    EXPECT_EQ(PressOk(dialog), QString());
    const QDR_USER_INFO& user = dialog.m_struUserInfo;
    EXPECT_EQ(user.remotePreviewChannel[32], 0);
    // The check lands at 32 + 1 = 33 because the camera is the second IP row, although its stream
    // entry is number 34. Row 1 was left unchecked, so position 32 stays 0.
    EXPECT_EQ(user.remotePreviewChannel[33], 1);
    EXPECT_EQ(user.remotePreviewChannel[40], 0);
}

} // namespace
