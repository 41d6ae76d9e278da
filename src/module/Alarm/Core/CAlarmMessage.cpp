/*
 * Copies one SDK message into memory of its own and frees it again. The command alone decides
 * where the data lives: 0x1100 and 0x4000 take fixed blocks from two locked pools, the rest come
 * from the heap. Allocation and freeing must therefore be given the same command.
 */
#include "CAlarmMessage.h"

#include "AlarmMessageBuild.h"
#include "CAlarmInfo.h"

#include <kolt/Kolt.h>

#include <boost/pool/pool.hpp>

#include <algorithm>
#include <cstring>
#include <new>

namespace Vexmira
{

namespace
{

constexpr int32_t kCommandAlarm = 0x1100;
constexpr int32_t kCommandAlarmV30 = 0x4000;
constexpr int32_t kCommandRuleAlarm = 0x1102;
constexpr int32_t kCommandAuxAlarm = 0x2820;

struct CBlockPool
{
    // Starts with 32 blocks; the 0 puts no limit on how far the pool's later requests grow.
    explicit CBlockPool(std::size_t size) : m_pool(size, 32, 0) {}
    KOLT_Mutex m_mutex;
    boost::pool<> m_pool;
};

// Never destroyed: a message still queued at exit may give its block back late.
CBlockPool* PoolOf(int32_t command)
{
    static CBlockPool* s_pAlarm = new CBlockPool(CAlarmMessage::ALARM_BLOCK_LEN);
    static CBlockPool* s_pAlarmV30 = new CBlockPool(CAlarmMessage::ALARM_V30_BLOCK_LEN);
    if (command == kCommandAlarm)
        return s_pAlarm;
    if (command == kCommandAlarmV30)
        return s_pAlarmV30;
    return nullptr;
}

// The builders read no further than a command's record: a device's longer message is cut there, so
// that a length the device claims never decides what is kept.
uint32_t BlockLength(int32_t command, uint32_t length)
{
    if (command == kCommandAlarm)
        return CAlarmMessage::ALARM_BLOCK_LEN;
    if (command == kCommandAlarmV30)
        return CAlarmMessage::ALARM_V30_BLOCK_LEN;
    if (command == kCommandRuleAlarm)
        return std::min(length, RULE_ALARM_RECORD_LEN);
    if (command == kCommandAuxAlarm)
        return std::min(length, AUX_ALARM_RECORD_LEN);
    // An unlisted command keeps its full length.
    return length;
}

} // namespace

uint8_t* CAlarmMessage::AllocAlarmData(int32_t command, uint32_t length)
{
    if (CBlockPool* pPool = PoolOf(command))
    {
        void* pChunk = nullptr;
        {
            KOLT_Guard guard(pPool->m_mutex);
            pChunk = pPool->m_pool.malloc();
        }
        if (!pChunk)
            throw std::bad_alloc();
        return static_cast<uint8_t*>(pChunk);
    }
    // At least one byte, so that a message without data still has a buffer to clear.
    return new uint8_t[std::max<uint32_t>(BlockLength(command, length), 1)];
}

bool CAlarmMessage::FreeAlarmData(int32_t command, uint8_t* pData)
{
    if (!pData)
        return false;
    if (CBlockPool* pPool = PoolOf(command))
    {
        KOLT_Guard guard(pPool->m_mutex);
        pPool->m_pool.free(pData);
        return true;
    }
    delete[] pData;
    return true;
}

CAlarmMessage::CAlarmMessage(int32_t command, const uint8_t* pSender, const uint8_t* pData, uint32_t length,
                             std::vector<uint8_t> vecPicture)
    : m_iCommand(command), m_bySender{}, m_pData(AllocAlarmData(command, length)),
      m_uLength(std::min(length, BlockLength(command, length))), m_vecPicture(std::move(vecPicture)),
      m_i64Time(CurrentAlarmTime())
{
    if (pSender)
        std::memcpy(m_bySender, pSender, SENDER_LEN);
    const uint32_t uBlock = BlockLength(command, length);
    // A reused pool chunk may hold old contents, so the whole block is cleared first: a 0x1100
    // message of 100 bytes is followed by 116 zero bytes, while GetLength still says 100. Longer
    // input, say 300 bytes, was already cut to 216.
    std::memset(m_pData, 0, std::max<uint32_t>(uBlock, 1));
    if (pData && m_uLength > 0)
        std::memcpy(m_pData, pData, m_uLength);
}

CAlarmMessage::~CAlarmMessage()
{
    // The stored command leads the block back to the pool or heap it came from.
    FreeAlarmData(m_iCommand, m_pData);
}

} // namespace Vexmira
