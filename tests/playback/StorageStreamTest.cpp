/*
 * Checks writing a stream to disk, first as plain bytes and then with resuming. The plain tests
 * cover the byte count, the file mode, the rename at the stop and the ways opening, writing and
 * renaming fail. The resume test cuts a real clip into packets, stores the first 40, reopens the
 * file and feeds blocks that overlap what is stored, then scans the result for a gap or a second
 * head.
 */
#include "Playback/CStorageException.h"
#include "Playback/CStorageStream.h"
#include "Playback/CStorageStreamEx.h"

#include <vxstream/CStreamIndex.h>
#include <vxstream/CStreamReader.h>
#include <vxstream/VxStream.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Vexmira::CStorageException;
using Vexmira::CStorageStream;
using Vexmira::CStorageStreamEx;

namespace
{

// A file that cannot be opened reads as empty, the same as one of zero length.
std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The test clip cut into its head and its packets.
struct Clip
{
    std::vector<uint8_t> head;
    std::vector<std::vector<uint8_t>> packets;
    std::vector<vxs::PacketHeader> headers;

    // The reader gets room for the whole file plus 1024 bytes because the clip is fed in one
    // piece. Packets and headers grow together, so one index names the same packet in both; the
    // head is kept apart.
    explicit Clip(const std::string& path)
    {
        const std::vector<uint8_t> bytes = ReadAll(path);
        vxs::CStreamReader reader(bytes.size() + 1024);
        reader.Feed(bytes.data(), bytes.size());
        vxs::StreamItem item;
        while (reader.Next(&item))
        {
            if (item.kind == vxs::StreamItem::Head)
                head.assign(item.bytes, item.bytes + item.size);
            else
            {
                packets.emplace_back(item.bytes, item.bytes + item.size);
                headers.push_back(item.packet);
            }
        }
    }
    // Half-open range: Join(0, 40) gives packets 0 to 39. The upper bound must not pass the packet
    // count.
    std::vector<uint8_t> Join(size_t from, size_t to) const
    {
        std::vector<uint8_t> out;
        for (size_t i = from; i < to; ++i)
            out.insert(out.end(), packets[i].begin(), packets[i].end());
        return out;
    }
};

std::string ClipPath()
{
    return QString::fromUtf8(VX_BINARY_DIR "/bin/media/fixture_2s.vxs").toStdString();
}

class StorageStreamTest : public ::testing::Test
{
protected:
    std::string Path(const char* name) const { return (m_dir.path() + "/" + name).toStdString(); }
    QTemporaryDir m_dir;
};

TEST_F(StorageStreamTest, WritesAFileOwnerOnlyAndCountsBytes)
{
    CStorageStream storage;
    ASSERT_TRUE(storage.StartStorage(Path("a.tmp")));
    EXPECT_TRUE(storage.IsOpen());
    const uint8_t bytes[5] = {1, 2, 3, 4, 5};
    storage.InputData(bytes, 5);
    storage.InputData(bytes, 3);
    EXPECT_EQ(8u, storage.GetWrittenBytes());
    EXPECT_TRUE(storage.StopStorage(""));
    EXPECT_FALSE(storage.IsOpen());
    EXPECT_EQ(8u, ReadAll(Path("a.tmp")).size());
    // Qt reports the owner's rights a second time as those of the current user, so mode 0600 shows
    // as four flags.
    EXPECT_EQ(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser,
              QFile::permissions(QString::fromStdString(Path("a.tmp"))));
    EXPECT_FALSE(storage.StopStorage("")); // nothing open
}

// A stop has three outcomes: an empty name keeps the file and returns true, a new name renames it,
// and the name already open closes and keeps it but returns false.
TEST_F(StorageStreamTest, StopWithTheOpenPathClosesAndReturnsFalse)
{
    CStorageStream storage;
    ASSERT_TRUE(storage.StartStorage(Path("a.tmp")));
    EXPECT_FALSE(storage.StopStorage(Path("a.tmp")));
    EXPECT_FALSE(storage.IsOpen());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("a.tmp"))));
}

TEST_F(StorageStreamTest, StopWithANewNameReplacesAnExistingFile)
{
    {
        // The inner block closes the older file, so its text is on disk before the rename replaces
        // it.
        std::ofstream old(Path("final.mp4"));
        old << "an older file of that name";
    }
    CStorageStream storage;
    ASSERT_TRUE(storage.StartStorage(Path("a.tmp")));
    const uint8_t bytes[3] = {7, 8, 9};
    storage.InputData(bytes, 3);
    EXPECT_TRUE(storage.StopStorage(Path("final.mp4")));
    EXPECT_EQ((std::vector<uint8_t>{7, 8, 9}), ReadAll(Path("final.mp4")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("a.tmp"))));
}

TEST_F(StorageStreamTest, OpenAndWriteFailures)
{
    CStorageStream storage;
    EXPECT_FALSE(storage.StartStorage(Path("missing/folder/a.tmp")));
    EXPECT_EQ(Vexmira::MakeErrorCode64(3, 0, 17), storage.GetErrorCode());
    // A full device: the write is refused and raised.
    ASSERT_TRUE(storage.StartStorage("/dev/full"));
    // This device opens normally and refuses every write for lack of space, so the error can only
    // come from the write itself.
    const uint8_t bytes[4] = {};
    EXPECT_THROW(storage.InputData(bytes, 4), CStorageException);
    EXPECT_STREQ("Write file exception.", CStorageException().what());
    // True here means that the failed write left the stream open; with nothing open the stop would
    // return false.
    EXPECT_TRUE(storage.StopStorage(""));
    // A rename across into a missing folder fails and is raised too.
    ASSERT_TRUE(storage.StartStorage(Path("b.tmp")));
    EXPECT_THROW(storage.StopStorage(Path("missing/b.mp4")), CStorageException);
}

// Resuming: nothing up to the last stored stamp is appended (the packet at that stamp is the stored
// one again); a block is written from its first packet after that stamp.
TEST_F(StorageStreamTest, ResumeAppendsOnlyAfterTheLastStoredStamp)
{
    const Clip clip(ClipPath());
    ASSERT_GT(clip.packets.size(), 60u);
    const std::string path = Path("resume.mp4");
    {
        CStorageStreamEx first;
        ASSERT_TRUE(first.StartStorage(path, false));
        first.InputData(clip.head.data(), static_cast<uint32_t>(clip.head.size()));
        const std::vector<uint8_t> part = clip.Join(0, 40);
        first.InputData(part.data(), static_cast<uint32_t>(part.size()));
        first.StopStorage("");
    }
    // Packets of type 10 do not count towards the last stamp. If packet 39 is one, the stamp of
    // packet 38 is expected instead.
    const uint32_t lastStored = clip.headers[39].type == 10 ? clip.headers[38].stamp : clip.headers[39].stamp;
    const size_t before = ReadAll(path).size();

    CStorageStreamEx again;
    ASSERT_TRUE(again.StartStorage(path, true));
    EXPECT_TRUE(again.IsResuming());
    EXPECT_EQ(lastStored, again.GetLastStamp());
    EXPECT_EQ(before, again.GetWrittenBytes());
    // A block wholly before the last stamp: nothing.
    size_t firstNew = 0;
    // Finds the first packet that resuming may write: later than the stored stamp and not of type
    // 10. The clip must run at least ten packets beyond it for the blocks below.
    while (clip.headers[firstNew].stamp <= lastStored || clip.headers[firstNew].type == 10)
        ++firstNew;
    const std::vector<uint8_t> old = clip.Join(20, firstNew);
    EXPECT_EQ(0u, again.InputData(old.data(), static_cast<uint32_t>(old.size())));
    // A block reaching past it: written from its first packet after the last stamp.
    const std::vector<uint8_t> mixed = clip.Join(firstNew - 3, firstNew + 10);
    const std::vector<uint8_t> expected = clip.Join(firstNew, firstNew + 10);
    EXPECT_EQ(expected.size(), again.InputData(mixed.data(), static_cast<uint32_t>(mixed.size())));
    EXPECT_FALSE(again.IsResuming());
    // From then on every block is written whole.
    const std::vector<uint8_t> rest = clip.Join(firstNew + 10, clip.packets.size());
    EXPECT_EQ(rest.size(), again.InputData(rest.data(), static_cast<uint32_t>(rest.size())));
    again.StopStorage("");

    vxs::CStreamIndex index;
    ASSERT_TRUE(index.Scan(path));
    // No skipped bytes means the old and new parts meet on a packet border, and a single head
    // means that resuming did not store the head again.
    EXPECT_EQ(0u, index.SkippedBytes());
    EXPECT_EQ(1u, index.Heads().size());
    EXPECT_EQ(clip.headers.back().stamp, index.LastStamp());
    EXPECT_EQ(before + expected.size() + rest.size(), ReadAll(path).size());
}

// With no stamp stored there is nothing to skip, so resuming is off from the start and even six
// bytes that form no packet are written whole.
TEST_F(StorageStreamTest, ResumingAnEmptyFileWritesLikeANewOne)
{
    const std::string path = Path("empty.mp4");
    std::ofstream(path).close();
    CStorageStreamEx storage;
    ASSERT_TRUE(storage.StartStorage(path, true));
    EXPECT_FALSE(storage.IsResuming());
    const uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(6u, storage.InputData(bytes, 6));
    storage.StopStorage("");
    EXPECT_EQ(6u, ReadAll(path).size());
}

} // namespace
