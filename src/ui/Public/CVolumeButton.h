#pragma once

#include <QToolButton>

class CVolumeWidget;

// The sound button of the play windows: a press opens the volume panel above it (below when there is
// no room above). Slider moves and on/off requests go to the owner, which tells the button the state.
class CVolumeButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CVolumeButton(QWidget* pParent = nullptr);

    void SetIcon(const QIcon& icon);
    void SetPopupIcon(const QIcon& icon);
    // Sets the slider quietly: no SignalVolumeValueChanged.
    void SetValue(int iValue);
    // Sound on or off for the owner; the slider can be moved only while it is on.
    void SetEnabled(bool bEnabled);
    bool IsSoundOn() const { return m_bEnabled; }
    void ShowPopup();
    CVolumeWidget* Popup() const { return m_pVolumeWidget; }

signals:
    void SignalVolumeValueChanged(int iValue);
    void SignalVoiceOpened(bool bOpened);

public slots:
    void OnVolumnBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    CVolumeWidget* m_pVolumeWidget = nullptr;
    bool m_bEnabled = false;
};
