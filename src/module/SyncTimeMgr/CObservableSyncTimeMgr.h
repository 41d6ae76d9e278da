#pragma once

#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of the time synchronisation.
class CObservableSyncTimeMgr : public CEventObservable<CObservableSyncTimeMgr>
{
};

} // namespace Vexmira
