/*
 * Draws its texts by their index along the width, and never the label's own text, since paintEvent
 * does not call the base class. The outer texts are set flush with the edges so that neither is
 * cut in half; the others are centred on their step.
 */
#include "CIntervalLabel.h"

#include <QPainter>

CIntervalLabel::CIntervalLabel(QWidget* pParent) : QLabel(pParent) {}

void CIntervalLabel::SetScaleTexts(const QStringList& texts)
{
    if (texts.size() > 1)
    {
        m_listScaleTexts = texts;
    }
}

void CIntervalLabel::paintEvent(QPaintEvent* /*pEvent*/)
{
    const int n = static_cast<int>(m_listScaleTexts.size());
    // This also keeps the divisor n - 1 below from being zero.
    if (n < 2)
    {
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int w = width();
    const int h = height();
    for (int i = 0; i < n; ++i)
    {
        const QString& strText = m_listScaleTexts[i];
        QRect rect = metrics.boundingRect(QRect(0, 0, w, h), Qt::AlignLeft, strText);
        const int tw = rect.width();
        const int th = rect.height();
        if (i == n - 1)
        {
            // With seven texts on a width of 600 the steps are 100 apart; a last text 40 wide
            // starts at 560.
            rect = QRect(w * i / (n - 1) - tw, 0, tw, th);
        }
        else if (i == 0)
        {
            rect = QRect(0, 0, tw, h);
        }
        else
        {
            // The second text sits two pixels right of its step, clear of the first one.
            rect.moveCenter(QPoint(w * i / (n - 1) + (i == 1 ? 2 : 0), h / 2));
        }
        painter.drawText(rect, Qt::AlignTop, strText);
    }
}

#include "moc_CIntervalLabel.cpp"
