#pragma once

#include <padrik/CActionSink.h>
#include <padrik/CSerial.h>

#include <string>

// The control keyboard: checks each frame, decodes its key and keeps the little state of direction
// repeats, number entry and preset entry. Runs on the dispatcher thread only.
class CZanKeyBoardSerial : public CSerial
{
public:
    CZanKeyBoardSerial(KB_MSG_CALLBACK callback, void* user);
    ~CZanKeyBoardSerial() override;

    bool ParseFrame(const uint8_t* frame, uint32_t length) override;

    static constexpr size_t kMaxDigits = 48;
    // The repeat counter after one more press of a held direction key; `Num` is twice it plus one.
    static int32_t NextRepeat(int32_t counter);

protected:
    void DeliverPosted(const PadrikAction& action) override;
    // A held direction, lens key or stick is stopped once, as its release would have.
    void OnPortLost() override;

private:
    bool OnGroup0(uint8_t key, bool pressed);
    bool OnGroup1(uint8_t key, bool pressed);
    bool OnGroup4(uint8_t key, uint8_t state);
    bool OnGroup8(uint8_t key, bool pressed);
    void OnDigit(int digit);
    void OnDirection(int32_t action, bool pressed);
    void OnEnter();
    void OnSecondNumberKey();
    void EndPresetEntry();
    void ClearTexts();
    // A press whose release sends the stop; the stop itself.
    void SendHeld(int32_t action, int32_t num);
    void SendStop();

    CActionSink m_sink;
    int32_t m_iPresetValue = -1;
    bool m_bPresetEntry = false;
    int32_t m_iPresetDigits = 0;
    bool m_bFirstEntry = false;
    bool m_bSecondEntry = false;
    std::string m_strFirst;
    std::string m_strSecond;
    std::string m_strDigits;
    int32_t m_iRepeat = 0;
    int32_t m_iRememberedAction = 0;
    // Something was pressed that only the stop (3041) ends.
    bool m_bHeld = false;
};
