-- Schema and seed rows of NetSys.db, the program's database.
-- Rows are read with SELECT * and decoded by position: the column order of every table is part of
-- the file format and must not change. Keys are assigned by SQLite.
--
-- Choices this file makes where the program leaves them open:
-- * TCfg_SystemParam: the column at position 15 is DatabaseVersion (the one integer the settings
--   record reads by position and never writes); position 16 is Reserved, which nothing reads.
-- * DatabaseVersion is an INTEGER: first * 10^8 + second * 10^6 + third * 10^4 + fourth while the
--   second part is 0 (else third * 10^3 + fourth). This schema is 1.0.2.0, 100020000, kept in the
--   defaults row of TCfg_SystemParam and in TInfo_Version. 1.0.1.0 adds the indexes below and nothing
--   else; 1.0.2.0 adds HappenUtc, the time in seconds since 1970, as the last column of the three log
--   tables (the local text repeats the autumn hour; rows without it are read by their text). An older
--   file gains them through the upgrade, which copies its rows into a copy of this one.
-- * The defaults row (ConfigType 0) of TCfg_SystemParam: TV-wall dwell time 5 s, logs kept 30 days,
--   play-window tool bar on, no automatic start or login, high network and play performance, full
--   display scale, no time synchronisation (at 00:00:00), no resumed preview, instant playback 3 min,
--   no keyboard port. The storage folders and sound files are empty: they depend on the machine and
--   are chosen in the system options.
-- * TInfo_UserPermission has no key of its own; DeviceLSH and StreamLSH default to -1 ("none") for
--   rights that name no device or camera.
-- * TCfg_Email ships without a row (the program then uses port 25 and empty texts).
-- * The 66 schedule templates (numbers 1 to 66, names empty so that the editor shows its own labels)
--   come in six kinds of eleven: 1-11 record, 12-22 motion, 23-33 tamper, 34-44 video loss,
--   45-55 alarm input, 56-66 capture. Each template has eight day rows, DayOfWeek 0 Monday to
--   6 Sunday and 7 Holiday. Segments (times of day; the end is the last second of the span;
--   RecordType is the stored code of the segment type):
--     first of each kind ("Day Template"): 00:00:00-23:59:59 on all eight days;
--     second of each kind ("Business Day"): 08:00:00-17:59:59 Monday to Friday;
--     third of the record and capture kinds ("Alarm Template"): 00:00:00-23:59:59 event on all days;
--     every other template: no segments.
--   Codes: record and capture continuous 0, event 1; motion 3; tamper 4; video loss 5; alarm input 6.
-- * Times are local-time texts: date-times "%Y-%m-%d %H:%M:%S", times of day "%H:%M:%S".

PRAGMA foreign_keys = OFF;
BEGIN TRANSACTION;

CREATE TABLE TInfo_AlarmGuard (
  DeviceLSH INTEGER,
  NVRLSH INTEGER,
  DecoderLSH INTEGER
);

CREATE TABLE TLog_Alarm (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  DeviceLSH INTEGER,
  ChannelLSH INTEGER,
  NVRLSH INTEGER,
  DecoderLSH INTEGER,
  HappenTime TEXT,
  LogType INTEGER,
  Content TEXT,
  Details TEXT,
  CurrentUserLSH INTEGER,
  Comment TEXT,
  IsSnapshot INTEGER,
  SnapShotFileLSH INTEGER,
  HappenUtc INTEGER
);

CREATE TABLE TInfo_Channel (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  DeviceLSH INTEGER,
  ChannelType INTEGER,
  ChannelNo INTEGER,
  PicturePath TEXT,
  NVRLSH INTEGER
);

CREATE TABLE TInfo_ClipFile (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  ChannelLSH INTEGER,
  StreamLSH INTEGER,
  FileType INTEGER,
  CreateTime TEXT,
  FileName TEXT,
  Picture TEXT,
  FilePath TEXT,
  FileStartTime TEXT,
  FileStopTime TEXT,
  FileSize INTEGER
);

CREATE TABLE TInfo_Decoder (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Address TEXT,
  UserName TEXT,
  UserPwd TEXT,
  Port INTEGER,
  Identifier TEXT,
  IPServerAddr TEXT,
  LoginType INTEGER,
  BNCOutputNum INTEGER,
  VGAOutputNum INTEGER,
  HDMIOutputNum INTEGER,
  DVIOutputNum INTEGER,
  DecodingResolution INTEGER
);

CREATE TABLE TInfo_DecoderOutput (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  DecoderLSH INTEGER,
  OutputNo INTEGER,
  OutputType INTEGER,
  IsEnable INTEGER,
  DivideType INTEGER,
  XPos INTEGER,
  YPos INTEGER,
  Width INTEGER,
  Height INTEGER
);

CREATE TABLE TInfo_DecoderOutputRegion (
  DecoderOutputLSH INTEGER,
  RegionNo INTEGER,
  RegionIndex TEXT,
  Usage INTEGER
);

CREATE TABLE TInfo_DecoderOutputWndDivide (
  WndDivideType INTEGER,
  DecoderOutputLSH INTEGER
);

CREATE TABLE TInfo_Device (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Address TEXT,
  UserName TEXT,
  UserPwd TEXT,
  Port INTEGER,
  Identifier TEXT,
  IPServerAddr TEXT,
  MulticastAddr TEXT,
  LoginType INTEGER,
  InputChanNum INTEGER,
  InputIpChanNum INTEGER,
  RealChanNum INTEGER,
  RealIpChanNum INTEGER,
  ZeroChanNum INTEGER,
  StarChanNo INTEGER,
  DVRType INTEGER,
  IDForLoginIPServer TEXT,
  ServerPort INTEGER,
  CompanyType INTEGER
);

CREATE TABLE TInfo_Group (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  GroupIndex TEXT
);

CREATE TABLE TInfo_Stream (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  GroupLSH INTEGER,
  ChannelLSH INTEGER,
  StreamType INTEGER,
  Protocol INTEGER,
  SMSLSH INTEGER,
  StreamIndex TEXT,
  IsInAlarm INTEGER,
  Sequence INTEGER
);

CREATE TABLE TInfo_NVR (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Address TEXT,
  UserName TEXT,
  UserPwd TEXT,
  Port INTEGER,
  Identifier TEXT,
  IPServerAddr TEXT,
  LoginType INTEGER,
  IDForLoginIPServer TEXT
);

CREATE TABLE TInfo_SMS (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Address TEXT,
  Port INTEGER,
  Protocol INTEGER
);

CREATE TABLE TInfo_Preset (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  ChannelLSH INTEGER,
  PresetNo INTEGER
);

CREATE TABLE TInfo_Emap (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  GroupLSH INTEGER,
  MapFilePath TEXT,
  ViewXPos INTEGER,
  ViewYPos INTEGER,
  IsLockScale INTEGER,
  Scale REAL
);

CREATE TABLE TInfo_HotSpot (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  EmapLSH INTEGER,
  StreamLSH INTEGER,
  XPos INTEGER,
  YPos INTEGER,
  Color INTEGER,
  PicIndex INTEGER
);

CREATE TABLE TInfo_HotZone (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  XPos INTEGER,
  YPos INTEGER,
  Color INTEGER,
  PicIndex INTEGER,
  LocationEMapLSH INTEGER,
  AssociatedEMapLSH INTEGER
);

CREATE TABLE TLog_Operation (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  DeviceLSH INTEGER,
  GroupLSH INTEGER,
  StreamLSH INTEGER,
  HappenTime TEXT,
  LogType INTEGER,
  Content TEXT,
  CurrentUserLSH INTEGER,
  IsSnapshot INTEGER,
  SnapShotFileLSH INTEGER,
  IsClip INTEGER,
  ClipFileLSH INTEGER,
  HappenUtc INTEGER
);

CREATE TABLE TLog_System (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  HappenTime TEXT,
  LogType INTEGER,
  Content TEXT,
  CurrentUserLSH INTEGER,
  HappenUtc INTEGER
);

CREATE TABLE TInfo_User (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Password TEXT,
  Type INTEGER,
  LoginTimes INTEGER,
  LastLoginTime TEXT
);

CREATE TABLE TInfo_UserPermission (
  UserLSH INTEGER,
  DeviceLSH INTEGER DEFAULT -1,
  StreamLSH INTEGER DEFAULT -1,
  PermissionType INTEGER
);

CREATE TABLE TCfg_RecordScheduleTemplate (
  No INTEGER PRIMARY KEY,
  Name TEXT
);

CREATE TABLE TCfg_RecordSchedule (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  DayOfWeek INTEGER,
  TemplateNo INTEGER
);

CREATE TABLE TCfg_RecordingTime (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  BeginTime TEXT,
  EndTime TEXT,
  RecordType INTEGER,
  RecordScheduleLSH INTEGER
);

CREATE TABLE TCfg_SystemParam (
  TVWallCycleTime INTEGER,
  LogRetentionTime INTEGER,
  PictureQuality INTEGER,
  PlaybackPriority INTEGER,
  IsEnableToolBar INTEGER,
  IsAutoStart INTEGER,
  IsAutoLogin INTEGER,
  VideoFile TEXT,
  CaptureFile TEXT,
  DeviceConfigFile TEXT,
  MotionSoundFile TEXT,
  VideoAbnormalSoundFile TEXT,
  AlarmInputSoundFile TEXT,
  DeviceAbnormalSoundFile TEXT,
  ConfigType INTEGER,
  DatabaseVersion INTEGER,
  Reserved INTEGER,
  NetworkPerformance INTEGER,
  PlayPerformance INTEGER,
  DisplayScale INTEGER,
  IsAutoSyncTime INTEGER,
  SyncTime TEXT,
  IsResumePreview INTEGER,
  InstantPlaybackTime INTEGER,
  COMJoystick INTEGER
);

CREATE TABLE TCfg_Email (
  SMTPAddr TEXT,
  SMTPPort INTEGER,
  SMTPUserName TEXT,
  SMTPPwd TEXT,
  EmailFrom TEXT,
  EmailTo TEXT,
  IsSSL INTEGER
);

CREATE TABLE TCfg_SysAdd (
  isSwitch INTEGER,
  WindowNum INTEGER
);

CREATE TABLE TInfo_SnapshotFile (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  ChannelLSH INTEGER,
  StreamLSH INTEGER,
  CreateTime TEXT,
  FileName TEXT,
  FilePath TEXT,
  FileSize INTEGER
);

CREATE TABLE TInfo_StreamOnWall (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  DecoderOutputLSH INTEGER,
  RegionNo INTEGER,
  GroupLSH INTEGER,
  StreamLSH INTEGER,
  StreamEnable INTEGER
);

CREATE TABLE TInfo_TVWall (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  CurOutputCfg INTEGER
);

CREATE TABLE TInfo_Version (
  DatabaseVersion INTEGER
);

CREATE TABLE TState_Module (
  ModuleNo INTEGER,
  Param2 TEXT
);

CREATE TABLE TState_Stream (
  StreamLSH INTEGER,
  Param1 INTEGER,
  ModuleNo INTEGER
);

CREATE TABLE TState_Group (
  GroupLSH INTEGER,
  Param2 TEXT,
  ModuleNo INTEGER
);

-- Indexes ----------------------------------------------------------------------------------------
-- One on every column that start-up or a per-parent query (rows of one device, camera, group, map,
-- user, decoder output, template, ...) filters by, so that neither grows with the size of the table.

CREATE INDEX IX_Channel_Device ON TInfo_Channel (DeviceLSH, ChannelType);
CREATE INDEX IX_Channel_NVR ON TInfo_Channel (NVRLSH);
CREATE INDEX IX_Preset_Channel ON TInfo_Preset (ChannelLSH, PresetNo);
CREATE INDEX IX_Stream_Group ON TInfo_Stream (GroupLSH, Sequence);
CREATE INDEX IX_Emap_Group ON TInfo_Emap (GroupLSH);
CREATE INDEX IX_HotSpot_Emap ON TInfo_HotSpot (EmapLSH);
CREATE INDEX IX_HotSpot_Stream ON TInfo_HotSpot (StreamLSH);
CREATE INDEX IX_HotZone_Location ON TInfo_HotZone (LocationEMapLSH);
CREATE INDEX IX_HotZone_Associated ON TInfo_HotZone (AssociatedEMapLSH);
CREATE INDEX IX_UserPermission_User ON TInfo_UserPermission (UserLSH, PermissionType, DeviceLSH, StreamLSH);
CREATE INDEX IX_UserPermission_Stream ON TInfo_UserPermission (StreamLSH);
CREATE INDEX IX_AlarmGuard_Owner ON TInfo_AlarmGuard (DeviceLSH, NVRLSH, DecoderLSH);
CREATE INDEX IX_DecoderOutput_Decoder ON TInfo_DecoderOutput (DecoderLSH, OutputNo);
CREATE INDEX IX_DecoderOutputRegion_Output ON TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo);
CREATE INDEX IX_DecoderOutputWndDivide_Output ON TInfo_DecoderOutputWndDivide (DecoderOutputLSH);
CREATE INDEX IX_StreamOnWall_Output ON TInfo_StreamOnWall (DecoderOutputLSH, RegionNo);
CREATE INDEX IX_ClipFile_Stream ON TInfo_ClipFile (StreamLSH, CreateTime);
CREATE INDEX IX_ClipFile_Path ON TInfo_ClipFile (FilePath);
CREATE INDEX IX_SnapshotFile_Stream ON TInfo_SnapshotFile (StreamLSH, CreateTime);
CREATE INDEX IX_RecordSchedule_Template ON TCfg_RecordSchedule (TemplateNo, DayOfWeek);
CREATE INDEX IX_RecordingTime_Schedule ON TCfg_RecordingTime (RecordScheduleLSH, BeginTime);
CREATE INDEX IX_Alarm_Time ON TLog_Alarm (HappenTime);
CREATE INDEX IX_Operation_Time ON TLog_Operation (HappenTime);
CREATE INDEX IX_System_Time ON TLog_System (HappenTime);
CREATE INDEX IX_StateStream_Module ON TState_Stream (ModuleNo);
CREATE INDEX IX_StateGroup_Module ON TState_Group (ModuleNo);

-- Seed rows ---------------------------------------------------------------------------------------

INSERT INTO TInfo_Version (DatabaseVersion) VALUES (100020000);

INSERT INTO TCfg_SystemParam (TVWallCycleTime, LogRetentionTime, PictureQuality, PlaybackPriority,
  IsEnableToolBar, IsAutoStart, IsAutoLogin, VideoFile, CaptureFile, DeviceConfigFile, MotionSoundFile,
  VideoAbnormalSoundFile, AlarmInputSoundFile, DeviceAbnormalSoundFile, ConfigType, DatabaseVersion,
  Reserved, NetworkPerformance, PlayPerformance, DisplayScale, IsAutoSyncTime, SyncTime, IsResumePreview,
  InstantPlaybackTime, COMJoystick)
VALUES (5, 30, 0, 0, 1, 0, 0, '', '', '', '', '', '', '', 0, 100020000, NULL, 0, 0, 0, 0, '00:00:00', 0,
  180, 0);

-- Templates 1 to 66, names empty.
INSERT INTO TCfg_RecordScheduleTemplate (No, Name)
  WITH RECURSIVE Numbers(No) AS (SELECT 1 UNION ALL SELECT No + 1 FROM Numbers WHERE No < 66)
  SELECT No, '' FROM Numbers;

-- Eight day rows per template, keys in template and day order.
INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo)
  WITH RECURSIVE Days(DayOfWeek) AS (SELECT 0 UNION ALL SELECT DayOfWeek + 1 FROM Days WHERE DayOfWeek < 7)
  SELECT Days.DayOfWeek, TCfg_RecordScheduleTemplate.No FROM TCfg_RecordScheduleTemplate, Days
  ORDER BY TCfg_RecordScheduleTemplate.No, Days.DayOfWeek;

-- The fixed templates of each kind: (template, begin, end, code, first day, last day).
CREATE TEMP TABLE FixedSegment (TemplateNo INTEGER, BeginTime TEXT, EndTime TEXT, RecordType INTEGER,
  FirstDay INTEGER, LastDay INTEGER);
INSERT INTO FixedSegment VALUES
  (1, '00:00:00', '23:59:59', 0, 0, 7), (2, '08:00:00', '17:59:59', 0, 0, 4), (3, '00:00:00', '23:59:59', 1, 0, 7),
  (12, '00:00:00', '23:59:59', 3, 0, 7), (13, '08:00:00', '17:59:59', 3, 0, 4),
  (23, '00:00:00', '23:59:59', 4, 0, 7), (24, '08:00:00', '17:59:59', 4, 0, 4),
  (34, '00:00:00', '23:59:59', 5, 0, 7), (35, '08:00:00', '17:59:59', 5, 0, 4),
  (45, '00:00:00', '23:59:59', 6, 0, 7), (46, '08:00:00', '17:59:59', 6, 0, 4),
  (56, '00:00:00', '23:59:59', 0, 0, 7), (57, '08:00:00', '17:59:59', 0, 0, 4), (58, '00:00:00', '23:59:59', 1, 0, 7);

INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
  SELECT FixedSegment.BeginTime, FixedSegment.EndTime, FixedSegment.RecordType, TCfg_RecordSchedule.LSH
  FROM FixedSegment JOIN TCfg_RecordSchedule ON TCfg_RecordSchedule.TemplateNo = FixedSegment.TemplateNo
  WHERE TCfg_RecordSchedule.DayOfWeek BETWEEN FixedSegment.FirstDay AND FixedSegment.LastDay
  ORDER BY TCfg_RecordSchedule.LSH;

DROP TABLE FixedSegment;

COMMIT;
