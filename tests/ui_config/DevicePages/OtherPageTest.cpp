// The Other page's serial ports over the world's recorder: a new work mode of port 1 or 2 asks to
// reboot, one of port 3 does not; the PTZ mode fixes the line settings; a visit writes nothing.
#include "support/DevcfgHarness.h"
#include "support/TimeLimitTestSupport.h"

#include <QComboBox>
#include <QTabWidget>

namespace
{

using Row = CDeviceConfig;

class OtherPageTest : public CDevcfgFixture
{
};

TEST_F(OtherPageTest, OnlyTheFirstTwoPortsWorkModesAskToReboot)
{
    int iHost = 180;
    // Indexes of the port box, counted from zero: 0 and 1 are the ports that ask to reboot, 2 is
    // port 3, which does not.
    for (const int iPort : {0, 1, 2})
    {
        SCOPED_TRACE(iPort);
        const std::string strAddress = "192.0.2." + std::to_string(iHost++);
        AddWorld(ProfileSetup(196, strAddress));
        const auto hDevice = AddByAddress("other port " + std::to_string(iPort), strAddress);
        QStringList lstAsked{"not saved"};
        ASSERT_TRUE(RunDialog(hDevice,
                              [&](CDeviceConfig& dialog)
                              {
                                  Ui::DeviceWndConfig& ui = Form(dialog);
                                  ShowPage(dialog, Row::ROW_OTHER);
                                  FillValid(dialog, true);
                                  EXPECT_EQ(ui.m_pTabWidgetOther->count(), 1);
                                  // The port comes first: the mode box edits the entry of the port
                                  // shown, so the other order would change the mode of the port
                                  // shown before.
                                  ui.m_pcomboBox_COM->setCurrentIndex(iPort);
                                  // Looked up by the item's data, the stored work mode value, so
                                  // the test does not depend on the order of the items.
                                  ui.m_pcomboBox_Model->setCurrentIndex(ui.m_pcomboBox_Model->findData(2));
                                  QuadrelSim::ClearJournal();
                                  CQuestionAnswerer answerer(0);
                                  Save(dialog);
                                  // Ports 1 and 2 leave the wait as soon as the question is there.
                                  // Port 3 sits out its short limit, which gives an unwanted
                                  // question time to appear.
                                  QTest::qWaitFor([&] { return !answerer.Asked().isEmpty(); },
                                                  TimeLimit(iPort < 2 ? 2000 : 50));
                                  lstAsked = answerer.Asked();
                                  // All ports share one serial record, so the same single set is
                                  // expected whichever port was edited.
                                  EXPECT_EQ(JournalSets(), std::vector<std::string>{"1037/-1"});
                              }));
        EXPECT_EQ(lstAsked.size(), iPort < 2 ? 1 : 0);
    }
}

TEST_F(OtherPageTest, ThePtzModeFixesTheLineSettings)
{
    const auto hDevice = AddProfileDevice(200, "192.0.2.190");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              Ui::DeviceWndConfig& ui = Form(dialog);
                              ShowPage(dialog, Row::ROW_OTHER);
                              // This device's first port comes with mode 3 already stored, so the
                              // line settings must be locked from the moment the page is shown,
                              // without an edit.
                              EXPECT_EQ(ui.m_pcomboBox_Model->currentData().toInt(), 3);
                              EXPECT_FALSE(ui.m_pcomboBox_bps->isEnabled());
                              // Leaving mode 3 must unlock the baud rate box at once. Nothing is
                              // saved here, so the change of the mode box alone has to do it.
                              ui.m_pcomboBox_Model->setCurrentIndex(ui.m_pcomboBox_Model->findData(4));
                              EXPECT_TRUE(ui.m_pcomboBox_bps->isEnabled());
                          }));
}

} // namespace
