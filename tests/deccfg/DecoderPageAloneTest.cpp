// One page of the decoder dialog alone on a bare configuration frame, over the form and a simulated
// decoder: what the page reads, shows and writes is its own, with no other page and no dialog around it.
#include "DecoderConfigHarness.h"

#include "Pages/Config/Frame/CConfigFrame.h"
#include "Public/Table/CTableView.h"
#include "ui/DecoderConfig/CDecoderPages.h"

#include <gtest/gtest.h>

namespace
{

// The frame's driver and report, without a page of its own.
class CBareFrame : public CConfigFrame
{
public:
    CBareFrame() : CConfigFrame(nullptr, false, false, false, false, true) {}
    using CConfigFrame::AddPage;
    using CConfigFrame::AddReportLine;
    using CConfigFrame::AnyRecordDiffers;
    using CConfigFrame::ClearResults;
    using CConfigFrame::FailedItems;
    using CConfigFrame::Page;
    using CConfigFrame::ReadPages;
    using CConfigFrame::SavePages;
    using CConfigFrame::VisitPage;
};

class DecoderPageAlone : public CDecoderConfigFixture
{
protected:
    void SetUp() override
    {
        CDecoderConfigFixture::SetUp();
        m_ui.setupUi(&m_form);
        // The columns the dialog gives the table.
        m_ui.m_pUserTreeView->SetHeaderLabels({"User name", "Priority", "IP Address", "Physical Address"});
    }

    // The User page alone on a frame, over the decoder's login; its report line "User".
    Wallux::CDecoderUserPage& UserPageOn(const Wallux::CHandle<Wallux::CDecoder>& hDecoder)
    {
        m_lUserID = hDecoder->GetUserID();
        m_pShared = std::make_unique<Wallux::DecoderConfigShared>(m_ui, m_lUserID, &m_form);
        m_pFrame = std::make_unique<CBareFrame>();
        auto& page = m_pFrame->AddPage<Wallux::CDecoderUserPage>(*m_pShared);
        m_pFrame->AddReportLine({&page.m_iSaveRet}, "Wallux::CDecoderConfig", "User ");
        return page;
    }
    QStringList Names() const
    {
        QStringList lstNames;
        CTableView* pTable = m_ui.m_pUserTreeView;
        for (int i = 0; i < pTable->GetRowCount(); ++i)
            lstNames << pTable->GetIndex(i, 0).data().toString();
        return lstNames;
    }

    static void ThreeUsers(QuadrelSim::DeviceSetup& setup)
    {
        setup.users = {{kUser, kPassword, 2, {}}, {"old", "Old-pw-1", 0, {}}, {"last", "Last-pw-1", 0, {}}};
    }

    QWidget m_form;
    Ui_DecodeWndConfig m_ui;
    int m_lUserID = -1;
    std::unique_ptr<Wallux::DecoderConfigShared> m_pShared;
    std::unique_ptr<CBareFrame> m_pFrame;
};

TEST_F(DecoderPageAlone, TheUserPageReadsItsTableShowsItAndWritesOnlyItsChange)
{
    int id = -1;
    const auto hDecoder = AddProfile(706, "192.0.2.81", &id, ThreeUsers);
    Wallux::CDecoderUserPage& page = UserPageOn(hDecoder);

    QuadrelSim::ClearJournal();
    m_pFrame->VisitPage(0);
    EXPECT_EQ(std::vector<std::string>{"1006/-1"}, JournalGets());
    EXPECT_EQ((QStringList{kUser, "old", "last"}), Names());
    EXPECT_TRUE(m_pFrame->Page(0).IsEditable());
    // A second visit reads nothing again.
    QuadrelSim::ClearJournal();
    m_pFrame->VisitPage(0);
    EXPECT_TRUE(JournalGets().empty());
    EXPECT_FALSE(m_pFrame->AnyRecordDiffers());

    m_ui.m_pUserTreeView->setCurrentIndex(m_ui.m_pUserTreeView->GetIndex(1, 0));
    {
        CDecoderAnswers answers;
        page.DeleteRemoteUser();
        EXPECT_EQ(1, answers.Questions().size());
    }
    EXPECT_EQ((QStringList{kUser, "last"}), Names());
    EXPECT_TRUE(m_pFrame->AnyRecordDiffers());

    QuadrelSim::ClearJournal();
    m_pFrame->ReadPages();
    m_pFrame->SavePages();
    EXPECT_EQ(std::vector<std::string>{"1007/-1"}, JournalSets());
    EXPECT_TRUE(m_pFrame->FailedItems().isEmpty());
    EXPECT_FALSE(m_pFrame->AnyRecordDiffers());
    const std::vector<uint8_t> users = Peek(id, 1006);
    // The second account's name (after the size word and one 396-byte account) is gone.
    EXPECT_EQ(0, users.at(4 + 396));
    // Nothing differs any more: a second save writes nothing.
    QuadrelSim::ClearJournal();
    m_pFrame->ReadPages();
    m_pFrame->SavePages();
    EXPECT_TRUE(JournalSets().empty());
}

TEST_F(DecoderPageAlone, ARefusedReadOrWriteOfTheUserTableIsReportedAndNeverWritesZeros)
{
    int id = -1;
    const auto hDecoder = AddProfile(706, "192.0.2.82", &id, ThreeUsers);
    const std::vector<uint8_t> before = Peek(id, 1006);

    // The read refused: the page holds no table, takes no part in comparing and writes nothing.
    Wallux::CDecoderUserPage& page = UserPageOn(hDecoder);
    QuadrelSim::Fault fault;
    fault.function = "QDR_GetDVRConfig";
    fault.error = 7;
    fault.command = 1006;
    QuadrelSim::InjectFault(fault);
    m_pFrame->VisitPage(0);
    EXPECT_TRUE(m_pFrame->Page(0).ReadFailed());
    EXPECT_FALSE(m_pFrame->AnyRecordDiffers());
    QuadrelSim::ClearJournal();
    m_pFrame->ReadPages();
    m_pFrame->SavePages();
    EXPECT_TRUE(JournalSets().empty());
    EXPECT_EQ(before, Peek(id, 1006));
    EXPECT_EQ(0, page.m_iSaveRet);

    // A fresh page whose write is refused: the item is reported, and the next save tries again.
    Wallux::CDecoderUserPage& fresh = UserPageOn(hDecoder);
    m_pFrame->VisitPage(0);
    ASSERT_EQ((QStringList{kUser, "old", "last"}), Names());
    m_ui.m_pUserTreeView->setCurrentIndex(m_ui.m_pUserTreeView->GetIndex(1, 0));
    {
        CDecoderAnswers answers;
        fresh.DeleteRemoteUser();
    }
    fault.function = "QDR_SetDVRConfig";
    fault.command = 1007;
    QuadrelSim::InjectFault(fault);
    m_pFrame->ReadPages();
    m_pFrame->SavePages();
    EXPECT_EQ(QStringList{"User"}, m_pFrame->FailedItems());
    EXPECT_EQ(before, Peek(id, 1006));
    EXPECT_TRUE(m_pFrame->AnyRecordDiffers());
    m_pFrame->ClearResults();
    QuadrelSim::ClearJournal();
    m_pFrame->ReadPages();
    m_pFrame->SavePages();
    EXPECT_EQ(std::vector<std::string>{"1007/-1"}, JournalSets());
    EXPECT_TRUE(m_pFrame->FailedItems().isEmpty());
    EXPECT_NE(before, Peek(id, 1006));
}

} // namespace
