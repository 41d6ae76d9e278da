// NAS shares mapped to logical drive names, and the utility library's disk space and mapping calls.

#include "RecordWorldFixture.h"

#include "Playback/CNetworkDriveMapper.h"

#include <basal/Basal.h>
#include <basal/BasalControl.h>

#include <QtCore/QTemporaryDir>

using namespace Vexmira;

namespace
{

// Exercises CNetworkDriveMapper and the Basal calls on a simulated NAS encoder with two net disks.
// The mapper's table and Basal's drive table outlive a test, so the fixture clears both before and
// after. The mapper hands out names from Z: downwards and counts the users of each share; the
// tests read the effect back through UseCount and through Basal's own view of the drives. The last
// test goes round the mapper and calls the library functions directly.
class DriveMapper : public RecordWorldFixture
{
protected:
    void SetUp() override
    {
        RecordWorldFixture::SetUp();
        QuadrelSim::DeviceSetup nas = Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.11");
        nas.netDisks = {{"192.0.2.50", "/nas/rec", QuadrelSim::NetDiskType::Nas},
                        {"192.0.2.51", "/store", QuadrelSim::NetDiskType::Nas}};
        ASSERT_GT(QuadrelSim::AddDevice(nas), 0);
        // The mapper gives up its mappings first, while Basal still knows them; ResetDrives then
        // also frees names that a test took with OccupyDrive.
        CNetworkDriveMapper::CancelAll();
        Basal::ResetDrives();
    }
    void TearDown() override
    {
        CNetworkDriveMapper::CancelAll();
        Basal::ResetDrives();
        RecordWorldFixture::TearDown();
    }
};

// The disk's directory /nas/rec is written nas_rec in a share: the leading slash goes and the
// inner one becomes an underscore.
const std::string kShareA = "192.0.2.50/nas_rec/datadir5";
const std::string kShareB = "192.0.2.51/store/datadir1";

} // namespace

TEST_F(DriveMapper, PlayersOfOneShareShareItsDrive)
{
    EXPECT_EQ(CNetworkDriveMapper::CreateNetworkDrive(kShareA), "Z:");
    EXPECT_EQ(CNetworkDriveMapper::CreateNetworkDrive(kShareA), "Z:");
    EXPECT_EQ(CNetworkDriveMapper::UseCount(kShareA), 2);
    std::string host, share;
    ASSERT_TRUE(Basal::MappedShare("Z:", &host, &share));
    EXPECT_EQ(host, "192.0.2.50");
    EXPECT_EQ(share, "nas_rec/datadir5");
    EXPECT_EQ(CNetworkDriveMapper::CreateNetworkDrive(kShareB), "Y:");

    // CancelAll ignores the use count: kShareA still has two users here. Afterwards UseCount gives
    // -1, no mapping, as opposed to 0, mapped but idle.
    CNetworkDriveMapper::CancelAll();
    EXPECT_EQ(Basal::MappedDriveCount(), 0);
    EXPECT_EQ(CNetworkDriveMapper::UseCount(kShareA), -1);
}

TEST_F(DriveMapper, NoFreeNameOrAFailedMappingGivesNoDrive)
{
    // Takes all 23 names from Z: down to D:, which leaves the mapper nothing to offer.
    for (char letter = 'Z'; letter >= 'D'; --letter)
        ASSERT_TRUE(Basal::OccupyDrive(std::string(1, letter) + ":"));
    EXPECT_EQ(CNetworkDriveMapper::CreateNetworkDrive(kShareA), "");
    EXPECT_EQ(Basal::MappedDriveCount(), 0);

    // Frees the names again, so that the next failures come from the share and not from a lack of
    // names.
    Basal::ResetDrives();
    // No such share: the first free name fails and no other is tried; nothing is kept.
    EXPECT_EQ(CNetworkDriveMapper::CreateNetworkDrive("192.0.2.50/no_such/datadir1"), "");
    EXPECT_EQ(CNetworkDriveMapper::UseCount("192.0.2.50/no_such/datadir1"), -1);
    EXPECT_EQ(CNetworkDriveMapper::CreateNetworkDrive("192.0.2.50"), "");
    EXPECT_EQ(Basal::MappedDriveCount(), 0);
    CNetworkDriveMapper::Release("192.0.2.50/never/mapped"); // ignored
}

TEST_F(DriveMapper, IdleMappingsGoAndComeBackWhenAskedAgain)
{
    ASSERT_EQ(CNetworkDriveMapper::CreateNetworkDrive(kShareA), "Z:");
    // Release only lowers the count. The mapping stays, which is why UseCount is 0 and not -1.
    CNetworkDriveMapper::Release(kShareA);
    EXPECT_EQ(CNetworkDriveMapper::UseCount(kShareA), 0);
    // The next new mapping cancels the idle one.
    EXPECT_EQ(CNetworkDriveMapper::CreateNetworkDrive(kShareB), "Y:");
    // kShareB got Y: and not Z:, so the idle mapping still held its name when the new one was
    // chosen, and went within that same call.
    EXPECT_EQ(CNetworkDriveMapper::UseCount(kShareA), -1);
    EXPECT_FALSE(Basal::MappedShare("Z:", nullptr, nullptr));
    EXPECT_EQ(CNetworkDriveMapper::CreateNetworkDrive(kShareA), "Z:");
    EXPECT_TRUE(Basal::MappedShare("Z:", nullptr, nullptr));
}

TEST_F(DriveMapper, UtilityLibraryCallsAndTheirRefusals)
{
    struct Map
    {
        const char* what;
        int32_t type;
        const char* host;
        const char* share;
        const char* drive;
        int32_t result;
    };
    // The rows run in order and depend on each other: the first maps x: and the second finds X:
    // taken, so drive names compare without regard to case.
    const Map maps[] = {
        {"a share", 0, "192.0.2.51", "store/datadir1", "x:", 0},
        {"the name again", 0, "192.0.2.50", "nas_rec/datadir5", "X:", BASAL_ERR_IN_USE},
        {"type 1", 1, "192.0.2.50", "nas_rec/datadir5", "W:", BASAL_ERR_PARAMETER},
        {"the system drive", 0, "192.0.2.50", "nas_rec/datadir5", "C:", BASAL_ERR_PARAMETER},
        {"no drive name", 0, "192.0.2.50", "nas_rec/datadir5", "/mnt", BASAL_ERR_PARAMETER},
        {"no host", 0, "", "nas_rec/datadir5", "W:", BASAL_ERR_PARAMETER},
        {"no such share", 0, "192.0.2.50", "nas_rec", "W:", BASAL_ERR_NO_SHARE},
        {"a disk that is not a share", 0, "192.0.2.99", "store/datadir1", "W:", BASAL_ERR_NO_SHARE},
    };
    for (const Map& m : maps)
    {
        SCOPED_TRACE(m.what);
        EXPECT_EQ(MapNetworkDriveToLocal(m.type, m.host, m.share, m.drive, "user", "secret"), m.result);
    }
    // Only the first row left a mapping. It stays for the space checks below.
    EXPECT_EQ(Basal::MappedDriveCount(), 1);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string missing = dir.path().toStdString() + "/not/yet/there";
    struct Space
    {
        const char* what;
        std::string drive;
        int32_t result;
    };
    const Space spaces[] = {
        {"mapped", "X:", 0},
        {"not mapped", "W:", -1},
        {"the system drive", "C:", -1},
        {"a missing folder", missing, 0},
        {"a relative path", "rel/x", -1},
        {"nothing", "", -1},
    };
    for (const Space& s : spaces)
    {
        SCOPED_TRACE(s.what);
        uint64_t total = 0, free = 0;
        EXPECT_EQ(GetLocalDriveSpace(s.drive.c_str(), &total, &free), s.result);
        // The two sizes are looked at only after a success; a refused call promises nothing about
        // them here.
        if (s.result == 0)
        {
            EXPECT_GT(total, 0u);
            EXPECT_LE(free, total);
        }
    }
    // Each row that named W: was refused, so there is nothing to cancel.
    EXPECT_EQ(MapCancelLocalTarget("W:", 1), BASAL_ERR_NOT_MAPPED);
    EXPECT_EQ(MapCancelLocalTarget("X:", 1), 0);
    EXPECT_EQ(Basal::MappedDriveCount(), 0);
}
