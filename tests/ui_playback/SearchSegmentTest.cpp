// The time-line segments the record search makes of found files: type and colour by kind, record
// type and card flag.
#include "Playback/CPlaybackPaneSearch.h"

#include <QBrush>
#include <QColor>

#include <gtest/gtest.h>

#include <memory>

using namespace Vexmira;

namespace
{
// Start time of the files below, in seconds; those that span a range end at T + 9.
constexpr int64_t T = 1'765'000'000;
} // namespace

TEST(PlaybackSearchSegment, TypesAndColoursOfEveryKind)
{
    // The colour none stays an invalid QColor, which the loop reads as "no brush expected" rather
    // than as a colour.
    const QColor blue(103, 121, 254), red(255, 0, 0), green(141, 239, 41), violet(170, 111, 254),
        yellow(255, 239, 11), none;
    struct Case
    {
        const char* what;
        std::shared_ptr<CPlaybackFile> file;
        QVariant type; // invalid: not set
        QColor colour; // invalid: grey, no brush
    };
    // Only the record type and the card flag vary between these files, so a difference in colour
    // can come from nothing else.
    auto dvr = [](int type, bool card)
    { return std::make_shared<CDVRContinuousFile>("f", 1, T, T + 9, type, card); };
    // The card flag decides the colour for types 7, 8 and 9: 7 turns from green to red with it,
    // while 8 and 9 have no brush at all without it. Types outside the known range, such as 255
    // and -1, keep their number but get no brush.
    const Case cases[] = {
        {"schedule", dvr(0, false), 0, blue},
        {"manual with card", dvr(6, true), 6, blue},
        {"motion", dvr(1, false), 1, red},
        {"command", dvr(5, false), 5, green},
        {"7 without card", dvr(7, false), 7, green},
        {"7 with card", dvr(7, true), 7, red},
        {"8 without card is grey", dvr(8, false), 8, none},
        {"8 with card", dvr(8, true), 8, red},
        {"9 without card is grey", dvr(9, false), 9, none},
        {"9 with card", dvr(9, true), 9, green},
        {"PIR", dvr(10, false), 10, violet},
        {"13", dvr(13, true), 13, violet},
        {"255", dvr(255, false), 255, none},
        {"negative", dvr(-1, true), -1, none},
        {"NAS with card", std::make_shared<CNASContinuousFile>("n", 1, "p", T, T + 9, 7, true), 7, red},
        {"NVR", std::make_shared<CNVRContinuousFile>("n", 1, T, T + 9, 12, false, true), 12, violet},
        {"label", std::make_shared<CDVRLabelFile>("Van", "id", T), 101, yellow},
        {"smart hit", std::make_shared<CDVRSmartFile>(T, T + 9), 100, red},
        {"event", std::make_shared<CDVREventFile>(T, T + 9), QVariant(), none},
        {"simple", std::make_shared<CSimplePlaybackFile>("s", 1, T, T + 9), QVariant(), none},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CDateTimePair segment = CPlaybackPaneSearch::MakeSegment(*c.file);
        EXPECT_EQ(segment.BeginSecs(), c.file->GetRawStartTime());
        EXPECT_EQ(segment.EndSecs(), c.file->GetRawEndTime());
        // For the event and simple files both sides must be invalid variants, so a segment that
        // stored a default 0 would fail here.
        EXPECT_EQ(segment.GetRoleData(TIMELINE_ROLE_RECORD_TYPE), c.type);
        const QVariant brush = segment.GetRoleData(TIMELINE_ROLE_BRUSH);
        // Validity is compared first, so a grey kind has to lack the brush altogether; a brush in
        // some grey colour would not pass.
        EXPECT_EQ(brush.isValid(), c.colour.isValid());
        if (c.colour.isValid())
            EXPECT_EQ(brush.value<QBrush>().color(), c.colour);
    }
}
