#pragma once

#include "CNvrPage.h"

#include "InfoMgr/DeviceMgr/DeviceRecordHelpers.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDeviceConfig.h>

#include <functional>

class QLineEdit;
class QString;

// The Network page of the NVR dialog: the NVR's own address, port, mask and gateway, with the NTP,
// DDNS and advanced settings behind their buttons. The advanced settings are fields of the network
// block that their dialog edits apart.
class CNvrNetworkPage : public CNvrPage
{
public:
    // Tells a refused field: shows the text at it on the page; returns false.
    using Failure = std::function<bool(QLineEdit* pField, const QString& strText)>;

    CNvrNetworkPage(Ui::NVRWndConfig& ui, Host host) : CNvrPage("Network", ui, std::move(host)) {}

    // The page's widgets, once.
    void InitialControls();
    // The network, DDNS and NTP blocks from the NVR; the advanced settings taken from the network block.
    std::function<FetchApply()> FetchJob() override;
    void Show() override;
    void Read() override;
    // The blocks that differ, each reported on its own.
    // The page's writes as a step of the dialog's save job: the worker part on copies, the rest given
    // back for the GUI thread.
    std::function<FetchApply()> SaveJob();
    // The fields the NVR would refuse, the first one told through fail.
    bool Check(const Failure& fail) const;
    bool NeedsSend() const;
    // Every block zeroed and unread, every result cleared.
    void Clear();

    void ShowNTPSettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();

    CNVRBlock<QDR_NETCFG_V30> m_NetCfg;
    CNVRBlock<QDR_DDNSCFG> m_DDNSCfg;
    CNVRBlock<QDR_NTPCFG> m_NTPCfg;
    CRecordPair<Vexmira::tagNetAdvanceParam> m_NetAdvance; // taken from m_NetCfg
    // Save results ("Network", "NTP", "DDNS").
    int m_iRetNetwork = 0;
    int m_iRetNTP = 0;
    int m_iRetDDNS = 0;
};
