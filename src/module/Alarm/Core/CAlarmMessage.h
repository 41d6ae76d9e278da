#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vexmira
{

// One SDK alarm message, copied off the SDK's thread. The records of 0x1100 and 0x4000 live in blocks
// of fixed size from pools of their own; longer data is cut at the block's end. Those of 0x1102 and
// 0x2820 are cut at the end of their record, the most any builder reads.
class CAlarmMessage
{
public:
    static constexpr std::size_t SENDER_LEN = 372;
    static constexpr uint32_t ALARM_BLOCK_LEN = 216;
    static constexpr uint32_t ALARM_V30_BLOCK_LEN = 268;

    // std::bad_alloc when no block can be had.
    CAlarmMessage(int32_t command, const uint8_t* pSender, const uint8_t* pData, uint32_t length,
                  std::vector<uint8_t> vecPicture);
    ~CAlarmMessage();
    CAlarmMessage(const CAlarmMessage&) = delete;
    CAlarmMessage& operator=(const CAlarmMessage&) = delete;

    int32_t GetCommand() const { return m_iCommand; }
    const uint8_t* GetSender() const { return m_bySender; }
    const uint8_t* GetData() const { return m_pData; }
    uint32_t GetLength() const { return m_uLength; }
    // The picture of a rule alarm, empty otherwise.
    const std::vector<uint8_t>& GetPicture() const { return m_vecPicture; }
    // Seconds since 1970 when the message was taken.
    int64_t GetTime() const { return m_i64Time; }

    // A block for the command's data: pooled for 0x1100 and 0x4000, from the heap otherwise.
    static uint8_t* AllocAlarmData(int32_t command, uint32_t length);
    // False for null.
    static bool FreeAlarmData(int32_t command, uint8_t* pData);

private:
    int32_t m_iCommand;
    uint8_t m_bySender[SENDER_LEN];
    uint8_t* m_pData;
    uint32_t m_uLength;
    std::vector<uint8_t> m_vecPicture;
    int64_t m_i64Time;
};

} // namespace Vexmira
