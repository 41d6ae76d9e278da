#include "OffGuiThread.h"

#include "Public/ChaseDialog.h"

#include <QTimer>

namespace
{

std::unique_ptr<ChaseDialog> MakeWaitDialog(QWidget* pParent, const WaitDialogOptions& options)
{
    auto pChase = std::make_unique<ChaseDialog>(options.bSplash ? nullptr : pParent, options.strMovie,
                                                options.strTitle, options.bCancelAllowed);
    if (options.bSplash)
        pChase->setWindowFlags(Qt::SplashScreen);
    return pChase;
}

} // namespace

bool RunBehindWaitDialog(QWidget* pParent, const WaitDialogOptions& options, QThread& thread)
{
    return MakeWaitDialog(pParent, options)->ExecWhile(thread) == QDialog::Accepted;
}

bool WaitBehindDialog(QWidget* pParent, const WaitDialogOptions& options, QThread* pThread)
{
    std::unique_ptr<ChaseDialog> pChase = MakeWaitDialog(pParent, options);
    QObject::connect(pThread, &QThread::finished, pChase.get(), &ChaseDialog::OnImmediatelyStopChase,
                     Qt::QueuedConnection);
    // Started from inside the dialog's loop: an end reported before exec() would be lost.
    bool bStarted = false;
    QTimer::singleShot(0, pChase.get(),
                       [pThread, &bStarted]
                       {
                           bStarted = true;
                           pThread->start(QThread::InheritPriority);
                       });
    const bool bEnded = pChase->exec() == QDialog::Accepted;
    if (!bStarted)
        delete pThread;
    return bEnded && bStarted;
}
