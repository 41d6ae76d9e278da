#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace Ui
{
class CDiskQuotaCfgClass;
}

// How much of the device's disks each channel may fill with records and with pictures, in whole GB,
// over a copy of the 64 quota records (record k: channel number k + 1). The sum over the listed
// channels may not exceed the disks' total; the caller takes the records back when it is accepted.
class CDiskQuotaCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = 160;
    static constexpr int RECORDS = 64;
    static constexpr size_t BLOCK_BYTES = RECORD_BYTES * RECORDS; // 10240
    static constexpr size_t DISKS_BYTES = 4760;

    explicit CDiskQuotaCfg(QWidget* pParent = nullptr);
    ~CDiskQuotaCfg() override;

    // The login (unused), the 64 records, the analog channel count, the IP-channel block (null: none)
    // and the hard-disk table.
    void SetQuotaData(int32_t lUserID, const uint8_t* pQuota, uint8_t byAnalog, const uint8_t* pIPPara,
                      const uint8_t* pDisks);
    void GetQuotaData(uint8_t* pQuota) const;

    Ui::CDiskQuotaCfgClass& Form() const { return *m_pUi; }
    int64_t TotalGB() const { return m_i64TotalGB; }

private slots:
    void OnChannelCmbChanged(int iIndex);
    void OnSaveQuotaCfg();

private:
    void ShowSettings();
    void ShowChannelQuota(int iChannel);
    void SaveChannelQuota();
    bool CheckCapacity() const;
    int FindItemOfChannel(int iChannel) const;
    void ShowRefusal();
    std::span<uint8_t> Record(int iChannel);
    std::span<const uint8_t> Record(int iChannel) const;

    std::unique_ptr<Ui::CDiskQuotaCfgClass> m_pUi;
    uint8_t m_byAnalog = 0;
    const uint8_t* m_pIPPara = nullptr;
    std::array<uint8_t, BLOCK_BYTES> m_aQuota{};
    std::array<uint8_t, DISKS_BYTES> m_aDisks{};
    int m_iCurChannel = -1;
    int64_t m_i64TotalGB = 0;
};
