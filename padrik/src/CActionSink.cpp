/*
 * Passes actions to the host's callback together with the user pointer it registered, and sends
 * nothing while no callback is set.
 */
#include <padrik/CActionSink.h>

void CActionSink::Send(int32_t action, int32_t num, const char* code, const char* param) const
{
    if (m_callback)
        m_callback(KB_MESSAGE, action, num, 0, code, param, m_pUser);
}

void CActionSink::Send(const PadrikAction& posted) const
{
    if (m_callback)
    {
        // A missing text goes out as null, so the host can tell it from an empty one.
        m_callback(KB_MESSAGE, posted.action, posted.num, posted.extra,
                   posted.hasCode ? posted.code.c_str() : nullptr,
                   posted.hasParam ? posted.param.c_str() : nullptr, m_pUser);
    }
}

void CActionSink::Clear()
{
    m_callback = nullptr;
    m_pUser = nullptr;
}
