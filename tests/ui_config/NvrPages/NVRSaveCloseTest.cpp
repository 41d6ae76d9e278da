// The NVR configuration dialog's save, close, reboot and factory reset: the field checks at their
// page, the NVR-side right check (also before the User page was shown), the report of failed items,
// the close question, and the program's own right over every write to an NVR.
#include "NVRConfigFixture.h"

#include "Public/CToolTip.h"
#include "Public/Table/CTableView.h"

#include <QLineEdit>

#include <quadrel/Quadrel.h>

#include <cstring>
#include <functional>

namespace
{

// Drives the NVR configuration dialog against a simulated NVR and judges it by three things: the
// balloon or notice it shows, the page it ends on, and the writes the NVR journals. Each test
// first registers the NVR, then hands RunConfig a function that works on the open dialog. Users,
// refused commands and altered blocks are put in place before that, because pages read the NVR as
// they are shown. A CNVRBoxes object answers the modal questions while it lives, so it has to
// exist before the click or save that asks one.
class NVRSaveClose : public CNVRConfigFixture
{
protected:
    // Gives the text of a visible balloon only. Before the first balloon there is no label at all,
    // and a hidden one may still carry an old message, so both cases come back as an empty string
    // and cannot pass for a new complaint.
    static QString Balloon()
    {
        return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
                   ? CToolLabel::Instance()->text()
                   : QString();
    }
};

// The dialog opens with the widgets of the pages it needs at once; every other page's widgets are built
// on its first visit, in its place in the stack and the tab chain. A save before any visit sends nothing,
// and one after a visit sends what was edited there.
TEST_F(NVRSaveClose, APageIsBuiltOnItsFirstVisit)
{
    AddMainNVR();
    CNVRBoxes boxes(0); // no reboot
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            Ui::NVRWndConfig& ui = Form(dialog);
            const struct
            {
                int iRow;
                // A function rather than a pointer: the form's member is null until its page is
                // built, so a pointer copied into this table now would stay null after the visit.
                std::function<QWidget*()> field;
            } pages[] = {
                {Row::ROW_GENERAL, [&ui] { return ui.m_plineEdit_DeviceName; }},
                {Row::ROW_CHANNEL, [&ui] { return ui.m_pDigitalView; }},
                {Row::ROW_SCHEDULE, [&ui] { return ui.m_pComboBoxChannel; }},
                {Row::ROW_NETWORK, [&ui] { return ui.m_plineEdit_DevicePort; }},
                {Row::ROW_USER, [&ui] { return ui.m_pUserTreeView; }},
                {Row::ROW_EXCEPTION, [&ui] { return ui.m_pcomboBox_ExceptionType; }},
            };
            for (const int iRow : CNVRConfig::UP_FRONT_PAGES)
                EXPECT_TRUE(ui.isPageSetUp(iRow)) << iRow;
            // The stack already holds a container for each of these pages, which keeps the row
            // numbers valid, but the container has no children and the form's member is still
            // null.
            for (const auto& page : pages)
            {
                EXPECT_FALSE(ui.isPageSetUp(page.iRow)) << page.iRow;
                EXPECT_EQ(page.field(), nullptr) << page.iRow;
                EXPECT_TRUE(ui.pageWidget(page.iRow)->findChildren<QWidget*>().isEmpty()) << page.iRow;
            }
            // With no page visited there is nothing to compare or send, and the save still reports
            // success.
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
            EXPECT_EQ(LastNotice(), "Save successful.");

            ShowPage(dialog, Row::ROW_NETWORK);
            // One visit builds one page: the comparison holds for Network alone and fails if a
            // neighbour was built along with it.
            for (const auto& page : pages)
                EXPECT_EQ(ui.isPageSetUp(page.iRow), page.iRow == Row::ROW_NETWORK) << page.iRow;
            EXPECT_EQ(ui.m_pStackedWidget->currentWidget(), ui.pageWidget(Row::ROW_NETWORK));
            EXPECT_TRUE(ui.m_plineEdit_DevicePort->isVisible());
            EXPECT_FALSE(ui.m_pcheckBox_ObtainAuto->isVisible());
            // The page's fields run in the form's tab chain, on to the bottom row.
            QWidget* pLast = ui.pAdvanceBtn;
            // Qt's focus chain is a ring, so the walk needs the second condition: if the reboot
            // button is not in the chain, it stops on coming back to its start and the check below
            // fails instead of the loop running forever.
            while (pLast->nextInFocusChain() != ui.m_pRebootBtn &&
                   pLast->nextInFocusChain() != ui.pAdvanceBtn)
                pLast = pLast->nextInFocusChain();
            EXPECT_EQ(pLast->nextInFocusChain(), ui.m_pRebootBtn);
            Type(ui.m_plineEdit_DevicePort, "8100");

            // Network comes up again in this round with the port already edited. The later save
            // sends that block, so showing a page a second time must not replace the edit with the
            // NVR's values.
            for (const auto& page : pages)
            {
                ShowPage(dialog, page.iRow);
                ASSERT_NE(page.field(), nullptr) << page.iRow;
                EXPECT_EQ(ui.m_pStackedWidget->currentWidget(), ui.pageWidget(page.iRow)) << page.iRow;
                EXPECT_TRUE(page.field()->isVisible()) << page.iRow;
                EXPECT_TRUE(dialog.IsPageLoaded(page.iRow)) << page.iRow;
            }
            QuadrelSim::ClearJournal();
            Save(dialog);
            // Every listed page is loaded by now, yet only the edited network block goes out: a
            // page that was merely looked at adds no write.
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1001/-1"});
        }));
}

// Each bad value is typed on the Network page and saved from the Status page, so the dialog has to
// find its own way back to the field.
TEST_F(NVRSaveClose, FieldChecksStopAtTheirFieldOnTheirPage)
{
    AddMainNVR();
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            Ui::NVRWndConfig& ui = Form(dialog);
            ShowPage(dialog, Row::ROW_NETWORK);
            const struct
            {
                QLineEdit* pField;
                const char* pszText;
                const char* pszMessage;
            } cases[] = {
                {ui.m_plineEdit_IPAddress, "", "IP Address cannot be empty."},
                {ui.m_plineEdit_IPAddress, "192.0.2.0", "IP Address is not correct."},
                {ui.m_plineEdit_DevicePort, "1999", "Device Port range is 2000-65535."},
                {ui.m_plineEdit_Mask, "255.0.255.0", "Subnet mask address is not correct."},
                {ui.m_plineEdit_Gateway, "", "Default gateway cannot be empty."},
                {ui.m_plineEdit_Gateway, "224.0.0.1", "Default Gateway is not correct."},
            };
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.pszMessage);
                const QString strKept = c.pField->text();
                Type(c.pField, c.pszText);
                // Without leaving Network first, the checks on the current page and row below
                // would hold even if the save never switched pages.
                ShowPage(dialog, Row::ROW_STATUS);
                Save(dialog);
                EXPECT_EQ(Balloon(), c.pszMessage);
                EXPECT_EQ(ui.m_pStackedWidget->currentIndex(), Row::ROW_NETWORK);
                EXPECT_EQ(ui.m_pListWidget->currentRow(), Row::ROW_NETWORK);
                EXPECT_TRUE(c.pField->hasFocus());
                EXPECT_EQ(JournalSets(), std::vector<std::string>{});
                // The good value goes back in, so the next case is stopped by its own field and
                // not by this one.
                Type(c.pField, strKept);
            }
            // "0.0.0.0" stands for no mask and no gateway.
            Type(ui.m_plineEdit_Mask, "0.0.0.0");
            Type(ui.m_plineEdit_Gateway, "0.0.0.0");
            CNVRBoxes boxes(0); // no reboot
            Save(dialog);
            // The journal is not cleared after the refused saves, so this single entry also shows
            // that none of them sent anything.
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1001/-1"});
        }));
}

// The number's field is disabled, so a bad value cannot be typed and has to come from the NVR's
// own block. The save is still stopped, and General is brought to the front although Status was
// showing.
TEST_F(NVRSaveClose, ADeviceNumberOutOfRangeStopsEverySave)
{
    const int id = AddMainNVR();
    // A copy of the general block is changed at one byte and put back whole, before the dialog
    // opens, so that the General page reads number 0, one below the range of 1-255.
    std::vector<uint8_t> vecGeneral = Peek(id, 1100);
    vecGeneral[36] = 0; // device number 0
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1100, -1, vecGeneral));
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_GENERAL);
            EXPECT_FALSE(Form(dialog).m_plineEdit_DeviceNumber->isEnabled());
            ShowPage(dialog, Row::ROW_STATUS);
            Save(dialog);
            EXPECT_EQ(Balloon(), "Device NO. range is 1-255.");
            EXPECT_EQ(Form(dialog).m_pStackedWidget->currentIndex(), Row::ROW_GENERAL);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
        }));
}

// The login account's remote parameter right decides, read from the NVR's user table also when the User
// page was never shown.
TEST_F(NVRSaveClose, WithoutTheNVRSideRightNothingIsSent)
{
    QuadrelSim::DeviceSetup setup = NVRSetup();
    // Rights 2 and 4 without 3. The account of the next test differs only in having 3 as well, and
    // there the same save goes through.
    setup.users.push_back({"viewer", "viewer-pw", 1, {2, 4}});
    AddMainNVR(setup, "viewer", "viewer-pw");
    // In the first pass the save has to fetch the user table for itself; in the second the User
    // page has already read it. Both must come to the same refusal.
    for (const bool bUserPage : {false, true})
    {
        SCOPED_TRACE(bUserPage ? "User page shown" : "User page not shown");
        ASSERT_TRUE(RunConfig(
            [&](CNVRConfig& dialog)
            {
                if (bUserPage)
                    ShowPage(dialog, Row::ROW_USER);
                ShowPage(dialog, Row::ROW_GENERAL);
                Form(dialog).m_plineEdit_DeviceName->setText("Renamed");
                Save(dialog);
                // The right is checked once before the writes, so the notice gives a reason and
                // names no items, unlike the report of writes that failed one by one.
                EXPECT_EQ(LastNotice(), "Main NVR Save failed! Reason:No privilege.");
                EXPECT_EQ(JournalSets(), std::vector<std::string>{});
            }));
    }
}

// An account that is not an administrator gets a table of one row, its own, although the NVR holds
// two accounts, and cannot add or remove any. Right 3 is enough for it to save the device name.
TEST_F(NVRSaveClose, AnOwnAccountSeesItselfAndSavesWithItsRight)
{
    QuadrelSim::DeviceSetup setup = NVRSetup();
    setup.users.push_back({"viewer", "viewer-pw", 1, {2, 3, 4}});
    const int id = AddMainNVR(setup, "viewer", "viewer-pw");
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            Ui::NVRWndConfig& ui = Form(dialog);
            ShowPage(dialog, Row::ROW_USER);
            ASSERT_EQ(ui.m_pUserTreeView->GetRowCount(), 1);
            EXPECT_EQ(ui.m_pUserTreeView->GetItemText(0, 0), "viewer");
            EXPECT_EQ(ui.m_pUserTreeView->GetItemText(0, 1), "Operator");
            EXPECT_FALSE(ui.m_pUserAddBtn->isEnabled());
            EXPECT_FALSE(ui.m_pUserRemoveBtn->isEnabled());
            ShowPage(dialog, Row::ROW_GENERAL);
            Form(dialog).m_plineEdit_DeviceName->setText("Renamed");
            Save(dialog);
            EXPECT_EQ(LastNotice(), "Save successful.");
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1101/-1"});
        }));
    // The block written with command 1101 is read back with 1100; the name starts at byte 4 and
    // ends at its zero byte. The string is built in the same expression because the bytes Peek
    // returns are gone after it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Peek(id, 1100).data() + 4)), "Renamed");
}

// An administrator's full view: Modify and Remove follow the selection, "admin" cannot be removed, and
// a removed account is gone from the table the NVR receives, whose other bytes come back as they were.
TEST_F(NVRSaveClose, AnAdministratorRemovesAnAccount)
{
    QuadrelSim::DeviceSetup setup = NVRSetup();
    setup.users.push_back({"viewer", "viewer-pw", 1, {2, 4}});
    const int id = AddMainNVR(setup);
    // Taken before the dialog opens, as the base for the byte comparison at the end.
    const std::vector<uint8_t> vecBefore = Peek(id, 1006);
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            Ui::NVRWndConfig& ui = Form(dialog);
            ShowPage(dialog, Row::ROW_USER);
            ASSERT_EQ(ui.m_pUserTreeView->GetRowCount(), 2);
            EXPECT_FALSE(ui.m_pUserModifyBtn->isEnabled());
            EXPECT_FALSE(ui.m_pUserRemoveBtn->isEnabled());
            // Row 0 is "admin": selecting it enables Modify but leaves Remove disabled. Row 1, the
            // added account, enables both.
            ui.m_pUserTreeView->setCurrentIndex(ui.m_pUserTreeView->GetIndex(0, 0));
            EXPECT_TRUE(ui.m_pUserModifyBtn->isEnabled());
            EXPECT_FALSE(ui.m_pUserRemoveBtn->isEnabled());
            ui.m_pUserTreeView->setCurrentIndex(ui.m_pUserTreeView->GetIndex(1, 0));
            EXPECT_TRUE(ui.m_pUserRemoveBtn->isEnabled());
            CNVRBoxes boxes;
            ui.m_pUserRemoveBtn->click();
            EXPECT_EQ(boxes.Texts(), QStringList{"Are you sure you want to delete this user?"});
            EXPECT_EQ(ui.m_pUserTreeView->GetRowCount(), 1);
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1007/-1"});
        }));
    const std::vector<uint8_t> vecUsers = Peek(id, 1006);
    // The entries start at byte 4 and are 792 bytes long, so byte 796 is the first character of
    // the second entry's name; zero there means the name is empty.
    EXPECT_EQ(vecUsers[4 + 792], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecUsers.data() + 4)), "admin");
    // Only the removed entry changed: cleared, with the unbound address "0.0.0.0".
    ASSERT_EQ(vecUsers.size(), sizeof(QDR_USER_CFG));
    // Both sizes are settled before the copies below, each of which reads a whole QDR_USER_CFG
    // from its vector.
    ASSERT_EQ(vecBefore.size(), vecUsers.size());
    QDR_USER_CFG before;
    QDR_USER_CFG after;
    std::memcpy(&before, vecBefore.data(), sizeof(before));
    std::memcpy(&after, vecUsers.data(), sizeof(after));
    // The expected entry is all zero but for the address. Only its seven characters are copied;
    // the bytes after them are already zero from the initialisation.
    QDR_USER_INFO removed{};
    std::memcpy(removed.boundIpv4, "0.0.0.0", 7);
    before.users[1] = removed;
    // Comparing raw bytes also covers fields that the table on the page does not show, so a save
    // that rebuilt the other entries from the visible columns would fail here.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof(before)), 0);
}

// The first entry of a table without types is the NVR's administrator under any name: it is not
// removed, and the table the NVR keeps still has it.
TEST_F(NVRSaveClose, TheUntypedFirstAccountIsKeptUnderAnyName)
{
    QuadrelSim::DeviceSetup setup = NVRSetup();
    std::vector<int> vecAllRights;
    for (int i = 0; i < 32; ++i)
        vecAllRights.push_back(i);
    // The name "admin" sits on the second entry, which has rights 0 to 31, while "root" comes
    // first with none listed. A guard that went by the name alone would protect the wrong row.
    setup.users = {{"root", "Root-pw-1", 255, {}}, {"admin", NvrPassword, 2, vecAllRights}};
    const int id = AddMainNVR(setup);
    const std::vector<uint8_t> vecBefore = Peek(id, 1006);
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            Ui::NVRWndConfig& ui = Form(dialog);
            ShowPage(dialog, Row::ROW_USER);
            ASSERT_EQ(ui.m_pUserTreeView->GetRowCount(), 2);
            ui.m_pUserTreeView->setCurrentIndex(ui.m_pUserTreeView->GetIndex(0, 0));
            EXPECT_FALSE(ui.m_pUserRemoveBtn->isEnabled());
            CNVRBoxes boxes;
            // Called directly because a disabled button ignores clicks: the method must refuse by
            // itself, whatever state the button is in.
            dialog.DeleteRemoteUser();
            EXPECT_EQ(LastNotice(), "Can not delete administrator.");
            EXPECT_EQ(ui.m_pUserTreeView->GetRowCount(), 2);
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
        }));
    EXPECT_EQ(Peek(id, 1006), vecBefore);
}

// General and Network are both edited and only the network write is refused, so the report must
// name Network alone.
TEST_F(NVRSaveClose, OnlyTheFailedItemsAreReportedAndAreSentAgain)
{
    AddMainNVR();
    RefuseWrites(1001);
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_GENERAL);
            ShowPage(dialog, Row::ROW_NETWORK);
            Form(dialog).m_plineEdit_DeviceName->setText("Renamed");
            Type(Form(dialog).m_plineEdit_DevicePort, "8100");
            Save(dialog);
            EXPECT_EQ(LastNotice(), "Main NVR Save failed! Error item:Network ");
            QuadrelSim::ClearFaults();
            QuadrelSim::ClearJournal();
            CNVRBoxes boxes(0);
            Save(dialog);
            // General is missing here because its write succeeded the first time and was taken as
            // written; only the block that failed still differs from what the NVR has.
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1001/-1"});
            EXPECT_EQ(dialog.SaveResult(CNVRConfig::SAVE_NETWORK), 0);
        }));
}

// Three rounds, one for each way out of the close question: declined, accepted with a field that
// fails its check, and accepted with a save that succeeds. Only the middle one leaves the dialog
// open.
TEST_F(NVRSaveClose, CloseAsksAndKeepsTheDialogAtAFieldThatFails)
{
    AddMainNVR();
    // Cancel: nothing is sent and the dialog closes.
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_GENERAL);
            Form(dialog).m_plineEdit_DeviceName->setText("Renamed");
            CNVRBoxes boxes(0);
            Close(dialog);
            EXPECT_EQ(boxes.Texts(), QStringList{"Do you want to save the modified settings?"});
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
        }));
    // OK with a field the save refuses: the dialog stays open at the field, the edit kept.
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            Type(Form(dialog).m_plineEdit_Gateway, "");
            // Moving to Status makes the close itself bring Network back, as an ordinary save
            // does.
            ShowPage(dialog, Row::ROW_STATUS);
            CNVRBoxes boxes;
            Close(dialog);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Balloon(), "Default gateway cannot be empty.");
            EXPECT_EQ(Form(dialog).m_pStackedWidget->currentIndex(), Row::ROW_NETWORK);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
        }));
    // OK: saved and closed.
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_GENERAL);
            Form(dialog).m_plineEdit_DeviceName->setText("Renamed");
            CNVRBoxes boxes;
            Close(dialog);
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"1101/-1"});
        }));
}

// For both commands a refusal for lack of privilege and any other failure have notices of their
// own: errors 2 and 13 give the first, 23 the second. Each injected error hits one call, so the
// last click, with none pending, goes through to the reboot.
TEST_F(NVRSaveClose, RebootAndResetSayWhatTheNVRAnswered)
{
    AddMainNVR();
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            CNVRBoxes boxes;
            QuadrelSim::FailNext("QDR_RestoreConfig", 2);
            Form(dialog).m_pDefaultBtn->click();
            // One question only: a reset that failed does not go on to offer the reboot.
            EXPECT_EQ(boxes.Texts(), QStringList{"Are you sure you want to restore factory settings?"});
            EXPECT_EQ(LastNotice(), "Main NVR No privilege to restore factory settings!");
            QuadrelSim::FailNext("QDR_RestoreConfig", 23);
            Form(dialog).m_pDefaultBtn->click();
            EXPECT_EQ(LastNotice(), "Main NVR Restore factory default failed!");
            QuadrelSim::FailNext("QDR_RebootDVR", 13);
            Form(dialog).m_pRebootBtn->click();
            EXPECT_EQ(LastNotice(), "Main NVR No privilege to reboot NVR.");
            QuadrelSim::FailNext("QDR_RebootDVR", 23);
            Form(dialog).m_pRebootBtn->click();
            EXPECT_EQ(LastNotice(), "Main NVR Reboot failed!");
            // The earlier clicks have left their questions in the list; it is emptied so that the
            // comparison below sees just the two of the successful reset, in the order asked.
            boxes.Texts().clear();
            Form(dialog).m_pDefaultBtn->click();
            EXPECT_EQ(
                boxes.Texts(),
                (QStringList{"Are you sure you want to restore factory settings?",
                             "Restore factory default successful, reboot to make all changes take effect, "
                             "reboot now?"}));
            EXPECT_EQ(LastNotice(), "Reboot successful.");
        }));
}

// Without the NVR-management right every write to the NVR is refused by the program before it leaves;
// nothing reaches the NVR's journal.
TEST_F(NVRSaveClose, WithoutRight303EveryWriteIsRefused)
{
    AddMainNVR();
    // The gate and the operator come after the NVR is added, so adding it is not subject to them
    // and only the dialog's own calls are.
    InstallProgramGate();
    SignInOperator();
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            CNVRBoxes boxes;
            ShowPage(dialog, Row::ROW_GENERAL);
            ShowPage(dialog, Row::ROW_NETWORK);
            Form(dialog).m_plineEdit_DeviceName->setText("Renamed");
            Type(Form(dialog).m_plineEdit_DevicePort, "8100");
            Save(dialog);
            // The NVR's own right check lets this save through; the program then refuses the
            // writes one at a time, so both items are listed.
            EXPECT_EQ(LastNotice(), "Main NVR Save failed! Error item:General Network ");
            Form(dialog).m_pRebootBtn->click();
            EXPECT_EQ(LastNotice(), "Main NVR No privilege to reboot NVR.");
            Form(dialog).m_pDefaultBtn->click();
            EXPECT_EQ(LastNotice(), "Main NVR No privilege to restore factory settings!");
            // The journal cannot be expected to be empty, since showing the pages reads from the
            // NVR. The loop therefore looks for the three writing calls by name.
            for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            {
                EXPECT_NE(entry.function, "QDR_SetDVRConfig");
                EXPECT_NE(entry.function, "QDR_RebootDVR");
                EXPECT_NE(entry.function, "QDR_RestoreConfig");
            }
        }));
}

// A page whose read failed has no values from the NVR to show or compare. Its controls are
// disabled and the save passes over it; sending its block would overwrite the NVR's settings with
// values that never came from it.
TEST_F(NVRSaveClose, AFailedReadIsNeverSent)
{
    AddMainNVR();
    // Commands 1006 and 1000 fetch the user table and the network block, so the User and Network
    // pages fail while the login itself still works.
    RefuseReads(1006);
    RefuseReads(1000);
    ASSERT_TRUE(RunConfig(
        [&](CNVRConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_USER);
            EXPECT_TRUE(dialog.IsPageFailed(Row::ROW_USER));
            EXPECT_EQ(LastNotice(), "Main NVR Read parameters failed.");
            EXPECT_FALSE(Form(dialog).m_pUserAddBtn->isEnabled());
            ShowPage(dialog, Row::ROW_NETWORK);
            EXPECT_TRUE(dialog.IsPageFailed(Row::ROW_NETWORK));
            EXPECT_FALSE(Form(dialog).m_plineEdit_IPAddress->isEnabled());
            Save(dialog);
            EXPECT_EQ(JournalSets(), std::vector<std::string>{});
            // A page left out is not a failed item: with nothing to send, the save ends as a
            // success.
            EXPECT_EQ(LastNotice(), "Save successful.");
        }));
}

} // namespace
