-- Schema of ResourceSys.db, the TV-wall library's resource database: the tables the program's side
-- names (its version table, the decoder-output region, window-division and stream-on-wall tables, and
-- the matrix table by which an imported file is known as a resource database) and the library's own
-- decoder, output, big-screen and wall-screen tables. The library reads rows by column position, so
-- the column order is part of the file format; columns it never names keep their places as
-- Reserved<n> with a default. Version 1.0.1.0 adds the library's tables (an empty version table reads
-- as 1.0.0.0, which the program upgrades). No other rows.

BEGIN TRANSACTION;

CREATE TABLE TInfo_Version (
  DatabaseVersion INTEGER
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

CREATE TABLE TMatrix (
  Lsh INTEGER PRIMARY KEY AUTOINCREMENT,
  Lsh_Dom INTEGER,
  GlobNum INTEGER,
  LocalNum INTEGER,
  MatrixName TEXT,
  UserName TEXT,
  UserPwd TEXT,
  DeviceIP TEXT,
  GateWay TEXT,
  Port INTEGER,
  Identifier TEXT,
  MatrixType INTEGER,
  GuardState INTEGER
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
  DecodingResolution INTEGER,
  Lsh_Matrix INTEGER,
  SubSysType INTEGER,
  SlotNum INTEGER,
  GuardState INTEGER,
  Reserved1 INTEGER DEFAULT 0,
  Reserved2 INTEGER DEFAULT 0,
  Reserved3 INTEGER DEFAULT 0,
  Reserved4 INTEGER DEFAULT 0,
  Reserved5 INTEGER DEFAULT 0,
  Reserved6 INTEGER DEFAULT 0,
  IDForLoginIPServer TEXT,
  ServerPort INTEGER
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
  Height INTEGER,
  Reserved1 INTEGER DEFAULT 0,
  Reserved2 INTEGER DEFAULT 0,
  BackGroundLsh INTEGER DEFAULT -1,
  ScreenType INTEGER,
  EnableWnd INTEGER
);

CREATE TABLE TInfo_BigScreenInfo (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  BigScreenName TEXT,
  MatrixLsh INTEGER,
  DecLsh INTEGER,
  BigScreenID INTEGER,
  BackGroundLsh INTEGER,
  XPos INTEGER,
  YPos INTEGER
);

CREATE TABLE TInfo_ScreenBackGround (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  BackgroundName TEXT,
  RowNum INTEGER,
  ColumnNum INTEGER
);

CREATE TABLE TInfo_ScreenCtrl (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  ServerLSH INTEGER,
  CtrlNo INTEGER,
  CtrlType INTEGER,
  PortNum INTEGER,
  RowNum INTEGER,
  ColumnNum INTEGER,
  BackLsh INTEGER,
  XPos INTEGER,
  YPos INTEGER
);

CREATE TABLE TInfo_ScreenServer (
  LSH INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Address TEXT,
  UserName TEXT,
  UserPwd TEXT,
  Port INTEGER,
  Reserved1 INTEGER DEFAULT 0,
  LoginType INTEGER,
  ComPortNum INTEGER
);

INSERT INTO TInfo_Version (DatabaseVersion) VALUES (100010000);

COMMIT;
