#pragma once

#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// An SDK record a page edits, held twice: the working copy (filled from the widgets, sent to the device)
// and the fetched copy (what the device last returned or accepted). The record is modified exactly when
// the two differ byte for byte; both start all zero. Fields are read and written through
// Public/RecordFields.h at their offsets.
template <size_t N> struct CRecordPair
{
    static constexpr size_t SIZE = N;

    Vexmira::tagCfgBlock<N> working;
    Vexmira::tagCfgBlock<N> fetched;

    bool Differs() const { return working.bytes != fetched.bytes; }
    // After a read (a failed one too: the working copy stays as it was) and after an accepted write.
    void TakeFetched() { fetched = working; }
    void Clear()
    {
        working = {};
        fetched = {};
    }

    std::span<uint8_t> Working() { return working.bytes; }
    std::span<const uint8_t> Working() const { return working.bytes; }
    std::span<const uint8_t> Fetched() const { return fetched.bytes; }
};

// The two copies of some record, whatever its size; empty for a record not held (a block that was not
// allocated for this device).
struct CRecordView
{
    uint8_t* pWorking = nullptr;
    uint8_t* pFetched = nullptr;
    size_t nSize = 0;

    template <size_t N> static CRecordView Of(CRecordPair<N>& pair)
    {
        return {pair.working.data(), pair.fetched.data(), N};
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
