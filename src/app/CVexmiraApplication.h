#pragma once

#include "VexmiraHooks.h"

#include "Public/CErrorImpl.h"

#include <QApplication>
#include <QLockFile>
#include <QPointer>

#include <exception>
#include <memory>

class CSplashScreen;
class CStartupInit;
class QLocalServer;
class QSocketNotifier;

// The application object: fonts, style, settings, restore data and translations, the one instance per
// user and program folder, the input lock, and the path of fatal errors to one message and an orderly
// close.
class CVexmiraApplication : public QApplication, public Vexmira::CErrorImpl
{
    Q_OBJECT

public:
    // strAppDir is the program folder; empty means the executable's.
    CVexmiraApplication(int& argc, char** argv, const VexmiraHooks* pHooks = nullptr,
                        const QString& strAppDir = QString());
    ~CVexmiraApplication() override;

    bool IsRunning() const { return m_bIsRunning; }
    // Some screen reaches x 1024 and some screen y 768 (not necessarily the same one).
    bool CheckScreenSize() const;
    static bool CheckScreenSize(const QList<QRect>& lstScreens);
    // What the login window needs; Login starts the rest (FinishInit) while its window waits.
    bool Init();
    bool Login();
    // The rest of the start, once; false after the user was told why the program cannot go on. An error
    // it cannot tell passes on.
    bool FinishInit();
    CSplashScreen* ShowSplash();
    bool OpenKeyboard();
    void SetLockWidget(QObject* pWidget) { m_pLockWidget = pWidget; }
    bool IsLocked() const { return m_bIsLock; }
    // Where the single-instance server listens; empty when there is none.
    QString ServerName() const;
    static QString InstanceKey(const QString& strAppDir);

    bool notify(QObject* pReceiver, QEvent* pEvent) override;
    bool Handle(Vexmira::CError& error) override;

    // SIGTERM and SIGINT reach OnCloseWindow through the event loop.
    static void InstallSignalHandlers();
    // False once a shut-down step of an application object failed (logged; the others still ran).
    static bool WasShutdownClean();

signals:
    void MessageAvailable(const QString& strMessage);
    void SignalExitMessage(const QString& strMessage);
    void SignalCloseWindow();

public slots:
    void ReceiveMessage();
    void OnExitMessage(const QString& strMessage);
    void SetIsLock(bool bLock);

private:
    static bool s_bCleanShutdown;

    void SetAppFont();
    void LoadStyle();
    void InitEnvironment();
    void GuardSingleInstance();
    void PreCreatePages();
    void ShowSplashMessage(const QString& strMessage);
    void OnSignalPipe();
    void ReleaseGlobals();
    void Uninit();
    // FinishInit inside an event loop: an error it cannot tell is kept for FinishInit to pass on.
    bool FinishInitInLoop();

    bool m_bIsRunning = true;
    CSplashScreen* m_pSplashScreen = nullptr;
    QString m_strAppDir;
    const VexmiraHooks* m_pHooks;
    std::unique_ptr<QLockFile> m_pLockFile;
    QLocalServer* m_pLocalServer = nullptr;
    QSocketNotifier* m_pSignalNotifier = nullptr;
    bool m_bIsLock = false;
    QPointer<QObject> m_pLockWidget;
    bool m_bRegistered = false;
    // Until the rest of the start has run.
    std::unique_ptr<CStartupInit> m_pStartup;
    std::exception_ptr m_startFailure;
};
