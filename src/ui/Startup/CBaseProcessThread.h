#pragma once

#include <QString>
#include <QThread>

// One long database job on a worker thread: run does the job and signals its end; the result is read
// after that. The destructor waits for the thread.
// Stays a thread class: the start-up jobs are the worker classes run behind the wait dialog's thread form.
class CBaseProcessThread : public QThread
{
    Q_OBJECT

public:
    explicit CBaseProcessThread(QObject* pParent = nullptr);
    ~CBaseProcessThread() override;

    bool IsSuccess() const { return m_bSuccess; }
    QString GetError() const { return m_strError; }
    void SetError(const QString& strError);
    void SetSuccess();

    // The job itself; its result also as the success flag.
    virtual bool Process() = 0;

signals:
    void SignalStopThread();

protected:
    void run() override;

private:
    bool m_bSuccess = false;
    QString m_strError;
};
