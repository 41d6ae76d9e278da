#pragma once

#include <wallux/WalluxApi.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QLibrary;

namespace Vexmira
{
template <typename T> class CSingleton;
}

// The program's side of the TV-wall library. The library is bound at run time from the program's folder
// only (libWallux.so, owned by the user or root and writable by nobody else): every call resolves its
// export anew, and a missing library or export leaves the program working without a TV wall.
// Reached through Vexmira::CSingleton<CWalluxBridge>::GetInstance().
class CWalluxBridge
{
    friend class Vexmira::CSingleton<CWalluxBridge>;

public:
    static constexpr const char* LibraryName = "libWallux.so";

    // Binds the library at the given path instead of the one in the program's folder (tests).
    explicit CWalluxBridge(const std::string& strLibraryFile);
    ~CWalluxBridge();
    CWalluxBridge(const CWalluxBridge&) = delete;
    CWalluxBridge& operator=(const CWalluxBridge&) = delete;

    // Tells the library that a camera group or a camera, named by its key, was added, modified or
    // removed. The library's answer; true when it cannot be reached.
    bool UpdateGroup(Wallux::WallOperation eOperation, Wallux::WallGroupKind eKind, int32_t iKey);
    // Lets the library free what it holds, at module shut-down.
    void Release();
    // At module start-up, after the managers: starts the library on the program's folder and registers
    // the twelve host callbacks in their fixed order.
    void Init();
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
    // Sends the camera to the wall window marked for alarms without waiting for the decoder: true when the
    // library accepted and sent it; false without the library.
    bool MonitorAlarmShow(int32_t iStreamLSH);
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
    // Passed on when the library has such an export; no library has one, so nothing changes.
    void SetPatrolFlag(bool bPatrol);
    // One patrol pass of the library: it logs in its decoders that are not and arms the guarded ones.
    // Nothing without the export.
    void StartDecoderPatrol();
    // Maker number -> name of the IP-camera makers the SDK supports; left as it is without the export.
    void GetFactoryType(std::map<int, std::string>& mapTypes);

    // Whether the library is loaded (loading it now if need be); without it, why not.
    bool IsLoaded(std::string* pReason = nullptr);
    // Binds another library file (tests); empty binds none.
    void SetLibraryFile(const std::string& strLibraryFile);

    // The program's answers to the library; they only read the resource model and never call the library.
    static bool OnFindSMS(int32_t iSMSLSH, Wallux::tagSMSData* pSMS) noexcept;
    static int32_t OnFindGroup(int32_t iGroupLSH, Wallux::tagGroupData* pGroup,
                               Wallux::tagStreamData* pStreams, int32_t iCapacity) noexcept;
    static bool OnGetStream(int32_t iGroupLSH, int32_t iPosition, Wallux::tagStreamData* pStream) noexcept;
    static bool OnFindStream(int32_t iGroupLSH, int32_t iStreamLSH, Wallux::tagStreamData* pStream) noexcept;
    static bool OnFindGroupAndStream(int32_t iStreamLSH, Wallux::tagGroupData* pGroup,
                                     Wallux::tagStreamData* pStream) noexcept;
    static int32_t OnGetAllGroups(Wallux::tagGroupData* pGroups, int32_t iCapacity) noexcept;
    static bool OnGetChannelByStream(int32_t iStreamLSH, Wallux::tagChannelData* pChannel) noexcept;
    // The camera's password goes only into the caller's record.
    static bool OnFindDeviceAndChannel(int32_t iChannelLSH, Wallux::tagDeviceData* pDevice,
                                       Wallux::tagChannelData* pChannel) noexcept;
    static bool OnFindStreamByDev(const char* pszAddress, uint16_t usPort, uint8_t byChannelNo,
                                  Wallux::tagStreamData* pStream) noexcept;
    static bool OnGetStreamHandle(int32_t iStreamLSH, void** ppStream) noexcept;
    // Written with the logged-in user's LSH, whatever the library passes; false while nobody is logged in.
    static bool OnAddOperationLog(int32_t iDeviceLSH, int32_t iGroupLSH, int32_t iStreamLSH,
                                  uint32_t uTimeLow, uint32_t uTimeHigh, int32_t iLogType,
                                  const char* pszContent, int32_t iUserLSH, bool bSnapshot,
                                  int32_t iSnapshotLSH, bool bClip, int32_t iClipLSH) noexcept;
    static bool OnGetSystemParamData(Wallux::SYSTEM_PARAM_DATA* pParam) noexcept;

private:
    // The library in the program's folder.
    CWalluxBridge();

    // Null when the library or the export is missing.
    void* Resolve(const char* pszSymbol);
    template <typename Fn> Fn ResolveAs(const char* pszSymbol)
    {
        return reinterpret_cast<Fn>(Resolve(pszSymbol));
    }
    void* CallCreate(const char* pszSymbol);
    void CallSetFlag(const char* pszSymbol, bool bValue);
    // Called with m_mtxFile held.
    bool LoadLocked();

    const bool m_bPatrol = true;
    std::mutex m_mtxFile;
    // Empty: the program's folder; otherwise the file of a test.
    std::string m_strLibraryFile;
    bool m_bUseFile = false;
    std::unique_ptr<QLibrary> m_pLibrary;
    // Why the last load failed; each reason is logged once.
    std::string m_strMissing;
};
