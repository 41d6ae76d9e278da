// The camera settings page's Schedule, detection, Display, PTZ and Connection rows of the
// ConfigPageRoundTrip test.
#include "CameraRoundTrip.h"
#include "InfoMgr/CStream.h"
#include "Pages/Config/CameraPages/AdvancedRecordCfg.h"
#include "Pages/Config/CameraPages/ui_AdvancedRecordCfgClass.h"
#include "Public/RecordFields.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "support/TimeLimitTestSupport.h"

namespace
{

using namespace CameraRoundTrip;

// Read commands as Peek and Poke take them. The writes listed in vecSets carry the next number:
// 1004 is read and 1005 written, likewise 1002 and 1003, 1042 and 1043.
constexpr uint32_t RECORD_GET = 1004;
constexpr uint32_t PICTURE_GET = 1002;
constexpr uint32_t PTZ_GET = 1042;
// Byte offsets into the raw blocks from here on: the duration in the record block, the others in
// the picture block.
constexpr size_t RECORD_DURATION = 492;
constexpr size_t MOTION_AT = 768;
constexpr size_t TAMPER_AT = 7304;
constexpr size_t PRIVACY_AT = 7640;
// Horizontal position of the camera name; the vertical one follows two bytes later, at 110.
constexpr size_t NAME_X_AT = 108;

// Looks at the simulator's stored block directly, without going through the page.
std::vector<uint8_t> Peek(int id, uint32_t nCommand, int32_t iChannel)
{
    std::vector<uint8_t> vecBytes;
    EXPECT_TRUE(QuadrelSim::PeekConfig(id, nCommand, iChannel, &vecBytes));
    return vecBytes;
}

// Reads the whole block, lets the caller change it and puts it back, so bytes the caller does not
// touch keep their values and the size stays right.
void Poke(int id, uint32_t nCommand, int32_t iChannel,
          const std::function<void(std::vector<uint8_t>&)>& fnChange)
{
    std::vector<uint8_t> vecBytes = Peek(id, nCommand, iChannel);
    fnChange(vecBytes);
    ASSERT_TRUE(QuadrelSim::PokeConfig(id, nCommand, iChannel, vecBytes));
}

// Writes two bytes, so a neighbour field starting at nAt + 2 is left alone.
void PutU16(std::vector<uint8_t>& vecBytes, size_t nAt, uint16_t nValue)
{
    WriteRecordField(vecBytes, nAt, 2, nValue);
}

// Sends mouse events to the button, the way a user would press it, instead of calling its click().
void Click(QAbstractButton* pButton)
{
    QTest::mouseClick(pButton, Qt::LeftButton);
}

// Every copy target of the "Copy to" dialog ticked.
void CopyToAll(QAbstractButton* pCopy)
{
    ::WhenModal<StreamCfgCopy>(
        [](StreamCfgCopy* pDialog)
        {
            // The row count is taken from the dialog, so the same helper serves rows with one
            // target and with two.
            for (int i = 0; i < pDialog->Table()->GetRowCount(); ++i)
                pDialog->Table()->SetItemCheckState(i, 0, true);
            pDialog->accept();
        });
    // The click opens the modal dialog and returns after it closes, so the handler above has to be
    // registered first.
    Click(pCopy);
}

// The editor opened from a schedule box answers with the week.
void EditWeek(QComboBox* pBox, const ScheduleWeek& week)
{
    ::WhenModal<ScheduleWidget>(
        [week](ScheduleWidget* pEditor)
        {
            // Replaces the week in the editor as a whole; days the caller left empty come through
            // as empty.
            pEditor->Frame()->SetWeek(week);
            pEditor->OnTempChanged(1000);
            pEditor->OnConfirm();
        });
    // Opening the list of this box brings up the editor, again with the handler already waiting
    // for it.
    pBox->showPopup();
}

// Called before a row touches anything drawn over the video. A time-out counts as a failure of the
// row, but the ASSERT returns from this helper only, not from its caller.
void WaitForPreview(CStreamConfig& page)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.PreviewWnd()->IsReady(); }, TimeLimit(5000)));
}

// A row is a small script: seed prepares the device's bytes, editCamera works the page, vecSets
// lists the expected writes as command/channel, mapChanged the bytes that may differ afterwards,
// and after checks the values themselves.
std::vector<RoundTripRow> ScheduleRows()
{
    // Opens the page and leaves it again. No writes and no changed bytes are listed, so showing a
    // page must not alter the device.
    RoundTripRow visit = CameraRow("camera visit schedule", "btnShedule");
    visit.editCamera = [](CStreamConfig& page) { Click(PageForm(page).btnPicture); };

    // All-day days come back as segments, 23:59:59 as 24:00, and the editor's types as the device's.
    RoundTripRow week = CameraRow("camera schedule all day flags 24h and type map", "btnShedule");
    week.editCamera = [](CStreamConfig& page)
    {
        // Index 0 is Monday and 6 is Sunday, as the offsets checked below show.
        ScheduleWeek edited;
        edited[0] = {ScheduleTimeSegment(QTime(8, 0), QTime(12, 0), ScheduleTimeItem::EventOrCommand),
                     ScheduleTimeSegment(QTime(12, 0), QTime(23, 59, 59), ScheduleTimeItem::Command)};
        edited[1] = {ScheduleTimeSegment(QTime(0, 0), QTime(10, 0), ScheduleTimeItem::IPCOtherEvent)};
        for (int d = 2; d < 7; ++d)
            edited[d] = {ScheduleTimeSegment(QTime(0, 0), QTime(23, 59, 59), ScheduleTimeItem::Continuous)};
        EditWeek(PageForm(page).m_pcomboBox_RecordSchedule, edited);
        Click(PageForm(page).m_pbtnScheduleSave);
    };
    // One write for the whole week, on channel 1.
    week.vecSets = {"1005/1"};
    // The all-day flags, Monday's two segments (the first keeps type 0) and Tuesday's end and type.
    week.mapChanged = {{{RECORD_GET, 1}, {8, 12, 16, 20, 24, 28, 32, 36, 38, 44, 46, 48, 102, 104}}};
    // A day has a 4-byte all-day entry from offset 8 and 64 bytes of segments from offset 36. A
    // segment takes 8 bytes: start hour and minute, end hour and minute, then the type.
    week.after = [](int id)
    {
        const std::vector<uint8_t> vecRecord = Peek(id, RECORD_GET, 1);
        for (int d = 0; d < 7; ++d)
            EXPECT_EQ(ReadU16(vecRecord, 8 + 4 * static_cast<size_t>(d)), 0) << "all-day flag of day " << d;
        // Two segments of 8 bytes. The second runs from 12:00 to 24:00, so its bytes are 12, 0,
        // 24, 0 and type 5; they sit at 44 to 48.
        const uint8_t* pMonday = vecRecord.data() + 36;
        EXPECT_EQ(std::vector<uint8_t>(pMonday, pMonday + 16),
                  (std::vector<uint8_t>{8, 0, 12, 0, 0, 0, 0, 0, 12, 0, 24, 0, 5, 0, 0, 0}));
        // Day 1 starts at 36 + 64 = 100, so the end hour 10 is byte 102 and type 13 is byte 104,
        // the two Tuesday offsets in the list above.
        const uint8_t* pTuesday = vecRecord.data() + 36 + 64;
        EXPECT_EQ(std::vector<uint8_t>(pTuesday, pTuesday + 8),
                  (std::vector<uint8_t>{0, 0, 10, 0, 13, 0, 0, 0}));
        // Day 6 starts at 36 + 384 = 420. It holds 0:00 to 24:00 with type 0 just as before the
        // edit, so no Sunday byte is listed as changed except the flag at 32.
        const uint8_t* pSunday = vecRecord.data() + 36 + 64 * 6;
        EXPECT_EQ(std::vector<uint8_t>(pSunday, pSunday + 5), (std::vector<uint8_t>{0, 0, 24, 0, 0}));
    };

    // Device type 2301 shows a motion segment as Motion: confirming it unchanged is refused.
    RoundTripRow unsupported =
        CameraRow("camera schedule type 2301 unsupported record type", "btnShedule", 2301);
    // Clears Monday's all-day flag and stores 8:00 to 12:00 with type 1 as the first segment, so
    // the page has a motion segment to show.
    unsupported.seed = [](int id)
    {
        Poke(id, RECORD_GET, 1,
             [](std::vector<uint8_t>& vecRecord)
             {
                 PutU16(vecRecord, 8, 0);
                 const uint8_t segment[] = {8, 0, 12, 0, 1};
                 std::memcpy(vecRecord.data() + 36, segment, sizeof segment);
             });
    };
    unsupported.editCamera = [](CStreamConfig& page)
    {
        ScheduleWeek edited;
        edited[0] = {ScheduleTimeSegment(QTime(8, 0), QTime(12, 0), ScheduleTimeItem::Motion)};
        EditWeek(PageForm(page).m_pcomboBox_RecordSchedule, edited);
        // The refusal comes from confirming the editor. Nothing is saved, and the row lists no
        // write.
        EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice().toStdString(), "Unsupported record type.");
    };

    // The targets get the duration the advanced dialog allows; the camera keeps its own.
    RoundTripRow copy = CameraRow("camera schedule copy duration 200 becomes 60", "btnShedule");
    // Channel 1 is the edited camera; 2 and 3 are the copy targets.
    copy.iCameras = 3;
    copy.seed = [](int id)
    {
        for (const int32_t iChannel : {1, 2, 3})
            Poke(id, RECORD_GET, iChannel,
                 [](std::vector<uint8_t>& vecRecord)
                 { WriteRecordField(vecRecord, RECORD_DURATION, 4, 200); });
    };
    // No setting is edited: choosing targets is enough for Save to write to all three cameras.
    copy.editCamera = [](CStreamConfig& page)
    {
        CopyToAll(PageForm(page).m_pbtnScheduleCopy);
        Click(PageForm(page).m_pbtnScheduleSave);
        EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice().toStdString(), "Save successful.");
    };
    copy.vecSets = {"1005/1", "1005/2", "1005/3"};
    // Channel 1 is written too, but with the bytes it already had, so it has no entry. Going from
    // 200 to 60 changes one byte of the four.
    copy.mapChanged = {{{RECORD_GET, 2}, {RECORD_DURATION}}, {{RECORD_GET, 3}, {RECORD_DURATION}}};
    copy.after = [](int id)
    {
        EXPECT_EQ(ReadU32(Peek(id, RECORD_GET, 1), RECORD_DURATION), 200U);
        EXPECT_EQ(ReadU32(Peek(id, RECORD_GET, 2), RECORD_DURATION), 60U);
    };

    // A refused write leaves the page modified: leaving it asks, and "no" brings back what the device has.
    RoundTripRow failed = CameraRow("camera schedule failed write keeps the page modified", "btnShedule");
    failed.editCamera = [](CStreamConfig& page)
    {
        Ui::CStreamConfigClass& ui = PageForm(page);
        // Recording is on at the start, so this switches it off; the last check of the row expects
        // it on again.
        ui.m_pcheckBox_DVR->click();
        QuadrelSim::FailNext("QDR_SetDVRConfig", 23);
        Click(ui.m_pbtnScheduleSave);
        EXPECT_TRUE(CBusinessInterfaceMgr::Instance()->LastNotice().startsWith(
            "Record configuration Save failed! Failed Camera:"));
        // Has to exist before the click that leaves the page, because that click brings up the
        // question.
        CQuestionAnswerer answerer(0);
        Click(ui.btnPicture);
        // The questions are joined with a bar, so a second one would show in the text and fail the
        // comparison.
        EXPECT_EQ(answerer.Asked().join("|").toStdString(),
                  "Record settings modified, do you want to save now?");
        EXPECT_TRUE(ui.m_pcheckBox_DVR->isChecked());
    };
    // The refused call still counts as a write sent. As no bytes are listed as changed, the device
    // must have kept its record.
    failed.vecSets = {"1005/1"};
    return {visit, week, unsupported, copy, failed};
}

std::vector<RoundTripRow> DetectionRows()
{
    std::vector<RoundTripRow> vecRows;
    for (const char* pszPage : {"btnMotion", "btnCover", "btnVideoLoss"})
    {
        RoundTripRow visit = CameraRow(std::string("camera visit ") + pszPage, pszPage);
        // Waits for the video before leaving, so the visit covers a page whose preview is already
        // running.
        visit.editCamera = [](CStreamConfig& page)
        {
            WaitForPreview(page);
            Click(PageForm(page).btnPicture);
        };
        vecRows.push_back(visit);
    }

    // "Whole Area" marks the 22 columns of every row the preview has; sensitivity 255 is the slider's -1.
    for (const bool bNtsc : {false, true})
    {
        // Both variants expect 22 columns; they differ in the rows, 15 with the NTSC standard and
        // 18 without.
        RoundTripRow whole = CameraRow(
            bNtsc ? "camera motion whole area 22 x 15" : "camera motion whole area 22 x 18", "btnMotion");
        whole.seed = [](int id)
        {
            Poke(id, PICTURE_GET, 1,
                 [](std::vector<uint8_t>& vecBlock)
                 {
                     // The motion grid is 64 rows of 96 bytes, one byte a cell. That makes 6144
                     // bytes, so the sensitivity comes right behind it.
                     vecBlock[MOTION_AT + 6144] = 255;
                     vecBlock[MOTION_AT + 6145] = 1;
                 });
        };
        whole.editCamera = [bNtsc](CStreamConfig& page)
        {
            Ui::CStreamConfigClass& ui = PageForm(page);
            WaitForPreview(page);
            EXPECT_EQ(ui.m_pSlider_Sensitivity->value(), -1);
            EXPECT_EQ(ui.m_plabel_Sensitivity->text(), "Sensitivity(-1) ");
            // The standard has to be set before "Whole Area" is clicked, since the number of rows
            // marked depends on it.
            if (bNtsc)
                page.PreviewWnd()->SetVideoStandard(true);
            Click(ui.m_pbtnWhole);
            Click(ui.m_pbtnMotionSave);
            EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice().toStdString(), "Save successful.");
        };
        whole.vecSets = {"1003/1"};
        // Sums the full 64 x 96 grid and not just the visible part, so a cell marked outside the
        // preview would raise the total.
        whole.after = [bNtsc](int id)
        {
            const std::vector<uint8_t> vecBlock = Peek(id, PICTURE_GET, 1);
            int iCells = 0;
            for (int r = 0; r < 64; ++r)
                for (int c = 0; c < 96; ++c)
                    iCells += vecBlock[MOTION_AT + 96 * static_cast<size_t>(r) + static_cast<size_t>(c)];
            // 22 x 18 is 396 cells, 22 x 15 is 330. The next check makes sure that the last row
            // and column are among them.
            EXPECT_EQ(iCells, 22 * (bNtsc ? 15 : 18));
            EXPECT_EQ(vecBlock[MOTION_AT + 96 * (bNtsc ? 14 : 17) + 21], 1);
            // The slider's -1 must go back as 255, the value the device had, even though the block
            // was written.
            EXPECT_EQ(vecBlock[MOTION_AT + 6144], 255);
        };
        // The same cells as offsets, to compare byte by byte. The grid is 96 wide though 22
        // columns are used, so row 1 starts at 768 + 96 = 864.
        std::vector<size_t> vecCells;
        for (size_t r = 0; r < (bNtsc ? 15U : 18U); ++r)
            for (size_t c = 0; c < 22; ++c)
                vecCells.push_back(MOTION_AT + 96 * r + c);
        whole.mapChanged = {{{PICTURE_GET, 1}, vecCells}};
        vecRows.push_back(whole);
    }

    // The device's area shows halved and, unmoved, goes back as it was; "Whole Area" is 704 x 576.
    RoundTripRow area = CameraRow("camera tampering area kept then whole area", "btnCover");
    area.seed = [](int id)
    {
        Poke(id, PICTURE_GET, 1,
             [](std::vector<uint8_t>& vecBlock)
             {
                 WriteRecordField(vecBlock, TAMPER_AT, 4, 2);
                 // Left 100, top 50, width 200 and height 100, in the device's own scale.
                 for (const auto& [nAt, nValue] :
                      {std::pair<size_t, uint16_t>{4, 100}, {6, 50}, {8, 200}, {10, 100}})
                     PutU16(vecBlock, TAMPER_AT + nAt, nValue);
             });
    };
    area.editCamera = [](CStreamConfig& page)
    {
        Ui::CStreamConfigClass& ui = PageForm(page);
        WaitForPreview(page);
        QRect expected;
        // setCoords takes two corners, not a size. The halved area starts at (50, 25) and is 100
        // by 50, which gives 150 and 75 for the other corner.
        expected.setCoords(50, 25, 150, 75);
        EXPECT_EQ(page.PreviewWnd()->Area(0), expected);
        Click(ui.m_pbtnCoverSave);
        // Checked between the two saves: an area shown at half scale and not moved must not count
        // as an edit.
        EXPECT_FALSE(page.TamperRecord().Differs());
        Click(ui.m_pbtnWhole);
        Click(ui.m_pbtnCoverSave);
    };
    // Both saves write, the first one without changing a byte.
    area.vecSets = {"1003/1", "1003/1"};
    // Left and top drop from 100 and 50 to 0, one byte each. Width 200 to 704 and height 100 to
    // 576 cross 256, so both of their bytes change.
    area.mapChanged = {
        {{PICTURE_GET, 1},
         {TAMPER_AT + 4, TAMPER_AT + 6, TAMPER_AT + 8, TAMPER_AT + 9, TAMPER_AT + 10, TAMPER_AT + 11}}};
    area.after = [](int id)
    {
        const std::vector<uint8_t> vecBlock = Peek(id, PICTURE_GET, 1);
        EXPECT_EQ(ReadU16(vecBlock, TAMPER_AT + 4), 0);
        EXPECT_EQ(ReadU16(vecBlock, TAMPER_AT + 8), 704);
        EXPECT_EQ(ReadU16(vecBlock, TAMPER_AT + 10), 576);
    };
    vecRows.push_back(area);

    // Video loss switched on arms it all day every day.
    RoundTripRow loss = CameraRow("camera video loss switched on", "btnVideoLoss");
    loss.editCamera = [](CStreamConfig& page)
    {
        Ui::CStreamConfigClass& ui = PageForm(page);
        // The click below toggles the box, so the row makes sense only if it starts switched off.
        ASSERT_FALSE(ui.m_pcheckBox_VideoLoss->isChecked());
        ui.m_pcheckBox_VideoLoss->click();
        Click(ui.m_pbtnVideoLossSave);
    };
    loss.vecSets = {"1003/1"};
    // 112 is the on/off word. The others are 112 + 104 + 32 * day + 2, from 218 for the first day
    // to 410 for the seventh.
    loss.mapChanged = {{{PICTURE_GET, 1}, {112, 218, 250, 282, 314, 346, 378, 410}}};
    loss.after = [](int id)
    {
        const std::vector<uint8_t> vecBlock = Peek(id, PICTURE_GET, 1);
        EXPECT_EQ(vecBlock[112], 1);
        // 24 is the hour at which the day's first segment ends; its start is already 0 and is not
        // among the changed bytes.
        for (size_t d = 0; d < 7; ++d)
            EXPECT_EQ(vecBlock[112 + 104 + 32 * d + 2], 24) << "day " << d;
    };
    vecRows.push_back(loss);
    return vecRows;
}

std::vector<RoundTripRow> DisplayRows()
{
    // Waits for the preview, then leaves without an edit; nothing may be written.
    RoundTripRow visit = CameraRow("camera visit display", "btnOSD");
    visit.editCamera = [](CStreamConfig& page)
    {
        WaitForPreview(page);
        Click(PageForm(page).btnPicture);
    };

    // Odd device positions of unmoved items and zones come back as the device had them; the zones
    // switched off go out as zero.
    RoundTripRow privacy =
        CameraRow("camera display odd coordinates kept privacy off zeroes zones", "btnOSD");
    privacy.seed = [](int id)
    {
        Poke(id, PICTURE_GET, 1,
             [](std::vector<uint8_t>& vecBlock)
             {
                 WriteRecordField(vecBlock, 104, 4, 1);
                 // The page works at half scale, where 101 would turn into 50 and come back as
                 // 100. Odd numbers therefore reveal a position that was recalculated instead of
                 // kept.
                 PutU16(vecBlock, NAME_X_AT, 101);
                 PutU16(vecBlock, NAME_X_AT + 2, 33);
                 WriteRecordField(vecBlock, PRIVACY_AT, 4, 1);
                 PutU16(vecBlock, PRIVACY_AT + 4, 11);
                 PutU16(vecBlock, PRIVACY_AT + 6, 21);
                 PutU16(vecBlock, PRIVACY_AT + 8, 41);
                 PutU16(vecBlock, PRIVACY_AT + 10, 31);
             });
    };
    privacy.editCamera = [](CStreamConfig& page)
    {
        Ui::CStreamConfigClass& ui = PageForm(page);
        WaitForPreview(page);
        // Despite its name this box switches the privacy zones: it is checked because the seed set
        // the word at PRIVACY_AT to 1.
        ASSERT_TRUE(ui.m_pcheckBox_Tampering->isChecked());
        Click(ui.m_pbtnDisplaySave);
        // One Display save makes three writes. The count is taken here, before the second save
        // adds its own three.
        EXPECT_EQ(QuadrelSim::CountCalls("QDR_SetDVRConfig"), 3);
        ui.m_pcheckBox_Tampering->click();
        Click(ui.m_pbtnDisplaySave);
    };
    // The same three writes twice, in the order they are sent: 1003, 1031 and 1003 again.
    privacy.vecSets = {"1003/1", "1031/1", "1003/1", "1003/1", "1031/1", "1003/1"};
    std::vector<size_t> vecZone;
    for (size_t n = 0; n < 12; ++n)
        if (n != 1 && n != 3 && n != 5 && n != 7 && n != 9 && n != 11)
            vecZone.push_back(PRIVACY_AT + n);
    // The switch goes from 1 to 0 and the four numbers of the zone to 0. They are all below 256,
    // so one byte of each changes.
    privacy.mapChanged = {
        {{PICTURE_GET, 1}, {PRIVACY_AT, PRIVACY_AT + 4, PRIVACY_AT + 6, PRIVACY_AT + 8, PRIVACY_AT + 10}}};
    // The name was not moved, so 101 and 33 must have survived both saves.
    privacy.after = [](int id)
    {
        const std::vector<uint8_t> vecBlock = Peek(id, PICTURE_GET, 1);
        EXPECT_EQ(ReadU16(vecBlock, NAME_X_AT), 101);
        EXPECT_EQ(ReadU16(vecBlock, NAME_X_AT + 2), 33);
    };

    // The camera being edited writes its own name; the targets keep theirs.
    RoundTripRow copy = CameraRow("camera display copy mode names", "btnOSD");
    copy.iCameras = 2;
    copy.editCamera = [](CStreamConfig& page)
    {
        Ui::CStreamConfigClass& ui = PageForm(page);
        WaitForPreview(page);
        // Targets are chosen before the name is typed; the order shows that a name edited
        // afterwards does not reach them either.
        CopyToAll(ui.m_pbtnDisplayCopy);
        ui.m_lineEdit_CameraName->setText("Gate");
        Click(ui.m_pbtnDisplaySave);
    };
    // The edited camera takes three writes as in a plain save, the target a single one.
    copy.vecSets = {"1003/1", "1031/1", "1003/1", "1003/2"};
    // The name starts at 4. Bytes 5 and 7 are missing from the list because the old name already
    // had "a" and "e" there; 8 to 12 are the rest of the old name being cleared.
    copy.mapChanged = {{{PICTURE_GET, 1}, {4, 6, 8, 9, 10, 11, 12}}};
    copy.after = [](int id)
    {
        const std::vector<uint8_t> vecOwn = Peek(id, PICTURE_GET, 1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(vecOwn.data() + 4)), "Gate");
        const std::vector<uint8_t> vecTarget = Peek(id, PICTURE_GET, 2);
        // The target is written as well but has no changed bytes listed, so its own name goes back
        // to it.
        EXPECT_NE(std::string(reinterpret_cast<const char*>(vecTarget.data() + 4)), "Gate");
    };
    return {visit, privacy, copy};
}

std::vector<RoundTripRow> PtzRows()
{
    RoundTripRow visit = CameraRow("camera visit ptz", "btnPTZ");
    visit.editCamera = [](CStreamConfig& page) { Click(PageForm(page).btnPicture); };

    // A protocol code the list does not hold stays as the device has it.
    RoundTripRow code = CameraRow("camera ptz code 250 kept", "btnPTZ");
    code.seed = [](int id)
    { Poke(id, PTZ_GET, 1, [](std::vector<uint8_t>& vecBlock) { PutU16(vecBlock, 12, 250); }); };
    // With no matching item the protocol box stays empty. Saving another setting must not turn
    // that empty selection into a protocol code.
    code.editCamera = [](CStreamConfig& page)
    {
        Ui::CStreamConfigClass& ui = PageForm(page);
        EXPECT_EQ(ui.m_pcomboBox_PTZ_Protocol->currentIndex(), -1);
        ui.m_pcomboBox_PTZ_bps->setCurrentIndex(ui.m_pcomboBox_PTZ_bps->findData(8));
        Click(ui.m_pbtnPTZSave);
    };
    code.vecSets = {"1043/1"};
    // Only the speed at offset 4 changes; the protocol at offset 12 is not listed, and the check
    // after it reads 250 there.
    code.mapChanged = {{{PTZ_GET, 1}, {4}}};
    code.after = [](int id) { EXPECT_EQ(ReadU16(Peek(id, PTZ_GET, 1), 12), 250); };

    // Of two targets the second refuses: it alone is named, the others are written.
    RoundTripRow refusing = CameraRow("camera ptz copy a refusing target", "btnPTZ");
    refusing.iCameras = 3;
    refusing.editCamera = [](CStreamConfig& page)
    {
        Ui::CStreamConfigClass& ui = PageForm(page);
        CopyToAll(ui.m_pbtnPTZCopy);
        ui.m_plineEdit_PTZ_Address->setText("7");
        // FailNext would hit the first write, so a full fault is built: it lets two 1043 calls
        // pass and refuses the third, the one to channel 3.
        QuadrelSim::Fault fault;
        fault.function = "QDR_SetDVRConfig";
        fault.command = 1043;
        fault.error = 23;
        fault.skip = 2;
        QuadrelSim::InjectFault(fault);
        Click(ui.m_pbtnPTZSave);
        // Cleared right after the save, so the fault cannot reach what runs next.
        QuadrelSim::ClearFaults();
        // Names the third camera alone. The blank at the end belongs to the text, as each name is
        // followed by one.
        EXPECT_EQ(CBusinessInterfaceMgr::Instance()->LastNotice().toStdString(),
                  "PTZ configuration Save failed! Failed Camera:192.0.2.120_Camera03 ");
    };
    refusing.vecSets = {"1043/1", "1043/2", "1043/3"};
    // The address at offset 14 changed on channels 1 and 2. Channel 3 appears among the writes
    // sent but not here.
    refusing.mapChanged = {{{PTZ_GET, 1}, {14}}, {{PTZ_GET, 2}, {14}}};
    return {visit, code, refusing};
}

std::vector<RoundTripRow> ConnectionRows()
{
    RoundTripRow visit = CameraRow("camera visit connection", "btnConnection");
    visit.editCamera = [](CStreamConfig& page) { Click(PageForm(page).btnPicture); };

    // Transport code 2 has no item and is kept; the stream type is the row's.
    RoundTripRow kept = CameraRow("camera connection protocol 2 kept", "btnConnection");
    kept.editCamera = [](CStreamConfig& page)
    {
        Ui::CStreamConfigClass& ui = PageForm(page);
        // Kept as a handle, so the same camera can be set up now and checked at the end, whatever
        // the page does in between.
        const Vexmira::CHandle<Vexmira::CStream> hStream = page.SelectedStream();
        // Gives the camera protocol 2 and stream type 1 behind the page's back.
        ASSERT_TRUE(hStream->SetConnectionParams(2, 1, {}));
        // Leaves the page, lets it switch and comes back, so that the boxes are filled again from
        // the changed camera.
        Click(ui.btnPicture);
        page.OnUserSwitch();
        Click(ui.btnConnection);
        ASSERT_EQ(ui.m_pcomboBox_Connection_Protocal->currentIndex(), -1);
        // From 1 to 0, a real edit, so the save has something to write while the protocol box is
        // empty.
        ui.m_pcomboBox_Connection_Stream->setCurrentIndex(ui.m_pcomboBox_Connection_Stream->findData(0));
        Click(ui.m_pbtnConnectionSave);
        // The connection settings are in the camera object, so they are read from there and the
        // row lists no device write.
        Vexmira::StreamInfo info;
        hStream->GetInfo(info);
        EXPECT_EQ(info.Protocol, 2);
        EXPECT_EQ(info.StreamType, 0);
    };
    return {visit, kept};
}

// The Schedule page's advanced record dialog: one value, saved with the page; the CABAC block it also
// edits is left as it was and not sent.
std::vector<RoundTripRow> AdvancedRows()
{
    RoundTripRow record = CameraRow("camera advanced record post-record time", "btnShedule");
    record.editCamera = [](CStreamConfig& page)
    {
        ::WhenModal<AdvancedRecordCfg>(
            [](AdvancedRecordCfg* pDialog)
            {
                QComboBox* pPost = pDialog->Form().m_pcomboBox_PostRecord;
                // Picks an item other than the current one: 1 becomes 2, anything else becomes 1.
                pPost->setCurrentIndex(pPost->currentIndex() == 1 ? 2 : 1);
                Click(pDialog->OkButton());
            });
        Click(PageForm(page).m_pBtnAdvanced);
        // The dialog's OK sends nothing by itself; the value goes out with the page's Save, as the
        // single write listed below shows.
        Click(PageForm(page).m_pbtnScheduleSave);
    };
    record.vecSets = {"1005/1"};
    // The offset is taken from the struct, so it follows the field. One byte is listed, as both
    // item values differ in their first byte only.
    record.mapChanged = {{{RECORD_GET, 1}, {offsetof(QDR_RECORD_CFG, postRecord)}}};
    return {record};
}

// Rows are added while the program starts, before main. The order matters: this stands above the
// last include, so the list is filled before anything that header defines is initialized. The &&
// chain runs left to right and would stop at the first call that returns false.
const bool s_bPageRows = AddRoundTripRows(ScheduleRows()) && AddRoundTripRows(DetectionRows()) &&
                         AddRoundTripRows(DisplayRows()) && AddRoundTripRows(PtzRows()) &&
                         AddRoundTripRows(ConnectionRows()) && AddRoundTripRows(AdvancedRows());

} // namespace

#include "CameraRoundTripRun.h"
