<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
        <source>Camera Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wall screen is configured yet.</source>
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
