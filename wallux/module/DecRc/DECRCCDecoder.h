#pragma once

#include "DECRCCDecoderRc.h"
#include "DECRCError.h"

#include <wallux/WalluxApi.h>

#include <quadrel/QuadrelDecoder.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Wallux
{

// (display channel, window from 1): a window whose decoding must be cleared on the device.
using RcWindow = std::pair<int32_t, int32_t>;

// A display's windows an allocation clears on the device; all of them with All.
struct tagRcClear
{
    int32_t UserId = -1;
    int32_t Display = 0;
    std::vector<int32_t> Windows;
    bool All = false;
};

// A decoder's displays read on a worker before an allocation, for CRcDeviceStandIn.
struct tagRcDisplayRead
{
    int32_t UserId = -1;
    std::map<int32_t, QDR_MATRIX_DISPLAY_CFG_V41> Displays;
    // The display whose read failed; the allocation fails on it as it would have on the device.
    int32_t Failed = -1;
    // The decoder whose login the worker tried before reading (-1: none).
    int32_t DecoderLsh = -1;
};

// Takes an allocation's device round trips off the GUI thread: while one lives on this thread, the
// displays read beforehand on a worker stand in for the device's answers (a display not read fails as a
// failed read; nothing is asked of the device on this thread), and the clears are kept for the caller to
// send from a worker.
class CRcDeviceStandIn
{
public:
    explicit CRcDeviceStandIn(tagRcDisplayRead read);
    ~CRcDeviceStandIn();
    CRcDeviceStandIn(const CRcDeviceStandIn&) = delete;
    CRcDeviceStandIn& operator=(const CRcDeviceStandIn&) = delete;

    std::vector<tagRcClear> TakeClears() { return std::move(m_vecClears); }
    // The round trips themselves, on any thread. Reading stops at the first display that fails; sending
    // gives RC_ERR_NONE or the error of the first clear that failed.
    static tagRcDisplayRead ReadDisplays(int32_t iUserId, const std::vector<int32_t>& vecDisplays);
    static int SendClears(const std::vector<tagRcClear>& vecClears);

private:
    friend class DECRCCDecoder;
    static CRcDeviceStandIn* Current();
    const QDR_MATRIX_DISPLAY_CFG_V41* Find(int32_t iUserId, int32_t iDisplay) const;
    bool Refused(int32_t iUserId, int32_t iDisplay) const
    {
        return m_read.UserId == iUserId && m_read.Failed == iDisplay;
    }

    tagRcDisplayRead m_read;
    std::vector<tagRcClear> m_vecClears;
    CRcDeviceStandIn* m_pOuter = nullptr;
};

// What a resource object keeps of its decoder, copied out and back as one block.
struct tagRcDecoderBlock
{
    tagDecoderData Record;
    uint8_t ChannelCount = 0;
    uint8_t FirstChannel = 0;
};

// The resource object of one decoder: reads from the device which decoding channels feed which windows
// and picks those a window division may use. The series classes differ in what an output may use.
// GUI thread only.
class DECRCCDecoder
{
public:
    DECRCCDecoder();
    explicit DECRCCDecoder(const tagDecoderData& rec);
    virtual ~DECRCCDecoder();
    DECRCCDecoder(const DECRCCDecoder&) = delete;
    DECRCCDecoder& operator=(const DECRCCDecoder&) = delete;

    virtual uint8_t GetDecoderType() const { return 0; }
    // iWindows decoding resources for display channel iDisplay, as (slot, channel) pairs in window order;
    // on false GetLastRcError tells why.
    virtual bool AllocRcForDisplay(int32_t iDisplay, int32_t iWindows, std::vector<tagSlotChannel>& pairs,
                                   RcEntry& conflict);
    virtual bool AllocRcFromList(const std::vector<int32_t>& vecCandidates, int32_t iDisplay, int32_t iWanted,
                                 std::vector<tagSlotChannel>& pairs, RcEntry& conflict);
    // Positions count from 1.
    virtual bool AllocRcInRange(int32_t iFirst, int32_t iLast, int32_t iDisplay, int32_t iWanted,
                                std::vector<tagSlotChannel>& pairs, RcEntry& conflict);
    virtual bool SetDecChannels(int32_t iFirst, int32_t iCount);
    virtual bool LoginDecoder();
    virtual bool RefreshRcFrmDevice();
    virtual bool ClearRcToDevice(const std::vector<RcWindow>& vecWindows);
    virtual bool ClearRcToDevice(int32_t iDisplay, int32_t iWindow);
    virtual bool ClearRcToDevice(int32_t iDisplay);

    bool IsLoggedIn() const { return m_iUserID >= 0; }
    int32_t GetUserID() const { return m_iUserID; }
    tagRcDecoderBlock GetDecoderData() const;
    // The displays RefreshRcFrmDevice reads.
    std::vector<int32_t> DeviceDisplays() const;
    void SetDecoderData(const tagRcDecoderBlock& block);
    int32_t GetDecoderLsh() const { return m_struData.LSH; }
    int32_t GetSlotNum() const { return m_struData.SlotNum; }
    int32_t GetMatrixLsh() const { return m_struData.Lsh_Matrix; }
    const tagDecoderData& Record() const { return m_struData; }
    // Null only when the table could not be made.
    DECRCCDecoderRc* GetRc() const { return m_pRc.get(); }
    std::shared_ptr<DECRCCDecoderRc> ShareRc() const { return m_pRc; }

protected:
    // The decoder's login id as the decoder has it now: its patrol may have logged it in again since
    // the last step. Logs the decoder in when it is not; -1 when that fails.
    int32_t CurrentUserID();
    void SetUserID(int32_t iUserID) { m_iUserID = iUserID; }
    void SetRecord(const tagDecoderData& rec);
    // The decoder's DecodingResolution, -1 when the decoder is gone.
    int32_t DecodingResolution() const;
    bool ReadDisplays(const std::vector<int32_t>& vecDisplays, const char* pszFailText);
    // The rule of the series whose outputs may use every decoding channel: refresh, then the whole table.
    bool AllocRcFromWholeTable(int32_t iDisplay, int32_t iWindows, std::vector<tagSlotChannel>& pairs,
                               RcEntry& conflict);

private:
    bool TakeTable();
    bool ClearDisplay(int32_t iUserID, int32_t iDisplay, const std::vector<int32_t>& vecWindows, bool bAll);

    std::shared_ptr<DECRCCDecoderRc> m_pRc;
    tagDecoderData m_struData{};
    uint8_t m_byChannelCount = 0;
    uint8_t m_byFirstChannel = 0;
    int32_t m_iUserID = -1;
};

} // namespace Wallux
