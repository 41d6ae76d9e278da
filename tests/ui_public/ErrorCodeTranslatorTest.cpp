#include "Public/CErrorCode.h"
#include "Public/CErrorCodeTranslator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <string>

using Vexmira::CSingleton;
using Vexmira::MakeErrorCode;

namespace
{

uint32_t Code1(uint32_t module, int32_t source)
{
    return static_cast<uint32_t>(MakeErrorCode(module, source));
}

std::string Text(uint32_t code1, int32_t code2)
{
    return CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(code1, code2).toStdString();
}

struct Case
{
    uint32_t m_uiModule;
    int32_t m_iSource;
    int32_t m_iCode;
    const char* m_pExpected;
};

// Answers every lookup of the QObject context with a marked text, so the test sees which texts were
// offered for translation.
class CMarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (std::string(context) != "QObject")
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
};

} // namespace

TEST(ErrorCodeTranslatorTest, ResourceModelCodesOfModule2Source0)
{
    const Case cases[] = {
        {2, 0, 0x60101, "Error code is 393473.Invalid input parameters of stream media server."},
        {2, 0, 0x60102,
         "Error code is 393474.Stream media server address and port number can not be repeated."},
        {2, 0, 0x50102, "Error code is 327938.DNS of NVR failure."},
        {2, 0, 0x50109, "Error code is 327945.The device is not NVR."},
        {2, 0, 0x5010A, "Error code is 327946.The NVR already exists."},
        {2, 0, 0x1010A, "Error code is 65802.The device is not encoding equipment."},
        {2, 0, 0x10109, "Error code is 65801.Devices number already achieved maximum."},
        {2, 0, 0x30101, "Error code is 196865.Decoder not logged in."},
        {2, 0, 0x30102, "Error code is 196866.DNS of Decoder failure."},
        {2, 0, 0x3010B, "Error code is 196875.The device is not decoder."},
        {2, 0, 0x3010C, "Error code is 196876.The decoder already exists."},
        {2, 0, 0x3010D, "Error code is 196877.Unknown login type of decoder."},
        {2, 0, 0x90101, "Error code is 590081.Delete the snapshot file failed!"},
        {2, 0, 0x90102, "Error code is 590082.Delete the download/clip file failed!"},
        // a number without a row, and a module without a table, leave the first sentence alone
        {2, 0, 0x50108, "Error code is 327944."},
        {5, 0, 0x50109, "Error code is 327945."},
        {3, 5, 1, "Error code is 1."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.m_pExpected, Text(Code1(c.m_uiModule, c.m_iSource), c.m_iCode)) << c.m_iCode;
}

TEST(ErrorCodeTranslatorTest, DeviceSdkAndStreamServerCodesWhateverTheModule)
{
    const Case cases[] = {
        {2, 1, 1, "Error code is 1.Username and password error. Please check the username or password."},
        {4, 1, 7, "Error code is 7.Failed to connect to the device."},
        {2, 1, 13,
         "Error code is 13.No privilege. The registered user has no permission to perform the current "
         "operation of the device."},
        {2, 1, 31, "Error code is 31.Device is doing voice talk with other client software."},
        {2, 1, 238, "Error code is 238.No enough space."},
        {2, 1, 401, "Error code is 401.Not enough permissions."},
        {2, 1, 51, "Error code is 51."},
        {2, 3, 60, "Error code is 60.Stream media server init loading error."},
        {2, 3, 210, "Error code is 210.Network error."},
        // code2 is shown as its unsigned 32-bit value
        {2, 1, -1, "Error code is 4294967295."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.m_pExpected, Text(Code1(c.m_uiModule, c.m_iSource), c.m_iCode)) << c.m_iCode;
}

// The media tables: player and file SDK (source 2), storage index (source 8) whatever the module,
// playback (module 3) and preview (module 4) of the objects themselves.
TEST(ErrorCodeTranslatorTest, PlayerIndexPlaybackAndPreviewTables)
{
    const Case cases[] = {
        {3, 2, 1, "Error code is 1.Input parameter is invalid."},
        {3, 2, 7,
         "Error code is 7.The number of registration connections or the number of preview connections "
         "exceeds "
         "the maximum number of SDK supports."},
        {4, 2, 15, "Error code is 15.No support version."},
        {3, 2, 2, "Error code is 2."}, // the player's "wrong order" has no text
        {9, 8, -10, "Error code is 4294967286.The disk is full."},
        {4, 8, -20, "Error code is 4294967276.Parameters are incorrect."},
        {4, 8, -5, "Error code is 4294967291."},
        {3, 0, 12, "Error code is 12.Snapshot failure."},
        {3, 0, 25, "Error code is 25.Get play ctrl resource failed."},
        {3, 0, 27, "Error code is 27.The space of hard drive is not enough."},
        {3, 0, 49, "Error code is 49.NVR device is offline."},
        {3, 0, 9, "Error code is 9."},
        {4, 0, 10, "Error code is 10.Finding the parameter of stream media is failed."},
        {4, 0, 33, "Error code is 33.Device does not have picture capability set."},
        {4, 0, 15, "Error code is 15."},
        // sources 5 (player library) and 10 (voice talk's module) have no tables of their own
        {10, 0, 1, "Error code is 1."},
        {4, 5, 12, "Error code is 12."},
        // a refusal for want of a right, whatever the module
        {4, 0, 401, "Error code is 401.Not enough permissions."},
        {10, 0, 401, "Error code is 401.Not enough permissions."},
        {4, 8, -13, "Error code is 4294967283.Video channel in the video."},
        // the database table: source 4 in any module, or the database module itself
        {1, 4, 0x10001, "Error code is 65537.Database logic exceptions!"},
        {2, 4, 0x10004, "Error code is 65540.Query the database field!"},
        {1, 0, 0x10002, "Error code is 65538.Import the database failed!"},
        {1, 0, 0x10005, "Error code is 65541."},
        {1, 4, 1, "Error code is 1."},
        {1, 0, 401, "Error code is 401.Not enough permissions."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.m_pExpected, Text(Code1(c.m_uiModule, c.m_iSource), c.m_iCode))
            << c.m_uiModule << "/" << c.m_iSource << "/" << c.m_iCode;
}

TEST(ErrorCodeTranslatorTest, BothSentencesGoThroughTranslation)
{
    int argc = 1;
    char name[] = "test_ui_public";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    CMarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ("<Error code is 327945.><The device is not NVR.>", Text(Code1(2, 0), 0x50109));
    QCoreApplication::removeTranslator(&translator);
}

// The e-mail table, and how every table is chosen: a source picks its table whatever the module, source
// 0 picks the module's own, and modules or sources without a table leave the first sentence alone.
TEST(ErrorCodeTranslatorTest, EmailTableAndTheChoiceOfTable)
{
    const Case cases[] = {
        {6, 0, 1, "Error code is 1.Construct mail failed."},
        {6, 0, 2, "Error code is 2.Add accessories failed."},
        {6, 0, 3, "Error code is 3.Send email failed."},
        // 4 (sent, reply not known) is shown by its own notice, not through the table
        {6, 0, 4, "Error code is 4."},
        {6, 0, 5, "Error code is 5.Send email failed: the SMTP server's name was not found."},
        {6, 0, 6, "Error code is 6.Send email failed: the SMTP server refused the connection."},
        {6, 0, 7,
         "Error code is 7.Send email failed: the secure connection (TLS) to the SMTP server failed."},
        {6, 0, 8, "Error code is 8.Send email failed: the SMTP server refused the user name or password."},
        {6, 0, 9, "Error code is 9.Send email failed: the SMTP server did not answer in time."},
        {6, 0, 0, "Error code is 0."},
        {6, 0, 10, "Error code is 10."},
        // the e-mail texts belong to module 6 alone
        {3, 0, 3, "Error code is 3.DVR files lookup failure."},
        {6, 1, 3,
         "Error code is 3.SDK is uninitialized. Please call the QDR_Init() interface before calling "
         "other interfaces."},
        // module 5 (TV wall) and 9 (record) have no table of their own
        {5, 0, 1, "Error code is 1."},
        {5, 0, 0x10001, "Error code is 65537."},
        {9, 0, 3, "Error code is 3."},
        {9, 8, -10, "Error code is 4294967286.The disk is full."},
        {4, 1, 7, "Error code is 7.Failed to connect to the device."},
        {1, 0, 65540, "Error code is 65540.Query the database field!"},
        {1, 4, 65537, "Error code is 65537.Database logic exceptions!"},
        // sources 5 to 7 and above 8 have none either
        {3, 5, 1, "Error code is 1."},
        {2, 6, 1, "Error code is 1."},
        {2, 7, 1, "Error code is 1."},
        {2, 9, 1, "Error code is 1."},
        {2, 0xFFFF, 1, "Error code is 1."},
        {3, 2, 2, "Error code is 2."},
        // the largest and smallest numbers print as unsigned values without padding
        {2, 1, 0, "Error code is 0."},
        {2, 1, INT32_MIN, "Error code is 2147483648."},
        {2, 1, INT32_MAX, "Error code is 2147483647."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.m_pExpected, Text(Code1(c.m_uiModule, c.m_iSource), c.m_iCode))
            << c.m_uiModule << "/" << c.m_iSource << "/" << c.m_iCode;
    // A module number above 0xFFFF cannot be formed; the top bits alone pick no table.
    EXPECT_EQ("Error code is 1.", Text(0xFFFF0000u, 1));
}

TEST(ErrorCodeTranslatorTest, LocalTexts)
{
    struct LocalCase
    {
        uint32_t m_uiCode;
        const char* m_pExpected;
    };
    const LocalCase cases[] = {
        {1, "This name already exist."},
        {2, "The space of hard drive is not enough."},
        {3, "Get hard device information failed."},
        {1001, "Can not get enable decode channel!"},
        {0, ""},
        {4, ""},
        {1000, ""},
        {1002, ""},
        {0x80000001u, ""},
        {0xFFFFFFFFu, ""},
    };
    for (const LocalCase& c : cases)
        EXPECT_EQ(
            c.m_pExpected,
            CSingleton<CErrorCodeTranslator>::GetInstance()->GetLocalErrorText(c.m_uiCode).toStdString())
            << c.m_uiCode;
}

// Every row of the nine tables is reachable: the count of numbers with a text in a range, per table.
TEST(ErrorCodeTranslatorTest, EveryTableHasItsRows)
{
    struct TableCase
    {
        const char* m_pName;
        uint32_t m_uiModule;
        int32_t m_iSource;
        int32_t m_iFrom;
        int32_t m_iTo;
        int m_iRows;
    };
    const TableCase tables[] = {
        {"device SDK", 2, 1, 0, 500, 122},
        {"player", 3, 2, 0, 100, 14},
        {"stream-media server", 2, 3, 0, 300, 10},
        {"database (source 4)", 2, 4, 0x10000, 0x10010, 4},
        {"storage index", 9, 8, -30, 0, 10},
        {"database (module 1)", 1, 0, 0x10000, 0x10010, 4},
        {"playback", 3, 0, 0, 100, 27},
        {"preview", 4, 0, 0, 100, 25},
        {"e-mail", 6, 0, 0, 100, 8},
    };
    for (const TableCase& t : tables)
    {
        int iRows = 0;
        for (int32_t i = t.m_iFrom; i <= t.m_iTo; ++i)
        {
            const std::string strPlain = "Error code is " + std::to_string(static_cast<uint32_t>(i)) + ".";
            if (Text(Code1(t.m_uiModule, t.m_iSource), i) != strPlain)
                ++iRows;
        }
        EXPECT_EQ(t.m_iRows, iRows) << t.m_pName;
    }
    // The information manager's 72 rows are spread over objects 1 to 9 (two of them: a stream-media server's
    // name or address already taken).
    int iInfoRows = 0;
    for (int32_t iObject = 1; iObject <= 9; ++iObject)
        for (int32_t iLow = 0; iLow < 0x400; ++iLow)
        {
            const int32_t iCode = iObject * 0x10000 + iLow;
            if (Text(Code1(2, 0), iCode) != "Error code is " + std::to_string(iCode) + ".")
                ++iInfoRows;
        }
    EXPECT_EQ(72, iInfoRows);
}
