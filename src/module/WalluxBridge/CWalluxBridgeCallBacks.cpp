// The program's answers to the TV-wall library's questions. Each reads the resource model under its
// readers' locks and copies what it finds; none calls back into the library. A handle emptied meanwhile
// reads as "not found".
#include "CWalluxBridge.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSMS.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"

#include <cstring>

using Vexmira::CHandle;
using Vexmira::CSingleton;

namespace
{

// Runs one answer; whatever the model throws (a handle emptied under us) is an answer of "not found".
template <typename T, typename Work> T Answer(T notFound, Work&& work) noexcept
{
    // The callbacks are noexcept and called from the library, so an exception that got past this
    // point would end the program. Whatever was written to the caller's memory before the throw
    // stays there, which is why the answers below fill local copies first where they can.
    try
    {
        return work();
    }
    catch (...)
    {
        return notFound;
    }
}

// The two sides may give the same field different lengths, so both are taken from the array types
// and no caller has to pass a size.
template <size_t N, size_t M> void CopyText(char (&to)[N], const char (&from)[M])
{
    Vexmira::CopyFixedText(to, Vexmira::FixedText(from));
}

// Copies field by field because the program's and the library's camera records are separate types.
// Fields of out that are not named here keep what they held, so the caller decides their starting
// value. The handle must not be empty.
void FillStream(const CHandle<Vexmira::CStream>& hStream, Wallux::tagStreamData& out)
{
    // GetInfo fills a local record, so all fields below come from one reading of the camera.
    Vexmira::StreamInfo info;
    hStream->GetInfo(info);
    out.LSH = info.LSH;
    CopyText(out.Name, info.Name);
    out.GroupLSH = info.GroupLSH;
    out.ChannelLSH = info.ChannelLSH;
    out.StreamType = info.StreamType;
    out.Protocol = info.Protocol;
    out.SMSLSH = info.SMSLSH;
    CopyText(out.StreamIndex, info.StreamIndex);
    out.IsInAlarm = info.IsInAlarm;
    out.Sequence = info.Sequence;
}

void FillGroup(const CHandle<Vexmira::CGroup>& hGroup, Wallux::tagGroupData& out)
{
    const Vexmira::tagGroupData* pInfo = hGroup->GetInfo();
    out.LSH = pInfo->LSH;
    CopyText(out.Name, pInfo->Name);
    CopyText(out.GroupIndex, pInfo->GroupIndex);
    // The same field under two names: Reserved on the program's side, Spare on the library's.
    out.Spare = pInfo->Reserved;
}

void FillChannel(const CHandle<Vexmira::CChannel>& hChannel, Wallux::tagChannelData& out)
{
    const Vexmira::tagChannelData* pInfo = hChannel->GetInfo();
    out.LSH = pInfo->LSH;
    CopyText(out.Name, pInfo->Name);
    out.DeviceLSH = pInfo->DeviceLSH;
    out.ChannelType = pInfo->ChannelType;
    out.ChannelNo = pInfo->ChannelNo;
    CopyText(out.PicturePath, pInfo->PicturePath);
    out.NVRLSH = pInfo->NVRLSH;
}

// Takes the plain record and not a handle, unlike the other Fill functions: the caller owns that
// copy and has to wipe the password in it afterwards.
void FillDevice(const Vexmira::tagDeviceData& info, Wallux::tagDeviceData& out)
{
    out.LSH = info.LSH;
    CopyText(out.Name, info.Name);
    CopyText(out.Address, info.Address);
    CopyText(out.UserName, info.UserName);
    CopyText(out.UserPwd, info.UserPwd);
    out.Port = info.Port;
    CopyText(out.Identifier, info.Identifier);
    CopyText(out.IPServerAddr, info.IPServerAddr);
    CopyText(out.MulticastAddr, info.MulticastAddr);
    out.LoginType = info.LoginType;
    out.InputChanNum = info.InputChanNum;
    out.InputIpChanNum = info.InputIpChanNum;
    out.RealChanNum = info.RealChanNum;
    out.RealIpChanNum = info.RealIpChanNum;
    out.ZeroChanNum = info.ZeroChanNum;
    out.StarChanNo = info.StarChanNo;
    out.DVRType = info.DVRType;
    CopyText(out.IDForLoginIPServer, info.IDForLoginIPServer);
    out.CompanyType = info.CompanyType;
}

// A camera record as appended to the library's lists: defaults, then every byte zero, then the fields.
Wallux::tagStreamData ListedStream(const CHandle<Vexmira::CStream>& hStream)
{
    // Clearing after construction means that a field FillStream does not set reads as zero and not
    // as the type's default. The single-camera answers differ: there such a field keeps the value
    // the library passed in.
    Wallux::tagStreamData stream;
    std::memset(&stream, 0, sizeof(stream));
    FillStream(hStream, stream);
    return stream;
}

Vexmira::CGroupMgr& Groups()
{
    return *CSingleton<Vexmira::CGroupMgr>::GetInstance();
}

} // namespace

bool CWalluxBridge::OnFindSMS(int32_t iSMSLSH, Wallux::tagSMSData* pSMS) noexcept
{
    return Answer(false,
                  [&]
                  {
                      const CHandle<Vexmira::CSMS> hSMS =
                          CSingleton<Vexmira::CSMSMgr>::GetInstance()->GetSMSByLSH(iSMSLSH);
                      if (pSMS == nullptr || hSMS.IsEmpty())
                          return false;
                      const Vexmira::tagSMSData* pInfo = hSMS->GetInfo();
                      // Work is done on a copy of the caller's record, which is written back in
                      // one step at the end. If reading the server throws halfway, the caller's
                      // record is unchanged, and fields not set here keep their values.
                      Wallux::tagSMSData found = *pSMS;
                      found.LSH = pInfo->LSH;
                      CopyText(found.Name, pInfo->Name);
                      CopyText(found.Address, pInfo->Address);
                      found.Port = pInfo->Port;
                      found.Protocol = pInfo->Protocol;
                      *pSMS = found;
                      return true;
                  });
}

int32_t CWalluxBridge::OnFindGroup(int32_t iGroupLSH, Wallux::tagGroupData* pGroup,
                                   Wallux::tagStreamData* pStreams, int32_t iCapacity) noexcept
{
    // A negative answer means the group was not found, while 0 is a known group without cameras.
    // The entries of pStreams are written as the loop goes, so after -1 they must not be used even
    // if some were filled.
    return Answer(int32_t{-1},
                  [&]() -> int32_t
                  {
                      const CHandle<Vexmira::CGroup> hGroup = Groups().GetGroupByLSH(iGroupLSH);
                      if (hGroup.IsEmpty())
                          return -1;
                      // The group's record is optional. A local one stands in for null, so the
                      // steps below need no second case.
                      Wallux::tagGroupData group = pGroup != nullptr ? *pGroup : Wallux::tagGroupData();
                      FillGroup(hGroup, group);
                      std::vector<CHandle<Vexmira::CStream>> vecStreams;
                      hGroup->GetStreams(vecStreams);
                      int32_t iCount = 0;
                      for (const CHandle<Vexmira::CStream>& hStream : vecStreams)
                      {
                          // An empty handle neither counts nor takes a slot, so the entries
                          // written have no gaps.
                          if (hStream.IsEmpty())
                              continue;
                          // The count goes on past the capacity, so the library can ask with a
                          // null buffer first and allocate then. With 5 cameras and room for 3,
                          // the first 3 are written and the answer is 5; a caller must therefore
                          // not read as many entries as the answer says without comparing it with
                          // its capacity.
                          if (pStreams != nullptr && iCount < iCapacity)
                              pStreams[iCount] = ListedStream(hStream);
                          ++iCount;
                      }
                      // Written only after every camera was read, so an answer of -1 leaves the
                      // group record as it was.
                      if (pGroup != nullptr)
                          *pGroup = group;
                      return iCount;
                  });
}

bool CWalluxBridge::OnGetStream(int32_t iGroupLSH, int32_t iPosition, Wallux::tagStreamData* pStream) noexcept
{
    return Answer(false,
                  [&]
                  {
                      const CHandle<Vexmira::CGroup> hGroup = Groups().GetGroupByLSH(iGroupLSH);
                      // A negative position has to be refused before the cast to unsigned below,
                      // which would turn -1 into 4294967295.
                      if (pStream == nullptr || hGroup.IsEmpty() || iPosition < 0)
                          return false;
                      const CHandle<Vexmira::CStream> hStream =
                          hGroup->GetStreamAt(static_cast<unsigned>(iPosition));
                      if (hStream.IsEmpty())
                          return false;
                      // Filled as a copy and written back whole, as in OnFindSMS.
                      Wallux::tagStreamData found = *pStream;
                      FillStream(hStream, found);
                      *pStream = found;
                      return true;
                  });
}

bool CWalluxBridge::OnFindStream(int32_t iGroupLSH, int32_t iStreamLSH,
                                 Wallux::tagStreamData* pStream) noexcept
{
    return Answer(false,
                  [&]
                  {
                      const CHandle<Vexmira::CGroup> hGroup = Groups().GetGroupByLSH(iGroupLSH);
                      if (pStream == nullptr || hGroup.IsEmpty())
                          return false;
                      // Searches the named group only: a camera that exists in another group is
                      // answered with false. OnFindGroupAndStream is the one to use when the group
                      // is not known.
                      const CHandle<Vexmira::CStream> hStream = hGroup->FindStreamByLSH(iStreamLSH);
                      if (hStream.IsEmpty())
                          return false;
                      Wallux::tagStreamData found = *pStream;
                      FillStream(hStream, found);
                      *pStream = found;
                      return true;
                  });
}

bool CWalluxBridge::OnFindGroupAndStream(int32_t iStreamLSH, Wallux::tagGroupData* pGroup,
                                         Wallux::tagStreamData* pStream) noexcept
{
    return Answer(false,
                  [&]
                  {
                      CHandle<Vexmira::CGroup> hGroup;
                      CHandle<Vexmira::CStream> hStream;
                      // Both records are required here, while OnFindGroup accepts null for either.
                      // The lookup takes only the camera's key and fills in both handles, and each
                      // is tested before it is used.
                      if (pGroup == nullptr || pStream == nullptr ||
                          !Groups().FindStream(hGroup, hStream, iStreamLSH) || hGroup.IsEmpty() ||
                          hStream.IsEmpty())
                          return false;
                      // Both copies are completed before either is written back, so the library
                      // does not get a new group next to an old camera when the second fill
                      // throws.
                      Wallux::tagGroupData group = *pGroup;
                      Wallux::tagStreamData stream = *pStream;
                      FillGroup(hGroup, group);
                      FillStream(hStream, stream);
                      *pGroup = group;
                      *pStream = stream;
                      return true;
                  });
}

int32_t CWalluxBridge::OnGetAllGroups(Wallux::tagGroupData* pGroups, int32_t iCapacity) noexcept
{
    // Here a failure is answered with 0, which the library cannot tell from a program without
    // groups; OnFindGroup has -1 for that.
    return Answer(int32_t{0},
                  [&]
                  {
                      std::vector<CHandle<Vexmira::CGroup>> vecGroups;
                      Groups().GetAllGroups(vecGroups);
                      int32_t iCount = 0;
                      for (const CHandle<Vexmira::CGroup>& hGroup : vecGroups)
                      {
                          if (hGroup.IsEmpty())
                              continue;
                          // Same counting as in OnFindGroup: with 12 groups and room for 10, ten
                          // records are written and the answer is 12. A null buffer only counts.
                          if (pGroups != nullptr && iCount < iCapacity)
                          {
                              // A new record for each group, so nothing carries over from the one
                              // before. It replaces the whole slot, including fields FillGroup
                              // does not set, which then hold the type's defaults.
                              Wallux::tagGroupData group;
                              FillGroup(hGroup, group);
                              pGroups[iCount] = group;
                          }
                          ++iCount;
                      }
                      return iCount;
                  });
}

bool CWalluxBridge::OnGetChannelByStream(int32_t iStreamLSH, Wallux::tagChannelData* pChannel) noexcept
{
    return Answer(false,
                  [&]
                  {
                      CHandle<Vexmira::CGroup> hGroup;
                      CHandle<Vexmira::CStream> hStream;
                      // FindStream fills in a group as well, but only the camera is needed here,
                      // so the group's handle is not tested.
                      if (pChannel == nullptr || !Groups().FindStream(hGroup, hStream, iStreamLSH) ||
                          hStream.IsEmpty())
                          return false;
                      // A camera may be found and still have no channel; that too is answered with
                      // false and leaves the caller's record alone.
                      const CHandle<Vexmira::CChannel> hChannel = hStream->GetChannel();
                      if (hChannel.IsEmpty())
                          return false;
                      Wallux::tagChannelData found = *pChannel;
                      FillChannel(hChannel, found);
                      *pChannel = found;
                      return true;
                  });
}

bool CWalluxBridge::OnFindDeviceAndChannel(int32_t iChannelLSH, Wallux::tagDeviceData* pDevice,
                                           Wallux::tagChannelData* pChannel) noexcept
{
    return Answer(false,
                  [&]
                  {
                      CHandle<Vexmira::CDevice> hDevice;
                      CHandle<Vexmira::CChannel> hChannel;
                      if (pDevice == nullptr || pChannel == nullptr ||
                          !CSingleton<Vexmira::CDeviceMgr>::GetInstance()->FindDeviceAndChannel(
                              hDevice, hChannel, iChannelLSH) ||
                          hDevice.IsEmpty() || hChannel.IsEmpty())
                          return false;
                      // A copy of the device's record, password included, which is why it is wiped
                      // before the answer returns.
                      Vexmira::tagDeviceData info = *hDevice->GetInfo();
                      Wallux::tagChannelData channel = *pChannel;
                      // The channel is filled before pDevice is touched, because reading through
                      // its handle can throw if it was emptied meanwhile. The device's fields come
                      // from the plain copy, so by then both reads from the model are done.
                      FillChannel(hChannel, channel);
                      // Written straight into the caller's record, unlike the channel: a local
                      // record in between would be one more copy of the password to wipe.
                      FillDevice(info, *pDevice);
                      // Wiped here because the stack memory would otherwise still hold the
                      // password after the return.
                      Vexmira::CSecretStore::Wipe(info.UserPwd);
                      *pChannel = channel;
                      return true;
                  });
}

bool CWalluxBridge::OnFindStreamByDev(const char* pszAddress, uint16_t usPort, uint8_t byChannelNo,
                                      Wallux::tagStreamData* pStream) noexcept
{
    return Answer(false,
                  [&]
                  {
                      // Tested first because the address is used in the lookup that follows.
                      if (pszAddress == nullptr || pStream == nullptr)
                          return false;
                      // The search takes three steps, each needing the result of the one before:
                      // address and port give the device, the channel number gives its channel,
                      // and the channel's LSH gives the camera. A miss at any step answers false,
                      // so a known device whose channel has no camera is also not found.
                      const CHandle<Vexmira::CDevice> hDevice =
                          CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByAddress(pszAddress,
                                                                                             usPort);
                      if (hDevice.IsEmpty())
                          return false;
                      const CHandle<Vexmira::CChannel> hChannel = hDevice->GetChannelByNo(byChannelNo);
                      if (hChannel.IsEmpty())
                          return false;
                      CHandle<Vexmira::CGroup> hGroup;
                      CHandle<Vexmira::CStream> hStream;
                      if (!Groups().FindStreamByChannelLSH(hGroup, hStream, hChannel->GetInfo()->LSH) ||
                          hStream.IsEmpty())
                          return false;
                      Wallux::tagStreamData found = *pStream;
                      FillStream(hStream, found);
                      *pStream = found;
                      return true;
                  });
}

bool CWalluxBridge::OnGetStreamHandle(int32_t iStreamLSH, void** ppStream) noexcept
{
    // The pointer is turned into a CObservable pointer before it becomes void*, as a base class
    // may lie at another address than the whole object. The receiver must therefore cast it back
    // to CObservable and not to the camera's class.
    return Answer(false,
                  [&]
                  {
                      CHandle<Vexmira::CGroup> hGroup;
                      CHandle<Vexmira::CStream> hStream;
                      if (ppStream == nullptr || !Groups().FindStream(hGroup, hStream, iStreamLSH) ||
                          hStream.IsEmpty())
                          return false;
                      *ppStream = static_cast<Vexmira::CObservable*>(hStream.Pin().operator->());
                      return true;
                  });
}

bool CWalluxBridge::OnAddOperationLog(int32_t iDeviceLSH, int32_t iGroupLSH, int32_t iStreamLSH,
                                      uint32_t uTimeLow, uint32_t uTimeHigh, int32_t iLogType,
                                      const char* pszContent, int32_t /*iUserLSH*/, bool bSnapshot,
                                      int32_t iSnapshotLSH, bool bClip, int32_t iClipLSH) noexcept
{
    return Answer(
        false,
        [&]
        {
            // Without a logged-in user there is no LSH to write the entry under, so nothing is
            // logged.
            Vexmira::USER_DATA user;
            if (!CSingleton<Vexmira::CUserMgr>::GetInstance()->GetCurrentUser(user))
                return false;
            // Joins the two halves of a 64-bit time: high 1 and low 2 give 4294967298. The high
            // half is widened before the shift, since shifting a 32-bit value by 32 is undefined
            // in C++.
            const int64_t i64Time = static_cast<int64_t>((static_cast<uint64_t>(uTimeHigh) << 32) | uTimeLow);
            // The library writes codes of its own (the wall's), stored as it gives them.
            CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->AddOperationLog(
                iDeviceLSH, iGroupLSH, iStreamLSH, i64Time, static_cast<Vexmira::OperationLogCode>(iLogType),
                pszContent != nullptr ? pszContent : "", user.LSH, bSnapshot, iSnapshotLSH, bClip, iClipLSH);
            // True says that the entry was handed to the log; a null text was handed over as an
            // empty one.
            return true;
        });
}

bool CWalluxBridge::OnGetSystemParamData(Wallux::SYSTEM_PARAM_DATA* pParam) noexcept
{
    // The copy below treats the two structures as the same bytes up to isSwitch, so the build
    // stops when the offset of either named field differs. Only these two offsets are compared: a
    // field changed between or before them has to be changed in both structures alike.
    static_assert(offsetof(Vexmira::SYSTEM_PARAM_DATA, COMJoystick) ==
                      offsetof(Wallux::SYSTEM_PARAM_DATA, COMJoystick) &&
                  offsetof(Vexmira::SYSTEM_PARAM_DATA, isSwitch) ==
                      offsetof(Wallux::SYSTEM_PARAM_DATA, isSwitch) &&
                  std::is_trivially_copyable_v<Vexmira::SYSTEM_PARAM_DATA>);
    return Answer(false,
                  [&]
                  {
                      const Vexmira::CSystemParam* pSystem =
                          CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
                      if (pParam == nullptr || pSystem == nullptr)
                          return false;
                      // A local snapshot, so the bytes copied next all come from one state of the
                      // options. The caller's bytes from isSwitch onwards are not written and keep
                      // what they held.
                      const Vexmira::SYSTEM_PARAM_DATA data = pSystem->GetDataCopy();
                      // The fields up to the host's own two values, which are not passed.
                      std::memcpy(pParam, &data, offsetof(Wallux::SYSTEM_PARAM_DATA, isSwitch));
                      return true;
                  });
}
