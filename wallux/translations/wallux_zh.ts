<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>矩阵大屏配置</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>解码器大屏配置</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>添加屏幕</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>昵称：</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行：</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>输入配置</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>添加解码器</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>私有域名</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>昵称：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>端口号范围为1到65535。</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>设备ID：</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>设备名称/序列号</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>正在写入...</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>解码器参数</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>屏幕配置</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>屏幕管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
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
        <translation>解码器配置</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>报警输入数：</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>报警输出数：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>解码版本：</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>面板版本：</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>网卡类型：</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>设备IP地址：</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>自动获取</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>设备端口：</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP端口：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>默认网关：</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>高级：</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>报警输入设置</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>报警输入：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>报警名称：</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>报警状态：</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>启用报警联动</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>布防时间：</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>报警布防时间设置，每天最多8个时间段</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>报警触发方式、触发录像、云台联动。</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>报警输出设置</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>报警输出：</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>每天有8个布防时间段，报警仅在这些时间段内有效。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>异常类型：</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>报警处理方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>查询方式：</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>主类型：</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>次类型：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232设置</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流控：</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation>重启配置</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>天：</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>时：</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>分：</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>升级文件：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>导入设备配置</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>导出设备配置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>电视墙主界面</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>屏幕：</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>屏幕控制4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>矩阵屏幕3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>场景：</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>默认布局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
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
        <translation>常规</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>获取解码器信息</translation>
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
        <translation>窗体</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>昵称：</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>解码器分辨率：</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>场景名称：</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>场景名称：</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>昵称：</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>视频制式：</translation>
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
        <translation>显示格式：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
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
        <translation>文件路径：</translation>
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
        <translation>闪烁</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>解码器没有可用于该窗口的空闲解码通道。</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>无解码通道</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>开始解码</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>停止解码</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>开始轮巡解码</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>停止轮巡解码</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>解码器状态</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>上传Logo</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>显示Logo</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>隐藏Logo</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>图像调节</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>修改屏幕信息</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>清除配置</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>解码状态</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>解码器名称：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>添加解码器</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>修改解码器</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>删除解码器</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>配置解码器</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>屏幕配置</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>添加屏幕</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>修改屏幕</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>删除屏幕</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>昵称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>未找到日志！</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>移动窗口失败</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>屏幕信息</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>行数范围为1到16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>列数范围为1到16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>添加屏幕信息</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>修改屏幕信息</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>昵称不能为空。</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>昵称不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该昵称已存在。</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>行号范围为1到%1。</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>列号范围为1到%1。</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>屏幕数已达上限。</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>保存失败。</translation>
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
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>服务器端口：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>昵称不能为空。</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>昵称不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该昵称已存在。</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>地址不能为空。</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>地址不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP地址不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>该设备已存在。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>端口号范围为1到65535。</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>解码器数已达上限。</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>无解码器管理权限。</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>设备序列号不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>添加失败（登录失败）！</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>添加的设备不是解码设备！</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>DNS地址不能为空。</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>DNS地址不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>该解码器已存在。</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>解码器序列号不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>修改失败！</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>修改失败（登录失败）！</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>在线设备</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>解码器状态</translation>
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
        <translation>标准H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>原始流</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>未知类型</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>私有类型</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>未封装</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>设备编号范围为1到255。</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000到65535。</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP端口范围为1到65535。</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M半双工</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M全双工</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M半双工</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M全双工</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M自适应</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M全双工</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>常闭</translation>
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
        <translation>1分钟</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP地址</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> 物理地址</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>按类型</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>按类型和时间</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主类型</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次类型</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>远程操作用户</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本地操作用户</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>远程主机地址</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制台</translation>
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
        <translation>打开升级文件</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>显示设备信息， </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>包括设备类型、通道数等。</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>配置设备常用参数 </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>（如设备名称、设备编号等）。</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>配置网络参数 </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>（如IP地址、端口等）。</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>配置报警输入/输出参数 </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>（如报警触发的联动方式、报警输入/输出的布防时间等）。</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>添加、修改和删除用户。</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>为每个用户分配操作权限。</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>为每种异常类型配置设备异常触发的联动方式。</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>检索并查看日志。</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>配置其他参数。 </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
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
        <translation>网络断开</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP地址冲突</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>读取参数失败。</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>保存失败，原因：用户ID错误。</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>保存解码器失败，原因：无权限。</translation>
    </message>
    <message>
        <source>General </source>
        <translation>常用 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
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
        <translation>报警输入 </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>报警输出 </translation>
    </message>
    <message>
        <source>User </source>
        <translation>用户 </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>异常 </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>其他 </translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>保存成功，参数需重启设备后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重启成功。</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>保存失败！错误项：</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>设备正在升级，请稍候。</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>是否保存已修改的设置？</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>日模板</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>模板%1</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>每天仅保留8个时间段。</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>报警输入联动设置</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>模拟报警输出 </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP报警输出 </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>移动侦测开始</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>移动侦测结束</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>视频遮挡开始</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>视频遮挡结束</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>信号丢失</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>硬盘故障</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD丢失</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>录像异常</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC连接断开</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>视频输入异常</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>网络摄像机IP地址冲突</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>非法关机</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>本地重启设备</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>本地登录</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>本地注销</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>本地配置参数</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>本地按文件回放</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>本地按时间回放</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>本地开始录像</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>本地停止录像</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>本地云台控制</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>本地预览</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>本地配置时间</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>本地升级</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>本地导出录像文件</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>本地格式化硬盘</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>本地导出配置文件</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>本地导入配置文件</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>本地备份文件</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>本地锁定录像文件</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>本地解锁录像文件</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>本地手动清除和触发报警</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>本地添加IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>本地删除IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>本地配置IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>本地开始备份</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>本地停止备份</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>本地备份开始时间</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>本地备份结束时间</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>本地添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>本地删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>本地配置网络硬盘</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>远程登录</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>远程注销</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>远程开始录像</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>远程停止录像</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>建立透明通道</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>断开透明通道</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>远程获取参数</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>远程配置参数</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>远程获取状态</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>远程布防</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>远程撤防</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>远程重启</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>开始语音对讲</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>结束语音对讲</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>远程按文件回放</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>远程按时间回放</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>远程云台控制</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>远程格式化硬盘</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>远程关机</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>远程锁定文件</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>远程解锁文件</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>远程导出配置文件</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>远程导入配置文件</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>远程导出录像文件</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>远程手动报警</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>远程添加IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>远程删除IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>远程配置IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>智能库重启</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>远程添加网络硬盘</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>远程删除网络硬盘</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>远程配置网络硬盘</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>硬盘信息</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART信息</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>录像超时</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>设备连接前端（IPC等）</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>设备断开前端（IPC等）</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>网络硬盘信息</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID信息</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>无日志查询权限。</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>解码器升级失败！</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>无升级解码器权限。</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>升级成功，需重启设备后生效，是否立即重启？</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>升级失败！</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>网络断开，状态未知。</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>升级文件语言版本不匹配。</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>重启解码器</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>确定要重启解码器吗？</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>无重启解码器权限。</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>恢复解码器默认</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>确定要恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>无恢复出厂设置权限。</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>恢复出厂设置失败！</translation>
    </message>
    <message>
        <source>Resume factory default successful.</source>
        <translation>恢复出厂设置成功。</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>恢复出厂设置成功，需重启后所有修改才能生效，是否立即重启？</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>无重启解码器权限。</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>导出远程配置文件</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>导出远程配置文件失败！</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1已存在，是否替换？</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>删除远程配置文件失败！</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>导出远程配置文件成功！</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>导入远程配置文件</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>导入远程配置文件成功！设备正在重启！</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>导入远程配置文件成功！重启后生效</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>设备名称不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>设备编号范围为1-255。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>设备端口范围为2000-65535。</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>子网掩码不能为空。</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>默认网关不正确。</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>报警名称不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP设置</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS设置</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>用户参数</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>用户数已达上限。</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>不能删除管理员。</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>不能删除正在使用的用户。</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>确定要删除此用户吗？</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>保存失败。</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>解码器数已达上限。</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>无解码器管理权限。</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>添加解码设备</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>添加解码器</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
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
        <translation>删除所选解码器？</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>解码器的远程配置不可用。</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>Wallux::CPTZControlWnd</name>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Auto Scan</source>
        <translation>自动扫描</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变倍</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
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
        <translation>灯光</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>添加/修改预置点</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>调用巡航</translation>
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
        <translation>调用轨迹</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>停止轨迹</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>开始记录轨迹</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>停止记录轨迹</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>预置点 </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>屏幕信息</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>该输出已用于屏幕拼接。</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>VGA0x和HDMI0x只能存在一个。</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>该解码器已被使用。</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>BNC1的解码子系统已用于大屏，BNC2无法使用</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>KX7730同一时间仅支持一路输出。</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>设置解码器信息失败。</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>修改解码器输出信息</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>修改解码器信息</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>获取解码器状态</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>修改解码器分辨率信息</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>获取解码器信息失败</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>屏幕配置界面初始化失败</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>屏幕数已达上限。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>确定要删除所选底图吗？</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>删除失败。</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>昵称不能为空。</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>昵称不能包含符号（&apos;）。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该昵称已存在。</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>无错误</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>复制场景到</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>保存场景成功！</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>保存场景失败！</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>监控点（无名称）</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>监控点%1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>上传Logo</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>打开Logo文件</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>图片文件 (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>位置不可用</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>更新Logo失败，请检查文件！</translation>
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
        <translation>开始解码</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>停止解码</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>开始轮巡</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>暂停轮巡</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>预览用途</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>报警用途</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>复位屏幕控制器</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>数据库错误。</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>正在轮巡%n个监控点</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>无监控点</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>正在解码</translation>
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
        <translation>开始动态解码</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>停止动态解码</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>解码器未在此窗口开始轮巡。</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>开始轮巡解码</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>解码器未在此窗口暂停轮巡。</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>停止轮巡解码</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>解码窗口分割</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>设置解码器信息失败。</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>显示控制失败！</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>开启解码声音</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>停止解码声音</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>该分组没有可轮巡的监控点。</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>不支持零通道。</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>输出未关联资源，请重新分配资源。</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>登录解码器失败。</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>没有空闲的解码图层。</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>开启漫游窗口失败</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>开始动态解码失败。</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>开始报警动态解码</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>所有子屏幕必须为普通屏幕！</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>所有子屏幕必须配置输出信息！</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>所有子屏幕必须为1画面分割！</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>除BNC1外，BNC不能加入拼接屏幕！</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>所有子屏幕必须为矩阵解码器！</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>所有子屏幕必须属于同一矩阵！</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2已被使用，BNC1的解码子系统不能用作大屏。</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>所有子屏幕必须属于同一解码器！</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>不支持该模式！（模式：2*2 2*3 3*2 2*4 4*2）</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1无法拼接屏幕：只有拼接系列解码器才能将其输出拼接为大屏。</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>该解码器无法拼接屏幕：只有拼接系列解码器才能将其输出拼接为大屏。</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>拼接屏幕</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>是否拼接屏幕？</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>拼接大屏失败</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>输出已分配通道解码，请重新配置输出</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>大屏监视器数量不足。</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>获取解码器信息失败</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>获取屏幕信息失败！</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>修改屏幕</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>修改屏幕信息失败！</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>切换场景失败！</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>复制场景到</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>初始化场景</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>初始化场景失败！</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>初始化场景成功！</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>修改场景名称</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>修改场景名称失败！</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>解码状态</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>解码类型</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>封装类型</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>解码帧率</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>显示帧率</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU负载</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>该设备已存在。</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>这些设备已存在。</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>确定要添加该设备吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>确定要添加这些设备吗？</translation>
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
        <translation>删除矩阵大屏</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>删除矩阵漫游窗口</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>删除解码器大屏</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>图像调节</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>当前位置：</translation>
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
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>显示在线设备</translation>
    </message>
</context>
</TS>
