#pragma once

#include "CDecoder.h"
#include "InfoMgr/CHandle.h"
#include "InfoMgr/CHandleOwner.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

#include <cstdint>
#include <shared_mutex>
#include <vector>

namespace Vexmira
{

// Owns every decoder of the program's own model. The login workers walk the list by index and the
// GUI and alarm threads copy it: readers hold the lock shared only while copying handles, and no
// decoder's own mutex is taken while the lock is held.
class CDecoderMgr : public CSingleton<CDecoderMgr>, private CNoncopyable, public CThreadErrorCode<CDecoderMgr>
{
    friend class CSingleton<CDecoderMgr>;

public:
    // One decoder per TInfo_Decoder row, in table order; appends to the list.
    void Init();
    // Empties every handle and destroys every decoder (each is logged out as it goes).
    void Clear();

    CHandle<CDecoder> GetDecoderAt(int32_t index) const;
    void GetAllDecoders(std::vector<CHandle<CDecoder>>& out) const;
    int32_t GetDecoderCount() const;
    // Removes a decoder of this manager with its row and the rows that name only it; a handle the
    // manager does not hold changes nothing. Needs the signed-in user's decoder-management right:
    // without it nothing changes and this thread's last error says why.
    void DeleteDecoder(const CHandle<CDecoder>& decoder);

private:
    CDecoderMgr() = default;
    ~CDecoderMgr();

    void Destroy(CHandle<CDecoder>& decoder);
    static void DeleteRows(int32_t lsh);

    CHandleOwner<CDecoder> m_decoderOwner;
    std::vector<CHandle<CDecoder>> m_vecDecoders;
    mutable std::shared_mutex m_lock;
};

} // namespace Vexmira
