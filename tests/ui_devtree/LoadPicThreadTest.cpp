// Channel pictures of the device tree: captured off the GUI thread only when missing or refreshed,
// handed to the tree as they come, and a stop that waits for no more than the capture in hand.
#include "DevTreeTestFixture.h"

#include "InfoMgr/DeviceMgr/CChannel.h"

#include <QElapsedTimer>

#include <algorithm>

class LoadPicThreadTest : public CDevTreeFixture
{
};

TEST_F(LoadPicThreadTest, EveryOnlineChannelIsCapturedOnceIntoAJpegOffTheGuiThread)
{
    const auto hDevice = AddListed("Lobby", "192.0.2.10");
    const std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecOnline = Online(hDevice);
    ASSERT_EQ(7u, vecOnline.size());
    QuadrelSim::ClearJournal();
    CImportDevTree& tree = MakeTree();
    ASSERT_EQ(1, tree.BlockIds().size());
    ASSERT_TRUE(Settle());

    // The zero channel is not captured: it shows the stock picture.
    EXPECT_EQ(6, Captures());
    const int32_t iSelf = KOLT_Thread_GetSelfId();
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function == "QDR_CaptureJPEGPicture")
        {
            EXPECT_NE(iSelf, entry.threadId);
        }
    }
    const QStringList lstShown = Shown(tree.BlockIds()[0]);
    ASSERT_EQ(7, lstShown.size());
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_TRUE(IsJpeg(lstShown[i])) << lstShown[i].toStdString();
        EXPECT_EQ(lstShown[i].toStdString(), vecOnline[static_cast<size_t>(i)]->GetPicturePath());
    }
    EXPECT_EQ(CImportDevTree::StockPicture(), lstShown[6]);
    EXPECT_TRUE(QFileInfo::exists(CImportDevTree::StockPicture()));
    EXPECT_FALSE(tree.PictureTimer()->isActive());
}

TEST_F(LoadPicThreadTest, AHiddenTreeAsksForNothingUntilItShows)
{
    const auto hLobby = AddListed("Lobby", "192.0.2.10");
    AddListed("Yard", "192.0.2.11");
    QuadrelSim::ClearJournal();
    // Made as the page is at start-up: never shown. Rows that change or come meanwhile wait too.
    m_pTree = std::make_unique<CImportDevTree>();
    m_pTree->resize(900, 700);
    ASSERT_EQ(0, m_pTree->SetModel(Model()));
    emit Model()->dataChanged(Model()->index(0, 0), Model()->index(1, 2));
    AddListed("Gate", "192.0.2.12");
    ASSERT_EQ(3, m_pTree->BlockIds().size());
    EXPECT_EQ(nullptr, m_pTree->Loader());
    EXPECT_FALSE(m_pTree->PictureTimer()->isActive());
    EXPECT_EQ(3, m_pTree->PendingBlocks().size());

    // Shown: each missing picture is asked for once.
    m_pTree->show();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(18, Captures());
    for (const unsigned int uiBlock : m_pTree->BlockIds())
    {
        const QStringList lstShown = Shown(uiBlock);
        ASSERT_EQ(7, lstShown.size());
        EXPECT_TRUE(IsJpeg(lstShown[0])) << lstShown[0].toStdString();
    }
    EXPECT_EQ(Shown(m_pTree->BlockIds()[0])[0].toStdString(), Online(hLobby)[0]->GetPicturePath());
}

TEST_F(LoadPicThreadTest, StoredPicturesAreShownAsTheyAreAndOnlyMissingOnesCaptured)
{
    const auto hDevice = AddListed("Lobby", "192.0.2.10");
    MakeTree();
    ASSERT_TRUE(Settle());
    const std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecOnline = Online(hDevice);
    const std::string strGone = vecOnline[2]->GetPicturePath();
    ASSERT_TRUE(std::filesystem::remove(strGone));
    QuadrelSim::ClearJournal();

    // A new tree, and model rows that change (a rename, a login), capture only the missing file.
    CImportDevTree& tree = MakeTree();
    Model()->RefreshDevice(hDevice);
    emit Model()->dataChanged(Model()->index(0, 0), Model()->index(0, 2));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, Captures());
    EXPECT_TRUE(IsJpeg(QString::fromStdString(strGone)));
    EXPECT_EQ(Shown(tree.BlockIds()[0])[2].toStdString(), strGone);

    QuadrelSim::ClearJournal();
    emit Model()->dataChanged(Model()->index(0, 0), Model()->index(0, 2));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(0, Captures());
}

TEST_F(LoadPicThreadTest, RefreshCapturesEveryChannelAnew)
{
    const auto hDevice = AddListed("Lobby", "192.0.2.10");
    const auto hOther = AddListed("Yard", "192.0.2.11");
    CImportDevTree& tree = MakeTree();
    ASSERT_TRUE(Settle());
    QuadrelSim::ClearJournal();

    tree.RefreshDevice(hDevice);
    EXPECT_FALSE(tree.PendingBlocks().isEmpty());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(tree.Loader()->IsLoading());
    // Only the refreshed device's channels, each once.
    EXPECT_EQ(6, Captures());
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function == "QDR_CaptureJPEGPicture")
        {
            EXPECT_EQ(0u, entry.arguments.find("userId=" + std::to_string(hDevice->GetUserID()) + ","))
                << entry.arguments;
        }
    }
    EXPECT_TRUE(IsJpeg(Shown(tree.BlockIds()[0])[0]));
    EXPECT_TRUE(IsJpeg(Shown(tree.BlockIds()[1])[0]));
}

TEST_F(LoadPicThreadTest, PicturesReachTheTreeWhileTheLoaderStillRuns)
{
    const auto hDevice = AddListed("Lobby", "192.0.2.10");
    SlowCaptures(150);
    CImportDevTree& tree = MakeTree();
    const unsigned int uiBlock = tree.BlockIds()[0];
    // The waiting mark first, then the first picture as soon as it is captured, long before the rest.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Labels(uiBlock).isEmpty() && Labels(uiBlock)[0]->IsBusy(); },
                                TimeLimit(2000)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsJpeg(Shown(uiBlock)[0]); }, TimeLimit(5000)));
    EXPECT_TRUE(tree.Loader()->IsLoading());
    EXPECT_FALSE(Labels(uiBlock)[0]->IsBusy());
    EXPECT_TRUE(Labels(uiBlock)[5]->IsBusy());
    EXPECT_EQ(Shown(uiBlock)[0].toStdString(), Online(hDevice)[0]->GetPicturePath());
    ASSERT_TRUE(Settle());
    for (const CPicLabel* pLabel : Labels(uiBlock))
        EXPECT_FALSE(pLabel->IsBusy());
}

TEST_F(LoadPicThreadTest, AChannelWithoutACaptureEndsWithTheStockPicture)
{
    const auto hDevice = AddListed("Lobby", "192.0.2.10");
    // The first channel's capture fails at its own size and at the one the device offers.
    QuadrelSim::FailNext("QDR_CaptureJPEGPicture", 23, 2);
    CImportDevTree& tree = MakeTree();
    ASSERT_TRUE(Settle());
    const QStringList lstShown = Shown(tree.BlockIds()[0]);
    EXPECT_EQ(CImportDevTree::StockPicture(), lstShown[0]);
    EXPECT_EQ("", Online(hDevice)[0]->GetPicturePath());
    EXPECT_TRUE(IsJpeg(lstShown[1]));

    // Captures that fail again and again: the block looks as it did, and no picture waits any more.
    QuadrelSim::FailNext("QDR_CaptureJPEGPicture", 23, 1000);
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        tree.RefreshDevice(hDevice);
        ASSERT_TRUE(Settle());
        for (const CPicLabel* pLabel : Labels(tree.BlockIds()[0]))
        {
            EXPECT_EQ(CImportDevTree::StockPicture(), pLabel->GetPath()) << iRound;
            EXPECT_FALSE(pLabel->IsBusy()) << iRound << " " << pLabel->GetLsh();
        }
    }
}

TEST_F(LoadPicThreadTest, RefreshLogsTheDeviceInOffTheGuiThreadOrTellsWhyNot)
{
    const auto hDevice = AddListed("Lobby", "192.0.2.10");
    CImportDevTree& tree = MakeTree();
    ASSERT_TRUE(Settle());

    // A refused login: the notice names the device, and nothing is asked of the loader.
    hDevice->Logout();
    QuadrelSim::ClearJournal();
    QuadrelSim::FailNext("QDR_Login_V30", 1);
    tree.RefreshDevice(hDevice);
    EXPECT_TRUE(Notices()->LastNotice().startsWith("Lobby Login failed! "))
        << Notices()->LastNotice().toStdString();
    EXPECT_EQ(0, Captures());
    EXPECT_TRUE(tree.PendingBlocks().isEmpty());

    tree.RefreshDevice(hDevice);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(hDevice->IsLogin());
    EXPECT_EQ(LoginsOffThisThread(), (std::vector<bool>{true, true}));
    EXPECT_EQ(6, Captures());
}

TEST_F(LoadPicThreadTest, StopLoadingWithTwentyCapturesQueuedReturnsWithinOneCapturePlusASecond)
{
    AddListed("Lobby", "192.0.2.10");
    AddListed("Yard", "192.0.2.11");
    AddListed("Gate", "192.0.2.12");
    constexpr int64_t CAPTURE_MS = 600;
    SlowCaptures(CAPTURE_MS);
    QuadrelSim::ClearJournal();
    CImportDevTree& tree = MakeTree();
    ASSERT_NE(nullptr, tree.Loader());
    // Three devices of seven channels: a capture is in hand and twenty wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree.Loader()->QueuedCount() <= 20; }, TimeLimit(2000)));
    // A stalled test thread may see a capture or two more done; the stop still meets many waiting.
    ASSERT_GE(tree.Loader()->QueuedCount(), 10);

    QElapsedTimer timer;
    timer.start();
    tree.StopLoading();
    const qint64 iElapsed = timer.elapsed();
    EXPECT_LE(iElapsed, TimeLimit(CAPTURE_MS + 1000)) << iElapsed;
    EXPECT_FALSE(tree.Loader()->isRunning());
    EXPECT_FALSE(tree.Loader()->IsLoading());
    // The capture in hand was finished, nothing after it started, and the rest stays queued for the
    // next start (the first device's channels come first, all of them captured but the last).
    const int iQueued = tree.Loader()->QueuedCount();
    EXPECT_GE(iQueued, 19);
    EXPECT_EQ(21 - iQueued, Captures());

    // With the loader ended, the next tick gives every block what there is: the captures made, and
    // the stock picture for every other channel.
    ASSERT_TRUE(Settle(2000));
    ASSERT_EQ(3, tree.BlockIds().size());
    int iJpegs = 0;
    for (const unsigned int uiBlock : tree.BlockIds())
    {
        const QStringList lstShown = Shown(uiBlock);
        ASSERT_EQ(7, lstShown.size());
        for (const QString& strShown : lstShown)
        {
            if (IsJpeg(strShown))
                ++iJpegs;
            else
                EXPECT_EQ(CImportDevTree::StockPicture(), strShown) << uiBlock;
        }
    }
    EXPECT_EQ(Captures(), iJpegs);
    EXPECT_EQ(iQueued, tree.Loader()->QueuedCount());
}

TEST_F(LoadPicThreadTest, ALoaderThatEndedStartsAgainForTheNextRequest)
{
    const auto hDevice = AddListed("Lobby", "192.0.2.10");
    CImportDevTree& tree = MakeTree();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree.Loader()->isRunning(); }, TimeLimit(3000)));
    QuadrelSim::ClearJournal();

    tree.RefreshDevice(hDevice);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(6, Captures());

    // A request the moment the last run has given up waiting (it may still be on its way out) is not
    // lost either.
    QuadrelSim::ClearJournal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tree.Loader()->IsLoading(); }, TimeLimit(3000)));
    tree.RefreshDevice(hDevice);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(6, Captures());
}
