#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>
#include <vector>

class CTableView;
class QCheckBox;

// The linkage of one alarm input: the outputs it sets and the channels it records. The caller hands
// in copies of the input's record and of the device's records, runs the dialog, and takes the record
// back only when it was accepted; OK without edits gives the record back as it came.
class CAlarmAction : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 1020;

    explicit CAlarmAction(QWidget* pParent = nullptr);
    ~CAlarmAction() override;

    void SetIPParaSupported(bool bSupported) { m_bIPParaSupported = bSupported; }
    void SetAlarmInCfg(const uint8_t* pRecord);
    void SetDeviceCfg(const uint8_t* pDevice);
    // The IP-channel block (50792 bytes), or null.
    void SetIPParaCfg(const uint8_t* pIPPara);
    // The 96 output records (280 bytes each) and the IP output list (1284 bytes).
    void SetAlarmOutCfg(const uint8_t* pOutputs, const uint8_t* pIPList);
    void ShowAlarmActionInfo(bool bExtended);
    const std::array<uint8_t, RECORD_BYTES>& AlarmInCfg() const { return m_abyRecord; }

    CTableView* OutputList() const { return m_pOutputs; }
    CTableView* ChannelList() const { return m_pChannels; }

public slots:
    void OnSlotSettings();

private:
    bool m_bIPParaSupported = false;
    std::array<uint8_t, RECORD_BYTES> m_abyRecord{};
    std::array<uint8_t, 180> m_abyDevice{};
    std::vector<uint8_t> m_vecIPPara;
    std::vector<uint8_t> m_vecOutputs;
    std::vector<uint8_t> m_vecIPOutputs;
    CTableView* m_pOutputs = nullptr;
    CTableView* m_pChannels = nullptr;
    std::vector<int> m_vecOutputFlags;  // the linked-output byte of each output row
    std::vector<int> m_vecChannelFlags; // the record-channel byte of each channel row
};
