#pragma once

#include "CDecoder.h"

#include "InfoMgr/CHandleOwner.h"
#include "Public/CNoncopyable.h"
#include <wallux/WalluxApi.h>

#include <cstdint>
#include <functional>
#include <map>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// The library's owner of every decoder. Lookups answer handles, empty when nothing matches; a handle
// pins its decoder for the length of a call, so a decoder the GUI thread removes while the host's login
// or alarm thread uses it goes only when that call returns. The list is guarded by a reader-writer lock,
// held only while the list itself is read or changed: logins and arming run under each decoder's own
// lock. Lock order: the list's lock before a decoder's. Reached through
// Vexmira::CSingleton<CDecoderMgr>::GetInstance().
class CDecoderMgr : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CDecoderMgr>;

public:
    // Error kinds of a trial login.
    enum
    {
        CHECK_OK = 0,
        CHECK_NO_LOGIN = 1,
        CHECK_NOT_DECODER = 2,
    };

    // One decoder per row of the table, in row order; throws CError kind 3 on a database failure.
    void Load();
    // Destroys every decoder (each logs out); the list ends empty.
    void Clear();

    int32_t GetDecoderCount() const;
    CHandle<CDecoder> GetDecoderAt(int32_t iIndex) const;
    void GetAllDecoders(std::vector<CHandle<CDecoder>>& out) const;
    void GetStandaloneDecoders(std::vector<CHandle<CDecoder>>& out) const;
    // Copies of every record, in list order, for the host.
    std::vector<tagDecoderData> GetAllDecoderRecords() const;

    CHandle<CDecoder> FindDecoderByLsh(int32_t iLSH) const;
    CHandle<CDecoder> FindDecoderByName(const std::string& strName) const;
    CHandle<CDecoder> FindDecoderBySN(const std::string& strSerial) const;
    CHandle<CDecoder> FindDecoderByUserID(int32_t iUserID) const;
    CHandle<CDecoder> FindDecoderByAddress(const std::string& strAddress, uint16_t usPort) const;
    bool FindDecoderBySlot(int32_t iMatrixLSH, int32_t iSlot, CHandle<CDecoder>& out) const;

    int32_t IndexOf(const CHandle<CDecoder>& hDecoder) const;
    // Whether a decoder other than the one with that key satisfies the test; no list lock (the list
    // changes on the GUI thread only, which is where the modify operations call this).
    bool ExistsOther(const std::function<bool(const tagDecoderData&)>& test, int32_t iOwnLSH) const;

    bool MakeAddressInfo(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                         const std::string& strUser, const std::string& strPassword, tagDecoderData& rec,
                         int32_t iScreenServer);
    bool MakeHostNameInfo(const std::string& strName, const std::string& strHost, uint16_t usPort,
                          const std::string& strUser, const std::string& strPassword, tagDecoderData& rec,
                          int32_t iScreenServer);
    bool MakeIPServerInfo(const std::string& strName, uint16_t usServerPort, const std::string& strUser,
                          const std::string& strPassword, const std::string& strServer,
                          const std::string& strSerial, const std::string& strIdentity, tagDecoderData& rec);
    // Logs in with the record's data and out again: true for a decoder, whose serial number goes into the
    // record.
    bool CheckDecoderLegal(tagDecoderData& rec, int32_t& iErrorKind) const;
    bool CreateDecoderRows(tagDecoderData& rec);
    CHandle<CDecoder> AddDecoder(tagDecoderData& rec, bool bSave);
    bool DeleteDecoderRows(int32_t iLSH);

    void RemoveDecoder(const CHandle<CDecoder>& hDecoder, bool bDeleteRow);
    void RemoveDecoderAt(int32_t iIndex, bool bDeleteRow);
    bool RemoveOutput(const CHandle<CDecoder>& hDecoder, int32_t iOutputIndex);
    // The window regions of an output: region 255 stores the 16 regions 0 to 15 at once. Throws CError
    // kind 3 when the rows cannot be stored (none of them is).
    void AddOutputRegions(int32_t iOutputLSH, int32_t iRegionNo, const std::string& strRegionIndex,
                          int32_t iUsage);
    void GetOutputRegions(std::vector<tagDecoderOutputRegion>& out, int32_t iOutputLSH) const;

    // The decoder management page's changes. Each asks for the user's decoder-management right first
    // and an add also for room below the limit; a refusal sends and stores nothing.
    enum
    {
        MANAGE_OK = 0,
        MANAGE_NO_RIGHT = 1,
        MANAGE_FULL = 2,
    };
    static constexpr int32_t MAX_MANAGED_DECODERS = 64;
    int32_t CanManageDecoders() const;
    int32_t CanAddManagedDecoder() const;
    CHandle<CDecoder> AddManagedDecoder(tagDecoderData& rec, int32_t& iRefusal);
    // The record's login data by its LoginType (the serial number and device ID for the IP server).
    bool ModifyManagedDecoder(const CHandle<CDecoder>& hDecoder, const tagDecoderData& rec);
    bool RemoveManagedDecoder(const CHandle<CDecoder>& hDecoder);
    // The login id for the decoder's remote configuration, logged in when it was not; -1 when refused
    // or the login failed.
    int32_t LoginForConfiguration(const CHandle<CDecoder>& hDecoder);

    // One pass: logs in every decoder that is not, and arms those whose guard state asks for it.
    void Patrol(bool bRun);
    // The IP-camera protocols the decoders speak, by number; false at the first logged-in decoder that
    // does not say (the decoders after it are not asked).
    bool GetFactoryType(std::map<int32_t, std::string>& types) const;

private:
    CDecoderMgr() = default;
    ~CDecoderMgr();

    template <typename Match> CHandle<CDecoder> FindFirst(Match&& match) const;
    bool FillLoginInfo(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                       const std::string& strUser, const std::string& strPassword, tagDecoderData& rec,
                       int32_t iLoginType, int32_t iScreenServer);

    Vexmira::CHandleOwner<CDecoder> m_decoderOwner;
    std::vector<CHandle<CDecoder>> m_vecDecoders;
    mutable std::shared_mutex m_mtxList;
};

} // namespace Wallux
