<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <name>QObject</name>
    <message>
        <source>No log found!</source>
        <translation>未找到日志！</translation>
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
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
</TS>
