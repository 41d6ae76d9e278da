// The network sub-dialogs' own rules, case by case: lists, limits, address checks, passwords that
// stay unshown, time zones and daylight-saving rows, and the values kept when nothing on screen can
// show them.
#include "support/BalloonTestSupport.h"
#include "support/DevcfgHarness.h"

#include "InfoMgr/DeviceMgr/DeviceRecordHelpers.h"
#include "Pages/Config/Services/CBonjourCfg.h"
#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CDSTSettings.h"
#include "Pages/Config/Services/CEmailSettings.h"
#include "Pages/Config/Services/CEmailUserSettings.h"
#include "Pages/Config/Services/CFTPSettings.h"
#include "Pages/Config/Services/CHTTPSCfg.h"
#include "Pages/Config/Services/CNTPSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Pages/Config/Services/CPPPOESettings.h"
#include "Pages/Config/Services/CQosCfg.h"
#include "Public/CComboBox.h"
#include "Public/CPushButton.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>

#include <cstring>

namespace
{

// Clears the whole field before copying, so a shorter text leaves zeros behind it: "Stored-pw" in
// a 16-byte field is followed by 7 zero bytes. A text as long as the field, or longer, fills it
// with no terminator. Nothing here checks that nOffset + nWidth fits the record; the caller must
// see to that.
template <size_t N>
void Put(std::array<uint8_t, N>& record, size_t nOffset, const char* pszText, size_t nWidth)
{
    std::memset(record.data() + nOffset, 0, nWidth);
    std::memcpy(record.data() + nOffset, pszText, std::min(std::strlen(pszText), nWidth));
}

// The counterpart of Put. strnlen stops at the first zero or at nWidth, so a field filled to its
// last byte is read without running on into the next one.
template <size_t N> std::string Text(const std::array<uint8_t, N>& record, size_t nOffset, size_t nWidth)
{
    return std::string(reinterpret_cast<const char*>(record.data() + nOffset),
                       ::strnlen(reinterpret_cast<const char*>(record.data() + nOffset), nWidth));
}

// Returns the item texts in box order, so a comparison with an expected list checks names, count
// and order at once.
QStringList Items(const QComboBox* pBox)
{
    QStringList lst;
    for (int i = 0; i < pBox->count(); ++i)
        lst << pBox->itemText(i);
    return lst;
}

// Adds nothing to the base fixture; it groups the tests below under one name.
class NetDialogEdges : public CDevcfgFixture
{
};

TEST_F(NetDialogEdges, DdnsTypeListsFollowTheDeviceTypeAndItsCapabilities)
{
    // In the first row type 2301 shows its three names although a list of two types was given. For
    // type 100 with bList set the given list decides both content and order: 3, 7, 1 gives No-IP
    // then Dyndns, with no item for 7, and an empty list gives an empty box. With bList off, type
    // 100 has four names and 201 has three.
    const struct
    {
        uint16_t wType;
        bool bList;
        QList<int> lstTypes;
        QStringList lstExpected;
    } cases[] = {
        {2301, true, {1, 3}, {"TavirnDDNS", "Dyndns", "PeanutHull"}},
        {100, true, {3, 7, 1}, {"No-IP", "Dyndns"}},
        {100, true, {}, {}},
        {100, false, {}, {"TavirnDDNS", "Dyndns", "PeanutHull", "No-IP"}},
        {201, false, {}, {"TavirnDDNS", "Dyndns", "PeanutHull"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.wType) + " " + c.lstExpected.join(',').toStdString());
        CDDNSSettings dialog;
        // The device type, the list flag and the supported types are all set before ShowSettings,
        // which fills the box from them.
        dialog.m_wDeviceType = c.wType;
        dialog.m_bTypeList = c.bList;
        dialog.SetSupportedTypes(c.lstTypes);
        // Byte 1 holds the stored type. 2 is PeanutHull, which two of the five rows do not offer.
        dialog.m_struDDNSCfg[1] = 2;
        // The entries start at byte 4 and take 188 bytes each; the server name sits 112 bytes into
        // an entry. This writes entry 0, so its name can be told apart if the dialog falls back to
        // that entry.
        Put(dialog.m_struDDNSCfg, 4 + 112, "entry0.example.net", 64);
        dialog.ShowSettings();
        dialog.show();
        EXPECT_EQ(c.lstExpected, Items(dialog.m_pcomboBox_Protocol));
        if (!c.lstExpected.contains("PeanutHull"))
        {
            // The stored type has no item: entry 0 shows, and OK writes type 0.
            EXPECT_EQ(-1, dialog.m_pcomboBox_Protocol->currentIndex());
            EXPECT_EQ("entry0.example.net", dialog.m_plineEdit_ServerName->text());
            // PressOk hands back what the dialog said, so an empty string means that OK raised no
            // complaint.
            EXPECT_EQ("", PressOk(dialog));
            EXPECT_EQ(0, dialog.m_struDDNSCfg[1]);
        }
    }
}

TEST_F(NetDialogEdges, DdnsEntriesKeepFullFieldsPortsAndStatus)
{
    // Exactly the width of the server field, which leaves no room for a terminator; a reader that
    // relied on one would run into the bytes behind it.
    const std::string str64(64, 's');
    CDDNSSettings dialog;
    dialog.m_wDeviceType = 100;
    dialog.m_struDDNSCfg[0] = 1;
    dialog.m_struDDNSCfg[1] = 0;
    std::memcpy(dialog.m_struDDNSCfg.data() + 4 + 112, str64.data(), 64); // no terminator
    // Entry 0 keeps its port at 4 + 176 = 180, in two bytes, and 65535 is the largest value they
    // hold. The byte after it, 182, is the status, where 3 shows as "Failed".
    WriteRecordField(dialog.m_struDDNSCfg, 4 + 176, 2, 65535);
    dialog.m_struDDNSCfg[4 + 178] = 3;
    // Copied once the record is complete and before the dialog sees it, so the later comparison
    // covers each byte, the hidden port and the status included.
    const auto before = dialog.m_struDDNSCfg;
    dialog.ShowSettings();
    dialog.show();
    EXPECT_EQ(QString::fromStdString(str64), dialog.m_plineEdit_ServerName->text());
    EXPECT_EQ("Failed", dialog.m_pLable->text());
    EXPECT_FALSE(dialog.m_plineEdit_Port->isVisible());
    EXPECT_EQ("", PressOk(dialog));
    EXPECT_EQ(before, dialog.m_struDDNSCfg) << "a 64-byte server and port 65535 go back as they came";

    // PeanutHull takes an empty server; spaces of every field are dropped.
    CDDNSSettings peanut;
    peanut.m_struDDNSCfg[0] = 1;
    // Type 2 selects the third entry, at 4 + 2 * 188 = 380. Its user name takes 32 bytes from
    // there and its password the 16 bytes from 412, which is where the checks below look.
    peanut.m_struDDNSCfg[1] = 2;
    peanut.ShowSettings();
    peanut.show();
    EXPECT_FALSE(peanut.m_plineEdit_ServerName->isEnabled());
    EXPECT_FALSE(peanut.m_pLable->isVisible());
    peanut.m_plineEdit_UserName->setText("  yard  ");
    peanut.m_plineEdit_Password->setText(" Pw-1 ");
    EXPECT_EQ("", PressOk(peanut));
    EXPECT_EQ("yard", Text(peanut.m_struDDNSCfg, 4 + 2 * 188, 32));
    EXPECT_EQ("Pw-1", Text(peanut.m_struDDNSCfg, 4 + 2 * 188 + 32, 16));

    // Stored type 1, then TavirnDDNS: the label shows with no text; a blank server is refused.
    CDDNSSettings dyn;
    dyn.m_struDDNSCfg[0] = 1;
    dyn.m_struDDNSCfg[1] = 1;
    dyn.ShowSettings();
    dyn.show();
    // Changing the type after the dialog is shown makes it switch entries; the steps that follow
    // edit the entry of the newly chosen type.
    dyn.m_pcomboBox_Protocol->setCurrentIndex(0);
    EXPECT_TRUE(dyn.m_pLable->isVisible());
    EXPECT_EQ("", dyn.m_pLable->text());
    // Three spaces count as empty, because the spaces are dropped before the check.
    dyn.m_plineEdit_ServerName->setText("   ");
    EXPECT_EQ("Server address cannot be empty.", PressOk(dyn));
    dyn.m_plineEdit_ServerName->setText("a'b");
    EXPECT_EQ("Server address cannot contain the following symbol (').", PressOk(dyn));
}

TEST_F(NetDialogEdges, AdvancedAddressesAreIPv4HostsZeroOrIPv6)
{
    const struct
    {
        const char* pszText;
        QString strSaid;
        const char* pszV4;
        const char* pszV6;
    } cases[] = {
        {"0.0.0.0", "", "0.0.0.0", "::"},
        {"223.20.30.1", "", "223.20.30.1", "::"},
        {"2001:db8::5", "", "0.0.0.0", "2001:db8::5"},
        {"", "", "0.0.0.0", ""},
        {"0.1.2.3", "DNS Server2 address is not correct.", nullptr, nullptr},
        {"224.1.1.1", "DNS Server2 address is not correct.", nullptr, nullptr},
        {"fe80::1%eth'0", "DDNS2 contain the following symbol (')!", nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszText);
        CNetAdvanceSettings dialog(true);
        // The record holds the same server twice: IPv4 text in 16 bytes at 144, then IPv6 text in
        // 128 bytes at 160. With the IPv4 form at zero, the dialog shows the IPv6 one.
        Put(dialog.m_struNetAdvance, 144, "0.0.0.0", 16);
        Put(dialog.m_struNetAdvance, 160, "2001:db8::9", 128);
        dialog.ShowSettings();
        dialog.show();
        EXPECT_EQ("2001:db8::9", dialog.m_plineEdit_DNS2->text());
        dialog.m_plineEdit_DNS2->setText(c.pszText);
        EXPECT_EQ(c.strSaid, PressOk(dialog));
        // After a refusal the dialog has not been accepted and the stored address must still be
        // the old one, so an invalid entry cannot leave the record half written.
        if (c.pszV4 == nullptr)
        {
            EXPECT_EQ(QDialog::Rejected, dialog.result());
            EXPECT_EQ("2001:db8::9", Text(dialog.m_struNetAdvance, 160, 128));
            continue;
        }
        EXPECT_EQ(c.pszV4, Text(dialog.m_struNetAdvance, 144, 16));
        EXPECT_EQ(c.pszV6, Text(dialog.m_struNetAdvance, 160, 128));
    }
    // The default port is checked in two places, the parameter struct and the record of a new
    // dialog at byte 432; a change to one has to be made in the other as well.
    const Vexmira::tagNetAdvanceParam reset;
    EXPECT_EQ(7200, reset.wAlarmHostPort);
    CNetAdvanceSettings fresh(true);
    EXPECT_EQ(7200, ReadU16(fresh.m_struNetAdvance, 432));
}

TEST_F(NetDialogEdges, FtpChecksAnEnabledServerAtItsTab)
{
    const struct
    {
        int iTab;
        const char* pszServer;
        const char* pszPort;
        QString strSaid;
    } cases[] = {
        {0, "223.1.1.1", "65535", ""},
        {0, "0.1.1.1", "21", "IP address is not correct."},
        {0, "224.1.1.1", "21", "IP address is not correct."},
        {0, "10.1.1.0", "21", "IP address is not correct."},
        {0, "10.1.1", "21", "IP address is not correct."},
        {0, "", "21", "FTP Server cannot be empty."},
        {0, "10.1.1.1", "0", "FTP Port ranges from 0 to 65535."},
        {0, "10.1.1.1", "", "FTP Port ranges from 0 to 65535."},
        {1, "10.1.1.1", "", "FTP Port ranges from 0 to 65535."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pszServer) + ":" + c.pszPort);
        CFTPSettings dialog;
        // Without this flag the second tab is disabled, and the row for tab 1 would have nothing
        // to work on.
        dialog.m_bSecondFtp = true;
        dialog.ShowSettings();
        dialog.show();
        const CFTPSettings::Tab& tab = dialog.TabWidgets(c.iTab);
        tab.pEnable->setChecked(true);
        tab.pServer->setText(c.pszServer);
        tab.pPort->setText(c.pszPort);
        // User and password are filled with acceptable values, so that a message can come from the
        // server or the port alone.
        tab.pUser->setText("uploader");
        tab.pPassword->setText("Up-1");
        EXPECT_EQ(c.strSaid, PressOk(dialog));
        EXPECT_EQ(c.strSaid.isEmpty() ? QDialog::Accepted : QDialog::Rejected, dialog.result());
        // A refusal must leave the tab with the bad value in front; for the last row that is the
        // second tab, index 1.
        if (!c.strSaid.isEmpty())
            EXPECT_EQ(c.iTab, dialog.m_pFTPtabWidget->currentIndex());
    }
    // Without a second server its tab is off and its record goes back as it came; naming 0 stays 0.
    CFTPSettings single;
    // A fill other than zero makes both a cleared and a rewritten byte visible in the comparison
    // after OK.
    single.m_struSecondFtpCfg.fill(0x5A);
    const auto second = single.m_struSecondFtpCfg;
    single.ShowSettings();
    single.show();
    EXPECT_FALSE(single.m_pFTPtabWidget->isTabEnabled(1));
    EXPECT_EQ(0, single.TabWidgets(0).pLevelOne->currentIndex());
    EXPECT_EQ("", PressOk(single));
    EXPECT_EQ(second, single.m_struSecondFtpCfg);
    EXPECT_EQ(0, ReadU16(single.m_struFtpCfg, 80));
    EXPECT_EQ(0, ReadU16(single.m_struFtpCfg, 82));
}

TEST_F(NetDialogEdges, PppoePasswordsStayUnshownAndATyped16ByteOneIsKeptWhole)
{
    CPPPOESettings dialog;
    // The record starts with a 4-byte enable value, followed by the user name in 32 bytes at 4 and
    // the password in 16 bytes at 36.
    WriteRecordField(dialog.m_struPPPoECfg, 0, 4, 1);
    Put(dialog.m_struPPPoECfg, 4, "dialer", 32);
    Put(dialog.m_struPPPoECfg, 36, "Stored-pw", 16);
    // The argument tells the dialog that the address is automatic, which locks the enable box. The
    // cases further down pass false.
    dialog.ShowSettings(true);
    dialog.show();
    EXPECT_FALSE(dialog.m_pcheckBox_Enable->isEnabled()) << "an automatic address locks dial-up";
    // The field stays blank although a password is stored, and the placeholder says so. Leaving it
    // blank therefore means "keep", and OK must not overwrite the stored bytes with an empty text.
    EXPECT_EQ("", dialog.m_plineEdit_Password->text());
    EXPECT_EQ("unchanged", dialog.m_plineEdit_Password->placeholderText());
    EXPECT_EQ("", PressOk(dialog)) << "the stored password passes the empty and match checks";
    EXPECT_EQ("Stored-pw", Text(dialog.m_struPPPoECfg, 36, 16));

    // The first password has 16 characters and fills its field. In the second row the confirmation
    // alone is blank, and the message is the one for an empty password: that check comes before
    // the comparison of the two fields.
    const struct
    {
        const char* pszPassword;
        const char* pszConfirm;
        QString strSaid;
    } cases[] = {
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", ""},
        {"Pw-1", "", "Password cannot be empty."},
        {"Pw-1", "Pw-2", "The password you typed do not match."},
        {"P'w", "P'w", "Password cannot contain the following symbol (')."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszPassword);
        CPPPOESettings typed;
        WriteRecordField(typed.m_struPPPoECfg, 0, 4, 1);
        Put(typed.m_struPPPoECfg, 4, "dialer", 32);
        typed.ShowSettings(false);
        typed.show();
        // Key events stand for real typing. In Qt they raise textEdited, which setText does not,
        // so a dialog can tell an operator's edit from its own filling of the field.
        QTest::keyClicks(typed.m_plineEdit_Password, c.pszPassword);
        QTest::keyClicks(typed.m_plineEdit_ConfirmPassword, c.pszConfirm);
        EXPECT_EQ(c.strSaid, PressOk(typed));
        // The 16 bytes are compared directly, which proves that the last character was not given
        // up for a terminator.
        if (c.strSaid.isEmpty())
            EXPECT_EQ(0, std::memcmp(typed.m_struPPPoECfg.data() + 36, c.pszPassword, 16)) << "no terminator";
    }
    CPPPOESettings blank;
    WriteRecordField(blank.m_struPPPoECfg, 0, 4, 1);
    blank.ShowSettings(false);
    blank.show();
    // A name of spaces counts as empty. The user name is checked before the password, since this
    // message comes first even though no password was typed.
    blank.m_plineEdit_User->setText("   ");
    EXPECT_EQ("User name cannot be empty.", PressOk(blank));
}

TEST_F(NetDialogEdges, NtpZonesServersAndLimits)
{
    // The sign is carried by the hour alone, so -4 and 30 mean GMT-04:30. An offset with no row of
    // its own, such as 2:30, shows the GMT row, while hour 20, outside the range of the hour box,
    // selects no row at all.
    const struct
    {
        int iHour;
        int iMinute;
        QString strRow;
    } zones[] = {
        {5, 45, "(GMT+05:45) Kathmandu"},
        {-4, 30, "(GMT-04:30) Caracas"},
        {0, 0, "(GMT) Dublin, Edinburgh, London"},
        {2, 30, "(GMT) Dublin, Edinburgh, London"},
        {20, 0, ""},
    };
    for (const auto& z : zones)
    {
        SCOPED_TRACE(z.strRow.toStdString());
        CNTPSettings dialog;
        // Hours are stored as a signed byte, so -4 becomes 252 in the record; the step through
        // int8_t makes that conversion explicit.
        dialog.m_struNTPCfg[67] = static_cast<uint8_t>(static_cast<int8_t>(z.iHour));
        dialog.m_struNTPCfg[68] = static_cast<uint8_t>(z.iMinute);
        const auto before = dialog.m_struNTPCfg;
        dialog.ShowSettings();
        dialog.show();
        EXPECT_EQ(z.strRow, dialog.m_pcomboBox_Zone->currentText());
        // The hour box runs from -12 to 13, so a stored 20 shows as 13. The checks after OK then
        // prove that 20 itself stays in byte 67 and the clamped value is not written back.
        EXPECT_EQ(std::clamp(z.iHour, -12, 13), dialog.m_pspinBox_Hour->value());
        EXPECT_EQ(z.iMinute, dialog.m_pspinBox_Minutes->value());
        EXPECT_EQ("", PressOk(dialog));
        EXPECT_EQ(before[67], dialog.m_struNTPCfg[67]) << "kept unless a zone is picked";
        EXPECT_EQ(before[68], dialog.m_struNTPCfg[68]);
    }
    // Picking a zone writes its offsets.
    CNTPSettings pick;
    pick.ShowSettings();
    pick.show();
    pick.m_pcheckBox_Enable->setChecked(true);
    pick.m_pcomboBox_Zone->setCurrentIndex(pick.m_pcomboBox_Zone->findText("(GMT+05:45) Kathmandu"));
    // Index 1 is one of the fixed servers. Its name is written to the record on OK, and the field
    // for a name of one's own is hidden meanwhile.
    pick.m_pcomboBox_Server->setCurrentIndex(1);
    EXPECT_FALSE(pick.m_plineEdit_Server->isVisible());
    pick.m_plineEdit_Port->setText("123");
    // The field has to be cleared first, or the typed digits would join the value already there.
    // The fifth key would make 10081, above the limit of 10080, and is dropped.
    pick.m_plineEdit_Time->clear();
    QTest::keyClicks(pick.m_plineEdit_Time, "10081");
    EXPECT_EQ("1008", pick.m_plineEdit_Time->text()) << "10081 cannot be typed";
    pick.m_plineEdit_Time->setText("10080");
    EXPECT_EQ("", PressOk(pick));
    // Read back through int8_t because the hour byte is signed; the zone picked above must give 5
    // and 45.
    EXPECT_EQ(5, static_cast<int8_t>(pick.m_struNTPCfg[67]));
    EXPECT_EQ(45, pick.m_struNTPCfg[68]);
    EXPECT_EQ(10080, ReadU16(pick.m_struNTPCfg, 64));
    EXPECT_EQ("pool.ntp.org", Text(pick.m_struNTPCfg, 0, 64));
    // A name that differs from a fixed one in case is the operator's own.
    CNTPSettings custom;
    Put(custom.m_struNTPCfg, 0, "Pool.ntp.org", 64);
    custom.m_struNTPCfg[66] = 1;
    // With the enable mark set, a port of 0 is refused on OK. The interval of 10 is set as well,
    // so that the port is what the message is about.
    WriteRecordField(custom.m_struNTPCfg, 70, 2, 0);
    WriteRecordField(custom.m_struNTPCfg, 64, 2, 10);
    custom.ShowSettings();
    custom.show();
    EXPECT_EQ("Customize", custom.m_pcomboBox_Server->currentText());
    EXPECT_EQ("Pool.ntp.org", custom.m_plineEdit_Server->text());
    EXPECT_EQ("Port range is 1 to 65535.", PressOk(custom));
}

// OK without an edit gives the record back byte for byte, an enable mark other than 1 included.
TEST_F(NetDialogEdges, NtpOkWithoutEditsKeepsEveryByte)
{
    CNTPSettings dialog;
    Put(dialog.m_struNTPCfg, 0, "pool.ntp.org", 64);
    WriteRecordField(dialog.m_struNTPCfg, 64, 2, 60);
    // A mark of 2 shows as checked just like 1, so a dialog that wrote back the state of the box
    // would turn it into 1.
    dialog.m_struNTPCfg[66] = 2;
    WriteRecordField(dialog.m_struNTPCfg, 70, 2, 123);
    const auto before = dialog.m_struNTPCfg;
    dialog.ShowSettings();
    dialog.show();
    EXPECT_TRUE(dialog.m_pcheckBox_Enable->isChecked());
    EXPECT_EQ("", PressOk(dialog));
    EXPECT_EQ(before, dialog.m_struNTPCfg);
}

TEST_F(NetDialogEdges, DaylightSavingRowsStoreTheirIndexAndKeepWhatTheyCannotShow)
{
    // Each value set here is one the dialog cannot show, or could damage on the way through: 45
    // and 13 match no row, and the end minute needs all four of its bytes, so passing it through a
    // narrower type would lose part of it.
    CDSTSettings dialog;
    WriteRecordField(dialog.m_struDSTCfg, 20, 4, 1);
    dialog.m_struDSTCfg[24] = 45;                             // no bias row
    WriteRecordField(dialog.m_struDSTCfg, 28, 4, 13);         // no month row
    WriteRecordField(dialog.m_struDSTCfg, 44, 4, 17);         // start minute
    WriteRecordField(dialog.m_struDSTCfg, 64, 4, 0x12345678); // end minute
    const auto before = dialog.m_struDSTCfg;
    dialog.ShowSettings();
    dialog.show();
    EXPECT_EQ(-1, dialog.m_pStartMonthComboBox->currentIndex());
    EXPECT_EQ(-1, dialog.m_pComboBoxDSTBias->currentIndex());
    EXPECT_EQ("", PressOk(dialog));
    EXPECT_EQ(before, dialog.m_struDSTCfg) << "month, bias and minutes kept unless changed";

    CDSTSettings rows;
    rows.ShowSettings();
    rows.show();
    EXPECT_FALSE(rows.m_pStartMonthComboBox->isEnabled());
    // The rows are locked until daylight saving is switched on, so the box is ticked before they
    // are set.
    rows.m_pChkBoxEnableDST->setChecked(true);
    // Rows are found by their text, and the record is then checked for the index. "The last" is
    // stored as 4 at byte 32, "Sun." as 0 at 56 and December as 11 at 48, since months count from
    // 0. The bias is the exception: it stores its 120 minutes, not a row number.
    rows.m_pStartIndexComboBox->setCurrentIndex(rows.m_pStartIndexComboBox->findText("The last"));
    rows.m_pEndWeekComboBox->setCurrentIndex(rows.m_pEndWeekComboBox->findText("Sun."));
    rows.m_pEndMonthComboBox->setCurrentIndex(rows.m_pEndMonthComboBox->findText("December"));
    rows.m_pComboBoxDSTBias->setCurrentIndex(rows.m_pComboBoxDSTBias->findText("120m"));
    EXPECT_EQ("", PressOk(rows));
    EXPECT_EQ(1u, ReadU32(rows.m_struDSTCfg, 20));
    EXPECT_EQ(4u, ReadU32(rows.m_struDSTCfg, 32));
    EXPECT_EQ(0u, ReadU32(rows.m_struDSTCfg, 56));
    EXPECT_EQ(11u, ReadU32(rows.m_struDSTCfg, 48));
    EXPECT_EQ(120, rows.m_struDSTCfg[24]);
}

TEST_F(NetDialogEdges, MailAddressesAndModes)
{
    // Hyphens and underscores pass before the @ but not after it, and a second @ is refused. The
    // domain needs text on both sides of a dot, so "example." fails, while "example.org." passes
    // because its first dot already meets the rule.
    const struct
    {
        const char* pszAddress;
        bool bValid;
    } addresses[] = {
        {"guard@example.org", true},   {"a.b-c_d@mail.example.org", true},
        {"guard@example.org.", true},  {"guardexample.org", false},
        {"@example.org", false},       {"guard@", false},
        {"guard@example", false},      {"guard@.example", false},
        {"guard@example.", false},     {"guard@ex-ample.org", false},
        {"guard@ex_ample.org", false}, {"guard@a@b.org", false},
    };
    for (const auto& a : addresses)
        EXPECT_EQ(a.bValid, CEmailUserSettings::IsValidEmailAddress(a.pszAddress)) << a.pszAddress;

    // A stored name with a refused character blocks nothing while it is not changed.
    CEmailUserSettings user;
    Put(user.m_struUser, 0, "a/b", 32);
    user.ShowSettings();
    user.show();
    user.m_plineEdit_Address->setText("guard@example.org");
    EXPECT_EQ("", PressOk(user));
    EXPECT_EQ("a/b", Text(user.m_struUser, 0, 32));
    CEmailUserSettings illegal;
    illegal.ShowSettings();
    illegal.show();
    // An address the table above refuses, now put through the dialog, to show that OK uses the
    // same rule and has a message for it.
    illegal.m_plineEdit_Address->setText("guard@ex-ample.org");
    EXPECT_EQ("Address is illegal.", PressOk(illegal));

    CEmailSettings mail;
    mail.m_bNoReboot = true;
    // Byte 485 holds the mode and 486 the interval. The first receiver address takes 48 bytes from
    // 276, and the port two bytes at 488.
    mail.m_struEmailCfg[485] = 1;
    mail.m_struEmailCfg[486] = 7; // no item carries it
    Put(mail.m_struEmailCfg, 276, "guard1@example.org", 48);
    WriteRecordField(mail.m_struEmailCfg, 488, 2, 25);
    mail.ShowSettings();
    mail.show();
    EXPECT_EQ("1min", mail.m_pcomboBox_Interval->currentText());
    // Index 2 fills in the preset server, port and receiver and locks the server field. These go
    // on screen; the stored receiver must come through unharmed, as the check near the end of the
    // test confirms.
    mail.m_pcomboBox_Enable->setCurrentIndex(2);
    EXPECT_EQ(CEmailSettings::PRESET_SERVER, mail.m_plineEdit_SMTP->text());
    EXPECT_EQ("2525", mail.m_plineEdit_Port->text());
    EXPECT_FALSE(mail.m_plineEdit_SMTP->isEnabled());
    EXPECT_EQ(CEmailSettings::PRESET_RECEIVER, mail.AddressModel()->item(1, 2)->text());
    // Going back to index 1 puts 587 in the port, not the 25 the record came with, and clears the
    // preset server name.
    mail.m_pcomboBox_Enable->setCurrentIndex(1);
    EXPECT_EQ("587", mail.m_plineEdit_Port->text());
    EXPECT_EQ("", mail.m_plineEdit_SMTP->text());
    // The same dialog is corrected one field at a time. The port is checked before the user name,
    // so it has to be put right before the name's message can appear.
    mail.m_plineEdit_Port->setText("0");
    EXPECT_EQ("Port range is 1-65535.", PressOk(mail));
    mail.m_plineEdit_Port->clear();
    EXPECT_EQ("Range cannot be empty.", PressOk(mail));
    mail.m_plineEdit_Port->setText("587");
    // The slash gets this name refused. Unlike the stored "a/b" above, it was entered here and so
    // is checked.
    mail.m_plineEdit_UserName->setText("a/b@example.org");
    EXPECT_EQ("User name cannot contain the following symbol (').", PressOk(mail));
    mail.m_plineEdit_UserName->setText("alarm@example.org");
    EXPECT_EQ("", PressOk(mail));
    EXPECT_EQ(7, mail.m_struEmailCfg[486]) << "an interval no item carries is kept";
    EXPECT_EQ("guard1@example.org", Text(mail.m_struEmailCfg, 276, 48))
        << "a mode change keeps the receivers";
    EXPECT_EQ("alarm@example.org", Text(mail.m_struEmailCfg, 100, 48));
}

TEST_F(NetDialogEdges, HttpsBonjourAndQosCloseOnOkAndKeepTheirLimits)
{
    CHTTPSCfg https;
    https.show();
    // The first four keys give 7000; a fifth would make 70000, above 65535, and is dropped.
    QTest::keyClicks(https.m_plineEdit_HTTPSPort, "70000");
    EXPECT_EQ("7000", https.m_plineEdit_HTTPSPort->text());
    EXPECT_TRUE(https.m_plineEdit_HTTPSPort->isEnabled());
    // A check box signals a change of state and not a repeated value, so it is switched on first
    // to make sure that switching it off is noticed. The port field was still enabled before this,
    // as the previous check shows.
    https.m_pcheckBox_HTTPS->setChecked(true);
    https.m_pcheckBox_HTTPS->setChecked(false);
    EXPECT_FALSE(https.m_plineEdit_HTTPSPort->isEnabled());
    EXPECT_FALSE(https.m_pBtnCertificateUpload->isEnabled());
    EXPECT_FALSE(https.m_pbtnCreateSelfSigned->isEnabled()) << "no device to write to";
    PressOk(https);
    EXPECT_EQ(QDialog::Accepted, https.result());
    EXPECT_FALSE(https.isVisible());

    CBonjourCfg bonjour;
    bonjour.show();
    // One character more than the name may have: the 64th is dropped.
    QTest::keyClicks(bonjour.m_plineEdit_FriendlyName, QString(64, 'n'));
    EXPECT_EQ(63, bonjour.m_plineEdit_FriendlyName->text().size());
    bonjour.m_pcheckBox_Bonjour->setChecked(true);
    bonjour.m_pcheckBox_Bonjour->setChecked(false);
    EXPECT_FALSE(bonjour.m_plineEdit_FriendlyName->isEnabled());
    // A QDialog closes on Escape by default; this one must stay open, and Return must then close
    // it as accepted.
    QTest::keyClick(&bonjour, Qt::Key_Escape);
    EXPECT_TRUE(bonjour.isVisible()) << "Escape leaves it open";
    QTest::keyClick(&bonjour, Qt::Key_Return);
    EXPECT_FALSE(bonjour.isVisible());
    EXPECT_EQ(QDialog::Accepted, bonjour.result());

    CQosCfg qos;
    qos.show();
    // 6 is taken, but a 4 after it would make 64, above the limit of 63, so the field keeps "6".
    QTest::keyClicks(qos.m_plineEdit_VideoDSCP, "64");
    EXPECT_EQ("6", qos.m_plineEdit_VideoDSCP->text());
    qos.m_pcheckBox_Qos->setChecked(true);
    qos.m_pcheckBox_Qos->setChecked(false);
    EXPECT_FALSE(qos.m_plineEdit_AudioDSCP->isEnabled());
    // Switched on once more to show that the lock is lifted again and the fields do not stay
    // disabled after the first switch-off.
    qos.m_pcheckBox_Qos->setChecked(true);
    EXPECT_TRUE(qos.m_plineEdit_AudioDSCP->isEnabled());
    EXPECT_EQ("DSCP ranges from 0 to 63.", qos.m_plineEdit_ManageDSCP->toolTip());
}

} // namespace
