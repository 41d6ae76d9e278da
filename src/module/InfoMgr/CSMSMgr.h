#pragma once

#include "CHandle.h"
#include "CHandleOwner.h"
#include "CSMS.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vexmira
{

// Owns every stream-media server. The list is changed only on the GUI thread and during module
// start-up and shut-down, so it has no lock.
class CSMSMgr : public CThreadErrorCode<CSMSMgr>, private CNoncopyable
{
    friend class CSingleton<CSMSMgr>;

public:
    void Init();
    void Release();

    // Last errors of a refused AddSMS (module ERR_MODULE_RESOURCE, source ERR_SOURCE_SELF).
    static constexpr uint32_t ERR_SMS_INVALID_INPUT = 0x60101;
    static constexpr uint32_t ERR_SMS_NAME_TAKEN = 0x60103;
    static constexpr uint32_t ERR_SMS_ADDRESS_TAKEN = 0x60104;

    // Adding and deleting need the signed-in user's stream-media-server right (refused: nothing
    // changes, last error ERR_NO_USER_RIGHT). Empty handle when a text is empty or the name, or the
    // address with the port, is taken, with the reason as the last error.
    CHandle<CSMS> AddSMS(const std::string& name, const std::string& address, uint16_t port);
    void DeleteSMSAt(unsigned index);
    void DeleteSMS(const CHandle<CSMS>& server);

    void GetAllSMS(std::vector<CHandle<CSMS>>& out) const;
    CHandle<CSMS> GetSMSByLSH(int lsh) const;
    CHandle<CSMS> GetSMSByName(const std::string& name) const;
    // The port is not looked at.
    CHandle<CSMS> GetSMSByAddress(const std::string& address) const;
    int IndexOf(const CHandle<CSMS>& server) const;
    // Whether a server other than excludedKey satisfies the test.
    bool AnyOther(const std::function<bool(const tagSMSData&)>& test, int excludedKey) const;

    void FreeAll();

    // Called after every change of the list (a server added or deleted, the list read or freed), on
    // the thread that changed it. Returns the listener's id for RemoveListListener.
    int AddListListener(std::function<void()> fnListener);
    void RemoveListListener(int iId);

private:
    CSMSMgr() = default;
    ~CSMSMgr();

    CHandle<CSMS> Find(const std::function<bool(const tagSMSData&)>& test) const;
    // The server's row and its cameras' routes through it go together, or neither does.
    static bool DeleteRows(int32_t lsh);

    void ListChanged() const;

    CHandleOwner<CSMS> m_serverOwner;
    std::vector<CHandle<CSMS>> m_vecSMS;
    std::vector<std::pair<int, std::function<void()>>> m_vecListeners;
    int m_iNextListener = 0;
};

} // namespace Vexmira
