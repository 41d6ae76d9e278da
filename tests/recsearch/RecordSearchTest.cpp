// Record-file, recording-day, label and smart searches against the world's recordings.

#include "RecordWorldFixture.h"

#include "DataProcess/CDeviceDataProcess.h"
#include "Playback/CRemoteFindDatas.h"
#include "Public/CError.h"

#include <cstring>
#include <set>

using namespace Vexmira;
using QuadrelSim::CountCalls;

namespace
{

// Builds the 64-bit value the tests compare with GetErrorCode, so that an expectation can spell
// out module, source and code separately.
uint64_t Code(uint32_t module, int32_t source, uint32_t code)
{
    return MakeErrorCode64(module, source, code);
}

class RecordSearch : public RecordWorldFixture
{
protected:
    // Searches through the shared m_find with 255 for both type arguments and no card number. The
    // defaults, an empty NAS table and asNvr false, make the results plain device files. A test
    // that needs another login, type or card calls FindFiles directly.
    bool Find(PlaybackFileList* files, int channel, int64_t from, int64_t to, const NasTable& nas = {},
              bool asNvr = false)
    {
        return m_find.FindFiles(files, m_iEncoder, channel, nas, asNvr, from, to, 255, 255, "");
    }

    // GoogleTest builds a new fixture object for each test, so error codes and results carry over
    // between searches of one test but not between tests.
    CRemoteFindFileDatas m_find;
};

} // namespace

// Arguments the search can judge by itself are refused before the device is asked. Such a refusal
// is told apart from a device failure by its error code, which stays 0.
TEST_F(RecordSearch, RefusesBadArgumentsWithoutAnErrorCode)
{
    const int64_t t = At(-1, 10);
    struct Case
    {
        const char* what;
        int userId;
        int64_t start;
        int64_t end;
        int fileType;
    };
    // Each row spoils one aspect of an otherwise usable search, so a failure points at a single
    // check. The equal times show that an empty range is refused too, not only a reversed one.
    const Case cases[] = {
        {"negative login", -1, t, t + 60, 255},      {"no start", m_iEncoder, -1, t, 255},
        {"start equals end", m_iEncoder, t, t, 255}, {"start after end", m_iEncoder, t + 60, t, 255},
        {"file type 14", m_iEncoder, t, t + 60, 14}, {"file type -1", m_iEncoder, t, t + 60, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The list starts with one entry, because only then does an empty list afterwards prove
        // that a refused search clears what the caller passed in.
        PlaybackFileList files = {std::make_shared<CDVREventFile>(1, 2)};
        EXPECT_FALSE(m_find.FindFiles(&files, c.userId, 1, {}, false, c.start, c.end, c.fileType, 255, ""));
        EXPECT_TRUE(files.empty());
        EXPECT_EQ(m_find.GetErrorCode(), 0u);
    }
    // Counted once after the loop, so it covers all the rows together.
    EXPECT_EQ(CountCalls("QDR_FindFile_V30"), 0);
}

// The search from 10:00 to 11:00 meets a file of 09:50-10:10 and one of 10:10-10:30. The first is
// cut to the search start and its size shrinks in proportion; the second lies inside and stays
// whole.
TEST_F(RecordSearch, ListsDeviceFilesAndCutsTheOneThatStartsEarlier)
{
    ASSERT_TRUE(QuadrelSim::AddRecording(m_iEncoderId, Recording(2, At(-1, 9, 50), At(-1, 10, 10))));
    ASSERT_TRUE(QuadrelSim::AddRecording(m_iEncoderId, Recording(2, At(-1, 10, 10), At(-1, 10, 30))));
    PlaybackFileList files;
    ASSERT_TRUE(Find(&files, 2, At(-1, 10), At(-1, 11)));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]->GetType(), CPlaybackFile::TYPE_DVR_CONTINUOUS);
    EXPECT_EQ(files[0]->GetRawStartTime(), At(-1, 10));
    EXPECT_EQ(files[0]->GetRawEndTime(), At(-1, 10, 10));
    // The cut leaves 600 of 1200 seconds at 65536 bytes a second, so the size has to follow the
    // new start time and not the recorded length.
    EXPECT_EQ(files[0]->GetSize(), 600u * 65536); // half of the 20 minutes' bytes
    EXPECT_EQ(files[0]->GetName().size(), 22u);
    EXPECT_EQ(files[1]->GetSize(), 1200u * 65536);

    // As NVR files, and with a card number (the world's files carry none).
    ASSERT_TRUE(Find(&files, 2, At(-1, 10), At(-1, 11), {}, true));
    // Still two and not four: a search replaces the contents of the list it is given.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]->GetType(), CPlaybackFile::TYPE_NVR_CONTINUOUS);
    EXPECT_FALSE(static_cast<CNVRContinuousFile&>(*files[0]).IsPCNVR());
    // Finding nothing is a success. The result is true with an empty list, so callers have to look
    // at the list as well as at the return value.
    EXPECT_TRUE(m_find.FindFiles(&files, m_iEncoder, 2, {}, false, At(-1, 10), At(-1, 11), 255, 255, "4711"));
    EXPECT_TRUE(files.empty());
}

// More files than one device search returns have to be joined from several searches, with no file
// lost or doubled where two of them meet.
TEST_F(RecordSearch, DenseWorldPagesThroughEveryFileOnce)
{
    ASSERT_TRUE(QuadrelSim::SetRecordSchedule(m_iEncoderId, QuadrelSim::RecordSchedule::Dense));
    // From the end of a nightly gap: 4,381 minutes hold three gaps of 20 minutes and 4,321 files.
    const int64_t from = At(-5, 2, 20), to = from + 4381 * 60 - 1;
    // Cleared after the setup, so that the counts below belong to this search alone.
    QuadrelSim::ClearJournal();
    PlaybackFileList files;
    ASSERT_TRUE(Find(&files, 1, from, to));
    EXPECT_EQ(files.size(), 4321u);
    // A file delivered by both searches would collapse into one name here, so equal counts of
    // files and names rule out duplicates.
    std::set<std::string> names;
    for (const auto& f : files)
        names.insert(f->GetName());
    EXPECT_EQ(names.size(), 4321u);
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end(), LessByStart));
    // The 4,321 files need a second search after a full page of 4,000, which leaves 321. Each
    // search that is opened must also be closed, hence the equal counts.
    EXPECT_EQ(CountCalls("QDR_FindFile_V30"), 2);
    EXPECT_EQ(CountCalls("QDR_FindClose_V30"), 2);
}

// Paging goes on from where the last page ended. When a full page brings no progress, the search
// has to stop, or it would ask the same question forever.
TEST_F(RecordSearch, AFullPageThatDoesNotMoveOnEndsTheSearch)
{
    // 4,000 files that all end where the search starts: every one is skipped, the start cannot move.
    const int64_t from = At(-1, 12);
    // The files last from 60 to 4,059 seconds and all end exactly at the search start, so none of
    // them overlaps the range.
    for (int i = 0; i < 4000; ++i)
        ASSERT_TRUE(QuadrelSim::AddRecording(m_iEncoderId, Recording(3, from - 60 - i, from)));
    QuadrelSim::ClearJournal();
    PlaybackFileList files;
    EXPECT_TRUE(Find(&files, 3, from, from + 3600));
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(CountCalls("QDR_FindFile_V30"), 1);
}

// Covers the two ways a running search can be disturbed: a busy device, which only delays the
// result, and an error, which ends the search but leaves the files already delivered in the list.
TEST_F(RecordSearch, BusyAnswersAreWaitedForAndFailuresKeepWhatCame)
{
    // The fixture pauses the clock; it runs here while the search waits out the busy answers, and
    // is paused again for the failures below.
    QuadrelSim::ResumeClock();
    QuadrelSim::SetSearchBusy(30);
    PlaybackFileList files;
    ASSERT_TRUE(Find(&files, 1, At(-1, 10) + 1, At(-1, 13) - 1));
    // The world's files on this channel last an hour. From 10:00:01 to 12:59:59 the search touches
    // those of 10:00, 11:00 and 12:00, and the second trimmed at each end keeps the neighbours
    // out.
    EXPECT_EQ(files.size(), 3u);
    QuadrelSim::PauseClock();

    QuadrelSim::SetSearchBusy(0);
    QuadrelSim::FailSearchAfter(2, QDR_ERR_TIMEOUT);
    EXPECT_FALSE(Find(&files, 1, At(-1, 10) + 1, At(-1, 13) - 1));
    // False does not mean an empty list: the two files that came before the timeout are kept, and
    // the third is missing.
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(m_find.GetErrorCode(), Code(3, 1, QDR_ERR_TIMEOUT));

    EXPECT_FALSE(m_find.FindFiles(&files, m_iEncoder, 9, {}, false, At(-1, 10), At(-1, 11), 255, 255, ""));
    EXPECT_EQ(m_find.GetErrorCode(), Code(3, 1, QDR_ERR_CHANNEL));
    // Login 57 is well formed but unknown, so the device call itself fails and leaves a code,
    // unlike the login -1 that is refused beforehand with code 0.
    EXPECT_FALSE(m_find.FindFiles(&files, 57, 1, {}, false, At(-1, 10), At(-1, 11), 255, 255, ""));
    EXPECT_EQ(m_find.GetErrorCode(), Code(3, 1, QDR_ERR_USER_NOT_EXIST));
}

// A file on a network share becomes a NAS file with a path built from the device's disk table. If
// no readable share matches, or no table is passed, the same recording is listed as an ordinary
// device file.
TEST_F(RecordSearch, NasFilesGetTheirSharePath)
{
    QuadrelSim::DeviceSetup nasDevice = Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.11");
    nasDevice.netDisks = {{"192.0.2.50", "/nas/rec", QuadrelSim::NetDiskType::Nas},
                          {"192.0.2.50", "/nas/b", QuadrelSim::NetDiskType::Nas},
                          {"192.0.2.51", "/other", QuadrelSim::NetDiskType::IpSan},
                          {"192.0.2.52", "/vault/a", QuadrelSim::NetDiskType::Nas}};
    QuadrelSim::RecordingSetup onNas = Recording(1, At(-1, 10), At(-1, 11));
    onNas.nasDisk = 9;
    onNas.nasValue = 1;
    onNas.dataDir = 5;
    // A copy, so the two recordings differ only in their hour and in nasValue.
    QuadrelSim::RecordingSetup onOther = onNas;
    onOther.start = At(-1, 11);
    onOther.end = At(-1, 12);
    onOther.nasValue = 0; // NAS 2: not a share the client reads
    nasDevice.recordings = {onNas, onOther};
    ASSERT_GT(QuadrelSim::AddDevice(nasDevice), 0);
    const int32_t login = Login("192.0.2.11");
    NasTable nas;
    ASSERT_TRUE(ReadNasTable(login, &nas));
    ASSERT_EQ(nas.size(), 4u);
    // The table keeps disks of other kinds in their places, here the IP SAN disk at index 2, so an
    // index still matches the device's own order.
    EXPECT_EQ(nas[2].byType, 1);

    PlaybackFileList files;
    ASSERT_TRUE(m_find.FindFiles(&files, login, 1, nas, false, At(-1, 10), At(-1, 12), 255, 255, ""));
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(files[0]->GetType(), CPlaybackFile::TYPE_NAS_CONTINUOUS);
    // The path joins the address, the directory and the data directory. For the fourth disk,
    // /vault/a becomes vault_a because its inner slash turns into an underscore, and dataDir 5
    // gives datadir5.
    EXPECT_EQ(static_cast<CNASContinuousFile&>(*files[0]).GetNasPath(), "192.0.2.52/vault_a/datadir5");
    EXPECT_EQ(files[1]->GetType(), CPlaybackFile::TYPE_DVR_CONTINUOUS);

    // Without the device's NAS table the same file is a device file.
    ASSERT_TRUE(m_find.FindFiles(&files, login, 1, {}, false, At(-1, 10), At(-1, 11) - 1, 255, 255, ""));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]->GetType(), CPlaybackFile::TYPE_DVR_CONTINUOUS);
}

// Searches an NVR for the recordings of one particular device, which is named by its address, port
// and serial number along with the channel.
TEST_F(RecordSearch, PcNvrFilesOfTheRecordedDevice)
{
    QuadrelSim::DeviceSetup nvr = Device(QuadrelSim::DeviceKind::NVR, "192.0.2.30");
    nvr.ipCount = 1;
    nvr.ipSources = {{"192.0.2.10", 8000, 2, true, ""}};
    ASSERT_GT(QuadrelSim::AddDevice(nvr), 0);
    const int32_t login = Login("192.0.2.30");
    // The setup is read back from the world because the serial number is not set by the fixture.
    QuadrelSim::DeviceSetup encoder;
    ASSERT_TRUE(QuadrelSim::GetDevice(m_iEncoderId, &encoder));
    tagDeviceData device;
    std::strcpy(device.Address, "192.0.2.10");
    device.Port = 8000;
    std::strcpy(device.Identifier, encoder.serial.c_str());

    PlaybackFileList files;
    ASSERT_TRUE(
        m_find.FindFilesPCNVR(&files, login, 2, At(-1, 10) + 1, At(-1, 12) - 1, 255, 255, "", device));
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(files[0]->GetType(), CPlaybackFile::TYPE_NVR_CONTINUOUS);
    // The type is the same for files of both NVR kinds; only this flag tells them apart.
    EXPECT_TRUE(static_cast<CNVRContinuousFile&>(*files[0]).IsPCNVR());
    EXPECT_EQ(files[0]->GetRawStartTime(), At(-1, 10) + 1); // cut to the search start

    std::vector<int64_t> days;
    EXPECT_TRUE(m_find.GetRecordDaysPCNVR(&days, login, 2, At(-2, 12), At(-1, 12), 255, 255, "", device));
    EXPECT_EQ(days, (std::vector<int64_t>{At(-2, 0), At(-1, 0)}));
}

// Days are reported as local midnights in ascending order, and each day appears once however the
// files lie across it.
TEST_F(RecordSearch, RecordDaysMarkEveryDayAFileTouches)
{
    ASSERT_TRUE(QuadrelSim::AddRecording(m_iEncoderId, Recording(4, At(-5, 23), At(-5, 23, 30))));
    ASSERT_TRUE(QuadrelSim::AddRecording(m_iEncoderId, Recording(4, At(-3, 23), At(-2, 1))));
    ASSERT_TRUE(QuadrelSim::AddRecording(m_iEncoderId, Recording(4, At(-1, 22), At(0, 0))));
    std::vector<int64_t> days;
    ASSERT_TRUE(m_find.GetRecordDays(&days, m_iEncoder, 4, At(-6, 5), At(0, 5), 255, 255, ""));
    // 23:00-23:30 one day; 23:00-01:00 both days; a file that ends at midnight only its own day.
    EXPECT_EQ(days, (std::vector<int64_t>{At(-5, 0), At(-3, 0), At(-2, 0), At(-1, 0)}));

    // Only the days asked for.
    ASSERT_TRUE(m_find.GetRecordDays(&days, m_iEncoder, 4, At(-2, 5), At(-2, 6), 255, 255, ""));
    // The file ends at 01:00, before the 05:00 asked for, yet its day is marked: the times only
    // select calendar days. The file also touches day -3, which is left out because it was not
    // asked for.
    EXPECT_EQ(days, (std::vector<int64_t>{At(-2, 0)}));
    EXPECT_FALSE(m_find.GetRecordDays(&days, m_iEncoder, -1, At(-2, 5), At(-2, 6), 255, 255, ""));
    EXPECT_FALSE(m_find.GetRecordDays(&days, m_iEncoder, 4, At(-2, 5), At(-3, 6), 255, 255, ""));
    EXPECT_TRUE(days.empty());
}

// Any time of day stands for its whole local day. False covers both a day without files and a
// search that failed, while an unknown file type is thrown as an exception.
TEST_F(RecordSearch, IsFilesExistedAsksForOneCalendarDay)
{
    EXPECT_TRUE(m_find.IsFilesExisted(m_iEncoder, 1, At(-2, 15), 255, 255, ""));
    EXPECT_FALSE(m_find.IsFilesExisted(m_iEncoder, 1, At(-9, 15), 255, 255, ""));
    EXPECT_FALSE(m_find.IsFilesExisted(m_iEncoder, 9, At(-2, 15), 255, 255, "")); // refused search
    for (const char* card : {"", "4711"})
    {
        SCOPED_TRACE(card);
        try
        {
            // File type 14 makes FindFiles return false, but here it throws, so callers of this
            // method need a handler.
            m_find.IsFilesExisted(m_iEncoder, 1, At(-2, 15), 14, 255, card);
            ADD_FAILURE() << "no exception";
        }
        catch (const CError& e)
        {
            EXPECT_EQ(e.GetErrorCodeLevel1(), 2);
            // An empty card string begins with the terminating zero and selects the file type
            // message; "4711" selects the alarm type message.
            EXPECT_STREQ(e.GetErrorMessage(), *card ? "未知的报警类型V30" : "未知的录像文件类型");
        }
    }
}

// The entries must not depend on the object that found them. The same object searches again and is
// then destroyed before the first list is read.
TEST_F(RecordSearch, FoundFilesOutliveTheirSearch)
{
    PlaybackFileList kept;
    {
        CRemoteFindFileDatas find;
        ASSERT_TRUE(
            find.FindFiles(&kept, m_iEncoder, 1, {}, false, At(-1, 10) + 1, At(-1, 12) - 1, 255, 255, ""));
        PlaybackFileList again;
        ASSERT_TRUE(
            find.FindFiles(&again, m_iEncoder, 1, {}, false, At(-2, 10) + 1, At(-2, 11) - 1, 255, 255, ""));
    }
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1]->GetRawStartTime(), At(-1, 11));
    EXPECT_EQ(kept[1]->GetName().size(), 22u);
}

// FindLabels keeps its own list besides filling the caller's. ModifyLabel and DeleteLabel look
// labels up in that list by time and change both the device and the list.
TEST_F(RecordSearch, LabelsAreFoundInTimeOrderRenamedAndDeleted)
{
    const int64_t t = At(-1, 10);
    QuadrelSim::AddLabel(m_iEncoderId, 1, t + 120, "Later");
    QuadrelSim::AddLabel(m_iEncoderId, 1, t + 60, "Sooner");
    QuadrelSim::AddLabel(m_iEncoderId, 1, t - 60, "Before the search");
    CRemoteFindLabelDatas labels;
    PlaybackFileList found;
    ASSERT_TRUE(labels.FindLabels(&found, m_iEncoder, 1, t, t + 3600, ""));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->GetName(), "Sooner");
    EXPECT_EQ(found[0]->GetType(), CPlaybackFile::TYPE_DVR_LABEL);
    EXPECT_FALSE(static_cast<CDVRLabelFile&>(*found[0]).GetLabelId().empty());
    // An empty range is refused, and the labels held from the search before stay usable for the
    // calls below.
    EXPECT_FALSE(labels.FindLabels(&found, m_iEncoder, 1, t, t, ""));

    QuadrelSim::ClearJournal();
    EXPECT_TRUE(labels.ModifyLabel(m_iEncoder, "Later", t + 120)); // unchanged: nothing asked
    EXPECT_EQ(CountCalls("QDR_ModifyRecordLabel"), 0);
    EXPECT_TRUE(labels.ModifyLabel(m_iEncoder, "Van at the gate", t + 120));
    // Index 1 is the label at t + 120, since the held list is in time order. It shows the new name
    // without another search.
    EXPECT_EQ(labels.GetLabels()[1]->GetName(), "Van at the gate");

    struct Case
    {
        const char* what;
        bool modify;
        int64_t time;
    };
    // Both times miss the label at t + 60 by one second, so a label is matched by its exact time
    // and not by the nearest one.
    for (const Case& c : {Case{"modify", true, t + 61}, Case{"delete", false, t + 59}})
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.modify ? labels.ModifyLabel(m_iEncoder, "x", c.time)
                              : labels.DeleteLabel(m_iEncoder, c.time));
        EXPECT_EQ(labels.GetErrorCode(), Code(3, 0, 23));
    }
    EXPECT_TRUE(labels.DeleteLabel(m_iEncoder, t + 60));
    ASSERT_EQ(labels.GetLabels().size(), 1u);
    // Searching again asks the device, which shows that the rename and the deletion reached it and
    // did not only change the held list.
    ASSERT_TRUE(labels.FindLabels(&found, m_iEncoder, 1, t, t + 3600, ""));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetName(), "Van at the gate");
}

// Motion events become playback files cut to the search range. Levels 0 and 4 and a reversed range
// are refused, while level 3 is accepted.
TEST_F(RecordSearch, SmartSearchTurnsMotionIntoHits)
{
    CRemoteSmartSearchDatas smart;
    std::vector<uint8_t> area(64 * 96, 1);
    PlaybackFileList hits;
    for (int level : {0, 4})
        EXPECT_FALSE(smart.Search(&hits, m_iEncoder, 1, At(-1, 8), At(-1, 9), area.data(), level));
    EXPECT_FALSE(smart.Search(&hits, m_iEncoder, 1, At(-1, 9), At(-1, 8), area.data(), 3));

    // A start inside a motion event cuts it.
    const int64_t from = At(-1, 8, 53, 10); // 08:53 is a motion instant (every 13 minutes from midnight)
    ASSERT_TRUE(smart.Search(&hits, m_iEncoder, 1, from, At(-1, 10), area.data(), 3));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0]->GetType(), CPlaybackFile::TYPE_DVR_SMART);
    EXPECT_EQ(hits[0]->GetRawStartTime(), from);
    // The event runs from 08:53:00 to 08:53:20. Starting at 08:53:10 leaves ten seconds of it,
    // while the next hit keeps its full 20.
    EXPECT_EQ(hits[0]->GetRawEndTime(), At(-1, 8, 53, 20));
    EXPECT_EQ(hits[1]->GetRawEndTime() - hits[1]->GetRawStartTime(), 20);

    // With no cell of the area selected, no motion can count. The search still succeeds and
    // empties the list of the hits from before.
    std::fill(area.begin(), area.end(), 0);
    ASSERT_TRUE(smart.Search(&hits, m_iEncoder, 1, from, At(-1, 10), area.data(), 3));
    EXPECT_TRUE(hits.empty());
}
