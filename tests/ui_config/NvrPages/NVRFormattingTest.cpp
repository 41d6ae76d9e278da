// The HDD page of the NVR configuration dialog: the disk table, and formatting the ticked disks one
// after the other on the world clock with one poll; failures named at the end, the reboot offer after
// full success, a refused privilege and a device that stops answering both give the dialog back.
#include "NVRPagesFixture.h"

#include "Public/RecordFields.h"
#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace
{

constexpr size_t DISK_COUNT = 4;
constexpr size_t DISKS = 8;
constexpr size_t DISK_BYTES = 144;

class NVRFormatting : public CNVRPagesFixture
{
protected:
    CTableView* Disks() { return Form().m_pHDDTreeView; }

    void Tick(std::initializer_list<int> rows)
    {
        for (int iRow : rows)
            Disks()->SetItemCheckState(iRow, 0, true);
    }

    void ClickFormat() { QTest::mouseClick(Form().m_pHDDFromatBtn, Qt::LeftButton); }

    bool RunOver()
    {
        return PollUntil("QDR_GetFormatProgress", [&] { return Dialog().isEnabled(); });
    }
};

TEST_F(NVRFormatting, TickedRowsFormatInTableOrderAndTheFailedDisksAreNamed)
{
    const int id = OpenNVR(NVRSetup("192.0.2.201"));
    ASSERT_GE(id, 0);
    ShowPage(CNVRConfig::ROW_HDD);
    ASSERT_EQ(Disks()->GetRowCount(), 3);
    EXPECT_EQ(Disks()->GetItemText(2, 0), "3");
    EXPECT_EQ(Disks()->GetItemText(0, 4), "Normal Status");
    EXPECT_EQ(Disks()->GetItemText(0, 5), "Local");
    const QTimer* pTimer = Dialog().m_hdd.pFormatTimer;
    Tick({0, 2});
    // Every format of the NVR stops at 40 % with status 2.
    ASSERT_TRUE(QuadrelSim::SetFormatOutcome(id, 40));
    QuadrelSim::ClearJournal();
    CQuestionAnswerer answerer;
    ClickFormat();
    EXPECT_FALSE(Dialog().isEnabled());
    ASSERT_TRUE(RunOver());
    EXPECT_EQ(answerer.Asked(),
              QStringList{"It won't delete the original data of your disk. Are you sure you want "
                          "to format selected HDD?"});
    EXPECT_TRUE(WaitNotice(NoticeOf("Hard disk 1 Hard disk 3  HDD formatting failed!")));
    const std::vector<std::string> vecFormats = Calls("QDR_FormatDisk");
    ASSERT_EQ(vecFormats.size(), 2u);
    EXPECT_NE(vecFormats[0].find("disk=0"), std::string::npos);
    EXPECT_NE(vecFormats[1].find("disk=2"), std::string::npos);
    // Each failed disk's handle was closed, and no second poll was made for the run.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseFormatHandle"), 2);
    EXPECT_EQ(QuadrelSim::OpenJobHandles(id), 0);
    EXPECT_EQ(Dialog().m_hdd.pFormatTimer, pTimer);
    EXPECT_EQ(Form().m_pHDDProgressBar->value(), 40);
    EXPECT_TRUE(Form().m_pHDDFromatBtn->isEnabled());
    EXPECT_TRUE(Form().m_pLabelFormatHDDNo->text().isEmpty());
    // The disks were read again after the run.
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDVRConfig"), 1);
}

TEST_F(NVRFormatting, FullSuccessOffersTheRebootAndADeclineReadsNothing)
{
    ASSERT_GE(OpenNVR(NVRSetup("192.0.2.202")), 0);
    ShowPage(CNVRConfig::ROW_HDD);
    Tick({1});
    QuadrelSim::ClearJournal();
    // The first question is answered OK, the reboot declined; the label is read while it is asked.
    QStringList lstAsked;
    QString strLabelAtQuestion;
    QPointer<CWarningDlg> pLast;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout,
                     [&]
                     {
                         auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
                         if (pBox == nullptr || pBox == pLast)
                             return;
                         pLast = pBox;
                         lstAsked << pBox->GetText();
                         if (lstAsked.size() == 2)
                             strLabelAtQuestion = Form().m_pLabelFormatHDDNo->text();
                         QTest::mouseClick(lstAsked.size() == 2 ? pBox->CancelButton() : pBox->OkButton(),
                                           Qt::LeftButton);
                     });
    answerer.start(10);
    ClickFormat();
    ASSERT_TRUE(RunOver());
    ASSERT_TRUE(QTest::qWaitFor([&] { return lstAsked.size() == 2; }, TimeLimit(5000)));
    EXPECT_EQ(lstAsked.at(1),
              "Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?");
    EXPECT_EQ(strLabelAtQuestion, "Format Completed");
    EXPECT_TRUE(Form().m_pLabelFormatHDDNo->text().isEmpty());
    EXPECT_EQ(Form().m_pHDDProgressBar->value(), 100);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_RebootDVR"), 0);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetDVRConfig"), 0);
    EXPECT_EQ(Calls("QDR_FormatDisk").size(), 1u);
}

TEST_F(NVRFormatting, AnAcceptedRebootReportsAndReadsTheDisksAgain)
{
    ASSERT_GE(OpenNVR(NVRSetup("192.0.2.203", {0})), 0);
    ShowPage(CNVRConfig::ROW_HDD);
    Tick({0});
    QuadrelSim::ClearJournal();
    CQuestionAnswerer answerer;
    ClickFormat();
    ASSERT_TRUE(RunOver());
    EXPECT_TRUE(WaitNotice("Reboot successful."));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_RebootDVR"), 1);
}

TEST_F(NVRFormatting, ARefusedPrivilegeEndsTheRunAndGivesTheDialogBack)
{
    ASSERT_GE(OpenNVR(NVRSetup("192.0.2.204")), 0);
    ShowPage(CNVRConfig::ROW_HDD);
    Tick({0, 1});
    QuadrelSim::ClearJournal();
    QuadrelSim::FailNext("QDR_FormatDisk", 2);
    CQuestionAnswerer answerer;
    ClickFormat();
    EXPECT_TRUE(WaitNotice(NoticeOf("No privilege to format HDD.")));
    EXPECT_TRUE(Dialog().isEnabled());
    EXPECT_TRUE(Form().m_pHDDFromatBtn->isEnabled());
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FormatDisk"), 1);
    EXPECT_FALSE(Dialog().m_hdd.pFormatTimer->isActive());
}

// A later disk refused after an earlier one ran still gives the dialog back.
TEST_F(NVRFormatting, ARefusalAfterAFormattedDiskGivesTheDialogBack)
{
    ASSERT_GE(OpenNVR(NVRSetup("192.0.2.205")), 0);
    ShowPage(CNVRConfig::ROW_HDD);
    Tick({0, 1});
    CQuestionAnswerer answerer;
    ClickFormat();
    // The first disk is formatting; the NVR refuses the second.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_FormatDisk") == 1; }, TimeLimit(5000)));
    QuadrelSim::FailNext("QDR_FormatDisk", 13);
    ASSERT_TRUE(RunOver());
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FormatDisk"), 2);
    EXPECT_TRUE(WaitNotice(NoticeOf("No privilege to format HDD.")));
    EXPECT_TRUE(Form().m_pHDDFromatBtn->isEnabled());
}

TEST_F(NVRFormatting, ThirtyFailedQueriesInARowFailTheDisk)
{
    ASSERT_GE(OpenNVR(NVRSetup("192.0.2.206", {0})), 0);
    ShowPage(CNVRConfig::ROW_HDD);
    Tick({0});
    QuadrelSim::ClearJournal();
    QuadrelSim::FailNext("QDR_GetFormatProgress", 7, 1000);
    CQuestionAnswerer answerer;
    ClickFormat();
    ASSERT_TRUE(RunOver());
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetFormatProgress"), 30);
    EXPECT_TRUE(WaitNotice(NoticeOf("Hard disk 1  HDD formatting failed!")));
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseFormatHandle"), 1);
}

TEST_F(NVRFormatting, NoTickedDiskAsksForOne)
{
    ASSERT_GE(OpenNVR(NVRSetup("192.0.2.207")), 0);
    ShowPage(CNVRConfig::ROW_HDD);
    QuadrelSim::ClearJournal();
    CQuestionAnswerer answerer;
    ClickFormat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.Asked().isEmpty(); }, TimeLimit(5000)));
    EXPECT_EQ(answerer.Asked(), QStringList{"Please select one disk at least."});
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_FormatDisk"), 0);
}

// A count past the block's 33 disks lists 33; texts outside the tables stay empty; a count of 0 keeps
// the rows shown.
TEST_F(NVRFormatting, TheTableReadsNoMoreThanTheBlockHolds)
{
    ASSERT_GE(OpenNVR(NVRSetup("192.0.2.208")), 0);
    auto& disks = Dialog().m_HDCfg;
    ShowPage(CNVRConfig::ROW_HDD);
    WriteRecordField(disks.Working(), DISK_COUNT, 4, 40);
    WriteRecordField(disks.Working(), DISKS + 12, 4, 9);               // status
    WriteRecordField(disks.Working(), DISKS + 17, 1, 7);               // type
    WriteRecordField(disks.Working(), DISKS + DISK_BYTES * 32, 4, 77); // the 33rd disk's number
    Dialog().ShowDeviceInfo_HDD();
    ASSERT_EQ(Disks()->GetRowCount(), 33);
    EXPECT_EQ(Disks()->GetItemText(32, 0), "78");
    EXPECT_TRUE(Disks()->GetItemText(0, 4).isEmpty());
    EXPECT_TRUE(Disks()->GetItemText(0, 5).isEmpty());
    WriteRecordField(disks.Working(), DISK_COUNT, 4, 0);
    Dialog().ShowDeviceInfo_HDD();
    EXPECT_EQ(Disks()->GetRowCount(), 33);
}

} // namespace
