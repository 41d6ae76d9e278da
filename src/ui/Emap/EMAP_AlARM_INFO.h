#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One alarm as the e-map sees it; the text ("hh:mm:ss <type>") is its identity, so its end carries the
// same text.
struct EMAP_AlARM_INFO
{
    int32_t DeviceLSH = -1;
    // -1 for alarms of the device as a whole.
    int32_t ChannelLSH = -1;
    QString AlarmText;
};

Q_DECLARE_METATYPE(EMAP_AlARM_INFO)
