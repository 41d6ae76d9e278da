// The snapshot settings dialog: intervals in list and edit mode, the quality ranks, the ranges OK
// checks, the resolution lists, and the byte oracle over the 1840-byte record.
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "Pages/Config/AdvancedSnapshotCfg.h"
#include "Pages/Config/ui_AdvancedSnapshotCfgClass.h"
#include "Public/CComboBox.h"
#include "Public/CPushButton.h"
#include "Public/CRankButton.h"
#include "Public/RecordFields.h"
#include "support/SubDialogRoundTrip.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace
{

using Snap = AdvancedSnapshotCfg;

// Bytes that belong to no field set below hold a running pattern instead of zeros: byte 1 is 12,
// and byte 24 is 265, cut to 9. The fill has to come first, as the fields are written over it.
Vexmira::tagCfgBlock<1840> Record(uint32_t nTimeInterval, uint32_t nEventInterval, uint16_t nQuality = 1,
                                  uint8_t byCount = 3)
{
    Vexmira::tagCfgBlock<1840> r;
    for (size_t i = 0; i < r.bytes.size(); ++i)
        r.bytes[i] = static_cast<uint8_t>(i * 11 + 1);
    WriteRecordField(r.bytes, 0, 4, 1840);
    // The resolution codes 5 and 6 are among the 4 to 6 that Capability() offers, so both parts
    // find their entry in the lists. They differ from each other so that a mix-up of the two parts
    // shows.
    WriteRecordField(r.bytes, Snap::TIME_RESOLUTION, 2, 5);
    WriteRecordField(r.bytes, Snap::TIME_QUALITY, 2, nQuality);
    WriteRecordField(r.bytes, Snap::TIME_INTERVAL, 4, nTimeInterval);
    WriteRecordField(r.bytes, Snap::EVENT_RESOLUTION, 2, 6);
    WriteRecordField(r.bytes, Snap::EVENT_QUALITY, 2, nQuality);
    WriteRecordField(r.bytes, Snap::EVENT_INTERVAL, 4, nEventInterval);
    // The count is a single byte in the record, which is why the dialog can't accept more than 255
    // whatever the capability says.
    r.bytes[Snap::COUNT] = byCount;
    return r;
}

// A capability per part: a range edits the interval as a number, 0 to 0 picks it from the list; a
// bottom of 0 offers the check box.
void SetInterval(Vexmira::CValueRangeOrList& interval, uint32_t nMin, uint32_t nMax)
{
    // The maximum alone decides: when it is 0 the minimum is ignored, the range is left untouched
    // and only the list is filled.
    if (nMax == 0)
    {
        interval.list.values = {0};
        return;
    }
    interval.range.valid = true;
    interval.range.Min = nMin;
    interval.range.Max = nMax;
}

// Left at their defaults, the event arguments put the event part in list mode, as its maximum is
// 0, and the count then runs from 1 to 10. Tests name only the part they are about.
Vexmira::CJpegCaptureCapability Capability(uint32_t nTimeMin, uint32_t nTimeMax, uint32_t nEventMin = 0,
                                           uint32_t nEventMax = 0, uint32_t nCountMax = 10)
{
    Vexmira::CJpegCaptureCapability cap;
    cap.valid = true;
    SetInterval(cap.SchedCapture.TimingCap.interval, nTimeMin, nTimeMax);
    SetInterval(cap.SchedCapture.EventCap.interval, nEventMin, nEventMax);
    cap.SchedCapture.TimingCap.valid = true;
    cap.SchedCapture.TimingCap.intervalUnit = "s";
    // Both parts get the same three entries, R4 to R6, whose index is the code stored in the
    // record: code 5 is shown as R5.
    for (int i = 4; i <= 6; ++i)
    {
        Vexmira::CResolutionEntryCapability entry;
        entry.valid = true;
        entry.resolutionName = "R" + std::to_string(i);
        entry.index = i;
        cap.SchedCapture.TimingCap.resolutions.push_back(entry);
        cap.SchedCapture.EventCap.resolutions.push_back(entry);
    }
    cap.SchedCapture.EventCap.capTimes.valid = true;
    cap.SchedCapture.EventCap.capTimes.Min = 1;
    cap.SchedCapture.EventCap.capTimes.Max = nCountMax;
    return cap;
}

// Each case goes through the dialog once, from record to controls and by OK back to the record, so
// it shows both how a value is displayed and what it is stored as when nobody touches it.
TEST(AdvancedSnapshot, ListModeIntervalsAndQualityRanks)
{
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
    // An interval that the list doesn't have is changed by a plain OK: 7 is shown as 2s and stored
    // as 2, while 3 is kept. Quality 5 isn't kept either: it has rank 3, and rank 3 is stored as
    // quality 0.
    const Case cases[] = {
        {"7 shows 2s", 7, 1, "2s", true, 1, 2},
        {"3 shows 3s", 3, 2, "3s", true, 2, 3},
        {"0 shows none and stays off", 0, 5, "", false, 0, 0},
    };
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
        ASSERT_EQ(QDialog::Accepted, dialog.result());
        EXPECT_EQ(c.nStoredQuality, ReadU16(dialog.CaptureBlock().bytes, Snap::TIME_QUALITY));
        EXPECT_EQ(c.nStoredInterval, ReadU32(dialog.CaptureBlock().bytes, Snap::TIME_INTERVAL));
    }
    // Ranks run against the qualities: quality 2 is the lowest rank, 1, and rank 3 goes back to
    // quality 0. As 5 also maps to rank 3, the two functions aren't exact inverses.
    EXPECT_EQ(1, Snap::QualityToRank(2));
    EXPECT_EQ(3, Snap::QualityToRank(5));
    EXPECT_EQ(0, Snap::RankToQuality(3));
}

TEST(AdvancedSnapshot, EditModeChecksTheRangesOnOk)
{
    {
        SCOPED_TRACE("an interval of 0 shows the box off and its controls disabled");
        // A range that starts at 0 offers the check box, and interval 0 then means off. Ticking
        // the box has to enable the controls again without any other action.
        const auto cap = Capability(0, 100, 0, 100);
        Snap dialog(nullptr);
        dialog.SetSnapshotCfg(1, 1, Record(0, 20), &cap, true, true);
        Ui::AdvancedSnapshotCfgClass& ui = dialog.Form();
        EXPECT_FALSE(ui.m_pCheckBoxContinuous->isChecked());
        EXPECT_FALSE(ui.m_plineEditInterval_Continuous->isEnabled());
        EXPECT_FALSE(ui.m_pTimeResolutionCmb->isEnabled());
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
    // With 10 to 100 as the range, 5 has to be typeable because it is also the start of 50, so
    // only OK can refuse it. The last row has a valid interval and fails on the count alone, 11
    // against a maximum of 10.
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
        // The dialog is really shown here, so that OK can be judged by whether it went away. The
        // result wouldn't do for a refusal, as it is Rejected before any button is pressed too.
        QWidget parent;
        parent.show();
        Snap dialog(&parent);
        dialog.SetSnapshotCfg(1, 1, Record(30, 4), &cap, true, true);
        dialog.show();
        Ui::AdvancedSnapshotCfgClass& ui = dialog.Form();
        ui.m_plineEditInterval_Continuous->clear();
        // Key clicks pass through the field's input checks, which setText() would bypass, so the
        // next line proves that each text can really be entered by hand.
        QTest::keyClicks(ui.m_plineEditInterval_Continuous, c.strInterval);
        EXPECT_EQ(c.strInterval, ui.m_plineEditInterval_Continuous->text());
        // setText() isn't held back by a validator, so 11 gets into the field and it is left to OK
        // to refuse it.
        ui.m_plineEditCount->setText(c.strCount);
        dialog.OkButton()->click();
        EXPECT_EQ(c.bAccepted, dialog.isHidden());
        if (c.bAccepted)
        {
            EXPECT_EQ(c.strInterval.toUInt(), ReadU32(dialog.CaptureBlock().bytes, Snap::TIME_INTERVAL));
        }
        else
        {
            // A refused OK must leave the record as it was loaded, with count 3. Only the row that
            // enters 11 can show a difference here, since the others enter 3 themselves.
            EXPECT_EQ(Record(30, 4).bytes[Snap::COUNT], dialog.CaptureBlock().bytes[Snap::COUNT]);
        }
    }
}

TEST(AdvancedSnapshot, CountRowAndResolutionEdges)
{
    {
        SCOPED_TRACE("an unchecked event box still has its count checked");
        const auto cap = Capability(10, 100, 0, 100);
        QWidget parent;
        parent.show();
        Snap dialog(&parent);
        // Event interval 0 with a range from 0 leaves the event box off. The count is still
        // compared with its minimum of 1, so 0 keeps the dialog open and the same dialog then
        // accepts 7, while the event interval stays 0.
        dialog.SetSnapshotCfg(1, 1, Record(30, 0), &cap, true, true);
        dialog.show();
        EXPECT_FALSE(dialog.Form().m_pCheckBoxEvent->isChecked());
        dialog.Form().m_plineEditCount->setText("0");
        dialog.OkButton()->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.Form().m_plineEditCount->setText("7");
        dialog.OkButton()->click();
        EXPECT_TRUE(dialog.isHidden());
        EXPECT_EQ(7, dialog.CaptureBlock().bytes[Snap::COUNT]);
        EXPECT_EQ(0U, ReadU32(dialog.CaptureBlock().bytes, Snap::EVENT_INTERVAL));
    }
    {
        SCOPED_TRACE("a count top past a byte is cut to 255");
        // The capability allows 1000, but the record has one byte for the count, so the range told
        // to the user has to end at 255.
        const auto cap = Capability(10, 100, 0, 0, 1000);
        Snap dialog(nullptr);
        dialog.SetSnapshotCfg(1, 1, Record(30, 30), &cap, true, true);
        EXPECT_EQ("Count ranges from 1 to 255.", dialog.Form().m_plineEditCount->toolTip());
    }
    {
        SCOPED_TRACE("no capability: headings, list mode, no count row, the fixed lists");
        Snap dialog(nullptr);
        // Without a capability the dialog falls back to list mode and three fixed resolutions,
        // with the heading labels in place of the check boxes. The intervals 4 and 2 come from the
        // record, and OK has to keep the 4.
        dialog.SetSnapshotCfg(-1, 1, Record(4, 2), nullptr, true, true);
        Ui::AdvancedSnapshotCfgClass& ui = dialog.Form();
        EXPECT_TRUE(ui.m_pCheckBoxContinuous->isHidden());
        EXPECT_FALSE(ui.m_plabelContinuous->isHidden());
        EXPECT_TRUE(ui.m_plineEditCount->isHidden());
        ASSERT_EQ(3, ui.m_pTimeResolutionCmb->count());
        EXPECT_EQ("QCIF", ui.m_pTimeResolutionCmb->itemText(0));
        EXPECT_EQ(1, ui.m_pTimeResolutionCmb->itemData(0).toInt());
        const auto before = Record(4, 2);
        dialog.OkButton()->click();
        EXPECT_EQ(before.bytes[Snap::COUNT], dialog.CaptureBlock().bytes[Snap::COUNT])
            << "a hidden count is skipped";
        EXPECT_EQ(4U, ReadU32(dialog.CaptureBlock().bytes, Snap::TIME_INTERVAL));
    }
    {
        SCOPED_TRACE("types 30 and 31: no resolution lists, codes kept");
        const auto cap = Capability(0, 0);
        Snap dialog(nullptr);
        // The last argument is false only here and takes the resolution lists away. Codes 5 and 6
        // then have to come from the loaded record, because a hidden list must not overwrite them.
        dialog.SetSnapshotCfg(1, 1, Record(2, 2), &cap, true, false);
        EXPECT_TRUE(dialog.Form().m_pTimeResolutionCmb->isHidden());
        EXPECT_TRUE(dialog.Form().label_4->isHidden());
        dialog.OkButton()->click();
        EXPECT_EQ(5, ReadU16(dialog.CaptureBlock().bytes, Snap::TIME_RESOLUTION));
        EXPECT_EQ(6, ReadU16(dialog.CaptureBlock().bytes, Snap::EVENT_RESOLUTION));
    }
}

// Describes the dialog to the shared round trip tests: how to make a record, open the dialog on
// it, take the record back and change it, and which bytes that change belongs to.
SubDialogRow SnapshotRow()
{
    // The open function is called after this one has returned and passes the address of the
    // capability to the dialog, so it has to be static. Both ranges start at 1 and not 0, so the
    // parts have no check boxes.
    static const auto s_cap = Capability(1, 100, 1, 100);
    SubDialogRow row;
    row.strName = "snapshot settings (1840)";
    row.nSize = 1840;
    // Random bytes fill the record first, then each field the dialog handles gets a value it
    // accepts: resolutions 4 to 6, intervals 1 to 100, count 1 to 10. Quality stays within 0 to 2,
    // since a value such as 5 would come back as 0 even without an edit.
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& v)
    {
        for (uint8_t& b : v)
            b = static_cast<uint8_t>(rng());
        WriteRecordField(v, 0, 4, 1840);
        WriteRecordField(v, Snap::TIME_RESOLUTION, 2, 4 + rng() % 3);
        WriteRecordField(v, Snap::TIME_QUALITY, 2, rng() % 3);
        WriteRecordField(v, Snap::TIME_INTERVAL, 4, 1 + rng() % 100);
        WriteRecordField(v, Snap::EVENT_RESOLUTION, 2, 4 + rng() % 3);
        WriteRecordField(v, Snap::EVENT_QUALITY, 2, rng() % 3);
        WriteRecordField(v, Snap::EVENT_INTERVAL, 4, 1 + rng() % 100);
        v[Snap::COUNT] = static_cast<uint8_t>(1 + rng() % 10);
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    {
        auto* pDialog = new Snap(pParent);
        Vexmira::tagCfgBlock<1840> record;
        // Relies on the copy being no longer than 1840 bytes, the size given for this row, because
        // the target array is fixed.
        std::copy(copy.begin(), copy.end(), record.bytes.begin());
        pDialog->SetSnapshotCfg(1, 1, record, &s_cap, true, true);
        return pDialog;
    };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    {
        Vexmira::tagCfgBlock<1840> record;
        static_cast<Snap&>(dialog).GetSnapshotCfg(record);
        copy.assign(record.bytes.begin(), record.bytes.end());
    };
    // Each control switches between two values, so the edit is a real change whatever the random
    // record held: an event interval of 55 becomes 56 and anything else becomes 55. All values
    // used lie within the capability, so OK accepts them.
    row.edit = [](QDialog& dialog)
    {
        Ui::AdvancedSnapshotCfgClass& ui = static_cast<Snap&>(dialog).Form();
        ui.m_plineEditInterval_Event->setText(ui.m_plineEditInterval_Event->text() == "55" ? "56" : "55");
        ui.m_pTimeQualityRank->SetRank(ui.m_pTimeQualityRank->GetRank() == 1 ? 2 : 1);
        ui.m_plineEditCount->setText(ui.m_plineEditCount->text() == "9" ? "8" : "9");
    };
    // These are the full widths of the three edited fields: two bytes of quality, four of event
    // interval and one of count. A control added to the edit above needs its bytes listed here as
    // well.
    row.vecOffsets = {
        Snap::TIME_QUALITY,       Snap::TIME_QUALITY + 1,   Snap::EVENT_INTERVAL, Snap::EVENT_INTERVAL + 1,
        Snap::EVENT_INTERVAL + 2, Snap::EVENT_INTERVAL + 3, Snap::COUNT};
    return row;
}

// The constant exists for its initialiser, which registers the row during static initialisation,
// so AddSubDialogRows() has to work that early.
const bool s_bSnapshotRows = AddSubDialogRows({SnapshotRow()});

} // namespace
