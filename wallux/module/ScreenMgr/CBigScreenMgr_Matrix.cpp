/*
 * Does for a matrix what the decoder's manager does for a splice decoder: stored rows come in
 * through LoadFromDb, device records through RefreshFromDevice. The number of screens to read
 * comes from the logged-in matrix itself.
 */
#include "CBigScreenMgr_Matrix.h"

#include "Public/CSingleton.h"
#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"

#include <cstring>

namespace Wallux
{

bool CBigScreenMgr_Matrix::LoadFromDb()
{
    std::vector<tagBigScreenInfoData> vecRows;
    CBigScreenInfoDataProcess::SelectByDevice(GetOwner(), 0, vecRows);
    SetStored(std::move(vecRows));
    return true;
}

bool CBigScreenMgr_Matrix::RefreshFromDevice()
{
    // The device is read without the lock, as the decoder's manager does.
    SetJoinScreens({});
    const int32_t iOwner = GetOwner();
    CHandle<CMatrixDev> hMatrix;
    if (!Vexmira::CSingleton<CMatrixMgr>::GetInstance()->FindMatrix(iOwner, hMatrix))
        return false;
    // The pin is held to the end of the method because the check callback below still asks the
    // matrix for a display channel.
    const auto pMatrix = hMatrix.TryPin();
    if (!pMatrix || !pMatrix->IsLoggedIn())
        return false;
    BigScreenCtrl& ctrl = *Vexmira::CSingleton<BigScreenCtrl>::GetInstance();
    CollectJoinScreens(
        pMatrix->GetBigScreenCount(),
        [&](int32_t i, std::array<uint8_t, 1232>& cfg)
        {
            QDR_JOIN_CFG join{};
            if (!ctrl.GetJoinScreenInfo_Matrix(iOwner, i, &join))
                return false;
            std::memcpy(cfg.data(), &join, sizeof(join));
            return true;
        },
        [&](int32_t i, tagJoinScreenData& out)
        {
            const auto& c = out.Config;
            // Unlike in the decoder's check, 0 passes in byte 7 and 255 does not.
            if (c[5] == 0 || c[5] == 255 || c[6] == 0 || c[6] == 255 || c[7] == 255)
                return false;
            out.MatrixLsh = iOwner;
            out.ScreenNo = i;
            out.MainValue = 1;
            // Byte 8 is the main output when it is set; at 0 the output is worked out from byte 7.
            // With byte 7 at 2, a byte 8 of 5 gives 5, and a byte 8 of 0 gives
            // GetDisplayChannelStart(2).
            out.MainOutput = c[8] != 0 ? c[8] : pMatrix->GetDisplayChannelStart(c[7]);
            return true;
        },
        [&](int32_t i) { ctrl.ClearJoinConfig_Matrix(iOwner, i); });
    return true;
}

} // namespace Wallux
