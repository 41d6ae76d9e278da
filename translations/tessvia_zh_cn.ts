<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Tessvia::CTessviaPanel</name>
    <message>
        <source>No channel</source>
        <translation>无通道</translation>
    </message>
    <message>
        <source>Channel %1 on %2</source>
        <translation>%2 的通道 %1</translation>
    </message>
    <message>
        <source>Rules drawn on the main stream</source>
        <translation>规则绘制于主码流</translation>
    </message>
    <message>
        <source>Rules drawn on the sub stream</source>
        <translation>规则绘制于子码流</translation>
    </message>
    <message>
        <source>Smart analysis</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Waiting for the camera</source>
        <translation>正在等待摄像机</translation>
    </message>
    <message>
        <source>No channel yet</source>
        <translation>暂无通道</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>已布防</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
