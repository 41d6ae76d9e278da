// Discovery over the simulated world: a report thread watches the world's discoverable devices and
// reports them online every 15 s of world time and on an inquiry, changed after re-addressing, and
// offline when they go away. No packet leaves the process.

#include <pexd/Pexd.h>
#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>
#include <quadrel/SimWorld.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace
{

using QuadrelSim::CSimCall;
using QuadrelSim::DiscoveredDevice;
using QuadrelSim::DiscoveryAnswer;

// Measured on the world's clock, whereas PollInterval is real waiting time.
constexpr int64_t RoundMs = 15000;
constexpr auto PollInterval = std::chrono::milliseconds(10);

// The world keeps UTF-8; reports carry Latin-1, and a character beyond it becomes '?'.
std::string ToLatin1(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();)
    {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80)
        {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte gives the length of the sequence. A stray continuation byte counts as 1,
        // so the loop still moves on.
        size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // Only the lead bytes C2 and C3 encode U+0080 to U+00FF. C3 A9 gives (3 << 6) | 0x29 = E9;
        // a sequence cut off after its lead byte gives '?'.
        if (c == 0xC2 || c == 0xC3)
            out += i + 1 < utf8.size() ? static_cast<char>(((c & 0x03) << 6) | (utf8[i + 1] & 0x3F)) : '?';
        else
            out += '?';
        i += length;
    }
    return out;
}

// The reverse of ToLatin1: a byte from 0x80 up becomes two, so E9 turns into C3 A9. Null gives an
// empty text.
std::string FromLatin1(const char* text)
{
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p; ++p)
    {
        if (*p < 0x80)
        {
            out += static_cast<char>(*p);
            continue;
        }
        out += static_cast<char>(0xC0 | (*p >> 6));
        out += static_cast<char>(0x80 | (*p & 0x3F));
    }
    return out;
}

// Cut to the field, the last byte kept for the terminating zero.
void PutText(char* field, size_t width, const std::string& utf8)
{
    const std::string text = ToLatin1(utf8);
    // The whole field is cleared first, so no old bytes follow a short text. A field of 12 bytes
    // takes at most 11 characters.
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

// The report starts zeroed, so the reserved fields that are not filled below go out as zeros.
PEXD_REPORT MakeReport(const DiscoveredDevice& d, int32_t event)
{
    PEXD_REPORT r{};
    PutText(r.szProtocol, sizeof(r.szProtocol), "PEXD2.0");
    PutText(r.szSerialNO, sizeof(r.szSerialNO), d.serial);
    PutText(r.szMAC, sizeof(r.szMAC), d.mac);
    PutText(r.szIPv4Address, sizeof(r.szIPv4Address), d.address);
    PutText(r.szIPv4SubnetMask, sizeof(r.szIPv4SubnetMask), d.mask);
    r.iDevType = d.typeCode;
    r.iPort = d.port;
    PutText(r.szSoftwareVersion, sizeof(r.szSoftwareVersion), d.version);
    PutText(r.szStartTime, sizeof(r.szStartTime), d.startTime);
    r.iEvent = event;
    PutText(r.szDevDesc, sizeof(r.szDevDesc), d.description);
    return r;
}

// Compares just what re-addressing changes. Run compares the MAC separately, because a different
// MAC means a different device.
bool SameNetwork(const DiscoveredDevice& a, const DiscoveredDevice& b)
{
    return a.address == b.address && a.port == b.port && a.mask == b.mask;
}

// 0 for a text that is not a port.
uint16_t PortOf(const char* text)
{
    if (!text || !*text)
        return 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be a number from 1 to 65535, so "80x" and "70000" both give 0.
    return *end == 0 && value > 0 && value <= 65535 ? static_cast<uint16_t>(value) : 0;
}

// Used for journaling, which happens before the arguments are checked for null.
const char* Safe(const char* text)
{
    return text ? text : "";
}

// The single discovery of the process. Callers and the report thread share its fields under
// m_mutex, and a generation number tells each run whether it is still the current one.
class CDiscovery
{
public:
    static CDiscovery& Instance()
    {
        static CDiscovery instance;
        return instance;
    }

    bool Start(PEXD_REPORT_CALLBACK callback, void* user)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bRunning || !callback)
            return false;
        if (m_thread.joinable())
            m_thread.join(); // a run stopped from its own callback has ended by now or ends soon
        m_bRunning = true;
        m_bStopping = false;
        m_bInquiry = false;
        m_pfnCallback = callback;
        m_pUser = user;
        // The run keeps its own copy of the number. Stop raises the member, so an old run sees the
        // difference even if a new one has started since.
        const uint64_t generation = ++m_iGeneration;
        m_thread = std::thread([this, generation] { Run(generation); });
        return true;
    }

    bool Inquire()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bRunning)
            return false;
        // The flag stays set until the thread takes it, so several inquiries made before that are
        // answered by one round.
        m_bInquiry = true;
        m_cv.notify_all();
        return true;
    }

    bool Stop()
    {
        std::thread thread;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_bRunning)
                return false;
            m_bRunning = false;
            m_bStopping = true;
            m_pfnCallback = nullptr;
            // This is what ends the run: both the wait in Run and the check in Report compare
            // generations. The notification cuts the wait short.
            ++m_iGeneration;
            m_cv.notify_all();
            // A thread cannot join itself, so here its handle stays in m_thread.
            if (m_thread.get_id() == std::this_thread::get_id())
                return true; // stopped from a callback: the thread ends after it, joined by the next start
            // Moved out so that the join happens without the mutex, which the thread still needs
            // to notice that it has been stopped.
            thread = std::move(m_thread);
        }
        if (thread.joinable())
            thread.join(); // waits for a report in flight
        return true;
    }

private:
    CDiscovery() = default;
    ~CDiscovery()
    {
        Stop();
        // Still joinable when the last stop came from a callback. Destroying a joinable
        // std::thread would terminate the program, so it is detached.
        if (m_thread.joinable())
            m_thread.detach();
    }

    // Calls the callback unless this run has been stopped; the mutex is not held during the call,
    // Stop joins the thread instead.
    bool Report(uint64_t generation, const PEXD_REPORT& report)
    {
        PEXD_REPORT_CALLBACK callback = nullptr;
        void* user = nullptr;
        {
            // Callback and user are copied under one lock, so they belong to the same run.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_iGeneration != generation)
                return false;
            callback = m_pfnCallback;
            user = m_pUser;
        }
        if (callback)
            callback(&report, user);
        return true;
    }

    // Compares the devices already reported with those now present. Departures and changes are
    // reported on every pass, while arrivals wait for the next round or inquiry.
    void Run(uint64_t generation)
    {
        std::map<int, DiscoveredDevice> known; // reported online, by world device
        // Makes the first round due at once.
        int64_t nextRound = QuadrelSim::Now();
        for (;;)
        {
            bool inquiry = false;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // Wakes for a stop or an inquiry, and otherwise after PollInterval to look at the
                // world again.
                m_cv.wait_for(lock, PollInterval, [&] { return m_iGeneration != generation || m_bInquiry; });
                if (m_iGeneration != generation)
                    return;
                inquiry = m_bInquiry;
                // Cleared under the lock that read it, so an inquiry arriving later gets a round
                // of its own.
                m_bInquiry = false;
            }
            const int64_t now = QuadrelSim::Now();
            // The next round is normally at most 15000 ms ahead. With nextRound at 100000 and the
            // clock set back to 2000 the gap is 98000, and without this line no regular round
            // would come until the clock caught up.
            if (nextRound - now > RoundMs)
                nextRound = now; // the world clock was reset
            std::map<int, DiscoveredDevice> current;
            for (DiscoveredDevice& d : QuadrelSim::DiscoverableDevices())
                current.emplace(d.id, std::move(d));

            for (auto it = known.begin(); it != known.end();)
            {
                auto found = current.find(it->first);
                // A world device that returns with another MAC counts as a new one: the old one is
                // reported offline here, from its last known data, and the new one follows in the
                // next round.
                if (found == current.end() || found->second.mac != it->second.mac)
                {
                    if (!Report(generation, MakeReport(it->second, PEXD_EVENT_OFFLINE)))
                        return;
                    it = known.erase(it);
                    continue;
                }
                if (!SameNetwork(found->second, it->second))
                {
                    if (!Report(generation, MakeReport(found->second, PEXD_EVENT_CHANGED)))
                        return;
                    // Remembers the new address, so that each change is reported once.
                    it->second = found->second;
                }
                ++it;
            }
            if (!inquiry && now < nextRound)
                continue;
            // An inquiry also restarts the interval, so the next regular round comes 15 s after
            // it.
            nextRound = now + RoundMs;
            for (const auto& entry : current)
            {
                if (!Report(generation,
                            MakeReport(entry.second, inquiry ? PEXD_EVENT_INQUIRY : PEXD_EVENT_ONLINE)))
                    return;
                // Stored only after the report went through, so known holds just the devices the
                // callback was told about.
                known[entry.first] = entry.second;
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    bool m_bRunning = false;
    bool m_bStopping = false;
    bool m_bInquiry = false;
    // Raised by Start and by Stop, and compared under m_mutex.
    uint64_t m_iGeneration = 0;
    PEXD_REPORT_CALLBACK m_pfnCallback = nullptr;
    void* m_pUser = nullptr;
};

// Turns the world's answer into the journal entry and result of the call. Invalid leaves the
// switch and shares the final return, which also catches a value outside the list.
int Answer(CSimCall& call, DiscoveryAnswer answer)
{
    switch (answer)
    {
    case DiscoveryAnswer::Done:
        return static_cast<int>(call.Done(1));
    case DiscoveryAnswer::NoDevice:
        return static_cast<int>(call.Fail(QDR_ERR_CONNECT));
    case DiscoveryAnswer::Refused:
        return static_cast<int>(call.Fail(QDR_ERR_PASSWORD));
    case DiscoveryAnswer::Locked:
        return static_cast<int>(call.Fail(QDR_ERR_OPERATION));
    case DiscoveryAnswer::Invalid:
        break;
    }
    return static_cast<int>(call.Fail(QDR_ERR_PARAMETER));
}

} // namespace

extern "C"
{

    int PEXD_Start_V20(PEXD_REPORT_CALLBACK callback, void* user)
    {
        CSimCall call("PEXD_Start_V20", 0, false);
        if (!call.Begin())
            return 0;
        if (!callback)
            return static_cast<int>(call.Fail(QDR_ERR_PARAMETER));
        // The null callback is handled above, so a false result here means that discovery already
        // runs.
        return CDiscovery::Instance().Start(callback, user) ? static_cast<int>(call.Done(1))
                                                            : static_cast<int>(call.Fail(QDR_ERR_ORDER));
    }

    int PEXD_SendInquiry(void)
    {
        CSimCall call("PEXD_SendInquiry", 0, false);
        if (!call.Begin())
            return 0;
        return CDiscovery::Instance().Inquire() ? static_cast<int>(call.Done(1))
                                                : static_cast<int>(call.Fail(QDR_ERR_ORDER));
    }

    // The password and the code are never journaled.
    int PEXD_SendUpdateIp(const char* mac, const char* address, const char* mask, const char* password,
                          const char* port)
    {
        CSimCall call("PEXD_SendUpdateIp", 0, false);
        call.Args("mac=%s, address=%s, mask=%s, port=%s", Safe(mac), Safe(address), Safe(mask), Safe(port));
        if (!call.Begin())
            return 0;
        if (!mac || !address || !mask || !password || !port)
            return static_cast<int>(call.Fail(QDR_ERR_PARAMETER));
        // A text that is not a port goes on as 0, and the world's answer decides the result.
        const uint16_t wPort = PortOf(port);
        return Answer(call, QuadrelSim::ChangeDeviceNetwork(FromLatin1(mac), FromLatin1(address),
                                                            FromLatin1(mask), wPort, FromLatin1(password)));
    }

    int PEXD_SendSetUserPasswd(const char* mac, const char* address, const char* mask, const char* code,
                               const char* port)
    {
        CSimCall call("PEXD_SendSetUserPasswd", 0, false);
        call.Args("mac=%s, address=%s, mask=%s, port=%s", Safe(mac), Safe(address), Safe(mask), Safe(port));
        if (!call.Begin())
            return 0;
        // Only the MAC and the code are required; address, mask and port are journaled but not
        // used further.
        if (!mac || !code)
            return static_cast<int>(call.Fail(QDR_ERR_PARAMETER));
        return Answer(call, QuadrelSim::RestoreDevicePassword(FromLatin1(mac), FromLatin1(code)));
    }

    int PEXD_Stop(void)
    {
        CSimCall call("PEXD_Stop", 0, false);
        // Stopping when nothing runs returns 0 but is recorded as done, not as a failure.
        return CDiscovery::Instance().Stop() ? static_cast<int>(call.Done(1))
                                             : static_cast<int>(call.Done(0));
    }

} // extern "C"
