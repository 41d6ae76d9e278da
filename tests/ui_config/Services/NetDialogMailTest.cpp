// The test mail of the mail dialog against the world's device: the device sends with the settings on
// screen and then holds its settings from before the test; failures, a device that never answers, a
// dialog closed during the test, and a user without the device right.
#include "support/DevcfgHarness.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/Services/CEmailSettings.h"
#include "Public/CPushButton.h"
#include "Public/RecordFields.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitDialogCancel.h"

#include <QLineEdit>
#include <QThreadPool>
#include <QTimer>

#include <cstring>
#include <memory>

namespace
{

constexpr uint32_t EMAIL_GET = 1012;

void Put(std::vector<uint8_t>& record, size_t nOffset, size_t nWidth, const char* pszText)
{
    std::memset(record.data() + nOffset, 0, nWidth);
    std::memcpy(record.data() + nOffset, pszText, std::strlen(pszText));
}

class MailTest : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        m_hDevice = AddProfileDevice(196, "192.0.2.85", &m_id);
        ASSERT_TRUE(m_hDevice->Login());
        QuadrelSim::PauseClock();
        // The device's settings before any test: a sender, three receivers, SSL on port 465.
        ASSERT_TRUE(QuadrelSim::PeekConfig(m_id, EMAIL_GET, -1, &m_vecBefore));
        Put(m_vecBefore, 4, 32, "alarm@example.com");
        Put(m_vecBefore, 36, 32, "Mail-pw-1");
        Put(m_vecBefore, 100, 48, "alarm@example.com");
        Put(m_vecBefore, 148, 48, "smtp.example.org");
        const char* const aszReceivers[] = {"guard1@example.org", "guard2@example.org", "guard3@example.org"};
        for (size_t r = 0; r < 3; ++r)
            Put(m_vecBefore, 276 + 80 * r, 48, aszReceivers[r]);
        m_vecBefore[485] = 1;
        m_vecBefore[486] = 5;
        m_vecBefore[487] = 1;
        WriteRecordField(m_vecBefore, 488, 2, 465);
        ASSERT_TRUE(QuadrelSim::PokeConfig(m_id, EMAIL_GET, -1, m_vecBefore));
        QuadrelSim::SetEmailAccountPassword(m_id, "Mail-pw-1");
        m_pParent = std::make_unique<QWidget>();
        m_pParent->show();
        Open();
    }

    // A dialog over the device's settings, as the Network page opens it.
    void Open()
    {
        m_pDialog = std::make_unique<CEmailSettings>(m_pParent.get());
        std::memcpy(m_pDialog->m_struEmailCfg.data(), m_vecBefore.data(), m_vecBefore.size());
        m_pDialog->m_wDeviceType = 196;
        m_pDialog->m_bNoReboot = true;
        m_pDialog->m_lUserID = m_hDevice->GetUserID();
        m_pDialog->ShowSettings();
        m_pDialog->show();
    }

    void TearDown() override
    {
        m_pDialog.reset();
        m_pParent.reset();
        QuadrelSim::ResumeClock();
        CDevcfgFixture::TearDown();
    }

    std::vector<uint8_t> Device() const
    {
        std::vector<uint8_t> vecBytes;
        QuadrelSim::PeekConfig(m_id, EMAIL_GET, -1, &vecBytes);
        return vecBytes;
    }

    // The start or the query out on its worker has come back. The test ticks the polls itself: the
    // dialog's own one-second timer, started with the test, is stopped.
    bool Answered() const
    {
        const bool bAnswered = QTest::qWaitFor([this] { return !m_pDialog->IsAsking(); }, TimeLimit(5000));
        for (QTimer* pTimer : m_pDialog->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            pTimer->stop();
        return bAnswered;
    }

    // One poll a world second, each answered, until the test ends or n polls went by.
    void Poll(int n)
    {
        ASSERT_TRUE(Answered());
        for (int i = 0; i < n && m_pDialog->IsTesting(); ++i)
        {
            QuadrelSim::AdvanceClock(1000);
            m_pDialog->EmailTestOnTimer();
            ASSERT_TRUE(Answered());
        }
    }

    // The device's test stopped and its settings from before put back (from a worker).
    bool PutBack() const
    {
        return QTest::qWaitFor(
            [this] { return QuadrelSim::EmailTestCount() == 0 && Device() == m_vecBefore; }, TimeLimit(5000));
    }

    int m_id = -1;
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    std::vector<uint8_t> m_vecBefore;
    std::unique_ptr<QWidget> m_pParent;
    std::unique_ptr<CEmailSettings> m_pDialog;
};

TEST_F(MailTest, ASentTestMailCarriesTheEditedSettingsAndTheDeviceKeepsItsOwn)
{
    m_pDialog->m_plineEdit_Port->setText("587");
    m_pDialog->m_pcheckBox_SSL->setChecked(true);
    QTest::mouseClick(m_pDialog->m_pTestBtn, Qt::LeftButton);
    ASSERT_TRUE(m_pDialog->IsTesting());
    EXPECT_FALSE(m_pDialog->m_pTestBtn->isEnabled());
    Poll(2);
    EXPECT_TRUE(m_pDialog->IsTesting()) << "the device sends for three seconds";
    Poll(5);
    EXPECT_FALSE(m_pDialog->IsTesting());
    EXPECT_TRUE(m_pDialog->m_pTestBtn->isEnabled());
    EXPECT_EQ(Notices()->LastNotice(), "Test Email successful.");
    const std::vector<QuadrelSim::SentTestMail> sent = QuadrelSim::SentTestMails(m_id);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("alarm@example.com", sent[0].sender);
    EXPECT_EQ((std::vector<std::string>{"guard1@example.org", "guard2@example.org", "guard3@example.org"}),
              sent[0].receivers);
    EXPECT_EQ("smtp.example.org", sent[0].server);
    EXPECT_EQ(587, sent[0].port);
    EXPECT_TRUE(sent[0].ssl);
    EXPECT_TRUE(sent[0].passwordMatches) << "an unchanged password goes as stored";
    EXPECT_EQ(Device(), m_vecBefore);
    EXPECT_EQ(0, QuadrelSim::EmailTestCount());
    // OK still hands the edited port to the opener.
    QTest::mouseClick(m_pDialog->OkButton(), Qt::LeftButton);
    EXPECT_EQ(QDialog::Accepted, m_pDialog->result());
    EXPECT_EQ(587, ReadU16(m_pDialog->m_struEmailCfg, 488));
    EXPECT_EQ(0, std::memcmp(m_pDialog->m_struEmailCfg.data() + 36, "Mail-pw-1", 10));
}

TEST_F(MailTest, AFailedOrSilentTestEndsAndPutsTheDeviceBack)
{
    const struct
    {
        const char* pszServer;
        int iForced;
        int iPolls;
        QString strSaid;
    } cases[] = {
        {"", -1, 1, "Email test failed! Please check the settings and network status."},
        {"relay.example.invalid", -1, 1, "Network exception."},
        {"smtp.example.org", 0, CEmailSettings::TEST_LIMIT_POLLS,
         "Email test failed! Please check the settings and network status."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszServer);
        QuadrelSim::SetEmailTestOutcome(m_id, c.iForced);
        m_pDialog->m_plineEdit_SMTP->setText(c.pszServer);
        QTest::mouseClick(m_pDialog->m_pTestBtn, Qt::LeftButton);
        ASSERT_TRUE(m_pDialog->IsTesting());
        Poll(c.iPolls - 1);
        EXPECT_TRUE(m_pDialog->IsTesting()) << "ends at its poll, not before";
        Poll(1);
        EXPECT_FALSE(m_pDialog->IsTesting());
        EXPECT_EQ(Notices()->LastNotice(), c.strSaid);
        EXPECT_EQ(Device(), m_vecBefore);
        EXPECT_EQ(0, QuadrelSim::EmailTestCount());
        EXPECT_TRUE(m_pDialog->m_pTestBtn->isEnabled());
    }
    QuadrelSim::SetEmailTestOutcome(m_id, -1);
}

TEST_F(MailTest, ClosingDuringATestStopsItAndPutsTheDeviceBack)
{
    m_pDialog->m_plineEdit_SMTP->setText("mail.example.net");
    QTest::mouseClick(m_pDialog->m_pTestBtn, Qt::LeftButton);
    ASSERT_TRUE(m_pDialog->IsTesting());
    ASSERT_TRUE(Answered());
    std::vector<uint8_t> vecDuring = Device();
    EXPECT_EQ(0, std::memcmp(vecDuring.data() + 148, "mail.example.net", 17)) << "the test runs on the edits";
    QTest::mouseClick(m_pDialog->CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(m_pDialog->IsTesting());
    EXPECT_TRUE(PutBack());
}

// A device that holds the store, the start or a progress query: the window answers meanwhile and Cancel
// closes it at once, the call still held; once the call returns, the test is stopped and the settings put
// back from a worker, and nothing reaches the closed dialog.
TEST_F(MailTest, AHeldCallOfTheTestHoldsNoWindow)
{
    const struct
    {
        const char* pszHeld;
        bool bStarted; // held once the test runs
    } cases[] = {
        {"QDR_SetDVRConfig", false}, {"QDR_StartEmailTest", false}, {"QDR_GetEmailTestProgress", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszHeld);
        auto release = ReleaseHangsAtEnd();
        Open();
        QuadrelSim::ClearJournal();
        m_pDialog->m_plineEdit_SMTP->setText("mail.example.net");
        QuadrelSim::Fault hang;
        hang.function = c.pszHeld;
        hang.delayMs = -1;
        if (c.bStarted)
        {
            QTest::mouseClick(m_pDialog->m_pTestBtn, Qt::LeftButton);
            ASSERT_TRUE(Answered());
            ASSERT_TRUE(m_pDialog->IsTesting());
            QuadrelSim::InjectFault(hang);
            QuadrelSim::AdvanceClock(1000);
            m_pDialog->EmailTestOnTimer();
        }
        else
        {
            QuadrelSim::InjectFault(hang);
            QTest::mouseClick(m_pDialog->m_pTestBtn, Qt::LeftButton);
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
        Notices()->ShowInformationAtScreenRightBottom("-", nullptr, false);
        ASSERT_TRUE(QTest::qWaitFor([] { return Notices()->LastNotice() == "-"; }, TimeLimit(5000)));
        CGuiGapProbe probe;
        // Ticks while the call is held send nothing more.
        int iTurns = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                m_pDialog->EmailTestOnTimer();
                return ++iTurns > 5;
            },
            TimeLimit(1000)));
        EXPECT_EQ(QuadrelSim::HangingCalls(), 1);
        ExpectFreedAtOnce(
            FreeWhileHung(probe, [this] { QTest::mouseClick(m_pDialog->CancelButton(), Qt::LeftButton); }));
        EXPECT_FALSE(m_pDialog->isVisible());
        EXPECT_FALSE(m_pDialog->IsTesting());
        release.dismiss();
        QuadrelSim::ReleaseHangs();
        EXPECT_TRUE(PutBack());
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Notices()->LastNotice(), "-");
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetEmailTestProgress"), c.bStarted ? 1 : 0);
    }
}

TEST_F(MailTest, WithoutTheDeviceRightNothingIsStoredOrStarted)
{
    Vexmira::CConfigWriteGate::Install({[] { return true; },
                                        [](Vexmira::RightKind kind, int32_t)
                                        { return kind != Vexmira::RightKind::RIGHT_DEVICE_PARAMETERS; },
                                        [](Vexmira::RightKind, int32_t, int32_t) { return true; }});
    m_pDialog->m_plineEdit_SMTP->setText("mail.example.net");
    QuadrelSim::ClearJournal();
    QTest::mouseClick(m_pDialog->m_pTestBtn, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pDialog->IsTesting(); }, TimeLimit(5000)));
    Vexmira::CConfigWriteGate::Remove();
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_SetDVRConfig"));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_StartEmailTest"));
    EXPECT_EQ(Device(), m_vecBefore);
    EXPECT_EQ(Notices()->LastNotice(), "Email test failed! Please check the settings and network status.");
}

} // namespace
