/*
 * Packs log rows and commands as variable-length records into 64 KB blocks and later turns them
 * back into table inserts. Each Push reserves room in the last block and copies in a head, the
 * fixed-size numbers and the texts; InOrder then merges several queues by sequence number into a
 * list of record pointers, which ExecuteUntil or ExecuteEach carries out. Clear deletes the
 * commands and keeps blocks as spares, which can be handed to another queue. Nothing here takes a
 * lock, so callers must keep a queue to one thread at a time.
 */
#include "CLogRowQueue.h"

#include "DataProcess/CAlarmLogDataProcess.h"
#include "DataProcess/COperationLogDataProcess.h"
#include "DataProcess/CSystemLogDataProcess.h"
#include "DataProcess/FixedText.h"
#include "Log/LogService.h"
#include "Public/CError.h"

#include <cstring>
#include <sys/mman.h>
#include <type_traits>
#include <unistd.h>

namespace Vexmira
{

namespace
{

// Big enough for hundreds of rows (a row is at most a few hundred bytes), and small enough that the
// caller who needs a fresh one pays for only a few page faults.
constexpr size_t kBlockBytes = 64 * 1024;
// The stride for touching pages by hand; where the system's pages are larger, some are merely
// touched more than once.
constexpr size_t kPageBytes = 4096;
// Spare blocks kept beyond that are freed: a burst does not keep its memory for ever.
constexpr size_t kMaxSpareBlocks = 32;
// Records start on multiples of this, which lets NumbersOf read the numbers in place instead of
// copying them out.
constexpr size_t kAlign = alignof(std::max_align_t);
static_assert(kAlign <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks come from plain new[]");
// Every log table keeps its texts in fields of 257 bytes.
constexpr size_t kTextBytes = 256;

// Tells Execute which numbers struct follows the head, and Clear which records own an object.
enum class Kind : uint32_t
{
    Alarm,
    Operation,
    System,
    Command,
};

// Each record begins with this; the numbers of its kind follow, then its texts.
struct RecordHead
{
    uint32_t uSize; // the whole record, head included, rounded up to kAlign
    Kind kind;
    uint64_t u64Seq; // where the row stands among the rows of every queue
};

// The texts are stored without terminators, so their lengths here are the only mark of where each
// ends. At most 256 bytes are kept of each, which fits 16 bits.
struct AlarmNumbers
{
    int32_t iLSH, iDeviceLSH, iChannelLSH, iNVRLSH, iDecoderLSH;
    int64_t i64HappenTime;
    int32_t iLogType, iCurrentUserLSH, iSnapShotFileLSH;
    uint16_t uContent, uDetails;
    bool bIsSnapshot;
};

struct OperationNumbers
{
    int32_t iDeviceLSH, iGroupLSH, iStreamLSH;
    int64_t i64HappenTime;
    int32_t iLogType, iCurrentUserLSH, iSnapShotFileLSH, iClipFileLSH;
    uint16_t uContent;
    bool bIsSnapshot, bIsClip;
};

struct SystemNumbers
{
    int64_t i64HappenTime;
    int32_t iLogType, iCurrentUserLSH;
    uint16_t uContent;
};

// The structs are copied into raw bytes with memcpy and dropped without a destructor, which only
// trivially copyable types allow.
static_assert(std::is_trivially_copyable_v<AlarmNumbers> && std::is_trivially_copyable_v<OperationNumbers> &&
              std::is_trivially_copyable_v<SystemNumbers>);

// With an alignment of 16, 17 bytes become 32 and 32 stay 32.
constexpr size_t RoundUp(size_t uBytes)
{
    return (uBytes + kAlign - 1) / kAlign * kAlign;
}

// Rounded up so that the numbers behind the head are aligned too.
constexpr size_t kHeadBytes = RoundUp(sizeof(RecordHead));
// The largest record: an alarm row with both texts whole.
constexpr size_t kMaxRecordBytes = RoundUp(kHeadBytes + sizeof(AlarmNumbers) + 2 * kTextBytes);
// NeedsBlock measures free room against kMaxRecordBytes, so no kind of row may be larger. A new
// text or number field has to be counted here as well.
static_assert(kMaxRecordBytes >= RoundUp(kHeadBytes + sizeof(OperationNumbers) + kTextBytes) &&
              kMaxRecordBytes >= RoundUp(kHeadBytes + sizeof(SystemNumbers) + kTextBytes));

// The part of a text its table field keeps: cut on a character boundary, up to a zero byte.
std::string_view Kept(std::string_view text)
{
    text = text.substr(0, Utf8PrefixLength(text, kTextBytes));
    // Without a zero byte find returns npos, and substr then keeps the whole text.
    return text.substr(0, text.find('\0'));
}

// The reference points into the block, so it lasts only as long as the block's contents. For a
// command the type is the pointer itself.
template <typename Numbers> const Numbers& NumbersOf(const unsigned char* pRecord)
{
    return *reinterpret_cast<const Numbers*>(pRecord + kHeadBytes);
}

// The texts follow the numbers directly, without rounding, since characters need no alignment.
// Push must write them at the same place.
template <typename Numbers> const char* TextsOf(const unsigned char* pRecord)
{
    return reinterpret_cast<const char*>(pRecord + kHeadBytes + sizeof(Numbers));
}

} // namespace

// The blocks free themselves, but the commands are held as bare pointers inside them and must be
// deleted first.
CLogRowQueue::~CLogRowQueue()
{
    Clear();
}

// True when the next Push may have to allocate a block itself: there is no spare, and the last
// block has less room than the largest record. Testing for the largest makes the answer hold for
// whatever row comes next.
bool CLogRowQueue::NeedsBlock() const
{
    return m_vecSpare.empty() &&
           (m_vecBlocks.empty() || kBlockBytes - m_vecBlocks.back().used < kMaxRecordBytes);
}

std::unique_ptr<unsigned char[]> CLogRowQueue::NewBlock()
{
    // Its pages are put in place here, so that the block is used under the queue's lock without a page
    // fault; records are written whole, so nothing needs zeroing. One call populates the whole pages
    // (a fault a page costs far more, above all in a virtual machine); a byte a page where it cannot.
    std::unique_ptr<unsigned char[]> pBlock(new unsigned char[kBlockBytes]);
    static const uintptr_t uPage = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t uStart = reinterpret_cast<uintptr_t>(pBlock.get());
    // madvise wants a page-aligned start, so the range is rounded inwards to whole pages. With
    // 4096-byte pages, a block at 0x1010 ends at 0x11010 and gives 0x2000 to 0x11000, 15 pages.
    const uintptr_t uFirst = (uStart + uPage - 1) & ~(uPage - 1);
    const uintptr_t uEnd = (uStart + kBlockBytes) & ~(uPage - 1);
    if (uEnd > uFirst && ::madvise(reinterpret_cast<void*>(uFirst), uEnd - uFirst, MADV_POPULATE_WRITE) == 0)
    {
        // The partial pages at either end lie outside that range; one written byte brings in each.
        pBlock[0] = 0;
        pBlock[kBlockBytes - 1] = 0;
        return pBlock;
    }
    for (size_t at = 0; at < kBlockBytes; at += kPageBytes)
        pBlock[at] = 0;
    // A block that starts in the middle of a page reaches one page further than the strides do;
    // its last byte covers that page.
    pBlock[kBlockBytes - 1] = 0;
    return pBlock;
}

// Null is ignored, so a caller can pass on its pointer whether or not it made a block.
void CLogRowQueue::AddSpare(std::unique_ptr<unsigned char[]> pBlock)
{
    if (pBlock)
        m_vecSpare.push_back(std::move(pBlock));
}

// Returns room for one whole record, taking a spare block before allocating. A record never spans
// two blocks: if the last one is too full, its tail stays unused and readers stop at its used
// count. The size must not exceed kBlockBytes.
unsigned char* CLogRowQueue::Reserve(size_t uBytes)
{
    if (m_vecBlocks.empty() || kBlockBytes - m_vecBlocks.back().used < uBytes)
    {
        Block block;
        if (!m_vecSpare.empty())
        {
            block.bytes = std::move(m_vecSpare.back());
            m_vecSpare.pop_back();
        }
        else
        {
            block.bytes = NewBlock();
        }
        m_vecBlocks.push_back(std::move(block));
    }
    Block& block = m_vecBlocks.back();
    unsigned char* pRecord = block.bytes.get() + block.used;
    // The room counts as used before anything is written there, so the caller must fill in the
    // record at once; a walk over the block would otherwise read a head that is not there.
    block.used += uBytes;
    return pRecord;
}

// Writes the head and the numbers and returns the place right behind them, where the caller copies
// the texts.
template <typename Numbers>
static unsigned char* PutRecord(unsigned char* pRecord, uint32_t uSize, Kind kind, uint64_t u64Seq,
                                const Numbers& numbers)
{
    const RecordHead head{uSize, kind, u64Seq};
    std::memcpy(pRecord, &head, sizeof(head));
    std::memcpy(pRecord + kHeadBytes, &numbers, sizeof(numbers));
    return pRecord + kHeadBytes + sizeof(numbers);
}

void CLogRowQueue::Push(const AlarmRow& row, uint64_t u64Seq)
{
    // The views still point into the caller's texts; the bytes are copied before Push returns, so
    // those texts need not outlive the call.
    const std::string_view content = Kept(row.content);
    const std::string_view details = Kept(row.details);
    const AlarmNumbers numbers{row.iLSH,
                               row.iDeviceLSH,
                               row.iChannelLSH,
                               row.iNVRLSH,
                               row.iDecoderLSH,
                               row.i64HappenTime,
                               row.iLogType,
                               row.iCurrentUserLSH,
                               row.iSnapShotFileLSH,
                               static_cast<uint16_t>(content.size()),
                               static_cast<uint16_t>(details.size()),
                               row.bIsSnapshot};
    // With a 16-byte head, 56 bytes of numbers and an alignment of 16, texts of 10 and 5 bytes
    // make 87 bytes, rounded up to 96.
    const size_t uSize = RoundUp(kHeadBytes + sizeof(numbers) + content.size() + details.size());
    char* pText = reinterpret_cast<char*>(
        PutRecord(Reserve(uSize), static_cast<uint32_t>(uSize), Kind::Alarm, u64Seq, numbers));
    std::memcpy(pText, content.data(), content.size());
    std::memcpy(pText + content.size(), details.data(), details.size());
}

void CLogRowQueue::Push(const OperationRow& row, uint64_t u64Seq)
{
    const std::string_view content = Kept(row.content);
    const OperationNumbers numbers{
        row.iDeviceLSH,       row.iGroupLSH,    row.iStreamLSH,
        row.i64HappenTime,    row.iLogType,     row.iCurrentUserLSH,
        row.iSnapShotFileLSH, row.iClipFileLSH, static_cast<uint16_t>(content.size()),
        row.bIsSnapshot,      row.bIsClip};
    const size_t uSize = RoundUp(kHeadBytes + sizeof(numbers) + content.size());
    char* pText = reinterpret_cast<char*>(
        PutRecord(Reserve(uSize), static_cast<uint32_t>(uSize), Kind::Operation, u64Seq, numbers));
    std::memcpy(pText, content.data(), content.size());
}

void CLogRowQueue::Push(const SystemRow& row, uint64_t u64Seq)
{
    const std::string_view content = Kept(row.content);
    const SystemNumbers numbers{row.i64HappenTime, row.iLogType, row.iCurrentUserLSH,
                                static_cast<uint16_t>(content.size())};
    const size_t uSize = RoundUp(kHeadBytes + sizeof(numbers) + content.size());
    char* pText = reinterpret_cast<char*>(
        PutRecord(Reserve(uSize), static_cast<uint32_t>(uSize), Kind::System, u64Seq, numbers));
    std::memcpy(pText, content.data(), content.size());
}

void CLogRowQueue::Push(std::unique_ptr<CLocalLogCmd> pCmd, uint64_t u64Seq)
{
    if (!pCmd)
        return;
    CLocalLogCmd* pRaw = pCmd.get();
    const size_t uSize = RoundUp(kHeadBytes + sizeof(pRaw));
    // Reserve can throw when it needs memory. Until then pCmd still owns the command and frees it,
    // so ownership is given up only once the pointer stands in the block.
    PutRecord(Reserve(uSize), static_cast<uint32_t>(uSize), Kind::Command, u64Seq, pRaw);
    pCmd.release(); // owned by the queue from here on
}

// Visits the records in the order they were pushed, stepping by the size in each head. The visitor
// must leave the queue's blocks alone.
template <typename Visit> void CLogRowQueue::ForEach(Visit visit) const
{
    for (const Block& block : m_vecBlocks)
    {
        for (size_t at = 0; at < block.used;)
        {
            const unsigned char* pRecord = block.bytes.get() + at;
            RecordHead head;
            std::memcpy(&head, pRecord, sizeof(head));
            visit(pRecord, head.kind);
            at += head.uSize;
        }
    }
}

// Merges the queues by sequence number; this works only if the numbers rise within each queue.
// Queues holding 0, 3 and 1, 2 are visited as 0, 1, 2, 3.
template <typename Visit> void CLogRowQueue::ForEachInOrder(std::span<const CLogRowQueue> queues, Visit visit)
{
    struct Cursor
    {
        const std::vector<Block>* pBlocks;
        size_t uBlock;
        size_t uAt;
        RecordHead head;
        const unsigned char* Record() const { return (*pBlocks)[uBlock].bytes.get() + uAt; }
        // False at the end of the queue.
        bool Load()
        {
            // Steps over finished and empty blocks, so a partly filled block in the middle of a
            // queue does no harm.
            while (uBlock < pBlocks->size() && uAt >= (*pBlocks)[uBlock].used)
            {
                ++uBlock;
                uAt = 0;
            }
            if (uBlock == pBlocks->size())
                return false;
            std::memcpy(&head, Record(), sizeof(head));
            return true;
        }
    };
    std::vector<Cursor> vecCursors;
    for (const CLogRowQueue& queue : queues)
    {
        // Empty queues get no cursor, so every cursor in the list has a loaded head to compare.
        Cursor cursor{&queue.m_vecBlocks, 0, 0, {}};
        if (cursor.Load())
            vecCursors.push_back(cursor);
    }
    if (vecCursors.size() == 1)
    {
        // One thread's rows: nothing to interleave.
        for (const CLogRowQueue& queue : queues)
            queue.ForEach(visit);
        return;
    }
    while (!vecCursors.empty())
    {
        // A handful of queues: a look at each head is cheaper than a heap.
        size_t uNext = 0;
        for (size_t i = 1; i < vecCursors.size(); ++i)
            if (vecCursors[i].head.u64Seq < vecCursors[uNext].head.u64Seq)
                uNext = i;
        Cursor& cursor = vecCursors[uNext];
        visit(cursor.Record(), cursor.head.kind);
        cursor.uAt += cursor.head.uSize;
        // A used-up queue leaves the list, which ends the loop in time. The erase invalidates the
        // cursor reference, so it has to come last.
        if (!cursor.Load())
            vecCursors.erase(vecCursors.begin() + static_cast<std::ptrdiff_t>(uNext));
    }
}

// Rebuilds the table row from a record and inserts it, or runs the command. The record is only
// read, so it can be executed again after a failed attempt.
void CLogRowQueue::Execute(const unsigned char* pRecord)
{
    RecordHead head;
    std::memcpy(&head, pRecord, sizeof(head));
    switch (head.kind)
    {
    case Kind::Alarm:
    {
        const AlarmNumbers& n = NumbersOf<AlarmNumbers>(pRecord);
        const char* pText = TextsOf<AlarmNumbers>(pRecord);
        ALARM_LOG_DATA row;
        row.LSH = n.iLSH;
        row.DeviceLSH = n.iDeviceLSH;
        row.ChannelLSH = n.iChannelLSH;
        row.NVRLSH = n.iNVRLSH;
        row.DecoderLSH = n.iDecoderLSH;
        row.HappenTime = n.i64HappenTime;
        row.LogType = n.iLogType;
        // The lengths were cut to 256 bytes when the row was pushed, so they fit the 257-byte
        // fields without another check.
        std::memcpy(row.Content, pText, n.uContent);
        std::memcpy(row.Details, pText + n.uContent, n.uDetails);
        row.CurrentUserLSH = n.iCurrentUserLSH;
        row.IsSnapshot = n.bIsSnapshot;
        row.SnapShotFileLSH = n.iSnapShotFileLSH;
        CAlarmLogDataProcess::Insert(row);
        break;
    }
    case Kind::Operation:
    {
        const OperationNumbers& n = NumbersOf<OperationNumbers>(pRecord);
        tagOperationLogData row;
        row.DeviceLSH = n.iDeviceLSH;
        row.GroupLSH = n.iGroupLSH;
        row.StreamLSH = n.iStreamLSH;
        row.HappenTime = n.i64HappenTime;
        row.LogType = n.iLogType;
        std::memcpy(row.Content, TextsOf<OperationNumbers>(pRecord), n.uContent);
        row.CurrentUserLSH = n.iCurrentUserLSH;
        row.IsSnapshot = n.bIsSnapshot;
        row.SnapShotFileLSH = n.iSnapShotFileLSH;
        row.IsClip = n.bIsClip;
        row.ClipFileLSH = n.iClipFileLSH;
        COperationLogDataProcess::Insert(row);
        break;
    }
    case Kind::System:
    {
        const SystemNumbers& n = NumbersOf<SystemNumbers>(pRecord);
        tagSystemLogData row;
        row.HappenTime = n.i64HappenTime;
        row.LogType = n.iLogType;
        std::memcpy(row.Content, TextsOf<SystemNumbers>(pRecord), n.uContent);
        row.CurrentUserLSH = n.iCurrentUserLSH;
        CSystemLogDataProcess::Insert(row);
        break;
    }
    case Kind::Command:
        // The command is run but not deleted; that is left to Clear.
        NumbersOf<CLocalLogCmd*>(pRecord)->Execute();
        break;
    }
}

// The pointers lead into the queues' blocks and hold until those are cleared or destroyed. Append
// and SwapRows move only the ownership of blocks, so the bytes stay where they are.
std::vector<CLogRowQueue::Row> CLogRowQueue::InOrder(std::span<const CLogRowQueue> queues)
{
    std::vector<Row> vecRows;
    ForEachInOrder(queues, [&vecRows](const unsigned char* pRecord, Kind) { vecRows.push_back(pRecord); });
    return vecRows;
}

void CLogRowQueue::ExecuteUntil(std::span<const Row> rows, std::chrono::steady_clock::time_point deadline,
                                size_t& uDone)
{
    uDone = 0;
    for (const Row pRecord : rows)
    {
        // The first row runs even when the deadline has passed, so repeated calls always get
        // further.
        if (uDone > 0 && std::chrono::steady_clock::now() >= deadline)
            return;
        Execute(pRecord);
        // Counted only after the row succeeded: if the third row throws, uDone is 2 and so the
        // index of the failed row.
        ++uDone;
    }
}

// Each row is tried by itself, so one that fails with a CError is logged and the rest still run.
// Other exceptions end the loop and reach the caller.
void CLogRowQueue::ExecuteEach(std::span<const Row> rows)
{
    for (const Row pRecord : rows)
    {
        try
        {
            Execute(pRecord);
        }
        catch (const CError& error)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[qe][CLocalLogMgr::ExecuteCmds]Dropped a log row, error: %d, %s",
                     error.GetErrorCodeLevel2(), error.GetErrorMessage());
        }
    }
}

// Puts the other queue's blocks behind this one's. Its rows must have been numbered later, or the
// rising order the merge relies on is lost. The other queue keeps its spares.
void CLogRowQueue::Append(CLogRowQueue& other)
{
    for (Block& block : other.m_vecBlocks)
        m_vecBlocks.push_back(std::move(block));
    other.m_vecBlocks.clear();
}

// Walks every record, so its cost grows with the queue; commands count as rows.
size_t CLogRowQueue::RowCount() const
{
    size_t uRows = 0;
    ForEach([&uRows](const unsigned char*, Kind) { ++uRows; });
    return uRows;
}

void CLogRowQueue::Clear()
{
    // Commands go first, while the records can still be read: the pointers in them are the only
    // ones the queue has.
    ForEach(
        [](const unsigned char* pRecord, Kind kind)
        {
            if (kind == Kind::Command)
                delete NumbersOf<CLocalLogCmd*>(pRecord);
        });
    // Blocks beyond the limit are freed by the clear below: with 40 blocks and no spares, 32 are
    // kept and 8 freed.
    for (Block& block : m_vecBlocks)
        if (m_vecSpare.size() < kMaxSpareBlocks)
            m_vecSpare.push_back(std::move(block.bytes));
    m_vecBlocks.clear();
}

// Exchanges only the block lists, so the cost does not depend on the number of rows. Each queue
// keeps its own spares.
void CLogRowQueue::SwapRows(CLogRowQueue& other) noexcept
{
    m_vecBlocks.swap(other.m_vecBlocks);
}

// Stops once the other queue has 32 spares; what is left over stays here.
void CLogRowQueue::GiveSpareTo(CLogRowQueue& other)
{
    while (!m_vecSpare.empty() && other.m_vecSpare.size() < kMaxSpareBlocks)
    {
        other.m_vecSpare.push_back(std::move(m_vecSpare.back()));
        m_vecSpare.pop_back();
    }
}

} // namespace Vexmira
