/*
 * Finds the multiples of the interval that fall in the time axis's range and draws each as a small
 * filled bar with a clock label. Paint takes its columns and texts from Ticks, which maps times
 * through the axis, so the axis must have been updated from its panel first.
 */
#include "CAxisSeries.h"

#include <QDateTime>
#include <QPainter>
#include <QTextOption>

CAxisSeries::CAxisSeries()
{
    m_labelFont.setPointSize(7);
}

QString CAxisSeries::LabelText(qint64 t) const
{
    QTime clock;
    bool bMidnightAfterStart = false;
    if (m_bHasBase)
    {
        clock = QDateTime::fromSecsSinceEpoch(m_i64Base + t).time();
        bMidnightAfterStart = t > 0 && clock == QTime(0, 0);
    }
    else
    {
        // Without a base, t counts seconds from a midnight and wraps each day: 90000 leaves 3600,
        // labelled 01:00.
        clock = QTime(0, 0).addSecs(static_cast<int>(t % 86400));
        bMidnightAfterStart = t != 0 && t % 86400 == 0;
    }
    // Above six hours only the hour is shown, and a midnight that ends a day reads 24: an interval
    // of 43200 without a base gives 0, 12, 24.
    if (m_iInterval > 21600)
    {
        return bMidnightAfterStart ? QStringLiteral("24") : QString::number(clock.hour());
    }
    return bMidnightAfterStart ? QStringLiteral("00:00") : clock.toString(QStringLiteral("hh:mm"));
}

QVector<CAxisSeries::Tick> CAxisSeries::Ticks() const
{
    QVector<Tick> ticks;
    // −1 means no scale; other intervals below 1 would never advance.
    if (m_iInterval <= 0)
    {
        return ticks;
    }
    double dMin = 0;
    double dMax = 0;
    m_pTimeAxis->GetRange(dMin, dMax);
    const qint64 r = static_cast<qint64>(dMin) % m_iInterval;
    double dFirst = dMin - r;
    // The remainder step rounds down, which can land before the range: from 100 with interval 60
    // it gives 60, moved on to 120.
    if (dFirst < dMin)
    {
        dFirst += m_iInterval;
    }
    for (auto t = static_cast<qint64>(dFirst); t <= dMax; t += m_iInterval)
    {
        int x = MapX(t);
        // Ticks exactly on either end of the range move one pixel inwards.
        if (t == dMax)
        {
            x -= 1;
        }
        if (t == dMin)
        {
            x += 1;
        }
        ticks.append({t, x, LabelText(t)});
    }
    return ticks;
}

void CAxisSeries::Paint(QPainter* pPainter)
{
    const QVector<Tick> ticks = Ticks();
    if (ticks.isEmpty())
    {
        return;
    }
    pPainter->setPen(m_lineColor);
    for (const Tick& tick : ticks)
    {
        pPainter->fillRect(QRect(tick.x - 1, m_iTickBase - 23, m_iTickWidth, m_iTickHeight),
                           QBrush(m_tickColor));
        QRect box = pPainter->boundingRect(QRect(tick.x, m_iLabelTop, 15, 8), Qt::AlignLeft, tick.strText);
        box.moveCenter(QPoint(tick.x, box.center().y()));
        if (m_bFlag)
        {
            box.translate(-box.width() / 2, 0);
            box.setTop(box.top() - 6);
        }
        else
        {
            pPainter->setFont(m_labelFont);
            pPainter->setPen(QColor(81, 81, 81));
        }
        if (box.isValid())
        {
            pPainter->drawText(QRectF(box), tick.strText, QTextOption());
        }
    }
}
