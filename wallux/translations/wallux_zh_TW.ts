<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>矩陣大螢幕設定</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>解碼器大螢幕設定</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>新增螢幕</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>暱稱：</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>欄：</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>輸入設定</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>新增解碼器</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>私有網域</translation>
    </message>
    <message>
        <source>Nickname:</source>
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
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>連接埠號範圍為1到65535。</translation>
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
        <source>User Name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>裝置序號：</translation>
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
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>解碼器參數</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>螢幕設定</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>螢幕管理</translation>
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
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>警告</translation>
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
        <translation>解碼器設定</translation>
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
        <source>Exception</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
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
        <source>Version Information</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>解碼版本：</translation>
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
        <source>HTTP Port:</source>
        <translation>HTTP連接埠：</translation>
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
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>警報佈防時間設定，每天最多8個時段</translation>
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
        <source>Alarm Output</source>
        <translation>警報輸出</translation>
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
        <source>RS232 Settings</source>
        <translation>RS232設定</translation>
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
        <source>Restart config</source>
        <translation>重新啟動設定</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>天：</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>時：</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>分：</translation>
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
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>電視牆主介面</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>螢幕：</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>螢幕控制4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>矩陣螢幕3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>場景：</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>預設佈局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>取得解碼器資訊</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>暱稱：</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>解碼器解析度：</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>場景名稱：</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>場景名稱：</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>暱稱：</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>視訊制式：</translation>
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
        <translation>顯示格式：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>更新Logo</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>檔案路徑：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>位置：</translation>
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
        <translation>閃爍</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>解碼器沒有可用於該視窗的空閒解碼通道。</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>無解碼通道</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>開始解碼</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>停止解碼</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>開始輪播解碼</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>停止輪播解碼</translation>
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
        <source>Decoder Status</source>
        <translation>解碼器狀態</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>上傳Logo</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>顯示Logo</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>隱藏Logo</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>影像調整</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>視窗置頂</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>修改螢幕資訊</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>清除設定</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>解碼狀態</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>解碼器名稱：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>新增解碼器</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>修改解碼器</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>刪除解碼器</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>設定解碼器</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>螢幕設定</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>新增螢幕</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>修改螢幕</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>刪除螢幕</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>暱稱</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>未找到日誌！</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>欄</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>移動視窗失敗</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>螢幕資訊</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>列數範圍為1到16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>欄數範圍為1到16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>新增螢幕資訊</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>修改螢幕資訊</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>暱稱不能為空。</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>暱稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>該暱稱已存在。</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>列號範圍為1到%1。</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>欄號範圍為1到%1。</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>螢幕數已達上限。</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>儲存失敗。</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>未修改</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>伺服器位址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>伺服器連接埠：</translation>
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
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>暱稱不能包含符號（&apos;）。</translation>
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
        <source>IP address cannot be empty.</source>
        <translation>IP位址不能為空。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>位址不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP位址不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>該裝置已存在。</translation>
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
        <source>Decoder number already achieved maximum.</source>
        <translation>解碼器數已達上限。</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>無解碼器管理權限。</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>裝置序號不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>新增失敗（登入失敗）！</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>新增的裝置不是解碼裝置！</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>DNS位址不能為空。</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>DNS位址不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>該解碼器已存在。</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>解碼器序號不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>修改失敗！</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>修改失敗（登入失敗）！</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>線上裝置</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>解碼器狀態</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>used</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>私有264</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>標準H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>原始串流</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>未知類型</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>私有類型</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>未封裝</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>General </source>
        <translation>一般 </translation>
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
        <source>Alarm In </source>
        <translation>警報輸入 </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>警報輸出 </translation>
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
        <source>Other </source>
        <translation>其他 </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>裝置編號範圍為1到255。</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>裝置連接埠範圍為2000到65535。</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP連接埠範圍為1到65535。</translation>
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
        <source>User name</source>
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
        <source>Alarm Output</source>
        <translation>警報輸出</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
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
        <source>ID</source>
        <translation>序號</translation>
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
        <source>Open Upgrade File</source>
        <translation>開啟升級檔案</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>升級檔案</translation>
    </message>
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
        <source>Configure network parameters </source>
        <translation>設定網路參數 </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>（如IP位址、連接埠等）。</translation>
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
        <source>Add, modify and delete the user.</source>
        <translation>新增、修改和刪除使用者。</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>為每個使用者分配操作權限。</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>為每種異常類型設定裝置異常觸發的聯動方式。</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>搜尋並檢視日誌。</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>設定其他參數。 </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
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
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>網路斷開</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP位址衝突</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法存取</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>讀取參數失敗。</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>儲存失敗，原因：使用者ID錯誤。</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>儲存解碼器失敗，原因：無權限。</translation>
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
        <source>Save successful.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>儲存失敗！錯誤項：</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>裝置正在升級，請稍候。</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>是否儲存已修改的設定？</translation>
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
        <source>Only 8 time frames per day are kept.</source>
        <translation>每天僅保留8個時段。</translation>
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
        <source>Alarm In Action Settings</source>
        <translation>警報輸入聯動設定</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>類比警報輸出 </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP警報輸出 </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>警報輸入</translation>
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
        <source>Signal Lost</source>
        <translation>訊號遺失</translation>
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
        <source>The start time should be earlier than end time.</source>
        <translation>開始時間應早於結束時間。</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>無日誌查詢權限。</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>解碼器升級失敗！</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>無升級解碼器權限。</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>升級成功，需重新啟動裝置後生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>升級失敗！</translation>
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
        <source>Reboot Decoder</source>
        <translation>重新啟動解碼器</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>確定要重新啟動解碼器嗎？</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>無重新啟動解碼器權限。</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>恢復解碼器預設</translation>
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
        <source>Resume factory default successful.</source>
        <translation>恢復出廠設定成功。</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>恢復出廠設定成功，需重新啟動後所有修改才能生效，是否立即重新啟動？</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>無重新啟動解碼器權限。</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>設定檔案</translation>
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
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1已存在，是否替換？</translation>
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
        <source>Import Remote Config File</source>
        <translation>匯入遠端設定檔案</translation>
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
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>裝置名稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>裝置編號範圍為1-255。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP位址不正確。</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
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
        <source>Default gateway is not correct.</source>
        <translation>預設閘道不正確。</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>警報名稱不能包含符號（&apos;）。</translation>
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
        <source>User Parameters</source>
        <translation>使用者參數</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>使用者數已達上限。</translation>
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
        <source>Delete User</source>
        <translation>刪除使用者</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>確定要刪除此使用者嗎？</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>儲存失敗。</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>解碼器數已達上限。</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>無解碼器管理權限。</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>新增解碼裝置</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>線上裝置</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>新增解碼器</translation>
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
        <source>Delete the selected decoder?</source>
        <translation>刪除所選解碼器？</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登入失敗！</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>解碼器的遠端設定不可用。</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
</context>
<context>
    <name>Wallux::CPTZControlWnd</name>
    <message>
        <source>PTZ</source>
        <translation>雲台</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>自動掃描</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>變焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>對焦</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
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
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預置點</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>軌跡</translation>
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
        <source>Patrol</source>
        <translation>巡航</translation>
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
        <source>Pattern</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>預置點 </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>全部展開</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>螢幕資訊</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>該輸出已用於螢幕拼接。</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>VGA0x和HDMI0x只能存在一個。</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>該解碼器已被使用。</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>BNC1的解碼子系統已用於大螢幕，BNC2無法使用</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>KX7730同一時間僅支援一路輸出。</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>設定解碼器資訊失敗。</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>修改解碼器輸出資訊</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>修改解碼器資訊</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>取得解碼器狀態</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>修改解碼器解析度資訊</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>取得解碼器資訊失敗</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>螢幕設定介面初始化失敗</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>螢幕數已達上限。</translation>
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
        <source>Are you sure you want to delete selected background?</source>
        <translation>確定要刪除所選底圖嗎？</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>刪除失敗。</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>暱稱不能為空。</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>暱稱不能包含符號（&apos;）。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>該暱稱已存在。</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>無錯誤</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>複製場景到</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>儲存場景成功！</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>儲存場景失敗！</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>攝影機（無名稱）</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>攝影機%1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>上傳Logo</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>開啟Logo檔案</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>圖片檔案 (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>位置不可用</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>更新Logo失敗，請檢查檔案！</translation>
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
        <translation>開始解碼</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>停止解碼</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>開始輪播</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>暫停輪播</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>預覽用途</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>警報用途</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>雲台</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>重設螢幕控制器</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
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
        <source>Database error.</source>
        <translation>資料庫錯誤。</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>正在輪播%n台攝影機</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>無攝影機</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>正在解碼</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1 通道%2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>開始動態解碼</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>停止動態解碼</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>解碼器未在此視窗開始輪播。</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>開始輪播解碼</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>解碼器未在此視窗暫停輪播。</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>停止輪播解碼</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>解碼視窗分割</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>設定解碼器資訊失敗。</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>顯示控制失敗！</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>開啟解碼聲音</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>停止解碼聲音</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>該群組沒有可輪播的攝影機。</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>不支援零通道。</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>輸出未關聯資源，請重新分配資源。</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>登入解碼器失敗。</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>沒有空閒的解碼圖層。</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>開啟漫遊視窗失敗</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>開始動態解碼失敗。</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>開始警報動態解碼</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>所有子螢幕必須為普通螢幕！</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>所有子螢幕必須設定輸出資訊！</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>所有子螢幕必須為1畫面分割！</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>除BNC1外，BNC不能加入拼接螢幕！</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>所有子螢幕必須為矩陣解碼器！</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>所有子螢幕必須屬於同一矩陣！</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2已被使用，BNC1的解碼子系統不能用作大螢幕。</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>所有子螢幕必須屬於同一解碼器！</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>不支援該模式！（模式：2*2 2*3 3*2 2*4 4*2）</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1無法拼接螢幕：只有拼接系列解碼器才能將其輸出拼接為大螢幕。</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>該解碼器無法拼接螢幕：只有拼接系列解碼器才能將其輸出拼接為大螢幕。</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>拼接螢幕</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>是否拼接螢幕？</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>拼接大螢幕失敗</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>輸出已分配通道解碼，請重新設定輸出</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>大螢幕監視器數量不足。</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>取得解碼器資訊失敗</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>取得螢幕資訊失敗！</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>修改螢幕</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>修改螢幕資訊失敗！</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>切換場景失敗！</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>複製場景到</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>初始化場景</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>初始化場景失敗！</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>初始化場景成功！</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>修改場景名稱</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>修改場景名稱失敗！</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>通道號</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>解碼狀態</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>解碼類型</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>封裝類型</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>解碼影格率</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>顯示影格率</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU負載</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>序號</translation>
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
        <source>Serial No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>已新增</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <source>This device already exist.</source>
        <translation>該裝置已存在。</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>這些裝置已存在。</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>確定要新增該裝置嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>確定要新增這些裝置嗎？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>刪除矩陣大螢幕</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>刪除矩陣漫遊視窗</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>刪除解碼器大螢幕</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>影像調整</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>目前位置：</translation>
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
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>遠端設定</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>顯示線上裝置</translation>
    </message>
</context>
</TS>
