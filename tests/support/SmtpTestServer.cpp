/*
 * Plays the server side of SMTP as a script dictates and records what each client sent.
 * OnConnection gives every accepted TLS-capable socket a new session and a Connection, which cuts
 * the incoming bytes into lines and treats them as commands, login answers or message text,
 * depending on its state. Everything runs on the event loop of the server's thread, so a client
 * that blocks has to run on another thread, which Serve arranges. Listen must succeed before Port
 * is of use.
 */
#include "SmtpTestServer.h"
#include "support/TimeLimitTestSupport.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace
{

// A file that can't be opened gives empty bytes, not an error, so the trouble shows only later, in
// the TLS handshake.
QByteArray ReadPki(const QString& name)
{
    QFile file(QStringLiteral(VX_TEST_PKI "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSslConfiguration ServerTls(bool bOther)
{
    const QString prefix = bOther ? QStringLiteral("other-ca") : QStringLiteral("ca");
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(ReadPki(prefix + "-server.pem")));
    config.setPrivateKey(QSslKey(ReadPki(prefix + "-server.key"), QSsl::Rsa));
    // The server asks the client for no certificate; only the client checks the other side.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    return config;
}

// Plain connections as QSslSockets, so that STARTTLS can turn them into TLS ones.
class StartTlsServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    // The base class would queue a plain QTcpSocket, which the cast in OnConnection turns into
    // null. addPendingConnection is what makes the socket reach that method.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (socket->setSocketDescriptor(descriptor))
            addPendingConnection(socket);
        else
            delete socket;
    }
};

} // namespace

// One client's conversation. It holds the state between lines, while all that a test may read goes
// into the server's session, which outlasts the connection.
class SmtpTestServer::Connection
{
public:
    Connection(SmtpTestServer& server, QSslSocket* socket, size_t session)
        : m_server(server), m_socket(socket), m_session(session)
    {
        QObject::connect(socket, &QIODevice::readyRead, &m_context, [this] { OnRead(); });
    }

    void Start()
    {
        switch (Script().start)
        {
        case SmtpScript::Start::Greet:
            // With implicit TLS the greeting must not be sent before the handshake is done; if it
            // is done already, the signal won't come again, so the greeting goes out at once.
            if (Script().tls == SmtpScript::Tls::Implicit && !m_socket->isEncrypted())
                QObject::connect(m_socket, &QSslSocket::encrypted, &m_context,
                                 [this] { Reply("220 test ESMTP"); });
            else
                Reply("220 test ESMTP");
            break;
        case SmtpScript::Start::Refuse421:
            Reply("421 4.3.2 Service not available");
            // Closes only after the pending 421 line is written; abort, used for Drop, would
            // discard it.
            m_socket->disconnectFromHost();
            break;
        case SmtpScript::Start::Silent:
            break;
        case SmtpScript::Start::Drop:
            m_socket->abort();
            break;
        }
    }

private:
    const SmtpScript& Script() const { return m_server.m_script; }
    // Looked up by index on each use, because a new connection may make the vector move its
    // sessions. Don't keep the reference across a return to the event loop.
    SmtpSession& Session() { return m_server.m_sessions[m_session]; }

    void Reply(const QByteArray& line) { m_socket->write(line + "\r\n"); }

    // TCP may deliver half a line or several at once. Whole lines are handled in order, and an
    // unfinished rest waits in m_buffer for the next read.
    void OnRead()
    {
        m_buffer += m_socket->readAll();
        qsizetype end;
        while ((end = m_buffer.indexOf("\r\n")) >= 0)
        {
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 2);
            // Checked anew for each line, since the line before may have begun or ended the
            // message.
            if (m_inData)
                OnDataLine(line);
            else
                OnCommand(line);
            // Set by OnCommand after it wrote the 220 reply, so that reply leaves in plain text
            // and the handshake follows it.
            if (m_tlsStarting)
            {
                // Whatever followed STARTTLS in plain text is not trusted.
                m_buffer.clear();
                m_tlsStarting = false;
                m_socket->startServerEncryption();
                return;
            }
        }
    }

    void OnDataLine(const QByteArray& line)
    {
        if (line == ".")
        {
            m_inData = false;
            // Set before any reply, so a client that gives up waiting still leaves a delivered
            // message.
            Session().delivered = true;
            // A negative delay matches neither branch and sends nothing. The timer is bound to
            // m_context, so it can't fire into a deleted Connection.
            if (Script().dataReplyDelayMs > 0)
                QTimer::singleShot(Script().dataReplyDelayMs, &m_context,
                                   [this] { Reply("250 2.0.0 queued"); });
            else if (Script().dataReplyDelayMs == 0)
                Reply("250 2.0.0 queued");
            return;
        }
        // The client doubles a dot at the start of a line: "..x" is stored as ".x".
        Session().message += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
    }

    // Records the login even when it is refused; a later attempt overwrites an earlier one.
    bool Authenticate(const QByteArray& user, const QByteArray& password)
    {
        SmtpSession& s = Session();
        s.loginUser = user;
        s.loginPassword = password;
        s.tlsAtLogin = m_socket->isEncrypted();
        s.loggedIn = !Script().refuseLogin && user == Script().user && password == Script().password;
        Reply(s.loggedIn ? "235 2.7.0 Authentication successful"
                         : "535 5.7.8 Authentication credentials invalid");
        return s.loggedIn;
    }

    void OnCommand(const QByteArray& line)
    {
        // Login answers are listed here too, still in base64 as they came.
        Session().commands.append(line);
        // During a login the line is an answer, not a command, so these steps must come before the
        // verb is read.
        if (m_loginStep == LoginStep::PlainResponse)
        {
            m_loginStep = LoginStep::None;
            // The decoded answer is identity, user and password with zero bytes between them, so
            // the user is at 1 and the password at 2. value() gives an empty array where one is
            // missing.
            const QList<QByteArray> parts = QByteArray::fromBase64(line).split('\0');
            Authenticate(parts.value(1), parts.value(2));
            return;
        }
        if (m_loginStep == LoginStep::LoginUser)
        {
            m_loginUser = QByteArray::fromBase64(line);
            m_loginStep = LoginStep::LoginPassword;
            Reply("334 UGFzc3dvcmQ6");
            return;
        }
        if (m_loginStep == LoginStep::LoginPassword)
        {
            m_loginStep = LoginStep::None;
            Authenticate(m_loginUser, QByteArray::fromBase64(line));
            return;
        }
        const QByteArray upper = line.toUpper();
        const QByteArray verb = upper.left(upper.indexOf(' ') < 0 ? upper.size() : upper.indexOf(' '));
        if (verb == "EHLO" || verb == "HELO")
        {
            if (Script().dropAfterEhlo)
            {
                m_socket->abort();
                return;
            }
            QList<QByteArray> lines = {"test"};
            // Not offered again once the connection is encrypted, when the client sends its second
            // EHLO.
            if (Script().tls == SmtpScript::Tls::StartTls && !m_socket->isEncrypted())
                lines.append("STARTTLS");
            // The list shapes only this offer; the AUTH branch below doesn't consult it.
            if (!Script().user.isEmpty())
                lines.append("AUTH " + Script().mechanisms.join(' '));
            lines.append("8BITMIME");
            // A dash marks that more lines follow: "250-test", "250-STARTTLS", "250 8BITMIME".
            for (int i = 0; i < lines.size(); ++i)
                Reply("250" + QByteArray(i + 1 < lines.size() ? "-" : " ") + lines[i]);
        }
        else if (verb == "STARTTLS" && Script().tls == SmtpScript::Tls::StartTls && !m_socket->isEncrypted())
        {
            Reply("220 2.0.0 Ready to start TLS");
            // Only a flag here: OnRead starts the encryption after this method returns.
            m_tlsStarting = true;
        }
        else if (verb == "AUTH" && !Script().user.isEmpty())
        {
            // Split from the line as received, since upper case would spoil the base64 answer.
            const QList<QByteArray> words = line.split(' ');
            const QByteArray mechanism = words.value(1).toUpper();
            if (mechanism == "PLAIN" && words.size() > 2)
            {
                const QList<QByteArray> parts = QByteArray::fromBase64(words[2]).split('\0');
                Authenticate(parts.value(1), parts.value(2));
            }
            else if (mechanism == "PLAIN")
            {
                m_loginStep = LoginStep::PlainResponse;
                // An empty challenge; the client's answer comes as the next line.
                Reply("334 ");
            }
            else if (mechanism == "LOGIN" && words.size() > 2)
            {
                // The user name came with the command, so only the password is asked for.
                m_loginUser = QByteArray::fromBase64(words[2]);
                m_loginStep = LoginStep::LoginPassword;
                Reply("334 UGFzc3dvcmQ6");
            }
            else if (mechanism == "LOGIN")
            {
                m_loginStep = LoginStep::LoginUser;
                Reply("334 VXNlcm5hbWU6");
            }
            else
                Reply("504 5.5.4 Unrecognized authentication type");
        }
        else if (verb == "MAIL")
        {
            if (!Script().user.isEmpty() && !Session().loggedIn)
            {
                Reply("530 5.7.0 Authentication required");
                return;
            }
            // Keeps all after the colon, angle brackets and parameters included: "MAIL FROM:<a>
            // SIZE=9" gives "<a> SIZE=9".
            Session().mailFrom = line.mid(line.indexOf(':') + 1).trimmed();
            Session().tlsAtMail = m_socket->isEncrypted();
            Reply("250 2.1.0 Ok");
        }
        else if (verb == "RCPT")
        {
            Session().receivers.append(line.mid(line.indexOf(':') + 1).trimmed());
            Reply("250 2.1.5 Ok");
        }
        else if (verb == "DATA")
        {
            // From here on lines go to OnDataLine until a lone dot.
            m_inData = true;
            Reply("354 End data with <CR><LF>.<CR><LF>");
        }
        else if (verb == "QUIT")
        {
            Reply("221 2.0.0 Bye");
            m_socket->disconnectFromHost();
        }
        else if (verb == "RSET" || verb == "NOOP")
            Reply("250 2.0.0 Ok");
        else
            Reply("502 5.5.2 Command not recognized");
    }

    // What the next line will be taken for; None means a command.
    enum class LoginStep
    {
        None,
        PlainResponse,
        LoginUser,
        LoginPassword,
    };

    // Ends the socket's connections to this object with it.
    QObject m_context;
    SmtpTestServer& m_server;
    // Not owned: the socket is a child of the SmtpTestServer.
    QSslSocket* m_socket;
    size_t m_session;
    QByteArray m_buffer;
    bool m_inData = false;
    bool m_tlsStarting = false;
    LoginStep m_loginStep = LoginStep::None;
    QByteArray m_loginUser;
};

SmtpTestServer::SmtpTestServer(const SmtpScript& script, QObject* pParent)
    : QObject(pParent), m_script(script)
{
    const QSslConfiguration tls = ServerTls(script.otherCa);
    if (script.tls == SmtpScript::Tls::Implicit)
    {
        // QSslServer does the handshake itself; the other kind starts in plain text and can switch
        // on STARTTLS.
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(tls);
        m_server = std::move(server);
    }
    else
        m_server = std::make_unique<StartTlsServer>();
    // Kept for OnConnection, which hands it to sockets that didn't come from a QSslServer.
    m_tls = tls;
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &SmtpTestServer::OnConnection);
}

SmtpTestServer::~SmtpTestServer()
{
    // The sockets are deleted later, with the base class's children. Ending the Connections first
    // cuts their signal links while the members they refer to still exist.
    m_connections.clear();
}

bool SmtpTestServer::Listen()
{
    // Port 0 lets the system choose a free one, so servers don't collide.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 SmtpTestServer::Port() const
{
    return m_server->serverPort();
}

QString SmtpTestServer::CaFile(bool bOther)
{
    return QStringLiteral(VX_TEST_PKI "/") + (bOther ? "other-ca.pem" : "ca.pem");
}

void SmtpTestServer::OnConnection()
{
    // Takes all that are waiting, as several may have queued up.
    while (m_server->hasPendingConnections())
    {
        auto* socket = qobject_cast<QSslSocket*>(m_server->nextPendingConnection());
        if (!socket)
            continue;
        // Moves the socket from the listening server to this object, so it doesn't go with the
        // listener.
        socket->setParent(this);
        if (m_script.tls != SmtpScript::Tls::Implicit)
            socket->setSslConfiguration(m_tls);
        // The session must exist before Start, since the Connection reaches it by index.
        m_sessions.emplace_back();
        m_connections.push_back(std::make_unique<Connection>(*this, socket, m_sessions.size() - 1));
        m_connections.back()->Start();
    }
}

// Call it on the thread the server lives on: qWaitFor runs that thread's events, which answer the
// client, and polls the result without blocking.
int SmtpTestServer::Serve(const std::function<int()>& send)
{
    std::future<int> done = std::async(std::launch::async, send);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                        TimeLimit(40000)));
    // After a timeout the check above has failed the test, yet this still waits for send to
    // return, now without serving. An exception from send is thrown again here.
    return done.get();
}

#include "moc_SmtpTestServer.cpp"
