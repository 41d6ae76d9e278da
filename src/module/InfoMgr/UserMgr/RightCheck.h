#pragma once

#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CErrorCode.h"

#include <cstdint>

namespace Vexmira
{

template <typename T> class CHandle;
class CStream;

// Last error of a change the signed-in user has no right to (with ERR_MODULE_RESOURCE, ERR_SOURCE_SELF).
constexpr uint32_t ERR_NO_USER_RIGHT = 0x80105;
// Last error of an operation on a device or camera the operator has no right to (with ERR_SOURCE_SELF).
constexpr uint32_t ERR_CODE_NO_RIGHT = 401;

// True when the signed-in user holds the client right. Otherwise (also with nobody signed in) a
// debug line naming the caller, and false.
bool MayManage(RightKind iRight, const char* pszCaller);
// The same for a right held per camera or device: iTarget is its LSH.
bool MayManageTarget(RightKind iRight, int iTarget, const char* pszCaller);

// Whether the signed-in user holds a camera right on this camera: camera rights are granted per camera
// (its own number), not per device. False for nobody signed in or a camera that is gone.
bool HasRightOnCamera(RightKind iRight, const CHandle<CStream>& hStream);

// The same, leaving the refusal as the holder's last error.
template <typename ErrorHolder> bool MayManage(RightKind iRight, const char* pszCaller, ErrorHolder& holder)
{
    if (MayManage(iRight, pszCaller))
        return true;
    holder.SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NO_USER_RIGHT);
    return false;
}

template <typename ErrorHolder>
bool MayManageTarget(RightKind iRight, int iTarget, const char* pszCaller, ErrorHolder& holder)
{
    if (MayManageTarget(iRight, iTarget, pszCaller))
        return true;
    holder.SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NO_USER_RIGHT);
    return false;
}

} // namespace Vexmira
