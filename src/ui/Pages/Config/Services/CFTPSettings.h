#pragma once

#include "Public/CBaseDialog.h"
#include "Public/CFieldBinding.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

// Picture upload to the main and, on devices that have one, the second FTP server: on or off, address,
// port, account and the directories the device makes. The opener fills both records and the
// second-server flag, calls ShowSettings and runs the dialog; OK checks the enabled servers, writes
// their edited fields and accepts.
class CFTPSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_FTPCFG);

    explicit CFTPSettings(QWidget* pParent = nullptr);
    ~CFTPSettings() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struFtpCfg{};
    std::array<uint8_t, RECORD_BYTES> m_struSecondFtpCfg{};
    bool m_bSecondFtp = false;

    // The widgets of the main (0) and the second (1) tab.
    struct Tab
    {
        QCheckBox* pEnable = nullptr;
        QLineEdit* pServer = nullptr;
        QLineEdit* pPort = nullptr;
        QLineEdit* pUser = nullptr;
        QLineEdit* pPassword = nullptr;
        QComboBox* pRoot = nullptr;
        QComboBox* pLevelOne = nullptr;
        QComboBox* pLevelTwo = nullptr;
    };
    const Tab& TabWidgets(int iTab) const { return m_aTabs[static_cast<size_t>(iTab)]; }
    QTabWidget* m_pFTPtabWidget = nullptr;

public slots:
    void SetAllState();
    void OnSetSecondState();
    void SlotSettings();
    void OnSlotCurrentIndexChanged(int iIndex);
    void OnSlotSecondIndexChanged(int iIndex);

private:
    void ApplyEnable(const Tab& tab);
    void BindTab(int iTab);
    void ShowTab(int iTab, std::array<uint8_t, RECORD_BYTES>& record);
    bool CheckTab(int iTab);
    void StoreTab(int iTab, std::array<uint8_t, RECORD_BYTES>& record);

    std::array<Tab, 2> m_aTabs{};
    std::array<CRecordBinding, 2> m_aFields; // each tab's widgets over its record
};
