#pragma once

#include "Public/CEventObservable.h"

namespace Wallux
{

// Subject base of the library's decoders: observers read the event code from the decoder while they
// are notified.
class CObservableDecoder : public Vexmira::CEventObservable<CObservableDecoder>
{
};

} // namespace Wallux
