#pragma once

#include "module/DecoderMgr/CDecoder.h"

#include <optional>

class QWidget;
struct WaitDialogOptions;

namespace Wallux
{

// The wait dialog of a round trip to the decoder, with Cancel: it names the device it waits for.
WaitDialogOptions DecoderWaitOptions(const tagDecoderData& rec);

// Logs the decoder in on a worker behind the wait dialog with Cancel, as the host's login thread does
// (the decoder keeps its own lock). Gives whether it logged in, or nothing when the user stopped waiting:
// the login then goes on, and the decoder tells its observers how it ended. bFresh logs out first.
std::optional<bool> LoginBehindWaitDialog(QWidget* pParent, const CHandle<CDecoder>& hDecoder,
                                          bool bFresh = false);

// A record's login check (CDecoderMgr::CheckDecoderLegal) on a worker behind the wait dialog: the
// record's serial number comes back in it. Nothing when the user stopped waiting.
struct tagLegalCheck
{
    bool Legal = false;
    int32_t Error = 0;
};
std::optional<tagLegalCheck> CheckLegalBehindWaitDialog(QWidget* pParent, tagDecoderData& rec);

} // namespace Wallux
