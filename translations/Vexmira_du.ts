<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message>
        <source>Please choose a clip.</source>
        <translation>Kies een fragment.</translation>
    </message>
    <message>
        <source>No backup record file privilege.</source>
        <translation>Geen recht voor back-up van opnamebestanden.</translation>
    </message>
</context>
<context>
    <name>AddDVRWidgetClass</name>
    <message>
        <source>AddDVRWidget</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Privédomein</translation>
    </message>
    <message>
        <source>Add Third-Party IPC</source>
        <translation>IP-camera van derden toevoegen</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocoltype:</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-server</translation>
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
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Poortnr. ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Apparaatnaam / serienr.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Factory Type:</source>
        <translation>Fabrikant:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Aantal kanalen:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Kanaalnr. ligt tussen 1 en 64.</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Import to Group</source>
        <translation>Importeren in groep</translation>
    </message>
</context>
<context>
    <name>AddSMSDlgUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Nick Name:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfg</name>
    <message>
        <source>No PreRecord</source>
        <translation>Geen vooropname</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>25s</source>
        <translation>25 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Duration ranges from 0 to 60.</source>
        <translation>Duur ligt tussen 0 en 60.</translation>
    </message>
</context>
<context>
    <name>AdvancedRecordCfgClass</name>
    <message>
        <source>AdvancedRecordCfg</source>
        <translation>Geavanceerde opname</translation>
    </message>
    <message>
        <source>Pre Record:</source>
        <translation>Vooropname:</translation>
    </message>
    <message>
        <source>Post Record:</source>
        <translation>Naopname:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Redundant:</source>
        <translation>Redundantie:</translation>
    </message>
    <message>
        <source>Audio Record:</source>
        <translation>Audio-opname:</translation>
    </message>
    <message>
        <source>Enable CABAC:</source>
        <translation>CABAC inschakelen:</translation>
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
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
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
        <translation>Video</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video en audio</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>I frame interval ranges from 1 to 400.</source>
        <translation>I-frame-interval ligt tussen 1 en 400.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. bitrate ligt tussen 32 en 16384.</translation>
    </message>
    <message>
        <source>Max bitrate ranges from %1 to %2.</source>
        <translation>Max. bitrate ligt tussen %1 en %2.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. bitrate:</translation>
    </message>
    <message>
        <source>I frame interval cannot be empty.</source>
        <translation>I-frame-interval mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Max bit rate cannot be empty.</source>
        <translation>Max. bitrate mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. bitrate ligt tussen 32 en 16384.</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Alle frames</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>aangepast</translation>
    </message>
</context>
<context>
    <name>AdvancedResolutionCfgClass</name>
    <message>
        <source>AdvancedResolutionCfg</source>
        <translation>Geavanceerde resolutie</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Streamtype:</translation>
    </message>
    <message>
        <source>Bitrate Type:</source>
        <translation>Bitratetype:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. bitrate:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Framerate:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>Frametype:</translation>
    </message>
    <message>
        <source>I Frame Interval:</source>
        <translation>I-frame-interval:</translation>
    </message>
    <message>
        <source>Video Encode Type:</source>
        <translation>Videocodering:</translation>
    </message>
    <message>
        <source>Video Encode Complexity:</source>
        <translation>Complexiteit videocodering:</translation>
    </message>
    <message>
        <source>Enable Drawn Frame</source>
        <translation>Frames overslaan inschakelen</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfg</name>
    <message>
        <source>1s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4 s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>Interval ranges from %1 to %2.</source>
        <translation>Interval ligt tussen %1 en %2.</translation>
    </message>
    <message>
        <source>Count ranges from %1 to %2.</source>
        <translation>Aantal ligt tussen %1 en %2.</translation>
    </message>
</context>
<context>
    <name>AdvancedSnapshotCfgClass</name>
    <message>
        <source>AdvancedSnapshotCfg</source>
        <translation>Geavanceerde momentopname</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Continuous:</source>
        <translation>Continu:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Gebeurtenis:</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Aantal:</translation>
    </message>
</context>
<context>
    <name>CAbsentLibraryPage</name>
    <message>
        <source>The TV wall module is not installed.</source>
        <translation>De videowandmodule is niet geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>CAddDeviceThread</name>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Add succeed!</source>
        <translation>Toegevoegd!</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Toevoegen mislukt!</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Maximumaantal apparaten is al bereikt.</translation>
    </message>
    <message>
        <source>The failed device(s) are:</source>
        <translation>Mislukte apparaten:</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR toevoegen</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinden met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Import Camera</source>
        <translation>Camera&apos;s importeren</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Maximumaantal groepen is al bereikt.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Groep maken mislukt!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Deze groep heeft het maximumaantal camera&apos;s.</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Maximumaantal camera&apos;s is al bereikt.</translation>
    </message>
</context>
<context>
    <name>CAddDvrDialog</name>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Poortnr. ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Kanaalnr. ligt tussen 1 en 64.</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Serverpoort:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Apparaat-ID:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Apparaatnaam / serienr.</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Domeinnaam apparaat:</translation>
    </message>
    <message>
        <source>IP/DDNS:</source>
        <translation>IP/DDNS:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>There is some channel at preview or recording in this device, please stop it before proceeding!</source>
        <translation>Op dit apparaat is een kanaal in liveweergave of opname; stop dit eerst!</translation>
    </message>
    <message>
        <source>The device is proceeding voice talk broadcast, please stop first.</source>
        <translation>Het apparaat voert een intercom-omroep uit; stop deze eerst.</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Geïmporteerd!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>The import failed device(s) are:</source>
        <translation>Apparaten waarvan het importeren mislukte:</translation>
    </message>
</context>
<context>
    <name>CAddNvrDialog</name>
    <message>
        <source>Device ID:</source>
        <translation>Apparaat-ID:</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>ongewijzigd</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS-adres:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>This NVR already exist.</source>
        <translation>Deze NVR bestaat al.</translation>
    </message>
    <message>
        <source>Device identification cannot be empty.</source>
        <translation>Apparaatidentificatie mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Device identification cannot contain the following symbol (&apos;).</source>
        <translation>Apparaatidentificatie mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Poortnr. ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Aanmelden...</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Toevoegen...</translation>
    </message>
</context>
<context>
    <name>CAddSMSDlg</name>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Poortnr. ligt tussen 554 en 65535.</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>This IP already exist.</source>
        <translation>Dit IP bestaat al.</translation>
    </message>
    <message>
        <source>Add stream media server failed!</source>
        <translation>Streamingserver toevoegen mislukt!</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Deze naam bestaat al.</translation>
    </message>
    <message>
        <source>Modify stream media server failed!</source>
        <translation>Streamingserver wijzigen mislukt!</translation>
    </message>
</context>
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analoge alarmuitgang </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP-alarmuitgang </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
</context>
<context>
    <name>CAlarmEvent</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Wilt u e-mail configureren?</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Auto-liveweergave aan</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Info wissen</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Auto verbergen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Close AutoPreview</source>
        <translation>Auto-liveweergave uit</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> bestaat niet.</translation>
    </message>
    <message>
        <source>No TV wall operate privilege.</source>
        <translation>Geen recht voor bediening van videowand.</translation>
    </message>
    <message>
        <source>Are you sure you want to clear alarm information?</source>
        <translation>Weet u zeker dat u de alarminformatie wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear event information?</source>
        <translation>Weet u zeker dat u de gebeurtenisinformatie wilt wissen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>No device is armed, so no alarm can arrive. Arm devices under Tools &gt; Device Setalarm.</source>
        <translation>Geen apparaat actief: geen alarmen. Activeer via Extra &gt; Apparaatalarm instellen.</translation>
    </message>
</context>
<context>
    <name>CAlarmEventClass</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Info wissen</translation>
    </message>
    <message>
        <source>Open AutoPreview</source>
        <translation>Auto-liveweergave aan</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Auto verbergen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Video Abnormal</source>
        <translation>Videostoring</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Device Abnormal</source>
        <translation>Apparaatstoring</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Ander alarm</translation>
    </message>
</context>
<context>
    <name>CAlarmModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarmtijd</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>Alarmbron</translation>
    </message>
    <message>
        <source>Alarm Detail</source>
        <translation>Alarmdetail</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>Alarminhoud</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail sturen</translation>
    </message>
    <message>
        <source>Show In TV Wall</source>
        <translation>Op videowand tonen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarmnotitie</translation>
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
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewClass</name>
    <message>
        <source>CAlarmPreview</source>
        <translation>Alarm-liveweergave</translation>
    </message>
    <message>
        <source>Alarm Address:</source>
        <translation>Alarmadres:</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarmtype:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>CAlarmPreviewWnd</name>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Failed to quick create array.</source>
        <translation>Snel array maken mislukt.</translation>
    </message>
    <message>
        <source>Device is quick-creating array now...</source>
        <translation>Apparaat maakt nu snel een array...</translation>
    </message>
    <message>
        <source>Quick create array successfully.</source>
        <translation>Array snel gemaakt.</translation>
    </message>
    <message>
        <source>Quick create array abnormally.</source>
        <translation>Snel array maken afwijkend beëindigd.</translation>
    </message>
</context>
<context>
    <name>CArrayQuickConfigDlgClass</name>
    <message>
        <source>CArrayQuickConfigDlg</source>
        <translation>Snel array maken</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Voortgang:</translation>
    </message>
</context>
<context>
    <name>CAuxAlarmAction</name>
    <message>
        <source>CAuxAlarmAction</source>
        <translation>Hulpalarmacties</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Actieformulier</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>bijschrift</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>regel</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidssignaal</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Melden aan centrale</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Waarschuwing op monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Beeld uploaden naar FTP</translation>
    </message>
    <message>
        <source>Wireless Audible and Visual Alarm</source>
        <translation>Draadloos akoestisch en optisch alarm</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang aansturen</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Actielijst</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analoge alarmuitgang </translation>
    </message>
</context>
<context>
    <name>CBackupDialogBase</name>
    <message>
        <source>Free Space(MB):</source>
        <translation>Vrije ruimte (MB):</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bezig...</translation>
    </message>
</context>
<context>
    <name>CBaseDialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>CBaseDialogClass</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Online apparaten</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CBaseFrame</name>
    <message>
        <source>The tools of this page are not part of this version.</source>
        <translation>De hulpmiddelen van deze pagina maken geen deel uit van deze versie.</translation>
    </message>
</context>
<context>
    <name>CBasePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Cannot play %1.</source>
        <translation>Kan %1 niet afspelen.</translation>
    </message>
    <message>
        <source>Start playback failed!</source>
        <translation>Afspelen starten mislukt!</translation>
    </message>
    <message>
        <source>Snapshot failed!</source>
        <translation>Momentopname mislukt!</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Videobestand selecteren</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videobestanden</translation>
    </message>
    <message>
        <source>The video file does not support voice.</source>
        <translation>Het videobestand ondersteunt geen geluid.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
</context>
<context>
    <name>CBasePlayWndClass</name>
    <message>
        <source>CBasePlayWnd</source>
        <translation>Afspeelvenster</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>snelheid</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>tijd/tijd</translation>
    </message>
</context>
<context>
    <name>CBonjourCfg</name>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour-instellingen</translation>
    </message>
    <message>
        <source>Enable Bonjour</source>
        <translation>Bonjour inschakelen</translation>
    </message>
    <message>
        <source>Friendly Name:</source>
        <translation>Weergavenaam:</translation>
    </message>
    <message>
        <source>Friendly name cannot be empty.</source>
        <translation>Weergavenaam mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CBroadCastThread</name>
    <message>
        <source>Stop Broadcast</source>
        <translation>Omroep stoppen</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Geen recht voor omroep.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Omroep starten mislukt!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Omroep starten</translation>
    </message>
</context>
<context>
    <name>CBroadCastWidget</name>
    <message>
        <source>Broadcast</source>
        <translation>Omroep</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bezig...</translation>
    </message>
    <message>
        <source>Start broadcast succeed.</source>
        <translation>Omroep gestart.</translation>
    </message>
    <message>
        <source>Stop broadcast succeed.</source>
        <translation>Omroep gestopt.</translation>
    </message>
</context>
<context>
    <name>CCDParam</name>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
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
        <translation>Auto-regeling</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Auto Trace</source>
        <translation>Auto-volgen</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Eén druk</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Binnen</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Outdoor Auto</source>
        <translation>Buiten auto</translation>
    </message>
    <message>
        <source>SodiumLight Auto</source>
        <translation>Natriumlamp auto</translation>
    </message>
    <message>
        <source>Autotrace</source>
        <translation>Auto-volgen</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Auto-iris</translation>
    </message>
    <message>
        <source>Manual Iris</source>
        <translation>Handmatige iris</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>45s</source>
        <translation>45 s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normale modus</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Left-Right</source>
        <translation>Links-rechts</translation>
    </message>
    <message>
        <source>Up-Down</source>
        <translation>Boven-onder</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>BNC Output</source>
        <translation>BNC-uitgang</translation>
    </message>
    <message>
        <source>Auto * 8(320000us)</source>
        <translation>Auto * 8 (320000 µs)</translation>
    </message>
    <message>
        <source>Auto * 5(200000us)</source>
        <translation>Auto * 5 (200000 µs)</translation>
    </message>
    <message>
        <source>Auto * 4(160000us)</source>
        <translation>Auto * 4 (160000 µs)</translation>
    </message>
    <message>
        <source>Auto * 2(80000us)</source>
        <translation>Auto * 2 (80000 µs)</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Input exposure time is not correct.</source>
        <translation>Ingevoerde belichtingstijd is onjuist.</translation>
    </message>
    <message>
        <source>Save successful!</source>
        <translation>Opgeslagen!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Opslaan mislukt!</translation>
    </message>
    <message>
        <source> Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation> Netwerkstoring, %1 kan de mogelijkheden niet ophalen. Foutcode: %2.</translation>
    </message>
    <message>
        <source>Default.</source>
        <translation>Standaard.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Settings modified, do you want to save?</source>
        <translation>Instellingen gewijzigd, wilt u opslaan?</translation>
    </message>
</context>
<context>
    <name>CCDParamClass</name>
    <message>
        <source>CCDParam</source>
        <translation>CCD-parameters</translation>
    </message>
    <message>
        <source>Video Parameters</source>
        <translation>Videoparameters</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Witbalans</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichting</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>Day Night Filter</source>
        <translation>Dag/nacht-filter</translation>
    </message>
    <message>
        <source>Gamma Correction</source>
        <translation>Gammacorrectie</translation>
    </message>
    <message>
        <source>Digital Noise Reduction</source>
        <translation>Digitale ruisonderdrukking</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>Tegenlicht</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helderheid:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Verzadiging:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tint:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Scherpte:</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Versterking:</translation>
    </message>
    <message>
        <source>White Balance Mode:</source>
        <translation>Witbalansmodus:</translation>
    </message>
    <message>
        <source>White Balance R Gain:</source>
        <translation>Witbalans R-versterking:</translation>
    </message>
    <message>
        <source>White Balance B Gain:</source>
        <translation>Witbalans B-versterking:</translation>
    </message>
    <message>
        <source>Exposure Mode:</source>
        <translation>Belichtingsmodus:</translation>
    </message>
    <message>
        <source>Exposure Time:</source>
        <translation>Belichtingstijd:</translation>
    </message>
    <message>
        <source>us</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>Iris Mode:</source>
        <translation>Irismodus:</translation>
    </message>
    <message>
        <source>Auto Aperture Level:</source>
        <translation>Auto-irisniveau:</translation>
    </message>
    <message>
        <source>WDR Mode:</source>
        <translation>WDR-modus:</translation>
    </message>
    <message>
        <source>WDR Level 1:</source>
        <translation>WDR-niveau 1:</translation>
    </message>
    <message>
        <source>WDR Level 2:</source>
        <translation>WDR-niveau 2:</translation>
    </message>
    <message>
        <source>WDR Contrast:</source>
        <translation>WDR-contrast:</translation>
    </message>
    <message>
        <source>Filter Mode:</source>
        <translation>Filtermodus:</translation>
    </message>
    <message>
        <source>Day -&gt; Night:</source>
        <translation>Dag -&gt; nacht:</translation>
    </message>
    <message>
        <source>Night -&gt; Day:</source>
        <translation>Nacht -&gt; dag:</translation>
    </message>
    <message>
        <source>Filter Time:</source>
        <translation>Filtertijd:</translation>
    </message>
    <message>
        <source>Gamma Correction:</source>
        <translation>Gammacorrectie:</translation>
    </message>
    <message>
        <source>Correction level:</source>
        <translation>Correctieniveau:</translation>
    </message>
    <message>
        <source>Digital Noise Reduction:</source>
        <translation>Digitale ruisonderdrukking:</translation>
    </message>
    <message>
        <source>DNR Level:</source>
        <translation>DNR-niveau:</translation>
    </message>
    <message>
        <source>DNR Spectral Level:</source>
        <translation>DNR ruimtelijk niveau:</translation>
    </message>
    <message>
        <source>DNR Temporal Level:</source>
        <translation>DNR temporeel niveau:</translation>
    </message>
    <message>
        <source>Back Light Mode:</source>
        <translation>Tegenlichtmodus:</translation>
    </message>
    <message>
        <source>Back Light Level:</source>
        <translation>Tegenlichtniveau:</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Netfrequentie:</translation>
    </message>
    <message>
        <source>Mirror:</source>
        <translation>Spiegelen:</translation>
    </message>
    <message>
        <source>Digital Zoom:</source>
        <translation>Digitale zoom:</translation>
    </message>
    <message>
        <source>Dead Pixel Detect:</source>
        <translation>Dode pixels detecteren:</translation>
    </message>
    <message>
        <source>EPTZ:</source>
        <translation>EPTZ:</translation>
    </message>
    <message>
        <source>Local Output:</source>
        <translation>Lokale uitgang:</translation>
    </message>
    <message>
        <source>Line Encode:</source>
        <translation>Lijncodering:</translation>
    </message>
    <message>
        <source>Mode Trans:</source>
        <translation>Modusovergang:</translation>
    </message>
    <message>
        <source>Scene Mode:</source>
        <translation>Scènemodus:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>CCameraImport</name>
    <message>
        <source>Import Camera</source>
        <translation>Camera&apos;s importeren</translation>
    </message>
    <message>
        <source>Import succeed!</source>
        <translation>Geïmporteerd!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>Already has maximum cameras.</source>
        <translation>Maximumaantal camera&apos;s is al bereikt.</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Deze groep heeft het maximumaantal camera&apos;s.</translation>
    </message>
    <message>
        <source>The failed channel(s) are:</source>
        <translation>Mislukte kanalen:</translation>
    </message>
</context>
<context>
    <name>CCameraNode</name>
    <message>
        <source>Camera01</source>
        <translation>Camera01</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Show Alarm History</source>
        <translation>Alarmgeschiedenis tonen</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>CChartFrame</name>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
</context>
<context>
    <name>CComplexCalendarTimePopupClass</name>
    <message>
        <source>CComplexCalendarTimePopup</source>
        <translation>Kalender en tijd</translation>
    </message>
    <message>
        <source>Quick select</source>
        <translation>Snelkeuze</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>Lezen...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schrijven...</translation>
    </message>
</context>
<context>
    <name>CControlPanelFrame</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This operation will stop all cycle preview, do you want continue?</source>
        <translation>Hiermee stoppen alle sequentieweergaven; wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Main View: Live view and playback; realize video operations </source>
        <translation>Hoofdweergave: liveweergave en afspelen; videobewerkingen uitvoeren </translation>
    </message>
    <message>
        <source>(e.g., picture capture, recording, PTZ control, etc.).</source>
        <translation>(bijv. beeld vastleggen, opnemen, PTZ-besturing enz.).</translation>
    </message>
    <message>
        <source>Emap View: Manage and display Emap and hot spots; realize Emap operations </source>
        <translation>E-mapweergave: e-maps en hotspots beheren en tonen; e-mapbewerkingen uitvoeren </translation>
    </message>
    <message>
        <source>(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).</source>
        <translation>(bijv. kaart in-/uitzoomen, hotspot bekijken, alarm tonen enz.).</translation>
    </message>
    <message>
        <source>Event Search: Search and play back event record files; realize playback operation.</source>
        <translation>Gebeurtenissen zoeken: opnamebestanden van gebeurtenissen zoeken en afspelen.</translation>
    </message>
    <message>
        <source>Playback: Search and play back remote record files; realize playback operation.</source>
        <translation>Afspelen: externe opnamebestanden zoeken en afspelen.</translation>
    </message>
    <message>
        <source>TV Wall View: Configure and operate TV wall.</source>
        <translation>Videowandweergave: videowand configureren en bedienen.</translation>
    </message>
    <message>
        <source>Camera Import: Add, modify and delete groups; import/export camera.</source>
        <translation>Camera&apos;s importeren: groepen toevoegen, wijzigen en verwijderen; camera&apos;s importeren/exporteren.</translation>
    </message>
    <message>
        <source>Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).</source>
        <translation>Lokaal logboek zoeken: lokale logboeken (alarm-, bedienings-, systeemlogboek) zoeken, bekijken en back-uppen.</translation>
    </message>
    <message>
        <source>User Management: Add, modify and delete the user.</source>
        <translation>Gebruikersbeheer: gebruikers toevoegen, wijzigen en verwijderen.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Elke gebruiker bedieningsrechten toewijzen.</translation>
    </message>
    <message>
        <source>DVR Management: Add, modify and delete the encoding device; configure parameters </source>
        <translation>DVR-beheer: encoderapparaten toevoegen, wijzigen en verwijderen; parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, HDD, etc.) of the added device.</source>
        <translation>(bijv. netwerk, alarmingang/-uitgang, HDD enz.) van het toegevoegde apparaat.</translation>
    </message>
    <message>
        <source>NVR Management: Add, modify and delete the storage server; configure parameters </source>
        <translation>NVR-beheer: opslagservers toevoegen, wijzigen en verwijderen; parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., record schedule, network, HDD, etc.) of the added storage server.</source>
        <translation>(bijv. opnameschema, netwerk, HDD enz.) van de toegevoegde opslagserver.</translation>
    </message>
    <message>
        <source>Stream Media Server: Add, modify and delete the stream media server; configure parameters </source>
        <translation>Streamingserver: streamingservers toevoegen, wijzigen en verwijderen; parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., RTSP port, port upper/lower limit, etc.) of the added stream media server.</source>
        <translation>(bijv. RTSP-poort, boven-/ondergrens poort enz.) van de toegevoegde streamingserver.</translation>
    </message>
    <message>
        <source>Hardware Decoder: Add, modify and delete the decoder; configure parameters </source>
        <translation>Hardwaredecoder: decoders toevoegen, wijzigen en verwijderen; parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., network, alarm input/output, exception, etc.) of the added decoder.</source>
        <translation>(bijv. netwerk, alarmingang/-uitgang, storing enz.) van de toegevoegde decoder.</translation>
    </message>
    <message>
        <source>Camera Config: Configure camera parameters </source>
        <translation>Cameraconfiguratie: cameraparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., image quality, record schedule, motion detection, etc.).</source>
        <translation>(bijv. beeldkwaliteit, opnameschema, bewegingsdetectie enz.).</translation>
    </message>
    <message>
        <source>Configure the general parameters </source>
        <translation>Algemene parameters configureren </translation>
    </message>
    <message>
        <source>(e.g., saving path of files, alarm sound, Email, etc.).</source>
        <translation>(bijv. opslagpad van bestanden, alarmgeluid, e-mail enz.).</translation>
    </message>
    <message>
        <source>Screen Management: Add, modify and delete the screen; configure parameters</source>
        <translation>Schermbeheer: schermen toevoegen, wijzigen en verwijderen; parameters configureren</translation>
    </message>
    <message>
        <source>(e.g. the rows or cols of the screen, etc.).</source>
        <translation>(bijv. rijen of kolommen van het scherm enz.).</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Snel initialiseren</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Initialiseren op voorgrond</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Initialiseren op achtergrond</translation>
    </message>
    <message>
        <source>Not Initialized</source>
        <translation>Niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Failed to create array!</source>
        <translation>Array maken mislukt!</translation>
    </message>
    <message>
        <source>Create array succeed.</source>
        <translation>Array gemaakt.</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Array maken</translation>
    </message>
</context>
<context>
    <name>CCreateArrayDlgClass</name>
    <message>
        <source>CCreateArrayDlg</source>
        <translation>Array maken</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Arraytype:</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Initialisatietype:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fysieke schijf:</translation>
    </message>
    <message>
        <source>Array Capacity(GB):</source>
        <translation>Arraycapaciteit (GB):</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlg</name>
    <message>
        <source>Quickly Initialize</source>
        <translation>Snel initialiseren</translation>
    </message>
    <message>
        <source>Foreground Initialize</source>
        <translation>Initialiseren op voorgrond</translation>
    </message>
    <message>
        <source>Background Initialize</source>
        <translation>Initialiseren op achtergrond</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capaciteit (GB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Toegewezen</translation>
    </message>
    <message>
        <source>Unallocated</source>
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Capacity cannot be empty.</source>
        <translation>Capaciteit mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Failed to create virtual disk!</source>
        <translation>Virtuele schijf maken mislukt!</translation>
    </message>
    <message>
        <source>Create virtual disk succeed.</source>
        <translation>Virtuele schijf gemaakt.</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>Bij verwijderen van de virtuele schijf gaan al haar gegevens verloren; weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Virtuele schijf verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuele schijf verwijderd.</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Ophalen van capaciteitstoewijzing van array mislukt!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Ophalen van informatie over virtuele schijf mislukt!</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Virtuele schijf maken</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuele schijf</translation>
    </message>
</context>
<context>
    <name>CCreateVirtualDiskDlgClass</name>
    <message>
        <source>CCreateVirtualDiskDlg</source>
        <translation>Virtuele schijf maken</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Virtual Disk Name:</source>
        <translation>Naam virtuele schijf:</translation>
    </message>
    <message>
        <source>Capacity(GB):</source>
        <translation>Capaciteit (GB):</translation>
    </message>
    <message>
        <source>Initialize Type:</source>
        <translation>Initialisatietype:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
</context>
<context>
    <name>CDBExportThread</name>
    <message>
        <source>Failed to export the database, can not operate file. </source>
        <translation>Exporteren van database mislukt, kan bestand niet bewerken. </translation>
    </message>
    <message>
        <source>Failed to export the database, can not operate dir. </source>
        <translation>Exporteren van database mislukt, kan map niet bewerken. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file does not exist. </source>
        <translation>Exporteren van database mislukt, databasebestand bestaat niet. </translation>
    </message>
    <message>
        <source>Failed to export the database, database file are not operated. </source>
        <translation>Exporteren van database mislukt, databasebestanden zijn niet bewerkt. </translation>
    </message>
    <message>
        <source>Failed to export the database, failed to compress database files. Error code: </source>
        <translation>Exporteren van database mislukt, comprimeren van databasebestanden mislukt. Foutcode: </translation>
    </message>
</context>
<context>
    <name>CDBImportThread</name>
    <message>
        <source>No imported database. </source>
        <translation>Geen geïmporteerde database. </translation>
    </message>
    <message>
        <source>Invalid parameters: </source>
        <translation>Ongeldige parameters: </translation>
    </message>
    <message>
        <source>Failed to import the database, failed to compress database files. Error Code: </source>
        <translation>Importeren van database mislukt, comprimeren van databasebestanden mislukt. Foutcode: </translation>
    </message>
    <message>
        <source>Unrecognized database: </source>
        <translation>Onbekende database: </translation>
    </message>
    <message>
        <source>No files can be imported.</source>
        <translation>Geen bestanden om te importeren.</translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>IP-server</translation>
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
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Server address cannot be empty.</source>
        <translation>Serveradres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Server address cannot contain the following symbol (&apos;).</source>
        <translation>Serveradres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Servernaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Servernaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>Domeinnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Domeinnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
</context>
<context>
    <name>CDSTSettings</name>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>CDataDistributionThread</name>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
</context>
<context>
    <name>CDeviceConfig</name>
    <message>
        <source>Device port ranges from 0 to 65535.</source>
        <translation>Apparaatpoort ligt tussen 0 en 65535.</translation>
    </message>
    <message>
        <source>Configure ATM parameters.</source>
        <translation>Geldautomaatparameters configureren.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Packet Analysis</source>
        <translation>Pakketanalyse</translation>
    </message>
    <message>
        <source>Trading information Analysis</source>
        <translation>Analyse transactiegegevens</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Aangestuurd kanaal</translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Kanaalparameters van een apparaat configureren </translation>
    </message>
    <message>
        <source>(e.g., enable/disable analog camera, add/modify/delete IP camera, etc.).</source>
        <translation>(bijv. analoge camera in-/uitschakelen, IP-camera toevoegen/wijzigen/verwijderen enz.).</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Channel number already achieved maximum.</source>
        <translation>Maximumaantal kanalen is al bereikt.</translation>
    </message>
    <message>
        <source>IPC Parameters</source>
        <translation>IPC-parameters</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanaal verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Weet u zeker dat u het kanaal wilt verwijderen?</translation>
    </message>
    <message>
        <source>The channel is offline.</source>
        <translation>Het kanaal is offline.</translation>
    </message>
    <message>
        <source>IPC Net Parameter Config</source>
        <translation>IPC-netwerkconfiguratie</translation>
    </message>
    <message>
        <source>IPC Password Config</source>
        <translation>IPC-wachtwoordconfiguratie</translation>
    </message>
    <message>
        <source>Custom Protocol Management</source>
        <translation>Beheer eigen protocollen</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Opslaan mislukt! Foutief item:</translation>
    </message>
    <message>
        <source>IPC Password </source>
        <translation>IPC-wachtwoord </translation>
    </message>
    <message>
        <source>IPC NetConfig </source>
        <translation>IPC-netwerk </translation>
    </message>
    <message>
        <source>No query file privilege.</source>
        <translation>Geen recht om bestanden te zoeken.</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Apparaatinformatie tonen, </translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Algemene parameters van apparaat configureren </translation>
    </message>
    <message>
        <source>PTZ Mode</source>
        <translation>PTZ-modus</translation>
    </message>
    <message>
        <source>Alarm Box Mode</source>
        <translation>Alarmboxmodus</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Schijfdefect</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Ongeldige toegang</translation>
    </message>
    <message>
        <source>Pir Alarm</source>
        <translation>PIR-alarm</translation>
    </message>
    <message>
        <source>Wireless Alarm</source>
        <translation>Draadloos alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm</source>
        <translation>Noodalarm</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Lezen van parameters mislukt.</translation>
    </message>
    <message>
        <source>Save settings successful. Device is rebooting now...</source>
        <translation>Instellingen opgeslagen. Apparaat wordt herstart...</translation>
    </message>
    <message>
        <source>Send: %1 kbps</source>
        <translation>Verzenden: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Ontvangen: %1 kbps</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Dagsjabloon</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Werkdag</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Sjabloon%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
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
        <translation>Parameters alarmingang/-uitgang configureren </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(bijv. acties bij alarm, activeringsschema van alarmingang/-uitgang enz.).</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Acties alarmingang</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Per dag worden maar 8 tijdvakken bewaard.</translation>
    </message>
    <message>
        <source>Wireless Alarm %1</source>
        <translation>Draadloos alarm %1</translation>
    </message>
    <message>
        <source>PIR Alarm Action Settings</source>
        <translation>Acties PIR-alarm</translation>
    </message>
    <message>
        <source>Wireless Alarm Action Settings</source>
        <translation>Acties draadloos alarm</translation>
    </message>
    <message>
        <source>Emergency Alarm Action Settings</source>
        <translation>Acties noodalarm</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | beweging</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm en beweging</translation>
    </message>
    <message>
        <source>Continuous Capture</source>
        <translation>Continu vastleggen</translation>
    </message>
    <message>
        <source>PIR Alarm</source>
        <translation>PIR-alarm</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Search and view the record files of a device.</source>
        <translation>Opnamebestanden van een apparaat zoeken en bekijken.</translation>
    </message>
    <message>
        <source>Only support select 20 files.</source>
        <translation>Maximaal 20 bestanden selecteren.</translation>
    </message>
    <message>
        <source>Please select one file at least.</source>
        <translation>Selecteer ten minste één bestand.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Only support select 50 files.</source>
        <translation>Maximaal 50 bestanden selecteren.</translation>
    </message>
    <message>
        <source>No log files can be backed up.</source>
        <translation>Geen logbestanden om te back-uppen.</translation>
    </message>
    <message>
        <source>No file found.</source>
        <translation>Geen bestand gevonden.</translation>
    </message>
    <message>
        <source>Query remote snapshot file failed!</source>
        <translation>Zoeken naar externe momentopnamen mislukt!</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normale status</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ongeformatteerd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART-status</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Niet passend</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Normal and Scalable</source>
        <translation>Normaal en uitbreidbaar</translation>
    </message>
    <message>
        <source>No HDD Found </source>
        <translation>Geen HDD gevonden </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Hibernation</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Hibernation Error</source>
        <translation>Fout slaapstand</translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>HDD formatteren </translation>
    </message>
    <message>
        <source>Read-Write</source>
        <translation>Lezen-schrijven</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Redundante schijf</translation>
    </message>
    <message>
        <source>Read-only Disk</source>
        <translation>Alleen-lezen schijf</translation>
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
        <translation>Virtuele schijf</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD-nr.</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Schijfstation</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capaciteit (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Vrije ruimte (MB)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>HDD-arraynr.</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Kenmerk</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>HDD-parameters configureren.</translation>
    </message>
    <message>
        <source>Net Disk Settings</source>
        <translation>Netwerkschijfinstellingen</translation>
    </message>
    <message>
        <source>HDD Group Settings</source>
        <translation>HDD-groepinstellingen</translation>
    </message>
    <message>
        <source>Draw Frame Settings</source>
        <translation>Instellingen frames overslaan</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Ophalen van informatie over RAID-adapter mislukt!</translation>
    </message>
    <message>
        <source>Array Settings</source>
        <translation>Arrayinstellingen</translation>
    </message>
    <message>
        <source>Entrance array setting will reset HDD parameters, are you sure you want to continue?</source>
        <translation>Arrayinstelling openen reset de HDD-parameters; weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Quota Settings</source>
        <translation>Quotuminstellingen</translation>
    </message>
    <message>
        <source>eSATA And miniSAS Usage</source>
        <translation>Gebruik eSATA en miniSAS</translation>
    </message>
    <message>
        <source>HDD Attribute Settings</source>
        <translation>HDD-kenmerkinstellingen</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Kenmerk HDD-groep</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quotum</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Frames overslaan</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Raid Switch</source>
        <translation>RAID-schakelaar</translation>
    </message>
    <message>
        <source>Switch of the raid will take effect after rebooting device and it will close the config window, are you sure you want to continue?</source>
        <translation>Omschakelen van RAID wordt actief na herstarten van het apparaat en sluit het configuratievenster; weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Failed to save RAID information!</source>
        <translation>Opslaan van RAID-informatie mislukt!</translation>
    </message>
    <message>
        <source>Delete invalid disks failed.</source>
        <translation>Verwijderen van ongeldige schijven mislukt.</translation>
    </message>
    <message>
        <source>Delete invalid disks successful.</source>
        <translation>Ongeldige schijven verwijderd.</translation>
    </message>
    <message>
        <source>Are you sure you want to format selected HDD?</source>
        <translation>Weet u zeker dat u de geselecteerde HDD wilt formatteren?</translation>
    </message>
    <message>
        <source>HDD formatting succeed. This will take effect after rebooting device, reboot now?</source>
        <translation>HDD geformatteerd. Dit wordt actief na herstarten van het apparaat; nu herstarten?</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Logboeken zoeken en bekijken.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schrijven...</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Bestand openen mislukt!</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Back-up gelukt.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Selecteer ten minste één schijf.</translation>
    </message>
    <message>
        <source>Backup Log</source>
        <translation>Logboek back-uppen</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Configuratiebestanden</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Upgradebestand openen</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgradebestanden</translation>
    </message>
    <message>
        <source>Update file path cannot be empty.</source>
        <translation>Pad van upgradebestand mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Bestandspad is te lang.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade mislukt!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Upgrade gelukt. Dit wordt actief na herstarten van het apparaat; nu herstarten?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Herstart gelukt.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>The file is not firmware for this device; it keeps the firmware it runs.</source>
        <translation>Het bestand is geen firmware voor dit apparaat; het behoudt de huidige firmware.</translation>
    </message>
    <message>
        <source>Receive data from the device failure or other unknown errors.</source>
        <translation>Ontvangen van gegevens van het apparaat mislukt of andere onbekende fout.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Taalversie van upgradebestand komt niet overeen.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Aanmelden...</translation>
    </message>
    <message>
        <source>The device is restarting. Try again once it is back.</source>
        <translation>Het apparaat wordt herstart. Probeer het opnieuw zodra het terug is.</translation>
    </message>
    <message>
        <source>Remote Control Config</source>
        <translation>Configuratie afstandsbediening</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot device?</source>
        <translation>Weet u zeker dat u het apparaat wilt herstarten?</translation>
    </message>
    <message>
        <source>No device reboot privilege.</source>
        <translation>Geen recht om apparaat te herstarten.</translation>
    </message>
    <message>
        <source>Reboot failed.</source>
        <translation>Herstarten mislukt.</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>Apparaat resetten</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Weet u zeker dat u de fabrieksinstellingen wilt herstellen?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>Geen recht om fabrieksinstellingen te herstellen.</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Herstellen van fabrieksinstellingen mislukt!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Fabrieksinstellingen hersteld; herstart om alle wijzigingen actief te maken. Nu herstarten?</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Extern configuratiebestand importeren</translation>
    </message>
    <message>
        <source>Import Remote config file failed!</source>
        <translation>Importeren van extern configuratiebestand mislukt!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>Extern configuratiebestand geïmporteerd! Het apparaat wordt nu herstart!</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>Extern configuratiebestand geïmporteerd! Actief na herstart</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Extern configuratiebestand exporteren</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Exporteren van extern configuratiebestand mislukt!</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Verwijderen van extern configuratiebestand mislukt!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Extern configuratiebestand geëxporteerd!</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M half-duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M full-duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M half-duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M full-duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M full-duplex</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Apparaatpoort ligt tussen 2000 en 65535.</translation>
    </message>
    <message>
        <source>MTU ranges from 500 to 9676.</source>
        <translation>MTU ligt tussen 500 en 9676.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Rtsp port ranges from 1024 to 65535 or 554.</source>
        <translation>RTSP-poort ligt tussen 1024 en 65535 of is 554.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Netwerkparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(bijv. IP-adres, poort enz.).</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP-instellingen</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>E-mailinstellingen</translation>
    </message>
    <message>
        <source>Ftp Settings</source>
        <translation>FTP-instellingen</translation>
    </message>
    <message>
        <source>SNMP Settings</source>
        <translation>SNMP-instellingen</translation>
    </message>
    <message>
        <source>UPnP Settings</source>
        <translation>UPnP-instellingen</translation>
    </message>
    <message>
        <source>PPPOE Settings</source>
        <translation>PPPoE-instellingen</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS-instellingen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi-instellingen</translation>
    </message>
    <message>
        <source>Bonjour Settings</source>
        <translation>Bonjour-instellingen</translation>
    </message>
    <message>
        <source>Qos Settings</source>
        <translation>QoS-instellingen</translation>
    </message>
    <message>
        <source>SOCKS Settings</source>
        <translation>SOCKS-instellingen</translation>
    </message>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS-instellingen</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Opslaan mislukt, reden: gebruikers-ID onjuist.</translation>
    </message>
    <message>
        <source>Save failed, Reason:No privilege.</source>
        <translation>Opslaan mislukt, reden: geen recht.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Subnetmasker mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Subnetmasker is onjuist.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Standaardgateway mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Standaardgateway is onjuist.</translation>
    </message>
    <message>
        <source>Device No. range is 1-255.</source>
        <translation>Apparaatnr. ligt tussen 1 en 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Device port range is 2000-65535.</source>
        <translation>Apparaatpoort ligt tussen 2000 en 65535.</translation>
    </message>
    <message>
        <source>Multicast address is not correct.</source>
        <translation>Multicastadres is onjuist.</translation>
    </message>
    <message>
        <source>Http port range is 1-65535.</source>
        <translation>HTTP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Rtsp port range should be 554 or 1024-65535.</source>
        <translation>RTSP-poort moet 554 zijn of tussen 1024 en 65535 liggen.</translation>
    </message>
    <message>
        <source>The month of DST start time and end time are the same. Operation failed.</source>
        <translation>Begin- en eindmaand van de zomertijd zijn gelijk. Bewerking mislukt.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Algemeen </translation>
    </message>
    <message>
        <source>Scaling parameters</source>
        <translation>Schaalparameters</translation>
    </message>
    <message>
        <source>Synchronous </source>
        <translation>Synchroon </translation>
    </message>
    <message>
        <source>Menu Output Mode </source>
        <translation>Menu-uitvoermodus </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanalen </translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Eigen protocollen beheren</translation>
    </message>
    <message>
        <source>Poe IP</source>
        <translation>PoE-IP</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Netwerk </translation>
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
        <translation>Zomertijd </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>E-mail </translation>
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
        <translation>Schijf frames overslaan</translation>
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
        <translation>Alarmingang </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarmuitgang </translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Ander alarm</translation>
    </message>
    <message>
        <source>User </source>
        <translation>Gebruiker </translation>
    </message>
    <message>
        <source>HDD </source>
        <translation>HDD </translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config </source>
        <translation>eSATA/miniSAS-configuratie </translation>
    </message>
    <message>
        <source>Storage Mode </source>
        <translation>Opslagmodus </translation>
    </message>
    <message>
        <source>NFS </source>
        <translation>NFS </translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>HDD-groep </translation>
    </message>
    <message>
        <source>Quota </source>
        <translation>Quotum </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Storing </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Overig </translation>
    </message>
    <message>
        <source>Holiday </source>
        <translation>Feestdag </translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nulkanaal</translation>
    </message>
    <message>
        <source>ATM </source>
        <translation>Geldautomaat </translation>
    </message>
    <message>
        <source>Scaling parameters, device does not support</source>
        <translation>Schaalparameters, niet ondersteund door apparaat</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Opgeslagen. De parameters worden actief na herstarten van het apparaat; nu herstarten?</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>The parameters will take effect after rebooting device, reboot now?</source>
        <translation>De parameters worden actief na herstarten van het apparaat; nu herstarten?</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Apparaat wordt geüpgraded, even geduld.</translation>
    </message>
    <message>
        <source>Do you want to exit the modified settings?</source>
        <translation>Wilt u de gewijzigde instellingen verlaten?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Wilt u de gewijzigde instellingen opslaan?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>User Privilege</source>
        <translation>Gebruikersrechten</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP-adres</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Fysiek adres</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Gebruikers toevoegen, wijzigen en verwijderen.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Elke gebruiker bedieningsrechten toewijzen.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user ?</source>
        <translation>Weet u zeker dat u deze gebruiker wilt verwijderen?</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Storing</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Bewegingsdetectie begint</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Bewegingsdetectie stopt</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Videosabotage begint</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Videosabotage stopt</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Draadloos alarm begint</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Draadloos alarm stopt</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR-alarm begint</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR-alarm stopt</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Noodalarm begint</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Noodalarm stopt</translation>
    </message>
    <message>
        <source>Intelligent Alarm Starts</source>
        <translation>Slim alarm begint</translation>
    </message>
    <message>
        <source>Intelligent Alarm Stops</source>
        <translation>Slim alarm stopt</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP-kanaalalarm begint</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP-kanaalalarm stopt</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Signaal verloren</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD verloren</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP-adresconflict</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Opnamefout</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC-verbinding verbroken</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Storing video-ingang</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP-camera heeft een dubbel IP-adres</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Resolutie ingang/opname komt niet overeen</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Vastlegfout</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Videonorm uitgang komt niet overeen</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Onjuist afgesloten</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Apparaat lokaal herstarten</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Lokaal aanmelden</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Lokaal afmelden</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokale instellingen</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lokaal afspelen op bestand</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lokaal afspelen op tijd</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Lokaal opname starten</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Lokaal opname stoppen</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokale PTZ-besturing</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Lokale liveweergave</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Lokale tijdconfiguratie</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Lokale upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Lokaal opnamebestanden exporteren</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>Lokaal HDD formatteren</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Lokaal configuratiebestand exporteren</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Lokaal configuratiebestand importeren</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Lokaal bestand back-uppen</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Lokaal opnamebestanden vergrendelen</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Lokaal opnamebestanden ontgrendelen</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Alarm lokaal handmatig wissen en aansturen</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Lokaal IPC toevoegen</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Lokaal IPC verwijderen</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Lokaal IPC configureren</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Lokaal back-up starten</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Lokaal back-up stoppen</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Begintijd lokale back-up</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Eindtijd lokale back-up</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Lokaal netwerkschijf toevoegen</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Lokaal netwerkschijf verwijderen</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Lokaal netwerkschijf configureren</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Lokaal auto-herbouwen instellen</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Lokaal reserveschijf configureren</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Lokaal array maken</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Lokaal array verwijderen</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Lokaal array migreren</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Lokaal array herbouwen</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Lokale snelconfiguratie</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Lokaal virtuele schijf maken</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Lokaal virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Lokaal virtuele schijf herstellen</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Lokaal virtuele schijf uitbreiden</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Lokale upgrade RAID-adapter</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Lokale bediening: wachtwoord herstellen</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Lokale bediening: afbeeldingsbestand exporteren</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Lokale bediening: vastleggen starten</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Lokale bediening: vastleggen stoppen</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Lokale bediening: label bewerken</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Aanmelden op afstand</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Afmelden op afstand</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname starten op afstand</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Opname stoppen op afstand</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Transparant kanaal opzetten</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Transparant kanaal verbreken</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Parameters ophalen op afstand</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Parameters instellen op afstand</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Status ophalen op afstand</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Software activeren op afstand</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Software deactiveren op afstand</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Herstarten op afstand</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Intercom begint</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Intercom eindigt</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Upgrade op afstand</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Afspelen op bestand op afstand</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Afspelen op tijd op afstand</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ-besturing op afstand</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>HDD formatteren op afstand</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Uitschakelen op afstand</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Bestand vergrendelen op afstand</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Bestand ontgrendelen op afstand</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Configuratiebestand exporteren op afstand</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Configuratiebestand importeren op afstand</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Opnamebestanden exporteren op afstand</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Handmatig alarm op afstand</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>IPC toevoegen op afstand</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>IPC verwijderen op afstand</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>IPC configureren op afstand</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Slimme bibliotheek herstart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Netwerkschijf toevoegen op afstand</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Netwerkschijf verwijderen op afstand</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Netwerkschijf configureren op afstand</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Auto-herbouwen instellen op afstand</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Reserveschijf configureren op afstand</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Array maken op afstand</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Array verwijderen op afstand</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Array migreren op afstand</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Array herbouwen op afstand</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Snelconfiguratie op afstand</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Virtuele schijf maken op afstand</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Virtuele schijf verwijderen op afstand</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Virtuele schijf herstellen op afstand</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Virtuele schijf uitbreiden op afstand</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Upgrade RAID-adapter op afstand</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Bediening op afstand: afbeeldingsbestand exporteren</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Bediening op afstand: vastleggen starten</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Bediening op afstand: vastleggen stoppen</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Bediening op afstand: markering bewerken</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD-informatie</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART-informatie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Time-out opname</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>Apparaat verbindt met front-end (IPC enz.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>Apparaat verbreekt verbinding met front-end (IPC enz.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informatie netwerkschijf</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID-informatie</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Vastleggen starten</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Vastleggen stoppen</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Verlopen afbeeldingsbestanden verwijderen</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hoofdtype</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Externe operator</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Lokale operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adres externe host</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Storing videosignaal</translation>
    </message>
    <message>
        <source>Record | Capture Exception</source>
        <translation>Storing opname | vastleggen</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Arraystoring</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configureer per storingstype de acties bij een apparaatstoring.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Main CVBS</source>
        <translation>Hoofd-CVBS</translation>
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
        <translation>Apparaatnr. ligt tussen 1 en 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(bijv. apparaatnaam, apparaatnummer enz.).</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>HDD formatteren</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Formatteren van HDD mislukt!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formatteren voltooid</translation>
    </message>
    <message>
        <source>HDD formatting succeed.</source>
        <translation>HDD geformatteerd.</translation>
    </message>
    <message>
        <source>HDD formatting failed!</source>
        <translation>Formatteren van HDD mislukt!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Geen recht om HDD te formatteren.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Harde schijf </translation>
    </message>
    <message>
        <source>Holiday settings.</source>
        <translation>Feestdaginstellingen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Configuratiescherm</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparant kanaal</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60m</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>90m</source>
        <translation>90 min</translation>
    </message>
    <message>
        <source>120m</source>
        <translation>120 min</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Overige parameters configureren. </translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Zoeken naar externe bestanden mislukt!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Geen bestand gevonden!</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Op type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Op tijd</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Op type en tijd</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Geen recht om logboeken te zoeken.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Geen logboek gevonden!</translation>
    </message>
    <message>
        <source>Network Resource Usage.</source>
        <translation>Gebruik netwerkbronnen.</translation>
    </message>
    <message>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <source>including device type, channel number, HDD number, etc.</source>
        <translation>waaronder apparaattype, aantal kanalen, aantal HDD&apos;s enz.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>bonding:</translation>
    </message>
    <message>
        <source>LAN1:</source>
        <translation>LAN1:</translation>
    </message>
    <message>
        <source>Full Frame</source>
        <translation>Alle frames</translation>
    </message>
    <message>
        <source>No Switch</source>
        <translation>Niet wisselen</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>120s</source>
        <translation>120 s</translation>
    </message>
    <message>
        <source>300s</source>
        <translation>300 s</translation>
    </message>
    <message>
        <source>Zero channel settings.</source>
        <translation>Nulkanaalinstellingen.</translation>
    </message>
    <message>
        <source>Channel sequence Settings</source>
        <translation>Kanaalsequentie-instellingen</translation>
    </message>
    <message>
        <source>No remote config privilege.</source>
        <translation>Geen recht voor configuratie op afstand.</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel the upgrade? The device keeps the firmware it runs.</source>
        <translation>Upgrade annuleren? Het apparaat behoudt de firmware die het nu gebruikt.</translation>
    </message>
    <message>
        <source>Upgrade cancelled.</source>
        <translation>Upgrade geannuleerd.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bezig...</translation>
    </message>
</context>
<context>
    <name>CDeviceLogBackup</name>
    <message>
        <source>CDeviceLogBackup</source>
        <translation>Back-up apparaatlogboek</translation>
    </message>
    <message>
        <source>Disk List:</source>
        <translation>Schijvenlijst:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Vrije ruimte: 1000M</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Ophalen van informatie over beschikbare back-upschijven mislukt!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Back-up van bestanden afwijkend!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Onvoldoende ruimte, bewerking kan niet doorgaan.</translation>
    </message>
    <message>
        <source>Backup device not exist</source>
        <translation>Back-upapparaat bestaat niet</translation>
    </message>
    <message>
        <source>Device do not have log</source>
        <translation>Apparaat heeft geen logboek</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Back-up van bestanden mislukt!</translation>
    </message>
</context>
<context>
    <name>CDeviceLoginJob</name>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Aanmelden...</translation>
    </message>
</context>
<context>
    <name>CDeviceManage</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Add failed!</source>
        <translation>Toevoegen mislukt!</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Op dit apparaat is een kanaal in liveweergave of afspelen. Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Weet u zeker dat u het geselecteerde apparaat wilt verwijderen?</translation>
    </message>
    <message>
        <source>Device Parameters</source>
        <translation>Apparaatparameters</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinden met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Maximumaantal groepen is al bereikt.</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Groep maken mislukt!</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
</context>
<context>
    <name>CDeviceManageClass</name>
    <message>
        <source>CDeviceManage</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Online apparaten tonen</translation>
    </message>
</context>
<context>
    <name>CDeviceSetalarm</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Status of Guard</source>
        <translation>Activeringsstatus</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Apparaatalarm instellen</translation>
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
        <translation>Decoder</translation>
    </message>
    <message>
        <source>On Guard</source>
        <translation>Geactiveerd</translation>
    </message>
    <message>
        <source>Off Guard</source>
        <translation>Gedeactiveerd</translation>
    </message>
</context>
<context>
    <name>CDevinfoMoreWidget</name>
    <message>
        <source>Get Device information failed.</source>
        <translation>Ophalen van apparaatinformatie mislukt.</translation>
    </message>
    <message>
        <source>Total Disk Capacity(GB):</source>
        <translation>Totale schijfcapaciteit (GB):</translation>
    </message>
    <message>
        <source>Total Free Space(GB):</source>
        <translation>Totale vrije ruimte (GB):</translation>
    </message>
    <message>
        <source>Get Disk Capacity information failed.</source>
        <translation>Ophalen van schijfcapaciteit mislukt.</translation>
    </message>
    <message>
        <source>bonding:</source>
        <translation>bonding:</translation>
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
        <translation>Verzenden: %1 kbps</translation>
    </message>
    <message>
        <source>Receive: %1 kbps</source>
        <translation>Ontvangen: %1 kbps</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfg</name>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Max record &amp; image capacity of all channels exceeds the total HDD capacity.</source>
        <translation>Max. opname- en beeldcapaciteit van alle kanalen overschrijdt de totale HDD-capaciteit.</translation>
    </message>
</context>
<context>
    <name>CDiskQuotaCfgClass</name>
    <message>
        <source>CDiskQuotaCfg</source>
        <translation>Schijfquotum</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>Total Space:</source>
        <translation>Totale ruimte:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Quota For Record:</source>
        <translation>Quotum opname:</translation>
    </message>
    <message>
        <source>Quota For Picture:</source>
        <translation>Quotum beelden:</translation>
    </message>
</context>
<context>
    <name>CDisplayPicture</name>
    <message>
        <source>Local Snapshots</source>
        <translation>Lokale momentopnamen</translation>
    </message>
    <message>
        <source>Please choose a picture.</source>
        <translation>Kies een afbeelding.</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>De bestandsgrootte moet kleiner zijn dan 5M.</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Weet u zeker dat u de geselecteerde bestanden wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Bestand verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Size(KB):</source>
        <translation>Grootte (KB):</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Create Time:</source>
        <translation>Gemaakt op:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Some files are already exist, do you want overwrite them?</source>
        <translation>Sommige bestanden bestaan al; wilt u ze overschrijven?</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schrijven...</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>Video Files</source>
        <translation>Videobestanden</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Save as succeeded.</source>
        <translation>Opgeslagen als bestand.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Bestanden:</translation>
    </message>
    <message>
        <source>Save as failed!</source>
        <translation>Opslaan als mislukt!</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Bestand verwijderen</translation>
    </message>
</context>
<context>
    <name>CDisplayPlayBackVideo</name>
    <message>
        <source>Local Clips</source>
        <translation>Lokale fragmenten</translation>
    </message>
    <message>
        <source>The size of file(s) should be less than 5M.</source>
        <translation>De bestandsgrootte moet kleiner zijn dan 5M.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>fragment</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected files?</source>
        <translation>Weet u zeker dat u de geselecteerde bestanden wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove file failed!</source>
        <translation>Bestand verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Size(MB):</source>
        <translation>Grootte (MB):</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspot</name>
    <message>
        <source>Associated Camera</source>
        <translation>Gekoppelde camera</translation>
    </message>
    <message>
        <source>Hotspot Name</source>
        <translation>Hotspotnaam</translation>
    </message>
    <message>
        <source>Hotspot Color</source>
        <translation>Hotspotkleur</translation>
    </message>
</context>
<context>
    <name>CEMapAddHotspotClass</name>
    <message>
        <source>Hotspot Name:</source>
        <translation>Hotspotnaam:</translation>
    </message>
    <message>
        <source>Associated Camera:</source>
        <translation>Gekoppelde camera:</translation>
    </message>
    <message>
        <source>Hotspot Color:</source>
        <translation>Hotspotkleur:</translation>
    </message>
</context>
<context>
    <name>CEMapAddMap</name>
    <message>
        <source>Map Information</source>
        <translation>Kaartinformatie</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Afbeeldingsbestand openen</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Bestandspad mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>File path is too long.</source>
        <translation>Bestandspad is te lang.</translation>
    </message>
    <message>
        <source>This file is not exist.</source>
        <translation>Dit bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Load map file failed.</source>
        <translation>Laden van kaartbestand mislukt.</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegion</name>
    <message>
        <source>Associated Map</source>
        <translation>Gekoppelde kaart</translation>
    </message>
    <message>
        <source>HotRegion Name</source>
        <translation>Naam actieve zone</translation>
    </message>
    <message>
        <source>HotRegion Color</source>
        <translation>Kleur actieve zone</translation>
    </message>
</context>
<context>
    <name>CEMapAddRegionClass</name>
    <message>
        <source>HotRegion Name:</source>
        <translation>Naam actieve zone:</translation>
    </message>
    <message>
        <source>Associated Map:</source>
        <translation>Gekoppelde kaart:</translation>
    </message>
    <message>
        <source>HotRegion Color:</source>
        <translation>Kleur actieve zone:</translation>
    </message>
</context>
<context>
    <name>CEMapInputInfo</name>
    <message>
        <source>Map Name:</source>
        <translation>Kaartnaam:</translation>
    </message>
    <message>
        <source>Map Path:</source>
        <translation>Kaartpad:</translation>
    </message>
</context>
<context>
    <name>CEMapPickDialog</name>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewBottom</name>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Geluid</translation>
    </message>
</context>
<context>
    <name>CEMapPreviewPlayDlg</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opnieuw verbonden.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Ophalen van stream mislukt, opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Intercomstoring.</translation>
    </message>
</context>
<context>
    <name>CElectronicMap</name>
    <message>
        <source>Use multiple keywords separated by spaces.</source>
        <translation>Gebruik meerdere trefwoorden gescheiden door spaties.</translation>
    </message>
    <message>
        <source>Search hotspot...</source>
        <translation>Hotspot zoeken...</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>It will delete the hotspots and hotregions on this map. Are you sure you want to delete this map?</source>
        <translation>Hiermee worden de hotspots en actieve zones op deze kaart verwijderd. Weet u zeker dat u deze kaart wilt verwijderen?</translation>
    </message>
    <message>
        <source>There is no camera.</source>
        <translation>Er is geen camera.</translation>
    </message>
    <message>
        <source>Add Hotspot</source>
        <translation>Hotspot toevoegen</translation>
    </message>
    <message>
        <source>There is no camera, or all cameras connected with the hotspots.</source>
        <translation>Er is geen camera, of alle camera&apos;s zijn al aan hotspots gekoppeld.</translation>
    </message>
    <message>
        <source>Modify Hotspot</source>
        <translation>Hotspot wijzigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this hotspot?</source>
        <translation>Weet u zeker dat u deze hotspot wilt verwijderen?</translation>
    </message>
    <message>
        <source>There is no map.</source>
        <translation>Er is geen kaart.</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Actieve zone toevoegen</translation>
    </message>
    <message>
        <source>There is no map, or all maps connected with the hotregions.</source>
        <translation>Er is geen kaart, of alle kaarten zijn al aan actieve zones gekoppeld.</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Actieve zone wijzigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the hotregions?</source>
        <translation>Weet u zeker dat u de actieve zones wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CElectronicMapClass</name>
    <message>
        <source>CElectronicMap</source>
        <translation>E-map</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Most Appropriate</source>
        <translation>Best passend</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Add a map</source>
        <translation>Kaart toevoegen</translation>
    </message>
    <message>
        <source>There is not the map file.</source>
        <translation>Het kaartbestand ontbreekt.</translation>
    </message>
    <message>
        <source>Map View</source>
        <translation>Kaartweergave</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>Kaart bewerken</translation>
    </message>
    <message>
        <source>Modify Emap</source>
        <translation>E-map wijzigen</translation>
    </message>
    <message>
        <source>Remove Emap</source>
        <translation>E-map verwijderen</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Camera toevoegen</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Camera wijzigen</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Camera verwijderen</translation>
    </message>
    <message>
        <source>Add HotRegion</source>
        <translation>Actieve zone toevoegen</translation>
    </message>
    <message>
        <source>Modify HotRegion</source>
        <translation>Actieve zone wijzigen</translation>
    </message>
    <message>
        <source>Remove HotRegion</source>
        <translation>Actieve zone verwijderen</translation>
    </message>
    <message>
        <source>Return to Parent Map</source>
        <translation>Terug naar bovenliggende kaart</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
    </message>
</context>
<context>
    <name>CEmailSettings</name>
    <message>
        <source>Email test failed! Please check the settings and network status.</source>
        <translation>E-mailtest mislukt! Controleer de instellingen en de netwerkstatus.</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Gebruikerstype</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>SMTP port ranges from 1 to 65535.</source>
        <translation>SMTP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Afzender</translation>
    </message>
    <message>
        <source>Receiver01</source>
        <translation>Ontvanger01</translation>
    </message>
    <message>
        <source>Receiver02</source>
        <translation>Ontvanger02</translation>
    </message>
    <message>
        <source>Receiver03</source>
        <translation>Ontvanger03</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>E-mailinstellingen</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Range cannot be empty.</source>
        <translation>Bereik mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Port range is 1-65535.</source>
        <translation>Poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Network exception.</source>
        <translation>Netwerkstoring.</translation>
    </message>
</context>
<context>
    <name>CEmailUserSettings</name>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Address is illegal.</source>
        <translation>Adres is ongeldig.</translation>
    </message>
</context>
<context>
    <name>CEventModel</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Apparaat </translation>
    </message>
    <message>
        <source> synchronize time Successful.</source>
        <translation> tijd gesynchroniseerd.</translation>
    </message>
    <message>
        <source> synchronize time failed.</source>
        <translation> tijd synchroniseren mislukt.</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackControl</name>
    <message>
        <source>All channels are not available.</source>
        <translation>Geen enkel kanaal is beschikbaar.</translation>
    </message>
    <message>
        <source>All channels no remote playback privilege.</source>
        <translation>Geen enkel kanaal heeft recht voor afspelen op afstand.</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Afspelen op afstand starten</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Afspelen op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Afspelen op afstand stoppen</translation>
    </message>
</context>
<context>
    <name>CEventPlaybackPlayWnd</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Switch a channel</source>
        <translation>Kanaal wisselen</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Kanaal selecteren</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Geen recht voor momentopname op afstand.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vastleggen op afstand</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Geen recht voor opname op afstand.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>opname starten mislukt.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Geluid inschakelen mislukt.</translation>
    </message>
    <message>
        <source>Channel_</source>
        <translation>Kanaal_</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Play complete.</source>
        <translation>Afspelen voltooid.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Netwerkstoring tijdens VOD, VOD is beëindigd.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname starten op afstand</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Opname stoppen op afstand</translation>
    </message>
    <message>
        <source>get stream timeout.</source>
        <translation>time-out bij ophalen van stream.</translation>
    </message>
</context>
<context>
    <name>CEventSearch</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Wilt u het afspelen stoppen?</translation>
    </message>
    <message>
        <source>Zero channel does not support this function.</source>
        <translation>Nulkanaal ondersteunt deze functie niet.</translation>
    </message>
    <message>
        <source>Do you want to stop playback and go on?</source>
        <translation>Wilt u het afspelen stoppen en doorgaan?</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Externe opnamebestanden zoeken</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No files to find.</source>
        <translation>Geen bestanden gevonden.</translation>
    </message>
</context>
<context>
    <name>CEventSearchClass</name>
    <message>
        <source>Motion Detection</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>IO:</source>
        <translation>I/O:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Single Frame Forward</source>
        <translation>Frame vooruit</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoad</name>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selecteer het bestand om te downloaden.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Downloaden op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Externe bestanden downloaden starten</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Externe bestanden downloaden stoppen</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Handmatig gestopt</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Downloaden voltooid.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Downloadstoring</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download voltooid</translation>
    </message>
</context>
<context>
    <name>CEventSearchDownLoadClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CEventSearchThread</name>
    <message>
        <source>Motion Detection</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
</context>
<context>
    <name>CExportPicture</name>
    <message>
        <source>CExportPicture</source>
        <translation>Beelden exporteren</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Bestandspad:</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Totale grootte selectie:</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Export File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Bestandspad mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Process(%1%):</source>
        <translation>Voortgang (%1%):</translation>
    </message>
    <message>
        <source>Export pictures successful:(%1), failed:(%2)</source>
        <translation>Beelden geëxporteerd: (%1), mislukt: (%2)</translation>
    </message>
</context>
<context>
    <name>CFTPSettings</name>
    <message>
        <source>FTP port ranges from 0 to 65535.</source>
        <translation>FTP-poort ligt tussen 0 en 65535.</translation>
    </message>
    <message>
        <source>FTP Server cannot be empty.</source>
        <translation>FTP-server mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>User Name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User Name contain the following symbol (&apos;)!</source>
        <translation>Gebruikersnaam bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Wachtwoord bevat het volgende teken (&apos;).</translation>
    </message>
    <message>
        <source>FTP Port ranges from 0 to 65535.</source>
        <translation>FTP-poort ligt tussen 0 en 65535.</translation>
    </message>
</context>
<context>
    <name>CFieldBinding</name>
    <message>
        <source>unchanged</source>
        <translation>ongewijzigd</translation>
    </message>
</context>
<context>
    <name>CFilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Tekst wissen</translation>
    </message>
</context>
<context>
    <name>CGroupComboBox</name>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
</context>
<context>
    <name>CGroupInfoWnd</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This group name already exist.</source>
        <translation>Deze groepsnaam bestaat al.</translation>
    </message>
</context>
<context>
    <name>CGroupModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Entering Guide</source>
        <translation>Wizard starten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
</context>
<context>
    <name>CGuideDialogClass</name>
    <message>
        <source>Guide</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Welcome to the Vexmira monitoring camera add Wizard</source>
        <translation>Welkom bij de wizard voor het toevoegen van bewakingscamera&apos;s in Vexmira</translation>
    </message>
    <message>
        <source>This wizard helps you configure Vexmira needed to run the monitoring camera are added, to ensure the normal operation of.</source>
        <translation>Deze wizard helpt u Vexmira te configureren zodat de toegevoegde bewakingscamera&apos;s normaal werken.</translation>
    </message>
    <message>
        <source>Add camera success!</source>
        <translation>Camera toegevoegd!</translation>
    </message>
</context>
<context>
    <name>CHDDDrawFrame</name>
    <message>
        <source>CHDDDrawFrame</source>
        <translation>Schijf frames overslaan</translation>
    </message>
    <message>
        <source>Ordinary Record:</source>
        <translation>Gewone opname:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Draw Frame Record:</source>
        <translation>Opname met frames overslaan:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Beeld:</translation>
    </message>
</context>
<context>
    <name>CHDDGroupAttribute</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>HDD Group </source>
        <translation>HDD-groep </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
</context>
<context>
    <name>CHTTPSCfg</name>
    <message>
        <source>HTTPS Settings</source>
        <translation>HTTPS-instellingen</translation>
    </message>
    <message>
        <source>Enable HTTPS</source>
        <translation>HTTPS inschakelen</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS-poort:</translation>
    </message>
    <message>
        <source>Self-signed Certificate</source>
        <translation>Zelfondertekend certificaat</translation>
    </message>
    <message>
        <source>Self-signed Certificate:</source>
        <translation>Zelfondertekend certificaat:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Onderwerpnaam:</translation>
    </message>
    <message>
        <source>Certificate Request</source>
        <translation>Certificaataanvraag</translation>
    </message>
    <message>
        <source>Certificate Request:</source>
        <translation>Certificaataanvraag:</translation>
    </message>
    <message>
        <source>Install Signed Certificate:</source>
        <translation>Certificaat installeren:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Port ranges from 0 to 65535.</source>
        <translation>Poort ligt tussen 0 en 65535.</translation>
    </message>
    <message>
        <source>Signed Certificate</source>
        <translation>Ondertekend certificaat</translation>
    </message>
    <message>
        <source>Certificate (*.pem *.crt *.cer *.der)</source>
        <translation>Certificaat (*.pem *.crt *.cer *.der)</translation>
    </message>
    <message>
        <source>No signed certificate is installed.</source>
        <translation>Er is geen ondertekend certificaat geïnstalleerd.</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <translation>Geïnstalleerd: %1</translation>
    </message>
    <message>
        <source>Choose the signed certificate file first.</source>
        <translation>Kies eerst het bestand met het ondertekende certificaat.</translation>
    </message>
    <message>
        <source>The certificate file cannot be read.</source>
        <translation>Het certificaatbestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file is not a certificate.</source>
        <translation>Het bestand is geen certificaat.</translation>
    </message>
    <message>
        <source>Failed to install the certificate.</source>
        <translation>Installeren van het certificaat mislukt.</translation>
    </message>
    <message>
        <source>The certificate is installed.</source>
        <translation>Het certificaat is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Failed to read the certificate.</source>
        <translation>Lezen van het certificaat mislukt.</translation>
    </message>
    <message>
        <source>Certificate (*.pem)</source>
        <translation>Certificaat (*.pem)</translation>
    </message>
    <message>
        <source>Failed to save the certificate.</source>
        <translation>Opslaan van het certificaat mislukt.</translation>
    </message>
    <message>
        <source>The certificate is saved.</source>
        <translation>Het certificaat is opgeslagen.</translation>
    </message>
    <message>
        <source>Subject name cannot be empty.</source>
        <translation>Onderwerpnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Subject name is too long.</source>
        <translation>Onderwerpnaam is te lang.</translation>
    </message>
</context>
<context>
    <name>CHolidayConfig</name>
    <message>
        <source>Edit Holiday</source>
        <translation>Feestdag bewerken</translation>
    </message>
    <message>
        <source>Holiday name cannot be empty.</source>
        <translation>Naam feestdag mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Holiday name cannot contain the following symbol (&apos;).</source>
        <translation>Naam feestdag mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Holiday name is too long.</source>
        <translation>Naam feestdag is te lang.</translation>
    </message>
</context>
<context>
    <name>CHolidayTempModel</name>
    <message>
        <source> First Week </source>
        <translation> Eerste week </translation>
    </message>
    <message>
        <source> Second Week </source>
        <translation> Tweede week </translation>
    </message>
    <message>
        <source> Third Week </source>
        <translation> Derde week </translation>
    </message>
    <message>
        <source> Fourth Week </source>
        <translation> Vierde week </translation>
    </message>
    <message>
        <source> The Last Week </source>
        <translation> Laatste week </translation>
    </message>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>Day2</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Holiday Name</source>
        <translation>Naam feestdag</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>CHotRegionNode</name>
    <message>
        <source>HotRegion</source>
        <translation>Actieve zone</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Go to map</source>
        <translation>Naar kaart</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>Alarm wissen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>CIPCConfig</name>
    <message>
        <source>IP cannot be empty.</source>
        <translation>IP mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Poort mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Port numbers range from 2000 to 65535.</source>
        <translation>Poortnummers liggen tussen 2000 en 65535.</translation>
    </message>
</context>
<context>
    <name>CIPCCustomProtocol</name>
    <message>
        <source>CIPCCustomProtocol</source>
        <translation>Eigen protocol</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Custom Protocol:</source>
        <translation>Eigen protocol:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Protocolnaam:</translation>
    </message>
    <message>
        <source>Main Stream Parameters:</source>
        <translation>Parameters hoofdstream:</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>bijschrift</translation>
    </message>
    <message>
        <source>Protocol type:</source>
        <translation>Protocoltype:</translation>
    </message>
    <message>
        <source>Transfer type:</source>
        <translation>Overdrachtstype:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Resource Path:</source>
        <translation>Bronpad:</translation>
    </message>
    <message>
        <source>Sub Stream Parameters:</source>
        <translation>Parameters substream:</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>Substream inschakelen</translation>
    </message>
    <message>
        <source>Custom </source>
        <translation>Eigen </translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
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
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Custom Protocol </source>
        <translation>Eigen protocol </translation>
    </message>
    <message>
        <source>Protocol name cannot be empty.</source>
        <translation>Protocolnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Main stream port ranges from 1 to 65535.</source>
        <translation>Poort hoofdstream ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Sub stream port ranges from 1 to 65535.</source>
        <translation>Poort substream ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Protocol name already exist.</source>
        <translation>Protocolnaam bestaat al.</translation>
    </message>
</context>
<context>
    <name>CIPCParameter</name>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Domeinnaam</translation>
    </message>
    <message>
        <source>IP Server</source>
        <translation>IP-server</translation>
    </message>
    <message>
        <source>ZANDDNS</source>
        <translation>ZANDDNS</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>ongewijzigd</translation>
    </message>
    <message>
        <source>Plug-and-Play</source>
        <translation>Plug-and-Play</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>No free IP channel.</source>
        <translation>Geen vrij IP-kanaal.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Domeinnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Poort mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Channel No. cannot be empty.</source>
        <translation>Kanaalnr. mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Kanaalnr. ligt tussen 1 en 64.</translation>
    </message>
    <message>
        <source>Device name and serial cannot be both empty.</source>
        <translation>Apparaatnaam en serienummer mogen niet beide leeg zijn.</translation>
    </message>
    <message>
        <source>Device name cannot be empty.</source>
        <translation>Apparaatnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>No free IP device entry.</source>
        <translation>Geen vrije IP-apparaatpositie.</translation>
    </message>
</context>
<context>
    <name>CIPCPawwsord</name>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>The old password you typed do not match.</source>
        <translation>Het ingevoerde oude wachtwoord klopt niet.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot exceed 16 bytes.</source>
        <translation>Wachtwoord mag niet langer zijn dan 16 bytes.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
</context>
<context>
    <name>CIPC_ConfigClass</name>
    <message>
        <source>CIPC_Config</source>
        <translation>IPC-configuratie</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Net Parameter</source>
        <translation>Netwerkparameters</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>bijschrift</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Naam IP-kanaal:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
</context>
<context>
    <name>CIPC_PawwsordClass</name>
    <message>
        <source>CIPC_Pawwsord</source>
        <translation>IPC-wachtwoord</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Gebruikerswachtwoord</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>bijschrift</translation>
    </message>
    <message>
        <source>IP Channel Name:</source>
        <translation>Naam IP-kanaal:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Oud wachtwoord:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
</context>
<context>
    <name>CImportComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidget</name>
    <message>
        <source>No add group privilege.</source>
        <translation>Geen recht om groepen toe te voegen.</translation>
    </message>
    <message>
        <source>Group number already achieved maximum.</source>
        <translation>Maximumaantal groepen is al bereikt.</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Create group failed!</source>
        <translation>Groep maken mislukt!</translation>
    </message>
    <message>
        <source>No modify group privilege.</source>
        <translation>Geen recht om groepen te wijzigen.</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Groep wijzigen</translation>
    </message>
    <message>
        <source>No modify stream privilege.</source>
        <translation>Geen recht om streams te wijzigen.</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Camera wijzigen</translation>
    </message>
    <message>
        <source>No remove stream privilege.</source>
        <translation>Geen recht om streams te verwijderen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This camera is at preview or playback. Are you sure want to delete?</source>
        <translation>Deze camera is in liveweergave of afspelen. Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>No remove group privilege.</source>
        <translation>Geen recht om groepen te verwijderen.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group. Are you sure want to delete?</source>
        <translation>Een camera in deze groep is in liveweergave of afspelen. Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>No operate stream privilege.</source>
        <translation>Geen recht om streams te bedienen.</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback in this group.</source>
        <translation>Een camera in deze groep is in liveweergave of afspelen.</translation>
    </message>
    <message>
        <source>Move cameras failed!</source>
        <translation>Camera&apos;s verplaatsen mislukt!</translation>
    </message>
    <message>
        <source>This group has maximum cameras.</source>
        <translation>Deze groep heeft het maximumaantal camera&apos;s.</translation>
    </message>
    <message>
        <source>The failed camera(s) are:</source>
        <translation>Mislukte camera&apos;s:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Update Camera Name</source>
        <translation>Cameranaam wijzigen</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Update camera name failed!</source>
        <translation>Cameranaam wijzigen mislukt!</translation>
    </message>
</context>
<context>
    <name>CImportGroupWidgetClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>CImportStream</name>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Maximumaantal apparaten is al bereikt.</translation>
    </message>
    <message>
        <source>Add DVR</source>
        <translation>DVR toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>Selecteer een groep.</translation>
    </message>
    <message>
        <source>Please select a single group.</source>
        <translation>Selecteer één groep.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>No add group privilege.</source>
        <translation>Geen recht om groepen toe te voegen.</translation>
    </message>
    <message>
        <source>Please select camera.</source>
        <translation>Selecteer een camera.</translation>
    </message>
    <message>
        <source>Some camera under this group is being previewed. Are you sure to stop?</source>
        <translation>Een camera in deze groep is in liveweergave. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>The selected channel(s) are already existed in the group.</source>
        <translation>De geselecteerde kanalen bestaan al in de groep.</translation>
    </message>
    <message>
        <source>This Group is cycle previewing. Are you sure to stop?</source>
        <translation>Deze groep is in sequentieweergave. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importeren mislukt!</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinden met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>All channel(s) of this device are already existed in the group.</source>
        <translation>Alle kanalen van dit apparaat bestaan al in de groep.</translation>
    </message>
    <message>
        <source>No modify device privilege.</source>
        <translation>Geen recht om apparaten te wijzigen.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>No remove device privilege.</source>
        <translation>Geen recht om apparaten te verwijderen.</translation>
    </message>
    <message>
        <source>There is some channel at preview or playback in this device. Are you sure to delete?</source>
        <translation>Op dit apparaat is een kanaal in liveweergave of afspelen. Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected device?</source>
        <translation>Weet u zeker dat u het geselecteerde apparaat wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CImportStreamClass</name>
    <message>
        <source>CImportStream</source>
        <translation>Streams importeren</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Apparaat selecteren</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Import Select</source>
        <translation>Selectie importeren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alles importeren</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
</context>
<context>
    <name>CInputInfoClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
</context>
<context>
    <name>CInputInfoDlg</name>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Naam mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CKBMsgProcThread</name>
    <message>
        <source>The keyboard is currently switch window mode.</source>
        <translation>Het toetsenbord staat momenteel in venster-wisselmodus.</translation>
    </message>
    <message>
        <source>The keyboard is currently PTZ control mode.</source>
        <translation>Het toetsenbord staat momenteel in PTZ-besturingsmodus.</translation>
    </message>
    <message>
        <source>The joystick is currently switch window mode.</source>
        <translation>De joystick staat momenteel in venster-wisselmodus.</translation>
    </message>
    <message>
        <source>The joystick is currently PTZ control mode.</source>
        <translation>De joystick staat momenteel in PTZ-besturingsmodus.</translation>
    </message>
</context>
<context>
    <name>CLineEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Markering bewerken</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Tijd markering:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Naam markering:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>Naam markering mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CLoadLogFileUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Logboektype:</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidget</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarmnotitie</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>De begintijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>Only support the log query within one month period.</source>
        <translation>Logboeken kunnen alleen binnen een periode van één maand worden gezocht.</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Lokaal logboek zoeken</translation>
    </message>
    <message>
        <source>Only the first 100000 entries are shown. Narrow the search.</source>
        <translation>Alleen de eerste 100000 items worden getoond. Verfijn de zoekopdracht.</translation>
    </message>
    <message>
        <source>No log to backup.</source>
        <translation>Geen logboek om te back-uppen.</translation>
    </message>
    <message>
        <source>Local Log Backup</source>
        <translation>Back-up lokaal logboek</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schrijven...</translation>
    </message>
    <message>
        <source>Backup successful.</source>
        <translation>Back-up gelukt.</translation>
    </message>
    <message>
        <source>Open file failed!</source>
        <translation>Bestand openen mislukt!</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> bestaat niet.</translation>
    </message>
</context>
<context>
    <name>CLocalLogWidgetClass</name>
    <message>
        <source>CLocalLogWidget</source>
        <translation>Lokaal logboek</translation>
    </message>
    <message>
        <source>Log Type:</source>
        <translation>Logboektype:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
</context>
<context>
    <name>CLocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Scheid de trefwoorden met spaties.</translation>
    </message>
</context>
<context>
    <name>CLogBackup</name>
    <message>
        <source>Backup Log</source>
        <translation>Logboek back-uppen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Select Log Backup File</source>
        <translation>Back-upbestand logboek selecteren</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Bestandspad mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CLogSubTypeModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensoralarm</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm schijf vol</translation>
    </message>
    <message>
        <source>Video lost Alarm</source>
        <translation>Alarm videoverlies</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm bewegingsdetectie</translation>
    </message>
    <message>
        <source>HDD unFormatted Alarm</source>
        <translation>Alarm HDD niet geformatteerd</translation>
    </message>
    <message>
        <source>HDD R/W error Alarm</source>
        <translation>Alarm HDD lees-/schrijffout</translation>
    </message>
    <message>
        <source>Video tampering Alarm</source>
        <translation>Alarm videosabotage</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm videonorm komt niet overeen</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm ongeldige toegang</translation>
    </message>
    <message>
        <source>Video Signal error Alarm</source>
        <translation>Alarm fout videosignaal</translation>
    </message>
    <message>
        <source>Alarm for record error Alarm</source>
        <translation>Alarm opnamefout</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch Alarm</source>
        <translation>Alarm resolutie ingang/opname komt niet overeen</translation>
    </message>
    <message>
        <source>Cross armed surface Alarm</source>
        <translation>Alarm zone-overschrijding</translation>
    </message>
    <message>
        <source>Enter Alarm</source>
        <translation>Alarm zone betreden</translation>
    </message>
    <message>
        <source>Leave Alarm</source>
        <translation>Alarm zone verlaten</translation>
    </message>
    <message>
        <source>Intrusion Alarm</source>
        <translation>Alarm indringing</translation>
    </message>
    <message>
        <source>Loitering Alarm</source>
        <translation>Alarm rondhangen</translation>
    </message>
    <message>
        <source>Things take place Alarm</source>
        <translation>Alarm achtergelaten object</translation>
    </message>
    <message>
        <source>Parking Alarm</source>
        <translation>Alarm parkeren</translation>
    </message>
    <message>
        <source>Rapid motion Alarm</source>
        <translation>Alarm snelle beweging</translation>
    </message>
    <message>
        <source>People Gathering Alarm</source>
        <translation>Alarm groepsvorming</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Group Manage</source>
        <translation>Groepsbeheer</translation>
    </message>
    <message>
        <source>Network Preview</source>
        <translation>Netwerk-liveweergave</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Channel Parameters Settings</source>
        <translation>Kanaalparameters instellen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Momentopname liveweergave</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lokaal afspelen</translation>
    </message>
    <message>
        <source>Local File Backup</source>
        <translation>Back-up lokale bestanden</translation>
    </message>
    <message>
        <source>Device Parameters Settings</source>
        <translation>Apparaatparameters instellen</translation>
    </message>
    <message>
        <source>Log Search</source>
        <translation>Logboek zoeken</translation>
    </message>
    <message>
        <source>Log Backup</source>
        <translation>Logboek back-uppen</translation>
    </message>
    <message>
        <source>EMap Manage</source>
        <translation>E-mapbeheer</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail sturen</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Lokale parameters instellen</translation>
    </message>
    <message>
        <source>User Manage</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Omroep</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Apparaatalarm instellen</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Gebruiker aangemeld</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Gebruiker afgemeld</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Ontgrendelen</translation>
    </message>
</context>
<context>
    <name>CLogTypeModel</name>
    <message>
        <source>Alarm Log</source>
        <translation>Alarmlogboek</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Bedieningslogboek</translation>
    </message>
    <message>
        <source>System Log</source>
        <translation>Systeemlogboek</translation>
    </message>
</context>
<context>
    <name>CMainViewMulit</name>
    <message>
        <source>Stopping...</source>
        <translation>Stoppen...</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This operation will stop preview, do you want continue?</source>
        <translation>Hiermee stopt de liveweergave; wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Stop Cycling</source>
        <translation>Sequentie stoppen</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Sequentie starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>This operation will stop current group cycle, do you want continue?</source>
        <translation>Hiermee stopt de sequentie van de huidige groep; wilt u doorgaan?</translation>
    </message>
    <message>
        <source>This group is cycle previewing. Are you sure to stop?</source>
        <translation>Deze groep is in sequentieweergave. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Intercom starten mislukt.</translation>
    </message>
    <message>
        <source>Get stream state failed.</source>
        <translation>Ophalen van streamstatus mislukt.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Tijd gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>Zoeken mislukt!</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Stop eerst het downloaden van markeringen.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Geen recht voor e-mail.</translation>
    </message>
    <message>
        <source>Do you want to configure email?</source>
        <translation>Wilt u e-mail configureren?</translation>
    </message>
</context>
<context>
    <name>CMainViewMulitWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Start Viewing</source>
        <translation>Weergave starten</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Sequentie starten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Email(less 5M)</source>
        <translation>E-mail (max. 5M)</translation>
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
        <translation>Geen recht om de software te sluiten.</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupModel</name>
    <message>
        <source>Local Clips</source>
        <translation>Lokale fragmenten</translation>
    </message>
    <message>
        <source>SnapShots</source>
        <translation>Momentopnamen</translation>
    </message>
</context>
<context>
    <name>CMainviewGroupView</name>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Intercom starten</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hoofdstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>All Main Stream</source>
        <translation>Alles hoofdstream</translation>
    </message>
    <message>
        <source>All Sub Stream</source>
        <translation>Alles substream</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Intercom stoppen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Opgeslagen. Wordt actief na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Setting succeed, it will take effect after reconnecting.</source>
        <translation>Ingesteld, wordt actief na opnieuw verbinden.</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) skipped without the permission.</source>
        <translation>
            <numerusform>%n camera overgeslagen zonder recht.</numerusform>
            <numerusform>%n camera&apos;s overgeslagen zonder recht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainviewStartButton</name>
    <message>
        <source>Start Playing</source>
        <translation>Afspelen starten</translation>
    </message>
    <message>
        <source>Stop Playing</source>
        <translation>Afspelen stoppen</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Failed to migrate array!</source>
        <translation>Array migreren mislukt!</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Array migreren</translation>
    </message>
</context>
<context>
    <name>CMigrateArrayDlgClass</name>
    <message>
        <source>CMigrateArrayDlg</source>
        <translation>Array migreren</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Arraytype:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Arrayschijf:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fysieke schijf:</translation>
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
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Voer het bestandspad in.</translation>
    </message>
    <message>
        <source>NFS already exists.</source>
        <translation>NFS bestaat al.</translation>
    </message>
    <message>
        <source>Please input the IP address</source>
        <translation>Voer het IP-adres in</translation>
    </message>
    <message>
        <source>File Path cannot contain the following symbol (&apos;).</source>
        <translation>Bestandspad mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Only support 1 IP SAN.</source>
        <translation>Slechts 1 IP SAN ondersteund.</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00) Eniwetok, Kwajalein</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Midway-eilanden, Samoa</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Hawaï</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Alaska</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Pacific Time (VS en Canada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Mountain Time (VS en Canada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Central Time (VS en Canada), Mexico-Stad</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Quito</source>
        <translation>(GMT-05:00) Eastern Time (VS en Canada), Bogota, Lima, Quito</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Newfoundland</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brasilia, Buenos Aires, Georgetown, Falklandeilanden</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Midden-Atlantisch, Ascension, Sint-Helena</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Azoren, Kaapverdische Eilanden</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublin, Edinburgh, Londen</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lissabon</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlijn, Brussel, Madrid, Parijs, Rome</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Caïro, Helsinki, Kaliningrad, Zuid-Afrika</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Bagdad, Riyad, Moskou, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Teheran</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abu Dhabi, Bakoe, Muscat, Tbilisi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kabul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Jekaterinenburg, Islamabad, Karachi, Tasjkent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombay, New Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Kathmandu</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangoon</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoi, Jakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Peking, Hongkong, Perth, Singapore, Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Seoul, Tokio, Jakoetsk</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Adelaide</source>
        <translation>(GMT+09:30) Darwin, Adelaide</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) Magadan, Nieuw-Caledonië, Salomonseilanden</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fiji, Marshalleilanden</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>NTP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>NTP-synchronisatie-interval ligt tussen 1 en 10080.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Servernaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Servernaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Poort mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Interval mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Synchronisatie-interval ligt tussen 1 en 10080.</translation>
    </message>
</context>
<context>
    <name>CNVRChannel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Maximumaantal digitale kanalen is al bereikt.</translation>
    </message>
</context>
<context>
    <name>CNVRChannelInfoWidget</name>
    <message>
        <source>Channel Information</source>
        <translation>Kanaalinformatie</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Display device information, </source>
        <translation>Apparaatinformatie tonen, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>waaronder apparaattype, aantal kanalen enz.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Algemene parameters van apparaat configureren </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(bijv. apparaatnaam, apparaatnummer enz.).</translation>
    </message>
    <message>
        <source>Configure channel parameters of a device </source>
        <translation>Kanaalparameters van een apparaat configureren </translation>
    </message>
    <message>
        <source>(e.g., add/delete IP camera, etc.).</source>
        <translation>(bijv. IP-camera toevoegen/verwijderen enz.).</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Opnameschema configureren.</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Netwerkparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(bijv. IP-adres, poort enz.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Gebruikers toevoegen, wijzigen en verwijderen.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Elke gebruiker bedieningsrechten toewijzen.</translation>
    </message>
    <message>
        <source>Configure HDD parameters.</source>
        <translation>HDD-parameters configureren.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configureer per storingstype de acties bij een apparaatstoring.</translation>
    </message>
    <message>
        <source>Search the record files of a device.</source>
        <translation>Opnamebestanden van een apparaat zoeken.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Logboeken zoeken en bekijken.</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Lezen van parameters mislukt.</translation>
    </message>
    <message>
        <source>IPC </source>
        <translation>IPC </translation>
    </message>
    <message>
        <source>Digital Channels number already achieved maximum.</source>
        <translation>Maximumaantal digitale kanalen is al bereikt.</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Kanalen toevoegen</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-camera</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanaal verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete channel?</source>
        <translation>Weet u zeker dat u het kanaal wilt verwijderen?</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Groepsnaam:</translation>
    </message>
    <message>
        <source> Camera Name:</source>
        <translation> Cameranaam:</translation>
    </message>
    <message>
        <source>No groups containing this camera are found.</source>
        <translation>Geen groepen met deze camera gevonden.</translation>
    </message>
    <message>
        <source>The groups containing this camera are:</source>
        <translation>Groepen met deze camera:</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Ongeldige toegang</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Query remote file failed!</source>
        <translation>Zoeken naar externe bestanden mislukt!</translation>
    </message>
    <message>
        <source>No file found!</source>
        <translation>Geen bestand gevonden!</translation>
    </message>
    <message>
        <source>No privilege to query files.</source>
        <translation>Geen recht om bestanden te zoeken.</translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Apparaatnr. ligt tussen 1 en 255.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Normal Status</source>
        <translation>Normale status</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Ongeformatteerd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>SMART State</source>
        <translation>SMART-status</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Niet passend</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokaal</translation>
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
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Please select one disk at least.</source>
        <translation>Selecteer ten minste één schijf.</translation>
    </message>
    <message>
        <source>Format HDD</source>
        <translation>HDD formatteren</translation>
    </message>
    <message>
        <source> HDD formatting failed!</source>
        <translation> Formatteren van HDD mislukt!</translation>
    </message>
    <message>
        <source>Format Completed</source>
        <translation>Formatteren voltooid</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>No privilege to format HDD.</source>
        <translation>Geen recht om HDD te formatteren.</translation>
    </message>
    <message>
        <source>Hard disk </source>
        <translation>Harde schijf </translation>
    </message>
    <message>
        <source>Formatting HDD </source>
        <translation>HDD formatteren </translation>
    </message>
    <message>
        <source>It won&apos;t delete the original data of your disk. Are you sure you want to format selected HDD?</source>
        <translation>De oorspronkelijke gegevens op de schijf worden niet verwijderd. Weet u zeker dat u de geselecteerde HDD wilt formatteren?</translation>
    </message>
    <message>
        <source>Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?</source>
        <translation>HDD geformatteerd; de NVR moet worden herstart. Wilt u nu herstarten?</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD-nr.</translation>
    </message>
    <message>
        <source>Disk Driver</source>
        <translation>Schijfstation</translation>
    </message>
    <message>
        <source>Capacity(MB)</source>
        <translation>Capaciteit (MB)</translation>
    </message>
    <message>
        <source>Free Space(MB)</source>
        <translation>Vrije ruimte (MB)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Op type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Op tijd</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Op type en tijd</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Geen recht om logboeken te zoeken.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Geen logboek gevonden!</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Apparaatpoort ligt tussen 2000 en 65535.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M half-duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M full-duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M half-duplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M full-duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M full-duplex</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP-adres</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Fysiek adres</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP-instellingen</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS-instellingen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Gebruikersparameters</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Weet u zeker dat u deze gebruiker wilt verwijderen?</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Opslaan mislukt, reden: gebruikers-ID onjuist.</translation>
    </message>
    <message>
        <source>Save failed! Reason:No privilege.</source>
        <translation>Opslaan mislukt! Reden: geen recht.</translation>
    </message>
    <message>
        <source>Device NO. range is 1-255.</source>
        <translation>Apparaatnr. ligt tussen 1 en 255.</translation>
    </message>
    <message>
        <source>IP Address cannot be empty.</source>
        <translation>IP-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP Address is not correct.</source>
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Device Port range is 2000-65535.</source>
        <translation>Apparaatpoort ligt tussen 2000 en 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Subnetmasker mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Subnetmasker is onjuist.</translation>
    </message>
    <message>
        <source>Default gateway cannot be empty.</source>
        <translation>Standaardgateway mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Default Gateway is not correct.</source>
        <translation>Standaardgateway is onjuist.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Opgeslagen. De parameters worden actief na herstarten van het apparaat; nu herstarten?</translation>
    </message>
    <message>
        <source>No privilege to reboot NVR.</source>
        <translation>Geen recht om NVR te herstarten.</translation>
    </message>
    <message>
        <source>General </source>
        <translation>Algemeen </translation>
    </message>
    <message>
        <source>Channels </source>
        <translation>Kanalen </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Netwerk </translation>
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
        <translation>Gebruiker </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Storing </translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Opslaan mislukt! Foutief item:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot NVR?</source>
        <translation>Weet u zeker dat u de NVR wilt herstarten?</translation>
    </message>
    <message>
        <source>Reset NVR</source>
        <translation>NVR resetten</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Weet u zeker dat u de fabrieksinstellingen wilt herstellen?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings!</source>
        <translation>Geen recht om fabrieksinstellingen te herstellen!</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Herstellen van fabrieksinstellingen mislukt!</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Fabrieksinstellingen hersteld; herstart om alle wijzigingen actief te maken. Nu herstarten?</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Wilt u de gewijzigde instellingen opslaan?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Per dag worden maar 8 tijdvakken bewaard.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
</context>
<context>
    <name>CNVRManage</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Add NVR</source>
        <translation>NVR toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected NVR?</source>
        <translation>Weet u zeker dat u de geselecteerde NVR wilt verwijderen?</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>NVR Parameters</source>
        <translation>NVR-parameters</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 0 to 65535.</source>
        <translation>Poort alarmhost ligt tussen 0 en 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>Adres DNS-server 1 is onjuist.</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>Adres DNS-server 2 is onjuist.</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>IP-adres alarmhost is onjuist.</translation>
    </message>
    <message>
        <source>DNS server1 address contain the following symbol (&apos;)!</source>
        <translation>Adres DNS-server 1 bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>DNS server2 address contain the following symbol (&apos;)!</source>
        <translation>Adres DNS-server 2 bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Alarm host IP address contain the following symbol (&apos;).</source>
        <translation>IP-adres alarmhost bevat het volgende teken (&apos;).</translation>
    </message>
    <message>
        <source>DNS Server2 address is not correct.</source>
        <translation>Adres DNS-server 2 is onjuist.</translation>
    </message>
    <message>
        <source>DDNS1 contain the following symbol (&apos;)!</source>
        <translation>DDNS1 bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>DDNS2 contain the following symbol (&apos;)!</source>
        <translation>DDNS2 bevat het volgende teken (&apos;)!</translation>
    </message>
</context>
<context>
    <name>COnlineDeviceDialog</name>
    <message>
        <source>Online Device</source>
        <translation>Online apparaat</translation>
    </message>
</context>
<context>
    <name>CPPPOESettings</name>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Patrouilletijd:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Patrouillesnelheid:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>3D Positioning</source>
        <translation>3D-positionering</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Verlichting</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Ruitenwisser</translation>
    </message>
    <message>
        <source>One-Touch Focus</source>
        <translation>Snel scherpstellen</translation>
    </message>
    <message>
        <source>Lens Initialization</source>
        <translation>Lens initialiseren</translation>
    </message>
    <message>
        <source>Onekey focus failed.</source>
        <translation>Snel scherpstellen mislukt.</translation>
    </message>
    <message>
        <source>Reset length failed.</source>
        <translation>Lens resetten mislukt.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Preset oproepen</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Preset toevoegen/wijzigen</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Preset verwijderen</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Patroon oproepen</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Patroon stoppen</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Patroon opnemen starten</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Patroon opnemen stoppen</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Patrouille oproepen</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Patrouille stoppen</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Patrouillepunt wijzigen</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Preset toevoegen</translation>
    </message>
    <message>
        <source>Modify Preset</source>
        <translation>Preset wijzigen</translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>Deze presetnaam bestaat al.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure want to delete?</source>
        <translation>Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete preset failed: </source>
        <translation>Preset verwijderen mislukt: </translation>
    </message>
    <message>
        <source>Delete preset success.</source>
        <translation>Preset verwijderd.</translation>
    </message>
    <message>
        <source>Please stop recording pattern!</source>
        <translation>Stop eerst het opnemen van het patroon!</translation>
    </message>
    <message>
        <source>Patrol time ranges from 1 to 30.</source>
        <translation>Patrouilletijd ligt tussen 1 en 30.</translation>
    </message>
    <message>
        <source>Patrol speed ranges from 1 to 40.</source>
        <translation>Patrouillesnelheid ligt tussen 1 en 40.</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Patrouillepunt toevoegen</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Tijd mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Snelheid mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CPTZTarget</name>
    <message>
        <source>controls PTZ failed.</source>
        <translation>PTZ-besturing mislukt.</translation>
    </message>
</context>
<context>
    <name>CPacketSet</name>
    <message>
        <source>Position range is 0 to 255.</source>
        <translation>Positie ligt tussen 0 en 255.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Hex moet een even aantal tekens hebben; voer opnieuw in.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Voer geldige hexcijfers in.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Positie mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CPacketSetClass</name>
    <message>
        <source>CPacketSet</source>
        <translation>Pakketinstelling</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Packet Identification</source>
        <translation>Pakketidentificatie</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>bijschrift</translation>
    </message>
    <message>
        <source>Start Identifier:</source>
        <translation>Begin-ID:</translation>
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
        <translation>Eind-ID:</translation>
    </message>
    <message>
        <source>Data Packet Filter</source>
        <translation>Datapakketfilter</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Filter text:</source>
        <translation>Filtertekst:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Positie:</translation>
    </message>
</context>
<context>
    <name>CPageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>CPathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Map selecteren</translation>
    </message>
</context>
<context>
    <name>CPictureFilterBar</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
</context>
<context>
    <name>CPicturePlayWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Picture Player</source>
        <translation>Beeldviewer</translation>
    </message>
</context>
<context>
    <name>CPlayBackWidget</name>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Draw Area</source>
        <translation>Zone tekenen</translation>
    </message>
    <message>
        <source>All Area</source>
        <translation>Hele zone</translation>
    </message>
    <message>
        <source>Clear Area</source>
        <translation>Zone wissen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Vorige gebeurtenis</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Volgende gebeurtenis</translation>
    </message>
    <message>
        <source>Close Analysis</source>
        <translation>Analyse sluiten</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Do you want to stop playback?</source>
        <translation>Wilt u het afspelen stoppen?</translation>
    </message>
    <message>
        <source>Set Synchronizing playback failed!</source>
        <translation>Synchroon afspelen instellen mislukt!</translation>
    </message>
    <message>
        <source>Set volume failed!</source>
        <translation>Volume instellen mislukt!</translation>
    </message>
    <message>
        <source>Card cannot be empty.</source>
        <translation>Kaart mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Please select a camera to search.</source>
        <translation>Selecteer een camera om te zoeken.</translation>
    </message>
    <message>
        <source>Remote Recording Files Query</source>
        <translation>Externe opnamebestanden zoeken</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>aanmelden mislukt.</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownLoad</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Naam markering</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tijd markering</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>The segment</source>
        <translation>Het segment</translation>
    </message>
    <message>
        <source>the start time should be earlier than end time.</source>
        <translation>de begintijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>De tijden overlappen.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Downloaden op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Flow control set when downloading.</source>
        <translation>Flowcontrol ingesteld tijdens downloaden.</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Flowcontrol instellen mislukt.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Flowcontrol ingesteld.</translation>
    </message>
    <message>
        <source>Start Remote Files Download</source>
        <translation>Externe bestanden downloaden starten</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Handmatig gestopt</translation>
    </message>
    <message>
        <source>Stop Remote Files Download</source>
        <translation>Externe bestanden downloaden stoppen</translation>
    </message>
    <message>
        <source>Download Completed.</source>
        <translation>Downloaden voltooid.</translation>
    </message>
    <message>
        <source>Download Exception.</source>
        <translation>Downloadstoring.</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Downloadstoring</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download voltooid</translation>
    </message>
</context>
<context>
    <name>CPlaybackDownloadClass</name>
    <message>
        <source>Download By File</source>
        <translation>Downloaden op bestand</translation>
    </message>
    <message>
        <source>Download By Time</source>
        <translation>Downloaden op tijd</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Time Period 1</source>
        <translation>Tijdvak 1</translation>
    </message>
    <message>
        <source>Time Period 2</source>
        <translation>Tijdvak 2</translation>
    </message>
    <message>
        <source>Time Period 3</source>
        <translation>Tijdvak 3</translation>
    </message>
    <message>
        <source>Time Period 4</source>
        <translation>Tijdvak 4</translation>
    </message>
    <message>
        <source>Download Tags</source>
        <translation>Markeringen downloaden</translation>
    </message>
    <message>
        <source>All selected files size:</source>
        <translation>Totale grootte selectie:</translation>
    </message>
    <message>
        <source>The remaining disk space size:</source>
        <translation>Resterende schijfruimte:</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Flowcontrol (kbps):</translation>
    </message>
    <message>
        <source>ranges from 0 to 49152</source>
        <translation>bereik 0 tot 49152</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTag</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Naam markering</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tijd markering</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Please stop download tag first.</source>
        <translation>Stop eerst het downloaden van markeringen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Weet u zeker dat u de markering wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CPlaybackEditTagClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>CPlaybackPaneSearch</name>
    <message>
        <source>Searching completed.</source>
        <translation>Zoeken voltooid.</translation>
    </message>
    <message>
        <source>Failed to find file camera(s) are:</source>
        <translation>Camera&apos;s waarvoor geen bestand is gevonden:</translation>
    </message>
    <message>
        <source>Search for label files failed.</source>
        <translation>Zoeken naar labelbestanden mislukt.</translation>
    </message>
    <message>
        <source>no smart file.</source>
        <translation>geen slim bestand.</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>CPlaybackTagToolBarClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Snel markering toevoegen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Eigen markering toevoegen</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation>Markering bewerken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Close Tag</source>
        <translation>Markeringen sluiten</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidgetClass</name>
    <message>
        <source>Query By Card No.</source>
        <translation>Zoeken op kaartnr.</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Bestandstype:</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchroon</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>Synchroon afspelen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>Alles stoppen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>CPlaybackWnd</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Enkel frame</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>Tag Control</source>
        <translation>Markeringsbeheer</translation>
    </message>
    <message>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Tag files edit</source>
        <translation>Markeringsbestanden bewerken</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Afspelen op afstand stoppen</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Afspelen op afstand starten</translation>
    </message>
    <message>
        <source>Playback complete.</source>
        <translation>Afspelen voltooid.</translation>
    </message>
    <message>
        <source>Network exception occurs during VOD, VOD is terminated.</source>
        <translation>Netwerkstoring tijdens VOD, VOD is beëindigd.</translation>
    </message>
    <message>
        <source>Synchronizing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname starten op afstand</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Opname stoppen op afstand</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Tag Control: this device does not support tags.</source>
        <translation>Markeringsbeheer: dit apparaat ondersteunt geen markeringen.</translation>
    </message>
    <message>
        <source>Draw the search area first.</source>
        <translation>Teken eerst de zoekzone.</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Stop eerst het downloaden.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Eigen markering toevoegen</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>No remote snapshot privilege.</source>
        <translation>Geen recht voor momentopname op afstand.</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>No remote record privilege.</source>
        <translation>Geen recht voor opname op afstand.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>opname starten mislukt.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayBottom</name>
    <message>
        <source>Quick Add Tag</source>
        <translation>Snel markering toevoegen</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Eigen markering toevoegen</translation>
    </message>
    <message>
        <source>DownLoad Tag</source>
        <translation>Markering downloaden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Intercom starten</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitale zoom</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Liveweergave stoppen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Enkel frame</translation>
    </message>
    <message>
        <source>tracking zoom ratio</source>
        <translation>zoomfactor volgen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayDlg</name>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Preview failed!</source>
        <translation>Liveweergave mislukt!</translation>
    </message>
</context>
<context>
    <name>CPreviewPlayWnd</name>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Start Talking</source>
        <translation>Intercom starten</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Camera Configure</source>
        <translation>Camera configureren</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Liveweergave stoppen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm sluiten</translation>
    </message>
    <message>
        <source>Start intelligent analysis</source>
        <translation>Slimme analyse starten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Play Single Frame</source>
        <translation>Frame voor frame</translation>
    </message>
    <message>
        <source>Quick Add Tag</source>
        <translation>Snel markering toevoegen</translation>
    </message>
    <message>
        <source>Custom Add Tag</source>
        <translation>Eigen markering toevoegen</translation>
    </message>
    <message>
        <source>Download Tag</source>
        <translation>Markering downloaden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>No preview privilege.</source>
        <translation>Geen recht voor liveweergave.</translation>
    </message>
    <message>
        <source>start recording failed.</source>
        <translation>opname starten mislukt.</translation>
    </message>
    <message>
        <source>Synchronize time successful.</source>
        <translation>Tijd gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Geluid inschakelen mislukt.</translation>
    </message>
    <message>
        <source>Voice talk exception.</source>
        <translation>Intercomstoring.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Onvoldoende vrije schijfruimte voor opname.</translation>
    </message>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opnieuw verbonden.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Ophalen van stream mislukt, opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Stop Talking</source>
        <translation>Intercom stoppen</translation>
    </message>
    <message>
        <source>start 3D position failed.</source>
        <translation>3D-positionering starten mislukt.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Get Intelligent State failed.</source>
        <translation>Ophalen van slimme status mislukt.</translation>
    </message>
    <message>
        <source>Stop intelligent analysis</source>
        <translation>Slimme analyse stoppen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Playback finished.</source>
        <translation>Afspelen voltooid.</translation>
    </message>
    <message>
        <source>Normal Play</source>
        <translation>Normaal afspelen</translation>
    </message>
    <message>
        <source>Close Voice</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Downloaden voltooid!</translation>
    </message>
    <message>
        <source> No remote record privilege.</source>
        <translation> Geen recht voor opname op afstand.</translation>
    </message>
    <message>
        <source>Add tag failed!</source>
        <translation>Markering toevoegen mislukt!</translation>
    </message>
    <message>
        <source>Please stop download first.</source>
        <translation>Stop eerst het downloaden.</translation>
    </message>
    <message>
        <source>Add Custom Tag</source>
        <translation>Eigen markering toevoegen</translation>
    </message>
    <message>
        <source>Files download</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>Failed to start intelligent analysis.</source>
        <translation>Slimme analyse starten mislukt.</translation>
    </message>
    <message>
        <source>Failed to stop intelligent analysis</source>
        <translation>Slimme analyse stoppen mislukt</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value.</source>
        <translation>Ophalen van zoomfactor voor volgen mislukt.</translation>
    </message>
    <message>
        <source>Failed to get the tracking zoom ratio value </source>
        <translation>Ophalen van zoomfactor voor volgen mislukt </translation>
    </message>
    <message>
        <source>Failed to set the tracking zoom ratio value</source>
        <translation>Instellen van zoomfactor voor volgen mislukt</translation>
    </message>
    <message>
        <source>logins failed.</source>
        <translation>aanmelden mislukt.</translation>
    </message>
</context>
<context>
    <name>CProgress</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
</context>
<context>
    <name>CQosCfg</name>
    <message>
        <source>Qos Settings</source>
        <translation>QoS-instellingen</translation>
    </message>
    <message>
        <source>Enable Qos</source>
        <translation>QoS inschakelen</translation>
    </message>
    <message>
        <source>Manage DSCP:</source>
        <translation>DSCP beheer:</translation>
    </message>
    <message>
        <source>Alarm DSCP:</source>
        <translation>DSCP alarm:</translation>
    </message>
    <message>
        <source>Video DSCP:</source>
        <translation>DSCP video:</translation>
    </message>
    <message>
        <source>Audio DSCP:</source>
        <translation>DSCP audio:</translation>
    </message>
    <message>
        <source>DSCP ranges from 0 to 63.</source>
        <translation>DSCP ligt tussen 0 en 63.</translation>
    </message>
</context>
<context>
    <name>CQuitClass</name>
    <message>
        <source>CQuit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlg</name>
    <message>
        <source>HDD No.</source>
        <translation>HDD-nr.</translation>
    </message>
    <message>
        <source>Capacity(GB)</source>
        <translation>Capaciteit (GB)</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Free Space(GB)/Capacity(GB)</source>
        <translation>Vrije ruimte (GB)/capaciteit (GB)</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fysieke schijf</translation>
    </message>
    <message>
        <source>Spare Disk</source>
        <translation>Reserveschijf</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Taak</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Upgradebestand openen</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgradebestanden</translation>
    </message>
    <message>
        <source>Failure to obtain raid capability set! Error code:</source>
        <translation>Ophalen van RAID-mogelijkheden mislukt! Foutcode:</translation>
    </message>
    <message>
        <source>Failed to get the information of physical disk!</source>
        <translation>Ophalen van informatie over fysieke schijf mislukt!</translation>
    </message>
    <message>
        <source>Failed to get the information of array!</source>
        <translation>Ophalen van arrayinformatie mislukt!</translation>
    </message>
    <message>
        <source>Failed to get the information of virtual disk!</source>
        <translation>Ophalen van informatie over virtuele schijf mislukt!</translation>
    </message>
    <message>
        <source>Failed to get array capacity allocation information!</source>
        <translation>Ophalen van capaciteitstoewijzing van array mislukt!</translation>
    </message>
    <message>
        <source>Non-Spare</source>
        <translation>Geen reserve</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Als reserve</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Snelconfiguratie</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Array maken</translation>
    </message>
    <message>
        <source>Failed to set the disk as Non-spare disk!</source>
        <translation>Instellen van de schijf als geen reserveschijf mislukt!</translation>
    </message>
    <message>
        <source>Rescan raid failed.</source>
        <translation>RAID opnieuw scannen mislukt.</translation>
    </message>
    <message>
        <source>Rescan raid succeed.</source>
        <translation>RAID opnieuw gescand.</translation>
    </message>
    <message>
        <source>Rescan raid, please don&apos;t close the window...</source>
        <translation>RAID wordt opnieuw gescand, sluit het venster niet...</translation>
    </message>
    <message>
        <source>The device is not support.</source>
        <translation>Het apparaat ondersteunt dit niet.</translation>
    </message>
    <message>
        <source>Delete Array</source>
        <translation>Array verwijderen</translation>
    </message>
    <message>
        <source>Deleting array &quot;%1&quot; will make all the data of the array lost, are you sure you want to continue?</source>
        <translation>Bij verwijderen van array &quot;%1&quot; gaan alle gegevens op de array verloren; weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Delete array succeed.</source>
        <translation>Array verwijderd.</translation>
    </message>
    <message>
        <source>Failed to delete array!</source>
        <translation>Array verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Array herbouwen</translation>
    </message>
    <message>
        <source>Migrate Array</source>
        <translation>Array migreren</translation>
    </message>
    <message>
        <source>Create Virtual Disk</source>
        <translation>Virtuele schijf maken</translation>
    </message>
    <message>
        <source>Unplug disk failed.</source>
        <translation>Schijf loskoppelen mislukt.</translation>
    </message>
    <message>
        <source>Unplug disk succeed.</source>
        <translation>Schijf losgekoppeld.</translation>
    </message>
    <message>
        <source>Unplug disk, please don&apos;t close the window...</source>
        <translation>Schijf wordt losgekoppeld, sluit het venster niet...</translation>
    </message>
    <message>
        <source>The array is not exist.</source>
        <translation>De array bestaat niet.</translation>
    </message>
    <message>
        <source>Fix virtual disk succeed.</source>
        <translation>Virtuele schijf hersteld.</translation>
    </message>
    <message>
        <source>Failed to fix virtual disk!</source>
        <translation>Virtuele schijf herstellen mislukt!</translation>
    </message>
    <message>
        <source>Delete Virtual Disk</source>
        <translation>Virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Delete virtual disk will make all the data of the virtual disk lost, are you sure you want to continue?</source>
        <translation>Bij verwijderen van de virtuele schijf gaan al haar gegevens verloren; weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Delete virtual disk succeed.</source>
        <translation>Virtuele schijf verwijderd.</translation>
    </message>
    <message>
        <source>Failed to delete virtual disk!</source>
        <translation>Virtuele schijf verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Failed to get the information of RAID adapter!</source>
        <translation>Ophalen van informatie over RAID-adapter mislukt!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Save RAID adapter information succeed.</source>
        <translation>Informatie RAID-adapter opgeslagen.</translation>
    </message>
    <message>
        <source>Failed to save RAID adapter information!</source>
        <translation>Opslaan van informatie RAID-adapter mislukt!</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>Bestandspad mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade mislukt!</translation>
    </message>
    <message>
        <source>Upgrading now...</source>
        <translation>Bezig met upgraden...</translation>
    </message>
    <message>
        <source>Upgrade is successful, please reboot remote device.</source>
        <translation>Upgrade gelukt; herstart het externe apparaat.</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Netwerk verbroken, status onbekend.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Taalversie van upgradebestand komt niet overeen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Herstart gelukt.</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bezig...</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuele schijf</translation>
    </message>
</context>
<context>
    <name>CRaidConfigDlgClass</name>
    <message>
        <source>CRaidConfigDlg</source>
        <translation>RAID-configuratie</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fysieke schijf</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Opnieuw scannen</translation>
    </message>
    <message>
        <source>Quick Config</source>
        <translation>Snelconfiguratie</translation>
    </message>
    <message>
        <source>Create Array</source>
        <translation>Array maken</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Als reserve</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Unplug safely</source>
        <translation>Veilig loskoppelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Herbouwen</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migreren</translation>
    </message>
    <message>
        <source>Create VD</source>
        <translation>VD maken</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuele schijf</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>RAID Adapter</source>
        <translation>RAID-adapter</translation>
    </message>
    <message>
        <source>Adapter Information</source>
        <translation>Adapterinformatie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Interface Number:</source>
        <translation>Aantal interfaces:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Interfacetype:</translation>
    </message>
    <message>
        <source>Array Number:</source>
        <translation>Aantal arrays:</translation>
    </message>
    <message>
        <source>Virtual Disk Number:</source>
        <translation>Aantal virtuele schijven:</translation>
    </message>
    <message>
        <source>RAID Type:</source>
        <translation>RAID-type:</translation>
    </message>
    <message>
        <source>Migrate Supported:</source>
        <translation>Migreren ondersteund:</translation>
    </message>
    <message>
        <source>Expand Supported:</source>
        <translation>Uitbreiden ondersteund:</translation>
    </message>
    <message>
        <source>Auto Rebuild</source>
        <translation>Auto herbouwen</translation>
    </message>
    <message>
        <source>Adapter Upgrade</source>
        <translation>Adapterupgrade</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgradebestand:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Voortgang:</translation>
    </message>
</context>
<context>
    <name>CRankButton</name>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Failed to rebuild array!</source>
        <translation>Array herbouwen mislukt!</translation>
    </message>
    <message>
        <source>Rebuild array succeed.</source>
        <translation>Array herbouwd.</translation>
    </message>
    <message>
        <source>Rebuild Array</source>
        <translation>Array herbouwen</translation>
    </message>
</context>
<context>
    <name>CRebuildArrayDlgClass</name>
    <message>
        <source>CRebuildArrayDlg</source>
        <translation>Array herbouwen</translation>
    </message>
    <message>
        <source>Array Name:</source>
        <translation>Arraynaam:</translation>
    </message>
    <message>
        <source>Array Type:</source>
        <translation>Arraytype:</translation>
    </message>
    <message>
        <source>Array Disk:</source>
        <translation>Arrayschijf:</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fysieke schijf:</translation>
    </message>
</context>
<context>
    <name>CRecordFileTypeModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>Bewegingsdetectie</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Approach Alarm</source>
        <translation>Naderingsalarm</translation>
    </message>
    <message>
        <source>Alarm | Motion</source>
        <translation>Alarm | beweging</translation>
    </message>
    <message>
        <source>CashOut Alarm</source>
        <translation>Alarm geldopname</translation>
    </message>
    <message>
        <source>Alarm &amp; Motion</source>
        <translation>Alarm en beweging</translation>
    </message>
    <message>
        <source>CashIn Alarm</source>
        <translation>Alarm geldstorting</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Handmatige opname</translation>
    </message>
    <message>
        <source>Intelligent Record</source>
        <translation>Slimme opname</translation>
    </message>
    <message>
        <source>Vibration Alarm</source>
        <translation>Trillingsalarm</translation>
    </message>
    <message>
        <source>Environment Alarm</source>
        <translation>Omgevingsalarm</translation>
    </message>
    <message>
        <source>Intelligent Alarm</source>
        <translation>Slim alarm</translation>
    </message>
    <message>
        <source>PIR Record</source>
        <translation>PIR-opname</translation>
    </message>
    <message>
        <source>Wireless Record</source>
        <translation>Draadloze opname</translation>
    </message>
    <message>
        <source>Emergency Record</source>
        <translation>Noodopname</translation>
    </message>
    <message>
        <source>Motion | Alarm Input | PIR | Wireless | Emergency Record</source>
        <translation>Beweging | alarmingang | PIR | draadloos | noodopname</translation>
    </message>
</context>
<context>
    <name>CRemoteBackup</name>
    <message>
        <source>Space required for backup:</source>
        <translation>Benodigde ruimte voor back-up:</translation>
    </message>
    <message>
        <source>Failed to get available backup disk information!</source>
        <translation>Ophalen van informatie over beschikbare back-upschijven mislukt!</translation>
    </message>
    <message>
        <source>File backup abnormal!</source>
        <translation>Back-up van bestanden afwijkend!</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>The files size is bigger than free space, are you sure you want to continue?</source>
        <translation>De bestanden zijn groter dan de vrije ruimte; weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Het apparaat ondersteunt deze functie niet.</translation>
    </message>
    <message>
        <source>No enough space, operation cannot continue.</source>
        <translation>Onvoldoende ruimte, bewerking kan niet doorgaan.</translation>
    </message>
    <message>
        <source>Cannot find the disk.</source>
        <translation>Kan de schijf niet vinden.</translation>
    </message>
    <message>
        <source>File backup in progress.</source>
        <translation>Back-up van bestanden bezig.</translation>
    </message>
    <message>
        <source>Failed to backup files!</source>
        <translation>Back-up van bestanden mislukt!</translation>
    </message>
</context>
<context>
    <name>CRemoteControlSet</name>
    <message>
        <source>CRemoteControlSet</source>
        <translation>Afstandsbediening instellen</translation>
    </message>
    <message>
        <source>Remote Control Arm/Disarm:</source>
        <translation>(De)activeren op afstand:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Vertraging:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Remote Control Study:</source>
        <translation>Afstandsbediening inleren:</translation>
    </message>
    <message>
        <source>Delay time ranges from 0 to 300.</source>
        <translation>Vertraging ligt tussen 0 en 300.</translation>
    </message>
    <message>
        <source>Remote Control Arm</source>
        <translation>Activeren met afstandsbediening</translation>
    </message>
    <message>
        <source>Remote Control Disarm</source>
        <translation>Deactiveren met afstandsbediening</translation>
    </message>
    <message>
        <source>self-define</source>
        <translation>aangepast</translation>
    </message>
    <message>
        <source>Remote Control Study</source>
        <translation>Afstandsbediening inleren</translation>
    </message>
    <message>
        <source>Wireless Magnetic Door Detector Study</source>
        <translation>Draadloos deurcontact inleren</translation>
    </message>
    <message>
        <source>Delay time is empty.</source>
        <translation>Vertraging is leeg.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Remote control arm failed!</source>
        <translation>Activeren met afstandsbediening mislukt!</translation>
    </message>
    <message>
        <source>Remote control disarm failed!</source>
        <translation>Deactiveren met afstandsbediening mislukt!</translation>
    </message>
    <message>
        <source>Remote control arm successful.</source>
        <translation>Geactiveerd met afstandsbediening.</translation>
    </message>
    <message>
        <source>Remote control disarm successful.</source>
        <translation>Gedeactiveerd met afstandsbediening.</translation>
    </message>
    <message>
        <source>Remote control study failed!</source>
        <translation>Afstandsbediening inleren mislukt!</translation>
    </message>
    <message>
        <source>Remote control study successful.</source>
        <translation>Afstandsbediening ingeleerd.</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study failed!</source>
        <translation>Draadloos deurcontact inleren mislukt!</translation>
    </message>
    <message>
        <source>Wireless magnetic door detector study successful.</source>
        <translation>Draadloos deurcontact ingeleerd.</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWnd</name>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Afspelen op afstand starten mislukt!</translation>
    </message>
</context>
<context>
    <name>CRemotePlayWndClass</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>snelheid</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>time/time</source>
        <translation>tijd/tijd</translation>
    </message>
</context>
<context>
    <name>CRemoteSearchDownLoad</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Naam markering</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>Tijd markering</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Flow Control(kbps):</source>
        <translation>Flowcontrol (kbps):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Please select download file.</source>
        <translation>Selecteer het bestand om te downloaden.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>Start remote download failed!</source>
        <translation>Downloaden op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Flow control set failed.</source>
        <translation>Flowcontrol instellen mislukt.</translation>
    </message>
    <message>
        <source>Flow control set successful.</source>
        <translation>Flowcontrol ingesteld.</translation>
    </message>
    <message>
        <source>Manual Stop</source>
        <translation>Handmatig gestopt</translation>
    </message>
    <message>
        <source>Download Exception</source>
        <translation>Downloadstoring</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Download voltooid</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokale PTZ-besturing</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Lokale handmatige opname</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lokaal afspelen</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Lokale parameterinstellingen</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Lokaal logboek opvragen</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Lokaal geavanceerd beheer</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Lokaal parameters bekijken</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Lokaal kanaalbeheer</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Lokale back-up</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Lokaal uitschakelen/herstarten</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>PTZ-besturing op afstand</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Handmatige opname op afstand</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Afspelen op afstand</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Parameterinstellingen op afstand</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Logboek opvragen op afstand</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Geavanceerd beheer op afstand</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Intercom op afstand</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Liveweergave op afstand</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Alarm melden op afstand</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Lokale uitgang op afstand sturen</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Seriële poort op afstand sturen</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Gereserveerd (op afstand)</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Kanaalbeheer op afstand</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Uitschakelen/herstarten op afstand</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>ongewijzigd</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Gebruikersnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Deze gebruikersnaam bestaat al.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Wachtwoord mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>MAC-adres is onjuist.</translation>
    </message>
</context>
<context>
    <name>CSCEServerCfgDlg</name>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Max bitrate ranges from 32 to 16384.</source>
        <translation>Max. bitrate ligt tussen 32 en 16384.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Opslaan mislukt.</translation>
    </message>
    <message>
        <source>Max bit rate ranges from 32 to 16384.</source>
        <translation>Max. bitrate ligt tussen 32 en 16384.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CSMSConfigDlg</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuratie streamingserver</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Save port pool parameters failed!</source>
        <translation>Opslaan van poortpoolparameters mislukt!</translation>
    </message>
    <message>
        <source>PortPool interval can not be less than 200.</source>
        <translation>Interval van poortpool mag niet kleiner zijn dan 200.</translation>
    </message>
    <message>
        <source>Port No. ranges from 554 to 65535.</source>
        <translation>Poortnr. ligt tussen 554 en 65535.</translation>
    </message>
    <message>
        <source>Listen port cannot be same as private port.</source>
        <translation>Luisterpoort mag niet gelijk zijn aan privépoort.</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Opgeslagen. Wordt actief na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Remote config failed!</source>
        <translation>Configuratie op afstand mislukt!</translation>
    </message>
</context>
<context>
    <name>CSMSManage</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Stream Media Servers number already achieved maximum.</source>
        <translation>Maximumaantal streamingservers is al bereikt.</translation>
    </message>
    <message>
        <source>Add Stream Media Server</source>
        <translation>Streamingserver toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>There is some camera at preview by this stream media server.</source>
        <translation>Een camera is in liveweergave via deze streamingserver.</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify Stream Media Server</source>
        <translation>Streamingserver wijzigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>There are some cameras at preview by Stream Media Server. Are you sure to delete?</source>
        <translation>Er zijn camera&apos;s in liveweergave via de streamingserver. Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected Stream Media Server?</source>
        <translation>Weet u zeker dat u de geselecteerde streamingserver wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Stream Media Server</source>
        <translation>Streamingserver verwijderen</translation>
    </message>
    <message>
        <source>Delete successful. It will take effect after reconnecting.</source>
        <translation>Verwijderd. Wordt actief na opnieuw verbinden.</translation>
    </message>
</context>
<context>
    <name>CSMSManageClass</name>
    <message>
        <source>CSMSManage</source>
        <translation>Beheer streamingservers</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config.</translation>
    </message>
</context>
<context>
    <name>CSNMPSettings</name>
    <message>
        <source>Trap port ranges from 1 to 65535.</source>
        <translation>Trap-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>SNMP port ranges from 1 to 65535.</source>
        <translation>SNMP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>No check</source>
        <translation>Geen controle</translation>
    </message>
    <message>
        <source>No authorization check</source>
        <translation>Geen autorisatiecontrole</translation>
    </message>
    <message>
        <source>Authorization check</source>
        <translation>Autorisatiecontrole</translation>
    </message>
    <message>
        <source>Read community name cannot be empty.</source>
        <translation>Naam lees-community mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Read community name contain the following symbol (&apos;)!</source>
        <translation>Naam lees-community bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Write community name cannot be empty.</source>
        <translation>Naam schrijf-community mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Write community name contain the following symbol (&apos;)!</source>
        <translation>Naam schrijf-community bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Trap IP address contain the following symbol (&apos;).</source>
        <translation>IP-adres trap bevat het volgende teken (&apos;).</translation>
    </message>
    <message>
        <source>Read and write user name cannot be empty.</source>
        <translation>Gebruikersnaam lezen-schrijven mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Read and write user name contain the following symbol (&apos;)!</source>
        <translation>Gebruikersnaam lezen-schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password contain the following symbol (&apos;)!</source>
        <translation>Authenticatiesleutel lezen-schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write license password Confirm contain the following symbol (&apos;)!</source>
        <translation>Bevestiging authenticatiesleutel lezen-schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password contain the following symbol (&apos;)!</source>
        <translation>Versleutelingssleutel lezen-schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read and write private password confirm contain the following symbol (&apos;)!</source>
        <translation>Bevestiging versleutelingssleutel lezen-schrijven bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only user name cannot be empty.</source>
        <translation>Gebruikersnaam alleen-lezen mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Read only user name contain the following symbol (&apos;)!</source>
        <translation>Gebruikersnaam alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password contain the following symbol (&apos;)!</source>
        <translation>Authenticatiesleutel alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only license password confirm contain the following symbol (&apos;)!</source>
        <translation>Bevestiging authenticatiesleutel alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password contain the following symbol (&apos;)!</source>
        <translation>Versleutelingssleutel alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>Read only private password confirm contain the following symbol (&apos;)!</source>
        <translation>Bevestiging versleutelingssleutel alleen-lezen bevat het volgende teken (&apos;)!</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
</context>
<context>
    <name>CSearchLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>CSearchLineEditUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>CSelectCutNum</name>
    <message>
        <source>%1 windows on a %2 x %2 grid</source>
        <translation>%1 vensters in een raster van %2 x %2</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlg</name>
    <message>
        <source>Disk %1</source>
        <translation>Schijf %1</translation>
    </message>
    <message>
        <source>Failed to set spare disk!</source>
        <translation>Reserveschijf instellen mislukt!</translation>
    </message>
    <message>
        <source>Set spare disk succeed.</source>
        <translation>Reserveschijf ingesteld.</translation>
    </message>
    <message>
        <source>Set Spare</source>
        <translation>Als reserve</translation>
    </message>
</context>
<context>
    <name>CSetSpareDlgClass</name>
    <message>
        <source>CSetSpareDlg</source>
        <translation>Reserveschijf instellen</translation>
    </message>
    <message>
        <source>Physical Disk:</source>
        <translation>Fysieke schijf:</translation>
    </message>
    <message>
        <source>Spare Disk Type:</source>
        <translation>Type reserveschijf:</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globale reserveschijf</translation>
    </message>
</context>
<context>
    <name>CSmartDevCfg</name>
    <message>
        <source>CSmartDevCfg</source>
        <translation>Slim apparaat</translation>
    </message>
    <message>
        <source>Smart Device Config</source>
        <translation>Configuratie slim apparaat</translation>
    </message>
</context>
<context>
    <name>CSocksCfg</name>
    <message>
        <source>CSocksCfg</source>
        <translation>SOCKS-instellingen</translation>
    </message>
    <message>
        <source>Enable SOCKS</source>
        <translation>SOCKS inschakelen</translation>
    </message>
    <message>
        <source>SOCKS Version:</source>
        <translation>SOCKS-versie:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Proxyadres:</translation>
    </message>
    <message>
        <source>Proxy Port:</source>
        <translation>Proxypoort:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Lokaal adres:</translation>
    </message>
    <message>
        <source>(use ; to separate local address)</source>
        <translation>(scheid lokale adressen met ;)</translation>
    </message>
    <message>
        <source>SOCKS Version 4</source>
        <translation>SOCKS versie 4</translation>
    </message>
    <message>
        <source>SOCKS Version 5</source>
        <translation>SOCKS versie 5</translation>
    </message>
    <message>
        <source>Port ranges from 1 to 65535.</source>
        <translation>Poort ligt tussen 1 en 65535.</translation>
    </message>
</context>
<context>
    <name>CSoundTalkMgr</name>
    <message>
        <source>Start voice talking failed.</source>
        <translation>Intercom starten mislukt.</translation>
    </message>
</context>
<context>
    <name>CStreamConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>Hoofdstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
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
        <translation>Configuratie netwerkverbinding</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Opslaan mislukt!</translation>
    </message>
    <message>
        <source>Save successful. It will take effect after reconnecting.</source>
        <translation>Opgeslagen. Wordt actief na opnieuw verbinden.</translation>
    </message>
    <message>
        <source>OSD configuration</source>
        <translation>OSD-configuratie</translation>
    </message>
    <message>
        <source>Text Display configuration</source>
        <translation>Configuratie tekstweergave</translation>
    </message>
    <message>
        <source>Privacy Zone configuration</source>
        <translation>Configuratie privacyzones</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Save failed! Failed Camera:</source>
        <translation>Opslaan mislukt! Mislukte camera:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>PTZ address ranges from 0 to 255.</source>
        <translation>PTZ-adres ligt tussen 0 en 255.</translation>
    </message>
    <message>
        <source>PTZ configuration</source>
        <translation>PTZ-configuratie</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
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
        <translation>Toegangsinfo camera ingesteld.</translation>
    </message>
    <message>
        <source>Set access camera info failed.</source>
        <translation>Toegangsinfo camera instellen mislukt.</translation>
    </message>
    <message>
        <source>Setting access camera info...</source>
        <translation>Toegangsinfo camera instellen...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Quality configuration</source>
        <translation>Kwaliteitsconfiguratie</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device.</source>
        <translation>Opgeslagen. De parameters worden actief na herstarten van het apparaat.</translation>
    </message>
    <message>
        <source>mic in</source>
        <translation>microfooningang</translation>
    </message>
    <message>
        <source>line in</source>
        <translation>lijningang</translation>
    </message>
    <message>
        <source>Quality settings modified, do you want to save now?</source>
        <translation>Kwaliteitsinstellingen gewijzigd, wilt u nu opslaan?</translation>
    </message>
    <message>
        <source>Record settings modified, do you want to save now?</source>
        <translation>Opname-instellingen gewijzigd, wilt u nu opslaan?</translation>
    </message>
    <message>
        <source>Display settings modified, do you want to save now?</source>
        <translation>Weergave-instellingen gewijzigd, wilt u nu opslaan?</translation>
    </message>
    <message>
        <source>Motion settings modified, do you want to save now?</source>
        <translation>Bewegingsinstellingen gewijzigd, wilt u nu opslaan?</translation>
    </message>
    <message>
        <source>Tampering settings modified, do you want to save now?</source>
        <translation>Sabotage-instellingen gewijzigd, wilt u nu opslaan?</translation>
    </message>
    <message>
        <source>Video Loss settings modified, do you want to save now?</source>
        <translation>Videoverliesinstellingen gewijzigd, wilt u nu opslaan?</translation>
    </message>
    <message>
        <source>PTZ settings modified, do you want to save now?</source>
        <translation>PTZ-instellingen gewijzigd, wilt u nu opslaan?</translation>
    </message>
    <message>
        <source>Connection settings modified, do you want to save now?</source>
        <translation>Verbindingsinstellingen gewijzigd, wilt u nu opslaan?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Failed to initialize the intelligent configuration lib.</source>
        <translation>Initialiseren van de slimme configuratiebibliotheek mislukt.</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Beheer streamingservers</translation>
    </message>
    <message>
        <source>Draw Privacy Zone</source>
        <translation>Privacyzone tekenen</translation>
    </message>
    <message>
        <source>Draw OSD/Name/Text</source>
        <translation>OSD/naam/tekst tekenen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-DD</translation>
    </message>
    <message>
        <source>MM-DD-YYYY</source>
        <translation>MM-DD-JJJJ</translation>
    </message>
    <message>
        <source>YYYY MM DD</source>
        <translation>JJJJ MM DD</translation>
    </message>
    <message>
        <source>MM DD YYYY</source>
        <translation>MM DD JJJJ</translation>
    </message>
    <message>
        <source>DD-MM-YYYY</source>
        <translation>DD-MM-JJJJ</translation>
    </message>
    <message>
        <source>DD MM YYYY</source>
        <translation>DD MM JJJJ</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <source>12 hour</source>
        <translation>12 uur</translation>
    </message>
    <message>
        <source>small</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>middel</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groot</translation>
    </message>
    <message>
        <source>Transparent, Flash</source>
        <translation>Transparant, knipperend</translation>
    </message>
    <message>
        <source>Transparent, not Flash</source>
        <translation>Transparant, niet knipperend</translation>
    </message>
    <message>
        <source>Flash, not Transparent</source>
        <translation>Knipperend, niet transparant</translation>
    </message>
    <message>
        <source>not Transparent, not Flash</source>
        <translation>niet transparant, niet knipperend</translation>
    </message>
    <message>
        <source>(e.g., arming schedule, alarm triggered actions, detecting area, etc.).</source>
        <translation>(bijv. activeringsschema, acties bij alarm, detectiezone enz.).</translation>
    </message>
    <message>
        <source>Configure video parameters </source>
        <translation>Videoparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., brightness, hue, contrast, saturation, etc.).</source>
        <translation>(bijv. helderheid, tint, contrast, verzadiging enz.).</translation>
    </message>
    <message>
        <source>Configure image quality, resolution and other parameters for the video.</source>
        <translation>Beeldkwaliteit, resolutie en andere videoparameters configureren.</translation>
    </message>
    <message>
        <source>Configure record schedule.</source>
        <translation>Opnameschema configureren.</translation>
    </message>
    <message>
        <source>Configure display parameters, including OSD, privacy mask, etc.</source>
        <translation>Weergaveparameters configureren, waaronder OSD, privacymasker enz.</translation>
    </message>
    <message>
        <source>Configure motion detection parameters </source>
        <translation>Parameters bewegingsdetectie configureren </translation>
    </message>
    <message>
        <source>Configure video tampering parameters </source>
        <translation>Parameters videosabotage configureren </translation>
    </message>
    <message>
        <source>Configure video loss detection parameters </source>
        <translation>Parameters videoverliesdetectie configureren </translation>
    </message>
    <message>
        <source>(e.g., arming time, alarm triggered actions, etc.).</source>
        <translation>(bijv. activeringstijd, acties bij alarm enz.).</translation>
    </message>
    <message>
        <source>Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.).</source>
        <translation>PTZ-parameters configureren (bijv. baudrate, protocol, PTZ-adres enz.).</translation>
    </message>
    <message>
        <source>Configure connection parameters </source>
        <translation>Verbindingsparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., protocol, stream type, enable/disable stream media server, etc.).</source>
        <translation>(bijv. protocol, streamtype, streamingserver in-/uitschakelen enz.).</translation>
    </message>
    <message>
        <source>Motion Detection configuration</source>
        <translation>Configuratie bewegingsdetectie</translation>
    </message>
    <message>
        <source>Tampering Detection configuration</source>
        <translation>Configuratie sabotagedetectie</translation>
    </message>
    <message>
        <source>Video Loss Detection configuration</source>
        <translation>Configuratie videoverliesdetectie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IP Camera</source>
        <translation>IP-camera</translation>
    </message>
    <message>
        <source>Sensitivity(%1) </source>
        <translation>Gevoeligheid (%1) </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Mode1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Mode2</translation>
    </message>
    <message>
        <source>Mode3</source>
        <translation>Mode3</translation>
    </message>
    <message>
        <source>Set camera parameters failed. </source>
        <translation>Cameraparameters instellen mislukt. </translation>
    </message>
    <message>
        <source>Picture Settings: Brightness</source>
        <translation>Beeldinstellingen: helderheid</translation>
    </message>
    <message>
        <source>Picture Settings: Contrast</source>
        <translation>Beeldinstellingen: contrast</translation>
    </message>
    <message>
        <source>Picture Settings: Saturation</source>
        <translation>Beeldinstellingen: verzadiging</translation>
    </message>
    <message>
        <source>Picture Settings: Hue</source>
        <translation>Beeldinstellingen: tint</translation>
    </message>
    <message>
        <source>Picture Settings: Sharpness</source>
        <translation>Beeldinstellingen: scherpte</translation>
    </message>
    <message>
        <source>Picture Settings: Noise Reduction</source>
        <translation>Beeldinstellingen: ruisonderdrukking</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability set. Error code: %2.</source>
        <translation>Netwerkstoring, %1 kan de mogelijkheden niet ophalen. Foutcode: %2.</translation>
    </message>
    <message>
        <source>Network anomalies, %1 fails to obtain capability values.</source>
        <translation>Netwerkstoring, %1 kan de waarden van de mogelijkheden niet ophalen.</translation>
    </message>
    <message>
        <source>CCD Parameters</source>
        <translation>CCD-parameters</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Opgeslagen. De parameters worden actief na herstarten van het apparaat; nu herstarten?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Herstart gelukt.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Herstarten mislukt!</translation>
    </message>
    <message>
        <source>Camera is not added in NVR</source>
        <translation>Camera is niet aan NVR toegevoegd</translation>
    </message>
    <message>
        <source>Unsupported record type.</source>
        <translation>Opnametype niet ondersteund.</translation>
    </message>
    <message>
        <source>Record configuration</source>
        <translation>Opnameconfiguratie</translation>
    </message>
</context>
<context>
    <name>CStreamConfigClass</name>
    <message>
        <source>CStreamConfig</source>
        <translation>Cameraconfiguratie</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helderheid:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Verzadiging:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tint:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Scherpte:</translation>
    </message>
    <message>
        <source>Noise Reduction:</source>
        <translation>Ruisonderdrukking:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Video elements:</source>
        <translation>Video-elementen:</translation>
    </message>
    <message>
        <source>Camera Information:</source>
        <translation>Camera-informatie:</translation>
    </message>
    <message>
        <source>Interface Type:</source>
        <translation>Interfacetype:</translation>
    </message>
    <message>
        <source>Main Image Quality:</source>
        <translation>Beeldkwaliteit hoofd:</translation>
    </message>
    <message>
        <source>Main Stream(Normal):</source>
        <translation>Hoofdstream (normaal):</translation>
    </message>
    <message>
        <source>File Size Per Day:</source>
        <translation>Bestandsgrootte per dag:</translation>
    </message>
    <message>
        <source>Sub Image Quality:</source>
        <translation>Beeldkwaliteit sub:</translation>
    </message>
    <message>
        <source>Sub Stream:</source>
        <translation>Substream:</translation>
    </message>
    <message>
        <source>Enable event param</source>
        <translation>Gebeurtenisparameters inschakelen</translation>
    </message>
    <message>
        <source>Event Image Quality:</source>
        <translation>Beeldkwaliteit gebeurtenis:</translation>
    </message>
    <message>
        <source>Main Stream(Event):</source>
        <translation>Hoofdstream (gebeurtenis):</translation>
    </message>
    <message>
        <source>Audio elements:</source>
        <translation>Audio-elementen:</translation>
    </message>
    <message>
        <source>Audio Encode Type:</source>
        <translation>Audiocodering:</translation>
    </message>
    <message>
        <source>Audio Input Type:</source>
        <translation>Type audio-ingang:</translation>
    </message>
    <message>
        <source>Copy to ...</source>
        <translation>Kopiëren naar...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Use DVR</source>
        <translation>DVR gebruiken</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Opnameschema:</translation>
    </message>
    <message>
        <source>Use NVR</source>
        <translation>NVR gebruiken</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Snapshot schedule:</source>
        <translation>Momentopnameschema:</translation>
    </message>
    <message>
        <source>Display Camera Name</source>
        <translation>Cameranaam tonen</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Cameranaam:</translation>
    </message>
    <message>
        <source>Display Date</source>
        <translation>Datum tonen</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Datumnotatie:</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Tijdnotatie:</translation>
    </message>
    <message>
        <source>Display Week</source>
        <translation>Weekdag tonen</translation>
    </message>
    <message>
        <source>OSD Attribute</source>
        <translation>OSD-kenmerk</translation>
    </message>
    <message>
        <source>OSD Font Size:</source>
        <translation>OSD-lettergrootte:</translation>
    </message>
    <message>
        <source>Enable Privacy Zones</source>
        <translation>Privacyzones inschakelen</translation>
    </message>
    <message>
        <source>Text display:</source>
        <translation>Tekstweergave:</translation>
    </message>
    <message>
        <source>Enable Motion Detection</source>
        <translation>Bewegingsdetectie inschakelen</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Activeringsschema:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidssignaal</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Melden aan centrale</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Waarschuwing op monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Beeld uploaden naar FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang aansturen</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Enable Tampering Detection</source>
        <translation>Sabotagedetectie inschakelen</translation>
    </message>
    <message>
        <source>Enable Video Loss Detection</source>
        <translation>Videoverliesdetectie inschakelen</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits per seconde:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Databits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stopbits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Pariteit:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flowcontrol:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>PTZ address:</source>
        <translation>PTZ-adres:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Camera Type:</source>
        <translation>Cameratype:</translation>
    </message>
    <message>
        <source>Use Stream Media Server</source>
        <translation>Streamingserver gebruiken</translation>
    </message>
    <message>
        <source>Stream Media Server:</source>
        <translation>Streamingserver:</translation>
    </message>
    <message>
        <source>Stream Media Servers</source>
        <translation>Streamingservers</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Sensitivity </source>
        <translation>Gevoeligheid </translation>
    </message>
    <message>
        <source>Whole Area</source>
        <translation>Hele zone</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Picture
Settings</source>
        <translation>Beeld-
instellingen</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
    <message>
        <source>Tampering</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Videoverlies</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Host Device</source>
        <translation>Hostapparaat</translation>
    </message>
    <message>
        <source>Smart Device Setting</source>
        <translation>Instelling slim apparaat</translation>
    </message>
</context>
<context>
    <name>CStreamPreviewWnd</name>
    <message>
        <source>Reconnect successful.</source>
        <translation>Opnieuw verbonden.</translation>
    </message>
    <message>
        <source>Get stream failed, begin reconnect.</source>
        <translation>Ophalen van stream mislukt, opnieuw verbinden.</translation>
    </message>
</context>
<context>
    <name>CStreamStateClass</name>
    <message>
        <source>CStreamStateWnd</source>
        <translation>Streamstatus</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Groepsnaam:</translation>
    </message>
    <message>
        <source>Camera Name:</source>
        <translation>Cameranaam:</translation>
    </message>
</context>
<context>
    <name>CStreamStateWnd</name>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Opnamestatus</translation>
    </message>
    <message>
        <source>Signal Status</source>
        <translation>Signaalstatus</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Hardwarestatus</translation>
    </message>
    <message>
        <source>Bitrate(Kbps)</source>
        <translation>Bitrate (Kbps)</translation>
    </message>
    <message>
        <source>Connect Number</source>
        <translation>Aantal verbindingen</translation>
    </message>
    <message>
        <source>Connected IP Camera</source>
        <translation>Verbonden IP-camera</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Camerastatus</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Geen opname</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Storing</translation>
    </message>
</context>
<context>
    <name>CSystemOptionWidget</name>
    <message>
        <source>System Option</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarmgeluid</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>TV Wall Dwell Time:</source>
        <translation>Wisseltijd videowand:</translation>
    </message>
    <message>
        <source>Log Expire After:</source>
        <translation>Logboek verloopt na:</translation>
    </message>
    <message>
        <source>Display Scale:</source>
        <translation>Weergaveschaal:</translation>
    </message>
    <message>
        <source>Instant Playback Time:</source>
        <translation>Directe terugspeeltijd:</translation>
    </message>
    <message>
        <source>COM Joystick:</source>
        <translation>COM-joystick:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Beeldkwaliteit:</translation>
    </message>
    <message>
        <source>Network Performance:</source>
        <translation>Netwerkprestaties:</translation>
    </message>
    <message>
        <source>CPU Performance:</source>
        <translation>CPU-prestaties:</translation>
    </message>
    <message>
        <source>Enable ToolBar</source>
        <translation>Werkbalk inschakelen</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>NVR Playback Priority</source>
        <translation>NVR-afspeelprioriteit</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Resume Preview</source>
        <translation>Liveweergave hervatten</translation>
    </message>
    <message>
        <source>Automatic Synchronize Time:</source>
        <translation>Tijd automatisch synchroniseren:</translation>
    </message>
    <message>
        <source>Switch Stream Automatically</source>
        <translation>Stream automatisch wisselen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Video Files Saved to:</source>
        <translation>Videobestanden opslaan in:</translation>
    </message>
    <message>
        <source>Images Saved to:</source>
        <translation>Beelden opslaan in:</translation>
    </message>
    <message>
        <source>Remote Configuration File Saved to:</source>
        <translation>Externe configuratiebestanden opslaan in:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Beweging:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Video Abnormal:</source>
        <translation>Videostoring:</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmingang:</translation>
    </message>
    <message>
        <source>Device Abnormal:</source>
        <translation>Apparaatstoring:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-server:</translation>
    </message>
    <message>
        <source>SMTP Port:</source>
        <translation>SMTP-poort:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Email From:</source>
        <translation>E-mail van:</translation>
    </message>
    <message>
        <source>Email To:</source>
        <translation>E-mail aan:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>SSL inschakelen</translation>
    </message>
    <message>
        <source>Test Email</source>
        <translation>E-mail testen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(ongewijzigd)</translation>
    </message>
    <message>
        <source>Configure general settings of Vexmira</source>
        <translation>Algemene instellingen van Vexmira configureren</translation>
    </message>
    <message>
        <source>(TV wall dwell time, log expired time, image quality, etc.).</source>
        <translation>(wisseltijd videowand, bewaartijd logboek, beeldkwaliteit enz.).</translation>
    </message>
    <message>
        <source>Configure the saving path for record files, captured images,</source>
        <translation>Opslagpad configureren voor opnamebestanden, vastgelegde beelden,</translation>
    </message>
    <message>
        <source>remote configuration files, etc.</source>
        <translation>externe configuratiebestanden enz.</translation>
    </message>
    <message>
        <source>Configure alarm sound for motion detection, video abnormal,</source>
        <translation>Alarmgeluid configureren voor bewegingsdetectie, videostoring,</translation>
    </message>
    <message>
        <source>alarm input and device abnormal.</source>
        <translation>alarmingang en apparaatstoring.</translation>
    </message>
    <message>
        <source>Configure Email sending/receiving parameters.</source>
        <translation>Parameters voor verzenden/ontvangen van e-mail configureren.</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>A Week</source>
        <translation>Een week</translation>
    </message>
    <message>
        <source>Half A Month</source>
        <translation>Een halve maand</translation>
    </message>
    <message>
        <source>A Month</source>
        <translation>Een maand</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>Open Audio File</source>
        <translation>Audiobestand openen</translation>
    </message>
    <message>
        <source>Audio Files</source>
        <translation>Audiobestanden</translation>
    </message>
    <message>
        <source>The language could not be saved.</source>
        <translation>De taal kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The language changes when the client starts again.</source>
        <translation>De taal wijzigt wanneer de client opnieuw start.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>SMTP cannot contain the following symbol (&apos;).</source>
        <translation>SMTP mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Name cannot contain the following symbol (&apos;).</source>
        <translation>Naam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Password contain the following symbol (&apos;).</source>
        <translation>Wachtwoord bevat het volgende teken (&apos;).</translation>
    </message>
    <message>
        <source>SMTP port No. ranges from 1 to 65535.</source>
        <translation>SMTP-poortnr. ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>The folder path is too long for the recordings&apos; paths.</source>
        <translation>Het mappad is te lang voor de paden van de opnamen.</translation>
    </message>
    <message>
        <source>A system folder cannot hold the client&apos;s files.</source>
        <translation>Een systeemmap kan de bestanden van de client niet bevatten.</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>In de map kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The path is not a folder.</source>
        <translation>Het pad is geen map.</translation>
    </message>
    <message>
        <source>Video files directory space is not enough.</source>
        <translation>Onvoldoende ruimte in map voor videobestanden.</translation>
    </message>
    <message>
        <source>Picture files directory space is not enough.</source>
        <translation>Onvoldoende ruimte in map voor beeldbestanden.</translation>
    </message>
    <message>
        <source>Do you still want to save the path(s)?</source>
        <translation>Wilt u het pad toch opslaan?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>The video file path modified, please reboot the client.</source>
        <translation>Pad voor videobestanden gewijzigd; start de client opnieuw.</translation>
    </message>
    <message>
        <source>The CPU performance modified, please replay the videos.</source>
        <translation>CPU-prestaties gewijzigd; speel de video&apos;s opnieuw af.</translation>
    </message>
    <message>
        <source>The network performance modified, please re-preview.</source>
        <translation>Netwerkprestaties gewijzigd; start de liveweergave opnieuw.</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Lokale parameters instellen</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>System configuration restore the default configuration.</source>
        <translation>Systeemconfiguratie teruggezet naar standaard.</translation>
    </message>
    <message>
        <source>Do you want to save the modified system settings?</source>
        <translation>Wilt u de gewijzigde systeeminstellingen opslaan?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>You are required to use user name and password to log in next time</source>
        <translation>De volgende keer moet u zich aanmelden met gebruikersnaam en wachtwoord</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ongeldig e-mailadres.</translation>
    </message>
    <message>
        <source>Enter the password again to test a changed account.</source>
        <translation>Voer het wachtwoord opnieuw in om een gewijzigd account te testen.</translation>
    </message>
    <message>
        <source>Email Test</source>
        <translation>E-mailtest</translation>
    </message>
    <message>
        <source>Email test send successful.</source>
        <translation>Test-e-mail verzonden.</translation>
    </message>
    <message>
        <source>No email privilege.</source>
        <translation>Geen recht voor e-mail.</translation>
    </message>
</context>
<context>
    <name>CTagTimeSlider</name>
    <message>
        <source>Edit tag</source>
        <translation>Markering bewerken</translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation>Markering verwijderen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the tag?</source>
        <translation>Weet u zeker dat u de markering wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CTimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Samenvouwen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Uitvouwen</translation>
    </message>
</context>
<context>
    <name>CTransactionSet</name>
    <message>
        <source>Card NO.</source>
        <translation>Kaartnr.</translation>
    </message>
    <message>
        <source>Trade Action</source>
        <translation>Transactietype</translation>
    </message>
    <message>
        <source>Trade amount</source>
        <translation>Transactiebedrag</translation>
    </message>
    <message>
        <source>Serial NO.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>InCard</source>
        <translation>Kaart in</translation>
    </message>
    <message>
        <source>OutCard</source>
        <translation>Kaart uit</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Aangestuurd kanaal</translation>
    </message>
    <message>
        <source>SetTime</source>
        <translation>Tijd instellen</translation>
    </message>
    <message>
        <source>GetStatus</source>
        <translation>Status opvragen</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Opvragen</translation>
    </message>
    <message>
        <source>WithDraw</source>
        <translation>Geldopname</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Storting</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Code wijzigen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Overboeking</translation>
    </message>
    <message>
        <source>Multiplier range is 0 to 255.</source>
        <translation>Vermenigvuldiger ligt tussen 0 en 255.</translation>
    </message>
    <message>
        <source>Extra length range is 0 to 255.</source>
        <translation>Extra lengte ligt tussen 0 en 255.</translation>
    </message>
    <message>
        <source>Fixed length range is 0 to 32.</source>
        <translation>Vaste lengte ligt tussen 0 en 32.</translation>
    </message>
    <message>
        <source>Min value range is 0 to 32.</source>
        <translation>Min. waarde ligt tussen 0 en 32.</translation>
    </message>
    <message>
        <source>Max value range is 0 to 32.</source>
        <translation>Max. waarde ligt tussen 0 en 32.</translation>
    </message>
    <message>
        <source>X-axis range is 0 to 704.</source>
        <translation>X-as ligt tussen 0 en 704.</translation>
    </message>
    <message>
        <source>Y-axis range is 0 to 544.</source>
        <translation>Y-as ligt tussen 0 en 544.</translation>
    </message>
    <message>
        <source>Fixed offset cannot be empty.</source>
        <translation>Vaste offset mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Multiplier cannot be empty.</source>
        <translation>Vermenigvuldiger mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Extra character len cannot be empty.</source>
        <translation>Lengte extra tekens mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Fixed cannot be empty.</source>
        <translation>Vast mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Min cannot be empty.</source>
        <translation>Min. mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Max cannot be empty.</source>
        <translation>Max. mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Length value cannot be empty.</source>
        <translation>Lengtewaarde mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Position cannot be empty.</source>
        <translation>Positie mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>X-axis cannot be empty.</source>
        <translation>X-as mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Y-axis cannot be empty.</source>
        <translation>Y-as mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Hex must be even number, please input again.</source>
        <translation>Hex moet een even aantal tekens hebben; voer opnieuw in.</translation>
    </message>
    <message>
        <source>Please input valid hex digit.</source>
        <translation>Voer geldige hexcijfers in.</translation>
    </message>
    <message>
        <source>Variable max value should not be less than min value.</source>
        <translation>Variabele max. waarde mag niet kleiner zijn dan min. waarde.</translation>
    </message>
</context>
<context>
    <name>CTransactionSetClass</name>
    <message>
        <source>CTransactionSet</source>
        <translation>Transactie-instelling</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hoofdtype:</translation>
    </message>
    <message>
        <source>Sub Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>bijschrift</translation>
    </message>
    <message>
        <source>Fixed Offset</source>
        <translation>Vaste offset</translation>
    </message>
    <message>
        <source>Token Offset</source>
        <translation>Token-offset</translation>
    </message>
    <message>
        <source>Token Value:</source>
        <translation>Tokenwaarde:</translation>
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
        <translation>Vermenigvuldiger:</translation>
    </message>
    <message>
        <source>Extra Character Len:</source>
        <translation>Lengte extra tekens:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Termination Character:</source>
        <translation>Eindteken:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Length Value:</source>
        <translation>Lengtewaarde:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Positie:</translation>
    </message>
    <message>
        <source>Overlay Position</source>
        <translation>Overlaypositie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>X-as:</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Y-as:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>Display Prefix:</source>
        <translation>Prefix tonen:</translation>
    </message>
    <message>
        <source>Action Code:</source>
        <translation>Actiecode:</translation>
    </message>
</context>
<context>
    <name>CTriggerSet</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Time delay range is 0 to 3600.</source>
        <translation>Vertraging ligt tussen 0 en 3600.</translation>
    </message>
    <message>
        <source>Analog </source>
        <translation>Analoog </translation>
    </message>
    <message>
        <source>Time delay cannot be empty.</source>
        <translation>Vertraging mag niet leeg zijn.</translation>
    </message>
</context>
<context>
    <name>CTriggerSetClass</name>
    <message>
        <source>CTriggerSet</source>
        <translation>Aansturing instellen</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Trigger Channel</source>
        <translation>Aangestuurd kanaal</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>bijschrift</translation>
    </message>
    <message>
        <source>Enable Time Delay</source>
        <translation>Vertraging inschakelen</translation>
    </message>
    <message>
        <source>Time delay:</source>
        <translation>Vertraging:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
</context>
<context>
    <name>CUiPlayerWndBottom</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>CUiSnapshotInfoWnd</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>CUserConfig</name>
    <message>
        <source>Modify user level failed!</source>
        <translation>Gebruikersniveau wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Modify user name failed!</source>
        <translation>Gebruikersnaam wijzigen mislukt!</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(ongewijzigd)</translation>
    </message>
    <message>
        <source>Modify user password failed!</source>
        <translation>Gebruikerswachtwoord wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Basisinfo</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Gebruikerstype:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Bevestigen:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Rechten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>This user name already exist.</source>
        <translation>Deze gebruikersnaam bestaat al.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Register failed!</source>
        <translation>Registreren mislukt!</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Gebruiker wijzigen</translation>
    </message>
    <message>
        <source>Save succeed!</source>
        <translation>Opgeslagen!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Cameraconfiguratie</translation>
    </message>
    <message>
        <source>Playback Remote File</source>
        <translation>Externe bestanden afspelen</translation>
    </message>
    <message>
        <source>Download Remote File</source>
        <translation>Externe bestanden downloaden</translation>
    </message>
    <message>
        <source>Remote Record</source>
        <translation>Opname op afstand</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Backup Local Snapshot File</source>
        <translation>Back-up lokale momentopnamen</translation>
    </message>
    <message>
        <source>Backup Local Record File</source>
        <translation>Back-up lokale opnamebestanden</translation>
    </message>
    <message>
        <source>Device Parameter Configuration</source>
        <translation>Configuratie apparaatparameters</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Omroep</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-mail sturen</translation>
    </message>
    <message>
        <source>Operate TVwall</source>
        <translation>Videowand bedienen</translation>
    </message>
    <message>
        <source>Set Record Schedule</source>
        <translation>Opnameschema instellen</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>Groepsbeheer</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Beheer streamingservers</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Decoderbeheer</translation>
    </message>
    <message>
        <source>Close Software</source>
        <translation>Software sluiten</translation>
    </message>
    <message>
        <source>Local Parameters Settings</source>
        <translation>Lokale parameters instellen</translation>
    </message>
    <message>
        <source>Emap Parameter Configuration</source>
        <translation>Configuratie e-map</translation>
    </message>
    <message>
        <source>TVwall Parameter Configuration</source>
        <translation>Configuratie videowand</translation>
    </message>
    <message>
        <source>Import | Export Configuration File</source>
        <translation>Configuratiebestand importeren | exporteren</translation>
    </message>
    <message>
        <source>Operator All Logs</source>
        <translation>Alle logboeken beheren</translation>
    </message>
    <message>
        <source>Operator All Users</source>
        <translation>Alle gebruikers beheren</translation>
    </message>
</context>
<context>
    <name>CUserLoginDialog</name>
    <message>
        <source>Register Administrator</source>
        <translation>Beheerder registreren</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>User Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>User Switch</source>
        <translation>Gebruiker wisselen</translation>
    </message>
    <message>
        <source>Please register super user.</source>
        <translation>Registreer de supergebruiker.</translation>
    </message>
    <message>
        <source>Password you typed do not match.</source>
        <translation>De ingevoerde wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Failed to register the super user.</source>
        <translation>Registreren van de supergebruiker mislukt.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Gebruiker aangemeld</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Too many failed attempts. Try again in %1 s.</source>
        <translation>Te veel mislukte pogingen. Probeer het over %1 s opnieuw.</translation>
    </message>
    <message>
        <source>User does not exist.</source>
        <translation>Gebruiker bestaat niet.</translation>
    </message>
    <message>
        <source>Password is incorrect.</source>
        <translation>Wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>There is some camera at preview or playback, do you want to stop it.</source>
        <translation>Er is een camera in liveweergave of afspelen; wilt u deze stoppen?</translation>
    </message>
    <message>
        <source>User Logout</source>
        <translation>Gebruiker afgemeld</translation>
    </message>
    <message>
        <source>User Unlock</source>
        <translation>Gebruiker ontgrendelen</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Supergebruiker</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
</context>
<context>
    <name>CUserManagement</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Gebruiker toevoegen</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Gebruiker wijzigen</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected user?</source>
        <translation>Weet u zeker dat u de geselecteerde gebruiker wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CUserPerModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>Invoer mag geen van de volgende tekens bevatten:</translation>
    </message>
</context>
<context>
    <name>CVexmiraApplication</name>
    <message>
        <source>User Logout</source>
        <translation>Gebruiker afgemeld</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Gebruiker aangemeld</translation>
    </message>
    <message>
        <source>Capture a database exception, please restart the program. Error code: %1.</source>
        <translation>Databasestoring opgetreden, start het programma opnieuw. Foutcode: %1.</translation>
    </message>
    <message>
        <source>Failed to allocate memory, please restart the program.</source>
        <translation>Geheugen toewijzen mislukt, start het programma opnieuw.</translation>
    </message>
    <message>
        <source>Capture to an unknown error, please restart the program. The first level error code: %1. The second level error code: %2.</source>
        <translation>Onbekende fout opgetreden, start het programma opnieuw. Foutcode eerste niveau: %1. Foutcode tweede niveau: %2.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Schermresolutie kleiner dan 1024*768; weet u zeker dat u het programma wilt starten?</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Client is already running.</source>
        <translation>Client is al actief.</translation>
    </message>
    <message>
        <source>Database disk image is malformed, try to repair.</source>
        <translation>Databasebestand is beschadigd, herstel wordt geprobeerd.</translation>
    </message>
    <message>
        <source>Take effect after reboot.</source>
        <translation>Actief na herstart.</translation>
    </message>
    <message>
        <source>Initializing parameters, please wait...</source>
        <translation>Parameters initialiseren, even geduld...</translation>
    </message>
    <message>
        <source>Init Client...</source>
        <translation>Client initialiseren...</translation>
    </message>
    <message>
        <source>Restore State...</source>
        <translation>Status herstellen...</translation>
    </message>
    <message>
        <source>Sensor Alarm</source>
        <translation>Sensoralarm</translation>
    </message>
    <message>
        <source>HDD Full Alarm</source>
        <translation>Alarm schijf vol</translation>
    </message>
    <message>
        <source>Video Lost Alarm</source>
        <translation>Alarm videoverlies</translation>
    </message>
    <message>
        <source>Motion Detection Alarm</source>
        <translation>Alarm bewegingsdetectie</translation>
    </message>
    <message>
        <source>HDD Unformatted Alarm</source>
        <translation>Alarm HDD niet geformatteerd</translation>
    </message>
    <message>
        <source>HDD Read/Write Error Alarm</source>
        <translation>Alarm HDD lees-/schrijffout</translation>
    </message>
    <message>
        <source>Video Tampering Alarm</source>
        <translation>Alarm videosabotage</translation>
    </message>
    <message>
        <source>Video Standard Mismatch Alarm</source>
        <translation>Alarm videonorm komt niet overeen</translation>
    </message>
    <message>
        <source>Illegal Access Alarm</source>
        <translation>Alarm ongeldige toegang</translation>
    </message>
    <message>
        <source>Video Signal Exception</source>
        <translation>Storing videosignaal</translation>
    </message>
    <message>
        <source>Alarm For Record Error</source>
        <translation>Alarm opnamefout</translation>
    </message>
    <message>
        <source>Array Exception</source>
        <translation>Arraystoring</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Resolutie ingang/opname komt niet overeen</translation>
    </message>
    <message>
        <source>Unknown alarm</source>
        <translation>Onbekend alarm</translation>
    </message>
    <message>
        <source>Pir alarm</source>
        <translation>PIR-alarm</translation>
    </message>
    <message>
        <source>Wireless alarm</source>
        <translation>Draadloos alarm</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Noodalarm</translation>
    </message>
    <message>
        <source>Cross armed surface alarm</source>
        <translation>Alarm zone-overschrijding</translation>
    </message>
    <message>
        <source>Enter alarm</source>
        <translation>Alarm zone betreden</translation>
    </message>
    <message>
        <source>Leave alarm</source>
        <translation>Alarm zone verlaten</translation>
    </message>
    <message>
        <source>Intrusion alarm</source>
        <translation>Alarm indringing</translation>
    </message>
    <message>
        <source>Loitering alarm</source>
        <translation>Alarm rondhangen</translation>
    </message>
    <message>
        <source>Things take place alarm</source>
        <translation>Alarm achtergelaten object</translation>
    </message>
    <message>
        <source>Parking alarm</source>
        <translation>Alarm parkeren</translation>
    </message>
    <message>
        <source>Rapid motion alarm</source>
        <translation>Alarm snelle beweging</translation>
    </message>
    <message>
        <source>People gathering alarm</source>
        <translation>Alarm groepsvorming</translation>
    </message>
    <message>
        <source>Failed to setup alarm, device name: %s, error code: %d.</source>
        <translation>Alarm instellen mislukt, apparaatnaam: %s, foutcode: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, NVR name: %s, error code: %d.</source>
        <translation>Alarm instellen mislukt, NVR-naam: %s, foutcode: %d.</translation>
    </message>
    <message>
        <source>Failed to setup alarm, decoder name: %s, error code: %d.</source>
        <translation>Alarm instellen mislukt, decodernaam: %s, foutcode: %d.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>IPCamera</source>
        <translation>IP-camera</translation>
    </message>
    <message>
        <source>ZeroCamera</source>
        <translation>Nulkanaal</translation>
    </message>
    <message>
        <source>Database is being upgraded.</source>
        <translation>Database wordt geüpgraded.</translation>
    </message>
    <message>
        <source>Database is not existed or read only.</source>
        <translation>Database bestaat niet of is alleen-lezen.</translation>
    </message>
    <message>
        <source>Database exception occurs, please reinstall the database. code:</source>
        <translation>Databasestoring opgetreden, installeer de database opnieuw. Code:</translation>
    </message>
</context>
<context>
    <name>CVolumeWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>CWifiSelect</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Werkmodus</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>Versleutelingstype</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>Signaalsterkte</translation>
    </message>
    <message>
        <source>Rate(Mbps)</source>
        <translation>Snelheid (Mbps)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Beheerd</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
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
        <translation>Automatisch wisselen</translation>
    </message>
    <message>
        <source>Wired Mode</source>
        <translation>Bekabelde modus</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Certificate Files</source>
        <translation>Certificaatbestanden</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Certificaatbestand openen</translation>
    </message>
    <message>
        <source>Wifi Select</source>
        <translation>Wi-Fi selecteren</translation>
    </message>
    <message>
        <source>Key %1 cannot be empty.</source>
        <translation>Sleutel %1 mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Key %1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Sleutel %1 mag de volgende tekens niet bevatten (zoals &apos;.).</translation>
    </message>
    <message>
        <source>Please input valid hex characters.</source>
        <translation>Voer geldige hextekens in.</translation>
    </message>
    <message>
        <source>Please input 10 Hex characters.</source>
        <translation>Voer 10 hextekens in.</translation>
    </message>
    <message>
        <source>Please input 26 Hex characters.</source>
        <translation>Voer 26 hextekens in.</translation>
    </message>
    <message>
        <source>Please input 5 ASCII characters.</source>
        <translation>Voer 5 ASCII-tekens in.</translation>
    </message>
    <message>
        <source>Please input 13 ASCII characters.</source>
        <translation>Voer 13 ASCII-tekens in.</translation>
    </message>
    <message>
        <source>Key 1 cannot be empty.</source>
        <translation>Sleutel 1 mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Key 1 cannot contain the following symbols(like &apos;.).</source>
        <translation>Sleutel 1 mag de volgende tekens niet bevatten (zoals &apos;.).</translation>
    </message>
    <message>
        <source>Key length ranges from 0 to 63.</source>
        <translation>Sleutellengte ligt tussen 0 en 63.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Gebruikersnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Identity cannot be empty.</source>
        <translation>Identiteit mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Subnet mask is not correct.</source>
        <translation>Subnetmasker is onjuist.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Standaardgateway is onjuist.</translation>
    </message>
    <message>
        <source>DNS 1 is not correct.</source>
        <translation>DNS 1 is onjuist.</translation>
    </message>
    <message>
        <source>DNS 2 is not correct.</source>
        <translation>DNS 2 is onjuist.</translation>
    </message>
    <message>
        <source>SSID cannot be empty.</source>
        <translation>SSID mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>SSID cannot contain the following symbols(like &apos;.).</source>
        <translation>SSID mag de volgende tekens niet bevatten (zoals &apos;.).</translation>
    </message>
    <message>
        <source>Update device Pin code succeed.</source>
        <translation>Pincode van apparaat bijgewerkt.</translation>
    </message>
    <message>
        <source>Update device Pin code failed.</source>
        <translation>Pincode van apparaat bijwerken mislukt.</translation>
    </message>
    <message>
        <source>Pin code is not correct.</source>
        <translation>Pincode is onjuist.</translation>
    </message>
    <message>
        <source>Correct failed.</source>
        <translation>Corrigeren mislukt.</translation>
    </message>
    <message>
        <source>Correct successful.</source>
        <translation>Gecorrigeerd.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading failed.</source>
        <translation>Stoppen van certificaatupload mislukt.</translation>
    </message>
    <message>
        <source>Stopping certificate uploading completed.</source>
        <translation>Certificaatupload gestopt.</translation>
    </message>
    <message>
        <source>Certificate file path cannot be empty.</source>
        <translation>Pad van certificaatbestand mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Certificate uploading failed.</source>
        <translation>Certificaat uploaden mislukt.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Certificate uploading completed.</source>
        <translation>Certificaat geüpload.</translation>
    </message>
    <message>
        <source>Network disconnected. Unknown status.</source>
        <translation>Netwerk verbroken. Status onbekend.</translation>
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
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Venstergrootte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open Snapshot File</source>
        <translation>Momentopname openen</translation>
    </message>
    <message>
        <source>Open Video File</source>
        <translation>Videobestand openen</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Logbestand openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systeem</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>Gebruiker wisselen</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>Import Client Config File</source>
        <translation>Clientconfiguratie importeren</translation>
    </message>
    <message>
        <source>Export Client Config File</source>
        <translation>Clientconfiguratie exporteren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Weergave</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Configuratiescherm</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hoofdweergave</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapweergave</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Gebeurtenissen zoeken</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Camera&apos;s importeren</translation>
    </message>
    <message>
        <source>Camera Config</source>
        <translation>Cameraconfiguratie</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>DVR Management</source>
        <translation>DVR-beheer</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Omroep</translation>
    </message>
    <message>
        <source>Device Setalarm</source>
        <translation>Apparaatalarm instellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Open Guide</source>
        <translation>Wizard openen</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Some device is proceeding voice talk broadcast or voice talk, please stop first.</source>
        <translation>Een apparaat voert een intercom-omroep of intercom uit; stop deze eerst.</translation>
    </message>
    <message>
        <source>No import Configuration File privilege.</source>
        <translation>Geen recht om configuratiebestanden te importeren.</translation>
    </message>
    <message>
        <source>Please Select A Database File</source>
        <translation>Selecteer een databasebestand</translation>
    </message>
    <message>
        <source>Database Files</source>
        <translation>Databasebestanden</translation>
    </message>
    <message>
        <source>Being Imported Into The Database</source>
        <translation>Bezig met importeren in de database</translation>
    </message>
    <message>
        <source>Failed to import the database, not allowed to import this file. </source>
        <translation>Importeren van database mislukt, dit bestand mag niet worden geïmporteerd. </translation>
    </message>
    <message>
        <source>Being imported into the database.</source>
        <translation>Bezig met importeren in de database.</translation>
    </message>
    <message>
        <source>Import databases successful. Please restart the software.</source>
        <translation>Databases geïmporteerd. Start de software opnieuw.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Geen recht om configuratiebestanden te exporteren.</translation>
    </message>
    <message>
        <source>Export Database File</source>
        <translation>Databasebestand exporteren</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Configuratiebestanden</translation>
    </message>
    <message>
        <source>Being Exported Database</source>
        <translation>Database wordt geëxporteerd</translation>
    </message>
    <message>
        <source>Export databases successful.</source>
        <translation>Databases geëxporteerd.</translation>
    </message>
    <message>
        <source>Cannot find the user manual.</source>
        <translation>Kan de gebruikershandleiding niet vinden.</translation>
    </message>
</context>
<context>
    <name>CZeroOrder</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP-camera </translation>
    </message>
</context>
<context>
    <name>CyclePreviewCtrl</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Single Window Cycle</source>
        <translation>Sequentie in één venster</translation>
    </message>
    <message>
        <source>More Windows Cycle</source>
        <translation>Sequentie in meerdere vensters</translation>
    </message>
    <message>
        <source>Dwell Time</source>
        <translation>Wisseltijd</translation>
    </message>
    <message>
        <source>20s</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>40s</source>
        <translation>40 s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>3m</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>Cannot config when previewing.</source>
        <translation>Kan niet configureren tijdens liveweergave.</translation>
    </message>
</context>
<context>
    <name>DecodeDevModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
</context>
<context>
    <name>DeviceBroadCastModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Stop Broadcast</source>
        <translation>Omroep stoppen</translation>
    </message>
    <message>
        <source>No broadcast privilege.</source>
        <translation>Geen recht voor omroep.</translation>
    </message>
    <message>
        <source>Start broadcast failed!</source>
        <translation>Omroep starten mislukt!</translation>
    </message>
    <message>
        <source>Start Broadcast</source>
        <translation>Omroep starten</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>Serienr. apparaat</translation>
    </message>
</context>
<context>
    <name>DeviceWndConfig</name>
    <message>
        <source>DeviceConfig</source>
        <translation>Apparaatconfiguratie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Storing</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Feestdag</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>ZeroChannel</source>
        <translation>Nulkanaal</translation>
    </message>
    <message>
        <source>Resource User</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>ATM</source>
        <translation>Geldautomaat</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Aantal kanalen:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Aantal HDD&apos;s:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Aantal alarmingangen:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Aantal alarmuitgangen:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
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
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Encode/Decode Version:</source>
        <translation>Versie encoder/decoder:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Paneelversie:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardwareversie:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device No.:</source>
        <translation>Apparaatnr.:</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Opnamen overschrijven:</translation>
    </message>
    <message>
        <source>Main BNC scale:</source>
        <translation>Schaal hoofd-BNC:</translation>
    </message>
    <message>
        <source>Spot BNC scale:</source>
        <translation>Schaal spot-BNC:</translation>
    </message>
    <message>
        <source>Synchronous IPC</source>
        <translation>IPC synchroniseren</translation>
    </message>
    <message>
        <source>Menu Output Mode:</source>
        <translation>Menu-uitvoermodus:</translation>
    </message>
    <message>
        <source>IPC Plug and Play</source>
        <translation>IPC plug-and-play</translation>
    </message>
    <message>
        <source>Analog Channels:</source>
        <translation>Analoge kanalen:</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Aan/uit</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digitale kanalen:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Net Config</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Password Config</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Custom Protocol Manage</source>
        <translation>Eigen protocollen beheren</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>NetWork Fault Tolerant</source>
        <translation>Netwerkfouttolerantie</translation>
    </message>
    <message>
        <source>Load Balancing</source>
        <translation>Load balancing</translation>
    </message>
    <message>
        <source>Multiple Settings</source>
        <translation>Meerdere adressen</translation>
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
        <translation>NIC-type:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP-adres apparaat:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Standaardgateway:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>MTU(Byte):</source>
        <translation>MTU (byte):</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Apparaatpoort:</translation>
    </message>
    <message>
        <source>Multicast:</source>
        <translation>Multicast:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>HTTP-poort:</translation>
    </message>
    <message>
        <source>Default Route:</source>
        <translation>Standaardroute:</translation>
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
        <translation>Hoofd-NIC:</translation>
    </message>
    <message>
        <source>Rtsp Port:</source>
        <translation>RTSP-poort:</translation>
    </message>
    <message>
        <source>POE:</source>
        <translation>PoE:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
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
        <translation>Geavanceerd:</translation>
    </message>
    <message>
        <source>DST:</source>
        <translation>Zomertijd:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Instellingen alarmingang</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmingang:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Alarmnaam:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Alarmstatus:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Alarmacties inschakelen</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Activeringsschema:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day.</source>
        <translation>Instellingen alarmschema, maximaal 8 tijdvakken per dag.</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarmacties</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>Aansturingsmodus alarm, opname starten, PTZ-koppeling.</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>Ander alarm</translation>
    </message>
    <message>
        <source>Alarm Type:</source>
        <translation>Alarmtype:</translation>
    </message>
    <message>
        <source>Alarm trigger Mode.</source>
        <translation>Aansturingsmodus alarm.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Instellingen alarmuitgang</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarmuitgang:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Vertraging:</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>Er zijn per dag 8 tijdvakken voor activering; het alarm geldt alleen binnen deze tijdvakken.</translation>
    </message>
    <message>
        <source>Disk Raid</source>
        <translation>Schijf-RAID</translation>
    </message>
    <message>
        <source>NFS Config</source>
        <translation>NFS-configuratie</translation>
    </message>
    <message>
        <source>Raid Config</source>
        <translation>RAID-configuratie</translation>
    </message>
    <message>
        <source>eSATA/miniSAS Config</source>
        <translation>eSATA/miniSAS-configuratie</translation>
    </message>
    <message>
        <source>Delete Invalid Disk</source>
        <translation>Ongeldige schijf verwijderen</translation>
    </message>
    <message>
        <source>Device Log Backup</source>
        <translation>Back-up apparaatlogboek</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatteren</translation>
    </message>
    <message>
        <source>Storage Mode:</source>
        <translation>Opslagmodus:</translation>
    </message>
    <message>
        <source>HDD Group Attribute</source>
        <translation>Kenmerk HDD-groep</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quotum</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Frames overslaan</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Storingstype:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarmafhandeling</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidssignaal</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang aansturen</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Melden aan centrale</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Opnamebestand</translation>
    </message>
    <message>
        <source>Snapshot File</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Kenmerk:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Beelden exporteren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Zoekmodus:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hoofdtype:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS-232-instellingen</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>Seriële poort:</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits per seconde:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Databits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stopbits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Pariteit:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flowcontrol:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Werkmodus:</translation>
    </message>
    <message>
        <source>Update and Control</source>
        <translation>Upgrade en besturing</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Upgrade op afstand</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgradebestand:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Remote control Settings</source>
        <translation>Instellingen afstandsbediening</translation>
    </message>
    <message>
        <source>Remote control Settings:</source>
        <translation>Instellingen afstandsbediening:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>DST Settings</source>
        <translation>Zomertijdinstellingen</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Zomertijd inschakelen</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Tweede</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Derde</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierde</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Zomertijdverschil:</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Parameterinstellingen</translation>
    </message>
    <message>
        <source>Zero-channel Coding:</source>
        <translation>Codering nulkanaal:</translation>
    </message>
    <message>
        <source>Max Bitrate:</source>
        <translation>Max. bitrate:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Framerate:</translation>
    </message>
    <message>
        <source>Split Screen settings</source>
        <translation>Instellingen schermindeling</translation>
    </message>
    <message>
        <source>Dwell Time:</source>
        <translation>Wisseltijd:</translation>
    </message>
    <message>
        <source>Camera Order:</source>
        <translation>Cameravolgorde:</translation>
    </message>
    <message>
        <source>Resource Usage Status</source>
        <translation>Status bronnengebruik</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Liveweergave:</translation>
    </message>
    <message>
        <source>Playback:</source>
        <translation>Afspelen:</translation>
    </message>
    <message>
        <source>IPC Module:</source>
        <translation>IPC-module:</translation>
    </message>
    <message>
        <source>Network Disk R/W:</source>
        <translation>Netwerkschijf L/S:</translation>
    </message>
    <message>
        <source>ATM Settings</source>
        <translation>Geldautomaatinstellingen</translation>
    </message>
    <message>
        <source>ATM:</source>
        <translation>Geldautomaat:</translation>
    </message>
    <message>
        <source>Enable ATM</source>
        <translation>Geldautomaat inschakelen</translation>
    </message>
    <message>
        <source>Input Mode:</source>
        <translation>Invoermodus:</translation>
    </message>
    <message>
        <source>Network Interception</source>
        <translation>Netwerkonderschepping</translation>
    </message>
    <message>
        <source>IP Network</source>
        <translation>IP-netwerk</translation>
    </message>
    <message>
        <source>Serial Interception</source>
        <translation>Seriële onderschepping</translation>
    </message>
    <message>
        <source>Serial Network</source>
        <translation>Serieel netwerk</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>ATM Type:</source>
        <translation>Type geldautomaat:</translation>
    </message>
    <message>
        <source>Packet Analysis:</source>
        <translation>Pakketanalyse:</translation>
    </message>
    <message>
        <source>Transaction information:</source>
        <translation>Transactie-informatie:</translation>
    </message>
    <message>
        <source>Channel Trigger:</source>
        <translation>Kanaalaansturing:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Configuratie importeren</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Configuratie exporteren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <source>No folder is set for these files. Choose one in System Option, &quot;%1&quot;</source>
        <translation>Voor deze bestanden is geen map ingesteld. Kies er een in Systeemopties, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written. Choose another in System Option, &quot;%2&quot;</source>
        <translation>In de map &quot;%1&quot; kan niet worden geschreven. Kies een andere in Systeemopties, &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>Adres DNS-server 1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>Adres DNS-server 2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>IP alarmhost:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Poort alarmhost:</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>actionForm</source>
        <translation>Actieformulier</translation>
    </message>
    <message>
        <source>PTZ Linkage</source>
        <translation>PTZ-koppeling</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>bijschrift</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Kanaalnr.:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrouille</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidssignaal</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>E-mailkoppeling</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Melden aan centrale</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Waarschuwing op monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Beeld uploaden naar FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Alarmuitgang aansturen</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>actionList</source>
        <translation>Actielijst</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS-instellingen</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>DDNS inschakelen</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocoltype:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domein:</translation>
    </message>
</context>
<context>
    <name>DlgDSTSettings</name>
    <message>
        <source>DST Settings</source>
        <translation>Zomertijdinstellingen</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>Zomertijd inschakelen</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Tweede</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Derde</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierde</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>zo.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>ma.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>wo.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>vr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>za.</translation>
    </message>
    <message>
        <source>: 00</source>
        <translation>: 00</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>DST Bias:</source>
        <translation>Zomertijdverschil:</translation>
    </message>
</context>
<context>
    <name>DlgEmailSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>E-mailinstellingen</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>E-mail afzender:</translation>
    </message>
    <message>
        <source>Sender Password:</source>
        <translation>Wachtwoord afzender:</translation>
    </message>
    <message>
        <source>Receiver Email:</source>
        <translation>E-mail ontvanger:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Send Interval:</source>
        <translation>Verzendinterval:</translation>
    </message>
    <message>
        <source>1min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>5min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Bijlage</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>SSL inschakelen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
</context>
<context>
    <name>DlgEmailUserSettings</name>
    <message>
        <source>Email Settings</source>
        <translation>E-mailinstellingen</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>E-mailadres:</translation>
    </message>
</context>
<context>
    <name>DlgFTPSettings</name>
    <message>
        <source>Ftp Settings</source>
        <translation>FTP-instellingen</translation>
    </message>
    <message>
        <source>Main FTP</source>
        <translation>Hoofd-FTP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>FTP Server:</source>
        <translation>FTP-server:</translation>
    </message>
    <message>
        <source>FTP Port:</source>
        <translation>FTP-poort:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Save In Root Directory</source>
        <translation>Opslaan in hoofdmap</translation>
    </message>
    <message>
        <source>Enable Top Directory</source>
        <translation>Bovenste map inschakelen</translation>
    </message>
    <message>
        <source>Enable Sub Two Directory</source>
        <translation>Submap tweede niveau inschakelen</translation>
    </message>
    <message>
        <source>Top Directory:</source>
        <translation>Bovenste map:</translation>
    </message>
    <message>
        <source>Enable Device Name</source>
        <translation>Apparaatnaam inschakelen</translation>
    </message>
    <message>
        <source>Enable Device Number</source>
        <translation>Apparaatnummer inschakelen</translation>
    </message>
    <message>
        <source>Enable Device Ip</source>
        <translation>Apparaat-IP inschakelen</translation>
    </message>
    <message>
        <source>Sub Directory:</source>
        <translation>Submap:</translation>
    </message>
    <message>
        <source>Enable Channel Name</source>
        <translation>Kanaalnaam inschakelen</translation>
    </message>
    <message>
        <source>Enable Channel Number</source>
        <translation>Kanaalnummer inschakelen</translation>
    </message>
    <message>
        <source>Second FTP</source>
        <translation>Tweede FTP</translation>
    </message>
</context>
<context>
    <name>DlgNFSSettings</name>
    <message>
        <source>DlgNFSSettings</source>
        <translation>NFS-instellingen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server-IP</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Bestandspad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>NTP-instellingen</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>NTP inschakelen</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>NTP-poort:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchroniseren elke:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>minuut/minuten</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>uur</translation>
    </message>
</context>
<context>
    <name>DlgPPPOESettings</name>
    <message>
        <source>PPPOE Settings</source>
        <translation>PPPoE-instellingen</translation>
    </message>
    <message>
        <source>Enable PPPOE</source>
        <translation>PPPoE inschakelen</translation>
    </message>
    <message>
        <source>PPPOE IP:</source>
        <translation>PPPoE-IP:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
</context>
<context>
    <name>DlgSNMPSettings</name>
    <message>
        <source>DlgSNMPSettings</source>
        <translation>SNMP-instellingen</translation>
    </message>
    <message>
        <source>SNMP Port:</source>
        <translation>SNMP-poort:</translation>
    </message>
    <message>
        <source>SNMP v1/v2c</source>
        <translation>SNMP v1/v2c</translation>
    </message>
    <message>
        <source>Enable SNMP v1</source>
        <translation>SNMP v1 inschakelen</translation>
    </message>
    <message>
        <source>Enable SNMP v2c</source>
        <translation>SNMP v2c inschakelen</translation>
    </message>
    <message>
        <source>Read Community Name:</source>
        <translation>Lees-community:</translation>
    </message>
    <message>
        <source>Write Community Name:</source>
        <translation>Schrijf-community:</translation>
    </message>
    <message>
        <source>Trap IP:</source>
        <translation>Trap-IP:</translation>
    </message>
    <message>
        <source>Trap Port:</source>
        <translation>Trap-poort:</translation>
    </message>
    <message>
        <source>SNMP v3</source>
        <translation>SNMP v3</translation>
    </message>
    <message>
        <source>Enable SNMP v3</source>
        <translation>SNMP v3 inschakelen</translation>
    </message>
    <message>
        <source>Read And Write</source>
        <translation>Lezen en schrijven</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password Rank:</source>
        <translation>Beveiligingsniveau:</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>Authenticatietype:</translation>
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
        <translation>Authenticatiesleutel:</translation>
    </message>
    <message>
        <source>License Password Confirm:</source>
        <translation>Sleutel bevestigen:</translation>
    </message>
    <message>
        <source>Private Type:</source>
        <translation>Versleutelingstype:</translation>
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
        <translation>Versleutelingssleutel:</translation>
    </message>
    <message>
        <source>Private Password Confirm:</source>
        <translation>Sleutel bevestigen:</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Alleen-lezen</translation>
    </message>
</context>
<context>
    <name>DlgWifiSelect</name>
    <message>
        <source>DlgWifiSelect</source>
        <translation>Wi-Fi selecteren</translation>
    </message>
    <message>
        <source>Wireless network resource</source>
        <translation>Beschikbare draadloze netwerken</translation>
    </message>
</context>
<context>
    <name>DlgWifiSettings</name>
    <message>
        <source>DlgWifiSettings</source>
        <translation>Wi-Fi-instellingen</translation>
    </message>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi-instellingen</translation>
    </message>
    <message>
        <source>Wifi Settings</source>
        <translation>Wi-Fi-instellingen</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecteren...</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>Werkmodus:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Beheerd</translation>
    </message>
    <message>
        <source>Ad-Hoc</source>
        <translation>Ad-Hoc</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Beveiligingsmodus:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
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
        <translation>WPA-Enterprise</translation>
    </message>
    <message>
        <source>WPA2-PSK</source>
        <translation>WPA2-PSK</translation>
    </message>
    <message>
        <source>WPA2-enterprise</source>
        <translation>WPA2-Enterprise</translation>
    </message>
    <message>
        <source>Encryption Type:</source>
        <translation>Versleutelingstype:</translation>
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
        <translation>Authenticatiemodus:</translation>
    </message>
    <message>
        <source>Open Mode</source>
        <translation>Open modus</translation>
    </message>
    <message>
        <source>Shared Mode</source>
        <translation>Gedeelde modus</translation>
    </message>
    <message>
        <source>Key Length:</source>
        <translation>Sleutellengte:</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64 bit</translation>
    </message>
    <message>
        <source>128bit</source>
        <translation>128 bit</translation>
    </message>
    <message>
        <source>152bit</source>
        <translation>152 bit</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Sleuteltype:</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Key 1</source>
        <translation>Sleutel 1</translation>
    </message>
    <message>
        <source>Key 2</source>
        <translation>Sleutel 2</translation>
    </message>
    <message>
        <source>Key 3</source>
        <translation>Sleutel 3</translation>
    </message>
    <message>
        <source>Key 4</source>
        <translation>Sleutel 4</translation>
    </message>
    <message>
        <source>Authentication Type:</source>
        <translation>Authenticatietype:</translation>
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
        <translation>Anonieme identiteit:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identiteit:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>EAPOL Version:</source>
        <translation>EAPOL-versie:</translation>
    </message>
    <message>
        <source>Inner Authentication Type:</source>
        <translation>Intern authenticatietype:</translation>
    </message>
    <message>
        <source>PEAP Version:</source>
        <translation>PEAP-versie:</translation>
    </message>
    <message>
        <source>PEAP Label:</source>
        <translation>PEAP-label:</translation>
    </message>
    <message>
        <source>CA Certificate:</source>
        <translation>CA-certificaat:</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>User Certificate:</source>
        <translation>Gebruikerscertificaat:</translation>
    </message>
    <message>
        <source>Private key Certificate:</source>
        <translation>Certificaat privésleutel:</translation>
    </message>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Device PIN:</source>
        <translation>Apparaat-PIN:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Connect Type:</source>
        <translation>Verbindingstype:</translation>
    </message>
    <message>
        <source>PBC</source>
        <translation>PBC</translation>
    </message>
    <message>
        <source>AP PIN</source>
        <translation>AP-PIN</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Router PIN Code:</source>
        <translation>PIN-code router:</translation>
    </message>
    <message>
        <source>Wlan Settings</source>
        <translation>WLAN-instellingen</translation>
    </message>
    <message>
        <source>NIC Mode:</source>
        <translation>NIC-modus:</translation>
    </message>
    <message>
        <source>Enable DHCP:</source>
        <translation>DHCP inschakelen:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Standaardgateway:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Obtain DNS Auto</source>
        <translation>DNS automatisch ophalen</translation>
    </message>
    <message>
        <source>DNS1 IP:</source>
        <translation>DNS1-IP:</translation>
    </message>
    <message>
        <source>DNS2 IP:</source>
        <translation>DNS2-IP:</translation>
    </message>
</context>
<context>
    <name>DlgZeroOrder</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>ESATASASUsage</name>
    <message>
        <source>ESATASASUsage</source>
        <translation>Gebruik eSATA/miniSAS</translation>
    </message>
    <message>
        <source>eSATA:</source>
        <translation>eSATA:</translation>
    </message>
    <message>
        <source>Record / Snapshot</source>
        <translation>Opname / momentopname</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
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
        <translation>Alle groepen</translation>
    </message>
</context>
<context>
    <name>HDDAttribute</name>
    <message>
        <source>HDDAttribute</source>
        <translation>HDD-kenmerk</translation>
    </message>
    <message>
        <source>HDD No.:</source>
        <translation>HDD-nr.:</translation>
    </message>
    <message>
        <source>HDD Array No.:</source>
        <translation>HDD-arraynr.:</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Kenmerk:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundant</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Alleen-lezen</translation>
    </message>
</context>
<context>
    <name>HDDGroupAttribute</name>
    <message>
        <source>HDDGroupAttribute</source>
        <translation>Kenmerk HDD-groep</translation>
    </message>
    <message>
        <source>HDD Array No.</source>
        <translation>HDD-arraynr.</translation>
    </message>
</context>
<context>
    <name>HourTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nieuwe rij</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nieuwe kolom</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>dialogForm</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>IPChannel No.:</source>
        <translation>IP-kanaalnr.:</translation>
    </message>
    <message>
        <source>Login Mode:</source>
        <translation>Aanmeldmodus:</translation>
    </message>
    <message>
        <source>IP/Domain Name:</source>
        <translation>IP/domeinnaam:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Device Domain Name:</source>
        <translation>Domeinnaam apparaat:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Kanaalnr.:</translation>
    </message>
    <message>
        <source>Channel No. ranges from 1 to 64.</source>
        <translation>Kanaalnr. ligt tussen 1 en 64.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabrikant:</translation>
    </message>
    <message>
        <source>Adding Method:</source>
        <translation>Toevoegmethode:</translation>
    </message>
</context>
<context>
    <name>LoadLogFile</name>
    <message>
        <source>Log File</source>
        <translation>Logbestand</translation>
    </message>
    <message>
        <source>Open Log File</source>
        <translation>Logbestand openen</translation>
    </message>
    <message>
        <source>Log Files (*.xml)</source>
        <translation>Logbestanden (*.xml)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanaalnaam</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Alarm Notation</source>
        <translation>Alarmnotitie</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Bedieningstijd</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hoofdtype</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Externe operator</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Lokale operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adres externe host</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Log File is not match!</source>
        <translation>Logbestand komt niet overeen!</translation>
    </message>
    <message>
        <source>Local Log</source>
        <translation>Lokaal logboek</translation>
    </message>
    <message>
        <source>Remote Log</source>
        <translation>Extern logboek</translation>
    </message>
    <message>
        <source> is not exist.</source>
        <translation> bestaat niet.</translation>
    </message>
</context>
<context>
    <name>MinuteTimeEditPopupClass</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nieuwe rij</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nieuwe kolom</translation>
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
        <translation>Kanalen toevoegen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
</context>
<context>
    <name>NVRModel</name>
    <message>
        <source>Nick Name</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NVR Serial</source>
        <translation>Serienr. NVR</translation>
    </message>
</context>
<context>
    <name>NVRScheCopy</name>
    <message>
        <source>NVRScheCopy</source>
        <translation>NVR-schema kopiëren</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopiëren naar:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>NVRWndConfig</name>
    <message>
        <source>NVRConfig</source>
        <translation>NVR-configuratie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Storing</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Aantal kanalen:</translation>
    </message>
    <message>
        <source>HDD Number:</source>
        <translation>Aantal HDD&apos;s:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Encode Version:</source>
        <translation>Encoderversie:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Paneelversie:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardwareversie:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Apparaatnr.</translation>
    </message>
    <message>
        <source>Record Replace:</source>
        <translation>Opnamen overschrijven:</translation>
    </message>
    <message>
        <source>Digital Channels:  </source>
        <translation>Digitale kanalen:  </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanaal:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC-type:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP-adres apparaat:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Apparaatpoort:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Standaardgateway:</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Geavanceerd:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatteren</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Storingstype:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarmafhandeling</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Geluidssignaal</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Melden aan centrale</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>Kenmerk:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Zoekmodus:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hoofdtype:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Subtype:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Geen recht voor liveweergave.</translation>
    </message>
    <message>
        <source>No PTZ control privilege.</source>
        <translation>Geen recht voor PTZ-besturing.</translation>
    </message>
    <message>
        <source>No snapshot privilege.</source>
        <translation>Geen recht voor momentopname.</translation>
    </message>
    <message>
        <source>No record privilege.</source>
        <translation>Geen recht voor opname.</translation>
    </message>
    <message>
        <source>No camera configure privilege.</source>
        <translation>Geen recht om camera&apos;s te configureren.</translation>
    </message>
    <message>
        <source>No remote playback privilege.</source>
        <translation>Geen recht voor afspelen op afstand.</translation>
    </message>
    <message>
        <source>No remote download privilege.</source>
        <translation>Geen recht voor downloaden op afstand.</translation>
    </message>
    <message>
        <source>No playback video file privilege.</source>
        <translation>Geen recht om videobestanden af te spelen.</translation>
    </message>
    <message>
        <source>No voice talk privilege.</source>
        <translation>Geen recht voor intercom.</translation>
    </message>
    <message>
        <source>No synchronize time privilege.</source>
        <translation>Geen recht om tijd te synchroniseren.</translation>
    </message>
    <message>
        <source>No local snapshot file backup privilege.</source>
        <translation>Geen recht voor back-up van lokale momentopnamen.</translation>
    </message>
    <message>
        <source>No local record file backup privilege.</source>
        <translation>Geen recht voor back-up van lokale opnamebestanden.</translation>
    </message>
    <message>
        <source>No audio broadcast privilege.</source>
        <translation>Geen recht voor audio-omroep.</translation>
    </message>
    <message>
        <source>No Emap config privilege.</source>
        <translation>Geen recht om e-maps te configureren.</translation>
    </message>
    <message>
        <source>Camera don&apos;t have preview privilege.</source>
        <translation>Camera heeft geen recht voor liveweergave.</translation>
    </message>
    <message>
        <source>Some camera don&apos;t have preview privilege.</source>
        <translation>Sommige camera&apos;s hebben geen recht voor liveweergave.</translation>
    </message>
</context>
<context>
    <name>PreviewActions</name>
    <message>
        <source>starts preview failed.</source>
        <translation>liveweergave starten mislukt.</translation>
    </message>
    <message>
        <source>Start remote playback failed!</source>
        <translation>Afspelen op afstand starten mislukt!</translation>
    </message>
    <message>
        <source>Snapshot failed.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 playback, stop playback!</source>
        <translation>Storing tijdens afspelen van camera %1, afspelen gestopt!</translation>
    </message>
    <message>
        <source>Exception occurs while camera %1 download, stop download!</source>
        <translation>Storing tijdens downloaden van camera %1, downloaden gestopt!</translation>
    </message>
</context>
<context>
    <name>ProgressUi</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Group</source>
        <translation>Groep toevoegen</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Groep wijzigen</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Groep verwijderen</translation>
    </message>
    <message>
        <source>Modify Camera</source>
        <translation>Camera wijzigen</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Camera verwijderen</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Liveweergave starten</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Liveweergave stoppen</translation>
    </message>
    <message>
        <source>Preview Snapshot</source>
        <translation>Momentopname liveweergave</translation>
    </message>
    <message>
        <source>Start Preview Record</source>
        <translation>Opname liveweergave starten</translation>
    </message>
    <message>
        <source>Stop Preview Record</source>
        <translation>Opname liveweergave stoppen</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-besturing</translation>
    </message>
    <message>
        <source>Start Voice Talk</source>
        <translation>Intercom starten</translation>
    </message>
    <message>
        <source>Stop Voice Talk</source>
        <translation>Intercom stoppen</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Start Remote Playback</source>
        <translation>Afspelen op afstand starten</translation>
    </message>
    <message>
        <source>Stop Remote Playback</source>
        <translation>Afspelen op afstand stoppen</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Afspelen starten</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Afspelen stoppen</translation>
    </message>
    <message>
        <source>Start Playback Download</source>
        <translation>Afspeeldownload starten</translation>
    </message>
    <message>
        <source>Stop Playback Download</source>
        <translation>Afspeeldownload stoppen</translation>
    </message>
    <message>
        <source>Playback Snapshot</source>
        <translation>Momentopname afspelen</translation>
    </message>
    <message>
        <source>Start Local Playback</source>
        <translation>Lokaal afspelen starten</translation>
    </message>
    <message>
        <source>Stop Local Playback</source>
        <translation>Lokaal afspelen stoppen</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Kaart toevoegen</translation>
    </message>
    <message>
        <source>Modify Map</source>
        <translation>Kaart wijzigen</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <translation>Kaart verwijderen</translation>
    </message>
    <message>
        <source>Add hotspot</source>
        <translation>Hotspot toevoegen</translation>
    </message>
    <message>
        <source>Modify hotspot</source>
        <translation>Hotspot wijzigen</translation>
    </message>
    <message>
        <source>Remove hotspot</source>
        <translation>Hotspot verwijderen</translation>
    </message>
    <message>
        <source>Add HotZone</source>
        <translation>Actieve zone toevoegen</translation>
    </message>
    <message>
        <source>Modify HotZone</source>
        <translation>Actieve zone wijzigen</translation>
    </message>
    <message>
        <source>Remove HotZone</source>
        <translation>Actieve zone verwijderen</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail verzonden</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>E-mail verzenden mislukt</translation>
    </message>
    <message>
        <source>Start Remote Playback Record</source>
        <translation>Opname afspelen op afstand starten</translation>
    </message>
    <message>
        <source>Stop Remote Playback Record</source>
        <translation>Opname afspelen op afstand stoppen</translation>
    </message>
    <message>
        <source>Start auto turn</source>
        <translation>Auto draaien starten</translation>
    </message>
    <message>
        <source>Stop auto turn</source>
        <translation>Auto draaien stoppen</translation>
    </message>
    <message>
        <source>PTZ Preset Operation</source>
        <translation>PTZ-presetbewerking</translation>
    </message>
    <message>
        <source>PTZ Track Operation</source>
        <translation>PTZ-patroonbewerking</translation>
    </message>
    <message>
        <source>PTZ Cruise Operation</source>
        <translation>PTZ-patrouillebewerking</translation>
    </message>
    <message>
        <source>Remote Playback Snapshot</source>
        <translation>Momentopname afspelen op afstand</translation>
    </message>
    <message>
        <source>Start recording failed.</source>
        <translation>Opname starten mislukt.</translation>
    </message>
    <message>
        <source>Open sound failed.</source>
        <translation>Geluid inschakelen mislukt.</translation>
    </message>
    <message>
        <source>The disk free space is not enough for recording.</source>
        <translation>Onvoldoende vrije schijfruimte voor opname.</translation>
    </message>
    <message>
        <source>Start 3D position failed.</source>
        <translation>3D-positionering starten mislukt.</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>Het totale aantal patrouilleroutes heeft het maximum al bereikt.</translation>
    </message>
    <message>
        <source>Channel Param Configuration</source>
        <translation>Configuratie kanaalparameters</translation>
    </message>
    <message>
        <source>Remote File Query</source>
        <translation>Externe bestanden zoeken</translation>
    </message>
    <message>
        <source>Alarm Out Param Configuration</source>
        <translation>Configuratie alarmuitgang</translation>
    </message>
    <message>
        <source>Alarm Out Holiday Param Configuration</source>
        <translation>Configuratie feestdagen alarmuitgang</translation>
    </message>
    <message>
        <source>Alarm In Param Configuration</source>
        <translation>Configuratie alarmingang</translation>
    </message>
    <message>
        <source>Alarm In Holiday Param Configuration</source>
        <translation>Configuratie feestdagen alarmingang</translation>
    </message>
    <message>
        <source>Remote File Backup</source>
        <translation>Back-up externe bestanden</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Backup</source>
        <translation>Back-up externe momentopnamen</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>De begintijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>Remote SnapshotFile Query</source>
        <translation>Externe momentopnamen zoeken</translation>
    </message>
    <message>
        <source>NFS Param Configuration</source>
        <translation>Configuratie NFS-parameters</translation>
    </message>
    <message>
        <source>HDD Param Configuration</source>
        <translation>Configuratie HDD-parameters</translation>
    </message>
    <message>
        <source>HDD Group Param Configuration</source>
        <translation>Configuratie HDD-groepparameters</translation>
    </message>
    <message>
        <source>HDD Quota Configuration</source>
        <translation>Configuratie HDD-quotum</translation>
    </message>
    <message>
        <source>No Import Configuration File privilege.</source>
        <translation>Geen recht om configuratiebestanden te importeren.</translation>
    </message>
    <message>
        <source>No Export Configuration File privilege.</source>
        <translation>Geen recht om configuratiebestanden te exporteren.</translation>
    </message>
    <message>
        <source>Device not support NTP config.</source>
        <translation>Apparaat ondersteunt geen NTP-configuratie.</translation>
    </message>
    <message>
        <source>Device not support Email config.</source>
        <translation>Apparaat ondersteunt geen e-mailconfiguratie.</translation>
    </message>
    <message>
        <source>Device not support Ftp config.</source>
        <translation>Apparaat ondersteunt geen FTP-configuratie.</translation>
    </message>
    <message>
        <source>Device not support SNMP config.</source>
        <translation>Apparaat ondersteunt geen SNMP-configuratie.</translation>
    </message>
    <message>
        <source>Device not support DDNS config.</source>
        <translation>Apparaat ondersteunt geen DDNS-configuratie.</translation>
    </message>
    <message>
        <source>Device not support Wifi config.</source>
        <translation>Apparaat ondersteunt geen Wi-Fi-configuratie.</translation>
    </message>
    <message>
        <source>Device not support Bonjour config.</source>
        <translation>Apparaat ondersteunt geen Bonjour-configuratie.</translation>
    </message>
    <message>
        <source>Device not support Qos config.</source>
        <translation>Apparaat ondersteunt geen QoS-configuratie.</translation>
    </message>
    <message>
        <source>Device not support HTTPS config.</source>
        <translation>Apparaat ondersteunt geen HTTPS-configuratie.</translation>
    </message>
    <message>
        <source>Net Param Configuration</source>
        <translation>Configuratie netwerkparameters</translation>
    </message>
    <message>
        <source>DDNS Param Configuration</source>
        <translation>Configuratie DDNS-parameters</translation>
    </message>
    <message>
        <source>NTP Param Configuration</source>
        <translation>Configuratie NTP-parameters</translation>
    </message>
    <message>
        <source>Email Param Configuration</source>
        <translation>Configuratie e-mailparameters</translation>
    </message>
    <message>
        <source>RTSP Param Configuration</source>
        <translation>Configuratie RTSP-parameters</translation>
    </message>
    <message>
        <source>WIFI Param Configuration</source>
        <translation>Configuratie Wi-Fi-parameters</translation>
    </message>
    <message>
        <source>Bonjour Param Configuration</source>
        <translation>Configuratie Bonjour-parameters</translation>
    </message>
    <message>
        <source>Qos Param Configuration</source>
        <translation>Configuratie QoS-parameters</translation>
    </message>
    <message>
        <source>HTTPS Param Configuration</source>
        <translation>Configuratie HTTPS-parameters</translation>
    </message>
    <message>
        <source>User Param Configuration</source>
        <translation>Configuratie gebruikersparameters</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Maximumaantal gebruikers is al bereikt.</translation>
    </message>
    <message>
        <source>Exception Param Configuration</source>
        <translation>Configuratie storingsparameters</translation>
    </message>
    <message>
        <source>General Param Configuration</source>
        <translation>Configuratie algemene parameters</translation>
    </message>
    <message>
        <source>Scale Param Configuration</source>
        <translation>Configuratie schaalparameters</translation>
    </message>
    <message>
        <source>Synchronous Param Configuration</source>
        <translation>Configuratie synchronisatieparameters</translation>
    </message>
    <message>
        <source>Menu Output Mode Param Configuration</source>
        <translation>Configuratie menu-uitvoermodus</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Herstart gelukt.</translation>
    </message>
    <message>
        <source>Holiday Param Configuration</source>
        <translation>Configuratie feestdagen</translation>
    </message>
    <message>
        <source>Other Param Configuration</source>
        <translation>Configuratie overige parameters</translation>
    </message>
    <message>
        <source>Zero Channel Param Configuration</source>
        <translation>Configuratie nulkanaalparameters</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Kan beheerder niet verwijderen.</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>Kan de gebruiker die in gebruik is niet verwijderen.</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Please select the physical disk.</source>
        <translation>Selecteer de fysieke schijf.</translation>
    </message>
    <message>
        <source>Array start to migrate, during the migrate process please do not pull out the physical disks. After migration completes, please reboot the device.</source>
        <translation>Array begint te migreren; verwijder tijdens de migratie geen fysieke schijven. Herstart het apparaat nadat de migratie is voltooid.</translation>
    </message>
    <message>
        <source>Global Spare Disk</source>
        <translation>Globale reserveschijf</translation>
    </message>
    <message>
        <source>Array Spare Disk</source>
        <translation>Reserveschijf array</translation>
    </message>
    <message>
        <source>Raid Disk</source>
        <translation>RAID-schijf</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Storing</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disk Lost</source>
        <translation>Schijf verloren</translation>
    </message>
    <message>
        <source>Out of Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Demotion</source>
        <translation>Gedegradeerd</translation>
    </message>
    <message>
        <source>Sub Normal</source>
        <translation>Subnormaal</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Vreemd</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Out off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No Task</source>
        <translation>Geen taak</translation>
    </message>
    <message>
        <source>Task Abort</source>
        <translation>Taak afgebroken</translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Taak gepauzeerd</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Herbouwen</translation>
    </message>
    <message>
        <source>Check Consistency and Fix</source>
        <translation>Consistentie controleren en herstellen</translation>
    </message>
    <message>
        <source>Check Consistency</source>
        <translation>Consistentie controleren</translation>
    </message>
    <message>
        <source>Quick Init</source>
        <translation>Snel initialiseren</translation>
    </message>
    <message>
        <source>Background Init</source>
        <translation>Initialiseren op achtergrond</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migreren</translation>
    </message>
    <message>
        <source>Foreground Init</source>
        <translation>Initialiseren op voorgrond</translation>
    </message>
    <message>
        <source>Copy Back</source>
        <translation>Terugkopiëren</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bediening</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Bewegingsdetectie begint</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Bewegingsdetectie stopt</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Videosabotage begint</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Videosabotage stopt</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>VCA-alarm begint</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>VCA-alarm stopt</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>ITS-alarm begint</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>ITS-alarm stopt</translation>
    </message>
    <message>
        <source>Wireless Alarm Starts</source>
        <translation>Draadloos alarm begint</translation>
    </message>
    <message>
        <source>Wireless Alarm Stops</source>
        <translation>Draadloos alarm stopt</translation>
    </message>
    <message>
        <source>Pir Alarm Starts</source>
        <translation>PIR-alarm begint</translation>
    </message>
    <message>
        <source>Pir Alarm Stops</source>
        <translation>PIR-alarm stopt</translation>
    </message>
    <message>
        <source>Emergency Alarm Starts</source>
        <translation>Noodalarm begint</translation>
    </message>
    <message>
        <source>Emergency Alarm Stops</source>
        <translation>Noodalarm stopt</translation>
    </message>
    <message>
        <source>IP Channel Alarm Starts</source>
        <translation>IP-kanaalalarm begint</translation>
    </message>
    <message>
        <source>IP Channel Alarm Stops</source>
        <translation>IP-kanaalalarm stopt</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Videoverlies</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Ongeldige toegang</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Schijfdefect</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD verloren</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP-adresconflict</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Opnamefout</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC-verbinding verbroken</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Storing video-ingang</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>IPC-adresconflict</translation>
    </message>
    <message>
        <source>Capture Error</source>
        <translation>Vastlegfout</translation>
    </message>
    <message>
        <source>Video Out Standard Mismatch</source>
        <translation>Videonorm uitgang komt niet overeen</translation>
    </message>
    <message>
        <source>Input/recording resolution mismatch</source>
        <translation>Resolutie ingang/opname komt niet overeen</translation>
    </message>
    <message>
        <source>zorira dedude vadudoz</source>
        <translation>zorira dedude vadudoz</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Onjuist afgesloten</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Apparaat lokaal herstarten</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Lokaal aanmelden</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Lokaal afmelden</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokale instellingen</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lokaal afspelen op bestand</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lokaal afspelen op tijd</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Lokaal opname starten</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Lokaal opname stoppen</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokale PTZ-besturing</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Lokale liveweergave</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Lokale configuratietijd</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Lokale upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Lokaal opnamebestanden exporteren</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>Lokaal HDD formatteren</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Lokaal configuratiebestand exporteren</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Lokaal configuratiebestand importeren</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Lokaal bestand back-uppen</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Lokaal opnamebestanden vergrendelen</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Lokaal opnamebestanden ontgrendelen</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Alarm lokaal handmatig wissen en aansturen</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Lokaal IPC toevoegen</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Lokaal IPC verwijderen</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Lokaal IPC configureren</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Lokaal back-up starten</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Lokaal back-up stoppen</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Begintijd lokale back-up</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Eindtijd lokale back-up</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Lokaal netwerkschijf toevoegen</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Lokaal netwerkschijf verwijderen</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Lokaal netwerkschijf configureren</translation>
    </message>
    <message>
        <source>Local Operation: Restore Password</source>
        <translation>Lokale bediening: wachtwoord herstellen</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Aanmelden op afstand</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Afmelden op afstand</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Opname starten op afstand</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Opname stoppen op afstand</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Transparant kanaal opzetten</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Transparant kanaal verbreken</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Parameters ophalen op afstand</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Parameters instellen op afstand</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Status ophalen op afstand</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Software activeren op afstand</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Software deactiveren op afstand</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Herstarten op afstand</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Intercom begint</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Intercom eindigt</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Upgrade op afstand</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Afspelen op bestand op afstand</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Afspelen op tijd op afstand</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ-besturing op afstand</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>HDD formatteren op afstand</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Uitschakelen op afstand</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Bestand vergrendelen op afstand</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Bestand ontgrendelen op afstand</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Configuratiebestand exporteren op afstand</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Configuratiebestand importeren op afstand</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Opnamebestanden exporteren op afstand</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Handmatig alarm op afstand</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>IPC toevoegen op afstand</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>IPC verwijderen op afstand</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>IPC configureren op afstand</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Slimme bibliotheek herstart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Netwerkschijf toevoegen op afstand</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Netwerkschijf verwijderen op afstand</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Netwerkschijf configureren op afstand</translation>
    </message>
    <message>
        <source>Morvik zhuan yong</source>
        <translation>Morvik-specifiek</translation>
    </message>
    <message>
        <source>Local Operation: Export Picture File</source>
        <translation>Lokale bediening: afbeeldingsbestand exporteren</translation>
    </message>
    <message>
        <source>Remote Operation: Export Picture File</source>
        <translation>Bediening op afstand: afbeeldingsbestand exporteren</translation>
    </message>
    <message>
        <source>Local Set Auto-Rebuild</source>
        <translation>Lokaal auto-herbouwen instellen</translation>
    </message>
    <message>
        <source>Local Config Hot-Spare Disk</source>
        <translation>Lokaal reserveschijf configureren</translation>
    </message>
    <message>
        <source>Local Create Array</source>
        <translation>Lokaal array maken</translation>
    </message>
    <message>
        <source>Local Delete Array</source>
        <translation>Lokaal array verwijderen</translation>
    </message>
    <message>
        <source>Local Migrate Array</source>
        <translation>Lokaal array migreren</translation>
    </message>
    <message>
        <source>Local Rebuild Array</source>
        <translation>Lokaal array herbouwen</translation>
    </message>
    <message>
        <source>Local Quick Config</source>
        <translation>Lokale snelconfiguratie</translation>
    </message>
    <message>
        <source>Local Create Virtual Disk</source>
        <translation>Lokaal virtuele schijf maken</translation>
    </message>
    <message>
        <source>Local Delete Virtual Disk</source>
        <translation>Lokaal virtuele schijf verwijderen</translation>
    </message>
    <message>
        <source>Local Repair Virtual Disk</source>
        <translation>Lokaal virtuele schijf herstellen</translation>
    </message>
    <message>
        <source>Local Expand Virtual Disk</source>
        <translation>Lokaal virtuele schijf uitbreiden</translation>
    </message>
    <message>
        <source>Local RAID Adapter Upgrade</source>
        <translation>Lokale upgrade RAID-adapter</translation>
    </message>
    <message>
        <source>Remote Set Auto-Rebuild</source>
        <translation>Auto-herbouwen instellen op afstand</translation>
    </message>
    <message>
        <source>Remote Config Hot-Spare Disk</source>
        <translation>Reserveschijf configureren op afstand</translation>
    </message>
    <message>
        <source>Remote Create Array</source>
        <translation>Array maken op afstand</translation>
    </message>
    <message>
        <source>Remote Delete Array</source>
        <translation>Array verwijderen op afstand</translation>
    </message>
    <message>
        <source>Remote Migrate Array</source>
        <translation>Array migreren op afstand</translation>
    </message>
    <message>
        <source>Remote Rebuild Array</source>
        <translation>Array herbouwen op afstand</translation>
    </message>
    <message>
        <source>Remote Quick Config</source>
        <translation>Snelconfiguratie op afstand</translation>
    </message>
    <message>
        <source>Remote Create Virtual Disk</source>
        <translation>Virtuele schijf maken op afstand</translation>
    </message>
    <message>
        <source>Remote Delete Virtual Disk</source>
        <translation>Virtuele schijf verwijderen op afstand</translation>
    </message>
    <message>
        <source>Remote Repair Virtual Disk</source>
        <translation>Virtuele schijf herstellen op afstand</translation>
    </message>
    <message>
        <source>Remote Expand Virtual Disk</source>
        <translation>Virtuele schijf uitbreiden op afstand</translation>
    </message>
    <message>
        <source>Remote RAID Adapter Upgrade</source>
        <translation>Upgrade RAID-adapter op afstand</translation>
    </message>
    <message>
        <source>Local Operation: Start Capture</source>
        <translation>Lokale bediening: vastleggen starten</translation>
    </message>
    <message>
        <source>Local Operation: Stop Capture</source>
        <translation>Lokale bediening: vastleggen stoppen</translation>
    </message>
    <message>
        <source>Local Operation: Operate Label</source>
        <translation>Lokale bediening: label bewerken</translation>
    </message>
    <message>
        <source>Remote Operation: Start Capture</source>
        <translation>Bediening op afstand: vastleggen starten</translation>
    </message>
    <message>
        <source>Remote Operation: Stop Capture</source>
        <translation>Bediening op afstand: vastleggen stoppen</translation>
    </message>
    <message>
        <source>Remote Operation: Operate Tag</source>
        <translation>Bediening op afstand: markering bewerken</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD-informatie</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART-informatie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Time-out opname</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>Apparaat verbindt met front-end (IPC enz.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>Apparaat verbreekt verbinding met front-end (IPC enz.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informatie netwerkschijf</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>RAID-informatie</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Vastleggen starten</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>Vastleggen stoppen</translation>
    </message>
    <message>
        <source>Delete Expired Picture Files</source>
        <translation>Verlopen afbeeldingsbestanden verwijderen</translation>
    </message>
    <message>
        <source>Backup is complete.</source>
        <translation>Back-up is voltooid.</translation>
    </message>
    <message>
        <source>Please select backup device.</source>
        <translation>Selecteer het back-upapparaat.</translation>
    </message>
    <message>
        <source>Test Email successful.</source>
        <translation>Test-e-mail gelukt.</translation>
    </message>
    <message>
        <source>Holiday date error!</source>
        <translation>Fout in feestdagdatum!</translation>
    </message>
    <message>
        <source>The time cross.</source>
        <translation>De tijden overlappen.</translation>
    </message>
    <message>
        <source>This IP channel already exist.</source>
        <translation>Dit IP-kanaal bestaat al.</translation>
    </message>
    <message>
        <source>Select backup device</source>
        <translation>Back-upapparaat selecteren</translation>
    </message>
    <message>
        <source>Devices number already achieved maximum.</source>
        <translation>Maximumaantal apparaten is al bereikt.</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Apparaat wijzigen</translation>
    </message>
    <message>
        <source>Remove Device</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>Remote setting</source>
        <translation>Instelling op afstand</translation>
    </message>
    <message>
        <source>NVR number already achieved maximum.</source>
        <translation>Maximumaantal NVR&apos;s is al bereikt.</translation>
    </message>
    <message>
        <source>Only support the Remote Recording Files query within one day period.</source>
        <translation>Externe opnamebestanden kunnen alleen binnen een periode van één dag worden gezocht.</translation>
    </message>
    <message>
        <source>Remote Capture</source>
        <translation>Vastleggen op afstand</translation>
    </message>
    <message>
        <source>Username and password error. Please check the username or password.</source>
        <translation>Fout in gebruikersnaam of wachtwoord. Controleer de gebruikersnaam of het wachtwoord.</translation>
    </message>
    <message>
        <source>No privilege. The registered user has no permission to perform the current operation of the device.</source>
        <translation>Geen recht. De aangemelde gebruiker heeft geen recht om deze bewerking op het apparaat uit te voeren.</translation>
    </message>
    <message>
        <source>SDK is uninitialized. Please call the QDR_Init() interface before calling other interfaces.</source>
        <translation>SDK is niet geïnitialiseerd. Roep de interface QDR_Init() aan voordat u andere interfaces aanroept.</translation>
    </message>
    <message>
        <source>Channel number error. The device doesn&apos;t have the corresponding channel, or this channel has been disabled.</source>
        <translation>Fout in kanaalnummer. Het apparaat heeft het betreffende kanaal niet, of dit kanaal is uitgeschakeld.</translation>
    </message>
    <message>
        <source>The number of users connected to the device exceeds the maximum.</source>
        <translation>Het aantal met het apparaat verbonden gebruikers overschrijdt het maximum.</translation>
    </message>
    <message>
        <source>Version not match between SDK and device.</source>
        <translation>Versie van SDK en apparaat komen niet overeen.</translation>
    </message>
    <message>
        <source>Failed to connect to the device.</source>
        <translation>Verbinden met het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Failed to send data to the device.</source>
        <translation>Verzenden van gegevens naar het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Failed to receive the data from the device.</source>
        <translation>Ontvangen van gegevens van het apparaat mislukt.</translation>
    </message>
    <message>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Time-out bij het verzoek door een druk apparaat of netwerk.</translation>
    </message>
    <message>
        <source>The data transmitted is incorrect. The data send to equipment or received from the device error.</source>
        <translation>De overgedragen gegevens zijn onjuist. Fout in gegevens verzonden naar of ontvangen van het apparaat.</translation>
    </message>
    <message>
        <source>The called order error.</source>
        <translation>Fout in aanroepvolgorde.</translation>
    </message>
    <message>
        <source>Device command time out.</source>
        <translation>Time-out van apparaatopdracht.</translation>
    </message>
    <message>
        <source>Serial port number error. When send data to the serial port, the specified serial port does not exist.</source>
        <translation>Fout in nummer seriële poort. Bij verzenden van gegevens naar de seriële poort bestaat de opgegeven poort niet.</translation>
    </message>
    <message>
        <source>Alarm port number error.</source>
        <translation>Fout in nummer alarmpoort.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Parameterfout.</translation>
    </message>
    <message>
        <source>Channel is in error status.</source>
        <translation>Kanaal is in foutstatus.</translation>
    </message>
    <message>
        <source>There is no hard disk.</source>
        <translation>Er is geen harde schijf.</translation>
    </message>
    <message>
        <source>HDD number error. The HDD number does not exist when format the HDD.</source>
        <translation>Fout in HDD-nummer. Het HDD-nummer bestaat niet bij het formatteren.</translation>
    </message>
    <message>
        <source>Device hard disk is full.</source>
        <translation>Harde schijf van apparaat is vol.</translation>
    </message>
    <message>
        <source>Device HDD error.</source>
        <translation>HDD-fout in apparaat.</translation>
    </message>
    <message>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Het apparaat ondersteunt deze functie niet.</translation>
    </message>
    <message>
        <source>Device is busy. Multi-decoder-dedicated.</source>
        <translation>Apparaat is bezet. Toegewezen aan multidecoder.</translation>
    </message>
    <message>
        <source>Failed to modify in the device.</source>
        <translation>Wijzigen in het apparaat mislukt.</translation>
    </message>
    <message>
        <source>The password inputting format is not correct.</source>
        <translation>Het formaat van het ingevoerde wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Hard disk is formatting, operation cannot be done.</source>
        <translation>Harde schijf wordt geformatteerd, bewerking niet mogelijk.</translation>
    </message>
    <message>
        <source>Resources allocation error. Device&apos;s memory may be not enough.</source>
        <translation>Fout bij toewijzen van bronnen. Mogelijk onvoldoende geheugen in apparaat.</translation>
    </message>
    <message>
        <source>Device operation failed.</source>
        <translation>Apparaatbewerking mislukt.</translation>
    </message>
    <message>
        <source>The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.</source>
        <translation>De software kon geen geluid opnemen of audio-uitvoer openen tijdens intercom of audio-omroep.</translation>
    </message>
    <message>
        <source>Device is doing voice talk with other client software.</source>
        <translation>Apparaat voert intercom uit met andere clientsoftware.</translation>
    </message>
    <message>
        <source>Time input is not correct.</source>
        <translation>Ingevoerde tijd is onjuist.</translation>
    </message>
    <message>
        <source>There is no appointed file when playback.</source>
        <translation>Geen opgegeven bestand bij afspelen.</translation>
    </message>
    <message>
        <source>Failed to create a file.</source>
        <translation>Bestand maken mislukt.</translation>
    </message>
    <message>
        <source>Failed to open a file.</source>
        <translation>Bestand openen mislukt.</translation>
    </message>
    <message>
        <source>The last operation is not finished.</source>
        <translation>De vorige bewerking is niet voltooid.</translation>
    </message>
    <message>
        <source>Failed to get the current play time.</source>
        <translation>Ophalen van huidige afspeeltijd mislukt.</translation>
    </message>
    <message>
        <source>Failed to play.</source>
        <translation>Afspelen mislukt.</translation>
    </message>
    <message>
        <source>The file input format is not correct.</source>
        <translation>Het formaat van het invoerbestand is onjuist.</translation>
    </message>
    <message>
        <source>The path is error.</source>
        <translation>Het pad is onjuist.</translation>
    </message>
    <message>
        <source>Resources allocation error. PC&apos;s memory may be not enough.</source>
        <translation>Fout bij toewijzen van bronnen. Mogelijk onvoldoende geheugen in pc.</translation>
    </message>
    <message>
        <source>Sound card mode error. The audio play mode in use does not match the one in configuration.</source>
        <translation>Fout in geluidskaartmodus. De gebruikte audio-afspeelmodus komt niet overeen met die in de configuratie.</translation>
    </message>
    <message>
        <source>Buffer is not enough.</source>
        <translation>Buffer is onvoldoende.</translation>
    </message>
    <message>
        <source>Failed to establish socket.</source>
        <translation>Socket maken mislukt.</translation>
    </message>
    <message>
        <source>Failed to set socket.</source>
        <translation>Socket instellen mislukt.</translation>
    </message>
    <message>
        <source>The number of registration connections or the number of preview connections exceeds the maximum number of SDK supports.</source>
        <translation>Het aantal aanmeldverbindingen of liveweergaveverbindingen overschrijdt het maximum dat de SDK ondersteunt.</translation>
    </message>
    <message>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>De gebruiker bestaat niet. Het aangemelde gebruikers-ID is afgemeld of niet beschikbaar.</translation>
    </message>
    <message>
        <source>Failed to write on the device&apos;s flash during upgrade.</source>
        <translation>Schrijven naar het flashgeheugen van het apparaat mislukt tijdens upgrade.</translation>
    </message>
    <message>
        <source>Failed to upgrade device.</source>
        <translation>Upgrade van apparaat mislukt.</translation>
    </message>
    <message>
        <source>The decode card is initialized.</source>
        <translation>De decodeerkaart is geïnitialiseerd.</translation>
    </message>
    <message>
        <source>The number of login users has reached the maximum number.</source>
        <translation>Het maximumaantal aangemelde gebruikers is bereikt.</translation>
    </message>
    <message>
        <source>Failed to get the local PC&apos;s IP or MAC.</source>
        <translation>Ophalen van IP of MAC van de lokale pc mislukt.</translation>
    </message>
    <message>
        <source>The channel of the device did not start coding.</source>
        <translation>Het kanaal van het apparaat is niet begonnen met coderen.</translation>
    </message>
    <message>
        <source>IP address does not match.</source>
        <translation>IP-adres komt niet overeen.</translation>
    </message>
    <message>
        <source>MAC address does not match.</source>
        <translation>MAC-adres komt niet overeen.</translation>
    </message>
    <message>
        <source>Language mismatch. Language of the firmware does not match the language of the device.</source>
        <translation>Taal komt niet overeen. De taal van de firmware komt niet overeen met die van het apparaat.</translation>
    </message>
    <message>
        <source>The number of play channel has reached the maximum number.</source>
        <translation>Het maximumaantal afspeelkanalen is bereikt.</translation>
    </message>
    <message>
        <source>There is no enough space to backup file.</source>
        <translation>Onvoldoende ruimte om bestand te back-uppen.</translation>
    </message>
    <message>
        <source>There is no backup device.</source>
        <translation>Er is geen back-upapparaat.</translation>
    </message>
    <message>
        <source>The bits of picture does not match.</source>
        <translation>De bits van het beeld komen niet overeen.</translation>
    </message>
    <message>
        <source>The dimension is over 128*256.</source>
        <translation>De afmeting is groter dan 128*256.</translation>
    </message>
    <message>
        <source>The size of picture is over 100K.</source>
        <translation>Het beeld is groter dan 100K.</translation>
    </message>
    <message>
        <source>Failed to load to the current directory Player SDK.</source>
        <translation>Laden van de Player SDK uit de huidige map mislukt.</translation>
    </message>
    <message>
        <source>Failed to load Dekora.</source>
        <translation>Laden van Dekora mislukt.</translation>
    </message>
    <message>
        <source>Sound card is used exclusively by other application.</source>
        <translation>Geluidskaart wordt exclusief door een andere toepassing gebruikt.</translation>
    </message>
    <message>
        <source>Failed to join the multicast group.</source>
        <translation>Toetreden tot de multicastgroep mislukt.</translation>
    </message>
    <message>
        <source>Failed to create log file.</source>
        <translation>Logbestand maken mislukt.</translation>
    </message>
    <message>
        <source>Failed to bind socket.</source>
        <translation>Socket binden mislukt.</translation>
    </message>
    <message>
        <source>Socket is closed.</source>
        <translation>Socket is gesloten.</translation>
    </message>
    <message>
        <source>The user ID is operating.</source>
        <translation>Het gebruikers-ID is bezig.</translation>
    </message>
    <message>
        <source>Failed to listen.</source>
        <translation>Luisteren mislukt.</translation>
    </message>
    <message>
        <source>SDK program exception.</source>
        <translation>SDK-programmastoring.</translation>
    </message>
    <message>
        <source>Write file failed.</source>
        <translation>Bestand schrijven mislukt.</translation>
    </message>
    <message>
        <source>Formatting read-only HDD is forbidden.</source>
        <translation>Formatteren van een alleen-lezen HDD is niet toegestaan.</translation>
    </message>
    <message>
        <source>There exist a user with the same name as in the remote user configuration structures.</source>
        <translation>Er bestaat al een gebruiker met dezelfde naam in de configuratie van externe gebruikers.</translation>
    </message>
    <message>
        <source>Device model does not match when importing parameters.</source>
        <translation>Apparaatmodel komt niet overeen bij importeren van parameters.</translation>
    </message>
    <message>
        <source>The language does not match when importing parameters.</source>
        <translation>De taal komt niet overeen bij importeren van parameters.</translation>
    </message>
    <message>
        <source>The software version does not match when importing parameter.</source>
        <translation>De softwareversie komt niet overeen bij importeren van parameters.</translation>
    </message>
    <message>
        <source>IP channel isn&apos;t online when previewing.</source>
        <translation>IP-kanaal is niet online bij liveweergave.</translation>
    </message>
    <message>
        <source>This record file insert the record label to limit.</source>
        <translation>Dit opnamebestand heeft het maximumaantal opnamelabels bereikt.</translation>
    </message>
    <message>
        <source>Existing name.</source>
        <translation>Naam bestaat al.</translation>
    </message>
    <message>
        <source>Number of arrays has reached its limit.</source>
        <translation>Maximumaantal arrays is bereikt.</translation>
    </message>
    <message>
        <source>Number of virtual disks has reached its limit.</source>
        <translation>Maximumaantal virtuele schijven is bereikt.</translation>
    </message>
    <message>
        <source>Virtual disk slot is full.</source>
        <translation>Sleuven voor virtuele schijven zijn vol.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is with error status.</source>
        <translation>Fysieke schijf voor herbouwen van array heeft een foutstatus.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is specified as spare drive.</source>
        <translation>Fysieke schijf voor herbouwen van array is ingesteld als reserveschijf.</translation>
    </message>
    <message>
        <source>Physical disk for rebuilding array is not idle.</source>
        <translation>Fysieke schijf voor herbouwen van array is niet vrij.</translation>
    </message>
    <message>
        <source>Unable to migrate from the current array type to the new array type.</source>
        <translation>Migreren van het huidige arraytype naar het nieuwe arraytype is niet mogelijk.</translation>
    </message>
    <message>
        <source>The migration operation has been paused.</source>
        <translation>De migratie is gepauzeerd.</translation>
    </message>
    <message>
        <source>The migration operation has been canceled.</source>
        <translation>De migratie is geannuleerd.</translation>
    </message>
    <message>
        <source>Operation failed! Please delete the virtual disk existed in the array first.</source>
        <translation>Bewerking mislukt! Verwijder eerst de virtuele schijf in de array.</translation>
    </message>
    <message>
        <source>Target physical disk is part of the virtual disk and is functional.</source>
        <translation>Doelschijf maakt deel uit van de virtuele schijf en werkt.</translation>
    </message>
    <message>
        <source>Specified physical disk is assigned to a virtual disk.</source>
        <translation>Opgegeven fysieke schijf is toegewezen aan een virtuele schijf.</translation>
    </message>
    <message>
        <source>Number of physical disks doesn&apos;t fit the specified RAID level.</source>
        <translation>Aantal fysieke schijven past niet bij het opgegeven RAID-niveau.</translation>
    </message>
    <message>
        <source>Specified virtual disk is functional.</source>
        <translation>Opgegeven virtuele schijf werkt.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <translation>BGA (achtergrondinitialisatie) is bezig.</translation>
    </message>
    <message>
        <source>Can not create virtual disk with ATAPI drive.</source>
        <translation>Kan geen virtuele schijf maken met ATAPI-station.</translation>
    </message>
    <message>
        <source>Migration is not necessary.</source>
        <translation>Migratie is niet nodig.</translation>
    </message>
    <message>
        <source>Physical disks are not of the same type.</source>
        <translation>Fysieke schijven zijn niet van hetzelfde type.</translation>
    </message>
    <message>
        <source>No virtual disk exist on the specified array.</source>
        <translation>Er bestaat geen virtuele schijf op de opgegeven array.</translation>
    </message>
    <message>
        <source>Disk space is too small to be assigned as spare drive.</source>
        <translation>Schijfruimte is te klein om als reserveschijf te worden toegewezen.</translation>
    </message>
    <message>
        <source>Disk is already assigned as a spare drive for an array.</source>
        <translation>Schijf is al toegewezen als reserveschijf voor een array.</translation>
    </message>
    <message>
        <source>Disk is missing from an array.</source>
        <translation>Schijf ontbreekt in een array.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>De naam is leeg.</translation>
    </message>
    <message>
        <source>Parameters Error.</source>
        <translation>Parameterfout.</translation>
    </message>
    <message>
        <source>The physical disk is not available.</source>
        <translation>De fysieke schijf is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The array is not available.</source>
        <translation>De array is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The physical disk number is wrong.</source>
        <translation>Het nummer van de fysieke schijf is onjuist.</translation>
    </message>
    <message>
        <source>The size of virtual disk is too small.</source>
        <translation>De virtuele schijf is te klein.</translation>
    </message>
    <message>
        <source>Not existed.</source>
        <translation>Bestaat niet.</translation>
    </message>
    <message>
        <source>The operation is not valid.</source>
        <translation>De bewerking is niet geldig.</translation>
    </message>
    <message>
        <source>The array doesn&apos;t work in normal status.</source>
        <translation>De array werkt niet in normale status.</translation>
    </message>
    <message>
        <source>The device node of the virtual disk doesn&apos;t exist.</source>
        <translation>Het apparaatknooppunt van de virtuele schijf bestaat niet.</translation>
    </message>
    <message>
        <source>No more slot can be added.</source>
        <translation>Er kunnen geen sleuven meer worden toegevoegd.</translation>
    </message>
    <message>
        <source>No virtual disk for the array.</source>
        <translation>Geen virtuele schijf voor de array.</translation>
    </message>
    <message>
        <source>Invalid slot for the virtual disk.</source>
        <translation>Ongeldige sleuf voor de virtuele schijf.</translation>
    </message>
    <message>
        <source>No enough space.</source>
        <translation>Onvoldoende ruimte.</translation>
    </message>
    <message>
        <source>Only the array in the normal status can be moved.</source>
        <translation>Alleen een array in normale status kan worden verplaatst.</translation>
    </message>
    <message>
        <source>Disk re-scanning or safe removing.</source>
        <translation>Schijf wordt opnieuw gescand of veilig verwijderd.</translation>
    </message>
    <message>
        <source>The array with size bigger than 16T is not supported.</source>
        <translation>Arrays groter dan 16T worden niet ondersteund.</translation>
    </message>
    <message>
        <source>Not enough permissions.</source>
        <translation>Onvoldoende rechten.</translation>
    </message>
    <message>
        <source>Stream media server init loading error.</source>
        <translation>Laadfout bij initialiseren van streamingserver.</translation>
    </message>
    <message>
        <source>Stream media server error.</source>
        <translation>Fout in streamingserver.</translation>
    </message>
    <message>
        <source>Input parameter is invalid.</source>
        <translation>Ingevoerde parameter is ongeldig.</translation>
    </message>
    <message>
        <source>The session is ended.</source>
        <translation>De sessie is beëindigd.</translation>
    </message>
    <message>
        <source>The query sql is error.</source>
        <translation>Fout in SQL-query.</translation>
    </message>
    <message>
        <source>The database is locked.</source>
        <translation>De database is vergrendeld.</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Databasefout.</translation>
    </message>
    <message>
        <source>Reboot stream media server failed.</source>
        <translation>Herstarten van streamingserver mislukt.</translation>
    </message>
    <message>
        <source>Get stream media server status failed.</source>
        <translation>Ophalen van status van streamingserver mislukt.</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>Netwerkfout.</translation>
    </message>
    <message>
        <source>Allocate memory failed.</source>
        <translation>Geheugen toewijzen mislukt.</translation>
    </message>
    <message>
        <source>Open the file failed.</source>
        <translation>Bestand openen mislukt.</translation>
    </message>
    <message>
        <source>Create thread or event failed.</source>
        <translation>Thread of gebeurtenis maken mislukt.</translation>
    </message>
    <message>
        <source>The file data is unknown.</source>
        <translation>De bestandsgegevens zijn onbekend.</translation>
    </message>
    <message>
        <source>Read file failed.</source>
        <translation>Bestand lezen mislukt.</translation>
    </message>
    <message>
        <source>Get file information failed.</source>
        <translation>Ophalen van bestandsinformatie mislukt.</translation>
    </message>
    <message>
        <source>No matching file found.</source>
        <translation>Geen overeenkomend bestand gevonden.</translation>
    </message>
    <message>
        <source>Can&apos;t move to the specified position.</source>
        <translation>Kan niet naar de opgegeven positie gaan.</translation>
    </message>
    <message>
        <source>Get stream size failed.</source>
        <translation>Ophalen van streamgrootte mislukt.</translation>
    </message>
    <message>
        <source>Get stream header failed.</source>
        <translation>Ophalen van streamheader mislukt.</translation>
    </message>
    <message>
        <source>File dir error.</source>
        <translation>Fout in bestandsmap.</translation>
    </message>
    <message>
        <source>No support version.</source>
        <translation>Versie niet ondersteund.</translation>
    </message>
    <message>
        <source>Parameters are incorrect.</source>
        <translation>Parameters zijn onjuist.</translation>
    </message>
    <message>
        <source>Video file operation error.</source>
        <translation>Fout bij bewerking videobestand.</translation>
    </message>
    <message>
        <source>Video channel in the video.</source>
        <translation>Videokanaal in de video.</translation>
    </message>
    <message>
        <source>Frame analysis library error.</source>
        <translation>Fout in frameanalysebibliotheek.</translation>
    </message>
    <message>
        <source>Not initialized.</source>
        <translation>Niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>Disk detection of thread creation error.</source>
        <translation>Fout bij maken van thread voor schijfdetectie.</translation>
    </message>
    <message>
        <source>Need to repair the index.</source>
        <translation>De index moet worden hersteld.</translation>
    </message>
    <message>
        <source>The index management object initialization error.</source>
        <translation>Fout bij initialiseren van indexbeheerobject.</translation>
    </message>
    <message>
        <source>Create an index management object error.</source>
        <translation>Fout bij maken van indexbeheerobject.</translation>
    </message>
    <message>
        <source>Need to stop playing.</source>
        <translation>Afspelen moet worden gestopt.</translation>
    </message>
    <message>
        <source>Camera not available.</source>
        <translation>Camera niet beschikbaar.</translation>
    </message>
    <message>
        <source>DVR files lookup failure.</source>
        <translation>Zoeken naar DVR-bestanden mislukt.</translation>
    </message>
    <message>
        <source>NVR files lookup failure.</source>
        <translation>Zoeken naar NVR-bestanden mislukt.</translation>
    </message>
    <message>
        <source>NAS files lookup failure.</source>
        <translation>Zoeken naar NAS-bestanden mislukt.</translation>
    </message>
    <message>
        <source>No play files.</source>
        <translation>Geen afspeelbestanden.</translation>
    </message>
    <message>
        <source>The player is not initialized.</source>
        <translation>De speler is niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Invalid input parameters of play.</source>
        <translation>Ongeldige invoerparameters voor afspelen.</translation>
    </message>
    <message>
        <source>Did not start playing.</source>
        <translation>Afspelen is niet gestart.</translation>
    </message>
    <message>
        <source>Snapshot failure.</source>
        <translation>Momentopname mislukt.</translation>
    </message>
    <message>
        <source>Clip failure.</source>
        <translation>Fragment mislukt.</translation>
    </message>
    <message>
        <source>Get stream failure.</source>
        <translation>Ophalen van stream mislukt.</translation>
    </message>
    <message>
        <source>Download failure.</source>
        <translation>Downloaden mislukt.</translation>
    </message>
    <message>
        <source>Cannot find the file at this time.</source>
        <translation>Kan het bestand op dit moment niet vinden.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Bestand openen mislukt.</translation>
    </message>
    <message>
        <source>Init player failure.</source>
        <translation>Initialiseren van speler mislukt.</translation>
    </message>
    <message>
        <source>Camera disable or not exists.</source>
        <translation>Camera uitgeschakeld of bestaat niet.</translation>
    </message>
    <message>
        <source>Analyze data no resource.</source>
        <translation>Geen bronnen voor gegevensanalyse.</translation>
    </message>
    <message>
        <source>Alarm Input does not exist.</source>
        <translation>Alarmingang bestaat niet.</translation>
    </message>
    <message>
        <source>The user to cancel the operation.</source>
        <translation>De gebruiker heeft de bewerking geannuleerd.</translation>
    </message>
    <message>
        <source>Do not find the record label.</source>
        <translation>Opnamelabel niet gevonden.</translation>
    </message>
    <message>
        <source>Insert the record label failed.</source>
        <translation>Opnamelabel invoegen mislukt.</translation>
    </message>
    <message>
        <source>Get play ctrl resource failed.</source>
        <translation>Ophalen van afspeelbesturingsbron mislukt.</translation>
    </message>
    <message>
        <source>Smart files lookup failed.</source>
        <translation>Zoeken naar slimme bestanden mislukt.</translation>
    </message>
    <message>
        <source>The space of hard drive is not enough.</source>
        <translation>Onvoldoende ruimte op harde schijf.</translation>
    </message>
    <message>
        <source>DVR device is offline.</source>
        <translation>DVR is offline.</translation>
    </message>
    <message>
        <source>NVR device is offline.</source>
        <translation>NVR is offline.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Preview module is not initialized.</source>
        <translation>Liveweergavemodule is niet geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Stream has not been set to preview module.</source>
        <translation>Stream is niet ingesteld voor de liveweergavemodule.</translation>
    </message>
    <message>
        <source>The handle of the window is null.</source>
        <translation>De venstergreep is leeg.</translation>
    </message>
    <message>
        <source>This window has been previewing.</source>
        <translation>Dit venster is al in liveweergave.</translation>
    </message>
    <message>
        <source>Channel or device is not exist.</source>
        <translation>Kanaal of apparaat bestaat niet.</translation>
    </message>
    <message>
        <source>Device is not login or the login operation is failed.</source>
        <translation>Apparaat is niet aangemeld of het aanmelden is mislukt.</translation>
    </message>
    <message>
        <source>The address of device is error.</source>
        <translation>Het adres van het apparaat is onjuist.</translation>
    </message>
    <message>
        <source>The head of stream data is error.</source>
        <translation>De header van de streamgegevens is onjuist.</translation>
    </message>
    <message>
        <source>Finding the parameter of stream media is failed.</source>
        <translation>Zoeken naar de parameter van streamingmedia mislukt.</translation>
    </message>
    <message>
        <source>Preview is started by channel mode.</source>
        <translation>Liveweergave is gestart in kanaalmodus.</translation>
    </message>
    <message>
        <source>Preview is started by stream mode.</source>
        <translation>Liveweergave is gestart in streammodus.</translation>
    </message>
    <message>
        <source>Getting data from media device is failed.</source>
        <translation>Ophalen van gegevens van mediaapparaat mislukt.</translation>
    </message>
    <message>
        <source>The preview has not been started.</source>
        <translation>De liveweergave is niet gestart.</translation>
    </message>
    <message>
        <source>The handle is error.</source>
        <translation>De handle is onjuist.</translation>
    </message>
    <message>
        <source>The sound is playing.</source>
        <translation>Het geluid wordt afgespeeld.</translation>
    </message>
    <message>
        <source>Starting play sound is failed.</source>
        <translation>Afspelen van geluid starten mislukt.</translation>
    </message>
    <message>
        <source>This stream has not been playing sound.</source>
        <translation>Deze stream speelt geen geluid af.</translation>
    </message>
    <message>
        <source>Stopping playing sound failed.</source>
        <translation>Afspelen van geluid stoppen mislukt.</translation>
    </message>
    <message>
        <source>Record has been started.</source>
        <translation>Opname is al gestart.</translation>
    </message>
    <message>
        <source>Record has not been started.</source>
        <translation>Opname is niet gestart.</translation>
    </message>
    <message>
        <source>This operation is not supported by stream media.</source>
        <translation>Deze bewerking wordt niet ondersteund door streamingmedia.</translation>
    </message>
    <message>
        <source>The channel is unavailable.</source>
        <translation>Het kanaal is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Do not get to the stream.</source>
        <translation>Stream niet ontvangen.</translation>
    </message>
    <message>
        <source>Device does not have picture capability set.</source>
        <translation>Apparaat heeft geen beeldmogelijkheden.</translation>
    </message>
    <message>
        <source>Device not logged in.</source>
        <translation>Apparaat niet aangemeld.</translation>
    </message>
    <message>
        <source>DNS of Device failure.</source>
        <translation>DNS-fout van apparaat.</translation>
    </message>
    <message>
        <source>Login the Device failed.</source>
        <translation>Aanmelden bij apparaat mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Device.</source>
        <translation>Ongeldige invoerparameters van apparaat.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device address and port number can not be repeated.</source>
        <translation>Apparaatnaam mag niet dubbel zijn, of apparaatadres en poortnummer mogen niet dubbel zijn.</translation>
    </message>
    <message>
        <source>Device name can not be repeated, or Device identifier can not be repeated.</source>
        <translation>Apparaatnaam mag niet dubbel zijn, of apparaat-ID mag niet dubbel zijn.</translation>
    </message>
    <message>
        <source>Channel index out of range.</source>
        <translation>Kanaalindex buiten bereik.</translation>
    </message>
    <message>
        <source>Device index out of range.</source>
        <translation>Apparaatindex buiten bereik.</translation>
    </message>
    <message>
        <source>The device is not encoding equipment.</source>
        <translation>Het apparaat is geen encoderapparaat.</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>Het apparaat bestaat al.</translation>
    </message>
    <message>
        <source>Invalid input name of Channel.</source>
        <translation>Ongeldige kanaalnaam ingevoerd.</translation>
    </message>
    <message>
        <source>Invalid PTZ Speed.</source>
        <translation>Ongeldige PTZ-snelheid.</translation>
    </message>
    <message>
        <source>Preset index out of range.</source>
        <translation>Presetindex buiten bereik.</translation>
    </message>
    <message>
        <source>Channel is empty.</source>
        <translation>Kanaal is leeg.</translation>
    </message>
    <message>
        <source>Channel does not exist.</source>
        <translation>Kanaal bestaat niet.</translation>
    </message>
    <message>
        <source>Camera exist.</source>
        <translation>Camera bestaat al.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Group.</source>
        <translation>Ongeldige invoerparameters van groep.</translation>
    </message>
    <message>
        <source>Group index can not same.</source>
        <translation>Groepsindexen mogen niet gelijk zijn.</translation>
    </message>
    <message>
        <source>Camera index out of range.</source>
        <translation>Camera-index buiten bereik.</translation>
    </message>
    <message>
        <source>Invalid input parameters of camera.</source>
        <translation>Ongeldige invoerparameters van camera.</translation>
    </message>
    <message>
        <source>Decoder not logged in.</source>
        <translation>Decoder niet aangemeld.</translation>
    </message>
    <message>
        <source>DNS of Decoder failure.</source>
        <translation>DNS-fout van decoder.</translation>
    </message>
    <message>
        <source>Login the Decoder failed.</source>
        <translation>Aanmelden bij decoder mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of Decoder.</source>
        <translation>Ongeldige invoerparameters van decoder.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder address and port number can not be repeated.</source>
        <translation>Decodernaam mag niet dubbel zijn, of decoderadres en poortnummer mogen niet dubbel zijn.</translation>
    </message>
    <message>
        <source>Decoder name can not be repeated, or Decoder identifier can not be repeated.</source>
        <translation>Decodernaam mag niet dubbel zijn, of decoder-ID mag niet dubbel zijn.</translation>
    </message>
    <message>
        <source>Decoder channel index out of range.</source>
        <translation>Decoderkanaalindex buiten bereik.</translation>
    </message>
    <message>
        <source>Decoder output index out of range.</source>
        <translation>Decoderuitgangsindex buiten bereik.</translation>
    </message>
    <message>
        <source>Decoder index out of range.</source>
        <translation>Decoderindex buiten bereik.</translation>
    </message>
    <message>
        <source>The device is not decoder.</source>
        <translation>Het apparaat is geen decoder.</translation>
    </message>
    <message>
        <source>The decoder already exists.</source>
        <translation>De decoder bestaat al.</translation>
    </message>
    <message>
        <source>Unknown login type of decoder.</source>
        <translation>Onbekend aanmeldtype van decoder.</translation>
    </message>
    <message>
        <source>Invalid input parameters of decoder output.</source>
        <translation>Ongeldige invoerparameters van decoderuitgang.</translation>
    </message>
    <message>
        <source>Obtain resolution failure.</source>
        <translation>Ophalen van resolutie mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of emap.</source>
        <translation>Ongeldige invoerparameters van e-map.</translation>
    </message>
    <message>
        <source>Invalid input parameters of hot spot.</source>
        <translation>Ongeldige invoerparameters van hotspot.</translation>
    </message>
    <message>
        <source>NVR not logged in.</source>
        <translation>NVR niet aangemeld.</translation>
    </message>
    <message>
        <source>DNS of NVR failure.</source>
        <translation>DNS-fout van NVR.</translation>
    </message>
    <message>
        <source>Login the NVR failed.</source>
        <translation>Aanmelden bij NVR mislukt.</translation>
    </message>
    <message>
        <source>Invalid input parameters of NVR.</source>
        <translation>Ongeldige invoerparameters van NVR.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR address and port number can not be repeated.</source>
        <translation>NVR-naam mag niet dubbel zijn, of NVR-adres en poortnummer mogen niet dubbel zijn.</translation>
    </message>
    <message>
        <source>NVR name can not be repeated, or NVR identifier can not be repeated.</source>
        <translation>NVR-naam mag niet dubbel zijn, of NVR-ID mag niet dubbel zijn.</translation>
    </message>
    <message>
        <source>NVR index out of range.</source>
        <translation>NVR-index buiten bereik.</translation>
    </message>
    <message>
        <source>The device is not NVR.</source>
        <translation>Het apparaat is geen NVR.</translation>
    </message>
    <message>
        <source>The NVR already exists.</source>
        <translation>De NVR bestaat al.</translation>
    </message>
    <message>
        <source>Invalid input parameters of stream media server.</source>
        <translation>Ongeldige invoerparameters van streamingserver.</translation>
    </message>
    <message>
        <source>Stream media server address and port number can not be repeated.</source>
        <translation>Adres en poortnummer van streamingserver mogen niet dubbel zijn.</translation>
    </message>
    <message>
        <source>This stream media server name is already used.</source>
        <translation>Deze naam van de streamingserver is al in gebruik.</translation>
    </message>
    <message>
        <source>This stream media server address is already used.</source>
        <translation>Dit adres van de streamingserver is al in gebruik.</translation>
    </message>
    <message>
        <source>Invalid setting in the SMTP server address.</source>
        <translation>Ongeldige instelling in SMTP-serveradres.</translation>
    </message>
    <message>
        <source>Invalid SMTP server login user name.</source>
        <translation>Ongeldige gebruikersnaam voor SMTP-server.</translation>
    </message>
    <message>
        <source>Invalid SMTP server password.</source>
        <translation>Ongeldig wachtwoord voor SMTP-server.</translation>
    </message>
    <message>
        <source>Invalid email to address.</source>
        <translation>Ongeldig e-mailadres ontvanger.</translation>
    </message>
    <message>
        <source>Invalid email from address.</source>
        <translation>Ongeldig e-mailadres afzender.</translation>
    </message>
    <message>
        <source>Invalid video file path.</source>
        <translation>Ongeldig pad voor videobestanden.</translation>
    </message>
    <message>
        <source>Invalid snapshot file path.</source>
        <translation>Ongeldig pad voor momentopnamen.</translation>
    </message>
    <message>
        <source>Invalid remote configuration file path.</source>
        <translation>Ongeldig pad voor externe configuratiebestanden.</translation>
    </message>
    <message>
        <source>Invalid motion detection sound file path.</source>
        <translation>Ongeldig pad voor geluidsbestand bewegingsdetectie.</translation>
    </message>
    <message>
        <source>Invalid video abnormal alarm sound file path.</source>
        <translation>Ongeldig pad voor alarmgeluid videostoring.</translation>
    </message>
    <message>
        <source>Invalid alarm input alarm sound file path.</source>
        <translation>Ongeldig pad voor alarmgeluid alarmingang.</translation>
    </message>
    <message>
        <source>Invalid device abnormal alarm sound file path.</source>
        <translation>Ongeldig pad voor alarmgeluid apparaatstoring.</translation>
    </message>
    <message>
        <source>Invalid user name.</source>
        <translation>Ongeldige gebruikersnaam.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Ongeldig wachtwoord.</translation>
    </message>
    <message>
        <source>Invalid input user permission.</source>
        <translation>Ongeldig gebruikersrecht ingevoerd.</translation>
    </message>
    <message>
        <source>Input user-level error.</source>
        <translation>Fout in ingevoerd gebruikersniveau.</translation>
    </message>
    <message>
        <source>Without the permission of the user-level.</source>
        <translation>Zonder recht van het gebruikersniveau.</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>De camera bestaat niet.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Het apparaat bestaat niet.</translation>
    </message>
    <message>
        <source>Delete the snapshot file failed!</source>
        <translation>Verwijderen van momentopname mislukt!</translation>
    </message>
    <message>
        <source>Delete the download/clip file failed!</source>
        <translation>Verwijderen van download-/fragmentbestand mislukt!</translation>
    </message>
    <message>
        <source>Database logic exceptions!</source>
        <translation>Logische databasestoring!</translation>
    </message>
    <message>
        <source>Import the database failed!</source>
        <translation>Importeren van de database mislukt!</translation>
    </message>
    <message>
        <source>Compare databases failed!</source>
        <translation>Vergelijken van databases mislukt!</translation>
    </message>
    <message>
        <source>Query the database field!</source>
        <translation>Databasequery mislukt!</translation>
    </message>
    <message>
        <source>Construct mail failed.</source>
        <translation>E-mail samenstellen mislukt.</translation>
    </message>
    <message>
        <source>Add accessories failed.</source>
        <translation>Bijlagen toevoegen mislukt.</translation>
    </message>
    <message>
        <source>Send email failed.</source>
        <translation>E-mail verzenden mislukt.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server&apos;s name was not found.</source>
        <translation>E-mail verzenden mislukt: de naam van de SMTP-server is niet gevonden.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the connection.</source>
        <translation>E-mail verzenden mislukt: de SMTP-server weigerde de verbinding.</translation>
    </message>
    <message>
        <source>Send email failed: the secure connection (TLS) to the SMTP server failed.</source>
        <translation>E-mail verzenden mislukt: de beveiligde verbinding (TLS) met de SMTP-server is mislukt.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server refused the user name or password.</source>
        <translation>E-mail verzenden mislukt: de SMTP-server weigerde de gebruikersnaam of het wachtwoord.</translation>
    </message>
    <message>
        <source>Send email failed: the SMTP server did not answer in time.</source>
        <translation>E-mail verzenden mislukt: de SMTP-server antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>This name already exist.</source>
        <translation>Deze naam bestaat al.</translation>
    </message>
    <message>
        <source>Get hard device information failed.</source>
        <translation>Ophalen van informatie harde schijf mislukt.</translation>
    </message>
    <message>
        <source>Can not get enable decode channel!</source>
        <translation>Kan geen ingeschakeld decodeerkanaal krijgen!</translation>
    </message>
    <message>
        <source>Error code is %1.</source>
        <translation>Foutcode is %1.</translation>
    </message>
    <message>
        <source>Set Armed</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>Set Unarmed</source>
        <translation>Deactiveren</translation>
    </message>
    <message>
        <source>Failed to replace database, unable to copy database.</source>
        <translation>Vervangen van database mislukt, kan database niet kopiëren.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, unable to copy database.</source>
        <translation>Upgraden van database mislukt, kan database niet kopiëren.</translation>
    </message>
    <message>
        <source>Failed to upgrade database, error code:</source>
        <translation>Upgraden van database mislukt, foutcode:</translation>
    </message>
    <message>
        <source>Failed to import database, the database version is NOT valid. The database path: </source>
        <translation>Importeren van database mislukt, de databaseversie is NIET geldig. Het databasepad: </translation>
    </message>
    <message>
        <source>Failed to import database, the database version is higher than the benchmark database.</source>
        <translation>Importeren van database mislukt, de databaseversie is hoger dan die van de referentiedatabase.</translation>
    </message>
    <message>
        <source>Failed to import database, unable to copy database.</source>
        <translation>Importeren van database mislukt, kan database niet kopiëren.</translation>
    </message>
    <message>
        <source>Failed to import database, error code:</source>
        <translation>Importeren van database mislukt, foutcode:</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, benchmark database is not existed.</source>
        <translation>Kopiëren van referentiedatabase mislukt, referentiedatabase bestaat niet.</translation>
    </message>
    <message>
        <source>Failed to copy benchmark database, unable to copy database.</source>
        <translation>Kopiëren van referentiedatabase mislukt, kan database niet kopiëren.</translation>
    </message>
    <message>
        <source>Requires the application to repair a database.</source>
        <translation>De toepassing moet een database herstellen.</translation>
    </message>
</context>
<context>
    <name>QSCEServerCfgDlg</name>
    <message>
        <source>QSCECfgDlg</source>
        <translation>SCE-serverconfiguratie</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>Max BitRate:</source>
        <translation>Max. bitrate:</translation>
    </message>
    <message>
        <source>Kbps</source>
        <translation>Kbps</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Framerate:</translation>
    </message>
</context>
<context>
    <name>QtPexd</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Apparaatpoort ligt tussen 2000 en 65535.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>The device reported port %1, outside 1-65535.</source>
        <translation>Het apparaat meldde poort %1, buiten 1-65535.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Selecteer een apparaat.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP-adres onjuist.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Subnetmasker mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Subnetmasker onjuist.</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Netwerkparameters gewijzigd.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Netwerkparameters wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Standaardwachtwoord hersteld.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Standaardwachtwoord herstellen mislukt!</translation>
    </message>
    <message>
        <source>The device reported a port outside 1-65535.</source>
        <translation>Het apparaat meldde een poort buiten 1-65535.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Dit apparaat bestaat al.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Deze apparaten bestaan al.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Weet u zeker dat u dit apparaat wilt toevoegen?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Weet u zeker dat u deze apparaten wilt toevoegen?</translation>
    </message>
</context>
<context>
    <name>QtPexdClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>Online apparaten bewaken</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Basisinfo</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC-adres:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Serienr. apparaat:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Netwerkinfo</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Voer wachtwoord in om netwerkinfo te wijzigen:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Standaardwachtwoord herstellen</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Refresh(Pexd updates every 15 seconds)</source>
        <translation>Vernieuwen (Pexd werkt elke 15 seconden bij)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Apparaat selecteren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>QtPexdItemModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
</context>
<context>
    <name>RemoteBackup</name>
    <message>
        <source>RemoteBackup</source>
        <translation>Externe back-up</translation>
    </message>
    <message>
        <source>Backup Device:</source>
        <translation>Back-upapparaat:</translation>
    </message>
    <message>
        <source>Free Space:1000M</source>
        <translation>Vrije ruimte: 1000M</translation>
    </message>
    <message>
        <source>Space required for backup:1000.00MB</source>
        <translation>Benodigde ruimte voor back-up: 1000.00MB</translation>
    </message>
    <message>
        <source>Backup Player</source>
        <translation>Back-upspeler</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Get Disk Info</source>
        <translation>Schijfinfo ophalen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>RemoteFileSearchThread</name>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ontgrendeld</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Basic info</source>
        <translation>Basisinfo</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Gebruikerstype:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Bevestigen:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Rechten</translation>
    </message>
</context>
<context>
    <name>SMSConfigUi</name>
    <message>
        <source>Stream Media Server Config</source>
        <translation>Configuratie streamingserver</translation>
    </message>
    <message>
        <source>Port Config</source>
        <translation>Poortconfiguratie</translation>
    </message>
    <message>
        <source>RTSP listen Port:</source>
        <translation>RTSP-luisterpoort:</translation>
    </message>
    <message>
        <source>Private Port:</source>
        <translation>Privépoort:</translation>
    </message>
    <message>
        <source>Port pool upper limit:</source>
        <translation>Bovengrens poortpool:</translation>
    </message>
    <message>
        <source>Port pool lower limit:</source>
        <translation>Ondergrens poortpool:</translation>
    </message>
    <message>
        <source>Channel Config</source>
        <translation>Kanaalconfiguratie</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
</context>
<context>
    <name>SMSModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Feestdag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Feestdag</translation>
    </message>
</context>
<context>
    <name>ScheduleWidget</name>
    <message>
        <source>Templates Select</source>
        <translation>Sjabloon kiezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Vastleggen volgens schema</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Vastleggen bij gebeurtenis</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Dagsjabloon</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Werkdag</translation>
    </message>
    <message>
        <source>Alarm Template</source>
        <translation>Alarmsjabloon</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Sjabloon%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>Templates Edit</source>
        <translation>Sjablonen bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>Sjabloonnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>Sjabloonnaam bestaat al.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Schedule template was modified, do you want to save now?</source>
        <translation>Schemasjabloon is gewijzigd; wilt u nu opslaan?</translation>
    </message>
    <message>
        <source>Do you want to change template?</source>
        <translation>Wilt u het sjabloon wijzigen?</translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Bestand selecteren</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Afbeeldingsbestanden (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Preview Snapshot File</source>
        <translation>Momentopname liveweergave</translation>
    </message>
</context>
<context>
    <name>SnapshotEmail</name>
    <message>
        <source>No email privilege.</source>
        <translation>Geen recht voor e-mail.</translation>
    </message>
    <message>
        <source>Email send successful.</source>
        <translation>E-mail verzonden.</translation>
    </message>
    <message>
        <source>Email send result: not known (the server did not answer after the message).</source>
        <translation>Resultaat e-mail: onbekend (de server antwoordde niet na het bericht).</translation>
    </message>
</context>
<context>
    <name>StatusMoreWidget</name>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>Gebruikerstype:</translation>
    </message>
    <message>
        <source>Login Time:</source>
        <translation>Aanmeldtijd:</translation>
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
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>System resource not enough, all preview will stopped.</source>
        <translation>Onvoldoende systeembronnen; alle liveweergaven worden gestopt.</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopy</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>StreamCfgCopyDlg</name>
    <message>
        <source>StreamCfgCopyDlg</source>
        <translation>Streamconfiguratie kopiëren</translation>
    </message>
    <message>
        <source>Copy to:</source>
        <translation>Kopiëren naar:</translation>
    </message>
</context>
<context>
    <name>StreamComboModel</name>
    <message>
        <source>All Camera</source>
        <translation>Alle camera&apos;s</translation>
    </message>
</context>
<context>
    <name>StreamConfigPreviewThread</name>
    <message>
        <source>No preview privilege.</source>
        <translation>Geen recht voor liveweergave.</translation>
    </message>
</context>
<context>
    <name>UPnPSettings</name>
    <message>
        <source>UPnPSettings</source>
        <translation>UPnP-instellingen</translation>
    </message>
    <message>
        <source>Enable UPnP</source>
        <translation>UPnP inschakelen</translation>
    </message>
    <message>
        <source>Port Type:</source>
        <translation>Poorttype:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>HTTP-poort:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Serverpoort:</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP-poort:</translation>
    </message>
    <message>
        <source>Port Status:</source>
        <translation>Poortstatus:</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Server port ranges from 1 to 65535.</source>
        <translation>Serverpoort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>RTSP port ranges from 1 to 65535.</source>
        <translation>RTSP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>Poorttype</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Extern IP</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Externe poort</translation>
    </message>
    <message>
        <source>Port Status</source>
        <translation>Poortstatus</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>HTTP-poort</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverpoort</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP-poort</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not Valid</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Geldig</translation>
    </message>
    <message>
        <source>HTTP port range is 1-65535.</source>
        <translation>HTTP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Server port range is 1-65535.</source>
        <translation>Serverpoort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>RTSP port range is 1-65535.</source>
        <translation>RTSP-poort ligt tussen 1 en 65535.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>UiHolidayConfig</name>
    <message>
        <source>Enable Holiday</source>
        <translation>Feestdag inschakelen</translation>
    </message>
    <message>
        <source>Holiday Name:</source>
        <translation>Naam feestdag:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Per maand</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>Per week</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Begindatum:</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>The first</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Tweede</translation>
    </message>
    <message>
        <source>The third</source>
        <translation>Derde</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierde</translation>
    </message>
    <message>
        <source>The last</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Einddatum:</translation>
    </message>
</context>
<context>
    <name>UiLogBackup</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Bestandspad:</translation>
    </message>
</context>
<context>
    <name>UserLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Please create a super user for login.</source>
        <translation>Maak een supergebruiker aan om aan te melden.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Super User:</source>
        <translation>Supergebruiker:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Bevestiging:</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>All User</source>
        <translation>Alle gebruikers</translation>
    </message>
</context>
<context>
    <name>Vexmira</name>
    <message>
        <source>Control
Panel</source>
        <translation>Configuratie-
scherm</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Configuratiescherm</translation>
    </message>
    <message>
        <source>Main
View</source>
        <translation>Hoofd-
weergave</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>Hoofdweergave</translation>
    </message>
    <message>
        <source>Main View(2)</source>
        <translation>Hoofdweergave (2)</translation>
    </message>
    <message>
        <source>Main View(3)</source>
        <translation>Hoofdweergave (3)</translation>
    </message>
    <message>
        <source>Main View(4)</source>
        <translation>Hoofdweergave (4)</translation>
    </message>
    <message>
        <source>Emap
View</source>
        <translation>E-map-
weergave</translation>
    </message>
    <message>
        <source>Emap View</source>
        <translation>E-mapweergave</translation>
    </message>
    <message>
        <source>Event
Search</source>
        <translation>Gebeurtenissen
zoeken</translation>
    </message>
    <message>
        <source>Event Search</source>
        <translation>Gebeurtenissen zoeken</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Camera
Import</source>
        <translation>Camera&apos;s
importeren</translation>
    </message>
    <message>
        <source>Camera Import</source>
        <translation>Camera&apos;s importeren</translation>
    </message>
    <message>
        <source>Local
Log Search</source>
        <translation>Lokaal logboek
zoeken</translation>
    </message>
    <message>
        <source>Local Log Search</source>
        <translation>Lokaal logboek zoeken</translation>
    </message>
    <message>
        <source>User
Management</source>
        <translation>Gebruikers-
beheer</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>Gebruikersbeheer</translation>
    </message>
    <message>
        <source>Device
Management</source>
        <translation>Apparaat-
beheer</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Camera
Configuration</source>
        <translation>Camera-
configuratie</translation>
    </message>
    <message>
        <source>Camera Configuration</source>
        <translation>Cameraconfiguratie</translation>
    </message>
    <message>
        <source>System
Option</source>
        <translation>Systeem-
opties</translation>
    </message>
    <message>
        <source>System Option</source>
        <translation>Systeemopties</translation>
    </message>
    <message>
        <source>Alarm
Event</source>
        <translation>Alarm-
gebeurtenissen</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>Alarmgebeurtenissen</translation>
    </message>
    <message>
        <source>NVR
Management</source>
        <translation>NVR-
beheer</translation>
    </message>
    <message>
        <source>NVR Management</source>
        <translation>NVR-beheer</translation>
    </message>
    <message>
        <source>Stream Media
Server</source>
        <translation>Streaming-
server</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>Beheer streamingservers</translation>
    </message>
    <message>
        <source>TV
Wall</source>
        <translation>Video-
wand</translation>
    </message>
    <message>
        <source>TV Wall</source>
        <translation>Videowand</translation>
    </message>
    <message>
        <source>Decoder
Management</source>
        <translation>Decoder-
beheer</translation>
    </message>
    <message>
        <source>Decoder Management</source>
        <translation>Decoderbeheer</translation>
    </message>
    <message>
        <source>Screen
Management</source>
        <translation>Scherm-
beheer</translation>
    </message>
    <message>
        <source>Screen Management</source>
        <translation>Schermbeheer</translation>
    </message>
</context>
<context>
    <name>pAboutWnd</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Copyright (C) Vexmira. All rights reserved.</source>
        <translation>Copyright (C) Vexmira. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Vexmira</source>
        <translation>Vexmira</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Camera number for management:</source>
        <translation>Aantal te beheren camera&apos;s:</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pControlPanelClass</name>
    <message>
        <source>ControlPanelFrame</source>
        <translation>Configuratiescherm</translation>
    </message>
</context>
</TS>
