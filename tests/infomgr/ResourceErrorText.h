#pragma once
// The resource module's 64-bit error codes; the texts shown for them are checked with the translator.

#include "Public/CErrorCode.h"

#include <cstdint>

inline uint64_t ResourceError(int32_t source, uint32_t code)
{
    return Vexmira::MakeErrorCode64(Vexmira::ERR_MODULE_RESOURCE, source, code);
}
