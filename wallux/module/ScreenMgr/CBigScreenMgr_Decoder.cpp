#include "CBigScreenMgr_Decoder.h"

#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/DecoderMgr/DecoderLogin.h"
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <cstring>

namespace Wallux
{

namespace
{

constexpr uint32_t kGetJoinConfig = 1140;
constexpr uint32_t kJoinSize = 1232;

} // namespace

void CBigScreenMgr_Decoder::LoadStored(int32_t iOwnerLsh, std::vector<tagBigScreenInfoData>& out) const
{
    CBigScreenInfoDataProcess::SelectByDevice(0, iOwnerLsh, out);
}

bool CBigScreenMgr_Decoder::ReadFromDevice()
{
    const int32_t iOwner = GetOwner();
    const auto pDecoder = Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iOwner).TryPin();
    if (!pDecoder || !pDecoder->IsLoggedIn())
        return false;
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    if (rec.SubSysType != kTypeSpliceDecoder)
        return false;
    std::vector<tagBigScreenEntry> vecRead;
    for (int32_t iScreen = 1; iScreen <= rec.BigScreenNum; ++iScreen)
    {
        tagBigScreenEntry entry;
        std::memcpy(entry.Join.data(), &kJoinSize, sizeof(kJoinSize));
        if (!QDR_GetDVRConfig(pDecoder->GetUserID(), kGetJoinConfig, iScreen, entry.Join.data(), kJoinSize,
                              nullptr) ||
            entry.Join[4] != 1)
            continue;
        entry.DecoderLsh = iOwner;
        entry.ScreenNo = iScreen;
        entry.MainValue = entry.Join[7];
        entry.MainDisplayNo = entry.Join[8];
        vecRead.push_back(entry);
    }
    std::lock_guard lock(m_mutex);
    m_vecRead.swap(vecRead);
    return true;
}

bool CBigScreenMgr_Decoder::Reconcile()
{
    std::lock_guard lock(m_mutex);
    const auto onDevice = [this](int32_t iScreen)
    {
        return std::any_of(m_vecRead.begin(), m_vecRead.end(),
                           [iScreen](const tagBigScreenEntry& e) { return e.ScreenNo == iScreen; });
    };
    // Screens the device no longer joins are forgotten, with their rows.
    for (const tagBigScreenInfoData& rec : m_vecStored)
    {
        if (!onDevice(rec.BigScreenID))
            CBigScreenInfoDataProcess::Delete(0, m_iOwnerLsh, rec.BigScreenID);
    }
    std::erase_if(m_vecStored,
                  [&onDevice](const tagBigScreenInfoData& rec) { return !onDevice(rec.BigScreenID); });
    m_vecScreens = m_vecRead;
    return true;
}

} // namespace Wallux
