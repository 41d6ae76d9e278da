/*
 * Fills the two screen lists of one splice decoder. LoadFromDb hands the stored rows of the owner
 * to SetStored; RefreshFromDevice reads the join records from the device one by one and keeps
 * those that pass its check. Both work on the key GetOwner returns, so the owner has to be set
 * before either is called.
 */
#include "CBigScreenMgr_Decoder.h"

#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/DecoderMgr/DecoderLogin.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"

#include <cstring>

namespace Wallux
{

bool CBigScreenMgr_Decoder::LoadFromDb()
{
    std::vector<tagBigScreenInfoData> vecRows;
    // The owner goes in as the second key with 0 for the first; the matrix manager passes the two
    // the other way round.
    CBigScreenInfoDataProcess::SelectByDevice(0, GetOwner(), vecRows);
    SetStored(std::move(vecRows));
    return true;
}

bool CBigScreenMgr_Decoder::RefreshFromDevice()
{
    // The device is read without the lock: the reads go through the decoder manager, whose lock is held
    // while a decoder and its manager are made.
    SetJoinScreens({});
    const int32_t iOwner = GetOwner();
    const auto pDecoder = Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iOwner).TryPin();
    // The list was emptied above, so a decoder that is gone or logged out leaves no screens of an
    // earlier read behind.
    if (!pDecoder || !pDecoder->IsLoggedIn())
        return false;
    const tagDecoderData rec = pDecoder->CopyDecoderData();
    if (rec.SubSysType != kTypeSpliceDecoder)
        return false;
    BigScreenCtrl& ctrl = *Vexmira::CSingleton<BigScreenCtrl>::GetInstance();
    CollectJoinScreens(
        rec.BigScreenNum,
        [&](int32_t i, std::array<uint8_t, 1232>& cfg)
        {
            QDR_JOIN_CFG join{};
            if (!ctrl.GetJoinScreenInfo(iOwner, i, &join))
                return false;
            std::memcpy(cfg.data(), &join, sizeof(join));
            return true;
        },
        [&](int32_t i, tagJoinScreenData& out)
        {
            const auto& c = out.Config;
            // Bytes 5 and 6 must be neither 0 nor 255, while byte 7 is refused only at 0 because
            // it is kept as MainValue.
            if (c[5] == 0 || c[5] == 255 || c[6] == 0 || c[6] == 255 || c[7] == 0)
                return false;
            out.DecoderLsh = iOwner;
            out.ScreenNo = i;
            out.MainValue = c[7];
            out.MainOutput = c[18];
            return true;
        },
        [&](int32_t i) { ctrl.ClearJoinConfig_Decoder(iOwner, i); });
    return true;
}

} // namespace Wallux
