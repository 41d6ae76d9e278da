/*
 * Decides whether an entry of an NVR's IP-channel block refers to a given camera. A key is first
 * built from the camera's channel or stream, then compared with one entry by the fields its source
 * type uses. A key that could not be filled stays invalid and matches nothing.
 */
#include "NVRChannelMatch.h"

#include "DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"

NVRCameraKey NVRCameraKey::Of(const Vexmira::CHandle<Vexmira::CChannel>& hChannel)
{
    NVRCameraKey key;
    if (hChannel.IsEmpty())
        return key;
    const std::shared_ptr<const Vexmira::tagDeviceData> pDevice = hChannel->GetDeviceData();
    if (!pDevice)
        return key;
    key.strAddress = pDevice->Address;
    key.nPort = pDevice->Port;
    key.strSerial = pDevice->Identifier;
    key.iLoginType = pDevice->LoginType;
    key.iChannelNo = hChannel->GetInfo()->ChannelNo;
    key.iChannelType = hChannel->GetInfo()->ChannelType;
    key.bValid = true;
    return key;
}

NVRCameraKey NVRCameraKey::Of(const Vexmira::CHandle<Vexmira::CStream>& hStream)
{
    if (hStream.IsEmpty())
        return {};
    return Of(hStream->GetChannel());
}

bool NVREntryCarries(const Vexmira::CIPParaBlock& block, int i, const NVRCameraKey& key, NVRMatchRule rule)
{
    if (!key.bValid)
        return false;
    // The channel number is compared for every source type handled below, since one device can
    // supply several channels.
    const auto sameChannel = [&key](int iChannel) { return iChannel == key.iChannelNo; };
    switch (block.SourceType(i))
    {
    case 0:
    {
        // Device numbers count from 1 and the device slots from 0, so number 1 reads slot 0; a
        // number outside 1 to SLOTS names no device.
        const int n = block.DeviceNumber(i);
        if (n < 1 || n > Vexmira::CIPParaBlock::SLOTS || (key.iLoginType != 0 && key.iLoginType != 1))
            return false;
        if (block.DevicePort(n - 1) != key.nPort || !sameChannel(block.Channel(i)))
            return false;
        // A device logged in by host name must match the domain here; the IP addresses are not
        // tried.
        if (rule == NVRMatchRule::LinkPass && key.iLoginType == 1)
            return key.strAddress == block.DeviceDomain(n - 1);
        return key.strAddress == block.DeviceIPv4(n - 1) || key.strAddress == block.DeviceIPv6(n - 1) ||
               key.strAddress == block.DeviceDomain(n - 1);
    }
    case 1:
        return block.MediaDevicePort(i) == key.nPort && sameChannel(block.MediaChannel(i)) &&
               (key.strAddress == block.MediaDeviceIPv4(i) || key.strAddress == block.MediaDeviceIPv6(i) ||
                key.strAddress == block.MediaDomain(i));
    case 2:
        // Groups accepts a matching serial and channel however the camera was logged in; the other
        // rules also want this way of login.
        if (rule != NVRMatchRule::Groups && key.iLoginType != 2)
            return false;
        return key.strSerial == block.ServerSerial(i) && sameChannel(block.ServerChannel(i));
    case 5:
        if (rule != NVRMatchRule::Groups && key.iLoginType != 3)
            return false;
        return key.strSerial == block.DdnsSerial(i) && sameChannel(block.DdnsChannel(i));
    default:
        return false;
    }
}

int NVRFirstEntry(const Vexmira::CIPParaBlock& block)
{
    // Turns a number counted from 1 into an index: 33 gives 32. The cap can return SLOTS itself,
    // one past the last entry.
    const int iFirst = static_cast<int>(block.FirstIPChannel());
    return iFirst <= 0 ? 0 : std::min(iFirst - 1, Vexmira::CIPParaBlock::SLOTS);
}
