/*
 * Maps keys to guarded pointers under one mutex, so a destroyed model reads back as null.
 */
#include "CWallModelMgr.h"

namespace Wallux
{

bool CWallModelMgr::RegisterModel(int iKey, QObject* pModel)
{
    std::lock_guard lock(m_mutex);
    auto& slot = m_mapModels[iKey];
    // A slot whose model was destroyed counts as free.
    if (!slot.isNull())
        return false;
    slot = pModel;
    return pModel != nullptr;
}

void CWallModelMgr::UnregisterModel(int iKey)
{
    std::lock_guard lock(m_mutex);
    m_mapModels.erase(iKey);
}

QObject* CWallModelMgr::GetModel(int iKey) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_mapModels.find(iKey);
    return it == m_mapModels.end() ? nullptr : it->second.data();
}

} // namespace Wallux
