/*
 * Describes what a device lets a user adjust on each camera channel, as nested value records.
 * CCameraParamCapability holds the channels, and each channel combines plain lists and ranges with
 * the larger groups from CCameraParamGroups.h. Text goes in through the constructor or Parse, and
 * valid at each level tells whether anything usable came out.
 */
#pragma once

#include "CCameraParamGroups.h"
#include "CValueRange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vexmira
{

// The image and lens parameters of one channel and the values each may take.
struct CChannelParamCapability
{
    bool valid = false;
    // Stays 1 when the entry names no channel, as in an answer that describes a single camera
    // without numbering it.
    uint32_t ChannelNumber = 1;
    CValueList PowerLineFrequencyMode;
    CWhiteBalanceCapability WhiteBalance;
    CExposureCapability Exposure;
    CValueList IrisMode;
    CValueRange AutoApertureLevel;
    CValueList FocusMode;
    CValueRange GainLevel;
    CValueRange BrightnessLevel;
    CValueRange ContrastLevel;
    CValueRangeOrList SharpnessLevel;
    CValueRange HorizonAperture;
    CValueRange VerticalAperture;
    CValueRange ChromaSuppress;
    CValueRange SaturationLevel;
    CValueRange HueLevel;
    CGammaCorrectionCapability GammaCorrection;
    CWDRCapability WDR;
    CDayNightFilterCapability DayNightFilter;
    CBacklightCapability Backlight;
    CLowLightLimitCapability LowLightLimit;
    CImageStabilizeCapability ImageStabilize;
    CValueList CameraIRCorrection;
    // The four support flags are only ever switched on by Parse, so false covers both an absent
    // element and one whose number is not 1.
    bool HighSensitivitySupport = false;
    bool InitializeLensSupport = false;
    bool CameraResetSupport = false;
    bool CameraRestoreSupport = false;
    CValueList Mirror;
    CValueList EPTZ;
    CValueList LOCALOUTPUT;
    CDigitalNoiseReductionCapability DigitalNoiseReduction;
    CValueList SceneMode;
    CValueList ColorRange;
    CValueList DigitalZoom;
    CValueList DeadPixelDetect;
    CValueList LINEENCODE;
    bool OnepushFocus = false;
    CDehazeCapability Dehaze;
    CValueList DimmerMode;
    CValueList PaletteMode;
    CValueList EnhancedMode;
    CValueList FilterSwitch;
    CValueRange FocusSpeed;
    CValueRange AutoCompensationInterval;
    CAutoFocusModeCapability AutoFocusMode;
    CAutoExposureModeCapability AutoExposureMode;
    CZoomParaCapability ZoomPara;
    CSnapExposureCapability SnapExposure;
    CDynamicContrastCapability DynamicContrast;

    explicit CChannelParamCapability(const std::string& strContent = std::string());
    void Parse(const std::string& strContent);

    // Takes in the nested groups too, each through its own defaulted comparison.
    bool operator==(const CChannelParamCapability&) const = default;
};

// The camera-parameter abilities a device reports, per channel. A device holds one from login to
// logout.
struct CCameraParamCapability
{
    bool valid = false;
    std::vector<CChannelParamCapability> channels;

    explicit CCameraParamCapability(const std::string& strText = std::string());
    void Parse(const std::string& strText);

    bool operator==(const CCameraParamCapability&) const = default;

    // Goes by valid and not by the size of channels; Parse sets valid only when at least one
    // channel is held.
    bool IsEmpty() const { return !valid; }
};

} // namespace Vexmira
