#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vexmira
{

// One alarm of one kind from one device, NVR or decoder. Objects never change once the alarm centre
// has taken them in, so every thread reads them without a lock; they come from the pools of
// CAlarmInfoMemPoolBase and go back there, never to the general heap.
class CAlarmInfo
{
    friend class CAlarmCenter;

public:
    // Kinds of sender.
    enum SourceType : int32_t
    {
        SOURCE_DEVICE = 0,
        SOURCE_NVR = 1,
        SOURCE_DECODER = 2,
    };

    virtual int32_t GetType() const = 0;
    // The sender's LSH, whatever its kind.
    virtual int32_t GetDeviceLSH() const { return m_iSourceLSH; }
    // -1 for an alarm of the sender as a whole.
    virtual int32_t GetChannelLSH() const { return -1; }
    // Seconds since 1970.
    virtual int64_t GetTime() const { return m_i64Time; }
    // The type's entry of the alarm type-name table; valid for the whole run.
    virtual const char* GetTypeName() const = 0;
    // A copy from the same class's pool; the caller gives it back through that pool.
    virtual CAlarmInfo* Clone() const = 0;
    virtual ~CAlarmInfo();

    int32_t GetSourceType() const { return m_iSourceType; }
    // The sender's name followed by the names of what the alarm concerns.
    const std::string& GetSourceText() const { return m_strSourceText; }
    // The key of the alarm's row in the local alarm log, handed out by the centre before any listener
    // hears of the alarm; -1 when none was (the row then takes one as it is written).
    int32_t GetLogLSH() const { return m_iLogLSH; }

protected:
    CAlarmInfo(int32_t sourceType, int32_t sourceLSH, const std::string& sourceText, int64_t time);
    CAlarmInfo(const CAlarmInfo&) = default;
    CAlarmInfo& operator=(const CAlarmInfo&) = delete;

private:
    int32_t m_iSourceType;
    int32_t m_iSourceLSH;
    int64_t m_i64Time;
    std::string m_strSourceText;
    int32_t m_iLogLSH = -1;
};

// Shared alarm whose deleter returns the object to its class's pool.
using AlarmInfoPtr = std::shared_ptr<CAlarmInfo>;

// Seconds since 1970 now: the build time of an alarm.
int64_t CurrentAlarmTime();

// The smart-analysis rule alarms, 901 to 909.
bool IsVCAAlarmType(int32_t type);

} // namespace Vexmira
