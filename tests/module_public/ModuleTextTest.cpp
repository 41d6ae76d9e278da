/*
 * Checks that text written into fixed-width fields is cut, terminated and padded correctly, and
 * that times are formatted in the local zone. The field cases run on a local buffer and then on
 * the global g_CameraNamePrefix, which is put back afterwards. The time tests pin TZ for the whole
 * process, so their fixture saves and restores it around each test.
 */
#include "Public/ModuleText.h"
#include "Public/FormatDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <ostream>
#include <string>

using namespace Vexmira;

struct TextEntryCase
{
    std::size_t width;
    std::string text;
    std::string stored;
};

void PrintTo(const TextEntryCase& c, std::ostream* os)
{
    *os << "width " << c.width << ", " << c.text.size() << " bytes";
}

class TextEntryTest : public ::testing::TestWithParam<TextEntryCase>
{
};

TEST_P(TextEntryTest, CutToWidthOnACharacterBoundary)
{
    const TextEntryCase& c = GetParam();
    char field[32];
    // The filler makes both a missing terminator and a write past the width visible.
    std::memset(field, 'x', sizeof(field));
    SetTextEntry(field, c.width, c.text);
    EXPECT_EQ(std::string(field), c.stored);
    // Everything after the text up to the field's end is zero; nothing beyond the field is touched.
    for (std::size_t i = c.stored.size(); i < c.width; ++i)
        EXPECT_EQ(field[i], '\0') << i;
    for (std::size_t i = c.width; i < sizeof(field); ++i)
        EXPECT_EQ(field[i], 'x') << i;
}

// The width counts the terminating zero, so width 8 holds 7 bytes of text. "Camé" takes 5 bytes:
// it fits width 6, but width 5 leaves room for 4, which would split the last character, so "Cam"
// remains. A 4-byte character in width 4 leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextEntryTest,
    ::testing::Values(TextEntryCase{8, "Camera", "Camera"}, TextEntryCase{8, "Kamera1", "Kamera1"},
                      TextEntryCase{8, "Kameras12", "Kameras"}, TextEntryCase{8, "", ""},
                      // three 3-byte characters in 7 bytes: the third would be cut, so it goes whole
                      TextEntryCase{8, "摄像机", "摄像"}, TextEntryCase{7, "摄像机", "摄像"},
                      TextEntryCase{6, "摄像机", "摄"}, TextEntryCase{10, "Caméra", "Caméra"},
                      TextEntryCase{6, "Camé", "Camé"}, TextEntryCase{5, "Camé", "Cam"},
                      TextEntryCase{4, "\xF0\x9F\x93\xB7", ""}, TextEntryCase{1, "Camera", ""}));

TEST(TextTable, TranslationReplacesTheEntryWithinItsWidth)
{
    const std::string saved = g_CameraNamePrefix;
    SetTextEntry(g_CameraNamePrefix, std::string(100, 'k'));
    EXPECT_EQ(std::strlen(g_CameraNamePrefix), KIND_NAME_TEXT_LEN - 1);
    // A shorter text over a full entry: the old tail must be cleared up to the last byte.
    SetTextEntry(g_CameraNamePrefix, "Kamera");
    EXPECT_STREQ(g_CameraNamePrefix, "Kamera");
    EXPECT_EQ(g_CameraNamePrefix[KIND_NAME_TEXT_LEN - 1], '\0');
    SetTextEntry(g_CameraNamePrefix, saved);
}

class FormatDateTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied into a string because setenv may invalidate the pointer; the flag tells an unset
        // TZ from an empty one.
        const char* tz = std::getenv("TZ");
        m_bHadTz = tz != nullptr;
        if (tz)
            m_strTz = tz;
    }
    void TearDown() override
    {
        if (m_bHadTz)
            setenv("TZ", m_strTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void PinTz(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    bool m_bHadTz = false;
    std::string m_strTz;
};

TEST_F(FormatDateTimeTest, LocalTimeWithPinnedZone)
{
    PinTz("UTC0");
    EXPECT_EQ(FormatDateTime(0), "1970-01-01 00:00:00");
    EXPECT_EQ(FormatDateTime(1700000000), "2023-11-14 22:13:20");
    EXPECT_EQ(FormatDateTime(4102444799), "2099-12-31 23:59:59");
    // In POSIX notation the sign is reversed: "CST-8" lies eight hours east of UTC, so 22:13:20
    // becomes 06:13:20 the next day.
    PinTz("CST-8");
    EXPECT_EQ(FormatDateTime(0), "1970-01-01 08:00:00");
    EXPECT_EQ(FormatDateTime(1700000000), "2023-11-15 06:13:20");
}

TEST_F(FormatDateTimeTest, TimesWithoutADateGiveTheZeroText)
{
    PinTz("UTC0");
    // A negative time counts as having no date, although -1 would be the last second of 1969.
    EXPECT_EQ(FormatDateTime(-1), "0000-00-00 00:00:00");
    EXPECT_EQ(FormatDateTime(std::numeric_limits<int64_t>::min()), "0000-00-00 00:00:00");
    // Beyond year 9999 the text no longer fits its 19 characters.
    EXPECT_EQ(FormatDateTime(std::numeric_limits<int64_t>::max()), "0000-00-00 00:00:00");
    // The first second of year 10000 in UTC, hence the pinned zone.
    EXPECT_EQ(FormatDateTime(253402300800), "0000-00-00 00:00:00");
}
