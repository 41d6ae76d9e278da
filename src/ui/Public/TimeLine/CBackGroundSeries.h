#pragma once

#include "CChartSeries.h"

#include <QStringList>

// Row grid, row labels and the header band of the multi-row time line; each point's y is a row's top.
class CBackGroundSeries : public CChartSeries
{
public:
    void Paint(QPainter* pPainter) override;
    int Kind() const override { return 0; }

    void AddRowLabel(const QString& strLabel) { m_rowLabels.append(strLabel); }
    const QStringList& RowLabels() const { return m_rowLabels; }

private:
    QStringList m_rowLabels;
};
