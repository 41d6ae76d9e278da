/*
 * Reads the JPEG capture capability text into a tree of records, from the whole answer down to
 * single resolutions. Each constructor hands its text to Parse, which returns at once on empty
 * text and leaves the fields as they were. Otherwise a reader is built over the text, and the
 * results of most reads are joined into valid. Parse does not clear valid first, so a record that
 * was valid stays valid when it is parsed again.
 */
#include "CJpegCaptureCapability.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

using From = CCapabilityReader::From;
using Keep = CCapabilityReader::Keep;

namespace
{

// Every "ResolutionEntry" found is kept, an empty one included.
bool ReadResolutions(CCapabilityReader& reader, std::vector<CResolutionEntryCapability>& vecResolutions)
{
    reader.Repeated("ResolutionEntry", vecResolutions, Keep::Any);
    // A single entry, even one without content, is enough to make the calling record valid.
    return !vecResolutions.empty();
}

// "min" and "max" bound the interval, "opt" lists its fixed values; neither makes the record valid.
void ReadInterval(CCapabilityReader& reader, CValueRangeOrList& interval)
{
    // Without bounds the function stops here, so "opt" is not read and the list keeps its values.
    if (!reader.Bounds("interval", interval.range))
        return;
    interval.list.AssignValues(CCapabilityReader::ToNumberList(reader.Attribute("opt")));
}

} // namespace

CResolutionEntryCapability::CResolutionEntryCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CResolutionEntryCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The |= operator always evaluates its right side, so every field is read even when valid is
    // already true. A short-circuiting || would skip the later reads.
    valid |= reader.Text("resolutionName", resolutionName, From::Raw);
    valid |= reader.Signed("index", index, From::Raw);
}

CManualCaptureCapability::CManualCaptureCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CManualCaptureCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The resolutions are the only source of validity here; with none found, valid keeps its
    // value.
    valid |= ReadResolutions(reader, resolutions);
}

CCaptureDayCapability::CCaptureDayCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CCaptureDayCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Options("captureType", captureType);
}

CCaptureTimeSlotCapability::CCaptureTimeSlotCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CCaptureTimeSlotCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Number("slotNum", slotNum, From::Raw);
    valid |= reader.Options("captureType", captureType);
}

CTimingCaptureCapability::CTimingCaptureCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CTimingCaptureCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= ReadResolutions(reader, resolutions);
    valid |= reader.Text("intervalUnit", intervalUnit, From::Raw);
    // This read and the next fill their fields without touching valid, so a text with nothing but
    // an interval and a duration leaves the record invalid.
    ReadInterval(reader, interval);
    reader.Bounds("RecorderDuration", RecorderDuration);
    valid |= reader.Content("DayCapture", DayCapture);
    valid |= reader.Content("TimeSlot", TimeSlot);
    valid |= reader.Content("HolidayDay", HolidayDay);
    valid |= reader.Content("HolidayTimeSlot", HolidayTimeSlot);
}

CEventCaptureCapability::CEventCaptureCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CEventCaptureCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Options("eventType", eventType);
    valid |= ReadResolutions(reader, resolutions);
    valid |= reader.Text("intervalUnit", intervalUnit, From::Raw);
    ReadInterval(reader, interval);
    // Like the interval, the capture count does not affect valid.
    reader.Bounds("capTimes", capTimes);
    valid |= reader.Options("eventCapChan", eventCapChan);
    valid |= reader.Options("alarmInCapChan", alarmInCapChan);
}

CSchedCaptureCapability::CSchedCaptureCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CSchedCaptureCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // Either nested part is enough to make the schedule valid.
    valid |= reader.Content("TimingCap", TimingCap);
    valid |= reader.Content("EventCap", EventCap);
}

CJpegCaptureCapability::CJpegCaptureCapability(const std::string& strText)
{
    Parse(strText);
}

void CJpegCaptureCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    reader.Root("JpegCaptureAbility");
    // A channel number alone makes the answer valid, so check the nested records' own valid flags
    // before using them.
    valid |= reader.Number("channelNO", channelNO, From::Raw);
    valid |= reader.Content("ManualCapture", ManualCapture);
    valid |= reader.Content("SchedCapture", SchedCapture);
}

} // namespace Vexmira
