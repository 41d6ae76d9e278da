// Files written to a full folder: a live picture that could not be written leaves neither a file nor
// a row, a recording cut short keeps its whole packets with a row of its real end and tells the
// operator once, and the restore file keeps its old content when the new one does not fit.
#include "CrashTestSupport.h"
#include "live/LiveTestSupport.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Playback/CPlaybackLocal.h"
#include "PreviewEx/Preview/Preview.h"
#include "Shell/CViewMgr.h"

#include <stowen/StowenControl.h>

#include <QFile>
#include <QTest>

#include <filesystem>

using namespace Vexmira;

namespace
{

// What the preview reports: its finished files' rows and its failed recordings.
class CRecordLog : public CObserver
{
public:
    explicit CRecordLog(CBasePreview& preview) : m_preview(preview) { Attach(&m_preview); }
    ~CRecordLog() override { DetachAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_preview.GetEventType() == CBasePreview::STATE_RECORD_FILE)
            m_clips.push_back(m_preview.GetLastClip());
        else if (m_preview.GetEventType() == CBasePreview::STATE_RECORD_FAILED)
            ++m_iFailures;
    }
    std::vector<CLIPFILE_DATA> Clips()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_clips;
    }
    int Failures()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_iFailures;
    }

private:
    CBasePreview& m_preview;
    std::mutex m_mutex;
    std::vector<CLIPFILE_DATA> m_clips;
    int m_iFailures = 0;
};

size_t FilesBelow(const std::string& folder)
{
    size_t count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

} // namespace

class FullFolderTest : public CLiveFixture
{
protected:
    void SetUp() override
    {
        CLiveFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignInRootBesideAnOperator());
        CSystemParamMgr& params = *CSingleton<CSystemParamMgr>::GetInstance();
        params.Init();
        m_strVideo = m_strAppDir + "/Video/";
        m_strCapture = m_strAppDir + "/Capture/";
        ASSERT_TRUE(params.GetSystemParam()->SetVideoFile(m_strVideo));
        ASSERT_TRUE(params.GetSystemParam()->SetCaptureFile(m_strCapture));
    }
    void TearDown() override
    {
        QuadrelSim::SetClockScale(1);
        CPasswordHash::ResetLimits();
        CLiveFixture::TearDown();
    }

    std::string m_strVideo;
    std::string m_strCapture;
};

TEST_F(FullFolderTest, APictureThatDidNotFitLeavesNoFileAndNoRow)
{
    CBarcodeSurface surface;
    CPreviewStream preview;
    preview.SetStream(m_hStream);
    ASSERT_TRUE(preview.StartPreview(surface.Window()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 0; }, 5000));
    ASSERT_TRUE(preview.Capture()); // room: a picture and its row
    const int32_t iStored = preview.GetLastSnapshot().LSH;
    const size_t files = FilesBelow(m_strCapture);
    ASSERT_EQ(1u, files);
    {
        CrashTest::CFileSizeLimit full(512);
        ASSERT_TRUE(full.IsSet());
        EXPECT_FALSE(preview.Capture());
    }
    EXPECT_EQ(files, FilesBelow(m_strCapture));
    EXPECT_EQ(iStored, preview.GetLastSnapshot().LSH);
    preview.StopPreview();
}

TEST_F(FullFolderTest, ARecordingCutByAFullDiskKeepsItsWholePacketsAndTellsOnce)
{
    CBarcodeSurface surface;
    CPreviewStream preview;
    CRecordLog log(preview);
    preview.SetStream(m_hStream);
    ASSERT_TRUE(preview.StartPreview(surface.Window()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 0; }, 5000));
    // Room for the database to grow a little, not for a recording longer than a few seconds.
    const auto limit = std::filesystem::file_size(m_strAppDir + "/NetSys.db") + 192 * 1024;
    {
        CrashTest::CFileSizeLimit full(limit);
        ASSERT_TRUE(full.IsSet());
        ASSERT_TRUE(preview.StartRecord());
        QuadrelSim::SetClockScale(10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.Failures() > 0 && !log.Clips().empty(); }, 20000));
        QuadrelSim::SetClockScale(1);
        // Packets keep coming: the operator is still told only once.
        const int64_t since = QuadrelSim::Now();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::Now() - since >= 500; }, 5000));
        preview.StopRecord();
    }
    preview.StopPreview();
    EXPECT_EQ(1, log.Failures());
    const auto rows = log.Clips();
    ASSERT_EQ(1u, rows.size());
    const CLIPFILE_DATA& row = rows[0];
    SCOPED_TRACE(row.FilePath);
    ASSERT_TRUE(std::filesystem::exists(row.FilePath));
    EXPECT_LE(std::filesystem::file_size(row.FilePath), limit);
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(row.FilePath)), row.FileSize);
    CPlaybackLocal local;
    ASSERT_TRUE(local.PlayFile(row.FilePath, nullptr));
    EXPECT_GT(row.FileStopTime, row.FileStartTime);
    EXPECT_EQ(row.FileStopTime, local.GetFileEndTime());
    local.Stop();
}

TEST_F(FullFolderTest, TheRestoreFileKeepsItsOldContentWhenTheNewOneDoesNotFit)
{
    const QString strPath = QString::fromStdString(m_strAppDir + "/ClientRestore.xml");
    CViewMgr views;
    ASSERT_TRUE(views.WriteRestoreFile(strPath));
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    ASSERT_GT(old.size(), 40);
    {
        CrashTest::CFileSizeLimit full(static_cast<rlim_t>(old.size() / 2));
        ASSERT_TRUE(full.IsSet());
        EXPECT_FALSE(views.WriteRestoreFile(strPath));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(old, file.readAll());
    // Nothing half-written is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(m_strAppDir))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find("ClientRestore.xml."));
}
