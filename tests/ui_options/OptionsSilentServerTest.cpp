// A test mail to a server that never answers ends with the mail library's time-out while the GUI
// thread goes on.
#include "OptionsTestFixture.h"
#include "support/SmtpTestServer.h"

#include <postrel/PostrelControl.h>

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace
{

class OptionsTestMailSilent : public COptionsFixture
{
};

TEST_F(OptionsTestMailSilent, ASilentServerFailsWithinThirtySecondsWhileTheGuiTicks)
{
    Postrel::ResetControl();
    SmtpScript silent;
    silent.start = SmtpScript::Start::Silent;
    SmtpTestServer server(silent);
    ASSERT_TRUE(server.Listen());
    CSystemOptionWidget dialog;
    dialog.OnShowSystemOption(3);
    dialog.Form()->m_pEditSmtpServer->setText("127.0.0.1");
    dialog.Form()->m_pEditSmtpPort->setText(QString::number(server.Port()));
    dialog.Form()->m_pEditEmailFrom->setText("desk@example.com");
    dialog.Form()->m_pEditEmailTo->setText("guard@example.com");
    int iTicks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&iTicks] { ++iTicks; });
    ticker.start(100);
    QElapsedTimer elapsed;
    elapsed.start();
    dialog.Form()->pTestEmailBtn->click();
    const qint64 iMs = elapsed.elapsed();
    // Within the library's 30 s in all (the greeting counts against its 10 s to connect).
    EXPECT_GE(iMs, 5000);
    EXPECT_LE(iMs, 31000);
    // The GUI thread kept running its timers for the whole wait.
    EXPECT_GT(iTicks, static_cast<int>(iMs / 100 / 2));
    ASSERT_FALSE(EventTexts().isEmpty());
    EXPECT_TRUE(EventTexts().front().endsWith("Send email failed: the SMTP server did not answer in time."))
        << EventTexts().front().toStdString();
}

} // namespace
