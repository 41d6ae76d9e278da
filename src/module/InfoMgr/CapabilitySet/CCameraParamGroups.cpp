/*
 * Parses the parameter groups that sit inside a camera channel entry. Each constructor hands its
 * text to Parse, and each Parse builds a reader over just that group's content, reads the elements
 * by name and gathers the outcome in valid. Empty text leaves the defaults in place, which is what
 * makes the default constructors work. The day and night group contains another group, the
 * switching schedule, and reads it with the same call as a plain list.
 */
#include "CCameraParamGroups.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

CWhiteBalanceCapability::CWhiteBalanceCapability(const std::string& strContent)
{
    Parse(strContent);
}

// The pattern used by the groups below: stop on empty text, then read each element and join the
// results with |=. The reads do not depend on each other's success, so a group offering a mode but
// no gain ranges is still valid.
void CWhiteBalanceCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The operator evaluates its right side in any case, so a valid mode list does not keep the
    // two gains from being read.
    valid |= reader.Content("WhiteBalanceMode", WhiteBalanceMode);
    valid |= reader.Content("WhiteBalanceModeRGain", WhiteBalanceModeRGain);
    valid |= reader.Content("WhiteBalanceModeBGain", WhiteBalanceModeBGain);
}

CExposureCapability::CExposureCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CExposureCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("ExposureMode", ExposureMode);
    valid |= reader.Content("ExposureSet", ExposureSet);
    // The lower-case start is part of the element name being looked up, so it must not be tidied
    // to match its neighbours.
    valid |= reader.Content("exposureUSERSET", exposureUSERSET);
    valid |= reader.Content("ExposureTarget", ExposureTarget);
}

CGammaCorrectionCapability::CGammaCorrectionCapability(const std::string& strContent)
{
    Parse(strContent);
}

// An on/off list without a level range is enough for a valid group, so callers should check
// GammaCorrectionLevel by itself before offering a level.
void CGammaCorrectionCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("GammaCorrectionEnabled", GammaCorrectionEnabled);
    valid |= reader.Content("GammaCorrectionLevel", GammaCorrectionLevel);
}

CWDRCapability::CWDRCapability(const std::string& strContent)
{
    Parse(strContent);
}

// The two levels and the contrast level are read separately; one being usable says nothing about
// the other two.
void CWDRCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("WDREnabled", WDREnabled);
    valid |= reader.Content("WDRLevel1", WDRLevel1);
    valid |= reader.Content("WDRLevel2", WDRLevel2);
    valid |= reader.Content("WDRContrastLevel", WDRContrastLevel);
}

CSwitchScheduleCapability::CSwitchScheduleCapability(const std::string& strContent)
{
    Parse(strContent);
}

// Called for the content of the "SwitchSchedule" element inside the day and night group, not for
// the channel entry itself.
void CSwitchScheduleCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("SwitchScheduleEnabled", SwitchScheduleEnabled);
    valid |= reader.Content("DayToNightFilterLevel", DayToNightFilterLevel);
    valid |= reader.Content("NightToDayFilterLevel", NightToDayFilterLevel);
    valid |= reader.Content("DayNightFilterTime", DayNightFilterTime);
    valid |= reader.Content("NightDayFilterTime", NightDayFilterTime);
}

CDayNightFilterCapability::CDayNightFilterCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CDayNightFilterCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("DayNightFilterType", DayNightFilterType);
    // A nested group counts like a field: a usable schedule makes this group valid even when the
    // filter type list is missing.
    valid |= reader.Content("SwitchSchedule", SwitchSchedule);
}

CBacklightCapability::CBacklightCapability(const std::string& strContent)
{
    Parse(strContent);
}

// The level can be usable without the mode and the other way round; valid then shows only that one
// of them was.
void CBacklightCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("BacklightMode", BacklightMode);
    valid |= reader.Content("BacklightLevel", BacklightLevel);
}

CLowLightLimitCapability::CLowLightLimitCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CLowLightLimitCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("LowLightLimitEnabled", LowLightLimitEnabled);
    valid |= reader.Content("LowLightLimitLevel", LowLightLimitLevel);
}

CImageStabilizeCapability::CImageStabilizeCapability(const std::string& strContent)
{
    Parse(strContent);
}

// With a single field, valid here simply follows whether the level list was usable.
void CImageStabilizeCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("ImageStabilizeLevel", ImageStabilizeLevel);
}

CDigitalNoiseReductionCapability::CDigitalNoiseReductionCapability(const std::string& strContent)
{
    Parse(strContent);
}

// Four independent reads, so a device may offer the general level, the spectral and temporal
// levels, or both kinds.
void CDigitalNoiseReductionCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("DigitalNoiseReductionEnable", DigitalNoiseReductionEnable);
    valid |= reader.Content("DigitalNoiseReductionLevel", DigitalNoiseReductionLevel);
    valid |= reader.Content("DigitalNoiseSpectralLevel", DigitalNoiseSpectralLevel);
    valid |= reader.Content("DigitalNoiseTemporalLevel", DigitalNoiseTemporalLevel);
}

CDehazeCapability::CDehazeCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CDehazeCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // A plain vector has no valid flag of its own, so finding the element and getting numbers from
    // it are tested separately. An element that yields no numbers leaves the group invalid.
    if (reader.NumberList("DehazeEnable", DehazeEnable))
        valid |= !DehazeEnable.empty();
}

CAutoFocusModeCapability::CAutoFocusModeCapability(const std::string& strContent)
{
    Parse(strContent);
}

// The distance and speed lists are read even when neither mode list is usable.
void CAutoFocusModeCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("FocusModeSet", FocusModeSet);
    valid |= reader.Content("AFModeChoose", AFModeChoose);
    valid |= reader.Content("MinFocusDistance", MinFocusDistance);
    valid |= reader.Content("ZoomSpeedLevel", ZoomSpeedLevel);
    valid |= reader.Content("FocusSpeedLevel", FocusSpeedLevel);
}

CAutoExposureModeCapability::CAutoExposureModeCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CAutoExposureModeCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // CExposureCapability reads an element of this same name. The two do not mix, because each
    // reader sees only the content of its own group.
    valid |= reader.Content("ExposureSet", ExposureSet);
    valid |= reader.Content("IrisSet", IrisSet);
    valid |= reader.Content("ShutterSet", ShutterSet);
    valid |= reader.Content("GainSet", GainSet);
    valid |= reader.Content("GainLimit", GainLimit);
    valid |= reader.Content("ExposureComp", ExposureComp);
}

CZoomParaCapability::CZoomParaCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CZoomParaCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("ZoomDisplay", ZoomDisplay);
    valid |= reader.Content("ZoomLimit", ZoomLimit);
    // The channel entry has a "DigitalZoom" element of its own, held as a plain list; this one
    // belongs to the zoom group and may be a range or a list.
    valid |= reader.Content("DigitalZoom", DigitalZoom);
}

CSnapExposureCapability::CSnapExposureCapability(const std::string& strContent)
{
    Parse(strContent);
}

// The two gains are separate ranges; either of them, or the mode list, is enough for a valid
// group.
void CSnapExposureCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("SnapMode", SnapMode);
    valid |= reader.Content("SnapGain1", SnapGain1);
    valid |= reader.Content("SnapGain2", SnapGain2);
}

CDynamicContrastCapability::CDynamicContrastCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CDynamicContrastCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The one source of valid in this group, so a group without a usable range reads as absent.
    valid |= reader.Content("DynamicContrastLevel", DynamicContrastLevel);
}

} // namespace Vexmira
