/*
 * Holds one channel's picture abilities as plain value records that start out empty and not valid.
 * Text goes in through a constructor or through Parse, and the results are read straight from the
 * public members. CVideoPicCapability is the root: it holds one record per group, and those nest
 * smaller records, option lists and value ranges. Nested records carry their own valid flag beside
 * the root's, so a reader tests the flag of the part it uses before reading a 0 there as a limit.
 */
#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

// What a channel offers for its on-screen display, motion, video-loss and tampering detection,
// privacy masks and picture adjustment. Numbers come from the elements' raw content; a range read
// from "min" and "max" attributes makes its record valid even when both bounds are 0.

// A switch shown on screen; on only for the text "true".
struct COnOffCapability
{
    bool valid = false;
    bool enabled = false;

    // The default argument makes this the default constructor as well, while explicit keeps a bare
    // string from silently turning into a record.
    explicit COnOffCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    // Compares the valid flag too, so a record that was never filled differs from a valid one
    // whose values are all 0 or false.
    bool operator==(const COnOffCapability&) const = default;
};

struct CGranularityCapability
{
    bool valid = false;
    uint32_t rowGranularity = 0;
    uint32_t columnGranularity = 0;

    explicit CGranularityCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CGranularityCapability&) const = default;
};

// One granularity for each video format, each with its own flag, so one can be valid while the
// other is not.
struct CGridCapability
{
    bool valid = false;
    CGranularityCapability VideoFormatP;
    CGranularityCapability VideoFormatN;

    explicit CGridCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CGridCapability&) const = default;
};

struct CAreaRangeCapability
{
    bool valid = false;
    CValueRange AreaX;
    CValueRange AreaY;

    explicit CAreaRangeCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CAreaRangeCapability&) const = default;
};

// PAL and NTSC pictures differ in their number of lines, so the coordinate limits are kept once
// for each standard.
struct CAreaCapability
{
    bool valid = false;
    uint32_t id = 0;
    CAreaRangeCapability PAL;
    CAreaRangeCapability NTSC;

    explicit CAreaCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CAreaCapability&) const = default;
};

struct COsdCapability
{
    bool valid = false;
    COnOffCapability ChannelName;
    COnOffCapability Week;
    COptionList OSDType;
    COptionList OSDAttrib;
    COptionList OSDHourType;
    COptionList FontSize;

    explicit COsdCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const COsdCapability&) const = default;
};

// Sensitivity is a range with two bounds, while alarmTime is a single number; the handling and
// trigger choices are option lists.
struct CMotionDetectionCapability
{
    bool valid = false;
    COptionList regionType;
    CGridCapability Grid;
    CValueRange sensitivityLevel;
    uint32_t alarmTime = 0;
    COptionList alarmHandleType;
    COptionList trigAlarmOut;
    COptionList trigRecordChan;

    explicit CMotionDetectionCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CMotionDetectionCapability&) const = default;
};

struct CVILostDetectionCapability
{
    bool valid = false;
    uint32_t alarmTime = 0;
    COptionList alarmHandleType;
    COptionList trigAlarmOut;

    explicit CVILostDetectionCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CVILostDetectionCapability&) const = default;
};

// HideAreaNum is the count, and HideArea holds one set of limits rather than one record per area.
struct CHideDetectionCapability
{
    bool valid = false;
    uint32_t HideAreaNum = 0;
    CAreaCapability HideArea;
    COptionList sensitivity;
    uint32_t alarmTime = 0;
    COptionList alarmHandleType;
    COptionList trigAlarmOut;

    explicit CHideDetectionCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CHideDetectionCapability&) const = default;
};

struct CPrivacyMaskCapability
{
    bool valid = false;
    uint32_t PrivacyMaskAreaNum = 0;
    CAreaCapability PrivacyMaskArea;

    explicit CPrivacyMaskCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CPrivacyMaskCapability&) const = default;
};

// Each adjustment has its own range, so none may be assumed to share the bounds of another.
struct CVideoInputEffectCapability
{
    bool valid = false;
    COptionList mode;
    CValueRange bright;
    CValueRange contrast;
    CValueRange saturation;
    CValueRange hue;
    CValueRange sharpness;
    CValueRange denoising;

    explicit CVideoInputEffectCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CVideoInputEffectCapability&) const = default;
};

// The whole "VideoPicAbility" answer of one channel.
struct CVideoPicCapability
{
    bool valid = false;
    uint32_t channelNO = 0;
    COsdCapability OSD;
    CMotionDetectionCapability MotionDetection;
    CVILostDetectionCapability VILostDetection;
    CHideDetectionCapability HideDetection;
    CPrivacyMaskCapability PrivacyMask;
    CVideoInputEffectCapability VideoInputEffect;

    // CCapabilityApp::GetVideoPicAbility assigns a default-built record first and calls Parse once
    // the device has answered, so a failed query leaves the default values.
    explicit CVideoPicCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const CVideoPicCapability&) const = default;
};

} // namespace Vexmira
