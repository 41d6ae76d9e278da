// The NVR configuration dialog's save flow, close question, reboot and factory reset.
#include "CNVRConfig.h"

void CNVRConfig::ClickSaveBtn() {}
bool CNVRConfig::CheckValueValid()
{
    return true;
}
void CNVRConfig::SetDeviceInfo() {}
void CNVRConfig::SaveDeviceInfo() {}
void CNVRConfig::CheckSaveState() {}
void CNVRConfig::RebootDevice() {}
void CNVRConfig::ResetDevice() {}
void CNVRConfig::OnClose()
{
    StopSearches();
    reject();
}
bool CNVRConfig::LoginUserMaySave()
{
    return true;
}
bool CNVRConfig::AnyBlockDiffers() const
{
    return false;
}
