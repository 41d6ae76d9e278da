// The decoder configuration's pages beyond a plain round trip: the user page's two views and the
// accounts it keeps from deletion, names cut on a character boundary, an IP source past the decoder's
// 32 IP devices, and the exception page's outputs.
#include "DecoderConfigHarness.h"

#include "Pages/Config/Services/CDDNSSettings.h"
#include "Pages/Config/Services/CNetAdvanceSettings.h"
#include "Pages/Config/Services/CRemoteUser.h"
#include "Pages/Config/Services/ui_RemoteUser.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>

namespace
{

using Wallux::CDecoderConfig;

// Gathers a column's display text from top to bottom, so comparing it with a list checks content,
// order and row count at once. An empty table gives an empty list.
QStringList Column(CTableView* pTable, int iColumn)
{
    QStringList lstTexts;
    for (int i = 0; i < pTable->GetRowCount(); ++i)
        lstTexts << pTable->GetIndex(i, iColumn).data().toString();
    return lstTexts;
}

using DecoderUserPage = CDecoderConfigFixture;

// The decoder holds a type 2 account ahead of the type 1 account, so a page that listed everything
// would start with root. The page names type 1 "Operator" and must show that row alone.
TEST_F(DecoderUserPage, AnOperatorSeesOnlyItselfAndMayNeitherAddNorRemove)
{
    const auto hDecoder =
        AddProfile(701, "192.0.2.71", nullptr,
                   [](QuadrelSim::DeviceSetup& setup) {
                       setup.users = {{"root", "Root-pw-1", 2, {}}, {kUser, kPassword, 1, {0, 3, 4}}};
                   });
    // RunDialog hands the open dialog to the lambda. ASSERT_TRUE ends the test if the run fails,
    // so checks placed after it don't judge results the steps had no chance to fill in.
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_USER);
                              Ui_DecodeWndConfig& ui = Form(dialog);
                              // Comparing the whole column catches both faults: root showing as
                              // well, and the operator's own row not being there.
                              EXPECT_EQ(QStringList{kUser}, Column(ui.m_pUserTreeView, 0));
                              EXPECT_EQ(QStringList{"Operator"}, Column(ui.m_pUserTreeView, 1));
                              EXPECT_FALSE(ui.m_pUserAddBtn->isEnabled());
                              EXPECT_FALSE(ui.m_pUserRemoveBtn->isEnabled());
                          }));
}

// Three accounts cover three readings of the type. Type 255 in slot 0 shows as Administrator, type
// 255 in a later slot as Guest, and type 5 as an empty text. Rows 0 and 2 are refused for
// different reasons, and row 1 is not tried.
TEST_F(DecoderUserPage, TheFirstUntypedAccountAndTheAccountInUseCannotBeDeleted)
{
    int id = -1;
    // Slot 0 of a decoder without user types is its administrator; the account in use has a type the
    // page does not know, so every account shows.
    AddProfile(27, "192.0.2.72", &id,
               [](QuadrelSim::DeviceSetup& setup)
               {
                   setup.users = {{"chief", "Chief-pw-1", 255, {}},
                                  {kUser, kPassword, 255, {0, 1, 2, 3, 4}},
                                  {"keeper", "Keeper-pw-1", 5, {0, 1, 2, 3, 4}}};
               });
    // Drops the entry AddProfile made, so the same simulated decoder can be added again under
    // keeper's login. The simulated device itself stays: Peek(id, ...) at the end still reads it.
    Mgr().Clear();
    auto rec = Record("keeper view", "192.0.2.72", "Keeper-pw-1");
    // Record is given a password but no user name, so the name is written into the record
    // afterwards. This has to come before Add, which takes the record.
    Vexmira::CopyFixedText(rec.UserName, "keeper");
    const auto hKeeper = Add(rec);
    // A negative user ID means there is no session yet. Logging in just in that case avoids a
    // second login when Add has already made one.
    if (hKeeper->GetUserID() < 0)
        hKeeper->Login();
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hKeeper,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_USER);
                              CTableView* pTable = Form(dialog).m_pUserTreeView;
                              EXPECT_EQ((QStringList{"chief", kUser, "keeper"}), Column(pTable, 0));
                              EXPECT_EQ((QStringList{"Administrator", "Guest", ""}), Column(pTable, 1));
                              // Pairs a row with the notice its deletion must give: row 0 is the
                              // administrator, row 2 the account this session is logged in with.
                              const std::pair<int, QString> refusals[] = {
                                  {0, "Can not delete administrator."},
                                  {2, "Can not delete the user in use."}};
                              for (const auto& [iRow, strNotice] : refusals)
                              {
                                  // The deletion works on the table's current row, so the row is
                                  // chosen before the call.
                                  pTable->setCurrentIndex(pTable->GetIndex(iRow, 0));
                                  // Made anew for each row, so Notices() holds this refusal and
                                  // not the one before it.
                                  CDecoderAnswers answers;
                                  dialog.DeleteRemoteUser();
                                  EXPECT_EQ(QStringList{strNotice}, answers.Notices());
                                  // No question may come up: the refusal has to be given before
                                  // the user is asked to confirm anything.
                                  EXPECT_TRUE(answers.Questions().isEmpty());
                              }
                              EXPECT_EQ(3, pTable->GetRowCount());
                              // Empties the journal of what opening and reading the page left
                              // there, so that JournalSets() below reports the writes of this
                              // save.
                              QuadrelSim::ClearJournal();
                              CDecoderAnswers answers;
                              Save(dialog);
                              vecSets = JournalSets();
                          }));
    // Two refused deletions are not edits, so saving must not write the user block, and slot 0
    // still holds chief.
    EXPECT_TRUE(vecSets.empty());
    // The first account's name starts 4 bytes into block 1006.
    EXPECT_EQ("chief", std::string(reinterpret_cast<const char*>(Peek(id, 1006).data() + 4)));
}

using DecoderPageEdges = CDecoderConfigFixture;

// The Status page counts a decoder's decoding channels: its record's video channels are an encoder's and
// a plain decoder has none.
TEST_F(DecoderPageEdges, TheStatusPageCountsTheDecodingChannels)
{
    // The two profiles get different channel counts, 6 and 16, so a page showing a fixed number
    // could not pass both cases.
    const struct
    {
        int iProfile;
        const char* pszAddress;
        int iDecode;
    } CASES[] = {{706, "192.0.2.171", 6}, {27, "192.0.2.172", 16}};
    for (const auto& c : CASES)
    {
        // Puts the address into failure messages, since both cases run through the same lines.
        SCOPED_TRACE(c.pszAddress);
        const auto hDecoder =
            AddProfile(c.iProfile, c.pszAddress, nullptr,
                       [&c](QuadrelSim::DeviceSetup& setup) { setup.decodeChannels = c.iDecode; });
        ASSERT_TRUE(RunDialog(hDecoder,
                              [&](CDecoderConfig& dialog)
                              {
                                  ShowPage(dialog, CDecoderConfig::ROW_STATUS);
                                  // The expected text is made from the number given to the
                                  // simulator, so the value is followed from the device to the
                                  // widget.
                                  EXPECT_EQ(QString::number(c.iDecode),
                                            Form(dialog).m_plineEdit_ChannelNumber->text());
                              }));
    }
}

// The name has 31 + 2 = 33 bytes in UTF-8 and the field has 32. Cutting at 32 would keep the first
// byte of the last character without its second, so the whole character has to go and 31 bytes
// remain.
TEST_F(DecoderPageEdges, A32ByteNameIsCutOnACharacterBoundary)
{
    int id = -1;
    const auto hDecoder = AddProfile(706, "192.0.2.73", &id);
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_GENERAL);
                              // 31 ASCII bytes, then a two-byte character that would end past byte 32.
                              SetText(Form(dialog).m_plineEdit_DeviceName,
                                      QString(31, 'a') + QString::fromUtf8("é"));
                              CDecoderAnswers answers;
                              Save(dialog);
                          }));
    const std::vector<uint8_t> device = Peek(id, 1100);
    // The name starts at offset 4. Its length is given as 31 because a wrongly cut name might have
    // no terminator within the field.
    EXPECT_EQ(std::string(31, 'a'), std::string(reinterpret_cast<const char*>(device.data() + 4), 31));
    // The field's last byte must be zero. A cut by bytes alone would leave 0xC3 here, the first
    // half of the two-byte character.
    EXPECT_EQ(0, device[4 + 31]);
}

// Save checks the loaded pages field by field, in this order, and stops at the first refusal: its
// message is shown and nothing is written. Values at the edges of the ranges pass.
TEST_F(DecoderPageEdges, SaveRefusesEachBadFieldWithItsOwnMessageAndWritesNothing)
{
    const auto hDecoder = AddProfile(706, "192.0.2.74");
    ASSERT_TRUE(RunDialog(
        hDecoder,
        [&](CDecoderConfig& dialog)
        {
            Ui_DecodeWndConfig& ui = Form(dialog);
            // Save looks just at loaded pages, and a page loads when it is shown. The fields in
            // the table below are spread over these three pages, so each page is visited first.
            for (int iRow :
                 {CDecoderConfig::ROW_GENERAL, CDecoderConfig::ROW_NETWORK, CDecoderConfig::ROW_ALARM})
                ShowPage(dialog, iRow);
            const struct
            {
                QLineEdit* pEdit;
                const char* pszText;
                const char* pszMessage;
            } cases[] = {
                {ui.m_plineEdit_DeviceName, "Hall's", "Device name cannot contain the following symbol (')."},
                {ui.m_plineEdit_DeviceNumber, "0", "Device No. ranges is 1-255."},
                {ui.m_plineEdit_DeviceNumber, "256", "Device No. ranges is 1-255."},
                {ui.m_plineEdit_DeviceNumber, "x", "Device No. ranges is 1-255."},
                {ui.m_plineEdit_IPAddress, "192.0.2", "IP address is not correct."},
                {ui.m_plineEdit_DevicePort, "1999", "Device port ranges is 2000-65535."},
                {ui.m_plineEdit_DevicePort, "65536", "Device port ranges is 2000-65535."},
                {ui.m_plineEdit_HTTPPort, "0", "HTTP port ranges from 1 to 65535."},
                {ui.m_plineEdit_HTTPPort, "65536", "HTTP port ranges from 1 to 65535."},
                {ui.m_plineEdit_Mask, " ", "Subnet mask address cannot be empty."},
                {ui.m_plineEdit_Mask, "255.0.255.0", "Subnet mask address is not correct."},
                {ui.m_plineEdit_Gateway, "192.0.2.300", "Default gateway is not correct."},
                {ui.m_plineEdit_AlarmInName, "Door's", "Alarm name cannot contain the following symbol (')."},
            };
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.pEdit->objectName().toStdString() + " = " + c.pszText);
                // The good text is put back at the end of the round. Left bad, this field would
                // stop the save first in the rounds for fields checked later, and they would see
                // the wrong message.
                const QString strKept = c.pEdit->text();
                SetText(c.pEdit, QString::fromUtf8(c.pszText));
                // Cleared in every round, so that a write found below belongs to this case's save.
                QuadrelSim::ClearJournal();
                CDecoderAnswers answers;
                Save(dialog);
                // The list must hold exactly this message, which also shows that the save stopped
                // at the first refusal.
                EXPECT_EQ(QStringList{c.pszMessage}, answers.Notices());
                EXPECT_TRUE(JournalSets().empty());
                SetText(c.pEdit, strKept);
            }
            // Two bad fields: only the first in the order is told.
            SetText(ui.m_plineEdit_Gateway, "x");
            // Set after the gateway although it is checked before it, so the message must follow
            // the order of the checks and not the order of the edits.
            SetText(ui.m_plineEdit_DeviceNumber, "0");
            {
                // The inner scope keeps this save's notices apart from those of the last save
                // below.
                CDecoderAnswers answers;
                Save(dialog);
                EXPECT_EQ(QStringList{"Device No. ranges is 1-255."}, answers.Notices());
            }
            // The edges of every range, an unset mask and an unset gateway pass.
            SetText(ui.m_plineEdit_DeviceNumber, "255");
            // 2000 is the lower edge of the device port range. One less, 1999, is refused in the
            // table above.
            SetText(ui.m_plineEdit_DevicePort, "2000");
            SetText(ui.m_plineEdit_HTTPPort, "65535");
            SetText(ui.m_plineEdit_Mask, "0.0.0.0");
            SetText(ui.m_plineEdit_Gateway, "");
            CDecoderAnswers answers;
            Save(dialog);
            EXPECT_FALSE(answers.Notices().contains("Device No. ranges is 1-255."));
            // Looks for the refusal messages instead of expecting an empty list, because a save
            // that goes through may raise notices of its own.
            for (const auto& c : cases)
                EXPECT_FALSE(answers.Notices().contains(c.pszMessage)) << c.pszMessage;
        }));
}

// Ticks an output for the exception type shown first, then switches to another type before saving.
// The page therefore has to hold on to the first type's links while its widgets show the second.
TEST_F(DecoderPageEdges, TheExceptionPageListsThePresentOutputsAndWritesTheirLinks)
{
    int id = -1;
    const auto hDecoder = AddProfile(701, "192.0.2.74", &id,
                                     [](QuadrelSim::DeviceSetup& setup)
                                     {
                                         setup.alarmInCount = 1;
                                         setup.alarmOutCount = 3;
                                     });
    ASSERT_TRUE(RunDialog(
        hDecoder,
        [&](CDecoderConfig& dialog)
        {
            ShowPage(dialog, CDecoderConfig::ROW_EXCEPTION);
            Ui_DecodeWndConfig& ui = Form(dialog);
            CTableView* pTable = ui.m_pAnalogTreeView;
            EXPECT_EQ((QStringList{"Analog AlarmOut 01", "Analog AlarmOut 02", "Analog AlarmOut 03"}),
                      Column(pTable, 0));
            // The box depends on the exception type: it is disabled for the type shown first and
            // becomes usable once Illegal Access is chosen below.
            EXPECT_FALSE(ui.m_pExceptioncheckBox_Upcenter->isEnabled());
            ui.m_pExceptioncheckBox_Alarmout->setChecked(true);
            // Ticking the alarm output box is what makes the list of outputs usable.
            EXPECT_TRUE(pTable->isEnabled());
            // Row 2 is the third output. The first one stays unticked, so the block shows whether
            // the mark went to the right place.
            pTable->SetItemCheckState(2, 0, true);
            ui.m_pcomboBox_ExceptionType->setCurrentIndex(2); // Illegal Access
            EXPECT_TRUE(ui.m_pExceptioncheckBox_Upcenter->isEnabled());
            CDecoderAnswers answers;
            Save(dialog);
        }));
    const std::vector<uint8_t> block = Peek(id, 1034);
    // Entries are 100 bytes long after a 4-byte head, so entry 2 starts at 4 + 200 = 204. An entry
    // has 4 bytes of flags and then a byte per output, which puts output 1 at 208 and output 3 at
    // 210.
    const uint8_t* pEntry = block.data() + 4 + 100 * 2;
    // Tests the alarm output bit alone, so other flags in the entry do not matter.
    EXPECT_EQ(0x08, pEntry[0] & 0x08);
    EXPECT_EQ(0, pEntry[4]);
    EXPECT_EQ(1, pEntry[4 + 2]);
}

} // namespace

namespace
{

using Wallux::CDecoderConfig;

// The mark is the value 0xFF in byte 1050 of the network block. The page hides the DHCP box for
// it, and a save of the same block must not replace it with a state taken from the hidden box.
TEST_F(DecoderPageEdges, ADecoderWithoutDhcpKeepsItsMarkAndHidesTheBox)
{
    int id = -1;
    const auto hDecoder = AddProfile(701, "192.0.2.75", &id);
    // The whole block is read, changed in one byte and put back, so its other fields keep the
    // profile's values. This comes before the dialog opens because the page takes the mark from
    // the device.
    std::vector<uint8_t> net = Peek(id, 1000);
    net[1050] = 0xFF;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1000, -1, net));
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_NETWORK);
                              // isHidden() asks whether the box itself was hidden. isVisible()
                              // would also be false whenever a parent is not on screen.
                              EXPECT_TRUE(Form(dialog).m_pcheckBox_ObtainAuto->isHidden());
                              // A real edit is needed: without it the block might not be written
                              // at all, and the mark's survival would prove nothing.
                              SetText(Form(dialog).m_plineEdit_HTTPPort, "8080");
                              CDecoderAnswers answers;
                              // Return saves, as the Save button does.
                              QTest::keyClick(&dialog, Qt::Key_Return);
                              EXPECT_EQ(QStringList{"Save successful."}, answers.Notices());
                          }));
    const std::vector<uint8_t> after = Peek(id, 1000);
    EXPECT_EQ(0xFF, after[1050]);
    // The port is stored low byte first: 8080 is 0x1F90, so byte 1406 holds 0x90 and byte 1407
    // holds 0x1F. The shift binds tighter than the OR, so no parentheses are needed.
    EXPECT_EQ(8080, after[1406] | after[1407] << 8);
}

// The device stores the end of the day as hour 24, which QTime cannot hold. The test follows one
// period from the block into the editor and back, with the editor accepted unchanged.
TEST_F(DecoderPageEdges, AScheduleToTheDayEndReachesTheEditorAsItsLastSecondAndComesBackAs24)
{
    int id = -1;
    const auto hDecoder =
        AddProfile(27, "192.0.2.76", &id, [](QuadrelSim::DeviceSetup& setup) { setup.alarmInCount = 1; });
    std::vector<uint8_t> input = Peek(id, 1024, 0);
    // Clears the week: 7 days of 32 bytes make 224. Periods from the profile's defaults would
    // otherwise mix with the two set below.
    std::fill(input.begin() + 140, input.begin() + 140 + 224, 0);
    // Byte 37 is the input's enable flag, the one behind the page's enable box.
    input[37] = 1;
    input[140] = 8;       // Monday 08:00
    input[142] = 24;      // to 24:00
    // A period takes four bytes: start hour, start minute, end hour, end minute. Tuesday begins 32
    // bytes after Monday, and its period starts and ends at the same time, so it has no length.
    input[140 + 32] = 17; // Tuesday 17:30:00 - 17:30
    input[140 + 33] = 30;
    input[140 + 34] = 17;
    input[140 + 35] = 30;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1024, 0, input));
    // Starts out invalid, so if the editor's steps are not reached, the comparison after the run
    // fails.
    QTime end;
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_ALARM);
                              EXPECT_EQ("Custom", Form(dialog).m_pComboboxAlarmInSchedule->currentText());
                              // The call below opens a modal editor and does not return until it
                              // closes. The steps are therefore queued first and run from the
                              // editor's own event loop.
                              QTimer::singleShot(0, &dialog,
                                                 [&]
                                                 {
                                                     auto* pEditor = qobject_cast<ScheduleWidget*>(
                                                         QApplication::activeModalWidget());
                                                     ASSERT_NE(nullptr, pEditor);
                                                     const ScheduleWeek week = pEditor->GetSchedule();
                                                     // Monday is day 0. The check guards the front() call
                                                     // below, which needs at least one period.
                                                     ASSERT_FALSE(week.value(0).empty());
                                                     end = week.value(0).front().GetEndTime();
                                                     // Accepting without an edit gives back the schedule
                                                     // the editor was handed, so a changed byte would
                                                     // come from the conversion.
                                                     pEditor->accept();
                                                 });
                              dialog.OnShowAlarmInSchedule();
                              CDecoderAnswers answers;
                              Save(dialog);
                          }));
    // QTime takes hours 0 to 23, so 24:00 has to arrive as the day's last second.
    EXPECT_EQ(QTime(23, 59, 59), end);
    const std::vector<uint8_t> after = Peek(id, 1024, 0);
    EXPECT_EQ(8, after[140]);
    // The last second must turn back into 24:00. Storing the time as it stands would give 23 here
    // and 59 in the next byte.
    EXPECT_EQ(24, after[142]);
    EXPECT_EQ(0, after[143]);
}

} // namespace

namespace
{

using Wallux::CDecoderConfig;

// Slots and rows part company here. Deleting "old" frees slot 1 while "last" stays in slot 2, so
// the new account goes into slot 1 although its row is third in the table.
TEST_F(DecoderUserPage, ANewAccountTakesTheLowestFreeSlotAndItsRowGoesLast)
{
    int id = -1;
    const auto hDecoder = AddProfile(706, "192.0.2.77", &id,
                                     [](QuadrelSim::DeviceSetup& setup) {
                                         setup.users = {{kUser, kPassword, 2, {}},
                                                        {"old", "Old-pw-1", 0, {}},
                                                        {"last", "Last-pw-1", 0, {}}};
                                     });
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_USER);
                              CTableView* pTable = Form(dialog).m_pUserTreeView;
                              // Row 1 is "old", the account in the middle slot, so its deletion
                              // leaves a gap and not just a shorter list.
                              pTable->setCurrentIndex(pTable->GetIndex(1, 0));
                              {
                                  // Takes the deletion's messages. The table checked further down
                                  // no longer has "old", so the deletion has gone through by then.
                                  CDecoderAnswers answers;
                                  dialog.DeleteRemoteUser();
                              }
                              // Queued before the click on Add, because that click returns only
                              // after the modal account dialog has closed.
                              QTimer::singleShot(0, &dialog,
                                                 []
                                                 {
                                                     auto* pUser = qobject_cast<CRemoteUser*>(
                                                         QApplication::activeModalWidget());
                                                     ASSERT_NE(nullptr, pUser);
                                                     pUser->Form()->m_pUserName->setText("night");
                                                     pUser->Form()->m_pPassword->setText("Night-pw-1");
                                                     // The same password is entered a second time, as the
                                                     // dialog has a field to verify it.
                                                     pUser->Form()->m_pVerifyPassword->setText("Night-pw-1");
                                                     pUser->OkButton()->click();
                                                 });
                              Form(dialog).m_pUserAddBtn->click();
                              EXPECT_EQ((QStringList{kUser, "last", "night"}), Column(pTable, 0));
                              QuadrelSim::ClearJournal();
                              CDecoderAnswers answers;
                              Save(dialog);
                              vecSets = JournalSets();
                          }));
    // The deletion and the addition reach the device in one write. Accounts are read with command
    // 1006 and written with 1007, and -1 stands where a block kept per input has its number.
    EXPECT_EQ(std::vector<std::string>{"1007/-1"}, vecSets);
    const std::vector<uint8_t> users = Peek(id, 1006);
    // Accounts are 792 bytes apart after the 4-byte head, so this is the name in slot 1, the one
    // "old" had.
    EXPECT_EQ("night", std::string(reinterpret_cast<const char*>(users.data() + 4 + 792)));
}

} // namespace

namespace
{

using Wallux::CDecoderConfig;

// The sub-dialog a click on the launcher opens, fnSteps run on it (rejected afterwards unless the steps
// closed it); false when none opened.
bool RunSub(QAbstractButton* pLauncher, const std::function<void(CBaseDialog&)>& fnSteps)
{
    // Set from the queued steps through a reference. It can be read after the click because the
    // click returns once the sub-dialog has closed.
    bool bOpened = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* pSub = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
                           // If the active modal window is the configuration dialog itself, the
                           // click opened nothing on top of it, and the steps must not run on that
                           // dialog.
                           if (pSub == nullptr || qobject_cast<CDecoderConfig*>(pSub) != nullptr)
                               return;
                           bOpened = true;
                           fnSteps(*pSub);
                           // Steps that clicked OK may already have closed the dialog. One still
                           // open has to be rejected, or its event loop would go on and the click
                           // below would not return.
                           if (pSub->isVisible())
                               pSub->reject();
                       });
    pLauncher->click();
    return bOpened;
}

// Two sub-dialogs are accepted, one with an edit and one without. Just the edited one may cause a
// write, and the untouched linkage must leave its input's block equal byte for byte.
TEST_F(DecoderPageEdges, TheAdvancedSettingsReachTheNetworkBlockAndTheLinkageComesBackAsItWent)
{
    int id = -1;
    const auto hDecoder =
        AddProfile(701, "192.0.2.78", &id, [](QuadrelSim::DeviceSetup& setup) { setup.alarmInCount = 2; });
    const std::vector<uint8_t> inputBefore = Peek(id, 1024, 0);
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              Ui_DecodeWndConfig& ui = Form(dialog);
                              ShowPage(dialog, CDecoderConfig::ROW_NETWORK);
                              EXPECT_TRUE(RunSub(ui.pAdvanceBtn,
                                                 [](CBaseDialog& sub)
                                                 {
                                                     // The cast is unchecked, since RunSub tests only for
                                                     // CBaseDialog. It relies on this button opening the
                                                     // advanced network settings.
                                                     auto& advanced = static_cast<CNetAdvanceSettings&>(sub);
                                                     advanced.m_plineEdit_DNS1->setText("192.0.2.53");
                                                     advanced.OkButton()->click();
                                                 }));
                              ShowPage(dialog, CDecoderConfig::ROW_ALARM);
                              // Ticked while the linkage dialog is used and set back to the stored
                              // flag afterwards, so the box leaves no change of its own in the
                              // record.
                              ui.m_pcheckBox_AlarmInEnable->setChecked(true);
                              // The linkage dialog accepted without edits gives the record back.
                              EXPECT_TRUE(RunSub(ui.m_ppushButton_AlarmInActionSet,
                                                 [](CBaseDialog& sub) { sub.OkButton()->click(); }));
                              ui.m_pcheckBox_AlarmInEnable->setChecked(inputBefore[37] != 0);
                              QuadrelSim::ClearJournal();
                              CDecoderAnswers answers;
                              Save(dialog);
                              vecSets = JournalSets();
                          }));
    // One write, for the network block. The alarm input's record came back equal to what was read,
    // so it is not sent.
    EXPECT_EQ(std::vector<std::string>{"1001/-1"}, vecSets);
    const std::vector<uint8_t> net = Peek(id, 1000);
    EXPECT_EQ("192.0.2.53", std::string(reinterpret_cast<const char*>(net.data() + 1052)));
    EXPECT_EQ(inputBefore, Peek(id, 1024, 0));
}

} // namespace

namespace
{

using Wallux::CDecoderConfig;

// Input 2 of IP device 3 can be traced to a channel and an address. The other input names device
// 40, beyond the 32 entries of the block, and must not be looked up there.
TEST_F(DecoderPageEdges, IPAlarmInputsShowTheirChannelLabelsAndAnIdPastTheBlockIsOffLine)
{
    int id = -1;
    const auto hDecoder = AddProfile(706, "192.0.2.79", &id,
                                     [](QuadrelSim::DeviceSetup& setup)
                                     {
                                         setup.alarmInCount = 1;
                                         setup.ipAlarmInputs = {{3, 2, "", 0}, {40, 1, "", 1}};
                                     });
    // The decoder says it has IP channels; its first IP channel is IP device 3 at its address.
    std::vector<uint8_t> device = Peek(id, 100);
    // The blocks are changed before the dialog opens, so that it reads a device with one IP
    // channel.
    device[131] = 1;
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 100, -1, device));
    std::vector<uint8_t> ipPara = Peek(id, 1060);
    ipPara[9508 + 1] = 3;
    const char szAddress[] = "192.0.2.203";
    // Device IDs count from 1, so device 3 is entry 2: 4 + 296 * 2 = 596, with its address 116
    // bytes further on at 712. sizeof counts the terminator too, so 12 bytes are copied.
    std::memcpy(ipPara.data() + 4 + 296 * 2 + 116, szAddress, sizeof(szAddress));
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1060, -1, ipPara));
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_ALARM);
                              Ui_DecodeWndConfig& ui = Form(dialog);
                              QStringList labels;
                              QList<int> data;
                              for (int i = 0; i < ui.m_pcomboBox_AlarmIn->count(); ++i)
                              {
                                  labels << ui.m_pcomboBox_AlarmIn->itemText(i);
                                  data << ui.m_pcomboBox_AlarmIn->itemData(i).toInt();
                              }
                              // The analog input comes first as A<-1. D1<-2 joins the label of the
                              // first IP channel with input 2 of its device. Device 40 belongs to
                              // no channel, so its label is empty, but its row stays.
                              EXPECT_EQ((QStringList{"A<-1", "D1<-2", ""}), labels);
                              // The item data is the input's number: analog inputs count from 0
                              // and IP inputs from 32, in list order and whatever their device's
                              // ID is.
                              EXPECT_EQ((QList<int>{0, 32, 33}), data);
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(1);
                              EXPECT_EQ("192.0.2.203", ui.m_plineEdit_AlarmInIP->text());
                              ui.m_pcomboBox_AlarmIn->setCurrentIndex(2);
                              // Entry 39 would start at 4 + 296 * 39 = 11548, while the 32 entries
                              // end at 9476. The page has to show Off Line instead of bytes from
                              // beyond them.
                              EXPECT_EQ("Off Line", ui.m_plineEdit_AlarmInIP->text());
                          }));
}

} // namespace

namespace
{

using Wallux::CDecoderConfig;

// Checks the dialog from both sides: differing passwords keep it open, equal ones close it, and
// the accepted settings reach the decoder with the page's save.
TEST_F(DecoderPageEdges, TheLibrarysDdnsDialogAsksForThePasswordTwice)
{
    int id = -1;
    const auto hDecoder = AddProfile(701, "192.0.2.80", &id);
    std::vector<std::string> vecSets;
    ASSERT_TRUE(RunDialog(hDecoder,
                          [&](CDecoderConfig& dialog)
                          {
                              ShowPage(dialog, CDecoderConfig::ROW_NETWORK);
                              EXPECT_TRUE(RunSub(Form(dialog).pDDNSBtn,
                                                 [](CBaseDialog& sub)
                                                 {
                                                     auto& ddns = static_cast<CDDNSSettings&>(sub);
                                                     // The confirmation field is held by pointer and can
                                                     // be null, so it is checked before the steps below
                                                     // use it.
                                                     ASSERT_NE(nullptr, ddns.m_plineEdit_ConfirmPassword);
                                                     ddns.m_pcheckBox_EnableDDNS->setChecked(true);
                                                     ddns.m_pcomboBox_Protocol->setCurrentIndex(1);
                                                     ddns.m_plineEdit_ServerName->setText("ddns.example.org");
                                                     ddns.m_plineEdit_UserName->setText("hall");
                                                     ddns.m_plineEdit_Domain->setText("hall.example.org");
                                                     ddns.m_plineEdit_Password->setText("Ddns-pw-1");
                                                     ddns.m_plineEdit_ConfirmPassword->setText("Ddns-pw-2");
                                                     ddns.OkButton()->click();
                                                     // The refused OK must leave the dialog open with its
                                                     // entries, since just the confirmation is corrected
                                                     // before the second try.
                                                     EXPECT_TRUE(ddns.isVisible());
                                                     ddns.m_plineEdit_ConfirmPassword->setText("Ddns-pw-1");
                                                     ddns.OkButton()->click();
                                                     EXPECT_FALSE(ddns.isVisible());
                                                 }));
                              // Cleared after the sub-dialog has closed, so the write found below
                              // is made by Save and not by the sub-dialog's OK.
                              QuadrelSim::ClearJournal();
                              CDecoderAnswers answers;
                              Save(dialog);
                              vecSets = JournalSets();
                          }));
    // The DDNS settings have a block of their own, so the network block is not written along with
    // them.
    EXPECT_EQ(std::vector<std::string>{"1011/-1"}, vecSets);
}

} // namespace

namespace
{

using Wallux::CDecoderConfig;

// A page whose read the decoder refused shows so and stays disabled; what its widgets hold is neither
// written nor counted as an edit when closing.
TEST_F(DecoderPageEdges, ARefusedReadLeavesItsPageDisabledAndUnwritten)
{
    // A case ties a page's row to the command that reads it, and brings an edit as a function
    // because the two pages have different widgets.
    struct Case
    {
        int iRow;
        uint32_t nGet;
        std::function<void(Ui_DecodeWndConfig&)> edit;
    } cases[] = {
        {CDecoderConfig::ROW_EXCEPTION, 1034,
         [](Ui_DecodeWndConfig& ui) { ui.m_pExceptioncheckBox_Audio->toggle(); }},
        {CDecoderConfig::ROW_OTHER, 1036,
         [](Ui_DecodeWndConfig& ui) { ui.m_pcomboBox_Databits->setCurrentIndex(1); }},
    };
    int iHost = 80;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iRow);
        int id = -1;
        const auto hDecoder = AddProfile(701, "192.0.2." + std::to_string(iHost++), &id);
        const std::vector<uint8_t> vecBefore = Peek(id, c.nGet);
        // Both results are expected to be empty in the end, so they start out filled. If the steps
        // stop early, the marker text stays and the comparisons fail.
        std::vector<std::string> vecSets{"not saved"};
        QStringList lstQuestions{"not closed"};
        ASSERT_TRUE(RunDialog(hDecoder,
                              [&](CDecoderConfig& dialog)
                              {
                                  Ui_DecodeWndConfig& ui = Form(dialog);
                                  QuadrelSim::Fault fault;
                                  fault.function = "QDR_GetDVRConfig";
                                  fault.error = 7;
                                  // Limits the fault to the page's own read. It is injected before
                                  // ShowPage, because showing the page is what triggers that read.
                                  fault.command = c.nGet;
                                  QuadrelSim::InjectFault(fault);
                                  {
                                      CDecoderAnswers answers;
                                      ShowPage(dialog, c.iRow);
                                      EXPECT_EQ(answers.Notices(), QStringList{"Read parameters failed."});
                                  }
                                  // The row number is also the page's index in the stacked widget.
                                  EXPECT_FALSE(ui.m_pStackedWidget->widget(c.iRow)->isEnabled());
                                  // The edits go through toggle() and setCurrentIndex(), which
                                  // work on a disabled widget too. A click() would do nothing
                                  // there and the test would prove nothing.
                                  c.edit(ui);
                                  QuadrelSim::ClearJournal();
                                  {
                                      CDecoderAnswers answers;
                                      Save(dialog);
                                      vecSets = JournalSets();
                                  }
                                  // Collects what closing asks. A question here would mean that
                                  // the change on the disabled page was counted as an edit.
                                  CDecoderAnswers answers;
                                  Close(dialog);
                                  lstQuestions = answers.Questions();
                              }));
        EXPECT_EQ(vecSets, std::vector<std::string>{});
        EXPECT_EQ(lstQuestions, QStringList{});
        // Compares the whole block with its state before the dialog opened, besides the check that
        // no write was recorded.
        EXPECT_EQ(Peek(id, c.nGet), vecBefore);
        // The fault would otherwise stay in force when the next case sets up its decoder.
        QuadrelSim::ClearFaults();
        Mgr().Clear(); // the next case's decoder takes the name again
    }
}

} // namespace
