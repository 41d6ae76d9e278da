/*
 * Brings the client up and takes it down again around Qt's event loop. The constructor fixes the
 * program folder, loads look and settings and takes the single-instance lock; Init must then run
 * before Login, because Login consumes the startup object Init creates. The second half of the
 * start runs at most once, whether the login window's first paint, its start wait or Login itself
 * asks first, and an exception from it is stored until it can be thrown outside the dialog's loop.
 * Fatal errors and, when something is connected to it, termination signals end in
 * SignalCloseWindow. The destructor undoes the start in a fixed order.
 */
#include "CVexmiraApplication.h"

#include "CX11Colormaps.h"

#include "MainView/CMainViewContainer.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/CPageMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Log/LogService.h"
#include "Login/CUserLoginDialog.h"
#include "MainView/CKeyboardMgr.h"
#include "ModuleCore/InitModule.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CWarningDlg.h"
#include "Public/ClientConfigList.h"
#include "Public/InputLock.h"
#include "Public/InstallVexmiraLook.h"
#include "Public/Model/CModelMgr.h"
#include "Public/ModuleText.h"
#include "Public/StartupMarks.h"
#include "Public/UiUtilities.h"
#include "Resources/VxUiResources.h"
#include "Shell/CSplashScreen.h"
#include "Shell/CViewMgr.h"
#include "Shell/ClientLanguageList.h"
#include "Shell/ClientLanguageProperty.h"
#include "Startup/CStartupInit.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <exception>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace
{

// Read end first, write end second; -1 means not made yet. It is global because a signal handler
// gets no object to work on, and it outlives the application object, so a later one reuses it.
int s_signalPipe[2] = {-1, -1};

// The byte's value carries nothing: its arrival wakes the socket notifier, and OnSignalPipe throws
// the content away.
void OnTerminationSignal(int)
{
    const char byte = 1;
    // Only a write is safe here; the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(s_signalPipe[1], &byte, 1);
}

// Hands every dialog the program shows to the hook, once it is on the screen.
class CDialogWatcher : public QObject
{
public:
    // The hooks are borrowed, not copied, so they must outlive the watcher.
    CDialogWatcher(const VexmiraHooks* pHooks, QObject* pParent) : QObject(pParent), m_pHooks(pHooks) {}

protected:
    // Installed on the application, this sees the events of other objects before they do. It only
    // looks: the result is the base class's, so the Show event still reaches the dialog.
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && pObject->isWidgetType())
        {
            auto* pDialog = qobject_cast<QDialog*>(pObject);
            // A dialog embedded in another widget is no window and is passed over.
            if (pDialog != nullptr && pDialog->isWindow() && m_pHooks->onDialog)
            {
                // The dialog may be deleted between this event and the timer's turn; the guarded
                // pointer then reads null and the hook is not called.
                QPointer<QDialog> guard(pDialog);
                const VexmiraHooks* pHooks = m_pHooks;
                // The Show event arrives while show() is still at work. A zero timer puts the hook
                // off to the next turn of the event loop, where it may itself close the dialog or
                // open another. With the watcher as context, a pending call is dropped when the
                // watcher goes.
                QTimer::singleShot(0, this,
                                   [guard, pHooks]
                                   {
                                       if (!guard.isNull() && guard->isVisible())
                                           pHooks->onDialog(guard.data());
                                   });
            }
        }
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    const VexmiraHooks* m_pHooks;
};

} // namespace

// The order matters: the folder is settled first because the settings, the restore data and the
// lock file are all found through it. By the time the caller can ask IsRunning, the lock has been
// tried.
CVexmiraApplication::CVexmiraApplication(int& argc, char** argv, const VexmiraHooks* pHooks,
                                         const QString& strAppDir)
    : QApplication(argc, argv), m_pHooks(pHooks)
{
    m_strAppDir = QDir(strAppDir.isEmpty() ? applicationDirPath() : strAppDir).absolutePath();
    if (m_pHooks != nullptr && m_pHooks->onDialog)
        installEventFilter(new CDialogWatcher(m_pHooks, this));
    // Qt calls the filter installed last first, so this one sees an event before the dialog
    // watcher does.
    installEventFilter(new CX11Colormaps(this));
    setEffectEnabled(Qt::UI_AnimateMenu, false);
    // The login dialog and the splash screen close or hide before the program is done; with Qt's
    // default, the last window closing could end the event loop.
    setQuitOnLastWindowClosed(false);
    SetAppFont();
    LoadStyle();
    InitEnvironment();
    // The fatal-error path does not depend on the single-instance server.
    connect(this, &CVexmiraApplication::SignalExitMessage, this, &CVexmiraApplication::OnExitMessage);
    GuardSingleInstance();
    m_bIsLock = false;
}

// Undoes the start from the outside in: error handling is detached first, so no error is handed to
// a half-destroyed object, then the logout is logged while the user and log managers still work,
// then pages and windows go, and the module stops last.
CVexmiraApplication::~CVexmiraApplication()
{
    if (m_bRegistered)
        Vexmira::CSingleton<Vexmira::CErrorHandleCenter>::GetInstance()->Unregister(this);
    // No error may leave a destructor: each step is tried on its own, so the later ones still run.
    const auto step = [](const char* pszName, const auto& run)
    {
        try
        {
            run();
        }
        catch (const std::exception& error)
        {
            // The flag is static so that it can still be read once the object is gone. It is not
            // set back to true, so one failed step marks the whole run.
            s_bCleanShutdown = false;
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][shut-down]%s failed: %s", pszName, error.what());
        }
    };
    step("logout log",
         []
         {
             Vexmira::USER_DATA user;
             // With nobody logged in there is no current user, and no logout is logged.
             if (Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user))
                 Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddSystemLog(
                     QDateTime::currentSecsSinceEpoch(), Vexmira::SYSLOG_USER_LOGOUT,
                     QStringToStdString(tr("User Logout")), user.LSH);
         });
    step("globals", [this] { ReleaseGlobals(); });
    step("keyboard",
         []
         {
             // Neither reader may post to the keyboard's receiver once the program's objects go.
             CKeyboardMgr* pKeyboard = Vexmira::CSingleton<CKeyboardMgr>::GetInstance();
             pKeyboard->CloseKeyboard();
             pKeyboard->CloseJoystick();
             pKeyboard->SetLiveViewHost(nullptr);
         });
    step("module", [this] { Uninit(); });
    // Asked after the module step, since that is what stops the module.
    if (!Vexmira::WasStopClean())
        s_bCleanShutdown = false;
    // The notifier dies with this object, so a later signal would write to a pipe nobody reads.
    // With the default action back, it ends the process at once.
    if (m_pSignalNotifier != nullptr)
    {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
}

bool CVexmiraApplication::s_bCleanShutdown = true;

bool CVexmiraApplication::WasShutdownClean()
{
    return s_bCleanShutdown;
}

void CVexmiraApplication::SetAppFont()
{
    // Arial's metrics where Arial is not installed.
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont font("Arial", 9);
    // The hint decides when neither Arial nor a substitute is installed: Qt then looks for some
    // sans-serif face.
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    setFont(font);
}

void CVexmiraApplication::LoadStyle()
{
    // The pictures and style sheets are compiled into a static library: register them before use.
    VxInitUiResources();
    InstallVexmiraLook(*this);
}

void CVexmiraApplication::InitEnvironment()
{
    // No plugin folder of the program's own: Qt's plugins come from Qt's installation only.
    CBusinessInterfaceMgr::CreateInstance(this);
    Vexmira::CSingleton<ClientConfigList>::GetInstance()->Load(m_strAppDir + "/Setup.xml");
    GetViewMgr()->ReadRestoreFile(m_strAppDir + "/ClientRestore.xml");
    // The TV-wall library is loaded from this folder, first by the translators.
    Vexmira::ApplicationDirectory = QFile::encodeName(m_strAppDir).toStdString() + "/";
    InstallTranslators();
    // Copies the 9-point application font and raises it to 10 points for CToolLabel widgets; the
    // others keep 9.
    QFont toolFont = font();
    toolFont.setPointSize(10);
    setFont(toolFont, "CToolLabel");
}

// Builds a name from the user id and the first 16 hex digits of the folder's SHA-256: for user
// 1000 it is "Vexmira-1000-" and 16 digits. Two users, or two program folders, thus get separate
// servers, and the name stays short however deep the folder lies. The path is made absolute but
// links are not resolved, so a folder reached through a link gets another key.
QString CVexmiraApplication::InstanceKey(const QString& strAppDir)
{
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(QDir(strAppDir).absolutePath()),
                                                     QCryptographicHash::Sha256);
    return QStringLiteral("Vexmira-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(16)));
}

QString CVexmiraApplication::ServerName() const
{
    return m_pLocalServer != nullptr ? m_pLocalServer->serverName() : QString();
}

// Leaves one of three states. Lock taken: IsRunning is false and the server listens. Lock held by
// a live process: IsRunning keeps its initial true and there is no server. Lock file impossible to
// create, as in a read-only folder: IsRunning is false, and the program goes on without guard or
// server.
void CVexmiraApplication::GuardSingleInstance()
{
    // A lock file in the program folder: a crashed owner's lock is taken over, unlike shared memory.
    m_pLockFile = std::make_unique<QLockFile>(m_strAppDir + "/Vexmira.lock");
    // Zero switches off expiry by age, so an instance that runs for days keeps its lock. QLockFile
    // still takes over a lock whose process no longer exists.
    m_pLockFile->setStaleLockTime(0);
    if (!m_pLockFile->tryLock(0))
    {
        if (m_pLockFile->error() == QLockFile::LockFailedError)
            return;
        qDebug("Unable to create single instance.");
        m_bIsRunning = false;
        return;
    }
    QFile::setPermissions(m_strAppDir + "/Vexmira.lock", QFile::ReadOwner | QFile::WriteOwner);
    m_bIsRunning = false;
    const QString strName = InstanceKey(m_strAppDir);
    m_pLocalServer = new QLocalServer(this);
    // Only this user reaches the server.
    m_pLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &CVexmiraApplication::ReceiveMessage);
    // We hold the lock, so a server of that name is a crashed owner's leftover.
    QLocalServer::removeServer(strName);
    m_pLocalServer->listen(strName);
}

void CVexmiraApplication::ReceiveMessage()
{
    QLocalSocket* pSocket = m_pLocalServer->nextPendingConnection();
    if (pSocket == nullptr)
        return;
    // Blocks the GUI thread for up to a second while the sender's text arrives; a silent sender is
    // given up without a message.
    if (!pSocket->waitForReadyRead(1000))
        return;
    const QString strMessage = QString::fromUtf8(pSocket->readAll());
    emit MessageAvailable(strMessage);
    pSocket->disconnectFromServer();
}

// Width and height are judged apart, by the far edge of each screen in desktop coordinates. A
// 1280x720 screen at 0,0 with an 800x600 one below it at 0,720 passes: 1280 reaches 1024, and 720
// + 600 = 1320 reaches 768. An empty list fails.
bool CVexmiraApplication::CheckScreenSize(const QList<QRect>& lstScreens)
{
    bool bWide = false;
    bool bHigh = false;
    for (const QRect& rc : lstScreens)
    {
        bWide = bWide || rc.x() + rc.width() >= 1024;
        bHigh = bHigh || rc.y() + rc.height() >= 768;
    }
    return bWide && bHigh;
}

bool CVexmiraApplication::CheckScreenSize() const
{
    QList<QRect> screens;
    for (const QScreen* pScreen : QGuiApplication::screens())
        screens << pScreen->geometry();
    return CheckScreenSize(screens);
}

bool CVexmiraApplication::Init()
{
    // The module start registers the alarm log itself: a second listener here wrote every alarm twice.
    m_pStartup = std::make_unique<CStartupInit>(nullptr, this, m_strAppDir);
    return m_pStartup->InitForLogin();
}

// Gives the same answer however often it is called, and false once an exception has been stored. A
// call made while the start is still running also gets false, because the result is set only when
// FinishInit returns.
bool CVexmiraApplication::FinishInitInLoop()
{
    if (m_pStartup != nullptr)
    {
        // Moved out before the work begins, so a nested call from an event handled meanwhile finds
        // null and does not start it twice.
        const std::unique_ptr<CStartupInit> pStartup = std::move(m_pStartup);
        try
        {
            m_bRegistered = pStartup->FinishInit();
        }
        catch (...)
        {
            // Leaves through Login, as it would have through Init, not through the dialog's event loop.
            m_startFailure = std::current_exception();
        }
    }
    return m_bRegistered && !m_startFailure;
}

bool CVexmiraApplication::FinishInit()
{
    const bool bStarted = FinishInitInLoop();
    // The exchange empties the member before throwing, so the error is passed on once; later calls
    // just return false.
    if (m_startFailure)
        std::rethrow_exception(std::exchange(m_startFailure, nullptr));
    return bStarted;
}

bool CVexmiraApplication::Login()
{
    // Automatic login never uses a stored password: a sealed token of the user, void once the password
    // changed; without a good one the dialog asks.
    Vexmira::CUserMgr* pUsers = Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
    const Vexmira::CSystemParam* pParam =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
    // Without a login window there is nothing to show first.
    if (pParam != nullptr && pParam->GetData().IsAutoLogin && !FinishInit())
        return false;
    Vexmira::USER_DATA user;
    if (pUsers->AutoLogin() && pUsers->GetCurrentUser(user))
    {
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddSystemLog(
            QDateTime::currentSecsSinceEpoch(), Vexmira::SYSLOG_USER_LOGIN,
            QStringToStdString(tr("User Login")), user.LSH);
        StartupMark("password accepted");
        return true;
    }
    CUserLoginDialog dialog(CUserLoginDialog::ModeLogin);
    MarkFirstPaint(&dialog, "login");
    // The devices, groups and services load once the window is painted, while it waits for the password;
    // the login itself (and a cancel) waits for them, so a start does what it did before.
    dialog.SetStartWait([this] { return FinishInitInLoop(); });
    // A failed start closes the dialog by itself, so exec returns without waiting for the user.
    // Holding the dialog by reference works because it lives until Login returns.
    OnFirstPaint(&dialog,
                 [this, &dialog]
                 {
                     if (!FinishInitInLoop())
                         dialog.reject();
                 });
    const bool bAccepted = dialog.exec() == QDialog::Accepted;
    // FinishInit stands first so that it runs even after a cancel: it finishes a start the dialog
    // never triggered, and throws a stored error here, outside the dialog's loop.
    if (!FinishInit() || !bAccepted)
        return false;
    StartupMark("password accepted");
    return true;
}

// Needs the splash screen to exist. The event loop is not running during the page creation, so
// events are processed by hand to get the text painted; other pending events run here too.
void CVexmiraApplication::ShowSplashMessage(const QString& strMessage)
{
    m_pSplashScreen->OnShowMessage(strMessage);
    if (m_pHooks != nullptr && m_pHooks->onSplashMessage)
        m_pHooks->onSplashMessage(strMessage);
    processEvents();
}

// The splash is hidden, not deleted: Uninit shows it again at the end and deletes it, so the
// caller must not.
CSplashScreen* CVexmiraApplication::ShowSplash()
{
    const ClientLanguageProperty* pLanguage =
        Vexmira::CSingleton<ClientLanguageList>::GetInstance()->GetCurrentLanguage();
    m_pSplashScreen = new CSplashScreen(pLanguage != nullptr ? pLanguage->GetBackground() : QPixmap());
    m_pSplashScreen->show();
    ShowSplashMessage(CSplashScreen::InitializingText());
    PreCreatePages();
    m_pSplashScreen->hide();
    return m_pSplashScreen;
}

void CVexmiraApplication::PreCreatePages()
{
    CPageMgr* pPages = Vexmira::CSingleton<CPageMgr>::GetInstance();
    const int iCount = pPages->GetPageCount();
    for (int i = 0; i < iCount; ++i)
    {
        // Shown before the page is made, so the text stands during the slow part. With three pages
        // the calls carry 0, 1 and 2, each with the count 3.
        ShowSplashMessage(CSplashScreen::InitClientText(i, iCount));
        pPages->CreatePageByIndex(i);
    }
}

// The result speaks for the joystick alone. Without system parameters the keyboard gets port -1.
bool CVexmiraApplication::OpenKeyboard()
{
    CKeyboardMgr* pKeyboard = Vexmira::CSingleton<CKeyboardMgr>::GetInstance();
    int iPort = -1;
    if (Vexmira::CSystemParam* pParam =
            Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam())
        iPort = pParam->GetData().COMJoystick;
    pKeyboard->OpenKeyboard(iPort);
    return pKeyboard->OpenJoystick();
}

void CVexmiraApplication::SetIsLock(bool bLock)
{
    m_bIsLock = bLock;
}

// Every event of the program passes here. While the input lock is on, DropsWhileLocked decides
// which are swallowed; the lock widget is a guarded pointer and reads null once deleted.
// Exceptions stop here because Qt's event loop does not support them passing through: the event
// counts as not handled and the program goes on.
bool CVexmiraApplication::notify(QObject* pReceiver, QEvent* pEvent)
{
    if (m_bIsLock && DropsWhileLocked(pReceiver, pEvent, qobject_cast<QWidget*>(m_pLockWidget.data())))
        return false;
    try
    {
        return QApplication::notify(pReceiver, pEvent);
    }
    catch (const std::exception& exception)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][notify]exception in event %d: %s",
                 static_cast<int>(pEvent->type()), exception.what());
    }
    catch (...)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][notify]unknown exception in event %d",
                 static_cast<int>(pEvent->type()));
    }
    return false;
}

// Turns the two-level code into a text and emits it instead of showing it. An error raised on
// another thread is thereby queued to the GUI thread, where the message box belongs. Out of memory
// has its own text only with second code 1; other second codes get the general text with both
// numbers.
bool CVexmiraApplication::Handle(Vexmira::CError& error)
{
    QString strText;
    if (error.GetErrorCodeLevel1() == Vexmira::CError::SQLiteFailure)
        strText = tr("Capture a database exception, please restart the program. Error code: %1.")
                      .arg(error.GetErrorCodeLevel2());
    else if (error.GetErrorCodeLevel1() == Vexmira::CError::OutOfMemory && error.GetErrorCodeLevel2() == 1)
        strText = tr("Failed to allocate memory, please restart the program.");
    else
        strText =
            tr("Capture to an unknown error, please restart the program. The first level error code: %1. "
               "The second level error code: %2.")
                .arg(error.GetErrorCodeLevel1())
                .arg(error.GetErrorCodeLevel2());
    emit SignalExitMessage(strText);
    return true;
}

void CVexmiraApplication::OnExitMessage(const QString& strMessage)
{
    static bool s_bShown = false;
    if (s_bShown)
        return;
    // Set before the box opens, so further errors arriving meanwhile neither stack up boxes nor
    // ask for the close again.
    s_bShown = true;
    ShowInfoBox("Vexmira", strMessage, nullptr);
    emit SignalCloseWindow();
}

// Needs the application object and does nothing without it; a second call is also without effect.
// Pipe and notifier come before the handlers, so a signal always finds a pipe to write to.
void CVexmiraApplication::InstallSignalHandlers()
{
    auto* pApp = qobject_cast<CVexmiraApplication*>(instance());
    if (pApp == nullptr || pApp->m_pSignalNotifier != nullptr)
        return;
    // Non-blocking serves both ends: the handler cannot hang on a full pipe, and the reading loop
    // stops when the pipe is empty. Close-on-exec keeps the pipe out of programs started from
    // here.
    if (s_signalPipe[0] < 0 && ::pipe2(s_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    pApp->m_pSignalNotifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, pApp);
    connect(pApp->m_pSignalNotifier, &QSocketNotifier::activated, pApp, &CVexmiraApplication::OnSignalPipe);
    struct sigaction action = {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void CVexmiraApplication::OnSignalPipe()
{
    char buffer[16];
    // Empties the pipe, so several signals that came before this turn lead to one close; bytes
    // left behind would wake the notifier again.
    while (::read(s_signalPipe[0], buffer, sizeof(buffer)) > 0)
    {
    }
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][main]termination signal, closing");
    if (isSignalConnected(QMetaMethod::fromSignal(&CVexmiraApplication::SignalCloseWindow)))
        emit SignalCloseWindow();
    else
        exit(0);
}

void CVexmiraApplication::ReleaseGlobals()
{
    // The live windows are widgets: they go while the application still runs.
    Vexmira::CSingleton<CMainViewContainer>::GetInstance()->Release();
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
    GetViewMgr()->Clear();
    Vexmira::CSingleton<ClientConfigList>::GetInstance()->Clear();
    Vexmira::CSingleton<CPageMgr>::GetInstance()->DeleteAllPages();
}

void CVexmiraApplication::Uninit()
{
    // Null when ShowSplash was not called. The text goes straight to the splash, not through
    // ShowSplashMessage, so the hook does not hear of it.
    if (m_pSplashScreen != nullptr)
    {
        m_pSplashScreen->show();
        m_pSplashScreen->OnShowMessage(CSplashScreen::RestoreStateText());
        processEvents();
        delete m_pSplashScreen;
        m_pSplashScreen = nullptr;
    }
    Vexmira::FiniModule();
}

#include "moc_CVexmiraApplication.cpp"
