// The playback page as the program's driver photographs it under a virtual display: four cameras of
// the playback world searched yesterday and played in step from 10:00, two shots a second apart. Each
// pane shows its own camera's picture, the pictures move on between the shots, the time line has bars
// in its four rows and the calendar marks the recorded days.
#include "live/PictureBarcode.h"
#include "shell_e2e/DriverFolder.h"
#include "support/TimeLimitTestSupport.h"

#include <vxstream/TestPattern.h>

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The size of the recorded main stream: the barcode and the patch are read at it.
const QSize kPicture(704, 576);

class PlaybackShots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        CopyDriverFolder(m_dir.path());
        ASSERT_TRUE(QFile::exists(Path("vx_shell_driver")));
    }

    QString Path(const QString& strName) const { return m_dir.filePath(strName); }

    // Runs the driver to its end and keeps its "demo: NAME X Y W H ..." lines by name.
    bool RunDriver(const QStringList& args)
    {
        const QString strXvfb = QStandardPaths::findExecutable("xvfb-run");
        if (strXvfb.isEmpty())
            return false;
        QProcess driver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        driver.setProcessEnvironment(env);
        driver.setWorkingDirectory(m_dir.path());
        driver.start(strXvfb, QStringList{"-a", "-s", "-screen 0 1280x1024x24", Path("vx_shell_driver")} +
                                  args + QStringList{"--user", "admin", "--password", "Shots-Pass-1"});
        if (!driver.waitForStarted(10000) || !driver.waitForFinished(TimeLimit(120000)))
        {
            driver.kill();
            driver.waitForFinished(5000);
            return false;
        }
        for (const QByteArray& line : driver.readAllStandardOutput().split('\n'))
        {
            const QStringList words = QString::fromUtf8(line).trimmed().split(' ');
            if (words.size() >= 6 && words[0] == "demo:")
            {
                QList<int> numbers;
                for (int i = 2; i < words.size(); ++i)
                    numbers << words[i].toInt();
                m_layout.insert(words[1], numbers);
            }
        }
        return true;
    }

    QRect Place(const QString& strName) const
    {
        const QList<int> n = m_layout.value(strName);
        return n.size() >= 4 ? QRect(n[0], n[1], n[2], n[3]) : QRect();
    }

    // The pane's picture as recorded: its variant (by the patch) and its frame index (by the barcode).
    static std::pair<int, int> ReadPane(const QImage& shot, const QRect& surface)
    {
        const QImage picture =
            shot.copy(surface).scaled(kPicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int r = 0, g = 0, b = 0, n = 0;
        for (int y = vxs::PATCH_Y + 8; y < vxs::PATCH_Y + vxs::PATCH_SIZE - 8; ++y)
            for (int x = vxs::PATCH_X + 8; x < vxs::PATCH_X + vxs::PATCH_SIZE - 8; ++x)
            {
                const QColor c = picture.pixelColor(x, y);
                r += c.red();
                g += c.green();
                b += c.blue();
                ++n;
            }
        const vxs::Rgb mean{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                            static_cast<uint8_t>(b / n)};
        return {vxs::NearestVariant(mean), ReadPictureBarcode(picture)};
    }

    // Bands of pixel lines across the time line that are mostly bars (strongly coloured).
    static int BarBands(const QImage& shot, const QRect& line)
    {
        int iBands = 0;
        bool bInBand = false;
        for (int y = line.top(); y <= line.bottom(); ++y)
        {
            int iColoured = 0;
            for (int x = line.left(); x <= line.right(); ++x)
            {
                const QColor c = shot.pixelColor(x, y);
                const int iMax = std::max({c.red(), c.green(), c.blue()});
                const int iMin = std::min({c.red(), c.green(), c.blue()});
                iColoured += iMax - iMin > 60 ? 1 : 0;
            }
            const bool bBar = iColoured > line.width() / 3;
            iBands += bBar && !bInBand ? 1 : 0;
            bInBand = bBar;
        }
        return iBands;
    }

    // Pixels of the calendar's record-day mark colour.
    static int MarkPixels(const QImage& shot, const QRect& calendar)
    {
        int iCount = 0;
        for (int y = calendar.top(); y <= calendar.bottom(); ++y)
            for (int x = calendar.left(); x <= calendar.right(); ++x)
            {
                const QColor c = shot.pixelColor(x, y);
                iCount +=
                    std::abs(c.red() - 250) + std::abs(c.green() - 90) + std::abs(c.blue() - 55) < 40 ? 1 : 0;
            }
        return iCount;
    }

    QTemporaryDir m_dir{QDir::tempPath() + "/playback shots-XXXXXX"};
    QMap<QString, QList<int>> m_layout;
};

} // namespace

TEST_F(PlaybackShots, FourPanesInStepWithTheirBarsAndTheCalendarMarks)
{
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty())
        GTEST_SKIP() << "no virtual display";
    ASSERT_TRUE(
        RunDriver({"--demo", "--world", VX_SOURCE_DIR "/tests/fixtures/world16.xml", "--page", "playback",
                   "--cameras", "4", "--sync", "--at", "10:00:00", "--shot", Path("driver playback.png"),
                   "--after", QString::number(TimeLimit(10)), "--again", "1"}));
    const QImage first(Path("driver playback.png"));
    const QImage second(Path("driver playback-2.png"));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    for (int i = 0; i < 4; ++i)
    {
        const QRect surface = Place(QStringLiteral("surface%1").arg(i));
        ASSERT_TRUE(surface.isValid()) << i;
        const auto [iVariant, iFrame] = ReadPane(first, surface);
        const auto [iVariantAgain, iFrameAgain] = ReadPane(second, surface);
        EXPECT_EQ(iVariant, i) << "pane " << i << " shows its own camera";
        EXPECT_EQ(iVariantAgain, i) << i;
        // The index wraps at 256 frames: a second later it is ahead by a few dozen. Under the thread
        // checker the program runs several times slower and a second may show no new picture; on a
        // machine the runner calls busy the second shot may come seconds late.
        const int iAhead = (iFrameAgain - iFrame + 256) % 256;
        EXPECT_GE(iFrame, 0) << i;
        if (TimeLimitFactor() == 1)
        {
            EXPECT_TRUE(iAhead > 0 && iAhead < 128) << i << ": " << iFrame << " then " << iFrameAgain;
        }
    }
    const QRect timeline = Place("timeline");
    const QRect calendar = Place("calendar");
    ASSERT_TRUE(timeline.isValid());
    ASSERT_TRUE(calendar.isValid());
    for (const QImage* pShot : {&first, &second})
    {
        EXPECT_GE(BarBands(*pShot, timeline), 4) << "bars in rows 1 to 4";
        // At least three marked days of the week of recordings, each a small triangle.
        EXPECT_GT(MarkPixels(*pShot, calendar), 3 * 15);
    }
}
