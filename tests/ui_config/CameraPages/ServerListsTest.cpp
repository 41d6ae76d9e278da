// The stream-media server list that follows the server manager and its servers, the NVR and server management
// pages that show the shared lists, and the camera settings page's server box over that list.
#include "InfoMgr/CSMSMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Pages/Devices/CNVRManage.h"
#include "Pages/Devices/CSMSManage.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/NVRModel.h"
#include "Public/Model/SMSModel.h"
#include "Public/Table/CTableView.h"
#include "ui_players/LiveWorldFixture.h"

#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include "support/ModelTester.h"
#include "support/TimeLimitTestSupport.h"

#include <string>
#include <vector>

using namespace Vexmira;

namespace
{

class ServerListsTest : public CLiveWorldFixture
{
protected:
    void SetUp() override
    {
        CLiveWorldFixture::SetUp();
        Servers()->Init();
    }
    void TearDown() override
    {
        CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    static SMSModel* SharedServers()
    {
        return qobject_cast<SMSModel*>(
            CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::SMSModelKey));
    }

    static std::vector<std::string> Names(const QAbstractItemModel& model)
    {
        std::vector<std::string> vecNames;
        for (int i = 0; i < model.rowCount(); ++i)
            vecNames.push_back(model.index(i, 0).data().toString().toStdString());
        return vecNames;
    }
};

TEST_F(ServerListsTest, ServersAddedAndDeletedInTheManagerShowAndLeaveTheList)
{
    const CHandle<CSMS> hFirst = Servers()->AddSMS("Relay A", "192.0.2.50", 554);
    ASSERT_FALSE(hFirst.IsEmpty());
    CSingleton<CModelMgr>::GetInstance()->Rebuild();
    SMSModel* pModel = SharedServers();
    ASSERT_NE(pModel, nullptr);
    AttachModelTester(pModel);
    ASSERT_EQ(pModel->rowCount(), 1);
    EXPECT_EQ(pModel->columnCount(), 3);
    EXPECT_EQ(pModel->index(0, 0).data(SMSModel::SMSKeyRole).toInt(), hFirst->GetInfo()->LSH);
    EXPECT_EQ(pModel->index(0, 1).data().toString(), "192.0.2.50");
    EXPECT_EQ(pModel->index(0, 2).data().toString(), "554");

    const CHandle<CSMS> hSecond = Servers()->AddSMS("Relay B", "192.0.2.51", 8554);
    const CHandle<CSMS> hThird = Servers()->AddSMS("Relay C", "192.0.2.52", 554);
    EXPECT_EQ(Names(*pModel), (std::vector<std::string>{"Relay A", "Relay B", "Relay C"}));
    EXPECT_EQ(pModel->GetSMSByRow(1), hSecond);
    EXPECT_EQ(pModel->index(2, 0).data(SMSModel::SMSKeyRole).toInt(), hThird->GetInfo()->LSH);

    // A refused add (the name is taken) makes no row.
    EXPECT_TRUE(Servers()->AddSMS("Relay A", "192.0.2.59", 554).IsEmpty());
    EXPECT_EQ(pModel->rowCount(), 3);

    // The middle server goes; the others keep their order and keys.
    Servers()->DeleteSMS(hSecond);
    EXPECT_EQ(Names(*pModel), (std::vector<std::string>{"Relay A", "Relay C"}));
    EXPECT_EQ(pModel->GetSMSByRow(1), hThird);
    EXPECT_EQ(pModel->index(1, 0).data(SMSModel::SMSKeyRole).toInt(), hThird->GetInfo()->LSH);

    // A changed address reaches its row through the queue; the row keeps its place and key.
    ASSERT_TRUE(hThird->SetAddress("192.0.2.62", 8554));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pModel->index(1, 1).data().toString() == "192.0.2.62"; },
                                TimeLimit(5000)));
    EXPECT_EQ(pModel->index(1, 2).data().toString(), "8554");
    EXPECT_EQ(pModel->index(1, 0).data(SMSModel::SMSKeyRole).toInt(), hThird->GetInfo()->LSH);
    ASSERT_TRUE(hFirst->SetName("Relay North"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pModel->index(0, 0).data().toString() == "Relay North"; },
                                TimeLimit(5000)));

    // Rows past either end give an empty handle.
    for (const int iRow : {-1, 2, 100})
        EXPECT_TRUE(pModel->GetSMSByRow(iRow).IsEmpty()) << iRow;

    // The registry's model goes first; the manager's changes after that reach nothing.
    CSingleton<CModelMgr>::GetInstance()->Release();
    EXPECT_FALSE(Servers()->AddSMS("Relay D", "192.0.2.53", 554).IsEmpty());
    Servers()->DeleteSMS(hFirst);
}

TEST_F(ServerListsTest, ManagementPagesListTheSharedModels)
{
    ASSERT_FALSE(Servers()->AddSMS("Relay A", "192.0.2.50", 554).IsEmpty());
    CSingleton<CModelMgr>::GetInstance()->Rebuild();
    QAbstractItemModel* pNVRs = CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::NVRModelKey);
    ASSERT_NE(pNVRs, nullptr);

    CNVRManage nvrPage;
    EXPECT_EQ(nvrPage.GetPageType(), 11);
    EXPECT_EQ(nvrPage.ProxyModel()->sourceModel(), pNVRs);

    auto pServerPage = std::make_unique<CSMSManage>();
    EXPECT_EQ(pServerPage->GetPageType(), 12);
    ASSERT_EQ(pServerPage->ProxyModel()->sourceModel(), SharedServers());
    EXPECT_EQ(pServerPage->ProxyModel()->rowCount(), 1);
    // The list shows what the manager adds while the page is open; the page edits nothing itself.
    ASSERT_FALSE(Servers()->AddSMS("Relay B", "192.0.2.51", 554).IsEmpty());
    EXPECT_EQ(pServerPage->ProxyModel()->rowCount(), 2);
    EXPECT_EQ(pServerPage->findChild<QAbstractItemView*>("m_pTreeView")->editTriggers(),
              QAbstractItemView::NoEditTriggers);

    // Its owners hear of an accepted server configuration; the page may go while they listen.
    QSignalSpy spy(pServerPage.get(), &CSMSManage::ConfigFinished);
    ASSERT_TRUE(spy.isValid());
    emit pServerPage->ConfigFinished();
    EXPECT_EQ(spy.count(), 1);
    pServerPage.reset();
    EXPECT_EQ(SharedServers()->rowCount(), 2);
}

TEST_F(ServerListsTest, CameraSettingsServerBoxShowsTheSharedServers)
{
    Cameras("192.0.2.80", 1);
    ASSERT_FALSE(Servers()->AddSMS("Relay A", "192.0.2.50", 554).IsEmpty());
    CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    QComboBox* pBox = page.Form()->m_pSMSCBox;
    EXPECT_EQ(pBox->model(), SharedServers());
    ASSERT_EQ(pBox->count(), 1);
    EXPECT_EQ(pBox->itemText(0), "Relay A");
    ASSERT_FALSE(Servers()->AddSMS("Relay B", "192.0.2.51", 554).IsEmpty());
    EXPECT_EQ(pBox->count(), 2);
    // The box is enabled from the form on, though its check box is off, until the check box first
    // changes; the page keeps both hidden.
    EXPECT_TRUE(pBox->isEnabled());
    EXPECT_FALSE(page.Form()->m_pcheckBox_Connection_UseSMS->isChecked());
    EXPECT_TRUE(pBox->isHidden());
}

} // namespace
