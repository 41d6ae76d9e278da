// Texts of device records: read within their field, UTF-8 when they are, else through the codec,
// control characters blank; the program's stored form and the shown form agree.

#include "Public/Utilities/DeviceText.h"
#include "Public/UiUtilities.h"

#include <QTextCodec>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{

struct Case
{
    const char* name;
    std::string field; // the whole field as the device filled it (its width is its size)
    const char* shown; // UTF-8 of the QString, through GBK when the bytes are not UTF-8
    std::string stored;
};

TEST(DeviceText, FieldsDecodeWithinTheirWidth)
{
    QTextCodec* pGbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(nullptr, pGbk);
    using namespace std::string_literals;
    const Case cases[] = {
        {"empty field", "\0\0\0\0"s, "", ""},
        {"ASCII up to the zero", "Gate\0junk"s, "Gate", "Gate"},
        {"full field without a zero ends at the field", "ABCDEFGH"s, "ABCDEFGH", "ABCDEFGH"},
        {"UTF-8 stays UTF-8", "Grüße\0\0\0"s, "Grüße", "Grüße"},
        {"UTF-8 that GBK could also read", "\xC4\xA3\0\0"s, "ģ", "ģ"},
        {"a character cut by the end of a full field is left out", "Gr\xC3\xBC\xC3"s, "Grü", "Grü"},
        {"a cut three-byte character too", "ab\xE4\xBD"s, "ab", "ab"},
        {"GBK is not UTF-8: through the codec", "\xC4\xE3\xBA\xC3\0\0"s, "你好", "\xC4\xE3\xBA\xC3"},
        {"a cut sequence before a zero goes to the codec", "Gr\xC3\0\0\0"s, "Gr", "Gr\xC3"},
        {"an overlong form is not UTF-8", "\xC0\xAF\0\0"s, nullptr, "\xC0\xAF"},
        {"a surrogate is not UTF-8", "\xED\xA0\x80\0"s, nullptr, "\xED\xA0\x80"},
        {"control characters become blanks", "a\tb\nc\x7F\0"s, "a b c ", "a b c "},
        {"a control character inside GBK", "\xC4\xE3\r\0"s, "你 ", "\xC4\xE3 "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A copy exactly as wide as the field: nothing past it may be read (ASan watches).
        std::unique_ptr<char[]> pField(new char[c.field.size()]);
        std::memcpy(pField.get(), c.field.data(), c.field.size());
        const QString strShown = DeviceTextToQString(pField.get(), c.field.size(), pGbk);
        if (c.shown != nullptr)
            EXPECT_EQ(QString::fromUtf8(c.shown), strShown);
        EXPECT_FALSE(strShown.contains(QChar(0)));
        EXPECT_EQ(c.stored, Vexmira::DeviceTextToStdString(pField.get(), c.field.size()));
    }
}

TEST(DeviceText, WithoutACodecInvalidBytesBecomeReplacements)
{
    const char field[4] = {'a', '\xFF', 'b', '\0'};
    EXPECT_EQ(QString::fromUtf8("a\xEF\xBF\xBD"
                                "b"),
              DeviceTextToQString(field, sizeof(field), nullptr));
    EXPECT_TRUE(DeviceTextToQString(nullptr, 8, nullptr).isEmpty());
    EXPECT_TRUE(Vexmira::DeviceTextToStdString(nullptr, 8).empty());
    // The array form takes the array's width.
    const char name[4] = {'C', 'a', 'm', '1'};
    EXPECT_EQ("Cam1", Vexmira::DeviceTextToStdString(name));
}

} // namespace
