#pragma once

#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of devices.
class CObservableDevice : public CEventObservable<CObservableDevice>
{
};

} // namespace Vexmira
