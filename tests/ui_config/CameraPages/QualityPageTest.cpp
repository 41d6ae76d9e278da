// The Quality page: the streams' resolutions and qualities as the camera has them, Save writing the
// blocks back, and the question before unsaved changes are left.
#include "Pages/Config/CameraPages/AdvancedResolutionCfg.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/StreamCfgCopy.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Public/CRankButton.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/OperationRows.h"
#include "ui_devices/DevicesTestFixture.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/SimControl.h>

#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace
{

// The command the block is read and poked under. The page's writes appear in the journal under
// 1041 instead, which is what CompressWrites looks for.
constexpr uint32_t COMPRESS = 1040;

class QualityPageTest : public CLiveWorldFixture
{
protected:
    // The model manager is a singleton and outlives the test, so it lets go of its contents before
    // the base class takes the world down.
    void TearDown() override
    {
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    // Reads the block straight from the simulated device, past the page and the model, so a test
    // sees what was really written and not what the page believes.
    std::vector<uint8_t> Block(int iChannel) const
    {
        std::vector<uint8_t> vecBytes;
        EXPECT_TRUE(QuadrelSim::PeekConfig(m_iWorldId, COMPRESS, iChannel, &vecBytes));
        return vecBytes;
    }
    void SetQuality(int iChannel, uint8_t nQuality) const
    {
        std::vector<uint8_t> vecBytes = Block(iChannel);
        // The main stream's record starts at byte 4, the event stream's at 60 and the sub stream's
        // at 88. Within a record, byte 1 is the resolution, byte 3 the quality and bytes 4 to 7
        // the bitrate. Only the quality changes here; the rest goes back as read.
        vecBytes[4 + 3] = nQuality;
        ASSERT_TRUE(QuadrelSim::PokeConfig(m_iWorldId, COMPRESS, iChannel, vecBytes));
    }
    // Counts since the last ClearJournal(), so a test clears the journal just before the step it
    // wants to measure.
    static int CompressWrites()
    {
        int iCount = 0;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            iCount += entry.function == "QDR_SetDVRConfig" &&
                      entry.arguments.find("command=1041") != std::string::npos;
        return iCount;
    }

    // Filled in by Cameras(), which therefore has to run before Block or SetQuality is used.
    int m_iWorldId = -1;
};

TEST_F(QualityPageTest, AnUntouchedRankIsWrittenAsItsOwnQualityAndLeavesNothingUnsaved)
{
    const auto cameras = Cameras("192.0.2.85", 2, &m_iWorldId);
    // Poked before the model is rebuilt and the page opened, so that the page loads the 0.
    SetQuality(1, 0);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.OnPageOpen();
    Ui::CStreamConfigClass& ui = *page.Form();
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    // Two quality values lead to rank 3: 0 is shown as High, but High is written as 1. Saving an
    // untouched page therefore still changes the byte, and the rest of the test checks that this
    // counts as no edit.
    EXPECT_EQ(ui.m_pRankBtnMain->GetRank(), 3u) << "quality 0 is High";
    EXPECT_GT(ui.m_pcomboBox_Mainstream->count(), 0);
    EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentData().toInt(), Block(1)[4 + 1]);

    // A visit asks nothing and writes nothing.
    QuadrelSim::ClearJournal();
    {
        // Collects the questions asked while it is in scope. Leaving the Quality tab is one of the
        // moments at which the page could ask.
        CQuestionAnswerer answerer;
        QTest::mouseClick(ui.btnPicture, Qt::LeftButton);
        EXPECT_TRUE(answerer.Asked().isEmpty());
    }
    EXPECT_EQ(CompressWrites(), 0);

    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    QTest::mouseClick(ui.m_pbtnQalitySave, Qt::LeftButton);
    EXPECT_EQ(CompressWrites(), 1);
    EXPECT_EQ(Block(1)[4 + 3], 1) << "High is written as quality 1";
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), "Save successful.");
    int iRows = 0;
    for (const OperationRow& row : ReadOperationRows())
        iRows += row.iType == 600 && row.strContent == "Quality configuration";
    EXPECT_EQ(iRows, 1);
    {
        // The device now holds 1 where the page had loaded 0. If the page still compared against
        // the loaded value, changing cameras would bring up the question.
        CQuestionAnswerer answerer;
        ASSERT_TRUE(page.SelectStream(cameras[1]));
        EXPECT_TRUE(answerer.Asked().isEmpty()) << "nothing is left unsaved after the save";
    }
}

TEST_F(QualityPageTest, UnsavedChangesAreAskedAboutBeforeAnotherCameraLoads)
{
    const auto cameras = Cameras("192.0.2.86", 2, &m_iWorldId);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    const std::vector<uint8_t> vecBefore = Block(1);
    CStreamConfig page;
    page.OnPageOpen();
    Ui::CStreamConfigClass& ui = *page.Form();
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    const uint rank = ui.m_pRankBtnMain->GetRank();
    // Picks a rank that surely differs: 1 becomes 3, anything else becomes 1.
    ui.m_pRankBtnMain->SetRank(rank == 1 ? 3 : 1);
    QuadrelSim::ClearJournal();
    {
        CQuestionAnswerer answerer(0); // Cancel
        // Cancel drops the change but does not hold the operator back: the page goes on to the
        // second camera, and the first one's block stays byte for byte the same.
        ASSERT_TRUE(page.SelectStream(cameras[1]));
        EXPECT_EQ(answerer.Asked(), QStringList{"Quality settings modified, do you want to save now?"});
    }
    EXPECT_EQ(CompressWrites(), 0);
    EXPECT_EQ(Block(1), vecBefore);
    EXPECT_EQ(page.SelectedStream(), cameras[1]);
    EXPECT_EQ(page.ChannelNo(), 2);

    // Answered OK the change is saved before the next camera loads.
    ui.m_pRankBtnMain->SetRank(ui.m_pRankBtnMain->GetRank() == 1 ? 3 : 1);
    // Taken before the camera changes, because loading the next one sets the rank anew.
    const uint8_t nWanted =
        static_cast<uint8_t>(CStreamConfig::RankToQuality(static_cast<int>(ui.m_pRankBtnMain->GetRank())));
    {
        CQuestionAnswerer answerer;
        ASSERT_TRUE(page.SelectStream(cameras[0]));
        EXPECT_EQ(answerer.Asked().size(), 1);
    }
    // The change belongs to the camera being left, so it must arrive in channel 2 and not in
    // channel 1, which is selected by now.
    EXPECT_EQ(Block(2)[4 + 3], nWanted);
}

TEST_F(QualityPageTest, AnEventResolutionTheListLacksTakesTheFirstItemInBothCopies)
{
    const auto cameras = Cameras("192.0.2.87", 2, &m_iWorldId);
    std::vector<uint8_t> vecBlock = Block(1);
    // Byte 61 is the event stream's resolution code.
    vecBlock[60 + 1] = 99; // no list offers code 99
    ASSERT_TRUE(QuadrelSim::PokeConfig(m_iWorldId, COMPRESS, 1, vecBlock));
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.OnPageOpen();
    Ui::CStreamConfigClass& ui = *page.Form();
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    // Needed before the index check: an empty list would have the index -1, and the test would say
    // nothing about the fallback.
    ASSERT_GT(ui.m_pcomboBox_Eventstream->count(), 0);
    EXPECT_EQ(ui.m_pcomboBox_Eventstream->currentIndex(), 0);
    CQuestionAnswerer answerer;
    QuadrelSim::ClearJournal();
    // Were the replaced resolution set in only one of the page's two copies, they would differ
    // here and the page would ask to save a change nobody made.
    ASSERT_TRUE(page.SelectStream(cameras[1]));
    EXPECT_TRUE(answerer.Asked().isEmpty()) << "taking the first item is no change of the operator's";
    EXPECT_EQ(CompressWrites(), 0);
}

TEST_F(QualityPageTest, CopyTargetsAreWrittenAfterTheCameraAndAFailingOneIsNamed)
{
    const auto cameras = Cameras("192.0.2.88", 3, &m_iWorldId);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.OnPageOpen();
    Ui::CStreamConfigClass& ui = *page.Form();
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    QStringList lstOffered;
    // Set up before the click, since the dialog is answered while that click is still being
    // handled. It ticks every row, so the targets are all the cameras offered.
    WhenModal<StreamCfgCopy>(
        [&lstOffered](StreamCfgCopy* pDialog)
        {
            for (int i = 0; i < pDialog->Table()->GetRowCount(); ++i)
            {
                lstOffered << pDialog->Table()->GetItemText(i, 0);
                pDialog->Table()->SetItemCheckState(i, 0, true);
            }
            pDialog->accept();
        });
    QTest::mouseClick(ui.m_pbtnQalityCopy, Qt::LeftButton);
    ASSERT_EQ(lstOffered.size(), 2) << "the group's other cameras";
    // The rank changes after the targets were chosen, yet they must get the new value: the dialog
    // only notes the targets, and Save does the writing.
    ui.m_pRankBtnMain->SetRank(ui.m_pRankBtnMain->GetRank() == 1 ? 3 : 1);
    const uint8_t nWanted =
        static_cast<uint8_t>(CStreamConfig::RankToQuality(static_cast<int>(ui.m_pRankBtnMain->GetRank())));
    // The camera's write and the first target's pass; the second target refuses.
    QuadrelSim::Fault fault;
    fault.function = "QDR_SetDVRConfig";
    fault.command = 1041;
    fault.error = 23;
    fault.skip = 2;
    QuadrelSim::InjectFault(fault);
    QStringList lstAsked;
    {
        CQuestionAnswerer answerer;
        QTest::mouseClick(ui.m_pbtnQalitySave, Qt::LeftButton);
        // The failure is reported some time after the click, so the test waits for the question
        // with the answerer still in scope to take it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.Asked().isEmpty(); }, TimeLimit(5000)));
        lstAsked = answerer.Asked();
    }
    ASSERT_EQ(lstAsked.size(), 1);
    EXPECT_TRUE(lstAsked[0].startsWith("Save failed! Failed Camera:")) << lstAsked[0].toStdString();
    // The message must name only the target that refused. The faults are counted per write, so
    // this also shows that the targets are written in the order offered.
    EXPECT_TRUE(lstAsked[0].contains(lstOffered[1])) << lstAsked[0].toStdString();
    EXPECT_FALSE(lstAsked[0].contains(lstOffered[0])) << lstAsked[0].toStdString();
    EXPECT_EQ(Block(1)[4 + 3], nWanted);
    EXPECT_EQ(Block(2)[4 + 3], nWanted);
    EXPECT_NE(Block(3)[4 + 3], nWanted);
    int iRows = 0;
    for (const OperationRow& row : ReadOperationRows())
        iRows += row.iType == 600 && row.strContent == "Quality configuration";
    EXPECT_EQ(iRows, 2) << "the camera and the first target";
    QuadrelSim::ClearFaults();
}

TEST_F(QualityPageTest, TheInterfaceTypeOfType205GoesOutOnItsOwnHandleClosedBeforeTheNext)
{
    const auto cameras = Cameras("192.0.2.90", 1, &m_iWorldId, 205);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    QuadrelSim::ClearJournal();
    {
        // The page lives in this inner block so that its destructor has run before the last handle
        // is waited for below.
        CStreamConfig page;
        page.OnPageOpen();
        Ui::CStreamConfigClass& ui = *page.Form();
        QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
        ASSERT_FALSE(ui.m_pcomboBox_InterfaceType->isHidden());
        ASSERT_FALSE(ui.m_labelCameraInfo->isHidden());
        // Looks the item up by its code, so the test does not depend on the order of the list.
        ui.m_pcomboBox_InterfaceType->setCurrentIndex(ui.m_pcomboBox_InterfaceType->findData(2));
        QTest::mouseClick(ui.m_pbtnQalitySave, Qt::LeftButton);
        // The write starts on a worker.
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_SetAccessCameraInfo") == 1; },
                                    TimeLimit(5000)));
        // The clock moves only after the call has been counted. Advanced earlier, it could run
        // ahead of a write the worker has not yet begun.
        QuadrelSim::AdvanceClock(1500);
        ASSERT_TRUE(QTest::qWaitFor(
            []
            { return CBusinessInterfaceMgr::Instance()->LastNotice() == "Set access camera info succeed."; },
            TimeLimit(5000)));
        std::vector<uint8_t> vecAccess;
        // The interface type lives in a block of its own, under command 6201, and not in the
        // compression block; byte 36 holds it.
        ASSERT_TRUE(QuadrelSim::PeekConfig(m_iWorldId, 6201, 1, &vecAccess));
        EXPECT_EQ(vecAccess[36], 2) << "HDMI";
        EXPECT_EQ(CompressWrites(), 1) << "the success only reads the page back";
        EXPECT_EQ(ui.m_pcomboBox_InterfaceType->currentData().toInt(), 2);
        // A second save closes the first write's handle before it opens the next.
        QTest::mouseClick(ui.m_pbtnQalitySave, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_SetAccessCameraInfo") == 2; },
                                    TimeLimit(5000)));
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseLongCfgHandle"), 1);
        const std::vector<QuadrelSim::JournalEntry> journal = QuadrelSim::Journal();
        // Finds the first close and then looks for a write from there on. If there was no close,
        // the second search starts at the end and finds nothing, so the check fails in that case
        // too.
        const auto close =
            std::find_if(journal.begin(), journal.end(),
                         [](const auto& entry) { return entry.function == "QDR_CloseLongCfgHandle"; });
        const auto second =
            std::find_if(close, journal.end(),
                         [](const auto& entry) { return entry.function == "QDR_SetAccessCameraInfo"; });
        EXPECT_NE(second, journal.end()) << "closed before the next write opened";
    }
    // One close came before the second write and one comes from the page's end, 2 in all. It is
    // waited for because it need not have happened when the destructor returns.
    EXPECT_TRUE(QTest::qWaitFor([] { return QuadrelSim::CountCalls("QDR_CloseLongCfgHandle") == 2; },
                                TimeLimit(5000)))
        << "the page closes the last one";
}

TEST_F(QualityPageTest, WithoutACompressionCapabilityTheDevicesFixedListsAndEventBitrateServe)
{
    const auto cameras = Cameras("192.0.2.91", 1, &m_iWorldId, 205);
    std::vector<uint8_t> vecBlock = Block(1);
    // Clears bytes 64 to 67, the event record's bitrate, so that the page has to take the figure
    // from elsewhere.
    std::memset(vecBlock.data() + 60 + 4, 0, 4); // the event stream names no bitrate of its own
    ASSERT_TRUE(QuadrelSim::PokeConfig(m_iWorldId, COMPRESS, 1, vecBlock));
    QuadrelSim::Fault fault; // the compression capability document is not answered
    fault.function = "QDR_GetDeviceAbility";
    fault.command = 8;
    fault.error = 23;
    // Large enough that repeated queries fail as well. The fault must be in place before the
    // rebuild and the page opening, and is cleared once the page has loaded.
    fault.count = 100;
    QuadrelSim::InjectFault(fault);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.OnPageOpen();
    Ui::CStreamConfigClass& ui = *page.Form();
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    QuadrelSim::ClearFaults();
    // Texts and codes are compared in list order, as the code behind an item is what gets saved.
    // The sub stream has its own shorter list, while main and event share one.
    const struct
    {
        QComboBox* pCombo;
        QStringList lstTexts;
        QList<int> lstCodes;
    } CASES[] = {
        {ui.m_pcomboBox_Mainstream,
         {"HD720p(1280*720)", "HD1080p(1920*1080)", "4CIF(704*576)", "VGA(640*480)"},
         {19, 27, 2, 16}},
        {ui.m_pcomboBox_Substream, {"CIF(352*288)", "QCIF(176*144)"}, {1, 3}},
        {ui.m_pcomboBox_Eventstream,
         {"HD720p(1280*720)", "HD1080p(1920*1080)", "4CIF(704*576)", "VGA(640*480)"},
         {19, 27, 2, 16}},
    };
    for (const auto& row : CASES)
    {
        QStringList lstTexts;
        QList<int> lstCodes;
        for (int i = 0; i < row.pCombo->count(); ++i)
        {
            lstTexts << row.pCombo->itemText(i);
            lstCodes << row.pCombo->itemData(i).toInt();
        }
        EXPECT_EQ(lstTexts, row.lstTexts) << row.pCombo->objectName().toStdString();
        EXPECT_EQ(lstCodes, row.lstCodes) << row.pCombo->objectName().toStdString();
    }
    // 2048 kbit/s is 256 KB a second; over the 86400 seconds of a day that is 21600 MB, and
    // divided by 1024 it gives 21.1.
    EXPECT_EQ(ui.m_label_Eventstream->text(), "21.1G") << "the device's event bitrate, 2048 kbit/s";
}

TEST_F(QualityPageTest, TheAdvancedEncodingDialogChangesOnlyWhatItIsToldAndOkUntouchedWritesNothing)
{
    const auto cameras = Cameras("192.0.2.92", 2, &m_iWorldId);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.OnPageOpen();
    Ui::CStreamConfigClass& ui = *page.Form();
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    const std::vector<uint8_t> vecBefore = Block(1);
    ASSERT_FALSE(ui.m_pBtnAdvMainStreamCfg->isHidden());
    // Pressing OK hands the values back even though nothing was edited, so this shows that they
    // come back the same and the page sees no difference.
    WhenModal<AdvancedResolutionCfg>([](AdvancedResolutionCfg* pDialog) { pDialog->OkButton()->click(); });
    QTest::mouseClick(ui.m_pBtnAdvMainStreamCfg, Qt::LeftButton);
    QuadrelSim::ClearJournal();
    {
        CQuestionAnswerer answerer;
        ASSERT_TRUE(page.SelectStream(cameras[1]));
        EXPECT_TRUE(answerer.Asked().isEmpty()) << "an untouched dialog changes nothing";
    }
    EXPECT_EQ(CompressWrites(), 0);
    EXPECT_EQ(Block(1), vecBefore);

    // A new sub stream bitrate is saved; the other records stay as they were.
    ASSERT_TRUE(page.SelectStream(cameras[0]));
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    WhenModal<AdvancedResolutionCfg>(
        [](AdvancedResolutionCfg* pDialog)
        {
            // Chosen by code: 7 is the item's data and the very number expected in the block
            // later.
            pDialog->BitrateBox()->setCurrentIndex(pDialog->BitrateBox()->findData(7));
            pDialog->OkButton()->click();
        });
    QTest::mouseClick(ui.m_pBtnAdvSubStreamCfg, Qt::LeftButton);
    // Cancel keeps the block as it was.
    WhenModal<AdvancedResolutionCfg>(
        [](AdvancedResolutionCfg* pDialog)
        {
            // Another bitrate is picked first, so that Cancel has something to throw away; code 2
            // must not reach the main record.
            pDialog->BitrateBox()->setCurrentIndex(pDialog->BitrateBox()->findData(2));
            pDialog->CancelButton()->click();
        });
    QTest::mouseClick(ui.m_pBtnAdvMainStreamCfg, Qt::LeftButton);
    QTest::mouseClick(ui.m_pbtnQalitySave, Qt::LeftButton);
    const std::vector<uint8_t> vecAfter = Block(1);
    uint32_t nSubRate = 0;
    // The value is copied out of the byte vector with memcpy, which needs no alignment. 88 + 4 is
    // the sub stream's bitrate.
    std::memcpy(&nSubRate, vecAfter.data() + 88 + 4, 4);
    EXPECT_EQ(nSubRate, 7u);
    // Compares bytes 8 to 11, the main record's bitrate, with those read before any dialog was
    // opened. Had the cancelled choice slipped through, it would show here.
    EXPECT_TRUE(std::equal(vecAfter.begin() + 4 + 4, vecAfter.begin() + 4 + 8, vecBefore.begin() + 4 + 4))
        << "the main bitrate is untouched";
}

} // namespace
