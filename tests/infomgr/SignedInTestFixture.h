#pragma once
// Fixture of the tests that run as a signed-in user: the resource-model fixture with TZ pinned to a
// zone without daylight saving, the super user "root" registered and the system parameters loaded.

#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgrTestFixture.h"
#include "Public/CSingleton.h"
#include "support/LocalTimeTestSupport.h"

#include <sodium.h>

#include <gtest/gtest.h>

class CSignedInFixture : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        CInfoMgrFixture::SetUp();
        m_zone.Pin("CST-8");
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Users().Init();
        ASSERT_NE(nullptr, Users().RegisterSuperUser("root", "pw"));
        Params().Init();
    }

    void TearDown() override
    {
        Vexmira::CPasswordHash::ResetLimits();
        m_zone.Restore();
        CInfoMgrFixture::TearDown();
    }

    static Vexmira::CSystemParamMgr& Params()
    {
        return *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    }
    static Vexmira::CUserMgr& Users() { return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance(); }

private:
    CTimeZonePin m_zone;
};
