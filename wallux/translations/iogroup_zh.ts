<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Wallux::CDecoderConfig</name>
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
        <source>Custom</source>
        <translation>自定义</translation>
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
</context>
</TS>
