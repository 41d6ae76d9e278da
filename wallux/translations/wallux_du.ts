<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>Configuratie groot scherm matrix</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>Configuratie groot scherm decoder</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>Scherm toevoegen</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rij:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Kolom:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>Ingangsconfiguratie</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>Decoder toevoegen</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Privédomein</translation>
    </message>
    <message>
        <source>Nickname:</source>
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
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Poortnr. ligt tussen 1 en 65535.</translation>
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
        <source>User Name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Serienr. apparaat:</translation>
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
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Decoderparameters</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>Schermconfiguratie</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>Schermbeheer</translation>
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
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>Waarschuwing</translation>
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
        <translation>Decoderconfiguratie</translation>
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
        <source>Exception</source>
        <translation>Storing</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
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
        <source>Version Information</source>
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>Decoderversie:</translation>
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
        <source>HTTP Port:</source>
        <translation>HTTP-poort:</translation>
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
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>Instellingen alarmschema, maximaal 8 tijdvakken per dag</translation>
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
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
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
        <source>RS232 Settings</source>
        <translation>RS-232-instellingen</translation>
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
        <source>Restart config</source>
        <translation>Herstartconfiguratie</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Dag:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Uur:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Minuut:</translation>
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
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>Videowand</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Scherm:</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>Schermbesturing 4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>Matrixscherm 3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>Scène:</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>standaardindeling</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>Decoderinfo ophalen</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>Decoderresolutie:</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Scènenaam:</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Scènenaam:</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Bijnaam:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Videoformaat:</translation>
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
        <translation>Weergaveformaat:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>Logo bijwerken</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Bestandspad:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>Pos.:</translation>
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
        <translation>Knipperen</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>De decoder heeft geen vrij decodeerkanaal voor dit venster.</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>Geen decodeerkanaal</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Decoderen starten</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Decoderen stoppen</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Sequentiedecodering starten</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Sequentiedecodering stoppen</translation>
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
        <source>Decoder Status</source>
        <translation>Decoderstatus</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Vergroten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Logo uploaden</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Logo tonen</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>Logo verbergen</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>Beeld aanpassen</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>Venster bovenaan</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>Scherminfo wijzigen</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>configuratie wissen</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>Decodeerstatus</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>Decodernaam:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>Decoder toevoegen</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Decoder wijzigen</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>Decoder verwijderen</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>Decoder configureren</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>Schermconfiguratie</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Scherm toevoegen</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Scherm wijzigen</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>Scherm verwijderen</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Bijnaam</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Geen logboek gevonden!</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>Venster verplaatsen mislukt</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>Scherminfo</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>Rij ligt tussen 1 en 16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>Kolom ligt tussen 1 en 16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>Scherminfo toevoegen</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>Scherminfo wijzigen</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Bijnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>Rijnr. ligt tussen 1 en %1.</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>Kolomnr. ligt tussen 1 en %1.</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Maximumaantal schermen is al bereikt.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Opslaan mislukt.</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>ongewijzigd</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Serveradres:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Serverpoort:</translation>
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
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Bijnaam mag het volgende teken niet bevatten (&apos;).</translation>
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
        <source>IP address cannot be empty.</source>
        <translation>IP-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP-adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Dit apparaat bestaat al.</translation>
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
        <source>Decoder number already achieved maximum.</source>
        <translation>Maximumaantal decoders is al bereikt.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Geen recht om decoders te beheren.</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>serienummer apparaat mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>Toevoegen mislukt (aanmelden mislukt)!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>Het toegevoegde apparaat is geen decoder!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>DNS-adres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>DNS-adres mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Deze decoder bestaat al.</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Serienummer decoder mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>Wijzigen mislukt!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>Wijzigen mislukt (aanmelden mislukt)!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online apparaat</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Decoderstatus</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ongebruikt</translation>
    </message>
    <message>
        <source>used</source>
        <translation>gebruikt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>eigen 264</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>Standaard H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>Originele stream</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>Onbekend type</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>Eigen type</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>Niet verpakt</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>General </source>
        <translation>Algemeen </translation>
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
        <source>Alarm In </source>
        <translation>Alarmingang </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarmuitgang </translation>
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
        <source>Other </source>
        <translation>Overig </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Apparaatnr. ligt tussen 1 en 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Apparaatpoort ligt tussen 2000 en 65535.</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>HTTP-poort ligt tussen 1 en 65535.</translation>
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
        <source>User name</source>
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
        <source>Alarm Output</source>
        <translation>Alarmuitgang</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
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
        <source>ID</source>
        <translation>ID</translation>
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
        <source>Open Upgrade File</source>
        <translation>Upgradebestand openen</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgradebestanden</translation>
    </message>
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
        <source>Configure network parameters </source>
        <translation>Netwerkparameters configureren </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(bijv. IP-adres, poort enz.).</translation>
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
        <source>Add, modify and delete the user.</source>
        <translation>Gebruikers toevoegen, wijzigen en verwijderen.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Elke gebruiker bedieningsrechten toewijzen.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configureer per storingstype de acties bij een apparaatstoring.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Logboeken zoeken en bekijken.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Overige parameters configureren. </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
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
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Netwerk verbroken</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP-adresconflict</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Ongeldige toegang</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Lezen van parameters mislukt.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Opslaan mislukt, reden: gebruikers-ID onjuist.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Opslaan decoder mislukt, reden: geen recht.</translation>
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
        <source>Save successful.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Opslaan mislukt! Foutief item:</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Apparaat wordt geüpgraded, even geduld.</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Wilt u de gewijzigde instellingen opslaan?</translation>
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
        <source>Only 8 time frames per day are kept.</source>
        <translation>Per dag worden maar 8 tijdvakken bewaard.</translation>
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
        <source>Alarm In Action Settings</source>
        <translation>Acties alarmingang</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analoge alarmuitgang </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP-alarmuitgang </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmingang</translation>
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
        <source>Signal Lost</source>
        <translation>Signaal verloren</translation>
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
        <source>The start time should be earlier than end time.</source>
        <translation>De begintijd moet vóór de eindtijd liggen.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Geen recht om logboeken te zoeken.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Upgrade decoder mislukt!</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Geen recht om decoder te upgraden.</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Upgrade gelukt. Dit wordt actief na herstarten van het apparaat; nu herstarten?</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade mislukt!</translation>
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
        <source>Reboot Decoder</source>
        <translation>Decoder herstarten</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Weet u zeker dat u de decoder wilt herstarten?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Geen recht om decoder te herstarten.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Decoder resetten</translation>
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
        <source>Resume factory default successful.</source>
        <translation>Fabrieksinstellingen hersteld.</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Fabrieksinstellingen hersteld; herstart om alle wijzigingen actief te maken. Nu herstarten?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Geen recht om decoder te herstarten.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Configuratiebestanden</translation>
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
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 bestaat al. Wilt u het vervangen?</translation>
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
        <source>Import Remote Config File</source>
        <translation>Extern configuratiebestand importeren</translation>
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
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Apparaatnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>Apparaatnr. ligt tussen 1 en 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP-adres is onjuist.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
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
        <source>Default gateway is not correct.</source>
        <translation>Standaardgateway is onjuist.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Alarmnaam mag het volgende teken niet bevatten (&apos;).</translation>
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
        <source>User Parameters</source>
        <translation>Gebruikersparameters</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Maximumaantal gebruikers is al bereikt.</translation>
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
        <source>Delete User</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Weet u zeker dat u deze gebruiker wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>Opslaan mislukt.</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Maximumaantal decoders is al bereikt.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Geen recht om decoders te beheren.</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>Decoder toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online apparaat</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Decoder toevoegen</translation>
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
        <source>Delete the selected decoder?</source>
        <translation>Geselecteerde decoder verwijderen?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Aanmelden mislukt!</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>De configuratie op afstand van de decoder is niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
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
        <translation>Auto scannen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Scherpstellen</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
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
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Patroon</translation>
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
        <source>Patrol</source>
        <translation>Patrouille</translation>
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
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>Alles uitvouwen</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Alles samenvouwen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>Scherminfo</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>De uitgang wordt al gebruikt voor samengevoegde schermen.</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>VGA0x en HDMI0x kunnen niet tegelijk bestaan.</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>de decoder is in gebruik.</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>Het decodeersysteem van BNC1 wordt gebruikt voor het grote scherm; BNC2 is niet bruikbaar</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>KX7730 ondersteunt maar één uitgang tegelijk.</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>instellen van decoderinfo mislukt.</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>Uitgangsinfo decoder wijzigen</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>Decoderinfo wijzigen</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>Decoderstatus ophalen</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>Resolutie-info decoder wijzigen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Ophalen van decoderinfo mislukt</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>Initialiseren van schermconfiguratie mislukt</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Maximumaantal schermen is al bereikt.</translation>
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
        <source>Are you sure you want to delete selected background?</source>
        <translation>Weet u zeker dat u de geselecteerde achtergrond wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>Verwijderen mislukt.</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Bijnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Bijnaam mag het volgende teken niet bevatten (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Deze bijnaam bestaat al.</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Geen fout</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>Scène kopiëren naar</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>Scène opgeslagen!</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>Scène opslaan mislukt!</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>Camera (geen naam)</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Camera %1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Logo uploaden</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>Logobestand openen</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>Afbeeldingsbestanden (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>Positie niet beschikbaar</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>Logo bijwerken mislukt, controleer het bestand!</translation>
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
        <translation>Decoderen starten</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>Decoderen stoppen</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Sequentie starten</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>Sequentie pauzeren</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>Gebruik liveweergave</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>Gebruik alarm</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>Schermcontroller resetten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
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
        <source>Database error.</source>
        <translation>Databasefout.</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>Sequentie over %n camera</numerusform>
            <numerusform>Sequentie over %n camera&apos;s</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Geen camera</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Kan niet verbinden</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Decoderen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1 kanaal %2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Dynamisch decoderen starten</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Dynamisch decoderen stoppen</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>De decoder is in dit venster niet met de sequentie begonnen.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Sequentiedecodering starten</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>De decoder heeft de sequentie in dit venster niet gepauzeerd.</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Sequentiedecodering stoppen</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>Decodeervenster indelen</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>instellen van decoderinfo mislukt.</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>Weergavebesturing mislukt!</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Decodeergeluid aan</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Decodeergeluid uit</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>De groep heeft geen camera voor de sequentie.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Nulkanaal wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>Uitgang heeft geen gekoppelde bronnen; wijs de bronnen opnieuw toe.</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>Aanmelden bij decoder mislukt.</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>Geen vrije decoderlaag.</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>Zwevend venster openen mislukt</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>Dynamisch decoderen starten mislukt.</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>Dynamisch alarmdecoderen starten</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>Alle deelschermen moeten normale schermen zijn!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>Alle deelschermen moeten uitgangsinfo hebben!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>Alle deelschermen moeten 1 deel hebben!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>BNC kan niet aan het scherm worden gekoppeld, behalve BNC1!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>Alle deelschermen moeten de matrixdecoder zijn!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>Alle deelschermen moeten dezelfde matrix zijn!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2 is in gebruik; het decodeersubsysteem van BNC1 kan niet als groot scherm worden gebruikt.</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>Alle deelschermen moeten dezelfde decoder zijn!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>Modus niet ondersteund! (Modus: 2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1 kan geen schermen samenvoegen: alleen een decoder van de samenvoegserie voegt zijn uitgangen samen tot een groot scherm.</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>De decoder kan geen schermen samenvoegen: alleen een decoder van de samenvoegserie voegt zijn uitgangen samen tot een groot scherm.</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>Schermen samenvoegen</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>Wilt u de schermen samenvoegen?</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>Groot scherm samenvoegen mislukt</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>Uitgang verdeelt kanaaldecodering; configureer de uitgang opnieuw</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>Onvoldoende monitoren voor het grote scherm.</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Ophalen van decoderinfo mislukt</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>Ophalen van scherminformatie mislukt!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Scherm wijzigen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>Wijzigen van scherminformatie mislukt!</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>Scène wisselen mislukt!</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>Scène kopiëren naar</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>Scène initialiseren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>Scène initialiseren mislukt!</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>Scène geïnitialiseerd!</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>Scènenaam wijzigen</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>Scènenaam wijzigen mislukt!</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>Kanaalnummer</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>Decodeerstatus</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Decodeertype</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>Pakkettype</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>Fps decoderen</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>Fps weergave</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU-belasting</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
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
        <source>Serial No.</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Toegevoegd</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <source>This device already exist.</source>
        <translation>Dit apparaat bestaat al.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Deze apparaten bestaan al.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Weet u zeker dat u dit apparaat wilt toevoegen?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Weet u zeker dat u deze apparaten wilt toevoegen?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>Groot matrixscherm verwijderen</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>Zwevend matrixvenster verwijderen</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>Groot decoderscherm verwijderen</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>Beeld aanpassen</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>Huidige pos.:</translation>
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
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>Configuratie op afstand</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Online apparaten tonen</translation>
    </message>
</context>
</TS>
