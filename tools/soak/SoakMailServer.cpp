/*
 * Answers SMTP clients on the loopback address and counts the messages they finish, with a second
 * count for those whose header carries the subject Alarm. Open starts listening and remembers the
 * port, and OnConnection gives each client a session of its own, kept alive by the lambda that
 * reads its socket. That lambda cuts the incoming bytes into lines and takes them as commands or,
 * after DATA, as message text. The counters belong to the server object, so they run on across
 * Close and Open.
 */
#include "SoakMailServer.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace VxSoak
{

CSoakMailServer::CSoakMailServer(QObject* pParent) : QObject(pParent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &CSoakMailServer::OnConnection);
}

bool CSoakMailServer::Open()
{
    if (m_server.isListening())
        return true;
    // The port is 0 on the first call, which lets the system choose a free one; the chosen number
    // is stored below, so a later call asks for the same port.
    if (!m_server.listen(QHostAddress::LocalHost, m_uPort))
        return false;
    m_uPort = m_server.serverPort();
    return true;
}

void CSoakMailServer::Close()
{
    // Only listening stops: connections already accepted go on, and m_uPort is kept for the next
    // Open.
    m_server.close();
}

void CSoakMailServer::OnConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* pSocket = m_server.nextPendingConnection())
    {
        connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
        struct Session
        {
            QByteArray pending;
            QByteArray message;
            bool bData = false;
        };
        // The state must outlast this call and survive between reads, so the lambda shares
        // ownership; it is freed when the socket and its connection go.
        auto session = std::make_shared<Session>();
        pSocket->write("220 soak ESMTP\r\n");
        connect(pSocket, &QTcpSocket::readyRead, this,
                [this, pSocket, session]
                {
                    // TCP keeps no line boundaries: "QU" may arrive first and "IT\r\n" later, so
                    // an unfinished line waits in pending.
                    session->pending += pSocket->readAll();
                    qsizetype iEnd = 0;
                    while ((iEnd = session->pending.indexOf("\r\n")) >= 0)
                    {
                        const QByteArray line = session->pending.left(iEnd);
                        session->pending.remove(0, iEnd + 2);
                        if (session->bData)
                        {
                            if (line == ".")
                            {
                                session->bData = false;
                                ++m_i64Messages;
                                // The subject of the header, not a line of the body.
                                const qsizetype iBody = session->message.indexOf("\r\n\r\n");
                                // The leading CRLF lets the subject match on the first header line
                                // too, and iBody + 2 keeps the CRLF that ends the last one. For
                                // "Subject: Alarm\r\n\r\nHi\r\n" iBody is 14, and the 16 bytes
                                // kept match.
                                const QByteArray header =
                                    "\r\n" +
                                    (iBody >= 0 ? session->message.left(iBody + 2) : session->message);
                                if (header.contains("\r\nSubject: Alarm\r\n"))
                                    ++m_i64AlarmMessages;
                                session->message.clear();
                                pSocket->write("250 2.0.0 queued\r\n");
                            }
                            else if (session->message.size() + line.size() > kMaxMessageBytes)
                            {
                                pSocket->write("552 5.3.4 message too big\r\n");
                                pSocket->disconnectFromHost();
                                return;
                            }
                            else
                            {
                                // A leading dot was doubled by the client.
                                session->message += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
                            }
                            continue;
                        }
                        // No sender or recipient is stored, so RSET has nothing to clear.
                        const QByteArray verb = line.left(4).toUpper();
                        if (verb == "EHLO" || verb == "HELO")
                            pSocket->write("250 soak\r\n");
                        else if (verb == "MAIL" || verb == "RCPT" || verb == "RSET" || verb == "NOOP")
                            pSocket->write("250 2.0.0 ok\r\n");
                        else if (verb == "DATA")
                        {
                            session->bData = true;
                            pSocket->write("354 end with <CRLF>.<CRLF>\r\n");
                        }
                        else if (verb == "QUIT")
                        {
                            pSocket->write("221 2.0.0 bye\r\n");
                            pSocket->disconnectFromHost();
                            return;
                        }
                        else
                            pSocket->write("502 5.5.2 not implemented\r\n");
                    }
                });
    }
}

} // namespace VxSoak
