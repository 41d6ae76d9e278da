// The pages the first-use guide embeds: a device, a group and a camera added through the managers;
// refused input is reported and kept for the operator to correct.
#include "FrameTestSupport.h"

#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Pages/Devices/CDeviceManage.h"
#include "Pages/Devices/CImportGroupWidget.h"
#include "Pages/Devices/CImportStream.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "support/AddDeviceDialogDriver.h"
#include "ui_shell/ShellTestFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTest>

namespace
{

// Runs the guide's pages on top of the shell fixture, with the page and view state reset inside
// that fixture's lifetime. The tests drive the pages and then look at the managers and models, so
// they check what was stored as well as what was announced.
class GuidePages : public CShellFixture
{
protected:
    void SetUp() override
    {
        CShellFixture::SetUp();
        m_pState = std::make_unique<CPageStateGuard>();
    }
    void TearDown() override
    {
        // The pages go before the base fixture is torn down, the reverse of SetUp.
        m_pState.reset();
        CShellFixture::TearDown();
    }

    static Vexmira::CGroupMgr* Groups() { return Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance(); }

    // Held by pointer because a plain member would be built before SetUp and destroyed after
    // TearDown, outside the base fixture's span.
    std::unique_ptr<CPageStateGuard> m_pState;
};

TEST_F(GuidePages, DeviceManagementAddsADeviceThroughItsDialog)
{
    AddWorldEncoder("192.0.2.10", true);
    auto* pPage = qobject_cast<CDeviceManage*>(Pages()->CreatePage(PageType::DeviceManagement));
    ASSERT_NE(pPage, nullptr);
    pPage->show();
    // Arranged before the click, since a modal dialog can keep the click from returning until it
    // is closed. The address matches the encoder added above, so the login has something to reach.
    AnswerDeviceDialog({{"m_pNickNameLEdit", "lobby"},
                        {"m_pIpLEdit", "192.0.2.10"},
                        {"m_pUserNameLEdit", "admin"},
                        {"m_pPasswordLEdit", "12345"}});
    QTest::mouseClick(pPage->findChild<QPushButton*>("m_pAddBtn"), Qt::LeftButton);
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = Manager()->GetDeviceByName("lobby");
    ASSERT_FALSE(hDevice.IsEmpty());
    // Added and logged in: its cameras can be imported.
    EXPECT_TRUE(hDevice->IsLogin());
    // The page's own table must show the device too, not just the manager.
    ASSERT_EQ(pPage->ProxyModel()->rowCount(), 1);
    EXPECT_EQ(pPage->ProxyModel()->index(0, 0).data().toString(), "lobby");
    CDeviceLoginJob::WaitForDropped();
}

TEST_F(GuidePages, GroupAndCameraImport)
{
    AddWorldEncoder("192.0.2.10", true);
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress("lobby", "192.0.2.10");
    ASSERT_FALSE(hDevice.IsEmpty());
    // The login comes first, as the cameras to import are taken from the channels that are online.
    ASSERT_TRUE(hDevice->Login());
    auto* pPage = qobject_cast<CImportStream*>(Pages()->CreatePage(PageType::CameraImport));
    ASSERT_NE(pPage, nullptr);
    CImportGroupWidget* pGroups = pPage->GroupWidget();
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
    hDevice->GetOnlineChannels(vecChannels);
    ASSERT_FALSE(vecChannels.empty());
    // No group yet: a camera has nowhere to go.
    pPage->ImportChannels(QModelIndex(), {}, {vecChannels.front()});
    EXPECT_EQ(Notices()->LastNotice(), "Please select a group.");

    // A name made only of spaces is refused: the handle comes back empty and the operator is told.
    EXPECT_TRUE(pGroups->CreateGroup("   ").IsEmpty());
    EXPECT_EQ(Notices()->LastNotice(), "Create group failed!");
    // Attached after the refused attempt, so the single signal counted belongs to "entrance".
    QSignalSpy spyGroup(pGroups, &CImportGroupWidget::SignalGroupAdded);
    EXPECT_FALSE(pGroups->CreateGroup("entrance").IsEmpty());
    EXPECT_EQ(spyGroup.count(), 1);
    // static_cast checks nothing at run time, so the key has to be that of the group model.
    auto* pTree = static_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    // One row also shows that the refused name left no group behind.
    ASSERT_EQ(pTree->rowCount(), 1);
    EXPECT_EQ(pTree->index(0, 0).data().toString(), "entrance");
    QSignalSpy spyStream(pPage, &CImportStream::SignalImportOneSucceed);
    pPage->ImportChannels(pTree->index(0, 0), {}, {vecChannels.front()});
    EXPECT_EQ(spyStream.count(), 1);
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> vecGroups;
    Groups()->GetAllGroups(vecGroups);
    ASSERT_FALSE(vecGroups.empty());
    // Reads the camera back from the group manager, so the import is proved by the stored group
    // and not by the signal alone.
    EXPECT_FALSE(vecGroups.front()->GetStreamAt(0).IsEmpty());
}

} // namespace
