#pragma once
// An SMTP server on 127.0.0.1 for the mail tests, run by the test thread's event loop: it keeps what
// each connection said and can be scripted to refuse, fall silent or drop the connection.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class QSslSocket;

struct SmtpScript
{
    enum class Tls
    {
        None,
        StartTls, // offered after EHLO
        Implicit, // from the first byte
    };
    enum class Start
    {
        Greet,
        Refuse421,
        Silent, // accepts and never answers
        Drop,   // closes at once
    };
    Tls tls = Tls::None;
    Start start = Start::Greet;
    bool dropAfterEhlo = false;
    // The reply to the message's end comes this late (the message is taken at once); negative: never.
    int dataReplyDelayMs = 0;
    // Empty: no login offered. Otherwise MAIL is refused until these log in.
    QByteArray user;
    QByteArray password;
    QList<QByteArray> mechanisms = {"PLAIN", "LOGIN"};
    bool refuseLogin = false; // 535 whatever is sent
    bool otherCa = false;     // a certificate the tests' CA did not issue
};

struct SmtpSession
{
    QList<QByteArray> commands; // every line received outside DATA
    bool tlsAtLogin = false;
    bool tlsAtMail = false;
    bool loggedIn = false;
    QByteArray loginUser;
    QByteArray loginPassword;
    QByteArray mailFrom;
    QList<QByteArray> receivers;
    QByteArray message; // dot-stuffing removed
    bool delivered = false;
};

class SmtpTestServer : public QObject
{
    Q_OBJECT

public:
    explicit SmtpTestServer(const SmtpScript& script, QObject* pParent = nullptr);
    ~SmtpTestServer() override;

    bool Listen();
    quint16 Port() const;
    const std::vector<SmtpSession>& Sessions() const { return m_sessions; }
    int Connections() const { return static_cast<int>(m_sessions.size()); }

    // The CA that issued the server's certificate (the other one for otherCa).
    static QString CaFile(bool bOther = false);
    // Runs a blocking send on another thread while this thread's event loop serves; its result.
    static int Serve(const std::function<int()>& send);

private:
    class Connection;
    void OnConnection();

    SmtpScript m_script;
    QSslConfiguration m_tls;
    std::unique_ptr<QTcpServer> m_server;
    std::vector<SmtpSession> m_sessions;
    std::vector<std::unique_ptr<Connection>> m_connections;
};
