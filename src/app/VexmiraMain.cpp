#include "Log/LogService.h"
#include "Public/CSingleton.h"
#include "Public/Debug/DebugConfig.h"
#include "Public/FileAccess/FileAccess.h"
#include "Public/Utilities/Utilities.h"
#include <kolt/Kolt.h>

#include <string>

// Until the application shell exists the program only brings the runtime, the log service and the
// debug switches up and down.
int VexmiraMain(int /*argc*/, char* /*argv*/[])
{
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
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][VexmiraMain]Vexmira stopped");
    DisableLogTarget(LOG_TARGET_FILE);
    FiniLogService(true);
    KOLT_Fini();
    return 0;
}
