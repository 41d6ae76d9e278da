/*
 * Tests the list of alarm inputs that is built from the cameras of one group. The fixture puts two
 * cameras of one device and one camera of a second device into the group, waits until the group
 * model has them and then gives that model to the list under test. The tests change the group, the
 * logins or an input's name on the data side and wait for the rows to follow, because the changes
 * arrive through the event loop. Expected rows are taken from the devices themselves, and the
 * order in which devices are met in the group decides the order of the rows.
 */
#include "EventSearchSupport.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CStream.h"
#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "Pages/Panel/CAlarmInputModel.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Table/ItemRoles.h"
#include "Public/UiUtilities.h"
#include "support/ModelTester.h"
#include "support/TimeLimitTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Vexmira;

namespace
{

class AlarmInputModelTest : public CEventSearchFixture
{
protected:
    // The order matters: the second device is described before it is added, the group is filled
    // before the models are built, and the list is made last. The early return on a failed base
    // SetUp keeps the rest from using channels that were never made.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CEventSearchFixture::SetUp());
        QuadrelSim::DeviceSetup second = EncoderSetup("192.0.2.11");
        second.serial = "ENC-0002";
        second.alarmInputs = {{0, "Hall", {}}, {1, "Yard", {}}};
        // Leaves "Hall" and "Yard" as the second device's inputs, which is why the tests can count
        // on two rows from it.
        second.ipAlarmInputs.clear();
        m_iSecondWorld = AddWorld(second);
        m_hSecond = AddByAddress("yard", "192.0.2.11");
        ASSERT_FALSE(m_hSecond.IsEmpty());
        if (!m_hSecond->IsLogin())
        {
            ASSERT_TRUE(m_hSecond->Login());
        }
        m_hGroup = Groups()->AddGroup("entrance");
        m_hStreamA1 = m_hGroup->AddStream(m_channels[0], APPEND);
        m_hStreamA2 = m_hGroup->AddStream(m_channels[1], APPEND);
        m_hStreamB = m_hGroup->AddStream(ChannelsOf(m_hSecond)[0], APPEND);
        BuildModels();
        m_pGroups = qobject_cast<CGroupModel*>(
            CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
        ASSERT_NE(nullptr, m_pGroups);
        // The streams reach the group model through the event loop. Without the wait a test could
        // read the group before all three cameras are in it.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_pGroups->GetStreams(GroupRow()).size() == 3; }, TimeLimit(5000)));
        m_pModel = std::make_unique<CAlarmInputModel>();
        AttachModelTester(m_pModel.get());
    }
    // The list goes first because it works on the group model, which the base fixture may take
    // down.
    void TearDown() override
    {
        m_pModel.reset();
        CEventSearchFixture::TearDown();
    }

    // Returns -1 when the group is not in the model, a value that SetSourceModel refuses.
    int GroupRow() const
    {
        for (int i = 0; i < m_pGroups->rowCount(); ++i)
            if (m_pGroups->item(i)->text() == "entrance")
                return i;
        return -1;
    }
    static QStringList NamesOf(const CHandle<CDevice>& hDevice)
    {
        std::vector<CHandle<CAlarmIn>> vecAlarmIns;
        hDevice->GetAlarmIns(vecAlarmIns);
        QStringList lstNames;
        for (const auto& hAlarmIn : vecAlarmIns)
            lstNames << LocalToQString(hAlarmIn->GetName().c_str());
        return lstNames;
    }
    QStringList Rows() const
    {
        QStringList lstRows;
        for (int i = 0; i < m_pModel->rowCount(); ++i)
            lstRows << m_pModel->item(i)->text();
        return lstRows;
    }

    int m_iSecondWorld = -1;
    CHandle<CDevice> m_hSecond;
    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hStreamA1;
    CHandle<CStream> m_hStreamA2;
    CHandle<CStream> m_hStreamB;
    CGroupModel* m_pGroups = nullptr;
    std::unique_ptr<CAlarmInputModel> m_pModel;
};

TEST_F(AlarmInputModelTest, EachDeviceOfTheGroupListsItsInputsOnceInTheOrderMet)
{
    EXPECT_FALSE(m_pModel->SetSourceModel(m_pGroups, -1));
    ASSERT_TRUE(m_pModel->SetSourceModel(m_pGroups, GroupRow()));
    const QStringList lstFirst = NamesOf(m_hDevice);
    ASSERT_FALSE(lstFirst.isEmpty());
    EXPECT_EQ(lstFirst + NamesOf(m_hSecond), Rows());
    const QModelIndex last = m_pModel->index(m_pModel->rowCount() - 1, 0);
    EXPECT_EQ(static_cast<uint32_t>(m_hSecond->GetInfo()->LSH), last.data(VxRole::DeviceKeyRole).toUInt());
    // Inputs are numbered from zero within their device, so the last row, "Yard", has the number
    // 1.
    EXPECT_EQ(1u, last.data(VxRole::AlarmInNumberRole).toUInt());
    std::vector<CHandle<CAlarmIn>> vecAlarmIns;
    m_hSecond->GetAlarmIns(vecAlarmIns);
    EXPECT_TRUE(m_pModel->Contains(vecAlarmIns[0]));

    // The two bad rows are treated differently: -1 is refused and leaves the list alone, while
    // 999, a row that does not exist, is accepted and empties it.
    EXPECT_FALSE(m_pModel->SetSourceModel(m_pGroups, -1)) << "keeps the list";
    EXPECT_EQ(lstFirst.size() + 2, m_pModel->rowCount());
    ASSERT_TRUE(m_pModel->SetSourceModel(m_pGroups, 999));
    EXPECT_EQ(0, m_pModel->rowCount());
}

// A device's rows depend on two things, a camera of it in the group and its login. The test takes
// each away and gives it back, and the returning rows are appended at the end.
TEST_F(AlarmInputModelTest, CamerasLeavingAndDevicesLoggingOutTakeTheirRowsAlong)
{
    ASSERT_TRUE(m_pModel->SetSourceModel(m_pGroups, GroupRow()));
    const QStringList lstFirst = NamesOf(m_hDevice);
    const QStringList lstSecond = NamesOf(m_hSecond);
    QSignalSpy removed(m_pModel.get(), &CAlarmInputModel::SignalAlarmRemoved);

    m_hGroup->RemoveStream(m_hStreamA1);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_pGroups->GetStreams(GroupRow()).size() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(lstFirst + lstSecond, Rows()) << "the device still has a camera in the group";
    m_hGroup->RemoveStream(m_hStreamA2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rows() == lstSecond; }, TimeLimit(5000)));
    EXPECT_GE(removed.count(), 1);

    m_hStreamA1 = m_hGroup->AddStream(m_channels[0], APPEND);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rows() == lstSecond + lstFirst; }, TimeLimit(5000)))
        << "back at the end";

    // Forgets the removals caused by the cameras, so the count below can come from the logout
    // alone.
    removed.clear();
    m_hSecond->Logout();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rows() == lstFirst; }, TimeLimit(5000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return removed.count() >= 1; }, TimeLimit(5000)));
    ASSERT_TRUE(m_hSecond->Login());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rows() == lstFirst + lstSecond; }, TimeLimit(5000)));
}

TEST_F(AlarmInputModelTest, ARenamedInputChangesOnlyItsRowAndKeepsTheTip)
{
    ASSERT_TRUE(m_pModel->SetSourceModel(m_pGroups, GroupRow()));
    // The second device's rows follow the first device's, so the number of the first device's
    // inputs is the row of "Hall". With three inputs before it, "Hall" is row 3 and "Yard" row 4.
    const int iHall = static_cast<int>(NamesOf(m_hDevice).size());
    ASSERT_EQ("Hall", m_pModel->item(iHall)->text());
    // A name that looks like markup stays text in the tip.
    ASSERT_TRUE(m_hSecond->SetAlarmInName("<b>Lobby</b>", 0));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_pModel->item(iHall)->text() == "<b>Lobby</b>"; }, TimeLimit(5000)));
    EXPECT_EQ("Hall", m_pModel->item(iHall)->toolTip());
    EXPECT_EQ("Yard", m_pModel->item(iHall + 1)->text());
}

TEST_F(AlarmInputModelTest, ADeviceThatIsNotLoggedInIsLoggedInOffTheGuiThreadAndListedOnce)
{
    m_hSecond->Logout();
    // Makes the next login hang until ReleaseHangs is called. If SetSourceModel logged in on this
    // thread, the test would never get to the release.
    QuadrelSim::InjectFault({"QDR_Login_V30", 0, -1, 1});
    ASSERT_TRUE(m_pModel->SetSourceModel(m_pGroups, GroupRow()));
    const QStringList lstFirst = NamesOf(m_hDevice);
    EXPECT_EQ(lstFirst, Rows()) << "the GUI thread did not wait for the login";
    EXPECT_TRUE(m_pModel->IsLoginPending());
    QuadrelSim::ReleaseHangs();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !m_pModel->IsLoginPending() && m_pModel->rowCount() > lstFirst.size(); },
                        TimeLimit(5000)));
    // Handles events that are still queued, so a second listing of the same device would show up
    // in the comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(lstFirst + NamesOf(m_hSecond), Rows());
}

} // namespace
