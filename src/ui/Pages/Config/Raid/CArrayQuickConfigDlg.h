#pragma once

#include "CRaidConfig.h"
#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"

#include <cstdint>
#include <memory>

class CPolledHandle;
class QTimer;

namespace Ui
{
class CArrayQuickConfigDlgClass;
}

// The device builds an array of the typed name by itself: level and disks are its choice. The job's
// progress is polled from a worker until the device reports its end; meanwhile the dialog cannot be closed.
class CArrayQuickConfigDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT

public:
    // A job whose progress cannot be read this many times in a row (or whose query stays unanswered as
    // many ticks) has failed.
    static constexpr int MAX_FAILED_POLLS = 50;

    explicit CArrayQuickConfigDlg(int32_t lUserID, QWidget* pParent = nullptr);
    ~CArrayQuickConfigDlg() override;

    Ui::CArrayQuickConfigDlgClass* Form() const { return m_pUi.get(); }
    bool IsRunning() const { return m_pJob != nullptr; }
    // A progress query is out on a worker.
    bool IsPolling() const { return m_call.IsPending(); }

public slots:
    void OnClose();
    void OnOK();
    void OnQuickTimer();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    struct Progress;
    void OnPolled(const Progress& progress);
    // iError: the error of the last query, for an abnormal end.
    void EndJob(uint32_t nProgress, int iError);

    std::unique_ptr<Ui::CArrayQuickConfigDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    std::shared_ptr<CPolledHandle> m_pJob; // the device's job, shared with the worker polling it
    CBackgroundJob m_call;                 // the start or the poll in flight
    int m_iFailedPolls = 0;
    int m_iTicksUnanswered = 0; // poll ticks the query in flight has not been answered
    QTimer* m_pTimer = nullptr;
};
