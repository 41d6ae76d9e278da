#pragma once

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <vector>

namespace Wallux
{

// The decoding channel of one window of a division: the board (slot) and its channel.
struct tagSlotChannel
{
    int32_t Slot = 0;
    int32_t Channel = 0;
};

// One decoding resource (channel) of a decoder and the window it feeds.
struct RcEntry
{
    enum : uint8_t
    {
        FREE = 0,
        BOUND = 1,       // a window of this decoder
        BOUND_OTHER = 2, // a window of another board of the same matrix
    };
    uint8_t Channel = 0;
    uint8_t State = FREE;
    uint8_t UserSlot = 0;
    uint8_t Display = 0;
    uint8_t Window = 0; // from 1
};
static_assert(sizeof(RcEntry) == 5);

struct RcTable
{
    int32_t DecoderLsh = 0;
    int32_t Count = -1;
    int32_t Slot = -1;
    uint8_t Trunk = 0;
    uint8_t BigScreen = 0;
    std::vector<RcEntry> Entries;
};

// Size of one board's record in a matrix's join information.
inline constexpr size_t RC_JOIN_BOARD_SIZE = 104;

// The resource table of one decoder: which of its decoding channels feed which windows.
class DECRCCDecoderRc
{
public:
    virtual ~DECRCCDecoderRc() = default;

    // count free entries numbered from iFirst; numbers past 255 do not fit the device's byte and are
    // left out.
    void InitRcTable(int32_t iDecoderLsh, int32_t iSlot, int32_t iFirst, int32_t iCount);
    // Marks the entries that the display configuration of display channel iDisplay uses.
    bool UpdateFrmDisplayCfg(int32_t iDisplay, const QDR_MATRIX_DISPLAY_CFG_V41& cfg);
    // Marks the first four entries from one board record of a matrix's join information.
    void UpdateFrmJoinInfo(const uint8_t* pBoard);
    void ReleaseRcByDisplay(int32_t iSlot, int32_t iDisplay);
    void ReleaseRcByChannel(int32_t iChannel);
    void ReleaseAllRc();
    RcTable GetRcTable() const { return m_table; }
    const RcTable& Table() const { return m_table; }

private:
    RcTable m_table;
};

} // namespace Wallux
