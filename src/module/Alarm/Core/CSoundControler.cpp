#include "CSoundControler.h"

namespace Vexmira
{

void CSoundControler::SetVolume(uint16_t usVolume)
{
    m_usVolume.store(usVolume, std::memory_order_relaxed);
}

} // namespace Vexmira
