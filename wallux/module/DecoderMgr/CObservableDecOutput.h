#pragma once

#include "Public/CErrorCode.h"
#include "Public/CEventObservable.h"

namespace Wallux
{

// Subject base of the library's decoder outputs.
class CObservableDecOutput : public Vexmira::CEventObservable<CObservableDecOutput>,
                             public Vexmira::CBaseErrorCode
{
};

} // namespace Wallux
