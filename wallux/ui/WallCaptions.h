#pragma once

#include "module/MonitorInfo/MONITORINFO_ID.h"

#include <quadrel/QuadrelDecoder.h>

#include <QPixmap>
#include <QStringList>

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
    // stands stopped; pChan is the channel's record as the decoder gave it, when read.
    static void ShowWindowCaption(const MONITORINFO_ID& id, int iWnd, int iState, bool bLoop,
                                  const QStringList& lstCameras,
                                  const QDR_MATRIX_DEC_CHAN_INFO* pChan = nullptr);
    // Asks the decoder for a still of what the window decodes on a worker, a device call that may take
    // long; the window shows it once it comes (a plain tile where the decoder gives none). A newer ask,
    // or a window that stops decoding meanwhile, drops the picture still to come.
    static void ShowDecodedPicture(const MONITORINFO_ID& id, int iWnd);
    // Every window of the shown wall is told what its decoder shows, also what was set before the page
    // opened.
    static void ShowWallCaptions(const std::vector<MONITORINFO_ID>& vecIds);
};

} // namespace Wallux
