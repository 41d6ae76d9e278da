#pragma once
// The super user "root" (password "pw") registered and so signed in, for tests that change what
// only a holder of a right may change. Password hashing stays cheap while the object lives; the
// fixture's module reset signs out.

#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"

#include <sodium.h>

#include <gtest/gtest.h>

class CRootSignIn
{
public:
    CRootSignIn() = default;
    CRootSignIn(const CRootSignIn&) = delete;
    CRootSignIn& operator=(const CRootSignIn&) = delete;
    ~CRootSignIn() { Vexmira::CPasswordHash::ResetLimits(); }

    // Call with ASSERT_NO_FATAL_FAILURE from SetUp.
    static void SignIn()
    {
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Vexmira::CUserMgr& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
        // A fixture may have signed in already, or loaded the users.
        if (users.IsLoggedIn())
            return;
        if (users.GetUserCount() == 0)
            users.Init();
        if (users.GetUserCount() == 0)
            ASSERT_NE(nullptr, users.RegisterSuperUser("root", "pw"));
        else
            ASSERT_TRUE(users.Login("root", "pw"));
        ASSERT_TRUE(users.IsLoggedIn());
    }
};
