// The Quality page: the streams' resolutions and qualities as the camera has them, Save writing the
// blocks back, and the question before unsaved changes are left.
#include "Pages/Config/CStreamConfig.h"
#include "Pages/Config/ui_CStreamConfigClass.h"
#include "Public/CRankButton.h"
#include "Public/Model/CModelMgr.h"
#include "ui_business/OperationRows.h"
#include "ui_devices/DevicesTestFixture.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/SimControl.h>

#include <QTest>

#include <cstring>

namespace
{

// The blocks are peeked and poked under this read command, while Save sends 1041, the number
// CompressWrites() looks for.
constexpr uint32_t COMPRESS = 1040;

class QualityPageTest : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        // The tests rebuild this singleton from their own cameras, so it is released before the
        // base fixture takes its world down, and the next test starts without it.
        Vexmira::CSingleton<CModelMgr>::GetInstance()->Release();
        CLiveWorldFixture::TearDown();
    }

    // Reads the simulator's own copy, past the page and the SDK, so it shows what the camera
    // really holds.
    std::vector<uint8_t> Block(int iChannel) const
    {
        std::vector<uint8_t> vecBytes;
        EXPECT_TRUE(QuadrelSim::PeekConfig(m_iWorldId, COMPRESS, iChannel, &vecBytes));
        return vecBytes;
    }
    void SetQuality(int iChannel, uint8_t nQuality) const
    {
        std::vector<uint8_t> vecBytes = Block(iChannel);
        // The stream's fields start after the first 4 bytes: quality is at 4 + 3, and the
        // resolution that a test compares is at 4 + 1.
        vecBytes[4 + 3] = nQuality;
        ASSERT_TRUE(QuadrelSim::PokeConfig(m_iWorldId, COMPRESS, iChannel, vecBytes));
    }
    static int CompressWrites()
    {
        int iCount = 0;
        // Each matching journal entry adds 1, as the condition is a bool. The count covers
        // everything since the last ClearJournal().
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            iCount += entry.function == "QDR_SetDVRConfig" &&
                      entry.arguments.find("command=1041") != std::string::npos;
        return iCount;
    }

    int m_iWorldId = -1;
};

TEST_F(QualityPageTest, AnUntouchedRankIsWrittenAsItsOwnQualityAndLeavesNothingUnsaved)
{
    const auto cameras = Cameras("192.0.2.85", 2, &m_iWorldId);
    // The quality is set before the model is rebuilt and the page opened, so that the page loads 0
    // and not the camera's default.
    SetQuality(1, 0);
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    CStreamConfig page;
    page.OnPageOpen();
    Ui::CStreamConfigClass& ui = *page.Form();
    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    EXPECT_EQ(ui.m_pRankBtnMain->GetRank(), 3u) << "quality 0 is High";
    EXPECT_GT(ui.m_pcomboBox_Mainstream->count(), 0);
    EXPECT_EQ(ui.m_pcomboBox_Mainstream->currentData().toInt(), Block(1)[4 + 1]);

    // A visit asks nothing and writes nothing.
    QuadrelSim::ClearJournal();
    {
        CQuestionAnswerer answerer;
        QTest::mouseClick(ui.btnPicture, Qt::LeftButton);
        EXPECT_TRUE(answerer.Asked().isEmpty());
    }
    EXPECT_EQ(CompressWrites(), 0);

    QTest::mouseClick(ui.btnQuality, Qt::LeftButton);
    // Save writes even though nothing was changed. Quality 0 is shown as rank 3, and rank 3 is
    // written as 1, so the block does change.
    QTest::mouseClick(ui.m_pbtnQalitySave, Qt::LeftButton);
    EXPECT_EQ(CompressWrites(), 1);
    EXPECT_EQ(Block(1)[4 + 3], 1) << "High is written as quality 1";
    EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice(), "Save successful.");
    int iRows = 0;
    for (const OperationRow& row : ReadOperationRows())
        iRows += row.iType == 600 && row.strContent == "Quality configuration";
    EXPECT_EQ(iRows, 1);
    {
        CQuestionAnswerer answerer;
        // The stored quality is now 1 where 0 was loaded. If the page still compared with the
        // loaded value, switching cameras would ask a question here.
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
    // Picks 3 if the rank is 1 and otherwise 1, so the change is real whatever the camera started
    // with.
    ui.m_pRankBtnMain->SetRank(rank == 1 ? 3 : 1);
    QuadrelSim::ClearJournal();
    {
        CQuestionAnswerer answerer(0); // Cancel
        // Cancel doesn't stop the switch: the selection still succeeds and moves to the second
        // camera, and the edit is dropped without a write.
        ASSERT_TRUE(page.SelectStream(cameras[1]));
        EXPECT_EQ(answerer.Asked(), QStringList{"Quality settings modified, do you want to save now?"});
    }
    EXPECT_EQ(CompressWrites(), 0);
    EXPECT_EQ(Block(1), vecBefore);
    EXPECT_EQ(page.SelectedStream(), cameras[1]);
    EXPECT_EQ(page.ChannelNo(), 2);

    // Answered OK the change is saved before the next camera loads.
    ui.m_pRankBtnMain->SetRank(ui.m_pRankBtnMain->GetRank() == 1 ? 3 : 1);
    // Taken before the switch, because afterwards the button shows the rank of the camera that was
    // loaded next.
    const uint8_t nWanted =
        static_cast<uint8_t>(CStreamConfig::RankToQuality(static_cast<int>(ui.m_pRankBtnMain->GetRank())));
    {
        CQuestionAnswerer answerer;
        ASSERT_TRUE(page.SelectStream(cameras[0]));
        EXPECT_EQ(answerer.Asked().size(), 1);
    }
    // The edit was made on the second camera, so channel 2 has to hold it although the page has
    // already moved to the first.
    EXPECT_EQ(Block(2)[4 + 3], nWanted);
}

} // namespace
