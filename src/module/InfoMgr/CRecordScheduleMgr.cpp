#include "CRecordScheduleMgr.h"

#include "DataProcess/CRecordScheduleTemplateDataProcess.h"
#include "DataProcess/FixedText.h"

#include <algorithm>

namespace Vexmira
{

CScheduleTemplate* CRecordScheduleMgr::GetSchedule(int index)
{
    KOLT_Guard guard(m_mtxLoad);
    if (m_vecTemplates.empty())
        Load();
    if (index < 0 || static_cast<size_t>(index) >= m_vecTemplates.size())
        return nullptr;
    return &m_vecTemplates[static_cast<size_t>(index)];
}

void CRecordScheduleMgr::Load()
{
    std::vector<tagRecordScheduleTemplateData> rows;
    CRecordScheduleTemplateDataProcess::SelectAll(rows);
    // Room for every template up front: pointers handed out must never move.
    m_vecTemplates.reserve(TemplateCount);
    // A file with fewer template rows gives fewer templates rather than reading past the rows.
    const size_t count = std::min(rows.size(), static_cast<size_t>(TemplateCount));
    for (size_t i = 0; i < count; ++i)
        m_vecTemplates.emplace_back(static_cast<int>(i) + 1, FixedText(rows[i].Name));
}

int CRecordScheduleMgr::FindSchedule(const RecordScheduleWeek& week, int first, int count, int limit)
{
    // A week asked about before anything else must still find its stored template.
    KOLT_Guard guard(m_mtxLoad);
    if (m_vecTemplates.empty())
        Load();
    const long long end = std::min<long long>(static_cast<long long>(first) + count,
                                              static_cast<long long>(m_vecTemplates.size()));
    for (long long i = std::max(first, 0); i < end; ++i)
    {
        const CScheduleTemplate& candidate = m_vecTemplates[static_cast<size_t>(i)];
        const bool matches =
            limit <= 0 ? candidate.MatchesWeek(week) : candidate.MatchesWeekPrefix(week, limit);
        if (matches)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace Vexmira
