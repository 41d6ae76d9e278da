/*
 * Holds what a device offers for its auxiliary alarms, as nested records filled from text by their
 * own Parse. Each constructor hands its string to Parse, and the default empty string leaves the
 * initial values, so a default record has valid false. The defaulted comparisons include valid
 * along with the data.
 */
#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The auxiliary alarm inputs of each channel: passive infrared, wireless and call-help alarms.

struct CPirAlarmCapability
{
    // Raised by a successful read of either option list; Parse never lowers it.
    bool valid = false;
    COptionList enabled;
    COptionList alarmHandleType;

    // explicit keeps a plain string from turning into a record unnoticed.
    explicit CPirAlarmCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CPirAlarmCapability&) const = default;
};

struct CCallHelpAlarmCapability
{
    bool valid = false;
    COptionList enabled;
    COptionList alarmHandleType;

    explicit CCallHelpAlarmCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CCallHelpAlarmCapability&) const = default;
};

struct CWirelessAlarmCapability
{
    bool valid = false;
    COptionList enabled;
    CValueRange wirelessAlarmID;
    COptionList alarmHandleType;

    explicit CWirelessAlarmCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CWirelessAlarmCapability&) const = default;
};

struct CAlarmChannelEntryCapability
{
    bool valid = false;
    // 0 until a number is read; only a non-zero one makes the entry valid without any alarm
    // record.
    uint32_t channelID = 0;
    CPirAlarmCapability PIRAlarm;
    CWirelessAlarmCapability wirelessAlarm;
    CCallHelpAlarmCapability CallHelpAlarm;

    explicit CAlarmChannelEntryCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CAlarmChannelEntryCapability&) const = default;
};

// The whole "AlarmAbility" answer.
struct CAlarmCapability
{
    bool valid = false;
    std::vector<CAlarmChannelEntryCapability> channelEntries;

    explicit CAlarmCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const CAlarmCapability&) const = default;
};

} // namespace Vexmira
