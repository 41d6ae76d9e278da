/*
 * Logs in to a card-based decoder, reads its card table and turns it into four lists: displays and
 * decoding channels, split into HD and BNC. LoginDecoder fills the lists, RefreshRcFrmDevice uses
 * them to choose which displays to read, and AllocRcForDisplay uses them to decide which channels
 * an output may take. The lists are filled only by a login, so the other two methods depend on one
 * having succeeded and get it through CurrentUserID.
 */
#include "CDECRCDecoder_CardServer.h"

#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoderMgr.h"

#include <algorithm>

namespace Wallux
{

namespace
{

constexpr size_t kEntriesAt = 8;
constexpr size_t kEntrySize = 160;
// (1032 - 8) / 160 gives 6 whole entries; the 64 bytes left over are never read as an entry.
constexpr size_t kMaxEntries = (CDECRCDecoder_CardServer::ABILITY_CARDS_SIZE - kEntriesAt) / kEntrySize;

static_assert(CDECRCDecoder_CardServer::ABILITY_CARDS_SIZE == sizeof(QDR_SLOT_DECODER_ABILITY));
static_assert(CDECRCDecoder_CardServer::ABILITY_CARDS == QDR_ABILITY_SLOT_DECODER);
static_assert(kEntriesAt == offsetof(QDR_SLOT_DECODER_ABILITY, entries) &&
              kEntrySize == sizeof(QDR_SLOT_DECODER_ENTRY));

// Appends iBase + iFirst + k for k below iCount; a number past 255 does not fit the device's byte and
// ends the run.
void AppendRun(std::vector<int32_t>& vec, int32_t iBase, int32_t iFirst, int32_t iCount)
{
    // With base 1, first 250 and count 10, this adds 251 to 255 and stops after five numbers.
    for (int32_t k = 0; k < iCount && iBase + iFirst + k <= 255; ++k)
        vec.push_back(iBase + iFirst + k);
}

} // namespace

bool CDECRCDecoder_CardServer::LoginDecoder()
{
    // An object that already has an id keeps its lists; they are read again only after
    // CurrentUserID has reset the id.
    if (IsLoggedIn())
        return true;
    const auto pDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(GetDecoderLsh()).TryPin();
    if (!pDecoder || !pDecoder->Login())
        return false;
    SetUserID(pDecoder->GetUserID());
    // The lists are appended to below, so a second login would double them without this. If the
    // ability query fails they stay empty, the channel range becomes 0, 0, and the login still
    // counts as done.
    m_ability.fill(0);
    m_vecHdDisplays.clear();
    m_vecBncDisplays.clear();
    m_vecHdChannels.clear();
    m_vecBncChannels.clear();
    int32_t iBase = 0;
    int32_t iTotal = 0;
    if (QDR_GetDeviceAbility(GetUserID(), ABILITY_CARDS, nullptr, 0, m_ability.data(),
                             static_cast<uint32_t>(m_ability.size())))
    {
        iBase = m_ability[5];
        // The entry count is the device's word; the reply holds no more than its array.
        const size_t uEntries = std::min<size_t>(m_ability[4], kMaxEntries);
        for (size_t i = 0; i < uEntries; ++i)
        {
            const uint8_t* e = m_ability.data() + kEntriesAt + i * kEntrySize;
            // Counts the channels of cards of any kind, also of those that enter neither list.
            iTotal += e[1];
            if (e[0] == 2)
            {
                AppendRun(m_vecHdDisplays, iBase, e[4], e[2]);
                AppendRun(m_vecHdChannels, iBase, e[3], e[1]);
            }
            else if (e[0] == 0 || e[0] == 1)
            {
                AppendRun(m_vecBncDisplays, iBase, e[4], e[2]);
                AppendRun(m_vecBncChannels, iBase, e[3], e[1]);
            }
        }
    }
    SetDecChannels(static_cast<uint8_t>(iBase), static_cast<uint8_t>(std::min(iTotal, 255)));
    return true;
}

bool CDECRCDecoder_CardServer::RefreshRcFrmDevice()
{
    // Comes before the lists are used, because it may log in and so refill them.
    if (CurrentUserID() < 0)
        return SetLastRcError(RC_ERR_LOGIN_DECODER), false;
    const tagDecoderData& r = Record();
    // The record's output count decides how many listed displays are read: with 6 HD displays and
    // VGAOutputNum 4, the first four. The clamp keeps the end iterator inside the list for
    // negative or too large counts.
    std::vector<int32_t> vecDisplays(
        m_vecHdDisplays.begin(),
        m_vecHdDisplays.begin() +
            std::clamp<int32_t>(r.VGAOutputNum, 0, static_cast<int32_t>(m_vecHdDisplays.size())));
    vecDisplays.insert(
        vecDisplays.end(), m_vecBncDisplays.begin(),
        m_vecBncDisplays.begin() +
            std::clamp<int32_t>(r.BNCOutputNum, 0, static_cast<int32_t>(m_vecBncDisplays.size())));
    return ReadDisplays(vecDisplays, "[Wallux][CDECRCDecoder_CardServer]RefreshRcFrmDevice "
                                     "faild:QDR_MatrixGetDisplayCfg_V41,lastError:%d");
}

bool CDECRCDecoder_CardServer::AllocRcForDisplay(int32_t iDisplay, int32_t iWindows,
                                                 std::vector<tagSlotChannel>& pairs, RcEntry& conflict)
{
    SetLastRcError(RC_ERR_NONE);
    pairs.clear();
    if (!RefreshRcFrmDevice())
        return false;
    // Decided after the refresh, which may have rebuilt the lists. A display in neither list is
    // treated as BNC.
    const bool bHd =
        std::find(m_vecHdDisplays.begin(), m_vecHdDisplays.end(), iDisplay) != m_vecHdDisplays.end();
    return AllocRcFromList(bHd ? m_vecHdChannels : m_vecBncChannels, iDisplay, iWindows, pairs, conflict);
}

} // namespace Wallux
