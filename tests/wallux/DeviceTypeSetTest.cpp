// The library's device types: which are decoders, and what the configuration pages show for a type.
#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDeviceTypeSet.h"

#include <gtest/gtest.h>

namespace
{

// One row of the table: a call already made, and the answer it should have given.
struct TypeCase
{
    // Printed when the row fails, since the two bools alone would not tell which type was asked
    // about.
    const char* pszQuestion;
    // Filled while the table is being built, so every question has been asked before the first
    // comparison.
    bool bAnswer;
    bool bExpected;
};

TEST(DeviceTypeSet, Answers)
{
    const Wallux::CDeviceTypeSet& set = *Vexmira::CSingleton<Wallux::CDeviceTypeSet>::GetInstance();
    // Near neighbours are paired on purpose: 703 and 706 are decoders while 705 is not, and 185
    // and 204 are in E but not in R. The two-argument questions depend on both numbers or on the
    // type alone, so each row fixes one exact pair; for example item 1 is refused for type 201 but
    // allowed for 999, a type absent from the other rows.
    const TypeCase cases[] = {
        {"4 is a decoder", set.IsDecoderType(4), true},
        {"703 is a decoder", set.IsDecoderType(703), true},
        {"706 is a decoder", set.IsDecoderType(706), true},
        {"705 is not", set.IsDecoderType(705), false},
        {"200 is not", set.IsDecoderType(200), false},
        {"202 is not", set.IsDecoderType(202), false},
        {"201 has a log page", set.HasLogPage(201), true},
        {"4 has none", set.HasLogPage(4), false},
        {"309 has none", set.HasLogPage(309), false},
        {"100 has one", set.HasLogPage(100), true},
        {"item (201, 1)", set.IsItemAllowedForType(201, 1), false},
        {"item (999, 1)", set.IsItemAllowedForType(999, 1), true},
        {"item (202, 4)", set.IsItemAllowedForType(202, 4), true},
        {"remote right (201, 0)", set.IsRemoteRightShown(201, 0), true},
        {"remote right (4, 0)", set.IsRemoteRightShown(4, 0), false},
        {"remote right (200, 9)", set.IsRemoteRightShown(200, 9), false},
        {"remote channels (201, 2)", set.HasRemoteChannelList(201, 2), false},
        {"remote channels (200, 7)", set.HasRemoteChannelList(200, 7), true},
        {"remote channels (65, 1)", set.HasRemoteChannelList(65, 1), true},
        {"remote channels (100, 1)", set.HasRemoteChannelList(100, 1), false},
        {"local right for 202", set.IsLocalRightShown(202, 0), false},
        {"local channels (185, 8)", set.HasLocalChannelList(185, 8), true},
        {"local channels (100, 8)", set.HasLocalChannelList(100, 8), false},
        {"185 in E", set.IsExtendedRightsType(185), true},
        {"185 not in R", set.RebootsOnConfigImport(185), false},
        {"204 in E", set.IsExtendedRightsType(204), true},
        {"204 not in R", set.RebootsOnConfigImport(204), false},
        {"116 in R", set.RebootsOnConfigImport(116), true},
        {"119 not in E", set.IsExtendedRightsType(119), false},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every row that differs.
    for (const TypeCase& test : cases)
        EXPECT_EQ(test.bExpected, test.bAnswer) << test.pszQuestion;
}

} // namespace
