#include "CAlarmAction.h"

#include "Pages/Config/DevicePages/AlarmActionLists.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "Public/Utilities/Utilities.h"

#include "ui_DlgAlarmAction.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cstring>

namespace AlarmActionRecord
{

// Enable and number bytes of preset, patrol and pattern, one per channel index.
constexpr std::array<uint8_t (QDR_ALARMIN_CFG::*)[64], 3> PTZ_ENABLE{
    &QDR_ALARMIN_CFG::presetEnable, &QDR_ALARMIN_CFG::patrolEnable, &QDR_ALARMIN_CFG::patternEnable};
constexpr std::array<uint8_t (QDR_ALARMIN_CFG::*)[64], 3> PTZ_NUMBER{
    &QDR_ALARMIN_CFG::presetNumber, &QDR_ALARMIN_CFG::patrolNumber, &QDR_ALARMIN_CFG::patternNumber};
constexpr std::array<int, 6> HANDLING_BITS{0, 1, 2, 3, 4, 9};
// The device's own outputs come first in the output table and in the linkage bytes.
constexpr int OWN_OUTPUTS = 32;
constexpr int IP_OUTPUTS = static_cast<int>(std::extent_v<decltype(QDR_IPALARMOUT_CFG::entries)>);
constexpr int CHANNELS = static_cast<int>(std::extent_v<decltype(QDR_ALARMIN_CFG::recordChannels)>);
constexpr int LEGACY_SLOTS = static_cast<int>(std::extent_v<decltype(QDR_IPPARA_CFG_V30::channels)>);
static_assert(OWN_OUTPUTS + IP_OUTPUTS == std::extent_v<decltype(QDR_ALARMIN_CFG::alarmOutputs)>);

#ifdef VX_WALLUX_BUILD
// The library's reduced layout covers these types besides the program's first set.
constexpr std::array<int, 5> WALLUX_REDUCED{4, 20, 703, 704, 706};
#endif

} // namespace AlarmActionRecord

CAlarmAction::CAlarmAction(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::DlgAlarmAction>())
{
    using namespace AlarmActionRecord;
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    Ui::DlgAlarmAction& ui = *m_pUi;
    m_pChannelBox = ui.m_pcomboBox_Channel;
    m_apPtzCheck = {ui.m_pcheckBox_Preset, ui.m_pcheckBox_Patrol, ui.m_pcheckBox_Pattern};
    m_apPtzNumber = {ui.m_pspinBox_Preset, ui.m_pspinBox_Patrol, ui.m_pspinBox_Pattern};
    // In the order of HANDLING_BITS.
    m_apHandling = {ui.m_pcheckBox_Monitor,  ui.m_pcheckBox_Audio, ui.m_pcheckBox_Upcenter,
                    ui.m_pcheckBox_Alarmout, ui.m_pcheckBox_Email, ui.m_pPicToFtpAlarmCheck};
    m_pOutputs = ui.m_ptableWidget_Alarmout;
    m_pChannels = ui.m_ptableWidget_Record;
    for (CTableView* pList : {m_pOutputs, m_pChannels})
        AlarmActionLists::PrepareList(pList);
    for (int k = 0; k < 3; ++k)
    {
        const auto n = static_cast<size_t>(k);
        m_apPtzCheck[n]->setChecked(false);
        m_apPtzNumber[n]->setEnabled(false);
        connect(m_apPtzCheck[n], &QCheckBox::stateChanged, this, [this, k] { ChangePtzState(k); });
    }
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CAlarmAction::OnSlotSettings);
    connect(m_apHandling[3], &QCheckBox::stateChanged, this, &CAlarmAction::SetAlarmOutState);
    connect(m_pChannelBox, &QComboBox::currentIndexChanged, this, &CAlarmAction::GetChannelNO);
#ifndef VX_WALLUX_BUILD
    connect(m_pChannels->model(), &QAbstractItemModel::dataChanged, this, &CAlarmAction::OnClickTree);
#endif
    setFixedSize(480, 590);
}

CAlarmAction::~CAlarmAction() = default;

QCheckBox* CAlarmAction::HandlingBox(int iBit) const
{
    return AlarmActionLists::BoxOfBit(AlarmActionRecord::HANDLING_BITS, m_apHandling, iBit);
}

// A copy of a record the caller hands in as its bytes.
template <class T> static void TakeRecord(T& record, const uint8_t* pBytes)
{
    std::memcpy(Vexmira::RecordBytes(record).data(), pBytes, sizeof(T));
}

void CAlarmAction::SetAlarmInCfg(const uint8_t* pRecord)
{
    TakeRecord(m_record, pRecord);
}

void CAlarmAction::SetDeviceCfg(const uint8_t* pDevice)
{
    TakeRecord(m_device, pDevice);
}

void CAlarmAction::SetIPParaCfg(const uint8_t* pIPPara)
{
    m_pIPPara.reset();
    if (pIPPara == nullptr)
        return;
    m_pIPPara = std::make_unique<QDR_IPPARA_CFG>();
    TakeRecord(*m_pIPPara, pIPPara);
}

void CAlarmAction::SetIPParaCfgLegacy(const uint8_t* pIPPara, bool bPresent)
{
    m_bLegacyPresent = bPresent && pIPPara != nullptr;
    m_pLegacy.reset();
    if (!m_bLegacyPresent)
        return;
    m_pLegacy = std::make_unique<QDR_IPPARA_CFG_V30>();
    TakeRecord(*m_pLegacy, pIPPara);
}

void CAlarmAction::SetAlarmOutCfg(const uint8_t* pOutputs, const uint8_t* pIPList)
{
    m_pOutputCfg = std::make_unique<QDR_ALARMOUT_LIST>();
    TakeRecord(*m_pOutputCfg, pOutputs);
    TakeRecord(m_ipOutputs, pIPList);
}

// The handling boxes, the device's own outputs that exist and the IP outputs in use, then the analog
// channels and the IP channels in use, each ticked as the record links it, and the PTZ action of the
// first channel.
void CAlarmAction::ShowAlarmActionInfo(bool bExtended)
{
    using namespace AlarmActionRecord;
    const uint32_t nHandling = m_record.handling;
    for (size_t n = 0; n < m_apHandling.size(); ++n)
        m_apHandling[n]->setChecked((nHandling >> HANDLING_BITS[n] & 1U) != 0);
    m_bExtended = bExtended;
    m_apHandling[5]->setVisible(bExtended);
    m_pOutputs->Clear();
    m_pChannels->Clear();
    m_vecOutputFlags.clear();
    m_vecChannelFlags.clear();
    const auto addRow = &AlarmActionLists::AppendRow;
    for (int i = 0; i < OWN_OUTPUTS; ++i)
    {
        if (!AlarmActionLists::OwnOutputExists(m_pOutputCfg.get(), i))
            continue;
#ifdef VX_WALLUX_BUILD
        addRow(m_pOutputs, tr("Analog AlarmOut ") + QString::number(i + 1),
#else
        addRow(m_pOutputs, QString::fromStdString(Vexmira::MakeAlarmOutName(i + 1)),
#endif
               m_record.alarmOutputs[i] != 0);
        m_vecOutputFlags.push_back(i);
    }
    const uint16_t nType = m_device.deviceType;
#ifdef VX_WALLUX_BUILD
    // The library lists every output the table has, its own and the IP ones, by record number.
    for (int k = 0; k < IP_OUTPUTS; ++k)
    {
        if (!AlarmActionLists::OwnOutputExists(m_pOutputCfg.get(), OWN_OUTPUTS + k))
            continue;
        addRow(m_pOutputs, tr("IP AlarmOut ") + QString::number(k + 1),
               m_record.alarmOutputs[OWN_OUTPUTS + k] != 0);
        m_vecOutputFlags.push_back(OWN_OUTPUTS + k);
    }
    const Vexmira::tagIPChannelCfgV40* pIPPara = nullptr;
#else
    const Vexmira::tagIPChannelCfgV40* pIPPara =
        m_bIPParaSupported && m_pIPPara ? Vexmira::AsBlock<const Vexmira::tagIPChannelCfgV40>(*m_pIPPara)
                                        : nullptr;
#endif
    const Vexmira::tagIPChannelCfg* pLegacy =
        m_bLegacyPresent && m_pLegacy ? Vexmira::AsBlock<const Vexmira::tagIPChannelCfg>(*m_pLegacy)
                                      : nullptr;
    for (int k = 0; k < IP_OUTPUTS && m_pOutputCfg && !IsWalluxBuild(); ++k)
    {
        const auto* pSource = reinterpret_cast<const Vexmira::tagIPAlarmSource*>(&m_ipOutputs.entries[k]);
        if (pSource->byIPID == 0)
            continue;
        std::string strLabel;
        if (pIPPara != nullptr)
            strLabel = Vexmira::CDeviceTypeSet::IsCameraRecorder(nType)
                           ? Vexmira::FormatIPAlarmOutLabelDirect(nullptr, pSource)
                           : Vexmira::FormatIPAlarmOutLabelV40(pIPPara, pSource);
        else if (pLegacy != nullptr)
            strLabel = Vexmira::FormatIPAlarmOutLabel(pLegacy, pSource);
        // Without either block the output is named by its entry; with one, an output no slot owns has
        // no camera to name and is not listed (its byte stays as it came).
        QString strText = QString::fromStdString(strLabel);
        if (pIPPara == nullptr && pLegacy == nullptr)
            strText = tr("IP AlarmOut ") + QString::number(k + 1);
        if (strText.isEmpty())
            continue;
        addRow(m_pOutputs, strText, m_record.alarmOutputs[OWN_OUTPUTS + k] != 0);
        m_vecOutputFlags.push_back(OWN_OUTPUTS + k);
    }
    SetAlarmOutState();

    const QSignalBlocker blocker(m_pChannelBox);
    m_pChannelBox->clear();
    const auto addChannel = [&](const QString& strText, int iIndex)
    {
        addRow(m_pChannels, strText, m_record.recordChannels[iIndex] != 0);
        m_pChannelBox->addItem(strText, iIndex);
        m_vecChannelFlags.push_back(iIndex);
    };
    const int iAnalog = std::min<int>(m_device.common.analogChannels, CHANNELS);
    const int iStart = m_device.common.startChannel;
    for (int i = 0; i < iAnalog; ++i)
        addChannel(tr("Camera ") + QString::asprintf("%02d", iStart + i), i);
    if (pIPPara != nullptr)
    {
        const uint32_t nStartDigital = m_pIPPara->firstIpChannel;
        for (int j = 0; j < CHANNELS; ++j)
        {
            // Slots past the 64 linkage bytes have no place in the record.
            const long nIndex = static_cast<long>(nStartDigital) - 1 + j;
            if (m_pIPPara->streams[j].ipDevice != 0 && nIndex >= 0 && nIndex < CHANNELS)
                addChannel(tr("IP Camera ") + QString::asprintf("%02d", j + 1), static_cast<int>(nIndex));
        }
    }
    else if (pLegacy != nullptr)
    {
        for (int j = 0; j < LEGACY_SLOTS; ++j)
            if (m_pLegacy->channels[j].ipDevice != 0)
                addChannel(tr("IP Camera ") + QString::asprintf("%02d", j + 1), LEGACY_SLOTS + j);
    }
    m_pChannelBox->setCurrentIndex(0);
    m_iCurChannel = m_pChannelBox->count() > 0 ? m_pChannelBox->itemData(0).toInt() : 0;
    ShowPTZInfo();
    ApplyReducedLayout(nType);
#ifndef VX_WALLUX_BUILD
    if (Vexmira::CDeviceTypeSet::IsCameraRecorder(nType))
    {
        m_apHandling[0]->hide();
        OnClickTree({}, {});
    }
#endif
}

bool CAlarmAction::IsWalluxBuild()
{
#ifdef VX_WALLUX_BUILD
    return true;
#else
    return false;
#endif
}

// Devices that link no PTZ, e-mail, monitor or recording to an alarm input see only the rest.
void CAlarmAction::ApplyReducedLayout(int iType)
{
    bool bReduced = Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsInFirstTypeSet(iType);
#ifdef VX_WALLUX_BUILD
    for (const int iOwn : AlarmActionRecord::WALLUX_REDUCED)
        bReduced = bReduced || iType == iOwn;
#endif
    if (!bReduced)
        return;
    Ui::DlgAlarmAction& ui = *m_pUi;
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui.label_74), static_cast<QWidget*>(ui.frame_15),
          static_cast<QWidget*>(ui.label_76), static_cast<QWidget*>(ui.m_pcomboBox_Channel),
          static_cast<QWidget*>(ui.m_pcheckBox_Preset), static_cast<QWidget*>(ui.m_pcheckBox_Patrol),
          static_cast<QWidget*>(ui.m_pcheckBox_Pattern), static_cast<QWidget*>(ui.m_pspinBox_Preset),
          static_cast<QWidget*>(ui.m_pspinBox_Patrol), static_cast<QWidget*>(ui.m_pspinBox_Pattern),
          static_cast<QWidget*>(ui.m_pcheckBox_Email), static_cast<QWidget*>(ui.m_pcheckBox_Monitor),
          static_cast<QWidget*>(ui.label_75), static_cast<QWidget*>(ui.m_ptableWidget_Record)})
        pWidget->hide();
    setFixedSize(380, 440);
}

void CAlarmAction::OnClickTree(const QModelIndex&, const QModelIndex&)
{
    using namespace AlarmActionRecord;
    const uint16_t nType = m_device.deviceType;
    if (!Vexmira::CDeviceTypeSet::IsCameraRecorder(nType))
        return;
    int iChecked = 0;
    for (int iRow = 0; iRow < m_pChannels->RowCount(); ++iRow)
    {
        if (!AlarmActionLists::IsChecked(m_pChannels, iRow))
            continue;
        if (++iChecked > 8)
            m_pChannels->SetItemCheckState(iRow, 0, false);
    }
}

// The current channel's stored PTZ action; at most one of the three stays ticked.
void CAlarmAction::ShowPTZInfo()
{
    using namespace AlarmActionRecord;
    const auto nChannel = static_cast<size_t>(m_iCurChannel);
    for (size_t n = 0; n < 3; ++n)
        m_apPtzCheck[n]->setChecked((m_record.*PTZ_ENABLE[n])[nChannel] != 0);
    for (size_t n = 0; n < 3; ++n)
        m_apPtzNumber[n]->setValue((m_record.*PTZ_NUMBER[n])[nChannel]);
    for (size_t n = 0; n < 3; ++n)
    {
        m_abShownCheck[n] = m_apPtzCheck[n]->isChecked();
        m_aiShownNumber[n] = m_apPtzNumber[n]->value();
    }
}

// Only what the operator changed reaches the record, so that a number outside its range or two
// actions stored at once come back as they were when nothing was touched.
void CAlarmAction::StorePtz()
{
    using namespace AlarmActionRecord;
    const auto nChannel = static_cast<size_t>(m_iCurChannel);
    for (size_t n = 0; n < 3; ++n)
    {
        if (m_apPtzCheck[n]->isChecked() != m_abShownCheck[n])
            (m_record.*PTZ_ENABLE[n])[nChannel] = m_apPtzCheck[n]->isChecked() ? 1 : 0;
        if (m_apPtzNumber[n]->value() != m_aiShownNumber[n])
            (m_record.*PTZ_NUMBER[n])[nChannel] = static_cast<uint8_t>(m_apPtzNumber[n]->value());
    }
}

void CAlarmAction::GetChannelNO(int iPosition)
{
    const int iChannel = m_pChannelBox->itemData(iPosition).toInt();
    if (iPosition < 0 || iChannel == m_iCurChannel)
        return;
    StorePtz();
    m_iCurChannel = iChannel;
    ShowPTZInfo();
}

void CAlarmAction::ChangePtzState(int iKind)
{
    const auto nKind = static_cast<size_t>(iKind);
    const bool bChecked = m_apPtzCheck[nKind]->isChecked();
    m_apPtzNumber[nKind]->setEnabled(bChecked);
    if (!bChecked)
        return;
    for (size_t n = 0; n < 3; ++n)
    {
        if (n == nKind)
            continue;
        m_apPtzCheck[n]->setChecked(false);
        m_apPtzNumber[n]->setEnabled(false);
    }
}

void CAlarmAction::SetAlarmOutState()
{
    m_pOutputs->setEnabled(m_apHandling[3]->isChecked());
}

// The boxes and ticks into the record. Handling bits the dialog does not show, and the FTP bit when
// its box is not offered, stay as they came; bytes of rows not listed stay too.
void CAlarmAction::OnSlotSettings()
{
    using namespace AlarmActionRecord;
    uint32_t nHandling = m_record.handling;
    for (size_t n = 0; n < m_apHandling.size(); ++n)
    {
        if (n == 5 && !m_bExtended)
            continue;
        const uint32_t nBit = 1U << HANDLING_BITS[n];
        nHandling = m_apHandling[n]->isChecked() ? (nHandling | nBit) : (nHandling & ~nBit);
    }
    m_record.handling = nHandling;
    for (size_t iRow = 0; iRow < m_vecOutputFlags.size(); ++iRow)
        AlarmActionLists::StoreTick(m_pOutputs, static_cast<int>(iRow),
                                    m_record.alarmOutputs[m_vecOutputFlags[iRow]]);
    for (size_t iRow = 0; iRow < m_vecChannelFlags.size(); ++iRow)
        AlarmActionLists::StoreTick(m_pChannels, static_cast<int>(iRow),
                                    m_record.recordChannels[m_vecChannelFlags[iRow]]);
    StorePtz();
    accept();
}
