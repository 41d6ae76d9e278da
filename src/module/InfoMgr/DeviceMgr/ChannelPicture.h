#pragma once
// Still pictures of channels, kept as JPEG files in one folder per device under "ChannelPicture/".

#include "InfoMgr/CHandle.h"

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <string>

namespace Vexmira
{

class CChannel;

// The channel's picture file, captured from the device when the stored one is missing or refresh is
// asked; empty when there is none. Never throws.
std::string GetChannelPicture(const CHandle<CChannel>& hChannel, bool bRefresh);

// Captures into the file, falling back to picture sizes the device supports. On failure iError holds
// the SDK's error code.
bool CaptureChannelPicture(int32_t& iError, int32_t iUserID, int32_t iChannelNo, int32_t iChannelLSH,
                           const QDR_JPEGPARA& struParam, const std::string& strFilePath);

// Removes the picture folder (or file) named by the number: a device LSH removes all its pictures.
void DeleteChannelPicture(int32_t iNumber);

// Forgets the picture size remembered for every channel: the module reset of the tests, whose fresh
// databases hand out the same channel keys again.
void ForgetChannelPictureSizes();

} // namespace Vexmira
