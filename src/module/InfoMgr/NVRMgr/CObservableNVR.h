#pragma once

#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of NVRs.
class CObservableNVR : public CEventObservable<CObservableNVR>
{
};

} // namespace Vexmira
