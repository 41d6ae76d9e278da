#pragma once

#include <cstdint>
#include <type_traits>

// What an instant-playback state carries to the GUI: the file concerned (-1 and empty when none).
#pragma pack(push, 1)
struct REMOTE_PLAYBACK_DATA
{
    int32_t iFileIndex = -1;
    char szFileName[257] = {};
    uint8_t byRes[3] = {};
};
#pragma pack(pop)

static_assert(sizeof(REMOTE_PLAYBACK_DATA) == 264);
static_assert(std::is_trivially_copyable_v<REMOTE_PLAYBACK_DATA>);
