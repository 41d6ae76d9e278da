/*
 * Lets the operator pick a channel for each window of a split screen, in 32 lists laid out one
 * page at a time. Init must run once after the opener has filled the public records: it fills the
 * lists, builds the grid, shows the first page and selects the stored channels. From then on the
 * lists hold the order, and a change in one runs through SetComboBox, which clears the same
 * channel elsewhere. SlotSettings, reached by OK or the Enter keys, writes the lists back to the
 * record and accepts.
 */
#include "CZeroOrder.h"

#include "ui_DlgZeroOrder.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace
{

struct SplitLayout
{
    int iWindows;
    int iColumns;
    // Zero-based: 32 windows at 9 a page need 4 pages, so the last is 3 and holds only 5 windows.
    int iLastPage;
};

// Windows per page, grid columns and the last page of each split mode.
constexpr SplitLayout SPLITS[] = {{1, 1, 31}, {4, 2, 7}, {9, 3, 3}, {16, 4, 1}};

// The mode comes from the device record and indexes SPLITS, so it is checked before each lookup.
bool KnownMode(int iMode)
{
    return iMode >= 0 && iMode < static_cast<int>(std::size(SPLITS));
}

} // namespace

CZeroOrder::CZeroOrder(QWidget* pParent) : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::DlgZeroOrder>())
{
    m_pUi->setupUi(GetContentFrame());
    // Wide enough for four "IP Camera NN" lists side by side: at the form's 340 the names were cut.
    setFixedSize(440, 360);
    SetCloseBtnVisible(true);
    // Drops every listener on OK's click, so that SlotSettings alone runs and the order is stored
    // before the dialog is accepted.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CZeroOrder::SlotSettings);
    m_lstComboBoxes = {
        m_pUi->m_comboBox_1,  m_pUi->m_comboBox_2,  m_pUi->m_comboBox_3,  m_pUi->m_comboBox_4,
        m_pUi->m_comboBox_5,  m_pUi->m_comboBox_6,  m_pUi->m_comboBox_7,  m_pUi->m_comboBox_8,
        m_pUi->m_comboBox_9,  m_pUi->m_comboBox_10, m_pUi->m_comboBox_11, m_pUi->m_comboBox_12,
        m_pUi->m_comboBox_13, m_pUi->m_comboBox_14, m_pUi->m_comboBox_15, m_pUi->m_comboBox_16,
        m_pUi->m_comboBox_17, m_pUi->m_comboBox_18, m_pUi->m_comboBox_19, m_pUi->m_comboBox_20,
        m_pUi->m_comboBox_21, m_pUi->m_comboBox_22, m_pUi->m_comboBox_23, m_pUi->m_comboBox_24,
        m_pUi->m_comboBox_25, m_pUi->m_comboBox_26, m_pUi->m_comboBox_27, m_pUi->m_comboBox_28,
        m_pUi->m_comboBox_29, m_pUi->m_comboBox_30, m_pUi->m_comboBox_31, m_pUi->m_comboBox_32};
    connect(m_pUi->m_pDefaultBtn, &QAbstractButton::clicked, this, &CZeroOrder::ClickedBtnDefault);
    connect(m_pUi->m_pNextBtn, &QAbstractButton::clicked, this, &CZeroOrder::ClickedBtnNext);
    connect(m_pUi->m_pPreviousBtn, &QAbstractButton::clicked, this, &CZeroOrder::ClickedBtnPrivious);
    // Positions are counted from 1 here, while the list index and the record's windowOrder start
    // at 0.
    for (int i = 0; i < POSITIONS; ++i)
        connect(m_lstComboBoxes[i], &QComboBox::currentIndexChanged, this,
                [this, i](int iIndex) { SetComboBox(i + 1, iIndex); });
}

CZeroOrder::~CZeroOrder() = default;

void CZeroOrder::Init()
{
    // Comes before ShowOrder, which can only select channels that are already in the lists.
    // FillChannels appends, so a second Init would list each channel twice.
    FillChannels();
    for (QComboBox* pBox : std::as_const(m_lstComboBoxes))
    {
        pBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        pBox->hide();
    }
    m_pGrid = new QGridLayout(GetContentFrame());
    m_pGrid->setContentsMargins(10, 10, 10, 10);
    auto* pButtons = new QHBoxLayout();
    pButtons->addWidget(m_pUi->m_pDefaultBtn);
    pButtons->addStretch();
    pButtons->addWidget(m_pUi->m_pPreviousBtn);
    pButtons->addWidget(m_pUi->m_pNextBtn);
    // The 16-window split fills rows 0 to 3, so the buttons take row 4 and the stretch below them
    // keeps the rows at the top.
    m_pGrid->addLayout(pButtons, 4, 0, 1, 4);
    m_pGrid->setRowStretch(5, 1);
    // Set before ShowFirstPage, because ShowPage takes its layout from the member and not from an
    // argument.
    m_iSplitMode = m_struZeroZoomCfg.splitMode;
    ShowFirstPage(m_iSplitMode);
    ShowOrder();
}

// Gives the 32 lists identical entries in identical order, which lets SetAllComboxItem compare
// indexes instead of channels. The item data is the channel number, with 0 for "X"; as disabled
// channels are left out, an index need not equal its channel.
void CZeroOrder::FillChannels()
{
    const QDR_IPPARA_CFG& ip = m_struIPParamV40;
    for (QComboBox* pBox : std::as_const(m_lstComboBoxes))
        pBox->addItem(QStringLiteral("X"), 0);
    qDebug() << QStringLiteral("---RM---  m_byAnaChanNum = %1").arg(m_byAnaChanNum);
    for (int j = 0; j < m_byAnaChanNum && j < static_cast<int>(std::size(ip.analogEnable)); ++j)
    {
        const uint8_t byEnable = ip.analogEnable[j];
        // Without a valid IP block the enable flags are not consulted and each counted analog
        // channel is listed.
        if (m_byIPParamValid != 0 && byEnable == 0)
            continue;
        qDebug()
            << QStringLiteral("---RM---  m_struIPParamV40.byAnalogChanEnable[%1] = %2").arg(j).arg(byEnable);
        const QString strText = tr("Camera ") + QString::asprintf("%02d", j + 1);
        for (QComboBox* pBox : std::as_const(m_lstComboBoxes))
            pBox->addItem(strText, j + 1);
    }
    if (m_byIPParamValid == 0)
        return;
    // The label counts slots, the data counts channels: with a first IP channel of 33, slot 2
    // reads "IP Camera 03" and carries 35.
    const int iFirst = static_cast<int>(ip.firstIpChannel);
    for (int l = 0; l < static_cast<int>(std::size(ip.streams)); ++l)
    {
        if (ip.streams[l].ipDevice == 0)
            continue;
        const QString strText = tr("IP Camera ") + QString::asprintf("%02d", l + 1);
        for (QComboBox* pBox : std::as_const(m_lstComboBoxes))
            pBox->addItem(strText, iFirst + l);
    }
}

void CZeroOrder::ShowFirstPage(int iMode)
{
    if (!KnownMode(iMode))
        return;
    ShowPage(0);
    m_iPage = 0;
    m_pUi->m_pPreviousBtn->setEnabled(false);
    // Each split mode has at least two pages, so Next always has somewhere to go from the first.
    m_pUi->m_pNextBtn->setEnabled(true);
}

void CZeroOrder::ShowPage(int iPage)
{
    if (!KnownMode(m_iSplitMode) || m_pGrid == nullptr)
        return;
    const SplitLayout& split = SPLITS[m_iSplitMode];
    for (QComboBox* pBox : std::as_const(m_lstComboBoxes))
    {
        // Taking a list out of the grid does not delete it; its selection survives paging and is
        // still there for SaveOrder.
        m_pGrid->removeWidget(pBox);
        pBox->hide();
    }
    const int iFirst = iPage * split.iWindows;
    // The upper bound matters for 9 windows: page 3 starts at 27 and would run to 35, but stops at
    // 31. Its fifth list, offset 4, lands in row 1, column 1.
    for (int i = iFirst; i < std::min(iFirst + split.iWindows, POSITIONS); ++i)
    {
        QComboBox* pBox = m_lstComboBoxes[i];
        m_pGrid->addWidget(pBox, (i - iFirst) / split.iColumns, (i - iFirst) % split.iColumns);
        pBox->show();
    }
}

void CZeroOrder::ClickedBtnNext()
{
    if (!KnownMode(m_iSplitMode))
        return;
    ++m_iPage;
    m_pUi->m_pPreviousBtn->setEnabled(true);
    // Disabling the button here is what keeps the page number from running past the last page.
    if (m_iPage >= SPLITS[m_iSplitMode].iLastPage)
        m_pUi->m_pNextBtn->setEnabled(false);
    ShowPage(m_iPage);
}

void CZeroOrder::ClickedBtnPrivious()
{
    if (m_iPage <= 0)
        return;
    --m_iPage;
    m_pUi->m_pNextBtn->setEnabled(true);
    if (m_iPage == 0)
        m_pUi->m_pPreviousBtn->setEnabled(false);
    ShowPage(m_iPage);
}

void CZeroOrder::ShowOrder()
{
    for (int i = 0; i < POSITIONS; ++i)
    {
        // A channel that is not listed, such as 255 for none, gives -1 and falls back to "X" at
        // index 0. Selecting fires SetComboBox, so if the record names a channel twice, the later
        // window keeps it.
        const int iIndex = m_lstComboBoxes[i]->findData(m_struZeroZoomCfg.windowOrder[i]);
        m_lstComboBoxes[i]->setCurrentIndex(std::max(iIndex, 0));
    }
}

// One channel stands in one window only; "X" may fill any number.
void CZeroOrder::SetComboBox(int iPosition, int iIndex)
{
    if (iPosition < 1 || iPosition > POSITIONS)
        return;
    SetAllComboxItem(iPosition, iIndex);
    // Tool tips are renewed on all lists, since the call above may have reset others.
    for (QComboBox* pBox : std::as_const(m_lstComboBoxes))
        pBox->setToolTip(pBox->currentText());
}

void CZeroOrder::SetAllComboxItem(int iPosition, int iIndex)
{
    // "X" may repeat, so it clears nothing. This also ends the nested call that the reset to index
    // 0 below sets off.
    if (iIndex <= 0)
        return;
    for (int i = 0; i < POSITIONS; ++i)
    {
        if (i + 1 != iPosition && m_lstComboBoxes[i]->currentIndex() == iIndex)
            m_lstComboBoxes[i]->setCurrentIndex(0);
    }
}

void CZeroOrder::ClickedBtnDefault()
{
    // Entry 0 is "X" and does not count. With 4 channels, windows 1 to 4 get entries 1 to 4, and
    // the rest end on "X" because those entries are taken from them.
    const int iChannels = m_lstComboBoxes[0]->count() - 1;
    for (int i = 0; i < iChannels && i < POSITIONS; ++i)
        m_lstComboBoxes[i]->setCurrentIndex(i + 1);
}

void CZeroOrder::SaveOrder(int iMode)
{
    // The mode is -1 until Init has run; the record is then left as it is.
    if (iMode < 0)
        return;
    // Covers all 32 positions, including those on pages that were not opened.
    for (int i = 0; i < POSITIONS; ++i)
    {
        const uint32_t nChannel = m_lstComboBoxes[i]->currentData().toUInt();
        m_struZeroZoomCfg.windowOrder[i] = nChannel == 0 ? NO_CHANNEL : static_cast<uint8_t>(nChannel & 0xFF);
    }
}

void CZeroOrder::SlotSettings()
{
    SaveOrder(m_iSplitMode);
    accept();
}

void CZeroOrder::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Enter stores the order just as OK does and does not reach the base class.
        SlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}
