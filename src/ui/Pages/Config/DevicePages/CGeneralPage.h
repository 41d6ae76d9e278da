#pragma once

#include "CDevicePage.h"

#include <memory>

namespace Vexmira
{
struct CBasicCapability;
} // namespace Vexmira

// The General page: the device's name and number, record replace, the scaling of the outputs, the
// output of the local menu and the IP-camera switches. The device record is the dialog's (read by its
// first show); the page owns the others.
class CGeneralPage : public CDevicePage
{
public:
    // The basic capability is the dialog's, read by its first show before any page is visited.
    CGeneralPage(DeviceConfigShared& shared, const Vexmira::CBasicCapability& basicCap);

    void Describe(PageTable& table) override;
    // The menu output record is held only on a device that offers it.
    void Fetch() override;
    void Show() override;
    // The plug-and-play switch, where the device has it.
    void Read() override;

    // The device offers a menu output mode (a main output type list in its basic capability).
    bool OffersMenuOutput() const;

    CRecordPair<QDR_SCALECFG> m_struScaleCfg;
    CRecordPair<QDR_SYNC_IPC_CFG> m_struSyncIPCCfg;
    std::unique_ptr<CRecordPair<QDR_MENU_OUTPUT_CFG>> m_pMenuOutputCfg; // null unless offered
    // Save results ("General", "Scaling parameters", "Synchronous", "Menu Output Mode" in the report).
    int m_iRetGeneral = 0;
    int m_iRetScale = 0;
    int m_iRetSync = 0;
    int m_iRetMenuOutput = 0;

private:
    int DeviceType() const { return m_shared.deviceCfg.fetched.deviceType; }

    const Vexmira::CBasicCapability& m_basicCap;
};
