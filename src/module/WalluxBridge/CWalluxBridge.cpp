#include "CWalluxBridge.h"

#include "Public/Utilities/Utilities.h"

#include <QByteArray>
#include <QFile>
#include <QLibrary>

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

using UpdateGroupFunc = bool (*)(int32_t, int32_t, int32_t);
using ReleaseWalluxFunc = void (*)();
using InitFunc = bool (*)(const char*);
using SetIntFunc = void (*)(int);
using SetBoolFunc = void (*)(bool);
using CreateFunc = void* (*)();
// Fills up to the capacity, returns how many records the library holds.
using GetAllDecodersFunc = int (*)(Wallux::tagDecoderData*, int);
using SetGuardDecoderFunc = bool (*)(const char*, bool);
using StartPatrolFunc = void (*)();
using FindDecoderBySNFunc = bool (*)(const char*, Wallux::tagDecoderData*);
using FindDecoderByLshFunc = bool (*)(int32_t, Wallux::tagDecoderData*);
// Like GetAllDecodersFunc.
using GetFactoryTypeFunc = int (*)(Wallux::tagFactoryType*, int);

// The records of a list export, copied into our storage: asked for the count first, then filled; a
// list that grew meanwhile is cut at what was asked for. Empty without the export.
template <typename Record> std::vector<Record> ReadRecords(int (*pGet)(Record*, int))
{
    if (pGet == nullptr)
    {
        return {};
    }
    const int iCount = pGet(nullptr, 0);
    if (iCount <= 0)
    {
        return {};
    }
    std::vector<Record> vecRead(static_cast<size_t>(iCount));
    vecRead.resize(static_cast<size_t>(std::clamp(pGet(vecRead.data(), iCount), 0, iCount)));
    return vecRead;
}

std::string LibraryBesideExecutable()
{
    // Without a known folder nothing is loaded: a bare name would be searched along the system's
    // library path.
    const std::string& strDir = Vexmira::GetExeDir();
    return strDir.empty() ? std::string() : strDir + "Wallux";
}

} // namespace

CWalluxBridge::CWalluxBridge() : m_strLibraryFile(LibraryBesideExecutable()) {}

CWalluxBridge::CWalluxBridge(std::string strLibraryFile) : m_strLibraryFile(std::move(strLibraryFile)) {}

CWalluxBridge::~CWalluxBridge() = default;

void CWalluxBridge::SetLibraryFile(const std::string& strLibraryFile)
{
    std::lock_guard lock(m_mtxFile);
    m_strLibraryFile = strLibraryFile;
}

void* CWalluxBridge::Resolve(const char* pszSymbol) const
{
    std::string strFile;
    {
        std::lock_guard lock(m_mtxFile);
        strFile = m_strLibraryFile;
    }
    if (strFile.empty())
    {
        return nullptr;
    }
    return reinterpret_cast<void*>(
        QLibrary::resolve(QFile::decodeName(QByteArray::fromStdString(strFile)), pszSymbol));
}

void* CWalluxBridge::CallCreate(const char* pszSymbol)
{
    const auto pCreate = reinterpret_cast<CreateFunc>(Resolve(pszSymbol));
    return pCreate != nullptr ? pCreate() : nullptr;
}

void CWalluxBridge::CallSetBool(const char* pszSymbol, bool bValue)
{
    if (const auto pSet = reinterpret_cast<SetBoolFunc>(Resolve(pszSymbol)))
    {
        pSet(bValue);
    }
}

void CWalluxBridge::Init(const std::string& /*strContext*/)
{
    // The library opens its own resource database beside the program.
    if (const auto pInit = reinterpret_cast<InitFunc>(Resolve("WALLUX_Init")))
    {
        pInit(Vexmira::GetExeDir().c_str());
    }
}

void CWalluxBridge::SetLanguage(int iLanguage)
{
    if (const auto pSet = reinterpret_cast<SetIntFunc>(Resolve("WALLUX_SetTranslator")))
    {
        pSet(iLanguage);
    }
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
    CallSetBool("SetTVWallRight", bRight);
}

void CWalluxBridge::SetDecoderManageright(bool bRight)
{
    CallSetBool("SetDecoderManageright", bRight);
}

void CWalluxBridge::SetScreenManageRight(bool bRight)
{
    CallSetBool("SetScreenManageRight", bRight);
}

void CWalluxBridge::SupportScreenCtrl(bool bSupport)
{
    CallSetBool("WALLUX_SupportScreenCtrl", bSupport);
}

void CWalluxBridge::GetAllDecoders(std::vector<Wallux::tagDecoderData>& vecDecoders)
{
    for (Wallux::tagDecoderData& record :
         ReadRecords(reinterpret_cast<GetAllDecodersFunc>(Resolve("WALLUX_GetAllDecoders"))))
    {
        record.Name[sizeof(record.Name) - 1] = '\0';
        vecDecoders.push_back(record);
    }
}

bool CWalluxBridge::SetGuardDecoder(const std::string& strName, bool bOn)
{
    const auto pSet = reinterpret_cast<SetGuardDecoderFunc>(Resolve("WALLUX_SetGuardDecoder"));
    return pSet != nullptr && pSet(strName.c_str(), bOn);
}

bool CWalluxBridge::FindeDecoderBySN(const std::string& strSerial, Wallux::tagDecoderData& record)
{
    const auto pFind = reinterpret_cast<FindDecoderBySNFunc>(Resolve("WALLUX_FindeDecoderBySN"));
    Wallux::tagDecoderData found = record;
    if (pFind == nullptr || !pFind(strSerial.c_str(), &found))
        return false;
    found.Name[sizeof(found.Name) - 1] = '\0';
    record = found;
    return true;
}

bool CWalluxBridge::FindeDecoderByLsh(int32_t iLSH, Wallux::tagDecoderData& record)
{
    const auto pFind = reinterpret_cast<FindDecoderByLshFunc>(Resolve("WALLUX_FindeDecoderByLsh"));
    Wallux::tagDecoderData found = record;
    if (pFind == nullptr || !pFind(iLSH, &found))
        return false;
    found.Name[sizeof(found.Name) - 1] = '\0';
    record = found;
    return true;
}

void CWalluxBridge::StartDecoderPatrol()
{
    if (const auto pStart = reinterpret_cast<StartPatrolFunc>(Resolve("WALLUX_StartDecoderPatrol")))
    {
        pStart();
    }
}

void CWalluxBridge::GetFactoryType(std::map<int, std::string>& mapTypes)
{
    for (const Wallux::tagFactoryType& record :
         ReadRecords(reinterpret_cast<GetFactoryTypeFunc>(Resolve("WALLUX_GetFactoryType"))))
    {
        // A name that fills its slot is cut there, not read past it.
        mapTypes[record.Type] = std::string(record.Name, strnlen(record.Name, sizeof(record.Name)));
    }
}

bool CWalluxBridge::UpdateGroup(int32_t iOperation, int32_t iKind, int32_t iKey)
{
    const auto pUpdateGroup = reinterpret_cast<UpdateGroupFunc>(Resolve("UpdateGroup"));
    if (pUpdateGroup == nullptr)
    {
        return true;
    }
    return pUpdateGroup(iOperation, iKind, iKey);
}

void CWalluxBridge::Release()
{
    const auto pReleaseWallux = reinterpret_cast<ReleaseWalluxFunc>(Resolve("ReleaseWallux"));
    if (pReleaseWallux != nullptr)
    {
        pReleaseWallux();
    }
}
