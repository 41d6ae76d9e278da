// The stream-media server page: the 16-server limit, the in-use question, address sorting, the search,
// and a removal after which the camera loads direct.
#include "NvrSmsFixture.h"

#include "Pages/Devices/CAddSMSDlg.h"
#include "Pages/Devices/CSMSManage.h"
#include "PreviewEx/CRealStreamMgr.h"
#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

namespace
{

// Exercises the stream-media server page from outside: tests press its buttons or call its search
// slot, then read the proxy model, the notices, the questions asked and the stored camera. Servers
// are stored first, BuildModels() follows, and only then is the page built. The helpers work on
// proxy rows, so a row number means the place on screen after sorting and filtering. Spies and
// answerers are set up before the click they observe.
class SMSManagePageTest : public CNvrSmsFixture
{
protected:
    // The name is the widget's object name; findChild() gives null for an unknown one, and callers
    // use the result unchecked.
    static QPushButton* Button(const CSMSManage& page, const char* pszName)
    {
        return page.findChild<QPushButton*>(QString::fromLatin1(pszName));
    }
    static CTableView* Table(const CSMSManage& page) { return page.findChild<CTableView*>("m_pTreeView"); }
    static void Select(const CSMSManage& page, std::initializer_list<int> rows)
    {
        QItemSelectionModel* pSelection = Table(page)->selectionModel();
        pSelection->clearSelection();
        // Each row is added to the earlier ones, so {0, 2} selects two separate rows.
        for (const int iRow : rows)
            pSelection->select(page.ProxyModel()->index(iRow, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The first listed row becomes current; NoUpdate keeps the selection just made. An empty
        // list only clears the selection.
        if (rows.size() > 0)
            pSelection->setCurrentIndex(page.ProxyModel()->index(*rows.begin(), 0),
                                        QItemSelectionModel::NoUpdate);
    }
    static QStringList Names(const CSMSManage& page)
    {
        QStringList lstNames;
        for (int iRow = 0; iRow < page.ProxyModel()->rowCount(); ++iRow)
            lstNames << page.ProxyModel()->index(iRow, 0).data().toString();
        return lstNames;
    }
};

TEST_F(SMSManagePageTest, SixteenServersStopAddEvenBehindAFilter)
{
    for (int i = 0; i < CSMSManage::MaxServers; ++i)
        ASSERT_FALSE(Servers()
                         ->AddSMS("Relay " + std::to_string(i), "198.51.100." + std::to_string(i + 1), 554)
                         .IsEmpty());
    BuildModels();
    CSMSManage page;
    page.show();
    EXPECT_EQ(page.GetPageType(), 12);
    // With 16 servers this leaves seven rows, "Relay 1" and "Relay 10" to "Relay 15". A limit
    // counted on visible rows would let the add through.
    page.OnSearchDev("relay 1");
    EXPECT_LT(page.ProxyModel()->rowCount(), CSMSManage::MaxServers);
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CModalWatch watch;
    QTest::mouseClick(Button(page, "m_pAddBtn"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(Shown(notices), QStringList{"Stream Media Servers number already achieved maximum."});
    // The refusal comes instead of the add dialog, not after it.
    EXPECT_FALSE(watch.Seen());
}

TEST_F(SMSManagePageTest, AddressesSortByTheirNumbersAndTheSearchMatchesNames)
{
    for (const auto& [name, address] :
         {std::pair{"Abacus", "10.0.0.10"}, std::pair{"Cab", "10.0.0.9"}, std::pair{"Delta", "10.0.0.100"}})
        ASSERT_FALSE(Servers()->AddSMS(name, address, 554).IsEmpty());
    BuildModels();
    CSMSManage page;
    page.show();
    Table(page)->header()->sectionClicked(1);
    // The explicit sort fixes the direction, whatever the header click did.
    Table(page)->sortByColumn(1, Qt::AscendingOrder);
    QStringList lstAddresses;
    for (int iRow = 0; iRow < page.ProxyModel()->rowCount(); ++iRow)
        lstAddresses << page.ProxyModel()->index(iRow, 1).data().toString();
    EXPECT_EQ(lstAddresses, (QStringList{"10.0.0.9", "10.0.0.10", "10.0.0.100"}));
    page.OnSearchDev("AB");
    QStringList lstNames = Names(page);
    // The rows are still in address order, Cab before Abacus; sorting the names leaves only the
    // question of which rows matched.
    lstNames.sort();
    EXPECT_EQ(lstNames, (QStringList{"Abacus", "Cab"}));
}

TEST_F(SMSManagePageTest, RemovingAServerInUseAsksOnceAndTheCameraLoadsDirectAfterARestart)
{
    const auto hGate = AddGateCamera();
    ASSERT_FALSE(hGate.IsEmpty());
    // This second server sorts first and survives the removal.
    ASSERT_FALSE(Servers()->AddSMS("Annex relay", "192.0.2.51", 554).IsEmpty());
    const auto hSMS = Servers()->AddSMS("Media server", "192.0.2.50", 554);
    ASSERT_TRUE(hGate->SetSMS(hSMS));
    BuildModels();
    // Gate camera previews through the server.
    Vexmira::tagRealStreamParam viaServer;
    viaServer.iMode = 1;
    viaServer.iUserID = 3;
    viaServer.iChannel = 1;
    // The stream carries the server's own record, which ties the running preview to that server.
    viaServer.struSMS = *hSMS->GetInfo();
    Vexmira::CRealStreamMgr* pStreams = Vexmira::CSingleton<Vexmira::CRealStreamMgr>::GetInstance();
    Vexmira::CRealStream* pPreview = pStreams->GetRealStream(viaServer);
    ASSERT_NE(pPreview, nullptr);

    CSMSManage page;
    page.show();
    // Row 1 must be the server in use, or the steps below would test the wrong one.
    ASSERT_EQ(Names(page), (QStringList{"Annex relay", "Media server"}));
    Select(page, {1});
    {
        // Modify is refused while the preview runs.
        QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
        CModalWatch watch;
        QTest::mouseClick(Button(page, "m_pModifyBtn"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
        EXPECT_EQ(Shown(notices),
                  QStringList{"There is some camera at preview by this stream media server."});
        EXPECT_FALSE(watch.Seen());
    }
    // A new spy, so the modify notice above is not counted with the removal's.
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CQuestionAnswerer answerer;
    QTest::mouseClick(Button(page, "m_pRemoveBtn"), Qt::LeftButton);
    // A list of one text also proves that the question came only once.
    EXPECT_EQ(
        answerer.Asked(),
        QStringList{"There are some cameras at preview by Stream Media Server. Are you sure to delete?"});
    EXPECT_EQ(Names(page), QStringList{"Annex relay"});
    EXPECT_EQ(Table(page)->currentIndex().row(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&notices] { return notices.size() == 1; }, TimeLimit(5000)));
    EXPECT_EQ(Shown(notices), QStringList{"Delete successful. It will take effect after reconnecting."});
    EXPECT_EQ(ServerOf(hGate), -1);
    // The preview had to stay open through both clicks to keep the server in use; it is given back
    // before the reload.
    pStreams->ReleaseRealStream(&pPreview);

    // The stored camera names no missing server: the module loads it again, direct.
    ReloadModule();
    // The camera is looked up afresh through its group, so the check sees what was loaded and not
    // the handle from before.
    const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->GetGroupByName("Site");
    ASSERT_FALSE(hGroup.IsEmpty());
    std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
    hGroup->GetStreams(vecStreams);
    ASSERT_EQ(vecStreams.size(), 1u);
    EXPECT_EQ(ServerOf(vecStreams.front()), -1);
    EXPECT_EQ(LoggedRows(10, "Remove Stream Media Server"), 1);
}

TEST_F(SMSManagePageTest, ServersNotInUseAskTheOrdinaryQuestionAndShowNoNotice)
{
    for (const char* pszName : {"A", "B", "C"})
        ASSERT_FALSE(Servers()->AddSMS(pszName, std::string("192.0.2.5") + pszName[0], 554).IsEmpty());
    BuildModels();
    CSMSManage page;
    page.show();
    Select(page, {0, 2});
    // Removal takes several rows at once, while modify and configure are off for two.
    EXPECT_TRUE(Button(page, "m_pRemoveBtn")->isEnabled());
    EXPECT_FALSE(Button(page, "m_pModifyBtn")->isEnabled());
    EXPECT_FALSE(Button(page, "m_pConfigBtn")->isEnabled());
    QSignalSpy notices(Notices(), &CBusinessInterfaceMgr::SignalNoticeShown);
    CQuestionAnswerer answerer;
    QTest::mouseClick(Button(page, "m_pRemoveBtn"), Qt::LeftButton);
    EXPECT_EQ(answerer.Asked(), QStringList{"Are you sure you want to delete selected Stream Media Server?"});
    EXPECT_EQ(Names(page), QStringList{"B"});
    // A notice may arrive after the click returns, so its absence is watched for a while.
    EXPECT_TRUE(StaysFalseFor([&notices] { return !notices.isEmpty(); }, 50));
}

} // namespace
