// The add-or-modify server dialog and the server configuration dialog: what they refuse and where,
// what they store, and what the server is told.
#include "NvrSmsFixture.h"

#include "Pages/Devices/CAddSMSDlg.h"
#include "Pages/Devices/CSMSConfigDlg.h"
#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"

#include <QComboBox>
#include <QTabWidget>

namespace
{

// Fills the two server dialogs by field name, presses OK or Return, and checks where a refusal
// appears and what was stored. CAddSMSDlg reports a bad field in a balloon and stays open, while
// CSMSConfigDlg reports through notices. Failures that come from the module or the server close
// either dialog as rejected and arrive as notices. Tests that expect a notice create their spy
// before the step that triggers it.
class SMSDialogsTest : public CNvrSmsFixture
{
protected:
    // Sets the texts directly, replacing whatever the dialog showed, so values such as port 553 or
    // an empty name reach the dialog's checks without any typing.
    static void Fill(CAddSMSDlg& dialog, const QString& strName, const QString& strAddress,
                     const QString& strPort)
    {
        Field(dialog, "m_pNickLEdit")->setText(strName);
        Field(dialog, "m_pIpLEdit")->setText(strAddress);
        Field(dialog, "m_pPortLEdit")->setText(strPort);
    }

    // The order is listen port, then lower and upper end of the pool.
    static void SetPorts(CSMSConfigDlg& dialog, const QString& strListen, const QString& strLower,
                         const QString& strUpper)
    {
        Field(dialog, "m_pListenLEdit")->setText(strListen);
        Field(dialog, "m_pLPoolLEdit")->setText(strLower);
        Field(dialog, "m_pUPoolLEdit")->setText(strUpper);
    }
};

TEST_F(SMSDialogsTest, AddRefusesAtTheFieldAndAcceptsThePortRange)
{
    ASSERT_FALSE(Servers()->AddSMS("Media server", "192.0.2.50", 554).IsEmpty());
    BuildModels();
    // Refused rows store nothing, so they can all reuse "Relay". The two accepted rows do store a
    // server and therefore need names and addresses of their own. An address counts as taken even
    // with another port, as the 8554 row shows.
    const struct
    {
        const char* pszCase;
        QString strName, strAddress, strPort;
        const char* pszField; // null: accepted
        QString strText;
    } rows[] = {
        {"empty name", "", "192.0.2.51", "554", "m_pNickLEdit", "Nick name cannot be empty."},
        {"name taken", "Media server", "192.0.2.51", "554", "m_pNickLEdit", "This nick name already exist."},
        {"empty address", "Relay", "", "554", "m_pIpLEdit", "IP cannot be empty."},
        {"last part 0", "Relay", "10.0.0.0", "554", "m_pIpLEdit", "IP Address is not correct."},
        {"same address other port", "Relay", "192.0.2.50", "8554", "m_pIpLEdit", "This IP already exist."},
        {"port 553", "Relay", "192.0.2.51", "553", "m_pPortLEdit", "Port No. ranges from 554 to 65535."},
        {"port empty", "Relay", "192.0.2.51", "", "m_pPortLEdit", "Port No. ranges from 554 to 65535."},
        {"port 554", "Relay 554", "192.0.2.54", "554", nullptr, ""},
        {"port 65535", "Relay top", "192.0.2.55", "65535", nullptr, ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        // An empty handle opens the dialog for adding; a server's handle opens it for modifying
        // that server.
        CAddSMSDlg dialog(Vexmira::CHandle<Vexmira::CSMS>(), nullptr);
        dialog.show();
        dialog.activateWindow();
        // The focus check below needs an active window, since QApplication::focusWidget() gives
        // null while no window of the program has the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.size(), QSize(325, 220));
        Fill(dialog, row.strName, row.strAddress, row.strPort);
        // Return runs the same checks as OK.
        QTest::keyClick(Field(dialog, "m_pNickLEdit"), Qt::Key_Return);
        if (row.pszField == nullptr)
        {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            const auto hSMS = Servers()->GetSMSByName(QStringToStdString(row.strName));
            ASSERT_FALSE(hSMS.IsEmpty());
            EXPECT_EQ(hSMS->GetInfo()->Port, row.strPort.toUInt());
            // The new server has to be in the list model without another BuildModels.
            EXPECT_GE(ServerList()->FindSMS(hSMS), 0);
            continue;
        }
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Balloon(), row.strText);
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QWidget*>(row.pszField));
        // Takes the balloon away so that the next row cannot pass on a text left over from this
        // one.
        CToolTip::HideText();
    }
    // One server from the start plus the two accepted rows, ports 554 and 65535, makes 3.
    EXPECT_EQ(ServerList()->rowCount(), 3);
}

TEST_F(SMSDialogsTest, ModifyKeepsAnUnchangedAddressAndStoresAllThreeTogether)
{
    const auto hSMS = Servers()->AddSMS("Media server", "192.0.2.50", 554);
    ASSERT_FALSE(Servers()->AddSMS("Relay", "192.0.2.51", 554).IsEmpty());
    BuildModels();
    {
        CAddSMSDlg dialog(hSMS, nullptr);
        dialog.show();
        EXPECT_EQ(Field(dialog, "m_pNickLEdit")->text(), "Media server");
        EXPECT_EQ(Field(dialog, "m_pIpLEdit")->text(), "192.0.2.50");
        // Only the port changes. Name and address still match the server's own entry, which must
        // not count as a duplicate.
        Field(dialog, "m_pPortLEdit")->setText("8554");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(hSMS->GetInfo()->Port, 8554);
        EXPECT_STREQ(hSMS->GetInfo()->Address, "192.0.2.50");
        // Column 2 of the list shows the port, which has to follow the change at once.
        EXPECT_EQ(ServerList()->index(ServerList()->FindSMS(hSMS), 2).data().toString(), "8554");
    }
    CAddSMSDlg dialog(hSMS, nullptr);
    dialog.show();
    // "Relay" belongs to the other server, so this is a real clash of names. The refusal leaves
    // the dialog open, and the same one is filled again below with an empty name.
    Fill(dialog, "Relay", "192.0.2.52", "554");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(Balloon(), "This name already exist.");
    Fill(dialog, "", "192.0.2.52", "554");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(Balloon(), "Name cannot be empty.");
    EXPECT_STREQ(hSMS->GetInfo()->Name, "Media server");
}

TEST_F(SMSDialogsTest, ARefusedAddSaysWhyAfterTheFailure)
{
    BuildModels();
    // The values entered below pass every check of the dialog, so the refusal can only come from
    // the module, for want of the right.
    SignInOperator();
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CAddSMSDlg dialog(Vexmira::CHandle<Vexmira::CSMS>(), nullptr);
    dialog.show();
    Fill(dialog, "Relay", "192.0.2.51", "554");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    const std::string strShown = Shown(notices).first().toStdString();
    // With start position 0, rfind can match only at the very beginning, which makes this a test
    // for the prefix.
    EXPECT_EQ(strShown.rfind("Add stream media server failed! ", 0), 0u) << strShown;
    // The code is shown in decimal: 0x80105 appears as 524549.
    EXPECT_NE(strShown.find("Error code is " + std::to_string(0x80105)), std::string::npos) << strShown;
    EXPECT_EQ(Servers()->GetSMSByName("Relay").IsEmpty(), true);
}

TEST_F(SMSDialogsTest, PortConfigChecksThePoolAndTheListenPort)
{
    AddWorldServer("192.0.2.50");
    const auto hSMS = Servers()->AddSMS("Media server", "192.0.2.50", 554);
    ASSERT_FALSE(hSMS.IsEmpty());
    BuildModels();
    // The pool width is upper minus lower: 1199 - 1000 = 199 is refused and 1200 - 1000 = 200 is
    // enough. The accepted row comes last because it changes the server's stored port to 8554.
    const struct
    {
        const char* pszCase;
        QString strListen, strLower, strUpper;
        QString strNotice; // empty: accepted
    } rows[] = {
        {"lower above upper", "554", "2000", "1000", "Save port pool parameters failed!"},
        {"199 wide", "554", "1000", "1199", "PortPool interval can not be less than 200."},
        {"the private port", "11119", "1000", "1200", "Listen port cannot be same as private port."},
        {"200 wide", "8554", "1000", "1200", ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        CSMSConfigDlg dialog(hSMS, nullptr);
        dialog.show();
        EXPECT_EQ(dialog.size(), QSize(450, 430));
        EXPECT_FALSE(Field(dialog, "m_pPPortLEdit")->isVisible());
        // Moves off the first tab, so that finding index 0 after a refusal proves the dialog went
        // back to the ports by itself.
        dialog.findChild<QTabWidget*>("m_ptabWidget")->setCurrentIndex(1);
        SetPorts(dialog, row.strListen, row.strLower, row.strUpper);
        // A new spy for each row starts its count at 0, so the wait for one notice cannot be met
        // by an earlier row.
        QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
        if (row.strNotice.isEmpty())
        {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(Shown(notices).first(), "Save successful. It will take effect after reconnecting.");
            // The listen port that was accepted also becomes the port kept for the server.
            EXPECT_EQ(hSMS->GetInfo()->Port, 8554);
            continue;
        }
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Shown(notices).first(), row.strNotice);
        EXPECT_EQ(dialog.findChild<QTabWidget*>("m_ptabWidget")->currentIndex(), 0);
    }
}

TEST_F(SMSDialogsTest, AnUnreachableServerFailsAfterTheTicksAreStored)
{
    AddWorldServer("192.0.2.60", false);
    QuadrelSim::SetClockScale(1000.0);
    const auto hGate = AddGateCamera();
    ASSERT_FALSE(hGate.IsEmpty());
    const auto hSMS = Servers()->AddSMS("Media server", "192.0.2.60", 554);
    ASSERT_FALSE(hSMS.IsEmpty());
    BuildModels();
    // Listens before the dialog is built, because building it against an unreachable server
    // already produces one notice. That one is awaited first, so the second can be put down to the
    // OK click.
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CSMSConfigDlg dialog(hSMS, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    dialog.show();
    auto* pGroup = dialog.findChild<QComboBox*>("m_pcombGroup");
    pGroup->setCurrentIndex(pGroup->findText("Site"));
    auto* pCameras = dialog.findChild<CTableView*>("m_ptableCamera");
    ASSERT_EQ(pCameras->GetRowCount(), 1);
    EXPECT_EQ(pCameras->GetItemText(0, 0), "Gate camera");
    // Ticking the camera asks for it to be routed through this server.
    pCameras->SetItemCheckState(0, 0, true);
    SetPorts(dialog, "8554", "1000", "1200");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 2; }, TimeLimit(5000)));
    // The expected text is exactly 35 characters long, with its trailing space, so left(35) cuts
    // off whatever follows it.
    EXPECT_EQ(Shown(notices).last().left(35), "Media server Remote config failed! ");
    // The camera points at the server although the remote configuration failed, so the ticks are
    // stored first and are not rolled back.
    EXPECT_EQ(ServerOf(hGate), hSMS->GetInfo()->LSH);
}

TEST_F(SMSDialogsTest, ARefusedRemoteConfigChangesNothingButTheTicks)
{
    AddWorldServer("192.0.2.50");
    const auto hSMS = Servers()->AddSMS("Media server", "192.0.2.50", 554);
    BuildModels();
    // The server is reachable here; only its next remote configuration call is made to fail, with
    // error 80.
    QuadrelSim::FailNext("MF_ClientRemoteConfig", 80);
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CSMSConfigDlg dialog(hSMS, nullptr);
    dialog.show();
    SetPorts(dialog, "8554", "1000", "1200");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // One notice is enough here: opening the dialog on a reachable server gives none, unlike in
    // the test above.
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    EXPECT_TRUE(Shown(notices).first().startsWith("Media server Remote config failed! "));
    // Port 8554 was entered, but the server refused it, so the stored port stays 554.
    EXPECT_EQ(hSMS->GetInfo()->Port, 554);
}

} // namespace
