// The playback file model: play ranges of each kind, clones, locating a time and byte estimates.

#include "Playback/CPlaybackFile.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Vexmira;

namespace
{

// Checks the playback file classes, the functions over lists of them and the player parameters on
// plain values, with no device or simulated world. A file keeps a raw range and derives its play
// range from it, with margins for some kinds; Clone makes a file of the same kind from a new raw
// range. LocateFile and EstimateBytes walk a list of files, which List builds from device files,
// whose play range equals the raw one. Times are seconds relative to T.
constexpr int64_t T = 1'765'000'000; // any time

// The size applies to every file in the list, not to the list as a whole.
PlaybackFileList List(std::initializer_list<std::pair<int64_t, int64_t>> ranges, uint32_t size = 1000)
{
    PlaybackFileList files;
    for (const auto& [start, end] : ranges)
        files.push_back(std::make_shared<CDVRContinuousFile>("f", size, start, end, 0, false));
    return files;
}

} // namespace

TEST(PlaybackFile, PlayRangesOfEachKind)
{
    struct Case
    {
        const char* what;
        std::shared_ptr<CPlaybackFile> file;
        int type;
        int64_t start;
        int64_t end;
    };
    // An event plays from 30 seconds before its raw start to 30 after its raw end. A label has a
    // raw length of one second, so T to T + 1 becomes T - 30 to T + 31. A smart hit gets one
    // second added at its end, so even an empty one can be played.
    const Case cases[] = {
        {"device file", std::make_shared<CDVRContinuousFile>("a", 10, T, T + 60, 0, false), 1, T, T + 60},
        {"event 10:00-10:05", std::make_shared<CDVREventFile>(T, T + 300), 2, T - 30, T + 330},
        {"label", std::make_shared<CDVRLabelFile>("Van", "id-1", T), 3, T - 30, T + 31},
        {"NAS file", std::make_shared<CNASContinuousFile>("ch09", 10, "h/s", T, T + 9, 0, false), 4, T,
         T + 9},
        {"NVR file", std::make_shared<CNVRContinuousFile>("n", 10, T, T + 9, 0, false, true), 5, T, T + 9},
        {"smart hit of no length", std::make_shared<CDVRSmartFile>(T, T), 6, T, T + 1},
        {"simple", std::make_shared<CSimplePlaybackFile>("s", 1, T, T + 2), 0, T, T + 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The types are compared as bare numbers, so a renumbered constant fails here.
        EXPECT_EQ(c.file->GetType(), c.type);
        EXPECT_EQ(c.file->GetStartTime(), c.start);
        EXPECT_EQ(c.file->GetEndTime(), c.end);
    }
    CDVREventFile event(T, T + 300);
    // An explicit start is taken as it is, without the 30 seconds of lead, and leaves the end's
    // margin alone.
    event.SetExplicitStartTime(T + 100);
    EXPECT_EQ(event.GetStartTime(), T + 100);
    EXPECT_EQ(event.GetEndTime(), T + 330);
}

TEST(PlaybackFile, ClonesKeepTheirKind)
{
    const CDVRContinuousFile device("ch01", 500, T, T + 600, 3, true);
    // Clone returns an object the caller owns, hence the unique_ptr here and the resets below.
    std::unique_ptr<CPlaybackFile> clone(device.Clone(T + 60, -1));
    EXPECT_EQ(clone->GetType(), CPlaybackFile::TYPE_DVR_CONTINUOUS);
    EXPECT_EQ(clone->GetRawStartTime(), T + 60);
    EXPECT_EQ(clone->GetRawEndTime(), T + 600); // -1 keeps the end
    EXPECT_EQ(clone->GetName(), "ch01");
    // static_cast checks nothing at run time; the type compared above is what makes the casts
    // valid.
    EXPECT_EQ(static_cast<CDVRContinuousFile&>(*clone).GetLockState(), 3);
    EXPECT_TRUE(static_cast<CDVRContinuousFile&>(*clone).HasCardNumber());

    const CDVRLabelFile label("Van", "id-7", T);
    clone.reset(label.Clone(T + 5, T + 999)); // a label at the clone's start whatever the end
    EXPECT_EQ(clone->GetRawStartTime(), T + 5);
    EXPECT_EQ(clone->GetRawEndTime(), T + 6);
    EXPECT_EQ(static_cast<CDVRLabelFile&>(*clone).GetLabelId(), "id-7");

    CDVREventFile event(T, T + 10);
    event.SetExplicitStartTime(T + 3);
    clone.reset(event.Clone(T + 1, T + 2));
    // A start carried over would give T + 3 here; instead the margin is taken from the clone's raw
    // start.
    EXPECT_EQ(clone->GetStartTime(), T + 1 - 30); // the explicit start does not go along

    const CNASContinuousFile nas("ch09010105202612141000", 7, "192.0.2.52/vault_a/datadir5", T, T + 9, 0,
                                 false);
    // The 9 is read from the name's ch09, and the path's datadir5 plays no part. A name without
    // such a number, like x below, gives -1.
    EXPECT_EQ(nas.GetDiskNumber(), 9);
    clone.reset(nas.Clone(T + 1, -1));
    EXPECT_EQ(static_cast<CNASContinuousFile&>(*clone).GetNasPath(), "192.0.2.52/vault_a/datadir5");
    EXPECT_EQ(static_cast<CNASContinuousFile&>(*clone).GetDiskNumber(), 9);
    EXPECT_EQ(CNASContinuousFile("x", 1, "p", T, T, 0, false).GetDiskNumber(), -1);
}

TEST(PlaybackFile, ClonesOfPlainNvrAndSmartRecords)
{
    const CSimplePlaybackFile simple("s", 4096, T, T + 60);
    std::unique_ptr<CPlaybackFile> clone(simple.Clone(T + 10, -1));
    EXPECT_EQ(clone->GetType(), CPlaybackFile::TYPE_SIMPLE);
    EXPECT_EQ(clone->GetSize(), 4096u);
    EXPECT_EQ(clone->GetRawStartTime(), T + 10);
    EXPECT_EQ(clone->GetRawEndTime(), T + 60);

    // Lock state and both flags differ from 0 and false, so a clone that lost one of them would
    // show it.
    const CNVRContinuousFile nvr("n", 9, T, T + 60, 2, true, true);
    clone.reset(nvr.Clone(T, T + 5));
    const auto& nvrClone = static_cast<CNVRContinuousFile&>(*clone);
    EXPECT_EQ(nvrClone.GetLockState(), 2);
    EXPECT_TRUE(nvrClone.HasCardNumber());
    EXPECT_TRUE(nvrClone.IsPCNVR());
    EXPECT_EQ(nvrClone.GetRawEndTime(), T + 5);

    // The original is a temporary, gone at the end of this statement, so the clone must not refer
    // back to it.
    clone.reset(CDVRSmartFile(T, T + 4).Clone(T + 1, -1));
    EXPECT_EQ(clone->GetType(), CPlaybackFile::TYPE_DVR_SMART);
    // The raw end T + 4 is kept and the extra second added: smart hits that have a length get it
    // too.
    EXPECT_EQ(clone->GetEndTime(), T + 5);
}

TEST(PlaybackFile, FixedWidthNamesEndAtTheField)
{
    char field[kFixedNameLength + 8];
    std::memset(field, 'z', sizeof(field)); // what follows the field is not part of the name
    // Fills the whole field and leaves no NUL in it, so reading must stop by length; as a C string
    // it would run on into the z bytes.
    std::memset(field, 'a', kFixedNameLength);
    EXPECT_EQ(FixedNameToString(field), std::string(kFixedNameLength, 'a'));
    // A NUL inside the field ends the name early: bytes 0 to 6 are left.
    field[7] = '\0';
    EXPECT_EQ(FixedNameToString(field), "aaaaaaa");
    field[0] = '\0';
    EXPECT_EQ(FixedNameToString(field), "");
}

TEST(PlaybackFile, LocatingATime)
{
    // A gap lies between the first two files, while the second ends at the very second the third
    // starts.
    const PlaybackFileList files = List({{T, T + 100}, {T + 200, T + 300}, {T + 300, T + 400}});
    struct Case
    {
        const char* what;
        int64_t t;
        int index;
        int64_t time;
    };
    // For LocateFile a raw end no longer belongs to its file: T + 300 goes to index 2, and T +
    // 400, with no file after it, gives -1 for both index and time.
    const Case cases[] = {
        {"inside the first", T + 50, 0, T + 50},
        {"before every file", T - 10, 0, T},
        {"in the gap: the later file's start", T + 150, 1, T + 200},
        {"a file's raw end: the following file", T + 300, 2, T + 300},
        {"after the last", T + 400, -1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LocateFile(files, c.t), std::make_pair(c.index, c.time));
    }
    // The two numbers limit which files are considered. With 0 and 1 only the first file is, so T
    // + 150 finds nothing, where the whole list gave index 1. The 99 reaches past the three files
    // and is accepted.
    EXPECT_EQ(LocateFile(files, 1, 2, T + 50), std::make_pair(1, T + 200));
    EXPECT_EQ(LocateFile(files, 2, 99, T + 50), std::make_pair(2, T + 300));
    EXPECT_EQ(LocateFile(files, 0, 1, T + 150), std::make_pair(-1, int64_t{-1}));
    EXPECT_EQ(LocateFile({}, T), std::make_pair(-1, int64_t{-1}));
    // Contains counts the end second as inside, unlike LocateFile.
    EXPECT_TRUE(Contains(*files[0], T + 100));
    EXPECT_FALSE(Contains(*files[0], T + 101));
}

TEST(PlaybackFile, ByteEstimateOfARange)
{
    struct Case
    {
        const char* what;
        PlaybackFileList files;
        int64_t start;
        int64_t end;
        uint64_t bytes;
    };
    // Both ends of a range count, so T to T + 100 is 101 seconds and T + 10 to T + 19 is 10:
    // 1,000,000 * 10 / 101 = 99,009.9, rounded to 99,010. In the cut case the second file gives 50
    // of its 100 seconds, 500 bytes. A range wider than a file gives no more than the file's size.
    const Case cases[] = {
        {"10 of 101 seconds, rounded", List({{T, T + 100}}, 1'000'000), T + 10, T + 19, 99'010},
        {"empty list", {}, T, T + 100, 0},
        {"range before the first file", List({{T, T + 100}}), T - 100, T - 10, 0},
        {"whole file inside", List({{T, T + 99}}, 1000), T - 5, T + 200, 1000},
        {"two files, the second cut", List({{T, T + 99}, {T + 100, T + 199}}, 1000), T, T + 149, 1000 + 500},
        {"start inside the first file", List({{T, T + 99}}, 1000), T + 50, T + 300, 500},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EstimateBytes(c.files, c.start, c.end), c.bytes);
    }
}

TEST(PlaybackFile, PlayerParametersThroughTheirBase)
{
    std::unique_ptr<CStreamPlayerParam> p = std::make_unique<CMixStreamPlayerParamEx>(
        nullptr, 3, 1, 10, 11, "Yard", "Gate", 4, 33, true, 8000, "192.0.2.10", "SN-1");
    EXPECT_EQ(p->GetType(), CStreamPlayerParam::TYPE_MIX_EX);
    EXPECT_EQ(p->GetUserId(), 3);
    // The type check above makes this cast valid. The reference points into the object p owns, so
    // it must not be used after the reset.
    auto& ex = static_cast<CMixStreamPlayerParamEx&>(*p);
    EXPECT_EQ(ex.GetNvrChannel(), 33);
    EXPECT_TRUE(ex.IsPCNVR());
    EXPECT_EQ(ex.GetDeviceAddress(), "192.0.2.10");
    p.reset(); // through the base: the derived strings go too (checked under the sanitizers)
}
