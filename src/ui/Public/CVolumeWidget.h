#pragma once

#include <QFrame>

#include <memory>

namespace Ui
{
class CVolumeWidgetUi;
}
class QSlider;
class QToolButton;

// The pop-up panel of the volume button: a vertical volume slider over a sound on/off button.
class CVolumeWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CVolumeWidget(QWidget* pParent = nullptr);
    ~CVolumeWidget() override;

    void SetIcon(const QIcon& icon);
    void SetEnabled(bool bEnabled);
    void SetValue(int iValue);
    int GetValue() const;

    QSlider* Slider() const;
    QToolButton* SoundButton() const;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    std::unique_ptr<Ui::CVolumeWidgetUi> m_pUi;
};
