/*
 * Binds four widgets to the fields of a record and checks the round trip: Show fills the widgets,
 * IsModified compares them with the record, and Save hands changed values to the owner's setters.
 * The owner logs each setter call, which lets the tests see what was stored and also what was left
 * alone.
 */
#include "Public/CFieldBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

struct Record
{
    bool bFlag = false;
    int iLevel = 0;
    int iSeconds = 10;
    // Eight characters and the terminator; the width of 8 given to the Text binding matches this.
    char szName[9] = "gate";
};

// Stores like the parameter objects: a setter that records what it was handed.
struct Owner
{
    Record record;
    std::vector<std::string> calls;
    void SetFlag(bool b)
    {
        record.bFlag = b;
        calls.push_back("flag");
    }
    void SetLevel(int i)
    {
        record.iLevel = i;
        calls.push_back("level");
    }
    bool SetSeconds(int i)
    {
        record.iSeconds = i;
        calls.push_back("seconds");
        return true;
    }
    bool SetName(const std::string& s)
    {
        // Copies at most 8 bytes and never touches the ninth, which stays zero from the
        // initialiser, so the name is always terminated.
        std::strncpy(record.szName, s.c_str(), sizeof(record.szName) - 1);
        calls.push_back("name");
        return true;
    }
};

constexpr int kSeconds[] = {5, 10, 30};

struct FieldBinding : ::testing::Test
{
    QCheckBox flag;
    QComboBox level;
    QComboBox seconds;
    QLineEdit name;
    Owner owner;
    CFieldBinding<Record, Owner> fields;

    void SetUp() override
    {
        level.addItems({"a", "b", "c"});
        seconds.addItems({"5s", "10s", "30s"});
        // Each Choice takes two conversions: stored value to selector index, where -1 means no
        // entry fits, and index back to stored value.
        fields.Check(&flag, &Record::bFlag, &Owner::SetFlag)
            .Choice(
                &level, &Record::iLevel, &Owner::SetLevel, [](int i) { return i >= 0 && i < 3 ? i : -1; },
                [](int i) { return i; })
            .Choice(
                &seconds, &Record::iSeconds, &Owner::SetSeconds,
                [](int v)
                {
                    // Picks the first entry that is not below the stored value: 7 gives index 1
                    // (10 s), while 31 finds none and gives -1.
                    for (int i = 0; i < 3; ++i)
                        if (kSeconds[i] >= v)
                            return i;
                    return -1;
                },
                [](int i) { return kSeconds[i]; })
            .Text(&name, &Record::szName, 8, &Owner::SetName);
    }
};

TEST_F(FieldBinding, ShowsTheRecordAndIsUnmodifiedUntilAFieldChanges)
{
    owner.record.bFlag = true;
    owner.record.iLevel = 2;
    fields.Show(owner.record);
    EXPECT_TRUE(flag.isChecked());
    EXPECT_EQ(level.currentIndex(), 2);
    EXPECT_EQ(seconds.currentIndex(), 1);
    EXPECT_EQ(name.text(), "gate");
    EXPECT_FALSE(fields.IsModified(owner.record));

    struct Case
    {
        const char* pszField;
        std::function<void(FieldBinding&)> edit;
    } cases[] = {
        {"flag", [](FieldBinding& t) { t.flag.setChecked(false); }},
        {"level", [](FieldBinding& t) { t.level.setCurrentIndex(0); }},
        {"seconds", [](FieldBinding& t) { t.seconds.setCurrentIndex(2); }},
        {"name", [](FieldBinding& t) { t.name.setText("door"); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszField);
        // The record keeps the edits of earlier cases, so the widgets are loaded afresh and only
        // this case's edit differs.
        fields.Show(owner.record);
        owner.calls.clear();
        c.edit(*this);
        EXPECT_TRUE(fields.IsModified(owner.record));
        // The setters write into the same record that Save compares against, which is why
        // IsModified must be false right after it.
        fields.Save(owner, owner.record);
        // Only the changed field is stored, and then nothing differs any more.
        EXPECT_EQ(owner.calls, std::vector<std::string>{c.pszField});
        EXPECT_FALSE(fields.IsModified(owner.record));
    }
    EXPECT_EQ(owner.record.iSeconds, 30);
    EXPECT_STREQ(owner.record.szName, "door");
}

TEST_F(FieldBinding, AnUnsetChoiceAndTextBeyondTheWidthLeaveTheStoredValue)
{
    owner.record.iLevel = 7; // outside the selector's table
    fields.Show(owner.record);
    // 7 lies outside 0 to 2, so the conversion gives -1 and the combo box shows no selection. That
    // must not count as an edit, or saving would overwrite a value the user never touched.
    EXPECT_EQ(level.currentIndex(), -1);
    EXPECT_FALSE(fields.IsModified(owner.record));
    // Bytes past the field's width are not part of the stored text.
    std::strcpy(owner.record.szName, "gatehous");
    // Cut to 8 bytes this is "gatehous", exactly what the record holds, so nothing counts as
    // changed.
    name.setText("gatehouse-east");
    EXPECT_FALSE(fields.IsModified(owner.record));
    owner.calls.clear();
    fields.Save(owner, owner.record);
    EXPECT_TRUE(owner.calls.empty());
}

} // namespace
