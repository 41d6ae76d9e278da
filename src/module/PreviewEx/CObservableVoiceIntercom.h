#pragma once

#include "Public/CEventObservable.h"

namespace Vexmira
{

// Subject base of the voice talk.
class CObservableVoiceIntercom : public CEventObservable<CObservableVoiceIntercom>
{
};

} // namespace Vexmira
