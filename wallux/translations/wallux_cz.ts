<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>Konfigurace velké obrazovky matice</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>Konfigurace velké obrazovky dekodéru</translation>
    </message>
</context>
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>AddScreenDlg</source>
        <translation>Přidat obrazovku</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Přezdívka:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Řádek:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Sloupec:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>Konfigurace vstupů</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>CAddDecoderDlg</source>
        <translation>Přidat dekodér</translation>
    </message>
    <message>
        <source>Private Domain</source>
        <translation>Soukromá doména</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Přezdívka:</translation>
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
        <translation>Číslo portu musí být v rozsahu 1 až 65535.</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID zařízení:</translation>
    </message>
    <message>
        <source>Device Name / Serial No.</source>
        <translation>Název zařízení / sériové číslo</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zařízení:</translation>
    </message>
</context>
<context>
    <name>CConfigFrame</name>
    <message>
        <source>Reading...</source>
        <translation>Čtení...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Zápis...</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení selhalo!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Parametry dekodéru</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>CScreenCfgDlg</source>
        <translation>Konfigurace obrazovky</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>Správa obrazovek</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
</context>
<context>
    <name>CWarnDlgClass</name>
    <message>
        <source>CWarnDlg</source>
        <translation>Upozornění</translation>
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
        <translation>Konfigurace dekodéru</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Výjimka</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Typ zařízení:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Počet kanálů:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Počet alarmových vstupů:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Počet alarmových výstupů:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Sériové číslo zařízení:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informace o verzi</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>Verze dekódování:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Verze panelu:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Verze hardwaru:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Název zařízení:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Číslo zařízení</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Nastavení sítě</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>Typ síťové karty:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>IP adresa zařízení:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Získat automaticky</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Port zařízení:</translation>
    </message>
    <message>
        <source>HTTP Port:</source>
        <translation>Port HTTP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Maska podsítě:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Výchozí brána:</translation>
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
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Pokročilé:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Nastavení alarmových vstupů</translation>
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
        <translation>Název alarmu:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Stav alarmu:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Povolit akce alarmu</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Plán zastřežení:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings, maximum 8 time frames per day</source>
        <translation>Nastavení plánu alarmu, max. 8 časových úseků za den</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Akce alarmu</translation>
    </message>
    <message>
        <source>Alarm trigger Mode, Trigger Recording, PTZ Linkage.</source>
        <translation>Režim spouštění alarmu, spuštění záznamu, propojení PTZ.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Nastavení alarmových výstupů</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarmový výstup:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Zpoždění:</translation>
    </message>
    <message>
        <source>There are 8 time frames each day for arming, the alarm only valid during the time frames.</source>
        <translation>Pro zastřežení je k dispozici 8 časových úseků denně, alarm platí jen v těchto úsecích.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Typ výjimky:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Způsob zpracování alarmu</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Zvukové upozornění</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Spustit alarmový výstup</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Odeslat do centra</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmový výstup</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Režim hledání:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Hlavní typ:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Podtyp:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Čas začátku:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Čas konce:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>Nastavení RS-232</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bitů za sekundu:</translation>
    </message>
    <message>
        <source>Data Bits:</source>
        <translation>Datové bity:</translation>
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
        <translation>Řízení toku:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Pracovní režim:</translation>
    </message>
    <message>
        <source>Restart config</source>
        <translation>Konfigurace restartu</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Den:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Hodina:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Minuta:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Soubor aktualizace:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Importovat konfiguraci</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Exportovat konfiguraci</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>WalluxMainFrame</source>
        <translation>Videostěna</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Obrazovka:</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>Ovládání obrazovky 4*4</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>Obrazovka matice 3*3</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>Scéna:</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>výchozí rozvržení</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>Získat info o dekodéru</translation>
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
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Přezdívka:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>Rozlišení dekodéru:</translation>
    </message>
</context>
<context>
    <name>DlgScene</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Název scény:</translation>
    </message>
</context>
<context>
    <name>DlgSceneRename</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Scene Name:</source>
        <translation>Název scény:</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Formulář</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Přezdívka:</translation>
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
        <translation>Formát zobrazení:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozlišení:</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>Aktualizovat logo</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>Cesta k souboru:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>Pozice:</translation>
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
        <translation>Blikání</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>The decoder has no free decoding channel for this window.</source>
        <translation>Dekodér nemá pro toto okno volný dekódovací kanál.</translation>
    </message>
    <message>
        <source>No decoding channel</source>
        <translation>Žádný dekódovací kanál</translation>
    </message>
    <message>
        <source>Start Decode</source>
        <translation>Spustit dekódování</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Zastavit dekódování</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustit sekvenční dekódování</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastavit sekvenční dekódování</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Vypnout zvuk</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Stav dekodéru</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Zvětšit</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Nahrát logo</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Zobrazit logo</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>Skrýt logo</translation>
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
        <translation>Upravit údaje obrazovky</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>vymazat konfiguraci</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>Stav dekódování</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>Název dekodéru:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popisek</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>Přidat dekodér</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Upravit dekodér</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>Odstranit dekodér</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>Konfigurovat dekodér</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>Konfigurace obrazovky</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Přidat obrazovku</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Upravit obrazovku</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>Odebrat obrazovku</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Přezdívka</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>Nenalezen žádný protokol!</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Řádek</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Sloupec</translation>
    </message>
</context>
<context>
    <name>RoveMonitor</name>
    <message>
        <source>Move the window failed</source>
        <translation>Přesun okna selhal</translation>
    </message>
</context>
<context>
    <name>Wallux::AddScreenDlg</name>
    <message>
        <source>Screen Info</source>
        <translation>Údaje obrazovky</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>Počet řádků musí být v rozsahu 1 až 16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>Počet sloupců musí být v rozsahu 1 až 16</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>Přidat údaje obrazovky</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>Upravit údaje obrazovky</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Přezdívka nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Přezdívka nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tato přezdívka již existuje.</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>Číslo řádku musí být v rozsahu 1 až %1.</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>Číslo sloupce musí být v rozsahu 1 až %1.</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Byl dosažen max. počet obrazovek.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Uložení parametrů selhalo.</translation>
    </message>
</context>
<context>
    <name>Wallux::CAddDecoderDlg</name>
    <message>
        <source>unchanged</source>
        <translation>beze změny</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Adresa serveru:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Server Port:</source>
        <translation>Port serveru:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Přezdívka nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Přezdívka nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tato přezdívka již existuje.</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>Adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP adresa nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP adresa nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zařízení již existuje.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>Uživatelské jméno nesmí být prázdné.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>Uživatelské jméno nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Heslo nesmí být prázdné.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Heslo nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Číslo portu musí být v rozsahu 1 až 65535.</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Byl dosažen max. počet dekodérů.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Chybí oprávnění ke správě dekodérů.</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>sériové číslo zařízení nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>Přidání selhalo (přihlášení selhalo)!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>Přidané zařízení není dekodér!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>Adresa DNS nesmí být prázdná.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>Adresa DNS nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>Tento dekodér již existuje.</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Sériové číslo dekodéru nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>Úprava selhala!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>Úprava selhala (přihlášení selhalo)!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online zařízení</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Stav dekodéru</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Nepoužito</translation>
    </message>
    <message>
        <source>used</source>
        <translation>použito</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>proprietární 264</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>Standardní H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>Původní stream</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>Neznámý typ</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>Proprietární typ</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>Bez paketizace</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderConfig</name>
    <message>
        <source>General </source>
        <translation>Obecné </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Síť </translation>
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
        <translation>Uživatel </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Výjimka </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Jiné </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Číslo zařízení musí být v rozsahu 1 až 255.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Port zařízení musí být v rozsahu 2000 až 65535.</translation>
    </message>
    <message>
        <source>HTTP port ranges from 1 to 65535.</source>
        <translation>Port HTTP musí být v rozsahu 1 až 65535.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M poloviční duplex</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M plný duplex</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M poloviční duplex</translation>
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
        <translation>Vlastní</translation>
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
        <translation>Ručně</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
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
        <translation>Vše</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Podle typu</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>Podle času</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>Podle typu a času</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas operace</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Hlavní typ</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Vzdálený operátor</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Místní operátor</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Adresa vzdáleného hostitele</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Lichá</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Sudá</translation>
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
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparentní kanál</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Otevřít soubor aktualizace</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Soubory aktualizace</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Zobrazení informací o zařízení, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>včetně typu zařízení, počtu kanálů atd.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Nastavení obecných parametrů zařízení </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(např. název zařízení, číslo zařízení atd.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Nastavení parametrů sítě </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(např. IP adresa, port atd.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Nastavení parametrů alarmových vstupů/výstupů </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(např. akce spouštěné alarmem, plán zastřežení alarmových vstupů/výstupů atd.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Přidání, úprava a odstranění uživatelů.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Přidělení oprávnění každému uživateli.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Nastavení akcí spouštěných jednotlivými typy výjimek zařízení.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Hledání a zobrazení protokolů.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Nastavení ostatních parametrů. </translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Výjimka</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Přerušená síť</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>Konflikt IP adres</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Neoprávněný přístup</translation>
    </message>
    <message>
        <source>Read parameters failed.</source>
        <translation>Čtení parametrů selhalo.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Uložení parametrů selhalo, důvod: chybné ID uživatele.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Uložení dekodéru selhalo, důvod: chybí oprávnění.</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Parametry uloženy. Projeví se po restartu zařízení, restartovat nyní?</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Restart proběhl úspěšně.</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Restart selhal!</translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Parametry uloženy.</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Uložení parametrů selhalo! Chybná položka:</translation>
    </message>
    <message>
        <source>Device is upgrading, please wait.</source>
        <translation>Probíhá aktualizace zařízení, čekejte.</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Chcete uložit změněná nastavení?</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Šablona dne</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Pracovní den</translation>
    </message>
    <message>
        <source>Template%1</source>
        <translation>Šablona%1</translation>
    </message>
    <message>
        <source>Only 8 time frames per day are kept.</source>
        <translation>Ukládá se jen 8 časových úseků za den.</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Místní</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Akce alarmového vstupu</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analogový alarmový výstup </translation>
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
        <translation>Začátek detekce pohybu</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Konec detekce pohybu</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Začátek sabotáže videa</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Konec sabotáže videa</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Ztráta signálu</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>Plný HDD</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>Porucha HDD</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>Ztráta DCD</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Chyba záznamu</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>Odpojení IP kamery</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Výjimka video vstupu</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP kamera má duplicitní IP adresu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnutí</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Vypnutí</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Neoprávněné vypnutí</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Místní restart zařízení</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Místní přihlášení</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Místní odhlášení</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Místní nastavení</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Místní přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Místní přehrávání podle času</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Místní spuštění záznamu</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Místní zastavení záznamu</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Místní ovládání PTZ</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Místní náhled</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Místní nastavení času</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Místní aktualizace</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Místní export souborů záznamu</translation>
    </message>
    <message>
        <source>Local Formatting HDD</source>
        <translation>Místní formátování HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Místní export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Místní import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Místní záloha souborů</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Místní zamčení souborů záznamu</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Místní odemčení souborů záznamu</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Místní ruční vymazání a spuštění alarmu</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Místní přidání IP kamery</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Místní odstranění IP kamery</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Místní konfigurace IP kamery</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Místní spuštění zálohy</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Místní zastavení zálohy</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Čas začátku místní zálohy</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Čas konce místní zálohy</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Místní přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Místní odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Místní konfigurace síťového disku</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Vzdálené přihlášení</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Vzdálené odhlášení</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Vzdálené spuštění záznamu</translation>
    </message>
    <message>
        <source>Remote Stop Recording</source>
        <translation>Vzdálené zastavení záznamu</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Navázání transparentního kanálu</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Odpojení transparentního kanálu</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Vzdálené čtení parametrů</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Vzdálené nastavení parametrů</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Vzdálené čtení stavu</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Vzdálené softwarové zastřežení</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Vzdálené softwarové odstřežení</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Vzdálený restart</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Začátek hlasové komunikace</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Konec hlasové komunikace</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Vzdálené přehrávání podle souboru</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Vzdálené přehrávání podle času</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>Vzdálené ovládání PTZ</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Vzdálené formátování HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Vzdálené vypnutí</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Vzdálené zamčení souboru</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Vzdálené odemčení souboru</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Vzdálený export konfiguračního souboru</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Vzdálený import konfiguračního souboru</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Vzdálený export souborů záznamu</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Vzdálený ruční alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Vzdálené přidání IP kamery</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Vzdálené odstranění IP kamery</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Vzdálená konfigurace IP kamery</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Restart inteligentní knihovny</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Vzdálené přidání síťového disku</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Vzdálené odstranění síťového disku</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Vzdálená konfigurace síťového disku</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>Informace o HDD</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>Informace SMART</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit záznam</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit záznam</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Vypršení času záznamu</translation>
    </message>
    <message>
        <source>Device Connect the front-end (IPC, etc.)</source>
        <translation>Zařízení připojilo koncové zařízení (IP kamera atd.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end (IPC, etc.)</source>
        <translation>Zařízení odpojilo koncové zařízení (IP kamera atd.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Informace o síťovém HDD</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Informace o RAID</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>Čas začátku musí být dřívější než čas konce.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>Chybí oprávnění k hledání v protokolech.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Aktualizace dekodéru selhala!</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>Chybí oprávnění k aktualizaci dekodéru.</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Aktualizace proběhla úspěšně. Projeví se po restartu zařízení, restartovat nyní?</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Aktualizace selhala!</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Síť je přerušena, stav neznámý.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Jazyk souboru aktualizace neodpovídá.</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Restartovat dekodér</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Opravdu chcete restartovat dekodér?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>Chybí oprávnění k restartu dekodéru.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Resetovat dekodér</translation>
    </message>
    <message>
        <source>Are you sure you want to restore factory settings?</source>
        <translation>Opravdu chcete obnovit tovární nastavení?</translation>
    </message>
    <message>
        <source>No privilege to restore factory settings.</source>
        <translation>Chybí oprávnění k obnovení továrního nastavení.</translation>
    </message>
    <message>
        <source>Restore factory default failed!</source>
        <translation>Obnovení továrního nastavení selhalo!</translation>
    </message>
    <message>
        <source>Resume factory default successful.</source>
        <translation>Tovární nastavení obnoveno.</translation>
    </message>
    <message>
        <source>Restore factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Tovární nastavení obnoveno, změny se projeví po restartu, restartovat nyní?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>Chybí oprávnění k restartu dekodéru.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfigurační soubory</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Exportovat vzdálený konfigurační soubor</translation>
    </message>
    <message>
        <source>Export Remote config file failed!</source>
        <translation>Export vzdáleného konfiguračního souboru selhal!</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 již existuje. Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Odebrání vzdáleného konfiguračního souboru selhalo!</translation>
    </message>
    <message>
        <source>Export Remote config file successful!</source>
        <translation>Vzdálený konfigurační soubor byl exportován!</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Importovat vzdálený konfigurační soubor</translation>
    </message>
    <message>
        <source>Import Remote config file successful! The device is rebooting now!</source>
        <translation>Vzdálený konfigurační soubor importován! Zařízení se restartuje!</translation>
    </message>
    <message>
        <source>Import Remote config file successful! Take effect after reboot</source>
        <translation>Vzdálený konfigurační soubor importován! Projeví se po restartu</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Název zařízení nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>Číslo zařízení musí být v rozsahu 1 až 255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP adresa není správná.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Port zařízení musí být v rozsahu 2000 až 65535.</translation>
    </message>
    <message>
        <source>Subnet mask address cannot be empty.</source>
        <translation>Maska podsítě nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Maska podsítě není správná.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Výchozí brána není správná.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Název alarmu nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>Nastavení NTP</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>Nastavení DDNS</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Pokročilé nastavení</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrátor</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>Parametry uživatele</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>Byl dosažen max. počet uživatelů.</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Administrátora nelze odstranit.</translation>
    </message>
    <message>
        <source>Can not delete the user in use.</source>
        <translation>Používaného uživatele nelze odstranit.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Odstranit uživatele</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Opravdu chcete odstranit tohoto uživatele?</translation>
    </message>
</context>
<context>
    <name>Wallux::CDecoderResolutionCfg</name>
    <message>
        <source>Save failed.</source>
        <translation>Uložení parametrů selhalo.</translation>
    </message>
</context>
<context>
    <name>Wallux::CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Byl dosažen max. počet dekodérů.</translation>
    </message>
    <message>
        <source>No permission to manage decoders.</source>
        <translation>Chybí oprávnění ke správě dekodérů.</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>Přidat dekodér</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online zařízení</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Přidat dekodér</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Nastavení připojení</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation>Odstranit vybraný dekodér?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Přihlášení selhalo!</translation>
    </message>
    <message>
        <source>The decoder&apos;s remote configuration is not available.</source>
        <translation>Vzdálená konfigurace dekodéru není dostupná.</translation>
    </message>
</context>
<context>
    <name>Wallux::CLogSearchProgress</name>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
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
        <translation>Auto skenování</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Zaostření</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Osvětlení</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Stěrač</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Vyvolat předvolbu</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Přidat/upravit předvolbu</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Odebrat předvolbu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Vyvolat trasu</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Zastavit trasu</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Trasa</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Vyvolat vzor</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Zastavit vzor</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Spustit nahrávání vzoru</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Zastavit nahrávání vzoru</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Předvolba </translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>Údaje obrazovky</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>Tento výstup je již použit pro spojení obrazovek.</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>může existovat jen jeden výstup VGA0x nebo HDMI0x.</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>dekodér je používán.</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>Dekódovací systém BNC1 je použit pro velkou obrazovku, BNC2 nelze použít</translation>
    </message>
    <message>
        <source>KX7730 only support one output at the same time.</source>
        <translation>KX7730 podporuje současně jen jeden výstup.</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>nastavení údajů dekodéru selhalo.</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>Upravit údaje výstupu dekodéru</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>Upravit údaje dekodéru</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>Získat stav dekodéru</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>Upravit údaje rozlišení dekodéru</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Nepodařilo se získat údaje dekodéru</translation>
    </message>
</context>
<context>
    <name>Wallux::CScreenMgrFrame</name>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>Inicializace konfigurace obrazovek selhala</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Byl dosažen max. počet obrazovek.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation>Opravdu chcete odstranit vybrané pozadí?</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>Odstranění selhalo.</translation>
    </message>
</context>
<context>
    <name>Wallux::CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Přezdívka nesmí být prázdná.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Přezdívka nesmí obsahovat symbol (&apos;).</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>Tato přezdívka již existuje.</translation>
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
        <translation>Kopírovat scénu do</translation>
    </message>
    <message>
        <source>Save Scene succeed!</source>
        <translation>Scéna byla uložena!</translation>
    </message>
    <message>
        <source>Save Scene failed!</source>
        <translation>Uložení scény selhalo!</translation>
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
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Nahrát logo</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>Otevřít soubor loga</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>Soubory obrázků (*.bmp)</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>Pozice není dostupná</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>Soubor neexistuje</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>Aktualizace loga selhala, zkontrolujte soubor!</translation>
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
        <translation>Spustit dekódování</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>Zastavit dekódování</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Spustit sekvenci</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>Pozastavit sekvenci</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>Použití pro náhled</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>Použití pro alarm</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>Resetovat řadič obrazovky</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Database error.</source>
        <translation>Chyba databáze.</translation>
    </message>
    <message numerus="yes">
        <source>Cycling %n camera(s)</source>
        <translation>
            <numerusform>Sekvence: %n kamera</numerusform>
            <numerusform>Sekvence: %n kamery</numerusform>
            <numerusform>Sekvence: %n kamer</numerusform>
        </translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Žádná kamera</translation>
    </message>
    <message>
        <source>Cannot connect</source>
        <translation>Nelze se připojit</translation>
    </message>
    <message>
        <source>Decoding</source>
        <translation>Dekódování</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>%1 channel %2</source>
        <translation>%1 kanál %2</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Spustit dynamické dekódování</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Zastavit dynamické dekódování</translation>
    </message>
    <message>
        <source>The decoder did not start cycling in this window.</source>
        <translation>Dekodér v tomto okně nespustil sekvenci.</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Spustit sekvenční dekódování</translation>
    </message>
    <message>
        <source>The decoder did not pause cycling in this window.</source>
        <translation>Dekodér v tomto okně nepozastavil sekvenci.</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Zastavit sekvenční dekódování</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>Rozdělení okna dekódování</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>nastavení údajů dekodéru selhalo.</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>Ovládání zobrazení selhalo!</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Zapnout zvuk dekódování</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Vypnout zvuk dekódování</translation>
    </message>
    <message>
        <source>The group has no camera to cycle.</source>
        <translation>Skupina nemá žádnou kameru pro sekvenci.</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Nulový kanál není podporován.</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>Výstup nemá přiřazené prostředky, přidělte prostředky znovu.</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>Přihlášení k dekodéru selhalo.</translation>
    </message>
    <message>
        <source>No empty decoder layer.</source>
        <translation>Žádná volná vrstva dekodéru.</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>Otevření plovoucího okna selhalo</translation>
    </message>
    <message>
        <source>Start Dynamic Decode failed.</source>
        <translation>Spuštění dynamického dekódování selhalo.</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>Spustit dynamické dekódování alarmu</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>Všechny dílčí obrazovky musí být normální!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>Všechny dílčí obrazovky musí mít údaje výstupu!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>Všechny dílčí obrazovky musí mít jedno rozdělení!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>Z výstupů BNC lze k obrazovce spojit jen BNC1!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>Všechny dílčí obrazovky musí být na maticovém dekodéru!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>Všechny dílčí obrazovky musí být na stejné matici!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1 cannot be used as a large screen.</source>
        <translation>BNC2 je použit, dekódovací subsystém BNC1 nelze použít jako velkou obrazovku.</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>Všechny dílčí obrazovky musí být na stejném dekodéru!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>Režim není podporován! (Režimy: 2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>%1 cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>%1 nemůže spojovat obrazovky: své výstupy do velké obrazovky spojuje jen dekodér spojovací řady.</translation>
    </message>
    <message>
        <source>The decoder cannot join screens: only a decoder of the joining series joins its outputs into a big screen.</source>
        <translation>Dekodér nemůže spojovat obrazovky: své výstupy do velké obrazovky spojuje jen dekodér spojovací řady.</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>Spojit obrazovky</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>Chcete spojit obrazovky?</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>Spojení velké obrazovky selhalo</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>Výstup je přidělen dekódování kanálů, nakonfigurujte výstup znovu</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>Nedostatečný počet monitorů pro velkou obrazovku.</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Nepodařilo se získat údaje dekodéru</translation>
    </message>
    <message>
        <source>Get screen information failed!</source>
        <translation>Nepodařilo se získat údaje obrazovky!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Upravit obrazovku</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modify screen information failed!</source>
        <translation>Úprava údajů obrazovky selhala!</translation>
    </message>
    <message>
        <source>Switch Scene failed!</source>
        <translation>Přepnutí scény selhalo!</translation>
    </message>
    <message>
        <source>Copy Scene To</source>
        <translation>Kopírovat scénu do</translation>
    </message>
    <message>
        <source>Initialize Scene</source>
        <translation>Inicializovat scénu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Initialize Scene failed!</source>
        <translation>Inicializace scény selhala!</translation>
    </message>
    <message>
        <source>Initialize Scene succeed!</source>
        <translation>Scéna byla inicializována!</translation>
    </message>
    <message>
        <source>Modify Scene Name</source>
        <translation>Přejmenovat scénu</translation>
    </message>
    <message>
        <source>Modify Scene Name failed!</source>
        <translation>Přejmenování scény selhalo!</translation>
    </message>
</context>
<context>
    <name>Wallux::QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>Číslo kanálu</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>Stav dekódování</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Typ dekódování</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>Typ paketu</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>FpsDecode</source>
        <translation>Sn./s dekód.</translation>
    </message>
    <message>
        <source>FpsDisplay</source>
        <translation>Sn./s zobraz.</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Zatížení CPU</translation>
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
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Přidáno</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>Toto zařízení již existuje.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>Tato zařízení již existují.</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Opravdu chcete přidat toto zařízení?</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Opravdu chcete přidat tato zařízení?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>Wallux::TvwallSceneReal</name>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>Odstranit velkou obrazovku matice</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>Odstranit plovoucí okno matice</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>Odstranit velkou obrazovku dekodéru</translation>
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
        <translation>Aktuální pozice:</translation>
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
        <translation>Správa zařízení</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>Vzdálená konfigurace</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Online zařízení</translation>
    </message>
</context>
</TS>
