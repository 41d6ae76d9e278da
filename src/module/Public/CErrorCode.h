#pragma once

#include <cstdint>

namespace Vexmira
{

// Modules and sources of the 64-bit last error (high half module * 65536 + source, low half the code).
enum ErrorModule : uint32_t
{
    ERR_MODULE_DATABASE = 1,
    ERR_MODULE_RESOURCE = 2,
    ERR_MODULE_PLAYBACK = 3,
    ERR_MODULE_PREVIEW = 4,
    ERR_MODULE_TVWALL = 5,
    ERR_MODULE_EMAIL = 6,
    ERR_MODULE_RECORD = 9,
};

enum ErrorSource : int32_t
{
    ERR_SOURCE_SELF = 0,
    ERR_SOURCE_SDK = 1,
    ERR_SOURCE_PLAYER = 2,
    ERR_SOURCE_SMS = 3,
    ERR_SOURCE_DATABASE = 4,
    ERR_SOURCE_INDEX = 8,
};

inline int32_t MakeErrorCode(uint32_t module, int32_t source)
{
    return static_cast<int32_t>((module << 16) + static_cast<uint32_t>(source));
}

inline uint64_t MakeErrorCode64(uint32_t module, int32_t source, uint32_t code)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(MakeErrorCode(module, source))) << 32) | code;
}

// Last error of a module object; owners read and write it without a lock.
class CBaseErrorCode
{
public:
    void SetErrorCode(uint32_t module, int32_t source, uint32_t code)
    {
        const uint64_t v = MakeErrorCode64(module, source, code);
        m_uiLow = static_cast<uint32_t>(v);
        m_uiHigh = static_cast<uint32_t>(v >> 32);
    }
    uint64_t GetErrorCode() const { return (static_cast<uint64_t>(m_uiHigh) << 32) | m_uiLow; }
    // Takes over another object's last error whole.
    void CopyErrorCode(uint64_t u64Code)
    {
        m_uiLow = static_cast<uint32_t>(u64Code);
        m_uiHigh = static_cast<uint32_t>(u64Code >> 32);
    }

private:
    uint32_t m_uiLow = 0;
    uint32_t m_uiHigh = 0;
};

// Last error of a process-wide object that several threads call: each thread reads back what its own
// last call left there, as the device SDK keeps its last error. One object per Owner class, so for
// singletons only.
template <typename Owner> class CThreadErrorCode
{
public:
    void SetErrorCode(uint32_t module, int32_t source, uint32_t code)
    {
        s_uiCode = MakeErrorCode64(module, source, code);
    }
    uint64_t GetErrorCode() const { return s_uiCode; }

private:
    static inline thread_local uint64_t s_uiCode = 0;
};

// Source and code of the stream workers' last error.
class CSimpleErrorCode
{
public:
    void SetErrorCode(int32_t source, int32_t code)
    {
        m_iSource = source;
        m_iCode = code;
    }
    int32_t GetErrorSource() const { return m_iSource; }
    int32_t GetErrorCode() const { return m_iCode; }

private:
    int32_t m_iSource = 0;
    int32_t m_iCode = 0;
};

} // namespace Vexmira
