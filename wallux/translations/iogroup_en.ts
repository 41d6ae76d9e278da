<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>Day Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
