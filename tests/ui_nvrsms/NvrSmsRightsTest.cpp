// Rights 302 and 303 in the module and on the pages: an operator without them sees the buttons
// disabled, and the module refuses with error 2 of its own, writing nothing.
#include "NvrSmsFixture.h"

#include "InfoMgr/UserMgr/RightCheck.h"
#include "Pages/Devices/CNVRManage.h"
#include "Pages/Devices/CSMSManage.h"

namespace
{

// Checks the user rights both at the buttons and in the calls beneath them, since a disabled
// button alone would not stop other callers. The tests prepare servers, cameras and NVRs before
// SignInOperator, because the operator could not create them. A refusal is then judged by the
// returned value, the error code from NoRight, the values still held in memory and the rows
// counted in the database.
class NvrSmsRightsTest : public CNvrSmsFixture
{
protected:
    // The full 64-bit code carries module, source and error together, so comparing against it also
    // proves that the refusal came from the module itself.
    static uint64_t NoRight()
    {
        return Vexmira::MakeErrorCode64(Vexmira::ERR_MODULE_RESOURCE, Vexmira::ERR_SOURCE_SELF,
                                        Vexmira::ERR_NO_USER_RIGHT);
    }
    // Counts in the database and not in the manager, so a row written in spite of a refusal would
    // show up.
    static int64_t StoredServers() { return QueryValue("SELECT COUNT(*) FROM TInfo_SMS;", {}); }
};

TEST_F(NvrSmsRightsTest, AnOperatorWithoutTheRightsSeesTheButtonsDisabled)
{
    ASSERT_FALSE(ListNVR("Main NVR", "192.0.2.30").IsEmpty());
    ASSERT_FALSE(Servers()->AddSMS("Media server", "192.0.2.50", 554).IsEmpty());
    // The models are rebuilt after the server is added and before the pages exist, so that both
    // tables have a row 0 to select.
    BuildModels();
    CNVRManage nvrPage;
    CSMSManage smsPage;
    SignInOperator();
    for (CBaseFrame* pPage : {static_cast<CBaseFrame*>(&nvrPage), static_cast<CBaseFrame*>(&smsPage)})
    {
        pPage->UpdateRight();
        auto* pTable = pPage->findChild<QAbstractItemView*>("m_pTreeView");
        // A row is selected because modify, remove and config would be off without one anyway, and
        // the check would then prove nothing about rights.
        pTable->selectionModel()->select(pTable->model()->index(0, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        for (const char* pszButton : {"m_pAddBtn", "m_pModifyBtn", "m_pRemoveBtn", "m_pConfigBtn"})
            EXPECT_FALSE(pPage->findChild<QPushButton*>(pszButton)->isEnabled()) << pszButton;
    }
    EXPECT_FALSE(nvrPage.findChild<QPushButton*>("m_pPEXDBtn")->isEnabled());
}

TEST_F(NvrSmsRightsTest, TheModuleRefusesWithErrorTwoAndWritesNothing)
{
    const auto hGate = AddGateCamera();
    ASSERT_FALSE(hGate.IsEmpty());
    const auto hSMS = Servers()->AddSMS("Media server", "192.0.2.50", 554);
    ASSERT_FALSE(hSMS.IsEmpty());
    const auto hNVR = AddNVR("Main NVR", "192.0.2.30");
    ASSERT_FALSE(hNVR.IsEmpty());
    SignInOperator();
    EXPECT_TRUE(Servers()->AddSMS("Relay", "192.0.2.51", 554).IsEmpty());
    EXPECT_EQ(Servers()->GetErrorCode(), NoRight());
    // The outcome is read from the list: index 0 means the server is still there.
    Servers()->DeleteSMS(hSMS);
    EXPECT_EQ(Servers()->IndexOf(hSMS), 0);
    // Each entry pairs a label with a call that has to fail. The error code is read right after
    // its own call, and the values passed differ from the stored ones, so a change that slipped
    // through would show in the checks below.
    for (const auto& [pszCase, fnChange] :
         std::initializer_list<std::pair<const char*, std::function<bool()>>>{
             {"name", [&] { return hSMS->SetName("Other"); }},
             {"address", [&] { return hSMS->SetAddress("192.0.2.52", 554); }},
             {"modify", [&] { return hSMS->Modify("Other", "192.0.2.52", 8554); }},
             {"remote config", [&] { return hSMS->RemoteConfig(8554, 1000, 1200, 11119); }},
         })
    {
        EXPECT_FALSE(fnChange()) << pszCase;
        EXPECT_EQ(hSMS->GetErrorCode(), NoRight()) << pszCase;
    }
    EXPECT_FALSE(hGate->SetSMS(hSMS));
    EXPECT_EQ(hGate->GetErrorCode(), NoRight());
    // The camera was never routed to a server, so -1 here means that the refused SetSMS left it
    // alone.
    EXPECT_EQ(ServerOf(hGate), -1);
    EXPECT_TRUE(NVRs()->AddNVRByAddress("Annex NVR", "192.0.2.33", PORT, "admin", "pw").IsEmpty());
    EXPECT_FALSE(hNVR->ModifyByAddress("Renamed", "192.0.2.30", PORT, "admin", "pw"));
    EXPECT_STREQ(hSMS->GetInfo()->Name, "Media server");
    EXPECT_EQ(hSMS->GetInfo()->Port, 554);
    // The one row is "Media server"; the refused "Relay" added none.
    EXPECT_EQ(StoredServers(), 1);

    // Nobody signed in is refused too.
    Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Clear();
    EXPECT_FALSE(hSMS->SetName("Other"));
    EXPECT_TRUE(Servers()->AddSMS("Relay", "192.0.2.51", 554).IsEmpty());
}

TEST_F(NvrSmsRightsTest, AModifyThatClashesLeavesTheServerAsItWas)
{
    const auto hSMS = Servers()->AddSMS("Media server", "192.0.2.50", 554);
    ASSERT_FALSE(Servers()->AddSMS("Relay", "192.0.2.51", 554).IsEmpty());
    // The name is free, the address and port are not: nothing of the three is stored.
    EXPECT_FALSE(hSMS->Modify("Renamed", "192.0.2.51", 554));
    EXPECT_STREQ(hSMS->GetInfo()->Name, "Media server");
    EXPECT_STREQ(hSMS->GetInfo()->Address, "192.0.2.50");
    // Release and Init load the servers again, so the lookup below reads what was stored and not
    // what was left in memory. The server is fetched anew by name instead of through the old
    // handle.
    Servers()->Release();
    Servers()->Init();
    const auto hAgain = Servers()->GetSMSByName("Media server");
    ASSERT_FALSE(hAgain.IsEmpty());
    EXPECT_STREQ(hAgain->GetInfo()->Address, "192.0.2.50");
}

TEST_F(NvrSmsRightsTest, TheCameraRightAloneMayRouteThatCamera)
{
    const auto hGate = AddGateCamera();
    ASSERT_FALSE(hGate.IsEmpty());
    const auto hSMS = Servers()->AddSMS("Media server", "192.0.2.50", 554);
    Vexmira::StreamInfo info{};
    hGate->GetInfo(info);
    auto* pOperator = Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->GetUserByName("operator");
    ASSERT_NE(pOperator, nullptr);
    // The grant covers this right on this one camera, named by its LSH. With it the operator may
    // make the same SetSMS call that is refused in the test above.
    ASSERT_TRUE(pOperator->GrantRight(Vexmira::RIGHT_CAMERA_CONFIGURATION, info.LSH));
    SignInOperator();
    EXPECT_TRUE(hGate->SetSMS(hSMS));
    EXPECT_EQ(ServerOf(hGate), hSMS->GetInfo()->LSH);
}

} // namespace
