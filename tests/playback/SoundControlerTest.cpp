/*
 * Checks who hears what when the one sound output changes hands, stops or changes volume.
 * Observers of the shared controller log event numbers, and the tests compare those logs with the
 * controller's state and the counters of the sound sink. Ports are taken before a test and freed
 * after it. Since the controller outlives a test, its sound and volume are put back as well.
 */
#include "Alarm/Core/CSoundControler.h"
#include "Public/CObserver.h"

#include <rendo/Rendo.h>
#include <rendo/RendoControl.h>

#include <gtest/gtest.h>

#include <vector>

using Vexmira::CObserver;
using Vexmira::CSingleton;
using Vexmira::CSoundControler;

namespace
{

CSoundControler& Sound()
{
    return *CSingleton<CSoundControler>::GetInstance();
}

// Records the events it hears from the sound controller.
class CEar : public CObserver
{
public:
    // The type is asked for inside the callback, while the event is current. The tests read the
    // log right after a call, so they rely on events arriving before that call returns.
    void Update() override { m_vecEvents.push_back(Sound().GetEventType()); }
    std::vector<int32_t> m_vecEvents;
};

class SoundControlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RendoControl_SetSoundSink(RendoSoundSink::Counting);
        for (int32_t* port : {&m_iPort1, &m_iPort2})
            ASSERT_TRUE(Vidra_GetPort(port));
    }
    void TearDown() override
    {
        // A stop from a non-owner changes nothing, so both possible owners are tried before their
        // ports are freed. m_c never plays.
        for (CEar* ear : {&m_a, &m_b})
            Sound().StopSound(ear);
        Sound().SetVolume(0x7FFF, nullptr);
        Vidra_FreePort(m_iPort1);
        Vidra_FreePort(m_iPort2);
    }
    int32_t m_iPort1 = -1;
    int32_t m_iPort2 = -1;
    CEar m_a, m_b, m_c;
};

TEST_F(SoundControlerTest, TheSoundPassesFromOwnerToOwner)
{
    ASSERT_TRUE(Sound().PlaySound(m_iPort1, &m_a));
    EXPECT_EQ((std::vector<int32_t>{2}), m_a.m_vecEvents);
    EXPECT_EQ(m_iPort1, Sound().GetPort());
    EXPECT_EQ(m_iPort1, RendoControl_GetSoundCounters().port);
    // B takes it: A hears it stop while still attached, then no more.
    ASSERT_TRUE(Sound().PlaySound(m_iPort2, &m_b));
    // Event 2 marks the start and 3 the stop: A's log grows from {2} to {2, 3} through B's call.
    EXPECT_EQ((std::vector<int32_t>{2, 3}), m_a.m_vecEvents);
    EXPECT_EQ((std::vector<int32_t>{2}), m_b.m_vecEvents);
    EXPECT_EQ(&m_b, Sound().GetOwner());
    EXPECT_EQ(m_iPort2, RendoControl_GetSoundCounters().port);
    EXPECT_TRUE(Sound().StopSound(&m_a)); // not the owner: nothing happens
    EXPECT_TRUE(Sound().IsPlaying());
    EXPECT_TRUE(Sound().StopSound(&m_b));
    EXPECT_EQ((std::vector<int32_t>{2, 3}), m_b.m_vecEvents);
    EXPECT_FALSE(Sound().IsPlaying());
    EXPECT_EQ(-1, Sound().GetPort());
    EXPECT_EQ(-1, RendoControl_GetSoundCounters().port);
    EXPECT_TRUE(Sound().StopSound(&m_b)); // nothing plays
    EXPECT_EQ(2u, m_b.m_vecEvents.size());
}

TEST_F(SoundControlerTest, VolumeChangesReachEveryoneButTheCaller)
{
    ASSERT_TRUE(Sound().PlaySound(m_iPort1, &m_a));
    // Attached without playing, so it hears the volume event 1 that the caller is spared.
    m_c.Attach(&Sound());
    Sound().SetVolume(1000, &m_a);
    EXPECT_EQ(1000, Sound().GetVolume());
    EXPECT_EQ((std::vector<int32_t>{2}), m_a.m_vecEvents);
    EXPECT_EQ((std::vector<int32_t>{1}), m_c.m_vecEvents);
    Sound().SetVolume(1000, &m_a); // unchanged: nobody hears
    EXPECT_EQ(1u, m_c.m_vecEvents.size());
    // The caller is attached again afterwards: it hears the stop.
    EXPECT_TRUE(Sound().StopSound(&m_a));
    EXPECT_EQ((std::vector<int32_t>{2, 3}), m_a.m_vecEvents);
    m_c.Detach(&Sound());
}

TEST_F(SoundControlerTest, RefusalsKeepTheirSourceAndCode)
{
    struct Case
    {
        int32_t port;
        CObserver* owner;
        int32_t source;
        int32_t code;
    };
    // Bad arguments give source 0 and code 0; a port that was not taken passes the library's own
    // error on under source 5.
    const Case cases[] = {
        {-1, &m_a, 0, 0},
        {m_iPort1, nullptr, 0, 0},
        {VIDRA_MAX_PORTS - 1, &m_a, 5, VIDRA_ERR_ORDER}, // a port nobody took
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(Sound().PlaySound(c.port, c.owner)) << c.port;
        EXPECT_EQ(c.source, Sound().GetErrorSource()) << c.port;
        EXPECT_EQ(c.code, Sound().GetErrorCode()) << c.port;
    }
    EXPECT_TRUE(m_a.m_vecEvents.empty());
    EXPECT_FALSE(Sound().IsPlaying());
}

} // namespace
