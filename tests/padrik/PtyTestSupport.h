#pragma once
// A pseudo terminal that plays the control keyboard: the library opens its far end through a link in
// a folder whose name has a space, so a new terminal can take the same path.

#include "PadrikTestSupport.h"

#include <padrik/Padrik.h>
#include <padrik/PadrikControl.h>

#include <pty.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

class TestPty
{
public:
    ~TestPty() { Close(); }

    bool Open()
    {
        termios raw{};
        cfmakeraw(&raw);
        char name[256] = {};
        if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
            return false;
        m_name = name;
        return true;
    }

    void Close()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
        m_slave = m_master = -1;
    }

    bool IsOpen() const { return m_master >= 0; }

    bool Write(const uint8_t* data, size_t size)
    {
        while (size > 0)
        {
            const ssize_t done = ::write(m_master, data, size);
            if (done <= 0)
                return false;
            data += done;
            size -= static_cast<size_t>(done);
        }
        return true;
    }
    bool Write(const std::vector<uint8_t>& bytes) { return Write(bytes.data(), bytes.size()); }
    bool Write(const Frame& frame) { return Write(frame.data(), frame.size()); }

    const std::string& Name() const { return m_name; }
    // Bytes written that no reader has taken yet.
    int Unread() const
    {
        int waiting = -1;
        return ioctl(m_slave, FIONREAD, &waiting) == 0 ? waiting : -1;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_name;
};

// A folder with a space in its name holding the link "keyboard tty" that COM1 is mapped to.
class PtyFolder
{
public:
    PtyFolder()
    {
        char pattern[] = "/tmp/padrik pty XXXXXX";
        if (mkdtemp(pattern))
            m_folder = pattern;
        m_link = m_folder + "/keyboard tty";
        PadrikSim_MapPort("COM1", m_link.c_str());
    }
    ~PtyFolder()
    {
        PadrikSim_MapPort("COM1", nullptr);
        ::unlink(m_link.c_str());
        ::rmdir(m_folder.c_str());
    }

    // Points the link at the terminal, replacing whatever it pointed at in one step.
    bool LinkTo(const TestPty& pty)
    {
        const std::string fresh = m_folder + "/new link";
        ::unlink(fresh.c_str());
        return ::symlink(pty.Name().c_str(), fresh.c_str()) == 0 &&
               ::rename(fresh.c_str(), m_link.c_str()) == 0;
    }

    const std::string& Link() const { return m_link; }

private:
    std::string m_folder;
    std::string m_link;
};

inline KB_COM_PARAM KeyboardSettings()
{
    return KB_COM_PARAM{"COM1", 9600, 8, 1, 0, 0};
}
