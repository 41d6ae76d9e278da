// The picture player over picture files of its own: wrap-around both ways, refused indexes, a picture
// that cannot be had, and the two sizes.
#include "PlayWnd/CPicturePlayWnd.h"
#include "support/TimeLimitTestSupport.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace
{

// Fixture with five one-colour pictures and a window fed by two callbacks, one that fetches a path
// by index and one that gives the count of five. Tests steer the fetch through m_iBroken and watch
// it through m_iFetches.
class PicturePlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("device pictures")));
        // The colour identifies the picture: index 4, for example, is 4.jpg and magenta.
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
        for (int i = 0; i < 5; ++i)
        {
            QImage image(160, 120, QImage::Format_RGB32);
            image.fill(colours[i]);
            m_files << m_dir.filePath(QString("device pictures/%1.jpg").arg(i));
            ASSERT_TRUE(image.save(m_files.back(), "JPEG"));
        }
        m_wnd.SetPictureSource(
            [this](int iIndex, std::string& strPath)
            {
                ++m_iFetches;
                // The starting value -1 matches no valid index, so fetches succeed until a test
                // names one to break.
                if (iIndex == m_iBroken)
                {
                    return false;
                }
                strPath = m_files.value(iIndex).toStdString();
                return true;
            },
            [] { return 5; });
        m_wnd.show();
    }
    bool Shows(int iIndex)
    {
        return QTest::qWaitFor([&] { return m_wnd.ShownFile() == m_files[iIndex]; }, TimeLimit(5000));
    }

    QTemporaryDir m_dir;
    QStringList m_files;
    // Atomic, so the fetch callback may run on another thread than the test that reads and sets
    // these two.
    std::atomic<int> m_iFetches{0};
    std::atomic<int> m_iBroken{-1};
    // Declared last and so destroyed first, while the files and counters used by its callback
    // still exist.
    CPicturePlayWnd m_wnd;
};

} // namespace

TEST_F(PicturePlayerTest, NextAndPreviousWrapRound)
{
    QSignalSpy next(&m_wnd, &CPicturePlayWnd::SignalNextPicture);
    QSignalSpy before(&m_wnd, &CPicturePlayWnd::SignalBeforePicture);
    // With five pictures the valid indexes are 0 to 4, so these are the nearest values outside on
    // both sides. ShowPicture refuses them; only OnNext and OnBefore wrap.
    EXPECT_FALSE(m_wnd.ShowPicture(5));
    EXPECT_FALSE(m_wnd.ShowPicture(-1));
    ASSERT_TRUE(m_wnd.ShowPicture(4));
    ASSERT_TRUE(Shows(4));
    const QColor shown = m_wnd.PlayLabel()->pixmap().toImage().pixelColor(10, 10);
    // JPEG is lossy, so the channels are held against limits and not against exact values.
    EXPECT_GT(shown.red(), 200) << "magenta";
    EXPECT_GT(shown.blue(), 200) << "magenta";
    EXPECT_LT(shown.green(), 60) << "magenta";

    m_wnd.OnNext();
    EXPECT_TRUE(Shows(0));
    EXPECT_EQ(next.count(), 1);
    m_wnd.OnBefore();
    EXPECT_TRUE(Shows(4));
    EXPECT_EQ(before.count(), 1);

    // A picture that cannot be had leaves the last one and tells the parent nothing; the index moved.
    m_iBroken = 0;
    // Taken before OnNext, so that the wait below can tell the new fetch from the earlier ones.
    const int iFetches = m_iFetches;
    m_wnd.OnNext();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_iFetches > iFetches; }, TimeLimit(5000)));
    // The wait is meant to run out: for 300 ms neither the shown file nor the signal count may
    // change.
    EXPECT_FALSE(
        QTest::qWaitFor([&] { return m_wnd.ShownFile() != m_files[4] || next.count() > 1; }, TimeLimit(300)));
    EXPECT_EQ(m_wnd.ShownFile(), m_files[4]);
    EXPECT_EQ(next.count(), 1);
    // The index has wrapped from 4 to 0 although picture 4 is still on show.
    EXPECT_EQ(m_wnd.CurrentIndex(), 0);
}

TEST_F(PicturePlayerTest, SizesRescaleTheSamePicture)
{
    ASSERT_TRUE(m_wnd.ShowPicture(2));
    ASSERT_TRUE(Shows(2));
    m_wnd.On4CifBtnClicked();
    EXPECT_EQ(m_wnd.size(), QSize(712, 667));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_wnd.PlayLabel()->pixmap().width() >= 704; }, TimeLimit(5000)));
    EXPECT_EQ(m_wnd.ShownFile(), m_files[2]);
    m_wnd.close();
    // Closing brings the small size back, and the same picture is scaled again, down to a width of
    // 352.
    EXPECT_EQ(m_wnd.size(), QSize(360, 359));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_wnd.PlayLabel()->pixmap().width() == 352; }, TimeLimit(5000)));
}
