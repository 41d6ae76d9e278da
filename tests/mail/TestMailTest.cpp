// The options page's test mail: the account as shown, the stored password only when asked for, the
// checks made before any connection, and what the server receives.
#include "Mail/CMailSender.h"
#include "MailTestFixture.h"
#include "support/MailParse.h"
#include "support/SmtpTestServer.h"

#include <postrel/PostrelControl.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace Vexmira;

namespace
{

// A valid address of exactly 254 bytes: a 64-byte local part and labels of at most 63.
std::string LongestAddress()
{
    // The total is 64 + 1 + 63 + 1 + 63 + 1 + 56 + 5 = 254 bytes. Each part also stays within its
    // own limit, so one byte more breaks nothing but the total length.
    return std::string(64, 'l') + "@" + std::string(63, 'd') + "." + std::string(63, 'd') + "." +
           std::string(56, 'd') + ".test";
}

// Shown() builds the account as the page would show it and SendTest() sends it. A test changes the
// account between the two calls, so each case states only what differs from a plain, valid
// account.
class TestMailSender : public CMailFixture
{
protected:
    // The server must already be listening, because its port is copied here. User name, password
    // and TLS flag stay at the defaults of MailAccount until a test sets them.
    MailAccount Shown(const SmtpTestServer& server) const
    {
        MailAccount account;
        account.server = "127.0.0.1";
        account.port = server.Port();
        account.from = "desk@example.com";
        account.to = "guard@example.com";
        return account;
    }

    // Returns the result code of SendTestMail(), passed through by Serve(). The sender comes from
    // the caller so that its GetErrorCode() can still be read after the call.
    int SendTest(const MailAccount& account, bool bStoredPassword, CMailSender& sender,
                 const std::string& subject = "Email Test")
    {
        return SmtpTestServer::Serve(
            [&] {
                return sender.SendTestMail(account, bStoredPassword, subject, "Email test send successful.");
            });
    }
};

TEST_F(TestMailSender, SendsTheShownAccountOverEachTransport)
{
    // What is stored differs from what is shown: the test uses the shown values only.
    ASSERT_TRUE(Email().SetSMTPAddr("stored.example.com"));
    // The stored sender and receiver stay different from the shown ones in every case below, even
    // where the stored password is used. They are therefore no part of the match that releases the
    // password.
    ASSERT_TRUE(Email().SetEmailFrom("stored@example.com"));
    ASSERT_TRUE(Email().SetEmailTo("stored-to@example.com"));
    ASSERT_TRUE(Email().SetSMTPPwd(kPassword));
    // Saving here leaves nothing pending, so the IsModified() check at the end can only be tripped
    // by what happens after this point.
    Email().Save();
    struct Case
    {
        const char* what;
        SmtpScript::Tls tls;
        bool ssl;
        const char* userName;
        bool storedPassword;
        const char* typedPassword;
        QByteArray loginUser; // empty: no AUTH expected
        QByteArray loginPassword;
    };
    // With no user name the login falls back to the sender's address, as the third case expects.
    // That case also leaves the ssl flag off and still expects TLS, since the server script offers
    // STARTTLS.
    const Case cases[] = {
        {"plain, no password: no AUTH", SmtpScript::Tls::None, false, "", false, "", "", ""},
        {"STARTTLS, AUTH as the user name with the stored password", SmtpScript::Tls::StartTls, true, "desk",
         true, "", "desk", kPassword},
        {"STARTTLS, AUTH as the sender with a typed password", SmtpScript::Tls::StartTls, false, "", false,
         "typed", "desk@example.com", "typed"},
        {"implicit TLS with the test CA", SmtpScript::Tls::Implicit, true, "desk", true, "", "desk",
         kPassword},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpScript script;
        script.tls = c.tls;
        script.user = c.loginUser;
        script.password = c.loginPassword;
        SmtpTestServer server(script);
        ASSERT_TRUE(server.Listen());
        // The second and fourth cases show the same ssl flag. What makes the fourth one start with
        // TLS at once is the port, so the port of this server has to be registered before sending.
        if (c.tls == SmtpScript::Tls::Implicit)
            Postrel::SetImplicitTlsPort(server.Port());
        MailAccount account = Shown(server);
        account.ssl = c.ssl;
        account.userName = c.userName;
        account.password = c.typedPassword;
        if (c.storedPassword)
        {
            // The stored password goes only with the stored account.
            ASSERT_TRUE(Email().SetSMTPAddr(account.server));
            // The port has to be stored again in each such case, since every case creates its own
            // server and the match covers the port.
            Email().SetSMTPPort(account.port);
            ASSERT_TRUE(Email().SetSMTPUserName(account.userName));
            Email().SetSSL(account.ssl);
            Email().Save();
        }
        CMailSender sender;
        EXPECT_EQ(MAIL_SENT, SendTest(account, c.storedPassword, sender));
        EXPECT_EQ(0u, sender.GetErrorCode());
        // This must be an ASSERT: front() below needs at least one session. A count of exactly one
        // also shows that no second connection was made.
        ASSERT_EQ(1, server.Connections());
        const SmtpSession& session = server.Sessions().front();
        EXPECT_TRUE(session.delivered);
        // An empty loginUser in the case stands for "no AUTH", so the expected flag is derived
        // from it instead of being a column of its own.
        EXPECT_EQ(!c.loginUser.isEmpty(), session.loggedIn);
        EXPECT_EQ(c.loginUser, session.loginUser);
        EXPECT_EQ(c.loginPassword, session.loginPassword);
        EXPECT_EQ(c.tls != SmtpScript::Tls::None, session.tlsAtMail);
        EXPECT_EQ("<desk@example.com>", session.mailFrom);
        EXPECT_EQ(QList<QByteArray>{"<guard@example.com>"}, session.receivers);
        // The port is set without any object, so it outlives the case. It goes back to 465 before
        // the next server is created.
        Postrel::SetImplicitTlsPort(465);
    }
    // Nothing of the test was stored.
    EXPECT_FALSE(Email().IsModified());
    EXPECT_STREQ("stored@example.com", Email().GetData().EmailFrom);
    // The third case sent the typed password "typed"; the stored one must still be the value from
    // the start of the test.
    EXPECT_STREQ(kPassword, Email().GetData().SMTPPwd);
}

// The stored password goes with the stored account only: a shown account that differs in server,
// port, login or TLS gets nothing (no connection, no AUTH), even a plain listener on loopback.
TEST_F(TestMailSender, TheStoredPasswordStaysWithTheStoredAccount)
{
    struct Case
    {
        const char* what;
        // Applied to the shown account after the matching one has been saved, so each case differs
        // from the stored account in just the one field it names.
        std::function<void(MailAccount&)> change;
        bool sent;
    };
    const Case cases[] = {
        {"the stored account itself, a loopback server", [](MailAccount&) {}, true},
        {"another server", [](MailAccount& a) { a.server = "localhost"; }, false},
        {"another port", [](MailAccount& a) { ++a.port; }, false},
        {"another user", [](MailAccount& a) { a.userName = "other"; }, false},
        {"TLS switched", [](MailAccount& a) { a.ssl = true; }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpScript script;
        // The script demands this login, so the one case that is sent can only succeed if the
        // stored password really reached the server.
        script.user = "desk";
        script.password = kPassword;
        SmtpTestServer server(script);
        ASSERT_TRUE(server.Listen());
        MailAccount account = Shown(server);
        account.userName = "desk";
        // All four matched fields and the password are stored afresh in each round. The port
        // changes with every server, and no case may depend on what an earlier one left behind.
        ASSERT_TRUE(Email().SetSMTPAddr("127.0.0.1"));
        Email().SetSMTPPort(account.port);
        ASSERT_TRUE(Email().SetSMTPUserName("desk"));
        Email().SetSSL(false);
        ASSERT_TRUE(Email().SetSMTPPwd(kPassword));
        Email().Save();
        c.change(account);
        CMailSender sender;
        EXPECT_EQ(c.sent ? MAIL_SENT : MAIL_PASSWORD_NEEDED, SendTest(account, true, sender));
        EXPECT_EQ(c.sent ? 1 : 0, server.Connections());
        // A refused case has no session and skips this loop. Should a connection be made after
        // all, the loop also tells whether the password went out with it.
        for (const SmtpSession& session : server.Sessions())
            EXPECT_EQ(c.sent ? QByteArray(kPassword) : QByteArray(), session.loginPassword);
    }
    // The stored server remote, the shown one a plain listener on loopback.
    SmtpTestServer server(SmtpScript{});
    ASSERT_TRUE(server.Listen());
    // User name, TLS flag and password are still those saved in the last round of the loop.
    // Replacing the server name alone is enough to make the stored account a remote one.
    ASSERT_TRUE(Email().SetSMTPAddr("mail.example.com"));
    Email().Save();
    MailAccount account = Shown(server);
    account.userName = "desk";
    CMailSender sender;
    EXPECT_EQ(MAIL_PASSWORD_NEEDED, SendTest(account, true, sender));
    EXPECT_EQ(0, server.Connections());
}

TEST_F(TestMailSender, SubjectIsAUtf8WordAndTheBodyQuotedPrintable)
{
    SmtpTestServer server(SmtpScript{});
    ASSERT_TRUE(server.Listen());
    CMailSender sender;
    const std::string subject = "E-Mail-Test \xc3\xbc\xe6\xb5\x8b\xe8\xaf\x95"; // "ü测试"
    const MailAccount account = Shown(server);
    // SendTest() has a fixed ASCII body, so the sender is called directly here to pass a body with
    // non-ASCII letters.
    ASSERT_EQ(MAIL_SENT, SmtpTestServer::Serve(
                             [&]
                             {
                                 // The body literal is split before its last letter because a hex
                                 // escape takes in all hex digits that follow: "\x9fe" would be
                                 // read as one escape. The expected text below is split for the
                                 // same reason.
                                 return sender.SendTestMail(account, false, subject,
                                                            "Gr\xc3\xbc\xc3\x9f"
                                                            "e");
                             }));
    ASSERT_EQ(1, server.Connections());
    const ParsedMail mail = ParseMail(server.Sessions().front().message);
    const QByteArray rawSubject = mail.header("Subject");
    // The raw header is checked for the encoded form and the parsed subject for its value. Either
    // check alone would miss a subject sent as bare UTF-8 or one encoded wrongly.
    EXPECT_TRUE(rawSubject.startsWith("=?UTF-8?")) << rawSubject.constData();
    EXPECT_EQ(QString::fromStdString(subject), mail.subject);
    EXPECT_TRUE(mail.textType.contains("charset=UTF-8")) << mail.textType.constData();
    EXPECT_EQ("Gr\xc3\xbc\xc3\x9f"
              "e",
              mail.text);
    EXPECT_TRUE(server.Sessions().front().message.contains("quoted-printable"));
}

TEST_F(TestMailSender, BadAccountsAreRefusedBeforeConnecting)
{
    struct Case
    {
        const char* what;
        std::string from;
        std::string to;
    };
    // A line break in an address would end the SMTP command and begin another, as the first case
    // tries with RCPT TO. The 64-byte sender is 52 letters plus the 12 bytes of "@example.com",
    // one byte over what the library carries.
    const Case cases[] = {
        {"CR/LF in the receiver", "desk@example.com", "guard@example.com\r\nRCPT TO:<x@example.com>"},
        {"LF in the sender", "desk@example.com\nX", "guard@example.com"},
        {"display form", "Desk <desk@example.com>", "guard@example.com"},
        {"empty receiver", "desk@example.com", ""},
        // Valid, but the mail library carries at most 63 bytes: refused whole, never cut.
        {"sender of 64 bytes", std::string(52, 'a') + "@example.com", "guard@example.com"},
        {"receiver of 254 bytes", "desk@example.com", LongestAddress()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmtpTestServer server(SmtpScript{});
        // The server does listen, so the zero connections checked below come from the refusal and
        // not from an unreachable port.
        ASSERT_TRUE(server.Listen());
        MailAccount account = Shown(server);
        account.from = c.from;
        account.to = c.to;
        CMailSender sender;
        EXPECT_EQ(MAIL_CONSTRUCT_FAILED, SendTest(account, false, sender));
        EXPECT_EQ(MakeErrorCode64(ERR_MODULE_EMAIL, ERR_SOURCE_SELF, MAIL_CONSTRUCT_FAILED),
                  sender.GetErrorCode());
        EXPECT_EQ(0, server.Connections());
    }
}

TEST_F(TestMailSender, FailuresAndRefusals)
{
    SmtpScript refused;
    refused.user = "desk@example.com";
    refused.password = "pw";
    refused.refuseLogin = true;
    refused.tls = SmtpScript::Tls::StartTls;
    // The copy keeps the login and STARTTLS of the first script. Only the certificate differs, so
    // the expected TLS failure cannot come from a refused login.
    SmtpScript otherCa = refused;
    otherCa.refuseLogin = false;
    otherCa.otherCa = true;
    SmtpScript dropped;
    dropped.dropAfterEhlo = true;
    struct Case
    {
        const char* what;
        SmtpScript script;
        bool bListening;
        int iResult;
    };
    // Each failure names its cause where the library tells it.
    const Case cases[] = {
        {"535", refused, true, MAIL_LOGIN_REFUSED},
        {"a certificate of another authority", otherCa, true, MAIL_TLS_FAILED},
        {"nobody listening", refused, false, MAIL_CONNECTION_REFUSED},
        {"dropped after EHLO", dropped, true, MAIL_SEND_FAILED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Held in an optional so that one case can destroy it early. Shown() has to read the port
        // before that, which leaves the account pointing at a port where nobody listens any more.
        std::optional<SmtpTestServer> server(std::in_place, c.script);
        ASSERT_TRUE(server->Listen());
        MailAccount account = Shown(*server);
        account.password = "wrong";
        if (!c.bListening)
            server.reset();
        CMailSender sender;
        EXPECT_EQ(c.iResult, SendTest(account, false, sender));
        EXPECT_EQ(MakeErrorCode64(ERR_MODULE_EMAIL, ERR_SOURCE_SELF, static_cast<uint32_t>(c.iResult)),
                  sender.GetErrorCode());
    }
    // The library's reasons for the causes not staged above.
    EXPECT_EQ(MAIL_HOST_NOT_FOUND,
              CMailSender::SendFailure("Couldn't resolve host name: Could not resolve host: "
                                       "smtp.example.invalid"));
    EXPECT_EQ(MAIL_TIMED_OUT,
              CMailSender::SendFailure("Timeout was reached: Connection timed out after 10001 "
                                       "milliseconds"));
    // A reason that matches no known cause gives the general code, the same one the dropped
    // connection above gets.
    EXPECT_EQ(MAIL_SEND_FAILED, CMailSender::SendFailure("Weird server reply"));

    SmtpTestServer server(refused);
    ASSERT_TRUE(server.Listen());
    MailAccount account = Shown(server);

    // Without right 200 nothing connects.
    ASSERT_NE(nullptr, Users().AddUser("oper", "pw", 2));
    // The login changes the current user for everything that follows, so this part comes after the
    // sends that need the right.
    ASSERT_TRUE(Users().Login("oper", "pw"));
    CMailSender refusedSender;
    // The stored password is asked for, though this test stored no such account. The result is
    // still MAIL_REFUSED and not MAIL_PASSWORD_NEEDED, so the user right is checked first.
    EXPECT_EQ(MAIL_REFUSED, SendTest(account, true, refusedSender));
    // The code names the resource module, not the mail module as for the failures above, so a
    // caller can tell a missing right from a mail problem.
    EXPECT_EQ(MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NO_USER_RIGHT),
              refusedSender.GetErrorCode());
    EXPECT_EQ(0, server.Connections());
}

TEST(MailAddress, PlainAddrSpecsOfAtMost254Bytes)
{
    const std::string longest = LongestAddress();
    ASSERT_EQ(254u, longest.size());
    struct Case
    {
        std::string address;
        bool valid;
    };
    // Appending "t" gives 255 bytes while the last label is still short, so only the total is at
    // fault. The address with a zero byte is given its length of 5, as the literal would otherwise
    // end after "a".
    const Case cases[] = {
        {"a@b", true},
        {"first.last@example.com", true},
        {"x+tag!#$%&'*/=?^_`{|}~-@sub.example-site.org", true},
        {longest, true},
        {longest + "t", false},
        {std::string(65, 'l') + "@example.com", false},
        {"a@" + std::string(64, 'd') + ".com", false},
        {"", false},
        {"@example.com", false},
        {"a@", false},
        {"a@b@c", false},
        {".a@b", false},
        {"a.@b", false},
        {"a..b@c", false},
        {"a@b..c", false},
        {"a@-b.com", false},
        {"a@b-.com", false},
        {"a b@c", false},
        {"a@b\r\n", false},
        {std::string("a\0b@c", 5), false},
        {"a@b\x7f", false},
        {"\"quoted\"@example.com", false},
        {"Desk <a@b>", false},
        {"\xc3\xbc@example.com", false},
        {"a@[127.0.0.1]", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, CMailSender::IsValidAddress(c.address)) << c.address;
}

} // namespace
