/*
 * Reads a device's audio and video encoding choices from nested text. The root record splits the
 * answer into audio and video, which go down through channel lists to channel entries, and for
 * video on to streams and resolutions. Audio and voice talk share ParseChannelList, which also
 * accepts a single channel without a list, while video expects a ChannelList. A record's valid
 * rises when useful content was read, and a label such as ChannelNumber does not count towards it.
 */
#include "CAudioVideoCompressInfoCapability.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

using Keep = CCapabilityReader::Keep;

namespace
{

// A "ChannelList" of entries, or the elements of one channel directly (then channel 1).
template <typename List> void ParseChannelList(List& list, const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    if (reader.Entries("ChannelList", "ChannelEntry", list.entries, Keep::Valid))
    {
        // A ChannelList that was found settles the matter even when no entry is kept: valid stays
        // as it was, and the single-channel reading below is not tried.
        list.valid |= !list.entries.empty();
        return;
    }
    // The element type comes from the list, so one template builds audio or voice-talk entries.
    typename decltype(List::entries)::value_type entry(strContent);
    // Set after the constructor has parsed the content, so 1 replaces any ChannelNumber found
    // there.
    entry.ChannelNumber = 1;
    if (!entry.valid)
        return;
    list.entries.push_back(std::move(entry));
    list.valid = true;
}

} // namespace

CAudioChannelEntryCapability::CAudioChannelEntryCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CAudioChannelEntryCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader first(strContent);
    // The number alone does not count: an entry with ChannelNumber 2 and no other element stays
    // invalid.
    first.Number("ChannelNumber", ChannelNumber);
    valid |= first.Content("MainAudioEncodeType", MainAudioEncodeType);
    valid |= first.Content("SubAudioEncodeType", SubAudioEncodeType);
    valid |= first.Content("EventAudioEncodeType", EventAudioEncodeType);
    valid |= first.Content("Stream3AudioEncodeType", Stream3AudioEncodeType);
    valid |= first.Content("AudioInType", AudioInType);
    valid |= first.Content("AudioInVolume", AudioInVolume);
    // Devices place "AudioEncodeType" anywhere; a second pass from the start finds it and an
    // "AudioInType" behind it.
    CCapabilityReader second(strContent);
    valid |= second.Content("AudioEncodeType", AudioEncodeType);
    // Reads into the same AudioInType as the first pass, and a hit in either pass is enough for
    // valid.
    valid |= second.Content("AudioInType", AudioInType);
}

CVoiceTalkChannelEntryCapability::CVoiceTalkChannelEntryCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CVoiceTalkChannelEntryCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    reader.Number("ChannelNumber", ChannelNumber);
    valid |= reader.Content("VoiceTalkEncodeType", VoiceTalkEncodeType);
    valid |= reader.Content("VoiceTalkInType", VoiceTalkInType);
}

CAudioChannelListCapability::CAudioChannelListCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CAudioChannelListCapability::Parse(const std::string& strContent)
{
    ParseChannelList(*this, strContent);
}

CVoiceTalkChannelListCapability::CVoiceTalkChannelListCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CVoiceTalkChannelListCapability::Parse(const std::string& strContent)
{
    ParseChannelList(*this, strContent);
}

CAudioCompressInfoCapability::CAudioCompressInfoCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CAudioCompressInfoCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // Without its own element each part reads the whole content as a single channel.
    Audio.Parse(reader.Find("Audio") ? reader.Raw() : strContent);
    valid |= Audio.valid;
    // Both parts may be handed the same strContent; their entries look for different element
    // names, so audio types do not become voice-talk types.
    VoiceTalk.Parse(reader.Find("VoiceTalk") ? reader.Raw() : strContent);
    valid |= VoiceTalk.valid;
}

CCompressResolutionEntryCapability::CCompressResolutionEntryCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CCompressResolutionEntryCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // Index, Name and Resolution only describe the entry; it takes frame rates or a bitrate to
    // make it valid.
    reader.Signed("Index", Index);
    reader.Text("Name", Name);
    reader.Text("Resolution", Resolution);
    // The list must be found and hold a number: an element that yields no rates leaves valid
    // alone.
    if (reader.NumberList("VideoFrameRate", VideoFrameRate, CCapabilityReader::From::Raw))
        valid |= !VideoFrameRate.empty();
    valid |= reader.Content("VideoBitrate", VideoBitrate);
}

CStreamCompressCapability::CStreamCompressCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CStreamCompressCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("VideoEncodeType", VideoEncodeType);
    valid |= reader.Content("VideoEncodeEfficiency", VideoEncodeEfficiency);
    // The flag is stored without touching valid, so VideoCabac alone does not make a stream valid,
    // whereas EFrame below does.
    reader.Flag("VideoCabac", VideoCabac);
    if (reader.Entries("VideoResolutionList", "VideoResolutionEntry", VideoResolutionList, Keep::NonEmpty))
        valid |= !VideoResolutionList.empty();
    valid |= reader.Content("VideoFrameRate", VideoFrameRate);
    valid |= reader.Content("VideoBitrate", VideoBitrate);
    valid |= reader.Content("IntervalBPFrame", IntervalBPFrame);
    valid |= reader.Number("EFrame", EFrame);
}

// The base constructor runs the stream's Parse first. The index is read here and not in Parse,
// which is inherited, so a later Parse call reads the stream fields again but leaves index alone.
CSubChannelStreamCapability::CSubChannelStreamCapability(const std::string& strContent)
    : CStreamCompressCapability(strContent)
{
    if (strContent.empty())
        return;
    // The index is looked up from the start, wherever the stream's elements stood.
    CCapabilityReader reader(strContent);
    valid |= reader.Number("index", index);
}

CVideoChannelEntryCapability::CVideoChannelEntryCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CVideoChannelEntryCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    reader.Number("ChannelNumber", ChannelNumber);
    valid |= reader.Content("MainChannel", MainChannel);
    if (reader.Entries("SubChannelList", "SubChannelEntry", SubChannelList, Keep::Valid))
        valid |= !SubChannelList.empty();
    valid |= reader.Content("EventChannel", EventChannel);
    valid |= reader.Content("Stream3", Stream3);
}

CVideoCompressInfoCapability::CVideoCompressInfoCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CVideoCompressInfoCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    if (reader.Entries("ChannelList", "ChannelEntry", entries, Keep::NonEmpty))
        valid |= !entries.empty();
}

CAudioVideoCompressInfoCapability::CAudioVideoCompressInfoCapability(const std::string& strText)
{
    Parse(strText);
}

void CAudioVideoCompressInfoCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    reader.Root("AudioVideoCompressInfo");
    // Either half is enough: an answer with only VideoCompressInfo can be valid while
    // AudioCompressInfo.valid stays false.
    valid |= reader.Content("AudioCompressInfo", AudioCompressInfo);
    valid |= reader.Content("VideoCompressInfo", VideoCompressInfo);
}

} // namespace Vexmira
