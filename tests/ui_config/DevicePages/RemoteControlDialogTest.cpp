// The remote-control dialog: the bytes each command sends (read back from the journal), the delay
// field of "self-define", and the failure boxes without a login.
#include "MaintHarness.h"

#include "Pages/Config/Services/CRemoteControlSet.h"
#include "Pages/Config/Services/ui_CRemoteControlSet.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/CWarningDlg.h"
#include "support/WaitDialogCancel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace
{

// Clicks in the remote-control dialog are turned into calls on a simulated device, and its journal
// is read back to check the exact bytes sent. A login comes first, and its user ID is handed to
// the dialog before any click; the last test leaves that step out to reach the failure boxes. The
// journal and the injected faults belong to the simulator and not to a dialog, so the tests clear
// or release them around the steps they measure.
class RemoteControlDialogTest : public CMaintFixture
{
protected:
    // The block bytes of the journal's remote-control calls, "command: bytes".
    static std::vector<std::string> Sent()
    {
        // Other device calls are skipped and the journal's order is kept, so the result can be
        // compared as a sequence of commands.
        std::vector<std::string> vecSent;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_RemoteControl")
                vecSent.push_back(Argument(entry.arguments, "command") + ": " +
                                  Argument(entry.arguments, "bytes"));
        }
        return vecSent;
    }

    // The record's bytes in hex, all zero but the given ones.
    static std::string Bytes(size_t nSize, std::vector<std::pair<size_t, int>> vecSet)
    {
        // Each offset must be below nSize, as it is not checked, and each value must fit one byte.
        // For example, size 40 with {0, 40} and {8, 180} gives 28 at the start and b4 at offset 8.
        std::vector<int> vecBytes(nSize, 0);
        for (const auto& [nAt, iValue] : vecSet)
            vecBytes[nAt] = iValue;
        std::string strText;
        for (size_t i = 0; i < nSize; ++i)
        {
            // Room for a blank, two hex digits and the terminator; the first byte goes without the
            // blank.
            char szHex[4];
            std::snprintf(szHex, sizeof(szHex), i ? " %02x" : "%02x", vecBytes[i]);
            strText += szHex;
        }
        return strText;
    }
};

TEST_F(RemoteControlDialogTest, EachCommandSendsItsRecord)
{
    const auto hDevice = AddProfileDevice(31, "192.0.2.170");
    const int32_t iUserID = CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    ASSERT_GE(iUserID, 0);
    QWidget parent;
    CRemoteControlSet dialog(&parent);
    dialog.SetUserID(iUserID);
    Ui::CRemoteControlSet& ui = *dialog.Form();
    // This test does not show the dialog, so isVisible would be false for each field. isVisibleTo
    // tells whether the field would appear if the dialog did.
    EXPECT_FALSE(ui.m_plineEditDelayTime->isVisibleTo(&dialog));
    EXPECT_FALSE(ui.m_pcomboBoxStudy->isVisibleTo(&dialog));
    QuadrelSim::ClearJournal();

    // The entry is found by its data, the delay that is sent, and so does not depend on its place
    // in the list.
    ui.m_pcomboBoxDelayTime->setCurrentIndex(ui.m_pcomboBoxDelayTime->findData(180));
    QTest::mouseClick(ui.m_pBtnArmSet, Qt::LeftButton);
    EXPECT_TRUE(WaitNotice("Remote control arm successful."));
    // Disarming sends no delay whatever the box shows; its box is disabled.
    ui.m_pcomboBoxArmType->setCurrentIndex(1);
    EXPECT_FALSE(ui.m_pcomboBoxDelayTime->isEnabled());
    QTest::mouseClick(ui.m_pBtnArmSet, Qt::LeftButton);
    EXPECT_TRUE(WaitNotice("Remote control disarm successful."));
    ui.m_pcomboBoxArmType->setCurrentIndex(0);
    // The entry with data -1 stands for a typed delay and brings up the edit field.
    ui.m_pcomboBoxDelayTime->setCurrentIndex(ui.m_pcomboBoxDelayTime->findData(-1));
    EXPECT_TRUE(ui.m_plineEditDelayTime->isVisibleTo(&dialog));
    QTest::mouseClick(ui.m_pBtnArmSet, Qt::LeftButton); // empty field: nothing sent
    QTest::keyClicks(ui.m_plineEditDelayTime, "45");
    QTest::mouseClick(ui.m_pBtnArmSet, Qt::LeftButton);
    QTest::mouseClick(ui.m_pBtnStudySet, Qt::LeftButton);
    EXPECT_TRUE(WaitNotice("Remote control study successful."));
    ui.m_pcomboBoxStudyType->setCurrentIndex(1);
    EXPECT_TRUE(ui.m_pcomboBoxStudy->isVisibleTo(&dialog));
    ui.m_pcomboBoxStudy->setCurrentIndex(ui.m_pcomboBoxStudy->findData(5));
    QTest::mouseClick(ui.m_pBtnStudySet, Qt::LeftButton);
    EXPECT_TRUE(WaitNotice("Wireless magnetic door detector study successful."));

    // Six clicks give five commands, as the arm click with the empty delay field leaves no entry.
    // The number at offset 0 equals the record's size, 40 or 24. A delay goes to offset 8 and is
    // zero for disarm; the detector study puts its chosen 5 there and leaves offset 4 at zero.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "3205: " + Bytes(40, {{0, 40}, {4, 1}, {8, 180}}),
                          "3206: " + Bytes(40, {{0, 40}, {4, 1}}),
                          "3205: " + Bytes(40, {{0, 40}, {4, 1}, {8, 45}}),
                          "3207: " + Bytes(24, {{0, 24}, {4, 1}}),
                          "3208: " + Bytes(24, {{0, 24}, {8, 5}}),
                      }));
}

// The device cannot take a command back: while it holds one, the wait dialog shows without Cancel, the
// window keeps answering and nothing is told; the answer is told once the call returns.
TEST_F(RemoteControlDialogTest, AHeldCommandKeepsTheWindowAnswering)
{
    struct Case
    {
        int iStudyType; // -1: the arm button
        const char* pszTold;
    };
    const Case cases[] = {
        {-1, "Remote control arm successful."},
        {0, "Remote control study successful."},
        {1, "Wireless magnetic door detector study successful."},
    };
    const auto hDevice = AddProfileDevice(31, "192.0.2.171");
    const int32_t iUserID = CDeviceLoginJob::LoginForUse(hDevice, nullptr);
    ASSERT_GE(iUserID, 0);
    QWidget parent;
    CRemoteControlSet dialog(&parent);
    dialog.SetUserID(iUserID);
    // Here the dialog is really shown, because the test is about a window that keeps answering.
    dialog.show();
    Ui::CRemoteControlSet& ui = *dialog.Form();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszTold);
        // Set up before the fault is injected, so the held call is let go however this round of
        // the loop ends.
        const auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
        QuadrelSim::Fault hang;
        hang.function = "QDR_RemoteControl";
        // A delay of -1 holds the call until it is released, where a fixed time would make the
        // test depend on the machine's speed.
        hang.delayMs = -1;
        QuadrelSim::InjectFault(hang);
        QString strToldMeanwhile;
        // The first function starts the command; the second runs while the device still holds it
        // and notes the latest notice at that moment.
        const HeldWait held = ReleaseWhileHeld(
            [&]
            {
                if (c.iStudyType < 0)
                {
                    QTest::mouseClick(ui.m_pBtnArmSet, Qt::LeftButton);
                    return;
                }
                ui.m_pcomboBoxStudyType->setCurrentIndex(c.iStudyType);
                QTest::mouseClick(ui.m_pBtnStudySet, Qt::LeftButton);
            },
            [&] { strToldMeanwhile = Notices()->LastNotice(); });
        ExpectAnsweringWithoutCancel(held);
        // The last notice may still be the one from the previous case. The three texts differ, so
        // an old one cannot be mistaken for this case's answer.
        EXPECT_NE(strToldMeanwhile, c.pszTold) << "nothing told while the call is held";
        EXPECT_EQ(Notices()->LastNotice(), c.pszTold) << "told when the call returns";
    }
}

TEST_F(RemoteControlDialogTest, WithoutALoginEveryButtonFails)
{
    CRemoteControlSet dialog;
    QStringList lstShown;
    QTimer timer;
    // Each failure opens a modal box, and the click that caused it does not return until the box
    // is closed. The timer keeps firing inside the box's own event loop, notes the text and
    // presses OK; without it the first click would block the test.
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         // The cast gives null when no modal window is open or when it is of
                         // another type, and that tick then does nothing.
                         if (auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget()))
                         {
                             lstShown << pBox->GetText();
                             QTest::mouseClick(pBox->OkButton(), Qt::LeftButton);
                         }
                     });
    timer.start(10);
    Ui::CRemoteControlSet& ui = *dialog.Form();
    QuadrelSim::ClearJournal();
    QTest::mouseClick(ui.m_pBtnArmSet, Qt::LeftButton);
    ui.m_pcomboBoxArmType->setCurrentIndex(1);
    QTest::mouseClick(ui.m_pBtnArmSet, Qt::LeftButton);
    QTest::mouseClick(ui.m_pBtnStudySet, Qt::LeftButton);
    ui.m_pcomboBoxStudyType->setCurrentIndex(1);
    QTest::mouseClick(ui.m_pBtnStudySet, Qt::LeftButton);
    // One text for each click, in click order: a missing or repeated box would change the list.
    EXPECT_EQ(lstShown,
              (QStringList{"Remote control arm failed!", "Remote control disarm failed!",
                           "Remote control study failed!", "Wireless magnetic door detector study failed!"}));
    // The refusal comes before the device is called, so no command is in the journal.
    EXPECT_TRUE(Sent().empty());
}

} // namespace
