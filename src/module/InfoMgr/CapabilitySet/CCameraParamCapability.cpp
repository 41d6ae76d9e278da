/*
 * Turns the text of a camera-parameter answer into one record per channel.
 * CCameraParamCapability::Parse opens the root, tries the channel list first and falls back to
 * treating the root's content as a single channel. Each channel record reads its own fields
 * through a CCapabilityReader over its own text and becomes valid once one field other than the
 * channel number is usable. That valid flag then decides whether the single-channel form is
 * accepted at all.
 */
#include "CCameraParamCapability.h"

#include "Public/Markup/CCapabilityReader.h"

namespace Vexmira
{

namespace
{

// A support element holds a "Range" whose first number is 1 when the function exists. Stepping
// back out leaves the element current, so the walk goes on after it.
bool ReadSupport(CCapabilityReader& reader, const char* pName, bool& bSupport)
{
    // A missing element returns before Enter, so the reader is not left one level too deep.
    if (!reader.Find(pName))
        return false;
    reader.Enter();
    // Starting from 0 makes a missing or unreadable "Range" count as not supported.
    int32_t iValue = 0;
    reader.Signed("Range", iValue);
    // Leaving comes before the test on the value, so the supported and the unsupported path both
    // hand the reader back at the level where it was found.
    reader.Leave();
    if (iValue != 1)
        return false;
    bSupport = true;
    return true;
}

} // namespace

CChannelParamCapability::CChannelParamCapability(const std::string& strContent)
{
    Parse(strContent);
}

// Every result is joined with |=, which has no short circuit: each read runs even after valid is
// already true. Writing this with || would stop reading fields after the first good one. Nothing
// here sets valid back to false.
void CChannelParamCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The result is dropped on purpose of the rule for valid: a channel number alone does not make
    // an entry usable. Without the element the default of 1 stays.
    reader.Number("ChannelNumber", ChannelNumber);
    valid |= reader.Content("PowerLineFrequencyMode", PowerLineFrequencyMode);
    valid |= reader.Content("WhiteBalance", WhiteBalance);
    valid |= reader.Content("Exposure", Exposure);
    valid |= reader.Content("IrisMode", IrisMode);
    valid |= reader.Content("AutoApertureLevel", AutoApertureLevel);
    valid |= reader.Content("FocusMode", FocusMode);
    valid |= reader.Content("GainLevel", GainLevel);
    valid |= reader.Content("BrightnessLevel", BrightnessLevel);
    valid |= reader.Content("ContrastLevel", ContrastLevel);
    valid |= reader.Content("SharpnessLevel", SharpnessLevel);
    valid |= reader.Content("HorizonAperture", HorizonAperture);
    valid |= reader.Content("VerticalAperture", VerticalAperture);
    valid |= reader.Content("ChromaSuppress", ChromaSuppress);
    valid |= reader.Content("SaturationLevel", SaturationLevel);
    valid |= reader.Content("HueLevel", HueLevel);
    valid |= reader.Content("GammaCorrection", GammaCorrection);
    valid |= reader.Content("WDR", WDR);
    valid |= reader.Content("DayNightFilter", DayNightFilter);
    valid |= reader.Content("Backlight", Backlight);
    valid |= reader.Content("LowLightLimit", LowLightLimit);
    valid |= reader.Content("ImageStabilize", ImageStabilize);
    valid |= reader.Content("CameraIRCorrection", CameraIRCorrection);
    valid |= ReadSupport(reader, "HighSensitivitySupport", HighSensitivitySupport);
    valid |= ReadSupport(reader, "InitializeLensSupport", InitializeLensSupport);
    valid |= ReadSupport(reader, "CameraResetSupport", CameraResetSupport);
    valid |= ReadSupport(reader, "CameraRestoreSupport", CameraRestoreSupport);
    valid |= reader.Content("Mirror", Mirror);
    valid |= reader.Content("EPTZ", EPTZ);
    valid |= reader.Content("LOCALOUTPUT", LOCALOUTPUT);
    valid |= reader.Content("DigitalNoiseReduction", DigitalNoiseReduction);
    valid |= reader.Content("SceneMode", SceneMode);
    valid |= reader.Content("ColorRange", ColorRange);
    valid |= reader.Content("DigitalZoom", DigitalZoom);
    valid |= reader.Content("DeadPixelDetect", DeadPixelDetect);
    valid |= reader.Content("LINEENCODE", LINEENCODE);
    // Being present is not enough here. A flag that reads as false leaves valid as it was, in line
    // with ReadSupport.
    if (reader.Flag("OnepushFocus", OnepushFocus))
        valid |= OnepushFocus;
    valid |= reader.Content("Dehaze", Dehaze);
    valid |= reader.Content("DimmerMode", DimmerMode);
    valid |= reader.Content("PaletteMode", PaletteMode);
    valid |= reader.Content("EnhancedMode", EnhancedMode);
    valid |= reader.Content("FilterSwitch", FilterSwitch);
    valid |= reader.Content("FocusSpeed", FocusSpeed);
    valid |= reader.Content("AutoCompensationInterval", AutoCompensationInterval);
    valid |= reader.Content("AutoFocusMode", AutoFocusMode);
    valid |= reader.Content("AutoExposureMode", AutoExposureMode);
    valid |= reader.Content("ZoomPara", ZoomPara);
    valid |= reader.Content("SnapExposure", SnapExposure);
    valid |= reader.Content("DynamicContrast", DynamicContrast);
}

CCameraParamCapability::CCameraParamCapability(const std::string& strText)
{
    Parse(strText);
}

// Fills channels from either of two layouts. On empty text, or when neither layout fits, valid
// stays as it was.
void CCameraParamCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    // Kept for later, because the list is looked for whether or not the root was found.
    const bool bRoot = reader.Root("CAMERAPARA");
    if (reader.Entries("ChannelList", "ChannelEntry", channels, CCapabilityReader::Keep::NonEmpty))
    {
        // A list that was found but gave no entries ends the parse without setting valid; the
        // single-channel form is not tried then.
        valid |= !channels.empty();
        return;
    }
    // The single-channel form: the root's own content is the one entry, taken only when valid.
    if (!bRoot)
        return;
    // Steps back out so that the root is the current element again and Raw gives its content.
    reader.Leave();
    const std::string strContent = reader.Raw();
    if (strContent.empty())
        return;
    // Parsed into a local first, so a root without any usable field adds no empty channel.
    CChannelParamCapability entry(strContent);
    if (!entry.valid)
        return;
    channels.push_back(std::move(entry));
    valid = true;
}

} // namespace Vexmira
