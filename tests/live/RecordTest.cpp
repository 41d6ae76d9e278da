// Local recordings of a live preview: files cut by the storage library, clip rows with thumbnails,
// each file playable with the times of its row; one recording per camera.

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "LiveTestSupport.h"
#include "Playback/CPlaybackLocal.h"
#include "PreviewEx/Preview/Preview.h"
#include "RecordTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <sodium.h>
#include <stowen/StowenControl.h>

#include <QTest>

#include <filesystem>

using namespace Vexmira;

class RecordTest : public CRecordFixture
{
protected:
    // Previews the camera and records 30 s of world time (at ten times speed) cut at 300 KiB;
    // the preview keeps running.
    void RecordThirtyWorldSeconds(CPreviewStream& preview, CBarcodeSurface& surface)
    {
        Stowen_SetRecordCutBytes(300 * 1024);
        preview.SetStream(m_hStream);
        ASSERT_TRUE(preview.StartPreview(surface.Window()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 0; }, TimeLimit(5000)));
        ASSERT_TRUE(preview.StartRecord());
        EXPECT_TRUE(preview.IsRecording());
        QuadrelSim::SetClockScale(10);
        const int64_t start = QuadrelSim::Now();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::Now() - start >= 30000; }, TimeLimit(20000)));
        QuadrelSim::SetClockScale(1);
        preview.StopRecord();
        EXPECT_FALSE(preview.IsRecording());
    }
};

TEST_F(RecordTest, ThirtySecondsCutIntoPlayableFilesWithClipRowsAndThumbnails)
{
    CBarcodeSurface surface;
    CPreviewStream preview;
    CRecordLog clips(preview);
    ASSERT_NO_FATAL_FAILURE(RecordThirtyWorldSeconds(preview, surface));
    const auto rows = clips.Clips();
    ASSERT_GE(rows.size(), 2u);
    for (const CLIPFILE_DATA& row : rows)
    {
        SCOPED_TRACE(row.FilePath);
        EXPECT_TRUE(std::filesystem::exists(row.FilePath));
        EXPECT_EQ(0u, std::string(row.FilePath).rfind(m_strVideo, 0));
        ASSERT_NE(std::string(), std::string(row.Picture));
        EXPECT_NE(std::string::npos, std::string(row.Picture).find(".jpg"));
        EXPECT_GT(row.FileStartTime, 0);
        EXPECT_GE(row.FileStopTime, row.FileStartTime);
        CPlaybackLocal local;
        ASSERT_TRUE(local.PlayFile(row.FilePath, nullptr));
        EXPECT_EQ(row.FileStartTime, local.GetFileStartTime());
        EXPECT_EQ(row.FileStopTime, local.GetFileEndTime());
        local.Stop();
    }
    preview.StopPreview();
}

TEST_F(RecordTest, SecondPreviewOfOneCameraCannotRecordAndAnOperatorWithoutRightFourIsRefused)
{
    CPreviewStream first, second;
    first.SetStream(m_hStream);
    second.SetStream(m_hStream);
    EXPECT_FALSE(first.StartRecord()); // not running
    EXPECT_EQ(MakeErrorCode64(4, 0, 1), first.GetLastError());
    ASSERT_TRUE(first.StartPreview(nullptr));
    ASSERT_TRUE(second.StartPreview(nullptr));
    ASSERT_TRUE(first.StartRecord());
    EXPECT_FALSE(second.StartRecord());
    EXPECT_EQ(MakeErrorCode64(4, 8, static_cast<uint32_t>(-13)), second.GetLastError());
    first.StopRecord();
    ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->Login("operator", "pw"));
    EXPECT_FALSE(second.StartRecord());
    EXPECT_EQ(MakeErrorCode64(4, 0, 401), second.GetLastError());
    first.StopPreview();
    second.StopPreview();
}

TEST_F(RecordTest, KeyKeepsHashForEveryColonOfAnIpv6Address)
{
    tagRecordParam param;
    param.strAddress = "2001:db8::10";
    param.uPort = 8000;
    param.iChannelNo = 3;
    param.iStreamLSH = 12;
    param.iSMSLSH = -1;
    EXPECT_EQ("2001#db8##10_8000_3_12_-1", CRecord::MakeKey(param));
}

TEST_F(RecordTest, ShortOfSpaceTheOldestRecordedFileGoesWithItsClipRow)
{
    Stowen_SetFreeBytes(1024ull * 1024 * 1024); // below the 2 GiB the recorder keeps free
    CBarcodeSurface surface;
    CPreviewStream preview;
    CRecordLog clips(preview);
    ASSERT_NO_FATAL_FAILURE(RecordThirtyWorldSeconds(preview, surface));
    preview.StopPreview();
    const auto rows = clips.Clips();
    ASSERT_GE(rows.size(), 1u);
    for (const CLIPFILE_DATA& row : rows)
    {
        SCOPED_TRACE(row.FilePath);
        CLIPFILE_DATA stored;
        const bool kept = std::filesystem::exists(row.FilePath);
        // A file the recorder dropped has no row left; a kept one keeps its row.
        EXPECT_EQ(kept, CFileMgr::GetInstance()->GetClipFileByLSH(stored, row.LSH));
    }
    // Of the three or more files made, the older ones went; one dropped before its row was due gets
    // none.
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_strVideo))
        files += entry.path().extension() == ".mp4" ? 1 : 0;
    EXPECT_LE(files, 2u);
    EXPECT_TRUE(std::filesystem::exists(rows.back().FilePath)); // the newest file stays
}
