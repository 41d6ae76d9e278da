/*
 * Keeps the list of gallery shots and gives the pages their tools for taking them. Registrars fill
 * the list before main runs, and main then calls each shot. The waiting and grabbing helpers all
 * rest on Settle, which runs a nested event loop, so timers and slots can fire inside them.
 */
#include "Gallery.h"

#include "FitAudit/CFitAudit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

// A static inside the function is built on first use, so registrars in other files can add to it
// whatever the order of static initialisation.
std::vector<GalleryShot>& GalleryShots()
{
    static std::vector<GalleryShot> s_shots;
    return s_shots;
}

// Waits in an event loop: a loop of processEvents spins a core for the whole time, which a small machine
// running other tests beside the gallery cannot spare.
void Settle(int iMs)
{
    QEventLoop loop;
    QTimer::singleShot(iMs, &loop, &QEventLoop::quit);
    loop.exec();
}

bool GalleryWaitFor(const std::function<bool()>& done, int iMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < iMs)
    {
        Settle(50);
    }
    // Asked once more, so a condition that came true during the last 50 ms step still counts.
    return done();
}

QImage GrabWithPopups(QWidget* pHost, const QList<QWidget*>& popups)
{
    if (!pHost->isVisible())
    {
        pHost->show();
    }
    Settle();
    // The audit looks while host and pop-ups are still on screen; it is active only in a fit run.
    if (CFitAudit* pAudit = CFitAudit::Active())
        pAudit->InspectWindows();
    const QPoint origin = pHost->mapToGlobal(QPoint(0, 0));
    QRect bounds(QPoint(0, 0), pHost->size());
    for (QWidget* pPopup : popups)
    {
        if (pPopup != nullptr && pPopup->isVisible())
        {
            // Bounds are in host coordinates and may go negative. A pop-up 30 pixels above the
            // host gives a top of -30, so the canvas grows by 30 and the host is drawn at y = 30.
            bounds |= QRect(pPopup->mapToGlobal(QPoint(0, 0)) - origin, pPopup->size());
        }
    }
    QImage canvas(bounds.size(), QImage::Format_ARGB32);
    canvas.fill(QColor(90, 96, 106));
    QPainter painter(&canvas);
    painter.drawPixmap(-bounds.topLeft(), pHost->grab());
    for (QWidget* pPopup : popups)
    {
        if (pPopup != nullptr && pPopup->isVisible())
        {
            painter.drawPixmap(pPopup->mapToGlobal(QPoint(0, 0)) - origin - bounds.topLeft(), pPopup->grab());
        }
    }
    return canvas;
}

QString DemoPicturePath()
{
    // Drawn once per run; later calls return the same path.
    static const QString s_strPath = []
    {
        const QString strDir = QDir::tempPath() + "/vx-gallery";
        QDir().mkpath(strDir);
        // A parking-lot scene of plain shapes, as a camera would have taken it.
        QImage img(640, 360, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, 180);
        sky.setColorAt(0, QColor(120, 160, 210));
        sky.setColorAt(1, QColor(200, 215, 230));
        p.fillRect(0, 0, 640, 180, sky);
        p.fillRect(0, 180, 640, 180, QColor(70, 74, 80));
        p.setPen(QPen(Qt::white, 4));
        for (int x = 40; x < 640; x += 120)
        {
            p.drawLine(x, 250, x + 60, 350);
        }
        p.fillRect(90, 270, 110, 50, QColor(180, 40, 40));
        p.fillRect(330, 260, 120, 55, QColor(40, 90, 170));
        p.setPen(Qt::white);
        p.drawText(10, 20, "CAM 01  2026-12-13 18:00:00");
        p.end();
        const QString strFile = strDir + "/Camera01_20261213180000.png";
        img.save(strFile);
        return strFile;
    }();
    return s_strPath;
}
