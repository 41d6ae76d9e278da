/*
 * Shows one line of text in a frameless, translucent window and lets the mouse drag it within a
 * limit rectangle in global coordinates. A press stores the grip point, moves shift the window
 * while the button is held, and the release pulls an overshooting edge back before reporting the
 * position. The limit has to be set first: an unset one contains no point, so no drag gets going.
 */
#include "CTextFrame.h"

#include "UiUtilities.h"
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <QStyle>
#include <QStyleOption>

CTextFrame::CTextFrame(QWidget* pParent) : QFrame(pParent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("CTextFrame");
    // Over the video the text reads like the camera's own on-screen text.
    setAttribute(Qt::WA_TranslucentBackground);
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setObjectName("m_pTextLabel");
    m_pTextLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Characters such as < appear as typed instead of being read as markup.
    m_pTextLabel->setTextFormat(Qt::PlainText);
    m_pTextLabel->show();
    SetPressedLook(false);
}

void CTextFrame::SetText(const QString& strText)
{
    m_pTextLabel->setFont(GetFont());
    m_pTextLabel->setText(strText);
}

QFont CTextFrame::GetFont()
{
    return QFont("Arial", 12);
}

void CTextFrame::SetLimitRect(const QPoint& ptTopLeft, const QPoint& ptBottomRight)
{
    m_rectLimit = QRect(ptTopLeft, ptBottomRight);
}

void CTextFrame::SetPressedLook(bool bPressed)
{
    SetStyleState(m_pTextLabel, "pressed", bPressed);
}

void CTextFrame::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    m_pTextLabel->setGeometry(2, 2, width() - 4, height() - 4);
}

void CTextFrame::paintEvent(QPaintEvent* /*pEvent*/)
{
    // A translucent window gets no styled background of its own: the frame is drawn here.
    QStyleOption opt;
    opt.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, this);
}

void CTextFrame::enterEvent(QEnterEvent* pEvent)
{
    setCursor(Qt::OpenHandCursor);
    QFrame::enterEvent(pEvent);
}

void CTextFrame::leaveEvent(QEvent* pEvent)
{
    setCursor(Qt::ArrowCursor);
    QFrame::leaveEvent(pEvent);
}

void CTextFrame::mousePressEvent(QMouseEvent* pEvent)
{
    m_bPressed = true;
    m_ptPress = pEvent->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    emit SignalMousePressed();
    SetPressedLook(true);
    QWidget::mousePressEvent(pEvent);
}

void CTextFrame::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bPressed)
    {
        if (!m_rectLimit.contains(pEvent->globalPosition().toPoint()))
        {
            return;
        }
        // Tested before the move: one step may overshoot; the release brings the frame back.
        if (m_rectLimit.contains(QRect(pos(), size())))
        {
            // The event position is relative to the window, so its distance from the grip point is
            // the step still to make: gripped at (10, 5) with the pointer now at (14, 5), the
            // window goes 4 to the right.
            move(pos() + pEvent->position().toPoint() - m_ptPress);
        }
    }
    QWidget::mouseMoveEvent(pEvent);
}

void CTextFrame::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_bPressed = false;
    SetPressedLook(false);
    const QPoint pt = pos();
    if (m_rectLimit.isNull())
    {
        // No area to keep to: the frame stays where it is.
    }
    else if (pt.x() < m_rectLimit.left())
    {
        move(m_rectLimit.left() + 1, pt.y());
    }
    else if (pt.y() < m_rectLimit.top())
    {
        move(pt.x(), m_rectLimit.top() + 1);
    }
    else if (m_rectLimit.right() < pt.x() + width())
    {
        // With a right limit of 500 and a width of 80, a frame at x 450 reaches 530 and goes back
        // to 500 - 80 - 1 = 419. Left outside, it would fail the containment test of the next
        // drag.
        move(m_rectLimit.right() - width() - 1, pt.y());
    }
    else if (m_rectLimit.bottom() < pt.y() + height())
    {
        move(pt.x(), m_rectLimit.bottom() - height() - 1);
    }
    setCursor(Qt::ArrowCursor);
    // Sent after the correction, so listeners get the final position.
    emit SignalMouseRelease(m_iNumber, pos());
    QWidget::mouseReleaseEvent(pEvent);
}

#include "moc_CTextFrame.cpp"
