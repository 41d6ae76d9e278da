#pragma once

#include "CBigScreenMgr_Base.h"

namespace Wallux
{

// The big screens of a splice decoder: the device joins several of its outputs into one screen.
class CBigScreenMgr_Decoder : public CBigScreenMgr_Base
{
public:
    bool ReadFromDevice() override;
    bool Reconcile() override;

protected:
    void LoadStored(int32_t iOwnerLsh, std::vector<tagBigScreenInfoData>& out) const override;

private:
    std::vector<tagBigScreenEntry> m_vecRead;
};

} // namespace Wallux
