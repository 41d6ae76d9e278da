#pragma once

#include <QMetaType>

#include <cstdint>

// One progress report of a search or transfer: amount done and total amount.
struct ProgressInfo
{
    int32_t iCurrent = 0;
    int32_t iTotal = 0;
};

Q_DECLARE_METATYPE(ProgressInfo)
