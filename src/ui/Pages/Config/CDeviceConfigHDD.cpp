// The records and slots of the HDD page: disks, groups, quotas and formatting: the records are described, the
// slots are not built yet and do nothing.
#include "CDeviceConfig.h"

#include "InfoMgr/CapabilitySet/CChannelConfigApp.h"

#include <cstring>

namespace
{

constexpr size_t QUOTA_BYTES = 160;
constexpr int QUOTA_SLOTS = 64;

} // namespace

void CDeviceConfig::InitialControls_HDD() {}

void CDeviceConfig::NFSConfig() {}

void CDeviceConfig::ShowHDDGroupDlg() {}

void CDeviceConfig::FormatHDD() {}

void CDeviceConfig::FormatOnTimer() {}

void CDeviceConfig::ModifyHDD() {}

void CDeviceConfig::OnQuotaBtnClick() {}

void CDeviceConfig::OnShowDrawFrameQuota() {}

void CDeviceConfig::OnRaidConfigBtnClick() {}

void CDeviceConfig::ShowDeviceInfo_HDD() {}

void CDeviceConfig::ShowHDDStorageMode() {}

void CDeviceConfig::SetDeviceInfo_HDD() {}

void CDeviceConfig::SaveDeviceInfo_HDD() {}

void CDeviceConfig::OnShowStorageMode(int) {}

void CDeviceConfig::EnableHDDButton(const QModelIndex&) {}

void CDeviceConfig::OnRaidEnabled() {}

void CDeviceConfig::OnDeleteHDD() {}

void CDeviceConfig::OnESATAminiSASConfig() {}

void CDeviceConfig::DescribePage_HDD(PageTable& table)
{
    using App = Vexmira::CRemoteConfigApp;
    const auto software = [this]
    { return m_struBasicCap.valid ? m_struBasicCap.SoftwareCapability : Vexmira::CSoftwareCapability(); };
    table.Add(Record("network disks", m_struNFSCfg, &App::GetNfsCfg, &App::SetNfsCfg))
        .Result(&m_iRetNFS)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "NFS Param Configuration"));
    table.Add(Record("disks", m_struHDCfg, &App::GetHDCfg, &App::SetHDCfg))
        .Result(&m_iRetHDD)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "HDD Param Configuration"));
    table.Add(Record("disk groups", m_struHDGroupCfg, &App::GetHDGroupCfg, &App::SetHDGroupCfg))
        .When([=] { return software().HDgroupConfig; })
        .Result(&m_iRetHDDGroup)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "HDD Group Param Configuration"));
    table.Add(Record("work state", m_struWorkState, &App::GetWorkState, nullptr)).NotCompared();
    table.Add(Record("draw frame", m_struDrawFrameCfg, &App::GetHDDrawFrameCfg, &App::SetHDDrawFrameCfg))
        .When([=] { return software().DrawFrameRecord; })
        .Result(&m_iRetDrawFrame);
    table.Add(Record("eSATA", m_struESataCfg, &App::GetEsataMinisasCfg, &App::SetEsataMinisasCfg))
        .When(
            [this]
            {
                const Vexmira::CHardwareCapability& hardware = m_struBasicCap.HardwareCapability;
                return m_struBasicCap.valid && hardware.valid &&
                       (hardware.eSATANum >= 1 || hardware.miniSASNum >= 1);
            })
        .Result(&m_iRetESATA)
        .Reboot(RebootRule::Rebooting);
    table.Add(Record("RAID switch", m_struRaidSwitchCfg, &App::GetRaidSwitchCfg, &App::SetRaidSwitchCfg))
        .When([this] { return Types().IsType199(DeviceType()); })
        .NotCompared();
    // One quota slot per channel: analog channel n in slot n - 1, IP channel i (its stream entry in use)
    // in slot first digital + i - 1. Channels beyond the 64 slots are skipped.
    PageRecord quotas;
    quotas.pszName = "channel quotas";
    quotas.view = [this] { return CRecordView::Of(m_struQuotaCfg); };
    quotas.get = [this](int32_t iChannel, uint8_t* pSlot)
    {
        Vexmira::tagCfgBlock<QUOTA_BYTES> block;
        const int iResult = Vexmira::CChannelConfigApp().GetDiskQuotaCfg(m_lUserID, iChannel, &block);
        if (iResult == 0)
            std::memcpy(pSlot, block.data(), QUOTA_BYTES);
        return iResult;
    };
    quotas.set = [this](int32_t iChannel, uint8_t* pSlot)
    {
        Vexmira::tagCfgBlock<QUOTA_BYTES> block;
        std::memcpy(block.data(), pSlot, QUOTA_BYTES);
        return Vexmira::CChannelConfigApp().SetDiskQuotaCfg(m_lUserID, iChannel, &block);
    };
    table.Add(std::move(quotas))
        .PerChannel(QUOTA_BYTES,
                    [this]
                    {
                        PageRecord::Channels channels;
                        const int iAnalog = ReadU8(m_struDeviceCfg.Fetched(), 124);
                        for (int iChannel = 1; iChannel <= iAnalog && iChannel <= QUOTA_SLOTS; ++iChannel)
                            channels.emplace_back(iChannel, iChannel - 1);
                        if (!m_bIPParaSupported || !m_pIPParaCfg)
                            return channels;
                        for (int i = 0; i < 64; ++i)
                        {
                            const int iSlot = m_iStartDChan + i - 1;
                            if (ReadU8(m_pIPParaCfg->Fetched(), 19033 + 496 * static_cast<size_t>(i)) != 0 &&
                                iSlot >= 0 && iSlot < QUOTA_SLOTS)
                                channels.emplace_back(m_iStartDChan + i, iSlot);
                        }
                        return channels;
                    })
        .When(
            [this]
            {
                const bool bRefused =
                    !m_struBasicCap.valid || m_struBasicCap.SoftwareCapability.NotSupportDiskQuota;
                return !bRefused || Types().IsDiskQuotaType(DeviceType());
            })
        .NotCompared()
        .Result(&m_iRetQuota)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "HDD Quota Configuration"));
}
