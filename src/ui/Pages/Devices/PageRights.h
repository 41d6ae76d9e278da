#pragma once
// The one way the device and camera-import pages ask the user manager about a right.

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"

namespace PageRights
{

inline bool Has(Vexmira::RightKind iRight, int iTarget)
{
    return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(iRight, iTarget);
}

} // namespace PageRights
