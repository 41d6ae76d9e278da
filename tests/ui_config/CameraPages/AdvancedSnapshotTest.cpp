// The snapshot settings dialog: intervals in list and edit mode, the quality ranks, the ranges OK
// checks, the resolution lists, and the byte oracle over the 1840-byte record.
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "Pages/Config/CameraPages/AdvancedSnapshotCfg.h"
#include "Pages/Config/CameraPages/ui_AdvancedSnapshotCfgClass.h"
#include "Public/CComboBox.h"
#include "Public/CPushButton.h"
#include "Public/CRankButton.h"
#include "support/SubDialogRoundTrip.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstddef>
#include <cstring>
#include <span>

namespace
{

using Snap = AdvancedSnapshotCfg;

// Each byte starts as a pattern of its own offset (offset 0 gives 1, offset 1 gives 12, offset 24
// wraps to 9), so a byte the dialog should have left alone is recognisable afterwards. One quality
// goes into both halves, while the resolutions differ, 5 for timing and 6 for events, so that a
// swap of the two would show.
QDR_CAPTURE_CFG Record(uint32_t nTimeInterval, uint32_t nEventInterval, uint16_t nQuality = 1,
                       uint8_t byCount = 3)
{
    QDR_CAPTURE_CFG r;
    const std::span<uint8_t> bytes = Vexmira::RecordBytes(r);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 11 + 1);
    // The named fields go in after the pattern, which runs over the whole record and would
    // otherwise overwrite them, the size included.
    r.size = sizeof(r);
    r.timingResolution = 5;
    r.timingQuality = nQuality;
    r.timingInterval = nTimeInterval;
    r.eventResolution = 6;
    r.eventQuality = nQuality;
    r.eventInterval = nEventInterval;
    r.eventCount = byCount;
    return r;
}

// A capability per part: a range edits the interval as a number, 0 to 0 picks it from the list; a
// bottom of 0 offers the check box.
void SetInterval(Vexmira::CValueRangeOrList& interval, uint32_t nMin, uint32_t nMax)
{
    // Only the top decides the mode: 0 to 100 is still a range, one that happens to allow 0.
    if (nMax == 0)
    {
        interval.list.values = {0};
        return;
    }
    interval.range.valid = true;
    interval.range.Min = nMin;
    interval.range.Max = nMax;
}

// With the defaults the event part is in list mode and the count runs from 1 to 10, so a test
// names only the part it is about.
Vexmira::CJpegCaptureCapability Capability(uint32_t nTimeMin, uint32_t nTimeMax, uint32_t nEventMin = 0,
                                           uint32_t nEventMax = 0, uint32_t nCountMax = 10)
{
    Vexmira::CJpegCaptureCapability cap;
    cap.valid = true;
    SetInterval(cap.SchedCapture.TimingCap.interval, nTimeMin, nTimeMax);
    SetInterval(cap.SchedCapture.EventCap.interval, nEventMin, nEventMax);
    cap.SchedCapture.TimingCap.valid = true;
    // Only the timing part gets a unit; the edit mode test expects it on the label beside the
    // continuous interval.
    cap.SchedCapture.TimingCap.intervalUnit = "s";
    // Entries R4 to R6 carry indexes 4 to 6, which covers the codes 5 and 6 that Record stores.
    // The index is what must match: code 5 selects R5, the second entry.
    for (int i = 4; i <= 6; ++i)
    {
        Vexmira::CResolutionEntryCapability entry;
        entry.valid = true;
        entry.resolutionName = "R" + std::to_string(i);
        entry.index = i;
        cap.SchedCapture.TimingCap.resolutions.push_back(entry);
        cap.SchedCapture.EventCap.resolutions.push_back(entry);
    }
    // The bottom of 1 is what makes a typed count of 0 fail in the count row test.
    cap.SchedCapture.EventCap.capTimes.valid = true;
    cap.SchedCapture.EventCap.capTimes.Min = 1;
    cap.SchedCapture.EventCap.capTimes.Max = nCountMax;
    return cap;
}

// Each row goes through a whole cycle of record, form, OK and stored block, so both the shown
// value and the one written back are pinned. An interval the list lacks is not kept: 7 is shown as
// 2s and stored as 2.
TEST(AdvancedSnapshot, ListModeIntervalsAndQualityRanks)
{
    // The stored values stand apart from the input ones because OK may normalise them: quality 5
    // shows as rank 3, and rank 3 is stored as quality 0.
    struct Case
    {
        const char* pszName;
        uint32_t nInterval;
        uint16_t nQuality;
        QString strShown; // the continuous list's current text
        bool bChecked;
        uint16_t nStoredQuality;
        uint32_t nStoredInterval;
    };
    const Case cases[] = {
        {"7 shows 2s", 7, 1, "2s", true, 1, 2},
        {"3 shows 3s", 3, 2, "3s", true, 2, 3},
        {"0 shows none and stays off", 0, 5, "", false, 0, 0},
    };
    // Tops of 0 put both parts in list mode. The capability outlives each dialog, which is given
    // only its address.
    const auto cap = Capability(0, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        Snap dialog(nullptr);
        dialog.SetSnapshotCfg(1, 1, Record(c.nInterval, 1, c.nQuality), &cap, true, true);
        Ui::AdvancedSnapshotCfgClass& ui = dialog.Form();
        EXPECT_EQ(c.strShown, ui.m_pTimeIntervalCmb->currentText());
        EXPECT_EQ(c.bChecked, ui.m_pCheckBoxContinuous->isChecked()) << "a running capture shows checked";
        EXPECT_EQ(static_cast<uint>(Snap::QualityToRank(c.nQuality)), ui.m_pTimeQualityRank->GetRank());
        EXPECT_EQ("R5", ui.m_pTimeResolutionCmb->currentText());
        dialog.OkButton()->click();
        // A fatal check, since the stored values below say something about OK only if OK was
        // accepted.
        ASSERT_EQ(QDialog::Accepted, dialog.result());
        EXPECT_EQ(c.nStoredQuality, dialog.CaptureBlock().timingQuality);
        EXPECT_EQ(c.nStoredInterval, dialog.CaptureBlock().timingInterval);
    }
    // The two maps are not inverse for every input: 2 gives rank 1, but 5 gives rank 3 and comes
    // back as 0.
    EXPECT_EQ(1, Snap::QualityToRank(2));
    EXPECT_EQ(3, Snap::QualityToRank(5));
    EXPECT_EQ(0, Snap::RankToQuality(3));
}

TEST(AdvancedSnapshot, EditModeChecksTheRangesOnOk)
{
    {
        SCOPED_TRACE("an interval of 0 shows the box off and its controls disabled");
        // Both ranges start at 0, so both parts offer a check box. The record then has the
        // continuous interval off at 0 and the event interval on at 20.
        const auto cap = Capability(0, 100, 0, 100);
        Snap dialog(nullptr);
        dialog.SetSnapshotCfg(1, 1, Record(0, 20), &cap, true, true);
        Ui::AdvancedSnapshotCfgClass& ui = dialog.Form();
        EXPECT_FALSE(ui.m_pCheckBoxContinuous->isChecked());
        EXPECT_FALSE(ui.m_plineEditInterval_Continuous->isEnabled());
        EXPECT_FALSE(ui.m_pTimeResolutionCmb->isEnabled());
        // Checking the box alone must bring the controls back, before any interval is typed.
        ui.m_pCheckBoxContinuous->setChecked(true);
        EXPECT_TRUE(ui.m_plineEditInterval_Continuous->isEnabled());
        EXPECT_TRUE(ui.m_pTimeQualityRank->isEnabled());
        EXPECT_EQ("20", ui.m_plineEditInterval_Event->text());
        EXPECT_EQ("s", ui.m_label_Continuous_ms->text());
    }
    struct Case
    {
        const char* pszName;
        QString strInterval;
        QString strCount;
        bool bAccepted;
    };
    // The limits are 10 to 100 for the interval and 1 to 10 for the count. The first three rows
    // vary the interval with a good count, the last one varies the count with a good interval, so
    // each refusal has one cause.
    const Case cases[] = {
        {"5 is typed but refused", "5", "3", false},
        {"10 is taken", "10", "3", true},
        {"an empty interval reads 0 and is refused", "", "3", false},
        {"a count outside its range is refused", "50", "11", false},
    };
    const auto cap = Capability(10, 100);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // Parent and dialog are really shown because the result is read from isHidden: a dialog
        // that was never shown counts as hidden and would pass for accepted.
        QWidget parent;
        parent.show();
        Snap dialog(&parent);
        dialog.SetSnapshotCfg(1, 1, Record(30, 4), &cap, true, true);
        dialog.show();
        Ui::AdvancedSnapshotCfgClass& ui = dialog.Form();
        ui.m_plineEditInterval_Continuous->clear();
        // Typed key by key, not set, so that any filter on the field takes part. The check after
        // it proves that 5 gets into the field and that it is OK that turns it down.
        QTest::keyClicks(ui.m_plineEditInterval_Continuous, c.strInterval);
        EXPECT_EQ(c.strInterval, ui.m_plineEditInterval_Continuous->text());
        ui.m_plineEditCount->setText(c.strCount);
        dialog.OkButton()->click();
        EXPECT_EQ(c.bAccepted, dialog.isHidden());
        if (c.bAccepted)
        {
            EXPECT_EQ(c.strInterval.toUInt(), dialog.CaptureBlock().timingInterval);
        }
        else
        {
            // A refused OK must not reach the block. The row with 11 is the telling one, as the
            // other refused rows type the same 3 that the record already holds.
            EXPECT_EQ(Record(30, 4).eventCount, dialog.CaptureBlock().eventCount);
        }
    }
}

TEST(AdvancedSnapshot, CountRowAndResolutionEdges)
{
    {
        SCOPED_TRACE("an unchecked event box still has its count checked");
        // An event range from 0 offers the box, and the record's event interval of 0 leaves it
        // unchecked.
        const auto cap = Capability(10, 100, 0, 100);
        QWidget parent;
        parent.show();
        Snap dialog(&parent);
        dialog.SetSnapshotCfg(1, 1, Record(30, 0), &cap, true, true);
        dialog.show();
        EXPECT_FALSE(dialog.Form().m_pCheckBoxEvent->isChecked());
        // 0 lies below the bottom of 1 and keeps the dialog open. The same dialog then takes 7, so
        // a refusal leaves it usable, and the event interval still comes back as 0.
        dialog.Form().m_plineEditCount->setText("0");
        dialog.OkButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.Form().m_plineEditCount->setText("7");
        dialog.OkButton()->click();
        EXPECT_TRUE(dialog.isHidden());
        EXPECT_EQ(7, dialog.CaptureBlock().eventCount);
        EXPECT_EQ(0U, dialog.CaptureBlock().eventInterval);
    }
    {
        SCOPED_TRACE("a count top past a byte is cut to 255");
        // The record keeps the count in a single byte, so a top of 1000 could not be stored; the
        // tool tip shows the range after the cut.
        const auto cap = Capability(10, 100, 0, 0, 1000);
        Snap dialog(nullptr);
        dialog.SetSnapshotCfg(1, 1, Record(30, 30), &cap, true, true);
        EXPECT_EQ("Count ranges from 1 to 255.", dialog.Form().m_plineEditCount->toolTip());
    }
    {
        SCOPED_TRACE("no capability: headings, list mode, no count row, the fixed lists");
        Snap dialog(nullptr);
        // Without a capability there is nothing to build ranges from: a heading stands in for the
        // check box and the intervals come from the list, where 4 is found and stored again as 4.
        dialog.SetSnapshotCfg(-1, 1, Record(4, 2), nullptr, true, true);
        Ui::AdvancedSnapshotCfgClass& ui = dialog.Form();
        EXPECT_TRUE(ui.m_pCheckBoxContinuous->isHidden());
        EXPECT_FALSE(ui.m_plabelContinuous->isHidden());
        EXPECT_TRUE(ui.m_plineEditCount->isHidden());
        // Fatal, because the lines below read entry 0. That entry sits at row 0 but carries code
        // 1, so a row number must not be taken for a resolution code.
        ASSERT_EQ(3, ui.m_pTimeResolutionCmb->count());
        EXPECT_EQ("QCIF", ui.m_pTimeResolutionCmb->itemText(0));
        EXPECT_EQ(1, ui.m_pTimeResolutionCmb->itemData(0).toInt());
        const auto before = Record(4, 2);
        dialog.OkButton()->click();
        EXPECT_EQ(before.eventCount, dialog.CaptureBlock().eventCount) << "a hidden count is skipped";
        EXPECT_EQ(4U, dialog.CaptureBlock().timingInterval);
    }
    {
        SCOPED_TRACE("types 30 and 31: no resolution lists, codes kept");
        const auto cap = Capability(0, 0);
        Snap dialog(nullptr);
        // The last argument, true in the other calls, is what takes the resolution lists away. OK
        // then has no list to read and must keep the 5 and 6 of the record.
        dialog.SetSnapshotCfg(1, 1, Record(2, 2), &cap, true, false);
        EXPECT_TRUE(dialog.Form().m_pTimeResolutionCmb->isHidden());
        EXPECT_TRUE(dialog.Form().label_4->isHidden());
        dialog.OkButton()->click();
        EXPECT_EQ(5, dialog.CaptureBlock().timingResolution);
        EXPECT_EQ(6, dialog.CaptureBlock().eventResolution);
    }
}

// Describes the dialog to the shared round trip: a pattern for the bytes, how to open the dialog,
// how to get the record back, one edit, and the offsets that edit may change. The pattern has to
// stay within what s_cap accepts, or OK would refuse a record nobody edited.
SubDialogRow SnapshotRow()
{
    // Static because the open function uses its address after this function has returned.
    static const auto s_cap = Capability(1, 100, 1, 100);
    SubDialogRow row;
    row.strName = "snapshot settings (1840)";
    row.nSize = 1840;
    // Random bytes everywhere first, then valid values in the fields the dialog edits: resolutions
    // 4 to 6, intervals 1 to 100, a count of 1 to 10. Quality stays at 0 to 2, since a value such
    // as 5 would come back as 0 and look like a change.
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& v)
    {
        for (uint8_t& b : v)
            b = static_cast<uint8_t>(rng());
        QDR_CAPTURE_CFG r;
        std::memcpy(&r, v.data(), sizeof(r));
        r.size = sizeof(r);
        r.timingResolution = static_cast<uint16_t>(4 + rng() % 3);
        r.timingQuality = static_cast<uint16_t>(rng() % 3);
        r.timingInterval = 1 + rng() % 100;
        r.eventResolution = static_cast<uint16_t>(4 + rng() % 3);
        r.eventQuality = static_cast<uint16_t>(rng() % 3);
        r.eventInterval = 1 + rng() % 100;
        r.eventCount = static_cast<uint8_t>(1 + rng() % 10);
        std::memcpy(v.data(), &r, sizeof(r));
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        auto* pDialog = new Snap(pParent);
        QDR_CAPTURE_CFG record;
        std::memcpy(&record, copy.data(), sizeof(record));
        pDialog->SetSnapshotCfg(1, 1, record, &s_cap, true, true);
        return pDialog;
    };
    // The copy is replaced as a whole, not only in the edited fields, so a byte the dialog lost on
    // the way shows up as well.
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        QDR_CAPTURE_CFG record;
        static_cast<Snap&>(dialog).GetSnapshotCfg(record);
        const std::span<const uint8_t> bytes = Vexmira::RecordBytes(record);
        copy.assign(bytes.begin(), bytes.end());
    };
    // Each control moves to a value it does not hold yet, 55 or else 56 for instance, so the edit
    // is a real change for every seed. All the values lie within s_cap, so OK accepts them.
    row.edit = [](QDialog& dialog)
    {
        Ui::AdvancedSnapshotCfgClass& ui = static_cast<Snap&>(dialog).Form();
        ui.m_plineEditInterval_Event->setText(ui.m_plineEditInterval_Event->text() == "55" ? "56" : "55");
        ui.m_pTimeQualityRank->SetRank(ui.m_pTimeQualityRank->GetRank() == 1 ? 2 : 1);
        ui.m_plineEditCount->setText(ui.m_plineEditCount->text() == "9" ? "8" : "9");
    };
    constexpr size_t TIME_QUALITY = offsetof(QDR_CAPTURE_CFG, timingQuality);
    constexpr size_t EVENT_INTERVAL = offsetof(QDR_CAPTURE_CFG, eventInterval);
    // Fields are listed with all their bytes, although an edit from 20 to 55 alters only the low
    // one. A control added to the edit needs its offsets here too.
    row.vecOffsets = {TIME_QUALITY,
                      TIME_QUALITY + 1,
                      EVENT_INTERVAL,
                      EVENT_INTERVAL + 1,
                      EVENT_INTERVAL + 2,
                      EVENT_INTERVAL + 3,
                      offsetof(QDR_CAPTURE_CFG, eventCount)};
    return row;
}

// The variable exists for its initialiser, which registers the row before the tests run. The
// capability inside SnapshotRow is built on first use, so the order of the namespace's objects
// does not matter to it.
const bool s_bSnapshotRows = AddSubDialogRows({SnapshotRow()});

} // namespace
