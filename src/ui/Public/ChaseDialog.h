#pragma once

#include "CBaseDialog.h"

class QLabel;
class QTimer;

// The modal wait dialog with an animated picture in front of a long job on a worker thread. exec()
// gives 1 when the job reported its end, 0 when it was cancelled. RunBehindWaitDialog shows it only for
// a job still running after ShowDelayMs.
class ChaseDialog : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int PollMs = 500;
    static constexpr int ShowDelayMs = 400;

    ChaseDialog(QWidget* pParent, const QString& strMovieFile, const QString& strTitle, bool bCancelAllowed);
    ~ChaseDialog() override;

    QLabel* AnimationLabel() const { return m_pAnimation; }

signals:
    void SignalCancel();

public slots:
    void UpdateInfo();
    void SetStopChase();
    void OnSlotRejectChase();
    void OnImmediatelyStopChase();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    QTimer* m_pPollTimer;
    int m_nStopRequest = -1;
    QLabel* m_pAnimation;
};
