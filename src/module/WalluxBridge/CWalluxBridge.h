#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{
// The library's decoder record as its exports copy it out: 928 bytes, the library's own layout.
struct tagDecoderData
{
    int32_t LSH = -1;
    char Name[65] = {};
    char Address[65] = {};
    char UserName[65] = {};
    char UserPwd[65] = {};
    uint16_t Port = 8000;
    uint16_t ServerPort = 0;
    char Identifier[257] = {};
    char Reserved[257] = {};
    char IPServerAddr[65] = {};
    int32_t LoginType = 0;
    int32_t BNCOutputNum = 0;
    int32_t VGAOutputNum = 0;
    int32_t HDMIOutputNum = 0;
    int32_t DVIOutputNum = 0;
    int32_t Layouts[4] = {1, 9, 25, 29};
    int32_t DecodingResolution = 1;
    int32_t LoginID = -1;
    int32_t PatrolID = -1;
    // Not zero while the decoder is armed.
    int32_t GuardFlag = 0;
    uint8_t Spare[16] = {};
    int32_t Tail[3] = {1, 0, 1};
};
static_assert(sizeof(tagDecoderData) == 928);
static_assert(offsetof(tagDecoderData, Port) == 264);
static_assert(offsetof(tagDecoderData, Identifier) == 268);
static_assert(offsetof(tagDecoderData, IPServerAddr) == 782);
static_assert(offsetof(tagDecoderData, LoginType) == 848);
static_assert(offsetof(tagDecoderData, GuardFlag) == 896);

// One maker (protocol) of IP cameras the device SDK speaks, as the library copies it out.
struct tagFactoryType
{
    int32_t Type = 0;
    char Name[64] = {};
};
} // namespace Wallux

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
    // Starts the library on its resource database. The host callbacks come with the TV-wall pages.
    void Init(const std::string& strContext);
    // The language number 0-23; the library picks its own translations.
    void SetLanguage(int iLanguage);
    // The library's pages (TV wall, decoder management, screen management); null without the library.
    void* CreateWallux();
    void* CreateDevManage();
    void* CreateScreenManage();
    void SetTVWallRight(bool bRight);
    void SetDecoderManageright(bool bRight);
    void SetScreenManageRight(bool bRight);
    void SupportScreenCtrl(bool bSupport);
    // Appends a copy of every decoder record of the library, in its order; nothing without the export.
    void GetAllDecoders(std::vector<Wallux::tagDecoderData>& vecDecoders);
    // Arms or disarms the decoder of that name in the library; false when none has the name or the
    // export is missing. Callers check right 304 first.
    bool SetGuardDecoder(const std::string& strName, bool bOn);
    // The library's decoder with that serial number, or that LSH, copied into the record; false, the
    // record untouched, when none matches or the library or export is missing.
    bool FindeDecoderBySN(const std::string& strSerial, Wallux::tagDecoderData& record);
    bool FindeDecoderByLsh(int32_t iLSH, Wallux::tagDecoderData& record);
    // Set when the bridge is made and never cleared: the login sweep starts a patrol while it is set.
    bool GetPatrolFlag() const { return m_bPatrol; }
    // One patrol pass of the library: it logs in its decoders that are not and arms the guarded ones.
    // Nothing without the export.
    void StartDecoderPatrol();
    // Maker number -> name of the IP-camera makers the SDK supports; left as it is without the export.
    void GetFactoryType(std::map<int, std::string>& mapTypes);

    // Binds another library file (tests); empty binds none.
    void SetLibraryFile(const std::string& strLibraryFile);

private:
    // The library "Wallux" beside the executable.
    CWalluxBridge();

    // Null when the library or the export is missing.
    void* Resolve(const char* pszSymbol) const;
    void* CallCreate(const char* pszSymbol);
    void CallSetBool(const char* pszSymbol, bool bValue);

    const bool m_bPatrol = true;
    mutable std::mutex m_mtxFile;
    std::string m_strLibraryFile;
};
