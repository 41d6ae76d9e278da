/*
 * Paints a title over layered backgrounds: style sheet first, then fill colour, border picture,
 * left picture and finally the text. Shortening the text is kept apart from drawing it, so
 * painting and the query for the visible title at a given width share the same rules. The fitting
 * step may change the rectangle and flags it is given, so both callers pass local variables.
 */
#include "CTitleWidget.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

CTitleWidget::CTitleWidget(QWidget* pParent) : QWidget(pParent) {}

void CTitleWidget::SetTitle(const QString& strTitle)
{
    if (strTitle != m_strTitle)
    {
        m_strTitle = strTitle;
        update();
    }
}

void CTitleWidget::SetAlignment(Qt::Alignment alignment)
{
    // The value is later used as drawText flags, where bits outside the alignment masks would
    // carry other meanings.
    const quint16 nNew =
        static_cast<quint16>(alignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
    if (nNew != m_nAlignment)
    {
        m_nAlignment = nNew;
        update();
    }
}

void CTitleWidget::SetTextMargins(int iLeft, int iTop, int iRight, int iBottom)
{
    // Margins are kept in 16 bits, so values must lie between -32768 and 32767.
    m_nLeftMargin = static_cast<qint16>(iLeft);
    m_nTopMargin = static_cast<qint16>(iTop);
    m_nRightMargin = static_cast<qint16>(iRight);
    m_nBottomMargin = static_cast<qint16>(iBottom);
}

void CTitleWidget::GetTextMargins(int* pLeft, int* pTop, int* pRight, int* pBottom) const
{
    // A caller passes null for each margin it does not need.
    if (pLeft != nullptr)
    {
        *pLeft = m_nLeftMargin;
    }
    if (pTop != nullptr)
    {
        *pTop = m_nTopMargin;
    }
    if (pRight != nullptr)
    {
        *pRight = m_nRightMargin;
    }
    if (pBottom != nullptr)
    {
        *pBottom = m_nBottomMargin;
    }
}

void CTitleWidget::paintEvent(QPaintEvent* pEvent)
{
    QWidget::paintEvent(pEvent);
    QPainter painter(this);
    // Lets the style sheet draw a background too.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    DrawBackground(&painter);
    if (!m_pixLeft.isNull())
    {
        // Tiling repeats a small picture until the strip, 34 pixels wide, is filled over the full
        // height.
        painter.drawTiledPixmap(QRect(0, 0, 34, height()), m_pixLeft);
    }
    DrawTitle(&painter, contentsRect());
}

void CTitleWidget::DrawBackground(QPainter* pPainter)
{
    if (m_clrBackground.isValid())
    {
        pPainter->fillRect(rect(), m_clrBackground);
    }
    if (!m_pixBorder.isNull() && pPainter->paintEngine() != nullptr)
    {
        pPainter->drawPixmap(rect(), m_pixBorder);
    }
}

QString CTitleWidget::FitTitle(QRect& rect, int& iFlags) const
{
    iFlags = m_nAlignment;
    QString strText = m_strTitle;
    const QFontMetrics fm = fontMetrics();
    // A width of 200 with side margins of 10 leaves 180, so a title 190 wide has to be elided.
    const int iRoom = rect.width() - m_nLeftMargin - m_nRightMargin;
    const int w = fm.horizontalAdvance(m_strTitle);
    auto elide = [&]
    {
        rect.adjust(m_nLeftMargin, m_nTopMargin, -m_nRightMargin, -m_nBottomMargin);
        // The width is read after the margins have come off the rectangle, so the adjustment has
        // to come first.
        strText = fm.elidedText(m_strTitle, Qt::ElideRight, rect.width());
    };
    if ((iFlags & Qt::AlignLeft) && iRoom < w)
    {
        elide();
    }
    else if (iFlags & Qt::AlignHCenter)
    {
        if (iRoom < w)
        {
            iFlags |= Qt::AlignLeft;
            elide();
        }
        else if (w / 2 > rect.width() / 2 - m_nRightMargin)
        {
            // Centred, but the right half would run under the title buttons: cut to a prefix and ".".
            for (int i = static_cast<int>(m_strTitle.length()); i >= 0; --i)
            {
                // With a width of 200, a right margin of 40 and no left margin, a title 150 wide
                // fits the room of 160, but its half, 75, exceeds 100 - 40 = 60. Characters then
                // drop off the end until the text with its dot is under 120 wide.
                const QString strCandidate = m_strTitle.left(i) + ".";
                if (fm.horizontalAdvance(strCandidate) / 2 < rect.width() / 2 - m_nRightMargin)
                {
                    strText = strCandidate;
                    break;
                }
            }
        }
    }
    return strText;
}

QString CTitleWidget::VisibleTitle(int iWidth) const
{
    QRect rect(0, 0, iWidth, height());
    int iFlags = 0;
    return m_strTitle.isEmpty() ? QString() : FitTitle(rect, iFlags);
}

void CTitleWidget::DrawTitle(QPainter* pPainter, const QRect& rect)
{
    if (m_strTitle.isEmpty())
    {
        return;
    }
    pPainter->save();
    pPainter->setPen(m_clrText);
    QRect rc = rect;
    int iFlags = 0;
    // Has to run before drawText, since it fills in the flags and may shrink the rectangle.
    const QString strText = FitTitle(rc, iFlags);
    pPainter->drawText(rc, iFlags, strText);
    pPainter->restore();
}

#include "moc_CTitleWidget.cpp"
