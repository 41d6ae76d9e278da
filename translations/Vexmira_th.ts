<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation>โปรดเลือกคลิป</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์บันทึก</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>โดเมนส่วนตัว</translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation>เพิ่มกล้อง IP ของบริษัทอื่น</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>ชื่อเล่น:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>ชนิดโปรโตคอล:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>เซิร์ฟเวอร์ IP</translation>
    </message>
    <message>
        <source>OrvaDDNS</source>
        <translation>OrvaDDNS</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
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
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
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
        <source>Factory Type:</source>
        <translation>ชนิดผู้ผลิต:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>จำนวนช่อง:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>หมายเลขช่องต้องอยู่ระหว่าง 1 ถึง 64</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>หมายเลขซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>นำเข้าสู่กลุ่ม</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Nick Name:</source>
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
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>ไม่บันทึกล่วงหน้า</translation>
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
        <source>15s</source>
        <translation>15 วิ</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วิ</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 วิ</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วิ</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>ไม่จำกัด</translation>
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
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>ระยะเวลาต้องอยู่ระหว่าง 0 ถึง 60</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>การบันทึกขั้นสูง</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>บันทึกก่อนเหตุ:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>บันทึกหลังเหตุ:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>ระยะเวลา:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>สำรองซ้ำ:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>บันทึกเสียง:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>เปิดใช้ CABAC:</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfg</name>
    <message>
        <source>ZAN_H264</source>
        <translation>ZAN_H264</translation>
    </message>
    <message>
        <source>STD_H264</source>
        <translation>STD_H264</translation>
    </message>
    <message>
        <source>STD_MPEG4</source>
        <translation>STD_MPEG4</translation>
    </message>
    <message>
        <source>M_JPEG</source>
        <translation>M_JPEG</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>BBP</source>
        <translation>BBP</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>วิดีโอและเสียง</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>แปรผัน</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>คงที่</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>ช่วง I-frame ต้องอยู่ระหว่าง 1 ถึง 400</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>บิตเรตสูงสุดต้องอยู่ระหว่าง 32 ถึง 16384</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>บิตเรตสูงสุดต้องอยู่ระหว่าง %1 ถึง %2</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>บิตเรต:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>ช่วง I-frame ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>บิตเรตสูงสุดต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>บิตเรตสูงสุดต้องอยู่ระหว่าง 32 ถึง 16384</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>เต็มเฟรม</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>กำหนดเอง</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>ความละเอียดขั้นสูง</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>ชนิดสตรีม:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>ชนิดบิตเรต:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>เฟรมเรต:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>ชนิดเฟรม:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>ช่วง I-frame:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>ชนิดการเข้ารหัสวิดีโอ:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>ความซับซ้อนการเข้ารหัส:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>เปิดใช้การวาดเฟรม</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1 วิ</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 วิ</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 วิ</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4 วิ</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 วิ</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>ช่วงเวลาต้องอยู่ระหว่าง %1 ถึง %2</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>จำนวนต้องอยู่ระหว่าง %1 ถึง %2</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>การจับภาพขั้นสูง</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>ต่อเนื่อง</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>ต่อเนื่อง:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>ความละเอียด:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>คุณภาพ:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>ช่วงเวลา:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>เหตุการณ์:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>จำนวน:</translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation>ไม่ได้ติดตั้งโมดูลวอลล์ทีวี</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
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
        <source>Add succeed!</source>
        <translation>เพิ่มสำเร็จ!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>เพิ่มไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>อุปกรณ์ที่ไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>เพิ่ม NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>จำนวนกลุ่มถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>สร้างกลุ่มไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>กลุ่มนี้มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>หมายเลขพอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>หมายเลขช่องต้องอยู่ระหว่าง 1 ถึง 64</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>พอร์ตเซิร์ฟเวอร์:</translation>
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
        <source>Device Domain Name:</source>
        <translation>ชื่อโดเมนอุปกรณ์:</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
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
        <source>This nick name already exist.</source>
        <translation>ชื่อเล่นนี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>ที่อยู่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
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
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>มีบางช่องของอุปกรณ์นี้กำลังดูสดหรือบันทึกอยู่ โปรดหยุดก่อนดำเนินการ!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>อุปกรณ์กำลังสนทนาหรือประกาศเสียง โปรดหยุดก่อน</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>กำลังเพิ่ม...</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>นำเข้าสำเร็จ!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>อุปกรณ์ที่นำเข้าไม่สำเร็จ:</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation>รหัสอุปกรณ์:</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>ไม่เปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>ที่อยู่ DNS:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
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
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>NVR นี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>รหัสระบุอุปกรณ์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
        <translation>รหัสระบุอุปกรณ์ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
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
        <source>Logging in...</source>
        <translation>กำลังเข้าสู่ระบบ...</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>กำลังเพิ่ม...</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>หมายเลขพอร์ตต้องอยู่ระหว่าง 554 ถึง 65535</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>ชื่อเล่นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>ชื่อเล่นนี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>IP นี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation>เพิ่มเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>ชื่อนี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>แก้ไขเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>เอาต์พุตแจ้งเตือนแอนะล็อก </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>เอาต์พุตแจ้งเตือน IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>ต้องการตั้งค่าอีเมลหรือไม่?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>เปิดดูสดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>ล้างข้อมูล</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>ซ่อนอัตโนมัติ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>ขยายเต็ม</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>ปิดดูสดอัตโนมัติ</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> ไม่มีอยู่</translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้งานวอลล์ทีวี</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>ต้องการล้างข้อมูลแจ้งเตือนหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>ต้องการล้างข้อมูลเหตุการณ์หรือไม่?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation>ไม่มีอุปกรณ์ใดเปิดการแจ้งเตือน จึงไม่มีการแจ้งเตือนเข้ามา เปิดได้ที่ เครื่องมือ &gt; ตั้งค่าแจ้งเตือนอุปกรณ์</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>ล้างข้อมูล</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>เปิดดูสดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>ซ่อนอัตโนมัติ</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>ขยายเต็ม</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>วิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>อุปกรณ์ผิดปกติ</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>แจ้งเตือนอื่น</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>เวลาแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>แหล่งแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>รายละเอียดแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>เนื้อหาแจ้งเตือน</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>ส่งอีเมล</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>แสดงบนวอลล์ทีวี</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>ภาพ</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>หมายเหตุแจ้งเตือน</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>ตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation>ดูภาพแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>ที่อยู่แจ้งเตือน:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>ชนิดแจ้งเตือน:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>สร้างอาร์เรย์ด่วนไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>อุปกรณ์กำลังสร้างอาร์เรย์ด่วน...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>สร้างอาร์เรย์ด่วนสำเร็จ</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>สร้างอาร์เรย์ด่วนผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation>สร้างอาร์เรย์ด่วน</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>การตอบสนองแจ้งเตือนเสริม</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>ฟอร์มการตอบสนอง</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การตอบสนอง</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>กฎ</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>ส่งไปศูนย์</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>เตือนบนจอภาพ</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>อัปโหลดภาพไปยัง FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>สัญญาณเตือนแสงเสียงไร้สาย</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>ทริกเกอร์การบันทึก</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>รายการการตอบสนอง</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>เอาต์พุตแจ้งเตือนแอนะล็อก </translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation>พื้นที่ว่าง (MB):</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังดำเนินการ...</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>กล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation>เครื่องมือของหน้านี้ไม่มีในรุ่นนี้</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>เครื่องเล่น</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>เปิดไฟล์</translation>
    </message>
    <message>
        <source>Cannot play %1.</source>
        <translation>เล่น %1 ไม่ได้</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>เริ่มเล่นไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>จับภาพไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>เลือกไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>ไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>ไฟล์วิดีโอนี้ไม่รองรับเสียง</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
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
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>หน้าต่างเล่น</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>เวลา/เวลา</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation>ตั้งค่า Bonjour</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>เปิดใช้ Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>ชื่อที่แสดง:</translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation>ชื่อที่แสดงต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>หยุดประกาศ</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>ไม่มีสิทธิ์ประกาศเสียง</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>เริ่มประกาศไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>เริ่มประกาศ</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>ประกาศเสียง</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังดำเนินการ...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>เริ่มประกาศสำเร็จ</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>หยุดประกาศสำเร็จ</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>ปิดใช้</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>AWB1</source>
        <translation>AWB1</translation>
    </message>
    <message>
        <source>AWB2</source>
        <translation>AWB2</translation>
    </message>
    <message>
        <source>Auto Ctrl</source>
        <translation>ควบคุมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>ติดตามอัตโนมัติ</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>กดครั้งเดียว</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>ในอาคาร</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>นอกอาคาร</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>นอกอาคารอัตโนมัติ</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>ไฟโซเดียมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>ติดตามอัตโนมัติ</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>ไอริสอัตโนมัติ</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>ไอริสกำหนดเอง</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>กลางคืน</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 วิ</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 วิ</translation>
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
        <source>15s</source>
        <translation>15 วิ</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 วิ</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45 วิ</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 วิ</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>โหมดปกติ</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>โหมดผู้เชี่ยวชาญ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ลง</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>ซ้าย-ขวา</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>บน-ล่าง</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>กึ่งกลาง</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>เอาต์พุต BNC</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>อัตโนมัติ * 8(320000us)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>อัตโนมัติ * 5(200000us)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>อัตโนมัติ * 4(160000us)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>อัตโนมัติ * 2(80000us)</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>เวลารับแสงที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>บันทึกสำเร็จ!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>บันทึกไม่สำเร็จ!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> เครือข่ายผิดปกติ %1 อ่านชุดความสามารถไม่ได้ รหัสข้อผิดพลาด: %2</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>มีการแก้ไขการตั้งค่า ต้องการบันทึกหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>พารามิเตอร์ภาพ</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>พารามิเตอร์วิดีโอ</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>สมดุลแสงขาว</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>การรับแสง</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>ตัวกรองกลางวัน/กลางคืน</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>แก้ค่าแกมมา</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>ลดสัญญาณรบกวนดิจิทัล</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>แสงย้อน</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>ความสว่าง:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>คอนทราสต์:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>ความอิ่มตัวสี:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>โทนสี:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>ความคมชัด:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>เกน:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>โหมดสมดุลแสงขาว:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>เกน R สมดุลแสงขาว:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>เกน B สมดุลแสงขาว:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>โหมดรับแสง:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>เวลารับแสง:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>โหมดไอริส:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>ระดับรูรับแสงอัตโนมัติ:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>โหมด WDR:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>ระดับ WDR 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>ระดับ WDR 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>คอนทราสต์ WDR:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>โหมดตัวกรอง:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>กลางวัน -&gt; กลางคืน:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>กลางคืน -&gt; กลางวัน:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>เวลาตัวกรอง:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>แก้ค่าแกมมา:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>ระดับการแก้ค่า:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>ลดสัญญาณรบกวนดิจิทัล:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>ระดับ DNR:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>ระดับ DNR เชิงพื้นที่:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>ระดับ DNR เชิงเวลา:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>โหมดแสงย้อน:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>ระดับแสงย้อน:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>ความถี่ไฟฟ้า:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>กลับภาพ:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>ซูมดิจิทัล:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>ตรวจจุดพิกเซลเสีย:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>เอาต์พุตในเครื่อง:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>เข้ารหัสแบบเส้น:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>แปลงโหมด:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>โหมดฉาก:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>นำเข้าสำเร็จ!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>กลุ่มนี้มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>ช่องที่ไม่สำเร็จ:</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>กล้อง01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>แสดงประวัติแจ้งเตือน</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างแจ้งเตือน</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ขยาย</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>เลือกวันเวลา</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>เลือกด่วน</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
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
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการดูสดแบบวนทั้งหมด ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>มุมมองหลัก: ดูสดและเล่นย้อนหลัง ใช้งานวิดีโอ </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(เช่น จับภาพ บันทึก ควบคุม PTZ ฯลฯ)</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>มุมมองแผนที่: จัดการและแสดงแผนที่และจุดสำคัญ ใช้งานแผนที่ </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(เช่น ย่อ/ขยายแผนที่ ดูจุดสำคัญ แสดงแจ้งเตือน ฯลฯ)</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>ค้นหาเหตุการณ์: ค้นหาและเล่นไฟล์บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>เล่นย้อนหลัง: ค้นหาและเล่นไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation>มุมมองวอลล์ทีวี: ตั้งค่าและใช้งานวอลล์ทีวี</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>นำเข้ากล้อง: เพิ่ม แก้ไข และลบกลุ่ม นำเข้า/ส่งออกกล้อง</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>ค้นหาบันทึกในเครื่อง: ค้นหา ดู และสำรองบันทึกในเครื่อง (แจ้งเตือน การใช้งาน ระบบ)</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>จัดการผู้ใช้: เพิ่ม แก้ไข และลบผู้ใช้</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>กำหนดสิทธิ์การใช้งานให้ผู้ใช้แต่ละคน</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>จัดการ DVR: เพิ่ม แก้ไข และลบอุปกรณ์เข้ารหัส ตั้งค่าพารามิเตอร์ </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(เช่น เครือข่าย อินพุต/เอาต์พุตแจ้งเตือน HDD ฯลฯ) ของอุปกรณ์ที่เพิ่ม</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>จัดการ NVR: เพิ่ม แก้ไข และลบเซิร์ฟเวอร์จัดเก็บ ตั้งค่าพารามิเตอร์ </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(เช่น ตารางบันทึก เครือข่าย HDD ฯลฯ) ของเซิร์ฟเวอร์จัดเก็บที่เพิ่ม</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย: เพิ่ม แก้ไข และลบเซิร์ฟเวอร์สตรีมมีเดีย ตั้งค่าพารามิเตอร์ </translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>(เช่น พอร์ต RTSP ขีดบน/ล่างของพอร์ต ฯลฯ) ของเซิร์ฟเวอร์สตรีมมีเดียที่เพิ่ม</translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation>ตัวถอดรหัสฮาร์ดแวร์: เพิ่ม แก้ไข และลบตัวถอดรหัส ตั้งค่าพารามิเตอร์ </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation>(เช่น เครือข่าย อินพุต/เอาต์พุตแจ้งเตือน ข้อผิดปกติ ฯลฯ) ของตัวถอดรหัสที่เพิ่ม</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>ตั้งค่ากล้อง: ตั้งค่าพารามิเตอร์กล้อง </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(เช่น คุณภาพภาพ ตารางบันทึก ตรวจจับการเคลื่อนไหว ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>ตั้งค่าพารามิเตอร์ทั่วไป </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(เช่น ที่เก็บไฟล์ เสียงแจ้งเตือน อีเมล ฯลฯ)</translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation>จัดการหน้าจอ: เพิ่ม แก้ไข และลบหน้าจอ ตั้งค่าพารามิเตอร์</translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation>(เช่น จำนวนแถวหรือคอลัมน์ของหน้าจอ ฯลฯ)</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>เริ่มต้นแบบด่วน</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>เริ่มต้นแบบเบื้องหน้า</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>เริ่มต้นแบบเบื้องหลัง</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>ยังไม่เริ่มต้น</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>สร้างอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>สร้างอาร์เรย์สำเร็จ</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>สร้างอาร์เรย์</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation>สร้างอาร์เรย์</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>ชนิดอาร์เรย์:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>ชนิดการเริ่มต้น:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>ดิสก์จริง:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>ความจุอาร์เรย์ (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>เริ่มต้นแบบด่วน</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>เริ่มต้นแบบเบื้องหน้า</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>เริ่มต้นแบบเบื้องหลัง</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>ความจุ (GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>จัดสรรแล้ว</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>ยังไม่จัดสรร</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>ความจุต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>สร้างดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>สร้างดิสก์เสมือนสำเร็จ</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>การลบดิสก์เสมือนจะทำให้ข้อมูลทั้งหมดในดิสก์เสมือนสูญหาย ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>ลบดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>ลบดิสก์เสมือนสำเร็จ</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>อ่านข้อมูลการจัดสรรความจุอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>อ่านข้อมูลดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>ดิสก์เสมือน</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>สร้างดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>ชื่อดิสก์เสมือน:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>ความจุ (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>ชนิดการเริ่มต้น:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ใช้งานไฟล์ไม่ได้ </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ใช้งานโฟลเดอร์ไม่ได้ </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่มีไฟล์ฐานข้อมูล </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ ไม่ได้ดำเนินการกับไฟล์ฐานข้อมูล </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>ส่งออกฐานข้อมูลไม่สำเร็จ บีบอัดไฟล์ฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation>ไม่มีฐานข้อมูลที่นำเข้า </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>พารามิเตอร์ไม่ถูกต้อง: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ บีบอัดไฟล์ฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>ไม่รู้จักฐานข้อมูล: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>ไม่มีไฟล์ที่นำเข้าได้</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>เซิร์ฟเวอร์ IP</translation>
    </message>
    <message>
        <source>Dyndns</source>
        <translation>Dyndns</translation>
    </message>
    <message>
        <source>PeanutHull</source>
        <translation>PeanutHull</translation>
    </message>
    <message>
        <source>No-IP</source>
        <translation>No-IP</translation>
    </message>
    <message>
        <source>TavirnDDNS</source>
        <translation>TavirnDDNS</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>สำเร็จ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>ชื่อเซิร์ฟเวอร์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อเซิร์ฟเวอร์ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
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
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>ชื่อโดเมนต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อโดเมนต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>%1m</source>
        <translation>%1 นาที</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>พอร์ตอุปกรณ์ต้องอยู่ระหว่าง 0 ถึง 65535</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>ตั้งค่าพารามิเตอร์ ATM</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>วิเคราะห์แพ็กเก็ต</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>วิเคราะห์ข้อมูลธุรกรรม</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>ช่องที่ทริกเกอร์</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>ตั้งค่าพารามิเตอร์ช่องของอุปกรณ์ </translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(เช่น เปิด/ปิดกล้องแอนะล็อก เพิ่ม/แก้ไข/ลบกล้อง IP ฯลฯ)</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>ปิดใช้</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>จำนวนช่องถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>พารามิเตอร์ IPC</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>ลบช่อง</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>ต้องการลบช่องหรือไม่?</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>ช่องออฟไลน์</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>ตั้งค่าเครือข่าย IPC</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>ตั้งค่ารหัสผ่าน IPC</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>จัดการโปรโตคอลกำหนดเอง</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>บันทึกไม่สำเร็จ! รายการที่ผิด:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>รหัสผ่าน IPC </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>เครือข่าย IPC </translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>ไม่มีสิทธิ์ค้นหาไฟล์</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>แสดงข้อมูลอุปกรณ์ </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>ตั้งค่าพารามิเตอร์ทั่วไปของอุปกรณ์ </translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>โหมด PTZ</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>โหมดกล่องแจ้งเตือน</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD ขัดข้อง</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>เครือข่ายขาด</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>เข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>แจ้งเตือน PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>แจ้งเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>แจ้งเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>อ่านพารามิเตอร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>บันทึกการตั้งค่าสำเร็จ อุปกรณ์กำลังรีบูต...</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>ส่ง: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>รับ: %1 kbps</translation>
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
        <source>Local</source>
        <translation>ในเครื่อง</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>ออฟไลน์</translation>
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
        <source>Configure alarm input/output parameters </source>
        <translation>ตั้งค่าพารามิเตอร์อินพุต/เอาต์พุตแจ้งเตือน </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(เช่น การตอบสนองเมื่อแจ้งเตือน ตารางเปิดแจ้งเตือนของอินพุต/เอาต์พุต ฯลฯ)</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>ตั้งค่าการตอบสนองอินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>เก็บได้เพียง 8 ช่วงเวลาต่อวัน</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>แจ้งเตือนไร้สาย %1</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>ตั้งค่าการตอบสนองแจ้งเตือน PIR</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>ตั้งค่าการตอบสนองแจ้งเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>ตั้งค่าการตอบสนองแจ้งเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่ม</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>แจ้งเตือน | เคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>แจ้งเตือนและเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>จับภาพต่อเนื่อง</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>แจ้งเตือน PIR</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>ค้นหาและดูไฟล์บันทึกของอุปกรณ์</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>เลือกได้สูงสุด 20 ไฟล์</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>โปรดเลือกอย่างน้อยหนึ่งไฟล์</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>เลือกได้สูงสุด 50 ไฟล์</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>ไม่มีบันทึกการทำงานที่สำรองได้</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>ไม่พบไฟล์</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>ค้นหาไฟล์ภาพระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>สถานะปกติ</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>ดิบ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ผิดพลาด</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>สถานะ SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>พักเครื่อง</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>ปกติและขยายได้</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>ไม่พบ HDD </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>ทำงาน</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>จำศีล</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>จำศีลผิดพลาด</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>กำลังฟอร์แมต HDD </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>อ่าน-เขียน</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>ดิสก์สำรองซ้ำ</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>ดิสก์อ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>ESATA</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation>iSCSI</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>ดิสก์เสมือน</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>หมายเลข HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>ไดรเวอร์ดิสก์</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>ความจุ (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>พื้นที่ว่าง (MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>หมายเลขอาร์เรย์ HDD</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>ตั้งค่าพารามิเตอร์ HDD</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>ตั้งค่าดิสก์เครือข่าย</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>ตั้งค่ากลุ่ม HDD</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>ตั้งค่าวาดเฟรม</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>อ่านข้อมูลอะแดปเตอร์ RAID ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>ตั้งค่าอาร์เรย์</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>การเข้าตั้งค่าอาร์เรย์จะรีเซ็ตพารามิเตอร์ HDD ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>ตั้งค่าโควตา</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>การใช้ eSATA และ miniSAS</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>ตั้งค่าคุณสมบัติ HDD</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>คุณสมบัติกลุ่ม HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>โควตา</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>วาดเฟรม</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>กลุ่ม</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>สลับ RAID</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>การสลับ RAID จะมีผลหลังรีบูตอุปกรณ์และจะปิดหน้าต่างตั้งค่า ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>บันทึกข้อมูล RAID ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>ลบดิสก์ที่ใช้ไม่ได้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>ลบดิสก์ที่ใช้ไม่ได้สำเร็จ</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>ต้องการฟอร์แมต HDD ที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>ฟอร์แมต HDD สำเร็จ จะมีผลหลังรีบูตอุปกรณ์ ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>ค้นหาและดูบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>กำลังเขียน...</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>เปิดไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>สำรองสำเร็จ</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>โปรดเลือกอย่างน้อยหนึ่งดิสก์</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>สำรองบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>ไฟล์ตั้งค่า</translation>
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
        <source>Update file path cannot be empty.</source>
        <translation>เส้นทางไฟล์อัปเกรดต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>เส้นทางไฟล์ยาวเกินไป</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>อัปเกรดไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>อัปเกรดสำเร็จ จะมีผลหลังรีบูตอุปกรณ์ ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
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
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation>ไฟล์นี้ไม่ใช่เฟิร์มแวร์ของอุปกรณ์นี้ อุปกรณ์ยังใช้เฟิร์มแวร์เดิม</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>รับข้อมูลจากอุปกรณ์ไม่สำเร็จหรือเกิดข้อผิดพลาดอื่นที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>ภาษาของไฟล์อัปเกรดไม่ตรงกับรุ่น</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>กำลังเข้าสู่ระบบ...</translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
        <translation>อุปกรณ์กำลังรีสตาร์ต ลองอีกครั้งเมื่ออุปกรณ์กลับมา</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>ตั้งค่าควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>รีบูต</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>ต้องการรีบูตอุปกรณ์หรือไม่?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>ไม่มีสิทธิ์รีบูตอุปกรณ์</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>รีบูตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>รีเซ็ตอุปกรณ์</translation>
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
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>คืนค่าโรงงานสำเร็จ รีบูตเพื่อให้การเปลี่ยนแปลงทั้งหมดมีผล ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>นำเข้าไฟล์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>นำเข้าไฟล์ตั้งค่าระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>กำลังนำเข้า...</translation>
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
        <source>Export Remote Config File</source>
        <translation>ส่งออกไฟล์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>ส่งออกไฟล์ตั้งค่าระยะไกลไม่สำเร็จ!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>พอร์ตอุปกรณ์ต้องอยู่ระหว่าง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU ต้องอยู่ระหว่าง 500 ถึง 9676</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>พอร์ต HTTP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>พอร์ต RTSP ต้องอยู่ระหว่าง 1024 ถึง 65535 หรือ 554</translation>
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
        <source>NTP Settings</source>
        <translation>ตั้งค่า NTP</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>ตั้งค่าอีเมล</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>ตั้งค่า FTP</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>ตั้งค่า SNMP</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>ตั้งค่า UPnP</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>ตั้งค่า PPPoE</translation>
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
        <source>Wi-Fi Settings</source>
        <translation>ตั้งค่า Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>ตั้งค่า Bonjour</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>ตั้งค่า QoS</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>ตั้งค่า SOCKS</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>ตั้งค่า HTTPS</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>บันทึกไม่สำเร็จ สาเหตุ: รหัสผู้ใช้ผิด</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>บันทึกไม่สำเร็จ สาเหตุ: ไม่มีสิทธิ์</translation>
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
        <source>Default gateway cannot be empty.</source>
        <translation>เกตเวย์เริ่มต้นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>เกตเวย์เริ่มต้นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>หมายเลขอุปกรณ์อยู่ในช่วง 1-255</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>พอร์ตอุปกรณ์อยู่ในช่วง 2000-65535</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>ที่อยู่มัลติแคสต์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>พอร์ต HTTP อยู่ในช่วง 1-65535</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>พอร์ต RTSP ต้องเป็น 554 หรือ 1024-65535</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>เดือนเริ่มต้นและสิ้นสุดของ DST เป็นเดือนเดียวกัน ดำเนินการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>General </source>
        <translation>ทั่วไป </translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>พารามิเตอร์การปรับขนาด</translation>
    </message>
    <message>
        <source>Synchronous </source>
        <translation>ซิงโครนัส </translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation>โหมดเอาต์พุตเมนู </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>ช่อง </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>จัดการโปรโตคอลกำหนดเอง</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>IP PoE</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>เครือข่าย </translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>Bonjour</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Qos</source>
        <translation>QoS</translation>
    </message>
    <message>
        <source>SOCKS</source>
        <translation>SOCKS</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>NTP </source>
        <translation>NTP </translation>
    </message>
    <message>
        <source>DST </source>
        <translation>DST </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>อีเมล </translation>
    </message>
    <message>
        <source>FTP </source>
        <translation>FTP </translation>
    </message>
    <message>
        <source>SNMP </source>
        <translation>SNMP </translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>HDD Draw Frame</source>
        <translation>วาดเฟรม HDD</translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Wi-Fi </source>
        <translation>Wi-Fi </translation>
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
        <source>Other Alarm</source>
        <translation>แจ้งเตือนอื่น</translation>
    </message>
    <message>
        <source>User </source>
        <translation>ผู้ใช้ </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>ตั้งค่า eSATA/miniSAS </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>โหมดจัดเก็บ </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>กลุ่ม HDD </translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>โควตา </translation>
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
        <source>Holiday </source>
        <translation>วันหยุด </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>กล้องศูนย์</translation>
    </message>
    <message>
        <source>ATM </source>
        <translation>ATM </translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
        <translation>พารามิเตอร์การปรับขนาด อุปกรณ์ไม่รองรับ</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังรีบูตอุปกรณ์ ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>พารามิเตอร์จะมีผลหลังรีบูตอุปกรณ์ ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>อุปกรณ์กำลังอัปเกรด โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>ต้องการออกจากการตั้งค่าที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>ต้องการบันทึกการตั้งค่าที่แก้ไขหรือไม่?</translation>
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
        <source>User Privilege</source>
        <translation>สิทธิ์ผู้ใช้</translation>
    </message>
    <message>
        <source>User Name</source>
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
        <source>Add, modify and delete the user.</source>
        <translation>เพิ่ม แก้ไข และลบผู้ใช้</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>กำหนดสิทธิ์การใช้งานให้ผู้ใช้แต่ละคน</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>ต้องการลบผู้ใช้นี้หรือไม่?</translation>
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
        <source>Alarm Input</source>
        <translation>อินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตแจ้งเตือน</translation>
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
        <source>Wireless Alarm Starts</source>
        <translation>เริ่มแจ้งเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>หยุดแจ้งเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>เริ่มแจ้งเตือน PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>หยุดแจ้งเตือน PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>เริ่มแจ้งเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>หยุดแจ้งเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>เริ่มแจ้งเตือนอัจฉริยะ</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>หยุดแจ้งเตือนอัจฉริยะ</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>เริ่มแจ้งเตือนช่อง IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>หยุดแจ้งเตือนช่อง IP</translation>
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
        <source>DCD Lost</source>
        <translation>DCD หาย</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>ที่อยู่ IP ชนกัน</translation>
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
        <source>Input/recording resolution mismatch</source>
        <translation>ความละเอียดอินพุต/บันทึกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>จับภาพผิดพลาด</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>มาตรฐานวิดีโอเอาต์พุตไม่ตรงกัน</translation>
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
        <source>Local Set Auto-Rebuild</source>
        <translation>ตั้งสร้างใหม่อัตโนมัติในเครื่อง</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>ตั้งดิสก์สำรองพร้อมใช้ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>สร้างอาร์เรย์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>ลบอาร์เรย์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>ย้ายอาร์เรย์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>ตั้งค่าด่วนในเครื่อง</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือนในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือนในเครื่อง</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>ซ่อมดิสก์เสมือนในเครื่อง</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>ขยายดิสก์เสมือนในเครื่อง</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์ RAID ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>ใช้งานในเครื่อง: กู้คืนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>ใช้งานในเครื่อง: ส่งออกไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>ใช้งานในเครื่อง: เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>ใช้งานในเครื่อง: หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>ใช้งานในเครื่อง: จัดการป้ายกำกับ</translation>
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
        <source>Remote Set Auto-Rebuild</source>
        <translation>ตั้งสร้างใหม่อัตโนมัติระยะไกล</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>ตั้งดิสก์สำรองพร้อมใช้ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>สร้างอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>ลบอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>ย้ายอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>ตั้งค่าด่วนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>ซ่อมดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>ขยายดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์ RAID ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>ใช้งานระยะไกล: ส่งออกไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>ใช้งานระยะไกล: เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>ใช้งานระยะไกล: หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>ใช้งานระยะไกล: จัดการแท็ก</translation>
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
        <source>Start Capture</source>
        <translation>เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>ลบไฟล์ภาพที่หมดอายุ</translation>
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
        <source>Video Signal Exception</source>
        <translation>สัญญาณวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>บันทึก | จับภาพผิดปกติ</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>อาร์เรย์ผิดปกติ</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>ตั้งค่าการตอบสนองของอุปกรณ์สำหรับข้อผิดปกติแต่ละชนิด</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>CVBS หลัก</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>HDMI/VGA</source>
        <translation>HDMI/VGA</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>หมายเลขอุปกรณ์ต้องอยู่ระหว่าง 1 ถึง 255</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(เช่น ชื่ออุปกรณ์ หมายเลขอุปกรณ์ ฯลฯ)</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>ฟอร์แมต HDD</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> ฟอร์แมต HDD ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>ฟอร์แมตเสร็จสิ้น</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>ฟอร์แมต HDD สำเร็จ</translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation>ฟอร์แมต HDD ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>ไม่มีสิทธิ์ฟอร์แมต HDD</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>ฮาร์ดดิสก์ </translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>ตั้งค่าวันหยุด</translation>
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
        <source>30m</source>
        <translation>30 นาที</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 นาที</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 นาที</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 นาที</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>ตั้งค่าพารามิเตอร์อื่นๆ </translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ปลดล็อกแล้ว</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ล็อกแล้ว</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>เวลาหยุด</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>ค้นหาไฟล์ระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>ไม่พบไฟล์!</translation>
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
        <source>No query log privilege.</source>
        <translation>ไม่มีสิทธิ์ค้นหาบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>ไม่พบบันทึกการทำงาน!</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>การใช้ทรัพยากรเครือข่าย</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>รวมถึงชนิดอุปกรณ์ จำนวนช่อง จำนวน HDD ฯลฯ</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>รวมพอร์ต:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>เต็มเฟรม</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>ไม่สลับ</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วิ</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 วิ</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120 วิ</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 วิ</translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>ตั้งค่าช่องศูนย์</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>ตั้งค่าลำดับช่อง</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>พารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation>ยกเลิกการอัปเกรดหรือไม่ อุปกรณ์จะใช้เฟิร์มแวร์เดิมต่อไป</translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation>ยกเลิกการอัปเกรดแล้ว</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังดำเนินการ...</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>CDeviceLogBackup</source>
        <translation>สำรองบันทึกการทำงานของอุปกรณ์</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>รายการดิสก์:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>พื้นที่ว่าง: 1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ผิดพลาด</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>อ่านข้อมูลดิสก์สำรองที่ใช้ได้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>สำรองไฟล์ผิดปกติ!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>พื้นที่ไม่พอ ดำเนินการต่อไม่ได้</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>ไม่มีอุปกรณ์สำรอง</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>อุปกรณ์ไม่มีบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>สำรองไฟล์ไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>กำลังเข้าสู่ระบบ...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>เพิ่มไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>เพิ่ม DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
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
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>มีบางช่องของอุปกรณ์นี้กำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>ต้องการลบอุปกรณ์ที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>พารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>จำนวนกลุ่มถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>สร้างกลุ่มไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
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
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>แสดงอุปกรณ์ออนไลน์</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>สถานะการเฝ้าระวัง</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>เปิดแจ้งเตือนอุปกรณ์</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>ตัวถอดรหัส</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>เฝ้าระวัง</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>ไม่เฝ้าระวัง</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>อ่านข้อมูลอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>ความจุดิสก์รวม (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>พื้นที่ว่างรวม (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>อ่านข้อมูลความจุดิสก์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>รวมพอร์ต:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>ส่ง: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>รับ: %1 kbps</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>ความจุบันทึกและภาพสูงสุดของทุกช่องเกินความจุ HDD รวม</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation>โควตาดิสก์</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>ช่อง:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>พื้นที่รวม:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>โควตาบันทึก:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>โควตาภาพ:</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>ภาพนิ่งในเครื่อง</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>โปรดเลือกภาพ</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>ขนาดไฟล์ต้องน้อยกว่า 5M</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>ภาพ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>ต้องการลบไฟล์ที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>ลบไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>ขนาด (KB):</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>เส้นทาง:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>เวลาสร้าง:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>มีบางไฟล์อยู่แล้ว ต้องการเขียนทับหรือไม่?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>กำลังเขียน...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>ไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>ไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation>บันทึกเป็นสำเร็จ</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>ไฟล์:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>บันทึกเป็นไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>ลบไฟล์</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>คลิปในเครื่อง</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>ขนาดไฟล์ต้องน้อยกว่า 5M</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>คลิป</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>ต้องการลบไฟล์ที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>ลบไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>ขนาด (MB):</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>กล้องที่เชื่อมโยง</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>ชื่อจุดสำคัญ</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>สีจุดสำคัญ</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>ชื่อจุดสำคัญ:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>กล้องที่เชื่อมโยง:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>สีจุดสำคัญ:</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>ข้อมูลแผนที่</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>เปิดไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>เส้นทางไฟล์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>เส้นทางไฟล์ยาวเกินไป</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>ไม่มีไฟล์นี้</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>โหลดไฟล์แผนที่ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>แผนที่ที่เชื่อมโยง</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>ชื่อพื้นที่สำคัญ</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>สีพื้นที่สำคัญ</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>ชื่อพื้นที่สำคัญ:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>แผนที่ที่เชื่อมโยง:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>สีพื้นที่สำคัญ:</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>ชื่อแผนที่:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>เส้นทางแผนที่:</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation>เขียว</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ขาว</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>แดง</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>เหลือง</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>เทา</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>น้ำเงิน</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ดำ</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>สนทนาเสียง</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>เสียง</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>เชื่อมต่อใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>รับสตรีมไม่สำเร็จ เริ่มเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>สนทนาเสียงผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>ใช้หลายคำค้นคั่นด้วยเว้นวรรค</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>ค้นหาจุดสำคัญ...</translation>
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
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation>จะลบจุดสำคัญและพื้นที่สำคัญบนแผนที่นี้ ต้องการลบแผนที่นี้หรือไม่?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>ไม่มีกล้อง</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>เพิ่มจุดสำคัญ</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>ไม่มีกล้อง หรือกล้องทั้งหมดเชื่อมกับจุดสำคัญแล้ว</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>แก้ไขจุดสำคัญ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>ต้องการลบจุดสำคัญนี้หรือไม่?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>ไม่มีแผนที่</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>เพิ่มพื้นที่สำคัญ</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>ไม่มีแผนที่ หรือแผนที่ทั้งหมดเชื่อมกับพื้นที่สำคัญแล้ว</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>แก้ไขพื้นที่สำคัญ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>ต้องการลบพื้นที่สำคัญหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>แผนที่อิเล็กทรอนิกส์</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>พอดีที่สุด</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ลง</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>เพิ่มแผนที่</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>ไม่มีไฟล์แผนที่</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>แก้ไขแผนที่</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>แก้ไขแผนที่</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>นำแผนที่ออก</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>เพิ่มกล้อง</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>แก้ไขกล้อง</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>นำกล้องออก</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>เพิ่มพื้นที่สำคัญ</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>แก้ไขพื้นที่สำคัญ</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>นำพื้นที่สำคัญออก</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>กลับไปแผนที่หลัก</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างแจ้งเตือน</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>ทดสอบอีเมลไม่สำเร็จ! โปรดตรวจสอบการตั้งค่าและสถานะเครือข่าย</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>ชนิดผู้ใช้</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>พอร์ต SMTP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>ผู้ส่ง</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>ผู้รับ01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>ผู้รับ02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>ผู้รับ03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>ตั้งค่าอีเมล</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>ช่วงต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>พอร์ตอยู่ในช่วง 1-65535</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>เครือข่ายผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อผู้ใช้ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>ที่อยู่ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>อุปกรณ์ </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> ซิงค์เวลาสำเร็จ</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> ซิงค์เวลาไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation>ไม่มีช่องที่ใช้ได้</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>ทุกช่องไม่มีสิทธิ์เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>หยุดเล่นย้อนหลังระยะไกล</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>สลับช่อง</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>เลือกช่อง</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>ไม่มีสิทธิ์จับภาพระยะไกล</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>จับภาพระยะไกล</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>จับภาพไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>ไม่มีสิทธิ์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>เปิดเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>ช่อง_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มจอ</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>เล่นจบแล้ว</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>เครือข่ายผิดปกติระหว่างเล่นตามต้องการ การเล่นถูกยุติ</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>กำลังซิงค์</translation>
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
        <source>get stream timeout.</source>
        <translation>รับสตรีมหมดเวลา</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>ต้องการหยุดเล่นย้อนหลังหรือไม่?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>ช่องศูนย์ไม่รองรับฟังก์ชันนี้</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>ต้องการหยุดเล่นย้อนหลังและดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>ค้นหาไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>ไม่มีไฟล์ให้ค้นหา</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation>ตรวจจับเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>เริ่ม:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>สิ้นสุด:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>ผลการค้นหา</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation>เดินหน้าทีละเฟรม</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่ม</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>โปรดเลือกไฟล์ที่จะดาวน์โหลด</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>เริ่มดาวน์โหลดระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>เริ่มดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>หยุดดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>หยุดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>ตรวจจับเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>อินพุตแจ้งเตือน</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation>ส่งออกภาพ</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>เส้นทางไฟล์:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>ขนาดไฟล์ที่เลือกทั้งหมด:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>ไฟล์ส่งออก:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>เส้นทางไฟล์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>ความคืบหน้า(%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>ส่งออกภาพสำเร็จ:(%1) ไม่สำเร็จ:(%2)</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>พอร์ต FTP ต้องอยู่ระหว่าง 0 ถึง 65535</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>เซิร์ฟเวอร์ FTP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>ชื่อผู้ใช้มีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านมีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>พอร์ต FTP ต้องอยู่ระหว่าง 0 ถึง 65535</translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation>ไม่เปลี่ยนแปลง</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>ตัวกรอง</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>ล้างข้อความ</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>ชื่อกลุ่มนี้มีอยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>คำแนะนำ</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>เข้าสู่คำแนะนำ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation>คำแนะนำ</translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation>ยินดีต้อนรับสู่ตัวช่วยเพิ่มกล้องของ Vexmira</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation>ตัวช่วยนี้จะช่วยตั้งค่าสิ่งที่ Vexmira ต้องใช้เพื่อเพิ่มกล้อง เพื่อให้ระบบทำงานได้ตามปกติ</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>เพิ่มกล้องสำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation>วาดเฟรม HDD</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>บันทึกปกติ:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>บันทึกแบบวาดเฟรม:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>ภาพ:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>กลุ่ม HDD </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation>ตั้งค่า HTTPS</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>เปิดใช้ HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>พอร์ต HTTPS:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>ใบรับรองที่ลงนามเอง</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>ใบรับรองที่ลงนามเอง:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>ชื่อเจ้าของ:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>คำขอใบรับรอง</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>คำขอใบรับรอง:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>ติดตั้งใบรับรองที่ลงนามแล้ว:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 0 ถึง 65535</translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation>ใบรับรองที่ลงนามแล้ว</translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation>ใบรับรอง (*.pem *.crt *.cer *.der)</translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation>ยังไม่ได้ติดตั้งใบรับรองที่ลงนามแล้ว</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation>ติดตั้งแล้ว: %1</translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation>โปรดเลือกไฟล์ใบรับรองที่ลงนามแล้วก่อน</translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation>อ่านไฟล์ใบรับรองไม่ได้</translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation>ไฟล์นี้ไม่ใช่ใบรับรอง</translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation>ติดตั้งใบรับรองไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation>ติดตั้งใบรับรองแล้ว</translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation>อ่านใบรับรองไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation>ใบรับรอง (*.pem)</translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation>บันทึกใบรับรองไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation>บันทึกใบรับรองแล้ว</translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation>ชื่อเจ้าของต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation>ชื่อเจ้าของยาวเกินไป</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>แก้ไขวันหยุด</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>ชื่อวันหยุดต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อวันหยุดต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>ชื่อวันหยุดยาวเกินไป</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation> สัปดาห์ที่หนึ่ง </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> สัปดาห์ที่สอง </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> สัปดาห์ที่สาม </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> สัปดาห์ที่สี่ </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> สัปดาห์สุดท้าย </translation>
    </message>
    <message>
        <source>month</source>
        <translation>เดือน</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>วัน2</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>ชื่อวันหยุด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>วันที่เริ่ม</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>วันที่สิ้นสุด</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>พื้นที่สำคัญ</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>ไปยังแผนที่</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>ล้างแจ้งเตือน</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>พอร์ตต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>หมายเลขพอร์ตต้องอยู่ระหว่าง 2000 ถึง 65535</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>โปรโตคอลกำหนดเองของ IPC</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>ฟอร์มกล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>โปรโตคอลกำหนดเอง:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>ชื่อโปรโตคอล:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>พารามิเตอร์สตรีมหลัก:</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>ชนิดโปรโตคอล:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>ชนิดการส่ง:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>เส้นทางทรัพยากร:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>พารามิเตอร์สตรีมย่อย:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>เปิดใช้สตรีมย่อย</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>กำหนดเอง </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>RTP over RTSP</source>
        <translation>RTP over RTSP</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>โปรโตคอลกำหนดเอง </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>ชื่อโปรโตคอลต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>พอร์ตสตรีมหลักต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>พอร์ตสตรีมย่อยต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>ชื่อโปรโตคอลนี้มีอยู่แล้ว</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>ที่อยู่ IP</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>ชื่อโดเมน</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>เซิร์ฟเวอร์ IP</translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation>ZANDDNS</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>ไม่เปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>เสียบแล้วใช้งานได้ทันที</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation>ไม่มีช่อง IP ว่าง</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>ที่อยู่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อโดเมนต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>พอร์ตต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>พอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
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
        <source>Channel No. cannot be empty.</source>
        <translation>หมายเลขช่องต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>หมายเลขช่องต้องอยู่ระหว่าง 1 ถึง 64</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>ชื่ออุปกรณ์และหมายเลขซีเรียลต้องไม่ว่างทั้งคู่</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>ชื่ออุปกรณ์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation>ไม่มีรายการอุปกรณ์ IP ว่าง</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>รหัสผ่านเดิมที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation>รหัสผ่านต้องไม่เกิน 16 ไบต์</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>ตั้งค่า IPC</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>ฟอร์มกล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation>พารามิเตอร์เครือข่าย</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>ชื่อช่อง IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation>รหัสผ่าน IPC</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>ฟอร์มกล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>รหัสผ่านผู้ใช้</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>ชื่อช่อง IP:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>รหัสผ่านเดิม:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>รหัสผ่านใหม่:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>ไม่มีสิทธิ์เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>จำนวนกลุ่มถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>สร้างกลุ่มไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขกลุ่ม</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>แก้ไขกลุ่ม</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขสตรีม</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>แก้ไขกล้อง</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>ไม่มีสิทธิ์นำสตรีมออก</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>กล้องนี้กำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>ไม่มีสิทธิ์นำกลุ่มออก</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>มีบางกล้องในกลุ่มนี้กำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้งานสตรีม</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>มีบางกล้องในกลุ่มนี้กำลังดูสดหรือเล่นย้อนหลังอยู่</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>ย้ายกล้องไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>กลุ่มนี้มีกล้องครบจำนวนสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
        <translation>กล้องที่ไม่สำเร็จ:</translation>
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
        <source>Update Camera Name</source>
        <translation>เปลี่ยนชื่อกล้อง</translation>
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
        <source>Update camera name failed!</source>
        <translation>เปลี่ยนชื่อกล้องไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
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
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>เพิ่ม DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>โปรดเลือกกลุ่ม</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>โปรดเลือกกลุ่มเดียว</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>ไม่มีสิทธิ์เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>โปรดเลือกกล้อง</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>มีบางกล้องในกลุ่มนี้กำลังดูสดอยู่ ต้องการหยุดหรือไม่?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>ช่องที่เลือกมีอยู่ในกลุ่มแล้ว</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>กลุ่มนี้กำลังดูสดแบบวน ต้องการหยุดหรือไม่?</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>นำเข้าไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>ทุกช่องของอุปกรณ์นี้มีอยู่ในกลุ่มแล้ว</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>ไม่มีสิทธิ์แก้ไขอุปกรณ์</translation>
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
        <source>No remove device privilege.</source>
        <translation>ไม่มีสิทธิ์นำอุปกรณ์ออก</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>มีบางช่องของอุปกรณ์นี้กำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>ต้องการลบอุปกรณ์ที่เลือกหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>นำเข้าสตรีม</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>เลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>นำเข้าที่เลือก</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>นำเข้าทั้งหมด</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>กลุ่ม</translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>ชื่อต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>คีย์บอร์ดอยู่ในโหมดสลับหน้าต่าง</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>คีย์บอร์ดอยู่ในโหมดควบคุม PTZ</translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>จอยสติ๊กอยู่ในโหมดสลับหน้าต่าง</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>จอยสติ๊กอยู่ในโหมดควบคุม PTZ</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>เวลาแท็ก:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>ชื่อแท็ก:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>ชื่อแท็กต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>ชนิดบันทึก:</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>ชื่อเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>กิจกรรม</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>หมายเหตุแจ้งเตือน</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>เวลาเริ่มต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>ค้นหาบันทึกการทำงานได้ภายในช่วงหนึ่งเดือนเท่านั้น</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>ค้นหาบันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation>แสดงเพียง 100000 รายการแรก โปรดจำกัดการค้นหาให้แคบลง</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>ไม่มีบันทึกการทำงานที่จะสำรอง</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>สำรองบันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>กำลังเขียน...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>สำรองสำเร็จ</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>เปิดไฟล์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> ไม่มีอยู่</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>บันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>ชนิดบันทึก:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>ผู้ใช้:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่ม:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>ชนิดย่อย:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>เวลาหยุด:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>ใช้เว้นวรรคคั่นคำค้น</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>สำรองบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>เลือกไฟล์สำรองบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>เส้นทางไฟล์ต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>แจ้งเตือนเซ็นเซอร์</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>แจ้งเตือน HDD เต็ม</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>แจ้งเตือนวิดีโอหาย</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>แจ้งเตือนตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>แจ้งเตือน HDD ไม่ได้ฟอร์แมต</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>แจ้งเตือน HDD อ่าน/เขียนผิดพลาด</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>แจ้งเตือนการบังกล้อง</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>แจ้งเตือนมาตรฐานวิดีโอไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>แจ้งเตือนการเข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>แจ้งเตือนสัญญาณวิดีโอผิดพลาด</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>แจ้งเตือนการบันทึกผิดพลาด</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>แจ้งเตือนความละเอียดอินพุต/บันทึกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>แจ้งเตือนข้ามพื้นที่เฝ้าระวัง</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>แจ้งเตือนการเข้า</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>แจ้งเตือนการออก</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>แจ้งเตือนการบุกรุก</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>แจ้งเตือนการเดินวนเวียน</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>แจ้งเตือนวัตถุถูกทิ้ง/นำไป</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>แจ้งเตือนการจอด</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>แจ้งเตือนการเคลื่อนที่เร็ว</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>แจ้งเตือนการรวมกลุ่มของคน</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>จัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>จัดการกลุ่ม</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>ดูสดผ่านเครือข่าย</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>สนทนาเสียง</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>การซิงค์</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ช่อง</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>ดูไฟล์ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>เล่นไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>สำรองไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>ค้นหาบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>สำรองบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>จัดการแผนที่</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>ส่งอีเมล</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>จัดการผู้ใช้</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>ประกาศเสียง</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>เปิดแจ้งเตือนอุปกรณ์</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>ผู้ใช้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>ผู้ใช้ออกจากระบบ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>ปลดล็อก</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>บันทึกแจ้งเตือน</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>บันทึกการใช้งาน</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>บันทึกระบบ</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Stopping...</source>
        <translation>กำลังหยุด...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการดูสด ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>หยุดวน</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>เริ่มวน</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>การดำเนินการนี้จะหยุดการวนของกลุ่มปัจจุบัน ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation>กลุ่มนี้กำลังดูสดแบบวน ต้องการหยุดหรือไม่?</translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation>เริ่มสนทนาเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>อ่านสถานะสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>ซิงค์เวลาสำเร็จ</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>ค้นหาไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>โปรดหยุดดาวน์โหลดแท็กก่อน</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้อีเมล</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>ต้องการตั้งค่าอีเมลหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>หน้าจอ</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>เริ่มดู</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>เริ่มวน</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>อีเมล (ไม่เกิน 5M)</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>No close software privilege.</source>
        <translation>ไม่มีสิทธิ์ปิดโปรแกรม</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>คลิปในเครื่อง</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>ภาพนิ่ง</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>เริ่มสนทนา</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>สตรีมหลัก</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>สตรีมย่อย</translation>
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
        <source>All Main Stream</source>
        <translation>สตรีมหลักทั้งหมด</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>สตรีมย่อยทั้งหมด</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>หยุดสนทนา</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>บันทึกสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>ตั้งค่าสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation>
            <numerusform>ข้ามกล้อง %n ตัวเนื่องจากไม่มีสิทธิ์</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>เริ่มเล่น</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>หยุดเล่น</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>ย้ายอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>ย้ายอาร์เรย์</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation>ย้ายอาร์เรย์</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>ชนิดอาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>ดิสก์อาร์เรย์:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>ดิสก์จริง:</translation>
    </message>
</context>
<context>
    <name>CNFSSettings</name>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>IP SAN</source>
        <translation>IP SAN</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>โปรดป้อนเส้นทางไฟล์</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>มี NFS นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>โปรดป้อนที่อยู่ IP</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>เส้นทางไฟล์ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>รองรับ IP SAN ได้ 1 รายการเท่านั้น</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) เอนิเวต็อก ควาจาเลน</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) เกาะมิดเวย์ ซามัว</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) ฮาวาย</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) อะแลสกา</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) เวลาแปซิฟิก (สหรัฐฯ และแคนาดา) ติฮัวนา</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) เวลาภูเขา (สหรัฐฯ และแคนาดา) แอริโซนา</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) เวลากลาง (สหรัฐฯ และแคนาดา) เม็กซิโกซิตี</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) เวลาตะวันออก (สหรัฐฯ และแคนาดา) โบโกตา ลิมา กีโต</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) การากัส</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) เวลาแอตแลนติก (แคนาดา) การากัส ลาปาซ</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) นิวฟันด์แลนด์</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) บราซิเลีย บัวโนสไอเรส จอร์จทาวน์ หมู่เกาะฟอล์กแลนด์</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) แอตแลนติกกลาง เกาะแอสเซนชัน เซนต์เฮเลนา</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) อะโซร์ส หมู่เกาะเคปเวิร์ด</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) ดับลิน เอดินบะระ ลอนดอน</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) คาซาบลังกา มอนโรเวีย ลิสบอน</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) อัมสเตอร์ดัม เบอร์ลิน บรัสเซลส์ มาดริด ปารีส โรม</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) ไคโร เฮลซิงกิ คาลินินกราด แอฟริกาใต้</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) แบกแดด ริยาด มอสโก ไนโรบี</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) เตหะราน</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) อาบูดาบี บากู มัสกัต ทบิลิซี</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) คาบูล</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) เยคาเตรินบุร์ก อิสลามาบัด การาจี ทาชเคนต์</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) มัทราส บอมเบย์ นิวเดลี</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) กาฐมาณฑุ</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) อัลมาตี โคลัมโบ ธากา โนโวซีบีสค์</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) ย่างกุ้ง</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) กรุงเทพฯ ฮานอย จาการ์ตา</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) ปักกิ่ง ฮ่องกง เพิร์ท สิงคโปร์ ไทเป</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) โอซากา ซัปโปโร โซล โตเกียว ยาคุตสค์</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Adelaide</source>
        <translation>(GMT+09:30) ดาร์วิน แอดิเลด</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) แคนเบอร์รา กวม เมลเบิร์น ซิดนีย์ วลาดิวอสตอค</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) มากาดาน นิวแคลิโดเนีย หมู่เกาะโซโลมอน</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) โอ๊คแลนด์ เวลลิงตัน ฟิจิ หมู่เกาะมาร์แชลล์</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) นูกูอาโลฟา</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>พอร์ต NTP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>ช่วงซิงค์ NTP ต้องอยู่ระหว่าง 1 ถึง 10080</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>ชื่อเซิร์ฟเวอร์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อเซิร์ฟเวอร์ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>พอร์ตต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>พอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>ช่วงเวลาต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>ช่วงซิงค์ต้องอยู่ระหว่าง 1 ถึง 10080</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>จำนวนช่องดิจิทัลถึงขีดสูงสุดแล้ว</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>ข้อมูลช่อง</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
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
        <source>Configure channel parameters of a device </source>
        <translation>ตั้งค่าพารามิเตอร์ช่องของอุปกรณ์ </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(เช่น เพิ่ม/ลบกล้อง IP ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>ตั้งค่าตารางบันทึก</translation>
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
        <source>Add, modify and delete the user.</source>
        <translation>เพิ่ม แก้ไข และลบผู้ใช้</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>กำหนดสิทธิ์การใช้งานให้ผู้ใช้แต่ละคน</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>ตั้งค่าพารามิเตอร์ HDD</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>ตั้งค่าการตอบสนองของอุปกรณ์สำหรับข้อผิดปกติแต่ละชนิด</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>ค้นหาไฟล์บันทึกของอุปกรณ์</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>ค้นหาและดูบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>อ่านพารามิเตอร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>จำนวนช่องดิจิทัลถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>เพิ่มช่อง</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>กล้อง IP</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>ลบช่อง</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>ต้องการลบช่องหรือไม่?</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>ชื่อกลุ่ม:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> ชื่อกล้อง:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>ไม่พบกลุ่มที่มีกล้องนี้</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>กลุ่มที่มีกล้องนี้:</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>เครือข่ายขาด</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>เข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ปลดล็อกแล้ว</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ล็อกแล้ว</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่ม</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>เวลาหยุด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>ค้นหาไฟล์ระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>ไม่พบไฟล์!</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>ไม่มีสิทธิ์ค้นหาไฟล์</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>หมายเลขอุปกรณ์ต้องอยู่ระหว่าง 1 ถึง 255</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>สถานะปกติ</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>ดิบ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ผิดพลาด</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>สถานะ SMART</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>พักเครื่อง</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>ออฟไลน์</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ในเครื่อง</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>ESATA</translation>
    </message>
    <message>
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message>
        <source>iSCSI</source>
        <translation>iSCSI</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>โปรดเลือกอย่างน้อยหนึ่งดิสก์</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>ฟอร์แมต HDD</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> ฟอร์แมต HDD ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>ฟอร์แมตเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>รีบูตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>ไม่มีสิทธิ์ฟอร์แมต HDD</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>ฮาร์ดดิสก์ </translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>กำลังฟอร์แมต HDD </translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>จะไม่ลบข้อมูลเดิมในดิสก์ ต้องการฟอร์แมต HDD ที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>ฟอร์แมต HDD สำเร็จ ต้องรีบูต NVR ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>หมายเลข HDD</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>ไดรเวอร์ดิสก์</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>ความจุ (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>พื้นที่ว่าง (MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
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
        <source>No query log privilege.</source>
        <translation>ไม่มีสิทธิ์ค้นหาบันทึกการทำงาน</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>ไม่พบบันทึกการทำงาน!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>พอร์ตอุปกรณ์ต้องอยู่ระหว่าง 2000 ถึง 65535</translation>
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
        <source>User Name</source>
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
        <source>User Parameters</source>
        <translation>พารามิเตอร์ผู้ใช้</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>ต้องการลบผู้ใช้นี้หรือไม่?</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>บันทึกไม่สำเร็จ สาเหตุ: รหัสผู้ใช้ผิด</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>บันทึกไม่สำเร็จ! สาเหตุ: ไม่มีสิทธิ์</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>หมายเลขอุปกรณ์อยู่ในช่วง 1-255</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>ที่อยู่ IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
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
        <source>Default gateway cannot be empty.</source>
        <translation>เกตเวย์เริ่มต้นต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>เกตเวย์เริ่มต้นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังรีบูตอุปกรณ์ ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>ไม่มีสิทธิ์รีบูต NVR</translation>
    </message>
    <message>
        <source>General </source>
        <translation>ทั่วไป </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>ช่อง </translation>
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
        <source>User </source>
        <translation>ผู้ใช้ </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>ข้อผิดปกติ </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>บันทึกไม่สำเร็จ! รายการที่ผิด:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>รีบูต</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>ต้องการรีบูต NVR หรือไม่?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>รีเซ็ต NVR</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>ต้องการคืนค่าโรงงานหรือไม่?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
        <translation>ไม่มีสิทธิ์คืนค่าโรงงาน!</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>คืนค่าโรงงานไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>คืนค่าโรงงานสำเร็จ รีบูตเพื่อให้การเปลี่ยนแปลงทั้งหมดมีผล ต้องการรีบูตเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>ต้องการบันทึกการตั้งค่าที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>เก็บได้เพียง 8 ช่วงเวลาต่อวัน</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>เพิ่ม NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>ต้องการลบ NVR ที่เลือกหรือไม่?</translation>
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
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>พารามิเตอร์ NVR</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>พอร์ตโฮสต์แจ้งเตือนต้องอยู่ระหว่าง 0 ถึง 65535</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 2 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>ที่อยู่ IP โฮสต์แจ้งเตือนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 1 มีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 2 มีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ IP โฮสต์แจ้งเตือนมีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 2 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 มีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 มีสัญลักษณ์ (&apos;)!</translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation>อุปกรณ์ออนไลน์</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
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
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>พรีเซ็ต:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>เวลาลาดตระเวน:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>ความเร็วลาดตระเวน:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>ลาดตระเวน</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
        <translation>ระบุตำแหน่ง 3 มิติ</translation>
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
        <source>One-Touch Focus</source>
        <translation>โฟกัสสัมผัสเดียว</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>เริ่มต้นเลนส์</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>โฟกัสปุ่มเดียวไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>รีเซ็ตระยะไม่สำเร็จ</translation>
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
        <source>Preset </source>
        <translation>พรีเซ็ต </translation>
    </message>
    <message>
        <source>Track</source>
        <translation>เส้นทาง</translation>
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
        <source>Call Patrol</source>
        <translation>เรียกลาดตระเวน</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>หยุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>แก้ไขจุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>เพิ่มพรีเซ็ต</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>แก้ไขพรีเซ็ต</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>ชื่อพรีเซ็ตนี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>ลบพรีเซ็ตไม่สำเร็จ: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>ลบพรีเซ็ตสำเร็จ</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>โปรดหยุดบันทึกรูปแบบ!</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>เวลาลาดตระเวนต้องอยู่ระหว่าง 1 ถึง 30</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>ความเร็วลาดตระเวนต้องอยู่ระหว่าง 1 ถึง 40</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>เพิ่มจุดลาดตระเวน</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>เวลาต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>ความเร็วต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>ควบคุม PTZ ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>ตำแหน่งอยู่ในช่วง 0 ถึง 255</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>เลขฐานสิบหกต้องมีจำนวนหลักเป็นคู่ โปรดป้อนใหม่</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>โปรดป้อนเลขฐานสิบหกที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>ตำแหน่งต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation>ตั้งค่าแพ็กเก็ต</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>ฟอร์มกล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>การระบุแพ็กเก็ต</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>ตัวระบุเริ่มต้น:</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Stop Identifier:</source>
        <translation>ตัวระบุสิ้นสุด:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>ตัวกรองแพ็กเก็ตข้อมูล</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>ข้อความตัวกรอง:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>ตำแหน่ง:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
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
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>ป้ายข้อความ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>เครื่องเล่นภาพ</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation>ขยายทั้งหมด</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>ยุบทั้งหมด</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>วาดพื้นที่</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>ทุกพื้นที่</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>ล้างพื้นที่</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>เหตุการณ์ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>เหตุการณ์ถัดไป</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>ปิดการวิเคราะห์</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>ต้องการหยุดเล่นย้อนหลังหรือไม่?</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>ตั้งค่าการเล่นย้อนหลังแบบซิงค์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>ตั้งระดับเสียงไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>หมายเลขบัตรต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>โปรดเลือกกล้องที่จะค้นหา</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>ค้นหาไฟล์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>แท็ก</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>ค้นหาอัจฉริยะ</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่ม</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>ชื่อแท็ก</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>เวลาแท็ก</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>ช่วง</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>เวลาเริ่มต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>ช่วงเวลาทับซ้อนกัน</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>เริ่มดาวน์โหลดระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>ตั้งการควบคุมอัตราระหว่างดาวน์โหลด</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>ตั้งการควบคุมอัตราไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>ตั้งการควบคุมอัตราสำเร็จ</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>เริ่มดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>หยุดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>หยุดดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation>ดาวน์โหลดตามไฟล์</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>ดาวน์โหลดตามเวลา</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่ม</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>เวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>ช่วงเวลา 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>ช่วงเวลา 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>ช่วงเวลา 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>ช่วงเวลา 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>ดาวน์โหลดแท็ก</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>ขนาดไฟล์ที่เลือกทั้งหมด:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>พื้นที่ดิสก์ที่เหลือ:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>ควบคุมอัตรา (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>อยู่ระหว่าง 0 ถึง 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>ตั้ง</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>ชื่อแท็ก</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>เวลาแท็ก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>โปรดหยุดดาวน์โหลดแท็กก่อน</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>ต้องการลบแท็กหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation>ค้นหาเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>กล้องที่ค้นหาไฟล์ไม่สำเร็จ:</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>ค้นหาไฟล์ป้ายกำกับไม่สำเร็จ</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>ไม่มีไฟล์อัจฉริยะ</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>เพิ่มแท็กด่วน</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>ปิดแท็ก</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation>ค้นหาตามหมายเลขบัตร</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>ชนิดไฟล์:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>ซิงค์</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>เล่นย้อนหลังแบบซิงค์</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>หยุดทั้งหมด</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>ทีละเฟรม</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>ควบคุมแท็ก</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>ค้นหาอัจฉริยะ</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>แก้ไขไฟล์แท็ก</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>หยุดเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>เล่นย้อนหลังจบแล้ว</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>เครือข่ายผิดปกติระหว่างเล่นตามต้องการ การเล่นถูกยุติ</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>กำลังซิงค์</translation>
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
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มจอ</translation>
    </message>
    <message>
        <source>Tag Control: this device does not support tags.</source>
        <translation>ควบคุมแท็ก: อุปกรณ์นี้ไม่รองรับแท็ก</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>โปรดวาดพื้นที่ค้นหาก่อน</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>โปรดหยุดดาวน์โหลดก่อน</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>ไม่มีสิทธิ์จับภาพระยะไกล</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>จับภาพไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>ไม่มีสิทธิ์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>เพิ่มแท็กด่วน</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>ดาวน์โหลดแท็ก</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>เริ่มสนทนา</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>ซูมดิจิทัล</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูสด</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>สลับ</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>ทีละเฟรม</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>อัตราซูมติดตาม</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>กลับ</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>ดูสดไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>เริ่มสนทนา</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูสด</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>ออกจากเต็มจอ</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>เริ่มวิเคราะห์อัจฉริยะ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>เร็ว</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ช้า</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>เล่นทีละเฟรม</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>เพิ่มแท็กด่วน</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>ดาวน์โหลดแท็ก</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>ไม่มีสิทธิ์ดูสด</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>ซิงค์เวลาสำเร็จ</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>เปิดเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>สนทนาเสียงผิดปกติ</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>พื้นที่ว่างในดิสก์ไม่พอสำหรับบันทึก</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>เชื่อมต่อใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>รับสตรีมไม่สำเร็จ เริ่มเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>หยุดสนทนา</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>เริ่มระบุตำแหน่ง 3 มิติไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>อ่านสถานะอัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>หยุดวิเคราะห์อัจฉริยะ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>เล่นย้อนหลังเสร็จแล้ว</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>เล่นปกติ</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>ดาวน์โหลดเสร็จสิ้น!</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> ไม่มีสิทธิ์บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>เพิ่มแท็กไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>โปรดหยุดดาวน์โหลดก่อน</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>เพิ่มแท็กกำหนดเอง</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>เริ่มวิเคราะห์อัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>หยุดวิเคราะห์อัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>อ่านค่าอัตราซูมติดตามไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>อ่านค่าอัตราซูมติดตามไม่สำเร็จ </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>ตั้งค่าอัตราซูมติดตามไม่สำเร็จ</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation>ตั้งค่า QoS</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>เปิดใช้ QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP การจัดการ:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP แจ้งเตือน:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP วิดีโอ:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP เสียง:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP ต้องอยู่ระหว่าง 0 ถึง 63</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>ต้องการออกจากโปรแกรมหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>หมายเลข HDD</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>ความจุ (GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>อาร์เรย์</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ลำดับ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>พื้นที่ว่าง (GB)/ความจุ (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>ดิสก์จริง</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>ดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>งาน</translation>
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
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>อ่านชุดความสามารถ RAID ไม่สำเร็จ! รหัสข้อผิดพลาด:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>อ่านข้อมูลดิสก์จริงไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>อ่านข้อมูลอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>อ่านข้อมูลดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>อ่านข้อมูลการจัดสรรความจุอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>ไม่ใช่ดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>ตั้งเป็นดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>ตั้งค่าด่วน</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>สร้างอาร์เรย์</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>ตั้งดิสก์เป็นไม่ใช่ดิสก์สำรองไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>สแกน RAID ใหม่ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>สแกน RAID ใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>กำลังสแกน RAID ใหม่ โปรดอย่าปิดหน้าต่าง...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>อุปกรณ์ไม่รองรับ</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>ลบอาร์เรย์</translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation>การลบอาร์เรย์ &quot;%1&quot; จะทำให้ข้อมูลทั้งหมดในอาร์เรย์สูญหาย ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>ลบอาร์เรย์สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>ลบอาร์เรย์ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>ย้ายอาร์เรย์</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>ถอดดิสก์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>ถอดดิสก์สำเร็จ</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>กำลังถอดดิสก์ โปรดอย่าปิดหน้าต่าง...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>ไม่มีอาร์เรย์นี้</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>ซ่อมดิสก์เสมือนสำเร็จ</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>ซ่อมดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>การลบดิสก์เสมือนจะทำให้ข้อมูลทั้งหมดในดิสก์เสมือนสูญหาย ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>ลบดิสก์เสมือนสำเร็จ</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>ลบดิสก์เสมือนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>อ่านข้อมูลอะแดปเตอร์ RAID ไม่สำเร็จ!</translation>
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
        <source>Save RAID adapter information succeed.</source>
        <translation>บันทึกข้อมูลอะแดปเตอร์ RAID สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>บันทึกข้อมูลอะแดปเตอร์ RAID ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>เส้นทางไฟล์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>อัปเกรดไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>กำลังอัปเกรด...</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>อัปเกรดสำเร็จ โปรดรีบูตอุปกรณ์ระยะไกล</translation>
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
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>รีบูตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>รีบูตสำเร็จ</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังดำเนินการ...</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>ดิสก์เสมือน</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>ตั้งค่า RAID</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>ดิสก์จริง</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>สแกนใหม่</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>ตั้งค่าด่วน</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>สร้างอาร์เรย์</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>ตั้งเป็นดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>อาร์เรย์</translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation>ถอดอย่างปลอดภัย</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>สร้างใหม่</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>สร้าง VD</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>ดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>ซ่อม</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>อะแดปเตอร์ RAID</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>ข้อมูลอะแดปเตอร์</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>จำนวนอินเทอร์เฟซ:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>ชนิดอินเทอร์เฟซ:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>จำนวนอาร์เรย์:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>จำนวนดิสก์เสมือน:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>ชนิด RAID:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>รองรับการย้าย:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>รองรับการขยาย:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>สร้างใหม่อัตโนมัติ</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์</translation>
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
        <source>Progress:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>สร้างอาร์เรย์ใหม่ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>สร้างอาร์เรย์ใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation>สร้างอาร์เรย์ใหม่</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>ชื่ออาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>ชนิดอาร์เรย์:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>ดิสก์อาร์เรย์:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>ดิสก์จริง:</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>ตรวจจับเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>แจ้งเตือนการเข้าใกล้</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>แจ้งเตือน | เคลื่อนไหว</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>แจ้งเตือนการถอนเงิน</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>แจ้งเตือนและเคลื่อนไหว</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>แจ้งเตือนการฝากเงิน</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>คำสั่ง</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>บันทึกด้วยตนเอง</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>บันทึกอัจฉริยะ</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>แจ้งเตือนการสั่นสะเทือน</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>แจ้งเตือนสภาพแวดล้อม</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>แจ้งเตือนอัจฉริยะ</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>บันทึก PIR</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>บันทึกไร้สาย</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>บันทึกฉุกเฉิน</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>บันทึกเคลื่อนไหว | อินพุตแจ้งเตือน | PIR | ไร้สาย | ฉุกเฉิน</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>พื้นที่ที่ต้องใช้สำรอง:</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>อ่านข้อมูลดิสก์สำรองที่ใช้ได้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>สำรองไฟล์ผิดปกติ!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>ขนาดไฟล์ใหญ่กว่าพื้นที่ว่าง ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>อุปกรณ์ไม่รองรับฟังก์ชันนี้</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>พื้นที่ไม่พอ ดำเนินการต่อไม่ได้</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>ไม่พบดิสก์</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>กำลังสำรองไฟล์</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>สำรองไฟล์ไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation>ตั้งค่ารีโมตคอนโทรล</translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>เปิด/ปิดแจ้งเตือนด้วยรีโมต:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>เวลาหน่วง:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>วิ</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>เรียนรู้รีโมต:</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>เวลาหน่วงต้องอยู่ระหว่าง 0 ถึง 300</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>เปิดแจ้งเตือนด้วยรีโมต</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>ปิดแจ้งเตือนด้วยรีโมต</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>เรียนรู้รีโมต</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>เรียนรู้เซ็นเซอร์ประตูแม่เหล็กไร้สาย</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>เวลาหน่วงว่างอยู่</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ผิดพลาด</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>เปิดแจ้งเตือนด้วยรีโมตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>ปิดแจ้งเตือนด้วยรีโมตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>เปิดแจ้งเตือนด้วยรีโมตสำเร็จ</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>ปิดแจ้งเตือนด้วยรีโมตสำเร็จ</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>เรียนรู้รีโมตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>เรียนรู้รีโมตสำเร็จ</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>เรียนรู้เซ็นเซอร์ประตูแม่เหล็กไร้สายไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>เรียนรู้เซ็นเซอร์ประตูแม่เหล็กไร้สายสำเร็จ</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>เครื่องเล่น</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกลไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>เวลา/เวลา</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>ชื่อแท็ก</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>เวลาแท็ก</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>ควบคุมอัตรา (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>ตั้ง</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>รอ</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>โปรดเลือกไฟล์ที่จะดาวน์โหลด</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>เริ่มดาวน์โหลดระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>ตั้งการควบคุมอัตราไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>ตั้งการควบคุมอัตราสำเร็จ</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>หยุดด้วยตนเอง</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>ดาวน์โหลดผิดปกติ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>ควบคุม PTZ ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>บันทึกด้วยตนเองในเครื่อง</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>เล่นไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>ค้นหาบันทึกการทำงานในเครื่อง</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>การจัดการขั้นสูงในเครื่อง</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>ดูพารามิเตอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>จัดการช่องในเครื่อง</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>สำรองในเครื่อง</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>ปิด/รีบูตในเครื่อง</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>ควบคุม PTZ ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>บันทึกด้วยตนเองระยะไกล</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>ค้นหาบันทึกการทำงานระยะไกล</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>การจัดการขั้นสูงระยะไกล</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>สนทนาเสียงระยะไกล</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>ดูสดระยะไกล</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>ส่งแจ้งเตือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>ควบคุมเอาต์พุตในเครื่องระยะไกล</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>ควบคุมพอร์ตอนุกรมระยะไกล</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>สงวนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>จัดการช่องระยะไกล</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>ปิด/รีบูตระยะไกล</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>ไม่เปลี่ยนแปลง</translation>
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
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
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
        <source>This user name already exist.</source>
        <translation>ชื่อผู้ใช้นี้มีอยู่แล้ว</translation>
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
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>ที่อยู่ MAC ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>บิตเรตสูงสุดต้องอยู่ระหว่าง 32 ถึง 16384</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>บันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>บิตเรตสูงสุดต้องอยู่ระหว่าง 32 ถึง 16384</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>ตั้งค่าเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>บันทึกพารามิเตอร์พูลพอร์ตไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>ช่วงพูลพอร์ตต้องไม่น้อยกว่า 200</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>หมายเลขพอร์ตต้องอยู่ระหว่าง 554 ถึง 65535</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>พอร์ตรับฟังต้องไม่ซ้ำกับพอร์ตส่วนตัว</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>บันทึกสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>ตั้งค่าระยะไกลไม่สำเร็จ!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>จำนวนเซิร์ฟเวอร์สตรีมมีเดียถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>เพิ่มเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>มีบางกล้องกำลังดูสดผ่านเซิร์ฟเวอร์สตรีมมีเดียนี้</translation>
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
        <source>Modify Stream Media Server</source>
        <translation>แก้ไขเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>มีบางกล้องกำลังดูสดผ่านเซิร์ฟเวอร์สตรีมมีเดีย ต้องการลบหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>ต้องการลบเซิร์ฟเวอร์สตรีมมีเดียที่เลือกหรือไม่?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>นำเซิร์ฟเวอร์สตรีมมีเดียออก</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>ลบสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>จัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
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
        <source>Config</source>
        <translation>ตั้งค่า</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>พอร์ต Trap ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>พอร์ต SNMP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>ไม่ตรวจสอบ</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>ไม่ตรวจสอบสิทธิ์</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>ตรวจสอบสิทธิ์</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>ชื่อคอมมูนิตีอ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>ชื่อคอมมูนิตีอ่านมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>ชื่อคอมมูนิตีเขียนต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>ชื่อคอมมูนิตีเขียนมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ IP ของ Trap มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>ชื่อผู้ใช้อ่านเขียนต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>ชื่อผู้ใช้อ่านเขียนมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>รหัสผ่านยืนยันตัวตนอ่านเขียนมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>ยืนยันรหัสผ่านยืนยันตัวตนอ่านเขียนมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>รหัสผ่านส่วนตัวอ่านเขียนมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>ยืนยันรหัสผ่านส่วนตัวอ่านเขียนมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>ชื่อผู้ใช้อ่านอย่างเดียวต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>ชื่อผู้ใช้อ่านอย่างเดียวมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>รหัสผ่านยืนยันตัวตนอ่านอย่างเดียวมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>ยืนยันรหัสผ่านยืนยันตัวตนอ่านอย่างเดียวมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>รหัสผ่านส่วนตัวอ่านอย่างเดียวมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>ยืนยันรหัสผ่านส่วนตัวอ่านอย่างเดียวมีสัญลักษณ์ (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>ค้นหา...</translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation>%1 หน้าต่างในตาราง %2 x %2</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>ดิสก์ %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>ตั้งดิสก์สำรองไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>ตั้งดิสก์สำรองสำเร็จ</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>ตั้งเป็นดิสก์สำรอง</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation>ตั้งดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>ดิสก์จริง:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>ชนิดดิสก์สำรอง:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>ดิสก์สำรองส่วนกลาง</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>ตั้งค่าอุปกรณ์อัจฉริยะ</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>ตั้งค่าอุปกรณ์อัจฉริยะ</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation>ตั้งค่า SOCKS</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>เปิดใช้ SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>เวอร์ชัน SOCKS:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>ที่อยู่พร็อกซี:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>พอร์ตพร็อกซี:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>ที่อยู่ภายใน:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(ใช้ ; คั่นที่อยู่ภายใน)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS เวอร์ชัน 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS เวอร์ชัน 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>พอร์ตต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>เริ่มสนทนาเสียงไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>สตรีมหลัก</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>สตรีมย่อย</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Network Connection configuration</source>
        <translation>ตั้งค่าการเชื่อมต่อเครือข่าย</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>บันทึกไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>บันทึกสำเร็จ จะมีผลหลังเชื่อมต่อใหม่</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>ตั้งค่า OSD</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>ตั้งค่าการแสดงข้อความ</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>ตั้งค่าพื้นที่ปิดบัง</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>บันทึกไม่สำเร็จ! กล้องที่ไม่สำเร็จ:</translation>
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
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>ที่อยู่ PTZ ต้องอยู่ระหว่าง 0 ถึง 255</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>ตั้งค่า PTZ</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>ตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>OggVorbis</source>
        <translation>OggVorbis</translation>
    </message>
    <message>
        <source>G711_U</source>
        <translation>G711_U</translation>
    </message>
    <message>
        <source>G711_A</source>
        <translation>G711_A</translation>
    </message>
    <message>
        <source>G726</source>
        <translation>G726</translation>
    </message>
    <message>
        <source>Set access camera info succeed.</source>
        <translation>ตั้งค่าข้อมูลกล้องที่เข้าถึงสำเร็จ</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>ตั้งค่าข้อมูลกล้องที่เข้าถึงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>กำลังตั้งค่าข้อมูลกล้องที่เข้าถึง...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ผิดพลาด</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>ตั้งค่าคุณภาพ</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>บันทึกสำเร็จ พารามิเตอร์จะมีผลหลังรีบูตอุปกรณ์</translation>
    </message>
    <message>
        <source>mic in</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>ไลน์อิน</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าคุณภาพ ต้องการบันทึกเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าบันทึก ต้องการบันทึกเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าการแสดงผล ต้องการบันทึกเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าการเคลื่อนไหว ต้องการบันทึกเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าการบังกล้อง ต้องการบันทึกเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าวิดีโอหาย ต้องการบันทึกเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่า PTZ ต้องการบันทึกเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>มีการแก้ไขการตั้งค่าการเชื่อมต่อ ต้องการบันทึกเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>เริ่มต้นไลบรารีตั้งค่าอัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>จัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>วาดพื้นที่ปิดบัง</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>วาด OSD/ชื่อ/ข้อความ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ปปปป-ดด-วว</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>ดด-วว-ปปปป</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>ปปปป ดด วว</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>ดด วว ปปปป</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>วว-ดด-ปปปป</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>วว ดด ปปปป</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 ชั่วโมง</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 ชั่วโมง</translation>
    </message>
    <message>
        <source>small</source>
        <translation>เล็ก</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>กลาง</translation>
    </message>
    <message>
        <source>large</source>
        <translation>ใหญ่</translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation>โปร่งใส กะพริบ</translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation>โปร่งใส ไม่กะพริบ</translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation>กะพริบ ไม่โปร่งใส</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>ไม่โปร่งใส ไม่กะพริบ</translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(เช่น ตารางเปิดแจ้งเตือน การตอบสนองเมื่อแจ้งเตือน พื้นที่ตรวจจับ ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>ตั้งค่าพารามิเตอร์วิดีโอ </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(เช่น ความสว่าง โทนสี คอนทราสต์ ความอิ่มตัวสี ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>ตั้งค่าคุณภาพภาพ ความละเอียด และพารามิเตอร์อื่นของวิดีโอ</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>ตั้งค่าตารางบันทึก</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>ตั้งค่าการแสดงผล รวมถึง OSD พื้นที่ปิดบัง ฯลฯ</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>ตั้งค่าพารามิเตอร์ตรวจจับการเคลื่อนไหว </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>ตั้งค่าพารามิเตอร์การบังกล้อง </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>ตั้งค่าพารามิเตอร์ตรวจจับวิดีโอหาย </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(เช่น เวลาเปิดแจ้งเตือน การตอบสนองเมื่อแจ้งเตือน ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>ตั้งค่าพารามิเตอร์ PTZ (เช่น อัตราบอด โปรโตคอล ที่อยู่ PTZ ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>ตั้งค่าพารามิเตอร์การเชื่อมต่อ </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(เช่น โปรโตคอล ชนิดสตรีม เปิด/ปิดเซิร์ฟเวอร์สตรีมมีเดีย ฯลฯ)</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>ตั้งค่าตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>ตั้งค่าตรวจจับการบังกล้อง</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>ตั้งค่าตรวจจับวิดีโอหาย</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>กล้อง IP</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>ความไว(%1) </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>โหมด1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>โหมด2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>โหมด3</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>ตั้งค่าพารามิเตอร์กล้องไม่สำเร็จ </translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>ตั้งค่าภาพ: ความสว่าง</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>ตั้งค่าภาพ: คอนทราสต์</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>ตั้งค่าภาพ: ความอิ่มตัวสี</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>ตั้งค่าภาพ: โทนสี</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>ตั้งค่าภาพ: ความคมชัด</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>ตั้งค่าภาพ: ลดสัญญาณรบกวน</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>เครือข่ายผิดปกติ %1 อ่านชุดความสามารถไม่ได้ รหัสข้อผิดพลาด: %2</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>เครือข่ายผิดปกติ %1 อ่านค่าความสามารถไม่ได้</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>พารามิเตอร์ CCD</translation>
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
        <source>Camera is not added in NVR</source>
        <translation>ยังไม่ได้เพิ่มกล้องใน NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>ไม่รองรับชนิดการบันทึกนี้</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>ตั้งค่าการบันทึก</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>โหมด:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>ความสว่าง:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>คอนทราสต์:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>ความอิ่มตัวสี:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>โทนสี:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>ความคมชัด:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>ลดสัญญาณรบกวน:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>องค์ประกอบวิดีโอ:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>ข้อมูลกล้อง:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>ชนิดอินเทอร์เฟซ:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>คุณภาพภาพหลัก:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>สตรีมหลัก (ปกติ):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>ขนาดไฟล์ต่อวัน:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>คุณภาพภาพย่อย:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>สตรีมย่อย:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>เปิดใช้พารามิเตอร์เหตุการณ์</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>คุณภาพภาพเหตุการณ์:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>สตรีมหลัก (เหตุการณ์):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>องค์ประกอบเสียง:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>ชนิดการเข้ารหัสเสียง:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>ชนิดอินพุตเสียง:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>คัดลอกไปยัง ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>ใช้ DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>ตารางบันทึก:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>ใช้ NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>ตารางจับภาพ:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>แสดงชื่อกล้อง</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>ชื่อกล้อง:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>แสดงวันที่</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>รูปแบบวันที่:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>รูปแบบเวลา:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>แสดงวันในสัปดาห์</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>คุณสมบัติ OSD</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>ขนาดฟอนต์ OSD:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>เปิดใช้พื้นที่ปิดบัง</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>การแสดงข้อความ:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>เปิดใช้ตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>ตารางเปิดแจ้งเตือน:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การตอบสนอง</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>ส่งไปศูนย์</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>เตือนบนจอภาพ</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>อัปโหลดภาพไปยัง FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>ทริกเกอร์การบันทึก</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>เปิดใช้ตรวจจับการบังกล้อง</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>เปิดใช้ตรวจจับวิดีโอหาย</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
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
        <source>Protocol:</source>
        <translation>โปรโตคอล:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>ที่อยู่ PTZ:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>ทดสอบ</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>ชนิดกล้อง:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>ใช้เซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>ความไว </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>ทั้งพื้นที่</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>ตั้งค่า
ภาพ</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>คุณภาพ</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>การแสดงผล</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>การเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>การบังกล้อง</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>วิดีโอหาย</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>การเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>อุปกรณ์หลัก</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>ตั้งค่าอุปกรณ์อัจฉริยะ</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>เชื่อมต่อใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>รับสตรีมไม่สำเร็จ เริ่มเชื่อมต่อใหม่</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation>สถานะสตรีม</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>ชื่อกลุ่ม:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>ชื่อกล้อง:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>สถานะการบันทึก</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>สถานะสัญญาณ</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>สถานะฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>บิตเรต (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>จำนวนการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>กล้อง IP ที่เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>สถานะกล้อง</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>ไม่บันทึก</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>หาย</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ข้อผิดปกติ</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>เสียงแจ้งเตือน</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>เวลาค้างวอลล์ทีวี:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>บันทึกหมดอายุหลัง:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>สัดส่วนการแสดง:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>เวลาเล่นย้อนหลังทันที:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>จอยสติ๊ก COM:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>คุณภาพภาพ:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>ประสิทธิภาพเครือข่าย:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>ประสิทธิภาพ CPU:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>เปิดใช้แถบเครื่องมือ</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>เข้าสู่ระบบอัตโนมัติ</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>เล่นย้อนหลังจาก NVR ก่อน</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>เริ่มอัตโนมัติ</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>ดูสดต่อจากเดิม</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>ซิงค์เวลาอัตโนมัติ:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>สลับสตรีมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ภาษา:</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>บันทึกไฟล์วิดีโอไปที่:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>บันทึกภาพไปที่:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>บันทึกไฟล์ตั้งค่าระยะไกลไปที่:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>การเคลื่อนไหว:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>วิดีโอผิดปกติ:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>อินพุตแจ้งเตือน:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>อุปกรณ์ผิดปกติ:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>เซิร์ฟเวอร์ SMTP:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>พอร์ต SMTP:</translation>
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
        <source>Email From:</source>
        <translation>อีเมลผู้ส่ง:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>อีเมลผู้รับ:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>เปิดใช้ SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>ทดสอบอีเมล</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(ไม่เปลี่ยนแปลง)</translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation>ตั้งค่าทั่วไปของ Vexmira</translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>(เวลาค้างวอลล์ทีวี เวลาหมดอายุบันทึก คุณภาพภาพ ฯลฯ)</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>ตั้งค่าที่เก็บไฟล์บันทึก ภาพที่จับ</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>ไฟล์ตั้งค่าระยะไกล ฯลฯ</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>ตั้งค่าเสียงแจ้งเตือนของการเคลื่อนไหว วิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>อินพุตแจ้งเตือน และอุปกรณ์ผิดปกติ</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>ตั้งค่าพารามิเตอร์การส่ง/รับอีเมล</translation>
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
        <source>20s</source>
        <translation>20 วิ</translation>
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
        <source>3m</source>
        <translation>3 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>หนึ่งสัปดาห์</translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation>ครึ่งเดือน</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>หนึ่งเดือน</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>เปิดไฟล์เสียง</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>ไฟล์เสียง</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>บันทึกภาษาไม่ได้</translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation>ภาษาจะเปลี่ยนเมื่อเริ่มไคลเอนต์ครั้งถัดไป</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>ที่อยู่ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP ต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>ชื่อต้องไม่มีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>รหัสผ่านมีสัญลักษณ์ (&apos;)</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>หมายเลขพอร์ต SMTP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation>เส้นทางโฟลเดอร์ยาวเกินไปสำหรับเส้นทางของไฟล์บันทึก</translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation>โฟลเดอร์ระบบเก็บไฟล์ของไคลเอนต์ไม่ได้</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>เขียนลงโฟลเดอร์นี้ไม่ได้</translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation>เส้นทางนี้ไม่ใช่โฟลเดอร์</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>พื้นที่โฟลเดอร์ไฟล์วิดีโอไม่พอ</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>พื้นที่โฟลเดอร์ไฟล์ภาพไม่พอ</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>ยังต้องการบันทึกเส้นทางหรือไม่?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>เส้นทางไฟล์วิดีโอถูกแก้ไข โปรดเริ่มไคลเอนต์ใหม่</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>ประสิทธิภาพ CPU ถูกแก้ไข โปรดเล่นวิดีโอใหม่</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>ประสิทธิภาพเครือข่ายถูกแก้ไข โปรดดูสดใหม่</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>การตั้งค่าระบบกลับเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>ต้องการบันทึกการตั้งค่าระบบที่แก้ไขหรือไม่?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>ครั้งหน้าต้องใช้ชื่อผู้ใช้และรหัสผ่านเพื่อเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>ไม่มีไฟล์นี้</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>ที่อยู่อีเมลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation>ป้อนรหัสผ่านอีกครั้งเพื่อทดสอบบัญชีที่เปลี่ยน</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>ทดสอบอีเมล</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>ส่งอีเมลทดสอบสำเร็จ</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้อีเมล</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>แก้ไขแท็ก</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>ลบแท็ก</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>ต้องการลบแท็กหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>ยุบ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>ขยาย</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>หมายเลขบัตร</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>รายการธุรกรรม</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>จำนวนเงิน</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>หมายเลขลำดับ</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>สอดบัตร</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>คืนบัตร</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>ช่องที่ทริกเกอร์</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>ตั้งเวลา</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>อ่านสถานะ</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>สอบถาม</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>ถอนเงิน</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>ฝากเงิน</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>เปลี่ยนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>โอนเงิน</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>ตัวคูณอยู่ในช่วง 0 ถึง 255</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>ความยาวเพิ่มอยู่ในช่วง 0 ถึง 255</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>ความยาวคงที่อยู่ในช่วง 0 ถึง 32</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>ค่าต่ำสุดอยู่ในช่วง 0 ถึง 32</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>ค่าสูงสุดอยู่ในช่วง 0 ถึง 32</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>แกน X อยู่ในช่วง 0 ถึง 704</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>แกน Y อยู่ในช่วง 0 ถึง 544</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>ออฟเซ็ตคงที่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>ตัวคูณต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>ความยาวอักขระเพิ่มต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>ค่าคงที่ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>ค่าต่ำสุดต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>ค่าสูงสุดต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>ค่าความยาวต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>ตำแหน่งต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>แกน X ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>แกน Y ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>เลขฐานสิบหกต้องมีจำนวนหลักเป็นคู่ โปรดป้อนใหม่</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>โปรดป้อนเลขฐานสิบหกที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>ค่าสูงสุดของตัวแปรต้องไม่น้อยกว่าค่าต่ำสุด</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation>ตั้งค่าธุรกรรม</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>ฟอร์มกล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>ชนิดหลัก:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>ชนิดย่อย:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>ออฟเซ็ตคงที่</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>ออฟเซ็ตโทเค็น</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>ค่าโทเค็น:</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>ตัวคูณ:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>ความยาวอักขระเพิ่ม:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>ความยาว</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>คงที่</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>แปรผัน</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>ต่ำสุด:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>สูงสุด:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>อักขระสิ้นสุด:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>ค่าความยาว:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>ตำแหน่ง:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>ตำแหน่งซ้อนทับ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>แกน X:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>แกน Y:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>คำนำหน้าที่แสดง:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>รหัสการกระทำ:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>เวลาหน่วงอยู่ในช่วง 0 ถึง 3600</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>แอนะล็อก </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>เวลาหน่วงต้องไม่ว่าง</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>ตั้งค่าทริกเกอร์</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>ฟอร์มกล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>ช่องที่ทริกเกอร์</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>เปิดใช้การหน่วงเวลา</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>เวลาหน่วง:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>วินาที</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation>แก้ไขระดับผู้ใช้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>แก้ไขชื่อผู้ใช้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(ไม่เปลี่ยนแปลง)</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>แก้ไขรหัสผ่านผู้ใช้ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>ชนิดผู้ใช้:</translation>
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
        <source>Verify:</source>
        <translation>ยืนยัน:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>สิทธิ์</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>ชื่อผู้ใช้นี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>ลงทะเบียนไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>แก้ไขผู้ใช้</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>บันทึกสำเร็จ!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ดูสด</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>เล่นไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>ดาวน์โหลดไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>บันทึกระยะไกล</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>สนทนาเสียง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>สำรองไฟล์ภาพนิ่งในเครื่อง</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>สำรองไฟล์บันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์อุปกรณ์</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>ประกาศเสียง</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>ส่งอีเมล</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>ใช้งานวอลล์ทีวี</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>ตั้งตารางบันทึก</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>จัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>จัดการกลุ่ม</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>จัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>จัดการตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>ปิดโปรแกรม</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>ตั้งค่าพารามิเตอร์ในเครื่อง</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์แผนที่</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์วอลล์ทีวี</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>นำเข้า | ส่งออกไฟล์ตั้งค่า</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>จัดการบันทึกทั้งหมด</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>จัดการผู้ใช้ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>ลงทะเบียนผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>ลงทะเบียน</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ปลดล็อก</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>ล็อกผู้ใช้</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>สลับผู้ใช้</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>โปรดลงทะเบียนผู้ใช้สูงสุด</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>รหัสผ่านที่ป้อนไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>ลงทะเบียนผู้ใช้สูงสุดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>ผู้ใช้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation>ลองผิดหลายครั้งเกินไป ลองใหม่ใน %1 วินาที</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>ไม่มีผู้ใช้นี้</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>มีบางกล้องกำลังดูสดหรือเล่นย้อนหลังอยู่ ต้องการหยุดหรือไม่</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>ผู้ใช้ออกจากระบบ</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>ปลดล็อกผู้ใช้</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>ผู้ใช้สูงสุด</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ผู้ปฏิบัติงาน</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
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
        <source>Add User</source>
        <translation>เพิ่มผู้ใช้</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>แก้ไขผู้ใช้</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>ต้องการลบผู้ใช้ที่เลือกหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>ข้อมูลที่ป้อนต้องไม่มีอักขระต่อไปนี้:</translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>User Logout</source>
        <translation>ผู้ใช้ออกจากระบบ</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>ผู้ใช้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>พบข้อผิดพลาดฐานข้อมูล โปรดเริ่มโปรแกรมใหม่ รหัสข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>จัดสรรหน่วยความจำไม่สำเร็จ โปรดเริ่มโปรแกรมใหม่</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>พบข้อผิดพลาดที่ไม่รู้จัก โปรดเริ่มโปรแกรมใหม่ รหัสข้อผิดพลาดระดับแรก: %1 รหัสข้อผิดพลาดระดับที่สอง: %2</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>ความละเอียดจอภาพน้อยกว่า 1024*768 ต้องการเริ่มโปรแกรมหรือไม่?</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>ไคลเอนต์กำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>อิมเมจดิสก์ฐานข้อมูลเสียหาย กำลังพยายามซ่อม</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>มีผลหลังรีบูต</translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation>กำลังเริ่มต้นพารามิเตอร์ โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>กำลังเริ่มไคลเอนต์...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>กำลังคืนสถานะ...</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>แจ้งเตือนเซ็นเซอร์</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>แจ้งเตือน HDD เต็ม</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>แจ้งเตือนวิดีโอหาย</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>แจ้งเตือนตรวจจับการเคลื่อนไหว</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>แจ้งเตือน HDD ไม่ได้ฟอร์แมต</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>แจ้งเตือน HDD อ่าน/เขียนผิดพลาด</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>แจ้งเตือนการบังกล้อง</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>แจ้งเตือนมาตรฐานวิดีโอไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>แจ้งเตือนการเข้าถึงโดยไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>สัญญาณวิดีโอผิดปกติ</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>แจ้งเตือนการบันทึกผิดพลาด</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>อาร์เรย์ผิดปกติ</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>ความละเอียดอินพุต/บันทึกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation>แจ้งเตือนที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>แจ้งเตือน PIR</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>แจ้งเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>แจ้งเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>แจ้งเตือนข้ามพื้นที่เฝ้าระวัง</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>แจ้งเตือนการเข้า</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>แจ้งเตือนการออก</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>แจ้งเตือนการบุกรุก</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>แจ้งเตือนการเดินวนเวียน</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>แจ้งเตือนวัตถุถูกทิ้ง/นำไป</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>แจ้งเตือนการจอด</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>แจ้งเตือนการเคลื่อนที่เร็ว</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>แจ้งเตือนการรวมกลุ่มของคน</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>ตั้งค่าแจ้งเตือนไม่สำเร็จ ชื่ออุปกรณ์: %s รหัสข้อผิดพลาด: %d</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>ตั้งค่าแจ้งเตือนไม่สำเร็จ ชื่อ NVR: %s รหัสข้อผิดพลาด: %d</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>ตั้งค่าแจ้งเตือนไม่สำเร็จ ชื่อตัวถอดรหัส: %s รหัสข้อผิดพลาด: %d</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>กล้อง</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>กล้องIP</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>กล้องศูนย์</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>กำลังอัปเกรดฐานข้อมูล</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>ไม่มีฐานข้อมูลหรือเป็นแบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>ฐานข้อมูลผิดปกติ โปรดติดตั้งฐานข้อมูลใหม่ รหัส:</translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarmDlg</source>
        <translation>คำเตือน</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>ที่</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>โหมดการทำงาน</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>ชนิดการเข้ารหัส</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ช่อง</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>ความแรงสัญญาณ</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>อัตรา (Mbps)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>จัดการ</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA-Enterprise</source>
        <translation>WPA-องค์กร</translation>
    </message>
    <message>
        <source>WPA2_PSK</source>
        <translation>WPA2_PSK</translation>
    </message>
    <message>
        <source>WPA2-Enterprise</source>
        <translation>WPA2-องค์กร</translation>
    </message>
</context>
<context>
    <name>CWifiSettings</name>
    <message>
        <source>Automatic Switch</source>
        <translation>สลับอัตโนมัติ</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>โหมดใช้สาย</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>ไฟล์ใบรับรอง</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>เปิดไฟล์ใบรับรอง</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>เลือก Wi-Fi</translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation>คีย์ %1 ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation>คีย์ %1 ต้องไม่มีสัญลักษณ์ (เช่น &apos;.)</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>โปรดป้อนอักขระฐานสิบหกที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>โปรดป้อนอักขระฐานสิบหก 10 ตัว</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>โปรดป้อนอักขระฐานสิบหก 26 ตัว</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>โปรดป้อนอักขระ ASCII 5 ตัว</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>โปรดป้อนอักขระ ASCII 13 ตัว</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>คีย์ 1 ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>คีย์ 1 ต้องไม่มีสัญลักษณ์ (เช่น &apos;.)</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>ความยาวคีย์อยู่ในช่วง 0 ถึง 63</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>ชื่อผู้ใช้ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>ข้อมูลระบุตัวตนต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>ซับเน็ตมาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>เกตเวย์เริ่มต้นไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation>DNS 2 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID ต้องไม่มีสัญลักษณ์ (เช่น &apos;.)</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>อัปเดตรหัส PIN อุปกรณ์สำเร็จ</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>อัปเดตรหัส PIN อุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>รหัส PIN ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>แก้ไขไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>แก้ไขสำเร็จ</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>หยุดอัปโหลดใบรับรองไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>หยุดอัปโหลดใบรับรองเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>เส้นทางไฟล์ใบรับรองต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>อัปโหลดใบรับรองไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>อัปโหลดใบรับรองเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>เครือข่ายขาด ไม่ทราบสถานะ</translation>
    </message>
</context>
<context>
    <name>CWindowTitle</name>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>1024*768</source>
        <translation>1024*768</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ล็อก</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>ย่อหน้าต่าง</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>ขยายเต็ม</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>ขนาดหน้าต่าง</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ไฟล์(&amp;F)</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>เปิดไฟล์ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>เปิดไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>เปิดไฟล์บันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>ระบบ(&amp;S)</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>สลับผู้ใช้</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>นำเข้าไฟล์ตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>ส่งออกไฟล์ตั้งค่าไคลเอนต์</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>มุมมอง(&amp;V)</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>มุมมองหลัก</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>ค้นหาเหตุการณ์</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>เครื่องมือ(&amp;T)</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>จัดการผู้ใช้</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>จัดการ DVR</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>ประกาศเสียง</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>เปิดแจ้งเตือนอุปกรณ์</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>เปิดคำแนะนำ</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>คู่มือผู้ใช้</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>มีบางอุปกรณ์กำลังประกาศเสียงหรือสนทนาเสียง โปรดหยุดก่อน</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>ไม่มีสิทธิ์นำเข้าไฟล์ตั้งค่า</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>โปรดเลือกไฟล์ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>ไฟล์ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>กำลังนำเข้าสู่ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ ไม่อนุญาตให้นำเข้าไฟล์นี้ </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>กำลังนำเข้าสู่ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>นำเข้าฐานข้อมูลสำเร็จ โปรดเริ่มโปรแกรมใหม่</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>ไม่มีสิทธิ์ส่งออกไฟล์ตั้งค่า</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>ส่งออกไฟล์ฐานข้อมูล</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>ไฟล์ตั้งค่า</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>กำลังส่งออกฐานข้อมูล</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>ส่งออกฐานข้อมูลสำเร็จ</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>ไม่พบคู่มือผู้ใช้</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>กล้อง IP </translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>วนหน้าต่างเดียว</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>วนหลายหน้าต่าง</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>เวลาค้าง</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 วิ</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 วิ</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 นาที</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>ตั้งค่าขณะดูสดไม่ได้</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเล่น</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>ซีเรียล</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>หยุดประกาศ</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>ไม่มีสิทธิ์ประกาศเสียง</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>เริ่มประกาศไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>เริ่มประกาศ</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเล่น</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>ซีเรียลอุปกรณ์</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>ตั้งค่าอุปกรณ์</translation>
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
        <source>Channels</source>
        <translation>ช่อง</translation>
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
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ข้อผิดปกติ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>บันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>วันหยุด</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>ช่องศูนย์</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>ผู้ใช้ทรัพยากร</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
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
        <source>HDD Number:</source>
        <translation>จำนวน HDD:</translation>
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
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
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
        <source>Encode/Decode Version:</source>
        <translation>เวอร์ชันเข้ารหัส/ถอดรหัส:</translation>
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
        <source>Device No.:</source>
        <translation>หมายเลขอุปกรณ์:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>บันทึกทับ:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>สเกล BNC หลัก:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>สเกล BNC Spot:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>ซิงค์ IPC</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>โหมดเอาต์พุตเมนู:</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>IPC เสียบแล้วใช้ได้ทันที</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>ช่องแอนะล็อก:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>เปิด/ปิด</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>ช่องดิจิทัล:  </translation>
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
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>ตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>ตั้งค่ารหัสผ่าน</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>จัดการโปรโตคอลกำหนดเอง</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>ตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>โหมด:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>ทนต่อความผิดพลาดเครือข่าย</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>กระจายโหลด</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>หลายที่อยู่</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>NIC1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>NIC2</translation>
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
        <source>MTU(Byte):</source>
        <translation>MTU (ไบต์):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>พอร์ตอุปกรณ์:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>มัลติแคสต์:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>พอร์ต HTTP:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>เส้นทางเริ่มต้น:</translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation>LAN1</translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation>LAN2</translation>
    </message>
    <message>
        <source>Main NIC:</source>
        <translation>NIC หลัก:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>พอร์ต RTSP:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>ขั้นสูง</translation>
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
        <source>Email:</source>
        <translation>อีเมล:</translation>
    </message>
    <message>
        <source>PPPOE:</source>
        <translation>PPPoE:</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Wifi:</source>
        <translation>Wi-Fi:</translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation>FTP:</translation>
    </message>
    <message>
        <source>SNMP:</source>
        <translation>SNMP:</translation>
    </message>
    <message>
        <source>UPnP:</source>
        <translation>UPnP:</translation>
    </message>
    <message>
        <source>Bonjour:</source>
        <translation>Bonjour:</translation>
    </message>
    <message>
        <source>SOCKS:</source>
        <translation>SOCKS:</translation>
    </message>
    <message>
        <source>Qos:</source>
        <translation>QoS:</translation>
    </message>
    <message>
        <source>HTTPS:</source>
        <translation>HTTPS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>ขั้นสูง:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>DST:</translation>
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
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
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
        <source>Other Alarm</source>
        <translation>แจ้งเตือนอื่น</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>ชนิดแจ้งเตือน:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>โหมดทริกเกอร์แจ้งเตือน</translation>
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
        <source>Disk Raid</source>
        <translation>RAID ดิสก์</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>ตั้งค่า NFS</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>ตั้งค่า RAID</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>ตั้งค่า eSATA/miniSAS</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>ลบดิสก์ที่ใช้ไม่ได้</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>สำรองบันทึกการทำงานของอุปกรณ์</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>โหมดจัดเก็บ:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>คุณสมบัติกลุ่ม HDD</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>โควตา</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>วาดเฟรม</translation>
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
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>ไฟล์บันทึก</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>ไฟล์ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>ช่อง:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>คุณสมบัติ:</translation>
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
        <source>Type:</source>
        <translation>ชนิด:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>ส่งออกภาพ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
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
        <source>RS232 Settings</source>
        <translation>ตั้งค่า RS232</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>พอร์ตอนุกรม:</translation>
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
        <source>Update and Control</source>
        <translation>อัปเดตและควบคุม</translation>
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
        <source>Remote control Settings</source>
        <translation>ตั้งค่ารีโมตคอนโทรล</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>ตั้งค่ารีโมตคอนโทรล:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>ตั้งค่า DST</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>เปิดใช้ DST</translation>
    </message>
    <message>
        <source>January</source>
        <translation>มกราคม</translation>
    </message>
    <message>
        <source>February</source>
        <translation>กุมภาพันธ์</translation>
    </message>
    <message>
        <source>March</source>
        <translation>มีนาคม</translation>
    </message>
    <message>
        <source>April</source>
        <translation>เมษายน</translation>
    </message>
    <message>
        <source>May</source>
        <translation>พฤษภาคม</translation>
    </message>
    <message>
        <source>June</source>
        <translation>มิถุนายน</translation>
    </message>
    <message>
        <source>July</source>
        <translation>กรกฎาคม</translation>
    </message>
    <message>
        <source>August</source>
        <translation>สิงหาคม</translation>
    </message>
    <message>
        <source>September</source>
        <translation>กันยายน</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ตุลาคม</translation>
    </message>
    <message>
        <source>November</source>
        <translation>พฤศจิกายน</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ธันวาคม</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>ที่หนึ่ง</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>ที่สอง</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>ที่สาม</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>ที่สี่</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>สุดท้าย</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>อาทิตย์</translation>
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
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>ค่าชดเชย DST:</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>ตั้งค่าพารามิเตอร์</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>การเข้ารหัสช่องศูนย์:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>เฟรมเรต:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>ตั้งค่าแบ่งจอ</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>เวลาค้าง:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>ลำดับกล้อง:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>สถานะการใช้ทรัพยากร</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>ดูสด:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>เล่นย้อนหลัง:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>โมดูล IPC:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>อ่าน/เขียนดิสก์เครือข่าย:</translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation>ตั้งค่า ATM</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>เปิดใช้ ATM</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>โหมดอินพุต:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>ดักจับเครือข่าย</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>เครือข่าย IP</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>ดักจับพอร์ตอนุกรม</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>เครือข่ายอนุกรม</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>ชนิด ATM:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>วิเคราะห์แพ็กเก็ต:</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>ข้อมูลธุรกรรม:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>ทริกเกอร์ช่อง:</translation>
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
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation>ยังไม่ได้ตั้งโฟลเดอร์สำหรับไฟล์เหล่านี้ โปรดเลือกใน ตัวเลือกระบบ, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation>เขียนลงโฟลเดอร์ &quot;%1&quot; ไม่ได้ โปรดเลือกโฟลเดอร์อื่นใน ตัวเลือกระบบ, &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>ตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ DNS 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP โฮสต์แจ้งเตือน:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>พอร์ตโฮสต์แจ้งเตือน:</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>ฟอร์มการตอบสนอง</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>เชื่อมโยง PTZ</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>หมายเลขช่อง:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>ลาดตระเวน</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>การตอบสนอง</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>เสียงเตือน</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>เชื่อมโยงอีเมล</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>ส่งไปศูนย์</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>เตือนบนจอภาพ</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>อัปโหลดภาพไปยัง FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>ทริกเกอร์เอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>ทริกเกอร์การบันทึก</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>รายการการตอบสนอง</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>ตั้งค่า DDNS</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>เปิดใช้ DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>ชนิดโปรโตคอล:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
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
        <source>Domain:</source>
        <translation>โดเมน:</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation>ตั้งค่า DST</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>เปิดใช้ DST</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>เวลาเริ่ม:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>มกราคม</translation>
    </message>
    <message>
        <source>February</source>
        <translation>กุมภาพันธ์</translation>
    </message>
    <message>
        <source>March</source>
        <translation>มีนาคม</translation>
    </message>
    <message>
        <source>April</source>
        <translation>เมษายน</translation>
    </message>
    <message>
        <source>May</source>
        <translation>พฤษภาคม</translation>
    </message>
    <message>
        <source>June</source>
        <translation>มิถุนายน</translation>
    </message>
    <message>
        <source>July</source>
        <translation>กรกฎาคม</translation>
    </message>
    <message>
        <source>August</source>
        <translation>สิงหาคม</translation>
    </message>
    <message>
        <source>September</source>
        <translation>กันยายน</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ตุลาคม</translation>
    </message>
    <message>
        <source>November</source>
        <translation>พฤศจิกายน</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ธันวาคม</translation>
    </message>
    <message>
        <source>First</source>
        <translation>ที่หนึ่ง</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>ที่สอง</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>ที่สาม</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>ที่สี่</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>สุดท้าย</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>อา.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>จ.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>อ.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>พ.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>พฤ.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>ศ.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>ส.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>เวลาสิ้นสุด:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>ค่าชดเชย DST:</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>ตั้งค่าอีเมล</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>อีเมล:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>ปิดใช้</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>อีเมลผู้ส่ง:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>รหัสผ่านผู้ส่ง:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>อีเมลผู้รับ:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>ช่วงการส่ง:</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3 นาที</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5 นาที</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 นาที</translation>
    </message>
    <message>
        <source>15min</source>
        <translation>15 นาที</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 นาที</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>ไฟล์แนบ</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>เปิดใช้ SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>ทดสอบ</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>ตั้งค่าอีเมล</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>ที่อยู่อีเมล:</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation>ตั้งค่า FTP</translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation>FTP หลัก</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>เซิร์ฟเวอร์ FTP:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>พอร์ต FTP:</translation>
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
        <source>Directory:</source>
        <translation>โฟลเดอร์:</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>บันทึกในโฟลเดอร์ราก</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>เปิดใช้โฟลเดอร์บนสุด</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>เปิดใช้โฟลเดอร์ย่อยสองระดับ</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>โฟลเดอร์บนสุด:</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>ใช้ชื่ออุปกรณ์</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>ใช้หมายเลขอุปกรณ์</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>ใช้ IP อุปกรณ์</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>โฟลเดอร์ย่อย:</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>ใช้ชื่อช่อง</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>ใช้หมายเลขช่อง</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>FTP ที่สอง</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation>ตั้งค่า NFS</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>ที่</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>เส้นทางไฟล์</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>NTP Settings</source>
        <translation>ตั้งค่า NTP</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>เปิดใช้ NTP</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>พอร์ต NTP:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>ซิงค์ทุก:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>เลือกเขตเวลา:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>ชั่วโมง</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation>ตั้งค่า PPPoE</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>เปิดใช้ PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>IP PPPoE:</translation>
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
        <source>Confirm Password:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation>ตั้งค่า SNMP</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>พอร์ต SNMP:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>เปิดใช้ SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>เปิดใช้ SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>ชื่อคอมมูนิตีอ่าน:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>ชื่อคอมมูนิตีเขียน:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>IP Trap:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>พอร์ต Trap:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>เปิดใช้ SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>อ่านและเขียน</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>ระดับรหัสผ่าน:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>ชนิดการยืนยันตัวตน:</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <source>License Password:</source>
        <translation>รหัสผ่านยืนยันตัวตน:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>ยืนยันรหัสผ่านยืนยันตัวตน:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>ชนิดการเข้ารหัส:</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>Private Password:</source>
        <translation>รหัสผ่านเข้ารหัส:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>ยืนยันรหัสผ่านเข้ารหัส:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>อ่านอย่างเดียว</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation>เลือก Wi-Fi</translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation>ทรัพยากรเครือข่ายไร้สาย</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation>ตั้งค่า Wi-Fi</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>ตั้งค่า Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>ตั้งค่า Wi-Fi</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>เลือก...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>โหมดการทำงาน:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>จัดการ</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>โหมดความปลอดภัย:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>WPA-PSK</source>
        <translation>WPA-PSK</translation>
    </message>
    <message>
        <source>WPA-enterprise</source>
        <translation>WPA-องค์กร</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA2-enterprise</source>
        <translation>WPA2-องค์กร</translation>
    </message>
    <message>
        <source>Encryption Type:</source>
        <translation>ชนิดการเข้ารหัส:</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>TKIP</source>
        <translation>TKIP</translation>
    </message>
    <message>
        <source>Certify Mode:</source>
        <translation>โหมดรับรอง:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>โหมดเปิด</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>โหมดแชร์</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>ความยาวคีย์:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 บิต</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 บิต</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 บิต</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>ชนิดคีย์:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>ฐานสิบหก</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>คีย์ 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>คีย์ 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>คีย์ 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>คีย์ 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>ชนิดการยืนยันตัวตน:</translation>
    </message>
    <message>
        <source>EAP-TTLS</source>
        <translation>EAP-TTLS</translation>
    </message>
    <message>
        <source>EAP-TLS</source>
        <translation>EAP-TLS</translation>
    </message>
    <message>
        <source>EAP-PEAP</source>
        <translation>EAP-PEAP</translation>
    </message>
    <message>
        <source>Anonymous Identity:</source>
        <translation>ข้อมูลระบุตัวตนนิรนาม:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>ข้อมูลระบุตัวตน:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>เวอร์ชัน EAPOL:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>ชนิดการยืนยันตัวตนภายใน:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>เวอร์ชัน PEAP:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>ป้าย PEAP:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>ใบรับรอง CA:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>ใบรับรองผู้ใช้:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>ใบรับรองคีย์ส่วนตัว:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>PIN อุปกรณ์:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>ชนิดการเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>PIN AP</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>รหัส PIN เราเตอร์:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>ตั้งค่า WLAN</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>โหมด NIC:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>เปิดใช้ DHCP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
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
        <source>Obtain DNS Auto</source>
        <translation>รับ DNS อัตโนมัติ</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>IP DNS1:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>IP DNS2:</translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>ก่อนหน้า</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ถัดไป</translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>ESATASASUsage</source>
        <translation>การใช้ eSATA/miniSAS</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA:</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>บันทึก / ภาพนิ่ง</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>สำรอง</translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation>miniSAS:</translation>
    </message>
    <message>
        <source>eSATA </source>
        <translation>eSATA </translation>
    </message>
    <message>
        <source>miniSAS </source>
        <translation>miniSAS </translation>
    </message>
</context>
<context>
    <name>GroupComboModel</name>
    <message>
        <source>All Group</source>
        <translation>ทุกกลุ่ม</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation>คุณสมบัติ HDD</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>หมายเลข HDD:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>หมายเลขอาร์เรย์ HDD:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>คุณสมบัติ:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>สำรองซ้ำ</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>อ่านอย่างเดียว</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation>คุณสมบัติกลุ่ม HDD</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>หมายเลขอาร์เรย์ HDD</translation>
    </message>
</context>
<context>
    <name>HourTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>แถวใหม่</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>คอลัมน์ใหม่</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
</context>
<context>
    <name>IPCParameter</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>ฟอร์มกล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>หมายเลขช่อง IP:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>โหมดเข้าสู่ระบบ:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/ชื่อโดเมน:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>ที่อยู่เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>พอร์ตอยู่ในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>ชื่ออุปกรณ์:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>ซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>ชื่อโดเมนอุปกรณ์:</translation>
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
        <source>Channel No.:</source>
        <translation>หมายเลขช่อง:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>หมายเลขช่องต้องอยู่ระหว่าง 1 ถึง 64</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>ผู้ผลิต:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>วิธีเพิ่ม:</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>ไฟล์บันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>เปิดไฟล์บันทึกการทำงาน</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>ไฟล์บันทึกการทำงาน (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>เวลาดำเนินการ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>เนื้อหา</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>ชื่อเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>ชื่อช่อง</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>กิจกรรม</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>หมายเหตุแจ้งเตือน</translation>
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
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ผิดพลาด</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>ไฟล์บันทึกการทำงานไม่ตรงกัน!</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>บันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>บันทึกระยะไกล</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> ไม่มีอยู่</translation>
    </message>
</context>
<context>
    <name>MinuteTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>เฟรม</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>แถวใหม่</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>คอลัมน์ใหม่</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
</context>
<context>
    <name>NVRChannel</name>
    <message>
        <source>Add Channels</source>
        <translation>เพิ่มช่อง</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>ชื่อเล่น</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>ซีเรียล NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>คัดลอกตาราง NVR</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>คัดลอกไปยัง:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>ตั้งค่า NVR</translation>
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
        <source>Channels</source>
        <translation>ช่อง</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ผู้ใช้</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ข้อผิดปกติ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>บันทึกการทำงาน</translation>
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
        <source>HDD Number:</source>
        <translation>จำนวน HDD:</translation>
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
        <source>Encode Version:</source>
        <translation>เวอร์ชันเข้ารหัส:</translation>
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
        <source>Record Replace:</source>
        <translation>บันทึกทับ:</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>ช่องดิจิทัล:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>ช่อง:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>ตาราง:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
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
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>ความคืบหน้า:</translation>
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
        <source>Upload to Center</source>
        <translation>ส่งไปศูนย์</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>คุณสมบัติ:</translation>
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
        <source>Reboot</source>
        <translation>รีบูต</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation>ไม่มีสิทธิ์ดูสด</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>ไม่มีสิทธิ์ควบคุม PTZ</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>ไม่มีสิทธิ์จับภาพ</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>ไม่มีสิทธิ์บันทึก</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>ไม่มีสิทธิ์เล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>ไม่มีสิทธิ์ดาวน์โหลดระยะไกล</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>ไม่มีสิทธิ์เล่นไฟล์วิดีโอ</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>ไม่มีสิทธิ์สนทนาเสียง</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>ไม่มีสิทธิ์ซิงค์เวลา</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์ภาพนิ่งในเครื่อง</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>ไม่มีสิทธิ์สำรองไฟล์บันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>ไม่มีสิทธิ์ประกาศเสียง</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>ไม่มีสิทธิ์ตั้งค่าแผนที่</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>กล้องไม่มีสิทธิ์ดูสด</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>บางกล้องไม่มีสิทธิ์ดูสด</translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation>เริ่มดูสดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>จับภาพไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>เกิดข้อผิดพลาดขณะเล่นย้อนหลังกล้อง %1 หยุดเล่นย้อนหลัง!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>เกิดข้อผิดพลาดขณะดาวน์โหลดกล้อง %1 หยุดดาวน์โหลด!</translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>แก้ไขกลุ่ม</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>นำกลุ่มออก</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>แก้ไขกล้อง</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>นำกล้องออก</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>เริ่มดูสด</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>หยุดดูสด</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>จับภาพจากการดูสด</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>เริ่มบันทึกการดูสด</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>หยุดบันทึกการดูสด</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>ควบคุม PTZ</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>เริ่มสนทนาเสียง</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>หยุดสนทนาเสียง</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>ซิงค์เวลา</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>เริ่มเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>หยุดเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>เริ่มเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>หยุดเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>เริ่มดาวน์โหลดการเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>หยุดดาวน์โหลดการเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>จับภาพจากการเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>เริ่มเล่นไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>หยุดเล่นไฟล์ในเครื่อง</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>เพิ่มแผนที่</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>แก้ไขแผนที่</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>นำแผนที่ออก</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>เพิ่มจุดสำคัญ</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>แก้ไขจุดสำคัญ</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>นำจุดสำคัญออก</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>เพิ่มโซนสำคัญ</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>แก้ไขโซนสำคัญ</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>นำโซนสำคัญออก</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>ส่งอีเมลสำเร็จ</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>ส่งอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>เริ่มบันทึกการเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>หยุดบันทึกการเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>เริ่มหมุนอัตโนมัติ</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>หยุดหมุนอัตโนมัติ</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>ใช้งานพรีเซ็ต PTZ</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>ใช้งานเส้นทาง PTZ</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>ใช้งานลาดตระเวน PTZ</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>จับภาพจากการเล่นย้อนหลังระยะไกล</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>เริ่มบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>เปิดเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>พื้นที่ว่างในดิสก์ไม่พอสำหรับบันทึก</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>เริ่มระบุตำแหน่ง 3 มิติไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>จำนวนเส้นทางลาดตระเวนทั้งหมดถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ช่อง</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>ค้นหาไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์เอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์วันหยุดของเอาต์พุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์อินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์วันหยุดของอินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>สำรองไฟล์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>สำรองไฟล์ภาพนิ่งระยะไกล</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>เวลาเริ่มต้องก่อนเวลาสิ้นสุด</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>ค้นหาไฟล์ภาพนิ่งระยะไกล</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ NFS</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ HDD</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์กลุ่ม HDD</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>ตั้งค่าโควตา HDD</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>ไม่มีสิทธิ์นำเข้าไฟล์ตั้งค่า</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>ไม่มีสิทธิ์ส่งออกไฟล์ตั้งค่า</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า NTP</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่าอีเมล</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า FTP</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า SNMP</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า DDNS</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า Wi-Fi</translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า Bonjour</translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า QoS</translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่า HTTPS</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์เครือข่าย</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ DDNS</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ NTP</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์อีเมล</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ RTSP</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ Wi-Fi</translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ Bonjour</translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ QoS</translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ HTTPS</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ผู้ใช้</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>จำนวนผู้ใช้ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ข้อผิดปกติ</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ทั่วไป</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์สเกล</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ซิงค์</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์โหมดเอาต์พุตเมนู</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>รีบูตสำเร็จ</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์วันหยุด</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์อื่นๆ</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>ตั้งค่าพารามิเตอร์ช่องศูนย์</translation>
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
        <source>Save successful.</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>โปรดเลือกดิสก์จริง</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation>อาร์เรย์เริ่มย้ายแล้ว ระหว่างการย้ายโปรดอย่าถอดดิสก์จริง เมื่อย้ายเสร็จโปรดรีบูตอุปกรณ์</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>ดิสก์สำรองส่วนกลาง</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>ดิสก์สำรองของอาร์เรย์</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>ดิสก์ RAID</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>ข้อผิดปกติ</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>ดิสก์หาย</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>หลุดจากระบบ</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>ลดระดับ</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>ต่ำกว่าปกติ</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>ดิสก์ภายนอก</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>ถูกลบ</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>หลุดจากระบบ</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>ไม่มีงาน</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>งานถูกยกเลิก</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>งานหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>สร้างใหม่</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>ตรวจความสอดคล้องและซ่อม</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>ตรวจความสอดคล้อง</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>เริ่มต้นด่วน</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>เริ่มต้นเบื้องหลัง</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>เริ่มต้นเบื้องหน้า</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>คัดลอกกลับ</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>แจ้งเตือน</translation>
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
        <source>Alarm Input</source>
        <translation>อินพุตแจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>เอาต์พุตแจ้งเตือน</translation>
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
        <source>VCA Alarm Starts</source>
        <translation>เริ่มแจ้งเตือน VCA</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>หยุดแจ้งเตือน VCA</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>เริ่มแจ้งเตือน ITS</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>หยุดแจ้งเตือน ITS</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>เริ่มแจ้งเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>หยุดแจ้งเตือนไร้สาย</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>เริ่มแจ้งเตือน PIR</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>หยุดแจ้งเตือน PIR</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>เริ่มแจ้งเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>หยุดแจ้งเตือนฉุกเฉิน</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>เริ่มแจ้งเตือนช่อง IP</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>หยุดแจ้งเตือนช่อง IP</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>วิดีโอหาย</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>เข้าถึงโดยไม่ได้รับอนุญาต</translation>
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
        <source>IP Address Conflict</source>
        <translation>ที่อยู่ IP ชนกัน</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>เครือข่ายขาด</translation>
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
        <source>IPC Address Conflict</source>
        <translation>ที่อยู่ IPC ชนกัน</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>จับภาพผิดพลาด</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>มาตรฐานวิดีโอเอาต์พุตไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>ความละเอียดอินพุต/บันทึกไม่ตรงกัน</translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation>zorira dedude vadudoz</translation>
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
        <source>Local Configuration Time</source>
        <translation>เวลาตั้งค่าในเครื่อง</translation>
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
        <source>Local Operation: Restore Password</source>
        <translation>ใช้งานในเครื่อง: กู้คืนรหัสผ่าน</translation>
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
        <source>Morvik zhuan yong</source>
        <translation>เฉพาะ Morvik</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>ใช้งานในเครื่อง: ส่งออกไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>ใช้งานระยะไกล: ส่งออกไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>ตั้งสร้างใหม่อัตโนมัติในเครื่อง</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>ตั้งดิสก์สำรองพร้อมใช้ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>สร้างอาร์เรย์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>ลบอาร์เรย์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>ย้ายอาร์เรย์ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>ตั้งค่าด่วนในเครื่อง</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือนในเครื่อง</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือนในเครื่อง</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>ซ่อมดิสก์เสมือนในเครื่อง</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>ขยายดิสก์เสมือนในเครื่อง</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์ RAID ในเครื่อง</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>ตั้งสร้างใหม่อัตโนมัติระยะไกล</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>ตั้งดิสก์สำรองพร้อมใช้ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>สร้างอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>ลบอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>ย้ายอาร์เรย์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>สร้างอาร์เรย์ใหม่ระยะไกล</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>ตั้งค่าด่วนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>สร้างดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>ลบดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>ซ่อมดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>ขยายดิสก์เสมือนระยะไกล</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>อัปเกรดอะแดปเตอร์ RAID ระยะไกล</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>ใช้งานในเครื่อง: เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>ใช้งานในเครื่อง: หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>ใช้งานในเครื่อง: จัดการป้ายกำกับ</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>ใช้งานระยะไกล: เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>ใช้งานระยะไกล: หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>ใช้งานระยะไกล: จัดการแท็ก</translation>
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
        <source>Start Capture</source>
        <translation>เริ่มจับภาพ</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>หยุดจับภาพ</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>ลบไฟล์ภาพที่หมดอายุ</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>สำรองเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>โปรดเลือกอุปกรณ์สำรอง</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>ทดสอบอีเมลสำเร็จ</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>วันที่วันหยุดผิดพลาด!</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>ช่วงเวลาทับซ้อนกัน</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>มีช่อง IP นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation>เลือกอุปกรณ์สำรอง</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>จำนวนอุปกรณ์ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>เพิ่มอุปกรณ์</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>แก้ไขอุปกรณ์</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>นำอุปกรณ์ออก</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>ตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>จำนวน NVR ถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>ค้นหาไฟล์บันทึกระยะไกลได้ภายในช่วงหนึ่งวันเท่านั้น</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>จับภาพระยะไกล</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านผิด โปรดตรวจสอบชื่อผู้ใช้หรือรหัสผ่าน</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>ไม่มีสิทธิ์ ผู้ใช้ที่ลงทะเบียนไม่มีสิทธิ์ทำการดำเนินการนี้บนอุปกรณ์</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation>SDK ยังไม่เริ่มต้น โปรดเรียกอินเทอร์เฟซ QDR_Init() ก่อนเรียกอินเทอร์เฟซอื่น</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation>หมายเลขช่องผิด อุปกรณ์ไม่มีช่องนี้ หรือช่องนี้ถูกปิดใช้</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>จำนวนผู้ใช้ที่เชื่อมต่อกับอุปกรณ์เกินขีดสูงสุด</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>เวอร์ชัน SDK และอุปกรณ์ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>เชื่อมต่ออุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>ส่งข้อมูลไปยังอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>รับข้อมูลจากอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>อุปกรณ์หรือเครือข่ายไม่ว่าง การตอบกลับคำขอหมดเวลา</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>ข้อมูลที่ส่งไม่ถูกต้อง ข้อมูลที่ส่งไปหรือรับจากอุปกรณ์ผิดพลาด</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>ลำดับการเรียกผิดพลาด</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>คำสั่งอุปกรณ์หมดเวลา</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>หมายเลขพอร์ตอนุกรมผิด พอร์ตอนุกรมที่ระบุไม่มีอยู่เมื่อส่งข้อมูล</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>หมายเลขพอร์ตแจ้งเตือนผิด</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>พารามิเตอร์ผิดพลาด</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>ช่องอยู่ในสถานะผิดพลาด</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>ไม่มีฮาร์ดดิสก์</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>หมายเลข HDD ผิด ไม่มี HDD หมายเลขนี้เมื่อฟอร์แมต</translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation>ฮาร์ดดิสก์ของอุปกรณ์เต็ม</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>HDD ของอุปกรณ์ผิดพลาด</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>อุปกรณ์ไม่รองรับฟังก์ชันนี้</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>อุปกรณ์ไม่ว่าง ใช้สำหรับถอดรหัสหลายช่อง</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>แก้ไขในอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>รูปแบบรหัสผ่านที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>ฮาร์ดดิสก์กำลังฟอร์แมต ดำเนินการไม่ได้</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>จัดสรรทรัพยากรผิดพลาด หน่วยความจำอุปกรณ์อาจไม่พอ</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>อุปกรณ์ดำเนินการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>ซอฟต์แวร์รับเสียงหรือเปิดเอาต์พุตเสียงไม่สำเร็จขณะสนทนาหรือประกาศเสียง</translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation>อุปกรณ์กำลังสนทนาเสียงกับซอฟต์แวร์ไคลเอนต์อื่น</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>เวลาที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>ไม่มีไฟล์ที่ระบุสำหรับเล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>สร้างไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>การดำเนินการก่อนหน้ายังไม่เสร็จ</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>อ่านเวลาเล่นปัจจุบันไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>เล่นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>รูปแบบไฟล์ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>เส้นทางผิดพลาด</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>จัดสรรทรัพยากรผิดพลาด หน่วยความจำของ PC อาจไม่พอ</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>โหมดการ์ดเสียงผิดพลาด โหมดเล่นเสียงที่ใช้ไม่ตรงกับการตั้งค่า</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>บัฟเฟอร์ไม่พอ</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>สร้างซ็อกเก็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>ตั้งค่าซ็อกเก็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation>จำนวนการเชื่อมต่อลงทะเบียนหรือการเชื่อมต่อดูสดเกินขีดสูงสุดที่ SDK รองรับ</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>ไม่มีผู้ใช้นี้ รหัสผู้ใช้ที่ลงทะเบียนถูกยกเลิกหรือใช้ไม่ได้</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>เขียนแฟลชของอุปกรณ์ระหว่างอัปเกรดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>อัปเกรดอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation>การ์ดถอดรหัสเริ่มต้นแล้ว</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>จำนวนผู้ใช้ที่เข้าสู่ระบบถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>อ่าน IP หรือ MAC ของ PC นี้ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>ช่องของอุปกรณ์ยังไม่เริ่มเข้ารหัส</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>ที่อยู่ IP ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>ที่อยู่ MAC ไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>ภาษาไม่ตรงกัน ภาษาของเฟิร์มแวร์ไม่ตรงกับภาษาของอุปกรณ์</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>จำนวนช่องเล่นถึงขีดสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>พื้นที่ไม่พอสำหรับสำรองไฟล์</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>ไม่มีอุปกรณ์สำรอง</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>จำนวนบิตของภาพไม่ตรงกัน</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>ขนาดเกิน 128*256</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>ขนาดภาพเกิน 100K</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>โหลด SDK เครื่องเล่นจากโฟลเดอร์ปัจจุบันไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation>โหลด Dekora ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>การ์ดเสียงถูกโปรแกรมอื่นใช้งานอยู่</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>เข้าร่วมกลุ่มมัลติแคสต์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>สร้างไฟล์บันทึกการทำงานไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>ผูกซ็อกเก็ตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>ซ็อกเก็ตถูกปิด</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>รหัสผู้ใช้กำลังดำเนินการอยู่</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>รับฟังไม่สำเร็จ</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>โปรแกรม SDK ผิดปกติ</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>เขียนไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation>ห้ามฟอร์แมต HDD แบบอ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>มีผู้ใช้ชื่อเดียวกันในการตั้งค่าผู้ใช้ระยะไกลอยู่แล้ว</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>รุ่นอุปกรณ์ไม่ตรงกันเมื่อนำเข้าพารามิเตอร์</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>ภาษาไม่ตรงกันเมื่อนำเข้าพารามิเตอร์</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>เวอร์ชันซอฟต์แวร์ไม่ตรงกันเมื่อนำเข้าพารามิเตอร์</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>ช่อง IP ไม่ออนไลน์ขณะดูสด</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>ไฟล์บันทึกนี้ใส่ป้ายกำกับถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>มีชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>จำนวนอาร์เรย์ถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>จำนวนดิสก์เสมือนถึงขีดจำกัดแล้ว</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>ช่องดิสก์เสมือนเต็ม</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>ดิสก์จริงสำหรับสร้างอาร์เรย์ใหม่อยู่ในสถานะผิดพลาด</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>ดิสก์จริงสำหรับสร้างอาร์เรย์ใหม่ถูกกำหนดเป็นดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>ดิสก์จริงสำหรับสร้างอาร์เรย์ใหม่ไม่ว่าง</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>ย้ายจากชนิดอาร์เรย์ปัจจุบันไปเป็นชนิดใหม่ไม่ได้</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>การย้ายถูกหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>การย้ายถูกยกเลิก</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>ดำเนินการไม่สำเร็จ! โปรดลบดิสก์เสมือนในอาร์เรย์ก่อน</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>ดิสก์จริงเป้าหมายเป็นส่วนหนึ่งของดิสก์เสมือนและใช้งานอยู่</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>ดิสก์จริงที่ระบุถูกกำหนดให้ดิสก์เสมือนแล้ว</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>จำนวนดิสก์จริงไม่ตรงกับระดับ RAID ที่ระบุ</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>ดิสก์เสมือนที่ระบุใช้งานอยู่</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>BGA กำลังทำงาน</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>สร้างดิสก์เสมือนด้วยไดรฟ์ ATAPI ไม่ได้</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>ไม่จำเป็นต้องย้าย</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>ดิสก์จริงไม่ใช่ชนิดเดียวกัน</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>ไม่มีดิสก์เสมือนในอาร์เรย์ที่ระบุ</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>พื้นที่ดิสก์เล็กเกินกว่าจะเป็นดิสก์สำรอง</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>ดิสก์ถูกกำหนดเป็นดิสก์สำรองของอาร์เรย์แล้ว</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>ดิสก์หายไปจากอาร์เรย์</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>ชื่อว่างอยู่</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>พารามิเตอร์ผิดพลาด</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>ดิสก์จริงใช้ไม่ได้</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>อาร์เรย์ใช้ไม่ได้</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>หมายเลขดิสก์จริงผิด</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>ขนาดดิสก์เสมือนเล็กเกินไป</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>ไม่มีอยู่</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>การดำเนินการไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>อาร์เรย์ไม่ได้ทำงานในสถานะปกติ</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>ไม่มีโหนดอุปกรณ์ของดิสก์เสมือน</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>เพิ่มช่องไม่ได้อีกแล้ว</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>อาร์เรย์ไม่มีดิสก์เสมือน</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>ช่องของดิสก์เสมือนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>พื้นที่ไม่พอ</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>ย้ายได้เฉพาะอาร์เรย์ที่อยู่ในสถานะปกติ</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>ดิสก์กำลังสแกนใหม่หรือถอดอย่างปลอดภัย</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>ไม่รองรับอาร์เรย์ที่ใหญ่กว่า 16T</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>สิทธิ์ไม่พอ</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดียโหลดตอนเริ่มต้นผิดพลาด</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>เซิร์ฟเวอร์สตรีมมีเดียผิดพลาด</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>พารามิเตอร์ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>เซสชันสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>คำสั่ง SQL ค้นหาผิดพลาด</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>ฐานข้อมูลถูกล็อก</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>ฐานข้อมูลผิดพลาด</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>รีบูตเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation>อ่านสถานะเซิร์ฟเวอร์สตรีมมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>เครือข่ายผิดพลาด</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>จัดสรรหน่วยความจำไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>สร้างเธรดหรือเหตุการณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>ไม่รู้จักข้อมูลไฟล์</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>อ่านไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>อ่านข้อมูลไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>ไม่พบไฟล์ที่ตรงกัน</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>ย้ายไปยังตำแหน่งที่ระบุไม่ได้</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>อ่านขนาดสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>อ่านส่วนหัวสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>โฟลเดอร์ไฟล์ผิดพลาด</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>ไม่รองรับเวอร์ชันนี้</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>พารามิเตอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>การดำเนินการไฟล์วิดีโอผิดพลาด</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>ช่องวิดีโออยู่ในวิดีโอ</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>ไลบรารีวิเคราะห์เฟรมผิดพลาด</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>ยังไม่เริ่มต้น</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ดิสก์เต็ม</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>สร้างเธรดตรวจจับดิสก์ผิดพลาด</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>ต้องซ่อมดัชนี</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>เริ่มต้นออบเจ็กต์จัดการดัชนีผิดพลาด</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>สร้างออบเจ็กต์จัดการดัชนีผิดพลาด</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>ต้องหยุดเล่น</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>กล้องใช้ไม่ได้</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>ค้นหาไฟล์ DVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>ค้นหาไฟล์ NVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>ค้นหาไฟล์ NAS ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>ไม่มีไฟล์ที่จะเล่น</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>เครื่องเล่นยังไม่เริ่มต้น</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>พารามิเตอร์การเล่นที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>ยังไม่เริ่มเล่น</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>จับภาพไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>ตัดคลิปไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>รับสตรีมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>ดาวน์โหลดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>ขณะนี้ไม่พบไฟล์</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>เริ่มต้นเครื่องเล่นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>กล้องถูกปิดใช้หรือไม่มีอยู่</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>ไม่มีทรัพยากรวิเคราะห์ข้อมูล</translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation>ไม่มีอินพุตแจ้งเตือนนี้</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>ผู้ใช้ยกเลิกการดำเนินการ</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>ไม่พบป้ายกำกับการบันทึก</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>ใส่ป้ายกำกับการบันทึกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>อ่านทรัพยากรควบคุมการเล่นไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>ค้นหาไฟล์อัจฉริยะไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>พื้นที่ฮาร์ดไดรฟ์ไม่พอ</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>อุปกรณ์ DVR ออฟไลน์</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>อุปกรณ์ NVR ออฟไลน์</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation>โมดูลดูสดยังไม่เริ่มต้น</translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation>ยังไม่ได้ตั้งสตรีมให้โมดูลดูสด</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>แฮนเดิลของหน้าต่างว่าง</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>หน้าต่างนี้กำลังดูสดอยู่</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>ไม่มีช่องหรืออุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation>อุปกรณ์ยังไม่เข้าสู่ระบบหรือเข้าสู่ระบบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>ที่อยู่อุปกรณ์ผิดพลาด</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>ส่วนหัวข้อมูลสตรีมผิดพลาด</translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation>ค้นหาพารามิเตอร์สตรีมมีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>เริ่มดูสดแบบโหมดช่องแล้ว</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>เริ่มดูสดแบบโหมดสตรีมแล้ว</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>รับข้อมูลจากอุปกรณ์มีเดียไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>ยังไม่ได้เริ่มดูสด</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>แฮนเดิลผิดพลาด</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>กำลังเล่นเสียง</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>เริ่มเล่นเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>สตรีมนี้ยังไม่ได้เล่นเสียง</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>หยุดเล่นเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>เริ่มบันทึกแล้ว</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>ยังไม่ได้เริ่มบันทึก</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>สตรีมมีเดียไม่รองรับการดำเนินการนี้</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>ช่องใช้ไม่ได้</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>รับสตรีมไม่ได้</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>อุปกรณ์ไม่มีชุดความสามารถด้านภาพ</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>อุปกรณ์ยังไม่เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>DNS ของอุปกรณ์ล้มเหลว</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>เข้าสู่ระบบอุปกรณ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>พารามิเตอร์อุปกรณ์ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>ชื่ออุปกรณ์ห้ามซ้ำ หรือที่อยู่และหมายเลขพอร์ตของอุปกรณ์ห้ามซ้ำ</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>ชื่ออุปกรณ์ห้ามซ้ำ หรือรหัสระบุอุปกรณ์ห้ามซ้ำ</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>ดัชนีช่องเกินช่วง</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>ดัชนีอุปกรณ์เกินช่วง</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>อุปกรณ์นี้ไม่ใช่อุปกรณ์เข้ารหัส</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>มีอุปกรณ์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>ชื่อช่องที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>ความเร็ว PTZ ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>ดัชนีพรีเซ็ตเกินช่วง</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>ช่องว่างอยู่</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>ไม่มีช่องนี้</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>มีกล้องนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>พารามิเตอร์กลุ่มที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>ดัชนีกลุ่มห้ามซ้ำ</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>ดัชนีกล้องเกินช่วง</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>พารามิเตอร์กล้องที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>ตัวถอดรหัสยังไม่เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>DNS ของตัวถอดรหัสล้มเหลว</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>เข้าสู่ระบบตัวถอดรหัสไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>พารามิเตอร์ตัวถอดรหัสที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>ชื่อตัวถอดรหัสห้ามซ้ำ หรือที่อยู่และหมายเลขพอร์ตของตัวถอดรหัสห้ามซ้ำ</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>ชื่อตัวถอดรหัสห้ามซ้ำ หรือรหัสระบุตัวถอดรหัสห้ามซ้ำ</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>ดัชนีช่องของตัวถอดรหัสเกินช่วง</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>ดัชนีเอาต์พุตของตัวถอดรหัสเกินช่วง</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>ดัชนีตัวถอดรหัสเกินช่วง</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>อุปกรณ์นี้ไม่ใช่ตัวถอดรหัส</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>มีตัวถอดรหัสนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation>ไม่รู้จักชนิดการเข้าสู่ระบบของตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>พารามิเตอร์เอาต์พุตตัวถอดรหัสที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>อ่านความละเอียดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>พารามิเตอร์แผนที่ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>พารามิเตอร์จุดสำคัญที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR ยังไม่เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>DNS ของ NVR ล้มเหลว</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>เข้าสู่ระบบ NVR ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>พารามิเตอร์ NVR ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>ชื่อ NVR ห้ามซ้ำ หรือที่อยู่และหมายเลขพอร์ตของ NVR ห้ามซ้ำ</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>ชื่อ NVR ห้ามซ้ำ หรือรหัสระบุ NVR ห้ามซ้ำ</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>ดัชนี NVR เกินช่วง</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>อุปกรณ์นี้ไม่ใช่ NVR</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>มี NVR นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>พารามิเตอร์เซิร์ฟเวอร์สตรีมมีเดียที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>ที่อยู่และหมายเลขพอร์ตของเซิร์ฟเวอร์สตรีมมีเดียห้ามซ้ำ</translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation>ชื่อเซิร์ฟเวอร์สตรีมมีเดียนี้ถูกใช้แล้ว</translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์สตรีมมีเดียนี้ถูกใช้แล้ว</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>ที่อยู่เซิร์ฟเวอร์ SMTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>ชื่อผู้ใช้เข้าสู่ระบบเซิร์ฟเวอร์ SMTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>รหัสผ่านเซิร์ฟเวอร์ SMTP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>ที่อยู่อีเมลผู้รับไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>ที่อยู่อีเมลผู้ส่งไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>เส้นทางไฟล์วิดีโอไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>เส้นทางไฟล์ภาพนิ่งไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>เส้นทางไฟล์ตั้งค่าระยะไกลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>เส้นทางไฟล์เสียงตรวจจับการเคลื่อนไหวไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>เส้นทางไฟล์เสียงแจ้งเตือนวิดีโอผิดปกติไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>เส้นทางไฟล์เสียงแจ้งเตือนอินพุตแจ้งเตือนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>เส้นทางไฟล์เสียงแจ้งเตือนอุปกรณ์ผิดปกติไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>ชื่อผู้ใช้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>สิทธิ์ผู้ใช้ที่ป้อนไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>ระดับผู้ใช้ที่ป้อนผิดพลาด</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>ไม่มีสิทธิ์ในระดับผู้ใช้นี้</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>ไม่มีกล้องนี้</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>ไม่มีอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>ลบไฟล์ภาพนิ่งไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>ลบไฟล์ดาวน์โหลด/คลิปไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>ตรรกะฐานข้อมูลผิดปกติ!</translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation>เปรียบเทียบฐานข้อมูลไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>ค้นหาฟิลด์ฐานข้อมูล!</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>สร้างอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>เพิ่มไฟล์แนบไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>ส่งอีเมลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation>ส่งอีเมลไม่สำเร็จ: ไม่พบชื่อเซิร์ฟเวอร์ SMTP</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation>ส่งอีเมลไม่สำเร็จ: เซิร์ฟเวอร์ SMTP ปฏิเสธการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation>ส่งอีเมลไม่สำเร็จ: การเชื่อมต่อแบบปลอดภัย (TLS) กับเซิร์ฟเวอร์ SMTP ล้มเหลว</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation>ส่งอีเมลไม่สำเร็จ: เซิร์ฟเวอร์ SMTP ปฏิเสธชื่อผู้ใช้หรือรหัสผ่าน</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation>ส่งอีเมลไม่สำเร็จ: เซิร์ฟเวอร์ SMTP ไม่ตอบกลับทันเวลา</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>ชื่อนี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>อ่านข้อมูลฮาร์ดแวร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>ไม่พบช่องถอดรหัสที่เปิดใช้!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>รหัสข้อผิดพลาดคือ %1</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>เปิดแจ้งเตือน</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>ปิดแจ้งเตือน</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>แทนที่ฐานข้อมูลไม่สำเร็จ คัดลอกฐานข้อมูลไม่ได้</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>อัปเกรดฐานข้อมูลไม่สำเร็จ คัดลอกฐานข้อมูลไม่ได้</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>อัปเกรดฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด:</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ เวอร์ชันฐานข้อมูลไม่ถูกต้อง เส้นทางฐานข้อมูล: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ เวอร์ชันฐานข้อมูลสูงกว่าฐานข้อมูลต้นแบบ</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ คัดลอกฐานข้อมูลไม่ได้</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>นำเข้าฐานข้อมูลไม่สำเร็จ รหัสข้อผิดพลาด:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>คัดลอกฐานข้อมูลต้นแบบไม่สำเร็จ ไม่มีฐานข้อมูลต้นแบบ</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>คัดลอกฐานข้อมูลต้นแบบไม่สำเร็จ คัดลอกฐานข้อมูลไม่ได้</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>ต้องให้โปรแกรมซ่อมฐานข้อมูล</translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation>ตั้งค่าเซิร์ฟเวอร์ SCE</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>ความละเอียด:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>บิตเรตสูงสุด:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>เฟรมเรต:</translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>พอร์ตอุปกรณ์ต้องอยู่ระหว่าง 2000 ถึง 65535</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation>อุปกรณ์รายงานพอร์ต %1 ซึ่งอยู่นอกช่วง 1-65535</translation>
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
        <source>Please select a device.</source>
        <translation>โปรดเลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>ที่อยู่ IP ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>ที่อยู่ IP ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>ซับเน็ตมาสก์ต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>ซับเน็ตมาสก์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>แก้ไขพารามิเตอร์เครือข่ายสำเร็จ</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>แก้ไขพารามิเตอร์เครือข่ายไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>รหัสผ่านต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>คืนรหัสผ่านเริ่มต้นสำเร็จ</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>คืนรหัสผ่านเริ่มต้นไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>The device reported a port outside 1-65535.</source>
        <translation>อุปกรณ์รายงานพอร์ตนอกช่วง 1-65535</translation>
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
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>ต้องการเพิ่มอุปกรณ์นี้หรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>ต้องการเพิ่มอุปกรณ์เหล่านี้หรือไม่?</translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>ตรวจดูอุปกรณ์ออนไลน์</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>ที่อยู่ MAC:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>เวอร์ชันซอฟต์แวร์:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>ซีเรียลอุปกรณ์:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>ข้อมูลเครือข่าย</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>ป้อนรหัสผ่านเพื่อแก้ไขข้อมูลเครือข่าย:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>คืนรหัสผ่านเริ่มต้น</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>คืนค่า</translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation>รีเฟรช (Pexd อัปเดตทุก 15 วินาที)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>เลือกอุปกรณ์</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>QtPexdItemModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>เพิ่มแล้ว</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>ชนิดอุปกรณ์</translation>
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
        <source>Serial Number</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>เวลาเริ่ม</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation>สำรองระยะไกล</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>อุปกรณ์สำรอง:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>พื้นที่ว่าง: 1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>พื้นที่ที่ต้องใช้สำรอง: 1000.00MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>เครื่องเล่นสำรอง</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>ความคืบหน้า:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>อ่านข้อมูลดิสก์</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>ล็อกแล้ว</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ปลดล็อกแล้ว</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>กล้อง </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>ข้อมูลพื้นฐาน</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>ชนิดผู้ใช้:</translation>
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
        <source>Verify:</source>
        <translation>ยืนยัน:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>สิทธิ์</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>ตั้งค่าเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>ตั้งค่าพอร์ต</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>พอร์ตรับฟัง RTSP:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>พอร์ตส่วนตัว:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>ขีดบนของพูลพอร์ต:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>ขีดล่างของพูลพอร์ต:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>ตั้งค่าช่อง</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>กลุ่ม:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>กล้อง:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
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
        <source>Holiday</source>
        <translation>วันหยุด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>วันหยุด</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>เลือกแม่แบบ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>จับภาพตามตาราง</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>จับภาพตามเหตุการณ์</translation>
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
        <source>Alarm Template</source>
        <translation>แม่แบบแจ้งเตือน</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>แม่แบบ%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>แก้ไขแม่แบบ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>ชื่อแม่แบบต้องไม่ว่าง</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>ชื่อแม่แบบนี้มีอยู่แล้ว</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>แม่แบบตารางถูกแก้ไข ต้องการบันทึกเดี๋ยวนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>ต้องการเปลี่ยนแม่แบบหรือไม่?</translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation>ต่อเนื่อง</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>เหตุการณ์</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>นำออก</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>คัดลอกไปยัง</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>จับภาพ</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation>ไฟล์ภาพ (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>ดูไฟล์ภาพนิ่ง</translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation>ไม่มีสิทธิ์ใช้อีเมล</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>ส่งอีเมลสำเร็จ</translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation>ผลการส่งอีเมล: ไม่ทราบ (เซิร์ฟเวอร์ไม่ตอบหลังส่งข้อความ)</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>ผู้ใช้:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>ชนิดผู้ใช้:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>เวลาเข้าสู่ระบบ:</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>ทรัพยากรระบบไม่พอ การดูสดทั้งหมดจะหยุด</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation>คัดลอกค่าตั้งสตรีม</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>คัดลอกไปยัง:</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>กล้องทั้งหมด</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>ไม่มีสิทธิ์ดูสด</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>UPnPSettings</source>
        <translation>ตั้งค่า UPnP</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>เปิดใช้ UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>ชนิดพอร์ต:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>พอร์ต HTTP:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>พอร์ตเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>พอร์ต RTSP:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>สถานะพอร์ต:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>พอร์ต HTTP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>พอร์ตเซิร์ฟเวอร์ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>พอร์ต RTSP ต้องอยู่ระหว่าง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>ชนิดพอร์ต</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>IP ภายนอก</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>พอร์ตภายนอก</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>สถานะพอร์ต</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>พอร์ต HTTP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>พอร์ตเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>พอร์ต RTSP</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>ถูกต้อง</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>พอร์ต HTTP อยู่ในช่วง 1-65535</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>พอร์ตเซิร์ฟเวอร์อยู่ในช่วง 1-65535</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>พอร์ต RTSP อยู่ในช่วง 1-65535</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>เปิดใช้วันหยุด</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>ชื่อวันหยุด:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>โหมด:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>ตามเดือน</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>ตามสัปดาห์</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>ตามวัน</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>วันที่เริ่ม:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>มกราคม</translation>
    </message>
    <message>
        <source>February</source>
        <translation>กุมภาพันธ์</translation>
    </message>
    <message>
        <source>March</source>
        <translation>มีนาคม</translation>
    </message>
    <message>
        <source>April</source>
        <translation>เมษายน</translation>
    </message>
    <message>
        <source>May</source>
        <translation>พฤษภาคม</translation>
    </message>
    <message>
        <source>June</source>
        <translation>มิถุนายน</translation>
    </message>
    <message>
        <source>July</source>
        <translation>กรกฎาคม</translation>
    </message>
    <message>
        <source>August</source>
        <translation>สิงหาคม</translation>
    </message>
    <message>
        <source>September</source>
        <translation>กันยายน</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ตุลาคม</translation>
    </message>
    <message>
        <source>November</source>
        <translation>พฤศจิกายน</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ธันวาคม</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>ที่หนึ่ง</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>ที่สอง</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>ที่สาม</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>ที่สี่</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>สุดท้าย</translation>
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
        <source>End Date:</source>
        <translation>วันที่สิ้นสุด:</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>ฟอร์ม</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>เส้นทางไฟล์:</translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>โปรดสร้างผู้ใช้สูงสุดสำหรับเข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>ผู้ใช้สูงสุด:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>ยืนยัน:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>เข้าสู่ระบบอัตโนมัติ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>ที่</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>ผู้ใช้ทั้งหมด</translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation>แผง
ควบคุม</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>แผงควบคุม</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>มุมมอง
หลัก</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>มุมมองหลัก</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>มุมมองหลัก(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>มุมมองหลัก(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>มุมมองหลัก(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>มุมมอง
แผนที่</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>มุมมองแผนที่</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>ค้นหา
เหตุการณ์</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>ค้นหาเหตุการณ์</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>เล่นย้อนหลัง</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>นำเข้า
กล้อง</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>นำเข้ากล้อง</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>ค้นหาบันทึก
ในเครื่อง</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>ค้นหาบันทึกในเครื่อง</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>จัดการ
ผู้ใช้</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>จัดการผู้ใช้</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>จัดการ
อุปกรณ์</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>จัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>ตั้งค่า
กล้อง</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>ตั้งค่ากล้อง</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>ตัวเลือก
ระบบ</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>ตัวเลือกระบบ</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>เหตุการณ์
แจ้งเตือน</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>เหตุการณ์แจ้งเตือน</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>จัดการ
NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>จัดการ NVR</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>เซิร์ฟเวอร์
สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>จัดการเซิร์ฟเวอร์สตรีมมีเดีย</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>วอลล์
ทีวี</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>วอลล์ทีวี</translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation>จัดการ
ตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>จัดการตัวถอดรหัส</translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation>จัดการ
หน้าจอ</translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation>จัดการหน้าจอ</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation>ลิขสิทธิ์ (C) Vexmira สงวนลิขสิทธิ์</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>เวอร์ชัน:</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>จำนวนกล้องที่จัดการ:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>แผงควบคุม</translation>
    </message>
</context>
</TS>
