// The slots of the Log page: the device-log search and export: not built yet, each does nothing.
#include "CDeviceConfig.h"
#include "CDeviceLogTypes.h"
#include "ui_DeviceWndConfig.h"

// Fills the two type boxes of the log search: the major box from the device's type, the minor box
// from the code now chosen in the major one.
void CDeviceConfig::InitialControls_Log() {}

void CDeviceConfig::FillLogMajorTypes()
{
    CDeviceLogTypes::FillMajorBox(m_pUi->m_pMainTypecomboBox, DeviceType());
}

void CDeviceConfig::ShowDeviceInfo_Log() {}

void CDeviceConfig::QueryRemoteLog() {}

void CDeviceConfig::OnClickRemoteLogBackup() {}

void CDeviceConfig::OnBackUp(const QString&) {}

void CDeviceConfig::OnWriteOver(int) {}

void CDeviceConfig::QueryModeChange() {}

void CDeviceConfig::MainTypeChange()
{
    // The minor list is built from the major box's current code, so the major box has to be filled
    // first.
    CDeviceLogTypes::FillMinorBox(m_pUi->m_pMinorTypecomboBox,
                                  CDeviceLogTypes::CurrentCode(m_pUi->m_pMainTypecomboBox));
}

void CDeviceConfig::OnCancelFindLog() {}

void CDeviceConfig::OnSetLogInfoToView(QList<CTreeViewItem*>, int, int) {}

void CDeviceConfig::OnSetLogInfoNullToView() {}

void CDeviceConfig::DeviceLogBackup() {}
