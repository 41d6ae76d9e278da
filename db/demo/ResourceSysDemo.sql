-- The TV wall of the demo: the simulated wall decoder, the video-wall controller, the splice decoder and
-- the wall matrix on a 3 x 4 wall. The wall decoder's first four outputs fill the first two cells of rows
-- one and two, the splice decoder's HDMI outputs the 2 x 2 block beside them (a band over it joins them
-- into a big screen), and the video-wall controller places its outputs and windows on row three as its
-- current scene says. The driver runs it on the library's database when that holds no decoder, and seals
-- the passwords right after.
BEGIN;
INSERT INTO TInfo_Decoder (LSH, Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, LoginType,
                           BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution,
                           Lsh_Matrix, SubSysType, SlotNum, GuardState, IDForLoginIPServer, ServerPort)
VALUES (1, 'Wall decoder', '192.0.2.40', 'admin', 'Wall-Demo-2024', 8000, 'SIM27-DEC0001', '', 0,
        4, 1, 1, 0, 0, -1, 27, 0, 1, '', 0),
       (2, 'Video wall', '192.0.2.41', 'admin', 'Wall-Demo-2024', 8000, 'SIM706-WALL0001', '', 0,
        0, 0, 4, 0, 0, -1, 706, 0, 1, '', 0),
       (3, 'Splice decoder', '192.0.2.43', 'admin', 'Wall-Demo-2024', 8000, 'SPL64-SPLICE0001', '', 0,
        0, 0, 4, 4, 0, -1, 701, 0, 1, '', 0);
-- XPos is the row, YPos the column; an output of background -1 stands off the wall.
INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, IsEnable, DivideType, XPos, YPos,
                                 Width, Height, BackGroundLsh, ScreenType, EnableWnd)
VALUES ('VGA01', 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0),
       ('BNC01', 1, 9, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0),
       ('BNC02', 1, 10, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0),
       ('BNC03', 1, 11, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0),
       ('BNC04', 1, 12, 0, 1, 1, 0, 0, 0, 0, -1, 1, 0),
       ('HDMI01', 1, 25, 2, 1, 1, 0, 0, 0, 0, -1, 1, 0),
       ('HDMI01', 2, 25, 2, 1, 1, 0, 0, 0, 0, -1, 1, 0),
       ('HDMI02', 2, 26, 2, 1, 1, 0, 0, 0, 0, -1, 1, 0),
       ('HDMI03', 2, 27, 2, 1, 1, 0, 0, 0, 0, -1, 1, 0),
       ('HDMI04', 2, 28, 2, 1, 1, 0, 0, 0, 0, -1, 1, 0),
       ('HDMI01', 3, 25, 2, 1, 1, 0, 2, 0, 0, 1, 1, 0),
       ('HDMI02', 3, 26, 2, 1, 1, 0, 3, 0, 0, 1, 1, 0),
       ('HDMI03', 3, 27, 2, 1, 1, 1, 2, 0, 0, 1, 1, 0),
       ('HDMI04', 3, 28, 2, 1, 1, 1, 3, 0, 0, 1, 1, 0),
       ('DVI01', 3, 29, 3, 1, 1, 0, 0, 0, 0, -1, 1, 0),
       ('DVI02', 3, 30, 3, 1, 1, 0, 0, 0, 0, -1, 1, 0),
       ('DVI03', 3, 31, 3, 1, 1, 0, 0, 0, 0, -1, 1, 0),
       ('DVI04', 3, 32, 3, 1, 1, 0, 0, 0, 0, -1, 1, 0);
INSERT INTO TMatrix (Lsh, Lsh_Dom, GlobNum, LocalNum, MatrixName, UserName, UserPwd, DeviceIP, GateWay, Port,
                     Identifier, MatrixType, GuardState)
VALUES (1, 0, 0, 0, 'Wall matrix', 'admin', 'Wall-Demo-2024', '192.0.2.44', '', 8000, 'SIM300-MATRIX0001', 0, 0);
INSERT INTO TInfo_ScreenBackGround (LSH, BackgroundName, RowNum, ColumnNum) VALUES (1, 'Demo wall', 3, 4);
COMMIT;
