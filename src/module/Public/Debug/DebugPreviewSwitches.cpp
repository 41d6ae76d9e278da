/*
 * Fills the three preview switches by forward lookups, so an element written before one already
 * found is missed.
 */
#include "DebugPreviewSwitches.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

void DebugPreviewSwitches::Read(const std::string& strContent)
{
    CCapabilityReader reader(strContent);
    reader.Switch("OnStream", OnStream);
    reader.Switch("OnDecode", OnDecode);
    reader.Switch("OnDraw", OnDraw);
}

} // namespace Vexmira
