#pragma once

#include "CPlainAlarmInfo.h"
#include "CVCAAlarmInfoBase.h"

namespace Vexmira
{

// One smart-analysis rule alarm; it carries the time the message was taken, not its build time.
template <int32_t Type>
class CVCAAlarmInfo final : public CVCAAlarmInfoBase, public CAlarmInfoMemPoolBase<CVCAAlarmInfo<Type>>
{
    static_assert(Type >= 901 && Type <= 909);

public:
    CVCAAlarmInfo(int32_t sourceType, int32_t sourceLSH, int32_t channelLSH, const std::string& sourceText,
                  int64_t time, int32_t pictureLSH)
        : CVCAAlarmInfoBase(sourceType, sourceLSH, channelLSH, sourceText, time, pictureLSH)
    {
    }
    CVCAAlarmInfo(const CVCAAlarmInfo&) = default;

    int32_t GetType() const override { return Type; }
    const char* GetTypeName() const override { return g_AlarmTypeName[AlarmTypeNameIndex(Type)]; }
    CAlarmInfo* Clone() const override { return CVCAAlarmInfo::CloneObject(*this); }
};

} // namespace Vexmira
