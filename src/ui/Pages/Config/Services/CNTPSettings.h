#pragma once

#include "Public/CFieldBinding.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class CComboBox;
class QCheckBox;
class QLineEdit;
class QSpinBox;

// The device's network time: whether its NTP client runs, the server (a fixed one or the operator's),
// its port, how often it synchronises and the device's time zone. The opener fills the record, calls
// ShowSettings and runs the dialog; OK checks an enabled client, writes the fields and accepts. The
// TV-wall library's build has no list of servers (m_pcomboBox_Server is null there): the operator types
// the server.
class CNTPSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_NTPCFG);

    explicit CNTPSettings(QWidget* pParent = nullptr);
    ~CNTPSettings() override;

    void ShowSettings();
    // The offsets of a zone code: whole hours up to 2000, the eight zones with minutes above.
    static std::pair<int, int> ZoneOffsets(int iCode);

    std::array<uint8_t, RECORD_BYTES> m_struNTPCfg{};
    CRecordBinding m_fields; // the widgets over the record

    QCheckBox* m_pcheckBox_Enable = nullptr;
    CComboBox* m_pcomboBox_Server = nullptr;
    QLineEdit* m_plineEdit_Server = nullptr;
    QLineEdit* m_plineEdit_Port = nullptr;
    QLineEdit* m_plineEdit_Time = nullptr;
    CComboBox* m_pcomboBox_Zone = nullptr;
    QSpinBox* m_pspinBox_Hour = nullptr;
    QSpinBox* m_pspinBox_Minutes = nullptr;

public slots:
    void SetAllState();
    void GetZoneTime();
    void SlotSettings();
#ifndef VX_WALLUX_BUILD
    void ServerChange(int iIndex);
#endif

private:
    bool m_bZonePicked = false;
};
