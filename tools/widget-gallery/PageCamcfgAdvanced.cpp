// The camera settings' advanced record dialog.
#include "Gallery.h"

#include "Pages/Config/AdvancedRecordCfg.h"

namespace
{

QImage ShootAdvancedRecord()
{
    // A camera that keeps its files 30 days and records audio, on a device with redundant recording.
    Vexmira::tagCfgBlock<508> record;
    record.bytes[492] = 30;
    record.bytes[497] = 1;
    AdvancedRecordCfg dialog(nullptr);
    dialog.SetTitle(AdvancedRecordCfg::tr("Advanced Settings"));
    dialog.SetRecordBlock(record);
    dialog.SetCabacBlock({});
    dialog.SetDeviceType(196);
    dialog.ShowSettings(true);
    return GrabWithPopups(&dialog);
}
const GalleryRegistrar s_advancedRecord("camcfg", "advanced-record", &ShootAdvancedRecord);

} // namespace
