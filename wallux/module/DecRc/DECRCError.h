#pragma once

#include <wallux/WalluxApi.h>

#include <QString>

namespace Wallux
{

// Codes of the resource layer; callers show GetRcErrorText for a code in [1126, 1275].
enum : int
{
    RC_ERR_NONE = 1126,
    RC_ERR_SLOT = 1127,
    RC_ERR_NO_RESOURCE = 1128,
    RC_ERR_LOGIN_DECODER = 1129,
    RC_ERR_GET_DISPLAY = 1130,
    RC_ERR_LOGIN_MATRIX = 1131,
    RC_ERR_GET_MATRIX = 1132,
    RC_ERR_SET_DISPLAY = 1133,
    RC_ERR_TAKEN = 1134,
    RC_ERR_TASK_SLOT = 1135,
    RC_ERR_TRUNK = 1136,
    RC_ERR_DISPLAY_NO = 1137,
    RC_ERR_INIT = 1138,
    RC_ERR_DECODER_LSH = 1139,
    RC_ERR_BIG_SCREEN = 1140,
    RC_ERR_LAST_TEXT = 1143,
    RC_ERR_RANGE_LAST = 1275,
};

// The last error is kept per thread, so a wall operation reads its own.
int SetLastRcError(int iCode);
int GetLastRcError();
// iFlag 1: the code's translated text ("Unknow Error" for a code without one); any other flag: empty.
QString GetRcErrorText(int iCode, int iFlag);
inline bool IsRcErrorCode(int iCode)
{
    return iCode >= RC_ERR_NONE && iCode <= RC_ERR_RANGE_LAST;
}

// Display kinds of a decoder's display channels.
enum : int
{
    RC_KIND_VGA = 0,
    RC_KIND_BNC = 1,
    RC_KIND_HDMI = 2,
    RC_KIND_DVI = 3,
};
// Kind and index within the kind of display channel iDisplay, by the record's first numbers.
bool ClassifyDisplayChannel(int iDisplay, int& iKind, int& iIndex, const tagDecoderData& rec);
bool IsNotBncDisplay(int iDisplay, const tagDecoderData& rec);

} // namespace Wallux
