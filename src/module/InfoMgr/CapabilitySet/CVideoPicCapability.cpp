/*
 * Turns a VideoPicAbility document into a tree of capability records. CVideoPicCapability reads
 * the top level and passes each section on through reader.Content, and the section records read
 * their own entries the same way down to grids and areas. Each Parse builds its own
 * CCapabilityReader on the text it was given and leaves the record alone when that text is empty.
 * Except for the on/off record, a flag gathers the results of all reads with |=, so one entry
 * found is enough to make a record valid and an earlier success is never withdrawn.
 */
#include "CVideoPicCapability.h"

#include "Public/Markup/CCapabilityReader.h"

#include <string_view>

namespace Vexmira
{

using From = CCapabilityReader::From;

namespace
{

// The date formats a device names, as the codes the OSD settings store; unknown names are dropped.
std::string DateFormatCodes(const std::string& strFormats)
{
    // The codes are text because they are joined into a comma-separated list that OSDType then
    // parses like any other option text.
    static constexpr std::pair<std::string_view, const char*> FORMATS[] = {
        {"xxxx-xx-xxYMD", "0"}, {"xx-xx-xxxxMDY", "1"}, {"xxxxYxxMxxD", "2"},
        {"xxMxxDxxxxY", "3"},   {"xx-xx-xxxxDMY", "4"}, {"xxDxxMxxxxY", "5"},
    };
    std::string strCodes;
    CCapabilityReader::ForEachPiece(strFormats,
                                    [&](std::string_view piece)
                                    {
                                        for (const auto& [name, pCode] : FORMATS)
                                        {
                                            // The whole piece must equal the name, including case;
                                            // since the table's names all differ, a piece adds at
                                            // most one code.
                                            if (piece != name)
                                                continue;
                                            // The comma depends on the codes written so far, not
                                            // on the piece's position, so a dropped name leaves no
                                            // gap: xxxx-xx-xxYMD, an unknown name and
                                            // xx-xx-xxxxDMY give "0,4".
                                            if (!strCodes.empty())
                                                strCodes += ',';
                                            strCodes += pCode;
                                        }
                                    });
    return strCodes;
}

} // namespace

COnOffCapability::COnOffCapability(const std::string& strContent)
{
    Parse(strContent);
}

void COnOffCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    std::string strText;
    // Without the element both fields keep their values, so a record that was valid before stays
    // valid with its old setting.
    if (!reader.Text("enabled", strText, From::Raw))
        return;
    // Only the exact text "true" switches this on; "1" or "TRUE" is stored as false, yet the
    // record still becomes valid. The valid flag thus says that the device stated a value, and
    // enabled says which.
    enabled = strText == "true";
    valid = true;
}

CGranularityCapability::CGranularityCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CGranularityCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The |= on bool always evaluates its right side. Rewriting these lines as one || chain would
    // skip the column once the row had been found.
    valid |= reader.Number("rowGranularity", rowGranularity, From::Raw);
    valid |= reader.Number("columnGranularity", columnGranularity, From::Raw);
}

CGridCapability::CGridCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CGridCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("VideoFormatP", VideoFormatP);
    valid |= reader.Content("VideoFormatN", VideoFormatN);
}

CAreaRangeCapability::CAreaRangeCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CAreaRangeCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Bounds("AreaX", AreaX);
    valid |= reader.Bounds("AreaY", AreaY);
}

CAreaCapability::CAreaCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CAreaCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // An id alone makes the area valid, so PAL and NTSC have to be checked through their own flags
    // before their ranges are used.
    valid |= reader.Number("id", id, From::Raw);
    valid |= reader.Content("PAL", PAL);
    valid |= reader.Content("NTSC", NTSC);
}

COsdCapability::COsdCapability(const std::string& strContent)
{
    Parse(strContent);
}

void COsdCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Content("ChannelName", ChannelName);
    valid |= reader.Content("Week", Week);
    // Attribute takes no element name: it reads from the element that Find has just located, so no
    // other search may come between the two calls.
    if (reader.Find("OSDType"))
    {
        // The names are translated before parsing, so OSDType holds codes such as "0" or "4" and
        // never the device's own format names. When no name is known, Parse receives an empty
        // string.
        OSDType.Parse(DateFormatCodes(reader.Attribute("opt")));
        valid |= OSDType.valid;
    }
    valid |= reader.Options("OSDAttrib", OSDAttrib);
    valid |= reader.Options("OSDHourType", OSDHourType);
    valid |= reader.Options("FontSize", FontSize);
}

CMotionDetectionCapability::CMotionDetectionCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CMotionDetectionCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Options("regionType", regionType);
    valid |= reader.Content("Grid", Grid);
    valid |= reader.Bounds("sensitivityLevel", sensitivityLevel);
    // The time is a plain number without a flag of its own, and its result is merged into the
    // record's flag, so a caller cannot tell from valid whether the time was present.
    valid |= reader.Number("alarmTime", alarmTime, From::Raw);
    valid |= reader.Options("alarmHandleType", alarmHandleType);
    valid |= reader.Options("trigAlarmOut", trigAlarmOut);
    valid |= reader.Options("trigRecordChan", trigRecordChan);
}

CVILostDetectionCapability::CVILostDetectionCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CVILostDetectionCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Number("alarmTime", alarmTime, From::Raw);
    valid |= reader.Options("alarmHandleType", alarmHandleType);
    valid |= reader.Options("trigAlarmOut", trigAlarmOut);
}

CHideDetectionCapability::CHideDetectionCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CHideDetectionCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The count and the area description are read independently, and neither is compared with the
    // other; either one makes the record valid.
    valid |= reader.Number("HideAreaNum", HideAreaNum, From::Raw);
    valid |= reader.Content("HideArea", HideArea);
    valid |= reader.Options("sensitivity", sensitivity);
    valid |= reader.Number("alarmTime", alarmTime, From::Raw);
    valid |= reader.Options("alarmHandleType", alarmHandleType);
    valid |= reader.Options("trigAlarmOut", trigAlarmOut);
}

CPrivacyMaskCapability::CPrivacyMaskCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CPrivacyMaskCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    valid |= reader.Number("PrivacyMaskAreaNum", PrivacyMaskAreaNum, From::Raw);
    valid |= reader.Content("PrivacyMaskArea", PrivacyMaskArea);
}

CVideoInputEffectCapability::CVideoInputEffectCapability(const std::string& strContent)
{
    Parse(strContent);
}

void CVideoInputEffectCapability::Parse(const std::string& strContent)
{
    if (strContent.empty())
        return;
    CCapabilityReader reader(strContent);
    // The mode is a list of words, the six settings after it are numeric bounds. Each keeps its
    // own result, so a device may offer just some of them.
    valid |= reader.Options("mode", mode);
    valid |= reader.Bounds("bright", bright);
    valid |= reader.Bounds("contrast", contrast);
    valid |= reader.Bounds("saturation", saturation);
    valid |= reader.Bounds("hue", hue);
    valid |= reader.Bounds("sharpness", sharpness);
    valid |= reader.Bounds("denoising", denoising);
}

CVideoPicCapability::CVideoPicCapability(const std::string& strText)
{
    Parse(strText);
}

void CVideoPicCapability::Parse(const std::string& strText)
{
    if (strText.empty())
        return;
    CCapabilityReader reader(strText);
    // The root is chosen before any read because the names below are looked up beneath it. Only
    // this parser needs the step; the nested ones are handed the content of their element.
    reader.Root("VideoPicAbility");
    valid |= reader.Number("channelNO", channelNO, From::Raw);
    // Every section is optional. A document with nothing but channelNO gives a valid record, so
    // the flag of OSD, MotionDetection and the other sections tells whether that section was
    // filled.
    valid |= reader.Content("OSD", OSD);
    valid |= reader.Content("MotionDetection", MotionDetection);
    valid |= reader.Content("VILostDetection", VILostDetection);
    valid |= reader.Content("HideDetection", HideDetection);
    valid |= reader.Content("PrivacyMask", PrivacyMask);
    valid |= reader.Content("VideoInputEffect", VideoInputEffect);
}

} // namespace Vexmira
