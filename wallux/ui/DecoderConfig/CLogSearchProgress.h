#pragma once

#include "Public/CBaseDialog.h"
#include "Public/ProgressInfo.h"

class QProgressBar;
class QTimer;

namespace Wallux
{

// The decoder log search's "Progress" dialog: Cancel only, a bar from 0 to 100 refreshed every 500 ms,
// accepted by itself once the search has delivered everything; OnCancel when the operator gives up.
class CLogSearchProgress : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int TICK_MS = 500;

    explicit CLogSearchProgress(QWidget* pParent);
    ~CLogSearchProgress() override;

    int Percent() const { return m_iPercent; }
    QProgressBar* ProgressBar() const { return m_pBar; }

signals:
    void OnCancel();

public slots:
    void OnProgressChanged(ProgressInfo struInfo);
    void UpdateBar();

private:
    QProgressBar* m_pBar = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_iPercent = 0;
};

} // namespace Wallux
