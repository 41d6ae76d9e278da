#pragma once
// The host's side of the window record: a widget registered here is named to the library by a 32-bit
// token. Tokens are never reused; a destroyed widget's token names no window any more.

#include <cstdint>

class QWidget;

extern "C"
{
    uint32_t TessviaHost_Register(QWidget* pWidget); // 0 for a null widget
    void TessviaHost_Unregister(uint32_t uToken);
}
