/*
 * Finds game controllers among the Linux event nodes and tracks the state of one of them. Open
 * checks the node, builds the table from key codes to button indexes and takes a snapshot of axes
 * and keys; Drain then applies the queued events to that snapshot in m_raw. When the kernel
 * reports dropped events, the snapshot is taken again, because the changes alone no longer add up
 * to the true state. A failed read closes the node, and Open can be called again on the same path.
 */
#include "CEvdevNode.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kFirstJoystickKey = BTN_JOYSTICK; // 0x120
constexpr int kLastJoystickKey = 0x13e;

// The kernel fills these bit sets as arrays of unsigned long. With 64-bit longs, bit 0x120 (288)
// is bit 32 of element 4.
bool TestBit(const unsigned long* bits, int bit)
{
    constexpr int perLong = 8 * sizeof(unsigned long);
    return (bits[bit / perLong] >> (bit % perLong)) & 1UL;
}

// Rounds up so that a partly used last element is counted: with 64-bit longs, 65 bits need 2
// elements.
constexpr int LongsFor(int bits)
{
    return (bits + 8 * int(sizeof(unsigned long)) - 1) / (8 * int(sizeof(unsigned long)));
}

const int kAxisCodes[3] = {ABS_X, ABS_Y, ABS_Z};
} // namespace

CEvdevNode::CEvdevNode(std::string path) : m_path(std::move(path)) {}

CEvdevNode::~CEvdevNode()
{
    Close();
}

std::string CEvdevNode::NodeName(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    char name[128] = {};
    // Asking for one byte less than the buffer keeps the last byte zero, so a long name is still
    // terminated.
    if (ioctl(fd, EVIOCGNAME(sizeof(name) - 1), name) < 0)
        name[0] = '\0';
    ::close(fd);
    return name;
}

// A pad must report both axes and keys, have X and Y, and have at least one key in the joystick
// range. The key test keeps out devices such as touchpads, which also report X and Y.
bool CEvdevNode::LooksLikePad(int fd)
{
    unsigned long evBits[LongsFor(EV_CNT)] = {};
    unsigned long absBits[LongsFor(ABS_CNT)] = {};
    unsigned long keyBits[LongsFor(KEY_CNT)] = {};
    if (ioctl(fd, EVIOCGBIT(0, sizeof(evBits)), evBits) < 0 || !TestBit(evBits, EV_ABS) ||
        !TestBit(evBits, EV_KEY))
        return false;
    if (ioctl(fd, EVIOCGBIT(EV_ABS, sizeof(absBits)), absBits) < 0 || !TestBit(absBits, ABS_X) ||
        !TestBit(absBits, ABS_Y))
        return false;
    if (ioctl(fd, EVIOCGBIT(EV_KEY, sizeof(keyBits)), keyBits) < 0)
        return false;
    for (int key = kFirstJoystickKey; key <= kLastJoystickKey; ++key)
    {
        if (TestBit(keyBits, key))
            return true;
    }
    return false;
}

std::vector<std::string> CEvdevNode::ListPads(const std::string& folder)
{
    // Sorting on the number first puts event2 before event10, which sorting on the path alone
    // would not.
    std::vector<std::pair<long, std::string>> nodes;
    if (folder.empty())
        return {};
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return {};
    while (dirent* entry = readdir(dir))
    {
        const char* name = entry->d_name;
        if (std::strncmp(name, "event", 5) != 0 || name[5] == '\0')
            continue;
        char* end = nullptr;
        const long number = std::strtol(name + 5, &end, 10);
        // Names with anything after the digits, such as event3x, are passed over.
        if (*end != '\0' || number < 0)
            continue;
        nodes.emplace_back(number, folder + "/" + name);
    }
    closedir(dir);
    std::sort(nodes.begin(), nodes.end());
    std::vector<std::string> pads;
    for (const auto& node : nodes)
    {
        // A node that cannot be opened, for instance for lack of permission, is left out and does
        // not end the listing.
        const int fd = ::open(node.second.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (LooksLikePad(fd))
            pads.push_back(node.second);
        ::close(fd);
    }
    return pads;
}

DINP_RESULT CEvdevNode::Open()
{
    Close();
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Only errors that mean the device is not there count as lost input; others, such as a refused
    // permission, are reported as a general failure.
    if (m_fd < 0)
        return (errno == ENOENT || errno == ENODEV || errno == ENXIO) ? DINP_ERR_INPUTLOST : DINP_ERR_GENERIC;
    if (!LooksLikePad(m_fd))
    {
        Close();
        return DINP_ERR_INPUTLOST;
    }
    // Resync depends on the axis flags and the button table filled in here, so the order matters.
    ReadCapabilities();
    Resync();
    return DINP_OK;
}

void CEvdevNode::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_bDropping = false;
}

// Buttons are numbered as the joystick driver numbers them: the joystick keys and everything above
// first, then the miscellaneous buttons below them.
void CEvdevNode::ReadCapabilities()
{
    unsigned long keyBits[LongsFor(KEY_CNT)] = {};
    ioctl(m_fd, EVIOCGBIT(EV_KEY, sizeof(keyBits)), keyBits);
    m_buttonOfKey.assign(KEY_CNT, -1);
    int count = 0;
    auto add = [&](int from, int to)
    {
        // The limit of 128 is the size of PadRaw::buttons; keys found after that keep -1 and their
        // events are ignored.
        for (int key = from; key < to && count < 128; ++key)
        {
            if (TestBit(keyBits, key))
                m_buttonOfKey[key] = count++;
        }
    };
    // With keys 0x100 and 0x120 present, 0x120 becomes button 0 and 0x100 becomes button 1,
    // although its code is lower.
    add(BTN_JOYSTICK, KEY_CNT);
    add(BTN_MISC, BTN_JOYSTICK);
    m_raw.buttonCount = count;

    unsigned long absBits[LongsFor(ABS_CNT)] = {};
    ioctl(m_fd, EVIOCGBIT(EV_ABS, sizeof(absBits)), absBits);
    for (int a = 0; a < 3; ++a)
        m_raw.axis[a].present = TestBit(absBits, kAxisCodes[a]);
}

void CEvdevNode::Resync()
{
    for (int a = 0; a < 3; ++a)
    {
        input_absinfo info{};
        // If the query fails, the axis keeps the range and value it had.
        if (m_raw.axis[a].present && ioctl(m_fd, EVIOCGABS(kAxisCodes[a]), &info) == 0)
        {
            m_raw.axis[a].min = info.minimum;
            m_raw.axis[a].max = info.maximum;
            m_raw.axis[a].value = info.value;
        }
    }
    unsigned long keys[LongsFor(KEY_CNT)] = {};
    if (ioctl(m_fd, EVIOCGKEY(sizeof(keys)), keys) < 0)
        return;
    std::fill(std::begin(m_raw.buttons), std::end(m_raw.buttons), false);
    for (int key = 0; key < KEY_CNT; ++key)
    {
        if (m_buttonOfKey[key] >= 0)
            m_raw.buttons[m_buttonOfKey[key]] = TestBit(keys, key);
    }
}

DINP_RESULT CEvdevNode::Drain()
{
    if (m_fd < 0)
        return DINP_ERR_NOTACQUIRED;
    input_event events[64];
    for (;;)
    {
        // The node was opened non-blocking, so the loop reads batches until EAGAIN says the queue
        // is empty.
        const ssize_t got = ::read(m_fd, events, sizeof(events));
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN)
                return DINP_OK;
            Close();
            return DINP_ERR_INPUTLOST;
        }
        if (got == 0)
        {
            Close();
            return DINP_ERR_INPUTLOST;
        }
        for (size_t i = 0; i < size_t(got) / sizeof(input_event); ++i)
        {
            const input_event& ev = events[i];
            // SYN_DROPPED means the kernel's queue overflowed. The flag is a member because the
            // closing SYN_REPORT may arrive only in a later Drain.
            if (ev.type == EV_SYN && ev.code == SYN_DROPPED)
            {
                m_bDropping = true;
                continue;
            }
            if (m_bDropping)
            {
                // Events until the next report are incomplete: the state is read afresh instead.
                if (ev.type == EV_SYN && ev.code == SYN_REPORT)
                {
                    m_bDropping = false;
                    Resync();
                }
                continue;
            }
            // Only changes are reported, so an axis or button without an event keeps its last
            // value in m_raw.
            if (ev.type == EV_ABS)
            {
                for (int a = 0; a < 3; ++a)
                {
                    if (ev.code == kAxisCodes[a])
                        m_raw.axis[a].value = ev.value;
                }
            }
            else if (ev.type == EV_KEY && ev.code < KEY_CNT && m_buttonOfKey[ev.code] >= 0)
                m_raw.buttons[m_buttonOfKey[ev.code]] = ev.value != 0;
        }
    }
}
