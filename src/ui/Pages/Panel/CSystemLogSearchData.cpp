/*
 * Resolves only the user's name; the attachment ids and the other names keep the base class
 * defaults.
 */
#include "CSystemLogSearchData.h"

#include "CLogNameCache.h"

CSystemLogSearchData::CSystemLogSearchData(const Vexmira::tagSystemLogData* pRow, int iIndex,
                                           CLogNameCache& names)
    : CLogSearchData(iIndex), m_pRow(pRow)
{
    m_strUserName = names.UserName(pRow->CurrentUserLSH);
}
