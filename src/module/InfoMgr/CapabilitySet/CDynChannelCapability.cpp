/*
 * Fills two nested records from a channel's capability text. Each constructor passes its text to
 * Parse, where empty text changes nothing and any successful read sets valid.
 */
#include "CDynChannelCapability.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

using From = CCapabilityReader::From;

CChanNICConfigCapability::CChanNICConfigCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CChanNICConfigCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    uint32_t nSelect = 0;
    // The flag is converted after a successful read, so a failed one leaves NICSelect as it was.
    if (reader.Number("NICSelect", nSelect, From::Raw))
    {
        NICSelect = nSelect != 0;
        valid = true;
    }
    valid |= reader.Options("NICType", NICType);
}

CDynChannelCapability::CDynChannelCapability(const std::string& strText)
{
    Parse(strText);
}

void CDynChannelCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    reader.Root("DynChannelAbility");
    valid |= reader.Number("channelNO", channelNO, From::Raw);
    valid |= reader.Content("chanNICConfig", chanNICConfig);
}

} // namespace Vexmira
