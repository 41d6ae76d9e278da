#pragma once

#include "Public/CBackgroundJob.h"

#include <functional>

class QWidget;

namespace Wallux
{

// A decoder's big screens rebuilt on the wall, the video-wall layout read from the device on a worker.
// In the background: the wall goes on and the screens are drawn when the answer comes, then fnBuilt runs
// (at once when there is nothing to read); the holder of the job going drops the answer.
CBackgroundJob RestoreDecoderScreensInBackground(int iDecoderLsh, std::function<void()> fnBuilt);
// For a user who waits for the screen: behind the wait dialog with Cancel; false when cancelled, and
// then nothing is built.
bool RestoreDecoderScreensBehindWaitDialog(QWidget* pParent, int iDecoderLsh);

} // namespace Wallux
