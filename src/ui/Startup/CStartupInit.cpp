/*
 * Brings the program from its bare files to a running module layer in two halves, InitForLogin and
 * FinishInit. Both run their work through RunModuleStep, which turns database errors into a
 * message and false and lets other exceptions pass. LoadDatabases puts repaired, staged or
 * upgraded database files in place before the module layer is started for the login. Messages go
 * through Show, so a sink set beforehand replaces the message boxes.
 */
#include "CStartupInit.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "CUpdateNeySysThread.h"
#include "CUpdateResourceSysThread.h"
#include "DatabaseFiles.h"
#include "Log/LogService.h"
#include "ModuleCore/InitModule.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CSingleton.h"
#include "Public/CWarningDlg.h"
#include "Public/ClientConfigList.h"
#include "Public/ModuleText.h"
#include "Public/OffGuiThread.h"
#include "Public/Utilities/Utilities.h"

#include <quadrel/Quadrel.h>

#include <QDir>
#include <QFile>
#include <QTextCodec>

#include <stdexcept>

namespace
{

// One row of the translation table: the target buffer, its size and the source text. The source
// pointers are string literals, so the rows can be copied freely.
struct CModuleTextEntry
{
    char* m_pField;
    std::size_t m_uWidth;
    const char* m_pszSource;
};

constexpr int kMalformedImage = 11; // SQLite's code of a damaged database image

} // namespace

// An empty strAppDir falls back on applicationDirPath, which needs the QCoreApplication object to
// exist already.
CStartupInit::CStartupInit(Vexmira::CAlarmListener* pAlarmLog, Vexmira::CErrorImpl* pErrorHandler,
                           const QString& strAppDir)
    : m_pAlarmLog(pAlarmLog), m_pErrorHandler(pErrorHandler),
      m_strAppDir(strAppDir.isEmpty() ? QCoreApplication::applicationDirPath() : strAppDir)
{
}

void CStartupInit::TranslateModuleTexts()
{
    using namespace Vexmira;
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it in English; the
    // lookup happens in the last loop. The position in the array is the index into
    // g_AlarmTypeName, so a new name must go to its matching place. With too few names the rest
    // would be null pointers, while too many do not compile.
    static const char* const kAlarmNames[ALARM_TYPE_NAME_COUNT] = {
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Sensor Alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "HDD Full Alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Video Lost Alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Motion Detection Alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "HDD Unformatted Alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "HDD Read/Write Error Alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Video Tampering Alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Video Standard Mismatch Alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Illegal Access Alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Video Signal Exception"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Alarm For Record Error"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Array Exception"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Input/recording resolution mismatch"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Unknown alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Pir alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Wireless alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Emergency alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Cross armed surface alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Enter alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Leave alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Intrusion alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Loitering alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Things take place alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Parking alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Rapid motion alarm"),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "People gathering alarm"),
    };
    // A translation has to keep %s before %d, because these texts serve as format strings.
    static const char* const kGuardFormats[GUARD_FORMAT_COUNT] = {
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Failed to setup alarm, device name: %s, error code: %d."),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Failed to setup alarm, NVR name: %s, error code: %d."),
        QT_TRANSLATE_NOOP("CVexmiraApplication", "Failed to setup alarm, decoder name: %s, error code: %d."),
    };
    std::vector<CModuleTextEntry> entries = {
        {g_CameraNamePrefix, KIND_NAME_TEXT_LEN, QT_TRANSLATE_NOOP("CVexmiraApplication", "Camera")},
        {g_IPCameraNamePrefix, KIND_NAME_TEXT_LEN, QT_TRANSLATE_NOOP("CVexmiraApplication", "IPCamera")},
        {g_ZeroCameraNamePrefix, KIND_NAME_TEXT_LEN, QT_TRANSLATE_NOOP("CVexmiraApplication", "ZeroCamera")},
    };
    for (std::size_t i = 0; i < ALARM_TYPE_NAME_COUNT; ++i)
        entries.push_back({g_AlarmTypeName[i], ALARM_TEXT_LEN, kAlarmNames[i]});
    for (std::size_t i = 0; i < GUARD_FORMAT_COUNT; ++i)
        entries.push_back({g_GuardFailedFormat[i], GUARD_FORMAT_TEXT_LEN, kGuardFormats[i]});
    for (const CModuleTextEntry& entry : entries)
    {
        // The fields are plain char buffers, so the text is converted to the client's codec first.
        // The translation is looked up at each call, so calling this again after a change of
        // language refreshes the fields.
        const QByteArray text = ClientConfigList::GetCodec()->fromUnicode(
            QCoreApplication::translate("CVexmiraApplication", entry.m_pszSource));
        SetTextEntry(entry.m_pField, entry.m_uWidth, std::string_view(text.constData(), text.size()));
    }
}

void CStartupInit::Show(const QString& text) const
{
    if (m_sink)
        m_sink(text);
    else
        ShowInfoBox(tr("Vexmira"), text, nullptr);
}

bool CStartupInit::RunBehindWaitDialog(CBaseProcessThread& thread)
{
    WaitDialogOptions options{tr("Database is being upgraded.")};
    // The leading :: below picks the free function; without it the member of the same name would
    // hide it and the call would not compile.
    options.bSplash = true;
    ::RunBehindWaitDialog(nullptr, options, thread);
    // The thread's own result decides, not the closing of the dialog. A failure is both logged and
    // shown here, so callers just return false.
    if (thread.IsSuccess())
        return true;
    const QString text = thread.GetError();
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CVexmiraApplication::LoadDataBase]Update db error, [%s]",
             text.toUtf8().constData());
    Show(text);
    return false;
}

// The order matters: a repaired file is swapped in first, then the state of NetSys.db is read, and
// ResourceSys.db is handled only once NetSys.db is in order. It must run inside RunModuleStep,
// because a malformed file is reported by an exception.
bool CStartupInit::LoadDatabases()
{
    QString strError;
    // A database repaired at the last start takes the damaged one's place before anything opens it.
    if (!SwapInRepairedNetSys(strError))
    {
        Show(strError);
        return false;
    }
    switch (ReadNetSysState())
    {
    case DatabaseFileState::Unreadable:
        // Never replaced by a copy while it may only be locked or closed to us: its data would go.
        Show(tr("Database is not existed or read only.") + DatabaseFolder() + "NetSys.db");
        return false;
    case DatabaseFileState::Malformed:
        // RunModuleStep catches this, finds code 11 and starts the repair, the same way as for
        // damage that SQLite reports later.
        throw Vexmira::CError(Vexmira::CError::SQLiteFailure, "database disk image is malformed",
                              kMalformedImage);
    default:
        break;
    }
    if (IsNetSysDbUsable())
    {
        if (!IsNetSysDbWritable())
        {
            Show(tr("Database is not existed or read only.") + DatabaseFolder() + "NetSys.db");
            return false;
        }
        // A staged copy goes before an upgrade: when one is ready it replaces the current file and
        // the upgrade check is not made in this start.
        if (IsStagedNetSysReady())
        {
            if (!ReplaceNetSysWithStaged(strError))
            {
                Show(strError);
                return false;
            }
        }
        else if (IsNetSysUpgradeNeeded())
        {
            CUpdateNeySysThread thread;
            if (!RunBehindWaitDialog(thread))
                return false;
        }
    }
    else if (!ReplaceNetSysWithStaged(strError))
    {
        if (!CopyNetSysBenchmark(strError))
        {
            Show(strError);
            return false;
        }
    }
    // The same choice as for NetSys.db, staged copy before upgrade, but with no benchmark copy to
    // fall back on. When neither is due, the file is left as it is.
    if (IsStagedResourceSysReady())
    {
        if (!ReplaceResourceSysWithStaged(strError))
        {
            Show(strError);
            return false;
        }
    }
    else if (IsResourceSysUpgradeNeeded())
    {
        CUpdateResourceSysThread thread;
        if (!RunBehindWaitDialog(thread))
            return false;
    }
    return true;
}

bool CStartupInit::RunModuleStep(const std::function<bool()>& step)
{
    try
    {
        return step();
    }
    catch (const Vexmira::CError& error)
    {
        const int kind = error.GetErrorCodeLevel1();
        // Other kinds of error are not about the database and go on to the caller unchanged, as
        // does any exception that is not a CError.
        if (kind != Vexmira::CError::SQLiteFailure && kind != Vexmira::CError::InconsistentDatabase)
            throw;
        // SQLite's extended codes keep the primary code in the low 8 bits, so the mask catches the
        // variants too: 267 & 0xFF = 11 is a damaged image, while 10 is not and goes to the other
        // branch.
        if (kind == Vexmira::CError::SQLiteFailure && (error.GetErrorCodeLevel2() & 0xFF) == kMalformedImage)
        {
            Show(tr("Database disk image is malformed, try to repair."));
            QString strError;
            if (RepairNetSysDb(strError))
            {
                // The start still ends with false after a good repair, because the repaired file
                // is swapped in by LoadDatabases at the next start.
                Show(tr("Take effect after reboot."));
            }
            else
            {
                Show(strError);
                WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][main]CError[%s]", strError.toUtf8().constData());
            }
        }
        else
        {
            Show(tr("Database exception occurs, please reinstall the database. code:") + " " +
                 QString::number(error.GetErrorCodeLevel2()));
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][main]CError[%s]", error.GetErrorMessage());
        }
        return false;
    }
}

bool CStartupInit::InitForLogin()
{
    TranslateModuleTexts();
    // absolutePath gives a folder without a closing slash, so one is added: "/opt/app" becomes
    // "/opt/app/". It is set before the step runs, so the module layer finds it filled.
    Vexmira::ApplicationDirectory = QFile::encodeName(QDir(m_strAppDir).absolutePath()).toStdString() + "/";
    return RunModuleStep(
        [this]
        {
            if (!LoadDatabases())
                return false;
            Vexmira::InitModuleForLogin();
            return true;
        });
}

bool CStartupInit::FinishInit()
{
    ClientConfigList* pConfig = Vexmira::CSingleton<ClientConfigList>::GetInstance();
    const bool bStarted = RunModuleStep(
        [pConfig]
        {
            Vexmira::InitModule(pConfig->ReadInt(ClientConfigList::LogLevel));
            // Zeroed first so that the fields not set here go to the SDK as 0. The ability type is
            // narrowed to 8 bits, so the configured value has to lie between 0 and 255.
            QDR_SDK_LOCAL_CFG struConfig = {};
            struConfig.abilityType =
                static_cast<uint8_t>(pConfig->ReadInt(ClientConfigList::DeviceAbilityType));
            if (!QDR_SetSDKLocalConfig(&struConfig))
                throw std::logic_error("QDR_SetSDKLocalConfig failed!");
            return true;
        });
    if (!bStarted)
        return false;
    // Either pointer may be null and is then left out. Registration waits until the step has
    // succeeded, so a failed start leaves nothing registered. The objects are handed over as plain
    // pointers and are not freed by this class.
    if (m_pAlarmLog)
        Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->AddAlarmListener(m_pAlarmLog);
    if (m_pErrorHandler)
        Vexmira::CSingleton<Vexmira::CErrorHandleCenter>::GetInstance()->Register(m_pErrorHandler);
    return true;
}

bool CStartupInit::Init()
{
    // FinishInit relies on the databases and the login part being ready, so it is not run when
    // InitForLogin fails. A caller that shows a login window calls the two halves itself, in this
    // order.
    return InitForLogin() && FinishInit();
}
