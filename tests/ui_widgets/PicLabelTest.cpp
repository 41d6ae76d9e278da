/*
 * Checks the single thumbnail label and, at the end, the plain label's double click. A thumbnail
 * holds a number, a path and a picture decoded to its own drawing area, so the tests fix the size
 * before they set a picture. They compare pixels and not only states, using files written to a
 * temporary folder and the program's own images. Busy animation, selection frame and mouse signals
 * are tested apart from the picture, each on a label of its own.
 */
#include "Public/CLabel.h"
#include "Public/CPicLabel.h"
#include "Public/UiUtilities.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "WidgetTestSupport.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// The suffix of the name picks the file format. PNG loses nothing, so the colour can be compared
// exactly after reading it back.
QString WritePicture(const QString& strDir, const QString& strName, const QSize& size, const QColor& colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    const QString strPath = strDir + "/" + strName;
    EXPECT_TRUE(img.save(strPath));
    return strPath;
}

// Counts the paints a widget gets.
struct PaintCounter : QObject
{
    int iPaints = 0;
    bool eventFilter(QObject* /*pObject*/, QEvent* pEvent) override
    {
        iPaints += pEvent->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the widget, so counting does not suppress the paint.
        return false;
    }
};

TEST(PicLabel, SetPictureCases)
{
    QTemporaryDir dir;
    const QString strGood = WritePicture(dir.path(), "cam.png", QSize(1600, 1200), Qt::red);
    const QString strBackslashed = QString(strGood).replace('/', '\\');
    // This file exists but cannot be decoded, which the label treats differently from a missing
    // one: it takes the path and ends up with no picture.
    const QString strBroken = dir.path() + "/broken.png";
    {
        QFile file(strBroken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    const QImage defaultImage = GetCachedPixmap(":/images/Import/importStream.png").toImage();
    // Two null images compare as equal, so without this check a default image that fails to load
    // would let the first row pass.
    ASSERT_FALSE(defaultImage.isNull());

    enum class Expect
    {
        Default,
        Red,
        Empty
    };
    struct Row
    {
        const char* name;
        QString strPath;
        QString strStoredPath;
        Expect expect;
    };
    const Row rows[] = {
        {"missing file: only the number changes", dir.path() + "/none.png", "", Expect::Default},
        {"picture", strGood, strGood, Expect::Red},
        {"backslashes are kept, the file is read with slashes", strBackslashed, strBackslashed, Expect::Red},
        {"no readable picture", strBroken, strBroken, Expect::Empty},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new label for each row, because a missing file leaves the earlier picture and path in
        // place.
        CPicLabel label;
        label.setFixedSize(100, 79);
        label.SetPicture(7, row.strPath);
        EXPECT_EQ(label.GetLsh(), 7u);
        EXPECT_EQ(label.GetPath(), row.strStoredPath);
        switch (row.expect)
        {
        case Expect::Default:
            EXPECT_EQ(label.Picture().toImage(), defaultImage);
            break;
        case Expect::Red:
            // Decoded at the drawn size, never as the whole picture.
            EXPECT_EQ(label.Picture().size(), QSize(96, 75));
            EXPECT_EQ(label.Picture().toImage().pixelColor(40, 40), QColor(Qt::red));
            break;
        case Expect::Empty:
            EXPECT_TRUE(label.Picture().isNull());
            break;
        }
    }

    // A missing file keeps the picture shown and the path held.
    CPicLabel label;
    label.setFixedSize(100, 79);
    label.SetPicture(1, strGood);
    const QImage red = label.Picture().toImage();
    // The number moves on to 2 although picture and path still belong to the first call.
    label.SetPicture(2, dir.path() + "/gone.png");
    EXPECT_EQ(label.GetLsh(), 2u);
    EXPECT_EQ(label.GetPath(), strGood);
    EXPECT_EQ(label.Picture().toImage(), red);
}

TEST(PicLabel, BusyFramesCountDownAndStopKeepsTheLastOne)
{
    struct Row
    {
        int iStep;
        int iFrame;
    };
    // The frame is 8 minus the remainder of the step divided by 8: step 1 gives 7, step 7 gives 1,
    // and step 8 has remainder 0 and starts over at 8. Step 9 gives 7 again.
    const Row rows[] = {{1, 7}, {2, 6}, {7, 1}, {8, 8}, {9, 7}, {16, 8}};
    CPicLabel label;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iStep);
        label.SetAnimation(row.iStep);
        EXPECT_TRUE(label.IsBusy());
        EXPECT_EQ(label.BusyFrame().toImage(),
                  GetCachedPixmap(QString(":/images/Import/Animation%1.png").arg(row.iFrame)).toImage());
    }
    label.SetAnimation(3);
    const QImage last = label.BusyFrame().toImage();
    // Step 0 means stop and is no frame of its own; by the count above it would have been 8.
    label.SetAnimation(0);
    EXPECT_FALSE(label.IsBusy());
    EXPECT_EQ(label.BusyFrame().toImage(), last);
}

TEST(PicLabel, SelectionRepaintsOnlyOnChange)
{
    CPicLabel label;
    label.resize(100, 80);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    DeliverQueuedEvents(); // the first paints are over
    PaintCounter counter;
    // Installed only after the first paints have been delivered, as they would be counted
    // otherwise.
    label.installEventFilter(&counter);
    // The label is already unselected, so this changes nothing and no paint may follow within the
    // 30 milliseconds.
    label.SetSelected(false);
    EXPECT_TRUE(StaysFalseFor([&] { return counter.iPaints != 0; }, 30));
    label.SetSelected(true);
    EXPECT_TRUE(label.IsSelected());
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.iPaints > 0; }, TimeLimit(1000)));
    // The yellow frame runs along the edge.
    const QImage img = label.grab().toImage();
    // Column 0 at half the height of 80 lies on the left edge, away from the corners.
    EXPECT_EQ(img.pixelColor(0, 40), QColor(255, 255, 0));
}

TEST(PicLabel, ClicksAndDoubleClicksAreReported)
{
    CPicLabel label;
    label.resize(100, 80);
    // Only the number matters here: the double click has to report this 9.
    label.SetPicture(9, QString());
    QSignalSpy clicked(&label, &CPicLabel::SignalPicLabelClicked);
    QSignalSpy doubled(&label, &CPicLabel::SignalDoubleClicked);
    SendMouse(&label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    SendMouse(&label, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // QWidget's own double-click handling counts as a second press.
    EXPECT_EQ(clicked.count(), 2);
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).toUInt(), 9u);

    CLabel logo;
    QSignalSpy logoDoubled(&logo, &CLabel::SignalDoubleClicked);
    SendMouse(&logo, QEvent::MouseButtonDblClick, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(logoDoubled.count(), 1);
}

} // namespace
