#pragma once

#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of decoder outputs.
class CObservableDecOutput : public CEventObservable<CObservableDecOutput>, public CBaseErrorCode
{
};

} // namespace Vexmira
