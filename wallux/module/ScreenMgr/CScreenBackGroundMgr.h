#pragma once

#include "Public/CNoncopyable.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "module/ResourceData/CScreenBackGroundDataProcess.h"

#include <shared_mutex>
#include <string>
#include <vector>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

class CScreenBackGround;

// Every wall background of the library, in the order added, keys unique; it owns what it lists.
// Reached through Vexmira::CSingleton<CScreenBackGroundMgr>::GetInstance().
class CScreenBackGroundMgr : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CScreenBackGroundMgr>;

public:
    // Builds every stored background with its monitors; throws CError kind 3 on a database failure.
    bool LoadAll();
    void ReleaseAll();
    void GetAllBackGrounds(std::vector<tagScreenBackGroundData>& out) const;
    bool FindBackGround(int iLsh, tagScreenBackGroundData& out) const;
    bool FindBackGroundByName(const std::string& strName, int& iLsh) const;
    // Takes ownership, or false (the object stays with the caller) for null or a key already listed.
    bool AddBackGround(CScreenBackGround* pBackGround);
    bool ModifyBackGround(const tagScreenBackGroundData& rec);
    bool RemoveBackGround(int iLsh);
    bool GetMonitors(int iLsh, std::vector<MONITORINFO_ID>& out) const;
    bool GetMonitorBlock(int iLsh, int iRow, int iColumn, int iRows, int iColumns,
                         std::vector<MONITORINFO_ID>& out, int iType) const;
    // Appends the monitors a big screen of rows x columns starting at the start monitor would cover;
    // false when one of them is not a normal monitor (it stays appended) or the background is not listed.
    bool GetJoinMonitors(int iLsh, const MONITORINFO_ID& start, int iRows, int iColumns,
                         std::vector<MONITORINFO_ID>& out) const;

private:
    CScreenBackGroundMgr() = default;
    ~CScreenBackGroundMgr();

    // Entered with the lock held.
    CScreenBackGround* FindLocked(int iLsh) const;

    std::vector<CScreenBackGround*> m_vecBackGrounds;
    mutable std::shared_mutex m_mutex;
};

} // namespace Wallux
