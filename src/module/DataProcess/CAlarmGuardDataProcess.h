#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// One armed device, NVR or decoder (TInfo_AlarmGuard): the armed key, -1 in the other two.
struct ALARM_GUARD_DATA
{
    int32_t DeviceLSH = -1;
    int32_t NVRLSH = -1;
    int32_t DecoderLSH = -1;
};

// TInfo_AlarmGuard: what the operator armed, so that it is armed again at the next start.
class CAlarmGuardDataProcess
{
public:
    static const std::vector<std::string>& Columns();

    // False when a failure was reported and handled (the rows read so far stay in out).
    static bool SelectAll(std::vector<ALARM_GUARD_DATA>& out);
    static bool Insert(const ALARM_GUARD_DATA& row);
    // Removes the rows whose three keys all equal the record's.
    static bool Delete(const ALARM_GUARD_DATA& row);
};

} // namespace Vexmira
