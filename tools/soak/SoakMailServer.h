#pragma once
// The soak's test mail server: a plain SMTP listener on 127.0.0.1 that takes every message whole and
// counts it. It can be closed and opened again on the same port, as a mail server that goes down.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>

#include <memory>

namespace VxSoak
{

class CSoakMailServer : public QObject
{
public:
    // Messages larger than this end the session: the client's own limit is 5 MiB of attachments.
    static constexpr qsizetype kMaxMessageBytes = 16 << 20;

    explicit CSoakMailServer(QObject* pParent = nullptr);

    // Listens on a free port (the first call) or on the port it had; false when it cannot.
    bool Open();
    void Close();
    bool IsOpen() const { return m_server.isListening(); }
    quint16 Port() const { return m_uPort; }
    // Messages taken whole, and of them those under the subject "Alarm".
    qint64 Messages() const { return m_i64Messages; }
    qint64 AlarmMessages() const { return m_i64AlarmMessages; }

private:
    void OnConnection();

    QTcpServer m_server;
    quint16 m_uPort = 0;
    qint64 m_i64Messages = 0;
    qint64 m_i64AlarmMessages = 0;
};

} // namespace VxSoak
