#pragma once

#include <cstdint>

// Levels of WriteLog: a line is written when its level is at most the threshold.
enum LogLevel : int32_t
{
    LOG_DISABLE = 0,
    LOG_ERR = 1,
    LOG_DBG = 2,
    LOG_INF = 3,
};

enum LogTarget : int32_t
{
    LOG_TARGET_CONSOLE = 0,
    LOG_TARGET_DEBUGGER = 1,
    LOG_TARGET_FILE = 2,
};

#if defined(__GNUC__)
#define VX_LOG_PRINTF(a, b) __attribute__((format(printf, a, b)))
#else
#define VX_LOG_PRINTF(a, b)
#endif

// The one log call: formats on the caller's stack and queues the line for the writer thread.
int32_t WriteLog(int32_t level, const char* file, int32_t line, const char* format, ...) VX_LOG_PRINTF(4, 5);
int32_t SetLogLevel(int32_t level);
int32_t EnableLogTarget(int32_t target, const char* directory, uint32_t maxSize, int32_t wrap);
int32_t DisableLogTarget(int32_t target);
int32_t InitLogService();
int32_t FiniLogService(bool refuse);

// Shorthand used across the module layer.
#define VX_LOG(level, ...) WriteLog((level), __FILE__, __LINE__, __VA_ARGS__)
