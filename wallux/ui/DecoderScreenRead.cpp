/*
 * Rebuilds a decoder's big screens in three steps: prepare the read, run it on a worker, give the
 * answer to the screen builder. One function returns the running job and reports through a
 * callback, the other waits behind a dialog and builds nothing when cancelled. When there is
 * nothing to read, both still call the builder, with an empty answer.
 */
#include "DecoderScreenRead.h"

#include "DecoderLoginWait.h"

#include "Public/CSingleton.h"
#include "Public/OffGuiThread.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/ScreenMgr/CScreenBuilder.h"

#include <optional>

namespace Wallux
{

namespace
{

CScreenBuilder& Builder()
{
    return *Vexmira::CSingleton<CScreenBuilder>::GetInstance();
}

} // namespace

CBackgroundJob RestoreDecoderScreensInBackground(int iDecoderLsh, std::function<void()> fnBuilt)
{
    std::optional<tagDecoderScreenJob> read = Builder().PrepareDecoderScreenRead(iDecoderLsh);
    if (!read)
    {
        Builder().RestoreDecoderBigScreensFrom(iDecoderLsh, std::nullopt);
        if (fnBuilt)
            fnBuilt();
        return {};
    }
    return RunInBackground(
        [read = std::move(*read)]() mutable
        {
            BigScreenCtrl::RunDecoderBigScreenInfo(read);
            return read;
        },
        [iDecoderLsh, fnBuilt = std::move(fnBuilt)](const tagDecoderScreenJob& done)
        {
            Builder().RestoreDecoderBigScreensFrom(iDecoderLsh, done);
            if (fnBuilt)
                fnBuilt();
        });
}

bool RestoreDecoderScreensBehindWaitDialog(QWidget* pParent, int iDecoderLsh)
{
    std::optional<tagDecoderScreenJob> read = Builder().PrepareDecoderScreenRead(iDecoderLsh);
    // Starts empty, so the dialog still opens, without a name, when the decoder is not found.
    tagDecoderData rec{};
    if (const auto pDecoder =
            Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh).TryPin())
        rec = pDecoder->CopyDecoderData();
    if (read)
    {
        read = RunBehindWaitDialog(pParent, DecoderWaitOptions(rec),
                                   [job = std::move(*read)]() mutable
                                   {
                                       BigScreenCtrl::RunDecoderBigScreenInfo(job);
                                       return job;
                                   });
        // Empty here can only mean a cancelled wait: the case of nothing to read skipped this
        // block.
        if (!read)
            return false;
    }
    Builder().RestoreDecoderBigScreensFrom(iDecoderLsh, read);
    return true;
}

} // namespace Wallux
