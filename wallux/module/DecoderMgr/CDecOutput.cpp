/*
 * Holds one output's stored row and ability lists, writes changed fields back, and converts
 * between codes and names of resolutions, interfaces and output types. A setter for a stored field
 * compares the new value with the row, changes the copy in memory, then calls Save for that group
 * of fields; an equal value writes nothing. The ability lists live in memory only, and
 * SetDivideType accepts just the modes in one of them. The first numbers given at construction tie
 * an output number to its index within a kind.
 */
#include "CDecOutput.h"

#include "DataProcess/FixedText.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace Wallux
{

namespace
{

// Packs a display mode into one integer: the interlace flag from bit 28, width / 8 from bit 19,
// height / 2 from bit 8, and the refresh rate in the low 8 bits. For 1280*720 at 50 Hz that is
// (160 << 19) + (360 << 8) + 50 = 83978290. The rate must stay below 256 or it would run into the
// height.
constexpr int32_t ResolutionOf(int32_t iWidth, int32_t iHeight, int32_t iHz, int32_t iInterlaced)
{
    return (iInterlaced << 28) | ((iWidth / 8) << 19) | ((iHeight / 2) << 8) | iHz;
}

struct ResolutionEntry
{
    const char* pszName;
    int32_t iCode;
};

constexpr ResolutionEntry kResolutions[] = {
    {"SVGA(800*600)60HZ", ResolutionOf(800, 600, 60, 0)},
    {"SVGA(800*600)75HZ", ResolutionOf(800, 600, 75, 0)},
    {"XGA(1024*768)60HZ", ResolutionOf(1024, 768, 60, 0)},
    {"XGA(1024*768)75HZ", ResolutionOf(1024, 768, 75, 0)},
    {"SXGA(1280*1024)60HZ", ResolutionOf(1280, 1024, 60, 0)},
    {"SXGA2(1280*960)60HZ", ResolutionOf(1280, 960, 60, 0)},
    {"720P(1280*720)60HZ", ResolutionOf(1280, 720, 60, 0)},
    {"720P(1280*720)50HZ", ResolutionOf(1280, 720, 50, 0)},
    {"1080I(1920*1080)60HZ", ResolutionOf(1920, 1080, 60, 1)},
    {"1080I(1920*1080)50HZ", ResolutionOf(1920, 1080, 50, 1)},
    {"1080P(1920*1080)60HZ", ResolutionOf(1920, 1080, 60, 0)},
    {"1080P(1920*1080)50HZ", ResolutionOf(1920, 1080, 50, 0)},
    {"1080P(1920*1080)30HZ", ResolutionOf(1920, 1080, 30, 0)},
    {"1080P(1920*1080)25HZ", ResolutionOf(1920, 1080, 25, 0)},
    {"1080P(1920*1080)24HZ", ResolutionOf(1920, 1080, 24, 0)},
    {"UXGA(1600*1200)60HZ", ResolutionOf(1600, 1200, 60, 0)},
    {"UXGA(1600*1200)30HZ", ResolutionOf(1600, 1200, 30, 0)},
    {"WSXGA(1680*1050)60HZ", ResolutionOf(1680, 1050, 60, 0)},
    {"WUXGA(1920*1200)60HZ", ResolutionOf(1920, 1200, 60, 0)},
    {"WUXGA(1920*1200)30HZ", ResolutionOf(1920, 1200, 30, 0)},
    {"WXGA(1360*768)60HZ", ResolutionOf(1360, 768, 60, 0)},
    {"SXGA_PLUS(1400*1050)60HZ", ResolutionOf(1400, 1050, 60, 0)},
};
// Two worked codes pin the packing, so a changed shift or divisor stops the build.
static_assert(ResolutionOf(1920, 1080, 60, 1) == 394402876 && ResolutionOf(1280, 720, 50, 0) == 83978290);

// Built once, by whichever thread constructs the first output; outputs of two decoders may be built at
// once on the GUI and the login threads.
const std::map<int32_t, std::string>& ResolutionTable()
{
    static const std::map<int32_t, std::string> s_table = []
    {
        std::map<int32_t, std::string> table;
        for (const ResolutionEntry& entry : kResolutions)
            table.emplace(entry.iCode, entry.pszName);
        return table;
    }();
    return s_table;
}

// Each value is a single bit and stands for one interface; a combined value such as 6 matches no
// entry.
constexpr std::pair<int32_t, const char*> kInterfaces[] = {
    {1, "BNC"}, {2, "DVI"}, {4, "VGA"}, {8, "HDMI"}, {16, "YPbPr"}};
// Indexed by output type code, so the order must follow TYPE_BNC to TYPE_DVI. TYPE_HD has no entry
// and gets an empty name.
constexpr const char* kOutputTypes[] = {"BNC", "VGA", "HDMI", "DVI"};

} // namespace

CDecOutput::CDecOutput(const tagDecoderOutputData& rec, bool bOnline, int32_t iVGAStart, int32_t iBNCStart,
                       int32_t iHDMIStart, int32_t iDVIStart)
    : m_struData(rec), m_bOnline(bOnline), m_iVGAStart(iVGAStart), m_iBNCStart(iBNCStart),
      m_iHDMIStart(iHDMIStart), m_iDVIStart(iDVIStart)
{
    ResolutionTable();
}

CDecOutput::~CDecOutput()
{
    try
    {
        SetOffline();
    }
    catch (...)
    {
        // An observer's failure cannot leave a destructor; the others have heard.
    }
}

void CDecOutput::Save(CDecoderOutputDataProcess::Fields fields) const
{
    CDecoderOutputDataProcess::UpdateFields(m_struData, fields);
}

bool CDecOutput::SetName(const std::string& strName)
{
    // The comparison uses the text as the field would keep it, not the argument, so a name that is
    // kept as the present one causes no write and still returns true.
    const std::string strKept = Vexmira::KeptText<sizeof(m_struData.Name)>(strName);
    if (strKept.empty())
        return false;
    if (strKept != Vexmira::FixedText(m_struData.Name))
    {
        Vexmira::CopyFixedText(m_struData.Name, strKept);
        Save(CDecoderOutputDataProcess::Fields::Name);
    }
    return true;
}

// Index of the output within its kind, counted from 0. With first numbers 1, 9, 25 and 29, output
// 26 is HDMI index 1. A number of 0 or less, or one that falls in no range, also gives 0.
int32_t CDecOutput::GetIndexInKind() const
{
    const int32_t n = m_struData.OutputNo;
    if (n <= 0)
        return 0;
    if (n >= m_iVGAStart && n < m_iBNCStart)
        return n - m_iVGAStart;
    if (n >= m_iBNCStart && n < m_iHDMIStart)
        return n - m_iBNCStart;
    if (n >= m_iHDMIStart && n < m_iDVIStart)
        return n - m_iHDMIStart;
    if (n >= m_iDVIStart)
        return n - m_iDVIStart;
    return 0;
}

// Moves the output to the same index within the new kind: with first numbers 25 and 29, HDMI
// output 26 becomes DVI output 30.
void CDecOutput::SetOutputType(int32_t iType)
{
    if (iType == m_struData.OutputType)
        return;
    // The index must be taken before OutputNo changes, because it is worked out from that number.
    const int32_t iIndex = GetIndexInKind();
    switch (iType)
    {
    case TYPE_BNC:
        m_struData.OutputNo = iIndex + m_iBNCStart;
        break;
    case TYPE_VGA:
        m_struData.OutputNo = iIndex + m_iVGAStart;
        break;
    case TYPE_HDMI:
        m_struData.OutputNo = iIndex + m_iHDMIStart;
        break;
    case TYPE_DVI:
        m_struData.OutputNo = iIndex + m_iDVIStart;
        break;
    // Other types, TYPE_HD among them, keep the output number; only the type is stored.
    default:
        break;
    }
    m_struData.OutputType = iType;
    Save(CDecoderOutputDataProcess::Fields::Type);
}

// Only a mode in the list set by SetDivideModes is taken; anything else is ignored without a sign
// to the caller. While the list is empty, no mode can be changed.
void CDecOutput::SetDivideType(int32_t iMode)
{
    if (iMode == m_struData.DivideType ||
        std::find(m_vecDivideModes.begin(), m_vecDivideModes.end(), iMode) == m_vecDivideModes.end())
        return;
    m_struData.DivideType = iMode;
    Save(CDecoderOutputDataProcess::Fields::DivideType);
}

void CDecOutput::SetScreenType(int32_t iType)
{
    if (iType == m_struData.ScreenType)
        return;
    m_struData.ScreenType = iType;
    Save(CDecoderOutputDataProcess::Fields::ScreenType);
}

void CDecOutput::SetBackGroundPos(int32_t iBackGround, int32_t iX, int32_t iY)
{
    if (iBackGround == m_struData.BackGroundLsh && iX == m_struData.XPos && iY == m_struData.YPos)
        return;
    m_struData.BackGroundLsh = iBackGround;
    m_struData.XPos = iX;
    m_struData.YPos = iY;
    Save(CDecoderOutputDataProcess::Fields::Place);
}

void CDecOutput::SetSize(int32_t iWidth, int32_t iHeight)
{
    if (iWidth == m_struData.Width && iHeight == m_struData.Height)
        return;
    m_struData.Width = iWidth;
    m_struData.Height = iHeight;
    Save(CDecoderOutputDataProcess::Fields::Size);
}

void CDecOutput::SetEnableWnd(int32_t iCount)
{
    if (iCount == m_struData.EnableWnd)
        return;
    m_struData.EnableWnd = iCount;
    Save(CDecoderOutputDataProcess::Fields::EnableWnd);
}

void CDecOutput::SetOnline()
{
    if (m_bOnline)
        return;
    // The flag changes before the observers are told, so one that asks IsOnline sees the new
    // state.
    m_bOnline = true;
    Notify(static_cast<int32_t>(Event::Online));
}

void CDecOutput::SetOffline()
{
    // A second call sends no event, so the destructor stays silent for an output already taken
    // offline.
    if (!m_bOnline)
        return;
    m_bOnline = false;
    Notify(static_cast<int32_t>(Event::Offline));
}

void CDecOutput::SetResolutions(const std::vector<tagOutputResolution>& vecResolutions)
{
    m_vecResolutions = vecResolutions;
}

std::vector<int32_t> CDecOutput::GetResolutions(int32_t iScheme, int32_t iInterface) const
{
    std::vector<int32_t> vecCodes;
    for (const tagOutputResolution& entry : m_vecResolutions)
    {
        // Both keys must match because the schemes reuse numbers: 2 is HDMI as an output type in
        // scheme 1 but DVI as an interface flag in scheme 0.
        if (entry.Scheme == iScheme && entry.Interface == iInterface)
            vecCodes.push_back(entry.Resolution);
    }
    return vecCodes;
}

std::vector<tagOutputResolution> CDecOutput::GetResolutionsOfInterface(int32_t iInterface) const
{
    std::vector<tagOutputResolution> vecEntries;
    // The scheme is not compared, so the caller must look at each entry's Scheme to know how to
    // read Interface.
    std::copy_if(m_vecResolutions.begin(), m_vecResolutions.end(), std::back_inserter(vecEntries),
                 [iInterface](const tagOutputResolution& entry) { return entry.Interface == iInterface; });
    return vecEntries;
}

int32_t CDecOutput::SetDispFormats(const std::vector<int32_t>& vecKinds)
{
    m_vecInterfaceKinds = vecKinds;
    return static_cast<int32_t>(m_vecInterfaceKinds.size());
}

std::string CDecOutput::GetResolutionName(int32_t iCode)
{
    const auto& table = ResolutionTable();
    const auto it = table.find(iCode);
    return it == table.end() ? std::string() : it->second;
}

int32_t CDecOutput::ResolutionCode(const std::string& strName)
{
    for (const ResolutionEntry& entry : kResolutions)
    {
        if (strName == entry.pszName)
            return entry.iCode;
    }
    // No table entry has code 0, so 0 tells the caller that the name is unknown.
    return 0;
}

std::string CDecOutput::GetDispFormatName(int32_t iFlag)
{
    for (const auto& [iValue, pszName] : kInterfaces)
    {
        if (iValue == iFlag)
            return pszName;
    }
    return std::string();
}

std::string CDecOutput::GetOutputTypeName(int32_t iType)
{
    return iType >= 0 && iType < static_cast<int32_t>(std::size(kOutputTypes)) ? kOutputTypes[iType]
                                                                               : std::string();
}

int32_t CDecOutput::GetDispFormatBit(const std::string& strName)
{
    for (const auto& [iValue, pszName] : kInterfaces)
    {
        if (strName == pszName)
            return iValue;
    }
    return 0;
}

int32_t CDecOutput::GetOutputTypeByName(const std::string& strName)
{
    // Starts at 1 because BNC shares the result 0 with every unknown name; a caller cannot tell
    // the two apart.
    for (int32_t i = 1; i < static_cast<int32_t>(std::size(kOutputTypes)); ++i)
    {
        if (strName == kOutputTypes[i])
            return i;
    }
    return 0;
}

int32_t CDecOutput::GetDispFormatIndex(const std::string& strName)
{
    // YPbPr has no output type of its own and takes the index after DVI's 3.
    if (strName == "YPbPr")
        return 4;
    return GetOutputTypeByName(strName);
}

} // namespace Wallux
