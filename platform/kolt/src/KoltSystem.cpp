#include <kolt/KoltSystem.h>

#include <net/if.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The per-processor lines of /proc/stat ("cpu0 ...", "cpu1 ..."), in the order listed.
bool ReadProcessorLines(std::vector<KOLT_CPU_PERF>& records)
{
    std::ifstream in("/proc/stat");
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
    {
        if (line.size() < 4 || line.compare(0, 3, "cpu") != 0 || line[3] < '0' || line[3] > '9')
            continue;
        std::istringstream fields(line.substr(line.find(' ')));
        uint64_t v[8] = {};
        for (uint64_t& value : v)
        {
            if (!(fields >> value))
                value = 0; // older kernels list fewer columns
        }
        // user nice system idle iowait irq softirq steal
        records.push_back(KOLT_CPU_PERF{v[0] + v[1], v[2] + v[7], v[5] + v[6], v[3] + v[4]});
    }
    return true;
}

// A number in kB from a "Name:   123 kB" line of /proc/self/status, in bytes.
bool StatusValue(const std::string& line, const char* name, uint64_t& bytes)
{
    const size_t length = std::strlen(name);
    if (line.compare(0, length, name) != 0 || line.size() <= length || line[length] != ':')
        return false;
    bytes = std::strtoull(line.c_str() + length + 1, nullptr, 10) * 1024;
    return true;
}

std::atomic<uint64_t> g_peakCommitted{0};

} // namespace

int KOLT_GetProcessorCount()
{
    std::vector<KOLT_CPU_PERF> records;
    if (ReadProcessorLines(records) && !records.empty())
        return static_cast<int>(records.size());
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

int KOLT_GetProcessorPerformance(KOLT_CPU_PERF* records, int count)
{
    if (!records || count < 1)
    {
        errno = EINVAL;
        return -1;
    }
    std::vector<KOLT_CPU_PERF> lines;
    if (!ReadProcessorLines(lines) || lines.empty())
    {
        if (errno == 0)
            errno = ENODATA;
        return -1;
    }
    for (int i = 0; i < count; ++i)
        records[i] = static_cast<size_t>(i) < lines.size() ? lines[static_cast<size_t>(i)] : KOLT_CPU_PERF{};
    return 0;
}

int KOLT_GetAdapterList(KOLT_ADAPTER** list)
{
    if (!list)
    {
        errno = EINVAL;
        return -1;
    }
    *list = nullptr;
    std::vector<KOLT_ADAPTER> adapters;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/sys/class/net", ec), end; !ec && it != end;
         it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        if (name.size() >= sizeof(KOLT_ADAPTER::name))
            continue;
        std::ifstream in(it->path() / "ifindex");
        uint32_t index = 0;
        if (!(in >> index) || index == 0)
            continue;
        KOLT_ADAPTER adapter{};
        adapter.index = index;
        std::snprintf(adapter.name, sizeof(adapter.name), "%s", name.c_str());
        adapters.push_back(adapter);
    }
    if (ec)
    {
        errno = ec.value();
        return -1;
    }
    std::sort(adapters.begin(), adapters.end(),
              [](const KOLT_ADAPTER& a, const KOLT_ADAPTER& b) { return a.index < b.index; });
    KOLT_ADAPTER** tail = list;
    for (const KOLT_ADAPTER& adapter : adapters)
    {
        auto* item = new (std::nothrow) KOLT_ADAPTER(adapter);
        if (!item)
        {
            KOLT_FreeAdapterList(*list);
            *list = nullptr;
            errno = ENOMEM;
            return -1;
        }
        *tail = item;
        tail = &item->next;
    }
    return 0;
}

void KOLT_FreeAdapterList(KOLT_ADAPTER* list)
{
    while (list)
    {
        KOLT_ADAPTER* next = list->next;
        delete list;
        list = next;
    }
}

int KOLT_GetAdapterTraffic(uint32_t index, KOLT_ADAPTER_TRAFFIC* traffic)
{
    char name[IF_NAMESIZE + 1] = {};
    if (!traffic || !::if_indextoname(index, name))
    {
        if (!traffic)
            errno = EINVAL;
        return -1;
    }
    std::ifstream in("/proc/net/dev");
    if (!in)
        return -1;
    std::string line;
    bool found = false;
    uint64_t received = 0;
    uint64_t sent = 0;
    while (std::getline(in, line))
    {
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const size_t first = line.find_first_not_of(' ');
        if (line.compare(first, colon - first, name) != 0 || colon - first != std::strlen(name))
            continue;
        // receive: bytes packets errs drop fifo frame compressed multicast; transmit: bytes ...
        std::istringstream fields(line.substr(colon + 1));
        uint64_t v[9] = {};
        for (uint64_t& value : v)
            fields >> value;
        if (!fields)
            break;
        received = v[0];
        sent = v[8];
        found = true;
        break;
    }
    if (!found)
    {
        errno = ENODEV;
        return -1;
    }
    traffic->bytesReceived = static_cast<uint32_t>(received);
    traffic->bytesSent = static_cast<uint32_t>(sent);
    traffic->linkSpeed = 0;
    // Virtual and disconnected adapters report no speed (unreadable or -1).
    std::ifstream speedFile(std::string("/sys/class/net/") + name + "/speed");
    long long megabits = 0;
    if (speedFile >> megabits && megabits > 0)
        traffic->linkSpeed = static_cast<uint64_t>(megabits) * 1000000u;
    return 0;
}

int KOLT_GetProcessMemory(KOLT_PROCESS_MEMORY* memory)
{
    if (!memory)
    {
        errno = EINVAL;
        return -1;
    }
    std::ifstream in("/proc/self/status");
    if (!in)
        return -1;
    KOLT_PROCESS_MEMORY figures{};
    uint64_t anonymous = 0;
    uint64_t swapped = 0;
    bool haveResident = false;
    std::string line;
    while (std::getline(in, line))
    {
        if (StatusValue(line, "VmRSS", figures.resident))
            haveResident = true;
        else if (!StatusValue(line, "VmHWM", figures.peakResident) &&
                 !StatusValue(line, "VmPTE", figures.pageTables) &&
                 !StatusValue(line, "VmLck", figures.locked) && !StatusValue(line, "RssAnon", anonymous))
            StatusValue(line, "VmSwap", swapped);
    }
    if (!haveResident)
    {
        errno = ENODATA;
        return -1;
    }
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) == 0)
        figures.pageFaults = static_cast<uint64_t>(usage.ru_minflt) + static_cast<uint64_t>(usage.ru_majflt);
    figures.peakPageTables = figures.pageTables;
    figures.peakLocked = figures.locked;
    figures.committed = anonymous + swapped;
    uint64_t peak = g_peakCommitted.load();
    while (figures.committed > peak && !g_peakCommitted.compare_exchange_weak(peak, figures.committed))
    {
    }
    figures.peakCommitted = std::max(peak, figures.committed);
    *memory = figures;
    return 0;
}
