#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vexmira
{

// One row of the main window's page table; the table ends with a row of page type -1.
struct tagPageInfo
{
    QString strCaption;
    QString strIcon;
    QString strHoverIcon;
    QString strTabName;
    QString strTabIcon;
    int32_t iPageType;
};

constexpr std::size_t PAGE_INFO_ROW_COUNT = 16;
extern const tagPageInfo g_PageInfoTable[PAGE_INFO_ROW_COUNT];

// Names of decoder output resolutions, indexed by the code the decoder reports.
constexpr std::size_t DECODER_RESOLUTION_COUNT = 40;
extern const std::string g_DecoderResolutionName[DECODER_RESOLUTION_COUNT];

// File and folder names of the database check, repair and backup.
extern const std::string g_strNetSysBenchmark;
extern const std::string g_strResourceSysBenchmark;
extern const std::string g_strMaintainDir;
extern const std::string g_strNetSysRepairBak;
extern const std::string g_strNetSysRepairSql;
extern const std::string g_strMaintainDirBackslash;
extern const std::string g_strResourceSysBack;

// Time of the process start, seconds since 1970, taken at static initialisation.
extern const int64_t g_i64StartupTime;

} // namespace Vexmira
