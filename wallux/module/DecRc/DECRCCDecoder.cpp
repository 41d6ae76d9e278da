#include "DECRCCDecoder.h"

#include "module/TvwallCtrl/CTvwallCtrl.h"

#include <QCoreApplication>

#include <array>

namespace Wallux
{

namespace
{

thread_local int t_iLastError = DECRCC_ERR_NONE;

// Each decoder model numbers its outputs in its own way; the common one counts the non-BNC outputs in
// the order the decoder numbers them, then the BNC outputs.
int32_t OutputIndex(const tagDecoderData& rec, int32_t iOutputNo)
{
    struct Range
    {
        int32_t First;
        int32_t Count;
    };
    const std::array<Range, 4> ranges{{{rec.VGAStartNo, rec.VGAOutputNum},
                                       {rec.HDMIStartNo, rec.HDMIOutputNum},
                                       {rec.DVIStartNo, rec.DVIOutputNum},
                                       {rec.BNCStartNo, rec.BNCOutputNum}}};
    int32_t iBase = 0;
    for (const Range& range : ranges)
    {
        if (iOutputNo >= range.First && iOutputNo < range.First + range.Count)
            return iBase + iOutputNo - range.First;
        iBase += range.Count;
    }
    return -1;
}

} // namespace

DECRCCDecoder::DECRCCDecoder(const tagDecoderData& rec)
    : m_iDecoderLsh(rec.LSH), m_usSubSysType(rec.SubSysType), m_struData(rec)
{
}

bool DECRCCDecoder::AllocWindowChannels(int32_t iOutputNo, int32_t iWindows, std::vector<tagSlotChannel>& out)
{
    out.clear();
    const int32_t iIndex = OutputIndex(m_struData, iOutputNo);
    if (iIndex < 0 || iWindows <= 0)
    {
        DECRCCSetLastError(DECRCC_ERR_SLOT);
        return false;
    }
    std::lock_guard lock(m_mutex);
    const int32_t iStart = m_iFirstChannel + iIndex * iWindows;
    if ((iIndex + 1) * iWindows > m_iChannelCount)
    {
        DECRCCSetLastError(DECRCC_ERR_NO_RESOURCE);
        return false;
    }
    for (int32_t i = 0; i < iWindows; ++i)
        out.push_back({m_struData.SlotNum > 0 ? m_struData.SlotNum : 0, iStart + i});
    DECRCCSetLastError(DECRCC_ERR_NONE);
    return true;
}

void DECRCCDecoder::SetChannels(int32_t iFirst, int32_t iCount)
{
    std::lock_guard lock(m_mutex);
    m_iFirstChannel = iFirst;
    m_iChannelCount = iCount;
}

bool DECRCCMatrix::GetJoinMainInfo(tagJoinMain& out) const
{
    out = {1, 1};
    return true;
}

int DECRCCGetLastError()
{
    return t_iLastError;
}

void DECRCCSetLastError(int iCode)
{
    t_iLastError = iCode;
}

const char* DECRCCGetErrorText(int iCode, int iTranslate)
{
    static constexpr std::array<const char*, DECRCC_ERR_LAST - DECRCC_ERR_NONE + 1> s_texts{
        QT_TRANSLATE_NOOP("DECRCC", "No errro"),
        QT_TRANSLATE_NOOP("DECRCC", "Slot No. is not right!"),
        QT_TRANSLATE_NOOP("DECRCC", "No available resource!"),
        QT_TRANSLATE_NOOP("DECRCC", "Login Decoder failed"),
        QT_TRANSLATE_NOOP("DECRCC", "Get the decoder info failed"),
        QT_TRANSLATE_NOOP("DECRCC", "Login Matrix failed"),
        QT_TRANSLATE_NOOP("DECRCC", "Get Matrix info failed"),
        QT_TRANSLATE_NOOP("DECRCC", "set the decoder info failed"),
        QT_TRANSLATE_NOOP("DECRCC", "the resource is task by other decoder"),
        QT_TRANSLATE_NOOP("DECRCC", "the task slot no is error"),
        QT_TRANSLATE_NOOP("DECRCC", "the decoder is used for trunk"),
        QT_TRANSLATE_NOOP("DECRCC", "the disp channel no is error"),
        QT_TRANSLATE_NOOP("DECRCC", "the decoder resource init error"),
        QT_TRANSLATE_NOOP("DECRCC", "the decoder lsh is error"),
        QT_TRANSLATE_NOOP("DECRCC", "the decoder is used for bigscreen"),
        QT_TRANSLATE_NOOP("DECRCC", "find free rc for bigscreen main slot failed"),
        QT_TRANSLATE_NOOP("DECRCC", "Get CardServer Ability Failed"),
        QT_TRANSLATE_NOOP("DECRCC", "Get Decoder Ability Failed"),
    };
    const char* pText = (iCode >= DECRCC_ERR_NONE && iCode <= DECRCC_ERR_LAST)
                            ? s_texts[static_cast<size_t>(iCode - DECRCC_ERR_NONE)]
                            : QT_TRANSLATE_NOOP("DECRCC", "Unknow Error");
    if (iTranslate != 1)
        return pText;
    // The translated text lives until the next call on this thread.
    static thread_local QByteArray s_translated;
    s_translated = QCoreApplication::translate("DECRCC", pText).toUtf8();
    return s_translated.constData();
}

} // namespace Wallux
