#pragma once

#include "CAlarmInfo.h"

namespace Vexmira
{

// Base of the smart-analysis rule alarms: they concern one channel and may bring a stored picture.
class CVCAAlarmInfoBase : public CAlarmInfo
{
public:
    int32_t GetChannelLSH() const override { return m_iChannelLSH; }
    // Key of the snapshot-file row of the picture that came with the alarm, -1 when none came.
    int32_t GetPictureLSH() const { return m_iPictureLSH; }

protected:
    CVCAAlarmInfoBase(int32_t sourceType, int32_t sourceLSH, int32_t channelLSH,
                      const std::string& sourceText, int64_t time, int32_t pictureLSH);
    CVCAAlarmInfoBase(const CVCAAlarmInfoBase&) = default;

private:
    int32_t m_iChannelLSH;
    int32_t m_iPictureLSH;
};

} // namespace Vexmira
