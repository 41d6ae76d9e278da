#pragma once

#include <cstdint>
#include <string>

namespace Vexmira
{
template <typename T> class CSingleton;
}

// The program's side of the TV-wall library. The library is bound by file name: every call resolves
// its export anew, and a missing library or export leaves the program working without a TV wall.
// Reached through Vexmira::CSingleton<CWalluxBridge>::GetInstance().
class CWalluxBridge
{
    friend class Vexmira::CSingleton<CWalluxBridge>;

public:
    // Binds the library at the given path instead of the one beside the executable.
    explicit CWalluxBridge(std::string strLibraryFile);
    ~CWalluxBridge();
    CWalluxBridge(const CWalluxBridge&) = delete;
    CWalluxBridge& operator=(const CWalluxBridge&) = delete;

    // Tells the library that a camera group (kind 3) or a camera (kind 4), named by its key, was
    // added (1), modified (2) or removed (3). The library's answer; true when it cannot be reached.
    bool UpdateGroup(int32_t iOperation, int32_t iKind, int32_t iKey);
    // Lets the library free what it holds, at module shut-down.
    void Release();

private:
    // The library "Wallux" beside the executable.
    CWalluxBridge();

    // Null when the library or the export is missing.
    void* Resolve(const char* pszSymbol) const;

    std::string m_strLibraryFile;
};
