// The network service dialogs built so far, over the world's recorder: the NTP dialog on a copy of the
// record (OK without edits gives it back byte for byte, Cancel leaves it, its checks refuse at their
// field), and the launchers of services the device does not support.
#include "support/DevcfgHarness.h"

#include "Pages/Config/CDSTSettings.h"
#include "Pages/Config/CNTPSettings.h"
#include "Public/CTitleWidget.h"
#include "Public/CToolTip.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace
{

using Row = CDeviceConfig;

// Opens the service dialogs of the network page as a user would and checks what a save then sends
// to the simulated device. Each test runs the configuration dialog, clicks a service button and
// works the child dialog from a queued timer. An accepted edit stays in the page's record until
// Save, so the journal is cleared right before each save and holds only that save's writes. Where
// a write is expected, the stored record is read back once the configuration dialog has closed.
class LeastNetworkDialogs : public CDevcfgFixture
{
protected:
    // A hidden tip counts as no text, so a message left in the label by an earlier check is not
    // taken for a current one.
    static QString Balloon()
    {
        return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
                   ? CToolLabel::Instance()->text()
                   : QString();
    }

    // The NTP dialog opened from the page, fnSteps run on it.
    static void RunNtp(CDeviceConfig& dialog, const std::function<void(CNTPSettings&)>& fnSteps)
    {
        // Queued before the click because the click stays in the child dialog's own event loop;
        // the timer fires inside that loop, when the child is the active modal widget. Queued
        // after the click, the steps would come too late to close it.
        QTimer::singleShot(0, &dialog,
                           [&]
                           {
                               auto* pNtp = qobject_cast<CNTPSettings*>(QApplication::activeModalWidget());
                               // A failed assertion leaves only this lambda, not the test that
                               // called RunNtp.
                               ASSERT_NE(pNtp, nullptr);
                               fnSteps(*pNtp);
                               // An accepted OK or a Cancel has already hidden the dialog. After a
                               // refused OK it is still open and has to be closed here, or the
                               // click below would not return.
                               if (pNtp->isVisible())
                                   pNtp->reject();
                           });
        QTest::mouseClick(Form(dialog).pNTPBtn, Qt::LeftButton);
    }
};

TEST_F(LeastNetworkDialogs, TheNtpDialogWorksOnACopyAndChecksItsFields)
{
    int id = -1;
    // The id is kept for the Peek after the dialog has closed.
    const auto hDevice = AddProfileDevice(196, "192.0.2.200", &id);
    ASSERT_TRUE(RunDialog(
        hDevice,
        [&](CDeviceConfig& dialog)
        {
            ShowPage(dialog, Row::ROW_NETWORK);
            FillValid(dialog, true);
            RunNtp(dialog, [](CNTPSettings& ntp) { QTest::mouseClick(ntp.OkButton(), Qt::LeftButton); });
            // The server name is edited and then cancelled, so a dialog that wrote straight into
            // the page's record would show up as a write in the save below.
            RunNtp(dialog,
                   [](CNTPSettings& ntp)
                   {
                       ntp.ServerEdit()->setText("pool.example.net");
                       QTest::mouseClick(ntp.CancelButton(), Qt::LeftButton);
                   });
            QuadrelSim::ClearJournal();
            Save(dialog);
            EXPECT_TRUE(JournalSets().empty()) << "OK without edits and Cancel change nothing";

            // Each row spoils one field and keeps the other two valid, so the message can come
            // from that field alone. Port 0 lies just under the lower limit of 1, and interval
            // 10081 just over the upper limit of 10080.
            const struct
            {
                const char* pszServer;
                const char* pszPort;
                const char* pszInterval;
                QString strSaid;
            } cases[] = {
                {"", "123", "60", "Server name cannot be empty."},
                {"time'server", "123", "60", "Server name cannot contain the following symbol (')."},
                {"time.example.org", "", "60", "Port cannot be empty."},
                {"time.example.org", "0", "60", "Port range is 1 to 65535."},
                {"time.example.org", "123", "", "Interval cannot be empty."},
                {"time.example.org", "123", "10081", "Synchronization interval ranges from 1 to 10080."},
            };
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.strSaid.toStdString());
                // Every round opens a new dialog and fills all three fields, so no case depends on
                // the text of the one before.
                RunNtp(dialog,
                       [&](CNTPSettings& ntp)
                       {
                           ntp.EnableBox()->setChecked(true);
                           // With the validators gone, only the check behind OK can refuse the
                           // text.
                           for (QLineEdit* pEdit : {ntp.ServerEdit(), ntp.PortEdit(), ntp.IntervalEdit()})
                               pEdit->setValidator(nullptr);
                           ntp.ServerEdit()->setText(c.pszServer);
                           ntp.PortEdit()->setText(c.pszPort);
                           ntp.IntervalEdit()->setText(c.pszInterval);
                           // Clears the tip of the previous case, so that the balloon read below
                           // was raised by this click.
                           CToolTip::HideText();
                           QTest::mouseClick(ntp.OkButton(), Qt::LeftButton);
                           EXPECT_EQ(Balloon(), c.strSaid);
                           // A refused OK keeps the dialog open for correction; RunNtp rejects it
                           // afterwards, which drops the bad values.
                           EXPECT_TRUE(ntp.isVisible());
                       });
            }
            // The accepted edit comes after all the refused ones, so the save below also shows
            // that none of them left anything behind. The port is not touched.
            RunNtp(dialog,
                   [](CNTPSettings& ntp)
                   {
                       ntp.EnableBox()->setChecked(true);
                       ntp.ServerEdit()->setText("time.example.org");
                       ntp.IntervalEdit()->setText("30");
                       QTest::mouseClick(ntp.OkButton(), Qt::LeftButton);
                   });
            QuadrelSim::ClearJournal();
            Save(dialog);
            // One write and no other: the record is set under 225 and read back under 224.
            EXPECT_EQ(JournalSets(), std::vector<std::string>{"225/-1"});
        }));
    const std::vector<uint8_t> vecNtp = Peek(id, 224);
    // The server name starts the record and ends at its first zero byte, which is where the string
    // built from the pointer stops.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecNtp.data())), "time.example.org");
    // Byte 64 holds the interval typed above; 30 fits in one byte. Byte 66 is 1 because the box
    // was ticked.
    EXPECT_EQ(vecNtp[64], 30);
    EXPECT_EQ(vecNtp[66], 1);
}

// The daylight-saving dialog (titled as the NTP one): OK without edits changes nothing; turning it on
// from March to October writes the record at the save.
TEST_F(LeastNetworkDialogs, TheDaylightSavingDialogWorksOnACopy)
{
    int id = -1;
    const auto hDevice = AddProfileDevice(196, "192.0.2.202", &id);
    // Same scheme as RunNtp: the timer is queued first, the click opens the dialog, and a dialog
    // still visible after the steps is rejected so the click can return.
    const auto runDst = [](CDeviceConfig& dialog, const std::function<void(CDSTSettings&)>& fnSteps)
    {
        QTimer::singleShot(0, &dialog,
                           [&]
                           {
                               auto* pDst = qobject_cast<CDSTSettings*>(QApplication::activeModalWidget());
                               ASSERT_NE(pDst, nullptr);
                               EXPECT_EQ(pDst->TitleWidget()->GetTitle(), "NTP Settings");
                               fnSteps(*pDst);
                               if (pDst->isVisible())
                                   pDst->reject();
                           });
        QTest::mouseClick(Form(dialog).m_pBtnDST, Qt::LeftButton);
    };
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              ShowPage(dialog, Row::ROW_NETWORK);
                              FillValid(dialog, true);
                              runDst(dialog, [](CDSTSettings& dst)
                                     { QTest::mouseClick(dst.OkButton(), Qt::LeftButton); });
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              EXPECT_TRUE(JournalSets().empty());
                              runDst(dialog,
                                     [](CDSTSettings& dst)
                                     {
                                         // Only the box is changed; the months stay as the dialog
                                         // offers them, and OK accepts them.
                                         dst.EnableBox()->setChecked(true);
                                         QTest::mouseClick(dst.OkButton(), Qt::LeftButton);
                                     });
                              QuadrelSim::ClearJournal();
                              Save(dialog);
                              // The record is set under 129 and peeked under 128, where byte 20 is
                              // 1 once the box was ticked.
                              EXPECT_EQ(JournalSets(), std::vector<std::string>{"129/-1"});
                          }));
    EXPECT_EQ(Peek(id, 128)[20], 1);
}

// A service the device answered 23 for says so and opens nothing.
TEST_F(LeastNetworkDialogs, AnUnsupportedServiceSaysSo)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.201");
    ASSERT_TRUE(RunDialog(hDevice,
                          [&](CDeviceConfig& dialog)
                          {
                              // Set before the page is shown, because the page fetches its records
                              // on its visit and that fetch has to meet error 23.
                              QuadrelSim::InjectFault({"QDR_GetDVRConfig", 23, 0, 1, -1, 1012, 0});
                              ShowPage(dialog, Row::ROW_NETWORK);
                              // Overwrites the last notice with a dash, so the text expected below
                              // can only come from the button.
                              Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
                              Form(dialog).pEmailBtn->click();
                              EXPECT_EQ(Notices()->LastNotice(), "Device not support Email config.");
                              // The configuration dialog itself is still the active modal widget,
                              // so no child dialog was opened over it.
                              EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
                          }));
}

} // namespace
