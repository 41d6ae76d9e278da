#pragma once

#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of decoder channels.
class CObservableDecChannel : public CEventObservable<CObservableDecChannel>
{
};

} // namespace Vexmira
