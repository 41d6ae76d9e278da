/*
 * Edits which channels belong to each disk group, with one set of check boxes shared by all
 * groups. ShowHDDGroupInfo builds the boxes and the group list from the public fields, so these
 * must be set first. OnGroupChanged saves the boxes into the slot shown so far through TakeGroup,
 * then loads the new slot; OnAccepted saves the last one. m_iShownSlot links the boxes to their
 * slot, and -1 means there is none.
 */
#include "CHDDGroupAttribute.h"

#include "Public/RecordFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{

// The table: a count, then 16 slots of a group number (0 free) and 64 channel bytes.
constexpr size_t SLOTS_AT = 8;
// 4 bytes of group number, 64 channel bytes and 8 more that stay untouched here; 8 + 16 * 76 gives
// the 1224 bytes of the table.
constexpr size_t SLOT_BYTES = 76;
constexpr int SLOTS = 16;
constexpr int CHANNEL_BYTES = 64;
constexpr int IP_CHANNELS_AT = 32; // analog channels from byte 0, IP channels from byte 32
constexpr size_t GROUP_IP_STREAMS = 19033;
constexpr size_t GROUP_IP_STREAM_ENTRY = 496;
constexpr int COLUMNS = 4;

size_t Slot(int i)
{
    return SLOTS_AT + SLOT_BYTES * static_cast<size_t>(i);
}

} // namespace

CHDDGroupAttribute::CHDDGroupAttribute(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pForm);
    auto* pTop = new QGridLayout();
    m_pGroup = new QComboBox(pForm);
    pTop->addWidget(new QLabel(tr("HDD Array No.:"), pForm), 0, 0);
    pTop->addWidget(m_pGroup, 0, 1);
    pLayout->addLayout(pTop);
    auto* pScroll = new QScrollArea(pForm);
    pScroll->setWidgetResizable(true);
    m_pChannelArea = new QWidget(pScroll);
    new QGridLayout(m_pChannelArea);
    pScroll->setWidget(m_pChannelArea);
    pLayout->addWidget(pScroll);
    SetContentWidget(pForm);
    setFixedSize(460, 360);
    SetAutoAccept(false);
    connect(m_pGroup, &QComboBox::currentIndexChanged, this, &CHDDGroupAttribute::OnGroupChanged);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CHDDGroupAttribute::OnAccepted);
}

void CHDDGroupAttribute::ShowHDDGroupInfo()
{
    auto* pGrid = static_cast<QGridLayout*>(m_pChannelArea->layout());
    qDeleteAll(m_vecChannels);
    m_vecChannels.clear();
    const auto add = [&](const QString& strText, int iByte)
    {
        auto* pBox = new QCheckBox(strText, m_pChannelArea);
        pBox->setProperty("channelByte", iByte);
        const int i = static_cast<int>(m_vecChannels.size());
        pGrid->addWidget(pBox, i / COLUMNS, i % COLUMNS);
        m_vecChannels.push_back(pBox);
    };
    for (int i = 0; i < m_iAnalogChannels && i < IP_CHANNELS_AT; ++i)
        add(tr("Camera ") + QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0')), i);
    if (m_pIPParaCfg != nullptr)
    {
        // The block must reach byte 19033 + 496 * 31 = 34409, the one read for the last IP
        // channel.
        for (int j = 0; j < CHANNEL_BYTES - IP_CHANNELS_AT; ++j)
        {
            if (m_pIPParaCfg[GROUP_IP_STREAMS + GROUP_IP_STREAM_ENTRY * static_cast<size_t>(j)] != 0)
                add(tr("IP Camera ") + QStringLiteral("%1").arg(j + 1, 2, 10, QChar('0')),
                    IP_CHANNELS_AT + j);
        }
    }
    // The boxes stay at the top however few they are.
    const int iRows = (static_cast<int>(m_vecChannels.size()) + COLUMNS - 1) / COLUMNS;
    // With 5 boxes iRows is 2: rows 0 and 1 get no stretch and the empty row 2 takes the spare
    // height.
    for (int iRow = 0; iRow <= iRows; ++iRow)
        pGrid->setRowStretch(iRow, iRow == iRows ? 1 : 0);
    // Without this reset the OnGroupChanged call below would write the new, unticked boxes into
    // the slot shown before.
    m_iShownSlot = -1;
    // Filling the list would emit currentIndexChanged halfway; the slot is called once by hand at
    // the end instead, also with -1 for an empty list.
    const QSignalBlocker blocker(m_pGroup);
    m_pGroup->clear();
    for (int i = 0; i < SLOTS; ++i)
    {
        const uint32_t nGroup = ReadU32(m_aGroupCfg, Slot(i));
        if (nGroup >= 1 && nGroup <= static_cast<uint32_t>(SLOTS))
            m_pGroup->addItem(QString::number(nGroup), i);
    }
    m_pGroup->setEnabled(m_pGroup->count() > 0);
    OnGroupChanged(m_pGroup->currentIndex());
}

// Only the shown channels' bytes are written, and only when they change: other bytes stay as the
// device gave them.
void CHDDGroupAttribute::TakeGroup()
{
    if (m_iShownSlot < 0)
        return;
    uint8_t* pChannels = m_aGroupCfg.data() + Slot(m_iShownSlot) + 4;
    for (QCheckBox* pBox : m_vecChannels)
    {
        uint8_t& byChannel = pChannels[pBox->property("channelByte").toInt()];
        // A non-zero byte such as 5 stays 5 while its box is ticked.
        if ((byChannel != 0) != pBox->isChecked())
            byChannel = pBox->isChecked() ? 1 : 0;
    }
}

void CHDDGroupAttribute::OnGroupChanged(int iIndex)
{
    // Has to come before m_iShownSlot changes, as the boxes still show the previous group.
    TakeGroup();
    m_iShownSlot = iIndex >= 0 ? m_pGroup->itemData(iIndex).toInt() : -1;
    const uint8_t* pChannels = m_iShownSlot >= 0 ? m_aGroupCfg.data() + Slot(m_iShownSlot) + 4 : nullptr;
    for (QCheckBox* pBox : m_vecChannels)
    {
        pBox->setEnabled(pChannels != nullptr);
        pBox->setChecked(pChannels != nullptr && pChannels[pBox->property("channelByte").toInt()] != 0);
    }
}

void CHDDGroupAttribute::OnAccepted()
{
    TakeGroup();
    accept();
}
