#include "VexmiraMain.h"

#include "CVexmiraApplication.h"

#include "Frame/CBaseFrame.h"
#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "Log/LogService.h"
#include "Login/CSystemOptionWidget.h"
#include "Login/CUserLoginDialog.h"
#include "MainFrame/CMainWindow.h"
#include "MainView/CKeyboardMgr.h"
#include "MainView/CMainViewContainer.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Pages/PageFactory.h"
#include "Public/CError.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/Debug/DebugConfig.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/FormatDateTime.h"
#include "Public/StartupMarks.h"
#include "Public/UiUtilities.h"
#include "Public/Utilities/HeapArenas.h"
#include "Public/Utilities/Utilities.h"
#include "Shell/CSplashScreen.h"
#include "Shell/ClientLanguageList.h"
#include "Shell/ProgramFonts.h"
#include "Startup/CLoginDevice.h"
#include "Startup/DatabaseFiles.h"
#include "pexd/CAddDeviceThread.h"
#include <kolt/Kolt.h>

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QTextStream>

#include <cstdlib>
#include <ctime>
#include <list>
#include <new>
#include <stdexcept>
#include <string>

namespace
{

constexpr int kUncleanShutdown = 3;

// The live windows and the pages that follow the display scale of the system options.
void SetOptionViewHooks()
{
    CSystemOptionWidget::ViewHooks hooks;
    hooks.setDisplayScale = [](int iScale)
    { Vexmira::CSingleton<CMainViewContainer>::GetInstance()->SetDisplayScale(iScale); };
    hooks.scalePages = []
    {
        QList<QObject*> pages;
        for (const int iPageType : {PageType::EventSearch, PageType::Playback})
        {
            if (CBaseFrame* pPage = Vexmira::CSingleton<CPageMgr>::GetInstance()->FindPage(iPageType))
                pages << pPage;
        }
        return pages;
    };
    hooks.openKeyboard = [](int iPort)
    { Vexmira::CSingleton<CKeyboardMgr>::GetInstance()->OpenKeyboard(iPort); };
    hooks.languages = []
    {
        std::vector<std::pair<int, QString>> vecLanguages;
        for (const int iLanguage : Vexmira::CSingleton<ClientLanguageList>::GetInstance()->Languages())
            vecLanguages.emplace_back(iLanguage, ClientLanguageList::NativeName(iLanguage));
        return vecLanguages;
    };
    hooks.strSettingsFile = GetAppPath() + QStringLiteral("Setup.xml");
    CSystemOptionWidget::SetViewHooks(std::move(hooks));
}

// The login workers go before the main window, also when an exception leaves the event loop.
class CLoginWorkers
{
public:
    CLoginWorkers() = default;
    // Once: the devices log in from here on.
    void Start()
    {
        if (m_lstWorkers.empty())
            CreateLoginDevices(m_lstWorkers);
    }
    ~CLoginWorkers()
    {
        DeleteLoginDevices(m_lstWorkers);
        // A login or batch add whose wait was cancelled in a dialog runs on; the module must not stop
        // under it.
        CDeviceLoginJob::WaitForDropped();
        CAddDeviceThread::WaitForDropped();
    }
    CLoginWorkers(const CLoginWorkers&) = delete;
    CLoginWorkers& operator=(const CLoginWorkers&) = delete;

private:
    std::list<CLoginDevice*> m_lstWorkers;
};

// The last failure that left the event loop: its time and text, then the run state of that moment.
void WriteExceptionLog(const std::string& strFirstLine, const std::string& strRunState)
{
    const std::string strFolder = Vexmira::GetExeDir() + "Log/";
    Vexmira::MakePrivateDir(strFolder);
    QFile file(QString::fromStdString(strFolder + "Exception.log"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QTextStream out(&file);
    out << QString::fromStdString(Vexmira::FormatDateTime(std::time(nullptr))) << ' '
        << QString::fromStdString(strFirstLine) << '\n'
        << QString::fromStdString(strRunState) << '\n';
}

std::string RunStateText()
{
    return Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->GetStateText();
}

// Start-up steps from the single-instance decision to the end of the event loop.
int RunProgram(CVexmiraApplication& app, const VexmiraHooks* pHooks, std::string& strRunState)
{
    if (app.IsRunning())
    {
        ShowInfoBox(CVexmiraApplication::tr("Vexmira"),
                    CVexmiraApplication::tr("Client is already running."));
        return 0;
    }
    if (!app.CheckScreenSize() &&
        ShowQuestionBox(CVexmiraApplication::tr("Vexmira"),
                        CVexmiraApplication::tr(
                            "Display resolution less than 1024*768,are you sure to start the program?")) != 1)
        return -1;
    if (!app.Init())
        return -1;
    if (!app.Login())
        return -1;
    if (pHooks != nullptr && pHooks->onLoggedIn)
        pHooks->onLoggedIn();

    InstallPageFactory();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CSplashScreen* pSplash = app.ShowSplash();
    CLoginWorkers workers;
    QApplication::restoreOverrideCursor();
    app.OpenKeyboard();
    SetLoginPageHooks();
    SetOptionViewHooks();

    CMainWindow window;
    QObject::connect(&app, &CVexmiraApplication::SignalCloseWindow, &window, &CMainWindow::OnCloseWindow);
    QObject::connect(&window, &CMainWindow::SignalIsLock, &app, &CVexmiraApplication::SetIsLock);
    app.SetLockWidget(window.findChild<QWidget*>("m_pLockBtn"));
    Vexmira::CSingleton<CKeyboardMgr>::GetInstance()->SetMessageParent(&window);
    Vexmira::CSingleton<CKeyboardMgr>::GetInstance()->SetLiveViewHost(
        Vexmira::CSingleton<CMainViewContainer>::GetInstance());
    MarkFirstPaint(&window, "main");
    // The devices log in once the main window has painted: at a large site their first answers (every
    // camera's state, for every tree of cameras) came before the window's first paint and held it up.
    OnFirstPaint(&window, [&workers] { workers.Start(); });
    window.show();
    if (pSplash != nullptr)
        pSplash->finish(&window);
    if (pHooks != nullptr && pHooks->onMainWindowShown)
        pHooks->onMainWindowShown(&window);
    try
    {
        // A close asked for while the window first showed (a termination signal, a fatal error) queued
        // its quit before the loop ran, where it does nothing.
        if (!window.IsClosed())
            QApplication::exec();
    }
    catch (...)
    {
        // The run state of the moment the failure left the loop.
        strRunState = RunStateText();
        throw;
    }
    return 0;
}

void OfferRepair()
{
    ShowInfoBox(CVexmiraApplication::tr("Vexmira"),
                CVexmiraApplication::tr("Database disk image is malformed, try to repair."));
    QString strError;
    if (RepairNetSysDb(strError))
    {
        ShowInfoBox(CVexmiraApplication::tr("Vexmira"), CVexmiraApplication::tr("Take effect after reboot."));
        return;
    }
    ShowInfoBox(CVexmiraApplication::tr("Vexmira"), strError);
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][main]CError[%s]", strError.toUtf8().constData());
}

} // namespace

void SetLoginPageHooks()
{
    const auto each = [](const auto& fn)
    {
        for (const QPointer<CBaseFrame>& pPage : Vexmira::CSingleton<CPageMgr>::GetInstance()->GetPages())
        {
            if (!pPage.isNull())
                fn(pPage.data());
        }
    };
    CUserLoginDialog::PageHooks hooks;
    hooks.allIdle = [each]
    {
        bool bIdle = true;
        each([&bIdle](CBaseFrame* pPage) { bIdle = bIdle && pPage->IsIdle(); });
        return bIdle;
    };
    hooks.stopWork = [each]
    {
        each(
            [](CBaseFrame* pPage)
            {
                if (!pPage->IsIdle())
                    pPage->StopWork();
            });
    };
    hooks.userChanged = [each]
    {
        each(
            [](CBaseFrame* pPage)
            {
                pPage->OnUserSwitch();
                pPage->UpdateRight();
            });
    };
    CUserLoginDialog::SetPageHooks(std::move(hooks));
}

int VexmiraMain(int argc, char* argv[], const VexmiraHooks* pHooks)
{
    Vexmira::BoundHeapArenas();
    // Without TZ the C library reads the zone file again at every local conversion, and the time lines
    // make many; a zone changed while the program runs is then seen only at the next start.
    if (std::getenv("TZ") == nullptr)
    {
        ::setenv("TZ", ":/etc/localtime", 0);
        ::tzset();
    }
    // Before any password or the key is in memory.
    Vexmira::DisableCoreDumps();
    KOLT_Init();
    InitLogService();
    const std::string& exeDir = Vexmira::GetExeDir();
    const std::string logDir = exeDir.empty() ? std::string() : exeDir + "Log/";
    EnableLogTarget(LOG_TARGET_FILE, logDir.empty() ? nullptr : logDir.c_str(), 0, 0);
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][VexmiraMain]Vexmira started");
    // The debug switches are read once, at start-up.
    Vexmira::CSingleton<Vexmira::DebugConfig>::GetInstance();
    // Before the application object: fontconfig reads its configuration once.
    UseProgramFonts(exeDir);
    int iResult = 0;
    {
        CVexmiraApplication app(argc, argv, pHooks);
        CVexmiraApplication::InstallSignalHandlers();
        std::string strRunState;
        try
        {
            iResult = RunProgram(app, pHooks, strRunState);
        }
        catch (const Vexmira::CError& error)
        {
            if (error.GetErrorCodeLevel1() == Vexmira::CError::SQLiteFailure &&
                (error.GetErrorCodeLevel2() & 0xFF) == 11)
                OfferRepair();
            WriteExceptionLog(std::string("CError: ") + error.GetErrorMessage(), strRunState);
            iResult = 0;
        }
        catch (const std::bad_alloc& error)
        {
            WriteExceptionLog(std::string("bad_alloc: ") + error.what(), strRunState);
            iResult = 0;
        }
        catch (const std::logic_error& error)
        {
            // A device SDK or stream client that cannot start: the user learns why, the start is refused.
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][main]start-up failed: %s", error.what());
            ShowInfoBox(CVexmiraApplication::tr("Vexmira"), QString::fromLocal8Bit(error.what()));
            iResult = -1;
        }
    }
    // A shut-down that could not store everything ends with a code saying so.
    if (iResult == 0 && !CVexmiraApplication::WasShutdownClean())
        iResult = kUncleanShutdown;
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][VexmiraMain]Vexmira stopped");
    DisableLogTarget(LOG_TARGET_FILE);
    FiniLogService(true);
    KOLT_Fini();
    return iResult;
}
