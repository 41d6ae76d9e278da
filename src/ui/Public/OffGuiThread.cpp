#include "OffGuiThread.h"

#include "Public/ChaseDialog.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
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

bool IsUserInput(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Until the wait dialog shows, the user's input is dropped as the modal dialog would drop it; a modal
// window opened on top meanwhile gets its input.
class CInputHold : public QObject
{
public:
    CInputHold() : m_pModalBefore(QApplication::activeModalWidget()) { qApp->installEventFilter(this); }
    ~CInputHold() override
    {
        if (qApp != nullptr)
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (!pEvent->spontaneous() || !IsUserInput(pEvent->type()))
            return QObject::eventFilter(pWatched, pEvent);
        QWidget* pModal = QApplication::activeModalWidget();
        return pModal == nullptr || pModal == m_pModalBefore;
    }

private:
    QPointer<QWidget> m_pModalBefore;
};

} // namespace

bool RunBehindWaitDialog(QWidget* pParent, const WaitDialogOptions& options, QThread& thread)
{
    Vexmira::MarkThreadEnd(&thread);
    const bool bEnded =
        WaitBehindDialog(pParent, options, thread, [&thread] { thread.start(QThread::InheritPriority); });
    Vexmira::WaitJoined(&thread);
    return bEnded;
}

bool WaitBehindDialog(QWidget* pParent, const WaitDialogOptions& options, QThread& thread,
                      const std::function<void()>& start)
{
    enum class Outcome
    {
        Waiting,
        Ended,
        Cancelled,
    };
    // Most jobs end within the delay: then no dialog is made, shown and hidden for them. The dialog is
    // shown from the loop, not exec'd, so that a wait nested in the loop meanwhile does not hold it back.
    QEventLoop loop;
    std::unique_ptr<ChaseDialog> pChase;
    Outcome outcome = Outcome::Waiting;
    QObject::connect(
        &thread, &QThread::finished, &loop,
        [&outcome, &pChase, &loop]
        {
            if (outcome != Outcome::Waiting)
                return;
            outcome = Outcome::Ended;
            if (pChase != nullptr)
                pChase->OnImmediatelyStopChase();
            loop.quit();
        },
        Qt::QueuedConnection);
    // The thread's end mark was connected before the wait: the post to the wait comes after it, so the
    // end is marked again behind that post (once), for whoever joins the thread later.
    QThread* pThread = &thread;
    QObject::connect(
        pThread, &QThread::finished, pThread, [pThread] { Vexmira::TsanRelease(pThread); },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    // Started from inside the loop: an end reported before it runs would be lost.
    QTimer::singleShot(0, &loop, start);
    QTimer::singleShot(ChaseDialog::ShowDelayMs, &loop,
                       [&]
                       {
                           if (outcome != Outcome::Waiting)
                               return;
                           pChase = MakeWaitDialog(pParent, options);
                           QObject::connect(pChase.get(), &QDialog::rejected, &loop,
                                            [&outcome, &loop]
                                            {
                                                if (outcome == Outcome::Waiting)
                                                    outcome = Outcome::Cancelled;
                                                loop.quit();
                                            });
                           pChase->setWindowModality(Qt::ApplicationModal);
                           pChase->show();
                       });
    CInputHold hold;
    loop.exec();
    return outcome == Outcome::Ended;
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
