<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation>클립을 선택하세요.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>녹화 파일 백업 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>사설 도메인</translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation>타사 IP 카메라 추가</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>별칭:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>프로토콜 유형:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP 서버</translation>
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
        <translation>포트:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>포트 번호 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>장치 이름:</translation>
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
        <source>Factory Type:</source>
        <translation>제조사 유형:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>채널 수:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>채널 번호 범위는 1~64입니다.</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>장치 일련번호:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>그룹으로 가져오기</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Nick Name:</source>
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
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>사전 녹화 없음</translation>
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
        <source>15s</source>
        <translation>15초</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20초</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25초</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>제한 없음</translation>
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
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>지속 시간 범위는 0~60입니다.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>고급 녹화 설정</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>사전 녹화:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>사후 녹화:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>지속 시간:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>중복 녹화:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>오디오 녹음:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>CABAC 사용:</translation>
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
        <translation>낮음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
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
        <translation>비디오</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>비디오 및 오디오</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>가변</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>I 프레임 간격 범위는 1~400입니다.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>최대 비트레이트 범위는 32~16384입니다.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>최대 비트레이트 범위는 %1~%2입니다.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>비트레이트:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>최대 비트레이트:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>I 프레임 간격을 입력하세요.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>최대 비트레이트를 입력하세요.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>최대 비트레이트 범위는 32~16384입니다.</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>전체 프레임</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>사용자 정의</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>고급 인코딩 설정</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>스트림 유형:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>비트레이트 유형:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>최대 비트레이트:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>프레임 레이트:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>프레임 유형:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I 프레임 간격:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>비디오 인코딩 유형:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>비디오 인코딩 복잡도:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>프레임 드롭 사용</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1초</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2초</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3초</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4초</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5초</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>간격 범위는 %1~%2입니다.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>매수 범위는 %1~%2입니다.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>고급 스냅샷 설정</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>연속:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>화질:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>이벤트:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>매수:</translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation>비디오 월 모듈이 설치되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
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
        <source>Add succeed!</source>
        <translation>추가했습니다!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>추가하지 못했습니다!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>장치 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>실패한 장치:</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR 추가</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>장치에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>그룹 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>그룹을 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>이 그룹의 카메라 수가 최대입니다.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>카메라 수가 이미 최대입니다.</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>포트 번호 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>채널 번호 범위는 1~64입니다.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>서버 주소:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>서버 포트:</translation>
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
        <source>Device Domain Name:</source>
        <translation>장치 도메인 이름:</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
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
        <source>This nick name already exist.</source>
        <translation>이 별칭이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>주소에 기호(&apos;)를 사용할 수 없습니다.</translation>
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
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>비밀번호에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>이 장치에서 미리보기 또는 녹화 중인 채널이 있습니다. 먼저 중지하세요!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>이 장치에서 음성 방송 중입니다. 먼저 중지하세요.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>추가 중...</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>가져왔습니다!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>가져오지 못한 장치:</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation>장치 ID:</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>변경 없음</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS 주소:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>별칭을 입력하세요.</translation>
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
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>주소에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>이 NVR이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>장치 식별자를 입력하세요.</translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
        <translation>장치 식별자에 기호(&apos;)를 사용할 수 없습니다.</translation>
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
        <source>Logging in...</source>
        <translation>로그인 중...</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>추가 중...</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>포트 번호 범위는 554~65535입니다.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>별칭을 입력하세요.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>이 별칭이 이미 있습니다.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP를 입력하세요.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>이 IP가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation>스트리밍 서버를 추가하지 못했습니다!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>이 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>스트리밍 서버를 수정하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>아날로그 알람 출력 </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP 알람 출력 </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>카메라 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP 카메라 </translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>이메일을 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>자동 미리보기 켜기</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>정보 지우기</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>자동 숨기기</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>자동 미리보기 끄기</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 이(가) 없습니다.</translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation>비디오 월 조작 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>알람 정보를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>이벤트 정보를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation>경계 설정된 장치가 없어 알람을 받을 수 없습니다. 도구 &gt; 장치 경계에서 장치를 경계 설정하세요.</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>정보 지우기</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>자동 미리보기 켜기</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>자동 숨기기</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>영상 이상</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>알람 입력</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>장치 이상</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>기타 알람</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>알람 시간</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>알람 소스</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>알람 상세</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>알람 내용</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>비디오 월에 표시</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>알람 메모</translation>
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
        <translation>디코더</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation>알람 미리보기</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>알람 주소:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>알람 유형:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>어레이 빠른 생성에 실패했습니다.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>장치에서 어레이를 빠르게 생성하는 중...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>어레이를 빠르게 생성했습니다.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>어레이 빠른 생성 중 이상이 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation>어레이 빠른 생성</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>어레이 이름:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>진행률:</translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>알람 연동</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>연동 양식</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>연동 동작</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>경고음</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>이메일 연동</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>센터 업로드</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>모니터 경고</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>FTP에 이미지 업로드</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>무선 경광 경보</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>알람 출력 트리거</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>녹화 트리거</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>연동 목록</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>카메라 </translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>아날로그 알람 출력 </translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation>여유 공간(MB):</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>온라인 장치</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation>이 페이지의 도구는 이 버전에 포함되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Cannot play %1.</source>
        <translation>%1을(를) 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>재생을 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>스냅샷에 실패했습니다!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>비디오 파일 선택</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>비디오 파일</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>이 비디오 파일은 오디오를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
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
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>재생 창</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>시간/시간</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour 설정</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>Bonjour 사용</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>표시 이름:</translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation>표시 이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>방송 중지</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>방송 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>방송을 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>방송 시작</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>방송을 시작했습니다.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>방송을 중지했습니다.</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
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
        <translation>자동 제어</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>자동 추적</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>원푸시</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>실내</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>실외</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>실외 자동</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>나트륨등 자동</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>자동 추적</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>자동 조리개</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>수동 조리개</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>야간</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2초</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3초</translation>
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
        <source>15s</source>
        <translation>15초</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45초</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60초</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>일반 모드</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>전문가 모드</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>좌우</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>상하</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중앙</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>BNC 출력</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>자동 * 8(320000us)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>자동 * 5(200000us)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>자동 * 4(160000us)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>자동 * 2(80000us)</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>입력한 노출 시간이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>저장했습니다!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>저장하지 못했습니다!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> 네트워크 이상으로 %1에서 기능 세트를 가져오지 못했습니다. 오류 코드: %2.</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>기본값.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>설정이 변경되었습니다. 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>영상 매개변수</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>비디오 매개변수</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>주야간 필터</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>감마 보정</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>디지털 노이즈 감소</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>채도:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>색조:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>선명도:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>게인:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>화이트 밸런스 모드:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>화이트 밸런스 R 게인:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>화이트 밸런스 B 게인:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>노출 모드:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>노출 시간:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>μs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>조리개 모드:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>자동 조리개 레벨:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>WDR 모드:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>WDR 레벨 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>WDR 레벨 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>WDR 대비:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>필터 모드:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>주간 -&gt; 야간:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>야간 -&gt; 주간:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>필터 전환 시간:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>감마 보정:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>보정 레벨:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>디지털 노이즈 감소:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>DNR 레벨:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>DNR 공간 레벨:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>DNR 시간 레벨:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>역광 보정 모드:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>역광 보정 레벨:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>전원 주파수:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>미러:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>디지털 줌:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>불량 화소 감지:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>로컬 출력:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>라인 인코딩:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>모드 전환:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>장면 모드:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>가져왔습니다!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>카메라 수가 이미 최대입니다.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>이 그룹의 카메라 수가 최대입니다.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>실패한 채널:</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>카메라01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>알람 기록 보기</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>알람 지우기</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation>줌 아웃</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>줌 인</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>달력 시간 선택</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>빠른 선택</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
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
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>이 작업은 모든 순차 미리보기를 중지합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>메인 뷰: 라이브 뷰와 재생, 비디오 작업 수행 </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(예: 이미지 캡처, 녹화, PTZ 제어 등).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>전자 지도 뷰: 전자 지도와 핫스팟 관리 및 표시, 전자 지도 작업 수행 </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(예: 지도 확대/축소, 핫스팟 보기, 알람 표시 등).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>이벤트 검색: 이벤트 녹화 파일 검색 및 재생, 재생 작업 수행.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>재생: 원격 녹화 파일 검색 및 재생, 재생 작업 수행.</translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation>비디오 월 뷰: 비디오 월 설정 및 조작.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>카메라 가져오기: 그룹 추가, 수정, 삭제, 카메라 가져오기/내보내기.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>로컬 로그 검색: 로컬 로그(알람, 작업, 시스템 로그) 검색, 보기 및 백업.</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>사용자 관리: 사용자 추가, 수정, 삭제.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>각 사용자에게 작업 권한을 부여합니다.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR 관리: 인코딩 장치 추가, 수정, 삭제, 추가된 장치의 </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>매개변수 설정(예: 네트워크, 알람 입력/출력, HDD 등).</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>NVR 관리: 스토리지 서버 추가, 수정, 삭제, 추가된 스토리지 서버의 </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>매개변수 설정(예: 녹화 스케줄, 네트워크, HDD 등).</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>스트리밍 서버: 스트리밍 서버 추가, 수정, 삭제, 추가된 스트리밍 서버의 </translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>매개변수 설정(예: RTSP 포트, 포트 상한/하한 등).</translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation>하드웨어 디코더: 디코더 추가, 수정, 삭제, 추가된 디코더의 </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation>매개변수 설정(예: 네트워크, 알람 입력/출력, 예외 등).</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>카메라 설정: 카메라 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(예: 화질, 녹화 스케줄, 모션 감지 등).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>일반 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(예: 파일 저장 경로, 알람 소리, 이메일 등).</translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation>화면 관리: 화면 추가, 수정, 삭제, 매개변수 설정</translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation>(예: 화면의 행 또는 열 수 등).</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>빠른 초기화</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>포그라운드 초기화</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>백그라운드 초기화</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>초기화 안 됨</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>어레이를 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>어레이를 만들었습니다.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>어레이 만들기</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation>어레이 만들기</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>어레이 이름:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>어레이 유형:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>초기화 유형:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>물리 디스크:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>어레이 용량(GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>빠른 초기화</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>포그라운드 초기화</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>백그라운드 초기화</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>용량(GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>할당됨</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>할당 안 됨</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>용량을 입력하세요.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>가상 디스크를 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>가상 디스크를 만들었습니다.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>가상 디스크 삭제</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>가상 디스크를 삭제하면 가상 디스크의 모든 데이터가 손실됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>가상 디스크를 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>가상 디스크를 삭제했습니다.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>어레이 용량 할당 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>가상 디스크 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>가상 디스크 만들기</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>가상 디스크</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>가상 디스크 만들기</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>어레이 이름:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>가상 디스크 이름:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>용량(GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>초기화 유형:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>데이터베이스를 내보내지 못했습니다. 파일을 조작할 수 없습니다. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>데이터베이스를 내보내지 못했습니다. 디렉터리를 조작할 수 없습니다. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>데이터베이스를 내보내지 못했습니다. 데이터베이스 파일이 없습니다. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>데이터베이스를 내보내지 못했습니다. 데이터베이스 파일을 조작하지 못했습니다. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>데이터베이스를 내보내지 못했습니다. 데이터베이스 파일을 압축하지 못했습니다. 오류 코드: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation>가져온 데이터베이스가 없습니다. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>잘못된 매개변수: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>데이터베이스를 가져오지 못했습니다. 데이터베이스 파일을 압축하지 못했습니다. 오류 코드: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>인식할 수 없는 데이터베이스: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>가져올 수 있는 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>IP 서버</translation>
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
        <translation>비밀번호 확인:</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>서버 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>서버 주소에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>서버 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>서버 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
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
        <source>The password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>도메인 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>도메인 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>장치 포트 범위는 0~65535입니다.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>ATM 매개변수를 설정합니다.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>패킷 분석</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>거래 정보 분석</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>트리거 채널</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP 카메라 </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>장치의 채널 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(예: 아날로그 카메라 사용/사용 안 함, IP 카메라 추가/수정/삭제 등).</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>카메라 </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>채널 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>IPC 매개변수</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>채널 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>채널을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>채널이 오프라인입니다.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>IPC 네트워크 매개변수 설정</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>IPC 비밀번호 설정</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>사용자 프로토콜 관리</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>저장하지 못했습니다! 오류 항목:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>IPC 비밀번호 </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>IPC 네트워크 설정 </translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>파일 조회 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>장치 정보 표시, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>장치의 일반 매개변수 설정 </translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>PTZ 모드</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>알람 박스 모드</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD 고장</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>네트워크 끊김</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>불법 접근</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>PIR 알람</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>무선 알람</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>비상 알람</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>매개변수를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>설정을 저장했습니다. 장치를 재부팅하는 중...</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>송신: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>수신: %1 kbps</translation>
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
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>오프라인</translation>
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
        <source>Configure alarm input/output parameters </source>
        <translation>알람 입력/출력 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(예: 알람 연동 동작, 알람 입력/출력 경계 스케줄 등).</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>알람 입력 연동 설정</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>하루에 시간 구간 8개만 유지됩니다.</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>무선 알람 %1</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>PIR 알람 연동 설정</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>무선 알람 연동 설정</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>비상 알람 연동 설정</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>알람 | 모션</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>알람 &amp; 모션</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>연속 캡처</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>PIR 알람</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>장치의 녹화 파일을 검색하고 봅니다.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>최대 20개 파일만 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>파일을 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>최대 50개 파일만 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>백업할 로그 파일이 없습니다.</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>원격 스냅샷 파일을 조회하지 못했습니다!</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>초기화 안 됨</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART 상태</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>불일치</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>절전</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>정상(확장 가능)</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>HDD 없음 </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>절전</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>절전 오류</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>HDD 포맷 중 </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>읽기-쓰기</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>중복 디스크</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>읽기 전용 디스크</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>eSATA</translation>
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
        <translation>가상 디스크</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD 번호</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>용량(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>여유 공간(MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>HDD 어레이 번호</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>HDD 매개변수를 설정합니다.</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>네트워크 디스크 설정</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>HDD 그룹 설정</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>프레임 드롭 설정</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>RAID 어댑터 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>어레이 설정</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>어레이 설정으로 들어가면 HDD 매개변수가 초기화됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>할당량 설정</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>eSATA 및 miniSAS 용도</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>HDD 속성 설정</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>HDD 그룹 속성</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>할당량</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>프레임 드롭</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>RAID 전환</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>RAID 전환은 장치를 재부팅한 후 적용되며 설정 창이 닫힙니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>RAID 정보를 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>잘못된 디스크를 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>잘못된 디스크를 삭제했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>선택한 HDD를 포맷하시겠습니까?</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD를 포맷했습니다. 장치를 재부팅한 후 적용됩니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>로그를 검색하고 봅니다.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>쓰는 중...</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>파일을 열지 못했습니다!</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>백업했습니다.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>알 수 없는 오류입니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>디스크를 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>로그 백업</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>설정 파일</translation>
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
        <source>Update file path cannot be empty.</source>
        <translation>업그레이드 파일 경로를 입력하세요.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>파일 경로가 너무 깁니다.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>업그레이드하지 못했습니다!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>업그레이드했습니다. 장치를 재부팅한 후 적용됩니다. 지금 재부팅하시겠습니까?</translation>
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
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation>이 파일은 이 장치의 펌웨어가 아닙니다. 장치는 현재 펌웨어를 유지합니다.</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>장치에서 데이터를 받지 못했거나 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>업그레이드 파일의 언어 버전이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>로그인 중...</translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
        <translation>장치를 다시 시작하는 중입니다. 장치가 복구되면 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>원격 제어 설정</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>장치를 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>장치 재부팅 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>재부팅하지 못했습니다.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>장치 초기화</translation>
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
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>공장 설정으로 복원했습니다. 모든 변경 사항을 적용하려면 재부팅해야 합니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>원격 설정 파일 가져오기</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>원격 설정 파일을 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>가져오는 중...</translation>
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
        <source>Export Remote Config File</source>
        <translation>원격 설정 파일 내보내기</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>원격 설정 파일을 내보내지 못했습니다!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>장치 포트 범위는 2000~65535입니다.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU 범위는 500~9676입니다.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>RTSP 포트 범위는 1024~65535 또는 554입니다.</translation>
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
        <source>NTP Settings</source>
        <translation>NTP 설정</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>이메일 설정</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>FTP 설정</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>SNMP 설정</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>UPnP 설정</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>PPPoE 설정</translation>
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
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour 설정</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>QoS 설정</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>SOCKS 설정</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS 설정</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>저장 실패, 원인: 사용자 ID 오류.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>저장 실패, 원인: 권한 없음.</translation>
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
        <source>Default gateway cannot be empty.</source>
        <translation>기본 게이트웨이를 입력하세요.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>기본 게이트웨이가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>장치 번호 범위는 1-255입니다.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>장치 포트 범위는 2000-65535입니다.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>멀티캐스트 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>HTTP 포트 범위는 1-65535입니다.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>RTSP 포트는 554 또는 1024-65535여야 합니다.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>서머타임 시작 시간과 종료 시간의 월이 같습니다. 작업에 실패했습니다.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>일반 </translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>스케일링 매개변수</translation>
    </message>
    <message>
        <source>Synchronous </source>
        <translation>동기화 </translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation>메뉴 출력 모드 </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>채널 </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>사용자 프로토콜 관리</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>PoE IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>네트워크 </translation>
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
        <translation>서머타임 </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>이메일 </translation>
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
        <translation>HDD 프레임 드롭</translation>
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
        <translation>알람 입력 </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>알람 출력 </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>기타 알람</translation>
    </message>
    <message>
        <source>User </source>
        <translation>사용자 </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>eSATA/miniSAS 설정 </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>저장 모드 </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>HDD 그룹 </translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>할당량 </translation>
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
        <source>Holiday </source>
        <translation>휴일 </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>제로 채널</translation>
    </message>
    <message>
        <source>ATM </source>
        <translation>ATM </translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
        <translation>스케일링 매개변수, 장치에서 지원하지 않음</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>저장했습니다. 매개변수는 장치를 재부팅한 후 적용됩니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>매개변수는 장치를 재부팅한 후 적용됩니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>장치를 업그레이드하는 중입니다. 잠시 기다리세요.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>변경한 설정을 버리고 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>변경한 설정을 저장하시겠습니까?</translation>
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
        <source>User Privilege</source>
        <translation>사용자 권한</translation>
    </message>
    <message>
        <source>User Name</source>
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
        <source>Add, modify and delete the user.</source>
        <translation>사용자를 추가, 수정, 삭제합니다.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>각 사용자에게 작업 권한을 부여합니다.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>이 사용자를 삭제하시겠습니까?</translation>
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
        <source>Alarm Input</source>
        <translation>알람 입력</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>알람 출력</translation>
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
        <source>Wireless Alarm Starts</source>
        <translation>무선 알람 시작</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>무선 알람 종료</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR 알람 시작</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR 알람 종료</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>비상 알람 시작</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>비상 알람 종료</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>지능형 알람 시작</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>지능형 알람 종료</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP 채널 알람 시작</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP 채널 알람 종료</translation>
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
        <source>DCD Lost</source>
        <translation>DCD 손실</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP 주소 충돌</translation>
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
        <source>Input/recording resolution mismatch</source>
        <translation>입력/녹화 해상도 불일치</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>캡처 오류</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>비디오 출력 방식 불일치</translation>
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
        <source>Local Set Auto-Rebuild</source>
        <translation>로컬 자동 재구축 설정</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>로컬 핫 스페어 디스크 설정</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>로컬 어레이 만들기</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>로컬 어레이 삭제</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>로컬 어레이 마이그레이션</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>로컬 어레이 재구축</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>로컬 빠른 설정</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>로컬 가상 디스크 만들기</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>로컬 가상 디스크 삭제</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>로컬 가상 디스크 복구</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>로컬 가상 디스크 확장</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>로컬 RAID 어댑터 업그레이드</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>로컬 작업: 비밀번호 복원</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>로컬 작업: 이미지 파일 내보내기</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>로컬 작업: 캡처 시작</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>로컬 작업: 캡처 중지</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>로컬 작업: 태그 조작</translation>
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
        <source>Remote Set Auto-Rebuild</source>
        <translation>원격 자동 재구축 설정</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>원격 핫 스페어 디스크 설정</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>원격 어레이 만들기</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>원격 어레이 삭제</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>원격 어레이 마이그레이션</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>원격 어레이 재구축</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>원격 빠른 설정</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>원격 가상 디스크 만들기</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>원격 가상 디스크 삭제</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>원격 가상 디스크 복구</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>원격 가상 디스크 확장</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>원격 RAID 어댑터 업그레이드</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>원격 작업: 이미지 파일 내보내기</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>원격 작업: 캡처 시작</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>원격 작업: 캡처 중지</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>원격 작업: 태그 조작</translation>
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
        <source>Start Capture</source>
        <translation>캡처 시작</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>캡처 중지</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>만료된 이미지 파일 삭제</translation>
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
        <source>Video Signal Exception</source>
        <translation>비디오 신호 예외</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>녹화 | 캡처 예외</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>어레이 예외</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>예외 유형별로 장치 예외 연동 동작을 설정합니다.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>메인 CVBS</translation>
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
        <translation>장치 번호 범위는 1~255입니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(예: 장치 이름, 장치 번호 등).</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>HDD 포맷</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> HDD를 포맷하지 못했습니다!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>포맷 완료</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD를 포맷했습니다.</translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation>HDD를 포맷하지 못했습니다!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>HDD 포맷 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>하드디스크 </translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>휴일 설정.</translation>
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
        <source>30m</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60분</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90분</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120분</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>기타 매개변수를 설정합니다. </translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>잠금 해제됨</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>원격 파일을 조회하지 못했습니다!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>파일을 찾을 수 없습니다!</translation>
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
        <source>No query log privilege.</source>
        <translation>로그 조회 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>로그를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>네트워크 리소스 사용량.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>장치 유형, 채널 수, HDD 수 등을 포함합니다.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>본딩:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>전체 프레임</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>전환 안 함</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20초</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60초</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120초</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300초</translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>제로 채널 설정.</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>채널 순차 설정</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>원격 설정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation>업그레이드를 취소하시겠습니까? 장치는 현재 펌웨어를 유지합니다.</translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation>업그레이드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>CDeviceLogBackup</source>
        <translation>장치 로그 백업</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>디스크 목록:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>여유 공간:1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>진행률:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>사용 가능한 백업 디스크 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>파일 백업 이상!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>공간이 부족하여 작업을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>백업 장치가 없습니다</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>장치에 로그가 없습니다</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>파일을 백업하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>로그인 중...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>추가하지 못했습니다!</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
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
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>이 장치에서 미리보기 또는 재생 중인 채널이 있습니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>선택한 장치를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>장치에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>그룹 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>그룹을 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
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
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>온라인 장치 표시</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>경계 상태</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>장치 경계</translation>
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
        <translation>디코더</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>경계</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>경계 해제</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>장치 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>전체 디스크 용량(GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>전체 여유 공간(GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>디스크 용량 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>본딩:</translation>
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
        <translation>송신: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>수신: %1 kbps</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>IP Camera </source>
        <translation>IP 카메라 </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>카메라 </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>전체 채널의 최대 녹화 및 이미지 용량이 HDD 전체 용량을 초과합니다.</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation>디스크 할당량 설정</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>전체 공간:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>녹화 할당량:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>이미지 할당량:</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>로컬 스냅샷</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>이미지를 선택하세요.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>파일 크기는 5M 미만이어야 합니다.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>선택한 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>파일을 제거하지 못했습니다!</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>크기(KB):</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>생성 시간:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>일부 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>쓰는 중...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>비디오 파일</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation>다른 이름으로 저장했습니다.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>다른 이름으로 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>파일 삭제</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>로컬 클립</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>파일 크기는 5M 미만이어야 합니다.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>클립</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>선택한 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>파일을 제거하지 못했습니다!</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>크기(MB):</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>연결된 카메라</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>핫스팟 이름</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>핫스팟 색상</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>핫스팟 이름:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>연결된 카메라:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>핫스팟 색상:</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>지도 정보</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>이미지 파일 열기</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>파일 경로를 입력하세요.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>파일 경로가 너무 깁니다.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>이 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>지도 파일을 불러오지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>연결된 지도</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>핫 영역 이름</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>핫 영역 색상</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>핫 영역 이름:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>연결된 지도:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>핫 영역 색상:</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>지도 이름:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>지도 경로:</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>음성 대화</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>다시 연결했습니다.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>스트림을 가져오지 못했습니다. 다시 연결합니다.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>음성 대화 예외.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>키워드 여러 개는 공백으로 구분하세요.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>핫스팟 검색...</translation>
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
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation>이 지도의 핫스팟과 핫 영역이 삭제됩니다. 이 지도를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>카메라가 없습니다.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>핫스팟 추가</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>카메라가 없거나 모든 카메라가 핫스팟에 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>핫스팟 수정</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>이 핫스팟을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>지도가 없습니다.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>핫 영역 추가</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>지도가 없거나 모든 지도가 핫 영역에 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>핫 영역 수정</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>핫 영역을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>전자 지도</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>최적 크기</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>지도 추가</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>지도 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>지도 보기</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>지도 편집</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>전자 지도 수정</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>전자 지도 제거</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>카메라 수정</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>카메라 제거</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>핫 영역 추가</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>핫 영역 수정</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>핫 영역 제거</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>상위 지도로 돌아가기</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>알람 지우기</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>이메일 테스트에 실패했습니다! 설정과 네트워크 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>사용자 유형</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>SMTP 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>보낸 사람</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>받는 사람01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>받는 사람02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>받는 사람03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>이메일 설정</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>사용자 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>비밀번호에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>범위를 입력하세요.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>포트 범위는 1-65535입니다.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>네트워크 예외.</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>사용자 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>주소에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>주소가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>장치 </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> 시간 동기화에 성공했습니다.</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> 시간 동기화에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation>사용 가능한 채널이 없습니다.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>모든 채널에 원격 재생 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>원격 재생 시작</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>원격 재생을 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>원격 재생 중지</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>채널 전환</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>채널 선택</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>원격 스냅샷 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>원격 캡처</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>스냅샷에 실패했습니다.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>원격 녹화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>녹화를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>소리를 켜지 못했습니다.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>채널_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>재생이 끝났습니다.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>VOD 중 네트워크 예외가 발생하여 VOD가 종료되었습니다.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>동기화 중</translation>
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
        <source>get stream timeout.</source>
        <translation>스트림 가져오기 시간 초과.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>재생을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>제로 채널은 이 기능을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>재생을 중지하고 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>원격 녹화 파일 조회</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>찾은 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation>모션 감지</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>알람 입력</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>종료:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation>한 프레임 앞으로</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>다운로드할 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>원격 다운로드를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>원격 파일 다운로드 시작</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>원격 파일 다운로드 중지</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>수동 중지</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>다운로드 완료.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>다운로드 예외</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>다운로드 완료</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>모션 감지</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>알람 입력</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation>이미지 내보내기</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>파일 경로:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>선택한 파일 전체 크기:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>진행률:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>내보낼 파일:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>파일 경로를 입력하세요.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>진행률(%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>이미지 내보내기 성공:(%1), 실패:(%2)</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>FTP 포트 범위는 0~65535입니다.</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>FTP 서버를 입력하세요.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>사용자 이름에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>비밀번호에 기호(&apos;)가 있습니다.</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>FTP 포트 범위는 0~65535입니다.</translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation>변경 없음</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>텍스트 지우기</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>이 그룹 이름이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>마법사</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>마법사 시작</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation>마법사</translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation>Vexmira 카메라 추가 마법사에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation>이 마법사는 Vexmira 운영에 필요한 카메라 추가 설정을 도와 시스템이 정상적으로 동작하도록 합니다.</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>카메라를 추가했습니다!</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation>HDD 프레임 드롭</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>일반 녹화:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>프레임 드롭 녹화:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>이미지:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>HDD 그룹 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP 카메라 </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>카메라 </translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS 설정</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>HTTPS 사용</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS 포트:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>자체 서명 인증서</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>자체 서명 인증서:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>주체 이름:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>인증서 요청</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>인증서 요청:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>서명된 인증서 설치:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>포트 범위는 0~65535입니다.</translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation>서명된 인증서</translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation>인증서 (*.pem *.crt *.cer *.der)</translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation>설치된 서명 인증서가 없습니다.</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation>설치됨: %1</translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation>먼저 서명된 인증서 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation>인증서 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation>이 파일은 인증서가 아닙니다.</translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation>인증서를 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation>인증서를 설치했습니다.</translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation>인증서를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation>인증서 (*.pem)</translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation>인증서를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation>인증서를 저장했습니다.</translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation>주체 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation>주체 이름이 너무 깁니다.</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>휴일 편집</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>휴일 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>휴일 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>휴일 이름이 너무 깁니다.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation> 첫째 주 </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 둘째 주 </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 셋째 주 </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 넷째 주 </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> 마지막 주 </translation>
    </message>
    <message>
        <source>month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>휴일 이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>시작 날짜</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>종료 날짜</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>핫 영역</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>지도로 이동</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>알람 지우기</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP를 입력하세요.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>포트를 입력하세요.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>포트 번호 범위는 2000~65535입니다.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>사용자 프로토콜</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>대화 상자 양식</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>사용자 프로토콜:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>프로토콜 이름:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>메인 스트림 매개변수:</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>프로토콜 유형:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>전송 유형:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>리소스 경로:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>서브 스트림 매개변수:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>서브 스트림 사용</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>사용자 정의 </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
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
        <translation>경고</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>사용자 프로토콜 </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>프로토콜 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>메인 스트림 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>서브 스트림 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>프로토콜 이름이 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>IP 카메라 </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>도메인 이름</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP 서버</translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation>ZANDDNS</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>변경 없음</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>플러그 앤 플레이</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation>비어 있는 IP 채널이 없습니다.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>도메인 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>포트를 입력하세요.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>포트 범위는 1~65535입니다.</translation>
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
        <source>Channel No. cannot be empty.</source>
        <translation>채널 번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>채널 번호 범위는 1~64입니다.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>장치 이름과 일련번호를 모두 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>장치 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation>비어 있는 IP 장치 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>비밀번호에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>입력한 이전 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation>비밀번호는 16바이트를 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>IPC 설정</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>대화 상자 양식</translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation>네트워크 매개변수</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP 채널 이름:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation>IPC 비밀번호</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>대화 상자 양식</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>사용자 비밀번호</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP 채널 이름:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>이전 비밀번호:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>새 비밀번호:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>비밀번호 확인:</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>그룹 추가 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>그룹 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>그룹을 만들지 못했습니다!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>그룹 수정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>그룹 수정</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>카메라 수정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>카메라 수정</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>카메라 제거 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>이 카메라는 미리보기 또는 재생 중입니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>그룹 제거 권한이 없습니다.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>이 그룹에 미리보기 또는 재생 중인 카메라가 있습니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>카메라 조작 권한이 없습니다.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>이 그룹에 미리보기 또는 재생 중인 카메라가 있습니다.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>카메라를 이동하지 못했습니다!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>이 그룹의 카메라 수가 최대입니다.</translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
        <translation>실패한 카메라:</translation>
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
        <source>Update Camera Name</source>
        <translation>카메라 이름 업데이트</translation>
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
        <source>Update camera name failed!</source>
        <translation>카메라 이름을 업데이트하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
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
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>장치 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>그룹을 선택하세요.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>그룹을 하나만 선택하세요.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>그룹 추가 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>카메라를 선택하세요.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>이 그룹에서 미리보기 중인 카메라가 있습니다. 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>선택한 채널이 이미 그룹에 있습니다.</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>이 그룹은 순차 미리보기 중입니다. 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>장치에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>이 장치의 모든 채널이 이미 그룹에 있습니다.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>장치 수정 권한이 없습니다.</translation>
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
        <source>No remove device privilege.</source>
        <translation>장치 제거 권한이 없습니다.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>이 장치에서 미리보기 또는 재생 중인 채널이 있습니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>선택한 장치를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>선택 항목 가져오기</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>모두 가져오기</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>키보드가 현재 창 전환 모드입니다.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>키보드가 현재 PTZ 제어 모드입니다.</translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>조이스틱이 현재 창 전환 모드입니다.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>조이스틱이 현재 PTZ 제어 모드입니다.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>태그 편집</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>태그 시간:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>태그 이름:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>태그 이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>로그 유형:</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>작업 시간</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>서버 이름</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>채널 이름</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>알람 메모</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>시작 시간은 종료 시간보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>한 달 이내의 로그만 조회할 수 있습니다.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>로컬 로그 검색</translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation>처음 100000개 항목만 표시됩니다. 검색 범위를 좁히세요.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>백업할 로그가 없습니다.</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>로컬 로그 백업</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>쓰는 중...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>백업했습니다.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>파일을 열지 못했습니다!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>알 수 없는 오류입니다.</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>로컬 로그</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>로그 유형:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>사용자:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>부 유형:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>종료 시간:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>키워드는 공백으로 구분하세요.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>로그 백업</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>로그 백업 파일 선택</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>파일 경로를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>센서 알람</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>HDD 가득 참 알람</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>비디오 손실 알람</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>모션 감지 알람</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>HDD 미포맷 알람</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>HDD 읽기/쓰기 오류 알람</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>영상 가림 알람</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>비디오 방식 불일치 알람</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>불법 접근 알람</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>비디오 신호 오류 알람</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>녹화 오류 알람</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>입력/녹화 해상도 불일치 알람</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>경계면 침범 알람</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>영역 진입 알람</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>영역 이탈 알람</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>침입 알람</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>배회 알람</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>물체 방치 알람</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>주차 알람</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>빠른 움직임 알람</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>인원 밀집 알람</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>장치 관리</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>그룹 관리</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>네트워크 미리보기</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>음성 대화</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>채널 매개변수 설정</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>스냅샷 파일 미리보기</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>로컬 재생</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>로컬 파일 백업</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>장치 매개변수 설정</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>로그 검색</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>로그 백업</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>전자 지도 관리</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>로컬 매개변수 설정</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>장치 경계</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>사용자 로그아웃</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>잠금 해제</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>알람 로그</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>작업 로그</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>시스템 로그</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Stopping...</source>
        <translation>중지하는 중...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>이 작업은 미리보기를 중지합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>순차 중지</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>순차 시작</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>이 작업은 현재 그룹 순차를 중지합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation>이 그룹은 순차 미리보기 중입니다. 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation>음성 대화를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>스트림 상태를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>시간을 동기화했습니다.</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>검색하지 못했습니다!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>먼저 태그 다운로드를 중지하세요.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>이메일 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>이메일을 설정하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>보기 시작</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>순차 시작</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>이메일(5M 미만)</translation>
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
        <translation>소프트웨어 종료 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>로컬 클립</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>스냅샷</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>대화 시작</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>메인 스트림</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>서브 스트림</translation>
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
        <source>All Main Stream</source>
        <translation>모두 메인 스트림</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>모두 서브 스트림</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>대화 중지</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>저장했습니다. 다시 연결한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>설정했습니다. 다시 연결한 후 적용됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation>
            <numerusform>권한이 없는 카메라 %n대를 건너뛰었습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>재생 시작</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>재생 중지</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>어레이를 마이그레이션하지 못했습니다!</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>어레이 마이그레이션</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation>어레이 마이그레이션</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>어레이 이름:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>어레이 유형:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>어레이 디스크:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>물리 디스크:</translation>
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
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>파일 경로를 입력하세요.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>IP 주소를 입력하세요</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>파일 경로에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>IP SAN은 1개만 지원합니다.</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) 에니웨톡, 콰잘레인</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) 미드웨이 섬, 사모아</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) 하와이</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) 알래스카</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) 태평양 표준시(미국 및 캐나다), 티후아나</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) 산지 표준시(미국 및 캐나다), 애리조나</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) 중부 표준시(미국 및 캐나다), 멕시코시티</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) 동부 표준시(미국 및 캐나다), 보고타, 리마, 키토</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) 카라카스</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) 대서양 표준시(캐나다), 카라카스, 라파스</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) 뉴펀들랜드</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) 브라질리아, 부에노스아이레스, 조지타운, 포클랜드 제도</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) 중부 대서양, 어센션 섬, 세인트헬레나</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) 아조레스, 카보베르데 제도</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) 더블린, 에든버러, 런던</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) 카사블랑카, 몬로비아, 리스본</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) 암스테르담, 베를린, 브뤼셀, 마드리드, 파리, 로마</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) 카이로, 헬싱키, 칼리닌그라드, 남아프리카</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) 바그다드, 리야드, 모스크바, 나이로비</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) 테헤란</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) 아부다비, 바쿠, 무스카트, 트빌리시</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) 카불</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) 예카테린부르크, 이슬라마바드, 카라치, 타슈켄트</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) 마드라스, 봄베이, 뉴델리</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) 카트만두</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) 알마티, 콜롬보, 다카, 노보시비르스크</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) 양곤</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) 방콕, 하노이, 자카르타</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) 베이징, 홍콩, 퍼스, 싱가포르, 타이베이</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) 오사카, 삿포로, 서울, 도쿄, 야쿠츠크</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Adelaide</source>
        <translation>(GMT+09:30) 다윈, 애들레이드</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) 캔버라, 괌, 멜버른, 시드니, 블라디보스토크</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) 마가단, 뉴칼레도니아, 솔로몬 제도</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) 오클랜드, 웰링턴, 피지, 마셜 제도</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) 누쿠알로파</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>NTP 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>NTP 동기화 간격 범위는 1~10080입니다.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>서버 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>서버 이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>포트를 입력하세요.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>간격을 입력하세요.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>동기화 간격 범위는 1~10080입니다.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>디지털 채널 수가 최대에 도달했습니다.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>채널 정보</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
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
        <source>Configure channel parameters of a device </source>
        <translation>장치의 채널 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(예: IP 카메라 추가/삭제 등).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>녹화 스케줄을 설정합니다.</translation>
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
        <source>Add, modify and delete the user.</source>
        <translation>사용자를 추가, 수정, 삭제합니다.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>각 사용자에게 작업 권한을 부여합니다.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>HDD 매개변수를 설정합니다.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>예외 유형별로 장치 예외 연동 동작을 설정합니다.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>장치의 녹화 파일을 검색합니다.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>로그를 검색하고 봅니다.</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>매개변수를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>디지털 채널 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>채널 추가</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP 카메라</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>채널 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>채널을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>그룹 이름:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> 카메라 이름:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>이 카메라가 속한 그룹이 없습니다.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>이 카메라가 속한 그룹:</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>네트워크 끊김</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>불법 접근</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>잠금 해제됨</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>원격 파일을 조회하지 못했습니다!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>파일을 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>파일 조회 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>장치 번호 범위는 1~255입니다.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>초기화 안 됨</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART 상태</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>불일치</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>절전</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>ESATA</source>
        <translation>eSATA</translation>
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
        <translation>정보</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>디스크를 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>HDD 포맷</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> HDD를 포맷하지 못했습니다!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>포맷 완료</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>재부팅하지 못했습니다!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>HDD 포맷 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>하드디스크 </translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>HDD 포맷 중 </translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>디스크의 원본 데이터는 삭제되지 않습니다. 선택한 HDD를 포맷하시겠습니까?</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>HDD를 포맷했습니다. NVR을 재부팅해야 합니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD 번호</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>용량(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>여유 공간(MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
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
        <source>No query log privilege.</source>
        <translation>로그 조회 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>로그를 찾을 수 없습니다!</translation>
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
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>장치 포트 범위는 2000~65535입니다.</translation>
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
        <source>User Name</source>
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
        <source>User Parameters</source>
        <translation>사용자 매개변수</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>이 사용자를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>저장 실패, 원인: 사용자 ID 오류.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>저장하지 못했습니다! 원인: 권한 없음.</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>장치 번호 범위는 1-255입니다.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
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
        <source>Default gateway cannot be empty.</source>
        <translation>기본 게이트웨이를 입력하세요.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>기본 게이트웨이가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>저장했습니다. 매개변수는 장치를 재부팅한 후 적용됩니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>NVR 재부팅 권한이 없습니다.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>일반 </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>채널 </translation>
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
        <source>User </source>
        <translation>사용자 </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>예외 </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>스케줄</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>저장하지 못했습니다! 오류 항목:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>NVR을 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>NVR 초기화</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>공장 설정으로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
        <translation>공장 설정 복원 권한이 없습니다!</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>공장 설정으로 복원하지 못했습니다!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>공장 설정으로 복원했습니다. 모든 변경 사항을 적용하려면 재부팅해야 합니다. 지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>변경한 설정을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>하루에 시간 구간 8개만 유지됩니다.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>복사 대상</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>선택한 NVR을 삭제하시겠습니까?</translation>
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
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR 매개변수</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>알람 호스트 포트 범위는 0~65535입니다.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>DNS 서버1 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>DNS 서버2 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>알람 호스트 IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation>DNS 서버1 주소에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation>DNS 서버2 주소에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>알람 호스트 IP 주소에 기호(&apos;)가 있습니다.</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>DNS 서버2 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2에 기호(&apos;)가 있습니다!</translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation>온라인 장치</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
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
        <source>The password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>프리셋:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>순찰 시간:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>순찰 속도:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>순찰</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D 위치 지정</translation>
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
        <source>One-Touch Focus</source>
        <translation>원터치 초점</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>렌즈 초기화</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>원터치 초점에 실패했습니다.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>렌즈 초기화에 실패했습니다.</translation>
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
        <source>Preset </source>
        <translation>프리셋 </translation>
    </message>
    <message>
        <source>Track</source>
        <translation>패턴</translation>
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
        <source>Call Patrol</source>
        <translation>순찰 호출</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>순찰 중지</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>순찰 지점 수정</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>프리셋 추가</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>프리셋 수정</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>이 프리셋 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>프리셋 삭제 실패: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>프리셋을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>패턴 기록을 중지하세요!</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>순찰 시간 범위는 1~30입니다.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>순찰 속도 범위는 1~40입니다.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>순찰 지점 추가</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>시간을 입력하세요.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>속도를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>PTZ 제어에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>위치 범위는 0~255입니다.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>16진수 자릿수는 짝수여야 합니다. 다시 입력하세요.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>올바른 16진수를 입력하세요.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>위치를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation>패킷 설정</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>대화 상자 양식</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>패킷 식별</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>시작 식별자:</translation>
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
        <translation>종료 식별자:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>데이터 패킷 필터</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>필터 텍스트:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>위치:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>디렉터리 선택</translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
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
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>이미지 플레이어</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>영역 그리기</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>전체 영역</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>영역 지우기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>이전 이벤트</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>다음 이벤트</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>분석 닫기</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>재생을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>동기 재생을 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>볼륨을 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>카드 번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>검색할 카메라를 선택하세요.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>원격 녹화 파일 조회</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>스마트 검색</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>로그인에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>태그 이름</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>태그 시간</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>구간</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>시작 시간은 종료 시간보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>시간이 겹칩니다.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>원격 다운로드를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>다운로드 중 흐름 제어를 설정합니다.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>흐름 제어를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>흐름 제어를 설정했습니다.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>원격 파일 다운로드 시작</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>수동 중지</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>원격 파일 다운로드 중지</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>다운로드 완료.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>다운로드 예외.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>다운로드 예외</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>다운로드 완료</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation>파일별 다운로드</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>시간별 다운로드</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>시간 구간 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>시간 구간 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>시간 구간 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>시간 구간 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>태그 다운로드</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>선택한 파일 전체 크기:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>디스크 남은 공간:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>흐름 제어(kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>범위 0~49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>태그 이름</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>태그 시간</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>먼저 태그 다운로드를 중지하세요.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>태그를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation>검색을 마쳤습니다.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>파일을 찾지 못한 카메라:</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>태그 파일을 검색하지 못했습니다.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>스마트 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>빠른 태그 추가</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>태그 편집</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>태그 닫기</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation>카드 번호로 조회</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>파일 유형:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>동기</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>동기 재생</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>모두 중지</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>한 프레임</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>태그 제어</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>스마트 검색</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>태그 파일 편집</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>원격 재생 중지</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>원격 재생 시작</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>재생이 끝났습니다.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>VOD 중 네트워크 예외가 발생하여 VOD가 종료되었습니다.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>동기화 중</translation>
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
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Tag Control: this device does not support tags.</source>
        <translation>태그 제어: 이 장치는 태그를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>먼저 검색 영역을 그리세요.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>먼저 다운로드를 중지하세요.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>원격 스냅샷 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>스냅샷에 실패했습니다.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>원격 녹화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>녹화를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>빠른 태그 추가</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>태그 다운로드</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>대화 시작</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>디지털 줌</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>미리보기 중지</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>한 프레임</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>추적 줌 배율</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>돌아가기</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>미리보기에 실패했습니다!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>대화 시작</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>미리보기 중지</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>지능형 분석 시작</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>한 프레임 재생</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>빠른 태그 추가</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>태그 다운로드</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>미리보기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>녹화를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>시간을 동기화했습니다.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>소리를 켜지 못했습니다.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>음성 대화 예외.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>디스크 여유 공간이 부족하여 녹화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>다시 연결했습니다.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>스트림을 가져오지 못했습니다. 다시 연결합니다.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>대화 중지</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>3D 위치 지정을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>지능형 상태를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>지능형 분석 중지</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>재생이 끝났습니다.</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>일반 재생</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>다운로드 완료!</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> 원격 녹화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>태그를 추가하지 못했습니다!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>먼저 다운로드를 중지하세요.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>사용자 태그 추가</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>지능형 분석을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>지능형 분석을 중지하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>추적 줌 배율 값을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>추적 줌 배율 값을 가져오지 못했습니다 </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>추적 줌 배율 값을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>로그인에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation>QoS 설정</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>QoS 사용</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>관리 DSCP:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>알람 DSCP:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>비디오 DSCP:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>오디오 DSCP:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP 범위는 0~63입니다.</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>HDD 번호</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>용량(GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>어레이</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>여유 공간(GB)/용량(GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>스페어 디스크</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>작업</translation>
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
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>RAID 기능 세트를 가져오지 못했습니다! 오류 코드:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>물리 디스크 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>어레이 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>가상 디스크 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>어레이 용량 할당 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>스페어 해제</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>스페어 지정</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>빠른 설정</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>어레이 만들기</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>디스크를 스페어 해제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>RAID를 다시 검색하지 못했습니다.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>RAID를 다시 검색했습니다.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>RAID를 다시 검색하는 중입니다. 창을 닫지 마세요...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>장치에서 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>어레이 삭제</translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation>어레이 &quot;%1&quot;을(를) 삭제하면 어레이의 모든 데이터가 손실됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>어레이를 삭제했습니다.</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>어레이를 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>어레이 재구축</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>어레이 마이그레이션</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>가상 디스크 만들기</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>디스크를 분리하지 못했습니다.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>디스크를 분리했습니다.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>디스크를 분리하는 중입니다. 창을 닫지 마세요...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>어레이가 없습니다.</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>가상 디스크를 복구했습니다.</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>가상 디스크를 복구하지 못했습니다!</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>가상 디스크 삭제</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>가상 디스크를 삭제하면 가상 디스크의 모든 데이터가 손실됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>가상 디스크를 삭제했습니다.</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>가상 디스크를 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>RAID 어댑터 정보를 가져오지 못했습니다!</translation>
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
        <source>Save RAID adapter information succeed.</source>
        <translation>RAID 어댑터 정보를 저장했습니다.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>RAID 어댑터 정보를 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>파일 경로를 입력하세요.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>업그레이드하지 못했습니다!</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>업그레이드하는 중...</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>업그레이드했습니다. 원격 장치를 재부팅하세요.</translation>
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
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>재부팅하지 못했습니다!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>재부팅했습니다.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>가상 디스크</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>RAID 설정</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>다시 검색</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>빠른 설정</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>어레이 만들기</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>스페어 지정</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>어레이</translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation>안전하게 분리</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>재구축</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>마이그레이션</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>VD 만들기</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>가상 디스크</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID 어댑터</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>어댑터 정보</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>인터페이스 수:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>인터페이스 유형:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>어레이 수:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>가상 디스크 수:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID 유형:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>마이그레이션 지원:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>확장 지원:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>자동 재구축</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>어댑터 업그레이드</translation>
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
        <source>Progress:</source>
        <translation>진행률:</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>어레이를 재구축하지 못했습니다!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>어레이를 재구축했습니다.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>어레이 재구축</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation>어레이 재구축</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>어레이 이름:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>어레이 유형:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>어레이 디스크:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>물리 디스크:</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>스케줄</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>모션 감지</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>접근 알람</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>알람 | 모션</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>출금 알람</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>알람 &amp; 모션</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>입금 알람</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>수동 녹화</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>지능형 녹화</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>진동 알람</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>환경 알람</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>지능형 알람</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>PIR 녹화</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>무선 녹화</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>비상 녹화</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>모션 | 알람 입력 | PIR | 무선 | 비상 녹화</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>백업에 필요한 공간:</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>사용 가능한 백업 디스크 정보를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>파일 백업 이상!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>파일 크기가 여유 공간보다 큽니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>장치에서 이 기능을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>공간이 부족하여 작업을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>디스크를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>파일 백업 중입니다.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>파일을 백업하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation>리모컨 설정</translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>리모컨 경계/해제:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>지연 시간:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>리모컨 학습:</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>지연 시간 범위는 0~300입니다.</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>리모컨 경계</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>리모컨 경계 해제</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>리모컨 학습</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>무선 도어 센서 학습</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>지연 시간이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>리모컨 경계에 실패했습니다!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>리모컨 경계 해제에 실패했습니다!</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>리모컨으로 경계 설정했습니다.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>리모컨으로 경계 해제했습니다.</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>리모컨 학습에 실패했습니다!</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>리모컨을 학습했습니다.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>무선 도어 센서 학습에 실패했습니다!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>무선 도어 센서를 학습했습니다.</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>원격 재생을 시작하지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>시간/시간</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>태그 이름</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>태그 시간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>흐름 제어(kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>다운로드할 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>원격 다운로드를 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>흐름 제어를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>흐름 제어를 설정했습니다.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>수동 중지</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>다운로드 예외</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>다운로드 완료</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>로컬 PTZ 제어</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>로컬 수동 녹화</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>로컬 재생</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>로컬 매개변수 설정</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>로컬 로그 조회</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>로컬 고급 관리</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>로컬 매개변수 보기</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>로컬 채널 관리</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>로컬 백업</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>로컬 종료/재부팅</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>원격 PTZ 제어</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>원격 수동 녹화</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>원격 재생</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>원격 매개변수 설정</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>원격 로그 조회</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>원격 고급 관리</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>원격 음성 대화</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>원격 미리보기</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>원격 알람 업로드</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>원격 로컬 출력 제어</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>원격 시리얼 포트 제어</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>원격 예약</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>원격 채널 관리</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>원격 종료/재부팅</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>변경 없음</translation>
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
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>카메라 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP 카메라 </translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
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
        <source>This user name already exist.</source>
        <translation>이 사용자 이름이 이미 있습니다.</translation>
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
        <source>The password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>MAC 주소가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>최대 비트레이트 범위는 32~16384입니다.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>최대 비트레이트 범위는 32~16384입니다.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>저장했습니다.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>스트리밍 서버 설정</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>포트 풀 매개변수를 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>포트 풀 간격은 200 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>포트 번호 범위는 554~65535입니다.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>수신 포트는 사설 포트와 같을 수 없습니다.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>저장했습니다. 다시 연결한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>원격 설정에 실패했습니다!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>스트리밍 서버 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>스트리밍 서버 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>이 스트리밍 서버를 통해 미리보기 중인 카메라가 있습니다.</translation>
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
        <source>Modify Stream Media Server</source>
        <translation>스트리밍 서버 수정</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>스트리밍 서버를 통해 미리보기 중인 카메라가 있습니다. 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>선택한 스트리밍 서버를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>스트리밍 서버 제거</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>삭제했습니다. 다시 연결한 후 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>스트리밍 서버 관리</translation>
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
        <source>Config</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>트랩 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>SNMP 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>검사 안 함</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>인증 검사 안 함</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>인증 검사</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>읽기 커뮤니티 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>읽기 커뮤니티 이름에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>쓰기 커뮤니티 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>쓰기 커뮤니티 이름에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>트랩 IP 주소에 기호(&apos;)가 있습니다.</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>읽기/쓰기 사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>읽기/쓰기 사용자 이름에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>읽기/쓰기 인증 비밀번호에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>읽기/쓰기 인증 비밀번호 확인에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>읽기/쓰기 암호화 비밀번호에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>읽기/쓰기 암호화 비밀번호 확인에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>읽기 전용 사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>읽기 전용 사용자 이름에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>읽기 전용 인증 비밀번호에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>읽기 전용 인증 비밀번호 확인에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>읽기 전용 암호화 비밀번호에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>읽기 전용 암호화 비밀번호 확인에 기호(&apos;)가 있습니다!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation>%2 x %2 격자의 창 %1개</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>스페어 디스크를 설정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>스페어 디스크를 설정했습니다.</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>스페어 지정</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation>스페어 디스크 설정</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>물리 디스크:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>스페어 디스크 유형:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>글로벌 스페어 디스크</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>스마트 장치 설정</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>스마트 장치 설정</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation>SOCKS 설정</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>SOCKS 사용</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>SOCKS 버전:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>프록시 주소:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>프록시 포트:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>로컬 주소:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(로컬 주소는 ;로 구분)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS 버전 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS 버전 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>포트 범위는 1~65535입니다.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>음성 대화를 시작하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>메인 스트림</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>서브 스트림</translation>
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
        <translation>네트워크 연결 설정</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>저장했습니다. 다시 연결한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>OSD 설정</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>텍스트 표시 설정</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>프라이버시 영역 설정</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>저장하지 못했습니다! 실패한 카메라:</translation>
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
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>PTZ 주소 범위는 0~255입니다.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ 설정</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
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
        <translation>접속 카메라 정보를 설정했습니다.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>접속 카메라 정보를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>접속 카메라 정보를 설정하는 중...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>화질 설정</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>저장했습니다. 매개변수는 장치를 재부팅한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>mic in</source>
        <translation>마이크 입력</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>라인 입력</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>화질 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>녹화 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>표시 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>모션 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>영상 가림 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>비디오 손실 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>PTZ 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>연결 설정이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>로그인하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>지능형 설정 라이브러리를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>복사 대상</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR 관리</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>스트리밍 서버 관리</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>프라이버시 영역 그리기</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>OSD/이름/텍스트 그리기</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-YYYY</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>YYYY MM DD</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD YYYY</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-YYYY</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM YYYY</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24시간</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12시간</translation>
    </message>
    <message>
        <source>small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation>투명, 깜박임</translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation>투명, 깜박임 없음</translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation>깜박임, 불투명</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>불투명, 깜박임 없음</translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(예: 경계 스케줄, 알람 연동 동작, 감지 영역 등).</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>비디오 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(예: 밝기, 색조, 대비, 채도 등).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>비디오의 화질, 해상도 및 기타 매개변수를 설정합니다.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>녹화 스케줄을 설정합니다.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>OSD, 프라이버시 마스크 등 표시 매개변수를 설정합니다.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>모션 감지 매개변수 설정 </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>영상 가림 매개변수 설정 </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>비디오 손실 감지 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(예: 경계 시간, 알람 연동 동작 등).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>PTZ 매개변수 설정(예: 보드레이트, 프로토콜, PTZ 주소 등).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>연결 매개변수 설정 </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(예: 프로토콜, 스트림 유형, 스트리밍 서버 사용/사용 안 함 등).</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>모션 감지 설정</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>영상 가림 감지 설정</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>비디오 손실 감지 설정</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP 카메라</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>감도(%1) </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>모드1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>모드2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>모드3</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>카메라 매개변수를 설정하지 못했습니다. </translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>영상 설정: 밝기</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>영상 설정: 대비</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>영상 설정: 채도</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>영상 설정: 색조</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>영상 설정: 선명도</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>영상 설정: 노이즈 감소</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>네트워크 이상으로 %1에서 기능 세트를 가져오지 못했습니다. 오류 코드: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>네트워크 이상으로 %1에서 기능 값을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>CCD 매개변수</translation>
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
        <source>Camera is not added in NVR</source>
        <translation>카메라가 NVR에 추가되지 않았습니다</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>지원하지 않는 녹화 유형입니다.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>녹화 설정</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>채도:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>색조:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>선명도:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>노이즈 감소:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>비디오 요소:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>카메라 정보:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>인터페이스 유형:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>메인 화질:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>메인 스트림(일반):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>일일 파일 크기:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>서브 화질:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>서브 스트림:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>이벤트 매개변수 사용</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>이벤트 화질:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>메인 스트림(이벤트):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>오디오 요소:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>오디오 인코딩 유형:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>오디오 입력 유형:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>복사 대상...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>DVR 사용</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>녹화 스케줄:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>NVR 사용</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR 관리</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>스냅샷 스케줄:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>카메라 이름 표시</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>카메라 이름:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>날짜 표시</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>날짜 형식:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>시간 형식:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>요일 표시</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD 속성</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD 글꼴 크기:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>프라이버시 영역 사용</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>텍스트 표시:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>모션 감지 사용</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>경계 스케줄:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>연동 동작</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>경고음</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>이메일 연동</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>센터 업로드</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>모니터 경고</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>FTP에 이미지 업로드</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>알람 출력 트리거</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>녹화 트리거</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>영상 가림 감지 사용</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>비디오 손실 감지 사용</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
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
        <source>Protocol:</source>
        <translation>프로토콜:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>PTZ 주소:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>카메라 유형:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>스트리밍 서버 사용</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>스트리밍 서버:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>스트리밍 서버</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>감도 </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>전체 영역</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>영상
설정</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>스케줄</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>영상 가림</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>비디오 손실</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>프라이버시</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>호스트 장치</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>스마트 장치 설정</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>다시 연결했습니다.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>스트림을 가져오지 못했습니다. 다시 연결합니다.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>그룹 이름:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>카메라 이름:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>녹화 상태</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>신호 상태</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>하드웨어 상태</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>비트레이트(Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>연결 수</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>연결된 IP 카메라</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>녹화 안 함</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>손실</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>예외</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation>시스템 옵션</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>알람 소리</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>비디오 월 전환 간격:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>로그 보관 기간:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>표시 비율:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>즉시 재생 시간:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM 조이스틱:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>화질:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>네트워크 성능:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU 성능:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>도구 모음 사용</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>NVR 재생 우선</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>미리보기 복원</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>자동 시간 동기화:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>스트림 자동 전환</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>비디오 파일 저장 위치:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>이미지 저장 위치:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>원격 설정 파일 저장 위치:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>모션:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>영상 이상:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>알람 입력:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>장치 이상:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP 서버:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP 포트:</translation>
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
        <source>Email From:</source>
        <translation>보낸 사람:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>받는 사람:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>SSL 사용</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>테스트 메일</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(변경 없음)</translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation>Vexmira 일반 설정</translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>(비디오 월 전환 간격, 로그 보관 기간, 화질 등).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>녹화 파일, 캡처 이미지,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>원격 설정 파일 등의 저장 경로를 설정합니다.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>모션 감지, 영상 이상,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>알람 입력, 장치 이상의 알람 소리를 설정합니다.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>이메일 송수신 매개변수를 설정합니다.</translation>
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
        <source>20s</source>
        <translation>20초</translation>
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
        <source>3m</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>1주</translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation>보름</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>1개월</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>오디오 파일 열기</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>오디오 파일</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>언어를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation>언어는 클라이언트를 다시 시작하면 바뀝니다.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>주소에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>이름에 기호(&apos;)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>비밀번호에 기호(&apos;)가 있습니다.</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP 포트 번호 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation>폴더 경로가 너무 길어 녹화 경로로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation>시스템 폴더에는 클라이언트 파일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation>경로가 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>비디오 파일 디렉터리 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>이미지 파일 디렉터리 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>그래도 경로를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>비디오 파일 경로가 변경되었습니다. 클라이언트를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>CPU 성능이 변경되었습니다. 비디오를 다시 재생하세요.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>네트워크 성능이 변경되었습니다. 다시 미리보기하세요.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>로컬 매개변수 설정</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>시스템 설정을 기본 설정으로 복원했습니다.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>변경한 시스템 설정을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>다음 로그인 시 사용자 이름과 비밀번호를 입력해야 합니다</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>이메일 주소가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation>계정이 변경되었습니다. 테스트하려면 비밀번호를 다시 입력하세요.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>이메일 테스트</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>테스트 메일을 보냈습니다.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>이메일 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>태그 편집</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>태그 삭제</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>태그를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>펼치기</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>카드 번호</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>거래 동작</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>거래 금액</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>카드 삽입</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>카드 배출</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>트리거 채널</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>상태 조회</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>조회</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>출금</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>입금</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>이체</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>배수 범위는 0~255입니다.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>추가 길이 범위는 0~255입니다.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>고정 길이 범위는 0~32입니다.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>최소값 범위는 0~32입니다.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>최대값 범위는 0~32입니다.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>X축 범위는 0~704입니다.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Y축 범위는 0~544입니다.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>고정 오프셋을 입력하세요.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>배수를 입력하세요.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>추가 문자 길이를 입력하세요.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>고정값을 입력하세요.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>최소값을 입력하세요.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>최대값을 입력하세요.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>길이 값을 입력하세요.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>위치를 입력하세요.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>X축을 입력하세요.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Y축을 입력하세요.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>16진수 자릿수는 짝수여야 합니다. 다시 입력하세요.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>올바른 16진수를 입력하세요.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>가변 최대값은 최소값보다 작을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation>거래 설정</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>대화 상자 양식</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>주 유형:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>부 유형:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>고정 오프셋</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>토큰 오프셋</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>토큰 값:</translation>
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
        <translation>배수:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>추가 문자 길이:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>가변</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>최소:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>최대:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>종료 문자:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>길이 값:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>오버레이 위치</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>X축:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Y축:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>접두사 표시:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>동작 코드:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>지연 시간 범위는 0~3600입니다.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>아날로그 </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>지연 시간을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>트리거 설정</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>대화 상자 양식</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>트리거 채널</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>지연 시간 사용</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>지연 시간:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation>사용자 등급을 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>사용자 이름을 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(변경 없음)</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>사용자 비밀번호를 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>사용자 유형:</translation>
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
        <source>Verify:</source>
        <translation>확인:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>이 사용자 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>등록하지 못했습니다!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>사용자 수정</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>저장했습니다!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>원격 파일 재생</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>원격 파일 다운로드</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>원격 녹화</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>음성 대화</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>로컬 스냅샷 파일 백업</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>로컬 녹화 파일 백업</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>장치 매개변수 설정</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>비디오 월 조작</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>녹화 스케줄 설정</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>장치 관리</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>그룹 관리</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>스트리밍 서버 관리</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR 관리</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>디코더 관리</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>소프트웨어 종료</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>로컬 매개변수 설정</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>전자 지도 매개변수 설정</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>비디오 월 매개변수 설정</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>설정 파일 가져오기 | 내보내기</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>모든 로그 조작</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>모든 사용자 조작</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>관리자 등록</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>등록</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>사용자 잠금</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>사용자 전환</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>슈퍼 사용자를 등록하세요.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>입력한 비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>슈퍼 사용자를 등록하지 못했습니다.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation>실패 횟수가 너무 많습니다. %1초 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>사용자가 없습니다.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>비밀번호가 틀립니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>미리보기 또는 재생 중인 카메라가 있습니다. 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>사용자 로그아웃</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>사용자 잠금 해제</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>슈퍼 사용자</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>운영자</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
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
        <source>Add User</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>사용자 수정</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>선택한 사용자를 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>다음 문자는 입력할 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>User Logout</source>
        <translation>사용자 로그아웃</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>데이터베이스 예외가 발생했습니다. 프로그램을 다시 시작하세요. 오류 코드: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>메모리를 할당하지 못했습니다. 프로그램을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>알 수 없는 오류가 발생했습니다. 프로그램을 다시 시작하세요. 1차 오류 코드: %1. 2차 오류 코드: %2.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>화면 해상도가 1024*768 미만입니다. 프로그램을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>클라이언트가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>데이터베이스 디스크 이미지가 손상되었습니다. 복구를 시도합니다.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>재부팅 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation>매개변수를 초기화하는 중입니다. 잠시 기다리세요...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>클라이언트 초기화 중...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>상태 복원 중...</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>센서 알람</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>HDD 가득 참 알람</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>비디오 손실 알람</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>모션 감지 알람</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>HDD 미포맷 알람</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>HDD 읽기/쓰기 오류 알람</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>영상 가림 알람</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>비디오 방식 불일치 알람</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>불법 접근 알람</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>비디오 신호 예외</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>녹화 오류 알람</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>어레이 예외</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>입력/녹화 해상도 불일치</translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation>알 수 없는 알람</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>PIR 알람</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>무선 알람</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>비상 알람</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>경계면 침범 알람</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>영역 진입 알람</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>영역 이탈 알람</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>침입 알람</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>배회 알람</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>물체 방치 알람</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>주차 알람</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>빠른 움직임 알람</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>인원 밀집 알람</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>알람 경계 설정 실패, 장치 이름: %s, 오류 코드: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>알람 경계 설정 실패, NVR 이름: %s, 오류 코드: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>알람 경계 설정 실패, 디코더 이름: %s, 오류 코드: %d.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP 카메라</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>제로 채널</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>데이터베이스를 업그레이드하는 중입니다.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>데이터베이스가 없거나 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>데이터베이스 예외가 발생했습니다. 데이터베이스를 다시 설치하세요. 코드:</translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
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
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>작동 모드</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>암호화 유형</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>신호 강도</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>속도(Mbps)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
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
        <translation>WPA-Enterprise</translation>
    </message>
    <message>
        <source>WPA2_PSK</source>
        <translation>WPA2_PSK</translation>
    </message>
    <message>
        <source>WPA2-Enterprise</source>
        <translation>WPA2-Enterprise</translation>
    </message>
</context>
<context>
    <name>CWifiSettings</name>
    <message>
        <source>Automatic Switch</source>
        <translation>자동 전환</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>유선 모드</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>인증서 파일</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>인증서 파일 열기</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Wi-Fi 선택</translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation>키 %1을(를) 입력하세요.</translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation>키 %1에 기호(예: &apos; .)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>올바른 16진수 문자를 입력하세요.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>16진수 문자 10개를 입력하세요.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>16진수 문자 26개를 입력하세요.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>ASCII 문자 5개를 입력하세요.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>ASCII 문자 13개를 입력하세요.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>키 1을 입력하세요.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>키 1에 기호(예: &apos; .)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>키 길이 범위는 0~63입니다.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>사용자 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>ID를 입력하세요.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>서브넷 마스크가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>기본 게이트웨이가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation>DNS 2가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID를 입력하세요.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID에 기호(예: &apos; .)를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>장치 PIN 코드를 업데이트했습니다.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>장치 PIN 코드를 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>PIN 코드가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>보정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>보정했습니다.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>인증서 업로드를 중지하지 못했습니다.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>인증서 업로드를 중지했습니다.</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>인증서 파일 경로를 입력하세요.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>인증서를 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>인증서를 업로드했습니다.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>네트워크가 끊겼습니다. 상태를 알 수 없습니다.</translation>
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
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>창 크기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>스냅샷 파일 열기</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>비디오 파일 열기</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>로그 파일 열기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>시스템(&amp;S)</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>사용자 전환</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>시스템 옵션</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>클라이언트 설정 파일 가져오기</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>클라이언트 설정 파일 내보내기</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>제어 패널</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>메인 뷰</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>전자 지도 뷰</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>이벤트 검색</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR 관리</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>방송</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>장치 경계</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>마법사 열기</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>사용자 설명서</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>음성 방송 또는 음성 대화 중인 장치가 있습니다. 먼저 중지하세요.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>설정 파일 가져오기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>데이터베이스 파일을 선택하세요</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>데이터베이스 파일</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>데이터베이스로 가져오는 중</translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation>데이터베이스를 가져오지 못했습니다. 이 파일은 가져올 수 없습니다. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>데이터베이스로 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>데이터베이스를 가져왔습니다. 소프트웨어를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>설정 파일 내보내기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>데이터베이스 파일 내보내기</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>설정 파일</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>데이터베이스 내보내는 중</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>데이터베이스를 내보냈습니다.</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>사용자 설명서를 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>카메라 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP 카메라 </translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>단일 창 순차</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>다중 창 순차</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>전환 간격</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20초</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40초</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>미리보기 중에는 설정할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>일련번호</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>방송 중지</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>방송 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>방송을 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>방송 시작</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>장치 일련번호</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>장치 설정</translation>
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
        <source>Channels</source>
        <translation>채널</translation>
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
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>예외</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>휴일</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>제로 채널</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>리소스 사용</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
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
        <source>HDD Number:</source>
        <translation>HDD 수:</translation>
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
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2:</translation>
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
        <source>Encode/Decode Version:</source>
        <translation>인코딩/디코딩 버전:</translation>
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
        <source>Device No.:</source>
        <translation>장치 번호:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>녹화 덮어쓰기:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>메인 BNC 비율:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>스폿 BNC 비율:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>IPC 동기화</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>메뉴 출력 모드:</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>IPC 플러그 앤 플레이</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>아날로그 채널:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>사용/사용 안 함</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>디지털 채널:  </translation>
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
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>사용자 프로토콜 관리</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>네트워크 장애 허용</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>부하 분산</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>다중 주소</translation>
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
        <source>MTU(Byte):</source>
        <translation>MTU(바이트):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>장치 포트:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>멀티캐스트:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>HTTP 포트:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>기본 경로:</translation>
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
        <translation>메인 NIC:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>RTSP 포트:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>고급</translation>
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
        <source>Email:</source>
        <translation>이메일:</translation>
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
        <translation>고급:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>서머타임:</translation>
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
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
        <translation>알람 스케줄 설정, 하루 최대 8개 시간 구간.</translation>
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
        <source>Other Alarm</source>
        <translation>기타 알람</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>알람 유형:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>알람 트리거 모드.</translation>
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
        <source>Disk Raid</source>
        <translation>디스크 RAID</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>NFS 설정</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>RAID 설정</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>eSATA/miniSAS 설정</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>잘못된 디스크 삭제</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>장치 로그 백업</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>진행률:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>저장 모드:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>HDD 그룹 속성</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>할당량</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>프레임 드롭</translation>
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
        <source>Email Linkage</source>
        <translation>이메일 연동</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>알람 출력</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>녹화 파일</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>스냅샷 파일</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>속성:</translation>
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
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>이미지 내보내기</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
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
        <source>RS232 Settings</source>
        <translation>RS232 설정</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>시리얼 포트:</translation>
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
        <source>Update and Control</source>
        <translation>업그레이드 및 제어</translation>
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
        <source>Remote control Settings</source>
        <translation>리모컨 설정</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>리모컨 설정:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>서머타임 설정</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>서머타임 사용</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>첫째</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>둘째</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>셋째</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>넷째</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>마지막</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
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
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>서머타임 편차:</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>매개변수 설정</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>제로 채널 인코딩:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>최대 비트레이트:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>프레임 레이트:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>화면 분할 설정</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>전환 간격:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>카메라 순서:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>리소스 사용 상태</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>미리보기:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>재생:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>IPC 모듈:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>네트워크 디스크 읽기/쓰기:</translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation>ATM 설정</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>ATM 사용</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>입력 방식:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>네트워크 수신</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP 네트워크</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>시리얼 수신</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>시리얼 네트워크</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>ATM 유형:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>패킷 분석:</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>거래 정보:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>채널 트리거:</translation>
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
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation>이 파일의 저장 폴더가 설정되지 않았습니다. 시스템 옵션에서 선택하세요: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation>폴더 &quot;%1&quot;에 쓸 수 없습니다. 시스템 옵션에서 다른 폴더를 선택하세요: &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>DNS 서버 주소1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>DNS 서버 주소2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>알람 호스트 IP:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>알람 호스트 포트:</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>연동 양식</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>PTZ 연동</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>채널 번호:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>순찰</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>연동 동작</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>경고음</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>이메일 연동</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>센터 업로드</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>모니터 경고</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>FTP에 이미지 업로드</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>알람 출력 트리거</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>녹화 트리거</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>연동 목록</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS 설정</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>DDNS 사용</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>프로토콜 유형:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>서버 주소:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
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
        <source>Domain:</source>
        <translation>도메인:</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation>서머타임 설정</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>서머타임 사용</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>First</source>
        <translation>첫째</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>둘째</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>셋째</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>넷째</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>마지막</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>토</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>종료 시간:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>서머타임 편차:</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>이메일 설정</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>보낸 사람 이메일:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>보낸 사람 비밀번호:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>받는 사람 이메일:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>전송 간격:</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3분</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>15min</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>첨부</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>SSL 사용</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>이메일 설정</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>이메일 주소:</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation>FTP 설정</translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation>주 FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP 서버:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>FTP 포트:</translation>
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
        <source>Directory:</source>
        <translation>디렉터리:</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>루트 디렉터리에 저장</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>상위 디렉터리 사용</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>2단계 하위 디렉터리 사용</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>상위 디렉터리:</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>장치 이름 사용</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>장치 번호 사용</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>장치 IP 사용</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>하위 디렉터리:</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>채널 이름 사용</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>채널 번호 사용</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>보조 FTP</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation>NFS 설정</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>서버 IP</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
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
        <translation>NTP 설정</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>NTP 사용</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>서버 주소:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>NTP 포트:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>동기화 주기:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>표준 시간대 선택:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation>PPPoE 설정</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>PPPoE 사용</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>PPPoE IP:</translation>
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
        <source>Confirm Password:</source>
        <translation>비밀번호 확인:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation>SNMP 설정</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>SNMP 포트:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>SNMP v1 사용</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>SNMP v2c 사용</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>읽기 커뮤니티:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>쓰기 커뮤니티:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>트랩 IP:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>트랩 포트:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>SNMP v3 사용</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>읽기 및 쓰기</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>비밀번호 등급:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>인증 유형:</translation>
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
        <translation>인증 비밀번호:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>인증 비밀번호 확인:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>암호화 유형:</translation>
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
        <translation>암호화 비밀번호:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>암호화 비밀번호 확인:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>읽기 전용</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation>Wi-Fi 선택</translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation>무선 네트워크 리소스</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>작동 모드:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>보안 모드:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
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
        <translation>WPA-enterprise</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA2-enterprise</source>
        <translation>WPA2-enterprise</translation>
    </message>
    <message>
        <source>Encryption Type:</source>
        <translation>암호화 유형:</translation>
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
        <translation>인증 방식:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>개방 모드</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>공유 모드</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>키 길이:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64비트</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128비트</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152비트</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>키 유형:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>키 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>키 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>키 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>키 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>인증 유형:</translation>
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
        <translation>익명 ID:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>EAPOL 버전:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>내부 인증 유형:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>PEAP 버전:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>PEAP 레이블:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>CA 인증서:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>사용자 인증서:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>개인 키 인증서:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>장치 PIN:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>연결 방식:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>AP PIN 코드</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>공유기 PIN 코드:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>WLAN 설정</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>NIC 모드:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>DHCP 사용:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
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
        <source>Obtain DNS Auto</source>
        <translation>DNS 자동 받기</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>DNS1 IP:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>DNS2 IP:</translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>ESATASASUsage</source>
        <translation>eSATA/miniSAS 용도</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA:</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>녹화 / 스냅샷</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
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
        <translation>전체 그룹</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation>HDD 속성</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>HDD 번호:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>HDD 어레이 번호:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>속성:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>중복</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation>HDD 그룹 속성</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>HDD 어레이 번호</translation>
    </message>
</context>
<context>
    <name>HourTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>새 행</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>새 열</translation>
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
        <translation>양식</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>대화 상자 양식</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>IP 채널 번호:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>로그인 방식:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/도메인 이름:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>서버 주소:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>장치 이름:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>장치 일련번호:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>장치 도메인 이름:</translation>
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
        <source>Channel No.:</source>
        <translation>채널 번호:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>채널 번호 범위는 1~64입니다.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>제조사:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>추가 방법:</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>로그 파일</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>로그 파일 열기</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>로그 파일 (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>작업 시간</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>서버 이름</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>채널 이름</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>알람 메모</translation>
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
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>로그 파일이 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>로컬 로그</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>원격 로그</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>MinuteTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>새 행</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>새 열</translation>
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
        <translation>채널 추가</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>별칭</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>NVR 일련번호</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>녹화 스케줄 복사</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>복사 대상:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>NVR 설정</translation>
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
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>스케줄</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>예외</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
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
        <source>HDD Number:</source>
        <translation>HDD 수:</translation>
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
        <source>Encode Version:</source>
        <translation>인코딩 버전:</translation>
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
        <source>Record Replace:</source>
        <translation>녹화 덮어쓰기:</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>디지털 채널:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>스케줄:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>복사 대상</translation>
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
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>진행률:</translation>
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
        <source>Upload to Center</source>
        <translation>센터 업로드</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>속성:</translation>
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
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation>미리보기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>PTZ 제어 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>스냅샷 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>녹화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>카메라 설정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>원격 재생 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>원격 다운로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>비디오 파일 재생 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>음성 대화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>시간 동기화 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>로컬 스냅샷 파일 백업 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>로컬 녹화 파일 백업 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>오디오 방송 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>전자 지도 설정 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>카메라에 미리보기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>일부 카메라에 미리보기 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation>미리보기를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>원격 재생을 시작하지 못했습니다!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>스냅샷에 실패했습니다.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>카메라 %1 재생 중 예외가 발생하여 재생을 중지합니다!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>카메라 %1 다운로드 중 예외가 발생하여 다운로드를 중지합니다!</translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>그룹 수정</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>그룹 제거</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>카메라 수정</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>카메라 제거</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>미리보기 시작</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>미리보기 중지</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>미리보기 스냅샷</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>미리보기 녹화 시작</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>미리보기 녹화 중지</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ 제어</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>음성 대화 시작</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>음성 대화 중지</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>원격 재생 시작</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>원격 재생 중지</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>재생 시작</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>재생 중지</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>재생 다운로드 시작</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>재생 다운로드 중지</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>재생 스냅샷</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>로컬 재생 시작</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>로컬 재생 중지</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>지도 추가</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>지도 수정</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>지도 제거</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>핫스팟 추가</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>핫스팟 수정</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>핫스팟 제거</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>핫 영역 추가</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>핫 영역 수정</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>핫 영역 제거</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>이메일 전송 성공</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>이메일 전송 실패</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>원격 재생 녹화 시작</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>원격 재생 녹화 중지</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>자동 스캔 시작</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>자동 스캔 중지</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>PTZ 프리셋 작업</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>PTZ 패턴 작업</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>PTZ 순찰 작업</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>원격 재생 스냅샷</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>녹화를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>소리를 켜지 못했습니다.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>디스크 여유 공간이 부족하여 녹화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>3D 위치 지정을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>전체 순찰 경로 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>채널 매개변수 설정</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>원격 파일 조회</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>알람 출력 매개변수 설정</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>알람 출력 휴일 매개변수 설정</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>알람 입력 매개변수 설정</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>알람 입력 휴일 매개변수 설정</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>원격 파일 백업</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>원격 스냅샷 파일 백업</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>시작 시간은 종료 시간보다 빨라야 합니다.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>원격 스냅샷 파일 조회</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>NFS 매개변수 설정</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>HDD 매개변수 설정</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>HDD 그룹 매개변수 설정</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>HDD 할당량 설정</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>설정 파일 가져오기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>설정 파일 내보내기 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>장치에서 NTP 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>장치에서 이메일 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>장치에서 FTP 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>장치에서 SNMP 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>장치에서 DDNS 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>장치에서 Wi-Fi 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation>장치에서 Bonjour 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation>장치에서 QoS 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation>장치에서 HTTPS 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>네트워크 매개변수 설정</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>DDNS 매개변수 설정</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>NTP 매개변수 설정</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>이메일 매개변수 설정</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>RTSP 매개변수 설정</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Wi-Fi 매개변수 설정</translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation>Bonjour 매개변수 설정</translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation>QoS 매개변수 설정</translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation>HTTPS 매개변수 설정</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>사용자 매개변수 설정</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>사용자 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>예외 매개변수 설정</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>일반 매개변수 설정</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>스케일링 매개변수 설정</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>동기화 매개변수 설정</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>메뉴 출력 모드 매개변수 설정</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>재부팅했습니다.</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>휴일 매개변수 설정</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>기타 매개변수 설정</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>제로 채널 매개변수 설정</translation>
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
        <source>Save successful.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>물리 디스크를 선택하세요.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation>어레이 마이그레이션을 시작합니다. 마이그레이션 중에는 물리 디스크를 빼지 마세요. 마이그레이션이 끝나면 장치를 재부팅하세요.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>글로벌 스페어 디스크</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>어레이 스페어 디스크</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>RAID 디스크</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>예외</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>디스크 손실</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>저하됨</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>준정상</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>외부 디스크</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>작업 없음</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>작업 중단</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>작업 일시 정지</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>재구축</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>일관성 검사 및 복구</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>일관성 검사</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>빠른 초기화</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>백그라운드 초기화</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>마이그레이션</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>포그라운드 초기화</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>복사 되돌림</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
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
        <source>Alarm Input</source>
        <translation>알람 입력</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>알람 출력</translation>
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
        <source>VCA Alarm Starts</source>
        <translation>VCA 알람 시작</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>VCA 알람 종료</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>ITS 알람 시작</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>ITS 알람 종료</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>무선 알람 시작</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>무선 알람 종료</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR 알람 시작</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR 알람 종료</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>비상 알람 시작</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>비상 알람 종료</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP 채널 알람 시작</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP 채널 알람 종료</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>비디오 손실</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>불법 접근</translation>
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
        <source>IP Address Conflict</source>
        <translation>IP 주소 충돌</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>네트워크 끊김</translation>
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
        <source>IPC Address Conflict</source>
        <translation>IPC 주소 충돌</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>캡처 오류</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>비디오 출력 방식 불일치</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>입력/녹화 해상도 불일치</translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation>zorira dedude vadudoz</translation>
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
        <source>Local Configuration Time</source>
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
        <source>Local Operation: Restore Password</source>
        <translation>로컬 작업: 비밀번호 복원</translation>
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
        <source>Morvik zhuan yong</source>
        <translation>Morvik 전용</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>로컬 작업: 이미지 파일 내보내기</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>원격 작업: 이미지 파일 내보내기</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>로컬 자동 재구축 설정</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>로컬 핫 스페어 디스크 설정</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>로컬 어레이 만들기</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>로컬 어레이 삭제</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>로컬 어레이 마이그레이션</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>로컬 어레이 재구축</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>로컬 빠른 설정</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>로컬 가상 디스크 만들기</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>로컬 가상 디스크 삭제</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>로컬 가상 디스크 복구</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>로컬 가상 디스크 확장</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>로컬 RAID 어댑터 업그레이드</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>원격 자동 재구축 설정</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>원격 핫 스페어 디스크 설정</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>원격 어레이 만들기</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>원격 어레이 삭제</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>원격 어레이 마이그레이션</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>원격 어레이 재구축</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>원격 빠른 설정</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>원격 가상 디스크 만들기</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>원격 가상 디스크 삭제</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>원격 가상 디스크 복구</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>원격 가상 디스크 확장</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>원격 RAID 어댑터 업그레이드</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>로컬 작업: 캡처 시작</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>로컬 작업: 캡처 중지</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>로컬 작업: 태그 조작</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>원격 작업: 캡처 시작</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>원격 작업: 캡처 중지</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>원격 작업: 태그 조작</translation>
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
        <source>Start Capture</source>
        <translation>캡처 시작</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>캡처 중지</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>만료된 이미지 파일 삭제</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>백업을 완료했습니다.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>백업 장치를 선택하세요.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>테스트 메일을 보냈습니다.</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>휴일 날짜 오류!</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>시간이 겹칩니다.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>이 IP 채널이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation>백업 장치 선택</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>장치 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>장치 수정</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>장치 제거</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>원격 설정</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>NVR 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>원격 녹화 파일은 하루 이내만 조회할 수 있습니다.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>원격 캡처</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>사용자 이름 또는 비밀번호 오류입니다. 사용자 이름이나 비밀번호를 확인하세요.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>권한이 없습니다. 등록된 사용자에게 장치의 현재 작업을 수행할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation>SDK가 초기화되지 않았습니다. 다른 인터페이스보다 먼저 QDR_Init() 인터페이스를 호출하세요.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation>채널 번호 오류입니다. 장치에 해당 채널이 없거나 채널이 사용 안 함 상태입니다.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>장치에 연결된 사용자 수가 최대를 초과했습니다.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>SDK와 장치의 버전이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>장치에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>장치로 데이터를 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>장치에서 데이터를 받지 못했습니다.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>장치 또는 네트워크가 바빠 요청 응답 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>전송된 데이터가 올바르지 않습니다. 장치로 보내거나 장치에서 받은 데이터에 오류가 있습니다.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>호출 순서 오류입니다.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>장치 명령 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>시리얼 포트 번호 오류입니다. 시리얼 포트로 데이터를 보낼 때 지정한 포트가 없습니다.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>알람 포트 번호 오류입니다.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>매개변수 오류입니다.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>채널이 오류 상태입니다.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>하드디스크가 없습니다.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>HDD 번호 오류입니다. 포맷할 HDD 번호가 없습니다.</translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation>장치 하드디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>장치 HDD 오류입니다.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>장치에서 이 기능을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>장치가 사용 중입니다. 멀티 디코더 전용입니다.</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>장치에서 수정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>입력한 비밀번호 형식이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>하드디스크를 포맷하는 중이므로 작업을 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>리소스 할당 오류입니다. 장치 메모리가 부족할 수 있습니다.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>장치 작업에 실패했습니다.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>음성 대화 또는 음성 방송 중 소프트웨어가 음성을 수집하거나 오디오 출력을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation>장치가 다른 클라이언트 소프트웨어와 음성 대화 중입니다.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>입력한 시간이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>재생할 지정 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>파일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>이전 작업이 끝나지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>현재 재생 시간을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>재생하지 못했습니다.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>입력한 파일 형식이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>경로 오류입니다.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>리소스 할당 오류입니다. PC 메모리가 부족할 수 있습니다.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>사운드 카드 모드 오류입니다. 사용 중인 오디오 재생 모드가 설정과 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>버퍼가 부족합니다.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>소켓을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>소켓을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation>등록 연결 수 또는 미리보기 연결 수가 SDK 지원 최대값을 초과했습니다.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>사용자가 없습니다. 등록된 사용자 ID가 해지되었거나 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>업그레이드 중 장치 플래시에 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>장치를 업그레이드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation>디코딩 카드가 초기화되었습니다.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>로그인 사용자 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>로컬 PC의 IP 또는 MAC을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>장치 채널이 인코딩을 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP 주소가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC 주소가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>언어 불일치입니다. 펌웨어 언어가 장치 언어와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>재생 채널 수가 최대에 도달했습니다.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>파일을 백업할 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>백업 장치가 없습니다.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>이미지 비트 수가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>크기가 128*256을 초과합니다.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>이미지 크기가 100K를 초과합니다.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>현재 디렉터리의 플레이어 SDK를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation>Dekora를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>다른 응용 프로그램이 사운드 카드를 독점하고 있습니다.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>멀티캐스트 그룹에 가입하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>로그 파일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>소켓을 바인딩하지 못했습니다.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>소켓이 닫혔습니다.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>사용자 ID가 작업 중입니다.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>수신 대기하지 못했습니다.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK 프로그램 예외입니다.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>파일을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation>읽기 전용 HDD는 포맷할 수 없습니다.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>원격 사용자 설정에 같은 이름의 사용자가 있습니다.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>매개변수를 가져올 때 장치 모델이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>매개변수를 가져올 때 언어가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>매개변수를 가져올 때 소프트웨어 버전이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>미리보기 중 IP 채널이 온라인이 아닙니다.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>이 녹화 파일에 삽입한 녹화 태그가 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>이미 있는 이름입니다.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>어레이 수가 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>가상 디스크 수가 한도에 도달했습니다.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>가상 디스크 슬롯이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>어레이 재구축용 물리 디스크가 오류 상태입니다.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>어레이 재구축용 물리 디스크가 스페어 드라이브로 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>어레이 재구축용 물리 디스크가 유휴 상태가 아닙니다.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>현재 어레이 유형에서 새 어레이 유형으로 마이그레이션할 수 없습니다.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>마이그레이션 작업이 일시 정지되었습니다.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>마이그레이션 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>작업에 실패했습니다! 먼저 어레이에 있는 가상 디스크를 삭제하세요.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>대상 물리 디스크가 가상 디스크에 속해 있으며 정상 작동 중입니다.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>지정한 물리 디스크가 가상 디스크에 할당되어 있습니다.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>물리 디스크 수가 지정한 RAID 레벨에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>지정한 가상 디스크가 정상 작동 중입니다.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>백그라운드 초기화가 실행 중입니다.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>ATAPI 드라이브로는 가상 디스크를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>마이그레이션이 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>물리 디스크의 유형이 같지 않습니다.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>지정한 어레이에 가상 디스크가 없습니다.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>디스크 공간이 너무 작아 스페어 드라이브로 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>디스크가 이미 어레이의 스페어 드라이브로 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>어레이에서 디스크가 빠졌습니다.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>이름이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>매개변수 오류입니다.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>물리 디스크를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>어레이를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>물리 디스크 번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>가상 디스크 크기가 너무 작습니다.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>없습니다.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>잘못된 작업입니다.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>어레이가 정상 상태로 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>가상 디스크의 장치 노드가 없습니다.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>더 이상 슬롯을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>어레이에 가상 디스크가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>가상 디스크 슬롯이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>정상 상태의 어레이만 이동할 수 있습니다.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>디스크를 다시 검색하거나 안전하게 분리하는 중입니다.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>16T보다 큰 어레이는 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>권한이 부족합니다.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>스트리밍 서버 초기화 로딩 오류입니다.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>스트리밍 서버 오류입니다.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>세션이 종료되었습니다.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>SQL 조회 오류입니다.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>데이터베이스가 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>데이터베이스 오류입니다.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>스트리밍 서버를 다시 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation>스트리밍 서버 상태를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>네트워크 오류입니다.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>메모리를 할당하지 못했습니다.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>스레드 또는 이벤트를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>알 수 없는 파일 데이터입니다.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>파일 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>일치하는 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>지정한 위치로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>스트림 크기를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>스트림 헤더를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>파일 디렉터리 오류입니다.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>지원하지 않는 버전입니다.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>비디오 파일 작업 오류입니다.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>비디오의 비디오 채널입니다.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>프레임 분석 라이브러리 오류입니다.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>초기화되지 않았습니다.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>디스크 감지 스레드 생성 오류입니다.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>인덱스를 복구해야 합니다.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>인덱스 관리 개체 초기화 오류입니다.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>인덱스 관리 개체 생성 오류입니다.</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>재생을 중지해야 합니다.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>카메라를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>DVR 파일 조회에 실패했습니다.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>NVR 파일 조회에 실패했습니다.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>NAS 파일 조회에 실패했습니다.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>재생할 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>플레이어가 초기화되지 않았습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>재생 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>재생을 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>스냅샷 실패.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>클립 실패.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>스트림 가져오기 실패.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>다운로드 실패.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>지금은 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>플레이어를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>카메라가 사용 안 함 상태이거나 없습니다.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>분석 데이터 리소스가 없습니다.</translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation>알람 입력이 없습니다.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>사용자가 작업을 취소했습니다.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>녹화 태그를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>녹화 태그를 삽입하지 못했습니다.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>재생 제어 리소스를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>스마트 파일 조회에 실패했습니다.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>하드디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR 장치가 오프라인입니다.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR 장치가 오프라인입니다.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>알 수 없는 오류입니다.</translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation>미리보기 모듈이 초기화되지 않았습니다.</translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation>미리보기 모듈에 스트림이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>창 핸들이 null입니다.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>이 창은 이미 미리보기 중입니다.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>채널 또는 장치가 없습니다.</translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation>장치에 로그인하지 않았거나 로그인에 실패했습니다.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>장치 주소 오류입니다.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>스트림 데이터 헤더 오류입니다.</translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation>스트리밍 미디어 매개변수를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>채널 모드로 미리보기를 시작했습니다.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>스트림 모드로 미리보기를 시작했습니다.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>미디어 장치에서 데이터를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>미리보기가 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>핸들 오류입니다.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>소리를 재생하는 중입니다.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>소리 재생을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>이 스트림은 소리를 재생하고 있지 않습니다.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>소리 재생을 중지하지 못했습니다.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>녹화가 이미 시작되었습니다.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>녹화가 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>스트리밍 미디어에서 지원하지 않는 작업입니다.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>채널을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>스트림을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>장치에 이미지 기능 세트가 없습니다.</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>장치에 로그인하지 않았습니다.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>장치의 DNS 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>장치에 로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>장치 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>장치 이름이 중복되거나 장치 주소와 포트 번호가 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>장치 이름이 중복되거나 장치 식별자가 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>채널 인덱스가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>장치 인덱스가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>이 장치는 인코딩 장치가 아닙니다.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>장치가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>채널 입력 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>PTZ 속도가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>프리셋 인덱스가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>채널이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>채널이 없습니다.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>카메라가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>그룹 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>그룹 인덱스는 같을 수 없습니다.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>카메라 인덱스가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>카메라 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>디코더에 로그인하지 않았습니다.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>디코더의 DNS 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>디코더에 로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>디코더 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>디코더 이름이 중복되거나 디코더 주소와 포트 번호가 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>디코더 이름이 중복되거나 디코더 식별자가 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>디코더 채널 인덱스가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>디코더 출력 인덱스가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>디코더 인덱스가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>이 장치는 디코더가 아닙니다.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>디코더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation>알 수 없는 디코더 로그인 유형입니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>디코더 출력 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>해상도를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>전자 지도 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>핫스팟 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR에 로그인하지 않았습니다.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>NVR의 DNS 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>NVR에 로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>NVR 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>NVR 이름이 중복되거나 NVR 주소와 포트 번호가 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>NVR 이름이 중복되거나 NVR 식별자가 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR 인덱스가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>이 장치는 NVR이 아닙니다.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>스트리밍 서버 입력 매개변수가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>스트리밍 서버 주소와 포트 번호는 중복될 수 없습니다.</translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation>이 스트리밍 서버 이름은 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation>이 스트리밍 서버 주소는 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>SMTP 서버 주소 설정이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>SMTP 서버 로그인 사용자 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>SMTP 서버 비밀번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>받는 사람 이메일 주소가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>보낸 사람 이메일 주소가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>비디오 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>스냅샷 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>원격 설정 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>모션 감지 소리 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>영상 이상 알람 소리 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>알람 입력 알람 소리 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>장치 이상 알람 소리 파일 경로가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>사용자 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>비밀번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>입력한 사용자 권한이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>입력한 사용자 등급 오류입니다.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>사용자 등급에 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>카메라가 없습니다.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>장치가 없습니다.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>스냅샷 파일을 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>다운로드/클립 파일을 삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>데이터베이스 논리 예외!</translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation>데이터베이스를 가져오지 못했습니다!</translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation>데이터베이스를 비교하지 못했습니다!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>데이터베이스 필드 조회!</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>메일을 구성하지 못했습니다.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>첨부 파일을 추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>이메일을 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation>이메일을 보내지 못했습니다: SMTP 서버 이름을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation>이메일을 보내지 못했습니다: SMTP 서버가 연결을 거부했습니다.</translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation>이메일을 보내지 못했습니다: SMTP 서버와의 보안 연결(TLS)에 실패했습니다.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation>이메일을 보내지 못했습니다: SMTP 서버가 사용자 이름 또는 비밀번호를 거부했습니다.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation>이메일을 보내지 못했습니다: SMTP 서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>이 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>하드디스크 장치 정보를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>사용 가능한 디코딩 채널을 가져올 수 없습니다!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>오류 코드는 %1입니다.</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>경계 설정</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>경계 해제</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>데이터베이스를 교체하지 못했습니다. 데이터베이스를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>데이터베이스를 업그레이드하지 못했습니다. 데이터베이스를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>데이터베이스를 업그레이드하지 못했습니다. 오류 코드:</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation>데이터베이스를 가져오지 못했습니다. 데이터베이스 버전이 잘못되었습니다. 데이터베이스 경로: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>데이터베이스를 가져오지 못했습니다. 데이터베이스 버전이 기준 데이터베이스보다 높습니다.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>데이터베이스를 가져오지 못했습니다. 데이터베이스를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>데이터베이스를 가져오지 못했습니다. 오류 코드:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>기준 데이터베이스를 복사하지 못했습니다. 기준 데이터베이스가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>기준 데이터베이스를 복사하지 못했습니다. 데이터베이스를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>응용 프로그램에서 데이터베이스를 복구해야 합니다.</translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation>스트리밍 서버 설정</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>최대 비트레이트:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>프레임 레이트:</translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>장치 포트 범위는 2000~65535입니다.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>잘못됨</translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation>장치가 1-65535 범위 밖의 포트 %1을(를) 보고했습니다.</translation>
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
        <source>Please select a device.</source>
        <translation>장치를 선택하세요.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>서브넷 마스크를 입력하세요.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>서브넷 마스크가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>네트워크 매개변수를 수정했습니다.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>네트워크 매개변수를 수정하지 못했습니다!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>기본 비밀번호로 복원했습니다.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>기본 비밀번호로 복원하지 못했습니다!</translation>
    </message>
    <message>
        <source>The device reported a port outside 1-65535.</source>
        <translation>장치가 1-65535 범위 밖의 포트를 보고했습니다.</translation>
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
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>이 장치를 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>이 장치들을 추가하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>온라인 장치 모니터</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>장치 일련번호:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>네트워크 정보</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>네트워크 정보를 수정하려면 비밀번호 입력:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>기본 비밀번호 복원</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation>새로 고침(Pexd 15초마다 업데이트)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>QtPexdItemModel</name>
    <message>
        <source>ID</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>장치 유형</translation>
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
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation>원격 백업</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>백업 장치:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>여유 공간:1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>백업에 필요한 공간:1000.00MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>백업 플레이어</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>진행률:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>디스크 정보 가져오기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>잠금 해제됨</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>카메라 </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>사용자 유형:</translation>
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
        <source>Verify:</source>
        <translation>확인:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>스트리밍 서버 설정</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>포트 설정</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP 수신 포트:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>사설 포트:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>포트 풀 상한:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>포트 풀 하한:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>채널 설정</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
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
        <source>Holiday</source>
        <translation>휴일</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>휴일</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>템플릿 선택</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>스케줄 캡처</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>이벤트 캡처</translation>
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
        <source>Alarm Template</source>
        <translation>알람 템플릿</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>템플릿%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>복사 대상</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>템플릿 편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>템플릿 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>템플릿 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>스케줄 템플릿이 변경되었습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>템플릿을 바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation>연속</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>복사 대상</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation>이미지 파일(*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>스냅샷 파일 미리보기</translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation>이메일 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>이메일을 보냈습니다.</translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation>이메일 전송 결과를 알 수 없습니다(메시지 후 서버가 응답하지 않음).</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>사용자:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>사용자 유형:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>로그인 시간:</translation>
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
        <translation>네트워크</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>시스템 리소스가 부족하여 모든 미리보기를 중지합니다.</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation>매개변수 복사</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>복사 대상:</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>전체 카메라</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>미리보기 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>UPnPSettings</source>
        <translation>UPnP 설정</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>UPnP 사용</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>포트 유형:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP 포트:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>서버 포트:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP 포트:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>포트 상태:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>서버 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>RTSP 포트 범위는 1~65535입니다.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>포트 유형</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>외부 IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>외부 포트</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>포트 상태</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>HTTP 포트</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>서버 포트</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP 포트</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>유효하지 않음</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>유효</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>HTTP 포트 범위는 1-65535입니다.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>서버 포트 범위는 1-65535입니다.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>RTSP 포트 범위는 1-65535입니다.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>휴일 사용</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>휴일 이름:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>월별</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>주별</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>일별</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>시작 날짜:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>첫째</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>둘째</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>셋째</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>넷째</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>마지막</translation>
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
        <source>End Date:</source>
        <translation>종료 날짜:</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>파일 경로:</translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>로그인할 슈퍼 사용자를 만드세요.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>슈퍼 사용자:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>확인:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>전체 사용자</translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation>제어
패널</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>제어 패널</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>메인
뷰</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>메인 뷰</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>메인 뷰(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>메인 뷰(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>메인 뷰(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>전자 지도
뷰</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>전자 지도 뷰</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>이벤트
검색</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>이벤트 검색</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>카메라
가져오기</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>카메라 가져오기</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>로컬
로그 검색</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>로컬 로그 검색</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>사용자
관리</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>장치
관리</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>장치 관리</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>카메라
설정</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>시스템
옵션</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>시스템 옵션</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>알람
이벤트</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>알람 이벤트</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>NVR
관리</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR 관리</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>스트리밍
서버</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>스트리밍 서버 관리</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>비디오
월</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>비디오 월</translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation>디코더
관리</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>디코더 관리</translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation>화면
관리</translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation>화면 관리</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation>Copyright (C) Vexmira. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>관리 가능한 카메라 수:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>제어 패널</translation>
    </message>
</context>
</TS>
