#pragma once

#include "CChartSeries.h"

#include <QColor>
#include <QFont>
#include <QString>

// The time scale: tick marks and time labels every interval seconds (interval −1: nothing). The flag is
// the normal-size flag. With a base set, labels read the local clock at base + axis seconds, so a day
// with a clock change is labelled by its real hours.
class CAxisSeries : public CChartSeries
{
public:
    struct Tick
    {
        qint64 t;
        int x;
        QString strText;
    };

    CAxisSeries();
    void Paint(QPainter* pPainter) override;
    int Kind() const override { return 1; }

    void SetBase(qint64 i64Base)
    {
        m_i64Base = i64Base;
        m_bHasBase = true;
    }
    // The ticks of the current axis range, as the last Draw set the axes up.
    QVector<Tick> Ticks() const;
    QString LabelText(qint64 t) const;

    QColor m_lineColor{114, 114, 114};
    int m_iLabelTop = 42;
    QColor m_tickColor{114, 114, 114};
    int m_iTickBase = 42;
    int m_iTickHeight = 7;
    int m_iTickWidth = 2;
    QFont m_labelFont;

private:
    qint64 m_i64Base = 0;
    bool m_bHasBase = false;
};
