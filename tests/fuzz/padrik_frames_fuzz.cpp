// Keyboard bytes from the serial port: cut into frames and decoded, with the idle gap falling where
// the input says. Frames are handed over in buffers of exactly their length, so a read past them is
// caught; the texts given to the callback must be terminated and hold at most 48 digits.

#include <padrik/CFrameAssembler.h>
#include <padrik/CZanKeyBoardSerial.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
void CheckText(const char* text)
{
    if (!text)
        return;
    const size_t length = std::strlen(text);
    if (length == 0 || length > CZanKeyBoardSerial::kMaxDigits)
        std::abort();
    for (size_t i = 0; i < length; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            std::abort();
    }
}

int32_t OnAction(int32_t message, int32_t, int32_t, int32_t extra, const char* code, const char* param, void*)
{
    if (message != KB_MESSAGE || extra != 0)
        std::abort();
    CheckText(code);
    CheckText(param);
    return 1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CZanKeyBoardSerial keyboard(&OnAction, nullptr);
    CFrameAssembler assembler;
    auto parse = [&](const uint8_t* frame)
    {
        std::unique_ptr<uint8_t[]> copy(new uint8_t[CFrameAssembler::kFrameLength]);
        std::memcpy(copy.get(), frame, CFrameAssembler::kFrameLength);
        keyboard.ParseFrame(copy.get(), CFrameAssembler::kFrameLength);
    };
    // Each chunk: a length byte (the top bit: the port went quiet first), then that many bytes.
    size_t at = 0;
    while (at < size)
    {
        const uint8_t head = data[at++];
        if (head & 0x80)
            assembler.Flush();
        size_t length = head & 0x7F;
        if (length > size - at)
            length = size - at;
        // A short buffer given as it is must be refused without reading past it.
        if (length < CFrameAssembler::kFrameLength)
        {
            std::unique_ptr<uint8_t[]> shortFrame(new uint8_t[length == 0 ? 1 : length]);
            if (length > 0)
                std::memcpy(shortFrame.get(), data + at, length);
            if (keyboard.ParseFrame(shortFrame.get(), static_cast<uint32_t>(length)))
                std::abort();
        }
        assembler.Feed(data + at, length, parse);
        if (assembler.Pending() >= CFrameAssembler::kFrameLength)
            std::abort();
        at += length;
    }
    return 0;
}
