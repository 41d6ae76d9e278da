#pragma once

#include "PreviewEx/Private/CRealStream.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <kolt/Kolt.h>

#include <vector>

namespace Vexmira
{

// Registry of the open live streams: one source per distinct parameter record, counted by its
// users. Reached through CSingleton<CRealStreamMgr>::GetInstance().
class CRealStreamMgr : private CNoncopyable
{
    friend class CSingleton<CRealStreamMgr>;

public:
    // The shared source for the record, created when needed; the caller holds one use of it.
    CRealStream* GetRealStream(const tagRealStreamParam& param);
    // Gives one use back; the last one deletes the source and clears the caller's pointer.
    bool ReleaseRealStream(CRealStream** stream);
    // Whether an open source goes through the stream-media server with that LSH.
    bool IsSMSInUse(int smsLSH);
    // How many users hold the source of the record; 0 when none is open.
    int GetUseCount(const tagRealStreamParam& param);

private:
    CRealStreamMgr() = default;
    ~CRealStreamMgr();

    // Parallel: index i is one source, its record and its number of users (at least 1).
    std::vector<tagRealStreamParam> m_vecKeys;
    std::vector<CRealStream*> m_vecStreams;
    std::vector<int> m_vecCounts;
    KOLT_Mutex m_mutex;
};

} // namespace Vexmira
