/*
 * Carries one alarm tied to a channel of its sender, with the alarm type fixed at compile time and
 * the time taken when it is built.
 */
#pragma once

#include "CPlainAlarmInfo.h"

namespace Vexmira
{

// An alarm of one channel of the sender (-1: none linked).
template <int32_t Type>
class CChannelAlarmInfo final : public CAlarmInfo, public CAlarmInfoMemPoolBase<CChannelAlarmInfo<Type>>
{
    // AlarmTypeNameIndex gives -1 for a number without a class, so such a type fails to compile
    // instead of indexing before the name table; type 12 passes with index 11, type 11 does not.
    static_assert(AlarmTypeNameIndex(Type) >= 0);

public:
    CChannelAlarmInfo(int32_t sourceType, int32_t sourceLSH, int32_t channelLSH,
                      const std::string& sourceText)
        : CAlarmInfo(sourceType, sourceLSH, sourceText, CurrentAlarmTime()), m_iChannelLSH(channelLSH)
    {
    }
    CChannelAlarmInfo(const CChannelAlarmInfo&) = default;

    int32_t GetType() const override { return Type; }
    int32_t GetChannelLSH() const override { return m_iChannelLSH; }
    const char* GetTypeName() const override { return g_AlarmTypeName[AlarmTypeNameIndex(Type)]; }
    CAlarmInfo* Clone() const override { return CChannelAlarmInfo::CloneObject(*this); }

private:
    int32_t m_iChannelLSH;
};

} // namespace Vexmira
