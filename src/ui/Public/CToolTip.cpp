/*
 * Keeps one balloon label at a time and decides whether a request reuses it or builds a new one.
 * ShowText refreshes a visible label when its text, widget or rect calls for it; with none visible
 * it creates one, whose constructor deletes the previous label and registers itself as the
 * instance. The label then watches the application's events and runs two timers, one for its
 * display time and one for a short hide delay. Window changes and either timer end in
 * CloseToolTip, which deletes it.
 */
#include "CToolTip.h"

#include "Public/VxAssert.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>

#include <algorithm>
#include <atomic>

CToolLabel* CToolLabel::s_pInstance = nullptr;

namespace
{
std::atomic<QPalette*> s_pPalette{nullptr};

void FreePalette()
{
    delete s_pPalette.exchange(nullptr);
}
} // namespace

QPalette CToolTip::Palette()
{
    QPalette* pPalette = s_pPalette.load();
    if (pPalette == nullptr)
    {
        auto* pNew = new QPalette;
        // If another call publishes first, the exchange fails and loads that pointer into
        // pPalette, so the loser drops its own copy and returns the shared one. Only the winner
        // registers FreePalette.
        if (s_pPalette.compare_exchange_strong(pPalette, pNew))
        {
            pPalette = pNew;
            std::atexit(FreePalette);
        }
        else
        {
            delete pNew;
        }
    }
    return *pPalette;
}

void CToolTip::SetFont(const QFont& font)
{
    QApplication::setFont(font, "CToolLabel");
}

void CToolTip::HideText()
{
    CToolLabel* pLabel = CToolLabel::Instance();
    if (pLabel != nullptr && pLabel->isVisible())
    {
        pLabel->hide();
    }
}

void CToolTip::ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget)
{
    ShowText(ptGlobal, strText, pWidget, QRect());
}

void CToolTip::ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget, const QRect& rect)
{
    CToolLabel* pLabel = CToolLabel::Instance();
    if (pLabel != nullptr && pLabel->isVisible())
    {
        if (strText.isEmpty())
        {
            pLabel->HideTip();
            return;
        }
        const QPoint ptLocal = pWidget != nullptr ? pWidget->mapFromGlobal(ptGlobal) : ptGlobal;
        // An unchanged tip stays where it is and keeps its running display time; a changed one is
        // refilled, moved and timed anew.
        if (pLabel->TipChanged(ptLocal, strText, pWidget))
        {
            pLabel->ReuseTip(strText);
            pLabel->SetTipRect(pWidget, rect);
            pLabel->PlaceTip(ptGlobal, pWidget);
        }
        return;
    }
    if (strText.isEmpty())
    {
        return;
    }
    // A top-level tool window: showing it raises no application window.
    pLabel = new CToolLabel(strText, nullptr);
    pLabel->SetTipRect(pWidget, rect);
    pLabel->PlaceTip(ptGlobal, pWidget);
    pLabel->setObjectName("ctooltip_label");
    pLabel->show();
}

CToolLabel::CToolLabel(const QString& strText, QWidget* pParent) : QLabel(pParent, Qt::ToolTip)
{
    delete s_pInstance;
    s_pInstance = this;
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(CToolTip::Palette());
    // Polishing applies the style sheet and font now, before the frame width and size hint are
    // read.
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    // Texts quote user input; they are never rendered as markup.
    setTextFormat(Qt::PlainText);
    qApp->installEventFilter(this);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setMouseTracking(true);
    m_bFadingOut = false;
    ReuseTip(strText);
}

CToolLabel::~CToolLabel()
{
    if (s_pInstance == this)
    {
        s_pInstance = nullptr;
    }
}

void CToolLabel::ReuseTip(const QString& strText)
{
    // Markup-like text only gains word wrap here; the plain text format set in the constructor
    // still shows its tags literally.
    setWordWrap(Qt::mightBeRichText(strText));
    setText(strText);
    const QFontMetrics fm(font());
    QSize extra(1, 0);
    if (fm.descent() == 2 && fm.ascent() >= 11)
    {
        ++extra.rheight();
    }
    resize(sizeHint() + extra);
    RestartExpireTimer();
}

int CToolLabel::DisplayTime(const QString& strText)
{
    // A text of 150 characters gives 8000 + 40 * 50 = 10000 ms; max keeps shorter texts at 8000.
    return 8000 + 40 * std::max(0, static_cast<int>(strText.length()) - 100);
}

void CToolLabel::RestartExpireTimer()
{
    m_expireTimer.start(DisplayTime(text()), this);
    m_hideTimer.stop();
}

void CToolLabel::HideTip()
{
    // A pending hide is left alone, so repeated Leave events cannot push the 300 ms further out.
    if (!m_hideTimer.isActive())
    {
        m_hideTimer.start(300, this);
    }
}

void CToolLabel::CloseToolTip()
{
    close();
    // Deletion waits for the event loop because this runs inside the label's own event filter and
    // timer handler.
    deleteLater();
}

void CToolLabel::SetTipRect(QWidget* pWidget, const QRect& rect)
{
    // A rect is kept relative to its widget.
    VX_ASSERT(m_rect.isNull() || pWidget != nullptr, return );
    m_pWidget = pWidget;
    m_rect = rect;
}

bool CToolLabel::TipChanged(const QPoint& ptLocal, const QString& strText, QWidget* pWidget) const
{
    return strText != text() || pWidget != m_pWidget || (!m_rect.isNull() && !m_rect.contains(ptLocal));
}

void CToolLabel::PlaceTip(const QPoint& ptGlobal, QWidget* pWidget)
{
    QScreen* pScreen = QGuiApplication::screenAt(ptGlobal);
    if (pScreen == nullptr && pWidget != nullptr)
    {
        pScreen = pWidget->screen();
    }
    if (pScreen == nullptr)
    {
        pScreen = QGuiApplication::primaryScreen();
    }
    const QRect screen = pScreen->geometry();
    // The flips keep a gap to the point. On a 1920x1080 screen at the origin, a 200x40 balloon for
    // (1800, 1060) starts at (1802, 1081) and overflows both ways; it moves to (1598, 1017),
    // ending 2 pixels left of the point and 3 above it.
    QPoint p = ptGlobal + PointerOffset();
    if (p.x() + width() > screen.x() + screen.width())
    {
        p.rx() -= width() + 4;
    }
    if (p.y() + height() > screen.y() + screen.height())
    {
        p.ry() -= height() + 24;
    }
    if (p.y() < screen.y())
    {
        p.setY(screen.y());
    }
    // The order of these clamps decides what stays visible: a balloon wider than the screen keeps
    // its left edge, one that is too tall keeps its bottom edge.
    if (p.x() + width() > screen.x() + screen.width())
    {
        p.setX(screen.x() + screen.width() - width());
    }
    if (p.x() < screen.x())
    {
        p.setX(screen.x());
    }
    if (p.y() + height() > screen.y() + screen.height())
    {
        p.setY(screen.y() + screen.height() - height());
    }
    move(p);
}

// Installed on the application object, so a Leave from any widget starts the hide delay. The base
// returns false, so the events still reach their receivers.
bool CToolLabel::eventFilter(QObject* pObject, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::Leave:
        HideTip();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        CloseToolTip();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(pObject, pEvent);
}

void CToolLabel::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_hideTimer.timerId() || pEvent->timerId() == m_expireTimer.timerId())
    {
        m_hideTimer.stop();
        m_expireTimer.stop();
        CloseToolTip();
    }
}

void CToolLabel::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_rect.isNull())
    {
        QPoint pos = pEvent->globalPosition().toPoint();
        if (m_pWidget != nullptr)
        {
            pos = m_pWidget->mapFromGlobal(pos);
        }
        if (!m_rect.contains(pos))
        {
            HideTip();
        }
    }
    QLabel::mouseMoveEvent(pEvent);
}

void CToolLabel::paintEvent(QPaintEvent* pEvent)
{
    {
        // The inner block ends this painter before QLabel::paintEvent opens its own on the same
        // widget; the panel comes first so that the text lies on top.
        QStylePainter painter(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        painter.setPen(Qt::red);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    }
    QLabel::paintEvent(pEvent);
}

void CToolLabel::resizeEvent(QResizeEvent* pEvent)
{
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
    {
        setMask(mask.region);
    }
    QLabel::resizeEvent(pEvent);
}

#include "moc_CToolTip.cpp"
