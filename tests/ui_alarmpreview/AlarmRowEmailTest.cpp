// An alarm row mailed from the alarm panel: the server receives the subject and the row's ten texts;
// without the right nothing connects; with the mail settings untouched the operator is asked first.
#include "Pages/Panel/AlarmRowEmail.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CWarningDlg.h"
#include "mail/MailTestFixture.h"
#include "support/MailParse.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/NoticeWatch.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// Mails one alarm row to an SMTP server that runs in the test's own thread and waits for the
// sending through a future. The fixture swaps the message box for AnswerBox, which stores the
// question in s_asked and replies with s_iAnswer, so no test waits for a click. The sending tests
// start a server, bring the settings and rights into the state they need, send m_cells and then
// compare the box, the notice and the connection count. The last test looks at the settings alone.
struct AskedBox
{
    QString title;
    QString text;
    bool question = false;
};

AskedBox s_asked;
// Outlives a single test, so SetUp puts it back to 0.
int s_iAnswer = 0;

int AnswerBox(const QString& strTitle, const QString& strText, bool bQuestion)
{
    s_asked = {strTitle, strText, bQuestion};
    return s_iAnswer;
}

class AlarmRowEmail : public CMailFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CMailFixture::SetUp());
        m_watch = std::make_unique<CNoticeWatch>();
        s_asked = {};
        s_iAnswer = 0;
        // The previous hook is kept for TearDown to restore; otherwise AnswerBox would go on
        // answering boxes in later tests.
        m_pfnOldHook = SetMessageBoxHook(&AnswerBox);
    }
    void TearDown() override
    {
        SetMessageBoxHook(m_pfnOldHook);
        m_watch.reset();
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        CMailFixture::TearDown();
    }

    // Waits for the worker while this thread serves SMTP, then for the notice it posted.
    static void Finish(QFuture<void> done)
    {
        // The server replies from this thread's event loop, so blocking on the future would leave
        // the worker without answers; qWaitFor keeps events running meanwhile.
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, TimeLimit(40000)));
        // qWaitFor returns at once if the future is already finished, so events still queued need
        // this extra pass.
        QCoreApplication::processEvents();
    }

    // The cells of an alarm row as the table shows them, empty ones included.
    const QStringList m_cells = {QStringLiteral("7"),
                                 QStringLiteral("2026-12-15 08:00:00"),
                                 QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8"),
                                 QStringLiteral("Motion detection alarm"),
                                 QStringLiteral("Gate Motion detection alarm"),
                                 QString(),
                                 QString(),
                                 QStringLiteral("seen by the night shift"),
                                 QString(),
                                 QStringLiteral("Camera01")};
    std::unique_ptr<CNoticeWatch> m_watch;
    MessageBoxHook m_pfnOldHook = nullptr;
};

TEST_F(AlarmRowEmail, TheServerReceivesTheSubjectAndTheTenTexts)
{
    SmtpTestServer server(m_script);
    ASSERT_TRUE(server.Listen());
    ASSERT_NO_FATAL_FAILURE(Configure(server));
    QWidget panel;
    Finish(g_SendAlarmRowEmail(m_cells, &panel));

    // SetUp emptied s_asked, so an empty text shows that AnswerBox was not called.
    EXPECT_TRUE(s_asked.text.isEmpty()) << "configured: nothing is asked";
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CNoticeWatch::Shown() == QStringLiteral("Email send successful."); }, TimeLimit(5000)));
    ASSERT_EQ(1, server.Connections());
    const ParsedMail mail = ParseMail(server.Sessions().front().message);
    EXPECT_EQ(QStringLiteral("Alarm"), mail.subject);
    EXPECT_TRUE(mail.attachments.isEmpty());
    QString strExpected;
    // Two spaces follow each cell, the empty ones and the last included: the sixth and seventh
    // cells are empty, so six spaces stand between the fifth and the eighth text.
    for (const QString& strCell : m_cells)
        strExpected += strCell + "  ";
    EXPECT_EQ(strExpected, AlarmRowEmailBody(m_cells));
    // Only a closing line break is cut off, so the two spaces after the last cell are still
    // compared.
    EXPECT_EQ(strExpected, QString::fromUtf8(mail.text).chopped(mail.text.endsWith("\r\n") ? 2 : 0));
}

TEST_F(AlarmRowEmail, WithoutRight200OnlyTheNoticeAndNoConnection)
{
    SmtpTestServer server(m_script);
    ASSERT_TRUE(server.Listen());
    ASSERT_NO_FATAL_FAILURE(Configure(server));
    // Follows Configure, so that the settings are complete and the missing right is what stops the
    // mail.
    ASSERT_NO_FATAL_FAILURE(SignInWithoutMailRight());

    Finish(g_SendAlarmRowEmail(m_cells, nullptr));
    EXPECT_TRUE(QTest::qWaitFor([] { return CNoticeWatch::Shown() == QStringLiteral("No email privilege."); },
                                TimeLimit(5000)));
    EXPECT_EQ(QStringList{"No email privilege."}, m_watch->Rows());
    EXPECT_EQ(0, server.Connections());
    EXPECT_TRUE(s_asked.text.isEmpty());
}

TEST_F(AlarmRowEmail, UntouchedSettingsAskToConfigureAndSendNothing)
{
    SmtpTestServer server(m_script);
    ASSERT_TRUE(server.Listen());
    ASSERT_TRUE(Email().IsUnconfigured());
    for (const int iAnswer : {0, 1})
    {
        SCOPED_TRACE(iAnswer);
        s_iAnswer = iAnswer;
        // Emptied in each round, or the second could pass on the box of the first.
        s_asked = {};
        const QFuture<void> done = g_SendAlarmRowEmail(m_cells, nullptr);
        // Checked without waiting: the box must have been answered inside the call and no work
        // left running.
        EXPECT_TRUE(done.isFinished());
        EXPECT_EQ("Information", s_asked.title);
        EXPECT_EQ("Do you want to configure email?", s_asked.text);
        EXPECT_TRUE(s_asked.question);
    }
    // Gives a late connection or notice the chance to show up before both are expected to be
    // absent.
    QCoreApplication::processEvents();
    EXPECT_EQ(0, server.Connections());
    EXPECT_TRUE(m_watch->Rows().isEmpty());
}

TEST_F(AlarmRowEmail, AnySettingAwayFromItsDefaultCountsAsConfigured)
{
    struct Case
    {
        const char* what;
        std::function<void(CEmailParam&)> change;
    };
    const Case cases[] = {
        {"server", [](CEmailParam& e) { e.SetSMTPAddr("mail.example.com"); }},
        {"port", [](CEmailParam& e) { e.SetSMTPPort(587); }},
        {"user", [](CEmailParam& e) { e.SetSMTPUserName("desk"); }},
        {"password", [](CEmailParam& e) { e.SetSMTPPwd("secret"); }},
        {"sender", [](CEmailParam& e) { e.SetEmailFrom("desk@example.com"); }},
        {"receiver", [](CEmailParam& e) { e.SetEmailTo("guard@example.com"); }},
        {"SSL", [](CEmailParam& e) { e.SetSSL(true); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from the defaults, so a single setting differs when IsUnconfigured is
        // asked again.
        Email().RestoreDefault();
        ASSERT_TRUE(Email().IsUnconfigured());
        c.change(Email());
        EXPECT_FALSE(Email().IsUnconfigured());
    }
    Email().RestoreDefault();
}

} // namespace
