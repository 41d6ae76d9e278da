#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace Vexmira
{

// A configuration block of the device SDK held as its bytes: the size is part of the type, so a
// wrapper can never pass a buffer of the wrong size.
template <size_t N> struct tagCfgBlock
{
    static constexpr uint32_t SIZE = static_cast<uint32_t>(N);
    std::array<uint8_t, N> bytes{};

    uint8_t* data() { return bytes.data(); }
    const uint8_t* data() const { return bytes.data(); }
};

// The bytes of a packed record, as the SDK sends and takes them.
template <class T> std::span<uint8_t, sizeof(T)> RecordBytes(T& record)
{
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1, "a packed SDK record");
    return std::span<uint8_t, sizeof(T)>(reinterpret_cast<uint8_t*>(&record), sizeof(T));
}
template <class T> std::span<const uint8_t, sizeof(T)> RecordBytes(const T& record)
{
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1, "a packed SDK record");
    return std::span<const uint8_t, sizeof(T)>(reinterpret_cast<const uint8_t*>(&record), sizeof(T));
}

// A service call that takes the record's byte block, made on a typed record of the same size: the
// block is nothing but the record's bytes.
template <class Block, class T> Block* AsBlock(T& record)
{
    static_assert(sizeof(Block) == sizeof(T) && std::is_trivially_copyable_v<T> && alignof(T) == 1);
    if constexpr (std::is_same_v<std::remove_const_t<Block>, T>)
        return &record;
    else
        return reinterpret_cast<Block*>(&record);
}

// The block a service member function takes, over a typed record.
template <class C, class R, class Id, class Block, class T>
Block* ServiceBlock(R (C::*)(Id, Block*) const, T& record)
{
    return AsBlock<Block>(record);
}
template <class C, class R, class Id, class Block, class T>
Block* ServiceBlock(R (C::*)(Id, Block*), T& record)
{
    return AsBlock<Block>(record);
}

} // namespace Vexmira
