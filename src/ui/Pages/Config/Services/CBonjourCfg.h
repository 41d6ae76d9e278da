#pragma once

#include "Public/CFieldBinding.h"

#include "Public/CBaseDialog.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;

// The device's Bonjour announcement: on or off and the friendly name. The opener copies the device's
// record in, calls ShowSettings and runs the dialog; OK refuses an announcement without a name, writes
// the edited fields into the record (the other bytes as they came) and accepts.
class CBonjourCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_BONJOUR_CFG);

    explicit CBonjourCfg(QWidget* pParent = nullptr);
    ~CBonjourCfg() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struBonjourCfg{};
    CRecordBinding m_fields; // the widgets over the record

    QCheckBox* m_pcheckBox_Bonjour = nullptr;
    QLineEdit* m_plineEdit_FriendlyName = nullptr;

public slots:
    void OnSlotSettings();
    void OnBonjourStateChanged(int iState);
};
