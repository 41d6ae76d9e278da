#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

// An SDK record a page edits, held twice by its type: the working copy (filled from the widgets, sent
// to the device) and the fetched copy (what the device last returned or accepted). The record is
// modified exactly when the two differ byte for byte; both start all zero. The type is the SDK's packed
// struct, so fields are read and written by name, and bytes no page names round-trip as they came.
template <class T> struct CRecordPair
{
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1, "a packed SDK record");
    static constexpr size_t SIZE = sizeof(T);
    using Type = T;

    T working{};
    T fetched{};

    bool Differs() const { return std::memcmp(&working, &fetched, SIZE) != 0; }
    // After a read (a failed one too: the working copy stays as it was) and after an accepted write.
    void TakeFetched() { fetched = working; }
    void Clear()
    {
        working = T{};
        fetched = T{};
    }

    std::span<uint8_t> Working() { return Vexmira::RecordBytes(working); }
    std::span<const uint8_t> Working() const { return Vexmira::RecordBytes(working); }
    std::span<const uint8_t> Fetched() const { return Vexmira::RecordBytes(fetched); }
};

// The two copies of some record, whatever its type; empty for a record not held (a block that was not
// allocated for this device).
struct CRecordView
{
    uint8_t* pWorking = nullptr;
    uint8_t* pFetched = nullptr;
    size_t nSize = 0;

    template <class T> static CRecordView Of(CRecordPair<T>& pair)
    {
        return {Vexmira::RecordBytes(pair.working).data(), Vexmira::RecordBytes(pair.fetched).data(),
                sizeof(T)};
    }
    // One slot of nSlotBytes at nOffset of a record holding several (per-channel tables).
    CRecordView Slot(size_t nOffset, size_t nSlotBytes) const
    {
        if (IsEmpty() || nOffset > nSize || nSlotBytes > nSize - nOffset)
            return {};
        return {pWorking + nOffset, pFetched + nOffset, nSlotBytes};
    }

    bool IsEmpty() const { return pWorking == nullptr || pFetched == nullptr || nSize == 0; }
    bool Differs() const { return !IsEmpty() && std::memcmp(pWorking, pFetched, nSize) != 0; }
    void TakeFetched() const
    {
        if (!IsEmpty())
            std::memcpy(pFetched, pWorking, nSize);
    }
    std::span<uint8_t> Working() const { return {pWorking, nSize}; }
    std::span<const uint8_t> Fetched() const { return {pFetched, nSize}; }
};
