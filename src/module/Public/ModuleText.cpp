/*
 * Defines the writable message and name texts with their English defaults, and the function that
 * replaces one of them. Apart from the application folder, each text lies in a fixed-width,
 * zero-terminated field, so a replacement must go through a bounded copy.
 */
#include "ModuleText.h"

#include <cstring>

namespace Vexmira
{

char g_TableMismatchPrefix[TABLE_PREFIX_TEXT_LEN] = "Not the same table: ";
char g_MissingTablePrefix[TABLE_PREFIX_TEXT_LEN] = "no table: ";
char g_CameraNamePrefix[KIND_NAME_TEXT_LEN] = "Camera";
char g_IPCameraNamePrefix[KIND_NAME_TEXT_LEN] = "IPCamera";
char g_ZeroCameraNamePrefix[KIND_NAME_TEXT_LEN] = "ZeroCamera";
char g_DecoderOutputNamePrefix[DECODER_OUTPUT_KIND_COUNT][KIND_NAME_TEXT_LEN] = {"BNC", "VGA", "HDMI", "DVI",
                                                                                 "HD"};
char g_AlarmTypeName[ALARM_TYPE_NAME_COUNT][ALARM_TEXT_LEN] = {
    "Sensor alarm",
    "HDD full alarm",
    "Video lost alarm",
    "Motion detection alarm",
    "HDD unformatted alarm",
    "HDD read/write error alarm",
    "Video tampering alarm",
    "Video Standard mismatch alarm",
    "Illegal access alarm",
    "Video signal exception",
    "Alarm for record error",
    "Array exception",
    "Input/Recording resolution mismatch alarm",
    "Unknow alarm",
    "Pir alarm",
    "Wireless alarm",
    "Emergency alarm",
    "Cross armed surface alarm",
    "Enter alarm",
    "Leave alarm",
    "Intrusion alarm",
    "Loitering alarm",
    "Things take place alarm",
    "Parking alarm",
    "Rapid motion alarm",
    "People gathering alarm",
};
// A translation has to keep %s before %d, because the arguments are passed in that order.
char g_GuardFailedFormat[GUARD_FORMAT_COUNT][GUARD_FORMAT_TEXT_LEN] = {
    "Failed to setup alarm, device name: %s, error code: %d.",
    "Failed to setup alarm, NVR name: %s, error code: %d.",
    "Failed to setup alarm, decoder name: %s, error code: %d.",
};
std::string ApplicationDirectory;
char g_DecoderAlarmText[DECODER_ALARM_TEXT_COUNT][ALARM_TEXT_LEN] = {
    "Switch Alarms",
    "Analog Alarms",
    "Fault Alarms",
    "Pull Out Sub Board",
    "Insert Sub Board",
    "Over temperature Max limits",
    "Over Temperature Min Limits",
    "Fan State Exception",
    "Sub System Exception",
    "Optical Excption",
    "Front Panel Excption",
};

void SetTextEntry(char* entry, std::size_t width, std::string_view text)
{
    // Without this test a width of 0 would make width - 1 wrap round to a huge limit.
    if (!entry || width == 0)
        return;
    std::size_t length = text.size();
    if (length > width - 1)
    {
        // With width 5 and "abc" followed by E2 82 AC, length starts at 4. Byte 4 is 82, a
        // continuation, so length drops to 3; byte 3 is E2, a first byte, and only "abc" is
        // copied.
        length = width - 1;
        // Step back over continuation bytes so the cut lands before the sequence's first byte.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(entry, text.data(), length);
    // length is at most width - 1, so at least one zero is written; clearing the rest also removes
    // what a longer earlier text left behind.
    std::memset(entry + length, 0, width - length);
}

} // namespace Vexmira
