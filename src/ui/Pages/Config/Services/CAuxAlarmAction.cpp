/*
 * Edits the linkage of one auxiliary alarm in a private copy of its block. The setters copy the
 * device record, the output records and the block in. ShowActionInfo then turns them into boxes
 * and rows and remembers which entry each output row stands for. OK runs OnSaveActionInfo, which
 * writes the widgets back through the same row mapping and accepts. Both directions reach the
 * block through VisitBlock, so one generic body serves the three block types. The setters have to
 * run before ShowActionInfo, which reads what they stored.
 */
#include "CAuxAlarmAction.h"

#include "Pages/Config/DevicePages/AlarmActionLists.h"

#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/Table/CTableView.h"

#include "ui_CAuxAlarmAction.h"

#include <QCheckBox>

#include <cstring>

namespace AuxAlarmActionRecord
{

// Position n is the box m_apHandling[n] and the value is its bit in the handling word, so the
// seventh box stands for bit 9, not bit 6. Both arrays must keep the same order and length.
constexpr std::array<int, 7> HANDLING_BITS{0, 1, 2, 3, 4, 5, 9};
constexpr int OWN_OUTPUTS = 32;
constexpr int MAX_CHANNELS = static_cast<int>(std::extent_v<decltype(QDR_AUX_PIR::recordChannels)>);
// The loops over channels use one bound for the three block types, so the build stops if their
// channel arrays ever differ in length.
static_assert(MAX_CHANNELS == std::extent_v<decltype(QDR_AUX_WIRELESS::recordChannels)> &&
              MAX_CHANNELS == std::extent_v<decltype(QDR_AUX_EMERGENCY::recordChannels)>);

// The block of the kind as its struct, handed to fn; nothing for a kind without one or a block of
// another size. The kinds name their handling word and linkage bytes alike.
template <class Fn> void VisitBlock(int iKind, std::vector<uint8_t>& block, Fn&& fn)
{
    // The pointer argument is always null and only carries the type T, from which the lambda takes
    // the size to check and the cast.
    const auto visit = [&]<class T>(T*)
    {
        // The size must match before the cast, otherwise fn would read or write past the end of
        // the vector.
        if (block.size() == sizeof(T))
            fn(*reinterpret_cast<T*>(block.data()));
    };
    if (iKind == 1)
        visit(static_cast<QDR_AUX_PIR*>(nullptr));
    else if (iKind == 2)
        visit(static_cast<QDR_AUX_WIRELESS*>(nullptr));
    else if (iKind == 3)
        visit(static_cast<QDR_AUX_EMERGENCY*>(nullptr));
}

} // namespace AuxAlarmActionRecord

CAuxAlarmAction::CAuxAlarmAction(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CAuxAlarmAction>())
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
    // OK must not close the dialog through an earlier connection before the block is written.
    // OnSaveActionInfo calls accept itself.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CAuxAlarmAction::OnSaveActionInfo);
    connect(m_apHandling[3], &QCheckBox::stateChanged, this, &CAuxAlarmAction::OnAlarmCheckChanged);
    setFixedSize(450, 480);
}

CAuxAlarmAction::~CAuxAlarmAction() = default;

size_t CAuxAlarmAction::BlockBytes(int iKind)
{
    return iKind == 1   ? sizeof(QDR_AUX_PIR)
           : iKind == 2 ? sizeof(QDR_AUX_WIRELESS)
           : iKind == 3 ? sizeof(QDR_AUX_EMERGENCY)
                        : 0;
}

QCheckBox* CAuxAlarmAction::HandlingBox(int iBit) const
{
    return AlarmActionLists::BoxOfBit(AuxAlarmActionRecord::HANDLING_BITS, m_apHandling, iBit);
}

void CAuxAlarmAction::SetDeviceCfg(const uint8_t* pDevice)
{
    std::memcpy(Vexmira::RecordBytes(m_device).data(), pDevice, sizeof(m_device));
}

void CAuxAlarmAction::SetAlarmOutCfg(const uint8_t* pOutputs)
{
    m_pOutputCfg = std::make_unique<QDR_ALARMOUT_LIST>();
    std::memcpy(Vexmira::RecordBytes(*m_pOutputCfg).data(), pOutputs, sizeof(QDR_ALARMOUT_LIST));
}

void CAuxAlarmAction::SetActionCfg(int iKind, const uint8_t* pBlock)
{
    // For a kind without a block the length is 0, so nothing is read from pBlock and the stored
    // block becomes empty.
    m_vecBlock.assign(pBlock, pBlock + BlockBytes(iKind));
}

// The block's handling boxes, the analog channels and the own outputs that exist, ticked as linked.
void CAuxAlarmAction::ShowActionInfo(int iKind)
{
    using namespace AuxAlarmActionRecord;
    // A block whose size does not fit the kind sets -1. VisitBlock then does nothing, here and at
    // OK: the boxes and ticks show as off and the block stays unchanged.
    m_iKind = m_vecBlock.size() == BlockBytes(iKind) ? iKind : -1;
    uint32_t nHandling = 0;
    std::array<bool, MAX_CHANNELS> abChannel{};
    std::array<bool, OWN_OUTPUTS> abOutput{};
    VisitBlock(m_iKind, m_vecBlock,
               [&](const auto& block)
               {
                   nHandling = block.handling;
                   for (int c = 0; c < MAX_CHANNELS; ++c)
                       abChannel[static_cast<size_t>(c)] = block.recordChannels[c] != 0;
                   for (int i = 0; i < OWN_OUTPUTS; ++i)
                       abOutput[static_cast<size_t>(i)] = block.alarmOutputs[i] != 0;
               });
    for (size_t n = 0; n < m_apHandling.size(); ++n)
        m_apHandling[n]->setChecked((nHandling >> HANDLING_BITS[n] & 1U) != 0);
    const auto addRow = &AlarmActionLists::AppendRow;
    m_pChannels->Clear();
    // The device's channel count is capped at the length of the block's array, because the row
    // number is used directly as the index into it.
    m_iChannelRows = std::min<int>(m_device.common.analogChannels, MAX_CHANNELS);
    for (int c = 0; c < m_iChannelRows; ++c)
        addRow(m_pChannels, tr("Camera ") + QString::asprintf("%02d", c + 1),
               abChannel[static_cast<size_t>(c)]);
    m_pOutputs->Clear();
    m_vecOutputFlags.clear();
    for (int i = 0; i < OWN_OUTPUTS; ++i)
    {
        if (!AlarmActionLists::OwnOutputExists(m_pOutputCfg.get(), i))
            continue;
        // Each row links its own output's entry, whichever records were skipped before it.
        addRow(m_pOutputs, tr("Analog AlarmOut ") + QString::number(i + 1), abOutput[static_cast<size_t>(i)]);
        // With outputs 0 and 2 present the list has two rows and this vector holds {0, 2}, so a
        // tick in row 1 is saved to alarmOutputs[2].
        m_vecOutputFlags.push_back(i);
    }
    // Called directly because setChecked emits stateChanged only when the state really changes.
    // The argument is ignored, as the slot reads the box itself.
    OnAlarmCheckChanged(0);
}

void CAuxAlarmAction::OnAlarmCheckChanged(int)
{
    m_pOutputs->setEnabled(m_apHandling[3]->isChecked());
}

// The boxes and ticks into the block; handling bits the dialog does not show, and bytes of rows not
// listed, stay as they came.
void CAuxAlarmAction::OnSaveActionInfo()
{
    using namespace AuxAlarmActionRecord;
    VisitBlock(m_iKind, m_vecBlock,
               [&](auto& block)
               {
                   // Starting from the stored word keeps the bits without a box. With 0x48 stored,
                   // unticking the output box (bit 3) gives 0x40, and bit 6 survives.
                   uint32_t nHandling = block.handling;
                   for (size_t n = 0; n < m_apHandling.size(); ++n)
                   {
                       const uint32_t nBit = 1U << HANDLING_BITS[n];
                       nHandling = m_apHandling[n]->isChecked() ? (nHandling | nBit) : (nHandling & ~nBit);
                   }
                   block.handling = nHandling;
                   const auto store = &AlarmActionLists::StoreTick;
                   // The rows are stored even while the list is disabled, so unticking the output
                   // box does not by itself drop the linked outputs.
                   for (size_t iRow = 0; iRow < m_vecOutputFlags.size(); ++iRow)
                       store(m_pOutputs, static_cast<int>(iRow), block.alarmOutputs[m_vecOutputFlags[iRow]]);
                   for (int c = 0; c < m_iChannelRows; ++c)
                       store(m_pChannels, c, block.recordChannels[c]);
               });
    accept();
}
