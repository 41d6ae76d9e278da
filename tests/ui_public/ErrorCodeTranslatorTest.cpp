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
        {2, 0, 0x30101, "Error code is 196865.Decoder not logged in."},
        {2, 0, 0x30102, "Error code is 196866.DNS of Decoder failure."},
        {2, 0, 0x3010B, "Error code is 196875.The device is not decoder."},
        {2, 0, 0x3010C, "Error code is 196876.The decoder already exists."},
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
        {2, 1, 31, "Error code is 31.Device is doing voice talk  with other client software."},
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
         "Error code is 7.The number of registration connections or the number of  preview connections "
         "exceeds "
         "the maximum number of SDK supports."},
        {4, 2, 15, "Error code is 15.No support version."},
        {3, 2, 2, "Error code is 2."}, // the player's "wrong order" has no text
        {9, 8, -10, "Error code is 4294967286.The disk is full."},
        {4, 8, -20, "Error code is 4294967276.Parameters are incorrect."},
        {4, 8, -5, "Error code is 4294967291."},
        {3, 0, 12, "Error code is 12.Snapshot failure."},
        {3, 0, 25, "Error code is 25.Get play ctrl resource failed."},
        {3, 0, 49, "Error code is 49.NVR device is offline."},
        {3, 0, 9, "Error code is 9."},
        {4, 0, 10, "Error code is 10.Finding the parameterof stream media is failed."},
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
        {1, 0, 0x10002, "Error code is 65538.Import the databse field!"},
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
