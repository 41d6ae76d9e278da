/*
 * Fills the alarm switch from its section's content by one forward lookup of OnAlarm.
 */
#include "DebugAlarmSwitches.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

void DebugAlarmSwitches::Read(const std::string& strContent)
{
    CCapabilityReader reader(strContent);
    reader.Switch("OnAlarm", OnAlarm);
}

} // namespace Vexmira
