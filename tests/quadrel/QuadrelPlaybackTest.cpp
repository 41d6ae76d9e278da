// Playback of recordings by time through the device SDK: what the stream holds, its position and
// speed cap, back-pressure and stopping, labels set through a playback handle, refused input.

#include "SimFixture.h"
#include "support/ThreadTestSupport.h"

#include <quadrel/SimWorld.h>
#include <vxstream/VxStream.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

// Turns seconds into the local calendar fields the SDK takes. The C library counts years from 1900
// and months from 0, so a tm_year of 125 and a tm_mon of 0 become 2025 and 1. The fields are
// filled by position, so their order must match QDR_TIME. localtime_r writes to a local variable,
// not to a buffer shared between threads.
QDR_TIME Fields(int64_t seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    std::tm tm = {};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Collects what a playback delivers.
struct Sink
{
    // Guards the vectors, which the callback fills on a thread of the world while the test waits.
    // A test takes it before reading them.
    std::mutex mtx;
    std::condition_variable cv;
    std::vector<uint32_t> types;
    std::vector<uint8_t> head;
    std::vector<uint8_t> data;
    // Counts the head as well as the data blocks. It is atomic so that a waiting test can poll it
    // without the lock.
    std::atomic<int> calls{0};

    // Being static, it can be passed as a plain function pointer, and the user pointer brings the
    // sink back. The sink must therefore outlive the playback. A head replaces the one before,
    // while blocks of other types are joined in the order they arrive.
    static void Callback(int32_t, uint32_t type, uint8_t* buffer, uint32_t size, void* user)
    {
        auto* sink = static_cast<Sink*>(user);
        std::lock_guard<std::mutex> lock(sink->mtx);
        sink->types.push_back(type);
        if (type == QDR_SYSHEAD)
            sink->head.assign(buffer, buffer + size);
        else
            sink->data.insert(sink->data.end(), buffer, buffer + size);
        // The count rises only after the block was stored, and still under the lock.
        ++sink->calls;
        sink->cv.notify_all();
    }
};

// One packet of a collected stream, with the place of its header in the joined bytes.
struct Packet
{
    vxs::PacketHeader header;
    size_t offset = 0;
};

// Splits the joined blocks into packets by stepping from header to header. It works on the whole
// stream because a packet need not end where a delivered block ends.
std::vector<Packet> Packets(const std::vector<uint8_t>& bytes)
{
    std::vector<Packet> out;
    size_t at = 0;
    while (at + vxs::PACKET_HEADER_SIZE <= bytes.size())
    {
        Packet packet;
        packet.offset = at;
        if (!vxs::ReadPacketHeader(bytes.data() + at, bytes.size() - at, &packet.header))
        {
            // Without a valid header the length is unknown and the next packet cannot be found, so
            // the walk ends here.
            ADD_FAILURE() << "broken packet at " << at;
            break;
        }
        out.push_back(packet);
        at += vxs::PACKET_HEADER_SIZE + packet.header.length;
    }
    // The walk must end exactly on the last byte. A cut-off header leaves it short of the end, and
    // a last packet with missing content takes it past the end; both fail here.
    EXPECT_EQ(at, bytes.size());
    return out;
}

// Polls a condition the world's threads make true; false when it does not hold within 10 s.
template <typename F> bool WaitFor(F condition)
{
    return PollUntil(condition, std::chrono::seconds(10));
}

// Asks how far a playback has come, from 0 to 100. A failed query gives 200, which no test takes
// for a start or an end, and the optional flag tells the failure apart.
uint32_t Position(int32_t handle, bool* ok = nullptr)
{
    uint32_t position = 0;
    uint32_t length = 0;
    const bool done =
        QDR_PlayBackControl_V40(handle, QDR_PLAYGETPOS, nullptr, 0, &position, &length) == QDR_TRUE;
    if (ok)
        *ok = done;
    return done ? position : 200;
}

// Gives each test an encoder, a login to it and a start time that has recordings around it.
class PlaybackSdkTest : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        m_iDevice = Add(Device(QuadrelSim::DeviceKind::Encoder, "192.0.2.10"));
        m_iUser = Login("192.0.2.10");
        ASSERT_GE(m_iUser, 0);
        QuadrelSim::SetClockScale(50);
        // A stretch well inside yesterday's recordings, away from the nightly gap whatever the hour now.
        m_iStart = QuadrelSim::WorldLocalTime(-1, 10, 10, 7);
    }

    // Opens a stretch given in seconds and returns a handle, or -1 when the SDK refuses. Nothing
    // is delivered yet: the caller sets its callback and sends the start command, and later stops
    // the handle.
    int32_t Open(int64_t start, int64_t end, int channel = 1)
    {
        const QDR_TIME from = Fields(start);
        const QDR_TIME to = Fields(end);
        return QDR_PlayBackByTime(m_iUser, channel, &from, &to, 0);
    }

    // Waits for position 100 exactly. A failing query yields 200 and so never counts as done; the
    // wait then runs out and returns false.
    static bool WaitDone(int32_t handle)
    {
        return WaitFor([handle] { return Position(handle) == 100; });
    }

    int m_iDevice = -1;
    int32_t m_iUser = -1;
    int64_t m_iStart = 0;
};

TEST_F(PlaybackSdkTest, StreamHoldsTheStretchFromTheKeyFrameBeforeItsStartWithRisingRecordingStamps)
{
    Sink sink;
    const int32_t handle = Open(m_iStart, m_iStart + 4, 2);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(QDR_SetPlayDataCallBack(handle, &Sink::Callback, &sink));
    EXPECT_EQ(0u, Position(handle)) << "nothing goes out before the start command";
    ASSERT_TRUE(QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr));
    ASSERT_TRUE(WaitDone(handle));
    ASSERT_TRUE(QDR_StopPlayBack(handle));

    // The lock is taken after the stop. The stop waits for a running callback, and that callback
    // needs this lock, so the opposite order could block both.
    std::lock_guard<std::mutex> lock(sink.mtx);
    ASSERT_GE(sink.types.size(), 2u);
    EXPECT_EQ(static_cast<uint32_t>(QDR_SYSHEAD), sink.types.front());
    EXPECT_EQ(1, std::count(sink.types.begin(), sink.types.end(), static_cast<uint32_t>(QDR_SYSHEAD)));
    vxs::StreamHead head;
    ASSERT_TRUE(vxs::ReadHead(sink.head.data(), sink.head.size(), &head));
    EXPECT_EQ(vxs::KIND_FILE, head.kind);
    // The tag holds the device number in the upper 16 bits and the channel in the lower ones:
    // device 3 with channel 2 would give 196610.
    EXPECT_EQ(static_cast<uint32_t>(m_iDevice) << 16 | 2u, head.sourceTag);

    const std::vector<Packet> packets = Packets(sink.data);
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(vxs::PACKET_KEY, packets.front().header.type) << "a stream starts on a key frame";
    const int64_t first = vxs::UnpackLocalTime(packets.front().header.packedTime);
    EXPECT_LE(first, m_iStart);
    EXPECT_GT(first, m_iStart - 10) << "the key frame at or before the start, not an earlier one";
    uint32_t last = 0;
    bool firstPacket = true;
    int64_t lastTime = 0;
    for (const Packet& packet : packets)
    {
        // Padding and index packets are left out of both the stamp and the time checks.
        if (packet.header.type == vxs::PACKET_PADDING || packet.header.type == vxs::PACKET_INDEX)
            continue;
        // Audio stamps are not compared with the video stamps around them, but audio packets still
        // count for the last time seen.
        if (packet.header.type != vxs::PACKET_AUDIO)
        {
            // The first packet has nothing before it. Compared with the initial 0, a stream whose
            // stamps begin at 0 would fail.
            if (!firstPacket)
            {
                EXPECT_GT(packet.header.stamp, last);
            }
            last = packet.header.stamp;
        }
        firstPacket = false;
        lastTime = vxs::UnpackLocalTime(packet.header.packedTime);
    }
    // Together with the next check this puts the last packet into the final second of the stretch,
    // so the stream neither overruns its end nor breaks off early.
    EXPECT_LE(lastTime, m_iStart + 4);
    EXPECT_GE(lastTime, m_iStart + 3);
}

TEST_F(PlaybackSdkTest, StampsOfTwoStretchesOfOneRecordingFollowOneClock)
{
    // A resumed download asks for the rest of a stretch: its stamps must continue, not restart.
    std::vector<uint32_t> firstStamps;
    for (int64_t from : {m_iStart, m_iStart + 3})
    {
        // Each pass has a fresh sink, so the first packet in it belongs to this stretch and not to
        // the one before.
        Sink sink;
        const int32_t handle = Open(from, from + 1);
        ASSERT_GE(handle, 0);
        QDR_SetPlayDataCallBack(handle, &Sink::Callback, &sink);
        QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
        ASSERT_TRUE(WaitDone(handle));
        QDR_StopPlayBack(handle);
        std::lock_guard<std::mutex> lock(sink.mtx);
        firstStamps.push_back(Packets(sink.data).front().header.stamp);
    }
    // Stamps count milliseconds, so starts 3 seconds apart should differ by about 3000. The margin
    // of 1100 is there because each stream begins on the key frame at or before its start, which
    // shifts either stamp. The conversion to double comes before the subtraction, since unsigned
    // numbers would wrap if the second stamp were the smaller one.
    EXPECT_NEAR(3000.0, static_cast<double>(firstStamps[1]) - firstStamps[0], 1100.0);
}

TEST_F(PlaybackSdkTest, PositionRisesToOneHundredOnlyOnceTheLastBlockWasTaken)
{
    std::mutex gate;
    // The gate is locked before the playback starts, so the callback cannot slip through it.
    std::unique_lock<std::mutex> held(gate);
    struct Blocker
    {
        std::mutex* gate;
        std::atomic<int> calls{0};
    } blocker{&gate};
    // The third data block waits: the position stays below 100 meanwhile.
    auto callback = [](int32_t, uint32_t type, uint8_t*, uint32_t, void* user)
    {
        auto* b = static_cast<Blocker*>(user);
        // Only data blocks are counted here, not the head. The count rises before the wait, so the
        // test can see 3 while the third block is still held.
        if (type == QDR_STREAMDATA && ++b->calls == 3)
        {
            std::lock_guard<std::mutex> wait(*b->gate);
        }
    };
    const int32_t handle = Open(m_iStart, m_iStart + 2);
    ASSERT_GE(handle, 0);
    QDR_SetPlayDataCallBack(handle, callback, &blocker);
    QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
    ASSERT_TRUE(WaitFor([&] { return blocker.calls == 3; }));
    // Two blocks were taken and the third is still inside the callback, so the position must lie
    // strictly between 0 and 100.
    const uint32_t blocked = Position(handle);
    EXPECT_GT(blocked, 0u);
    EXPECT_LT(blocked, 100u);
    // The gate has to open before the stop, which would otherwise wait for a callback that waits
    // for this thread.
    held.unlock();
    EXPECT_TRUE(WaitDone(handle));
    QDR_StopPlayBack(handle);
}

TEST_F(PlaybackSdkTest, StopReturnsOnlyAfterABlockedCallbackReturnedAndNothingFollows)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    struct State
    {
        std::shared_future<void> released;
        std::atomic<int> calls{0};
        // Set just before the callback waits, so the test issues its stop while the callback is
        // certainly running.
        std::atomic<bool> inside{false};
        std::atomic<bool> returned{false};
    } state{released};
    // The lambda captures nothing, which is what lets it become a plain function pointer. Its
    // state comes in through the user pointer.
    auto callback = [](int32_t, uint32_t, uint8_t*, uint32_t, void* user)
    {
        auto* s = static_cast<State*>(user);
        // The head counts as the first call here, so it is the first data block that waits.
        if (++s->calls == 2)
        {
            s->inside = true;
            s->released.wait();
            s->returned = true;
        }
    };
    const int32_t handle = Open(m_iStart, m_iStart + 60);
    ASSERT_GE(handle, 0);
    QDR_SetPlayDataCallBack(handle, callback, &state);
    QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
    ASSERT_TRUE(WaitFor([&] { return state.inside.load(); }));
    // The stop blocks until the callback has returned, so it runs on another thread while this one
    // keeps the means to release it.
    auto stop = std::async(std::launch::async, [handle] { return QDR_StopPlayBack(handle); });
    EXPECT_EQ(std::future_status::timeout, stop.wait_for(std::chrono::milliseconds(100)));
    release.set_value();
    ASSERT_EQ(QDR_TRUE, stop.get());
    // The callback sets this flag as its last step, so a stop that came back earlier would find it
    // false.
    EXPECT_TRUE(state.returned);
    const int calls = state.calls;
    // The stretch is 60 seconds long, so there is recording left to send. Ten more seconds of
    // world time would bring further calls if the stream were still running.
    QuadrelSim::AdvanceClock(10000);
    EXPECT_EQ(calls, state.calls.load());
    EXPECT_EQ(0, QuadrelSim::PlaybackStreamCount());
}

TEST_F(PlaybackSdkTest, ACallbackMayStopItsOwnPlayback)
{
    struct State
    {
        int32_t handle = -1;
        std::atomic<int> calls{0};
        std::atomic<QDR_BOOL> stopped{QDR_FALSE};
    } state;
    auto callback = [](int32_t handle, uint32_t, uint8_t*, uint32_t, void* user)
    {
        auto* s = static_cast<State*>(user);
        // A stop from inside the callback cannot wait for that callback to return, as it would
        // wait for itself. It must succeed at once, and this third call must be the last.
        if (++s->calls == 3)
            s->stopped = QDR_StopPlayBack(handle);
    };
    state.handle = Open(m_iStart, m_iStart + 60);
    ASSERT_GE(state.handle, 0);
    QDR_SetPlayDataCallBack(state.handle, callback, &state);
    QDR_PlayBackControl(state.handle, QDR_PLAYSTART, 0, nullptr);
    EXPECT_TRUE(WaitFor([&] { return state.stopped == QDR_TRUE; }));
    QuadrelSim::AdvanceClock(10000);
    EXPECT_EQ(3, state.calls.load());
}

TEST_F(PlaybackSdkTest, PauseHoldsDeliveryAndRestartGoesOn)
{
    Sink sink;
    const int32_t handle = Open(m_iStart, m_iStart + 30);
    ASSERT_GE(handle, 0);
    QDR_SetPlayDataCallBack(handle, &Sink::Callback, &sink);
    // The pause comes before the start, so no data block can get out between the two commands and
    // the counts below are exact.
    ASSERT_TRUE(QDR_PlayBackControl(handle, QDR_PLAYPAUSE, 0, nullptr));
    QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
    ASSERT_TRUE(WaitFor([&] { return sink.calls == 1; })) << "the head goes out";
    // A minute of world time is twice the length of the stretch, so an unpaused stream would have
    // had time to move on.
    QuadrelSim::AdvanceClock(60000);
    EXPECT_EQ(0u, Position(handle));
    EXPECT_EQ(1, sink.calls.load()) << "no data while paused";
    ASSERT_TRUE(QDR_PlayBackControl(handle, QDR_PLAYRESTART, 0, nullptr));
    EXPECT_TRUE(WaitDone(handle));
    EXPECT_GT(sink.calls.load(), 1);
    QDR_StopPlayBack(handle);
}

TEST_F(PlaybackSdkTest, ASpeedCapStretchesDeliveryOverWorldTime)
{
    QuadrelSim::SetPlaybackRate(1000); // uncapped, a few seconds of recording take a few ms
    Sink sink;
    const int32_t handle = Open(m_iStart, m_iStart + 3);
    ASSERT_GE(handle, 0);
    const uint32_t kbps = 2000;
    // The cap is handed over by pointer together with its size, and it is set before the start so
    // that it covers the first block too.
    ASSERT_TRUE(QDR_PlayBackControl_V40(handle, QDR_PLAYSETSPEED, &kbps, sizeof(kbps), nullptr, nullptr));
    QDR_SetPlayDataCallBack(handle, &Sink::Callback, &sink);
    const int64_t begin = QuadrelSim::Now();
    QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
    ASSERT_TRUE(WaitDone(handle));
    const int64_t took = QuadrelSim::Now() - begin;
    QDR_StopPlayBack(handle);
    std::lock_guard<std::mutex> lock(sink.mtx);
    // All but the last block wait out their share of the cap.
    const double expected = static_cast<double>(sink.data.size()) * 8.0 / kbps;
    // One kbit/s is one bit per millisecond, so bytes times 8 divided by the cap gives
    // milliseconds: 750000 bytes at 2000 would take 3000 ms, and at least 2100 must have passed.
    // The factor 0.7 leaves room for the last block, which is not waited for.
    EXPECT_GE(static_cast<double>(took), expected * 0.7) << sink.data.size() << " bytes";
}

TEST_F(PlaybackSdkTest, StalledStreamStopsDeliveringAndItsPositionQueryFails)
{
    // The stall is set before the stream is opened and lets a single data block through.
    QuadrelSim::StallPlayback(1);
    Sink sink;
    const int32_t handle = Open(m_iStart, m_iStart + 30);
    ASSERT_GE(handle, 0);
    QDR_SetPlayDataCallBack(handle, &Sink::Callback, &sink);
    QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
    // The position query does not have to fail at once, so it is repeated until the flag reports a
    // failure.
    EXPECT_TRUE(WaitFor(
        [handle]
        {
            bool ok = true;
            Position(handle, &ok);
            return !ok;
        }));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_TIMEOUT), QDR_GetLastError());
    EXPECT_EQ(2, sink.calls.load()) << "the head and one block, then nothing";
    // A stalled stream still holds its handle, and stopping it works as usual.
    EXPECT_TRUE(QDR_StopPlayBack(handle));
}

TEST_F(PlaybackSdkTest, RefusedCallsSayWhy)
{
    const QDR_TIME start = Fields(m_iStart);
    const QDR_TIME end = Fields(m_iStart + 10);
    const QDR_TIME before = Fields(m_iStart - 10);
    // A copy of a good start with one field spoiled, so only the month can be the reason for the
    // refusal.
    QDR_TIME bad = start;
    bad.month = 13;
    // The world clock gives milliseconds, hence the division. The range runs from 2 to 2.5 hours
    // ahead and is well formed, so its refusal is about missing recordings and not about a bad
    // parameter.
    const QDR_TIME future = Fields(QuadrelSim::Now() / 1000 + 7200);
    const QDR_TIME later = Fields(QuadrelSim::Now() / 1000 + 9000);
    struct Case
    {
        const char* what;
        int32_t user;
        const QDR_TIME* start;
        const QDR_TIME* end;
        uint32_t error;
    } cases[] = {
        {"null start", m_iUser, nullptr, &end, QDR_ERR_PARAMETER},
        {"null end", m_iUser, &start, nullptr, QDR_ERR_PARAMETER},
        {"end before start", m_iUser, &start, &before, QDR_ERR_PARAMETER},
        {"impossible month", m_iUser, &bad, &end, QDR_ERR_PARAMETER},
        {"no such login", m_iUser + 100, &start, &end, QDR_ERR_USER_NOT_EXIST},
        {"nothing recorded yet", m_iUser, &future, &later, QDR_ERR_NOT_SUPPORTED},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(-1, QDR_PlayBackByTime(c.user, 1, c.start, c.end, 0)) << c.what;
        EXPECT_EQ(c.error, QDR_GetLastError()) << c.what;
    }
    EXPECT_EQ(0, QuadrelSim::PlaybackStreamCount());

    // The same start and end are accepted once the login is right, and the valid handle serves the
    // control calls below.
    const int32_t handle = QDR_PlayBackByTime(m_iUser, 1, &start, &end, 0);
    ASSERT_GE(handle, 0);
    uint32_t out = 0;
    const uint32_t four = 4;
    // The calls run in order while the table is being filled, and the loop afterwards only reports
    // their results. Where the handle is valid, the command or its arguments are the cause of the
    // refusal.
    struct ControlCase
    {
        const char* what;
        bool result;
    } controls[] = {
        {"unknown command", QDR_PlayBackControl(handle, 99, 0, nullptr) == QDR_TRUE},
        {"position without output",
         QDR_PlayBackControl_V40(handle, QDR_PLAYGETPOS, nullptr, 0, nullptr, nullptr) == QDR_TRUE},
        {"speed of the wrong length",
         QDR_PlayBackControl_V40(handle, QDR_PLAYSETSPEED, &four, 2, nullptr, nullptr) == QDR_TRUE},
        {"speed without input",
         QDR_PlayBackControl_V40(handle, QDR_PLAYSETSPEED, nullptr, 4, nullptr, nullptr) == QDR_TRUE},
        {"callback of an unknown handle",
         QDR_SetPlayDataCallBack(handle + 50, &Sink::Callback, nullptr) == QDR_TRUE},
        {"start of an unknown handle",
         QDR_PlayBackControl(handle + 50, QDR_PLAYSTART, 0, nullptr) == QDR_TRUE},
        {"position of an unknown handle",
         QDR_PlayBackControl_V40(handle + 50, QDR_PLAYGETPOS, nullptr, 0, &out, nullptr) == QDR_TRUE},
        {"stop of an unknown handle", QDR_StopPlayBack(handle + 50) == QDR_TRUE},
    };
    for (const ControlCase& c : controls)
        EXPECT_FALSE(c.result) << c.what;
    EXPECT_EQ(1, QuadrelSim::PlaybackStreamCount()) << "a refused call leaves the stream alone";
    EXPECT_TRUE(QDR_StopPlayBack(handle));
    // After the stop the handle is unknown to the SDK, so a second stop fails like one for a
    // handle that was never opened.
    EXPECT_FALSE(QDR_StopPlayBack(handle)) << "a handle stops once";
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
}

// A client's player thread may still ask a position while the process exits: the call answers or fails,
// it never reaches a freed hub.
TEST_F(PlaybackSdkTest, PositionAskedWhileTheProcessExitsNeverReachesAFreedHub)
{
    // In this style the child process runs the test binary anew up to the statement below. A plain
    // fork would copy only the calling thread and leave the world without its other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Whether a query meets the shutdown depends on timing, so the exit is tried several times.
    for (int round = 0; round < 8; ++round)
    {
        EXPECT_EXIT(
            {
                std::vector<int32_t> handles;
                for (int i = 0; i < 200; ++i)
                    handles.push_back(Open(m_iStart, m_iStart + 10, 1 + i % 2));
                std::atomic<int> asked{0};
                for (int t = 0; t < 2; ++t)
                {
                    // The threads are detached and never end, so they are still asking while the
                    // process shuts down. They use local variables by reference, which stays valid
                    // because std::exit does not unwind the stack of this block.
                    std::thread(
                        [&handles, &asked]
                        {
                            for (;;)
                            {
                                for (const int32_t handle : handles)
                                {
                                    Position(handle);
                                    ++asked;
                                }
                            }
                        })
                        .detach();
                }
                WaitFor([&asked] { return asked.load() > 400; });
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << "round " << round;
    }
}

TEST_F(PlaybackSdkTest, PcNvrConditionIsCheckedBeforeAnythingOpens)
{
    QDR_PLAYCOND_PCNVR condition{};
    condition.size = sizeof(condition);
    // The 10 characters are copied without a NUL; the zeroed structure supplies it.
    std::memcpy(condition.address, "192.0.2.99", 10);
    condition.port = 8000;
    condition.channel = 1;
    condition.start = Fields(m_iStart);
    condition.end = Fields(m_iStart + 10);
    EXPECT_EQ(-1, QDR_PlayBackByTime_PCNVR(m_iUser, &condition));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOT_SUPPORTED), QDR_GetLastError())
        << "no device at that address";
    // The address still has no device, yet the error changes. The size is therefore judged before
    // the device is looked up.
    condition.size = 316;
    EXPECT_EQ(-1, QDR_PlayBackByTime_PCNVR(m_iUser, &condition));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
    EXPECT_EQ(-1, QDR_PlayBackByTime_PCNVR(m_iUser, nullptr));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
}

TEST_F(PlaybackSdkTest, LabelGoesIntoTheRecordingOfThePlaybackHandle)
{
    const int32_t handle = Open(m_iStart, m_iStart + 10);
    ASSERT_GE(handle, 0);
    QDR_LABEL_INSERT label{};
    label.size = sizeof(label);
    // The label lies in the middle of the opened stretch, 5 seconds after its start.
    label.time = Fields(m_iStart + 5);
    std::memcpy(label.name, "Gate", 4);
    QDR_LABEL_ID id{};
    ASSERT_TRUE(QDR_InsertRecordLabel(handle, &label, &id));
    EXPECT_NE('\0', id.id[0]);
    EXPECT_LT(strnlen(id.id, sizeof(id.id)), sizeof(id.id)) << "the identifier is NUL-terminated";

    // A copy that differs in its size alone, so the refusal cannot come from the time or the name.
    QDR_LABEL_INSERT wrongSize = label;
    wrongSize.size = 100;
    EXPECT_FALSE(QDR_InsertRecordLabel(handle, &wrongSize, &id));
    EXPECT_FALSE(QDR_InsertRecordLabel(handle, &label, nullptr));
    EXPECT_FALSE(QDR_InsertRecordLabel(handle + 50, &label, &id));
    // This is the error of the last call, the one with the unknown handle.
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_PARAMETER), QDR_GetLastError());
    QDR_StopPlayBack(handle);
}

} // namespace

namespace
{

// Explicit recordings: a recorder without a schedule keeps only what the test gives it.
class PlaybackRecordingsTest : public PlaybackSdkTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the schedule is removed from the device it adds.
        PlaybackSdkTest::SetUp();
        m_iBase = QuadrelSim::WorldLocalTime(-1, 10, 0, 0);
        ASSERT_TRUE(QuadrelSim::SetRecordSchedule(m_iDevice, QuadrelSim::RecordSchedule::None));
    }

    // Describes a file of one channel between two times in seconds. A test sets further fields,
    // such as the source or the NAS folder, on the result.
    static QuadrelSim::RecordingSetup Recording(int channel, int64_t start, int64_t end)
    {
        QuadrelSim::RecordingSetup r;
        r.channel = channel;
        r.start = start;
        r.end = end;
        return r;
    }

    // Plays an opened handle to its end, stops it and returns its packets. The sink belongs to the
    // caller, who can still read the stream head from it. The stop comes before the lock, as a
    // callback in progress needs the lock to finish.
    static std::vector<Packet> Collect(int32_t handle, Sink& sink)
    {
        QDR_SetPlayDataCallBack(handle, &Sink::Callback, &sink);
        QDR_PlayBackControl(handle, QDR_PLAYSTART, 0, nullptr);
        EXPECT_TRUE(WaitDone(handle));
        QDR_StopPlayBack(handle);
        std::lock_guard<std::mutex> lock(sink.mtx);
        return Packets(sink.data);
    }

    int64_t m_iBase = 0;
};

TEST_F(PlaybackRecordingsTest, GapsBetweenFilesAreSkippedAndStampsKeepRising)
{
    ASSERT_TRUE(QuadrelSim::AddRecording(m_iDevice, Recording(1, m_iBase, m_iBase + 5)));
    ASSERT_TRUE(QuadrelSim::AddRecording(m_iDevice, Recording(1, m_iBase + 20, m_iBase + 25)));
    Sink sink;
    const int32_t handle = Open(m_iBase, m_iBase + 40);
    ASSERT_GE(handle, 0);
    const std::vector<Packet> packets = Collect(handle, sink);
    ASSERT_FALSE(packets.empty());
    uint32_t last = 0;
    int before = 0;
    int after = 0;
    for (const Packet& packet : packets)
    {
        // Only key and delta frames are checked; other packet types do not count for either file.
        if (packet.header.type != vxs::PACKET_KEY && packet.header.type != vxs::PACKET_DELTA)
            continue;
        const int64_t t = vxs::UnpackLocalTime(packet.header.packedTime);
        // The files cover seconds 0 to 5 and 20 to 25 of a requested 0 to 40. A frame may lie up
        // to one second before the second file, but nothing may fall into the rest of the gap.
        EXPECT_TRUE(t < m_iBase + 5 || (t >= m_iBase + 19 && t < m_iBase + 25)) << t - m_iBase;
        (t < m_iBase + 5 ? before : after)++;
        EXPECT_GT(packet.header.stamp, last);
        last = packet.header.stamp;
    }
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
}

TEST_F(PlaybackRecordingsTest, NothingRecordedInTheRangeIsRefused)
{
    ASSERT_TRUE(QuadrelSim::AddRecording(m_iDevice, Recording(1, m_iBase, m_iBase + 5)));
    EXPECT_EQ(-1, Open(m_iBase + 10, m_iBase + 20));
    EXPECT_EQ(static_cast<uint32_t>(QDR_ERR_NOT_SUPPORTED), QDR_GetLastError());
    EXPECT_EQ(-1, Open(m_iBase, m_iBase + 5, 2)) << "another channel";
    // A partial overlap is enough: seconds 4 to 20 are asked for, and the file ends at 5.
    EXPECT_GE(Open(m_iBase + 4, m_iBase + 20), 0) << "the last second of the file";
}

TEST_F(PlaybackRecordingsTest, PcNvrPlaysWhatItKeptOfADeviceNamedByItsIdentity)
{
    QuadrelSim::DeviceSetup nvrSetup = Device(QuadrelSim::DeviceKind::NVR, "192.0.2.20");
    const int nvr = Add(nvrSetup);
    ASSERT_TRUE(QuadrelSim::SetRecordSchedule(nvr, QuadrelSim::RecordSchedule::None));
    QuadrelSim::RecordingSetup kept = Recording(3, m_iBase, m_iBase + 10);
    // The recorder keeps the file on its own channel 3 and notes the address and port of the
    // device it came from, which the condition below has to match.
    kept.sourceAddress = "192.0.2.10";
    kept.sourcePort = 8000;
    ASSERT_TRUE(QuadrelSim::AddRecording(nvr, kept));
    const int32_t nvrUser = Login("192.0.2.20");
    ASSERT_GE(nvrUser, 0);
    QuadrelSim::DeviceSetup source;
    ASSERT_TRUE(QuadrelSim::GetDevice(m_iDevice, &source));

    QDR_PLAYCOND_PCNVR condition{};
    condition.size = sizeof(condition);
    std::memcpy(condition.address, "192.0.2.10", 10);
    condition.port = 8000;
    // The copy is limited to 48 characters, and the zeroed structure fills up a shorter serial
    // number.
    std::memcpy(condition.serial, source.serial.data(), std::min<size_t>(48, source.serial.size()));
    condition.channel = 3;
    condition.start = Fields(m_iBase + 2);
    condition.end = Fields(m_iBase + 4);
    const int32_t handle = QDR_PlayBackByTime_PCNVR(nvrUser, &condition);
    ASSERT_GE(handle, 0) << QDR_GetLastError();
    Sink sink;
    EXPECT_FALSE(Collect(handle, sink).empty());
    vxs::StreamHead head;
    ASSERT_TRUE(vxs::ReadHead(sink.head.data(), sink.head.size(), &head));
    // The tag carries the number of the recorder, not of the device that was recorded: recorder 2
    // with channel 3 would give 131075.
    EXPECT_EQ(static_cast<uint32_t>(nvr) << 16 | 3u, head.sourceTag) << "the recorder serves it";

    // Address, port, channel and times still match, so the serial number alone decides the
    // refusal.
    std::memcpy(condition.serial, "another-serial", 14);
    EXPECT_EQ(-1, QDR_PlayBackByTime_PCNVR(nvrUser, &condition)) << "a serial number of another device";
}

TEST_F(PlaybackRecordingsTest, NasStreamReadsTheRecorderFilesOnTheShare)
{
    QuadrelSim::DeviceSetup setup;
    ASSERT_TRUE(QuadrelSim::GetDevice(m_iDevice, &setup));
    ASSERT_TRUE(QuadrelSim::RemoveDevice(m_iDevice));
    setup.netDisks = {{"192.0.2.50", "/nas/rec", QuadrelSim::NetDiskType::Nas}};
    setup.serial.clear();
    // The device is added again with its network disk and gets a new number, so the schedule has
    // to be removed once more.
    m_iDevice = Add(setup);
    ASSERT_TRUE(QuadrelSim::SetRecordSchedule(m_iDevice, QuadrelSim::RecordSchedule::None));
    QuadrelSim::RecordingSetup onNas = Recording(2, m_iBase, m_iBase + 10);
    onNas.nasDisk = 8;
    onNas.nasValue = 0;
    // This number selects the folder: 5 is found under datadir5, and the share /nas/rec appears as
    // nas_rec in the paths below.
    onNas.dataDir = 5;
    ASSERT_TRUE(QuadrelSim::AddRecording(m_iDevice, onNas));

    Sink sink;
    uint32_t error = 0;
    EXPECT_EQ(-1, QuadrelSim::OpenNasStream("192.0.2.50", "nas_rec/datadir5", 1, m_iBase, m_iBase + 10,
                                            &Sink::Callback, &sink, &error))
        << "nothing of channel 1 there";
    EXPECT_EQ(-1, QuadrelSim::OpenNasStream("192.0.2.50", "nas_rec/datadir6", 2, m_iBase, m_iBase + 10,
                                            &Sink::Callback, &sink, &error))
        << "another data folder";
    const int32_t token = QuadrelSim::OpenNasStream("192.0.2.50", "nas_rec/datadir5", 2, m_iBase + 1,
                                                    m_iBase + 3, &Sink::Callback, &sink, &error);
    ASSERT_GE(token, 0) << error;
    // An opened stream stands at 0 until it is started, as with playback through the SDK.
    EXPECT_EQ(0, QuadrelSim::NasStreamPosition(token));
    ASSERT_TRUE(QuadrelSim::StartNasStream(token));
    EXPECT_TRUE(WaitFor([token] { return QuadrelSim::NasStreamPosition(token) == 100; }));
    EXPECT_TRUE(QuadrelSim::CloseNasStream(token));
    // A token closes once. After that its position is -1, which differs from the 0 of a stream
    // that has not started.
    EXPECT_FALSE(QuadrelSim::CloseNasStream(token));
    EXPECT_EQ(-1, QuadrelSim::NasStreamPosition(token));
    std::lock_guard<std::mutex> lock(sink.mtx);
    EXPECT_FALSE(Packets(sink.data).empty());
    // The SDK does not reach the file library's streams.
    EXPECT_FALSE(QDR_StopPlayBack(token));
}

} // namespace
