#pragma once

#include "CObservableDecOutput.h"
#include "module/ResourceData/CDecoderOutputDataProcess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Wallux
{

// One display resolution an output offers. Scheme 1: Interface is an output type code; scheme 0: an
// interface flag (outputs of the HD group).
struct tagOutputResolution
{
    int32_t Scheme = 1;
    int32_t Interface = 0;
    int32_t Resolution = 0;

    friend bool operator==(const tagOutputResolution&, const tagOutputResolution&) = default;
};

// One video output of a decoder: its stored row, what the decoder's abilities say of it, and whether
// its decoder is logged in. Every change of a stored field is written back at once. No lock of its own:
// callers reach it through a handle, and it is changed on the GUI and the login threads under its
// decoder's lock.
class CDecOutput : public CObservableDecOutput
{
public:
    // What an output tells its observers.
    enum class Event : int32_t
    {
        Online = 1,
        Offline = 2,
    };
    enum
    {
        TYPE_BNC = 0,
        TYPE_VGA = 1,
        TYPE_HDMI = 2,
        TYPE_DVI = 3,
        TYPE_HD = 4,
    };

    CDecOutput(const tagDecoderOutputData& rec, bool bOnline, int32_t iVGAStart, int32_t iBNCStart,
               int32_t iHDMIStart, int32_t iDVIStart);
    ~CDecOutput() override;
    CDecOutput(const CDecOutput&) = delete;
    CDecOutput& operator=(const CDecOutput&) = delete;

    const tagDecoderOutputData* GetOutputData() const { return &m_struData; }
    bool SetName(const std::string& strName);
    void SetOutputType(int32_t iType);
    int32_t GetDivideType() const { return m_struData.DivideType; }
    void SetDivideType(int32_t iMode);
    void SetScreenType(int32_t iType);
    void SetBackGroundPos(int32_t iBackGround, int32_t iX, int32_t iY);
    void SetSize(int32_t iWidth, int32_t iHeight);
    void SetEnableWnd(int32_t iCount);

    bool IsOnline() const { return m_bOnline; }
    void SetOnline();
    void SetOffline();
    void SetDivideModes(const std::vector<int32_t>& vecModes) { m_vecDivideModes = vecModes; }
    const std::vector<int32_t>& GetDivideModes() const { return m_vecDivideModes; }
    void SetResolutions(const std::vector<tagOutputResolution>& vecResolutions);
    std::vector<int32_t> GetResolutions(int32_t iScheme, int32_t iInterface) const;
    std::vector<tagOutputResolution> GetResolutionsOfInterface(int32_t iInterface) const;
    int32_t SetDispFormats(const std::vector<int32_t>& vecKinds);
    const std::vector<int32_t>& GetDispFormats() const { return m_vecInterfaceKinds; }
    int32_t GetIndexInKind() const;

    static std::string GetResolutionName(int32_t iCode);
    static int32_t ResolutionCode(const std::string& strName);
    static std::string GetDispFormatName(int32_t iFlag);
    static std::string GetOutputTypeName(int32_t iType);
    static int32_t GetDispFormatBit(const std::string& strName);
    static int32_t GetOutputTypeByName(const std::string& strName);
    static int32_t GetDispFormatIndex(const std::string& strName);

private:
    // Writes only the fields a change touched.
    void Save(CDecoderOutputDataProcess::Fields fields) const;

    tagDecoderOutputData m_struData;
    bool m_bOnline;
    std::vector<int32_t> m_vecDivideModes;
    std::vector<tagOutputResolution> m_vecResolutions;
    std::vector<int32_t> m_vecInterfaceKinds;
    const int32_t m_iVGAStart;
    const int32_t m_iBNCStart;
    const int32_t m_iHDMIStart;
    const int32_t m_iDVIStart;
};

} // namespace Wallux
