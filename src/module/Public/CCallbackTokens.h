#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace Vexmira
{

// Stands between a device SDK callback and the object it is for. The SDK gets a 32-bit token as its
// user value instead of the object's address: a callback that comes after the object is gone finds
// no receiver and is dropped, instead of reaching freed memory.
class CCallbackTokens
{
public:
    static CCallbackTokens& Instance();

    // A token for the receiver, released when the receiver is destroyed; never 0. The handler is what
    // Deliver runs for it.
    uint32_t Issue(QObject* pReceiver, std::function<void(QObject*, int)> fnHandler = {});
    void Release(uint32_t nToken);
    // From any thread: runs fn on the receiver's thread, queued, if the token still names a receiver
    // and the receiver still lives when it runs. False when the token is unknown.
    bool Post(uint32_t nToken, std::function<void(QObject*)> fn);
    // From any thread: the token's handler with this value, as Post.
    bool Deliver(uint32_t nToken, int iValue);
    bool IsIssued(uint32_t nToken) const;

private:
    CCallbackTokens() = default;

    mutable std::mutex m_mutex;
    struct tagReceiver
    {
        QPointer<QObject> pReceiver;
        std::function<void(QObject*, int)> fnHandler;
    };
    std::unordered_map<uint32_t, tagReceiver> m_mapReceivers;
    uint32_t m_nNext = 1;
};

} // namespace Vexmira
