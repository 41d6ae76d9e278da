// Files written to a full folder: a live picture that could not be written leaves neither a file nor
// a row, a recording cut short keeps its whole packets with a row of its real end and tells the
// operator once, the restore file keeps its old content when the new one does not fit, and a
// settings write that failed is reported and not counted saved.
#include "CrashTestSupport.h"
#include "live/LiveTestSupport.h"
#include "live/RecordTestSupport.h"
#include "shell_core/ShellCoreTestSupport.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Playback/CPlaybackLocal.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CErrorImpl.h"
#include "Shell/CViewMgr.h"
#include "support/TimeLimitTestSupport.h"

#include <stowen/StowenControl.h>

#include <QFile>
#include <QTest>

#include <filesystem>

using namespace Vexmira;

namespace
{

size_t FilesBelow(const std::string& folder)
{
    size_t count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

} // namespace

using FullFolderTest = CRecordFixture;

TEST_F(FullFolderTest, APictureThatDidNotFitLeavesNoFileAndNoRow)
{
    CBarcodeSurface surface;
    CPreviewStream preview;
    preview.SetStream(m_hStream);
    ASSERT_TRUE(preview.StartPreview(surface.Window()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 0; }, TimeLimit(5000)));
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface.Count() > 0; }, TimeLimit(5000)));
    // Room for the database to grow a little, not for a recording longer than a few seconds.
    const auto limit = std::filesystem::file_size(m_strAppDir + "/NetSys.db") + 192 * 1024;
    {
        CrashTest::CFileSizeLimit full(limit);
        ASSERT_TRUE(full.IsSet());
        ASSERT_TRUE(preview.StartRecord());
        QuadrelSim::SetClockScale(10);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return log.Failures() > 0 && !log.Clips().empty(); }, TimeLimit(20000)));
        QuadrelSim::SetClockScale(1);
        // Packets keep coming: the operator is still told only once.
        const int64_t since = QuadrelSim::Now();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::Now() - since >= 500; }, TimeLimit(5000)));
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

namespace
{

// Takes database errors as the application does, remembering their kind.
class CErrorLog : public CErrorImpl
{
public:
    CErrorLog() { CSingleton<CErrorHandleCenter>::GetInstance()->Register(this); }
    ~CErrorLog() override { CSingleton<CErrorHandleCenter>::GetInstance()->Unregister(this); }
    bool Handle(CError& error) override
    {
        m_kinds.push_back(error.GetErrorCodeLevel1());
        return true;
    }
    std::vector<int> m_kinds;
};

} // namespace

TEST_F(FullFolderTest, ASettingsWriteThatDoesNotFitIsNotCountedSaved)
{
    CSystemParam* pParam = CSingleton<CSystemParamMgr>::GetInstance()->GetSystemParam();
    ASSERT_TRUE(pParam->Save());
    const bool bOld = pParam->GetData().IsAutoStart;
    const std::string db = m_strAppDir + "/NetSys.db";
    const auto Stored = [&db]
    { return ShellCoreTest::Sql(db, "SELECT IsAutoStart FROM TCfg_SystemParam WHERE ConfigType = 1;"); };
    const std::string strOld = Stored();
    pParam->SetAutoStart(!bOld);
    CErrorLog errors;
    {
        CrashTest::CFileSizeLimit full(1024);
        ASSERT_TRUE(full.IsSet());
        EXPECT_FALSE(pParam->Save());
    }
    EXPECT_EQ(std::vector<int>{CError::SQLiteFailure}, errors.m_kinds);
    EXPECT_TRUE(pParam->IsModified());
    EXPECT_EQ(strOld, Stored());
    // With room again the change that stayed is written.
    EXPECT_TRUE(pParam->Save());
    EXPECT_NE(strOld, Stored());
}
