#pragma once

#include "CLocalLogCmd.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Vexmira
{

// Log rows waiting for the writer, packed one after the other in large blocks: a row is its kind,
// its sequence number, its numbers and its texts at their real length (cut as the table's fixed fields
// cut them). Queueing a row does not allocate once blocks are at hand, copies no empty rest of a text
// field, and the writer frees nothing another thread allocated. Blocks of written rows are kept for
// reuse. Rows of several queues are executed in the order of their sequence numbers.
// Not locked: the owner serialises every call.
class CLogRowQueue
{
public:
    CLogRowQueue() = default;
    CLogRowQueue(CLogRowQueue&&) noexcept = default;
    CLogRowQueue& operator=(CLogRowQueue&&) noexcept = default;
    CLogRowQueue(const CLogRowQueue&) = delete;
    CLogRowQueue& operator=(const CLogRowQueue&) = delete;
    // Deletes the commands still queued.
    ~CLogRowQueue();

    struct AlarmRow
    {
        // The row's key, handed out ahead (CAlarmLogDataProcess::ReserveKey); -1 takes one on writing.
        int32_t iLSH;
        int32_t iDeviceLSH, iChannelLSH, iNVRLSH, iDecoderLSH;
        int64_t i64HappenTime;
        int32_t iLogType;
        std::string_view content, details;
        int32_t iCurrentUserLSH;
        bool bIsSnapshot;
        int32_t iSnapShotFileLSH;
    };
    struct OperationRow
    {
        int32_t iDeviceLSH, iGroupLSH, iStreamLSH;
        int64_t i64HappenTime;
        int32_t iLogType;
        std::string_view content;
        int32_t iCurrentUserLSH;
        bool bIsSnapshot;
        int32_t iSnapShotFileLSH;
        bool bIsClip;
        int32_t iClipFileLSH;
    };
    struct SystemRow
    {
        int64_t i64HappenTime;
        int32_t iLogType;
        std::string_view content;
        int32_t iCurrentUserLSH;
    };

    // The sequence numbers of one queue rise.
    void Push(const AlarmRow& row, uint64_t u64Seq);
    void Push(const OperationRow& row, uint64_t u64Seq);
    void Push(const SystemRow& row, uint64_t u64Seq);
    // Takes ownership of a non-null command.
    void Push(std::unique_ptr<CLocalLogCmd> pCmd, uint64_t u64Seq);

    bool IsEmpty() const { return m_vecBlocks.empty(); }
    // Whether the next row may need a block the queue does not have: the caller makes one with
    // NewBlock outside its lock and hands it over with AddSpare, so that no row waits behind the
    // allocation and the first touch of a block's pages.
    bool NeedsBlock() const;
    static std::unique_ptr<unsigned char[]> NewBlock();
    void AddSpare(std::unique_ptr<unsigned char[]> pBlock);
    // A queued row, valid until its queue is cleared.
    using Row = const unsigned char*;
    // Every row of the queues in the order of their sequence numbers.
    static std::vector<Row> InOrder(std::span<const CLogRowQueue> queues);
    // Rows in their order, each inserted into its table or its command executed, until the deadline
    // has passed (one row at least); uDone counts the rows done. A failure propagates (CError) with
    // uDone at the failing row.
    static void ExecuteUntil(std::span<const Row> rows, std::chrono::steady_clock::time_point deadline,
                             size_t& uDone);
    // Each row on its own, in their order: a failing row is logged and costs only itself.
    static void ExecuteEach(std::span<const Row> rows);

    // Moves other's rows behind this queue's rows; other is left empty (its spare blocks stay).
    void Append(CLogRowQueue& other);
    // Forgets every row (their commands deleted); the blocks are kept for reuse, up to a limit.
    void Clear();
    size_t RowCount() const;
    // Exchanges the rows of both queues; each keeps its own spare blocks.
    void SwapRows(CLogRowQueue& other) noexcept;
    // Hands this queue's spare blocks to other, as many as it keeps; frees none.
    void GiveSpareTo(CLogRowQueue& other);

private:
    struct Block
    {
        std::unique_ptr<unsigned char[]> bytes;
        size_t used = 0;
    };

    unsigned char* Reserve(size_t uBytes);
    template <typename Visit> void ForEach(Visit visit) const;
    template <typename Visit> static void ForEachInOrder(std::span<const CLogRowQueue> queues, Visit visit);
    static void Execute(const unsigned char* pRecord);

    std::vector<Block> m_vecBlocks;
    std::vector<std::unique_ptr<unsigned char[]>> m_vecSpare;
};

} // namespace Vexmira
