#include "CWalluxBridge.h"

#include "Public/Utilities/Utilities.h"

#include <QByteArray>
#include <QFile>
#include <QLibrary>

#include <utility>

namespace
{

using UpdateGroupFunc = bool (*)(int32_t, int32_t, int32_t);
using ReleaseWalluxFunc = void (*)();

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

void* CWalluxBridge::Resolve(const char* pszSymbol) const
{
    if (m_strLibraryFile.empty())
    {
        return nullptr;
    }
    return reinterpret_cast<void*>(
        QLibrary::resolve(QFile::decodeName(QByteArray::fromStdString(m_strLibraryFile)), pszSymbol));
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
