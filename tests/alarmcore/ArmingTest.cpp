// Arming and disarming devices, NVRs and decoders: the guards hold the SDK alarm channel open across
// logins, the arming table remembers them for the next start, and the rights guard every change.

#include "AlarmCoreFixture.h"
#include "Public/ModuleText.h"

#include <algorithm>
#include <cstring>

using namespace Vexmira;

namespace
{

// The position of a call in the journal, -1 when it is not there.
int JournalIndex(const std::string& function)
{
    const auto journal = QuadrelSim::Journal();
    for (size_t i = 0; i < journal.size(); ++i)
        if (journal[i].function == function)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// An armed device keeps one guard and one row however often it is armed; its channel is opened once,
// with a 20-byte block whose only non-zero byte is the level 3 at offset 4.
TEST_F(CAlarmCoreFixture, ArmingADeviceOpensItsChannelOnceAndRemembersIt)
{
    EXPECT_FALSE(Alarms()->IsDeviceArmed(m_hDevice));
    CHandle<CDeviceGuard> hGuard = Alarms()->ArmDevice(m_hDevice);
    ASSERT_FALSE(hGuard.IsEmpty());
    EXPECT_TRUE(hGuard->IsGuarded());
    EXPECT_TRUE(Alarms()->IsDeviceArmed(m_hDevice));
    EXPECT_TRUE(QuadrelSim::IsAlarmChannelOpen(m_hDevice->GetUserID()));
    std::vector<uint8_t> expected(20, 0);
    expected[4] = 3;
    EXPECT_EQ(expected, QuadrelSim::LastAlarmSetupBlock());
    EXPECT_EQ(std::vector<std::string>{std::to_string(DeviceLSH()) + " -1 -1"}, GuardRows());

    CHandle<CDeviceGuard> hAgain = Alarms()->ArmDevice(m_hDevice);
    EXPECT_TRUE(hAgain == hGuard);
    EXPECT_TRUE(Alarms()->FindDeviceGuard(m_hDevice) == hGuard);
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetupAlarmChan_V41"));
    EXPECT_EQ(1u, GuardRows().size());

    // Dropping every handle leaves the device armed.
    hGuard = CHandle<CDeviceGuard>();
    hAgain = CHandle<CDeviceGuard>();
    EXPECT_TRUE(Alarms()->IsDeviceArmed(m_hDevice));
    EXPECT_EQ(1, QuadrelSim::AlarmChannelCount());
}

// The guard follows the device: its channel closes before the SDK logout and opens again at the next
// login with no call from outside; observers hear 2 and then 1.
TEST_F(CAlarmCoreFixture, TheGuardFollowsLogoutAndLogin)
{
    CHandle<CDeviceGuard> hGuard = Alarms()->ArmDevice(m_hDevice);
    ASSERT_TRUE(hGuard->IsGuarded());
    CGuardEventLog log(hGuard);
    QuadrelSim::ClearJournal();

    m_hDevice->Logout();
    EXPECT_FALSE(hGuard->IsGuarded());
    EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());
    const int iClose = JournalIndex("QDR_CloseAlarmChan_V30");
    ASSERT_GE(iClose, 0);
    EXPECT_LT(iClose, JournalIndex("QDR_Logout_V30"));

    ASSERT_TRUE(m_hDevice->Login());
    EXPECT_TRUE(hGuard->IsGuarded());
    EXPECT_TRUE(QuadrelSim::IsAlarmChannelOpen(m_hDevice->GetUserID()));
    EXPECT_EQ((std::vector<int>{CAlarmGuard::EVENT_GUARD_OFF, CAlarmGuard::EVENT_GUARD_ON}), log.m_vecEvents);
}

// A device that is offline is armed all the same (it arms at its login) without an SDK call; a
// refused opening leaves the guard unarmed, the device counted as armed, and one notice with the
// device's name and the SDK's code.
TEST_F(CAlarmCoreFixture, OfflineAndRefusedOpenings)
{
    m_hDevice->Logout();
    QuadrelSim::ClearJournal();
    CMessageLog messages;
    CHandle<CDeviceGuard> hGuard = Alarms()->ArmDevice(m_hDevice);
    ASSERT_FALSE(hGuard.IsEmpty());
    EXPECT_FALSE(hGuard->IsGuarded());
    EXPECT_TRUE(Alarms()->IsDeviceArmed(m_hDevice));
    EXPECT_EQ(0, QuadrelSim::CountCalls("QDR_SetupAlarmChan_V41"));
    EXPECT_TRUE(messages.Texts().empty());

    QuadrelSim::FailNext("QDR_SetupAlarmChan_V41", QDR_ERR_OPERATION);
    ASSERT_TRUE(m_hDevice->Login());
    EXPECT_FALSE(hGuard->IsGuarded());
    EXPECT_TRUE(Alarms()->IsDeviceArmed(m_hDevice));
    EXPECT_EQ(std::vector<std::string>{"Failed to setup alarm, device name: front door, error code: 29."},
              messages.Texts());

    // The next arming tries again.
    Alarms()->ArmDevice(m_hDevice);
    EXPECT_TRUE(hGuard->IsGuarded());
    EXPECT_EQ(1u, messages.Texts().size());
}

// Disarming closes the channel, deletes the row and empties every copy of the guard's handle; a
// second disarming changes nothing.
TEST_F(CAlarmCoreFixture, DisarmingLetsTheGuardGo)
{
    CHandle<CDeviceGuard> hGuard = Alarms()->ArmDevice(m_hDevice);
    CGuardEventLog log(hGuard);
    ASSERT_TRUE(Alarms()->DisarmDevice(m_hDevice));
    EXPECT_TRUE(hGuard.IsEmpty());
    EXPECT_FALSE(Alarms()->IsDeviceArmed(m_hDevice));
    EXPECT_TRUE(Alarms()->FindDeviceGuard(m_hDevice).IsEmpty());
    EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());
    EXPECT_TRUE(GuardRows().empty());
    EXPECT_EQ(std::vector<int>{CAlarmGuard::EVENT_GUARD_OFF}, log.m_vecEvents);

    EXPECT_TRUE(Alarms()->DisarmDevice(m_hDevice));
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_CloseAlarmChan_V30"));
}

// Empty and removed resources arm and disarm nothing.
TEST_F(CAlarmCoreFixture, EmptyHandlesChangeNothing)
{
    EXPECT_TRUE(Alarms()->ArmDevice(CHandle<CDevice>()).IsEmpty());
    EXPECT_TRUE(Alarms()->ArmNVR(CHandle<CNVR>()).IsEmpty());
    EXPECT_TRUE(Alarms()->ArmDecoder(CHandle<CDecoder>()).IsEmpty());
    EXPECT_FALSE(Alarms()->DisarmDevice(CHandle<CDevice>()));
    EXPECT_FALSE(Alarms()->IsDeviceArmed(CHandle<CDevice>()));
    EXPECT_TRUE(Alarms()->FindDeviceGuard(CHandle<CDevice>()).IsEmpty());
    EXPECT_THROW(Alarms()->ArmDevice(CHandle<CDevice>())->IsGuarded(), CGeneralHandleException<CDeviceGuard>);
    EXPECT_TRUE(GuardRows().empty());
}

// Arming needs right 100 on the device, 300 for NVRs and 304 for decoders (which only the super user
// holds), for arming and disarming alike; a refusal changes nothing (no guard, no row, no SDK call)
// and leaves ERR_NO_USER_RIGHT.
TEST_F(CAlarmCoreFixture, ArmingNeedsTheRightOfItsKind)
{
    ASSERT_TRUE(m_hNVR->Login());
    ASSERT_TRUE(m_hDecoder->Login());
    const uint64_t kRefused = MakeErrorCode64(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_NO_USER_RIGHT);
    struct Case
    {
        const char* name;
        RightKind right;
        bool onThisDevice;
        bool grantable;
        std::function<bool()> arm;
        std::function<bool()> disarm;
        std::function<bool()> armed;
    };
    const std::vector<Case> cases = {
        {"device", RIGHT_DEVICE_PARAMETERS, true, true,
         [this] { return !Alarms()->ArmDevice(m_hDevice).IsEmpty(); },
         [this] { return Alarms()->DisarmDevice(m_hDevice); },
         [this] { return Alarms()->IsDeviceArmed(m_hDevice); }},
        {"NVR", RIGHT_DEVICE_MANAGEMENT, false, true, [this] { return !Alarms()->ArmNVR(m_hNVR).IsEmpty(); },
         [this] { return Alarms()->DisarmNVR(m_hNVR); }, [this] { return Alarms()->IsNVRArmed(m_hNVR); }},
        {"decoder", RIGHT_DECODER_MANAGEMENT, false, false,
         [this] { return !Alarms()->ArmDecoder(m_hDecoder).IsEmpty(); },
         [this] { return Alarms()->DisarmDecoder(m_hDecoder); },
         [this] { return Alarms()->IsDecoderArmed(m_hDecoder); }},
    };
    const int32_t iOtherDevice =
        Manager()->AddCompanyDevice("other", "192.0.2.1", PORT, "admin", "pw", 3, 1)->GetInfo()->LSH;
    CUser* pKeeper = Users()->GetUserByName("keeper");
    ASSERT_NE(nullptr, pKeeper);
    // Rights are given and taken by root; the administrator tries.
    const auto asKeeper = [] { ASSERT_TRUE(Users()->Login("keeper", "pw")); };
    const auto asRoot = [] { ASSERT_TRUE(Users()->Login("root", "pw")); };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        asRoot();
        pKeeper->DeleteAllRights();
        asKeeper();
        QuadrelSim::ClearJournal();
        Alarms()->SetErrorCode(0, 0, 0);
        EXPECT_FALSE(c.arm());
        EXPECT_EQ(kRefused, Alarms()->GetErrorCode());
        EXPECT_FALSE(c.armed());
        EXPECT_TRUE(GuardRows().empty());
        EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());

        // A device right on another device does not count.
        if (c.onThisDevice)
        {
            asRoot();
            ASSERT_TRUE(pKeeper->GrantRight(c.right, iOtherDevice));
            asKeeper();
            EXPECT_FALSE(c.arm());
        }
        asRoot();
        if (c.grantable)
        {
            ASSERT_TRUE(pKeeper->GrantRight(c.right, c.onThisDevice ? DeviceLSH() : -1));
            asKeeper();
        }
        EXPECT_TRUE(c.arm());
        EXPECT_TRUE(c.armed());
        EXPECT_EQ(1u, GuardRows().size());
        EXPECT_EQ(1, QuadrelSim::AlarmChannelCount());

        // Without the right the guard stays.
        asRoot();
        pKeeper->DeleteAllRights();
        asKeeper();
        EXPECT_FALSE(c.disarm());
        EXPECT_TRUE(c.armed());
        EXPECT_EQ(1u, GuardRows().size());

        asRoot();
        EXPECT_TRUE(c.disarm());
        EXPECT_FALSE(c.armed());
        EXPECT_TRUE(GuardRows().empty());
        EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());
    }
}

// The next start arms exactly what has rows: a row of a removed device makes nothing and stays; the
// shut-down leaves the table as it was.
TEST_F(CAlarmCoreFixture, TheNextStartArmsWhatHasRows)
{
    ASSERT_TRUE(m_hNVR->Login());
    ASSERT_TRUE(m_hDecoder->Login());
    Alarms()->ArmDevice(m_hDevice);
    Alarms()->ArmNVR(m_hNVR);
    Alarms()->ArmDecoder(m_hDecoder);
    ALARM_GUARD_DATA stale;
    stale.DeviceLSH = DeviceLSH() + 1000;
    ASSERT_TRUE(CAlarmGuardDataProcess::Insert(stale));
    const auto rows = GuardRows();
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ(3, QuadrelSim::AlarmChannelCount());

    Alarms()->Fini();
    EXPECT_EQ(rows, GuardRows());
    EXPECT_FALSE(Alarms()->IsDeviceArmed(m_hDevice));
    EXPECT_FALSE(Alarms()->IsNVRArmed(m_hNVR));
    EXPECT_FALSE(Alarms()->IsDecoderArmed(m_hDecoder));
    EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());

    QuadrelSim::ClearJournal();
    Alarms()->Init();
    EXPECT_EQ(rows, GuardRows());
    EXPECT_TRUE(Alarms()->IsDeviceArmed(m_hDevice));
    EXPECT_TRUE(Alarms()->IsNVRArmed(m_hNVR));
    EXPECT_TRUE(Alarms()->IsDecoderArmed(m_hDecoder));
    // Logged in already, so armed at once.
    EXPECT_EQ(3, QuadrelSim::AlarmChannelCount());
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_SetupAlarmChan_V41"));
    EXPECT_EQ(2, QuadrelSim::CountCalls("QDR_SetupAlarmChan_V30"));
}

// A failed NVR opening names the NVR in the translated format the application set.
TEST_F(CAlarmCoreFixture, TheFailureTextTakesTheCurrentFormat)
{
    ASSERT_TRUE(m_hNVR->Login());
    char saved[GUARD_FORMAT_TEXT_LEN];
    std::memcpy(saved, g_GuardFailedFormat[1], sizeof(saved));
    SetTextEntry(g_GuardFailedFormat[1], "Alarm of NVR %s not set up (%d).");
    CMessageLog messages;
    QuadrelSim::FailNext("QDR_SetupAlarmChan_V30", QDR_ERR_TIMEOUT);
    EXPECT_FALSE(Alarms()->ArmNVR(m_hNVR)->IsGuarded());
    std::memcpy(g_GuardFailedFormat[1], saved, sizeof(saved));
    EXPECT_EQ(std::vector<std::string>{"Alarm of NVR recorder not set up (10)."}, messages.Texts());
}

// A device the list removes takes its guard along; the row goes with the device's own delete.
TEST_F(CAlarmCoreFixture, RemovingADeviceDropsItsGuard)
{
    CHandle<CDeviceGuard> hGuard = Alarms()->ArmDevice(m_hDevice);
    Alarms()->RemoveDeviceGuard(m_hDevice);
    EXPECT_TRUE(hGuard.IsEmpty());
    EXPECT_FALSE(Alarms()->IsDeviceArmed(m_hDevice));
    EXPECT_EQ(0, QuadrelSim::AlarmChannelCount());
    EXPECT_EQ(1u, GuardRows().size());
}

// A deleted device answers as unarmed, with no guard, through the handle the caller still holds.
TEST_F(CAlarmCoreFixture, ADeletedDeviceIsNotArmed)
{
    ASSERT_FALSE(Alarms()->ArmDevice(m_hDevice).IsEmpty());
    const CHandle<CDevice> hGone = m_hDevice;
    Manager()->DeleteDevice(m_hDevice);
    ASSERT_TRUE(hGone.IsEmpty());
    EXPECT_FALSE(Alarms()->IsDeviceArmed(hGone));
    EXPECT_TRUE(Alarms()->FindDeviceGuard(hGone).IsEmpty());
}

// What the caller has just added is armed without the arming right: the addition asked its own.
TEST_F(CAlarmCoreFixture, AnAddedDeviceOrNVRIsArmedWithoutTheArmingRight)
{
    ASSERT_TRUE(m_hNVR->Login());
    CUser* pKeeper = Users()->GetUserByName("keeper");
    ASSERT_NE(nullptr, pKeeper);
    pKeeper->DeleteAllRights();
    ASSERT_TRUE(Users()->Login("keeper", "pw"));
    EXPECT_TRUE(Alarms()->ArmDevice(m_hDevice).IsEmpty()) << "the keeper holds no arming right";
    EXPECT_TRUE(Alarms()->ArmNVR(m_hNVR).IsEmpty());

    const CHandle<CDeviceGuard> hDeviceGuard = Alarms()->ArmAddedDevice(m_hDevice);
    const CHandle<CNVRGuard> hNVRGuard = Alarms()->ArmAddedNVR(m_hNVR);
    ASSERT_FALSE(hDeviceGuard.IsEmpty());
    ASSERT_FALSE(hNVRGuard.IsEmpty());
    EXPECT_TRUE(hDeviceGuard->IsGuarded());
    EXPECT_TRUE(hNVRGuard->IsGuarded());
    EXPECT_TRUE(Alarms()->FindDeviceGuard(m_hDevice) == hDeviceGuard);
    EXPECT_TRUE(Alarms()->FindNVRGuard(m_hNVR) == hNVRGuard);
    EXPECT_EQ(2u, GuardRows().size());
    EXPECT_TRUE(Alarms()->ArmAddedDevice(CHandle<CDevice>()).IsEmpty());
}
