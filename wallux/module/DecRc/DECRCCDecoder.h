#pragma once

#include <wallux/WalluxApi.h>

#include <cstdint>
#include <mutex>
#include <vector>

namespace Wallux
{

struct tagSlotChannel;

// The wall's resource object of one decoder: which decoding channels serve which windows of its
// outputs. Each decoder model gets its own kind; this is the common part.
class DECRCCDecoder
{
public:
    explicit DECRCCDecoder(const tagDecoderData& rec);
    virtual ~DECRCCDecoder() = default;
    DECRCCDecoder(const DECRCCDecoder&) = delete;
    DECRCCDecoder& operator=(const DECRCCDecoder&) = delete;

    int32_t GetDecoderLsh() const { return m_iDecoderLsh; }
    uint16_t GetSubSysType() const { return m_usSubSysType; }

    // The decoding channel of each window of an output split into iWindows: window i of output index k
    // takes channel first + k * iWindows + i. False, with DECRCCGetLastError set, when the decoder's
    // channels run out or the output is not the decoder's.
    virtual bool AllocWindowChannels(int32_t iOutputNo, int32_t iWindows, std::vector<tagSlotChannel>& out);
    // The decoder's decoding channels, as its ability reported them.
    void SetChannels(int32_t iFirst, int32_t iCount);

private:
    const int32_t m_iDecoderLsh;
    const uint16_t m_usSubSysType;
    const tagDecoderData m_struData;
    std::mutex m_mutex;
    int32_t m_iFirstChannel = 1;
    int32_t m_iChannelCount = 0;
};

// A matrix's resource object: where its joins take their main decoding.
class DECRCCMatrix
{
public:
    struct tagJoinMain
    {
        int32_t MainSlot = 0;
        int32_t MainOutput = 0;
    };

    explicit DECRCCMatrix(int32_t iMatrixLsh) : m_iMatrixLsh(iMatrixLsh) {}
    virtual ~DECRCCMatrix() = default;
    DECRCCMatrix(const DECRCCMatrix&) = delete;
    DECRCCMatrix& operator=(const DECRCCMatrix&) = delete;

    int32_t GetMatrixLsh() const { return m_iMatrixLsh; }
    bool GetJoinMainInfo(tagJoinMain& out) const;

private:
    const int32_t m_iMatrixLsh;
};

// The resource layer's last error: 1126 when none; texts for 1126 to 1143.
enum : int
{
    DECRCC_ERR_NONE = 1126,
    DECRCC_ERR_SLOT = 1127,
    DECRCC_ERR_NO_RESOURCE = 1128,
    DECRCC_ERR_DECODER_LSH = 1139,
    DECRCC_ERR_LAST = 1143,
};
int DECRCCGetLastError();
void DECRCCSetLastError(int iCode);
// The text of a code (iTranslate 1: translated), "Unknow Error" for any other code.
const char* DECRCCGetErrorText(int iCode, int iTranslate);

} // namespace Wallux
