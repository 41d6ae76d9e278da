/*
 * Decodes the frames of a control keyboard into actions for the host. ParseFrame checks a frame
 * and hands it to a group handler chosen by the low four bits of the key byte. Digits go to one of
 * two entries: a pair of numbers that Enter completes, or a preset that ends by itself at the
 * third digit. SendHeld and SendStop keep track of whether a movement is running. Frames, posted
 * actions and port losses arrive on CSerial's dispatcher thread, so the entry state needs no lock.
 */
#include <padrik/CZanKeyBoardSerial.h>

#include <climits>

namespace
{
constexpr uint8_t kFrameMarker = 0xA0;

// Returns -1 for a key that is not a digit; ParseFrame relies on this to decide whether a key ends
// the preset entry.
int DigitOf(uint8_t key)
{
    switch (key)
    {
    case 0x00:
        return 0;
    case 0x80:
        return 1;
    case 0x40:
        return 2;
    case 0xC0:
        return 3;
    case 0x20:
        return 4;
    case 0xA0:
        return 5;
    case 0x60:
        return 6;
    case 0xE0:
        return 7;
    case 0x10:
        return 8;
    case 0x90:
        return 9;
    default:
        return -1;
    }
}

int32_t DirectionOf(uint8_t key)
{
    switch (key)
    {
    case 0xB0:
        return 3021;
    case 0x70:
        return 3022;
    case 0x50:
        return 3023;
    case 0xD0:
        return 3024;
    default:
        return 0;
    }
}

constexpr uint8_t kPresetKey = 0xD8;
} // namespace

CZanKeyBoardSerial::CZanKeyBoardSerial(KB_MSG_CALLBACK callback, void* user) : m_sink(callback, user) {}

CZanKeyBoardSerial::~CZanKeyBoardSerial()
{
    // The threads end before the callback is forgotten.
    StopThreads();
    m_sink.Clear();
}

void CZanKeyBoardSerial::DeliverPosted(const PadrikAction& action)
{
    m_sink.Send(action);
}

void CZanKeyBoardSerial::OnPortLost()
{
    m_iRepeat = 0;
    m_iRememberedAction = 0;
    // The release of a held key cannot arrive over a lost port, so the stop is sent in its place,
    // and only if a movement was running.
    if (m_bHeld)
        SendStop();
}

void CZanKeyBoardSerial::SendHeld(int32_t action, int32_t num)
{
    m_bHeld = true;
    m_sink.Send(action, num);
}

void CZanKeyBoardSerial::SendStop()
{
    m_bHeld = false;
    m_sink.Send(3041, 0);
}

// Byte 2 is the marker, byte 3 the key, byte 4 its state and byte 5 the XOR of the five before it.
// Example: 00 00 A0 80 01 21 is digit 1 pressed, since A0 ^ 80 ^ 01 is 21.
bool CZanKeyBoardSerial::ParseFrame(const uint8_t* frame, uint32_t length)
{
    if (!frame || length < CFrameAssembler::kFrameLength)
        return false;
    if (frame[2] != kFrameMarker)
        return false;
    if (!CFrameAssembler::CheckByteHolds(frame))
    {
        // The host is told of the damaged frame, while a running movement and any entry in
        // progress stay as they are.
        m_sink.Send(4000, 0);
        return false;
    }
    const uint8_t key = frame[3];
    const uint8_t state = frame[4];
    const bool pressed = state == 1;
    // Any key but a digit and the preset key itself ends a preset entry in progress.
    if (m_bPresetEntry && key != kPresetKey && DigitOf(key) < 0)
        EndPresetEntry();
    switch (key & 0x0F)
    {
    case 0:
        return OnGroup0(key, pressed);
    case 1:
        return OnGroup1(key, pressed);
    case 2:
        if (key != 0x82)
            return false;
        if (pressed)
            m_sink.Send(3003, 0);
        return true;
    case 4:
        return OnGroup4(key, state);
    case 5:
        if (key == 0x25 && pressed)
            m_sink.Send(3042, 1);
        return true;
    case 8:
        return OnGroup8(key, pressed);
    default:
        return true;
    }
}

bool CZanKeyBoardSerial::OnGroup0(uint8_t key, bool pressed)
{
    const int digit = DigitOf(key);
    if (digit >= 0)
    {
        // Digits act on the press alone, whereas directions also need the release, which stops the
        // movement.
        if (pressed)
            OnDigit(digit);
        return true;
    }
    const int32_t direction = DirectionOf(key);
    if (direction != 0)
    {
        OnDirection(direction, pressed);
        return true;
    }
    if (key == 0xF0 && pressed)
        OnEnter();
    return true;
}

bool CZanKeyBoardSerial::OnGroup1(uint8_t key, bool pressed)
{
    int32_t action = 0;
    switch (key)
    {
    case 0x61:
        action = 3011;
        break;
    case 0xA1:
        action = 3012;
        break;
    case 0x81:
        action = 3013;
        break;
    case 0x41:
        action = 3014;
        break;
    case 0xC1:
        action = 3015;
        break;
    case 0x21:
        action = 3016;
        break;
    default:
        m_sink.Send(0, 0);
        return false;
    }
    // These keys act for as long as they are held: the press starts the action and the release
    // stops it.
    if (pressed)
        SendHeld(action, 1);
    else
        SendStop();
    return true;
}

// For the four stick keys the state byte is the speed and is passed on as the number; for 0x44 and
// 0x24 only the value 1 acts.
bool CZanKeyBoardSerial::OnGroup4(uint8_t key, uint8_t state)
{
    int32_t stick = 0;
    switch (key)
    {
    case 0x14:
        stick = 4021;
        break;
    case 0x94:
        stick = 4022;
        break;
    case 0x64:
        stick = 4023;
        break;
    case 0xE4:
        stick = 4024;
        break;
    case 0x04:
        m_iRememberedAction = 0;
        m_iRepeat = 0;
        SendStop();
        return true;
    case 0x44:
        if (state == 1)
            m_sink.Send(3035, 1);
        return true;
    case 0x24:
        if (state == 1)
            m_sink.Send(3002, 0);
        return true;
    default:
        return false;
    }
    // Forgetting the direction makes the next direction key start again from the smallest step.
    m_iRememberedAction = 0;
    // A stick at speed 0 moves nothing.
    if (state != 0)
        SendHeld(stick, state);
    else
        m_sink.Send(stick, state);
    return true;
}

bool CZanKeyBoardSerial::OnGroup8(uint8_t key, bool pressed)
{
    if (!pressed)
        return true;
    switch (key)
    {
    case 0xC8:
        m_sink.Send(3043, 1);
        break;
    case 0x28:
        m_sink.Send(3044, 1);
        break;
    case 0x68:
        m_sink.Send(3045, 1);
        break;
    case 0xA8:
        m_sink.Send(3046, 1);
        break;
    case 0x38:
        m_sink.Send(3049, 1);
        break;
    case 0x58:
        m_sink.Send(3052, 0);
        break;
    case kPresetKey:
        // OnDigit asks the number flags first, so they must be off for digits to reach the preset.
        m_bFirstEntry = false;
        m_bSecondEntry = false;
        m_iPresetValue = 0;
        m_iPresetDigits = 0;
        m_bPresetEntry = true;
        break;
    case 0xB8:
        m_bFirstEntry = true;
        m_bSecondEntry = false;
        ClearTexts();
        break;
    case 0x78:
        OnSecondNumberKey();
        break;
    default:
        break;
    }
    return true;
}

void CZanKeyBoardSerial::OnDigit(int digit)
{
    if (m_bFirstEntry || m_bSecondEntry)
    {
        // One digit beyond kMaxDigits empties the text, and that digit is not kept either.
        if (m_strDigits.size() + 1 > kMaxDigits)
            m_strDigits.clear();
        else
            m_strDigits.push_back(static_cast<char>('0' + digit));
        return;
    }
    if (!m_bPresetEntry)
        return;
    // A preset takes exactly three digits: 0, 1, 2 sends 5000 with 12, while 3, 0, 0 is out of
    // range and sends nothing. The entry ends either way.
    m_iPresetValue = m_iPresetValue * 10 + digit;
    if (++m_iPresetDigits < 3)
        return;
    if (m_iPresetValue >= 1 && m_iPresetValue <= 256)
        m_sink.Send(5000, m_iPresetValue);
    EndPresetEntry();
}

void CZanKeyBoardSerial::OnDirection(int32_t action, bool pressed)
{
    if (!pressed)
    {
        m_iRepeat = 0;
        m_iRememberedAction = 0;
        SendStop();
        return;
    }
    // Each further pressed frame of the same direction raises the step, so the numbers sent run 1,
    // 3, 5 and so on. A release or another direction goes back to 1.
    m_iRepeat = m_iRememberedAction == action ? NextRepeat(m_iRepeat) : 0;
    m_iRememberedAction = action;
    SendHeld(action, 2 * m_iRepeat + 1);
}

// The counter stops at 1073741823, for which 2 * counter + 1 is exactly INT32_MAX.
int32_t CZanKeyBoardSerial::NextRepeat(int32_t counter)
{
    // A key held for ever stays at the largest step instead of wrapping to a negative one.
    return counter < (INT32_MAX - 1) / 2 ? counter + 1 : counter;
}

// The flags choose the action: both numbers, the first alone or the second alone, with null for
// the one not entered. Example: 0xB8, 1, 2, 0x78, 3, Enter sends 1300 with "12" and "3". If the
// digits are empty nothing is sent, but the entry still ends.
void CZanKeyBoardSerial::OnEnter()
{
    if (m_bFirstEntry && m_bSecondEntry)
    {
        if (!m_strFirst.empty() && !m_strDigits.empty())
        {
            m_strSecond = m_strDigits;
            m_sink.Send(1300, 0, m_strFirst.c_str(), m_strSecond.c_str());
        }
    }
    else if (m_bFirstEntry)
    {
        if (!m_strDigits.empty())
        {
            m_strFirst = m_strDigits;
            m_sink.Send(1301, 0, m_strFirst.c_str(), nullptr);
        }
    }
    else if (m_bSecondEntry)
    {
        if (!m_strDigits.empty())
        {
            m_strSecond = m_strDigits;
            m_sink.Send(1302, 0, nullptr, m_strSecond.c_str());
        }
    }
    m_bFirstEntry = false;
    m_bSecondEntry = false;
    // Cleared only after the sends, which pass pointers into these strings.
    ClearTexts();
}

// After typed digits of a first number this stores them and begins the second. Pressed again after
// digits of the second, it restarts that one and keeps the first. With no digits typed, or outside
// a first entry, it begins an entry of the second number alone and forgets the rest.
void CZanKeyBoardSerial::OnSecondNumberKey()
{
    if (m_bFirstEntry && !m_strDigits.empty() && !m_bSecondEntry)
    {
        m_strFirst = m_strDigits;
        m_strDigits.clear();
        m_bSecondEntry = true;
    }
    else if (m_bFirstEntry && !m_strDigits.empty() && m_bSecondEntry)
    {
        m_strDigits.clear();
        m_strSecond.clear();
    }
    else
    {
        m_bFirstEntry = false;
        m_bSecondEntry = true;
        ClearTexts();
    }
}

void CZanKeyBoardSerial::EndPresetEntry()
{
    m_bPresetEntry = false;
    m_iPresetDigits = 0;
    // The preset key sets the value back to 0 before digits are added, so the -1 does not enter
    // the sum.
    m_iPresetValue = -1;
}

void CZanKeyBoardSerial::ClearTexts()
{
    m_strFirst.clear();
    m_strSecond.clear();
    m_strDigits.clear();
}
