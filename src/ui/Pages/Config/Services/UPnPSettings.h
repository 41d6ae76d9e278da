#pragma once

#include "Public/CFieldBinding.h"

#include <quadrel/QuadrelDeviceConfig.h>

#include "Public/CBaseDialog.h"

#include <array>
#include <cstdint>

class CTableView;
class QCheckBox;
class QLineEdit;

// The device's UPnP port mapping: on or off and the HTTP, server and RTSP ports it maps on the router,
// with the state the device last reported for them. The opener fills the record and the state, calls
// ShowSettings and runs the dialog; OK checks the ports while UPnP is on and stores the edited fields
// (the record's other bytes and the state as they came).
class UPnPSettings : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr size_t RECORD_BYTES = sizeof(QDR_UPNPCFG);
    static constexpr size_t STATE_BYTES = sizeof(QDR_UPNP_NAT_STATE);

    explicit UPnPSettings(QWidget* pParent = nullptr);
    ~UPnPSettings() override;

    void ShowSettings();

    std::array<uint8_t, RECORD_BYTES> m_struUpnpCfg{};
    std::array<uint8_t, STATE_BYTES> m_struUpnpNatState{};
    CRecordBinding m_fields; // the widgets over the record
    CRecordBinding m_ports;

    QCheckBox* EnableBox() const { return m_pcheckBox_EnableUPnP; }
    QLineEdit* PortEdit(int iRow) const;
    CTableView* StateTable() const { return m_ptreeView_PortStatus; }

public slots:
    void OnShowUPnPState(int iState);
    void OnSlotSettings();

private:
    void InitTableHeader();

    QCheckBox* m_pcheckBox_EnableUPnP = nullptr;
    QLineEdit* m_plineEdit_WebServerPort = nullptr;
    QLineEdit* m_plineEdit_AdminPort = nullptr;
    QLineEdit* m_plineEdit_RtspPort = nullptr;
    CTableView* m_ptreeView_PortStatus = nullptr;
};
