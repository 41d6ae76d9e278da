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
        <source>Set Wind Top</source>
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
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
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
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the wind failed</source>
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
        <source>Unknow</source>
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
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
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
        <source>UnKnow Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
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
        <source>BNC2 has used, the decoding subsystem of BNC1cannot be used as a large screen.</source>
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
        <source>Get screen informatrion failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify screen informatrion failed!</source>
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
