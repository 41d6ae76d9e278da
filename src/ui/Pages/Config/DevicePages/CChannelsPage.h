#pragma once

#include "CDevicePage.h"

#include "InfoMgr/CapabilitySet/CDynChannelCapability.h"

#include <quadrel/Quadrel.h>

#include <functional>
#include <map>

class QItemSelection;
class QString;

// The Channels page: the device's analog channels switched on and off, its IP cameras added, modified,
// removed and refreshed, their network address and password, and the custom streaming protocols. Every
// edit changes the working IP-channel block or a pending per-camera record; the frame writes the block
// (a changed analog switch restarts the device), the page then sends the pending records. The password
// records are wiped once sent and when the page goes.
class CChannelsPage : public CDevicePage
{
public:
    // What the dialog knows of the device's IP channels (from its first show) and does for the page.
    struct Device
    {
        const int& iStartDChan;                                          // the first digital channel
        const bool& bNICSelect;                                          // some channel picks its card
        const std::map<int, Vexmira::CDynChannelCapability>& mapAbility; // by channel
        std::function<QString()> name;                                   // the device's name
        std::function<bool()> filesShown;                                // the Files page lists the channels
        std::function<void()> writeNow; // the page's records written at once, then Refresh
    };

    CChannelsPage(DeviceConfigShared& shared, Device device);
    ~CChannelsPage() override;

    void Describe(PageTable& table) override;
    void Show() override;
    // The pending per-camera records, after the frame wrote the block.
    void Save() override;

    void SetAnalogChannel();
    void AddIPC();
    void ModifyIPC();
    void DeleteIPC();
    void OnShowIPCConfig();
    void OnShowIPCPasswordCfg();
    void OnShowCustomProCfg();
    void AnalogSelectionChanged(const QItemSelection& selected);
    void DigitalSelectionChanged(const QItemSelection& selected);
    // The block read again after a write, and shown.
    void Refresh();

    CRecordPair<QDR_IPC_PROTO_LIST> m_struIPCProtoList;
    CRecordPair<QDR_CUSTOM_PROTOCOL_LIST> m_struCustomProtocol;
    // Save results ("Channels", "IPC Password", "IPC NetConfig", "Custom Protocol Manage").
    int m_iRetChannel = 0;
    int m_iRetIPCPassword = 0;
    int m_iRetIPCNetCfg = 0;
    int m_iRetCustomPro = 0;

private:
    int DeviceType() const { return m_shared.deviceCfg.fetched.deviceType; }
    // Wipes and drops every pending password record.
    void ClearPasswords();

    Device m_device;
    std::map<int, QDR_CHAN_NIC_CFG> m_mapChanNICCfg;  // channel (first digital + slot)
    std::map<int, QDR_IPC_PASSWORD> m_mapIPCPassword; // slot
    std::map<int, QDR_IPC_NETCFG> m_mapIPCNetCfg;     // slot
    bool m_bAnalogChanged = false; // the last write of the block switched an analog channel
};
