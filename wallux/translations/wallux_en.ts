<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the wind failed</source>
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
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick Name</source>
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
        <source>Decoder Serial</source>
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
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 x %3)</source>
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
</context>
<context>
    <name>Wallux::ScreenModel</name>
    <message>
        <source>Screen Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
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
</TS>
