// The dialogs' own checks and edge cases, as tables: the SNMP checks in their order (and the ones that
// no longer block a field the operator cannot reach), the access-point list, the Wi-Fi keys and
// addresses, WPS and SOCKS.
#include "NetDialogsSupport.h"

#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/Table/CTableView.h"
#include "support/WaitDialogCancel.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>

namespace
{

// Shared helpers for the dialog tests: clicks that land where a user's would, an OK press whose
// balloon can be trusted to be new, and an SNMP record that single cases then spoil in one place.
class NetDialogs : public CDevcfgFixture
{
protected:
    // Clicks six pixels from the left edge at half height. A check box or radio button reacts only
    // on its indicator and text, so a click in the middle of a wide one could miss.
    static void ClickBox(QAbstractButton* pButton)
    {
        QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(6, pButton->height() / 2));
    }

    // Hides an earlier balloon first, so what Balloon() returns afterwards was said by this press
    // and not by one before it.
    static void Press(CBaseDialog& dialog)
    {
        CToolTip::HideText();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    }

    // A record every check passes: all three versions on, stored communities and passwords, level 3.
    static std::vector<uint8_t> GoodSnmp()
    {
        std::vector<uint8_t> record(CSNMPSettings::RECORD_BYTES, 0);
        // Bytes 4, 5 and 6 switch on v1, v2c and v3. Cases clear them to make fields uneditable or
        // to change which checks apply.
        record[4] = record[5] = record[6] = 1;
        WriteRecordField(record, 10, 2, 161u);
        WriteRecordField(record, 140, 2, 162u);
        std::memcpy(record.data() + 12, "public", 6);
        std::memcpy(record.data() + 44, "private", 7);
        std::memcpy(record.data() + 76, "192.0.2.9", 9);
        // The read-write user starts at 144 and the read-only user at 216, with the same layout:
        // name at +0, level at +32, authentication password at +40, privacy password at +56.
        for (const size_t nUser : {144u, 216u})
        {
            std::memcpy(record.data() + nUser, "operator", 8);
            record[nUser + 32] = 3;
            std::memcpy(record.data() + nUser + 40, "auth-pass", 9);
            std::memcpy(record.data() + nUser + 56, "priv-pass", 9);
        }
        return record;
    }
};

// Each row spoils a good record or one field, presses OK and compares the balloon, the result and
// the front tab. The numbers in the names give the order of the checks; a row with two errors
// shows which one is reported first.
TEST_F(NetDialogs, TheSnmpChecksRunInTheirOrderOnTheFieldsTheOperatorCanEdit)
{
    using Snmp = CSNMPSettings;
    // fnRecord changes the stored bytes before the dialog opens, fnEdit types into the open
    // dialog. Either may be empty; a row with an empty fnRecord starts from the plain good record.
    struct Case
    {
        const char* pszName;
        std::function<void(std::vector<uint8_t>&)> fnRecord;
        std::function<void(Snmp&)> fnEdit;
        QString strSaid; // empty: OK accepts
        // The user tab that must be in front after OK: 0 for read-write, 1 for read-only, -1 for
        // not checked.
        int iTab = -1;
        bool bV3Offered = true;
    };
    const auto user = [](Snmp& s, int i) -> const Snmp::UserWidgets& { return s.User(i); };
    const auto typeInto = [](QLineEdit* pEdit, const QString& strText) { pEdit->setText(strText); };
    const std::vector<Case> cases = {
        {"1 read community empty",
         [](auto& r) { std::fill_n(r.begin() + 12, 32, 0); },
         {},
         "Read community name cannot be empty."},
        {"2 read community apostrophe",
         {},
         [&](Snmp& s) { typeInto(s.ReadCommunityEdit(), "pub'lic"); },
         "Read community name contain the following symbol (')!"},
        {"3 write community empty",
         [](auto& r) { std::fill_n(r.begin() + 44, 32, 0); },
         {},
         "Write community name cannot be empty."},
        {"4 write community apostrophe",
         {},
         [&](Snmp& s) { typeInto(s.WriteCommunityEdit(), "o'k"); },
         "Write community name contain the following symbol (')!"},
        {"5 trap address apostrophe",
         {},
         [&](Snmp& s) { typeInto(s.TrapAddressEdit(), "192.0.2.9'"); },
         "Trap IP address contain the following symbol (')."},
        {"6 trap port 0 without v3",
         [](auto& r)
         {
             // v3 has to be off for this refusal: with v3 on, a trap port of 0 is accepted, as the
             // next row shows.
             r[6] = 0;
             WriteRecordField(r, 140, 2, 0u);
         },
         {},
         "Trap port ranges from 1 to 65535."},
        {"6 trap port 0 with v3 is taken", [](auto& r) { WriteRecordField(r, 140, 2, 0u); }, {}, ""},
        {"7 SNMP port 0, after the trap port",
         [](auto& r) { WriteRecordField(r, 10, 2, 0u); },
         {},
         "SNMP port ranges from 1 to 65535."},
        {"7 after 6",
         [](auto& r)
         {
             // Both ports are 0, yet only the trap port is reported, which proves that its check
             // comes before the one for the SNMP port.
             r[6] = 0;
             WriteRecordField(r, 10, 2, 0u);
             WriteRecordField(r, 140, 2, 0u);
         },
         {},
         "Trap port ranges from 1 to 65535."},
        {"8 read-write name empty",
         [](auto& r) { std::fill_n(r.begin() + 144, 32, 0); },
         {},
         "Read and write user name cannot be empty.",
         0},
        {"9 read-write name apostrophe",
         {},
         [&](Snmp& s) { typeInto(user(s, 0).pName, "o'p"); },
         "Read and write user name contain the following symbol (')!",
         0},
        {"10",
         {},
         [&](Snmp& s) { typeInto(user(s, 0).pAuthPassword, "abc'defgh"); },
         "Read and write license password contain the following symbol (')!",
         0},
        {"11",
         {},
         [&](Snmp& s) { typeInto(user(s, 0).pAuthConfirm, "abc'defgh"); },
         "Read and write license password Confirm contain the following symbol (')!",
         0},
        {"12",
         {},
         [&](Snmp& s) { typeInto(user(s, 0).pAuthPassword, "abcdefgh"); },
         "The password you typed do not match.",
         0},
        {"13",
         {},
         [&](Snmp& s) { typeInto(user(s, 0).pPrivPassword, "x'"); },
         "Read and write private password contain the following symbol (')!",
         0},
        {"14",
         {},
         [&](Snmp& s) { typeInto(user(s, 0).pPrivConfirm, "x'"); },
         "Read and write private password confirm contain the following symbol (')!",
         0},
        {"15",
         {},
         [&](Snmp& s) { typeInto(user(s, 0).pPrivConfirm, "other-pass"); },
         "The password you typed do not match.",
         0},
        {"16 read-only name empty",
         [](auto& r) { std::fill_n(r.begin() + 216, 32, 0); },
         {},
         "Read only user name cannot be empty.",
         1},
        {"17",
         {},
         [&](Snmp& s) { typeInto(user(s, 1).pName, "'"); },
         "Read only user name contain the following symbol (')!",
         1},
        {"18",
         {},
         [&](Snmp& s) { typeInto(user(s, 1).pAuthPassword, "'"); },
         "Read only license password contain the following symbol (')!",
         1},
        {"19",
         {},
         [&](Snmp& s) { typeInto(user(s, 1).pAuthConfirm, "'"); },
         "Read only license password confirm contain the following symbol (')!",
         1},
        {"20",
         {},
         [&](Snmp& s) { typeInto(user(s, 1).pAuthConfirm, "abcdefgh"); },
         "The password you typed do not match.",
         1},
        {"21",
         {},
         [&](Snmp& s) { typeInto(user(s, 1).pPrivPassword, "'"); },
         "Read only private password contain the following symbol (')!",
         1},
        {"22",
         {},
         [&](Snmp& s) { typeInto(user(s, 1).pPrivConfirm, "'"); },
         "Read only private password confirm contain the following symbol (')!",
         1},
        {"23",
         {},
         [&](Snmp& s) { typeInto(user(s, 1).pPrivPassword, "abcdefgh"); },
         "The password you typed do not match.",
         1},
        {"blanks around a password match its confirmation",
         {},
         [&](Snmp& s)
         {
             // The blank leads in one field and trails in the other. The two match only when
             // blanks at both ends are ignored in the comparison.
             typeInto(user(s, 0).pAuthPassword, " new-pass1");
             typeInto(user(s, 0).pAuthConfirm, "new-pass1 ");
         },
         ""},
        // The fields the operator cannot edit no longer block OK.
        {"v1 and v2c off: an empty community is not his to fill",
         [](auto& r)
         {
             // Both versions are cleared together with the community, so the empty name is one the
             // operator has no way to fill in and OK has to pass.
             r[4] = r[5] = 0;
             std::fill_n(r.begin() + 12, 32, 0);
         },
         {},
         ""},
        {"level 1: the disabled passwords are not compared", [](auto& r) { r[176] = 1; },
         [&](Snmp& s) { typeInto(user(s, 0).pAuthPassword, "abcdefgh"); }, ""},
        {"v3 not offered: the record's v3 users are not checked",
         [](auto& r) { std::fill_n(r.begin() + 144, 32, 0); },
         {},
         "",
         -1,
         false},
    };
    QWidget parent;
    parent.show();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        std::vector<uint8_t> record = GoodSnmp();
        if (c.fnRecord)
            c.fnRecord(record);
        // A new dialog for every row, so no typed text, tab or result carries over from the row
        // before.
        const std::unique_ptr<Snmp> pDialog = OpenSnmp(&parent, record, c.bV3Offered);
        pDialog->show();
        // Brings the other tab to the front first. For a row that expects tab 0 the dialog starts
        // on tab 1, so the later check passes only if the refusal itself switched the tab.
        pDialog->UserTabs()->setCurrentIndex(c.iTab == 0 ? 1 : 0);
        if (c.fnEdit)
            c.fnEdit(*pDialog);
        Press(*pDialog);
        EXPECT_EQ(Balloon(), c.strSaid);
        // A QDialog starts with the result Rejected, so this tells that OK did not accept, not
        // that the dialog was closed.
        EXPECT_EQ(pDialog->result(), c.strSaid.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
        if (c.iTab >= 0)
        {
            EXPECT_EQ(pDialog->UserTabs()->currentIndex(), c.iTab);
        }
        if (!c.strSaid.isEmpty())
        {
            // A refused OK must leave the record as loaded, including the fields whose checks had
            // already passed; nothing may be written before the last check is through.
            EXPECT_TRUE(std::equal(record.begin(), record.end(), pDialog->m_struSnmpCfg.begin()));
        }
    }
}

// Covers what the table of checks leaves out: how the ports are stored, the two heights of the
// form, a level code the box does not know, and a new password over an old one.
TEST_F(NetDialogs, SnmpPortsZeroAndTheTallForm)
{
    QWidget parent;
    std::vector<uint8_t> record = GoodSnmp();
    WriteRecordField(record, 140, 2, 0u);
    const std::unique_ptr<CSNMPSettings> pTall = OpenSnmp(&parent, record, true);
    EXPECT_EQ(pTall->size(), QSize(391, 680));
    // The stored 0 is shown as a digit and not as an empty field; the next dialog clears the field
    // and must end with the same stored 0.
    EXPECT_EQ(pTall->TrapPortEdit()->text(), "0");
    pTall->show();
    Press(*pTall);
    EXPECT_EQ(pTall->result(), QDialog::Accepted) << Balloon().toStdString();
    EXPECT_EQ(ReadU16(pTall->m_struSnmpCfg, 140), 0);
    // An empty trap port with v3 on is stored as 0.
    const std::unique_ptr<CSNMPSettings> pEmpty = OpenSnmp(&parent, GoodSnmp(), true);
    pEmpty->show();
    pEmpty->TrapPortEdit()->clear();
    Press(*pEmpty);
    EXPECT_EQ(pEmpty->result(), QDialog::Accepted) << Balloon().toStdString();
    EXPECT_EQ(ReadU16(pEmpty->m_struSnmpCfg, 140), 0);
    const std::unique_ptr<CSNMPSettings> pShort = OpenSnmp(&parent, GoodSnmp(), false);
    // OpenSnmp sets a size only when v3 is offered, so this height comes from the dialog itself.
    EXPECT_EQ(pShort->size(), QSize(391, 335));
    EXPECT_TRUE(pShort->UserTabs()->isHidden());
    // A level outside 1-3 shows none and is kept; a typed password replaces the stored one whole.
    record = GoodSnmp();
    // 144 + 32 is the level byte of the read-write user. No entry stands for 9, so the box shows
    // none, and OK must not replace the byte with a default.
    record[144 + 32] = 9;
    const std::unique_ptr<CSNMPSettings> pLevel = OpenSnmp(&parent, record, true);
    pLevel->show();
    EXPECT_EQ(pLevel->User(0).pLevel->currentIndex(), -1);
    pLevel->User(1).pAuthPassword->setText("fresh-pass");
    pLevel->User(1).pAuthConfirm->setText("fresh-pass");
    Press(*pLevel);
    EXPECT_EQ(pLevel->result(), QDialog::Accepted) << Balloon().toStdString();
    EXPECT_EQ(pLevel->m_struSnmpCfg[144 + 32], 9);
    // Eleven bytes are compared on purpose: the ten of the new password and the zero after it. The
    // field starts at 256, which is 216 + 40, in the read-only user's block.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pLevel->m_struSnmpCfg.data() + 216 + 40), 11),
              std::string("fresh-pass\0", 11));
}

// Return does what OK does; SOCKS closes without a result either way.
TEST_F(NetDialogs, SocksHoldsNothingAndOkClosesItAsCancel)
{
    QWidget parent;
    parent.show();
    for (const bool bReturn : {false, true})
    {
        CSocksCfg socks(&parent);
        socks.show();
        EXPECT_TRUE(socks.UsernameEdit()->isVisibleTo(&socks));
        // Moves to 1 first so that going to 0 is a real change; a combo box sends no change signal
        // when its index stays the same.
        socks.VersionBox()->setCurrentIndex(1);
        socks.VersionBox()->setCurrentIndex(0);
        EXPECT_FALSE(socks.UsernameEdit()->isVisibleTo(&socks));
        EXPECT_FALSE(socks.PasswordEdit()->isVisibleTo(&socks));
        socks.VersionBox()->setCurrentIndex(1);
        EXPECT_TRUE(socks.PasswordEdit()->isVisibleTo(&socks));
        EXPECT_EQ(socks.PasswordEdit()->echoMode(), QLineEdit::Password);
        // Escape must leave the dialog open, so the closing seen below is the work of Return or OK
        // alone.
        QTest::keyClick(&socks, Qt::Key_Escape);
        EXPECT_TRUE(socks.isVisible());
        if (bReturn)
            QTest::keyClick(&socks, Qt::Key_Return);
        else
            QTest::mouseClick(socks.OkButton(), Qt::LeftButton);
        EXPECT_FALSE(socks.isVisible());
        // Even OK ends with Rejected, so a caller cannot read acceptance from the result.
        EXPECT_EQ(socks.result(), QDialog::Rejected);
    }
}

// Fills four port blocks of 316 bytes but expects three rows. Row 1 gets an unknown enable code
// and row 2 an unknown state code, so each must show an empty cell while its neighbours keep their
// text.
TEST_F(NetDialogs, TheUpnpStateShowsThreeRowsAndUnknownValuesEmpty)
{
    UPnPSettings dialog;
    for (size_t i = 0; i < 4; ++i)
    {
        // In each block the enable code is at +0, the port at +4, the state at +8 and the address
        // at +12. Codes 1 and 3 have texts, "Yes" and "Valid"; 2 and 4 have none.
        WriteRecordField(dialog.m_struUpnpNatState, i * 316, 4, i == 1 ? 2u : 1u);
        WriteRecordField(dialog.m_struUpnpNatState, i * 316 + 4, 2, static_cast<uint32_t>(8000 + i));
        WriteRecordField(dialog.m_struUpnpNatState, i * 316 + 8, 4, i == 2 ? 4u : 3u);
        std::memcpy(dialog.m_struUpnpNatState.data() + i * 316 + 12, "198.51.100.7", 12);
    }
    dialog.ShowSettings();
    CTableView* pTable = dialog.StateTable();
    ASSERT_EQ(pTable->RowCount(), 3);
    const auto cell = [&](int r, int c) { return pTable->GetItemData(r, c, Qt::DisplayRole).toString(); };
    EXPECT_EQ(cell(0, 0), "HTTP Port");
    EXPECT_EQ(cell(2, 0), "RTSP Port");
    EXPECT_EQ(cell(0, 1), "Yes");
    EXPECT_EQ(cell(1, 1), "");
    // The port still shows in the row whose enable code is unknown: 8000 + 1. One bad code empties
    // its own cell, not the row.
    EXPECT_EQ(cell(1, 2), "8001");
    EXPECT_EQ(cell(0, 3), "198.51.100.7");
    EXPECT_EQ(cell(0, 5), "Valid");
    EXPECT_EQ(cell(2, 5), "");
    // Off at the start: the ports show but stay disabled.
    EXPECT_FALSE(dialog.PortEdit(0)->isEnabled());
    // An untouched record is all zeros, and 0 is a known code in both columns: it shows "No" and
    // "Not Valid", unlike the unknown codes above, which show nothing.
    UPnPSettings zero;
    zero.ShowSettings();
    EXPECT_EQ(zero.StateTable()->GetItemData(1, 1, Qt::DisplayRole).toString(), "No");
    EXPECT_EQ(zero.StateTable()->GetItemData(1, 5, Qt::DisplayRole).toString(), "Not Valid");
}

// The list the device answers: no more than twenty rows, unknown codes empty, the pick copied raw.
TEST_F(NetDialogs, TheAccessPointListShowsAtMostTwentyRows)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(31, "192.0.2.31", &id);
    const int32_t lUserID = CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    ASSERT_GE(lUserID, 0);
    std::vector<QuadrelSim::WifiApSetup> points;
    // Point 0 gets the codes 7 and 9, which have no text in the table. The others get 0 and 4, and
    // 4 shows as WPA2_PSK. The channel is 1 + i, so row 2 shows 3.
    for (int i = 0; i < 25; ++i)
        points.push_back(
            {"AP-" + std::to_string(i), i == 0 ? 7 : 0, i == 0 ? 9 : 4, 1u + i, 40u + i, 54, "", false});
    // 32 bytes is the full width of the name field, which leaves no room for a terminator.
    points[1].ssid = std::string(32, 'S');
    ASSERT_TRUE(QuadrelSim::SetWifiAccessPoints(id, points));
    // 25 points exceed the table's limit and must give 20 rows; 0 points must give an empty table.
    for (const size_t nCount : {25u, 0u})
    {
        SCOPED_TRACE(nCount);
        ASSERT_TRUE(QuadrelSim::SetWifiAccessPoints(
            id, std::vector<QuadrelSim::WifiApSetup>(points.begin(),
                                                     points.begin() + static_cast<long>(nCount))));
        CWifiSelect select;
        select.m_lUserID = lUserID;
        // A recognisable pattern in every byte: if OK without a picked row wrote anything, the
        // comparison with the copy would most likely show it.
        select.m_struWifiCfg.fill(0x5a);
        select.ShowSettings();
        ASSERT_EQ(select.Table()->RowCount(), nCount == 0 ? 0 : 20);
        if (nCount == 0)
            continue;
        const auto cell = [&](int r, int c)
        { return select.Table()->GetItemData(r, c, Qt::DisplayRole).toString(); };
        EXPECT_EQ(cell(0, 0), "1");
        EXPECT_EQ(cell(0, 2), "");
        EXPECT_EQ(cell(0, 3), "");
        EXPECT_EQ(cell(2, 3), "WPA2_PSK");
        EXPECT_EQ(cell(2, 4), "3");
        EXPECT_EQ(cell(1, 1), QString(32, 'S'));
        select.show();
        // No row: the record goes back as it came.
        const auto before = select.m_struWifiCfg;
        QTest::mouseClick(select.OkButton(), Qt::LeftButton);
        // OK without a pick still accepts, so the caller gets its own record back unchanged and
        // not a cancel.
        EXPECT_EQ(select.result(), QDialog::Accepted);
        EXPECT_EQ(select.m_struWifiCfg, before);
        // The full-width SSID and the raw codes of row 0 and 1.
        CWifiSelect pick;
        pick.m_lUserID = lUserID;
        pick.ShowSettings();
        pick.show();
        pick.Table()->setCurrentIndex(pick.Table()->GetIndex(1, 1));
        QTest::mouseClick(pick.OkButton(), Qt::LeftButton);
        // The name is read with an explicit length of 32, because at full width no zero byte ends
        // it.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(pick.m_struWifiCfg.data() + 108), 32),
                  std::string(32, 'S'));
        CWifiSelect raw;
        raw.m_lUserID = lUserID;
        raw.ShowSettings();
        raw.show();
        raw.Table()->setCurrentIndex(raw.Table()->GetIndex(0, 1));
        QTest::mouseClick(raw.OkButton(), Qt::LeftButton);
        // The two codes whose cells are empty in the table still arrive as 7 and 9: the pick is
        // copied from the device's answer, not from the shown text.
        EXPECT_EQ(ReadU32(raw.m_struWifiCfg, 140), 7u);
        EXPECT_EQ(ReadU32(raw.m_struWifiCfg, 144), 9u);
    }
}

// A device that holds the access-point list: Cancel frees the Wi-Fi dialog at once and no list opens, the
// read still held; its late answer opens nothing either.
TEST_F(NetDialogs, ACancelledAccessPointReadOpensNoList)
{
    // Holds the device's answer, cancels, then lets the answer arrive late. Throughout, a timer
    // watches for a list dialog, and at the end the Wi-Fi record must be unchanged and its dialog
    // still open.
    int id = -1;
    const auto hDevice = AddProfileDevice(31, "192.0.2.32", &id);
    const int32_t lUserID = CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    ASSERT_GE(lUserID, 0);
    // Lets the held call go when the test ends early, for instance at a failed assertion, so that
    // no thread stays stuck. It is dismissed further down, once the normal path has done the
    // release.
    auto release = ReleaseHangsAtEnd();
    QWidget parent;
    parent.show();
    CWifiSettings wifi(&parent);
    wifi.m_lUserID = lUserID;
    wifi.show();
    const auto before = wifi.m_struWifiCfg;
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetDVRConfig";
    // A delay of -1 holds the call until it is released. The command number limits the hold to the
    // read of the access-point list.
    hang.delayMs = -1;
    hang.command = 305;
    QuadrelSim::InjectFault(hang);
    bool bListShown = false;
    QTimer watch;
    // A list dialog would be modal and run inside SelectWIFI, so only a timer can notice it. The
    // flag stays set once raised, so a list that opens and closes again still counts.
    QObject::connect(
        &watch, &QTimer::timeout, &watch,
        [&] { bListShown = bListShown || qobject_cast<CWifiSelect*>(QApplication::activeModalWidget()); });
    watch.start(5);
    ExpectFreedAtOnce(CancelWhileHung([&] { wifi.SelectWIFI(); }));
    ReleaseAndWait("QDR_GetDVRConfig");
    release.dismiss();
    // The late answer has to be through before the checks, or a worker still running could make
    // them pass too early.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
    EXPECT_FALSE(bListShown);
    EXPECT_EQ(wifi.m_struWifiCfg, before);
    EXPECT_TRUE(wifi.isVisible());
}

class WifiDialog : public NetDialogs
{
protected:
    // The dialog over a WEP, PSK or open record of the office network.
    static std::unique_ptr<CWifiSettings> Open(
        QWidget* pParent, uint32_t nMode, const std::function<void(std::array<uint8_t, 296>&)>& fnRecord = {})
    {
        // The name goes to byte 108 and the security mode to 144: 0 open, 1 WEP, 4 pre-shared key.
        // fnRecord runs after these defaults and before ShowSettings, so it can override them and
        // the dialog shows the result.
        auto pDialog = std::make_unique<CWifiSettings>(pParent);
        // The dialog keeps only a pointer; the capability is a static object and so outlives it.
        pDialog->m_pNetCap = &WpsCapability();
        std::memcpy(pDialog->m_struWifiCfg.data() + 108, "Office-5G", 9);
        WriteRecordField(pDialog->m_struWifiCfg, 144, 4, nMode);
        if (fnRecord)
            fnRecord(pDialog->m_struWifiCfg);
        pDialog->ShowSettings();
        pDialog->show();
        return pDialog;
    }
};

// The required length follows from both radio groups: 10 hex digits or 5 characters for 64-bit, 26
// or 13 for 128-bit. Each digit carries 4 bits, so 10 digits and 5 characters are the same 40
// bits.
TEST_F(WifiDialog, WepKeysAreCheckedByTypeAndLength)
{
    struct Case
    {
        bool bHex;
        bool b64;
        QString strKey;
        QString strSaid;
    };
    // The row with the g has the right ten characters, so only the letter can refuse it. The last
    // row also has ten, and its message shows that the quote is checked before the hex digits.
    const Case cases[] = {
        {true, true, "0123456789", ""},
        {true, true, "01234567g9", "Please input valid hex characters."},
        {true, true, "012345678", "Please input 10 Hex characters."},
        {true, false, "0123456789abcdef0123456789", ""},
        {true, false, "0123456789", "Please input 26 Hex characters."},
        {false, true, "abcde", ""},
        {false, true, "abcdef", "Please input 5 ASCII characters."},
        {false, false, "abcdefghijklm", ""},
        {false, false, "abcde", "Please input 13 ASCII characters."},
        {true, true, "01234'6789", "Key 1 cannot contain the following symbols(like '.)."},
    };
    QWidget parent;
    parent.show();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.strKey.toStdString());
        const auto pDialog = Open(&parent, 1);
        // Opening a dialog says nothing by itself, so the balloon read after Press belongs to the
        // key.
        EXPECT_EQ(Balloon(), "");
        ClickBox(pDialog->findChild<QRadioButton*>(c.bHex ? "radioButton_Hex" : "radioButton_ASCII"));
        ClickBox(pDialog->findChild<QRadioButton*>(c.b64 ? "radioButton_64bit" : "radioButton_128bit"));
        pDialog->KeyEdit(0)->setText(c.strKey);
        Press(*pDialog);
        EXPECT_EQ(Balloon(), c.strSaid);
        EXPECT_EQ(pDialog->result(), c.strSaid.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
        if (c.strSaid.isEmpty())
        {
            // Key 1 starts at byte 164 and is read up to its first zero byte.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(pDialog->m_struWifiCfg.data() + 164)),
                      c.strKey.toStdString());
        }
    }
    // No key stored and none typed.
    const auto pEmpty = Open(&parent, 1);
    Press(*pEmpty);
    EXPECT_EQ(Balloon(), "Key 1 cannot be empty.");
}

// A 33-byte WEP key fills its field: it stays whole next to key 2; typing stops at 33.
TEST_F(WifiDialog, AFullWepKeyAndAKeyLengthTwoStayAsStored)
{
    QWidget parent;
    parent.show();
    const auto pDialog =
        Open(&parent, 1,
             [](auto& r)
             {
                 // The four keys start at 164, 197, 230 and 263, and the last one ends at 296, the
                 // end of the record. None has a terminator, so reading past one would run into
                 // the letters of the next.
                 for (size_t i = 0; i < 4; ++i)
                     std::fill_n(r.begin() + 164 + 33 * i, 33, static_cast<uint8_t>('a' + i));
                 WriteRecordField(r, 152, 4, 2u);
             });
    const auto before = pDialog->m_struWifiCfg;
    QTest::keyClicks(pDialog->KeyEdit(0), QString(34, 'z'));
    EXPECT_EQ(pDialog->KeyEdit(0)->text().size(), 33);
    // An empty field means the stored key stays. It is accepted here because a key is stored; the
    // same empty field over an empty record is refused.
    pDialog->KeyEdit(0)->clear();
    Press(*pDialog);
    EXPECT_EQ(pDialog->result(), QDialog::Accepted) << Balloon().toStdString();
    EXPECT_EQ(pDialog->m_struWifiCfg, before);
    // The length buttons are not touched, so the stored 2 must not be replaced by the value of one
    // of them.
    EXPECT_EQ(ReadU32(pDialog->m_struWifiCfg, 152), 2u);
}

// A 63-byte pre-shared key goes without terminator, its length in bytes, the encryption byte after it
// untouched; more does not fit the field, also when the device allows more.
TEST_F(WifiDialog, ASixtyThreeBytePreSharedKeyFillsItsField)
{
    QWidget parent;
    parent.show();
    // A copy, so the shared capability stays as other tests expect it. It is declared before the
    // dialog, which holds a pointer to it and is destroyed first.
    Vexmira::CNetworkSettingCapability cap = WpsCapability();
    cap.WirelessSetting.SecurityMode.WPA_PSK1.valid = true;
    // The device claims up to 80 characters, more than the record can hold, so the edit's limit
    // must be the smaller of 80 and 63.
    cap.WirelessSetting.SecurityMode.WPA_PSK1.WPAKeyLength.AssignBounds(8, 80);
    auto pDialog = std::make_unique<CWifiSettings>(&parent);
    pDialog->m_pNetCap = &cap;
    std::memcpy(pDialog->m_struWifiCfg.data() + 108, "Office-5G", 9);
    WriteRecordField(pDialog->m_struWifiCfg, 144, 4, 4u);
    // The key starts at 152 and has 63 bytes, so 215 is the first byte after it. A terminator
    // written behind a full key would turn this 1 into 0.
    pDialog->m_struWifiCfg[215] = 1;
    pDialog->ShowSettings();
    pDialog->show();
    EXPECT_EQ(pDialog->KeyEdit(0)->maxLength(), 63);
    // The different last character makes a key cut by one byte visible, which a run of equal
    // letters would show only by its length.
    const QString strKey = QString(62, 'k') + "Z";
    QTest::keyClicks(pDialog->KeyEdit(0), strKey + "overflow");
    EXPECT_EQ(pDialog->KeyEdit(0)->text(), strKey);
    Press(*pDialog);
    ASSERT_EQ(pDialog->result(), QDialog::Accepted) << Balloon().toStdString();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pDialog->m_struWifiCfg.data() + 152), 63),
              strKey.toStdString());
    EXPECT_EQ(ReadU32(pDialog->m_struWifiCfg, 148), 63u);
    EXPECT_EQ(pDialog->m_struWifiCfg[215], 1);
    // After OK the key is no longer in the edit, so it cannot be read from the dialog.
    EXPECT_TRUE(pDialog->KeyEdit(0)->text().isEmpty());
    // Only printable ASCII goes into a key.
    auto pAscii = Open(&parent, 4);
    QString strWide = QStringLiteral("schl\u00fcssel");
    int iPos = 0;
    // Invalid, not Intermediate: the edit refuses such a character while it is being typed, before
    // OK is ever pressed.
    EXPECT_EQ(pAscii->KeyEdit(0)->validator()->validate(strWide, iPos), QValidator::Invalid);
}

// A blank is a character of a key: WEP and pre-shared keys are stored as typed, blanks around them
// included (the EAP password, a text of its own, is stored without them).
TEST_F(WifiDialog, KeysKeepTheBlanksAroundThem)
{
    struct Case
    {
        uint32_t nMode;
        QString strKey;
        std::function<std::string(const QDR_WIFICFG&)> stored;
    };
    // " abc " has five characters only with its blanks, the ASCII length for 64-bit; trimmed it
    // would be refused. The pre-shared key is read by its stored length, 13, since a full one has
    // no terminator.
    const Case cases[] = {
        {1, " abc ", [](const QDR_WIFICFG& wifi) { return std::string(wifi.security.wep.keys[0]); }},
        {4, " pass phrase ",
         [](const QDR_WIFICFG& wifi)
         { return std::string(wifi.security.psk.key, static_cast<size_t>(wifi.security.psk.keyLength)); }},
    };
    QWidget parent;
    parent.show();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.strKey.toStdString());
        const auto pDialog = Open(&parent, c.nMode);
        // A blank is not a hex digit, so the WEP case needs the ASCII type.
        if (c.nMode == 1)
            ClickBox(pDialog->findChild<QRadioButton*>("radioButton_ASCII"));
        pDialog->KeyEdit(0)->setText(c.strKey);
        Press(*pDialog);
        ASSERT_EQ(pDialog->result(), QDialog::Accepted) << Balloon().toStdString();
        EXPECT_EQ(c.stored(*Vexmira::AsBlock<const QDR_WIFICFG>(pDialog->m_struWifiCfg)),
                  c.strKey.toStdString());
    }
}

TEST_F(WifiDialog, AddressesAreCheckedOnlyWhileTheOperatorCanEditThem)
{
    struct Case
    {
        int iDhcp;
        const char* pszIp;
        const char* pszMask;
        QString strSaid;
    };
    // An empty or all-zero address and an empty mask count as not set and pass. Multicast
    // addresses, a first octet of 0 and a mask ending in 254 are refused. The last row is wrong in
    // both fields but passes, because DHCP is on.
    const Case cases[] = {
        {0, "0.0.0.0", "", ""},
        {0, "", "255.255.255.0", ""},
        {0, "224.0.0.1", "255.255.255.0", "IP address is not correct."},
        {0, "0.1.2.3", "255.255.255.0", "IP address is not correct."},
        {0, "192.0.2.5", "255.255.255.254", "Subnet mask is not correct."},
        {1, "224.0.0.1", "255.0.255.0", ""},
    };
    QWidget parent;
    parent.show();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszIp);
        const auto pDialog =
            Open(&parent, 0, [&](auto& r) { WriteRecordField(r, 44, 4, static_cast<uint32_t>(c.iDhcp)); });
        const auto before = pDialog->m_struWifiCfg;
        // setText also works on a disabled edit, which is how the DHCP row gets bad text into
        // fields the operator cannot reach.
        pDialog->findChild<QLineEdit*>("lineEdit_IP")->setText(c.pszIp);
        pDialog->findChild<QLineEdit*>("lineEdit_Mask")->setText(c.pszMask);
        Press(*pDialog);
        EXPECT_EQ(Balloon(), c.strSaid);
        if (c.iDhcp == 1)
        {
            EXPECT_EQ(pDialog->m_struWifiCfg, before) << "the disabled addresses are not written";
        }
    }
}

// Goes from the outside in: what the capability allows, what the record switches on, then what the
// chosen connect type opens, and last what a refused PIN and an OK leave behind.
TEST_F(WifiDialog, TheWpsControlsFollowTheCapabilityAndTheRecord)
{
    QWidget parent;
    parent.show();
    Vexmira::CNetworkSettingCapability cap = WpsCapability();
    // With 1 as the only allowed value there is nothing to choose: the box is disabled but still
    // shows the record's state.
    cap.WPS.Enabled.values = {1};
    for (const uint8_t byEnabled : {0, 1})
    {
        CWifiSettings dialog(&parent);
        dialog.m_pNetCap = &cap;
        dialog.m_struWpsCfg[4] = byEnabled;
        dialog.ShowSettings();
        EXPECT_FALSE(dialog.WpsBox()->isEnabled());
        EXPECT_EQ(dialog.WpsBox()->isChecked(), byEnabled == 1);
        // The button follows the stored state and not the box, which is disabled in both rounds.
        EXPECT_EQ(dialog.UpdateButton()->isEnabled(), byEnabled == 1);
    }
    // Without the capability everything is off, even with the record on.
    CWifiSettings none(&parent);
    none.m_struWpsCfg[4] = 1;
    none.ShowSettings();
    EXPECT_FALSE(none.WpsBox()->isEnabled());
    EXPECT_FALSE(none.DevicePinEdit()->isEnabled());
    // On, no connect type: Connect and the router fields wait for one.
    CWifiSettings on(&parent);
    on.m_pNetCap = &WpsCapability();
    on.m_struWpsCfg[4] = 1;
    std::memcpy(on.m_struWifiCfg.data() + 108, "Office-5G", 9);
    on.ShowSettings();
    on.show();
    EXPECT_FALSE(on.ConnectButton()->isEnabled());
    EXPECT_FALSE(on.RouterPinEdit()->isEnabled());
    ClickBox(on.PbcRadio());
    EXPECT_TRUE(on.ConnectButton()->isEnabled());
    EXPECT_FALSE(on.RouterPinEdit()->isEnabled());
    ClickBox(on.ApPinRadio());
    EXPECT_TRUE(on.RouterPinEdit()->isEnabled());
    // A seven-digit PIN is refused before anything is sent.
    QuadrelSim::ClearJournal();
    // A WPS PIN of this form has eight digits, so seven must stop at the balloon. The journal was
    // emptied just before, so a remote control call found in it can only come from this click.
    on.RouterPinEdit()->setText("1234567");
    CToolTip::HideText();
    QTest::mouseClick(on.ConnectButton(), Qt::LeftButton);
    EXPECT_EQ(Balloon(), "Pin code is not correct.");
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        EXPECT_NE(entry.function, "QDR_RemoteControl");
    // OK with WPS off writes the enabled byte alone.
    const auto connect = on.m_struWpsConnect;
    // The box was on from the record, so this click switches WPS off.
    ClickBox(on.WpsBox());
    Press(on);
    EXPECT_EQ(on.result(), QDialog::Accepted) << Balloon().toStdString();
    EXPECT_EQ(on.m_struWpsCfg[4], 0);
    // The access-point PIN type was picked and a PIN typed above, yet the connect record stays as
    // it was, because WPS is off when OK is pressed.
    EXPECT_EQ(on.m_struWpsConnect, connect);
}

} // namespace
