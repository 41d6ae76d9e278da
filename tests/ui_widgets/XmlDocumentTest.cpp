/*
 * Writes small XML files into a temporary folder, loads them through CXmlElement and checks both
 * the values handed back and the bytes saved. The elements work on one shared document held by the
 * CXmlDocument singleton: CreateRoot and Load replace it, and Save writes whichever document is
 * current, whatever element it is called on. For that reason the order of loads inside a test
 * matters, and each test starts with its own CreateRoot or Load. The last test covers the thread
 * rule for that shared document.
 */
#include "Public/CXmlDocument.h"
#include "Public/CXmlElement.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace
{

// A file that cannot be opened gives the same empty array as an empty file, so a missing file
// shows up as a failed comparison in the calling test.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT only leaves this helper: a failed open is recorded, but the calling test goes on. The
// QFile destructor flushes and closes, so the bytes are on disk when the helper returns.
void WriteAll(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::string Utf8(const QString& str)
{
    return str.toUtf8().toStdString();
}

TEST(XmlDocument, TextInAnyScriptSurvivesSaveAndLoad)
{
    QTemporaryDir dir;
    const QString strPath = dir.path() + "/ClientRestore.xml";
    const std::string strName = Utf8(QString::fromUtf8("Камера 1 / 摄像机"));
    CXmlElement root;
    ASSERT_TRUE(root.CreateRoot("Views"));
    CXmlElement view = root.AddChild("View");
    ASSERT_FALSE(view.IsNull());
    EXPECT_TRUE(view.AddChild("Name").SetValue(strName));
    EXPECT_TRUE(view.SetAttribute("title", QString::fromUtf8("Ворота ☂")));
    ASSERT_TRUE(root.Save(strPath));

    // The raw bytes are checked as well as the reload, because a Save and Load that shared the
    // same wrong encoding would still agree with each other.
    const QByteArray bytes = ReadAll(strPath);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
        << bytes.left(60).toStdString();
    EXPECT_TRUE(bytes.contains("<Views>"));
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("摄像机").toUtf8()));

    CXmlElement loaded;
    ASSERT_TRUE(loaded.Load(strPath));
    EXPECT_EQ(loaded.GetName(), "Views");
    std::string strValue;
    // Name is a grandchild of the root (Views, View, Name), so this also relies on FindChild
    // looking below the direct children. GetChild(0) below is the View element.
    EXPECT_TRUE(loaded.FindChild("Name").GetValue(strValue));
    EXPECT_EQ(strValue, strName);
    EXPECT_TRUE(loaded.GetChild(0).GetAttribute("title", strValue));
    EXPECT_EQ(strValue, Utf8(QString::fromUtf8("Ворота ☂")));
}

TEST(XmlDocument, FilesInOlderCodePagesStillLoad)
{
    QTemporaryDir dir;
    // 镕 is in GBK but not in GB2312.
    const QString strGbkText = QString::fromUtf8("镕 摄像机");
    QStringEncoder gbk("GBK");
    // GBK is not among the encodings built into QStringConverter and depends on how Qt was built,
    // so the test stops here instead of writing a fixture with empty text.
    ASSERT_TRUE(gbk.isValid());
    const QString strGbkPath = dir.path() + "/gbk.xml";
    // Only the text goes through the encoder. The tags and the declaration are plain ASCII, which
    // has the same bytes in GBK.
    WriteAll(strGbkPath, "<?xml version='1.0' encoding='gbk'?>\n<Setup><Name>" +
                             QByteArray(gbk.encode(strGbkText)) + "</Name></Setup>\n");
    struct Row
    {
        const char* name;
        QString strPath;
        std::string strRoot;
        std::string strValue;
    };
    const Row rows[] = {
        {"GB2312", VX_SOURCE_DIR "/tests/markup/fixtures/gb2312.xml", "Device",
         Utf8(QString::fromUtf8("前门摄像机"))},
        {"GBK", strGbkPath, "Setup", Utf8(strGbkText)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CXmlElement root;
        ASSERT_TRUE(root.Load(row.strPath));
        EXPECT_EQ(root.GetName(), row.strRoot);
        std::string strValue;
        EXPECT_TRUE(root.FindChild("Name").GetValue(strValue));
        EXPECT_EQ(strValue, row.strValue);

        // Written back as UTF-8, and it says so.
        const QString strCopy = dir.path() + "/copy.xml";
        ASSERT_TRUE(root.Save(strCopy));
        EXPECT_TRUE(ReadAll(strCopy).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // The copy is read through a new element, so the value comes from the saved file and not
        // from the element that wrote it.
        CXmlElement again;
        ASSERT_TRUE(again.Load(strCopy));
        EXPECT_TRUE(again.FindChild("Name").GetValue(strValue));
        EXPECT_EQ(strValue, row.strValue);
    }
}

TEST(XmlDocument, FailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString strPath = dir.path() + "/Setup.xml";
    const QByteArray old =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup><Language>1</Language></Setup>\n";
    WriteAll(strPath, old);
    CXmlElement root;
    ASSERT_TRUE(root.CreateRoot("Setup"));
    root.AddChild("Note").SetValue(std::string(64 * 1024, 'x'));

    // A file size limit makes the write fail part way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that Save can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The note alone is 65536 characters, so a limit of 4096 bytes is hit in the middle of the
    // document. Only the soft limit is lowered; the hard limit stays, so the process may raise it
    // again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool bSaved = root.Save(strPath);
    // Limit and signal handler are put back before the first expectation, so neither the checks
    // nor later tests run with the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(bSaved);
    EXPECT_EQ(ReadAll(strPath), old);
    // Setup.xml must be the only file left: a failed save may not leave a partial or temporary
    // file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Setup.xml"}));
    // Nowhere to write at all.
    EXPECT_FALSE(root.Save(dir.path() + "/no/such/folder/Setup.xml"));
}

TEST(XmlDocument, TypedGetters)
{
    QTemporaryDir dir;
    const QString strPath = dir.path() + "/layout.xml";
    WriteAll(strPath, "<Views><Width>800</Width><Height/><Depth>deep</Depth>"
                      "<View a=\"\" b=\"x\" c=\"42\"><!-- note --><Inner/><![CDATA[cdata]]></View></Views>");
    CXmlElement root;
    ASSERT_TRUE(root.Load(strPath));
    struct Row
    {
        const char* element;
        bool bInt;
        int iInt;
        bool bString;
        std::string strValue;
    };
    // Text that is present but no number still counts as a value: "deep" gives true and 0. An
    // empty element gives false, and then the int is set to -1 and the string is cleared.
    const Row rows[] = {
        {"Width", true, 800, true, "800"},
        {"Height", false, -1, false, ""},
        {"Depth", true, 0, true, "deep"},
        {"View", true, 0, true, "cdata"}, // comments and elements in front of the text are skipped
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.element);
        const CXmlElement element = root.FindChild(row.element);
        ASSERT_FALSE(element.IsNull());
        // 7 and "old" are not among the expected results, so a getter that left its output
        // untouched would be noticed.
        int iValue = 7;
        std::string strValue = "old";
        EXPECT_EQ(element.GetValue(iValue), row.bInt);
        EXPECT_EQ(iValue, row.iInt);
        EXPECT_EQ(element.GetValue(strValue), row.bString);
        EXPECT_EQ(strValue, row.strValue);
    }
    struct AttributeRow
    {
        const char* name;
        bool bString;
        std::string strValue;
        bool bInt;
        int iInt;
    };
    // Unlike an empty element, an empty or absent attribute leaves the int at its earlier value,
    // here 5, while the string is cleared in both cases.
    const AttributeRow attributes[] = {
        {"a", false, "", false, 5}, // present but empty: the int is left alone
        {"b", true, "x", true, 0},
        {"c", true, "42", true, 42},
        {"d", false, "", false, 5}, // absent
    };
    const CXmlElement view = root.FindChild("View");
    for (const AttributeRow& row : attributes)
    {
        SCOPED_TRACE(row.name);
        std::string strValue = "old";
        int iValue = 5;
        EXPECT_EQ(view.GetAttribute(row.name, strValue), row.bString);
        EXPECT_EQ(strValue, row.strValue);
        EXPECT_EQ(view.GetAttribute(row.name, iValue), row.bInt);
        EXPECT_EQ(iValue, row.iInt);
    }
    // Width, Height, Depth and View make four children, so 3 is the last valid index. Both 4 and
    // -1 give a null element.
    EXPECT_EQ(root.GetChildCount(), 4);
    EXPECT_EQ(root.GetChild(3).GetName(), "View");
    EXPECT_TRUE(root.GetChild(4).IsNull());
    EXPECT_TRUE(root.GetChild(-1).IsNull());
    // View holds a comment, Inner and a CDATA section; only the element is counted.
    EXPECT_EQ(view.GetChildCount(), 1);
}

TEST(XmlDocument, FindChildSearchesInDocumentOrder)
{
    QTemporaryDir dir;
    const QString strPath = dir.path() + "/find.xml";
    WriteAll(strPath, "<Root><A><Cell>1</Cell></A><Cell>2</Cell><B><C><Cell>3</Cell></C></B></Root>");
    CXmlElement root;
    ASSERT_TRUE(root.Load(strPath));
    int iValue = 0;
    // The search goes depth first: the Cell inside A comes before the Cell that is a direct child
    // of Root, so 1 is found and not 2.
    EXPECT_TRUE(root.FindChild("Cell").GetValue(iValue));
    EXPECT_EQ(iValue, 1);
    // A search started at C stays within C, which is how the third Cell is reached although two
    // others come first in the file.
    EXPECT_TRUE(root.FindChild("C").FindChild("Cell").GetValue(iValue));
    EXPECT_EQ(iValue, 3);
    EXPECT_TRUE(root.FindChild("Missing").IsNull());

    // Null elements give their failure values.
    CXmlElement none;
    std::string strValue = "x";
    EXPECT_EQ(none.GetChildCount(), 0);
    EXPECT_TRUE(none.AddChild("X").IsNull());
    EXPECT_TRUE(none.GetName().empty());
    EXPECT_FALSE(none.SetValue("v"));
    EXPECT_FALSE(none.SetAttribute("a", "b"));
    EXPECT_FALSE(none.GetValue(strValue));
    EXPECT_TRUE(strValue.empty());
}

TEST(XmlDocument, BadFilesAndTheOneSharedDocument)
{
    QTemporaryDir dir;
    const QString strFirst = dir.path() + "/first.xml";
    const QString strSecond = dir.path() + "/second.xml";
    const QString strBroken = dir.path() + "/broken.xml";
    WriteAll(strFirst, "<First><Value>1</Value></First>");
    WriteAll(strSecond, "<Second><Value>2</Value></Second>");
    WriteAll(strBroken, "<Open><Unclosed></Open>");

    CXmlElement first;
    ASSERT_TRUE(first.Load(strFirst));
    for (const QString& strBad : {dir.path() + "/missing.xml", strBroken})
    {
        SCOPED_TRACE(strBad.toStdString());
        // A failed Load, whether the file is missing or malformed, leaves the element on its old
        // node but replaces the shared document with an empty one. GetDocument still returns a
        // pointer; only its root element is null.
        CXmlElement kept = first;
        EXPECT_FALSE(kept.Load(strBad));
        EXPECT_EQ(kept.GetName(), "First");
        ASSERT_NE(CXmlDocument::GetInstance()->GetDocument(), nullptr);
        EXPECT_TRUE(CXmlDocument::GetInstance()->GetDocument()->documentElement().isNull());
    }

    // A kept element of the first file stays readable; saving writes the second document.
    CXmlElement second;
    ASSERT_TRUE(second.Load(strSecond));
    int iValue = 0;
    EXPECT_TRUE(first.FindChild("Value").GetValue(iValue));
    EXPECT_EQ(iValue, 1);
    const QString strOut = dir.path() + "/out.xml";
    ASSERT_TRUE(first.Save(strOut));
    EXPECT_TRUE(ReadAll(strOut).contains("<Second>"));
    EXPECT_FALSE(ReadAll(strOut).contains("<First>"));
}

TEST(XmlDocument, OnlyTheGuiThreadTouchesTheDocument)
{
    CXmlElement root;
    ASSERT_TRUE(root.CreateRoot("Setup"));
    QDomDocument* pBefore = CXmlDocument::GetInstance()->GetDocument();
    // Both results start at the value that would fail the checks, so the test passes only if the
    // worker ran and was refused.
    QDomDocument* pFromWorker = pBefore;
    bool bChild = true;
    std::thread worker(
        [&]
        {
            pFromWorker = CXmlDocument::GetInstance()->NewDocument();
            bChild = !root.AddChild("Late").IsNull();
        });
    // The join orders the worker's writes before the reads below, so the captured variables need
    // no lock.
    worker.join();
    EXPECT_EQ(pFromWorker, nullptr);
    EXPECT_FALSE(bChild);
    EXPECT_EQ(CXmlDocument::GetInstance()->GetDocument(), pBefore);
}

} // namespace
