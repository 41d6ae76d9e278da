#pragma once
// The shell's dialogs over a fresh application folder and the simulated device world: "root" signed
// in beside "operator" (level 2, no rights), the shared item models built for the test, notices and
// operation-log rows readable.

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Model/CModelMgr.h"
#include "infomgr/DeviceTestFixture.h"

#include <QCoreApplication>

#include <sodium.h>

#include <string>

class CShellFixture : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        Notices();
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Vexmira::CUserMgr& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
        users.Init();
        ASSERT_NE(nullptr, users.RegisterSuperUser("root", "pw"));
        ASSERT_NE(nullptr, users.AddUser("operator", "pw", 2));
        ASSERT_TRUE(users.Login("root", "pw"));
    }

    void TearDown() override
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
        Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Clear();
        Vexmira::CPasswordHash::ResetLimits();
        CDeviceFixture::TearDown();
    }

    // The shared models over what the managers hold now.
    static void BuildModels() { Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild(); }

    static void SignInOperator()
    {
        ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Login("operator", "pw"));
    }

    // An encoder of the world with audio on its analog channels, or without any.
    static int AddWorldEncoder(const std::string& strAddress, bool bAudio)
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        setup.serial = "ENC-" + strAddress;
        if (!bAudio)
        {
            setup.analogCount = 0;
            setup.alarmInputs.clear();
        }
        return AddWorld(setup);
    }

    // An NVR of the world, added to the NVR manager under the name.
    static Vexmira::CHandle<Vexmira::CNVR> AddNVR(const std::string& strName, const std::string& strAddress)
    {
        QuadrelSim::DeviceSetup nvr;
        nvr.kind = QuadrelSim::DeviceKind::NVR;
        nvr.address = strAddress;
        nvr.port = PORT;
        nvr.users.push_back({"admin", "12345"});
        AddWorld(nvr);
        return Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->AddNVRByAddress(strName, strAddress,
                                                                                     PORT, "admin", "12345");
    }

    // Made once, as the application object does, before anything asks for a notice.
    static CBusinessInterfaceMgr* Notices()
    {
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        return CBusinessInterfaceMgr::Instance();
    }

    // Operation-log rows of a type and text, once the queue is written.
    static int64_t LoggedRows(int iType, const std::string& strText, int32_t iDeviceLSH = -2)
    {
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
        if (iDeviceLSH == -2)
            return QueryValue("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ? AND Content = ?;",
                              {iType, strText});
        return QueryValue(
            "SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ? AND Content = ? AND DeviceLSH = ?;",
            {iType, strText, iDeviceLSH});
    }
};
