/*
 * Holds a still-picture capture answer as a tree of plain records: CJpegCaptureCapability contains
 * the manual and the scheduled part, and the scheduled part splits into timing and event capture.
 * A record is filled through its constructor or through Parse and carries its own valid flag
 * beside the data, so a reader can judge one branch without looking at the others. The defaulted
 * comparisons walk the same tree, so two answers are equal only when flags and values match at
 * every level.
 */
#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// What a channel offers for capturing still pictures. Texts and numbers come from the elements' raw
// content; "min" and "max" attributes fill ranges, "opt" attributes option lists.

struct CResolutionEntryCapability
{
    bool valid = false;
    std::string resolutionName;
    int32_t index = 0;

    // The default argument makes this the default constructor too, which the vectors and enclosing
    // records rely on to create entries and members. The explicit keyword stops a plain string
    // from turning into a record unnoticed.
    explicit CResolutionEntryCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CResolutionEntryCapability&) const = default;
};

struct CManualCaptureCapability
{
    bool valid = false;
    std::vector<CResolutionEntryCapability> resolutions;

    explicit CManualCaptureCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    // The vector compares by length and then element by element, so the same resolutions in
    // another order count as different.
    bool operator==(const CManualCaptureCapability&) const = default;
};

struct CCaptureDayCapability
{
    bool valid = false;
    COptionList captureType;

    explicit CCaptureDayCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CCaptureDayCapability&) const = default;
};

struct CCaptureTimeSlotCapability
{
    bool valid = false;
    uint32_t slotNum = 0;
    COptionList captureType;

    explicit CCaptureTimeSlotCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CCaptureTimeSlotCapability&) const = default;
};

struct CTimingCaptureCapability
{
    bool valid = false;
    std::vector<CResolutionEntryCapability> resolutions;
    std::string intervalUnit;
    // Readers use its range and list, not its own flag.
    CValueRangeOrList interval;
    CValueRange RecorderDuration;
    CCaptureDayCapability DayCapture;
    CCaptureTimeSlotCapability TimeSlot;
    // Same type as DayCapture, so a change to that record reaches both members.
    CCaptureDayCapability HolidayDay;
    CCaptureTimeSlotCapability HolidayTimeSlot;

    explicit CTimingCaptureCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CTimingCaptureCapability&) const = default;
};

struct CEventCaptureCapability
{
    bool valid = false;
    COptionList eventType;
    std::vector<CResolutionEntryCapability> resolutions;
    std::string intervalUnit;
    CValueRangeOrList interval;
    CValueRange capTimes;
    COptionList eventCapChan;
    COptionList alarmInCapChan;

    explicit CEventCaptureCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CEventCaptureCapability&) const = default;
};

struct CSchedCaptureCapability
{
    bool valid = false;
    CTimingCaptureCapability TimingCap;
    CEventCaptureCapability EventCap;

    explicit CSchedCaptureCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CSchedCaptureCapability&) const = default;
};

// The whole "JpegCaptureAbility" answer; no channel named keeps all bits set.
struct CJpegCaptureCapability
{
    bool valid = false;
    // As an unsigned number this is 4294967295, which keeps an answer without a channel distinct
    // from one naming channel 0.
    uint32_t channelNO = 0xFFFFFFFF;
    CManualCaptureCapability ManualCapture;
    CSchedCaptureCapability SchedCapture;

    explicit CJpegCaptureCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const CJpegCaptureCapability&) const = default;
};

} // namespace Vexmira
