/*
 * Holds the encoding choices as a tree of records that fill themselves from text. The answer
 * splits into audio and video, and both lead to channel entries; a video channel holds one
 * CStreamCompressCapability each for MainChannel, EventChannel and Stream3, plus a list of indexed
 * sub-streams. Every constructor parses its string, and the default empty one leaves the initial
 * values, so nested records start with valid false. Check valid at the level you read, since a
 * parent can be valid while a child is not.
 */
#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The audio and video encoding choices of a device, per channel and stream.

struct CAudioChannelEntryCapability
{
    bool valid = false;
    // 0 until a number is read; an entry built from content without a ChannelList gets 1 instead.
    uint32_t ChannelNumber = 0;
    CValueList AudioEncodeType;
    CValueList MainAudioEncodeType;
    CValueList SubAudioEncodeType;
    CValueList EventAudioEncodeType;
    CValueList Stream3AudioEncodeType;
    CValueList AudioInType;
    CValueRange AudioInVolume;

    explicit CAudioChannelEntryCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CAudioChannelEntryCapability&) const = default;
};

struct CVoiceTalkChannelEntryCapability
{
    bool valid = false;
    uint32_t ChannelNumber = 0;
    CValueList VoiceTalkEncodeType;
    CValueList VoiceTalkInType;

    explicit CVoiceTalkChannelEntryCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CVoiceTalkChannelEntryCapability&) const = default;
};

struct CAudioChannelListCapability
{
    bool valid = false;
    // Entries from a ChannelList, or one entry for content that describes a single channel
    // directly.
    std::vector<CAudioChannelEntryCapability> entries;

    explicit CAudioChannelListCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CAudioChannelListCapability&) const = default;
};

struct CVoiceTalkChannelListCapability
{
    bool valid = false;
    std::vector<CVoiceTalkChannelEntryCapability> entries;

    explicit CVoiceTalkChannelListCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CVoiceTalkChannelListCapability&) const = default;
};

struct CAudioCompressInfoCapability
{
    bool valid = false;
    CAudioChannelListCapability Audio;
    CVoiceTalkChannelListCapability VoiceTalk;

    explicit CAudioCompressInfoCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CAudioCompressInfoCapability&) const = default;
};

// One resolution a stream offers.
struct CCompressResolutionEntryCapability
{
    bool valid = false;
    // -1 means no index was read, which keeps 0 free as a real index.
    int32_t Index = -1;
    std::string Name;
    std::string Resolution;
    std::vector<int32_t> VideoFrameRate;
    CValueRangeOrList VideoBitrate;

    explicit CCompressResolutionEntryCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CCompressResolutionEntryCapability&) const = default;
};

// The encoding choices of one stream.
struct CStreamCompressCapability
{
    // Not raised by VideoCabac, the one field here that is read without counting.
    bool valid = false;
    CValueList VideoEncodeType;
    CValueList VideoEncodeEfficiency;
    bool VideoCabac = false;
    // Each resolution carries its own frame rates and bitrate; the VideoFrameRate and VideoBitrate
    // below belong to the stream itself.
    std::vector<CCompressResolutionEntryCapability> VideoResolutionList;
    CValueList VideoFrameRate;
    CValueRangeOrList VideoBitrate;
    CValueList IntervalBPFrame;
    uint32_t EFrame = 0;

    explicit CStreamCompressCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CStreamCompressCapability&) const = default;
};

// One indexed sub-stream: the stream's fields, then its index.
struct CSubChannelStreamCapability : CStreamCompressCapability
{
    // 0 is also the value when none was read, so it does not tell an absent index from a real 0.
    uint32_t index = 0;

    // There is no Parse of its own: the inherited one is not virtual and fills only the base
    // fields, so build a new object to read the index.
    explicit CSubChannelStreamCapability(const std::string& strContent = std::string());

    // Compares the base stream's fields as well as index.
    bool operator==(const CSubChannelStreamCapability&) const = default;
};

struct CVideoChannelEntryCapability
{
    bool valid = false;
    uint32_t ChannelNumber = 0;
    CStreamCompressCapability MainChannel;
    std::vector<CSubChannelStreamCapability> SubChannelList;
    CStreamCompressCapability EventChannel;
    CStreamCompressCapability Stream3;

    explicit CVideoChannelEntryCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CVideoChannelEntryCapability&) const = default;
};

struct CVideoCompressInfoCapability
{
    bool valid = false;
    // Filled from a ChannelList alone; there is no single-channel form as there is for audio.
    std::vector<CVideoChannelEntryCapability> entries;

    explicit CVideoCompressInfoCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CVideoCompressInfoCapability&) const = default;
};

// The whole "AudioVideoCompressInfo" answer.
struct CAudioVideoCompressInfoCapability
{
    bool valid = false;
    CAudioCompressInfoCapability AudioCompressInfo;
    CVideoCompressInfoCapability VideoCompressInfo;

    explicit CAudioVideoCompressInfoCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const CAudioVideoCompressInfoCapability&) const = default;
};

} // namespace Vexmira
