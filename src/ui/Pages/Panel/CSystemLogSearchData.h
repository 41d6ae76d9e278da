#pragma once

#include "CLogSearchData.h"
#include "DataProcess/CSystemLogDataProcess.h"

class CLogNameCache;

// A system log entry: only its user is named; the row stays in the search's page.
class CSystemLogSearchData : public CLogSearchData
{
public:
    CSystemLogSearchData(const Vexmira::tagSystemLogData* pRow, int iIndex, CLogNameCache& names);

    int64_t GetTime() const override { return m_pRow->HappenTime; }
    std::string GetContent() const override { return m_pRow->Content; }
    int GetUserLSH() const override { return m_pRow->CurrentUserLSH; }
    int GetLogType() const override { return m_pRow->LogType; }

private:
    const Vexmira::tagSystemLogData* m_pRow;
};
