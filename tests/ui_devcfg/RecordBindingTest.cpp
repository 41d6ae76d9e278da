// The fields of a device record held as bytes: little-endian numbers, choices, flags, bits and fixed
// texts shown from a record and saved into it, leaving every other byte as the device sent it; the
// checks of a form shown at their field.
#include "DataProcess/FixedText.h"
#include "Pages/Config/CRecordPair.h"
#include "Public/CFieldBinding.h"
#include "Public/CToolTip.h"
#include "Public/ClientConfigList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace
{

// Checks how widgets are bound to byte ranges of a 64-byte record that is kept twice, as fetched
// and as working bytes. A test writes the device's values into the working bytes and calls
// TakeFetched to make them the baseline; Show then fills the widgets, and a save carries edits
// back into the working bytes. Comparing the two copies tells which bytes the save touched, so
// TakeFetched has to follow every change meant as device data. The byte helpers and the form
// checks are tested on their own.
class RecordBindingTest : public ::testing::Test
{
protected:
    // The codec decides how texts turn into bytes; the two-byte character in the fixed text test
    // counts as one character only under UTF-8.
    void SetUp() override { ClientConfigList::SetLanguageCodec(QTextCodec::codecForName("UTF-8")); }
    // The codec and the tip are shared by the whole process and would otherwise carry over into
    // the next test.
    void TearDown() override
    {
        ClientConfigList::SetLanguageCodec(nullptr);
        CToolTip::HideText();
    }

    // A record whose every byte is 0xA5, so that a write that strays shows.
    static CRecordPair<Vexmira::tagCfgBlock<64>> Patterned()
    {
        CRecordPair<Vexmira::tagCfgBlock<64>> pair;
        pair.working.bytes.fill(0xA5);
        pair.TakeFetched();
        return pair;
    }

    // Offsets in rising order where the working bytes differ from the fetched ones. A byte
    // rewritten with its old value does not appear.
    static std::vector<size_t> Changed(const CRecordPair<Vexmira::tagCfgBlock<64>>& pair)
    {
        std::vector<size_t> vecOffsets;
        for (size_t i = 0; i < 64; ++i)
        {
            if (pair.working.bytes[i] != pair.fetched.bytes[i])
                vecOffsets.push_back(i);
        }
        return vecOffsets;
    }

    // Both arguments are the working bytes, so a second save builds on what the first one left and
    // not on the fetched record.
    static void SaveInto(const CRecordBinding& binding, CRecordPair<Vexmira::tagCfgBlock<64>>& pair)
    {
        std::span<uint8_t> working = pair.Working();
        binding.Save(working, pair.Working());
    }
};

TEST_F(RecordBindingTest, FieldsAreLittleEndianAndNeverReachPastTheRecord)
{
    std::array<uint8_t, 8> bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    EXPECT_EQ(ReadU8(bytes, 7), 0x08u);
    // Bytes 1 and 2 are 02 and 03; with the low byte first they read as 0x0302.
    EXPECT_EQ(ReadU16(bytes, 1), 0x0302u);
    // Four bytes from offset 4 end exactly at the last byte. From offset 5 the field would need
    // byte 8, which does not exist, so the whole read gives 0.
    EXPECT_EQ(ReadU32(bytes, 4), 0x08070605u);
    EXPECT_EQ(ReadU32(bytes, 5), 0u) << "past the end reads 0";
    EXPECT_EQ(ReadRecordField(bytes, 0, 3), 0u) << "no 3-byte fields";
    // Bytes 6 to 9 would be needed and the array ends at 7; the write is dropped whole, not cut to
    // the two bytes that fit.
    WriteRecordField(bytes, 6, 4, 0xFFFFFFFF);
    EXPECT_EQ(bytes[6], 0x07) << "a write past the end changes nothing";
    WriteRecordField(bytes, 2, 2, 0x12345678);
    EXPECT_EQ(ReadU16(bytes, 2), 0x5678u) << "the low bytes of a wider value";
    EXPECT_EQ(ReadU8(bytes, 4), 0x05u);
    // Bit 9 of a two-byte field is 0x02 in its second byte. 0x0201 already has it, so the value
    // stays the same.
    WriteRecordBit(bytes, 0, 2, 9, true);
    EXPECT_EQ(ReadU16(bytes, 0), 0x0201u | 0x0200u);
    EXPECT_TRUE(ReadRecordBit(bytes, 0, 2, 9));
    EXPECT_FALSE(ReadRecordBit(bytes, 0, 2, 16)) << "a bit beyond the field";
}

TEST_F(RecordBindingTest, OnlyTheEditedFieldsBytesChange)
{
    QLineEdit number;
    QComboBox choice;
    // The item data is what the record stores, not the index: 7 in the record selects index 1.
    choice.addItem("one", 1);
    choice.addItem("seven", 7);
    QCheckBox flag;
    QCheckBox bit;
    CRecordBinding binding;
    // The fields take bytes 4-5, 8-11, 12 and 16-17. The gaps between them keep the 0xA5 pattern,
    // where a stray write would show.
    binding.Number(&number, 4, 2).Choice(&choice, 8, 4).Flag(&flag, 12, 1).Bit(&bit, 16, 2, 9);
    CRecordPair<Vexmira::tagCfgBlock<64>> pair = Patterned();
    WriteRecordField(pair.working.bytes, 4, 2, 300);
    WriteRecordField(pair.working.bytes, 8, 4, 7);
    WriteRecordField(pair.working.bytes, 12, 1, 2); // any value but 0 is on
    // Without this the values just written would themselves count as changes.
    pair.TakeFetched();
    binding.Show(pair.Fetched());
    EXPECT_EQ(number.text(), "300");
    EXPECT_EQ(choice.currentIndex(), 1);
    EXPECT_TRUE(flag.isChecked());
    EXPECT_FALSE(bit.isChecked()) << "0xA5A5 has bit 9 clear";
    EXPECT_FALSE(binding.IsModified(pair.Fetched()));
    SaveInto(binding, pair);
    EXPECT_TRUE(Changed(pair).empty()) << "unchanged widgets write nothing, the flag keeps its 2";

    // The blanks are ignored. 300 is 0x012C and 301 is 0x012D, so only the low byte at offset 4
    // changes; bit 9 lies in the second byte of its field, offset 17, which goes from 0xA5 to
    // 0xA7.
    number.setText(" 301 ");
    bit.setChecked(true);
    EXPECT_TRUE(binding.IsModified(pair.Fetched()));
    SaveInto(binding, pair);
    EXPECT_EQ(Changed(pair), (std::vector<size_t>{4, 17}));
    EXPECT_EQ(ReadU16(pair.Working(), 4), 301u);
    EXPECT_EQ(ReadU16(pair.Working(), 16), 0xA5A5u | 0x0200u);

    number.setText("abc");
    SaveInto(binding, pair);
    EXPECT_EQ(ReadU16(pair.Working(), 4), 0u) << "a text that is no number counts as 0";
}

TEST_F(RecordBindingTest, AChoiceKeepsAValueNoItemCarries)
{
    QComboBox choice;
    choice.addItem("one", 1);
    CRecordBinding binding;
    binding.Choice(&choice, 0, 1);
    CRecordPair<Vexmira::tagCfgBlock<64>> pair = Patterned();
    // No item carries 9, so the box shows no selection, and a save in that state has to leave the
    // 9 alone. Only picking an item replaces it.
    WriteRecordField(pair.working.bytes, 0, 1, 9);
    pair.TakeFetched();
    binding.Show(pair.Fetched());
    EXPECT_EQ(choice.currentIndex(), -1);
    SaveInto(binding, pair);
    EXPECT_EQ(ReadU8(pair.Working(), 0), 9u);
    choice.setCurrentIndex(0);
    SaveInto(binding, pair);
    EXPECT_EQ(ReadU8(pair.Working(), 0), 1u);
}

TEST_F(RecordBindingTest, FixedTextsFillTheirWidthAndAreCutOnACharacterBoundary)
{
    QLineEdit name;
    CRecordBinding binding;
    binding.FixedText(&name, 8, 32);
    CRecordPair<Vexmira::tagCfgBlock<64>> pair;
    const std::string strFull(32, 'n'); // a full field has no terminator
    std::memcpy(pair.working.data() + 8, strFull.data(), 32);
    // The text field covers bytes 8 to 39. A read running past its end would add this X to the
    // name, and an overlong write would destroy it.
    pair.working.bytes[40] = 'X'; // the next field
    pair.TakeFetched();
    binding.Show(pair.Fetched());
    EXPECT_EQ(name.text(), QString::fromStdString(strFull)) << "read within the field only";
    EXPECT_FALSE(binding.IsModified(pair.Fetched()));

    // A cut at 32 bytes would split the last character of the third case, so all of it is dropped
    // and 31 bytes remain. The short text comes last, over a longer one, to show that the old tail
    // is cleared.
    struct Case
    {
        std::string strTyped;
        std::string strStored;
    } cases[] = {
        {std::string(32, 'a'), std::string(32, 'a')},
        {std::string(33, 'b'), std::string(32, 'b')},
        {std::string(31, 'c') + "\xC3\xA9", std::string(31, 'c')}, // 33 bytes ending in a two-byte character
        {"short", "short"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.strTyped);
        name.setText(QString::fromStdString(c.strTyped));
        SaveInto(binding, pair);
        const auto* pField = reinterpret_cast<const char*>(pair.working.data() + 8);
        // The length is bounded by the width, since a text of 32 bytes leaves no room for a
        // terminator.
        EXPECT_EQ(std::string(pField, ::strnlen(pField, 32)), c.strStored);
        EXPECT_EQ(pair.working.bytes[40], 'X');
        // The stored, possibly cut text becomes the baseline while the widget still holds all that
        // was typed, such as 33 letters against 32 stored.
        pair.TakeFetched();
        EXPECT_FALSE(binding.IsModified(pair.Fetched())) << "the kept text counts as unchanged";
    }
    // Filled with x beforehand, so the two zero bytes after "ab" must come from the copy.
    char field[4] = {'x', 'x', 'x', 'x'};
    Vexmira::CopyFixedTextUnterminated(field, "ab");
    EXPECT_EQ(std::string(field, 4), std::string("ab\0\0", 4));
    EXPECT_EQ(FixedName32ToQString(strFull.c_str()), QString::fromStdString(strFull));
}

TEST_F(RecordBindingTest, TheFirstFailingCheckShowsAtItsFieldAfterItsPage)
{
    QWidget form;
    auto* pPort = new QLineEdit(&form);
    auto* pName = new QLineEdit(&form);
    form.show();
    CRecordBinding binding;
    // Checks run in the order they are added, so the port is judged before the name.
    binding.Range(pPort, 2000, 65535, "Device port range is 2000-65535.")
        .Verify(pName,
                [pName] { return pName->text().isEmpty() ? QString("Name cannot be empty.") : QString(); });
    // Records the widget handed to the callback; it stays null when every check passes.
    QWidget* pBrought = nullptr;
    const auto bring = [&pBrought](QWidget* pAt) { pBrought = pAt; };
    // The ports step around the limits: 1999 and 65536 fail, 2000 and 65535 pass. In the third row
    // both fields are wrong and the port's message wins; the last row also shows that a trailing
    // blank is ignored.
    for (const auto& [strPort, strName, pFailing, strMessage] :
         {std::tuple<QString, QString, QWidget*, QString>{" 1999", "n", pPort,
                                                          "Device port range is 2000-65535."},
          {"x", "n", pPort, "Device port range is 2000-65535."},
          {"65536", "", pPort, "Device port range is 2000-65535."},
          {"2000", "", pName, "Name cannot be empty."},
          {"65535 ", "n", nullptr, ""}})
    {
        SCOPED_TRACE(strPort.toStdString());
        pBrought = nullptr;
        // Hidden before each row, so that the passing row, which expects no message, does not see
        // the tip of the row before.
        CToolTip::HideText();
        pPort->setText(strPort);
        pName->setText(strName);
        EXPECT_EQ(binding.Validate(bring), pFailing == nullptr);
        EXPECT_EQ(pBrought, pFailing);
        EXPECT_EQ(CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
                      ? CToolLabel::Instance()->text()
                      : QString(),
                  strMessage);
    }
}

} // namespace
