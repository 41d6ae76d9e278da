// The keyboard library's rules as tables: settings, frame cutting, keys and stick mapping.

#include "PadrikTestSupport.h"

#include <padrik/CFrameAssembler.h>
#include <padrik/CSerial.h>
#include <padrik/CZanJoystick.h>
#include <padrik/CZanKeyBoardSerial.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Checks the library's rules without opening a port or plugging in a pad: tables of inputs go
// straight into CSerial, CFrameAssembler, CZanKeyBoardSerial and CZanJoystick, and the results are
// compared row by row. The groups follow the path of the data, from port settings through bytes
// cut into six-byte frames to keys turned into actions, with the stick's mapping last. Key and
// stick actions come back through ActionRecorder before the call returns, so nothing here waits.
// The rows build new objects, because an assembler, a keyboard and a joystick carry state from one
// call to the next.
KB_COM_PARAM Settings(uint32_t baud, uint8_t dataBits, uint8_t check, uint8_t parity, uint8_t stop)
{
    return KB_COM_PARAM{"COM1", baud, dataBits, check, parity, stop};
}

TEST(PadrikSettings, ValidationStopsAtTheFirstFault)
{
    struct Row
    {
        KB_COM_PARAM param;
        bool valid;
        int32_t error;
    };
    // After the rate come data bits, check flag, parity and stop code. The faults are looked for
    // in the order rate, data bits, parity, stop: (9601, 3, 0, 9, 9) has several and gives 4005
    // for its rate, while (9600, 9, 1, 5, 0) passes the rate and gives 4006. Four data bits are
    // valid here, though ToTermios refuses them in the next test.
    const Row rows[] = {
        {Settings(9600, 8, 1, 0, 0), true, 0},     {Settings(57600, 8, 1, 0, 0), false, 4005},
        {Settings(9600, 9, 1, 0, 0), false, 4006}, {Settings(9600, 8, 1, 5, 0), false, 4007},
        {Settings(9600, 8, 1, 0, 3), false, 4008}, {Settings(9600, 9, 1, 5, 0), false, 4006},
        {Settings(9601, 3, 0, 9, 9), false, 4005}, {Settings(110, 4, 0, 4, 2), true, 0},
        {Settings(256000, 5, 0, 0, 1), true, 0},   {Settings(56000, 7, 0, 3, 0), true, 0},
    };
    for (const Row& row : rows)
    {
        // A new object for each row, so that the 0 expected of a valid row cannot be confused with
        // an error left by the row before.
        CSerial serial;
        EXPECT_EQ(serial.ValidateParam(row.param), row.valid)
            << row.param.baud << " " << int(row.param.dataBits);
        EXPECT_EQ(serial.LastError(), row.error) << row.param.baud << " " << int(row.param.dataBits);
    }
}

TEST(PadrikSettings, TermiosForEachRecord)
{
    // Comparing under this mask also catches a bit that is set but should not be, such as PARODD
    // left on in a row without parity.
    constexpr tcflag_t shape = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB;
    struct Row
    {
        KB_COM_PARAM param;
        int32_t result;
        tcflag_t cflag; // the bits of `shape` that must be set
        bool inpck;
    };
    // Refusals give 21 here, not the 4005 to 4008 of ValidateParam. Stop code 1 is accepted with 5
    // data bits, where CSTOPB stands for one and a half stop bits, but refused with 8; code 2 sets
    // CSTOPB with 8. Parity 3 and 4 need CMSPAR, which turns odd and even into mark and space.
    const Row rows[] = {
        {Settings(9600, 8, 0, 0, 0), 0, CS8, false},
        {Settings(9600, 8, 1, 0, 0), 0, CS8, true},
        {Settings(9600, 7, 0, 0, 0), 0, CS7, false},
        {Settings(9600, 6, 0, 0, 0), 0, CS6, false},
        {Settings(9600, 5, 0, 0, 0), 0, CS5, false},
        {Settings(9600, 4, 0, 0, 0), 21, 0, false},
        {Settings(9600, 8, 0, 1, 0), 0, CS8 | PARENB | PARODD, false},
        {Settings(9600, 8, 0, 2, 0), 0, CS8 | PARENB, false},
        {Settings(9600, 8, 0, 3, 0), 0, CS8 | PARENB | PARODD | CMSPAR, false},
        {Settings(9600, 8, 0, 4, 0), 0, CS8 | PARENB | CMSPAR, false},
        {Settings(9600, 8, 0, 0, 2), 0, CS8 | CSTOPB, false},
        {Settings(9600, 5, 0, 0, 1), 0, CS5 | CSTOPB, false},
        {Settings(9600, 8, 0, 0, 1), 21, 0, false},
        {Settings(57600, 8, 0, 0, 0), 21, 0, false},
    };
    for (const Row& row : rows)
    {
        termios2 t{};
        // A value that shows whether the call wrote anything: a refusal must leave it as it is,
        // and an accepted record must replace its size, parity and stop bits.
        t.c_cflag = 0xDEAD;
        const int32_t result = CSerial::ToTermios(row.param, t);
        const std::string what = std::to_string(row.param.dataBits) + " bits, parity " +
                                 std::to_string(row.param.parity) + ", stop " +
                                 std::to_string(row.param.stopBits);
        ASSERT_EQ(result, row.result) << what;
        if (result != 0)
        {
            EXPECT_EQ(t.c_cflag, 0xDEADu) << what << ": nothing written on a refusal";
            continue;
        }
        EXPECT_EQ(t.c_cflag & shape, row.cflag) << what;
        EXPECT_EQ((t.c_iflag & INPCK) != 0, row.inpck) << what;
        // CLOCAL makes the port ignore the modem lines and CREAD turns the receiver on; without
        // CREAD no byte would arrive.
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD)) << what;
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u) << what << ": raw";
        EXPECT_EQ(t.c_oflag & OPOST, 0u) << what << ": raw";
        EXPECT_EQ(t.c_iflag & (ICRNL | IXON | ISTRIP), 0u) << what << ": raw";
        // With both at 0 a read returns at once with whatever is there, even nothing, so the wait
        // for data has to be done elsewhere.
        EXPECT_EQ(t.c_cc[VMIN], 0);
        EXPECT_EQ(t.c_cc[VTIME], 0);
    }
    // The rates that must be accepted; 57600 is left out because the table above expects its
    // refusal. BOTHER tells the kernel to take the speed as a plain number from c_ispeed and
    // c_ospeed, which is how rates without a B constant of their own, such as 14400 or 128000, can
    // be set.
    for (uint32_t rate : {110u, 300u, 600u, 1200u, 2400u, 4800u, 9600u, 14400u, 19200u, 38400u, 56000u,
                          115200u, 128000u, 256000u})
    {
        termios2 t{};
        ASSERT_EQ(CSerial::ToTermios(Settings(rate, 8, 0, 0, 0), t), 0) << rate;
        EXPECT_EQ(t.c_cflag & CBAUD, tcflag_t(BOTHER)) << rate;
        EXPECT_EQ(t.c_ispeed, rate);
        EXPECT_EQ(t.c_ospeed, rate);
    }
}

TEST(PadrikSettings, PortNames)
{
    EXPECT_EQ(CSerial::PortPath("COM1"), "/dev/ttyS0");
    EXPECT_EQ(CSerial::PortPath("COM4"), "/dev/ttyS3");
    EXPECT_EQ(CSerial::PortPath("COM5"), "");
    EXPECT_EQ(CSerial::PortPath("/dev/ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(CSerial::PortPath("../etc/passwd"), "");
    EXPECT_EQ(CSerial::PortPath(nullptr), "");
    // The mapping belongs to the class, not to an object, so it outlasts this test unless it is
    // removed. Mapping to null below brings back the default, /dev/ttyS1 for COM2.
    CSerial::MapPort("COM2", "/tmp/a b/tty");
    EXPECT_EQ(CSerial::PortPath("COM2"), "/tmp/a b/tty");
    CSerial::MapPort("COM2", nullptr);
    EXPECT_EQ(CSerial::PortPath("COM2"), "/dev/ttyS1");
}

// ---- frame cutting ---------------------------------------------------------------------------

std::vector<uint8_t> Bytes(std::initializer_list<Frame> frames)
{
    std::vector<uint8_t> bytes;
    for (const Frame& f : frames)
        bytes.insert(bytes.end(), f.begin(), f.end());
    return bytes;
}

// Byte 4 carries the frame's number from 1 up, so a lost or swapped frame shows. Past 255 the cast
// would wrap and the numbers would repeat.
std::vector<uint8_t> StickFrames(int count)
{
    std::vector<uint8_t> bytes;
    for (int i = 1; i <= count; ++i)
    {
        const Frame f = KeyFrame(0x14, static_cast<uint8_t>(i));
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    return bytes;
}

TEST(PadrikFrames, CutsTheStreamIntoFrames)
{
    // Each chunk is fed as one read; an empty chunk stands for the idle gap.
    struct Row
    {
        const char* what;
        std::vector<std::vector<uint8_t>> chunks;
        size_t frames;
        uint64_t dropped;
        // Bytes still held at the end, waiting for the rest of their frame.
        size_t pending;
    };
    const std::vector<uint8_t> one = Bytes({KeyFrame(0xB0, 1)});
    // 33 frames of 6 bytes make 198; the two extra bytes look like the start of another frame, so
    // they stay pending until the gap drops them.
    const std::vector<uint8_t> burst = []
    {
        std::vector<uint8_t> b = StickFrames(33);
        b.push_back(0x00);
        b.push_back(0x01);
        return b;
    }();
    const std::vector<uint8_t> three = StickFrames(3);
    Frame badCheck = KeyFrame(0xB0, 1);
    // Turns the check byte 0x10 into 0x11 and leaves the marker 0xA0 right, so that only the check
    // byte can decide the two rows that use it.
    badCheck[5] ^= 1;
    // In step, the marker alone decides and a bad check byte passes, to be judged later by
    // ParseFrame. Out of step, the check byte must be right too: 0x55 followed by the bad frame
    // gives no frame, and all 1 + 6 = 7 bytes are dropped by the time of the gap. In the last row
    // the first frame is cut, the six bytes with marker 0xA1 are dropped, and the good frame after
    // them is found again: 2 frames, 6 dropped.
    const std::vector<Row> rows = {
        {"5 bytes wait for the rest", {{one.begin(), one.begin() + 5}}, 0, 0, 5},
        {"5 bytes then a gap are dropped", {{one.begin(), one.begin() + 5}, {}}, 0, 5, 0},
        {"a frame in two reads", {{one.begin(), one.begin() + 2}, {one.begin() + 2, one.end()}}, 1, 0, 0},
        {"13 bytes: two frames and the start of a third", {{three.begin(), three.begin() + 13}}, 2, 0, 1},
        {"200 bytes: 33 frames, 2 bytes dropped after the gap", {burst, {}}, 33, 2, 0},
        {"a stray byte is skipped", {{0x55}, one}, 1, 1, 0},
        {"in step a bad check byte still makes a frame", {Bytes({badCheck})}, 1, 0, 0},
        {"out of step a bad check byte does not", {{0x55}, Bytes({badCheck}), {}}, 0, 7, 0},
        {"a wrong marker in step puts it out of step",
         {Bytes({KeyFrame(0xB0, 1)}), {0, 1, 0xA1, 0xB0, 1, 0x11}, one},
         2,
         6,
         0},
    };
    for (const Row& row : rows)
    {
        CFrameAssembler assembler;
        std::vector<Frame> frames;
        for (const std::vector<uint8_t>& chunk : row.chunks)
        {
            if (chunk.empty())
                assembler.Flush();
            else
                assembler.Feed(chunk.data(), chunk.size(),
                               [&](const uint8_t* f)
                               {
                                   // Copied because the frames are checked after Feed has
                                   // returned, when the pointer passed to the callback need no
                                   // longer be good.
                                   Frame copy;
                                   std::copy(f, f + 6, copy.begin());
                                   frames.push_back(copy);
                               });
        }
        EXPECT_EQ(frames.size(), row.frames) << row.what;
        EXPECT_EQ(assembler.DroppedBytes(), row.dropped) << row.what;
        EXPECT_EQ(assembler.Pending(), row.pending) << row.what;
        for (const Frame& f : frames)
            EXPECT_EQ(f[2], 0xA0) << row.what;
    }
}

TEST(PadrikFrames, BurstKeepsItsOrder)
{
    CFrameAssembler assembler;
    const std::vector<uint8_t> bytes = StickFrames(33);
    std::vector<int> nums;
    assembler.Feed(bytes.data(), bytes.size(), [&](const uint8_t* f) { nums.push_back(f[4]); });
    ASSERT_EQ(nums.size(), 33u);
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(nums[i], i + 1);
}

TEST(PadrikFrames, IdleGapIsTwentyCharactersAtLeast50Ms)
{
    // Twenty characters of 10 bits at 9600 baud last only 20.8 ms, so the lower limit of 50
    // applies.
    EXPECT_EQ(CFrameAssembler::IdleGapMs(Settings(9600, 8, 0, 0, 0)), 50u);
    EXPECT_EQ(CFrameAssembler::IdleGapMs(Settings(256000, 8, 0, 0, 0)), 50u);
    // 200 bits at 110 baud last 1818.2 ms; the result is rounded up, so the gap is not shorter
    // than twenty characters.
    EXPECT_EQ(CFrameAssembler::IdleGapMs(Settings(110, 8, 0, 0, 0)), 1819u); // 10 bits a character
    EXPECT_EQ(CFrameAssembler::IdleGapMs(Settings(1200, 8, 0, 2, 2)), 200u); // 12 bits
    EXPECT_EQ(CFrameAssembler::IdleGapMs(Settings(300, 5, 0, 0, 1)), 500u);  // 7.5 bits
}

// ---- keys ------------------------------------------------------------------------------------

struct KeyStep
{
    uint8_t key;
    // Becomes byte 4 of the frame: 1 for a press and 0 for a release, or the speed when the key is
    // a stick key.
    uint8_t state;
};

struct Expected
{
    int32_t action;
    int32_t num;
    // Null means that the action must arrive without this text, which is not the same as an empty
    // one.
    const char* code = nullptr;
    const char* param = nullptr;
};

// Turns a string into key presses, without releases. The character's value is the index into the
// table, so the string may hold only 0 to 9.
std::vector<KeyStep> Digits(const std::string& digits)
{
    static const uint8_t keys[10] = {0x00, 0x80, 0x40, 0xC0, 0x20, 0xA0, 0x60, 0xE0, 0x10, 0x90};
    std::vector<KeyStep> steps;
    for (char c : digits)
        steps.push_back({keys[c - '0'], 1});
    return steps;
}

std::vector<KeyStep> Join(std::initializer_list<std::vector<KeyStep>> parts)
{
    std::vector<KeyStep> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(PadrikKeyboard, KeysBecomeActions)
{
    struct Row
    {
        const char* what;
        std::vector<KeyStep> steps;
        std::vector<Expected> actions;
    };
    // As many digits as a number can hold; the rows below go one and two digits past it.
    const std::string digits48(48, '1');
    // Rows that depend on state deserve care. A number entry is sent only by 0xF0, as 1300 with
    // both numbers, 1301 with the first alone or 1302 with the second alone. A preset needs no
    // enter: its third digit completes it, so 0, 1, 2 sends {5000, 12}, while 000 and 300 send
    // nothing. Another key's press ends a preset entry even if that key is ignored, but a digit's
    // release does not: 0xD8, release, 1, 2, release, 8 still gives 128.
    const std::vector<Row> rows = {
        {"direction repeats 1, 3, 5; release stops; next press starts at 1",
         {{0xB0, 1}, {0xB0, 1}, {0xB0, 1}, {0xB0, 0}, {0xB0, 1}},
         {{3021, 1}, {3021, 3}, {3021, 5}, {3041, 0}, {3021, 1}}},
        {"another direction restarts the steps",
         {{0x70, 1}, {0x70, 1}, {0x50, 1}, {0xD0, 1}},
         {{3022, 1}, {3022, 3}, {3023, 1}, {3024, 1}}},
        {"a stick frame clears the repeat",
         {{0xB0, 1}, {0x14, 5}, {0xB0, 1}},
         {{3021, 1}, {4021, 5}, {3021, 1}}},
        {"stick keys carry byte 4; centre stops",
         {{0x14, 5}, {0x94, 0}, {0x64, 7}, {0xE4, 2}, {0x04, 9}},
         {{4021, 5}, {4022, 0}, {4023, 7}, {4024, 2}, {3041, 0}}},
        {"lens keys",
         {{0x61, 1}, {0x61, 0}, {0xA1, 1}, {0x81, 1}, {0x41, 1}, {0xC1, 1}, {0x21, 1}},
         {{3011, 1}, {3041, 0}, {3012, 1}, {3013, 1}, {3014, 1}, {3015, 1}, {3016, 1}}},
        {"an unassigned lens key sends 0 both ways", {{0x31, 1}, {0x31, 0}}, {{0, 0}, {0, 0}}},
        {"single keys on press only",
         {{0x82, 1},
          {0x82, 0},
          {0x44, 1},
          {0x24, 1},
          {0x25, 1},
          {0xC8, 1},
          {0x28, 1},
          {0x68, 1},
          {0xA8, 1},
          {0x38, 1},
          {0x58, 1},
          {0x58, 0}},
         {{3003, 0},
          {3035, 1},
          {3002, 0},
          {3042, 1},
          {3043, 1},
          {3044, 1},
          {3045, 1},
          {3046, 1},
          {3049, 1},
          {3052, 0}}},
        {"ignored keys", {{0x30, 1}, {0x03, 1}, {0x86, 1}, {0x12, 1}, {0x35, 1}, {0x18, 1}}, {}},
        {"first and second number",
         Join({{{0xB8, 1}}, Digits("12"), {{0x78, 1}}, Digits("3"), {{0xF0, 1}}}),
         {{1300, 0, "12", "3"}}},
        {"first number only", Join({{{0xB8, 1}}, Digits("45"), {{0xF0, 1}}}), {{1301, 0, "45", nullptr}}},
        {"second number only", Join({{{0x78, 1}}, Digits("7"), {{0xF0, 1}}}), {{1302, 0, nullptr, "7"}}},
        {"leading zeros survive",
         Join({{{0xB8, 1}}, Digits("007"), {{0xF0, 1}}}),
         {{1301, 0, "007", nullptr}}},
        {"enter without digits ends the entry", {{0xB8, 1}, {0xF0, 1}, {0xF0, 1}}, {}},
        {"48 digits are kept",
         Join({{{0xB8, 1}}, Digits(digits48), {{0xF0, 1}}}),
         {{1301, 0, "111111111111111111111111111111111111111111111111", nullptr}}},
        {"the 49th digit empties the text", Join({{{0xB8, 1}}, Digits(digits48 + "1"), {{0xF0, 1}}}), {}},
        {"digits after the 49th start again",
         Join({{{0xB8, 1}}, Digits(digits48 + "1" + "2"), {{0xF0, 1}}}),
         {{1301, 0, "2", nullptr}}},
        {"preset 012", Join({{{0xD8, 1}}, Digits("012")}), {{5000, 12}}},
        {"preset 256 and 300", Join({{{0xD8, 1}}, Digits("256"), {{0xD8, 1}}, Digits("300")}), {{5000, 256}}},
        {"preset 000", Join({{{0xD8, 1}}, Digits("000")}), {}},
        {"digits without an entry do nothing", Digits("123"), {}},
        {"a non-digit key ends a preset entry",
         Join({{{0xD8, 1}}, Digits("1"), {{0xB0, 1}}, Digits("25")}),
         {{3021, 1}}},
        {"an ignored key ends a preset entry too",
         Join({{{0xD8, 1}}, Digits("1"), {{0x30, 1}}, Digits("25")}),
         {}},
        {"a digit's release keeps the preset entry",
         Join({{{0xD8, 1}, {0x80, 0}}, Digits("12"), {{0x00, 0}}, Digits("8")}),
         {{5000, 128}}},
        {"the preset key again restarts the entry",
         Join({{{0xD8, 1}}, Digits("9"), {{0xD8, 1}}, Digits("100")}),
         {{5000, 100}}},
    };
    for (const Row& row : rows)
    {
        ActionRecorder recorder;
        // New for each row, since a half-typed number or a repeat count left by one row would
        // change the actions of the next.
        CZanKeyBoardSerial keyboard(&ActionRecorder::Callback, &recorder);
        for (const KeyStep& step : row.steps)
        {
            const Frame f = KeyFrame(step.key, step.state);
            // The result is not checked here, because the rows are about actions; FrameChecks
            // covers what is accepted and refused.
            keyboard.ParseFrame(f.data(), 6);
        }
        const std::vector<RecordedAction> got = recorder.Actions();
        // Must stop on a difference, since the loop below uses the index of a recorded action in
        // row.actions as well.
        ASSERT_EQ(got.size(), row.actions.size()) << row.what;
        for (size_t i = 0; i < got.size(); ++i)
        {
            const Expected& want = row.actions[i];
            EXPECT_EQ(got[i].message, KB_MESSAGE) << row.what;
            EXPECT_EQ(got[i].extra, 0) << row.what;
            EXPECT_EQ(got[i].action, want.action) << row.what << " #" << i;
            EXPECT_EQ(got[i].num, want.num) << row.what << " #" << i;
            // Checked apart from the text, so that a missing number and an empty one cannot pass
            // for each other.
            EXPECT_EQ(got[i].hasCode, want.code != nullptr) << row.what;
            EXPECT_EQ(got[i].hasParam, want.param != nullptr) << row.what;
            if (want.code)
                EXPECT_EQ(got[i].code, want.code) << row.what;
            if (want.param)
                EXPECT_EQ(got[i].param, want.param) << row.what;
        }
    }
}

TEST(PadrikKeyboard, RepeatStepStopsAtTheLargestOddNumber)
{
    // The direction rows report 1, 3, 5, which is 2n + 1 for n = 0, 1, 2. The largest n that fits
    // is 1073741823, giving 2147483647; one more step would overflow, so the count stays there
    // however long the key is held.
    constexpr int32_t top = (INT32_MAX - 1) / 2;
    EXPECT_EQ(CZanKeyBoardSerial::NextRepeat(0), 1);
    EXPECT_EQ(CZanKeyBoardSerial::NextRepeat(top - 1), top);
    EXPECT_EQ(CZanKeyBoardSerial::NextRepeat(top), top);
    EXPECT_EQ(2 * top + 1, INT32_MAX);
}

TEST(PadrikKeyboard, FrameChecks)
{
    ActionRecorder recorder;
    CZanKeyBoardSerial keyboard(&ActionRecorder::Callback, &recorder);
    // The last byte is the exclusive or of the first five: 00, 01, A0, B0 and 01 give 10. The
    // bytes are written out so that the next line also checks KeyFrame, on which the other tests
    // rely.
    const Frame pressed = {0x00, 0x01, 0xA0, 0xB0, 0x01, 0x10};
    EXPECT_EQ(KeyFrame(0xB0, 1), pressed);
    const Frame badCheck = {0x00, 0x01, 0xA0, 0xB0, 0x01, 0x11};
    // Its check byte is right for its own bytes, since A1 in place of A0 gives 11, so the marker
    // alone causes the refusal. Unlike a bad check byte, this reports nothing.
    const Frame badMarker = {0x00, 0x01, 0xA1, 0xB0, 0x01, 0x11};
    EXPECT_FALSE(keyboard.ParseFrame(badCheck.data(), 6));
    EXPECT_EQ(recorder.Pairs(), (Pairs{{4000, 0}})) << "only 4000 for a bad check byte";
    recorder.Clear();
    EXPECT_FALSE(keyboard.ParseFrame(badMarker.data(), 6));
    EXPECT_FALSE(keyboard.ParseFrame(nullptr, 6));
    // Too short to hold a key: refused before any byte past the end is read.
    EXPECT_FALSE(keyboard.ParseFrame(pressed.data(), 5));
    EXPECT_FALSE(keyboard.ParseFrame(pressed.data(), 0));
    EXPECT_EQ(recorder.Count(), 0u);
    // Neither refused frame changed the key state: the next press still starts at 1.
    EXPECT_TRUE(keyboard.ParseFrame(pressed.data(), 6));
    EXPECT_EQ(recorder.Pairs(), (Pairs{{3021, 1}}));
}

// ---- stick -----------------------------------------------------------------------------------

struct PadState
{
    int32_t x = 0;
    // Negative is up, as negative x is left; the rows use the scaled range of -800 to 800.
    int32_t y = 0;
    int32_t z = 0;
    int button = 0; // pressed button number, 0 for none
};

TEST(PadrikJoystickMap, StatesBecomeActions)
{
    struct Row
    {
        const char* what;
        bool centredFirst; // a centred pass before the steps, its actions not compared
        std::vector<PadState> steps;
        Pairs actions;
    };
    // Without a centred pass first, the stick and the zoom each report a stop. (70, 70) has a
    // length of about 99 and counts as centred, as does -99 on the zoom. Equal deflection on both
    // axes gives a diagonal, but (800, 300) is near enough to the x axis to stay plain right. An
    // action is sent again only when direction or speed changes: y at -250 then -320 goes from
    // speed 2 to 3, while -800 twice is reported once.
    const std::vector<Row> rows = {
        {"first pass centred: stick and zoom stop once",
         false,
         {{0, 0, 0}, {0, 0, 0}},
         {{3041, 0}, {3041, 0}}},
        {"(70, 70) is inside the dead zone", false, {{70, 70, 0}}, {{3041, 0}, {3041, 0}}},
        {"up at full deflection, held", true, {{0, -800}, {0, -800}}, {{4021, 7}}},
        {"down", true, {{0, 800}}, {{4022, 7}}},
        {"right at 300", true, {{300, 0}}, {{4024, 3}}},
        {"left at 250", true, {{-250, 0}}, {{4023, 2}}},
        {"down and right", true, {{400, 400}}, {{3028, 5}}},
        {"up and left", true, {{-400, -400}}, {{3025, 5}}},
        {"up and right", true, {{400, -400}}, {{3026, 5}}},
        {"down and left", true, {{-400, 400}}, {{3027, 5}}},
        {"near the axis stays on it", true, {{800, 300}, {100, -300}}, {{4024, 7}, {4021, 3}}},
        {"speed changes are sent", true, {{0, -250}, {0, -320}, {0, 0}}, {{4021, 2}, {4021, 3}, {3041, 0}}},
        {"zoom in and back", true, {{0, 0, 150}, {0, 0, 0}}, {{3011, 1}, {3041, 0}}},
        {"zoom out; -99 is centred", true, {{0, 0, -99}, {0, 0, -800}}, {{3012, 1}}},
        {"button 12 down and up", true, {{0, 0, 0, 12}, {0, 0, 0, 0}}, {{2012, 12}, {2011, 12}}},
    };
    for (const Row& row : rows)
    {
        ActionRecorder recorder;
        CZanJoystick joystick(&ActionRecorder::Callback, &recorder);
        if (row.centredFirst)
        {
            // Uses up the two stops of a first pass, so the row's own steps are compared with a
            // stick and zoom already known to be at rest.
            joystick.MapState(DINP_JOYSTATE2{});
            recorder.Clear();
        }
        for (const PadState& step : row.steps)
        {
            // Starts from zero for each step, so a button that the step does not name is up; that
            // is how the last row releases button 12.
            DINP_JOYSTATE2 state{};
            state.lX = step.x;
            state.lY = step.y;
            state.lZ = step.z;
            // Buttons are numbered from 1 in the actions and from 0 in the array, so button 12 is
            // element 11. DirectInput marks a pressed button with the high bit, 0x80.
            if (step.button > 0)
                state.rgbButtons[step.button - 1] = 0x80;
            joystick.MapState(state);
        }
        EXPECT_EQ(recorder.Pairs(), row.actions) << row.what;
        for (const RecordedAction& a : recorder.Actions())
        {
            EXPECT_EQ(a.message, KB_MESSAGE);
            EXPECT_FALSE(a.hasCode || a.hasParam);
        }
    }
}

} // namespace
