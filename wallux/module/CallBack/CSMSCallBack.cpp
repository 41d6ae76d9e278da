/*
 * Keeps the server lookup pointer non-null, so callers can invoke what the getter returns
 * directly.
 */
#include "CSMSCallBack.h"

namespace Wallux
{

namespace
{

bool StubFindSMS(int32_t, tagSMSData*)
{
    // The record is left untouched.
    return false;
}

} // namespace

CSMSCallBack::CSMSCallBack() : m_pFindSMSCallBack(StubFindSMS) {}

void CSMSCallBack::SetFindSMSCallBack(FindSMSCallBack pFn)
{
    m_pFindSMSCallBack = pFn != nullptr ? pFn : StubFindSMS;
}

} // namespace Wallux
