/*
 * Keeps the system parameter reader non-null by falling back to a local stub, so callers test only
 * its result.
 */
#include "CSystemParamCallBack.h"

namespace Wallux
{

namespace
{

bool StubGetSystemParamData(SYSTEM_PARAM_DATA*)
{
    // The caller's structure keeps its previous contents.
    return false;
}

} // namespace

CSystemParamCallBack::CSystemParamCallBack() : m_pGetSystemParamDataCallBack(StubGetSystemParamData) {}

void CSystemParamCallBack::SetGetSystemParamDataCallBack(GetSystemParamDataCallBack pFn)
{
    m_pGetSystemParamDataCallBack = pFn != nullptr ? pFn : StubGetSystemParamData;
}

} // namespace Wallux
