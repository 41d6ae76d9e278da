/*
 * Fills five switches by forward lookups from OnTemp1 to OnTemp5; an element written before one
 * already found is missed.
 */
#include "DebugTemplateSwitches.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

void DebugTemplateSwitches::Read(const std::string& strContent)
{
    CCapabilityReader reader(strContent);
    reader.Switch("OnTemp1", OnTemp1);
    reader.Switch("OnTemp2", OnTemp2);
    reader.Switch("OnTemp3", OnTemp3);
    reader.Switch("OnTemp4", OnTemp4);
    reader.Switch("OnTemp5", OnTemp5);
}

} // namespace Vexmira
