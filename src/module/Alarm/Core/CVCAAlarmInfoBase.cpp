/*
 * Stores the channel and picture keys of a rule alarm and passes the caller's time on to
 * CAlarmInfo unchanged.
 */
#include "CVCAAlarmInfoBase.h"

namespace Vexmira
{

CVCAAlarmInfoBase::CVCAAlarmInfoBase(int32_t sourceType, int32_t sourceLSH, int32_t channelLSH,
                                     const std::string& sourceText, int64_t time, int32_t pictureLSH)
    : CAlarmInfo(sourceType, sourceLSH, sourceText, time), m_iChannelLSH(channelLSH),
      m_iPictureLSH(pictureLSH)
{
}

} // namespace Vexmira
