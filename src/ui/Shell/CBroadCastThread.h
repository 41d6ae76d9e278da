#pragma once

#include "DeviceBroadCastModel.h"

#include <QMap>
#include <QStringList>
#include <QThread>

#include <atomic>

// The header pass: adds or removes every pending row of the broadcast model on its own copy of the
// map. It never touches the model; each row's result is posted back (SignalRowResult), rows by key.
// Stays a thread: each row's result is shown as it comes, not one result at the end.
class CBroadCastThread : public QThread
{
    Q_OBJECT

public:
    explicit CBroadCastThread(DeviceBroadCastModel* pModel, QObject* pParent = nullptr);
    // Sets the stop flag and waits for the run.
    ~CBroadCastThread() override;

    int AddDevice(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
    void StopDevice(unsigned int uKey);

signals:
    void SignalBroadcastEnd(const QMap<unsigned int, int>& mapBroadcast, const QStringList& lstErrors,
                            bool bAdded);
    void SignalRowResult(unsigned int uKey, bool bChecked);

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    QStringList m_lstErrors;
    QList<BroadcastPassRow> m_lstRows;
    QMap<unsigned int, int> m_mapBroadcast;
};
