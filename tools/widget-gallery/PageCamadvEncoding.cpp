// The camera's advanced encoding dialog on the main stream of a 720P camera (a custom bit rate, the
// frame rates of the resolution, the encoding types and complexities the device offers) and on its
// event stream.
#include "Gallery.h"

#include "InfoMgr/CapabilitySet/CAudioVideoCompressInfoCapability.h"
#include "Pages/Config/AdvancedResolutionCfg.h"
#include "Public/RecordFields.h"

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
    Vexmira::tagCfgBlock<116> record;
    WriteRecordField(record.bytes, 0, 4, 116);
    const size_t nMain = AdvancedResolutionCfg::STREAM_AT[0];
    record.bytes[nMain + AdvancedResolutionCfg::STREAM_TYPE] = 1;
    record.bytes[nMain + AdvancedResolutionCfg::RESOLUTION] = 19;
    record.bytes[nMain + AdvancedResolutionCfg::BITRATE_TYPE] = 1;
    WriteRecordField(record.bytes, nMain + AdvancedResolutionCfg::BITRATE, 4,
                     AdvancedResolutionCfg::CustomBitrate(3000));
    WriteRecordField(record.bytes, nMain + AdvancedResolutionCfg::FRAME_RATE, 4, 14);
    WriteRecordField(record.bytes, nMain + AdvancedResolutionCfg::I_FRAME, 2, 50);
    record.bytes[nMain + AdvancedResolutionCfg::ENCODE_TYPE] = 1;
    record.bytes[nMain + AdvancedResolutionCfg::COMPLEXITY] = 1;
    const size_t nEvent = AdvancedResolutionCfg::STREAM_AT[2];
    record.bytes[nEvent + AdvancedResolutionCfg::STREAM_TYPE] = AdvancedResolutionCfg::EVENT_PARAMS_ON;
    record.bytes[nEvent + AdvancedResolutionCfg::RESOLUTION] = 2;
    WriteRecordField(record.bytes, nEvent + AdvancedResolutionCfg::BITRATE, 4, 23);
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
