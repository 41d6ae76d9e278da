/*
 * Holds the constant tables of device log types and fills the boxes and the result table of a log
 * search from them. A major code selects its table of minor types; the major box leaves out what
 * the device type does not allow, and the minor box follows the chosen major. The number of an
 * entry travels as item data of the box and is read back by CurrentCode, so the captions serve
 * display alone and can be translated freely. Code 0 means All at both levels. Nothing here keeps
 * state between calls.
 */
#include "CDeviceLogTypes.h"

#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "Public/CSingleton.h"

#include "Public/Table/CTableView.h"

#include <QComboBox>
#include <QCoreApplication>

#include <iterator>

namespace
{

// The captions are only marked for translation, since a constexpr table exists before any
// translator is loaded; Caption translates them when a box is filled. The codes are the values
// MinorTypes switches on, so a new major type also needs a case and a table there.
constexpr CDeviceLogTypes::Entry MAJOR_TYPES[] = {
    {0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    {1, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm")},
    {2, QT_TRANSLATE_NOOP("CDeviceConfig", "Exception")},
    {3, QT_TRANSLATE_NOOP("CDeviceConfig", "Operation")},
    {4, QT_TRANSLATE_NOOP("CDeviceConfig", "Information")},
};

// The minor choice under major type All. It has to be a real entry: an empty span would make
// FillMinorBox keep the minor types of the major chosen before.
constexpr CDeviceLogTypes::Entry ALL_ONLY[] = {{0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")}};

// Codes 7 and 8 follow 19 on the devices' own menus.
constexpr CDeviceLogTypes::Entry ALARM_TYPES[] = {
    {0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    {1, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Input")},
    {2, QT_TRANSLATE_NOOP("CDeviceConfig", "Alarm Output")},
    {3, QT_TRANSLATE_NOOP("CDeviceConfig", "Motion Detection Starts")},
    {4, QT_TRANSLATE_NOOP("CDeviceConfig", "Motion Detection Stops")},
    {5, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Tampering Starts")},
    {6, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Tampering Stops")},
    {14, QT_TRANSLATE_NOOP("CDeviceConfig", "Wireless Alarm Starts")},
    {15, QT_TRANSLATE_NOOP("CDeviceConfig", "Wireless Alarm Stops")},
    {16, QT_TRANSLATE_NOOP("CDeviceConfig", "Pir Alarm Starts")},
    {17, QT_TRANSLATE_NOOP("CDeviceConfig", "Pir Alarm Stops")},
    {18, QT_TRANSLATE_NOOP("CDeviceConfig", "Emergency Alarm Starts")},
    {19, QT_TRANSLATE_NOOP("CDeviceConfig", "Emergency Alarm Stops")},
    {7, QT_TRANSLATE_NOOP("CDeviceConfig", "Intelligent Alarm Starts")},
    {8, QT_TRANSLATE_NOOP("CDeviceConfig", "Intelligent Alarm Stops")},
    {20, QT_TRANSLATE_NOOP("CDeviceConfig", "IP Channel Alarm Starts")},
    {21, QT_TRANSLATE_NOOP("CDeviceConfig", "IP Channel Alarm Stops")},
};

// The order is that of the menu and not of the codes, as 47 stands before 45. Position carries no
// meaning, because the code is stored with each item, so entries can be moved without changing
// what a search asks for.
constexpr CDeviceLogTypes::Entry EXCEPTION_TYPES[] = {
    {0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    {33, QT_TRANSLATE_NOOP("CDeviceConfig", "Signal Lost")},
    {34, QT_TRANSLATE_NOOP("CDeviceConfig", "Illegal Access")},
    {35, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Full")},
    {36, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Fault")},
    {37, QT_TRANSLATE_NOOP("CDeviceConfig", "DCD Lost")},
    {38, QT_TRANSLATE_NOOP("CDeviceConfig", "IP Address Conflict")},
    {39, QT_TRANSLATE_NOOP("CDeviceConfig", "Network Broken")},
    {40, QT_TRANSLATE_NOOP("CDeviceConfig", "Record Fault")},
    {41, QT_TRANSLATE_NOOP("CDeviceConfig", "IPC Link Disconnect")},
    {42, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Input Exception")},
    {43, QT_TRANSLATE_NOOP("CDeviceConfig", "IP camera has duplicated IP address")},
    {47, QT_TRANSLATE_NOOP("CDeviceConfig", "Input/recording resolution mismatch")},
    {45, QT_TRANSLATE_NOOP("CDeviceConfig", "Capture Error")},
    {46, QT_TRANSLATE_NOOP("CDeviceConfig", "Video Out Standard Mismatch")},
};

// Local operations, local RAID, other local ones, remote operations, remote RAID, other remote ones.
constexpr CDeviceLogTypes::Entry OPERATION_TYPES[] = {
    {0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    {65, QT_TRANSLATE_NOOP("CDeviceConfig", "Turn On")},
    {66, QT_TRANSLATE_NOOP("CDeviceConfig", "Turn Off")},
    {67, QT_TRANSLATE_NOOP("CDeviceConfig", "Illegal Shutdown")},
    {68, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Reboot Device")},
    {80, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Login")},
    {81, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Logout")},
    {82, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Settings")},
    {83, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Playback by File")},
    {84, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Playback by Time")},
    {85, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Start Recording")},
    {86, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Stop Recording")},
    {87, QT_TRANSLATE_NOOP("CDeviceConfig", "Local PTZ Control")},
    {88, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Preview")},
    {89, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Time Configuration")},
    {90, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Upgrade")},
    {91, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Export Recording Files")},
    {92, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Formatting HDD")},
    {93, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Export Config File")},
    {94, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Import Config File")},
    {95, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Backup File")},
    {96, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Lock Recording Files")},
    {97, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Unlock Recording Files")},
    {98, QT_TRANSLATE_NOOP("CDeviceConfig", "Manually Clear and Trigger Alarm Locally")},
    {99, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Add IPC")},
    {100, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Delete IPC")},
    {101, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Configure IPC")},
    {102, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Start Backup")},
    {103, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Stop Backup")},
    {104, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Backup Start Time")},
    {105, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Backup End Time")},
    {106, QT_TRANSLATE_NOOP("CDeviceConfig", "Add Local Net Disk")},
    {107, QT_TRANSLATE_NOOP("CDeviceConfig", "Delete Local Net Disk")},
    {108, QT_TRANSLATE_NOOP("CDeviceConfig", "Configure Local Net Disk")},
    {257, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Set Auto-Rebuild")},
    {258, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Config Hot-Spare Disk")},
    {259, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Create Array")},
    {260, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Delete Array")},
    {261, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Migrate Array")},
    {262, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Rebuild Array")},
    {263, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Quick Config")},
    {264, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Create Virtual Disk")},
    {265, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Delete Virtual Disk")},
    {266, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Repair Virtual Disk")},
    {267, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Expand Virtual Disk")},
    {268, QT_TRANSLATE_NOOP("CDeviceConfig", "Local RAID Adapter Upgrade")},
    {109, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Restore Password")},
    {149, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Export Picture File")},
    {289, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Start Capture")},
    {290, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Stop Capture")},
    {294, QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operation: Operate Label")},
    {112, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Login")},
    {113, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Logout")},
    {114, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Start Recording")},
    {115, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Stop Recording")},
    {116, QT_TRANSLATE_NOOP("CDeviceConfig", "Establish Transparent Channel")},
    {117, QT_TRANSLATE_NOOP("CDeviceConfig", "Disconnect Transparent Channel")},
    {118, QT_TRANSLATE_NOOP("CDeviceConfig", "Get Parameters Remotely")},
    {119, QT_TRANSLATE_NOOP("CDeviceConfig", "Set Parameters Remotely")},
    {120, QT_TRANSLATE_NOOP("CDeviceConfig", "Get Status Remotely")},
    {121, QT_TRANSLATE_NOOP("CDeviceConfig", "Arm Software Remotely")},
    {122, QT_TRANSLATE_NOOP("CDeviceConfig", "Disarm Software Remotely")},
    {123, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Reboot")},
    {124, QT_TRANSLATE_NOOP("CDeviceConfig", "Voice Talking Starts")},
    {125, QT_TRANSLATE_NOOP("CDeviceConfig", "Voice Talking Ends")},
    {126, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Upgrade")},
    {127, QT_TRANSLATE_NOOP("CDeviceConfig", "Playback by File Remotely")},
    {128, QT_TRANSLATE_NOOP("CDeviceConfig", "Playback by Time Remotely")},
    {129, QT_TRANSLATE_NOOP("CDeviceConfig", "PTZ Control Remotely")},
    {130, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Format HDD")},
    {131, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Shutdown")},
    {132, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Lock File")},
    {133, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Unlock File")},
    {134, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Export Config File")},
    {135, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Import Config File")},
    {136, QT_TRANSLATE_NOOP("CDeviceConfig", "Export Recording Files Remotely")},
    {137, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Manual Alarm")},
    {138, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Add IPC")},
    {139, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Delete IPC")},
    {140, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Configure IPC")},
    {141, QT_TRANSLATE_NOOP("CDeviceConfig", "Intelligent LIB Restart")},
    {142, QT_TRANSLATE_NOOP("CDeviceConfig", "Add Net Disk Remotely")},
    {143, QT_TRANSLATE_NOOP("CDeviceConfig", "Delete Net Disk Remotely")},
    {144, QT_TRANSLATE_NOOP("CDeviceConfig", "Configure Net Disk Remotely")},
    {273, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Set Auto-Rebuild")},
    {274, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Config Hot-Spare Disk")},
    {275, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Create Array")},
    {276, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Delete Array")},
    {277, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Migrate Array")},
    {278, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Rebuild Array")},
    {279, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Quick Config")},
    {280, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Create Virtual Disk")},
    {281, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Delete Virtual Disk")},
    {282, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Repair Virtual Disk")},
    {283, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Expand Virtual Disk")},
    {284, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote RAID Adapter Upgrade")},
    {150, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Export Picture File")},
    {305, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Start Capture")},
    {306, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Stop Capture")},
    {310, QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operation: Operate Tag")},
};

// Apart from 0, no code here occurs in another minor table. The 0 at the top means all minor types
// of the selected major, so it is only meaningful together with the major code.
constexpr CDeviceLogTypes::Entry INFORMATION_TYPES[] = {
    {0, QT_TRANSLATE_NOOP("CDeviceConfig", "All")},
    {161, QT_TRANSLATE_NOOP("CDeviceConfig", "HDD Information")},
    {162, QT_TRANSLATE_NOOP("CDeviceConfig", "SMART Information")},
    {163, QT_TRANSLATE_NOOP("CDeviceConfig", "Start Recording")},
    {164, QT_TRANSLATE_NOOP("CDeviceConfig", "Stop Recording")},
    {165, QT_TRANSLATE_NOOP("CDeviceConfig", "Recording Timeout")},
    {166, QT_TRANSLATE_NOOP("CDeviceConfig", "Device Connect the front-end (IPC, etc.)")},
    {167, QT_TRANSLATE_NOOP("CDeviceConfig", "Device Disconnect the front-end (IPC, etc.)")},
    {168, QT_TRANSLATE_NOOP("CDeviceConfig", "Network HDD Information")},
    {169, QT_TRANSLATE_NOOP("CDeviceConfig", "Raid Information")},
    {179, QT_TRANSLATE_NOOP("CDeviceConfig", "Start Capture")},
    {180, QT_TRANSLATE_NOOP("CDeviceConfig", "Stop Capture")},
    {181, QT_TRANSLATE_NOOP("CDeviceConfig", "Delete Expired Picture Files")},
};

// These checks stop the build when a row is added or lost without the number being changed too.
// The leading 1 is the All entry. They count rows only; a mistyped code or caption passes.
static_assert(std::size(ALARM_TYPES) == 1 + 16);
// The 14 are the codes 33 to 43, which make 11, and then 47, 45 and 46.
static_assert(std::size(EXCEPTION_TYPES) == 1 + 14);
// By the groups named above the table: 33 local operations, 12 local RAID, 5 other local ones, 33
// remote operations, 12 remote RAID and 4 other remote ones make 99.
static_assert(std::size(OPERATION_TYPES) == 1 + 99);
// The 12 are the nine codes 161 to 169 and the three from 179 to 181.
static_assert(std::size(INFORMATION_TYPES) == 1 + 12);

// Translates at the moment of the call, so a box filled earlier keeps its old texts after a change
// of language until it is filled again. Qt returns the source text when it finds no translation.
QString Caption(const CDeviceLogTypes::Entry& entry)
{
    // CONTEXT has to name the context under which the tables mark their captions, or the lookup
    // finds nothing and the texts stay untranslated.
    return QCoreApplication::translate(CDeviceLogTypes::CONTEXT, entry.szCaption);
}

} // namespace

// The span refers to a constant table with static lifetime, so a caller may keep it and has
// nothing to free.
std::span<const CDeviceLogTypes::Entry> CDeviceLogTypes::MajorTypes()
{
    return MAJOR_TYPES;
}

// Gives the minor table of a major code, its first entry being All. The spans point at static
// tables, and for the known codes 0 to 4 they are never empty.
std::span<const CDeviceLogTypes::Entry> CDeviceLogTypes::MinorTypes(int iMajor)
{
    switch (iMajor)
    {
    case 0:
        return ALL_ONLY;
    case 1:
        return ALARM_TYPES;
    case 2:
        return EXCEPTION_TYPES;
    case 3:
        return OPERATION_TYPES;
    case 4:
        return INFORMATION_TYPES;
    default:
        // An empty span marks an unknown major code; FillMinorBox tests for it.
        return {};
    }
}

// Major type 0 is accepted without asking the device type set, so All is offered for every device;
// the other codes are decided by that set.
bool CDeviceLogTypes::IsMajorAllowed(int iDeviceType, int iMajor)
{
    return iMajor == 0 || Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsItemAllowedForType(
                              iDeviceType, iMajor);
}

// Refills the box from the major table, in table order. As All is always allowed, the box never
// ends up empty. Clearing it and adding the first item change the current index, so a slot
// connected to that signal runs during the fill unless the box's signals are blocked.
void CDeviceLogTypes::FillMajorBox(QComboBox* pBox, int iDeviceType)
{
    pBox->clear();
    for (const Entry& entry : MAJOR_TYPES)
    {
        // Skipped types close up the positions: if only 1 and 3 are allowed, rows 0, 1 and 2 carry
        // the codes 0, 1 and 3. The row must therefore not be used as the code.
        if (IsMajorAllowed(iDeviceType, entry.iCode))
            pBox->addItem(Caption(entry), entry.iCode);
    }
}

// Called with a major code, normally the one CurrentCode reads from the major box, and replaces
// the minor choices to match it.
void CDeviceLogTypes::FillMinorBox(QComboBox* pBox, int iMajor)
{
    const std::span<const Entry> entries = MinorTypes(iMajor);
    // For an unknown major the box keeps the entries it has, instead of being left with nothing to
    // choose.
    if (!entries.empty())
    {
        pBox->clear();
        for (const Entry& entry : entries)
            pBox->addItem(Caption(entry), entry.iCode);
    }
    // Repeats each text as its tooltip, so that a caption wider than the box can still be read in
    // full. The loop runs over the box and not over the table, so it also covers entries that were
    // kept.
    for (int i = 0; i < pBox->count(); ++i)
        pBox->setItemData(i, pBox->itemText(i), Qt::ToolTipRole);
}

// Returns the stored code of the selection, not its row: in the alarm list, "IP Channel Alarm
// Starts" stands in row 15 and yields 20. A box with no selection yields 0, the same as All.
int32_t CDeviceLogTypes::CurrentCode(const QComboBox* pBox)
{
    return pBox->currentIndex() < 0 ? 0 : pBox->currentData().toInt();
}

// Gives the log table its nine translated headers and their widths; the rows are added elsewhere.
void CDeviceLogTypes::SetUpTable(CTableView* pTable)
{
    // Captions and widths pair up by position, and no check compares their lengths, so a column
    // added or moved in one list must be changed in the other too.
    static constexpr const char* kCaptions[] = {QT_TRANSLATE_NOOP("CDeviceConfig", "ID"),
                                                QT_TRANSLATE_NOOP("CDeviceConfig", "Operation time"),
                                                QT_TRANSLATE_NOOP("CDeviceConfig", "Major Type"),
                                                QT_TRANSLATE_NOOP("CDeviceConfig", "Minor Type"),
                                                QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Operator"),
                                                QT_TRANSLATE_NOOP("CDeviceConfig", "Local Operator"),
                                                QT_TRANSLATE_NOOP("CDeviceConfig", "Remote Host Address"),
                                                QT_TRANSLATE_NOOP("CDeviceConfig", "Channel Name"),
                                                QT_TRANSLATE_NOOP("CDeviceConfig", "Description")};
    static constexpr int kWidths[] = {80, 120, 80, 120, 110, 100, 130, 100, 480}; // the headers whole
    QStringList lstCaptions;
    // The captions are translated anew on each call, as the static array holds only the source
    // texts.
    for (const char* pszCaption : kCaptions)
        lstCaptions << QCoreApplication::translate(CONTEXT, pszCaption);
    pTable->SetHeaderLabels(lstCaptions);
    // Follows the labels because Qt ignores a width set for a column that does not exist yet.
    for (int i = 0; i < static_cast<int>(std::size(kWidths)); ++i)
        pTable->setColumnWidth(i, kWidths[i]);
    // Qt then reports mouse moves over the table without a pressed button, which hover effects
    // depend on.
    pTable->SetMouseTracking(true);
}
