#include "CAuxAlarmAction.h"

#include "AlarmActionLists.h"

#include "Public/Table/CTableView.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include <cstring>

namespace AuxAlarmActionRecord
{

// Handling word, output linkage and channel linkage: PIR and wireless blocks, then emergency.
constexpr size_t HANDLING = 36;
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

CAuxAlarmAction::CAuxAlarmAction(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pGrid = new QGridLayout(pForm);
    pGrid->setSpacing(6);
    pGrid->setContentsMargins(11, 11, 11, 11);
    auto* pTitle = new QLabel(tr("Actions"), pForm);
    pTitle->setTextFormat(Qt::PlainText);
    auto* pLine = new QFrame(pForm);
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pGrid->addWidget(pTitle, 0, 0);
    pGrid->addWidget(pLine, 0, 1);
    const std::array<QString, 7> astrHandling{
        tr("Warning on Monitor"),   tr("Audio Warning"), tr("Upload to Center"),
        tr("Trigger Alarm Output"), tr("Email Linkage"), tr("Wireless Audible and Visual Alarm"),
        tr("Upload Picture To FTP")};
    for (size_t n = 0; n < m_apHandling.size(); ++n)
        m_apHandling[n] = new QCheckBox(astrHandling[n], pForm);
    pGrid->addWidget(m_apHandling[1], 1, 0);
    pGrid->addWidget(m_apHandling[4], 1, 1);
    pGrid->addWidget(m_apHandling[2], 2, 0);
    pGrid->addWidget(m_apHandling[0], 2, 1);
    pGrid->addWidget(m_apHandling[6], 3, 0, 1, 2);
    pGrid->addWidget(m_apHandling[5], 4, 0, 1, 2);
    pGrid->addWidget(m_apHandling[3], 6, 0);
    auto* pRecording = new QLabel(tr("Trigger Recording"), pForm);
    pRecording->setTextFormat(Qt::PlainText);
    pGrid->addWidget(pRecording, 6, 1);
    AlarmActionLists::PlaceLists(pGrid, 7, &m_pOutputs, &m_pChannels);
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CAuxAlarmAction::OnSaveActionInfo);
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
    m_vecOutputs.assign(pOutputs, pOutputs + OUTPUT_BYTES * ALL_OUTPUTS);
}

void CAuxAlarmAction::SetActionCfg(int iKind, const uint8_t* pBlock)
{
    m_vecBlock.assign(pBlock, pBlock + BlockBytes(iKind));
}

// The block's handling boxes, the analog channels and the own outputs that exist, ticked as linked.
void CAuxAlarmAction::ShowActionInfo(int iKind)
{
    using namespace AuxAlarmActionRecord;
    m_iKind = m_vecBlock.size() == BlockBytes(iKind) ? iKind : -1;
    const bool bEmergency = m_iKind == 3;
    uint32_t nHandling = 0;
    if (m_iKind > 0)
        std::memcpy(&nHandling, m_vecBlock.data() + (bEmergency ? EMERGENCY_HANDLING : HANDLING), 4);
    for (size_t n = 0; n < m_apHandling.size(); ++n)
        m_apHandling[n]->setChecked((nHandling >> HANDLING_BITS[n] & 1U) != 0);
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
        // The k-th listed output links entry k, whichever records were skipped before it.
        const int k = static_cast<int>(m_vecOutputFlags.size());
        addRow(m_pOutputs, tr("Analog AlarmOut ") + QString::number(i + 1),
               linked(nOutputs + static_cast<size_t>(k)));
        m_vecOutputFlags.push_back(k);
    }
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
    if (m_iKind > 0)
    {
        const bool bEmergency = m_iKind == 3;
        uint8_t* pBlock = m_vecBlock.data();
        uint32_t nHandling = 0;
        std::memcpy(&nHandling, pBlock + (bEmergency ? EMERGENCY_HANDLING : HANDLING), 4);
        for (size_t n = 0; n < m_apHandling.size(); ++n)
        {
            const uint32_t nBit = 1U << HANDLING_BITS[n];
            nHandling = m_apHandling[n]->isChecked() ? (nHandling | nBit) : (nHandling & ~nBit);
        }
        std::memcpy(pBlock + (bEmergency ? EMERGENCY_HANDLING : HANDLING), &nHandling, 4);
        const auto store = &AlarmActionLists::StoreTick;
        const size_t nOutputs = bEmergency ? EMERGENCY_OUTPUTS : OUTPUTS;
        for (size_t iRow = 0; iRow < m_vecOutputFlags.size(); ++iRow)
            store(m_pOutputs, static_cast<int>(iRow),
                  pBlock[nOutputs + static_cast<size_t>(m_vecOutputFlags[iRow])]);
        const size_t nChannels = bEmergency ? EMERGENCY_CHANNELS : CHANNELS;
        for (int c = 0; c < m_iChannelRows; ++c)
            store(m_pChannels, c, pBlock[nChannels + static_cast<size_t>(c)]);
    }
    accept();
}
