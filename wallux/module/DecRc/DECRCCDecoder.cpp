/*
 * Keeps one decoder's table of decoding channels in step with the device and picks channels from
 * it for the windows of an output. An allocation first logs in and reads the displays into the
 * table, then walks the candidates on a snapshot of it, asking DECRCCDecoderMgr before it takes a
 * channel from another display, and last clears the windows that lost their channel on the device.
 * While a CRcDeviceStandIn lives on the thread, display reads are answered from its stored data
 * and clears are queued in it, so the same code runs without those round trips. Failures are
 * reported as false plus SetLastRcError.
 */
#include "DECRCCDecoder.h"

#include "DECRCCDecoderMgr.h"

#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/TvwallCtrl/CTvwallCtrl.h"
#include "module/WalluxLog.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>

namespace Wallux
{

namespace
{

// The layer never uses more windows of an output than this.
constexpr uint32_t kMaxRcWindows = 16;
// Bounds the reads per kind of output, whatever count the record gives.
constexpr int32_t kMaxOutputsOfKind = 64;

// Gives a handle, not an object: callers pin it and must expect null when the decoder is gone.
CHandle<CDecoder> FindDecoder(int32_t iLsh)
{
    return Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iLsh);
}

// The text is used as a format and needs exactly one %d, for the SDK's last error. Call it before
// another SDK call can replace that error.
void LogSdkFail(const char* pszText)
{
    qCDebug(lcWallux, pszText, static_cast<int>(QDR_GetLastError()));
}

tagSlotChannel Pair(int32_t iSlot, uint8_t byChannel)
{
    return {iSlot, byChannel};
}

} // namespace

DECRCCDecoder::DECRCCDecoder()
{
    TakeTable();
}

// Delegates to the default constructor so that the table is made on this path too.
DECRCCDecoder::DECRCCDecoder(const tagDecoderData& rec) : DECRCCDecoder()
{
    SetRecord(rec);
}

// Sends no logout: the login was made by the decoder object, and this one only borrows its id.
DECRCCDecoder::~DECRCCDecoder()
{
    m_iUserID = -1;
}

// A failed allocation is only logged here; the object then lives on with a null table, which reads
// and allocations answer with RC_ERR_INIT.
bool DECRCCDecoder::TakeTable()
{
    m_pRc = std::shared_ptr<DECRCCDecoderRc>(new (std::nothrow) DECRCCDecoderRc);
    if (m_pRc == nullptr)
        qCWarning(lcWalluxRc, "[Error]DECRCCDecoder::InitDecRc New Memory Faild");
    return m_pRc != nullptr;
}

void DECRCCDecoder::SetRecord(const tagDecoderData& rec)
{
    m_struData = rec;
    // The layer logs in through the decoder object and has no use for the password.
    std::memset(m_struData.UserPwd, 0, sizeof(m_struData.UserPwd));
}

tagRcDecoderBlock DECRCCDecoder::GetDecoderData() const
{
    return {m_struData, m_byChannelCount, m_byFirstChannel};
}

// Goes through SetRecord, so a password in the block is wiped as well. The channel numbers are
// only stored; rebuilding the table from them is the work of SetDecChannels.
void DECRCCDecoder::SetDecoderData(const tagRcDecoderBlock& block)
{
    SetRecord(block.Record);
    m_byChannelCount = block.ChannelCount;
    m_byFirstChannel = block.FirstChannel;
}

// Asks the live decoder rather than the stored record, so a resolution changed since the login
// counts at the next allocation.
int32_t DECRCCDecoder::DecodingResolution() const
{
    const auto pDecoder = FindDecoder(m_struData.LSH).TryPin();
    return pDecoder ? pDecoder->CopyDecoderData().DecodingResolution : -1;
}

// The base class has no allocation rule: it reports success and leaves pairs and conflict as they
// were.
bool DECRCCDecoder::AllocRcForDisplay(int32_t, int32_t, std::vector<tagSlotChannel>&, RcEntry&)
{
    return true;
}

// Needs the record in place first, since the table is set up with its LSH and slot number.
bool DECRCCDecoder::SetDecChannels(int32_t iFirst, int32_t iCount)
{
    m_byFirstChannel = static_cast<uint8_t>(iFirst);
    m_byChannelCount = static_cast<uint8_t>(iCount);
    if (m_pRc != nullptr)
        m_pRc->InitRcTable(m_struData.LSH, m_struData.SlotNum, iFirst, iCount);
    return true;
}

bool DECRCCDecoder::LoginDecoder()
{
    if (m_iUserID >= 0)
        return true;
    const auto pDecoder = FindDecoder(m_struData.LSH).TryPin();
    if (!pDecoder || !pDecoder->Login())
        return false;
    m_iUserID = pDecoder->GetUserID();
    std::vector<CHandle<CDecChannel>> vecChannels;
    pDecoder->GetChannels(vecChannels);
    const int32_t iCount = static_cast<int32_t>(vecChannels.size());
    // The first channel number is asked for only when there are channels; an empty decoder gets
    // the range 0, 0.
    const int32_t iFirst = iCount > 0 ? pDecoder->GetFirstChannelNo() : 0;
    // Must precede SetDecChannels, which reads the LSH and slot number from the record.
    SetRecord(pDecoder->CopyDecoderData());
    SetDecChannels(iFirst, iCount);
    return m_iUserID >= 0;
}

// When both sides have an id, the decoder's wins: if this object holds 3 and the decoder was
// logged in again as 7, the result is 7 and the table is left alone. When either side has none, a
// full LoginDecoder is needed, because it also sets up the channel table.
int32_t DECRCCDecoder::CurrentUserID()
{
    const auto pDecoder = FindDecoder(m_struData.LSH).TryPin();
    const int32_t iNow = pDecoder ? pDecoder->GetUserID() : -1;
    if (iNow >= 0 && m_iUserID >= 0)
        return m_iUserID = iNow;
    // Without this reset LoginDecoder would see the old id and return at once.
    m_iUserID = -1;
    // Within an allocation whose round trips a worker made, no login is tried on this thread: a decoder
    // the worker did not log in stays out of it.
    if (iNow < 0 && CRcDeviceStandIn::Current() != nullptr)
        return -1;
    // Virtual, so a series class refills its own lists here. On failure the id stays -1, which is
    // the answer.
    LoginDecoder();
    return m_iUserID;
}

// Rebuilds the table's bindings from the given displays. Reading stops at the first failure, and
// the table then holds only the displays before it, so after false it must not be used for picking
// channels.
bool DECRCCDecoder::ReadDisplays(const std::vector<int32_t>& vecDisplays, const char* pszFailText)
{
    const int32_t iUserID = CurrentUserID();
    if (iUserID < 0)
        return SetLastRcError(RC_ERR_LOGIN_DECODER), false;
    if (m_pRc == nullptr)
        return SetLastRcError(RC_ERR_INIT), false;
    // Bindings are only added below; one that has gone from the device would otherwise stay in the
    // table.
    m_pRc->ReleaseAllRc();
    const CRcDeviceStandIn* pStandIn = CRcDeviceStandIn::Current();
    for (const int32_t iDisplay : vecDisplays)
    {
        QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
        cfg.size = sizeof(cfg);
        // Both lookups compare the login id too. If the worker read under id 3 and the decoder now
        // has id 5, neither matches, and the display fails in the last branch instead of passing
        // on data from the old login.
        if (pStandIn != nullptr && pStandIn->Refused(iUserID, iDisplay))
        {
            LogSdkFail(pszFailText);
            return SetLastRcError(RC_ERR_GET_DISPLAY), false;
        }
        if (const QDR_MATRIX_DISPLAY_CFG_V41* pRead =
                pStandIn != nullptr ? pStandIn->Find(iUserID, iDisplay) : nullptr)
            cfg = *pRead;
        // A display the worker did not read is not asked for on this thread.
        else if (pStandIn != nullptr ||
                 !QDR_MatrixGetDisplayCfg_V41(iUserID, static_cast<uint32_t>(iDisplay), &cfg))
        {
            LogSdkFail(pszFailText);
            return SetLastRcError(RC_ERR_GET_DISPLAY), false;
        }
        m_pRc->UpdateFrmDisplayCfg(iDisplay, cfg);
    }
    return true;
}

// Lists the displays kind by kind: VGA from 1 with 2 outputs and BNC from 17 with 1 give 1, 2, 17.
// A count of zero or below adds nothing.
std::vector<int32_t> DECRCCDecoder::DeviceDisplays() const
{
    const tagDecoderData& r = m_struData;
    std::vector<int32_t> vecDisplays;
    for (const auto& [iFirst, iCount] : {std::pair{r.VGAStartNo, r.VGAOutputNum},
                                         {r.BNCStartNo, r.BNCOutputNum},
                                         {r.HDMIStartNo, r.HDMIOutputNum},
                                         {r.DVIStartNo, r.DVIOutputNum}})
    {
        for (int32_t i = 0; i < std::min(iCount, kMaxOutputsOfKind); ++i)
            vecDisplays.push_back(iFirst + i);
    }
    return vecDisplays;
}

bool DECRCCDecoder::RefreshRcFrmDevice()
{
    // Has to run before DeviceDisplays, because a login replaces the record that the start numbers
    // and counts come from.
    if (CurrentUserID() < 0)
        return SetLastRcError(RC_ERR_LOGIN_DECODER), false;
    return ReadDisplays(
        DeviceDisplays(),
        "[Wallux][DECRCCDecoder]RefreshRcFrmDevice faild:QDR_MatrixGetDisplayCfg_V41,lastError:%d");
}

bool DECRCCDecoder::AllocRcFromWholeTable(int32_t iDisplay, int32_t iWindows,
                                          std::vector<tagSlotChannel>& pairs, RcEntry& conflict)
{
    SetLastRcError(RC_ERR_NONE);
    pairs.clear();
    if (!RefreshRcFrmDevice())
        return false;
    // Read after the refresh, which may have set up a new table. A table without channels gives
    // the range 1 to 0, which AllocRcInRange rejects with RC_ERR_INIT.
    const int32_t iCount = m_pRc != nullptr ? m_pRc->Table().Count : 0;
    return AllocRcInRange(1, iCount, iDisplay, iWindows, pairs, conflict);
}

// Walks positions iFirst to iLast in ascending order and appends one pair for each window served.
// One pair is enough for true, so the caller has to compare the number of pairs with iWanted. The
// pairs are not cleared here, and conflict holds the last entry whose takeover was refused, even
// when others succeeded.
bool DECRCCDecoder::AllocRcInRange(int32_t iFirst, int32_t iLast, int32_t iDisplay, int32_t iWanted,
                                   std::vector<tagSlotChannel>& pairs, RcEntry& conflict)
{
    SetLastRcError(RC_ERR_NONE);
    if (m_pRc == nullptr)
        return SetLastRcError(RC_ERR_INIT), false;
    // A copy: the releases below change the live table, while the states tested in the loops stay
    // those from before the first release.
    const RcTable table = m_pRc->GetRcTable();
    const auto& vec = table.Entries;
    // Positions are used as index + 1 without another check, so the range must lie wholly inside
    // the table.
    if (iFirst < 1 || static_cast<int32_t>(vec.size()) < iLast || iFirst > iLast)
        return SetLastRcError(RC_ERR_INIT), false;
    const DECRCCDecoderMgr& mgr = DECRCCDecoderMgr::GetInstance();
    const int32_t iResolution = DecodingResolution();
    int32_t iTaken = 0;
    std::vector<RcWindow> vecClear;
    // Frees all windows of the output at once, since its new division assigns them anew. The
    // snapshot still shows its other channels as bound, so this can run again for the same output;
    // the repeated windows only zero the same fields twice.
    const auto clearDisplay = [&]()
    {
        for (int32_t w = 1; w <= static_cast<int32_t>(kMaxRcWindows); ++w)
            vecClear.emplace_back(iDisplay, w);
        m_pRc->ReleaseRcByDisplay(table.Slot, iDisplay);
    };
    // True when the entry may be taken; takes it away from the window that holds it.
    const auto takeOver = [&](const RcEntry& e)
    {
        // Asked with the display and window that hold the channel now. A refusal changes nothing
        // in the table and is kept for the caller.
        if (!mgr.Preempt(table.DecoderLsh, e.Display, e.Window))
        {
            conflict = e;
            return false;
        }
        vecClear.emplace_back(e.Display, e.Window);
        m_pRc->ReleaseRcByChannel(e.Channel);
        return true;
    };
    if (iResolution == 5)
    {
        // 720P: four resources per window, in groups at positions 4k + 1 .. 4k + 4.
        const int32_t g0 = iFirst / 4;
        const int32_t g1 = iLast / 4;
        if (g1 - g0 < 1)
            return SetLastRcError(RC_ERR_INIT), false;
        for (int32_t k = g0; k < g1 && iTaken < iWanted; ++k)
        {
            // Skips a group that begins before the range: with iFirst 3, g0 is 0, but group 1-4
            // would reach back to positions 1 and 2.
            if (4 * k + 1 < iFirst || 4 * k + 4 > iLast)
                continue;
            int32_t iGood = 0;
            for (int32_t p = 4 * k + 1; p <= 4 * k + 4; ++p)
            {
                const RcEntry& e = vec[static_cast<size_t>(p - 1)];
                if (e.State == RcEntry::FREE)
                    ++iGood;
                else if (e.State == RcEntry::BOUND && e.Display == iDisplay)
                    clearDisplay(), ++iGood;
                else if (takeOver(e))
                    ++iGood;
            }
            // A window needs the whole group but is given only its first channel: for k = 1 that
            // is index 4, position 5.
            if (iGood == 4)
                pairs.push_back(Pair(table.Slot, vec[static_cast<size_t>(4 * k)].Channel)), ++iTaken;
        }
    }
    else
    {
        for (int32_t p = iFirst; p <= iLast && iTaken < iWanted; ++p)
        {
            const RcEntry& e = vec[static_cast<size_t>(p - 1)];
            bool bTake = false;
            // A free channel can still be refused by the use callback; it is then skipped without
            // being noted as a conflict.
            if (e.State == RcEntry::FREE)
                bTake = mgr.Use(table.DecoderLsh, e.Channel);
            else if (e.State == RcEntry::BOUND && e.Display == iDisplay)
                clearDisplay(), bTake = true;
            else
                bTake = takeOver(e);
            if (bTake)
                pairs.push_back(Pair(table.Slot, e.Channel)), ++iTaken;
        }
    }
    if (iTaken == 0)
        return SetLastRcError(RC_ERR_NO_RESOURCE), false;
    // The table has already let go of these windows; here the device follows. The pairs are filled
    // even if this step fails, so they count only when the result is true.
    return ClearRcToDevice(vecClear);
}

// Candidates are channel numbers, not table positions, and are tried in the given order, which
// becomes the window order. As in AllocRcInRange, states come from a snapshot, pairs are appended,
// and fewer than iWanted can still mean true.
bool DECRCCDecoder::AllocRcFromList(const std::vector<int32_t>& vecCandidates, int32_t iDisplay,
                                    int32_t iWanted, std::vector<tagSlotChannel>& pairs, RcEntry& conflict)
{
    SetLastRcError(RC_ERR_NONE);
    if (m_pRc == nullptr)
        return SetLastRcError(RC_ERR_INIT), false;
    const RcTable table = m_pRc->GetRcTable();
    const DECRCCDecoderMgr& mgr = DECRCCDecoderMgr::GetInstance();
    int32_t iTaken = 0;
    std::vector<RcWindow> vecClear;
    for (const int32_t iChannel : vecCandidates)
    {
        if (iTaken >= iWanted)
            break;
        const auto it = std::find_if(table.Entries.begin(), table.Entries.end(),
                                     [iChannel](const RcEntry& e) { return e.Channel == iChannel; });
        // A candidate that the table does not know is passed over, so a list may name more
        // channels than the table has.
        if (it == table.Entries.end())
            continue;
        const RcEntry& e = *it;
        if (e.State == RcEntry::BOUND && e.Display == iDisplay)
        {
            // The output's own channels need no permission. All 16 windows go, because the new
            // division replaces the old one.
            for (int32_t w = 1; w <= static_cast<int32_t>(kMaxRcWindows); ++w)
                vecClear.emplace_back(iDisplay, w);
            m_pRc->ReleaseRcByDisplay(table.Slot, iDisplay);
        }
        else if (e.State != RcEntry::FREE)
        {
            if (!mgr.Preempt(table.DecoderLsh, e.Display, e.Window))
            {
                conflict = e;
                // A refused channel does not end the search; the next candidate may still serve
                // the window.
                continue;
            }
            vecClear.emplace_back(e.Display, e.Window);
            m_pRc->ReleaseRcByChannel(e.Channel);
        }
        pairs.push_back(Pair(table.Slot, e.Channel));
        ++iTaken;
    }
    if (iTaken == 0)
        return SetLastRcError(RC_ERR_NO_RESOURCE), false;
    return ClearRcToDevice(vecClear);
}

bool DECRCCDecoder::ClearDisplay(int32_t iUserID, int32_t iDisplay, const std::vector<int32_t>& vecWindows,
                                 bool bAll)
{
    tagRcClear clear{iUserID, iDisplay, vecWindows, bAll};
    if (CRcDeviceStandIn* pStandIn = CRcDeviceStandIn::Current())
    {
        pStandIn->m_vecClears.push_back(std::move(clear));
        return true;
    }
    const int iError = CRcDeviceStandIn::SendClears({clear});
    return iError == RC_ERR_NONE || (SetLastRcError(iError), false);
}

namespace
{

thread_local CRcDeviceStandIn* t_pStandIn = nullptr;

} // namespace

CRcDeviceStandIn::CRcDeviceStandIn(tagRcDisplayRead read) : m_read(std::move(read)), m_pOuter(t_pStandIn)
{
    t_pStandIn = this;
}

CRcDeviceStandIn::~CRcDeviceStandIn()
{
    t_pStandIn = m_pOuter;
}

CRcDeviceStandIn* CRcDeviceStandIn::Current()
{
    return t_pStandIn;
}

const QDR_MATRIX_DISPLAY_CFG_V41* CRcDeviceStandIn::Find(int32_t iUserId, int32_t iDisplay) const
{
    const auto it = m_read.Displays.find(iDisplay);
    return m_read.UserId == iUserId && it != m_read.Displays.end() ? &it->second : nullptr;
}

// Displays read before a failure are kept and the failing one is named in Failed, so the later
// allocation gets past the former and stops at the latter. DecoderLsh is left for the caller to
// fill.
tagRcDisplayRead CRcDeviceStandIn::ReadDisplays(int32_t iUserId, const std::vector<int32_t>& vecDisplays)
{
    tagRcDisplayRead read;
    read.UserId = iUserId;
    for (const int32_t iDisplay : vecDisplays)
    {
        QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
        cfg.size = sizeof(cfg);
        if (!QDR_MatrixGetDisplayCfg_V41(iUserId, static_cast<uint32_t>(iDisplay), &cfg))
        {
            read.Failed = iDisplay;
            break;
        }
        read.Displays.emplace(iDisplay, cfg);
    }
    return read;
}

// Changes each display by reading its configuration, zeroing fields and writing the whole back.
// Clears sent before a failure stay in effect; there is no rollback.
int CRcDeviceStandIn::SendClears(const std::vector<tagRcClear>& vecClears)
{
    for (const tagRcClear& clear : vecClears)
    {
        QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
        cfg.size = sizeof(cfg);
        // The write carries the full configuration, so without this read the windows that should
        // stay would be overwritten with zeros.
        if (!QDR_MatrixGetDisplayCfg_V41(clear.UserId, static_cast<uint32_t>(clear.Display), &cfg))
        {
            LogSdkFail(
                "[Wallux][DECRCCDecoder]ClearRcToDevice faild:QDR_MatrixGetDisplayCfg_V41,lastError:%d");
            return RC_ERR_GET_DISPLAY;
        }
        if (clear.All)
        {
            // Clearing the whole display also resets the window mode; clearing single windows
            // leaves mode and resolutions as read.
            cfg.windowMode = 0;
            for (uint32_t i = 0; i < kMaxRcWindows; ++i)
                cfg.joinChannels[i] = cfg.joinSlots[i] = cfg.decodeResolutions[i] = 0;
        }
        for (const int32_t w : clear.Windows)
        {
            // Windows count from 1, so window 5 is index 4. Numbers outside 1 to 36 are dropped
            // before they can become an index.
            if (w < 1 || w > 36)
                continue;
            cfg.joinChannels[w - 1] = 0;
            cfg.joinSlots[w - 1] = 0;
        }
        if (!QDR_MatrixSetDisplayCfg_V41(clear.UserId, static_cast<uint32_t>(clear.Display), &cfg))
        {
            LogSdkFail(
                "[Wallux][DECRCCDecoder]ClearRcToDevice faild:QDR_MatrixSetDisplayCfg_V41,lastError:%d");
            return RC_ERR_SET_DISPLAY;
        }
    }
    return RC_ERR_NONE;
}

bool DECRCCDecoder::ClearRcToDevice(const std::vector<RcWindow>& vecWindows)
{
    if (vecWindows.empty())
        return true;
    const int32_t iUserID = CurrentUserID();
    if (iUserID < 0)
        return SetLastRcError(RC_ERR_LOGIN_DECODER), false;
    // Grouping costs one read and one write per display: (3,1), (3,2), (5,1) becomes display 3
    // with windows 1 and 2, and display 5 with window 1, so two clears instead of three.
    std::map<int32_t, std::vector<int32_t>> mapByDisplay;
    for (const auto& [iDisplay, iWindow] : vecWindows)
        mapByDisplay[iDisplay].push_back(iWindow);
    for (const auto& [iDisplay, vecWnd] : mapByDisplay)
    {
        if (!ClearDisplay(iUserID, iDisplay, vecWnd, false))
            return false;
    }
    return true;
}

bool DECRCCDecoder::ClearRcToDevice(int32_t iDisplay, int32_t iWindow)
{
    const int32_t iUserID = CurrentUserID();
    if (iUserID < 0)
        return SetLastRcError(RC_ERR_LOGIN_DECODER), false;
    return ClearDisplay(iUserID, iDisplay, {iWindow}, false);
}

// Passes no window list; the flag alone makes SendClears wipe the display.
bool DECRCCDecoder::ClearRcToDevice(int32_t iDisplay)
{
    const int32_t iUserID = CurrentUserID();
    if (iUserID < 0)
        return SetLastRcError(RC_ERR_LOGIN_DECODER), false;
    return ClearDisplay(iUserID, iDisplay, {}, true);
}

} // namespace Wallux
