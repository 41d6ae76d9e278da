// Saving: the right of the device's login user, the validation rules, the writes of changed records
// only, the save report and its reboot question, and closing with its questions.
#include "support/DevcfgHarness.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Public/CToolTip.h"
#include "support/WaitDialogCancel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

using Row = CDeviceConfig;

// Drives the device configuration dialog through saving and closing against a simulated device,
// and checks what was written, what the user was told and what stayed changed. A test adds a
// profile device, seeds stored records if it needs to, then opens the dialog with RunDialog and
// acts inside the callback: pages are shown first, since only loaded pages take part in a save,
// then fields or record bytes are edited. The results come from the journal of writes, the last
// notice, the balloon and the stored records. Journal and faults belong to the simulator and
// outlive a save, so the journal is cleared just before the action to be measured.
class DeviceConfigSaveTest : public CDevcfgFixture
{
protected:
    // The user table with the device's login user ("admin") in entry 0, holding the remote parameter
    // right or not.
    static void SeedUsers(int id, bool bRemoteParameters)
    {
        // The whole record is read, patched and put back, so the other users and rights keep their
        // values.
        std::vector<uint8_t> vecUsers = Peek(id, 1006);
        // The fixed offsets below rely on this size. A failed ASSERT leaves only this helper: the
        // calling test is marked failed but goes on.
        ASSERT_EQ(vecUsers.size(), 25348u);
        // Clears the full name field first, because only five characters are copied: over
        // "operator1" the copy alone would leave "admintor1".
        std::memset(vecUsers.data() + 4, 0, 32);
        std::memcpy(vecUsers.data() + 4, "admin", 5);
        // Entry 0 starts at byte 4 and the right lies 83 bytes into it, so this sets byte 87 of
        // the record.
        vecUsers[4 + 83] = bRemoteParameters ? 1 : 0;
        ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1006, -1, vecUsers));
    }

    // Gives the text only while the label is on screen. A missing or hidden label gives an empty
    // string, which is how the accepted case proves that no balloon came up.
    static QString Balloon()
    {
        return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
                   ? CToolLabel::Instance()->text()
                   : QString();
    }
};

// Rules 1 to 15 over the loaded pages, in order: the first failing one is shown at its field with its
// page in front, and nothing is written; the daylight-saving rule is a notice with the Other page on
// its last tab.
TEST_F(DeviceConfigSaveTest, TheFirstBrokenRuleIsShownAtItsFieldAndNothingIsWritten)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.90");
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            Ui::DeviceWndConfig& ui = Form(dialog);
            // A rule is checked only when its page is loaded, so every page with a rule under test
            // has to be visited once.
            for (const int iRow : {Row::ROW_GENERAL, Row::ROW_NETWORK, Row::ROW_ATM, Row::ROW_OTHER})
                ShowPage(dialog, iRow);
            QWidget* pNetwork = ui.m_pStackedWidget->widget(Row::ROW_NETWORK);
            const auto valid = [&] { FillValid(dialog); };
            // A valid save of changed addresses asks to reboot: declined.
            CQuestionAnswerer answerer(0);
            // One broken field and where it must be reported. An empty balloon text with row -1
            // marks an input that must be accepted.
            struct Case
            {
                const char* pszWhat;
                std::function<bool()> edit; // false: the rule does not apply to this form
                QString strBalloon;
                int iRow;
            };
            // Asks whether the field would show if its page did. Plain isVisible would be false
            // here, as another page is in front.
            const bool bSecondCard = ui.m_plineEdit_IPAddress_6->isVisibleTo(pNetwork);
            const bool bSecondMtu = ui.m_plineEdit_MTU_6->isVisibleTo(pNetwork);
            // Returns the edit for later use. Pointer and text are captured by value because the
            // closure outlives this call, and references to its parameters would dangle.
            const auto set = [](QLineEdit* pEdit, const QString& strText)
            {
                return [pEdit, strText]
                {
                    pEdit->setText(strText);
                    return true;
                };
            };
            // Sets the text even when the field is not offered and leaves it to the loop to skip
            // the case; the next refill overwrites the text.
            const auto setIf = [](bool bApplies, QLineEdit* pEdit, const QString& strText)
            {
                return [bApplies, pEdit, strText]
                {
                    pEdit->setText(strText);
                    return bApplies;
                };
            };
            const QString strAddress = "IP address is not correct.";
            const Case cases[] = {
                {"1: device number 0", set(ui.m_plineEdit_DeviceNumber, " 0"), "Device No. range is 1-255.",
                 Row::ROW_GENERAL},
                {"1: device number 256", set(ui.m_plineEdit_DeviceNumber, "256"),
                 "Device No. range is 1-255.", Row::ROW_GENERAL},
                {"1: no number", set(ui.m_plineEdit_DeviceNumber, "x"), "Device No. range is 1-255.",
                 Row::ROW_GENERAL},
                {"2: address 0.0.0.0", set(ui.m_plineEdit_IPAddress, "0.0.0.0"), strAddress,
                 Row::ROW_NETWORK},
                {"2: a multicast address", set(ui.m_plineEdit_IPAddress, "224.0.0.1"), strAddress,
                 Row::ROW_NETWORK},
                {"3: second card", setIf(bSecondCard, ui.m_plineEdit_IPAddress_6, "1.2.3"), strAddress,
                 Row::ROW_NETWORK},
                {"4: port 1999", set(ui.m_plineEdit_DevicePort, "1999"), "Device port range is 2000-65535.",
                 Row::ROW_NETWORK},
                {"4: port 65536", set(ui.m_plineEdit_DevicePort, "65536"), "Device port range is 2000-65535.",
                 Row::ROW_NETWORK},
                {"5: no mask", set(ui.m_plineEdit_Mask, ""), "Subnet mask address cannot be empty.",
                 Row::ROW_NETWORK},
                {"5: a broken mask", set(ui.m_plineEdit_Mask, "255.0.255.0"),
                 "Subnet mask address is not correct.", Row::ROW_NETWORK},
                {"6: second mask", setIf(bSecondCard, ui.m_plineEdit_Mask_6, ""),
                 "Subnet mask address cannot be empty.", Row::ROW_NETWORK},
                {"7: no gateway", set(ui.m_plineEdit_Gateway, ""), "Default gateway cannot be empty.",
                 Row::ROW_NETWORK},
                {"7: a gateway of letters", set(ui.m_plineEdit_Gateway, "gate"),
                 "Default gateway is not correct.", Row::ROW_NETWORK},
                {"8: second gateway", setIf(bSecondCard, ui.m_plineEdit_Gateway_6, "gate"),
                 "Default gateway is not correct.", Row::ROW_NETWORK},
                {"9: multicast", set(ui.m_plineEdit_Multicast, "192.0.2.5"),
                 "Multicast address is not correct.", Row::ROW_NETWORK},
                {"10: http port 0", set(ui.m_plineEdit_HttpPort, "0"), "Http port range is 1-65535.",
                 Row::ROW_NETWORK},
                {"11: RTSP port 600", set(ui.m_plineEdit_RtspPort, "600"),
                 "Rtsp port range should be 554 or 1024-65535.", Row::ROW_NETWORK},
                {"12: MTU 499", setIf(ui.m_plineEdit_MTU->isVisibleTo(pNetwork), ui.m_plineEdit_MTU, "499"),
                 "MTU ranges from 500 to 9676.", Row::ROW_NETWORK},
                {"13: second MTU", setIf(bSecondMtu, ui.m_plineEdit_MTU_6, "9677"),
                 "MTU ranges from 500 to 9676.", Row::ROW_NETWORK},
                // Checked only while ATM capture is on.
                {"14: ATM address",
                 [&]
                 {
                     ui.m_pcheckBox_EnableATM->setChecked(true);
                     ui.m_pcomboBox_InputMode->setCurrentIndex(0);
                     // 300 does not fit an address octet, which ends at 255.
                     ui.m_plineEdit_IP->setText("300.1.1.1");
                     return true;
                 },
                 strAddress, Row::ROW_ATM},
                {"accepted: RTSP 1024, a letter gateway beside an IPv6 card",
                 [&]
                 {
                     // The case before switched capture on. With it off, the ATM address rule
                     // cannot refuse this save, whatever the ATM fields hold.
                     ui.m_pcheckBox_EnableATM->setChecked(false);
                     ui.m_plineEdit_RtspPort->setText("1024");
                     // The gateway "gate" is refused in case 7, so its acceptance here hangs on
                     // the card address being IPv6.
                     ui.m_plineEdit_IPAddress->setText("2001:db8::5");
                     ui.m_plineEdit_Gateway->setText("gate");
                     return true;
                 },
                 "", -1},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.pszWhat);
                // Undoes the edit of the case before, so cases do not build on each other.
                valid();
                // No case expects the Status page, so finding the right page in front afterwards
                // shows that the save turned to it.
                ShowPage(dialog, Row::ROW_STATUS);
                // A balloon left from the case before would otherwise be read as this one's.
                CToolTip::HideText();
                if (!c.edit())
                    continue;
                QuadrelSim::ClearJournal();
                Save(dialog);
                EXPECT_EQ(Balloon(), c.strBalloon);
                // The accepted case has no page to turn to, and its changed addresses may be
                // written.
                if (c.iRow >= 0)
                {
                    // List rows and stacked pages share their numbering, so both must move to the
                    // same index.
                    EXPECT_EQ(ui.m_pListWidget->currentRow(), c.iRow);
                    EXPECT_EQ(ui.m_pStackedWidget->currentIndex(), c.iRow);
                    EXPECT_TRUE(JournalSets().empty());
                }
                // The right page is not enough: the network page has tabs of its own, and the
                // first must be in front.
                if (c.iRow == Row::ROW_NETWORK)
                    EXPECT_EQ(ui.tabWidget->currentIndex(), 0);
            }
            // 15: daylight saving starting and ending in the same month.
            valid();
            ShowPage(dialog, Row::ROW_STATUS);
            ui.m_pChkBoxEnableDST->setChecked(true);
            // Only the end month is set, so the case relies on the start month standing at its
            // first entry as well.
            ui.m_pEndMonthComboBox->setCurrentIndex(0);
            Save(dialog);
            EXPECT_EQ(Notices()->LastNotice(),
                      "The month of DST start time and end time are the same. Operation failed.");
            EXPECT_EQ(ui.m_pListWidget->currentRow(), Row::ROW_OTHER);
            EXPECT_EQ(ui.m_pTabWidgetOther->currentIndex(), ui.m_pTabWidgetOther->count() - 1);
            valid();
        }));
}

// Rules of pages not loaded are not checked: a fresh dialog saves with every field empty.
TEST_F(DeviceConfigSaveTest, NoPageVisitedSavesNothingAndSaysSo)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.91");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Save(dialog);
                              EXPECT_TRUE(JournalSets().empty());
                              EXPECT_EQ(Notices()->LastNotice(), "Save successful.");
                              // Close returns the questions it met, so an empty list means the
                              // dialog closed without asking.
                              EXPECT_TRUE(Close(dialog).isEmpty());
                          }));
}

// A changed record is written once; a second save sends nothing; a refusal keeps the record changed
// and the report names every failed item, joined, in report order.
TEST_F(DeviceConfigSaveTest, OnlyChangedRecordsAreWrittenAndFailuresAreReportedByLabel)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.92", &id);
    // Taken before the dialog opens, to compare the stored record byte by byte after the save.
    const std::vector<uint8_t> vecBefore = Peek(id, 1034);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            for (const int iRow : {Row::ROW_EXCEPTION, Row::ROW_NETWORK, Row::ROW_OTHER})
                ShowPage(dialog, iRow);
            // The network page is loaded, so its rules run at each save; an invalid field would
            // stop the save before any write.
            FillValid(dialog, true);
            QuadrelSim::ClearJournal();
            Edit(dialog, Row::ROW_EXCEPTION, "exceptions", 3000, 0x5A);
            Save(dialog);
            // The exception record is read with command 1034 and written with 1035. The filled
            // fields of the other two pages must cause no write.
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1035/-1"});
            EXPECT_EQ(Notices()->LastNotice(), "Save successful.");
            // Comparing the whole record shows that the save carries every other byte through
            // unchanged.
            EXPECT_EQ(ChangedOffsets(vecBefore, Peek(id, 1034)), std::vector<size_t>{3000});
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_TRUE(JournalSets().empty()) << "written records count as saved";

            // RTSP and NTP refused: their labels, one without a trailing blank, are parted.
            Edit(dialog, Row::ROW_NETWORK, "RTSP", 40, 0x11);
            Edit(dialog, Row::ROW_NETWORK, "NTP", 70, 0x22);
            Edit(dialog, Row::ROW_OTHER, "serial ports", 400, 0x33);
            QuadrelSim::FailNext("QDR_SetRtspConfig", 23);
            // The fault names 225, the command of the NTP write, so the serial port write 1037
            // still goes through.
            QuadrelSim::InjectFault({"QDR_SetDVRConfig", 23, 0, 1, -1, 225, 0});
            QuadrelSim::ClearJournal();
            Save(dialog);
            // A refusal does not end the save: the serial ports are written after both refused
            // records, and refused attempts appear in the journal too.
            EXPECT_EQ(JournalSets(), (std::vector<std::string>{"225/-1", "QDR_SetRtspConfig", "1037/-1"}));
            // The report keeps its own order: NTP is sent before RTSP but named after it.
            EXPECT_EQ(Notices()->LastNotice(), dialog.GetDeviceName() + " Save failed! Error item:RTSP, NTP");
            QuadrelSim::ClearJournal();
            Save(dialog);
            // Both faults were used up by the save before, so the retry succeeds. The serial
            // ports, already written, are not sent again.
            EXPECT_EQ(JournalSets(), (std::vector<std::string>{"225/-1", "QDR_SetRtspConfig"}))
                << "the refused records are still changed";
            EXPECT_EQ(Notices()->LastNotice(), "Save successful.");
        }));
    // One row each, although NTP and RTSP were sent twice: the refused attempts add no such row.
    EXPECT_EQ(LoggedRows(1213, "Exception Param Configuration"), 1);
    EXPECT_EQ(LoggedRows(1215, "Other Param Configuration"), 1);
    EXPECT_EQ(LoggedRows(1205, "NTP Param Configuration"), 1);
    EXPECT_EQ(LoggedRows(1204, "RTSP Param Configuration"), 1);
}

// A write the device applies after a reboot asks to reboot; OK reboots it.
TEST_F(DeviceConfigSaveTest, ASettingThatNeedsARebootAsksToReboot)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.93");
    QStringList lstAsked;
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_GENERAL);
                              FillValid(dialog, true);
                              Edit(dialog, Row::ROW_GENERAL, "menu output", 8, 0x01);
                              QuadrelSim::ClearJournal();
                              // The question comes up inside Save, so the answerer must exist
                              // before the call. Without an argument it accepts, where 0 declines.
                              CQuestionAnswerer answerer;
                              Save(dialog);
                              lstAsked = answerer.Asked();
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"155650/-1"});
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_RebootDVR"), 1);
                              // The success of the save is told in the question itself, so the
                              // last notice is the one about the reboot.
                              EXPECT_EQ(Notices()->LastNotice(), "Reboot successful.");
                          }));
    EXPECT_EQ(lstAsked,
              QStringList{"Save successful. The parameters will take effect after rebooting device, "
                          "reboot now?"});
}

// The device cannot stop a restart: while it holds the call the wait dialog shows without Cancel, the
// window keeps answering and nothing is told; the answer is told once the call returns.
TEST_F(DeviceConfigSaveTest, AHeldRestartAfterASaveKeepsTheWindowAnswering)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.96");
    // Frees the held call even if a failed ASSERT leaves the test early; otherwise it would stay
    // blocked.
    const auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    HeldWait held;
    // Counted from the signal: the last notice may still be an earlier test's in a shared process.
    int iToldMeanwhile = -1;
    QSignalSpy told(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    // Matches by text, so other notices caught by the spy do not count.
    const auto reboots = [&told]
    {
        return static_cast<int>(std::count_if(told.begin(), told.end(),
                                              [](const QList<QVariant>& args)
                                              { return args.value(0).toString() == "Reboot successful."; }));
    };
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_GENERAL);
                              FillValid(dialog, true);
                              Edit(dialog, Row::ROW_GENERAL, "menu output", 8, 0x01);
                              QuadrelSim::Fault hang;
                              hang.function = "QDR_RebootDVR";
                              // A delay of -1 holds the call until it is released, instead of for
                              // a set time.
                              hang.delayMs = -1;
                              QuadrelSim::InjectFault(hang);
                              CQuestionAnswerer answerer;
                              // The second callback runs while the restart is still held, which is
                              // the moment the count of notices has to be taken.
                              held = ReleaseWhileHeld([&] { Save(dialog); },
                                                      [&] { iToldMeanwhile = reboots(); });
                              EXPECT_EQ(QuadrelSim::CountCalls("QDR_RebootDVR"), 1);
                              EXPECT_EQ(Notices()->LastNotice(), "Reboot successful.");
                          }));
    ExpectAnsweringWithoutCancel(held);
    EXPECT_EQ(iToldMeanwhile, 0) << "nothing told while the call is held";
    // With 0 during the hold, this shows that the answer was told exactly once, and only after the
    // release.
    EXPECT_EQ(reboots(), 1);
}

// The device's login user without the remote parameter right may not save; closing after a change
// only asks whether to leave, and Cancel keeps the dialog.
TEST_F(DeviceConfigSaveTest, ALoginUserWithoutTheRightCannotSaveAndIsOnlyAskedToLeave)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.94", &id);
    // Seeded before the dialog opens, so both dialogs below meet a login user without the right.
    SeedUsers(id, false);
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_EXCEPTION);
                              EXPECT_TRUE(Close(dialog).isEmpty()) << "nothing changed: no question";
                          }));
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_EXCEPTION);
            Edit(dialog, Row::ROW_EXCEPTION, "exceptions", 10, 0x77);
            Save(dialog);
            EXPECT_EQ(Notices()->LastNotice(), dialog.GetDeviceName() + " Save failed, Reason:No privilege.");
            EXPECT_TRUE(JournalSets().empty());
            // The refused save left the record changed, so closing still asks. Without the right
            // the question is only about leaving, never about saving.
            EXPECT_EQ(Close(dialog, 0), QStringList{"Do you want to exit the modified settings?"});
            EXPECT_TRUE(dialog.isVisible()) << "Cancel keeps the dialog";
            EXPECT_EQ(Close(dialog), QStringList{"Do you want to exit the modified settings?"});
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_TRUE(JournalSets().empty());
        }));
}

// Closing after a change asks to save: OK saves and closes, Cancel closes without saving.
TEST_F(DeviceConfigSaveTest, ClosingAfterAChangeAsksToSave)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.95", &id);
    // With the right present, closing offers to save instead of only asking whether to leave.
    SeedUsers(id, true);
    // The saving round goes first: the second dialog then starts from a stored 0x10, so its 0x20
    // is a real change to throw away.
    for (const bool bSave : {true, false})
    {
        SCOPED_TRACE(bSave);
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, Row::ROW_EXCEPTION);
                                  Edit(dialog, Row::ROW_EXCEPTION, "exceptions", 20, bSave ? 0x10 : 0x20);
                                  QuadrelSim::ClearJournal();
                                  // -1 accepts the question and 0 cancels it.
                                  EXPECT_EQ(Close(dialog, bSave ? -1 : 0),
                                            QStringList{"Do you want to save the modified settings?"});
                                  EXPECT_FALSE(dialog.isVisible());
                                  EXPECT_EQ(JournalSets(), bSave ? std::vector<std::string>{"1035/-1"}
                                                                 : std::vector<std::string>{});
                              }));
    }
    // Checks both rounds at once: 0x10 was stored by the first and 0x20 from the second never
    // reached the device.
    EXPECT_EQ(Peek(id, 1034)[20], 0x10);
}

// A refusal of the write gate (a missing right, error 2) is reported by the record's label.
TEST_F(DeviceConfigSaveTest, AWriteGateRefusalIsReportedByItsLabel)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.96");
    // The gate is shared by the whole process, so Install and Remove here would displace checks
    // put in by someone else.
    ASSERT_FALSE(Vexmira::CConfigWriteGate::IsInstalled()) << "the test puts in checks of its own";
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_EXCEPTION);
                              Edit(dialog, Row::ROW_EXCEPTION, "exceptions", 30, 0x44);
                              // Installed only after the page is loaded and edited, so that it
                              // affects the save alone. Both right checks answer false for every
                              // right, and the write is refused before it reaches the device.
                              Vexmira::CConfigWriteGate::Install(
                                  {[] { return true; }, [](Vexmira::RightKind, int32_t) { return false; },
                                   [](Vexmira::RightKind, int32_t, int32_t) { return false; }});
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              // Taken out right after the save and before the expectations, so
                              // neither closing the dialog nor a later test runs under these
                              // checks.
                              Vexmira::CConfigWriteGate::Remove();
                              EXPECT_TRUE(JournalSets().empty());
                              // The login user's own right did not stop this save, so the refusal
                              // is listed as a failed item instead of the "No privilege" notice.
                              EXPECT_EQ(Notices()->LastNotice(),
                                        dialog.GetDeviceName() + " Save failed! Error item:Exception");
                          }));
}

} // namespace
