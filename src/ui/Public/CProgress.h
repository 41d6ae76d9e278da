#pragma once

#include "CBaseDialog.h"
#include "ProgressInfo.h"

#include <memory>

class QLabel;
class QProgressBar;
class QTimer;

namespace Ui
{
class ProgressUi;
}

// The modal "Progress" dialog of searches and transfers: accepted when the bar reaches its end,
// SignalCancel when the operator cancels.
class CProgress : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CProgress(QWidget* pParent = nullptr);
    ~CProgress() override;

    int Percent() const { return m_iPercent; }
    QProgressBar* ProgressBar() const;
    QLabel* ProgressLabel() const;

signals:
    void SignalCancel();

public slots:
    void OnUpdateBar();
    void OnProgressChanged(ProgressInfo struInfo);
    void OnProgressChanged(int iCurrent, int iTotal);

private:
    std::unique_ptr<Ui::ProgressUi> m_pUi;
    QTimer* m_pTimer = nullptr;
    int m_iPercent = 0;
};
