// Shows a grid of live tiles fed from the test clips in real time; with --shot, saves a picture of
// the window after the given seconds and quits.
#include "Public/Video/CVideoSurface.h"
#include "vxfeed/CClipFeeder.h"
#include <rendo/Rendo.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace
{

// The draw hook names each tile, painted by the player over the picture.
void DrawTileName(int32_t port, QPainter* painter, void*)
{
    // Bottom right, clear of the patch and the barcode.
    const QRect box(painter->device()->width() - 80, painter->device()->height() - 26, 74, 20);
    // The box ends 6 pixels from the right and bottom edges, 80 - 74 and 26 - 20. The alpha of 150
    // lets the picture show through.
    painter->fillRect(box, QColor(0, 0, 0, 150));
    painter->setPen(Qt::white);
    painter->drawText(box, Qt::AlignCenter, QStringLiteral("Port %1").arg(port));
}

} // namespace

// Tiles and ports are built in the same order, then the feeder starts and the event loop runs
// until the window is closed or the timer fires.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int columns = 4, rows = 4, seconds = 0;
    QString shot;
    const QStringList args = app.arguments();
    // Arguments are read as pairs of name and value. An unknown name is passed over with its
    // value, and a last argument without a partner is not read.
    for (int i = 1; i + 1 < args.size(); i += 2)
    {
        if (args[i] == "--grid")
        {
            // A missing or unreadable part becomes 0, so --grid 4 gives 4 columns and 0 rows and
            // ends in the usage text.
            const QStringList parts = args[i + 1].split('x');
            columns = parts.value(0).toInt();
            rows = parts.value(1).toInt();
        }
        else if (args[i] == "--seconds")
            seconds = args[i + 1].toInt();
        else if (args[i] == "--shot")
            shot = args[i + 1];
    }
    if (columns < 1 || rows < 1 || columns * rows > 64)
    {
        std::fprintf(stderr, "usage: vx_surface_demo [--grid CxR] [--seconds S] [--shot file.png]\n");
        return 2;
    }
    const QString media = QCoreApplication::applicationDirPath() + "/media/";
    CClipFeeder feeder;
    std::string error;
    std::vector<std::string> clips;
    for (const char* v : {"A", "B", "C", "D"})
        clips.push_back((media + v + "_sub.vxs").toStdString());
    if (!feeder.Load(clips, &error))
    {
        std::fprintf(stderr, "vx_surface_demo: %s\n", error.c_str());
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Live tiles"));
    window.setStyleSheet(QStringLiteral("background: #202020;"));
    auto* grid = new QGridLayout(&window);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    std::vector<CVideoSurface*> tiles;
    for (int i = 0; i < columns * rows; ++i)
    {
        // The window is the parent and deletes the tiles, so the vector only borrows them.
        auto* tile = new CVideoSurface(&window);
        tile->setMinimumSize(160, 120);
        // Fills row by row: with 4 columns, tile 5 lands in row 1, column 1.
        grid->addWidget(tile, i / columns, i % columns);
        tiles.push_back(tile);
    }
    // The 8 pays for the outer margins, while the gaps come out of the tiles: 4 columns make 1272
    // pixels, less 8 and three gaps of 4, so 313 for each tile.
    window.resize(columns * 316 + 8, rows * 238 + 8);
    window.show();

    std::vector<int32_t> ports;
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        int32_t port = -1;
        const std::vector<uint8_t>& head = feeder.Head(i % feeder.Clips());
        // The draw hook is set before Vidra_Play, so the name is in place when playing begins.
        if (!Vidra_GetPort(&port) ||
            !Vidra_OpenStream(port, head.data(), static_cast<uint32_t>(head.size()), 2 * 1024 * 1024) ||
            !Vidra_RegisterDrawFun(port, &DrawTileName, nullptr) ||
            !Vidra_Play(port, tiles[i]->WindowHandle()))
        {
            std::fprintf(stderr, "vx_surface_demo: cannot open port %zu\n", i);
            return 2;
        }
        ports.push_back(port);
    }
    // Starts only once all ports are open.
    feeder.Start(ports);

    int result = 0;
    // Without --seconds no timer is set: the window stays until it is closed and --shot saves
    // nothing. The lambda may capture locals by reference because it runs inside app.exec(), while
    // they are alive.
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app,
                           [&]
                           {
                               if (!shot.isEmpty())
                               {
                                   // Creates the target folder first, since save does not.
                                   QDir().mkpath(QFileInfo(shot).absolutePath());
                                   if (!window.grab().save(shot))
                                   {
                                       std::fprintf(stderr, "vx_surface_demo: cannot save %s\n",
                                                    qPrintable(shot));
                                       result = 1;
                                   }
                               }
                               app.quit();
                           });
    const int code = app.exec();
    // The feeder stops before its ports are freed, and the ports are closed before the window and
    // its tiles are destroyed at the end of main.
    feeder.Stop();
    for (int32_t port : ports)
    {
        Vidra_Stop(port);
        Vidra_CloseStream(port);
        Vidra_FreePort(port);
    }
    // A picture that could not be saved takes precedence, as the event loop itself ends with 0
    // after quit.
    return result ? result : code;
}
