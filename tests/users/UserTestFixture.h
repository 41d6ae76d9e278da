#pragma once
// Users of the module tests: the super user "root" registered (so logged in), administrator "adm"
// and operator "op", every password hashed cheaply, and a clock the test moves; groups and devices
// can be made.

#include "DataProcess/CSQLite3Recordset.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "infomgr/GroupTestFixture.h"

#include <sodium.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

class CUserTestFixture : public CGroupFixture
{
protected:
    void SetUp() override
    {
        CGroupFixture::SetUp();
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Users().Clear();
        Users().SetClock([this] { return m_now; });
        Users().Init();
        Params().Init();
        ASSERT_NE(nullptr, Users().RegisterSuperUser("root", "Super-pass-1"));
        ASSERT_NE(nullptr, Users().AddUser("adm", "adm-pass", 1));
        ASSERT_NE(nullptr, Users().AddUser("op", "op-pass", 2));
    }

    void TearDown() override
    {
        Users().SetClock(nullptr);
        Users().Clear();
        Vexmira::CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

public:
    // Public: the parameter tables of the tests use them.
    static Vexmira::CUserMgr& Users() { return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance(); }
    static Vexmira::CSystemParamMgr& Params()
    {
        return *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    }
    static int LshOf(const std::string& name) { return Users().GetUserByName(name)->GetUserData()->LSH; }

    // The rows of TLog_System as the database holds them, once the queued ones are written.
    static std::vector<std::pair<int, std::string>> SystemLogRows()
    {
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
        std::vector<std::pair<int, std::string>> rows;
        Vexmira::QueryRows(
            "SELECT LogType, Content, CurrentUserLSH FROM TLog_System ORDER BY LSH;", {},
            [&rows](const Vexmira::CSQLite3Recordset& rs)
            { rows.emplace_back(rs.GetInt(0), rs.GetString(1) + "@" + std::to_string(rs.GetInt(2))); });
        return rows;
    }

protected:
    void Advance(std::chrono::milliseconds by) { m_now += by; }

    std::chrono::milliseconds m_now{1000000};
};
