#pragma once

#include "CBaseDialog.h"

class QLabel;
class QThread;
class QTimer;

// The modal wait dialog with an animated picture in front of a long job on a worker thread. exec()
// gives 1 when the job reported its end, 0 when it was cancelled.
class ChaseDialog : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int PollMs = 500;

    ChaseDialog(QWidget* pParent, const QString& strMovieFile, const QString& strTitle, bool bCancelAllowed);
    ~ChaseDialog() override;

    QLabel* AnimationLabel() const { return m_pAnimation; }

    // exec() while the thread runs its job; ends when the thread does. The thread is started from inside
    // the dialog's loop: an end that came while the dialog was still being shown would be lost.
    int ExecWhile(QThread& thread);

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
