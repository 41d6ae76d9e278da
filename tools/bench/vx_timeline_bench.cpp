// The multi-row time line under a drag: the real 1280 x 126 slider with rows of recordings inside the
// shown day, dragged and zoomed, each frame timed from the mouse event to the finished back buffer. The
// same run fills the same rectangles with a bare QPainter loop, one call a rectangle, in the same window.
//
// vx_timeline_bench [--rows N] [--segments N] [--frames N]
// prints: render_p50_ms render_p99_ms ratio_to_bare handover_ms
#include "BenchSupport.h"

#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTimeRectSeries.h"
#include "Resources/VxUiResources.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{

int ArgValue(int argc, char* argv[], const char* pszName, int iDefault)
{
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], pszName) == 0)
        {
            return std::atoi(argv[i + 1]);
        }
    }
    return iDefault;
}

double Percentile(std::vector<double> values, double dShare)
{
    if (values.empty())
    {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(dShare * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Recordings of one row: back to back through the day with short gaps, types and colours mixed, one
// brush a colour as the record search shares them.
QList<CDateTimePair> RowSegments(qint64 i64DayStart, int iSegments, QRandomGenerator& random)
{
    static const QList<QBrush> brushes{QBrush(QColor(113, 160, 250)), QBrush(QColor(230, 80, 60)),
                                       QBrush(QColor(60, 200, 90)), QBrush(QColor(240, 200, 40))};
    QList<CDateTimePair> items;
    items.reserve(iSegments);
    const double dSlot = 86400.0 / iSegments;
    for (int i = 0; i < iSegments; ++i)
    {
        const qint64 i64Begin = i64DayStart + static_cast<qint64>(i * dSlot);
        const qint64 i64Length = 1 + random.bounded(std::max(1, static_cast<int>(dSlot)));
        CDateTimePair item = CDateTimePair::FromSecs(i64Begin, i64Begin + i64Length);
        const int iType = random.bounded(4);
        item.SetRoleData(TIMELINE_ROLE_RECORD_TYPE, iType);
        item.SetRoleData(TIMELINE_ROLE_BRUSH, brushes.at(iType));
        items.append(item);
    }
    return items;
}

// The literal loop over the slider's rows in its present window.
void BareFrame(CMultiTimeSlider& slider, QPixmap& buffer)
{
    QPainter painter(&buffer);
    painter.fillRect(buffer.rect(), QColor(31, 29, 30));
    const CChartAxis& axis = slider.View()->TimeAxis();
    double dMin = 0;
    double dMax = 0;
    axis.GetRange(dMin, dMax);
    for (int r = 0; r < CMultiTimeSlider::RecordRows; ++r)
    {
        const CTimeRectSeries* pRow = slider.Row(r);
        for (const auto& [type, rects] : pRow->Table())
        {
            for (const CTimeRectSeries::TimeRect& rect : rects)
            {
                const double s = rect.start.x();
                const double e = rect.end.x();
                if (!CChartSeries::IsVisible(s, e, dMin, dMax))
                {
                    continue;
                }
                int x1 = 0;
                int iWidth = 0;
                pRow->Columns(s, e, dMin, dMax, x1, iWidth);
                const int iTop = pRow->MapY(rect.start.y());
                painter.fillRect(QRect(x1, iTop, iWidth, rect.end.y() - rect.start.y()), rect.brush);
            }
        }
    }
}

// This thread's processor time: on a shared machine the wall time of a frame also holds the waits for a core.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

void SendMove(QWidget* pWidget, int x)
{
    const QPointF pt(x, 70);
    QMouseEvent event(QEvent::MouseMove, pt, pWidget->mapToGlobal(pt), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // As the program does at start: the zone named once, not read again at every local conversion.
    if (std::getenv("TZ") == nullptr)
    {
        ::setenv("TZ", ":/etc/localtime", 0);
        ::tzset();
    }
    const int iRows = std::clamp(ArgValue(argc, argv, "--rows", 16), 1, CMultiTimeSlider::RecordRows);
    const int iSegments = std::max(1, ArgValue(argc, argv, "--segments", 10000));
    const int iFrames = std::max(1, ArgValue(argc, argv, "--frames", 600));
    QApplication app(argc, argv);
    VxInitUiResources();

    CMultiTimeSlider slider;
    slider.resize(1280, 126);
    slider.SetRowCount(iRows);
    slider.show();
    QApplication::processEvents();
    const QDate day = QDate::currentDate();
    slider.SetDate(day);
    QRandomGenerator random(46);
    QMap<int, QList<CDateTimePair>> rows;
    for (int r = 0; r < iRows; ++r)
    {
        rows.insert(r, RowSegments(day.startOfDay().toSecsSinceEpoch(), iSegments, random));
    }
    const auto handoverStart = VxBench::Clock::now();
    slider.SetAllRowSegments(rows);
    const double dHandover = VxBench::MillisecondsSince(handoverStart);
    CMultiChartView* pView = slider.View();
    QCoreApplication::sendPostedEvents(pView, 0);

    // The drag: pressed in the middle, swept across the plot and back; every thirtieth frame a wheel turn.
    slider.View()->setAttribute(Qt::WA_UnderMouse);
    const QPointF press(640, 70);
    QMouseEvent pressEvent(QEvent::MouseButtonPress, press, slider.mapToGlobal(press), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &pressEvent);
    QPixmap bare(pView->size());
    std::vector<double> render;
    std::vector<double> renderCpu;
    std::vector<double> bareTimes;
    int iWheels = 0;
    for (int i = 0; i < iFrames; ++i)
    {
        const double dCpuStart = ThreadCpuMs();
        auto start = VxBench::Clock::now();
        if (i % 30 == 29 && iWheels < 20)
        {
            const QPointF pt(640, 70);
            QWheelEvent wheel(pt, slider.mapToGlobal(pt), QPoint(),
                              QPoint(0, (iWheels / 4) % 2 == 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&slider, &wheel);
            ++iWheels;
        }
        else
        {
            const int iPhase = i % 200;
            SendMove(&slider, 140 + (iPhase < 100 ? iPhase : 200 - iPhase) * 10);
        }
        QCoreApplication::sendPostedEvents(pView, 0);
        render.push_back(VxBench::MillisecondsSince(start));
        renderCpu.push_back(ThreadCpuMs() - dCpuStart);
        start = VxBench::Clock::now();
        BareFrame(slider, bare);
        bareTimes.push_back(VxBench::MillisecondsSince(start));
    }
    const double dP50 = Percentile(render, 0.5);
    const double dBare = Percentile(bareTimes, 0.5);
    std::printf("rows=%d segments=%d frames=%d load=%s\n", iRows, iSegments, iFrames,
                VxBench::LoadAverage().c_str());
    std::printf("render_p50_ms=%.3f render_p99_ms=%.3f ratio_to_bare=%.3f handover_ms=%.1f\n", dP50,
                Percentile(render, 0.99), dBare > 0 ? dP50 / dBare : 0.0, dHandover);
    std::printf("render_cpu_p50_ms=%.3f render_cpu_p99_ms=%.3f\n", Percentile(renderCpu, 0.5),
                Percentile(renderCpu, 0.99));
    return 0;
}
