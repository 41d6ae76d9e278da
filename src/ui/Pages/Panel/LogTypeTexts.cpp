/*
 * Maps the numbers used by the log search and the settings to what the user sees, and back where
 * needed. Minor types are found by log type and value in constant tables, and their texts are
 * translated at each call. The functions at the end convert list positions and levels by range
 * check and simple arithmetic. They share no changing state, so the order of calls does not
 * matter.
 */
#include "LogTypeTexts.h"

#include <QCoreApplication>

#include <iterator>

namespace
{

// The text is kept in its source language and only marked for translation. The tables are built at
// compile time, before any translator is loaded.
struct SubType
{
    int iValue;
    const char* pszText;
};

// Values may have gaps, here 11 and 12, but must be unique within a table because the search stops
// at the first match. The same number means something else in another log: 3 is motion detection
// here and PTZ among the operations.
constexpr SubType kAlarmTypes[] = {
    {-1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
    {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Sensor Alarm")},
    {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD Full Alarm")},
    {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video lost Alarm")},
    {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Motion Detection Alarm")},
    {4, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD unFormatted Alarm")},
    {5, QT_TRANSLATE_NOOP("CLogSubTypeModel", "HDD R/W error Alarm")},
    {6, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video tampering Alarm")},
    {7, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Standard Mismatch Alarm")},
    {8, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Illegal Access Alarm")},
    {9, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Video Signal error Alarm")},
    {10, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Alarm for record error Alarm")},
    {13, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Input/recording resolution mismatch Alarm")},
    {901, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Cross armed surface Alarm")},
    {902, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Enter Alarm")},
    {903, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Leave Alarm")},
    {904, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Intrusion Alarm")},
    {905, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Loitering Alarm")},
    {906, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Things take place Alarm")},
    {907, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Parking Alarm")},
    {908, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Rapid motion Alarm")},
    {909, QT_TRANSLATE_NOOP("CLogSubTypeModel", "People Gathering Alarm")},
};

// The operation codes each value stands for are the database layer's categories.
constexpr SubType kOperationTypes[] = {
    {-1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
    {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Manage")},
    {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Group Manage")},
    {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Network Preview")},
    {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "PTZ")},
    {4, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Voice Talk")},
    {5, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Synchronization")},
    {6, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Channel Parameters Settings")},
    {8, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Playback")},
    {9, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Preview Snapshot File")},
    {10, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Playback")},
    {11, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local File Backup")},
    {12, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Parameters Settings")},
    {13, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Search")},
    {14, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Log Backup")},
    {15, QT_TRANSLATE_NOOP("CLogSubTypeModel", "EMap Manage")},
    {16, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Send Email")},
    {18, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Local Parameters Settings")},
    {19, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Manage")},
    {20, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Broadcast")},
    {21, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Device Setalarm")},
};

// A text added here needs the same translation context as the one Lookup passes, otherwise its
// translation is not found.
constexpr SubType kSystemTypes[] = {
    {-1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "All")},
    {0, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Login")},
    {1, QT_TRANSLATE_NOOP("CLogSubTypeModel", "User Logout")},
    {2, QT_TRANSLATE_NOOP("CLogSubTypeModel", "Lock")},
    {3, QT_TRANSLATE_NOOP("CLogSubTypeModel", "UnLock")},
};

// The array is taken by reference, so its length comes from the type and a new table entry needs
// no count adjusted.
template <size_t N> QString Lookup(const SubType (&table)[N], int iValue)
{
    for (const SubType& type : table)
    {
        if (type.iValue == iValue)
            return QCoreApplication::translate("CLogSubTypeModel", type.pszText);
    }
    // An empty text means the log has no such type, and CLogSubTypeModel relies on that to leave
    // the value out.
    return {};
}

} // namespace

// The log types are 0 for alarm, 1 for operation and 2 for system; any other gives an empty text,
// as an unknown value does.
QString GetSubTypeText(int iLogType, int iValue)
{
    switch (iLogType)
    {
    case 0:
        return Lookup(kAlarmTypes, iValue);
    case 1:
        return Lookup(kOperationTypes, iValue);
    case 2:
        return Lookup(kSystemTypes, iValue);
    default:
        return {};
    }
}

int LogRetentionDays(int iPosition)
{
    constexpr int kDays[] = {7, 15, 30};
    // Position 1 gives 15 days. A position outside the list, such as the -1 of an empty selection,
    // gives 0 instead of reading past the array.
    return iPosition >= 0 && iPosition < static_cast<int>(std::size(kDays)) ? kDays[iPosition] : 0;
}

bool PerformanceLevelToRank(int iLevel, int& iRank)
{
    // On failure iRank is left as it was, so the caller has to test the result before using it.
    if (iLevel < 0 || iLevel > 2)
        return false;
    // Turns the order round: levels 0, 1 and 2 become ranks 3, 2 and 1.
    iRank = 3 - iLevel;
    return true;
}

bool RankToPerformanceLevel(int iRank, int& iLevel)
{
    if (iRank < 1 || iRank > 3)
        return false;
    // The exact inverse of PerformanceLevelToRank: rank 3 gives level 0, which converts back to
    // rank 3. Here too a rank out of range leaves the output untouched.
    iLevel = 3 - iRank;
    return true;
}
