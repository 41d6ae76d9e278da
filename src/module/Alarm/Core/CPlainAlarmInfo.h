#pragma once

#include "CAlarmInfo.h"
#include "CAlarmInfoMemPoolBase.h"
#include "Public/ModuleText.h"

namespace Vexmira
{

// Index of an alarm type in the type-name table; -1 for a number without a class.
constexpr int AlarmTypeNameIndex(int32_t type)
{
    if (type >= 0 && type <= 10)
        return type;
    if (type == 12 || type == 13)
        return type - 1;
    if (type >= 800 && type <= 803)
        return type - 800 + 13;
    if (type >= 901 && type <= 909)
        return type - 901 + 17;
    return -1;
}

// An alarm of the sender as a whole (disks, video standard, illegal access, array): no channel.
template <int32_t Type>
class CPlainAlarmInfo final : public CAlarmInfo, public CAlarmInfoMemPoolBase<CPlainAlarmInfo<Type>>
{
    static_assert(AlarmTypeNameIndex(Type) >= 0);

public:
    CPlainAlarmInfo(int32_t sourceType, int32_t sourceLSH, const std::string& sourceText)
        : CAlarmInfo(sourceType, sourceLSH, sourceText, CurrentAlarmTime())
    {
    }
    CPlainAlarmInfo(const CPlainAlarmInfo&) = default;

    int32_t GetType() const override { return Type; }
    const char* GetTypeName() const override { return g_AlarmTypeName[AlarmTypeNameIndex(Type)]; }
    CAlarmInfo* Clone() const override { return CPlainAlarmInfo::CloneObject(*this); }
};

} // namespace Vexmira
