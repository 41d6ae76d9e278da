/*
 * Parses the alarm ability answer from the top down: CAlarmCapability takes the root's channel
 * entries, and each entry fills its PIR, wireless and call-help records from nested content. The
 * parsers note in valid that something was read. Parse only ever raises it, so parsing again into
 * a used record keeps an earlier true.
 */
#include "CAlarmCapability.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

namespace
{

// The PIR and call-help alarms share one shape.
template <typename Record> void ParseEnabledAndHandleType(Record& record, const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The |= operator always evaluates its right side, so later options are still read once valid
    // is true; a || would skip them.
    record.valid |= reader.Options("enabled", record.enabled);
    record.valid |= reader.Options("alarmHandleType", record.alarmHandleType);
}

} // namespace

CPirAlarmCapability::CPirAlarmCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CPirAlarmCapability::Parse(const std::string& strContent)
{
    ParseEnabledAndHandleType(*this, strContent);
}

CCallHelpAlarmCapability::CCallHelpAlarmCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CCallHelpAlarmCapability::Parse(const std::string& strContent)
{
    ParseEnabledAndHandleType(*this, strContent);
}

CWirelessAlarmCapability::CWirelessAlarmCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CWirelessAlarmCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Options("enabled", enabled);
    // The identifier range alone does not make the wireless alarm offered.
    reader.Bounds("wirelessAlarmID", wirelessAlarmID);
    valid |= reader.Options("alarmHandleType", alarmHandleType);
}

CAlarmChannelEntryCapability::CAlarmChannelEntryCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CAlarmChannelEntryCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // A channelID of 3 makes the entry valid by itself, while 0 does not count and leaves the
    // decision to the three alarm records.
    if (reader.Number("channelID", channelID))
        valid |= channelID != 0;
    valid |= reader.Content("PIRAlarm", PIRAlarm);
    valid |= reader.Content("wirelessAlarm", wirelessAlarm);
    valid |= reader.Content("CallHelpAlarm", CallHelpAlarm);
}

CAlarmCapability::CAlarmCapability(const std::string& strText)
{
    Parse(strText);
}

void CAlarmCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    reader.Root("AlarmAbility");
    reader.Repeated("channelEntry", channelEntries, CCapabilityReader::Keep::NonEmpty);
    // An answer that yields no channel entry does not become valid, whatever its root.
    valid |= !channelEntries.empty();
}

} // namespace Vexmira
