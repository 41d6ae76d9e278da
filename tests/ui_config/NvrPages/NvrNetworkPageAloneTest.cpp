// The NVR's Network and User pages alone on their records over a bare frame (no NVR dialog), on "Main
// NVR" of the simulated world: what a visit shows, what a save writes, and what a refusal keeps.
#include "NVRConfigFixture.h"

#include "Pages/Config/Frame/CConfigFrame.h"
#include "Pages/Config/NvrPages/CNvrNetworkPage.h"
#include "Pages/Config/NvrPages/CNvrUserPage.h"
#include "Public/Table/CTableView.h"
#include "support/WholeForm.h"

#include "InfoMgr/CapabilitySet/CRemoteConfigApp.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstring>

namespace
{

constexpr uint32_t NET_BLOCK = 1000;
constexpr size_t PORT_AT = 296; // the first card's device port in the network block

class CBareNvrFrame : public CConfigFrame
{
public:
    CBareNvrFrame() : CConfigFrame(nullptr, Parts()) {}
    using CConfigFrame::AddPage;
};

class NvrNetworkPageAlone : public CNVRConfigFixture
{
protected:
    void SetUp() override
    {
        CNVRConfigFixture::SetUp();
        SetUpWholeForm(m_ui, m_form);
    }

    void Login()
    {
        m_id = AddMainNVR();
        ASSERT_FALSE(m_hNVR.IsEmpty());
        m_iUserID = m_hNVR->GetUserID();
    }

    // The dialog's part: the login of the world's NVR, a type-202 recorder.
    CNvrPage::Host Host()
    {
        return {&m_form,
                &m_app,
                [this] { return m_iUserID; },
                [] { return 202; },
                [this] { ++m_iReadFailures; },
                &m_bReboot};
    }

    CNvrNetworkPage& NetworkPage()
    {
        CNvrNetworkPage& page = m_frame.AddPage<CNvrNetworkPage>(m_ui, Host());
        page.InitialControls();
        return page;
    }

    CNvrUserPage& UserPage()
    {
        CNvrUserPage& page = m_frame.AddPage<CNvrUserPage>(
            m_ui, Host(),
            CNvrUserPage::Channels{[] { return 0; },
                                   [this]() -> const QDR_IPPARA_CFG& { return m_ipChannels; }});
        page.InitialControls();
        return page;
    }

    // The first visit as the dialog makes it, its job's parts run here one after the other.
    template <class P> static void Visit(P& page)
    {
        page.Fetch();
        if (const auto job = page.FetchJob())
            job()();
        page.Show();
    }
    // The page's writes as the dialog's save job makes them, run here.
    template <class P> static void SaveHere(P& page)
    {
        if (const auto job = page.SaveJob())
            job()();
    }

    uint16_t StoredPort() const
    {
        const std::vector<uint8_t> vecNet = Peek(m_id, NET_BLOCK);
        uint16_t nPort = 0;
        if (vecNet.size() >= PORT_AT + 2)
            std::memcpy(&nPort, vecNet.data() + PORT_AT, 2);
        return nPort;
    }

    QWidget m_form;
    Ui::NVRWndConfig m_ui;
    Vexmira::CRemoteConfigApp m_app;
    CBareNvrFrame m_frame;
    QDR_IPPARA_CFG m_ipChannels{};
    int m_id = -1;
    int m_iUserID = -1;
    int m_iReadFailures = 0;
    bool m_bReboot = false;
};

// The visit shows the NVR's own address and port; a typed port is written in the network block alone,
// asks for the reboot, and afterwards nothing differs. The advanced settings go back into the block.
TEST_F(NvrNetworkPageAlone, ShowsTheNVRsAddressAndWritesTheTypedPort)
{
    Login();
    CNvrNetworkPage& page = NetworkPage();
    Visit(page);
    EXPECT_EQ(m_iReadFailures, 0);
    EXPECT_EQ(m_ui.m_plineEdit_IPAddress->text(), NVR_ADDRESS);
    EXPECT_EQ(m_ui.m_plineEdit_DevicePort->text(), QString::number(StoredPort()));
    EXPECT_TRUE(m_ui.pNTPBtn->isEnabled());
    EXPECT_TRUE(m_ui.pDDNSBtn->isEnabled());
    page.Read();
    EXPECT_FALSE(page.NeedsSend());

    Type(m_ui.m_plineEdit_DevicePort, "8100");
    std::memcpy(page.m_NetAdvance.working.struDNS1.szIPv4, "192.0.2.53", 11);
    ASSERT_TRUE(page.Check([](QLineEdit*, const QString&) { return false; }));
    page.Read();
    EXPECT_TRUE(page.NeedsSend());
    QuadrelSim::ClearJournal();
    SaveHere(page);
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1001/-1"});
    EXPECT_EQ(page.m_iRetNetwork, 0);
    EXPECT_TRUE(m_bReboot);
    EXPECT_FALSE(page.NeedsSend());
    EXPECT_EQ(StoredPort(), 8100);
    EXPECT_STREQ(page.m_NetCfg.fetched.dns1.ipv4, "192.0.2.53");
}

// A field the NVR would refuse is told at that field, first failure first; nothing is taken from the
// widgets, so the block stays as read.
TEST_F(NvrNetworkPageAlone, ARefusedFieldIsToldAtItAndTheBlockStaysAsRead)
{
    Login();
    CNvrNetworkPage& page = NetworkPage();
    Visit(page);
    const struct
    {
        QLineEdit* pField;
        const char* pszText;
        const char* pszFailure;
    } cases[] = {
        {m_ui.m_plineEdit_IPAddress, "", "IP Address cannot be empty."},
        {m_ui.m_plineEdit_IPAddress, "192.0.2", "IP Address is not correct."},
        {m_ui.m_plineEdit_DevicePort, "1999", "Device Port range is 2000-65535."},
        {m_ui.m_plineEdit_Mask, "", "Subnet mask address cannot be empty."},
        {m_ui.m_plineEdit_Mask, "255.0.255.0", "Subnet mask address is not correct."},
        {m_ui.m_plineEdit_Gateway, "", "Default gateway cannot be empty."},
        {m_ui.m_plineEdit_Gateway, "192.0.2", "Default Gateway is not correct."},
    };
    for (const auto& c : cases)
    {
        Visit(page);
        const QString strBefore = c.pField->text();
        c.pField->setText(c.pszText);
        QLineEdit* pTold = nullptr;
        QString strTold;
        EXPECT_FALSE(page.Check(
            [&](QLineEdit* pField, const QString& strText)
            {
                pTold = pField;
                strTold = strText;
                return false;
            }))
            << c.pszFailure;
        EXPECT_EQ(pTold, c.pField) << c.pszFailure;
        EXPECT_EQ(strTold, c.pszFailure);
        EXPECT_EQ(c.pField->text(), c.pszText) << "the typed text stays for the operator";
        EXPECT_FALSE(page.NeedsSend()) << c.pszFailure;
        c.pField->setText(strBefore);
    }
}

// The NVR refuses the write: the report slot holds its error, the edit stays different and is written
// by the next save. An unread block turns the page off and is never written.
TEST_F(NvrNetworkPageAlone, ARefusedWriteKeepsTheEditAndAnUnreadBlockIsNeverSent)
{
    Login();
    CNvrNetworkPage& page = NetworkPage();
    Visit(page);
    const uint16_t nBefore = StoredPort();
    Type(m_ui.m_plineEdit_DevicePort, "8200");
    page.Read();
    RefuseWrites(NET_BLOCK + 1);
    SaveHere(page);
    EXPECT_NE(page.m_iRetNetwork, 0);
    EXPECT_FALSE(m_bReboot);
    EXPECT_TRUE(page.NeedsSend());
    EXPECT_EQ(StoredPort(), nBefore);

    QuadrelSim::ClearFaults();
    page.m_iRetNetwork = 0;
    SaveHere(page);
    EXPECT_EQ(page.m_iRetNetwork, 0);
    EXPECT_EQ(StoredPort(), 8200);

    page.Clear();
    RefuseReads(NET_BLOCK);
    Visit(page);
    EXPECT_EQ(m_iReadFailures, 1);
    EXPECT_FALSE(m_ui.pNTPBtn->isEnabled());
    EXPECT_FALSE(m_ui.pDDNSBtn->isEnabled());
    Type(m_ui.m_plineEdit_DevicePort, "8300");
    page.Read();
    QuadrelSim::ClearJournal();
    SaveHere(page);
    EXPECT_EQ(JournalSets(), std::vector<std::string>{});
}

// The User page lists the NVR's accounts; the administrator cannot be removed, and its refusal keeps
// the table as read.
TEST_F(NvrNetworkPageAlone, TheUserPageListsTheAccountsAndKeepsTheAdministrator)
{
    Login();
    CNvrUserPage& page = UserPage();
    Visit(page);
    EXPECT_EQ(m_iReadFailures, 0);
    CTableView* pView = m_ui.m_pUserTreeView;
    ASSERT_EQ(pView->RowCount(), 1);
    EXPECT_EQ(pView->GetItemText(0, 0), "admin");
    EXPECT_EQ(pView->GetItemText(0, 1), "Administrator");

    CNVRBoxes boxes(0);
    pView->setCurrentIndex(pView->model()->index(0, 0));
    page.DeleteRemoteUser();
    EXPECT_EQ(LastNotice(), "Can not delete administrator.");
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(pView->RowCount(), 1);
    EXPECT_FALSE(page.m_UserCfg.NeedsSend());
    QuadrelSim::ClearJournal();
    SaveHere(page);
    EXPECT_EQ(JournalSets(), std::vector<std::string>{});
}

} // namespace
