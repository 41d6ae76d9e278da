// Reads a large compression-ability answer (64 channels, 4 streams of 20 resolutions each) into its
// capability record and, side by side, parses the same text once with the bare markup parser, and
// prints the median times and their ratio. Each nesting level of the record parses its own copy.
//
// Usage: vx_bench_capability [--rounds N]
#include "BenchSupport.h"

#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "Public/Markup/CXmlMarkup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// Builds one synthetic XML answer in memory and gives the same string to both readers in each
// round. Answer puts the text together, with Stream writing each of the four streams of a channel.
// In main the clock is read before Complete inspects the record, so the checking is not part of
// the time. A record with a checked part missing ends the run with exit code 1, so no ratio is
// printed for a partial parse.
constexpr int CHANNELS = 64;
// Complete spells out the last index for this count, 19, in its bitrate check, so the two numbers
// have to change together.
constexpr int RESOLUTIONS = 20;

// Writes one stream element whose opening and closing tags both come from pName. A negative iIndex
// leaves the index tag out; only the sub-channel passes a real one.
std::string Stream(const char* pName, int iIndex)
{
    std::string strText = std::string("<") + pName + ">\r\n";
    if (iIndex >= 0)
        strText += "<index>" + std::to_string(iIndex) + "</index>\r\n";
    strText += "<VideoEncodeType><Range>1,2,7,10</Range><Default>1</Default></VideoEncodeType>\r\n"
               "<VideoEncodeEfficiency><Range>0,1</Range></VideoEncodeEfficiency>\r\n"
               "<VideoCabac>1</VideoCabac>\r\n<VideoResolutionList>\r\n";
    // The values grow with r so that the entries differ: r = 0 gives 352*288 with a maximum of
    // 2048, r = 19 gives 1568*972 with 11776.
    for (int r = 0; r < RESOLUTIONS; ++r)
    {
        strText += "<VideoResolutionEntry>\r\n<Index>" + std::to_string(r + 1) + "</Index>\r\n<Name>RES_" +
                   std::to_string(r) + "</Name>\r\n<Resolution>" + std::to_string(352 + 64 * r) + "*" +
                   std::to_string(288 + 36 * r) +
                   "</Resolution>\r\n<VideoFrameRate>1,2,4,6,8,10,12,16,20,25</VideoFrameRate>\r\n"
                   "<VideoBitrate><Min>32</Min><Max>" +
                   std::to_string(2048 + 512 * r) +
                   "</Max></VideoBitrate>\r\n"
                   "</VideoResolutionEntry>\r\n";
    }
    strText += "</VideoResolutionList>\r\n<VideoFrameRate><Range>1,2,4,6,8,10,12,15,16,18,20,22,25,30</"
               "Range></VideoFrameRate>\r\n"
               "<VideoBitrate><Min>32</Min><Max>16384</Max></VideoBitrate>\r\n"
               "<IntervalBPFrame><Range>0,1,2</Range></IntervalBPFrame>\r\n<EFrame>1</EFrame>\r\n</" +
               std::string(pName) + ">\r\n";
    return strText;
}

std::string Answer()
{
    std::string strText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<AudioVideoCompressInfo>\r\n"
                          "<AudioCompressInfo><Audio><ChannelList>";
    // The audio list has as many entries as the video list below, both numbered from 1, and
    // Complete expects CHANNELS of each.
    for (int c = 1; c <= CHANNELS; ++c)
        strText += "<ChannelEntry><ChannelNumber>" + std::to_string(c) +
                   "</ChannelNumber><AudioEncodeType><Range>0,1,2</Range></AudioEncodeType></ChannelEntry>";
    strText += "</ChannelList></Audio></AudioCompressInfo>\r\n<VideoCompressInfo>\r\n<ChannelList>\r\n";
    for (int c = 1; c <= CHANNELS; ++c)
    {
        strText += "<ChannelEntry>\r\n<ChannelNumber>" + std::to_string(c) + "</ChannelNumber>\r\n";
        strText += Stream("MainChannel", -1);
        strText += "<SubChannelList>\r\n" + Stream("SubChannelEntry", 1) + "</SubChannelList>\r\n";
        // With these two a channel has four streams of 20 resolutions, so the 64 channels hold
        // 5120 resolution entries.
        strText += Stream("EventChannel", -1) + Stream("Stream3", -1) + "</ChannelEntry>\r\n";
    }
    return strText + "</ChannelList>\r\n</VideoCompressInfo>\r\n</AudioVideoCompressInfo>\r\n";
}

// Samples the record instead of comparing it all: the sizes of both channel lists, then the main,
// sub and third stream of each video channel.
bool Complete(const CAudioVideoCompressInfoCapability& record)
{
    const std::vector<CVideoChannelEntryCapability>& entries = record.VideoCompressInfo.entries;
    if (!record.valid || entries.size() != CHANNELS ||
        record.AudioCompressInfo.Audio.entries.size() != CHANNELS)
        return false;
    for (const CVideoChannelEntryCapability& entry : entries)
    {
        // The size test comes first because || stops there, so element 0 is read only when it
        // exists. The last maximum, 2048 + 512 * 19 = 11776, matches only if the list was read
        // through to its end.
        if (entry.SubChannelList.size() != 1 || entry.MainChannel.VideoResolutionList.size() != RESOLUTIONS ||
            entry.Stream3.VideoResolutionList.size() != RESOLUTIONS ||
            entry.SubChannelList[0].VideoResolutionList.back().VideoBitrate.range.Max != 2048 + 512 * 19)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int iRounds = 5;
    // Options are read in pairs, so an unknown name is skipped with its value and a last name
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        // atoi gives 0 for text that is no number; the lower bound of 1 still leaves a sample for
        // each median.
        if (std::strcmp(argv[i], "--rounds") == 0)
            iRounds = std::max(1, std::atoi(argv[i + 1]));
    }
    const std::string strAnswer = Answer();
    std::vector<double> vecRecord;
    std::vector<double> vecMarkup;
    for (int r = 0; r < iRounds; ++r)
    {
        // Alternate the two so that a noisy neighbour hurts both alike.
        VxBench::Clock::time_point start = VxBench::Clock::now();
        // Both parsed objects live until the end of the round, so destroying them falls outside
        // both intervals.
        const CAudioVideoCompressInfoCapability record(strAnswer);
        vecRecord.push_back(VxBench::MillisecondsSince(start));
        if (!Complete(record))
        {
            std::fprintf(stderr, "the record misses part of the answer\n");
            return 1;
        }
        start = VxBench::Clock::now();
        CXmlMarkup markup(strAnswer);
        // Finding the root shows that the bare parser accepted the text; without it the round has
        // nothing to compare.
        const bool bFound = markup.FindElement("AudioVideoCompressInfo");
        vecMarkup.push_back(VxBench::MillisecondsSince(start));
        if (!bFound)
            return 1;
    }
    const double dRecord = VxBench::Median(vecRecord);
    const double dMarkup = VxBench::Median(vecMarkup);
    std::printf("answer_bytes=%zu channels=%d rounds=%d load=\"%s\"\n", strAnswer.size(), CHANNELS, iRounds,
                VxBench::LoadAverage().c_str());
    std::printf("parse_ms=%.1f markup_ms=%.1f ratio=%.2f\n", dRecord, dMarkup,
                dMarkup > 0 ? dRecord / dMarkup : 0.0);
    return 0;
}
