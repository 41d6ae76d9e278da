/*
 * Checks how picture files are judged, reduced and decoded for the map. ReadHeader, CheckLoadable
 * and DecodeSize answer at once; Load also fills in the header at once and returns a stamp, while
 * the picture comes later through PictureReady with that same stamp. The fixture makes its files
 * in a temporary folder of its own. Tests that wait for a picture must run the event loop, or the
 * signal would not reach them.
 */
#include "Emap/CEMapPictureLoader.h"
#include "support/TimeLimitTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{

// The helpers return paths, and a function with a result cannot use ASSERT, so a file that could
// not be made is reported by EXPECT and the test goes on.
class EmapPictureLoader : public ::testing::Test
{
protected:
    // With a null format Qt picks the format from the file name's ending.
    QString Draw(const QString& strName, const QSize& size, const char* pszFormat = nullptr)
    {
        const QString strPath = m_dir.filePath(strName);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(strPath, pszFormat));
        return strPath;
    }

    // The names given here may end in .png: the content has to decide, not the ending.
    QString Text(const QString& strName)
    {
        const QString strPath = m_dir.filePath(strName);
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all\n");
        return strPath;
    }

    // A read from this pipe would wait for a writer that never comes, so a loader that opened it
    // would hang the test.
    QString Fifo(const QString& strName)
    {
        const QString strPath = m_dir.filePath(strName);
        EXPECT_EQ(0, ::mkfifo(QFile::encodeName(strPath).constData(), 0600));
        return strPath;
    }

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/emap loader XXXXXX")};
};

// Headers are read at once, without decoding: what the page and the map dialog learn of a file.
TEST_F(EmapPictureLoader, HeadersAreReadOrRefusedWithoutTouchingTheRest)
{
    // The files are made while the table is being built. The folder itself stands for a path that
    // exists but is no regular file, and an empty path counts as missing.
    const struct
    {
        QString strPath;
        CEMapPictureLoader::Status eStatus;
        QSize size;
    } cases[] = {
        {Draw("plan.png", QSize(300, 200)), CEMapPictureLoader::PictureOk, QSize(300, 200)},
        {Draw("yard.jpg", QSize(240, 160)), CEMapPictureLoader::PictureOk, QSize(240, 160)},
        {Draw("old.bmp", QSize(64, 48)), CEMapPictureLoader::PictureOk, QSize(64, 48)},
        {Text("notes.png"), CEMapPictureLoader::NotPicture, QSize()},
        {Fifo("pipe.png"), CEMapPictureLoader::NotRegularFile, QSize()},
        {m_dir.path(), CEMapPictureLoader::NotRegularFile, QSize()},
        {m_dir.filePath("gone.png"), CEMapPictureLoader::FileMissing, QSize()},
        {QString(), CEMapPictureLoader::FileMissing, QSize()},
        // The header says 20001 pixels wide: refused before any decode.
        {Draw("wide.png", QSize(20001, 1)), CEMapPictureLoader::PictureTooLarge, QSize(20001, 1)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.strPath.toStdString());
        const CEMapPictureLoader::Header header = CEMapPictureLoader::ReadHeader(c.strPath);
        EXPECT_EQ(c.eStatus, header.eStatus);
        // A picture refused for its dimensions still reports them; the other refusals leave the
        // size invalid, as QSize() is.
        EXPECT_EQ(c.size, header.size);
        // CheckLoadable has to come to the same verdict as the plain header read in every case.
        const CEMapPictureLoader::Status eCheck =
            CEMapPictureLoader::CheckLoadable(c.strPath, QSize(202, 166));
        EXPECT_EQ(c.eStatus, eCheck);
    }
}

TEST_F(EmapPictureLoader, FilesAbove512MiBAreRefusedUnread)
{
    const QString strPath = m_dir.filePath("huge.png");
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sparse: no space is taken.
    ASSERT_TRUE(file.resize((qint64(512) << 20) + 1));
    file.close();
    // The file is one byte over 512 MiB and holds no picture data. The answer is FileTooLarge and
    // not NotPicture, so the size is judged before the content.
    EXPECT_EQ(CEMapPictureLoader::FileTooLarge, CEMapPictureLoader::ReadHeader(strPath).eStatus);
}

TEST_F(EmapPictureLoader, LargePicturesAreDecodedReducedBelowTheAllocationLimit)
{
    // Sizes in pixels decide: 8000 by 4000 is 32 million and stays whole, 8000 by 6000 is 48
    // million and is halved on both sides. For 20000 by 20000 a half would still be 100 million,
    // so it comes down to a quarter, 25 million. A long side alone does not matter, as 20000 by 1
    // shows, and an empty picture gives an invalid size.
    const struct
    {
        QSize picture;
        QSize decoded;
    } cases[] = {
        {QSize(3000, 2000), QSize(3000, 2000)},
        {QSize(8000, 4000), QSize(8000, 4000)},
        {QSize(8000, 6000), QSize(4000, 3000)},
        {QSize(9000, 8000), QSize(4500, 4000)},
        {QSize(20000, 20000), QSize(5000, 5000)},
        {QSize(20000, 1), QSize(20000, 1)},
        {QSize(0, 10), QSize()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.picture.width());
        const QSize decoded = CEMapPictureLoader::DecodeSize(c.picture);
        EXPECT_EQ(c.decoded, decoded);
        EXPECT_LE(qint64(decoded.width()) * decoded.height(), CEMapPictureLoader::kMaxDecodedPixels);
    }

    // A real one above the limit: the header tells the picture's own size, the decode comes reduced.
    const QString strPath = Draw("big.png", QSize(7000, 5000));
    CEMapPictureLoader loader;
    // Connected before Load so that no delivery can be missed.
    QSignalSpy ready(&loader, &CEMapPictureLoader::PictureReady);
    CEMapPictureLoader::Header header;
    const quint64 uStamp = loader.Load(strPath, QSize(202, 166), header);
    // Known as soon as Load returns, long before the decode ends.
    EXPECT_EQ(QSize(7000, 5000), header.size);
    // A hang guard: the decode of 35 million pixels alone takes seconds, and many more on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&ready] { return ready.size() == 1; }, TimeLimit(60000)));
    ASSERT_EQ(1, ready.size());
    EXPECT_EQ(uStamp, ready[0][0].value<quint64>());
    const QImage picture = ready[0][1].value<QImage>();
    EXPECT_EQ(CEMapPictureLoader::DecodeSize(QSize(7000, 5000)), picture.size());
    // The second image has exactly the size asked for, although 202 by 166 is not the picture's 7
    // to 5 shape.
    EXPECT_EQ(QSize(202, 166), ready[0][2].value<QImage>().size());
}

// Only the last load is delivered: a picture chosen before another never replaces it.
TEST_F(EmapPictureLoader, OnlyTheLastLoadIsDelivered)
{
    // The first picture is much larger than the second, so its decode would likely end later and
    // could replace the newer one if it were delivered.
    const QString strFirst = Draw("first.png", QSize(2000, 1500));
    const QString strSecond = Draw("second.jpg", QSize(40, 30));
    CEMapPictureLoader loader;
    QSignalSpy ready(&loader, &CEMapPictureLoader::PictureReady);
    CEMapPictureLoader::Header header;
    loader.Load(strFirst, QSize(20, 20), header);
    const quint64 uSecond = loader.Load(strSecond, QSize(20, 20), header);
    EXPECT_TRUE(QTest::qWaitFor([&ready] { return !ready.isEmpty(); }, TimeLimit(10000)));
    // Waiting until nothing is pending gives a late first picture the chance to appear before the
    // count is checked.
    EXPECT_TRUE(QTest::qWaitFor([&loader] { return !loader.IsPending(); }, TimeLimit(10000)));
    ASSERT_EQ(1, ready.size());
    EXPECT_EQ(uSecond, ready[0][0].value<quint64>());
    EXPECT_EQ(QSize(40, 30), ready[0][1].value<QImage>().size());

    // A refused file starts nothing and drops what was under way.
    loader.Load(strFirst, QSize(20, 20), header);
    // The missing file cancels the load just started: nothing is pending on return, and the one
    // entry in the spy is still the earlier delivery.
    loader.Load(m_dir.filePath("none.png"), QSize(20, 20), header);
    EXPECT_EQ(CEMapPictureLoader::FileMissing, header.eStatus);
    EXPECT_FALSE(loader.IsPending());
    EXPECT_EQ(1, ready.size());
}

} // namespace
