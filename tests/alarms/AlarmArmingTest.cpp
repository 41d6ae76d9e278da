// Arming beyond the single calls: translated failure texts that are not safe to format, arming and
// disarming from several threads, a disarm while the SDK takes its time to open the channel, the sound
// arbiter whose owner goes, and the message listener that unregisters itself.

#include "Alarm/Core/CAlarmGuard.h"
#include "Alarm/Core/CSoundControler.h"
#include "AlarmFixture.h"
#include "Public/ModuleText.h"

#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>

#include <cstring>
#include <thread>

using namespace Vexmira;

namespace
{

// Restores the translated failure formats after a test changed them.
class CFormatsSaved
{
public:
    CFormatsSaved() { std::memcpy(m_saved, g_GuardFailedFormat, sizeof(m_saved)); }
    ~CFormatsSaved() { std::memcpy(g_GuardFailedFormat, m_saved, sizeof(m_saved)); }
    CFormatsSaved(const CFormatsSaved&) = delete;
    CFormatsSaved& operator=(const CFormatsSaved&) = delete;

private:
    char m_saved[GUARD_FORMAT_COUNT][GUARD_FORMAT_TEXT_LEN];
};

} // namespace

// A translation is filled only when it has exactly one name and one code; anything else (a second
// conversion, a width, a lone percent) falls back to the English text, never to printf.
TEST(AlarmGuardTexts, UnsafeTranslationsFallBackToEnglish)
{
    CFormatsSaved saved;
    const std::string strEnglish = "Failed to setup alarm, NVR name: rec, error code: 7.";
    struct Case
    {
        const char* format;
        std::string expected;
    };
    const Case cases[] = {
        {"%d: NVR %s fehlgeschlagen, 100%%", "7: NVR rec fehlgeschlagen, 100%"},
        {"NVR %s %s %d", strEnglish},
        {"NVR %s %n %d", strEnglish},
        {"NVR %s %08d", strEnglish},
        {"NVR %s", strEnglish},
        {"NVR %s %d %", strEnglish},
    };
    for (const Case& c : cases)
    {
        SetTextEntry(g_GuardFailedFormat[1], c.format);
        EXPECT_EQ(c.expected, FormatGuardFailure(1, "rec", 7)) << c.format;
    }
    // A long name is cut at 499 bytes, never inside a character.
    SetTextEntry(g_GuardFailedFormat[0], "%s%d");
    char szText[GUARD_FORMAT_TEXT_LEN] = {};
    std::string strName;
    for (int i = 0; i < 300; ++i)
        strName += "\xC3\xA4"; // two bytes each
    SetTextEntry(szText, FormatGuardFailure(0, strName, 1));
    EXPECT_EQ(498u, std::strlen(szText));
}

// Arming and disarming one device from four threads while it logs out and in leaves the table and the
// rows in agreement: a row exactly when a guard.
TEST_F(CAlarmFixture, ArmingFromManyThreadsKeepsRowsAndGuardsTogether)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [this, t]
            {
                for (int i = 0; i < 25; ++i)
                {
                    if ((i + t) % 2 == 0)
                        Alarms()->ArmDevice(m_hDVR);
                    else
                        Alarms()->DisarmDevice(m_hDVR);
                }
            });
    for (int i = 0; i < 5; ++i)
    {
        m_hDVR->Logout();
        m_hDVR->Login();
    }
    for (std::thread& thread : threads)
        thread.join();
    const std::string strRow = std::to_string(DVRLSH()) + " -1 -1";
    const auto rows = GuardRows();
    const bool bRow = std::find(rows.begin(), rows.end(), strRow) != rows.end();
    EXPECT_EQ(Alarms()->IsDeviceArmed(m_hDVR), bRow);
    EXPECT_EQ(Alarms()->IsDeviceArmed(m_hDVR), QuadrelSim::IsAlarmChannelOpen(m_hDVR->GetUserID()));
}

// A disarm that comes while the SDK still opens the channel waits for it and closes what it opened.
TEST_F(CAlarmFixture, ADisarmDuringASlowOpeningClosesTheChannel)
{
    QuadrelSim::InjectFault({"QDR_SetupAlarmChan_V41", 0, -1, 1, -1});
    std::thread arming([this] { Alarms()->ArmDevice(m_hDVR); });
    while (QuadrelSim::HangingCalls() == 0)
        std::this_thread::yield();
    std::thread disarming([this] { Alarms()->DisarmDevice(m_hDVR); });
    // The guard has left the table; the disarm now waits for the opening to end.
    EXPECT_TRUE(WaitUntil([this] { return !Alarms()->IsDeviceArmed(m_hDVR); }));
    QuadrelSim::ReleaseHangs();
    arming.join();
    disarming.join();
    EXPECT_FALSE(Alarms()->IsDeviceArmed(m_hDVR));
    EXPECT_FALSE(QuadrelSim::IsAlarmChannelOpen(m_hDVR->GetUserID()));
    const auto rows = GuardRows();
    EXPECT_EQ(rows.end(), std::find(rows.begin(), rows.end(), std::to_string(DVRLSH()) + " -1 -1"));
}

// An owner that goes without giving the sound back loses it: the port falls silent and nothing points
// at the departed owner any more.
TEST(AlarmSound, AnOwnerThatGoesLosesTheSound)
{
    RendoControl_SetSoundSink(RendoSoundSink::Counting);
    int32_t iPort = -1;
    ASSERT_TRUE(Vidra_GetPort(&iPort));
    CSoundControler& sound = *CSingleton<CSoundControler>::GetInstance();
    {
        struct COwner : CObserver
        {
            void Update() override {}
        } owner;
        ASSERT_TRUE(sound.PlaySound(iPort, &owner));
        EXPECT_EQ(iPort, RendoControl_GetSoundCounters().port);
    }
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(nullptr, sound.GetOwner());
    EXPECT_EQ(-1, sound.GetPort());
    EXPECT_EQ(-1, RendoControl_GetSoundCounters().port);
    Vidra_FreePort(iPort);
}

// A listener that goes unregisters only itself; the decoder's guard is found like the others.
TEST_F(CAlarmFixture, MessageListenersAndDecoderGuards)
{
    CMessageLog first;
    {
        CMessageLog second;
        Alarms()->ClearMessageListener(&first); // not the registered one: nothing changes
        Alarms()->NotifyMessage("one");
        EXPECT_EQ(std::vector<std::string>{"one"}, second.Texts());
        Alarms()->ClearMessageListener(&second);
        Alarms()->NotifyMessage("two");
        EXPECT_EQ(std::vector<std::string>{"one"}, second.Texts());
    }
    EXPECT_TRUE(first.Texts().empty());
    EXPECT_TRUE(Alarms()->FindDecoderGuard(m_hDecoder).IsEmpty());
    ASSERT_TRUE(m_hDecoder->Login());
    const CHandle<CDecoderGuard> hGuard = Alarms()->ArmDecoder(m_hDecoder);
    EXPECT_EQ(hGuard, Alarms()->FindDecoderGuard(m_hDecoder));
}
