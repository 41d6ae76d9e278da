// The Email page's test mail: sent on a worker behind the wait dialog with the fields as shown, the
// stored password when the field was left alone; its outcome as a notice or an event-list row.
#include "OptionsTestFixture.h"
#include "Public/CInformationDlg.h"
#include "support/SmtpTestServer.h"
#include "support/WaitTestSupport.h"

#include <postrel/PostrelControl.h>

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class OptionsTestMail : public COptionsFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(COptionsFixture::SetUp());
        Postrel::ResetControl();
        Postrel::SetCaFile(SmtpTestServer::CaFile().toStdString());
    }
    void TearDown() override
    {
        Postrel::ResetControl();
        COptionsFixture::TearDown();
    }

    // The shown account for the server; nothing of it is stored.
    static void Show(CSystemOptionWidget& dialog, const SmtpTestServer& server)
    {
        dialog.OnShowSystemOption(3);
        dialog.Form()->m_pEditSmtpServer->setText("127.0.0.1");
        dialog.Form()->m_pEditSmtpPort->setText(QString::number(server.Port()));
        dialog.Form()->m_pEditEmailFrom->setText("desk@example.com");
        dialog.Form()->m_pEditEmailTo->setText("guard@example.com");
    }
};

TEST_F(OptionsTestMail, OutcomesAsNoticeOrEventRow)
{
    ASSERT_TRUE(Email().SetSMTPPwd("stored-pw"));
    Email().Save();
    SmtpScript accepted;
    accepted.tls = SmtpScript::Tls::StartTls;
    accepted.user = "desk";
    accepted.password = "stored-pw";
    SmtpScript refused = accepted;
    refused.refuseLogin = true;
    struct Case
    {
        const char* what;
        SmtpScript script;
        QString notice;   // at the lower right only
        QString eventEnd; // of the event-list row (also shown)
    };
    const Case cases[] = {
        {"accepted: AUTH as the user name with the stored password", accepted, "Email test send successful.",
         ""},
        {"535", refused, "", "Send email failed: the SMTP server refused the user name or password."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpTestServer server(c.script);
        ASSERT_TRUE(server.Listen());
        m_notices->clear();
        const int iEvents = EventTexts().size();
        // The stored password goes with the stored account only.
        ASSERT_TRUE(Email().SetSMTPAddr("127.0.0.1"));
        Email().SetSMTPPort(server.Port());
        ASSERT_TRUE(Email().SetSMTPUserName("desk"));
        Email().SetSSL(true);
        Email().Save();
        CSystemOptionWidget dialog;
        Show(dialog, server);
        dialog.Form()->m_pEditUserName->setText("desk");
        dialog.Form()->m_pSslCbox->setChecked(true);
        dialog.Form()->pTestEmailBtn->click();
        ASSERT_EQ(1, server.Connections());
        EXPECT_EQ("desk", server.Sessions().front().loginUser);
        EXPECT_EQ("stored-pw", server.Sessions().front().loginPassword);
        EXPECT_TRUE(server.Sessions().front().tlsAtLogin);
        if (c.eventEnd.isEmpty())
        {
            EXPECT_TRUE(server.Sessions().front().delivered);
            EXPECT_EQ(QStringList{c.notice}, NoticeTexts());
            EXPECT_EQ(iEvents, EventTexts().size());
        }
        else
        {
            ASSERT_EQ(iEvents + 1, EventTexts().size());
            EXPECT_TRUE(EventTexts().front().startsWith("Local Parameters Settings "))
                << EventTexts().front().toStdString();
            EXPECT_TRUE(EventTexts().front().endsWith(c.eventEnd)) << EventTexts().front().toStdString();
            // The cause stays on screen long enough to be read, not the three seconds of a short notice.
            ASSERT_NE(nullptr, CInformationDlg::Current());
            EXPECT_TRUE(CInformationDlg::Current()->isVisible());
            EXPECT_GE(CInformationDlg::Current()->ShowingMs(), 60 * EventTexts().front().size());
        }
        // The test stores nothing.
        EXPECT_STREQ("127.0.0.1", Email().GetData().SMTPAddr);
        EXPECT_FALSE(Email().IsModified());
    }
}

TEST_F(OptionsTestMail, BadFieldsAreRefusedBeforeConnecting)
{
    struct Case
    {
        const char* what;
        QLineEdit* Ui::CSystemOptionWidget::*field;
        QString text;
        QString hint;
    };
    using Form = Ui::CSystemOptionWidget;
    const Case cases[] = {
        {"CR/LF in the receiver", &Form::m_pEditEmailTo, "guard@example.com\r\nRCPT TO:<x@example.com>",
         "Invalid email address."},
        {"a space in the sender", &Form::m_pEditEmailFrom, "desk @example.com", "Invalid email address."},
        {"no receiver", &Form::m_pEditEmailTo, "", "Invalid email address."},
        {"empty port", &Form::m_pEditSmtpPort, "", "SMTP port No. ranges from 1 to 65535."},
        {"the stored password with another server", &Form::m_pEditSmtpServer, "127.0.0.1",
         "Enter the password again to test a changed account."},
    };
    // A password stored for a remote server; the page shows a loopback one with the field untouched.
    ASSERT_TRUE(Email().SetSMTPAddr("mail.example.com"));
    ASSERT_TRUE(Email().SetSMTPPwd("stored-pw"));
    Email().Save();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpTestServer server(SmtpScript{});
        ASSERT_TRUE(server.Listen());
        CSystemOptionWidget dialog;
        Show(dialog, server);
        (dialog.Form()->*c.field)->setText(c.text);
        dialog.Form()->pTestEmailBtn->click();
        EXPECT_TRUE(StaysFalseFor([&server] { return server.Connections() != 0; }, 20));
        ASSERT_NE(nullptr, CToolLabel::Instance());
        EXPECT_EQ(c.hint, CToolLabel::Instance()->text());
    }
}

} // namespace
