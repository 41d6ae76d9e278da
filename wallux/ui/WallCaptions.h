#pragma once

#include "Public/CBackgroundJob.h"
#include "module/MonitorInfo/MONITORINFO_ID.h"

#include <quadrel/QuadrelDecoder.h>

#include <QByteArray>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <vector>

namespace Wallux
{

class MonitorInfo_Base;
struct tagStreamData;

// What the TV-wall page's windows say of what they decode: the caption, the still and the cameras' names.
class CWallCaptions
{
public:
    // The names of the cameras the window decodes (the host's, else where the camera is), the host's
    // cameras through pStreams when given.
    static QStringList DecodedCameraNames(const MonitorInfo_Base& info, int iWnd,
                                          std::vector<tagStreamData>* pStreams);
    // The window shows what it decodes and whether it decodes, cycles, has no camera, cannot reach it or
    // stands stopped; pChan is the channel's record as the decoder gave it, when read, and pPicture the
    // still (JPEG bytes) read with it (without one, the still is asked for here).
    static void ShowWindowCaption(const MONITORINFO_ID& id, int iWnd, int iState, bool bLoop,
                                  const QStringList& lstCameras,
                                  const QDR_MATRIX_DEC_CHAN_INFO* pChan = nullptr,
                                  const QByteArray* pPicture = nullptr);
    // Every window of the shown wall is told what its decoder shows, also what was set before the page
    // opened: the windows' states are read on a worker and shown when they come, then fnShown runs; the
    // holder of the job going drops them.
    static CBackgroundJob ShowWallCaptions(const std::vector<MONITORINFO_ID>& vecIds,
                                           std::function<void()> fnShown);
};

} // namespace Wallux
