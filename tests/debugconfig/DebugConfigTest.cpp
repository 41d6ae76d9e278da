/*
 * Checks how DebugConfig turns the Module.xml of a directory into nine boolean switches, where a
 * switch stays on unless the file supplies a readable zero for it. The fixture gives a test its
 * own directory, and the test puts a file or a FIFO there before building a DebugConfig on that
 * path. Switches then flattens the object into a vector that is compared as a whole. Load results
 * are seen only on stderr, so the capture has to begin before the constructor runs. The last test
 * uses the default constructor and reads the copy beside the test program.
 */
#include "Public/Debug/DebugConfig.h"

#include "Public/Markup/CXmlMarkup.h"
#include "Public/Utilities/Utilities.h"
#include "support/FileSafetyTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using Vexmira::DebugConfig;

namespace
{

// The nine switches in their fixed order.
std::vector<bool> Switches(const DebugConfig& config)
{
    // The expected vectors below rely on this order: indexes 0 to 2 are the Preview group, 3 is
    // Alarm and 4 to 8 are Template.
    return {config.IsOnStream(), config.IsOnDecode(), config.IsOnDraw(),
            config.IsOnAlarm(),  config.IsOnTemp1(),  config.IsOnTemp2(),
            config.IsOnTemp3(),  config.IsOnTemp4(),  config.IsOnTemp5()};
}

const std::vector<bool> ALL_ON(9, true);

class DebugConfigFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep test processes that run at the same time out of
        // each other's directory.
        m_dir = std::filesystem::temp_directory_path() /
                ("vx_debugconfig_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The closing slash is required, because callers append the bare file name to this string.
    std::string Dir() const { return m_dir.string() + "/"; }
    void WriteModuleXml(const std::string& strText) const
    {
        // Binary mode keeps the bytes of the damaged cases as given. The temporary stream closes
        // at the end of the statement, so the text is on disk before a DebugConfig reads it, and a
        // second call replaces the first text.
        std::ofstream(m_dir / "Module.xml", std::ios::binary) << strText;
    }

    std::filesystem::path m_dir;
};

std::string ReadFile(const std::string& strPath)
{
    // A file that cannot be opened gives an empty string, not an error, so the caller has to check
    // for that.
    std::ifstream file(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

TEST_F(DebugConfigFile, MissingOrDamagedFilesLeaveEverySwitchOnAndSaySo)
{
    struct Case
    {
        const char* pTitle;
        const char* pText; // null: no file
        const char* pMessage;
    };
    // All nine switches stay on in every case, so the message is what tells the outcomes apart.
    // The cut-off text does contain a zero for OnStream, yet it must not take effect.
    const std::vector<Case> vecCases = {
        {"no file", nullptr, "[qe]Failed to load [%s]"},
        {"empty file", "", "[qe]Failed to load [%s]"},
        {"no Module root", "<Other><Debug/></Other>", "[qe]Failed to load [%s]"},
        {"garbage", "\xFF\xFE<<<>>>&&&", "[qe]Failed to load [%s]"},
        {"no Debug", "<Module><Release/></Module>", "[qe] [%s] no Debug configuration"},
        {"cut short", "<Module><Debug><Preview><OnStream>0", "[qe] [%s] no Debug configuration"},
        {"no groups", "<Module><Debug/></Module>", "[qe]Load [%s] successful"},
    };
    const std::string strPath = Dir() + "Module.xml";
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pTitle);
        // Clears the previous case's file, so that the null case really has none. Removing an
        // absent file is no error.
        std::filesystem::remove(m_dir / "Module.xml");
        if (test.pText)
            WriteModuleXml(test.pText);
        ::testing::internal::CaptureStderr();
        const std::vector<bool> vecSwitches = Switches(DebugConfig(Dir()));
        const std::string strDebugOutput = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ALL_ON, vecSwitches);
        std::string strMessage = test.pMessage;
        // Each pattern must contain "%s": without it find returns npos and replace throws.
        strMessage.replace(strMessage.find("%s"), 2, strPath);
        EXPECT_NE(std::string::npos, strDebugOutput.find(strMessage)) << strDebugOutput;
    }
}

TEST_F(DebugConfigFile, FifoInPlaceOfTheFileIsRefusedWithoutWaiting)
{
    const std::string strPath = Dir() + "Module.xml";
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, hence
    // the time limit around the constructor.
    ASSERT_EQ(0, ::mkfifo(strPath.c_str(), 0600));
    std::vector<bool> vecSwitches;
    std::string strDebugOutput;
    const bool bReturned = VxTest::ReturnsWithin(
        std::chrono::seconds(5),
        [&]
        {
            ::testing::internal::CaptureStderr();
            vecSwitches = Switches(DebugConfig(Dir()));
            strDebugOutput = ::testing::internal::GetCapturedStderr();
        },
        strPath);
    EXPECT_TRUE(bReturned) << "start-up waited on the FIFO";
    EXPECT_EQ(ALL_ON, vecSwitches);
    EXPECT_NE(std::string::npos, strDebugOutput.find("[qe]Failed to load [" + strPath + "]"))
        << strDebugOutput;
}

TEST_F(DebugConfigFile, SwitchesFollowTheFileInItsOrder)
{
    struct Case
    {
        const char* pTitle;
        const char* pDebug; // content of <Debug>
        std::vector<bool> vecExpected;
    };
    // The search only moves forward. With Alarm placed before Preview, OnDraw is still found and
    // goes off, while Alarm has been passed and stays on. Likewise OnTemp2 before OnTemp1 turns
    // off only OnTemp1.
    const std::vector<Case> vecCases = {
        {"one switch off",
         "<Preview><OnDecode>0</OnDecode></Preview>",
         {true, false, true, true, true, true, true, true, true}},
        {"all off",
         "<Preview><OnStream>0</OnStream><OnDecode>0</OnDecode><OnDraw>0</OnDraw></Preview>"
         "<Alarm><OnAlarm>0</OnAlarm></Alarm><Template><OnTemp1>0</OnTemp1><OnTemp2>0</OnTemp2>"
         "<OnTemp3>0</OnTemp3><OnTemp4>0</OnTemp4><OnTemp5>0</OnTemp5></Template>",
         std::vector<bool>(9, false)},
        {"a group out of order is not found",
         "<Alarm><OnAlarm>0</OnAlarm></Alarm><Preview><OnDraw>0</OnDraw></Preview>",
         {true, true, false, true, true, true, true, true, true}},
        {"a switch out of order is not found",
         "<Template><OnTemp2>0</OnTemp2><OnTemp1>0</OnTemp1></Template>",
         {true, true, true, true, false, true, true, true, true}},
        // Blanks skipped, digits read up to the first other character; a plus sign is no number.
        {"number reading rules",
         "<Preview><OnStream> 0x1</OnStream><OnDecode>-0</OnDecode><OnDraw></OnDraw></Preview>"
         "<Alarm><OnAlarm>abc</OnAlarm></Alarm><Template><OnTemp1>7</OnTemp1>"
         "<OnTemp2>+0</OnTemp2></Template>",
         {false, false, true, true, true, true, true, true, true}},
        {"names compare exactly",
         "<preview><OnStream>0</OnStream></preview><Alarm><onalarm>0</onalarm></Alarm>", ALL_ON},
    };
    for (const Case& test : vecCases)
    {
        SCOPED_TRACE(test.pTitle);
        WriteModuleXml(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Module>\r\n<Debug>") +
                       test.pDebug + "</Debug>\r\n</Module>\r\n");
        EXPECT_EQ(test.vecExpected, Switches(DebugConfig(Dir())));
    }
}

TEST_F(DebugConfigFile, ShippedFileHoldsEverySwitchInOrder)
{
    // Turning each shipped "1" into "0" must turn all nine switches off.
    std::string strShipped = ReadFile(std::string(VX_SOURCE_DIR) + "/resources/config/Module.xml");
    // An empty file would also leave every switch on, so the first comparison could not notice a
    // failed read.
    ASSERT_FALSE(strShipped.empty());
    WriteModuleXml(strShipped);
    EXPECT_EQ(ALL_ON, Switches(DebugConfig(Dir())));
    // The replaced spot no longer matches ">1<", so searching again from the same position moves
    // on to the next value.
    for (size_t nAt = strShipped.find(">1<"); nAt != std::string::npos; nAt = strShipped.find(">1<", nAt))
        strShipped[nAt + 1] = '0';
    WriteModuleXml(strShipped);
    // A switch that is missing, misspelt or out of order would stay on, so nine times false proves
    // that each one is found.
    EXPECT_EQ(std::vector<bool>(9, false), Switches(DebugConfig(Dir())));
}

TEST(DebugConfig, ReadsTheFileBesideTheExecutable)
{
    // The build copies the shipped Module.xml beside every program, this test included.
    const std::string strPath = Vexmira::GetExeDir() + "Module.xml";
    ASSERT_TRUE(std::filesystem::exists(strPath)) << strPath;
    Vexmira::CXmlMarkup xml;
    // All switches on is also the result of a failed load, so the file is first shown to parse and
    // to hold a Debug element.
    ASSERT_TRUE(xml.Load(strPath));
    ASSERT_TRUE(xml.FindElement("Module") && xml.EnterElement() && xml.FindElement("Debug"));
    EXPECT_EQ(ALL_ON, Switches(DebugConfig()));
}
