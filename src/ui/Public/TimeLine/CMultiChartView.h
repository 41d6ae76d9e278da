#pragma once

#include "CChartFrame.h"

class QScrollBar;

// The strip of the multi-row time slider: row labels and menu icons on the left, four buttons and a row
// scroll bar on the right; four 24-pixel rows show under the 28-pixel header band of a 126-pixel strip.
class CMultiChartView : public CChartFrame
{
    Q_OBJECT

public:
    explicit CMultiChartView(QWidget* pParent = nullptr);

    void SetRowCount(int iRows);
    int RowCount() const { return m_iRowCount; }
    QScrollBar* RowScrollBar() const { return m_pScrollBar; }

public slots:
    void OnSlotValueChanged(int iValue);

protected:
    QRect ComputePlotRect() const override;
    void FillBackground(QPainter& painter) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QScrollBar* m_pScrollBar;
    int m_iRowCount = 0;
};
