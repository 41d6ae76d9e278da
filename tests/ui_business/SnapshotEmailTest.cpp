// The snapshot mail as the operator sees it: the notice of each outcome, the event list, the
// operation-log row, and a GUI thread that keeps running while the mail goes out.
#include "BusinessRelated/SnapshotEmail.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "Mail/CMailSender.h"
#include "NoticeWatch.h"
#include "OperationRows.h"
#include "mail/MailTestFixture.h"
#include "support/MailParse.h"
#include "support/SmtpTestServer.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <postrel/PostrelControl.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

// Drives g_SendSnapshotEmail against a scripted SMTP server run by the test, then reads what the
// operator is left with from three places: the text shown by the notice, the rows m_watch holds,
// and the operation log. The send runs apart from this thread and its notice arrives through the
// event loop, so a test first calls Finish or qWaitFor and checks afterwards. The watch is emptied
// on both sides of a test so that no notice leaks from one into the next.
class SnapshotEmail : public CMailFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp leaves just that function; this wrapper makes the
        // failure end the derived SetUp too.
        ASSERT_NO_FATAL_FAILURE(CMailFixture::SetUp());
        m_watch.Clear();
    }
    void TearDown() override
    {
        m_watch.Clear();
        // The log manager is a singleton and would outlive the test, so it is released before the
        // base fixture takes down what it set up.
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        CMailFixture::TearDown();
    }

    QString Picture(const QString& name) { return QString::fromStdString(CMailFixture::Picture(name)); }

    // Waits for the worker while this thread serves SMTP, then for the notice it posted.
    static void Finish(QFuture<void> done)
    {
        // qWaitFor keeps the event loop turning, which the server needs because it answers from
        // this same thread. Blocking on the future instead would stall the server and the send
        // against each other until a time-out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, TimeLimit(40000)));
        // The future can be finished while the notice is still queued for this thread; one more
        // pass delivers it.
        QCoreApplication::processEvents();
    }

    // The mail rows of the operation log.
    static std::vector<OperationRow> OperationRows()
    {
        std::vector<OperationRow> rows = ReadOperationRows();
        // Rows of other types are dropped, so the counts in the tests hold whatever else gets
        // logged.
        std::erase_if(rows, [](const OperationRow& row) { return row.iType != 1600 && row.iType != 1601; });
        return rows;
    }

    static int CurrentUser()
    {
        USER_DATA user;
        // Without a current user the result is -2, which differs from the -1 that fills unused
        // columns, so a row without a user cannot match by accident.
        return Users().GetCurrentUser(user) ? user.LSH : -2;
    }

    CNoticeWatch m_watch;
};

TEST_F(SnapshotEmail, SentShowsAPopUpOnlyAndLogs1600)
{
    SmtpTestServer server(m_script);
    ASSERT_TRUE(server.Listen());
    ASSERT_NO_FATAL_FAILURE(Configure(server));
    QWidget page;
    // The second picture has a non-ASCII name, so the check on attachments[1] also proves that the
    // name survives the mail's encoding.
    Finish(g_SendSnapshotEmail(QStringLiteral("Snapshot"), QStringLiteral("Picture"),
                               {Picture("a.jpg"), Picture(QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8.jpg"))},
                               &page));

    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CNoticeWatch::Shown() == QStringLiteral("Email send successful."); }, TimeLimit(5000)));
    // Success leaves the event list empty, whereas the failure test below expects one row there.
    EXPECT_TRUE(m_watch.Rows().isEmpty());
    // This has to be fatal: Sessions().front() needs at least one session.
    ASSERT_EQ(1, server.Connections());
    const ParsedMail mail = ParseMail(server.Sessions().front().message);
    EXPECT_EQ(QStringLiteral("Snapshot"), mail.subject);
    ASSERT_EQ(2, mail.attachments.size());
    EXPECT_EQ(QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8.jpg"), mail.attachments[1].name);

    const std::vector<OperationRow> rows = OperationRows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(1600, rows[0].iType);
    EXPECT_EQ("Email send success", rows[0].strContent);
    // A mail row belongs to no device, group or stream, so those columns hold -1; the snapshot and
    // clip columns hold 0 and their file columns -1.
    EXPECT_EQ(-1, rows[0].iDevice);
    EXPECT_EQ(-1, rows[0].iGroup);
    EXPECT_EQ(-1, rows[0].iStream);
    EXPECT_EQ(CurrentUser(), rows[0].iUser);
    EXPECT_EQ(0, rows[0].iSnapshot);
    EXPECT_EQ(-1, rows[0].iSnapshotFile);
    EXPECT_EQ(0, rows[0].iClip);
    EXPECT_EQ(-1, rows[0].iClipFile);
}

TEST_F(SnapshotEmail, EachFailedStepIsNoticedEnteredAndLogged1601)
{
    SmtpScript refused = m_script;
    refused.refuseLogin = true;
    SmtpScript greeting421 = m_script;
    greeting421.start = SmtpScript::Start::Refuse421;
    std::string longFrom(100, 'b');
    // The last 12 of the 100 characters are replaced by the 12 of the domain part (88 + 12 = 100),
    // so the address keeps its length and is still well formed.
    longFrom.replace(88, 12, "@example.com");
    struct Case
    {
        const char* what;
        SmtpScript script;
        // Points into longFrom for the first case, so that string must stay alive and unchanged as
        // long as the table is used.
        const char* from;
        bool missingFile;
        const char* text;
    };
    // Two cases fail on the mail's own content and two on the server's answer. The full stop in
    // the text for 421 matters: the 535 text goes on with a colon after "failed", so a search for
    // one cannot match the other.
    const Case cases[] = {
        {"sender of 100 characters", m_script, longFrom.c_str(), false, "Construct mail failed."},
        {"missing picture", m_script, "desk@example.com", true, "Add accessories failed."},
        {"535", refused, "desk@example.com", false,
         "Send email failed: the SMTP server refused the user name or password."},
        {"421", greeting421, "desk@example.com", false, "Send email failed."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this the notice and row of the previous case could satisfy the checks of this
        // one.
        m_watch.Clear();
        // A new server for each case, so Configure has to point the mail settings at it again
        // before sending.
        SmtpTestServer server(c.script);
        ASSERT_TRUE(server.Listen());
        ASSERT_NO_FATAL_FAILURE(Configure(server, c.from));
        const QString picture = c.missingFile ? m_dir.filePath(QStringLiteral("gone.jpg")) : Picture("a.jpg");
        Finish(
            g_SendSnapshotEmail(QStringLiteral("Snapshot"), QStringLiteral("Picture"), {picture}, nullptr));

        EXPECT_TRUE(QTest::qWaitFor([&] { return CNoticeWatch::Shown().contains(QLatin1String(c.text)); },
                                    TimeLimit(5000)))
            << CNoticeWatch::Shown().toStdString();
        const QStringList rows = m_watch.Rows();
        ASSERT_EQ(1, rows.size());
        EXPECT_TRUE(rows[0].contains(QLatin1String(c.text))) << rows[0].toStdString();
        // A case that never reaches the server has no sessions and passes this loop as well; what
        // counts is that no message was delivered.
        for (const SmtpSession& session : server.Sessions())
            EXPECT_FALSE(session.delivered);
    }
    // The log is not cleared between the cases, so it is read once at the end and must hold one
    // row per case, four in all.
    const std::vector<OperationRow> rows = OperationRows();
    ASSERT_EQ(std::size(cases), rows.size());
    for (const OperationRow& row : rows)
    {
        EXPECT_EQ(1601, row.iType);
        EXPECT_EQ("Email send failed", row.strContent);
        EXPECT_EQ(-1, row.iStream);
    }
}

TEST_F(SnapshotEmail, WithoutRight200OnlyTheNotice)
{
    SmtpTestServer server(m_script);
    ASSERT_TRUE(server.Listen());
    ASSERT_NO_FATAL_FAILURE(Configure(server));
    ASSERT_NO_FATAL_FAILURE(SignInWithoutMailRight());

    QFuture<void> done = g_SendSnapshotEmail(QStringLiteral("Snapshot"), QStringLiteral("Picture"),
                                             {Picture("a.jpg")}, nullptr);
    // Checked without running the event loop first: the refusal happens inside the call, and the
    // future comes back already finished.
    EXPECT_TRUE(done.isFinished());
    EXPECT_TRUE(QTest::qWaitFor([] { return CNoticeWatch::Shown() == QStringLiteral("No email privilege."); },
                                TimeLimit(5000)));
    // A single look could come too early, so the absence of a connection is watched for 100 ms.
    EXPECT_TRUE(StaysFalseFor([&server] { return server.Connections() != 0; }, 100));
    EXPECT_TRUE(OperationRows().empty());

    // The module refuses by itself too.
    CMailSender sender;
    // Calling the sender directly goes round g_SendSnapshotEmail, so this refusal must come from
    // the sender's own check of the right.
    EXPECT_EQ(MAIL_REFUSED, sender.SendSnapshotMail("Snapshot", "Picture", {}));
    EXPECT_EQ(MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NO_USER_RIGHT),
              sender.GetErrorCode());
    EXPECT_EQ(0, server.Connections());
}

TEST_F(SnapshotEmail, TheGuiThreadRunsWhileTheServerIsSilentAndAGoneParentIsNoFault)
{
    SmtpScript silent = m_script;
    silent.start = SmtpScript::Start::Silent;
    SmtpTestServer server(silent);
    ASSERT_TRUE(server.Listen());
    ASSERT_NO_FATAL_FAILURE(Configure(server));
    // Shortened so that the send to the silent server gives up soon; set before the send starts,
    // since the time-out is what ends it.
    Postrel::SetTimeouts(1000, 1500);

    // A raw pointer because the page is deleted by hand in the middle of the send.
    auto* pPage = new QWidget;
    QElapsedTimer timer;
    timer.start();
    QFuture<void> done =
        g_SendSnapshotEmail(QStringLiteral("Snapshot"), QStringLiteral("Picture"), {Picture("a.jpg")}, pPage);
    EXPECT_LT(timer.elapsed(), TimeLimit(500));
    // Proves that the send is still running, otherwise deleting the page next would not test a
    // parent that vanishes under it.
    EXPECT_FALSE(done.isFinished());
    delete pPage;
    // The GUI thread goes on: the silent server takes its connection meanwhile.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.Connections() == 1; }, TimeLimit(5000)));
    Finish(done);
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CNoticeWatch::Shown().contains(QLatin1String("did not answer in time.")); },
        TimeLimit(5000)));
    // A send that runs into the time-out still leaves exactly one row in the log.
    EXPECT_EQ(1u, OperationRows().size());
}

// The server took the message and never answered: the operator learns the outcome is not known, so
// that the mail is not sent twice.
TEST_F(SnapshotEmail, AMessageWithoutItsAnswerIsNotKnownRatherThanFailed)
{
    SmtpScript mute = m_script;
    // With -1 the server takes the message but never sends the reply to it.
    mute.dataReplyDelayMs = -1;
    SmtpTestServer server(mute);
    ASSERT_TRUE(server.Listen());
    ASSERT_NO_FATAL_FAILURE(Configure(server));
    Postrel::SetReplyTimeouts(500, 1000);
    Finish(g_SendSnapshotEmail(QStringLiteral("Snapshot"), QStringLiteral("Picture"), {Picture("a.jpg")},
                               nullptr));
    // Compared as a whole, so a plain failure text cannot pass for the unknown outcome.
    EXPECT_TRUE(QTest::qWaitFor([] { return CNoticeWatch::Shown() == MailNotKnownText(); }, TimeLimit(5000)))
        << CNoticeWatch::Shown().toStdString();
    EXPECT_TRUE(CNoticeWatch::Shown().contains(
        QLatin1String("not known (the server did not answer after the message)")));
    ASSERT_EQ(1, server.Connections());
    // The message did arrive although the client got no reply, which is why reporting a failure
    // would be wrong here.
    EXPECT_TRUE(server.Sessions().front().delivered);
}

} // namespace
