// The reference for the start-up benchmark: a bare Qt Widgets program that shows one empty window and
// quits once it has painted it, marking the paint as the program marks its own windows.
//
// Usage: vx_bare_window [--size WIDTHxHEIGHT]
#include "Public/StartupMarks.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int iWidth = 400;
    int iHeight = 300;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--size") != 0 || i + 1 >= argc ||
            std::sscanf(argv[++i], "%dx%d", &iWidth, &iHeight) != 2 || iWidth < 1 || iHeight < 1)
        {
            std::fprintf(stderr, "usage: %s [--size WIDTHxHEIGHT]\n", argv[0]);
            return 2;
        }
    }
    QWidget window;
    window.resize(iWidth, iHeight);
    MarkFirstPaint(&window, "window");
    // One more turn of the loop, so the mark is written before the loop ends.
    OnFirstPaint(&window, [] { QTimer::singleShot(0, qApp, &QApplication::quit); });
    window.show();
    return QApplication::exec();
}
