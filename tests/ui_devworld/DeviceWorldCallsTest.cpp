// The device calls of the disk and array dialogs over the world, as a table: each answers with its
// record's size word checked on the storage recorder, 23 on a device whose type has no RAID adapter,
// and 2 to the Lobby DVR's operator, whose account lacks the remote right. The profile of the
// recorder with a second FTP server, timed capture and remote pictures.
#include "support/DevcfgHarness.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"
#include "InfoMgr/CapabilitySet/CapabilityApp.h"

#include <quadrel/QuadrelRaid.h>
#include <quadrel/SimControl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

void IgnoreState(int32_t, void*) {}

struct SdkCall
{
    const char* pszName;
    size_t nSize;   // the record or request the call takes; 0: none
    bool bSizeWord; // the record starts with its size
    bool bRight;    // a change: the account's remote right comes first
    std::function<QDR_BOOL(int32_t lUserID, uint8_t* pRecord)> call;
};

std::vector<SdkCall> Calls()
{
    return {
        {"QDR_GetPDList", 2760, true, false, [](int32_t u, uint8_t* p) { return QDR_GetPDList(u, p); }},
        {"QDR_GetArrayList", 1544, true, false, [](int32_t u, uint8_t* p) { return QDR_GetArrayList(u, p); }},
        {"QDR_GetVDList", 18440, true, false, [](int32_t u, uint8_t* p) { return QDR_GetVDList(u, p); }},
        {"QDR_GetArraySpaceAlloc", 2052, false, false,
         [](int32_t u, uint8_t* p) { return QDR_GetArraySpaceAlloc(u, 0, p); }},
        {"QDR_GetDVRConfig", 48, true, false,
         [](int32_t u, uint8_t* p)
         {
             uint32_t nReturned = 0;
             return QDR_GetDVRConfig(u, 1134, -1, p, 48, &nReturned);
         }},
        {"QDR_CalcArraySize", 72, false, false,
         [](int32_t u, uint8_t* p)
         {
             int64_t i64Size = 0;
             return QDR_CalcArraySize(u, p, &i64Size);
         }},
        {"QDR_DelArray", 0, false, true, [](int32_t u, uint8_t*) { return QDR_DelArray(u, 7); }},
        {"QDR_DelVD", 0, false, true, [](int32_t u, uint8_t*) { return QDR_DelVD(u, 99); }},
        {"QDR_RepairVD", 0, false, true, [](int32_t u, uint8_t*) { return QDR_RepairVD(u, 99); }},
        {"QDR_SetSpareDisk", 12, false, true, [](int32_t u, uint8_t* p) { return QDR_SetSpareDisk(u, p); }},
        {"QDR_CreateArray", 72, false, true, [](int32_t u, uint8_t* p) { return QDR_CreateArray(u, p); }},
        {"QDR_CreateVD", 44, false, true, [](int32_t u, uint8_t* p) { return QDR_CreateVD(u, p); }},
        {"QDR_ScanRaidStart", 0, false, true,
         [](int32_t u, uint8_t*) { return QDR_ScanRaidStart(u, IgnoreState, nullptr); }},
        {"QDR_RaidPullDiskStart", 0, false, true,
         [](int32_t u, uint8_t*) { return QDR_RaidPullDiskStart(u, 7, IgnoreState, nullptr); }},
    };
}

// The request or record of a call: its size word where it has one, and a RAID1 of disks 6 and 7.
std::vector<uint8_t> Record(const SdkCall& c, bool bSizeWord = true)
{
    std::vector<uint8_t> vecRecord(std::max<size_t>(c.nSize, 4), 0);
    if (c.bSizeWord && bSizeWord)
    {
        const auto nSize = static_cast<uint32_t>(c.nSize);
        std::memcpy(vecRecord.data(), &nSize, sizeof(nSize));
    }
    if (c.nSize == 72)
    {
        const uint8_t head[8] = {2, 2, 0, 0, 6, 0, 7, 0};
        std::memcpy(vecRecord.data(), head, sizeof(head));
        vecRecord[36] = 'M';
    }
    return vecRecord;
}

class DeviceWorldCalls : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        QuadrelSim::PauseClock();
    }
    void TearDown() override
    {
        QuadrelSim::ResumeClock();
        CDevcfgFixture::TearDown();
    }

    // A world device of that type with an administrator and an operator whose remote rights are those
    // of the Lobby DVR's; the login of the account.
    static int32_t LoginTo(int iType, const std::string& strAddress, bool bOperator)
    {
        QuadrelSim::DeviceSetup setup = ProfileSetup(iType, strAddress);
        setup.users = {{"admin", "Admin-Pass-1"}, {"operator", "Operator-Pass-1", -1, {4}}};
        AddWorld(setup);
        QDR_DEVICEINFO_V30 info{};
        return QDR_Login_V30(strAddress.c_str(), PORT, bOperator ? "operator" : "admin",
                             bOperator ? "Operator-Pass-1" : "Admin-Pass-1", &info);
    }
};

// No adapter: every call answers 23; the Lobby DVR's operator hears 2 for every change first.
TEST_F(DeviceWorldCalls, WithoutTheAdapterEachCallAnswers23AndTheOperatorsChanges2)
{
    struct Case
    {
        int iType;
        const char* pszAddress;
        bool bOperator;
    };
    for (const Case& k :
         {Case{196, "192.0.2.120", false}, Case{65, "192.0.2.121", false}, Case{65, "192.0.2.122", true}})
    {
        const int32_t lUserID = LoginTo(k.iType, k.pszAddress, k.bOperator);
        ASSERT_GE(lUserID, 0) << k.iType;
        for (const SdkCall& c : Calls())
        {
            std::vector<uint8_t> vecRecord = Record(c);
            EXPECT_EQ(QDR_FALSE, c.call(lUserID, vecRecord.data())) << c.pszName << " on " << k.iType;
            const uint32_t nExpected = k.bOperator && c.bRight ? QDR_ERR_NOPRIVILEGE : QDR_ERR_NOT_SUPPORTED;
            EXPECT_EQ(nExpected, QDR_GetLastError()) << c.pszName << " on " << k.iType;
        }
    }
}

// The storage recorder: a record without its size word is refused, with it the call is the device's
// to judge; the reads and queries succeed on the demo layout, the lists with their size words.
TEST_F(DeviceWorldCalls, TheStorageRecorderChecksEachSizeWord)
{
    const int32_t lUserID = LoginTo(199, "192.0.2.123", false);
    ASSERT_GE(lUserID, 0);
    for (const SdkCall& c : Calls())
    {
        if (c.bSizeWord)
        {
            std::vector<uint8_t> vecBare = Record(c, false);
            EXPECT_EQ(QDR_FALSE, c.call(lUserID, vecBare.data())) << c.pszName;
            EXPECT_EQ(QDR_ERR_PARAMETER, QDR_GetLastError()) << c.pszName;
        }
        QuadrelSim::ClearJournal();
        std::vector<uint8_t> vecRecord = Record(c);
        const QDR_BOOL bDone = c.call(lUserID, vecRecord.data());
        EXPECT_EQ(1, QuadrelSim::CountCalls(c.pszName)) << c.pszName;
        if (!c.bRight)
            EXPECT_NE(QDR_FALSE, bDone) << c.pszName << " error " << QDR_GetLastError();
        if (!bDone)
        {
            EXPECT_NE(QDR_ERR_NOT_SUPPORTED, QDR_GetLastError()) << c.pszName;
            EXPECT_NE(QDR_ERR_NOPRIVILEGE, QDR_GetLastError()) << c.pszName;
        }
        else if (c.bSizeWord)
        {
            uint32_t nWord = 0;
            std::memcpy(&nWord, vecRecord.data(), sizeof(nWord));
            EXPECT_EQ(c.nSize, nWord) << c.pszName;
        }
    }
}

// The module's wrappers under the dialogs' names set the size words themselves.
TEST_F(DeviceWorldCalls, TheListsUnderTheDialogsNames)
{
    const int32_t lUserID = LoginTo(199, "192.0.2.124", false);
    ASSERT_GE(lUserID, 0);
    const Vexmira::CRemoteConfigApp remote;
    auto pDisks = std::make_unique<Vexmira::tagCfgBlock<2760>>();
    auto pVirtual = std::make_unique<Vexmira::tagCfgBlock<18440>>();
    EXPECT_EQ(0, remote.GetPDList(lUserID, pDisks.get()));
    EXPECT_EQ(0, remote.GetVDList(lUserID, pVirtual.get()));
    uint32_t nDisks = 0;
    std::memcpy(&nDisks, pDisks->bytes.data() + 4, sizeof(nDisks));
    EXPECT_EQ(8U, nDisks); // the demo's eight disks
    const int32_t lPlain = LoginTo(196, "192.0.2.125", false);
    EXPECT_EQ(-1, remote.GetPDList(lPlain, pDisks.get()));
    EXPECT_EQ(QDR_ERR_NOT_SUPPORTED, QDR_GetLastError());
}

// Ability 7 lists every option the RAID dialog reads.
TEST_F(DeviceWorldCalls, TheRaidAbilityNamesEveryOptionOfTheDialog)
{
    const int32_t lUserID = LoginTo(199, "192.0.2.126", false);
    ASSERT_GE(lUserID, 0);
    Vexmira::CRaidParamCapability raid;
    int32_t iError = -1;
    ASSERT_TRUE(Vexmira::CCapabilityApp::GetRAIDParam(raid, iError, lUserID));
    EXPECT_EQ(0, iError);
    for (const Vexmira::CValueList* pOption :
         {&raid.RaidAutoRebuild, &raid.AdapterUpgrade, &raid.RebuildArray, &raid.MigrateArray, &raid.RaidMode,
          &raid.ScanArray, &raid.StopArray})
        EXPECT_TRUE(pOption->valid);
    EXPECT_EQ(8, raid.MaxArrayCount);
    EXPECT_EQ(16, raid.MaxCreateVdCount);
    EXPECT_EQ((std::vector<int>{1, 2, 5, 3, 4, 6, 7, 8, 9}), raid.RaidMode.values);
    const int32_t lPlain = LoginTo(196, "192.0.2.127", false);
    EXPECT_FALSE(Vexmira::CCapabilityApp::GetRAIDParam(raid, iError, lPlain));
    EXPECT_EQ(QDR_ERR_NOT_SUPPORTED, static_cast<uint32_t>(iError));
}

// Type 188: the second FTP block, timed capture in its capture ability, pictures to search; the client
// knows the type for all three.
TEST_F(DeviceWorldCalls, TheSecondFtpTimedCaptureAndRemotePictureProfile)
{
    const Vexmira::CDeviceTypeSet& types = *Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance();
    EXPECT_TRUE(types.IsFtpExtType(188));
    EXPECT_TRUE(types.IsTimingCaptureType(188));
    EXPECT_TRUE(types.IsRemotePictureType(188));
    EXPECT_FALSE(types.IsRemotePictureType(200));

    const int32_t lUserID = LoginTo(188, "192.0.2.128", false);
    ASSERT_GE(lUserID, 0);
    std::vector<uint8_t> vecFtp(4096, 0);
    uint32_t nReturned = 0;
    EXPECT_NE(QDR_FALSE, QDR_GetDVRConfig(lUserID, 6103, -1, vecFtp.data(),
                                          static_cast<uint32_t>(vecFtp.size()), &nReturned));
    const std::string strRequest =
        "<JpegCaptureAbility version=\"2.0\"><channelNO>1</channelNO></JpegCaptureAbility>";
    std::vector<char> vecAnswer(65536, 0);
    ASSERT_NE(QDR_FALSE, QDR_GetDeviceAbility(lUserID, 15, const_cast<char*>(strRequest.c_str()),
                                              static_cast<uint32_t>(strRequest.size()), vecAnswer.data(),
                                              static_cast<uint32_t>(vecAnswer.size())));
    EXPECT_NE(std::string::npos, std::string(vecAnswer.data()).find("<TimingCap>"));

    QDR_PICTURE_COND condition{};
    condition.size = sizeof(condition);
    condition.channel = 1;
    condition.pictureType = 255;
    const int64_t i64Now = QuadrelSim::WorldLocalTime(0, 0, 0);
    const auto timeOf = [](int64_t i64Time)
    {
        const time_t t = static_cast<time_t>(i64Time);
        std::tm local{};
        ::localtime_r(&t, &local);
        return QDR_TIME{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
    };
    condition.start = timeOf(i64Now - 86400);
    condition.stop = timeOf(i64Now);
    const int32_t iFind = QDR_FindPicture(lUserID, &condition);
    ASSERT_GE(iFind, 0);
    QDR_PICTURE_INFO picture{};
    int32_t iStatus = QDR_FIND_BUSY;
    for (int i = 0; i < 100000 && iStatus == QDR_FIND_BUSY; ++i)
    {
        iStatus = QDR_FindNextPicture(iFind, &picture);
        if (iStatus == QDR_FIND_BUSY)
            QuadrelSim::AdvanceClock(100);
    }
    EXPECT_EQ(QDR_FIND_FOUND, iStatus);
    QDR_CloseFindPicture(iFind);

    // Its neighbour without the second FTP server.
    const int32_t lPlain = LoginTo(196, "192.0.2.129", false);
    EXPECT_EQ(QDR_FALSE, QDR_GetDVRConfig(lPlain, 6103, -1, vecFtp.data(),
                                          static_cast<uint32_t>(vecFtp.size()), &nReturned));
    EXPECT_EQ(QDR_ERR_NOT_SUPPORTED, QDR_GetLastError());
}

} // namespace
