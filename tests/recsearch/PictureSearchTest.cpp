// Remote picture search: the device's pictures of a channel, fetched once into a private cache.

#include "RecordWorldFixture.h"

#include "Playback/CRemotePictureSearch.h"
#include "Public/ModuleText.h"

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <thread>

using namespace Vexmira;

namespace
{

// Runs CRemotePictureSearch against the simulated encoder with its cache in a temporary folder.
// The search builds its cache path from the global ApplicationDirectory, so the fixture swaps that
// and puts it back. Control runs from SetDevice through Search to GetPicture, which takes an index
// into the pictures found, and the journal tells how often the device was really asked. The name
// tests call SafePictureName directly, with no search object.
class PictureSearch : public RecordWorldFixture
{
protected:
    void SetUp() override
    {
        RecordWorldFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_strOldDir = ApplicationDirectory;
        // The slash at the end is needed: the cache folder's name is appended to this string as it
        // is.
        ApplicationDirectory = m_dir.path().toStdString() + "/";
    }
    void TearDown() override
    {
        ApplicationDirectory = m_strOldDir;
        RecordWorldFixture::TearDown();
    }

    QTemporaryDir m_dir;
    std::string m_strOldDir;
};

} // namespace

TEST_F(PictureSearch, FindsFetchesOnceAndCachesPrivately)
{
    CRemotePictureSearch search;
    std::vector<tagRemotePicture*> pictures;
    EXPECT_FALSE(search.Search(&pictures, At(-1, 10), At(-1, 11), 255, "")); // no device yet
    EXPECT_EQ(search.GetErrorCode(), MakeErrorCode64(3, 0, 0));

    search.SetDevice(m_iEncoder, 2);
    // The folder name joins device id and channel, so two channels of one device do not share a
    // cache.
    EXPECT_EQ(search.GetCacheFolder(),
              ApplicationDirectory + "PictureCache/" + std::to_string(m_iEncoder) + "_2/");
    // A range that ends before it starts and a negative start are both refused.
    for (const auto& [start, end] : {std::pair{At(-1, 11), At(-1, 10)}, std::pair{int64_t{-5}, At(-1, 10)}})
        EXPECT_FALSE(search.Search(&pictures, start, end, 255, ""));
    ASSERT_TRUE(search.Search(&pictures, At(-1, 10), At(-1, 10, 30), 255, ""));
    // Seven pictures 300 seconds apart span 1800 seconds, so both ends of the half hour count.
    ASSERT_EQ(pictures.size(), 7u);
    EXPECT_EQ(pictures[1]->i64Time - pictures[0]->i64Time, 300);
    EXPECT_EQ(pictures[0]->iType, 255);

    struct stat st
    {
    };
    ASSERT_EQ(::stat(search.GetCacheFolder().c_str(), &st), 0);
    // The mask drops the file type bits; what is left gives access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Emptied so that the count below covers just the two GetPicture calls. The second is answered
    // from the cache, hence one device call.
    QuadrelSim::ClearJournal();
    std::string path, again;
    ASSERT_TRUE(search.GetPicture(&path, 3));
    ASSERT_TRUE(search.GetPicture(&again, 3));
    EXPECT_EQ(path, again);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_GetPicture_V30"), 1);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Only the bytes the device returned, not the size it listed.
    EXPECT_LT(bytes.size(), pictures[3]->iSize);
    // A JPEG starts with FF D8 and ends with FF D9. Padding written after the returned bytes would
    // break the second check.
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));
    EXPECT_TRUE(bytes.endsWith("\xFF\xD9"));

    // Seven pictures make 0 to 6 the valid indexes; these are the nearest ones outside.
    for (int index : {-1, 7})
        EXPECT_FALSE(search.GetPicture(&path, index));

    // Another device: the first one's cache goes.
    const std::string oldFolder = search.GetCacheFolder();
    // A new channel on the same device is enough to drop the old folder, and paths handed out
    // earlier no longer name a file.
    search.SetDevice(m_iEncoder, 3);
    EXPECT_NE(::stat(oldFolder.c_str(), &st), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(again)));
}

TEST_F(PictureSearch, StopEndsARunningSearchKeepingWhatCame)
{
    CRemotePictureSearch search;
    search.SetDevice(m_iEncoder, 1);
    // The first answer is held until the test lets it go; Stop arrives meanwhile.
    QuadrelSim::InjectFault({"QDR_FindNextPicture", 0, -1, 1, -1});
    std::vector<tagRemotePicture*> pictures;
    bool result = true;
    std::thread worker([&] { result = search.Search(&pictures, At(-1, 10), At(-1, 11), 255, ""); });
    // Waits until the worker is inside the held call, so that Stop meets a running search and not
    // one yet to begin.
    while (QuadrelSim::HangingCalls() == 0)
        std::this_thread::yield();
    search.Stop();
    // Released only after Stop; the other way round the search could run to its end first. The
    // join must come before result and pictures are read, as the worker writes both.
    QuadrelSim::ReleaseHangs();
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_EQ(search.GetErrorCode(), MakeErrorCode64(3, 0, 22));
    // What the held answer brought stays in the list although Search returns false, and the find
    // is still closed exactly once.
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_EQ(QuadrelSim::CountCalls("QDR_CloseFindPicture"), 1);
}

TEST_F(PictureSearch, DeviceNamesBecomeSafeFileNames)
{
    struct Case
    {
        std::string device;
        std::string local;
    };
    // Both slash and backslash separate folders. The explicit length 7 keeps the embedded NUL in
    // the string; the name ends there, before the last slash is looked for, or the result would be
    // x. The long name becomes 55 + 1 + 8 = 64 bytes.
    const Case cases[] = {
        {"pic01_20261213100000.jpg", "pic01_20261213100000.jpg"},
        {"../../etc/passwd", "passwd"},
        {"a\\b\\..\\c", "c"},
        {"..", ""},
        {"dir/", ""},
        {std::string("ok\0../x", 7), "ok"},
        {std::string(80, 'n'), std::string(55, 'n') + "~eafb2c05"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.device);
        EXPECT_EQ(CRemotePictureSearch::SafePictureName(c.device), c.local);
    }
}

// Control characters never reach a file name, and names alike in what is left, or in their first 64
// bytes, keep files of their own; a cut never splits a character.
TEST_F(PictureSearch, NamesAlikeOnceCleanedOrCutStayApart)
{
    // The two long names differ only at byte 71, so a plain cut at 64 would make them equal.
    const std::string strLong(70, 'p');
    const std::vector<std::string> vecAlike[] = {
        {strLong + "1.jpg", strLong + "2.jpg"},
        {"a\x01b.jpg", "a\x02b.jpg", "ab.jpg", "a\nb.jpg", std::string("a\x7f") + "b.jpg"},
    };
    for (const std::vector<std::string>& vecNames : vecAlike)
    {
        std::set<std::string> setLocal;
        for (const std::string& strName : vecNames)
        {
            const std::string strLocal = CRemotePictureSearch::SafePictureName(strName);
            SCOPED_TRACE(strName);
            EXPECT_FALSE(strLocal.empty());
            EXPECT_LE(strLocal.size(), 64u);
            // Without the cast, a byte from 0x80 up could be negative and pass for a control
            // character.
            EXPECT_TRUE(std::none_of(strLocal.begin(), strLocal.end(),
                                     [](char c)
                                     { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }));
            setLocal.insert(strLocal);
        }
        // The set merges equal names, so equal sizes mean that no two names fell together.
        EXPECT_EQ(setLocal.size(), vecNames.size());
    }
    // 40 two-byte characters: the cut leaves whole ones.
    std::string strWide;
    for (int i = 0; i < 40; ++i)
        strWide += "\xc3\xa9";
    const QString strLocal = QString::fromStdString(CRemotePictureSearch::SafePictureName(strWide));
    // fromStdString decodes UTF-8 and puts a replacement character where a sequence is broken.
    EXPECT_FALSE(strLocal.contains(QChar::ReplacementCharacter));
    // The 55 bytes before the mark hold 27 whole characters, 54 bytes, and half of the 28th, which
    // is left out.
    EXPECT_TRUE(strLocal.startsWith(QString(27, QChar(0xe9)) + "~"));
}
