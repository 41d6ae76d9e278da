#pragma once

// The state of the HDD, Schedule and Exception pages of the NVR configuration dialog,
// one struct per page, held by CNVRConfig as m_hdd, m_schedule and m_exception. The
// pages' own files (CNVRConfig<Page>.cpp) own these structs and what goes into them.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class CTableView;
class QEvent;
class QTimer;
struct ProgressInfo;

struct NVRConfigHDDState
{
    static inline int s_iFormatPollMs = 1000; // the format poll's interval; tests shorten it

    // Formatting: one disk after the other, polled by the one timer.
    std::vector<int> vecFormatDisk; // device disk numbers, in table order
    size_t nFormatAt = 0;           // the disk being formatted; the size when the run is over
    int32_t lFormatHandle = -1;
    QTimer* pFormatTimer = nullptr; // a child of the dialog
    std::vector<QString> vecFormatFail;
    int iFailedQueries = 0; // progress queries failed in a row for the current disk

    NVRConfigHDDState() = default;
    NVRConfigHDDState(const NVRConfigHDDState&) = delete;
    NVRConfigHDDState& operator=(const NVRConfigHDDState&) = delete;
    // A format still open when the dialog goes is closed.
    ~NVRConfigHDDState();
};

struct NVRConfigScheduleState
{
};

struct NVRConfigExceptionState
{
    bool bShown = false; // the check boxes show a type of the read block
};
