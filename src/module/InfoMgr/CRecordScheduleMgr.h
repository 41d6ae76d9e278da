#pragma once

#include "CScheduleTemplate.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <vector>

namespace Vexmira
{

// The stored weekly schedule templates that the schedule editor offers, loaded on first use and kept
// for the process's lifetime.
class CRecordScheduleMgr : private CNoncopyable
{
    friend class CSingleton<CRecordScheduleMgr>;

public:
    static constexpr int TemplateCount = 66;

    // Loads the templates when none are loaded; null for an index past the last. The pointer stays
    // valid until the process ends.
    CScheduleTemplate* GetSchedule(int index);
    // The first index in [first, first + count), and below the number of templates, whose template
    // matches the week: in full when limit is 0 or less, else its first limit segments per day. -1
    // when none does. Loads the templates when none are loaded, like GetSchedule.
    int FindSchedule(const RecordScheduleWeek& week, int first, int count, int limit);

protected:
    CRecordScheduleMgr() = default;
    virtual ~CRecordScheduleMgr() = default;

private:
    void Load();

    std::vector<CScheduleTemplate> m_vecTemplates;
    KOLT_Mutex m_mtxLoad;
};

} // namespace Vexmira
