// The live-view benchmark photographs the page in five split modes: every shown tile plays its
// camera's clip, and the first camera's frame count moves on from shot to shot.
#include "live/PictureBarcode.h"
#include "support/TimeLimitTestSupport.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vxstream/TestPattern.h>

namespace
{

struct Tile
{
    QRect rect;
    int iVariant = -1;
};

std::vector<Tile> ReadTiles(const QString& strPath)
{
    std::vector<Tile> tiles;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return tiles;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 5)
            tiles.push_back(
                {QRect(fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[3].toInt()),
                 fields[4].toInt()});
    }
    return tiles;
}

// The variant whose colour fills the patch near the picture's top left corner.
int VariantOf(const QImage& picture)
{
    const QColor c = picture.pixelColor(picture.width() * 20 / 352, picture.height() * 20 / 288);
    return vxs::NearestVariant(
        {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())});
}

TEST(LiveViewShots, EveryTilePlaysItsCameraInEachMode)
{
    QTemporaryDir dir(QDir::tempPath() + "/live shots XXXXXX");
    ASSERT_TRUE(dir.isValid());
    QProcess bench;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM",
                       "offscreen:configfile=" VX_SOURCE_DIR "/tests/fixtures/screens/one-1080.json");
    bench.setProcessEnvironment(environment);
    bench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bench.start(VX_BINARY_DIR "/bin/vx_liveview_bench",
                {"--shots", dir.filePath("shots"), "--modes", "1,2,4,8,17"});
    ASSERT_TRUE(bench.waitForFinished(TimeLimit(180000)));
    ASSERT_EQ(bench.exitCode(), 0) << bench.readAllStandardOutput().toStdString();

    struct Case
    {
        const char* pszName;
        size_t uTiles;
    };
    const Case cases[] = {
        {"live-1x1", 1}, {"live-2x2", 4}, {"live-3x3", 9}, {"live-4x4", 16}, {"live-8x8", 64}};
    std::vector<int> vecFirstFrames;
    for (const Case& c : cases)
    {
        const QString strBase = dir.filePath(QStringLiteral("shots/") + c.pszName);
        const QImage shot(strBase + ".png");
        ASSERT_FALSE(shot.isNull()) << c.pszName;
        const std::vector<Tile> tiles = ReadTiles(strBase + ".tiles");
        ASSERT_EQ(tiles.size(), c.uTiles) << c.pszName;
        for (size_t i = 0; i < tiles.size(); ++i)
        {
            // Cameras 1, 2, 3 ... in the windows in order, each channel n showing variant (n - 1) mod 4.
            EXPECT_EQ(tiles[i].iVariant, static_cast<int>(i % 4)) << c.pszName << " tile " << i;
            EXPECT_EQ(VariantOf(shot.copy(tiles[i].rect)), tiles[i].iVariant) << c.pszName << " tile " << i;
        }
        // The barcode is read at the picture's own size.
        const QImage first =
            shot.copy(tiles[0].rect).scaled(352, 288, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        vecFirstFrames.push_back(ReadPictureBarcode(first));
        EXPECT_GE(vecFirstFrames.back(), 0) << c.pszName;
    }
    // The clip loops after 250 frames (10 s): each shot is a little later, well within one loop.
    for (size_t i = 1; i < vecFirstFrames.size(); ++i)
    {
        const int iStep = (vecFirstFrames[i] - vecFirstFrames[i - 1] + 250) % 250;
        EXPECT_TRUE(iStep > 0 && iStep < 125) << vecFirstFrames[i - 1] << " -> " << vecFirstFrames[i];
    }
}

} // namespace
