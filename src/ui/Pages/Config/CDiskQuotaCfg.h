#pragma once

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;

// The disk space each channel may use for its records and its pictures, in MB, over a copy of the 64
// channel slots of quota records (slot = channel number - 1). The caller runs it and takes the table
// back when it is accepted.
class CDiskQuotaCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t SLOT_BYTES = 160;
    static constexpr int SLOTS = 64;
    using QuotaTable = std::array<uint8_t, SLOT_BYTES * SLOTS>;

    explicit CDiskQuotaCfg(QWidget* pParent = nullptr);

    // The login, the quota table, the analog channel count, the IP-channel block (null: none) and the
    // disk table; fills the channel list.
    void SetQuotaData(int32_t lUserID, const uint8_t* pQuota, int iAnalog, const uint8_t* pIPPara,
                      const uint8_t* pDisks);
    void GetQuotaData(uint8_t* pQuota) const;

    QComboBox* ChannelBox() const { return m_pChannel; }
    QLineEdit* RecordQuota() const { return m_pRecord; }
    QLineEdit* PictureQuota() const { return m_pPicture; }

private slots:
    void OnChannelChanged(int iIndex);
    void OnAccepted();

private:
    // The shown channel's fields into its slot; false (with a hint) when a value is not a number.
    bool TakeFields();

    QComboBox* m_pChannel = nullptr;
    QLineEdit* m_pRecord = nullptr;
    QLineEdit* m_pPicture = nullptr;
    int m_iShownSlot = -1;
    int32_t m_lUserID = -1;
    QuotaTable m_aQuota{};
};
