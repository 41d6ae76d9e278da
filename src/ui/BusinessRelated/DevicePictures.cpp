#include "DevicePictures.h"

#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/ChannelPicture.h"

#include <vector>

using Vexmira::CHandle;
using Vexmira::CHandleException;

void g_DeleteAllChannelPictures()
{
    std::vector<CHandle<Vexmira::CDevice>> vecDevices;
    Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(vecDevices);
    for (const CHandle<Vexmira::CDevice>& hDevice : vecDevices)
    {
        try
        {
            Vexmira::DeleteChannelPicture(hDevice->GetInfo()->LSH);
        }
        catch (const CHandleException&)
        {
        }
    }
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
    }
}
