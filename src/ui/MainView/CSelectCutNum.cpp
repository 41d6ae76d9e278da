/*
 * Offers the split layouts as a popup grid of buttons and reports a click as a split type. The
 * constructor builds the buttons in the order of SPLIT_BUTTONS, and that order is the contract: a
 * button's position plus one is its split type, both when it is looked up and when it is clicked.
 * A second map holds the window count of each button, by which the popup hides layouts that are
 * too large.
 */
#include "CSelectCutNum.h"

#include "Public/ImageIcon.h"

#include <QGridLayout>
#include <QPixmap>
#include <QToolButton>

namespace
{
// The window count is the label and the filter value, the grid size only feeds the tool tip. Row
// and column are independent of the split type: the 8-window layout is type 5 but stands in column
// 3, left of the 9-window layout, which is type 4.
struct SplitButton
{
    const char* pszIcon;
    int iGrid;
    int iWindows;
    int iRow;
    int iColumn;
};

// By split type: the layouts of the template, in mode order, placed in the grid by window count.
constexpr SplitButton SPLIT_BUTTONS[CSelectCutNum::SPLIT_TYPES] = {
    {":/images/MainView/CutWnd/Cut_1_1.png", 1, 1, 0, 0},
    {":/images/MainView/CutWnd/Cut_2_4.png", 2, 4, 0, 1},
    {":/images/MainView/CutWnd/Cut_3_6.png", 3, 6, 0, 2},
    {":/images/MainView/CutWnd/Cut_3_9.png", 3, 9, 0, 4},
    {":/images/MainView/CutWnd/Cut_4_8.png", 4, 8, 0, 3},
    {":/images/MainView/CutWnd/Cut_4_10.png", 4, 10, 0, 5},
    {":/images/MainView/CutWnd/Cut_4_13.png", 4, 13, 1, 1},
    {":/images/MainView/CutWnd/Cut_4_16.png", 4, 16, 1, 4},
    {":/images/MainView/CutWnd/Cut_5_10.png", 5, 10, 1, 0},
    {":/images/MainView/CutWnd/Cut_5_13.png", 5, 13, 1, 2},
    {":/images/MainView/CutWnd/Cut_5_14.png", 5, 14, 1, 3},
    {":/images/MainView/CutWnd/Cut_5_17.png", 5, 17, 1, 5},
    {":/images/MainView/CutWnd/Cut_5_19.png", 5, 19, 2, 0},
    {":/images/MainView/CutWnd/Cut_5_22.png", 5, 22, 2, 1},
    {":/images/MainView/CutWnd/Cut_5_25.png", 5, 25, 2, 2},
    {":/images/MainView/CutWnd/Cut_7_32.png", 7, 32, 2, 3},
    {":/images/MainView/CutWnd/Cut_8_64.png", 8, 64, 2, 4},
};
} // namespace

CSelectCutNum::CSelectCutNum(QWidget* pParent) : CBottomBarPopup(pParent), m_pLayout(new QGridLayout(this))
{
    setObjectName("CSelectCutNum");
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(0);
    for (const SplitButton& split : SPLIT_BUTTONS)
    {
        auto* pButton = new QToolButton(this);
        pButton->setIcon(GetCachedIcon(split.pszIcon));
        pButton->setIconSize(QSize(40, 32));
        pButton->setText(QString::number(split.iWindows));
        // Two layouts of 10 and two of 13 windows differ only by their grid: the tip says which.
        pButton->setToolTip(tr("%1 windows on a %2 x %2 grid").arg(split.iWindows).arg(split.iGrid));
        pButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        pButton->setMaximumHeight(45);
        m_pLayout->addWidget(pButton, split.iRow, split.iColumn);
        m_mapWindows.insert(pButton, split.iWindows);
        m_vecButtons.push_back(pButton);
        connect(pButton, &QToolButton::clicked, this, [this, pButton] { ClickedBtn(pButton); });
    }
    setAutoFillBackground(true);
}

// Types start at 1 and the vector at 0, so 1 gives the first button and 17 the last; 0 or 18 gives
// null.
QToolButton* CSelectCutNum::Button(int iSplitType) const
{
    return iSplitType >= 1 && iSplitType <= SPLIT_TYPES ? m_vecButtons[iSplitType - 1] : nullptr;
}

// With 9 windows the layouts of 1, 4, 6, 8 and 9 stay visible and those from 10 up are hidden.
// adjustSize() then fits the popup to what is left.
void CSelectCutNum::ShowModesUpTo(int iWindows)
{
    for (auto it = m_mapWindows.cbegin(); it != m_mapWindows.cend(); ++it)
    {
        it.key()->setVisible(it.value() <= iWindows);
    }
    adjustSize();
}

void CSelectCutNum::ClickedBtn(QToolButton* pButton)
{
    // A button that is not in the picker gives -1 and is ignored.
    const auto iIndex = m_vecButtons.indexOf(pButton);
    if (iIndex >= 0)
    {
        emit SignalClickedBtn(static_cast<int>(iIndex) + 1);
        // The choice is made: the picker goes, as a menu would.
        hide();
    }
}

void CSelectCutNum::showEvent(QShowEvent* pEvent)
{
    // The picture is scaled at every show because ShowModesUpTo may have changed the size since
    // the last one; a brush of another size would be tiled or cut off.
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window,
                     QBrush(QPixmap(":/images/MainView/PlayArea_Background.png")
                                .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    setPalette(palette);
    CBottomBarPopup::showEvent(pEvent);
}

#include "moc_CSelectCutNum.cpp"
