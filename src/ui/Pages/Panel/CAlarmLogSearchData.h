#pragma once

#include "CLogSearchData.h"
#include "DataProcess/CAlarmLogDataProcess.h"

class CLogNameCache;

// An alarm log entry: a copy of its row; the server is its device or decoder.
class CAlarmLogSearchData : public CLogSearchData
{
public:
    CAlarmLogSearchData(const Vexmira::ALARM_LOG_DATA& row, int iIndex, CLogNameCache& names);

    int64_t GetTime() const override { return m_row.HappenTime; }
    std::string GetContent() const override { return m_row.Content; }
    int GetUserLSH() const override { return m_row.CurrentUserLSH; }
    int GetChannelLSH() const override { return m_row.ChannelLSH; }
    int GetLogType() const override { return m_row.LogType; }
    std::string GetNotation() const override { return m_row.Comment; }

private:
    Vexmira::ALARM_LOG_DATA m_row;
};
