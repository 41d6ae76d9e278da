/*
 * Builds the two settings objects from the database and owns them through raw pointers, so the
 * getters return null before Init and after Release.
 */
#include "CSystemParamMgr.h"

#include "CEmailParam.h"
#include "CSystemParam.h"
#include "Public/CError.h"

namespace Vexmira
{

void CSystemParamMgr::Init()
{
    if (m_pSystemParam)
        return;
    SYSTEM_PARAM_DATA data;
    bool isDefault = false;
    if (!CSystemParamDataProcess::Select(data, SYSTEM_PARAM_DATA::User))
    {
        // Remembered so that CSystemParam can tell shipped defaults from the user's own settings.
        isDefault = true;
        if (!CSystemParamDataProcess::Select(data, SYSTEM_PARAM_DATA::Default))
            throw CError(CError::InconsistentDatabase,
                         "数据库数据异常，CSystemParamDataProcess::Select(struSysParamData, "
                         "SYSTEM_PARAM_DATA::Default)",
                         0);
    }
    m_pSystemParam = new CSystemParam(data, isDefault);

    EMAIL_DATA email;
    CEmailDataProcess::Select(email);
    m_pEmailParam = new CEmailParam(email);
}

void CSystemParamMgr::Release()
{
    delete m_pSystemParam;
    // Null again, so a second Release deletes nothing and a later Init loads afresh.
    m_pSystemParam = nullptr;
    delete m_pEmailParam;
    m_pEmailParam = nullptr;
}

} // namespace Vexmira
