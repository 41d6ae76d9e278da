#pragma once

#include "CLogSearchData.h"
#include "DataProcess/COperationLogDataProcess.h"

class CLogNameCache;

// An operation log entry; the row stays in the search's page, which outlives the object.
class COperatorLogSearchData : public CLogSearchData
{
public:
    COperatorLogSearchData(const Vexmira::tagOperationLogData* pRow, int iIndex, CLogNameCache& names);

    int64_t GetTime() const override { return m_pRow->HappenTime; }
    std::string GetContent() const override { return m_pRow->Content; }
    int GetUserLSH() const override { return m_pRow->CurrentUserLSH; }
    int GetLogType() const override { return m_pRow->LogType; }

private:
    const Vexmira::tagOperationLogData* m_pRow;
};
