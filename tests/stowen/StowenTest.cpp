/*
 * Tests the store behind CStowenClass by what it leaves on disk. The fixture gives a test a
 * temporary folder and a store made by the factory; picture tests call Init with Param, store
 * objects and look at the returned paths. Recording tests go through Init, OpenRecord, head,
 * packets and CloseRecord, and learn of finished files from OnRecordMessage, which fills g_done
 * under g_doneMutex. RecordParam empties that list, so it has to run before a recording opens and
 * not between its close and the reading of g_done.
 */
#include <stowen/Stowen.h>
#include <stowen/StowenControl.h>
#include <vxstream/VxStream.h>

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace
{

class StowenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(NewStowenClass(&m_store));
        ASSERT_NE(nullptr, m_store);
    }

    void TearDown() override
    {
        DelStowenClass(&m_store);
        EXPECT_EQ(nullptr, m_store);
    }

    StowenParam Param(const QString& folder) const
    {
        StowenParam param;
        param.iMode = STOWEN_MODE_PICTURE;
        param.iReserved2 = 1;
        param.iReserved3 = 1024;
        param.iReserved5 = 1;
        StowenPath entry{};
        // The entry starts zeroed and the copy leaves the last byte alone, so the path stays
        // terminated; a folder too long for the field is cut silently.
        std::strncpy(entry.szPath, folder.toUtf8().constData(), sizeof(entry.szPath) - 1);
        param.listFolders.push_back(entry);
        return param;
    }

    std::string Store(const char* key, const std::string& data)
    {
        char path[STOWEN_STORED_PATH_SIZE];
        // Filled with non-zero bytes so that a path left unterminated would show trailing x
        // characters instead of passing by luck. An empty result stands for a refused store.
        std::memset(path, 'x', sizeof(path));
        if (!m_store->Store(key, data.data(), static_cast<uint32_t>(data.size()), path))
            return {};
        return path;
    }

    static void Age(const std::string& path, int days)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
    }

    static StowenTime TimeOf(const QDateTime& t)
    {
        return {static_cast<uint16_t>(t.date().year()),  static_cast<uint8_t>(t.date().month()),
                static_cast<uint8_t>(t.date().day()),    static_cast<uint8_t>(t.time().hour()),
                static_cast<uint8_t>(t.time().minute()), static_cast<uint8_t>(t.time().second())};
    }

    QTemporaryDir m_dir;
    CStowenClass* m_store = nullptr;
};

} // namespace

TEST_F(StowenTest, NothingIsStoredBeforeAPictureModeInit)
{
    EXPECT_TRUE(Store("192.0.2.10_8000_1", "picture").empty());
    const StowenTime now = TimeOf(QDateTime::currentDateTime());
    EXPECT_FALSE(m_store->DeleteBefore(&now));

    StowenParam other = Param(m_dir.path());
    other.iMode = 7; // no such mode
    EXPECT_FALSE(m_store->Init(&other));
    other.iMode = STOWEN_MODE_RECORD; // kept, but a recording store takes no objects
    EXPECT_TRUE(m_store->Init(&other));
    EXPECT_TRUE(Store("192.0.2.10_8000_1", "picture").empty());
    StowenParam noFolder = Param(m_dir.path());
    noFolder.listFolders.clear();
    EXPECT_FALSE(m_store->Init(&noFolder));
    EXPECT_FALSE(m_store->Init(nullptr));
    EXPECT_TRUE(Store("192.0.2.10_8000_1", "picture").empty());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(StowenTest, StoreWritesTheObjectAndReturnsItsPath)
{
    const StowenParam param = Param(m_dir.path());
    ASSERT_TRUE(m_store->Init(&param));
    // The length is explicit because the data holds a zero byte: 19 written characters plus the
    // literal's closing zero make 20.
    const std::string picture("\xFF\xD8 picture bytes \x00\x01", 20);
    const std::string first = Store("192.0.2.10_8000_1", picture);
    const std::string second = Store("192.0.2.10_8000_1", picture);
    ASSERT_FALSE(first.empty());
    // Same key, same bytes, back to back: the names must still differ, or the second object would
    // overwrite the first.
    EXPECT_NE(first, second);
    QFile file(QString::fromStdString(first));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray(picture.data(), static_cast<qsizetype>(picture.size())), file.readAll());
    EXPECT_TRUE(QString::fromStdString(first).startsWith(m_dir.path() + "/"));

    // Keys come from devices: whatever they hold, the file stays inside the store's folder.
    for (const char* key : {"../../etc_1_1", "..", "2001:db8::1_8000_3", "a/b\\c_1_1"})
    {
        const std::string path = Store(key, picture);
        ASSERT_FALSE(path.empty()) << key;
        // A canonical path has links and .. resolved and is empty for a missing file, so this also
        // proves the file exists. The root is made canonical too, since the temporary folder may
        // lie behind a link.
        const QString canonical = QFileInfo(QString::fromStdString(path)).canonicalFilePath();
        EXPECT_TRUE(canonical.startsWith(QDir(m_dir.path()).canonicalPath() + "/AlarmPicture/")) << key;
    }
    EXPECT_TRUE(Store("", picture).empty());
    EXPECT_FALSE(m_store->Store("k_1_1", picture.data(), 0, nullptr));
}

TEST_F(StowenTest, PathTooLongForTheBufferStoresNothing)
{
    // A name of 200 characters is legal on common file systems, so the refusal has to come from
    // the size of the path buffer. Init still succeeds; Store fails and must not leave the folder
    // behind.
    const QString deep = m_dir.path() + "/" + QString(200, 'd');
    const StowenParam param = Param(deep);
    ASSERT_TRUE(m_store->Init(&param));
    EXPECT_TRUE(Store("192.0.2.10_8000_1", "picture").empty());
    EXPECT_FALSE(QDir(deep).exists());
}

TEST_F(StowenTest, DeleteBeforeRemovesOnlyOlderStoredObjects)
{
    const StowenParam param = Param(m_dir.path());
    ASSERT_TRUE(m_store->Init(&param));
    const std::string old = Store("192.0.2.10_8000_1", "old");
    const std::string recent = Store("192.0.2.10_8000_2", "recent");
    Age(old, 3);
    // Files that are not the store's own stay, however old.
    const QString snapshot = m_dir.filePath("snapshot.jpg");
    // Placed in the old object's own key folder and aged well past the cutoff, so neither place
    // nor age can be what saves it.
    const QString foreign = QFileInfo(QString::fromStdString(old)).absolutePath() + "/notes.jpg";
    for (const QString& path : {snapshot, foreign})
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        Age(path.toStdString(), 30);
    }

    const StowenTime cutoff = TimeOf(QDateTime::currentDateTime().addDays(-1));
    EXPECT_TRUE(m_store->DeleteBefore(&cutoff));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(old)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(recent)));
    EXPECT_TRUE(QFile::exists(snapshot));
    EXPECT_TRUE(QFile::exists(foreign));

    // The key folder emptied by a deletion goes too.
    QFile::remove(foreign);
    // The first call had to leave this folder because notes.jpg was in it. Now it is empty, and a
    // call with no old object left to find there must still remove it.
    EXPECT_TRUE(m_store->DeleteBefore(&cutoff));
    EXPECT_FALSE(QDir(m_dir.filePath("AlarmPicture/192.0.2.10_8000_1")).exists());
    EXPECT_TRUE(QDir(m_dir.filePath("AlarmPicture/192.0.2.10_8000_2")).exists());

    // Month 13, 30 February in a leap year, hour 24 and the day before the Unix epoch are refused.
    // A refused time must delete nothing, which the last check confirms.
    for (const StowenTime bad : {StowenTime{2024, 13, 1, 0, 0, 0}, StowenTime{2024, 2, 30, 0, 0, 0},
                                 StowenTime{2024, 3, 10, 24, 0, 0}, StowenTime{1969, 12, 31, 0, 0, 0}})
        EXPECT_FALSE(m_store->DeleteBefore(&bad))
            << bad.wYear << "-" << int(bad.byMonth) << "-" << int(bad.byDay);
    EXPECT_FALSE(m_store->DeleteBefore(nullptr));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(recent)));
}

TEST(StowenFactory, CreationCanBeMadeToFail)
{
    Stowen_FailNextNew(1);
    // A non-null marker that is never dereferenced: it shows that a failed creation writes null to
    // the caller's pointer. The one requested failure is then used up, so the next creation
    // succeeds.
    CStowenClass* store = reinterpret_cast<CStowenClass*>(0x1);
    EXPECT_FALSE(NewStowenClass(&store));
    EXPECT_EQ(nullptr, store);
    ASSERT_TRUE(NewStowenClass(&store));
    DelStowenClass(&store);
    EXPECT_EQ(nullptr, store);
    DelStowenClass(&store); // deleting nothing is harmless
    EXPECT_FALSE(NewStowenClass(nullptr));
}

namespace
{

// What the record mode reports of finished files.
std::mutex g_doneMutex;
std::vector<std::string> g_done;

int32_t OnRecordMessage(int32_t code, char* text, int32_t, void*)
{
    if (code == STOWEN_MSG_FILE_DONE && text)
    {
        std::lock_guard<std::mutex> lock(g_doneMutex);
        // The path sits at a fixed offset in the message text; it is copied at once, so nothing
        // here relies on text after the callback returns.
        g_done.emplace_back(text + STOWEN_DONE_PATH_OFFSET);
    }
    return 1;
}

// The record mode below a folder, with no file reported done yet.
StowenParam RecordParam(const QString& folder)
{
    {
        std::lock_guard<std::mutex> lock(g_doneMutex);
        g_done.clear();
    }
    StowenParam param;
    param.iMode = STOWEN_MODE_RECORD;
    param.pfnCallback = &OnRecordMessage;
    StowenPath entry{};
    std::strncpy(entry.szPath, folder.toUtf8().constData(), sizeof(entry.szPath) - 1);
    param.listFolders.push_back(entry);
    return param;
}

// One file recorded under a key: its head and a packet, then closed; the paths reported as done.
std::vector<std::string> RecordOneFile(CStowenClass& store, const QString& folder, const char* key)
{
    const StowenParam param = RecordParam(folder);
    const StowenOptions options;
    // Filler, not a real stream head: the callers look at the file's path and mode, not its
    // contents. The cut tests need a head that can be read back.
    const std::string head(40, 'h');
    const std::string packet(64, 'p');
    if (!store.Init(&param) || !store.OpenRecord(key, nullptr, &options))
        return {};
    store.WriteRecord(key, STOWEN_BLOCK_HEAD, head.data(), static_cast<uint32_t>(head.size()), &options);
    store.WriteRecord(key, 2, packet.data(), static_cast<uint32_t>(packet.size()), &options);
    store.CloseRecord(key, &options);
    std::lock_guard<std::mutex> lock(g_doneMutex);
    return g_done;
}

} // namespace

// Recordings are the owner's alone whatever the umask: the date folder 0700, the file 0600.
TEST_F(StowenTest, RecordedFilesAndTheirFolderAreTheOwnersOnly)
{
    // With a mask such as 077, a file asked for as 0666 would also end up 0600 and the test would
    // prove nothing. The mask belongs to the whole process, so it is put back before an ASSERT can
    // leave the test.
    const mode_t previous = ::umask(0);
    const std::vector<std::string> done =
        RecordOneFile(*m_store, m_dir.filePath("Video"), "192.0.2.10_8000_1");
    ::umask(previous);
    ASSERT_EQ(1u, done.size());
    struct stat info = {};
    ASSERT_EQ(0, ::stat(done[0].c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    const std::string folder = done[0].substr(0, done[0].rfind('/'));
    ASSERT_EQ(0, ::stat(folder.c_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777);
}

// Below a long video folder an IPv6 camera's recording passes 260 bytes: the finished message
// carries the whole path of the file that exists.
TEST_F(StowenTest, AFinishedRecordingIsReportedByItsWholePath)
{
    // The folder comes to 221 characters whatever the temporary path: a path of 20 gets a slash
    // and 200 letters. What the store adds below it must pass 260, which the size check confirms.
    const QString folder = m_dir.filePath(QString(220 - m_dir.path().size(), 'v'));
    const std::vector<std::string> done = RecordOneFile(*m_store, folder, "2001#db8##10_8000_3_12_-1");
    ASSERT_EQ(1u, done.size());
    EXPECT_GT(done[0].size(), 260u);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(done[0]))) << done[0];
    EXPECT_EQ(0u, done[0].rfind(folder.toStdString() + "/", 0));
}

namespace
{

// A recording written in given pieces, cut past 200 bytes; the finished files in order.
class StowenCutTest : public StowenTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StowenTest::SetUp());
        const StowenParam param = RecordParam(m_dir.filePath("Video"));
        ASSERT_TRUE(m_store->Init(&param));
        ASSERT_TRUE(m_store->OpenRecord(KEY, nullptr, &m_options));
        // Two packets of 100 payload bytes plus their headers already exceed this, so a key frame
        // that follows two packets is due for a cut.
        Stowen_SetRecordCutBytes(200);
        vxs::StreamHead head;
        head.width = 64;
        head.height = 48;
        const std::vector<uint8_t> bytes = vxs::HeadBytes(head);
        ASSERT_TRUE(m_store->WriteRecord(KEY, STOWEN_BLOCK_HEAD, bytes.data(),
                                         static_cast<uint32_t>(bytes.size()), &m_options));
    }

    void TearDown() override
    {
        // The limit is set through a free function, not on the store, so it is taken back for the
        // tests that follow.
        Stowen_SetRecordCutBytes(0);
        StowenTest::TearDown();
    }

    // A packet of 100 payload bytes.
    void Append(std::vector<uint8_t>& out, uint8_t type)
    {
        vxs::PacketHeader header;
        header.type = type;
        header.sequence = m_uSequence++;
        // m_uSequence has already moved on: the first packet gets sequence 0 and stamp 40, the
        // second 1 and 80.
        header.stamp = m_uSequence * 40;
        header.length = 100;
        const std::vector<uint8_t> payload(header.length, type);
        vxs::AppendPacket(out, header, payload.data());
    }

    void Write(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(
            m_store->WriteRecord(KEY, 2, bytes.data(), static_cast<uint32_t>(bytes.size()), &m_options));
    }

    // Each finished file: the types of its packets, which must be whole and follow a head.
    std::vector<std::vector<int>> Close()
    {
        m_store->CloseRecord(KEY, &m_options);
        std::vector<std::string> done;
        {
            std::lock_guard<std::mutex> lock(g_doneMutex);
            done = g_done;
        }
        std::vector<std::vector<int>> files;
        for (const std::string& path : done)
        {
            QFile file(QString::fromStdString(path));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
            const QByteArray data = file.readAll();
            const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
            const size_t size = static_cast<size_t>(data.size());
            vxs::StreamHead head;
            EXPECT_TRUE(vxs::ReadHead(bytes, size, &head)) << path;
            std::vector<int> types;
            size_t at = vxs::HEAD_SIZE;
            vxs::PacketHeader packet;
            // Testing at < size first keeps size - at from wrapping. A last packet cut short by 10
            // bytes leaves at 10 past size, and an unreadable header leaves it below; the equality
            // check after the loop catches both.
            while (at < size && vxs::ReadPacketHeader(bytes + at, size - at, &packet))
            {
                types.push_back(packet.type);
                at += vxs::PACKET_HEADER_SIZE + packet.length;
            }
            EXPECT_EQ(size, at) << path << ": ends inside a packet or holds something else";
            files.push_back(types);
        }
        return files;
    }

    static constexpr const char* KEY = "192.0.2.10_8000_1";
    StowenOptions m_options;
    uint16_t m_uSequence = 0;
};

constexpr int K = vxs::PACKET_KEY;
constexpr int D = vxs::PACKET_DELTA;
constexpr int P = vxs::PACKET_PADDING;
constexpr int A = vxs::PACKET_AUDIO;

} // namespace

// Once past the size, the next key frame starts a new file, and the padding in front of it (the
// device's caption) goes with it, whether the key frame opens a write or comes in its middle.
TEST_F(StowenCutTest, AFileIsCutAtTheNextKeyFrameWithThePaddingInFrontOfIt)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<int>> writes; // the packets of each write
        std::vector<std::vector<int>> files;  // the packets of each file made
    };
    // In the third case A stays in the first file while both P before K move to the second, and
    // the D that opens the last write still belongs to the second. In the fourth, P before D and P
    // before A stay put, because something other than K follows them.
    const std::vector<Case> cases = {
        {"a key frame opens each write", {{K}, {D}, {D}, {K}, {D}, {K}}, {{K, D, D}, {K, D}, {K}}},
        {"a caption before each key frame",
         {{P, K}, {D}, {D}, {P, K}, {D}, {P, K}},
         {{P, K, D, D}, {P, K, D}, {P, K}}},
        {"the key frame inside a write",
         {{P, K, D, D}, {A, P, P, K, D}, {D, P, K}},
         {{P, K, D, D, A}, {P, P, K, D, D}, {P, K}}},
        {"padding not in front of the key frame stays",
         {{K, D}, {P, D}, {P, A, K}},
         {{K, D, P, D, P, A}, {K}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so a case begins by tearing that store down;
        // the last store is left to the framework's TearDown. SetUp empties g_done through
        // RecordParam, which matters because the folder keeps the files of earlier cases.
        TearDown();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        for (const std::vector<int>& write : c.writes)
        {
            std::vector<uint8_t> bytes;
            for (int type : write)
                Append(bytes, static_cast<uint8_t>(type));
            ASSERT_NO_FATAL_FAILURE(Write(bytes));
        }
        EXPECT_EQ(c.files, Close());
    }
}

// A write that starts inside a packet is no place to cut: the file waits for one that starts a packet.
TEST_F(StowenCutTest, AWriteStartingInsideAPacketIsNotCut)
{
    std::vector<uint8_t> gop;
    Append(gop, K);
    Append(gop, D);
    Append(gop, D);
    ASSERT_NO_FATAL_FAILURE(Write(gop));
    std::vector<uint8_t> next;
    Append(next, P);
    Append(next, K);
    // Ten bytes end inside the P packet, so rest begins mid-packet although it holds a whole K.
    // The file is past 200 bytes by then, yet no cut may fall there.
    const std::vector<uint8_t> first(next.begin(), next.begin() + 10);
    const std::vector<uint8_t> rest(next.begin() + 10, next.end());
    ASSERT_NO_FATAL_FAILURE(Write(first));
    ASSERT_NO_FATAL_FAILURE(Write(rest));
    ASSERT_NO_FATAL_FAILURE(Write(next));
    // The split P and the K after it therefore end up in the first file, and writing the same two
    // packets again, whole, starts the second.
    EXPECT_EQ((std::vector<std::vector<int>>{{K, D, D, P, K}, {P, K}}), Close());
}
