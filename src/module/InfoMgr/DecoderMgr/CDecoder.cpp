/*
 * Keeps a decoder's login together with the channels and video outputs that belong to it.
 * Construction loads the outputs from the database as offline; Login opens the SDK session, reads
 * the device's abilities, creates the channels and rebuilds the outputs when the serial or the
 * output counts have changed. Logout removes the channels and sets the outputs offline, but keeps
 * them for the next login. One mutex guards the user ID and both handle lists, and a user ID of -1
 * means no session. The database rows and the counts in m_struInfo have to agree, so they are
 * changed together.
 */
#include "CDecoder.h"

#include "DataProcess/CDecoderOutputWndDivideDataProcess.h"
#include "DataProcess/CNetSysTransaction.h"
#include "DataProcess/DataProcessHelper.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/DeviceReplies/DeviceReplies.h"
#include "Log/LogService.h"
#include "Public/CError.h"
#include "Public/CErrorHandleCenter.h"
#include "Public/CSingleton.h"
#include "Public/ModuleText.h"
#include "Public/Utilities/Utilities.h"

#include <quadrel/Quadrel.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace Vexmira
{

namespace
{

constexpr uint16_t IP_SERVER_PORT = 7071;
constexpr size_t DEVICE_INFO_SIZE = 80;
// The serial fills the first 48 bytes of the device information; the three offsets below pick
// single bytes behind it.
constexpr size_t SERIAL_LENGTH = 48;
constexpr size_t DEVICE_TYPE_BYTE = 51;
constexpr size_t CHANNEL_COUNT_BYTE = 52;
constexpr size_t FIRST_CHANNEL_BYTE = 53;

// Decoder ability answer.
constexpr size_t DEC_VGA_DIVISIONS = 8;
// Twelve bytes per VGA output from byte 8 on: eight outputs end at 8 + 96 = 104, where the BNC
// bytes begin.
constexpr size_t DEC_VGA_DIVISION_WIDTH = 12;
constexpr size_t DEC_BNC_DIVISIONS = 104;
constexpr size_t DEC_BNC_DIVISION_WIDTH = 4;
// Four HDMI outputs of 8 bytes each end at 188 + 32 = 220, where the DVI bytes begin.
constexpr size_t DEC_HDMI_DIVISIONS = 188;
constexpr size_t DEC_DVI_DIVISIONS = 220;
constexpr size_t DEC_HD_DIVISION_WIDTH = 8;

// Slot decoder ability answer: entries of 160 bytes from byte 8.
constexpr size_t SLOT_ENTRY_COUNT = 4;
// The byte that holds the number added to an output's index to give its output number.
constexpr size_t SLOT_OUTPUT_BASE = 5;
constexpr size_t SLOT_ENTRIES = 8;
constexpr size_t SLOT_ENTRY_SIZE = 160;
constexpr size_t SLOT_KIND = 0;
constexpr size_t SLOT_OUTPUTS = 2;
constexpr size_t SLOT_FIRST_OUTPUT = 4;
// Counted from the start of an entry. Behind it 67 of the 160 bytes remain, room for eight whole
// groups of 8.
constexpr size_t SLOT_DIVISIONS = 93;
constexpr size_t SLOT_DIVISION_WIDTH = 8;

// Only entries that lie wholly inside the answer are read, whatever count the device claims.
size_t SlotEntryCount(const uint8_t* ability)
{
    // The header bytes are taken off first, and the division rounds down, so a partly fitting
    // entry at the end is not counted.
    const size_t fitting = (CDecoder::SLOT_DECODER_ABILITY_SIZE - SLOT_ENTRIES) / SLOT_ENTRY_SIZE;
    return std::min<size_t>(ability[SLOT_ENTRY_COUNT], fitting);
}

// An entry has division bytes for so many outputs; more would be outputs without bound.
int32_t SlotEntryOutputCount(const uint8_t* entry)
{
    return std::min<int32_t>(entry[SLOT_OUTPUTS], SLOT_ENTRY_OUTPUTS);
}

// Entry 2 starts at byte 8 + 160 * 2 = 328. The index is not checked here; callers stay below
// SlotEntryCount.
const uint8_t* SlotEntry(const uint8_t* ability, size_t index)
{
    return ability + SLOT_ENTRIES + SLOT_ENTRY_SIZE * index;
}

// Division types from a run of bytes, up to the first 0; none gives the single type 1. Bytes that
// would lie beyond the answer read as 0, so large output counts never read past it.
std::vector<int32_t> DivisionTypes(const uint8_t* answer, size_t answerSize, size_t offset, size_t length)
{
    std::vector<int32_t> types;
    // The bounds are tested before the byte is read. The bytes 1, 4, 9, 0, 16 give the types 1, 4
    // and 9; what follows the 0 is ignored.
    for (size_t i = offset; i < offset + length && i < answerSize && answer[i] != 0; ++i)
        types.push_back(answer[i]);
    if (types.empty())
        types.push_back(1);
    return types;
}

// For places where an error must not travel on, such as the destructor and RemoveAll.
void ReportError(CError& error)
{
    CSingleton<CErrorHandleCenter>::GetInstance()->HandleError(error);
}

// Every copy of each handle turns empty before its part goes.
template <typename T> void RemoveAll(CHandleOwner<T>& owner, std::vector<CHandle<T>>& handles)
{
    // The try sits inside the loop, so a CError from one part does not keep the parts after it
    // from being destroyed.
    for (CHandle<T>& handle : handles)
    {
        try
        {
            owner.Destroy(handle);
        }
        catch (CError& error)
        {
            // An observer of the handle failed on its last notice; the part goes all the same.
            ReportError(error);
        }
    }
    handles.clear();
}

} // namespace

CDecoder::CDecoder(const tagDecoderData& info) : m_struInfo(info)
{
    // A constructor that throws never gets its destructor run, so the cleanup has to happen here.
    try
    {
        LoadOutputs();
    }
    catch (...)
    {
        // The outputs loaded so far go with the failed decoder.
        RemoveOutputs();
        throw;
    }
}

CDecoder::~CDecoder()
{
    try
    {
        Logout();
    }
    catch (CError& error)
    {
        // An observer failed on a last notice; the decoder goes all the same.
        ReportError(error);
    }
    // Logout may have thrown before it reached the SDK, for example from its first notice, so an
    // open session is closed here. After a normal Logout the ID is -1 and this step is skipped.
    KOLT_Guard guard(m_mutex);
    if (m_iUserID >= 0)
    {
        QDR_Logout_V30(m_iUserID);
        m_iUserID = -1;
    }
    RemoveChannels();
    RemoveOutputs();
}

void CDecoder::LoadOutputs()
{
    std::vector<DECODER_OUTPUT_DATA> rows;
    CDecoderOutputDataProcess::SelectByDecoderLSH(rows, m_struInfo.LSH);
    // The first cast makes the whole sum a size_t, the type it is compared with. Two BNC outputs
    // and one VGA output call for exactly three rows.
    const size_t expected = static_cast<size_t>(m_struInfo.BNCOutputNum) + m_struInfo.VGAOutputNum +
                            m_struInfo.HDMIOutputNum + m_struInfo.DVIOutputNum;
    if (rows.size() == expected)
    {
        m_vecOutputs.reserve(rows.size());
        for (const DECODER_OUTPUT_DATA& row : rows)
        {
            std::vector<int32_t> types;
            CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(types, row.LSH);
            // Created offline, because no session exists yet; Login switches them online.
            m_vecOutputs.push_back(m_outputOwner.Create(row, types, false));
        }
        return;
    }
    // The rows do not match the counts: drop them; the next login builds the outputs anew.
    DeleteOutputRows(m_struInfo.LSH);
    // With the counts at 0, the comparison in Login finds a difference as soon as the device
    // reports an output, and that triggers the rebuild.
    m_struInfo.BNCOutputNum = 0;
    m_struInfo.VGAOutputNum = 0;
    m_struInfo.HDMIOutputNum = 0;
    m_struInfo.DVIOutputNum = 0;
    CDecoderDataProcess::Update(m_struInfo);
}

void CDecoder::DeleteOutputRows(int32_t decoderLSH)
{
    // The first three deletes find their rows through TInfo_DecoderOutput, so the output rows
    // themselves must go last; otherwise the subqueries would match nothing and leave orphans.
    CNetSysTransaction transaction;
    ExecuteSQL("DELETE FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH IN "
               "(SELECT LSH FROM TInfo_DecoderOutput WHERE DecoderLSH = ?);",
               {decoderLSH});
    ExecuteSQL("DELETE FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH IN "
               "(SELECT LSH FROM TInfo_DecoderOutput WHERE DecoderLSH = ?);",
               {decoderLSH});
    ExecuteSQL("DELETE FROM TInfo_StreamOnWall WHERE DecoderOutputLSH IN "
               "(SELECT LSH FROM TInfo_DecoderOutput WHERE DecoderLSH = ?);",
               {decoderLSH});
    CDecoderOutputDataProcess::DeleteByDecoderLSH(decoderLSH);
    if (transaction.IsActive())
        transaction.Commit();
}

bool CDecoder::IsLoggedIn() const
{
    KOLT_Guard guard(m_mutex);
    return m_iUserID >= 0;
}

int32_t CDecoder::GetUserID() const
{
    KOLT_Guard guard(m_mutex);
    return m_iUserID;
}

const tagDecoderData* CDecoder::GetInfo() const
{
    KOLT_Guard guard(m_mutex);
    return &m_struInfo;
}

// Hands out a copy of the list made under the lock. The handles in it turn empty once
// RemoveOutputs destroys their outputs.
void CDecoder::GetOutputs(std::vector<CHandle<CDecOutput>>& out) const
{
    KOLT_Guard guard(m_mutex);
    out = m_vecOutputs;
}

int32_t CDecoder::GetOutputCount() const
{
    KOLT_Guard guard(m_mutex);
    return static_cast<int32_t>(m_vecOutputs.size());
}

void CDecoder::GetChannels(std::vector<CHandle<CDecChannel>>& out) const
{
    KOLT_Guard guard(m_mutex);
    out = m_vecChannels;
}

// Needs the mutex held, as it writes m_iUserID. Any negative result is stored as -1, and 0 counts
// as a valid login. Login ignores the return value and tests the member once for all login types.
bool CDecoder::LoginAtAddress(const char* address, uint8_t* deviceInfo)
{
    m_iUserID = QDR_Login_V30(address, m_struInfo.Port, m_struInfo.UserName, m_struInfo.UserPwd,
                              reinterpret_cast<QDR_DEVICEINFO_V30*>(deviceInfo));
    if (m_iUserID < 0)
        m_iUserID = -1;
    return m_iUserID >= 0;
}

// For a device that accepted the login but is then turned down. It undoes just the session, which
// is enough because Login calls it before any channel is created or output changed. The error
// source is this program, not the SDK.
void CDecoder::FailAfterLogin(uint32_t code)
{
    QDR_Logout_V30(m_iUserID);
    m_iUserID = -1;
    SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, code);
}

bool CDecoder::Login()
{
    KOLT_Guard guard(m_mutex);
    // A second login is a success without effect: no notice goes out and nothing is rebuilt.
    if (m_iUserID >= 0)
        return true;

    // The byte array is passed to the SDK as this structure, so a different size would let the SDK
    // write past its end.
    static_assert(sizeof(QDR_DEVICEINFO_V30) == DEVICE_INFO_SIZE);
    std::array<uint8_t, DEVICE_INFO_SIZE> deviceInfo{};
    char address[65] = {};
    switch (m_struInfo.LoginType)
    {
    case LOGIN_BY_ADDRESS:
        LoginAtAddress(m_struInfo.Address, deviceInfo.data());
        break;
    case LOGIN_BY_HOST_NAME:
    {
        // The name is resolved first and just the first address is tried. A failed lookup returns
        // with its own error before the SDK is involved.
        const std::vector<std::string> addresses = ResolveHostAddresses(FixedText(m_struInfo.Address));
        if (addresses.empty())
        {
            SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SELF, ERR_DNS);
            return false;
        }
        CopyFixedText(address, addresses.front());
        LoginAtAddress(address, deviceInfo.data());
        break;
    }
    case LOGIN_BY_IP_SERVER:
    {
        const std::string name = FixedText(m_struInfo.Name);
        const std::string identifier = FixedText(m_struInfo.Identifier);
        // The server is asked for the address by the decoder's name and identifier. When it gives
        // none, m_iUserID is still -1 and the common failure branch below reports the SDK's error.
        if (QDR_GetDVRIPByResolveSvr(m_struInfo.IPServerAddr, IP_SERVER_PORT, name.c_str(),
                                     static_cast<uint16_t>(name.size()), identifier.c_str(),
                                     static_cast<uint16_t>(identifier.size()), address))
        {
            address[sizeof(address) - 1] = '\0';
            LoginAtAddress(address, deviceInfo.data());
        }
        break;
    }
    default:
        throw CError(CError::UnknownEnumValue, "未知的登录类型", 0);
    }

    if (m_iUserID < 0)
    {
        // Fetched before the message and the log call, so the code reported is the one of the
        // failed login.
        const uint32_t errorNo = QDR_GetLastError();
        const char* message = QDR_GetErrorMsg(nullptr);
        WriteLog(
            LOG_ERR, __FILE__, __LINE__,
            "[qe][CDecoder]Login decoder failed, decoder name: '%s', error code: %d, error message: '%s'",
            m_struInfo.Name, static_cast<int>(errorNo), message ? message : "");
        SetErrorCode(ERR_MODULE_RESOURCE, ERR_SOURCE_SDK, errorNo);
        return false;
    }

    // A session is open from here on, so an exception has to close it before it leaves this
    // method.
    try
    {
        // A serial that fills all 48 bytes has no terminator, so the length is bounded by the
        // field.
        const std::string serial(reinterpret_cast<const char*>(deviceInfo.data()),
                                 ::strnlen(reinterpret_cast<const char*>(deviceInfo.data()), SERIAL_LENGTH));
        if (CDecoderDataProcess::IsIdentifierUsed(serial, m_struInfo.LSH))
        {
            FailAfterLogin(ERR_EXISTS);
            return false;
        }

        if (m_struInfo.LoginType == LOGIN_BY_IP_SERVER)
            std::memcpy(m_struInfo.Address, address, sizeof(m_struInfo.Address));

        const uint8_t deviceType = deviceInfo[DEVICE_TYPE_BYTE];
        std::array<uint8_t, DECODER_ABILITY_SIZE> ability{};
        std::array<uint8_t, SLOT_DECODER_ABILITY_SIZE> slotAbility{};
        // Counts beyond the answers' arrays would make outputs without bound.
        DecoderOutputCounts counts;
        // The abilities are tried in order: plain decoder, slot decoder, then the bytes of the
        // login answer. Each way in which a device type is refused ends the session with
        // ERR_NOT_DECODER.
        if (QDR_GetDeviceAbility(m_iUserID, QDR_ABILITY_DECODER, nullptr, 0, ability.data(),
                                 static_cast<uint32_t>(ability.size())))
        {
            if (deviceType != 27 && deviceType != 28 && deviceType != 29)
            {
                FailAfterLogin(ERR_NOT_DECODER);
                return false;
            }
            // Copied into the typed structure instead of casting the byte array, which keeps the
            // access free of alignment and aliasing trouble.
            QDR_DECODER_ABILITY answer{};
            std::memcpy(&answer, ability.data(), sizeof(answer));
            counts = ReadDecoderAbility(answer);
        }
        else
        {
            // A failed request may have written part of the buffer; the outputs are then built from zeros.
            ability.fill(0);
            if (QDR_GetDeviceAbility(m_iUserID, QDR_ABILITY_SLOT_DECODER, nullptr, 0, slotAbility.data(),
                                     static_cast<uint32_t>(slotAbility.size())))
            {
                QDR_SLOT_DECODER_ABILITY answer{};
                std::memcpy(&answer, slotAbility.data(), sizeof(answer));
                counts = ReadSlotDecoderAbility(answer);
            }
            else
            {
                slotAbility.fill(0);
                // Types 20 and 4 are accepted without either ability answer; their counts come
                // from the device information instead.
                if (deviceType != 20 && deviceType != 4)
                {
                    FailAfterLogin(ERR_NOT_DECODER);
                    return false;
                }
                // The output count is capped, while the channel count is taken as it is and,
                // coming from one byte, can't exceed 255.
                counts.bnc = std::min<int32_t>(deviceInfo[CHANNEL_COUNT_BYTE], DECODER_BNC_OUTPUTS);
                counts.channels = deviceInfo[CHANNEL_COUNT_BYTE];
                counts.firstChannel = deviceInfo[FIRST_CHANNEL_BYTE];
            }
        }

        // Channel numbers run on from the first one: a first channel of 33 and a count of 4 give
        // 33 to 36.
        for (int32_t i = 0; i < counts.channels; ++i)
            m_vecChannels.push_back(m_channelOwner.Create(counts.firstChannel + i, true));

        const bool serialChanged = FixedText(m_struInfo.Identifier) != serial;
        // With the same serial and the same counts the loaded outputs stay, along with their rows
        // and keys. A difference in any one of them replaces the outputs of all kinds.
        if (serialChanged || m_struInfo.BNCOutputNum != counts.bnc || m_struInfo.VGAOutputNum != counts.vga ||
            m_struInfo.HDMIOutputNum != counts.hdmi || m_struInfo.DVIOutputNum != counts.dvi)
        {
            RemoveOutputs();
            DeleteOutputRows(m_struInfo.LSH);
            if (serialChanged)
                CopyFixedText(m_struInfo.Identifier, serial);
            // The counts must be stored before the build calls, which read them from m_struInfo as
            // their limits.
            m_struInfo.BNCOutputNum = counts.bnc;
            m_struInfo.VGAOutputNum = counts.vga;
            m_struInfo.HDMIOutputNum = counts.hdmi;
            m_struInfo.DVIOutputNum = counts.dvi;
            if (deviceType == 201)
                BuildSlotOutputs(slotAbility.data());
            else
                BuildOutputs(ability.data());
            // Written after the new output rows, so the stored counts describe rows that have been
            // built.
            CDecoderDataProcess::Update(m_struInfo);
        }
    }
    catch (...)
    {
        // A database failure nobody handled: the login is closed again before the error goes on.
        RemoveChannels();
        if (m_iUserID >= 0)
            QDR_Logout_V30(m_iUserID);
        m_iUserID = -1;
        throw;
    }

    // SetOnline sends a notice just when the state changes. Outputs loaded from the database were
    // offline and report it; those AddOutput has just made are online already and stay silent.
    for (CHandle<CDecOutput>& output : m_vecOutputs)
        output->SetOnline();

    // Sent while the mutex is still held, unlike the two notices of Logout.
    Notify(EVENT_LOGIN);
    WriteLog(LOG_INF, __FILE__, __LINE__, "[qe][CDecoder]Login decoder successful, decoder name: '%s'",
             m_struInfo.Name);
    return true;
}

void CDecoder::Logout()
{
    // Sent before the session is checked, so observers get it even when nobody is logged in, and
    // during a real logout the user ID is still usable.
    Notify(EVENT_LOGOUT_BEGIN);
    {
        KOLT_Guard guard(m_mutex);
        if (m_iUserID < 0)
            return;
        // Channels and outputs are dealt with while the session is still open; the SDK logout
        // comes last.
        RemoveChannels();
        for (CHandle<CDecOutput>& output : m_vecOutputs)
            output->SetOffline();
        QDR_Logout_V30(m_iUserID);
        m_iUserID = -1;
    }
    // Reached just after a session was really closed, with the lock released and the user ID
    // already -1.
    Notify(EVENT_LOGOUT);
}

// Creates one output in the database and in memory. outputType also indexes the name prefixes,
// ordinal counts from 1 within its kind, and outputNo is the device's number.
void CDecoder::AddOutput(int32_t outputType, int32_t ordinal, int32_t outputNo,
                         const std::vector<int32_t>& types)
{
    DECODER_OUTPUT_DATA row;
    // The ordinal is padded to two digits, so the third output of a kind gets its prefix followed
    // by 03.
    std::snprintf(row.Name, sizeof(row.Name), "%s%02d", g_DecoderOutputNamePrefix[outputType], ordinal);
    row.DecoderLSH = m_struInfo.LSH;
    row.OutputNo = outputNo;
    row.OutputType = outputType;
    // Must come before the division rows, which refer to the key in row.LSH.
    CDecoderOutputDataProcess::Insert(row);
    // A handled insert failure leaves no key to hang the division rows on.
    if (row.LSH >= 0)
        CDecoderOutputWndDivideDataProcess::Insert(types, row.LSH);
    // Created online because a login is in progress; a failed insert still gives an output in
    // memory.
    m_vecOutputs.push_back(m_outputOwner.Create(row, types, true));
}

// Each kind has its own block of output numbers: VGA from 1, BNC from 9, HDMI from 25 and DVI from
// 29. The third VGA output, i = 2, gets number 3 and reads its division types from byte 8 + 12 * 2
// = 32 on.
void CDecoder::BuildOutputs(const uint8_t* ability)
{
    const size_t size = DECODER_ABILITY_SIZE;
    for (int32_t i = 0; i < m_struInfo.VGAOutputNum; ++i)
        AddOutput(CDecOutput::OUTPUT_VGA, i + 1, i + 1,
                  DivisionTypes(ability, size, DEC_VGA_DIVISIONS + DEC_VGA_DIVISION_WIDTH * i,
                                DEC_VGA_DIVISION_WIDTH));

    // Read once, because all BNC outputs share the same four bytes.
    const std::vector<int32_t> bncTypes =
        DivisionTypes(ability, size, DEC_BNC_DIVISIONS, DEC_BNC_DIVISION_WIDTH);
    for (int32_t j = 0; j < m_struInfo.BNCOutputNum; ++j)
        AddOutput(CDecOutput::OUTPUT_BNC, j + 1, j + 9, bncTypes);

    // The second HDMI output, k = 1, gets number 26 and reads from byte 188 + 8 = 196 on.
    for (int32_t k = 0; k < m_struInfo.HDMIOutputNum; ++k)
        AddOutput(CDecOutput::OUTPUT_HDMI, k + 1, k + 25,
                  DivisionTypes(ability, size, DEC_HDMI_DIVISIONS + DEC_HD_DIVISION_WIDTH * k,
                                DEC_HD_DIVISION_WIDTH));

    for (int32_t l = 0; l < m_struInfo.DVIOutputNum; ++l)
        AddOutput(CDecOutput::OUTPUT_DVI, l + 1, l + 29,
                  DivisionTypes(ability, size, DEC_DVI_DIVISIONS + DEC_HD_DIVISION_WIDTH * l,
                                DEC_HD_DIVISION_WIDTH));
}

// Works in two passes: the entries are first sorted into BNC and HD output indexes, then outputs
// are created from those lists up to the stored counts. Names count on from 1 without gaps, while
// output numbers follow the device's indexes.
void CDecoder::BuildSlotOutputs(const uint8_t* ability)
{
    const size_t size = SLOT_DECODER_ABILITY_SIZE;
    const size_t entries = SlotEntryCount(ability);
    const int32_t base = ability[SLOT_OUTPUT_BASE];
    std::vector<int32_t> bncIndexes;
    std::vector<int32_t> hdIndexes;
    std::array<uint8_t, SLOT_DIVISION_WIDTH> bncDivisions{};
    for (size_t e = 0; e < entries; ++e)
    {
        const uint8_t* entry = SlotEntry(ability, e);
        const int32_t first = entry[SLOT_FIRST_OUTPUT];
        if (entry[SLOT_KIND] == 0 || entry[SLOT_KIND] == 1)
        {
            for (int32_t k = 0; k < SlotEntryOutputCount(entry); ++k)
                bncIndexes.push_back(first + k);
            // Overwritten by each further BNC entry, so the first eight division bytes of the last
            // one apply to all BNC outputs.
            std::memcpy(bncDivisions.data(), entry + SLOT_DIVISIONS, bncDivisions.size());
        }
        else if (entry[SLOT_KIND] == 2)
        {
            for (int32_t j = 0; j < SlotEntryOutputCount(entry); ++j)
                hdIndexes.push_back(first + j);
        }
    }

    const std::vector<int32_t> bncTypes =
        DivisionTypes(bncDivisions.data(), bncDivisions.size(), 0, bncDivisions.size());
    // The inner maximum turns a negative count into 0 before the cast, which would otherwise make
    // it a huge unsigned number.
    const size_t bncCount =
        std::min(bncIndexes.size(), static_cast<size_t>(std::max(m_struInfo.BNCOutputNum, 0)));
    for (size_t l = 0; l < bncCount; ++l)
        AddOutput(CDecOutput::OUTPUT_BNC, static_cast<int32_t>(l + 1), base + bncIndexes[l], bncTypes);

    // HD outputs are counted in VGAOutputNum; slot decoders have no separate field for them here.
    const size_t hdCount =
        std::min(hdIndexes.size(), static_cast<size_t>(std::max(m_struInfo.VGAOutputNum, 0)));
    for (size_t m = 0; m < hdCount; ++m)
    {
        // The division bytes of the entry output that carries this index; none: zeros, type 1.
        size_t offset = size;
        // Stops at the first entry that carries the index, since offset then differs from size.
        for (size_t e = 0; e < entries && offset == size; ++e)
        {
            const uint8_t* entry = SlotEntry(ability, e);
            if (entry[SLOT_KIND] != 2)
                continue;
            for (int32_t j = 0; j < SlotEntryOutputCount(entry); ++j)
            {
                if (entry[SLOT_FIRST_OUTPUT] + j == hdIndexes[m])
                {
                    // For entry 1 with first output 5, index 7 is found at j = 2, which gives 8 +
                    // 160 + 93 + 16 = 277.
                    offset = SLOT_ENTRIES + SLOT_ENTRY_SIZE * e + SLOT_DIVISIONS + SLOT_DIVISION_WIDTH * j;
                    break;
                }
            }
        }
        // With a base of 10, index 7 becomes output number 17. An offset still equal to size makes
        // DivisionTypes read nothing and return type 1.
        AddOutput(CDecOutput::OUTPUT_HD, static_cast<int32_t>(m + 1), base + hdIndexes[m],
                  DivisionTypes(ability, size, offset, SLOT_DIVISION_WIDTH));
    }
}

void CDecoder::RemoveChannels()
{
    RemoveAll(m_channelOwner, m_vecChannels);
}

// Removes the outputs in memory just; their database rows stay until DeleteOutputRows is called.
void CDecoder::RemoveOutputs()
{
    RemoveAll(m_outputOwner, m_vecOutputs);
}

} // namespace Vexmira
