// Building a mail in a record: what is refused, and that a refusal keeps what the record held.
#include "PostrelTestSupport.h"

#include <postrel/PostrelControl.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace
{

// Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of its
// statement, so the data has been flushed before the path is handed out.
std::string WriteFile(const QTemporaryDir& dir, const std::string& name, const std::string& data)
{
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << data;
    return path;
}

// Each row of the table has one thing wrong and is otherwise acceptable, so a refusal can be
// traced to that one point. Addresses are tried on the sender's or the receiver's side, and the
// last rows vary the counts, the charset and the priority.
TEST(PostrelBuildTest, RecordsAreRefusedWithTheirReasonAndHoldNoMail)
{
    const std::string full64(64, 'a');
    struct Case
    {
        const char* what;
        MAIL_PARTY sender;
        MAIL_PARTY receiver;
        int receivers;
        const char* charset;
        const char* priority;
        int senders;
    };
    const MAIL_PARTY good = MakeParty("Desk", "desk@example.com");
    MAIL_PARTY unterminated = good;
    // Fills all 64 bytes of the field, so no terminator is left. The code that reads the address
    // must stop at the field's width and not search on for a zero byte.
    std::memcpy(unterminated.szAddress, full64.data(), 64);
    MAIL_PARTY controlName = good;
    // In a mail header a line break ends the field, so the rest of this name would become a Bcc
    // line of its own.
    std::strcpy(controlName.szName, "Desk\r\nBcc: x@example.com");
    MAIL_PARTY otherMailbox = good;
    // szMailbox is separate from szAddress and is checked on its own: the address stays valid
    // here, so the refusal can come from the mailbox alone.
    std::strcpy(otherMailbox.szMailbox, "desk@@example.com");
    const Case cases[] = {
        {"address with a line break", MakeParty("", "a@example.com\r\nBcc: x@example.com"), good, 1, "UTF-8",
         "3", 1},
        {"display form", MakeParty("", "Desk <desk@example.com>"), good, 1, "UTF-8", "3", 1},
        {"two at signs", good, MakeParty("", "a@@example.com"), 1, "UTF-8", "3", 1},
        {"no domain", good, MakeParty("", "guard@"), 1, "UTF-8", "3", 1},
        {"no local part", good, MakeParty("", "@example.com"), 1, "UTF-8", "3", 1},
        {"double dot", good, MakeParty("", "a..b@example.com"), 1, "UTF-8", "3", 1},
        {"quoted local part", good, MakeParty("", "\"a b\"@example.com"), 1, "UTF-8", "3", 1},
        {"space", good, MakeParty("", "a b@example.com"), 1, "UTF-8", "3", 1},
        {"empty address", good, MakeParty("", ""), 1, "UTF-8", "3", 1},
        {"non-ASCII domain", good, MakeParty("", "a@\xe4\xbe\x8b.com"), 1, "UTF-8", "3", 1},
        {"field without terminator", unterminated, good, 1, "UTF-8", "3", 1},
        {"control character in a name", controlName, good, 1, "UTF-8", "3", 1},
        {"bad envelope address", otherMailbox, good, 1, "UTF-8", "3", 1},
        {"no receiver", good, good, 0, "UTF-8", "3", 1},
        {"four receivers", good, good, 4, "UTF-8", "3", 1},
        {"other charset", good, good, 1, "gb2312", "3", 1},
        {"no charset", good, good, 1, nullptr, "3", 1},
        {"priority out of range", good, good, 1, "UTF-8", "7", 1},
        {"two senders", good, good, 1, "UTF-8", "3", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CMailRecord mail;
        // Four copies let the row with four receivers point at real entries. The count passed
        // along decides how many of them are used, from 0 to 4.
        const MAIL_PARTY receivers[4] = {c.receiver, c.receiver, c.receiver, c.receiver};
        EXPECT_EQ(-1, construct_mail(mail.get(), &c.sender, receivers, c.receivers, "s", c.priority, "b",
                                     c.charset, c.senders));
        // A refusal leaves token 0, a reason in szError and no live mail, so there is nothing to
        // release after it.
        EXPECT_EQ(0u, mail->uToken);
        EXPECT_NE('\0', mail->szError[0]);
        EXPECT_EQ(0, Postrel::LiveMailCount());
    }
}

TEST(PostrelBuildTest, AcceptedAddressesAndCharsetNames)
{
    // These must pass in both roles. They include a host without a dot and the punctuation that
    // mail addresses allow without quotes, which a stricter check would easily turn away.
    for (const char* address : {"a@example.com", "first.last+tag@mail.example.co.uk", "o'brien@example.com",
                                "x@localhost", "a!#$%&'*+-/=?^_`{|}~b@example.com"})
    {
        SCOPED_TRACE(address);
        CMailRecord mail;
        EXPECT_EQ(0, Construct(mail.get(), "s", "b", MakeParty("", address), MakeParty("", address)));
    }
    // The charset name is accepted in either case and without its hyphen, while the table above
    // has gb2312 and a null name refused.
    for (const char* charset : {"UTF-8", "utf-8", "utf8"})
    {
        CMailRecord mail;
        // One party serves as both sender and receiver. With a count of 1, the address of a single
        // object is enough as the receiver array.
        const MAIL_PARTY p = MakeParty("", "a@example.com");
        EXPECT_EQ(0, construct_mail(mail.get(), &p, &p, 1, "s", "3", "b", charset, 1)) << charset;
    }
}

TEST(PostrelBuildTest, ConstructFillsTheRecordAndReleaseClearsIt)
{
    CMailRecord mail;
    ASSERT_EQ(0, Construct(mail.get(), "s", "b"));
    EXPECT_NE(0u, mail->uToken);
    EXPECT_EQ(1, mail->iReceiverCount);
    EXPECT_STREQ("desk@example.com", mail->struSender.szAddress);
    EXPECT_STREQ("guard@example.com", mail->struReceivers[0].szAddress);
    // iFree is 1 for an attachment slot that is not in use and turns to 0 once a file is put
    // there.
    EXPECT_EQ(1, mail->struAttachments[0].iFree);
    EXPECT_EQ(1, Postrel::LiveMailCount());

    // A record holding a mail is not built over: its mail stays.
    const uint32_t token = mail->uToken;
    // The second build fails although its arguments are good. Token and live count stay the same,
    // so the first mail has to be released before the record can be used again.
    EXPECT_EQ(-1, Construct(mail.get(), "other", "b"));
    EXPECT_EQ(token, mail->uToken);
    EXPECT_EQ(1, Postrel::LiveMailCount());

    release_attachment(mail.get());
    EXPECT_EQ(0u, mail->uToken);
    EXPECT_EQ(0, Postrel::LiveMailCount());
    // Releasing an already released record, or a null one, changes nothing, so cleanup code may
    // call this without checking first.
    release_attachment(mail.get());
    release_attachment(nullptr);
    EXPECT_EQ(0, Postrel::LiveMailCount());
}

TEST(PostrelBuildTest, AttachmentsAreAllOrNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The length is given because the data holds a zero byte. Built from the bare literal, the
    // string would end after two bytes, and the size of 4 checked at the end would not be reached.
    const std::string picture = WriteFile(dir, "a.jpg", std::string("\xff\xd8\0\x01", 4));
    const std::string second = WriteFile(dir, "b.bmp", "BM");
    const std::string fifo = dir.filePath("pipe").toStdString();
    // Opening a FIFO for reading normally waits for a writer, and none exists here. A plain
    // blocking open in add_local_file would hang the test.
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    // One slash and 259 letters make exactly 260 bytes.
    const std::string longPath = "/" + std::string(259, 'x');

    CMailRecord mail;
    ASSERT_EQ(0, Construct(mail.get(), "s", "b"));
    // A count of 0 succeeds even with a null array, while the same null array with a count of 1 is
    // refused further down.
    EXPECT_EQ(0, add_local_file(mail.get(), nullptr, 0));
    ASSERT_EQ(0, AddFiles(mail.get(), {picture}));

    struct Case
    {
        const char* what;
        std::vector<std::string> paths;
    };
    // Each list begins with a good file, so adding files one by one until the first failure would
    // leave a trace. In the last row the single files are fine and the total is refused: 97 new
    // ones and the one already attached make 98.
    const Case cases[] = {
        {"missing file", {second, dir.filePath("none.jpg").toStdString()}},
        {"folder", {second, dir.path().toStdString()}},
        {"FIFO (must not block)", {second, fifo}},
        {"empty name", {second, ""}},
        {"path of 260 bytes", {second, longPath}},
        {"98 files", std::vector<std::string>(97, second)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(-1, AddFiles(mail.get(), c.paths));
        EXPECT_NE('\0', mail->szError[0]);
        // The count must still be 1 and slot 1 still free, which shows that the good file in front
        // of the bad one was not kept.
        EXPECT_EQ(1, mail->iAttachmentCount);
        EXPECT_EQ(1, mail->struAttachments[1].iFree);
    }
    // Covers bad arguments as opposed to bad files: a null entry after a good one, a null array
    // with a count, and a negative count.
    const char* withNull[] = {second.c_str(), nullptr};
    EXPECT_EQ(-1, add_local_file(mail.get(), withNull, 2));
    EXPECT_EQ(-1, add_local_file(mail.get(), nullptr, 1));
    EXPECT_EQ(-1, add_local_file(mail.get(), withNull, -1));
    EXPECT_EQ(1, mail->iAttachmentCount);

    // The refusals have not used up the record. The next good file goes into slot 1, with its size
    // of 2 bytes for "BM", its name without the folder and its full path.
    ASSERT_EQ(0, AddFiles(mail.get(), {second}));
    EXPECT_EQ(2, mail->iAttachmentCount);
    EXPECT_EQ(0, mail->struAttachments[1].iFree);
    EXPECT_EQ(2u, mail->struAttachments[1].uSizeLow);
    EXPECT_STREQ("b.bmp", mail->struAttachments[1].szName);
    EXPECT_STREQ(second.c_str(), mail->struAttachments[1].szPath);
    EXPECT_STREQ("base64", mail->struAttachments[1].szEncoding);
    EXPECT_EQ(4u, mail->struAttachments[0].uSizeLow);

    // Files can be added only to a record that already holds a mail, so construct_mail has to come
    // first.
    CMailRecord empty;
    EXPECT_EQ(-1, AddFiles(empty.get(), {picture}));
}

TEST(PostrelBuildTest, SendRefusesBadArgumentsWithoutTheNetwork)
{
    // Server and port are acceptable in these two calls, so the refusal comes from the record: one
    // holds no mail, the other is null.
    CMailRecord unbuilt;
    EXPECT_EQ(-1, send_mail("127.0.0.1", 25, "", "", unbuilt.get()));
    EXPECT_EQ(-1, send_mail("127.0.0.1", 25, "", "", nullptr));

    CMailRecord mail;
    ASSERT_EQ(0, Construct(mail.get(), "s", "b"));
    struct Case
    {
        const char* what;
        const char* server;
        int port;
        const char* account;
        const char* password;
    };
    // From here on the mail is good and the server data is wrong. Ports 0 and 65536 lie directly
    // outside the valid range of 1 to 65535.
    const Case cases[] = {
        {"path in the server", "example.com/x", 25, "", ""},
        {"user part in the server", "me@example.com", 25, "", ""},
        {"space in the server", "mail example.com", 25, "", ""},
        {"line break in the server", "example.com\r\nRCPT", 25, "", ""},
        {"empty server", "", 25, "", ""},
        {"no server", nullptr, 25, "", ""},
        {"port 0", "127.0.0.1", 0, "", ""},
        {"port 65536", "127.0.0.1", 65536, "", ""},
        {"password without account", "127.0.0.1", 25, "", "secret"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both entry points are given the same arguments, so the checks have to hold with and
        // without SSL.
        EXPECT_EQ(-1, send_mail(c.server, c.port, c.account, c.password, mail.get()));
        EXPECT_EQ(-1, send_mail_SSL(c.server, c.port, c.account, c.password, mail.get()));
        EXPECT_NE('\0', mail->szError[0]);
    }
}

// Covers the choice of TLS mode from four inputs. SSL on port 465 gives Implicit, and SSL on
// another port gives Required, even to localhost. Without SSL, a password bound for another
// machine gives Required, and the remaining rows, with no password or a loopback host, give
// Opportunistic.
TEST(PostrelBuildTest, TlsChoice)
{
    // Puts the shared control settings back first, so the result does not depend on what an
    // earlier test left in them.
    Postrel::ResetControl();
    using Postrel::TlsMode;
    struct Case
    {
        bool ssl;
        int port;
        bool password;
        const char* host;
        TlsMode mode;
    };
    const Case cases[] = {
        {true, 465, false, "mail.example.com", TlsMode::Implicit},
        {true, 465, true, "127.0.0.1", TlsMode::Implicit},
        {true, 587, false, "mail.example.com", TlsMode::Required},
        {true, 25, true, "localhost", TlsMode::Required},
        {false, 465, true, "mail.example.com", TlsMode::Required},
        {false, 25, true, "mail.example.com", TlsMode::Required},
        {false, 25, true, "192.0.2.7", TlsMode::Required},
        {false, 25, true, "128.0.0.1", TlsMode::Required},
        {false, 25, true, "localhost.example.com", TlsMode::Required},
        {false, 25, false, "mail.example.com", TlsMode::Opportunistic},
        {false, 25, true, "127.0.0.1", TlsMode::Opportunistic},
        {false, 25, true, "127.8.9.10", TlsMode::Opportunistic},
        {false, 25, true, "localhost", TlsMode::Opportunistic},
        {false, 25, true, "LOCALHOST.", TlsMode::Opportunistic},
        {false, 25, true, "::1", TlsMode::Opportunistic},
        {false, 25, true, "[::1]", TlsMode::Opportunistic},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.mode, Postrel::ChooseTlsMode(c.ssl, c.port, c.password, c.host))
            << c.ssl << " " << c.port << " " << c.password << " " << c.host;
    }
}

} // namespace
