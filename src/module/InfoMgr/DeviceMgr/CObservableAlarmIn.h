#pragma once

#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of alarm inputs.
class CObservableAlarmIn : public CEventObservable<CObservableAlarmIn>
{
};

} // namespace Vexmira
