#include "RightCheck.h"

#include "CUserMgr.h"
#include "Log/LogService.h"
#include "Public/CSingleton.h"

namespace Vexmira
{

bool MayManage(int iRight, const char* pszCaller)
{
    if (CSingleton<CUserMgr>::GetInstance()->HasRight(iRight, -1))
        return true;
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[qe][%s]No privilege %d.", pszCaller, iRight);
    return false;
}

} // namespace Vexmira
