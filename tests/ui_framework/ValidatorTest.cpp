/*
 * Checks which input the validators of the edit fields accept, cut or refuse. The text validator
 * measures its limit in bytes of the client codec, so those tests run once per codec, and the
 * fixture sets that global codec before each and resets it afterwards. It repairs text in place
 * and moves the cursor to match, whereas the integer validator only judges and leaves the text
 * alone. Cases are run both by calling validate() directly and by typing or pasting into a
 * QLineEdit, which acts on the returned state.
 */
#include "Public/CIntSpinBox.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/ClientConfigList.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTextCodec>

#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Runs each case under UTF-8 and under GBK, the codec of the Chinese language settings.
class Validator : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        QTextCodec* pCodec = QTextCodec::codecForName(GetParam());
        // A failed assertion leaves SetUp here, before a null codec can be set.
        ASSERT_NE(pCodec, nullptr) << GetParam();
        ClientConfigList::SetClientCodec(pCodec);
    }
    // The codec is global, so it is reset to keep one case from influencing tests that run later.
    void TearDown() override { ClientConfigList::SetClientCodec(nullptr); }

    // Wrapping the parameter in QByteArray compares the characters, not the pointers.
    bool IsGbk() const { return QByteArray(GetParam()) == "GBK"; }
};

INSTANTIATE_TEST_SUITE_P(Codec, Validator, ::testing::Values("UTF-8", "GBK"));

TEST_P(Validator, TypingBeyondTheByteLimitKeepsWhatFits)
{
    // The kept counts are characters, the limit is bytes. A Chinese character takes three bytes in
    // UTF-8 and two in GBK, so a limit of 11 keeps 3 (9 bytes) or 5 (10 bytes). In the last row é
    // takes two bytes in both: with 监 that makes 5 in UTF-8, over the limit of 4, but exactly 4 in
    // GBK.
    struct Row
    {
        int iMax;
        QString strTyped;
        int iKeptUtf8;
        int iKeptGbk;
    } rows[] = {
        {11, "abcdefghijkl", 11, 11},
        {11, QString::fromUtf8("监控摄像头录像"), 3, 5},
        {64, QString(70, 'x'), 64, 64},
        {4, QString::fromUtf8("é监监"), 1, 2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.strTyped.toStdString());
        QLineEdit edit;
        // The line edit does not own its validator through setValidator; passing it as the parent
        // gets the validator deleted with it.
        edit.setValidator(new CRegExpValidator(row.iMax, &edit));
        TypeText(&edit, row.strTyped);
        const int iKept = IsGbk() ? row.iKeptGbk : row.iKeptUtf8;
        EXPECT_EQ(edit.text(), row.strTyped.left(iKept));
        EXPECT_EQ(edit.cursorPosition(), iKept);
    }
}

TEST_P(Validator, ValidateRows)
{
    const QRegularExpression quote("'");
    // A limit of -1 means none. Any change to the text gives Intermediate, an untouched text
    // Acceptable. Excess characters are taken from before the cursor, where the paste ended:
    // "aXYZWb" with the cursor at 5 and a limit of 5 loses W, not b. With both rules, "ab'cd"
    // first loses the quote and then d. The cursor moves back by the characters removed before it,
    // so in "'a'b" it goes from 2 to 1.
    struct Row
    {
        const char* pszName;
        int iMax;
        bool bQuote;
        QString strIn;
        int iPosIn;
        QString strOut;
        int iPosOut;
        QValidator::State state;
    } rows[] = {
        // The matching characters go and nothing else: "a'b" gives "ab".
        {"quote in the middle", -1, true, "a'b", 3, "ab", 2, QValidator::Intermediate},
        {"quote at the end", -1, true, "a'", 2, "a", 1, QValidator::Intermediate},
        {"no quote", -1, true, "a", 1, "a", 1, QValidator::Acceptable},
        {"pasted x'yz keeps yz", -1, true, "x'yz", 4, "xyz", 3, QValidator::Intermediate},
        {"two quotes, cursor between", -1, true, "'a'b", 2, "ab", 1, QValidator::Intermediate},
        {"empty text, limit 64", 64, false, "", 0, "", 0, QValidator::Acceptable},
        {"64 bytes fit", 64, false, QString(64, 'a'), 64, QString(64, 'a'), 64, QValidator::Acceptable},
        {"paste cut at its end", 5, false, "aXYZWb", 5, "aXYZb", 4, QValidator::Intermediate},
        {"limit and quote together", 3, true, "ab'cd", 5, "abc", 3, QValidator::Intermediate},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszName);
        // Both branches create a temporary of the same type, so the object is built in place; a
        // QValidator cannot be copied.
        CRegExpValidator validator =
            row.bQuote ? CRegExpValidator(row.iMax, quote) : CRegExpValidator(row.iMax);
        // validate() changes the text and the cursor through references, so it gets copies of the
        // constant row.
        QString strText = row.strIn;
        int iPos = row.iPosIn;
        EXPECT_EQ(validator.validate(strText, iPos), row.state);
        EXPECT_EQ(strText, row.strOut);
        EXPECT_EQ(iPos, row.iPosOut);
    }
}

TEST_P(Validator, TypingAndPastingIntoAFieldThatRefusesQuotes)
{
    QLineEdit edit;
    edit.setValidator(new CRegExpValidator(-1, QRegularExpression("'"), &edit));
    QTest::keyClicks(&edit, "ab'");
    EXPECT_EQ(edit.text(), "ab");
    QApplication::clipboard()->setText("x'yz");
    edit.paste();
    // The paste keeps x, y and z because the validator repairs the text. Had it returned Invalid,
    // QLineEdit would have dropped the whole paste.
    EXPECT_EQ(edit.text(), "abxyz");
}

TEST_P(Validator, MultiByteCharactersAreNeverSplit)
{
    QLineEdit edit;
    edit.setValidator(new CRegExpValidator(7, &edit));
    QApplication::clipboard()->setText(QString::fromUtf8("ab监控摄像"));
    edit.paste();
    const QByteArray bytes = ClientConfigList::GetCodec()->fromUnicode(edit.text());
    EXPECT_LE(bytes.size(), 7);
    // Half a character would not survive the way to bytes and back, so an equal text shows that
    // the cut fell between characters.
    EXPECT_EQ(ClientConfigList::GetCodec()->toUnicode(bytes), edit.text());
    // After "ab" there are 5 bytes left: one character of three bytes in UTF-8, or two of two
    // bytes in GBK.
    EXPECT_EQ(edit.text(), IsGbk() ? QString::fromUtf8("ab监控") : QString::fromUtf8("ab监"));
}

TEST(Validator, IntegerRangeRows)
{
    // A number outside the range is Intermediate as long as further digits can bring it inside.
    // For 1000 to 3600, "36" can become 3600, but "37" leads to 370 to 379 or to 3700 and more.
    // For -100 to -50, "-6" can become -60, while "-2" leads to -20 to -29 or to -200 and beyond.
    // A lone minus is allowed where the range has negative numbers.
    struct Row
    {
        int iBottom;
        int iTop;
        const char* pszText;
        QValidator::State state;
    } rows[] = {
        {1, 65535, "", QValidator::Intermediate},
        {1, 65535, "0", QValidator::Invalid},
        {1, 65535, "6553", QValidator::Acceptable},
        {1, 65535, "65536", QValidator::Invalid},
        {1, 65535, "12 3", QValidator::Invalid},
        {1, 65535, "-", QValidator::Invalid},
        {1, 65535, "+5", QValidator::Acceptable},
        {1, 65535, "007", QValidator::Acceptable},
        {1, 65535, "abc", QValidator::Invalid},
        {-10, 10, "-", QValidator::Intermediate},
        {-10, 10, "-5", QValidator::Acceptable},
        {-10, 10, "-11", QValidator::Invalid},
        // Below the range but digits can still follow: 10 to 99 can be typed.
        {10, 99, "1", QValidator::Intermediate},
        {10, 99, "9", QValidator::Intermediate},
        {10, 99, "0", QValidator::Invalid},
        {10, 99, "100", QValidator::Invalid},
        {1000, 3600, "36", QValidator::Intermediate},
        {1000, 3600, "37", QValidator::Invalid},
        {-100, -50, "-6", QValidator::Intermediate},
        {-100, -50, "-2", QValidator::Invalid},
    };
    for (const Row& row : rows)
    {
        CIntValidator validator(row.iBottom, row.iTop);
        QString strText = row.pszText;
        int iPos = static_cast<int>(strText.size());
        EXPECT_EQ(validator.validate(strText, iPos), row.state)
            << row.iBottom << ".." << row.iTop << " '" << row.pszText << "'";
        // Refused text is left as it was; putting the old text back is the task of the line edit.
        EXPECT_EQ(strText, QString(row.pszText));
    }
}

TEST(Validator, TypingIntoARangeOfTwoDigitNumbers)
{
    QLineEdit edit;
    edit.setValidator(new CIntValidator(10, 99, &edit));
    // The 4 alone is below 10 and stays in the field only because it counts as Intermediate.
    QTest::keyClicks(&edit, "42");
    EXPECT_EQ(edit.text(), "42");
    EXPECT_TRUE(edit.hasAcceptableInput());
    QTest::keyClick(&edit, Qt::Key_7);
    // 427 is above 99 and no further digit could help, so the key press is undone.
    EXPECT_EQ(edit.text(), "42");
}

// QSpinBox's own decision, for comparison.
class CPlainSpinBox : public QSpinBox
{
public:
    using QSpinBox::validate;
};

TEST(Validator, SpinBoxRows)
{
    CIntSpinBox spin;
    spin.setRange(0, 100);
    CPlainSpinBox plain;
    plain.setRange(0, 100);
    for (const char* pszText : {"+", "00", "0", "05", "500", ""})
    {
        QString strText = pszText;
        int iPos = 0;
        QString strPlain = pszText;
        int iPlainPos = 0;
        const QValidator::State state = spin.validate(strText, iPos);
        // A lone plus and a doubled zero are the two inputs here that CIntSpinBox refuses by
        // itself. For the others the state must equal that of a plain QSpinBox with the same
        // range.
        if (QString(pszText) == "+" || QString(pszText) == "00")
        {
            EXPECT_EQ(state, QValidator::Invalid) << pszText;
        }
        else
        {
            EXPECT_EQ(state, plain.validate(strPlain, iPlainPos)) << pszText;
        }
    }
    spin.SetReadOnly(true);
    // The flag has to reach the inner line edit, which is where typing takes place.
    EXPECT_TRUE(spin.findChild<QLineEdit*>()->isReadOnly());
}

} // namespace
