#pragma once

#include "Alarm/Core/CAlarmMgrMessageListener.h"
#include "DataProcess/CDeviceDataProcess.h"

#include <QStandardItemModel>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QDateTime;

namespace Vexmira
{
class CObserverBridge;
} // namespace Vexmira

// The event list: timestamped texts, newest first, at most 1000. Entries come from posters on any
// thread, from the alarm core's notices (the model is their listener) and from the daily time
// synchronisation of the devices; every row is added on the GUI thread.
class CEventModel : public QStandardItemModel, public Vexmira::CAlarmMgrMessageListener
{
    Q_OBJECT

public:
    static constexpr int MaxRows = 1000;

    explicit CEventModel(QObject* pParent = nullptr);
    // Stops hearing the alarm core and the time synchronisation before the rows go.
    ~CEventModel() override;

    // Posts an error entry to the event list from any thread; without a list it is dropped and logged.
    static void PostErrorEvent(const QString& strText, const QDateTime& time);

    // The alarm core's notice, on its thread: an entry timed at its arrival.
    void OnMessage(const std::string& text) override;

protected:
    void customEvent(QEvent* pEvent) override;

private:
    struct SyncPass
    {
        std::vector<Vexmira::tagDeviceData> vecSucceeded;
        std::vector<Vexmira::tagDeviceData> vecFailed;
    };

    // On the synchronising thread, inside its notification: the lists are stable only then.
    int32_t TakeSyncPass();
    // On the GUI thread, for each pass taken.
    void OnSyncEvent(int iEvent);

    std::mutex m_mtxPasses;
    std::deque<SyncPass> m_passes;
    std::unique_ptr<Vexmira::CObserverBridge> m_pSyncBridge;
};

// The object that takes the event list's entries (the event model); null drops them.
void SetEventListReceiver(QObject* pReceiver);
QObject* EventListReceiver();
