#pragma once
// The fixed-layout ability answers of a device that are lists of named values: the compression limits
// of one stream (1025) and the picture sizes of a channel (1026).

#include <quadrel/Quadrel.h>

#include <cstdint>
#include <string>
#include <vector>

namespace QuadrelSim
{

// The frame rates and bitrates the stream may take at the resolution its record asks for, up to
// what that resolution can carry; main and sub stream add the custom rate {-1, "Self-Define"}.
// QDR_ERR_PARAMETER for a request that is not the 140-byte one or names no stream.
uint32_t CompressLimits(const void* input, uint32_t inputLength, QDR_COMPRESSION_ABILITY* answer);
// One list of type 1: the sizes best first, each named ("CIF", "4CIF", "720P", ...).
void PictureSizes(const std::vector<int>& sizes, QDR_PICTURE_ABILITY* answer);
// What a resolution code carries, as the compression capability lists it: the frame-rate codes in rate
// order ("0,1,2,...") and the largest bit rate in Kbps.
std::string FrameRateCodes(int resolution);
int MaxKbps(int resolution);
// The channel the 1025 request names.
int32_t CompressLimitsChannel(const void* input);

} // namespace QuadrelSim
