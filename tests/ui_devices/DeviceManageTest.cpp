// The device page over the shared device list: buttons by selection and rights, search, sort, the
// device limit, removal with its questions, and an add through the dialog that logs, lists and imports.
#include "DevicesTestFixture.h"

#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CWorkStateMgr.h"
#include "InfoMgr/DeviceMgr/CChannel.h"
#include "Pages/Config/DevicePages/CDeviceConfig.h"
#include "Pages/Devices/CDeviceManage.h"
#include "Pages/Devices/CSCEServerCfgDlg.h"
#include "Public/CFilterLineEdit.h"
#include "Public/CTitleWidget.h"
#include "Public/Model/DeviceModel.h"
#include "Public/Table/CTableView.h"
#include "support/AddDeviceDialogDriver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSortFilterProxyModel>

namespace
{

// The tests show a CDeviceManage page, click its buttons and read the outcome from the table, the
// device manager, the log rows and the last notice. Devices enter through the manager and the
// shared model, and the page's table presents that model sorted and filtered. Row numbers in the
// tests are therefore rows as displayed, and they shift with each sort, search or removal. A
// button that opens a dialog does not return until the dialog closes, so whatever answers it must
// be set up before the click.
class DeviceManageTest : public CDevicesFixture
{
protected:
    void TearDown() override
    {
        // Goes before the fixture's own clean-up, so streams that a test left in live windows are
        // released first.
        Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->Clear();
        CDevicesFixture::TearDown();
    }

    // Gives null for an unknown name. The callers use the result at once, so a renamed button
    // shows up as a crash and not as a failed check.
    static QPushButton* Button(const CDeviceManage& page, const char* pszName)
    {
        return page.findChild<QPushButton*>(QString::fromLatin1(pszName));
    }
    static CTableView* Table(const CDeviceManage& page) { return page.findChild<CTableView*>("m_pTreeView"); }

    // Adds registered devices through the manager and the shared list, as a start-up load would.
    static void Register(const std::vector<std::pair<std::string, std::string>>& vecDevices)
    {
        auto* pModel = qobject_cast<DeviceModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey));
        // The manager comes first because the model is given the handle it returns. A failed
        // ASSERT ends only this helper, and the calling test goes on with fewer devices.
        for (const auto& [strName, strAddress] : vecDevices)
        {
            const Vexmira::CHandle<Vexmira::CDevice> hDevice = AddByAddress(strName, strAddress);
            ASSERT_FALSE(hDevice.IsEmpty()) << strName;
            pModel->AddDevice(hDevice);
        }
    }

    // Reads through the view's model, so the texts come in displayed order and rows hidden by a
    // search are missing.
    static QStringList Column(const CDeviceManage& page, int iColumn)
    {
        QStringList lstTexts;
        const QAbstractItemModel* pModel = Table(page)->model();
        for (int i = 0; i < pModel->rowCount(); ++i)
            lstTexts << pModel->index(i, iColumn).data().toString();
        return lstTexts;
    }

    // Replaces the selection with whole rows and makes the last one given the current row: {2, 5}
    // selects both and makes 5 current. NoUpdate moves the current index without touching the
    // selection. An empty list clears the selection but leaves the current index where it was.
    static void Select(const CDeviceManage& page, const std::vector<int>& vecRows)
    {
        QItemSelectionModel* pSelection = Table(page)->selectionModel();
        pSelection->clearSelection();
        for (const int iRow : vecRows)
            pSelection->select(Table(page)->model()->index(iRow, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!vecRows.empty())
            pSelection->setCurrentIndex(Table(page)->model()->index(vecRows.back(), 0),
                                        QItemSelectionModel::NoUpdate);
    }
};

TEST_F(DeviceManageTest, AddingTheDemoDeviceListsLogsAndImportsIt)
{
    CDeviceManage page;
    page.show();
    // Prepares the answers for the dialog that the next click opens and waits in.
    AddDemoLobbyThroughDialog();
    QTest::mouseClick(Button(page, "m_pAddBtn"), Qt::LeftButton);

    EXPECT_EQ(Column(page, 0), QStringList{"Lobby"});
    EXPECT_EQ(Column(page, 1), QStringList{"192.0.2.10"});
    EXPECT_EQ(Table(page)->currentIndex().row(), 0);
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = Manager()->GetDeviceByName("Lobby");
    ASSERT_FALSE(hDevice.IsEmpty());
    EXPECT_TRUE(hDevice->IsLogin());
    // A single true: one login for the whole add, made off this thread. The import after it must
    // not log in again.
    EXPECT_EQ(LoginsOffThisThread(), std::vector<bool>{true});
    // Its online cameras went into a group of its name.
    const Vexmira::CHandle<Vexmira::CGroup> hGroup =
        Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByName("Lobby");
    ASSERT_FALSE(hGroup.IsEmpty());
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecOnline;
    hDevice->GetOnlineChannels(vecOnline);
    // The import creates one stream for each online channel, no more and no fewer; the camera log
    // rows below are counted against the same number.
    EXPECT_EQ(hGroup->GetStreamCount(), static_cast<int>(vecOnline.size()));
    EXPECT_EQ(Notices()->LastNotice(), "Import succeed!");
    EXPECT_EQ(LoggedRows(0, "Add Device", -1), 1);
    EXPECT_EQ(LoggedRows(100, "Add Group"), 1);
    EXPECT_EQ(LoggedRows(103, "Import Camera"), static_cast<int64_t>(vecOnline.size()));
    EXPECT_FALSE(FolderHolds(m_strAppDir, DemoPassword()));
}

TEST_F(DeviceManageTest, ButtonsFollowTheSelectionAndTheRights)
{
    Register({{"Gate", "192.0.2.11"}, {"Yard", "192.0.2.12"}});
    CDeviceManage page;
    page.show();
    struct Row
    {
        const char* pszCase;
        bool bOperator;
        std::vector<int> vecRows;
        bool bAdd, bModify, bRemove, bConfig;
    };
    // Modify and configuration work on one device and need exactly one selected row, while removal
    // takes several. The operator row stands last because the sign-in is not undone within the
    // loop.
    const Row rows[] = {
        {"nothing selected", false, {}, true, false, false, false},
        {"one row", false, {0}, true, true, true, true},
        {"two rows", false, {0, 1}, true, false, true, false},
        {"operator, one row", true, {0}, false, false, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszCase);
        if (row.bOperator)
            SignInOperator();
        // Called after the user may have changed, so the buttons are judged by the rights of the
        // current user before the selection is set.
        page.UpdateRight();
        Select(page, row.vecRows);
        EXPECT_EQ(Button(page, "m_pAddBtn")->isEnabled(), row.bAdd);
        EXPECT_EQ(Button(page, "m_pModifyBtn")->isEnabled(), row.bModify);
        EXPECT_EQ(Button(page, "m_pRemoveBtn")->isEnabled(), row.bRemove);
        EXPECT_EQ(Button(page, "m_pConfigBtn")->isEnabled(), row.bConfig);
    }
    // Without the right a double-click opens nothing.
    QTest::mouseDClick(Table(page)->viewport(), Qt::LeftButton, {},
                       Table(page)->visualRect(Table(page)->model()->index(0, 0)).center());
    // Row 0 is still selected from the operator round, so the double-click did land on a device
    // and only the missing right holds the dialog back.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DeviceManageTest, SearchMatchesNamesInAnyCaseAndSortingByAddressIsNumeric)
{
    Register({{"Cam north", "10.0.0.10"}, {"Door", "10.0.0.9"}, {"side CAMERA", "10.0.0.100"}});
    CDeviceManage page;
    page.show();
    Table(page)->sortByColumn(0, Qt::AscendingOrder);
    auto* pSearch = page.findChild<CFilterLineEdit*>("m_pSearchEdit");
    struct Row
    {
        const char* pszTyped;
        QStringList lstShown;
    };
    // "10.0" occurs in all three addresses and still finds nothing, which shows that only names
    // are searched. The blanks around "door" are ignored, and an empty text brings all rows back.
    for (const Row& row : {Row{"cam", {"Cam north", "side CAMERA"}}, Row{"10.0", {}},
                           Row{"  door ", {"Door"}}, Row{"", {"Cam north", "Door", "side CAMERA"}}})
    {
        SCOPED_TRACE(row.pszTyped);
        // Hands the text straight to the search slot; the edit field itself is not typed into.
        page.OnSearchDev(row.pszTyped);
        EXPECT_EQ(Column(page, 0), row.lstShown);
    }
    pSearch->clear();
    QHeaderView* pHeader = Table(page)->header();
    // Clicks 5 pixels inside the left edge of the address column. Which direction the click leaves
    // behind does not matter, since the next line sets ascending order.
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {},
                      QPoint(pHeader->sectionViewportPosition(1) + 5, pHeader->height() / 2));
    Table(page)->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(page, 1), (QStringList{"10.0.0.9", "10.0.0.10", "10.0.0.100"}));
    page.OnSortTable(0);
    Table(page)->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(Column(page, 0), (QStringList{"Cam north", "Door", "side CAMERA"}));
}

// A new page lists the devices A to Z, each name whole, before anyone clicks a header.
TEST_F(DeviceManageTest, TheListStartsAToZWithWholeNames)
{
    // Registered out of order and never sorted by the test, so the alphabetical list must come
    // from the page itself.
    Register(
        {{"Yard camera", "10.0.0.21"}, {"Bank branch recorder", "10.0.0.13"}, {"Lobby DVR", "10.0.0.10"}});
    CDeviceManage page;
    page.show();
    EXPECT_EQ(Column(page, 0), (QStringList{"Bank branch recorder", "Lobby DVR", "Yard camera"}));
    // Row 0 is "Bank branch recorder", the longest of the names, so a column wide enough for it is
    // wide enough for the others.
    const QModelIndex longest = Table(page)->model()->index(0, 0);
    EXPECT_GE(Table(page)->columnWidth(0), Table(page)->sizeHintForIndex(longest).width());
}

TEST_F(DeviceManageTest, TheDeviceLimitCountsDevicesNotTheRowsShown)
{
    std::vector<std::pair<std::string, std::string>> vecDevices;
    for (int i = 0; i < CDeviceManage::MaxDevices; ++i)
        vecDevices.emplace_back("dev " + std::to_string(i),
                                "10.1." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1));
    Register(vecDevices);
    CDeviceManage page;
    page.show();
    page.OnSearchDev("dev 1");
    // Makes sure that the search really hides devices. Otherwise a page that counts displayed rows
    // would pass the test as well.
    ASSERT_LT(Table(page)->model()->rowCount(), CDeviceManage::MaxDevices);
    QTest::mouseClick(Button(page, "m_pAddBtn"), Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no dialog opens";
    EXPECT_EQ(Notices()->LastNotice(), "Add failed! Devices number already achieved maximum.");
}

TEST_F(DeviceManageTest, RemovingAsksOnceOrPerDeviceInUseAndKeepsThePlace)
{
    // Only the address of "c" gets a simulated device, because "c" is the one that logs in further
    // down.
    AddWorldEncoder("192.0.2.13", true);
    Register({{"a", "192.0.2.11"},
              {"b", "192.0.2.12"},
              {"c", "192.0.2.13"},
              {"d", "192.0.2.14"},
              {"e", "192.0.2.15"},
              {"f", "192.0.2.16"}});
    CDeviceManage page;
    page.show();
    // Descending order makes displayed rows differ from the order of registration: "f" is row 0
    // and "a" is row 5. A removal that mixed up the two orders would take the wrong devices.
    Table(page)->sortByColumn(0, Qt::DescendingOrder);
    ASSERT_EQ(Column(page, 0), (QStringList{"f", "e", "d", "c", "b", "a"}));
    const QString strGeneral = "Are you sure you want to delete selected device?";
    const QString strInUse =
        "There is some channel at preview or playback in this device. Are you sure to delete?";
    {
        SCOPED_TRACE("rows 2 and 5, one question");
        Select(page, {2, 5});
        // Made before the click because the question is answered while the click is still running.
        // Each block has its own answerer, so Asked() lists the questions of that block alone.
        CQuestionAnswerer answerer;
        QTest::mouseClick(Button(page, "m_pRemoveBtn"), Qt::LeftButton);
        EXPECT_EQ(answerer.Asked(), QStringList{strGeneral});
        // Rows 2 and 5 were "d" and "a". Taking out row 2 first moves "a" up to row 4, so the
        // removal must not rely on the old row numbers.
        EXPECT_EQ(Column(page, 0), (QStringList{"f", "e", "c", "b"}));
        EXPECT_EQ(Table(page)->currentIndex().row(), 0);
        EXPECT_EQ(LoggedRows(2, "Remove Device"), 2);
    }
    {
        SCOPED_TRACE("the single row 3, the row above becomes current");
        // Row 3 is now "b", the last of four. After its removal row 3 no longer exists, and row 2
        // has to become current.
        Select(page, {3});
        CQuestionAnswerer answerer;
        QTest::mouseClick(Button(page, "m_pRemoveBtn"), Qt::LeftButton);
        EXPECT_EQ(Column(page, 0), (QStringList{"f", "e", "c"}));
        EXPECT_EQ(Table(page)->currentIndex().row(), 2);
    }
    // "c" is shown in a live window.
    const Vexmira::CHandle<Vexmira::CDevice> hInUse = Manager()->GetDeviceByName("c");
    // The device needs a login to have online channels, and one of them is put into a window
    // below.
    ASSERT_TRUE(hInUse->Login());
    const Vexmira::CHandle<Vexmira::CGroup> hGroup =
        Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("watch");
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
    hInUse->GetOnlineChannels(vecChannels);
    ASSERT_FALSE(vecChannels.empty());
    const Vexmira::CHandle<Vexmira::CStream> hStream = hGroup->AddStream(vecChannels.front(), 0);
    ASSERT_TRUE(Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->AddWindowStream(hStream, 0));
    {
        SCOPED_TRACE("one of three in use, cancelled: nothing goes");
        Select(page, {0, 1, 2});
        // The argument 0 makes the answerer cancel; without an argument it confirms.
        CQuestionAnswerer answerer(0);
        QTest::mouseClick(Button(page, "m_pRemoveBtn"), Qt::LeftButton);
        EXPECT_EQ(answerer.Asked(), QStringList{strInUse});
        // "f" and "e" stand before "c" in the selection and are still there. The question about
        // "c" is therefore settled before the first device is removed.
        EXPECT_EQ(Column(page, 0), (QStringList{"f", "e", "c"}));
    }
    {
        SCOPED_TRACE("one of three in use, confirmed: all go without the general question");
        Select(page, {0, 1, 2});
        CQuestionAnswerer answerer;
        QTest::mouseClick(Button(page, "m_pRemoveBtn"), Qt::LeftButton);
        // The list holds one question although three devices were selected: the two that are not
        // in use go without being asked about.
        EXPECT_EQ(answerer.Asked(), QStringList{strInUse});
        EXPECT_TRUE(Column(page, 0).isEmpty());
    }
}

TEST_F(DeviceManageTest, ModifyWritesItsLogAndConfigOpensTheDeviceDialog)
{
    AddWorldEncoder("192.0.2.11", true);
    // The 705 makes this device an encode server, for which the configuration button opens a
    // different dialog.
    AddWorldDevice(QuadrelSim::DeviceKind::Encoder, "192.0.2.12", PORT, 705);
    Register({{"a", "192.0.2.11"}, {"b", "192.0.2.12"}});
    CDeviceManage page;
    page.show();
    Table(page)->sortByColumn(0, Qt::AscendingOrder);
    Select(page, {0});
    // Set up before the click on the modify button. The checks inside show that the dialog was
    // opened for a change and on the selected device.
    AnswerDeviceDialog({{"m_pNickNameLEdit", "a2"}}, false,
                       [](CAddDvrDialog* pDialog)
                       {
                           EXPECT_EQ(pDialog->OkButton()->text(), "Modify");
                           EXPECT_EQ(pDialog->findChild<QLineEdit*>("m_pIpLEdit")->text(), "192.0.2.11");
                       });
    QTest::mouseClick(Button(page, "m_pModifyBtn"), Qt::LeftButton);
    // Looks the device up under its new name, then counts the log rows of this very device by its
    // LSH.
    const int32_t iFirst = Manager()->GetDeviceByName("a2")->GetInfo()->LSH;
    EXPECT_EQ(LoggedRows(1, "Modify Device", iFirst), 1);
    // "a2" still sorts before "b", so row 0 remains the same device for the selection that
    // follows.
    EXPECT_EQ(Column(page, 0).first(), "a2");
    // The encoder's configuration dialog opens over the page and ends through its close button.
    Select(page, {0});
    QString strTitle;
    WhenModal<CDeviceConfig>(
        [&strTitle](CDeviceConfig* pDialog)
        {
            strTitle = pDialog->TitleWidget()->GetTitle();
            QTest::mouseClick(pDialog->CloseButton(), Qt::LeftButton);
        });
    QTest::mouseClick(Button(page, "m_pConfigBtn"), Qt::LeftButton);
    EXPECT_EQ(strTitle, "Device Parameters");
    // The encode server (705) gets its own encoding dialog, filled from the device; its close changes
    // nothing.
    Select(page, {1});
    // A combo box cannot have a count of -1, so the value also tells whether the handler ran. The
    // title cannot, since both dialogs have the same one and strTitle still holds it from the
    // first.
    int iResolutions = -1;
    WhenModal<CSCEServerCfgDlg>(
        [&](CSCEServerCfgDlg* pDialog)
        {
            strTitle = pDialog->TitleWidget()->GetTitle();
            iResolutions = pDialog->findChild<QComboBox*>("m_pComboResolution")->count();
            QTest::mouseClick(pDialog->CloseButton(), Qt::LeftButton);
        });
    QTest::mouseClick(Button(page, "m_pConfigBtn"), Qt::LeftButton);
    EXPECT_EQ(strTitle, "Device Parameters");
    EXPECT_EQ(iResolutions, 3);
    // Both dialogs were only opened and closed, so no remote setting may be logged.
    EXPECT_EQ(LoggedRows(3, "Remote setting"), 0);
}

} // namespace
