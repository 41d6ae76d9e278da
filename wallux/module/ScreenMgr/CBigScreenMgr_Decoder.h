#pragma once

#include "CBigScreenMgr_Base.h"

namespace Wallux
{

// The big screens of a splice decoder (sub-system type 701), joined from its own outputs.
class CBigScreenMgr_Decoder : public CBigScreenMgr_Base
{
public:
    bool Init(int32_t iOwner) override { return CBigScreenMgr_Base::Init(iOwner); }
    bool RefreshFromDevice() override;
    bool MatchSavedScreens() override { return CBigScreenMgr_Base::MatchSavedScreens(); }
    bool LoadFromDb() override;
};

} // namespace Wallux
