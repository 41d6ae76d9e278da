/*
 * Draws a pixmap centred in the button; the opacity that AnimateShow fades reaches the painter
 * only while auto-hide is on, otherwise the pixmap is drawn in full.
 */
#include "CIconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

CIconButton::CIconButton(QWidget* pParent) : QPushButton(pParent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void CIconButton::SetIconOpacity(float fOpacity)
{
    m_fIconOpacity = fOpacity;
    update();
}

void CIconButton::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CIconButton::AnimateShow(bool bShow)
{
    // The animation finds the property by its Q_PROPERTY name, so this string must change with the
    // declaration. No start value is set, so a fade begins at the current opacity.
    auto* pAnimation = new QPropertyAnimation(this, "m_fIconOpacity");
    pAnimation->setDuration(160);
    pAnimation->setEndValue(bShow ? 1.0f : 0.0f);
    pAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize size = m_pixmap.deviceIndependentSize().toSize();
    QRect rc(QPoint(0, 0), size);
    rc.moveCenter(rect().center());
    if (m_bAutoHide)
    {
        painter.setOpacity(m_fIconOpacity);
    }
    painter.drawPixmap(rc, m_pixmap);
}

#include "moc_CIconButton.cpp"
