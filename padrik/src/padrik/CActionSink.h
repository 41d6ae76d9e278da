#pragma once

#include <padrik/Padrik.h>

#include <string>

// An action handed to a handler from outside (the test hooks), delivered on the handler's thread.
struct PadrikAction
{
    int32_t action = 0;
    int32_t num = 0;
    int32_t extra = 0;
    bool hasCode = false;
    bool hasParam = false;
    std::string code;
    std::string param;
};

// The host's callback and its user value; every action leaves the library through here.
class CActionSink
{
public:
    CActionSink(KB_MSG_CALLBACK callback, void* user) : m_callback(callback), m_pUser(user) {}

    void Send(int32_t action, int32_t num, const char* code = nullptr, const char* param = nullptr) const;
    void Send(const PadrikAction& posted) const;
    // Only once the handler's threads have ended.
    void Clear();

private:
    KB_MSG_CALLBACK m_callback;
    void* m_pUser;
};
