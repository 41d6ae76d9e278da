/*
 * Checks how debug switches are read from tagged text: first the switch groups alone, each fed
 * strings through Read, then DebugConfig, which is given a folder and has to pick up the
 * Module.xml in it. A switch whose element is missing, out of order or unusable keeps the value it
 * had before.
 */
#include "Public/Debug/DebugConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace Vexmira;

namespace
{

TEST(DebugSwitchGroups, SectionsSetTheSwitchesTheyHold)
{
    DebugPreviewSwitches preview;
    preview.Read("<OnStream>0</OnStream><OnDraw>1</OnDraw>");
    EXPECT_EQ((DebugPreviewSwitches{false, true, true}), preview);

    DebugAlarmSwitches alarm{false};
    alarm.Read("<OnAlarm>2</OnAlarm>");
    EXPECT_TRUE(alarm.OnAlarm);

    // "OnTemp2" stands before "OnTemp1", so its lookup after "OnTemp1" fails.
    DebugTemplateSwitches templates;
    templates.Read("<OnTemp2>0</OnTemp2><OnTemp1>0</OnTemp1>");
    EXPECT_EQ((DebugTemplateSwitches{false, true, true, true, true}), templates);
}

TEST(DebugSwitchGroups, TextThatIsNoNumberKeepsTheSwitch)
{
    for (const char* pText : {"", "abc", "+0", "x1", "4294967296", "<b>0</b>"})
    {
        SCOPED_TRACE(pText);
        // Both starting values are tried, so a reader that fell back to a fixed true or false
        // would fail one of them. 4294967296 is 2^32, one more than 32 bits can hold.
        for (const bool bBefore : {true, false})
        {
            DebugAlarmSwitches alarm{bBefore};
            alarm.Read(std::string("<OnAlarm>") + pText + "</OnAlarm>");
            EXPECT_EQ(bBefore, alarm.OnAlarm);
        }
    }
    DebugPreviewSwitches preview;
    preview.Read("");
    preview.Read("<<<");
    EXPECT_EQ(DebugPreviewSwitches(), preview);
}

TEST(DebugSwitchGroups, ProgramFolderTurnsStreamOff)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vx debug switch " + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Module.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Module>\r\n<Debug>\r\n<Preview>\r\n"
           "<OnStream>0</OnStream>\r\n<OnDecode>1</OnDecode>\r\n</Preview>\r\n</Debug>\r\n</Module>\r\n";
    const DebugConfig config(dir.string() + "/");
    // The folder is gone before the checks, so the getters have to answer from what the
    // constructor loaded.
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(config.IsOnStream());
    EXPECT_TRUE(config.IsOnDecode() && config.IsOnDraw() && config.IsOnAlarm() && config.IsOnTemp5());
}

} // namespace
