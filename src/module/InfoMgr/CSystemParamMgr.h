#pragma once

#include "Public/CNoncopyable.h"
#include "Public/CSingleton.h"

namespace Vexmira
{

class CEmailParam;
class CSystemParam;

// Holds the general settings and the mail settings from module start-up to shut-down.
class CSystemParamMgr : private CNoncopyable
{
    friend class CSingleton<CSystemParamMgr>;

public:
    // Loads the user's settings, else the shipped defaults; throws CError kind 4 when there are
    // neither. Does nothing when already loaded.
    void Init();
    // Deletes both objects, which saves their pending changes.
    void Release();

    CSystemParam* GetSystemParam() const { return m_pSystemParam; }
    CEmailParam* GetEmailParam() const { return m_pEmailParam; }

private:
    CSystemParamMgr() = default;
    ~CSystemParamMgr() = default;

    CSystemParam* m_pSystemParam = nullptr;
    CEmailParam* m_pEmailParam = nullptr;
};

} // namespace Vexmira
