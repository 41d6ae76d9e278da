// The records and slots of the HDD page: disks, groups, quotas and formatting: the records are described, the
// slots are not built yet and do nothing.
#include "CDeviceConfig.h"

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

void CDeviceConfig::DescribePage_HDD(PageSpec& spec)
{
    using App = Vexmira::CRemoteConfigApp;
    const auto software = [this]
    { return m_struBasicCap.valid ? m_struBasicCap.SoftwareCapability : Vexmira::CSoftwareCapability(); };
    spec.Add(Record("network disks", m_struNFSCfg, &App::GetNfsCfg, &App::SetNfsCfg))
        .Result(&m_iRetNFS)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "NFS Param Configuration"));
    spec.Add(Record("disks", m_struHDCfg, &App::GetHDCfg, &App::SetHDCfg))
        .Result(&m_iRetHDD)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "HDD Param Configuration"));
    spec.Add(Record("disk groups", m_struHDGroupCfg, &App::GetHDGroupCfg, &App::SetHDGroupCfg))
        .When([=] { return software().HDgroupConfig; })
        .Result(&m_iRetHDDGroup)
        .Log(Vexmira::OPLOG_HDD_CONFIG, QT_TRANSLATE_NOOP("QObject", "HDD Group Param Configuration"));
    spec.Add(Record("work state", m_struWorkState, &App::GetWorkState, nullptr)).NotCompared();
    spec.Add(Record("draw frame", m_struDrawFrameCfg, &App::GetHDDrawFrameCfg, &App::SetHDDrawFrameCfg))
        .When([=] { return software().DrawFrameRecord; })
        .Result(&m_iRetDrawFrame);
    spec.Add(Record("eSATA", m_struESataCfg, &App::GetEsataMinisasCfg, &App::SetEsataMinisasCfg))
        .When(
            [this]
            {
                const Vexmira::CHardwareCapability& hardware = m_struBasicCap.HardwareCapability;
                return m_struBasicCap.valid && hardware.valid &&
                       (hardware.eSATANum >= 1 || hardware.miniSASNum >= 1);
            })
        .Result(&m_iRetESATA)
        .Reboot(RebootRule::Rebooting);
    spec.Add(Record("RAID switch", m_struRaidSwitchCfg, &App::GetRaidSwitchCfg, &App::SetRaidSwitchCfg))
        .When([this] { return Types().IsType199(DeviceType()); })
        .NotCompared();
}
