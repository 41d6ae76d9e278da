/*
 * Plain functions through which the rest of the program reaches the text log; each fetches the one
 * CLogService instance and forwards to it, so no state is kept here. Turning a target off first
 * drains the queue, and the service is stopped once no target is left. InitLogService clears the
 * start refusal that FiniLogService can set.
 */
#include "LogService.h"

#include "CLogService.h"

#include <cstdarg>

using Vexmira::CLogService;

int32_t WriteLog(int32_t level, const char* file, int32_t line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int32_t iResult = CLogService::GetInstance()->WriteLogV(level, file, line, format, args);
    va_end(args);
    return iResult;
}

int32_t SetLogLevel(int32_t level)
{
    CLogService::GetInstance()->SetLevel(level);
    return 0;
}

int32_t EnableLogTarget(int32_t target, const char* directory, uint32_t maxSize, int32_t wrap)
{
    CLogService* pService = CLogService::GetInstance();
    switch (target)
    {
    case LOG_TARGET_CONSOLE:
        pService->SetConsoleOn(true);
        return 0;
    case LOG_TARGET_DEBUGGER:
        pService->SetDebuggerOn(true);
        return 0;
    case LOG_TARGET_FILE:
        // A refused directory leaves the file target as it was; the caller is not told.
        pService->SetFileTarget(true, directory, maxSize, wrap != 0);
        return 0;
    default:
        return -6;
    }
}

int32_t DisableLogTarget(int32_t target)
{
    CLogService* pService = CLogService::GetInstance();
    // The range is checked before the flush, so an unknown target returns -6 without waiting for
    // the writer thread.
    if (target < LOG_TARGET_CONSOLE || target > LOG_TARGET_FILE)
        return -6;
    // Lines logged before the target goes off still reach it.
    pService->Flush();
    switch (target)
    {
    case LOG_TARGET_CONSOLE:
        pService->SetConsoleOn(false);
        break;
    case LOG_TARGET_DEBUGGER:
        pService->SetDebuggerOn(false);
        break;
    case LOG_TARGET_FILE:
        pService->SetFileTarget(false, nullptr, 0, true);
        break;
    default:
        return -6;
    }
    // While another target is still on, the writer keeps running for it.
    if (!pService->IsAnyTargetOn())
        pService->Stop(true);
    return 0;
}

int32_t InitLogService()
{
    CLogService::GetInstance()->SetStartRefused(false);
    return 0;
}

int32_t FiniLogService(bool refuse)
{
    CLogService* pService = CLogService::GetInstance();
    // Set ahead of the stop, so the flag already holds while Stop waits for the queued lines.
    pService->SetStartRefused(refuse);
    pService->Stop(true);
    return 0;
}
