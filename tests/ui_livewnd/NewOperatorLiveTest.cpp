// A live window names the camera it shows over its picture. A fresh install stores no video or picture
// folder: a live window still takes a snapshot and records, into owner-only folders under the user's home
// made on first use, and the database keeps its empty value. A stored folder that cannot be written is
// refused with the setting to fill.
#include "DataProcess/CSystemParamDataProcess.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "MainView/CPreviewPlayWnd.h"
#include "Public/Video/CVideoSurface.h"
#include "live/PictureBarcode.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <QImage>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include <quadrel/SimControl.h>
#include <vxstream/TestPattern.h>
#include <vxstream/VxStream.h>

namespace
{

// Gives each test a home folder of its own under the test's application folder, so what a live
// window writes by default never lands in the real home. HOME belongs to the whole process, which
// is why it is saved before the test and put back after it.
class NewOperatorLiveTest : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the new home is built below m_strAppDir. HOME is then
        // changed before Params().Init(), as the default folders are worked out from it; the other
        // way round they would point into the old home.
        CLiveWorldFixture::SetUp();
        const char* pszHome = std::getenv("HOME");
        // Copied into a string because the pointer from getenv may become invalid once setenv
        // changes the variable. A null pointer cannot be assigned to a std::string, hence the
        // test.
        m_strOldHome = pszHome != nullptr ? pszHome : "";
        m_strHome = m_strAppDir + "/home of the operator";
        std::filesystem::create_directories(m_strHome);
        ::setenv("HOME", m_strHome.c_str(), 1);
        Params().Init();
    }
    void TearDown() override
    {
        ::setenv("HOME", m_strOldHome.c_str(), 1);
        CLiveWorldFixture::TearDown();
    }

    static Vexmira::CSystemParamMgr& Params()
    {
        return *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    }

    // Counts regular files at any depth; folders do not count. With the error_code a missing
    // folder gives an end iterator instead of an exception, so this returns 0 and can be polled
    // before the folder exists.
    static int FilesBelow(const std::string& strFolder)
    {
        std::error_code ignored;
        int iFiles = 0;
        for (auto it = std::filesystem::recursive_directory_iterator(strFolder, ignored);
             it != std::filesystem::recursive_directory_iterator(); ++it)
        {
            iFiles += it->is_regular_file() ? 1 : 0;
        }
        return iFiles;
    }

    static uintmax_t BytesBelow(const std::string& strFolder)
    {
        std::error_code ignored;
        uintmax_t uBytes = 0;
        for (auto it = std::filesystem::recursive_directory_iterator(strFolder, ignored);
             it != std::filesystem::recursive_directory_iterator(); ++it)
        {
            uBytes += it->is_regular_file() ? it->file_size(ignored) : 0;
        }
        return uBytes;
    }

    // Returns the permission bits alone, without the file type. A path that does not exist gives
    // 0, so it can never pass for an owner-only folder with 0700.
    static unsigned Mode(const std::string& strPath)
    {
        struct stat info = {};
        return ::stat(strPath.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

    std::string m_strHome;
    std::string m_strOldHome;
};

TEST_F(NewOperatorLiveTest, AFreshInstallTakesASnapshotAndRecordsIntoFoldersOfItsOwn)
{
    const std::string strCapture = m_strHome + "/Vexmira/Capture";
    const std::string strVideo = m_strHome + "/Vexmira/Video";
    // The parameter object already answers with usable folders although nothing is stored. The end
    // of this test reads the table itself and finds both values still empty.
    EXPECT_EQ(std::string(Params().GetSystemParam()->GetData().CaptureFile), strCapture);
    EXPECT_EQ(std::string(Params().GetSystemParam()->GetData().VideoFile), strVideo);
    EXPECT_FALSE(std::filesystem::exists(m_strHome + "/Vexmira")) << "nothing is made before it is used";

    const auto cameras = Cameras("192.0.2.95", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CPreviewPlayWnd window(0);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(window.StartPreview(cameras[0]));
    // Both conditions matter: a snapshot needs a picture to save, and a started preview alone does
    // not mean that one has arrived.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.IsStartedLook() && !window.PreviewSurface()->CurrentImage().isNull(); },
        TimeLimit(5000)));

    window.Snapshot();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FilesBelow(strCapture) == 1; }, TimeLimit(5000)))
        << CBusinessInterfaceMgr::Instance()->LastNotice().toStdString();
    EXPECT_EQ(Mode(strCapture), 0700u);

    ASSERT_TRUE(window.StartLocalRecord(cameras[0]))
        << CBusinessInterfaceMgr::Instance()->LastNotice().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.RecordText() == "Stop recording"; }, TimeLimit(5000)));
    EXPECT_TRUE(window.PreviewSurface()->HasRecordMark()) << "a recording window says so without the mouse";
    // Video in the file before it is closed: a picture on the screen may have come before the start,
    // and a file of a head alone holds nothing to list.
    EXPECT_TRUE(QTest::qWaitFor([&] { return BytesBelow(strVideo) > vxs::HEAD_SIZE; }, TimeLimit(5000)));
    EXPECT_TRUE(window.StopLocalRecord());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.PreviewSurface()->HasRecordMark(); }, TimeLimit(5000)));
    // Queries again at each call, so the wait below sees the row as soon as it is written. The
    // search is limited to this camera's LSH.
    const auto clips = [&]
    {
        std::vector<Vexmira::CLIPFILE_DATA> rows;
        Vexmira::CFileMgr::GetInstance()->SearchClipFilesByStream(rows, 0, INT64_C(4102444800),
                                                                  Info(cameras[0]).LSH);
        return rows;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return clips().size() == 1; }, TimeLimit(5000)));
    // EXPECT_TRUE lets the test go on after a timeout, and front() on an empty vector is
    // undefined, so the row is examined only if there is one.
    if (!clips().empty())
    {
        // rfind with position 0 can match only at the very start, so this tests for a prefix. The
        // slash keeps a neighbour such as Video2 from passing as the folder Video.
        EXPECT_EQ(std::string(clips().front().FilePath).rfind(strVideo + "/", 0), 0u)
            << clips().front().FilePath;
        EXPECT_TRUE(std::filesystem::exists(clips().front().FilePath));
    }
    EXPECT_EQ(Mode(strVideo), 0700u);
    window.StopPreview();

    // Another setting saved keeps the folders stored as they were: empty.
    Params().GetSystemParam()->SetLogRetentionTime(Params().GetSystemParam()->GetData().LogRetentionTime + 1);
    // Save writes the whole parameter object. If it wrote the folders GetData reports, this user's
    // home would be fixed in the database by an unrelated change.
    ASSERT_TRUE(Params().GetSystemParam()->Save());
    Vexmira::SYSTEM_PARAM_DATA stored;
    ASSERT_TRUE(Vexmira::CSystemParamDataProcess::Select(stored, Vexmira::SYSTEM_PARAM_DATA::User));
    EXPECT_STREQ(stored.CaptureFile, "");
    EXPECT_STREQ(stored.VideoFile, "");
}

TEST_F(NewOperatorLiveTest, AStoredFolderThatCannotBeWrittenNamesTheSettingToFill)
{
    // A file where a folder should be: not writable whoever runs the test.
    const std::string strFile = m_strAppDir + "/not a folder";
    // The stream is a temporary and closes at the end of the statement, so the file exists before
    // the settings name folders below it.
    std::ofstream(strFile) << "x";
    ASSERT_TRUE(Params().GetSystemParam()->SetCaptureFile(strFile + "/Capture"));
    ASSERT_TRUE(Params().GetSystemParam()->SetVideoFile(strFile + "/Video"));
    const auto cameras = Cameras("192.0.2.96", 1);
    ASSERT_EQ(cameras.size(), 1u);
    CPreviewPlayWnd window(0);
    window.resize(400, 300);
    ASSERT_TRUE(window.StartPreview(cameras[0]));

    window.Snapshot();
    // Read straight after the call with no wait, so the refusal must come from within Snapshot. It
    // has to be taken before the recording is tried, since only the last notice is kept.
    const QString strPicture = CBusinessInterfaceMgr::Instance()->LastNotice();
    EXPECT_TRUE(strPicture.contains(QString::fromStdString(strFile + "/Capture")))
        << strPicture.toStdString();
    EXPECT_TRUE(strPicture.contains("\"Images Saved to:\"")) << strPicture.toStdString();

    EXPECT_FALSE(window.StartLocalRecord(cameras[0]));
    const QString strVideo = CBusinessInterfaceMgr::Instance()->LastNotice();
    EXPECT_TRUE(strVideo.contains(QString::fromStdString(strFile + "/Video"))) << strVideo.toStdString();
    EXPECT_TRUE(strVideo.contains("\"Video Files Saved to:\"")) << strVideo.toStdString();
    EXPECT_FALSE(window.IsLocalRecording());
    window.StopPreview();
}

TEST_F(NewOperatorLiveTest, ALiveWindowNamesItsCameraOverThePicture)
{
    const auto cameras = Cameras("192.0.2.97", 2);
    ASSERT_EQ(cameras.size(), 2u);
    CPreviewPlayWnd window(0);
    window.resize(400, 300);
    window.show();
    EXPECT_TRUE(window.PreviewSurface()->Caption().isEmpty()) << "an empty window names nothing";
    // The second camera starts without a stop in between, so the caption has to change from one
    // name to the other and not merely appear.
    for (const auto& hCamera : cameras)
    {
        ASSERT_TRUE(window.StartPreview(hCamera));
        const QString strName = QString::fromUtf8(Info(hCamera).Name);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window.PreviewSurface()->Caption() == strName; }, TimeLimit(5000)))
            << window.PreviewSurface()->Caption().toStdString() << " for " << strName.toStdString();
    }
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !window.PreviewSurface()->CurrentImage().isNull(); }, TimeLimit(5000)));
    // The name is painted: light text on a dark band at the foot, on the right.
    const QImage shown = window.PreviewSurface()->grab().toImage();
    int iLight = 0;
    int iDark = 0;
    // The area is 13 rows by 57 columns, 741 pixels in total. More than 450 dark ones show the
    // band, more than 10 light ones the letters; greys from 100 to 200, such as smoothed edges of
    // letters, count as neither.
    for (int y = shown.height() - 16; y < shown.height() - 3; ++y)
        for (int x = shown.width() - 60; x < shown.width() - 3; ++x)
        {
            iLight += qGray(shown.pixel(x, y)) > 200 ? 1 : 0;
            iDark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
        }
    EXPECT_GT(iLight, 10);
    EXPECT_GT(iDark, 450) << "of 741";
    window.StopPreview();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.PreviewSurface()->Caption().isEmpty(); }, TimeLimit(5000)));
}

// The world's test video says which device and channel it comes from and runs a clock, drawn at the
// top right of the picture in its own 5 x 7 font: read back here cell by cell.
class WorldPictureReader
{
public:
    // Converting to RGB32 makes each pixel opaque, so it can be compared exactly with a qRgb
    // value. The font is drawn double on pictures of 400 lines or more: at 480 lines the scale is
    // 2, at 288 it is 1.
    explicit WorldPictureReader(const QImage& image)
        : m_image(image.convertToFormat(QImage::Format_RGB32)), m_iScale(m_image.height() >= 400 ? 2 : 1)
    {
    }

    // The lines of the caption box, top down; empty when there is none.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        const int s = m_iScale;
        // The first line starts 3 font pixels from the top and a line is 9 high, so at scale 1 the
        // tops are 3, 12 and 21. The condition keeps the last row of a line inside the picture,
        // and the first line that reads empty ends the box.
        for (int iTop = 3 * s; iTop + 9 * s <= m_image.height(); iTop += 9 * s)
        {
            const std::string line = ReadLine(iTop);
            if (line.empty())
                break;
            lines.push_back(line);
        }
        return lines;
    }

private:
    std::string ReadLine(int iTop) const
    {
        static const std::string strChars = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.:-_/()#?";
        const int s = m_iScale;
        const QRgb ink = qRgb(240, 240, 240);
        const QRgb box = qRgb(16, 16, 16);
        std::string strLine;
        // The text sits against the right edge, so cells are read from right to left and each
        // character goes in front. A cell is 6 font pixels wide and the margin is 2: on a picture
        // 640 wide at scale 1 the cells start at 632, 626, 620 and so on.
        for (int x = m_image.width() - 2 * s - 6 * s; x >= 0; x -= 6 * s)
        {
            uint8_t rows[7] = {};
            bool bClean = true;
            for (int r = 0; r < 9 && bClean; ++r)
                for (int c = 0; c < 6 && bClean; ++c)
                {
                    // Samples one point inside each font pixel: offset 1 in a block of 2 by 2,
                    // offset 0 at scale 1.
                    const QRgb px = m_image.pixel(x + c * s + s / 2, iTop + r * s + s / 2);
                    // Ink is accepted only in the 5 by 7 glyph; the sixth column and the last two
                    // rows are spacing and must be box colour. Column 0 sets bit 4 and column 4
                    // sets bit 0, so ink in column 2 adds 0x04, the layout the glyph table is
                    // compared in.
                    if (px == ink && r < 7 && c < 5)
                        rows[r] |= static_cast<uint8_t>(0x10 >> c);
                    else if (px != box)
                        bClean = false;
                }
            // A pixel that is neither ink nor box means the cell has left the box on its left
            // side. What was read so far is kept as the line.
            if (!bClean)
                break;
            const auto it =
                std::find_if(strChars.begin(), strChars.end(),
                             [&](char ch) { return std::memcmp(vxs::GlyphRows(ch), rows, 7) == 0; });
            if (it == strChars.end())
                break;
            strLine.insert(strLine.begin(), *it);
        }
        // Blank cells to the left of the text are cut off. A line of blanks alone becomes empty,
        // which Lines() takes as the end.
        const size_t iFirst = strLine.find_first_not_of(' ');
        return iFirst == std::string::npos ? std::string() : strLine.substr(iFirst);
    }

    // Must stay declared before m_iScale: members are initialised in this order, and the scale is
    // computed from the converted picture.
    QImage m_image;
    int m_iScale;
};

TEST_F(NewOperatorLiveTest, TheWorldPictureNamesItsDeviceAndChannelAndRunsAClock)
{
    int iWorldId = -1;
    const auto cameras = Cameras("192.0.2.98", 2, &iWorldId);
    ASSERT_EQ(cameras.size(), 2u);
    QuadrelSim::DeviceSetup setup;
    ASSERT_TRUE(QuadrelSim::GetDevice(iWorldId, &setup));
    // Upper case because the reader knows only capital letters, digits and a few signs, so the
    // caption can be compared only in that form.
    const QString strDevice = QString::fromStdString(setup.name).toUpper();
    ASSERT_FALSE(strDevice.isEmpty());
    std::vector<std::unique_ptr<CPreviewPlayWnd>> windows;
    for (size_t i = 0; i < cameras.size(); ++i)
    {
        windows.push_back(std::make_unique<CPreviewPlayWnd>(static_cast<int>(i)));
        windows.back()->resize(480, 360);
        windows.back()->show();
        ASSERT_TRUE(windows.back()->StartPreview(cameras[i]));
    }
    const QRegularExpression clock("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
    std::vector<std::string> firstClocks;
    for (size_t i = 0; i < windows.size(); ++i)
    {
        // The number is padded to two digits, so the first window expects CAMERA 01 and the second
        // CAMERA 02.
        const QString strChannel = QString("Camera %1").arg(i + 1, 2, 10, QChar('0')).toUpper();
        // Declared outside the lambda so that the reading which ended the wait is the one checked
        // below, not a newer picture.
        std::vector<std::string> lines;
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                lines = WorldPictureReader(windows[i]->PreviewSurface()->CurrentImage()).Lines();
                return lines.size() == 3;
            },
            TimeLimit(5000)))
            << "lines read: " << lines.size();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(QString::fromStdString(lines[0]), strDevice);
        EXPECT_EQ(QString::fromStdString(lines[1]), strChannel);
        EXPECT_TRUE(clock.match(QString::fromStdString(lines[2])).hasMatch()) << lines[2];
        firstClocks.push_back(lines[2]);
        // What tests read from the picture stays readable beside it.
        EXPECT_GE(ReadPictureBarcode(windows[i]->PreviewSurface()->CurrentImage()), 0);
    }
    // The clock runs with the world's.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            const auto lines = WorldPictureReader(windows[0]->PreviewSurface()->CurrentImage()).Lines();
            return lines.size() == 3 && lines[2] != firstClocks[0] &&
                   clock.match(QString::fromStdString(lines[2])).hasMatch();
        },
        TimeLimit(10000)));
    for (auto& window : windows)
        window->StopPreview();
}

// An empty window of a split has a frame an operator can see against its black picture and its
// neighbours; the selected one's is yellow.
TEST_F(NewOperatorLiveTest, AnEmptyWindowShowsItsFrame)
{
    CPreviewPlayWnd window(0);
    window.resize(200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Takes a new picture of the window at each call, so the same check serves before and after
    // the selection. The middle of the top row lies on the frame and away from its corners.
    const auto border = [&]
    {
        const QImage shown = window.grab().toImage();
        return QColor(shown.pixel(shown.width() / 2, 0));
    };
    EXPECT_GT(qGray(border().rgb()), 60) << border().name().toStdString();
    window.SetSelected(1);
    // Qt works out style sheet rules that depend on a property when a widget is polished. Taking
    // the style off and putting it on again makes the frame follow the new selection before it is
    // read.
    window.style()->unpolish(&window);
    window.style()->polish(&window);
    EXPECT_EQ(border(), QColor(Qt::yellow)) << border().name().toStdString();
}

} // namespace
