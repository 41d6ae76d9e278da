#pragma once

#include "CHandle.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>

namespace Vexmira
{

class CStream;

// Counts, per camera stream and per using module, how often the stream is held open, indexed by the
// stream's group and device, so that management pages can refuse to delete what is in use. Empty at
// every start. Reached through CSingleton<CStreamRefMgr>::GetInstance().
class CStreamRefMgr : public CSingleton<CStreamRefMgr>, private CNoncopyable
{
    friend class CSingleton<CStreamRefMgr>;

public:
    enum
    {
        MODULE_PREVIEW = 0,
        MODULE_EVENT_SEARCH = 1,
        MODULE_OTHER = 2,
    };

    // False when the handle is empty or its stream is gone.
    bool AddRef(const CHandle<CStream>& hStream, int32_t iModule);
    void Release(int32_t iStreamLSH, int32_t iModule);

    bool IsStreamReferenced(int32_t iStreamLSH) const;
    bool IsGroupReferenced(int32_t iGroupLSH) const;
    bool IsDeviceReferenced(int32_t iDeviceLSH) const;
    // Forgets every reference taken under the group.
    void ForgetGroup(int32_t iGroupLSH);
    // Forgets every reference: the module reset of the tests.
    void Reset();

    // One line per entry: "Stream LSH: <lsh>, <module>, reference: <count>\n".
    std::string Dump() const;
    static std::string ModuleName(int32_t iModule);

private:
    struct CEntry
    {
        int32_t m_iStreamLSH;
        int32_t m_iModule;
        int32_t m_iCount;
    };
    using EntryIndex = std::map<int32_t, std::list<CEntry*>>;

    CStreamRefMgr() = default;
    ~CStreamRefMgr() = default;

    static void Unindex(EntryIndex& mapIndex, CEntry* pEntry);

    std::list<CEntry> m_lstEntries;
    EntryIndex m_mapByGroup;
    EntryIndex m_mapByDevice;
    mutable KOLT_Mutex m_mutex;
};

// References of the pages that are neither live view nor event search.
bool AddOtherStreamRef(const CHandle<CStream>& hStream);
void ReleaseOtherStreamRef(int32_t iStreamLSH);

} // namespace Vexmira
