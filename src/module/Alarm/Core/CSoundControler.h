#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <atomic>
#include <cstdint>

namespace Vexmira
{

// The alarm sound's controller; here its volume, which the play windows' volume pop-up shows.
class CSoundControler : public CSingleton<CSoundControler>, private CNoncopyable
{
    friend class CSingleton<CSoundControler>;

public:
    // 0 to 65535; half way until someone sets it.
    uint16_t GetVolume() const { return m_usVolume.load(std::memory_order_relaxed); }
    void SetVolume(uint16_t usVolume);

private:
    CSoundControler() = default;
    ~CSoundControler() = default;

    // Read from any thread without a lock.
    std::atomic<uint16_t> m_usVolume{32767};
};

} // namespace Vexmira
