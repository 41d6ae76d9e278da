<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>Konfigurácia veľkej obrazovky matice</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>Konfigurácia veľkej obrazovky dekodéra</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>Pridať obrazovku</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Prezývka:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Riadok:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Stĺpec:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>Konfigurácia vstupov</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>Pridať dekodér</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Súkromná doména</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Prezývka:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Č. portu musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID zariadenia:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Názov zariadenia / Sér. č.</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sér. č. zariadenia:</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zapisuje sa...</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Parametre dekodéra</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>Konfigurácia obrazovky</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>Správa obrazoviek</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurácia</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>Upozornenie</translation>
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
        <translation>Konfigurácia dekodéra</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomália</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zariadenia:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálov:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Počet alarmových vstupov:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Počet alarmových výstupov:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sér. č. zariadenia:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informácie o verzii</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzia:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>Verzia dekódovania:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Verzia panela:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Verzia hardvéru:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informácie o zariadení</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Názov zariadenia:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Č. zariadenia</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Nastavenia siete</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Typ sieťovej karty:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP adresa zariadenia:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Získať automaticky</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port zariadenia:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Port HTTP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsiete:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Predvolená brána:</translation>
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
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Rozšírené:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Alarmové vstupy</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarmový vstup:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Názov alarmu:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Stav alarmu:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Povoliť akcie alarmu</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán stráženia:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>Nastavenia plánu alarmu, najviac 8 časových úsekov na deň</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Akcie alarmu</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>Režim spúšťania alarmu, spustenie nahrávania, prepojenie PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Nastavenia alarmových výstupov</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarmový výstup:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Oneskorenie:</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>Na stráženie je k dispozícii 8 časových úsekov denne, alarm platí len počas nich.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Typ anomálie:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Spôsob spracovania alarmu</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornenie</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustiť alarmový výstup</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odoslať do centra</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Režim hľadania:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hlavný typ:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začiatku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Nastavenia RS-232</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bity za sekundu:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Dátové bity:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop bity:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parita:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Riadenie toku:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Pracovný režim:</translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation>Konfigurácia reštartu</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Deň:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Hodina:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Minúta:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Vzdialená aktualizácia</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Súbor aktualizácie:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Priebeh:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reštartovať</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Importovať konfiguráciu</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Exportovať konfiguráciu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>Videostena</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Obrazovka:</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>Ovládanie obrazovky 4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>Maticová obrazovka 3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>Scéna:</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>predvolené rozloženie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Uložiť ako...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Veľké</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Stredná</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálny</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>Získať info o dekodéri</translation>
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
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Prezývka:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>Rozlíšenie dekodéra:</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Názov scény:</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Názov scény:</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Formulár</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Prezývka:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Formát videa:</translation>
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
        <translation>Formát zobrazenia:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlíšenie:</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>Aktualizovať logo</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Cesta k súboru:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>Poz.:</translation>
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
        <translation>Blikanie</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>Dekodér nemá pre toto okno voľný dekódovací kanál.</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>Žiadny dekódovací kanál</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Spustiť dekódovanie</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Zastaviť dekódovanie</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustiť sekvenčné dekódovanie</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastaviť sekvenčné dekódovanie</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnúť zvuk</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnúť zvuk</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Stav dekodéra</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Zväčšiť</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Odoslať logo</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Zobraziť logo</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>Skryť logo</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>Úprava obrazu</translation>
    </message>
    <message>
        <source>Set Window Top</source>
        <translation>Okno navrch</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>Upraviť info o obrazovke</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>vymazať konfiguráciu</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>Stav dekódovania</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>Názov dekodéra:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popisok</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>Pridať dekodér</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Upraviť dekodér</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>Odstrániť dekodér</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>Konfigurovať dekodér</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>Konfigurácia obrazovky</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Pridať obrazovku</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Upraviť obrazovku</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>Odobrať obrazovku</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Prezývka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Sér. č.</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nenašiel sa žiadny denník!</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riadok</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Stĺpec</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>Presun okna zlyhal</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>Info o obrazovke</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>Počet riadkov musí byť od 1 do 16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>Počet stĺpcov musí byť od 1 do 16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>Pridať info o obrazovke</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>Upraviť info o obrazovke</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Prezývka nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Prezývka nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Táto prezývka už existuje.</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>Č. riadka musí byť od 1 do %1.</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>Č. stĺpca musí byť od 1 do %1.</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet obrazoviek.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Uloženie zlyhalo.</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>nezmenené</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa servera:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port servera:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Prezývka nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Prezývka nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Táto prezývka už existuje.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP adresa nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP adresa nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zariadenie už existuje.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Používateľské meno nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Používateľské meno nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmie byť prázdne.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Č. portu musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet dekodérov.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Nemáte oprávnenie na správu dekodérov.</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>sériové číslo zariadenia nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>Pridanie zlyhalo (prihlásenie zlyhalo)!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>Pridané zariadenie nie je dekodér!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>Adresa DNS nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa DNS nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Tento dekodér už existuje.</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Sériové číslo dekodéra nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>Úprava zlyhala!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>Úprava zlyhala (prihlásenie zlyhalo)!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Zariadenie online</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Stav dekodéra</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Nepoužité</translation>
    </message>
    <message>
        <source>used</source>
        <translation>použité</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>proprietárny 264</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>Štandardný H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>Pôvodný stream</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>Neznámy typ</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>Proprietárny typ</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>Nepaketizované</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>General </source>
        <translation>Všeobecné </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Sieť </translation>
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
        <translation>Alarmový vstup </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarmový výstup </translation>
    </message>
    <message>
        <source>User </source>
        <translation>Používateľ </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Anomália </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Iné </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Č. zariadenia musí byť od 1 do 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zariadenia musí byť od 2000 do 65535.</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Port HTTP musí byť od 1 do 65535.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M poloduplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M plný duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M poloduplex</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M plný duplex</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M plný duplex</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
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
        <translation>Ručne</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorita</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP adresa</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Fyzická adresa</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Podľa typu</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Podľa času</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Podľa typu a času</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operácie</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavný typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdialený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Lokálny operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa vzdialeného hostiteľa</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Názov kanála</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nepárna</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Párna</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Softvér</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardvér</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparentný kanál</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondelok</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Utorok</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Streda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Štvrtok</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Piatok</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Nedeľa</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Otvoriť súbor aktualizácie</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Súbory aktualizácie</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Zobrazenie informácií o zariadení, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>vrátane typu zariadenia, počtu kanálov atď.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Konfigurácia všeobecných parametrov zariadenia </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(napr. názov zariadenia, číslo zariadenia atď.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Konfigurácia sieťových parametrov </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(napr. IP adresa, port atď.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Konfigurácia parametrov alarmových vstupov/výstupov </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(napr. akcie spúšťané alarmom, plán stráženia alarmových vstupov/výstupov atď.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Pridanie, úprava a odstránenie používateľov.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Pridelenie oprávnení každému používateľovi.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Konfigurácia akcií spúšťaných jednotlivými typmi anomálií zariadenia.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Vyhľadanie a zobrazenie denníkov.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Konfigurácia ďalších parametrov. </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Anomália</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operácia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Sieť prerušená</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adries</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávnený prístup</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Čítanie parametrov zlyhalo.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uloženie zlyhalo, dôvod: chybné ID používateľa.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Uloženie dekodéra zlyhalo, dôvod: chýba oprávnenie.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Uložené. Parametre sa prejavia po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reštart úspešný.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reštart zlyhal!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Uložené.</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uloženie zlyhalo! Chybná položka:</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Zariadenie sa aktualizuje, čakajte.</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložiť zmenené nastavenia?</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Šablóna dňa</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Pracovný deň</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Šablóna%1</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Ponechá sa len 8 časových úsekov na deň.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokálny</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Akcie alarmového vstupu</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analógový alarmový výstup </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP alarmový výstup </translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmový vstup</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Začiatok detekcie pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Koniec detekcie pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začiatok sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Koniec sabotáže videa</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Strata signálu</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD plný</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Porucha HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Strata DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Porucha nahrávania</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojenie IP kamery</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Anomália video vstupu</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP kamera má duplicitnú IP adresu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutie</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Vypnutie</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Nesprávne vypnutie</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Lokálny reštart zariadenia</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Lokálne prihlásenie</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Lokálne odhlásenie</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Lokálne nastavenia</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Lokálne prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Lokálne prehrávanie podľa času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Lokálne spustenie nahrávania</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Lokálne zastavenie nahrávania</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Lokálne ovládanie PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Lokálny náhľad</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Lokálne nastavenie času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Lokálna aktualizácia</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Lokálny export súborov záznamu</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>Lokálne formátovanie HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Lokálny export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Lokálny import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Lokálna záloha súborov</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Lokálne zamknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Lokálne odomknutie súborov záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Lokálne ručné zrušenie a spustenie alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Lokálne pridanie IP kamery</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Lokálne odstránenie IP kamery</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Lokálna konfigurácia IP kamery</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Lokálne spustenie zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Lokálne zastavenie zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začiatku lokálnej zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konca lokálnej zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Lokálne pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Lokálne odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Lokálna konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdialené prihlásenie</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdialené odhlásenie</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdialené spustenie nahrávania</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Vzdialené zastavenie nahrávania</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Vytvorenie transparentného kanála</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojenie transparentného kanála</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdialené čítanie parametrov</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdialené nastavenie parametrov</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdialené čítanie stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdialené softvérové zastráženie</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdialené softvérové odstráženie</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdialený reštart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začiatok hovoru</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Koniec hovoru</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdialená aktualizácia</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdialené prehrávanie podľa súboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdialené prehrávanie podľa času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdialené ovládanie PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdialené formátovanie HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdialené vypnutie</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdialené zamknutie súboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdialené odomknutie súboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdialený export konfiguračného súboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdialený import konfiguračného súboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdialený export súborov záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdialený ručný alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdialené pridanie IP kamery</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdialené odstránenie IP kamery</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdialená konfigurácia IP kamery</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Reštart inteligentnej knižnice</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdialené pridanie sieťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdialené odstránenie sieťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdialená konfigurácia sieťového disku</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informácie o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informácie SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustiť nahrávanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastaviť nahrávanie</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Časový limit nahrávania</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>Zariadenie pripojilo koncové zariadenie (IP kamera atď.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>Zariadenie odpojilo koncové zariadenie (IP kamera atď.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informácie o sieťovom HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informácie o RAID</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Čas začiatku musí byť skôr ako čas konca.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Nemáte oprávnenie na vyhľadávanie v denníkoch.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Aktualizácia dekodéra zlyhala!</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Nemáte oprávnenie na aktualizáciu dekodéra.</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aktualizácia úspešná. Prejaví sa po reštarte zariadenia, reštartovať teraz?</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizácia zlyhala!</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Sieť je prerušená, stav neznámy.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Jazyk súboru aktualizácie sa nezhoduje.</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Reštartovať dekodér</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Naozaj chcete reštartovať dekodér?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Nemáte oprávnenie na reštart dekodéra.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Resetovať dekodér</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Naozaj chcete obnoviť výrobné nastavenia?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>Nemáte oprávnenie na obnovenie výrobných nastavení.</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Obnovenie výrobných nastavení zlyhalo!</translation>
    </message>
    <message>
        <source>Resume factory default successful.</source>
        <translation>Výrobné nastavenia obnovené.</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Výrobné nastavenia obnovené, zmeny sa prejavia po reštarte, reštartovať teraz?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Nemáte oprávnenie na reštart dekodéra.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfiguračné súbory</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Exportovať vzdialený konfiguračný súbor</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Export vzdialeného konfiguračného súboru zlyhal!</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 už existuje. Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Odstránenie vzdialeného konfiguračného súboru zlyhalo!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Vzdialený konfiguračný súbor bol exportovaný!</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importovať vzdialený konfiguračný súbor</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>Vzdialený konfiguračný súbor importovaný! Zariadenie sa reštartuje!</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>Vzdialený konfiguračný súbor importovaný! Prejaví sa po reštarte</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Názov zariadenia nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>Č. zariadenia musí byť od 1 do 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa nie je správna.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Port zariadenia musí byť od 2000 do 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Maska podsiete nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Maska podsiete nie je správna.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Predvolená brána nie je správna.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Názov alarmu nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Nastavenia NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Nastavenia DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Rozšírené nastavenia</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Hosť</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Správca</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Parametre používateľa</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet používateľov.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Správcu nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>Používaného používateľa nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstrániť používateľa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Naozaj chcete odstrániť tohto používateľa?</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>Uloženie zlyhalo.</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>Hľadať...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet dekodérov.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Nemáte oprávnenie na správu dekodérov.</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>Pridať dekodér</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Zariadenie online</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Pridať dekodér</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavenia pripojenia</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation>Odstrániť vybraný dekodér?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Prihlásenie zlyhalo!</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>Vzdialená konfigurácia dekodéra nie je dostupná.</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>Priebeh</translation>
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
        <translation>Auto skenovanie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Zaostrenie</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Osvetlenie</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Stierač</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Vyvolať predvoľbu</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Pridať/upraviť predvoľbu</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Odstrániť predvoľbu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predvoľba</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Trasa</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Vyvolať hliadku</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Zastaviť hliadku</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Hliadka</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Vyvolať vzor</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Zastaviť vzor</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Spustiť nahrávanie vzoru</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Zastaviť nahrávanie vzoru</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Predvoľba </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>Info o obrazovke</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>Tento výstup sa už používa na spojenie obrazoviek.</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>môže existovať len jeden z VGA0x a HDMI0x.</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>dekodér sa používa.</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>Dekódovací systém BNC1 sa používa pre veľkú obrazovku, BNC2 nemožno použiť</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>KX7730 podporuje naraz len jeden výstup.</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>nastavenie info o dekodéri zlyhalo.</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>Upraviť info o výstupe dekodéra</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>Upraviť info o dekodéri</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>Získať stav dekodéra</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>Upraviť info o rozlíšení dekodéra</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Získanie info o dekodéri zlyhalo</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>Inicializácia konfigurácie obrazoviek zlyhala</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Bol dosiahnutý max. počet obrazoviek.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odobrať</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation>Naozaj chcete odstrániť vybrané pozadie?</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>Odstránenie zlyhalo.</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Prezývka nesmie byť prázdna.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Prezývka nesmie obsahovať symbol (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Táto prezývka už existuje.</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>Bez chyby</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvWallSceneCopy</name>
    <message>
        <source>Copy Scene To</source>
        <translation>Kopírovať scénu do</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>Scéna bola uložená!</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>Uloženie scény zlyhalo!</translation>
    </message>
</context>
<context>
    <name>Wallux::CTvwallStreamModelEx</name>
    <message>
        <source>Camera (no name)</source>
        <translation>Kamera (bez názvu)</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
</context>
<context>
    <name>Wallux::CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Odoslať logo</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>Otvoriť súbor loga</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>Súbory obrázkov (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>Pozícia nie je dostupná</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>Súbor neexistuje</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>Aktualizácia loga zlyhala, skontrolujte súbor!</translation>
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
        <translation>Spustiť dekódovanie</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>Zastaviť dekódovanie</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustiť sekvenciu</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>Pozastaviť sekvenciu</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>Použitie pre náhľad</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>Použitie pre alarm</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>Resetovať ovládač obrazovky</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Zbaliť všetko</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Chyba databázy.</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>Sekvencia: %n kamera</numerusform>
            <numerusform>Sekvencia: %n kamery</numerusform>
            <numerusform>Sekvencia: %n kamier</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Žiadna kamera</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Nemožno sa pripojiť</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Dekódovanie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastavené</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1 kanál %2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Spustiť dynamické dekódovanie</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Zastaviť dynamické dekódovanie</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>Dekodér v tomto okne nespustil sekvenciu.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustiť sekvenčné dekódovanie</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>Dekodér v tomto okne nepozastavil sekvenciu.</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastaviť sekvenčné dekódovanie</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>Rozdelenie okna dekódovania</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>nastavenie info o dekodéri zlyhalo.</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>Ovládanie zobrazenia zlyhalo!</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Zapnúť zvuk dekódovania</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Vypnúť zvuk dekódovania</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>Skupina nemá žiadnu kameru na sekvenciu.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Nultý kanál nie je podporovaný.</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>Výstup nemá priradené prostriedky, priraďte prostriedky znova.</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>Prihlásenie do dekodéra zlyhalo.</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>Žiadna voľná vrstva dekodéra.</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>Otvorenie plávajúceho okna zlyhalo</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>Spustenie dynamického dekódovania zlyhalo.</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>Spustiť dynamické dekódovanie alarmu</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>Všetky podobrazovky musia byť normálne obrazovky!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>Všetky podobrazovky musia mať info o výstupe!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>Všetky podobrazovky musia mať jedno rozdelenie!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>Z výstupov BNC možno do obrazovky spojiť len BNC1!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>Všetky podobrazovky musia byť na maticovom dekodéri!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>Všetky podobrazovky musia byť na rovnakej matici!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2 sa používa, dekódovací podsystém BNC1 nemožno použiť ako veľkú obrazovku.</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>Všetky podobrazovky musia byť na rovnakom dekodéri!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>Režim nie je podporovaný! (Režimy: 2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1 nemôže spájať obrazovky: výstupy do veľkej obrazovky spája len dekodér spájacej série.</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>Dekodér nemôže spájať obrazovky: výstupy do veľkej obrazovky spája len dekodér spájacej série.</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>Spojiť obrazovky</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>Chcete spojiť obrazovky?</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>Spojenie veľkej obrazovky zlyhalo</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>Výstup je pridelený dekódovaniu kanálov, nakonfigurujte výstup znova</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>Nedostatočný počet monitorov pre veľkú obrazovku.</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Získanie info o dekodéri zlyhalo</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>Získanie informácií o obrazovke zlyhalo!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Upraviť obrazovku</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>Úprava informácií o obrazovke zlyhala!</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>Prepnutie scény zlyhalo!</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>Kopírovať scénu do</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>Inicializovať scénu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>Inicializácia scény zlyhala!</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>Scéna bola inicializovaná!</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>Premenovať scénu</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>Premenovanie scény zlyhalo!</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>Číslo kanála</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>Stav dekódovania</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Typ dekódovania</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>Typ paketu</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlíšenie</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>Dekód. sn./s</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>Zobraz. sn./s</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Záťaž CPU</translation>
    </message>
</context>
<context>
    <name>Wallux::QtPexd</name>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Sér. č.</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Pridané</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zariadenie už existuje.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Tieto zariadenia už existujú.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Naozaj chcete pridať toto zariadenie?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Naozaj chcete pridať tieto zariadenia?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>Odstrániť veľkú obrazovku matice</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>Odstrániť plávajúce okno matice</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>Odstrániť veľkú obrazovku dekodéra</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>Úprava obrazu</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>Aktuálna pozícia:</translation>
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
        <translation>Správa zariadení</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>Vzdialená konfigurácia</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Zariadenia online</translation>
    </message>
</context>
</TS>
