/*
 * Declares the building blocks of a camera channel's capability record, one small struct per group
 * of related settings. They share one shape: a valid flag, the allowed values of each setting, a
 * constructor and Parse taking the group's text, and a defaulted comparison. Settings are held as
 * a list of choices, as a range, or as a type that accepts either form. A channel record holds the
 * groups by value, so they need a default constructor and copy along with it.
 */
#pragma once

#include "CValueRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The parameter groups of a camera-parameter channel entry. A group is valid when any of its
// fields came out valid.

struct CWhiteBalanceCapability
{
    // Covers the group as a whole. Before using one field, look at that field too, since a single
    // usable one is enough to set this.
    bool valid = false;
    CValueList WhiteBalanceMode;
    CValueRange WhiteBalanceModeRGain;
    CValueRange WhiteBalanceModeBGain;

    // Calling it without text gives an empty, invalid group; explicit stops a string from being
    // taken for a group by conversion.
    explicit CWhiteBalanceCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    // Compares field by field and includes valid, so a member added later is compared without any
    // change here.
    bool operator==(const CWhiteBalanceCapability&) const = default;
};

// The mode and the set values are lists to choose from, while the user setting and the target are
// ranges.
struct CExposureCapability
{
    bool valid = false;
    CValueList ExposureMode;
    CValueList ExposureSet;
    CValueRange exposureUSERSET;
    CValueRange ExposureTarget;

    explicit CExposureCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CExposureCapability&) const = default;
};

// Switching and level are kept apart, since a device may report one without the other.
struct CGammaCorrectionCapability
{
    bool valid = false;
    CValueList GammaCorrectionEnabled;
    CValueRange GammaCorrectionLevel;

    explicit CGammaCorrectionCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CGammaCorrectionCapability&) const = default;
};

struct CWDRCapability
{
    bool valid = false;
    CValueList WDREnabled;
    // Takes either form, unlike WDRLevel2 next to it, which is a range only; code handling the two
    // levels cannot treat them alike.
    CValueRangeOrList WDRLevel1;
    CValueRange WDRLevel2;
    CValueRange WDRContrastLevel;

    explicit CWDRCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CWDRCapability&) const = default;
};

// Stands before CDayNightFilterCapability because that struct holds it by value.
struct CSwitchScheduleCapability
{
    bool valid = false;
    CValueList SwitchScheduleEnabled;
    CValueList DayToNightFilterLevel;
    CValueList NightToDayFilterLevel;
    // The two times may come as a range or a list, whereas the two filter levels above are lists
    // only.
    CValueRangeOrList DayNightFilterTime;
    CValueRangeOrList NightDayFilterTime;

    explicit CSwitchScheduleCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CSwitchScheduleCapability&) const = default;
};

struct CDayNightFilterCapability
{
    bool valid = false;
    CValueList DayNightFilterType;
    // Has its own valid flag: the outer group can be valid through its filter type alone while
    // this stays empty.
    CSwitchScheduleCapability SwitchSchedule;

    explicit CDayNightFilterCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CDayNightFilterCapability&) const = default;
};

struct CBacklightCapability
{
    bool valid = false;
    CValueList BacklightMode;
    // The level may be a range or a list, so find out which form was filled before reading limits
    // from it.
    CValueRangeOrList BacklightLevel;

    explicit CBacklightCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CBacklightCapability&) const = default;
};

// Both fields are lists here, so the level is picked from given values and not from between two
// limits.
struct CLowLightLimitCapability
{
    bool valid = false;
    CValueList LowLightLimitEnabled;
    CValueList LowLightLimitLevel;

    explicit CLowLightLimitCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CLowLightLimitCapability&) const = default;
};

struct CImageStabilizeCapability
{
    bool valid = false;
    CValueList ImageStabilizeLevel;

    explicit CImageStabilizeCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CImageStabilizeCapability&) const = default;
};

// Only the general level may come in either form; the spectral and temporal levels are ranges.
struct CDigitalNoiseReductionCapability
{
    bool valid = false;
    CValueList DigitalNoiseReductionEnable;
    CValueRangeOrList DigitalNoiseReductionLevel;
    CValueRange DigitalNoiseSpectralLevel;
    CValueRange DigitalNoiseTemporalLevel;

    explicit CDigitalNoiseReductionCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CDigitalNoiseReductionCapability&) const = default;
};

struct CDehazeCapability
{
    bool valid = false;
    // Bare numbers without a valid flag, unlike the lists of the other groups; an empty vector is
    // what shows that nothing was reported.
    std::vector<int32_t> DehazeEnable;

    explicit CDehazeCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CDehazeCapability&) const = default;
};

// All five settings are lists, the speeds and the shortest distance included, so no value in
// between may be assumed.
struct CAutoFocusModeCapability
{
    bool valid = false;
    CValueList FocusModeSet;
    CValueList AFModeChoose;
    CValueList MinFocusDistance;
    CValueList ZoomSpeedLevel;
    CValueList FocusSpeedLevel;

    explicit CAutoFocusModeCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CAutoFocusModeCapability&) const = default;
};

// Has an ExposureSet like CExposureCapability, but it is filled from its own group and the two can
// differ.
struct CAutoExposureModeCapability
{
    bool valid = false;
    CValueList ExposureSet;
    CValueList IrisSet;
    CValueList ShutterSet;
    CValueRangeOrList GainSet;
    // A range only, while GainSet and ExposureComp around it accept either form.
    CValueRange GainLimit;
    CValueRangeOrList ExposureComp;

    explicit CAutoExposureModeCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CAutoExposureModeCapability&) const = default;
};

struct CZoomParaCapability
{
    bool valid = false;
    CValueList ZoomDisplay;
    CValueRangeOrList ZoomLimit;
    // Not the same field as DigitalZoom in the channel record, which is a plain list.
    CValueRangeOrList DigitalZoom;

    explicit CZoomParaCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CZoomParaCapability&) const = default;
};

// The two gains have separate limits, so a value allowed for one need not be allowed for the
// other.
struct CSnapExposureCapability
{
    bool valid = false;
    CValueList SnapMode;
    CValueRange SnapGain1;
    CValueRange SnapGain2;

    explicit CSnapExposureCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CSnapExposureCapability&) const = default;
};

// A group of one range; it keeps the common shape so that it can be read like the larger groups.
struct CDynamicContrastCapability
{
    bool valid = false;
    CValueRange DynamicContrastLevel;

    explicit CDynamicContrastCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    bool operator==(const CDynamicContrastCapability&) const = default;
};

} // namespace Vexmira
