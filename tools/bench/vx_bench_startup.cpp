// Builds a program database of a large site through the table classes, then times the module's
// start-up load of it against a bare read of every table of the same file (prepare, step every row,
// read every column), side by side in one run, and prints both and their ratio.
//
// The site at --cameras 4000: 1,000 devices with 4 channels each, 4,000 cameras in 100 groups, one map
// per group with 10 hot spots, presets on every tenth channel, 21 users holding 4,000 camera rights.
// Other sizes scale the devices, cameras, groups, maps and rights with the cameras.
//
// Usage: vx_bench_startup [--cameras N] [--devices N] [--groups N] [--rounds K]
//        vx_bench_startup --cameras N [--devices N] [--groups N] --keep FOLDER
//                                                      (build the database into FOLDER and stop)
//        vx_bench_startup --load FOLDER               (one load of FOLDER/NetSys.db, for a memory peak)
#include "BenchSupport.h"
#include "DataProcess/CChannelDataProcess.h"
#include "DataProcess/CDeviceDataProcess.h"
#include "DataProcess/CEmapDataProcess.h"
#include "DataProcess/CGroupDataProcess.h"
#include "DataProcess/CHotSpotDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/CPresetDataProcess.h"
#include "DataProcess/CSecretStore.h"
#include "DataProcess/CStreamDataProcess.h"
#include "DataProcess/CUserDataProcess.h"
#include "DataProcess/CUserPermissionDataProcess.h"
#include "DataProcess/DataProcessHelper.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/CEmapMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/ModuleText.h"

#include <quadrel/Quadrel.h>
#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

using namespace VxBench;
using namespace Vexmira;

namespace
{

// The managers are shared singletons, so what LoadModule fills is what LoadedSite counts and what
// UnloadModule empties again.
template <typename T> T* Mgr()
{
    return CSingleton<T>::GetInstance();
}

// 4 channels a device and 40 cameras a group unless --devices or --groups say otherwise.
int g_iChannelsPerDevice = 4;
// main may overwrite both values from the options before anything is built. BuildSite and
// BuiltSite each derive their counts from them, so they must not change between those two calls.
int g_iCamerasPerGroup = 40;
constexpr int kHotSpotsPerMap = 10;
constexpr int kPresetsPerChannel = 4;
// User 0 is the super administrator and the other 20 share the camera rights. The rights are dealt
// out modulo kUsers - 1, so this must stay at 2 or more.
constexpr int kUsers = 21;
constexpr int kCameraRight = 1;

// Ends the process with code 2 at the first failed step, so no round ever measures a half-built
// site. Code 1 is left for a load that brings up the wrong site.
void Require(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "building the database failed: %s\n", what);
        std::exit(2);
    }
}

// The site, written through the table classes in a few transactions.
void BuildSite(const std::string& folder, int iCameras)
{
    // Connections are released and the secret store is forgotten before ApplicationDirectory
    // changes; TimedLoad goes through the same three steps in the same order.
    ReleaseDatabaseConnections();
    CSecretStore::Forget();
    ApplicationDirectory = folder + "/";
    // The division rounds down: 4,000 / 4 gives 1,000 devices, 10 / 4 gives 2, and 3 / 4 would
    // give none but for the lower bound of 1. BuiltSite repeats this formula and the next, so a
    // change here must be made there too.
    const int iDevices = std::max(1, iCameras / g_iChannelsPerDevice);
    const int iGroups = std::max(1, iCameras / g_iCamerasPerGroup);

    std::vector<int32_t> vecChannels;
    {
        CNetSysTransaction transaction;
        for (int d = 0; d < iDevices; ++d)
        {
            tagDeviceData device;
            CopyFixedText(device.Name, "Encoder " + std::to_string(d + 1));
            // The last part runs from 1 to 250 before the third part moves on: device 249 gets 100
            // and 250, device 250 gets 101 and 1, so neighbouring devices never share an address.
            CopyFixedText(device.Address,
                          "198.51." + std::to_string(100 + d / 250) + "." + std::to_string(d % 250 + 1));
            CopyFixedText(device.UserName, "admin");
            CopyFixedText(device.UserPwd, "12345");
            CopyFixedText(device.Identifier, "SN" + std::to_string(100000 + d));
            device.InputChanNum = g_iChannelsPerDevice;
            device.RealChanNum = g_iChannelsPerDevice;
            device.DVRType = 3;
            // The insert comes before the channels because they take device.LSH as their link to
            // this row. Channels and presets, then maps and hot spots, follow the same pattern.
            Require(CDeviceDataProcess::Insert(device), "device");
            for (int c = 0; c < g_iChannelsPerDevice; ++c)
            {
                tagChannelData channel;
                // Numbers below 10 are padded to two digits: c = 0 gives Camera01, c = 9 gives
                // Camera10.
                CopyFixedText(channel.Name, "Camera" + std::string(c < 9 ? "0" : "") + std::to_string(c + 1));
                channel.DeviceLSH = device.LSH;
                channel.ChannelType = 0;
                channel.ChannelNo = c + 1;
                Require(CChannelDataProcess::Insert(channel), "channel");
                vecChannels.push_back(channel.LSH);
                // Tested after the push, so the 1st, 11th, 21st and so on channel of the whole
                // site gets presets, whatever device it is on. With 4,000 channels that is 400
                // channels and 1,600 presets.
                if (vecChannels.size() % 10 == 1)
                {
                    for (int p = 0; p < kPresetsPerChannel; ++p)
                    {
                        tagPresetData preset;
                        CopyFixedText(preset.Name, "Preset " + std::to_string(p + 1));
                        preset.ChannelLSH = channel.LSH;
                        preset.PresetNo = p + 1;
                        Require(CPresetDataProcess::Insert(preset), "preset");
                    }
                }
            }
        }
        Require(transaction.Commit(), "devices");
    }

    std::vector<int32_t> vecStreams;
    {
        CNetSysTransaction transaction;
        for (int g = 0; g < iGroups; ++g)
        {
            tagGroupData group;
            CopyFixedText(group.Name, "Site " + std::to_string(g + 1));
            Require(CGroupDataProcess::Insert(group), "group");
            std::vector<int32_t> vecGroupStreams;
            // Cameras of a group come from devices all over the site, as operators arrange them.
            for (int s = 0; s < g_iCamerasPerGroup; ++s)
            {
                // Numbers the cameras through the whole site: group 2, place 5 is camera 2 * 40 +
                // 5 = 85.
                const int iCamera = g * g_iCamerasPerGroup + s;
                // Needed when the site has fewer cameras than one group holds: 10 cameras at 40 a
                // group still make one group, which stops after 10.
                if (iCamera >= iCameras)
                    break;
                // Steps through the channels with a prime stride. With 4,000 channels, cameras 0,
                // 1 and 2 take indexes 0, 3919 and 3838, and each channel is used once, because
                // the stride shares no factor with 4,000. With fewer channels than cameras the
                // modulo hands some out again. The cast comes before the multiplication, which
                // would overflow an int beyond about 271,000 cameras.
                const size_t uChannel =
                    (static_cast<size_t>(iCamera) * 7919u) % static_cast<size_t>(vecChannels.size());
                StreamInfo stream;
                CopyFixedText(stream.Name, "Camera " + std::to_string(iCamera + 1));
                stream.GroupLSH = group.LSH;
                stream.ChannelLSH = vecChannels[uChannel];
                // The sequence starts again at 0 in each group, unlike the number in the camera's
                // name.
                stream.Sequence = s;
                Require(CStreamDataProcess::Insert(stream), "camera");
                // The group's own list feeds its hot spots below, the site's list the rights in
                // the last transaction.
                vecGroupStreams.push_back(stream.LSH);
                vecStreams.push_back(stream.LSH);
            }
            tagEmapData map;
            CopyFixedText(map.Name, "Site " + std::to_string(g + 1));
            map.GroupLSH = group.LSH;
            // Only the path goes into the row; no picture is written to the folder here.
            CopyFixedText(map.MapFilePath, folder + "/map" + std::to_string(g + 1) + ".png");
            Require(CEmapDataProcess::Insert(map), "map");
            // A group with fewer than ten cameras gets one hot spot per camera, so the index below
            // stays inside the list.
            for (int h = 0; h < kHotSpotsPerMap && h < static_cast<int>(vecGroupStreams.size()); ++h)
            {
                tagHotSpotData spot;
                CopyFixedText(spot.Name, "Camera " + std::to_string(h + 1));
                spot.EmapLSH = map.LSH;
                spot.StreamLSH = vecGroupStreams[static_cast<size_t>(h)];
                spot.XPos = 20 * h;
                spot.YPos = 15 * h;
                Require(CHotSpotDataProcess::Insert(spot), "hot spot");
            }
        }
        Require(transaction.Commit(), "groups");
    }

    {
        // Password hashing is slow by design, so one hash is made at libsodium's lowest cost and
        // stored for all 21 users. The limits are put back right after it, so the load runs with
        // the usual ones.
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        std::string hash;
        Require(CPasswordHash::Make("Bench-12345", hash), "password");
        CPasswordHash::ResetLimits();
        CNetSysTransaction transaction;
        std::vector<int32_t> vecUsers;
        for (int u = 0; u < kUsers; ++u)
        {
            USER_DATA user;
            CopyFixedText(user.Name, u == 0 ? std::string("admin") : "operator" + std::to_string(u));
            CopyFixedText(user.Password, hash);
            user.Type = u == 0 ? USER_DATA::SuperAdmin : 2;
            Require(CUserDataProcess::Insert(user), "user");
            vecUsers.push_back(user.LSH);
        }
        // One camera right per camera, handed to the operators in turn.
        for (size_t r = 0; r < vecStreams.size(); ++r)
        {
            // Index 0, the super administrator, is skipped: rights 0 to 19 go to users 1 to 20 and
            // right 20 to user 1 again. At 4,000 cameras each operator holds 200 rights.
            const int32_t iUser = vecUsers[1 + r % (kUsers - 1)];
            Require(CUserPermissionDataProcess::InsertStream(iUser, kCameraRight, vecStreams[r]), "right");
        }
        Require(transaction.Commit(), "users");
    }
    ReleaseDatabaseConnections();
}

// The module's start-up load, in start-up order.
void LoadModule()
{
    Mgr<CNVRMgr>()->Init();
    Mgr<CDeviceMgr>()->Init();
    Mgr<CSMSMgr>()->Init();
    Mgr<CGroupMgr>()->Init();
    Mgr<CDecoderMgr>()->Init();
    Mgr<CEmapMgr>()->Init();
    Mgr<CSystemParamMgr>()->Init();
    Mgr<CUserMgr>()->Init();
}

// Takes the managers down in exactly the reverse of LoadModule's order. It has to run between two
// rounds, or the next load would start on managers that still hold the last site.
void UnloadModule()
{
    Mgr<CUserMgr>()->Clear();
    Mgr<CSystemParamMgr>()->Release();
    Mgr<CEmapMgr>()->Release();
    Mgr<CDecoderMgr>()->Clear();
    Mgr<CGroupMgr>()->Release();
    Mgr<CSMSMgr>()->Release();
    Mgr<CDeviceMgr>()->Clear();
    Mgr<CNVRMgr>()->Release();
}

// Leaves the managers filled: the caller counts them with LoadedSite and then calls UnloadModule.
// The clock starts after the old connections are released, so the figure holds only the load.
double TimedLoad(const std::string& folder)
{
    ReleaseDatabaseConnections();
    CSecretStore::Forget();
    ApplicationDirectory = folder + "/";
    const Clock::time_point start = Clock::now();
    LoadModule();
    return MillisecondsSince(start);
}

// Every row of every table with prepare and step, every column read as what it holds.
double TimedBareRead(const std::string& path, int64_t& i64Rows)
{
    // The clock starts before the file is opened and is read after it is closed, so opening,
    // listing the tables and closing all count towards the bare read.
    const Clock::time_point start = Clock::now();
    sqlite3* db = nullptr;
    // Opened read-only, so the yardstick cannot change the database that the next round loads.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK)
    {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        std::exit(2);
    }
    // The names are copied out first: SQLite's text pointer is good only until the next step, and
    // the same statement variable is used again for each table.
    std::vector<std::string> vecTables;
    sqlite3_stmt* stmt = nullptr;
    // The name filter leaves out SQLite's internal tables, such as sqlite_sequence.
    sqlite3_prepare_v2(db,
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%';",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        vecTables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    uint64_t u64Sum = 0;
    // Set back on each call, so the caller gets the rows of one pass and not a total over the
    // rounds.
    i64Rows = 0;
    for (const std::string& table : vecTables)
    {
        sqlite3_prepare_v2(db, ("SELECT * FROM " + table + ";").c_str(), -1, &stmt, nullptr);
        const int iColumns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
        {
            ++i64Rows;
            for (int c = 0; c < iColumns; ++c)
            {
                // The type is asked for each value, not once per column, because SQLite lets rows
                // of one column hold different types.
                switch (sqlite3_column_type(stmt, c))
                {
                case SQLITE_INTEGER:
                    u64Sum += static_cast<uint64_t>(sqlite3_column_int64(stmt, c));
                    break;
                case SQLITE_FLOAT:
                    u64Sum += static_cast<uint64_t>(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_TEXT:
                    // Length plus first byte makes SQLite hand over the text without a scan of it
                    // here. An empty text still ends in a zero byte, so reading its first byte is
                    // valid and adds 0.
                    u64Sum += static_cast<uint64_t>(sqlite3_column_bytes(stmt, c)) +
                              static_cast<uint64_t>(sqlite3_column_text(stmt, c)[0]);
                    break;
                // NULL and blob values add nothing to the sum; only their type is asked.
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    const double dMs = MillisecondsSince(start);
    // Kept, so the reads cannot be left out.
    if (u64Sum == 1)
        std::printf(" ");
    return dMs;
}

// What the load built: devices, groups, cameras and users.
struct Census
{
    size_t uDevices = 0;
    size_t uGroups = 0;
    size_t uCameras = 0;
    int iUsers = 0;

    // The defaulted comparison takes in every field, so a field added here is checked at once and
    // must be filled in both LoadedSite and BuiltSite.
    bool operator==(const Census&) const = default;
    std::string Text() const
    {
        return std::to_string(uDevices) + " devices, " + std::to_string(uGroups) + " groups, " +
               std::to_string(uCameras) + " cameras, " + std::to_string(iUsers) + " users";
    }
};

// Must run between LoadModule and UnloadModule. Cameras are summed group by group, so one that the
// load left outside its group shows up as missing.
Census LoadedSite()
{
    Census census;
    std::vector<CHandle<CDevice>> vecDevices;
    Mgr<CDeviceMgr>()->GetAllDevices(vecDevices);
    census.uDevices = vecDevices.size();
    std::vector<CHandle<CGroup>> vecGroups;
    Mgr<CGroupMgr>()->GetAllGroups(vecGroups);
    census.uGroups = vecGroups.size();
    for (const CHandle<CGroup>& hGroup : vecGroups)
    {
        std::vector<CHandle<CStream>> vecStreams;
        hGroup->GetStreams(vecStreams);
        census.uCameras += vecStreams.size();
    }
    census.iUsers = Mgr<CUserMgr>()->GetUserCount();
    return census;
}

// The site BuildSite writes for the given number of cameras.
Census BuiltSite(int iCameras)
{
    Census census;
    census.uDevices = static_cast<size_t>(std::max(1, iCameras / g_iChannelsPerDevice));
    census.uGroups = static_cast<size_t>(std::max(1, iCameras / g_iCamerasPerGroup));
    // The smaller of the two covers both roundings: 10 cameras in one group of 40 give 10, while
    // 4,010 cameras make 100 groups that hold 4,000.
    census.uCameras =
        static_cast<size_t>(std::min(iCameras, static_cast<int>(census.uGroups) * g_iCamerasPerGroup));
    census.iUsers = kUsers;
    return census;
}

} // namespace

int main(int argc, char** argv)
{
    int iCameras = 4000;
    int iRounds = 5;
    // Zero means not given: the default channels per device and cameras per group then stay in
    // force.
    int iDevices = 0;
    int iGroups = 0;
    std::string strKeep;
    std::string strLoad;
    for (int i = 1; i < argc; ++i)
    {
        if (i + 1 < argc && !std::strcmp(argv[i], "--cameras"))
            iCameras = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--rounds"))
            iRounds = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--devices"))
            iDevices = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--groups"))
            iGroups = std::atoi(argv[++i]);
        else if (i + 1 < argc && !std::strcmp(argv[i], "--keep"))
            strKeep = argv[++i];
        else if (i + 1 < argc && !std::strcmp(argv[i], "--load"))
            strLoad = argv[++i];
        else
        {
            std::fprintf(
                stderr,
                "usage: %s [--cameras N] [--devices N] [--groups N] [--rounds K] [--keep FOLDER | --load "
                "FOLDER]\n",
                argv[0]);
            return 2;
        }
    }
    // More devices than cameras would round the channels per device down to 0, and BuildSite
    // divides by that number.
    if (iCameras < 1 || iRounds < 1 || iDevices < 0 || iGroups < 0 || iDevices > iCameras ||
        iGroups > iCameras)
    {
        std::fprintf(stderr, "cameras and rounds must be positive, devices and groups at most the cameras\n");
        return 2;
    }
    if (iDevices > 0)
        g_iChannelsPerDevice = iCameras / iDevices;
    // Rounds up, where the channels per device round down: 4,000 cameras in 100 groups give 4,099
    // / 100 = 40.
    if (iGroups > 0)
        g_iCamerasPerGroup = (iCameras + iGroups - 1) / iGroups;
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure. It has to come before BuildSite makes the password hash.
    if (sodium_init() < 0 || !QDR_Init())
    {
        std::fprintf(stderr, "start-up of the libraries failed\n");
        return 2;
    }

    // Returns before any database is built or read bare, so the memory peak of this process
    // belongs to a single load.
    if (!strLoad.empty())
    {
        const double dMs = TimedLoad(strLoad);
        std::printf("module load of %s: %.1f ms, %s (load %s)\n", strLoad.c_str(), dMs,
                    LoadedSite().Text().c_str(), LoadAverage().c_str());
        return 0;
    }

    ScratchFolder scratch;
    const std::string folder = strKeep.empty() ? scratch.Path().string() : strKeep;
    if (!strKeep.empty())
        std::filesystem::create_directories(strKeep);
    // BuildSite adds its rows to this copy. Overwriting makes a second --keep into the same folder
    // start from the factory rows again instead of piling one site on another.
    const std::string path = folder + "/NetSys.db";
    // The factory copy: the one beside the program changes with every demo run.
    std::filesystem::copy_file(ProgramFolder() / "maintain" / "NetSys.db.benchmark", path,
                               std::filesystem::copy_options::overwrite_existing);
    const Clock::time_point buildStart = Clock::now();
    BuildSite(folder, iCameras);
    std::printf("start-up: %d cameras, database built in %.0f ms (load %s)\n", iCameras,
                MillisecondsSince(buildStart), LoadAverage().c_str());
    if (!strKeep.empty())
        return 0;

    std::vector<double> vecLoad;
    std::vector<double> vecBare;
    int64_t i64Rows = 0;
    // Worked out from the options alone, so the check does not lean on anything the load itself
    // reports.
    const Census expected = BuiltSite(iCameras);
    bool bWholeSite = true;
    for (int round = 0; round < iRounds; ++round)
    {
        // The order matters: the census needs the loaded managers, and the unload clears them for
        // the next round. Load and bare read take turns, so a busy spell of the machine tends to
        // touch both.
        const double dLoad = TimedLoad(folder);
        const Census loaded = LoadedSite();
        // Once false it stays false, so a single wrong round fails the whole run.
        bWholeSite = bWholeSite && loaded == expected;
        UnloadModule();
        const double dBare = TimedBareRead(path, i64Rows);
        std::printf("  round %d: module load %.1f ms (%s); bare read %.1f ms (%lld rows)\n", round + 1, dLoad,
                    loaded.Text().c_str(), dBare, static_cast<long long>(i64Rows));
        vecLoad.push_back(dLoad);
        vecBare.push_back(dBare);
    }
    ReleaseDatabaseConnections();
    // The medians keep one slow round from moving the result. The ratio is taken between the two
    // medians, not as the median of the rounds' ratios: 100 ms over 10 ms prints 10.0.
    const double dLoad = Median(vecLoad);
    const double dBare = Median(vecBare);
    std::printf("median: module load %.1f ms, bare read %.1f ms, ratio %.1f (target <= 20, load < 300 ms at "
                "4,000 cameras) (load %s)\n",
                dLoad, dBare, dLoad / dBare, LoadAverage().c_str());
    QDR_Cleanup();
    // Only a wrong result fails the run; the times are printed, never judged.
    if (!bWholeSite)
    {
        std::printf("FAILED: the load did not bring up the site that was built (%s)\n",
                    expected.Text().c_str());
        return 1;
    }
    return 0;
}
