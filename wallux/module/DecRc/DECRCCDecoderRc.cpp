/*
 * Keeps one decoder's table of decoding channels and the window each one feeds. InitRcTable builds
 * the entries first; the update methods then mark them from a display configuration or from a
 * matrix's join record, and the release methods free them again. All of this changes only the
 * table in memory and sends nothing to the device.
 */
#include "DECRCCDecoderRc.h"

#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoderMgr.h"

#include <algorithm>

namespace Wallux
{

namespace
{

// Channel stays as it is, so the entry keeps its place in the table and can be bound again.
void Free(RcEntry& e)
{
    e.State = RcEntry::FREE;
    e.UserSlot = 0;
    e.Display = 0;
    e.Window = 0;
}

void Bind(RcEntry& e, uint8_t byState, int32_t iSlot, int32_t iDisplay, int32_t iWindow)
{
    e.State = byState;
    e.UserSlot = static_cast<uint8_t>(iSlot);
    e.Display = static_cast<uint8_t>(iDisplay);
    e.Window = static_cast<uint8_t>(iWindow);
}

} // namespace

void DECRCCDecoderRc::InitRcTable(int32_t iDecoderLsh, int32_t iSlot, int32_t iFirst, int32_t iCount)
{
    m_table.DecoderLsh = iDecoderLsh;
    // A stand-alone decoder has no slot (-1): its windows name slot 0, as the device expects.
    m_table.Slot = std::max(iSlot, 0);
    m_table.Trunk = 0;
    m_table.BigScreen = 0;
    m_table.Entries.clear();
    // Numbers outside 0 to 255 are dropped, so Count can be below iCount: iFirst 254 with iCount 4
    // gives channels 254 and 255, and Count 2.
    for (int32_t k = 0; k < iCount && iFirst + k <= 255; ++k)
    {
        if (iFirst + k < 0)
            continue;
        RcEntry e;
        e.Channel = static_cast<uint8_t>(iFirst + k);
        m_table.Entries.push_back(e);
    }
    m_table.Count = static_cast<int32_t>(m_table.Entries.size());
}

// Entries that no window names keep their earlier state, as nothing is freed here. False, with the
// table untouched, when the decoder cannot be pinned.
bool DECRCCDecoderRc::UpdateFrmDisplayCfg(int32_t iDisplay, const QDR_MATRIX_DISPLAY_CFG_V41& cfg)
{
    const auto pDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(m_table.DecoderLsh).TryPin();
    if (!pDecoder)
        return false;
    const int32_t iResolution = pDecoder->CopyDecoderData().DecodingResolution;
    const uint32_t uWindows = std::min<uint32_t>(cfg.windowMode, 16);
    auto& vec = m_table.Entries;
    for (size_t n = 0; n < vec.size(); ++n)
    {
        const uint8_t c = vec[n].Channel;
        for (uint32_t i = 0; i < uWindows; ++i)
        {
            if (cfg.joinChannels[i] == 0 || cfg.joinChannels[i] != c)
                continue;
            // 720P: a window holds a group of four, led by a channel numbered 4k + 1.
            const size_t uSpan = iResolution == 5 ? (c % 4 == 1 ? 4 : 0) : 1;
            // At 720P, channel 5 in the third window binds entries 5 to 8 to window 3; a window
            // naming channel 6 binds nothing.
            for (size_t k = n; k < std::min(vec.size(), n + uSpan); ++k)
                Bind(vec[k], RcEntry::BOUND, m_table.Slot, iDisplay, static_cast<int32_t>(i) + 1);
            break;
        }
    }
    return true;
}

// Records are matched to entries by position, not by channel number: entry i reads from byte 4 + 8
// * i, so entry 2 starts at byte 20. Entries after the fourth are left alone.
void DECRCCDecoderRc::UpdateFrmJoinInfo(const uint8_t* pBoard)
{
    m_table.Trunk = pBoard[39];
    m_table.BigScreen = pBoard[36];
    for (size_t i = 0; i < 4 && i < m_table.Entries.size(); ++i)
    {
        const uint8_t* p = pBoard + 4 + 8 * i;
        RcEntry& e = m_table.Entries[i];
        e.UserSlot = p[1];
        e.Display = p[2];
        e.Window = p[3];
        e.State =
            p[0] == 0 ? RcEntry::FREE : (e.UserSlot == m_table.Slot ? RcEntry::BOUND : RcEntry::BOUND_OTHER);
    }
}

// iSlot is the board whose window is fed, not the table's own slot, so channels lent to another
// board are freed too.
void DECRCCDecoderRc::ReleaseRcByDisplay(int32_t iSlot, int32_t iDisplay)
{
    // The entries keep slot and display in a byte each, as the device does.
    const auto bySlot = static_cast<uint8_t>(iSlot);
    const auto byDisplay = static_cast<uint8_t>(iDisplay);
    for (RcEntry& e : m_table.Entries)
    {
        if (e.UserSlot == bySlot && e.Display == byDisplay)
            Free(e);
    }
}

void DECRCCDecoderRc::ReleaseRcByChannel(int32_t iChannel)
{
    const auto it = std::find_if(m_table.Entries.begin(), m_table.Entries.end(),
                                 [iChannel](const RcEntry& e) { return e.Channel == iChannel; });
    if (it != m_table.Entries.end())
        Free(*it);
}

void DECRCCDecoderRc::ReleaseAllRc()
{
    for (RcEntry& e : m_table.Entries)
        Free(e);
}

} // namespace Wallux
