/*
 * Gathers small helpers for time texts, folders, alarm labels, host addresses and process memory.
 * Failures come back as false, an empty result or 0, except in MakeDirRecursive, which reports
 * none. The slot-based labels share one path: the public function picks the direction and the slot
 * array, FormatSlotLabel finds the channel and FormatLabel writes the text. Only GetExeDir keeps
 * state between calls.
 */
#include "Utilities.h"

#include "Log/LogService.h"
#include <kolt/Kolt.h>
#include <kolt/KoltSystem.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Vexmira
{

namespace
{
// Includes the ending zero, so a path of at most 259 characters fits.
constexpr size_t PATH_BUFFER = 260;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

enum class LabelDirection
{
    In,
    Out,
};

std::string FormatLabel(LabelDirection eDirection, int iChannel, int iNumber)
{
    // Channels reach at most 64 and the number is one byte, so the longest label, such as
    // "D64<-255", needs 9 bytes.
    char szLabel[16];
    std::snprintf(szLabel, sizeof(szLabel), eDirection == LabelDirection::In ? "D%d<-%d" : "D%d->%d",
                  iChannel, iNumber);
    return szLabel;
}

// Label of the first of the given slots whose IP device id is the source's.
template <typename Slot, size_t N>
std::string FormatSlotLabel(LabelDirection eDirection, const Slot (&aSlots)[N],
                            const tagIPAlarmSource* pSource)
{
    // Id 0 marks a free slot, so a source with id 0 would otherwise match the first free one.
    if (!pSource || pSource->byIPID == 0)
        return std::string();
    for (size_t i = 0; i < N; ++i)
    {
        // Slots count from 0 and channels from 1: a match at index 4 with number 2 gives "D5<-2"
        // for an input.
        if (aSlots[i].byIPID == pSource->byIPID)
            return FormatLabel(eDirection, static_cast<int>(i) + 1, pSource->byNumber);
    }
    return std::string();
}

std::string FormatDirectLabel(LabelDirection eDirection, const tagIPAlarmSource* pSource)
{
    if (!pSource || pSource->byIPID == 0 || pSource->byIPID >= 64)
        return std::string();
    return FormatLabel(eDirection, pSource->byIPID, pSource->byNumber);
}
} // namespace

bool IsValidTimeString(const char* pszTime)
{
    if (!pszTime)
        return false;
    int aParts[3] = {};
    const char* p = pszTime;
    for (int iPart = 0; iPart < 3; ++iPart)
    {
        int iDigits = 0;
        int iValue = 0;
        while (IsDigit(*p))
        {
            // Refusing the third digit also keeps iValue at 99 or less, so a long run of digits
            // cannot overflow it.
            if (++iDigits > 2)
                return false;
            iValue = iValue * 10 + (*p - '0');
            ++p;
        }
        if (iDigits == 0)
            return false;
        aParts[iPart] = iValue;
        if (iPart < 2)
        {
            if (*p != ':')
                return false;
            ++p;
        }
    }
    // The text must end right after the seconds: "7:05:9" passes, while "24:00:00" and "7:05:09x"
    // fail.
    return *p == 0 && aParts[0] <= 23 && aParts[1] < 60 && aParts[2] < 60;
}

bool DeleteDirRecursive(const char* pszPath)
{
    if (!pszPath || !*pszPath)
        return false;
    struct stat st
    {
    };
    // A link to a folder goes as a link: what it points to lies outside the tree being deleted.
    const bool bIsDir = ::lstat(pszPath, &st) == 0 && S_ISDIR(st.st_mode);
    // A folder that cannot be opened also goes to unlink below, which fails on a folder, so the
    // result is false.
    DIR* pDir = bIsDir ? ::opendir(pszPath) : nullptr;
    if (!pDir)
        return ::unlink(pszPath) == 0;
    bool bOk = true;
    // Children go first because rmdir takes only an empty folder. The first failure ends the loop,
    // and what was deleted before it stays deleted. Each level of the recursion keeps one folder
    // open.
    while (dirent* pEntry = ::readdir(pDir))
    {
        // Descending into these would lead back to the same folder or up to its parent, out of the
        // tree.
        if (std::strcmp(pEntry->d_name, ".") == 0 || std::strcmp(pEntry->d_name, "..") == 0)
            continue;
        char szChild[PATH_BUFFER];
        const int iLength = std::snprintf(szChild, sizeof(szChild), "%s/%s", pszPath, pEntry->d_name);
        // A cut path would name something else: refuse instead.
        if (iLength < 0 || static_cast<size_t>(iLength) >= sizeof(szChild) || !DeleteDirRecursive(szChild))
        {
            bOk = false;
            break;
        }
    }
    ::closedir(pDir);
    return bOk && ::rmdir(pszPath) == 0;
}

const std::string& GetExeDir()
{
    static const std::string s_strEmpty;
    static KOLT_Mutex s_ExeDirLock;
    static std::string s_strExeDir;
    static std::atomic<bool> s_bExeDirKnown{false};
    // The flag is stored after the string is complete, so a thread that reads true here can use
    // the string without the lock.
    if (s_bExeDirKnown.load())
        return s_strExeDir;
    KOLT_Guard guard(s_ExeDirLock);
    // Another thread may have filled in the folder while this one waited for the lock.
    if (s_bExeDirKnown.load())
        return s_strExeDir;
    char szPath[PATH_BUFFER] = {};
    // A failure is not remembered: the flag stays false and the next call tries again.
    if (KOLT_GetCurExePath(szPath, sizeof(szPath)) != 0)
        return s_strEmpty;
    char* pSlash = std::strrchr(szPath, '/');
    char* pBackslash = std::strrchr(szPath, '\\');
    char* pLast = pSlash > pBackslash ? pSlash : pBackslash;
    if (!pLast)
        return s_strEmpty;
    // Cuts after the separator, so "/opt/app/run" becomes "/opt/app/".
    pLast[1] = 0;
    // Set once and never changed, so callers may keep the reference.
    s_strExeDir = szPath;
    s_bExeDirKnown.store(true);
    return s_strExeDir;
}

void MakeDirRecursive(const char* pszPath)
{
    if (!pszPath)
        return;
    char szPrefix[PATH_BUFFER];
    for (size_t i = 0; pszPath[i]; ++i)
    {
        if (pszPath[i] != '/' && pszPath[i] != '\\')
            continue;
        if (i >= sizeof(szPrefix))
            return; // the rest would not fit
        // Each prefix is built anew from the start with its backslashes turned into slashes:
        // "/srv\x/y" creates "/srv" and then "/srv/x".
        for (size_t j = 0; j < i; ++j)
            szPrefix[j] = pszPath[j] == '\\' ? '/' : pszPath[j];
        szPrefix[i] = 0;
        // The empty prefix before a leading slash is skipped. The result of mkdir is not looked
        // at, since it also fails for a folder that already exists.
        if (i > 0)
            ::mkdir(szPrefix, 0755);
    }
}

std::string FormatIPAlarmInLabelV40(const tagIPChannelCfgV40* pCfg, const tagIPAlarmSource* pSource)
{
    // The null test has to come here: FormatSlotLabel takes the slot array by reference and cannot
    // check it. The three functions below do the same.
    return pCfg ? FormatSlotLabel(LabelDirection::In, pCfg->struStream, pSource) : std::string();
}

std::string FormatIPAlarmOutLabelV40(const tagIPChannelCfgV40* pCfg, const tagIPAlarmSource* pSource)
{
    return pCfg ? FormatSlotLabel(LabelDirection::Out, pCfg->struStream, pSource) : std::string();
}

std::string FormatIPAlarmInLabel(const tagIPChannelCfg* pCfg, const tagIPAlarmSource* pSource)
{
    return pCfg ? FormatSlotLabel(LabelDirection::In, pCfg->struIPChan, pSource) : std::string();
}

std::string FormatIPAlarmOutLabel(const tagIPChannelCfg* pCfg, const tagIPAlarmSource* pSource)
{
    return pCfg ? FormatSlotLabel(LabelDirection::Out, pCfg->struIPChan, pSource) : std::string();
}

std::string FormatIPAlarmInLabelDirect(const void*, const tagIPAlarmSource* pSource)
{
    return FormatDirectLabel(LabelDirection::In, pSource);
}

std::string FormatIPAlarmOutLabelDirect(const void*, const tagIPAlarmSource* pSource)
{
    return FormatDirectLabel(LabelDirection::Out, pSource);
}

std::string MakeAlarmOutName(int n)
{
    return "A->" + std::to_string(n);
}

std::vector<std::string> ResolveHostAddresses(const std::string& strHost)
{
    std::vector<std::string> vAddresses;
    if (strHost.empty())
        return vAddresses;
    KOLT_ADDRINFO* pResult = nullptr;
    if (KOLT_GetAddrInfo(strHost.c_str(), &pResult) != 0)
        return vAddresses;
    // The texts are copied into the vector, so the resolver's list can be freed after the loop.
    // Entries of other address families are skipped.
    for (const KOLT_ADDRINFO* p = pResult; p; p = p->next)
    {
        const uint8_t* a = p->address;
        if (p->family == KOLT_AF_INET)
        {
            char szText[16];
            std::snprintf(szText, sizeof(szText), "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
            vAddresses.emplace_back(szText);
        }
        else if (p->family == KOLT_AF_INET6)
        {
            char szText[40];
            // Each group takes five characters, so group i starts at 5 * i and overwrites the zero
            // that ended the one before. The last group starts at 35 and takes four digits and the
            // zero, which fills the 40 bytes exactly.
            for (int i = 0; i < 8; ++i)
                std::snprintf(szText + i * 5, sizeof(szText) - static_cast<size_t>(i) * 5,
                              i < 7 ? "%02x%02x:" : "%02x%02x", a[2 * i], a[2 * i + 1]);
            vAddresses.emplace_back(szText);
        }
    }
    KOLT_FreeAddrInfo(pResult);
    return vAddresses;
}

uint64_t GetProcessMemory()
{
    KOLT_PROCESS_MEMORY memory{};
    if (KOLT_GetProcessMemory(&memory) != 0)
    {
        // Saved before WriteLog, whose own calls may change errno.
        const int iError = errno;
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe]Failed to GetProcessMemoryInfo, error code: %d", iError);
        return 0;
    }
    // Rounds down to whole units of 1024 and yields the int that %d expects.
    auto kb = [](uint64_t value) { return static_cast<int>(value / 1024); };
    std::printf("缺页中断次数: %dK\n", kb(memory.pageFaults));
    std::printf("内存使用高峰值: %dK\n", kb(memory.peakResident));
    std::printf("内存使用: %dK\n", kb(memory.resident));
    std::printf("页面缓存池高峰: %dK\n", kb(memory.peakPageTables));
    std::printf("页面缓存池: %dK\n", kb(memory.pageTables));
    std::printf("非分页缓存池高峰: %dK\n", kb(memory.peakLocked));
    std::printf("非分页缓存池: %dK\n", kb(memory.locked));
    std::printf("分页文件: %dK\n", kb(memory.committed));
    std::printf("分页文件的高峰: %dK\n", kb(memory.peakCommitted));
    return memory.committed;
}

} // namespace Vexmira
