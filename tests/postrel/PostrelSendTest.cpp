// Sending to the test server on 127.0.0.1: what arrives, how each failure ends, and what the trace
// of the dialogue shows of a password.
#include "PostrelTestSupport.h"
#include "support/MailParse.h"
#include "support/SmtpTestServer.h"
#include "support/TimeLimitTestSupport.h"

#include <postrel/PostrelControl.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>

namespace
{

using namespace std::chrono_literals;

const QByteArray kUser = "desk@example.com";
// Mixes a colon, a space and a two-byte UTF-8 letter, 13 bytes in all, so a login that splits,
// trims or re-encodes the password fails the comparison with what the server received.
const QByteArray kPassword = "S3cr:et p\xc3\xa4ss";

int32_t Serve(const std::function<int()>& send)
{
    return SmtpTestServer::Serve(send);
}

class PostrelSendTest : public ::testing::Test
{
protected:
    // The CA file is set after the reset, so it holds for the test whatever the reset clears.
    void SetUp() override
    {
        Postrel::ResetControl();
        Postrel::SetCaFile(SmtpTestServer::CaFile().toStdString());
        ASSERT_TRUE(m_dir.isValid());
    }
    // The mails are locals of the test body or of SendTo, so their destructors have run by now. A
    // live count other than 0 means a constructed mail was not released. The reset is also what
    // follows the short time limits one test sets and leaves in place.
    void TearDown() override
    {
        Postrel::ResetControl();
        EXPECT_EQ(0, Postrel::LiveMailCount());
    }

    // Returns the full path for add_local_file. The QFile closes as it goes out of scope, which
    // flushes the data, so the caller gets the path of a complete file.
    std::string WriteFile(const QString& name, const QByteArray& data)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return file.fileName().toStdString();
    }

    // Builds a small mail and sends it to the server; -1 or 0.
    int32_t SendTo(SmtpTestServer& server, bool ssl, const QByteArray& account, const QByteArray& password,
                   MAIL_INFO* mail = nullptr)
    {
        // Declared at function scope because the lambda below holds only a pointer: the record
        // must live until Serve has returned. When the caller passes its own mail, this one stays
        // zeroed and is released unused.
        CMailRecord own;
        if (!mail)
        {
            mail = own.get();
            EXPECT_EQ(0, Construct(mail, "Snapshot", "Picture"));
        }
        // Read before the lambda so that only a number is captured. Naming server inside a [=]
        // lambda would capture a copy of the server itself.
        const int port = server.Port();
        // The byte arrays are captured by value, so constData() stays valid while the lambda
        // lives. The mail is captured as a pointer, so an error text written during the send
        // reaches the caller's record.
        return Serve(
            [=]
            {
                return ssl ? send_mail_SSL("127.0.0.1", port, account.constData(), password.constData(), mail)
                           : send_mail("127.0.0.1", port, account.constData(), password.constData(), mail);
            });
    }

    // Removed with its files when the fixture is destroyed, which is after TearDown.
    QTemporaryDir m_dir;
};

TEST_F(PostrelSendTest, EachTransportDeliversSubjectBodyAndAttachmentsIntact)
{
    // Holds each byte value 20 times, 5120 bytes, among them NUL, CR and LF, so a text conversion
    // anywhere on the way would show.
    QByteArray binary;
    for (int i = 0; i < 256 * 20; ++i)
        binary += static_cast<char>(i % 256);
    // The quotes in the name have to survive being put into a quoted header parameter.
    const std::string picture = WriteFile(QStringLiteral("cam \"1\".jpg"), binary);
    // A non-ASCII file name, with content that holds CR LF, a dot and CR LF: sent raw, that
    // sequence would end the SMTP data early.
    const std::string named = WriteFile(QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8.bmp"), "BM\r\n.\r\n");
    // 92 bytes of UTF-8, more than the 75 characters one encoded word may have, so the subject
    // must be split and joined again without breaking a multi-byte character.
    const std::string subject = "Snapshot \xe5\xa4\xa7\xe9\x97\xa8 \xf0\x9f\x93\xb7 " + std::string(60, 's') +
                                " \xc3\xa4\xc3\xb6\xc3\xbc end";
    // Each part is awkward for a mail encoding: a leading dot that SMTP doubles, a line of over
    // 100 characters, an equals sign, which quoted-printable uses as its escape, a space before a
    // line end, and a last line without a break.
    const std::string body = "Picture \xe5\x9b\xbe\xe7\x89\x87\n.a line that starts with a dot\n" +
                             std::string(100, 'x') + " = sign\ntrailing space \nlast";
    // The same body with each lone LF turned into CR LF. Nothing is added after "last".
    const std::string bodyOnTheWire =
        "Picture \xe5\x9b\xbe\xe7\x89\x87\r\n.a line that starts with a dot\r\n" + std::string(100, 'x') +
        " = sign\r\ntrailing space \r\nlast";

    // One way to reach the server. ssl picks send_mail_SSL over send_mail, implicitPort makes the
    // server's port the one where TLS starts at once, and encrypted is the state expected both at
    // login and when the mail is handed over.
    struct Case
    {
        const char* what;
        SmtpScript::Tls tls;
        bool ssl;
        bool implicitPort;
        bool login;
        bool encrypted;
    };
    // The third row uses plain send_mail and still expects encryption: an offered STARTTLS is
    // taken without being asked for. The second expects a login in clear to go through when the
    // server on loopback offers no TLS.
    const Case cases[] = {
        {"plain, no login", SmtpScript::Tls::None, false, false, false, false},
        {"plain login on loopback", SmtpScript::Tls::None, false, false, true, false},
        {"STARTTLS taken when offered", SmtpScript::Tls::StartTls, false, false, true, true},
        {"STARTTLS required by SSL", SmtpScript::Tls::StartTls, true, false, true, true},
        {"TLS from the start", SmtpScript::Tls::Implicit, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpScript script;
        script.tls = c.tls;
        if (c.login)
        {
            script.user = kUser;
            script.password = kPassword;
        }
        SmtpTestServer server(script);
        ASSERT_TRUE(server.Listen());
        // Set in each round, since the setting carries over from the case before. The port is read
        // after Listen, once the server has one.
        Postrel::SetImplicitTlsPort(c.implicitPort ? server.Port() : 465);

        CMailRecord mail;
        ASSERT_EQ(0, Construct(mail.get(), subject, body,
                               MakeParty("Camera desk \xe5\x8f\xb0", "desk@example.com")));
        ASSERT_EQ(0, AddFiles(mail.get(), {picture, named}));
        ASSERT_EQ(0, SendTo(server, c.ssl, c.login ? kUser : "", c.login ? kPassword : "", mail.get()))
            << mail->szError;

        // Exactly one connection means no probe and no retry. It also makes front() below the
        // session that carried the mail.
        ASSERT_EQ(1, server.Connections());
        const SmtpSession& session = server.Sessions().front();
        EXPECT_TRUE(session.delivered);
        EXPECT_EQ(c.encrypted, session.tlsAtMail);
        EXPECT_EQ(c.login, session.loggedIn);
        if (c.login)
        {
            EXPECT_EQ(kPassword, session.loginPassword);
            EXPECT_EQ(c.encrypted, session.tlsAtLogin);
        }
        EXPECT_EQ("<desk@example.com>", session.mailFrom);
        EXPECT_EQ(QList<QByteArray>{"<guard@example.com>"}, session.receivers);

        const ParsedMail parsed = ParseMail(session.message);
        // Compared after decoding, so the test fixes what a reader sees and leaves the choice of
        // encoding to the library.
        EXPECT_EQ(QString::fromStdString(subject), parsed.subject);
        EXPECT_EQ(QByteArray::fromStdString(bodyOnTheWire), parsed.text);
        EXPECT_TRUE(parsed.textType.contains("charset=UTF-8")) << parsed.textType.constData();
        EXPECT_EQ(QString::fromUtf8("Camera desk \xe5\x8f\xb0 <desk@example.com>"),
                  DecodeWords(parsed.header("From")));
        EXPECT_EQ("<guard@example.com>", parsed.header("To"));
        // The value is the "3" that Construct passes to construct_mail.
        EXPECT_EQ("3", parsed.header("X-Priority"));
        EXPECT_FALSE(parsed.header("Date").isEmpty());
        EXPECT_TRUE(parsed.header("Message-ID").endsWith("@example.com>"));
        // Lines stay within what SMTP carries.
        for (const QByteArray& line : session.message.split('\n'))
            EXPECT_LE(line.size(), 999);
        // An assertion rather than an expectation, because the lines below index both entries.
        ASSERT_EQ(2, parsed.attachments.size());
        EXPECT_EQ(QStringLiteral("cam \"1\".jpg"), parsed.attachments[0].name);
        // The content begins with the bytes 0, 1, 2 and is no JPEG, so this type can only come
        // from the file name.
        EXPECT_EQ("image/jpeg", parsed.attachments[0].type);
        EXPECT_EQ(binary, parsed.attachments[0].data);
        EXPECT_EQ(QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8.bmp"), parsed.attachments[1].name);
        EXPECT_EQ("BM\r\n.\r\n", parsed.attachments[1].data);
    }
}

TEST_F(PostrelSendTest, LineBreaksOfTheSubjectInjectNoHeader)
{
    SmtpTestServer server(SmtpScript{});
    ASSERT_TRUE(server.Listen());
    CMailRecord mail;
    // Tries both CR LF and a bare LF as the break before a would-be header.
    ASSERT_EQ(0, Construct(mail.get(), "Alarm\r\nBcc: thief@example.com\nX-Evil: 1", "b"));
    ASSERT_EQ(0, SendTo(server, false, "", "", mail.get()));
    const SmtpSession& session = server.Sessions().front();
    // The envelope is checked as well as the header, as a Bcc taken from the subject would add a
    // receiver here.
    EXPECT_EQ(QList<QByteArray>{"<guard@example.com>"}, session.receivers);
    const ParsedMail parsed = ParseMail(session.message);
    // The breaks are removed, not replaced by spaces: "Alarm", CR LF, "Bcc:" becomes "AlarmBcc:",
    // all within one subject.
    EXPECT_EQ(QStringLiteral("AlarmBcc: thief@example.comX-Evil: 1"), parsed.subject);
    EXPECT_TRUE(parsed.header("Bcc").isEmpty());
    EXPECT_TRUE(parsed.header("X-Evil").isEmpty());
}

TEST_F(PostrelSendTest, FailuresGiveMinusOneAndSendNoPasswordInTheClear)
{
    struct Case
    {
        const char* what;
        SmtpScript script;
        bool ssl;
        bool implicitPort;
    };
    // Gives each script the right user and password, so a case fails by the fault it sets and not
    // by a mismatch of the login.
    auto script = [](SmtpScript::Tls tls, SmtpScript::Start start = SmtpScript::Start::Greet)
    {
        SmtpScript s;
        s.tls = tls;
        s.start = start;
        s.user = kUser;
        s.password = kPassword;
        return s;
    };
    SmtpScript refused = script(SmtpScript::Tls::StartTls);
    refused.refuseLogin = true;
    SmtpScript dropAfterEhlo = script(SmtpScript::Tls::None);
    dropAfterEhlo.dropAfterEhlo = true;
    SmtpScript otherCaStartTls = script(SmtpScript::Tls::StartTls);
    otherCaStartTls.otherCa = true;
    SmtpScript otherCaImplicit = script(SmtpScript::Tls::Implicit);
    otherCaImplicit.otherCa = true;
    // Both ways into TLS are tried with a certificate of another CA. The STARTTLS one goes through
    // plain send_mail, so a failed check there must end the send and not fall back to clear text.
    const Case cases[] = {
        {"535 on login", refused, false, false},
        {"421 greeting", script(SmtpScript::Tls::None, SmtpScript::Start::Refuse421), false, false},
        {"dropped on connect", script(SmtpScript::Tls::None, SmtpScript::Start::Drop), false, false},
        {"dropped after EHLO", dropAfterEhlo, false, false},
        {"SSL asked, no STARTTLS offered", script(SmtpScript::Tls::None), true, false},
        {"STARTTLS certificate from another CA", otherCaStartTls, false, false},
        {"TLS certificate from another CA", otherCaImplicit, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpTestServer server(c.script);
        ASSERT_TRUE(server.Listen());
        Postrel::SetImplicitTlsPort(c.implicitPort ? server.Port() : 465);
        CMailRecord mail;
        ASSERT_EQ(0, Construct(mail.get(), "Snapshot", "Picture"));
        EXPECT_EQ(-1, SendTo(server, c.ssl, kUser, kPassword, mail.get()));
        // The record starts zeroed, so a failure that leaves no message would show as an empty
        // string here.
        EXPECT_NE('\0', mail->szError[0]);
        // No session count is asserted, since a case may end before the server records one; the
        // loop then checks nothing.
        for (const SmtpSession& session : server.Sessions())
        {
            EXPECT_FALSE(session.delivered);
            if (!session.loginPassword.isEmpty())
            {
                // A password may arrive in clear only where the script offers no TLS. A client
                // that logs in ahead of an offered STARTTLS fails here.
                EXPECT_TRUE(session.tlsAtLogin || c.script.tls == SmtpScript::Tls::None);
            }
        }
        // With SSL asked for, nothing of the login reaches a plain connection.
        if (c.ssl && c.script.tls == SmtpScript::Tls::None)
        {
            for (const SmtpSession& session : server.Sessions())
            {
                for (const QByteArray& command : session.commands)
                {
                    // Upper-cased first because SMTP commands are case-insensitive.
                    EXPECT_FALSE(command.toUpper().startsWith("AUTH")) << command.constData();
                }
            }
        }
    }

    // Nothing listens on a port just closed.
    quint16 closedPort = 0;
    {
        // Borrows a port and gives it up at the end of the block, which leaves a number that was
        // valid a moment ago but has no listener.
        SmtpTestServer gone(SmtpScript{});
        ASSERT_TRUE(gone.Listen());
        closedPort = gone.Port();
    }
    CMailRecord mail;
    ASSERT_EQ(0, Construct(mail.get(), "Snapshot", "Picture"));
    // Taken out as a pointer because the [=] lambda could not copy a CMailRecord, whose unique_ptr
    // member makes it move-only at best.
    MAIL_INFO* record = mail.get();
    EXPECT_EQ(-1, Serve([=] { return send_mail("127.0.0.1", closedPort, "", "", record); }));
}

TEST_F(PostrelSendTest, SilentServerFailsWithinTheTimeOut)
{
    SmtpScript script;
    script.start = SmtpScript::Start::Silent;
    SmtpTestServer server(script);
    ASSERT_TRUE(server.Listen());
    Postrel::SetTimeouts(1000, 1500);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(-1, SendTo(server, false, "", ""));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Shows that the send waited instead of failing at once. The bound lies a little under the
    // 1000 set above to leave room for coarse timers.
    EXPECT_GE(elapsed, 900ms);
    EXPECT_LT(elapsed, TimeLimit(5s));
    // The server was reached, and the time-out did not lead to a second attempt.
    EXPECT_EQ(1, server.Connections());
}

TEST_F(PostrelSendTest, TraceAndErrorsHoldNoPassword)
{
    // Guards lines, as the sink may be called on a thread other than the one reading them below.
    std::mutex mtx;
    std::vector<std::string> lines;
    // The sink refers to mtx and lines by reference, so it has to be taken out again before this
    // function returns.
    Postrel::SetTraceSink(
        [&](const std::string& line)
        {
            std::lock_guard lock(mtx);
            lines.push_back(line);
        });
    const QList<QByteArray> secrets = {kPassword, kPassword.toBase64(),
                                       QByteArray("\0" + kUser + "\0" + kPassword).toBase64(),
                                       QByteArray(kUser + "\0" + kUser + "\0" + kPassword).toBase64()};
    for (const QByteArray& mechanism : {QByteArray("PLAIN"), QByteArray("LOGIN")})
    {
        for (const bool refuse : {false, true})
        {
            SCOPED_TRACE(mechanism.constData() + std::string(refuse ? " refused" : " accepted"));
            SmtpScript script;
            script.user = kUser;
            script.password = kPassword;
            // Offers a single mechanism, which leaves the client no choice and gives each one its
            // own round.
            script.mechanisms = {mechanism};
            script.refuseLogin = refuse;
            SmtpTestServer server(script);
            ASSERT_TRUE(server.Listen());
            CMailRecord mail;
            ASSERT_EQ(0, Construct(mail.get(), "Snapshot", "Picture"));
            EXPECT_EQ(refuse ? -1 : 0, SendTo(server, false, kUser, kPassword, mail.get()));
            // Proves that the password really crossed the connection, in the refused rounds too,
            // so its absence from the error and the trace means something.
            EXPECT_EQ(kPassword, server.Sessions().front().loginPassword);
            const std::string error = mail->szError;
            for (const QByteArray& secret : secrets)
                EXPECT_EQ(std::string::npos, error.find(secret.toStdString()));
        }
    }
    // Cleared before the lock is taken, since a sink call still running needs that lock to finish.
    Postrel::SetTraceSink(nullptr);
    std::lock_guard lock(mtx);
    bool sawLogin = false;
    for (const std::string& line : lines)
    {
        sawLogin = sawLogin || line.find("AUTH") != std::string::npos;
        for (const QByteArray& secret : secrets)
            EXPECT_EQ(std::string::npos, line.find(secret.toStdString())) << line;
    }
    // Without this, an empty trace would pass the search for secrets.
    EXPECT_TRUE(sawLogin);
}

} // namespace
