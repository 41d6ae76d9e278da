/*
 * Places two icon buttons inside a line edit and keeps the text clear of them. Margins come first:
 * they follow from pixmap width, enabled flag, layout direction and whether there is text, and the
 * button rectangles are then derived from those margins. Text changes also animate the auto-hiding
 * buttons, while clicks leave as signals for the side concerned.
 */
#include "CFancyLineEdit.h"

#include "CIconButton.h"

#include <QStyle>

// The buttons and the enabled flag of each side.
class CFancyLineEditPrivate : public QObject
{
public:
    explicit CFancyLineEditPrivate(CFancyLineEdit* pEdit) : QObject(pEdit), m_pEdit(pEdit)
    {
        for (int i = 0; i < 2; ++i)
        {
            m_pButtons[i] = new CIconButton(pEdit);
            m_pButtons[i]->hide();
            m_pButtons[i]->SetAutoHide(false);
            m_bEnabled[i] = false;
        }
    }

    CFancyLineEdit* m_pEdit;
    CIconButton* m_pButtons[2];
    bool m_bEnabled[2];
};

CFancyLineEdit::CFancyLineEdit(QWidget* pParent)
    : QLineEdit(pParent), m_pPrivate(new CFancyLineEditPrivate(this))
{
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &CFancyLineEdit::OnCheckButtons);
    connect(m_pPrivate->m_pButtons[Left], &QPushButton::clicked, this, [this] { OnIconClicked(Left); });
    connect(m_pPrivate->m_pButtons[Right], &QPushButton::clicked, this, [this] { OnIconClicked(Right); });
}

CIconButton* CFancyLineEdit::Button(Side side) const
{
    return m_pPrivate->m_pButtons[side];
}

void CFancyLineEdit::SetButtonPixmap(Side side, const QPixmap& pixmap)
{
    m_pPrivate->m_pButtons[side]->SetPixmap(pixmap);
    UpdateMargins();
    UpdateButtonPositions();
    update();
}

void CFancyLineEdit::SetButtonVisible(Side side, bool bVisible)
{
    m_pPrivate->m_pButtons[side]->setVisible(bVisible);
    m_pPrivate->m_bEnabled[side] = bVisible;
    UpdateMargins();
}

void CFancyLineEdit::SetButtonToolTip(Side, const QString& strToolTip)
{
    m_strButtonToolTip = strToolTip;
}

void CFancyLineEdit::SetAutoHideButton(Side side, bool bAutoHide)
{
    CIconButton* pButton = m_pPrivate->m_pButtons[side];
    pButton->SetAutoHide(bAutoHide);
    // Opacity is set at once here, because OnCheckButtons animates only when the text changes to
    // or from empty.
    pButton->SetIconOpacity(!bAutoHide || !text().isEmpty() ? 1.0f : 0.0f);
}

void CFancyLineEdit::OnCheckButtons(const QString& strText)
{
    // The old text is stored only inside this branch, so it serves as an empty or non-empty
    // marker: going from empty to "a" runs the animation, "a" to "ab" skips it, and clearing runs
    // it again.
    if (m_strOldText.isEmpty() || strText.isEmpty())
    {
        for (CIconButton* pButton : m_pPrivate->m_pButtons)
        {
            if (pButton->GetAutoHide())
            {
                pButton->AnimateShow(!strText.isEmpty());
                pButton->setToolTip(strText.isEmpty() ? QString() : m_strButtonToolTip);
            }
        }
        m_strOldText = strText;
    }
    UpdateMargins();
}

void CFancyLineEdit::OnIconClicked(CFancyLineEdit::Side side)
{
    emit SignalButtonClicked(side);
    if (side == Left)
    {
        emit SignalLeftButtonClicked();
    }
    else
    {
        emit SignalRightButtonClicked();
    }
}

void CFancyLineEdit::UpdateMargins()
{
    const bool bLtr = layoutDirection() == Qt::LeftToRight;
    const Side leftSide = bLtr ? Left : Right;
    const Side rightSide = bLtr ? Right : Left;
    int iLeft = m_pPrivate->m_pButtons[leftSide]->GetPixmap().width() + 8;
    int iRight = m_pPrivate->m_pButtons[rightSide]->GetPixmap().width() + 8;
    if (style()->inherits("OxygenStyle"))
    {
        iLeft = std::max(24, iLeft);
        iRight = std::max(24, iRight);
    }
    // The right-hand margin drops to 0 while the text is empty, even with that button enabled; the
    // left-hand one depends on its flag alone. A 16 pixel wide pixmap gives 16 + 8 = 24.
    setTextMargins(m_pPrivate->m_bEnabled[leftSide] ? iLeft : 0, 0,
                   m_pPrivate->m_bEnabled[rightSide] && !text().isEmpty() ? iRight : 0, 0);
    UpdateButtonPositions();
}

void CFancyLineEdit::UpdateButtonPositions()
{
    const QRect contents = rect();
    for (int i = 0; i < 2; ++i)
    {
        Side side = static_cast<Side>(i);
        // Here i names the button and side the edge it lands on: in a right-to-left layout button
        // Left goes to the right edge, matching the swap in UpdateMargins.
        if (layoutDirection() == Qt::RightToLeft)
        {
            side = side == Left ? Right : Left;
        }
        QRect rc = contents;
        if (side == Right)
        {
            // With a width of 200 and a right margin of 24 the rectangle starts at 200 - 28 = 172.
            rc.setLeft(contents.width() - (textMargins().right() + 4));
        }
        else
        {
            rc.setRight(textMargins().left() + 4);
        }
        m_pPrivate->m_pButtons[i]->setGeometry(rc);
    }
}

void CFancyLineEdit::resizeEvent(QResizeEvent*)
{
    UpdateButtonPositions();
}

#include "moc_CFancyLineEdit.cpp"
