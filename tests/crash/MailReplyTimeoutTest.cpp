// A server that answers the message's end late, with the limits scaled down from minutes to
// fractions of seconds: a late answer within the limit is a sent mail, none at all is "not known"
// (the server took the message), a silent greeting is a failure; each returns by its limit.
#include "postrel/PostrelTestSupport.h"
#include "support/SmtpTestServer.h"

#include <postrel/PostrelControl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace
{

using namespace std::chrono_literals;

class MailReplyTimeoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Postrel::ResetControl();
        // A reply may take 0.4 s, the one after the message 2 s (whole seconds for that one), 6 s in all.
        Postrel::SetTimeouts(1000, 6000);
        Postrel::SetReplyTimeouts(400, 2000);
    }
    void TearDown() override { Postrel::ResetControl(); }
};

TEST_F(MailReplyTimeoutTest, TheOutcomeFollowsTheReplyToTheMessage)
{
    struct Case
    {
        const char* name;
        SmtpScript::Start start;
        int delayMs;
        int32_t result;
        bool taken; // the server has the message
        std::chrono::milliseconds within;
    };
    const Case cases[] = {
        {"answered later than any other reply may take: sent", SmtpScript::Start::Greet, 1200, 0, true,
         3000ms},
        {"never answered: not known, at the limit", SmtpScript::Start::Greet, -1, MAIL_SEND_NOT_KNOWN, true,
         4000ms},
        {"no greeting: failed, well before the limit after the message", SmtpScript::Start::Silent, 0, -1,
         false, 1500ms},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SmtpScript script;
        script.start = c.start;
        script.dataReplyDelayMs = c.delayMs;
        SmtpTestServer server(script);
        ASSERT_TRUE(server.Listen());
        CMailRecord mail;
        ASSERT_EQ(0, Construct(mail.get(), "Snapshot", "Picture"));
        MAIL_INFO* record = mail.get();
        const int port = server.Port();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(c.result,
                  SmtpTestServer::Serve([=] { return send_mail("127.0.0.1", port, "", "", record); }));
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.within);
        ASSERT_EQ(1, server.Connections());
        EXPECT_EQ(c.taken, server.Sessions()[0].delivered);
        if (c.result == MAIL_SEND_NOT_KNOWN)
            EXPECT_STREQ("not known (the server did not answer after the message)", record->szError);
        else if (c.result == -1) // the reason the callers read as a time-out
            EXPECT_EQ(0, std::string(record->szError).rfind("Timeout was reached", 0)) << record->szError;
    }
}

// Each line of a long non-ASCII subject fits 76 characters, and EHLO names this host fully or by
// the address literal the server sees.
TEST_F(MailReplyTimeoutTest, SubjectLinesAndEhloNameFollowTheRules)
{
    SmtpTestServer server(SmtpScript{});
    ASSERT_TRUE(server.Listen());
    CMailRecord mail;
    std::string subject;
    for (int i = 0; i < 40; ++i)
        subject += "\xe6\x91\x84\xe5\x83\x8f"; // two CJK characters
    ASSERT_EQ(0, Construct(mail.get(), subject, "Picture"));
    MAIL_INFO* record = mail.get();
    const int port = server.Port();
    ASSERT_EQ(0, SmtpTestServer::Serve([=] { return send_mail("127.0.0.1", port, "", "", record); }));
    ASSERT_EQ(1, server.Connections());
    const SmtpSession& session = server.Sessions()[0];
    const QByteArray ehlo = session.commands.value(0);
    ASSERT_TRUE(ehlo.startsWith("EHLO ")) << ehlo.constData();
    const QByteArray name = ehlo.mid(5);
    EXPECT_TRUE(name == "[127.0.0.1]" || (name.contains('.') && !name.startsWith('['))) << name.constData();
    const QByteArray head = session.message.left(session.message.indexOf("\r\n\r\n"));
    bool inSubject = false;
    int subjectLines = 0;
    for (const QByteArray& line : head.split('\n'))
    {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        inSubject = text.startsWith("Subject: ") || (inSubject && text.startsWith(' '));
        if (!inSubject)
            continue;
        ++subjectLines;
        EXPECT_LE(text.size(), 76) << text.constData();
    }
    EXPECT_GT(subjectLines, 2);
}

} // namespace
