/*
 * Spreads a play window's buttons over a tool bar and, when the bar is too narrow, moves the rest
 * into a popup opened by an arrow button. SetButtonWidgets fills the two slot arrays.
 * UpdateLayout, run by the caller or on a change of width, has FitButtons fill the bar and then
 * puts what is left in the popup, left-hand buttons in its bottom row and right-hand ones in its
 * top row. The popup is a separate window, so the event filter and hideEvent see to closing it.
 */
#include "CPlayWndBottom.h"

#include "Public/FitRectToScreen.h"
#include "ui_CUiPlayerWndBottom.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QResizeEvent>

namespace
{

// The popup rows' empty ends: a row with nothing in it is this wide.
constexpr int kRowBase = 18;

// The caller need not know which row holds the widget: removeWidget does nothing in a layout
// without it.
void TakeFromRows(QWidget* pWidget, std::initializer_list<QBoxLayout*> rows)
{
    for (QBoxLayout* pRow : rows)
    {
        pRow->removeWidget(pWidget);
    }
}

} // namespace

CPlayWndBottom::CPlayWndBottom(QWidget* pParent)
    : QFrame(pParent), m_pUi(std::make_unique<Ui::CUiPlayerWndBottom>()), m_pExtendWnd(new QFrame(this))
{
    m_pUi->setupUi(this);
    // A popup rather than a dialog: without a window manager nothing would tell it that focus left.
    m_pExtendWnd->setObjectName("m_pPlayWndExtendWnd");
    m_pExtendWnd->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The overflow frame leaves the bar's grid and becomes the popup's content.
    m_pUi->gridLayout->removeWidget(m_pUi->m_pFrameExtend);
    m_pUi->m_pFrameExtend->setParent(m_pExtendWnd);
    m_pUi->m_pFrameExtend->move(0, 0);
    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setMouseTracking(true);
    m_pUi->m_pFrameToolBtns->setMouseTracking(true);
    m_pUi->m_pSliderPlay->hide();
    m_pUi->m_pBtnExtend->hide();
    connect(m_pUi->m_pBtnExtend, &QToolButton::clicked, this, &CPlayWndBottom::ShowExtendWnd);
}

// Defined here, where the Ui class is complete, because the unique_ptr has to delete it.
CPlayWndBottom::~CPlayWndBottom() = default;

void CPlayWndBottom::SetButtonWidgets(const QList<QWidget*>& listLeft, const QList<QWidget*>& listRight)
{
    // Old buttons are hidden before new ones are shown, so a button in both sets ends up visible.
    // They are not deleted: the bar just keeps pointers to them.
    for (auto* pButtons : {&m_arrLeft, &m_arrRight})
    {
        for (QWidget*& pButton : *pButtons)
        {
            if (pButton != nullptr)
            {
                pButton->hide();
                pButton = nullptr;
            }
        }
    }
    for (int i = 0; i < kMaxButtons && i < listLeft.size(); ++i)
    {
        m_arrLeft[i] = listLeft[i];
        ShowButton(m_arrLeft[i]);
    }
    for (int i = 0; i < kMaxButtons && i < listRight.size(); ++i)
    {
        m_arrRight[i] = listRight[i];
        ShowButton(m_arrRight[i]);
    }
}

void CPlayWndBottom::ShowButton(QWidget* pButton)
{
    // A button not hidden already shows with its parent: show() would only polish it against the style
    // sheet, and the layout's move into the bar polishes it again.
    if (pButton->isHidden())
    {
        pButton->show();
    }
}

// Gives the last filled slot plus one, so gaps count: filled slots 0 and 2 give 3.
int CPlayWndBottom::Count(const std::array<QWidget*, kMaxButtons>& buttons)
{
    for (int i = kMaxButtons - 1; i >= 0; --i)
    {
        if (buttons[i] != nullptr)
        {
            return i + 1;
        }
    }
    return 0;
}

void CPlayWndBottom::AppendToRow(QBoxLayout* pRow, QSpacerItem* pSpacer, QWidget* pWidget)
{
    if (pSpacer != nullptr)
    {
        // removeItem leaves the spacer alive, so the same one can be added again behind the
        // widget.
        pRow->removeItem(pSpacer);
    }
    if (pWidget != nullptr)
    {
        pRow->addWidget(pWidget, 0);
    }
    if (pSpacer != nullptr)
    {
        pRow->addItem(pSpacer);
    }
}

void CPlayWndBottom::UpdateLayout()
{
    Ui::CUiPlayerWndBottom& ui = *m_pUi;
    ui.m_pBtnExtend->hide();
    ui.m_pFrameExtendTop->setMaximumWidth(100000);
    int iTopWidth = kRowBase;
    int iBottomWidth = kRowBase;
    m_iExtendWidth = 0;
    const int iLeft = Count(m_arrLeft);
    const int iRight = Count(m_arrRight);
    const int iResult = FitButtons(iLeft, iRight);
    setMinimumHeight(28);
    // Tested first, because -1 is also below kEndOverflow and would start the loop below at slot
    // -1.
    if (iResult == kAllFit)
    {
        return;
    }
    const std::initializer_list<QBoxLayout*> rows = {ui.hlayoutToolBtns, ui.hlayoutExtendTop,
                                                     ui.hlayoutExtendBottom};
    int iFirstRight = 0;
    // Below 100 the answer is the first left-hand slot that overflowed, and the right-hand buttons
    // then all go too: 4 sends left slots from 4 on and right slots from 0 on. An answer of 103
    // sends right slots from 3 on.
    if (iResult < kEndOverflow)
    {
        ui.m_pFrameExtendBottom->show();
        for (int i = iResult; i < iLeft; ++i)
        {
            if (QWidget* pButton = m_arrLeft[i])
            {
                TakeFromRows(pButton, rows);
                AppendToRow(ui.hlayoutExtendBottom, ui.spacerExtendBottom, pButton);
                iBottomWidth += pButton->minimumWidth() + 1;
            }
        }
    }
    else
    {
        ui.m_pFrameExtendBottom->hide();
        iFirstRight = iResult - kEndOverflow;
    }
    for (int j = iFirstRight; j < iRight; ++j)
    {
        if (QWidget* pButton = m_arrRight[j])
        {
            TakeFromRows(pButton, rows);
            AppendToRow(ui.hlayoutExtendTop, ui.spacerExtendTop, pButton);
            iTopWidth += pButton->minimumWidth() + 1;
        }
    }
    // The wider row sets the popup's width; three buttons of minimum width 24 need 18 + 3 * 25 =
    // 93.
    m_iExtendWidth = qMax(iTopWidth, iBottomWidth);
    if (iBottomWidth > kRowBase)
    {
        ui.hlayoutExtendTop->setContentsMargins(9, 1, 9, 1);
        ui.hlayoutExtendBottom->setContentsMargins(9, 1, 9, 1);
        ui.m_pFrameExtend->resize(m_iExtendWidth, 57);
    }
    else
    {
        ui.hlayoutExtendTop->setContentsMargins(9, 1, 9, 1);
        ui.m_pFrameExtend->resize(m_iExtendWidth, 31);
    }
    m_pExtendWnd->resize(ui.m_pFrameExtend->size());
}

// Places buttons in order until one does not fit, and returns where the overflow starts. Each
// takes its width plus 1, an empty slot 1. At width 200 there are 182 to use: five left-hand
// buttons of 30 take 155, and a sixth would make 186. An arrow of 20 still fits beside them, so
// the answer is 5; one of 30 would reach 185, so it is 4.
int CPlayWndBottom::FitButtons(int iLeftCount, int iRightCount)
{
    Ui::CUiPlayerWndBottom& ui = *m_pUi;
    const std::initializer_list<QBoxLayout*> rows = {ui.hlayoutToolBtns, ui.hlayoutExtendTop,
                                                     ui.hlayoutExtendBottom};
    const int iAvailable = width() - kRowBase;
    const int iArrow = ui.m_pBtnExtend->width();
    int iUsed = 0;
    const auto placeArrow = [&]()
    {
        // Added anew so that it stands behind the buttons placed so far.
        ui.hlayoutToolBtns->removeWidget(ui.m_pBtnExtend);
        ui.hlayoutToolBtns->addWidget(ui.m_pBtnExtend, 0);
        ui.m_pBtnExtend->show();
    };
    for (int i = 0; i < iLeftCount; ++i)
    {
        QWidget* pButton = m_arrLeft[i];
        const int w = pButton == nullptr ? 1 : pButton->width() + 1;
        if (iUsed + w < iAvailable)
        {
            if (pButton != nullptr)
            {
                TakeFromRows(pButton, rows);
                ui.hlayoutToolBtns->addWidget(pButton, 0);
            }
            iUsed += w;
            continue;
        }
        // The arrow takes the last placed button's room when it would not fit beside it.
        if (iUsed + iArrow > iAvailable && i > 0)
        {
            // That button is already in the bar's row; UpdateLayout takes it out again, as its
            // loop starts at the returned slot.
            --i;
        }
        placeArrow();
        return i;
    }
    // With no widget given, this just moves the spacer behind the left-hand buttons, so the
    // right-hand ones follow it.
    AppendToRow(ui.hlayoutToolBtns, ui.horizontalSpacer, nullptr);
    for (int j = 0; j < iRightCount; ++j)
    {
        QWidget* pButton = m_arrRight[j];
        const int w = pButton == nullptr ? 1 : pButton->width() + 1;
        if (iUsed + w <= iAvailable)
        {
            if (pButton != nullptr)
            {
                TakeFromRows(pButton, rows);
                ui.hlayoutToolBtns->addWidget(pButton, 0);
            }
            iUsed += w;
            continue;
        }
        if (iUsed + iArrow + 1 > iAvailable && j > 0)
        {
            --j;
        }
        placeArrow();
        return kEndOverflow + j;
    }
    return kAllFit;
}

void CPlayWndBottom::ShowExtendWnd()
{
    const QRect rcArrow = m_pUi->m_pBtnExtend->geometry();
    m_pExtendWnd->setFocus();
    // The arrow's geometry is in its parent's coordinates.
    QWidget* pArrowParent = m_pUi->m_pBtnExtend->parentWidget();
    // QRect::right() is left + width - 1, hence the + 1: the popup's right edge lines up with the
    // arrow's, just below it.
    QPoint pt =
        pArrowParent->mapToGlobal(QPoint(rcArrow.right() + 1 - m_pExtendWnd->width(), rcArrow.bottom() + 1));
    const QRect rcFitted = FitRectToScreen(QRect(pt, m_pExtendWnd->size()), this);
    // Any shift made by the fit also lifts the popup by the bar's height.
    if (rcFitted.topLeft() != pt)
    {
        pt = rcFitted.topLeft() - QPoint(0, height());
    }
    m_pExtendWnd->move(pt);
    m_pExtendWnd->show();
}

bool CPlayWndBottom::IsMouseOverExtendWnd() const
{
    return m_pExtendWnd->isActiveWindow() && m_pExtendWnd->geometry().contains(QCursor::pos());
}

bool CPlayWndBottom::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pExtendWnd)
    {
        switch (pEvent->type())
        {
        case QEvent::FocusOut:
            m_pExtendWnd->hide();
            return true;
        case QEvent::Leave:
            m_pExtendWnd->hide();
            // The bar goes too, unless the pointer has moved back onto it.
            if (!rect().contains(mapFromGlobal(QCursor::pos())))
            {
                hide();
            }
            break;
        case QEvent::MouseButtonPress:
        {
            // A click on the arrow closes the popup; replayed to the arrow it would open it again.
            const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
            QWidget* pArrow = m_pUi->m_pBtnExtend;
            const QPoint ptArrow = pArrow->mapFromGlobal(pMouse->globalPosition().toPoint());
            // Set on each press, so the value from an earlier click does not linger.
            m_pExtendWnd->setAttribute(Qt::WA_NoMouseReplay,
                                       pArrow->isVisible() && pArrow->rect().contains(ptArrow));
            break;
        }
        default:
            break;
        }
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

void CPlayWndBottom::resizeEvent(QResizeEvent* pEvent)
{
    // Of the bar's size FitButtons uses just the width, so a change of height needs no new layout.
    if (pEvent->size().width() != pEvent->oldSize().width())
    {
        UpdateLayout();
    }
    QFrame::resizeEvent(pEvent);
}

void CPlayWndBottom::hideEvent(QHideEvent* pEvent)
{
    // The popup is a window of its own, so it is hidden here along with the bar.
    m_pExtendWnd->hide();
    QFrame::hideEvent(pEvent);
}
