#pragma once
// The module layer as the page benchmarks start it: a scratch application folder with the shipped
// database, an empty simulated world, "root" signed in, and snapshots and clips below the folder.

#include "BenchSupport.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/ModuleText.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <sodium.h>

namespace VxBench
{

// False when the device SDK or the sign-in fails.
inline bool StartModule(const ScratchFolder& folder)
{
    folder.CopyShippedNetSys("NetSys.db");
    Vexmira::ApplicationDirectory = folder.Path().string() + "/";
    QuadrelSim::ResetWorld();
    if (!QDR_Init())
        return false;
    Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
    Vexmira::CUserMgr* pUsers = Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
    pUsers->Init();
    pUsers->RegisterSuperUser("root", "pw");
    if (!pUsers->Login("root", "pw"))
        return false;
    Vexmira::CSystemParamMgr* pParams = Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    pParams->Init();
    pParams->GetSystemParam()->SetCaptureFile((folder.Path() / "Capture").string());
    pParams->GetSystemParam()->SetVideoFile((folder.Path() / "Video").string());
    return true;
}

} // namespace VxBench
