// The fields of a device record held as bytes: little-endian numbers, choices, flags, bits and fixed
// texts shown from a record and saved into it, leaving every other byte as the device sent it; the
// checks of a form shown at their field.
#include "DataProcess/FixedText.h"
#include "Pages/Config/Frame/CRecordPair.h"
#include "Public/CFieldBinding.h"
#include "Public/CToolTip.h"
#include "Public/ClientConfigList.h"
#include <quadrel/QuadrelDeviceConfig.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <tuple>

namespace
{

// Widgets are put into a CRecordBinding, a record is shown through them, some are edited, and the
// saved bytes are compared with a known 0xA5 pattern. Two kinds of record go through this path: a
// raw 64-byte block held as a fetched and a working half, with fields given by offset and width,
// and typed device structs, with fields given by member pointers. A record has to be shown before
// the edits and the save, because what counts as an edit depends on what was shown. The fixture
// pins the language codec and hides the tooltip after each test, since both are shared by the
// whole process.
class RecordBindingTest : public ::testing::Test
{
protected:
    // The fixed-text cases count bytes, so they need a known codec: under UTF-8 the bytes C3 A9
    // are one character. Qt owns the codec object, so nothing here deletes it.
    void SetUp() override { ClientConfigList::SetLanguageCodec(QTextCodec::codecForName("UTF-8")); }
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
        // Makes the fetched half equal to the working one. Without it the fetched half would lack
        // the pattern and Changed would report offsets no binding had written.
        pair.TakeFetched();
        return pair;
    }

    // Gives the differing offsets in ascending order, so a test can compare the whole list at
    // once. A byte rewritten with the value it already had is not reported.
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

    // Both arguments view the working half. The fetched half stays as it was, which is what
    // Changed measures against.
    static void SaveInto(const CRecordBinding& binding, CRecordPair<Vexmira::tagCfgBlock<64>>& pair)
    {
        std::span<uint8_t> working = pair.Working();
        binding.Save(working, pair.Working());
    }
};

TEST_F(RecordBindingTest, FieldsAreLittleEndianAndNeverReachPastTheRecord)
{
    // Byte i holds i + 1, so each expected value tells which offsets were read: 0x0302 is offsets
    // 1 and 2, low byte first.
    std::array<uint8_t, 8> bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    EXPECT_EQ(ReadU8(bytes, 7), 0x08u);
    EXPECT_EQ(ReadU16(bytes, 1), 0x0302u);
    EXPECT_EQ(ReadU32(bytes, 4), 0x08070605u);
    // Four bytes from offset 5 would need offset 8, one past the end. The whole read is refused;
    // the three bytes that exist are not returned as a partial number.
    EXPECT_EQ(ReadU32(bytes, 5), 0u) << "past the end reads 0";
    EXPECT_EQ(ReadRecordField(bytes, 0, 3), 0u) << "no 3-byte fields";
    // Offsets 6 and 7 would still fit, yet neither may change: a field is written whole or left
    // alone.
    WriteRecordField(bytes, 6, 4, 0xFFFFFFFF);
    EXPECT_EQ(bytes[6], 0x07) << "a write past the end changes nothing";
    // Only 78 56 is stored, at offsets 2 and 3. The check of offset 4 below shows that the upper
    // half did not spill over.
    WriteRecordField(bytes, 2, 2, 0x12345678);
    EXPECT_EQ(ReadU16(bytes, 2), 0x5678u) << "the low bytes of a wider value";
    EXPECT_EQ(ReadU8(bytes, 4), 0x05u);
    WriteRecordBit(bytes, 0, 2, 9, true);
    EXPECT_EQ(ReadU16(bytes, 0), 0x0201u | 0x0200u);
    // Bits count from the low end of the whole field, so bit 9 is mask 0x02 in its second byte,
    // and 15 is the highest a two-byte field has.
    EXPECT_TRUE(ReadRecordBit(bytes, 0, 2, 9));
    EXPECT_FALSE(ReadRecordBit(bytes, 0, 2, 16)) << "a bit beyond the field";
}

TEST_F(RecordBindingTest, OnlyTheEditedFieldsBytesChange)
{
    QLineEdit number;
    QComboBox choice;
    choice.addItem("one", 1);
    choice.addItem("seven", 7);
    QCheckBox flag;
    QCheckBox bit;
    CRecordBinding binding;
    // The fields take bytes 4-5, 8-11, 12 and 16-17. The gaps between them keep the pattern, so a
    // write of the wrong width would show up.
    binding.Number(&number, 4, 2).Choice(&choice, 8, 4).Flag(&flag, 12, 1).Bit(&bit, 16, 2, 9);
    CRecordPair<Vexmira::tagCfgBlock<64>> pair = Patterned();
    WriteRecordField(pair.working.bytes, 4, 2, 300);
    // A choice is matched by its item's data and not by its position: 7 selects the second item,
    // index 1.
    WriteRecordField(pair.working.bytes, 8, 4, 7);
    WriteRecordField(pair.working.bytes, 12, 1, 2); // any value but 0 is on
    // The values above went into the working half, while Show and IsModified below look at the
    // fetched one.
    pair.TakeFetched();
    binding.Show(pair.Fetched());
    EXPECT_EQ(number.text(), "300");
    EXPECT_EQ(choice.currentIndex(), 1);
    EXPECT_TRUE(flag.isChecked());
    EXPECT_FALSE(bit.isChecked()) << "0xA5A5 has bit 9 clear";
    EXPECT_FALSE(binding.IsModified(pair.Fetched()));
    SaveInto(binding, pair);
    // Writing a plain 1 for the ticked box would replace the device's 2 and appear here as offset
    // 12.
    EXPECT_TRUE(Changed(pair).empty()) << "unchanged widgets write nothing, the flag keeps its 2";

    number.setText(" 301 ");
    bit.setChecked(true);
    EXPECT_TRUE(binding.IsModified(pair.Fetched()));
    SaveInto(binding, pair);
    // 300 is 0x012C and 301 is 0x012D, so only the low byte at 4 differs; the blanks around the
    // text are ignored. Bit 9 lies in the upper byte of the field at 16, hence 17, where A5
    // becomes A7.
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
    WriteRecordField(pair.working.bytes, 0, 1, 9);
    pair.TakeFetched();
    binding.Show(pair.Fetched());
    // No item carries 9, so nothing is selected. A save in that state has no item value to write
    // and must leave the 9 alone; picking an item is what replaces it.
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
    // The field covers bytes 8 to 39. With no terminator in it, a read that looked for one would
    // run on into this X and show a 33rd character.
    pair.working.bytes[40] = 'X'; // the next field
    pair.TakeFetched();
    binding.Show(pair.Fetched());
    EXPECT_EQ(name.text(), QString::fromStdString(strFull)) << "read within the field only";
    EXPECT_FALSE(binding.IsModified(pair.Fetched()));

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
    // The cases share one record, so each save lands on the previous text. "short" follows 31 c's
    // and would read back with c's behind it if the rest of the field were not cleared.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.strTyped);
        name.setText(QString::fromStdString(c.strTyped));
        SaveInto(binding, pair);
        const auto* pField = reinterpret_cast<const char*>(pair.working.data() + 8);
        // The length is bounded because the full 32-byte cases leave no zero inside the field.
        EXPECT_EQ(std::string(pField, ::strnlen(pField, 32)), c.strStored);
        EXPECT_EQ(pair.working.bytes[40], 'X');
        pair.TakeFetched();
        // The widget may still hold 33 bytes while the record holds the cut text. The comparison
        // has to allow for the cut, or an already saved name would go on counting as an edit.
        EXPECT_FALSE(binding.IsModified(pair.Fetched())) << "the kept text counts as unchanged";
    }
    char field[4] = {'x', 'x', 'x', 'x'};
    // All four bytes start as x, so this also shows that the part behind the text is filled with
    // zeros.
    Vexmira::CopyFixedTextUnterminated(field, "ab");
    EXPECT_EQ(std::string(field, 4), std::string("ab\0\0", 4));
    EXPECT_EQ(FixedName32ToQString(strFull.c_str()), QString::fromStdString(strFull));
}

// A typed record whose every byte is 0xA5, and the places where it differs from that.
QDR_NETCFG_V30 PatternedNetwork()
{
    QDR_NETCFG_V30 record;
    // Filling by memset and not member by member gives the pattern to each byte of the struct,
    // including any that no member assignment reaches.
    std::memset(&record, 0xA5, sizeof(record));
    return record;
}

// Compares with the constant 0xA5 and not with an earlier copy. Values a test assigns itself are
// therefore reported too and have to be allowed for in the expected list.
std::vector<size_t> ChangedBytes(const QDR_NETCFG_V30& record)
{
    const std::span<const uint8_t> bytes = Vexmira::RecordBytes(record);
    std::vector<size_t> vecOffsets;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] != 0xA5)
            vecOffsets.push_back(i);
    }
    return vecOffsets;
}

std::vector<size_t> Span(size_t nOffset, size_t nSize)
{
    std::vector<size_t> vecOffsets(nSize);
    for (size_t i = 0; i < nSize; ++i)
        vecOffsets[i] = nOffset + i;
    return vecOffsets;
}

TEST_F(RecordBindingTest, ANestedPathWritesOnlyItsFieldsBytes)
{
    QLineEdit mtu;
    QCheckBox dhcp;
    QCheckBox bit;
    QComboBox speed;
    speed.addItem("auto", 5);
    speed.addItem("100M", 4);
    QLineEdit resolver;
    CRecordBinding binding;
    // A path runs from the outer member through an array index to the inner member, so this row is
    // the mtu of the second card. Range names no widget and applies to the row added just before
    // it, which makes the order of the chain matter.
    binding.Number(&mtu, &QDR_NETCFG_V30::ethernet, 1, &QDR_ETHERNET_V30::mtu)
        .Range(576, 1500, "MTU range is 576-1500.")
        .Flag(&dhcp, &QDR_NETCFG_V30::useDhcp)
        .Bit(&bit, &QDR_NETCFG_V30::httpPort, 12)
        .Choice(&speed, &QDR_NETCFG_V30::ethernet, 0, &QDR_ETHERNET_V30::netInterface)
        .FixedText(&resolver, &QDR_NETCFG_V30::resolverName);
    QDR_NETCFG_V30 record = PatternedNetwork();
    record.ethernet[1].mtu = 1400;
    record.ethernet[0].netInterface = 4;
    binding.ShowRecord(record);
    EXPECT_EQ(mtu.text(), "1400");
    EXPECT_TRUE(dhcp.isChecked());
    EXPECT_FALSE(bit.isChecked()) << "0xA5A5 has bit 12 clear";
    EXPECT_EQ(speed.currentIndex(), 1);
    EXPECT_FALSE(binding.IsRecordModified(record));

    // Index 1 lies one whole QDR_ETHERNET_V30 into the array; the interface below is at index 0
    // and needs no such step.
    const size_t nMtu =
        offsetof(QDR_NETCFG_V30, ethernet) + sizeof(QDR_ETHERNET_V30) + offsetof(QDR_ETHERNET_V30, mtu);
    const size_t nInterface = offsetof(QDR_NETCFG_V30, ethernet) + offsetof(QDR_ETHERNET_V30, netInterface);
    const size_t nHttp = offsetof(QDR_NETCFG_V30, httpPort);
    struct Case
    {
        std::function<void()> edit;
        std::vector<size_t> changed; // besides the bytes the record was given above
    } cases[] = {
        {[&] { mtu.setText(" 1500 "); }, {nMtu, nMtu + 1}}, // 0x05DC over 1400
        {[&] { bit.setChecked(true); }, {nHttp + 1}},
        {[&] { speed.setCurrentIndex(0); }, {nInterface}},
        {[&] { dhcp.setChecked(false); }, {offsetof(QDR_NETCFG_V30, useDhcp)}},
        {[&] { resolver.setText("ns"); }, Span(offsetof(QDR_NETCFG_V30, resolverName), 64)},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a fresh record, and showing it resets the widgets the previous
        // case edited, so the edits do not add up.
        QDR_NETCFG_V30 saved = PatternedNetwork();
        saved.ethernet[1].mtu = 1400;
        saved.ethernet[0].netInterface = 4;
        const std::vector<size_t> vecGiven = ChangedBytes(saved);
        binding.ShowRecord(saved);
        c.edit();
        EXPECT_TRUE(binding.IsRecordModified(saved));
        binding.SaveRecord(saved);
        std::vector<size_t> vecExpected = vecGiven;
        // An edited byte may already differ from the pattern: 1400 is 0x0578 and 1500 is 0x05DC,
        // and neither has an A5 byte. Such offsets are added only once, or the lists could not
        // match.
        for (size_t n : c.changed)
        {
            if (std::find(vecExpected.begin(), vecExpected.end(), n) == vecExpected.end())
                vecExpected.push_back(n);
        }
        std::sort(vecExpected.begin(), vecExpected.end());
        EXPECT_EQ(ChangedBytes(saved), vecExpected);
        EXPECT_FALSE(binding.IsRecordModified(saved)) << "the saved value reads back as shown";
    }
    QDR_NETCFG_V30 saved = PatternedNetwork();
    binding.ShowRecord(saved);
    mtu.setText("1500");
    binding.SaveRecord(saved);
    EXPECT_EQ(saved.ethernet[1].mtu, 1500);
    EXPECT_EQ(saved.ethernet[0].mtu, 0xA5A5) << "the other card";
    EXPECT_TRUE(binding.Validate());
    // Both ends of the range are allowed: 1500 passed above and 1501 is the first value to fail.
    mtu.setText("1501");
    EXPECT_FALSE(binding.Validate()) << "a range follows the row it is added to";

    // A record of another type is neither shown nor written.
    auto other = Patterned();
    mtu.setText("77");
    binding.Show(other.Fetched());
    // The text typed before Show is still there, so the widget was not touched. The save that
    // follows then has a value it could write and still changes nothing.
    EXPECT_EQ(mtu.text(), "77");
    SaveInto(binding, other);
    EXPECT_TRUE(Changed(other).empty());
    // An index past its array reaches nothing.
    EXPECT_FALSE(FieldPath(&QDR_NETCFG_V30::ethernet, 2, &QDR_ETHERNET_V30::mtu).bValid);
    // The array holds two cards, so 1 is its last index.
    EXPECT_TRUE(FieldPath(&QDR_NETCFG_V30::ethernet, 1, &QDR_ETHERNET_V30::mtu).bValid);
}

TEST_F(RecordBindingTest, EditedOnlyFieldsAndSecretsKeepTheirBytesUntilTyped)
{
    QCheckBox enable;
    QLineEdit user;
    QLineEdit password;
    CRecordBinding binding;
    // EditedOnly and Secret, like Range, act on the row added just before them.
    binding.Flag(&enable, &QDR_PPPOE_CFG::enable)
        .EditedOnly()
        .Text(&user, &QDR_PPPOE_CFG::userName)
        .EditedOnly()
        .Text(&password, &QDR_PPPOE_CFG::password)
        .Secret();
    EXPECT_EQ(password.echoMode(), QLineEdit::Password);
    EXPECT_EQ(password.placeholderText(), "unchanged");

    QDR_PPPOE_CFG stored{};
    // Neither 0 nor 1, so a save that normalised the flag would show in the byte comparison.
    stored.enable = 7;
    // A control character shows as a blank; bytes after the terminator.
    std::memcpy(stored.userName, "na\tme\0tail", 11);
    std::memcpy(stored.password, "old-secret", 10);
    // Text left from earlier use has to be cleared by showing a record, or the next save would
    // store it as the new password.
    password.setText("left over");
    binding.ShowRecord(stored);
    EXPECT_EQ(user.text(), "na me");
    EXPECT_TRUE(password.text().isEmpty()) << "a secret never reaches its widget";

    QDR_PPPOE_CFG record = stored;
    binding.SaveRecord(record);
    // Writing the shown "na me" back would turn the stored tab into a blank and could lose the
    // bytes behind the terminator.
    EXPECT_EQ(std::memcmp(&record, &stored, sizeof(record)), 0) << "no edits: every byte as it came";

    // An edit taken back counts as none; a real one rewrites the whole field.
    user.setText("other");
    // What counts is whether the text differs from the one shown, not whether the box was ever
    // changed.
    user.setText("na me");
    binding.SaveRecord(record);
    EXPECT_EQ(std::memcmp(&record, &stored, sizeof(record)), 0);
    user.setText(" new ");
    password.setText(" s3 ");
    binding.SaveRecord(record);
    // The typed blanks are trimmed, and the three letters are followed by 29 zeros to fill the 32
    // bytes.
    EXPECT_EQ(std::string(record.userName, sizeof(record.userName)),
              std::string("new") + std::string(29, '\0'));
    EXPECT_EQ(std::string(record.password, sizeof(record.password)),
              std::string("s3") + std::string(14, '\0'))
        << "the old secret's bytes are gone";
    // The box is emptied by the save, so the typed password does not stay in the form.
    EXPECT_TRUE(password.text().isEmpty());
    EXPECT_EQ(record.enable, 7u) << "the unedited flag keeps its value";

    // An empty secret keeps the stored one.
    const QDR_PPPOE_CFG typed = record;
    binding.ShowRecord(record);
    binding.SaveRecord(record);
    EXPECT_EQ(std::memcmp(&record, &typed, sizeof(record)), 0);
}

TEST_F(RecordBindingTest, TheFirstFailingCheckShowsAtItsFieldAfterItsPage)
{
    QWidget form;
    auto* pPort = new QLineEdit(&form);
    auto* pName = new QLineEdit(&form);
    form.show();
    CRecordBinding binding;
    // The checks run in the order they were added and stop at the first failure. A Verify function
    // reports success with an empty string.
    binding.Range(pPort, 2000, 65535, "Device port range is 2000-65535.")
        .Verify(pName,
                [pName] { return pName->text().isEmpty() ? QString("Name cannot be empty.") : QString(); });
    QWidget* pBrought = nullptr;
    const auto bring = [&pBrought](QWidget* pAt) { pBrought = pAt; };
    // 1999 and 65536 lie just outside the range, 2000 and 65535 are its ends, and blanks around a
    // number are accepted. The third case breaks both rules, yet only the port, added first, is
    // reported.
    for (const auto& [strPort, strName, pFailing, strMessage] :
         {std::tuple<QString, QString, QWidget*, QString>{" 1999", "n", pPort,
                                                          "Device port range is 2000-65535."},
          {"x", "n", pPort, "Device port range is 2000-65535."},
          {"65536", "", pPort, "Device port range is 2000-65535."},
          {"2000", "", pName, "Name cannot be empty."},
          {"65535 ", "n", nullptr, ""}})
    {
        SCOPED_TRACE(strPort.toStdString());
        // The widget and the tip of the previous case are cleared, so that neither can satisfy
        // this one.
        pBrought = nullptr;
        CToolTip::HideText();
        pPort->setText(strPort);
        pName->setText(strName);
        EXPECT_EQ(binding.Validate(bring), pFailing == nullptr);
        EXPECT_EQ(pBrought, pFailing);
        // The label may not exist yet, and a hidden one may still hold an old text, so only a
        // visible label counts as a message.
        EXPECT_EQ(CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
                      ? CToolLabel::Instance()->text()
                      : QString(),
                  strMessage);
    }
}

} // namespace
