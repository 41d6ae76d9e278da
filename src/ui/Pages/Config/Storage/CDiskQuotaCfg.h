#pragma once

#include "Public/CBaseDialog.h"

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <iterator>
#include <memory>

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
    static constexpr int RECORDS = static_cast<int>(std::size(QDR_DISK_QUOTA_LIST{}.channel));

    explicit CDiskQuotaCfg(QWidget* pParent = nullptr);
    ~CDiskQuotaCfg() override;

    // The login (unused), the bytes of the 64 records (a QDR_DISK_QUOTA_LIST), the analog channel count,
    // the IP-channel block (null: none) and the bytes of the hard-disk table (a QDR_HDCFG).
    void SetQuotaData(int32_t lUserID, const void* pQuota, uint8_t byAnalog, const uint8_t* pIPPara,
                      const void* pDisks);
    void GetQuotaData(void* pQuota) const;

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
    QDR_DISK_QUOTA_CFG& Record(int iChannel);
    const QDR_DISK_QUOTA_CFG& Record(int iChannel) const;

    std::unique_ptr<Ui::CDiskQuotaCfgClass> m_pUi;
    uint8_t m_byAnalog = 0;
    const uint8_t* m_pIPPara = nullptr;
    QDR_DISK_QUOTA_LIST m_aQuota{};
    QDR_HDCFG m_aDisks{};
    int m_iCurChannel = -1;
    int64_t m_i64TotalGB = 0;
};
