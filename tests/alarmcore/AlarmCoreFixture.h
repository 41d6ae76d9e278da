/*
 * Gives each test a registered encoder, NVR and decoder, and the means to record what guards and
 * the alarm core report. SetUp extends the device fixture: accounts come first, then each
 * simulated device followed by its record, and last an emptied journal. The two log classes
 * register in their constructors and unregister in their destructors, so where a test declares
 * them decides what they catch.
 */
#pragma once
// Arming over the simulated world: a logged-in encoder, an NVR and a decoder in the resource model,
// "root" signed in with the administrator "keeper" (no rights yet) beside it, and an observer of a guard.

#include "Alarm/Core/CAlarmMgr.h"
#include "Alarm/Core/CAlarmMgrMessageListener.h"
#include "DataProcess/CAlarmGuardDataProcess.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InfoMgr/UserMgr/RightCheck.h"
#include "infomgr/DeviceTestFixture.h"

#include <sodium.h>

#include <mutex>
#include <string>
#include <vector>

// The codes a guard sends, as its handle's link passes them on.
class CGuardEventLog : public Vexmira::CObserver
{
public:
    // The log holds its own handle, and the destructor detaches through it; pointing m_hGuard at
    // another guard in between would detach from the wrong link.
    explicit CGuardEventLog(const Vexmira::CHandle<Vexmira::CDeviceGuard>& hGuard) : m_hGuard(hGuard)
    {
        Attach(m_hGuard.GetLink());
    }
    ~CGuardEventLog() override { Detach(m_hGuard.GetLink()); }
    void Update() override
    {
        // The code is read from the guard at the moment of the notice, and an empty handle adds no
        // entry.
        if (!m_hGuard.IsEmpty())
            m_vecEvents.push_back(m_hGuard->GetEventType());
    }

    Vexmira::CHandle<Vexmira::CDeviceGuard> m_hGuard;
    std::vector<int> m_vecEvents;
};

// The alarm core's notices, registered for the life of the object.
class CMessageLog : public Vexmira::CAlarmMgrMessageListener
{
public:
    CMessageLog() { Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->SetMessageListener(this); }
    // Passes nullptr rather than restoring an earlier listener, so keep one log alive at a time.
    ~CMessageLog() { Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance()->SetMessageListener(nullptr); }
    // A copy's destructor would clear the listener while the original still expected notices.
    CMessageLog(const CMessageLog&) = delete;
    CMessageLog& operator=(const CMessageLog&) = delete;
    void OnMessage(const std::string& text) override
    {
        // The lock lets a notice arrive on another thread while the test reads the list.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecTexts.push_back(text);
    }
    // Returns a copy taken under the lock, so the caller can walk it while more notices come in.
    std::vector<std::string> Texts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecTexts;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_vecTexts;
};

class CAlarmCoreFixture : public CDeviceFixture
{
protected:
    void SetUp() override
    {
        CDeviceFixture::SetUp();
        // Lowered to libsodium's minimum cost before the first password is set, which keeps
        // account creation and login quick in every test.
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        Vexmira::CUserMgr& users = *Users();
        users.Init();
        ASSERT_NE(nullptr, users.RegisterSuperUser("root", "pw"));
        ASSERT_NE(nullptr, users.AddUser("keeper", "pw", 1));
        ASSERT_TRUE(users.Login("root", "pw"));

        AddWorld(EncoderSetup("192.0.2.10"));
        m_hDevice = AddByAddress("front door", "192.0.2.10");
        ASSERT_FALSE(m_hDevice.IsEmpty());
        // Adding the device may already have logged it in, so Login is called only when it has
        // not.
        if (!m_hDevice->IsLogin())
        {
            ASSERT_TRUE(m_hDevice->Login());
        }
        ASSERT_GT(AddWorldDevice(QuadrelSim::DeviceKind::NVR, "192.0.2.30", PORT, 202, "NVR-ARM"), 0);
        m_hNVR = Vexmira::CSingleton<Vexmira::CNVRMgr>::GetInstance()->AddNVRByAddress(
            "recorder", "192.0.2.30", PORT, "admin", "12345");
        ASSERT_FALSE(m_hNVR.IsEmpty());
        ASSERT_GT(AddWorldDevice(QuadrelSim::DeviceKind::Decoder, "192.0.2.40", PORT, 27, "DEC-ARM"), 0);
        int iDecoderLSH = -1;
        // The decoder's row is written straight to the table, so Init has to follow for the
        // manager to pick it up. Index 0 below relies on this being the first decoder. The port is
        // spelled out as 8000 here and has to agree with PORT used for the simulated device.
        ASSERT_TRUE(Vexmira::InsertSQL(
            "INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, "
            "LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution) VALUES "
            "('wall', '192.0.2.40', 'admin', '12345', 8000, '', '', 0, 0, 0, 0, 0, 1);",
            {}, iDecoderLSH));
        Decoders()->Init();
        m_hDecoder = Decoders()->GetDecoderAt(0);
        ASSERT_FALSE(m_hDecoder.IsEmpty());
        // Comes last, so that the logins and additions above do not show up among the calls a test
        // checks.
        QuadrelSim::ClearJournal();
    }

    void TearDown() override
    {
        // The alarm core is shut down before the base fixture takes down what it was built on.
        // GoogleTest also runs this after a failed assertion in SetUp, when some handles may still
        // be empty.
        Alarms()->Fini();
        Vexmira::CPasswordHash::ResetLimits();
        CDeviceFixture::TearDown();
    }

    static Vexmira::CAlarmMgr* Alarms() { return Vexmira::CSingleton<Vexmira::CAlarmMgr>::GetInstance(); }
    static Vexmira::CUserMgr* Users() { return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance(); }
    static Vexmira::CDecoderMgr* Decoders()
    {
        return Vexmira::CSingleton<Vexmira::CDecoderMgr>::GetInstance();
    }

    // "device nvr decoder" keys of every arming row, in table order.
    static std::vector<std::string> GuardRows()
    {
        std::vector<Vexmira::ALARM_GUARD_DATA> vecRows;
        Vexmira::CAlarmGuardDataProcess::SelectAll(vecRows);
        std::vector<std::string> vecText;
        // A row with device 5, NVR 0 and decoder 2 becomes "5 0 2", so a test can compare whole
        // rows as plain strings.
        for (const auto& row : vecRows)
            vecText.push_back(std::to_string(row.DeviceLSH) + " " + std::to_string(row.NVRLSH) + " " +
                              std::to_string(row.DecoderLSH));
        return vecText;
    }

    // These three follow the handles without a check, so they need a SetUp that ran to its end.
    int32_t DeviceLSH() const { return m_hDevice->GetInfo()->LSH; }
    int32_t NVRLSH() const { return m_hNVR->GetInfo()->LSH; }
    int32_t DecoderLSH() const { return m_hDecoder->GetInfo()->LSH; }

    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    Vexmira::CHandle<Vexmira::CNVR> m_hNVR;
    Vexmira::CHandle<Vexmira::CDecoder> m_hDecoder;
};
