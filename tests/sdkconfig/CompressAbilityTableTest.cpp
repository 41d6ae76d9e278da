/*
 * Checks how a device's XML compression answer becomes the fixed-size slots of a
 * CCompressAbilityTable, and how CChannelConfigApp requests that answer and converts bitrate codes
 * and resolution names. The parsing tests hand text straight to Read, so they need no device. The
 * request tests log in to a simulated encoder and inject faults to force the second request. In
 * code lists and resolution indexes alike, -1 stands for a slot without a value.
 */
#include "quadrel/SimFixture.h"

#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "InfoMgr/CapabilitySet/CCompressAbilityTable.h"

#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

// An answer whose main stream holds the given children.
std::string Answer(const std::string& strMain, const std::string& strSub = std::string())
{
    // The channel number is fixed at 3, which is what the code list test expects in ChannelNumber.
    // An omitted strSub still produces a sub stream entry, only an empty one.
    return "<?xml version=\"1.0\"?><AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry>"
           "<ChannelNumber>3</ChannelNumber><MainChannel>" +
           strMain + "</MainChannel><SubChannelList><SubChannelEntry>" + strSub +
           "</SubChannelEntry></SubChannelList></ChannelEntry></ChannelList></VideoCompressInfo>"
           "</AudioVideoCompressInfo>";
}

// Collects the codes in front of the first -1, the end mark of a list shorter than its array. A
// full list has no mark, so the loop then ends with the array.
std::vector<int32_t> Listed(const CCompressAbilityTable::Codes& codes)
{
    std::vector<int32_t> vecListed;
    for (const int32_t iCode : codes)
    {
        if (iCode == -1)
            break;
        vecListed.push_back(iCode);
    }
    return vecListed;
}

TEST(CompressAbilityTable, CodeListsStopAtTheFirstCodeOutsideTheTable)
{
    struct Case
    {
        const char* pRange;
        std::vector<int32_t> vecCodes;
    };
    // Codes 0 to 29 are accepted. One outside that range ends the list, even if good codes follow:
    // "1,35,2" keeps only 1. Text that is no number reads as 0, so "x,4" gives 0 and 4.
    const Case cases[] = {
        {"0,1,2", {0, 1, 2}}, {"1,35,2", {1}}, {"1,2,35", {1, 2}}, {"7", {7}},
        {"30", {}},           {"-1,3", {}},    {"x,4", {0, 4}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pRange);
        CCompressAbilityTable table;
        table.Read(
            Answer(std::string("<VideoEncodeType><Range>") + test.pRange + "</Range></VideoEncodeType>"));
        EXPECT_EQ(test.vecCodes, Listed(table.MainEncodeType));
        EXPECT_EQ(3u, table.ChannelNumber);
    }
    // Forty codes fill the thirty slots and no more.
    std::string strForty;
    // The modulo keeps every code within 0 to 29, so only the number of slots can end this list,
    // not a bad code.
    for (int i = 0; i < 40; ++i)
        strForty += (i ? "," : "") + std::to_string(i % 30);
    CCompressAbilityTable table;
    table.Read(Answer("<VideoFrameRate><Range>" + strForty + "</Range></VideoFrameRate>"));
    EXPECT_EQ(29, table.MainFrameRate[29]);
    EXPECT_EQ(30u, Listed(table.MainFrameRate).size());
}

TEST(CompressAbilityTable, ResolutionSlotsFollowTheChildNodes)
{
    std::string strList = "<VideoResolutionList><!-- first --><VideoResolutionEntry><Index>16</Index><Name>"
                          "720P</Name></VideoResolutionEntry>";
    // With the comment node in slot 0 and index 16 in slot 1, entry i falls on slot i. Entry 29
    // takes the last slot, and entries 30 and 31 find none.
    for (int i = 2; i <= 31; ++i)
        strList += "<VideoResolutionEntry><Index>" + std::to_string(i) + "</Index><Name>R" +
                   std::to_string(i) + "</Name></VideoResolutionEntry>";
    strList += "</VideoResolutionList>";
    CCompressAbilityTable table;
    table.Read(Answer(strList + "<VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate>",
                      // A 40-byte name: 13 three-byte characters and one more byte.
                      "<VideoResolutionList><VideoResolutionEntry><Index>1</Index><Name>"
                      "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80"
                      "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80"
                      "x</Name></VideoResolutionEntry></VideoResolutionList>"));
    // The comment takes slot 0; the 31st child has no slot and writes nowhere.
    EXPECT_EQ(-1, table.MainResolutionIndex[0]);
    EXPECT_EQ(16, table.MainResolutionIndex[1]);
    EXPECT_STREQ("720P", table.MainResolutionName[1].data());
    EXPECT_EQ(29, table.MainResolutionIndex[29]);
    EXPECT_EQ(8192u, table.MainBitrateMax);
    EXPECT_EQ(32u, table.MainBitrateMin);
    // Cut to 31 bytes on a character boundary: ten characters, 30 bytes, and a terminator.
    EXPECT_EQ(30u, std::string(table.SubResolutionName[0].data()).size());
    EXPECT_EQ(1, table.SubResolutionIndex[0]);

    // Not well-formed, or another document element: the defaults.
    for (const char* pText : {"<AudioVideoCompressInfo>", "<Other><VideoCompressInfo/></Other>", ""})
    {
        // A new table for each text, so nothing read earlier can hide behind the comparison with a
        // default-constructed one.
        CCompressAbilityTable untouched;
        untouched.Read(pText);
        EXPECT_EQ(CCompressAbilityTable(), untouched);
    }
}

class CompressAbilityRequest : public SimFixture
{
};

TEST_F(CompressAbilityRequest, RefusedRequestFallsBackToAllChannels)
{
    QuadrelSim::DeviceSetup setup = Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.60", 65);
    Add(setup);
    const int32_t iUserID = Login("192.0.2.60");
    ASSERT_GE(iUserID, 0);
    CChannelConfigApp app;
    CCompressAbilityTable table;
    EXPECT_EQ(0, app.GetAVCompressAbility(iUserID, 1, table));
    EXPECT_EQ(1u, table.ChannelNumber);
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Listed(table.MainEncodeType));
    EXPECT_STREQ("CIF", table.MainResolutionName[0].data());

    // The fault is tied to command 8, so the request that follows the refused one can still
    // succeed and the method returns 0.
    QuadrelSim::Fault refuse8{"QDR_GetDeviceAbility", 23};
    refuse8.command = 8;
    QuadrelSim::InjectFault(refuse8);
    EXPECT_EQ(0, app.GetAVCompressAbility(iUserID, 1, table));
    EXPECT_NE(1u, table.ChannelNumber); // the last channel of the all-channel answer
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Listed(table.MainEncodeType));

    // Two failures in a row cover both the first request and its fallback. The table still holds
    // the previous answer here, and must come back with its defaults.
    QuadrelSim::FailNext("QDR_GetDeviceAbility", 23, 2);
    EXPECT_EQ(-1, app.GetAVCompressAbility(iUserID, 1, table));
    EXPECT_EQ(CCompressAbilityTable(), table);
}

TEST(ChannelConfigConversions, BitrateCodesAndResolutionNames)
{
    // With the top bit set, the remaining bits are a rate and not a table code: 8192 gives 8.
    // Without it, 30 is the highest code accepted here and 31 gives 0.
    EXPECT_EQ(8u, CChannelConfigApp::BitrateCodeToKbps(0x80000000u | 8192));
    EXPECT_EQ(0u, CChannelConfigApp::BitrateCodeToKbps(31));
    EXPECT_EQ(1024u, CChannelConfigApp::BitrateCodeToKbps(19));
    EXPECT_EQ(8192u, CChannelConfigApp::BitrateCodeToKbps(30));
    EXPECT_EQ(16u, CChannelConfigApp::BitrateCodeToKbps(1));
    struct Case
    {
        const char* pName;
        bool bPal;
        const char* pExpected;
    };
    // Names match in either case, and a name that is not known, such as "1280x960", comes back
    // unchanged. 720P gives the same text for both values of bPal.
    const Case cases[] = {
        {"720P", true, "HD720p(1280*720)"},      {"720P", false, "HD720p(1280*720)"},
        {"hd1080i", true, "HD1080i(1920*1080)"}, {"dcif", false, "DCIF(528*320)"},
        {"1280x960", true, "1280x960"},          {"4cif", false, "4CIF(704*480)"},
        {"qqvga", true, "QQVGA(160*120)"},       {"sxgap", true, "SXGAp(1280*1024)"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.pExpected, CChannelConfigApp::NormalizeResolutionName(test.pName, test.bPal))
            << test.pName;
    // Names of any length come back whole.
    const std::string strLong(100, 'z');
    EXPECT_EQ(strLong, CChannelConfigApp::NormalizeResolutionName(strLong, true));
}

} // namespace
