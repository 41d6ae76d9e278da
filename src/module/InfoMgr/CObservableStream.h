#pragma once

#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of camera streams.
class CObservableStream : public CEventObservable<CObservableStream>, public CBaseErrorCode
{
};

} // namespace Vexmira
