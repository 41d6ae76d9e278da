// The User page alone on its user table over a bare frame: the table read as the dialog reads it when it
// opens, shown on the visit as the login account may see it, a deleted account written back whole, and
// what the page or the device refuses leaves the table as it was.

#include "PageHost.h"

#include "Pages/Config/DevicePages/CDeviceUserPage.h"

#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "Public/Table/CTableView.h"
#include "support/WaitDialogCancel.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QTest>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr uint32_t USER_TABLE_GET = 1006;
constexpr size_t USER_ENTRY_AT = 4; // the first entry's offset in the user table
constexpr size_t USER_ENTRY_BYTES = 792;
constexpr size_t USER_NAME_BYTES = 32;

class DeviceUserPage : public CDevicePageFixture
{
protected:
    // A device of type 196 with an operator and a guest besides its administrator, logged in as
    // strLogin; the page over the table the dialog would have read, and its report line.
    CDeviceUserPage& Open(const char* pszAddress, const std::string& strLogin, const std::string& strPassword)
    {
        QuadrelSim::DeviceSetup setup = ProfileSetup(196, pszAddress);
        setup.users.push_back({"operator", "Op-pass-1", 1, {3, 4}});
        setup.users.push_back({"visitor", "Vi-pass-1", 0, {4}});
        m_id = AddWorld(setup);
        m_hDevice = Manager()->AddDeviceByAddress("user page " + strLogin, pszAddress, PORT, strLogin,
                                                  strPassword, "");
        EXPECT_FALSE(m_hDevice.IsEmpty());
        m_shared.pUi = &m_ui;
        m_shared.pDialog = &m_form;
        m_shared.lUserID = CDeviceLoginJob::LoginForUse(m_hDevice, &m_form);
        EXPECT_GE(m_shared.lUserID, 0);
        m_shared.pApp = &m_app;
        m_form.show();
        CDeviceUserPage& page = m_host.AddPage<CDeviceUserPage>(m_shared, m_basicCap);
        m_host.AddReportLine({&page.m_iRetUser}, "CDeviceConfig", "User ");
        EXPECT_EQ(page.ReadUsers(), 0);
        // Wired as the dialog wires them.
        QObject::connect(m_ui.m_pUserRemoveBtn, &QAbstractButton::clicked, &page,
                         [&page] { page.DeleteRemoteUser(); });
        QObject::connect(m_ui.m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged,
                         &page, [&page] { page.SelectionChanged(); });
        return page;
    }

    // The shown names, in row order.
    std::vector<std::string> ShownNames() const
    {
        std::vector<std::string> vecNames;
        for (int i = 0; i < m_ui.m_pUserTreeView->GetRowCount(); ++i)
            vecNames.push_back(m_ui.m_pUserTreeView->GetItemText(i, 0).toStdString());
        return vecNames;
    }

    void Select(const std::string& strName)
    {
        CTableView* pView = m_ui.m_pUserTreeView;
        for (int i = 0; i < pView->GetRowCount(); ++i)
        {
            if (pView->GetItemText(i, 0).toStdString() == strName)
            {
                pView->setCurrentIndex(pView->GetIndex(i, 0));
                return;
            }
        }
        ADD_FAILURE() << "no row " << strName;
    }

    // The name of the table's entry nEntry as the device stores it.
    std::string StoredName(size_t nEntry) const
    {
        const std::vector<uint8_t> vecUsers = Peek(m_id, USER_TABLE_GET);
        const char* pszName =
            reinterpret_cast<const char*>(vecUsers.data() + USER_ENTRY_AT + USER_ENTRY_BYTES * nEntry);
        return std::string(pszName, ::strnlen(pszName, USER_NAME_BYTES));
    }

    Vexmira::CBasicCapability m_basicCap;
};

// What the visit shows depends on the login: an administrator sees every account with its type and may
// add; an operator sees only itself and may change nothing but its own entry. Selecting a row enables
// Remove only where the account may go.
struct ShownCase
{
    const char* pszLogin;
    const char* pszPassword;
    std::vector<std::string> vecRows;
    std::vector<std::string> vecTypes;
    bool bAdd;
    std::vector<std::pair<const char*, bool>> vecSelections; // a row selected, Remove then enabled
};

// The login names the case in the test's name and its output.
void PrintTo(const ShownCase& c, std::ostream* pOut)
{
    *pOut << c.pszLogin;
}

class DeviceUserPageShown : public DeviceUserPage, public ::testing::WithParamInterface<ShownCase>
{
};

TEST_P(DeviceUserPageShown, TheVisitShowsWhatTheLoginMaySee)
{
    const ShownCase& c = GetParam();
    Open("192.0.2.191", c.pszLogin, c.pszPassword);
    QuadrelSim::ClearJournal();
    m_host.VisitPage(0);
    EXPECT_TRUE(JournalGets().empty()); // the table is the one read when the dialog opened
    EXPECT_FALSE(m_host.Page(0).ReadFailed());
    EXPECT_EQ(ShownNames(), c.vecRows);
    for (size_t i = 0; i < c.vecTypes.size(); ++i)
        EXPECT_EQ(m_ui.m_pUserTreeView->GetItemText(static_cast<int>(i), 1).toStdString(), c.vecTypes[i]);
    EXPECT_EQ(m_ui.m_pUserAddBtn->isEnabled(), c.bAdd);
    EXPECT_FALSE(m_ui.m_pUserModifyBtn->isEnabled());
    EXPECT_FALSE(m_ui.m_pUserRemoveBtn->isEnabled());
    for (const auto& [pszName, bRemove] : c.vecSelections)
    {
        SCOPED_TRACE(pszName);
        Select(pszName);
        EXPECT_TRUE(m_ui.m_pUserModifyBtn->isEnabled());
        EXPECT_EQ(m_ui.m_pUserRemoveBtn->isEnabled(), bRemove);
    }
    EXPECT_FALSE(m_host.AnyRecordDiffers());
}

INSTANTIATE_TEST_SUITE_P(
    Logins, DeviceUserPageShown,
    ::testing::Values(ShownCase{"admin",
                                "12345",
                                {"admin", "operator", "visitor"},
                                {"Administrator", "Operator", "Guest"},
                                true,
                                {{"visitor", true}, {"admin", false}, {"operator", true}}},
                      ShownCase{
                          "operator", "Op-pass-1", {"operator"}, {"Operator"}, false, {{"operator", false}}}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.pszLogin); });

// A deleted account leaves the list at once; the save writes the whole table once and the device then
// holds the entry free, the others where they were.
TEST_F(DeviceUserPage, ADeletedAccountIsWrittenWithTheTable)
{
    Open("192.0.2.195", "admin", "12345");
    m_host.VisitPage(0);
    ASSERT_EQ(StoredName(1), "operator");
    Select("operator");
    {
        CQuestionAnswerer answerer;
        QTest::mouseClick(m_ui.m_pUserRemoveBtn, Qt::LeftButton);
        EXPECT_EQ(answerer.Asked(), QStringList{"Are you sure you want to delete this user ?"});
    }
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"admin", "visitor"}));
    EXPECT_TRUE(m_host.AnyRecordDiffers());
    m_host.ReadPages();
    QuadrelSim::ClearJournal();
    m_host.SavePages();
    EXPECT_EQ(JournalSets(), std::vector<std::string>{"1007/-1"});
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_FALSE(m_host.AnyRecordDiffers());
    EXPECT_EQ(StoredName(0), "admin");
    EXPECT_EQ(StoredName(1), "");
    EXPECT_EQ(StoredName(2), "visitor");
}

// The administrator cannot be deleted: the page says so and nothing changes. A table the device refuses
// is reported under its label and stays to be saved again, the device's table untouched meanwhile.
TEST_F(DeviceUserPage, RefusalsLoseNothing)
{
    CDeviceUserPage& page = Open("192.0.2.196", "admin", "12345");
    m_host.VisitPage(0);
    const std::vector<uint8_t> vecStored = Peek(m_id, USER_TABLE_GET);
    Select("admin");
    {
        CQuestionAnswerer answerer;
        page.DeleteRemoteUser(); // Remove is off for it: the page refuses it all the same
        EXPECT_TRUE(answerer.Asked().isEmpty());
    }
    EXPECT_EQ(Notices()->LastNotice(), "Can not delete administrator.");
    EXPECT_EQ(ShownNames().size(), 3u);
    EXPECT_FALSE(m_host.AnyRecordDiffers());

    Select("visitor");
    {
        CQuestionAnswerer answerer;
        QTest::mouseClick(m_ui.m_pUserRemoveBtn, Qt::LeftButton);
    }
    m_host.ReadPages();
    QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
    m_host.SavePages();
    EXPECT_EQ(m_host.FailedItems(), QStringList{"User"});
    EXPECT_TRUE(m_host.AnyRecordDiffers());
    EXPECT_EQ(Peek(m_id, USER_TABLE_GET), vecStored);

    m_host.ClearResults();
    m_host.SavePages();
    EXPECT_TRUE(m_host.FailedItems().isEmpty());
    EXPECT_FALSE(m_host.AnyRecordDiffers());
    EXPECT_EQ(StoredName(2), "");
}

// Adding an account asks the device for its older IP-channel block first, behind the wait dialog:
// against a read that hangs, Cancel frees the window at once, opens no account dialog and adds nothing.
TEST_F(DeviceUserPage, AnAddWhoseChannelReadHangsIsCancelledAndAddsNothing)
{
    CDeviceUserPage& page = Open("192.0.2.197", "admin", "12345");
    m_host.VisitPage(0);
    const std::vector<std::string> vecShown = ShownNames();
    auto release = qScopeGuard([] { QuadrelSim::ReleaseHangs(); });
    QuadrelSim::InjectFault({"QDR_GetDVRConfig", 0, -1, 1, -1, 1060, 0});
    const CancelledWait cancelled = CancelWhileHung([&] { page.AddRemoteUser(); });
    ExpectFreedAtOnce(cancelled);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no account dialog opened";

    ReleaseAndWait("QDR_GetDVRConfig");
    EXPECT_EQ(ShownNames(), vecShown);
    EXPECT_FALSE(m_host.AnyRecordDiffers());
}

} // namespace
