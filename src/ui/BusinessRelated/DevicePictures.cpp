/*
 * Drops cached channel pictures, for all devices through DiskSpace or for one after a refresh; if
 * the handle fails during that refresh, the deletion here is skipped.
 */
#include "DevicePictures.h"
#include "DiskSpace.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/ChannelPicture.h"

using Vexmira::CHandle;
using Vexmira::CHandleException;

void g_DeleteAllChannelPictures()
{
    g_ClearChannelPictures();
}

void g_RefreshDeviceAndPictures(const CHandle<Vexmira::CDevice>& hDevice)
{
    if (hDevice.IsEmpty())
        return;
    try
    {
        hDevice->RefreshDevice();
        Vexmira::DeleteChannelPicture(hDevice->GetInfo()->LSH);
    }
    catch (const CHandleException&)
    {
        // Deleted during the refresh: its pictures went with it.
    }
}
