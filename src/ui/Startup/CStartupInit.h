#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace Vexmira
{
class CAlarmListener;
class CErrorImpl;
} // namespace Vexmira

class CBaseProcessThread;

// The start-up step around the login: the module layer's texts in the current language, the program
// folder, the database files checked, repaired, replaced or upgraded and what the login window needs of
// the module layer (InitForLogin); then the rest of the module layer started and the device SDK
// configured, and the application registered for alarms and errors (FinishInit). Init runs both. Each
// answers false once it has told the user why the program cannot go on.
class CStartupInit
{
    Q_DECLARE_TR_FUNCTIONS(CVexmiraApplication)

public:
    using MessageSink = std::function<void(const QString&)>;

    // The application's alarm-log listener and error handler, registered at the end of a good start.
    // The program folder is the application's unless one is given.
    CStartupInit(Vexmira::CAlarmListener* pAlarmLog, Vexmira::CErrorImpl* pErrorHandler,
                 const QString& strAppDir = QString());

    // Where the messages go; by default message boxes titled "Vexmira".
    void SetMessageSink(MessageSink sink) { m_sink = std::move(sink); }

    bool Init();
    bool InitForLogin();
    bool FinishInit();

    // The module texts of the table, translated and cut to their fields.
    static void TranslateModuleTexts();

private:
    // False after a message when the start cannot go on.
    bool LoadDatabases();
    bool RunBehindWaitDialog(CBaseProcessThread& thread);
    // Runs a step of the module start; a database fault is told (and a damaged file repaired) and answers
    // false.
    bool RunModuleStep(const std::function<bool()>& step);
    void Show(const QString& text) const;

    Vexmira::CAlarmListener* m_pAlarmLog;
    Vexmira::CErrorImpl* m_pErrorHandler;
    QString m_strAppDir;
    MessageSink m_sink;
};
