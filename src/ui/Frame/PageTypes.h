/*
 * Gives each page a fixed number, by which the page table, the page manager and the frames refer
 * to it. The value -1 must stay free, because it ends the page table.
 */
#pragma once

// The page types: the number that names every page of the client.
namespace PageType
{
constexpr int ControlPanel = 1;
constexpr int MainView = 2;
constexpr int Emap = 3;
constexpr int EventSearch = 4;
constexpr int Playback = 5;
constexpr int TVWall = 6;
constexpr int CameraImport = 7;
constexpr int LocalLog = 8;
constexpr int UserManagement = 9;
constexpr int DeviceManagement = 10;
constexpr int NVRManagement = 11;
constexpr int SMSManagement = 12;
constexpr int DecoderManagement = 13;
constexpr int CameraConfig = 14;
constexpr int SystemOption = 15;
constexpr int AlarmEvent = 16;
constexpr int ScreenManagement = 17;
constexpr int MainView2 = 18;
constexpr int MainView3 = 19;
constexpr int MainView4 = 20;

// The main views are 2, 18, 19 and 20, so a range test would take in other pages.
constexpr bool IsMainView(int iType)
{
    return iType == MainView || iType == MainView2 || iType == MainView3 || iType == MainView4;
}
} // namespace PageType
