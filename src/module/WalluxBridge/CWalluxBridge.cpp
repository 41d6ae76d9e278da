/*
 * Binds the TV-wall library at run time and forwards the bridge's calls to its exports. Each
 * forwarding method asks ResolveAs for an address, which goes through Resolve to LoadLocked; there
 * the file is checked, loaded and compared by build stamp before m_pLibrary keeps it. m_mtxFile
 * guards the binding and the lookup only: it is released before the export runs, so a slow export
 * does not block other callers. A failed load is not remembered as final, so the next call tries
 * again, and meanwhile each method falls back to its own answer for a missing export.
 */
#include "CWalluxBridge.h"

#include "Log/LogService.h"
#include "Public/CObservable.h"
#include "Public/CObserver.h"
#include "Public/ModuleText.h"
#include "Public/Utilities/TrustedFile.h"

#include <WalluxBuildId.h>

#include <QByteArray>
#include <QFile>
#include <QLibrary>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The records of a list export, copied into our storage: asked for the count first, then filled; a
// list that grew meanwhile is cut at what was asked for. Empty without the export.
template <typename Record> std::vector<Record> ReadRecords(int32_t (*pGet)(Record*, int32_t))
{
    // ResolveAs gives null for a missing library or export, so callers can pass its result
    // straight in and loop over nothing.
    if (pGet == nullptr)
        return {};
    const int32_t iCount = pGet(nullptr, 0);
    if (iCount <= 0)
        return {};
    std::vector<Record> vecRead(static_cast<size_t>(iCount));
    // The second answer is clamped because the list may have changed between the two calls. With 5
    // asked for, an answer of 7 keeps 5 records, 3 keeps 3, and -1 keeps none.
    vecRead.resize(static_cast<size_t>(std::clamp(pGet(vecRead.data(), iCount), 0, iCount)));
    return vecRead;
}

// Why the loaded library cannot be used: empty when its stamp is ours.
std::string StampMismatch(QLibrary& library)
{
    using GetStamp = decltype(&::WALLUX_GetAbiStamp);
    // Looked up on the library passed in, not through Resolve: LoadLocked calls this with
    // m_mtxFile held and m_pLibrary not yet set, and a std::mutex cannot be locked twice by one
    // thread.
    const auto pGetStamp = reinterpret_cast<GetStamp>(library.resolve("WALLUX_GetAbiStamp"));
    if (pGetStamp == nullptr)
        return "no interface stamp";
    // The class sizes are part of the stamp because objects cross the boundary: OnGetStreamHandle
    // hands the library a CObservable pointer, so both sides must agree on its layout.
    const std::string strOurs =
        Wallux::MakeAbiStamp(WALLUX_BUILD_ID, sizeof(Vexmira::CObservable), sizeof(Vexmira::CObserver));
    const int32_t iLength = pGetStamp(nullptr, 0);
    // The length comes from the library and sizes an allocation, so it is bounded first.
    if (iLength < 0 || iLength > 4096)
        return "interface stamp unreadable";
    // One byte more than the length leaves room for a terminating zero: a stamp of 40 characters
    // gets a buffer of 41. The resize then drops that byte, which would otherwise count in the
    // comparison with strOurs.
    std::string strTheirs(static_cast<size_t>(iLength) + 1, '\0');
    strTheirs.resize(static_cast<size_t>(std::clamp(pGetStamp(strTheirs.data(), iLength + 1), 0, iLength)));
    if (strTheirs != strOurs)
        return "interface stamp " + strTheirs + " differs from " + strOurs;
    return {};
}

// Whether [uOffset, uOffset + uLength) lies inside a file of uSize bytes.
bool InsideFile(uint64_t uOffset, uint64_t uLength, uint64_t uSize)
{
    // Subtracting instead of adding keeps huge values from wrapping. For a file of 100 bytes,
    // offset 90 with length 20 fails as 20 > 10, and an offset near 2^64 fails the first test,
    // where the sum could have wrapped to a small number.
    return uOffset <= uSize && uLength <= uSize - uOffset;
}

// Whether the file can be mapped whole: its ELF header, program headers, segments and section headers
// all lie inside it. A copy cut short (an interrupted update) would fault inside the loader. False with
// the reason when not.
bool IsWholeImage(const std::string& strPath, std::string& strReason)
{
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        strReason = "library " + strPath + ": " + std::strerror(errno);
        return false;
    }
    struct stat st
    {
    };
    Elf64_Ehdr header{};
    // The order matters: the identification bytes mean something only after a full header was
    // read. The entry size must match Elf64_Phdr because the table is read below as an array of
    // that type.
    const bool bHeader = ::fstat(fd, &st) == 0 &&
                         ::pread(fd, &header, sizeof(header), 0) == static_cast<ssize_t>(sizeof(header)) &&
                         std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
                         header.e_ident[EI_CLASS] == ELFCLASS64 && header.e_phentsize == sizeof(Elf64_Phdr);
    const auto uSize = static_cast<uint64_t>(bHeader ? st.st_size : 0);
    // Without a valid header the size is 0 and the table empty, so no field of an unchecked header
    // is used.
    std::vector<Elf64_Phdr> vecSegments(bHeader ? header.e_phnum : 0);
    const uint64_t uTable = vecSegments.size() * sizeof(Elf64_Phdr);
    // The table's range is checked before it is read, and the segments are looked at only after a
    // full read. Segments are measured by p_filesz, as p_memsz also counts zero-filled memory that
    // takes no bytes in the file. The section header count is widened first, since two 16-bit
    // values can multiply beyond a 32-bit int.
    const bool bWhole = bHeader && InsideFile(header.e_phoff, uTable, uSize) &&
                        ::pread(fd, vecSegments.data(), uTable, static_cast<off_t>(header.e_phoff)) ==
                            static_cast<ssize_t>(uTable) &&
                        InsideFile(header.e_shoff, uint64_t{header.e_shnum} * header.e_shentsize, uSize) &&
                        std::all_of(vecSegments.begin(), vecSegments.end(),
                                    [uSize](const Elf64_Phdr& segment)
                                    { return InsideFile(segment.p_offset, segment.p_filesz, uSize); });
    ::close(fd);
    if (!bHeader)
        strReason = "library " + strPath + " is not a 64-bit ELF file";
    else if (!bWhole)
        strReason = "library " + strPath + " is cut short at " + std::to_string(uSize) + " bytes";
    return bWhole;
}

// A name that fills its whole array loses its last character, so that later code can read the
// field as a C string.
template <size_t N> void TerminateField(char (&field)[N])
{
    field[N - 1] = '\0';
}

} // namespace

CWalluxBridge::CWalluxBridge() = default;

// The flag is set even for an empty path; that is what makes LoadLocked refuse to load instead of
// turning to the program's folder.
CWalluxBridge::CWalluxBridge(const std::string& strLibraryFile)
    : m_strLibraryFile(strLibraryFile), m_bUseFile(true)
{
}

// Defined here and not in the header, where QLibrary is only declared: the unique_ptr needs the
// complete type to delete it.
CWalluxBridge::~CWalluxBridge() = default;

void CWalluxBridge::SetLibraryFile(const std::string& strLibraryFile)
{
    std::lock_guard lock(m_mtxFile);
    m_strLibraryFile = strLibraryFile;
    m_bUseFile = true;
    // A loaded library stays loaded; only the binding changes.
    m_pLibrary.reset();
    // Forgetting the old reason lets a failure of the new file be logged even when it reads the
    // same.
    m_strMissing.clear();
}

// Both file checks come before load(), because loading already runs the library's initialisers.
// The stamp can only be compared afterwards, as it is asked of the library itself.
bool CWalluxBridge::LoadLocked()
{
    if (m_pLibrary && m_pLibrary->isLoaded())
        return true;
    std::string strFolder = Vexmira::ApplicationDirectory;
    std::string strName = LibraryName;
    if (m_bUseFile)
    {
        // The slash stays with the folder because the two parts are joined again without one:
        // "/opt/t/libX.so" becomes "/opt/t/" and "libX.so". A bare file name gives an empty
        // folder.
        const size_t uSlash = m_strLibraryFile.rfind('/');
        strFolder = uSlash == std::string::npos ? std::string() : m_strLibraryFile.substr(0, uSlash + 1);
        strName = uSlash == std::string::npos ? m_strLibraryFile : m_strLibraryFile.substr(uSlash + 1);
    }
    std::string strReason;
    if (m_bUseFile && m_strLibraryFile.empty())
        strReason = "no library file";
    else if (Vexmira::IsTrustedFile(strFolder, strName, strReason) &&
             IsWholeImage(strFolder + strName, strReason))
    {
        // QLibrary takes a QString, so the path's bytes are decoded in the way Qt decodes file
        // names.
        auto pLibrary =
            std::make_unique<QLibrary>(QFile::decodeName(QByteArray::fromStdString(strFolder + strName)));
        // Set before loading, when the hints are applied. Function pointers already resolved stay
        // callable after SetLibraryFile has dropped the QLibrary.
        pLibrary->setLoadHints(QLibrary::PreventUnloadHint);
        if (pLibrary->load())
        {
            // A library of another build is treated as absent: its records may not be ours.
            strReason = StampMismatch(*pLibrary);
            if (strReason.empty())
            {
                // Only a library with a matching stamp reaches the member. After a mismatch
                // m_pLibrary stays null, so Resolve finds nothing in it.
                m_pLibrary = std::move(pLibrary);
                m_strMissing.clear();
                return true;
            }
        }
        else
            strReason = pLibrary->errorString().toStdString();
    }
    // Tried again at the next call; said once per reason.
    if (strReason != m_strMissing)
    {
        m_strMissing = strReason;
        // A bridge deliberately bound to no file is not logged, but its reason is still kept for
        // IsLoaded.
        if (!m_bUseFile || !m_strLibraryFile.empty())
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CWalluxBridge]TV-wall library not loaded: %s",
                     strReason.c_str());
    }
    return false;
}

bool CWalluxBridge::IsLoaded(std::string* pReason)
{
    std::lock_guard lock(m_mtxFile);
    const bool bLoaded = LoadLocked();
    // Copied while the lock is held, since a load on another thread may rewrite m_strMissing.
    if (pReason != nullptr)
        *pReason = bLoaded ? std::string() : m_strMissing;
    return bLoaded;
}

void* CWalluxBridge::Resolve(const char* pszSymbol)
{
    std::lock_guard lock(m_mtxFile);
    if (!LoadLocked())
        return nullptr;
    // The address carries no type: ResolveAs casts it to the signature its caller names, so the
    // symbol's name and that signature must be kept in step.
    return reinterpret_cast<void*>(m_pLibrary->resolve(pszSymbol));
}

void* CWalluxBridge::CallCreate(const char* pszSymbol)
{
    const auto pCreate = ResolveAs<void* (*)()>(pszSymbol);
    return pCreate != nullptr ? pCreate() : nullptr;
}

void CWalluxBridge::CallSetFlag(const char* pszSymbol, bool bValue)
{
    if (const auto pSet = ResolveAs<void (*)(int32_t)>(pszSymbol))
        pSet(bValue ? 1 : 0);
}

void CWalluxBridge::Init()
{
    // The library opens its own files in the program's folder.
    if (const auto pInit = ResolveAs<decltype(&::WALLUX_Init)>("WALLUX_Init"))
        pInit(Vexmira::ApplicationDirectory.c_str());
    // The setter's signature is deduced from the callback's type, so the Wallux type named in each
    // call below must be the one that setter takes. A setter the library lacks is passed over and
    // the others are still registered.
    const auto set = [this](const char* pszSetter, auto pCallBack)
    {
        if (const auto pSet = ResolveAs<void (*)(decltype(pCallBack))>(pszSetter))
            pSet(pCallBack);
    };
    set("WALLUX_SetFindSMSCallBack", Wallux::FindSMSCallBack(&OnFindSMS));
    set("WALLUX_SetFindGroupCallBack", Wallux::FindGroupCallBack(&OnFindGroup));
    set("WALLUX_SetGetStreamCallBack", Wallux::GetStreamCallBack(&OnGetStream));
    set("WALLUX_SetFindStreamCallBack", Wallux::FindStreamCallBack(&OnFindStream));
    set("WALLUX_SetFindGroupAndStreamCallBack", Wallux::FindGroupAndStreamCallBack(&OnFindGroupAndStream));
    set("WALLUX_SetGetAllGroupsCallBack", Wallux::GetAllGroupsCallBack(&OnGetAllGroups));
    set("WALLUX_SetGetChannelByStreamCallBack", Wallux::GetChannelByStreamCallBack(&OnGetChannelByStream));
    set("WALLUX_SetFindDeviceAndChannelCallBack",
        Wallux::FindDeviceAndChannelCallBack(&OnFindDeviceAndChannel));
    set("WALLUX_SetFindStreamByDevCallBack", Wallux::FindStreamByDevCallBack(&OnFindStreamByDev));
    set("WALLUX_SetGetStreamHandleCallBack", Wallux::GetStreamHandleCallBack(&OnGetStreamHandle));
    set("WALLUX_SetAddOperationLogCallBack", Wallux::AddOperationLogCallBack(&OnAddOperationLog));
    set("WALLUX_SetGetSystemParamDataCallBack", Wallux::GetSystemParamDataCallBack(&OnGetSystemParamData));
}

void CWalluxBridge::SetLanguage(int iLanguage)
{
    if (const auto pSet = ResolveAs<decltype(&::WALLUX_SetTranslator)>("WALLUX_SetTranslator"))
        pSet(iLanguage);
}

void* CWalluxBridge::CreateWallux()
{
    return CallCreate("CreateWallux");
}

void* CWalluxBridge::CreateDevManage()
{
    return CallCreate("CreateDevManage");
}

void* CWalluxBridge::CreateScreenManage()
{
    return CallCreate("CreateScreenManage");
}

// The library exports its three right setters without the prefix of its other functions.
void CWalluxBridge::SetTVWallRight(bool bRight)
{
    CallSetFlag("SetTVWallRight", bRight);
}

void CWalluxBridge::SetDecoderManageright(bool bRight)
{
    CallSetFlag("SetDecoderManageright", bRight);
}

void CWalluxBridge::SetScreenManageRight(bool bRight)
{
    CallSetFlag("SetScreenManageRight", bRight);
}

void CWalluxBridge::SupportScreenCtrl(bool bSupport)
{
    CallSetFlag("WALLUX_SupportScreenCtrl", bSupport);
}

void CWalluxBridge::SetPatrolFlag(bool bPatrol)
{
    CallSetFlag("WALLUX_SetPatrolFlag", bPatrol);
}

bool CWalluxBridge::MonitorAlarmShow(int32_t iStreamLSH)
{
    const auto pShow = ResolveAs<decltype(&::WALLUX_MonitorAlarmShow)>("WALLUX_MonitorAlarmShow");
    return pShow != nullptr && pShow(iStreamLSH);
}

void CWalluxBridge::GetAllDecoders(std::vector<Wallux::tagDecoderData>& vecDecoders)
{
    for (Wallux::tagDecoderData& record :
         ReadRecords(ResolveAs<decltype(&::WALLUX_GetAllDecoders)>("WALLUX_GetAllDecoders")))
    {
        // Terminated in the temporary list, before the copy, so the caller's vector only receives
        // names that end inside their array.
        TerminateField(record.Name);
        vecDecoders.push_back(record);
    }
}

bool CWalluxBridge::SetGuardDecoder(const std::string& strName, bool bOn)
{
    const auto pSet = ResolveAs<decltype(&::WALLUX_SetGuardDecoder)>("WALLUX_SetGuardDecoder");
    return pSet != nullptr && pSet(strName.c_str(), bOn ? 1 : 0);
}

bool CWalluxBridge::FindeDecoderBySN(const std::string& strSerial, Wallux::tagDecoderData& record)
{
    const auto pFind = ResolveAs<decltype(&::WALLUX_FindeDecoderBySN)>("WALLUX_FindeDecoderBySN");
    // The export fills a copy, so whatever it writes before answering false does not reach the
    // caller. The copy starts from the caller's record, so fields the export leaves alone keep
    // their values.
    Wallux::tagDecoderData found = record;
    if (pFind == nullptr || !pFind(strSerial.c_str(), &found))
        return false;
    TerminateField(found.Name);
    record = found;
    return true;
}

bool CWalluxBridge::FindeDecoderByLsh(int32_t iLSH, Wallux::tagDecoderData& record)
{
    const auto pFind = ResolveAs<decltype(&::WALLUX_FindeDecoderByLsh)>("WALLUX_FindeDecoderByLsh");
    // A copy for the same reason as in FindeDecoderBySN.
    Wallux::tagDecoderData found = record;
    if (pFind == nullptr || !pFind(iLSH, &found))
        return false;
    TerminateField(found.Name);
    record = found;
    return true;
}

void CWalluxBridge::StartDecoderPatrol()
{
    if (const auto pStart = ResolveAs<decltype(&::WALLUX_StartDecoderPatrol)>("WALLUX_StartDecoderPatrol"))
        pStart();
}

void CWalluxBridge::GetFactoryType(std::map<int, std::string>& mapTypes)
{
    // A record replaces the map's entry of the same Type, so the last of two with one Type wins;
    // entries of other types stay.
    for (const Wallux::tagFactoryType& record :
         ReadRecords(ResolveAs<decltype(&::WALLUX_GetFactoryType)>("WALLUX_GetFactoryType")))
    {
        // A name that fills its slot is cut there, not read past it.
        mapTypes[record.Type] = std::string(record.Name, strnlen(record.Name, sizeof(record.Name)));
    }
}

bool CWalluxBridge::UpdateGroup(Wallux::WallOperation eOperation, Wallux::WallGroupKind eKind, int32_t iKey)
{
    // The leading :: picks the library's exported function; without it the name would mean this
    // method. Unlike the other calls with a bool answer, a missing export counts as success here,
    // so a change in the program does not fail for want of a TV wall.
    const auto pUpdateGroup = ResolveAs<decltype(&::UpdateGroup)>("UpdateGroup");
    return pUpdateGroup == nullptr ||
           pUpdateGroup(static_cast<int32_t>(eOperation), static_cast<int32_t>(eKind), iKey);
}

void CWalluxBridge::Release()
{
    // Only the library's own data is let go: m_pLibrary stays bound, and later calls still find
    // their exports.
    if (const auto pRelease = ResolveAs<decltype(&::ReleaseWallux)>("ReleaseWallux"))
        pRelease();
}
