/*
 * Shows the volume slider and the sound button in a popup. Their changes and clicks go to the
 * CVolumeButton given as parent, through connections made once in the constructor; the setters and
 * getters just reach into the generated form. With a parent of another type the panel works but
 * reports to nobody.
 */
#include "CVolumeWidget.h"

#include "CVolumeButton.h"
#include "UiUtilities.h"
#include "ui_CVolumeWidget.h"

#include <QMouseEvent>

CVolumeWidget::CVolumeWidget(QWidget* pParent)
    : QFrame(pParent, Qt::Popup), m_pUi(std::make_unique<Ui::CVolumeWidgetUi>())
{
    m_pUi->setupUi(this);
    // A popup is a window, which by default does not take font and palette changes from its
    // parent; this attribute lets them through.
    setAttribute(Qt::WA_WindowPropagation);
    setFixedSize(27, 128);
    if (auto* pButton = qobject_cast<CVolumeButton*>(pParent))
    {
        connect(m_pUi->m_pVolumeSlider, &QSlider::valueChanged, pButton,
                &CVolumeButton::SignalVolumeValueChanged);
        connect(m_pUi->m_pVolumnBtn, &QToolButton::clicked, pButton, &CVolumeButton::OnVolumnBtnClicked);
    }
}

// Defined here because unique_ptr needs the complete form type to delete it.
CVolumeWidget::~CVolumeWidget() = default;

void CVolumeWidget::SetIcon(const QIcon& icon)
{
    m_pUi->m_pVolumnBtn->setIcon(icon);
}

void CVolumeWidget::SetEnabled(bool bEnabled)
{
    m_pUi->m_pVolumeSlider->setEnabled(bEnabled);
}

void CVolumeWidget::SetValue(int iValue)
{
    m_pUi->m_pVolumeSlider->setValue(iValue);
}

int CVolumeWidget::GetValue() const
{
    return m_pUi->m_pVolumeSlider->value();
}

QSlider* CVolumeWidget::Slider() const
{
    return m_pUi->m_pVolumeSlider;
}

QToolButton* CVolumeWidget::SoundButton() const
{
    return m_pUi->m_pVolumnBtn;
}

void CVolumeWidget::mousePressEvent(QMouseEvent* pEvent)
{
    // The click that closes the panel on its own button must not reach the button and reopen it.
    if (auto* pButton = qobject_cast<CVolumeButton*>(parentWidget()))
    {
        const QRect rectButton(pButton->mapToGlobal(QPoint(0, 0)), pButton->size());
        if (rectButton.contains(pEvent->globalPosition().toPoint()))
        {
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    QFrame::mousePressEvent(pEvent);
}

void CVolumeWidget::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    setMask(GetRoundedRegion(rect(), 2));
}

#include "moc_CVolumeWidget.cpp"
