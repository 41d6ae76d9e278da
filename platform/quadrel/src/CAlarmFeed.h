#pragma once
// The world's alarm messages: the program's one message callback and the alarm thread that calls it,
// one message at a time in the order they were raised.

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace QuadrelSim
{

class CAlarmFeed
{
public:
    static CAlarmFeed& Instance();

    // Returns after a callback in flight has returned (unless called from one).
    void SetCallback(QDR_MSG_CALLBACK callback, void* user);
    // Queues the message for the alarm thread.
    void Post(int32_t command, const QDR_ALARMER& alarmer, std::vector<uint8_t> record,
              std::vector<uint8_t> picture);
    // The picture of the message whose callback runs now.
    const uint8_t* Picture(uint32_t token, uint32_t length);
    void Settle();
    int64_t LongestCallbackUs();
    void Reset();

private:
    struct Message
    {
        int32_t command = 0;
        QDR_ALARMER alarmer = {};
        std::vector<uint8_t> record;
        std::vector<uint8_t> picture;
    };

    CAlarmFeed() = default;
    ~CAlarmFeed();
    void Run();

    std::mutex m_mtx;
    std::condition_variable m_cvWork;
    std::condition_variable m_cvIdle;
    std::deque<Message> m_dqMessages;
    bool m_bBusy = false;
    bool m_bStop = false;
    std::thread m_thread;
    std::mutex m_mtxDelivery; // held while a callback runs
    QDR_MSG_CALLBACK m_pfnCallback = nullptr;
    void* m_pUser = nullptr;
    // The picture of the message in flight and its token.
    const std::vector<uint8_t>* m_pPicture = nullptr;
    uint32_t m_uToken = 0;
    uint32_t m_uNextToken = 1;
    int64_t m_i64LongestUs = 0;
};

} // namespace QuadrelSim
