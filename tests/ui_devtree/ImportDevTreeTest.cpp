// The device tree's blocks: one per device row, kept in step with the rows; the title buttons with
// their rights and signals; picked channels and their live preview; the demo site's pictures.
#include "DevTreeTestFixture.h"

#include "InfoMgr/DeviceMgr/CChannel.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PlayWnd/CPreviewPlayDlg.h"
#include "Public/CPushButton.h"
#include "Public/Video/CVideoSurface.h"

#include <QSignalSpy>

// Exercises the tree through the shared device model, simulated clicks and signals emitted by
// hand, then checks the titles, signal arguments and pictures that result. Most tests list devices
// with AddListed and only then call MakeTree, and they find a row's block through BlockIds(),
// which is indexed by model row. Tests that look at pictures or channels log the devices in and
// call Settle() before reading; tests of titles and buttons alone skip the login. The tree belongs
// to the fixture, while the model, the user manager and the simulator's call counts are shared
// state that a test changes as it goes.
class ImportDevTreeTest : public CDevTreeFixture
{
protected:
    // The tree's signals carry this number as their first argument, not the block id or the row.
    // It comes back as int, so comparisons cast it to the unsigned type read from the spy.
    static int LSH(const Vexmira::CHandle<Vexmira::CDevice>& hDevice) { return hDevice->GetInfo()->LSH; }

    static Vexmira::CUserMgr& Users() { return *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance(); }
};

TEST_F(ImportDevTreeTest, BlocksStayInStepWithTheDeviceRows)
{
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> vecDevices;
    // The order of this list is the row order, and vecDevices keeps that order after rows are
    // removed from the model, so its indexes stop matching the rows later on.
    for (const auto& [pszName, pszAddress] :
         {std::pair{"Lobby", "192.0.2.10"}, std::pair{"Yard", "192.0.2.11"}, std::pair{"Gate", "192.0.2.12"},
          std::pair{"Dock", "192.0.2.13"}})
        vecDevices.push_back(AddListed(pszName, pszAddress, false));
    CImportDevTree& tree = MakeTree();
    EXPECT_EQ(Titles(), (QStringList{"Lobby", "Yard", "Gate", "Dock"}));

    // Removing row 2 takes the third block; the others keep their own devices.
    ASSERT_TRUE(Model()->RemoveDevice(2));
    EXPECT_EQ(Titles(), (QStringList{"Lobby", "Yard", "Dock"}));
    ASSERT_EQ(3, tree.BlockIds().size());
    QSignalSpy spy(&tree, &CImportDevTree::SignalDeviceTreeFresh);
    for (const unsigned int uiBlock : tree.BlockIds())
        QTest::mouseClick(Bar(uiBlock)->Button(CImportDevTree::BTN_REFRESH), Qt::LeftButton);
    ASSERT_EQ(3, spy.count());
    EXPECT_EQ(spy[0][0].toUInt(), static_cast<uint>(LSH(vecDevices[0])));
    EXPECT_EQ(spy[1][0].toUInt(), static_cast<uint>(LSH(vecDevices[1])));
    // Gate, at index 2, is gone from the model but not from vecDevices, so the third block must
    // report index 3. A tree that derived the device from the block's old position would fail
    // here.
    EXPECT_EQ(spy[2][0].toUInt(), static_cast<uint>(LSH(vecDevices[3])));

    // A new row gets a block at the end, even when it takes the number the removed block had.
    AddListed("Pier", "192.0.2.14", false);
    EXPECT_EQ(Titles(), (QStringList{"Lobby", "Yard", "Dock", "Pier"}));
    ASSERT_EQ(4, tree.BlockIds().size());

    // One device at a time, or all of them; a row that is not there changes nothing.
    struct Case
    {
        // A model row, or -1 for all blocks. The titles below are those expected after the call,
        // whether or not it succeeded.
        int iIndex;
        bool bResult;
        QStringList lstTitles;
    };
    // The cases share one tree, so each starts from what the previous one left. With four rows, 0
    // to 3, asking for row 4 fails and Pier stays shown from the case before; -1 then brings all
    // four back.
    const Case cases[] = {
        {1, true, {"Yard"}},
        {3, true, {"Pier"}},
        {4, false, {"Pier"}},
        {-1, true, {"Lobby", "Yard", "Dock", "Pier"}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.bResult, tree.ShowDevice(c.iIndex)) << c.iIndex;
        EXPECT_EQ(Titles(), c.lstTitles) << c.iIndex;
    }
    // The shown device going away shows every block again.
    ASSERT_TRUE(tree.ShowDevice(2));
    // Row 2 is Dock, the only block shown at this moment. Without a fallback the tree would be
    // left with nothing to show.
    ASSERT_TRUE(Model()->RemoveDevice(2));
    EXPECT_EQ(Titles(), (QStringList{"Lobby", "Yard", "Pier"}));
}

// Covers a row that exists in the model but has no block, and how it gets one once the title is
// free.
TEST_F(ImportDevTreeTest, ARowWithoutABlockGetsOneWhenItsDataChange)
{
    AddListed("Lobby", "192.0.2.10", false);
    CImportDevTree& tree = MakeTree();
    // A block of the same title is there already: the new row gets none.
    const unsigned int uiStray = tree.PictureGroup()->AddGroup("Yard", {});
    const auto hYard = AddListed("Yard", "192.0.2.11", false);
    ASSERT_EQ(2, tree.BlockIds().size());
    // BlockIds() keeps one entry per row even when the row has no block, and 0 marks that case.
    // This keeps the later entries lined up with their rows, so callers must check for 0 before
    // using an id.
    EXPECT_EQ(0u, tree.BlockIds()[1]);
    // The row exists but has no block to show, so the call fails and both titles stay. The "Yard"
    // seen here is the stray group's.
    EXPECT_FALSE(tree.ShowDevice(1));
    EXPECT_EQ(Titles(), (QStringList{"Lobby", "Yard"}));

    tree.PictureGroup()->DeleteGroup(uiStray);
    // The stray group must be deleted first, since its title is what kept the row from getting a
    // block. The refresh then announces the row as changed, which is the tree's chance to add the
    // missing block.
    Model()->RefreshDevice(hYard);
    ASSERT_NE(0u, tree.BlockIds()[1]);
    QSignalSpy spy(&tree, &CImportDevTree::SignalDeviceTreeModify);
    QTest::mouseClick(Bar(tree.BlockIds()[1])->Button(CImportDevTree::BTN_MODIFY), Qt::LeftButton);
    ASSERT_EQ(1, spy.count());
    // The stray group belonged to no device, so a signal carrying Yard's number shows that the new
    // block is tied to the row's device.
    EXPECT_EQ(spy[0][0].toUInt(), static_cast<uint>(LSH(hYard)));
    EXPECT_TRUE(tree.ShowDevice(1));
    EXPECT_EQ(Titles(), QStringList{"Yard"});
}

TEST_F(ImportDevTreeTest, EachTitleButtonTellsItsDevice)
{
    AddListed("Lobby", "192.0.2.10", false);
    const auto hYard = AddListed("Yard", "192.0.2.11", false);
    CImportDevTree& tree = MakeTree();
    QSignalSpy modify(&tree, &CImportDevTree::SignalDeviceTreeModify);
    QSignalSpy remove(&tree, &CImportDevTree::SignalDeviceTreeRemove);
    QSignalSpy fresh(&tree, &CImportDevTree::SignalDeviceTreeFresh);
    QSignalSpy import(&tree, &CImportDevTree::SignalDeviceTreeImport);
    QSignalSpy config(&tree, &CImportDevTree::SignalDeviceTreeConfig);
    const std::pair<int, QSignalSpy*> buttons[] = {
        {CImportDevTree::BTN_MODIFY, &modify}, {CImportDevTree::BTN_REMOVE, &remove},
        {CImportDevTree::BTN_REFRESH, &fresh}, {CImportDevTree::BTN_IMPORT, &import},
        {CImportDevTree::BTN_CONFIG, &config},
    };
    for (const auto& [iButton, pSpy] : buttons)
    {
        QTest::mouseClick(Bar(tree.BlockIds()[1])->Button(iButton), Qt::LeftButton);
        // Checks all five spies after each click, so a button wired to a second signal, or to the
        // wrong one, is caught as well as one that says nothing.
        for (const auto& [iOther, pOtherSpy] : buttons)
            EXPECT_EQ(iOther == iButton ? 1 : 0, pOtherSpy->count()) << iButton << " " << iOther;
        ASSERT_EQ(1, pSpy->count());
        // Taking the entry out also empties the spy. The next round's expected count of 0 for this
        // button, and the final sum of 0, depend on that.
        EXPECT_EQ(pSpy->takeFirst()[0].toUInt(), static_cast<uint>(LSH(hYard)));
        // Every button carries its text as its tool tip.
        EXPECT_FALSE(Bar(tree.BlockIds()[1])->Button(iButton)->toolTip().isEmpty());
        EXPECT_FALSE(Bar(tree.BlockIds()[1])->Button(iButton)->icon().isNull()) << iButton;
    }
    // A button id of no kind and a block of no device say nothing.
    tree.OnTitleBtnClicked(7, tree.BlockIds()[1]);
    tree.OnTitleBtnClicked(CImportDevTree::BTN_MODIFY, 99);
    EXPECT_EQ(0, modify.count() + remove.count() + fresh.count() + import.count() + config.count());
}

TEST_F(ImportDevTreeTest, TitleButtonsFollowTheRightsOfTheSignedInUser)
{
    const auto hLobby = AddListed("Lobby", "192.0.2.10", false);
    const auto hYard = AddListed("Yard", "192.0.2.11", false);
    ASSERT_NE(nullptr, Users().AddUser("manager", "pw", 1));
    // Traced through the table below: Config is expected only on the block whose device is listed
    // under 100, so the manager has it on Yard and the operator on Lobby. Import is expected on
    // both blocks for the manager, whose 301 entry names no device.
    Users().GetUserByName("manager")->SetRights({{301, {}}, {100, {LSH(hYard)}}});
    Users().GetUserByName("operator")->SetRights({{100, {LSH(hLobby)}}});
    CImportDevTree& tree = MakeTree();

    // Enabled buttons per block: Modify, Remove, Refresh, Import to Group, Config. Applied one after
    // the other, so that a right given back after being taken twice shows again.
    struct Case
    {
        const char* pszUser;
        QString strLobby;
        QString strYard;
    };
    const Case cases[] = {
        {"root", "MRFIC", "MRFIC"},     {"manager", "__FI_", "__FIC"}, {"operator", "__F_C", "__F__"},
        {"operator", "__F_C", "__F__"}, {"root", "MRFIC", "MRFIC"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Users().Login(c.pszUser, "pw"));
        // Called after each login so that the existing blocks take on the new user's rights; the
        // tree is not rebuilt between cases.
        tree.UpdateRights();
        const QString strLetters = "MRFIC";
        for (const auto& [uiBlock, strExpected] :
             {std::pair{tree.BlockIds()[0], c.strLobby}, std::pair{tree.BlockIds()[1], c.strYard}})
        {
            QString strEnabled;
            // Button ids 0 to 4 are read in the order of strLetters, so Refresh and Config alone
            // give "__F_C". Renumbering the BTN_ values would need the letters and the table
            // changed to match.
            for (int i = 0; i < 5; ++i)
                strEnabled += Bar(uiBlock)->Button(i)->isEnabled() ? strLetters[i] : QChar('_');
            EXPECT_EQ(strEnabled, strExpected) << c.pszUser << " block " << uiBlock;
        }
    }
}

TEST_F(ImportDevTreeTest, PickedPicturesGiveTheirChannelsAndADoubleClickPreviewsTheFirst)
{
    const auto hLobby = AddListed("Lobby", "192.0.2.10");
    const auto hYard = AddListed("Yard", "192.0.2.11");
    CImportDevTree& tree = MakeTree();
    ASSERT_TRUE(Settle());
    QList<Vexmira::CHandle<Vexmira::CChannel>> lstPicked;
    // A null list is refused, whereas having nothing picked is a success with an empty list.
    EXPECT_FALSE(tree.GetSelectedChannels(nullptr));
    ASSERT_TRUE(tree.GetSelectedChannels(&lstPicked));
    EXPECT_TRUE(lstPicked.isEmpty());

    CPicLabelList* pLobby = nullptr;
    CPicLabelList* pYard = nullptr;
    ASSERT_TRUE(tree.PictureGroup()->GetPicLabelList(tree.BlockIds()[0], pLobby));
    ASSERT_TRUE(tree.PictureGroup()->GetPicLabelList(tree.BlockIds()[1], pYard));
    // Picked out of order on purpose of the check below: the result follows block order, then
    // picture order. Picture numbers start at 1, so Lobby's 2 and 5 are vecLobby[1] and
    // vecLobby[4], and Yard's 3 is vecYard[2].
    pYard->SelectLsh(3);
    pLobby->SelectLsh(5);
    pLobby->SelectLsh(2);
    ASSERT_TRUE(tree.GetSelectedChannels(&lstPicked));
    const auto vecLobby = Online(hLobby);
    const auto vecYard = Online(hYard);
    EXPECT_EQ(lstPicked, (QList<Vexmira::CHandle<Vexmira::CChannel>>{vecLobby[1], vecLobby[4], vecYard[2]}));

    QString strTitle;
    bool bPlaying = false;
    // Must be in place before the double click opens the dialog. The handler copies what it sees
    // into the outer variables, as the title and the playing image are checked only after it has
    // closed the dialog.
    WhenModal(
        [&](QWidget* pModal)
        {
            auto* pDialog = qobject_cast<CPreviewPlayDlg*>(pModal);
            ASSERT_NE(nullptr, pDialog);
            strTitle = pDialog->TitleWidget()->GetTitle();
            // A non-null image means a frame really reached the surface, which is more than the
            // dialog saying it is previewing.
            bPlaying = QTest::qWaitFor([pDialog] { return !pDialog->Surface()->CurrentImage().isNull(); },
                                       TimeLimit(5000));
            pDialog->reject();
        });
    // The signal names picture 5, yet the dialog must show vecLobby[1], picture 2: the first
    // picked channel counts, not the one double-clicked.
    emit tree.PictureGroup()->SignalPicDbClicked(5);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tree.PreviewDialog() != nullptr && !tree.PreviewDialog()->isVisible(); },
                        TimeLimit(8000)));
    EXPECT_EQ(strTitle, QString::fromLocal8Bit(vecLobby[1]->GetInfo()->Name));
    EXPECT_TRUE(bPlaying);
    // The dialog object outlives its closing, so this checks that rejecting it also ended the
    // preview.
    EXPECT_FALSE(tree.PreviewDialog()->IsPreviewing());
}

TEST_F(ImportDevTreeTest, PreviewWindowPlaysZeroChannelsAndTellsWhyAChannelCannotPlay)
{
    const auto hLobby = AddListed("Lobby", "192.0.2.10");
    std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
    hLobby->GetChannels(vecChannels);
    // The zero channel is expected last in the device's list; the assertion below stops the test
    // if that order ever changes.
    const Vexmira::CHandle<Vexmira::CChannel> hZero = vecChannels.back();
    ASSERT_EQ(Vexmira::CChannel::TYPE_ZERO, hZero->GetInfo()->ChannelType);

    CPreviewPlayDlg dialog;
    EXPECT_TRUE(dialog.StartPreview(hZero));
    EXPECT_TRUE(dialog.IsPreviewing());
    dialog.StopPreview();
    EXPECT_FALSE(dialog.IsPreviewing());

    // Not logged in: the channel's name, "Preview failed!" and the reason, and no preview.
    const QString strName = QString::fromLocal8Bit(vecChannels[0]->GetInfo()->Name);
    hLobby->Logout();
    EXPECT_FALSE(dialog.StartPreview(vecChannels[0]));
    // Only the start of the notice is compared, because the reason for the failure follows it.
    EXPECT_TRUE(Notices()->LastNotice().startsWith(strName + " Preview failed! "))
        << Notices()->LastNotice().toStdString();
    EXPECT_FALSE(dialog.IsPreviewing());
    EXPECT_FALSE(dialog.StartPreview(Vexmira::CHandle<Vexmira::CChannel>()));
}

TEST_F(ImportDevTreeTest, TheDemoSiteShowsABlockOfChannelJpegsPerDevice)
{
    std::string strError;
    ASSERT_TRUE(QuadrelSim::LoadWorldFile(QuadrelSim::DefaultWorldFile(), &strError)) << strError;
    QStringList lstNames;
    for (const int iId : QuadrelSim::DeviceIds())
    {
        QuadrelSim::DeviceSetup setup;
        ASSERT_TRUE(QuadrelSim::GetDevice(iId, &setup));
        // Other kinds of device in the world are left out, so lstNames holds just the listed
        // devices, in row order, for the title check.
        if (setup.kind != QuadrelSim::DeviceKind::Encoder && setup.kind != QuadrelSim::DeviceKind::Camera)
            continue;
        // Logs in as the device's first configured user; at(0) throws if a device has none.
        const auto hDevice = Manager()->AddDeviceByAddress(
            setup.name, setup.address, setup.port, setup.users.at(0).name, setup.users.at(0).password, "");
        ASSERT_FALSE(hDevice.IsEmpty()) << setup.name;
        ASSERT_TRUE(hDevice->Login()) << setup.name;
        Model()->AddDevice(hDevice);
        lstNames << QString::fromStdString(setup.name);
    }
    // Keeps the loops below from passing on an empty or nearly empty world.
    ASSERT_GE(lstNames.size(), 2);
    CImportDevTree& tree = MakeTree();
    // Tall enough for every device of the demo on the first page.
    tree.resize(900, 1400);
    ASSERT_TRUE(Settle(20000));
    EXPECT_EQ(Titles(), lstNames);
    for (int iRow = 0; iRow < tree.BlockIds().size(); ++iRow)
    {
        const QStringList lstShown = Shown(tree.BlockIds()[iRow]);
        const auto vecOnline = Online(Model()->GetDevice(iRow));
        // One picture per online channel is required before the two lists are compared index by
        // index.
        ASSERT_EQ(static_cast<int>(vecOnline.size()), lstShown.size()) << iRow;
        for (size_t i = 0; i < vecOnline.size(); ++i)
        {
            if (vecOnline[i]->GetInfo()->ChannelType == Vexmira::CChannel::TYPE_ZERO)
                EXPECT_EQ(CImportDevTree::StockPicture(), lstShown[static_cast<int>(i)]);
            else
                EXPECT_TRUE(IsJpeg(lstShown[static_cast<int>(i)]))
                    << lstShown[static_cast<int>(i)].toStdString();
        }
    }
}

TEST_F(ImportDevTreeTest, RestingOnATitleShowsTheDevicePopupBelowItAndLeavingStopsItsFlowTests)
{
    AddListed("Lobby", "192.0.2.10", false);
    // A recorder of the bonding family: its popup runs a flow test of the bonded cards.
    const auto hStore = AddListed("Store", "192.0.2.20", true, 196);
    // The simulator's own id for the recorder, needed to ask how many flow tests are running on
    // it.
    const int iWorldId = QuadrelSim::FindDevice("192.0.2.20", PORT);
    CImportDevTree& tree = MakeTree();
    ASSERT_TRUE(Settle());
    CDevinfoMoreWidget* pPopup = tree.DevInfo();
    ASSERT_NE(nullptr, pPopup);
    EXPECT_FALSE(pPopup->isVisible());
    CTitleBar* pBar = Bar(tree.BlockIds()[1]);
    ASSERT_NE(nullptr, pBar);

    emit pBar->ExInfoButton()->SignalMouseEnter();
    EXPECT_TRUE(pPopup->isVisible());
    // The popup's top left corner sits 28 pixels below that of the title bar, in screen
    // coordinates.
    EXPECT_EQ(pPopup->pos(), pBar->mapToGlobal(QPoint(0, 0)) + QPoint(0, 28));
    // The start happens off this thread, so the count is polled rather than read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::FlowTestCount(iWorldId) == 1; }, TimeLimit(5000)));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pPopup->Line(2)->text().startsWith("bonding:"); }, TimeLimit(10000)));
    // Resting on it again while it shows changes nothing.
    emit pBar->ExInfoButton()->SignalMouseEnter();
    // Counts calls rather than running tests, so a second start is noticed even if it had already
    // ended.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StartNetworkFlowTest"));

    // A test whose start is still in flight on the reader is stopped by the reader itself: wait for it.
    emit pBar->ExInfoButton()->SignalMouseLeave();
    EXPECT_FALSE(pPopup->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::FlowTestCount(iWorldId) == 0; }, TimeLimit(5000)));
    // One stop for the one start: leaving must not stop the same test twice.
    EXPECT_EQ(1, QuadrelSim::CountCalls("QDR_StopNetworkFlowTest"));

    // The page stopping its work stops the popup's tests too.
    emit pBar->ExInfoButton()->SignalMouseEnter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::FlowTestCount(iWorldId) == 1; }, TimeLimit(5000)));
    // No leave signal is sent this time, so StopLoading() alone has to end the running test.
    tree.StopLoading();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QuadrelSim::FlowTestCount(iWorldId) == 0; }, TimeLimit(5000)));
    EXPECT_FALSE(hStore.IsEmpty());
}
