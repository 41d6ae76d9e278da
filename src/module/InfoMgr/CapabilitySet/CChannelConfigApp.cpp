/*
 * Reads and writes a device's per-channel settings, mostly as raw fixed-size blocks passed through
 * GetConfigBlock and SetConfigBlock under a command number. On-screen text, video loss, motion,
 * tamper and privacy settings share one large picture block, so their getters cut a part out of it
 * and their setters read the whole, change their part and send it back. Video effects, abilities
 * and PTZ protocols go straight to the SDK, whose yes or no is turned into 0 or -1. Two static
 * helpers at the end translate bitrate codes and resolution names. The object keeps no state
 * between calls.
 */
#include "CChannelConfigApp.h"

#include "CCompressAbilityTable.h"
#include "CConfigWriteGate.h"
#include "ConfigBlockCalls.h"
#include <quadrel/Quadrel.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <ctime>
#include <vector>

namespace Vexmira
{

namespace
{

// Asked with a request text that names one channel; GetAVCompressAbility tries this kind first.
constexpr uint32_t AV_ABILITY_CHANNEL = 8;
// Asked without a request text, as the fallback when the device does not answer the per-channel
// query.
constexpr uint32_t AV_ABILITY_ALL_CHANNELS = 3;
// 3 MiB, that is 3 * 1024 * 1024. A shorter answer is cut at its terminator, and one that fills
// the buffer is still read within bounds.
constexpr size_t AV_ANSWER_BYTES = 3145728;

// The two commands carry the same block, which is why a block just read can be changed and sent
// back as it is.
constexpr uint32_t CMD_GET_PICTURE = 1002;
constexpr uint32_t CMD_SET_PICTURE = 1003;
using PictureBlock = tagCfgBlock<7752>;

// Offsets in the picture block.
constexpr size_t PIC_NAME = 4;
// The name field has 100 bytes, from offset 4 up to here; a longer copy would run into this
// number.
constexpr size_t PIC_SHOW_NAME = 104;
constexpr size_t PIC_NAME_X = 108;
constexpr size_t PIC_NAME_Y = 110;
// The parts must not overlap. Video loss covers 112 to 440, motion 768 to 7304, and tamper 7304 to
// 7640, so motion, tamper and privacy follow each other without a gap.
constexpr size_t PIC_VIDEO_LOSS = 112;
constexpr size_t PIC_MOTION = 768;
constexpr size_t PIC_TAMPER = 7304;
// 36 bytes lie between this offset and PIC_SHOW_OSD, so tagPrivacyMaskCfg must not be larger than
// that.
constexpr size_t PIC_PRIVACY = 7640;
constexpr size_t PIC_SHOW_OSD = 7676;
constexpr size_t PIC_OSD_X = 7680;
constexpr size_t PIC_OSD_Y = 7682;
constexpr size_t PIC_OSD_BYTES = 7684; // type, week, attribute, hour type, font size

// Copies as many bytes as the target type has, so the field's type in the caller's struct decides
// how much is read: 4 bytes for a 32-bit field at 104, 2 bytes for a 16-bit one at 108. No check
// against the block's end is made.
template <typename T> void Take(const PictureBlock& block, size_t nOffset, T& value)
{
    // A byte copy and not a pointer cast, which would break aliasing rules and depend on the
    // block's alignment.
    std::memcpy(&value, block.data() + nOffset, sizeof(value));
}

// The counterpart of Take: the width again comes from the type, so a field of the wrong width
// would overwrite its neighbour.
template <typename T> void Put(PictureBlock& block, size_t nOffset, const T& value)
{
    std::memcpy(block.data() + nOffset, &value, sizeof(value));
}

// The one way the picture block is fetched here. It returns 0 on success, and callers treat any
// other value as failure.
int ReadPicture(int32_t iUserID, int32_t iChannel, PictureBlock& block)
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, CMD_GET_PICTURE, iChannel, block.data(), block.SIZE, CFG_GET_PLAIN);
}

// Reads the picture block, lets the change write into it, and sends it back.
template <typename Change> int ChangePicture(int32_t iUserID, int32_t iChannel, bool bValid, Change change)
{
    // Lets callers pass in their null check. The change function uses the caller's pointer, so it
    // must not run when this is false, and no device call is made either.
    if (!bValid)
        return -1;
    PictureBlock block;
    // The block also holds settings this caller knows nothing about. Sending one that was not read
    // first would overwrite them, so a failed read ends the change.
    if (ReadPicture(iUserID, iChannel, block) != 0)
        return -1;
    change(block);
    return SetConfigBlock(iUserID, CMD_SET_PICTURE, iChannel, block.data(), block.SIZE, false);
}

// N is deduced from the caller's block, so the part's size need not be repeated and cannot
// disagree with the buffer. Offset plus N must stay within the 7752 bytes; for motion that is 768
// + 6536 = 7304.
template <size_t N>
int GetPicturePart(int32_t iUserID, int32_t iChannel, size_t nOffset, tagCfgBlock<N>* pPart)
{
    PictureBlock block;
    // The null test comes first and saves a device read whose result could not be delivered.
    if (!pPart || ReadPicture(iUserID, iChannel, block) != 0)
        return -1;
    // Reached only after a good read, so on failure the caller's block keeps its old content.
    std::memcpy(pPart->data(), block.data() + nOffset, N);
    return 0;
}

// Goes through ChangePicture, so only N bytes from the offset on differ from what the device just
// reported. The lambda touches pPart only after the null check handed over as bValid.
template <size_t N>
int SetPicturePart(int32_t iUserID, int32_t iChannel, size_t nOffset, const tagCfgBlock<N>* pPart)
{
    return ChangePicture(iUserID, iChannel, pPart != nullptr,
                         [&](PictureBlock& block) { std::memcpy(block.data() + nOffset, pPart->data(), N); });
}

constexpr uint32_t CMD_HOLIDAYS = 1240;
// With 68 bytes each and a 4-byte lead, the entries end at 4 + 32 * 68 = 2180, inside the
// 2340-byte block used below.
constexpr size_t HOLIDAY_ENTRIES = 32;
constexpr size_t HOLIDAY_ENTRY_BYTES = 68;

} // namespace

// The pattern of the plain getters: refuse a negative channel with -1, otherwise return what
// GetConfigBlock returns. A null block is passed on as a null pointer and not dereferenced here.
// The block size is part of the parameter's type, so a buffer of another size does not compile.
int CChannelConfigApp::GetCameraExtCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<248>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1286, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<248>::SIZE,
                          CFG_GET_PLAIN);
}

// The pattern of the plain setters: same channel check, and the number after the getter's as the
// command, here 1286 to read and 1287 to write.
int CChannelConfigApp::SetCameraExtCfg(int32_t iUserID, int32_t iChannel,
                                       const tagCfgBlock<248>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    // The cast is needed because the helper takes a writable pointer. The caller's block may
    // really be const, so nothing may be written through it on this path.
    return SetConfigBlock(iUserID, 1287, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<248>::SIZE, false);
}

int CChannelConfigApp::GetCompressCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<116>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1040, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<116>::SIZE,
                          CFG_GET_PLAIN);
}

int CChannelConfigApp::SetCompressCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<116>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 1041, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<116>::SIZE, false);
}

int CChannelConfigApp::GetCompressExtCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<68>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    // Asks with CFG_GET_SIZE_WORD where most getters use CFG_GET_PLAIN; the mode belongs to the
    // command and should not be evened out.
    return GetConfigBlock(iUserID, 6201, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<68>::SIZE,
                          CFG_GET_SIZE_WORD);
}

int CChannelConfigApp::GetAudioEncodeCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<8>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1058, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<8>::SIZE,
                          CFG_GET_PLAIN);
}

int CChannelConfigApp::SetAudioEncodeCfg(int32_t iUserID, int32_t iChannel,
                                         const tagCfgBlock<8>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    // Audio encoding and audio input both use an 8-byte block, so the compiler cannot catch a
    // mix-up between them; only the command numbers tell them apart.
    return SetConfigBlock(iUserID, 1059, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<8>::SIZE, false);
}

int CChannelConfigApp::GetAudioInputCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<8>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 3201, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<8>::SIZE,
                          CFG_GET_PLAIN);
}

int CChannelConfigApp::SetAudioInputCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<8>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 3202, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<8>::SIZE, false);
}

int CChannelConfigApp::GetRecordCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<508>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1004, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<508>::SIZE,
                          CFG_GET_PLAIN);
}

// Takes a writable block and passes true as the last argument, as the other record setters do. The
// setters that take a const block pass false, so the flag and the parameter's constness should be
// changed together.
int CChannelConfigApp::SetRecordCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<508>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 1005, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<508>::SIZE,
                          true);
}

int CChannelConfigApp::GetRecordHolidayCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<92>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1252, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<92>::SIZE,
                          CFG_GET_PLAIN);
}

int CChannelConfigApp::SetRecordHolidayCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<92>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    // The caller's own bytes are handed over without a copy, so pass a block that may be written
    // to.
    return SetConfigBlock(iUserID, 1253, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<92>::SIZE,
                          true);
}

int CChannelConfigApp::GetRecordExtraCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<596>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1282, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<596>::SIZE,
                          CFG_GET_PLAIN);
}

int CChannelConfigApp::SetRecordExtraCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<596>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 1283, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<596>::SIZE,
                          true);
}

// The largest of the record blocks, 1840 bytes; the caller provides the storage and nothing is
// allocated here.
int CChannelConfigApp::GetRecordPlanCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<1840>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1280, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<1840>::SIZE,
                          CFG_GET_PLAIN);
}

int CChannelConfigApp::SetRecordPlanCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<1840>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 1281, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<1840>::SIZE,
                          true);
}

int CChannelConfigApp::GetRecordAuxCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<36>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 6118, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<36>::SIZE,
                          CFG_GET_PLAIN);
}

// Belongs to the record family by its writable block and its true flag, although its command
// numbers lie in another range.
int CChannelConfigApp::SetRecordAuxCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<36>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 6119, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<36>::SIZE,
                          true);
}

int CChannelConfigApp::GetShowStringCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<420>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1030, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<420>::SIZE,
                          CFG_GET_PLAIN);
}

// Sends all 420 bytes. To change one string, read the block first and alter it, or the other
// strings are overwritten with whatever the buffer holds.
int CChannelConfigApp::SetShowStringCfg(int32_t iUserID, int32_t iChannel,
                                        const tagCfgBlock<420>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 1031, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<420>::SIZE, false);
}

int CChannelConfigApp::GetPTZDecoderCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<784>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1042, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<784>::SIZE,
                          CFG_GET_PLAIN);
}

int CChannelConfigApp::SetPTZDecoderCfg(int32_t iUserID, int32_t iChannel,
                                        const tagCfgBlock<784>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    // Replaces the whole 784-byte block, without the read-and-merge step that the picture settings
    // go through.
    return SetConfigBlock(iUserID, 1043, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<784>::SIZE, false);
}

int CChannelConfigApp::GetDiskQuotaCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<160>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1278, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<160>::SIZE,
                          CFG_GET_PLAIN);
}

// Takes the 160 bytes as they are; no check of the quota values is made here.
int CChannelConfigApp::SetDiskQuotaCfg(int32_t iUserID, int32_t iChannel,
                                       const tagCfgBlock<160>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 1279, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<160>::SIZE, false);
}

int CChannelConfigApp::GetIPCNetInterfaceCfg(int32_t iUserID, int32_t iChannel,
                                             tagCfgBlock<132>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 6124, iChannel, pBlock ? pBlock->data() : nullptr, tagCfgBlock<132>::SIZE,
                          CFG_GET_PLAIN);
}

// Nothing in the block is checked here, and the caller gets back only the result of the helper.
int CChannelConfigApp::SetIPCNetInterfaceCfg(int32_t iUserID, int32_t iChannel,
                                             const tagCfgBlock<132>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, 6125, iChannel, pBlock ? const_cast<uint8_t*>(pBlock->data()) : nullptr,
                          tagCfgBlock<132>::SIZE, false);
}

int CChannelConfigApp::GetCameraParamCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<152>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, 1067, 0, pBlock ? pBlock->data() : nullptr, tagCfgBlock<152>::SIZE,
                          CFG_GET_SIZE_WORD);
}

int CChannelConfigApp::SetCameraParamCfg(int32_t iUserID, int32_t iChannel,
                                         const tagCfgBlock<152>* pBlock) const
{
    // Null has to be refused here and cannot be left to the helper, because the copy below
    // dereferences the pointer.
    if (iChannel < 0 || !pBlock)
        return -1;
    // Sending a copy gives the helper a writable buffer without a const_cast and keeps the
    // caller's block unchanged.
    tagCfgBlock<152> copy = *pBlock;
    return SetConfigBlock(iUserID, 1068, iChannel, copy.data(), copy.SIZE, false);
}

// The caller picks the command, so one function serves several holiday settings that share the
// 276-byte layout. The number is not checked here; it must be a reading command whose block has
// this size.
int CChannelConfigApp::GetChannelHolidayCfg(int32_t iUserID, int32_t iChannel, uint32_t nCommand,
                                            tagCfgBlock<276>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return GetConfigBlock(iUserID, nCommand, iChannel, pBlock ? pBlock->data() : nullptr,
                          tagCfgBlock<276>::SIZE, CFG_GET_PLAIN);
}

// Needs the writing command, not the one given to the getter, and passes true as the record
// setters do.
int CChannelConfigApp::SetChannelHolidayCfg(int32_t iUserID, int32_t iChannel, uint32_t nCommand,
                                            tagCfgBlock<276>* pBlock) const
{
    if (iChannel < 0)
        return -1;
    return SetConfigBlock(iUserID, nCommand, iChannel, pBlock ? pBlock->data() : nullptr,
                          tagCfgBlock<276>::SIZE, true);
}

// Collects the on-screen settings from three places in the picture block: the name text, the
// name's visibility and position, and the date display. pOsd is filled only after a good read.
int CChannelConfigApp::GetOsdCfg(int32_t iUserID, int32_t iChannel, tagOsdCfg* pOsd) const
{
    PictureBlock block;
    if (!pOsd || ReadPicture(iUserID, iChannel, block) != 0)
        return -1;
    Take(block, PIC_SHOW_NAME, pOsd->dwShowChanName);
    Take(block, PIC_NAME_X, pOsd->wShowNameTopLeftX);
    Take(block, PIC_NAME_Y, pOsd->wShowNameTopLeftY);
    // Copies the raw bytes by the size of the destination field, which must fit the 100 bytes set
    // aside for the name; no terminator is added.
    std::memcpy(pOsd->sChanName, block.data() + PIC_NAME, sizeof(pOsd->sChanName));
    Take(block, PIC_SHOW_OSD, pOsd->dwShowOsd);
    Take(block, PIC_OSD_X, pOsd->wOSDTopLeftX);
    Take(block, PIC_OSD_Y, pOsd->wOSDTopLeftY);
    // Copies five bytes starting at byOSDType, so the five single-byte fields must stay next to
    // each other and in this order in tagOsdCfg.
    std::memcpy(&pOsd->byOSDType, block.data() + PIC_OSD_BYTES, 5);
    return 0;
}

// Writes the same fields back that GetOsdCfg reads. With bKeepName set the name stays as the
// device has it, which suits a caller whose sChanName is not filled in.
int CChannelConfigApp::SetOsdCfg(int32_t iUserID, int32_t iChannel, const tagOsdCfg* pOsd,
                                 bool bKeepName) const
{
    return ChangePicture(iUserID, iChannel, pOsd != nullptr,
                         [&](PictureBlock& block)
                         {
                             Put(block, PIC_SHOW_NAME, pOsd->dwShowChanName);
                             Put(block, PIC_NAME_X, pOsd->wShowNameTopLeftX);
                             Put(block, PIC_NAME_Y, pOsd->wShowNameTopLeftY);
                             // Works because the block was read just before: leaving these bytes
                             // alone sends the device its own name back.
                             if (!bKeepName)
                                 std::memcpy(block.data() + PIC_NAME, pOsd->sChanName,
                                             sizeof(pOsd->sChanName));
                             Put(block, PIC_SHOW_OSD, pOsd->dwShowOsd);
                             Put(block, PIC_OSD_X, pOsd->wOSDTopLeftX);
                             Put(block, PIC_OSD_Y, pOsd->wOSDTopLeftY);
                             // Relies on the same five neighbouring fields as the getter;
                             // reordering them would swap settings without a compile error.
                             std::memcpy(block.data() + PIC_OSD_BYTES, &pOsd->byOSDType, 5);
                         });
}

int CChannelConfigApp::GetVideoLossCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<328>* pPart) const
{
    // The type of pPart fixes the length: 328 bytes from offset 112, so up to 440.
    return GetPicturePart(iUserID, iChannel, PIC_VIDEO_LOSS, pPart);
}

int CChannelConfigApp::SetVideoLossCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<328>* pPart) const
{
    return SetPicturePart(iUserID, iChannel, PIC_VIDEO_LOSS, pPart);
}

int CChannelConfigApp::GetMotionCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<6536>* pPart) const
{
    return GetPicturePart(iUserID, iChannel, PIC_MOTION, pPart);
}

// Replaces the complete motion part, so start from GetMotionCfg when only one of its settings
// should change.
int CChannelConfigApp::SetMotionCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<6536>* pPart) const
{
    return SetPicturePart(iUserID, iChannel, PIC_MOTION, pPart);
}

int CChannelConfigApp::GetTamperCfg(int32_t iUserID, int32_t iChannel, tagCfgBlock<336>* pPart) const
{
    // Takes 336 bytes from 7304, ending exactly where the privacy part begins.
    return GetPicturePart(iUserID, iChannel, PIC_TAMPER, pPart);
}

int CChannelConfigApp::SetTamperCfg(int32_t iUserID, int32_t iChannel, const tagCfgBlock<336>* pPart) const
{
    return SetPicturePart(iUserID, iChannel, PIC_TAMPER, pPart);
}

int CChannelConfigApp::GetPrivacyMaskCfg(int32_t iUserID, int32_t iChannel, tagPrivacyMaskCfg* pMask) const
{
    PictureBlock block;
    if (!pMask || ReadPicture(iUserID, iChannel, block) != 0)
        return -1;
    // A straight copy over the struct, so the layout of tagPrivacyMaskCfg has to match the block
    // byte for byte, padding included.
    std::memcpy(pMask, block.data() + PIC_PRIVACY, sizeof(*pMask));
    return 0;
}

// A null pMask is turned into bValid false, so sizeof(*pMask) and the copy are only put to use
// with a real struct.
int CChannelConfigApp::SetPrivacyMaskCfg(int32_t iUserID, int32_t iChannel,
                                         const tagPrivacyMaskCfg* pMask) const
{
    return ChangePicture(iUserID, iChannel, pMask != nullptr,
                         [&](PictureBlock& block)
                         { std::memcpy(block.data() + PIC_PRIVACY, pMask, sizeof(*pMask)); });
}

int CChannelConfigApp::GetVideoEffect(int32_t iUserID, int32_t iChannel, tagVideoEffect* pEffect) const
{
    if (iUserID < 0 || iChannel < 0 || !pEffect)
        return -1;
    // The SDK writes into a local, so the caller's values stay untouched if the call fails.
    tagVideoEffect effect;
    if (!QDR_GetVideoEffect(iUserID, iChannel, &effect.dwBrightness, &effect.dwContrast, &effect.dwSaturation,
                            &effect.dwHue))
        return -1;
    *pEffect = effect;
    return 0;
}

int CChannelConfigApp::SetVideoEffect(int32_t iUserID, int32_t iChannel, const tagVideoEffect* pEffect) const
{
    // The gate is asked here because the SDK is called directly and not through SetConfigBlock. It
    // comes last, so it never sees a negative login or channel. A refusal looks the same to the
    // caller as an SDK failure, -1.
    if (iUserID < 0 || iChannel < 0 || !pEffect || !CConfigWriteGate::MayChangeChannel(iUserID, iChannel))
        return -1;
    return QDR_SetVideoEffect(iUserID, iChannel, pEffect->dwBrightness, pEffect->dwContrast,
                              pEffect->dwSaturation, pEffect->dwHue)
               ? 0
               : -1;
}

int CChannelConfigApp::GetSingleVideoEffect(int32_t iUserID, uint32_t nCount,
                                            const tagCfgBlock<44>* pCondition, tagCfgBlock<36>* pResult,
                                            tagCfgBlock<4>* pStatus) const
{
    // The blocks hold one entry; more would run past them.
    if (iUserID < 0 || nCount != 1 || !pCondition || !pResult || !pStatus)
        return -1;
    // A return of 0 means only that the call succeeded; pStatus is filled for the caller and not
    // looked at here.
    return QDR_GetDeviceConfig(iUserID, QDR_GET_SINGLE_VIDEO_EFFECT, nCount, pCondition->data(),
                               pCondition->SIZE, pStatus->data(), pResult->data(), pResult->SIZE)
               ? 0
               : -1;
}

// The channel serves the argument check and the gate. The SDK receives nothing but the block, so
// the block itself has to say what is to be changed.
int CChannelConfigApp::SetSingleVideoEffect(int32_t iUserID, int32_t iChannel,
                                            const tagCfgBlock<24>* pBlock) const
{
    if (iUserID < 0 || iChannel < 0 || !pBlock || !CConfigWriteGate::MayChangeChannel(iUserID, iChannel))
        return -1;
    // The SDK call takes a writable buffer; the copy spares the caller's const block.
    tagCfgBlock<24> copy = *pBlock;
    return QDR_RemoteControl(iUserID, QDR_SET_SINGLE_VIDEO_EFFECT, copy.data(), copy.SIZE) ? 0 : -1;
}

int CChannelConfigApp::GetCompressAbility(int32_t iUserID, int32_t iChannel,
                                          tagCfgBlock<160232>* pBlock) const
{
    // Stops the build if the SDK's structure ever changes size, since the byte block would then no
    // longer match what the SDK fills.
    static_assert(sizeof(QDR_COMPRESSION_ABILITY) == 160232);
    if (iUserID < 0 || iChannel < 0 || !pBlock)
        return -1;
    // The channel number itself is the request, passed as the address and size of a 4-byte
    // integer.
    return QDR_GetDeviceAbility(iUserID, QDR_ABILITY_COMPRESSION, &iChannel, sizeof(iChannel), pBlock->data(),
                                pBlock->SIZE)
               ? 0
               : -1;
}

int CChannelConfigApp::GetPTZProtocols(int32_t iUserID, tagCfgBlock<4016>* pBlock) const
{
    if (iUserID < 0 || !pBlock)
        return -1;
    // The SDK is given no buffer size, so the fixed 4016 bytes of the parameter type are the only
    // thing that guarantees enough room.
    return QDR_GetPTZProtocol(iUserID, pBlock->data()) ? 0 : -1;
}

// Fills the same block as GetPTZProtocols but asks for one channel; here too no size is passed
// along.
int CChannelConfigApp::GetPTZProtocolsEx(int32_t iUserID, int32_t iChannel, tagCfgBlock<4016>* pBlock) const
{
    if (iUserID < 0 || !pBlock)
        return -1;
    return QDR_GetPTZProtocol_Ex(iUserID, iChannel, pBlock->data()) ? 0 : -1;
}

// Judges by content and not by the call alone: a device that answers with no holiday entry
// switched on also counts as not supported.
bool CChannelConfigApp::IsHolidayCfgSupported(int32_t iUserID) const
{
    // A negative login goes to the SDK like any other and fails there.
    tagCfgBlock<2340> block;
    uint32_t nReturned = 0;
    // The holiday table is asked for with -1 in place of a channel, as this method has none to
    // give.
    if (!QDR_GetDVRConfig(iUserID, CMD_HOLIDAYS, -1, block.data(), block.SIZE, &nReturned))
        return false;
    for (size_t i = 0; i < HOLIDAY_ENTRIES; ++i)
    {
        // Looks at the first byte of each entry: offset 4 for the first, 72 for the second, 4 + 31
        // * 68 = 2112 for the last. One that is not 0 settles the answer.
        if (block.bytes[4 + i * HOLIDAY_ENTRY_BYTES] != 0)
            return true;
    }
    return false;
}

// Asks for the audio and video compression abilities of one channel, falls back to the query
// without a channel, and lets the table read whichever text came back. Returns -1 only when the
// login is negative or both queries fail.
int CChannelConfigApp::GetAVCompressAbility(int32_t iUserID, int32_t iChannel,
                                            CCompressAbilityTable& table) const
{
    // Cleared before anything can fail, so after -1 the caller holds an empty table and not the
    // one from an earlier device.
    table = CCompressAbilityTable();
    if (iUserID < 0)
        return -1;
    // On the heap because 3 MiB could overrun a thread's stack. The zero fill gives a shorter
    // answer its terminator.
    std::vector<char> vecAnswer(AV_ANSWER_BYTES, '\0');
    // The same number goes in for audio and video, while the voice talk channel is fixed at 1. For
    // channel 2 the text asks for audio 2, voice talk 1 and video 2.
    const std::string strRequest =
        "<AudioVideoCompressInfo><AudioChannelNumber>" + std::to_string(iChannel) +
        "</AudioChannelNumber><VoiceTalkChannelNumber>1</VoiceTalkChannelNumber><VideoChannelNumber>" +
        std::to_string(iChannel) + "</VideoChannelNumber></AudioVideoCompressInfo>";
    const std::clock_t start = std::clock();
    bool bAnswered = QDR_GetDeviceAbility(iUserID, AV_ABILITY_CHANNEL, strRequest.data(),
                                          static_cast<uint32_t>(strRequest.size()), vecAnswer.data(),
                                          static_cast<uint32_t>(vecAnswer.size())) != 0;
    // Taken before the fallback, so the logged figure covers the first query alone. It is in
    // std::clock ticks, not milliseconds.
    const long lTicks = static_cast<long>(std::clock() - start);
    if (bAnswered)
    {
        qCDebug(lcSdkConfig, "--RM--- sus: %ld", lTicks);
    }
    else
    {
        qCDebug(lcSdkConfig, "--RM--- fal: %ld", lTicks);
        // Reuses the answer buffer, and with no request text the result is not narrowed to
        // iChannel.
        bAnswered = QDR_GetDeviceAbility(iUserID, AV_ABILITY_ALL_CHANNELS, nullptr, 0, vecAnswer.data(),
                                         static_cast<uint32_t>(vecAnswer.size())) != 0;
        if (!bAnswered)
            qCDebug(lcSdkConfig, "QDR_GetDeviceAbility failed. QDR_GetLastError = %u", QDR_GetLastError());
    }
    if (!bAnswered)
        return -1;
    // A device that fills the whole buffer leaves no terminator.
    table.Read(std::string(vecAnswer.data(), strnlen(vecAnswer.data(), vecAnswer.size())));
    return 0;
}

// Accepts two kinds of code: a table index, or, with the top bit set, a rate given directly in the
// remaining bits. The result 0 stands for code 0 as well as for an unknown index.
uint32_t CChannelConfigApp::BitrateCodeToKbps(uint32_t nCode)
{
    // The position is the code, so entries must not be sorted in, removed or inserted: code 23
    // gives 2048 and code 30, the last, gives 8192.
    static constexpr std::array<uint32_t, 31> KBPS = {
        0,   16,  32,  48,   64,   80,   96,   128,  160,  192,  224,  256,  320,  384,  448, 512,
        640, 768, 896, 1024, 1280, 1536, 1792, 2048, 2560, 3072, 4096, 5120, 6144, 7168, 8192};
    // Drops the marker bit and divides by 1024, rounding down: 0x80200000 leaves 2097152, which
    // gives 2048, while a remainder below 1024 gives 0.
    if (nCode & 0x80000000u)
        return (nCode & 0x7FFFFFFFu) / 1024;
    // The bounds check covers codes from newer or odd devices: 31 is one past the end and yields
    // 0.
    return nCode < KBPS.size() ? KBPS[nCode] : 0;
}

// Maps a loosely written resolution name to one fixed label with its size. The search is by
// substring and ignores case, so "4cif" with bPal false becomes "4CIF(704*480)".
std::string CChannelConfigApp::NormalizeResolutionName(const std::string& strName, bool bPal)
{
    struct Rule
    {
        const char* pContains;
        const char* pPal;
        const char* pNtsc;
    };
    // The order matters, since the first match wins and short names are part of longer ones. "CIF"
    // must follow "QCIF" and "4CIF", "VGA" must follow "QVGA" and "SVGA", "XGA" must follow
    // "SXGA", and "1080" must follow "1080I". New rules go before any rule whose text they
    // contain. Only the first six rows differ between PAL and NTSC.
    static constexpr Rule RULES[] = {
        {"DCIF", "DCIF(528*384)", "DCIF(528*320)"},
        {"QCIF", "QCIF(176*144)", "QCIF(176*120)"},
        {"4CIF", "4CIF(704*576)", "4CIF(704*480)"},
        {"2CIF", "2CIF(704*288)", "2CIF(704*240)"},
        {"WD1", "WD1(960*576)", "WD1(960*480)"},
        {"CIF", "CIF(352*288)", "CIF(352*240)"},
        {"QQVGA", "QQVGA(160*120)", "QQVGA(160*120)"},
        {"QVGA", "QVGA(320*240)", "QVGA(320*240)"},
        {"UXGA", "UXGA(1600*1200)", "UXGA(1600*1200)"},
        {"SVGA", "SVGA(800*600)", "SVGA(800*600)"},
        {"720", "HD720p(1280*720)", "HD720p(1280*720)"},
        {"XVGA", "XVGA(1280*960)", "XVGA(1280*960)"},
        {"900", "HD900p(1600*912)", "HD900p(1600*912)"},
        {"SXGAP", "SXGAp(1280*1024)", "SXGAp(1280*1024)"},
        {"1080I", "HD1080i(1920*1080)", "HD1080i(1920*1080)"},
        {"1080", "HD1080p(1920*1080)", "HD1080p(1920*1080)"},
        {"SXGA", "SXGA(1280*1024)", "SXGA(1280*1024)"},
        {"XGA", "XGA(1024*768)", "XGA(1024*768)"},
        {"VGA", "VGA(640*480)", "VGA(640*480)"},
    };
    std::string strUpper = strName;
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(strUpper.begin(), strUpper.end(), strUpper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const Rule& rule : RULES)
    {
        // "1080p" is searched as "1080P", passes the "1080I" rule and stops at "1080", giving
        // "HD1080p(1920*1080)".
        if (strUpper.find(rule.pContains) != std::string::npos)
            return bPal ? rule.pPal : rule.pNtsc;
    }
    // Without a match the caller gets the name as it was passed in, not the upper-case copy; an
    // empty name comes back empty.
    return strName;
}

} // namespace Vexmira
