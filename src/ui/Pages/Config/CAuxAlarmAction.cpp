/*
 * Edits the handling methods, alarm outputs and channels linked to an auxiliary alarm, for three
 * kinds of block with two different layouts. SetActionCfg copies the block, ShowActionInfo picks
 * the offsets for its kind and fills the boxes and lists, and OnSaveActionInfo writes them back
 * through the same offsets. The kind, the channel row count and the output index vector are shared
 * between showing and saving, so ShowActionInfo must run again after a new block is set.
 */
#include "CAuxAlarmAction.h"

#include "AlarmActionLists.h"

#include "Public/Table/CTableView.h"

#include "ui_CAuxAlarmAction.h"

#include <QCheckBox>

#include <cstring>

namespace AuxAlarmActionRecord
{

// Handling word, output linkage and channel linkage: PIR and wireless blocks, then emergency.
constexpr size_t HANDLING = 36;
// In both layouts the output linkage is 96 bytes long and ends where the channels begin: 40 + 96 =
// 136 and 8 + 96 = 104.
constexpr size_t OUTPUTS = 40;
constexpr size_t CHANNELS = 136;
constexpr size_t EMERGENCY_HANDLING = 4;
constexpr size_t EMERGENCY_OUTPUTS = 8;
constexpr size_t EMERGENCY_CHANNELS = 104;
constexpr std::array<int, 7> HANDLING_BITS{0, 1, 2, 3, 4, 5, 9};
constexpr size_t OUTPUT_BYTES = 280;
constexpr size_t ANALOG_CHANNELS = 124;
constexpr int OWN_OUTPUTS = 32;
constexpr int ALL_OUTPUTS = 96;
constexpr int MAX_CHANNELS = 64;

} // namespace AuxAlarmActionRecord

CAuxAlarmAction::CAuxAlarmAction(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true), m_pUi(std::make_unique<Ui::CAuxAlarmAction>())
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    Ui::CAuxAlarmAction& ui = *m_pUi;
    // In the order of HANDLING_BITS.
    m_apHandling = {ui.m_pcheckBox_Monitor,  ui.m_pcheckBox_Audio, ui.m_pcheckBox_Upcenter,
                    ui.m_pcheckBox_Alarmout, ui.m_pcheckBox_Email, ui.m_pWerelessAlarmCheck,
                    ui.m_pPicToFtpAlarmCheck};
    m_pOutputs = ui.m_ptableWidget_Alarmout;
    m_pChannels = ui.m_ptableWidget_Record;
    for (CTableView* pList : {m_pOutputs, m_pChannels})
        AlarmActionLists::PrepareList(pList);
    // Drops every existing connection of the button's click, so that OnSaveActionInfo alone
    // decides when the dialog is accepted and the ticks are stored first.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CAuxAlarmAction::OnSaveActionInfo);
    connect(m_apHandling[3], &QCheckBox::stateChanged, this, &CAuxAlarmAction::OnAlarmCheckChanged);
    setFixedSize(450, 480);
}

CAuxAlarmAction::~CAuxAlarmAction() = default;

size_t CAuxAlarmAction::BlockBytes(int iKind)
{
    return iKind == 1 ? 264 : (iKind == 2 || iKind == 3) ? 232 : 0;
}

QCheckBox* CAuxAlarmAction::HandlingBox(int iBit) const
{
    return AlarmActionLists::BoxOfBit(AuxAlarmActionRecord::HANDLING_BITS, m_apHandling, iBit);
}

void CAuxAlarmAction::SetDeviceCfg(const uint8_t* pDevice)
{
    std::memcpy(m_abyDevice.data(), pDevice, m_abyDevice.size());
}

void CAuxAlarmAction::SetAlarmOutCfg(const uint8_t* pOutputs)
{
    using namespace AuxAlarmActionRecord;
    // Copies 280 * 96 = 26880 bytes, so the caller must pass all the records even though only the
    // first 32 are listed.
    m_vecOutputs.assign(pOutputs, pOutputs + OUTPUT_BYTES * ALL_OUTPUTS);
}

void CAuxAlarmAction::SetActionCfg(int iKind, const uint8_t* pBlock)
{
    // The kind sets how many bytes are read from the caller, so it must match the block really
    // passed.
    m_vecBlock.assign(pBlock, pBlock + BlockBytes(iKind));
}

// The block's handling boxes, the analog channels and the own outputs that exist, ticked as linked.
void CAuxAlarmAction::ShowActionInfo(int iKind)
{
    using namespace AuxAlarmActionRecord;
    // A block whose size does not fit the kind is treated as absent, and saving then leaves it
    // untouched. Kinds 2 and 3 are both 232 bytes, so size cannot tell them apart: pass the same
    // kind here as to SetActionCfg.
    m_iKind = m_vecBlock.size() == BlockBytes(iKind) ? iKind : -1;
    const bool bEmergency = m_iKind == 3;
    uint32_t nHandling = 0;
    if (m_iKind > 0)
        std::memcpy(&nHandling, m_vecBlock.data() + (bEmergency ? EMERGENCY_HANDLING : HANDLING), 4);
    // Boxes and bit numbers are paired by position. A word of 520 is 512 + 8, bits 9 and 3, and
    // ticks the last box and the fourth.
    for (size_t n = 0; n < m_apHandling.size(); ++n)
        m_apHandling[n]->setChecked((nHandling >> HANDLING_BITS[n] & 1U) != 0);
    // The kind is tested first, so without a block nothing is indexed and the rows appear
    // unticked.
    const auto linked = [&](size_t nOffset) { return m_iKind > 0 && m_vecBlock[nOffset] != 0; };
    const auto addRow = &AlarmActionLists::AppendRow;
    m_pChannels->Clear();
    m_iChannelRows = std::min<int>(m_abyDevice[ANALOG_CHANNELS], MAX_CHANNELS);
    const size_t nChannels = bEmergency ? EMERGENCY_CHANNELS : CHANNELS;
    for (int c = 0; c < m_iChannelRows; ++c)
        addRow(m_pChannels, tr("Camera ") + QString::asprintf("%02d", c + 1),
               linked(nChannels + static_cast<size_t>(c)));
    m_pOutputs->Clear();
    m_vecOutputFlags.clear();
    const size_t nOutputs = bEmergency ? EMERGENCY_OUTPUTS : OUTPUTS;
    for (int i = 0; i < OWN_OUTPUTS; ++i)
    {
        if (!AlarmActionLists::OwnOutputExists(m_vecOutputs, i))
            continue;
        // Each row links its own output's entry, whichever records were skipped before it.
        addRow(m_pOutputs, tr("Analog AlarmOut ") + QString::number(i + 1),
               linked(nOutputs + static_cast<size_t>(i)));
        m_vecOutputFlags.push_back(i);
    }
    // stateChanged fires only when a box really changes, so the list's enabled state is set here
    // directly as well.
    OnAlarmCheckChanged(0);
}

void CAuxAlarmAction::OnAlarmCheckChanged(int)
{
    // Disabling the list only blocks editing; its ticks remain and are still stored on OK.
    m_pOutputs->setEnabled(m_apHandling[3]->isChecked());
}

// The boxes and ticks into the block; handling bits the dialog does not show, and bytes of rows not
// listed, stay as they came.
void CAuxAlarmAction::OnSaveActionInfo()
{
    using namespace AuxAlarmActionRecord;
    if (m_iKind > 0)
    {
        const bool bEmergency = m_iKind == 3;
        uint8_t* pBlock = m_vecBlock.data();
        uint32_t nHandling = 0;
        std::memcpy(&nHandling, pBlock + (bEmergency ? EMERGENCY_HANDLING : HANDLING), 4);
        // Starting from the stored word, only the listed bits are set or cleared. With 72 (64 +
        // 8), unticking the box of bit 3 gives 64, and bit 6 survives.
        for (size_t n = 0; n < m_apHandling.size(); ++n)
        {
            const uint32_t nBit = 1U << HANDLING_BITS[n];
            nHandling = m_apHandling[n]->isChecked() ? (nHandling | nBit) : (nHandling & ~nBit);
        }
        std::memcpy(pBlock + (bEmergency ? EMERGENCY_HANDLING : HANDLING), &nHandling, 4);
        const auto store = &AlarmActionLists::StoreTick;
        const size_t nOutputs = bEmergency ? EMERGENCY_OUTPUTS : OUTPUTS;
        // The row is translated to its output number: with only outputs 1 and 4 listed, row 1
        // writes entry 4.
        for (size_t iRow = 0; iRow < m_vecOutputFlags.size(); ++iRow)
            store(m_pOutputs, static_cast<int>(iRow),
                  pBlock[nOutputs + static_cast<size_t>(m_vecOutputFlags[iRow])]);
        const size_t nChannels = bEmergency ? EMERGENCY_CHANNELS : CHANNELS;
        for (int c = 0; c < m_iChannelRows; ++c)
            store(m_pChannels, c, pBlock[nChannels + static_cast<size_t>(c)]);
    }
    accept();
}
