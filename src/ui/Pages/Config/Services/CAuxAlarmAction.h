#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CTableView;
class QCheckBox;

namespace Ui
{
class CAuxAlarmAction;
}

// The linkage of one of a device's other alarms (1 PIR, 2 wireless, 3 emergency): its handling, the
// own outputs it sets and the analog channels it records. The caller hands in a copy of the alarm's
// block and takes it back only when the dialog was accepted; OK without edits gives it back as it came.
class CAuxAlarmAction : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CAuxAlarmAction(QWidget* pParent = nullptr);
    ~CAuxAlarmAction() override;

    // Block bytes of a kind: a QDR_AUX_PIR, a QDR_AUX_WIRELESS or a QDR_AUX_EMERGENCY; 0 for others.
    static size_t BlockBytes(int iKind);

    void SetDeviceCfg(const uint8_t* pDevice);
    // The output records (a QDR_ALARMOUT_LIST).
    void SetAlarmOutCfg(const uint8_t* pOutputs);
    void SetActionCfg(int iKind, const uint8_t* pBlock);
    void ShowActionInfo(int iKind);
    const std::vector<uint8_t>& ActionCfg() const { return m_vecBlock; }

    CTableView* OutputList() const { return m_pOutputs; }
    CTableView* ChannelList() const { return m_pChannels; }
    // Monitor, audio, centre, output, e-mail, wireless sound and light, FTP: bits 0-5 and 9.
    QCheckBox* HandlingBox(int iBit) const;

public slots:
    void OnSaveActionInfo();
    void OnAlarmCheckChanged(int iState);

private:
    std::unique_ptr<Ui::CAuxAlarmAction> m_pUi;
    int m_iKind = -1;
    QDR_DEVICECFG_V40 m_device{};
    std::unique_ptr<QDR_ALARMOUT_LIST> m_pOutputCfg;
    std::vector<uint8_t> m_vecBlock;
    std::array<QCheckBox*, 7> m_apHandling{};
    CTableView* m_pOutputs = nullptr;
    CTableView* m_pChannels = nullptr;
    std::vector<int> m_vecOutputFlags; // the linked-output byte of each output row
    int m_iChannelRows = 0;
};
