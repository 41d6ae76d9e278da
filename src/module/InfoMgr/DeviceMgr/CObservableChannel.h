#pragma once

#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of device channels.
class CObservableChannel : public CEventObservable<CObservableChannel>, public CBaseErrorCode
{
};

} // namespace Vexmira
