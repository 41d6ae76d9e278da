/*
 * Checks how the snapshot viewer shows pictures given by path or by drag and drop, and that each
 * picture shown is logged. The tests paint their own image files into a temporary folder, hand
 * them to the dialog and then compare the label's pixmap size and the number of matching operation
 * rows. Log rows are queued first, so they are written out before they are counted. Drag events
 * are built by hand and sent straight to the dialog, without a real mouse.
 */
#include "Public/SnapShotDialog.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/CPathComboBox.h"
#include "infomgr/InfoMgrTestFixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

class SnapShotViewer : public CInfoMgrFixture
{
protected:
    void TearDown() override
    {
        // The log queue is emptied while the base fixture's world still stands.
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        CInfoMgrFixture::TearDown();
    }

    QString Picture(const char* pszName, QSize size)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        const QString strPath = m_dir.filePath(pszName);
        // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
        // macros. The format follows from the file name's suffix.
        EXPECT_TRUE(img.save(strPath));
        return strPath;
    }

    // Counts only rows with the exact text and no device, group or camera. The number is the
    // running total of the test, not the views since the last call.
    static int64_t LoggedViews()
    {
        CSingleton<CLocalLogMgr>::GetInstance()->Release();
        return QueryValue("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = 900 AND DeviceLSH = -1 AND "
                          "GroupLSH = -1 AND StreamLSH = -1 AND Content = 'Preview Snapshot File';");
    }

    static void Drop(SnapShotDialog& dialog, const QList<QUrl>& urls, bool* pAccepted = nullptr)
    {
        QMimeData mime;
        mime.setUrls(urls);
        // sendEvent delivers at once, so the events may point to MIME data on the stack. The enter
        // event goes first, as in a real drag, and its answer is read before the drop.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&dialog, &enter);
        if (pAccepted != nullptr)
        {
            *pAccepted = enter.isAccepted();
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&dialog, &drop);
    }

    QTemporaryDir m_dir;
};

TEST_F(SnapShotViewer, AFolderShowsNothingAndLogsNothing)
{
    SnapShotDialog dialog;
    dialog.show();
    dialog.SetFilePath(m_dir.path());
    EXPECT_TRUE(dialog.ImageLabel()->pixmap().isNull());
    EXPECT_EQ(LoggedViews(), 0);
}

TEST_F(SnapShotViewer, SmallPicturesKeepTheirSizeLargeOnesAreSqueezed)
{
    SnapShotDialog dialog;
    dialog.show();
    // Measured after show() and before a picture is set, as the reference for the squeezed width.
    const QSize label = dialog.ImageLabel()->size();
    dialog.SetFilePath(Picture("small.png", QSize(40, 30)));
    EXPECT_EQ(dialog.ImageLabel()->pixmap().size(), QSize(40, 30));
    dialog.SetFilePath(Picture("large.png", QSize(4000, 100)));
    // Only the width is reduced: 4000 x 100 becomes label width x 100, so the proportions are not
    // kept.
    EXPECT_EQ(dialog.ImageLabel()->pixmap().size(), QSize(label.width(), 100));
    EXPECT_EQ(LoggedViews(), 2);
}

TEST_F(SnapShotViewer, DroppingThreeFilesShowsTheThirdAndLogsThree)
{
    // Created on the heap because closing the dialog deletes it; the guard turns null when that
    // happens.
    auto* pDialog = new SnapShotDialog;
    QPointer<SnapShotDialog> guard(pDialog);
    pDialog->show();
    // Each picture has its own size, so 30 x 30 on the label can only be the third.
    const QList<QUrl> urls{QUrl::fromLocalFile(Picture("a.png", QSize(10, 10))),
                           QUrl::fromLocalFile(Picture("b.png", QSize(20, 20))),
                           QUrl::fromLocalFile(Picture("c.png", QSize(30, 30)))};
    bool bAccepted = false;
    Drop(*pDialog, urls, &bAccepted);
    EXPECT_TRUE(bAccepted);
    EXPECT_EQ(pDialog->PathBox()->currentText(), urls.back().toLocalFile());
    EXPECT_EQ(pDialog->ImageLabel()->pixmap().size(), QSize(30, 30));
    EXPECT_EQ(LoggedViews(), 3);
    pDialog->close();
    // Deferred deletion normally waits for the event loop, which does not run here, so it is
    // forced.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(SnapShotViewer, DragWithoutALocalFileIsRefused)
{
    SnapShotDialog dialog;
    QMimeData mime;
    mime.setText("not a file");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    // Starts as refused, so the check below would fail only if the dialog accepted the drag.
    enter.setAccepted(false);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

} // namespace
