/*
 * Fills three nested records from capability text: the channel's answer holds sub-channel entries,
 * and these hold resolution entries. Each Parse gives its text to a CCapabilityReader and raises
 * valid only for a value or a non-empty list, so an index or channel number alone leaves it false.
 */
#include "CCurrentCompressInfoCapability.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

using Keep = CCapabilityReader::Keep;

CVideoResolutionEntryCapability::CVideoResolutionEntryCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CVideoResolutionEntryCapability::Parse(const std::string& strContent)
{
    // Empty text, the constructor's default, leaves the fields as they were.
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    reader.Number("Index", Index);
    // The flag is only raised here, never lowered, so one readable value is enough and a later
    // miss does not undo it.
    valid |= reader.Content("VideoFrameRate", VideoFrameRate);
    valid |= reader.Content("VideoBitrate", VideoBitrate);
}

CSubChannelEntryCapability::CSubChannelEntryCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CSubChannelEntryCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The name is lower case here, while the resolution entry asks for "Index"; the two are not
    // interchangeable.
    reader.Number("index", index);
    // A list that was read but came out empty does not make the entry valid.
    if (reader.Entries("VideoResolutionList", "VideoResolutionEntry", VideoResolutionList, Keep::Valid))
        valid |= !VideoResolutionList.empty();
}

CCurrentCompressInfoCapability::CCurrentCompressInfoCapability(const std::string& strText)
{
    Parse(strText);
}

void CCurrentCompressInfoCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    reader.Root("CurrentCompressInfo");
    reader.Number("ChannelNumber", ChannelNumber);
    if (reader.NumberList("VideoEncodeType", VideoEncodeType))
        valid |= !VideoEncodeType.empty();
    if (reader.NumberList("VideoResolution", VideoResolution))
        valid |= !VideoResolution.empty();
    valid |= reader.Content("VideoFrameRate", VideoFrameRate);
    valid |= reader.Content("VideoBitrate", VideoBitrate);
    if (reader.Entries("SubChannelList", "SubChannelEntry", SubChannelList, Keep::Valid))
        valid |= !SubChannelList.empty();
}

} // namespace Vexmira
