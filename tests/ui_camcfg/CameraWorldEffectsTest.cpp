// The simulated camera follows what is written to it: its captured pictures take the channel's
// brightness and saturation, and the files it records after a compression write are sized by the
// written bitrate.
#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"
#include "support/DevcfgHarness.h"

#include <quadrel/Quadrel.h>

#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <ctime>

namespace
{

// The tests write through the SDK with the user id from the login in SetUp(), then judge the
// camera by what it produces: decoded pictures and the list of recorded files.
class CameraWorldEffectsTest : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        // The order matters: the base comes first, and the user id can be read only after the
        // login. A fatal failure here makes GoogleTest skip the test body, so the tests use the id
        // unchecked.
        CDevcfgFixture::SetUp();
        m_hDevice = AddProfileDevice(65, "192.0.2.71", &m_id);
        ASSERT_FALSE(m_hDevice.IsEmpty());
        ASSERT_TRUE(m_hDevice->Login());
        m_iUserID = m_hDevice->GetUserID();
    }

    // The capture's mean luminance and mean colour spread (max - min of the channels).
    QImage Capture(const QString& strName) const
    {
        const QString strPath = m_dir.filePath(strName);
        QDR_JPEGPARA param{};
        // A function that returns a value can't use the ASSERT macros, so a failed capture is
        // reported and an image that may be null is returned.
        EXPECT_TRUE(QDR_CaptureJPEGPicture(m_iUserID, 1, &param, strPath.toUtf8().constData()))
            << QDR_GetLastError();
        return QImage(strPath);
    }
    static double MeanLuminance(const QImage& image)
    {
        double dSum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dSum += qGray(image.pixel(x, y));
        // An image without pixels gives 0.0 / 0, which is NaN, and the comparisons in the test
        // then fail as they should.
        return dSum / (image.width() * image.height());
    }
    // Grey pixels have equal channels and count 0, while (200, 150, 120) counts 80, so the mean
    // falls as saturation is taken away.
    static double MeanSpread(const QImage& image)
    {
        double dSum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QRgb c = image.pixel(x, y);
                dSum += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            }
        return dSum / (image.width() * image.height());
    }

    // Converts to local time; tm counts years from 1900 and months from 0, hence the two
    // corrections. Seconds() undoes exactly these.
    static QDR_TIME Fields(int64_t iSeconds)
    {
        const time_t t = static_cast<time_t>(iSeconds);
        std::tm tm{};
        localtime_r(&t, &tm);
        return QDR_TIME{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
    static int64_t Seconds(const QDR_TIME& t)
    {
        std::tm tm{};
        tm.tm_year = t.year - 1900;
        tm.tm_mon = t.month - 1;
        tm.tm_mday = t.day;
        tm.tm_hour = t.hour;
        tm.tm_min = t.minute;
        tm.tm_sec = t.second;
        // With -1 mktime() works out itself whether daylight saving applies. A fixed 0 would shift
        // summer times by an hour.
        tm.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&tm));
    }

    // Start and stop are seconds since the epoch, so their difference times a rate in bytes gives
    // the expected size.
    struct File
    {
        int64_t start = 0;
        int64_t stop = 0;
        uint32_t size = 0;
    };
    std::vector<File> Files(int64_t iFrom, int64_t iTo) const
    {
        QDR_FILECOND_V30 cond{};
        cond.channel = 1;
        cond.fileType = 0;
        cond.lockedFilter = 255;
        cond.start = Fields(iFrom);
        cond.stop = Fields(iTo);
        const int32_t iHandle = QDR_FindFile_V30(m_iUserID, &cond);
        EXPECT_GE(iHandle, 0) << QDR_GetLastError();
        std::vector<File> vecFiles;
        QDR_FINDDATA_V30 data{};
        int32_t iStatus = 0;
        // A found file is collected; a busy search moves the simulated clock on by 100 ms and asks
        // again, which also works while the clock is paused. Any other status ends the loop.
        while ((iStatus = QDR_FindNextFile_V30(iHandle, &data)) == QDR_FIND_FOUND || iStatus == QDR_FIND_BUSY)
        {
            if (iStatus == QDR_FIND_FOUND)
                vecFiles.push_back({Seconds(data.start), Seconds(data.stop), data.fileSize});
            else
                QuadrelSim::AdvanceClock(100);
        }
        QDR_FindClose_V30(iHandle);
        return vecFiles;
    }

    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
    int32_t m_iUserID = -1;
    // The directory and the captures in it are removed with the fixture, and its name has spaces
    // so that paths with spaces are covered.
    QTemporaryDir m_dir{QDir::tempPath() + "/vx camera effects XXXXXX"};
};

// Each pair of captures changes one level and holds the others at 6: brightness 3 against 8, then
// saturation 2 against 6. The wide margins, 40 steps of luminance and half the spread, leave room
// for JPEG losses.
TEST_F(CameraWorldEffectsTest, CapturesFollowTheChannelsPictureLevels)
{
    ASSERT_TRUE(QDR_SetVideoEffect(m_iUserID, 1, 3, 6, 6, 6));
    const QImage dark = Capture("dark.jpg");
    ASSERT_TRUE(QDR_SetVideoEffect(m_iUserID, 1, 8, 6, 6, 6));
    const QImage bright = Capture("bright.jpg");
    EXPECT_GT(MeanLuminance(bright), MeanLuminance(dark) + 40);
    ASSERT_TRUE(QDR_SetVideoEffect(m_iUserID, 1, 6, 6, 2, 6));
    const QImage grey = Capture("grey.jpg");
    ASSERT_TRUE(QDR_SetVideoEffect(m_iUserID, 1, 6, 6, 6, 6));
    const QImage plain = Capture("plain.jpg");
    EXPECT_LT(MeanSpread(grey), MeanSpread(plain) / 2);
    // Another channel keeps its own levels.
    uint32_t b = 0, c = 0, s = 0, h = 0;
    ASSERT_TRUE(QDR_GetVideoEffect(m_iUserID, 2, &b, &c, &s, &h));
    EXPECT_EQ(b, 6u);
}

TEST_F(CameraWorldEffectsTest, FilesAfterABitrateWriteAreSizedByIt)
{
    // With the clock paused, the time noted below is exactly the time of the write, so files can
    // be split into before and after.
    QuadrelSim::PauseClock();
    Vexmira::CChannelConfigApp channels;
    Vexmira::tagCfgBlock<116> block;
    ASSERT_EQ(0, channels.GetCompressCfg(m_iUserID, 1, &block));
    const uint32_t n2048 = 23; // the preset code of 2048 kbit/s
    // The block was read from the camera first, so only the four bytes of the bitrate at offset 8
    // change.
    std::memcpy(block.data() + 8, &n2048, sizeof n2048);
    const int64_t iWritten = QuadrelSim::Now() / 1000;
    ASSERT_EQ(0, channels.SetCompressCfg(m_iUserID, 1, &block));
    QuadrelSim::AdvanceClock(4 * 3600 * 1000);
    // The search starts three hours before the write and ends four hours after it, so it can
    // return files of both rates.
    const std::vector<File> vecFiles = Files(iWritten - 3 * 3600, QuadrelSim::Now() / 1000);
    ASSERT_FALSE(vecFiles.empty());
    bool bWholeHour = false;
    for (const File& f : vecFiles)
    {
        SCOPED_TRACE(f.start);
        // 2048 * 1024 / 8 is 262144 bytes a second after the write, against 65536 before it. One
        // rate per file is enough only if no file runs across the write.
        const uint64_t nRate = f.start >= iWritten ? 2048u * 1024u / 8u : 65536u;
        EXPECT_EQ(f.size, (f.stop - f.start) * nRate);
        if (f.start >= iWritten && f.stop - f.start == 3600)
        {
            // 262144 * 3600 is 943718400 bytes, exactly 900 MiB. The flag makes the test fail if
            // no whole hour was found to check.
            EXPECT_EQ(f.size, 900u * 1024u * 1024u);
            bWholeHour = true;
        }
    }
    EXPECT_TRUE(bWholeHour);
    QuadrelSim::ResumeClock();
}

} // namespace
