// A channel's picture as the world file sets it up: the motion area, the name and the date on the
// picture and the texts, on an analog channel and an IP channel slot; malformed areas are refused.
#include "SimFixture.h"

#include <quadrel/QuadrelChannelConfig.h>

#include <cstring>
#include <vector>

using namespace QuadrelSim;

namespace
{

// The motion area is left, top, width and height in cells: "9,6,8,7" covers columns 9 to 16 and
// rows 6 to 12. ipChannel counts IP slots from 1, while channel counts analog channels, and a bar
// separates the texts.
const char* const kWorld = R"(<?xml version="1.0" encoding="UTF-8"?>
<QuadrelSim>
  <Device kind="encoder" address="192.0.2.60" analog="2" ip="2">
    <User name="admin" password="Secret-1"/>
    <IPChannel address="192.0.2.61" name="Yard"/>
    <Picture ipChannel="1" motion="9,6,8,7" sensitivity="3" showName="true" showDate="true"
             texts="Yard gate|Loading zone"/>
    <Picture channel="2" showDate="true"/>
  </Device>
</QuadrelSim>
)";

class QuadrelWorldPicture : public SimFixture
{
protected:
    // Fetches a configuration as raw bytes. On failure it records the error and still returns a
    // block of the full size, so the fixed offsets used by the tests stay in range.
    std::vector<uint8_t> Read(int32_t user, uint32_t command, int32_t channel, size_t size)
    {
        std::vector<uint8_t> block(size, 0);
        EXPECT_TRUE(
            QDR_GetDVRConfig(user, command, channel, block.data(), static_cast<uint32_t>(size), nullptr));
        return block;
    }

    static uint32_t U32(const std::vector<uint8_t>& block, size_t at)
    {
        uint32_t value = 0;
        std::memcpy(&value, block.data() + at, sizeof value);
        return value;
    }

    // Adds up the motion map: 6144 bytes from offset 768, in rows of 96, which makes 64 rows. A
    // set cell holds 1, so the sum is the number of set cells.
    static int MotionCells(const std::vector<uint8_t>& picture)
    {
        int cells = 0;
        for (size_t i = 768; i < 768 + 6144; ++i)
            cells += picture[i];
        return cells;
    }
};

} // namespace

TEST_F(QuadrelWorldPicture, TheFileSetsUpMotionNameDateAndTexts)
{
    std::string error;
    ASSERT_TRUE(LoadWorldXml(kWorld, &error)) << error;
    QDR_DEVICEINFO_V30 info{};
    const int32_t user = Login("192.0.2.60", &info);
    ASSERT_GE(user, 0);
    // The device numbers its IP channels from this value on, so it is the client's number for the
    // file's ipChannel="1".
    const int32_t ipChannel = info.firstIpChannel;

    const std::vector<uint8_t> yard = Read(user, QDR_GET_PICTURE_CFG, ipChannel, sizeof(QDR_PICTURE_CFG));
    EXPECT_EQ(8 * 7, MotionCells(yard));
    // A cell's place is row times 96 plus column: row 6, column 9 gives 585, and the opposite
    // corner at row 12, column 16 gives 1168.
    EXPECT_EQ(1, yard[768 + 96 * 6 + 9]) << "the block's top left cell";
    EXPECT_EQ(1, yard[768 + 96 * 12 + 16]) << "its bottom right cell";
    EXPECT_EQ(0, yard[768 + 96 * 13 + 16]);
    EXPECT_EQ(3, yard[768 + 6144]);
    // The file has no switch for detection; giving an area is what turns it on.
    EXPECT_EQ(1, yard[768 + 6145]) << "detection on";
    EXPECT_EQ(1u, U32(yard, 104)) << "name shown";
    EXPECT_EQ(1u, U32(yard, 7676)) << "date shown";

    const std::vector<uint8_t> texts =
        Read(user, QDR_GET_SHOWSTRING_CFG, ipChannel, sizeof(QDR_SHOWSTRING_CFG));
    QDR_SHOWSTRING_CFG strings{};
    std::memcpy(&strings, texts.data(), sizeof strings);
    EXPECT_EQ(1, strings.items[0].show);
    // The text is taken by its length field, so no terminating zero is needed.
    EXPECT_EQ("Yard gate", std::string(strings.items[0].text, strings.items[0].length));
    EXPECT_EQ("Loading zone", std::string(strings.items[1].text, strings.items[1].length));
    EXPECT_EQ(0, strings.items[2].show);
    EXPECT_LT(strings.items[0].y, strings.items[1].y);

    const std::vector<uint8_t> second = Read(user, QDR_GET_PICTURE_CFG, 2, sizeof(QDR_PICTURE_CFG));
    EXPECT_EQ(0, MotionCells(second));
    EXPECT_EQ(0, second[768 + 6145]) << "no area: detection stays off";
    EXPECT_EQ(0u, U32(second, 104));
    EXPECT_EQ(1u, U32(second, 7676));
    EXPECT_EQ(0, MotionCells(Read(user, QDR_GET_PICTURE_CFG, 1, sizeof(QDR_PICTURE_CFG))))
        << "a channel the file leaves alone keeps the factory picture";
}

TEST_F(QuadrelWorldPicture, MalformedPicturesAreRefusedWithTheirLine)
{
    // The cases are an area too far right (columns 20 to 23), three numbers instead of four, both
    // kinds of channel at once, no channel, and nine texts.
    const char* const bad[] = {
        R"(<Picture channel="1" motion="20,0,4,2"/>)",
        R"(<Picture channel="1" motion="1,2,3"/>)",
        R"(<Picture channel="1" ipChannel="1"/>)",
        R"(<Picture showDate="true"/>)",
        R"(<Picture channel="1" texts="1|2|3|4|5|6|7|8|9"/>)",
    };
    for (const char* picture : bad)
    {
        SCOPED_TRACE(picture);
        const std::string xml =
            std::string("<QuadrelSim>\n<Device kind=\"encoder\" address=\"192.0.2.62\">\n") + picture +
            "\n</Device>\n</QuadrelSim>\n";
        std::string error;
        EXPECT_FALSE(LoadWorldXml(xml, &error));
        EXPECT_NE(std::string::npos, error.find("line 3, <Picture>")) << error;
    }
}
