/*
 * Opens a volume panel on a press and passes its requests on. CVolumeWidget wires its slider and
 * sound button to this button's signal and slot; the owner answers through SetEnabled and
 * SetValue. ShowPopup reads the volume from CSoundControler each time, so the slider starts at the
 * current one.
 */
#include "CVolumeButton.h"

#include "CVolumeWidget.h"
#include "FitRectToScreen.h"

#include "Alarm/Core/CSoundControler.h"

#include <QScreen>
#include <QSignalBlocker>

CVolumeButton::CVolumeButton(QWidget* pParent) : QToolButton(pParent)
{
    m_pVolumeWidget = new CVolumeWidget(this);
}

void CVolumeButton::SetIcon(const QIcon& icon)
{
    setIcon(icon);
    m_pVolumeWidget->SetIcon(icon);
}

void CVolumeButton::SetPopupIcon(const QIcon& icon)
{
    m_pVolumeWidget->SetIcon(icon);
}

void CVolumeButton::SetValue(int iValue)
{
    // The slider still moves; what is held back is the relay of its change through this button.
    const QSignalBlocker blocker(this);
    m_pVolumeWidget->SetValue(iValue);
}

void CVolumeButton::SetEnabled(bool bEnabled)
{
    m_bEnabled = bEnabled;
    m_pVolumeWidget->SetEnabled(bEnabled);
}

void CVolumeButton::ShowPopup()
{
    SetValue(Vexmira::CSingleton<Vexmira::CSoundControler>::GetInstance()->GetVolume());
    const QSize size = m_pVolumeWidget->size();
    // Centred above the button; below it when the screen ends above.
    QPoint pt = mapToGlobal(QPoint((width() - size.width()) / 2, -size.height()));
    const QScreen* pScreen = screen();
    if (pScreen != nullptr && pt.y() < pScreen->geometry().top())
    {
        pt.setY(mapToGlobal(QPoint(0, height())).y());
    }
    const QRect fitted = FitRectToScreen(QRect(pt, size), this);
    if (fitted.topLeft() != pt)
    {
        pt = fitted.topLeft();
    }
    m_pVolumeWidget->move(pt);
    m_pVolumeWidget->show();
}

void CVolumeButton::OnVolumnBtnClicked()
{
    // Asks for the opposite state; m_bEnabled changes only when SetEnabled is called.
    emit SignalVoiceOpened(!m_bEnabled);
}

void CVolumeButton::mousePressEvent(QMouseEvent* pEvent)
{
    QToolButton::mousePressEvent(pEvent);
    ShowPopup();
}

void CVolumeButton::hideEvent(QHideEvent* pEvent)
{
    // The panel is a window of its own and would stay open without its button.
    m_pVolumeWidget->hide();
    QToolButton::hideEvent(pEvent);
}

#include "moc_CVolumeButton.cpp"
