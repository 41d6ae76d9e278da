-- Schema of ResourceSys.db, the TV-wall library's resource database: for now the tables that the
-- program's side names (its version table, the decoder-output region, window-division and
-- stream-on-wall tables, and the matrix table by which an imported file is known as a resource
-- database); the library's other tables are added with the library. No rows: an empty version
-- table reads as version 1.0.0.0.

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

COMMIT;
