<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>매트릭스 대형 화면 설정</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>디코더 대형 화면 설정</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>화면 추가</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>별칭:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>행:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>열:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>입력 설정</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>디코더 추가</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>사설 도메인</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>별칭:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>포트 번호 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>장치 ID:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>장치 이름 / 일련번호</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>장치 일련번호:</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>읽는 중...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>쓰는 중...</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>디코더 매개변수</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>화면 설정</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>화면 관리</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>경고</translation>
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
        <translation>디코더 설정</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>예외</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>장치 유형:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>채널 수:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>알람 입력 수:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>알람 출력 수:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>장치 일련번호:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>버전 정보</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>디코딩 버전:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>패널 버전:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>하드웨어 버전:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>장치 이름:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>장치 번호</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC 유형:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>장치 IP 주소:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>자동 받기</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP 포트:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>기본 게이트웨이:</translation>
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
        <translation>설정</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>고급:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>알람 입력 설정</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>알람 입력:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>알람 이름:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>알람 상태:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>알람 연동 사용</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>경계 스케줄:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>알람 스케줄 설정, 하루 최대 8개 시간 구간</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>알람 연동</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>알람 트리거 모드, 녹화 트리거, PTZ 연동.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>알람 출력 설정</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>알람 출력:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>지연:</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>하루에 경계 시간 구간이 8개 있으며, 알람은 이 시간 구간에서만 유효합니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>예외 유형:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>알람 처리 방식</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>경고음</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>알람 출력 트리거</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>센터 업로드</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>알람 출력</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>조회 방식:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>주 유형:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>부 유형:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>종료 시간:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232 설정</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>보드레이트:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>데이터 비트:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>정지 비트:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>패리티:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>흐름 제어:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>작동 모드:</translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation>재시작 설정</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>일:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>시:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>분:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>원격 업그레이드</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>업그레이드 파일:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>진행률:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>장치 설정 가져오기</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>장치 설정 내보내기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>비디오 월 메인 화면</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>화면:</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>화면 제어 4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>매트릭스 화면 3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>장면:</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>기본 레이아웃</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>디코더 정보 가져오기</translation>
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
        <translation>양식</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>별칭:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>디코더 해상도:</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>장면 이름:</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>장면 이름:</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>별칭:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>비디오 방식:</translation>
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
        <translation>표시 형식:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>로고 업데이트</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>파일 경로:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>위치:</translation>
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
        <translation>깜박임</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>디코더에 이 창에 사용할 빈 디코딩 채널이 없습니다.</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>디코딩 채널 없음</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>디코딩 시작</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>디코딩 중지</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>순차 디코딩 시작</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>순차 디코딩 중지</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>디코더 상태</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>로고 업로드</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>로고 표시</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>로고 숨기기</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>영상 조정</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>창 맨 위로</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>화면 정보 수정</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>설정 지우기</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>디코딩 상태</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>디코더 이름:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>디코더 추가</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>디코더 수정</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>디코더 삭제</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>디코더 설정</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>화면 설정</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>화면 추가</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>화면 수정</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>화면 제거</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>로그를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>열</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>창을 이동하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>화면 정보</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>행 범위는 1~16입니다</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>열 범위는 1~16입니다</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>화면 정보 추가</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>화면 정보 수정</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>별칭을 입력하세요.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>별칭에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>이 별칭이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>행 번호 범위는 1~%1입니다.</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>열 번호 범위는 1~%1입니다.</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>화면 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>변경 없음</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>서버 주소:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>서버 포트:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>별칭을 입력하세요.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>별칭에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>이 별칭이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>주소를 입력하세요.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>주소에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP 주소에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>이 장치가 이미 있습니다.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>사용자 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>비밀번호에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>포트 번호 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>디코더 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>디코더 관리 권한이 없습니다.</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>장치 일련번호에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>추가하지 못했습니다(로그인 실패)!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>추가한 장치는 디코더 장치가 아닙니다!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>DNS 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>DNS 주소에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>이 디코더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>디코더 일련번호에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>수정하지 못했습니다(로그인 실패)!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>온라인 장치</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>디코더 상태</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>사용 안 됨</translation>
    </message>
    <message>
        <source>used</source>
        <translation>사용됨</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>전용 264</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>표준 H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>원본 스트림</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>알 수 없는 유형</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>전용 유형</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>패킷화 안 됨</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>General </source>
        <translation>일반 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>네트워크 </translation>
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
        <translation>알람 입력 </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>알람 출력 </translation>
    </message>
    <message>
        <source>User </source>
        <translation>사용자 </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>예외 </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>기타 </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>장치 번호 범위는 1~255입니다.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>장치 포트 범위는 2000~65535입니다.</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M 반이중</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M 전이중</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M 반이중</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M 전이중</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M 자동</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M 전이중</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 정의</translation>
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
        <translation>5초</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2분</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP 주소</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> 물리 주소</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>알람 출력</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>유형별</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>시간별</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>유형 및 시간별</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>작업 시간</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>주 유형</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>부 유형</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>원격 운영자</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>로컬 운영자</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>원격 호스트 주소</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>채널 이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>홀수</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>짝수</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>제어 패널</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>투명 채널</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>업그레이드 파일 열기</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>업그레이드 파일</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>장치 정보 표시, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>장치 유형, 채널 수 등을 포함합니다.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>장치의 일반 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(예: 장치 이름, 장치 번호 등).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>네트워크 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(예: IP 주소, 포트 등).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>알람 입력/출력 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(예: 알람 연동 동작, 알람 입력/출력 경계 스케줄 등).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>사용자를 추가, 수정, 삭제합니다.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>각 사용자에게 작업 권한을 부여합니다.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>예외 유형별로 장치 예외 연동 동작을 설정합니다.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>로그를 검색하고 봅니다.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>기타 매개변수를 설정합니다. </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>예외</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>네트워크 끊김</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP 주소 충돌</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>불법 접근</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>매개변수를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>저장 실패, 원인: 사용자 ID 오류.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>디코더를 저장하지 못했습니다. 원인: 권한 없음.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>저장했습니다. 매개변수는 장치를 재부팅한 후 적용됩니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>재부팅했습니다.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>재부팅하지 못했습니다!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>저장하지 못했습니다! 오류 항목:</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>장치를 업그레이드하는 중입니다. 잠시 기다리세요.</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>변경한 설정을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>일 템플릿</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>영업일</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>템플릿%1</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>하루에 시간 구간 8개만 유지됩니다.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>알람 입력 연동 설정</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>아날로그 알람 출력 </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP 알람 출력 </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>알람 입력</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>모션 감지 시작</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>모션 감지 종료</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>영상 가림 시작</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>영상 가림 종료</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>신호 손실</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD 가득 참</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD 고장</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD 손실</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>녹화 오류</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC 연결 끊김</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>비디오 입력 예외</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP 카메라 IP 주소 중복</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>비정상 종료</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>로컬 장치 재부팅</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>로컬 로그인</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>로컬 로그아웃</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>로컬 설정</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>로컬 파일별 재생</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>로컬 시간별 재생</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>로컬 녹화 시작</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>로컬 녹화 중지</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>로컬 PTZ 제어</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>로컬 미리보기</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>로컬 시간 설정</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>로컬 업그레이드</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>로컬 녹화 파일 내보내기</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>로컬 HDD 포맷</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>로컬 설정 파일 내보내기</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>로컬 설정 파일 가져오기</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>로컬 파일 백업</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>로컬 녹화 파일 잠금</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>로컬 녹화 파일 잠금 해제</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>로컬 수동 알람 해제 및 트리거</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>로컬 IPC 추가</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>로컬 IPC 삭제</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>로컬 IPC 설정</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>로컬 백업 시작</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>로컬 백업 중지</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>로컬 백업 시작 시간</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>로컬 백업 종료 시간</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>로컬 네트워크 디스크 추가</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>로컬 네트워크 디스크 삭제</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>로컬 네트워크 디스크 설정</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>원격 로그인</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>원격 로그아웃</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>원격 녹화 시작</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>원격 녹화 중지</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>투명 채널 연결</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>투명 채널 해제</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>원격 매개변수 가져오기</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>원격 매개변수 설정</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>원격 상태 가져오기</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>원격 소프트웨어 경계</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>원격 소프트웨어 경계 해제</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>원격 재부팅</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>음성 대화 시작</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>음성 대화 종료</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>원격 업그레이드</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>원격 파일별 재생</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>원격 시간별 재생</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>원격 PTZ 제어</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>원격 HDD 포맷</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>원격 종료</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>원격 파일 잠금</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>원격 파일 잠금 해제</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>원격 설정 파일 내보내기</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>원격 설정 파일 가져오기</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>원격 녹화 파일 내보내기</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>원격 수동 알람</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>원격 IPC 추가</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>원격 IPC 삭제</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>원격 IPC 설정</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>지능형 라이브러리 재시작</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>원격 네트워크 디스크 추가</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>원격 네트워크 디스크 삭제</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>원격 네트워크 디스크 설정</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD 정보</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART 정보</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>녹화 시간 초과</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>장치가 프런트엔드(IPC 등)에 연결됨</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>장치가 프런트엔드(IPC 등)와 연결 해제됨</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>네트워크 HDD 정보</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID 정보</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>시작 시간은 종료 시간보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>로그 조회 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>디코더를 업그레이드하지 못했습니다!</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>디코더 업그레이드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>업그레이드했습니다. 장치를 재부팅한 후 적용됩니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>업그레이드하지 못했습니다!</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>네트워크가 끊겨 상태를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>업그레이드 파일의 언어 버전이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>디코더 재부팅</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>디코더를 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>디코더 재부팅 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>디코더 초기화</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>공장 설정으로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>공장 설정 복원 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>공장 설정으로 복원하지 못했습니다!</translation>
    </message>
    <message>
        <source>Resume factory default successful.</source>
        <translation>공장 기본값으로 복원했습니다.</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>공장 설정으로 복원했습니다. 모든 변경 사항을 적용하려면 재부팅해야 합니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>디코더 재부팅 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>설정 파일</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>원격 설정 파일 내보내기</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>원격 설정 파일을 내보내지 못했습니다!</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>원격 설정 파일을 제거하지 못했습니다!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>원격 설정 파일을 내보냈습니다!</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>원격 설정 파일 가져오기</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>원격 설정 파일을 가져왔습니다! 장치를 재부팅하는 중입니다!</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>원격 설정 파일을 가져왔습니다! 재부팅 후 적용됩니다</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>장치 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>장치 번호 범위는 1-255입니다.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>장치 포트 범위는 2000-65535입니다.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>서브넷 마스크를 입력하세요.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>서브넷 마스크가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>기본 게이트웨이가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>알람 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP 설정</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS 설정</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>게스트</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>운영자</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>사용자 매개변수</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>사용자 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>관리자는 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>사용 중인 사용자는 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>이 사용자를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>디코더 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>디코더 관리 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>디코더 장치 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>온라인 장치</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>디코더 추가</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation>선택한 디코더를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>디코더의 원격 설정을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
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
        <translation>자동 스캔</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>와이퍼</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>프리셋 호출</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>프리셋 추가/수정</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>프리셋 제거</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>순찰 호출</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>순찰 중지</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>순찰</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>패턴 호출</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>패턴 중지</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>패턴 기록 시작</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>패턴 기록 중지</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>프리셋 </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>화면 정보</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>이 출력은 화면 병합에 사용 중입니다.</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>VGA0x와 HDMI0x는 하나만 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>디코더가 사용 중입니다.</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>BNC1의 디코딩 서브시스템이 대형 화면에 사용 중이므로 BNC2를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>KX7730은 동시에 하나의 출력만 지원합니다.</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>디코더 정보를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>디코더 출력 정보 수정</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>디코더 정보 수정</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>디코더 상태 가져오기</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>디코더 해상도 정보 수정</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>디코더 정보를 가져오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>화면 설정 프레임을 초기화하지 못했습니다</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>화면 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation>선택한 배경을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>삭제하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>별칭을 입력하세요.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>별칭에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>이 별칭이 이미 있습니다.</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>오류 없음</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>장면 복사 대상</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>장면을 저장했습니다!</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>장면을 저장하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>카메라(이름 없음)</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>카메라 %1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>로고 업로드</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>로고 파일 열기</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>이미지 파일 (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>위치를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>로고를 업데이트하지 못했습니다. 파일을 확인하세요!</translation>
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
        <translation>디코딩 시작</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>디코딩 중지</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>순차 시작</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>순차 일시 정지</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>미리보기 용도</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>알람 용도</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>화면 컨트롤러 초기화</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>데이터베이스 오류입니다.</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>카메라 %n대 순차 중</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>카메라 없음</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>디코딩 중</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1 채널 %2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>동적 디코딩 시작</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>동적 디코딩 중지</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>디코더가 이 창에서 순차를 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>순차 디코딩 시작</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>디코더가 이 창에서 순차를 일시 정지하지 않았습니다.</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>순차 디코딩 중지</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>디코딩 창 분할</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>디코더 정보를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>표시 제어에 실패했습니다!</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>디코딩 소리 켜기</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>디코딩 소리 끄기</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>이 그룹에는 순차할 카메라가 없습니다.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>제로 채널은 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>출력에 연결된 리소스가 없습니다. 리소스를 다시 할당하세요.</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>디코더에 로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>빈 디코더 레이어가 없습니다.</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>로밍 창을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>동적 디코딩을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>알람 동적 디코딩 시작</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>모든 하위 화면은 일반 화면이어야 합니다!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>모든 하위 화면에 출력 정보가 있어야 합니다!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>모든 하위 화면은 1분할이어야 합니다!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>BNC1 외의 BNC는 화면 병합에 참여할 수 없습니다!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>모든 하위 화면은 매트릭스 디코더여야 합니다!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>모든 하위 화면은 같은 매트릭스여야 합니다!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2가 사용 중이므로 BNC1의 디코딩 서브시스템을 대형 화면으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>모든 하위 화면은 같은 디코더여야 합니다!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>지원하지 않는 모드입니다!(모드: 2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1은(는) 화면을 병합할 수 없습니다: 병합 시리즈 디코더만 출력을 대형 화면으로 병합합니다.</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>이 디코더는 화면을 병합할 수 없습니다: 병합 시리즈 디코더만 출력을 대형 화면으로 병합합니다.</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>화면 병합</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>화면을 병합하시겠습니까?</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>대형 화면을 병합하지 못했습니다</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>출력에 채널 디코딩이 할당되어 있습니다. 출력을 다시 설정하세요</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>대형 화면 모니터 수가 부족합니다.</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>디코더 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>화면 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>화면 수정</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>화면 정보를 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>장면을 전환하지 못했습니다!</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>장면 복사 대상</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>장면 초기화</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>장면을 초기화하지 못했습니다!</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>장면을 초기화했습니다!</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>장면 이름 수정</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>장면 이름을 수정하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>채널 번호</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>디코딩 상태</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>디코딩 유형</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>패킷 유형</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>디코딩 FPS</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>표시 FPS</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 부하</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>이 장치가 이미 있습니다.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>이 장치들이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>이 장치를 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>이 장치들을 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>매트릭스 대형 화면 삭제</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>매트릭스 로밍 창 삭제</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>디코더 대형 화면 삭제</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>영상 조정</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>현재 위치:</translation>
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
        <translation>장치 관리</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>원격 설정</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>온라인 장치 표시</translation>
    </message>
</context>
</TS>
