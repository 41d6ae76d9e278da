#pragma once

#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of stream-media servers.
class CObservableSMS : public CEventObservable<CObservableSMS>
{
};

} // namespace Vexmira
