#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Wallux
{

// One video output of a decoder.
struct tagDecoderOutputData
{
    int32_t LSH = -1;
    char Name[65] = {};
    int32_t DecoderLSH = -1;
    int32_t OutputNo = -1;
    // 0 BNC, 1 VGA, 2 HDMI, 3 DVI, 4 HD.
    int32_t OutputType = 0;
    bool IsEnable = false;
    int32_t DivideType = 1;
    int32_t BackGroundLsh = -1;
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t EnableWnd = 0;
    // 1 alone, 3 a member of a joined screen.
    int32_t ScreenType = 1;
};
static_assert(std::is_trivially_copyable_v<tagDecoderOutputData>);
// The 120-byte output record in TInfo_DecoderOutput's column order.
using tagDecOutputData = tagDecoderOutputData;
static_assert(sizeof(tagDecOutputData) == 120);
static_assert(offsetof(tagDecOutputData, Name) == 4 && offsetof(tagDecOutputData, DecoderLSH) == 72 &&
              offsetof(tagDecOutputData, OutputNo) == 76 && offsetof(tagDecOutputData, OutputType) == 80 &&
              offsetof(tagDecOutputData, IsEnable) == 84 && offsetof(tagDecOutputData, DivideType) == 88 &&
              offsetof(tagDecOutputData, BackGroundLsh) == 92 && offsetof(tagDecOutputData, XPos) == 96 &&
              offsetof(tagDecOutputData, YPos) == 100 && offsetof(tagDecOutputData, Width) == 104 &&
              offsetof(tagDecOutputData, Height) == 108 && offsetof(tagDecOutputData, EnableWnd) == 112 &&
              offsetof(tagDecOutputData, ScreenType) == 116);

// One window region of an output.
struct tagDecoderOutputRegion
{
    int32_t DecoderOutputLSH = -1;
    int32_t RegionNo = -1;
    std::string RegionIndex;
    int32_t Usage = 0;
};

// TInfo_DecoderOutput of the resource database, read by column position; every value bound. A failure
// throws CError kind 3.
class CDecoderOutputDataProcess
{
public:
    // By ascending output number.
    static void SelectByDecoderLSH(std::vector<tagDecoderOutputData>& out, int decoderLSH);
    static void SelectByBackGround(std::vector<tagDecoderOutputData>& out, int backGroundLsh, int screenType);
    // BackGroundLsh is left to the column's default; the new key goes into the record.
    static void Insert(tagDecoderOutputData& rec);
    static void Update(const tagDecoderOutputData& rec);
    // The fields one change of an output writes; the rest of its row stays as stored (the host writes
    // the same table).
    enum class Fields
    {
        Name,
        Type, // OutputNo and OutputType
        DivideType,
        ScreenType,
        Place, // BackGroundLsh, XPos and YPos
        Size,  // Width and Height
        EnableWnd,
    };
    static void UpdateFields(const tagDecoderOutputData& rec, Fields fields);
    static void DeleteByDecoderLSH(int decoderLSH);

    // TInfo_DecoderOutputRegion: the window regions of one output.
    static void SelectRegions(std::vector<tagDecoderOutputRegion>& out, int outputLSH);
    // One row, or for region 255 the 16 rows 0 to 15 in one transaction (all or none).
    static void InsertRegion(int outputLSH, int regionNo, const std::string& strRegionIndex, int usage);
    static void UpdateRegion(const std::string& strRegionIndex, int usage, int outputLSH, int regionNo);
    // Region 255 deletes every region of the output.
    static void DeleteRegion(int outputLSH, int regionNo);
};

} // namespace Wallux
