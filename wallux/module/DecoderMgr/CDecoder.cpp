/*
 * Runs one decoder: it logs in and out of the device, reads the device's abilities, and keeps the
 * decoder's record, channels and outputs in step with them. Login takes a session, then either
 * builds default outputs or calls RefreshAbility, which compares the reported counts, rebuilds
 * what differs and hands outputs their modes. The live record is changed under m_mutex, while
 * CopyDecoderData reads a published copy, so a change shows there only after Publish. The
 * decoder's lock nests, as methods holding it call others that take it again. Outputs have
 * database rows; channels exist in memory only.
 */
#include "CDecoder.h"

#include "CDecoderMgr.h"
#include "CDeviceTypeSet.h"
#include "DecoderLogin.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "Public/CSingleton.h"
#include "module/ResourceData/CDecoderDataProcess.h"
#include "module/ScreenMgr/CBigScreenMgr_Decoder.h"
#include "module/WalluxGuard.h"
#include "module/WalluxLog.h"
#include <quadrel/Quadrel.h>

#include <QDebug>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace Wallux
{

namespace
{

// A row that could not be written leaves the record as the row still is: the record is put back unless
// the change was kept.
class CRecordRestorer
{
public:
    // Declare it after the lock's guard: it is then destroyed first, and the record is put back
    // while the lock is still held.
    explicit CRecordRestorer(tagDecoderData& rec) : m_rec(rec), m_saved(rec) {}
    ~CRecordRestorer()
    {
        if (!m_bKept)
            m_rec = m_saved;
        // The saved copy holds the password too, so it is wiped whether or not the change was
        // kept.
        Vexmira::CSecretStore::Wipe(m_saved.UserPwd);
    }
    CRecordRestorer(const CRecordRestorer&) = delete;
    CRecordRestorer& operator=(const CRecordRestorer&) = delete;
    // Const, with a mutable flag, so that the restorers can be declared const and still be told to
    // keep the change.
    void Keep() const { m_bKept = true; }

private:
    tagDecoderData& m_rec;
    tagDecoderData m_saved;
    mutable bool m_bKept = false;
};

constexpr uint16_t kTypeNoAbility1 = 20;
constexpr uint16_t kTypeNoAbility2 = 4;
constexpr uint16_t kTypeCard = 201;

// Types for which no ability is queried: Login gives them the fixed first numbers and takes the
// output count from the login reply, and RefreshAbility refuses them.
bool HasNoAbility(uint16_t usType)
{
    return usType == kTypeNoAbility1 || usType == kTypeNoAbility2;
}

// Texts of the output names, by output type code.
constexpr const char* kOutputNameTexts[] = {"BNC", "VGA", "HDMI", "DVI", "HD"};
// Order in which outputs are numbered and created, with the fixed first numbers of devices that report
// no capability.
constexpr int32_t kCreateOrder[] = {CDecOutput::TYPE_VGA, CDecOutput::TYPE_BNC, CDecOutput::TYPE_HDMI,
                                    CDecOutput::TYPE_DVI};
// VGA starts at 1, BNC at 9, HDMI at 25 and DVI at 29. ResetStartNumbers, AppendOutput and the
// starting values in RefreshAbility repeat these numbers, so a change must be made in all of them.
constexpr int32_t kFixedFirst[] = {9, 1, 25, 29}; // by type code 0-3

int32_t Byte(const uint8_t* p, size_t offset)
{
    return p[offset];
}

int32_t Int32At(const uint8_t* p, size_t offset)
{
    int32_t iValue = 0;
    // Copied byte by byte because the offset in a byte buffer need not be aligned for an int32_t;
    // the value is read in the machine's own byte order.
    std::memcpy(&iValue, p + offset, sizeof(iValue));
    return iValue;
}

// Offsets of the version-41 capability, by output type code 0-3.
constexpr size_t kV41Count[] = {144, 12, 276, 408};
constexpr size_t kV41First[] = {145, 13, 277, 409};
constexpr size_t kV41DispTable = 540;
constexpr size_t kV41DispEntries = 32;
constexpr size_t kV41DispEntrySize = 16;
constexpr size_t kV41VgaCodes = 16;
constexpr size_t kV41HdmiCodes = 280;
constexpr size_t kV41DviCodes = 412;
constexpr size_t kCodeCount = 32;

// The card capability: at most as many entries as the record has room for, at most as many outputs
// per entry as it has divide-mode rows for.
constexpr size_t kCardEntries = 8;
constexpr size_t kCardEntrySize = 660;
// Whole entries that fit behind the 8-byte head; the assertion below pins the result at 6.
constexpr size_t kCardMaxEntries = (CDecoder::ABILITY_CARD_SIZE - kCardEntries) / kCardEntrySize;
constexpr size_t kCardModes = 528;
// The divide-mode rows fill the entry from byte 528 to 660, 12 bytes for each output: 132 / 12 =
// 11.
constexpr size_t kCardMaxOutputs = (kCardEntrySize - kCardModes) / 12;
static_assert(kCardMaxEntries == 6 && kCardMaxOutputs == 11);
// The offsets used by hand are tied to the library's structures, so a header with another layout
// stops the build instead of shifting every value read.
static_assert(sizeof(QDR_DECODER_ABILITY_V41) == CDecoder::ABILITY_V41_SIZE &&
              offsetof(QDR_DECODER_ABILITY_V41, vgaCount) == kV41Count[1] &&
              offsetof(QDR_DECODER_ABILITY_V41, bncFirst) == kV41First[0] &&
              offsetof(QDR_DECODER_ABILITY_V41, hdmiResolutions) == kV41HdmiCodes &&
              offsetof(QDR_DECODER_ABILITY_V41, dviCount) == kV41Count[3] &&
              offsetof(QDR_DECODER_ABILITY_V41, displays) == kV41DispTable &&
              offsetof(QDR_DECODER_ABILITY_V41, bigScreens) == 1052);
static_assert(sizeof(QDR_CARD_DECODER_ABILITY) == CDecoder::ABILITY_CARD_SIZE &&
              offsetof(QDR_CARD_DECODER_ABILITY, entries) == kCardEntries &&
              sizeof(QDR_CARD_DECODER_ENTRY) == kCardEntrySize &&
              offsetof(QDR_CARD_DECODER_ENTRY, interfaces) == 520 &&
              offsetof(QDR_CARD_DECODER_ENTRY, divideModes) == kCardModes);

const uint8_t* CardEntry(const uint8_t* pAbility, size_t i)
{
    return pAbility + kCardEntries + kCardEntrySize * i;
}

// The reported count is a byte and could be up to 255; without the limit of 6, CardEntry would
// point past the buffer.
size_t CardEntryCount(const uint8_t* pAbility)
{
    return std::min<size_t>(Byte(pAbility, 4), kCardMaxEntries);
}

// Limited to 11 because the output's position selects a divide-mode row, and a twelfth row would
// lie beyond the entry.
int32_t CardOutputsOf(const uint8_t* pEntry)
{
    return std::min<int32_t>(Byte(pEntry, 2), static_cast<int32_t>(kCardMaxOutputs));
}

// Reads up to 12 mode bytes and stops at the first 0, so 1, 4, 9, 0 gives three modes. An empty
// row gives the single mode 1, so the result has at least one entry.
std::vector<int32_t> DivideModes(const uint8_t* pModes)
{
    std::vector<int32_t> vecModes;
    for (int i = 0; i < 12 && pModes[i] != 0; ++i)
        vecModes.push_back(pModes[i]);
    if (vecModes.empty())
        vecModes.push_back(1);
    return vecModes;
}

// Output numbers of the card's BNC (kinds 0 and 1) and HD (kind 2) groups, in entry order.
void CardOutputNumbers(const uint8_t* pAbility, std::vector<int32_t>& vecBnc, std::vector<int32_t>& vecHd)
{
    const int32_t iBase = Byte(pAbility, 5);
    for (size_t i = 0; i < CardEntryCount(pAbility); ++i)
    {
        const uint8_t* pEntry = CardEntry(pAbility, i);
        std::vector<int32_t>& vecList = Byte(pEntry, 0) == 2 ? vecHd : vecBnc;
        // With base 1, an entry offset of 4 and three outputs, the numbers are 5, 6 and 7.
        for (int32_t j = 0; j < CardOutputsOf(pEntry); ++j)
            vecList.push_back(iBase + Byte(pEntry, 4) + j);
    }
}

// The entry of that kind and the position in it that drive the output (numbers compared as bytes).
bool FindCardOutput(const uint8_t* pAbility, int32_t iKind, int32_t iOutputNo, const uint8_t*& pEntry,
                    int32_t& iPosition)
{
    const int32_t iBase = Byte(pAbility, 5);
    for (size_t i = 0; i < CardEntryCount(pAbility); ++i)
    {
        const uint8_t* pCandidate = CardEntry(pAbility, i);
        if (Byte(pCandidate, 0) != iKind)
            continue;
        for (int32_t j = 0; j < CardOutputsOf(pCandidate); ++j)
        {
            // Both sides are cut to a byte, so a sum above 255 wraps before the comparison: 250 +
            // 10 + 0 matches output number 4 as well as 260.
            if (static_cast<uint8_t>(iBase + Byte(pCandidate, 4) + j) == static_cast<uint8_t>(iOutputNo))
            {
                pEntry = pCandidate;
                iPosition = j;
                return true;
            }
        }
    }
    return false;
}

// Cuts the counts, in the order given, so that together they stay within the output set's room.
void ClampOutputCounts(std::initializer_list<int32_t*> counts)
{
    // The counts named first take the room first. If the room were 32, counts of 20, 20 and 4
    // would become 20, 12 and 0. A negative count becomes 0.
    int32_t iRoom = CDecoder::MAX_OUTPUTS;
    for (int32_t* pCount : counts)
    {
        *pCount = std::clamp(*pCount, 0, iRoom);
        iRoom -= *pCount;
    }
}

// Builds a row in memory without storing it. The name is the type's text and the ordinal in at
// least two digits: type BNC with ordinal 2 gives "BNC02". iType is used as an index and must be
// from TYPE_BNC to TYPE_HD.
tagDecoderOutputData NewOutputRow(int32_t iDecoderLSH, int32_t iType, int32_t iOrdinal, int32_t iOutputNo)
{
    tagDecoderOutputData rec;
    char szName[16] = {};
    std::snprintf(szName, sizeof(szName), "%s%02d", kOutputNameTexts[iType], iOrdinal);
    Vexmira::CopyFixedText(rec.Name, szName);
    rec.DecoderLSH = iDecoderLSH;
    rec.OutputNo = iOutputNo;
    rec.OutputType = iType;
    return rec;
}

// A template so that a const record gives a const reference and a writable one can be assigned
// through. Every type other than BNC, VGA and HDMI lands on the DVI field, so callers must check
// the range first.
template <typename Record> auto& CountField(Record& rec, int32_t iType)
{
    switch (iType)
    {
    case CDecOutput::TYPE_BNC:
        return rec.BNCOutputNum;
    case CDecOutput::TYPE_VGA:
        return rec.VGAOutputNum;
    case CDecOutput::TYPE_HDMI:
        return rec.HDMIOutputNum;
    default:
        return rec.DVIOutputNum;
    }
}

int32_t& StartField(tagDecoderData& rec, int32_t iType)
{
    switch (iType)
    {
    case CDecOutput::TYPE_BNC:
        return rec.BNCStartNo;
    case CDecOutput::TYPE_VGA:
        return rec.VGAStartNo;
    case CDecOutput::TYPE_HDMI:
        return rec.HDMIStartNo;
    default:
        return rec.DVIStartNo;
    }
}

// Searches in list order and returns the first match. A handle that cannot be pinned is passed
// over, and out keeps its old value when nothing matches.
template <typename Match>
bool FindOutput(const std::vector<CHandle<CDecOutput>>& vecOutputs, Match&& match, CHandle<CDecOutput>& out)
{
    for (const CHandle<CDecOutput>& hOutput : vecOutputs)
    {
        const auto pOutput = hOutput.TryPin();
        if (pOutput && match(*pOutput->GetOutputData()))
        {
            out = hOutput;
            return true;
        }
    }
    return false;
}

} // namespace

// The published copy starts equal to the record, so CopyDecoderData has valid data before the
// first Publish.
CDecoder::CDecoder(const tagDecoderData& rec) : m_struData(rec), m_struPublished(rec)
{
    LoadOutputs();
    m_pBigScreenMgr = std::make_unique<CBigScreenMgr_Decoder>();
    m_pBigScreenMgr->Init(m_struData.LSH);
}

CDecoder::~CDecoder()
{
    try
    {
        // Logging out comes first because it closes the device session and tells observers while
        // the outputs still exist.
        Logout();
        ClearChannelsAndOutputs();
    }
    catch (...)
    {
        LogCaught("CDecoder::~CDecoder");
    }
    m_pBigScreenMgr.reset();
    // Both copies of the record hold the password, so both are wiped.
    Vexmira::CSecretStore::Wipe(m_struData.UserPwd);
    Vexmira::CSecretStore::Wipe(m_struPublished.UserPwd);
}

const tagDecoderData* CDecoder::GetDecoderData() const
{
    KOLT_Guard guard(m_mutex);
    return &m_struData;
}

// Takes only the small lock of the published copy, so a reader does not wait while m_mutex is held
// for a login or a database write. Changes not yet published are not in the result.
tagDecoderData CDecoder::CopyDecoderData() const
{
    std::lock_guard lock(m_mtxPublished);
    return m_struPublished;
}

// Copies the live record, which this lock does not protect: the caller must hold m_mutex.
void CDecoder::Publish()
{
    std::lock_guard lock(m_mtxPublished);
    m_struPublished = m_struData;
}

void CDecoder::PublishAndNotify(DecoderEvent event)
{
    // Published before the event goes out, so an observer that copies the record in reply gets the
    // new state.
    Publish();
    Notify(event);
}

bool CDecoder::IsLoggedIn() const
{
    return m_iUserID >= 0;
}

int32_t CDecoder::GetUserID() const
{
    return m_iUserID;
}

bool CDecoder::IsArmed() const
{
    return m_iAlarmHandle >= 0;
}

CBigScreenMgr_Base* CDecoder::GetBigScreenMgr() const
{
    KOLT_Guard guard(m_mutex);
    return m_pBigScreenMgr.get();
}

// Sorts the device type into the kinds that the Support... methods and their neighbours test. Some
// types need the BNC count as well: type 27 with 4 BNC outputs is kind 3, with 8 it is kind 4, and
// with any count other than 1, 4 or 8 it is kind 0. A change of BNCOutputNum can therefore change
// the kind.
int32_t CDecoder::GetDecoderKind() const
{
    KOLT_Guard guard(m_mutex);
    const int32_t iBnc = m_struData.BNCOutputNum;
    switch (m_struData.SubSysType)
    {
    case 27:
        return iBnc == 1 ? 2 : iBnc == 4 ? 3 : iBnc == 8 ? 4 : 0;
    case 28:
    case 701:
    case 706:
        return 5;
    case 201:
        return 6;
    case 29:
        return iBnc == 1 ? 1 : 0;
    case 102:
    case 131:
    case 132:
    case 133:
        return 8;
    default:
        return 0;
    }
}

int32_t CDecoder::GetDecodeResolutionIndex() const
{
    KOLT_Guard guard(m_mutex);
    switch (m_struData.DecodingResolution)
    {
    case 4:
        return 1;
    case 5:
        return 2;
    case 8:
        return 3;
    default:
        return 0;
    }
}

void CDecoder::SaveRow()
{
    CDecoderDataProcess::Update(m_struData);
}

void CDecoder::ResetStartNumbers()
{
    m_struData.VGAStartNo = 1;
    m_struData.BNCStartNo = 9;
    m_struData.HDMIStartNo = 25;
    m_struData.DVIStartNo = 29;
}

// Works in three steps: copy the record under the lock, talk to the device without it, then take
// the lock again and accept the session only if nothing else happened meanwhile. Returns true at
// once if a session exists. After that, the order matters: user ID and device type must be in
// place before the ability is read, and the lists must be rebuilt before the outputs go online.
bool CDecoder::Login()
{
    // The device is asked outside the lock: a decoder that does not answer must not hold every read of it.
    tagDecoderData rec;
    uint32_t uLogouts = 0;
    {
        KOLT_Guard guard(m_mutex);
        if (m_iUserID >= 0)
            return true;
        rec = m_struData;
        // Remembered so that a logout during the device call can be noticed afterwards, even
        // though m_iUserID is negative both before and after it.
        uLogouts = m_uLogouts;
    }
    QDR_DEVICEINFO_V30 info;
    char szAddress[65];
    LoginAttempt attempt = LoginAttempt::Tried;
    const int32_t iUserID = LoginWithRecord(rec, info, szAddress, attempt);
    CEditGuard guard(*this);
    if (m_iUserID >= 0 || m_uLogouts != uLogouts)
    {
        // Another login came first, or a logout meanwhile wins: this session is not kept.
        if (iUserID >= 0)
            QDR_Logout_V30(iUserID);
        return m_iUserID >= 0;
    }
    m_iUserID = iUserID;
    // An address that could not be found leaves m_bLoginPending as it was; the outcomes below
    // clear it.
    if (attempt == LoginAttempt::NoAddress)
    {
        SetErrorCode(Vexmira::ERR_MODULE_RESOURCE, Vexmira::ERR_SOURCE_SELF, ERR_DNS);
        return false;
    }
    m_bLoginPending = false;
    if (attempt == LoginAttempt::UnknownType)
    {
        // A record of a newer program, or a damaged row: this decoder fails, the patrol goes on.
        SetErrorCode(Vexmira::ERR_MODULE_RESOURCE, Vexmira::ERR_SOURCE_SELF, ERR_LOGIN_TYPE);
        qCWarning(lcWallux, "[qe][CDecoder]Unknown login type of decoder, decoder name: '%s', login type: %d",
                  m_struData.Name, m_struData.LoginType);
        return false;
    }
    if (m_iUserID < 0)
    {
        PublishAndNotify(DecoderEvent::LoginFailed);
        const uint32_t uCode = QDR_GetLastError();
        qCWarning(
            lcWallux,
            "[qe][CDecoder]Login decoder failed, decoder name: '%s', error code: %d, error message: '%s'",
            m_struData.Name, static_cast<int>(uCode), QDR_GetErrorMsg(nullptr));
        SetErrorCode(Vexmira::ERR_MODULE_RESOURCE, Vexmira::ERR_SOURCE_SDK, uCode);
        return false;
    }
    // The address found through the server replaces the one in the live record; the other login
    // types keep what the user entered.
    if (m_struData.LoginType == LOGIN_BY_IP_SERVER)
        Vexmira::CopyFixedText(m_struData.Address, szAddress);

    const uint16_t usType = ReportedDeviceType(info);
    // A device that answers but is not a decoder gets its session closed at once, and the decoder
    // counts as logged out.
    if (!Vexmira::CSingleton<CDeviceTypeSet>::GetInstance()->IsDecoderType(usType))
    {
        QDR_Logout_V30(m_iUserID);
        m_iUserID = -1;
        return false;
    }
    // Set before the ability is read, because RefreshAbility picks the query by this type.
    m_struData.SubSysType = usType;
    const int32_t iCount = info.analogChannels;
    const int32_t iFirst = info.startChannel;
    // Only the outputs are limited; the channels below are built from the full iCount.
    const int32_t iOutputs = std::min(iCount, MAX_OUTPUTS);
    const std::string strSerial = ReportedSerial(info);
    // Another serial number means another device behind the same record, so its channels and
    // outputs are rebuilt even if the counts agree.
    const bool bSameSerial = Vexmira::FixedText(m_struData.Identifier) == strSerial;
    if (!bSameSerial)
        Vexmira::CopyFixedText(m_struData.Identifier, strSerial);
    if (HasNoAbility(usType))
    {
        ResetStartNumbers();
        if (!bSameSerial || static_cast<int32_t>(m_vecChannels.size()) != iCount ||
            GetFirstChannelNo() != iFirst)
        {
            ClearChannels();
            BuildChannels(iCount, iFirst);
        }
        if (!bSameSerial || m_struData.BNCOutputNum != iOutputs)
        {
            DeleteAllOutputs();
            // Set before CreateDefaultOutputs, which makes as many rows as the record's counts
            // say.
            m_struData.BNCOutputNum = iOutputs;
            CreateDefaultOutputs();
            SaveRow();
        }
    }
    else
    {
        // The result is not checked: if the query fails, the login still stands with the outputs
        // already loaded.
        RefreshAbility(!bSameSerial);
    }
    // Outputs loaded from the database start offline and send their event here; those just created
    // are online already and send none.
    SetOutputsOnline();
    PublishAndNotify(DecoderEvent::Login);
    qCInfo(lcWallux, "[qe][CDecoder]Login decoder successful, decoder name: '%s'", m_struData.Name);
    return true;
}

// Observers hear LogoutBegin before anything is taken down, while channels and session still
// exist, and Logout after the lock is released. Both events go out even if there was no session.
void CDecoder::Logout()
{
    Notify(DecoderEvent::LogoutBegin);
    KOLT_Guard guard(m_mutex);
    // Counted even without a session, so that a login still waiting for the device sees the change
    // and gives up its session.
    ++m_uLogouts;
    if (m_iUserID >= 0)
    {
        ClearChannels();
        SetOutputsOffline();
        QDR_Logout_V30(m_iUserID);
        m_iUserID = -1;
    }
    // The channel belongs to the login that opened it: closed with it, the next patrol arms the decoder
    // again.
    if (m_iAlarmHandle >= 0)
    {
        QDR_CloseAlarmChan_V30(m_iAlarmHandle);
        m_iAlarmHandle = -1;
    }
    guard.Release();
    Notify(DecoderEvent::Logout);
}

// Opens or closes the alarm channel. bSave decides only whether the wish is also stored in the
// row; the channel is handled either way.
void CDecoder::SetGuard(bool bOn, bool bSave)
{
    CEditGuard guard(*this);
    if (bOn)
    {
        if (bSave && m_struData.GuardState == 0)
        {
            m_struData.GuardState = 1;
            SaveRow();
        }
        // An open channel is kept, so repeated calls do not open a second one. If setup returns a
        // negative handle, the decoder stays unarmed and the next call tries again.
        if (m_iAlarmHandle < 0)
            m_iAlarmHandle = QDR_SetupAlarmChan_V30(m_iUserID);
        return;
    }
    if (bSave && m_struData.GuardState == 1)
    {
        m_struData.GuardState = 0;
        SaveRow();
    }
    if (m_iAlarmHandle >= 0)
    {
        QDR_CloseAlarmChan_V30(m_iAlarmHandle);
        m_iAlarmHandle = -1;
    }
}

void CDecoder::RefreshBigScreens()
{
    // Not under the decoder's lock: the big-screen manager finds its decoder through the manager.
    CBigScreenMgr_Base* pMgr = GetBigScreenMgr();
    if (pMgr->RefreshFromDevice())
        pMgr->MatchSavedScreens();
}

bool CDecoder::ModifyByAddress(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                               const std::string& strUser, const std::string& strPassword, bool bSave)
{
    KOLT_Guard guard(m_mutex);
    return ModifyInfo(strName, strAddress, usPort, strUser, strPassword, LOGIN_BY_ADDRESS, bSave);
}

bool CDecoder::ModifyByHostName(const std::string& strName, const std::string& strHost, uint16_t usPort,
                                const std::string& strUser, const std::string& strPassword)
{
    KOLT_Guard guard(m_mutex);
    return ModifyInfo(strName, strHost, usPort, strUser, strPassword, LOGIN_BY_HOST_NAME, true);
}

// Changes name, address and account together, or nothing: an empty text or a clash with another
// decoder is refused before the record is touched. Two decoders clash if they share a name, or
// share both address and port; the same address with ports 8000 and 8001 is accepted.
bool CDecoder::ModifyInfo(const std::string& strName, const std::string& strAddress, uint16_t usPort,
                          const std::string& strUser, const std::string& strPassword, int32_t iLoginType,
                          bool bSave)
{
    CEditGuard guard(*this);
    if (strName.empty() || strAddress.empty() || strUser.empty() || strPassword.empty())
        return false;
    const bool bTaken = Vexmira::CSingleton<CDecoderMgr>::GetInstance()->ExistsOther(
        [&](const tagDecoderData& other)
        {
            return SameText64(other.Name, strName) ||
                   (SameText64(other.Address, strAddress) && other.Port == usPort);
        },
        m_struData.LSH);
    // The decoder's own LSH is passed to ExistsOther, so saving it again under its present name is
    // not meant to count as a clash.
    if (bTaken)
        return false;
    const CRecordRestorer restorer(m_struData);
    Vexmira::CopyFixedText(m_struData.Name, strName);
    Vexmira::CopyFixedText(m_struData.Address, strAddress);
    Vexmira::CopyFixedText(m_struData.UserName, strUser);
    Vexmira::CopyFixedText(m_struData.UserPwd, strPassword);
    m_struData.Port = usPort;
    m_struData.LoginType = iLoginType;
    // The identity belongs to logins through an IP server, which both callers of this method
    // switch away from.
    std::memset(m_struData.IDForLoginIPServer, 0, sizeof(m_struData.IDForLoginIPServer));
    // Without bSave the change is published but the row keeps the old values, so it lasts only as
    // long as this object.
    if (bSave)
        SaveRow();
    // Reached only if the write did not throw; otherwise the restorer puts the old record back and
    // no event is sent.
    restorer.Keep();
    PublishAndNotify(DecoderEvent::Changed);
    return true;
}

bool CDecoder::ModifyByIPServer(const std::string& strName, uint16_t usServerPort, const std::string& strUser,
                                const std::string& strPassword, const std::string& strServer,
                                const std::string& strSerial, const std::string& strIdentity)
{
    CEditGuard guard(*this);
    if (strName.empty() || strUser.empty() || strPassword.empty() || strServer.empty())
        return false;
    const std::string strKeptSerial = Vexmira::KeptText<sizeof(m_struData.Identifier)>(strSerial);
    // Decoders that have not logged in yet all have an empty serial number; that is no clash.
    const bool bTaken = Vexmira::CSingleton<CDecoderMgr>::GetInstance()->ExistsOther(
        [&](const tagDecoderData& other)
        {
            return SameText64(other.Name, strName) ||
                   (!strKeptSerial.empty() && Vexmira::FixedText(other.Identifier) == strKeptSerial);
        },
        m_struData.LSH);
    if (bTaken)
        return false;
    // A new serial number means another device, so the old one's channels, outputs and output rows
    // go, and the counts are set to 0 to match. An empty serial changes nothing here.
    if (!strKeptSerial.empty() && strKeptSerial != Vexmira::FixedText(m_struData.Identifier))
    {
        ClearChannelsAndOutputs();
        DeleteAllOutputs();
        for (int32_t iType : kCreateOrder)
            CountField(m_struData, iType) = 0;
    }
    // Made after the counts are cleared, so a failed write puts back the old account data but
    // leaves the counts at 0, in step with the emptied output list.
    const CRecordRestorer restorer(m_struData);
    Vexmira::CopyFixedText(m_struData.Name, strName);
    m_struData.ServerPort = usServerPort;
    Vexmira::CopyFixedText(m_struData.UserName, strUser);
    Vexmira::CopyFixedText(m_struData.UserPwd, strPassword);
    Vexmira::CopyFixedText(m_struData.IDForLoginIPServer, strIdentity);
    Vexmira::CopyFixedText(m_struData.IPServerAddr, strServer);
    m_struData.LoginType = LOGIN_BY_IP_SERVER;
    SaveRow();
    restorer.Keep();
    PublishAndNotify(DecoderEvent::Changed);
    return true;
}

// Also returns true when the value is unchanged, in which case nothing is written.
bool CDecoder::SetDecodingResolution(int32_t iResolution)
{
    CEditGuard guard(*this);
    if (iResolution != m_struData.DecodingResolution)
    {
        const CRecordRestorer restorer(m_struData);
        m_struData.DecodingResolution = iResolution;
        SaveRow();
        restorer.Keep();
    }
    return true;
}

// Appends without clearing, so callers empty the list first. Numbers run on from iFirst: a count
// of 4 from 33 gives 33 to 36.
void CDecoder::BuildChannels(int32_t iCount, int32_t iFirst)
{
    KOLT_Guard guard(m_mutex);
    for (int32_t i = 0; i < iCount; ++i)
        m_vecChannels.push_back(m_channelOwner.Create(iFirst + i, true));
}

void CDecoder::ClearChannels()
{
    KOLT_Guard guard(m_mutex);
    std::vector<CHandle<CDecChannel>> vecOld;
    // The list is emptied before the channels are destroyed, so code that is reached from their
    // destruction does not find them in it.
    vecOld.swap(m_vecChannels);
    m_channelOwner.DestroyAll(vecOld);
}

// Gives 0 for an empty list; callers compare it with the reported first number to see whether the
// channels must be rebuilt.
int32_t CDecoder::GetFirstChannelNo() const
{
    KOLT_Guard guard(m_mutex);
    if (m_vecChannels.empty())
        return 0;
    const auto pChannel = m_vecChannels.front().TryPin();
    return pChannel ? pChannel->GetChannelNo() : 0;
}

void CDecoder::GetChannels(std::vector<CHandle<CDecChannel>>& out) const
{
    KOLT_Guard guard(m_mutex);
    out = m_vecChannels;
}

void CDecoder::AppendOutput(tagDecoderOutputData& rec, bool bOnline, bool bFixedStarts)
{
    // Inserted first because the output copies rec when it is built: anything Insert fills in is
    // then in the copy, and an insert that throws leaves no output without a row.
    CDecoderOutputDataProcess::Insert(rec);
    if (bFixedStarts)
        m_vecOutputs.push_back(m_outputOwner.Create(rec, bOnline, 1, 9, 25, 29));
    else
        m_vecOutputs.push_back(m_outputOwner.Create(rec, bOnline, m_struData.VGAStartNo,
                                                    m_struData.BNCStartNo, m_struData.HDMIStartNo,
                                                    m_struData.DVIStartNo));
}

// Builds the outputs from the stored rows, all offline until a login. If their number differs from
// the record's counts, that is only logged and the rows win.
void CDecoder::LoadOutputs()
{
    std::vector<tagDecoderOutputData> vecRows;
    CDecoderOutputDataProcess::SelectByDecoderLSH(vecRows, m_struData.LSH);
    const int32_t iCounted = m_struData.BNCOutputNum + m_struData.VGAOutputNum + m_struData.HDMIOutputNum +
                             m_struData.DVIOutputNum;
    if (iCounted != static_cast<int32_t>(vecRows.size()))
        qDebug(
            "Datebase exception, decoder's infomation is not the same with the infomation that storaged in "
            "database.");
    for (const tagDecoderOutputData& rec : vecRows)
        m_vecOutputs.push_back(m_outputOwner.Create(rec, false, m_struData.VGAStartNo, m_struData.BNCStartNo,
                                                    m_struData.HDMIStartNo, m_struData.DVIStartNo));
}

void CDecoder::LimitOutputCounts(tagDecoderData& rec)
{
    // VGA takes its room first and DVI last, in the same order as kCreateOrder, so DVI is the
    // first to be cut.
    ClampOutputCounts({&rec.VGAOutputNum, &rec.BNCOutputNum, &rec.HDMIOutputNum, &rec.DVIOutputNum});
}

void CDecoder::TerminateTexts(tagDecoderData& rec)
{
    Vexmira::TerminateFixedText(rec.Name);
    Vexmira::TerminateFixedText(rec.Address);
    Vexmira::TerminateFixedText(rec.UserName);
    Vexmira::TerminateFixedText(rec.UserPwd);
    Vexmira::TerminateFixedText(rec.Identifier);
    Vexmira::TerminateFixedText(rec.IDForLoginIPServer);
    Vexmira::TerminateFixedText(rec.IPServerAddr);
}

// Rows for a device numbered with the fixed first numbers, worked out on a limited copy so that
// rec keeps its counts. Ordinals start at 1 for each kind: two VGA and two BNC outputs give VGA01
// as 1, VGA02 as 2, BNC01 as 9 and BNC02 as 10.
std::vector<tagDecoderOutputData> CDecoder::DefaultOutputRows(const tagDecoderData& rec)
{
    tagDecoderData counted = rec;
    LimitOutputCounts(counted);
    std::vector<tagDecoderOutputData> vecRows;
    for (int32_t iType : kCreateOrder)
    {
        for (int32_t i = 0; i < CountField(counted, iType); ++i)
            vecRows.push_back(NewOutputRow(rec.LSH, iType, i + 1, kFixedFirst[iType] + i));
    }
    return vecRows;
}

void CDecoder::CreateDefaultOutputs()
{
    KOLT_Guard guard(m_mutex);
    for (tagDecoderOutputData& rec : DefaultOutputRows(m_struData))
        AppendOutput(rec, true, true);
}

// Numbers each kind from the first number the device reports: HDMI first 25 with a count of 2
// gives HDMI01 as 25 and HDMI02 as 26. The counts and start numbers in the record must be set
// before the call, as both are read from there.
void CDecoder::CreateOutputsFromAbility(const uint8_t* pAbility, bool bOnline)
{
    KOLT_Guard guard(m_mutex);
    for (int32_t iType : kCreateOrder)
    {
        for (int32_t i = 0; i < CountField(m_struData, iType); ++i)
        {
            tagDecoderOutputData rec =
                NewOutputRow(m_struData.LSH, iType, i + 1, Byte(pAbility, kV41First[iType]) + i);
            AppendOutput(rec, bOnline, false);
        }
    }
}

void CDecoder::CreateOutputsFromCardAbility(const uint8_t* pAbility, bool bOnline)
{
    KOLT_Guard guard(m_mutex);
    std::vector<int32_t> vecBnc;
    std::vector<int32_t> vecHd;
    CardOutputNumbers(pAbility, vecBnc, vecHd);
    // The count in the record may have been cut to the room available, and the list may be shorter
    // still; the smaller one keeps the index within the list.
    const int32_t iBnc = std::min(m_struData.BNCOutputNum, static_cast<int32_t>(vecBnc.size()));
    for (int32_t l = 0; l < iBnc; ++l)
    {
        tagDecoderOutputData rec = NewOutputRow(m_struData.LSH, CDecOutput::TYPE_BNC, l + 1, vecBnc[l]);
        AppendOutput(rec, bOnline, false);
    }
    // A card's HD outputs are counted in the VGA field although their rows carry TYPE_HD;
    // RefreshAbility fills the field the same way.
    const int32_t iHd = std::min(m_struData.VGAOutputNum, static_cast<int32_t>(vecHd.size()));
    for (int32_t m = 0; m < iHd; ++m)
    {
        tagDecoderOutputData rec = NewOutputRow(m_struData.LSH, CDecOutput::TYPE_HD, m + 1, vecHd[m]);
        AppendOutput(rec, bOnline, false);
    }
}

// Drops only the objects; their database rows stay and can be loaded again. DeleteAllOutputs
// removes both.
void CDecoder::ClearOutputs()
{
    KOLT_Guard guard(m_mutex);
    std::vector<CHandle<CDecOutput>> vecOld;
    vecOld.swap(m_vecOutputs);
    m_outputOwner.DestroyAll(vecOld);
}

void CDecoder::ClearChannelsAndOutputs()
{
    ClearChannels();
    ClearOutputs();
}

void CDecoder::DeleteAllOutputs()
{
    KOLT_Guard guard(m_mutex);
    ClearOutputs();
    CDecoderOutputDataProcess::DeleteByDecoderLSH(m_struData.LSH);
}

// Asks the device what it can do and brings record, channels and outputs in line. Returns false,
// with nothing changed, when there is no session, when the type has no ability to query, or when
// the query fails. bForce rebuilds the lists even if the numbers agree, which Login uses for a
// changed serial number.
bool CDecoder::RefreshAbility(bool bForce)
{
    CEditGuard guard(*this);
    if (m_iUserID < 0 || HasNoAbility(m_struData.SubSysType))
        return false;
    const bool bCard = m_struData.SubSysType == kTypeCard;
    // Both buffers start as zeros, and only the one that suits the device type is filled.
    std::vector<uint8_t> vecV41(ABILITY_V41_SIZE, 0);
    std::vector<uint8_t> vecCard(ABILITY_CARD_SIZE, 0);
    // Copied before the lock is given back, because a logout may change m_iUserID while the query
    // runs.
    const int32_t iUserID = m_iUserID;
    // The query may be slow: only this call's hold of the lock is given back, a login keeps its own.
    m_mutex.Unlock();
    const bool bAnswered =
        bCard
            ? QDR_GetDeviceAbility(iUserID, ABILITY_CARD, nullptr, 0, vecCard.data(), ABILITY_CARD_SIZE) != 0
            : QDR_GetDeviceAbility(iUserID, ABILITY_V41, nullptr, 0, vecV41.data(), ABILITY_V41_SIZE) != 0;
    m_mutex.Lock();
    if (!bAnswered)
        return false;

    std::array<int32_t, 4> counts{}; // by type code
    std::array<int32_t, 4> starts{9, 1, 25, 29};
    int32_t iChannels = 0;
    int32_t iFirstChannel = 0;
    if (bCard)
    {
        const uint8_t* pAbility = vecCard.data();
        for (size_t i = 0; i < CardEntryCount(pAbility); ++i)
        {
            const uint8_t* pEntry = CardEntry(pAbility, i);
            // Entry kind 2 is the HD group and goes to the VGA count, all other kinds to BNC. Two
            // entries of kinds 0 and 1 with 4 outputs each give a BNC count of 8.
            counts[Byte(pEntry, 0) == 2 ? CDecOutput::TYPE_VGA : CDecOutput::TYPE_BNC] +=
                CardOutputsOf(pEntry);
            iChannels += Byte(pEntry, 1);
        }
        iFirstChannel = Byte(pAbility, 5);
        // BNC is named first and so keeps its outputs when the HD group no longer fits.
        ClampOutputCounts({&counts[CDecOutput::TYPE_BNC], &counts[CDecOutput::TYPE_VGA]});
    }
    else
    {
        const uint8_t* pAbility = vecV41.data();
        for (int32_t iType : kCreateOrder)
        {
            counts[iType] = Byte(pAbility, kV41Count[iType]);
            // A kind the device does not have keeps its usual first number.
            if (counts[iType] > 0)
                starts[iType] = Byte(pAbility, kV41First[iType]);
        }
        iChannels = Byte(pAbility, 5);
        iFirstChannel = Byte(pAbility, 6);
        ClampOutputCounts({&counts[CDecOutput::TYPE_VGA], &counts[CDecOutput::TYPE_BNC],
                           &counts[CDecOutput::TYPE_HDMI], &counts[CDecOutput::TYPE_DVI]});
    }
    // Must come before any output is created, since AppendOutput hands these numbers to each new
    // output for good.
    for (int32_t iType : kCreateOrder)
        StartField(m_struData, iType) = starts[iType];
    // For a card this buffer was not filled, so both fields become 0.
    m_struData.BigScreenNum = Byte(vecV41.data(), 1052);
    m_struData.AbilityExt = Byte(vecV41.data(), 1053);

    if (bForce || static_cast<int32_t>(m_vecChannels.size()) != iChannels ||
        GetFirstChannelNo() != iFirstChannel)
    {
        ClearChannels();
        BuildChannels(iChannels, iFirstChannel);
    }
    bool bChanged = false;
    // Outputs are deleted and created anew only when forced or when a count differs; otherwise
    // they keep their rows, with the names and settings in them.
    if (bForce || std::any_of(std::begin(kCreateOrder), std::end(kCreateOrder),
                              [&](int32_t iType) { return CountField(m_struData, iType) != counts[iType]; }))
    {
        DeleteAllOutputs();
        for (int32_t iType : kCreateOrder)
            CountField(m_struData, iType) = counts[iType];
        // Read again because the session may have ended while the lock was given back for the
        // query.
        const bool bOnline = m_iUserID >= 0;
        if (bCard)
            CreateOutputsFromCardAbility(vecCard.data(), bOnline);
        else
            CreateOutputsFromAbility(vecV41.data(), bOnline);
        SaveRow();
        bChanged = true;
    }
    // Modes and resolutions are kept in the output objects and not in their rows, so they are
    // applied at every refresh, also when no output was rebuilt.
    if (bCard)
    {
        ApplyCardOutputModes(vecCard.data());
    }
    else
    {
        ApplyDivideModes(vecV41.data());
        ApplyResolutions(vecV41.data());
    }
    if (bChanged)
        PublishAndNotify(DecoderEvent::Changed);
    return true;
}

// Finds the table entry for each output by type and ordinal and takes its modes. An output without
// an entry keeps the modes it had.
void CDecoder::ApplyDivideModes(const uint8_t* pAbility)
{
    KOLT_Guard guard(m_mutex);
    const size_t uEntries = std::min<size_t>(Byte(pAbility, 5), kV41DispEntries);
    for (const CHandle<CDecOutput>& hOutput : m_vecOutputs)
    {
        const auto pOutput = hOutput.TryPin();
        if (!pOutput)
            continue;
        const tagDecoderOutputData& rec = *pOutput->GetOutputData();
        // The type is used as an index into kV41First, which ends at DVI; TYPE_HD would read past
        // it.
        if (rec.OutputType < CDecOutput::TYPE_BNC || rec.OutputType > CDecOutput::TYPE_DVI)
            continue;
        // The table counts from 1 within a kind: HDMI output 26 with first number 25 has ordinal
        // 2.
        const int32_t iOrdinal = rec.OutputNo - Byte(pAbility, kV41First[rec.OutputType]) + 1;
        for (size_t k = 0; k < uEntries; ++k)
        {
            const uint8_t* pEntry = pAbility + kV41DispTable + kV41DispEntrySize * k;
            if (pEntry[0] == static_cast<uint8_t>(rec.OutputType) &&
                pEntry[1] == static_cast<uint8_t>(iOrdinal))
            {
                // The modes fill the last 12 bytes of the 16-byte entry, exactly as many as
                // DivideModes may read.
                pOutput->SetDivideModes(DivideModes(pEntry + 4));
                break;
            }
        }
    }
}

void CDecoder::ApplyResolutions(const uint8_t* pAbility)
{
    KOLT_Guard guard(m_mutex);
    const auto append =
        [pAbility](std::vector<tagOutputResolution>& vecList, size_t offset, size_t i, int32_t iInterface)
    {
        // An empty place in the table is 0 and is skipped, not taken as the end of the list.
        const int32_t iCode = Int32At(pAbility, offset + 4 * i);
        if (iCode != 0)
            vecList.push_back({1, iInterface, iCode});
    };
    for (const CHandle<CDecOutput>& hOutput : m_vecOutputs)
    {
        const auto pOutput = hOutput.TryPin();
        if (!pOutput)
            continue;
        std::vector<tagOutputResolution> vecList;
        for (size_t i = 0; i < kCodeCount; ++i)
        {
            // HDMI and DVI outputs offer the codes of both tables, in turn and with their own kind
            // first: an HDMI output gets HDMI code 0, DVI code 0, HDMI code 1 and so on. Other
            // types, BNC among them, end up with an empty list.
            switch (pOutput->GetOutputData()->OutputType)
            {
            case CDecOutput::TYPE_VGA:
                append(vecList, kV41VgaCodes, i, CDecOutput::TYPE_VGA);
                break;
            case CDecOutput::TYPE_HDMI:
                append(vecList, kV41HdmiCodes, i, CDecOutput::TYPE_HDMI);
                append(vecList, kV41DviCodes, i, CDecOutput::TYPE_DVI);
                break;
            case CDecOutput::TYPE_DVI:
                append(vecList, kV41DviCodes, i, CDecOutput::TYPE_DVI);
                append(vecList, kV41HdmiCodes, i, CDecOutput::TYPE_HDMI);
                break;
            default:
                break;
            }
        }
        pOutput->SetResolutions(vecList);
    }
}

// Gives a card's outputs the modes of the entry that drives them. HD outputs also get their
// interfaces and resolutions; BNC outputs have these lists emptied. An output that no entry drives
// is left as it was.
void CDecoder::ApplyCardOutputModes(const uint8_t* pAbility)
{
    KOLT_Guard guard(m_mutex);
    // Code tables of the card entry by interface flag.
    constexpr std::pair<int32_t, size_t> kCodeTables[] = {{2, 264}, {4, 8}, {8, 136}, {16, 392}};
    for (const CHandle<CDecOutput>& hOutput : m_vecOutputs)
    {
        const auto pOutput = hOutput.TryPin();
        if (!pOutput)
            continue;
        const tagDecoderOutputData& rec = *pOutput->GetOutputData();
        const uint8_t* pEntry = nullptr;
        int32_t iPosition = 0;
        if (rec.OutputType == CDecOutput::TYPE_HD)
        {
            if (!FindCardOutput(pAbility, 2, rec.OutputNo, pEntry, iPosition))
                continue;
            std::vector<int32_t> vecKinds;
            std::vector<tagOutputResolution> vecList;
            for (int b = 0; b < 8; ++b)
            {
                // Byte 520 + b switches the interface with flag 1 << b. If byte 523 is set, b is 3
                // and the flag 8, so the HDMI codes are read from offset 136 of the entry.
                if (pEntry[520 + b] == 0)
                    continue;
                const int32_t iFlag = 1 << b;
                vecKinds.push_back(iFlag);
                for (const auto& [iTableFlag, offset] : kCodeTables)
                {
                    if (iTableFlag != iFlag)
                        continue;
                    for (size_t i = 0; i < kCodeCount; ++i)
                    {
                        const int32_t iCode = Int32At(pEntry, offset + 4 * i);
                        if (iCode != 0)
                            vecList.push_back({0, iFlag, iCode});
                    }
                }
            }
            // Each output has its own row of 12 bytes: position 2 reads from 528 + 24 = 552.
            pOutput->SetDivideModes(DivideModes(pEntry + kCardModes + 12 * static_cast<size_t>(iPosition)));
            pOutput->SetResolutions(vecList);
            pOutput->SetDispFormats(vecKinds);
            continue;
        }
        // Kind 1 is tried only if no entry of kind 0 has this number.
        if (!FindCardOutput(pAbility, 0, rec.OutputNo, pEntry, iPosition) &&
            !FindCardOutput(pAbility, 1, rec.OutputNo, pEntry, iPosition))
            continue;
        pOutput->SetDivideModes(DivideModes(pEntry + kCardModes + 12 * static_cast<size_t>(iPosition)));
        pOutput->SetResolutions({});
        pOutput->SetDispFormats({});
    }
}

void CDecoder::SetOutputsOnline()
{
    KOLT_Guard guard(m_mutex);
    for (const CHandle<CDecOutput>& hOutput : m_vecOutputs)
    {
        if (const auto pOutput = hOutput.TryPin())
            pOutput->SetOnline();
    }
}

void CDecoder::SetOutputsOffline()
{
    KOLT_Guard guard(m_mutex);
    for (const CHandle<CDecOutput>& hOutput : m_vecOutputs)
    {
        if (const auto pOutput = hOutput.TryPin())
            pOutput->SetOffline();
    }
}

void CDecoder::GetOutputs(std::vector<CHandle<CDecOutput>>& out) const
{
    KOLT_Guard guard(m_mutex);
    out = m_vecOutputs;
}

// An index outside the list gives an empty handle, so the caller must check the pin before using
// it.
CHandle<CDecOutput> CDecoder::GetOutputAt(int32_t iIndex) const
{
    KOLT_Guard guard(m_mutex);
    if (iIndex < 0 || iIndex >= static_cast<int32_t>(m_vecOutputs.size()))
        return CHandle<CDecOutput>();
    return m_vecOutputs[static_cast<size_t>(iIndex)];
}

bool CDecoder::GetOutputByLsh(int32_t iLSH, CHandle<CDecOutput>& out) const
{
    KOLT_Guard guard(m_mutex);
    return FindOutput(
        m_vecOutputs, [iLSH](const tagDecoderOutputData& rec) { return rec.LSH == iLSH; }, out);
}

bool CDecoder::GetOutputByNo(int32_t iOutputNo, CHandle<CDecOutput>& out) const
{
    KOLT_Guard guard(m_mutex);
    return FindOutput(
        m_vecOutputs, [iOutputNo](const tagDecoderOutputData& rec) { return rec.OutputNo == iOutputNo; },
        out);
}

int32_t CDecoder::GetOutputCount(int32_t iType) const
{
    KOLT_Guard guard(m_mutex);
    // Checked here because CountField would answer any unknown type, TYPE_HD included, with the
    // DVI count.
    if (iType < CDecOutput::TYPE_BNC || iType > CDecOutput::TYPE_DVI)
        return 0;
    return CountField(m_struData, iType);
}

// Changes the live record only; the caller must write the row, as ChangeOutputType does once after
// both counts are set.
void CDecoder::SetOutputCount(int32_t iType, int32_t iCount)
{
    CEditGuard guard(*this);
    if (iType >= CDecOutput::TYPE_BNC && iType <= CDecOutput::TYPE_DVI)
        CountField(m_struData, iType) = iCount;
}

// Turns one output into another kind and moves it from one count to the other, so HDMI 2 and DVI 0
// become 1 and 1. The output writes its own row; the decoder's row follows at the end. Returns
// false for an unknown number or an unchanged type.
bool CDecoder::ChangeOutputType(int32_t iOutputNo, int32_t iType)
{
    CHandle<CDecOutput> hOutput;
    if (!GetOutputByNo(iOutputNo, hOutput))
        return false;
    const auto pOutput = hOutput.TryPin();
    if (!pOutput)
        return false;
    // Read before the change, as the old type's count has to go down afterwards. The output's
    // number may change as well, so iOutputNo need not find it again.
    const int32_t iOldType = pOutput->GetOutputData()->OutputType;
    if (iOldType == iType)
        return false;
    pOutput->SetOutputType(iType);
    SetOutputCount(iOldType, GetOutputCount(iOldType) - 1);
    SetOutputCount(iType, GetOutputCount(iType) + 1);
    CEditGuard guard(*this);
    SaveRow();
    return true;
}

// Gives -1 for an unknown number or an output that is gone; no output type code is negative, so
// the callers' comparisons then fail.
int32_t CDecoder::OutputTypeOf(int32_t iOutputNo) const
{
    CHandle<CDecOutput> hOutput;
    if (!GetOutputByNo(iOutputNo, hOutput))
        return -1;
    const auto pOutput = hOutput.TryPin();
    return pOutput ? pOutput->GetOutputData()->OutputType : -1;
}

bool CDecoder::SupportVideoFormat(int32_t iOutputNo) const
{
    return GetDecoderKind() != 8 && OutputTypeOf(iOutputNo) == CDecOutput::TYPE_BNC;
}

// Outside kind 8 the answer is true without a look at the output, so even an unknown number gets
// true; for kind 8 an unknown number gives false.
bool CDecoder::SupportResolution(int32_t iOutputNo) const
{
    if (GetDecoderKind() != 8)
        return true;
    const int32_t iType = OutputTypeOf(iOutputNo);
    return iType >= 0 && iType != CDecOutput::TYPE_BNC;
}

bool CDecoder::HasNoBncOutput() const
{
    KOLT_Guard guard(m_mutex);
    if (GetDecoderKind() != 8)
        return false;
    // On a kind 8 decoder with no outputs at all this is true as well.
    return std::none_of(m_vecOutputs.begin(), m_vecOutputs.end(),
                        [](const CHandle<CDecOutput>& hOutput)
                        {
                            const auto pOutput = hOutput.TryPin();
                            return pOutput && pOutput->GetOutputData()->OutputType == CDecOutput::TYPE_BNC;
                        });
}

bool CDecoder::IsDviHdmiSwitchable(int32_t iOutputNo) const
{
    const int32_t iType = OutputTypeOf(iOutputNo);
    return GetDecoderKind() == 8 && (iType == CDecOutput::TYPE_HDMI || iType == CDecOutput::TYPE_DVI);
}

} // namespace Wallux
