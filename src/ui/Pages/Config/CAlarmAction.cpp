/*
 * Shows which alarm outputs and camera channels one alarm input triggers, and stores the ticks in
 * a copy of that input's record. The setters copy the caller's raw blocks, ShowAlarmActionInfo
 * builds both lists from them, and OnSlotSettings writes the ticks back and accepts. Rows that do
 * not apply are left out, so two index vectors remember which record byte each row stands for. The
 * setters have to run before the lists are built, and the vectors must stay in step with the rows.
 */
#include "CAlarmAction.h"

#include "Public/Table/CTableView.h"
#include "Public/Utilities/Utilities.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace AlarmActionRecord
{

constexpr size_t LINKED_OUTPUTS = 44;
constexpr size_t RECORD_CHANNELS = 364;
constexpr size_t OUTPUT_BYTES = 280;
constexpr size_t IP_LIST = 4;
constexpr size_t IP_ENTRY = 20;
constexpr size_t ANALOG_CHANNELS = 124;
constexpr size_t START_CHANNEL = 125;
constexpr size_t DEVICE_TYPE = 138;
constexpr int OWN_OUTPUTS = 32;
constexpr int IP_OUTPUTS = 64;
constexpr int CHANNELS = 64;
constexpr int CAMERA_RECORDER = 2301;

bool Checked(const CTableView* pList, int iRow)
{
    // A partially checked row counts as ticked, and a row without a check state reads as 0, which
    // is unticked.
    return static_cast<Qt::CheckState>(pList->model()->index(iRow, 0).data(Qt::CheckStateRole).toInt()) !=
           Qt::Unchecked;
}

} // namespace AlarmActionRecord

CAlarmAction::CAlarmAction(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pForm);
    pLayout->addWidget(new QLabel(tr("Trigger Alarm Output"), pForm));
    m_pOutputs = new CTableView(pForm);
    pLayout->addWidget(m_pOutputs);
    pLayout->addWidget(new QLabel(tr("Trigger Channel"), pForm));
    m_pChannels = new CTableView(pForm);
    pLayout->addWidget(m_pChannels);
    for (CTableView* pList : {m_pOutputs, m_pChannels})
    {
        pList->SetColumnCount(1);
        pList->header()->hide();
    }
    SetContentWidget(pForm);
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CAlarmAction::OnSlotSettings);
    setFixedSize(480, 590);
}

CAlarmAction::~CAlarmAction() = default;

void CAlarmAction::SetAlarmInCfg(const uint8_t* pRecord)
{
    // Reads the full size of the member array, so the caller must supply at least RECORD_BYTES
    // bytes.
    std::memcpy(m_abyRecord.data(), pRecord, m_abyRecord.size());
}

void CAlarmAction::SetDeviceCfg(const uint8_t* pDevice)
{
    std::memcpy(m_abyDevice.data(), pDevice, m_abyDevice.size());
}

void CAlarmAction::SetIPParaCfg(const uint8_t* pIPPara)
{
    // Clearing first means that null drops an earlier block instead of leaving it in use.
    m_vecIPPara.clear();
    if (pIPPara != nullptr)
        m_vecIPPara.assign(pIPPara, pIPPara + sizeof(Vexmira::tagIPChannelCfgV40));
}

void CAlarmAction::SetAlarmOutCfg(const uint8_t* pOutputs, const uint8_t* pIPList)
{
    using namespace AlarmActionRecord;
    m_vecOutputs.assign(pOutputs, pOutputs + OUTPUT_BYTES * (OWN_OUTPUTS + IP_OUTPUTS));
    m_vecIPOutputs.assign(pIPList, pIPList + IP_LIST + IP_ENTRY * IP_OUTPUTS);
}

// The device's own outputs that exist and the IP outputs in use, then the device's analog channels,
// each ticked as the record links it.
void CAlarmAction::ShowAlarmActionInfo(bool)
{
    using namespace AlarmActionRecord;
    m_pOutputs->Clear();
    m_pChannels->Clear();
    // The vectors are emptied together with the lists; entries left from an earlier call would
    // shift the mapping from rows to bytes.
    m_vecOutputFlags.clear();
    m_vecChannelFlags.clear();
    const auto addRow = [](CTableView* pList, const QString& strText, bool bChecked)
    {
        const int iRow = pList->AppendRow();
        pList->SetItemText(iRow, 0, strText);
        pList->SetItemCheckState(iRow, 0, bChecked);
    };
    for (int i = 0; i < OWN_OUTPUTS && !m_vecOutputs.empty(); ++i)
    {
        // The record's first four bytes hold its size, and zero marks an output that does not
        // exist.
        uint32_t nSize = 0;
        std::memcpy(&nSize, m_vecOutputs.data() + OUTPUT_BYTES * static_cast<size_t>(i), 4);
        if (nSize == 0)
            continue;
        addRow(m_pOutputs, QString::asprintf("A->%d", i + 1),
               m_abyRecord[LINKED_OUTPUTS + static_cast<size_t>(i)] != 0);
        // Row numbers and output numbers part as soon as one output is skipped. If outputs 0 and 2
        // exist, the vector holds {0, 2}, so row 1 belongs to byte 44 + 2 = 46.
        m_vecOutputFlags.push_back(i);
    }
    // The type is stored low byte first: 253 and 8 give 253 + 8 * 256 = 2301.
    const uint16_t nType =
        static_cast<uint16_t>(m_abyDevice[DEVICE_TYPE] | m_abyDevice[DEVICE_TYPE + 1] << 8);
    for (int k = 0; k < IP_OUTPUTS && m_bIPParaSupported && !m_vecIPOutputs.empty(); ++k)
    {
        const auto* pSource = reinterpret_cast<const Vexmira::tagIPAlarmSource*>(
            m_vecIPOutputs.data() + IP_LIST + IP_ENTRY * static_cast<size_t>(k));
        if (pSource->byIPID == 0)
            continue;
        const auto* pIPPara = m_vecIPPara.empty()
                                  ? nullptr
                                  : reinterpret_cast<const Vexmira::tagIPChannelCfgV40*>(m_vecIPPara.data());
        // For this device type the label is made from the source entry alone; other types also
        // pass the IP-channel block, which is null when none was set.
        const std::string strLabel = nType == CAMERA_RECORDER
                                         ? Vexmira::FormatIPAlarmOutLabelDirect(nullptr, pSource)
                                         : Vexmira::FormatIPAlarmOutLabelV40(pIPPara, pSource);
        // IP outputs follow the 32 own outputs in the linkage, so the first one uses byte 44 + 32
        // = 76.
        addRow(m_pOutputs, QString::fromStdString(strLabel),
               m_abyRecord[LINKED_OUTPUTS + static_cast<size_t>(OWN_OUTPUTS + k)] != 0);
        m_vecOutputFlags.push_back(OWN_OUTPUTS + k);
    }
    const int iAnalog = std::min<int>(m_abyDevice[ANALOG_CHANNELS], CHANNELS);
    const int iStart = m_abyDevice[START_CHANNEL];
    for (int i = 0; i < iAnalog; ++i)
    {
        // The start channel affects the label only. With a start of 1, i = 4 reads "Camera 05" and
        // uses byte 364 + 4 = 368.
        addRow(m_pChannels, tr("Camera ") + QString::asprintf("%02d", iStart + i),
               m_abyRecord[RECORD_CHANNELS + static_cast<size_t>(i)] != 0);
        m_vecChannelFlags.push_back(i);
    }
}

// The ticks into the record; bytes of rows not listed stay as they came.
void CAlarmAction::OnSlotSettings()
{
    using namespace AlarmActionRecord;
    // Each listed row stores exactly 1 or 0 at the byte its vector entry names.
    for (size_t iRow = 0; iRow < m_vecOutputFlags.size(); ++iRow)
        m_abyRecord[LINKED_OUTPUTS + static_cast<size_t>(m_vecOutputFlags[iRow])] =
            Checked(m_pOutputs, static_cast<int>(iRow)) ? 1 : 0;
    for (size_t iRow = 0; iRow < m_vecChannelFlags.size(); ++iRow)
        m_abyRecord[RECORD_CHANNELS + static_cast<size_t>(m_vecChannelFlags[iRow])] =
            Checked(m_pChannels, static_cast<int>(iRow)) ? 1 : 0;
    accept();
}
