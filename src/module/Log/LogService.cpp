// Placeholder until the log service lands: drops every line.
#include "LogService.h"

int32_t WriteLog(int32_t, const char* file, int32_t, const char* format, ...) { return (file && format) ? -5 : -6; }
int32_t SetLogLevel(int32_t) { return 0; }
int32_t EnableLogTarget(int32_t, const char*, uint32_t, int32_t) { return 0; }
int32_t DisableLogTarget(int32_t) { return 0; }
int32_t InitLogService() { return 0; }
int32_t FiniLogService(bool) { return 0; }
