/*
 * Runs a serial port on two threads: the reader turns bytes into frames and queues them, and the
 * dispatcher hands queued items to the virtual handlers, so a slow handler does not hold up
 * reading. OpenPort opens the device on the caller's thread and passes the descriptor on under the
 * port mutex; from then on the reader owns it and reopens the same path after a loss. Posted
 * actions and loss notices share the queue, which keeps them in order with the frames. An eventfd
 * wakes the reader out of poll.
 */
#include <padrik/CSerial.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace
{
// Holds the error code of the start that is to fail; StartThreads takes it and resets it in one
// step.
std::atomic<int32_t> g_failThreadStart{0};

// Mutex and map are function statics, built on first use, so they work even when called during
// static initialisation. Access to the map is made under this mutex.
std::mutex& PortMapMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::string>& PortMap()
{
    static std::map<std::string, std::string> map;
    return map;
}

bool BaudListed(uint32_t baud)
{
    // The rate is handed to the driver as a plain number, so this list is what turns away other
    // values.
    static const uint32_t rates[] = {110,   300,   600,   1200,  2400,   4800,   9600,
                                     14400, 19200, 38400, 56000, 115200, 128000, 256000};
    for (uint32_t rate : rates)
    {
        if (rate == baud)
            return true;
    }
    return false;
}

constexpr int kReopenIntervalMs = 1000;
constexpr size_t kReadChunk = 128;
} // namespace

CSerial::CSerial()
{
    // Non-blocking, so neither a wake nor the reader's read can hang. The counter keeps a wake
    // that comes before the reader reaches poll.
    m_iWakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

CSerial::~CSerial()
{
    // A derived class with its own handlers has to stop the threads in its own destructor, while
    // those overrides still exist. The wake descriptor is closed after the join because the reader
    // polls it.
    StopThreads();
    if (m_iWakeFd >= 0)
        ::close(m_iWakeFd);
}

bool CSerial::ParseFrame(const uint8_t* frame, uint32_t /*length*/)
{
    return frame != nullptr;
}

void CSerial::DeliverPosted(const PadrikAction& /*action*/) {}

void CSerial::OnPortLost() {}

// Records the first setting that is out of range; success leaves the earlier error in place. Four
// data bits pass here, but ToTermios has no setting for them, so OpenPort then fails with
// ERR_PORT.
bool CSerial::ValidateParam(const KB_COM_PARAM& param)
{
    int32_t error = 0;
    if (!BaudListed(param.baud))
        error = ERR_BAUD;
    else if (param.dataBits < 4 || param.dataBits > 8)
        error = ERR_DATA_BITS;
    else if (param.parity > 4)
        error = ERR_PARITY;
    else if (param.stopBits > 2)
        error = ERR_STOP_BITS;
    if (error != 0)
        m_iLastError = error;
    return error == 0;
}

int32_t CSerial::ToTermios(const KB_COM_PARAM& param, termios2& out)
{
    termios2 t{};
    // Raw bytes in both directions: no line editing, echo, signals or character translation.
    t.c_iflag = 0;
    t.c_oflag = 0;
    t.c_lflag = 0;
    // CLOCAL ignores the modem lines, CREAD enables receiving, and BOTHER takes the speed from the
    // numeric fields below instead of a rate constant.
    t.c_cflag = CLOCAL | CREAD | BOTHER;
    switch (param.dataBits)
    {
    case 5:
        t.c_cflag |= CS5;
        break;
    case 6:
        t.c_cflag |= CS6;
        break;
    case 7:
        t.c_cflag |= CS7;
        break;
    case 8:
        t.c_cflag |= CS8;
        break;
    default:
        return ERR_PORT;
    }
    switch (param.parity)
    {
    case 0:
        break;
    case 1:
        t.c_cflag |= PARENB | PARODD;
        break;
    case 2:
        t.c_cflag |= PARENB;
        break;
    case 3:
        // CMSPAR makes the parity bit constant: 1 (mark) with PARODD, 0 (space) without it.
        t.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    case 4:
        t.c_cflag |= PARENB | CMSPAR;
        break;
    default:
        return ERR_PORT;
    }
    if (param.parityCheck != 0)
        t.c_iflag |= INPCK;
    switch (param.stopBits)
    {
    case 0:
        break;
    case 1: // one and a half stop bits exist only with five data bits
        if (param.dataBits != 5)
            return ERR_PORT;
        t.c_cflag |= CSTOPB;
        break;
    case 2:
        t.c_cflag |= CSTOPB;
        break;
    default:
        return ERR_PORT;
    }
    if (!BaudListed(param.baud))
        return ERR_PORT;
    t.c_ispeed = param.baud;
    t.c_ospeed = param.baud;
    // With both at zero a read returns at once with whatever is there; the waiting is done in
    // poll.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    // Written only on success, so a refused setting leaves the caller's record untouched.
    out = t;
    return 0;
}

// A mapped name wins over the built-in rules. An empty result means that the name is unknown, and
// OpenDevice refuses it.
std::string CSerial::PortPath(const char* port)
{
    if (!port || !*port)
        return std::string();
    {
        std::lock_guard lock(PortMapMutex());
        auto it = PortMap().find(port);
        if (it != PortMap().end())
            return it->second;
    }
    // The digit moves down by one: COM1 becomes /dev/ttyS0 and COM4 becomes /dev/ttyS3.
    if (std::strlen(port) == 4 && std::strncmp(port, "COM", 3) == 0 && port[3] >= '1' && port[3] <= '4')
        return std::string("/dev/ttyS") + char(port[3] - 1);
    if (std::strncmp(port, "/dev/", 5) == 0)
        return port;
    return std::string();
}

void CSerial::MapPort(const char* port, const char* path)
{
    if (!port)
        return;
    std::lock_guard lock(PortMapMutex());
    if (!path || !*path)
        PortMap().erase(port);
    else
        PortMap()[port] = path;
}

void CSerial::FailNextThreadStart(int32_t which)
{
    g_failThreadStart = which;
}

int CSerial::OpenDevice(const std::string& path, const termios2& settings)
{
    if (path.empty())
        return -1;
    // O_NONBLOCK keeps open from waiting for a carrier, and O_NOCTTY keeps the port from becoming
    // the process's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info
    {
    };
    // Reading the current settings only proves that this is a terminal; the values are not used.
    // The new settings are written last in the chain, so a device that fails a check or is locked
    // elsewhere is not reconfigured.
    termios2 current{};
    termios2 wanted = settings;
    // Only a terminal, and only when nobody else holds it.
    const bool ok = fstat(fd, &info) == 0 && S_ISCHR(info.st_mode) && ioctl(fd, TCGETS2, &current) == 0 &&
                    flock(fd, LOCK_EX | LOCK_NB) == 0 && ioctl(fd, TIOCEXCL) == 0 &&
                    ioctl(fd, TCSETS2, &wanted) == 0;
    if (!ok)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

void CSerial::CloseDevice(int fd)
{
    if (fd < 0)
        return;
    // Exclusive mode belongs to the terminal, not to the descriptor, so it would outlast this
    // close if another descriptor still held the terminal open.
    ioctl(fd, TIOCNXCL);
    ::close(fd);
}

bool CSerial::OpenPort(const KB_COM_PARAM& param)
{
    // While the port counts as open the call succeeds and the new settings are not applied.
    if (m_bOpen)
        return true;
    termios2 settings{};
    if (ToTermios(param, settings) != 0)
    {
        m_iLastError = ERR_PORT;
        return false;
    }
    const std::string path = PortPath(param.port);
    const int fd = OpenDevice(path, settings);
    if (fd < 0)
    {
        m_iLastError = ERR_PORT;
        return false;
    }
    {
        std::lock_guard lock(m_portMutex);
        // A descriptor the reader has not picked up yet would leak if it were overwritten.
        CloseDevice(m_iHandoffFd);
        m_iHandoffFd = fd;
        m_strPath = path;
        m_settings = settings;
        m_idleGapMs = CFrameAssembler::IdleGapMs(param);
    }
    m_bOpen = true;
    // The reader may be in poll with no time limit, so it is woken once the descriptor is in
    // place.
    Wake();
    return true;
}

bool CSerial::StartThreads()
{
    m_bStop = false;
    const int32_t fail = g_failThreadStart.exchange(0);
    if (!m_hReader)
    {
        m_hReader = fail == ERR_READER_THREAD ? nullptr : KOLT_Thread_Create(&CSerial::ReaderThread, this, 0);
        if (!m_hReader)
        {
            m_iLastError = ERR_READER_THREAD;
            return false;
        }
    }
    if (!m_hDispatcher)
    {
        m_hDispatcher =
            fail == ERR_DISPATCHER_THREAD ? nullptr : KOLT_Thread_Create(&CSerial::DispatcherThread, this, 0);
        if (!m_hDispatcher)
        {
            m_iLastError = ERR_DISPATCHER_THREAD;
            // The reader is already running at this point; stopping it means that a failed start
            // leaves no thread behind.
            StopThreads();
            return false;
        }
    }
    return true;
}

void CSerial::StopThreads()
{
    // Cleared first, so that frames still on their way are discarded rather than parsed. This
    // method joins both threads and therefore must not run on either of them.
    m_bOpen = false;
    {
        // Setting the flag under the queue mutex keeps the dispatcher from missing it between
        // testing its condition and going to sleep.
        std::lock_guard lock(m_queueMutex);
        m_bStop = true;
    }
    m_queueCond.notify_all();
    Wake();
    if (m_hReader)
        KOLT_Thread_Wait(m_hReader);
    if (m_hDispatcher)
        KOLT_Thread_Wait(m_hDispatcher);
    m_hReader = nullptr;
    m_hDispatcher = nullptr;
    {
        // The reader has ended, so a descriptor it never took is closed here.
        std::lock_guard lock(m_portMutex);
        CloseDevice(m_iHandoffFd);
        m_iHandoffFd = -1;
    }
    std::lock_guard lock(m_queueMutex);
    m_queue.clear();
}

bool CSerial::Post(const PadrikAction& action)
{
    QueuedItem item;
    item.posted = true;
    item.action = action;
    Enqueue(std::move(item));
    return true;
}

size_t CSerial::QueuedFrames() const
{
    std::lock_guard lock(m_queueMutex);
    // Counts posted actions and loss notices along with the frames.
    return m_queue.size();
}

void CSerial::Wake()
{
    if (m_iWakeFd >= 0)
    {
        // An eventfd takes eight-byte writes and adds them up, so several wakes before the next
        // read merge into one.
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(m_iWakeFd, &one, sizeof(one));
    }
}

void CSerial::Enqueue(QueuedItem&& item)
{
    {
        std::lock_guard lock(m_queueMutex);
        if (m_queue.size() >= kMaxQueued)
        {
            // The host's callback is stalled: the newest frames go, counted, rather than memory.
            const uint64_t dropped = ++m_dropped;
            if (m_dropLog.Allow())
                KOLT_OutputDebug("Keyboard frame queue full, %llu frames dropped so far",
                                 static_cast<unsigned long long>(dropped));
            return;
        }
        m_queue.push_back(std::move(item));
    }
    m_queueCond.notify_one();
}

void* CSerial::ReaderThread(void* self)
{
    static_cast<CSerial*>(self)->ReadLoop();
    return nullptr;
}

void* CSerial::DispatcherThread(void* self)
{
    static_cast<CSerial*>(self)->DispatchLoop();
    return nullptr;
}

void CSerial::ReadLoop()
{
    int fd = -1;
    std::string path;
    termios2 settings{};
    uint32_t gapMs = 50;
    uint64_t nextReopen = 0;
    CFrameAssembler assembler;
    auto queueFrame = [this](const uint8_t* frame)
    {
        QueuedItem item;
        // Copied because the assembler reuses its buffer for the next frame.
        std::memcpy(item.frame.data(), frame, item.frame.size());
        Enqueue(std::move(item));
    };
    auto hangUp = [&]
    {
        // A pulled adapter or a closed terminal: the same path is tried again once a second.
        CloseDevice(fd);
        fd = -1;
        assembler.Flush();
        // The first attempt to reopen follows at once; each attempt then puts the next one a
        // second later.
        nextReopen = KOLT_GetTimeTick64();
        // Past the queue's bound: the release must not be the frame that is dropped.
        QueuedItem lost;
        lost.portLost = true;
        {
            std::lock_guard lock(m_queueMutex);
            m_queue.push_back(std::move(lost));
        }
        m_queueCond.notify_one();
    };
    while (!m_bStop)
    {
        {
            std::lock_guard lock(m_portMutex);
            if (m_iHandoffFd >= 0)
            {
                // A new descriptor replaces the old one, and flushing keeps bytes of the two ports
                // from joining into one frame.
                CloseDevice(fd);
                fd = m_iHandoffFd;
                m_iHandoffFd = -1;
                path = m_strPath;
                settings = m_settings;
                gapMs = m_idleGapMs;
                assembler.Flush();
            }
        }
        // Reopening is tried only for a port that was opened before and has not been closed by
        // StopThreads.
        const bool recovering = fd < 0 && m_bOpen && !path.empty();
        int timeout = -1;
        if (fd >= 0)
            timeout = static_cast<int>(gapMs);
        else if (recovering)
        {
            const uint64_t now = KOLT_GetTimeTick64();
            if (now >= nextReopen)
            {
                fd = OpenDevice(path, settings);
                nextReopen = now + kReopenIntervalMs;
                if (fd >= 0)
                    continue;
            }
            // Never negative: either the time is still ahead, or the attempt above has just moved
            // it. With the next attempt at 5000 and now at 4700, poll waits 300 ms.
            timeout = static_cast<int>(nextReopen - now);
        }
        pollfd fds[2] = {{m_iWakeFd, POLLIN, 0}, {fd, POLLIN, 0}};
        const int ready = ::poll(fds, fd >= 0 ? 2 : 1, timeout);
        if (ready < 0)
            continue;
        // A wake is handled before data because a new descriptor may be waiting. Unread bytes stay
        // in the driver, and poll reports them again.
        if (fds[0].revents & POLLIN)
        {
            uint64_t count = 0;
            [[maybe_unused]] ssize_t got = ::read(m_iWakeFd, &count, sizeof(count));
            continue;
        }
        if (fd < 0)
            continue;
        if (ready == 0)
        {
            // The port was quiet for the gap: a partial frame will not be completed.
            assembler.Flush();
            continue;
        }
        const short events = fds[1].revents;
        if (events & POLLIN)
        {
            int waiting = 0;
            // Poll reported the port readable, so at least one byte is asked for even when the
            // count is 0: the result of that read is what reveals a hang-up.
            if (ioctl(fd, FIONREAD, &waiting) != 0 || waiting <= 0)
                waiting = 1;
            uint8_t buffer[kReadChunk];
            const size_t want =
                static_cast<size_t>(waiting) < kReadChunk ? static_cast<size_t>(waiting) : kReadChunk;
            const ssize_t got = ::read(fd, buffer, want);
            if (got > 0)
            {
                // Bytes are read even while the port counts as closed, but then they are thrown
                // away.
                if (m_bOpen)
                    assembler.Feed(buffer, static_cast<size_t>(got), queueFrame);
                continue;
            }
            // These two errors are temporary; an end of file or any other error counts as a lost
            // port.
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            hangUp();
        }
        else if (events & (POLLHUP | POLLERR | POLLNVAL))
            hangUp();
    }
    CloseDevice(fd);
}

void CSerial::DispatchLoop()
{
    for (;;)
    {
        QueuedItem item;
        {
            std::unique_lock lock(m_queueMutex);
            m_queueCond.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
            // Stopping goes before delivery, so items still queued are not handed out.
            if (m_bStop)
                return;
            item = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // The handler runs without the queue lock, so it may post or take its time. Frames and
        // loss notices depend on m_bOpen at this moment, posted actions do not.
        if (item.posted)
            DeliverPosted(item.action);
        else if (item.portLost)
        {
            if (m_bOpen)
                OnPortLost();
        }
        else if (m_bOpen)
            ParseFrame(item.frame.data(), static_cast<uint32_t>(item.frame.size()));
    }
}
