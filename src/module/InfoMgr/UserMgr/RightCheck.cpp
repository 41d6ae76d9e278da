/*
 * Answers right checks by asking the user manager's HasRight. A refusal by the MayManage pair
 * leaves a debug line; a refused camera check is silent.
 */
#include "RightCheck.h"

#include "CUserMgr.h"
#include "InfoMgr/CStream.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"

namespace Vexmira
{

bool MayManage(RightKind iRight, const char* pszCaller)
{
    return MayManageTarget(iRight, -1, pszCaller);
}

bool MayManageTarget(RightKind iRight, int iTarget, const char* pszCaller)
{
    if (CSingleton<CUserMgr>::GetInstance()->HasRight(iRight, iTarget))
        return true;
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]No privilege %d on %d.", pszCaller, RightNumber(iRight),
             iTarget);
    return false;
}

bool HasRightOnCamera(RightKind iRight, const CHandle<CStream>& hStream)
{
    StreamInfo info;
    {
        // The pin ends with this block, so HasRight runs without holding the stream; info keeps
        // the camera's key.
        const auto pStream = hStream.TryPin();
        if (!pStream)
            return false;
        pStream->GetInfo(info);
    }
    return CSingleton<CUserMgr>::GetInstance()->HasRight(iRight, info.LSH);
}

} // namespace Vexmira
