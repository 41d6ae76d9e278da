#pragma once

#include "CNVR.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CHandleOwner.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vexmira
{

class CChannel;

// Owns every NVR. The login thread walks the list while the GUI thread adds and removes NVRs: the
// list is only read and changed under its lock, and no NVR's own lock is taken while it is held.
class CNVRMgr : public CSingleton<CNVRMgr>, private CNoncopyable
{
    friend class CSingleton<CNVRMgr>;

public:
    void Init();
    void Release();

    // No more NVRs than this are registered.
    static constexpr int MAX_NVRS = 16;

    // Adding and removing need the signed-in user's NVR-management right: without it nothing changes
    // (an empty handle, or no removal). An addition beyond MAX_NVRS gives an empty handle too.
    CHandle<CNVR> AddNVRByAddress(const std::string& name, const std::string& address, uint16_t port,
                                  const std::string& userName, const std::string& userPwd);
    CHandle<CNVR> AddNVRByHostName(const std::string& name, const std::string& address, uint16_t port,
                                   const std::string& userName, const std::string& userPwd);
    CHandle<CNVR> AddNVRByIPServer(const std::string& name, uint16_t port, const std::string& userName,
                                   const std::string& userPwd, const std::string& ipServerAddr,
                                   const std::string& idForLoginIPServer);

    void RemoveNVR(unsigned index);
    void RemoveNVR(const CHandle<CNVR>& nvr);
    int32_t IndexOfNVR(const CHandle<CNVR>& nvr) const;

    int GetNVRCount() const;
    CHandle<CNVR> GetNVR(unsigned index) const;
    void GetNVRs(std::vector<CHandle<CNVR>>& out) const;
    CHandle<CNVR> GetNVRByLSH(int32_t lsh) const;
    CHandle<CNVR> GetNVRByName(const std::string& name) const;
    CHandle<CNVR> GetNVRByIdentifier(const std::string& identifier) const;
    CHandle<CNVR> GetNVRByAddress(const std::string& address, uint16_t port) const;
    CHandle<CNVR> GetNVRByUserID(int32_t userID) const;

    // One device channel of the program and whether the NVR records it.
    struct tagChannelLink
    {
        CHandle<CChannel> channel;
        bool link = false;
    };
    // Links each channel to the NVR or unlinks it from the NVR (a channel of another NVR stays), in one
    // batch of the database; with logText, then the NVR's operation-log entry 1202 (its IP channels were
    // sent). Needs the NVR-management right: without it nothing changes and false.
    bool LinkChannels(const CHandle<CNVR>& nvr, const std::vector<tagChannelLink>& links,
                      const std::string* logText = nullptr);

    // Whether the test holds for the row of an NVR whose LSH is not lshToSkip.
    bool FindOtherNVR(const std::function<bool(const tagNVRData&)>& test, int32_t lshToSkip) const;

private:
    CNVRMgr() = default;
    ~CNVRMgr();

    CHandle<CNVR> AddNVR(const std::string& name, const std::string& address, uint16_t port,
                         const std::string& userName, const std::string& userPwd, int32_t loginType);
    CHandle<CNVR> Append(const tagNVRData& row);
    std::vector<CHandle<CNVR>> CopyList() const;
    CHandle<CNVR> Find(const std::function<bool(const tagNVRData&)>& test) const;
    CHandle<CNVR> FindNVR(const std::function<bool(const CNVR&)>& test) const;
    // Rows that name only this NVR would otherwise outlive it.
    static void DeleteRows(int32_t lsh);

    CHandleOwner<CNVR> m_nvrOwner;
    std::vector<CHandle<CNVR>> m_vecNVRs;
    mutable KOLT_Mutex m_mutex;
    // Serialises additions and removals, so that a uniqueness check holds until the append.
    KOLT_Mutex m_changeMutex;
};

} // namespace Vexmira
