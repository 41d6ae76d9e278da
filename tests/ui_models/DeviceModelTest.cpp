/*
 * Tests the table models that list devices and decoders, against the real managers and database
 * and, for logins, simulated devices. Changes run both ways: a login or logout on a device must
 * reach the model's row on the GUI thread, and removing a row must remove the device from its
 * groups and the database as well. Removal depends on who is signed in, so the device fixture
 * signs in a user with the right, and a derived fixture then switches to an operator without it.
 * The managers are singletons shared by the tests, which is why the fixtures clear them.
 */
#include "Public/Model/DeviceModel.h"
#include "DataProcess/DataProcessHelper.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Model/DecodeDevModel.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"
#include "infomgr/GroupTestFixture.h"

#include <QSignalSpy>
#include <QTest>

#include "support/ModelTester.h"
#include "support/ThreadTestSupport.h"
#include "support/TimeLimitTestSupport.h"

#include <sodium.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Vexmira;

namespace
{

TEST(DeviceModelAddress, SortKeysByLoginType)
{
    struct Case
    {
        const char* pszAddress;
        bool bValid;
        const char* pszPadded;
    };
    const Case cases[] = {{"192.0.2.9", true, "192.000.002.009"},
                          {"10.0.0.10", true, "010.000.000.010"},
                          {"10.0.0.0", false, ""},
                          {"256.1.1.1", false, ""},
                          {"1.2.3", false, ""},
                          {"cam.example", false, ""},
                          {"1.2.3.4.5", false, ""},
                          {"1..3.4", false, ""}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsValidIPv4(c.pszAddress), c.bValid) << c.pszAddress;
        EXPECT_EQ(PadIPv4(c.pszAddress), c.pszPadded) << c.pszAddress;
    }
    // Ten sorts after nine once padded.
    EXPECT_LT(PadIPv4("192.0.2.9"), PadIPv4("192.0.2.10"));
}

class DeviceModelTest : public CGroupFixture
{
protected:
    // The base fixture comes first, and the hash limits are lowered before the first sign-in.
    void SetUp() override
    {
        CGroupFixture::SetUp();
        // Fast password hashes for the users the tests sign in.
        CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        CSingleton<CUserMgr>::GetInstance()->Clear();
        // Devices are added and removed by a user with the right.
        ASSERT_NO_FATAL_FAILURE(CRootSignIn::SignIn());
    }

    void TearDown() override
    {
        // The model goes before the managers are cleared and the base fixture is torn down, so it
        // does not outlive the devices it lists.
        m_pModel.reset();
        CSingleton<CUserMgr>::GetInstance()->Clear();
        CPasswordHash::ResetLimits();
        CGroupFixture::TearDown();
    }

    // Built on first use, so a test decides whether devices exist before the model or arrive while
    // it is listening. The model tester is attached once, at creation.
    DeviceModel& Model()
    {
        if (m_pModel == nullptr)
        {
            m_pModel = std::make_unique<DeviceModel>();
            AttachModelTester(m_pModel.get());
        }
        return *m_pModel;
    }

    std::unique_ptr<DeviceModel> m_pModel;
};

TEST_F(DeviceModelTest, RowsShowNameAddressAndSerialWithSortKeys)
{
    AddHandDevice("by address", 1);
    Manager()->AddDeviceByHostName("by name", "cam.example", PORT, "admin", "pw", "");
    Manager()->AddDeviceByAddress("odd", "not-an-ip", PORT, "admin", "pw", "");
    // The first call to Model() comes after the three devices were added, so the rows come from
    // what the manager already holds.
    ASSERT_EQ(Model().rowCount(), 3);
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal).toString(), "Nick Name");
    EXPECT_EQ(Model().headerData(2, Qt::Horizontal).toString(), "Device Serial");
    // 129 is Qt::AlignVCenter (128) plus Qt::AlignLeft (1).
    EXPECT_EQ(Model().headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(Model().index(0, 0).data().toString(), "by address");
    EXPECT_EQ(Model().index(0, 1).data().toString(), "192.0.2.1");
    EXPECT_EQ(Model().index(0, 1).data(VxRole::SortKeyRole).toString(), "192.000.002.001");
    EXPECT_EQ(Model().index(1, 1).data(VxRole::SortKeyRole).toString(), "cam.example");
    // An address that cannot be padded sorts by its own text, not by the empty string PadIPv4()
    // returns for it.
    EXPECT_EQ(Model().index(2, 1).data(VxRole::SortKeyRole).toString(), "not-an-ip");
    EXPECT_FALSE(Model().flags(Model().index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(DeviceModelTest, AddingTwiceGivesTwoRowsAndEmptyHandlesAreRefused)
{
    const CHandle<CDevice> hDevice = AddHandDevice("dev", 1);
    EXPECT_EQ(Model().rowCount(), 1);
    // The model does not refuse a device it already lists; FindDevice() then answers with the
    // first of its rows.
    EXPECT_TRUE(Model().AddDevice(hDevice));
    EXPECT_EQ(Model().rowCount(), 2);
    EXPECT_FALSE(Model().AddDevice(CHandle<CDevice>()));
    EXPECT_EQ(Model().rowCount(), 2);
    // Rows are 0 and 1 here, so row 2 is just past the end: reading gives an empty handle, and
    // removing is refused.
    EXPECT_TRUE(Model().GetDevice(2).IsEmpty());
    EXPECT_EQ(Model().FindDevice(hDevice), 0);
    EXPECT_FALSE(Model().RemoveDevice(Model().rowCount()));
    EXPECT_EQ(Model().rowCount(), 2);
}

// Logins and logouts of four devices on four threads while the GUI thread processes events: every
// login reaches the model once, on the GUI thread.
TEST_F(DeviceModelTest, LoginsAndLogoutsFromManyThreadsWhileTheGuiRuns)
{
    std::vector<CHandle<CDevice>> vecDevices;
    for (int i = 0; i < 4; ++i)
    {
        const std::string strAddress = "192.0.2." + std::to_string(20 + i);
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        setup.serial = "ENC-" + std::to_string(i);
        AddWorld(setup);
        vecDevices.push_back(AddByAddress("encoder " + std::to_string(i), strAddress));
        ASSERT_FALSE(vecDevices.back().IsEmpty());
    }
    // Creates the model on this thread before any worker starts; otherwise the first logins would
    // find no model listening.
    Model();
    QSignalSpy logins(&Model(), &DeviceModel::DeviceLogin);
    std::atomic<bool> bDone{false};
    // RunOnThreads() gets a thread of its own so that this one stays free to process events in
    // qWaitFor().
    std::thread worker(
        [&]
        {
            RunOnThreads(4,
                         [&](int t)
                         {
                             // Each thread works on the device of its own index. Three rounds and
                             // a final login make four logins per device.
                             for (int i = 0; i < 3; ++i)
                             {
                                 vecDevices[t]->Login();
                                 vecDevices[t]->Logout();
                             }
                             vecDevices[t]->Login();
                         });
            bDone = true;
        });
    // The check is not fatal, so that join() is reached even after a timeout; destroying a
    // joinable std::thread would end the program.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bDone.load(); }, TimeLimit(30000)));
    worker.join();
    // Notices may still be queued when the threads are done, hence a second wait: 4 devices times
    // 4 logins are 16.
    EXPECT_TRUE(QTest::qWaitFor([&] { return logins.count() == 16; }, TimeLimit(5000))) << logins.count();
    EXPECT_EQ(Model().rowCount(), 4);
}

TEST_F(DeviceModelTest, LoginRewritesTheRowOnceAndLogoutFlipsTheState)
{
    AddWorld(EncoderSetup("192.0.2.20"));
    const CHandle<CDevice> hDevice = AddByAddress("enc", "192.0.2.20");
    ASSERT_FALSE(hDevice.IsEmpty());
    Model();
    QSignalSpy login(&Model(), &DeviceModel::DeviceLogin);
    QSignalSpy changed(&Model(), &QAbstractItemModel::dataChanged);
    // The starting state is remembered and not assumed; the login must flip it and the logout must
    // bring it back.
    const bool bState = Model().index(0, 0).data(Qt::UserRole).toBool();
    ASSERT_TRUE(hDevice->Login());
    EXPECT_TRUE(QTest::qWaitFor([&] { return login.count() == 1; }, TimeLimit(3000)));
    // The serial number comes from the simulated device and is in the row once the login has been
    // reported.
    EXPECT_EQ(Model().index(0, 2).data().toString(), "ENC-0001");
    EXPECT_NE(Model().index(0, 0).data(Qt::UserRole).toBool(), bState);
    // Drops the changes caused by the login, so that the loop below looks at the logout alone.
    changed.clear();
    hDevice->Logout();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Model().index(0, 0).data(Qt::UserRole).toBool() == bState; },
                                TimeLimit(3000)));
    // Each change reported for the logout must start at the first cell, the one that carries the
    // state.
    for (const QList<QVariant>& args : changed)
        EXPECT_EQ(args.at(0).value<QModelIndex>(), Model().index(0, 0));
    EXPECT_EQ(login.count(), 1);
}

// Rows are looked up through an index: after rows come and go every device is found at its own row,
// a device listed twice at its first, and a refresh flips that row only.
TEST_F(DeviceModelTest, DevicesAreFoundAtTheirRowsAfterRowsComeAndGo)
{
    const CHandle<CDevice> hA = AddHandDevice("a", 1);
    const CHandle<CDevice> hB = AddHandDevice("b", 1);
    const CHandle<CDevice> hC = AddHandDevice("c", 1);
    const CHandle<CDevice> hD = AddHandDevice("d", 1);
    ASSERT_EQ(Model().rowCount(), 4);
    ASSERT_EQ(Model().FindDevice(hD), 3);
    struct Step
    {
        const char* pszWhat;
        std::function<bool()> change;
        int iA, iB, iC, iD;
    };
    // The steps build on each other. The rows go from a b c d to a b c d a, then a c d a, then c d
    // a, then c d a d. Removing the first a leaves its second listing to be found at row 2, and d
    // keeps row 1 although it is listed again at row 3.
    const Step steps[] = {
        {"a listed again at the end", [&] { return Model().AddDevice(hA); }, 0, 1, 2, 3},
        {"b removed", [&] { return Model().RemoveDevice(1); }, 0, -1, 1, 2},
        {"the first a removed", [&] { return Model().RemoveDevice(0); }, 2, -1, 0, 1},
        {"d listed again", [&] { return Model().AddDevice(hD); }, 2, -1, 0, 1},
    };
    for (const Step& step : steps)
    {
        ASSERT_TRUE(step.change()) << step.pszWhat;
        EXPECT_EQ(Model().FindDevice(hA), step.iA) << step.pszWhat;
        EXPECT_EQ(Model().FindDevice(hB), step.iB) << step.pszWhat;
        EXPECT_EQ(Model().FindDevice(hC), step.iC) << step.pszWhat;
        EXPECT_EQ(Model().FindDevice(hD), step.iD) << step.pszWhat;
    }
    EXPECT_EQ(Model().FindDevice(CHandle<CDevice>()), -1);
    std::vector<bool> vecStates;
    for (int iRow = 0; iRow < Model().rowCount(); ++iRow)
        vecStates.push_back(Model().index(iRow, 0).data(Qt::UserRole).toBool());
    // After the steps c stands at row 0, so only that row's state may flip; the states saved above
    // are the reference for the others.
    ASSERT_TRUE(Model().RefreshDevice(hC));
    for (int iRow = 0; iRow < Model().rowCount(); ++iRow)
        EXPECT_EQ(Model().index(iRow, 0).data(Qt::UserRole).toBool(),
                  iRow == 0 ? !vecStates[iRow] : vecStates[iRow])
            << iRow;
}

TEST_F(DeviceModelTest, LoginInfoLeavesThePasswordEmpty)
{
    const auto hDevice = AddHandDevice("dev", 2);
    IMPORT_DEVICE_INFO info;
    QList<IMPORT_CHANNEL_INFO*> lstChannels;
    // Only row 0 exists, so row 3 is refused.
    EXPECT_FALSE(Model().GetDeviceLoginInfo(3, &info));
    // The channel entries are allocated for the caller, who must delete them, as done at the end
    // of the test.
    ASSERT_TRUE(Model().GetDeviceAndChannels(0, &info, lstChannels));
    EXPECT_STREQ(info.Name, "dev");
    EXPECT_STREQ(info.UserName, "admin");
    // The device has a user name and the other login data is filled in, but the password must not
    // leave the model this way.
    EXPECT_STREQ(info.UserPwd, "");
    EXPECT_EQ(info.Port, hDevice->GetInfo()->Port);
    ASSERT_EQ(lstChannels.size(), 2);
    EXPECT_EQ(lstChannels.at(1)->ChannelNo, 2);
    qDeleteAll(lstChannels);
}

TEST_F(DeviceModelTest, RemovingADeviceRemovesItEverywhere)
{
    const CHandle<CDevice> hDevice = AddHandDevice("dev", 2);
    const CHandle<CGroup> hGroup = Groups()->AddGroup("G");
    hGroup->AddStream(ChannelsOf(hDevice)[0], APPEND);
    // The key is read before the removal, because afterwards the handle is empty and can no longer
    // supply it.
    const int32_t iLSH = hDevice->GetInfo()->LSH;
    ASSERT_TRUE(Model().RemoveDevice(0));
    EXPECT_EQ(Model().rowCount(), 0);
    // The handle held by the test turns empty too: handles follow the device and do not keep it
    // alive.
    EXPECT_TRUE(hDevice.IsEmpty());
    EXPECT_EQ(Names(hGroup).size(), 0u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Device WHERE LSH = ?;", iLSH), 0);
}

// An operator may not delete devices, decoders or maps: the models and the managers refuse.
class ModelRightsTest : public DeviceModelTest
{
protected:
    // The order matters: the user, the device and the group are created while the base fixture's
    // user is signed in, and the switch to the operator comes last.
    void SetUp() override
    {
        DeviceModelTest::SetUp();
        CUserMgr* pUsers = CSingleton<CUserMgr>::GetInstance();
        ASSERT_NE(nullptr, pUsers->AddUser("oper", "pw", 2));
        m_hDevice = AddHandDevice("dev", 2);
        m_hGroup = Groups()->AddGroup("G");
        m_hGroup->AddStream(ChannelsOf(m_hDevice)[0], APPEND);
        ASSERT_TRUE(pUsers->Login("oper", "pw"));
    }

    CHandle<CDevice> m_hDevice;
    CHandle<CGroup> m_hGroup;
};

// Checks the row, the handle, the group and the database, because a refused removal must not leave
// any of them half done.
TEST_F(ModelRightsTest, AnOperatorCannotRemoveADevice)
{
    const int32_t iLSH = m_hDevice->GetInfo()->LSH;
    EXPECT_FALSE(Model().RemoveDevice(0));
    EXPECT_EQ(Model().rowCount(), 1);
    EXPECT_FALSE(m_hDevice.IsEmpty());
    EXPECT_EQ(Names(m_hGroup).size(), 1u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Device WHERE LSH = ?;", iLSH), 1);
}

TEST_F(ModelRightsTest, NobodySignedInIsRefusedToo)
{
    // Clearing the user manager also ends the operator's session, so the model is asked with no
    // user at all.
    CSingleton<CUserMgr>::GetInstance()->Clear();
    EXPECT_FALSE(Model().RemoveDevice(0));
    EXPECT_FALSE(m_hDevice.IsEmpty());
}

class DecodeDevModelTest : public CInfoMgrFixture
{
protected:
    // Writes the decoder straight into the table, without the manager, and returns the key
    // InsertSQL() filled in. The check is EXPECT because GoogleTest's fatal assertions only work
    // in functions returning void.
    static int32_t SeedDecoder(const std::string& strName)
    {
        int iLSH = -1;
        EXPECT_TRUE(
            InsertSQL("INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
                      "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, "
                      "DecodingResolution) VALUES (?, '192.0.2.30', 'admin', '12345', 8000, 'DEC-1', '', 0, "
                      "0, 0, 0, 0, 1);",
                      {strName}, iLSH));
        return iLSH;
    }
};

TEST_F(DecodeDevModelTest, ListsDecodersOnceEach)
{
    // The row must be in the table before Init(), which loads the decoders from there.
    SeedDecoder("wall");
    CDecoderMgr* pDecoders = CSingleton<CDecoderMgr>::GetInstance();
    pDecoders->Init();
    {
        // The inner scope ends the model's life before the manager is cleared below.
        DecodeDevModel model;
        AttachModelTester(&model);
        ASSERT_EQ(model.rowCount(), 1);
        EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Serial");
        EXPECT_EQ(model.index(0, 0).data().toString(), "wall");
        EXPECT_EQ(model.index(0, 1).data(VxRole::SortKeyRole).toString(), "192.000.002.030");
        // Unlike the device model, this one refuses a decoder it already lists, and an empty
        // handle as well.
        EXPECT_FALSE(model.AddDecoder(model.GetDecoder(0)));
        EXPECT_FALSE(model.AddDecoder(CHandle<CDecoder>()));
        EXPECT_EQ(model.rowCount(), 1);
        // With one decoder listed, row 1 is just past the end.
        EXPECT_FALSE(model.RemoveDecoder(1));
        // Nobody signed in: refused, nothing changes.
        EXPECT_FALSE(model.RemoveDecoder(0));
        EXPECT_EQ(model.rowCount(), 1);
        EXPECT_EQ(pDecoders->GetDecoderCount(), 1);
    }
    // The manager is a singleton, so the decoder would otherwise still be there for later tests.
    pDecoders->Clear();
}

} // namespace
