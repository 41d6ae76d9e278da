-- The TV wall of the demo: the simulated wall decoder, the video-wall controller and the wall matrix, and
-- a 3 x 3 wall whose first six cells show the wall decoder's outputs. The driver runs it on the library's
-- database when that holds no decoder, and seals the passwords right after.
BEGIN;
INSERT INTO TInfo_Decoder (LSH, Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, LoginType,
                           BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution,
                           Lsh_Matrix, SubSysType, SlotNum, GuardState, IDForLoginIPServer, ServerPort)
VALUES (1, 'Wall decoder', '192.0.2.40', 'admin', 'Wall-Demo-2024', 8000, 'SIM27-DEC0001', '', 0,
        4, 1, 1, 0, 0, -1, 27, 0, 1, '', 0),
       (2, 'Video wall', '192.0.2.41', 'admin', 'Wall-Demo-2024', 8000, 'SIM706-WALL0001', '', 0,
        0, 0, 0, 0, 0, -1, 706, 0, 1, '', 0);
INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, IsEnable, DivideType, XPos, YPos,
                                 Width, Height, BackGroundLsh, ScreenType, EnableWnd)
VALUES ('VGA01', 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0),
       ('BNC01', 1, 9, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0),
       ('BNC02', 1, 10, 0, 1, 1, 0, 2, 0, 0, 1, 1, 0),
       ('BNC03', 1, 11, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0),
       ('BNC04', 1, 12, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0),
       ('HDMI01', 1, 25, 2, 1, 1, 1, 2, 0, 0, 1, 1, 0);
INSERT INTO TMatrix (Lsh, Lsh_Dom, GlobNum, LocalNum, MatrixName, UserName, UserPwd, DeviceIP, GateWay, Port,
                     Identifier, MatrixType, GuardState)
VALUES (1, 0, 0, 0, 'Wall matrix', 'admin', 'Wall-Demo-2024', '192.0.2.44', '', 8000, 'SIM300-MATRIX0001', 0, 0);
INSERT INTO TInfo_ScreenBackGround (LSH, BackgroundName, RowNum, ColumnNum) VALUES (1, 'Demo wall', 3, 3);
COMMIT;
