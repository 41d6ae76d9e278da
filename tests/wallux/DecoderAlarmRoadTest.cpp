// An alarm of a decoder that only the TV-wall library holds: the library logs the decoder in and arms
// it, the world raises the alarm with the decoder's serial number, and the program's alarm factory finds
// the sender through the built library. Without the library file the alarm has no sender and is dropped.
#include "Alarm/Core/CAlarmFactoryV30.h"
#include "alarms/AlarmFixture.h"

#include "WalluxBridge/CWalluxBridge.h"
#include "support/FactoryFiles.h"

#include <wallux/WalluxApi.h>

#include <QLibrary>

#include <cstring>
#include <filesystem>

namespace
{

constexpr const char* kLibrary = VX_BINARY_DIR "/bin/libWallux.so";

class DecoderAlarmRoad : public CAlarmFixture
{
protected:
    void SetUp() override
    {
        CAlarmFixture::SetUp();
        std::filesystem::copy_file(FactoryDatabase("ResourceSys.db"),
                                   std::filesystem::path(m_strAppDir) / "ResourceSys.db");
        std::filesystem::permissions(std::filesystem::path(m_strAppDir) / "ResourceSys.db",
                                     std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write);
        Alarms()->Init();
        Alarms()->AddAlarmListener(&m_recorder);
    }

    void TearDown() override
    {
        Alarms()->RemoveAlarmListener(&m_recorder);
        Alarms()->Fini();
        if (const auto pRelease =
                reinterpret_cast<decltype(&::ReleaseWallux)>(QLibrary::resolve(kLibrary, "ReleaseWallux")))
            pRelease();
        Bridge().SetLibraryFile(std::string());
        CAlarmFixture::TearDown();
    }

    static CWalluxBridge& Bridge() { return *Vexmira::CSingleton<CWalluxBridge>::GetInstance(); }

    // Raises the alarm type on the world's decoder; true once the factory has handled it.
    bool Raise(int iWorldDecoder, int iType)
    {
        QuadrelSim::RaisedAlarm alarm;
        alarm.command = 0x4000;
        alarm.type = iType;
        const uint64_t u64Before = Alarms()->GetFactory().GetStats().m_u64Handled;
        if (QuadrelSim::RaiseAlarm(iWorldDecoder, alarm) != 1)
            return false;
        QuadrelSim::SettleAlarms();
        return WaitUntil([&] { return Alarms()->GetFactory().GetStats().m_u64Handled > u64Before; });
    }

    CAlarmRecorder m_recorder;
};

TEST_F(DecoderAlarmRoad, AnAlarmOfALibraryDecoderReachesTheCentreOnlyThroughTheLibrary)
{
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Decoder;
    setup.address = "192.0.2.45";
    setup.deviceType = 27;
    setup.serial = "WALL-DEC-45";
    setup.users = {{"admin", "12345"}};
    const int iWorldDecoder = QuadrelSim::AddDevice(setup);
    ASSERT_GT(iWorldDecoder, 0);

    Bridge().SetLibraryFile(kLibrary);
    std::string strReason;
    ASSERT_TRUE(Bridge().IsLoaded(&strReason)) << strReason;
    Bridge().Init();
    ASSERT_NE(nullptr, Bridge().CreateWallux());
    const auto pUpdate =
        reinterpret_cast<decltype(&::UpdateDecoder)>(QLibrary::resolve(kLibrary, "UpdateDecoder"));
    ASSERT_NE(nullptr, pUpdate);
    Wallux::tagDecoderData rec;
    std::strcpy(rec.Name, "lobby wall");
    std::strcpy(rec.Address, "192.0.2.45");
    std::strcpy(rec.UserName, "admin");
    std::strcpy(rec.UserPwd, "12345");
    int32_t iKey = -1;
    ASSERT_TRUE(pUpdate(1, &rec, &iKey));
    ASSERT_GT(iKey, 0);

    // The host's login thread runs the patrol: the library logs the decoder in and arms it.
    QuadrelSim::ClearJournal();
    Bridge().StartDecoderPatrol();
    ASSERT_EQ(1, QuadrelSim::CountCalls("QDR_SetupAlarmChan_V30"));
    Wallux::tagDecoderData found;
    ASSERT_TRUE(Bridge().FindeDecoderBySN("WALL-DEC-45", found));
    EXPECT_EQ(iKey, found.LSH);
    EXPECT_STREQ("", found.UserPwd);

    ASSERT_TRUE(Raise(iWorldDecoder, 8));
    ASSERT_TRUE(WaitUntil([this] { return m_recorder.Count("+") == 1; }));
    EXPECT_NE(std::string::npos, m_recorder.Heard().front().find("lobby wall")) << m_recorder.Heard().front();

    // Without the library file the sender is nobody the program knows: dropped.
    Bridge().SetLibraryFile(m_strAppDir + "/no such folder/libWallux.so");
    EXPECT_FALSE(Bridge().FindeDecoderBySN("WALL-DEC-45", found));
    ASSERT_TRUE(Raise(iWorldDecoder, 7));
    EXPECT_EQ(1, m_recorder.Count("+"));
    EXPECT_EQ(1u, m_recorder.Heard().size());
}

} // namespace
