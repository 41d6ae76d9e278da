// The soak's test mail server as an SMTP client meets it: messages counted whole, dot-stuffed lines,
// the alarm mails told apart, and a close and reopen on the same port as a server that goes down.
#include "soak/SoakMailServer.h"
#include "support/TimeLimitTestSupport.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

using namespace VxSoak;

namespace
{

// Sends the lines and waits for the server's answer to the last one; the answers seen, in order.
QByteArray Converse(QTcpSocket& socket, const QList<QByteArray>& lstLines, int iAnswers)
{
    QByteArray answers;
    for (const QByteArray& line : lstLines)
        socket.write(line + "\r\n");
    QTest::qWaitFor(
        [&]
        {
            answers += socket.readAll();
            return answers.count("\r\n") >= iAnswers;
        },
        TimeLimit(5000));
    return answers;
}

} // namespace

TEST(SoakMailServer, CountsWholeMessagesAndTheAlarmsAmongThem)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    CSoakMailServer server;
    ASSERT_TRUE(server.Open());
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.Port());
    ASSERT_TRUE(socket.waitForConnected(TimeLimit(5000)));
    EXPECT_TRUE(Converse(socket, {}, 1).startsWith("220"));
    const QByteArray answers =
        Converse(socket,
                 {"EHLO client", "MAIL FROM:<a@b.example>", "RCPT TO:<c@d.example>", "DATA", "Subject: Alarm",
                  "", "Motion  Camera 1  ", "..a line with a dot", ".", "MAIL FROM:<a@b.example>",
                  "RCPT TO:<c@d.example>", "DATA", "Subject: Snapshot", "", "Subject: Alarm", ".", "FOO"},
                 9);
    EXPECT_EQ(2, server.Messages()) << answers.toStdString();
    EXPECT_EQ(1, server.AlarmMessages()) << "a body line is no subject";
    EXPECT_TRUE(answers.endsWith("502 5.5.2 not implemented\r\n")) << answers.toStdString();

    // Down: a new connection is refused; up again on the same port.
    const quint16 uPort = server.Port();
    server.Close();
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, uPort);
    EXPECT_FALSE(refused.waitForConnected(TimeLimit(2000)));
    ASSERT_TRUE(server.Open());
    EXPECT_EQ(uPort, server.Port());
    QTcpSocket again;
    again.connectToHost(QHostAddress::LocalHost, uPort);
    ASSERT_TRUE(again.waitForConnected(TimeLimit(5000)));
    EXPECT_TRUE(Converse(again, {}, 1).startsWith("220"));
}
