#pragma once

#include <padrik/CActionSink.h>
#include <padrik/CFrameAssembler.h>
#include <padrik/CLogThrottle.h>
#include <padrik/Padrik.h>

#include <kolt/Kolt.h>

#include <asm/termbits.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

// The keyboard's serial transport: checks and applies the settings, reads the port on one thread,
// cuts the bytes into frames and hands each frame on a second thread to ParseFrame, so a slow host
// callback never holds up the port.
class CSerial
{
public:
    enum : int32_t
    {
        ERR_PORT = 21,
        ERR_READER_THREAD = 4002,
        ERR_DISPATCHER_THREAD = 4003,
        ERR_BAUD = 4005,
        ERR_DATA_BITS = 4006,
        ERR_PARITY = 4007,
        ERR_STOP_BITS = 4008,
    };
    static constexpr size_t kMaxQueued = 1024;

    CSerial();
    virtual ~CSerial();
    CSerial(const CSerial&) = delete;
    CSerial& operator=(const CSerial&) = delete;

    // Called on the dispatcher thread with each frame.
    virtual bool ParseFrame(const uint8_t* frame, uint32_t length);

    bool ValidateParam(const KB_COM_PARAM& param);
    // The port's settings for the record: 0, or ERR_PORT for a combination the port cannot take.
    static int32_t ToTermios(const KB_COM_PARAM& param, termios2& out);
    // The device a port name opens: a mapped path, /dev/ttyS0-3 for COM1-4, or a /dev path as given.
    static std::string PortPath(const char* port);
    static void MapPort(const char* port, const char* path);

    bool OpenPort(const KB_COM_PARAM& param);
    bool StartThreads();
    void StopThreads();
    // Hands an action to the dispatcher thread.
    bool Post(const PadrikAction& action);

    int32_t LastError() const { return m_iLastError.load(); }
    size_t QueuedFrames() const;
    uint64_t DroppedFrames() const { return m_dropped.load(); }
    // The next StartThreads fails at the reader (4002) or the dispatcher (4003); 0 clears it.
    static void FailNextThreadStart(int32_t which);

protected:
    virtual void DeliverPosted(const PadrikAction& action);
    // On the dispatcher thread, after the frames read before it: the port went away (a pulled
    // adapter, a keyboard switched off), so nothing will release what is held.
    virtual void OnPortLost();

private:
    struct QueuedItem
    {
        std::array<uint8_t, CFrameAssembler::kFrameLength> frame{};
        bool posted = false;
        bool portLost = false;
        PadrikAction action;
    };

    static int OpenDevice(const std::string& path, const termios2& settings);
    static void CloseDevice(int fd);
    static void* ReaderThread(void* self);
    static void* DispatcherThread(void* self);
    void ReadLoop();
    void DispatchLoop();
    void Wake();
    void Enqueue(QueuedItem&& item);

    std::atomic<int32_t> m_iLastError{0};
    std::atomic<bool> m_bOpen{false};
    std::atomic<bool> m_bStop{false};
    KOLT_HANDLE m_hReader = nullptr;
    KOLT_HANDLE m_hDispatcher = nullptr;
    int m_iWakeFd = -1;

    // Handed from the host's thread to the reader, which owns the port from then on.
    std::mutex m_portMutex;
    int m_iHandoffFd = -1;
    std::string m_strPath;
    termios2 m_settings{};
    uint32_t m_idleGapMs = 50;

    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCond;
    std::deque<QueuedItem> m_queue;
    std::atomic<uint64_t> m_dropped{0};
    CLogThrottle m_dropLog{10000};
};
