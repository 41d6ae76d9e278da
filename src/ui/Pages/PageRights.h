#pragma once
// The rights the device and camera-import pages check, and the one way they ask the user manager.

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"

namespace PageRights
{

constexpr int DeviceParameters = 100;
constexpr int DeviceManagement = 300;
constexpr int GroupManagement = 301;

inline bool Has(int iRight, int iTarget)
{
    return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(iRight, iTarget);
}

} // namespace PageRights
