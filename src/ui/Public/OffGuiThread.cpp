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

bool WaitBehindDialog(QWidget* pParent, const WaitDialogOptions& options, QThread& thread,
                      const std::function<void()>& start)
{
    std::unique_ptr<ChaseDialog> pChase = MakeWaitDialog(pParent, options);
    QObject::connect(&thread, &QThread::finished, pChase.get(), &ChaseDialog::OnImmediatelyStopChase,
                     Qt::QueuedConnection);
    // The thread's end mark was connected before the dialog: the post to the dialog comes after it, so
    // the end is marked again behind that post (once), for whoever joins the thread later.
    QThread* pThread = &thread;
    QObject::connect(
        pThread, &QThread::finished, pThread, [pThread] { Vexmira::TsanRelease(pThread); },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    // Started from inside the dialog's loop: an end reported before exec() would be lost.
    QTimer::singleShot(0, pChase.get(), start);
    return pChase->exec() == QDialog::Accepted;
}

bool WaitBehindDialog(QWidget* pParent, const WaitDialogOptions& options, QThread* pThread)
{
    bool bStarted = false;
    const bool bEnded = WaitBehindDialog(pParent, options, *pThread,
                                         [pThread, &bStarted]
                                         {
                                             bStarted = true;
                                             pThread->start(QThread::InheritPriority);
                                         });
    if (!bStarted)
        delete pThread;
    return bEnded && bStarted;
}
