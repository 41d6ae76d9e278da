#pragma once

#include "Public/CBaseDialog.h"

#include <QModelIndex>

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CComboBox;
class CTableView;
class QCheckBox;
class QSpinBox;

namespace Ui
{
class DlgAlarmAction;
}

// The linkage of one alarm input: its handling, the outputs it sets, the channels it records and the
// PTZ action of each channel. The caller hands in copies of the input's record and of the device's
// records, runs the dialog, and takes the record back only when it was accepted; OK without edits gives
// the record back as it came. Each row keeps the index of the entry it stands for, and handling bits the
// dialog does not show stay as they came.
//
// The TV-wall library builds its own copy from these sources (VX_WALLUX_BUILD): it knows only the
// 32-slot IP-channel block, lists the outputs from the output table alone, applies its own wider reduced
// layout, and has no rules for the camera recorder.
class CAlarmAction : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CAlarmAction(QWidget* pParent = nullptr);
    ~CAlarmAction() override;

    void SetIPParaSupported(bool bSupported) { m_bIPParaSupported = bSupported; }
    void SetAlarmInCfg(const uint8_t* pRecord);
    void SetDeviceCfg(const uint8_t* pDevice);
    // The IP-channel block (a QDR_IPPARA_CFG), or null.
    void SetIPParaCfg(const uint8_t* pIPPara);
    // The older 32-channel block (a QDR_IPPARA_CFG_V30), used when the 64-channel one is not there.
    void SetIPParaCfgLegacy(const uint8_t* pIPPara, bool bPresent);
    // The output records (a QDR_ALARMOUT_LIST) and the IP output list (a QDR_IPALARMOUT_CFG).
    void SetAlarmOutCfg(const uint8_t* pOutputs, const uint8_t* pIPList);
    void ShowAlarmActionInfo(bool bExtended);
    const QDR_ALARMIN_CFG& AlarmInRecord() const { return m_record; }
    std::span<const uint8_t, sizeof(QDR_ALARMIN_CFG)> AlarmInCfg() const
    {
        return std::span<const uint8_t, sizeof(QDR_ALARMIN_CFG)>(reinterpret_cast<const uint8_t*>(&m_record),
                                                                 sizeof(QDR_ALARMIN_CFG));
    }

    CTableView* OutputList() const { return m_pOutputs; }
    CTableView* ChannelList() const { return m_pChannels; }
    CComboBox* ChannelBox() const { return m_pChannelBox; }
    // Monitor, audio, centre, output, e-mail, FTP: the handling bits 0-4 and 9.
    QCheckBox* HandlingBox(int iBit) const;
    // Preset, patrol, pattern.
    QCheckBox* PtzBox(int iKind) const { return m_apPtzCheck[static_cast<size_t>(iKind)]; }
    QSpinBox* PtzNumber(int iKind) const { return m_apPtzNumber[static_cast<size_t>(iKind)]; }

public slots:
    void OnSlotSettings();
    void GetChannelNO(int iPosition);
    void ShowPTZInfo();
    void SetAlarmOutState();
    // The camera recorder records at most eight channels: a ninth tick is undone at once.
    void OnClickTree(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    void ChangePtzState(int iKind);
    void ApplyReducedLayout(int iType);
    static bool IsWalluxBuild();
    void StorePtz();

    std::unique_ptr<Ui::DlgAlarmAction> m_pUi;
    bool m_bIPParaSupported = false;
    bool m_bLegacyPresent = false;
    bool m_bExtended = false;
    QDR_ALARMIN_CFG m_record{};
    QDR_DEVICECFG_V40 m_device{};
    std::unique_ptr<QDR_IPPARA_CFG> m_pIPPara;
    std::unique_ptr<QDR_IPPARA_CFG_V30> m_pLegacy;
    std::unique_ptr<QDR_ALARMOUT_LIST> m_pOutputCfg;
    QDR_IPALARMOUT_CFG m_ipOutputs{};
    CTableView* m_pOutputs = nullptr;
    CTableView* m_pChannels = nullptr;
    CComboBox* m_pChannelBox = nullptr;
    std::array<QCheckBox*, 6> m_apHandling{};
    std::array<QCheckBox*, 3> m_apPtzCheck{};
    std::array<QSpinBox*, 3> m_apPtzNumber{};
    std::vector<int> m_vecOutputFlags;  // the linked-output byte of each output row
    std::vector<int> m_vecChannelFlags; // the record-channel byte of each channel row
    int m_iCurChannel = 0;
    // What the PTZ widgets showed for the current channel: only what the operator changed is stored.
    std::array<bool, 3> m_abShownCheck{};
    std::array<int, 3> m_aiShownNumber{};
};
