#pragma once

#include "Public/CEventObservable.h"

namespace Wallux
{

// Subject base of the library's decoding channels.
class CObservableDecChannel : public Vexmira::CEventObservable<CObservableDecChannel>
{
};

} // namespace Wallux
