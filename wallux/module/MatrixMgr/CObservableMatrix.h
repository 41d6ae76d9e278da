#pragma once

#include "Public/CEventObservable.h"

namespace Wallux
{

// Subject base of the matrices: observers read the event code from the matrix while they are notified.
class CObservableMatrix : public Vexmira::CEventObservable<CObservableMatrix>
{
};

} // namespace Wallux
