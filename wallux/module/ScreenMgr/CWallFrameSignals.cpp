/*
 * Creates the one signal object on first call and shares it.
 */
#include "CWallFrameSignals.h"

namespace Wallux
{

CWallFrameSignals& CWallFrameSignals::Instance()
{
    static CWallFrameSignals s_signals;
    return s_signals;
}

} // namespace Wallux

#include "moc_CWallFrameSignals.cpp"
