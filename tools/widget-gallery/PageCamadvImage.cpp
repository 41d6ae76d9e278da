// The camera image parameters dialog on its video, exposure and back-light pages.
#include "Gallery.h"

#include "Pages/Config/CameraPages/CCDParam.h"
#include "Public/CBaseDialog.h"

#include <QListWidget>

#include <cstring>

namespace
{

// A camera with every page: picture levels, white balance, a list of exposure times with a custom one,
// WDR, day/night switching, gamma, noise reduction, six back-light areas and the other switches.
const char* const IMAGE_CAPABILITY =
    "<CAMERAPARA><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>"
    "<PowerLineFrequencyMode><Range>0,1</Range></PowerLineFrequencyMode>"
    "<WhiteBalance><WhiteBalanceMode><Range>1,2,3</Range></WhiteBalanceMode>"
    "<WhiteBalanceModeRGain><Min>0</Min><Max>255</Max></WhiteBalanceModeRGain></WhiteBalance>"
    "<Exposure><ExposureSet><Range>0,3,4,5,6,7,8,10</Range></ExposureSet>"
    "<exposureUSERSET><Min>10</Min><Max>320000</Max></exposureUSERSET></Exposure>"
    "<IrisMode><Range>0,1</Range></IrisMode><AutoApertureLevel><Min>0</Min><Max>100</Max></AutoApertureLevel>"
    "<GainLevel><Min>0</Min><Max>100</Max></GainLevel><BrightnessLevel><Min>0</Min><Max>100</Max></"
    "BrightnessLevel>"
    "<ContrastLevel><Min>0</Min><Max>100</Max></ContrastLevel><SharpnessLevel><Min>0</Min><Max>100</Max></"
    "SharpnessLevel>"
    "<SaturationLevel><Min>0</Min><Max>100</Max></SaturationLevel><HueLevel><Min>0</Min><Max>100</Max></"
    "HueLevel>"
    "<WDR><WDREnabled><Range>0,1,2</Range></WDREnabled></WDR>"
    "<Backlight><BacklightMode><Range>0,1,2,3,4,5,6</Range></BacklightMode>"
    "<BacklightLevel><Min>0</Min><Max>100</Max></BacklightLevel></Backlight>"
    "<Mirror><Range>0,1,2,3</Range></Mirror></ChannelEntry></ChannelList></CAMERAPARA>";

// Fills a parameter block by byte offset, gives it to the dialog with the parsed capability, then
// turns to the page at position iPage in the dialog's list. The block is the same for every page,
// so the shots differ only in the page shown.
QImage ShootImage(int iPage)
{
    // Brightness 60, 1/50 s, iris automatic at 40, the back light compensated in the middle at 70.
    CCDParam::Block block;
    // The block begins with its own size as a four-byte number.
    const uint32_t nSize = 152;
    // The exposure time counts microseconds: 20000 of them are 0.02 s, or 1/50 s, well inside the
    // 10 to 320000 the capability allows for a custom time.
    const uint32_t nTime = 20000;
    std::memcpy(block.data(), &nSize, 4);
    // Four-byte fields are copied in with memcpy, which works at any offset in a byte block; the
    // loop below handles the fields that take one byte.
    std::memcpy(block.data() + CCDParam::EXPOSURE_TIME, &nTime, 4);
    // The first entry spells out std::pair so that the type of the list can be deduced; the braces
    // after it follow that type. Levels stay within the capability's 0 to 100, and the modes are
    // ones it lists, such as 5 among the back-light modes 0 to 6, so the cast to a byte loses
    // nothing.
    for (const auto& [at, value] : {std::pair{CCDParam::BRIGHTNESS, 60},
                                    {CCDParam::CONTRAST, 50},
                                    {CCDParam::SHARPNESS, 45},
                                    {CCDParam::SATURATION, 55},
                                    {CCDParam::HUE, 50},
                                    {CCDParam::GAIN, 30},
                                    {CCDParam::APERTURE, 40},
                                    {CCDParam::BACKLIGHT_MODE, 5},
                                    {CCDParam::BACKLIGHT_LEVEL, 70},
                                    {CCDParam::WB_MODE, 1}})
        block.bytes[at] = static_cast<uint8_t>(value);
    // The XML is parsed once, on the first shot, and the result is shared by all three pages.
    static const Vexmira::CCameraParamCapability s_ability(IMAGE_CAPABILITY);
    CCDParam dialog(nullptr);
    dialog.SetParam(0, 1, "Yard camera", s_ability, block);
    // The row is set after SetParam, once the dialog has its capability and values. The list is
    // found by its object name, so renaming it in the dialog breaks this lookup.
    dialog.findChild<QListWidget*>("m_pListWidget")->setCurrentRow(iPage);
    // The parameters sit inside a host dialog, so the title is set on the host and the host is
    // what gets grabbed.
    CBaseDialog* pHost = dialog.HostDialog();
    pHost->SetTitle(CCDParam::tr("CCD Parameters"));
    return GrabWithPopups(pHost);
}
// The numbers are positions in the page list: 0 is video, 2 exposure and 7 back light. A page
// added or moved ahead of them shifts these numbers.
const GalleryRegistrar s_imageVideo("camadv-image", "video", [] { return ShootImage(0); });
const GalleryRegistrar s_imageExposure("camadv-image", "exposure", [] { return ShootImage(2); });
const GalleryRegistrar s_imageBackLight("camadv-image", "backlight", [] { return ShootImage(7); });

} // namespace
