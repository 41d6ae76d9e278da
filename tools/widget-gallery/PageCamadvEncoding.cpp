// The camera's advanced encoding dialog on the main stream of a 720P camera (a custom bit rate, the
// frame rates of the resolution, the encoding types and complexities the device offers) and on its
// event stream.
#include "Gallery.h"

#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "Pages/Config/CameraPages/AdvancedResolutionCfg.h"

namespace
{

Vexmira::CAudioVideoCompressInfoCapability EncodingCapability()
{
    const auto list = [](const std::vector<int32_t>& vecValues)
    {
        Vexmira::CValueList values;
        values.AssignValues(vecValues);
        return values;
    };
    Vexmira::CAudioVideoCompressInfoCapability cap;
    cap.valid = true;
    cap.VideoCompressInfo.valid = true;
    Vexmira::CVideoChannelEntryCapability channel;
    channel.valid = true;
    Vexmira::CCompressResolutionEntryCapability hd;
    hd.valid = true;
    hd.Index = 19;
    hd.VideoFrameRate = {0, 10, 14, 13, 16};
    hd.VideoBitrate.range.AssignBounds(256, 4096);
    hd.VideoBitrate.valid = true;
    Vexmira::CStreamCompressCapability& main = channel.MainChannel;
    main.valid = true;
    main.VideoResolutionList.push_back(hd);
    main.VideoEncodeType = list({0, 1, 7});
    main.VideoEncodeEfficiency = list({0, 1, 2});
    main.IntervalBPFrame = list({0, 2});
    cap.VideoCompressInfo.entries.push_back(channel);
    return cap;
}

QImage ShootEncoding(int iStream)
{
    // Main: 720P at a custom 3000 Kbps, 15 frames, constant rate, STD_H264 at middle complexity. Event:
    // 4CIF at 2048 Kbps, full frame.
    QDR_COMPRESS_CFG record{};
    record.size = sizeof(record);
    QDR_STREAM_PARAM& main = record.mainStream;
    main.streamType = 1;
    main.resolution = 19;
    main.bitrateType = 1;
    main.videoBitrate = AdvancedResolutionCfg::CustomBitrate(3000);
    main.frameRate = 14;
    main.iFrameInterval = 50;
    main.videoEncodeType = 1;
    main.complexity = 1;
    QDR_STREAM_PARAM& event = record.eventStream;
    event.streamType = AdvancedResolutionCfg::EVENT_PARAMS_ON;
    event.resolution = 2;
    event.videoBitrate = 23;
    static const auto s_cap = EncodingCapability();
    AdvancedResolutionCfg dialog(nullptr);
    dialog.SetTitle(AdvancedResolutionCfg::tr("Advanced Settings"));
    dialog.SetStreamIndex(iStream);
    dialog.SetCompressBlock(record);
    // A type outside the advanced-video family: the event stream shows the main stream's type, locked.
    dialog.SetDeviceType(iStream == 2 ? 3 : 196);
    dialog.SetCompressCapability(&s_cap);
    dialog.SetDrawnFrameVisible(false);
    dialog.BuildChoices();
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_encodingMain("camadv-encoding", "main", [] { return ShootEncoding(0); });
const GalleryRegistrar s_encodingEvent("camadv-encoding", "event", [] { return ShootEncoding(2); });

} // namespace
