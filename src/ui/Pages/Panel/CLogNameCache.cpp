/*
 * Turns the ids found in log rows into display names by asking the singleton managers, and
 * remembers each answer in a map per kind of id. The four single-name methods share the Cached
 * helper; StreamNames follows the same steps by hand because it stores a pair. An id that finds
 * nothing is remembered with an empty name, so a miss is looked up just once too. The maps are
 * used without a lock, so an object belongs to one thread.
 */
#include "CLogNameCache.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/UiUtilities.h"
#include "WalluxBridge/CWalluxBridge.h"

using namespace Vexmira;

namespace
{

// A name found once stays for the search; what is deleted meanwhile just keeps its old name.
template <typename Key, typename Lookup>
const std::string& Cached(std::unordered_map<Key, std::string>& map, Key key, Lookup lookup)
{
    // The look-up runs between find and emplace, so nothing is stored until its result, or the
    // empty name that replaces it, is known.
    auto it = map.find(key);
    if (it != map.end())
        return it->second;
    std::string strName;
    try
    {
        strName = lookup();
    }
    catch (const CHandleException&)
    {
        // Deleted between the test of its handle and its use: no name.
        strName.clear();
    }
    // The reference stays good while the map grows, because an unordered_map does not move its
    // elements when it rehashes.
    return map.emplace(key, std::move(strName)).first->second;
}

} // namespace

std::string CLogNameCache::UserName(int32_t iUserLSH)
{
    return Cached(m_mapUsers, iUserLSH,
                  [iUserLSH]() -> std::string
                  {
                      const CUser* pUser = CSingleton<CUserMgr>::GetInstance()->GetUserByLSH(iUserLSH);
                      // The name is copied into a string here, so the cache holds no pointer into
                      // the user's data.
                      return pUser ? std::string(pUser->GetUserData()->Name) : std::string();
                  });
}

std::string CLogNameCache::DeviceName(int32_t iDeviceLSH)
{
    return Cached(m_mapDevices, iDeviceLSH,
                  [iDeviceLSH]() -> std::string
                  {
                      const CHandle<CDevice> hDevice =
                          CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByLSH(iDeviceLSH);
                      return hDevice.IsEmpty() ? std::string() : std::string(hDevice->GetInfo()->Name);
                  });
}

std::string CLogNameCache::ChannelName(int32_t iDeviceLSH, int32_t iChannelLSH)
{
    // The device fills the upper 32 bits and the channel the lower 32. The unsigned cast keeps a
    // negative channel from spreading its sign over the device: device 2 with channel -1 gives
    // 0x00000002FFFFFFFF, without the cast it would give -1 for any device.
    const int64_t i64Key = (static_cast<int64_t>(iDeviceLSH) << 32) | static_cast<uint32_t>(iChannelLSH);
    return Cached(m_mapChannels, i64Key,
                  [iDeviceLSH, iChannelLSH]() -> std::string
                  {
                      const CHandle<CDevice> hDevice =
                          CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByLSH(iDeviceLSH);
                      // A channel is looked up inside its device, so without the device there is
                      // nothing to ask.
                      if (hDevice.IsEmpty())
                          return {};
                      const CHandle<CChannel> hChannel = hDevice->GetChannelByLSH(iChannelLSH);
                      return hChannel.IsEmpty() ? std::string() : std::string(hChannel->GetInfo()->Name);
                  });
}

std::string CLogNameCache::DecoderName(int32_t iDecoderLSH)
{
    return Cached(m_mapDecoders, iDecoderLSH,
                  [iDecoderLSH]() -> std::string
                  {
                      Wallux::tagDecoderData record;
                      // The record is an output of the call and is read only after the call has
                      // returned true.
                      if (!CSingleton<CWalluxBridge>::GetInstance()->FindeDecoderByLsh(iDecoderLSH, record))
                          return {};
                      return QStringToStdString(FixedNameToQString(record.Name));
                  });
}

const std::pair<std::string, std::string>& CLogNameCache::StreamNames(int32_t iStreamLSH)
{
    // The returned reference points into the map and no method erases entries, so it lasts as long
    // as the cache does.
    auto it = m_mapStreams.find(iStreamLSH);
    if (it != m_mapStreams.end())
        return it->second;
    std::pair<std::string, std::string> names;
    try
    {
        CHandle<CGroup> hGroup;
        CHandle<CStream> hStream;
        if (CSingleton<CGroupMgr>::GetInstance()->FindStream(hGroup, hStream, iStreamLSH) &&
            !hStream.IsEmpty())
        {
            const CHandle<CChannel> hChannel = hStream->GetChannel();
            if (!hChannel.IsEmpty())
            {
                // Set before the device is looked up: a device that is not found leaves the
                // channel name standing with an empty second name, while an exception clears both.
                names.first = hChannel->GetInfo()->Name;
                const CHandle<CDevice> hDevice =
                    CSingleton<CDeviceMgr>::GetInstance()->GetDeviceByChannel(hChannel);
                if (!hDevice.IsEmpty())
                    names.second = hDevice->GetInfo()->Name;
            }
        }
    }
    catch (const CHandleException&)
    {
        // The camera, its channel or its device went during the look-up: the row shows no names.
        names = {};
    }
    return m_mapStreams.emplace(iStreamLSH, std::move(names)).first->second;
}
