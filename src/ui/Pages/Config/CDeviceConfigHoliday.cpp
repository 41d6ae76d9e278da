// The slots of the Holiday page: not built yet, each does nothing.
#include "CDeviceConfig.h"

void CDeviceConfig::InitialControls_Holiday() {}

void CDeviceConfig::LoadHolidayPage() {}

void CDeviceConfig::SaveDeviceInfo_Holiday() {}

void CDeviceConfig::OnSlotClickAction(const QModelIndex&) {}
