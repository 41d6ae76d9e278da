<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation>請選擇一個片段。</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>無備份錄影檔案權限。</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>私有網域</translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation>新增第三方IPC</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>暱稱：</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>協定類型：</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP伺服器</translation>
    </message>
    <message>
        <source>OrvaDDNS</source>
        <translation>OrvaDDNS</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>連接埠號範圍為1到65535。</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>裝置名稱/序號</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Factory Type:</source>
        <translation>廠商類型：</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>通道數：</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>通道號範圍為1到64。</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>裝置序號：</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>匯入到群組</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>暱稱：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>不預錄</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15秒</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>無限制</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分鐘</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分鐘</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分鐘</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分鐘</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>時長範圍為0到60。</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>進階錄影設定</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>預錄：</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>延錄：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>冗餘錄影：</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>錄製音訊：</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>啟用CABAC：</translation>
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
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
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
        <translation>視訊</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>視訊 &amp; 音訊</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可變</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>I影格間隔範圍為1到400。</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>最大位元率範圍為32到16384。</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>最大位元率範圍為%1到%2。</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>位元率：</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>位元率上限：</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>I影格間隔不能為空。</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>位元率上限不能為空。</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>位元率上限範圍為32到16384。</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>全影格率</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>自訂</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>進階編碼設定</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>串流類型：</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>位元率類型：</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>位元率上限：</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>影格率：</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>影格類型：</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I影格間隔：</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>視訊編碼類型：</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>視訊編碼複雜度：</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>啟用抽影格</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2秒</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3秒</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4秒</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>間隔範圍為%1到%2。</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>張數範圍為%1到%2。</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>進階快照設定</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>連續快照：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>圖片品質：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>間隔：</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>事件快照：</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>快照張數：</translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation>未安裝電視牆模組。</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>新增成功！</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>新增失敗！</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>裝置數已達上限。</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>新增失敗的裝置：</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>新增NVR</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>連線裝置失敗。</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>匯入攝影機</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>群組數已達上限。</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>建立群組失敗！</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>該群組的攝影機數已達上限。</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>攝影機數已達上限。</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>連接埠號範圍為1到65535。</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>通道號範圍為1到64。</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>伺服器位址：</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>伺服器連接埠：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>裝置ID：</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>裝置名稱/序號</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>裝置網域：</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>暱稱不能為空。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>該暱稱已存在。</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>位址不能為空。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>位址不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>該裝置有通道正在預覽或錄影，請先停止後再操作！</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>該裝置正在進行語音廣播，請先停止。</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>正在新增...</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>匯入成功！</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>匯入失敗！</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>匯入失敗的裝置：</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation>裝置ID：</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>未修改</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS位址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>暱稱不能為空。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>該暱稱已存在。</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>位址不能為空。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>位址不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>該NVR已存在。</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>裝置標識不能為空。</translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
        <translation>裝置標識不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>連接埠號範圍為1到65535。</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登入...</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>正在新增...</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>連接埠號範圍為554到65535。</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>暱稱不能為空。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>該暱稱已存在。</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP不能為空。</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>該IP已存在。</translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation>新增串流媒體伺服器失敗！</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>該名稱已存在。</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>修改串流媒體伺服器失敗！</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>類比警報輸出 </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP警報輸出 </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>攝影機 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>網路攝影機 </translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>是否設定郵件？</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>開啟自動預覽</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>清除資訊</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>自動隱藏</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>關閉自動預覽</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation>無電視牆操作權限。</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>確定要清除警報資訊嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>確定要清除事件資訊嗎？</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation>沒有裝置佈防，因此不會收到警報。請在「工具 &gt; 裝置佈防」中為裝置佈防。</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>清除資訊</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>開啟自動預覽</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>自動隱藏</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>視訊異常</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>警報輸入</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>裝置異常</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>其他警報</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>警報時間</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>警報源</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>警報詳情</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>警報內容</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>上電視牆</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>警報備註</translation>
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
        <translation>解碼器</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation>警報預覽</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>警報位置：</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>警報類型：</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>一鍵建立陣列失敗。</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>裝置正在一鍵建立陣列...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>一鍵建立陣列成功。</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>一鍵建立陣列異常。</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation>一鍵建立陣列</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>陣列名稱：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進度：</translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>警報聯動</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>聯動表單</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>聯動方式</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>規則</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>聲音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>郵件聯動</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上傳中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>監視器上警告</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>上傳圖片到FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>無線聲光警報</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>觸發警報輸出</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>觸發錄影</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>聯動清單</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>攝影機 </translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>類比警報輸出 </translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation>剩餘空間(MB)：</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在處理...</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>線上裝置</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation>此頁面的工具不包含在目前版本中。</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Cannot play %1.</source>
        <translation>無法播放%1。</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>開始回放失敗！</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>快照失敗！</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>選擇視訊檔案</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>視訊檔案</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>該視訊檔案不支援聲音。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>單影格</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>播放視窗</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>時間/時間</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour設定</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>啟用Bonjour</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>易記名稱：</translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation>易記名稱不能為空。</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>停止廣播</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>無廣播權限。</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>開始廣播失敗！</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>開始廣播</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>廣播</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在處理...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>開始廣播成功。</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>停止廣播成功。</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>自動控制</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>自動追蹤</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>一鍵白平衡</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室內</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>室外自動</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>鈉燈自動</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>自動追蹤</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>自動光圈</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>手動光圈</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2秒</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3秒</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45秒</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60秒</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>專家模式</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>上下</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>BNC輸出</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>自動 * 8(320000us)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>自動 * 5(200000us)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>自動 * 4(160000us)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>自動 * 2(80000us)</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>輸入的曝光時間不正確。</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>儲存成功！</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> 網路異常，%1取得能力集失敗。錯誤碼：%2。</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>預設。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>設定已修改，是否儲存？</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>影像參數</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>視訊參數</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>寬動態</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>日夜轉換</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>伽馬校正</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>數位降噪</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>對比度：</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>飽和度：</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色調：</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>銳度：</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>增益：</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>白平衡模式：</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>白平衡R增益：</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>白平衡B增益：</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>曝光模式：</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>曝光時間：</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>光圈模式：</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>自動光圈靈敏度：</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>寬動態模式：</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>寬動態等級1：</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>寬動態等級2：</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>寬動態對比度：</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>濾光片模式：</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>白天-&gt;夜晚：</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>夜晚-&gt;白天：</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>濾光片切換時間：</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>伽馬校正：</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>校正等級：</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>數位降噪：</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>降噪等級：</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>空域降噪等級：</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>時域降噪等級：</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>背光補償模式：</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>背光補償等級：</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>電源頻率：</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>鏡像：</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>數位變焦：</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>壞點偵測：</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>電子雲台：</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>本機輸出：</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>行編碼：</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>模式切換：</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>場景模式：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation>匯入攝影機</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>匯入成功！</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>匯入失敗！</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>攝影機數已達上限。</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>該群組的攝影機數已達上限。</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>匯入失敗的通道：</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>攝影機01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>顯示警報歷史</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除警報</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>日曆時間選擇</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>快速選擇</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>正在讀取...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>正在寫入...</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>此操作將停止所有輪播預覽，是否繼續？</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>主預覽：即時預覽和回放；進行視訊操作 </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>（如快照、錄影、雲台控制等）。</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>電子地圖：管理和顯示電子地圖及熱點；進行電子地圖操作 </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>（如地圖放大/縮小、檢視熱點、顯示警報等）。</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>事件搜尋：搜尋並回放事件錄影檔案；進行回放操作。</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>遠端回放：搜尋並回放遠端錄影檔案；進行回放操作。</translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation>電視牆：設定和操作電視牆。</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>攝影機匯入：新增、修改和刪除群組；匯入/匯出攝影機。</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>本機日誌查詢：搜尋、檢視和備份本機日誌（警報、操作、系統日誌）。</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>使用者管理：新增、修改和刪除使用者。</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>為每個使用者分配操作權限。</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR管理：新增、修改和刪除編碼裝置；設定已新增裝置的參數 </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>（如網路、警報輸入/輸出、硬碟等）。</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>NVR管理：新增、修改和刪除儲存伺服器；設定已新增儲存伺服器的參數 </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>（如錄影排程、網路、硬碟等）。</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>串流媒體伺服器：新增、修改和刪除串流媒體伺服器；設定已新增串流媒體伺服器的參數 </translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>（如RTSP連接埠、連接埠上限/下限等）。</translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation>硬體解碼器：新增、修改和刪除解碼器；設定已新增解碼器的參數 </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation>（如網路、警報輸入/輸出、異常等）。</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>攝影機設定：設定攝影機參數 </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>（如影像品質、錄影排程、移動偵測等）。</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>設定一般參數 </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>（如檔案儲存路徑、警報聲音、郵件等）。</translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation>螢幕管理：新增、修改和刪除螢幕；設定參數</translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation>（如螢幕的列數或欄數等）。</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>快速初始化</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>前景初始化</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>背景初始化</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>未初始化</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁碟%1</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>建立陣列失敗！</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>建立陣列成功。</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>建立陣列</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation>建立陣列</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>陣列名稱：</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>陣列類型：</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>初始化類型：</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>實體磁碟：</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>陣列容量(GB)：</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>快速初始化</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>前景初始化</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>背景初始化</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>容量(GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>已分配</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>容量不能為空。</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>建立虛擬磁碟失敗！</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>建立虛擬磁碟成功。</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>刪除虛擬磁碟</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>刪除虛擬磁碟將遺失該虛擬磁碟上的所有資料，確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>刪除虛擬磁碟失敗！</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>刪除虛擬磁碟成功。</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>取得陣列容量分配資訊失敗！</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>取得虛擬磁碟資訊失敗！</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>建立虛擬磁碟</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>虛擬磁碟</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>建立虛擬磁碟</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>陣列名稱：</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>虛擬磁碟名稱：</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>容量(GB)：</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>初始化類型：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>匯出資料庫失敗，無法操作檔案。 </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>匯出資料庫失敗，無法操作目錄。 </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>匯出資料庫失敗，資料庫檔案不存在。 </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>匯出資料庫失敗，資料庫檔案未被操作。 </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>匯出資料庫失敗，壓縮資料庫檔案失敗。錯誤碼： </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation>無匯入的資料庫。 </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>無效參數： </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>匯入資料庫失敗，壓縮資料庫檔案失敗。錯誤碼： </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>無法識別的資料庫： </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>沒有可匯入的檔案。</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>IP伺服器</translation>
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
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>伺服器位址不能為空。</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>伺服器位址不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>伺服器名稱不能為空。</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>伺服器名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>網域不能為空。</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>網域不能包含符號（&apos;）。</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>%1m</source>
        <translation>%1分鐘</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>裝置連接埠範圍為0到65535。</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>設定ATM參數。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>封包分析</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>交易資訊分析</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>觸發通道</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>網路攝影機 </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>設定裝置通道參數 </translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>（如啟用/停用類比攝影機、新增/修改/刪除網路攝影機等）。</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>攝影機 </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>通道數已達上限。</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>IPC參數</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>刪除通道</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>確定要刪除通道嗎？</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>該通道離線。</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>IPC網路參數設定</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>IPC密碼設定</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>自訂協定管理</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>儲存失敗！錯誤項：</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>IPC密碼 </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>IPC網路設定 </translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>無檔案查詢權限。</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>顯示裝置資訊， </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>設定裝置一般參數 </translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>雲台模式</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>警報盒模式</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>硬碟故障</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>網路斷開</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法存取</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>PIR警報</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>無線警報</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>緊急警報</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>讀取參數失敗。</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>儲存設定成功，裝置正在重新啟動...</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>傳送：%1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>接收：%1 kbps</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分鐘</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分鐘</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分鐘</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分鐘</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>日範本</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>範本%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>常開</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>常閉</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>設定警報輸入/輸出參數 </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>（如警報觸發的聯動方式、警報輸入/輸出的佈防時間等）。</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>警報輸入聯動設定</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>每天僅保留8個時段。</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>無線警報%1</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>PIR警報聯動設定</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>無線警報聯動設定</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>緊急警報聯動設定</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>警報 | 移動偵測</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>警報 &amp; 移動偵測</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>連續快照</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>PIR警報</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>搜尋並檢視裝置的錄影檔案。</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>最多只能選擇20個檔案。</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>請至少選擇一個檔案。</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>最多只能選擇50個檔案。</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>沒有可備份的日誌檔案。</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>未找到檔案。</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>查詢遠端快照檔案失敗！</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未初始化</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART狀態</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>不符</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>正常可擴充</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>未偵測到硬碟 </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>休眠異常</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>正在格式化硬碟 </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>讀寫</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>冗餘盤</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>唯讀盤</translation>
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
        <translation>虛擬磁碟</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>硬碟號</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>容量(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>剩餘空間(MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>硬碟陣列號</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>設定硬碟參數。</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>網路硬碟設定</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>硬碟組設定</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>抽影格設定</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>取得RAID卡資訊失敗！</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>陣列設定</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>進入陣列設定將重置硬碟參數，確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>配額設定</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>eSATA和miniSAS用途</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>硬碟屬性設定</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>硬碟組屬性</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>配額</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>抽影格</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>RAID開關</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>切換RAID需重新啟動裝置後生效，並將關閉設定視窗，確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>儲存RAID資訊失敗！</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>刪除無效磁碟失敗。</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>刪除無效磁碟成功。</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>確定要格式化所選硬碟嗎？</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>硬碟格式化成功，需重新啟動裝置後生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>搜尋並檢視日誌。</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>正在寫入...</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>開啟檔案失敗！</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>備份成功。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知錯誤。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>請至少選擇一個磁碟。</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>備份日誌</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>設定檔案</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>開啟升級檔案</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>升級檔案</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>升級檔案路徑不能為空。</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>檔案路徑過長。</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>升級失敗！</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>升級成功，需重新啟動裝置後生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重新啟動成功。</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重新啟動失敗！</translation>
    </message>
    <message>
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation>該檔案不是本裝置的韌體，裝置保留目前執行的韌體。</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>從裝置接收資料失敗或其他未知錯誤。</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>升級檔案語言版本不符。</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登入...</translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
        <translation>裝置正在重新啟動，請在裝置恢復後重試。</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>遠端控制設定</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>確定要重新啟動裝置嗎？</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>無裝置重新啟動權限。</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>重新啟動失敗。</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>恢復裝置預設</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>確定要恢復出廠設定嗎？</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>無恢復出廠設定權限。</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>恢復出廠設定失敗！</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>恢復出廠設定成功，需重新啟動後所有修改才能生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>匯入遠端設定檔案</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>匯入遠端設定檔案失敗！</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>正在匯入...</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>匯入遠端設定檔案成功！裝置正在重新啟動！</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>匯入遠端設定檔案成功！重新啟動後生效</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>匯出遠端設定檔案</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>匯出遠端設定檔案失敗！</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>刪除遠端設定檔案失敗！</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>匯出遠端設定檔案成功！</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M半雙工</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M全雙工</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M半雙工</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M全雙工</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M自動</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M全雙工</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>裝置連接埠範圍為2000到65535。</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU範圍為500到9676。</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>RTSP連接埠範圍為1024到65535或554。</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>設定網路參數 </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>（如IP位址、連接埠等）。</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP設定</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>郵件設定</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>FTP設定</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>SNMP設定</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>UPnP設定</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>PPPoE設定</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS設定</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour設定</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>QoS設定</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>SOCKS設定</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS設定</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>儲存失敗，原因：使用者ID錯誤。</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>儲存失敗，原因：無權限。</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>子網路遮罩不能為空。</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>子網路遮罩不正確。</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>預設閘道不能為空。</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>預設閘道不正確。</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>裝置編號範圍為1-255。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>裝置連接埠範圍為2000-65535。</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>群播位址不正確。</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>HTTP連接埠範圍為1-65535。</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>RTSP連接埠應為554或1024-65535。</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>日光節約時間開始時間和結束時間的月份相同，操作失敗。</translation>
    </message>
    <message>
        <source>General </source>
        <translation>一般 </translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>縮放參數</translation>
    </message>
    <message>
        <source>Synchronous </source>
        <translation>同步 </translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation>選單輸出模式 </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>通道 </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>自訂協定管理</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>PoE IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>網路 </translation>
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
        <translation>日光節約時間 </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>郵件 </translation>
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
        <translation>硬碟抽影格</translation>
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
        <translation>警報輸入 </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>警報輸出 </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>其他警報</translation>
    </message>
    <message>
        <source>User </source>
        <translation>使用者 </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>硬碟 </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>eSATA/miniSAS設定 </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>儲存模式 </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>硬碟組 </translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>配額 </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>異常 </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>其他 </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>假日 </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>零通道</translation>
    </message>
    <message>
        <source>ATM </source>
        <translation>ATM </translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
        <translation>縮放參數，裝置不支援</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>儲存成功，參數需重新啟動裝置後生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>參數需重新啟動裝置後生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>裝置正在升級，請稍候。</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>是否放棄已修改的設定並離開？</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>是否儲存已修改的設定？</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>使用者權限</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先順序</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP位址</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> 實體位址</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>新增、修改和刪除使用者。</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>為每個使用者分配操作權限。</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>刪除使用者</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>確定要刪除此使用者嗎？</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>警報輸入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>警報輸出</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>移動偵測開始</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>移動偵測結束</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>視訊遮蔽開始</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>視訊遮蔽結束</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>無線警報開始</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>無線警報結束</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR警報開始</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR警報結束</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>緊急警報開始</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>緊急警報結束</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>智慧警報開始</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>智慧警報結束</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP通道警報開始</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP通道警報結束</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>訊號遺失</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>硬碟滿</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD遺失</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP位址衝突</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>錄影異常</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC連線斷開</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>視訊輸入異常</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>網路攝影機IP位址衝突</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>輸入/錄影解析度不符</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>快照異常</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>視訊輸出制式不符</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>非法關機</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>本機重新啟動裝置</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>本機登入</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>本機登出</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本機設定參數</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>本機按檔案回放</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>本機按時間回放</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>本機開始錄影</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>本機停止錄影</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>本機雲台控制</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>本機預覽</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>本機設定時間</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>本機升級</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>本機匯出錄影檔案</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>本機格式化硬碟</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>本機匯出設定檔案</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>本機匯入設定檔案</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>本機備份檔案</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>本機鎖定錄影檔案</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>本機解鎖錄影檔案</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>本機手動清除和觸發警報</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>本機新增IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>本機刪除IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>本機設定IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>本機開始備份</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>本機停止備份</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>本機備份開始時間</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>本機備份結束時間</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>本機新增網路硬碟</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>本機刪除網路硬碟</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>本機設定網路硬碟</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>本機設定自動重建</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>本機設定熱備援盤</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>本機建立陣列</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>本機刪除陣列</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>本機遷移陣列</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>本機重建陣列</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>本機一鍵設定</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>本機建立虛擬磁碟</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>本機刪除虛擬磁碟</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>本機修復虛擬磁碟</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>本機擴充虛擬磁碟</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>本機升級RAID卡</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>本機操作：恢復密碼</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>本機操作：匯出圖片檔案</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>本機操作：開始快照</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>本機操作：停止快照</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>本機操作：操作標籤</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>遠端登入</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>遠端登出</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>遠端開始錄影</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>遠端停止錄影</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>建立透明通道</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>斷開透明通道</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>遠端取得參數</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>遠端設定參數</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>遠端取得狀態</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>遠端佈防</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>遠端撤防</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>遠端重新啟動</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>開始語音對講</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>結束語音對講</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>遠端升級</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>遠端按檔案回放</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>遠端按時間回放</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>遠端雲台控制</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>遠端格式化硬碟</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>遠端關機</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>遠端鎖定檔案</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>遠端解鎖檔案</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>遠端匯出設定檔案</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>遠端匯入設定檔案</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>遠端匯出錄影檔案</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>遠端手動警報</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>遠端新增IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>遠端刪除IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>遠端設定IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>智慧庫重新啟動</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>遠端新增網路硬碟</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>遠端刪除網路硬碟</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>遠端設定網路硬碟</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>遠端設定自動重建</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>遠端設定熱備援盤</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>遠端建立陣列</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>遠端刪除陣列</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>遠端遷移陣列</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>遠端重建陣列</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>遠端一鍵設定</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>遠端建立虛擬磁碟</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>遠端刪除虛擬磁碟</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>遠端修復虛擬磁碟</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>遠端擴充虛擬磁碟</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>遠端升級RAID卡</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>遠端操作：匯出圖片檔案</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>遠端操作：開始快照</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>遠端操作：停止快照</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>遠端操作：操作標籤</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>硬碟資訊</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART資訊</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>錄影逾時</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>裝置連線前端（IPC等）</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>裝置斷開前端（IPC等）</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>網路硬碟資訊</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID資訊</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>開始快照</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>停止快照</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>刪除過期圖片檔案</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作時間</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主類型</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次類型</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>遠端操作使用者</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本機操作使用者</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>遠端主機位址</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>視訊訊號異常</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>錄影 | 快照異常</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>陣列異常</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>為每種異常類型設定裝置異常觸發的聯動方式。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>主CVBS</translation>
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
        <translation>裝置編號範圍為1到255。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>（如裝置名稱、裝置編號等）。</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>格式化硬碟</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> 硬碟格式化失敗！</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>格式化完成</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>硬碟格式化成功。</translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation>硬碟格式化失敗！</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>無格式化硬碟權限。</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>硬碟 </translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>假日設定。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇同位</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>透明通道</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30分鐘</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60分鐘</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90分鐘</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120分鐘</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>設定其他參數。 </translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>未鎖定</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>查詢遠端檔案失敗！</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>未找到檔案！</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>按類型</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按時間</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>按類型和時間</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>無日誌查詢權限。</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>未找到日誌！</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>網路資源使用情況。</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>包括裝置類型、通道數、硬碟數等。</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>繫結：</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1：</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>全影格率</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>不切換</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60秒</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120秒</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300秒</translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>零通道設定。</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>通道輪播設定</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>無遠端設定權限。</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation>取消升級？設備將保留目前執行的韌體。</translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation>升級已取消。</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在處理...</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>CDeviceLogBackup</source>
        <translation>裝置日誌備份</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>磁碟清單：</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>剩餘空間：1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>取得可用備份磁碟資訊失敗！</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>檔案備份異常！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>空間不足，無法繼續操作。</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>備份裝置不存在</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>裝置沒有日誌</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>備份檔案失敗！</translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登入...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>新增失敗！</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>新增DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>連線設定</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>該裝置有通道正在預覽或回放，確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>確定要刪除所選裝置嗎？</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>匯入失敗！</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>連線裝置失敗。</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>群組數已達上限。</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>建立群組失敗！</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>裝置管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>顯示線上裝置</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>佈防狀態</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>裝置佈防</translation>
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
        <translation>解碼器</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>佈防</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>撤防</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>取得裝置資訊失敗。</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>磁碟總容量(GB)：</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>總剩餘空間(GB)：</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>取得磁碟容量資訊失敗。</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>繫結：</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1：</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2：</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>傳送：%1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>接收：%1 kbps</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>IP Camera </source>
        <translation>網路攝影機 </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>攝影機 </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>所有通道的錄影 &amp; 圖片最大容量超過了硬碟總容量。</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation>硬碟配額設定</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>總空間：</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>錄影配額：</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>圖片配額：</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>本機快照</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>請選擇一張圖片。</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>檔案大小應小於5M。</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>確定要刪除所選檔案嗎？</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>刪除檔案失敗！</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>大小(KB)：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路徑：</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>建立時間：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>部分檔案已存在，是否覆蓋？</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>正在寫入...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>圖片檔案</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>視訊檔案</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation>另存新檔成功。</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>另存新檔失敗！</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>刪除檔案</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>本機錄影片段</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>檔案大小應小於5M。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>確定要刪除所選檔案嗎？</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>刪除檔案失敗！</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>大小(MB)：</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>關聯攝影機</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>熱點名稱</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>熱點顏色</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>熱點名稱：</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>關聯攝影機：</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>熱點顏色：</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>地圖資訊</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>開啟圖片檔案</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>檔案路徑不能為空。</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>檔案路徑過長。</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>該檔案不存在。</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>載入地圖檔案失敗。</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>關聯地圖</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>熱區名稱</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>熱區顏色</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>熱區名稱：</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>關聯地圖：</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>熱區顏色：</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>地圖名稱：</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>地圖路徑：</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>語音對講</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>數位變焦</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>雲台</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>聲音</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>重新連線成功。</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取得串流失敗，開始重新連線。</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>語音對講異常。</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>多個關鍵字請用空格分隔。</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>搜尋熱點...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation>將刪除此地圖上的熱點和熱區。確定要刪除此地圖嗎？</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>沒有攝影機。</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>新增熱點</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>沒有攝影機，或所有攝影機均已關聯熱點。</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>修改熱點</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>確定要刪除此熱點嗎？</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>沒有地圖。</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>新增熱區</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>沒有地圖，或所有地圖均已關聯熱區。</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>修改熱區</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>確定要刪除這些熱區嗎？</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>電子地圖</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>最佳大小</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>新增地圖</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>地圖檔案不存在。</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>地圖預覽</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>編輯地圖</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>修改電子地圖</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>刪除電子地圖</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>修改攝影機</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>刪除攝影機</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>新增熱區</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>修改熱區</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>刪除熱區</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>返回上級地圖</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除警報</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>郵件測試失敗！請檢查設定和網路狀態。</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>使用者類型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>SMTP連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>寄件者</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>收件者01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>收件者02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>收件者03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>郵件設定</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>範圍不能為空。</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>連接埠範圍為1-65535。</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>網路異常。</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>位址不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>位址不合法。</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>校時</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>裝置 </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> 校時成功。</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> 校時失敗。</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation>所有通道均不可用。</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>所有通道均無遠端回放權限。</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>開始遠端回放</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>開始遠端回放失敗！</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止遠端回放</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>切換通道</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>選擇通道</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>無遠端快照權限。</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>遠端快照</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>快照失敗。</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>無遠端錄影權限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>開始錄影失敗。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>開啟聲音失敗。</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>通道_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>播放完畢。</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>隨選播放過程中網路異常，隨選播放已終止。</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>遠端開始錄影</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>遠端停止錄影</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>取得串流逾時。</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>是否停止回放？</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>零通道不支援此功能。</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>是否停止回放並繼續？</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>遠端錄影檔案查詢</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>未找到檔案。</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>警報輸入</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>IO：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>結束：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation>單影格前進</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>檔案下載</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>請選擇下載檔案。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>開始遠端下載失敗！</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>開始遠端檔案下載</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>停止遠端檔案下載</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手動停止</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>下載完成。</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下載異常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下載完成</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>警報輸入</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation>匯出圖片</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>檔案路徑：</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>所選檔案總大小：</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>匯出檔案：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>檔案路徑不能為空。</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>進度(%1%)：</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>匯出圖片成功：(%1)，失敗：(%2)</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>FTP連接埠範圍為0到65535。</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>FTP伺服器不能為空。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>使用者名稱包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>密碼包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>FTP連接埠範圍為0到65535。</translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation>未修改</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>清除文字</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>該群組名稱已存在。</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>精靈</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>進入精靈</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation>精靈</translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation>歡迎使用Vexmira攝影機新增精靈</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation>本精靈協助您完成Vexmira執行所需的攝影機新增設定，以確保系統正常執行。</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>新增攝影機成功！</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation>硬碟抽影格</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>普通錄影：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>抽影格錄影：</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>圖片：</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>硬碟組 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>網路攝影機 </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>攝影機 </translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS設定</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>啟用HTTPS</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS連接埠：</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>自我簽署憑證</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>自我簽署憑證：</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>主題名稱：</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>憑證請求</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>憑證請求：</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>安裝簽署憑證：</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>連接埠範圍為0到65535。</translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation>簽署憑證</translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation>憑證 (*.pem *.crt *.cer *.der)</translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation>未安裝簽署憑證。</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation>已安裝：%1</translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation>請先選擇簽署憑證檔案。</translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation>無法讀取憑證檔案。</translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation>該檔案不是憑證。</translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation>安裝憑證失敗。</translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation>憑證已安裝。</translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation>讀取憑證失敗。</translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation>憑證 (*.pem)</translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation>儲存憑證失敗。</translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation>憑證已儲存。</translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation>主題名稱不能為空。</translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation>主題名稱過長。</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>編輯假日</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>假日名稱不能為空。</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>假日名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>假日名稱過長。</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation> 第一週 </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> 第二週 </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> 第三週 </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> 第四週 </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> 最後一週 </translation>
    </message>
    <message>
        <source>month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>假日名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>開始日期</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>結束日期</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>熱區</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>前往地圖</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除警報</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP不能為空。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>連接埠不能為空。</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>連接埠號範圍為2000到65535。</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>自訂協定</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>對話方塊表單</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>自訂協定：</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>協定名稱：</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>主串流參數：</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>協定類型：</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>傳輸類型：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>資源路徑：</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>子串流參數：</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>啟用子串流</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>自訂 </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>警告</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>自訂協定 </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>協定名稱不能為空。</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>主串流連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>子串流連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>協定名稱已存在。</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>網路攝影機 </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP位址</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>網域</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP伺服器</translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation>ZANDDNS</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>未修改</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>即插即用</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation>沒有空閒的IP通道。</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>位址不能為空。</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>網域不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>連接埠不能為空。</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>通道號不能為空。</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>通道號範圍為1到64。</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>裝置名稱和序號不能同時為空。</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>裝置名稱不能為空。</translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation>沒有空閒的IP裝置條目。</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>輸入的舊密碼不正確。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation>密碼不能超過16個位元組。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>IPC設定</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>對話方塊表單</translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation>網路參數</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP通道名稱：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP位址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation>IPC密碼</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>對話方塊表單</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>使用者密碼</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>IP通道名稱：</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>舊密碼：</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密碼：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>確認密碼：</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>無新增群組權限。</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>群組數已達上限。</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>建立群組失敗！</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>無修改群組權限。</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改群組</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>無修改攝影機權限。</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>修改攝影機</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>無刪除攝影機權限。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>該攝影機正在預覽或回放，確定要刪除嗎？</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>無刪除群組權限。</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>該群組中有攝影機正在預覽或回放，確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>無操作攝影機權限。</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>該群組中有攝影機正在預覽或回放。</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>移動攝影機失敗！</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>該群組的攝影機數已達上限。</translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
        <translation>失敗的攝影機：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>更新攝影機名稱</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>更新攝影機名稱失敗！</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>裝置數已達上限。</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>新增DVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>請選擇一個群組。</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>請只選擇一個群組。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>無新增群組權限。</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>請選擇攝影機。</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>該群組下有攝影機正在預覽，確定要停止嗎？</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>所選通道已存在於該群組中。</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>該群組正在輪播預覽，確定要停止嗎？</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>匯入失敗！</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>連線裝置失敗。</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>該裝置的所有通道已存在於該群組中。</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>無修改裝置權限。</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>連線設定</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>無刪除裝置權限。</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>該裝置有通道正在預覽或回放，確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>確定要刪除所選裝置嗎？</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>匯入攝影機</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>匯入所選</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部匯入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名稱不能為空。</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>鍵盤目前為視窗切換模式。</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>鍵盤目前為雲台控制模式。</translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>搖桿目前為視窗切換模式。</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>搖桿目前為雲台控制模式。</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>標籤時間：</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>標籤名稱：</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>標籤名稱不能為空。</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>日誌類型：</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>操作時間</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>伺服器名稱</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名稱</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>警報備註</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>開始時間應早於結束時間。</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>僅支援查詢一個月以內的日誌。</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>本機日誌查詢</translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation>僅顯示前100000條記錄，請縮小搜尋範圍。</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>沒有可備份的日誌。</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>本機日誌備份</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>正在寫入...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>備份成功。</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>開啟檔案失敗！</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知錯誤。</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>本機日誌</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>日誌類型：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>次類型：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>多個關鍵字請用空格分隔。</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>備份日誌</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>選擇日誌備份檔案</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>檔案路徑不能為空。</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>感測器警報</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>硬碟滿警報</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>視訊遺失警報</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>移動偵測警報</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>硬碟未格式化警報</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>硬碟讀寫錯誤警報</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>視訊遮蔽警報</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>視訊制式不符警報</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>非法存取警報</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>視訊訊號異常警報</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>錄影異常警報</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>輸入/錄影解析度不符警報</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>穿越警戒面警報</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>進入區域警報</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>離開區域警報</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>區域入侵警報</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>徘徊警報</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>物品遺留警報</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>停車警報</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>快速移動警報</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>人員聚集警報</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>裝置管理</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>群組管理</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>網路預覽</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>雲台</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>語音對講</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>通道參數設定</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>預覽快照檔案</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>本機回放</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>本機檔案備份</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>裝置參數設定</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>日誌查詢</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>日誌備份</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>電子地圖管理</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本機參數設定</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>廣播</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>裝置佈防</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>使用者登入</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>使用者登出</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>解鎖</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>警報日誌</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日誌</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>系統日誌</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>此操作將停止預覽，是否繼續？</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>停止輪播</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>開始輪播</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>此操作將停止目前群組輪播，是否繼續？</translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation>該群組正在輪播預覽，確定要停止嗎？</translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation>開始語音對講失敗。</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>取得串流狀態失敗。</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>校時成功。</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>搜尋失敗！</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>請先停止下載標籤。</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>無郵件權限。</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>是否設定郵件？</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>開始預覽</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>開始輪播</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>郵件（小於5M）</translation>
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
        <translation>無關閉軟體權限。</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>本機錄影片段</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>快照</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>開始對講</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>校時</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主串流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子串流</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>全部主串流</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>全部子串流</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>停止對講</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>儲存成功，重新連線後生效。</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>設定成功，重新連線後生效。</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation>
            <numerusform>已跳過%n個無權限的攝影機。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>開始播放</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>停止播放</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>磁碟%1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>遷移陣列失敗！</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>遷移陣列</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation>遷移陣列</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>陣列名稱：</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>陣列類型：</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>陣列磁碟：</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>實體磁碟：</translation>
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
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>請輸入檔案路徑。</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS已存在。</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>請輸入IP位址</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>檔案路徑不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>僅支援1個IP SAN。</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) 埃尼威托克、瓜加林</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) 中途島、薩摩亞</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) 夏威夷</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) 阿拉斯加</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) 太平洋時間(美國 &amp; 加拿大)、提華納</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) 山地時間(美國 &amp; 加拿大)、亞利桑那</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) 中部時間(美國 &amp; 加拿大)、墨西哥市</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) 東部時間(美國 &amp; 加拿大)、波哥大、利馬、基多</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) 加拉加斯</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) 大西洋時間(加拿大)、加拉加斯、拉巴斯</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) 紐芬蘭</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) 巴西利亞、布宜諾斯艾利斯、喬治敦、福克蘭群島</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) 中大西洋、阿森松島、聖赫勒拿</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) 亞速爾群島、維德角群島</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) 都柏林、愛丁堡、倫敦</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) 卡薩布蘭卡、蒙羅維亞、里斯本</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) 阿姆斯特丹、柏林、布魯塞爾、馬德里、巴黎、羅馬</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) 開羅、赫爾辛基、加里寧格勒、南非</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) 巴格達、利雅德、莫斯科、奈洛比</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) 德黑蘭</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) 阿布達比、巴庫、馬斯喀特、第比利斯</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) 喀布林</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) 葉卡捷琳堡、伊斯蘭堡、喀拉蚩、塔什干</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) 馬德拉斯、孟買、新德里</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) 加德滿都</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) 阿拉木圖、可倫坡、達卡、新西伯利亞</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) 仰光</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) 曼谷、河內、雅加達</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) 北京、香港、伯斯、新加坡、臺北</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) 大阪、札幌、首爾、東京、雅庫茨克</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Adelaide</source>
        <translation>(GMT+09:30) 達爾文、阿得雷德</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) 坎培拉、關島、墨爾本、雪梨、海參崴</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) 馬加丹、新喀里多尼亞、索羅門群島</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) 奧克蘭、威靈頓、斐濟、馬紹爾群島</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) 努庫阿洛法</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>NTP連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>NTP校時間隔範圍為1到10080。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>伺服器名稱不能為空。</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>伺服器名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>連接埠不能為空。</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>間隔不能為空。</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>校時間隔範圍為1到10080。</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>數位通道數已達上限。</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>通道資訊</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Display device information, </source>
        <translation>顯示裝置資訊， </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>包括裝置類型、通道數等。</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>設定裝置一般參數 </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>（如裝置名稱、裝置編號等）。</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>設定裝置通道參數 </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>（如新增/刪除網路攝影機等）。</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>設定錄影排程。</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>設定網路參數 </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>（如IP位址、連接埠等）。</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>新增、修改和刪除使用者。</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>為每個使用者分配操作權限。</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>設定硬碟參數。</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>為每種異常類型設定裝置異常觸發的聯動方式。</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>搜尋裝置的錄影檔案。</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>搜尋並檢視日誌。</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>讀取參數失敗。</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>數位通道數已達上限。</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>新增通道</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>網路攝影機</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>刪除通道</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>確定要刪除通道嗎？</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>群組名稱：</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> 攝影機名稱：</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>未找到包含該攝影機的群組。</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>包含該攝影機的群組：</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>網路斷開</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法存取</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>未鎖定</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>查詢遠端檔案失敗！</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>未找到檔案！</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>無檔案查詢權限。</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>裝置編號範圍為1到255。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>未初始化</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART狀態</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>不符</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本機</translation>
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
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>請至少選擇一個磁碟。</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>格式化硬碟</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> 硬碟格式化失敗！</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>格式化完成</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重新啟動失敗！</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>無格式化硬碟權限。</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>硬碟 </translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>正在格式化硬碟 </translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>此操作不會刪除磁碟上的原有資料。確定要格式化所選硬碟嗎？</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>格式化硬碟成功，需要重新啟動NVR。是否立即重新啟動？</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>硬碟號</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>容量(MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>剩餘空間(MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>按類型</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按時間</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>按類型和時間</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>無日誌查詢權限。</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>未找到日誌！</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>裝置連接埠範圍為2000到65535。</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M半雙工</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M全雙工</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M半雙工</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M全雙工</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M自動</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M全雙工</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先順序</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP位址</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> 實體位址</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP設定</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS設定</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>使用者參數</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>刪除使用者</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>確定要刪除此使用者嗎？</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>儲存失敗，原因：使用者ID錯誤。</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>儲存失敗！原因：無權限。</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>裝置編號範圍為1-255。</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP位址不能為空。</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>裝置連接埠範圍為2000-65535。</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>子網路遮罩不能為空。</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>子網路遮罩不正確。</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>預設閘道不能為空。</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>預設閘道不正確。</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>儲存成功，參數需重新啟動裝置後生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>無重新啟動NVR權限。</translation>
    </message>
    <message>
        <source>General </source>
        <translation>一般 </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>通道 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>網路 </translation>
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
        <translation>使用者 </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>異常 </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>儲存失敗！錯誤項：</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>確定要重新啟動NVR嗎？</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>恢復NVR預設</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>確定要恢復出廠設定嗎？</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
        <translation>無恢復出廠設定權限！</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>恢復出廠設定失敗！</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>恢復出廠設定成功，需重新啟動後所有修改才能生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>是否儲存已修改的設定？</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>每天僅保留8個時段。</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>複製到</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>新增NVR</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>確定要刪除所選NVR嗎？</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>連線設定</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR參數</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>警報主機連接埠範圍為0到65535。</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>DNS伺服器1位址不正確。</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>DNS伺服器2位址不正確。</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>警報主機IP位址不正確。</translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation>DNS伺服器1位址包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation>DNS伺服器2位址包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>警報主機IP位址包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>DNS伺服器2位址不正確。</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2包含符號（&apos;）！</translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation>線上裝置</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>預置點：</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>巡航時間：</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>巡航速度：</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>雲台控制</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預置點</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D定位</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <source>One-Touch Focus</source>
        <translation>一鍵對焦</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>鏡頭初始化</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>一鍵對焦失敗。</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>鏡頭初始化失敗。</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>預置點 </translation>
    </message>
    <message>
        <source>Track</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>呼叫預置點</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>新增/修改預置點</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>刪除預置點</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>呼叫軌跡</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>停止軌跡</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>開始記錄軌跡</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>停止記錄軌跡</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>呼叫巡航</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>修改巡航點</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>新增預置點</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>修改預置點</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>該預置點名稱已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>刪除預置點失敗： </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>刪除預置點成功。</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>請停止記錄軌跡！</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>巡航時間範圍為1到30。</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>巡航速度範圍為1到40。</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>新增巡航點</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>時間不能為空。</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>速度不能為空。</translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>雲台控制失敗。</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>位置範圍為0到255。</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>十六進位位數必須為偶數，請重新輸入。</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>請輸入有效的十六進位數字。</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>位置不能為空。</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation>封包設定</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>對話方塊表單</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>封包標識</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>起始標識：</translation>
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
        <translation>結束標識：</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>封包篩選</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>篩選文字：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>選擇目錄</translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>圖片播放器</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>繪製區域</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>全部區域</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>清除區域</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>上一個事件</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>下一個事件</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>關閉分析</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>是否停止回放？</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>設定同步回放失敗！</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>設定音量失敗！</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>卡號不能為空。</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>請選擇要搜尋的攝影機。</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>遠端錄影檔案查詢</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>智慧搜尋</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>登入失敗。</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>標籤名稱</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>標籤時間</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>檔案下載</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>開始時間應早於結束時間。</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>時段交叉。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>開始遠端下載失敗！</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>下載時設定流量控制。</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>流量控制設定失敗。</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>流量控制設定成功。</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>開始遠端檔案下載</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手動停止</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>停止遠端檔案下載</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>下載完成。</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>下載異常。</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下載異常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下載完成</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation>按檔案下載</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>按時間下載</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>時段1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>時段2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>時段3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>時段4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>下載標籤</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>所選檔案總大小：</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>磁碟剩餘空間：</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>流量控制(kbps)：</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>範圍為0到49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>標籤名稱</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>標籤時間</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>請先停止下載標籤。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>確定要刪除該標籤嗎？</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation>搜尋完成。</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>未找到檔案的攝影機：</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>搜尋標籤檔案失敗。</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>無智慧檔案。</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速新增標籤</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自訂新增標籤</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>關閉標籤</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation>按卡號查詢</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>檔案類型：</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>同步回放</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>單影格</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>數位變焦</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>標籤控制</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>智慧搜尋</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>標籤檔案編輯</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止遠端回放</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>開始遠端回放</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>回放完畢。</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>隨選播放過程中網路異常，隨選播放已終止。</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>正在同步</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>遠端開始錄影</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>遠端停止錄影</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Tag Control: this device does not support tags.</source>
        <translation>標籤控制：該裝置不支援標籤。</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>請先繪製搜尋區域。</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>請先停止下載。</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>新增自訂標籤</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>無遠端快照權限。</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>快照失敗。</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>無遠端錄影權限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>開始錄影失敗。</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速新增標籤</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自訂新增標籤</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>下載標籤</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>開始對講</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>數位變焦</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>雲台</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止預覽</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>單影格</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>追蹤變焦比</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>預覽失敗！</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>開始對講</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>雲台控制</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>變焦</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>校時</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止預覽</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>開啟智慧分析</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>單影格播放</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>快速新增標籤</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>自訂新增標籤</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>下載標籤</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>無預覽權限。</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>開始錄影失敗。</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>校時成功。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>開啟聲音失敗。</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>語音對講異常。</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>磁碟剩餘空間不足，無法錄影。</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>重新連線成功。</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取得串流失敗，開始重新連線。</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>停止對講</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>開啟3D定位失敗。</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>取得智慧狀態失敗。</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>停止智慧分析</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>回放完畢。</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>正常播放</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>下載完成！</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> 無遠端錄影權限。</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>新增標籤失敗！</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>請先停止下載。</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>新增自訂標籤</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>檔案下載</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>開啟智慧分析失敗。</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>停止智慧分析失敗</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>取得追蹤變焦比失敗。</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>取得追蹤變焦比失敗 </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>設定追蹤變焦比失敗</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>登入失敗。</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation>QoS設定</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>啟用QoS</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>管理DSCP：</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>警報DSCP：</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>視訊DSCP：</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>音訊DSCP：</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP範圍為0到63。</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>硬碟號</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>容量(GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>陣列</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>剩餘空間(GB)/容量(GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>實體磁碟</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>熱備援盤</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>開啟升級檔案</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>升級檔案</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>取得RAID能力集失敗！錯誤碼：</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>取得實體磁碟資訊失敗！</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>取得陣列資訊失敗！</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>取得虛擬磁碟資訊失敗！</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>取得陣列容量分配資訊失敗！</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>非熱備援</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>設為熱備援</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>一鍵設定</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>建立陣列</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>將磁碟設為非熱備援盤失敗！</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>重新掃描RAID失敗。</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>重新掃描RAID成功。</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>正在重新掃描RAID，請勿關閉視窗...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>裝置不支援。</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>刪除陣列</translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation>刪除陣列「%1」將遺失該陣列上的所有資料，確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>刪除陣列成功。</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>刪除陣列失敗！</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>重建陣列</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>遷移陣列</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>建立虛擬磁碟</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>拔出磁碟失敗。</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>拔出磁碟成功。</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>正在拔出磁碟，請勿關閉視窗...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>該陣列不存在。</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>修復虛擬磁碟成功。</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>修復虛擬磁碟失敗！</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>刪除虛擬磁碟</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>刪除虛擬磁碟將遺失該虛擬磁碟上的所有資料，確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>刪除虛擬磁碟成功。</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>刪除虛擬磁碟失敗！</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>取得RAID卡資訊失敗！</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>儲存RAID卡資訊成功。</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>儲存RAID卡資訊失敗！</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>檔案路徑不能為空。</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>升級失敗！</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>正在升級...</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>升級成功，請重新啟動遠端裝置。</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>網路斷開，狀態未知。</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>升級檔案語言版本不符。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重新啟動失敗！</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重新啟動成功。</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在處理...</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>虛擬磁碟</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>RAID設定</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>實體磁碟</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>一鍵設定</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>建立陣列</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>設為熱備援</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>陣列</translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation>安全拔出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>重建</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>遷移</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>建立虛擬磁碟</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>虛擬磁碟</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID卡</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>RAID卡資訊</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>介面數：</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>介面類型：</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>陣列數：</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>虛擬磁碟數：</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID類型：</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>支援遷移：</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>支援擴充：</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>自動重建</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>RAID卡升級</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>升級檔案：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進度：</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>磁碟%1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>重建陣列失敗！</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>重建陣列成功。</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>重建陣列</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation>重建陣列</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>陣列名稱：</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>陣列類型：</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>陣列磁碟：</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>實體磁碟：</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>接近警報</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>警報 | 移動偵測</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>出鈔警報</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>警報 &amp; 移動偵測</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>進鈔警報</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令觸發</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手動錄影</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>智慧錄影</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>振動警報</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>環境警報</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>智慧警報</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>PIR錄影</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>無線錄影</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>緊急錄影</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>移動偵測 | 警報輸入 | PIR | 無線 | 緊急錄影</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>備份所需空間：</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>取得可用備份磁碟資訊失敗！</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>檔案備份異常！</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>檔案大小超過剩餘空間，確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>裝置不支援此功能。</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>空間不足，無法繼續操作。</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>找不到磁碟。</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>檔案正在備份。</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>備份檔案失敗！</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation>遙控器設定</translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>遙控器佈防/撤防：</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>延遲：</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>遙控器學習：</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>延遲範圍為0到300。</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>遙控器佈防</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>遙控器撤防</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>遙控器學習</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>無線門磁學習</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>延遲為空。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>遙控器佈防失敗！</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>遙控器撤防失敗！</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>遙控器佈防成功。</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>遙控器撤防成功。</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>遙控器學習失敗！</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>遙控器學習成功。</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>無線門磁學習失敗！</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>無線門磁學習成功。</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>開始遠端回放失敗！</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>時間/時間</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>ID</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>標籤名稱</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>標籤時間</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>流量控制(kbps)：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>請選擇下載檔案。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>開始遠端下載失敗！</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>流量控制設定失敗。</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>流量控制設定成功。</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>手動停止</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>下載異常</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>下載完成</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>本機雲台控制</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>本機手動錄影</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>本機回放</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>本機參數設定</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>本機日誌查詢</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>本機進階管理</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>本機參數檢視</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>本機通道管理</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>本機備份</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>本機關機/重新啟動</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>遠端雲台控制</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>遠端手動錄影</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>遠端回放</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>遠端參數設定</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>遠端日誌查詢</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>遠端進階管理</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>遠端語音對講</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>遠端預覽</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>遠端警報上傳</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>遠端控制本機輸出</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>遠端控制串列連接埠</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>遠端保留</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>遠端通道管理</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>遠端關機/重新啟動</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>未修改</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>攝影機 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>網路攝影機 </translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>使用者名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>該使用者名稱已存在。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密碼不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>MAC位址不正確。</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>最大位元率範圍為32到16384。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>儲存失敗。</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>位元率上限範圍為32到16384。</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>儲存成功。</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>串流媒體伺服器設定</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>儲存連接埠池參數失敗！</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>連接埠池間隔不能小於200。</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>連接埠號範圍為554到65535。</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>監聽連接埠不能與私有連接埠相同。</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>儲存成功，重新連線後生效。</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>遠端設定失敗！</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>串流媒體伺服器數已達上限。</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>新增串流媒體伺服器</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>有攝影機正在透過該串流媒體伺服器預覽。</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>連線設定</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>修改串流媒體伺服器</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>有攝影機正在透過串流媒體伺服器預覽，確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>確定要刪除所選串流媒體伺服器嗎？</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>刪除串流媒體伺服器</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>刪除成功，重新連線後生效。</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>串流媒體伺服器管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Trap連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>SNMP連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>不驗證</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>無認證</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>認證</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>讀社群名稱不能為空。</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>讀社群名稱包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>寫社群名稱不能為空。</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>寫社群名稱包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>Trap IP位址包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>讀寫使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>讀寫使用者名稱包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>讀寫認證密碼包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>讀寫認證密碼確認包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>讀寫私有密碼包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>讀寫私有密碼確認包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>唯讀使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>唯讀使用者名稱包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>唯讀認證密碼包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>唯讀認證密碼確認包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>唯讀私有密碼包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>唯讀私有密碼確認包含符號（&apos;）！</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation>%2 x %2 網格中%1個視窗</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>磁碟%1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>設定熱備援盤失敗！</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>設定熱備援盤成功。</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>設為熱備援</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation>設定熱備援盤</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>實體磁碟：</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>熱備援盤類型：</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>全域熱備援盤</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>智慧裝置設定</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>智慧裝置設定</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation>SOCKS設定</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>啟用SOCKS</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>SOCKS版本：</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>代理位址：</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>代理連接埠：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>本機位址：</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>（使用 ; 分隔本機位址）</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS版本4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS版本5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>連接埠範圍為1到65535。</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>開始語音對講失敗。</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>主串流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子串流</translation>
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
        <translation>網路連線設定</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>儲存成功，重新連線後生效。</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>OSD設定</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>文字疊加設定</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>隱私遮罩設定</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>儲存失敗！失敗的攝影機：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇同位</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>雲台位址範圍為0到255。</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>雲台設定</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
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
        <translation>設定連接攝影機資訊成功。</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>設定連接攝影機資訊失敗。</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>正在設定連接攝影機資訊...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>影像品質設定</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>儲存成功，參數需重新啟動裝置後生效。</translation>
    </message>
    <message>
        <source>mic in</source>
        <translation>麥克風輸入</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>線路輸入</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>影像品質設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>錄影設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>顯示設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>移動偵測設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>視訊遮蔽設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>視訊遺失設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>雲台設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>連線設定已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>初始化智慧設定庫失敗。</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>複製到</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>串流媒體伺服器管理</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>繪製隱私遮罩區域</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>繪製OSD/名稱/文字</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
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
        <translation>24小時制</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12小時制</translation>
    </message>
    <message>
        <source>small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation>透明，閃爍</translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation>透明，不閃爍</translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation>閃爍，不透明</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>不透明，不閃爍</translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>（如佈防時間、警報觸發的聯動方式、偵測區域等）。</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>設定視訊參數 </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>（如亮度、色調、對比度、飽和度等）。</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>設定視訊的影像品質、解析度及其他參數。</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>設定錄影排程。</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>設定顯示參數，包括OSD、隱私遮罩等。</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>設定移動偵測參數 </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>設定視訊遮蔽參數 </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>設定視訊遺失偵測參數 </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>（如佈防時間、警報觸發的聯動方式等）。</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>設定雲台參數（如鮑率、協定、雲台位址等）。</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>設定連線參數 </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>（如協定、串流類型、啟用/停用串流媒體伺服器等）。</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>移動偵測設定</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>視訊遮蔽設定</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>視訊遺失偵測設定</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>網路攝影機</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>靈敏度(%1) </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>模式3</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>設定攝影機參數失敗。 </translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>影像設定：亮度</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>影像設定：對比度</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>影像設定：飽和度</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>影像設定：色調</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>影像設定：銳度</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>影像設定：降噪</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>網路異常，%1取得能力集失敗。錯誤碼：%2。</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>網路異常，%1取得能力值失敗。</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>CCD參數</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>儲存成功，參數需重新啟動裝置後生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重新啟動成功。</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重新啟動失敗！</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>攝影機未新增到NVR</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>不支援的錄影類型。</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>錄影設定</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>對比度：</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>飽和度：</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>色調：</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>銳度：</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>降噪：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>視訊參數：</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>攝影機資訊：</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>介面類型：</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>主串流影像品質：</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>主串流(一般)：</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>每天檔案大小：</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>子串流影像品質：</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>子串流：</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>啟用事件參數</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>事件影像品質：</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>主串流(事件)：</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>音訊參數：</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>音訊編碼類型：</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>音訊輸入類型：</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>複製到...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>使用DVR</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>錄影排程：</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>使用NVR</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>快照排程：</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>顯示攝影機名稱</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>攝影機名稱：</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>顯示日期</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>日期格式：</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>時間格式：</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>顯示星期</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD屬性</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD字型大小：</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>啟用隱私遮罩</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>文字疊加：</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>啟用移動偵測</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>佈防時間：</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>聯動方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>聲音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>郵件聯動</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上傳中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>監視器上警告</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>上傳圖片到FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>觸發警報輸出</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>觸發錄影</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>啟用視訊遮蔽偵測</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>啟用視訊遺失偵測</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>鮑率：</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>資料位元：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位元：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>同位檢查：</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流量控制：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>協定：</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>雲台位址：</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>攝影機類型：</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>使用串流媒體伺服器</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>串流媒體伺服器：</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>串流媒體伺服器</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>靈敏度 </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>全部區域</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>影像
設定</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>影像品質</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>視訊遮蔽</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>視訊遺失</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>雲台</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私遮罩</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>主機裝置</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>智慧裝置設定</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>重新連線成功。</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>取得串流失敗，開始重新連線。</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>群組名稱：</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>攝影機名稱：</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>錄影狀態</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>訊號狀態</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>硬體狀態</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>位元率(Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>連線數</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>已連線的網路攝影機</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>攝影機狀態</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>未錄影</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>遺失</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>異常</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>警報聲音</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>電視牆輪播間隔：</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>日誌儲存時間：</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>顯示比例：</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>即時回放時間：</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM搖桿：</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>影像品質：</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>網路效能：</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU效能：</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>啟用工具列</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>NVR回放優先</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>開機自動啟動</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>恢復預覽</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>自動校時：</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>自動切換串流</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>錄影檔案儲存路徑：</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>圖片儲存路徑：</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>遠端設定檔案儲存路徑：</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>移動偵測：</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>視訊異常：</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>警報輸入：</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>裝置異常：</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP伺服器：</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP連接埠：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>寄件者：</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>收件者：</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>啟用SSL</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>測試郵件</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>（未修改）</translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation>設定Vexmira一般參數</translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>（電視牆輪播間隔、日誌儲存時間、影像品質等）。</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>設定錄影檔案、快照圖片、</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>遠端設定檔案等的儲存路徑。</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>設定移動偵測、視訊異常、</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>警報輸入和裝置異常的警報聲音。</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>設定郵件傳送/接收參數。</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分鐘</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分鐘</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3分鐘</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分鐘</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>一週</translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation>半個月</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>一個月</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分鐘</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>開啟音訊檔案</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>音訊檔案</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>無法儲存語言設定。</translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation>語言將在用戶端重新啟動後更改。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>位址不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>密碼包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP連接埠號範圍為1到65535。</translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation>資料夾路徑過長，無法用作錄影路徑。</translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation>系統資料夾不能存放用戶端檔案。</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>該資料夾不可寫。</translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation>該路徑不是資料夾。</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>錄影檔案目錄空間不足。</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>圖片檔案目錄空間不足。</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>是否仍要儲存路徑？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>錄影檔案路徑已修改，請重新啟動用戶端。</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>CPU效能已修改，請重新播放視訊。</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>網路效能已修改，請重新預覽。</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本機參數設定</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>系統設定已恢復預設設定。</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>是否儲存已修改的系統設定？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>下次登入時需要輸入使用者名稱和密碼</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>郵件位址無效。</translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation>帳戶已修改，請重新輸入密碼後測試。</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>郵件測試</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>測試郵件傳送成功。</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>無郵件權限。</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>刪除標籤</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>確定要刪除該標籤嗎？</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>摺疊</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>卡號</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>交易動作</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>交易金額</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>交易序號</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>插卡</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>退卡</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>觸發通道</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>設定時間</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>取得狀態</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查詢</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>提款</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>存款</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>轉帳</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>倍數範圍為0到255。</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>附加長度範圍為0到255。</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>固定長度範圍為0到32。</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>最小值範圍為0到32。</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>最大值範圍為0到32。</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>X座標範圍為0到704。</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Y座標範圍為0到544。</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>固定偏移不能為空。</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>倍數不能為空。</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>附加字元長度不能為空。</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>固定值不能為空。</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>最小值不能為空。</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>最大值不能為空。</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>長度值不能為空。</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>位置不能為空。</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>X座標不能為空。</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Y座標不能為空。</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>十六進位位數必須為偶數，請重新輸入。</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>請輸入有效的十六進位數字。</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>可變最大值不能小於最小值。</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation>交易設定</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>對話方塊表單</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>主類型：</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>次類型：</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>標識偏移</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>標識值：</translation>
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
        <translation>倍數：</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>附加字元長度：</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>可變</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>結束字元：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>長度值：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>疊加位置</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>X座標：</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Y座標：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>顯示字首：</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>動作碼：</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>延遲範圍為0到3600。</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>類比 </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>延遲不能為空。</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>觸發設定</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>對話方塊表單</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>觸發通道</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>啟用延遲</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>延遲：</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation>修改使用者等級失敗！</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>修改使用者名稱失敗！</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>（未修改）</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>修改使用者密碼失敗！</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>基本資訊</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>使用者類型：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>確認：</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>該使用者名稱已存在。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>註冊失敗！</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改使用者</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>儲存成功！</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>雲台控制</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>遠端檔案回放</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>遠端檔案下載</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>遠端錄影</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>語音對講</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>校時</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>備份本機快照檔案</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>備份本機錄影檔案</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>裝置參數設定</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>廣播</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>電視牆操作</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>設定錄影排程</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>裝置管理</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>群組管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>串流媒體伺服器管理</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>解碼器管理</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>關閉軟體</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>本機參數設定</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>電子地圖參數設定</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>電視牆參數設定</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>匯入 | 匯出設定檔案</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>操作所有日誌</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>操作所有使用者</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>註冊管理員</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>使用者鎖定</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>切換使用者</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>請註冊超級使用者。</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>兩次輸入的密碼不一致。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>註冊超級使用者失敗。</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>使用者登入</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation>失敗次數過多，請%1秒後重試。</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>使用者不存在。</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>密碼錯誤。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>有攝影機正在預覽或回放，是否停止？</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>使用者登出</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>使用者解鎖</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>超級使用者</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作員</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改使用者</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>刪除使用者</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>確定要刪除所選使用者嗎？</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>輸入不能包含以下任一字元：</translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>User Logout</source>
        <translation>使用者登出</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>使用者登入</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>偵測到資料庫異常，請重新啟動程式。錯誤碼：%1。</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>分配記憶體失敗，請重新啟動程式。</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>偵測到未知錯誤，請重新啟動程式。一級錯誤碼：%1。二級錯誤碼：%2。</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>顯示解析度低於1024*768，確定要啟動程式嗎？</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>用戶端已在執行。</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>資料庫磁碟映像格式錯誤，嘗試修復。</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>重新啟動後生效。</translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation>正在初始化參數，請稍候...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>正在初始化用戶端...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>正在恢復狀態...</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>感測器警報</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>硬碟滿警報</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>視訊遺失警報</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>移動偵測警報</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>硬碟未格式化警報</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>硬碟讀寫錯誤警報</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>視訊遮蔽警報</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>視訊制式不符警報</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>非法存取警報</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>視訊訊號異常</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>錄影異常警報</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>陣列異常</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>輸入/錄影解析度不符</translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation>未知警報</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>PIR警報</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>無線警報</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>緊急警報</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>穿越警戒面警報</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>進入區域警報</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>離開區域警報</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>區域入侵警報</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>徘徊警報</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>物品遺留警報</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>停車警報</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>快速移動警報</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>人員聚集警報</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>佈防失敗，裝置名稱：%s，錯誤碼：%d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>佈防失敗，NVR名稱：%s，錯誤碼：%d。</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>佈防失敗，解碼器名稱：%s，錯誤碼：%d。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>網路攝影機</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>零通道</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>正在升級資料庫。</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>資料庫不存在或為唯讀。</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>資料庫發生異常，請重新安裝資料庫。錯誤碼：</translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>加密類型</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>訊號強度</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>速率(Mbps)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理模式</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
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
        <translation>自動切換</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>有線模式</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>憑證檔案</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>開啟憑證檔案</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Wi-Fi選擇</translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation>金鑰%1不能為空。</translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation>金鑰%1不能包含符號（如 &apos; .）。</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>請輸入有效的十六進位字元。</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>請輸入10個十六進位字元。</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>請輸入26個十六進位字元。</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>請輸入5個ASCII字元。</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>請輸入13個ASCII字元。</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>金鑰1不能為空。</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>金鑰1不能包含符號（如 &apos; .）。</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>金鑰長度範圍為0到63。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>使用者名稱不能為空。</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>身份不能為空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>子網路遮罩不正確。</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>預設閘道不正確。</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1不正確。</translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation>DNS 2不正確。</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID不能為空。</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID不能包含符號（如 &apos; .）。</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>更新裝置PIN碼成功。</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>更新裝置PIN碼失敗。</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>PIN碼不正確。</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>校正失敗。</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>校正成功。</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>停止上傳憑證失敗。</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>停止上傳憑證完成。</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>憑證檔案路徑不能為空。</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>憑證上傳失敗。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>憑證上傳完成。</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>網路斷開，狀態未知。</translation>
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
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>開啟快照檔案</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>開啟錄影檔案</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>開啟日誌檔案</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系統(&amp;S)</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>切換使用者</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>匯入用戶端設定檔案</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>匯出用戶端設定檔案</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>主預覽</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>電子地圖</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜尋</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>攝影機匯入</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR管理</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>廣播</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>裝置佈防</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>開啟精靈</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>使用者手冊</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>有裝置正在進行語音廣播或語音對講，請先停止。</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>無匯入設定檔案權限。</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>請選擇資料庫檔案</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>資料庫檔案</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>正在匯入資料庫</translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation>匯入資料庫失敗，不允許匯入該檔案。 </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>正在匯入資料庫。</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>匯入資料庫成功，請重新啟動軟體。</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>無匯出設定檔案權限。</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>匯出資料庫檔案</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>設定檔案</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>正在匯出資料庫</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>匯出資料庫成功。</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>找不到使用者手冊。</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>攝影機 </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>網路攝影機 </translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>單視窗輪播</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>多視窗輪播</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>輪播間隔</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20秒</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分鐘</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3分鐘</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分鐘</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>預覽時無法設定。</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>暱稱</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序號</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>停止廣播</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>無廣播權限。</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>開始廣播失敗！</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>開始廣播</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>暱稱</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>裝置序號</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>硬碟</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>零通道</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>資源使用者</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>ATM</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>裝置類型：</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>通道數：</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>硬碟數：</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>警報輸入數：</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>警報輸出數：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>裝置序號：</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1：</translation>
    </message>
    <message>
        <source>LAN2:</source>
        <translation>LAN2：</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>編解碼版本：</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>面板版本：</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬體版本：</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>裝置編號：</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>錄影覆蓋：</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>主BNC縮放：</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>輔BNC縮放：</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>同步IPC</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>選單輸出模式：</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>IPC即插即用</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>類比通道：</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>啟用/停用</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>數位通道：  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>密碼設定</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>自訂協定管理</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>網路容錯</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>負載平衡</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>多址設定</translation>
    </message>
    <message>
        <source>NIC1</source>
        <translation>網路卡1</translation>
    </message>
    <message>
        <source>NIC2</source>
        <translation>網路卡2</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>網路卡類型：</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>裝置IP位址：</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>自動取得</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>預設閘道：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU(位元組)：</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>裝置連接埠：</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>群播位址：</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>HTTP連接埠：</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>預設路由：</translation>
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
        <translation>主網路卡：</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>RTSP連接埠：</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE：</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>郵件：</translation>
    </message>
    <message>
        <source>PPPOE:</source>
        <translation>PPPoE：</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Wifi:</source>
        <translation>Wi-Fi：</translation>
    </message>
    <message>
        <source>FTP:</source>
        <translation>FTP：</translation>
    </message>
    <message>
        <source>SNMP:</source>
        <translation>SNMP：</translation>
    </message>
    <message>
        <source>UPnP:</source>
        <translation>UPnP：</translation>
    </message>
    <message>
        <source>Bonjour:</source>
        <translation>Bonjour：</translation>
    </message>
    <message>
        <source>SOCKS:</source>
        <translation>SOCKS：</translation>
    </message>
    <message>
        <source>Qos:</source>
        <translation>QoS：</translation>
    </message>
    <message>
        <source>HTTPS:</source>
        <translation>HTTPS：</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>進階：</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>日光節約時間：</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>警報輸入設定</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>警報輸入：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP位址：</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>警報名稱：</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>警報狀態：</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>啟用警報聯動</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>佈防時間：</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
        <translation>警報佈防時間設定，每天最多8個時段。</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>警報聯動</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>警報觸發方式、觸發錄影、雲台聯動。</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>其他警報</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>警報類型：</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>警報觸發方式。</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>警報輸出設定</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>警報輸出：</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>延遲：</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>每天有8個佈防時段，警報僅在這些時段內有效。</translation>
    </message>
    <message>
        <source>Disk Raid</source>
        <translation>磁碟RAID</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>NFS設定</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>RAID設定</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>eSATA/miniSAS設定</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>刪除無效磁碟</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>裝置日誌備份</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>儲存模式：</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>硬碟組屬性</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>配額</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>抽影格</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>異常類型：</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>警報處理方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>聲音警告</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>觸發警報輸出</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上傳中心</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>郵件聯動</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>警報輸出</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>錄影檔案</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>快照檔案</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>屬性：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>匯出圖片</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>查詢方式：</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>主類型：</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>次類型：</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232設定</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>串列連接埠：</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>鮑率：</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>資料位元：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位元：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>同位檢查：</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流量控制：</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>升級與控制</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>遠端升級</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>升級檔案：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>遙控器設定</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>遙控器設定：</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>日光節約時間設定</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>啟用日光節約時間</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>第一個</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>第二個</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>第三個</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四個</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>最後一個</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>日光節約時間偏移：</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>參數設定</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>零通道編碼：</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>位元率上限：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>影格率：</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>畫面分割設定</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>輪播間隔：</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>攝影機順序：</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>資源使用狀態</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>預覽：</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>回放：</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>IPC模組：</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>網路硬碟讀寫：</translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation>ATM設定</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>ATM：</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>啟用ATM</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>輸入方式：</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>網路監聽</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>網路接收</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>串列連接埠監聽</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>串列連接埠接收</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>ATM類型：</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>封包分析：</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>交易資訊：</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>通道觸發：</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>匯入裝置設定</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>匯出裝置設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation>未設定這些檔案的儲存資料夾，請在系統設定中選擇：「%1」</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation>資料夾「%1」不可寫，請在系統設定中另選：「%2」</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>DNS伺服器位址1：</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>DNS伺服器位址2：</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>警報主機IP：</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>警報主機連接埠：</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>聯動表單</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>雲台聯動</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>通道號：</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預置點</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>聯動方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>聲音警告</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>郵件聯動</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上傳中心</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>監視器上警告</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>上傳圖片到FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>觸發警報輸出</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>觸發錄影</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>聯動清單</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS設定</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>啟用DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>協定類型：</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>伺服器位址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>網域：</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation>日光節約時間設定</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>啟用日光節約時間</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一個</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二個</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三個</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四個</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>最後一個</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>日光節約時間偏移：</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>郵件設定</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>郵件：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>寄件者信箱：</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>寄件者密碼：</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>收件者信箱：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>傳送間隔：</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1分鐘</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3分鐘</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5分鐘</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10分鐘</translation>
    </message>
    <message>
        <source>15min</source>
        <translation>15分鐘</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30分鐘</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>啟用SSL</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>郵件設定</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>郵件位址：</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation>FTP設定</translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation>主FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP伺服器：</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>FTP連接埠：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目錄：</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>儲存在根目錄</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>啟用一級目錄</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>啟用二級目錄</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>一級目錄：</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>使用裝置名稱</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>使用裝置編號</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>使用裝置IP</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>二級目錄：</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>使用通道名稱</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>使用通道號</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>輔FTP</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation>NFS設定</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>伺服器IP</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>檔案路徑</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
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
        <translation>NTP設定</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>啟用NTP</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>伺服器位址：</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>NTP連接埠：</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>校時間隔：</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>選擇時區：</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT：</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>小時</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation>PPPoE設定</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>啟用PPPoE</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>PPPoE IP：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>確認密碼：</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation>SNMP設定</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>SNMP連接埠：</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>啟用SNMP v1</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>啟用SNMP v2c</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>讀社群名稱：</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>寫社群名稱：</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>Trap IP：</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Trap連接埠：</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>啟用SNMP v3</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>讀寫</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>密碼等級：</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>認證類型：</translation>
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
        <translation>認證密碼：</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>認證密碼確認：</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>加密類型：</translation>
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
        <translation>私有密碼：</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>私有密碼確認：</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>唯讀</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation>Wi-Fi選擇</translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation>無線網路資源</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理模式</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>安全模式：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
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
        <translation>加密類型：</translation>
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
        <translation>認證方式：</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>開放模式</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>共享模式</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>金鑰長度：</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64位元</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128位元</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152位元</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>金鑰類型：</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六進位</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>金鑰1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>金鑰2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>金鑰3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>金鑰4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>認證類型：</translation>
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
        <translation>匿名身份：</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>身份：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>EAPOL版本：</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>內部認證類型：</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>PEAP版本：</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>PEAP標籤：</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>CA憑證：</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>使用者憑證：</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>私鑰憑證：</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>裝置PIN碼：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>連線方式：</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>AP PIN碼</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>路由器PIN碼：</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>WLAN設定</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>網路卡模式：</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>啟用DHCP：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP位址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>預設閘道：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>自動取得DNS</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>DNS1 IP：</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>DNS2 IP：</translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>ESATASASUsage</source>
        <translation>eSATA/miniSAS用途</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA：</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>錄影 / 快照</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>miniSAS:</source>
        <translation>miniSAS：</translation>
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
        <translation>全部群組</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation>硬碟屬性</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>硬碟號：</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>硬碟陣列號：</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>屬性：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>冗餘</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation>硬碟組屬性</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>硬碟陣列號</translation>
    </message>
</context>
<context>
    <name>HourTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>單影格</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>新增列</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>新增欄</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>對話方塊表單</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>IP通道號：</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>登入方式：</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/網域：</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>伺服器位址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>裝置序號：</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>裝置網域：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>通道號：</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>通道號範圍為1到64。</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>廠商：</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>新增方式：</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>日誌檔案</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>開啟日誌檔案</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>日誌檔案 (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>操作時間</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>伺服器名稱</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名稱</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>警報備註</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作時間</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主類型</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次類型</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>遠端操作使用者</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本機操作使用者</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>遠端主機位址</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>日誌檔案不符！</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>本機日誌</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>遠端日誌</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> 不存在。</translation>
    </message>
</context>
<context>
    <name>MinuteTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>單影格</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>新增列</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>新增欄</translation>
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
        <translation>新增通道</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>暱稱</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>NVR序號</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>錄影排程複製</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>複製到：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>NVR設定</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>硬碟</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>裝置類型：</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>通道數：</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>硬碟數：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>裝置序號：</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>編碼版本：</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>面板版本：</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬體版本：</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>裝置編號</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>錄影覆蓋：</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>數位通道：  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>排程：</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>複製到</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>網路卡類型：</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>裝置IP位址：</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>自動取得</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>裝置連接埠：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>預設閘道：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>進階：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>異常類型：</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>警報處理方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>聲音警告</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上傳中心</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>屬性：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>查詢方式：</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>主類型：</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>次類型：</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation>無預覽權限。</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>無雲台控制權限。</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>無快照權限。</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>無錄影權限。</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>無攝影機設定權限。</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>無遠端回放權限。</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>無遠端下載權限。</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>無回放錄影檔案權限。</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>無語音對講權限。</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>無校時權限。</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>無本機快照檔案備份權限。</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>無本機錄影檔案備份權限。</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>無語音廣播權限。</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>無電子地圖設定權限。</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>攝影機無預覽權限。</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>部分攝影機無預覽權限。</translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation>開始預覽失敗。</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>開始遠端回放失敗！</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>快照失敗。</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>攝影機%1回放時發生異常，停止回放！</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>攝影機%1下載時發生異常，停止下載！</translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改群組</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>修改攝影機</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>刪除攝影機</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>開始預覽</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止預覽</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>預覽快照</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>開始預覽錄影</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>停止預覽錄影</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>雲台控制</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>開始語音對講</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>停止語音對講</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>校時</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>開始遠端回放</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>停止遠端回放</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>開始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>開始回放下載</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>停止回放下載</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>回放快照</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>開始本機回放</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>停止本機回放</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>新增地圖</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>修改地圖</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>刪除地圖</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>新增熱點</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>修改熱點</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>刪除熱點</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>新增熱區</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>修改熱區</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>刪除熱區</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>郵件傳送成功</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>郵件傳送失敗</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>開始遠端回放錄影</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>停止遠端回放錄影</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>開始自動掃描</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>停止自動掃描</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>雲台預置點操作</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>雲台軌跡操作</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>雲台巡航操作</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>遠端回放快照</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>開始錄影失敗。</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>開啟聲音失敗。</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>磁碟剩餘空間不足，無法錄影。</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>開啟3D定位失敗。</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>巡航路徑總數已達上限。</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>通道參數設定</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>遠端檔案查詢</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>警報輸出參數設定</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>警報輸出假日參數設定</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>警報輸入參數設定</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>警報輸入假日參數設定</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>遠端檔案備份</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>遠端快照檔案備份</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>開始時間應早於結束時間。</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>遠端快照檔案查詢</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>NFS參數設定</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>硬碟參數設定</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>硬碟組參數設定</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>硬碟配額設定</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>無匯入設定檔案權限。</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>無匯出設定檔案權限。</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>裝置不支援NTP設定。</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>裝置不支援郵件設定。</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>裝置不支援FTP設定。</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>裝置不支援SNMP設定。</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>裝置不支援DDNS設定。</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>裝置不支援Wi-Fi設定。</translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation>裝置不支援Bonjour設定。</translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation>裝置不支援QoS設定。</translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation>裝置不支援HTTPS設定。</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>網路參數設定</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>DDNS參數設定</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>NTP參數設定</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>郵件參數設定</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>RTSP參數設定</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Wi-Fi參數設定</translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation>Bonjour參數設定</translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation>QoS參數設定</translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation>HTTPS參數設定</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>使用者參數設定</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>使用者數已達上限。</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>異常參數設定</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>一般參數設定</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>縮放參數設定</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>同步參數設定</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>選單輸出模式參數設定</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重新啟動成功。</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>假日參數設定</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>其他參數設定</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>零通道參數設定</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>不能刪除管理員。</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>不能刪除正在使用的使用者。</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>請選擇實體磁碟。</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation>陣列開始遷移，遷移過程中請勿拔出實體磁碟。遷移完成後請重新啟動裝置。</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>全域熱備援盤</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>陣列熱備援盤</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>RAID盤</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>磁碟遺失</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>降級</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>次正常</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>外來盤</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已刪除</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>無任務</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>任務中止</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>任務暫停</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>重建</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>一致性檢查並修復</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>一致性檢查</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>快速初始化</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>背景初始化</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>遷移</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>前景初始化</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>回拷</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>警報輸入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>警報輸出</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>移動偵測開始</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>移動偵測結束</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>視訊遮蔽開始</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>視訊遮蔽結束</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>VCA警報開始</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>VCA警報結束</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>ITS警報開始</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>ITS警報結束</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>無線警報開始</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>無線警報結束</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR警報開始</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR警報結束</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>緊急警報開始</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>緊急警報結束</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP通道警報開始</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP通道警報結束</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>視訊遺失</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法存取</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>硬碟滿</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>硬碟故障</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD遺失</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP位址衝突</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>網路斷開</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>錄影異常</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC連線斷開</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>視訊輸入異常</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>IPC位址衝突</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>快照異常</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>視訊輸出制式不符</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>輸入/錄影解析度不符</translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation>zorira dedude vadudoz</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>非法關機</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>本機重新啟動裝置</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>本機登入</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>本機登出</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本機設定參數</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>本機按檔案回放</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>本機按時間回放</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>本機開始錄影</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>本機停止錄影</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>本機雲台控制</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>本機預覽</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>本機設定時間</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>本機升級</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>本機匯出錄影檔案</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>本機格式化硬碟</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>本機匯出設定檔案</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>本機匯入設定檔案</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>本機備份檔案</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>本機鎖定錄影檔案</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>本機解鎖錄影檔案</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>本機手動清除和觸發警報</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>本機新增IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>本機刪除IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>本機設定IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>本機開始備份</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>本機停止備份</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>本機備份開始時間</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>本機備份結束時間</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>本機新增網路硬碟</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>本機刪除網路硬碟</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>本機設定網路硬碟</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>本機操作：恢復密碼</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>遠端登入</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>遠端登出</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>遠端開始錄影</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>遠端停止錄影</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>建立透明通道</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>斷開透明通道</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>遠端取得參數</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>遠端設定參數</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>遠端取得狀態</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>遠端佈防</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>遠端撤防</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>遠端重新啟動</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>開始語音對講</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>結束語音對講</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>遠端升級</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>遠端按檔案回放</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>遠端按時間回放</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>遠端雲台控制</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>遠端格式化硬碟</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>遠端關機</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>遠端鎖定檔案</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>遠端解鎖檔案</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>遠端匯出設定檔案</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>遠端匯入設定檔案</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>遠端匯出錄影檔案</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>遠端手動警報</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>遠端新增IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>遠端刪除IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>遠端設定IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>智慧庫重新啟動</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>遠端新增網路硬碟</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>遠端刪除網路硬碟</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>遠端設定網路硬碟</translation>
    </message>
    <message>
        <source>Morvik zhuan yong</source>
        <translation>Morvik zhuan yong</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>本機操作：匯出圖片檔案</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>遠端操作：匯出圖片檔案</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>本機設定自動重建</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>本機設定熱備援盤</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>本機建立陣列</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>本機刪除陣列</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>本機遷移陣列</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>本機重建陣列</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>本機一鍵設定</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>本機建立虛擬磁碟</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>本機刪除虛擬磁碟</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>本機修復虛擬磁碟</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>本機擴充虛擬磁碟</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>本機升級RAID卡</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>遠端設定自動重建</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>遠端設定熱備援盤</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>遠端建立陣列</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>遠端刪除陣列</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>遠端遷移陣列</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>遠端重建陣列</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>遠端一鍵設定</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>遠端建立虛擬磁碟</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>遠端刪除虛擬磁碟</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>遠端修復虛擬磁碟</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>遠端擴充虛擬磁碟</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>遠端升級RAID卡</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>本機操作：開始快照</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>本機操作：停止快照</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>本機操作：操作標籤</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>遠端操作：開始快照</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>遠端操作：停止快照</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>遠端操作：操作標籤</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>硬碟資訊</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART資訊</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>錄影逾時</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>裝置連線前端（IPC等）</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>裝置斷開前端（IPC等）</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>網路硬碟資訊</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID資訊</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>開始快照</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>停止快照</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>刪除過期圖片檔案</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>備份完成。</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>請選擇備份裝置。</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>測試郵件成功。</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>假日日期錯誤！</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>時段交叉。</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>該IP通道已存在。</translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation>選擇備份裝置</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>裝置數已達上限。</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>修改裝置</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>刪除裝置</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>遠端設定</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>NVR數已達上限。</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>僅支援查詢一天以內的遠端錄影檔案。</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>遠端快照</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>使用者名稱或密碼錯誤，請檢查使用者名稱或密碼。</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>無權限。註冊使用者無權執行裝置的目前操作。</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation>SDK未初始化。請先呼叫QDR_Init()介面再呼叫其他介面。</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation>通道號錯誤。裝置沒有對應的通道，或該通道已被停用。</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>連線裝置的使用者數超過上限。</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>SDK與裝置版本不符。</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>連線裝置失敗。</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>向裝置傳送資料失敗。</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>從裝置接收資料失敗。</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>裝置或網路繁忙，請求回應逾時。</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>傳輸的資料有誤。傳送到裝置或從裝置接收的資料錯誤。</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>呼叫次序錯誤。</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>裝置命令逾時。</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>串列連接埠號錯誤。向串列連接埠傳送資料時，指定的串列連接埠不存在。</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>警報連接埠號錯誤。</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>參數錯誤。</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>通道處於錯誤狀態。</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>沒有硬碟。</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>硬碟號錯誤。格式化硬碟時指定的硬碟號不存在。</translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation>裝置硬碟已滿。</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>裝置硬碟錯誤。</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>裝置不支援此功能。</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>裝置忙。多路解碼器專用。</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>裝置修改失敗。</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>輸入的密碼格式不正確。</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>硬碟正在格式化，無法執行操作。</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>資源分配錯誤，裝置記憶體可能不足。</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>裝置操作失敗。</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>語音對講或語音廣播時，軟體擷取聲音或開啟音訊輸出失敗。</translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation>裝置正在與其他用戶端軟體進行語音對講。</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>時間輸入不正確。</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>回放時沒有指定的檔案。</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>建立檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>上一次操作尚未完成。</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>取得目前播放時間失敗。</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>播放失敗。</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>檔案輸入格式不正確。</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>路徑錯誤。</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>資源分配錯誤，電腦記憶體可能不足。</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>音效卡模式錯誤。目前使用的音訊播放模式與設定不符。</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>緩衝區不足。</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>建立通訊端失敗。</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>設定通訊端失敗。</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation>註冊連線數或預覽連線數超過SDK支援的最大數。</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>使用者不存在。註冊的使用者ID已登出或不可用。</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>升級時寫入裝置Flash失敗。</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>裝置升級失敗。</translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation>解碼卡已初始化。</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>登入使用者數已達上限。</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>取得本機IP或MAC失敗。</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>裝置的該通道未開始編碼。</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP位址不符。</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC位址不符。</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>語言不符。韌體語言與裝置語言不符。</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>播放通道數已達上限。</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>備份檔案空間不足。</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>沒有備份裝置。</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>圖片位數不符。</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>尺寸超過128*256。</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>圖片大小超過100K。</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>載入目前目錄下的播放庫失敗。</translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation>載入Dekora失敗。</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>音效卡被其他程式獨佔。</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>加入群播組失敗。</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>建立日誌檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>繫結通訊端失敗。</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>通訊端已關閉。</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>該使用者ID正在操作。</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>監聽失敗。</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK程式異常。</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>寫檔案失敗。</translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation>禁止格式化唯讀硬碟。</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>遠端使用者設定中已存在同名使用者。</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>匯入參數時裝置型號不符。</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>匯入參數時語言不符。</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>匯入參數時軟體版本不符。</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>預覽時IP通道離線。</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>該錄影檔案插入的錄影標籤已達上限。</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>名稱已存在。</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>陣列數已達上限。</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>虛擬磁碟數已達上限。</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>虛擬磁碟槽位已滿。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>用於重建陣列的實體磁碟處於錯誤狀態。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>用於重建陣列的實體磁碟已被指定為熱備援盤。</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>用於重建陣列的實體磁碟不空閒。</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>無法從目前陣列類型遷移到新陣列類型。</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>遷移操作已暫停。</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>遷移操作已取消。</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>操作失敗！請先刪除陣列中已有的虛擬磁碟。</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>目標實體磁碟屬於虛擬磁碟且正常工作。</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>指定的實體磁碟已分配給虛擬磁碟。</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>實體磁碟數量不符合指定的RAID等級。</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>指定的虛擬磁碟正常工作。</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>背景初始化正在執行。</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>不能使用ATAPI磁碟機建立虛擬磁碟。</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>無需遷移。</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>實體磁碟類型不一致。</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>指定陣列上不存在虛擬磁碟。</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>磁碟空間過小，無法設為熱備援盤。</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>該磁碟已被設為某陣列的熱備援盤。</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>陣列中缺少磁碟。</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>名稱為空。</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>參數錯誤。</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>實體磁碟不可用。</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>陣列不可用。</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>實體磁碟號錯誤。</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>虛擬磁碟容量過小。</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>不存在。</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>操作無效。</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>陣列未處於正常狀態。</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>虛擬磁碟的裝置節點不存在。</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>無法新增更多槽位。</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>陣列沒有虛擬磁碟。</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>虛擬磁碟槽位無效。</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>空間不足。</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>只有正常狀態的陣列才能遷移。</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>磁碟正在重新掃描或安全拔出。</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>不支援容量大於16T的陣列。</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>權限不足。</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>串流媒體伺服器初始化載入錯誤。</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>串流媒體伺服器錯誤。</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>輸入參數無效。</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>工作階段已結束。</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>SQL查詢錯誤。</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>資料庫已鎖定。</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>資料庫錯誤。</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>重新啟動串流媒體伺服器失敗。</translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation>取得串流媒體伺服器狀態失敗。</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>網路錯誤。</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>分配記憶體失敗。</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>建立執行緒或事件失敗。</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>檔案資料未知。</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>讀檔案失敗。</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>取得檔案資訊失敗。</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>未找到相符的檔案。</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>無法定位到指定位置。</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>取得串流大小失敗。</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>取得串流頭失敗。</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>檔案目錄錯誤。</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>不支援的版本。</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>參數不正確。</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>錄影檔案操作錯誤。</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>視訊中的視訊通道。</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>影格分析庫錯誤。</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>未初始化。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>磁碟偵測執行緒建立錯誤。</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>需要修復索引。</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>索引管理物件初始化錯誤。</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>建立索引管理物件錯誤。</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>需要停止播放。</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>攝影機不可用。</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>DVR檔案查詢失敗。</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>NVR檔案查詢失敗。</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>NAS檔案查詢失敗。</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>沒有播放檔案。</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>播放器未初始化。</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>播放輸入參數無效。</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>未開始播放。</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>快照失敗。</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>剪輯失敗。</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>取得串流失敗。</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>下載失敗。</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>暫時找不到檔案。</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>初始化播放器失敗。</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>攝影機已停用或不存在。</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>分析資料無資源。</translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation>警報輸入不存在。</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>使用者取消了操作。</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>未找到錄影標籤。</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>插入錄影標籤失敗。</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>取得播放控制資源失敗。</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>智慧檔案查詢失敗。</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>硬碟空間不足。</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR裝置離線。</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR裝置離線。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知錯誤。</translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation>預覽模組未初始化。</translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation>串流未設定到預覽模組。</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>視窗控制代碼為空。</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>該視窗正在預覽。</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>通道或裝置不存在。</translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation>裝置未登入或登入失敗。</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>裝置位址錯誤。</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>串流資料頭錯誤。</translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation>查詢串流媒體參數失敗。</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>預覽已按通道模式啟動。</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>預覽已按串流模式啟動。</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>從媒體裝置取得資料失敗。</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>預覽尚未啟動。</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>控制代碼錯誤。</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>聲音正在播放。</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>開始播放聲音失敗。</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>該串流未在播放聲音。</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>停止播放聲音失敗。</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>錄影已開始。</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>錄影尚未開始。</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>串流媒體不支援此操作。</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>該通道不可用。</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>未取到串流。</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>裝置沒有影像能力集。</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>裝置未登入。</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>裝置網域解析失敗。</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>登入裝置失敗。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>裝置輸入參數無效。</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>裝置名稱不能重複，或裝置位址和連接埠號不能重複。</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>裝置名稱不能重複，或裝置標識不能重複。</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>通道索引超出範圍。</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>裝置索引超出範圍。</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>該裝置不是編碼裝置。</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>裝置已存在。</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>通道名稱輸入無效。</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>雲台速度無效。</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>預置點索引超出範圍。</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>通道為空。</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>通道不存在。</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>攝影機已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>群組輸入參數無效。</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>群組索引不能相同。</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>攝影機索引超出範圍。</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>攝影機輸入參數無效。</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>解碼器未登入。</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>解碼器網域解析失敗。</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>登入解碼器失敗。</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>解碼器輸入參數無效。</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>解碼器名稱不能重複，或解碼器位址和連接埠號不能重複。</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>解碼器名稱不能重複，或解碼器標識不能重複。</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>解碼器通道索引超出範圍。</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>解碼器輸出索引超出範圍。</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>解碼器索引超出範圍。</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>該裝置不是解碼器。</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>解碼器已存在。</translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation>未知的解碼器登入類型。</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>解碼器輸出的輸入參數無效。</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>取得解析度失敗。</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>電子地圖輸入參數無效。</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>熱點輸入參數無效。</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR未登入。</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>NVR網域解析失敗。</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>登入NVR失敗。</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>NVR輸入參數無效。</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>NVR名稱不能重複，或NVR位址和連接埠號不能重複。</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>NVR名稱不能重複，或NVR標識不能重複。</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR索引超出範圍。</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>該裝置不是NVR。</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>NVR已存在。</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>串流媒體伺服器輸入參數無效。</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>串流媒體伺服器位址和連接埠號不能重複。</translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation>該串流媒體伺服器名稱已被使用。</translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation>該串流媒體伺服器位址已被使用。</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>SMTP伺服器位址設定無效。</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>SMTP伺服器登入使用者名稱無效。</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>SMTP伺服器密碼無效。</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>收件者位址無效。</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>寄件者位址無效。</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>錄影檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>快照檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>遠端設定檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>移動偵測聲音檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>視訊異常警報聲音檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>警報輸入警報聲音檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>裝置異常警報聲音檔案路徑無效。</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>使用者名稱無效。</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>密碼無效。</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>輸入的使用者權限無效。</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>輸入的使用者等級錯誤。</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>該使用者等級無此權限。</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>攝影機不存在。</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>裝置不存在。</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>刪除快照檔案失敗！</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>刪除下載/剪輯檔案失敗！</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>資料庫邏輯異常！</translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation>匯入資料庫失敗！</translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation>比較資料庫失敗！</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>查詢資料庫欄位！</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>構造郵件失敗。</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>新增附件失敗。</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>傳送郵件失敗。</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation>傳送郵件失敗：未找到SMTP伺服器名稱。</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation>傳送郵件失敗：SMTP伺服器拒絕連線。</translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation>傳送郵件失敗：與SMTP伺服器的安全連線(TLS)失敗。</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation>傳送郵件失敗：SMTP伺服器拒絕了使用者名稱或密碼。</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation>傳送郵件失敗：SMTP伺服器未及時回應。</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>該名稱已存在。</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>取得硬碟裝置資訊失敗。</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>無法取得可用的解碼通道！</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>錯誤碼為%1。</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>佈防</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>替換資料庫失敗，無法複製資料庫。</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>升級資料庫失敗，無法複製資料庫。</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>升級資料庫失敗，錯誤碼：</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation>匯入資料庫失敗，資料庫版本無效。資料庫路徑： </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>匯入資料庫失敗，資料庫版本高於基準資料庫。</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>匯入資料庫失敗，無法複製資料庫。</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>匯入資料庫失敗，錯誤碼：</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>複製基準資料庫失敗，基準資料庫不存在。</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>複製基準資料庫失敗，無法複製資料庫。</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>需要應用程式修復資料庫。</translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation>串流媒體伺服器設定</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>位元率上限：</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>影格率：</translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>裝置連接埠範圍為2000到65535。</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation>裝置回報的連接埠%1不在1-65535範圍內。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>請選擇一個裝置。</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP位址不能為空。</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>子網路遮罩不能為空。</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>子網路遮罩不正確。</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>修改網路參數成功。</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>修改網路參數失敗！</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密碼不能為空。</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>恢復預設密碼成功。</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>恢復預設密碼失敗！</translation>
    </message>
    <message>
        <source>The device reported a port outside 1-65535.</source>
        <translation>裝置回報的連接埠不在1-65535範圍內。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>該裝置已存在。</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>這些裝置已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>確定要新增該裝置嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>確定要新增這些裝置嗎？</translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>線上裝置偵測</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>基本資訊</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC位址：</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>軟體版本：</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>裝置序號：</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>網路資訊</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP位址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>輸入密碼以修改網路資訊：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>恢復預設密碼</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation>重新整理（Pexd每15秒更新一次）</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
</context>
<context>
    <name>QtPexdItemModel</name>
    <message>
        <source>ID</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>已新增</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation>遠端備份</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>備份裝置：</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>剩餘空間：1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>備份所需空間：1000.00MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>備份播放器</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>取得磁碟資訊</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>未鎖定</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>攝影機 </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>基本資訊</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>使用者類型：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>確認：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP位址：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC：</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>串流媒體伺服器設定</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>連接埠設定</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP監聽連接埠：</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>私有連接埠：</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>連接埠池上限：</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>連接埠池下限：</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>通道設定</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>攝影機：</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>範本選擇</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>定時快照</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>事件快照</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>日範本</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>警報範本</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>範本%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>複製到</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>範本編輯</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>範本名稱不能為空。</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>範本名稱已存在。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>排程範本已修改，是否立即儲存？</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>是否更換範本？</translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>複製到</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation>圖片檔案(*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>預覽快照檔案</translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation>無郵件權限。</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>郵件傳送成功。</translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation>郵件傳送結果未知（伺服器在收到郵件後未回應）。</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>使用者類型：</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>登入時間：</translation>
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
        <translation>網路</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>系統資源不足，將停止所有預覽。</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation>參數複製</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>複製到：</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>全部攝影機</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>無預覽權限。</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>UPnPSettings</source>
        <translation>UPnP設定</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>啟用UPnP</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>連接埠類型：</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP連接埠：</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>伺服器連接埠：</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP連接埠：</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>連接埠狀態：</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>伺服器連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>RTSP連接埠範圍為1到65535。</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>連接埠類型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>外部IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>外部連接埠</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>連接埠狀態</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>HTTP連接埠</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>伺服器連接埠</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP連接埠</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>HTTP連接埠範圍為1-65535。</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>伺服器連接埠範圍為1-65535。</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>RTSP連接埠範圍為1-65535。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>啟用假日</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>假日名稱：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>按週</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>按日</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>開始日期：</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>第一個</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>第二個</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>第三個</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四個</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>最後一個</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>結束日期：</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>檔案路徑：</translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>請建立用於登入的超級使用者。</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>超級使用者：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>全部使用者</translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation>控制
面板</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>主
預覽</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>主預覽</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>主預覽(2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>主預覽(3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>主預覽(4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>電子
地圖</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>電子地圖</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>事件
搜尋</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>事件搜尋</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>攝影機
匯入</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>攝影機匯入</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>本機
日誌查詢</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>本機日誌查詢</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>使用者
管理</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>裝置
管理</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>裝置管理</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>攝影機
設定</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>系統
設定</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>警報
事件</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>警報事件</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>NVR
管理</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR管理</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>串流媒體
伺服器</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>串流媒體伺服器管理</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>電視
牆</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>電視牆</translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation>解碼器
管理</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>解碼器管理</translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation>螢幕
管理</translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation>螢幕管理</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation>Copyright (C) Vexmira。保留所有權利。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>可管理的攝影機數：</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>控制面板</translation>
    </message>
</context>
</TS>
