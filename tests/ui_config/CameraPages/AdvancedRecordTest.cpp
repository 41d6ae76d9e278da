// The advanced record dialog: its lists by device type, the duration's bounds, codes no item
// carries, and the byte oracle over its two blocks (508 bytes of record parameters, 36 of CABAC).
#include "Pages/Config/CameraPages/AdvancedRecordCfg.h"
#include "Pages/Config/CameraPages/ui_AdvancedRecordCfgClass.h"
#include "Public/CPushButton.h"
#include "Public/RecordFields.h"
#include "support/SubDialogRoundTrip.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstddef>
#include <cstring>
#include <span>

namespace
{

using Rec = AdvancedRecordCfg;
// The oracle's vector: the record, then the CABAC block. The oracle writes and reads bytes by offset on
// purpose: it checks the dialog's typed path against the record's bytes, not against itself.
constexpr size_t RECORD = sizeof(QDR_RECORD_CFG);
// The offsets are taken from the struct itself, so they follow its layout if a field moves.
constexpr size_t POST_RECORD = offsetof(QDR_RECORD_CFG, postRecord);
constexpr size_t PRE_RECORD = offsetof(QDR_RECORD_CFG, preRecord);
constexpr size_t DURATION = offsetof(QDR_RECORD_CFG, recordDays);
constexpr size_t REDUNDANT = offsetof(QDR_RECORD_CFG, redundant);
constexpr size_t AUDIO = offsetof(QDR_RECORD_CFG, audioRecord);
// The CABAC block follows the record in the vector, so its offsets begin at RECORD.
constexpr size_t CABAC_AT = RECORD + offsetof(QDR_STREAM_CABAC_CFG, cabac);

// Builds the vector that Open() takes and Back() returns. The three numbers are four-byte fields,
// the last three arguments single bytes. Bytes that belong to no argument keep a pattern, so a
// stray write to them is noticed.
std::vector<uint8_t> Record(uint32_t nPre, uint32_t nPost, uint32_t nDays, uint8_t byRedundant,
                            uint8_t byAudio, uint8_t byCabac)
{
    std::vector<uint8_t> v(RECORD + sizeof(QDR_STREAM_CABAC_CFG), 0);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<uint8_t>(i * 13 + 5);
    // The fields must be written after the pattern, which would otherwise overwrite them.
    WriteRecordField(v, PRE_RECORD, 4, nPre);
    WriteRecordField(v, POST_RECORD, 4, nPost);
    WriteRecordField(v, DURATION, 4, nDays);
    v[REDUNDANT] = byRedundant;
    v[AUDIO] = byAudio;
    v[CABAC_AT] = byCabac;
    return v;
}

// The opener's part: both blocks into the dialog, as the page does.
Rec* Open(QWidget* pParent, const std::vector<uint8_t>& v, int iType, bool bRedundancy)
{
    // With a parent, Qt deletes the dialog along with it. Without one the caller owns it, so the
    // tests below hold the pointer in a unique_ptr.
    auto* pDialog = new Rec(pParent);
    if (iType == Rec::SHORT_PRE_RECORD_TYPE)
        pDialog->SetShortPreRecordList();
    QDR_RECORD_CFG record;
    QDR_STREAM_CABAC_CFG cabac;
    // v must hold both blocks in full, since the copies don't check its length.
    std::memcpy(&record, v.data(), RECORD);
    std::memcpy(&cabac, v.data() + RECORD, sizeof(cabac));
    pDialog->SetRecordBlock(record);
    pDialog->SetCabacBlock(cabac);
    pDialog->SetDeviceType(iType);
    // Comes last, when the blocks and the device type are already in the dialog.
    pDialog->ShowSettings(bRedundancy);
    return pDialog;
}

// The reverse of Open(): joins both blocks in the order of Record(), so a result can be compared
// directly with a vector built there.
std::vector<uint8_t> Back(const Rec& dialog)
{
    const std::span<const uint8_t> record = Vexmira::RecordBytes(dialog.RecordBlock());
    const std::span<const uint8_t> cabac = Vexmira::RecordBytes(dialog.CabacBlock());
    std::vector<uint8_t> v(record.begin(), record.end());
    v.insert(v.end(), cabac.begin(), cabac.end());
    return v;
}

// Describes this dialog to the shared round-trip check: how to make a random record, open the
// dialog on it, edit it and take the blocks back, and which bytes an OK may change.
SubDialogRow RecordRow()
{
    SubDialogRow row;
    row.strName = "advanced record (508 + 36)";
    row.nSize = RECORD + sizeof(QDR_STREAM_CABAC_CFG);
    row.pattern = [](std::mt19937& rng, std::vector<uint8_t>& v)
    {
        for (uint8_t& b : v)
            b = static_cast<uint8_t>(rng());
        // Random bytes fill the blocks, but the edited fields get values that the controls can
        // show: 0 to 7 for the eight pre-record items, 0 to 6 for the seven post-record items, and
        // at most 60 for the duration. A larger duration would be cut to 60 and change the record
        // without an edit.
        WriteRecordField(v, PRE_RECORD, 4, rng() % 8);
        WriteRecordField(v, POST_RECORD, 4, rng() % 7);
        WriteRecordField(v, DURATION, 4, rng() % 61);
        v[REDUNDANT] = rng() % 2;
        v[AUDIO] = rng() % 2;
        v[CABAC_AT] = rng() % 2;
    };
    row.open = [](QWidget* pParent, std::vector<uint8_t>& copy) -> QDialog*
    { return Open(pParent, copy, 196, true); };
    row.handBack = [](QDialog& dialog, std::vector<uint8_t>& copy)
    { copy = Back(static_cast<Rec&>(dialog)); };
    row.edit = [](QDialog& dialog)
    {
        Ui::AdvancedRecordCfgClass& ui = static_cast<Rec&>(dialog).Form();
        // Moves on by one item and wraps from 7 to 0, so the selection changes whatever the random
        // record held.
        ui.m_pcomboBox_PreRecord->setCurrentIndex((ui.m_pcomboBox_PreRecord->currentIndex() + 1) % 8);
        // Uses 34 if the field already shows 33, so that this edit is a change too.
        ui.m_plineEdit_Duration->setText(ui.m_plineEdit_Duration->text() == "33" ? "34" : "33");
        // Swaps index 0 and 1, which works because the pattern stores just 0 or 1 for audio.
        ui.m_pcomboBox_AudioRecord->setCurrentIndex(1 - ui.m_pcomboBox_AudioRecord->currentIndex());
    };
    // Lists each byte from the post-record field through the audio byte, both ends included. The
    // CABAC byte lies beyond this range and must come back as it was.
    for (size_t i = POST_RECORD; i <= AUDIO; ++i)
        row.vecOffsets.push_back(i);
    return row;
}

// Runs during static initialisation, so the row is in the list by the time GoogleTest asks for the
// parameters.
const bool s_bRecordRows = AddSubDialogRows({RecordRow()});

class SubDialogRoundTrip : public ::testing::TestWithParam<SubDialogRow>
{
};

// The name is built from the index, because a GoogleTest name may hold just letters, digits and
// underscores, and the row's own name has spaces and brackets.
INSTANTIATE_TEST_SUITE_P(Rows, SubDialogRoundTrip, ::testing::ValuesIn(SubDialogRows()),
                         [](const ::testing::TestParamInfo<SubDialogRow>& info)
                         { return "row" + std::to_string(info.index); });

TEST_P(SubDialogRoundTrip, OkWritesOnlyTheRowsOffsetsCancelAndCloseLeaveTheRecord)
{
    // Fixed seeds make a failing record come up again on the next run.
    for (const uint32_t nSeed : {7u, 1234u, 99u})
        EXPECT_TRUE(RunSubDialogRowAllEnds(GetParam(), -1, nSeed));
}

// Opens the same record under different device types and checks which items, enabled states and
// rows the dialog shows. The codes 2 and 3 must read "10s" and "1m" in each case, the short list
// included.
TEST(AdvancedRecord, ListsAndRowsFollowTheDeviceType)
{
    struct Case
    {
        const char* pszName;
        int iType;
        bool bRedundancy;
        int iPreItems;
        bool bDurationOn;
        bool bRedundantOn;
        bool bAudioShown;
        bool bRedundantShown;
    };
    const Case cases[] = {
        {"advanced video", 196, true, 8, true, true, true, true},
        {"2301: short list, no audio row", 2301, true, 7, true, false, false, true},
        {"other types: read only", 3, true, 8, false, false, true, true},
        {"no redundancy offered", 196, false, 8, true, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        QWidget parent;
        // isVisible() is true for a control only when its parents are shown too, so both the
        // parent and the dialog have to be shown before the checks.
        parent.show();
        // Declared after the parent, so the dialog is destroyed first and the parent has no child
        // left to delete a second time.
        std::unique_ptr<Rec> pDialog(Open(&parent, Record(2, 3, 10, 1, 1, 1), c.iType, c.bRedundancy));
        pDialog->show();
        Ui::AdvancedRecordCfgClass& ui = pDialog->Form();
        EXPECT_EQ(c.iPreItems, ui.m_pcomboBox_PreRecord->count());
        EXPECT_EQ(7, ui.m_pcomboBox_PostRecord->count());
        EXPECT_EQ(c.bDurationOn, ui.m_plineEdit_Duration->isEnabled());
        EXPECT_EQ(c.bRedundantOn, ui.m_pcomboBox_Redundant->isEnabled());
        EXPECT_EQ(c.bAudioShown, ui.m_pcomboBox_AudioRecord->isVisible());
        EXPECT_EQ(c.bAudioShown, ui.label_5->isVisible());
        EXPECT_EQ(c.bRedundantShown, ui.m_pcomboBox_Redundant->isVisible());
        EXPECT_FALSE(ui.m_pcomboBox_EnableCabac->isVisible());
        EXPECT_EQ("10s", ui.m_pcomboBox_PreRecord->currentText());
        EXPECT_EQ("1m", ui.m_pcomboBox_PostRecord->currentText());
        EXPECT_EQ(QSize(390, 272), pDialog->size());
    }
}

TEST(AdvancedRecord, StoredValuesAtTheEdges)
{
    struct Case
    {
        const char* pszName;
        int iType;
        std::vector<uint8_t> seed;
        std::function<void(Ui::AdvancedRecordCfgClass&)> edit;
        // The duration shown before the edit. In the empty-duration row it is therefore "20",
        // although 0 is stored in the end.
        QString strShownDays;
        std::vector<uint8_t> expected;
    };
    const auto noEdit = [](Ui::AdvancedRecordCfgClass&) {};
    // In the first two rows the pre-record code is 7, while the list for 2301 has seven items, so
    // no item carries it. Without an edit the 7 must come back, and picking the first item must
    // store 0.
    const Case cases[] = {
        // Safe form: a code no item carries stays as stored unless the operator picks an item.
        {"no limit on 2301 is kept", 2301, Record(7, 1, 5, 0, 0, 0), noEdit, "5", Record(7, 1, 5, 0, 0, 0)},
        {"picked over an unknown code", 2301, Record(7, 1, 5, 0, 0, 0),
         [](Ui::AdvancedRecordCfgClass& ui) { ui.m_pcomboBox_PreRecord->setCurrentIndex(0); }, "5",
         Record(0, 1, 5, 0, 0, 0)},
        {"90 days show and store 60", 196, Record(1, 1, 90, 0, 0, 0), noEdit, "60",
         Record(1, 1, 60, 0, 0, 0)},
        {"an empty duration stores 0", 196, Record(1, 1, 20, 0, 0, 0),
         [](Ui::AdvancedRecordCfgClass& ui) { ui.m_plineEdit_Duration->clear(); }, "20",
         Record(1, 1, 0, 0, 0, 0)},
        {"a hidden CABAC switch and disabled rows write back what they had", 3, Record(4, 6, 12, 1, 1, 1),
         noEdit, "12", Record(4, 6, 12, 1, 1, 1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        std::unique_ptr<Rec> pDialog(Open(nullptr, c.seed, c.iType, true));
        EXPECT_EQ(c.strShownDays, pDialog->Form().m_plineEdit_Duration->text());
        c.edit(pDialog->Form());
        pDialog->OkButton()->click();
        EXPECT_EQ(QDialog::Accepted, pDialog->result());
        // Compares both blocks in full, so a change to any byte outside the expected ones fails as
        // well.
        EXPECT_EQ(c.expected, Back(*pDialog));
    }
}

TEST(AdvancedRecord, ReturnAcceptsWithTheCurrentValuesAndTheDurationIsBounded)
{
    QWidget parent;
    parent.show();
    std::unique_ptr<Rec> pDialog(Open(&parent, Record(1, 1, 5, 0, 0, 0), 196, true));
    pDialog->show();
    Ui::AdvancedRecordCfgClass& ui = pDialog->Form();
    // Emptied first, so that the keys typed next are the whole text. The first 9 is accepted, the
    // second would make 99 and is refused, and 9 remains.
    ui.m_plineEdit_Duration->clear();
    QTest::keyClicks(ui.m_plineEdit_Duration, "99");
    EXPECT_EQ("9", ui.m_plineEdit_Duration->text()) << "the validator stops at 60";
    EXPECT_EQ("Duration ranges from 0 to 60.", ui.m_plineEdit_Duration->toolTip());
    // The key goes to the dialog and no button is clicked, so this covers accepting by keyboard.
    // The 9 must then be found in the stored duration.
    QTest::keyClick(pDialog.get(), Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, pDialog->result());
    EXPECT_EQ(9U, ReadU32(Back(*pDialog), DURATION));
}

} // namespace
