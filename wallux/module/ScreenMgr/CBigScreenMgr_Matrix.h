#pragma once

#include "CBigScreenMgr_Base.h"

namespace Wallux
{

// The big screens a matrix joins from the outputs of its boards.
class CBigScreenMgr_Matrix : public CBigScreenMgr_Base
{
public:
    bool Init(int32_t iOwner) override { return CBigScreenMgr_Base::Init(iOwner); }
    bool RefreshFromDevice() override;
    bool MatchSavedScreens() override { return CBigScreenMgr_Base::MatchSavedScreens(); }
    bool LoadFromDb() override;
};

} // namespace Wallux
