#pragma once

#include "Public/CNoncopyable.h"

#include <wallux/WalluxApi.h>

#include <shared_mutex>
#include <string>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// The library's decoders, as their records in the order of the table. The list is guarded by a
// reader-writer lock: the host's alarm, log-search and login threads read it while the GUI thread
// loads, changes and clears it. Reached through Vexmira::CSingleton<CDecoderMgr>::GetInstance().
class CDecoderMgr : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CDecoderMgr>;

public:
    // Replaces the list with the table's rows; throws CError kind 3 on a database failure.
    void Load();
    void Clear();
    std::vector<tagDecoderData> GetAllDecoders() const;
    bool FindDecoderBySN(const std::string& strSerial, tagDecoderData& out) const;
    bool FindDecoderByLsh(int32_t iLSH, tagDecoderData& out) const;
    bool FindDecoderByName(const std::string& strName, tagDecoderData& out) const;
    // Stores the guard state of the named decoder in its record and row; false when none has the name.
    bool SetGuard(const std::string& strName, bool bOn);
    // Stores a new decoder's row and keeps its record; its key, -1 when it was not stored.
    int32_t AddDecoder(const tagDecoderData& decoder);
    // Rewrites the record and row of the decoder with the record's key; false when there is none.
    bool ModifyDecoder(const tagDecoderData& decoder);
    // Removes the decoder's rows (a screen server's row instead when the record stands for one).
    bool RemoveDecoder(int32_t iLSH);

private:
    CDecoderMgr() = default;

    mutable std::shared_mutex m_mtxList;
    std::vector<tagDecoderData> m_vecDecoders;
};

} // namespace Wallux
