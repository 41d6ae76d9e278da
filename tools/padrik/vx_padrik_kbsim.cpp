// Plays a control keyboard: opens a pseudo terminal, prints the path its far end has, and writes the
// frames given as hex (on the command line, or one per line on standard input) at the pace of the
// chosen baud rate.
//
//   vx_padrik_kbsim [--link PATH] [--baud N] [--hold MS] [FRAME ...]
//   FRAME: six hex bytes, e.g. 0001A0B00110 or "00 01 A0 B0 01 10"; "key:B0" builds the pressed and
//   released frames of that key.

#include <pty.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace
{
std::vector<uint8_t> ParseHex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    std::string digits;
    for (char c : text)
    {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits.push_back(c);
    }
    if (digits.size() % 2 != 0)
        return {};
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<uint8_t> KeyFrame(uint8_t key, uint8_t state)
{
    std::vector<uint8_t> frame = {0x00, 0x01, 0xA0, key, state, 0};
    frame[5] = frame[0] ^ frame[1] ^ frame[2] ^ frame[3] ^ frame[4];
    return frame;
}

std::vector<std::vector<uint8_t>> Frames(const std::string& item)
{
    if (item.rfind("key:", 0) == 0)
    {
        const std::vector<uint8_t> key = ParseHex(item.substr(4));
        if (key.size() != 1)
            return {};
        return {KeyFrame(key[0], 1), KeyFrame(key[0], 0)};
    }
    const std::vector<uint8_t> bytes = ParseHex(item);
    if (bytes.empty())
        return {};
    return {bytes};
}

int Usage()
{
    std::fprintf(stderr, "usage: vx_padrik_kbsim [--link PATH] [--baud N] [--hold MS] [FRAME|key:XX ...]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::string link;
    long baud = 9600;
    long holdMs = 200;
    std::vector<std::string> items;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if ((arg == "--link" || arg == "--baud" || arg == "--hold") && i + 1 < argc)
        {
            const char* value = argv[++i];
            if (arg == "--link")
                link = value;
            else if (arg == "--baud")
                baud = std::strtol(value, nullptr, 10);
            else
                holdMs = std::strtol(value, nullptr, 10);
        }
        else if (arg.rfind("--", 0) == 0)
            return Usage();
        else
            items.push_back(arg);
    }
    if (baud <= 0)
        return Usage();

    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
    {
        std::perror("openpty");
        return 1;
    }
    if (!link.empty())
    {
        unlink(link.c_str());
        if (symlink(name, link.c_str()) != 0)
        {
            std::perror("symlink");
            return 1;
        }
    }
    std::printf("%s\n", link.empty() ? name : link.c_str());
    std::fflush(stdout);

    // Ten bits a character: start, eight data bits, stop.
    const auto byteTime = std::chrono::microseconds(10'000'000 / baud);
    auto send = [&](const std::vector<uint8_t>& frame)
    {
        auto due = std::chrono::steady_clock::now();
        for (uint8_t byte : frame)
        {
            if (write(master, &byte, 1) != 1)
                return false;
            due += byteTime;
            std::this_thread::sleep_until(due);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        return true;
    };
    auto sendItem = [&](const std::string& item)
    {
        const auto frames = Frames(item);
        if (frames.empty())
            std::fprintf(stderr, "not a frame: %s\n", item.c_str());
        for (const auto& frame : frames)
            send(frame);
    };
    if (items.empty())
    {
        std::string line;
        while (std::getline(std::cin, line))
        {
            if (!line.empty())
                sendItem(line);
        }
    }
    else
    {
        for (const std::string& item : items)
            sendItem(item);
    }
    if (!link.empty())
        unlink(link.c_str());
    close(slave);
    close(master);
    return 0;
}
