// The first-use guide over the real device, group and import pages and the shared models.
#include "Guide/CGuideDialog.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Pages/CDeviceManage.h"
#include "Pages/CImportGroupWidget.h"
#include "Pages/CImportStream.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "support/AddDeviceDialogDriver.h"
#include "ui_shell/ShellTestFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class GuideTest : public CShellFixture
{
protected:
    void SetUp() override
    {
        CShellFixture::SetUp();
        Notices();
        BuildModels();
    }

    static void Next(CGuideDialog& guide)
    {
        ASSERT_TRUE(guide.OkButton()->isEnabled());
        QTest::mouseClick(guide.OkButton(), Qt::LeftButton);
    }

    static Vexmira::CGroupMgr& Groups() { return *Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance(); }
};

TEST_F(GuideTest, EachStepOpensNextOnlyOnceItsWorkIsDone)
{
    AddWorld(EncoderSetup("192.0.2.81"));
    CGuideDialog guide;
    guide.show();
    EXPECT_EQ(QSize(920, 690), guide.size());
    EXPECT_EQ(0, guide.CurrentPage());
    EXPECT_EQ("Entering Guide", guide.OkButton()->text());
    EXPECT_FALSE(guide.LeftButton()->isVisible());
    Next(guide);

    // Add Device: nothing yet, then a device through the embedded page.
    EXPECT_EQ(1, guide.CurrentPage());
    EXPECT_EQ("Next", guide.OkButton()->text());
    EXPECT_FALSE(guide.LeftButton()->isVisible());
    EXPECT_FALSE(guide.OkButton()->isEnabled());
    CDeviceManage* pDevices = guide.DeviceFrame();
    // Its cameras are imported on the import page below, not with the add.
    AnswerDeviceDialog({{"m_pNickNameLEdit", "Gate"},
                        {"m_pIpLEdit", "192.0.2.81"},
                        {"m_pPortLEdit", QString::number(PORT)},
                        {"m_pUserNameLEdit", "admin"},
                        {"m_pPasswordLEdit", "12345"}},
                       false,
                       [](CAddDvrDialog* pDialog)
                       { pDialog->findChild<QCheckBox*>("m_pImportCheck")->setChecked(false); });
    QTest::mouseClick(pDevices->findChild<QPushButton*>("m_pAddBtn"), Qt::LeftButton);
    ASSERT_FALSE(Manager()->GetDeviceByName("Gate").IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guide.OkButton()->isEnabled(); }, 5000));
    Next(guide);

    // Add Group: Previous comes back; removing the last group closes Next again.
    EXPECT_EQ(2, guide.CurrentPage());
    EXPECT_TRUE(guide.LeftButton()->isVisible());
    EXPECT_EQ("Previous", guide.LeftButton()->text());
    EXPECT_FALSE(guide.OkButton()->isEnabled());
    ASSERT_FALSE(guide.GroupWidget()->CreateGroup("Gate group").IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guide.OkButton()->isEnabled(); }, 5000));
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> groups;
    Groups().GetAllGroups(groups);
    ASSERT_EQ(1u, groups.size());
    // As the group editor deletes a group: out of the shared tree, then out of the manager.
    static_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey))
        ->RemoveGroup(groups.front());
    Groups().DeleteGroup(groups.front());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !guide.OkButton()->isEnabled(); }, 5000));
    ASSERT_FALSE(guide.GroupWidget()->CreateGroup("Gate group").IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guide.OkButton()->isEnabled(); }, 5000));
    Next(guide);

    // Import: Next stays closed until a camera is in a group.
    EXPECT_EQ(3, guide.CurrentPage());
    EXPECT_FALSE(guide.OkButton()->isEnabled());
    CImportStream* pImport = guide.ImportFrame();
    // The login workers log the new device in; here the test does it at once.
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> devices;
    Manager()->GetAllDevices(devices);
    ASSERT_EQ(1u, devices.size());
    ASSERT_TRUE(devices.front()->Login());
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> channels;
    devices.front()->GetOnlineChannels(channels);
    ASSERT_FALSE(channels.empty());
    auto* pTree = static_cast<CGroupModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey));
    pImport->ImportChannels(pTree->index(0, 0), {}, {channels.front()});
    EXPECT_EQ(Notices()->LastNotice(), "Import succeed!");
    EXPECT_TRUE(QTest::qWaitFor([&] { return guide.OkButton()->isEnabled(); }, 5000));
    Next(guide);

    // Done: neither Previous nor Cancel; Finished accepts.
    EXPECT_EQ(4, guide.CurrentPage());
    EXPECT_FALSE(guide.LeftButton()->isVisible());
    EXPECT_FALSE(guide.CancelButton()->isVisible());
    EXPECT_EQ("Finished", guide.OkButton()->text());
    Next(guide);
    EXPECT_EQ(QDialog::Accepted, guide.result());
}

TEST_F(GuideTest, PreviousGoesBackAndCancelRejects)
{
    AddWorld(EncoderSetup("192.0.2.82"));
    AddByAddress("Yard", "192.0.2.82");
    BuildModels();
    CGuideDialog guide;
    guide.show();
    Next(guide);
    Next(guide);
    ASSERT_EQ(2, guide.CurrentPage());
    QTest::mouseClick(guide.LeftButton(), Qt::LeftButton);
    EXPECT_EQ(1, guide.CurrentPage());
    EXPECT_FALSE(guide.LeftButton()->isVisible());
    EXPECT_TRUE(guide.OkButton()->isEnabled());
    QTest::mouseClick(guide.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(QDialog::Rejected, guide.result());
}

} // namespace
