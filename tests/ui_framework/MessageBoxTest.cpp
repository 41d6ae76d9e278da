/*
 * Opens modal boxes and floating notices and checks their results, sizes, positions and texts. A
 * modal box blocks its caller, so each test first queues an action that runs inside the box's own
 * event loop, reads what it needs and closes the box. Notices do not block; one object per kind is
 * kept and reused, and the Notice fixture deletes it after each test so that none leaks into the
 * next.
 */
#include "Public/CInformationDlg.h"
#include "Public/CPushButton.h"
#include "Public/CWarningDlg.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/TimeLimitTestSupport.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Runs fn on the message box once its exec() has started.
void WhenBoxShows(const std::function<void(CWarningDlg*)>& fn)
{
    // The timer fires once exec() turns the event loop, so this must be called before the box is
    // opened. The lambda holds a copy of fn because the caller's object may be gone by then. fn
    // has to close the box, as the call that opened it returns only after that.
    QTimer::singleShot(0,
                       [fn]
                       {
                           auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
                           ASSERT_NE(pBox, nullptr);
                           fn(pBox);
                       });
}

TEST(MessageBox, ReturnGivesOneEscapeIsIgnored)
{
    struct Row
    {
        const char* pszName;
        bool bQuestion;
        std::function<void(CWarningDlg*)> act;
        int iResult;
    } rows[] = {
        {"info: Escape then Return", false,
         [](CWarningDlg* p)
         {
             // Escape must leave the box open; only the Return after it ends the box, with result
             // 1.
             QTest::keyClick(p, Qt::Key_Escape);
             EXPECT_TRUE(p->isVisible());
             QTest::keyClick(p, Qt::Key_Return);
         },
         1},
        {"info: close button", false, [](CWarningDlg* p) { p->CloseButton()->click(); }, 0},
        {"question: Return", true, [](CWarningDlg* p) { QTest::keyClick(p, Qt::Key_Return); }, 1},
        {"question: OK", true, [](CWarningDlg* p) { p->OkButton()->click(); }, 1},
        {"question: Cancel", true, [](CWarningDlg* p) { p->CancelButton()->click(); }, 0},
        {"question: close button", true, [](CWarningDlg* p) { p->CloseButton()->click(); }, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszName);
        WhenBoxShows(row.act);
        // Blocks until the queued action has closed the box.
        const int iResult =
            row.bQuestion ? ShowQuestionBox("Title", "Delete the device?") : ShowInfoBox("Title", "Saved.");
        EXPECT_EQ(iResult, row.iResult);
    }
}

TEST(MessageBox, SizeFollowsTheTextWithoutWrapping)
{
    QSize shortSize;
    QSize longSize;
    WhenBoxShows(
        [&](CWarningDlg* p)
        {
            // Read while the box is open, as the box is out of the test's reach once ShowInfoBox
            // returns.
            shortSize = p->size();
            p->CloseButton()->click();
        });
    ShowInfoBox("Title", "OK.");
    const QString strLong = QString("The device 192.0.2.10 did not answer; ").repeated(4);
    WhenBoxShows(
        [&](CWarningDlg* p)
        {
            longSize = p->size();
            EXPECT_FALSE(p->findChild<QLabel*>("m_pInfoLabel")->wordWrap());
            p->CloseButton()->click();
        });
    ShowInfoBox("Title", strLong);
    EXPECT_EQ(shortSize, QSize(302, 227));
    // The box is wider than the whole text set on one line, and its height equals the short box's:
    // together they show that the text did not wrap.
    EXPECT_GT(longSize.width(), QFontMetrics(QApplication::font()).horizontalAdvance(strLong));
    EXPECT_EQ(longSize.height(), 227);
}

// A box sits centred on its parent window at the size it shows, a long question's as a short one's.
TEST(MessageBox, ABoxSitsCentredOnItsParentAtItsShownSize)
{
    QWidget parent;
    parent.setGeometry(100, 80, 600, 440);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    for (const char* pszText : {"Reset?", "Are you sure you want to restore factory settings?"})
    {
        SCOPED_TRACE(pszText);
        QRect shown;
        WhenBoxShows(
            [&shown](CWarningDlg* pBox)
            {
                // Taken before the click, while the box still stands where the user would see it.
                shown = pBox->frameGeometry();
                pBox->CancelButton()->click();
            });
        ShowQuestionBox("Reset Device", pszText, &parent);
        // The rectangle stays empty if the queued action never ran, and the distance below would
        // then mean nothing.
        ASSERT_FALSE(shown.isEmpty());
        // Centring halves sizes that may be odd, so a pixel of rounding in each direction is
        // allowed.
        EXPECT_LE((shown.center() - parent.frameGeometry().center()).manhattanLength(), 2)
            << "box at " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    }
}

// Messages can quote names from outside, so tags in them must appear as plain characters and come
// back from GetText unchanged.
TEST(MessageBox, MarkupInTheMessageIsShownAsText)
{
    CWarningDlg box;
    box.SetText("<img src='/etc/passwd'>cam<b>1</b>");
    auto* pLabel = box.findChild<QLabel*>("m_pInfoLabel");
    EXPECT_EQ(pLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.GetText(), "<img src='/etc/passwd'>cam<b>1</b>");
}

class Notice : public ::testing::Test
{
protected:
    // A hidden notice lives on for the next request, so it is deleted here; deleting null does
    // nothing when a test made none. The mouse goes to the corner because a notice stays open
    // while the pointer rests on it.
    void TearDown() override
    {
        delete CInformationDlg::Current();
        delete CSnapshotInfoWnd::Current();
        QCursor::setPos(0, 0);
    }
};

TEST_F(Notice, SecondRequestReplacesTheTextOfTheSameNotice)
{
    CInformationDlg::ShowInformation("first", nullptr, false);
    CInformationDlg* pFirst = CInformationDlg::Current();
    ASSERT_NE(pFirst, nullptr);
    CInformationDlg::ShowInformation("second", nullptr, false);
    // The same object must serve both requests, so notices never pile up on the screen.
    EXPECT_EQ(CInformationDlg::Current(), pFirst);
    EXPECT_EQ(pFirst->ShownText(), "second");
    EXPECT_TRUE(pFirst->IsTimerActive());
    EXPECT_TRUE(pFirst->isVisible());
}

TEST_F(Notice, SitsAtTheLowerRightOfTheAvailableArea)
{
    CInformationDlg::ShowInformation("text", nullptr, false);
    CInformationDlg* p = CInformationDlg::Current();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is left + width - 1. On an area of 1920 x 1080 starting at 0,0 it is 1919, so
    // a notice of 200 x 150 sits at 1719,929.
    EXPECT_EQ(p->pos(), QPoint(area.right() - p->width(), area.bottom() - p->height()));
    EXPECT_EQ(p->size(), QSize(200, 150));
}

TEST_F(Notice, StaysWhileTheMouseRestsOnItAndHidesAfterwards)
{
    CInformationDlg::ShowInformation("text", nullptr, false);
    CInformationDlg* p = CInformationDlg::Current();
    QCursor::setPos(p->frameGeometry().center());
    // Called directly, so the test need not wait for the timer. With the pointer on the notice, it
    // must stay visible and keep the timer running for another try.
    p->OnClose();
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->IsTimerActive());
    QCursor::setPos(0, 0);
    p->OnClose();
    EXPECT_FALSE(p->isVisible());
    // Kept for the next request.
    EXPECT_EQ(CInformationDlg::Current(), p);
}

TEST_F(Notice, HidesAfterThreeSecondsOnItsOwn)
{
    CInformationDlg::ShowInformation("text", nullptr, false);
    CInformationDlg* p = CInformationDlg::Current();
    // Leaves 1.5 seconds beyond the three, before TimeLimit adjusts the value.
    EXPECT_TRUE(QTest::qWaitFor([p] { return !p->isVisible(); }, TimeLimit(4500)));
}

TEST_F(Notice, TextsQuotingNamesAreNeverMarkup)
{
    // Without link mode the text is shown as it is. In link mode the notice links to the folder of
    // the file, cut at the last slash; a name without a folder still has to appear in the markup.
    // The tags in the second row belong to the file name and must be shown literally.
    struct Row
    {
        const char* pszText;
        bool bLinkMode;
        const char* pszHrefPart;
    } rows[] = {
        {"<img src='/etc/passwd'> camera 1", false, nullptr},
        {"/home/op/captures/<b>cam</b>.jpg", true, "file:///home/op/captures"},
        {"nofolder.jpg", true, "nofolder.jpg"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszText);
        CInformationDlg::ShowInformation(row.pszText, nullptr, row.bLinkMode);
        CInformationDlg* p = CInformationDlg::Current();
        EXPECT_EQ(p->ShownText(), row.pszText);
        // ShownText alone would not prove this: the markup behind it must not hold the tag either.
        EXPECT_FALSE(p->ShownHtml().contains("<img"));
        if (row.pszHrefPart != nullptr)
        {
            EXPECT_TRUE(p->ShownHtml().contains(row.pszHrefPart)) << p->ShownHtml().toStdString();
        }
    }
}

// Records what the notice asks the desktop to open.
class CUrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> m_urls;

public slots:
    // QDesktopServices calls this by its name "Open", so it has to remain a slot with this
    // signature.
    void Open(const QUrl& url) { m_urls << url; }
};

TEST_F(Notice, AnchorOpensOnlyAnExistingLocalFolder)
{
    QTemporaryDir dir;
    CUrlRecorder recorder;
    for (const char* pszScheme : {"file", "http", "https"})
    {
        // Web schemes are caught too, so an address opened by mistake is counted here and does not
        // start a browser.
        QDesktopServices::setUrlHandler(pszScheme, &recorder, "Open");
    }
    CInformationDlg notice;
    // This file exists but is no folder, so clicking it must open nothing.
    QFile file(dir.filePath("run.desktop"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Four clicks follow: an existing folder, a file, a missing path and a web address. Only the
    // first may reach the recorder.
    notice.OnAnchorClicked(QUrl::fromLocalFile(dir.path()));
    notice.OnAnchorClicked(QUrl::fromLocalFile(dir.filePath("run.desktop")));
    notice.OnAnchorClicked(QUrl::fromLocalFile(dir.filePath("missing")));
    notice.OnAnchorClicked(QUrl("http://192.0.2.1/x"));
    for (const char* pszScheme : {"file", "http", "https"})
    {
        // Handlers are registered for the whole process, while the recorder is local. They are
        // removed before the assertion below, which could leave the test early.
        QDesktopServices::unsetUrlHandler(pszScheme);
    }
    ASSERT_EQ(recorder.m_urls.size(), 1);
    EXPECT_EQ(recorder.m_urls.front().toLocalFile(), QDir(dir.path()).absolutePath());
}

TEST_F(Notice, SnapshotOfAMissingFileShowsThePlaceholder)
{
    CSnapshotInfoWnd::ShowSnapshot("/nonexistent/cam1.jpg", nullptr);
    CSnapshotInfoWnd* p = CSnapshotInfoWnd::Current();
    ASSERT_NE(p, nullptr);
    // A picture that cannot be loaded still gives a window with a link to its folder.
    EXPECT_TRUE(p->ShowsPlaceholder());
    EXPECT_TRUE(p->ShownHtml().contains("file:///nonexistent"));
    // Independent of the information notice.
    EXPECT_EQ(CInformationDlg::Current(), nullptr);

    QTemporaryDir dir;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString strPath = dir.filePath("cam1.png");
    ASSERT_TRUE(picture.save(strPath));
    // The second request, with a real picture, reuses the same window and must replace the
    // placeholder.
    CSnapshotInfoWnd::ShowSnapshot(strPath, nullptr);
    EXPECT_EQ(CSnapshotInfoWnd::Current(), p);
    EXPECT_FALSE(p->ShowsPlaceholder());
}

} // namespace

#include "MessageBoxTest.moc"
