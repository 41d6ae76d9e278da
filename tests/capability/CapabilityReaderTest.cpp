/*
 * Checks how capability text becomes numbers, ranges, lists and whole records. The first tests
 * call the static converters of CCapabilityReader on literal strings, then walk small texts with a
 * reader object; the value tests build ranges and lists from literals or from texts fetched by
 * name through CapabilityCase; the typed suite runs one empty-text check over each record type in
 * its list. Objects are built anew in each test, so no test depends on another. A reader moves
 * only forward, so the order of lookups decides what is found.
 */
#include "CapabilityTestSupport.h"

#include "InfoMgr/CapabilitySet/CAlarmCapability.h"
#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CBasicCapability.h"
#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CCurrentCompressInfoCapability.h"
#include "InfoMgr/CapabilitySet/CDynChannelCapability.h"
#include "InfoMgr/CapabilitySet/CJpegCaptureCapability.h"
#include "InfoMgr/CapabilitySet/CNetAppCapability.h"
#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"
#include "InfoMgr/CapabilitySet/CRaidParamCapability.h"
#include "InfoMgr/CapabilitySet/CValueRange.h"
#include "InfoMgr/CapabilitySet/CVideoPicCapability.h"
#include "Public/Markup/CCapabilityReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Vexmira;
using VxTest::CapabilityCase;

namespace
{

TEST(CapabilityReader, NumbersAreReadWithoutLocaleAndWithoutWrapping)
{
    struct Case
    {
        const char* pText;
        uint32_t nUnsigned;
        int32_t iSigned;
        bool bFlag;
    };
    // Leading white space is skipped and reading stops at the first character that is no digit, so
    // "1.5" gives 1 and "0x10" gives 0. A number too large for its target gives 0 instead of the
    // nearest limit: "4294967295" fits unsigned but reads as 0 signed. The flag is true only where
    // the number is 1, so "12" and "true" are both false.
    const Case cases[] = {
        {"12", 12, 12, false},
        {"1", 1, 1, true},
        {"12abc", 12, 12, false},
        {"0x10", 0, 0, false},
        {"1.5", 1, 1, true},
        {" 7", 7, 7, false},
        {"\r\n\t 1", 1, 1, true},
        // A sign only where signed: "-5" never wraps to 4294967291.
        {"-5", 0, -5, false},
        {"+5", 0, 0, false},
        {"--5", 0, 0, false},
        {"4294967295", 4294967295u, 0, false},
        {"4294967296", 0, 0, false},
        {"2147483647", 2147483647u, 2147483647, false},
        {"-2147483648", 0, INT32_MIN, false},
        {"-2147483649", 0, 0, false},
        {"", 0, 0, false},
        {"true", 0, 0, false},
        {"abc12", 0, 0, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string("text \"") + test.pText + "\"");
        EXPECT_EQ(test.nUnsigned, CCapabilityReader::ToUnsigned(test.pText));
        EXPECT_EQ(test.iSigned, CCapabilityReader::ToSigned(test.pText));
        EXPECT_EQ(test.bFlag, CCapabilityReader::ToFlag(test.pText));
    }
}

TEST(CapabilityReader, NumberListsSkipEmptyPiecesOnly)
{
    struct Case
    {
        const char* pText;
        std::vector<int32_t> vecExpected;
    };
    // Only a piece with no characters is dropped: "1,2,,3," has five pieces and keeps three. Text
    // that cannot be read, or that overflows, still takes its place in the list as 0.
    const Case cases[] = {
        {"1,2,,3,", {1, 2, 3}},
        {",,", {}},
        {"", {}},
        {"5", {5}},
        {",-4", {-4}},
        // A piece that is not a number is still a value.
        {"a, 7,4294967296", {0, 7, 0}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pText);
        EXPECT_EQ(test.vecExpected, CCapabilityReader::ToNumberList(test.pText));
    }
}

TEST(CapabilityReader, LooksUpForwardAcrossSeveralTopLevelElements)
{
    uint32_t a = 0;
    uint32_t b = 0;
    CCapabilityReader both("<a>1</a><b>2</b>");
    EXPECT_TRUE(both.Number("a", a));
    EXPECT_TRUE(both.Number("b", b));
    EXPECT_EQ(1u, a);
    EXPECT_EQ(2u, b);

    // b stands before a: after a the search for b finds nothing, and a failed lookup keeps the place.
    a = b = 0;
    CCapabilityReader reversed("<b>2</b><a>1</a><c>3</c>");
    EXPECT_TRUE(reversed.Number("a", a));
    EXPECT_FALSE(reversed.Number("b", b));
    uint32_t c = 0;
    // Finding c shows that the failed search for b did not use up the rest of the text.
    EXPECT_TRUE(reversed.Number("c", c));
    EXPECT_EQ(1u, a);
    // The reset to 0 before this walk matters: b still held 2 from the first reader, and a lookup
    // that leaves its target alone would keep it.
    EXPECT_EQ(0u, b);
    EXPECT_EQ(3u, c);

    // Names compare exactly; data is resolved, raw content is not.
    CCapabilityReader text("<Name>a&amp;b</Name><name>x</name>");
    std::string strData;
    EXPECT_FALSE(text.Text("NAME", strData));
    EXPECT_TRUE(text.Text("Name", strData));
    EXPECT_EQ("a&b", strData);
    EXPECT_EQ("a&amp;b", text.Raw());
}

TEST(CapabilityValues, RangesAndListsFollowTheirCases)
{
    const CValueRange zero(CapabilityCase("range-min-max-zero"));
    // A range read from text can be valid with an upper bound of 0, whereas AssignBounds(0, 0)
    // leaves it invalid and AssignBounds(0, 3) makes it valid.
    EXPECT_TRUE(zero.valid);
    EXPECT_EQ(0u, zero.Max);
    CValueRange assigned;
    assigned.AssignBounds(0, 0);
    EXPECT_FALSE(assigned.valid);
    assigned.AssignBounds(0, 3);
    EXPECT_TRUE(assigned.valid);

    // Min is looked up first, so a Max standing before it is lost. The 1 already read stays in
    // Min, so check valid before using the bounds.
    const CValueRange maxFirst(CapabilityCase("range-max-before-min"));
    EXPECT_FALSE(maxFirst.valid);
    EXPECT_EQ(1u, maxFirst.Min);
    EXPECT_EQ(0u, maxFirst.Max);

    const CValueRange defaultFirst(CapabilityCase("range-default-before-bounds"));
    EXPECT_TRUE(defaultFirst.valid);
    EXPECT_FALSE(defaultFirst.Default.valid);
    const CValueRange withDefault(CapabilityCase("range-with-default"));
    EXPECT_EQ((CDefaultValue{true, 5}), withDefault.Default);

    // "-1" gives 0, never a wrapped bound.
    const CValueRange negative(CapabilityCase("range-negative-bounds"));
    EXPECT_TRUE(negative.valid);
    EXPECT_EQ(0u, negative.Min);
    EXPECT_EQ(0u, negative.Max);

    const CValueList pieces(CapabilityCase("list-empty-pieces"));
    EXPECT_TRUE(pieces.valid);
    EXPECT_EQ((std::vector<int32_t>{1, 2}), pieces.values);
    EXPECT_EQ((CDefaultValue{true, 2}), pieces.Default);

    const CValueList empty(CapabilityCase("list-empty-range"));
    EXPECT_FALSE(empty.valid);
    EXPECT_FALSE(empty.Default.valid);

    // A Min alone does not complete the range, so the list is read as well and makes the whole
    // valid. The leftover Min of 1 stays in the invalid range.
    const CValueRangeOrList either(CapabilityCase("range-or-list-min-and-range"));
    EXPECT_TRUE(either.valid);
    EXPECT_FALSE(either.range.valid);
    EXPECT_EQ(1u, either.range.Min);
    EXPECT_EQ((std::vector<int32_t>{4, 5}), either.list.values);
    // Both shapes: only the range is filled.
    const CValueRangeOrList both("<Min>1</Min><Max>2</Max><Range>4,5</Range>");
    EXPECT_TRUE(both.range.valid);
    EXPECT_EQ(CValueList(), both.list);

    // Assigning an empty vector clears the values but the list stays valid, unlike a list read
    // from an empty range above.
    CValueList assignedList(CapabilityCase("list-empty-pieces"));
    assignedList.AssignValues({});
    EXPECT_TRUE(assignedList.valid);
    EXPECT_TRUE(assignedList.values.empty());
}

TEST(CapabilityValues, OptionListsKeepOneWordPerPiece)
{
    struct Case
    {
        const char* pText;
        bool bValid;
        std::vector<std::string> vecOptions;
    };
    // Each piece keeps its first word only, so "two words" gives "two". A piece of blanks stays as
    // an empty option, while a piece with no characters is dropped.
    const Case cases[] = {
        {"", false, {}},
        {"word", true, {"word"}},
        {"a,,b,", true, {"a", "b"}},
        {" lead,two words,  ", true, {"lead", "two", ""}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pText);
        const COptionList options(test.pText);
        EXPECT_EQ(test.bValid, options.valid);
        EXPECT_EQ(test.vecOptions, options.options);
    }
}

// Every record read from a text without usable elements equals the record constructed empty.
template <typename Record> class EmptyCapabilityText : public ::testing::Test
{
};
using Records = ::testing::Types<CValueRange, CValueList, CValueRangeOrList, CAlarmCapability,
                                 CAudioVideoCompressInfoCapability, CBasicCapability, CCameraParamCapability,
                                 CChannelParamCapability, CCurrentCompressInfoCapability,
                                 CRaidParamCapability, CDynChannelCapability, CJpegCaptureCapability,
                                 CNetAppCapability, CNetworkSettingCapability, CVideoPicCapability>;
// A type added to Records needs a default constructor, a constructor from text, Parse, valid and
// an equality operator.
TYPED_TEST_SUITE(EmptyCapabilityText, Records);

TYPED_TEST(EmptyCapabilityText, GivesTheEmptyRecord)
{
    const TypeParam empty;
    EXPECT_FALSE(empty.valid);
    // The texts stand for four kinds of useless input: nothing, well-formed elements with unknown
    // names, broken markup and text without markup.
    for (const char* pText : {"", "<Unknown><Other>1</Other></Unknown>", "<<<&&", "plain words"})
    {
        SCOPED_TRACE(pText);
        EXPECT_EQ(empty, TypeParam(pText));
        TypeParam parsed;
        parsed.Parse(pText);
        EXPECT_EQ(empty, parsed);
    }
}

} // namespace
