#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/DeviceMgr/DeviceRecords.h"
#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"

#include <memory>

class QTimer;

namespace Ui
{
class CStreamStateClass;
}

namespace Vexmira
{
class CStream;
}

// The "Camera State" window: the device's work state of one camera's channel, refreshed every 10 s
// as a history of at most 10 rows, newest on top. The device is asked on a pool thread, one query
// at a time; a result for a camera no longer bound is dropped.
class CStreamStateWnd : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CStreamStateWnd(QWidget* pParent = nullptr);
    ~CStreamStateWnd() override;

    void SetStream(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    // False without a camera or for a camera gone; a failed first query is told by SignalQueryFailed.
    bool Refresh();
    void StopRefresh();
    // The halves of the device's error of the last failed query; 0 when none.
    void GetDeviceErrorCode(int& iHigh, int& iLow) const;
    bool IsQuerying() const { return m_job.IsPending(); }
    bool IsRefreshing() const;

signals:
    void SignalQueryFailed(int iHigh, int iLow);

public slots:
    void ClickedCloseBtn();
    void UpdateStreamState();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    struct QueryResult
    {
        bool bGone = false; // camera, channel or device no longer there
        bool bDone = false;
        Vexmira::ChannelStateRecord record{};
        int iHigh = 0;
        int iLow = 0;
    };
    static QueryResult QueryState(const Vexmira::CHandle<Vexmira::CStream>& hStream);
    void StartQuery(bool bFirst);
    void AddStateRow(const Vexmira::ChannelStateRecord& record);
    void ClearAll();

    std::unique_ptr<Ui::CStreamStateClass> m_pUi;
    Vexmira::CHandle<Vexmira::CStream> m_hStream;
    int m_iHistoryLimit = 10;
    QTimer* m_pTimer = nullptr;
    CBackgroundJob m_job;
    uint64_t m_uGeneration = 0;
    int m_iErrorHigh = 0;
    int m_iErrorLow = 0;
};
