#pragma once

#include "CDevicePage.h"

#include <quadrel/Quadrel.h>

class QTimer;

// The Resource page: the device's network resource usage. A poll is a device call on the GUI thread,
// so it runs only while the page shows, and after a read that failed the next one waits five
// intervals.
class CResourcePage : public CDevicePage
{
public:
    explicit CResourcePage(DeviceConfigShared& shared);

    // The poll's interval (ms); tests shorten it.
    static void SetPollInterval(int iMs);
    static int PollInterval();

    void Describe(PageTable&) override {}
    // The first visit reads the figures at once and starts the poll.
    void Show() override;

    // One poll: a failed read keeps the figures of the last one (0.00 before the first).
    void Update();

    QDR_NET_USING_INFO m_struNetUsingInfo{}; // the last figures read

private:
    // The page came to the front or left it: the poll follows.
    void OnStackChanged(int iIndex);

    QTimer* m_pTimer = nullptr; // a child of the dialog, which the tests look into
    static inline int s_iPollMs = 1000;
};
