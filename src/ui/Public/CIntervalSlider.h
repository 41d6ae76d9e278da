#pragma once

#include <QFrame>

class CIntervalLabel;
class CVideoSlider;

// The playback speed selector: seven steps from 1/8x to 8x; a mouse release snaps the handle to the
// nearest step and reports its index (3 is normal speed).
class CIntervalSlider : public QFrame
{
    Q_OBJECT

public:
    explicit CIntervalSlider(QWidget* pParent = nullptr);

    // Back to "1x" without SetMultiple.
    void Reset();

    CVideoSlider* Slider() const { return m_pSlider; }
    CIntervalLabel* Label() const { return m_pLabel; }

signals:
    void SetMultiple(int iMultiple);

public slots:
    void OnSliderReleased();

private:
    CVideoSlider* m_pSlider = nullptr;
    CIntervalLabel* m_pLabel = nullptr;
};
