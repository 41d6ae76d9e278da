#pragma once

#include "CDevicePage.h"

#include "Public/CBackgroundJob.h"

#include <quadrel/Quadrel.h>

class QTimer;

// The Resource page: the device's network resource usage. A poll reads on a worker and its figures are
// shown when they come; it runs only while the page shows, a tick while one read is still out sends
// nothing, and after a read that failed the next one waits five intervals.
class CResourcePage : public CDevicePage
{
public:
    explicit CResourcePage(DeviceConfigShared& shared);
    // Prepares the page's widgets, once they are built.
    void InitialControls();

    // The poll's interval (ms); tests shorten it.
    static void SetPollInterval(int iMs);
    static int PollInterval();

    void Describe(PageTable&) override {}
    // The first visit reads the figures at once and starts the poll.
    void Show() override;

    // One poll: a failed read keeps the figures of the last one (0.00 before the first).
    void Update();
    // A poll's read is out on its worker.
    bool IsPolling() const { return m_poll.IsPending(); }

    QDR_NET_USING_INFO m_struNetUsingInfo{}; // the last figures read

private:
    // The page came to the front or left it: the poll follows.
    void OnStackChanged(int iIndex);
    // A poll's answer: the figures when read, and the next interval either way.
    void OnPolled(bool bRead, const QDR_NET_USING_INFO& read);

    QTimer* m_pTimer = nullptr; // a child of the dialog, which the tests look into
    CBackgroundJob m_poll;      // the read in flight; its answer goes with the page
    static inline int s_iPollMs = 1000;
};
