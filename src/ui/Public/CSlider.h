#pragma once

#include <QSlider>
#include <QStringList>

class QStyleOptionSlider;

// A slider that jumps to the clicked point of its groove. With three or more scale texts it moves in
// steps between them and reports the step reached; it can show its value or step as a tip.
class CSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CSlider(QWidget* pParent = nullptr);
    CSlider(Qt::Orientation orientation, QWidget* pParent = nullptr);

    void SetScaleTexts(const QStringList& texts);
    void SetShowScaleText(bool bShow) { m_bShowScaleText = bShow; }
    void SetShowValueTip(bool bShow) { m_bShowValueTip = bShow; }

    // The steps of an active scale, lowest first; empty when fewer than three texts are set.
    QList<int> ScalePositions() const;
    // n steps spread over the range in whole numbers: minimum + i * (maximum - minimum) / (n - 1).
    static QList<int> StepPositions(int iMinimum, int iMaximum, int n);
    // The index of the step nearest to the value, the upper one on a tie; -1 without steps.
    static int NearestStep(const QList<int>& positions, int iValue);
    // The nearest step (the upper one on a tie); the value itself without an active scale.
    int SnapToScale(int iValue) const;
    int ScaleIndexOf(int iValue) const;
    // The tip shown for the current value.
    QString TipText() const;

signals:
    void SignalLevelChanged(int iLevel);
    void SignalSliderChangedReleased(int iValue);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    bool IsScaleActive() const { return m_listScaleTexts.size() >= 3; }
    int PixelPosToValue(int iPos) const;
    int AxisOf(const QPoint& pt) const { return orientation() == Qt::Horizontal ? pt.x() : pt.y(); }
    QRect HandleRect() const;
    void ShowTip(const QString& strText);

    int m_iPressedControl = 0;
    int m_iClickOffset = 0;
    QStringList m_listScaleTexts;
    bool m_bShowScaleText = false;
    bool m_bShowValueTip = false;
    int m_iPressValue = -1;
    // A press passed the checks and began; its release reports the change.
    bool m_bPressTaken = false;
};
