/*
 * Keeps the resource layer's last error code per thread, turns codes into translated text, and
 * sorts a decoder's display channel numbers into kinds. The sorting relies on the record's first
 * numbers rising in the order VGA, BNC, HDMI, DVI, since a kind ends where the next one begins.
 */
#include "DECRCError.h"

#include <QCoreApplication>

#include <array>

namespace Wallux
{

namespace
{

thread_local int t_iLastRcError = RC_ERR_NONE;

} // namespace

int SetLastRcError(int iCode)
{
    t_iLastRcError = iCode;
    return iCode;
}

int GetLastRcError()
{
    return t_iLastRcError;
}

QString GetRcErrorText(int iCode, int iFlag)
{
    // The position is the code minus 1126, so the order must follow the enum: 1128 picks index 2,
    // "No available resource!". A code added before the last one needs its text at the same place.
    static constexpr std::array<const char*, RC_ERR_LAST_TEXT - RC_ERR_NONE + 1> s_texts{
        QT_TRANSLATE_NOOP("QObject", "No errro"),
        QT_TRANSLATE_NOOP("QObject", "Slot No. is not right!"),
        QT_TRANSLATE_NOOP("QObject", "No available resource!"),
        QT_TRANSLATE_NOOP("QObject", "Login Decoder failed"),
        QT_TRANSLATE_NOOP("QObject", "Get the decoder info failed"),
        QT_TRANSLATE_NOOP("QObject", "Login Matrix failed"),
        QT_TRANSLATE_NOOP("QObject", "Get Matrix info failed"),
        QT_TRANSLATE_NOOP("QObject", "set the decoder info failed"),
        QT_TRANSLATE_NOOP("QObject", "the resource is task by other decoder"),
        QT_TRANSLATE_NOOP("QObject", "the task slot no is error"),
        QT_TRANSLATE_NOOP("QObject", "the decoder is used for trunk"),
        QT_TRANSLATE_NOOP("QObject", "the disp channel no is error"),
        QT_TRANSLATE_NOOP("QObject", "the decoder resource init error"),
        QT_TRANSLATE_NOOP("QObject", "the decoder lsh is error"),
        QT_TRANSLATE_NOOP("QObject", "the decoder is used for bigscreen"),
        QT_TRANSLATE_NOOP("QObject", "find free rc for bigscreen main slot failed"),
        QT_TRANSLATE_NOOP("QObject", "Get CardServer Ability Failed"),
        QT_TRANSLATE_NOOP("QObject", "Get Decoder Ability Failed"),
    };
    if (iFlag != 1)
        return {};
    const char* pText = (iCode >= RC_ERR_NONE && iCode <= RC_ERR_LAST_TEXT)
                            ? s_texts[static_cast<size_t>(iCode - RC_ERR_NONE)]
                            : QT_TRANSLATE_NOOP("QObject", "Unknow Error");
    return QCoreApplication::translate("QObject", pText);
}

bool ClassifyDisplayChannel(int iDisplay, int& iKind, int& iIndex, const tagDecoderData& rec)
{
    // The results are set first, so a refused channel leaves kind -1 and index 0.
    iKind = -1;
    iIndex = 0;
    if (iDisplay < 1)
        return false;
    // With first numbers 1, 9, 25 and 29, channel 10 is BNC index 1 and channel 30 is DVI index 1.
    // DVI has no upper end here.
    if (iDisplay >= rec.VGAStartNo && iDisplay < rec.BNCStartNo)
        iKind = RC_KIND_VGA, iIndex = iDisplay - rec.VGAStartNo;
    else if (iDisplay >= rec.BNCStartNo && iDisplay < rec.HDMIStartNo)
        iKind = RC_KIND_BNC, iIndex = iDisplay - rec.BNCStartNo;
    else if (iDisplay >= rec.HDMIStartNo && iDisplay < rec.DVIStartNo)
        iKind = RC_KIND_HDMI, iIndex = iDisplay - rec.HDMIStartNo;
    else if (iDisplay >= rec.DVIStartNo)
        iKind = RC_KIND_DVI, iIndex = iDisplay - rec.DVIStartNo;
    else
        return false;
    return iIndex >= 0;
}

bool IsNotBncDisplay(int iDisplay, const tagDecoderData& rec)
{
    int iKind = -1;
    int iIndex = 0;
    // A channel that cannot be classified also gives false.
    return ClassifyDisplayChannel(iDisplay, iKind, iIndex, rec) && iKind != RC_KIND_BNC;
}

} // namespace Wallux
