<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>ตั้งค่าจอใหญ่แบบเมทริกซ์</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>ตั้งค่าจอใหญ่ของตัวถอดรหัส</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>เพิ่มหน้าจอ</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>ชื่อเล่น:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>แถว:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>คอลัมน์:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>ตั้งค่าอินพุต</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>เพิ่มตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>โดเมนส่วนตัว</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>ชื่อเล่น:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>หมายเลขพอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>รหัสอุปกรณ์:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>ชื่ออุปกรณ์ / หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>กำลังอ่าน...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>กำลังเขียน...</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>พารามิเตอร์ตัวถอดรหัส</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>ตั้งค่าหน้าจอ</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>จัดการหน้าจอ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>DecodeConfig</source>
        <translation>ตั้งค่าการถอดรหัส</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ข้อผิดปกติ</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>บันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>ชนิดอุปกรณ์:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>จำนวนช่อง:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>จำนวนอินพุตแจ้งเตือน:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>จำนวนเอาต์พุตแจ้งเตือน:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>ข้อมูลเวอร์ชัน</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>เวอร์ชันการถอดรหัส:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>เวอร์ชันแผงควบคุม:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>เวอร์ชันฮาร์ดแวร์:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>ข้อมูลอุปกรณ์</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>หมายเลขอุปกรณ์</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>ตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>ชนิด NIC:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>ที่อยู่ IP อุปกรณ์:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>รับอัตโนมัติ</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>พอร์ตอุปกรณ์:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>พอร์ต HTTP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>เกตเวย์เริ่มต้น:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>ขั้นสูง:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>ตั้งค่าอินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>อินพุตแจ้งเตือน:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>ชื่อแจ้งเตือน:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>สถานะแจ้งเตือน:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>เปิดใช้การตอบสนองแจ้งเตือน</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>ตารางเปิดแจ้งเตือน:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>ตั้งตารางแจ้งเตือน สูงสุด 8 ช่วงเวลาต่อวัน</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>การตอบสนองแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>ทริกเกอร์แจ้งเตือน บันทึก และเชื่อมโยง PTZ</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>ตั้งค่าเอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>เอาต์พุตแจ้งเตือน:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>หน่วงเวลา:</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>แต่ละวันมี 8 ช่วงเวลาสำหรับเปิดแจ้งเตือน แจ้งเตือนมีผลเฉพาะในช่วงเวลาเหล่านั้น</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>ชนิดข้อผิดปกติ:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>วิธีจัดการแจ้งเตือน</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>ส่งไปศูนย์</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>โหมดค้นหา:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>ชนิดหลัก:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>ชนิดย่อย:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่ม:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาหยุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>ตั้งค่า RS232</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>บิตต่อวินาที:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>บิตข้อมูล:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>บิตหยุด:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>พาริตี:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>ควบคุมการไหล:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>โหมดการทำงาน:</translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation>ตั้งค่าการรีสตาร์ต</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>วัน:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>ชั่วโมง:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>นาที:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>อัปเดตระยะไกล</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>ไฟล์อัปเกรด:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>อัปเกรด</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>รีบูต</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>นำเข้าค่าตั้งอุปกรณ์</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>ส่งออกค่าตั้งอุปกรณ์</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>วอลล์ทีวี</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>หน้าจอ:</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>ควบคุมหน้าจอ 4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>หน้าจอเมทริกซ์ 3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>ฉาก:</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>เลย์เอาต์เริ่มต้น</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>บันทึกเป็น...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>การแสดงผล</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>ใหญ่</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>อ่านข้อมูลตัวถอดรหัส</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>DlgDecoderResoluntionCfg</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>ชื่อเล่น:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>ความละเอียดตัวถอดรหัส:</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>ชื่อฉาก:</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>ชื่อฉาก:</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>ชื่อเล่น:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>รูปแบบวิดีโอ:</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Display Format:</source>
        <translation>รูปแบบการแสดงผล:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>ความละเอียด:</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>อัปเดตโลโก้</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>เส้นทางไฟล์:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>ตำแหน่ง:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>กะพริบ</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>ตัวถอดรหัสไม่มีช่องถอดรหัสว่างสำหรับหน้าต่างนี้</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>ไม่มีช่องถอดรหัส</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>เริ่มถอดรหัส</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>หยุดถอดรหัส</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>เริ่มถอดรหัสแบบวน</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>หยุดถอดรหัสแบบวน</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>สถานะตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>คืนค่า</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>อัปโหลดโลโก้</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>แสดงโลโก้</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>ซ่อนโลโก้</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>ปรับภาพ</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>ตั้งหน้าต่างไว้บนสุด</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>แก้ไขข้อมูลหน้าจอ</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>ล้างการตั้งค่า</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>สถานะการถอดรหัส</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>ชื่อตัวถอดรหัส:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>ป้ายข้อความ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>เพิ่มตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>แก้ไขตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>ลบตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>ตั้งค่าตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>ตั้งค่าหน้าจอ</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>เพิ่มหน้าจอ</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>แก้ไขหน้าจอ</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>นำหน้าจอออก</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>ชื่อเล่น</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>ไม่พบบันทึกการทำงาน!</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>แถว</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>คอลัมน์</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>ย้ายหน้าต่างไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>ข้อมูลหน้าจอ</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>แถวต้องอยู่ระหว่าง 1 ถึง 16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>คอลัมน์ต้องอยู่ระหว่าง 1 ถึง 16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>เพิ่มข้อมูลหน้าจอ</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>แก้ไขข้อมูลหน้าจอ</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อเล่นต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>ชื่อเล่นนี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>หมายเลขแถวต้องอยู่ระหว่าง 1 ถึง %1</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>หมายเลขคอลัมน์ต้องอยู่ระหว่าง 1 ถึง %1</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>จำนวนหน้าจอถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>ไม่เปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>พอร์ตเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อเล่นต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>ชื่อเล่นนี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>ที่อยู่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>ที่อยู่ IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ IP ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>มีอุปกรณ์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>หมายเลขพอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>จำนวนตัวถอดรหัสถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>ไม่มีสิทธิ์จัดการตัวถอดรหัส</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>ซีเรียลอุปกรณ์ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>เพิ่มไม่สำเร็จ (เข้าสู่ระบบไม่สำเร็จ)!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>อุปกรณ์ที่เพิ่มไม่ใช่ตัวถอดรหัส!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>ที่อยู่ DNS ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ DNS ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>มีตัวถอดรหัสนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>ซีเรียลตัวถอดรหัสต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>แก้ไขไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>แก้ไขไม่สำเร็จ (เข้าสู่ระบบไม่สำเร็จ)!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>สถานะตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>ไม่ได้ใช้</translation>
    </message>
    <message>
        <source>used</source>
        <translation>ใช้แล้ว</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่รู้จัก</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>264 เฉพาะ</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>H264 มาตรฐาน</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>สตรีมต้นฉบับ</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>ภาพ</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>ชนิดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>ชนิดเฉพาะ</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>ไม่แพ็กเก็ต</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>General </source>
        <translation>ทั่วไป </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>เครือข่าย </translation>
    </message>
    <message>
        <source>NTP </source>
        <translation>NTP </translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>อินพุตแจ้งเตือน </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>เอาต์พุตแจ้งเตือน </translation>
    </message>
    <message>
        <source>User </source>
        <translation>ผู้ใช้ </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>ข้อผิดปกติ </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>อื่นๆ </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>หมายเลขอุปกรณ์ต้องอยู่ระหว่าง 1 ถึง 255</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>พอร์ตอุปกรณ์ต้องอยู่ระหว่าง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>พอร์ต HTTP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M ครึ่งดูเพล็กซ์</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M ดูเพล็กซ์เต็ม</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M ครึ่งดูเพล็กซ์</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M ดูเพล็กซ์เต็ม</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M อัตโนมัติ</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M ดูเพล็กซ์เต็ม</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 วิ</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 วิ</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วิ</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>ลำดับความสำคัญ</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> ที่อยู่ IP</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> ที่อยู่กายภาพ</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>ตามชนิด</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>ตามเวลา</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>ตามชนิดและเวลา</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>ชนิดหลัก</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>ชนิดย่อย</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>ผู้ใช้งานระยะไกล</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>ผู้ใช้งานในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>ที่อยู่โฮสต์ระยะไกล</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>คี่</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>คู่</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>ช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>จันทร์</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>อังคาร</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>พุธ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>พฤหัสบดี</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>ศุกร์</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>เสาร์</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>อาทิตย์</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>เปิดไฟล์อัปเกรด</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>ไฟล์อัปเกรด</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>แสดงข้อมูลอุปกรณ์ </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>รวมถึงชนิดอุปกรณ์ จำนวนช่อง ฯลฯ</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>ตั้งค่าพารามิเตอร์ทั่วไปของอุปกรณ์ </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(เช่น ชื่ออุปกรณ์ หมายเลขอุปกรณ์ ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>ตั้งค่าพารามิเตอร์เครือข่าย </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(เช่น ที่อยู่ IP พอร์ต ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>ตั้งค่าพารามิเตอร์อินพุต/เอาต์พุตแจ้งเตือน </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(เช่น การตอบสนองเมื่อแจ้งเตือน ตารางเปิดแจ้งเตือนของอินพุต/เอาต์พุต ฯลฯ)</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>เพิ่ม แก้ไข และลบผู้ใช้</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>กำหนดสิทธิ์การใช้งานให้ผู้ใช้แต่ละคน</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>ตั้งค่าการตอบสนองของอุปกรณ์สำหรับข้อผิดปกติแต่ละชนิด</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>ค้นหาและดูบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>ตั้งค่าพารามิเตอร์อื่นๆ </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ข้อผิดปกติ</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>การใช้งาน</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>เครือข่ายขาด</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>ที่อยู่ IP ชนกัน</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>เข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>อ่านพารามิเตอร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>บันทึกไม่สำเร็จ สาเหตุ: รหัสผู้ใช้ผิด</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>บันทึกตัวถอดรหัสไม่สำเร็จ สาเหตุ: ไม่มีสิทธิ์</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังรีบูตอุปกรณ์ ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>รีบูตสำเร็จ</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>รีบูตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>บันทึกไม่สำเร็จ! รายการที่ผิด:</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>อุปกรณ์กำลังอัปเกรด โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>ต้องการบันทึกการตั้งค่าที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>แม่แบบวัน</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>วันทำการ</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>แม่แบบ%1</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>เก็บได้เพียง 8 ช่วงเวลาต่อวัน</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ในเครื่อง</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>ตั้งค่าการตอบสนองอินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>เอาต์พุตแจ้งเตือนแอนะล็อก </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>เอาต์พุตแจ้งเตือน IP </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>เริ่มตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>หยุดตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>เริ่มการบังกล้อง</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>หยุดการบังกล้อง</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>สัญญาณหาย</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD เต็ม</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD ขัดข้อง</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD หาย</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>บันทึกขัดข้อง</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>การเชื่อมต่อ IPC ขาด</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>อินพุตวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>กล้อง IP มีที่อยู่ IP ซ้ำ</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>เปิดเครื่อง</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>ปิดเครื่องผิดวิธี</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>รีบูตอุปกรณ์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>เข้าสู่ระบบในเครื่อง</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>ออกจากระบบในเครื่อง</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>ตั้งค่าในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>เล่นย้อนหลังตามไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>เล่นย้อนหลังตามเวลาในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>เริ่มบันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>หยุดบันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>ควบคุม PTZ ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>ดูสดในเครื่อง</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>ตั้งเวลาในเครื่อง</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>อัปเกรดในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>ส่งออกไฟล์บันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>ฟอร์แมต HDD ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>ส่งออกไฟล์ตั้งค่าในเครื่อง</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>นำเข้าไฟล์ตั้งค่าในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>สำรองไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>ล็อกไฟล์บันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>ปลดล็อกไฟล์บันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>ล้างและทริกเกอร์แจ้งเตือนด้วยตนเองในเครื่อง</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>เพิ่ม IPC ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>ลบ IPC ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>ตั้งค่า IPC ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>เริ่มสำรองในเครื่อง</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>หยุดสำรองในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>เวลาเริ่มสำรองในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>เวลาสิ้นสุดสำรองในเครื่อง</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>เพิ่มดิสก์เครือข่ายในเครื่อง</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>ลบดิสก์เครือข่ายในเครื่อง</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>ตั้งค่าดิสก์เครือข่ายในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>เข้าสู่ระบบระยะไกล</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>ออกจากระบบระยะไกล</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>เริ่มบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>หยุดบันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>เปิดช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>ตัดช่องโปร่งใส</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>อ่านพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>ตั้งพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>อ่านสถานะระยะไกล</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>เปิดแจ้งเตือนซอฟต์แวร์ระยะไกล</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>ปิดแจ้งเตือนซอฟต์แวร์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>รีบูตระยะไกล</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>เริ่มสนทนาเสียง</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>สิ้นสุดสนทนาเสียง</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>อัปเกรดระยะไกล</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>เล่นย้อนหลังตามไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>เล่นย้อนหลังตามเวลาระยะไกล</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>ควบคุม PTZ ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>ฟอร์แมต HDD ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>ปิดเครื่องระยะไกล</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>ล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>ปลดล็อกไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>ส่งออกไฟล์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>นำเข้าไฟล์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>ส่งออกไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>แจ้งเตือนด้วยตนเองระยะไกล</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>เพิ่ม IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>ลบ IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>ตั้งค่า IPC ระยะไกล</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>รีสตาร์ตไลบรารีอัจฉริยะ</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>เพิ่มดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>ลบดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>ตั้งค่าดิสก์เครือข่ายระยะไกล</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>ข้อมูล HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>ข้อมูล SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>บันทึกหมดเวลา</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>อุปกรณ์เชื่อมต่อส่วนหน้า (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>อุปกรณ์ตัดการเชื่อมต่อส่วนหน้า (IPC ฯลฯ)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>ข้อมูล HDD เครือข่าย</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>ข้อมูล RAID</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>เวลาเริ่มต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>ไม่มีสิทธิ์ค้นหาบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>อัปเกรดตัวถอดรหัสไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>ไม่มีสิทธิ์อัปเกรดตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>อัปเกรดสำเร็จ จะมีผลหลังรีบูตอุปกรณ์ ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>อัปเกรดไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>เครือข่ายขาด ไม่ทราบสถานะ</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>ภาษาของไฟล์อัปเกรดไม่ตรงกับรุ่น</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>รีบูตตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>ต้องการรีบูตตัวถอดรหัสหรือไม่?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>ไม่มีสิทธิ์รีบูตตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>รีเซ็ตตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>ต้องการคืนค่าโรงงานหรือไม่?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>ไม่มีสิทธิ์คืนค่าโรงงาน</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>คืนค่าโรงงานไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Resume factory default successful.</source>
        <translation>คืนค่าโรงงานสำเร็จ</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>คืนค่าโรงงานสำเร็จ รีบูตเพื่อให้การเปลี่ยนแปลงทั้งหมดมีผล ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>ไม่มีสิทธิ์รีบูตตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>ไฟล์ตั้งค่า</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>ส่งออกไฟล์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>ส่งออกไฟล์ตั้งค่าระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>มี %1 อยู่แล้ว ต้องการแทนที่หรือไม่?</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>ลบไฟล์ตั้งค่าระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>ส่งออกไฟล์ตั้งค่าระยะไกลสำเร็จ!</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>นำเข้าไฟล์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>นำเข้าไฟล์ตั้งค่าระยะไกลสำเร็จ! อุปกรณ์กำลังรีบูต!</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>นำเข้าไฟล์ตั้งค่าระยะไกลสำเร็จ! มีผลหลังรีบูต</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่ออุปกรณ์ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>หมายเลขอุปกรณ์อยู่ในช่วง 1-255</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 2000-65535</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>ซับเน็ตมาสก์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>ซับเน็ตมาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>เกตเวย์เริ่มต้นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อแจ้งเตือนต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>ตั้งค่า NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>ตั้งค่า DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>ตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>ผู้เยี่ยมชม</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>พารามิเตอร์ผู้ใช้</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>จำนวนผู้ใช้ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>ลบผู้ดูแลระบบไม่ได้</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>ลบผู้ใช้ที่กำลังใช้งานไม่ได้</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>ต้องการลบผู้ใช้นี้หรือไม่?</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>จำนวนตัวถอดรหัสถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>ไม่มีสิทธิ์จัดการตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>เพิ่มอุปกรณ์ถอดรหัส</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>เพิ่มตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>ตั้งค่าการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation>ลบตัวถอดรหัสที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>ตั้งค่าระยะไกลของตัวถอดรหัสใช้ไม่ได้</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
</context>
<context>
    <name>Wallux::CPTZControlWnd</name>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>สแกนอัตโนมัติ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>โฟกัส</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>ไอริส</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ไฟ</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>ที่ปัดน้ำฝน</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>เรียกพรีเซ็ต</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>เพิ่ม/แก้ไขพรีเซ็ต</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>นำพรีเซ็ตออก</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>ที่</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>เส้นทาง</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>เรียกลาดตระเวน</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>หยุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>ลาดตระเวน</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>เรียกรูปแบบ</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>หยุดรูปแบบ</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>เริ่มบันทึกรูปแบบ</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>หยุดบันทึกรูปแบบ</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>พรีเซ็ต </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>ข้อมูลหน้าจอ</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>เอาต์พุตนี้ถูกใช้ต่อจอแล้ว</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>VGA0x และ HDMI0x มีได้เพียงอย่างเดียว</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>ตัวถอดรหัสถูกใช้งานอยู่</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>ระบบถอดรหัสของ BNC1 ถูกใช้กับจอใหญ่แล้ว BNC2 ใช้ไม่ได้</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>KX7730 รองรับเอาต์พุตได้ครั้งละหนึ่งเท่านั้น</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>ตั้งค่าข้อมูลตัวถอดรหัสไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>แก้ไขข้อมูลเอาต์พุตตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>แก้ไขข้อมูลตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>อ่านสถานะตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>แก้ไขข้อมูลความละเอียดตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>อ่านข้อมูลตัวถอดรหัสไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>เริ่มต้นเฟรมตั้งค่าหน้าจอไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>จำนวนหน้าจอถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation>ต้องการลบพื้นหลังที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>ลบไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อเล่นต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>ชื่อเล่นนี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>ไม่มีข้อผิดพลาด</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>คัดลอกฉากไปยัง</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>บันทึกฉากสำเร็จ!</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>บันทึกฉากไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>กล้อง (ไม่มีชื่อ)</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>กล้อง %1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>อัปโหลดโลโก้</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>เปิดไฟล์โลโก้</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>ไฟล์ภาพ (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>ตำแหน่งใช้ไม่ได้</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>ไม่มีไฟล์นี้</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>อัปเดตโลโก้ไม่สำเร็จ โปรดตรวจสอบไฟล์!</translation>
    </message>
</context>
<context>
    <name>Wallux::DisplayMainFrame</name>
    <message>
        <source>1x1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>Start Decoding</source>
        <translation>เริ่มถอดรหัส</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>หยุดถอดรหัส</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>เริ่มวน</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>หยุดวนชั่วคราว</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>ใช้สำหรับดูสด</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>ใช้สำหรับแจ้งเตือน</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>รีเซ็ตตัวควบคุมหน้าจอ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>ฐานข้อมูลผิดพลาด</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>กำลังวนกล้อง %n ตัว</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>ไม่มีกล้อง</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>เชื่อมต่อไม่ได้</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>กำลังถอดรหัส</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>หยุดแล้ว</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1 ช่อง %2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>เริ่มถอดรหัสแบบไดนามิก</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>หยุดถอดรหัสแบบไดนามิก</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>ตัวถอดรหัสยังไม่เริ่มวนในหน้าต่างนี้</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>เริ่มถอดรหัสแบบวน</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>ตัวถอดรหัสยังไม่หยุดวนชั่วคราวในหน้าต่างนี้</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>หยุดถอดรหัสแบบวน</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>แบ่งหน้าต่างถอดรหัส</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>ตั้งค่าข้อมูลตัวถอดรหัสไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>ควบคุมการแสดงผลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>เปิดเสียงการถอดรหัส</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>หยุดเสียงการถอดรหัส</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>กลุ่มนี้ไม่มีกล้องให้วน</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>ไม่รองรับช่องศูนย์</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>เอาต์พุตไม่มีทรัพยากรที่เชื่อมโยง โปรดจัดสรรทรัพยากรใหม่</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>เข้าสู่ระบบตัวถอดรหัสไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>ไม่มีเลเยอร์ตัวถอดรหัสว่าง</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>เปิดหน้าต่างลอยไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>เริ่มถอดรหัสแบบไดนามิกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>เริ่มไดนามิกแจ้งเตือน</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>จอย่อยทั้งหมดต้องเป็นจอปกติ!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>จอย่อยทั้งหมดต้องมีข้อมูลเอาต์พุต!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>จอย่อยทั้งหมดต้องแบ่ง 1 ช่อง!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>BNC นอกจาก BNC1 ร่วมต่อจอไม่ได้!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>จอย่อยทั้งหมดต้องเป็นตัวถอดรหัสเมทริกซ์!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>จอย่อยทั้งหมดต้องอยู่ในเมทริกซ์เดียวกัน!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2 ถูกใช้แล้ว ระบบถอดรหัสย่อยของ BNC1 ใช้เป็นจอใหญ่ไม่ได้</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>จอย่อยทั้งหมดต้องอยู่ในตัวถอดรหัสเดียวกัน!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>ไม่รองรับโหมดนี้! (โหมด: 2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1 ต่อจอไม่ได้: เฉพาะตัวถอดรหัสรุ่นต่อจอเท่านั้นที่รวมเอาต์พุตเป็นจอใหญ่ได้</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>ตัวถอดรหัสต่อจอไม่ได้: เฉพาะตัวถอดรหัสรุ่นต่อจอเท่านั้นที่รวมเอาต์พุตเป็นจอใหญ่ได้</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>ต่อจอ</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>ต้องการต่อจอหรือไม่?</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>ต่อจอใหญ่ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>เอาต์พุตกำลังถอดรหัสช่องที่กระจายอยู่ โปรดตั้งค่าเอาต์พุตใหม่</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>จำนวนจอภาพของจอใหญ่ไม่พอ</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>อ่านข้อมูลตัวถอดรหัสไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>อ่านข้อมูลหน้าจอไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>แก้ไขหน้าจอ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>แก้ไขข้อมูลหน้าจอไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>สลับฉากไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>คัดลอกฉากไปยัง</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>เริ่มต้นฉาก</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>เริ่มต้นฉากไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>เริ่มต้นฉากสำเร็จ!</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>แก้ไขชื่อฉาก</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>แก้ไขชื่อฉากไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>หมายเลขช่อง</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>สถานะการถอดรหัส</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>ชนิดการถอดรหัส</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>ชนิดแพ็กเก็ต</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>ความละเอียด</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>เฟรมเรตถอดรหัส</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>เฟรมเรตแสดงผล</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>โหลด CPU</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>ที่</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>เพิ่มแล้ว</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>มีอุปกรณ์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>มีอุปกรณ์เหล่านี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>ต้องการเพิ่มอุปกรณ์นี้หรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>ต้องการเพิ่มอุปกรณ์เหล่านี้หรือไม่?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>ลบจอใหญ่เมทริกซ์</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>ลบหน้าต่างลอยเมทริกซ์</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>ลบจอใหญ่ของตัวถอดรหัส</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>ปรับภาพ</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>ตำแหน่งปัจจุบัน:</translation>
    </message>
    <message>
        <source>(0, 0)</source>
        <translation>(0, 0)</translation>
    </message>
</context>
<context>
    <name>m_pDeviceManageDlg</name>
    <message>
        <source>DeviceManage</source>
        <translation>จัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>แสดงอุปกรณ์ออนไลน์</translation>
    </message>
</context>
</TS>
