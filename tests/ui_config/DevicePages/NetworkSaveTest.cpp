// The Network page's save over the world's devices: which edits write which records, ask to reboot and
// are logged; a work-mode device writes nothing when nothing changed; a refusal is reported, not logged.
#include "support/DevcfgHarness.h"
#include "support/TimeLimitTestSupport.h"

#include <QComboBox>
#include <QLineEdit>

namespace
{

using Row = CDeviceConfig;

// Compared as a whole string with the question the dialog shows, so a change of its wording or
// punctuation there has to be made here too.
const QString REBOOT = "Save successful. The parameters will take effect after rebooting device, reboot now?";

class NetworkSaveTest : public CDevcfgFixture
{
};

TEST_F(NetworkSaveTest, EditsWriteTheirRecordsWithTheRebootRules)
{
    const struct
    {
        const char* pszCase;
        int iProfile;
        // Runs on the profile's setup before the device joins the world. An empty function leaves
        // the profile as it is.
        std::function<void(QuadrelSim::DeviceSetup&)> setup;
        // Empty for a plain visit. It is tested before the call, since calling an empty
        // std::function throws.
        std::function<void(Ui::DeviceWndConfig&)> edit;
        // Compared in order: going from bonded to separate cards must write 1255 before 1162, not
        // merely both.
        std::vector<std::string> vecSets;
        // An empty list means that no question may come up. It also decides how long the wait
        // after the save lasts.
        QStringList lstAsked;
        int64_t iLogged;
    } cases[] = {
        {"a visit of a two-card recorder", 196, {}, {}, {}, {}, 0},
        {"the Lobby DVR's HTTP port",
         65,
         {},
         [](Ui::DeviceWndConfig& ui) { ui.m_plineEdit_HttpPort->setText("81"); },
         {"1001/-1"},
         {REBOOT},
         1},
        {"the camera recorder's device port",
         2301,
         {},
         [](Ui::DeviceWndConfig& ui) { ui.m_plineEdit_DevicePort->setText("8001"); },
         {"1001/-1"},
         {REBOOT},
         1},
        {"bonded to each card on its own",
         196,
         {},
         [](Ui::DeviceWndConfig& ui) { ui.m_pNetWorkModeComboBox->setCurrentIndex(2); },
         {"1255/-1", "1162/-1"},
         {REBOOT},
         1},
    };
    int iHost = 150;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        const std::string strAddress = "192.0.2." + std::to_string(iHost++);
        QuadrelSim::DeviceSetup setup = ProfileSetup(c.iProfile, strAddress);
        if (c.setup)
            c.setup(setup);
        AddWorld(setup);
        const auto hDevice = AddByAddress(std::string("net ") + c.pszCase, strAddress);
        const int64_t iBefore = LoggedRows(1204, "Net Param Configuration");
        // A placeholder no row expects: if the dialog's function never ran, even the plain visit,
        // which expects empty lists, would fail.
        std::vector<std::string> vecSets{"not saved"};
        QStringList lstAsked{"not saved"};
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  ShowPage(dialog, Row::ROW_NETWORK);
                                  FillValid(dialog, true);
                                  if (c.edit)
                                      c.edit(Form(dialog));
                                  // A mode of bonded cards needs their address on the page.
                                  FillValid(dialog, true);
                                  // Cleared right before the save, so that sets made while the
                                  // page was opened and filled are not counted as the save's.
                                  QuadrelSim::ClearJournal();
                                  CQuestionAnswerer answerer(0);
                                  Save(dialog);
                                  // Holds once both lists are empty or both are filled. The plain
                                  // visit therefore goes on at once, while the others give the
                                  // question up to the limit to appear. The result is not checked
                                  // here, because a question that never came shows up in the
                                  // comparison of lstAsked below.
                                  QTest::qWaitFor(
                                      [&] { return !c.lstAsked.isEmpty() == !answerer.Asked().isEmpty(); },
                                      TimeLimit(2000));
                                  // Copied before the journal is cleared for the second save.
                                  vecSets = JournalSets();
                                  lstAsked = answerer.Asked();
                                  QuadrelSim::ClearJournal();
                                  // Saving again without an edit must write nothing, which shows
                                  // that the first save took the written values over as the stored
                                  // ones.
                                  Save(dialog);
                                  EXPECT_TRUE(JournalSets().empty());
                              }));
        EXPECT_EQ(vecSets, c.vecSets);
        EXPECT_EQ(lstAsked, c.lstAsked);
        // Counted as a difference, because the rows of this test add to the same log: the fourth
        // case starts with the entries of the second and third.
        EXPECT_EQ(LoggedRows(1204, "Net Param Configuration") - iBefore, c.iLogged);
    }
}

// A refused network record is reported under "Network ", logged nowhere, and sent again next time.
TEST_F(NetworkSaveTest, ARefusedNetworkRecordIsReportedAndKept)
{
    const auto hDevice = AddProfileDevice(65, "192.0.2.141");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_NETWORK);
                              FillValid(dialog, true);
                              Form(dialog).m_plineEdit_HttpPort->setText("81");
                              // Names 1001, the network record's set, and has to be in place
                              // before the save. It is used up by that save, so the next one gets
                              // through.
                              QuadrelSim::InjectFault({"QDR_SetDVRConfig", 23, 0, 1, -1, 1001, 0});
                              Save(dialog);
                              EXPECT_EQ(Notices()->LastNotice(),
                                        dialog.GetDeviceName() + " Save failed! Error item:Network");
                              // Drops the refused attempt. The port is not typed again, so the
                              // 1001 found below can only come from the edit the page kept.
                              QuadrelSim::ClearJournal();
                              CQuestionAnswerer answerer(0);
                              Save(dialog);
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"1001/-1"});
                          }));
    // Two saves but one row: the refused one adds none, the repeated one adds its own.
    EXPECT_EQ(LoggedRows(1204, "Net Param Configuration"), 1);
}

} // namespace
