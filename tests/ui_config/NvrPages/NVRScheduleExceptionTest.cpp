// The Schedule and Exception pages of the NVR configuration dialog: the record schedule between its
// record and the editor's week (23:59:59 and 24:00, record types, all-day days shown without touching
// the record, eight segments a day), the copy dialog and "Copy to", what Save sends, and the exception
// methods of the two types.
#include "NVRPagesFixture.h"

#include "Pages/Config/NvrPages/NVRRecordSchedule.h"
#include "Pages/Config/NvrPages/NVRScheCopy.h"
#include "Public/CWarningDlg.h"
#include "Public/RecordFields.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

#include <array>
#include <cstring>
#include <memory>

namespace
{

using Record = QDR_RECORD_CFG;

// A segment's bytes: start hour and minute, stop hour and minute, record type.
uint8_t* SegmentOf(Record& record, int iDay, int iSegment)
{
    return reinterpret_cast<uint8_t*>(&record.segments[iDay][iSegment]);
}

void SetAllDay(Record& record, int iDay, int iType)
{
    record.allDay[iDay].allDay = 1;
    record.allDay[iDay].recordType = static_cast<uint8_t>(iType);
}

std::vector<uint8_t> Bytes(const Record& record)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    return {p, p + sizeof(Record)};
}

bool Same(const Record& a, const Record& b)
{
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// ---- the record and the editor's week ---------------------------------------------------------------

TEST(NVRRecordScheduleTest, TheDayEndAndTheRecordTypesCrossBothWays)
{
    Record record{};
    const uint8_t aSegments[][5] = {{0, 0, 24, 0, 0}, {8, 30, 23, 59, 3}, {1, 0, 2, 0, 5}};
    for (int d = 0; d < 3; ++d)
        std::copy_n(aSegments[d], 5, SegmentOf(record, d, 0));
    const ScheduleWeek week = NVRRecordSchedule::WeekOf(record);
    ASSERT_EQ(week.value(0).size(), 8u);
    EXPECT_EQ(week.value(0)[0], ScheduleTimeSegment(QTime(0, 0), QTime(23, 59, 59), 1));
    EXPECT_EQ(week.value(1)[0], ScheduleTimeSegment(QTime(8, 30), QTime(23, 59), 2));
    EXPECT_EQ(week.value(2)[0], ScheduleTimeSegment(QTime(1, 0), QTime(2, 0), 3));

    Record back{};
    EXPECT_TRUE(NVRRecordSchedule::PutWeek(back, week));
    EXPECT_TRUE(Same(back, record));
    // A motion item is stored as a command and comes back as one.
    ScheduleWeek motion;
    motion[4] = {ScheduleTimeSegment(QTime(6, 0), QTime(7, 0), 4)};
    ASSERT_TRUE(NVRRecordSchedule::PutWeek(back, motion));
    EXPECT_EQ(SegmentOf(back, 4, 0)[4], 5);
    EXPECT_EQ(NVRRecordSchedule::WeekOf(back).value(4)[0].GetType(), 3);
    EXPECT_EQ(SegmentOf(back, 0, 0)[2], 0); // the other days were cleared
}

TEST(NVRRecordScheduleTest, AnAllDayDayIsShownWholeAndTheRecordStaysAsItWas)
{
    Record record{};
    SetAllDay(record, 0, 5);
    const uint8_t aKept[] = {9, 0, 10, 0, 0};
    std::copy_n(aKept, 5, SegmentOf(record, 0, 0));
    std::copy_n(aKept, 5, SegmentOf(record, 1, 0));
    const Record before = record;
    const ScheduleWeek week = NVRRecordSchedule::WeekOf(record);
    EXPECT_TRUE(Same(record, before));
    EXPECT_EQ(week.value(0)[0], ScheduleTimeSegment(QTime(0, 0), QTime(23, 59, 59), 3));
    EXPECT_EQ(week.value(0)[1], ScheduleTimeSegment(QTime(0, 0), QTime(0, 0), 1));
    EXPECT_EQ(week.value(1)[0], ScheduleTimeSegment(QTime(9, 0), QTime(10, 0), 1));
    // An accepted week clears the all-day flag.
    Record edited = record;
    ASSERT_TRUE(NVRRecordSchedule::PutWeek(edited, week));
    EXPECT_EQ(edited.allDay[0].allDay, 0);
    EXPECT_EQ(SegmentOf(edited, 0, 0)[2], 24);
}

TEST(NVRRecordScheduleTest, ADayKeepsItsFirstEightItems)
{
    ScheduleWeek week;
    for (int i = 0; i < 10; ++i)
        week[2].push_back(ScheduleTimeSegment(QTime(i, 0), QTime(i, 30), 1));
    Record record{};
    record.reserved[sizeof(record.reserved) - 1] = 0x5A;
    EXPECT_FALSE(NVRRecordSchedule::PutWeek(record, week));
    EXPECT_EQ(SegmentOf(record, 2, 7)[0], 7);
    EXPECT_EQ(SegmentOf(record, 3, 0)[0], 0); // nothing ran into the next day
    EXPECT_EQ(record.reserved[sizeof(record.reserved) - 1], 0x5A);
}

// IP channels by their slots from the first IP channel: a slot without a camera leaves a gap, and no
// channel past the 64 records is listed.
TEST(NVRRecordScheduleTest, TheChannelListFollowsTheSlotsUpToTheSixtyFourthChannel)
{
    auto pBlock = std::make_unique<QDR_IPPARA_CFG>();
    QDR_IPPARA_CFG& block = *pBlock;
    block.ipChannels = 64;
    block.firstIpChannel = 33;
    for (int p = 0; p < 64; ++p)
        block.streams[p].ipDevice = p == 1 ? 0 : 1;
    const auto entries = NVRRecordSchedule::ChannelEntries(2, block);
    ASSERT_EQ(entries.size(), 2u + 31u);
    EXPECT_FALSE(entries[1].bIP);
    EXPECT_EQ(entries[1].iData, 1);
    EXPECT_EQ(entries[2].iNumber, 1);
    EXPECT_EQ(entries[2].iData, 32);
    EXPECT_EQ(entries[3].iNumber, 3);
    EXPECT_EQ(entries.back().iData, 63);
    // A first channel of 0 is taken as 1.
    block.firstIpChannel = 0;
    EXPECT_EQ(NVRRecordSchedule::ChannelEntries(0, block).front().iData, 0);
}

// ---- the copy dialog ---------------------------------------------------------------------------------

class NVRScheCopyTest : public CNVRPagesFixture
{
};

TEST_F(NVRScheCopyTest, TheAllHeaderTicksEveryRowAndFollowsThem)
{
    NVRScheCopy dialog;
    EXPECT_EQ(dialog.size(), QSize(402, 412));
    CTableView* pTable = dialog.Table();
    for (int i = 0; i < 3; ++i)
        dialog.AppendChannel(QStringLiteral("IP Camera0%1").arg(i + 1), 32 + i);
    EXPECT_EQ(pTable->model()->headerData(0, Qt::Horizontal).toString(), "All");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* pHeader = static_cast<CHeaderView*>(pTable->header());
    const QPoint box = pHeader->CheckBoxRect().center();
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(dialog.CheckedData(), (QList<int>{32, 33, 34}));
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    EXPECT_TRUE(dialog.CheckedData().isEmpty());
    pTable->SetItemCheckState(2, 0, true);
    EXPECT_EQ(pTable->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(),
              Qt::PartiallyChecked);
    for (int i = 0; i < 2; ++i)
        pTable->SetItemCheckState(i, 0, true);
    EXPECT_EQ(pTable->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Checked);
}

// ---- the pages in the dialog, saved to the world's NVR -----------------------------------------------

class ConfigPageRoundTrip : public CNVRPagesFixture
{
protected:
    std::vector<uint8_t> Stored(int id, uint32_t nCommand, int32_t iChannel)
    {
        std::vector<uint8_t> vecBytes;
        QuadrelSim::PeekConfig(id, nCommand, iChannel, &vecBytes);
        return vecBytes;
    }

    void Save()
    {
        CQuestionAnswerer answerer;
        Dialog().ClickSaveBtn();
    }

    std::vector<std::string> Sets()
    {
        std::vector<std::string> vecSets;
        for (const std::string& strCall : Calls("QDR_SetDVRConfig"))
        {
            const size_t nCommand = strCall.find("command=");
            const size_t nChannel = strCall.find("channel=");
            vecSets.push_back(strCall.substr(nCommand + 8, strCall.find(',', nCommand) - nCommand - 8) + "/" +
                              strCall.substr(nChannel + 8, strCall.find(',', nChannel) - nChannel - 8));
        }
        return vecSets;
    }

    // Ticks the rows of these texts in the copy dialog and presses OK, once it is up.
    static void AnswerCopy(const QStringList& lstTicked, bool bOk = true)
    {
        QTimer::singleShot(
            20,
            [lstTicked, bOk]
            {
                auto* pCopy = qobject_cast<NVRScheCopy*>(QApplication::activeModalWidget());
                if (pCopy == nullptr)
                    return;
                CTableView* pTable = pCopy->Table();
                for (int i = 0; i < pTable->GetRowCount(); ++i)
                    pTable->SetItemCheckState(i, 0, lstTicked.contains(pTable->GetItemText(i, 0)));
                (bOk ? static_cast<QAbstractButton*>(pCopy->OkButton()) : pCopy->CancelButton())->click();
            });
    }
};

TEST_F(ConfigPageRoundTrip, NVRScheduleVisitSendsNothingAndCopyToSendsTheSegmentsOnly)
{
    const int id = OpenNVR(NVRSetup("192.0.2.231"));
    ASSERT_GE(id, 0);
    // The first IP channel records all day on Monday and timed on Tuesday; the third keeps its own
    // all-day Sunday.
    Record first{};
    first.size = sizeof(Record);
    first.recordOn = 1;
    SetAllDay(first, 0, 0);
    const uint8_t aTimed[] = {8, 0, 24, 0, 3};
    std::copy_n(aTimed, 5, SegmentOf(first, 1, 0));
    Record third{};
    third.size = sizeof(Record);
    SetAllDay(third, 6, 5);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1005, 33, Bytes(first)));
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1005, 35, Bytes(third)));
    ShowPage(CNVRConfig::ROW_SCHEDULE);
    QComboBox* pChannels = Form().m_pComboBoxChannel;
    ASSERT_GE(pChannels->count(), 3);
    EXPECT_EQ(pChannels->itemText(0), "IP Camera01");
    EXPECT_EQ(Dialog().m_iScheduleChannel, 33);
    EXPECT_FALSE(Form().m_pComboBoxSchedule->currentText().isEmpty());
    // Showing the all-day day changed nothing: no close question, and Save sends nothing.
    EXPECT_FALSE(Dialog().m_RecordCfg[32].Differs());
    QuadrelSim::ClearJournal();
    Save();
    EXPECT_TRUE(Sets().empty());

    // "Copy to" lists the other channels; cancelling copies nothing.
    AnswerCopy({"IP Camera03"}, false);
    Dialog().ClickedCopytoBtn();
    EXPECT_FALSE(Dialog().m_RecordCfg[34].Differs());
    AnswerCopy({"IP Camera03"});
    Dialog().ClickedCopytoBtn();
    EXPECT_TRUE(Dialog().m_RecordCfg[34].Differs());
    QuadrelSim::ClearJournal();
    Save();
    EXPECT_EQ(Sets(), std::vector<std::string>{"1005/35"});
    EXPECT_EQ(Dialog().SaveResult(CNVRConfig::SAVE_SCHEDULE), 0);
    const std::vector<uint8_t> vecStored = Stored(id, 1004, 35);
    ASSERT_EQ(vecStored.size(), sizeof(Record));
    Record stored{};
    std::memcpy(&stored, vecStored.data(), sizeof(Record));
    // Monday went as the whole day it shows, Tuesday as its segment; Sunday's all-day stayed the target's.
    EXPECT_EQ(SegmentOf(stored, 0, 0)[2], 24);
    EXPECT_EQ(SegmentOf(stored, 1, 0)[0], 8);
    EXPECT_EQ(stored.allDay[0].allDay, 0);
    EXPECT_EQ(stored.allDay[6].allDay, 1);
    EXPECT_EQ(stored.recordOn, 1u);
}

// A refused schedule is reported by its save only; the next save reports its own writes.
TEST_F(ConfigPageRoundTrip, NVRScheduleAFailedWriteIsReportedOnce)
{
    const int id = OpenNVR(NVRSetup("192.0.2.232"));
    ASSERT_GE(id, 0);
    ShowPage(CNVRConfig::ROW_SCHEDULE);
    AnswerCopy({"IP Camera02"});
    Dialog().ClickedCopytoBtn();
    Dialog().m_RecordCfg[33].working.segments[0][0].time.startHour = 7;
    QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
    Save();
    EXPECT_EQ(Dialog().SaveResult(CNVRConfig::SAVE_SCHEDULE), -1);
    EXPECT_TRUE(Dialog().m_RecordCfg[33].Differs());
    QuadrelSim::ClearJournal();
    Save();
    EXPECT_EQ(Sets(), std::vector<std::string>{"1005/34"});
    EXPECT_EQ(Dialog().SaveResult(CNVRConfig::SAVE_SCHEDULE), 0);
    EXPECT_EQ(Stored(id, 1004, 34).at(offsetof(QDR_RECORD_CFG, segments)), 7);
}

TEST_F(ConfigPageRoundTrip, NVRExceptionMasksKeepTheDevicesOtherBits)
{
    const int id = OpenNVR(NVRSetup("192.0.2.233"));
    ASSERT_GE(id, 0);
    std::vector<uint8_t> vecBlock = Stored(id, 1034, -1);
    ASSERT_EQ(vecBlock.size(), 3204u);
    const size_t nBroken = 4 + 100 * 2;
    const size_t nIllegal = 4 + 100 * 4;
    WriteRecordField(vecBlock, nBroken, 4, 0x01 | 0x04);
    WriteRecordField(vecBlock, nIllegal, 4, 0);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, 1035, -1, vecBlock));
    ShowPage(CNVRConfig::ROW_EXCEPTION);
    QCheckBox* pAudio = Form().m_pExceptioncheckBox_Audio;
    QCheckBox* pCenter = Form().m_pExceptioncheckBox_Upcenter;
    // "Upload to Center" shows its stored state while it is off for "Network Broken".
    EXPECT_FALSE(pCenter->isEnabled());
    EXPECT_TRUE(pCenter->isChecked());
    EXPECT_FALSE(pAudio->isChecked());
    QuadrelSim::ClearJournal();
    Save();
    EXPECT_TRUE(Sets().empty());

    pAudio->setChecked(true);
    Form().m_pcomboBox_ExceptionType->setCurrentIndex(1);
    EXPECT_TRUE(pCenter->isEnabled());
    EXPECT_FALSE(pAudio->isChecked());
    pCenter->setChecked(true);
    QuadrelSim::ClearJournal();
    Save();
    EXPECT_EQ(Sets(), std::vector<std::string>{"1035/-1"});
    EXPECT_EQ(Dialog().SaveResult(CNVRConfig::SAVE_EXCEPTION), 0);
    const std::vector<uint8_t> vecStored = Stored(id, 1034, -1);
    EXPECT_EQ(ReadU32(vecStored, nBroken), 0x01u | 0x02u | 0x04u);
    EXPECT_EQ(ReadU32(vecStored, nIllegal), 0x04u);
    // Back on "Network Broken" the boxes show what was stored.
    Form().m_pcomboBox_ExceptionType->setCurrentIndex(0);
    EXPECT_TRUE(pAudio->isChecked());
}

} // namespace

namespace
{

// A block that could not be read is never sent: its zeros would wipe the NVR's settings.
TEST_F(ConfigPageRoundTrip, NVRUnreadExceptionAndSchedulePagesSendNothing)
{
    const int id = OpenNVR(NVRSetup("192.0.2.234"));
    ASSERT_GE(id, 0);
    QuadrelSim::FailNext("QDR_GetDVRConfig", 23);
    ShowPage(CNVRConfig::ROW_EXCEPTION);
    EXPECT_TRUE(Dialog().IsPageFailed(CNVRConfig::ROW_EXCEPTION));
    EXPECT_TRUE(WaitNotice(NoticeOf("Read parameters failed.")));
    EXPECT_FALSE(Form().m_pExceptioncheckBox_Audio->isEnabled());
    // The NVR refuses every schedule.
    QuadrelSim::FailNext("QDR_GetDVRConfig", 23, 64);
    ShowPage(CNVRConfig::ROW_SCHEDULE);
    EXPECT_TRUE(Dialog().IsPageFailed(CNVRConfig::ROW_SCHEDULE));
    WriteRecordField(Dialog().m_ExceptionCfg.Working(), 4 + 100 * 2, 4, 0x06);
    Dialog().m_RecordCfg[32].working.segments[0][0].time.startHour = 3;
    QuadrelSim::ClearJournal();
    Save();
    EXPECT_TRUE(Sets().empty());
}

// Without the record-schedule right the schedule editor cannot be opened; "Copy to" stays.
TEST_F(ConfigPageRoundTrip, NVRScheduleEditorNeedsTheScheduleRight)
{
    ASSERT_GE(OpenNVR(NVRSetup("192.0.2.235")), 0);
    SignInOperator();
    ShowPage(CNVRConfig::ROW_SCHEDULE);
    EXPECT_FALSE(Form().m_pComboBoxSchedule->isEnabled());
    EXPECT_TRUE(Form().m_pbtnScheduleCopy->isEnabled());
}

} // namespace
