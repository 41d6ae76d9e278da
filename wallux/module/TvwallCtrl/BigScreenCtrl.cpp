#include "BigScreenCtrl.h"

namespace Wallux
{

BigScreenCtrl::BigScreenCtrl() = default;

void BigScreenCtrl::SetWaitFunction(std::function<void(int)>) {}

int32_t BigScreenCtrl::GetMatrixUserID(int)
{
    return 0;
}

int32_t BigScreenCtrl::GetDecoderUserID(int)
{
    return 0;
}

bool BigScreenCtrl::GetJoinScreenInfo_Matrix(int, int, QDR_JOIN_CFG*)
{
    return false;
}

bool BigScreenCtrl::GetJoinScreenInfo(int, int, QDR_JOIN_CFG*)
{
    return false;
}

bool BigScreenCtrl::SetDecoderJoinConfig_Matrix(int, int, const tagRowColumn&,
                                                const std::vector<tagJoinEntry>&, int*, int*, int*)
{
    return false;
}

bool BigScreenCtrl::SetJoinMainOutput(int, int, int, bool)
{
    return false;
}

bool BigScreenCtrl::ClearJoinConfig_Matrix(int, int)
{
    return false;
}

bool BigScreenCtrl::SetDecoderJoinConfig_Decoder(const MONITORINFO_ID&, int, const tagRowColumn&,
                                                 const std::vector<tagJoinEntry>&, int*, int*, int*)
{
    return false;
}

bool BigScreenCtrl::ClearJoinConfig_Decoder(int, int)
{
    return false;
}

bool BigScreenCtrl::ModifyDecoderScreenInfo(int, int, QDR_JOIN_CFG*)
{
    return false;
}

bool BigScreenCtrl::GetRoveScreenInfo(int, int, QDR_ALL_WINDOWS_CFG*)
{
    return false;
}

bool BigScreenCtrl::GetDecodeRoveScreenInfo(int, int, QDR_ALL_WINDOWS_CFG*)
{
    return false;
}

bool BigScreenCtrl::OpenRoveWindow(int, int, int, int, const QRect&, const QRect&, int)
{
    return false;
}

bool BigScreenCtrl::MoveRoveWindow(int, int, int, const QRect&, const QRect&, int)
{
    return false;
}

bool BigScreenCtrl::ClearRoveWindowByLayerIdex(int, int, int, int)
{
    return false;
}

bool BigScreenCtrl::RaiseRoveWindow(int, int, int)
{
    return false;
}

bool BigScreenCtrl::GetDecoderBigScreenInfo(int, std::vector<std::pair<int, QDR_OUTPUT_WALL_POS>>&,
                                            std::vector<std::pair<int, QDR_DEC_WINDOW_CFG>>&)
{
    return false;
}

bool BigScreenCtrl::OpenRove_Decoder(int, int, int, const QRect&)
{
    return false;
}

bool BigScreenCtrl::MoveRoveWindow_Decoder(int, int, int, const QRect&)
{
    return false;
}

bool BigScreenCtrl::CloseRove_Decoder(int, int, int)
{
    return false;
}

bool BigScreenCtrl::RaiseRoveWindow_Decoder(const MONITORINFO_ID&)
{
    return false;
}

bool BigScreenCtrl::GetDecoderSceneInfo(const CHandle<CDecoder>&,
                                        std::vector<std::pair<int, QDR_DEC_SCENE_CFG>>&)
{
    return false;
}

bool BigScreenCtrl::SetDecoderSceneRename(int, int, const QString&)
{
    return false;
}

bool BigScreenCtrl::SetDecoderSceneControl(int, int, int)
{
    return false;
}

bool BigScreenCtrl::GetDecoderCurrentScene(int, int*)
{
    return false;
}

bool BigScreenCtrl::CheckRight(bool)
{
    return false;
}

bool BigScreenCtrl::StoreJoin(int32_t, int, QDR_JOIN_CFG&, bool, const char*)
{
    return false;
}

bool BigScreenCtrl::RoveLoginId(int, int, int32_t*)
{
    return false;
}

bool BigScreenCtrl::StoreDecoderWindow(int32_t, int, const QDR_DEC_WINDOW_CFG&, const char*)
{
    return false;
}

void BigScreenCtrl::Wait(int) {}

} // namespace Wallux
