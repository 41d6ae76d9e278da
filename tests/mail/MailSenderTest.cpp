// The module's snapshot mail: the right it needs, the settings it reads, each failed step, and what
// the log holds of the password.
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Log/LogService.h"
#include "Mail/CMailSender.h"
#include "MailTestFixture.h"
#include "support/MailParse.h"
#include "support/SmtpTestServer.h"

#include <postrel/PostrelControl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

class SnapshotEmailSender : public CMailFixture
{
protected:
    // Sends on another thread while this one serves the SMTP server.
    int Send(CMailSender& sender, const std::vector<std::string>& files,
             const std::string& subject = "Snapshot")
    {
        return SmtpTestServer::Serve([&] { return sender.SendSnapshotMail(subject, "Picture", files); });
    }
};

TEST_F(SnapshotEmailSender, SendsWithTheStoredAccount)
{
    struct Case
    {
        const char* what;
        const char* userName;
        QByteArray loginUser;
        bool ssl;
    };
    const Case cases[] = {
        {"no user name: the sender address logs in", "", "desk@example.com", false},
        {"user name logs in", "desk", "desk", false},
        {"SSL on: STARTTLS", "", "desk@example.com", true},
    };
    const std::string picture = Picture("a.jpg", 1000);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpScript script = m_script;
        script.user = c.loginUser;
        // The server offers STARTTLS in all three cases, and the session is expected to be
        // encrypted even with SSL off. The setting makes its difference when the server has no
        // STARTTLS, which the failure test below covers.
        script.tls = SmtpScript::Tls::StartTls;
        SmtpTestServer server(script);
        // Listen has to come before Configure, which stores the port the server got.
        ASSERT_TRUE(server.Listen());
        ASSERT_NO_FATAL_FAILURE(Configure(server));
        // Configure leaves the user name and the SSL setting alone, so both are set here for each
        // case.
        ASSERT_TRUE(Email().SetSMTPUserName(c.userName));
        Email().SetSSL(c.ssl);

        CMailSender sender;
        // The line break in the subject must vanish, giving "Snapshot"; left in, it would end the
        // header line and let the rest pass as a header.
        EXPECT_EQ(MAIL_SENT, Send(sender, {picture}, "Snap\r\nshot"));
        ASSERT_EQ(1, server.Connections());
        const SmtpSession& session = server.Sessions().front();
        EXPECT_TRUE(session.delivered);
        EXPECT_EQ(c.loginUser, session.loginUser);
        EXPECT_TRUE(session.tlsAtMail);
        EXPECT_EQ("<desk@example.com>", session.mailFrom);
        EXPECT_EQ(QList<QByteArray>{"<guard@example.com>"}, session.receivers);
        const ParsedMail mail = ParseMail(session.message);
        EXPECT_EQ(QStringLiteral("Snapshot"), mail.subject);
        EXPECT_EQ("Picture", mail.text);
        ASSERT_EQ(1, mail.attachments.size());
        EXPECT_EQ(QByteArray(1000, 'p'), mail.attachments[0].data);
        EXPECT_EQ(0u, sender.GetErrorCode());
    }
}

TEST_F(SnapshotEmailSender, RefusedWithoutRight200)
{
    SmtpTestServer server(m_script);
    ASSERT_TRUE(server.Listen());
    ASSERT_NO_FATAL_FAILURE(Configure(server));
    ASSERT_NE(nullptr, Users().AddUser("oper", "pw", 2));
    struct Case
    {
        const char* what;
        std::function<void()> signIn;
    };
    const Case cases[] = {
        {"operator without the right", [] { ASSERT_TRUE(Users().Login("oper", "pw")); }},
        {"nobody signed in", [] { Users().Clear(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The assertion inside signIn ends just the lambda, so its failure has to be caught here
        // to stop the test.
        ASSERT_NO_FATAL_FAILURE(c.signIn());
        ASSERT_FALSE(Users().HasRight(RIGHT_SEND_EMAIL, -1));
        CMailSender sender;
        EXPECT_EQ(MAIL_REFUSED, Send(sender, {}));
        // A missing right is reported under ERR_MODULE_RESOURCE, unlike the other failures in
        // these tests, which carry ERR_MODULE_EMAIL and the returned result.
        EXPECT_EQ(MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NO_USER_RIGHT),
                  sender.GetErrorCode());
    }
    // The right is checked before the server is contacted, so neither case may leave a connection.
    EXPECT_EQ(0, server.Connections());
}

TEST_F(SnapshotEmailSender, AddressesAreNeverCut)
{
    // "@example.com" has 12 bytes, so 51 letters make 63, the longest address accepted. One more
    // letter makes 64, which must be refused and not shortened to an address of someone else.
    const std::string local63 = std::string(51, 'a') + "@example.com"; // 63 bytes
    const std::string local64 = "a" + local63;
    const std::string long100 = std::string(88, 'b') + "@example.com";
    struct Case
    {
        const char* what;
        std::string from;
        std::string to;
        int result;
    };
    const Case cases[] = {
        {"sender of 63 bytes fits", local63, "guard@example.com", MAIL_SENT},
        {"receiver of 63 bytes fits", "desk@example.com", local63, MAIL_SENT},
        {"sender of 64 bytes", local64, "guard@example.com", MAIL_CONSTRUCT_FAILED},
        {"sender of 100 bytes", long100, "guard@example.com", MAIL_CONSTRUCT_FAILED},
        {"receiver of 64 bytes", "desk@example.com", local64, MAIL_CONSTRUCT_FAILED},
        {"line break in the receiver", "desk@example.com", "guard@example.com\r\nBcc: x@example.com",
         MAIL_CONSTRUCT_FAILED},
        {"display form of the sender", "Desk <desk@example.com>", "guard@example.com", MAIL_CONSTRUCT_FAILED},
        {"empty receiver", "desk@example.com", "", MAIL_CONSTRUCT_FAILED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // This script names no user and the stored password is emptied after Configure has set it,
        // because the sender address, which logs in when there is no user name, changes from case
        // to case.
        SmtpScript script;
        SmtpTestServer server(script);
        ASSERT_TRUE(server.Listen());
        ASSERT_NO_FATAL_FAILURE(Configure(server, c.from, c.to));
        ASSERT_TRUE(Email().SetSMTPPwd(""));
        CMailSender sender;
        EXPECT_EQ(c.result, Send(sender, {}));
        if (c.result == MAIL_SENT)
        {
            ASSERT_EQ(1, server.Connections());
            EXPECT_EQ(QByteArray::fromStdString("<" + c.from + ">"), server.Sessions().front().mailFrom);
            EXPECT_EQ(QList<QByteArray>{QByteArray::fromStdString("<" + c.to + ">")},
                      server.Sessions().front().receivers);
        }
        else
        {
            // A bad address fails while the mail is being built, so the server must not see a
            // connection.
            EXPECT_EQ(0, server.Connections());
            EXPECT_EQ(MakeErrorCode64(ERR_MODULE_EMAIL, ERR_SOURCE_SELF, MAIL_CONSTRUCT_FAILED),
                      sender.GetErrorCode());
        }
    }
}

TEST_F(SnapshotEmailSender, AttachmentsAreCheckedBeforeAnythingIsSent)
{
    const std::string small = Picture("small.jpg", 10);
    const std::string half = Picture("half.jpg", CMailSender::kMaxAttachmentBytes / 2);
    // Taking the maximum less the half makes both files add up to exactly the maximum, even if it
    // were odd. The limit applies to the sum: each file alone is far below it, and a third of one
    // byte breaks it.
    const std::string rest =
        Picture("rest.jpg", CMailSender::kMaxAttachmentBytes - CMailSender::kMaxAttachmentBytes / 2);
    const std::string fifo = m_dir.filePath("pipe").toStdString();
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the sender
    // instead of failing.
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    struct Case
    {
        const char* what;
        std::vector<std::string> files;
        int result;
    };
    // In three of the failing cases a good file comes first, so one bad attachment has to stop the
    // whole mail and not just be left out.
    const Case cases[] = {
        {"no files", {}, MAIL_SENT},
        {"exactly 5 MiB", {half, rest}, MAIL_SENT},
        {"one byte over 5 MiB", {half, rest, Picture("one.jpg", 1)}, MAIL_ATTACH_FAILED},
        {"missing file", {small, m_dir.filePath("none.jpg").toStdString()}, MAIL_ATTACH_FAILED},
        {"folder", {small, m_dir.path().toStdString()}, MAIL_ATTACH_FAILED},
        {"FIFO", {small, fifo}, MAIL_ATTACH_FAILED},
        {"empty path", {""}, MAIL_ATTACH_FAILED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpTestServer server(m_script);
        ASSERT_TRUE(server.Listen());
        ASSERT_NO_FATAL_FAILURE(Configure(server));
        CMailSender sender;
        EXPECT_EQ(c.result, Send(sender, c.files));
        EXPECT_EQ(c.result == MAIL_SENT ? 1 : 0, server.Connections());
        if (c.result == MAIL_SENT)
        {
            EXPECT_EQ(static_cast<qsizetype>(c.files.size()),
                      ParseMail(server.Sessions().front().message).attachments.size());
        }
    }
}

TEST_F(SnapshotEmailSender, SendFailuresNameTheirCauseAndTheLogHoldsNoPassword)
{
    QTemporaryDir logDir;
    ASSERT_TRUE(logDir.isValid());
    // The log service is shared by the whole process, so it is stopped and set up again for this
    // test's own folder. The target is turned on last because a stop turns it off.
    DisableLogTarget(LOG_TARGET_FILE);
    FiniLogService(false);
    InitLogService();
    SetLogLevel(LOG_INF);
    ASSERT_EQ(0, EnableLogTarget(LOG_TARGET_FILE, (logDir.path() + "/").toUtf8().constData(), 0, 0));

    SmtpScript refused = m_script;
    refused.refuseLogin = true;
    SmtpScript greeting421 = m_script;
    greeting421.start = SmtpScript::Start::Refuse421;
    SmtpScript noStartTls = m_script;
    struct Case
    {
        const char* what;
        SmtpScript script;
        bool ssl;
        int result;
    };
    // The four scripts differ in one point each from the accepted one, or in the SSL setting
    // alone: the last uses the same script as the first, which offers no STARTTLS, and fails
    // because SSL asks for it.
    const Case cases[] = {
        {"accepted", m_script, false, MAIL_SENT},
        {"535", refused, false, MAIL_LOGIN_REFUSED},
        {"421", greeting421, false, MAIL_SEND_FAILED},
        {"SSL without STARTTLS", noStartTls, true, MAIL_TLS_FAILED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpTestServer server(c.script);
        ASSERT_TRUE(server.Listen());
        ASSERT_NO_FATAL_FAILURE(Configure(server));
        Email().SetSSL(c.ssl);
        CMailSender sender;
        EXPECT_EQ(c.result, Send(sender, {}));
        if (c.result != MAIL_SENT)
        {
            EXPECT_EQ(MakeErrorCode64(ERR_MODULE_EMAIL, ERR_SOURCE_SELF, static_cast<uint32_t>(c.result)),
                      sender.GetErrorCode());
        }
    }
    // The stop lets the writer finish the queued lines before the files are read; InitLogService
    // then readies the service for later tests.
    FiniLogService(false);
    InitLogService();

    QByteArray log;
    for (const QString& name : QDir(logDir.path()).entryList(QDir::Files))
    {
        QFile file(logDir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        log += file.readAll();
    }
    // Without this check an empty log would pass the search for the password below.
    EXPECT_TRUE(log.contains("Send email failed")) << log.constData();
    // The password is looked for in base64 as well as in plain form, since SMTP logins such as
    // AUTH PLAIN and AUTH LOGIN send it encoded that way.
    const QByteArray password(kPassword);
    for (const QByteArray& secret :
         {password, password.toBase64(), QByteArray("\0desk@example.com\0" + password).toBase64()})
    {
        EXPECT_FALSE(log.contains(secret)) << secret.constData();
    }
}

} // namespace
