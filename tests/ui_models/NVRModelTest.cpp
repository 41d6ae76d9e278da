// The shared NVR list: its rows and sort keys, logins and logouts from other threads, and removal
// through a row, which asks the NVR-management right before anything goes.

#include "Public/Model/NVRModel.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "DataProcess/CNVRDataProcess.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/NVRMgr/CNVR.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Table/ItemRoles.h"
#include "infomgr/GroupTestFixture.h"

#include <QTest>

#include "support/ModelTester.h"
#include "support/TimeLimitTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

using namespace Vexmira;

namespace
{

class NVRModelTest : public CRootGroupFixture
{
protected:
    void SetUp() override
    {
        CRootGroupFixture::SetUp();
        NVRs().Init();
    }

    void TearDown() override
    {
        m_pModel.reset();
        CRootGroupFixture::TearDown();
    }

    static CNVRMgr& NVRs() { return *CSingleton<CNVRMgr>::GetInstance(); }
    static CUserMgr& Users() { return *CSingleton<CUserMgr>::GetInstance(); }

    NVRModel& Model()
    {
        if (m_pModel == nullptr)
        {
            m_pModel = std::make_unique<NVRModel>();
            AttachModelTester(m_pModel.get());
        }
        return *m_pModel;
    }

    // An NVR of the simulated world, added by address.
    CHandle<CNVR> AddWorldNVR(const std::string& strName, const std::string& strAddress,
                              const std::string& strSerial)
    {
        AddWorldDevice(QuadrelSim::DeviceKind::NVR, strAddress, PORT, -1, strSerial);
        return NVRs().AddNVRByAddress(strName, strAddress, PORT, "admin", "12345");
    }

    static bool State(const NVRModel& model, int iRow)
    {
        return model.index(iRow, 0).data(Qt::UserRole).toBool();
    }

    std::unique_ptr<NVRModel> m_pModel;
};

// What each login type shows in the address column and sorts by.
TEST_F(NVRModelTest, RowsShowNameAddressAndSerialWithSortKeysByLoginType)
{
    // A row of a login type this client does not know, as an older version may have stored it.
    tagNVRData odd;
    CopyFixedText(odd.Name, "odd");
    CopyFixedText(odd.Address, "192.0.2.77");
    CopyFixedText(odd.UserName, "admin");
    CopyFixedText(odd.UserPwd, "12345");
    CopyFixedText(odd.Identifier, "SN-ODD");
    odd.Port = PORT;
    odd.LoginType = 3;
    ASSERT_TRUE(CNVRDataProcess::Insert(odd));
    NVRs().Release();
    NVRs().Init();
    ASSERT_FALSE(NVRs().AddNVRByAddress("numeric", "192.168.1.20", PORT, "admin", "12345").IsEmpty());
    ASSERT_FALSE(NVRs().AddNVRByAddress("named", "nvr.example", PORT, "admin", "12345").IsEmpty());
    ASSERT_FALSE(NVRs().AddNVRByHostName("host", "rec.example", PORT, "admin", "12345").IsEmpty());

    struct Row
    {
        const char* pszName;
        const char* pszShown;
        QVariant key;
    };
    const Row aRows[] = {
        {"odd", "", QVariant()},
        {"numeric", "192.168.1.20", QString("192.168.001.020")},
        {"named", "nvr.example", QString("nvr.example")},
        {"host", "rec.example", QString("rec.example")},
    };
    ASSERT_EQ(4, Model().rowCount());
    EXPECT_EQ(3, Model().columnCount());
    EXPECT_EQ("NVR Serial", Model().headerData(2, Qt::Horizontal).toString());
    EXPECT_EQ(0x81, Model().headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(aRows[i].pszName);
        EXPECT_EQ(aRows[i].pszName, Model().index(i, 0).data().toString());
        EXPECT_EQ(aRows[i].pszShown, Model().index(i, 1).data().toString());
        EXPECT_EQ(aRows[i].key, Model().index(i, 1).data(VxRole::SortKeyRole));
        EXPECT_FALSE(Model().flags(Model().index(i, 0)) & Qt::ItemIsEditable);
    }
    EXPECT_EQ("SN-ODD", Model().index(0, 2).data().toString());
}

// Lookups and additions that must not change the rows.
TEST_F(NVRModelTest, AddingTwiceOrNothingKeepsOneRowAndLookupsOutOfRangeAreEmpty)
{
    const CHandle<CNVR> hNVR = NVRs().AddNVRByAddress("store", "192.0.2.50", PORT, "admin", "12345");
    ASSERT_EQ(1, Model().rowCount());
    EXPECT_FALSE(Model().AddNVR(hNVR));
    EXPECT_FALSE(Model().AddNVR(CHandle<CNVR>()));
    EXPECT_EQ(1, Model().rowCount());
    EXPECT_EQ(hNVR, Model().GetNVR(0));
    EXPECT_EQ(hNVR, Model().GetNVR(Model().index(0, 1)));
    for (const int iRow : {-1, 1})
        EXPECT_TRUE(Model().GetNVR(iRow).IsEmpty()) << iRow;
    EXPECT_TRUE(Model().GetNVR(QModelIndex()).IsEmpty());
    EXPECT_FALSE(Model().RemoveNVR(1));
    EXPECT_FALSE(Model().RemoveNVR(-1));
    EXPECT_EQ(1, Model().rowCount());
}

// Logins and logouts happen on other threads; the row follows on the GUI thread: a login writes the
// serial read at login and flips the state, a logout flips it back, two logins cancel out.
TEST_F(NVRModelTest, LoginsAndLogoutsOnAWorkerReachTheRowOnTheGuiThread)
{
    const CHandle<CNVR> hNVR = AddWorldNVR("store", "192.0.2.50", "NVR-SN-1");
    ASSERT_FALSE(hNVR.IsEmpty());
    ASSERT_EQ(1, Model().rowCount());
    EXPECT_EQ("", Model().index(0, 2).data().toString());
    EXPECT_FALSE(State(Model(), 0));

    std::thread first([&] { EXPECT_TRUE(hNVR->Login()); });
    first.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return State(Model(), 0); }, TimeLimit(5000)));
    EXPECT_EQ("NVR-SN-1", Model().index(0, 2).data().toString());

    int iFlips = 0;
    QObject::connect(&Model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& topLeft, const QModelIndex&, const QList<int>& lstRoles)
                     {
                         if (topLeft.column() == 0 && lstRoles.contains(Qt::UserRole))
                             ++iFlips;
                     });
    std::thread again(
        [&]
        {
            hNVR->Logout();
            EXPECT_TRUE(hNVR->Login());
        });
    again.join();
    // A logout and a login: two flips, back where the first login left it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return iFlips == 2; }, TimeLimit(5000))) << iFlips;
    EXPECT_TRUE(State(Model(), 0));
}

// An NVR removed behind the model's back leaves an empty handle in its list; notifications of the
// NVRs after it still reach their rows.
TEST_F(NVRModelTest, AnEmptiedHandleDoesNotHideLaterRows)
{
    const CHandle<CNVR> hGone = AddWorldNVR("gone", "192.0.2.51", "SN-GONE");
    const CHandle<CNVR> hLater = AddWorldNVR("later", "192.0.2.52", "SN-LATER");
    ASSERT_EQ(2, Model().rowCount());
    NVRs().RemoveNVR(hGone);
    ASSERT_TRUE(Model().GetNVR(0).IsEmpty());
    std::thread worker([&] { EXPECT_TRUE(hLater->Login()); });
    worker.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return State(Model(), 1); }, TimeLimit(5000)));
    EXPECT_EQ("SN-LATER", Model().index(1, 2).data().toString());
    EXPECT_FALSE(State(Model(), 0));
}

// Removal through a row: refused without the NVR-management right with everything left in place
// (arming included); with it the arming, the NVR and the row go.
TEST_F(NVRModelTest, RemovalAsksTheRightBeforeTheArmingGoes)
{
    const CHandle<CNVR> hNVR = NVRs().AddNVRByAddress("store", "192.0.2.50", PORT, "admin", "12345");
    CAlarmMgr& alarms = *CSingleton<CAlarmMgr>::GetInstance();
    ASSERT_FALSE(alarms.ArmNVR(hNVR).IsEmpty());
    CUser* pOperator = Users().AddUser("op", "op-pw", 1);
    ASSERT_NE(nullptr, pOperator);
    ASSERT_EQ(1, Model().rowCount());

    struct Refusal
    {
        const char* pszWho;
        std::function<void()> signIn;
    };
    const Refusal aRefusals[] = {
        {"an Administrator without the right", [&] { ASSERT_TRUE(Users().Login("op", "op-pw")); }},
        {"nobody", [&] { Users().Clear(); }},
    };
    for (const Refusal& refusal : aRefusals)
    {
        SCOPED_TRACE(refusal.pszWho);
        refusal.signIn();
        EXPECT_FALSE(Model().RemoveNVR(0));
        EXPECT_EQ(1, Model().rowCount());
        EXPECT_EQ(hNVR, Model().GetNVR(0));
        EXPECT_EQ(1, NVRs().GetNVRCount());
        EXPECT_FALSE(alarms.FindNVRGuard(hNVR).IsEmpty());
    }

    Users().Init();
    ASSERT_TRUE(Users().Login("root", "pw"));
    EXPECT_TRUE(Model().RemoveNVR(0));
    EXPECT_EQ(0, Model().rowCount());
    EXPECT_EQ(0, NVRs().GetNVRCount());
    EXPECT_TRUE(hNVR.IsEmpty());
    EXPECT_EQ(0, QueryValue("SELECT COUNT(*) FROM TInfo_AlarmGuard WHERE NVRLSH <> -1;"));
}

} // namespace
