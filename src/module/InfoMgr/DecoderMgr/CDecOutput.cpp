#include "CDecOutput.h"

namespace Vexmira
{

CDecOutput::CDecOutput(const DECODER_OUTPUT_DATA& info, const std::vector<int32_t>& wndDivideTypes,
                       bool online)
    : m_struInfo(info), m_vecWndDivideTypes(wndDivideTypes), m_bOnline(online)
{
}

CDecOutput::~CDecOutput()
{
    try
    {
        SetOffline();
    }
    catch (...)
    {
        // An observer that failed on the last notice must not stop the output from going.
    }
}

bool CDecOutput::Notify(int32_t event)
{
    return CObservableDecOutput::Notify(event);
}

void CDecOutput::SetOnline()
{
    bool expected = false;
    if (m_bOnline.compare_exchange_strong(expected, true))
        Notify(EVENT_ONLINE);
}

void CDecOutput::SetOffline()
{
    bool expected = true;
    if (m_bOnline.compare_exchange_strong(expected, false))
        Notify(EVENT_OFFLINE);
}

} // namespace Vexmira
