// The pages the first-use guide embeds: a device, a group and a camera added through the managers;
// refused input is reported and kept for the operator to correct.
#include "FrameTestSupport.h"

#include "Frame/PageTypes.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Pages/CDeviceManage.h"
#include "Pages/CImportGroupWidget.h"
#include "Pages/CImportStream.h"
#include "ui_shell/ShellTestFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

namespace
{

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
        m_pState.reset();
        CShellFixture::TearDown();
    }

    static Vexmira::CGroupMgr* Groups() { return Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance(); }

    std::unique_ptr<CPageStateGuard> m_pState;
};

TEST_F(GuidePages, DeviceManagementAddsADeviceOrKeepsWhatWasTyped)
{
    AddWorldEncoder("192.0.2.10", true);
    auto* pPage = qobject_cast<CDeviceManage*>(Pages()->CreatePage(PageType::DeviceManagement));
    ASSERT_NE(pPage, nullptr);
    QSignalSpy spy(pPage, &CDeviceManage::SignalDeviceAdded);
    struct Row
    {
        const char* pszCase;
        const char* pszName;
        const char* pszAddress;
        const char* pszUser;
        bool bAdded;
        const char* pszNotice; // the notice begins with it
    };
    const char* pszMissing = "Please enter the device name, address and user name.";
    const Row rows[] = {
        {"no name", "", "192.0.2.10", "admin", false, pszMissing},
        {"a blank address", "lobby", "  ", "admin", false, pszMissing},
        {"no user", "lobby", "192.0.2.10", "", false, pszMissing},
        {"a device of the world", "lobby", "192.0.2.10", "admin", true, ""},
        {"a name taken", "lobby", "192.0.2.11", "admin", false, "Add device lobby"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        pPage->NameEdit()->setText(row.pszName);
        pPage->AddressEdit()->setText(row.pszAddress);
        pPage->UserEdit()->setText(row.pszUser);
        pPage->PasswordEdit()->setText("12345");
        spy.clear();
        EXPECT_EQ(pPage->OnAddDevice(), row.bAdded);
        EXPECT_EQ(spy.count(), row.bAdded ? 1 : 0);
        if (row.bAdded)
        {
            // The password does not stay in the form.
            EXPECT_TRUE(pPage->PasswordEdit()->text().isEmpty());
            continue;
        }
        EXPECT_TRUE(Notices()->LastNotice().startsWith(row.pszNotice))
            << Notices()->LastNotice().toStdString();
        // Nothing the operator typed is lost.
        EXPECT_EQ(pPage->NameEdit()->text(), row.pszName);
        EXPECT_EQ(pPage->AddressEdit()->text(), row.pszAddress);
        EXPECT_EQ(pPage->UserEdit()->text(), row.pszUser);
        EXPECT_EQ(pPage->PasswordEdit()->text(), "12345");
    }
    ASSERT_FALSE(Manager()->GetDeviceByName("lobby").IsEmpty());
    // Added and logged in: its cameras can be imported.
    EXPECT_TRUE(Manager()->GetDeviceByName("lobby")->IsLogin());
    ASSERT_EQ(pPage->DeviceList()->count(), 1);
    EXPECT_TRUE(pPage->DeviceList()->item(0)->text().startsWith("lobby"));
}

TEST_F(GuidePages, GroupAndCameraImport)
{
    AddWorldEncoder("192.0.2.10", true);
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress("lobby", "192.0.2.10");
    ASSERT_FALSE(hDevice.IsEmpty());
    ASSERT_TRUE(hDevice->Login());
    auto* pPage = qobject_cast<CImportStream*>(Pages()->CreatePage(PageType::CameraImport));
    ASSERT_NE(pPage, nullptr);
    CImportGroupWidget* pGroups = pPage->GroupWidget();
    // No group yet: a camera has nowhere to go.
    EXPECT_FALSE(pPage->OnAddStream());
    EXPECT_EQ(Notices()->LastNotice(), "Please select a group and a channel.");

    pGroups->NameEdit()->setText("   ");
    EXPECT_FALSE(pGroups->OnAddGroup());
    EXPECT_EQ(Notices()->LastNotice(), "Please enter a group name.");
    pGroups->NameEdit()->setText("entrance");
    QSignalSpy spyGroup(pGroups, &CImportGroupWidget::SignalGroupAdded);
    EXPECT_TRUE(pGroups->OnAddGroup());
    EXPECT_EQ(spyGroup.count(), 1);
    EXPECT_TRUE(pGroups->NameEdit()->text().isEmpty());
    ASSERT_EQ(pPage->GroupBox()->count(), 1);
    EXPECT_EQ(pPage->GroupBox()->currentText(), "entrance");
    ASSERT_GT(pPage->ChannelList()->count(), 0);
    pPage->ChannelList()->setCurrentRow(0);
    QSignalSpy spyStream(pPage, &CImportStream::SignalStreamAdded);
    EXPECT_TRUE(pPage->OnAddStream());
    EXPECT_EQ(spyStream.count(), 1);
    std::vector<Vexmira::CHandle<Vexmira::CGroup>> vecGroups;
    Groups()->GetAllGroups(vecGroups);
    ASSERT_FALSE(vecGroups.empty());
    EXPECT_FALSE(vecGroups.front()->GetStreamAt(0).IsEmpty());
}

} // namespace
