/*
 * Moves one configuration block between a caller's buffer and the device, asking CConfigWriteGate
 * before each SDK call. A get normally fills a zeroed scratch block and copies it out on success;
 * a set sends the caller's own block.
 */
#include "ConfigBlockCalls.h"

#include "CConfigWriteGate.h"

#include <quadrel/Quadrel.h>

#include <cstring>
#include <vector>

namespace Vexmira
{

Q_LOGGING_CATEGORY(lcSdkConfig, "vx.sdkcfg")

int GetConfigBlock(int32_t iUserID, uint32_t nCommand, int32_t iChannel, uint8_t* pBuffer, uint32_t nSize,
                   int iFlags)
{
    // A null buffer is refused before the device is asked.
    if (iUserID < 0 || !pBuffer)
        return -1;
    if (!CConfigWriteGate::MayRead(iUserID, nCommand))
        return (iFlags & CFG_GET_ERROR_CODE) ? CConfigWriteGate::ERR_NO_PRIVILEGE : -1;
    uint32_t nReturned = 0;
    std::vector<uint8_t> vecBlock;
    uint8_t* pTarget = pBuffer;
    // The scratch block keeps a failed or partial read away from the caller's buffer.
    if (!(iFlags & CFG_GET_DIRECT))
    {
        vecBlock.assign(nSize, 0);
        pTarget = vecBlock.data();
    }
    if (iFlags & CFG_GET_SIZE_WORD)
        std::memcpy(pTarget, &nSize, sizeof(nSize));
    if (!QDR_GetDVRConfig(iUserID, nCommand, iChannel, pTarget, nSize, &nReturned))
        return (iFlags & CFG_GET_ERROR_CODE) ? static_cast<int>(QDR_GetLastError()) : -1;
    if (pTarget != pBuffer)
        std::memcpy(pBuffer, pTarget, nSize);
    return 0;
}

int SetConfigBlock(int32_t iUserID, uint32_t nCommand, int32_t iChannel, uint8_t* pBlock, uint32_t nSize,
                   bool bSizeWord, bool bErrorCode)
{
    if (iUserID < 0 || !pBlock)
        return -1;
    // Stamped before the gate is asked, so the gate sees exactly the bytes that are sent. The
    // caller's block keeps the stamp even when the call is refused.
    if (bSizeWord)
        std::memcpy(pBlock, &nSize, sizeof(nSize));
    if (!CConfigWriteGate::MaySetBlock(iUserID, nCommand, iChannel, pBlock, nSize))
        return -1;
    if (QDR_SetDVRConfig(iUserID, nCommand, iChannel, pBlock, nSize))
        return 0;
    return bErrorCode ? static_cast<int>(QDR_GetLastError()) : -1;
}

} // namespace Vexmira
