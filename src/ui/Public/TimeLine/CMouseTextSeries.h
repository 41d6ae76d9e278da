#pragma once

#include "CChartSeries.h"

#include <QColor>
#include <QString>

// The hover text: the time under the mouse, written from the mouse column at row 10.
class CMouseTextSeries : public CChartSeries
{
public:
    void Clear() override;
    void Paint(QPainter* pPainter) override;
    int Kind() const override { return 2; }

    void SetText(double dPosition, const QString& strText)
    {
        m_dPosition = dPosition;
        m_strText = strText;
    }
    const QString& Text() const { return m_strText; }
    double Position() const { return m_dPosition; }

    QColor m_textColor;

private:
    QString m_strText;
    double m_dPosition = 0.0;
};
