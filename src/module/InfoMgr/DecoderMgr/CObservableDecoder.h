#pragma once

#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of decoders.
class CObservableDecoder : public CEventObservable<CObservableDecoder>
{
};

} // namespace Vexmira
