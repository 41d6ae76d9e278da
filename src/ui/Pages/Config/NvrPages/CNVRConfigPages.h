#pragma once

// The state of the HDD, Schedule and Exception pages of the NVR configuration dialog,
// one struct per page, held by CNVRConfig as m_hdd, m_schedule and m_exception. The
// pages' own files (CNVRConfig<Page>.cpp) own these structs and what goes into them.

#include "Pages/Config/DevicePages/CHDDPage.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class CTableView;
class QEvent;
class QTimer;
struct ProgressInfo;

// The HDD page's format run, driven by the page class the device dialog shows too.
using NVRConfigHDDState = HDDFormatState;

struct NVRConfigScheduleState
{
};

struct NVRConfigExceptionState
{
    bool bShown = false; // the check boxes show a type of the read block
};
