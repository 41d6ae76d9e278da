<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
    <name>CGroupModel</name>
    <message>
        <source>All</source>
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
    <name>CProgress</name>
    <message>
        <source>Progress</source>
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
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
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
        <source>Initializing parameters,Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore State...</source>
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
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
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
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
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
        <source>Device hark disk is full.</source>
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
        <source>Device is doing voice talk  with other client software.</source>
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
        <source>The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.</source>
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
        <source>The decode card is initialed.</source>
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
        <source>Formating read-only HDD is forbidden.</source>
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
        <source>Get steam media server status failed.</source>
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
        <source>Alarm Input dose not existed.</source>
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
        <source>Preview module is not inited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream has not been setted to preview module.</source>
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
        <source>Device is not login or the logining operation is failed.</source>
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
        <source>Finding the parameterof stream media is failed.</source>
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
        <source>Import the databse field!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare databses field!</source>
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
        <source>Remote Playback Snapshot</source>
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
    <message>
        <source>No email privilege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email send successful.</source>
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
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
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
</TS>
