#pragma once

#include <string>

namespace Vexmira
{

// The switches of the "Alarm" section of Module.xml, all on until the section turns one off.
struct DebugAlarmSwitches
{
    bool OnAlarm = true;

    // Reads the section's raw content; a switch whose element is missing, or whose text does not
    // begin with a number, keeps its value.
    void Read(const std::string& strContent);

    bool operator==(const DebugAlarmSwitches&) const = default;
};

} // namespace Vexmira
