#pragma once
// The get and set steps every configuration wrapper shares.

#include <QLoggingCategory>

#include <cstdint>

namespace Vexmira
{

// Debug lines of the configuration calls.
Q_DECLARE_LOGGING_CATEGORY(lcSdkConfig)

enum ConfigGetFlag : int
{
    CFG_GET_PLAIN = 0,
    CFG_GET_ERROR_CODE = 1, // a failure returns the SDK's error code instead of -1
    CFG_GET_DIRECT = 2,     // the caller's buffer goes to the SDK as it is
    CFG_GET_SIZE_WORD = 4,  // the zeroed block carries its size in its first word
};

// Gets a block of the command's size into the caller's buffer: 0, -1 (bad login, null buffer or
// failure) or the SDK's error code with CFG_GET_ERROR_CODE. A failure leaves the buffer untouched
// unless CFG_GET_DIRECT.
int GetConfigBlock(int32_t iUserID, uint32_t nCommand, int32_t iChannel, uint8_t* pBuffer, uint32_t nSize,
                   int iFlags);
// Sends the caller's block: 0 or -1 (bad login, null block or failure), the SDK's error code on
// failure when bErrorCode. With bSizeWord the block's first word is set to its size first.
int SetConfigBlock(int32_t iUserID, uint32_t nCommand, int32_t iChannel, uint8_t* pBlock, uint32_t nSize,
                   bool bSizeWord, bool bErrorCode = false);

} // namespace Vexmira
