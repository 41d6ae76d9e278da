/*
 * Defines the constant tables, file names and start time declared in the header. The strings and
 * the time are set by run-time initialisers, in the order they appear here. Static initialisers of
 * other source files must not rely on them, because the order between source files is not fixed.
 */
#include "ConstantTables.h"

#include <ctime>

namespace Vexmira
{

// The row index is not the page type: row 2 has type 18 and row 5 has type 3, so a page is found
// by comparing iPageType. Types 6, 11 to 13 and 17 have no row. A new row goes before the closing
// -1 row and PAGE_INFO_ROW_COUNT rises with it; raising the count alone would add a row of type 0
// behind the end mark.
const tagPageInfo g_PageInfoTable[PAGE_INFO_ROW_COUNT] = {
    {"Control\nPanel", "Control-Panel.png", "", "Control Panel", "ico_Control-Panel.png", 1},
    {"Main\nView", "Main-View.png", "Main-View_hover.png", "Main View", "ico_Main-View.png", 2},
    {"Main\nView", "Main-View.png", "Main-View_hover.png", "Main View(2)", "ico_Main-View.png", 18},
    {"Main\nView", "Main-View.png", "Main-View_hover.png", "Main View(3)", "ico_Main-View.png", 19},
    {"Main\nView", "Main-View.png", "Main-View_hover.png", "Main View(4)", "ico_Main-View.png", 20},
    {"Emap\nView", "Map-View.png", "Map-View_hover.png", "Emap View", "ico_Map-View.png", 3},
    {"Event\nSearch", "Event-Search.png", "Event-Search_hover.png", "Event Search", "ico_Event-Search.png",
     4},
    {"Playback", "PlayBack.png", "PlayBackHover.png", "Playback", "PlayBackTab.png", 5},
    {"Camera\nImport", "Stream-Import.png", "Stream-Import_hover.png", "Camera Import",
     "ico_Stream-Import.png", 7},
    {"Local\nLog Search", "Local-log-search.png", "Local-log-search_hover.png", "Local Log Search",
     "ico_Local-log-search.png", 8},
    {"User\nManagement", "User-Management.png", "User-Management_hover.png", "User Management",
     "ico_User-Management.png", 9},
    {"Device\nManagement", "DVR-Management.png", "DVR-Management_hover.png", "Device Management",
     "ico_DVR-Management.png", 10},
    {"Camera\nConfiguration", "Stream-Config.png", "Stream-Config_hover.png", "Camera Configuration",
     "ico_Stream-Config.png", 14},
    {"System\nOption", "System-Option.png", "System-Option_hover.png", "System Option",
     "ico_System-Option.png", 15},
    {"Alarm\nEvent", "AlarmEvent.png", QString(26, QLatin1Char(' ')), "Alarm Event", "ico_AlarmEvent.png",
     16},
    {QString(), QString(), QString(), QString(), QString(), -1},
};

// The position is the code, so inserting or sorting entries would rename every code behind the
// change. Valid indexes are 0 to 39, and a code must be checked against DECODER_RESOLUTION_COUNT
// before it is used. Names repeat, so a name does not lead back to one code: XGA(1024*768)60HZ
// stands at 3, 10 and 22, and entries 22 to 33 repeat 10 to 21.
const std::string g_DecoderResolutionName[DECODER_RESOLUTION_COUNT] = {
    "",
    "SVGA(800*600)60HZ",
    "SVGA(800*600)75HZ",
    "XGA(1024*768)60HZ",
    "XGA(1024*768)70HZ",
    "SXGA(1280*1024)60HZ",
    "720P(1280*720)60HZ",
    "1080I(1920*1080)60HZ",
    "1080P(1920*1080)30HZ",
    "UXGA(1600*1200)30HZ",
    "XGA(1024*768)60HZ",
    "SXGA(1280*1024)60HZ",
    "SXGA2(1280*960)60HZ",
    "720P(1280*720)60HZ",
    "720P(1280*720)50HZ",
    "1080I(1920*1080)60HZ",
    "1080I(1920*1080)50HZ",
    "1080P(1920*1080)25HZ",
    "1080P(1920*1080)30HZ",
    "1080P(1920*1080)50HZ",
    "1080P(1920*1080)60HZ",
    "UXGA(1600*1200)30HZ",
    "XGA(1024*768)60HZ",
    "SXGA(1280*1024)60HZ",
    "SXGA2(1280*960)60HZ",
    "720P(1280*720)60HZ",
    "720P(1280*720)50HZ",
    "1080I(1920*1080)60HZ",
    "1080I(1920*1080)50HZ",
    "1080P(1920*1080)25HZ",
    "1080P(1920*1080)30HZ",
    "1080P(1920*1080)50HZ",
    "1080P(1920*1080)60HZ",
    "UXGA(1600*1200)30HZ",
    "SXGA2(1280*960)60HZ",
    "1080P(1920*1080)24HZ",
    "1080P(1920*1080)24HZ",
    "720P(1280*720)60HZ",
    "1080I(1920*1080)60HZ",
    "D1(704*576)",
};

const std::string g_strNetSysBenchmark = "NetSys.db.benchmark";
const std::string g_strResourceSysBenchmark = "ResourceSys.db.benchmark";
// Ends with its separator, so a file name can be appended directly. The backslash form below names
// the same folder, and the two must change together.
const std::string g_strMaintainDir = "maintain/";
const std::string g_strNetSysRepairBak = "NetSys.db.repair.bak";
const std::string g_strNetSysRepairSql = "NetSys.db.repair.sql";
const std::string g_strMaintainDirBackslash = "maintain\\";
const std::string g_strResourceSysBack = "ResourceSys_Back.db";

// Read once, so it does not follow later changes of the system clock. Before this initialiser has
// run the value is 0.
const int64_t g_i64StartupTime = static_cast<int64_t>(std::time(nullptr));

} // namespace Vexmira
