// The widget gallery: every drawn state of the widget library, photographed.
//   vx_gallery --shots DIR [--check] [--only PREFIX]
// writes DIR/<page>-<state>.png and the captioned contact sheet DIR/index.png; with --check it fails
// when a shot is empty or of one colour.

#include "Gallery.h"

#include "Public/InstallVexmiraLook.h"
#include "Public/UiMetaTypes.h"
#include "Resources/VxUiResources.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFont>
#include <QPainter>

#include <cstdio>

namespace
{

bool IsOneColour(const QImage& img)
{
    if (img.isNull() || img.width() == 0 || img.height() == 0)
    {
        return true;
    }
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    for (int y = 0; y < argb.height(); ++y)
    {
        for (int x = 0; x < argb.width(); ++x)
        {
            if (argb.pixel(x, y) != first)
            {
                return false;
            }
        }
    }
    return true;
}

QImage ContactSheet(const QList<QPair<QString, QImage>>& shots)
{
    const int iColumns = 4;
    const QSize cell(420, 330);
    const int iCaption = 22;
    const int iRows = (static_cast<int>(shots.size()) + iColumns - 1) / iColumns;
    QImage sheet(iColumns * cell.width(), iRows * (cell.height() + iCaption), QImage::Format_RGB32);
    sheet.fill(QColor(48, 52, 58));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("Liberation Sans", 10);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < shots.size(); ++i)
    {
        const QRect box((i % iColumns) * cell.width(), (i / iColumns) * (cell.height() + iCaption),
                        cell.width(), cell.height() + iCaption);
        const QRect area = box.adjusted(8, 8, -8, -iCaption - 4);
        QImage img = shots[i].second;
        if (img.width() > area.width() || img.height() > area.height())
        {
            img = img.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        const QPoint at(area.x() + (area.width() - img.width()) / 2,
                        area.y() + (area.height() - img.height()) / 2);
        p.drawImage(at, img);
        p.setPen(QColor(235, 238, 242));
        p.drawText(QRect(box.x(), box.bottom() - iCaption - 2, box.width(), iCaption), Qt::AlignCenter,
                   shots[i].first);
    }
    return sheet;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString strDir;
    bool bCheck = false;
    QString strOnly; // a page name: only its shots
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i)
    {
        if (args[i] == "--shots" && i + 1 < args.size())
        {
            strDir = args[++i];
        }
        else if (args[i] == "--check")
        {
            bCheck = true;
        }
        else if (args[i] == "--only" && i + 1 < args.size())
        {
            strOnly = args[++i];
        }
    }
    if (strDir.isEmpty())
    {
        std::fprintf(stderr, "usage: vx_gallery --shots DIR [--check] [--only PAGE]\n");
        return 2;
    }
    VxInitUiResources();
    // The program's default font: Arial's metrics (Liberation Sans here), 9 points.
    QApplication::setFont(QFont("Liberation Sans", 9));
    InstallVexmiraLook(app);
    RegisterUiMetaTypes();
    QDir().mkpath(strDir);

    QList<QPair<QString, QImage>> taken;
    int iFailed = 0;
    for (const GalleryShot& shot : GalleryShots())
    {
        if (!strOnly.isEmpty() && shot.strPage != strOnly)
            continue;
        const QString strName = shot.strPage + "-" + shot.strState;
        const QImage img = shot.shoot();
        if (!img.save(strDir + "/" + strName + ".png"))
        {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(strName));
            ++iFailed;
        }
        if (bCheck && IsOneColour(img))
        {
            std::fprintf(stderr, "%s: empty or one colour\n", qPrintable(strName));
            ++iFailed;
        }
        taken << qMakePair(strName, img);
        // The pointer goes back to the corner, so no shot inherits another's hover.
        QCursor::setPos(0, 0);
        for (QWidget* pWidget : QApplication::topLevelWidgets())
        {
            pWidget->hide();
        }
        Settle(10);
    }
    ContactSheet(taken).save(strDir + "/index.png");
    std::printf("%d shots in %s, %d failed\n", static_cast<int>(taken.size()), qPrintable(strDir), iFailed);
    return iFailed == 0 ? 0 : 1;
}
