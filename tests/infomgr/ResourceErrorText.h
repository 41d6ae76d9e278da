#pragma once
// The resource module's 64-bit error codes and the text the program shows for them.

#include "CErrorCode.h"
#include "CErrorCodeTranslator.h"
#include "CSingleton.h"

#include <cstdint>
#include <string>

inline uint64_t ResourceError(int32_t source, uint32_t code)
{
    return Vexmira::MakeErrorCode64(Vexmira::ERR_MODULE_RESOURCE, source, code);
}

inline std::string TranslatedError(uint64_t error)
{
    return Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()
        ->GetErrorText(static_cast<uint32_t>(error >> 32), static_cast<int32_t>(error))
        .toStdString();
}
