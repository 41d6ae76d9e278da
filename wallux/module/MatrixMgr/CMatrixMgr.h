#pragma once

#include "CMatrixDev.h"

#include "InfoMgr/CHandleOwner.h"
#include "Public/CErrorCode.h"
#include "Public/CNoncopyable.h"

#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// The wall's matrices, in load and insertion order; it owns them and hands out handles. Reached through
// Vexmira::CSingleton<CMatrixMgr>. It logs none in: the wall page does, on workers.
class CMatrixMgr : public Vexmira::CNoncopyable, public Vexmira::CBaseErrorCode
{
    friend class Vexmira::CSingleton<CMatrixMgr>;

public:
    enum : uint32_t
    {
        ERR_INVALID_INPUT = 0x10104,
        ERR_DUPLICATE = 0x10105,
        ERR_INDEX = 0x10108,
    };

    bool Load();
    void ReleaseAll();
    // Neither logs the matrix in nor makes its resource object: the caller does both.
    void AddMatrix(const tagMatrixData& rec, CHandle<CMatrixDev>& out);
    bool AddMatrix(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                   const std::string& strUser, const std::string& strPassword,
                   const std::string& strIdentifier, CHandle<CMatrixDev>& out);
    bool RemoveMatrixAt(int32_t iIndex);
    bool RemoveMatrixByKey(int32_t iKey);
    bool RemoveMatrix(const CHandle<CMatrixDev>& hMatrix);
    bool FindMatrix(int32_t iKey, CHandle<CMatrixDev>& out) const;
    CHandle<CMatrixDev> GetMatrixAt(int32_t iIndex) const;
    int32_t IndexOf(const CHandle<CMatrixDev>& hMatrix) const;
    bool IsValidIndex(int32_t iIndex) const;
    int32_t GetCount() const;
    void GetAllMatrices(std::vector<CHandle<CMatrixDev>>& out) const;
    bool ModifyMatrix(const tagMatrixData&) { return false; }
    bool IsLoaded() const;

private:
    CMatrixMgr() = default;
    ~CMatrixMgr();
    // Event 3, then the handle is emptied and the matrix deleted; outside the list's lock, so observers
    // may look matrices up.
    void Drop(CHandle<CMatrixDev> hMatrix, bool bRemovedEvent);

    mutable std::shared_mutex m_mutex;
    bool m_bLoaded = false;
    Vexmira::CHandleOwner<CMatrixDev> m_owner;
    std::vector<CHandle<CMatrixDev>> m_vecMatrices;
};

} // namespace Wallux
