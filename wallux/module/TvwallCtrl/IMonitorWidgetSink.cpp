/*
 * Keeps one process-wide, non-owned sink pointer, null until set; atomicity covers the pointer,
 * not the sink's lifetime.
 */
#include "IMonitorWidgetSink.h"

#include <atomic>

namespace Wallux
{

namespace
{

std::atomic<IMonitorWidgetSink*> s_pSink{nullptr};

} // namespace

void IMonitorWidgetSink::SetSink(IMonitorWidgetSink* pSink)
{
    s_pSink = pSink;
}

IMonitorWidgetSink* IMonitorWidgetSink::GetSink()
{
    return s_pSink;
}

} // namespace Wallux
