<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>DecodeConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgDecoderResoluntionCfg</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No log found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>private 264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume factory default successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CPTZControlWnd</name>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::DisplayMainFrame</name>
    <message>
        <source>1x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0, 0)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>m_pDeviceManageDlg</name>
    <message>
        <source>DeviceManage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
