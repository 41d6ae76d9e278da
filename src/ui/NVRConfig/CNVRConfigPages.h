#pragma once

// The state of the HDD, Schedule, Exception, Files and Log pages of the NVR configuration dialog,
// one struct per page, held by CNVRConfig as m_hdd, m_schedule, m_exception, m_files and m_log. The
// pages' own files (CNVRConfig<Page>.cpp) own these structs and what goes into them.

struct NVRConfigHDDState
{
};

struct NVRConfigScheduleState
{
};

struct NVRConfigExceptionState
{
};

struct NVRConfigFilesState
{
};

struct NVRConfigLogState
{
};
