#pragma once
// Hands a snapshot request to the player's display thread and waits for the frame. The semaphore
// lives as long as the owner and each request carries a generation, so a frame that comes after a
// timed-out request finds no request, and a late post never answers the next one.

#include <kolt/Kolt.h>

#include <cstdint>
#include <string>

namespace Vexmira
{

class CSnapshotHandshake
{
public:
    enum class Result
    {
        NoFrame,    // no frame came in time
        NotWritten, // the frame came, the picture could not be written
        Written,
    };

    // Caller's thread: the next shown frame goes to the path as JPEG.
    Result Request(const std::string& strPath, uint32_t uiWaitMs);
    // Display thread: answers a waiting request with this frame.
    void OnFrame(char* pBuffer, int32_t iSize, int32_t iWidth, int32_t iHeight, int32_t iType);

private:
    KOLT_Sema m_sema;
    KOLT_Mutex m_mutex;
    uint32_t m_uiGeneration = 0;
    uint32_t m_uiDoneGeneration = 0;
    bool m_bRequested = false;
    bool m_bDone = false;
    std::string m_strPath;
};

} // namespace Vexmira
