// The camera's advanced dialogs hand back the whole blocks they were given, changed only where the
// operator changed a control.
#include "Pages/Config/CameraPages/AdvancedRecordCfg.h"
#include "Pages/Config/CameraPages/AdvancedResolutionCfg.h"
#include "Pages/Config/CameraPages/ui_AdvancedRecordCfgClass.h"
#include "Pages/Config/CameraPages/ui_AdvancedResolutionCfgClass.h"

#include "InfoMgr/CapabilitySet/CfgBlock.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <cstring>
#include <vector>

namespace
{

// A record's bytes, typed or not, to compare whole.
template <class T> std::vector<uint8_t> Bytes(const T& record)
{
    // The bytes are copied into a vector so that typed records and raw blocks can be compared with
    // one EXPECT_EQ, padding and reserved bytes included.
    const auto bytes = Vexmira::RecordBytes(record);
    return {bytes.begin(), bytes.end()};
}

// Fills the block with a pattern in which neighbouring bytes differ, so a write to a wrong place
// shows up when whole blocks are compared. The bytes set by hand give the edits below a known
// starting value.
Vexmira::tagCfgBlock<sizeof(QDR_RECORD_CFG)> RecordBlock()
{
    Vexmira::tagCfgBlock<sizeof(QDR_RECORD_CFG)> block;
    for (size_t i = 0; i < block.bytes.size(); ++i)
        block.bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    block.bytes[492] = 75; // past the dialog's 60: kept unless the operator sets it
    block.bytes[496] = 2;
    // Audio starts at 0, so choosing index 1 in the "audio" row is a real change.
    block.bytes[497] = 0;
    return block;
}

// Each row opens a fresh dialog on the same block, makes at most one edit and presses OK. The
// block handed back must equal the original plus the duration's correction and the row's own
// bytes.
TEST(AdvancedFormsTest, TheRecordDialogWritesOnlyTheControlsTheOperatorChanged)
{
    // The pattern leaves codes no item carries at the pre- and post-record fields: they are kept.
    // The duration reads past 60 and is shown and stored as 60.
    const std::vector<std::pair<size_t, uint8_t>> vecDays = {{492, 60}, {493, 0}, {494, 0}, {495, 0}};
    const struct
    {
        const char* pCase;
        std::function<void(Ui::AdvancedRecordCfgClass&)> fnEdit;
        std::vector<std::pair<size_t, uint8_t>> vecChanged;
    } CASES[] = {
        {"untouched", [](Ui::AdvancedRecordCfgClass&) {}, {}},
        {"duration",
         [](Ui::AdvancedRecordCfgClass& ui) { ui.m_plineEdit_Duration->setText("45"); },
         {{492, 45}}},
        {"audio",
         [](Ui::AdvancedRecordCfgClass& ui) { ui.m_pcomboBox_AudioRecord->setCurrentIndex(1); },
         {{497, 1}}},
        {"redundant off",
         [](Ui::AdvancedRecordCfgClass& ui) { ui.m_pcomboBox_Redundant->setCurrentIndex(0); },
         {{496, 0}}},
    };
    for (const auto& row : CASES)
    {
        AdvancedRecordCfg dialog(nullptr);
        QDR_STREAM_CABAC_CFG cabac{};
        cabac.cabac = 1;
        const auto record = RecordBlock();
        // AsBlock lets the raw bytes be passed as the typed record that the dialog expects.
        dialog.SetRecordBlock(*Vexmira::AsBlock<const QDR_RECORD_CFG>(record));
        dialog.SetCabacBlock(cabac);
        dialog.SetDeviceType(196);
        dialog.ShowSettings(true);
        EXPECT_EQ(dialog.Form().m_plineEdit_Duration->text(), "60") << row.pCase;
        row.fnEdit(dialog.Form());
        dialog.OkButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << row.pCase;
        Vexmira::tagCfgBlock<sizeof(QDR_RECORD_CFG)> expected = RecordBlock();
        // The duration's correction goes in first and the row's bytes after it. In the "duration"
        // row 45 thus replaces the 60 at byte 492, while the three zeros above it stay.
        for (const auto& [nAt, nValue] : vecDays)
            expected.bytes[nAt] = nValue;
        for (const auto& [nAt, nValue] : row.vecChanged)
            expected.bytes[nAt] = nValue;
        EXPECT_EQ(Bytes(dialog.RecordBlock()), Bytes(expected)) << row.pCase;
        EXPECT_EQ(Bytes(dialog.CabacBlock()), Bytes(cabac)) << row.pCase;
    }
}

// First opens each of the three streams and presses OK without an edit, which must return the
// record byte for byte. Then it changes the event stream's type and expects a single byte to
// differ.
TEST(AdvancedFormsTest, TheEncodingDialogEditsTheChosenStreamsRecordOnly)
{
    Vexmira::tagCfgBlock<sizeof(QDR_COMPRESS_CFG)> block;
    for (size_t i = 0; i < block.bytes.size(); ++i)
        block.bytes[i] = static_cast<uint8_t>(i);
    // The top bit marks a custom rate, and the bits below it hold 3000 * 1024 = 3072000.
    const uint32_t nCustom = 0x80000000u | (3000u << 10);
    std::memcpy(block.data() + 60 + 4, &nCustom, 4); // the event stream: a custom rate
    block.bytes[60] = 128 | 1;                       // event parameters on, video and audio
    block.bytes[60 + 2] = 1;
    for (int iStream : {0, 1, 2})
    {
        AdvancedResolutionCfg dialog(nullptr);
        dialog.SetStreamIndex(iStream);
        dialog.SetCompressBlock(*Vexmira::AsBlock<const QDR_COMPRESS_CFG>(block));
        dialog.SetDeviceType(196);
        dialog.SetDrawnFrameVisible(false);
        dialog.BuildChoices();
        EXPECT_EQ(dialog.size(), QSize(382, 322));
        dialog.OkButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << iStream;
        EXPECT_EQ(Bytes(dialog.CompressBlock()), Bytes(block)) << "an untouched dialog keeps the record";
        // The stored byte is 129, but the list must show type 1: the event flag of 128 is not part
        // of the type.
        if (iStream == 2)
            EXPECT_EQ(dialog.Form().m_pcomboBox_StreamType->currentData().toInt(), 1);
    }
    AdvancedResolutionCfg dialog(nullptr);
    dialog.SetStreamIndex(2);
    dialog.SetCompressBlock(*Vexmira::AsBlock<const QDR_COMPRESS_CFG>(block));
    dialog.SetDeviceType(196);
    dialog.BuildChoices();
    // Picks type 0, so the stored byte goes from 129 to 128.
    dialog.Form().m_pcomboBox_StreamType->setCurrentIndex(0);
    dialog.OkButton()->click();
    Vexmira::tagCfgBlock<sizeof(QDR_COMPRESS_CFG)> expected = block;
    expected.bytes[60] = 128; // the event flag survives the stream type
    EXPECT_EQ(Bytes(dialog.CompressBlock()), Bytes(expected));
}

} // namespace
