/*
 * Runs the video widget on a real offscreen window, fed either by a player port or by pictures
 * handed straight to Present. In the port tests the fixture takes a port, the test opens a clip on
 * it and plays it to the token from WindowHandle, and the picture comes back through CurrentImage
 * or a grab of the widget. Pictures arrive while the test waits, so results are polled with
 * qWaitFor, which keeps the event loop running. The last test uses no port: its own thread
 * presents to sixteen tiles while the GUI thread repaints them.
 */
#include "Public/Video/CVideoSurface.h"
#include "MediaTestSupport.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>
#include <vxstream/TestPattern.h>

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QPaintEvent>
#include <QTest>

#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace
{

// Judges a single pixel by the nearest variant colour, so small shifts from conversion and scaling
// do no harm. The point must lie well inside the patch, because scaling blends the colours at its
// edges.
int VariantAt(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return vxs::NearestVariant(
        {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())});
}

class CVideoSurfaceTest : public ::testing::Test
{
protected:
    // A failed assertion here skips the test body, but gtest still runs TearDown.
    void SetUp() override { ASSERT_TRUE(Vidra_GetPort(&m_port)); }
    // The surfaces are locals of the test bodies, so they are destroyed before this runs, while
    // the port may still be playing to their token. The order matters: playing ends first, then
    // the file is closed, then the port goes back.
    void TearDown() override
    {
        Vidra_Stop(m_port);
        Vidra_CloseFile(m_port);
        Vidra_FreePort(m_port);
    }
    int32_t m_port = -1;
};

TEST_F(CVideoSurfaceTest, ShowsThePlayersPictureAtItsOwnSize)
{
    CVideoSurface surface;
    surface.resize(320, 240);
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    EXPECT_EQ(QSize(320, 240), surface.TargetSize());
    EXPECT_TRUE(surface.IsVisible());
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("A_sub.vxs").c_str()));
    ASSERT_TRUE(Vidra_Play(m_port, surface.WindowHandle()));
    // The clip is 352x288, so a picture of 320x240 shows that the player scaled it to the
    // surface's target size.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return surface.CurrentImage().size() == QSize(320, 240); }, TimeLimit(2000)));
    // What the widget paints: the red patch of variant A, scaled from CIF into the widget.
    const QImage painted = surface.grab().toImage();
    ASSERT_EQ(QSize(320, 240), painted.size());
    // A clip point is carried into the widget by the ratio of the sizes: column 176 of 352 would
    // land at 176 * 320 / 352 = 160. Variant 0 is A.
    EXPECT_EQ(0, VariantAt(painted, (vxs::PATCH_X + 16) * 320 / 352, (vxs::PATCH_Y + 16) * 240 / 288));
}

TEST_F(CVideoSurfaceTest, HiddenSurfaceGetsNoPicturesAndResizeFollows)
{
    CVideoSurface surface;
    surface.resize(200, 100);
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("B_sub.vxs").c_str()));
    ASSERT_TRUE(Vidra_Play(m_port, surface.WindowHandle()));
    // The port counts frames as presented although the surface is hidden. Waiting for five of them
    // gives the null check below its meaning: frames were shown, and none of them reached the
    // widget.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            RendoPortCounters c;
            RendoControl_GetCounters(m_port, &c);
            return c.presented >= 5;
        },
        TimeLimit(2000)));
    EXPECT_TRUE(surface.CurrentImage().isNull());
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return surface.CurrentImage().size() == QSize(200, 100); }, TimeLimit(2000)));
    // Play is not called again: the new size has to reach the port that is already running.
    surface.resize(160, 90);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return surface.CurrentImage().size() == QSize(160, 90); }, TimeLimit(2000)));
}

TEST(CVideoSurfaceBands, CaptionAndRecordMarkFollowTheirTextAndTheWidth)
{
    CVideoSurface surface;
    surface.resize(320, 240);
    QImage green(320, 240, QImage::Format_RGB32);
    green.fill(Qt::green);
    // No player and no visible window are needed here, since grab renders the widget by itself.
    surface.Present(green);
    // The dark band's left edge on the foot row, and whether the top right shows the red mark.
    const auto bandLeft = [&]
    {
        // Walks left from three columns inside the right edge for as long as the neighbour is
        // dark. On plain green it stops at once, so 320 - 3 = 317 means no band; a band over the
        // whole row would give 0.
        const QImage shot = surface.grab().toImage();
        const int y = shot.height() - 4;
        int x = shot.width() - 3;
        while (x > 0 && shot.pixelColor(x - 1, y).green() < 200)
            --x;
        return x;
    };
    const auto recordShown = [&]
    {
        // Searches a corner 60 columns wide and 18 rows high. The green picture fails both colour
        // conditions, so a hit has to come from the mark.
        const QImage shot = surface.grab().toImage();
        for (int x = shot.width() - 60; x < shot.width(); ++x)
            for (int y = 2; y < 20; ++y)
                if (shot.pixelColor(x, y).red() > 150 && shot.pixelColor(x, y).green() < 100)
                    return true;
        return false;
    };
    EXPECT_EQ(317, bandLeft());
    surface.SetCaption("Gate");
    const int iShort = bandLeft();
    EXPECT_LT(iShort, 300);
    surface.SetCaption("Gate and the loading yard behind it");
    const int iLong = bandLeft();
    EXPECT_LT(iLong, iShort);
    // Too long for the window: cut to what fits, the band stays inside.
    surface.resize(120, 90);
    surface.Present(green.scaled(120, 90));
    EXPECT_GE(bandLeft(), 2);
    surface.resize(320, 240);
    surface.Present(green);
    // The cut made for the narrow window must not have changed the stored caption: at the old
    // width the band is as long as before.
    EXPECT_EQ(iLong, bandLeft());
    surface.SetCaption(QString());
    EXPECT_EQ(317, bandLeft());
    EXPECT_FALSE(recordShown());
    surface.SetRecordMark(true);
    EXPECT_TRUE(recordShown());
    surface.SetRecordMark(false);
    EXPECT_FALSE(recordShown());
}

TEST_F(CVideoSurfaceTest, DestroyedWhilePlayingLeavesTheTokenStale)
{
    auto surface = std::make_unique<CVideoSurface>();
    surface->resize(160, 120);
    surface->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(surface.get()));
    // Kept in a local because the surface is gone by the time the token is compared.
    void* window = surface->WindowHandle();
    ASSERT_TRUE(Vidra_OpenFile(m_port, MediaPath("C_sub.vxs").c_str()));
    ASSERT_TRUE(Vidra_Play(m_port, window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !surface->CurrentImage().isNull(); }, TimeLimit(2000)));
    surface.reset(); // waits for a present in flight; later ones are dropped
    // Read after the surface is destroyed, so the growth awaited below comes from a port that
    // plays on with a stale token.
    RendoPortCounters before;
    RendoControl_GetCounters(m_port, &before);
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            RendoPortCounters c;
            RendoControl_GetCounters(m_port, &c);
            return c.presented > before.presented + 5;
        },
        TimeLimit(2000)));
    // A new surface never gets the old token.
    CVideoSurface other;
    EXPECT_NE(window, other.WindowHandle());
}

// Records the colour of the picture each surface held when it was last painted.
class CPaintedColours : public QObject
{
public:
    // Qt calls an event filter before the widget handles the event, so this notes the picture held
    // as the paint begins. Returning false lets the paint go ahead. The colour is stored before
    // the count goes up, and a paint without a picture is counted too.
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            if (auto* pSurface = qobject_cast<CVideoSurface*>(pObject))
            {
                const QImage image = pSurface->CurrentImage();
                if (!image.isNull())
                    m_colours[pSurface] = image.pixel(0, 0);
                ++m_iPaints;
            }
        return false;
    }
    // Read from other threads.
    std::atomic<int> m_iPaints{0};
    // Returns 0 for a surface not yet painted with a picture. That cannot be taken for a tile
    // colour, since qRgb sets alpha to 255.
    QRgb Last(CVideoSurface* pSurface) const
    {
        const auto it = m_colours.find(pSurface);
        return it == m_colours.end() ? 0 : it->second;
    }

private:
    // Has no lock: it is written in paint events and read from the wait condition, both on the GUI
    // thread. The player thread reads just the atomic count.
    std::map<CVideoSurface*, QRgb> m_colours;
};

// Guards against a lost repaint. If a picture that arrives during a paint did not lead to another
// paint, its tile would stay on an older one, and after the last round no later picture would come
// to hide that.
TEST(CVideoSurfaceTicks, EveryTileEndsOnItsLastPictureWhilePresentsRaceTheRepaints)
{
    QWidget window;
    auto* pGrid = new QGridLayout(&window);
    std::vector<CVideoSurface*> surfaces;
    for (int i = 0; i < 16; ++i)
    {
        surfaces.push_back(new CVideoSurface(&window));
        pGrid->addWidget(surfaces.back(), i / 4, i % 4);
    }
    window.resize(320, 240);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CPaintedColours painted;
    for (CVideoSurface* pSurface : surfaces)
        pSurface->installEventFilter(&painted);

    // Rounds of pictures for every tile from a player-like thread, at uneven gaps around the repaint tick:
    // after a round it goes on at once, or once one or two tiles have been painted since.
    constexpr int ROUNDS = 40;
    // Differs for each round and tile, so an outdated or misplaced picture is recognised. The
    // parts stay within 0 to 255: round 40 on tile 15 gives 240, 225 and 120.
    const auto colour = [](int round, size_t tile)
    { return qRgb(round * 6, static_cast<int>(tile) * 15, 200 - round * 2); };
    std::thread player(
        [&]
        {
            // The fixed seed repeats the same choice of gaps in each run, though thread timing
            // still varies.
            std::mt19937 random(7);
            for (int round = 1; round <= ROUNDS; ++round)
            {
                for (size_t tile = 0; tile < surfaces.size(); ++tile)
                {
                    QImage image(16, 16, QImage::Format_RGB32);
                    image.fill(colour(round, tile));
                    surfaces[tile]->Present(image);
                }
                const int iPaints = painted.m_iPaints + static_cast<int>(random() % 3);
                // The limit lets the thread go on when no paint comes, so the join at the end
                // cannot hang on a missing one.
                PollUntil([&] { return painted.m_iPaints >= iPaints; }, std::chrono::seconds(2),
                          std::chrono::milliseconds(1));
            }
        });
    // Waiting here also runs the event loop that delivers the paints the player thread is
    // counting.
    const bool bShown = QTest::qWaitFor(
        [&]
        {
            for (size_t tile = 0; tile < surfaces.size(); ++tile)
                if (painted.Last(surfaces[tile]) != colour(ROUNDS, tile))
                    return false;
            return true;
        },
        TimeLimit(20000));
    // Joined before the result is checked and before the window and its tiles go out of scope,
    // since the thread uses both the tiles and the filter.
    player.join();
    EXPECT_TRUE(bShown);
}

} // namespace
