/*
 * Checks which clip file a channel number and stream type lead to, and that the clips in the
 * default folder can be indexed.
 */
#include "MediaTestSupport.h"

#include <quadrel/SimControl.h>
#include <vxstream/CStreamIndex.h>

#include <gtest/gtest.h>

namespace
{

// Channel n shows variant (n - 1) mod 4; the stream type picks the profile.
TEST(MediaLibrary, ChannelsMapToVariantsAndStreamTypesToProfiles)
{
    QuadrelSim::SetMediaFolder("");
    EXPECT_EQ(BinaryPath("bin/media"), QuadrelSim::MediaFolder());
    struct Case
    {
        int channel;
        bool sub;
        const char* file;
    };
    // Channels wrap round the four variants: 33 gives (33 - 1) mod 4 = 0, which is A. Channel 0
    // must wrap backwards to D, where a plain C++ remainder of -1 would give no variant.
    const Case cases[] = {{1, true, "A_sub.vxs"}, {2, false, "B_main.vxs"},  {4, true, "D_sub.vxs"},
                          {5, true, "A_sub.vxs"}, {33, false, "A_main.vxs"}, {0, true, "D_sub.vxs"}};
    for (const Case& c : cases)
    {
        const std::string path = QuadrelSim::MediaClipPath(c.channel, c.sub);
        EXPECT_EQ(MediaPath(c.file), path) << c.channel;
        vxs::CStreamIndex index;
        EXPECT_TRUE(index.Scan(path)) << path;
    }
    QuadrelSim::SetMediaFolder("/elsewhere");
    EXPECT_EQ("/elsewhere/C_main.vxs", QuadrelSim::MediaClipPath(3, false));
    QuadrelSim::SetMediaFolder("");
}

} // namespace
