<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OrvaDDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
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
        <source>Device Name:</source>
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
        <source>Channel Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick Name:</source>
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
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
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
        <source>15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Limit</source>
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
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAN_H264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BBP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>self-define</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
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
        <source>Add succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port:</source>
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
        <source>Device Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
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
        <source>This nick name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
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
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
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
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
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
        <source>Logging in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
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
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAuxAlarmAction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actionList</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Cannot play %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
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
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time/time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWB1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWB2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3s</source>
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
        <source>15s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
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
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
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
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>TavirnDDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dyndns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeanutHull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No-IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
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
        <source>Domain name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Display device information, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI/VGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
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
        <source>Default gateway cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Draw Frame</source>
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
        <source>Other Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Group </source>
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
        <source>Holiday </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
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
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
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
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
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
        <source>Wireless Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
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
        <source>DCD Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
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
        <source>Input/recording resolution mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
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
        <source>Local Set Auto-Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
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
        <source>Remote Set Auto-Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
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
        <source>Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard disk </source>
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
        <source>Search and view logs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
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
        <source>Update file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Channel</source>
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
        <source>Configure alarm input/output parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday settings.</source>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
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
        <source>NTP Settings</source>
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
        <source>30m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM </source>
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
        <source>User Privilege</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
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
        <source>Add, modify and delete the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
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
        <source>Wi-Fi Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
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
    <message>
        <source>Synchronous </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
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
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDeviceLogBackup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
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
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search hotspot...</source>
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
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing</source>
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
        <source>get stream timeout.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Alarm</source>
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
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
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
        <source>Update Camera Name</source>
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
        <source>Update camera name failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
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
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Vexmira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No close software privilege.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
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
        <source>All Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP SAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Adelaide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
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
        <source>Configure channel parameters of a device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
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
        <source>Add, modify and delete the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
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
        <source>Device port ranges from 2000 to 65535.</source>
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
        <source>User Name</source>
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
        <source>User Parameters</source>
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
        <source>Save failed, Reason:User ID is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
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
        <source>Default gateway cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels </source>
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
        <source>User </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting HDD </source>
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
        <source>No query log privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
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
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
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
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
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
    <message>
        <source>One-Touch Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset length failed.</source>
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
        <source>Preset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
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
        <source>Call Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Identifier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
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
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Picture Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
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
        <source>Tag Control: this device does not support tags.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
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
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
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
        <source>Save RAID adapter information succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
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
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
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
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space required for backup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>self-define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time/time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unchanged</source>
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
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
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
        <source>This user name already exist.</source>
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
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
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
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>mic in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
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
        <source>PTZ address ranges from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OggVorbis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G711_U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G711_A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G726</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCD Parameters</source>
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
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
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
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP Port:</source>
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
        <source>Email From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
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
        <source>20s</source>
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
        <source>3m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InCard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type:</source>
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
        <source>Verify:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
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
        <source>Add User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>Init Client...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarmDlg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-Enterprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2_PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-Enterprise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWifiSettings</name>
    <message>
        <source>Automatic Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>Vexmira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024*768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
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
        <source>Channels</source>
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
        <source>HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM</source>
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
        <source>HDD Number:</source>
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
        <source>LAN1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2:</source>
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
        <source>Encode/Decode Version:</source>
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
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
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
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC2</source>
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
        <source>MTU(Byte):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main NIC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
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
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPPOE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST:</source>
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
        <source>Other Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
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
        <source>Disk Raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Frame</source>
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
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute:</source>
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
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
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
        <source>RS232 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port:</source>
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
        <source>Update and Control</source>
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
        <source>Remote control Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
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
        <source>: 00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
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
        <source>Device Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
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
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actionList</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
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
        <source>Domain:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: 00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Port:</source>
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
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>NTP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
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
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA-enterprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2-enterprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certify Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>152bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAP-TTLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAP-TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAP-PEAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous Identity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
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
        <source>Obtain DNS Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESATASASUsage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSATA </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miniSAS </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HourTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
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
        <source>Channel No.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Notation</source>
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
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MinuteTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>55</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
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
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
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
        <source>HDD Number:</source>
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
        <source>Encode Version:</source>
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
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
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
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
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
        <source>Upload to Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute:</source>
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
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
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
        <source>Alarm Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Output</source>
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
        <source>VCA Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Access</source>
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
        <source>IP Address Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Broken</source>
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
        <source>IPC Address Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On</source>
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
        <source>Local Configuration Time</source>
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
        <source>Local Operation: Restore Password</source>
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
        <source>Morvik zhuan yong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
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
        <source>Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off</source>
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
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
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
        <source>Please select a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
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
        <source>Information</source>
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
        <source>The device reported a port outside 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPexdItemModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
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
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type:</source>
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
        <source>Verify:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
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
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Capture</source>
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
        <source>Alarm Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>Enable UPnP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnPSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last</source>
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
        <source>End Date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
