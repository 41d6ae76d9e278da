#pragma once

#include "CRaidConfig.h"
#include "Public/CBaseDialog.h"

#include <cstdint>
#include <memory>

class QTimer;

namespace Ui
{
class CArrayQuickConfigDlgClass;
}

// The device builds an array of the typed name by itself: level and disks are its choice. The job's
// progress is polled until the device reports its end; meanwhile the dialog cannot be closed.
class CArrayQuickConfigDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT

public:
    // A job whose progress cannot be read this many times in a row has failed.
    static constexpr int MAX_FAILED_POLLS = 50;

    explicit CArrayQuickConfigDlg(int32_t lUserID, QWidget* pParent = nullptr);
    ~CArrayQuickConfigDlg() override;

    Ui::CArrayQuickConfigDlgClass* Form() const { return m_pUi.get(); }
    bool IsRunning() const { return m_lHandle >= 0; }

public slots:
    void OnClose();
    void OnOK();
    void OnQuickTimer();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void EndJob(uint32_t nProgress);

    std::unique_ptr<Ui::CArrayQuickConfigDlgClass> m_pUi;
    int32_t m_lUserID = -1;
    int32_t m_lHandle = -1;
    int m_iFailedPolls = 0;
    QTimer* m_pTimer = nullptr;
};
