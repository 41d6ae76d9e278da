// The yard camera's wireless card in the world, driven through the device configuration dialog: a
// network picked from the list and its key typed joins at the save and takes its DHCP address five
// world seconds later; WPS makes a new PIN and joins the lab by push button; without the device right
// nothing reaches the device.
#include "NetDialogsSupport.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/Table/CTableView.h"
#include "support/ModalTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>

namespace
{

using Row = CDeviceConfig;
// An array rather than a pointer, so that sizeof gives the length with its terminator. The tests
// type it, write it into a record and search the journal for it.
constexpr char OFFICE_KEY[] = "vexmira-office";

// Drives the simulated device on a stopped clock. Delayed work such as a join comes due when a
// test calls AdvanceClock, and SettleEvents follows before the state is read.
class WifiWorld : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        // With the clock stopped, a slow test run cannot let a join happen before the test steps
        // to it.
        QuadrelSim::PauseClock();
    }

    void TearDown() override
    {
        // Also covers a test that ended before removing its own gate, which would otherwise deny
        // rights to the tests after it.
        Vexmira::CConfigWriteGate::Remove();
        QuadrelSim::ResumeClock();
        CDevcfgFixture::TearDown();
    }

    // Runs fnSteps on the modal dialog of that class once it is up (after the wait dialog of its read).
    template <typename T> static void OnModal(const std::function<void(T&)>& fnSteps)
    {
        // Only arms the steps, so it has to be called before the click that opens the dialog. The
        // function is captured by value because it runs after this call has returned.
        WhenModal<T>(
            [fnSteps](T* pDialog)
            {
                fnSteps(*pDialog);
                // A dialog the steps left open is rejected, or its modal loop would keep the test
                // waiting.
                if (pDialog->isVisible())
                    pDialog->reject();
            });
    }

    // Arms the steps and then clicks the Wi-Fi button. The order matters: a modal dialog holds up
    // the click that opened it, so steps armed afterwards would come too late.
    static void OpenWifi(CDeviceConfig& dialog, const std::function<void(CWifiSettings&)>& fnSteps)
    {
        // The dialog opens after the wait dialog of the WPS records' read.
        WhenModal<CWifiSettings>(
            [fnSteps](CWifiSettings* pWifi)
            {
                fnSteps(*pWifi);
                // Steps that stop at a failed ASSERT leave the dialog open too, and this closes
                // it.
                if (pWifi->isVisible())
                    pWifi->reject();
            });
        QTest::mouseClick(Form(dialog).m_pWifiBtn, Qt::LeftButton);
    }

    // The Wi-Fi dialog on the Network page of a device whose WPS is on.
    static bool RunWifiWithWpsOn(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, int id,
                                 const std::function<void(CWifiSettings&)>& fnSteps)
    {
        // Changes the record on the device before the configuration dialog opens, so the dialog
        // reads WPS as on. If the change is not taken, the result is false and the caller's ASSERT
        // stops the test.
        std::vector<uint8_t> wps = Peek(id, 3218);
        wps[4] = 1;
        if (!QuadrelSim::PokeConfig(id, 3218, -1, wps))
            return false;
        return RunDialog(hDevice,
                         [&](CDeviceConfig& dialog)
                         {
                             ShowPage(dialog, Row::ROW_NETWORK);
                             FillValid(dialog, true);
                             OpenWifi(dialog, fnSteps);
                         });
    }

    // Clicks near the left edge at half height, where the indicator is. The default is the middle
    // of the widget, which on a wide button may lie beyond the label, where Qt does not count a
    // click.
    static void ClickBox(QAbstractButton* pButton)
    {
        QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(6, pButton->height() / 2));
    }

    // Checks the eighth digit against the first seven, weighted 3, 1, 3 and so on from the right.
    // For 1234567 that is 21 + 6 + 15 + 4 + 9 + 2 + 3 = 60, so the check digit is 0.
    static bool ValidPin(const QString& strPin)
    {
        if (strPin.size() != 8)
            return false;
        unsigned nSum = 0;
        for (int i = 0; i < 7; ++i)
            nSum += static_cast<unsigned>(strPin[6 - i].digitValue()) * (i % 2 == 0 ? 3 : 1);
        // The outer remainder turns 10 into 0 when the sum is a multiple of ten.
        return strPin[7].digitValue() == static_cast<int>((10 - nSum % 10) % 10);
    }

    // Waits, with events running, until the last notice is this text, and gives false when the
    // time is up. A notice already there counts at once, so successive waits need different texts
    // to tell one action from the next.
    static bool NoticeSaid(const QString& strText)
    {
        return QTest::qWaitFor([&] { return CBusinessInterfaceMgr::Instance()->LastNotice() == strText; },
                               TimeLimit(5000));
    }

    // Reads the address text at offset 4 of record 307. strnlen stops at 16 bytes, so a field
    // filled to the end is not read past it.
    static std::string Address307(int id)
    {
        const std::vector<uint8_t> wifi = Peek(id, 307);
        return std::string(reinterpret_cast<const char*>(wifi.data() + 4),
                           ::strnlen(reinterpret_cast<const char*>(wifi.data() + 4), 16));
    }
};

TEST_F(WifiWorld, TheOfficeNetworkPickedAndItsKeyTypedJoinsAndTakesItsAddress)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(31, "192.0.2.41", &id);
    // An ASSERT inside one of these lambdas leaves only that lambda, so the clock checks after the
    // dialog still run.
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            FillValid(dialog, true);
            ASSERT_FALSE(Form(dialog).m_pWifiBtn->isHidden());
            OpenWifi(dialog,
                     [&](CWifiSettings& wifi)
                     {
                         // Armed before Select is clicked, since that click returns only when the
                         // selection dialog has closed. The edits can then be checked directly
                         // after it.
                         OnModal<CWifiSelect>(
                             [](CWifiSelect& select)
                             {
                                 ASSERT_EQ(select.Table()->RowCount(), 3);
                                 EXPECT_EQ(select.Table()->GetItemData(0, 1, Qt::DisplayRole).toString(),
                                           "Office-5G");
                                 EXPECT_EQ(select.Table()->GetItemData(0, 4, Qt::DisplayRole).toString(),
                                           "36");
                                 EXPECT_EQ(select.Table()->GetItemData(2, 3, Qt::DisplayRole).toString(),
                                           "WPA2-Enterprise");
                                 // OK takes the current row, so the row has to be set first.
                                 select.Table()->setCurrentIndex(select.Table()->GetIndex(0, 1));
                                 QTest::mouseClick(select.OkButton(), Qt::LeftButton);
                             });
                         QTest::mouseClick(wifi.SelectButton(), Qt::LeftButton);
                         // The picked name goes to the plain edit and to the WPS one, and the
                         // network's security mode selects its radio button.
                         EXPECT_EQ(wifi.SsidEdit()->text(), "Office-5G");
                         EXPECT_EQ(wifi.WpsSsidEdit()->text(), "Office-5G");
                         EXPECT_TRUE(wifi.SecurityRadio(4)->isChecked());
                         CToolTip::HideText();
                         // The first OK comes without a key and must be refused with the dialog
                         // still open, so that the key can be typed and OK pressed again.
                         QTest::mouseClick(wifi.OkButton(), Qt::LeftButton);
                         EXPECT_EQ(Balloon(), "Key 1 cannot be empty.");
                         QTest::keyClicks(wifi.KeyEdit(0), OFFICE_KEY);
                         QTest::mouseClick(wifi.OkButton(), Qt::LeftButton);
                         EXPECT_EQ(wifi.result(), QDialog::Accepted) << Balloon().toStdString();
                     });
            // Leaves only the calls made by the save in the journal; the reads and clicks so far
            // would blur the checks.
            QuadrelSim::ClearJournal();
            {
                // The new network wants a restart: not now.
                CQuestionAnswerer answerer(0);
                Save(dialog);
                // Shows that the restart question really came up and was answered, rather than the
                // save passing without it.
                EXPECT_FALSE(answerer.Asked().isEmpty());
            }
            // The entries have the form command/channel: the wireless settings go out as command
            // 306 for channel -1, the whole device.
            const std::vector<std::string> sets = JournalSets();
            EXPECT_NE(std::find(sets.begin(), sets.end(), "306/-1"), sets.end());
            // The typed key must not appear in the recorded arguments of any call, not just those
            // of command 306.
            for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
                EXPECT_EQ(entry.arguments.find(OFFICE_KEY), std::string::npos) << entry.function;
        }));
    // Stops 100 ms short of the five seconds: nothing may be joined yet. The next step of 100
    // brings the total to 5000 and the join with it.
    QuadrelSim::AdvanceClock(4900);
    QuadrelSim::SettleEvents();
    EXPECT_EQ(QuadrelSim::WifiState(id).ssid, "");
    QuadrelSim::AdvanceClock(100);
    QuadrelSim::SettleEvents();
    EXPECT_EQ(QuadrelSim::WifiState(id).ssid, "Office-5G");
    // The last octet is 200 plus the last digit of the device id: id 13 would give 203.
    EXPECT_EQ(Address307(id), "192.0.2.20" + std::to_string(id % 10));
}

// A wrong key joins nothing.
TEST_F(WifiWorld, AWrongKeyJoinsNothing)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(31, "192.0.2.42", &id);
    // Starts from the record as the device has it, so that fields the test does not set go back
    // unchanged.
    std::vector<uint8_t> wifi = Peek(id, 307);
    // The name takes up to 36 bytes from offset 108, then comes the security mode at 144 (108 +
    // 36) and the key at 152.
    std::memcpy(wifi.data() + 108, "Office-5G", 9);
    WriteRecordField(wifi, 144, 4, 4u);
    std::memcpy(wifi.data() + 152, "not-the-key", 11);
    // Writes through the SDK without a dialog, so the device alone judges the key.
    const int32_t lUserID = CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    ASSERT_GE(lUserID, 0);
    // The write itself succeeds even with the wrong key; the failure shows only in the join that
    // never comes.
    ASSERT_NE(QDR_SetDVRConfig(lUserID, 306, -1, wifi.data(), 296), QDR_FALSE);
    // More than the five seconds a join takes, so an empty name means refused and not merely
    // pending.
    QuadrelSim::AdvanceClock(6000);
    QuadrelSim::SettleEvents();
    EXPECT_EQ(QuadrelSim::WifiState(id).ssid, "");
    // The right key joins.
    std::fill_n(wifi.begin() + 152, 63, 0);
    // The length is sizeof less one, which leaves out the terminator; the key bytes cleared before
    // supply the zeros behind it.
    std::memcpy(wifi.data() + 152, OFFICE_KEY, sizeof(OFFICE_KEY) - 1);
    ASSERT_NE(QDR_SetDVRConfig(lUserID, 306, -1, wifi.data(), 296), QDR_FALSE);
    QuadrelSim::AdvanceClock(5000);
    QuadrelSim::SettleEvents();
    EXPECT_EQ(QuadrelSim::WifiState(id).ssid, "Office-5G");
}

TEST_F(WifiWorld, UpdateMakesANewPinAndPushButtonJoinsTheLab)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(31, "192.0.2.43", &id);
    ASSERT_TRUE(RunWifiWithWpsOn(
        hDevice, id,
        [&](CWifiSettings& wifi)
        {
            ASSERT_TRUE(wifi.WpsBox()->isChecked());
            const QString strOld = wifi.DevicePinEdit()->text();
            EXPECT_TRUE(ValidPin(strOld)) << strOld.toStdString();
            QTest::mouseClick(wifi.UpdateButton(), Qt::LeftButton);
            // The new PIN is read only after this notice, as the edit may still show the old one
            // until the update is done.
            EXPECT_TRUE(NoticeSaid("Update device Pin code succeed."));
            const QString strNew = wifi.DevicePinEdit()->text();
            EXPECT_NE(strNew, strOld);
            EXPECT_TRUE(ValidPin(strNew)) << strNew.toStdString();
            // The way of connecting must be chosen before Connect is pressed, which acts on the
            // checked radio button.
            ClickBox(wifi.PbcRadio());
            QTest::mouseClick(wifi.ConnectButton(), Qt::LeftButton);
            EXPECT_TRUE(NoticeSaid("Correct successful."));
            // By the access point's PIN a wrong check digit is refused by the device.
            ClickBox(wifi.ApPinRadio());
            // The check digit for 1234567 is 0, so the 8 at the end makes this PIN wrong.
            wifi.RouterPinEdit()->setText("12345678");
            QTest::mouseClick(wifi.ConnectButton(), Qt::LeftButton);
            EXPECT_TRUE(NoticeSaid("Correct failed."));
            // The digits reached the connect record at offset 8 as typed, so the failure is not
            // due to a lost PIN.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(wifi.m_struWpsConnect.data() + 8), 8),
                      "12345678");
        }));
    // The push-button join still comes about, although the attempt by PIN after it failed.
    QuadrelSim::AdvanceClock(10000);
    QuadrelSim::SettleEvents();
    const QuadrelSim::WifiJoinState state = QuadrelSim::WifiState(id);
    EXPECT_EQ(state.ssid, "Lab-Ent");
    // Tells a join by WPS from one made with a typed key.
    EXPECT_TRUE(state.byWps);
}

// Without right 100 on the device, Update and Connect send nothing.
TEST_F(WifiWorld, WithoutTheDeviceRightNothingIsSent)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(31, "192.0.2.44", &id);
    ASSERT_TRUE(RunWifiWithWpsOn(hDevice, id,
                                 [&](CWifiSettings& wifi)
                                 {
                                     // Installed only now, with the dialog open and its records
                                     // read, so that both right checks deny just the two clicks
                                     // under test.
                                     Vexmira::CConfigWriteGate::Install(
                                         {[] { return true; },
                                          [](Vexmira::RightKind, int32_t) { return false; },
                                          [](Vexmira::RightKind, int32_t, int32_t) { return false; }});
                                     // Must come after the dialog's own reads, so that the journal
                                     // holds only what the clicks cause.
                                     QuadrelSim::ClearJournal();
                                     QTest::mouseClick(wifi.UpdateButton(), Qt::LeftButton);
                                     // The user is told of a failure although no command left the
                                     // program.
                                     EXPECT_TRUE(NoticeSaid("Update device Pin code failed."));
                                     ClickBox(wifi.PbcRadio());
                                     QTest::mouseClick(wifi.ConnectButton(), Qt::LeftButton);
                                     EXPECT_TRUE(NoticeSaid("Correct failed."));
                                     for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
                                         EXPECT_NE(entry.function, "QDR_RemoteControl");
                                     // Takes the gate away before the dialog closes, so the rest
                                     // of the run is not under denied rights.
                                     Vexmira::CConfigWriteGate::Remove();
                                 }));
    // The same ten seconds after which the push button joins in the test above, so a command that
    // slipped through would show.
    QuadrelSim::AdvanceClock(10000);
    QuadrelSim::SettleEvents();
    EXPECT_EQ(QuadrelSim::WifiState(id).ssid, "");
}

// The SNMP agent of a recorder refuses v3 users it cannot run; UPnP maps its ports on the router.
TEST_F(WifiWorld, TheWorldsSnmpAndUpnpAnswerAsADevice)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.45", &id);
    const int32_t lUserID = CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    ASSERT_GE(lUserID, 0);
    std::vector<uint8_t> snmp = Peek(id, 1114);
    snmp[6] = 1;
    // One combination of security level and passwords, and whether the device should take it.
    struct Case
    {
        uint8_t byLevel;
        const char* pszAuth;
        const char* pszPriv;
        bool bTaken;
    };
    // Level 1 needs no password, level 2 a long enough first one and level 3 a second one as well.
    // Five characters are too few and eleven will do. Level 4 is refused even with two good
    // passwords.
    for (const Case& c :
         {Case{1, "", "", true}, Case{2, "short", "", false}, Case{2, "long-enough", "", true},
          Case{3, "long-enough", "short", false}, Case{4, "long-enough", "long-enough", false}})
    {
        // A fresh copy for each case, so that a refused setting does not carry over into the next
        // write.
        std::vector<uint8_t> record = snmp;
        // The two users lie 72 bytes apart and get the same values.
        for (const size_t nUser : {144u, 216u})
        {
            record[nUser + 32] = c.byLevel;
            // Clears both 16-byte password fields, at 40 and 56, up to the end of the user's 72
            // bytes. The copies below add no terminator and rely on these zeros.
            std::fill_n(record.begin() + static_cast<long>(nUser + 40), 32, 0);
            std::memcpy(record.data() + nUser + 40, c.pszAuth, std::strlen(c.pszAuth));
            std::memcpy(record.data() + nUser + 56, c.pszPriv, std::strlen(c.pszPriv));
        }
        // The settings are read as 1114 but written as 1115.
        EXPECT_EQ(QDR_SetDVRConfig(lUserID, 1115, -1, record.data(), 320) != QDR_FALSE, c.bTaken)
            << int(c.byLevel);
        if (!c.bTaken)
        {
            // Asked for directly after the refused call, before another SDK call can replace the
            // error.
            EXPECT_EQ(QDR_GetLastError(), 17u);
        }
    }
    std::vector<uint8_t> upnp = Peek(id, 6111);
    WriteRecordField(upnp, 4, 2, 1u);
    ASSERT_NE(QDR_SetDVRConfig(lUserID, 6112, -1, upnp.data(), 360), QDR_FALSE);
    // The call gets no length, so the buffer must be large enough for the whole answer.
    std::vector<uint8_t> nat(3992, 0);
    ASSERT_NE(QDR_GetUpnpNatState(lUserID, nat.data()), QDR_FALSE);
    EXPECT_EQ(ReadU32(nat, 0), 1u);
    EXPECT_EQ(ReadU16(nat, 4), 80);
    EXPECT_EQ(ReadU16(nat, 6), 80);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(nat.data() + 12)), "198.51.100.7");
    // The state at offset 8 goes from 0 before the clock moves to 3 ten seconds later, and to 1
    // once the router is gone.
    EXPECT_EQ(ReadU32(nat, 8), 0u);
    QuadrelSim::AdvanceClock(10000);
    ASSERT_NE(QDR_GetUpnpNatState(lUserID, nat.data()), QDR_FALSE);
    EXPECT_EQ(ReadU32(nat, 8), 3u);
    // The second mapping's state lies 316 bytes after the first one's, at offset 324.
    EXPECT_EQ(ReadU32(nat, 316 + 8), 3u);
    // The next query reports the missing router without the clock being advanced.
    ASSERT_TRUE(QuadrelSim::SetUpnpRouter(id, false));
    ASSERT_NE(QDR_GetUpnpNatState(lUserID, nat.data()), QDR_FALSE);
    EXPECT_EQ(ReadU32(nat, 8), 1u);
}

} // namespace

namespace
{

// A world file lays out the access points a device sees; a malformed one says why.
TEST(WifiWorldFile, WifiApElementsGiveTheDevicesAccessPoints)
{
    const std::string xml = R"(<QuadrelSim>
      <Device kind="camera" type="31" address="192.0.2.46" analog="1">
        <User name="admin" password="Secret-1"/>
        <WifiAp ssid="Depot" security="4" channel="44" signal="70" rate="300" key="depot-key"/>
        <WifiAp ssid="Depot-WPS" security="5" channel="1" wps="true"/>
      </Device>
    </QuadrelSim>)";
    std::string error;
    ASSERT_TRUE(QuadrelSim::LoadWorldXml(xml, &error)) << error;
    // The element names no port, and the device is found at 8000.
    const int id = QuadrelSim::FindDevice("192.0.2.46", 8000);
    ASSERT_GE(id, 0);
    std::vector<uint8_t> list;
    ASSERT_TRUE(QuadrelSim::PeekConfig(id, 305, -1, &list));
    // The count is at offset 4 and the entries start at 8 in the order of the XML, 52 bytes each,
    // so the second name is at 60.
    EXPECT_EQ(ReadU32(list, 4), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(list.data() + 8)), "Depot");
    EXPECT_EQ(ReadU32(list, 8 + 36), 4u);
    EXPECT_EQ(ReadU32(list, 8 + 40), 44u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(list.data() + 8 + 52)), "Depot-WPS");
    // Each breaks one rule: no name, a security mode of 6, and a name of 33 characters.
    for (const char* pszBad : {R"(<WifiAp security="4"/>)", R"(<WifiAp ssid="x" security="6"/>)",
                               R"(<WifiAp ssid="123456789012345678901234567890123"/>)"})
    {
        SCOPED_TRACE(pszBad);
        const std::string bad =
            std::string(R"(<QuadrelSim><Device kind="camera" type="31" address="192.0.2.47">)") + pszBad +
            "</Device></QuadrelSim>";
        EXPECT_FALSE(QuadrelSim::LoadWorldXml(bad, &error));
        // The message has to name the element, which shows that the file was refused for it and
        // not for something else in the wrapper.
        EXPECT_NE(error.find("WifiAp"), std::string::npos) << error;
    }
    // This test has no fixture to tidy up after it, so it empties the world itself for those that
    // follow.
    QuadrelSim::ResetWorld();
}

} // namespace
