#pragma once

#include "CChartFrame.h"

#include <QBrush>

// The strip of the single-row time slider: the chart, a yellow centre line with the current time above
// it, a title, and four buttons (move left and right, zoom in and out) shown only in the large display.
class CChartView : public CChartFrame
{
    Q_OBJECT

public:
    explicit CChartView(QWidget* pParent = nullptr);

    void ShowButtons();
    void HideButtons();
    void SetTitle(const QString& strTitle) { m_strTitle = strTitle; }
    int LeftMargin() const { return m_iLeftMargin; }
    int RightMargin() const { return m_iRightMargin; }

protected:
    QRect ComputePlotRect() const override;
    void FillBackground(QPainter& painter) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void SetButtonsShown(bool bShown, int iRightMargin);
    void PlaceButtons();

    int m_iLeftMargin = 24;
    int m_iRightMargin = 8;
    QString m_strTitle;
    QBrush m_backgroundBrush;
};
