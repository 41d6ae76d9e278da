// The device side of the import page: adding a device with its cameras, importing a device into the
// group of its name, and modify, remove, refresh and configuration with the rights they need.
#include "ImportTestFixture.h"

#include "Pages/Devices/CImportDevTree.h"
#include "Public/CPictureGroup.h"
#include "Public/CTitleBar.h"
#include "support/AddDeviceDialogDriver.h"

#include <QCheckBox>

namespace
{

// Drives the device operations of the import page against simulated devices: adding through the
// dialog, importing a device into the group that bears its name, removing, and the checks on
// rights. Tests register a device through the fixture, build the page, then either click its
// buttons or call its tree slots with the device's LSH key. Results are read back from the shared
// managers, the last notice and the log, not from the page alone. Order matters: the user is
// signed in and devices are registered before the page is built where the test depends on them.
class ImportDevicesTest : public CImportFixture
{
protected:
    // Looks the button up by object name among the page's descendants. findChild gives null for an
    // unknown name and callers use the result unchecked, so renaming a button in the page must be
    // matched here.
    static QPushButton* Button(const CImportStream& page, const char* pszName)
    {
        return page.findChild<QPushButton*>(QString::fromLatin1(pszName));
    }
};

TEST_F(ImportDevicesTest, AddingADeviceWithImportFillsTheGroupOfItsName)
{
    CImportStream page;
    page.show();
    // The dialog driver is called ahead of the click, so that it is ready by the time the click
    // opens the dialog.
    AddDemoLobbyThroughDialog();
    QTest::mouseClick(Button(page, "m_pAddDeviceBtn"), Qt::LeftButton);
    const DeviceHandle hDevice = Manager()->GetDeviceByName("Lobby");
    ASSERT_FALSE(hDevice.IsEmpty());
    const GroupHandle hGroup = Groups().GetGroupByName("Lobby");
    ASSERT_FALSE(hGroup.IsEmpty());
    // Both sides are lists of channel keys in order, so this checks the sequence of the cameras as
    // well as their presence.
    EXPECT_EQ(CameraChannels(hGroup), Keys(Online(hDevice)));
    EXPECT_EQ(Notices()->LastNotice(), "Import succeed!");
    EXPECT_EQ(LoggedRows(0, "Add Device", hDevice->GetInfo()->LSH), 1);
    for (const bool bOff : LoginsOffThisThread())
        EXPECT_TRUE(bOff);
    // The device password must not be findable in the application folder once the device has been
    // stored.
    EXPECT_FALSE(FolderHolds(m_strAppDir, DemoPassword()));
    // The combo lists it under "All".
    auto* pCombo = page.findChild<QComboBox*>("m_pComboBoxDevice");
    // Two entries are "All" and the new device; the assertion also guards the itemText(1) below.
    ASSERT_EQ(pCombo->count(), 2);
    EXPECT_EQ(pCombo->itemText(1), "Lobby");
}

TEST_F(ImportDevicesTest, AddingStopsAtTheDeviceLimit)
{
    for (size_t i = 0; i < Vexmira::CDeviceMgr::MAX_DEVICES; ++i)
        ASSERT_FALSE(AddByAddress("dev " + std::to_string(i),
                                  "10.1." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1))
                         .IsEmpty());
    CImportStream page;
    page.show();
    QTest::mouseClick(Button(page, "m_pAddDeviceBtn"), Qt::LeftButton);
    // The limit has to be checked before the dialog is created; otherwise the user would fill it
    // in for nothing.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no dialog opens";
    EXPECT_EQ(Notices()->LastNotice(), "Devices number already achieved maximum.");
}

TEST_F(ImportDevicesTest, ImportToGroupMakesTheGroupOnceAndFindsItsCamerasAgain)
{
    // Registered without a login, so the import has to log in by itself before it can learn the
    // online channels.
    const DeviceHandle hDevice = Register("Gate", "192.0.2.11", false);
    CImportStream page;
    const uint uLSH = static_cast<uint>(hDevice->GetInfo()->LSH);
    page.OnDeviceTreeImportToGroup(uLSH);
    // Logged in off the GUI thread first.
    EXPECT_EQ(LoginsOffThisThread(), std::vector<bool>{true});
    const GroupHandle hGroup = Groups().GetGroupByName("Gate");
    ASSERT_FALSE(hGroup.IsEmpty());
    EXPECT_EQ(CameraChannels(hGroup), Keys(Online(hDevice)));
    EXPECT_EQ(Notices()->LastNotice(), "Import succeed!");
    // The new name acts as a marker: if the second import replaced the camera instead of finding
    // it by its channel, the name would be lost.
    ASSERT_TRUE(hGroup->GetStreamAt(0)->SetName("Front door"));
    page.OnDeviceTreeImportToGroup(uLSH);
    EXPECT_EQ(Notices()->LastNotice(), "All channel(s) of this device are already existed in the group.");
    EXPECT_EQ(Groups().GetGroupCount(), 1);
    EXPECT_EQ(CameraName(hGroup->GetStreamAt(0)), "Front door");
}

TEST_F(ImportDevicesTest, ImportToGroupTellsAFailedLogin)
{
    // Registered with a wrong password: the device refuses the login.
    QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.11");
    AddWorld(setup);
    const DeviceHandle hDevice = AddByAddress("Gate", "192.0.2.11", "wrong");
    ASSERT_FALSE(hDevice.IsEmpty());
    // AddByAddress only registers the device; this call lists it in the shared device model.
    // Register normally does both.
    Devices()->AddDevice(hDevice);
    CImportStream page;
    page.OnDeviceTreeImportToGroup(static_cast<uint>(hDevice->GetInfo()->LSH));
    EXPECT_EQ(Notices()->LastNotice(), "Import failed! Failed to connect to the device.");
    // A failed login must not leave an empty group behind, so the group may be created only after
    // the login has succeeded.
    EXPECT_TRUE(Groups().GetGroupByName("Gate").IsEmpty());
}

TEST_F(ImportDevicesTest, AnotherMakersCameraIsImportedWholeWithoutALogin)
{
    const DeviceHandle hCamera =
        Manager()->AddCompanyDevice("Porch", "192.0.2.60", PORT, "admin", "12345", 5, 2);
    ASSERT_FALSE(hCamera.IsEmpty());
    Devices()->AddDevice(hCamera);
    // Earlier calls are wiped from the journal, so that the login check below concerns the import
    // alone.
    QuadrelSim::ClearJournal();
    CImportStream page;
    page.OnDeviceTreeImportToGroup(static_cast<uint>(hCamera->GetInfo()->LSH));
    EXPECT_TRUE(LoginsOffThisThread().empty());
    const GroupHandle hGroup = Groups().GetGroupByName("Porch");
    ASSERT_FALSE(hGroup.IsEmpty());
    ChannelList vecAll;
    // GetChannels is used here instead of the online list, because without a login the import
    // takes the full channel list.
    hCamera->GetChannels(vecAll);
    EXPECT_EQ(vecAll.size(), 2u);
    EXPECT_EQ(CameraChannels(hGroup), Keys(vecAll));
}

TEST_F(ImportDevicesTest, GroupRightWithoutDeviceRightImportsButCannotChangeDevices)
{
    // Registered and logged in before the user changes, as the administrator below holds no right
    // to manage devices.
    const DeviceHandle hDevice = Register("Gate", "192.0.2.11");
    const int32_t iLSH = hDevice->GetInfo()->LSH;
    // Right 301 with an empty device list is the only one granted, and it is what enables the
    // import.
    SignInAdministrator({Vexmira::USER_PERMISSION_DATA{301, {}}});
    CImportStream page;
    page.show();
    EXPECT_TRUE(Button(page, "m_pImportSelectBtn")->isEnabled());
    EXPECT_TRUE(Button(page, "m_pImportAllBtn")->isEnabled());
    EXPECT_FALSE(Button(page, "m_pAddDeviceBtn")->isEnabled());

    // Pairs each refused operation with its notice. The lambdas capture the page and the key by
    // reference, so they may run only while both are alive, as in the loop below.
    struct Case
    {
        const char* pszCase;
        std::function<void()> fnAction;
        const char* pszNotice;
    };
    const Case cases[] = {
        {"modify", [&] { page.OnDeviceTreeModify(static_cast<uint>(iLSH)); }, "No modify device privilege."},
        {"remove", [&] { page.OnDeviceTreeRemove(static_cast<uint>(iLSH)); }, "No remove device privilege."},
        {"configure", [&] { page.OnDeviceTreeRemoteConfig(static_cast<uint>(iLSH)); },
         "No remote config privilege."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        c.fnAction();
        // The right is checked first: a refused removal must not even ask its question.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(Notices()->LastNotice(), c.pszNotice);
    }
    // The module refuses a direct delete as well.
    Manager()->DeleteDevice(hDevice);
    EXPECT_FALSE(Manager()->GetDeviceByLSH(iLSH).IsEmpty());
    // Importing works.
    page.OnDeviceTreeImportToGroup(static_cast<uint>(iLSH));
    const GroupHandle hGroup = Groups().GetGroupByName("Gate");
    ASSERT_FALSE(hGroup.IsEmpty());
    EXPECT_EQ(hGroup->GetStreamCount(), static_cast<int>(Online(hDevice).size()));
}

TEST_F(ImportDevicesTest, RemovingAsksAndLogs)
{
    const DeviceHandle hDevice = Register("Gate", "192.0.2.11");
    const uint uLSH = static_cast<uint>(hDevice->GetInfo()->LSH);
    CImportStream page;
    {
        // An answerer built with 0 declines. The inner scope ends it before the agreeing one is
        // created, so that two never compete for the same question.
        CQuestionAnswerer answerer(0);
        page.OnDeviceTreeRemove(uLSH);
        EXPECT_EQ(answerer.Asked(), QStringList{"Are you sure you want to delete selected device?"});
        EXPECT_FALSE(Manager()->GetDeviceByLSH(static_cast<int32_t>(uLSH)).IsEmpty());
    }
    CQuestionAnswerer answerer;
    page.OnDeviceTreeRemove(uLSH);
    EXPECT_TRUE(Manager()->GetDeviceByLSH(static_cast<int32_t>(uLSH)).IsEmpty());
    // Exactly one row after two attempts: the declined removal must not be logged.
    EXPECT_EQ(LoggedRows(2, "Remove Device", static_cast<int32_t>(uLSH)), 1);
    auto* pCombo = page.findChild<QComboBox*>("m_pComboBoxDevice");
    // Only the "All" entry is left, so the combo box follows the removal.
    EXPECT_EQ(pCombo->count(), 1);
}

TEST_F(ImportDevicesTest, TheTreesTitleButtonsRunThePagesOperations)
{
    const DeviceHandle hGate = Register("Gate", "192.0.2.11");
    CImportStream page;
    page.show();
    auto* pTree = page.findChild<CImportDevTree*>("m_pDeviceTree");
    ASSERT_NE(pTree, nullptr);
    // One registered device gives one title bar, which makes first() below the bar of Gate.
    ASSERT_EQ(pTree->PictureGroup()->TitleBars().size(), 1);
    CTitleBar* pBar = pTree->PictureGroup()->TitleBars().first();
    QTest::mouseClick(pBar->Button(CImportDevTree::BTN_IMPORT), Qt::LeftButton);
    const GroupHandle hGroup = Groups().GetGroupByName("Gate");
    ASSERT_FALSE(hGroup.IsEmpty());
    EXPECT_EQ(CameraChannels(hGroup), Keys(Online(hGate)));
    // Declining is enough here: the question shows that the button reached the page's remove
    // operation, and the device stays.
    CQuestionAnswerer answerer(0);
    QTest::mouseClick(pBar->Button(CImportDevTree::BTN_REMOVE), Qt::LeftButton);
    EXPECT_EQ(answerer.Asked(), QStringList{"Are you sure you want to delete selected device?"});
    EXPECT_FALSE(Manager()->GetDeviceByName("Gate").IsEmpty());
}

TEST_F(ImportDevicesTest, TheTitleButtonsShowTheRights)
{
    Register("Gate", "192.0.2.11", false);
    const DeviceHandle hYard = Register("Yard", "192.0.2.12", false);
    // The group right, and the configuration of the yard device alone; no device management.
    SignInAdministrator({Vexmira::USER_PERMISSION_DATA{100, {hYard->GetInfo()->LSH}},
                         Vexmira::USER_PERMISSION_DATA{301, {}}});
    CImportStream page;
    page.show();
    auto* pTree = page.findChild<CImportDevTree*>("m_pDeviceTree");
    ASSERT_NE(pTree, nullptr);
    QStringList lstStates;
    for (CTitleBar* pBar : pTree->PictureGroup()->TitleBars())
    {
        // Writes one digit per button, 1 for enabled, walking the button numbers from BTN_MODIFY
        // to BTN_CONFIG, so new buttons in that range change the expected strings. Gate gives
        // 00110; Yard gives 00111, as right 100 names only its key.
        QString strState;
        for (int i = CImportDevTree::BTN_MODIFY; i <= CImportDevTree::BTN_CONFIG; ++i)
            strState += pBar->Button(i)->isEnabled() ? QChar('1') : QChar('0');
        lstStates << strState;
    }
    // Modify, Remove, Refresh, Import to Group, Config.
    EXPECT_EQ(lstStates, (QStringList{"00110", "00111"}));
}

} // namespace
