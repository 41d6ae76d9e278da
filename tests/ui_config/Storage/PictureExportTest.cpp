// The picture export over the world's pictures into a folder of this computer (with a space in its
// path): dated folders of the address and channel, files and folders the user's alone, names of the
// device's texts kept inside the folder, a link at a target or in the folder tree never followed, a
// Stop that returns at once and reports the counts, and no fetch without the snapshot right.
#include "support/DevcfgHarness.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "Pages/Config/Storage/CExportPicture.h"
#include "Pages/Config/Storage/ui_CExportPicture.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/CPathComboBox.h"
#include "Public/CToolTip.h"
#include "Public/FormatDateTime.h"
#include "support/GuiGapProbe.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>

#include <sys/stat.h>

namespace
{

// Each test exports into its own temporary folder. The clock is paused so that the world's
// midnight, from which the days of the pictures are reckoned, does not move during a test.
class PictureExport : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        QuadrelSim::PauseClock();
        // A fatal failure in SetUp keeps the test body from running, so no test exports without a
        // valid folder.
        ASSERT_TRUE(m_dir.isValid());
        // The slash at the end matters: DayFolder and the tests append the date folder directly to
        // this string.
        m_strFolder = m_dir.path() + "/";
    }
    void TearDown() override
    {
        QuadrelSim::ClearFaults();
        QuadrelSim::ResumeClock();
        CDevcfgFixture::TearDown();
    }

    // Six pictures of each of the last two days on channel 1 of a logged-in recorder.
    int32_t PicturesOfTwoDays(const std::string& strAddress,
                              std::vector<Vexmira::tagRemotePicture>* pPictures)
    {
        const auto hDevice = AddProfileDevice(65, strAddress);
        const int32_t lUserID = CDeviceLoginJob::LoginForUse(hDevice, nullptr);
        Vexmira::CRemotePictureSearch search;
        search.SetDevice(lUserID, 1);
        // Today's midnight in the world. The loop takes the older day first, so entries 0 to 5
        // belong to one day and 6 to 11 to the next; the tests rely on this when they use [0] and
        // [6].
        const int64_t i64Midnight = QuadrelSim::WorldLocalTime(0, 0, 0);
        for (const int64_t i64Day : {i64Midnight - 2 * 86400, i64Midnight - 86400})
        {
            std::vector<Vexmira::tagRemotePicture*> vecFound;
            // The search covers one hour of the day, from 01:00 (3600 s) to 02:00 (7200 s).
            EXPECT_TRUE(search.Search(&vecFound, i64Day + 3600, i64Day + 7200, 255, std::string()));
            // At most six a day are taken, and copied by value because the search object is local
            // to this method. If fewer are found, the loop stops early and the check for 12
            // reports it.
            for (size_t i = 0; i < 6 && i < vecFound.size(); ++i)
                pPictures->push_back(*vecFound[i]);
        }
        EXPECT_EQ(pPictures->size(), 12u);
        return lUserID;
    }

    static qint64 Total(const std::vector<Vexmira::tagRemotePicture>& vecPictures)
    {
        qint64 i64Total = 0;
        for (const auto& picture : vecPictures)
            i64Total += picture.iSize;
        return i64Total;
    }

    // Clearing first leaves the given folder as the only entry. An empty name adds nothing, which
    // is how a test gets a dialog without a path.
    static void SetFolder(CExportPicture& dialog, const QString& strFolder)
    {
        dialog.Form().m_pFilePath->clear();
        if (!strFolder.isEmpty())
            dialog.Form().m_pFilePath->addItem(strFolder);
    }

    // Hidden files count too, so a leftover temporary file with a leading dot would show. Linked
    // folders are not entered, as the iterator is not told to follow them, so files outside are
    // not counted through a link.
    static int FilesIn(const QString& strFolder)
    {
        int iFiles = 0;
        for (QDirIterator it(strFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext(); it.next())
            ++iFiles;
        return iFiles;
    }

    // Starts the export into the folder and waits for its end; the notice.
    static QString Export(CExportPicture& dialog, const QString& strFolder)
    {
        SetFolder(dialog, strFolder);
        QTest::mouseClick(dialog.Form().m_pStartBtn, Qt::LeftButton);
        // Start is disabled while an export runs, so its being enabled again marks the end. Only
        // then does the notice hold the final counts.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return dialog.Form().m_pStartBtn->isEnabled(); }, TimeLimit(20000)));
        return CBusinessInterfaceMgr::Instance()->LastNotice();
    }

    // The first eight characters of the compact time name the day, and strSub is the folder of
    // address and channel below it. The path ends in a slash so that a file name can be appended.
    QString DayFolder(const Vexmira::tagRemotePicture& picture, const QString& strSub) const
    {
        return m_strFolder +
               QString::fromStdString(Vexmira::FormatDateTimeCompact(picture.i64Time).substr(0, 8)) + "/" +
               strSub + "/";
    }

    // Asks with lstat, so that a link is not mistaken for the file it points to. A path that
    // cannot be read gives 0, which equals none of the modes the tests expect.
    static unsigned Mode(const QString& strPath)
    {
        struct stat info
        {
        };
        return ::lstat(QFile::encodeName(strPath).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

    // The X's are replaced to make a unique name, and the folder with its contents is removed when
    // the fixture is destroyed.
    QTemporaryDir m_dir{QDir::tempPath() + "/export pictures XXXXXX"};
    QString m_strFolder;
};

TEST_F(PictureExport, TwelvePicturesOfTwoDaysLandInTheirDatedFoldersAsTheUsersAlone)
{
    std::vector<Vexmira::tagRemotePicture> vecPictures;
    const int32_t lUserID = PicturesOfTwoDays("192.0.2.10", &vecPictures);
    ASSERT_GE(lUserID, 0);
    // A link where the first picture goes, pointing at a file of the user's: replaced, never followed.
    const QString strVictim = m_dir.filePath("victim");
    {
        QFile victim(strVictim);
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("keep");
    }
    // This has to be the very path the export will write, with the address and the channel name
    // joined by an underscore, or the link would lie where no picture goes.
    const QString strFirst = DayFolder(vecPictures[0], "192.0.2.10_Camera 01") +
                             QString::fromStdString(vecPictures[0].strFileName) + ".jpg";
    // Creates the first day's date and channel folders ahead of the export, so that day meets
    // existing folders while the second day's have yet to be made.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(strFirst).path()));
    ASSERT_TRUE(QFile::link(strVictim, strFirst));

    CExportPicture dialog(vecPictures, Total(vecPictures), lUserID, "192.0.2.10", "Camera 01", 1);
    dialog.show();
    EXPECT_EQ(Export(dialog, m_strFolder), "Export pictures successful:(12), failed:(0)");
    EXPECT_EQ(dialog.Form().m_pprogressBar_Export->value(), 100);
    EXPECT_EQ(dialog.Form().m_plabelProcess->text(), "Process(100%):");
    EXPECT_TRUE(dialog.Form().m_plabel->isVisible());
    EXPECT_TRUE(dialog.Form().m_plabelFile->text().startsWith(".../"));
    QSet<QString> days;
    for (const auto& picture : vecPictures)
    {
        const QString strDay = DayFolder(picture, "192.0.2.10_Camera 01");
        days << strDay;
        const QString strFile = strDay + QString::fromStdString(picture.strFileName) + ".jpg";
        SCOPED_TRACE(strFile.toStdString());
        const QFileInfo info(strFile);
        // isFile() follows links and would also be true for a link to the victim, so the link
        // itself has to be ruled out separately.
        EXPECT_TRUE(info.isFile() && !info.isSymLink());
        EXPECT_GT(info.size(), 0);
        EXPECT_EQ(Mode(strFile), 0600u);
        // The test made this folder for the first day without setting a mode, so 0700 there shows
        // that an existing channel folder is narrowed too. For the date folder below, chopped(1)
        // drops the final slash; otherwise path() would give the channel folder again.
        EXPECT_EQ(Mode(strDay), 0700u);
        // The second day's date folder is the export's own (the test made the first day's).
        if (&picture >= &vecPictures[6])
            EXPECT_EQ(Mode(QFileInfo(strDay.chopped(1)).path()), 0700u);
    }
    EXPECT_EQ(days.size(), 2);
    {
        // Had the export written through the link, the picture's bytes would stand here in place
        // of the text.
        QFile victim(strVictim);
        ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
        EXPECT_EQ(victim.readAll(), "keep");
    }
    // Nothing but the pictures and the victim: no temporary file is left.
    EXPECT_EQ(FilesIn(m_dir.path()), 13);
}

TEST_F(PictureExport, TheDevicesTextsAndLinksInTheTreeNeverLeadOutOfTheFolder)
{
    // Names of pictures and of the device's address and channel are one path part each.
    const struct
    {
        const char* pszText;
        const char* pszPart;
    } parts[] = {
        {"../../x", "x"},
        {"..", "_"},
        {"/", "_"},
        {"", "_"},
        {"192.0.2.10_Camera 01", "192.0.2.10_Camera 01"},
    };
    for (const auto& part : parts)
        EXPECT_EQ(CPictureExportJob::SafePart(part.pszText), part.pszPart) << part.pszText;

    std::vector<Vexmira::tagRemotePicture> vecPictures;
    const int32_t lUserID = PicturesOfTwoDays("192.0.2.11", &vecPictures);
    // The first day's folder is a link out of the folder: its pictures fail, nothing lands there.
    QTemporaryDir outside(QDir::tempPath() + "/outside XXXXXX");
    // Without a slash at the end, since this is the name of the link itself.
    const QString strDay =
        m_strFolder +
        QString::fromStdString(Vexmira::FormatDateTimeCompact(vecPictures[0].i64Time).substr(0, 8));
    ASSERT_TRUE(QFile::link(outside.path(), strDay));
    // The two texts are joined before they are cut down: "../../up" and "a/../b" give
    // "../../up_a/../b", of which "b" remains. Cut down one by one, they would give "up_b"
    // instead.
    CExportPicture dialog(vecPictures, Total(vecPictures), lUserID, "../../up", "a/../b", 1);
    // The six failures of the first day do not end the run; the second day's six pictures are
    // still exported.
    EXPECT_EQ(Export(dialog, m_strFolder), "Export pictures successful:(6), failed:(6)");
    EXPECT_EQ(FilesIn(outside.path()), 0);
    EXPECT_TRUE(QFileInfo(DayFolder(vecPictures[6], "b") +
                          QString::fromStdString(vecPictures[6].strFileName) + ".jpg")
                    .isFile());
    // Taken as it stands, "../../up_a" below the date folder would climb to the parent of the
    // chosen folder, so that is where this looks.
    EXPECT_FALSE(QFileInfo(m_dir.path() + "/../up_a").exists());
}

// A date folder that is a link out of the chosen folder: nothing is made there, and a folder of that
// name found there keeps its mode.
TEST_F(PictureExport, NoFolderOutsideTheChosenOneIsMadeOrNarrowed)
{
    std::vector<Vexmira::tagRemotePicture> vecPictures;
    const int32_t lUserID = PicturesOfTwoDays("192.0.2.15", &vecPictures);
    // Two targets for two ways to go wrong: one already holds a folder of the channel's name,
    // whose mode could be changed, and the other is empty, so a folder could be created in it.
    QTemporaryDir withSub(QDir::tempPath() + "/outside XXXXXX");
    QTemporaryDir empty(QDir::tempPath() + "/outside XXXXXX");
    const QString strSub = withSub.filePath("192.0.2.15_Camera 01");
    ASSERT_TRUE(QDir().mkdir(strSub));
    // Sets 0755 explicitly, because the mode mkdir gives depends on the umask of the process.
    ASSERT_TRUE(QFile::setPermissions(strSub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                  QFile::ExeOther));
    const auto DateFolder = [&](const Vexmira::tagRemotePicture& picture)
    {
        return m_strFolder +
               QString::fromStdString(Vexmira::FormatDateTimeCompact(picture.i64Time).substr(0, 8));
    };
    ASSERT_TRUE(QFile::link(withSub.path(), DateFolder(vecPictures[0])));
    ASSERT_TRUE(QFile::link(empty.path(), DateFolder(vecPictures[6])));
    CExportPicture dialog(vecPictures, Total(vecPictures), lUserID, "192.0.2.15", "Camera 01", 1);
    EXPECT_EQ(Export(dialog, m_strFolder), "Export pictures successful:(0), failed:(12)");
    EXPECT_EQ(Mode(strSub), 0755u);
    EXPECT_EQ(FilesIn(withSub.path()), 0);
    // Looks for folders as well as files, hidden ones included. FilesIn counts files only and
    // would miss an empty folder made through the link.
    EXPECT_TRUE(QDir(empty.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(PictureExport, StopReturnsAtOnceAndTheCountsComeWhenThePictureAtHandIsDone)
{
    std::vector<Vexmira::tagRemotePicture> vecPictures;
    const int32_t lUserID = PicturesOfTwoDays("192.0.2.12", &vecPictures);
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetPicture_V30";
    // With -1 the call is held until ReleaseHangs, so the test decides when the fetch ends.
    hang.delayMs = -1;
    QuadrelSim::InjectFault(hang);
    CExportPicture dialog(vecPictures, Total(vecPictures), lUserID, "192.0.2.12", "Camera 01", 1);
    dialog.show();
    Ui::CExportPicture& ui = dialog.Form();
    SetFolder(dialog, m_strFolder);
    QTest::mouseClick(ui.m_pStartBtn, Qt::LeftButton);
    // Stop must meet a fetch under way, so the click waits until the first one is being held.
    ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(10000)));
    QTest::mouseClick(ui.m_pStopBtn, Qt::LeftButton);
    // Stop has been taken but the export still counts as running, and both buttons stay disabled
    // until the held picture is done.
    EXPECT_TRUE(dialog.IsExporting());
    EXPECT_FALSE(ui.m_pStartBtn->isEnabled());
    EXPECT_FALSE(ui.m_pStopBtn->isEnabled());
    // OK while it stops: the dialog ends once the picture at hand is done.
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, TimeLimit(10000)));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The held picture is finished and counted after its release. The other eleven are neither
    // fetched nor counted as failed.
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), "Export pictures successful:(1), failed:(0)");
    EXPECT_TRUE(ui.m_pStartBtn->isEnabled());
    EXPECT_TRUE(ui.m_pStopBtn->isEnabled());
}

// Close on a device that no longer answers: the dialog goes at once with the counts so far; the held
// picture's outcome, when it comes, lands nowhere.
TEST_F(PictureExport, CloseEndsTheExportAtOnceWhileThePictureAtHandHangs)
{
    std::vector<Vexmira::tagRemotePicture> vecPictures;
    const int32_t lUserID = PicturesOfTwoDays("192.0.2.16", &vecPictures);
    // If an ASSERT leaves the test early, the held fetch is released and the pool is waited for,
    // so that no worker runs on into the next test.
    auto release = qScopeGuard(
        []
        {
            QuadrelSim::ReleaseHangs();
            QThreadPool::globalInstance()->waitForDone(TimeLimit(10000));
        });
    QuadrelSim::Fault hang;
    hang.function = "QDR_GetPicture_V30";
    hang.delayMs = -1;
    // The first two fetches pass and the third is held, which is where the two successes in the
    // notice come from.
    hang.skip = 2;
    QuadrelSim::InjectFault(hang);
    qint64 i64FreedMs = -1;
    qint64 i64GapMs = -1;
    {
        // The inner block destroys the dialog while the fetch is still held, so the late outcome
        // arrives with no dialog left to receive it.
        CExportPicture dialog(vecPictures, Total(vecPictures), lUserID, "192.0.2.16", "Camera 01", 1);
        dialog.show();
        SetFolder(dialog, m_strFolder);
        QTest::mouseClick(dialog.Form().m_pStartBtn, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() == 1; }, TimeLimit(10000)));
        // Set up only once the fetch hangs, so the longest gap covers the closing and not the
        // start of the export.
        CGuiGapProbe probe;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        i64FreedMs = clock.elapsed();
        DeliverQueuedEvents();
        i64GapMs = probe.LongestGapMs();
        EXPECT_FALSE(dialog.IsExporting());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_LT(i64FreedMs, TimeLimit(100));
    EXPECT_LT(i64GapMs, TimeLimit(50));
    // Shows that closing did not wait for the fetch: it is still held after the dialog is gone.
    EXPECT_EQ(QuadrelSim::HangingCalls(), 1) << "the fetch was still held";
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), "Export pictures successful:(2), failed:(0)");
    // From here the test releases the fetch itself and checks the outcome, so the guard is no
    // longer needed.
    release.dismiss();
    QuadrelSim::ReleaseHangs();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
    // Delivers what the worker may have posted, so that the unchanged notice below is checked
    // after the late outcome had its chance to land.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), "Export pictures successful:(2), failed:(0)");
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetPicture_V30"), 3) << "no picture after the closed one";
}

TEST_F(PictureExport, WithoutTheSnapshotRightNothingIsFetched)
{
    std::vector<Vexmira::tagRemotePicture> vecPictures;
    const int32_t lUserID = PicturesOfTwoDays("192.0.2.13", &vecPictures);
    // The gate is shared by the whole process. It is removed at the end only if none was installed
    // before this test.
    const bool bInstalled = Vexmira::CConfigWriteGate::IsInstalled();
    Vexmira::CConfigWriteGate::tagChecks checks;
    checks.signedIn = [] { return true; };
    checks.hasRight = [](Vexmira::RightKind, int32_t) { return true; };
    // Every other right is granted, so the refusal can come only from the snapshot right on the
    // camera.
    checks.hasRightOnCamera = [](Vexmira::RightKind kind, int32_t, int32_t)
    { return kind != Vexmira::RightKind::RIGHT_SNAPSHOT; };
    Vexmira::CConfigWriteGate::Install(checks);
    QuadrelSim::ClearJournal();
    CExportPicture dialog(vecPictures, Total(vecPictures), lUserID, "192.0.2.13", "Camera 01", 1);
    // Pictures without the right are counted as failed and not passed over, and the user sees all
    // twelve in the notice.
    EXPECT_EQ(Export(dialog, m_strFolder), "Export pictures successful:(0), failed:(12)");
    if (!bInstalled)
        Vexmira::CConfigWriteGate::Remove();
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetPicture_V30"), 0);
}

TEST_F(PictureExport, TheSizeAndTheEmptyFolderAreSaidInWords)
{
    // Units change at powers of 1024: 1023 is still bytes and 1048576 is exactly 1 MB. 1536 bytes
    // are 1.5 KB, shown as a whole 2. The last value is 5 * 2^32 bytes, or 20 GB, and is shifted
    // as a qint64 because it does not fit in 32 bits.
    const struct
    {
        qint64 i64Bytes;
        const char* pszText;
    } sizes[] = {
        {1023, "1023 B"},
        {1536, "2 KB"},
        {1048576, "1.00 MB"},
        {1073741824, "1.00 GB"},
        {qint64{5} << 32, "20.00 GB"},
    };
    for (const auto& size : sizes)
        EXPECT_EQ(CExportPicture::TotalSizeText(size.i64Bytes), size.pszText);
    CExportPicture dialog({}, 0, -1, "192.0.2.14", "Camera 01", 1);
    dialog.show();
    SetFolder(dialog, QString());
    QTest::mouseClick(dialog.Form().m_pStartBtn, Qt::LeftButton);
    // Stops here if no tooltip label exists, as the next line reads its text through the pointer.
    ASSERT_NE(CToolLabel::Instance(), nullptr);
    EXPECT_EQ(CToolLabel::Instance()->text(), "File path cannot be empty.");
    EXPECT_FALSE(dialog.IsExporting());
    // An empty list exports nothing and says so.
    EXPECT_EQ(Export(dialog, m_strFolder), "Export pictures successful:(0), failed:(0)");
    // With no pictures there is no share to work out, and the bar stays at 0 although the export
    // has ended.
    EXPECT_EQ(dialog.Form().m_pprogressBar_Export->value(), 0);
}

} // namespace
