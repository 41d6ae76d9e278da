/*
 * Turns the device's answer about one camera's video compression into fixed-size choice lists.
 * Fill looks the channel up first and resets the record only once it is found, so a failed lookup
 * leaves the earlier contents in place. The two helpers clear their lists before copying, which
 * keeps entries of a longer earlier list from showing through.
 */
#include "StreamConfigRecords.h"

#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

void FillCodes(VideoCompressAbility::Codes& codes, const std::vector<int32_t>& values)
{
    codes = VideoCompressAbility::None();
    // The shorter side bounds the copy: 40 values fill the 30 codes and drop the last ten, while 3
    // values leave codes 3 to 29 at -1.
    const size_t n = std::min(values.size(), codes.size());
    std::copy_n(values.begin(), n, codes.begin());
}

void FillResolutions(VideoCompressAbility::Codes& codes, VideoCompressAbility::Names& names,
                     const std::vector<Vexmira::CCompressResolutionEntryCapability>& entries)
{
    codes = VideoCompressAbility::None();
    names = {};
    // A code and its name share one index, so both lists are cut at the same entry.
    const size_t n = std::min(entries.size(), codes.size());
    for (size_t i = 0; i < n; ++i)
    {
        codes[i] = entries[i].Index;
        // Zero-terminated within its slot, however long the device's name.
        std::strncpy(names[i].data(), entries[i].Name.c_str(), names[i].size() - 1);
    }
}

} // namespace

bool VideoCompressAbility::Fill(const Vexmira::CAudioVideoCompressInfoCapability& ability, int32_t iChannelNo)
{
    const auto& entries = ability.VideoCompressInfo.entries;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Vexmira::CVideoChannelEntryCapability& e)
                                 { return static_cast<int64_t>(e.ChannelNumber) == iChannelNo; });
    if (it == entries.end())
        return false;
    *this = VideoCompressAbility();
    iChannel = iChannelNo;
    const Vexmira::CStreamCompressCapability& main = it->MainChannel;
    FillCodes(mainEncodeTypes, main.VideoEncodeType.values);
    FillCodes(mainFrameRates, main.VideoFrameRate.values);
    FillResolutions(mainResolutions, mainResolutionNames, main.VideoResolutionList);
    iMainBitrateMin = static_cast<int32_t>(main.VideoBitrate.range.Min);
    iMainBitrateMax = static_cast<int32_t>(main.VideoBitrate.range.Max);
    // Just the first sub stream is kept. A camera without one keeps -1 in the sub lists and 0 in
    // the sub bitrates from the reset above.
    if (!it->SubChannelList.empty())
    {
        const Vexmira::CStreamCompressCapability& sub = it->SubChannelList.front();
        FillCodes(subEncodeTypes, sub.VideoEncodeType.values);
        FillCodes(subFrameRates, sub.VideoFrameRate.values);
        FillResolutions(subResolutions, subResolutionNames, sub.VideoResolutionList);
        iSubBitrateMin = static_cast<int32_t>(sub.VideoBitrate.range.Min);
        iSubBitrateMax = static_cast<int32_t>(sub.VideoBitrate.range.Max);
    }
    return true;
}
