/*
 * Compares the ability documents written by a separate dump program with the golden ones kept in
 * the source tree, then checks that the golden ones parse. Both tests read a folder into a map
 * from relative path to text. The first compares two such maps byte for byte; the second takes the
 * device type and the ability number from each path and picks the matching parser. The folder
 * layout of type and ability is therefore part of what is tested.
 */
#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CCurrentCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CDynChannelCapability.h"
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "InfoMgr/CapabilitySet/CNetAppCapability.h"
#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using namespace Vexmira;

namespace
{

const std::filesystem::path GOLDEN =
    std::filesystem::path(VX_SOURCE_DIR) / "tests/fixtures/capability/golden";

// Binary mode keeps line endings as they are, so the comparison is exact. A file that cannot be
// opened reads as an empty string and raises no error here.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// "<type>/<ability>.xml" -> text, for every file below the folder.
std::map<std::string, std::string> Documents(const std::filesystem::path& dir)
{
    std::map<std::string, std::string> documents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    {
        // Keys are relative to the folder, which makes those of the temporary and the golden tree
        // comparable. The folders themselves are skipped.
        if (entry.is_regular_file())
            documents[entry.path().lexically_relative(dir).string()] = ReadFile(entry.path());
    }
    return documents;
}

// Whether the document parses into a valid record of its ability.
bool ParsesValid(int iAbility, const std::string& strText)
{
    // Abilities 3 and 8 share one record class, as do 5 and 9. A number without a case counts as
    // not valid, so a golden document for a new ability fails the test until it gets a case here.
    switch (iAbility)
    {
    case 1:
        return CBasicCapability(strText).valid;
    case 2:
        return CNetworkSettingCapability(strText).valid;
    case 3:
    case 8:
        return CAudioVideoCompressInfoCapability(strText).valid;
    case 4:
        return CCurrentCompressInfoCapability(strText).valid;
    case 5:
    case 9:
        return CCameraParamCapability(strText).valid;
    case 7:
        return CRaidParamCapability(strText).valid;
    case 10:
        return CAlarmCapability(strText).valid;
    case 11:
        return CDynChannelCapability(strText).valid;
    case 13:
        return CNetAppCapability(strText).valid;
    case 14:
        return CVideoPicCapability(strText).valid;
    case 15:
        return CJpegCaptureCapability(strText).valid;
    default:
        return false;
    }
}

TEST(AbilityDocsGolden, TheWorldAnswersTheGoldenDocuments)
{
    // The space in the name is carried into the path the dump program receives. The folder is
    // removed when temp goes out of scope.
    QTemporaryDir temp(QDir::tempPath() + "/vx golden XXXXXX");
    ASSERT_TRUE(temp.isValid());
    QProcess dump;
    // The path is passed as a list element and not as part of a command line, so its space does
    // not split it into two arguments.
    dump.start(QString::fromStdString(std::string(VX_BINARY_DIR) + "/bin/vx_quadrel_dump_abilities"),
               {temp.path()});
    // Also false when the program could not be started, so a missing binary stops the test here.
    ASSERT_TRUE(dump.waitForFinished(TimeLimit(60000)));
    ASSERT_EQ(0, dump.exitCode()) << dump.readAllStandardError().toStdString();
    const auto generated = Documents(temp.path().toStdString());
    const auto golden = Documents(GOLDEN);
    // Without this check an empty golden folder would let the loop below pass without comparing
    // anything.
    ASSERT_FALSE(golden.empty());
    // The loop only looks for golden names among the generated ones; the equal count is what
    // reveals an extra generated document. It does not stop the test, so the loop can still name
    // the file that differs.
    EXPECT_EQ(golden.size(), generated.size());
    for (const auto& [strName, strText] : golden)
    {
        SCOPED_TRACE(strName);
        const auto it = generated.find(strName);
        // Has to end the test, because the next line dereferences the iterator.
        ASSERT_NE(generated.end(), it);
        EXPECT_EQ(strText, it->second);
    }
}

TEST(AbilityDocsGolden, EveryDocumentParsesIntoItsProfile)
{
    for (const auto& [strName, strText] : Documents(GOLDEN))
    {
        SCOPED_TRACE(strName);
        const std::filesystem::path name(strName);
        // For "31/2.xml" the parent folder gives type 31 and the stem gives ability 2. A name that
        // does not begin with a number makes stoi throw and fails the test.
        const int iType = std::stoi(name.parent_path().string());
        const int iAbility = std::stoi(name.stem().string());
        EXPECT_TRUE(ParsesValid(iAbility, strText));
        // Searching backwards from position 0 can only match at the very start, so 0 means the
        // text begins with the declaration.
        EXPECT_EQ(0u, strText.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0));
        if (iAbility == 1)
        {
            const CHardwareCapability hardware = CBasicCapability(strText).HardwareCapability;
            // Four channels each: analog on recorders and cameras, IP on the NVR.
            EXPECT_EQ(4u, iType == 202 ? hardware.IPChannelNum : hardware.VideoInNum);
            EXPECT_EQ(iType == 31, hardware.WiFiSupport);
            EXPECT_EQ(iType == 196 ? 2u : 1u, hardware.NetworkCardNumber);
            EXPECT_EQ(iType == 199 ? 1 : -1, hardware.RAIDType);
            // The software part is read in its element order: the last elements are found too.
            const CSoftwareCapability software = CBasicCapability(strText).SoftwareCapability;
            EXPECT_EQ(32u, software.MaxLoginNum);
            EXPECT_EQ(4u, software.MaxPlayBackNum);
            EXPECT_TRUE(software.NeedReboot.LocalMainVoutTypeChange);
            const bool bRecorder = iType != 31 && iType != 205; // the cameras have no local menu
            EXPECT_EQ(bRecorder, software.VideoOutScaleConfig);
            EXPECT_EQ(bRecorder, software.LocalVout.mainVoutType.valid);
        }
        if (iAbility == 10)
        {
            // One entry per video channel, analog and IP.
            const CAlarmCapability alarm(strText);
            // The channel count comes from the basic document of the same type, so a type with an
            // alarm document needs a 1.xml beside it.
            const CHardwareCapability hardware =
                CBasicCapability(ReadFile(GOLDEN / std::to_string(iType) / "1.xml")).HardwareCapability;
            // Stops the test on a mismatch, before the first entry is read below.
            ASSERT_EQ(hardware.VideoInNum + hardware.IPChannelNum, alarm.channelEntries.size());
            EXPECT_EQ(iType == 31, alarm.channelEntries[0].PIRAlarm.valid);
            EXPECT_EQ(iType == 31, alarm.channelEntries[0].wirelessAlarm.valid);
        }
    }
    // Only the Wi-Fi camera answers the network setting, only the RAID recorder the RAID ability.
    EXPECT_TRUE(std::filesystem::exists(GOLDEN / "31/2.xml"));
    EXPECT_FALSE(std::filesystem::exists(GOLDEN / "65/2.xml"));
    EXPECT_TRUE(std::filesystem::exists(GOLDEN / "199/7.xml"));
    EXPECT_FALSE(std::filesystem::exists(GOLDEN / "196/7.xml"));
    EXPECT_FALSE(std::filesystem::exists(GOLDEN / "65/9.xml"));
    EXPECT_TRUE(std::filesystem::exists(GOLDEN / "705/8.xml"));
    // Type 705 has ability 8 but no basic document, so a type's folder need not contain 1.xml.
    EXPECT_FALSE(std::filesystem::exists(GOLDEN / "705/1.xml"));
}

} // namespace
